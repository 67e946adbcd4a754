// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The state is kept in the bit-sliced form of the JH paper: eight 128-bit words
// x0..x7, where x0, x2, x4, x6 carry the four bits of the even 4-bit elements and
// x1, x3, x5, x7 those of the odd ones, one element per bit position. The S-box
// layer and the linear layer then work on whole words, and the element
// permutation of round r becomes a fixed bit swap of the odd words (distance
// 1, 2, 4, ..., 32 within 64-bit halves, then the two halves, repeating every
// seven rounds). The round constants are moved into this form once, at compile
// time, from the constants the definition generates.
#include "hashes/jh.h"

#include <cstring>
#include <immintrin.h>

namespace {

const int JH_ROUNDS = 42;
const uint32_t JH_BLOCK = 64;
static_assert(sizeof(sph_jh512_state::buf) == JH_BLOCK, "the buffer holds one block");

constexpr uint8_t JH_S[2][16] = {
    {9, 0, 4, 11, 13, 12, 3, 15, 1, 10, 2, 6, 7, 5, 8, 14},
    {3, 12, 6, 13, 5, 7, 1, 9, 15, 2, 0, 4, 11, 10, 14, 8},
};

// The MDS layer on two 4-bit elements, most significant bit first.
constexpr void LinearNibbles(uint8_t& a, uint8_t& b)
{
    b ^= ((a << 1) ^ (a >> 3) ^ ((a >> 2) & 2)) & 0xf;
    a ^= ((b << 1) ^ (b >> 3) ^ ((b >> 2) & 2)) & 0xf;
}

// Bit-sliced S-box: m0..m3 are the bits of one element (m0 most significant), c
// selects S1 where set and S0 where clear. Written so that the same sequence
// serves 64-bit words and vectors.
template <typename W>
constexpr void SboxBits(W& m0, W& m1, W& m2, W& m3, W c)
{
    m3 = ~m3;
    m0 ^= ~m2 & c;
    W t = c ^ (m0 & m1);
    m0 ^= m2 & m3;
    m3 ^= ~m1 & m2;
    m1 ^= m0 & m2;
    m2 ^= m0 & ~m3;
    m0 ^= m1 | m3;
    m3 ^= m1 & m2;
    m1 ^= t & m0;
    m2 ^= t;
}

// The linear layer in bit-sliced form: (m0..m3) the even element, (m4..m7) the odd.
template <typename W>
constexpr void LinearBits(W& m0, W& m1, W& m2, W& m3, W& m4, W& m5, W& m6, W& m7)
{
    m4 ^= m1;
    m5 ^= m2;
    m6 ^= m0 ^ m3;
    m7 ^= m0;
    m0 ^= m5;
    m1 ^= m6;
    m2 ^= m4 ^ m7;
    m3 ^= m4;
}

constexpr bool SboxBitsMatchTables()
{
    for (uint32_t c = 0; c < 2; c++) {
        for (uint32_t x = 0; x < 16; x++) {
            uint32_t m0 = (x >> 3) & 1, m1 = (x >> 2) & 1, m2 = (x >> 1) & 1, m3 = x & 1;
            SboxBits<uint32_t>(m0, m1, m2, m3, c);
            uint32_t y = ((m0 & 1) << 3) | ((m1 & 1) << 2) | ((m2 & 1) << 1) | (m3 & 1);
            if (y != JH_S[c][x]) return false;
        }
    }
    return true;
}
static_assert(SboxBitsMatchTables(), "bit-sliced S-box differs from S0/S1");

// Where element k (0..255) of the definition's round goes under the permutation
// P8 (swap within fours, even elements to the first half, swap pairs in the second).
constexpr uint32_t P8Index(uint32_t k)
{
    uint32_t j = k;
    if ((j & 3) == 2)
        j++;
    else if ((j & 3) == 3)
        j--;
    j = (j & 1) ? 128 + (j >> 1) : (j >> 1);
    if (j >= 128) j ^= 1;
    return j;
}

struct JhRoundConstants {
    // rc[r][0..1]: the constant bits of the even elements (64-bit halves of a
    // 128-bit word), rc[r][2..3]: those of the odd elements.
    uint64_t rc[JH_ROUNDS][4];
};

// Round constant C0 is the fractional part of sqrt(2); C(r+1) is C(r) through one
// round of R6 (64 elements) with all S-box selectors zero. Bit k of C(r), most
// significant first, selects the S-box of element k in round r of E8.
//
// To place those bits, track for every element the bit-sliced position holding it:
// initially even element 2i sits at bit i of the even words and 2i+1 at bit i of
// the odd words (bit i of the state read in the byte order of the definition),
// then P8 moves elements while the bit-sliced round moves only odd positions.
constexpr JhRoundConstants MakeRoundConstants()
{
    JhRoundConstants out{};
    const uint64_t c0[4] = {0x6a09e667f3bcc908ULL, 0xb2fb1366ea957d3eULL, 0x3adec17512775099ULL,
                            0xda2f590b0667322aULL};
    uint8_t c[64] = {};
    for (uint32_t i = 0; i < 64; i++) c[i] = (uint8_t)((c0[i / 16] >> (60 - 4 * (i % 16))) & 0xf);

    // Position of an element: bit 7 = odd words, bit 6 = upper 64-bit half,
    // bits 0..5 = bit index within the 64-bit half.
    uint32_t pos[256] = {};
    for (uint32_t i = 0; i < 128; i++) {
        uint32_t nByte = i / 8;
        uint32_t p = ((nByte / 8) << 6) | (8 * (nByte % 8) + 7 - i % 8);
        pos[2 * i] = p;
        pos[2 * i + 1] = 0x80 | p;
    }

    for (int r = 0; r < JH_ROUNDS; r++) {
        for (uint32_t k = 0; k < 256; k++) {
            if ((c[k >> 2] >> (3 - (k & 3))) & 1) {
                uint32_t p = pos[k];
                out.rc[r][((p >> 7) << 1) | ((p >> 6) & 1)] |= 1ULL << (p & 63);
            }
        }

        uint8_t t[64] = {};
        for (uint32_t i = 0; i < 64; i++) t[i] = JH_S[0][c[i]];
        for (uint32_t i = 0; i < 64; i += 2) LinearNibbles(t[i], t[i + 1]);
        for (uint32_t i = 0; i < 64; i += 4) {
            uint8_t s = t[i + 2];
            t[i + 2] = t[i + 3];
            t[i + 3] = s;
        }
        for (uint32_t i = 0; i < 32; i++) {
            c[i] = t[2 * i];
            c[i + 32] = t[2 * i + 1];
        }
        for (uint32_t i = 32; i < 64; i += 2) {
            uint8_t s = c[i];
            c[i] = c[i + 1];
            c[i + 1] = s;
        }

        uint32_t next[256] = {};
        int nSwap = r % 7;
        for (uint32_t k = 0; k < 256; k++) {
            uint32_t p = pos[k];
            if (p & 0x80) p ^= (nSwap < 6) ? (1u << nSwap) : 0x40u;
            next[P8Index(k)] = p;
        }
        for (uint32_t k = 0; k < 256; k++) pos[k] = next[k];
    }
    return out;
}

constexpr JhRoundConstants JH_RC = MakeRoundConstants();

// Swaps of the odd words by round number mod 7 (64-bit form).
constexpr uint64_t SwapBits(uint64_t x, uint64_t mask, unsigned n) { return ((x & mask) << n) | ((x >> n) & mask); }

template <int S>
constexpr void SwapOdd(uint64_t& x)
{
    if (S == 0) x = SwapBits(x, 0x5555555555555555ULL, 1);
    if (S == 1) x = SwapBits(x, 0x3333333333333333ULL, 2);
    if (S == 2) x = SwapBits(x, 0x0f0f0f0f0f0f0f0fULL, 4);
    if (S == 3) x = SwapBits(x, 0x00ff00ff00ff00ffULL, 8);
    if (S == 4) x = SwapBits(x, 0x0000ffff0000ffffULL, 16);
    if (S == 5) x = (x << 32) | (x >> 32);
}

// One round on the 64-bit form; word x_i is (h[2i], h[2i+1]).
template <int S>
constexpr void RoundPortable(uint64_t h[16], const uint64_t rc[4])
{
    for (int i = 0; i < 2; i++) {
        SboxBits(h[0 + i], h[4 + i], h[8 + i], h[12 + i], rc[i]);
        SboxBits(h[2 + i], h[6 + i], h[10 + i], h[14 + i], rc[2 + i]);
        LinearBits(h[0 + i], h[4 + i], h[8 + i], h[12 + i], h[2 + i], h[6 + i], h[10 + i], h[14 + i]);
        if (S < 6) {
            SwapOdd<S>(h[2 + i]);
            SwapOdd<S>(h[6 + i]);
            SwapOdd<S>(h[10 + i]);
            SwapOdd<S>(h[14 + i]);
        }
    }
    if (S == 6) {
        for (int j = 2; j < 16; j += 4) {
            uint64_t t = h[j];
            h[j] = h[j + 1];
            h[j + 1] = t;
        }
    }
}

constexpr void E8Portable(uint64_t h[16])
{
    for (int r = 0; r < JH_ROUNDS; r += 7) {
        RoundPortable<0>(h, JH_RC.rc[r + 0]);
        RoundPortable<1>(h, JH_RC.rc[r + 1]);
        RoundPortable<2>(h, JH_RC.rc[r + 2]);
        RoundPortable<3>(h, JH_RC.rc[r + 3]);
        RoundPortable<4>(h, JH_RC.rc[r + 4]);
        RoundPortable<5>(h, JH_RC.rc[r + 5]);
        RoundPortable<6>(h, JH_RC.rc[r + 6]);
    }
}

struct JhIv {
    uint64_t h[16];
};

// H(0) = F8(H(-1), 0), H(-1) starting with the digest size 512 as a 16-bit
// big-endian number; with a zero message F8 reduces to E8.
constexpr JhIv MakeIv()
{
    JhIv iv{};
    iv.h[0] = 0x0002;
    E8Portable(iv.h);
    return iv;
}

constexpr JhIv JH512_IV = MakeIv();

// F8 on nBlocks consecutive blocks: the block enters the first half of the state
// before E8 and the second half after it.
void CompressPortable(uint64_t state[16], const unsigned char* data, size_t nBlocks)
{
    uint64_t h[16];
    std::memcpy(h, state, sizeof(h));
    for (size_t b = 0; b < nBlocks; b++, data += JH_BLOCK) {
        uint64_t m[8];
        for (int i = 0; i < 8; i++) m[i] = SphLoadLe64(data + 8 * i);
        for (int i = 0; i < 8; i++) h[i] ^= m[i];
        E8Portable(h);
        for (int i = 0; i < 8; i++) h[8 + i] ^= m[i];
    }
    std::memcpy(state, h, sizeof(h));
}

// Vector path: one 128-bit register per word x_i. The helpers are SSE2 (the
// x86-64 baseline) so that they inline anywhere; the compression is built for
// AVX2 for the three-operand instruction forms.
struct Vec {
    __m128i v;
};

inline Vec operator&(Vec a, Vec b) { return {_mm_and_si128(a.v, b.v)}; }
inline Vec operator|(Vec a, Vec b) { return {_mm_or_si128(a.v, b.v)}; }
inline Vec operator^(Vec a, Vec b) { return {_mm_xor_si128(a.v, b.v)}; }
inline Vec operator~(Vec a) { return {_mm_xor_si128(a.v, _mm_set1_epi32(-1))}; }
inline Vec& operator^=(Vec& a, Vec b) { return a = a ^ b; }

template <int S>
inline Vec SwapVec(Vec x)
{
    __m128i v = x.v;
    if (S == 0) {
        const __m128i m = _mm_set1_epi8(0x55);
        v = _mm_or_si128(_mm_slli_epi64(_mm_and_si128(v, m), 1), _mm_and_si128(_mm_srli_epi64(v, 1), m));
    }
    if (S == 1) {
        const __m128i m = _mm_set1_epi8(0x33);
        v = _mm_or_si128(_mm_slli_epi64(_mm_and_si128(v, m), 2), _mm_and_si128(_mm_srli_epi64(v, 2), m));
    }
    if (S == 2) {
        const __m128i m = _mm_set1_epi8(0x0f);
        v = _mm_or_si128(_mm_slli_epi64(_mm_and_si128(v, m), 4), _mm_and_si128(_mm_srli_epi64(v, 4), m));
    }
    if (S == 3) v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
    if (S == 4) v = _mm_or_si128(_mm_slli_epi32(v, 16), _mm_srli_epi32(v, 16));
    if (S == 5) v = _mm_shuffle_epi32(v, 0xb1);
    if (S == 6) v = _mm_shuffle_epi32(v, 0x4e);
    return {v};
}

template <int S>
inline void RoundVec(Vec x[8], const uint64_t rc[4])
{
    Vec c0 = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(rc))};
    Vec c1 = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(rc + 2))};
    SboxBits(x[0], x[2], x[4], x[6], c0);
    SboxBits(x[1], x[3], x[5], x[7], c1);
    LinearBits(x[0], x[2], x[4], x[6], x[1], x[3], x[5], x[7]);
    x[1] = SwapVec<S>(x[1]);
    x[3] = SwapVec<S>(x[3]);
    x[5] = SwapVec<S>(x[5]);
    x[7] = SwapVec<S>(x[7]);
}

__attribute__((target("avx2"))) void CompressAvx2(uint64_t state[16], const unsigned char* data, size_t nBlocks)
{
    __m128i* p = reinterpret_cast<__m128i*>(state);
    Vec x[8];
    for (int i = 0; i < 8; i++) x[i].v = _mm_loadu_si128(p + i);
    for (size_t b = 0; b < nBlocks; b++, data += JH_BLOCK) {
        Vec m[4];
        for (int i = 0; i < 4; i++) m[i].v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data) + i);
        for (int i = 0; i < 4; i++) x[i] ^= m[i];
        for (int r = 0; r < JH_ROUNDS; r += 7) {
            RoundVec<0>(x, JH_RC.rc[r + 0]);
            RoundVec<1>(x, JH_RC.rc[r + 1]);
            RoundVec<2>(x, JH_RC.rc[r + 2]);
            RoundVec<3>(x, JH_RC.rc[r + 3]);
            RoundVec<4>(x, JH_RC.rc[r + 4]);
            RoundVec<5>(x, JH_RC.rc[r + 5]);
            RoundVec<6>(x, JH_RC.rc[r + 6]);
        }
        for (int i = 0; i < 4; i++) x[4 + i] ^= m[i];
    }
    for (int i = 0; i < 8; i++) _mm_storeu_si128(p + i, x[i].v);
}

inline void Compress(sph_jh512_state* cc, const unsigned char* data, size_t nBlocks)
{
    if (cc->fAvx2)
        CompressAvx2(cc->h, data, nBlocks);
    else
        CompressPortable(cc->h, data, nBlocks);
}

} // namespace

void sph_jh512_init(sph_jh512_state* cc)
{
    std::memcpy(cc->h, JH512_IV.h, sizeof(cc->h));
    cc->nBytes = 0;
    cc->nBuffered = 0;
    cc->fAvx2 = SphCpuHasAvx2();
}

void sph_jh512(sph_jh512_state* cc, const void* data, size_t len)
{
    cc->nBytes += len;
    SphAbsorbBlockRuns(cc->buf, cc->nBuffered, data, len,
                       [cc](const unsigned char* p, size_t nBlocks) { Compress(cc, p, nBlocks); });
}

void sph_jh512_close(sph_jh512_state* cc, void* dst)
{
    // A 1 bit, zeros, and the 128-bit big-endian bit length; the padding is at
    // least one block, so a partial block takes a second one.
    unsigned char pad[2 * JH_BLOCK] = {};
    size_t nPad = cc->nBuffered ? 2 * JH_BLOCK : JH_BLOCK;
    std::memcpy(pad, cc->buf, cc->nBuffered);
    pad[cc->nBuffered] = 0x80;
    SphStoreBe64(pad + nPad - 16, cc->nBytes >> 61);
    SphStoreBe64(pad + nPad - 8, cc->nBytes << 3);
    Compress(cc, pad, nPad / JH_BLOCK);
    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 8; i++) SphStoreLe64(out + 8 * i, cc->h[8 + i]);
    sph_jh512_init(cc);
}
