// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SKEIN_H
#define QUORVANE_HASHES_SKEIN_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_skein512_state {
    unsigned char buf[1];
};

void sph_skein512_init(sph_skein512_state* cc);
void sph_skein512(sph_skein512_state* cc, const void* data, size_t len);
void sph_skein512_close(sph_skein512_state* cc, void* dst);

#endif // QUORVANE_HASHES_SKEIN_H
