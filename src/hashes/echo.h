// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_ECHO_H
#define QUORVANE_HASHES_ECHO_H

// ECHO-512 of the second round of the SHA-3 competition: a 2048-bit state of
// sixteen AES blocks, 10 rounds per 128-byte message block, zero salt.

#include "hashes/sph_hash.h"

/** Context of ECHO-512: the 1024-bit chaining value as eight 128-bit words (four
 *  little-endian 32-bit columns each), the pending partial block, the 128-bit count
 *  of message bits absorbed and the compression path chosen at init. */
struct sph_echo512_state {
    alignas(16) uint32_t v[8][4];
    unsigned char buf[128];
    size_t nBuffered;
    uint64_t nBitsLo, nBitsHi;
    bool fAesNi;
};

/** Sets cc to the initial state of the 512-bit digest and picks the AES-NI path
 *  when the CPU has it. */
void sph_echo512_init(sph_echo512_state* cc);

/** Absorbs len bytes from data (not read when len is 0). Cannot fail. */
void sph_echo512(sph_echo512_state* cc, const void* data, size_t len);

/** Pads, writes the 64-byte digest to dst and leaves cc in its initial state. */
void sph_echo512_close(sph_echo512_state* cc, void* dst);

#endif // QUORVANE_HASHES_ECHO_H
