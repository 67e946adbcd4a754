// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/simd.h"

#include <cstring>
#include <immintrin.h>
#include <utility>

namespace {

// The version-1.1 initial value: the compression, without the final flag, of the
// string "SIMD-512 v1.1" zero-filled to a block, starting from an all-zero state.
constexpr uint32_t kSimdIv[32] = {
    0x0BA16B95, 0x72F999AD, 0x9FECC2AE, 0xBA3264FC, 0x5E894929, 0x8E9F30E5, 0x2F1DAA37, 0xF0F2C558,
    0xAC506643, 0xA90635A5, 0xE25B878B, 0xAAB7878F, 0x88817F7A, 0x0A02892B, 0x559A7550, 0x598F657E,
    0x7EEF60A1, 0x6B70E3E8, 0x9C1714D1, 0xB958E2A8, 0xAB02675E, 0xED1C014F, 0xCD8D65BB, 0xFDB7A257,
    0x09254899, 0xD699C7BC, 0x9019B6DC, 0x2B9022E4, 0x8FA14956, 0x21BF9BD3, 0xB94D0943, 0x6FFDDC22,
};

// Rotation amounts of the four rounds; step k of a round rotates A by entry k mod 4
// and the new word by entry k+1 mod 4. The four final steps continue round 3's cycle.
constexpr int kRot[4][4] = {{3, 23, 17, 27}, {28, 19, 22, 7}, {29, 9, 15, 5}, {4, 13, 10, 25}};

// Step t mixes lane j with lane j ^ kLaneXor[t mod 7].
constexpr int kLaneXor[7] = {1, 6, 2, 3, 5, 7, 4};

// Step t takes its message words from block kStepBlock[t] of the expanded message:
// blocks 0-15 pair neighbouring transform values times 185, blocks 16-31 pair values
// 128 apart times 233 (even indices for 16-23, odd ones for 24-31).
constexpr int kStepBlock[32] = {4,  6,  0,  2,  7,  5,  3,  1,  15, 11, 12, 8,  9,  13, 10, 14,
                                17, 18, 23, 20, 22, 21, 16, 19, 30, 24, 25, 31, 27, 29, 28, 26};

// The transform works in Z/257 with 41, of order 256, as its root; 41^16 = 2, so the
// 256-point transform splits into 16-point transforms whose root 2 is a shift.
constexpr int32_t kPrime = 257;

constexpr int32_t PowMod257(int32_t nBase, uint32_t nExp)
{
    int32_t r = 1;
    for (uint32_t i = 0; i < nExp; i++) r = (r * nBase) % kPrime;
    return r;
}

struct SimdTables {
    int16_t twiddle[16][16];   // 41^(b*c), b = output index of the first pass, c = its column
    int16_t offsetNormal[256]; // transform of X^255: added to every block but the last
    int16_t offsetFinal[256];  // transform of X^255 + X^253: added to the length block
    uint8_t rev4[16];          // 4-bit reversal: the 16-point transform's output order
};

constexpr SimdTables MakeSimdTables()
{
    SimdTables t{};
    for (int b = 0; b < 16; b++)
        for (int c = 0; c < 16; c++) t.twiddle[b][c] = (int16_t)PowMod257(41, (uint32_t)(b * c));
    for (int i = 0; i < 256; i++) {
        int32_t nMain = PowMod257(41, (uint32_t)(255 * i) % 256);
        int32_t nFinal = PowMod257(41, (uint32_t)(253 * i) % 256);
        t.offsetNormal[i] = (int16_t)nMain;
        t.offsetFinal[i] = (int16_t)((nMain + nFinal) % kPrime);
    }
    for (int i = 0; i < 16; i++)
        t.rev4[i] = (uint8_t)(((i & 1) << 3) | ((i & 2) << 1) | ((i & 4) >> 1) | ((i & 8) >> 3));
    return t;
}

constexpr SimdTables kTables = MakeSimdTables();

// Congruent to x mod 257 (256 = -1): for |x| <= 2^k the result lies in
// [-2^(k-8), 255 + 2^(k-8)].
inline int32_t Red257(int32_t x) { return (x & 255) - (x >> 8); }

// x * 2^e for |x| < 2^(31-e): a shift, which baseline x86-64 vectorises where it
// lacks a 32-bit lane multiply.
inline int32_t MulPow2Portable(int32_t x, int e) { return (int32_t)((uint32_t)x << e); }

// One level (half-size h) of the 16-point transform with root 2, decimation in
// frequency, applied to the 16 lanes of rows v[0..15] at once; after the four levels
// h = 8, 4, 2, 1 row p holds sum_d v_d * 2^(d * rev4(p)). Inputs bounded by B
// (B < 2^20) give outputs bounded by 2B + 255.
inline void DftLevelPortable(int32_t v[16][16], int h)
{
    const int nShift = 8 / h;
    for (int s = 0; s < 16; s += 2 * h) {
        for (int k = 0; k < h; k++) {
            int32_t* pa = v[s + k];
            int32_t* pb = v[s + k + h];
            const int nExp = k * nShift;
            for (int i = 0; i < 16; i++) {
                int32_t a = pa[i], b = pb[i];
                pa[i] = a + b;
                pb[i] = Red257(MulPow2Portable(a - b, nExp));
            }
        }
    }
}

// The transform of the block, plus the offset, as centred values in [-128, 128].
// Written as operations on whole rows of 16 lanes so compilers can vectorise it.
void TransformPortable(const unsigned char* pBlock, bool fFinal, int32_t y[256])
{
    // First pass, lane c = column: T_c(b) = sum_d x[c + 16d] 2^(bd), with d < 8 only,
    // since the upper half of the transform's input is zero; the level h = 8 thus
    // reduces to a copy and a shift.
    int32_t v[16][16];
    for (int d = 0; d < 8; d++) {
        for (int c = 0; c < 16; c++) {
            v[d][c] = pBlock[16 * d + c];
            v[d + 8][c] = Red257(MulPow2Portable(v[d][c], d));
        }
    }
    DftLevelPortable(v, 4);
    DftLevelPortable(v, 2);
    DftLevelPortable(v, 1);
    // Twiddle and transpose: u[c][b] = T_c(b) * 41^(bc). |v| < 2^13, so the product
    // stays below 2^21 and two reductions bring it to [-33, 288].
    int32_t u[16][16];
    for (int p = 0; p < 16; p++) {
        const int b = kTables.rev4[p];
        for (int c = 0; c < 16; c++) u[c][b] = Red257(Red257(v[p][c] * kTables.twiddle[b][c]));
    }
    // Second pass, lane b: y[16a + b] = sum_c u[c][b] 2^(ac); |u| <= 8433 afterwards.
    DftLevelPortable(u, 8);
    DftLevelPortable(u, 4);
    DftLevelPortable(u, 2);
    DftLevelPortable(u, 1);
    const int16_t* pOffset = fFinal ? kTables.offsetFinal : kTables.offsetNormal;
    for (int p = 0; p < 16; p++) {
        const int a = kTables.rev4[p];
        for (int b = 0; b < 16; b++) {
            // Below 2^14 in magnitude: two reductions give [-1, 256].
            int32_t r = Red257(Red257(u[p][b] + pOffset[16 * a + b]));
            y[16 * a + b] = r - (r > 128 ? kPrime : 0);
        }
    }
}

inline uint32_t Rol32(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

inline uint32_t Pack16(int32_t nLow, int32_t nHigh, int32_t nMul)
{
    return ((uint32_t)(nLow * nMul) & 0xFFFF) | ((uint32_t)(nHigh * nMul) << 16);
}

struct PortableRegs {
    uint32_t A[8], B[8], C[8], D[8];
};

// One step: D + W + f(A, B, C) rotated by s, plus lane j ^ x of A rotated by r,
// becomes the new A; the registers shift down one place.
template <bool fMaj, int r, int s, int nXor>
__attribute__((always_inline)) inline void StepPortable(PortableRegs& st, const uint32_t w[8])
{
    uint32_t tA[8];
    for (int j = 0; j < 8; j++) tA[j] = Rol32(st.A[j], r);
    for (int j = 0; j < 8; j++) {
        uint32_t a = st.A[j], b = st.B[j], c = st.C[j];
        uint32_t f = fMaj ? ((a & b) | ((a | b) & c)) : (((b ^ c) & a) ^ c);
        uint32_t t = Rol32(st.D[j] + w[j] + f, s) + tA[j ^ nXor];
        st.D[j] = c;
        st.C[j] = b;
        st.B[j] = tA[j];
        st.A[j] = t;
    }
}

template <int t>
__attribute__((always_inline)) inline void RoundStepPortable(PortableRegs& st, const int32_t y[256])
{
    constexpr int nBlock = kStepBlock[t];
    uint32_t w[8];
    for (int k = 0; k < 8; k++) {
        if (nBlock < 16)
            w[k] = Pack16(y[16 * nBlock + 2 * k], y[16 * nBlock + 2 * k + 1], 185);
        else if (nBlock < 24)
            w[k] = Pack16(y[16 * (nBlock - 16) + 2 * k], y[16 * (nBlock - 16) + 2 * k + 128], 233);
        else
            w[k] = Pack16(y[16 * (nBlock - 24) + 2 * k + 1], y[16 * (nBlock - 24) + 2 * k + 129], 233);
    }
    StepPortable<(t % 8) >= 4, kRot[t / 8][t % 4], kRot[t / 8][(t + 1) % 4], kLaneXor[t % 7]>(st, w);
}

template <int... ts>
__attribute__((always_inline)) inline void RoundsPortable(PortableRegs& st, const int32_t y[256],
                                                          std::integer_sequence<int, ts...>)
{
    (RoundStepPortable<ts>(st, y), ...);
}

void CompressPortable(uint32_t h[32], const unsigned char* pBlock, bool fFinal)
{
    int32_t y[256];
    TransformPortable(pBlock, fFinal, y);
    PortableRegs st;
    for (int j = 0; j < 8; j++) {
        st.A[j] = h[j] ^ SphLoadLe32(pBlock + 4 * j);
        st.B[j] = h[8 + j] ^ SphLoadLe32(pBlock + 32 + 4 * j);
        st.C[j] = h[16 + j] ^ SphLoadLe32(pBlock + 64 + 4 * j);
        st.D[j] = h[24 + j] ^ SphLoadLe32(pBlock + 96 + 4 * j);
    }
    RoundsPortable(st, y, std::make_integer_sequence<int, 32>{});
    // The four final steps feed in the chaining value the block started from.
    StepPortable<false, 4, 13, kLaneXor[32 % 7]>(st, h);
    StepPortable<false, 13, 10, kLaneXor[33 % 7]>(st, h + 8);
    StepPortable<false, 10, 25, kLaneXor[34 % 7]>(st, h + 16);
    StepPortable<false, 25, 4, kLaneXor[35 % 7]>(st, h + 24);
    std::memcpy(h, st.A, 32);
    std::memcpy(h + 8, st.B, 32);
    std::memcpy(h + 16, st.C, 32);
    std::memcpy(h + 24, st.D, 32);
}

// The AVX2 path: the transform in 16-bit lanes, the steps with one register per
// state row of eight lanes.

#define SIMD_AVX2 __attribute__((target("avx2"), always_inline)) inline

// Congruent mod 257 to the unsigned 16-bit lanes of x, in [-255, 255].
SIMD_AVX2 __m256i RedUnsigned(__m256i x)
{
    return _mm256_sub_epi16(_mm256_and_si256(x, _mm256_set1_epi16(255)), _mm256_srli_epi16(x, 8));
}

// Congruent mod 257 to the signed lanes of x: for |x| <= 2^k, within [-2^(k-8), 255 + 2^(k-8)].
SIMD_AVX2 __m256i RedSigned(__m256i x)
{
    return _mm256_sub_epi16(_mm256_and_si256(x, _mm256_set1_epi16(255)), _mm256_srai_epi16(x, 8));
}

// x * m mod 257 in [-383, 383] for |x * m| < 2^23: the product's high half counts
// multiples of 2^16, which is 1 mod 257.
SIMD_AVX2 __m256i MulMod(__m256i x, __m256i m)
{
    return _mm256_add_epi16(RedUnsigned(_mm256_mullo_epi16(x, m)), _mm256_mulhi_epi16(x, m));
}

// x * 2^e mod 257, in [-383, 383] for e in 1..7; x unchanged for e = 0.
template <int e>
SIMD_AVX2 __m256i MulPow2(__m256i x)
{
    if (e == 0) return x;
    return _mm256_add_epi16(RedUnsigned(_mm256_slli_epi16(x, e)), _mm256_srai_epi16(x, 16 - e));
}

// One level of the 16-point transform across registers v[0..15] (half-size h),
// as in DftLevelPortable. Inputs bounded by B (B < 2^14) give outputs bounded by 2B.
template <int h>
SIMD_AVX2 void DftLevelAvx2(__m256i v[16])
{
    constexpr int nShift = 8 / h;
    for (int s = 0; s < 16; s += 2 * h) {
        for (int k = 0; k < h; k++) {
            __m256i a = v[s + k], b = v[s + k + h];
            v[s + k] = _mm256_add_epi16(a, b);
            __m256i d = _mm256_sub_epi16(a, b);
            switch (k * nShift) {
            case 0: v[s + k + h] = d; break;
            case 1: v[s + k + h] = MulPow2<1>(d); break;
            case 2: v[s + k + h] = MulPow2<2>(d); break;
            case 3: v[s + k + h] = MulPow2<3>(d); break;
            case 4: v[s + k + h] = MulPow2<4>(d); break;
            case 5: v[s + k + h] = MulPow2<5>(d); break;
            case 6: v[s + k + h] = MulPow2<6>(d); break;
            default: v[s + k + h] = MulPow2<7>(d); break;
            }
        }
    }
}

// Transposes the 8x8 blocks of 16-bit values within each 128-bit half of a[0..7].
SIMD_AVX2 void Transpose8x8Avx2(__m256i a[8])
{
    __m256i b[8], c[8];
    for (int i = 0; i < 4; i++) {
        b[2 * i] = _mm256_unpacklo_epi16(a[2 * i], a[2 * i + 1]);
        b[2 * i + 1] = _mm256_unpackhi_epi16(a[2 * i], a[2 * i + 1]);
    }
    c[0] = _mm256_unpacklo_epi32(b[0], b[2]);
    c[1] = _mm256_unpackhi_epi32(b[0], b[2]);
    c[2] = _mm256_unpacklo_epi32(b[1], b[3]);
    c[3] = _mm256_unpackhi_epi32(b[1], b[3]);
    c[4] = _mm256_unpacklo_epi32(b[4], b[6]);
    c[5] = _mm256_unpackhi_epi32(b[4], b[6]);
    c[6] = _mm256_unpacklo_epi32(b[5], b[7]);
    c[7] = _mm256_unpackhi_epi32(b[5], b[7]);
    for (int i = 0; i < 4; i++) {
        a[2 * i] = _mm256_unpacklo_epi64(c[i], c[i + 4]);
        a[2 * i + 1] = _mm256_unpackhi_epi64(c[i], c[i + 4]);
    }
}

// The transform of the block plus the offset, centred in [-128, 128]: on return
// y[a] holds y[16a + b] in lane b.
__attribute__((target("avx2"))) void TransformAvx2(const unsigned char* pBlock, bool fFinal, __m256i y[16])
{
    __m256i v[16];
    for (int d = 0; d < 8; d++)
        v[d] = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pBlock + 16 * d)));
    v[8] = v[0];
    v[9] = MulPow2<1>(v[1]);
    v[10] = MulPow2<2>(v[2]);
    v[11] = MulPow2<3>(v[3]);
    v[12] = MulPow2<4>(v[4]);
    v[13] = MulPow2<5>(v[5]);
    v[14] = MulPow2<6>(v[6]);
    v[15] = MulPow2<7>(v[7]);
    DftLevelAvx2<4>(v);
    DftLevelAvx2<2>(v);
    DftLevelAvx2<1>(v);
    // Lanes are columns c, register p holds output b = rev4(p): |v| <= 3064.
    __m256i u[16];
    for (int p = 0; p < 16; p++) {
        int b = kTables.rev4[p];
        u[b] = MulMod(v[p], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kTables.twiddle[b])));
    }
    // Rows b to columns: afterwards u[c] holds column c with lanes b.
    Transpose8x8Avx2(u);
    Transpose8x8Avx2(u + 8);
    for (int i = 0; i < 8; i++) {
        v[i] = _mm256_permute2x128_si256(u[i], u[i + 8], 0x20);
        v[i + 8] = _mm256_permute2x128_si256(u[i], u[i + 8], 0x31);
    }
    DftLevelAvx2<8>(v);
    DftLevelAvx2<4>(v);
    DftLevelAvx2<2>(v);
    DftLevelAvx2<1>(v);
    const int16_t* pOffset = fFinal ? kTables.offsetFinal : kTables.offsetNormal;
    const __m256i nHalf = _mm256_set1_epi16(128), nPrime = _mm256_set1_epi16(kPrime);
    for (int p = 0; p < 16; p++) {
        int a = kTables.rev4[p];
        __m256i r = _mm256_add_epi16(v[p], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pOffset + 16 * a)));
        r = RedSigned(RedSigned(r));
        y[a] = _mm256_sub_epi16(r, _mm256_and_si256(_mm256_cmpgt_epi16(r, nHalf), nPrime));
    }
}

template <int n>
SIMD_AVX2 __m256i Rol32Avx2(__m256i x)
{
    return _mm256_or_si256(_mm256_slli_epi32(x, n), _mm256_srli_epi32(x, 32 - n));
}

// Lane j of the result is lane j ^ x of v.
template <int x>
SIMD_AVX2 __m256i LaneXorAvx2(__m256i v)
{
    if (x & 4) v = _mm256_permute4x64_epi64(v, 0x4E);
    switch (x & 3) {
    case 1: return _mm256_shuffle_epi32(v, 0xB1);
    case 2: return _mm256_shuffle_epi32(v, 0x4E);
    case 3: return _mm256_shuffle_epi32(v, 0x1B);
    default: return v;
    }
}

struct Avx2Regs {
    __m256i A, B, C, D;
};

template <bool fMaj, int r, int s, int nXor>
SIMD_AVX2 void StepAvx2(Avx2Regs& st, __m256i w)
{
    __m256i tA = Rol32Avx2<r>(st.A);
    __m256i f = fMaj ? _mm256_or_si256(_mm256_and_si256(st.A, st.B), _mm256_and_si256(_mm256_or_si256(st.A, st.B), st.C))
                     : _mm256_xor_si256(_mm256_and_si256(_mm256_xor_si256(st.B, st.C), st.A), st.C);
    __m256i t = _mm256_add_epi32(_mm256_add_epi32(st.D, w), f);
    st.D = st.C;
    st.C = st.B;
    st.B = tA;
    st.A = _mm256_add_epi32(Rol32Avx2<s>(t), LaneXorAvx2<nXor>(tA));
}

// The eight message words of step t from the transform times 185 (z185) or 233 (z233).
template <int t>
SIMD_AVX2 void RoundStepAvx2(Avx2Regs& st, const __m256i z185[16], const __m256i z233[16])
{
    constexpr int nBlock = kStepBlock[t];
    __m256i w;
    if (nBlock < 16)
        w = z185[nBlock];
    else if (nBlock < 24)
        w = _mm256_blend_epi16(z233[nBlock - 16], _mm256_slli_epi32(z233[nBlock - 8], 16), 0xAA);
    else
        w = _mm256_blend_epi16(_mm256_srli_epi32(z233[nBlock - 24], 16), z233[nBlock - 16], 0xAA);
    StepAvx2<(t % 8) >= 4, kRot[t / 8][t % 4], kRot[t / 8][(t + 1) % 4], kLaneXor[t % 7]>(st, w);
}

template <int... ts>
SIMD_AVX2 void RoundsAvx2(Avx2Regs& st, const __m256i z185[16], const __m256i z233[16],
                          std::integer_sequence<int, ts...>)
{
    (RoundStepAvx2<ts>(st, z185, z233), ...);
}

__attribute__((target("avx2"))) void CompressAvx2(uint32_t h[32], const unsigned char* pBlock, bool fFinal)
{
    __m256i y[16], z185[16], z233[16];
    TransformAvx2(pBlock, fFinal, y);
    for (int i = 0; i < 16; i++) {
        z185[i] = _mm256_mullo_epi16(y[i], _mm256_set1_epi16(185));
        z233[i] = _mm256_mullo_epi16(y[i], _mm256_set1_epi16(233));
    }
    __m256i* pH = reinterpret_cast<__m256i*>(h);
    const __m256i* pM = reinterpret_cast<const __m256i*>(pBlock);
    const __m256i h0 = _mm256_loadu_si256(pH), h1 = _mm256_loadu_si256(pH + 1);
    const __m256i h2 = _mm256_loadu_si256(pH + 2), h3 = _mm256_loadu_si256(pH + 3);
    // The block's words are little-endian, as are the lanes.
    Avx2Regs st;
    st.A = _mm256_xor_si256(h0, _mm256_loadu_si256(pM));
    st.B = _mm256_xor_si256(h1, _mm256_loadu_si256(pM + 1));
    st.C = _mm256_xor_si256(h2, _mm256_loadu_si256(pM + 2));
    st.D = _mm256_xor_si256(h3, _mm256_loadu_si256(pM + 3));
    RoundsAvx2(st, z185, z233, std::make_integer_sequence<int, 32>{});
    StepAvx2<false, 4, 13, kLaneXor[32 % 7]>(st, h0);
    StepAvx2<false, 13, 10, kLaneXor[33 % 7]>(st, h1);
    StepAvx2<false, 10, 25, kLaneXor[34 % 7]>(st, h2);
    StepAvx2<false, 25, 4, kLaneXor[35 % 7]>(st, h3);
    _mm256_storeu_si256(pH, st.A);
    _mm256_storeu_si256(pH + 1, st.B);
    _mm256_storeu_si256(pH + 2, st.C);
    _mm256_storeu_si256(pH + 3, st.D);
}

#undef SIMD_AVX2

void Compress(sph_simd512_state* cc, const unsigned char* pBlock, bool fFinal)
{
    if (cc->fAvx2)
        CompressAvx2(cc->h, pBlock, fFinal);
    else
        CompressPortable(cc->h, pBlock, fFinal);
}

} // namespace

void sph_simd512_init(sph_simd512_state* cc)
{
    std::memcpy(cc->h, kSimdIv, sizeof(cc->h));
    cc->nBlocks = 0;
    cc->nBuffered = 0;
    cc->fAvx2 = SphCpuHasAvx2();
}

void sph_simd512(sph_simd512_state* cc, const void* data, size_t len)
{
    SphAbsorbBlocks(cc->buf, cc->nBuffered, data, len, [cc](const unsigned char* pBlock) {
        Compress(cc, pBlock, false);
        cc->nBlocks++;
    });
}

void sph_simd512_close(sph_simd512_state* cc, void* dst)
{
    uint64_t nBits = (cc->nBlocks * 128 + cc->nBuffered) * 8;
    if (cc->nBuffered > 0) {
        std::memset(cc->buf + cc->nBuffered, 0, sizeof(cc->buf) - cc->nBuffered);
        Compress(cc, cc->buf, false);
    }
    std::memset(cc->buf, 0, sizeof(cc->buf));
    SphStoreLe64(cc->buf, nBits);
    Compress(cc, cc->buf, true);
    unsigned char* pOut = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 16; i++) SphStoreLe32(pOut + 4 * i, cc->h[i]);
    sph_simd512_init(cc);
}
