// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_BMW_H
#define QUORVANE_HASHES_BMW_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_bmw512_state {
    unsigned char buf[1];
};

void sph_bmw512_init(sph_bmw512_state* cc);
void sph_bmw512(sph_bmw512_state* cc, const void* data, size_t len);
void sph_bmw512_close(sph_bmw512_state* cc, void* dst);

#endif // QUORVANE_HASHES_BMW_H
