// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_BLAKE_H
#define QUORVANE_HASHES_BLAKE_H

// BLAKE-512, the final (third-round) SHA-3 submission: 64-bit words, 16 rounds per
// 128-byte block, zero salt. Streaming contract as in sph_hash.h.

#include "hashes/sph_hash.h"

#include <cstdint>

/** BLAKE-512 context: chaining value, count of message bits already compressed, and
 *  the bytes of the block not yet complete. Plain data; copying it forks the hash. */
struct sph_blake512_state {
    uint64_t h[8];
    uint64_t nBitsLow;  // message bits compressed so far, low 64 bits of the 128-bit counter
    uint64_t nBitsHigh; // high 64 bits
    size_t nBuffered;   // bytes waiting in buf, always below 128
    unsigned char buf[128];
};

/** Sets cc to BLAKE-512's initial value with an empty message. */
void sph_blake512_init(sph_blake512_state* cc);

/** Absorbs len bytes at data (data is not read when len is 0). Never fails. */
void sph_blake512(sph_blake512_state* cc, const void* data, size_t len);

/** Pads, writes the 64-byte digest to dst (big-endian words, as defined) and
 *  reinitialises cc. */
void sph_blake512_close(sph_blake512_state* cc, void* dst);

#endif // QUORVANE_HASHES_BLAKE_H
