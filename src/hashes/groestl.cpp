// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/groestl.h"

#include <cstring>

void sph_groestl512_init(sph_groestl512_state* cc) { cc->buf[0] = 0; }
void sph_groestl512(sph_groestl512_state*, const void*, size_t) {}
void sph_groestl512_close(sph_groestl512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_groestl512_init(cc); }
