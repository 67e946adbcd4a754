// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_GROESTL_H
#define QUORVANE_HASHES_GROESTL_H

// Groestl-512 in its final-round (tweaked) form: a 1024-bit wide-pipe state,
// permutations P and Q of 14 rounds each, output transformation P(x) XOR x.

#include "hashes/sph_hash.h"

/** Context of Groestl-512: chaining state as sixteen 8-byte columns (little-endian
 *  words, row 0 in the low byte), the pending partial block, the block count and
 *  the compression path chosen at init. */
struct sph_groestl512_state {
    uint64_t h[16];
    unsigned char buf[128];
    size_t nBuffered;
    uint64_t nBlocks;
    bool fAesNi;
};

/** Sets cc to the initial state of the 512-bit digest and picks the AES-NI path
 *  when the CPU has it. */
void sph_groestl512_init(sph_groestl512_state* cc);

/** Absorbs len bytes from data (not read when len is 0). Cannot fail. */
void sph_groestl512(sph_groestl512_state* cc, const void* data, size_t len);

/** Pads, writes the 64-byte digest to dst and leaves cc in its initial state. */
void sph_groestl512_close(sph_groestl512_state* cc, void* dst);

#endif // QUORVANE_HASHES_GROESTL_H
