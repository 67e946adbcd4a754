// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/blake.h"

#include <cstring>

void sph_blake512_init(sph_blake512_state* cc) { cc->buf[0] = 0; }
void sph_blake512(sph_blake512_state*, const void*, size_t) {}
void sph_blake512_close(sph_blake512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_blake512_init(cc); }
