// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_KECCAK_H
#define QUORVANE_HASHES_KECCAK_H

// Keccak-512 as submitted to the final SHA-3 round: Keccak-f[1600] with 24 rounds,
// rate 576 bits, capacity 1024, and the original padding (first pad byte 0x01, last
// byte of the block OR 0x80). Its digests differ from FIPS 202 SHA3-512's.
// Streaming contract as in sph_hash.h.

#include "hashes/sph_hash.h"

#include <cstdint>

/** Keccak-512 context: the 25 lanes of the permutation state and the bytes of the
 *  72-byte block not yet complete. Plain data; copying it forks the hash. */
struct sph_keccak512_state {
    uint64_t a[25];     // lane x + 5 * y
    size_t nBuffered;   // bytes waiting in buf, always below 72
    unsigned char buf[72];
};

/** Sets cc to the all-zero state with an empty message. */
void sph_keccak512_init(sph_keccak512_state* cc);

/** Absorbs len bytes at data (data is not read when len is 0). Never fails. */
void sph_keccak512(sph_keccak512_state* cc, const void* data, size_t len);

/** Pads, writes the first 64 bytes of the state (little-endian lanes) to dst and
 *  reinitialises cc. */
void sph_keccak512_close(sph_keccak512_state* cc, void* dst);

#endif // QUORVANE_HASHES_KECCAK_H
