// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_KECCAK_H
#define QUORVANE_HASHES_KECCAK_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_keccak512_state {
    unsigned char buf[1];
};

void sph_keccak512_init(sph_keccak512_state* cc);
void sph_keccak512(sph_keccak512_state* cc, const void* data, size_t len);
void sph_keccak512_close(sph_keccak512_state* cc, void* dst);

#endif // QUORVANE_HASHES_KECCAK_H
