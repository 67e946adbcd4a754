// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// CKey on libsecp256k1 against the OpenSSL oracle (test/openssl_key.h): the
// same signature encodings, public-key forms, signatures and recoveries are
// accepted and refused by both, and each side's signatures pass the other's
// checks. The fuzz target key_differential searches the same ground at random.

#include "key.h"
#include "test/openssl_key.h"
#include "util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace {

typedef std::vector<unsigned char> Bytes;

const std::string strOrder = "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141";

// A secret and a hash derived from a label.
CSecret LabelSecret(const std::string& strLabel)
{
    // The 32 bytes of the label's hash serve directly as the secret, so a label names the same key
    // in each run and a failure can be repeated. Callers still check that SetSecret accepts it.
    const uint256 hash = Hash(strLabel.begin(), strLabel.end());
    return CSecret(hash.begin(), hash.end());
}

uint256 LabelHash(const std::string& strLabel)
{
    // The prefix keeps the signed hash from being the same number as the secret made from the same
    // label.
    const std::string strText = "hash of " + strLabel;
    return Hash(strText.begin(), strText.end());
}

// The DER body of an INTEGER or SEQUENCE with the given length bytes.
Bytes Der(unsigned char chTag, const Bytes& vchLength, const Bytes& vchContent)
{
    // The length bytes are written as given and not checked against the content, which lets a case
    // state a length that is too long, not minimal or indefinite.
    Bytes vch{chTag};
    vch.insert(vch.end(), vchLength.begin(), vchLength.end());
    vch.insert(vch.end(), vchContent.begin(), vchContent.end());
    return vch;
}

// The short length form holds only below 0x80. The longest body here is two integers of 35 bytes
// plus 3, which is 73.
Bytes Short(size_t n) { return Bytes{static_cast<unsigned char>(n)}; }

Bytes Cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// n - v for a 32-byte big-endian v below the group order n.
Bytes OrderMinus(const Bytes& v)
{
    // Schoolbook subtraction from the last byte to the first. v must have 32 bytes. With v below
    // n, no borrow is left after the top byte.
    const Bytes vchOrder = ParseHex(strOrder);
    Bytes vchOut(32);
    int nBorrow = 0;
    for (int j = 31; j >= 0; j--) {
        // With v ending in 0x42, the last step is 0x41 - 0x42 = -1: byte 0xff is stored and 1 is
        // borrowed from the next byte up.
        const int nDiff = vchOrder[j] - v[j] - nBorrow;
        vchOut[j] = static_cast<unsigned char>(nDiff & 0xff);
        nBorrow = nDiff < 0;
    }
    return vchOut;
}

// The contents of r and s of a minimal DER signature.
void SplitSignature(const Bytes& vchSig, Bytes& r, Bytes& s)
{
    // The layout is 0x30, length, 0x02, length of r, r, 0x02, length of s, s. With an r of 33
    // bytes, the length of s stands at index 38 and s starts at 39. This relies on an outer length
    // of one byte.
    const size_t nLenR = vchSig[3];
    r.assign(vchSig.begin() + 4, vchSig.begin() + 4 + nLenR);
    const size_t nLenS = vchSig[5 + nLenR];
    s.assign(vchSig.begin() + 6 + nLenR, vchSig.begin() + 6 + nLenR + nLenS);
}

template <typename Key>
Bytes SignCompactWith(const Key& key, const uint256& hash)
{
    // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function
    // returning void. Callers must check the size of the result before relying on it.
    Bytes vchSig;
    EXPECT_TRUE(key.SignCompact(hash, vchSig));
    return vchSig;
}

} // namespace

TEST(KeyOracleTest, SignatureEncodingsAtTheDecodersEdges)
{
    CKey key;
    ASSERT_TRUE(key.SetSecret(LabelSecret("encodings"), true));
    COpenSSLKey oracle;
    // The oracle receives only the public key, so both sides verify against the same point.
    ASSERT_TRUE(oracle.SetPubKey(key.GetPubKey()));
    const uint256 hash = LabelHash("encodings");
    Bytes vchSig;
    ASSERT_TRUE(key.Sign(hash, vchSig));
    Bytes r, s;
    SplitSignature(vchSig, r, s);
    // vchR and vchS are whole elements with tag and length; only the outer length is left for the
    // case to choose.
    auto Sig = [](const Bytes& vchLen, const Bytes& vchR, const Bytes& vchS) {
        return Der(0x30, vchLen, Cat(vchR, vchS));
    };
    const Bytes R = Der(0x02, Short(r.size()), r), S = Der(0x02, Short(s.size()), s);
    const size_t nBody = R.size() + S.size();
    const Bytes rPadded = Cat(Bytes{0x00}, r); // one zero byte more than needed
    Bytes sNegative = s;
    // DER integers are signed, so setting the top bit of the first byte turns s negative without
    // changing its length.
    sNegative[0] |= 0x80;
    // The order starts with 0xff and needs a leading zero to read as positive. That makes 33 bytes
    // of content and 35 with tag and length, the figure its case adds to the outer length.
    const Bytes vchOrder = Cat(Bytes{0x00}, ParseHex(strOrder));

    struct Case {
        const char* pszWhat;
        Bytes vchSig;
        bool fValid;
    };
    // Outer lengths must follow the change made inside: two integers with length form 0x81 add one
    // byte each, one with form 0x82 adds two, hence nBody + 2 in both. Extra bytes pass only when
    // the outer length leaves them out: the same 02 01 01 is accepted after the sequence and
    // refused when counted as part of it.
    const Case cases[] = {
        {"minimal", vchSig, true},
        {"outer length 0x81", Sig(Bytes{0x81, static_cast<unsigned char>(nBody)}, R, S), true},
        {"outer length 0x82", Sig(Bytes{0x82, 0x00, static_cast<unsigned char>(nBody)}, R, S), true},
        {"outer length 0x83", Sig(Bytes{0x83, 0x00, 0x00, static_cast<unsigned char>(nBody)}, R, S), false},
        {"outer length 0x84", Sig(Bytes{0x84, 0x00, 0x00, 0x00, static_cast<unsigned char>(nBody)}, R, S), false},
        {"outer length 0x80 (indefinite)", Cat(Sig(Bytes{0x80}, R, S), Bytes{0x00, 0x00}), false},
        {"integer length 0x81", Sig(Short(nBody + 2), Der(0x02, Bytes{0x81, static_cast<unsigned char>(r.size())}, r),
                                    Der(0x02, Bytes{0x81, static_cast<unsigned char>(s.size())}, s)),
         true},
        {"integer length 0x82", Sig(Short(nBody + 2), R, Der(0x02, Bytes{0x82, 0x00, static_cast<unsigned char>(s.size())}, s)),
         true},
        {"bytes after the sequence", Cat(vchSig, Bytes{0x02, 0x01, 0x01}), true},
        {"outer length one long", Cat(Sig(Short(nBody + 1), R, S), Bytes{0x00}), false},
        {"a third integer", Sig(Short(nBody + 3), R, Cat(S, Bytes{0x02, 0x01, 0x01})), false},
        {"r padded once too often", Sig(Short(nBody + 1), Der(0x02, Short(rPadded.size()), rPadded), S), false},
        {"s negative", Sig(Short(nBody), R, Der(0x02, Short(s.size()), sNegative)), false},
        {"s high", FlipSignatureS(vchSig), true},
        {"s empty", Sig(Short(R.size() + 2), R, Bytes{0x02, 0x00}), false},
        {"s zero", Sig(Short(R.size() + 3), R, Bytes{0x02, 0x01, 0x00}), false},
        {"r zero", Sig(Short(S.size() + 3), Bytes{0x02, 0x01, 0x00}, S), false},
        {"s the group order", Sig(Short(R.size() + 35), R, Der(0x02, Short(33), vchOrder)), false},
        {"integer tag of s wrong", Sig(Short(nBody), R, Der(0x03, Short(s.size()), s)), false},
        {"empty", Bytes{}, false},
    };
    for (const Case& c : cases) {
        // Each side is held to the table and not just to the other, so a wrong answer they share
        // fails too.
        EXPECT_EQ(oracle.Verify(hash, c.vchSig), c.fValid) << c.pszWhat;
        EXPECT_EQ(key.Verify(hash, c.vchSig), c.fValid) << c.pszWhat;
    }
}

TEST(KeyOracleTest, PublicKeyFormsOnKeysCompressedOrNot)
{
    CKey key;
    ASSERT_TRUE(key.SetSecret(LabelSecret("forms"), false));
    const Bytes vchFull = key.GetPubKey().Raw();
    const std::string strFull = HexStr(vchFull);
    // The uncompressed form is 0x04, 32 bytes of x, 32 bytes of y. The low bit of the last byte is
    // the parity of y, which prefixes 02 and 06 state as even, 03 and 07 as odd.
    const bool fOddY = vchFull[64] & 1;
    const std::string strX = strFull.substr(2, 64);
    // These cases carry no expected result; the two sides only have to agree.
    const std::string cases[] = {
        strFull,
        (fOddY ? "03" : "02") + strX,
        (fOddY ? "02" : "03") + strX, // the other point with this x
        (fOddY ? "07" : "06") + strFull.substr(2),
        (fOddY ? "06" : "07") + strFull.substr(2), // hybrid with the wrong parity
        "05" + strFull.substr(2),
        "04" + strX + std::string(64, '0'),
        "02" + std::string(64, 'f'),
        "04" + std::string(128, '0'),
        strFull + "00",
        "00",
        "",
    };
    const uint256 hash = LabelHash("forms");
    Bytes vchSig, vchCompact;
    ASSERT_TRUE(key.Sign(hash, vchSig));
    ASSERT_TRUE(key.SignCompact(hash, vchCompact));
    for (const std::string& strHex : cases) {
        // The second round loads over a pair that already holds another compressed key, which
        // compares what an accepted or refused load leaves of the earlier state.
        for (bool fPrecompressed : {false, true}) {
            CKey mine;
            COpenSSLKey theirs;
            if (fPrecompressed) {
                ASSERT_TRUE(mine.SetSecret(LabelSecret("other"), true));
                ASSERT_TRUE(theirs.SetSecret(LabelSecret("other"), true));
            }
            const CPubKey pub(ParseHex(strHex));
            EXPECT_EQ(mine.SetPubKey(pub), theirs.SetPubKey(pub)) << strHex;
            EXPECT_EQ(mine.IsNull(), theirs.IsNull()) << strHex;
            EXPECT_EQ(mine.IsCompressed(), theirs.IsCompressed()) << strHex;
            EXPECT_EQ(HexStr(mine.GetPubKey().Raw()), HexStr(theirs.GetPubKey().Raw())) << strHex;
            EXPECT_EQ(mine.IsValid(), theirs.IsValid()) << strHex;
            // Run even when the load was refused, so the answers from whatever key is left are
            // compared as well.
            EXPECT_EQ(mine.Verify(hash, vchSig), theirs.Verify(hash, vchSig)) << strHex;
            EXPECT_EQ(mine.VerifyCompact(hash, vchCompact), theirs.VerifyCompact(hash, vchCompact)) << strHex;
        }
    }
}

TEST(KeyOracleTest, EachSidesSignaturesPassTheOthersChecks)
{
    for (int i = 0; i < 12; i++) {
        const std::string strLabel = "signer " + std::to_string(i);
        const bool fCompressed = i % 2 == 0;
        CKey key;
        COpenSSLKey oracle;
        ASSERT_TRUE(key.SetSecret(LabelSecret(strLabel), fCompressed));
        ASSERT_TRUE(oracle.SetSecret(LabelSecret(strLabel), fCompressed));
        ASSERT_EQ(key.GetPubKey(), oracle.GetPubKey());
        const uint256 hash = LabelHash(strLabel);

        // RFC 6979: the same key and hash give the same signature.
        Bytes vchSig, vchAgain;
        ASSERT_TRUE(key.Sign(hash, vchSig));
        ASSERT_TRUE(key.Sign(hash, vchAgain));
        EXPECT_EQ(vchSig, vchAgain);
        EXPECT_TRUE(oracle.Verify(hash, vchSig));
        // The oracle's signature is not compared byte for byte with vchSig; it only has to verify
        // on the other side.
        Bytes vchOracleSig;
        ASSERT_TRUE(oracle.Sign(hash, vchOracleSig));
        EXPECT_TRUE(key.Verify(hash, vchOracleSig));

        Bytes vchCompact, vchOracleCompact;
        ASSERT_TRUE(key.SignCompact(hash, vchCompact));
        ASSERT_TRUE(oracle.SignCompact(hash, vchOracleCompact));
        for (const Bytes& vch : {vchCompact, vchOracleCompact}) {
            CKey recovered;
            COpenSSLKey recoveredOracle;
            ASSERT_TRUE(recovered.SetCompactSignature(hash, vch));
            ASSERT_TRUE(recoveredOracle.SetCompactSignature(hash, vch));
            EXPECT_EQ(recovered.GetPubKey(), key.GetPubKey());
            EXPECT_EQ(recoveredOracle.GetPubKey(), key.GetPubKey());
        }

        // The same compact signature with S replaced by n - S names the same
        // key with the other recovery parity; both sides recover it.
        Bytes vchHigh = vchOracleCompact;
        // A compact signature is one header byte, 32 bytes of R and 32 of S, so S runs from index
        // 33 to the end.
        const Bytes sFlipped = OrderMinus(Bytes(vchOracleCompact.begin() + 33, vchOracleCompact.end()));
        std::copy(sFlipped.begin(), sFlipped.end(), vchHigh.begin() + 33);
        // The recovery parity is the low bit after 27 is taken off: 31 gives 4, flipped 5, stored
        // as 32. Flipping the raw byte would give 30, a different id, because 27 is odd.
        vchHigh[0] = static_cast<unsigned char>(27 + ((vchHigh[0] - 27) ^ 1));
        EXPECT_TRUE(key.VerifyCompact(hash, vchHigh));
        EXPECT_TRUE(oracle.VerifyCompact(hash, vchHigh));
    }
}

TEST(KeyOracleTest, APublicKeyLoadedOverThePrivateOneStopsCompactSigning)
{
    CKey key;
    COpenSSLKey oracle;
    CKey other;
    ASSERT_TRUE(key.SetSecret(LabelSecret("owner"), true));
    ASSERT_TRUE(oracle.SetSecret(LabelSecret("owner"), true));
    ASSERT_TRUE(other.SetSecret(LabelSecret("stranger"), true));
    ASSERT_TRUE(key.SetPubKey(other.GetPubKey()));
    ASSERT_TRUE(oracle.SetPubKey(other.GetPubKey()));
    EXPECT_FALSE(key.IsValid());
    EXPECT_FALSE(oracle.IsValid());
    const uint256 hash = LabelHash("owner");
    Bytes vchSig;
    // None of the points recoverable from the owner's signature is the stranger's, and this is
    // reported by an exception, not by a false return.
    EXPECT_THROW(key.SignCompact(hash, vchSig), key_error);
    EXPECT_THROW(oracle.SignCompact(hash, vchSig), key_error);
    // A DER signature is still made with the private key, which the loaded
    // public key does not verify.
    ASSERT_TRUE(key.Sign(hash, vchSig));
    EXPECT_FALSE(key.Verify(hash, vchSig));
    // A fresh key from the same secret accepts the signature, which shows that the private key
    // outlived the load.
    CKey owner;
    ASSERT_TRUE(owner.SetSecret(LabelSecret("owner"), true));
    EXPECT_TRUE(owner.Verify(hash, vchSig));
}

TEST(KeyOracleTest, CompactSigningFindsALoadedPointThatAnotherRecoveryIdGives)
{
    // Over the hash 0, a signature recovers to its signer's point Q under one
    // recovery id and to -Q under the id of the other parity: a key whose
    // public key was replaced by -Q still makes a compact signature, one that
    // recovers to -Q.
    const uint256 hash(0);
    // Recovery computes Q = (sR - eG) / r. With e = 0 the second term vanishes, so taking -R for R
    // gives exactly -Q.
    CKey key;
    COpenSSLKey oracle;
    ASSERT_TRUE(key.SetSecret(LabelSecret("negated"), true));
    ASSERT_TRUE(oracle.SetSecret(LabelSecret("negated"), true));
    Bytes vchNegated = key.GetPubKey().Raw();
    // Works on the compressed form only: 02 and 03 swap, which keeps x and selects the other y. On
    // an uncompressed key it would turn 04 into 05.
    vchNegated[0] ^= 1;
    ASSERT_TRUE(key.SetPubKey(CPubKey(vchNegated)));
    ASSERT_TRUE(oracle.SetPubKey(CPubKey(vchNegated)));
    for (const Bytes& vchSig : {SignCompactWith(key, hash), SignCompactWith(oracle, hash)}) {
        ASSERT_EQ(vchSig.size(), 65u);
        CKey recovered;
        COpenSSLKey recoveredOracle;
        ASSERT_TRUE(recovered.SetCompactSignature(hash, vchSig));
        ASSERT_TRUE(recoveredOracle.SetCompactSignature(hash, vchSig));
        EXPECT_EQ(HexStr(recovered.GetPubKey().Raw()), HexStr(vchNegated));
        EXPECT_EQ(HexStr(recoveredOracle.GetPubKey().Raw()), HexStr(vchNegated));
    }
    // Over any other hash no id gives -Q.
    Bytes vchSig;
    // With e not zero, the other parity gives -Q - 2eG / r instead of -Q, so the search ends
    // without a match.
    EXPECT_THROW(key.SignCompact(LabelHash("negated"), vchSig), key_error);
    EXPECT_THROW(oracle.SignCompact(LabelHash("negated"), vchSig), key_error);
}

TEST(KeyOracleTest, KeysOnSeveralThreadsShareTheContexts)
{
    std::vector<std::thread> vThreads;
    // One counter per thread, sized before the threads start: no two threads write the same
    // element and the vector never reallocates, so no lock is needed.
    std::vector<int> vFailures(4, 0);
    for (int t = 0; t < 4; t++) {
        // t is copied because the loop goes on changing it; vFailures can be a reference because
        // the threads are joined before it goes out of scope.
        vThreads.emplace_back([t, &vFailures] {
            for (int i = 0; i < 25; i++) {
                CKey key;
                key.MakeNewKey(i % 2 == 0);
                // i stays below 25, so the labels never overlap: thread 3 uses 300 to 324.
                const uint256 hash = LabelHash(std::to_string(t * 100 + i));
                Bytes vchSig, vchCompact;
                CKey verifier, recovered;
                // The order matters, since each step uses the output of earlier ones and || stops
                // at the first failure. A round therefore counts at most once.
                if (!key.Sign(hash, vchSig) || !verifier.SetPubKey(key.GetPubKey()) || !verifier.Verify(hash, vchSig) ||
                    !key.SignCompact(hash, vchCompact) || !recovered.SetCompactSignature(hash, vchCompact) ||
                    !(recovered.GetPubKey() == key.GetPubKey()))
                    vFailures[t]++;
            }
        });
    }
    // Joining comes before the counters are read, and a std::thread destroyed while still joinable
    // would terminate the program.
    for (std::thread& thread : vThreads) thread.join();
    EXPECT_EQ(vFailures, std::vector<int>(4, 0));
}
