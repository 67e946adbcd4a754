// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/shavite.h"

#include <cstring>

void sph_shavite512_init(sph_shavite512_state* cc) { cc->buf[0] = 0; }
void sph_shavite512(sph_shavite512_state*, const void*, size_t) {}
void sph_shavite512_close(sph_shavite512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_shavite512_init(cc); }
