// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Input script checks on the worker pool: the pool's own answers, and blocks
// of many payments with broken signatures and other refusals mixed, submitted
// with one verifying thread and with four. Both must give the refusal the
// serial order reaches first: the same result, score and log lines.

#include "test/chain_fixture.h"

#include "scriptcheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A one-input transaction whose check runs scriptPubKey on an empty scriptSig.
struct CFakeSpend {
    CTransaction tx;
    CFakeSpend() { tx.vin.resize(1); }
    CScriptCheck Check(bool fPass) const { return CScriptCheck(CScript() << (fPass ? OP_1 : OP_0), tx, 0, true); }
};

} // namespace

TEST(ScriptCheckPool, BatchAnswersWhetherEveryCheckPassed)
{
    const CFakeSpend spend;
    struct Case {
        int nThreads;
        int nChecks;
        int nFailing; // index of the failing check, -1 for none
    };
    const std::vector<Case> vCases = {{1, 0, -1}, {1, 5, -1}, {1, 5, 4}, {4, 0, -1}, {4, 1, 0},
                                      {4, 500, -1}, {4, 500, 0}, {4, 500, 250}, {4, 500, 499}};
    for (const Case& c : vCases) {
        SCOPED_TRACE(testing::Message() << c.nThreads << " threads, " << c.nChecks << " checks, failing "
                                        << c.nFailing);
        StartScriptCheckThreads(c.nThreads);
        EXPECT_EQ(ScriptCheckThreads(), c.nThreads);
        CScriptCheckBatch batch;
        for (int i = 0; i < c.nChecks; i++) batch.Add(spend.Check(i != c.nFailing));
        EXPECT_EQ(batch.Wait(), c.nFailing < 0);
        // The batch is empty again and a failure does not stay.
        batch.Add(spend.Check(true));
        EXPECT_TRUE(batch.Wait());
        StopScriptCheckThreads();
        EXPECT_EQ(ScriptCheckThreads(), 1);
    }
}

TEST(ScriptCheckPool, ChecksOfAnOpenBatchFinishAcrossAStop)
{
    const CFakeSpend spend;
    StopScriptCheckThreads(); // never started: nothing to stop
    StartScriptCheckThreads(4);
    StartScriptCheckThreads(8); // running already: unchanged
    EXPECT_EQ(ScriptCheckThreads(), 4);
    CScriptCheckBatch batch;
    for (int i = 0; i < 200; i++) batch.Add(spend.Check(i != 199));
    StopScriptCheckThreads();
    EXPECT_FALSE(batch.Wait());
    for (int i = 0; i < 3; i++) batch.Add(spend.Check(true));
    EXPECT_TRUE(batch.Wait());
}

TEST(ScriptCheckPool, ProcessExitingWithoutAStopEndsCleanly)
{
    CChildProcess child([](CChildProcess&) {
        StartScriptCheckThreads(4);
        std::exit(7); // the static destructors run, and no Shutdown came first
        return 0;
    });
    const ChildStatus status = child.Wait();
    EXPECT_TRUE(status.ExitedWith(7)) << status.ToString();
}

TEST(ScriptCheckPool, CheckOfAnotherSpentTransactionFails)
{
    const CFakeSpend spend;
    EXPECT_TRUE(CScriptCheck(CScript() << OP_1, spend.tx, 0, true)());
    EXPECT_FALSE(CScriptCheck(CScript() << OP_1, spend.tx, 0, false)());
}

namespace {

const size_t STAKE = 71; // main fixture: a proof-of-stake block with a payment
const int PAYMENTS = 12;
const int64_t PAYMENT_FEE = 10 * MIN_TX_FEE;

const std::vector<CBlock>& MainChain() { return ChainFixtureBlocks(CHAIN_FIXTURE_MAIN); }

// What a row does to payment i of the block (index into the payments).
enum class Fault { NONE, SIGNATURE, HASH_TYPE, VALUE_OUT_ABOVE_IN, NO_FEE, DOUBLE_SPEND };

struct BlockRow {
    const char* pszName;
    std::vector<std::pair<int, Fault>> vFaults;
    bool fOverpayStake; // the coinstake claims one unit more than its reward
    bool fResult;
    int nScore;
    // The start of the first refusal line, given the block's payments; none
    // when the block is accepted.
    std::function<std::string(const std::vector<CTransaction>&)> first;
};

// The stake block at STAKE carrying a split of a mature coinbase into
// PAYMENTS outputs and one payment of each, the faults of the row applied,
// every untouched signature valid and the block sealed again.
CBlock PaymentBlock(const BlockRow& row, std::vector<CTransaction>& vPayments)
{
    CBlock block = MainChain().at(STAKE);
    const CTransaction* ptxCoin = UnspentMatureCoinBase(MainChain(), static_cast<int>(STAKE) + 1);
    if (!ptxCoin) throw std::runtime_error("no mature fixture coin");
    const CTransaction txSplit = SplitChainFixtureCoin(*ptxCoin, block.nTime, PAYMENTS, PAYMENT_FEE);
    block.vtx.push_back(txSplit);

    vPayments.clear();
    for (int i = 0; i < PAYMENTS; i++) {
        uint32_t nOut = i;
        int64_t nFee = PAYMENT_FEE;
        bool fBreak = false;
        bool fBadHashType = false;
        for (const std::pair<int, Fault>& fault : row.vFaults) {
            if (fault.first != i) continue;
            if (fault.second == Fault::SIGNATURE) fBreak = true;
            if (fault.second == Fault::HASH_TYPE) fBadHashType = true;
            if (fault.second == Fault::VALUE_OUT_ABOVE_IN) nFee = -1;
            if (fault.second == Fault::NO_FEE) nFee = 0;
            if (fault.second == Fault::DOUBLE_SPEND) {
                nOut = 0; // spent by payment 0 already; another fee keeps the id apart
                nFee = PAYMENT_FEE + 1;
            }
        }
        CTransaction tx = SpendChainFixtureOutput(txSplit, nOut, block.nTime, nFee);
        if (fBreak) tx.vin[0].scriptSig[10] ^= 0x01; // a bit of the signature's r
        if (fBadHashType) tx.vin[0].scriptSig[tx.vin[0].scriptSig[0]] = 0x05; // the last byte of the first push
        vPayments.push_back(tx);
        block.vtx.push_back(tx);
    }
    if (row.fOverpayStake) {
        block.vtx[1].vout[1].nValue += 1000 * UNITS_PER_COIN;
        CChainFixtureKeyStore keystore;
        if (!SignSignature(keystore, ChainFixtureTx(MainChain(), block.vtx[1].vin[0].prevout.hash), block.vtx[1], 0))
            throw std::runtime_error("coinstake not signed");
    }
    ResealChainFixtureBlock(block);
    return block;
}

std::string Id10(const CTransaction& tx) { return tx.GetHash().GetHex().substr(0, 10); }

std::function<std::string(const std::vector<CTransaction>&)> BadSignature(int i)
{
    return [i](const std::vector<CTransaction>& v) { return "ConnectInputs() : " + Id10(v[i]) + " VerifySignature failed"; };
}

std::function<std::string(const std::vector<CTransaction>&)> Says(const std::string& strPrefix, int i,
                                                                   const std::string& strSuffix)
{
    return [=](const std::vector<CTransaction>& v) { return strPrefix + Id10(v[i]) + strSuffix; };
}

// The "ERROR: " lines of a log without that prefix.
std::vector<std::string> ErrorLines(const std::string& strLog)
{
    std::vector<std::string> vLines;
    std::istringstream log(strLog);
    std::string strLine;
    while (std::getline(log, strLine))
        if (strLine.compare(0, 7, "ERROR: ") == 0) vLines.push_back(strLine.substr(7));
    return vLines;
}

struct Outcome {
    bool fResult = false;
    int nScore = 0;
    std::vector<std::string> vLines;
};

Outcome Submit(const BlockRow& row, int nThreads, std::vector<CTransaction>& vPayments)
{
    CChainFixtureNode node("script-check-block");
    const std::vector<CBlock> vPrefix(MainChain().begin(), MainChain().begin() + STAKE);
    std::string strWhy;
    if (!ProcessChainFixtureBlocks(vPrefix, &strWhy)) throw std::runtime_error(strWhy);
    HOLD_LOCK(cs_main);
    CBlock block = PaymentBlock(row, vPayments);
    Outcome outcome;
    StartScriptCheckThreads(nThreads);
    const std::string strLog = CaptureLog([&] { outcome.fResult = ProcessBlock(nullptr, &block); });
    StopScriptCheckThreads();
    outcome.nScore = block.nMisbehaviour;
    outcome.vLines = ErrorLines(strLog);
    if (outcome.fResult != (pindexBest->GetBlockHash() == block.GetHash()))
        throw std::runtime_error("the result and the tip disagree");
    return outcome;
}

} // namespace

TEST(ScriptCheckBlock, PooledChecksRefuseAsTheSerialOrderDoes)
{
    const std::vector<BlockRow> vRows = {
        {"every payment valid", {}, false, true, 0, nullptr},
        {"broken signature", {{5, Fault::SIGNATURE}}, false, false, 100, BadSignature(5)},
        {"broken signature in the last payment", {{PAYMENTS - 1, Fault::SIGNATURE}}, false, false, 100,
         BadSignature(PAYMENTS - 1)},
        {"two broken signatures", {{3, Fault::SIGNATURE}, {9, Fault::SIGNATURE}}, false, false, 100, BadSignature(3)},
        // A check that logs a line of its own: the line comes once, in its place.
        {"unknown hash type", {{5, Fault::HASH_TYPE}}, false, false, 100,
         [](const std::vector<CTransaction>&) { return std::string("Non-canonical signature: unknown hashtype byte"); }},
        {"broken signature before a payment above its input",
         {{2, Fault::SIGNATURE}, {7, Fault::VALUE_OUT_ABOVE_IN}}, false, false, 100, BadSignature(2)},
        {"payment above its input before a broken signature",
         {{2, Fault::VALUE_OUT_ABOVE_IN}, {7, Fault::SIGNATURE}}, false, false, 100,
         Says("ConnectInputs() : ", 2, " value in < value out")},
        {"payment without a fee before a broken signature", {{4, Fault::NO_FEE}, {8, Fault::SIGNATURE}}, false, false,
         100, Says("ConnectInputs() : ", 4, " not paying required fee=0.0001, paid=0.00")},
        {"broken signature before a double spend", {{4, Fault::SIGNATURE}, {8, Fault::DOUBLE_SPEND}}, false, false,
         100, BadSignature(4)},
        {"double spend before a broken signature", {{4, Fault::DOUBLE_SPEND}, {8, Fault::SIGNATURE}}, false, false, 0,
         Says("ConnectInputs() : ", 4, " prev tx already used at ")},
        {"broken signature and a coinstake paying too much", {{6, Fault::SIGNATURE}}, true, false, 100,
         BadSignature(6)},
        {"coinstake paying too much", {}, true, false, 100,
         [](const std::vector<CTransaction>&) { return std::string("ConnectBlock() : coinstake pays too much"); }},
    };
    for (const BlockRow& row : vRows) {
        SCOPED_TRACE(row.pszName);
        std::vector<CTransaction> vPayments;
        const Outcome serial = Submit(row, 1, vPayments);
        const Outcome pooled = Submit(row, 4, vPayments);
        EXPECT_EQ(serial.fResult, row.fResult);
        EXPECT_EQ(serial.nScore, row.nScore);
        if (row.first) {
            ASSERT_FALSE(serial.vLines.empty());
            const std::string strFirst = row.first(vPayments);
            EXPECT_EQ(serial.vLines[0].substr(0, strFirst.size()), strFirst);
        }
        EXPECT_EQ(pooled.fResult, serial.fResult);
        EXPECT_EQ(pooled.nScore, serial.nScore);
        EXPECT_EQ(pooled.vLines, serial.vLines);
    }
}
