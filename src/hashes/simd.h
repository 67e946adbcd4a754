// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SIMD_H
#define QUORVANE_HASHES_SIMD_H

// SIMD-512 version 1.1 (the designers' second-round tweak): 128-byte blocks, a
// 1024-bit chaining value of 32 words, message expansion through a 256-point
// transform over Z/257. Streaming contract as in sph_hash.h.

#include "hashes/sph_hash.h"

#include <cstdint>

/** SIMD-512 context: chaining value, count of whole blocks compressed, the bytes of
 *  the block not yet complete, and the compression path chosen at init. Plain data;
 *  copying it forks the hash. */
struct sph_simd512_state {
    uint32_t h[32];     // A, B, C, D registers, eight words each
    uint64_t nBlocks;   // 128-byte blocks compressed so far
    size_t nBuffered;   // bytes waiting in buf, always below 128
    bool fAvx2;         // compress with the AVX2 path (same digests as the portable one)
    unsigned char buf[128];
};

/** Sets cc to the version-1.1 initial value with an empty message and picks the
 *  compression path for this CPU. */
void sph_simd512_init(sph_simd512_state* cc);

/** Absorbs len bytes at data (data is not read when len is 0). Never fails. */
void sph_simd512(sph_simd512_state* cc, const void* data, size_t len);

/** Zero-fills the last block, compresses the bit length in the final variant, writes
 *  the 64-byte digest to dst (A and B as little-endian words) and reinitialises cc. */
void sph_simd512_close(sph_simd512_state* cc, void* dst);

#endif // QUORVANE_HASHES_SIMD_H
