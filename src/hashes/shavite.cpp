// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/shavite.h"

#include "hashes/sph_aes.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SHAVITE_HAVE_AESNI 1
#endif

namespace {

// Every 128-bit value is four little-endian 32-bit words, word c being AES column c.

// The published initial value of the 512-bit digest.
const uint32_t SHAVITE512_IV[16] = {
    0x72FCCDD8, 0x79CA4727, 0x128A077B, 0x40D55AEC, 0xD1901A06, 0x430AE307, 0xB29F5CD1, 0xDF07FBFC,
    0x8E45D73D, 0x681AB538, 0xBDE86578, 0xDD577E47, 0xE275EADE, 0x502D9FCD, 0xB9357178, 0x022A4B9A,
};

// One unkeyed AES round, in place.
inline void AesRound(uint32_t x[4])
{
    static const uint32_t zero[4] = {0, 0, 0, 0};
    uint32_t y[4];
    SphAesRound(x, zero, y);
    std::memcpy(x, y, sizeof(y));
}

// The 448 round-key words: the 32 message words, then rounds alternately from
// the nonlinear step (an AES round over the words 32 back, turned by one word,
// XOR the 4 words before) and the linear step (rk[i-32] ^ rk[i-7]). The counter
// enters four times, each time in another word order with one word complemented.
void ExpandPortable(uint32_t rk[448], const unsigned char* pBlock, const uint32_t cnt[4])
{
    for (int i = 0; i < 32; i++) rk[i] = SphLoadLe32(pBlock + 4 * i);
    for (int nBase = 32; nBase < 448; nBase += 32) {
        if ((nBase / 32) & 1) {
            for (int i = nBase; i < nBase + 32; i += 4) {
                uint32_t x[4] = {rk[i - 31], rk[i - 30], rk[i - 29], rk[i - 32]};
                AesRound(x);
                for (int c = 0; c < 4; c++) rk[i + c] = x[c] ^ rk[i - 4 + c];
                if (i == 32) {
                    rk[32] ^= cnt[0]; rk[33] ^= cnt[1]; rk[34] ^= cnt[2]; rk[35] ^= ~cnt[3];
                } else if (i == 164) {
                    rk[164] ^= cnt[3]; rk[165] ^= cnt[2]; rk[166] ^= cnt[1]; rk[167] ^= ~cnt[0];
                } else if (i == 316) {
                    rk[316] ^= cnt[2]; rk[317] ^= cnt[3]; rk[318] ^= cnt[0]; rk[319] ^= ~cnt[1];
                } else if (i == 440) {
                    rk[440] ^= cnt[1]; rk[441] ^= cnt[0]; rk[442] ^= cnt[3]; rk[443] ^= ~cnt[2];
                }
            }
        } else {
            for (int i = nBase; i < nBase + 32; i++) rk[i] = rk[i - 32] ^ rk[i - 7];
        }
    }
}

// F^4: four unkeyed AES rounds, each preceded by an XOR with the next 4 key words.
inline void F4(const uint32_t x[4], const uint32_t* k, uint32_t y[4])
{
    for (int c = 0; c < 4; c++) y[c] = x[c] ^ k[c];
    AesRound(y);
    for (int n = 1; n < 4; n++) {
        for (int c = 0; c < 4; c++) y[c] ^= k[4 * n + c];
        AesRound(y);
    }
}

// Round r maps (L, A, B, R) to (R, L ^ F4(A), A, B ^ F4(R)). The words stay in
// place and their roles turn instead: in round r, L is word (0 - r) mod 4, A word
// (1 - r) mod 4, and so on. After 14 rounds the state is fed forward in role order.
void CompressPortable(uint32_t h[16], const unsigned char* pBlock, const uint32_t cnt[4])
{
    uint32_t rk[448];
    ExpandPortable(rk, pBlock, cnt);
    uint32_t s[4][4];
    std::memcpy(s, h, sizeof(s));
    for (int r = 0; r < 14; r++) {
        uint32_t f[4];
        F4(s[(1 - r) & 3], rk + 32 * r, f);
        for (int c = 0; c < 4; c++) s[(0 - r) & 3][c] ^= f[c];
        F4(s[(3 - r) & 3], rk + 32 * r + 16, f);
        for (int c = 0; c < 4; c++) s[(2 - r) & 3][c] ^= f[c];
    }
    for (int i = 0; i < 16; i++) h[i] ^= s[((i / 4) - 14) & 3][i % 4];
}

#ifdef SHAVITE_HAVE_AESNI
// The same compression with AESENC, which computes AesRound(x) ^ k, on 128-bit
// groups of four key words; on this little-endian target a group loaded from
// memory equals the portable path's four column words.
__attribute__((target("aes,sse4.1"))) void CompressAesNi(uint32_t h[16], const unsigned char* pBlock,
                                                        const uint32_t cnt[4])
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cnt));
    const __m128i allOnes = _mm_set_epi32(-1, 0, 0, 0);
    // The counter words in the order of each of the four insertions, last one complemented.
    const __m128i cnt0 = _mm_xor_si128(c, allOnes);
    const __m128i cnt1 = _mm_xor_si128(_mm_shuffle_epi32(c, _MM_SHUFFLE(0, 1, 2, 3)), allOnes);
    const __m128i cnt2 = _mm_xor_si128(_mm_shuffle_epi32(c, _MM_SHUFFLE(1, 0, 3, 2)), allOnes);
    const __m128i cnt3 = _mm_xor_si128(_mm_shuffle_epi32(c, _MM_SHUFFLE(2, 3, 0, 1)), allOnes);

    // Each round's keys are expanded just before the round, so that the key
    // schedule's AES rounds overlap the latency-bound Feistel rounds.
    __m128i rk[112];
    for (int g = 0; g < 8; g++) rk[g] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pBlock + 16 * g));
    __m128i s[4];
    for (int i = 0; i < 4; i++) s[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(h + 4 * i));
#pragma GCC unroll 14
    for (int r = 0; r < 14; r++) {
        if (r & 1) {
#pragma GCC unroll 8
            for (int g = 8 * r; g < 8 * r + 8; g++) {
                const __m128i x = _mm_shuffle_epi32(rk[g - 8], _MM_SHUFFLE(0, 3, 2, 1));
                rk[g] = _mm_xor_si128(_mm_aesenc_si128(x, zero), rk[g - 1]);
                if (g == 8) rk[g] = _mm_xor_si128(rk[g], cnt0);
                if (g == 41) rk[g] = _mm_xor_si128(rk[g], cnt1);
                if (g == 79) rk[g] = _mm_xor_si128(rk[g], cnt2);
                if (g == 110) rk[g] = _mm_xor_si128(rk[g], cnt3);
            }
        } else if (r > 0) {
#pragma GCC unroll 8
            for (int g = 8 * r; g < 8 * r + 8; g++)
                rk[g] = _mm_xor_si128(rk[g - 8], _mm_alignr_epi8(rk[g - 1], rk[g - 2], 4));
        }
        const __m128i* k = rk + 8 * r;
        __m128i x = _mm_xor_si128(s[(1 - r) & 3], k[0]);
        __m128i y = _mm_xor_si128(s[(3 - r) & 3], k[4]);
        x = _mm_aesenc_si128(x, k[1]);
        y = _mm_aesenc_si128(y, k[5]);
        x = _mm_aesenc_si128(x, k[2]);
        y = _mm_aesenc_si128(y, k[6]);
        x = _mm_aesenc_si128(x, k[3]);
        y = _mm_aesenc_si128(y, k[7]);
        s[(0 - r) & 3] = _mm_xor_si128(s[(0 - r) & 3], _mm_aesenc_si128(x, zero));
        s[(2 - r) & 3] = _mm_xor_si128(s[(2 - r) & 3], _mm_aesenc_si128(y, zero));
    }
    for (int i = 0; i < 4; i++) {
        __m128i* p = reinterpret_cast<__m128i*>(h + 4 * i);
        _mm_store_si128(p, _mm_xor_si128(_mm_load_si128(p), s[(i - 14) & 3]));
    }
}
#endif

void Compress(sph_shavite512_state* cc, const unsigned char* pBlock, uint64_t nBitsLo, uint64_t nBitsHi)
{
    const uint32_t cnt[4] = {uint32_t(nBitsLo), uint32_t(nBitsLo >> 32), uint32_t(nBitsHi), uint32_t(nBitsHi >> 32)};
#ifdef SHAVITE_HAVE_AESNI
    if (cc->fAesNi) {
        CompressAesNi(cc->h, pBlock, cnt);
        return;
    }
#endif
    CompressPortable(cc->h, pBlock, cnt);
}

// Counts one more full block of message bits and compresses it.
void CompressFull(sph_shavite512_state* cc, const unsigned char* pBlock)
{
    cc->nBitsLo += 1024;
    if (cc->nBitsLo < 1024) cc->nBitsHi++;
    Compress(cc, pBlock, cc->nBitsLo, cc->nBitsHi);
}

} // namespace

void sph_shavite512_init(sph_shavite512_state* cc)
{
    std::memcpy(cc->h, SHAVITE512_IV, sizeof(cc->h));
    cc->nBuffered = 0;
    cc->nBitsLo = 0;
    cc->nBitsHi = 0;
    cc->fAesNi = SphCpuHasAesNi() && SphCpuHasSse41();
}

void sph_shavite512(sph_shavite512_state* cc, const void* data, size_t len)
{
    SphAbsorbBlocks(cc->buf, cc->nBuffered, data, len, [cc](const unsigned char* pBlock) { CompressFull(cc, pBlock); });
}

void sph_shavite512_close(sph_shavite512_state* cc, void* dst)
{
    // Padding: a 1 bit, zeros, the message length in bits as 128 bits and the
    // digest length as 16 bits, both little-endian, ending the last block. A block
    // that holds no message bits is compressed with a counter of zero.
    const uint64_t nTail = uint64_t(cc->nBuffered) * 8;
    uint64_t nLo = cc->nBitsLo + nTail;
    uint64_t nHi = cc->nBitsHi + (nLo < nTail ? 1 : 0);
    unsigned char length[16];
    SphStoreLe64(length, nLo);
    SphStoreLe64(length + 8, nHi);
    if (nTail == 0) nLo = nHi = 0;

    size_t n = cc->nBuffered;
    cc->buf[n++] = 0x80;
    std::memset(cc->buf + n, 0, 128 - n);
    if (n > 110) {
        Compress(cc, cc->buf, nLo, nHi);
        nLo = nHi = 0;
        std::memset(cc->buf, 0, 110);
    }
    std::memcpy(cc->buf + 110, length, 16);
    cc->buf[126] = 0x00;
    cc->buf[127] = 0x02;
    Compress(cc, cc->buf, nLo, nHi);

    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 16; i++) SphStoreLe32(out + 4 * i, cc->h[i]);
    sph_shavite512_init(cc);
}
