// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_LUFFA_H
#define QUORVANE_HASHES_LUFFA_H

// Luffa-512, as defined for the second SHA-3 round: five 256-bit lanes, 32-byte blocks,
// 8 steps per lane permutation, two blank rounds at the end.

#include "hashes/sph_hash.h"

/** Context of one Luffa-512 computation; plain data, copyable, needs no release. */
struct sph_luffa512_state {
    uint32_t v[8][8];        // chaining value: v[i][j] is word i of lane j (j < 5;
                             // the vector path leaves scratch values in j >= 5)
    unsigned char buf[32];   // pending bytes of the current block
    size_t nBuffered;        // bytes in buf, 0..31
    bool fAvx2;              // rounds run on the AVX2 path (chosen at init)
};

/** Starts a computation from the Luffa initial value. */
void sph_luffa512_init(sph_luffa512_state* cc);

/** Absorbs len bytes; data is not read when len is 0. */
void sph_luffa512(sph_luffa512_state* cc, const void* data, size_t len);

/** Pads, runs the blank rounds, writes the 64-byte digest to dst and restarts cc. */
void sph_luffa512_close(sph_luffa512_state* cc, void* dst);

#endif // QUORVANE_HASHES_LUFFA_H
