// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_FUGUE_H
#define QUORVANE_HASHES_FUGUE_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_fugue512_state {
    unsigned char buf[1];
};

void sph_fugue512_init(sph_fugue512_state* cc);
void sph_fugue512(sph_fugue512_state* cc, const void* data, size_t len);
void sph_fugue512_close(sph_fugue512_state* cc, void* dst);

#endif // QUORVANE_HASHES_FUGUE_H
