// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/groestl.h"

#include "hashes/sph_aes.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define GROESTL_HAVE_AESNI 1
#endif

namespace {

// Each column of the state is one 64-bit little-endian word: row i sits in bits
// 8i..8i+7. One round of P or Q maps column j to the XOR over the rows i of
// GROESTL_T[i][S(a[i][(j + shift[i]) mod 16])], which is SubBytes, ShiftBytes
// and MixBytes together.
struct GroestlTables {
    uint64_t t[8][256];
    constexpr GroestlTables() : t()
    {
        // First row of the MixBytes circulant matrix circ(02, 02, 03, 04, 05, 03, 05, 07).
        const uint8_t circ[8] = {2, 2, 3, 4, 5, 3, 5, 7};
        for (int x = 0; x < 256; x++) {
            const uint8_t s = SphAesSbox[x];
            for (int i = 0; i < 8; i++) {
                uint64_t col = 0;
                // Output row k takes input row i times circ[(i - k) mod 8].
                for (int k = 0; k < 8; k++)
                    col |= uint64_t(sph_aes_detail::GfMul(s, circ[(i - k + 8) & 7])) << (8 * k);
                t[i][x] = col;
            }
        }
    }
};

constexpr GroestlTables GROESTL_TABLES{};

inline uint64_t Lookup(int nRow, uint64_t col)
{
    return GROESTL_TABLES.t[nRow][(col >> (8 * nRow)) & 0xff];
}

// One round of P (constant in row 0, shifts 0,1,2,3,4,5,6,11) on p and of Q
// (constant complemented, its round part in row 7, shifts 1,3,5,11,0,2,4,6) on q,
// interleaved so the two independent lookup chains overlap.
inline void RoundPQ(const uint64_t* p, const uint64_t* q, uint64_t* pOut, uint64_t* qOut, uint64_t nRound)
{
    uint64_t a[16], b[16];
#pragma GCC unroll 16
    for (int j = 0; j < 16; j++) {
        const uint64_t c = (uint64_t(j) << 4) ^ nRound;
        a[j] = p[j] ^ c;
        b[j] = q[j] ^ ~(c << 56);
    }
#pragma GCC unroll 16
    for (int j = 0; j < 16; j++) {
        pOut[j] = Lookup(0, a[j]) ^ Lookup(1, a[(j + 1) & 15]) ^ Lookup(2, a[(j + 2) & 15]) ^
                  Lookup(3, a[(j + 3) & 15]) ^ Lookup(4, a[(j + 4) & 15]) ^ Lookup(5, a[(j + 5) & 15]) ^
                  Lookup(6, a[(j + 6) & 15]) ^ Lookup(7, a[(j + 11) & 15]);
        qOut[j] = Lookup(0, b[(j + 1) & 15]) ^ Lookup(1, b[(j + 3) & 15]) ^ Lookup(2, b[(j + 5) & 15]) ^
                  Lookup(3, b[(j + 11) & 15]) ^ Lookup(4, b[j]) ^ Lookup(5, b[(j + 2) & 15]) ^
                  Lookup(6, b[(j + 4) & 15]) ^ Lookup(7, b[(j + 6) & 15]);
    }
}

inline void RoundP(const uint64_t* p, uint64_t* pOut, uint64_t nRound)
{
    uint64_t a[16];
#pragma GCC unroll 16
    for (int j = 0; j < 16; j++) a[j] = p[j] ^ ((uint64_t(j) << 4) ^ nRound);
#pragma GCC unroll 16
    for (int j = 0; j < 16; j++) {
        pOut[j] = Lookup(0, a[j]) ^ Lookup(1, a[(j + 1) & 15]) ^ Lookup(2, a[(j + 2) & 15]) ^
                  Lookup(3, a[(j + 3) & 15]) ^ Lookup(4, a[(j + 4) & 15]) ^ Lookup(5, a[(j + 5) & 15]) ^
                  Lookup(6, a[(j + 6) & 15]) ^ Lookup(7, a[(j + 11) & 15]);
    }
}

// h <- P(h ^ m) ^ Q(m) ^ h.
void CompressPortable(uint64_t* h, const unsigned char* pBlock)
{
    uint64_t p[16], q[16], p2[16], q2[16];
    for (int j = 0; j < 16; j++) {
        q[j] = SphLoadLe64(pBlock + 8 * j);
        p[j] = h[j] ^ q[j];
    }
    for (uint64_t r = 0; r < 14; r += 2) {
        RoundPQ(p, q, p2, q2, r);
        RoundPQ(p2, q2, p, q, r + 1);
    }
    for (int j = 0; j < 16; j++) h[j] ^= p[j] ^ q[j];
}

// h <- P(h) ^ h, of which the digest is columns 8 to 15.
void OutputPortable(uint64_t* h)
{
    uint64_t x[16], y[16];
    std::memcpy(x, h, sizeof(x));
    for (uint64_t r = 0; r < 14; r += 2) {
        RoundP(x, y, r);
        RoundP(y, x, r + 1);
    }
    for (int j = 0; j < 16; j++) h[j] ^= x[j];
}

#ifdef GROESTL_HAVE_AESNI
// The vector path holds the state by rows: register i is row i, its byte j the
// byte of column j. SubBytes is AESENCLAST with a zero key, whose built-in
// ShiftRows is undone by a byte shuffle that also applies the ShiftBytes
// rotation of the row; MixBytes works on all sixteen columns at once.

struct GroestlShuffles {
    uint8_t p[8][16], q[8][16];
    constexpr GroestlShuffles() : p(), q()
    {
        const int shiftP[8] = {0, 1, 2, 3, 4, 5, 6, 11};
        const int shiftQ[8] = {1, 3, 5, 11, 0, 2, 4, 6};
        for (int i = 0; i < 8; i++)
            for (int m = 0; m < 16; m++) {
                // AES ShiftRows takes byte 4c+r from byte 4((c+r) mod 4)+r; its inverse maps
                // position m = 4c+r to 4((c-r) mod 4)+r.
                const int nInv = 4 * (((m >> 2) - (m & 3)) & 3) + (m & 3);
                p[i][m] = uint8_t((nInv + shiftP[i]) & 15);
                q[i][m] = uint8_t((nInv + shiftQ[i]) & 15);
            }
    }
};

constexpr GroestlShuffles GROESTL_SHUFFLES{};

// Byte j is j << 4: the column part of the round constants.
alignas(16) constexpr uint8_t GROESTL_COLUMN_CONST[16] = {0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70,
                                                          0x80, 0x90, 0xa0, 0xb0, 0xc0, 0xd0, 0xe0, 0xf0};

#define GROESTL_TARGET __attribute__((target("aes,sse4.1")))

GROESTL_TARGET inline __m128i Xtime(__m128i x)
{
    const __m128i hi = _mm_cmpgt_epi8(_mm_setzero_si128(), x);
    return _mm_xor_si128(_mm_add_epi8(x, x), _mm_and_si128(hi, _mm_set1_epi8(0x1b)));
}

// Transposes eight registers of sixteen-bit elements: element i of a[k] goes to
// element k of a[i].
GROESTL_TARGET inline void Transpose16(__m128i a[8])
{
    __m128i t[8], s[8];
    for (int k = 0; k < 4; k++) {
        t[2 * k] = _mm_unpacklo_epi16(a[2 * k], a[2 * k + 1]);
        t[2 * k + 1] = _mm_unpackhi_epi16(a[2 * k], a[2 * k + 1]);
    }
    for (int k = 0; k < 2; k++) {
        s[4 * k] = _mm_unpacklo_epi32(t[4 * k], t[4 * k + 2]);
        s[4 * k + 1] = _mm_unpackhi_epi32(t[4 * k], t[4 * k + 2]);
        s[4 * k + 2] = _mm_unpacklo_epi32(t[4 * k + 1], t[4 * k + 3]);
        s[4 * k + 3] = _mm_unpackhi_epi32(t[4 * k + 1], t[4 * k + 3]);
    }
    for (int k = 0; k < 4; k++) {
        a[2 * k] = _mm_unpacklo_epi64(s[k], s[k + 4]);
        a[2 * k + 1] = _mm_unpackhi_epi64(s[k], s[k + 4]);
    }
}

// 128 bytes in column order (8 bytes per column) to eight rows.
GROESTL_TARGET inline void ToRows(const void* pColumns, __m128i row[8])
{
    const __m128i interleave = _mm_setr_epi8(0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15);
    for (int k = 0; k < 8; k++)
        row[k] = _mm_shuffle_epi8(_mm_loadu_si128(static_cast<const __m128i*>(pColumns) + k), interleave);
    Transpose16(row);
}

GROESTL_TARGET inline void FromRows(__m128i row[8], void* pColumns)
{
    const __m128i deinterleave = _mm_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15);
    Transpose16(row);
    for (int k = 0; k < 8; k++)
        _mm_storeu_si128(static_cast<__m128i*>(pColumns) + k, _mm_shuffle_epi8(row[k], deinterleave));
}

// MixBytes by circ(02, 02, 03, 04, 05, 03, 05, 07): output row i is
// x ^ 2 (y ^ 2 z), x, y and z being the sums of the rows i + k whose
// coefficient has bit 0, 1 or 2 set.
GROESTL_TARGET inline void MixBytes(const __m128i a[8], __m128i b[8])
{
#pragma GCC unroll 8
    for (int i = 0; i < 8; i++) {
        const __m128i a2 = a[(i + 2) & 7], a4 = a[(i + 4) & 7], a5 = a[(i + 5) & 7];
        const __m128i a6 = a[(i + 6) & 7], a7 = a[(i + 7) & 7];
        const __m128i x = _mm_xor_si128(_mm_xor_si128(a2, a4), _mm_xor_si128(_mm_xor_si128(a5, a6), a7));
        const __m128i y = _mm_xor_si128(_mm_xor_si128(_mm_xor_si128(a[i], a[(i + 1) & 7]), _mm_xor_si128(a2, a5)), a7);
        const __m128i z = _mm_xor_si128(_mm_xor_si128(a[(i + 3) & 7], a4), _mm_xor_si128(a6, a7));
        b[i] = _mm_xor_si128(x, Xtime(_mm_xor_si128(y, Xtime(z))));
    }
}

GROESTL_TARGET inline void PermutationP(__m128i a[8])
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i columnConst = _mm_load_si128(reinterpret_cast<const __m128i*>(GROESTL_COLUMN_CONST));
    for (int r = 0; r < 14; r++) {
        __m128i t[8];
        a[0] = _mm_xor_si128(a[0], _mm_xor_si128(columnConst, _mm_set1_epi8((char)r)));
#pragma GCC unroll 8
        for (int i = 0; i < 8; i++)
            t[i] = _mm_aesenclast_si128(
                _mm_shuffle_epi8(a[i], _mm_loadu_si128(reinterpret_cast<const __m128i*>(GROESTL_SHUFFLES.p[i]))), zero);
        MixBytes(t, a);
    }
}

GROESTL_TARGET inline void PermutationQ(__m128i a[8])
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi8(-1);
    const __m128i columnConst = _mm_load_si128(reinterpret_cast<const __m128i*>(GROESTL_COLUMN_CONST));
    for (int r = 0; r < 14; r++) {
        __m128i t[8];
        for (int i = 0; i < 7; i++) a[i] = _mm_xor_si128(a[i], ones);
        a[7] = _mm_xor_si128(a[7], _mm_xor_si128(ones, _mm_xor_si128(columnConst, _mm_set1_epi8((char)r))));
#pragma GCC unroll 8
        for (int i = 0; i < 8; i++)
            t[i] = _mm_aesenclast_si128(
                _mm_shuffle_epi8(a[i], _mm_loadu_si128(reinterpret_cast<const __m128i*>(GROESTL_SHUFFLES.q[i]))), zero);
        MixBytes(t, a);
    }
}

GROESTL_TARGET void CompressAesNi(uint64_t* h, const unsigned char* pBlock)
{
    __m128i hr[8], p[8], q[8];
    ToRows(h, hr);
    ToRows(pBlock, q);
    for (int i = 0; i < 8; i++) p[i] = _mm_xor_si128(hr[i], q[i]);
    PermutationP(p);
    PermutationQ(q);
    for (int i = 0; i < 8; i++) hr[i] = _mm_xor_si128(hr[i], _mm_xor_si128(p[i], q[i]));
    FromRows(hr, h);
}

GROESTL_TARGET void OutputAesNi(uint64_t* h)
{
    __m128i hr[8], p[8];
    ToRows(h, hr);
    for (int i = 0; i < 8; i++) p[i] = hr[i];
    PermutationP(p);
    for (int i = 0; i < 8; i++) hr[i] = _mm_xor_si128(hr[i], p[i]);
    FromRows(hr, h);
}
#endif

void Compress(sph_groestl512_state* cc, const unsigned char* pBlock)
{
#ifdef GROESTL_HAVE_AESNI
    if (cc->fAesNi) {
        CompressAesNi(cc->h, pBlock);
        return;
    }
#endif
    CompressPortable(cc->h, pBlock);
}

void Output(sph_groestl512_state* cc)
{
#ifdef GROESTL_HAVE_AESNI
    if (cc->fAesNi) {
        OutputAesNi(cc->h);
        return;
    }
#endif
    OutputPortable(cc->h);
}

} // namespace

void sph_groestl512_init(sph_groestl512_state* cc)
{
    // The initial value is the digest length, 512, as a big-endian number in the
    // last bytes of the state: row 6 of column 15 holds 0x02.
    std::memset(cc->h, 0, sizeof(cc->h));
    cc->h[15] = uint64_t(0x02) << 48;
    cc->nBuffered = 0;
    cc->nBlocks = 0;
    cc->fAesNi = SphCpuHasAesNi() && SphCpuHasSse41();
}

void sph_groestl512(sph_groestl512_state* cc, const void* data, size_t len)
{
    SphAbsorbBlocks(cc->buf, cc->nBuffered, data, len, [cc](const unsigned char* pBlock) {
        Compress(cc, pBlock);
        cc->nBlocks++;
    });
}

void sph_groestl512_close(sph_groestl512_state* cc, void* dst)
{
    // Padding: one 1 bit, zeros, and the total block count as a 64-bit big-endian
    // number in the last 8 bytes of the last block.
    size_t n = cc->nBuffered;
    cc->buf[n++] = 0x80;
    if (n > 120) {
        std::memset(cc->buf + n, 0, 128 - n);
        Compress(cc, cc->buf);
        cc->nBlocks++;
        n = 0;
    }
    std::memset(cc->buf + n, 0, 120 - n);
    SphStoreBe64(cc->buf + 120, cc->nBlocks + 1);
    Compress(cc, cc->buf);

    Output(cc);
    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int j = 8; j < 16; j++) SphStoreLe64(out + 8 * (j - 8), cc->h[j]);
    sph_groestl512_init(cc);
}
