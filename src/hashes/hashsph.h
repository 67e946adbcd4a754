// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_HASHSPH_H
#define QUORVANE_HASHES_HASHSPH_H

// The chained block hash: the block id and proof-of-work hash of an 80-byte
// block header. Fifteen 512-bit functions run one after another (BLAKE, BMW,
// Groestl, Skein, JH, Keccak, Luffa, CubeHash, SHAvite-3, SIMD, ECHO, Hamsi,
// Fugue, Shabal, Whirlpool); the first hashes the input, each later one the
// 64-byte digest before it. The result holds bytes 0..31 of the last digest in
// order, so digest byte 0 is the least significant byte of the uint256.

#include "uint256.h"

/** HashSph of the bytes [pbegin, pend); pend must not lie before pbegin. Re-entrant,
 *  lock-free and allocation-free; every call starts from fresh contexts. */
uint256 HashSph(const void* pbegin, const void* pend);

#endif // QUORVANE_HASHES_HASHSPH_H
