// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SKEIN_H
#define QUORVANE_HASHES_SKEIN_H

// Skein-512-512, version 1.3 of the Skein definition: plain hashing through
// Threefish-512 (72 rounds) in UBI chaining, with no key and no personalisation.

#include "hashes/sph_hash.h"

/** Skein-512 context: chaining value, the last (not yet known to be final)
 *  message block and the count of bytes compressed before it. */
struct sph_skein512_state {
    uint64_t h[8];
    unsigned char buf[64];
    size_t nBuffered;       // 0..64 bytes pending in buf
    uint64_t nCompressed;   // message bytes already compressed
};

/** Sets cc to the Skein-512-512 initial chaining value (the configured IV). */
void sph_skein512_init(sph_skein512_state* cc);

/** Absorbs len bytes; a final block is held back until more data or close.
 *  data is not read when len is 0. */
void sph_skein512(sph_skein512_state* cc, const void* data, size_t len);

/** Compresses the final block, runs the output block, writes 64 digest bytes
 *  to dst and resets cc to the initial state. */
void sph_skein512_close(sph_skein512_state* cc, void* dst);

#endif // QUORVANE_HASHES_SKEIN_H
