// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/hashsph.h"

#include "hashes/blake.h"
#include "hashes/bmw.h"
#include "hashes/cubehash.h"
#include "hashes/echo.h"
#include "hashes/fugue.h"
#include "hashes/groestl.h"
#include "hashes/hamsi.h"
#include "hashes/jh.h"
#include "hashes/keccak.h"
#include "hashes/luffa.h"
#include "hashes/shabal.h"
#include "hashes/shavite.h"
#include "hashes/simd.h"
#include "hashes/skein.h"
#include "hashes/whirlpool.h"

#include <cstring>

namespace {

// Stands in for the data pointer of an empty input; only its address is used.
const unsigned char pblank[1] = {0};

// One stage: hash the 64-byte digest in, write the 64-byte digest out.
template <typename State, void (*FInit)(State*), void (*FAbsorb)(State*, const void*, size_t),
          void (*FClose)(State*, void*)>
inline void Stage(const unsigned char* pIn, unsigned char* pOut)
{
    // A new context for each stage keeps anything from the previous function out of this one.
    // FInit has to run first, because FAbsorb and FClose work on the chaining value and counters
    // it sets.
    State ctx;
    FInit(&ctx);
    FAbsorb(&ctx, pIn, SPH_DIGEST_SIZE);
    FClose(&ctx, pOut);
}

} // namespace

// BLAKE takes the input at its full length; the fourteen stages after it see only 64-byte digests.
// The order of the functions is part of the result, so swapping two of them changes the hash of
// every input.
uint256 HashSph(const void* pbegin, const void* pend)
{
    // Two digest buffers suffice: each stage reads one and writes the other.
    alignas(16) unsigned char hashA[SPH_DIGEST_SIZE];
    alignas(16) unsigned char hashB[SPH_DIGEST_SIZE];

    const unsigned char* pchBegin = static_cast<const unsigned char*>(pbegin);
    const unsigned char* pchEnd = static_cast<const unsigned char*>(pend);
    sph_blake512_state ctxBlake;
    sph_blake512_init(&ctxBlake);
    // Equal pointers, including two nulls, mean an empty input: BLAKE then gets a valid address
    // with length 0 instead of the caller's pointer.
    if (pchBegin == pchEnd) sph_blake512(&ctxBlake, pblank, 0);
    else sph_blake512(&ctxBlake, pchBegin, (size_t)(pchEnd - pchBegin));
    sph_blake512_close(&ctxBlake, hashA);

    // The buffers alternate from here. BLAKE left its digest in hashA, and fourteen stages, an
    // even number, bring the last one back there. Adding or removing a single stage would leave
    // the final digest in hashB.
    Stage<sph_bmw512_state, sph_bmw512_init, sph_bmw512, sph_bmw512_close>(hashA, hashB);
    Stage<sph_groestl512_state, sph_groestl512_init, sph_groestl512, sph_groestl512_close>(hashB, hashA);
    Stage<sph_skein512_state, sph_skein512_init, sph_skein512, sph_skein512_close>(hashA, hashB);
    // For JH the 64-byte digest is exactly one message block.
    Stage<sph_jh512_state, sph_jh512_init, sph_jh512, sph_jh512_close>(hashB, hashA);
    Stage<sph_keccak512_state, sph_keccak512_init, sph_keccak512, sph_keccak512_close>(hashA, hashB);
    Stage<sph_luffa512_state, sph_luffa512_init, sph_luffa512, sph_luffa512_close>(hashB, hashA);
    Stage<sph_cubehash512_state, sph_cubehash512_init, sph_cubehash512, sph_cubehash512_close>(hashA, hashB);
    Stage<sph_shavite512_state, sph_shavite512_init, sph_shavite512, sph_shavite512_close>(hashB, hashA);
    Stage<sph_simd512_state, sph_simd512_init, sph_simd512, sph_simd512_close>(hashA, hashB);
    Stage<sph_echo512_state, sph_echo512_init, sph_echo512, sph_echo512_close>(hashB, hashA);
    // Hamsi reads the same 64 bytes as eight 8-byte blocks.
    Stage<sph_hamsi512_state, sph_hamsi512_init, sph_hamsi512, sph_hamsi512_close>(hashA, hashB);
    Stage<sph_fugue512_state, sph_fugue512_init, sph_fugue512, sph_fugue512_close>(hashB, hashA);
    Stage<sph_shabal512_state, sph_shabal512_init, sph_shabal512, sph_shabal512_close>(hashA, hashB);
    Stage<sph_whirlpool_state, sph_whirlpool_init, sph_whirlpool, sph_whirlpool_close>(hashB, hashA);

    uint256 hash;
    // Whirlpool wrote hashA last. Its bytes 32..63 are dropped, and byte 31 becomes the most
    // significant byte of the result.
    std::memcpy(hash.begin(), hashA, 32);
    return hash;
}
