// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SPH_HASH_H
#define QUORVANE_HASHES_SPH_HASH_H

// The shared streaming interface of the fifteen 512-bit hash functions.
//
// Every function comes as a context record `sph_NAME_state` owned by the caller
// and three operations:
//   sph_NAME_init(cc)            sets cc to the function's initial state;
//   sph_NAME(cc, data, len)      absorbs len bytes (any count, 0 included; with
//                                len 0 data is not read); calls continue one message;
//   sph_NAME_close(cc, dst)      pads, writes exactly 64 digest bytes to dst in the
//                                byte order of the function's definition, and leaves
//                                cc in its initial state again.
// None allocates, none fails, none keeps state outside the context record, and
// their constant tables are read-only, so any number of threads may hash at once.
//
// The descriptor table below lets tests and benchmarks drive all fifteen through
// one loop; the chained block hash calls the typed functions directly.

#include <cstddef>
#include <cstdint>
#include <cstring>

static const size_t SPH_DIGEST_SIZE = 64;

struct SphHashFunction {
    const char* pszName;    // the name used in the known-answer data, e.g. "blake512"
    size_t nStateSize;      // sizeof the function's context record
    void (*Init)(void* cc);
    void (*Absorb)(void* cc, const void* data, size_t len);
    void (*Close)(void* cc, void* dst);
};

// Byte-order helpers for the compression functions: word loads and stores at any
// alignment, in the byte order the function's definition names. Each compiles to
// one load or store, with a byte swap where the host order differs.

namespace sph_detail {
constexpr bool fHostLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;
} // namespace sph_detail

inline uint32_t SphLoadLe32(const unsigned char* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return sph_detail::fHostLittleEndian ? v : __builtin_bswap32(v);
}

inline uint64_t SphLoadLe64(const unsigned char* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return sph_detail::fHostLittleEndian ? v : __builtin_bswap64(v);
}

inline uint32_t SphLoadBe32(const unsigned char* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return sph_detail::fHostLittleEndian ? __builtin_bswap32(v) : v;
}

inline uint64_t SphLoadBe64(const unsigned char* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return sph_detail::fHostLittleEndian ? __builtin_bswap64(v) : v;
}

inline void SphStoreLe32(unsigned char* p, uint32_t v)
{
    if (!sph_detail::fHostLittleEndian) v = __builtin_bswap32(v);
    std::memcpy(p, &v, 4);
}

inline void SphStoreLe64(unsigned char* p, uint64_t v)
{
    if (!sph_detail::fHostLittleEndian) v = __builtin_bswap64(v);
    std::memcpy(p, &v, 8);
}

inline void SphStoreBe32(unsigned char* p, uint32_t v)
{
    if (sph_detail::fHostLittleEndian) v = __builtin_bswap32(v);
    std::memcpy(p, &v, 4);
}

inline void SphStoreBe64(unsigned char* p, uint64_t v)
{
    if (sph_detail::fHostLittleEndian) v = __builtin_bswap64(v);
    std::memcpy(p, &v, 8);
}

/** The block buffering all the functions share: completes the buffered block first,
 *  then hands the whole blocks of the input over in place, and keeps the rest in buf
 *  (nBuffered bytes, always below BLOCK). fnCompressRun(const unsigned char* pBlocks,
 *  size_t nBlocks) runs on runs of nBlocks >= 1 complete blocks, in message order, so
 *  a function may keep its state in registers across a run; with len 0 nothing
 *  happens and data is not read.
 *  With fKeepLast the last complete block stays buffered (nBuffered up to BLOCK) until
 *  more input shows it is not the final one, for functions that flag the final block. */
template <bool fKeepLast = false, size_t BLOCK, typename FCompressRun>
inline void SphAbsorbBlockRuns(unsigned char (&buf)[BLOCK], size_t& nBuffered, const void* data, size_t len,
                               FCompressRun fnCompressRun)
{
    if (len == 0) return;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (nBuffered > 0) {
        const size_t nTake = len < BLOCK - nBuffered ? len : BLOCK - nBuffered;
        std::memcpy(buf + nBuffered, p, nTake);
        nBuffered += nTake;
        p += nTake;
        len -= nTake;
        if (nBuffered < BLOCK || (fKeepLast && len == 0)) return;
        fnCompressRun(static_cast<const unsigned char*>(buf), size_t(1));
        nBuffered = 0;
    }
    // Here len > 0 whenever fKeepLast holds, and the rest kept is then 1..BLOCK bytes.
    const size_t nBlocks = fKeepLast ? (len - 1) / BLOCK : len / BLOCK;
    if (nBlocks > 0) {
        fnCompressRun(p, nBlocks);
        p += nBlocks * BLOCK;
        len -= nBlocks * BLOCK;
    }
    if (len > 0) std::memcpy(buf, p, len);
    nBuffered = len;
}

/** SphAbsorbBlockRuns for a compression that takes one block at a time:
 *  fnCompress(const unsigned char* pBlock) runs once per complete block. */
template <bool fKeepLast = false, size_t BLOCK, typename FCompress>
inline void SphAbsorbBlocks(unsigned char (&buf)[BLOCK], size_t& nBuffered, const void* data, size_t len,
                            FCompress fnCompress)
{
    SphAbsorbBlockRuns<fKeepLast>(buf, nBuffered, data, len, [&fnCompress](const unsigned char* p, size_t nBlocks) {
        for (; nBlocks > 0; nBlocks--, p += BLOCK) fnCompress(p);
    });
}

/** The fifteen functions in the order of the chained block hash. */
const SphHashFunction* SphHashFunctions(size_t& nCount);

/** The function of that name, or nullptr. */
const SphHashFunction* SphFindHashFunction(const char* pszName);

/** Largest context record of the fifteen; a buffer of this size, aligned to 64, holds any. */
size_t SphMaxStateSize();

/** Run-time CPU features that the vectorised paths select on. Portable paths give the same
 *  digests. A function reads these in its init operation and keeps its choice in the context. */
bool SphCpuHasAesNi();
bool SphCpuHasSse41();
bool SphCpuHasAvx2();

/** Makes the three queries above answer false from now on (true) or report the CPU again
 *  (false), so tests can run the portable paths on any machine. */
void SphForcePortable(bool fForce);

#endif // QUORVANE_HASHES_SPH_HASH_H
