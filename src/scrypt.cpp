// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "scrypt.h"

#include <cstring>

#include <openssl/crypto.h>

namespace {

// Assembling the word with shifts makes the result independent of the host's byte order and of the
// alignment of p: bytes 01 02 00 00 give 513. The casts come before the shifts because a promoted
// int shifted by 24 could run into its sign bit.
inline uint32_t le32dec(const uint8_t* p)
{
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

inline void le32enc(uint8_t* p, uint32_t x)
{
    p[0] = x & 0xff;
    p[1] = (x >> 8) & 0xff;
    p[2] = (x >> 16) & 0xff;
    p[3] = (x >> 24) & 0xff;
}

// Big-endian, unlike the pair above: PBKDF2 hashes its block number in this order, so 1 becomes 00
// 00 00 01.
inline void be32enc(uint8_t* p, uint32_t x)
{
    p[0] = (x >> 24) & 0xff;
    p[1] = (x >> 16) & 0xff;
    p[2] = (x >> 8) & 0xff;
    p[3] = x & 0xff;
}

// n must stay within 1 to 31, since a shift by 32 is undefined; the rounds below pass 7, 9, 13 and
// 18.
inline uint32_t rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// Must be a power of two, because scrypt masks with SCRYPT_N - 1 to pick an entry. It is also tied
// to SCRYPT_SCRATCHPAD_SIZE: 1024 entries of 128 bytes are its 131072 bytes.
const unsigned int SCRYPT_N = 1024;

// The first 64-byte boundary inside a caller's scratchpad; its 64 bytes of
// slack always hold one.
uint32_t* AlignScratchpad(void* scratchpad)
{
    uintptr_t p = reinterpret_cast<uintptr_t>(scratchpad);
    // Rounds up, skipping at most 63 bytes: address 100 gives 163, masked to 128, while 128 gives
    // 191 and stays 128.
    return reinterpret_cast<uint32_t*>((p + 63) & ~static_cast<uintptr_t>(63));
}

} // namespace

void HMAC_SHA256_Init(HMAC_SHA256Context* ctx, const void* pkey, size_t nKeyLen)
{
    unsigned char khash[32];
    const unsigned char* K = static_cast<const unsigned char*>(pkey);
    // A key of exactly 64 bytes is used as it is. The inner context serves as scratch for hashing
    // a longer one and is initialised again below.
    if (nKeyLen > 64) {
        SHA256_Init(&ctx->ictx);
        SHA256_Update(&ctx->ictx, K, nKeyLen);
        SHA256_Final(khash, &ctx->ictx);
        K = khash;
        nKeyLen = 32;
    }

    unsigned char pad[64];
    memset(pad, 0x36, sizeof(pad));
    // Bytes past the key keep the plain pad value, which equals padding the key with zeros to 64
    // bytes.
    for (size_t i = 0; i < nKeyLen; i++) pad[i] ^= K[i];
    SHA256_Init(&ctx->ictx);
    SHA256_Update(&ctx->ictx, pad, 64);

    // The pad still holds key ^ 0x36, so it is refilled before the key is mixed in again.
    memset(pad, 0x5c, sizeof(pad));
    for (size_t i = 0; i < nKeyLen; i++) pad[i] ^= K[i];
    SHA256_Init(&ctx->octx);
    SHA256_Update(&ctx->octx, pad, 64);

    OPENSSL_cleanse(khash, sizeof(khash));
    OPENSSL_cleanse(pad, sizeof(pad));
}

void HMAC_SHA256_Update(HMAC_SHA256Context* ctx, const void* pdata, size_t nLen)
{
    SHA256_Update(&ctx->ictx, pdata, nLen);
}

void HMAC_SHA256_Final(unsigned char digest[32], HMAC_SHA256Context* ctx)
{
    unsigned char ihash[32];
    SHA256_Final(ihash, &ctx->ictx);
    SHA256_Update(&ctx->octx, ihash, 32);
    SHA256_Final(digest, &ctx->octx);
    OPENSSL_cleanse(ihash, sizeof(ihash));
    OPENSSL_cleanse(ctx, sizeof(*ctx));
}

void PBKDF2_SHA256(const uint8_t* passwd, size_t passwdlen, const uint8_t* salt, size_t saltlen, uint64_t c,
                   uint8_t* buf, size_t dkLen)
{
    if (c == 0) c = 1;

    // The keyed state is computed once: after the password alone for the
    // chained rounds, after password and salt for the first of each block.
    HMAC_SHA256Context Pctx, PShctx, hctx;
    HMAC_SHA256_Init(&Pctx, passwd, passwdlen);
    PShctx = Pctx;
    HMAC_SHA256_Update(&PShctx, salt, saltlen);

    uint8_t ivec[4], U[32], T[32];
    // Each pass yields 32 bytes, so the 128 bytes scrypt asks for take four passes; a dkLen of 0
    // writes nothing.
    for (size_t i = 0; i * 32 < dkLen; i++) {
        be32enc(ivec, (uint32_t)(i + 1));
        // Works on a copy because HMAC_SHA256_Final wipes the context it is given, and the keyed
        // state is needed again for the next block.
        hctx = PShctx;
        HMAC_SHA256_Update(&hctx, ivec, 4);
        HMAC_SHA256_Final(U, &hctx);
        memcpy(T, U, 32);

        // U already holds round one, so counting starts at 2 and an iteration count of 1, which
        // scrypt uses, skips this loop.
        for (uint64_t j = 2; j <= c; j++) {
            hctx = Pctx;
            HMAC_SHA256_Update(&hctx, U, 32);
            HMAC_SHA256_Final(U, &hctx);
            for (int k = 0; k < 32; k++) T[k] ^= U[k];
        }

        size_t clen = dkLen - i * 32;
        // The last block may be cut short: a dkLen of 40 copies 32 bytes, then 8.
        if (clen > 32) clen = 32;
        memcpy(&buf[i * 32], T, clen);
    }
    OPENSSL_cleanse(&Pctx, sizeof(Pctx));
    OPENSSL_cleanse(&PShctx, sizeof(PShctx));
    OPENSSL_cleanse(U, sizeof(U));
    OPENSSL_cleanse(T, sizeof(T));
}

void xor_salsa8(uint32_t B[16], const uint32_t Bx[16])
{
    uint32_t x[16];
    // B keeps the mixed input while x is permuted, since the final addition needs both.
    for (int i = 0; i < 16; i++) x[i] = (B[i] ^= Bx[i]);
    // A pass does one column round and one row round, so four passes make the eight rounds. The
    // statements must keep their order, as later ones read words just changed.
    for (int i = 0; i < 8; i += 2) {
        // Columns.
        x[4] ^= rotl(x[0] + x[12], 7);
        x[8] ^= rotl(x[4] + x[0], 9);
        x[12] ^= rotl(x[8] + x[4], 13);
        x[0] ^= rotl(x[12] + x[8], 18);
        x[9] ^= rotl(x[5] + x[1], 7);
        x[13] ^= rotl(x[9] + x[5], 9);
        x[1] ^= rotl(x[13] + x[9], 13);
        x[5] ^= rotl(x[1] + x[13], 18);
        x[14] ^= rotl(x[10] + x[6], 7);
        x[2] ^= rotl(x[14] + x[10], 9);
        x[6] ^= rotl(x[2] + x[14], 13);
        x[10] ^= rotl(x[6] + x[2], 18);
        x[3] ^= rotl(x[15] + x[11], 7);
        x[7] ^= rotl(x[3] + x[15], 9);
        x[11] ^= rotl(x[7] + x[3], 13);
        x[15] ^= rotl(x[11] + x[7], 18);
        // Rows.
        x[1] ^= rotl(x[0] + x[3], 7);
        x[2] ^= rotl(x[1] + x[0], 9);
        x[3] ^= rotl(x[2] + x[1], 13);
        x[0] ^= rotl(x[3] + x[2], 18);
        x[6] ^= rotl(x[5] + x[4], 7);
        x[7] ^= rotl(x[6] + x[5], 9);
        x[4] ^= rotl(x[7] + x[6], 13);
        x[5] ^= rotl(x[4] + x[7], 18);
        x[11] ^= rotl(x[10] + x[9], 7);
        x[8] ^= rotl(x[11] + x[10], 9);
        x[9] ^= rotl(x[8] + x[11], 13);
        x[10] ^= rotl(x[9] + x[8], 18);
        x[12] ^= rotl(x[15] + x[14], 7);
        x[13] ^= rotl(x[12] + x[15], 9);
        x[14] ^= rotl(x[13] + x[12], 13);
        x[15] ^= rotl(x[14] + x[13], 18);
    }
    // Adding the input back, modulo 2^32, keeps the permutation from being simply run backwards.
    for (int i = 0; i < 16; i++) B[i] += x[i];
}

uint256 scrypt(const void* pass, size_t passlen, const void* salt, size_t saltlen, void* scratchpad)
{
    uint8_t B[128];
    uint32_t X[32];
    uint32_t* V = AlignScratchpad(scratchpad);

    PBKDF2_SHA256(static_cast<const uint8_t*>(pass), passlen, static_cast<const uint8_t*>(salt), saltlen, 1, B,
                  sizeof(B));
    for (int k = 0; k < 32; k++) X[k] = le32dec(&B[4 * k]);

    // Entry i records the state before mix number i, in words 32 * i to 32 * i + 31.
    for (unsigned int i = 0; i < SCRYPT_N; i++) {
        memcpy(&V[i * 32], X, 128);
        xor_salsa8(&X[0], &X[16]);
        // Takes the first half as just updated, so the two calls cannot be swapped or run in
        // parallel.
        xor_salsa8(&X[16], &X[0]);
    }
    for (unsigned int i = 0; i < SCRYPT_N; i++) {
        // The entry depends on the current state, which is why the whole table has to be kept. An
        // X[16] of 1027 selects entry 3, starting at word 96.
        const uint32_t j = 32 * (X[16] & (SCRYPT_N - 1));
        for (int k = 0; k < 32; k++) X[k] ^= V[j + k];
        xor_salsa8(&X[0], &X[16]);
        xor_salsa8(&X[16], &X[0]);
    }

    for (int k = 0; k < 32; k++) le32enc(&B[4 * k], X[k]);
    uint256 result;
    // The password enters a second time here, with the mixed block as the salt.
    PBKDF2_SHA256(static_cast<const uint8_t*>(pass), passlen, B, sizeof(B), 1, result.begin(), 32);
    OPENSSL_cleanse(B, sizeof(B));
    OPENSSL_cleanse(X, sizeof(X));
    return result;
}

uint256 scrypt_nosalt(const void* input, size_t inputlen, void* scratchpad)
{
    return scrypt(input, inputlen, input, inputlen, scratchpad);
}

uint256 scrypt_hash(const void* input, size_t inputlen)
{
    // Takes a little over 128 KiB of stack, so the calling thread needs that much room.
    unsigned char scratchpad[SCRYPT_SCRATCHPAD_SIZE];
    uint256 result = scrypt_nosalt(input, inputlen, scratchpad);
    OPENSSL_cleanse(scratchpad, sizeof(scratchpad));
    return result;
}

uint256 scrypt_salted_hash(const void* input, size_t inputlen, const void* salt, size_t saltlen)
{
    unsigned char scratchpad[SCRYPT_SCRATCHPAD_SIZE];
    uint256 result = scrypt(input, inputlen, salt, saltlen, scratchpad);
    OPENSSL_cleanse(scratchpad, sizeof(scratchpad));
    return result;
}

uint256 scrypt_salted_multiround_hash(const void* input, size_t inputlen, const void* salt, size_t saltlen,
                                      uint32_t nRounds)
{
    unsigned char scratchpad[SCRYPT_SCRATCHPAD_SIZE];
    uint256 result = scrypt(input, inputlen, salt, saltlen, scratchpad);
    // The caller's salt serves the first computation only; with nRounds of 3 the loop runs twice.
    // The scratchpad needs no clearing in between, because scrypt fills the table before reading
    // it.
    for (uint32_t i = 1; i < nRounds; i++) {
        const uint256 salt2 = result;
        result = scrypt(input, inputlen, salt2.begin(), 32, scratchpad);
    }
    OPENSSL_cleanse(scratchpad, sizeof(scratchpad));
    return result;
}

uint256 scrypt_blockhash(const void* input)
{
    // No length is passed in, so the caller must supply at least 80 readable bytes.
    return scrypt_hash(input, 80);
}
