// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "uint256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A uint256 whose raw byte i is bytes[i] for the listed pairs, zero elsewhere.
uint256 FromBytes(std::initializer_list<std::pair<int, unsigned char>> bytes)
{
    // The unlisted bytes stay zero because the default constructor clears the number.
    uint256 n;
    // Byte 0 is the least significant, so {31, 1} means 2^248. The position must lie in 0 to 31.
    for (const auto& b : bytes) n.begin()[b.first] = b.second;
    return n;
}

} // namespace

// Each text is read past leading blanks and an optional 0x up to the first character that is no
// hex digit: "0x12 34" gives 0x12, and "-5" gives 0 because the minus sign ends the run at once.
TEST(Uint256Test, SetHexParsesLikeTheTextForms)
{
    struct Case {
        const char* text;
        uint64_t expected;
    };
    const Case cases[] = {
        {"", 0},
        {"0x", 0},
        {"xyz", 0},
        {"  0X1aF", 0x1af},
        {"0x12 34", 0x12},
        {"-5", 0},
        {"abc", 0xabc},
        {"\t\n 00ff", 0xff},
        {"0x0000000000000000000000000000000000000000000000000000000000000001", 1},
        {"1234567890abcdefg", 0x1234567890abcdefULL},
    };
    for (const Case& c : cases) {
        uint256 n;
        n.SetHex(c.text);
        EXPECT_TRUE(n == c.expected) << "text \"" << c.text << "\" gave " << n.GetHex();
    }

    // Only the last 64 digits count: a 1 followed by 64 zeros is zero.
    EXPECT_TRUE(uint256("1" + std::string(64, '0')) == 0);
    // Bytes above 0x7f end the digit run instead of reading as digits.
    EXPECT_TRUE(uint256("12\xc3" "4") == 0x12);
}

TEST(Uint256Test, GetHexPrintsMostSignificantByteFirstAndRoundTrips)
{
    EXPECT_EQ(uint256().GetHex(), std::string(64, '0'));
    EXPECT_EQ(uint256(1).GetHex(), std::string(63, '0') + "1");

    // Bytes 31 and 30 print first as fe7f, the 28 zero bytes between give 56 zeros, and bytes 1
    // and 0 end the text as ab01.
    const uint256 n = FromBytes({{0, 0x01}, {1, 0xab}, {30, 0x7f}, {31, 0xfe}});
    EXPECT_EQ(n.GetHex(), "fe7f" + std::string(56, '0') + "ab01");
    EXPECT_EQ(uint256(n.GetHex()), n);
    EXPECT_EQ(uint256("0x" + n.GetHex()), n);
}

TEST(Uint256Test, ArithmeticWrapsModuloTheWidth)
{
    const uint256 zero;
    const uint256 allOnes = zero - uint256(1);
    EXPECT_EQ(allOnes.GetHex(), std::string(64, 'f'));
    EXPECT_TRUE(allOnes + uint256(1) == 0);
    EXPECT_EQ(-uint256(1), allOnes);
    EXPECT_EQ(~zero, allOnes);

    // Carries run across all words.
    const uint256 low128 = uint256("ffffffffffffffffffffffffffffffff");
    // 2^128 is a 1 followed by 32 hex zeros, so 31 zeros pad it to 64 digits.
    EXPECT_EQ((low128 + uint256(1)).GetHex(), std::string(31, '0') + "1" + std::string(32, '0'));
    EXPECT_EQ((low128 + uint256(1)) - uint256(1), low128);

    uint256 a(0xffffffffULL);
    // 0xffffffff + 1 carries into the second 32-bit word, and taking 2 away borrows back from it,
    // leaving 0xfffffffe.
    a += uint256(1);
    EXPECT_EQ(a.Low64(), 0x100000000ULL);
    a -= uint256(2);
    EXPECT_EQ(a.Low64(), 0xfffffffeULL);

    EXPECT_EQ(FromBytes({{0, 0x01}, {7, 0x80}}).Low64(), 0x8000000000000001ULL);

    uint160 b = uint160(0) - uint160(1);
    EXPECT_TRUE(b + uint160(1) == 0);
}

TEST(Uint256Test, OrderIsUnsignedFromTheTopWord)
{
    // top is 2^248 and below is 2^248 - 1, so a comparison that started at the low end would order
    // them wrongly.
    const uint256 top = FromBytes({{31, 1}});
    uint256 below;
    for (int i = 0; i < 31; i++) below.begin()[i] = 0xff;
    EXPECT_TRUE(below < top);
    EXPECT_TRUE(top > below);
    EXPECT_TRUE(below <= top && below != top);
    EXPECT_TRUE(top >= top && top <= top);
    EXPECT_FALSE(top < top);

    // Words compare unsigned: 0x80000000 is above 0x7fffffff.
    EXPECT_TRUE(uint256(0x7fffffffULL) < uint256(0x80000000ULL));

    // The zero test looks at every word, not only the low 64 bits.
    const uint256 high = FromBytes({{20, 1}});
    EXPECT_EQ(high.Low64(), 0u);
    EXPECT_FALSE(high == 0);
    EXPECT_TRUE(high != 0);
    EXPECT_TRUE(uint256() == 0);
    EXPECT_TRUE(uint256(0x1234567890ULL) == 0x1234567890ULL);
}

TEST(Uint256Test, ShiftsAndBitwiseOperations)
{
    uint256 n;
    // The words run from 0x11111111 to 0x88888888, all different, so a word that lands in the
    // wrong place is noticed.
    for (int w = 0; w < 8; w++) n.words[w] = 0x11111111u * static_cast<uint32_t>(w + 1);
    const uint256 shifted = n >> 32;
    for (int w = 0; w < 7; w++) EXPECT_EQ(shifted.words[w], n.words[w + 1]);
    EXPECT_EQ(shifted.words[7], 0u);

    EXPECT_EQ((uint256(0x80) >> 4).Low64(), 0x8u);
    EXPECT_EQ((FromBytes({{4, 1}}) >> 1).Low64(), 0x80000000ULL);
    // Bit 7 of byte 12 is bit 103, and 103 - 71 = 32, which is 0x100000000.
    EXPECT_EQ((FromBytes({{12, 0x80}}) >> 71).Low64(), 0x100000000ULL); // bits cross a word boundary
    EXPECT_TRUE((n >> 256) == 0);
    EXPECT_TRUE((n >> 1000) == 0);
    EXPECT_EQ(n >> 0, n);

    // The all-ones target limit built as ~0 >> k.
    EXPECT_EQ((~uint256(0) >> 20).GetHex(), "00000" + std::string(59, 'f'));

    // The small operand counts as a 256-bit number with zeros above, so & clears words 1 to 7,
    // while the ^ below leaves words 2 to 7 alone.
    const uint256 masked = n & 3;
    EXPECT_EQ(masked.Low64(), n.words[0] & 3u);
    for (int w = 1; w < 8; w++) EXPECT_EQ(masked.words[w], 0u);

    const uint256 flipped = n ^ 0xffffffffffffffffULL;
    EXPECT_EQ(flipped.words[0], ~n.words[0]);
    EXPECT_EQ(flipped.words[1], ~n.words[1]);
    for (int w = 2; w < 8; w++) EXPECT_EQ(flipped.words[w], n.words[w]);

    EXPECT_EQ(n ^ n, uint256());
    EXPECT_EQ(n & ~uint256(), n);
}

TEST(Uint256Test, Uint160FromBytesTakesExactlyTwenty)
{
    std::vector<unsigned char> vch(20);
    for (size_t i = 0; i < vch.size(); i++) vch[i] = static_cast<unsigned char>(i + 1);
    const uint160 id(vch);
    EXPECT_EQ(std::vector<unsigned char>(id.begin(), id.end()), vch);
    EXPECT_EQ(id.Low64(), 0x0807060504030201ULL);

    // A wrong length gives zero, not a cut or padded value; bytes copied by mistake would show up
    // as 0xff.
    for (size_t nSize : {0, 19, 21, 32}) {
        std::vector<unsigned char> vchOther(nSize, 0xff);
        EXPECT_TRUE(uint160(vchOther) == 0) << nSize;
    }
}
