// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/whirlpool.h"

#include <cstring>

namespace {

// The S-box is built from its published structure: the 4-bit boxes E, E^-1 and R
// in a small substitution-permutation network, so the 256-entry table cannot be mistyped.
constexpr uint8_t WHIRLPOOL_E[16] = {0x1, 0xB, 0x9, 0xC, 0xD, 0x6, 0xF, 0x3,
                                     0xE, 0x8, 0x7, 0x4, 0xA, 0x2, 0x5, 0x0};
constexpr uint8_t WHIRLPOOL_R[16] = {0x7, 0xC, 0xB, 0xD, 0xE, 0x4, 0x9, 0xF,
                                     0x6, 0x3, 0x8, 0xA, 0x2, 0x5, 0x1, 0x0};

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x^2 + 1.
constexpr uint8_t GfMul(uint8_t a, uint8_t b)
{
    uint8_t r = 0;
    for (int i = 0; i < 8; i++) {
        if (b & 1) r ^= a;
        a = uint8_t((a << 1) ^ ((a & 0x80) ? 0x1d : 0));
        b >>= 1;
    }
    return r;
}

struct WhirlpoolTables {
    uint8_t sbox[256];
    // t[j][x]: the row that byte x in column j contributes after S-box and the
    // circulant matrix, most significant byte = column 0.
    uint64_t t[8][256];
    // Round constants of rounds 1..10: row 0 of the round key addition.
    uint64_t rc[10];
};

constexpr WhirlpoolTables MakeWhirlpoolTables()
{
    WhirlpoolTables w{};
    uint8_t eInv[16] = {};
    for (int i = 0; i < 16; i++) eInv[WHIRLPOOL_E[i]] = uint8_t(i);
    for (int u = 0; u < 256; u++) {
        const uint8_t a = WHIRLPOOL_E[u >> 4];
        const uint8_t b = eInv[u & 15];
        const uint8_t r = WHIRLPOOL_R[a ^ b];
        w.sbox[u] = uint8_t((WHIRLPOOL_E[a ^ r] << 4) | eInv[b ^ r]);
    }
    const uint8_t circ[8] = {1, 1, 4, 1, 8, 5, 2, 9};
    for (int x = 0; x < 256; x++) {
        uint64_t row = 0;
        for (int k = 0; k < 8; k++) row = (row << 8) | GfMul(w.sbox[x], circ[k]);
        for (int j = 0; j < 8; j++) w.t[j][x] = j == 0 ? row : (row >> (8 * j)) | (row << (64 - 8 * j));
    }
    for (int r = 0; r < 10; r++) {
        uint64_t c = 0;
        for (int j = 0; j < 8; j++) c = (c << 8) | w.sbox[8 * r + j];
        w.rc[r] = c;
    }
    return w;
}

constexpr WhirlpoolTables WHIRLPOOL = MakeWhirlpoolTables();

// Row i of one round (S-box, column shift, mixing): column j comes from row i - j.
#define WHIRLPOOL_ROW(x, i)                                      \
    (WHIRLPOOL.t[0][(x)[(i) & 7] >> 56] ^                        \
     WHIRLPOOL.t[1][((x)[((i) + 7) & 7] >> 48) & 0xff] ^         \
     WHIRLPOOL.t[2][((x)[((i) + 6) & 7] >> 40) & 0xff] ^         \
     WHIRLPOOL.t[3][((x)[((i) + 5) & 7] >> 32) & 0xff] ^         \
     WHIRLPOOL.t[4][((x)[((i) + 4) & 7] >> 24) & 0xff] ^         \
     WHIRLPOOL.t[5][((x)[((i) + 3) & 7] >> 16) & 0xff] ^         \
     WHIRLPOOL.t[6][((x)[((i) + 2) & 7] >> 8) & 0xff] ^          \
     WHIRLPOOL.t[7][(x)[((i) + 1) & 7] & 0xff])

// out = round(in) ^ key, all eight rows.
#define WHIRLPOOL_ROUND(out, in, key)                  \
    do {                                               \
        out[0] = WHIRLPOOL_ROW(in, 0) ^ (key)[0];      \
        out[1] = WHIRLPOOL_ROW(in, 1) ^ (key)[1];      \
        out[2] = WHIRLPOOL_ROW(in, 2) ^ (key)[2];      \
        out[3] = WHIRLPOOL_ROW(in, 3) ^ (key)[3];      \
        out[4] = WHIRLPOOL_ROW(in, 4) ^ (key)[4];      \
        out[5] = WHIRLPOOL_ROW(in, 5) ^ (key)[5];      \
        out[6] = WHIRLPOOL_ROW(in, 6) ^ (key)[6];      \
        out[7] = WHIRLPOOL_ROW(in, 7) ^ (key)[7];      \
    } while (0)

// h = W_h(m) ^ h ^ m for each of nBlocks consecutive 64-byte blocks at p.
void WhirlpoolCompress(uint64_t h[8], const unsigned char* p, size_t nBlocks)
{
    for (; nBlocks; nBlocks--, p += 64) {
        uint64_t m[8], k[8], s[8], tk[8], ts[8];
        for (int i = 0; i < 8; i++) {
            m[i] = SphLoadBe64(p + 8 * i);
            k[i] = h[i];
            s[i] = m[i] ^ k[i];
        }
        for (int r = 0; r < 10; r += 2) {
            const uint64_t rc0[8] = {WHIRLPOOL.rc[r], 0, 0, 0, 0, 0, 0, 0};
            WHIRLPOOL_ROUND(tk, k, rc0);
            WHIRLPOOL_ROUND(ts, s, tk);
            const uint64_t rc1[8] = {WHIRLPOOL.rc[r + 1], 0, 0, 0, 0, 0, 0, 0};
            WHIRLPOOL_ROUND(k, tk, rc1);
            WHIRLPOOL_ROUND(s, ts, k);
        }
        for (int i = 0; i < 8; i++) h[i] ^= s[i] ^ m[i];
    }
}

} // namespace

void sph_whirlpool_init(sph_whirlpool_state* cc)
{
    std::memset(cc->h, 0, sizeof(cc->h));
    cc->nBuffered = 0;
    cc->nBytes = 0;
}

void sph_whirlpool(sph_whirlpool_state* cc, const void* data, size_t len)
{
    cc->nBytes += len;
    SphAbsorbBlockRuns(cc->buf, cc->nBuffered, data, len,
                       [cc](const unsigned char* p, size_t nBlocks) { WhirlpoolCompress(cc->h, p, nBlocks); });
}

void sph_whirlpool_close(sph_whirlpool_state* cc, void* dst)
{
    // The bit length fills the last 32 bytes of the final block. The byte count
    // is 64 bits wide, so the bit length has at most 67 significant bits.
    unsigned char pad[128] = {};
    std::memcpy(pad, cc->buf, cc->nBuffered);
    pad[cc->nBuffered] = 0x80;
    const size_t nPadLen = cc->nBuffered < 32 ? 64 : 128;
    pad[nPadLen - 9] = uint8_t(cc->nBytes >> 61);
    SphStoreBe64(pad + nPadLen - 8, cc->nBytes << 3);
    WhirlpoolCompress(cc->h, pad, nPadLen / 64);

    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 8; i++) SphStoreBe64(out + 8 * i, cc->h[i]);
    sph_whirlpool_init(cc);
}
