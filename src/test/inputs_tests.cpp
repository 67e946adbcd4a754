// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Fetching the inputs of a transaction from the index database, the block files
// and the memory pool; connecting them (maturity, timestamps, value ranges,
// double spends, signatures, fees); disconnecting; relay policy on inputs; and
// coin age.

#include "main.h"

#include "blockfile.h"
#include "checkpoints.h"
#include "hash.h"
#include "key.h"
#include "keystore.h"
#include "txdb-leveldb.h"
#include "util.h"

#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace {

// Base time of the tests; other times are written as offsets from it, so the order of two
// transactions can be read off directly.
const uint32_t T0 = 1500000000;
const int64_t COIN = UNITS_PER_COIN;
const uint32_t DAY = 24 * 60 * 60;

// Gives each test its own data directory, index database, key and empty memory pool. The helpers
// chain together: Funding makes a previous transaction, Confirm puts it on disk and in the index,
// or Inputs wraps it in memory only, Spend signs a transaction using it, and Connect checks the
// result. Tests of fetching need Confirm or the pool; tests of connecting can do with Inputs.
class InputsTest : public ::testing::Test
{
protected:
    // The tests read and change the chain state, which cs_main guards.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    std::unique_ptr<CTempDataDir> pDataDir;
    // Owned by the fixture: created in SetUp, closed and deleted in TearDown.
    CTxDB* ptxdb = nullptr;
    CBasicKeyStore keystore;
    CScript scriptPay; // pays to the key in keystore

    void SetUp() override
    {
        // The directory has to exist before the database is opened, and TearDown undoes the two in
        // the opposite order.
        pDataDir = std::make_unique<CTempDataDir>("inputs");
        ptxdb = new CTxDB("cr+");

        CKey key;
        key.MakeNewKey(true);
        keystore.AddKey(key);
        // Pays to the bare public key, so a spending script is a single push of a signature. The
        // tests that tamper with a signature or count pushes depend on this shape.
        scriptPay = CScript() << key.GetPubKey() << OP_CHECKSIG;
        // The pool is a global shared by all tests, so it is emptied both before and after each
        // one.
        mempool.clear();
    }

    void TearDown() override
    {
        mempool.clear();
        // The database is closed before its directory is released, as its files lie there.
        ptxdb->Close();
        delete ptxdb;
        pDataDir.reset();
    }

    // A transaction at nTime with one output per value, paying to the key; its
    // single input spends an outpoint that is never looked up.
    CTransaction Funding(const std::vector<int64_t>& vValue, uint32_t nTime = T0)
    {
        CTransaction tx;
        tx.nTime = nTime;
        // The hash depends on the number of outputs, for example 0xf00e for one output. Two calls
        // with the same values and time thus give the same transaction with the same hash; a test
        // that needs distinct ones has to vary something. The outpoint is not null, so the result
        // is not a coinbase.
        tx.vin.emplace_back(COutPoint(uint256(0xf00d + vValue.size()), 0));
        for (int64_t nValue : vValue) tx.vout.emplace_back(nValue, scriptPay);
        return tx;
    }

    // Writes tx alone in a block of time nBlockTime and indexes it; returns its position.
    CDiskTxPos Confirm(const CTransaction& tx, uint32_t nBlockTime = T0)
    {
        CBlock block;
        block.nTime = nBlockTime;
        block.nBits = 0x1e0fffff;
        block.vtx.push_back(tx);
        unsigned int nFile = 0, nBlockPos = 0;
        // EXPECT is used since the ASSERT macros return without a value and do not compile in a
        // function that returns one. The write fills in nFile and nBlockPos, which the position
        // below is built from.
        EXPECT_TRUE(WriteBlockToDisk(block, nFile, nBlockPos));
        // The transaction follows the 80-byte header and the one-byte count.
        const CDiskTxPos pos(nFile, nBlockPos, nBlockPos + 81);
        // Records the transaction under its hash; this is what FetchInputs, DisconnectInputs and
        // GetCoinAge look up.
        EXPECT_TRUE(ptxdb->AddTxIndex(tx, pos));
        return pos;
    }

    // A signed transaction at nTime spending the listed outputs of txFrom with one
    // output of nValueOut.
    CTransaction Spend(const CTransaction& txFrom, const std::vector<uint32_t>& vOut, int64_t nValueOut,
                       uint32_t nTime = T0)
    {
        CTransaction tx;
        tx.nTime = nTime;
        // All inputs and the output are in place before signing starts, because each signature
        // covers the whole transaction. A test that changes the result afterwards has to sign
        // again or accept an invalid signature.
        for (uint32_t n : vOut) tx.vin.emplace_back(COutPoint(txFrom.GetHash(), n));
        tx.vout.emplace_back(nValueOut, scriptPay);
        // An input whose index lies past the previous outputs is left unsigned, as there is no
        // output to sign for. This lets tests build such transactions with the same helper.
        for (unsigned int i = 0; i < tx.vin.size(); i++)
            if (vOut[i] < txFrom.vout.size()) {
                EXPECT_TRUE(SignSignature(keystore, txFrom, tx, i));
            }
        return tx;
    }

    // The fetched inputs of tx when only txPrev is known, with all outputs unspent.
    static PrevTxMap Inputs(const CTransaction& txPrev, const CDiskTxPos& pos = CDiskTxPos(7, 8, 9))
    {
        PrevTxMap inputs;
        // The index record gets one empty spent mark per output. The default position is merely
        // non-null; a test that cares about the containing block passes its own.
        inputs[txPrev.GetHash()] = std::make_pair(CTxIndex(pos, txPrev.vout.size()), txPrev);
        return inputs;
    }

    // Uses a pending map that is dropped on return, so spent marks do not carry over and the same
    // inputs can be connected again. A null pindexBlock means no maturity check.
    bool Connect(const CTransaction& tx, const PrevTxMap& inputs, bool fConnectingBlock = false,
                 bool fBuildingBlock = false, const CBlockIndex* pindexBlock = nullptr)
    {
        std::map<uint256, CTxIndex> mapPending;
        return tx.ConnectInputs(*ptxdb, inputs, mapPending, CDiskTxPos(1, 1, 1), pindexBlock, fConnectingBlock,
                                fBuildingBlock);
    }
};

} // namespace

TEST_F(InputsTest, FetchReadsEachPreviousTransactionOnceAndMarksBothSpends)
{
    const CTransaction txPrev = Funding({COIN, 2 * COIN, 3 * COIN});
    const CDiskTxPos posPrev = Confirm(txPrev);
    // Spends the first and third outputs, 1 + 3 = 4 coins, and leaves the smallest fee. The output
    // between them stays unspent so that the marks can be told apart.
    const CTransaction tx = Spend(txPrev, {0, 2}, 4 * COIN - MIN_TX_FEE);

    PrevTxMap inputs;
    // Starts as true, so the check below proves that the fetch cleared it.
    bool fInvalid = true;
    std::map<uint256, CTxIndex> mapPending;
    ASSERT_TRUE(tx.FetchInputs(*ptxdb, mapPending, false, false, inputs, fInvalid));
    EXPECT_FALSE(fInvalid);
    // Two inputs, but one entry: the map is keyed by the previous transaction's hash, not by
    // outpoint.
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs.at(txPrev.GetHash()).second, txPrev);
    EXPECT_EQ(inputs.at(txPrev.GetHash()).first.posTx, posPrev);
    EXPECT_EQ(tx.GetValueIn(inputs), 4 * COIN);
    EXPECT_TRUE(tx.AreInputsStandard(inputs));

    // Block connection: both marks land in the one pending record; the caller's
    // inputs stay unmarked.
    const CDiskTxPos posTx(3, 4, 5);
    ASSERT_TRUE(tx.ConnectInputs(*ptxdb, inputs, mapPending, posTx, nullptr, true, false));
    const CTxIndex& pending = mapPending.at(txPrev.GetHash());
    EXPECT_EQ(pending.vSpent[0], posTx);
    EXPECT_TRUE(pending.vSpent[1].IsNull());
    EXPECT_EQ(pending.vSpent[2], posTx);
    EXPECT_TRUE(inputs.at(txPrev.GetHash()).first.vSpent[0].IsNull());

    // The pending record now wins over the database: a second spend is refused.
    const CTransaction txAgain = Spend(txPrev, {2}, 3 * COIN - MIN_TX_FEE);
    PrevTxMap inputsAgain;
    // Fetching does not look at spent marks, so it succeeds; the double spend is found when
    // connecting.
    ASSERT_TRUE(txAgain.FetchInputs(*ptxdb, mapPending, true, false, inputsAgain, fInvalid));
    std::string strLog = CaptureLog([&] { EXPECT_FALSE(txAgain.ConnectInputs(*ptxdb, inputsAgain, mapPending, posTx, nullptr, true, false)); });
    EXPECT_NE(strLog.find("prev tx already used at (nFile=3, nBlockPos=4, nTxPos=5)"), std::string::npos) << strLog;
    // A double spend is refused without a penalty score, unlike a bad signature or a value out of
    // range.
    EXPECT_EQ(txAgain.nMisbehaviour, 0);
    // While building a template the same refusal is silent.
    strLog = CaptureLog([&] { EXPECT_FALSE(txAgain.ConnectInputs(*ptxdb, inputsAgain, mapPending, posTx, nullptr, false, true)); });
    EXPECT_EQ(strLog, "");
}

TEST_F(InputsTest, ABlocksCacheReadsEachPreviousTransactionOnce)
{
    const CTransaction txPrev = Funding({COIN, COIN, COIN});
    const CDiskTxPos posPrev = Confirm(txPrev);
    const CTransaction tx1 = Spend(txPrev, {0}, COIN - MIN_TX_FEE);
    const CTransaction tx2 = Spend(txPrev, {1}, COIN - MIN_TX_FEE);
    const CDiskTxPos pos1(3, 4, 5), pos2(3, 4, 6);

    std::map<uint256, CTxIndex> mapPending;
    // The cache is tied to this pending map, so the same map is passed to each fetch and connect
    // that uses it.
    CBlockTxCache cache(mapPending);
    PrevTxMap inputs1;
    bool fInvalid = true;
    ASSERT_TRUE(tx1.FetchInputs(*ptxdb, mapPending, true, false, inputs1, fInvalid, &cache));
    // Moving the inputs in lets the cache take the previous transaction back once the connection
    // is done. That return is what allows tx2 to borrow it later.
    ASSERT_TRUE(tx1.ConnectInputs(*ptxdb, std::move(inputs1), mapPending, pos1, nullptr, true, false, &cache));

    // With the block record gone from its file, only the cache still has the
    // transaction; what it gives is what the file held.
    const fs::path pathBlockFile = GetDataDir() / strprintf("blk%04u.dat", posPrev.nFile);
    // Cuts the file off at the start of the block record, so the transaction can no longer be read
    // from disk.
    fs::resize_file(pathBlockFile, posPrev.nBlockPos);
    PrevTxMap inputsUncached;
    const std::string strLog = CaptureLog(
        [&] { EXPECT_FALSE(tx2.FetchInputs(*ptxdb, mapPending, true, false, inputsUncached, fInvalid)); });
    EXPECT_NE(strLog.find("ReadFromDisk prev tx " + txPrev.GetHash().GetHex().substr(0, 10) + " failed"),
              std::string::npos)
        << strLog;

    PrevTxMap inputs2;
    ASSERT_TRUE(tx2.FetchInputs(*ptxdb, mapPending, true, false, inputs2, fInvalid, &cache));
    EXPECT_EQ(inputs2.at(txPrev.GetHash()).second, txPrev);
    EXPECT_EQ(inputs2.at(txPrev.GetHash()).first.posTx, posPrev);
    ASSERT_TRUE(tx2.ConnectInputs(*ptxdb, std::move(inputs2), mapPending, pos2, nullptr, true, false, &cache));
    const CTxIndex& pending = mapPending.at(txPrev.GetHash());
    // Both spends end up in the one pending record, each with the position of its own spender.
    EXPECT_EQ(pending.vSpent[0], pos1);
    EXPECT_EQ(pending.vSpent[1], pos2);
    EXPECT_TRUE(pending.vSpent[2].IsNull());

    // A transaction from the memory pool is not kept: the pool may change.
    const CTransaction txPooled = Funding({COIN});
    {
        // The pool's own lock is needed for addUnchecked, and the block scope releases it before
        // the fetch below.
        HOLD_LOCK(mempool.cs_pool);
        mempool.addUnchecked(txPooled.GetHash(), txPooled);
    }
    PrevTxMap inputsPooled;
    ASSERT_TRUE(Spend(txPooled, {0}, COIN - MIN_TX_FEE).FetchInputs(*ptxdb, mapPending, false, false, inputsPooled, fInvalid, &cache));
    // Hands the pooled transaction back explicitly. Pooled inputs have a null position, so asking
    // for that position next shows whether it was kept.
    cache.Reclaim(inputsPooled);
    CTransaction txLent;
    EXPECT_FALSE(cache.Lend(CDiskTxPos(), txLent));
    // The transaction became available again when tx2 was connected, so it can be lent exactly
    // once here.
    EXPECT_TRUE(cache.Lend(posPrev, txLent));
    EXPECT_EQ(txLent, txPrev);
    EXPECT_FALSE(cache.Lend(posPrev, txLent)); // lent out until reclaimed
}

TEST_F(InputsTest, FetchRefusesAnOutputIndexOutOfRange)
{
    const CTransaction txPrev = Funding({COIN, COIN, COIN});
    Confirm(txPrev);
    // With three outputs the valid indexes are 0 to 2, so 3 is the first one past the end.
    const CTransaction tx = Spend(txPrev, {3}, COIN);

    PrevTxMap inputs;
    bool fInvalid = false;
    const std::string strLog = CaptureLog([&] { EXPECT_FALSE(tx.FetchInputs(*ptxdb, {}, false, false, inputs, fInvalid)); });
    // The invalid flag and the score of 100 mark the transaction itself as bad, whereas a previous
    // transaction that is merely not found leaves both untouched.
    EXPECT_TRUE(fInvalid);
    EXPECT_EQ(tx.nMisbehaviour, 100);
    EXPECT_NE(strLog.find("prevout.n out of range 3 3 3 prev tx " + txPrev.GetHash().GetHex().substr(0, 10) + "\n" +
                          txPrev.ToString()),
              std::string::npos)
        << strLog;
}

TEST_F(InputsTest, FetchTakesPooledTransactionsOnlyOutsideBlocks)
{
    const CTransaction txPrev = Funding({COIN, COIN});
    {
        HOLD_LOCK(mempool.cs_pool);
        mempool.addUnchecked(txPrev.GetHash(), txPrev);
    }
    const CTransaction tx = Spend(txPrev, {1}, COIN - MIN_TX_FEE);

    PrevTxMap inputs;
    bool fInvalid = true;
    // Outside a block a previous transaction may come from the pool. It then has a null position
    // and one empty mark per output, because the index has no record of it.
    ASSERT_TRUE(tx.FetchInputs(*ptxdb, {}, false, false, inputs, fInvalid));
    const CTxIndex& txindex = inputs.at(txPrev.GetHash()).first;
    EXPECT_TRUE(txindex.posTx.IsNull());
    ASSERT_EQ(txindex.vSpent.size(), 2u);
    EXPECT_TRUE(txindex.vSpent[0].IsNull() && txindex.vSpent[1].IsNull());
    EXPECT_EQ(inputs.at(txPrev.GetHash()).second, txPrev);
    EXPECT_TRUE(Connect(tx, inputs));

    // A template's pending record at the pool position also refers to the pool.
    std::map<uint256, CTxIndex> mapPending;
    // Position (1, 1, 1) with two outputs, the same position Connect passes for a transaction that
    // is not on disk.
    mapPending[txPrev.GetHash()] = CTxIndex(CDiskTxPos(1, 1, 1), 2);
    inputs.clear();
    EXPECT_TRUE(tx.FetchInputs(*ptxdb, mapPending, false, true, inputs, fInvalid));

    inputs.clear();
    // When connecting a block the pool is not consulted, so a previous transaction found just
    // there counts as missing. It is not invalid, and the reason is logged.
    std::string strLog = CaptureLog([&] { EXPECT_FALSE(tx.FetchInputs(*ptxdb, {}, true, false, inputs, fInvalid)); });
    EXPECT_FALSE(fInvalid);
    EXPECT_NE(strLog.find("index entry not found"), std::string::npos) << strLog;
    inputs.clear();
    // A template leaves the transaction out just the same, but silently.
    strLog = CaptureLog([&] { EXPECT_FALSE(tx.FetchInputs(*ptxdb, {}, false, true, inputs, fInvalid)); });
    EXPECT_EQ(strLog, "");

    mempool.clear();
    inputs.clear();
    // Now the previous transaction is in neither place. The fetch fails with no invalid flag and
    // no score, since it may simply not have arrived yet.
    strLog = CaptureLog([&] { EXPECT_FALSE(tx.FetchInputs(*ptxdb, {}, false, false, inputs, fInvalid)); });
    EXPECT_FALSE(fInvalid);
    EXPECT_EQ(tx.nMisbehaviour, 0);
    EXPECT_NE(strLog.find("mempool Tx prev not found"), std::string::npos) << strLog;
}

TEST_F(InputsTest, CoinbaseAndCoinstakeMatureAfterTheirDepth)
{
    // The required depth is a global, so it is saved here and put back at the end of the test.
    const int32_t nMaturitySaved = nCoinbaseMaturity;
    nCoinbaseMaturity = 50;

    // A chain of 60 entries; the spent transaction lies in the block at height 5.
    std::vector<CBlockIndex> vIndex(60);
    for (int i = 0; i < 60; i++) {
        vIndex[i].nHeight = i;
        vIndex[i].nFile = 1;
        vIndex[i].nBlockPos = 1000 + i;
        vIndex[i].pprev = i ? &vIndex[i - 1] : nullptr;
    }
    // File 1 and block position 1005 match the entry at height 5. The file position is the only
    // link between the spent transaction and this chain, so these numbers must agree with the loop
    // above.
    const CDiskTxPos posPrev(1, 1005, 1100);

    CTransaction coinbase = Funding({10 * COIN});
    // A null previous outpoint is what makes this a coinbase.
    coinbase.vin[0] = CTxIn(COutPoint(), CScript() << 5 << 5);
    CTransaction coinstake = Funding({0, 10 * COIN});
    // An empty first output together with a real input makes a coinstake; its value sits in output
    // 1.
    coinstake.vout[0] = CTxOut(0, CScript());
    ASSERT_TRUE(coinbase.IsCoinBase());
    ASSERT_TRUE(coinstake.IsCoinStake());

    const struct {
        const CTransaction* ptxPrev;
        int nHeight;
        bool fOk;
        const char* pszLog;
    } cases[] = {
        {&coinbase, 54, false, "tried to spend coinbase at depth 49"},
        {&coinbase, 55, true, ""},
        {&coinstake, 5, false, "tried to spend coinstake at depth 0"},
        {&coinstake, 54, false, "tried to spend coinstake at depth 49"},
        {&coinstake, 55, true, ""},
    };
    for (const auto& c : cases) {
        // The coinbase is spent through output 0, the coinstake through output 1, as its output 0
        // is empty.
        const CTransaction tx = Spend(*c.ptxPrev, {c.ptxPrev == &coinbase ? 0u : 1u}, 10 * COIN - MIN_TX_FEE);
        // Depth is the spending height minus 5. Height 54 gives 49, one short of the 50 required,
        // and height 55 gives exactly 50 and passes. Spending in the same block gives 0.
        const std::string strLog = CaptureLog([&] { EXPECT_EQ(Connect(tx, Inputs(*c.ptxPrev, posPrev), false, false, &vIndex[c.nHeight]), c.fOk); });
        // An empty expected text is found at position 0, so this line demands something of the
        // refused cases alone.
        EXPECT_NE(strLog.find(c.pszLog), std::string::npos) << strLog;
        EXPECT_EQ(tx.nMisbehaviour, 0);
    }
    // Without a containing block there is no maturity to check.
    const CTransaction tx = Spend(coinbase, {0}, 10 * COIN - MIN_TX_FEE);
    EXPECT_TRUE(Connect(tx, Inputs(coinbase, posPrev)));
    nCoinbaseMaturity = nMaturitySaved;
}

// Each case varies one thing from a good spend. The same defect can weigh differently by context:
// a short fee scores 100 in a block but nothing in the pool, and a bad signature is accepted in a
// block below the last checkpoint, where signatures are not verified. The short fee is COIN -
// (COIN - 9999) = 9999 units, one below the required 10,000.
TEST_F(InputsTest, ConnectChecksTimesValuesSignaturesAndFees)
{
    const CTransaction txPrev = Funding({COIN});
    const struct {
        const char* pszName;
        uint32_t nTime;
        int64_t nValueOut;
        bool fConnectingBlock;
        bool fTamper;
        bool fOk;
        int nScore;
        const char* pszLog; // empty: nothing logged
    } cases[] = {
        {"equal times", T0, COIN - MIN_TX_FEE, false, false, true, 0, ""},
        {"earlier than input", T0 - 1, COIN - MIN_TX_FEE, false, false, false, 100, "transaction timestamp earlier than input transaction"},
        {"bad signature", T0, COIN - MIN_TX_FEE, false, true, false, 100, "VerifySignature failed"},
        {"value in < value out", T0, COIN + 1, false, false, false, 100, "value in < value out"},
        {"short fee in pool", T0, COIN - 9999, false, false, false, 0, ""},
        {"short fee in block", T0, COIN - 9999, true, false, false, 100, "not paying required fee=0.0001, paid=0.00009999"},
        {"exact fee in block", T0, COIN - MIN_TX_FEE, true, false, true, 0, ""},
        {"bad signature below the last checkpoint", T0, COIN - MIN_TX_FEE, true, true, true, 0, ""},
    };
    // The chain here is empty, far below the last hard checkpoint.
    ASSERT_LT(nBestHeight, Checkpoints::GetTotalBlocksEstimate());
    for (const auto& c : cases) {
        CTransaction tx = Spend(txPrev, {0}, c.nValueOut, c.nTime);
        // Byte 5 lies inside the pushed signature, so flipping a bit there spoils the signature
        // but keeps the script well formed.
        if (c.fTamper) tx.vin[0].scriptSig[5] ^= 1;
        const std::string strLog = CaptureLog([&] { EXPECT_EQ(Connect(tx, Inputs(txPrev), c.fConnectingBlock), c.fOk) << c.pszName; });
        EXPECT_EQ(tx.nMisbehaviour, c.nScore) << c.pszName;
        if (*c.pszLog) {
            EXPECT_NE(strLog.find(c.pszLog), std::string::npos) << c.pszName << ": " << strLog;
        } else {
            // Silence is checked too, so a new log line on an accepted or quietly refused path
            // makes the case fail.
            EXPECT_EQ(strLog, "") << c.pszName;
        }
    }
}

// Covers a single value above the range, a negative value, and two values that are each allowed
// but whose sum is one unit too large.
TEST_F(InputsTest, ConnectRefusesSpentValuesOutsideTheMoneyRange)
{
    for (const std::vector<int64_t>& vValue :
         {std::vector<int64_t>{MAX_MONEY + 1}, std::vector<int64_t>{-1}, std::vector<int64_t>{MAX_MONEY, 1}}) {
        CTransaction txPrev = Funding(vValue);
        std::vector<uint32_t> vOut;
        for (uint32_t n = 0; n < vValue.size(); n++) vOut.push_back(n);
        // The output of 1 is itself in range, so the refusal must come from the spent values.
        const CTransaction tx = Spend(txPrev, vOut, 1);
        const std::string strLog = CaptureLog([&] { EXPECT_FALSE(Connect(tx, Inputs(txPrev))); });
        EXPECT_EQ(tx.nMisbehaviour, 100);
        EXPECT_NE(strLog.find("txin values out of range"), std::string::npos) << strLog;
    }
}

// In this mode the check looks up previous transactions in the pool and nowhere else. It covers
// ranges, output indexes and signatures but asks for no fee: outputs equal to the inputs pass.
TEST_F(InputsTest, ClientModeChecksInputsAgainstThePoolAlone)
{
    const CTransaction txPrev = Funding({COIN, MAX_MONEY});
    const CTransaction txTooBig = Funding({MAX_MONEY + 1});
    const CTransaction txUnpooled = Funding({COIN}, T0 + 1);
    {
        HOLD_LOCK(mempool.cs_pool);
        mempool.addUnchecked(txPrev.GetHash(), txPrev);
        mempool.addUnchecked(txTooBig.GetHash(), txTooBig);
    }
    CTransaction coinbase = Funding({COIN});
    coinbase.vin[0] = CTxIn(COutPoint(), CScript() << 5 << 5);
    CTransaction txBadSig = Spend(txPrev, {0}, COIN);
    // The change is made after signing, so the signature no longer matches.
    txBadSig.vin[0].scriptSig[5] ^= 1;
    const char* const pszOutOfRange = "ERROR: ClientConnectInputs() : txin values out of range\n";

    const struct {
        const char* pszName;
        CTransaction tx;
        bool fOk;
        const char* pszLog; // empty: nothing logged
    } cases[] = {
        {"outputs equal the inputs", Spend(txPrev, {0}, COIN), true, ""},
        {"outputs exceed the inputs", Spend(txPrev, {0}, COIN + 1), false, ""},
        {"outputs outside the money range", Spend(txPrev, {0}, MAX_MONEY + 1), false, ""},
        {"coinbase", coinbase, false, ""},
        {"previous transaction not pooled", Spend(txUnpooled, {0}, 1), false, ""},
        {"output index past the previous outputs", Spend(txPrev, {2}, 1), false, ""},
        {"bad signature", txBadSig, false, "ERROR: ConnectInputs() : VerifySignature failed\n"},
        {"spent value out of range", Spend(txTooBig, {0}, 1), false, pszOutOfRange},
        {"input sum out of range", Spend(txPrev, {0, 1}, 1), false, pszOutOfRange},
    };
    for (const auto& c : cases) {
        // The whole log is compared, not searched, so the quiet refusals must log nothing and the
        // others exactly one line.
        const std::string strLog = CaptureLog([&] { EXPECT_EQ(c.tx.ClientConnectInputs(), c.fOk) << c.pszName; });
        EXPECT_EQ(strLog, c.pszLog) << c.pszName;
    }

    // Client mode: a merkle transaction outside the chain enters the pool on
    // that check alone, without the transaction index.
    fClient = true;
    // Pays the minimum fee, unlike the zero-fee case in the table, since it has to enter the pool
    // and not just pass the input check.
    const CMerkleTx txGood(Spend(txPrev, {0}, COIN - MIN_TX_FEE));
    EXPECT_FALSE(CMerkleTx(txBadSig).AcceptToMemoryPool(*ptxdb, true));
    EXPECT_TRUE(CMerkleTx(txGood).AcceptToMemoryPool(*ptxdb, true));
    // A global switch, turned off again at once so that later tests do not run in client mode.
    fClient = false;
    EXPECT_EQ(mempool.mapPoolTx.count(txGood.GetHash()), 1u);
}

// Stake rewards are paid by the coinstake itself, so it is exempt from the rule that outputs may
// not exceed inputs: here 1 coin goes in and 2 come out.
TEST_F(InputsTest, CoinstakeMayPayOutMoreThanItSpends)
{
    const CTransaction txPrev = Funding({COIN});
    CTransaction tx = Spend(txPrev, {0}, 2 * COIN);
    // The empty first output turns the spend into a coinstake. It also changes the signed data, so
    // the signature made by Spend no longer fits and the input is signed again below.
    tx.vout.insert(tx.vout.begin(), CTxOut(0, CScript()));
    ASSERT_TRUE(tx.IsCoinStake());
    ASSERT_TRUE(SignSignature(keystore, txPrev, tx, 0));
    EXPECT_TRUE(Connect(tx, Inputs(txPrev), true));
}

TEST_F(InputsTest, DisconnectClearsMarksAndErasesTheRecord)
{
    const CTransaction txPrev = Funding({COIN, COIN});
    const CDiskTxPos posPrev = Confirm(txPrev);
    const CTransaction tx = Spend(txPrev, {1}, COIN - MIN_TX_FEE);
    // Gives the spender a record of its own, so that its removal can be observed.
    Confirm(tx);
    CTxIndex txindex(posPrev, 2);
    // Written by hand in the form a connected block would leave: output 1 is marked as spent by
    // some non-null position.
    txindex.vSpent[1] = CDiskTxPos(3, 4, 5);
    ASSERT_TRUE(ptxdb->UpdateTxIndex(txPrev.GetHash(), txindex));

    // Undoes both effects of connecting: the mark on the spent output is cleared and the
    // transaction's own record is erased.
    ASSERT_TRUE(tx.DisconnectInputs(*ptxdb));
    ASSERT_TRUE(ptxdb->ReadTxIndex(txPrev.GetHash(), txindex));
    EXPECT_TRUE(txindex.vSpent[1].IsNull());
    EXPECT_FALSE(ptxdb->ContainsTx(tx.GetHash()));
    // Again, with the own record already gone, still succeeds.
    EXPECT_TRUE(tx.DisconnectInputs(*ptxdb));

    // A coinbase only loses its own record.
    CTransaction coinbase = Funding({COIN});
    // The null outpoint refers to no previous transaction, so there is no mark to clear.
    coinbase.vin[0] = CTxIn(COutPoint(), CScript() << 5 << 5);
    Confirm(coinbase);
    EXPECT_TRUE(coinbase.DisconnectInputs(*ptxdb));
    EXPECT_FALSE(ptxdb->ContainsTx(coinbase.GetHash()));

    const struct {
        uint32_t n;
        const char* pszLog;
    } cases[] = {{0, "DisconnectInputs() : ReadTxIndex failed"}, {2, "DisconnectInputs() : prevout.n out of range"}};
    for (const auto& c : cases) {
        // Index 0 spends the coinbase whose record was just erased, so the lookup fails. Index 2
        // spends txPrev, whose record exists but has only two outputs.
        const CTransaction& txFrom = c.n == 0 ? coinbase : txPrev;
        const CTransaction txBad = Spend(txFrom, {c.n}, 1);
        const std::string strLog = CaptureLog([&] { EXPECT_FALSE(txBad.DisconnectInputs(*ptxdb)); });
        EXPECT_NE(strLog.find(c.pszLog), std::string::npos) << strLog;
    }
}

TEST_F(InputsTest, InputsStandardAndScriptHashSigOps)
{
    CKey key2, key3;
    key2.MakeNewKey(true);
    key3.MakeNewKey(false);
    // A 2-of-2 multisignature script; its keys are not in the keystore, and nothing in this test
    // needs them to sign.
    const CScript redeem = CScript() << OP_2 << key2.GetPubKey() << key3.GetPubKey() << OP_2 << OP_CHECKMULTISIG;
    CTransaction txPrev = Funding({COIN, COIN});
    // The output script is set before Spend is called, because changing it also changes the hash
    // that the inputs refer to.
    txPrev.vout[1].scriptPubKey.SetDestination(CScriptID(Sha256Ripemd160(redeem.begin(), redeem.end())));
    ASSERT_TRUE(txPrev.vout[1].scriptPubKey.IsPayToScriptHash());

    CTransaction tx = Spend(txPrev, {0}, COIN);
    // The leading OP_0 is the extra element that CHECKMULTISIG pops. The two 71-byte pushes are
    // not real signatures: the standardness check counts and classifies the pushes without
    // verifying them.
    tx.vin.emplace_back(COutPoint(txPrev.GetHash(), 1), CScript() << OP_0 << valtype(71, 1) << valtype(71, 2)
                                                                      << valtype(redeem.begin(), redeem.end()));
    const PrevTxMap inputs = Inputs(txPrev);
    EXPECT_TRUE(tx.AreInputsStandard(inputs));
    // Counts the two keys of the redeem script. The first input pays to a plain public key and
    // adds nothing to this count.
    EXPECT_EQ(tx.GetP2SHSigOpCount(inputs), 2u);

    // One push too many, or a redeem script that does not match a template.
    CTransaction txExtra = tx;
    // Paying to a public key expects one push, the signature, so a second one is refused.
    txExtra.vin[0].scriptSig << OP_1;
    EXPECT_FALSE(txExtra.AreInputsStandard(inputs));
    CTransaction txOdd = tx;
    // Here the redeem script is the single byte OP_1, which is none of the standard forms.
    txOdd.vin[1].scriptSig = CScript() << OP_0 << valtype{OP_1};
    EXPECT_FALSE(txOdd.AreInputsStandard(inputs));

    CTransaction txMissing = tx;
    // An index past the outputs, and below it an unknown hash, throw instead of returning false:
    // these calls expect inputs that a successful fetch has already checked.
    txMissing.vin[1].prevout.n = 2;
    EXPECT_THROW(txMissing.AreInputsStandard(inputs), std::runtime_error);
    txMissing.vin[1].prevout.hash = uint256(1);
    EXPECT_THROW(txMissing.GetValueIn(inputs), std::runtime_error);
}

TEST_F(InputsTest, ValueOutOutsideTheMoneyRange)
{
    // The sum may reach MAX_MONEY exactly; the next line goes one unit beyond it although each
    // value is allowed by itself.
    EXPECT_EQ(Funding({1, MAX_MONEY - 1}).GetValueOut(), MAX_MONEY);
    EXPECT_THROW(Funding({MAX_MONEY, 1}).GetValueOut(), std::runtime_error);
    EXPECT_THROW(Funding({-1}).GetValueOut(), std::runtime_error);

    // Connecting a transaction that never passed CheckTransaction refuses it
    // rather than letting the throw escape.
    const CTransaction txPrev = Funding({COIN});
    const CTransaction tx = Spend(txPrev, {0}, MAX_MONEY + 1);
    // Starts as true, so the later check fails if the call throws before assigning a result.
    bool fResult = true;
    EXPECT_NO_THROW(fResult = Connect(tx, Inputs(txPrev)));
    EXPECT_FALSE(fResult);
    EXPECT_EQ(tx.nMisbehaviour, 100);
}

// Age is value in coins times days, rounded down: 100 coins over 2 days give 200. The minimum age
// is measured from the time of the containing block, but the age that counts runs from the
// previous transaction's own time, so the table varies the two separately.
TEST_F(InputsTest, CoinAgeCountsOldEnoughInputsInCoinDays)
{
    // The table is written for a minimum age of one day and would not hold for another setting.
    ASSERT_EQ(nStakeMinAge, DAY);
    const struct {
        int64_t nValue;
        uint32_t nBlockTime;
        uint32_t nTxTime; // the previous transaction is at T0
        bool fOk;
        uint64_t nCoinAge;
    } cases[] = {
        {COIN, T0, T0 + DAY, true, 1},
        {100 * COIN, T0, T0 + 2 * DAY, true, 200},
        {COIN, T0 - 1, T0 + DAY - 1, true, 0},     // 86,399 seconds
        {100 * COIN, T0 + 1, T0 + DAY, true, 0},   // the block is one second too young
        {100 * COIN, T0, T0 - 1, false, 0},        // older than its input
    };
    uint32_t nCase = 0;
    for (const auto& c : cases) {
        CTransaction txPrev = Funding({c.nValue}, T0);
        txPrev.nLockTime = ++nCase; // a distinct previous transaction per case
        Confirm(txPrev, c.nBlockTime);
        const CTransaction tx = Spend(txPrev, {0}, c.nValue, c.nTxTime);
        // A value no case expects, so a result of 0 shows that the call really wrote it, even when
        // it returns false.
        uint64_t nCoinAge = 12345;
        EXPECT_EQ(tx.GetCoinAge(*ptxdb, nCoinAge), c.fOk) << c.nTxTime - T0;
        EXPECT_EQ(nCoinAge, c.nCoinAge) << c.nTxTime - T0;
    }

    // Inputs outside the chain add nothing; a coinbase has no age.
    const CTransaction txUnknown = Spend(Funding({COIN, COIN}), {0}, COIN, T0 + 9 * DAY);
    uint64_t nCoinAge = 1;
    EXPECT_TRUE(txUnknown.GetCoinAge(*ptxdb, nCoinAge));
    EXPECT_EQ(nCoinAge, 0u);
    CTransaction coinbase = Funding({COIN});
    coinbase.vin[0] = CTxIn(COutPoint(), CScript() << 5 << 5);
    EXPECT_TRUE(coinbase.GetCoinAge(*ptxdb, nCoinAge));
    EXPECT_EQ(nCoinAge, 0u);
}
