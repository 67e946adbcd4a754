// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/luffa.h"

#include <cstring>

void sph_luffa512_init(sph_luffa512_state* cc) { cc->buf[0] = 0; }
void sph_luffa512(sph_luffa512_state*, const void*, size_t) {}
void sph_luffa512_close(sph_luffa512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_luffa512_init(cc); }
