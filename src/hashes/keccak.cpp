// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "hashes/keccak.h"

#include <cstring>

namespace {

// Computes 64-byte Keccak-512 digests from a message fed in pieces. Init clears the context, each
// update hands complete 72-byte blocks to AbsorbBlock, and close pads what is left, absorbs it,
// writes the digest and leaves the context ready for another message. All three share the lanes in
// cc->a and the pending bytes in cc->buf, so init has to run before the first update. The round
// constants are generated at compile time and checked against three expected values.
const size_t KECCAK512_RATE = 72;
// close writes at index KECCAK512_RATE - 1 and AbsorbBlock reads 72 bytes from buf, so a buffer of
// another size must stop the build.
static_assert(sizeof(sph_keccak512_state::buf) == KECCAK512_RATE, "the buffer holds one block");

// Round constant of round ir: bit 2^j - 1 is output 7 * ir + j of the LFSR
// x^8 + x^6 + x^5 + x^4 + 1 started at 1.
struct KeccakRoundConstants {
    uint64_t rc[24];
    // Value-initialising rc gives the array defined contents from the start, which a constexpr
    // constructor may require. The loops then fill every entry.
    constexpr KeccakRoundConstants() : rc()
    {
        // Declared outside the round loop because the register runs on from round to round, 168
        // steps in all. Restarting it per round would make all 24 constants equal.
        uint8_t lfsr = 1;
        for (int ir = 0; ir < 24; ir++) {
            uint64_t c = 0;
            for (int j = 0; j < 7; j++) {
                // The bit positions are 0, 1, 3, 7, 15, 31 and 63, so the shifted one has to be 64
                // bits wide. In round 1 the register is odd at j = 1, 3 and 4, which sets bits 1,
                // 7 and 15 and gives 0x8082.
                if (lfsr & 1) c |= uint64_t(1) << ((1 << j) - 1);
                // The cast drops the x^8 term, so 0x71 holds just the lower terms of the
                // polynomial: 0x80 shifts to 0x100, the XOR gives 0x171, and 0x71 is kept.
                lfsr = static_cast<uint8_t>((lfsr & 0x80) ? ((lfsr << 1) ^ 0x71) : (lfsr << 1));
            }
            rc[ir] = c;
        }
    }
};

constexpr KeccakRoundConstants KECCAK_RC;
static_assert(KECCAK_RC.rc[0] == 0x0000000000000001ULL, "Keccak round constant 0");
static_assert(KECCAK_RC.rc[3] == 0x8000000080008000ULL, "Keccak round constant 3");
// The last constant depends on the register having stepped correctly through all the earlier
// rounds, so a slip in the feedback or the step count shows up here.
static_assert(KECCAK_RC.rc[23] == 0x8000000080008008ULL, "Keccak round constant 23");

// n must be 1 to 63, since 0 would shift by 64, which is undefined. Lane (0,0) has rotation 0, so
// the round macro assigns b00 without calling this.
inline uint64_t Rotl64(uint64_t x, unsigned n) { return (x << n) | (x >> (64 - n)); }

// One round on the lanes held in locals aXY (x column, y row): theta, rho and pi
// folded into one pass that writes bXY, then chi and iota back into aXY.
// The lanes (1,0), (2,0), (3,1), (2,2), (2,3) and (0,4) are held complemented
// across rounds; theta, rho and pi carry complements through unchanged, and with
// this choice chi needs one NOT per row instead of five, each lane's AND turning
// into an AND or an OR of the stored values.
#define KECCAK_ROUND(rc)                                                            \
    do {                                                                            \
        uint64_t c0 = a00 ^ a01 ^ a02 ^ a03 ^ a04;                                  \
        uint64_t c1 = a10 ^ a11 ^ a12 ^ a13 ^ a14;                                  \
        uint64_t c2 = a20 ^ a21 ^ a22 ^ a23 ^ a24;                                  \
        uint64_t c3 = a30 ^ a31 ^ a32 ^ a33 ^ a34;                                  \
        uint64_t c4 = a40 ^ a41 ^ a42 ^ a43 ^ a44;                                  \
        uint64_t d0 = c4 ^ Rotl64(c1, 1);                                           \
        uint64_t d1 = c0 ^ Rotl64(c2, 1);                                           \
        uint64_t d2 = c1 ^ Rotl64(c3, 1);                                           \
        uint64_t d3 = c2 ^ Rotl64(c4, 1);                                           \
        uint64_t d4 = c3 ^ Rotl64(c0, 1);                                           \
        /* B[y, 2x + 3y] = rot(A[x, y] ^ D[x], r[x, y]) */                          \
        uint64_t b00 = a00 ^ d0;                                                    \
        uint64_t b02 = Rotl64(a10 ^ d1, 1);                                         \
        uint64_t b04 = Rotl64(a20 ^ d2, 62);                                        \
        uint64_t b01 = Rotl64(a30 ^ d3, 28);                                        \
        uint64_t b03 = Rotl64(a40 ^ d4, 27);                                        \
        uint64_t b13 = Rotl64(a01 ^ d0, 36);                                        \
        uint64_t b10 = Rotl64(a11 ^ d1, 44);                                        \
        uint64_t b12 = Rotl64(a21 ^ d2, 6);                                         \
        uint64_t b14 = Rotl64(a31 ^ d3, 55);                                        \
        uint64_t b11 = Rotl64(a41 ^ d4, 20);                                        \
        uint64_t b21 = Rotl64(a02 ^ d0, 3);                                         \
        uint64_t b23 = Rotl64(a12 ^ d1, 10);                                        \
        uint64_t b20 = Rotl64(a22 ^ d2, 43);                                        \
        uint64_t b22 = Rotl64(a32 ^ d3, 25);                                        \
        uint64_t b24 = Rotl64(a42 ^ d4, 39);                                        \
        uint64_t b34 = Rotl64(a03 ^ d0, 41);                                        \
        uint64_t b31 = Rotl64(a13 ^ d1, 45);                                        \
        uint64_t b33 = Rotl64(a23 ^ d2, 15);                                        \
        uint64_t b30 = Rotl64(a33 ^ d3, 21);                                        \
        uint64_t b32 = Rotl64(a43 ^ d4, 8);                                         \
        uint64_t b42 = Rotl64(a04 ^ d0, 18);                                        \
        uint64_t b44 = Rotl64(a14 ^ d1, 2);                                         \
        uint64_t b41 = Rotl64(a24 ^ d2, 61);                                        \
        uint64_t b43 = Rotl64(a34 ^ d3, 56);                                        \
        uint64_t b40 = Rotl64(a44 ^ d4, 14);                                        \
        uint64_t nb20 = ~b20;                                                       \
        a00 = b00 ^ (b10 | b20) ^ (rc);                                             \
        a10 = b10 ^ (nb20 | b30);                                                   \
        a20 = b20 ^ (b30 & b40);                                                    \
        a30 = b30 ^ (b40 | b00);                                                    \
        a40 = b40 ^ (b00 & b10);                                                    \
        uint64_t nb41 = ~b41;                                                       \
        a01 = b01 ^ (b11 | b21);                                                    \
        a11 = b11 ^ (b21 & b31);                                                    \
        a21 = b21 ^ (b31 | nb41);                                                   \
        a31 = b31 ^ (b41 | b01);                                                    \
        a41 = b41 ^ (b01 & b11);                                                    \
        uint64_t nb32 = ~b32;                                                       \
        a02 = b02 ^ (b12 | b22);                                                    \
        a12 = b12 ^ (b22 & b32);                                                    \
        a22 = b22 ^ (nb32 & b42);                                                   \
        a32 = nb32 ^ (b42 | b02);                                                   \
        a42 = b42 ^ (b02 & b12);                                                    \
        uint64_t nb33 = ~b33;                                                       \
        a03 = b03 ^ (b13 & b23);                                                    \
        a13 = b13 ^ (b23 | b33);                                                    \
        a23 = b23 ^ (nb33 | b43);                                                   \
        a33 = nb33 ^ (b43 & b03);                                                   \
        a43 = b43 ^ (b03 | b13);                                                    \
        uint64_t nb14 = ~b14;                                                       \
        a04 = b04 ^ (nb14 & b24);                                                   \
        a14 = nb14 ^ (b24 | b34);                                                   \
        a24 = b24 ^ (b34 & b44);                                                    \
        a34 = b34 ^ (b44 | b04);                                                    \
        a44 = b44 ^ (b04 & b14);                                                    \
    } while (0)

// XORs one 72-byte block into the rate lanes and applies Keccak-f[1600].
void AbsorbBlock(uint64_t st[25], const unsigned char* block)
{
    // Lanes are loaded in the order x + 5 * y. For a complemented lane, ~s ^ m equals ~(s ^ m), so
    // the block can be XORed in directly and the lane stays in complemented form.
    uint64_t a00 = st[0] ^ SphLoadLe64(block + 0), a10 = ~st[1] ^ SphLoadLe64(block + 8);
    uint64_t a20 = ~st[2] ^ SphLoadLe64(block + 16), a30 = st[3] ^ SphLoadLe64(block + 24);
    uint64_t a40 = st[4] ^ SphLoadLe64(block + 32), a01 = st[5] ^ SphLoadLe64(block + 40);
    uint64_t a11 = st[6] ^ SphLoadLe64(block + 48), a21 = st[7] ^ SphLoadLe64(block + 56);
    // Lane 8 takes block bytes 64 to 71, the last of the rate. Lanes 9 to 24 are the capacity and
    // are loaded without any message input.
    uint64_t a31 = ~st[8] ^ SphLoadLe64(block + 64), a41 = st[9];
    uint64_t a02 = st[10], a12 = st[11], a22 = ~st[12], a32 = st[13], a42 = st[14];
    uint64_t a03 = st[15], a13 = st[16], a23 = ~st[17], a33 = st[18], a43 = st[19];
    uint64_t a04 = ~st[20], a14 = st[21], a24 = st[22], a34 = st[23], a44 = st[24];

    // Each expansion leaves its result in the same aXY locals, so two can follow each other. The
    // step of 2 fits because 24 is even, and ir + 1 stops at 23.
    for (int ir = 0; ir < 24; ir += 2) {
        KECCAK_ROUND(KECCAK_RC.rc[ir]);
        KECCAK_ROUND(KECCAK_RC.rc[ir + 1]);
    }

    // The same six lanes are inverted back, so cc->a holds plain values between blocks. That lets
    // init use simple zeros and close copy lanes 1 and 2 straight into the digest. Any change to
    // the set of complemented lanes must be made in the load, the macro and here together.
    st[0] = a00; st[1] = ~a10; st[2] = ~a20; st[3] = a30; st[4] = a40;
    st[5] = a01; st[6] = a11; st[7] = a21; st[8] = ~a31; st[9] = a41;
    st[10] = a02; st[11] = a12; st[12] = ~a22; st[13] = a32; st[14] = a42;
    st[15] = a03; st[16] = a13; st[17] = ~a23; st[18] = a33; st[19] = a43;
    st[20] = ~a04; st[21] = a14; st[22] = a24; st[23] = a34; st[24] = a44;
}

#undef KECCAK_ROUND

} // namespace

void sph_keccak512_init(sph_keccak512_state* cc)
{
    std::memset(cc->a, 0, sizeof(cc->a));
    // A zero count is enough to empty the buffer, since close overwrites everything from nBuffered
    // onward before absorbing it.
    cc->nBuffered = 0;
}

void sph_keccak512(sph_keccak512_state* cc, const void* data, size_t len)
{
    // A block is permuted as soon as it is complete: the padding never reaches back into it.
    SphAbsorbBlocks(cc->buf, cc->nBuffered, data, len, [cc](const unsigned char* pBlock) { AbsorbBlock(cc->a, pBlock); });
}

void sph_keccak512_close(sph_keccak512_state* cc, void* dst)
{
    // n is at most 71, so at least one byte is free and the padding always fits in this one block.
    // An empty message gives n = 0 and a block made of padding alone.
    const size_t n = cc->nBuffered;
    // Clears bytes left from earlier use of the buffer, which would otherwise enter the hash. It
    // must come before the two pad bytes are set.
    std::memset(cc->buf + n, 0, KECCAK512_RATE - n);
    cc->buf[n] = 0x01;
    // OR rather than assignment, because with n = 71 both pad marks share the last byte: 0x01 |
    // 0x80 = 0x81. With n = 70 they land in bytes 70 and 71.
    cc->buf[KECCAK512_RATE - 1] |= 0x80;
    AbsorbBlock(cc->a, cc->buf);

    // Output lanes are little-endian, so the first 64 state bytes are the digest.
    unsigned char* out = static_cast<unsigned char*>(dst);
    // The digest's eight lanes fit within the nine rate lanes, so no further permutation is needed
    // to produce output.
    for (int i = 0; i < 8; i++) SphStoreLe64(out + 8 * i, cc->a[i]);
    // Must follow the output loop, since it zeroes the lanes the digest is read from.
    sph_keccak512_init(cc);
}
