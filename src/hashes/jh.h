// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_JH_H
#define QUORVANE_HASHES_JH_H

// JH-512, third-round version: a 1024-bit state, 64-byte blocks, 42 rounds of
// the bit-sliced E8 per block.

#include "hashes/sph_hash.h"

/** Context of one JH-512 computation; plain data, copyable, needs no release. */
struct sph_jh512_state {
    uint64_t h[16];          // the state, bytes 0..127 read as little-endian words
    unsigned char buf[64];   // pending bytes of the current block
    uint64_t nBytes;         // message bytes absorbed so far, pending ones included
    size_t nBuffered;        // bytes in buf, 0..63
    bool fAvx2;              // rounds run on the vector path (chosen at init)
};

/** Starts a computation from the JH-512 initial value. */
void sph_jh512_init(sph_jh512_state* cc);

/** Absorbs len bytes; data is not read when len is 0. */
void sph_jh512(sph_jh512_state* cc, const void* data, size_t len);

/** Pads with the bit length, writes the 64-byte digest to dst and restarts cc. */
void sph_jh512_close(sph_jh512_state* cc, void* dst);

#endif // QUORVANE_HASHES_JH_H
