// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_HAMSI_H
#define QUORVANE_HASHES_HAMSI_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_hamsi512_state {
    unsigned char buf[1];
};

void sph_hamsi512_init(sph_hamsi512_state* cc);
void sph_hamsi512(sph_hamsi512_state* cc, const void* data, size_t len);
void sph_hamsi512_close(sph_hamsi512_state* cc, void* dst);

#endif // QUORVANE_HASHES_HAMSI_H
