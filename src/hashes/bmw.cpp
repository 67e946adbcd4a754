// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/bmw.h"

#include <cstring>

void sph_bmw512_init(sph_bmw512_state* cc) { cc->buf[0] = 0; }
void sph_bmw512(sph_bmw512_state*, const void*, size_t) {}
void sph_bmw512_close(sph_bmw512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_bmw512_init(cc); }
