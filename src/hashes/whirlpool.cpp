// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/whirlpool.h"

#include <cstring>

void sph_whirlpool_init(sph_whirlpool_state* cc) { cc->buf[0] = 0; }
void sph_whirlpool(sph_whirlpool_state*, const void*, size_t) {}
void sph_whirlpool_close(sph_whirlpool_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_whirlpool_init(cc); }
