// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SHABAL_H
#define QUORVANE_HASHES_SHABAL_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_shabal512_state {
    unsigned char buf[1];
};

void sph_shabal512_init(sph_shabal512_state* cc);
void sph_shabal512(sph_shabal512_state* cc, const void* data, size_t len);
void sph_shabal512_close(sph_shabal512_state* cc, void* dst);

#endif // QUORVANE_HASHES_SHABAL_H
