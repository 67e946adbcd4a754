// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/echo.h"

#include "hashes/sph_aes.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ECHO_HAVE_AESNI 1
#endif

namespace {

// The state is a 4 x 4 matrix of 128-bit words, stored column by column: word i
// sits in row i mod 4 and column i / 4. Columns 0 and 1 start as the chaining
// value, columns 2 and 3 as the message block.

// Where BIG.ShiftRows moves word i: row r turns left by r columns.
constexpr int ShiftedIndex(int i) { return 4 * (((i >> 2) - (i & 3)) & 3) + (i & 3); }

// Multiplies each of the four bytes of x by 2 in GF(2^8).
inline uint32_t Xtime32(uint32_t x) { return ((x & 0x7f7f7f7fU) << 1) ^ (((x >> 7) & 0x01010101U) * 0x1bU); }

void CompressPortable(uint32_t v[8][4], const unsigned char* pBlock, uint64_t nBitsLo, uint64_t nBitsHi)
{
    uint32_t w[16][4], t[16][4];
    for (int i = 0; i < 8; i++)
        for (int c = 0; c < 4; c++) {
            w[i][c] = v[i][c];
            w[8 + i][c] = SphLoadLe32(pBlock + 16 * i + 4 * c);
        }
    static const uint32_t zero[4] = {0, 0, 0, 0};
    uint64_t kLo = nBitsLo, kHi = nBitsHi;
    for (int r = 0; r < 10; r++) {
        // BIG.SubWords: two AES rounds per word, the first keyed by the counter,
        // which steps by one per word; the second by the (zero) salt.
        for (int i = 0; i < 16; i++) {
            const uint32_t k[4] = {uint32_t(kLo), uint32_t(kLo >> 32), uint32_t(kHi), uint32_t(kHi >> 32)};
            uint32_t a[4];
            SphAesRound(w[i], k, a);
            SphAesRound(a, zero, t[ShiftedIndex(i)]);
            if (++kLo == 0) kHi++;
        }
        // BIG.MixColumns: the AES MixColumns matrix over the four words of a column, byte by byte.
        for (int col = 0; col < 4; col++)
            for (int c = 0; c < 4; c++) {
                const uint32_t a = t[4 * col][c], b = t[4 * col + 1][c];
                const uint32_t d = t[4 * col + 2][c], e = t[4 * col + 3][c];
                const uint32_t s = a ^ b ^ d ^ e;
                w[4 * col][c] = a ^ s ^ Xtime32(a ^ b);
                w[4 * col + 1][c] = b ^ s ^ Xtime32(b ^ d);
                w[4 * col + 2][c] = d ^ s ^ Xtime32(d ^ e);
                w[4 * col + 3][c] = e ^ s ^ Xtime32(e ^ a);
            }
    }
    for (int i = 0; i < 8; i++)
        for (int c = 0; c < 4; c++) v[i][c] ^= SphLoadLe32(pBlock + 16 * i + 4 * c) ^ w[i][c] ^ w[8 + i][c];
}

#ifdef ECHO_HAVE_AESNI
__attribute__((target("aes,sse4.1"))) inline __m128i Xtime128(__m128i x)
{
    const __m128i hi = _mm_cmpgt_epi8(_mm_setzero_si128(), x);
    return _mm_xor_si128(_mm_add_epi8(x, x), _mm_and_si128(hi, _mm_set1_epi8(0x1b)));
}

// The same compression with AESENC; the words are the raw block bytes, which on
// this little-endian target equal the column words of the portable path.
__attribute__((target("aes,sse4.1"))) void CompressAesNi(uint32_t v[8][4], const unsigned char* pBlock,
                                                        uint64_t nBitsLo, uint64_t nBitsHi)
{
    __m128i w[16], t[16];
    for (int i = 0; i < 8; i++) {
        w[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(v[i]));
        w[8 + i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pBlock + 16 * i));
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set_epi64x(0, 1);
    __m128i k = _mm_set_epi64x((long long)nBitsHi, (long long)nBitsLo);
    for (int r = 0; r < 10; r++) {
#pragma GCC unroll 16
        for (int i = 0; i < 16; i++) {
            t[ShiftedIndex(i)] = _mm_aesenc_si128(_mm_aesenc_si128(w[i], k), zero);
            k = _mm_add_epi64(k, one);
        }
#pragma GCC unroll 4
        for (int col = 0; col < 4; col++) {
            const __m128i a = t[4 * col], b = t[4 * col + 1], d = t[4 * col + 2], e = t[4 * col + 3];
            const __m128i s = _mm_xor_si128(_mm_xor_si128(a, b), _mm_xor_si128(d, e));
            w[4 * col] = _mm_xor_si128(_mm_xor_si128(a, s), Xtime128(_mm_xor_si128(a, b)));
            w[4 * col + 1] = _mm_xor_si128(_mm_xor_si128(b, s), Xtime128(_mm_xor_si128(b, d)));
            w[4 * col + 2] = _mm_xor_si128(_mm_xor_si128(d, s), Xtime128(_mm_xor_si128(d, e)));
            w[4 * col + 3] = _mm_xor_si128(_mm_xor_si128(e, s), Xtime128(_mm_xor_si128(e, a)));
        }
    }
    for (int i = 0; i < 8; i++) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pBlock + 16 * i));
        const __m128i h = _mm_load_si128(reinterpret_cast<const __m128i*>(v[i]));
        _mm_store_si128(reinterpret_cast<__m128i*>(v[i]),
                        _mm_xor_si128(_mm_xor_si128(h, m), _mm_xor_si128(w[i], w[8 + i])));
    }
}
#endif

void Compress(sph_echo512_state* cc, const unsigned char* pBlock, uint64_t nBitsLo, uint64_t nBitsHi)
{
#ifdef ECHO_HAVE_AESNI
    // The counter keys step by one per word, 160 times per block; the vector path
    // adds without carry into the high half, so the rare block where the low half
    // would wrap goes the portable way.
    if (cc->fAesNi && nBitsLo <= ~uint64_t(0) - 160) {
        CompressAesNi(cc->v, pBlock, nBitsLo, nBitsHi);
        return;
    }
#endif
    CompressPortable(cc->v, pBlock, nBitsLo, nBitsHi);
}

// Counts one more full block of message bits and compresses it.
void CompressFull(sph_echo512_state* cc, const unsigned char* pBlock)
{
    cc->nBitsLo += 1024;
    if (cc->nBitsLo < 1024) cc->nBitsHi++;
    Compress(cc, pBlock, cc->nBitsLo, cc->nBitsHi);
}

} // namespace

void sph_echo512_init(sph_echo512_state* cc)
{
    // Every chaining word starts as the digest length, 512, a 128-bit little-endian number.
    std::memset(cc->v, 0, sizeof(cc->v));
    for (int i = 0; i < 8; i++) cc->v[i][0] = 512;
    cc->nBuffered = 0;
    cc->nBitsLo = 0;
    cc->nBitsHi = 0;
    cc->fAesNi = SphCpuHasAesNi() && SphCpuHasSse41();
}

void sph_echo512(sph_echo512_state* cc, const void* data, size_t len)
{
    SphAbsorbBlocks(cc->buf, cc->nBuffered, data, len, [cc](const unsigned char* pBlock) { CompressFull(cc, pBlock); });
}

void sph_echo512_close(sph_echo512_state* cc, void* dst)
{
    // Padding: a 1 bit, zeros, the digest length as 16 bits and the message length
    // in bits as 128 bits, both little-endian, ending the last block. A block that
    // holds no message bits is compressed with a counter of zero.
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
    cc->buf[110] = 0x00;
    cc->buf[111] = 0x02;
    std::memcpy(cc->buf + 112, length, 16);
    Compress(cc, cc->buf, nLo, nHi);

    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 4; i++)
        for (int c = 0; c < 4; c++) SphStoreLe32(out + 16 * i + 4 * c, cc->v[i][c]);
    sph_echo512_init(cc);
}
