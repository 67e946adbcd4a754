// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// ConnectBlock with one verifying thread against ConnectBlock with four: a
// stake block on the main fixture chain carries a split of a mature coinbase
// and up to PAYMENTS payments of its outputs; the input picks, per payment,
// whether it is sound, has a broken signature, pays no fee, pays out more than
// it spends or spends an output spent before, and whether the coinstake pays
// too much. Both connections,
// each inside a dropped batch, must give the same result, the same scores and
// the same log lines.

#include "fuzz.h"

#include "scriptcheck.h"
#include "test/chain_fixture.h"
#include "test/test_util.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const size_t STAKE = 71; // main fixture: a proof-of-stake block with a payment
const int PAYMENTS = 8;
const int FAULTS = 5;
const int64_t PAYMENT_FEE = 10 * MIN_TX_FEE;

struct FuzzChain {
    std::unique_ptr<CChainFixtureNode> node;
    CBlock blockBase;                        // the stake block with the split
    std::vector<CTransaction> vVariant;      // payment i, fault f at i * FAULTS + f
    CTransaction txStakeOverpaying;

    FuzzChain()
    {
        node.reset(new CChainFixtureNode("fuzz-connect-threads"));
        const std::vector<CBlock>& vMain = ChainFixtureBlocks(CHAIN_FIXTURE_MAIN);
        if (!ProcessChainFixtureBlocks(std::vector<CBlock>(vMain.begin(), vMain.begin() + STAKE))) std::abort();

        blockBase = vMain.at(STAKE);
        const CTransaction* ptxCoin = UnspentMatureCoinBase(vMain, static_cast<int>(STAKE) + 1);
        if (!ptxCoin) std::abort();
        const CTransaction txSplit = SplitChainFixtureCoin(*ptxCoin, blockBase.nTime, PAYMENTS, PAYMENT_FEE);
        blockBase.vtx.push_back(txSplit);

        for (int i = 0; i < PAYMENTS; i++) {
            vVariant.push_back(SpendChainFixtureOutput(txSplit, i, blockBase.nTime, PAYMENT_FEE));
            CTransaction txBroken = vVariant.back();
            txBroken.vin[0].scriptSig[10] ^= 0x01;
            vVariant.push_back(txBroken);
            vVariant.push_back(SpendChainFixtureOutput(txSplit, i, blockBase.nTime, 0));
            vVariant.push_back(SpendChainFixtureOutput(txSplit, i, blockBase.nTime, -1));
            vVariant.push_back(SpendChainFixtureOutput(txSplit, 0, blockBase.nTime, PAYMENT_FEE + 1));
        }
        txStakeOverpaying = blockBase.vtx[1];
        txStakeOverpaying.vout[1].nValue += UNITS_PER_COIN;
        CChainFixtureKeyStore keystore;
        if (!SignSignature(keystore, ChainFixtureTx(vMain, txStakeOverpaying.vin[0].prevout.hash), txStakeOverpaying,
                           0))
            std::abort();
    }
};

struct Outcome {
    bool fResult;
    int nBlockScore;
    std::vector<int> vTxScores;
    std::string strLog;
};

// ConnectBlock of a copy of blockIn, stored at (nFile, nBlockPos).
Outcome Connect(const CBlock& blockIn, unsigned int nFile, unsigned int nBlockPos, int nThreads)
{
    CBlock block = blockIn;
    CBlockIndex index(nFile, nBlockPos, block);
    const uint256 hash = block.GetHash();
    index.pBlockHash = &hash;
    index.pprev = pindexBest;
    index.nHeight = pindexBest->nHeight + 1;

    Outcome outcome;
    StartScriptCheckThreads(nThreads);
    {
        HOLD_LOCK(cs_main);
        CTxDB txdb("r+");
        txdb.TxnBegin();
        outcome.strLog = CaptureLog([&] { outcome.fResult = block.ConnectBlock(txdb, &index); });
        txdb.TxnDiscard();
    }
    StopScriptCheckThreads();
    outcome.nBlockScore = block.nMisbehaviour;
    for (const CTransaction& tx : block.vtx) outcome.vTxScores.push_back(tx.nMisbehaviour);
    return outcome;
}

} // namespace

FUZZ_TARGET(connect_block_threads)
{
    static FuzzChain chain;
    if (vInput.empty()) return;

    CBlock block = chain.blockBase;
    const size_t nPayments = std::min<size_t>(PAYMENTS, vInput.size() - 1);
    if (vInput[0] & 1) block.vtx[1] = chain.txStakeOverpaying;
    for (size_t i = 0; i < nPayments; i++) block.vtx.push_back(chain.vVariant[i * FAULTS + vInput[i + 1] % FAULTS]);
    block.hashMerkleRoot = block.BuildMerkleTree();

    // Spends inside the block read their outputs back from the block file.
    unsigned int nFile = 0, nBlockPos = 0;
    {
        HOLD_LOCK(cs_main);
        if (!block.WriteToDisk(nFile, nBlockPos)) std::abort();
    }
    const Outcome serial = Connect(block, nFile, nBlockPos, 1);
    const Outcome pooled = Connect(block, nFile, nBlockPos, 4);
    if (serial.fResult != pooled.fResult || serial.nBlockScore != pooled.nBlockScore ||
        serial.vTxScores != pooled.vTxScores || serial.strLog != pooled.strLog)
        std::abort();
}
