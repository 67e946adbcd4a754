// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/jh.h"

#include <cstring>

void sph_jh512_init(sph_jh512_state* cc) { cc->buf[0] = 0; }
void sph_jh512(sph_jh512_state*, const void*, size_t) {}
void sph_jh512_close(sph_jh512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_jh512_init(cc); }
