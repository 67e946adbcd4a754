// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/sph_hash.h"

#include "hashes/blake.h"
#include "hashes/bmw.h"
#include "hashes/groestl.h"
#include "hashes/skein.h"
#include "hashes/jh.h"
#include "hashes/keccak.h"
#include "hashes/luffa.h"
#include "hashes/cubehash.h"
#include "hashes/shavite.h"
#include "hashes/simd.h"
#include "hashes/echo.h"
#include "hashes/hamsi.h"
#include "hashes/fugue.h"
#include "hashes/shabal.h"
#include "hashes/whirlpool.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// Adapts the typed hash functions to one table of untyped descriptors, so callers can list them,
// find one by name or size a buffer that fits any context. Each entry is made from a context type
// and its three operations, given as template arguments; its lambdas therefore capture nothing and
// convert to plain function pointers that cast the void pointer back to that type. A context must
// therefore only be passed to the operations of its own entry. The CPU queries at the end are
// separate from the table and share one override flag.
template <typename State, void (*FInit)(State*), void (*FAbsorb)(State*, const void*, size_t),
          void (*FClose)(State*, void*)>
constexpr SphHashFunction Entry(const char* pszName)
{
    return SphHashFunction{
        pszName, sizeof(State),
        [](void* cc) { FInit(static_cast<State*>(cc)); },
        [](void* cc, const void* data, size_t len) { FAbsorb(static_cast<State*>(cc), data, len); },
        [](void* cc, void* dst) { FClose(static_cast<State*>(cc), dst); }};
}

// The order is part of the interface, since SphHashFunctions hands out this array as it stands.
const SphHashFunction vFunctions[] = {
    Entry<sph_blake512_state, sph_blake512_init, sph_blake512, sph_blake512_close>("blake512"),
    Entry<sph_bmw512_state, sph_bmw512_init, sph_bmw512, sph_bmw512_close>("bmw512"),
    Entry<sph_groestl512_state, sph_groestl512_init, sph_groestl512, sph_groestl512_close>("groestl512"),
    Entry<sph_skein512_state, sph_skein512_init, sph_skein512, sph_skein512_close>("skein512"),
    Entry<sph_jh512_state, sph_jh512_init, sph_jh512, sph_jh512_close>("jh512"),
    Entry<sph_keccak512_state, sph_keccak512_init, sph_keccak512, sph_keccak512_close>("keccak512"),
    Entry<sph_luffa512_state, sph_luffa512_init, sph_luffa512, sph_luffa512_close>("luffa512"),
    Entry<sph_cubehash512_state, sph_cubehash512_init, sph_cubehash512, sph_cubehash512_close>("cubehash512"),
    Entry<sph_shavite512_state, sph_shavite512_init, sph_shavite512, sph_shavite512_close>("shavite512"),
    Entry<sph_simd512_state, sph_simd512_init, sph_simd512, sph_simd512_close>("simd512"),
    Entry<sph_echo512_state, sph_echo512_init, sph_echo512, sph_echo512_close>("echo512"),
    Entry<sph_hamsi512_state, sph_hamsi512_init, sph_hamsi512, sph_hamsi512_close>("hamsi512"),
    Entry<sph_fugue512_state, sph_fugue512_init, sph_fugue512, sph_fugue512_close>("fugue512"),
    Entry<sph_shabal512_state, sph_shabal512_init, sph_shabal512, sph_shabal512_close>("shabal512"),
    Entry<sph_whirlpool_state, sph_whirlpool_init, sph_whirlpool, sph_whirlpool_close>("whirlpool"),
};

const size_t nFunctions = sizeof(vFunctions) / sizeof(vFunctions[0]);

} // namespace

const SphHashFunction* SphHashFunctions(size_t& nCount)
{
    nCount = nFunctions;
    return vFunctions;
}

// Scans linearly for an exact, case-sensitive match, so "skein512" is found but "Skein512" gives
// nullptr. The name must be a non-null, terminated string.
const SphHashFunction* SphFindHashFunction(const char* pszName)
{
    // Bound by reference because the address of the element is returned; a copy would be gone
    // after the loop.
    for (const SphHashFunction& f : vFunctions)
        if (std::strcmp(f.pszName, pszName) == 0) return &f;
    return nullptr;
}

size_t SphMaxStateSize()
{
    size_t nMax = 0;
    // Taken from the table, so a new entry with a larger context raises the result by itself.
    for (const SphHashFunction& f : vFunctions) nMax = std::max(nMax, f.nStateSize);
    return nMax;
}

namespace {
// Atomic because a test may switch it while other threads query the CPU.
std::atomic<bool> fForcePortable{false};
} // namespace

// Affects later queries only; a context that stored its choice at init keeps that path.
void SphForcePortable(bool fForce) { fForcePortable = fForce; }

// Demands SSE4.1 besides AES, so a true answer covers code that mixes both instruction sets.
bool SphCpuHasAesNi()
{
    // Detected once, on the first call, with thread-safe initialisation.
    static const bool fHas = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
    // The flag is read on every call, outside the cached value, and can only turn a feature off,
    // never claim one the CPU lacks.
    return fHas && !fForcePortable;
}

bool SphCpuHasSse41()
{
    static const bool fHas = __builtin_cpu_supports("sse4.1");
    return fHas && !fForcePortable;
}

bool SphCpuHasAvx2()
{
    static const bool fHas = __builtin_cpu_supports("avx2");
    return fHas && !fForcePortable;
}
