// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_HAMSI_H
#define QUORVANE_HASHES_HAMSI_H

// Hamsi-512: 8-byte message blocks expanded by a linear code to 16 words, mixed
// with the 16-word chaining value in a 32-word state by 6 rounds (12 rounds with
// other constants for the final block, which holds the 64-bit bit length), with
// the corrected initial value (the UTF-8 text of the designer's address).

#include "hashes/sph_hash.h"

#include <cstdint>

/** Context of one Hamsi-512 computation. */
struct sph_hamsi512_state {
    uint32_t h[16];           // chaining value
    uint64_t nBytes;          // message bytes absorbed so far
    size_t nBuffered;         // bytes pending in buf (0..7)
    unsigned char buf[8];     // start of an incomplete block
    bool fAvx2;               // compress with AVX2, chosen at init
};

/** Sets cc to the Hamsi-512 initial state and picks the AVX2 path when the CPU has it. */
void sph_hamsi512_init(sph_hamsi512_state* cc);

/** Absorbs len bytes of data; any len, with len 0 data is not read. */
void sph_hamsi512(sph_hamsi512_state* cc, const void* data, size_t len);

/** Pads, processes the length block, writes the 64-byte digest to dst and resets cc. */
void sph_hamsi512_close(sph_hamsi512_state* cc, void* dst);

#endif // QUORVANE_HASHES_HAMSI_H
