// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_BMW_H
#define QUORVANE_HASHES_BMW_H

// Blue Midnight Wish 512, the tweaked second-round version: 64-bit words, 128-byte
// blocks, and a last compression of the chaining value under the constant
// 0xaaaaaaaaaaaaaaa0..af. Streaming contract as in sph_hash.h.

#include "hashes/sph_hash.h"

#include <cstdint>

/** BMW-512 context: chaining value, count of message bits already compressed, and
 *  the bytes of the block not yet complete. Plain data; copying it forks the hash. */
struct sph_bmw512_state {
    uint64_t h[16];
    uint64_t nBits;     // message bits compressed so far (the length field is 64 bits)
    size_t nBuffered;   // bytes waiting in buf, always below 128
    unsigned char buf[128];
};

/** Sets cc to BMW-512's initial value with an empty message. */
void sph_bmw512_init(sph_bmw512_state* cc);

/** Absorbs len bytes at data (data is not read when len is 0). Never fails. */
void sph_bmw512(sph_bmw512_state* cc, const void* data, size_t len);

/** Pads, runs the final compression, writes the upper half of the result (words 8
 *  to 15, little-endian) to dst and reinitialises cc. */
void sph_bmw512_close(sph_bmw512_state* cc, void* dst);

#endif // QUORVANE_HASHES_BMW_H
