// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "hash.h"

#include <openssl/ripemd.h>

namespace {

// The second round of a double SHA-256: over the first round's digest, with the
// same context. OpenSSL 3's one-shot SHA256() looks the algorithm up on every
// call, which costs more than the hashing of a small transaction.
uint256 FinishDoubleSha256(SHA256_CTX& ctx)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256_Final(digest, &ctx);
    uint256 result;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, digest, sizeof(digest));
    SHA256_Final(result.begin(), &ctx);
    return result;
}

} // namespace

uint256 DoubleSha256(const void* p1, std::size_t n1, const void* p2, std::size_t n2)
{
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    if (n1 > 0) SHA256_Update(&ctx, p1, n1);
    if (n2 > 0) SHA256_Update(&ctx, p2, n2);
    return FinishDoubleSha256(ctx);
}

uint160 Sha256Ripemd160Bytes(const void* p, std::size_t n)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    if (n > 0) SHA256_Update(&ctx, p, n);
    SHA256_Final(digest, &ctx);
    uint160 result;
    RIPEMD160_CTX ctxRipemd;
    RIPEMD160_Init(&ctxRipemd);
    RIPEMD160_Update(&ctxRipemd, digest, sizeof(digest));
    RIPEMD160_Final(result.begin(), &ctxRipemd);
    return result;
}

uint256 CHashWriter::GetHash()
{
    if (nBuffered > 0) SHA256_Update(&ctx, buffer, nBuffered);
    nBuffered = 0;
    return FinishDoubleSha256(ctx);
}

void CHashWriter::WriteLarge(const char* pch, std::size_t nSize)
{
    if (nBuffered > 0) SHA256_Update(&ctx, buffer, nBuffered);
    nBuffered = 0;
    SHA256_Update(&ctx, pch, nSize);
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
