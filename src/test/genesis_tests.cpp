// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The genesis blocks byte for byte, and the chain start on an empty and on an
// existing data directory of either network.

#include "main.h"

#include "bignum.h"
#include "blockfile.h"
#include "checkpoints.h"
#include "txdb-leveldb.h"
#include "util.h"

#include "test/chain_fixture.h"
#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <memory>
#include <string>

namespace {

// The 88-byte genesis coinbase: version, time, one input spending nothing with
// the 24-byte launch script, one empty output, lock time 0.
const std::string strGenesisCoinbaseHex = "01000000"
                                          "80535d56"
                                          "01"
                                          "0000000000000000000000000000000000000000000000000000000000000000"
                                          "ffffffff"
                                          "18"
                                          "00012a14"
                                          "51525620746f20746865207472656520746f7021"
                                          "ffffffff"
                                          "01"
                                          "0000000000000000"
                                          "00"
                                          "00000000";

// Runs each test on its own temporary data directory with the global chain state reset before and
// after. Start and Stop can be called several times within one test: the directory outlives them,
// so Stop followed by Start acts as a node restart on the same files.
class ChainStartTest : public ::testing::Test
{
protected:
    // Held by pointer so that SetUp can create it after the state reset and TearDown can destroy
    // it after the database is closed.
    std::unique_ptr<CTempDataDir> pDataDir;

    void SetUp() override
    {
        ResetChainState();
        pDataDir = std::make_unique<CTempDataDir>("genesis");
    }

    void TearDown() override
    {
        // Must come before the directory object is destroyed, because the database still has files
        // open inside it.
        Stop();
        pDataDir.reset();
    }

    static void Stop()
    {
        CloseChainFixtureDb();
        ResetChainState();
    }

    // Sets the network flag before loading, since the load picks the genesis block and chain
    // parameters by it. strLog is replaced on each call, so it holds the lines of the latest start
    // only.
    static bool Start(bool fTestNetwork, bool fAllowNew, std::string& strLog)
    {
        fTestNet = fTestNetwork;
        bool fResult = false;
        strLog = CaptureLog([&] { fResult = LoadBlockIndex(fAllowNew); });
        return fResult;
    }

    boost::filesystem::path DataPath(const std::string& strName) const { return GetDataDir(true) / strName; }
};

} // namespace

TEST(GenesisBlockTest, BothNetworksBuildTheFixedBlock)
{
    for (bool fTestNetwork : {false, true}) {
        SCOPED_TRACE(fTestNetwork ? "test network" : "main network");
        fTestNet = fTestNetwork;
        const CBlock block = CreateGenesisBlock();
        // Put back before the assertions, so a failed ASSERT that leaves the test early cannot
        // leave the test network switched on for later tests.
        fTestNet = false;

        ASSERT_EQ(block.vtx.size(), 1u);
        EXPECT_EQ(DiskHex(block.vtx[0]), strGenesisCoinbaseHex);
        EXPECT_EQ(DiskHex(block), DiskHex(GenesisBlockForTest(fTestNetwork)));
        // 80 bytes of header, 1 for the transaction count, 88 for the coinbase and 1 for the
        // length of the empty block signature make 170.
        EXPECT_EQ(GetSerializeSize(block, SERTYPE_DISK, CLIENT_NUMERIC_VERSION), 170u);
        EXPECT_EQ(block.hashMerkleRoot, hashGenesisMerkleRoot);
        // Compact form: the first byte is the length of the target in bytes, the other three its
        // leading digits. 0x1f00ffff is 0xffff * 256^28 and 0x1e0fffff is 0x0fffff * 256^27, so
        // the test network target is about 16 times larger.
        EXPECT_EQ(block.nBits, fTestNetwork ? 0x1f00ffffu : 0x1e0fffffu);
        EXPECT_EQ(block.GetHash(), fTestNetwork ? hashGenesisBlockTestNet : hashGenesisBlock);
        CBigNum bnTarget;
        bnTarget.SetFromCompact(block.nBits);
        EXPECT_LE(block.GetHash(), bnTarget.getuint256());
        // The only output is empty: the genesis block creates no money.
        EXPECT_TRUE(block.vtx[0].vout[0].IsEmpty());
    }
}

TEST_F(ChainStartTest, EmptyDataDirectoryGetsTheGenesisBlock)
{
    std::string strLog;
    ASSERT_TRUE(Start(false, true, strLog)) << strLog;
    // This line is logged when the block is created; the restart test relies on its absence.
    EXPECT_NE(strLog.find("block.GetHash() == " + hashGenesisBlock.GetHex() + "\n"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("block.nNonce = 1762715 \n"), std::string::npos) << strLog;

    ASSERT_EQ(mapBlockIndex.size(), 1u);
    ASSERT_NE(pindexBest, nullptr);
    EXPECT_EQ(pindexBest, pindexGenesisBlock);
    EXPECT_EQ(pindexBest->GetBlockHash(), hashGenesisBlock);
    EXPECT_EQ(pindexBest->nHeight, 0);
    EXPECT_EQ(pindexBest->nFile, 1u);
    // The block follows the 4-byte message start and the 4-byte size field, hence position 8, and
    // a file of 8 + 170 = 178 bytes below.
    EXPECT_EQ(pindexBest->nBlockPos, 8u);
    EXPECT_EQ(nBestHeight, 0);

    HOLD_LOCK(cs_main);
    CBlock block;
    ASSERT_TRUE(block.ReadFromDisk(pindexBest));
    ASSERT_EQ(block.vtx.size(), 1u);
    EXPECT_EQ(block.nTime, 1448956800u);
    EXPECT_EQ(block.nBits, 0x1e0fffffu);
    EXPECT_EQ(HexStr(block.vtx[0].vin[0].scriptSig.begin(), block.vtx[0].vin[0].scriptSig.end()),
              "00012a14" "51525620746f20746865207472656520746f7021");
    EXPECT_EQ(boost::filesystem::file_size(DataPath("blk0001.dat")), 178u);

    CTxDB txdb("r");
    uint256 hashStored;
    EXPECT_TRUE(txdb.ReadHashBestChain(hashStored));
    EXPECT_EQ(hashStored, hashGenesisBlock);
    // hashStored already holds the expected hash from the read above, so the comparison alone
    // would not reveal a failed read; the return value has to be checked too.
    EXPECT_TRUE(txdb.ReadSyncCheckpoint(hashStored));
    EXPECT_EQ(hashStored, hashGenesisBlock);
    std::string strPubKey;
    EXPECT_TRUE(txdb.ReadCheckpointPubKey(strPubKey));
    EXPECT_EQ(strPubKey, CSyncCheckpoint::strMasterPubKey);
}

TEST_F(ChainStartTest, RestartKeepsTheChainAndRenewsAChangedMasterKey)
{
    std::string strLog;
    ASSERT_TRUE(Start(false, true, strLog)) << strLog;
    Stop();
    {
        // The inner scope ends this handle before Stop closes the database. The stored key now
        // differs from the built-in one, which the next start has to notice and replace.
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.WriteCheckpointPubKey("04ab"));
    }
    Stop();

    ASSERT_TRUE(Start(false, true, strLog)) << strLog;
    EXPECT_EQ(strLog.find("block.GetHash() == "), std::string::npos) << strLog;
    EXPECT_EQ(mapBlockIndex.size(), 1u);
    EXPECT_EQ(pindexBest->GetBlockHash(), hashGenesisBlock);
    // Still a single record: writing the genesis block a second time would have made the file
    // longer.
    EXPECT_EQ(boost::filesystem::file_size(DataPath("blk0001.dat")), 178u);
    std::string strPubKey;
    EXPECT_TRUE(CTxDB("r").ReadCheckpointPubKey(strPubKey));
    EXPECT_EQ(strPubKey, CSyncCheckpoint::strMasterPubKey);
}

TEST_F(ChainStartTest, WithoutCreationAnEmptyIndexFails)
{
    std::string strLog;
    EXPECT_FALSE(Start(false, false, strLog)) << strLog;
    EXPECT_TRUE(mapBlockIndex.empty());
    // The refused start still creates the database directory, but writes no block file.
    EXPECT_TRUE(boost::filesystem::is_directory(DataPath("txleveldb")));
    EXPECT_FALSE(boost::filesystem::exists(DataPath("blk0001.dat")));
}

TEST_F(ChainStartTest, TestNetworkStartsWithItsOwnParameters)
{
    std::string strLog;
    ASSERT_TRUE(Start(true, true, strLog)) << strLog;
    EXPECT_EQ(nStakeMinAge, 900u);
    // In blocks: the generator's MatureCoins skips a coinbase while the height difference is below
    // this, so one at height 1 can first be staked at height 11.
    EXPECT_EQ(nCoinbaseMaturity, 10);
    EXPECT_EQ(nModifierInterval, 60u);
    EXPECT_EQ(bnProofOfWorkLimit.GetCompact(), 0x1f00ffffu);
    const unsigned char pchExpected[4] = {0x21, 0x24, 0x62, 0x47};
    EXPECT_EQ(0, memcmp(pchMessageStart, pchExpected, sizeof(pchExpected)));
    ASSERT_NE(pindexBest, nullptr);
    EXPECT_EQ(pindexBest->GetBlockHash(), hashGenesisBlockTestNet);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashGenesisBlockTestNet);
}
