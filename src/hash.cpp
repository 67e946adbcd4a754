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
