// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_JH_H
#define QUORVANE_HASHES_JH_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_jh512_state {
    unsigned char buf[1];
};

void sph_jh512_init(sph_jh512_state* cc);
void sph_jh512(sph_jh512_state* cc, const void* data, size_t len);
void sph_jh512_close(sph_jh512_state* cc, void* dst);

#endif // QUORVANE_HASHES_JH_H
