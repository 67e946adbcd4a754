// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "bignum.h"
#include "serialize.h"
#include "test/test_util.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Pins the exact results CBigNum gives when converted to script-number bytes, compact 32-bit form,
// fixed-width integers, text and serialized streams, and in several cases back again, along with
// its arithmetic and error messages. Tables of inputs and expected results drive much of the
// checking. Each test builds its own numbers and shares no state with the others, so they can run
// in any order. Pow2 shifts one left by n to supply values too wide for the conversion or literal
// in question.
CBigNum Pow2(unsigned int n)
{
    return CBigNum(1) << n;
}

} // namespace

// Bytes run from least to most significant, and the top bit of the last byte is the sign. A
// magnitude that already uses that bit gets an extra byte: 127 is 7f, but 128 is 80 00 and -128 is
// 80 80.
TEST(BigNumTest, ScriptNumberForm)
{
    struct Case {
        int64_t value;
        std::vector<unsigned char> vch;
    };
    const Case cases[] = {
        {0, Bytes({})},
        {1, Bytes({0x01})},
        {-1, Bytes({0x81})},
        {127, Bytes({0x7f})},
        {128, Bytes({0x80, 0x00})},
        {-128, Bytes({0x80, 0x80})},
        {255, Bytes({0xff, 0x00})},
        {256, Bytes({0x00, 0x01})},
        {-256, Bytes({0x00, 0x81})},
        {std::numeric_limits<int64_t>::min(), Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x80})},
        {std::numeric_limits<int64_t>::max(), Bytes({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f})},
    };
    for (const Case& c : cases) {
        const CBigNum bn(c.value);
        EXPECT_EQ(bn.getvch(), c.vch) << c.value;
        CBigNum back;
        back.setvch(c.vch);
        EXPECT_TRUE(back == bn) << c.value;
    }
    EXPECT_EQ(CBigNum(std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");

    // Non-minimal forms are accepted.
    EXPECT_TRUE(CBigNum(Bytes({0x01, 0x00})) == 1);
    EXPECT_TRUE(CBigNum(Bytes({0xff, 0x00})) == 255);

    // Unsigned 64-bit values keep their top bit as magnitude.
    EXPECT_EQ(CBigNum(static_cast<unsigned long long>(0x8000000000000000ULL)).getvch(),
              Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00}));
    EXPECT_EQ(CBigNum(0xffffffffffffffffULL).ToString(16), "ffffffffffffffff");
}

// The top byte counts the magnitude's bytes, the low three hold its leading digits, and bit
// 0x00800000 is the sign. 0x80 therefore cannot be 0x01800000, which would read as negative, and
// becomes 0x02008000. Digits beyond the mantissa are lost: 0x12345678 keeps 0x123456.
TEST(BigNumTest, CompactForm)
{
    struct ToCompact {
        CBigNum value;
        uint32_t compact;
    };
    const ToCompact to[] = {
        {0, 0x00000000}, {1, 0x01010000}, {0x80, 0x02008000}, {0x7fffff, 0x037fffff},
        {0x800000, 0x04008000}, {0x12345678, 0x04123456}, {-0x123456, 0x03923456},
    };
    for (const ToCompact& c : to) EXPECT_EQ(c.value.GetCompact(), c.compact) << c.value.ToString();

    struct FromCompact {
        uint32_t compact;
        CBigNum value;
    };
    // A size below three shifts the mantissa right, so 0x01003456 keeps only its leading 00 and
    // gives 0. A larger size shifts left: 0x05009234 is 0x9234 moved up two bytes.
    const FromCompact from[] = {
        {0x01003456, 0}, {0x01123456, 0x12}, {0x02123456, 0x1234}, {0x04123456, 0x12345600},
        {0x04923456, -0x12345600}, {0x00123456, 0}, {0x05009234, CBigNum(0x92340000LL)},
    };
    for (const FromCompact& c : from) {
        CBigNum bn;
        bn.SetFromCompact(c.compact);
        EXPECT_TRUE(bn == c.value) << std::hex << c.compact << " gave " << bn.ToString(16);
    }

    // Values GetCompact produced come back unchanged.
    for (uint32_t c : {0x1d00ffffu, 0x1c0fffffu, 0x04123456u, 0x03923456u, 0x207fffffu}) {
        CBigNum bn;
        // Only normalized forms belong in this list; 0x01003456 above decodes to 0 and would come
        // back as 0.
        EXPECT_EQ(bn.SetFromCompact(c).GetCompact(), c);
    }
}

// The unsigned conversions drop the sign. getuint256 and getuint64 then keep the low bits, so 0 -
// 1 gives 1 and not all ones, while getword and getint32 clamp to their limits.
TEST(BigNumTest, ConversionsToFixedWidths)
{
    const CBigNum big = Pow2(256) + 5;
    EXPECT_TRUE(big.getuint256() == 5);
    EXPECT_TRUE(CBigNum(-5).getuint256() == 5);
    EXPECT_EQ((Pow2(64) + 7).getuint64(), 7u);
    EXPECT_EQ(CBigNum(-7).getuint64(), 7u);
    EXPECT_TRUE((CBigNum(0) - 1).getuint256() == 1);

    EXPECT_EQ(Pow2(40).getint32(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ((-Pow2(40)).getint32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(CBigNum(-5).getint32(), -5);
    EXPECT_EQ(CBigNum(0x7ffffffe).getint32(), 0x7ffffffe);

    EXPECT_EQ(Pow2(70).getword(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(CBigNum(-9).getword(), 9u);

    // uint256 in and out: the raw bytes are the number's little-endian magnitude.
    uint256 h;
    h.SetHex("80000000000000000000000000000000000000000000000000000000000000ff");
    const CBigNum fromHash(h);
    EXPECT_FALSE(fromHash < 0);
    EXPECT_EQ(fromHash.ToString(16), h.GetHex());
    EXPECT_EQ(fromHash.getuint256(), h);
    EXPECT_TRUE(CBigNum(uint256()) == 0);
}

TEST(BigNumTest, ShiftsArithmeticAndErrors)
{
    struct Shift {
        int64_t value;
        unsigned int n;
        int64_t expected;
    };
    // Negative values shift right to 0 even when the count is 0, so -8 >> 1 is not -4.
    const Shift shifts[] = {{5, 1, 2}, {4, 2, 1}, {3, 2, 0}, {-8, 1, 0}, {-8, 0, 0}, {8, 0, 8}, {1, 300, 0}};
    for (const Shift& c : shifts) {
        CBigNum bn(c.value);
        bn >>= c.n;
        EXPECT_TRUE(bn == c.expected) << c.value << " >> " << c.n << " gave " << bn.ToString();
        EXPECT_TRUE((CBigNum(c.value) >> c.n) == c.expected);
    }
    EXPECT_EQ((CBigNum(3) << 100).ToString(16), "3" + std::string(25, '0'));

    // Block trust: 2^256 / (target + 1).
    CBigNum target;
    target.SetFromCompact(0x1d00ffff);
    // The target is 0xffff * 2^208, so the quotient is about 2^48 / 0xffff, or 2^32 + 2^16 + 1,
    // which fits in Low64.
    const CBigNum trust = Pow2(256) / (target + 1);
    EXPECT_EQ(trust.getuint256().Low64(), 0x100010001ULL);

    // Runs through 60, 8 (60 / 7 truncated), -2 and 1.
    CBigNum x = 10;
    x *= 6;
    x /= 7;
    x -= 10;
    x += 3;
    EXPECT_TRUE(x == 1);
    EXPECT_TRUE(CBigNum(-7) / 2 == -3); // truncates toward zero
    EXPECT_TRUE(-CBigNum(4) == -4 && -CBigNum(0) == 0);
    EXPECT_TRUE(CBigNum(2) * 3 - 7 == -1);
    EXPECT_TRUE(CBigNum(-1) < CBigNum(0) && CBigNum(2) >= 2 && CBigNum(3) > 2u && CBigNum(1) != 2);

    // True only for a bignum_error with exactly this text; finishing without a throw gives false.
    auto divides = [](const char* what, auto f) {
        try {
            f();
        } catch (const bignum_error& e) {
            return std::string(e.what()) == what;
        }
        return false;
    };
    EXPECT_TRUE(divides("CBigNum::operator/ : BN_div failed", [] { CBigNum(1) / 0; }));
    EXPECT_TRUE(divides("CBigNum::operator/ : BN_div failed", [] {
        CBigNum a = 1;
        a /= 0;
    }));
    EXPECT_TRUE(divides("CBigNum::ToString() : BN_div failed", [] { CBigNum(5).ToString(0); }));
}

TEST(BigNumTest, TextForms)
{
    EXPECT_EQ(CBigNum(0).ToString(), "0");
    EXPECT_EQ(CBigNum(-255).ToString(), "-255");
    EXPECT_EQ(CBigNum(255).ToString(16), "ff");
    EXPECT_EQ(CBigNum(-5).ToString(2), "-101");
    EXPECT_EQ(Pow2(100).ToString(), "1267650600228229401496703205376");

    struct Hex {
        const char* text;
        int64_t expected;
    };
    // Digits are hexadecimal with or without 0x, and parsing stops at the first other character:
    // "12g" is 0x12, or 18. The last literal is split so that the 1 does not join the \xe9 escape.
    const Hex hex[] = {{"-0x1F", -31}, {"  ff", 255}, {"- 12", -18}, {"12g", 18}, {"0x", 0}, {"", 0}, {"\xe9" "1", 0}};
    for (const Hex& c : hex) {
        CBigNum bn;
        bn.SetHex(c.text);
        EXPECT_TRUE(bn == c.expected) << '"' << c.text << "\" gave " << bn.ToString();
    }
}

TEST(BigNumTest, SerializedForm)
{
    struct Case {
        int value;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {{0, Bytes({0x00})}, {255, Bytes({0x02, 0xff, 0x00})}, {-1, Bytes({0x01, 0x81})}};
    for (const Case& c : cases) {
        CDataStream ss(STREAM_TYPE_DISK, 0);
        ss << CBigNum(c.value);
        EXPECT_EQ(std::vector<unsigned char>(ss.begin(), ss.end()), c.bytes);
        // Starts nonzero so that reading back 0 proves the old value was replaced.
        CBigNum back = 42;
        ss >> back;
        EXPECT_TRUE(back == c.value);
    }
}
