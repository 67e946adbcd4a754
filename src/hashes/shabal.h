// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SHABAL_H
#define QUORVANE_HASHES_SHABAL_H

// Shabal-512: the keyed permutation over A (12 words), B and C (16 words each),
// block counter W starting at 1 for the first message block, and three extra
// rounds on the final block.

#include "hashes/sph_hash.h"

/** Shabal-512 context: the A, B, C words, the 64-bit block counter W and the
 *  pending partial block. */
struct sph_shabal512_state {
    uint32_t A[12];
    uint32_t B[16];
    uint32_t C[16];
    uint64_t W;
    unsigned char buf[64];
    size_t nBuffered;   // 0..63 bytes pending in buf
};

/** Sets cc to the Shabal-512 initial state, W = 1. */
void sph_shabal512_init(sph_shabal512_state* cc);

/** Absorbs len bytes; data is not read when len is 0. */
void sph_shabal512(sph_shabal512_state* cc, const void* data, size_t len);

/** Pads (0x80 then zeros), runs the final block and three extra rounds, writes
 *  the 64 bytes of C to dst and resets cc to the initial state. */
void sph_shabal512_close(sph_shabal512_state* cc, void* dst);

#endif // QUORVANE_HASHES_SHABAL_H
