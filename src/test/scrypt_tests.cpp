// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// HMAC-SHA256, PBKDF2-HMAC-SHA256 and scrypt(N=1024, r=1, p=1) against
// published vectors and against OpenSSL's independent scrypt.

#include "scrypt.h"
#include "test/test_util.h"
#include "util.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <string>
#include <vector>

namespace {

// The MAC comes back as 64 hex digits, two for each digest byte in order, so a caller can compare
// a prefix of it as text.
std::string Hmac(const std::vector<unsigned char>& vchKey, const std::vector<unsigned char>& vchData)
{
    HMAC_SHA256Context ctx;
    HMAC_SHA256_Init(&ctx, vchKey.data(), vchKey.size());
    // Two updates, so that streaming is exercised as well.
    const size_t nHalf = vchData.size() / 2;
    // The split rounds down: "message" goes in as 3 and 4 bytes, and the 152-byte RFC text as 76
    // and 76, so its first update already runs past one 64-byte SHA-256 block.
    HMAC_SHA256_Update(&ctx, vchData.data(), nHalf);
    HMAC_SHA256_Update(&ctx, vchData.data() + nHalf, vchData.size() - nHalf);
    unsigned char digest[32];
    HMAC_SHA256_Final(digest, &ctx);
    return HexStr(digest, digest + 32);
}

// Digits follow storage order, as published scrypt vectors are written. GetHex() would print the
// same bytes in reverse.
std::string Hex(const uint256& h) { return HexStr(h.begin(), h.end()); }

// OpenSSL's RFC 7914 scrypt with this module's fixed parameters.
std::string ReferenceScrypt(const std::vector<unsigned char>& vchPass, const std::vector<unsigned char>& vchSalt)
{
    unsigned char out[32];
    // The arguments after the salt are N, r, p and the memory limit, where 0 selects OpenSSL's
    // default limit. The call returns 1 on success. EXPECT is used because a fatal ASSERT does not
    // compile in a function that returns a value.
    EXPECT_EQ(EVP_PBE_scrypt(reinterpret_cast<const char*>(vchPass.data()), vchPass.size(), vchSalt.data(),
                             vchSalt.size(), 1024, 1, 1, 0, out, sizeof(out)),
              1);
    return HexStr(out, out + 32);
}

TEST(ScryptTest, HmacSha256Rfc4231)
{
    struct Case {
        std::vector<unsigned char> vchKey, vchData;
        std::string strMac; // a prefix for the truncated case
    };
    const Case cases[] = {
        {std::vector<unsigned char>(20, 0x0b), StringBytes("Hi There"),
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {StringBytes("Jefe"), StringBytes("what do ya want for nothing?"),
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::vector<unsigned char>(20, 0xaa), std::vector<unsigned char>(50, 0xdd),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {ParseHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), std::vector<unsigned char>(50, 0xcd),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::vector<unsigned char>(20, 0x0c), StringBytes("Test With Truncation"), "a3b6167473100ee06e0c796c2955552b"},
        {std::vector<unsigned char>(131, 0xaa), StringBytes("Test Using Larger Than Block-Size Key - Hash Key First"),
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {std::vector<unsigned char>(131, 0xaa),
         StringBytes("This is a test using a larger than block-size key and a larger than block-size data. The key needs "
               "to be hashed before being used by the HMAC algorithm."),
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    // Cutting the computed MAC to the length of the expected text lets one comparison serve all
    // rows. The truncation row lists 32 digits, so its first 16 bytes are compared; the other rows
    // list 64 digits and are compared whole.
    for (const Case& c : cases) EXPECT_EQ(Hmac(c.vchKey, c.vchData).substr(0, c.strMac.size()), c.strMac);

    // Keys of exactly one block are used as they are; one byte more and the key's
    // digest takes its place.
    const std::vector<unsigned char> vchData = StringBytes("message");
    // The SHA-256 block is 64 bytes, so these two lengths sit on either side of the point where
    // HMAC starts to hash its key.
    for (size_t nLen : {64, 65}) {
        std::vector<unsigned char> vchKey(nLen);
        for (size_t i = 0; i < nLen; i++) vchKey[i] = static_cast<unsigned char>(i * 7 + 1);
        std::vector<unsigned char> vchDigest(32);
        SHA256(vchKey.data(), vchKey.size(), vchDigest.data());
        // The key's digest is itself a valid 32-byte key. If the 64-byte key were hashed first,
        // both MACs would be equal and this would fail; for 65 bytes that equality is what HMAC
        // demands.
        if (nLen == 64)
            EXPECT_NE(Hmac(vchKey, vchData), Hmac(vchDigest, vchData));
        else
            EXPECT_EQ(Hmac(vchKey, vchData), Hmac(vchDigest, vchData));
    }
}

TEST(ScryptTest, Pbkdf2Sha256Rfc7914)
{
    // The field c is the iteration count, and strOut holds 128 digits, the full 64 bytes of the
    // longer derivation.
    struct Case {
        std::string strPass, strSalt;
        uint64_t c;
        std::string strOut;
    };
    const Case cases[] = {
        {"passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e"
         "30bd509112041d3a19783"},
        {"Password", "NaCl", 80000,
         "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba"
         "1d078478f62b397f33c8d"},
        // A count of 0 derives what a count of 1 does.
        {"passwd", "salt", 0,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e"
         "30bd509112041d3a19783"},
    };
    for (const Case& c : cases) {
        // 64 bytes, and a length that cuts the second block short.
        for (size_t nLen : {64, 40}) {
            // PBKDF2 produces output in blocks of one 32-byte HMAC each. 64 bytes take two whole
            // blocks, while 40 take one block and the first 8 bytes of the second.
            std::vector<unsigned char> out(nLen);
            PBKDF2_SHA256(reinterpret_cast<const uint8_t*>(c.strPass.data()), c.strPass.size(),
                          reinterpret_cast<const uint8_t*>(c.strSalt.data()), c.strSalt.size(), c.c, out.data(),
                          out.size());
            // The requested length does not enter the derivation, so a shorter output is a prefix
            // of the longer one: 40 bytes are checked against the first 80 digits.
            EXPECT_EQ(HexStr(out), c.strOut.substr(0, 2 * nLen)) << c.strPass << " " << c.c;
        }
    }
}

TEST(ScryptTest, ScryptMatchesRfc7914Implementation)
{
    struct Case {
        std::vector<unsigned char> vchPass, vchSalt;
        std::string strOut;
    };
    // The row with two empty vectors passes zero lengths, for which data() may be a null pointer.
    const Case cases[] = {
        {StringBytes("password"), StringBytes("salt"), "ef5e40a51f473cb9c853371cfb32fd67652f5a5431fae6c923b303fc4a3fac54"},
        {{}, {}, "b34ab7cd1ce0c308146ab970fa75517bcf20f95c7ed7a34efc0d5f096469b2e1"},
        {StringBytes("pleaseletmein"), StringBytes("SodiumChloride"),
         "d42e6c0310ed4d37c18fa5a864bf7d08b7cb611153e1530b5bc26a1db63f4d7c"},
        {std::vector<unsigned char>(100, 'x'), ParseHex("0001020304050607"),
         "66e3c7be77833cce95c10d11d66d408f9e7f87cd6e70d5ddef70971f65e63f83"},
    };
    // The scratchpad may start anywhere: its slack absorbs the alignment.
    std::vector<unsigned char> vchScratch(SCRYPT_SCRATCHPAD_SIZE + 1);
    for (const Case& c : cases) {
        // Checking the table against OpenSSL first tells a wrong constant apart from a wrong
        // result of the module.
        EXPECT_EQ(ReferenceScrypt(c.vchPass, c.vchSalt), c.strOut);
        // The one extra byte in vchScratch keeps SCRYPT_SCRATCHPAD_SIZE bytes available behind the
        // offset of 1. The scratchpad is not cleared between rows, so the result must not depend
        // on what the previous hash left there.
        EXPECT_EQ(Hex(scrypt(c.vchPass.data(), c.vchPass.size(), c.vchSalt.data(), c.vchSalt.size(),
                             vchScratch.data() + 1)),
                  c.strOut);
        // This entry point takes no scratchpad from the caller and must still give the same
        // digest.
        EXPECT_EQ(Hex(scrypt_salted_hash(c.vchPass.data(), c.vchPass.size(), c.vchSalt.data(), c.vchSalt.size())),
                  c.strOut);
    }

    std::vector<unsigned char> vchHeader(80);
    for (size_t i = 0; i < vchHeader.size(); i++) vchHeader[i] = static_cast<unsigned char>(i);
    // Without a separate salt the input serves as both password and salt, so the reference is
    // given the header twice.
    const std::string strNoSalt = ReferenceScrypt(vchHeader, vchHeader);
    EXPECT_EQ(Hex(scrypt_nosalt(vchHeader.data(), 80, vchScratch.data())), strNoSalt);
    EXPECT_EQ(Hex(scrypt_hash(vchHeader.data(), 80)), strNoSalt);
    // No length is passed here; agreement with the reference shows that exactly the 80 header
    // bytes are hashed.
    EXPECT_EQ(Hex(scrypt_blockhash(vchHeader.data())), strNoSalt);
}

TEST(ScryptTest, MultiroundChainsTheResultAsSalt)
{
    const std::vector<unsigned char> vchPass = StringBytes("passphrase");
    const std::vector<unsigned char> vchSalt = ParseHex("0102030405060708");
    const std::string strRound1 = "60426bc7e5d94a854f5854bfd61a6b6c4a4f7fb0ff1c4dff2782f4476e3fa0e5";
    const std::string strRound2 = "99f7e710186a3589ba67a84d933f6bf6944029d150a7527035e75f6e8880402a";
    const std::string strRound3 = "ea0dee105ee417072dca2e4797c995e2ccddc064cf1fd2e6574c87443787668c";
    // The index is the round count. Counts of 0 and 1 share an entry because a count of 0 still
    // runs one round.
    const std::string expected[] = {strRound1, strRound1, strRound2, strRound3};
    for (uint32_t nRounds = 0; nRounds < 4; nRounds++)
        EXPECT_EQ(Hex(scrypt_salted_multiround_hash(vchPass.data(), vchPass.size(), vchSalt.data(), vchSalt.size(),
                                                    nRounds)),
                  expected[nRounds])
            << nRounds;
    // This ties the constants together: round 2 is scrypt of the same passphrase with the 32 raw
    // bytes of round 1 as its salt, not their hex text.
    EXPECT_EQ(ReferenceScrypt(vchPass, ParseHex(strRound1)), strRound2);
}

} // namespace
