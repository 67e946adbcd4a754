// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "hash.h"

#include <openssl/ripemd.h>

uint256 DoubleSha256(const void* p1, std::size_t n1, const void* p2, std::size_t n2)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    if (n1 > 0) SHA256_Update(&ctx, p1, n1);
    if (n2 > 0) SHA256_Update(&ctx, p2, n2);
    SHA256_Final(digest, &ctx);
    uint256 result;
    SHA256(digest, sizeof(digest), result.begin());
    return result;
}

uint160 Sha256Ripemd160Bytes(const void* p, std::size_t n)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(static_cast<const unsigned char*>(p), n, digest);
    uint160 result;
    RIPEMD160(digest, sizeof(digest), result.begin());
    return result;
}

uint256 CHashWriter::GetHash()
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256_Final(digest, &ctx);
    uint256 result;
    SHA256(digest, sizeof(digest), result.begin());
    return result;
}

namespace {

inline uint32_t Rotl32(uint32_t x, int r)
{
    return (x << r) | (x >> (32 - r));
}

} // namespace

uint32_t MurmurHash3(uint32_t nHashSeed, const std::vector<unsigned char>& vDataToHash)
{
    const uint32_t c1 = 0xcc9e2d51;
    const uint32_t c2 = 0x1b873593;
    const std::size_t nLen = vDataToHash.size();
    const std::size_t nBlocks = nLen / 4;
    const unsigned char* data = vDataToHash.data();
    uint32_t h1 = nHashSeed;

    // Blocks are read byte by byte as little-endian words, so the result does not
    // depend on the host's byte order or on the alignment of the data.
    for (std::size_t i = 0; i < nBlocks; i++) {
        const unsigned char* p = data + 4 * i;
        uint32_t k1 = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                      (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
        k1 *= c1;
        k1 = Rotl32(k1, 15);
        k1 *= c2;
        h1 ^= k1;
        h1 = Rotl32(h1, 13);
        h1 = h1 * 5 + 0xe6546b64;
    }

    const unsigned char* tail = data + 4 * nBlocks;
    uint32_t k1 = 0;
    switch (nLen & 3) {
    case 3:
        k1 ^= static_cast<uint32_t>(tail[2]) << 16;
        [[fallthrough]];
    case 2:
        k1 ^= static_cast<uint32_t>(tail[1]) << 8;
        [[fallthrough]];
    case 1:
        k1 ^= tail[0];
        k1 *= c1;
        k1 = Rotl32(k1, 15);
        k1 *= c2;
        h1 ^= k1;
    }

    h1 ^= static_cast<uint32_t>(nLen);
    h1 ^= h1 >> 16;
    h1 *= 0x85ebca6b;
    h1 ^= h1 >> 13;
    h1 *= 0xc2b2ae35;
    h1 ^= h1 >> 16;
    return h1;
}
