// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/blake.h"

#include <cstring>

namespace {

const uint64_t BLAKE512_IV[8] = {
    0x6A09E667F3BCC908ULL, 0xBB67AE8584CAA73BULL, 0x3C6EF372FE94F82BULL, 0xA54FF53A5F1D36F1ULL,
    0x510E527FADE682D1ULL, 0x9B05688C2B3E6C1FULL, 0x1F83D9ABFB41BD6BULL, 0x5BE0CD19137E2179ULL,
};

// The first 1024 bits of the fractional part of pi.
constexpr uint64_t BLAKE512_C[16] = {
    0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL, 0x082EFA98EC4E6C89ULL,
    0x452821E638D01377ULL, 0xBE5466CF34E90C6CULL, 0xC0AC29B7C97C50DDULL, 0x3F84D5B5B5470917ULL,
    0x9216D5D98979FB1BULL, 0xD1310BA698DFB5ACULL, 0x2FFD72DBD01ADFB7ULL, 0xB8E1AFED6A267E96ULL,
    0xBA7C9045F12C7F99ULL, 0x24A19947B3916CF7ULL, 0x0801F2E2858EFC16ULL, 0x636920D871574E69ULL,
};

// Message word permutations; round r uses row r mod 10.
constexpr uint8_t BLAKE_SIGMA[10][16] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {14, 10, 4, 8, 9, 15, 13, 6, 1, 12, 0, 2, 11, 7, 5, 3},
    {11, 8, 12, 0, 5, 2, 15, 13, 10, 14, 3, 6, 7, 1, 9, 4},
    {7, 9, 3, 1, 13, 12, 11, 14, 2, 6, 5, 10, 4, 0, 15, 8},
    {9, 0, 5, 7, 2, 4, 10, 15, 14, 1, 11, 12, 6, 8, 3, 13},
    {2, 12, 6, 10, 0, 11, 8, 3, 4, 13, 7, 5, 15, 14, 1, 9},
    {12, 5, 1, 15, 14, 13, 4, 10, 0, 7, 6, 3, 9, 2, 8, 11},
    {13, 11, 7, 14, 12, 1, 3, 9, 5, 0, 15, 4, 8, 6, 2, 10},
    {6, 15, 14, 9, 11, 3, 0, 8, 12, 2, 13, 7, 1, 4, 10, 5},
    {10, 2, 8, 4, 7, 6, 1, 5, 15, 11, 9, 14, 3, 12, 13, 0},
};

inline uint64_t Rotr64(uint64_t x, unsigned n) { return (x >> n) | (x << (64 - n)); }

// G mixes one column or diagonal with message words i and i+1 of the round's permutation.
#define BLAKE_G(r, a, b, c, d, i)                                                                    \
    do {                                                                                             \
        a += b + (m[BLAKE_SIGMA[r][i]] ^ BLAKE512_C[BLAKE_SIGMA[r][(i) + 1]]);                       \
        d = Rotr64(d ^ a, 32);                                                                       \
        c += d;                                                                                      \
        b = Rotr64(b ^ c, 25);                                                                       \
        a += b + (m[BLAKE_SIGMA[r][(i) + 1]] ^ BLAKE512_C[BLAKE_SIGMA[r][i]]);                       \
        d = Rotr64(d ^ a, 16);                                                                       \
        c += d;                                                                                      \
        b = Rotr64(b ^ c, 11);                                                                       \
    } while (0)

#define BLAKE_ROUND(r)                                \
    do {                                              \
        BLAKE_G(r, v0, v4, v8, v12, 0);               \
        BLAKE_G(r, v1, v5, v9, v13, 2);               \
        BLAKE_G(r, v2, v6, v10, v14, 4);              \
        BLAKE_G(r, v3, v7, v11, v15, 6);              \
        BLAKE_G(r, v0, v5, v10, v15, 8);              \
        BLAKE_G(r, v1, v6, v11, v12, 10);             \
        BLAKE_G(r, v2, v7, v8, v13, 12);              \
        BLAKE_G(r, v3, v4, v9, v14, 14);              \
    } while (0)

// Compresses one 128-byte block into h; t0/t1 is the bit counter for this block
// (message bits up to and including it, or 0 for a block of padding only).
void Compress(uint64_t h[8], const unsigned char* block, uint64_t t0, uint64_t t1)
{
    uint64_t m[16];
    for (int i = 0; i < 16; i++) m[i] = SphLoadBe64(block + 8 * i);

    uint64_t v0 = h[0], v1 = h[1], v2 = h[2], v3 = h[3];
    uint64_t v4 = h[4], v5 = h[5], v6 = h[6], v7 = h[7];
    uint64_t v8 = BLAKE512_C[0], v9 = BLAKE512_C[1], v10 = BLAKE512_C[2], v11 = BLAKE512_C[3];
    uint64_t v12 = t0 ^ BLAKE512_C[4], v13 = t0 ^ BLAKE512_C[5];
    uint64_t v14 = t1 ^ BLAKE512_C[6], v15 = t1 ^ BLAKE512_C[7];

    BLAKE_ROUND(0);
    BLAKE_ROUND(1);
    BLAKE_ROUND(2);
    BLAKE_ROUND(3);
    BLAKE_ROUND(4);
    BLAKE_ROUND(5);
    BLAKE_ROUND(6);
    BLAKE_ROUND(7);
    BLAKE_ROUND(8);
    BLAKE_ROUND(9);
    BLAKE_ROUND(0);
    BLAKE_ROUND(1);
    BLAKE_ROUND(2);
    BLAKE_ROUND(3);
    BLAKE_ROUND(4);
    BLAKE_ROUND(5);

    h[0] ^= v0 ^ v8;
    h[1] ^= v1 ^ v9;
    h[2] ^= v2 ^ v10;
    h[3] ^= v3 ^ v11;
    h[4] ^= v4 ^ v12;
    h[5] ^= v5 ^ v13;
    h[6] ^= v6 ^ v14;
    h[7] ^= v7 ^ v15;
}

#undef BLAKE_ROUND
#undef BLAKE_G

// Adds one full block's 1024 bits to the 128-bit counter.
inline void CountBlock(sph_blake512_state* cc)
{
    cc->nBitsLow += 1024;
    if (cc->nBitsLow < 1024) cc->nBitsHigh++;
}

} // namespace

void sph_blake512_init(sph_blake512_state* cc)
{
    std::memcpy(cc->h, BLAKE512_IV, sizeof(cc->h));
    cc->nBitsLow = 0;
    cc->nBitsHigh = 0;
    cc->nBuffered = 0;
}

void sph_blake512(sph_blake512_state* cc, const void* data, size_t len)
{
    // A block is compressed as soon as it is complete: the padding never reaches back into it,
    // and a final block of padding alone carries a zero counter.
    SphAbsorbBlocks(cc->buf, cc->nBuffered, data, len, [cc](const unsigned char* pBlock) {
        CountBlock(cc);
        Compress(cc->h, pBlock, cc->nBitsLow, cc->nBitsHigh);
    });
}

void sph_blake512_close(sph_blake512_state* cc, void* dst)
{
    const size_t n = cc->nBuffered;
    uint64_t nLow = cc->nBitsLow + 8 * static_cast<uint64_t>(n);
    uint64_t nHigh = cc->nBitsHigh + (nLow < cc->nBitsLow ? 1 : 0);

    // Padding: a 1 bit, zeros, a 1 bit at bit 895 of the last block, the 128-bit length.
    unsigned char* b = cc->buf;
    b[n] = 0x80;
    if (n < 112) {
        std::memset(b + n + 1, 0, 111 - n);
        b[111] |= 0x01;
        SphStoreBe64(b + 112, nHigh);
        SphStoreBe64(b + 120, nLow);
        // A block without message bits counts zero bits.
        Compress(cc->h, b, n == 0 ? 0 : nLow, n == 0 ? 0 : nHigh);
    } else {
        std::memset(b + n + 1, 0, 127 - n);
        Compress(cc->h, b, nLow, nHigh);
        std::memset(b, 0, 111);
        b[111] = 0x01;
        SphStoreBe64(b + 112, nHigh);
        SphStoreBe64(b + 120, nLow);
        Compress(cc->h, b, 0, 0);
    }

    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 8; i++) SphStoreBe64(out + 8 * i, cc->h[i]);
    sph_blake512_init(cc);
}
