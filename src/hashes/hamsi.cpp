// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/hamsi.h"

#include <cstring>

void sph_hamsi512_init(sph_hamsi512_state* cc) { cc->buf[0] = 0; }
void sph_hamsi512(sph_hamsi512_state*, const void*, size_t) {}
void sph_hamsi512_close(sph_hamsi512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_hamsi512_init(cc); }
