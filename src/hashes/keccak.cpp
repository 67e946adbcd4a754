// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
// PLACEHOLDER: to be replaced by the real implementation.
#include "hashes/keccak.h"

#include <cstring>

void sph_keccak512_init(sph_keccak512_state* cc) { cc->buf[0] = 0; }
void sph_keccak512(sph_keccak512_state*, const void*, size_t) {}
void sph_keccak512_close(sph_keccak512_state* cc, void* dst) { std::memset(dst, 0, SPH_DIGEST_SIZE); sph_keccak512_init(cc); }
