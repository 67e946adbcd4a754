// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/simd.h"

#include <cstring>

void sph_simd512_init(sph_simd512_state* cc) { cc->buf[0] = 0; }
void sph_simd512(sph_simd512_state*, const void*, size_t) {}
void sph_simd512_close(sph_simd512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_simd512_init(cc); }
