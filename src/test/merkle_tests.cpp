// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Merkle branches against an independently computed tree, the depth and
// maturity a wallet transaction reads from the block tree, and transaction
// lookup through the memory pool and the transaction index.

#include "main.h"

#include "blockfile.h"
#include "hash.h"
#include "txdb-leveldb.h"

#include "test/chain_fixture.h"
#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A transaction told apart from the others by its input.
CTransaction DistinctTx(unsigned int n)
{
    // Each call with the same n rebuilds the same transaction, hash included, because the time is
    // fixed and n alone sets the input and the output value. The tests rely on this to name a
    // transaction again without keeping a copy.
    CTransaction tx;
    tx.nTime = 1500000000;
    tx.vin.push_back(CTxIn(COutPoint(uint256(1000 + n), n)));
    tx.vout.push_back(CTxOut(n, CScript() << OP_1));
    return tx;
}

CTransaction Coinbase(unsigned int n)
{
    // The single default input, with no previous output, makes this a coinbase. n is put in the
    // script so that coinbases of different blocks hash differently.
    CTransaction tx;
    tx.nTime = 1500000000;
    tx.vin.resize(1);
    tx.vin[0].scriptSig = CScript() << n << n;
    tx.vout.push_back(CTxOut(50 * UNITS_PER_COIN, CScript() << OP_1));
    return tx;
}

CTransaction Coinstake(unsigned int n)
{
    // A real previous output together with an empty first output marks a coinstake. The input
    // hashes start at 5000, apart from the 1000 used by DistinctTx.
    CTransaction tx;
    tx.nTime = 1500000000;
    tx.vin.push_back(CTxIn(COutPoint(uint256(5000 + n), 0)));
    tx.vout.push_back(CTxOut(0, CScript()));
    tx.vout.push_back(CTxOut(10 * UNITS_PER_COIN, CScript() << OP_1));
    return tx;
}

CBlock BlockOf(const std::vector<CTransaction>& vtx, uint32_t nNonce)
{
    // hashPrevBlock stays at its default here, so callers link blocks through their index entries
    // or set it afterwards. Setting it later changes the block hash, so it has to happen before
    // the hash is taken.
    CBlock block;
    block.vtx = vtx;
    block.nTime = 1500000000;
    block.nBits = 0x1e0fffff;
    block.nNonce = nNonce;
    // Building the tree also leaves it in vMerkleTree, so a test that changes vtx afterwards must
    // clear that copy.
    block.hashMerkleRoot = block.BuildMerkleTree();
    return block;
}

// The hash runs over a followed by b, so swapping the arguments gives a different parent.
uint256 Pair(const uint256& a, const uint256& b) { return Hash(a.begin(), a.end(), b.begin(), b.end()); }

// The merkle root computed level by level, the last entry of an odd level
// paired with itself.
uint256 ReferenceRoot(std::vector<uint256> vLevel)
{
    // Each pass replaces a level by its parents, so five entries shrink to three, then two, then
    // one. The vector is taken by value and used up here.
    while (vLevel.size() > 1) {
        std::vector<uint256> vNext;
        // With five entries the last pass has i = 4 and min(5, 4) = 4, so entry 4 is hashed with
        // itself. Without the clamp the index would run past the end.
        for (size_t i = 0; i < vLevel.size(); i += 2)
            vNext.push_back(Pair(vLevel[i], vLevel[std::min(i + 1, vLevel.size() - 1)]));
        vLevel = vNext;
    }
    return vLevel.empty() ? uint256(0) : vLevel[0];
}

} // namespace

TEST(MerkleBranchTest, EveryPositionLeadsToTheRoot)
{
    // The counts take in full trees (1, 2, 4, 8, 16) and sizes next to them, where one or more
    // levels are odd.
    for (unsigned int nTx : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 16u, 17u}) {
        std::vector<CTransaction> vtx;
        std::vector<uint256> vIds;
        for (unsigned int i = 0; i < nTx; i++) {
            vtx.push_back(DistinctTx(i));
            vIds.push_back(vtx.back().GetHash());
        }
        const CBlock block = BlockOf(vtx, nTx);
        ASSERT_EQ(block.hashMerkleRoot, ReferenceRoot(vIds)) << nTx << " transactions";

        // The expected branch length is the smallest power of two that reaches nTx: five
        // transactions need 3 levels since 4 < 5 <= 8, and a single one needs none.
        size_t nLevels = 0;
        while ((1u << nLevels) < nTx) nLevels++;
        for (unsigned int i = 0; i < nTx; i++) {
            const std::vector<uint256> vBranch = block.GetMerkleBranch(i);
            EXPECT_EQ(vBranch.size(), nLevels) << nTx << " transactions, position " << i;
            EXPECT_EQ(CBlock::CheckMerkleBranch(vIds[i], vBranch, i), block.hashMerkleRoot)
                << nTx << " transactions, position " << i;
            // The position decides the side of each pairing (an entry paired
            // with itself has no side).
            if ((i ^ 1) < nTx) {
                // Flipping the lowest bit swaps the order of the first pairing only. Position 4 of
                // five is skipped by the condition, as 4 ^ 1 = 5 lies outside the block.
                EXPECT_NE(CBlock::CheckMerkleBranch(vIds[i], vBranch, i ^ 1), block.hashMerkleRoot)
                    << nTx << " transactions, position " << i;
            }
        }
    }
}

TEST(MerkleBranchTest, LastOfFiveIsPairedWithItself)
{
    std::vector<CTransaction> vtx;
    std::vector<uint256> h;
    for (unsigned int i = 0; i < 5; i++) {
        vtx.push_back(DistinctTx(i));
        h.push_back(vtx.back().GetHash());
    }
    CBlock block = BlockOf(vtx, 5);
    // The tree is built on demand when the block has none yet.
    block.vMerkleTree.clear();
    const std::vector<uint256> vBranch = block.GetMerkleBranch(4);
    // Position 4 is alone on the level of five, its parent is alone again at index 2 of three, and
    // only at index 1 of two does it meet a true sibling, the parent of the first four.
    const std::vector<uint256> vExpected = {h[4], Pair(h[4], h[4]), Pair(Pair(h[0], h[1]), Pair(h[2], h[3]))};
    EXPECT_EQ(vBranch, vExpected);
    EXPECT_EQ(CBlock::CheckMerkleBranch(h[4], vBranch, 4), block.hashMerkleRoot);
}

TEST(MerkleBranchTest, PositionsOutsideTheBlock)
{
    const CBlock block = BlockOf({DistinctTx(0), DistinctTx(1), DistinctTx(2)}, 3);
    EXPECT_TRUE(block.GetMerkleBranch(-1).empty());
    EXPECT_TRUE(block.GetMerkleBranch(3).empty());
    // The branch itself is valid for position 0; the position of -1 alone makes the result zero,
    // which cannot match a real root.
    EXPECT_EQ(CBlock::CheckMerkleBranch(DistinctTx(0).GetHash(), block.GetMerkleBranch(0), -1), uint256(0));
}

namespace {

// A small block tree held in mapBlockIndex without block files:
//   B0 - B1 - B2 (tip)
//          `- S2 (side branch)
class MerkleDepthTest : public ::testing::Test
{
protected:
    CBlock block0, block1, block2, blockSide;

    void SetUp() override
    {
        ResetChainState();
        block0 = BlockOf({Coinbase(0)}, 0);
        block1 = BlockOf({Coinbase(1), DistinctTx(10), DistinctTx(11)}, 1);
        block2 = BlockOf({Coinbase(2), Coinstake(2), DistinctTx(20)}, 2);
        blockSide = BlockOf({Coinbase(3), DistinctTx(30)}, 3);

        // Parents come first, since AddEntry takes the height from the previous entry.
        CBlockIndex* pindex0 = AddEntry(block0, nullptr);
        CBlockIndex* pindex1 = AddEntry(block1, pindex0);
        CBlockIndex* pindex2 = AddEntry(block2, pindex1);
        AddEntry(blockSide, pindex1);
        // Only B0 and B1 get a pnext, and B2 is the best entry. S2 has neither, so although it is
        // as high as the tip it does not count as part of the best chain.
        pindex0->pnext = pindex1;
        pindex1->pnext = pindex2;
        pindexGenesisBlock = pindex0;
        pindexBest = pindex2;
        hashBestChain = block2.GetHash();
        nBestHeight = 2;
    }

    void TearDown() override { ResetChainState(); }

    static CBlockIndex* AddEntry(const CBlock& block, CBlockIndex* pprev)
    {
        // File 1 and position 8 are placeholders: no block is written there, so tests on this tree
        // must hand SetMerkleBranch the block instead of having it read.
        CBlockIndex* pindex = new CBlockIndex(1, 8, block);
        pindex->pprev = pprev;
        pindex->nHeight = pprev ? pprev->nHeight + 1 : 0;
        // The entry points at the map's own key, which stays in place as further entries are
        // inserted. Blocks must hash differently: for a duplicate, insert returns the older
        // element and the new entry would not be in the map.
        pindex->pBlockHash = &mapBlockIndex.insert(std::make_pair(block.GetHash(), pindex)).first->first;
        return pindex;
    }
};

} // namespace

TEST_F(MerkleDepthTest, DepthAndMaturityFollowTheBestChain)
{
    HOLD_LOCK(cs_main);
    struct Case {
        const char* pszName;
        const CBlock* pblock;
        CTransaction tx;
        int nIndex;
        int nSetResult;
        int nDepth;
        int nToMaturity;
    };
    // For coinbase and coinstake the expected maturity is nCoinbaseMaturity + 10 less the depth:
    // +9 at depth 1, +7 at depth 3 and +11 at depth -1. Ordinary payments have nothing to wait
    // for, whatever their depth.
    const Case vCases[] = {
        {"coinbase in the tip", &block2, Coinbase(2), 0, 1, 1, nCoinbaseMaturity + 9},
        {"coinstake in the tip", &block2, Coinstake(2), 1, 1, 1, nCoinbaseMaturity + 9},
        {"coinbase two below the tip", &block0, Coinbase(0), 0, 3, 3, nCoinbaseMaturity + 7},
        {"payment in the middle block", &block1, DistinctTx(11), 2, 2, 2, 0},
        {"payment on the side branch", &blockSide, DistinctTx(30), 1, 0, -1, 0},
        {"coinbase on the side branch", &blockSide, Coinbase(3), 0, 0, -1, nCoinbaseMaturity + 11},
    };
    for (const Case& c : vCases) {
        CMerkleTx mtx(c.tx);
        EXPECT_EQ(mtx.SetMerkleBranch(c.pblock), c.nSetResult) << c.pszName;
        // The block hash and the position are recorded even for the side branch, where the call
        // itself returns 0.
        EXPECT_EQ(mtx.hashBlock, c.pblock->GetHash()) << c.pszName;
        EXPECT_EQ(mtx.nIndexInBlock, c.nIndex) << c.pszName;
        CBlockIndex* pindex = nullptr;
        EXPECT_EQ(mtx.GetDepthInMainChain(pindex), c.nDepth) << c.pszName;
        // The index entry is handed back only with a positive depth, so a caller must not use the
        // pointer otherwise.
        EXPECT_EQ(pindex != nullptr, c.nDepth > 0) << c.pszName;
        EXPECT_EQ(mtx.GetBlocksToMaturity(), c.nToMaturity) << c.pszName;
    }
}

TEST_F(MerkleDepthTest, PooledTransactionOffTheChainHasDepthZero)
{
    HOLD_LOCK(cs_main);
    const CTransaction tx = DistinctTx(30);
    CMerkleTx mtx(tx);
    // This is the side-branch payment that has depth -1 in the test above; being in the pool is
    // what lifts it to 0.
    mtx.SetMerkleBranch(&blockSide);
    {
        HOLD_LOCK(mempool.cs_pool);
        mempool.addUnchecked(tx.GetHash(), tx);
    }
    CBlockIndex* pindex = nullptr;
    EXPECT_EQ(mtx.GetDepthInMainChain(pindex), 0);
    // This coinstake is in no block and not in the pool, so its depth of -1 gives 10 + 1 on top of
    // the maturity.
    EXPECT_EQ(CMerkleTx(Coinstake(7)).GetBlocksToMaturity(), nCoinbaseMaturity + 11);
    EXPECT_EQ(CMerkleTx(tx).GetDepthInMainChain(), 0);
}

TEST_F(MerkleDepthTest, TransactionMissingFromTheBlockIsLoggedAndUnset)
{
    HOLD_LOCK(cs_main);
    CMerkleTx mtx(DistinctTx(11));
    // The first call succeeds on purpose, leaving a path and a position that the failing call
    // below has to clear.
    mtx.SetMerkleBranch(&block1);
    ASSERT_FALSE(mtx.vMerklePath.empty());
    int nResult = -2;
    const std::string strLog = CaptureLog([&] { nResult = mtx.SetMerkleBranch(&block2); });
    EXPECT_EQ(nResult, 0);
    EXPECT_NE(strLog.find("ERROR: SetMerkleBranch() : couldn't find tx in block\n"), std::string::npos) << strLog;
    EXPECT_EQ(mtx.nIndexInBlock, -1);
    EXPECT_TRUE(mtx.vMerklePath.empty());
    EXPECT_EQ(mtx.GetDepthInMainChain(), -1);
}

TEST_F(MerkleDepthTest, BranchThatMissesTheMerkleRootGivesNoDepth)
{
    HOLD_LOCK(cs_main);
    struct Case {
        const char* pszName;
        void (*fnDamage)(CMerkleTx&);
    };
    // The transaction sits at position 1 of three, so its path has two levels. Each case spoils
    // one thing the depth check depends on: the path, the position or the block hash.
    const Case vCases[] = {
        {"sibling changed", [](CMerkleTx& mtx) { mtx.vMerklePath[0] = uint256(1); }},
        {"level dropped", [](CMerkleTx& mtx) { mtx.vMerklePath.pop_back(); }},
        {"position changed", [](CMerkleTx& mtx) { mtx.nIndexInBlock ^= 1; }},
        {"no position", [](CMerkleTx& mtx) { mtx.nIndexInBlock = -1; }},
        {"no block", [](CMerkleTx& mtx) { mtx.hashBlock = 0; }},
        {"unknown block", [](CMerkleTx& mtx) { mtx.hashBlock = uint256(12345); }},
    };
    for (const Case& c : vCases) {
        CMerkleTx mtx(DistinctTx(10));
        ASSERT_EQ(mtx.SetMerkleBranch(&block1), 2) << c.pszName;
        // The damage is done before any depth is asked for, so no earlier successful check of the
        // path can hide it.
        c.fnDamage(mtx);
        CBlockIndex* pindex = nullptr;
        // The inner function reports 0 for a branch that fails, without the step to -1 that
        // GetDepthInMainChain makes for a transaction missing from the pool.
        EXPECT_EQ(mtx.GetDepthInMainChainINTERNAL(pindex), 0) << c.pszName;
        EXPECT_EQ(pindex, nullptr) << c.pszName;
        EXPECT_FALSE(mtx.IsInMainChain()) << c.pszName;
    }
}

TEST_F(MerkleDepthTest, NewBranchIsCheckedAgain)
{
    HOLD_LOCK(cs_main);
    CMerkleTx mtx(DistinctTx(11));
    ASSERT_EQ(mtx.SetMerkleBranch(&block1), 2);
    // Asking for the depth is what verifies the path and sets fPathVerified, the state that the
    // new branch must not inherit.
    ASSERT_EQ(mtx.GetDepthInMainChain(), 2);
    ASSERT_TRUE(mtx.fPathVerified);

    // A block whose header claims a root its transactions do not have.
    CBlock blockForged = block1;
    // The header is unchanged, so the forged block still has the hash of block1 and finds its
    // index entry. DistinctTx(11) keeps position 2, but its branch now includes the replaced
    // neighbour.
    blockForged.vtx[1] = DistinctTx(12);
    blockForged.vMerkleTree.clear();
    // With this root in the index entry no recomputed branch can match, so a depth of 2 below
    // could only come from the earlier verification.
    for (auto& item : mapBlockIndex)
        if (item.first == block1.GetHash()) item.second->hashMerkleRoot = uint256(777);
    mtx.SetMerkleBranch(&blockForged);
    EXPECT_EQ(mtx.GetDepthInMainChain(), -1);
}

namespace {

// A chain of two blocks whose first is the main-network genesis block, stored
// in a block file with its coinbase in the transaction index; the second
// entry exists only in memory.
class TxLookupTest : public ::testing::Test
{
protected:
    std::unique_ptr<CTempDataDir> pDataDir;
    CBlock genesis;

    void SetUp() override
    {
        ResetChainState();
        // The directory has to exist before the block file and the database are written.
        pDataDir = std::make_unique<CTempDataDir>("merkle");
        genesis = GenesisBlockForTest(false);

        HOLD_LOCK(cs_main);
        unsigned int nFile = 0;
        unsigned int nBlockPos = 0;
        ASSERT_TRUE(WriteBlockToDisk(genesis, nFile, nBlockPos));
        CTxDB txdb("cr+");
        // The coinbase follows the 80-byte header and the one-byte count.
        ASSERT_TRUE(txdb.AddTxIndex(genesis.vtx[0], CDiskTxPos(nFile, nBlockPos, nBlockPos + 81)));

        // Unlike the entries of MerkleDepthTest, this one carries the position the block was
        // really written to, so that lookups can read it back.
        CBlockIndex* pindex0 = new CBlockIndex(nFile, nBlockPos, genesis);
        pindex0->pBlockHash = &mapBlockIndex.insert(std::make_pair(genesis.GetHash(), pindex0)).first->first;
        pindexGenesisBlock = pindexBest = pindex0;
        hashBestChain = genesis.GetHash();
        nBestHeight = 0;
    }

    void TearDown() override
    {
        // The database is closed before its directory is removed.
        CloseChainFixtureDb();
        ResetChainState();
        pDataDir.reset();
    }

    void ExtendTip()
    {
        CBlock block = BlockOf({Coinbase(1)}, 1);
        // The previous hash is part of the header, so it is set before the entry is made and the
        // hash is taken.
        block.hashPrevBlock = hashBestChain;
        CBlockIndex* pindex = new CBlockIndex(1, 0, block);
        pindex->pprev = pindexBest;
        pindex->nHeight = pindexBest->nHeight + 1;
        pindex->pBlockHash = &mapBlockIndex.insert(std::make_pair(block.GetHash(), pindex)).first->first;
        // The old tip must get its pnext before pindexBest moves on; otherwise it would drop off
        // the best chain and lose its depth.
        pindexBest->pnext = pindex;
        pindexBest = pindex;
        hashBestChain = block.GetHash();
        nBestHeight = pindex->nHeight;
    }
};

} // namespace

TEST_F(TxLookupTest, BranchAndDepthThroughTheTransactionIndex)
{
    HOLD_LOCK(cs_main);
    CMerkleTx mtx(genesis.vtx[0]);
    // Without a block argument the transaction is looked up in the index and its block read from
    // the file.
    EXPECT_EQ(mtx.SetMerkleBranch(), 1);
    EXPECT_EQ(mtx.hashBlock, genesis.GetHash());
    EXPECT_EQ(mtx.nIndexInBlock, 0);
    EXPECT_TRUE(mtx.vMerklePath.empty());

    CTxIndex txindex;
    ASSERT_TRUE(CTxDB("r").ReadTxIndex(genesis.vtx[0].GetHash(), txindex));
    EXPECT_EQ(txindex.GetDepthInMainChain(), 1);
    ExtendTip();
    // Neither object is refreshed after the tip moves: the depth is worked out from the current
    // best height at each call.
    EXPECT_EQ(txindex.GetDepthInMainChain(), 2);
    EXPECT_EQ(mtx.GetDepthInMainChain(), 2);

    // Not indexed: nothing to read the block from.
    CMerkleTx mtxUnknown(DistinctTx(1));
    EXPECT_EQ(mtxUnknown.SetMerkleBranch(), 0);
    EXPECT_EQ(mtxUnknown.hashBlock, uint256(0));
    // No block was stored at this position, and the result is 0 rather than -1.
    CTxIndex txindexNowhere(CDiskTxPos(7, 8, 9), 1);
    EXPECT_EQ(txindexNowhere.GetDepthInMainChain(), 0);
}

TEST_F(TxLookupTest, GetTransactionFromThePoolAndFromTheIndex)
{
    const CTransaction txPooled = DistinctTx(5);
    {
        HOLD_LOCK(mempool.cs_pool);
        mempool.addUnchecked(txPooled.GetHash(), txPooled);
    }
    const uint256 hashUntouched(0x1234);

    CTransaction tx;
    uint256 hashBlock = hashUntouched;
    ASSERT_TRUE(GetTransaction(txPooled.GetHash(), tx, hashBlock));
    EXPECT_EQ(tx, txPooled);
    // A transaction found in the pool has no block, and hashBlock is left as it was. Callers must
    // therefore initialise it themselves to tell the two outcomes apart.
    EXPECT_EQ(hashBlock, hashUntouched);

    ASSERT_TRUE(GetTransaction(genesis.vtx[0].GetHash(), tx, hashBlock));
    EXPECT_EQ(tx, genesis.vtx[0]);
    EXPECT_EQ(hashBlock, genesis.GetHash());

    // The lookup before stored the genesis hash, so the marker is put back to show that a failed
    // lookup writes nothing.
    hashBlock = hashUntouched;
    EXPECT_FALSE(GetTransaction(DistinctTx(6).GetHash(), tx, hashBlock));
    EXPECT_EQ(hashBlock, hashUntouched);
}
