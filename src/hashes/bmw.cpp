// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/bmw.h"

#include <cstring>

namespace {

// Word i holds the bytes 0x80 + 8i .. 0x87 + 8i, most significant first.
struct BmwInitialValue {
    // Built once at compile time, so starting a hash only has to copy these sixteen words.
    uint64_t h[16];
    constexpr BmwInitialValue() : h()
    {
        for (int i = 0; i < 16; i++) {
            uint64_t w = 0;
            // Each pass pushes the earlier bytes up by one place, so the byte for j = 0 ends as
            // the most significant. For i = 1 the bytes 0x88 to 0x8F give 0x88898A8B8C8D8E8F.
            for (int j = 0; j < 8; j++) w = (w << 8) | static_cast<uint64_t>(0x80 + 8 * i + j);
            h[i] = w;
        }
    }
};
constexpr BmwInitialValue BMW512_IV;
static_assert(BMW512_IV.h[0] == 0x8081828384858687ULL && BMW512_IV.h[15] == 0xF8F9FAFBFCFDFEFFULL,
              "BMW-512 initial value");

// n must stay within 1..63, since n = 0 would shift right by 64, which is undefined. BMW_ADD keeps
// to this by adding 1 to the word index, giving amounts of 1 to 16.
inline constexpr uint64_t Rotl64(uint64_t x, unsigned n) { return (x << n) | (x >> (64 - n)); }

// S0 to S3 each combine two shifts with two rotations; S4 and S5 make do with one shift and the
// word itself.
inline uint64_t S0(uint64_t x) { return (x >> 1) ^ (x << 3) ^ Rotl64(x, 4) ^ Rotl64(x, 37); }
inline uint64_t S1(uint64_t x) { return (x >> 1) ^ (x << 2) ^ Rotl64(x, 13) ^ Rotl64(x, 43); }
inline uint64_t S2(uint64_t x) { return (x >> 2) ^ (x << 1) ^ Rotl64(x, 19) ^ Rotl64(x, 53); }
inline uint64_t S3(uint64_t x) { return (x >> 2) ^ (x << 2) ^ Rotl64(x, 28) ^ Rotl64(x, 59); }
inline uint64_t S4(uint64_t x) { return (x >> 1) ^ x; }
inline uint64_t S5(uint64_t x) { return (x >> 2) ^ x; }

// AddElement(j) for j = 16..31, with K_j = j * 0x0555555555555555.
#define BMW_ADD(j)                                                                                 \
    ((Rotl64(m[(j) - 16], (j) - 15) + Rotl64(m[((j) - 13) & 15], (((j) - 13) & 15) + 1) -         \
      Rotl64(m[((j) - 6) & 15], (((j) - 6) & 15) + 1) + static_cast<uint64_t>(j) * 0x0555555555555555ULL) ^ \
     h[((j) - 16 + 7) & 15])

// The sixteen preceding q words all pass through an S function, in the repeating order S1, S2, S3,
// S0. Like BMW_ADD, the macro picks up q, m and h from the function that expands it. For j = 16,
// BMW_ADD takes m[0], m[3] and m[10], rotated by 1, 4 and 11, and h[7].
#define BMW_EXPAND1(j)                                                                              \
    q[j] = S1(q[(j) - 16]) + S2(q[(j) - 15]) + S3(q[(j) - 14]) + S0(q[(j) - 13]) +                  \
           S1(q[(j) - 12]) + S2(q[(j) - 11]) + S3(q[(j) - 10]) + S0(q[(j) - 9]) +                   \
           S1(q[(j) - 8]) + S2(q[(j) - 7]) + S3(q[(j) - 6]) + S0(q[(j) - 5]) +                      \
           S1(q[(j) - 4]) + S2(q[(j) - 3]) + S3(q[(j) - 2]) + S0(q[(j) - 1]) + BMW_ADD(j)

// Cheaper step over the same sixteen words: seven are added as they are, seven are only rotated,
// and just the two newest go through S4 and S5.
#define BMW_EXPAND2(j)                                                                              \
    q[j] = q[(j) - 16] + Rotl64(q[(j) - 15], 5) + q[(j) - 14] + Rotl64(q[(j) - 13], 11) +           \
           q[(j) - 12] + Rotl64(q[(j) - 11], 27) + q[(j) - 10] + Rotl64(q[(j) - 9], 32) +           \
           q[(j) - 8] + Rotl64(q[(j) - 7], 37) + q[(j) - 6] + Rotl64(q[(j) - 5], 43) +              \
           q[(j) - 4] + Rotl64(q[(j) - 3], 53) + S4(q[(j) - 2]) + S5(q[(j) - 1]) + BMW_ADD(j)

// The compression function: h is replaced by f(h, m) for the 16-word block m.
void Compress(uint64_t h[16], const uint64_t m[16])
{
    // The XOR goes to a separate array because the original h is still needed, as an addend in f0
    // and inside BMW_ADD.
    uint64_t x[16];
    for (int i = 0; i < 16; i++) x[i] = m[i] ^ h[i];

    uint64_t q[32];
    // f0: the bijective transform of m ^ h, then the diagonal folding into Q_0..Q_15.
    q[0] = S0(x[5] - x[7] + x[10] + x[13] + x[14]) + h[1];
    // The S functions cycle with period five, and each q[i] adds h[i + 1], wrapping to h[0] for
    // q[15]. Sums and differences are meant to wrap modulo 2^64.
    q[1] = S1(x[6] - x[8] + x[11] + x[14] - x[15]) + h[2];
    q[2] = S2(x[0] + x[7] + x[9] - x[12] + x[15]) + h[3];
    q[3] = S3(x[0] - x[1] + x[8] - x[10] + x[13]) + h[4];
    q[4] = S4(x[1] + x[2] + x[9] - x[11] - x[14]) + h[5];
    q[5] = S0(x[3] - x[2] + x[10] - x[12] + x[15]) + h[6];
    q[6] = S1(x[4] - x[0] - x[3] - x[11] + x[13]) + h[7];
    q[7] = S2(x[1] - x[4] - x[5] - x[12] - x[14]) + h[8];
    q[8] = S3(x[2] - x[5] - x[6] + x[13] - x[15]) + h[9];
    q[9] = S4(x[0] - x[3] + x[6] - x[7] + x[14]) + h[10];
    q[10] = S0(x[8] - x[1] - x[4] - x[7] + x[15]) + h[11];
    q[11] = S1(x[8] - x[0] - x[2] - x[5] + x[9]) + h[12];
    q[12] = S2(x[1] + x[3] - x[6] - x[9] + x[10]) + h[13];
    q[13] = S3(x[2] + x[4] + x[7] + x[10] + x[11]) + h[14];
    q[14] = S4(x[3] - x[5] + x[8] - x[11] - x[12]) + h[15];
    q[15] = S0(x[12] - x[4] - x[6] - x[9] + x[13]) + h[0];

    // f1: two rounds of the full expansion, fourteen of the lighter one.
    BMW_EXPAND1(16);
    BMW_EXPAND1(17);
    // The steps must run in ascending order, because each q[j] reads the sixteen words just before
    // it: q[18] needs q[2] to q[17].
    BMW_EXPAND2(18);
    BMW_EXPAND2(19);
    BMW_EXPAND2(20);
    BMW_EXPAND2(21);
    BMW_EXPAND2(22);
    BMW_EXPAND2(23);
    BMW_EXPAND2(24);
    BMW_EXPAND2(25);
    BMW_EXPAND2(26);
    BMW_EXPAND2(27);
    BMW_EXPAND2(28);
    BMW_EXPAND2(29);
    BMW_EXPAND2(30);
    BMW_EXPAND2(31);

    // f2: fold Q and m into the new chaining value.
    const uint64_t xl = q[16] ^ q[17] ^ q[18] ^ q[19] ^ q[20] ^ q[21] ^ q[22] ^ q[23];
    const uint64_t xh = xl ^ q[24] ^ q[25] ^ q[26] ^ q[27] ^ q[28] ^ q[29] ^ q[30] ^ q[31];

    // From here h is overwritten in place, which is possible only because the last BMW_ADD has
    // already read the old chaining value.
    h[0] = ((xh << 5) ^ (q[16] >> 5) ^ m[0]) + (xl ^ q[24] ^ q[0]);
    h[1] = ((xh >> 7) ^ (q[17] << 8) ^ m[1]) + (xl ^ q[25] ^ q[1]);
    h[2] = ((xh >> 5) ^ (q[18] << 5) ^ m[2]) + (xl ^ q[26] ^ q[2]);
    h[3] = ((xh >> 1) ^ (q[19] << 5) ^ m[3]) + (xl ^ q[27] ^ q[3]);
    h[4] = ((xh >> 3) ^ q[20] ^ m[4]) + (xl ^ q[28] ^ q[4]);
    h[5] = ((xh << 6) ^ (q[21] >> 6) ^ m[5]) + (xl ^ q[29] ^ q[5]);
    h[6] = ((xh >> 4) ^ (q[22] << 6) ^ m[6]) + (xl ^ q[30] ^ q[6]);
    h[7] = ((xh >> 11) ^ (q[23] << 2) ^ m[7]) + (xl ^ q[31] ^ q[7]);
    // The upper half reads words of the lower half that were just written, h[4] to h[7] and then
    // h[0] to h[3], so these lines must stay below the first eight.
    h[8] = Rotl64(h[4], 9) + (xh ^ q[24] ^ m[8]) + ((xl << 8) ^ q[23] ^ q[8]);
    h[9] = Rotl64(h[5], 10) + (xh ^ q[25] ^ m[9]) + ((xl >> 6) ^ q[16] ^ q[9]);
    h[10] = Rotl64(h[6], 11) + (xh ^ q[26] ^ m[10]) + ((xl << 6) ^ q[17] ^ q[10]);
    h[11] = Rotl64(h[7], 12) + (xh ^ q[27] ^ m[11]) + ((xl << 4) ^ q[18] ^ q[11]);
    h[12] = Rotl64(h[0], 13) + (xh ^ q[28] ^ m[12]) + ((xl >> 3) ^ q[19] ^ q[12]);
    h[13] = Rotl64(h[1], 14) + (xh ^ q[29] ^ m[13]) + ((xl >> 4) ^ q[20] ^ q[13]);
    h[14] = Rotl64(h[2], 15) + (xh ^ q[30] ^ m[14]) + ((xl >> 7) ^ q[21] ^ q[14]);
    h[15] = Rotl64(h[3], 16) + (xh ^ q[31] ^ m[15]) + ((xl >> 2) ^ q[22] ^ q[15]);
}

#undef BMW_EXPAND2
#undef BMW_EXPAND1
#undef BMW_ADD

// Decodes a 128-byte block into little-endian words. The closing step calls Compress directly
// instead, as its message is already in words.
void CompressBytes(uint64_t h[16], const unsigned char* block)
{
    uint64_t m[16];
#pragma GCC unroll 16
    for (int i = 0; i < 16; i++) m[i] = SphLoadLe64(block + 8 * i);
    Compress(h, m);
}

} // namespace

// buf is left as it was: with nBuffered at 0 its old bytes do not count, and the padding
// overwrites whatever lies past the buffered ones.
void sph_bmw512_init(sph_bmw512_state* cc)
{
    std::memcpy(cc->h, BMW512_IV.h, sizeof(cc->h));
    cc->nBits = 0;
    cc->nBuffered = 0;
}

void sph_bmw512(sph_bmw512_state* cc, const void* data, size_t len)
{
    // Counts the whole input up front, including bytes that will only be buffered, so the closing
    // step adds nothing for the tail. Three bytes add 24; the count wraps modulo 2^64.
    cc->nBits += 8 * static_cast<uint64_t>(len);
    // A block is compressed as soon as it is complete: the padding never reaches back into it.
    SphAbsorbBlocks(cc->buf, cc->nBuffered, data, len, [cc](const unsigned char* pBlock) { CompressBytes(cc->h, pBlock); });
}

void sph_bmw512_close(sph_bmw512_state* cc, void* dst)
{
    // Padding: a 1 bit, zeros, and the 64-bit little-endian bit length in the last 8 bytes.
    const size_t n = cc->nBuffered;
    unsigned char* b = cc->buf;
    // There is room for this byte because a full block never waits in the buffer, so n is at most
    // 127.
    b[n] = 0x80;
    // With n = 119 the marker sits at byte 119 and the length just fits in bytes 120 to 127. With
    // n = 120 the marker takes the first length byte, so this block is zero-filled and compressed,
    // and the length goes into an extra block.
    if (n >= 120) {
        std::memset(b + n + 1, 0, 127 - n);
        CompressBytes(cc->h, b);
        std::memset(b, 0, 120);
    } else {
        std::memset(b + n + 1, 0, 119 - n);
    }
    SphStoreLe64(b + 120, cc->nBits);
    CompressBytes(cc->h, b);

    // The final compression takes the chaining value as its message under a fixed one.
    uint64_t hFinal[16];
    for (int i = 0; i < 16; i++) hFinal[i] = 0xAAAAAAAAAAAAAAA0ULL + static_cast<uint64_t>(i);
    // The roles are swapped here: the constant is the chaining value being replaced, and cc->h is
    // only read, as the message.
    Compress(hFinal, cc->h);

    unsigned char* out = static_cast<unsigned char*>(dst);
    // Only words 8 to 15 are output, so dst must have room for 64 bytes.
    for (int i = 0; i < 8; i++) SphStoreLe64(out + 8 * i, hFinal[8 + i]);
    sph_bmw512_init(cc);
}
