// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Signature hashing, the canonical signature encoding and the signature cache.

#include "script.h"

#include "hash.h"
#include "main.h"
#include "util.h"

#include <gtest/gtest.h>

#include <openssl/bn.h>
#include <openssl/ecdsa.h>

#include <random>
#include <string>
#include <vector>

namespace {

uint256 HashOf(int n)
{
    uint256 h;
    for (int i = 0; i < 32; i++) h.begin()[i] = static_cast<unsigned char>(n * 7 + i);
    return h;
}

// Three inputs with scripts and sequence numbers of their own, four outputs.
CTransaction SampleTx()
{
    CTransaction tx;
    tx.nTime = 1450000000;
    tx.nLockTime = 99;
    for (int i = 0; i < 3; i++) {
        tx.vin.push_back(CTxIn(COutPoint(HashOf(i), i), CScript() << OP_1 << i, 100 + i));
    }
    for (int i = 0; i < 4; i++) tx.vout.push_back(CTxOut(1000 * (i + 1), CScript() << OP_DUP << i));
    return tx;
}

// The double SHA-256 of a transaction's byte form followed by the 4-byte hash type.
uint256 HashWithType(const CTransaction& tx, int nHashType)
{
    CDataStream ss(SERTYPE_HASH, 0);
    ss << tx << nHashType;
    return Hash(ss.begin(), ss.end());
}

// A 9-byte signature that passes every encoding rule: R = 1, S = 1, hash type ALL.
const std::string strMinimalSig = "300602010102010101";

valtype SignWith(const CKey& key, const uint256& hash, unsigned char nHashType)
{
    valtype vchSig;
    EXPECT_TRUE(key.Sign(hash, vchSig));
    vchSig.push_back(nHashType);
    return vchSig;
}

struct ArgGuard {
    std::map<std::string, std::string> saved = mapArgs;
    ~ArgGuard() { mapArgs = saved; }
};

} // namespace

TEST(SighashTest, EachHashTypeCommitsToItsPartOfTheCopy)
{
    const CTransaction tx = SampleTx();
    const CScript scriptCode = CScript() << OP_DUP << OP_HASH160 << valtype(20, 0x33) << OP_EQUALVERIFY << OP_CHECKSIG;

    // ALL: every input's script emptied except the signed one, which holds the code.
    CTransaction all = tx;
    for (CTxIn& txin : all.vin) txin.scriptSig.clear();
    all.vin[1].scriptSig = scriptCode;
    EXPECT_EQ(SignatureHash(scriptCode, tx, 1, SIGHASH_ALL), HashWithType(all, SIGHASH_ALL));
    // Unknown base types are ALL, but the byte itself is hashed.
    EXPECT_EQ(SignatureHash(scriptCode, tx, 1, 0x10), HashWithType(all, 0x10));

    // NONE: no outputs, the other inputs' sequence numbers zero.
    CTransaction none = all;
    none.vout.clear();
    none.vin[0].nSequence = 0;
    none.vin[2].nSequence = 0;
    EXPECT_EQ(SignatureHash(scriptCode, tx, 1, SIGHASH_NONE), HashWithType(none, SIGHASH_NONE));

    // SINGLE for input 2 of four outputs: three outputs, the first two null.
    CTransaction single = tx;
    for (CTxIn& txin : single.vin) txin.scriptSig.clear();
    single.vin[2].scriptSig = scriptCode;
    single.vout.resize(3);
    single.vout[0] = CTxOut();
    single.vout[1] = CTxOut();
    single.vin[0].nSequence = 0;
    single.vin[1].nSequence = 0;
    EXPECT_EQ(single.vout[0].nValue, -1);
    EXPECT_EQ(SignatureHash(scriptCode, tx, 2, SIGHASH_SINGLE), HashWithType(single, SIGHASH_SINGLE));

    // ANYONECANPAY: the signed input alone.
    CTransaction anyone = all;
    anyone.vin.assign(1, all.vin[1]);
    EXPECT_EQ(SignatureHash(scriptCode, tx, 1, SIGHASH_ALL | SIGHASH_ANYONECANPAY),
              HashWithType(anyone, SIGHASH_ALL | SIGHASH_ANYONECANPAY));
    CTransaction more = tx;
    more.vin.push_back(CTxIn(COutPoint(HashOf(9), 9)));
    more.vin.erase(more.vin.begin());
    EXPECT_EQ(SignatureHash(scriptCode, more, 0, 0x81), SignatureHash(scriptCode, tx, 1, 0x81));
    EXPECT_NE(SignatureHash(scriptCode, more, 0, SIGHASH_ALL), SignatureHash(scriptCode, tx, 1, SIGHASH_ALL));

    // The transaction's own sequence numbers are untouched, and its time is signed.
    EXPECT_EQ(tx.vin[0].nSequence, 100u);
    CTransaction later = tx;
    later.nTime++;
    EXPECT_NE(SignatureHash(scriptCode, later, 1, SIGHASH_NONE), SignatureHash(scriptCode, tx, 1, SIGHASH_NONE));

    // Separators never reach the hashed copy.
    const CScript separated = CScript() << OP_CODESEPARATOR << OP_DUP << OP_CODESEPARATOR << OP_CODESEPARATOR
                                        << OP_HASH160 << valtype(20, 0x33) << OP_EQUALVERIFY << OP_CHECKSIG;
    EXPECT_EQ(SignatureHash(separated, tx, 1, SIGHASH_ALL), SignatureHash(scriptCode, tx, 1, SIGHASH_ALL));
}

TEST(SighashTest, OutOfRangeIndicesHashToOne)
{
    const CTransaction tx = SampleTx();
    const CScript scriptCode = CScript() << OP_1;
    EXPECT_EQ(SignatureHash(scriptCode, tx, 3, SIGHASH_ALL), uint256(1));
    CTransaction fewOutputs = tx;
    fewOutputs.vout.resize(1);
    EXPECT_EQ(SignatureHash(scriptCode, fewOutputs, 1, SIGHASH_SINGLE), uint256(1));
    EXPECT_NE(SignatureHash(scriptCode, fewOutputs, 0, SIGHASH_SINGLE), uint256(1));

    // The value 1 is an ordinary hash: a signature over it spends input 1 under
    // SINGLE, whatever the transaction says.
    CKey key;
    key.MakeNewKey(true);
    const valtype vchPubKey = key.GetPubKey().Raw();
    const CScript scriptPubKey = CScript() << vchPubKey << OP_CHECKSIG;
    const valtype vchSig = SignWith(key, uint256(1), SIGHASH_SINGLE);
    EXPECT_TRUE(CheckSig(vchSig, vchPubKey, scriptPubKey, fewOutputs, 1, 0));
    EXPECT_TRUE(VerifyScript(CScript() << vchSig, scriptPubKey, fewOutputs, 1, 0));
    EXPECT_FALSE(VerifyScript(CScript() << vchSig, scriptPubKey, fewOutputs, 0, 0));
}

TEST(SighashTest, CheckSigHashTypeAndKey)
{
    const CTransaction tx = SampleTx();
    CKey key;
    key.MakeNewKey(false);
    const valtype vchPubKey = key.GetPubKey().Raw();
    const CScript scriptCode = CScript() << vchPubKey << OP_CHECKSIG;

    const valtype vchAnyone = SignWith(key, SignatureHash(scriptCode, tx, 0, 0x81), 0x81);
    EXPECT_TRUE(CheckSig(vchAnyone, vchPubKey, scriptCode, tx, 0, 0));
    EXPECT_TRUE(CheckSig(vchAnyone, vchPubKey, scriptCode, tx, 0, 0x81));
    EXPECT_FALSE(CheckSig(vchAnyone, vchPubKey, scriptCode, tx, 0, SIGHASH_ALL));
    EXPECT_FALSE(CheckSig(vchAnyone, vchPubKey, scriptCode, tx, 1, 0));
    EXPECT_FALSE(CheckSig(valtype(), vchPubKey, scriptCode, tx, 0, 0));
    EXPECT_FALSE(CheckSig(vchAnyone, valtype(65, 0x04), scriptCode, tx, 0, 0));
    CKey other;
    other.MakeNewKey(false);
    EXPECT_FALSE(CheckSig(vchAnyone, other.GetPubKey().Raw(), scriptCode, tx, 0, 0));

    // A signature with S above half the order verifies by itself, but its 33-byte
    // S fails the encoding rule every signature operand must pass.
    const valtype vchLow = SignWith(key, SignatureHash(scriptCode, tx, 0, SIGHASH_ALL), SIGHASH_ALL);
    const unsigned char* p = vchLow.data();
    ECDSA_SIG* sig = d2i_ECDSA_SIG(nullptr, &p, static_cast<long>(vchLow.size() - 1));
    ASSERT_NE(sig, nullptr);
    const BIGNUM *r = nullptr, *s = nullptr;
    ECDSA_SIG_get0(sig, &r, &s);
    BIGNUM* order = nullptr;
    BN_hex2bn(&order, "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141");
    BIGNUM* highS = BN_new();
    BN_sub(highS, order, s);
    ECDSA_SIG_set0(sig, BN_dup(r), highS);
    valtype vchHigh(80);
    unsigned char* q = vchHigh.data();
    vchHigh.resize(i2d_ECDSA_SIG(sig, &q));
    vchHigh.push_back(SIGHASH_ALL);
    ECDSA_SIG_free(sig);
    BN_free(order);

    EXPECT_TRUE(CheckSig(vchHigh, vchPubKey, scriptCode, tx, 0, 0));
    EXPECT_FALSE(IsCanonicalSignature(vchHigh));
    EXPECT_FALSE(VerifyScript(CScript() << vchHigh, scriptCode, tx, 0, 0));
    EXPECT_TRUE(VerifyScript(CScript() << vchLow, scriptCode, tx, 0, 0));
}

TEST(SighashTest, CanonicalSignatureRules)
{
    const std::string r32 = "7f" + std::string(62, '1'), s32 = "7f" + std::string(62, '2');
    struct {
        const char* name;
        std::string strSig;
        bool fCanonical;
    } const cases[] = {
        {"minimal, 9 bytes", strMinimalSig, true},
        {"too short, 8 bytes", "3005020101020101", false},
        {"73 bytes", "3046" "0222" "0080" + std::string(64, '1') + "0220" + s32 + "01", true},
        {"too long, 74 bytes", "3047" "0223" "008080" + std::string(64, '1') + "0220" + s32 + "01", false},
        {"typical, 71 bytes", "3044" "0220" + r32 + "0220" + s32 + "01", true},
        {"33-byte R", "3045" "0221" "0080" + std::string(62, '1') + "0220" + s32 + "01", true},
        {"33-byte S", "3045" "0220" + r32 + "0221" "0080" + std::string(62, '2') + "01", false},
        {"hash type 02", "300602010102010102", true},
        {"hash type 03", "300602010102010103", true},
        {"hash type 81", "300602010102010181", true},
        {"hash type 82", "300602010102010182", true},
        {"hash type 83", "300602010102010183", true},
        {"hash type 00", "300602010102010100", false},
        {"hash type 04", "300602010102010104", false},
        {"hash type 80", "300602010102010180", false},
        {"hash type 84", "300602010102010184", false},
        {"hash type 41", "300602010102010141", false},
        {"wrong type", "310602010102010101", false},
        {"wrong length marker", "300702010102010101", false},
        {"S length misplaced", "300602040102010101", false},
        {"R+S length mismatch", "300602010102020101", false},
        {"R value type mismatch", "300603010102010101", false},
        {"R length is zero", "3006020002020101" "01", false},
        {"R value negative", "300602018102010101", false},
        {"R value excessively padded", "30070202000102010101", false},
        {"R padded for its sign", "30070202008002010101", true},
        {"S value type mismatch", "300602010103010101", false},
        {"S length is zero", "3006020201010200" "01", false},
        {"S value negative", "300602010102018101", false},
        {"S value excessively padded", "30070201010202000101", false},
        {"S padded for its sign", "30070201010202008001", true},
    };
    for (const auto& c : cases) {
        const valtype vch = ParseHex(c.strSig);
        EXPECT_EQ(IsCanonicalSignature(vch), c.fCanonical) << c.name << " (" << vch.size() << " bytes)";
    }

    struct {
        std::string strKey;
        bool fCanonical;
    } const keys[] = {
        {"02" + std::string(64, '1'), true},  {"03" + std::string(64, '1'), true},
        {"04" + std::string(128, '1'), true}, {"02" + std::string(62, '1'), false},
        {"04" + std::string(64, '1'), false}, {"02" + std::string(128, '1'), false},
        {"05" + std::string(64, '1'), false}, {"06" + std::string(128, '1'), false},
        {"", false},
    };
    for (const auto& c : keys) EXPECT_EQ(IsCanonicalPubKeyEncoding(ParseHex(c.strKey)), c.fCanonical) << c.strKey;
}

TEST(SighashTest, SignatureCacheBound)
{
    ArgGuard guard;
    const valtype vchSig(70, 0x30), vchPubKey(33, 0x02);

    mapArgs["-maxsigcachesize"] = "0";
    CSignatureCache off;
    off.Set(HashOf(1), vchSig, vchPubKey);
    EXPECT_EQ(off.size(), 0u);
    EXPECT_FALSE(off.Get(HashOf(1), vchSig, vchPubKey));

    mapArgs["-maxsigcachesize"] = "1";
    CSignatureCache small;
    small.Set(HashOf(1), vchSig, vchPubKey);
    small.Set(HashOf(2), vchSig, vchPubKey);
    EXPECT_EQ(small.size(), 2u);
    EXPECT_TRUE(small.Get(HashOf(2), vchSig, vchPubKey));
    EXPECT_FALSE(small.Get(HashOf(2), vchSig, valtype(33, 0x03)));
    small.Set(HashOf(3), vchSig, vchPubKey);
    EXPECT_EQ(small.size(), 2u);
    EXPECT_TRUE(small.Get(HashOf(3), vchSig, vchPubKey));
    // Eviction comes before the insertion, even of a triple already held.
    small.Set(HashOf(3), vchSig, vchPubKey);
    EXPECT_GE(small.size(), 1u);
    EXPECT_LE(small.size(), 2u);
    EXPECT_TRUE(small.Get(HashOf(3), vchSig, vchPubKey));

    // A lowered bound evicts down to it before the next insertion.
    mapArgs["-maxsigcachesize"] = "10";
    CSignatureCache shrink;
    for (int i = 0; i < 11; i++) shrink.Set(HashOf(i), vchSig, vchPubKey);
    EXPECT_EQ(shrink.size(), 11u);
    mapArgs["-maxsigcachesize"] = "3";
    shrink.Set(HashOf(20), vchSig, vchPubKey);
    EXPECT_EQ(shrink.size(), 4u);

    // With the cache off, verification still works.
    mapArgs["-maxsigcachesize"] = "0";
    const CTransaction tx = SampleTx();
    CKey key;
    key.MakeNewKey(true);
    const CScript scriptCode = CScript() << key.GetPubKey() << OP_CHECKSIG;
    const valtype vchGood = SignWith(key, SignatureHash(scriptCode, tx, 2, SIGHASH_ALL), SIGHASH_ALL);
    EXPECT_TRUE(CheckSig(vchGood, key.GetPubKey().Raw(), scriptCode, tx, 2, 0));
    EXPECT_TRUE(CheckSig(vchGood, key.GetPubKey().Raw(), scriptCode, tx, 2, 0));
}

namespace {

// The signed form as an edited copy of the transaction, the way it is defined:
// the other inputs' scripts emptied, the code in the signed input's place, then
// the edits of NONE, SINGLE and ANYONECANPAY.
uint256 SignatureHashOfCopy(CScript scriptCode, const CTransaction& txTo, unsigned int nIn, int nHashType,
                            size_t* pnHashedBytes = nullptr)
{
    if (nIn >= txTo.vin.size()) return uint256(1);
    CTransaction txTmp(txTo);
    scriptCode.FindAndDelete(CScript(OP_CODESEPARATOR));
    for (CTxIn& txin : txTmp.vin) txin.scriptSig.clear();
    txTmp.vin[nIn].scriptSig = scriptCode;
    if ((nHashType & 0x1f) == SIGHASH_NONE) {
        txTmp.vout.clear();
        for (unsigned int i = 0; i < txTmp.vin.size(); i++)
            if (i != nIn) txTmp.vin[i].nSequence = 0;
    } else if ((nHashType & 0x1f) == SIGHASH_SINGLE) {
        if (nIn >= txTmp.vout.size()) return uint256(1);
        txTmp.vout.resize(nIn + 1);
        for (unsigned int i = 0; i < nIn; i++) txTmp.vout[i].SetNull();
        for (unsigned int i = 0; i < txTmp.vin.size(); i++)
            if (i != nIn) txTmp.vin[i].nSequence = 0;
    }
    if (nHashType & SIGHASH_ANYONECANPAY) {
        txTmp.vin[0] = txTmp.vin[nIn];
        txTmp.vin.resize(1);
    }
    CDataStream ss(SERTYPE_HASH, 0);
    ss << txTmp << nHashType;
    if (pnHashedBytes) *pnHashedBytes = ss.size();
    return Hash(ss.begin(), ss.end());
}

} // namespace

// The signed form is written field by field; it must hash exactly what the
// edited copy holds, for every hash type, input position and shape.
TEST(SighashTest, WrittenFormEqualsTheEditedCopy)
{
    // Fixed seed: a failure names a case that comes back.
    std::mt19937 rng(49);
    auto Bytes = [&](size_t nMax) {
        valtype vch(rng() % nMax);
        for (unsigned char& c : vch) c = static_cast<unsigned char>(rng());
        return vch;
    };
    const int nHashTypes[] = {0, SIGHASH_ALL, SIGHASH_NONE, SIGHASH_SINGLE, 0x10, 0x1f, 0x20,
                              SIGHASH_ALL | SIGHASH_ANYONECANPAY, SIGHASH_NONE | SIGHASH_ANYONECANPAY,
                              SIGHASH_SINGLE | SIGHASH_ANYONECANPAY, -1, 0x7fffff83};
    for (int nCase = 0; nCase < 200; nCase++) {
        CTransaction tx;
        tx.nVersion = static_cast<int32_t>(rng());
        tx.nTime = static_cast<uint32_t>(rng());
        tx.nLockTime = static_cast<uint32_t>(rng());
        const int nInputs = 1 + static_cast<int>(rng() % 6);
        for (int i = 0; i < nInputs; i++) {
            const valtype vchScript = Bytes(300);
            tx.vin.push_back(CTxIn(COutPoint(HashOf(nCase * 10 + i), static_cast<uint32_t>(rng())),
                                   CScript(vchScript.begin(), vchScript.end()), static_cast<uint32_t>(rng())));
        }
        const int nOutputs = static_cast<int>(rng() % 6);
        for (int i = 0; i < nOutputs; i++) {
            const valtype vchScript = Bytes(300);
            tx.vout.push_back(CTxOut(static_cast<int64_t>((static_cast<uint64_t>(rng()) << 32) | rng()), CScript(vchScript.begin(), vchScript.end())));
        }
        const valtype vchCode = Bytes(80);
        const CScript scriptCode = CScript(vchCode.begin(), vchCode.end()) << OP_CODESEPARATOR << OP_CHECKSIG;
        for (int nHashType : nHashTypes)
            for (int nIn = 0; nIn <= nInputs; nIn++)
                ASSERT_EQ(SignatureHash(scriptCode, tx, nIn, nHashType), SignatureHashOfCopy(scriptCode, tx, nIn, nHashType))
                    << "case " << nCase << " input " << nIn << " type " << nHashType;
    }
}

// The cost of an input is its checks times the bytes each of them hashes: the
// transaction with the other scripts blanked and the check's code in place.
TEST(SighashTest, SigCheckCostIsTheBytesTheChecksHash)
{
    const CScript scriptPubKey = CScript() << OP_DUP << OP_HASH160 << valtype(20, 0x33) << OP_EQUALVERIFY << OP_CHECKSIG;
    CTransaction tx = SampleTx();
    for (CTxIn& txin : tx.vin) txin.scriptSig = CScript() << valtype(72, 0x30) << valtype(33, 0x02);
    const uint64_t nBlanked = tx.GetBlankedSize();
    CTransaction blanked = tx;
    for (CTxIn& txin : blanked.vin) txin.scriptSig.clear();
    EXPECT_EQ(nBlanked, ::GetSerializeSize(blanked, SERTYPE_NETWORK, PROTOCOL_VERSION));
    for (unsigned int nIn = 0; nIn < tx.vin.size(); nIn++) {
        size_t nHashed = 0;
        SignatureHashOfCopy(scriptPubKey, tx, nIn, SIGHASH_ALL, &nHashed);
        const CSigCheckCost cost = GetSigCheckCost(tx.vin[nIn].scriptSig, scriptPubKey, nBlanked);
        EXPECT_EQ(cost.nChecks, 1u);
        EXPECT_EQ(cost.nHashedBytes, nHashed) << nIn;
    }

    // Checks in the signature script hash it as their code; a redeem script's
    // checks are counted at the signature script's length, which holds it; a
    // multisig check counts each of its keys.
    const CScript scriptMulti = CScript() << OP_2 << valtype(33, 2) << valtype(33, 3) << valtype(33, 4) << OP_3
                                          << OP_CHECKMULTISIG;
    const CScript scriptSigP2SH = CScript() << OP_0 << valtype(72, 0x30) << valtype(72, 0x30)
                                            << static_cast<const valtype&>(scriptMulti);
    CScript scriptP2SH;
    scriptP2SH.SetDestination(CScriptID(Sha256Ripemd160(scriptMulti.begin(), scriptMulti.end())));
    const uint64_t nSigBytes = ::GetSerializeSize(scriptSigP2SH, SERTYPE_HASH, 0);
    const CSigCheckCost costP2SH = GetSigCheckCost(scriptSigP2SH, scriptP2SH, 1000);
    EXPECT_EQ(costP2SH.nChecks, 3u);
    EXPECT_EQ(costP2SH.nHashedBytes, 3 * (1000 - 1 + nSigBytes + 4));
    const CScript scriptSigChecking = CScript() << OP_1 << OP_CHECKSIG << OP_CHECKSIG;
    const CSigCheckCost costSig = GetSigCheckCost(scriptSigChecking, CScript() << OP_1, 500);
    EXPECT_EQ(costSig.nChecks, 2u);
    EXPECT_EQ(costSig.nHashedBytes, 2 * (500 - 1 + ::GetSerializeSize(scriptSigChecking, SERTYPE_HASH, 0) + 4));
}
