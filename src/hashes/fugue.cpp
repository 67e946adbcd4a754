// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/fugue.h"

#include "hashes/sph_aes.h"

#include <cstring>
#include <utility>

// The state is never rotated physically: logical column i lives in S[(i + O) mod 36],
// and every ROR lowers the offset O. Each function below is instantiated for a
// constant offset so all column indices are compile-time constants. One input word
// rotates by 12 columns, so the offset returns to 0 after every third word.

namespace {

const uint32_t kFugue512Iv[16] = {
    0x8807a57e, 0xe616af75, 0xc5d3e4db, 0xac9ab027, 0xd915f117, 0xb6eecc54, 0x06e8020b, 0x4a92efd1,
    0xaac6e2c9, 0xddb21398, 0xcae65838, 0x437f203f, 0x25ea78e7, 0x951fddd6, 0xda6ed11d, 0xe13e3567,
};

// kMix.t[r][u] is S(u) times column r of the circulant M (first row 1 4 7 1),
// packed with row 0 in the top byte, as the columns of the state are.
struct MixTables {
    uint32_t t[4][256];
    constexpr MixTables() : t()
    {
        const uint8_t kRow[4] = {1, 4, 7, 1};
        for (int r = 0; r < 4; r++) {
            for (int u = 0; u < 256; u++) {
                const uint8_t s = SphAesSbox[u];
                uint32_t v = 0;
                for (int i = 0; i < 4; i++) v |= uint32_t(sph_aes_detail::GfMul(kRow[(r - i) & 3], s)) << (24 - 8 * i);
                t[r][u] = v;
            }
        }
    }
};

constexpr MixTables kMix{};

constexpr int Mod36(int x) { return ((x % 36) + 36) % 36; }

constexpr int Col(int i, int O) { return Mod36(i + O); }

inline uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// SMIX on logical columns 0..3: S-box on all 16 bytes, then the super-mix. Writing
// U for the substituted bytes (row i, column j), output byte (i, k) is
//   (M U)[i][(i + k) mod 4]  +  M[(i + k) mod 4][i] * (sum of row i of U without U[i][i]).
// c_j collects column j of M U; r_i collects column i of M times that row sum.
template <int O>
inline void Smix(uint32_t* S)
{
    uint32_t& x0 = S[Col(0, O)];
    uint32_t& x1 = S[Col(1, O)];
    uint32_t& x2 = S[Col(2, O)];
    uint32_t& x3 = S[Col(3, O)];
    const uint32_t (&t)[4][256] = kMix.t;
    uint32_t v;
    uint32_t c0, c1, c2, c3, r0, r1, r2, r3;

    c0 = t[0][x0 >> 24];
    v = t[1][(x0 >> 16) & 0xff]; c0 ^= v; r1 = v;
    v = t[2][(x0 >> 8) & 0xff];  c0 ^= v; r2 = v;
    v = t[3][x0 & 0xff];         c0 ^= v; r3 = v;

    v = t[0][x1 >> 24];          c1 = v;  r0 = v;
    c1 ^= t[1][(x1 >> 16) & 0xff];
    v = t[2][(x1 >> 8) & 0xff];  c1 ^= v; r2 ^= v;
    v = t[3][x1 & 0xff];         c1 ^= v; r3 ^= v;

    v = t[0][x2 >> 24];          c2 = v;  r0 ^= v;
    v = t[1][(x2 >> 16) & 0xff]; c2 ^= v; r1 ^= v;
    c2 ^= t[2][(x2 >> 8) & 0xff];
    v = t[3][x2 & 0xff];         c2 ^= v; r3 ^= v;

    v = t[0][x3 >> 24];          c3 = v;  r0 ^= v;
    v = t[1][(x3 >> 16) & 0xff]; c3 ^= v; r1 ^= v;
    v = t[2][(x3 >> 8) & 0xff];  c3 ^= v; r2 ^= v;
    c3 ^= t[3][x3 & 0xff];

    const uint32_t m0 = 0xff000000, m1 = 0x00ff0000, m2 = 0x0000ff00, m3 = 0x000000ff;
    x0 = ((c0 ^ r0) & m0) | ((c1 ^ r1) & m1) | ((c2 ^ r2) & m2) | ((c3 ^ r3) & m3);
    x1 = ((c1 ^ Rotl(r0, 8)) & m0) | ((c2 ^ Rotl(r1, 8)) & m1) | ((c3 ^ Rotl(r2, 8)) & m2) | ((c0 ^ Rotl(r3, 8)) & m3);
    x2 = ((c2 ^ Rotl(r0, 16)) & m0) | ((c3 ^ Rotl(r1, 16)) & m1) | ((c0 ^ Rotl(r2, 16)) & m2) | ((c1 ^ Rotl(r3, 16)) & m3);
    x3 = ((c3 ^ Rotl(r0, 24)) & m0) | ((c0 ^ Rotl(r1, 24)) & m1) | ((c1 ^ Rotl(r2, 24)) & m2) | ((c2 ^ Rotl(r3, 24)) & m3);
}

// One sub-round after a ROR3 that left logical column 0 at offset O: CMIX, SMIX.
template <int O>
inline void SubRound(uint32_t* S)
{
    S[Col(0, O)] ^= S[Col(4, O)];
    S[Col(1, O)] ^= S[Col(5, O)];
    S[Col(2, O)] ^= S[Col(6, O)];
    S[Col(18, O)] ^= S[Col(4, O)];
    S[Col(19, O)] ^= S[Col(5, O)];
    S[Col(20, O)] ^= S[Col(6, O)];
    Smix<O>(S);
}

// Absorbs one input word with logical column 0 at offset O: TIX, then four sub-rounds.
template <int O>
inline void Word(uint32_t* S, uint32_t w)
{
    S[Col(22, O)] ^= S[Col(0, O)];
    S[Col(0, O)] = w;
    S[Col(8, O)] ^= w;
    S[Col(1, O)] ^= S[Col(24, O)];
    S[Col(4, O)] ^= S[Col(27, O)];
    S[Col(7, O)] ^= S[Col(30, O)];
    SubRound<Mod36(O - 3)>(S);
    SubRound<Mod36(O - 6)>(S);
    SubRound<Mod36(O - 9)>(S);
    SubRound<Mod36(O - 12)>(S);
}

// The offsets of column 0 before words 0, 1 and 2 of each group of three.
constexpr int kPhaseOffset[3] = {0, 24, 12};

// The state is worked on in a local copy: through cc every column write would
// have to reach memory before the next read, which puts a store-to-load forward
// on the serial chain from one SMIX to the next.
void AbsorbWords(sph_fugue512_state* cc, const unsigned char* p, size_t nWords)
{
    uint32_t S[36];
    std::memcpy(S, cc->S, sizeof(S));
    uint32_t nPhase = cc->nPhase;
    for (; nWords > 0 && nPhase != 0; nWords--, p += 4) {
        if (nPhase == 1) Word<24>(S, SphLoadBe32(p));
        else Word<12>(S, SphLoadBe32(p));
        nPhase = (nPhase + 1) % 3;
    }
    for (; nWords >= 3; nWords -= 3, p += 12) {
        Word<0>(S, SphLoadBe32(p));
        Word<24>(S, SphLoadBe32(p + 4));
        Word<12>(S, SphLoadBe32(p + 8));
    }
    if (nWords > 0) {
        Word<0>(S, SphLoadBe32(p));
        nPhase = 1;
        if (nWords > 1) {
            Word<24>(S, SphLoadBe32(p + 4));
            nPhase = 2;
        }
    }
    std::memcpy(cc->S, S, sizeof(S));
    cc->nPhase = nPhase;
}

template <int O>
inline void Xor4(uint32_t* S, int a, int b, int c, int d)
{
    const uint32_t x = S[Col(0, O)];
    S[Col(a, O)] ^= x;
    S[Col(b, O)] ^= x;
    S[Col(c, O)] ^= x;
    S[Col(d, O)] ^= x;
}

// One of the 13 closing rounds: four column additions, each followed by a
// rotation (9, 9, 9 then 8 columns) and an SMIX.
template <int O>
inline void CloseRound(uint32_t* S)
{
    Xor4<O>(S, 4, 9, 18, 27);
    Smix<Mod36(O - 9)>(S);
    Xor4<Mod36(O - 9)>(S, 4, 10, 18, 27);
    Smix<Mod36(O - 18)>(S);
    Xor4<Mod36(O - 18)>(S, 4, 10, 19, 27);
    Smix<Mod36(O - 27)>(S);
    Xor4<Mod36(O - 27)>(S, 4, 10, 19, 28);
    Smix<Mod36(O - 35)>(S);
}

template <int O, int... K>
inline void CloseSubRounds(uint32_t* S, std::integer_sequence<int, K...>)
{
    (SubRound<Mod36(O - 3 * (K + 1))>(S), ...);
}

template <int O, int... K>
inline void CloseRounds(uint32_t* S, std::integer_sequence<int, K...>)
{
    (CloseRound<Mod36(O - 35 * K)>(S), ...);
}

// The final stage from offset O: 32 sub-rounds, 13 closing rounds, a last column
// addition, then the digest from 16 of the 36 columns.
template <int O>
void Finish(const uint32_t* pState, unsigned char* out)
{
    uint32_t S[36];
    std::memcpy(S, pState, sizeof(S));
    CloseSubRounds<O>(S, std::make_integer_sequence<int, 32>{});
    constexpr int O1 = Mod36(O - 96);
    CloseRounds<O1>(S, std::make_integer_sequence<int, 13>{});
    constexpr int O2 = Mod36(O1 - 35 * 13);
    Xor4<O2>(S, 4, 9, 18, 27);
    const int kOut[16] = {1, 2, 3, 4, 9, 10, 11, 12, 18, 19, 20, 21, 27, 28, 29, 30};
    for (int i = 0; i < 16; i++) SphStoreBe32(out + 4 * i, S[Col(kOut[i], O2)]);
}

} // namespace

void sph_fugue512_init(sph_fugue512_state* cc)
{
    std::memset(cc->S, 0, 20 * sizeof(uint32_t));
    std::memcpy(cc->S + 20, kFugue512Iv, sizeof(kFugue512Iv));
    cc->nBytes = 0;
    cc->nPhase = 0;
    cc->nBuffered = 0;
}

void sph_fugue512(sph_fugue512_state* cc, const void* data, size_t len)
{
    cc->nBytes += len;
    SphAbsorbBlockRuns(cc->buf, cc->nBuffered, data, len,
                       [cc](const unsigned char* p, size_t nWords) { AbsorbWords(cc, p, nWords); });
}

void sph_fugue512_close(sph_fugue512_state* cc, void* dst)
{
    if (cc->nBuffered > 0) {
        std::memset(cc->buf + cc->nBuffered, 0, 4 - cc->nBuffered);
        AbsorbWords(cc, cc->buf, 1);
    }
    unsigned char tail[8];
    SphStoreBe64(tail, cc->nBytes << 3);
    AbsorbWords(cc, tail, 2);

    unsigned char* out = static_cast<unsigned char*>(dst);
    switch (cc->nPhase) {
    case 0: Finish<kPhaseOffset[0]>(cc->S, out); break;
    case 1: Finish<kPhaseOffset[1]>(cc->S, out); break;
    default: Finish<kPhaseOffset[2]>(cc->S, out); break;
    }
    sph_fugue512_init(cc);
}
