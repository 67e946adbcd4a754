// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/hamsi.h"

#include <cstring>

#include <immintrin.h>

namespace {

// "steelpark Arenberg 10, bus 2446, B-3001 Leuven-Heverlee, Belgium" read as
// big-endian words: the part of the designer's UTF-8 address text that seeds Hamsi-512.
const uint32_t kHamsi512Iv[16] = {
    0x73746565, 0x6c706172, 0x6b204172, 0x656e6265, 0x72672031, 0x302c2062, 0x75732032, 0x3434362c,
    0x20422d33, 0x30303120, 0x4c657576, 0x656e2d48, 0x65766572, 0x6c65652c, 0x2042656c, 0x6769756d,
};

// Generator of the [256, 32] code over GF(4) that expands a block. Row k is the
// codeword of the message symbol made of block bits 2k and 2k+1 (bit b = bit b % 8,
// counted from the least significant, of byte b / 8), with that symbol equal to 1;
// words 0..7 hold the first bit of each code symbol and words 8..15 the second bit
// at the same position. Bit 2k+1 selects the same row times the field element w,
// which maps each symbol (x, y) to (y, x ^ y). The code is concatenated: message
// symbols go in groups of three (read as one GF(64) element), each group enters
// every run of six code symbols multiplied by a constant of that run, and each run
// is a word of a [6, 3] inner code; a row that breaks this is mistyped.
constexpr uint32_t kGenerator[32][16] = {
    {0xef0b0270, 0x3afd0000, 0x5dae0000, 0x69490000, 0x9b0f3c06, 0x4405b5f9, 0x66140a51, 0x924f5d0a,
     0xc96b0030, 0xe7250000, 0x2f840000, 0x264f0000, 0x08695bf9, 0x6dfcf137, 0x509f6984, 0x9e69af68},
    {0x145a3c00, 0xb9e90000, 0x61270000, 0xf1610000, 0xce613d6c, 0xb0493d78, 0x47a96720, 0xe18e24c5,
     0x23671400, 0xc8b90000, 0xf4c70000, 0xfb750000, 0x73cd2465, 0xf8a6a549, 0x02c40a3f, 0xdc24e61f},
    {0x54285c00, 0xeaed0000, 0xc5d60000, 0xa1c50000, 0xb3a26770, 0x94a5c4e1, 0x6bb0419d, 0x551b3782,
     0x9cbb1800, 0xb0d30000, 0x92510000, 0xed930000, 0x593a4345, 0xe114d5f4, 0x430633da, 0x78cace29},
    {0x29449c00, 0x64e70000, 0xf24b0000, 0xc2f30000, 0x0ede4e8f, 0x56c23745, 0xf3e04259, 0x8d0d9ec4,
     0x466d0c00, 0x08620000, 0xdd5d0000, 0xbadd0000, 0x6a927942, 0x441f2b93, 0x218ace6f, 0xbf2c0be2},
    {0xf6800005, 0x3443c000, 0x24070000, 0x8f3d0000, 0x21373bfb, 0x0ab8d5ae, 0xcdc58b19, 0xd795ba31,
     0xa67f0001, 0x71378000, 0x19fc0000, 0x96db0000, 0x3a8b6dfd, 0xebcaaef3, 0x2c6d478f, 0xac8e6c88},
    {0xf7750009, 0xcf3cc000, 0xc3d60000, 0x04920000, 0x029519a9, 0xf8e836ba, 0x7a87f14e, 0x9e16981a,
     0xd46a0000, 0x8dc8c000, 0xa5af0000, 0x4a290000, 0xfc4e427a, 0xc9b4866c, 0x98369604, 0xf746c320},
    {0x774400f0, 0xf15a0000, 0xf5b20000, 0x34140000, 0x89377e8c, 0x5a8bec25, 0x0bc3cd1e, 0xcf3775cb,
     0xf46c0050, 0x96180000, 0x14a50000, 0x031f0000, 0x42947eb8, 0x66bf7e19, 0x9ca470d2, 0x8a341574},
    {0xe8870170, 0x9d720000, 0x12db0000, 0xd4220000, 0xf2886b27, 0xa921e543, 0x4ef8b518, 0x618813b1,
     0xb4370060, 0x0c4c0000, 0x56c20000, 0x5cae0000, 0x94541f3f, 0x3b3ef825, 0x1b365f3d, 0xf3d45758},
    {0x0c720000, 0x49e50f00, 0x42790000, 0x5cea0000, 0x33aa301a, 0x15822514, 0x95a34b7b, 0xb44b0090,
     0xfe220000, 0xa7580500, 0x25d10000, 0xf7600000, 0x893178da, 0x1fd4f860, 0x4ed0a315, 0xa123ff9f},
    {0x45180000, 0xa5b51700, 0xf96a0000, 0x3b480000, 0x1ecc142c, 0x231395d6, 0x16bca6b0, 0xdf33f4df,
     0xb83d0000, 0x16710600, 0x379a0000, 0xf5b10000, 0x228161ac, 0xae48f145, 0x66241616, 0xc5c1eb3e},
    {0x75a40000, 0xc28b2700, 0x94a40000, 0x90f50000, 0xfb7857e0, 0x49ce0bae, 0x1767c483, 0xaedf667e,
     0xd1660000, 0x1bbc0300, 0x9eec0000, 0xf6940000, 0x03024527, 0xcf70fcf2, 0xb4431b17, 0x857f3c2b},
    {0x75c90003, 0x0e10c000, 0xd1200000, 0xbaea0000, 0x8bc42f3e, 0x8758b757, 0xbb28761d, 0x00b72e2b,
     0xeecf0001, 0x6f564000, 0xf33e0000, 0xa79e0000, 0xbdb57219, 0xb711ebc5, 0x4a3b40ba, 0xfeabf254},
    {0x86790000, 0x3f390002, 0xe19ae000, 0x98560000, 0x9565670e, 0x4e88c8ea, 0xd3dd4944, 0x161ddab9,
     0x30b70000, 0xe5d00000, 0xf4f46000, 0x42c40000, 0x63b83d6a, 0x78ba9460, 0x21afa1ea, 0xb0a51834},
    {0x14190000, 0x23ca003c, 0x50df0000, 0x44b60000, 0x1b6c67b0, 0x3cf3ac75, 0x61e610b0, 0xdbcadb80,
     0xe3430000, 0x3a4e0014, 0xf2c60000, 0xaa4e0000, 0xdb1e42a6, 0x256bbe15, 0x123db156, 0x3a4e99d7},
    {0x54500000, 0x0671005c, 0x25ae0000, 0x6a1e0000, 0x2ea54edf, 0x664e8512, 0xbfba18c3, 0x7e715d17,
     0xbc8d0000, 0xfc3b0018, 0x19830000, 0xd10b0000, 0xae1878c4, 0x42a69856, 0x0012da37, 0x2c3b504e},
    {0x69510000, 0xd4e1009c, 0xc3230000, 0xac2f0000, 0xe4950bae, 0xcea415dc, 0x87ec287c, 0xbce1a3ce,
     0xc6730000, 0xaf8d000c, 0xa4c10000, 0x218d0000, 0x23111587, 0x7913512f, 0x1d28ac88, 0x378dd173},
    {0xcc140000, 0xa5630000, 0x5ab90780, 0x3b500000, 0x4bd013ff, 0x879b3418, 0x694348c1, 0xca5a87fe,
     0x819e0000, 0xec570000, 0x66320280, 0x95f30000, 0x5da92802, 0x48f43cbc, 0xe65aa22d, 0x8e67b7fa},
    {0x78230000, 0x12fc0000, 0xa93a0b80, 0x90a50000, 0x713e2879, 0x7ee98924, 0xf08ca062, 0x636f8bab,
     0x02af0000, 0xb7280000, 0xba1c0300, 0x56980000, 0xba8d45d3, 0x8048c667, 0xa95c149a, 0xf4f6ea7b},
    {0xac480000, 0x1ba60000, 0x45fb1380, 0x03430000, 0x5a85316a, 0x1fb250b6, 0xfe72c7fe, 0x91e478f6,
     0x1e4e0000, 0xdecf0000, 0x6df80180, 0x77240000, 0xec47079e, 0xf4a0694e, 0xcda31812, 0x98aa496e},
    {0xaec30000, 0x9c4f0001, 0x79d1e000, 0x2c150000, 0x45cc75b3, 0x6650b736, 0xab92f78f, 0xa312567b,
     0xdb250000, 0x09290000, 0x49aac000, 0x81e10000, 0xcafe6b59, 0x42793431, 0x43566b76, 0xe86cba2e},
    {0x58430000, 0x807e0000, 0x78330001, 0xc66b3800, 0xe7375cdc, 0x79ad3fdd, 0xac73fe6f, 0x3a4479b1,
     0x1d5a0000, 0x2b720000, 0x488d0000, 0xaf611800, 0x25cb2ec5, 0xc879bfd0, 0x81a20429, 0x1e7536a6},
    {0xa53b0000, 0x14260000, 0x4e30001e, 0x7cae0000, 0x8f9e0dd5, 0x78dfaa3d, 0xf73168d8, 0x0b1b4946,
     0x07ed0000, 0xb2500000, 0x8774000a, 0x970d0000, 0x437223ae, 0x48c76ea4, 0xf4786222, 0x9075b1ce},
    {0x88980000, 0x1f940000, 0x7fcf002e, 0xfb4e0000, 0xf158079a, 0x61ae9167, 0xa895706c, 0xe6107494,
     0x0bc20000, 0xdb630000, 0x7e88000c, 0x15860000, 0x91fd48f3, 0x7581bb43, 0xf460449e, 0xd8b61463},
    {0x52500000, 0x29540000, 0x6a61004e, 0xf0ff0000, 0x9a317eec, 0x452341ce, 0xcf568fe5, 0x5303130f,
     0x538d0000, 0xa9fc0000, 0x9ef70006, 0x56ff0000, 0x0ae4004e, 0x92c5cdf9, 0xa9444018, 0x7f975691},
    {0xe6280000, 0x4c4b0000, 0xa8550000, 0xd3d002e0, 0xd86130b8, 0x98a7b0da, 0x289506b4, 0xd75a4897,
     0xf0c50000, 0x59230000, 0x45820000, 0xe18d00c0, 0x3b6d0631, 0xc2ed5699, 0xcbe0fe1c, 0x56a7b19f},
    {0xb4310000, 0x77330000, 0xb15d0000, 0x7fd004e0, 0x78a26138, 0xd116c35d, 0xd256d489, 0x4e6f74de,
     0xe3060000, 0xbdc10000, 0x87130000, 0xbff20060, 0x2eba0a1a, 0x8db53751, 0x73c5ab06, 0x5bd61539},
    {0x02f20000, 0xa2810000, 0x873f0000, 0xe36c7800, 0x1e1d74ef, 0x073d2bd6, 0xc4c23237, 0x7f32259e,
     0xbadd0000, 0x13ad0000, 0xb7e70000, 0xf7282800, 0xdf45144d, 0x361ac33a, 0xea5a8d14, 0x2a2c18f0},
    {0x1e6c0000, 0xc4420000, 0x8a2e0000, 0xbcb6b800, 0x2c4413b6, 0x8bfdd3da, 0x6a0c1bc8, 0xb99dc2eb,
     0x92560000, 0x1eda0000, 0xea510000, 0xe8b13000, 0xa93556a5, 0xebfb6199, 0xb15c2254, 0x33c5244f},
    {0x033d0000, 0x08b30000, 0xf33a0000, 0x3ac20007, 0x51298a50, 0x6b6e661f, 0x0ea5cfe3, 0xe6da7ffe,
     0xa8da0000, 0x96be0000, 0x5c1d0000, 0x07da0002, 0x7d669583, 0x1f98708a, 0xbb668808, 0xda878000},
    {0x01930000, 0xe7820000, 0xedfb0000, 0xcf0c000b, 0x8dd08d58, 0xbca3b42e, 0x063661e1, 0x536f9e7b,
     0x92280000, 0xdc850000, 0x57fa0000, 0x56dc0003, 0xbae92316, 0x5aefa30c, 0x90cef752, 0x7b1675d7},
    {0x5fa80000, 0x56030000, 0x43ae0000, 0x64f30013, 0x257e86bf, 0x1311944e, 0x541e95bf, 0x8ea4db69,
     0x00440000, 0x7f480000, 0xda7c0000, 0x2a230001, 0x3badc9cc, 0xa9b69c87, 0x030a9e60, 0xbe0a679e},
    {0xee930000, 0xd6070000, 0x92c10000, 0x2b9801e0, 0x9451287c, 0x3b6cfb57, 0x45312374, 0x201f6a64,
     0x7b280000, 0x57420000, 0xa9e50000, 0x634300a0, 0x9edb442f, 0x6d9995bb, 0x27f83b03, 0xc7ff60f0},
};

// kExpand[u][v] is the expansion of a block whose only non-zero byte is byte u = v.
struct ExpandTables {
    uint32_t t[8][256][16];
    constexpr ExpandTables() : t()
    {
        uint32_t bit[64][16] = {};
        for (int k = 0; k < 32; k++) {
            for (int w = 0; w < 8; w++) {
                const uint32_t x = kGenerator[k][w], y = kGenerator[k][w + 8];
                bit[2 * k][w] = x;
                bit[2 * k][w + 8] = y;
                bit[2 * k + 1][w] = y;
                bit[2 * k + 1][w + 8] = x ^ y;
            }
        }
        for (int u = 0; u < 8; u++) {
            for (int v = 1; v < 256; v++) {
                const int nLow = __builtin_ctz(unsigned(v));
                for (int w = 0; w < 16; w++) t[u][v][w] = t[u][v & (v - 1)][w] ^ bit[8 * u + nLow][w];
            }
        }
    }
};

constexpr ExpandTables kExpand{};

// Round constants of the block permutation; those of the final permutation replace
// each 16-bit half ff00, f0f0, cccc, aaaa by caf9, 639c, 0ff0, f9c0.
const uint32_t kAlpha[32] = {
    0xff00f0f0, 0xccccaaaa, 0xf0f0cccc, 0xff00aaaa, 0xccccaaaa, 0xf0f0ff00, 0xaaaacccc, 0xf0f0ff00,
    0xf0f0cccc, 0xaaaaff00, 0xccccff00, 0xaaaaf0f0, 0xaaaaf0f0, 0xff00cccc, 0xccccf0f0, 0xff00aaaa,
    0xccccaaaa, 0xff00f0f0, 0xff00aaaa, 0xf0f0cccc, 0xf0f0ff00, 0xccccaaaa, 0xf0f0ff00, 0xaaaacccc,
    0xaaaaff00, 0xf0f0cccc, 0xaaaaf0f0, 0xccccff00, 0xff00cccc, 0xaaaaf0f0, 0xff00aaaa, 0xccccf0f0,
};

const uint32_t kAlphaFinal[32] = {
    0xcaf9639c, 0x0ff0f9c0, 0x639c0ff0, 0xcaf9f9c0, 0x0ff0f9c0, 0x639ccaf9, 0xf9c00ff0, 0x639ccaf9,
    0x639c0ff0, 0xf9c0caf9, 0x0ff0caf9, 0xf9c0639c, 0xf9c0639c, 0xcaf90ff0, 0x0ff0639c, 0xcaf9f9c0,
    0x0ff0f9c0, 0xcaf9639c, 0xcaf9f9c0, 0x639c0ff0, 0x639ccaf9, 0x0ff0f9c0, 0x639ccaf9, 0xf9c00ff0,
    0xf9c0caf9, 0x639c0ff0, 0xf9c0639c, 0x0ff0caf9, 0xcaf90ff0, 0xf9c0639c, 0xcaf9f9c0, 0x0ff0639c,
};

inline uint32_t Rotl(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The 4-bit S-box {8, 6, 7, 9, 3, 12, 10, 15, 13, 1, 14, 4, 0, 11, 5, 2} on every
// column of words a, b, c, d at once (a holds the least significant input and
// output bit), as a 15-gate circuit; W is a 32-bit word or a vector of them.
template <typename W>
__attribute__((always_inline)) inline void Sbox(W& a, W& b, W& c, W& d)
{
    W t = a;
    a &= c;
    a ^= d;
    c ^= b;
    c ^= a;
    d |= t;
    d ^= b;
    t ^= c;
    b = d;
    d |= t;
    d ^= a;
    a &= b;
    t ^= a;
    b ^= d;
    b ^= t;
    a = c;
    c = b;
    b = d;
    d = ~t;
}

inline void Diffuse(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d)
{
    a = Rotl(a, 13);
    c = Rotl(c, 3);
    b ^= a ^ c;
    d ^= c ^ (a << 3);
    b = Rotl(b, 1);
    d = Rotl(d, 7);
    a ^= b ^ d;
    c ^= d ^ (b << 7);
    a = Rotl(a, 5);
    c = Rotl(c, 22);
}

// nRounds rounds on the 4 x 8 word state s (row-major): constants and round number,
// S-box down each column, then the diffusion on the eight diagonals and four more
// word quadruples.
inline void Permute(uint32_t s[32], const uint32_t alpha[32], int nRounds)
{
    for (int r = 0; r < nRounds; r++) {
        for (int i = 0; i < 32; i++) s[i] ^= alpha[i];
        s[1] ^= uint32_t(r);
        for (int i = 0; i < 8; i++) Sbox(s[i], s[i + 8], s[i + 16], s[i + 24]);
        Diffuse(s[0], s[9], s[18], s[27]);
        Diffuse(s[1], s[10], s[19], s[28]);
        Diffuse(s[2], s[11], s[20], s[29]);
        Diffuse(s[3], s[12], s[21], s[30]);
        Diffuse(s[4], s[13], s[22], s[31]);
        Diffuse(s[5], s[14], s[23], s[24]);
        Diffuse(s[6], s[15], s[16], s[25]);
        Diffuse(s[7], s[8], s[17], s[26]);
        Diffuse(s[0], s[2], s[5], s[7]);
        Diffuse(s[16], s[19], s[21], s[22]);
        Diffuse(s[9], s[11], s[12], s[14]);
        Diffuse(s[25], s[26], s[28], s[31]);
    }
}

// One compression per 8-byte block: expand the block, interleave it with the
// chaining value, permute, and fold rows 0 and 2 of the result into the chaining value.
void CompressPortable(uint32_t hOut[16], const unsigned char* p, size_t nBlocks, const uint32_t alpha[32],
                      int nRounds)
{
    uint32_t h[16];
    std::memcpy(h, hOut, sizeof(h));
    for (; nBlocks > 0; nBlocks--, p += 8) {
        uint32_t m[16];
        std::memcpy(m, kExpand.t[0][p[0]], sizeof(m));
        for (int u = 1; u < 8; u++) {
            const uint32_t* e = kExpand.t[u][p[u]];
            for (int w = 0; w < 16; w++) m[w] ^= e[w];
        }
        uint32_t s[32] = {
            m[0],  m[1],  h[0],  h[1],  m[2],  m[3],  h[2],  h[3],
            h[4],  h[5],  m[4],  m[5],  h[6],  h[7],  m[6],  m[7],
            m[8],  m[9],  h[8],  h[9],  m[10], m[11], h[10], h[11],
            h[12], h[13], m[12], m[13], h[14], h[15], m[14], m[15],
        };
        Permute(s, alpha, nRounds);
        for (int i = 0; i < 8; i++) {
            h[i] ^= s[i];
            h[i + 8] ^= s[i + 16];
        }
    }
    std::memcpy(hOut, h, sizeof(h));
}

// The AVX2 path holds each state row in one register. The S-box wants the rows
// aligned column by column, the first diffusion layer wants row k turned left by
// k columns so the diagonals line up, and the second wants its four quadruples
// side by side; each row therefore moves between three column orders per round:
//   C    lane j holds column kOrderC[j], the same for every row;
//   D_k  lane j holds column kOrderC[j] + k (mod 8): the diagonals in lanes;
//   Q_k  lane j holds column kOrderQ[k][j]: quadruple member a of row k in lane k,
//        c in lane k + 4, b in lane k ^ 1, d in lane (k ^ 1) + 4.
// kOrderC is chosen equal to Q_0 and D_0, so row 0 stays put; only the copy of
// Q_k with its halves exchanged, which the packed diffusion also takes, costs
// row 0 a move.
constexpr int kOrderC[8] = {0, 2, 1, 3, 5, 7, 4, 6};
constexpr int kOrderQ[4][8] = {
    {0, 2, 1, 3, 5, 7, 4, 6},
    {3, 1, 0, 2, 6, 4, 5, 7},
    {1, 2, 0, 3, 4, 7, 5, 6},
    {0, 3, 2, 1, 5, 6, 7, 4},
};

constexpr int LaneOf(const int (&order)[8], int nCol)
{
    int j = 0;
    while (order[j] != nCol) j++;
    return j;
}

// Lane selectors for _mm256_permutevar8x32_epi32: toD, toQ and toC for rows
// 1..3 (index k - 1); toQSwapped[k] goes from D_k to Q_k with its halves exchanged.
struct MoveTables {
    int32_t toD[3][8];
    int32_t toQ[3][8];
    int32_t toC[3][8];
    int32_t toQSwapped[4][8];
    int32_t fromNatural[8];
    int32_t toNatural[8];
    constexpr MoveTables() : toD(), toQ(), toC(), toQSwapped(), fromNatural(), toNatural()
    {
        for (int k = 0; k < 4; k++) {
            for (int j = 0; j < 8; j++) {
                if (k > 0) {
                    toD[k - 1][j] = LaneOf(kOrderC, (kOrderC[j] + k) % 8);
                    toQ[k - 1][j] = LaneOf(kOrderC, (kOrderQ[k][j] - k + 8) % 8);
                    toC[k - 1][j] = LaneOf(kOrderQ[k], kOrderC[j]);
                }
                toQSwapped[k][j] = LaneOf(kOrderC, (kOrderQ[k][(j + 4) % 8] - k + 8) % 8);
            }
        }
        for (int j = 0; j < 8; j++) {
            fromNatural[j] = kOrderC[j];
            toNatural[j] = LaneOf(kOrderC, j);
        }
    }
};

constexpr MoveTables kMove{};

#define HAMSI_AVX2 __attribute__((target("avx2"), always_inline)) inline

HAMSI_AVX2 __m256i Load256(const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

HAMSI_AVX2 __m256i Load256(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

template <int N>
HAMSI_AVX2 __m256i Rotl256(__m256i x)
{
    return _mm256_or_si256(_mm256_slli_epi32(x, N), _mm256_srli_epi32(x, 32 - N));
}

HAMSI_AVX2 __m256i RotlVar(__m256i x, __m256i n, __m256i nRest)
{
    return _mm256_or_si256(_mm256_sllv_epi32(x, n), _mm256_srlv_epi32(x, nRest));
}

// Diffuse on all eight diagonals, rows in the D orders.
HAMSI_AVX2 void DiffuseRows(__m256i& a, __m256i& b, __m256i& c, __m256i& d)
{
    a = Rotl256<13>(a);
    c = Rotl256<3>(c);
    b = _mm256_xor_si256(b, _mm256_xor_si256(a, c));
    d = _mm256_xor_si256(d, _mm256_xor_si256(c, _mm256_slli_epi32(a, 3)));
    b = Rotl256<1>(b);
    d = Rotl256<7>(d);
    a = _mm256_xor_si256(a, _mm256_xor_si256(b, d));
    c = _mm256_xor_si256(c, _mm256_xor_si256(d, _mm256_slli_epi32(b, 7)));
    a = Rotl256<5>(a);
    c = Rotl256<22>(c);
}

// Diffuse on the four quadruples packed as x = (a | c) and y = (b | d), one
// quadruple per lane of each half, with copies xs = (c | a) and ys = (d | b)
// carried along so no step waits for a move across the halves.
HAMSI_AVX2 void DiffusePacked(__m256i& x, __m256i xs, __m256i& y, __m256i ys)
{
    const __m256i shift1 = _mm256_setr_epi32(0, 0, 0, 0, 3, 3, 3, 3);
    const __m256i shift2 = _mm256_setr_epi32(0, 0, 0, 0, 7, 7, 7, 7);
    x = RotlVar(x, _mm256_setr_epi32(13, 13, 13, 13, 3, 3, 3, 3), _mm256_setr_epi32(19, 19, 19, 19, 29, 29, 29, 29));
    xs = RotlVar(xs, _mm256_setr_epi32(3, 3, 3, 3, 13, 13, 13, 13), _mm256_setr_epi32(29, 29, 29, 29, 19, 19, 19, 19));
    y = _mm256_xor_si256(y, _mm256_xor_si256(x, _mm256_sllv_epi32(xs, shift1)));
    ys = _mm256_xor_si256(ys, _mm256_xor_si256(xs, _mm256_sllv_epi32(x, _mm256_setr_epi32(3, 3, 3, 3, 0, 0, 0, 0))));
    y = RotlVar(y, _mm256_setr_epi32(1, 1, 1, 1, 7, 7, 7, 7), _mm256_setr_epi32(31, 31, 31, 31, 25, 25, 25, 25));
    ys = RotlVar(ys, _mm256_setr_epi32(7, 7, 7, 7, 1, 1, 1, 1), _mm256_setr_epi32(25, 25, 25, 25, 31, 31, 31, 31));
    x = _mm256_xor_si256(x, _mm256_xor_si256(y, _mm256_sllv_epi32(ys, shift2)));
    x = RotlVar(x, _mm256_setr_epi32(5, 5, 5, 5, 22, 22, 22, 22), _mm256_setr_epi32(27, 27, 27, 27, 10, 10, 10, 10));
}

// Rows in the C order; alpha rows already in the C order.
HAMSI_AVX2 void PermuteAvx2(__m256i r[4], const __m256i alpha[4], int nRounds)
{
    __m256i r0 = r[0], r1 = r[1], r2 = r[2], r3 = r[3];
    const __m256i toD1 = Load256(kMove.toD[0]), toD2 = Load256(kMove.toD[1]), toD3 = Load256(kMove.toD[2]);
    const __m256i toQ1 = Load256(kMove.toQ[0]), toQ2 = Load256(kMove.toQ[1]), toQ3 = Load256(kMove.toQ[2]);
    const __m256i toC1 = Load256(kMove.toC[0]), toC2 = Load256(kMove.toC[1]), toC3 = Load256(kMove.toC[2]);
    const __m256i toQs0 = Load256(kMove.toQSwapped[0]), toQs1 = Load256(kMove.toQSwapped[1]);
    const __m256i toQs2 = Load256(kMove.toQSwapped[2]), toQs3 = Load256(kMove.toQSwapped[3]);
    for (int n = 0; n < nRounds; n++) {
        // The round number goes into column 1 of row 0, lane 2 of the C order.
        r0 = _mm256_xor_si256(r0, _mm256_xor_si256(alpha[0], _mm256_setr_epi32(0, 0, n, 0, 0, 0, 0, 0)));
        r1 = _mm256_xor_si256(r1, alpha[1]);
        r2 = _mm256_xor_si256(r2, alpha[2]);
        r3 = _mm256_xor_si256(r3, alpha[3]);
        Sbox(r0, r1, r2, r3);

        r1 = _mm256_permutevar8x32_epi32(r1, toD1);
        r2 = _mm256_permutevar8x32_epi32(r2, toD2);
        r3 = _mm256_permutevar8x32_epi32(r3, toD3);
        DiffuseRows(r0, r1, r2, r3);

        const __m256i s0 = _mm256_permutevar8x32_epi32(r0, toQs0);
        const __m256i s1 = _mm256_permutevar8x32_epi32(r1, toQs1);
        const __m256i s2 = _mm256_permutevar8x32_epi32(r2, toQs2);
        const __m256i s3 = _mm256_permutevar8x32_epi32(r3, toQs3);
        r1 = _mm256_permutevar8x32_epi32(r1, toQ1);
        r2 = _mm256_permutevar8x32_epi32(r2, toQ2);
        r3 = _mm256_permutevar8x32_epi32(r3, toQ3);
        // Lanes k and k + 4 of Q_k give x = (a | c), lanes k ^ 1 and (k ^ 1) + 4 give
        // y = (b | d) with neighbouring lanes exchanged.
        __m256i x = _mm256_blend_epi32(_mm256_blend_epi32(r0, r1, 0x22), _mm256_blend_epi32(r2, r3, 0x88), 0xcc);
        __m256i y = _mm256_blend_epi32(_mm256_blend_epi32(r1, r0, 0x22), _mm256_blend_epi32(r3, r2, 0x88), 0xcc);
        const __m256i xs = _mm256_blend_epi32(_mm256_blend_epi32(s0, s1, 0x22), _mm256_blend_epi32(s2, s3, 0x88), 0xcc);
        const __m256i ys = _mm256_blend_epi32(_mm256_blend_epi32(s1, s0, 0x22), _mm256_blend_epi32(s3, s2, 0x88), 0xcc);
        y = _mm256_shuffle_epi32(y, 0xb1);
        DiffusePacked(x, xs, y, _mm256_shuffle_epi32(ys, 0xb1));
        y = _mm256_shuffle_epi32(y, 0xb1);
        // Rows 0 and 3 take their quadruples back from the same lanes of x and y,
        // and so do rows 1 and 2.
        const __m256i m03 = _mm256_blend_epi32(x, y, 0x66);
        const __m256i m12 = _mm256_blend_epi32(x, y, 0x99);
        r0 = _mm256_blend_epi32(r0, m03, 0x33);
        r1 = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(r1, m12, 0x33), toC1);
        r2 = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(r2, m12, 0xcc), toC2);
        r3 = _mm256_permutevar8x32_epi32(_mm256_blend_epi32(r3, m03, 0xcc), toC3);
    }
    r[0] = r0;
    r[1] = r1;
    r[2] = r2;
    r[3] = r3;
}

// CompressPortable with the expansion in 256-bit XORs and the state in registers.
__attribute__((target("avx2"))) void CompressAvx2(uint32_t hOut[16], const unsigned char* p, size_t nBlocks,
                                                  const uint32_t alphaIn[32], int nRounds)
{
    const __m256i fromNatural = Load256(kMove.fromNatural), toNatural = Load256(kMove.toNatural);
    __m256i alpha[4];
    for (int k = 0; k < 4; k++) alpha[k] = _mm256_permutevar8x32_epi32(Load256(alphaIn + 8 * k), fromNatural);
    __m256i h0 = Load256(hOut), h1 = Load256(hOut + 8);
    for (; nBlocks > 0; nBlocks--, p += 8) {
        __m256i m0 = Load256(kExpand.t[0][p[0]]), m1 = Load256(kExpand.t[0][p[0]] + 8);
        for (int u = 1; u < 8; u++) {
            m0 = _mm256_xor_si256(m0, Load256(kExpand.t[u][p[u]]));
            m1 = _mm256_xor_si256(m1, Load256(kExpand.t[u][p[u]] + 8));
        }
        // Row 0 is m0 m1 h0 h1 m2 m3 h2 h3 and row 1 h4 h5 m4 m5 h6 h7 m6 m7; in
        // the C order, the message and chaining words alternate.
        const __m256i lowPairs = _mm256_setr_epi32(0, 0, 1, 1, 3, 3, 2, 2);
        const __m256i highPairs = _mm256_setr_epi32(4, 4, 5, 5, 7, 7, 6, 6);
        __m256i r[4] = {
            _mm256_blend_epi32(_mm256_permutevar8x32_epi32(m0, lowPairs), _mm256_permutevar8x32_epi32(h0, lowPairs), 0xaa),
            _mm256_blend_epi32(_mm256_permutevar8x32_epi32(h0, highPairs), _mm256_permutevar8x32_epi32(m0, highPairs), 0xaa),
            _mm256_blend_epi32(_mm256_permutevar8x32_epi32(m1, lowPairs), _mm256_permutevar8x32_epi32(h1, lowPairs), 0xaa),
            _mm256_blend_epi32(_mm256_permutevar8x32_epi32(h1, highPairs), _mm256_permutevar8x32_epi32(m1, highPairs), 0xaa),
        };
        PermuteAvx2(r, alpha, nRounds);
        h0 = _mm256_xor_si256(h0, _mm256_permutevar8x32_epi32(r[0], toNatural));
        h1 = _mm256_xor_si256(h1, _mm256_permutevar8x32_epi32(r[2], toNatural));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(hOut), h0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(hOut + 8), h1);
}

void Compress(sph_hamsi512_state* cc, const unsigned char* p, size_t nBlocks, const uint32_t alpha[32], int nRounds)
{
    if (cc->fAvx2) CompressAvx2(cc->h, p, nBlocks, alpha, nRounds);
    else CompressPortable(cc->h, p, nBlocks, alpha, nRounds);
}

} // namespace

void sph_hamsi512_init(sph_hamsi512_state* cc)
{
    std::memcpy(cc->h, kHamsi512Iv, sizeof(kHamsi512Iv));
    cc->nBytes = 0;
    cc->nBuffered = 0;
    cc->fAvx2 = SphCpuHasAvx2();
}

void sph_hamsi512(sph_hamsi512_state* cc, const void* data, size_t len)
{
    cc->nBytes += len;
    SphAbsorbBlockRuns(cc->buf, cc->nBuffered, data, len,
                       [cc](const unsigned char* p, size_t nBlocks) { Compress(cc, p, nBlocks, kAlpha, 6); });
}

void sph_hamsi512_close(sph_hamsi512_state* cc, void* dst)
{
    // The message ends with a 1 bit and zeros up to the block; the bit length,
    // big-endian, then fills the final block.
    cc->buf[cc->nBuffered] = 0x80;
    std::memset(cc->buf + cc->nBuffered + 1, 0, 7 - cc->nBuffered);
    Compress(cc, cc->buf, 1, kAlpha, 6);
    unsigned char tail[8];
    SphStoreBe64(tail, cc->nBytes << 3);
    Compress(cc, tail, 1, kAlphaFinal, 12);

    unsigned char* out = static_cast<unsigned char*>(dst);
    for (int i = 0; i < 16; i++) SphStoreBe32(out + 4 * i, cc->h[i]);
    sph_hamsi512_init(cc);
}
