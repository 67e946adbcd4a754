// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The memory pool's maps: insertion, removal with and without descendants,
// conflicts and the id listing; then acceptance of loose transactions against
// a small index database.

#include "main.h"

#include "blockfile.h"
#include "key.h"
#include "keystore.h"
#include "test/test_util.h"
#include "txdb-leveldb.h"
#include "util.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A transaction spending the given outpoints with two outputs of value 1.
CTransaction Spend(const std::vector<COutPoint>& vPrevout)
{
    CTransaction tx;
    for (const COutPoint& prevout : vPrevout) tx.vin.emplace_back(prevout);
    tx.vout.emplace_back(1, CScript() << OP_CHECKSIG);
    tx.vout.emplace_back(1, CScript() << OP_CHECKSIG);
    return tx;
}

class MemPoolTest : public ::testing::Test
{
protected:
    CTxMemPool pool;

    void Add(const CTransaction& tx)
    {
        HOLD_LOCK(pool.cs_pool);
        pool.addUnchecked(tx.GetHash(), tx);
    }
    bool Spent(const uint256& hash, uint32_t n) const { return pool.mapPoolSpends.count(COutPoint(hash, n)) > 0; }
};

} // namespace

TEST_F(MemPoolTest, AddIndexesEveryInput)
{
    const uint32_t nUpdated = nTransactionsUpdated;
    CTransaction tx = Spend({COutPoint(uint256(1), 0), COutPoint(uint256(2), 5)});
    Add(tx);
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(nTransactionsUpdated, nUpdated + 1);
    const CInPoint& inpoint = pool.mapPoolSpends.at(COutPoint(uint256(2), 5));
    EXPECT_EQ(inpoint.pSpendingTx, &pool.mapPoolTx.at(tx.GetHash()));
    EXPECT_EQ(inpoint.nInputIndex, 1u);
}

TEST_F(MemPoolTest, RemoveWithAndWithoutDescendants)
{
    CTransaction txA = Spend({COutPoint(uint256(1), 0)});
    CTransaction txB = Spend({COutPoint(txA.GetHash(), 1)});
    CTransaction txC = Spend({COutPoint(txB.GetHash(), 0)});
    CTransaction txD = Spend({COutPoint(txA.GetHash(), 0), COutPoint(txC.GetHash(), 1)});
    for (const CTransaction* ptx : {&txA, &txB, &txC, &txD}) Add(*ptx);

    pool.remove(txA, false);
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_FALSE(Spent(uint256(1), 0));
    EXPECT_TRUE(Spent(txA.GetHash(), 1));
    EXPECT_TRUE(Spent(txB.GetHash(), 0));
    EXPECT_EQ(pool.mapPoolSpends.size(), 4u);

    Add(txA);
    const uint32_t nUpdated = nTransactionsUpdated;
    pool.remove(txA, true);
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_TRUE(pool.mapPoolSpends.empty());
    EXPECT_EQ(nTransactionsUpdated, nUpdated + 4);

    // Not pooled: nothing changes.
    pool.remove(txA, true);
    EXPECT_EQ(nTransactionsUpdated, nUpdated + 4);
}

// A chain of spends far deeper than a recursive walk could take.
TEST_F(MemPoolTest, RemoveLongChain)
{
    CTransaction txRoot = Spend({COutPoint(uint256(1), 0)});
    Add(txRoot);
    uint256 hashPrev = txRoot.GetHash();
    for (int i = 0; i < 50000; i++) {
        CTransaction tx = Spend({COutPoint(hashPrev, 1)});
        tx.nLockTime = i; // distinct ids
        Add(tx);
        hashPrev = tx.GetHash();
    }
    pool.remove(txRoot, true);
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_TRUE(pool.mapPoolSpends.empty());
}

TEST_F(MemPoolTest, RemoveConflicts)
{
    CTransaction txPooled = Spend({COutPoint(uint256(1), 0), COutPoint(uint256(2), 0)});
    CTransaction txChild = Spend({COutPoint(txPooled.GetHash(), 0)});
    CTransaction txOther = Spend({COutPoint(uint256(3), 0)});
    Add(txPooled);
    Add(txChild);
    Add(txOther);

    pool.removeConflicts(txPooled); // equal to itself: stays
    EXPECT_EQ(pool.size(), 3u);

    CTransaction txBlock = Spend({COutPoint(uint256(9), 0), COutPoint(uint256(2), 0)});
    pool.removeConflicts(txBlock);
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.mapPoolTx.count(txOther.GetHash()), 1u);
    EXPECT_EQ(pool.mapPoolSpends.size(), 1u);
}

TEST_F(MemPoolTest, QueryHashesAscendingAndClear)
{
    std::vector<uint256> vtxid{uint256(5)};
    pool.queryHashes(vtxid);
    EXPECT_TRUE(vtxid.empty());

    std::vector<uint256> vExpected;
    for (int i = 0; i < 20; i++) {
        CTransaction tx = Spend({COutPoint(uint256(100 + i), 0)});
        Add(tx);
        vExpected.push_back(tx.GetHash());
    }
    std::sort(vExpected.begin(), vExpected.end());
    pool.queryHashes(vtxid);
    EXPECT_EQ(vtxid, vExpected);
    // Ascending as 256-bit numbers: the most significant word decides.
    for (size_t i = 1; i < vtxid.size(); i++)
        EXPECT_LE(vtxid[i - 1].words[7], vtxid[i].words[7]);

    pool.clear();
    EXPECT_EQ(pool.size(), 0u);
    EXPECT_TRUE(pool.mapPoolSpends.empty());
}

namespace {

const int64_t COIN = UNITS_PER_COIN;

// The global pool, a temporary index database and one funding transaction in
// the chain with four outputs of 10 coins paying to keystore's key.
class AcceptTest : public ::testing::Test
{
protected:
    // The tests read and change the chain state, which cs_main guards.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    std::unique_ptr<CTempDataDir> pDataDir;
    CTxDB* ptxdb = nullptr;
    CBasicKeyStore keystore;
    CScript scriptPay;
    CTransaction txFund;

    void SetUp() override
    {
        pDataDir = std::make_unique<CTempDataDir>("accept");
        ptxdb = new CTxDB("cr+");
        mempool.clear();

        CKey key;
        key.MakeNewKey(true);
        keystore.AddKey(key);
        scriptPay = CScript() << key.GetPubKey() << OP_CHECKSIG;

        txFund.nTime = 1500000000;
        txFund.vin.emplace_back(COutPoint(uint256(0xf00d), 0));
        for (int i = 0; i < 4; i++) txFund.vout.emplace_back(10 * COIN, scriptPay);
        Confirm(txFund);
    }

    void TearDown() override
    {
        mempool.clear();
        fTestNet = false;
        ptxdb->Close();
        delete ptxdb;
        pDataDir.reset();
    }

    void Confirm(const CTransaction& tx)
    {
        CBlock block;
        block.nBits = 0x1e0fffff;
        block.vtx.push_back(tx);
        unsigned int nFile = 0, nBlockPos = 0;
        ASSERT_TRUE(WriteBlockToDisk(block, nFile, nBlockPos));
        ASSERT_TRUE(ptxdb->AddTxIndex(tx, CDiskTxPos(nFile, nBlockPos, nBlockPos + 81)));
    }

    // Output n of txFrom spent into one output of 10 coins less nFee, signed
    // after fChange has shaped the transaction when it still spends an output
    // of txFrom.
    CTransaction Spend(const CTransaction& txFrom, uint32_t n, int64_t nFee,
                       const std::function<void(CTransaction&)>& fChange = nullptr)
    {
        CTransaction tx;
        tx.nTime = txFrom.nTime;
        tx.vin.emplace_back(COutPoint(txFrom.GetHash(), n));
        tx.vout.emplace_back(10 * COIN - nFee, scriptPay);
        if (fChange) fChange(tx);
        if (tx.vin[0].prevout == COutPoint(txFrom.GetHash(), n) && n < txFrom.vout.size()) {
            EXPECT_TRUE(SignSignature(keystore, txFrom, tx, 0));
        }
        return tx;
    }

    bool Accept(const CTransaction& tx, std::string& strLog, bool* pfMissing = nullptr, bool fCheckInputs = true)
    {
        bool fResult = false;
        strLog = CaptureLog([&] { fResult = tx.AcceptToMemoryPool(*ptxdb, fCheckInputs, pfMissing); });
        return fResult;
    }
};

} // namespace

TEST_F(AcceptTest, ValidEntersOnceAndPooledOutputsCanBeSpent)
{
    const CTransaction tx = Spend(txFund, 0, MIN_TX_FEE);
    std::string strLog;
    bool fMissing = true;
    ASSERT_TRUE(Accept(tx, strLog, &fMissing)) << strLog;
    EXPECT_FALSE(fMissing);
    EXPECT_NE(strLog.find("CTxMemPool::accept() : accepted " + tx.GetHash().GetHex().substr(0, 10) + " (poolsz 1)"),
              std::string::npos)
        << strLog;
    EXPECT_EQ(mempool.mapPoolSpends.count(COutPoint(txFund.GetHash(), 0)), 1u);

    // Offered again: refused without a word, the pool as it was.
    EXPECT_FALSE(Accept(tx, strLog));
    EXPECT_EQ(strLog, "");
    EXPECT_EQ(mempool.size(), 1u);

    // A child of the pooled transaction takes its input from the pool.
    CTransaction txChild;
    txChild.nTime = tx.nTime;
    txChild.vin.emplace_back(COutPoint(tx.GetHash(), 0));
    txChild.vout.emplace_back(tx.vout[0].nValue - MIN_TX_FEE, scriptPay);
    ASSERT_TRUE(SignSignature(keystore, tx, txChild, 0));
    EXPECT_TRUE(Accept(txChild, strLog)) << strLog;
    EXPECT_EQ(mempool.size(), 2u);

    // A transaction already in the chain is not pooled again.
    const CTransaction txChained = Spend(txFund, 1, MIN_TX_FEE);
    Confirm(txChained);
    EXPECT_FALSE(Accept(txChained, strLog));
    EXPECT_EQ(strLog, "");

    // Without the input checks nothing about the inputs is looked at.
    const CTransaction txUnknown = Spend(txFund, 0, 0, [](CTransaction& t) { t.vin[0].prevout.hash = uint256(99); });
    EXPECT_TRUE(Accept(txUnknown, strLog, nullptr, false)) << strLog;
}

TEST_F(AcceptTest, DoubleSpendOfAPooledOutputIsRefusedSilently)
{
    std::string strLog;
    ASSERT_TRUE(Accept(Spend(txFund, 2, MIN_TX_FEE), strLog)) << strLog;
    const CTransaction txRival = Spend(txFund, 2, 5 * COIN);
    EXPECT_FALSE(Accept(txRival, strLog));
    EXPECT_EQ(strLog, "");
    EXPECT_EQ(mempool.size(), 1u);
    EXPECT_EQ(mempool.mapPoolTx.count(txRival.GetHash()), 0u);
}

TEST_F(AcceptTest, RefusalsNameTheirReason)
{
    const CScript scriptOdd = CScript() << OP_1;
    const struct {
        const char* pszName;
        uint32_t n;
        std::function<void(CTransaction&)> fChange;
        bool fExtraPush; // one more push after the signature
        bool fMissing;
        int nScore;
        const char* pszLog;
    } cases[] = {
        {"no outputs", 0, [](CTransaction& t) { t.vout.clear(); }, false, false, 10, "CTxMemPool::accept() : CheckTransaction failed"},
        {"coinbase", 0, [](CTransaction& t) { t.vin[0] = CTxIn(COutPoint(), CScript() << 1 << 2); }, false, false, 100,
         "CTxMemPool::accept() : coinbase as individual tx"},
        {"coinstake", 0, [](CTransaction& t) { t.vout.insert(t.vout.begin(), CTxOut()); t.vout[0].nValue = 0; }, false, false, 100,
         "CTxMemPool::accept() : coinstake as individual tx"},
        {"lock time beyond 2038", 0, [](CTransaction& t) { t.nLockTime = 2147483648u; }, false, false, 0,
         "CTxMemPool::accept() : not accepting nLockTime beyond 2038 yet"},
        {"nonstandard output", 0, [&](CTransaction& t) { t.vout[0].scriptPubKey = scriptOdd; }, false, false, 0,
         "CTxMemPool::accept() : nonstandard transaction type"},
        {"nonstandard input", 0, nullptr, true, false, 0, "CTxMemPool::accept() : nonstandard transaction input"},
        {"missing previous transaction", 0, [](CTransaction& t) { t.vin[0].prevout.hash = uint256(99); }, false, true, 0,
         "mempool Tx prev not found"},
        {"output index out of range", 4, nullptr, false, false, 100, "CTxMemPool::accept() : FetchInputs found invalid tx"},
        {"fee too low", 0, [](CTransaction& t) { t.vout[0].nValue += 1; }, false, false, 0, "CTxMemPool::accept() : not enough fees"},
        {"timestamp before input", 0, [](CTransaction& t) { t.nTime -= 1; }, false, false, 100,
         "CTxMemPool::accept() : ConnectInputs failed"},
    };
    for (const auto& c : cases) {
        CTransaction tx = Spend(txFund, c.n, MIN_TX_FEE, c.fChange);
        if (c.fExtraPush) tx.vin[0].scriptSig << OP_1;
        std::string strLog;
        bool fMissing = !c.fMissing;
        EXPECT_FALSE(Accept(tx, strLog, &fMissing)) << c.pszName;
        EXPECT_EQ(fMissing, c.fMissing) << c.pszName;
        EXPECT_EQ(tx.nMisbehaviour, c.nScore) << c.pszName;
        EXPECT_NE(strLog.find(c.pszLog), std::string::npos) << c.pszName << ": " << strLog;
        // Missing inputs are a normal outcome of relay: the pool adds no line.
        if (c.fMissing) {
            EXPECT_EQ(strLog.find("CTxMemPool"), std::string::npos) << strLog;
        }
        EXPECT_EQ(mempool.size(), 0u) << c.pszName;
    }
}

TEST_F(AcceptTest, LockTimeUpTo2038AndNonstandardOnTheTestNetwork)
{
    std::string strLog;
    EXPECT_TRUE(Accept(Spend(txFund, 0, MIN_TX_FEE, [](CTransaction& t) { t.nLockTime = 2147483647u; }), strLog)) << strLog;

    const CScript scriptOdd = CScript() << OP_1;
    const CTransaction tx = Spend(txFund, 1, MIN_TX_FEE, [&](CTransaction& t) { t.vout[0].scriptPubKey = scriptOdd; });
    EXPECT_FALSE(Accept(tx, strLog));
    fTestNet = true;
    EXPECT_TRUE(Accept(tx, strLog)) << strLog;
}

// The relay fee is 10,000 base units per started 1,000 bytes.
TEST_F(AcceptTest, RelayFeeGrowsPerStartedKilobyte)
{
    // Padding goes into a data output, so the test network's relaxed policy
    // lets it through; the fee rule is the same on both networks.
    fTestNet = true;
    const struct {
        unsigned int nSize;
        int64_t nFee;
        bool fOk;
    } cases[] = {{999, 9999, false}, {999, 10000, true}, {1000, 19999, false}, {1000, 20000, true}};
    uint32_t n = 0;
    for (const auto& c : cases) {
        CTransaction tx;
        // Signatures are deterministic and their length varies by a byte with
        // what they sign: each try pads with other bytes, so that two paddings
        // cannot take turns missing the size.
        size_t nPad = 800;
        for (int i = 0; i < 20; i++) {
            const unsigned char chPad = static_cast<unsigned char>(7 + i);
            tx = Spend(txFund, n, c.nFee, [&](CTransaction& t) { t.vout.emplace_back(1, CScript() << valtype(nPad, chPad)); });
            tx.vout[0].nValue -= 1;
            ASSERT_TRUE(SignSignature(keystore, txFund, tx, 0));
            const unsigned int nSize = ::GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
            if (nSize == c.nSize) break;
            nPad += static_cast<int>(c.nSize) - static_cast<int>(nSize);
        }
        ASSERT_EQ(::GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION), c.nSize);
        std::string strLog;
        EXPECT_EQ(Accept(tx, strLog), c.fOk) << c.nSize << " " << c.nFee << ": " << strLog;
        if (!c.fOk) {
            EXPECT_NE(strLog.find(strprintf("not enough fees %s, %d < %d", tx.GetHash().GetHex().c_str(),
                                            static_cast<int>(c.nFee), c.nFee < 10000 ? 10000 : 20000)),
                      std::string::npos)
                << strLog;
        }
        if (c.fOk) n++;
    }
}

// A loose transaction whose scripts could run more signature checks than the
// pool pays for is refused, before any script runs, on the test network that
// accepts such scripts; a block is not held to the bound.
TEST_F(AcceptTest, SignatureCheckCostIsBoundedBeforeScriptsRun)
{
    EXPECT_TRUE(IsPoolSigCheckCostAllowed(MAX_POOL_TX_SIG_CHECKS, 1));
    EXPECT_FALSE(IsPoolSigCheckCostAllowed(MAX_POOL_TX_SIG_CHECKS + 1, 1));
    EXPECT_TRUE(IsPoolSigCheckCostAllowed(2000, MAX_POOL_TX_SIGHASH_BYTES / 2000));
    EXPECT_FALSE(IsPoolSigCheckCostAllowed(2000, MAX_POOL_TX_SIGHASH_BYTES / 2000 + 1));

    fTestNet = true;
    CKey key;
    key.MakeNewKey(true);
    const valtype vchPubKey = key.GetPubKey().Raw();
    // An output script that checks the one signature its spender pushes nChecks times.
    auto ScriptChecking = [](int nChecks) {
        CScript script;
        for (int i = 1; i < nChecks; i++) script << OP_2DUP << OP_CHECKSIGVERIFY;
        return script << OP_CHECKSIG;
    };
    // 100 outputs of 100 checks each, then one of a single check.
    CTransaction txHeavy;
    txHeavy.nTime = txFund.nTime;
    txHeavy.vin.emplace_back(COutPoint(uint256(0xbeef), 0));
    for (int i = 0; i < 100; i++) txHeavy.vout.emplace_back(COIN, ScriptChecking(100));
    txHeavy.vout.emplace_back(COIN, ScriptChecking(1));
    Confirm(txHeavy);

    // Spends the first nInputs outputs, the single-check one too when asked,
    // with a data output of nPad bytes; signed, or with a signature that fails.
    auto Spend = [&](int nInputs, bool fSingle, size_t nPad, bool fSign) {
        CTransaction tx;
        tx.nTime = txHeavy.nTime;
        for (int i = 0; i < nInputs; i++) tx.vin.emplace_back(COutPoint(txHeavy.GetHash(), i));
        if (fSingle) tx.vin.emplace_back(COutPoint(txHeavy.GetHash(), 100));
        tx.vout.emplace_back(static_cast<int64_t>(tx.vin.size()) * COIN - COIN / 2, scriptPay);
        if (nPad) tx.vout.emplace_back(1, CScript() << valtype(nPad, 0x5a));
        for (unsigned int i = 0; i < tx.vin.size(); i++) {
            valtype vchSig(72, 0x01);
            if (fSign) {
                const CScript& scriptPubKey = txHeavy.vout[tx.vin[i].prevout.n].scriptPubKey;
                EXPECT_TRUE(key.Sign(SignatureHash(scriptPubKey, tx, i, SIGHASH_ALL), vchSig));
                vchSig.push_back(SIGHASH_ALL);
            }
            tx.vin[i].scriptSig = CScript() << vchSig << vchPubKey;
        }
        return tx;
    };
    const struct {
        const char* pszName;
        int nInputs;
        bool fSingle;
        size_t nPad;
        bool fOk;
    } cases[] = {
        {"10,000 checks", 100, false, 0, true},
        {"10,001 checks", 100, true, 0, false},
        {"500 checks over 2,000,000 bytes", 5, false, 2000000, false},
    };
    for (const auto& c : cases) {
        // A refused transaction carries signatures that fail: had its scripts
        // run, the refusal would name them instead.
        const CTransaction tx = Spend(c.nInputs, c.fSingle, c.nPad, c.fOk);
        std::string strLog;
        EXPECT_EQ(Accept(tx, strLog), c.fOk) << c.pszName << ": " << strLog;
        EXPECT_EQ(tx.nMisbehaviour, 0) << c.pszName;
        if (!c.fOk) {
            EXPECT_NE(strLog.find("CTxMemPool::accept() : too many signature checks " + tx.GetHash().GetHex().substr(0, 10)),
                      std::string::npos)
                << c.pszName << ": " << strLog;
            EXPECT_EQ(mempool.mapPoolTx.count(tx.GetHash()), 0u) << c.pszName;
        }
        mempool.clear();
    }
}

// The signature-work bound counts what each check hashes: the transaction with
// the other inputs' scripts blanked. Standard payments the wallet builds pass
// up to about 4,900 inputs; scripts that run many checks, or checks over large
// outputs, are refused as before.
TEST(SigCheckBoundTest, StandardPaymentsPassAndHeavyChecksAreRefused)
{
    const CScript scriptPayToKeyHash = CScript() << OP_DUP << OP_HASH160 << valtype(20, 0x5a) << OP_EQUALVERIFY
                                                 << OP_CHECKSIG;
    // nChecks checks of the one signature its spender pushes.
    auto ScriptChecking = [](int nChecks) {
        CScript script;
        for (int i = 1; i < nChecks; i++) script << OP_2DUP << OP_CHECKSIGVERIFY;
        return script << OP_CHECKSIG;
    };
    const struct {
        const char* pszName;
        int nInputs;
        CScript scriptPubKey;
        size_t nPad; // bytes of an extra data output
        bool fOk;
    } cases[] = {
        {"2,700 standard inputs", 2700, scriptPayToKeyHash, 0, true},
        {"4,900 standard inputs", 4900, scriptPayToKeyHash, 0, true},
        {"5,000 standard inputs", 5000, scriptPayToKeyHash, 0, false},
        {"2,000 inputs of 61 checks", 2000, ScriptChecking(61), 0, false},
        {"1,000 inputs of 10 checks over 100,000 bytes", 1000, ScriptChecking(10), 100000, false},
        {"1,000 inputs of 10 checks", 1000, ScriptChecking(10), 0, true},
    };
    for (const auto& c : cases) {
        CTransaction tx;
        for (int i = 0; i < c.nInputs; i++)
            tx.vin.emplace_back(COutPoint(uint256(i + 1), 0), CScript() << valtype(72, 0x30) << valtype(33, 0x02));
        tx.vout.emplace_back(COIN, scriptPayToKeyHash);
        tx.vout.emplace_back(COIN, scriptPayToKeyHash);
        if (c.nPad) tx.vout.emplace_back(1, CScript() << valtype(c.nPad, 0x5a));
        const uint64_t nBlanked = tx.GetBlankedSize();
        CSigCheckCost cost;
        for (const CTxIn& txin : tx.vin) cost += GetSigCheckCost(txin.scriptSig, c.scriptPubKey, nBlanked);
        EXPECT_EQ(IsPoolSigCheckCostAllowed(cost), c.fOk)
            << c.pszName << ": " << cost.nChecks << " checks hashing " << cost.nHashedBytes << " bytes";
    }
}
