// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/shabal.h"

#include <cstring>

namespace {

constexpr uint32_t Rotl32(uint32_t x, unsigned n) { return (x << n) | (x >> (32 - n)); }

struct ShabalWords {
    uint32_t A[12];
    uint32_t B[16];
    uint32_t C[16];
};

// One step of the permutation: i = 0..15 within loop j = 0..2, with A indexed
// modulo 12 from i + 16 j. All indices are constants, so the words can stay in
// registers; the terms that do not depend on the previous A word are formed first
// to keep the serial chain through A short.
#define SHABAL_STEP(i, j)                                                                      \
    do {                                                                                       \
        uint32_t& a = s.A[((i) + 16 * (j)) % 12];                                              \
        const uint32_t aPrev = s.A[((i) + 16 * (j) + 11) % 12];                               \
        const uint32_t fromBm =                                                                \
            s.B[((i) + 13) % 16] ^ (s.B[((i) + 9) % 16] & ~s.B[((i) + 6) % 16]) ^ m[i];        \
        a = 3 * ((a ^ s.C[(24 - (i)) % 16]) ^ (5 * Rotl32(aPrev, 15))) ^ fromBm;               \
        s.B[i] = ~(Rotl32(s.B[i], 1) ^ a);                                                     \
    } while (0)

#define SHABAL_LOOP(j)                                                                         \
    do {                                                                                       \
        SHABAL_STEP(0, j);  SHABAL_STEP(1, j);  SHABAL_STEP(2, j);  SHABAL_STEP(3, j);         \
        SHABAL_STEP(4, j);  SHABAL_STEP(5, j);  SHABAL_STEP(6, j);  SHABAL_STEP(7, j);         \
        SHABAL_STEP(8, j);  SHABAL_STEP(9, j);  SHABAL_STEP(10, j); SHABAL_STEP(11, j);        \
        SHABAL_STEP(12, j); SHABAL_STEP(13, j); SHABAL_STEP(14, j); SHABAL_STEP(15, j);        \
    } while (0)

#define SHABAL_ADD_C(j) s.A[j] += s.C[((j) + 3) % 16] + s.C[((j) + 15) % 16] + s.C[((j) + 27) % 16]

// B += M, A ^= W, then the permutation P_{M,C} on (A, B). Leaves C and the swap to the caller.
// Forced inline: called through a reference, the words would otherwise live in memory.
__attribute__((always_inline)) constexpr void ShabalPermute(ShabalWords& s, const uint32_t m[16], uint64_t w)
{
    for (int i = 0; i < 16; i++) s.B[i] = Rotl32(s.B[i] + m[i], 17);
    s.A[0] ^= uint32_t(w);
    s.A[1] ^= uint32_t(w >> 32);
    SHABAL_LOOP(0);
    SHABAL_LOOP(1);
    SHABAL_LOOP(2);
    // The 36 additions A[j mod 12] += C[(j + 3) mod 16], grouped per A word.
    SHABAL_ADD_C(0);  SHABAL_ADD_C(1);  SHABAL_ADD_C(2);  SHABAL_ADD_C(3);
    SHABAL_ADD_C(4);  SHABAL_ADD_C(5);  SHABAL_ADD_C(6);  SHABAL_ADD_C(7);
    SHABAL_ADD_C(8);  SHABAL_ADD_C(9);  SHABAL_ADD_C(10); SHABAL_ADD_C(11);
}

// A full message round: permutation, C -= M, then B and C change roles.
__attribute__((always_inline)) constexpr void ShabalRound(ShabalWords& s, const uint32_t m[16], uint64_t w)
{
    ShabalPermute(s, m, w);
    for (int i = 0; i < 16; i++) {
        const uint32_t b = s.B[i];
        s.B[i] = s.C[i] - m[i];
        s.C[i] = b;
    }
}

// The 512-bit initial state: the zero state after two prefix blocks holding the
// words 512..543, with counter values -1 and 0.
constexpr ShabalWords MakeShabalIv()
{
    ShabalWords s{};
    uint32_t m[16] = {};
    for (uint32_t i = 0; i < 16; i++) m[i] = 512 + i;
    ShabalRound(s, m, ~uint64_t(0));
    for (uint32_t i = 0; i < 16; i++) m[i] = 512 + 16 + i;
    ShabalRound(s, m, 0);
    return s;
}

constexpr ShabalWords SHABAL_IV = MakeShabalIv();

inline void LoadBlock(uint32_t m[16], const unsigned char* p)
{
    for (int i = 0; i < 16; i++) m[i] = SphLoadLe32(p + 4 * i);
}

void ShabalCompress(sph_shabal512_state* cc, const unsigned char* p, size_t nBlocks)
{
    ShabalWords s;
    std::memcpy(s.A, cc->A, sizeof(s.A));
    std::memcpy(s.B, cc->B, sizeof(s.B));
    std::memcpy(s.C, cc->C, sizeof(s.C));
    uint64_t w = cc->W;
    for (; nBlocks; nBlocks--, p += 64) {
        uint32_t m[16];
        LoadBlock(m, p);
        ShabalRound(s, m, w);
        w++;
    }
    std::memcpy(cc->A, s.A, sizeof(s.A));
    std::memcpy(cc->B, s.B, sizeof(s.B));
    std::memcpy(cc->C, s.C, sizeof(s.C));
    cc->W = w;
}

} // namespace

void sph_shabal512_init(sph_shabal512_state* cc)
{
    std::memcpy(cc->A, SHABAL_IV.A, sizeof(cc->A));
    std::memcpy(cc->B, SHABAL_IV.B, sizeof(cc->B));
    std::memcpy(cc->C, SHABAL_IV.C, sizeof(cc->C));
    cc->W = 1;
    cc->nBuffered = 0;
}

void sph_shabal512(sph_shabal512_state* cc, const void* data, size_t len)
{
    SphAbsorbBlockRuns(cc->buf, cc->nBuffered, data, len,
                       [cc](const unsigned char* p, size_t nBlocks) { ShabalCompress(cc, p, nBlocks); });
}

void sph_shabal512_close(sph_shabal512_state* cc, void* dst)
{
    cc->buf[cc->nBuffered] = 0x80;
    std::memset(cc->buf + cc->nBuffered + 1, 0, sizeof(cc->buf) - cc->nBuffered - 1);
    uint32_t m[16];
    LoadBlock(m, cc->buf);

    ShabalWords s;
    std::memcpy(s.A, cc->A, sizeof(s.A));
    std::memcpy(s.B, cc->B, sizeof(s.B));
    std::memcpy(s.C, cc->C, sizeof(s.C));
    // The final block and three more rounds all use the final block's counter value.
    for (int r = 0; r < 4; r++) ShabalRound(s, m, cc->W);

    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 16; i++) SphStoreLe32(out + 4 * i, s.C[i]);
    sph_shabal512_init(cc);
}
