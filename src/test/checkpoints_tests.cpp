// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Hard and stake-modifier checkpoints: the genesis entries follow from the
// genesis blocks themselves, and the length estimate never exceeds what the
// tables can vouch for.

#include "checkpoints.h"

#include "bignum.h"
#include "hash.h"
#include "main.h"
#include "util.h"
#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The stake-modifier checksum of a genesis entry: modifier 0 generated there,
// the block's entropy bit, no proof-of-stake hash, no predecessor.
uint32_t GenesisModifierChecksum(const uint256& hashGenesis)
{
    const uint32_t nFlags = BLOCK_STAKE_MODIFIER | ((hashGenesis.Low64() & 1) ? BLOCK_STAKE_ENTROPY : 0);
    CDataStream ss(SERTYPE_HASH, CLIENT_NUMERIC_VERSION);
    ss << nFlags << uint256(0) << uint64_t(0);
    EXPECT_EQ(ss.size(), 44u);
    const uint256 hash = Hash(ss.begin(), ss.end());
    return static_cast<uint32_t>((hash >> 224).Low64());
}

class NetworkGuard
{
    bool fSaved;

public:
    explicit NetworkGuard(bool fTest) : fSaved(fTestNet) { fTestNet = fTest; }
    ~NetworkGuard() { fTestNet = fSaved; }
};

} // namespace

TEST(CheckpointsTests, GenesisEntriesFollowFromTheGenesisBlocks)
{
    for (bool fTest : {false, true}) {
        SCOPED_TRACE(fTest ? "test network" : "main network");
        const CBlock genesis = GenesisBlockForTest(fTest);
        const uint256 hash = genesis.GetHash();
        EXPECT_EQ(hash, fTest ? hashGenesisBlockTestNet : hashGenesisBlock);
        EXPECT_EQ(genesis.hashMerkleRoot.GetHex(), "871e19bc0676360216a622bc2b6e2bc0dbd85a56a5e21ae67e7a2b1bc2aa2b97");
        CBigNum bnTarget;
        bnTarget.SetFromCompact(genesis.nBits);
        EXPECT_LE(hash, bnTarget.getuint256());

        ASSERT_EQ(Checkpoints::GetHardCheckpoints(fTest).count(0), 1u);
        EXPECT_EQ(Checkpoints::GetHardCheckpoints(fTest).at(0), hash);
        ASSERT_EQ(GetStakeModifierCheckpoints(fTest).count(0), 1u);
        EXPECT_EQ(GetStakeModifierCheckpoints(fTest).at(0), GenesisModifierChecksum(hash));
    }
}

TEST(CheckpointsTests, LookupsFollowTheRunningNetwork)
{
    for (bool fTest : {false, true}) {
        SCOPED_TRACE(fTest ? "test network" : "main network");
        NetworkGuard network(fTest);
        const uint256 hashGenesis = fTest ? hashGenesisBlockTestNet : hashGenesisBlock;
        const uint256 hashOther = fTest ? hashGenesisBlock : hashGenesisBlockTestNet;
        const uint32_t nChecksum = GetStakeModifierCheckpoints(fTest).at(0);

        EXPECT_TRUE(Checkpoints::CheckHardened(0, hashGenesis));
        EXPECT_FALSE(Checkpoints::CheckHardened(0, hashOther));
        EXPECT_FALSE(Checkpoints::CheckHardened(0, uint256(0)));
        EXPECT_TRUE(CheckStakeModifierCheckpoints(0, nChecksum));
        EXPECT_FALSE(CheckStakeModifierCheckpoints(0, nChecksum ^ 1));

        // Heights without an entry pass whatever they carry.
        for (int32_t nHeight : {1, 10000, 10001, 1627698, -1}) {
            EXPECT_TRUE(Checkpoints::CheckHardened(nHeight, hashOther)) << nHeight;
            EXPECT_TRUE(CheckStakeModifierCheckpoints(nHeight, 0xdeadbeef)) << nHeight;
        }
    }
}

TEST(CheckpointsTests, EstimateIsTheHighestVouchedHeight)
{
    for (bool fTest : {false, true}) {
        NetworkGuard network(fTest);
        const Checkpoints::MapCheckpoints& table = Checkpoints::GetHardCheckpoints(fTest);
        EXPECT_EQ(Checkpoints::GetTotalBlocksEstimate(), table.rbegin()->first);
        // Every entry is a real id: none is left zero for later.
        for (const auto& entry : table) EXPECT_NE(entry.second, uint256(0)) << entry.first;
    }
    // With only the genesis block vouched for, a node holding it is past the
    // heights any checkpoint covers.
    NetworkGuard network(false);
    EXPECT_EQ(Checkpoints::GetTotalBlocksEstimate(), 0);
}

TEST(CheckpointsTests, LastCheckpointIsTheHighestKnownEntry)
{
    NetworkGuard network(false);
    CBlockIndex index;
    std::map<uint256, CBlockIndex*> mapIndex;
    EXPECT_EQ(Checkpoints::GetLastCheckpoint(mapIndex), nullptr);
    mapIndex[hashGenesisBlockTestNet] = &index;
    EXPECT_EQ(Checkpoints::GetLastCheckpoint(mapIndex), nullptr);
    mapIndex[hashGenesisBlock] = &index;
    EXPECT_EQ(Checkpoints::GetLastCheckpoint(mapIndex), &index);
}
