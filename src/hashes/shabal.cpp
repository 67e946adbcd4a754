// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/shabal.h"

#include <cstring>

void sph_shabal512_init(sph_shabal512_state* cc) { cc->buf[0] = 0; }
void sph_shabal512(sph_shabal512_state*, const void*, size_t) {}
void sph_shabal512_close(sph_shabal512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_shabal512_init(cc); }
