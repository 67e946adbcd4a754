// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HASHES_SPH_AES_H
#define QUORVANE_HASHES_SPH_AES_H

// The AES S-box and round tables shared by the AES-based hash functions
// (Groestl, SHAvite-3, ECHO, Fugue), built at compile time from the field
// GF(2^8) mod x^8 + x^4 + x^3 + x + 1 so no hand-copied table can be wrong.
//
// SphAesTable[x] is the MixColumns column of S(x) in little-endian word form:
// byte 0 = 2*S(x), byte 1 = S(x), byte 2 = S(x), byte 3 = 3*S(x). Rotating it
// left by 8, 16 and 24 bits gives the tables of the other three rows.
//
// SphAesRound performs one full AES round (SubBytes, ShiftRows, MixColumns,
// AddRoundKey) on a 128-bit state held as four little-endian column words, as
// the AES-NI instruction AESENC does.

#include <cstdint>

namespace sph_aes_detail {

constexpr uint8_t XTime(uint8_t x) { return uint8_t((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

constexpr uint8_t GfMul(uint8_t a, uint8_t b)
{
    uint8_t r = 0;
    for (int i = 0; i < 8; i++) {
        if (b & 1) r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

constexpr uint8_t Rotl8(uint8_t x, int n) { return uint8_t((x << n) | (x >> (8 - n))); }

constexpr uint8_t Affine(uint8_t b) { return uint8_t(b ^ Rotl8(b, 1) ^ Rotl8(b, 2) ^ Rotl8(b, 3) ^ Rotl8(b, 4) ^ 0x63); }

struct Tables {
    uint8_t sbox[256];
    uint32_t t0[256];
    constexpr Tables() : sbox(), t0()
    {
        // Inverses through powers of the generator 3: x^-1 = 3^(255 - log3 x). Cheap
        // enough for every compiler's constant-evaluation limit.
        uint8_t exp[256] = {}, log[256] = {};
        uint8_t p = 1;
        for (int i = 0; i < 255; i++) {
            exp[i] = p;
            log[p] = uint8_t(i);
            p = uint8_t(p ^ XTime(p));
        }
        for (int i = 0; i < 256; i++) {
            uint8_t inv = i == 0 ? 0 : exp[(255 - log[i]) % 255];
            uint8_t s = Affine(inv);
            sbox[i] = s;
            t0[i] = uint32_t(GfMul(s, 2)) | (uint32_t(s) << 8) | (uint32_t(s) << 16) |
                    (uint32_t(GfMul(s, 3)) << 24);
        }
    }
};

inline constexpr Tables kTables{};

} // namespace sph_aes_detail

inline constexpr const uint8_t* SphAesSbox = sph_aes_detail::kTables.sbox;
inline constexpr const uint32_t* SphAesTable = sph_aes_detail::kTables.t0;

inline uint32_t SphRotl32(uint32_t x, int n) { return (x << n) | (x >> ((32 - n) & 31)); }

/** One AES round on columns x[0..3] (little-endian words), key k[0..3], result in y. */
inline void SphAesRound(const uint32_t x[4], const uint32_t k[4], uint32_t y[4])
{
    for (int c = 0; c < 4; c++) {
        y[c] = SphAesTable[x[c] & 0xff] ^
               SphRotl32(SphAesTable[(x[(c + 1) & 3] >> 8) & 0xff], 8) ^
               SphRotl32(SphAesTable[(x[(c + 2) & 3] >> 16) & 0xff], 16) ^
               SphRotl32(SphAesTable[x[(c + 3) & 3] >> 24], 24) ^ k[c];
    }
}

#endif // QUORVANE_HASHES_SPH_AES_H
