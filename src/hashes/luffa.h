// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_LUFFA_H
#define QUORVANE_HASHES_LUFFA_H

// PLACEHOLDER: to be replaced by the real implementation.

#include "hashes/sph_hash.h"

struct sph_luffa512_state {
    unsigned char buf[1];
};

void sph_luffa512_init(sph_luffa512_state* cc);
void sph_luffa512(sph_luffa512_state* cc, const void* data, size_t len);
void sph_luffa512_close(sph_luffa512_state* cc, void* dst);

#endif // QUORVANE_HASHES_LUFFA_H
