// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASH_H
#define QUORVANE_HASH_H

// Double SHA-256 (transaction ids, merkle trees, checksums, signature hashes)
// and RIPEMD-160 of SHA-256 (key and script ids). Digest bytes fill the result
// in order: the first digest byte is the least significant byte.

#include "serialize.h"
#include "uint256.h"
#include "version.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <openssl/sha.h>

/** Double SHA-256 of the bytes [p1, p1 + n1) followed by [p2, p2 + n2); either
 *  range may be empty (a null pointer with size 0). */
uint256 DoubleSha256(const void* p1, std::size_t n1, const void* p2, std::size_t n2);

/** RIPEMD-160 of the SHA-256 of [p, p + n). */
uint160 Sha256Ripemd160Bytes(const void* p, std::size_t n);

namespace hash_detail {

// The address and byte length of a contiguous range of elements; null for an
// empty range, which is never dereferenced.
template <typename T>
inline const void* RangeData(const T pbegin, const T pend)
{
    return pbegin == pend ? nullptr : static_cast<const void*>(&pbegin[0]);
}
template <typename T>
inline std::size_t RangeBytes(const T pbegin, const T pend)
{
    return static_cast<std::size_t>(pend - pbegin) * sizeof(pbegin[0]);
}

} // namespace hash_detail

/** SHA-256 of the SHA-256 of a contiguous range; the empty range hashes the
 *  empty message. */
template <typename T>
inline uint256 Hash(const T pbegin, const T pend)
{
    return DoubleSha256(hash_detail::RangeData(pbegin, pend), hash_detail::RangeBytes(pbegin, pend), nullptr, 0);
}

/** SHA-256 of the SHA-256 of two contiguous ranges one after the other (a merkle
 *  tree node hashes its two children this way). */
template <typename T1, typename T2>
inline uint256 Hash(const T1 p1begin, const T1 p1end, const T2 p2begin, const T2 p2end)
{
    return DoubleSha256(hash_detail::RangeData(p1begin, p1end), hash_detail::RangeBytes(p1begin, p1end),
                        hash_detail::RangeData(p2begin, p2end), hash_detail::RangeBytes(p2begin, p2end));
}

/** RIPEMD-160 of the SHA-256 of a contiguous range: the id of a public key or a script. */
template <typename T>
inline uint160 Sha256Ripemd160(const T pbegin, const T pend)
{
    return Sha256Ripemd160Bytes(hash_detail::RangeData(pbegin, pend), hash_detail::RangeBytes(pbegin, pend));
}

/** A serialization sink whose result is the double SHA-256 of what was written,
 *  without building a byte buffer. One computation per writer: GetHash is called
 *  once, after the last write. */
class CHashWriter
{
    // Serializers write a field at a time; the small writes gather here and
    // reach the hash function in blocks, so that a call into the library is not
    // paid per field.
    static const std::size_t BUFFER_SIZE = 1024;

    SHA256_CTX ctx;
    unsigned char buffer[BUFFER_SIZE];
    std::size_t nBuffered;
    int nType;
    int nVersion;

    void WriteLarge(const char* pch, std::size_t nSize);

public:
    CHashWriter(int nTypeIn, int nVersionIn) : nBuffered(0), nType(nTypeIn), nVersion(nVersionIn) { SHA256_Init(&ctx); }

    int type() const { return nType; }
    int version() const { return nVersion; }

    CHashWriter& write(const char* pch, std::size_t nSize)
    {
        if (nSize <= BUFFER_SIZE - nBuffered) {
            std::memcpy(buffer + nBuffered, pch, nSize);
            nBuffered += nSize;
        } else {
            WriteLarge(pch, nSize);
        }
        return *this;
    }

    uint256 GetHash();

    template <typename T>
    CHashWriter& operator<<(const T& obj)
    {
        ::Serialize(*this, obj, nType, nVersion);
        return *this;
    }
};

/** The double SHA-256 of obj's serialized form; transaction ids use the defaults. */
template <typename T>
uint256 SerializeHash(const T& obj, int nType = STREAM_TYPE_HASH, int nVersion = PROTOCOL_VERSION)
{
    CHashWriter ss(nType, nVersion);
    ss << obj;
    return ss.GetHash();
}

/** MurmurHash3, the 32-bit x86 variant as published by its author, of the whole
 *  vector under nHashSeed. Not cryptographic: the Bloom filter uses it for speed. */
uint32_t MurmurHash3(uint32_t nHashSeed, const std::vector<unsigned char>& vDataToHash);

#endif // QUORVANE_HASH_H
