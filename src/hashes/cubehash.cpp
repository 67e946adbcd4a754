// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/cubehash.h"

#include <cstring>
#include <immintrin.h>

namespace {

const uint32_t CUBEHASH_ROUNDS = 16;
const uint32_t CUBEHASH_BLOCK = 32;
static_assert(sizeof(sph_cubehash512_state::buf) == CUBEHASH_BLOCK, "the buffer holds one block");

constexpr uint32_t Rotl32(uint32_t x, unsigned n) { return (x << n) | (x >> (32 - n)); }

// Two rounds on the state. The definition swaps words four times per round
// (x[i] with x[i^8] and x[i^4] in the first half, x[i^2] and x[i^1] in the
// second); here the swaps are renamings instead: logical word i of the first
// half lives at i ^ LO, word 16 + i at 16 + (i ^ UP), and after two rounds every
// word is back in its place.
template <unsigned LO, unsigned UP>
constexpr void RoundRenamed(uint32_t p[32])
{
    for (unsigned i = 0; i < 16; i++) p[16 + (i ^ UP)] += p[i ^ LO];
    for (unsigned i = 0; i < 16; i++) p[i] = Rotl32(p[i], 7);
    for (unsigned i = 0; i < 16; i++) p[i ^ LO ^ 8] ^= p[16 + (i ^ UP)];
    for (unsigned i = 0; i < 16; i++) p[16 + (i ^ UP ^ 2)] += p[i ^ LO ^ 8];
    for (unsigned i = 0; i < 16; i++) p[i] = Rotl32(p[i], 11);
    for (unsigned i = 0; i < 16; i++) p[i ^ LO ^ 12] ^= p[16 + (i ^ UP ^ 2)];
}

constexpr void DoubleRound(uint32_t x[32])
{
    RoundRenamed<0, 0>(x);
    RoundRenamed<12, 3>(x);
}

struct CubeHashIv {
    uint32_t x[32];
};

// The state after the 10*r initial rounds from (h/8, b, r) = (64, 32, 16).
constexpr CubeHashIv MakeIv()
{
    CubeHashIv iv{};
    iv.x[0] = 64;
    iv.x[1] = CUBEHASH_BLOCK;
    iv.x[2] = CUBEHASH_ROUNDS;
    for (uint32_t r = 0; r < 10 * CUBEHASH_ROUNDS; r += 2) DoubleRound(iv.x);
    return iv;
}

constexpr CubeHashIv CUBEHASH512_IV = MakeIv();

// Portable path: nBlocks whole blocks from data, then nFinal further rounds
// (0 while absorbing, 160 for the finish, where data is the padded block).
void TransformPortable(uint32_t state[32], const unsigned char* data, size_t nBlocks, uint32_t nFinal)
{
    uint32_t x[32];
    std::memcpy(x, state, sizeof(x));
    for (size_t b = 0; b < nBlocks; b++, data += CUBEHASH_BLOCK) {
        for (int i = 0; i < 8; i++) x[i] ^= SphLoadLe32(data + 4 * i);
        for (uint32_t r = 0; r < CUBEHASH_ROUNDS; r += 2) DoubleRound(x);
    }
    if (nFinal) {
        x[31] ^= 1;
        for (uint32_t r = 0; r < nFinal; r += 2) DoubleRound(x);
    }
    std::memcpy(state, x, sizeof(x));
}

// AVX2 path: the four 256-bit rows hold x[0..7], x[8..15], x[16..23], x[24..31].
// Swapping x[i] with x[i+8] is a renaming of the first two rows, the other swaps
// are in-row shuffles.
__attribute__((target("avx2"))) inline __m256i Rotl32x8(__m256i v, int n)
{
    return _mm256_or_si256(_mm256_slli_epi32(v, n), _mm256_srli_epi32(v, 32 - n));
}

__attribute__((target("avx2"))) inline void RoundAvx2(__m256i& a, __m256i& b, __m256i& c, __m256i& d)
{
    c = _mm256_add_epi32(c, a);
    d = _mm256_add_epi32(d, b);
    __m256i t = Rotl32x8(a, 7);
    a = Rotl32x8(b, 7);
    b = t;
    a = _mm256_xor_si256(a, c);
    b = _mm256_xor_si256(b, d);
    c = _mm256_shuffle_epi32(c, 0x4e);
    d = _mm256_shuffle_epi32(d, 0x4e);
    c = _mm256_add_epi32(c, a);
    d = _mm256_add_epi32(d, b);
    a = _mm256_permute4x64_epi64(Rotl32x8(a, 11), 0x4e);
    b = _mm256_permute4x64_epi64(Rotl32x8(b, 11), 0x4e);
    a = _mm256_xor_si256(a, c);
    b = _mm256_xor_si256(b, d);
    c = _mm256_shuffle_epi32(c, 0xb1);
    d = _mm256_shuffle_epi32(d, 0xb1);
}

__attribute__((target("avx2"))) void TransformAvx2(uint32_t state[32], const unsigned char* data, size_t nBlocks,
                                                   uint32_t nFinal)
{
    __m256i* p = reinterpret_cast<__m256i*>(state);
    __m256i a = _mm256_loadu_si256(p);
    __m256i b = _mm256_loadu_si256(p + 1);
    __m256i c = _mm256_loadu_si256(p + 2);
    __m256i d = _mm256_loadu_si256(p + 3);
    for (size_t n = 0; n < nBlocks; n++, data += CUBEHASH_BLOCK) {
        a = _mm256_xor_si256(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data)));
        for (uint32_t r = 0; r < CUBEHASH_ROUNDS; r += 2) {
            RoundAvx2(a, b, c, d);
            RoundAvx2(a, b, c, d);
        }
    }
    if (nFinal) {
        d = _mm256_xor_si256(d, _mm256_set_epi32(1, 0, 0, 0, 0, 0, 0, 0));
        for (uint32_t r = 0; r < nFinal; r += 2) {
            RoundAvx2(a, b, c, d);
            RoundAvx2(a, b, c, d);
        }
    }
    _mm256_storeu_si256(p, a);
    _mm256_storeu_si256(p + 1, b);
    _mm256_storeu_si256(p + 2, c);
    _mm256_storeu_si256(p + 3, d);
}

inline void Transform(sph_cubehash512_state* cc, const unsigned char* data, size_t nBlocks, uint32_t nFinal)
{
    if (cc->fAvx2)
        TransformAvx2(cc->x, data, nBlocks, nFinal);
    else
        TransformPortable(cc->x, data, nBlocks, nFinal);
}

} // namespace

void sph_cubehash512_init(sph_cubehash512_state* cc)
{
    std::memcpy(cc->x, CUBEHASH512_IV.x, sizeof(cc->x));
    cc->nBuffered = 0;
    cc->fAvx2 = SphCpuHasAvx2();
}

void sph_cubehash512(sph_cubehash512_state* cc, const void* data, size_t len)
{
    SphAbsorbBlockRuns(cc->buf, cc->nBuffered, data, len,
                       [cc](const unsigned char* p, size_t nBlocks) { Transform(cc, p, nBlocks, 0); });
}

void sph_cubehash512_close(sph_cubehash512_state* cc, void* dst)
{
    cc->buf[cc->nBuffered] = 0x80;
    std::memset(cc->buf + cc->nBuffered + 1, 0, CUBEHASH_BLOCK - 1 - cc->nBuffered);
    Transform(cc, cc->buf, 1, 10 * CUBEHASH_ROUNDS);
    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 16; i++) SphStoreLe32(out + 4 * i, cc->x[i]);
    sph_cubehash512_init(cc);
}
