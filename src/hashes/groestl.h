// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_GROESTL_H
#define QUORVANE_HASHES_GROESTL_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_groestl512_state {
    unsigned char buf[1];
};

void sph_groestl512_init(sph_groestl512_state* cc);
void sph_groestl512(sph_groestl512_state* cc, const void* data, size_t len);
void sph_groestl512_close(sph_groestl512_state* cc, void* dst);

#endif // QUORVANE_HASHES_GROESTL_H
