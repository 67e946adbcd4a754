// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The memory pool's maps: insertion, removal with and without descendants,
// conflicts and the id listing.

#include "main.h"

#include <gtest/gtest.h>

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
