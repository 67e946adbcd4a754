// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The orphan-transaction pool: the size limit, its two maps kept consistent, and
// eviction.

#include "main_orphans.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include <gtest/gtest.h>

namespace {

// A transaction spending output n of each parent, padded so that its serialized
// size is nSize bytes (at least 57 + 40 * (parents - 1)).
CTransaction Orphan(const std::vector<uint256>& vParents, size_t nSize, unsigned int nSalt = 0)
{
    CTransaction tx;
    // A fixed time: a transaction takes the clock's, so one built again a second
    // later would have another id.
    tx.nTime = 1;
    tx.nLockTime = nSalt;
    for (const uint256& hashParent : vParents) {
        CTxIn txin;
        txin.prevout.hash = hashParent;
        txin.prevout.n = (unsigned int)tx.vin.size();
        tx.vin.push_back(txin);
    }
    size_t nBase = ::GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    // The first input's script takes the padding; at 253 bytes and more its length
    // prefix is 3 bytes instead of the 1 it has while empty.
    size_t nPad = nSize - nBase;
    tx.vin[0].scriptSig.resize(nPad >= 255 ? nPad - 2 : nPad);
    EXPECT_EQ(::GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION), nSize);
    return tx;
}

class OrphanTest : public ::testing::Test
{
protected:
    // The tests read and change the chain state, which cs_main guards.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    void SetUp() override { fPrintToDebugger = true; }
    void TearDown() override
    {
        LimitOrphanTxSize(0);
        fPrintToDebugger = false;
    }
};

TEST_F(OrphanTest, SizeLimitAndDuplicates)
{
    const uint256 hashParent(1);
    EXPECT_TRUE(AddOrphanTx(Orphan({hashParent}, 5000)));
    EXPECT_FALSE(AddOrphanTx(Orphan({hashParent}, 5001)));
    EXPECT_EQ(mapOrphanTransactions.size(), 1u);

    CTransaction tx = Orphan({hashParent}, 100);
    EXPECT_TRUE(AddOrphanTx(tx));
    EXPECT_FALSE(AddOrphanTx(tx));
    EXPECT_EQ(mapOrphanTransactions.size(), 2u);
    EXPECT_EQ(mapOrphanTransactionsByPrev[hashParent].size(), 2u);
}

TEST_F(OrphanTest, ByPrevTracksEveryParent)
{
    const uint256 hashA(10), hashB(11);
    CTransaction tx1 = Orphan({hashA}, 100, 1), tx2 = Orphan({hashA, hashB}, 200, 2);
    CTransaction txTwice = Orphan({hashB, hashB}, 200, 3); // two inputs from one parent
    ASSERT_TRUE(AddOrphanTx(tx1));
    ASSERT_TRUE(AddOrphanTx(tx2));
    ASSERT_TRUE(AddOrphanTx(txTwice));
    EXPECT_EQ(mapOrphanTransactionsByPrev[hashA], (std::set<uint256>{tx1.GetHash(), tx2.GetHash()}));
    EXPECT_EQ(mapOrphanTransactionsByPrev[hashB], (std::set<uint256>{tx2.GetHash(), txTwice.GetHash()}));

    EraseOrphanTx(uint256(999)); // not held: nothing changes
    EXPECT_EQ(mapOrphanTransactions.size(), 3u);

    EraseOrphanTx(tx1.GetHash());
    EXPECT_EQ(mapOrphanTransactionsByPrev[hashA], (std::set<uint256>{tx2.GetHash()}));
    EraseOrphanTx(tx2.GetHash());
    EXPECT_FALSE(mapOrphanTransactionsByPrev.count(hashA));
    EraseOrphanTx(txTwice.GetHash());
    EXPECT_TRUE(mapOrphanTransactionsByPrev.empty());
    EXPECT_TRUE(mapOrphanTransactions.empty());
}

TEST_F(OrphanTest, LimitEvictsDownToTheCap)
{
    for (unsigned int i = 0; i < 50; i++) ASSERT_TRUE(AddOrphanTx(Orphan({uint256(i % 7)}, 80, i)));
    EXPECT_EQ(LimitOrphanTxSize(50), 0u);
    EXPECT_EQ(LimitOrphanTxSize(60), 0u);
    EXPECT_EQ(LimitOrphanTxSize(20), 30u);
    EXPECT_EQ(mapOrphanTransactions.size(), 20u);

    // Every remaining orphan is listed under its parent, and nothing else is.
    size_t nListed = 0;
    for (const auto& entry : mapOrphanTransactionsByPrev) {
        EXPECT_FALSE(entry.second.empty());
        for (const uint256& hash : entry.second) EXPECT_TRUE(mapOrphanTransactions.count(hash));
        nListed += entry.second.size();
    }
    EXPECT_EQ(nListed, 20u);

    EXPECT_EQ(LimitOrphanTxSize(0), 20u);
    EXPECT_TRUE(mapOrphanTransactions.empty());
    EXPECT_TRUE(mapOrphanTransactionsByPrev.empty());
}

TEST_F(OrphanTest, MemoryIsBoundedAndCountedPerPeer)
{
    // Orphans of many inputs cost their map entries as well as their bytes.
    std::vector<uint256> vParents;
    for (unsigned int i = 0; i < 100; i++) vParents.push_back(uint256(1000 + i));
    const CNode* const pnodeA = reinterpret_cast<const CNode*>(0x10);
    const CNode* const pnodeB = reinterpret_cast<const CNode*>(0x20);
    ASSERT_TRUE(AddOrphanTx(Orphan(vParents, 4200, 0), pnodeA));
    const size_t nEach = OrphanTxMemoryUsage();
    EXPECT_GT(nEach, 4 * 4200u);

    // One peer past its share loses its own orphans, not another's.
    ASSERT_TRUE(AddOrphanTx(Orphan({uint256(1)}, 100, 1), pnodeB));
    unsigned int nSalt = 2;
    while (OrphanTxMemoryUsage() <= MAX_ORPHAN_TX_MEMORY_PER_PEER + nEach)
        ASSERT_TRUE(AddOrphanTx(Orphan(vParents, 4200, nSalt++), pnodeA));
    EXPECT_GT(LimitOrphanTxSize(100000, pnodeA), 0u);
    EXPECT_LE(OrphanTxMemoryUsage(), MAX_ORPHAN_TX_MEMORY_PER_PEER + nEach);
    EXPECT_TRUE(mapOrphanTransactions.count(Orphan({uint256(1)}, 100, 1).GetHash()));

    // The whole pool stays within its bound whoever sends.
    std::vector<const CNode*> vPeers;
    for (uintptr_t n = 1; n <= 8; n++) vPeers.push_back(reinterpret_cast<const CNode*>(0x100 * n));
    for (unsigned int i = 0; i < 600; i++) {
        ASSERT_TRUE(AddOrphanTx(Orphan(vParents, 4200, nSalt++), vPeers[i % vPeers.size()]));
        LimitOrphanTxSize(100000, vPeers[i % vPeers.size()]);
        ASSERT_LE(OrphanTxMemoryUsage(), MAX_ORPHAN_TX_MEMORY);
    }

    // A peer's orphans go with it.
    EraseOrphanTxsFrom(pnodeB);
    EXPECT_FALSE(mapOrphanTransactions.count(Orphan({uint256(1)}, 100, 1).GetHash()));
    for (const CNode* pnode : vPeers) EraseOrphanTxsFrom(pnode);
    EraseOrphanTxsFrom(pnodeA);
    EXPECT_TRUE(mapOrphanTransactions.empty());
    EXPECT_EQ(OrphanTxMemoryUsage(), 0u);
}

} // namespace
