// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SHAVITE_H
#define QUORVANE_HASHES_SHAVITE_H

// SHAvite-3-512 as tweaked for the second round of the SHA-3 competition: a
// 14-round Feistel network over AES rounds, 128-byte blocks, zero salt, and the
// bit counter entering the message expansion with one word complemented.

#include "hashes/sph_hash.h"

/** Context of SHAvite-3-512: the chaining value as sixteen little-endian 32-bit
 *  words, the pending partial block, the 128-bit count of message bits absorbed
 *  and the compression path chosen at init. */
struct sph_shavite512_state {
    alignas(16) uint32_t h[16];
    unsigned char buf[128];
    size_t nBuffered;
    uint64_t nBitsLo, nBitsHi;
    bool fAesNi;
};

/** Sets cc to the initial state of the 512-bit digest and picks the AES-NI path
 *  when the CPU has it. */
void sph_shavite512_init(sph_shavite512_state* cc);

/** Absorbs len bytes from data (not read when len is 0). Cannot fail. */
void sph_shavite512(sph_shavite512_state* cc, const void* data, size_t len);

/** Pads, writes the 64-byte digest to dst and leaves cc in its initial state. */
void sph_shavite512_close(sph_shavite512_state* cc, void* dst);

#endif // QUORVANE_HASHES_SHAVITE_H
