// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/skein.h"

#include <cstring>

void sph_skein512_init(sph_skein512_state* cc) { cc->buf[0] = 0; }
void sph_skein512(sph_skein512_state*, const void*, size_t) {}
void sph_skein512_close(sph_skein512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_skein512_init(cc); }
