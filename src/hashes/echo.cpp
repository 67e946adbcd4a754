// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/echo.h"

#include <cstring>

void sph_echo512_init(sph_echo512_state* cc) { cc->buf[0] = 0; }
void sph_echo512(sph_echo512_state*, const void*, size_t) {}
void sph_echo512_close(sph_echo512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_echo512_init(cc); }
