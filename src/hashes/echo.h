// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_ECHO_H
#define QUORVANE_HASHES_ECHO_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_echo512_state {
    unsigned char buf[1];
};

void sph_echo512_init(sph_echo512_state* cc);
void sph_echo512(sph_echo512_state* cc, const void* data, size_t len);
void sph_echo512_close(sph_echo512_state* cc, void* dst);

#endif // QUORVANE_HASHES_ECHO_H
