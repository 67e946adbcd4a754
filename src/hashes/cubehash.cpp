// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/cubehash.h"

#include <cstring>

void sph_cubehash512_init(sph_cubehash512_state* cc) { cc->buf[0] = 0; }
void sph_cubehash512(sph_cubehash512_state*, const void*, size_t) {}
void sph_cubehash512_close(sph_cubehash512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_cubehash512_init(cc); }
