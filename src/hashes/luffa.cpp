// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/luffa.h"

#include <cstring>
#include <immintrin.h>

namespace {

const int LUFFA_LANES = 5;
const int LUFFA_STEPS = 8;
const uint32_t LUFFA_BLOCK = 32;
static_assert(sizeof(sph_luffa512_state::buf) == LUFFA_BLOCK, "the buffer holds one block");

const uint32_t LUFFA_IV[LUFFA_LANES][8] = {
    {0x6d251e69, 0x44b051e0, 0x4eaa6fb4, 0xdbf78465, 0x6e292011, 0x90152df4, 0xee058139, 0xdef610bb},
    {0xc3b44b95, 0xd9d2f256, 0x70eee9a0, 0xde099fa3, 0x5d9b0557, 0x8fc944b3, 0xcf1ccf0e, 0x746cd581},
    {0xf7efc89d, 0x5dba5781, 0x04016ce5, 0xad659c05, 0x0306194f, 0x666d1836, 0x24aa230a, 0x8b264ae7},
    {0x858075d5, 0x36d79cce, 0xe571f7d7, 0x204b1f67, 0x35870c6a, 0x57e9e923, 0x14bcb808, 0x7cde72ce},
    {0x6c68e9be, 0x5ec41e22, 0xc825b7c7, 0xaffb4363, 0xf5df3999, 0x0fc688f1, 0xb07224cc, 0x03e86cea},
};

// Step constants of lane j, as tabulated in the Luffa document (the output of
// its constant generator): step r adds LUFFA_C[j][2r] to word 0 and
// LUFFA_C[j][2r+1] to word 4.
constexpr uint32_t LUFFA_C[LUFFA_LANES][2 * LUFFA_STEPS] = {
    {0x303994a6, 0xe0337818, 0xc0e65299, 0x441ba90d, 0x6cc33a12, 0x7f34d442, 0xdc56983e, 0x9389217f,
     0x1e00108f, 0xe5a8bce6, 0x7800423d, 0x5274baf4, 0x8f5b7882, 0x26889ba7, 0x96e1db12, 0x9a226e9d},
    {0xb6de10ed, 0x01685f3d, 0x70f47aae, 0x05a17cf4, 0x0707a3d4, 0xbd09caca, 0x1c1e8f51, 0xf4272b28,
     0x707a3d45, 0x144ae5cc, 0xaeb28562, 0xfaa7ae2b, 0xbaca1589, 0x2e48f1c1, 0x40a46f3e, 0xb923c704},
    {0xfc20d9d2, 0xe25e72c1, 0x34552e25, 0xe623bb72, 0x7ad8818f, 0x5c58a4a4, 0x8438764a, 0x1e38e2e7,
     0xbb6de032, 0x78e38b9d, 0xedb780c8, 0x27586719, 0xd9847356, 0x36eda57f, 0xa2c78434, 0x703aace7},
    {0xb213afa5, 0xe028c9bf, 0xc84ebe95, 0x44756f91, 0x4e608a22, 0x7e8fce32, 0x56d858fe, 0x956548be,
     0x343b138f, 0xfe191be2, 0xd0ec4e3d, 0x3cb226e5, 0x2ceb4882, 0x5944a28e, 0xb3ad2208, 0xa1c4c355},
    {0xf0d2e9e3, 0x5090d577, 0xac11d7fa, 0x2d1925ab, 0x1bcb66f2, 0xb46496ac, 0x6f2d9bc9, 0xd1925ab0,
     0x78602649, 0x29131ab6, 0x8edae952, 0x0fc053c3, 0x3b6ba548, 0x3f014f0c, 0xedae9520, 0xfc053c31},
};

constexpr uint8_t LUFFA_SBOX[16] = {13, 14, 0, 1, 5, 10, 7, 6, 11, 3, 9, 12, 15, 8, 2, 4};

// SubCrumb: the S-box on the 4-bit columns (a3 a2 a1 a0, a0 least significant)
// of four words, as a sequence of word operations. The same sequence serves
// 32-bit words and vectors.
template <typename W>
constexpr void SubCrumb(W& a0, W& a1, W& a2, W& a3)
{
    W t = a0;
    a0 |= a1;
    a2 ^= a3;
    a1 = ~a1;
    a0 ^= a3;
    a3 &= t;
    a1 ^= a3;
    a3 ^= a2;
    a2 &= a0;
    a0 = ~a0;
    a2 ^= a1;
    a1 |= a3;
    t ^= a1;
    a3 ^= a2;
    a2 &= a1;
    a1 ^= a0;
    a0 = t;
}

constexpr bool SubCrumbMatchesSbox()
{
    for (uint32_t x = 0; x < 16; x++) {
        uint32_t a0 = x & 1, a1 = (x >> 1) & 1, a2 = (x >> 2) & 1, a3 = (x >> 3) & 1;
        SubCrumb<uint32_t>(a0, a1, a2, a3);
        uint32_t y = (a0 & 1) | ((a1 & 1) << 1) | ((a2 & 1) << 2) | ((a3 & 1) << 3);
        if (y != LUFFA_SBOX[x]) return false;
    }
    return true;
}
static_assert(SubCrumbMatchesSbox(), "SubCrumb differs from the Luffa S-box");

inline uint32_t Rotl32(uint32_t x, unsigned n) { return (x << n) | (x >> ((32 - n) & 31)); }

// The rotations are spelled out so that words and vectors share the code.
template <typename W>
inline void MixWord(W& xl, W& xr)
{
    xr ^= xl;
    xl = ((xl << 2) | (xl >> 30)) ^ xr;
    xr = ((xr << 14) | (xr >> 18)) ^ xl;
    xl = ((xl << 10) | (xl >> 22)) ^ xr;
    xr = (xr << 1) | (xr >> 31);
}

// Multiplication by 2 in GF((2^32)^8) modulo x^8 + x^4 + x^3 + x + 1, word i
// the coefficient of x^i.
template <typename W>
inline void Times2(W a[8])
{
    W t = a[7];
    a[7] = a[6];
    a[6] = a[5];
    a[5] = a[4];
    a[4] = a[3] ^ t;
    a[3] = a[2] ^ t;
    a[2] = a[1];
    a[1] = a[0] ^ t;
    a[0] = t;
}

// The message injection for five lanes: mix the lanes with each other, then add
// the block times 2^j to lane j.
void MessageInjection(uint32_t v[LUFFA_LANES][8], const uint32_t block[8])
{
    uint32_t t[8];
    for (int i = 0; i < 8; i++) t[i] = v[0][i] ^ v[1][i] ^ v[2][i] ^ v[3][i] ^ v[4][i];
    Times2(t);
    for (int j = 0; j < LUFFA_LANES; j++)
        for (int i = 0; i < 8; i++) v[j][i] ^= t[i];

    // Each lane times 2 plus its successor, then times 2 plus its predecessor,
    // both from the values before the pass.
    uint32_t w[LUFFA_LANES][8];
    std::memcpy(w, v, sizeof(w));
    for (int j = 0; j < LUFFA_LANES; j++) {
        Times2(v[j]);
        for (int i = 0; i < 8; i++) v[j][i] ^= w[(j + 1) % LUFFA_LANES][i];
    }
    std::memcpy(w, v, sizeof(w));
    for (int j = 0; j < LUFFA_LANES; j++) {
        Times2(v[j]);
        for (int i = 0; i < 8; i++) v[j][i] ^= w[(j + LUFFA_LANES - 1) % LUFFA_LANES][i];
    }

    uint32_t m[8];
    std::memcpy(m, block, sizeof(m));
    for (int j = 0; j < LUFFA_LANES; j++) {
        if (j) Times2(m);
        for (int i = 0; i < 8; i++) v[j][i] ^= m[i];
    }
}

// The permutation Q_j of lane j: the tweak rotates words 4..7 left by j bits.
void PermuteLane(uint32_t a[8], int j)
{
    uint32_t a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
    uint32_t a4 = Rotl32(a[4], j), a5 = Rotl32(a[5], j), a6 = Rotl32(a[6], j), a7 = Rotl32(a[7], j);
    for (int r = 0; r < LUFFA_STEPS; r++) {
        SubCrumb(a0, a1, a2, a3);
        SubCrumb(a5, a6, a7, a4);
        MixWord(a0, a4);
        MixWord(a1, a5);
        MixWord(a2, a6);
        MixWord(a3, a7);
        a0 ^= LUFFA_C[j][2 * r];
        a4 ^= LUFFA_C[j][2 * r + 1];
    }
    a[0] = a0, a[1] = a1, a[2] = a2, a[3] = a3, a[4] = a4, a[5] = a5, a[6] = a6, a[7] = a7;
}

// Rounds for nBlocks blocks from data, or one blank round when data is null, on
// the context's word-major state.
void RoundsPortable(uint32_t state[8][8], const unsigned char* data, size_t nBlocks)
{
    uint32_t v[LUFFA_LANES][8];
    for (int j = 0; j < LUFFA_LANES; j++)
        for (int i = 0; i < 8; i++) v[j][i] = state[i][j];
    for (size_t b = 0; b < nBlocks; b++) {
        uint32_t m[8] = {};
        if (data) {
            for (int i = 0; i < 8; i++) m[i] = SphLoadBe32(data + 4 * i);
            data += LUFFA_BLOCK;
        }
        MessageInjection(v, m);
        for (int j = 0; j < LUFFA_LANES; j++) PermuteLane(v[j], j);
    }
    for (int j = 0; j < LUFFA_LANES; j++)
        for (int i = 0; i < 8; i++) state[i][j] = v[j][i];
}

// The padded last block, the two blank rounds and the 64-byte output.
void FinalPortable(uint32_t state[8][8], const unsigned char* pad, unsigned char* out)
{
    RoundsPortable(state, pad, 1);
    for (int half = 0; half < 2; half++) {
        RoundsPortable(state, nullptr, 1);
        for (int i = 0; i < 8; i++) {
            const uint32_t z = state[i][0] ^ state[i][1] ^ state[i][2] ^ state[i][3] ^ state[i][4];
            SphStoreBe32(out + 32 * half + 4 * i, z);
        }
    }
}

// Vector path: register i holds word i of the five lanes (elements 0..4; the
// elements 5..7 carry values that are never used), so the five permutations
// run at once. The word operations above are templates that take GCC vector
// types as well as words, so the two paths share them.
typedef uint32_t LuffaVec __attribute__((vector_size(32)));

struct LuffaLaneConstants {
    alignas(32) uint32_t c[2 * LUFFA_STEPS][8];
};

constexpr LuffaLaneConstants MakeLaneConstants()
{
    LuffaLaneConstants out{};
    for (int k = 0; k < 2 * LUFFA_STEPS; k++)
        for (int j = 0; j < LUFFA_LANES; j++) out.c[k][j] = LUFFA_C[j][k];
    return out;
}

constexpr LuffaLaneConstants LUFFA_LANE_C = MakeLaneConstants();

__attribute__((target("avx2"))) inline LuffaVec FromM256(__m256i x) { return (LuffaVec)x; }
__attribute__((target("avx2"))) inline __m256i ToM256(LuffaVec x) { return (__m256i)x; }

// Every element receives the XOR of elements 0..4.
__attribute__((target("avx2"))) inline LuffaVec LaneSum(LuffaVec x)
{
    __m256i v = _mm256_and_si256(ToM256(x), _mm256_setr_epi32(-1, -1, -1, -1, -1, 0, 0, 0));
    v = _mm256_xor_si256(v, _mm256_permute2x128_si256(v, v, 1));
    v = _mm256_xor_si256(v, _mm256_shuffle_epi32(v, 0x4e));
    v = _mm256_xor_si256(v, _mm256_shuffle_epi32(v, 0xb1));
    return FromM256(v);
}

// Lanes j >= J take 2 times their message words (lane j ends with 2^j M).
template <int J>
__attribute__((target("avx2"))) inline void DoubleFromLane(LuffaVec p[8])
{
    LuffaVec q[8];
    for (int i = 0; i < 8; i++) q[i] = p[i];
    Times2(q);
    for (int i = 0; i < 8; i++) p[i] = FromM256(_mm256_blend_epi32(ToM256(p[i]), ToM256(q[i]), (0xff << J) & 0xff));
}

__attribute__((target("avx2"))) inline void RoundAvx2(LuffaVec a[8], const unsigned char* data)
{
    LuffaVec t[8];
    for (int i = 0; i < 8; i++) t[i] = LaneSum(a[i]);
    Times2(t);
    for (int i = 0; i < 8; i++) a[i] ^= t[i];

    const __m256i next = _mm256_setr_epi32(1, 2, 3, 4, 0, 5, 6, 7);
    const __m256i prev = _mm256_setr_epi32(4, 0, 1, 2, 3, 5, 6, 7);
    for (int i = 0; i < 8; i++) t[i] = FromM256(_mm256_permutevar8x32_epi32(ToM256(a[i]), next));
    Times2(a);
    for (int i = 0; i < 8; i++) a[i] ^= t[i];
    for (int i = 0; i < 8; i++) t[i] = FromM256(_mm256_permutevar8x32_epi32(ToM256(a[i]), prev));
    Times2(a);
    for (int i = 0; i < 8; i++) a[i] ^= t[i];

    if (data) {
        for (int i = 0; i < 8; i++) t[i] = FromM256(_mm256_set1_epi32((int)SphLoadBe32(data + 4 * i)));
        DoubleFromLane<1>(t);
        DoubleFromLane<2>(t);
        DoubleFromLane<3>(t);
        DoubleFromLane<4>(t);
        for (int i = 0; i < 8; i++) a[i] ^= t[i];
    }

    const __m256i tweak = _mm256_setr_epi32(0, 1, 2, 3, 4, 0, 0, 0);
    const __m256i untweak = _mm256_setr_epi32(32, 31, 30, 29, 28, 32, 32, 32);
    for (int i = 4; i < 8; i++)
        a[i] = FromM256(_mm256_or_si256(_mm256_sllv_epi32(ToM256(a[i]), tweak), _mm256_srlv_epi32(ToM256(a[i]), untweak)));
    for (int r = 0; r < LUFFA_STEPS; r++) {
        SubCrumb(a[0], a[1], a[2], a[3]);
        SubCrumb(a[5], a[6], a[7], a[4]);
        MixWord(a[0], a[4]);
        MixWord(a[1], a[5]);
        MixWord(a[2], a[6]);
        MixWord(a[3], a[7]);
        a[0] ^= FromM256(_mm256_load_si256(reinterpret_cast<const __m256i*>(LUFFA_LANE_C.c[2 * r])));
        a[4] ^= FromM256(_mm256_load_si256(reinterpret_cast<const __m256i*>(LUFFA_LANE_C.c[2 * r + 1])));
    }
}

__attribute__((target("avx2"))) void RoundsAvx2(uint32_t state[8][8], const unsigned char* data, size_t nBlocks)
{
    LuffaVec a[8];
    for (int i = 0; i < 8; i++) a[i] = FromM256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(state[i])));
    for (size_t b = 0; b < nBlocks; b++, data += LUFFA_BLOCK) RoundAvx2(a, data);
    for (int i = 0; i < 8; i++) _mm256_storeu_si256(reinterpret_cast<__m256i*>(state[i]), ToM256(a[i]));
}

__attribute__((target("avx2"))) void FinalAvx2(uint32_t state[8][8], const unsigned char* pad, unsigned char* out)
{
    LuffaVec a[8];
    for (int i = 0; i < 8; i++) a[i] = FromM256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(state[i])));
    RoundAvx2(a, pad);
    for (int half = 0; half < 2; half++) {
        RoundAvx2(a, nullptr);
        for (int i = 0; i < 8; i++) {
            SphStoreBe32(out + 32 * half + 4 * i, (uint32_t)_mm256_cvtsi256_si32(ToM256(LaneSum(a[i]))));
        }
    }
}

inline void Rounds(sph_luffa512_state* cc, const unsigned char* data, size_t nBlocks)
{
    if (cc->fAvx2)
        RoundsAvx2(cc->v, data, nBlocks);
    else
        RoundsPortable(cc->v, data, nBlocks);
}

} // namespace

void sph_luffa512_init(sph_luffa512_state* cc)
{
    std::memset(cc->v, 0, sizeof(cc->v));
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < LUFFA_LANES; j++) cc->v[i][j] = LUFFA_IV[j][i];
    cc->nBuffered = 0;
    cc->fAvx2 = SphCpuHasAvx2();
}

void sph_luffa512(sph_luffa512_state* cc, const void* data, size_t len)
{
    SphAbsorbBlockRuns(cc->buf, cc->nBuffered, data, len,
                       [cc](const unsigned char* p, size_t nBlocks) { Rounds(cc, p, nBlocks); });
}

void sph_luffa512_close(sph_luffa512_state* cc, void* dst)
{
    cc->buf[cc->nBuffered] = 0x80;
    std::memset(cc->buf + cc->nBuffered + 1, 0, LUFFA_BLOCK - 1 - cc->nBuffered);
    unsigned char* out = static_cast<unsigned char*>(dst);
    if (cc->fAvx2)
        FinalAvx2(cc->v, cc->buf, out);
    else
        FinalPortable(cc->v, cc->buf, out);
    sph_luffa512_init(cc);
}
