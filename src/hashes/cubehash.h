// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_CUBEHASH_H
#define QUORVANE_HASHES_CUBEHASH_H

// CubeHash16/32-512 (second-round parameters): a 1024-bit state of 32 words,
// 32-byte blocks with 16 rounds each, 160 initial and 160 final rounds.

#include "hashes/sph_hash.h"

/** Context of one CubeHash-512 computation; plain data, copyable, needs no release. */
struct sph_cubehash512_state {
    uint32_t x[32];          // the state words x[0..31]
    unsigned char buf[32];   // pending bytes of the current block
    size_t nBuffered;        // bytes in buf, 0..31
    bool fAvx2;              // rounds run on the AVX2 path (chosen at init)
};

/** Starts a computation (the constant state after the 160 initial rounds). */
void sph_cubehash512_init(sph_cubehash512_state* cc);

/** Absorbs len bytes; data is not read when len is 0. */
void sph_cubehash512(sph_cubehash512_state* cc, const void* data, size_t len);

/** Pads, runs the final rounds, writes the 64-byte digest to dst and restarts cc. */
void sph_cubehash512_close(sph_cubehash512_state* cc, void* dst);

#endif // QUORVANE_HASHES_CUBEHASH_H
