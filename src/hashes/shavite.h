// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SHAVITE_H
#define QUORVANE_HASHES_SHAVITE_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_shavite512_state {
    unsigned char buf[1];
};

void sph_shavite512_init(sph_shavite512_state* cc);
void sph_shavite512(sph_shavite512_state* cc, const void* data, size_t len);
void sph_shavite512_close(sph_shavite512_state* cc, void* dst);

#endif // QUORVANE_HASHES_SHAVITE_H
