// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The chain core end to end on the real test-network chains of chain_fixture.h:
// connection from the genesis block, restart, reorganisation, orphans, the
// refusal of broken blocks with their misbehaviour scores, the stake data at
// every height, crash consistency and loose transactions. Everything enters
// through ProcessBlock or the memory pool, as blocks and transactions from
// peers do.

#include "chain_fixture.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <csignal>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const REGENERATE = " (the fixture no longer connects: regenerate it with gen_test_chain)";

// The fixture files, read once per process.
const std::vector<CBlock>& MainChain()
{
    static const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    return vBlocks;
}
const std::vector<CBlock>& HeavyFork()
{
    static const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_FORK_HEAVY);
    return vBlocks;
}
const std::vector<CBlock>& LightFork()
{
    static const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_FORK_LIGHT);
    return vBlocks;
}

std::vector<CBlock> Prefix(const std::vector<CBlock>& vBlocks, size_t nCount)
{
    return std::vector<CBlock>(vBlocks.begin(), vBlocks.begin() + nCount);
}

// The chain trust of genesis plus blocks, each adding 2^256 / (target + 1).
uint256 ExpectedTrust(const std::vector<CBlock>& vBlocks)
{
    CBigNum bnTrust;
    std::vector<CBlock> vAll = {GenesisBlockForTest(true)};
    vAll.insert(vAll.end(), vBlocks.begin(), vBlocks.end());
    for (const CBlock& block : vAll) {
        CBigNum bnTarget;
        bnTarget.SetFromCompact(block.nBits);
        bnTrust += (CBigNum(1) << 256) / (bnTarget + CBigNum(1));
    }
    return bnTrust.getuint256();
}

struct ChainTip {
    uint256 hash;
    int nHeight;
    uint256 nTrust;
    friend bool operator==(const ChainTip& a, const ChainTip& b)
    {
        return a.hash == b.hash && a.nHeight == b.nHeight && a.nTrust == b.nTrust;
    }
};

ChainTip Tip()
{
    HOLD_LOCK(cs_main);
    return {hashBestChain, nBestHeight, nBestChainTrust};
}

bool InMainChain(const uint256& hash)
{
    HOLD_LOCK(cs_main);
    auto it = mapBlockIndex.find(hash);
    return it != mapBlockIndex.end() && it->second->IsInMainChain();
}

// Walks the best chain from the genesis block through the successor links and
// checks that every block is readable, is the one its entry names and links
// back; returns the heights walked, or -1 on a broken link.
int WalkBestChain(std::string& strWhy)
{
    HOLD_LOCK(cs_main);
    int nWalked = 0;
    for (CBlockIndex* pindex = pindexGenesisBlock; pindex; pindex = pindex->pnext, nWalked++) {
        CBlock block;
        if (!block.ReadFromDisk(pindex) || block.GetHash() != pindex->GetBlockHash()) {
            strWhy = strprintf("block at height %d unreadable", pindex->nHeight);
            return -1;
        }
        if (pindex->pnext && (pindex->pnext->pprev != pindex || pindex->pnext->nHeight != pindex->nHeight + 1)) {
            strWhy = strprintf("broken successor link at height %d", pindex->nHeight);
            return -1;
        }
        if (!pindex->pnext && pindex != pindexBest) {
            strWhy = strprintf("successor links end at height %d below the tip", pindex->nHeight);
            return -1;
        }
    }
    return nWalked;
}

uint64_t BlockFileSize()
{
    return boost::filesystem::file_size(GetDataDir(true) / "blk0001.dat");
}

// The ordinary payments (neither coinbase nor coinstake) of blocks.
std::vector<CTransaction> Payments(const std::vector<CBlock>& vBlocks)
{
    std::vector<CTransaction> vtx;
    for (const CBlock& block : vBlocks)
        for (const CTransaction& tx : block.vtx)
            if (!tx.IsCoinBase() && !tx.IsCoinStake()) vtx.push_back(tx);
    return vtx;
}

// A signed payment of txFrom's output nOut to the fixture key, minus nFee.
CTransaction Spend(const CTransaction& txFrom, uint32_t nOut, uint32_t nTime, int64_t nFee = 10 * MIN_TX_FEE)
{
    return ChainFixtureSpend(txFrom, nOut, nTime, nFee);
}

// The fixture transaction with this id, from any block of the main chain.
const CTransaction& MainChainTx(const uint256& hash)
{
    for (const CBlock& block : MainChain())
        for (const CTransaction& tx : block.vtx)
            if (tx.GetHash() == hash) return tx;
    throw std::runtime_error("transaction not in the main fixture");
}

class ChainE2ETest : public ::testing::Test
{
protected:
    std::unique_ptr<CChainFixtureNode> node;

    void SetUp() override { Renew(); }
    void TearDown() override { node.reset(); }

    // A fresh node; the old one must be gone first, its database closed.
    void Renew()
    {
        node.reset();
        node.reset(new CChainFixtureNode("chain-e2e"));
    }

    void ConnectMain(size_t nCount)
    {
        std::string strWhy;
        ASSERT_TRUE(ProcessChainFixtureBlocks(Prefix(MainChain(), nCount), &strWhy)) << strWhy << REGENERATE;
    }
};

TEST_F(ChainE2ETest, MainChainConnectsFromGenesisAndSurvivesRestart)
{
    const std::vector<CBlock>& vMain = MainChain();
    ASSERT_GT(vMain.size(), static_cast<size_t>(CHAIN_FIXTURE_WORK_BLOCKS));
    ConnectMain(vMain.size());

    const ChainTip tip = Tip();
    EXPECT_EQ(tip.nHeight, static_cast<int>(vMain.size()));
    EXPECT_EQ(tip.hash, vMain.back().GetHash());
    EXPECT_EQ(tip.nTrust, ExpectedTrust(vMain));
    for (size_t i = 0; i < vMain.size(); i++) {
        CBlockIndex* pindex = ChainFixtureEntryAt(static_cast<int>(i) + 1);
        ASSERT_NE(pindex, nullptr);
        EXPECT_EQ(pindex->GetBlockHash(), vMain[i].GetHash()) << "height " << i + 1;
        EXPECT_EQ(pindex->IsProofOfStake(), vMain[i].IsProofOfStake()) << "height " << i + 1;
    }
    std::string strWhy;
    EXPECT_EQ(WalkBestChain(strWhy), tip.nHeight + 1) << strWhy;

    const size_t nEntries = mapBlockIndex.size();
    const uint64_t nFileSize = BlockFileSize();
    node->Restart();
    EXPECT_EQ(Tip(), tip);
    EXPECT_EQ(mapBlockIndex.size(), nEntries);
    EXPECT_EQ(BlockFileSize(), nFileSize) << "a second genesis block was written";
    ASSERT_NE(pindexGenesisBlock, nullptr);
    EXPECT_EQ(pindexGenesisBlock->GetBlockHash(), hashGenesisBlockTestNet);
    EXPECT_EQ(WalkBestChain(strWhy), tip.nHeight + 1) << strWhy;
}

TEST_F(ChainE2ETest, HeavierForkReorganisesAndReturnsPaymentsToThePool)
{
    const std::vector<CBlock>& vMain = MainChain();
    const std::vector<CBlock>& vHeavy = HeavyFork();
    ConnectMain(vMain.size());

    // The blocks of the main chain the fork replaces.
    size_t nForkPoint = 0;
    while (vMain[nForkPoint].GetHash() != vHeavy[0].hashPrevBlock) nForkPoint++;
    const std::vector<CBlock> vReplaced(vMain.begin() + nForkPoint + 1, vMain.end());
    const std::vector<CTransaction> vtxReturned = Payments(vReplaced);
    ASSERT_FALSE(vtxReturned.empty()) << "the fixture lacks a payment above the fork point";

    std::string strWhy;
    ASSERT_TRUE(ProcessChainFixtureBlocks(vHeavy, &strWhy)) << strWhy << REGENERATE;
    std::vector<CBlock> vBest = Prefix(vMain, nForkPoint + 1);
    vBest.insert(vBest.end(), vHeavy.begin(), vHeavy.end());
    EXPECT_EQ(Tip(), (ChainTip{vHeavy.back().GetHash(), static_cast<int>(vBest.size()), ExpectedTrust(vBest)}));
    for (const CBlock& block : vReplaced) EXPECT_FALSE(InMainChain(block.GetHash()));
    EXPECT_EQ(WalkBestChain(strWhy), static_cast<int>(vBest.size()) + 1) << strWhy;

    // Payments of the disconnected blocks wait in the pool again; their
    // coinstakes do not, and nothing of the new branch is there.
    for (const CTransaction& tx : vtxReturned) EXPECT_EQ(mempool.mapPoolTx.count(tx.GetHash()), 1u);
    for (const CBlock& block : vReplaced) EXPECT_EQ(mempool.mapPoolTx.count(block.vtx[1].GetHash()), 0u);
    EXPECT_EQ(mempool.size(), vtxReturned.size());
    {
        CTxDB txdb("r");
        for (const CTransaction& tx : vtxReturned) EXPECT_FALSE(txdb.ContainsTx(tx.GetHash()));
        for (const CBlock& block : vHeavy) EXPECT_TRUE(txdb.ContainsTx(block.vtx[1].GetHash()));
    }

    // The reorganised chain is what a restart finds.
    const ChainTip tip = Tip();
    node->Restart();
    EXPECT_EQ(Tip(), tip);
    EXPECT_EQ(WalkBestChain(strWhy), static_cast<int>(vBest.size()) + 1) << strWhy;
}

TEST_F(ChainE2ETest, LighterForkStaysOnTheSide)
{
    const std::vector<CBlock>& vMain = MainChain();
    ConnectMain(vMain.size());
    const ChainTip tip = Tip();

    std::string strWhy;
    ASSERT_TRUE(ProcessChainFixtureBlocks(LightFork(), &strWhy)) << strWhy << REGENERATE;
    EXPECT_EQ(Tip(), tip);
    for (const CBlock& block : LightFork()) {
        EXPECT_EQ(mapBlockIndex.count(block.GetHash()), 1u);
        EXPECT_FALSE(InMainChain(block.GetHash()));
    }
    EXPECT_EQ(mempool.size(), 0u);
}

TEST_F(ChainE2ETest, OrphanWaitsForItsParent)
{
    const std::vector<CBlock>& vMain = MainChain();
    // A proof-of-work and a proof-of-stake pair.
    for (size_t nParent : {size_t(20), vMain.size() - 3}) {
        Renew();
        ConnectMain(nParent);
        const ChainTip tip = Tip();
        HOLD_LOCK(cs_main);
        CBlock blockChild = vMain[nParent + 1];
        EXPECT_TRUE(ProcessBlock(nullptr, &blockChild));
        EXPECT_EQ(mapOrphanBlocks.count(blockChild.GetHash()), 1u);
        EXPECT_EQ(mapOrphanBlocksByPrev.count(vMain[nParent].GetHash()), 1u);
        EXPECT_EQ(Tip(), tip);

        CBlock blockParent = vMain[nParent];
        EXPECT_TRUE(ProcessBlock(nullptr, &blockParent));
        EXPECT_TRUE(mapOrphanBlocks.empty());
        EXPECT_TRUE(mapOrphanBlocksByPrev.empty());
        EXPECT_TRUE(setStakeSeenOrphan.empty());
        EXPECT_EQ(hashBestChain, blockChild.GetHash());
        EXPECT_EQ(nBestHeight, static_cast<int>(nParent) + 2);
    }
}

// A broken copy of a fixture block: which block, how it is broken, and the
// misbehaviour score its refusal must carry.
struct RefusalCase {
    const char* pszName;
    size_t nBlock; // index into the main fixture; the blocks before it are connected
    std::function<void(CBlock&)> mutate;
    int nScore;
    const char* pszReason; // part of the refusal's log line
};

// ProcessBlock without a peer, under cs_main, with the log it wrote.
bool ProcessLogged(CBlock& block, std::string& strLog)
{
    HOLD_LOCK(cs_main);
    bool fResult = false;
    strLog = CaptureLog([&] { fResult = ProcessBlock(nullptr, &block); });
    return fResult;
}

void AddPayment(CBlock& block, const CTransaction& txFrom, uint32_t nOut)
{
    block.vtx.push_back(Spend(txFrom, nOut, block.nTime));
    ResealChainFixtureBlock(block);
}

TEST_F(ChainE2ETest, BrokenBlocksAreRefusedWithTheirScore)
{
    const std::vector<CBlock>& vMain = MainChain();
    const size_t nWork = 40;                 // a proof-of-work block
    const size_t nStake = vMain.size() - 4;  // a proof-of-stake block
    ASSERT_TRUE(vMain[nStake].IsProofOfStake());
    ASSERT_FALSE(vMain[nWork].IsProofOfStake());
    const CTransaction txFirstPayment = Payments(vMain).at(0);

    const std::vector<RefusalCase> vCases = {
        {"merkle root", nWork,
         [](CBlock& block) { block.vtx[0].vin[0].scriptSig << OP_0; }, 100, "CheckBlock() : hashMerkleRoot mismatch"},
        {"proof of work", nWork,
         [](CBlock& block) {
             const uint256 hashTarget = CBigNum().SetFromCompact(block.nBits).getuint256();
             do block.nNonce++;
             while (block.GetHash() <= hashTarget);
         },
         50, "CheckBlock() : proof of work failed"},
        {"block signature", nStake, [](CBlock& block) { block.vchBlockSig.back() ^= 0x01; }, 100,
         "CheckBlock() : bad proof-of-stake block signature"},
        {"unsigned block", nStake, [](CBlock& block) { block.vchBlockSig.clear(); }, 100,
         "CheckBlock() : bad proof-of-stake block signature"},
        {"coinstake timestamp", nStake,
         [](CBlock& block) {
             block.vtx[1].nTime++;
             ResealChainFixtureBlock(block);
         },
         50, "CheckBlock() : coinstake timestamp violation"},
        {"double spend", nStake,
         [&](CBlock& block) {
             AddPayment(block, MainChainTx(txFirstPayment.vin[0].prevout.hash), txFirstPayment.vin[0].prevout.n);
         },
         0, "prev tx already used"},
        {"immature spend", nStake,
         [&](CBlock& block) { AddPayment(block, vMain[nStake - 30].vtx[0], 0); }, 0,
         "ConnectInputs() : tried to spend coinbase at depth 30"},
        {"repeated stake", nStake,
         [&](CBlock& block) {
             block = vMain[nStake - 1]; // connected already; same kernel and time, another id
             block.vtx[0].vin[0].scriptSig << OP_0;
             ResealChainFixtureBlock(block);
         },
         0, "ProcessBlock() : duplicate proof-of-stake"},
        {"coinstake reward", nStake,
         [](CBlock& block) {
             CTransaction& txStake = block.vtx[1];
             txStake.vout[1].nValue++;
             CChainFixtureKeyStore keystore;
             ASSERT_TRUE(SignSignature(keystore, MainChainTx(txStake.vin[0].prevout.hash), txStake, 0));
             ResealChainFixtureBlock(block);
         },
         100, "ConnectBlock() : coinstake pays too much"},
    };

    for (const RefusalCase& c : vCases) {
        SCOPED_TRACE(c.pszName);
        Renew();
        ConnectMain(c.nBlock);
        const ChainTip tip = Tip();
        CBlock block = vMain[c.nBlock];
        c.mutate(block);
        const CBlock& blockOriginal = vMain[c.nBlock];
        ASSERT_FALSE(block.GetHash() == blockOriginal.GetHash() && block.vtx == blockOriginal.vtx &&
                     block.vchBlockSig == blockOriginal.vchBlockSig);
        std::string strLog;
        EXPECT_FALSE(ProcessLogged(block, strLog));
        EXPECT_NE(strLog.find(c.pszReason), std::string::npos) << strLog;
        EXPECT_EQ(block.nMisbehaviour, c.nScore);
        EXPECT_EQ(Tip(), tip);
        EXPECT_TRUE(mapOrphanBlocks.empty());
    }
}

TEST_F(ChainE2ETest, OverpayingCoinbaseIsRefused)
{
    ConnectMain(MainChain().size());
    const ChainTip tip = Tip();
    std::vector<CBlock> vBad = ReadChainFixtureFile(CHAIN_FIXTURE_BAD_REWARD);
    ASSERT_EQ(vBad.size(), 1u);
    std::string strLog;
    EXPECT_FALSE(ProcessLogged(vBad[0], strLog));
    EXPECT_NE(strLog.find("ConnectBlock() : coinbase reward exceeded (actual=5000000001 vs calculated=5000000000)"),
              std::string::npos)
        << strLog;
    EXPECT_EQ(vBad[0].nMisbehaviour, 50);
    EXPECT_EQ(Tip(), tip);

    // The refused block stays out of the best chain across a restart.
    node->Restart();
    EXPECT_EQ(Tip(), tip);
    std::string strWhy;
    EXPECT_EQ(WalkBestChain(strWhy), tip.nHeight + 1) << strWhy;
}

TEST_F(ChainE2ETest, BranchBelowTheSyncCheckpointIsRefusedOnTheMainNetwork)
{
    const std::vector<CBlock>& vMain = MainChain();
    ConnectMain(vMain.size());
    const ChainTip tip = Tip();
    // The heavy fork leaves the main chain below its last block but one.
    CBlock block = HeavyFork()[0];
    HOLD_LOCK(cs_main);
    {
        HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = vMain[vMain.size() - 2].GetHash();
    }
    fTestNet = false;
    std::string strLog;
    EXPECT_FALSE(ProcessLogged(block, strLog));
    fTestNet = true;
    EXPECT_NE(strLog.find("AcceptBlock() : rejected by synchronized checkpoint"), std::string::npos) << strLog;
    EXPECT_EQ(block.nMisbehaviour, 0);
    EXPECT_EQ(mapBlockIndex.count(block.GetHash()), 0u);
    EXPECT_EQ(Tip(), tip);
}

TEST_F(ChainE2ETest, StakeKernelAndModifierChecksumsAtEveryHeight)
{
    const std::vector<CBlock>& vMain = MainChain();
    ConnectMain(vMain.size());
    const std::vector<ChainFixtureModifier> vModifiers = ReadChainFixtureModifiers();
    ASSERT_EQ(vModifiers.size(), vMain.size() + 1);

    HOLD_LOCK(cs_main);
    for (const ChainFixtureModifier& m : vModifiers) {
        CBlockIndex* pindex = ChainFixtureEntryAt(m.nHeight);
        ASSERT_NE(pindex, nullptr);
        EXPECT_EQ(pindex->GetBlockHash(), m.hashBlock) << "height " << m.nHeight;
        EXPECT_EQ(pindex->nStakeModifierChecksum, m.nChecksum) << "height " << m.nHeight << REGENERATE;
    }
    int nStakeBlocks = 0;
    for (size_t i = 0; i < vMain.size(); i++) {
        if (!vMain[i].IsProofOfStake()) continue;
        nStakeBlocks++;
        CBlockIndex* pindex = ChainFixtureEntryAt(static_cast<int>(i) + 1);
        uint256 hashProof, hashTarget;
        EXPECT_TRUE(CheckProofOfStake(vMain[i].vtx[1], vMain[i].nBits, hashProof, hashTarget)) << "height " << i + 1;
        EXPECT_EQ(hashProof, pindex->hashProofOfStake) << "height " << i + 1;
        EXPECT_LE(CBigNum(hashProof), CBigNum(hashTarget)) << "height " << i + 1;
        EXPECT_EQ(pindex->prevoutStake, vMain[i].vtx[1].vin[0].prevout);
    }
    EXPECT_GE(nStakeBlocks, 8);
}

// Connecting in a child process killed at a random moment leaves a data
// directory that starts again on a consistent best chain of fixture blocks.
TEST_F(ChainE2ETest, KilledWhileConnectingRestartsConsistently)
{
    std::set<uint256> setKnown = {hashGenesisBlockTestNet};
    std::vector<CBlock> vAll = MainChain();
    vAll.insert(vAll.end(), LightFork().begin(), LightFork().end());
    vAll.insert(vAll.end(), HeavyFork().begin(), HeavyFork().end());
    for (const CBlock& block : vAll) setKnown.insert(block.GetHash());
    std::mt19937 rng(std::random_device{}());

    for (int nRound = 0; nRound < 6; nRound++) {
        SCOPED_TRACE(nRound);
        Renew();
        node->Stop(); // the child opens the database itself

        CChildProcess child([&](CChildProcess& self) {
            fTestNet = true;
            if (!LoadBlockIndex(true)) return 2;
            if (!self.Report(0)) return 3;
            ProcessChainFixtureBlocks(vAll);
            for (;;) pause();
        });
        int nStarted = -1;
        ASSERT_TRUE(child.NextReport(nStarted)) << "the child did not start: " << child.Kill(SIGKILL).ToString();
        usleep(std::uniform_int_distribution<int>(0, 150000)(rng));
        child.Kill(SIGKILL);

        ASSERT_NO_THROW(node->Start());
        EXPECT_EQ(setKnown.count(hashBestChain), 1u) << hashBestChain.GetHex();
        std::string strWhy;
        EXPECT_EQ(WalkBestChain(strWhy), nBestHeight + 1) << strWhy;
    }
}

// Loose transactions through the memory pool, with the pool's own log lines.
TEST_F(ChainE2ETest, LooseTransactionsAgainstTheChain)
{
    const std::vector<CBlock>& vMain = MainChain();
    ConnectMain(vMain.size());

    // Loose transactions are connected as if in a block on the tip.
    const CTransaction* ptxCoin = UnspentMatureCoinBase(vMain, static_cast<int>(vMain.size()));
    ASSERT_NE(ptxCoin, nullptr);
    const uint32_t nNow = vMain.back().nTime;

    HOLD_LOCK(cs_main);
    CTxDB txdb("r");
    auto accept = [&](const CTransaction& tx, std::string& strLog) {
        bool fAccepted = false;
        strLog = CaptureLog([&] { fAccepted = mempool.accept(txdb, tx, true, nullptr); });
        return fAccepted;
    };
    std::string strLog;

    const CTransaction txSpend = Spend(*ptxCoin, 0, nNow);
    EXPECT_TRUE(accept(txSpend, strLog)) << strLog;
    EXPECT_NE(strLog.find("CTxMemPool::accept() : accepted " + txSpend.GetHash().GetHex().substr(0, 10) + " (poolsz 1)\n"),
              std::string::npos)
        << strLog;
    EXPECT_EQ(mempool.mapPoolTx.count(txSpend.GetHash()), 1u);

    // A rival spend of the pooled output: refused without a line of its own.
    EXPECT_FALSE(accept(Spend(*ptxCoin, 0, nNow, 20 * MIN_TX_FEE), strLog));
    EXPECT_EQ(strLog, "");

    // A second spend of an output the chain already spent.
    const CTransaction txFirstPayment = Payments(vMain).at(0);
    const CTransaction txDouble =
        Spend(MainChainTx(txFirstPayment.vin[0].prevout.hash), txFirstPayment.vin[0].prevout.n, nNow);
    EXPECT_FALSE(accept(txDouble, strLog));
    EXPECT_NE(strLog.find("ERROR: CTxMemPool::accept() : ConnectInputs failed " + txDouble.GetHash().GetHex().substr(0, 10)),
              std::string::npos)
        << strLog;

    // Non-standard (a version above 1) is refused off the test network.
    CTransaction txOdd = txSpend;
    txOdd.nVersion = 2;
    fTestNet = false;
    EXPECT_FALSE(accept(txOdd, strLog));
    fTestNet = true;
    EXPECT_NE(strLog.find("ERROR: CTxMemPool::accept() : nonstandard transaction type\n"), std::string::npos) << strLog;
    EXPECT_EQ(mempool.size(), 1u);
}

} // namespace
