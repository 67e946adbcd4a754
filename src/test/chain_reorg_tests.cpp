// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// Reorganisations that go wrong half way, and what the wallets hear of blocks
// whose batch is discarded: the best-chain globals, the stored best chain and
// the successor links must always agree on the last block committed.

#include "test/chain_fixture.h"

#include <gtest/gtest.h>

#include <leveldb/db.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// Records which transactions the chain announced as connected.
class CRecordingWallet : public CWalletInterface
{
public:
    std::set<uint256> setConnected;
    int nLocators = 0;

    bool AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock*, bool, bool) override
    {
        setConnected.insert(tx.GetHash());
        return false;
    }
    int64_t GetDebit(const CTransaction&) const override { return 0; }
    void DisableTransaction(const CTransaction&) override {}
    void ResendWalletTransactions(bool) override {}
    void SetBestChain(const CBlockLocator&) override { ++nLocators; }
    void UpdatedTransaction(const uint256&) override {}
};

class ChainReorgTest : public ::testing::Test
{
protected:
    std::unique_ptr<CChainFixtureNode> node;
    std::vector<CBlock> vMain;
    std::vector<CBlock> vFork;
    CRecordingWallet wallet;

    void SetUp() override
    {
        node.reset(new CChainFixtureNode("reorg"));
        vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
        vFork = ReadChainFixtureFile(CHAIN_FIXTURE_FORK_HEAVY);
        std::string strFailure;
        ASSERT_TRUE(ProcessChainFixtureBlocks(vMain, &strFailure)) << strFailure;
        RegisterWallet(&wallet);
    }
    void TearDown() override
    {
        UnregisterWallet(&wallet);
        node.reset();
    }

    // The best-chain globals, the stored best chain and the successor links
    // all name the same tip.
    void ExpectConsistentTip()
    {
        HOLD_LOCK(cs_main);
        ASSERT_NE(pindexBest, nullptr);
        EXPECT_EQ(hashBestChain, pindexBest->GetBlockHash());
        EXPECT_EQ(nBestHeight, pindexBest->nHeight);
        EXPECT_EQ(nBestChainTrust, pindexBest->nCumulativeTrust);
        uint256 hashStored;
        ASSERT_TRUE(CTxDB("r").ReadHashBestChain(hashStored));
        EXPECT_EQ(hashStored, hashBestChain);
        const CBlockIndex* pindex = pindexGenesisBlock;
        while (pindex->pnext) pindex = pindex->pnext;
        EXPECT_EQ(pindex, pindexBest);
    }

    // Indexes blocks without letting any of them become the tip.
    void IndexOnly(const std::vector<CBlock>& vBlocks)
    {
        HOLD_LOCK(cs_main);
        const uint256 nTrustSaved = nBestChainTrust;
        nBestChainTrust = ~uint256(0);
        std::string strFailure;
        EXPECT_TRUE(ProcessChainFixtureBlocks(vBlocks, &strFailure)) << strFailure;
        nBestChainTrust = nTrustSaved;
    }
};

// A copy of a stake block whose coinstake pays one coin more than it may, its
// kernel input signed again: stored and indexed fine, refused only when
// connected.
CBlock OverpayingCopy(const CBlock& block, const std::vector<std::vector<CBlock>>& vChains)
{
    CBlock bad = block;
    CTransaction& coinstake = bad.vtx[1];
    coinstake.vout[1].nValue += UNITS_PER_COIN;
    for (const std::vector<CBlock>& vChain : vChains)
        for (const CBlock& blockFrom : vChain)
            for (const CTransaction& txFrom : blockFrom.vtx)
                if (txFrom.GetHash() == coinstake.vin[0].prevout.hash) {
                    CChainFixtureKeyStore keystore;
                    if (!SignSignature(keystore, txFrom, coinstake, 0)) throw std::runtime_error("cannot re-sign");
                }
    ResealChainFixtureBlock(bad);
    return bad;
}

} // namespace

TEST_F(ChainReorgTest, FailedPostponedReconnectLeavesTheLastCommittedBlockAsTip)
{
    ASSERT_GE(vFork.size(), 3u);
    ASSERT_TRUE(vFork.back().IsProofOfStake()) << "the fork must end in a stake block (no new proof of work here)";
    CBlock badTip = OverpayingCopy(vFork.back(), {vMain, vFork});
    std::vector<CBlock> vBranch(vFork.begin(), vFork.end() - 1);
    vBranch.push_back(badTip);
    IndexOnly(vBranch);

    HOLD_LOCK(cs_main);
    CBlockIndex* pindexBadTip = mapBlockIndex[badTip.GetHash()];
    CBlockIndex* pindexLastGood = pindexBadTip->pprev;
    // The branch must beat the tip below its last block, so that block is a
    // postponed reconnect.
    ASSERT_GT(pindexLastGood->nCumulativeTrust, nBestChainTrust);

    {
        CTxDB txdb;
        EXPECT_TRUE(badTip.SetBestChain(txdb, pindexBadTip));
    }
    EXPECT_EQ(pindexBest, pindexLastGood);
    ExpectConsistentTip();
    EXPECT_EQ(nBestInvalidTrust, pindexBadTip->nCumulativeTrust);

    // The wallets heard of every committed block of the branch, not of the refused one.
    for (size_t i = 0; i + 1 < vBranch.size(); i++) {
        EXPECT_EQ(wallet.setConnected.count(vBranch[i].vtx[0].GetHash()), 1u) << i;
    }
    for (const CTransaction& tx : badTip.vtx)
        if (!tx.IsCoinBase()) {
            EXPECT_EQ(wallet.setConnected.count(tx.GetHash()), 0u);
        }

    // The stored chain agrees after a restart.
    const uint256 hashTip = hashBestChain;
    node->Restart();
    EXPECT_EQ(hashBestChain, hashTip);
    ExpectConsistentTip();
}

TEST_F(ChainReorgTest, FailedReorganisationChangesNothingButTheInvalidTrust)
{
    // A branch whose first block beats nothing yet but whose tip fails inside
    // the one large batch: everything stays as it was.
    ASSERT_TRUE(vFork.back().IsProofOfStake());
    CBlock badTip = OverpayingCopy(vFork.back(), {vMain, vFork});
    std::vector<CBlock> vBranch(vFork.begin(), vFork.end() - 1);
    vBranch.push_back(badTip);
    IndexOnly(vBranch);

    HOLD_LOCK(cs_main);
    const CBlockIndex* pindexTipBefore = pindexBest;
    std::vector<const CBlockIndex*> vLinks;
    for (const CBlockIndex* p = pindexGenesisBlock; p; p = p->pnext) vLinks.push_back(p);
    const unsigned long nPoolBefore = mempool.size();
    CBlockIndex* pindexBadTip = mapBlockIndex[badTip.GetHash()];

    // Pretend the tip is heavier than every fork block but the last, so the
    // whole branch shares the large batch.
    const uint256 nTrustSaved = nBestChainTrust;
    pindexBest->nCumulativeTrust = pindexBadTip->pprev->nCumulativeTrust;
    wallet.setConnected.clear();
    {
        CTxDB txdb;
        EXPECT_FALSE(badTip.SetBestChain(txdb, pindexBadTip));
    }
    pindexBest->nCumulativeTrust = nTrustSaved;

    EXPECT_EQ(pindexBest, pindexTipBefore);
    std::vector<const CBlockIndex*> vLinksAfter;
    for (const CBlockIndex* p = pindexGenesisBlock; p; p = p->pnext) vLinksAfter.push_back(p);
    EXPECT_EQ(vLinksAfter, vLinks);
    EXPECT_EQ(mempool.size(), nPoolBefore);
    EXPECT_TRUE(wallet.setConnected.empty());
    EXPECT_EQ(nBestInvalidTrust, pindexBadTip->nCumulativeTrust);
    ExpectConsistentTip();
}

TEST_F(ChainReorgTest, RefusedExtensionNotifiesNoWallet)
{
    const std::vector<CBlock> vBad = ReadChainFixtureFile(CHAIN_FIXTURE_BAD_REWARD);
    ASSERT_EQ(vBad.size(), 1u);
    const int nLocatorsBefore = wallet.nLocators;
    HOLD_LOCK(cs_main);
    const uint256 hashTipBefore = hashBestChain;
    CBlock block = vBad[0];
    EXPECT_FALSE(ProcessBlock(nullptr, &block));
    EXPECT_EQ(hashBestChain, hashTipBefore);
    for (const CTransaction& tx : block.vtx) {
        EXPECT_EQ(wallet.setConnected.count(tx.GetHash()), 0u);
    }
    EXPECT_EQ(wallet.nLocators, nLocatorsBefore);
    ExpectConsistentTip();
}

TEST(InvalidChain, MissingParentCountsAsZeroTrust)
{
    CTempDataDir dir("invalid-chain");
    CTxDB("cr+"); // the index database exists once the chain has started
    HOLD_LOCK(cs_main);
    const uint256 hash(123);
    CBlockIndex entry;
    entry.pBlockHash = &hash;
    entry.nCumulativeTrust = uint256(5000);
    const uint256 nSaved = nBestInvalidTrust;
    nBestInvalidTrust = 0;
    InvalidChainFound(&entry); // no parent, no tip: logs and stores, never dereferences null
    EXPECT_EQ(nBestInvalidTrust, uint256(5000));
    CBigNum bnStored;
    EXPECT_TRUE(CTxDB("r").ReadBestInvalidTrust(bnStored));
    EXPECT_EQ(bnStored.getuint256(), uint256(5000));
    nBestInvalidTrust = nSaved;
    CloseChainFixtureDb();
}

namespace {

// Every key and value of the index database of the running fixture node,
// read with LevelDB alone while the shared handle is closed.
std::map<std::string, std::string> IndexRecords()
{
    CloseChainFixtureDb();
    leveldb::DB* db = nullptr;
    EXPECT_TRUE(leveldb::DB::Open(leveldb::Options(), (GetDataDir(true) / "txleveldb").string(), &db).ok());
    std::map<std::string, std::string> records;
    if (!db) return records;
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) records[it->key().ToString()] = it->value().ToString();
    it.reset();
    delete db;
    return records;
}

// Only the transaction-index records.
std::map<std::string, std::string> TxRecords(const std::map<std::string, std::string>& records)
{
    std::map<std::string, std::string> txRecords;
    for (const std::pair<const std::string, std::string>& record : records)
        if (record.first.compare(0, 3, std::string("\x02tx", 3)) == 0) txRecords.insert(record);
    return txRecords;
}

// Disconnects the nBlocks top blocks inside one batch, as a reorganisation
// does, then with fReconnect connects them again in the same batch; commits.
void DisconnectTop(size_t nBlocks, bool fReconnect)
{
    HOLD_LOCK(cs_main);
    CTxDB txdb("r+");
    ASSERT_TRUE(txdb.TxnBegin());
    std::vector<CBlockIndex*> vDisconnected;
    for (CBlockIndex* pindex = pindexBest; vDisconnected.size() < nBlocks; pindex = pindex->pprev) {
        CBlock block;
        ASSERT_TRUE(block.ReadFromDisk(pindex));
        ASSERT_TRUE(block.DisconnectBlock(txdb, pindex));
        vDisconnected.push_back(pindex);
    }
    if (fReconnect) {
        for (auto it = vDisconnected.rbegin(); it != vDisconnected.rend(); ++it) {
            CBlock block;
            ASSERT_TRUE(block.ReadFromDisk(*it));
            ASSERT_TRUE(block.ConnectBlock(txdb, *it));
        }
    }
    ASSERT_TRUE(txdb.TxnCommit());
}

} // namespace

TEST(ChainReorgRoundTrip, DisconnectingAndReconnectingLeavesTheIndexAsItWas)
{
    const std::vector<CBlock>& vMain = ChainFixtureBlocks(CHAIN_FIXTURE_MAIN);
    for (size_t nBlocks : {size_t(1), size_t(10), vMain.size() - 1}) {
        SCOPED_TRACE(testing::Message() << nBlocks << " blocks");
        std::map<std::string, std::string> recordsPrefix;
        {
            CChainFixtureNode node("reorg-prefix");
            ASSERT_TRUE(ProcessChainFixtureBlocks(std::vector<CBlock>(vMain.begin(), vMain.end() - nBlocks)));
            recordsPrefix = IndexRecords();
        }
        CChainFixtureNode node("reorg-round-trip");
        ASSERT_TRUE(ProcessChainFixtureBlocks(vMain));
        const std::map<std::string, std::string> recordsBefore = IndexRecords();

        DisconnectTop(nBlocks, true);
        EXPECT_TRUE(IndexRecords() == recordsBefore);

        // Disconnected alone, the transaction index is that of the shorter chain.
        DisconnectTop(nBlocks, false);
        EXPECT_TRUE(TxRecords(IndexRecords()) == TxRecords(recordsPrefix));
        EXPECT_FALSE(TxRecords(recordsPrefix).empty());
    }
}
