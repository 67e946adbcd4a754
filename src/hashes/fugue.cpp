// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/fugue.h"

#include <cstring>

void sph_fugue512_init(sph_fugue512_state* cc) { cc->buf[0] = 0; }
void sph_fugue512(sph_fugue512_state*, const void*, size_t) {}
void sph_fugue512_close(sph_fugue512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_fugue512_init(cc); }
