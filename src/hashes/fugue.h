// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_FUGUE_H
#define QUORVANE_HASHES_FUGUE_H

// Fugue-512 as specified for the SHA-3 competition: a 36-column state of
// 32-bit big-endian words, absorbing one word at a time (TIX, then four
// ROR3/CMIX/SMIX sub-rounds), with the 64-bit bit length appended as two
// words and a final stage of 32 sub-rounds followed by 13 four-step rounds.

#include "hashes/sph_hash.h"

#include <cstdint>

/** Context of one Fugue-512 computation. The state is kept rotated in place:
 *  nPhase (0..2) tells how many words have been absorbed modulo 3, which fixes
 *  where logical column 0 lies in S. */
struct sph_fugue512_state {
    uint32_t S[36];
    uint64_t nBytes;          // message bytes absorbed so far
    uint32_t nPhase;          // words absorbed, modulo 3
    size_t nBuffered;         // bytes pending in buf (0..3)
    unsigned char buf[4];     // start of an incomplete input word
};

/** Sets cc to the Fugue-512 initial state. */
void sph_fugue512_init(sph_fugue512_state* cc);

/** Absorbs len bytes of data; any len, with len 0 data is not read. */
void sph_fugue512(sph_fugue512_state* cc, const void* data, size_t len);

/** Pads, appends the bit length, writes the 64-byte digest to dst and resets cc. */
void sph_fugue512_close(sph_fugue512_state* cc, void* dst);

#endif // QUORVANE_HASHES_FUGUE_H
