// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_BLAKE_H
#define QUORVANE_HASHES_BLAKE_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_blake512_state {
    unsigned char buf[1];
};

void sph_blake512_init(sph_blake512_state* cc);
void sph_blake512(sph_blake512_state* cc, const void* data, size_t len);
void sph_blake512_close(sph_blake512_state* cc, void* dst);

#endif // QUORVANE_HASHES_BLAKE_H
