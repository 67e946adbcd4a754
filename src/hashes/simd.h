// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SIMD_H
#define QUORVANE_HASHES_SIMD_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_simd512_state {
    unsigned char buf[1];
};

void sph_simd512_init(sph_simd512_state* cc);
void sph_simd512(sph_simd512_state* cc, const void* data, size_t len);
void sph_simd512_close(sph_simd512_state* cc, void* dst);

#endif // QUORVANE_HASHES_SIMD_H
