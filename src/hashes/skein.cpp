// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/skein.h"

#include <cstring>

namespace {

// Key-schedule parity constant of Threefish, Skein 1.3.
constexpr uint64_t SKEIN_KS_PARITY = 0x1BD11BDAA9FC1A22ULL;

// Tweak word 1: block type in bits 56..61, first-block flag bit 62, final-block flag bit 63.
constexpr uint64_t SKEIN_T1_FIRST = 1ULL << 62;
constexpr uint64_t SKEIN_T1_FINAL = 1ULL << 63;
constexpr uint64_t SKEIN_T1_TYPE_CFG = 4ULL << 56;
constexpr uint64_t SKEIN_T1_TYPE_MSG = 48ULL << 56;
constexpr uint64_t SKEIN_T1_TYPE_OUT = 63ULL << 56;

constexpr uint64_t Rotl64(uint64_t x, unsigned n) { return (x << n) | (x >> (64 - n)); }

// One Threefish MIX: a += b; b = (b <<< r) ^ a.
#define SKEIN_MIX(a, b, r) \
    do {                   \
        a += b;            \
        b = Rotl64(b, r) ^ a; \
    } while (0)

// Four rounds with the word permutation of Threefish-512 folded into the
// operand choice, so no words move between rounds.
#define SKEIN_ROUNDS4(r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13, r14, r15) \
    do {                                                                                  \
        SKEIN_MIX(x0, x1, r0);  SKEIN_MIX(x2, x3, r1);  SKEIN_MIX(x4, x5, r2);  SKEIN_MIX(x6, x7, r3);  \
        SKEIN_MIX(x2, x1, r4);  SKEIN_MIX(x4, x7, r5);  SKEIN_MIX(x6, x5, r6);  SKEIN_MIX(x0, x3, r7);  \
        SKEIN_MIX(x4, x1, r8);  SKEIN_MIX(x6, x3, r9);  SKEIN_MIX(x0, x5, r10); SKEIN_MIX(x2, x7, r11); \
        SKEIN_MIX(x6, x1, r12); SKEIN_MIX(x0, x7, r13); SKEIN_MIX(x2, x5, r14); SKEIN_MIX(x4, x3, r15); \
    } while (0)

// Subkey s: key words k[(s+i) mod 9], tweak words t[s mod 3] and t[(s+1) mod 3], and s itself.
#define SKEIN_INJECT(s)                         \
    do {                                        \
        x0 += k[((s) + 0) % 9];                 \
        x1 += k[((s) + 1) % 9];                 \
        x2 += k[((s) + 2) % 9];                 \
        x3 += k[((s) + 3) % 9];                 \
        x4 += k[((s) + 4) % 9];                 \
        x5 += k[((s) + 5) % 9] + t[(s) % 3];    \
        x6 += k[((s) + 6) % 9] + t[((s) + 1) % 3]; \
        x7 += k[((s) + 7) % 9] + uint64_t(s);   \
    } while (0)

// Eight rounds and the two subkeys that follow them.
#define SKEIN_ROUNDS8(s)                                                      \
    do {                                                                      \
        SKEIN_ROUNDS4(46, 36, 19, 37, 33, 27, 14, 42, 17, 49, 36, 39, 44, 9, 54, 56); \
        SKEIN_INJECT(s);                                                      \
        SKEIN_ROUNDS4(39, 30, 34, 24, 13, 50, 10, 17, 25, 29, 39, 43, 8, 35, 56, 22); \
        SKEIN_INJECT((s) + 1);                                                \
    } while (0)

// UBI step: h = Threefish-512(key h, tweak (t0, t1), block m) ^ m.
constexpr void SkeinUbi(uint64_t h[8], const uint64_t m[8], uint64_t t0, uint64_t t1)
{
    const uint64_t k[9] = {h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7],
                           SKEIN_KS_PARITY ^ h[0] ^ h[1] ^ h[2] ^ h[3] ^ h[4] ^ h[5] ^ h[6] ^ h[7]};
    const uint64_t t[3] = {t0, t1, t0 ^ t1};
    uint64_t x0 = m[0] + k[0];
    uint64_t x1 = m[1] + k[1];
    uint64_t x2 = m[2] + k[2];
    uint64_t x3 = m[3] + k[3];
    uint64_t x4 = m[4] + k[4];
    uint64_t x5 = m[5] + k[5] + t[0];
    uint64_t x6 = m[6] + k[6] + t[1];
    uint64_t x7 = m[7] + k[7];
    SKEIN_ROUNDS8(1);
    SKEIN_ROUNDS8(3);
    SKEIN_ROUNDS8(5);
    SKEIN_ROUNDS8(7);
    SKEIN_ROUNDS8(9);
    SKEIN_ROUNDS8(11);
    SKEIN_ROUNDS8(13);
    SKEIN_ROUNDS8(15);
    SKEIN_ROUNDS8(17);
    h[0] = x0 ^ m[0];
    h[1] = x1 ^ m[1];
    h[2] = x2 ^ m[2];
    h[3] = x3 ^ m[3];
    h[4] = x4 ^ m[4];
    h[5] = x5 ^ m[5];
    h[6] = x6 ^ m[6];
    h[7] = x7 ^ m[7];
}

struct SkeinIv {
    uint64_t h[8];
};

// The chaining value after the configuration block ("SHA3", version 1, 512 output bits,
// sequential tree parameters), which every plain Skein-512-512 hash starts from.
constexpr SkeinIv MakeSkeinIv()
{
    SkeinIv iv{};
    const uint64_t cfg[8] = {0x0000000133414853ULL, 512, 0, 0, 0, 0, 0, 0};
    SkeinUbi(iv.h, cfg, 32, SKEIN_T1_TYPE_CFG | SKEIN_T1_FIRST | SKEIN_T1_FINAL);
    return iv;
}

constexpr SkeinIv SKEIN_IV = MakeSkeinIv();

// Compresses one 64-byte message block; nPosition counts message bytes up to its end.
inline void SkeinMessageBlock(uint64_t h[8], const unsigned char* p, uint64_t nPosition, uint64_t t1)
{
    uint64_t m[8];
    for (int i = 0; i < 8; i++) m[i] = SphLoadLe64(p + 8 * i);
    SkeinUbi(h, m, nPosition, SKEIN_T1_TYPE_MSG | t1);
}

} // namespace

void sph_skein512_init(sph_skein512_state* cc)
{
    std::memcpy(cc->h, SKEIN_IV.h, sizeof(cc->h));
    cc->nBuffered = 0;
    cc->nCompressed = 0;
}

void sph_skein512(sph_skein512_state* cc, const void* data, size_t len)
{
    // The last block of a message gets the final flag, so a full block is only
    // compressed once more data shows that it is not the last.
    constexpr bool fKeepLast = true;
    SphAbsorbBlocks<fKeepLast>(cc->buf, cc->nBuffered, data, len, [cc](const unsigned char* pBlock) {
        cc->nCompressed += 64;
        SkeinMessageBlock(cc->h, pBlock, cc->nCompressed, cc->nCompressed == 64 ? SKEIN_T1_FIRST : 0);
    });
}

void sph_skein512_close(sph_skein512_state* cc, void* dst)
{
    std::memset(cc->buf + cc->nBuffered, 0, sizeof(cc->buf) - cc->nBuffered);
    SkeinMessageBlock(cc->h, cc->buf, cc->nCompressed + cc->nBuffered,
                      SKEIN_T1_FINAL | (cc->nCompressed == 0 ? SKEIN_T1_FIRST : 0));

    // Output block: the 64-bit output counter 0 as the whole message.
    const uint64_t counter[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    SkeinUbi(cc->h, counter, 8, SKEIN_T1_TYPE_OUT | SKEIN_T1_FIRST | SKEIN_T1_FINAL);

    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 8; i++) SphStoreLe64(out + 8 * i, cc->h[i]);
    sph_skein512_init(cc);
}
