// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_WHIRLPOOL_H
#define QUORVANE_HASHES_WHIRLPOOL_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_whirlpool_state {
    unsigned char buf[1];
};

void sph_whirlpool_init(sph_whirlpool_state* cc);
void sph_whirlpool(sph_whirlpool_state* cc, const void* data, size_t len);
void sph_whirlpool_close(sph_whirlpool_state* cc, void* dst);

#endif // QUORVANE_HASHES_WHIRLPOOL_H
