// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_WHIRLPOOL_H
#define QUORVANE_HASHES_WHIRLPOOL_H

// WHIRLPOOL, the final 2003 version (ISO/IEC 10118-3:2004): 10 rounds of the
// W block cipher in Miyaguchi-Preneel mode, diffusion matrix circ(1,1,4,1,8,5,2,9).

#include "hashes/sph_hash.h"

/** Whirlpool context: chaining value as eight big-endian rows, the pending
 *  partial block and the message length in bytes. */
struct sph_whirlpool_state {
    uint64_t h[8];
    unsigned char buf[64];
    size_t nBuffered;   // 0..63 bytes pending in buf
    uint64_t nBytes;    // total message bytes absorbed
};

/** Sets cc to the all-zero initial chaining value with an empty message. */
void sph_whirlpool_init(sph_whirlpool_state* cc);

/** Absorbs len bytes; data is not read when len is 0. */
void sph_whirlpool(sph_whirlpool_state* cc, const void* data, size_t len);

/** Pads (0x80, zeros, 256-bit big-endian bit length), writes 64 digest bytes
 *  to dst and resets cc to the initial state. */
void sph_whirlpool_close(sph_whirlpool_state* cc, void* dst);

#endif // QUORVANE_HASHES_WHIRLPOOL_H
