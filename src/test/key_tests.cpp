// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The private-key form of secp256k1 keys.

#include "key.h"
#include "util.h"

#include <gtest/gtest.h>

#include <openssl/bn.h>
#include <openssl/ecdsa.h>

#include <cstring>

namespace {

// Checks CKey from the outside: a secret or an encoding is loaded, and what comes back as public
// key, private key or signature is compared with fixed hex or with a second CKey. Small helpers
// turn hex into the byte containers that CKey takes, so the tests can write their inputs as
// strings. A fixed key, digest and signature serve the tests that need exact bytes, while freshly
// made keys and random hashes serve the signing loops. OpenSSL is called directly to take
// signatures apart, which keeps the checks on S independent of CKey. The tests share only
// constants and can run in any order.
CSecret Secret(const std::string& strHex)
{
    std::vector<unsigned char> vch = ParseHex(strHex);
    return CSecret(vch.begin(), vch.end());
}

TEST(KeyTest, SecretRoundTripAndPublicKey)
{
    // The secret 1 has the generator as its public key.
    CKey key;
    // 62 zeros and "01" make 64 hex digits, the 32 bytes that SetSecret insists on.
    ASSERT_TRUE(key.SetSecret(Secret(std::string(62, '0') + "01"), true));
    EXPECT_TRUE(key.IsCompressed());
    EXPECT_EQ(HexStr(key.GetPubKey().Raw()), "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
    bool fCompressed = false;
    CSecret vchSecret = key.GetSecret(fCompressed);
    EXPECT_TRUE(fCompressed);
    ASSERT_EQ(vchSecret.size(), 32u); // padded with leading zero bytes
    EXPECT_EQ(HexStr(vchSecret), std::string(62, '0') + "01");

    // Taken before the reset, so that the later check on copy shows that neither Reset nor the new
    // secret reaches it.
    CKey copy(key);
    key.Reset(); // a compressed key stays compressed through SetSecret
    ASSERT_TRUE(key.SetSecret(Secret("0c286a0e33cc963f0f756b34407511ffb0218e930fb39d63403e69533909a611"), false));
    // Uncompressed form: one lead byte, 32 bytes of x and 32 of y. The compressed form drops y and
    // has 33.
    EXPECT_EQ(key.GetPubKey().Raw().size(), 65u);
    EXPECT_EQ(HexStr(copy.GetSecret(fCompressed)), std::string(62, '0') + "01"); // the copy is its own key

    CKey fresh;
    fresh.MakeNewKey(true);
    CKey restored;
    // fCompressed is already true from the call on copy, so the order in which the two arguments
    // are evaluated does not matter.
    ASSERT_TRUE(restored.SetSecret(fresh.GetSecret(fCompressed), fCompressed));
    EXPECT_EQ(restored.GetPubKey().Raw(), fresh.GetPubKey().Raw());
    EXPECT_EQ(restored.GetPubKey().Raw().size(), 33u);
}

TEST(KeyTest, RefusedSecrets)
{
    // Valid secrets run from 1 to the group order minus 1. The cases are zero, the order itself
    // and the largest 32-byte value, so both ends of the range are covered.
    const std::string strOrder = "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141";
    const std::string cases[] = {std::string(64, '0'), strOrder, std::string(64, 'f')};
    for (const std::string& strHex : cases) {
        CKey key;
        EXPECT_FALSE(key.SetSecret(Secret(strHex))) << strHex;
        EXPECT_TRUE(key.IsNull());
    }
    CKey key;
    // The order ends in 4141. Replacing its last digit by 0 gives 4140, the largest secret that is
    // accepted.
    EXPECT_TRUE(key.SetSecret(Secret(strOrder.substr(0, 63) + "0"))); // order - 1

    // A secret of another length is a caller's fault, not a refused value.
    for (int nSize : {0, 1, 31, 33}) {
        // Starts with a usable key, so that IsNull after the exception proves the failed call
        // dropped the old key and did not merely leave an empty one empty.
        CKey wrong;
        wrong.MakeNewKey(true);
        try {
            wrong.SetSecret(CSecret(nSize, 0x01));
            ADD_FAILURE() << nSize << " bytes accepted";
        } catch (const key_error& e) {
            EXPECT_STREQ(e.what(), "CKey::SetSecret() : secret must be 32 bytes") << nSize;
        }
        EXPECT_TRUE(wrong.IsNull()) << nSize;
    }

    // A key without a secret answers GetSecret with an exception, as there is no value it could
    // return.
    CKey empty;
    bool fCompressed;
    try {
        empty.GetSecret(fCompressed);
        ADD_FAILURE() << "no exception";
    } catch (const key_error& e) {
        EXPECT_STREQ(e.what(), "CKey::GetSecret() : EC_KEY_get0_private_key failed");
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Public keys, DER private keys and signatures. The fixture key and its
// signature were made by the openssl command-line tool, an independent signer;
// its S happens to lie above half the group order.

namespace {

const std::string strFixtureSecret = "96378963452d499699fd6b7dcbd5464f50987d4cc3247c8fb81556f62569bbf0";
const std::string strFixturePub =
    "04280742a3f0c46673cbdd0b9dc148ffe0b32461cab4f70e4c4936aec17280561379bd331968deee0cada6114d6059e8c63313e7e00acdfdf"
    "b377f97dc01e60214";
// The lead byte is 02 because y ends in the hex digit 4 and is therefore even. An odd y would need
// 03.
const std::string strFixturePubCompressed = "02280742a3f0c46673cbdd0b9dc148ffe0b32461cab4f70e4c4936aec172805613";
// The digest bytes as ECDSA reads them, which is the hash's storage order.
const std::string strFixtureDigest = "5f1e0b7c3d2a4e6f8091a2b3c4d5e6f708192a3b4c5d6e7f8091a2b3c4d5e6f7";
// DER layout: 30 46, then 02 21 and 33 bytes for each integer, so 2 * 35 = 70 = 0x46. Both
// integers have their top bit set and need a leading 00 to be read as positive.
const std::string strFixtureSig =
    "3046022100a76490e9c3d881b8ed15889f8e1d7c902bfe52b4d54d3a71960e6288175db565022100d1d6371618f7c0868762706dfd853823"
    "27430a185ba16f2b1b013b44c56d649a";
// The order is odd, so this is (n - 1) / 2, the largest S that counts as low. It is lower-case hex
// of 64 digits like the result of SigS, which lets plain string comparison order the numbers.
const std::string strOrderHalf = "7fffffffffffffffffffffffffffffff5d576e7357a4501ddfe92f46681b20a0";

// Copies the bytes in the order written, without reversing them. The string must hold at least 64
// hex digits, since 32 bytes are read whatever its length.
uint256 DigestHash(const std::string& strHex)
{
    std::vector<unsigned char> vch = ParseHex(strHex);
    uint256 hash;
    memcpy(hash.begin(), vch.data(), 32);
    return hash;
}

CKey FixtureKey(bool fCompressed)
{
    CKey key;
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value and does not compile
    // in a function that returns one.
    EXPECT_TRUE(key.SetSecret(Secret(strFixtureSecret), fCompressed));
    return key;
}

CPubKey PubKey(const std::string& strHex) { return CPubKey(ParseHex(strHex)); }

CPrivKey PrivKey(const std::string& strHex)
{
    std::vector<unsigned char> vch = ParseHex(strHex);
    return CPrivKey(vch.begin(), vch.end());
}

// The S of a DER signature (fixed 32 bytes, big-endian hex).
std::string SigS(const std::vector<unsigned char>& vchSig)
{
    // d2i_ECDSA_SIG moves the pointer it is given past what it has read, so it gets a separate
    // variable.
    const unsigned char* p = vchSig.data();
    ECDSA_SIG* sig = d2i_ECDSA_SIG(nullptr, &p, vchSig.size());
    if (!sig) return "";
    const BIGNUM* r;
    const BIGNUM* s;
    // r and s still belong to sig. They must be used before it is freed, and must not be freed
    // themselves.
    ECDSA_SIG_get0(sig, &r, &s);
    unsigned char buf[32];
    // Pads with leading zeros to the full 32 bytes. Without the padding a short S would give a
    // shorter string, and comparing it with strOrderHalf would no longer follow the numeric order.
    BN_bn2binpad(s, buf, 32);
    ECDSA_SIG_free(sig);
    return HexStr(buf, buf + 32);
}

// The same signature with S replaced by n - S.
std::vector<unsigned char> FlipS(const std::vector<unsigned char>& vchSig)
{
    // The input must parse as a DER signature, because the result is used without a check.
    const unsigned char* p = vchSig.data();
    ECDSA_SIG* sig = d2i_ECDSA_SIG(nullptr, &p, vchSig.size());
    const BIGNUM* r;
    const BIGNUM* s;
    ECDSA_SIG_get0(sig, &r, &s);
    BIGNUM* n = nullptr;
    // With n null, BN_hex2bn allocates the number, which is why it is freed below.
    BN_hex2bn(&n, "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141");
    BIGNUM* sNew = BN_new();
    // Has to come before ECDSA_SIG_set0, which frees the old s.
    BN_sub(sNew, n, s);
    // sig takes over both numbers and frees its previous ones. Its own r would be freed in the
    // exchange, so a duplicate is passed, and sNew needs no free of its own.
    ECDSA_SIG_set0(sig, BN_dup(r), sNew);
    // 72 bytes is the longest encoding: a 2-byte header and two integers of 2 + 33 bytes.
    // i2d_ECDSA_SIG returns the length really written, and the resize cuts the buffer down to it.
    std::vector<unsigned char> vchOut(72);
    unsigned char* pos = vchOut.data();
    vchOut.resize(i2d_ECDSA_SIG(sig, &pos));
    ECDSA_SIG_free(sig);
    BN_free(n);
    return vchOut;
}

TEST(KeyTest, PublicKeyForms)
{
    CKey key = FixtureKey(false);
    EXPECT_EQ(HexStr(key.GetPubKey().Raw()), strFixturePub);
    EXPECT_EQ(HexStr(FixtureKey(true).GetPubKey().Raw()), strFixturePubCompressed);
    // SetSecret without a compressed request keeps a compressed key compressed.
    CKey compressed = FixtureKey(true);
    ASSERT_TRUE(compressed.SetSecret(Secret(std::string(62, '0') + "02"), false));
    EXPECT_TRUE(compressed.IsCompressed());
    EXPECT_EQ(compressed.GetPubKey().Raw().size(), 33u);

    struct Case {
        std::string strHex;
        bool fAccepted, fCompressed;
    };
    // The 64 digits after the lead byte 04 are x. The cases below combine it with other lead bytes
    // and other values of y.
    const std::string strX = strFixturePub.substr(2, 64);
    const Case cases[] = {
        {strFixturePub, true, false},
        {strFixturePubCompressed, true, true},
        {"03" + strX, true, true},               // the other y: a valid point too
        {"06" + strFixturePub.substr(2), true, false},  // hybrid form with the right parity, as OpenSSL reads it
        {"07" + strFixturePub.substr(2), false, false}, // hybrid form with the wrong parity
        {"05" + strX, false, false},
        {"04" + strX + std::string(64, '0'), false, false}, // not on the curve
        {"02" + std::string(64, 'f'), false, false},        // x above the field prime
        {strFixturePubCompressed.substr(0, 64), false, false},
        {strFixturePub + "00", false, false},
        {"", false, false},
        {"00", false, false}, // the point at infinity
    };
    for (const Case& c : cases) {
        CKey pub;
        EXPECT_EQ(pub.SetPubKey(PubKey(c.strHex)), c.fAccepted) << c.strHex;
        EXPECT_EQ(pub.IsNull(), !c.fAccepted) << c.strHex;
        // A refused encoding must leave the flag unset too, so the refused rows all expect false
        // here, even the one that starts with 02.
        EXPECT_EQ(pub.IsCompressed(), c.fCompressed) << c.strHex;
        if (c.fAccepted) {
            // The encoding survives the round trip unchanged, the hybrid lead byte 06 included.
            EXPECT_EQ(HexStr(pub.GetPubKey().Raw()), c.strHex);
        }
        EXPECT_FALSE(pub.IsValid()) << "a public key alone is no valid key pair";
    }

    CKey pubOnly;
    ASSERT_TRUE(pubOnly.SetPubKey(PubKey(strFixturePubCompressed)));
    bool fCompressed;
    try {
        pubOnly.GetSecret(fCompressed);
        ADD_FAILURE() << "no exception";
    } catch (const key_error& e) {
        EXPECT_STREQ(e.what(), "CKey::GetSecret() : EC_KEY_get0_private_key failed");
    }
    std::vector<unsigned char> vchSig;
    // Without a secret both signing methods report failure by returning false, unlike GetSecret,
    // which throws.
    EXPECT_FALSE(pubOnly.Sign(DigestHash(strFixtureDigest), vchSig));
    EXPECT_FALSE(pubOnly.SignCompact(DigestHash(strFixtureDigest), vchSig));

    EXPECT_FALSE(CKey().IsValid());
    EXPECT_TRUE(key.IsValid());
    // A private key beside another key's public point is no valid pair.
    CKey mismatched = FixtureKey(false);
    // SetPubKey replaces the point and leaves the secret in place. The new point has the same x
    // and differs only in y, so a check of x alone would take the pair for valid.
    ASSERT_TRUE(mismatched.SetPubKey(PubKey("03" + strX)));
    EXPECT_FALSE(mismatched.IsValid());
    EXPECT_TRUE(CKey().GetPubKey().Raw().empty());
}

TEST(KeyTest, VerifyAcceptsWhatTheParserReads)
{
    const CKey key = FixtureKey(false);
    const uint256 hash = DigestHash(strFixtureDigest);
    const std::vector<unsigned char> vchSig = ParseHex(strFixtureSig);
    const std::string strBody = strFixtureSig.substr(4); // the two integers
    // Offsets in hex digits: 3046 and 0221 fill the first eight, r takes 66, another 0221 follows,
    // and s starts at 78.
    const std::string strR = strFixtureSig.substr(8, 66), strS = strFixtureSig.substr(78, 66);
    // The "low S" row depends on this: FlipS gives a low S only when the fixture's own S is high.
    ASSERT_GT(SigS(vchSig), strOrderHalf);

    // Each encoding is pinned to what this library's strict DER parser makes of
    // it; a different library shows itself here.
    struct Case {
        const char* pszWhat;
        std::string strHex;
        bool fValid;
    };
    // The length 0x46 spans exactly the two integers, so with 0x45 the sequence would end one byte
    // before s does.
    const Case cases[] = {
        {"as signed, high S", strFixtureSig, true},
        {"low S", HexStr(FlipS(vchSig)), true},
        {"a trailing byte after the sequence", strFixtureSig + "00", true},
        {"outer length in long form though short", "308146" + strBody, true},
        {"long-form length of five zero-padded bytes, repaired to 0x84", "30850000000046" + strBody, false},
        {"long-form length with a non-zero padding byte", "30850100000046" + strBody, false},
        {"r with a superfluous zero byte", "304702220000" + strR.substr(4) + strS, false},
        {"r read as negative", "304502200" + strR.substr(5) + strS, false},
        {"set instead of sequence", "3146" + strBody, false},
        {"outer length one short", "3045" + strBody, false},
        {"last byte missing", strFixtureSig.substr(0, strFixtureSig.size() - 2), false},
        {"sequence tag only", "30", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(key.Verify(hash, ParseHex(c.strHex)), c.fValid) << c.pszWhat;

    // The same key given by its compressed public key verifies the same way.
    CKey pub;
    ASSERT_TRUE(pub.SetPubKey(PubKey(strFixturePubCompressed)));
    EXPECT_TRUE(pub.Verify(hash, vchSig));

    uint256 hashOther = hash;
    // The order has 256 bits, so ECDSA uses the whole digest and even its last bit must count.
    hashOther.begin()[31] ^= 1;
    EXPECT_FALSE(key.Verify(hashOther, vchSig));
    std::vector<unsigned char> vchTampered = vchSig;
    // The last byte is the lowest byte of s. Changing it from 9a to 9b leaves the DER well formed,
    // so the refusal comes from the arithmetic and not from the parser.
    vchTampered.back() ^= 1;
    EXPECT_FALSE(key.Verify(hash, vchTampered));
    CKey other;
    ASSERT_TRUE(other.SetPubKey(PubKey("03" + strFixturePub.substr(2, 64))));
    EXPECT_FALSE(other.Verify(hash, vchSig));
    EXPECT_FALSE(CKey().Verify(hash, vchSig));
}

TEST(KeyTest, SignMakesLowSSignaturesThatVerify)
{
    // Counts signatures whose S equals n - S, which would make the twin below no different
    // signature at all.
    int nRawHigh = 0;
    for (int i = 0; i < 32; i++) {
        CKey key;
        // Even rounds use compressed keys and odd rounds uncompressed ones, so both forms get 16
        // rounds.
        key.MakeNewKey(i % 2 == 0);
        const uint256 hash = GetRandHash();
        std::vector<unsigned char> vchSig;
        ASSERT_TRUE(key.Sign(hash, vchSig));
        ASSERT_LE(vchSig.size(), 72u);
        EXPECT_LE(SigS(vchSig), strOrderHalf);
        EXPECT_TRUE(key.Verify(hash, vchSig));
        // The high-S twin is just as valid to the verifier.
        EXPECT_TRUE(key.Verify(hash, FlipS(vchSig)));
        // For the largest low S, (n - 1) / 2, the twin is (n + 1) / 2, just above the limit, so
        // flipping a low S always lands in the high half.
        EXPECT_GT(SigS(FlipS(vchSig)), strOrderHalf);

        CKey pub;
        // This key holds the public point alone, which shows that verification needs no secret.
        ASSERT_TRUE(pub.SetPubKey(key.GetPubKey()));
        EXPECT_TRUE(pub.Verify(hash, vchSig));
        uint256 hashOther = hash;
        hashOther.begin()[0] ^= 0x80;
        EXPECT_FALSE(pub.Verify(hashOther, vchSig));
        nRawHigh += SigS(vchSig) == SigS(FlipS(vchSig)); // never: n is odd
    }
    EXPECT_EQ(nRawHigh, 0);
}

TEST(KeyTest, CompactSignatures)
{
    for (bool fCompressed : {false, true}) {
        for (int i = 0; i < 8; i++) {
            CKey key;
            key.MakeNewKey(fCompressed);
            const uint256 hash = GetRandHash();
            std::vector<unsigned char> vchSig;
            ASSERT_TRUE(key.SignCompact(hash, vchSig));
            ASSERT_EQ(vchSig.size(), 65u);
            // The header is 27 plus a recovery id from 0 to 3, plus 4 for a compressed key. That
            // gives 27 to 30 or 31 to 34.
            EXPECT_GE(vchSig[0], fCompressed ? 31 : 27);
            EXPECT_LE(vchSig[0], fCompressed ? 34 : 30);

            CKey recovered;
            // The public key is rebuilt from the hash and the signature alone, and the header
            // supplies the form to store it in.
            ASSERT_TRUE(recovered.SetCompactSignature(hash, vchSig));
            EXPECT_EQ(recovered.GetPubKey(), key.GetPubKey());
            EXPECT_EQ(recovered.IsCompressed(), fCompressed);
            EXPECT_TRUE(key.VerifyCompact(hash, vchSig));

            // The same point in the other form is another key to VerifyCompact.
            bool fFlag;
            CKey otherForm;
            otherForm.SetSecret(key.GetSecret(fFlag), !fCompressed);
            EXPECT_EQ(otherForm.VerifyCompact(hash, vchSig), false);
            std::vector<unsigned char> vchFlipped = vchSig;
            // Moves the header into the other form's range and keeps the recovery id: 32 becomes
            // 28, both with id 1.
            vchFlipped[0] += fCompressed ? -4 : 4;
            EXPECT_TRUE(otherForm.VerifyCompact(hash, vchFlipped));

            uint256 hashOther = hash;
            hashOther.begin()[5] ^= 4;
            EXPECT_FALSE(key.VerifyCompact(hashOther, vchSig));
            std::vector<unsigned char> vchTampered = vchSig;
            // Byte 0 is the header, 1 to 32 are r and 33 to 64 are s, so index 40 changes s and
            // leaves the point given by r alone.
            vchTampered[40] ^= 1;
            EXPECT_FALSE(key.VerifyCompact(hash, vchTampered));
        }
    }

    CKey key = FixtureKey(true);
    // The infinity case below uses this digest as its s, so the hash must be the fixed one and not
    // a random one.
    const uint256 hash = DigestHash(strFixtureDigest);
    std::vector<unsigned char> vchSig;
    ASSERT_TRUE(key.SignCompact(hash, vchSig));
    const std::vector<unsigned char> vchRS(vchSig.begin() + 1, vchSig.end());
    // Puts one header byte before a body of any length. Applied twice to the 64 bytes of r and s
    // it gives the 66-byte case.
    auto WithHeader = [&](int nHeader, const std::vector<unsigned char>& vchBody) {
        std::vector<unsigned char> vch(vchBody.size() + 1);
        vch[0] = static_cast<unsigned char>(nHeader);
        std::copy(vchBody.begin(), vchBody.end(), vch.begin() + 1);
        return vch;
    };
    std::vector<unsigned char> vchRZero(vchRS);
    std::fill(vchRZero.begin(), vchRZero.begin() + 32, 0);
    std::vector<unsigned char> vchSZero(vchRS);
    std::fill(vchSZero.begin() + 32, vchSZero.end(), 0);
    const std::vector<unsigned char> vchMax(64, 0xff); // r above the field prime for every recovery id
    struct Case {
        const char* pszWhat;
        std::vector<unsigned char> vchSig;
    };
    // Recovery computes (s * R - e * G) / r. With R = G and s = e the two products cancel, leaving
    // infinity, which is no public key. Header 27 picks recovery id 0, hence x = r and an even y,
    // and G has an even y.
    const Case refused[] = {
        {"64 bytes", std::vector<unsigned char>(vchSig.begin(), vchSig.end() - 1)},
        {"66 bytes", WithHeader(vchSig[0], WithHeader(0, vchRS))},
        {"header 26", WithHeader(26, vchRS)},
        {"header 35", WithHeader(35, vchRS)},
        {"r zero", WithHeader(31, vchRZero)},
        {"s zero", WithHeader(31, vchSZero)},
        {"r and s all ones", WithHeader(33, vchMax)},
        // R = G and s = e recover to the point at infinity.
        {"recovers to infinity", WithHeader(27, ParseHex("79be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798" +
                                                        strFixtureDigest))},
        {"empty", {}},
    };
    for (const Case& c : refused) {
        CKey recovered;
        EXPECT_FALSE(recovered.SetCompactSignature(hash, c.vchSig)) << c.pszWhat;
        EXPECT_FALSE(key.VerifyCompact(hash, c.vchSig)) << c.pszWhat;
    }
    EXPECT_FALSE(CKey().VerifyCompact(hash, vchSig));
}

TEST(KeyTest, DerPrivateKeys)
{
    // This library's named-curve encodings, with the public key in either form.
    const std::string strNamed =
        "3074020101042096378963452d499699fd6b7dcbd5464f50987d4cc3247c8fb81556f62569bbf0a00706052b8104000aa144034200" +
        strFixturePub;
    const std::string strNamedCompressed =
        "3054020101042096378963452d499699fd6b7dcbd5464f50987d4cc3247c8fb81556f62569bbf0a00706052b8104000aa124032200" +
        strFixturePubCompressed;
    // The form of the public key changes the lengths around it: 33 bytes in place of 65 take the
    // outer length from 0x74 (116) to 0x54 (84).
    EXPECT_EQ(HexStr(FixtureKey(false).GetPrivKey()), strNamed);
    EXPECT_EQ(HexStr(FixtureKey(true).GetPrivKey()), strNamedCompressed);

    // Spells out field prime, coefficients, generator and order where the named form has an object
    // identifier. The literal already ends in the public key's lead byte 04, so only the part
    // after it is appended.
    const std::string strExplicit =
        "30820151020101042096378963452d499699fd6b7dcbd5464f50987d4cc3247c8fb81556f62569bbf0a081e33081e0020101302c0607"
        "2a8648ce3d0101022100fffffffffffffffffffffffffffffffffffffffffffffffffffffffefffffc2f304404200000000000000000"
        "000000000000000000000000000000000000000000000000042000000000000000000000000000000000000000000000000000000000"
        "0000000704410479be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798483ada7726a3c4655da4fbfc0e1108"
        "a8fd17b448a68554199c47d08ffb10d4b8022100fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd03641410201"
        "01a14403420004" +
        strFixturePub.substr(2);
    // Leaves out the 70 bytes of the public key field, so the outer length falls from 116 to 46,
    // or 0x2e.
    const std::string strNoPublic =
        "302e020101042096378963452d499699fd6b7dcbd5464f50987d4cc3247c8fb81556f62569bbf0a00706052b8104000a";
    std::string strWrongPublic = strNamed;
    // The last 130 digits are the 65-byte public key. Only the first digit of y changes, from 7 to
    // 4, so the DER lengths still fit and the refusal must come from the point.
    strWrongPublic.replace(strWrongPublic.size() - 130, 130, "04" + strFixturePub.substr(2, 64) + "4" +
                                                                 strFixturePub.substr(67));
    // A key on another curve (P-256).
    const std::string strOtherCurve =
        "30770201010420d9b37baa71b5534aabcb28e0b01e6cafbbb17b9282e71bbd6bdfde34693e51f5a00a06082a8648ce3d030107a1440342"
        "0004f6c923ebbc36b38c33648dd92bd2b735afb281bc3983302e0cbc74fab806a59422712bc8eaf57f19a259b4f04e2b8b3636033ce21b"
        "1c4c515ab8e54afd6cbf3c";

    struct Case {
        const char* pszWhat;
        std::string strHex;
        bool fAccepted;
    };
    const Case cases[] = {
        {"named curve", strNamed, true},
        {"named curve, compressed public key", strNamedCompressed, true},
        {"explicit parameters", strExplicit, true},
        {"no public key", strNoPublic, true},
        {"public key of another private key", strWrongPublic, false},
        {"another curve", strOtherCurve, false},
        {"truncated", strNamed.substr(0, strNamed.size() - 2), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        for (bool fCompressed : {false, true}) {
            CKey key;
            // Sets the compressed flag before loading. It also gives the refused encodings an
            // existing key to clear, so IsNull is a real check in this round.
            if (fCompressed) key.MakeNewKey(true);
            EXPECT_EQ(key.SetPrivKey(PrivKey(c.strHex)), c.fAccepted) << c.pszWhat;
            if (!c.fAccepted) {
                EXPECT_TRUE(key.IsNull()) << c.pszWhat;
                continue;
            }
            // The compressed flag is the key's own, not the encoding's; what is
            // written back is the named-curve form.
            EXPECT_EQ(key.IsCompressed(), fCompressed) << c.pszWhat;
            // Holds for the encoding without a public key as well, so the point must have been
            // derived from the secret.
            EXPECT_TRUE(key.IsValid()) << c.pszWhat;
            EXPECT_EQ(HexStr(key.GetPrivKey()), fCompressed ? strNamedCompressed : strNamed) << c.pszWhat;
            // The signature comes from another signer, so this ties the loaded key to the fixture
            // independently of CKey's own signing.
            EXPECT_TRUE(key.Verify(DigestHash(strFixtureDigest), ParseHex(strFixtureSig))) << c.pszWhat;
        }
    }
}

} // namespace
