// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Amounts, hex and the RFC 4648 encodings as text.

#include "test/test_util.h"
#include "util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pins down how values turn into text and back: money amounts, hex, split strings, wildcard masks,
// base64 and base32. The tests walk tables of input and expected output, and stream the row's
// input into most failure messages so that a bad row can be found. Where a function reports
// through a reference or a pointer, the variable is preset to a value that an untouched result
// would betray. The tests share only the RFC inputs and ToStr, which turns decoded bytes into a
// string for comparison.
std::string ToStr(const Bytes& vch) { return std::string(vch.begin(), vch.end()); }

TEST(MoneyTextTest, FormatMoney)
{
    // Trailing zeros are cut, but two decimals stay: 1234500000 gives 12.345 and 150000000 gives
    // 1.50. The plus sign is for positive amounts only, so zero stays bare. INT64_MIN is here
    // because its magnitude does not fit in an int64_t, so plain negation would overflow.
    struct Case {
        int64_t n;
        bool fPlus;
        const char* psz;
    } cases[] = {
        {0, false, "0.00"},
        {1, false, "0.00000001"},
        {1000000, false, "0.01"},
        {100000000, false, "1.00"},
        {150000000, false, "1.50"},
        {123456789, false, "1.23456789"},
        {1234500000, false, "12.345"},
        {1000000000000LL, false, "10000.00"},
        {-50000000, false, "-0.50"},
        {100000000, true, "+1.00"},
        {0, true, "0.00"},
        {-1, true, "-0.00000001"},
        {INT64_MAX, false, "92233720368.54775807"},
        {INT64_MIN, false, "-92233720368.54775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMoney(c.n, c.fPlus), c.psz) << c.n;
}

TEST(MoneyTextTest, ParseMoneyAccepts)
{
    // Either side of the point may be empty, and white space may surround the number. The whole
    // part takes up to ten digits, leading zeros included: 0000000001 passes here, while the same
    // with one more zero is refused in the next test.
    struct Case {
        const char* psz;
        int64_t n;
    } cases[] = {
        {"", 0},
        {" \t\n", 0},
        {".", 0},
        {".5", 50000000},
        {"5.", 500000000},
        {" 1.5 ", 150000000},
        {"\t7\n", 700000000},
        {"0.00000001", 1},
        {"9999999999", 999999999900000000LL},
        {"9999999999.99999999", 999999999999999999LL},
        {"0000000001", 100000000},
        {"12.345", 1234500000},
    };
    for (const Case& c : cases) {
        // No row expects -7, so a call that succeeds without writing n fails even in the rows that
        // expect 0.
        int64_t n = -7;
        EXPECT_TRUE(ParseMoney(c.psz, n)) << c.psz;
        EXPECT_EQ(n, c.n) << c.psz;
    }
    // The string form stops at the first NUL.
    int64_t n = 0;
    // The explicit length keeps the NUL and the x in the string; a plain literal would end at the
    // 2.
    EXPECT_TRUE(ParseMoney(std::string("2\0x", 3), n));
    EXPECT_EQ(n, 200000000);
}

TEST(MoneyTextTest, ParseMoneyRefusesAndKeepsTheValue)
{
    // A ninth decimal is refused, not rounded. Bytes such as 0xa0 count neither as white space nor
    // as digits.
    const char* cases[] = {"0.000000001", "1.2.3", "-1", "+1", "1 2", "1 .5", "1e8", "1,5",
                           "10000000000", "00000000001", "1\xa0", "\xb5", "0.5\xff", "0x10"};
    for (const char* psz : cases) {
        // A nonzero start shows both a reset to 0 and a half-parsed amount left behind on failure.
        int64_t n = 12345;
        EXPECT_FALSE(ParseMoney(psz, n)) << psz;
        EXPECT_EQ(n, 12345) << psz;
    }
}

TEST(HexTextTest, IsHexAndParseHex)
{
    // Hex here means a nonempty, even run of digits in either case, with no prefix and no space.
    struct IsHexCase {
        const char* psz;
        bool fHex;
    } isHexCases[] = {{"", false}, {"0", false}, {"00", true}, {"aB0f", true}, {"0x00", false}, {"00 ", false},
                      {"\xff\xff", false}};
    for (const IsHexCase& c : isHexCases) EXPECT_EQ(IsHex(c.psz), c.fHex) << c.psz;

    // Digits are read in pairs and reading ends at the first thing that is not a pair, keeping the
    // bytes so far. White space may stand before a pair but not inside one: " 01 02" gives two
    // bytes, "a b" none.
    struct ParseCase {
        const char* psz;
        Bytes vch;
    } parseCases[] = {
        {"00ff", {0x00, 0xff}},
        {"AbCd", {0xab, 0xcd}},
        {" 01 02\n03", {0x01, 0x02, 0x03}},
        {"abc", {0xab}},
        {"a b", {}},
        {"12zz34", {0x12}},
        {"", {}},
        {"12\xa0" "34", {0x12}}, // a byte of 0x80 or above is not white space
    };
    for (const ParseCase& c : parseCases) EXPECT_EQ(ParseHex(c.psz), c.vch) << c.psz;
    // The literal is split because \0 followed by 02 would be read as a single octal escape.
    EXPECT_EQ(ParseHex(std::string("01\0" "02", 5)), Bytes{0x01});
}

TEST(HexTextTest, HexStrAndValueString)
{
    const Bytes vch{0x01, 0xab};
    EXPECT_EQ(HexStr(vch), "01ab");
    EXPECT_EQ(HexStr(vch.begin(), vch.end(), true), "01 ab");
    EXPECT_EQ(HexStr(Bytes{0x05}, true), "05");
    EXPECT_EQ(HexStr(Bytes{}, true), "");
    EXPECT_EQ(HexStr(std::string("\xab\x10")), "ab10"); // characters taken as unsigned bytes

    // Up to four bytes are a little-endian number whose sign is the top bit of the last byte. So
    // 0x81 is -1, while ff 00 is 255 because the extra byte keeps the sign bit clear. Five bytes
    // come out as plain hex.
    struct Case {
        Bytes vch;
        const char* psz;
    } cases[] = {
        {{}, "0"},
        {{0x01}, "1"},
        {{0x81}, "-1"},
        {{0x80}, "0"}, // negative zero
        {{0x00, 0x80}, "0"},
        {{0xff, 0x00}, "255"},
        {{0xff, 0xff, 0xff, 0x7f}, "2147483647"},
        {{0xff, 0xff, 0xff, 0xff}, "-2147483647"},
        {{1, 2, 3, 4, 5}, "0102030405"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueString(c.vch), c.psz) << c.psz;
}

TEST(HexTextTest, ParseStringAndWildcardMatch)
{
    // Each separator adds a field, so "," yields two empty ones, yet an empty input adds none at
    // all.
    struct SplitCase {
        const char* psz;
        std::vector<std::string> vstr;
    } splitCases[] = {
        {"a,b,,c", {"x", "a", "b", "", "c"}},
        {"a,", {"x", "a", ""}},
        {",", {"x", "", ""}},
        {"", {"x"}},
        {"abc", {"x", "abc"}},
    };
    for (const SplitCase& c : splitCases) {
        std::vector<std::string> vstr{"x"}; // appended to, not cleared
        ParseString(c.psz, ',', vstr);
        EXPECT_EQ(vstr, c.vstr) << c.psz;
    }

    // A ? takes exactly one character and a * any run, even an empty one. Thus "ac" fails a*?c:
    // nothing is left between a and c for the ?.
    struct MatchCase {
        const char* pszText;
        const char* pszMask;
        bool fMatch;
    } matchCases[] = {
        {"127.0.0.1", "127.0.0.*", true}, {"127.0.0.1", "127.0.0.?", true}, {"127.0.0.10", "127.0.0.?", false},
        {"", "*", true},                  {"", "", true},                   {"a", "", false},
        {"abc", "a*c", true},             {"ac", "a*?c", false},            {"ABC", "abc", false},
        {"abc", "*", true},               {"", "?", false},                 {"192.168.1.1", "*.1.*", true},
    };
    for (const MatchCase& c : matchCases) {
        EXPECT_EQ(WildcardMatch(c.pszText, c.pszMask), c.fMatch) << c.pszText << " ~ " << c.pszMask;
        EXPECT_EQ(WildcardMatch(std::string(c.pszText), std::string(c.pszMask)), c.fMatch);
    }
}

// RFC 4648 section 10.
const char* const rfcInputs[] = {"", "f", "fo", "foo", "foob", "fooba", "foobar"};

TEST(Rfc4648Test, Base64)
{
    const char* outputs[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (size_t i = 0; i < 7; i++) {
        EXPECT_EQ(EncodeBase64(rfcInputs[i]), outputs[i]);
        EXPECT_EQ(DecodeBase64(std::string(outputs[i])), rfcInputs[i]);
        bool fInvalid = true;
        EXPECT_EQ(ToStr(DecodeBase64(outputs[i], &fInvalid)), rfcInputs[i]);
        EXPECT_FALSE(fInvalid) << outputs[i];
    }
    // All byte values, to catch sign trouble from 0x80 up. 256 leaves a remainder of 1 when
    // divided by 3, so the padded ending is covered too.
    std::string strAll;
    for (int i = 0; i < 256; i++) strAll += (char)i;
    EXPECT_EQ(DecodeBase64(EncodeBase64(strAll)), strAll);

    // The decoded bytes come back even when the flag is set. Spare bits must be zero: in "Zh=="
    // the h is 33, binary 100001, whose low four bits are not. A character outside the alphabet
    // ends the input quietly after a complete group or full padding, but "Zm 9v" breaks off inside
    // a group and is flagged.
    struct Case {
        const char* psz;
        const char* pszOut;
        bool fInvalid;
    } cases[] = {
        {"Zm9vYmFy", "foobar", false}, {"Zg==", "f", false},    {"Zg=", "f", true},     {"Zg", "f", true},
        {"Zh==", "f", true},           {"Z", "", true},         {"Zm9v!!!", "foo", false}, {"Zg==Zg==", "f", true},
        {"Zm 9v", "f", true},          {"", "", false},         {"QUJD!xyz", "ABC", false}, {"Zm8=", "fo", false},
        {"Zm9=", "fo", true},          {"Zm8=Z", "fo", true},   {"Zm8=!", "fo", false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so the decoder has to write the flag in
        // both directions.
        bool fInvalid = !c.fInvalid;
        EXPECT_EQ(ToStr(DecodeBase64(c.psz, &fInvalid)), c.pszOut) << c.psz;
        EXPECT_EQ(fInvalid, c.fInvalid) << c.psz;
        EXPECT_EQ(ToStr(DecodeBase64(c.psz)), c.pszOut) << c.psz; // no flag, same bytes
    }
}

TEST(Rfc4648Test, Base32)
{
    const char* outputs[] = {"", "my======", "mzxq====", "mzxw6===", "mzxw6yq=", "mzxw6ytb", "mzxw6ytboi======"};
    for (size_t i = 0; i < 7; i++) {
        EXPECT_EQ(EncodeBase32(rfcInputs[i]), outputs[i]);
        EXPECT_EQ(DecodeBase32(std::string(outputs[i])), rfcInputs[i]);
        bool fInvalid = true;
        EXPECT_EQ(ToStr(DecodeBase32(outputs[i], &fInvalid)), rfcInputs[i]);
        EXPECT_FALSE(fInvalid) << outputs[i];
    }
    std::string strAll;
    for (int i = 0; i < 256; i++) strAll += (char)(255 - i);
    EXPECT_EQ(DecodeBase32(EncodeBase32(strAll)), strAll);

    // Both letter cases decode, though encoding gives lower case. In "mz======" the z is 25,
    // binary 11001, and its two spare low bits are 01, hence the flag; y, 11000, leaves them zero.
    // Too few padding characters are flagged as well.
    struct Case {
        const char* psz;
        const char* pszOut;
        bool fInvalid;
    } cases[] = {
        {"MZXW6YTB", "fooba", false}, {"mzxw6ytb", "fooba", false}, {"my======", "f", false},
        {"my=====", "f", true},       {"mzxw6===", "foo", false},   {"m", "", true},
        {"mzx", "f", true},           {"mz======", "f", true},      {"mzxq===", "fo", true},
        {"mzxw6yq", "foob", true},    {"mzxw6ytb!", "fooba", false}, {"my======a", "f", true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        bool fInvalid = !c.fInvalid;
        EXPECT_EQ(ToStr(DecodeBase32(c.psz, &fInvalid)), c.pszOut) << c.psz;
        EXPECT_EQ(fInvalid, c.fInvalid) << c.psz;
        EXPECT_EQ(ToStr(DecodeBase32(c.psz)), c.pszOut) << c.psz;
    }
}

} // namespace
