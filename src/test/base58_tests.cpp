// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Base58, Base58Check and the address and private-key texts of both networks.

#include "base58.h"
#include "test/test_util.h"
#include "util.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

TEST(Base58Test, KnownTexts)
{
    struct Case {
        const char* pszHex;
        const char* pszBase58;
    } cases[] = {
        {"", ""},
        {"00", "1"},
        {"000001", "112"},
        {"3a", "21"},
        {"39", "z"},
        {"61", "2g"},
        {"626262", "a3gV"},
        {"636363", "aPEr"},
        {"73696d706c792061206c6f6e6720737472696e67", "2cFupjhnEsSn59qHXstmK2ffpLv2"},
        {"00eb15231dfceb60925886b67d065299925915aeb172c06647", "1NS17iag9jJgTHD1VXjvLCEnZuQ3rJDE9L"},
        {"516b6fcd0f", "ABnLTmg"},
        {"bf4f89001e670274dd", "3SEo3LWLoPntC"},
        {"572e4794", "3EFU7m"},
        {"ecac89cad93923c02321", "EJDM8drfXA6uyA"},
        {"10c8511e", "Rt5zm"},
        {"00000000000000000000", "1111111111"},
    };
    for (const Case& c : cases) {
        Bytes vch = ParseHex(c.pszHex);
        EXPECT_EQ(EncodeBase58(vch), c.pszBase58) << c.pszHex;
        Bytes vchDecoded{0x77};
        EXPECT_TRUE(DecodeBase58(c.pszBase58, vchDecoded)) << c.pszBase58;
        EXPECT_EQ(vchDecoded, vch) << c.pszBase58;
    }
    Bytes vchAll;
    for (int i = 0; i < 256; i++) vchAll.push_back((unsigned char)(i * 7));
    Bytes vchBack;
    ASSERT_TRUE(DecodeBase58(EncodeBase58(vchAll), vchBack));
    EXPECT_EQ(vchBack, vchAll);
}

TEST(Base58Test, WhiteSpaceAndRefusals)
{
    struct Case {
        std::string str;
        bool fOk;
        Bytes vch;
    } cases[] = {
        {"", true, {}},
        {" \t\n\v\f\r", true, {}},
        {" 1 ", true, {0x00}},
        {"111", true, {0x00, 0x00, 0x00}},
        {"21", true, {0x3a}},  // a '1' after another digit is the digit 0
        {"a3gV\n", true, {0x62, 0x62, 0x62}},
        {"  a3gV  ", true, {0x62, 0x62, 0x62}},
        {std::string("2g\0zz", 5), true, {0x61}}, // the text ends at a NUL
        {"1 1", false, {}},
        {"a3 gV", false, {}},
        {"0", false, {}},
        {"O", false, {}},
        {"I", false, {}},
        {"l", false, {}},
        {"+", false, {}},
        {"2g\x80", false, {}},
        {"\xa0" "2g", false, {}},
    };
    for (const Case& c : cases) {
        Bytes vch{0x77};
        EXPECT_EQ(DecodeBase58(c.str, vch), c.fOk) << c.str;
        EXPECT_EQ(vch, c.vch) << c.str;
    }
}

TEST(Base58Test, Checksum)
{
    Bytes vchData = ParseHex("00010966776006953d5567439e5e39f86a0d273bee");
    std::string str = EncodeBase58Check(vchData);
    Bytes vch;
    ASSERT_TRUE(DecodeBase58Check(str, vch));
    EXPECT_EQ(vch, vchData);

    // Each single-character change fails (a chance match is about 1 in 2^32).
    const std::string strAlphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
    for (size_t i = 0; i < str.size(); i++) {
        std::string strBad = str;
        strBad[i] = strAlphabet[(strAlphabet.find(str[i]) + 1) % 58];
        vch.assign(3, 0x77);
        EXPECT_FALSE(DecodeBase58Check(strBad, vch)) << strBad;
        EXPECT_TRUE(vch.empty());
    }
    EXPECT_FALSE(DecodeBase58Check("2g", vch)); // fewer than four bytes
    EXPECT_TRUE(vch.empty());
    EXPECT_FALSE(DecodeBase58Check("0", vch));

    // Four bytes that are the checksum of nothing: empty data, which CBase58Data refuses.
    EXPECT_EQ(EncodeBase58Check(Bytes()), "3QJmnh");
    vch.assign(3, 0x77);
    EXPECT_TRUE(DecodeBase58Check("3QJmnh", vch));
    EXPECT_TRUE(vch.empty());
    CBase58Data data;
    EXPECT_FALSE(data.SetString("3QJmnh"));
}

// Address and key texts are refused by their digit count before the decoding,
// whose cost grows with the square of the length, so a megabyte of digits costs
// no more than a mistyped address.
TEST(Base58Test, DataTextsLongerThanAnyKindAreRefusedUndecoded)
{
    const struct {
        size_t nDataBytes; // version byte and payload
        unsigned char chFill;
        bool fOk;
    } cases[] = {
        {34, 0xff, true},  // a compressed secret of the largest value: 52 digits
        {34, 0x00, true},  // all zero bytes: a '1' per byte, 38 digits
        {35, 0xff, false}, // one byte more than any kind carries: 54 digits
    };
    for (const auto& c : cases) {
        const std::string str = EncodeBase58Check(Bytes(c.nDataBytes, c.chFill));
        CBase58Data data;
        EXPECT_EQ(data.SetString(str), c.fOk) << str.size() << " digits";
        EXPECT_EQ(data.SetString(" \n" + str + " \n"), c.fOk) << "with white space around it";
        Bytes vch;
        EXPECT_TRUE(DecodeBase58Check(str, vch)) << "no limit without one";
        EXPECT_EQ(DecodeBase58Check(str, vch, str.size()), true);
        EXPECT_EQ(DecodeBase58Check(str, vch, str.size() - 1), false);
        EXPECT_TRUE(vch.empty());
    }

    std::string strHuge(400000, 'z');
    CTovrikAddress addr;
    EXPECT_FALSE(addr.SetString(strHuge));
    EXPECT_FALSE(addr.IsValid());
    CTovrikSecret secret;
    EXPECT_FALSE(secret.SetString(strHuge));
}

// Each test starts and ends on the main network.
class AddressTest : public ::testing::Test
{
protected:
    void TearDown() override { fTestNet = false; }

    static uint160 Id(unsigned char c)
    {
        uint160 id;
        for (unsigned int i = 0; i < id.size(); i++) id.begin()[i] = (unsigned char)(c + i);
        return id;
    }
    static CSecret Secret(unsigned char c)
    {
        CSecret vch(32, c);
        vch[0] = 0x0c;
        return vch;
    }
};

TEST_F(AddressTest, EmptyObjectsPrintTheSame)
{
    EXPECT_EQ(CBase58Data().ToString(), "1Wh4bh");
    CTovrikAddress addr{CPayDestination()};
    EXPECT_EQ(addr.ToString(), "1Wh4bh");
    EXPECT_FALSE(addr.IsValid());
    EXPECT_FALSE(addr.SetDestination(CNoDestination()));
    EXPECT_EQ(addr.GetDestination().which(), 0); // no destination
}

TEST_F(AddressTest, VersionsLengthsAndLeadingCharacters)
{
    struct Case {
        bool fTest;
        bool fScript;
        size_t nLength;
        char cFirst;
    } cases[] = {{false, false, 34, 'E'}, {false, true, 34, 'b'}, {true, false, 34, 'e'}, {true, true, 35, '2'}};
    for (const Case& c : cases) {
        for (unsigned char b : {0x00, 0x80, 0xec}) {
            fTestNet = c.fTest;
            CPayDestination dest = c.fScript ? CPayDestination(CScriptID(Id(b))) : CPayDestination(CKeyID(Id(b)));
            CTovrikAddress addr(dest);
            std::string str = addr.ToString();
            EXPECT_EQ(str.size(), c.nLength) << str;
            EXPECT_EQ(str[0], c.cFirst) << str;

            CTovrikAddress parsed(" " + str + "\n");
            EXPECT_TRUE(parsed.IsValid()) << str;
            EXPECT_TRUE(parsed == addr);
            EXPECT_TRUE(parsed.GetDestination() == dest);
            CKeyID keyID;
            EXPECT_EQ(parsed.ExtractKeyID(keyID), !c.fScript);
            if (!c.fScript) {
                EXPECT_TRUE(keyID == CKeyID(Id(b)));
            }

            // The other network decodes the text but does not accept it.
            fTestNet = !c.fTest;
            EXPECT_TRUE(parsed.SetString(str));
            EXPECT_FALSE(parsed.IsValid());
            EXPECT_EQ(parsed.GetDestination().which(), 0);
            EXPECT_FALSE(parsed.ExtractKeyID(keyID));
        }
    }
    // A known answer: the key id 00 01 .. 13 on the main network.
    fTestNet = false;
    EXPECT_EQ(CTovrikAddress(CKeyID(Id(0))).ToString(), "EH9vhcR8mJLPKGfQsXhwbZdNsLEeMWNGrg");
    EXPECT_EQ(CTovrikAddress(CScriptID(Id(0))).ToString(), "bCjHuFv7ggRwqouv9M2Wp5nHbZdhKdPGhd");
}

TEST_F(AddressTest, RefusedTexts)
{
    // Version 33 with a 21-byte payload sets but is not valid.
    CTovrikAddress addr;
    EXPECT_TRUE(addr.SetString("21cJQ2FKXGXWZVe8YN2XhyZ1ZX9uDjEtbPet"));
    EXPECT_FALSE(addr.IsValid());

    // A failed checksum empties an object that held a valid address.
    std::string strGood = CTovrikAddress(CKeyID(Id(0))).ToString();
    ASSERT_TRUE(addr.SetString(strGood));
    std::string strBad = strGood;
    strBad[10] = strBad[10] == 'z' ? 'y' : 'z';
    EXPECT_FALSE(addr.SetString(strBad));
    EXPECT_EQ(addr.ToString(), "1Wh4bh");
    EXPECT_FALSE(addr.SetString(strGood.substr(0, 10) + " " + strGood.substr(10)));

    // Addresses are not secrets and secrets not addresses.
    CTovrikSecret secret;
    EXPECT_FALSE(secret.SetString(strGood));
    std::string strSecret = CTovrikSecret(Secret(1), false).ToString();
    EXPECT_TRUE(secret.SetString(strSecret));
    EXPECT_FALSE(CTovrikAddress(strSecret).IsValid());
}

TEST_F(AddressTest, Ordering)
{
    for (bool fTest : {false, true}) {
        fTestNet = fTest;
        CTovrikAddress key(CKeyID(Id(9))), script(CScriptID(Id(9)));
        EXPECT_TRUE(key < script);
        EXPECT_TRUE(key != script);
        std::set<CTovrikAddress> set{key, script, CTovrikAddress(CKeyID(Id(9)))};
        EXPECT_EQ(set.size(), 2u);
    }
    EXPECT_TRUE(CTovrikAddress(CKeyID(Id(1))) < CTovrikAddress(CKeyID(Id(2))));
}

TEST_F(AddressTest, SecretTexts)
{
    struct Case {
        bool fTest;
        bool fCompressed;
        size_t nLength;
        char cFirst;
    } cases[] = {
        {false, false, 51, '6'}, {false, true, 52, 'Q'}, {true, false, 51, '8'}, {true, true, 52, 'Z'}};
    for (const Case& c : cases) {
        for (unsigned char b : {0x01, 0x7f, 0xff}) {
            fTestNet = c.fTest;
            CTovrikSecret secret(Secret(b), c.fCompressed);
            std::string str = secret.ToString();
            EXPECT_EQ(str.size(), c.nLength) << str;
            EXPECT_EQ(str[0], c.cFirst) << str;

            CTovrikSecret parsed;
            ASSERT_TRUE(parsed.SetString(str)) << str;
            bool fCompressed = !c.fCompressed;
            EXPECT_TRUE(parsed.GetSecret(fCompressed) == Secret(b));
            EXPECT_EQ(fCompressed, c.fCompressed);

            fTestNet = !c.fTest;
            EXPECT_FALSE(parsed.SetString(str));
        }
    }
    fTestNet = false;
    EXPECT_EQ(CTovrikSecret(Secret(0x0c), false).ToString().substr(0, 2), "6Q");

    // Payloads of 33 bytes not ending in 1, and of 34 bytes, are not secrets.
    for (const char* pszTail : {"00", "02", "0101"}) {
        Bytes vch{CTovrikSecret::PRIVKEY_ADDRESS};
        vch.insert(vch.end(), 32, 0x0c);
        Bytes vchTail = ParseHex(pszTail);
        vch.insert(vch.end(), vchTail.begin(), vchTail.end());
        CTovrikSecret secret;
        EXPECT_FALSE(secret.SetString(EncodeBase58Check(vch))) << pszTail;
    }
}

// Exposes the payload buffer of a secret.
class SecretProbe : public CTovrikSecret
{
public:
    using CTovrikSecret::CTovrikSecret;
    size_t Capacity() const { return vchPayload.capacity(); }
    typedef decltype(vchPayload) Payload;
};

TEST_F(AddressTest, SecretPayloadIsWipedMemory)
{
    // Every release of the payload's memory is wiped, and the compressed marker is
    // appended without moving the secret to a new buffer.
    static_assert(std::is_same<SecretProbe::Payload::allocator_type, zero_after_free_allocator<unsigned char>>::value,
                  "the payload allocator must wipe");
    SecretProbe probe(Secret(5), true);
    EXPECT_EQ(probe.Capacity(), 33u);
}

} // namespace
