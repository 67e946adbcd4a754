// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_CUBEHASH_H
#define QUORVANE_HASHES_CUBEHASH_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_cubehash512_state {
    unsigned char buf[1];
};

void sph_cubehash512_init(sph_cubehash512_state* cc);
void sph_cubehash512(sph_cubehash512_state* cc, const void* data, size_t len);
void sph_cubehash512_close(sph_cubehash512_state* cc, void* dst);

#endif // QUORVANE_HASHES_CUBEHASH_H
