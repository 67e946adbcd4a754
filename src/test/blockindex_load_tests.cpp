// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Loading the block index from hand-written index records: the chain-state
// records a load needs, records that cannot be read or belong to no chain,
// entries that only another record names, the tree and trust rebuilt, and
// which blocks the verification walk reads at which depth.

#include "txdb-leveldb.h"

#include "bignum.h"
#include "blockfile.h"
#include "checkpoints.h"
#include "util.h"

#include "test/chain_fixture.h"
#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace {

// A chain of the main-network genesis block and nTip proof-of-stake shaped
// blocks above it, each stored in the block files. The blocks are not valid
// (they carry no stake and no signature), but they read back whole, so a walk
// at check level 0 reads them all.
struct StoredChain {
    // Both vectors are indexed by height, with the genesis block at 0. The blocks are already on
    // disk when a test gets them, while the records are still only in memory, so a test can alter
    // records before WriteRecords stores them.
    std::vector<CBlock> vBlocks;
    std::vector<CDiskBlockIndex> vRecords;

    // Taken from the block and not from its record, so the expected id stays right after a test
    // has damaged the record. The height must lie within the chain.
    uint256 Hash(int nHeight) const { return vBlocks[nHeight].GetHash(); }
};

// Builds the block that follows blockPrev. Its id depends on the parent's id, so the blocks have
// to be made in order from the genesis block up.
CBlock StakeShapedBlock(const CBlock& blockPrev, int nHeight)
{
    CBlock block;
    block.hashPrevBlock = blockPrev.GetHash();
    block.nTime = blockPrev.nTime + 60;
    block.nBits = 0x1e0fffff;
    CTransaction txCoinbase;
    txCoinbase.nTime = block.nTime;
    txCoinbase.vin.resize(1);
    // The height in the script keeps the coinbases of different blocks apart, and pushing it twice
    // gives the script at least two bytes.
    txCoinbase.vin[0].scriptSig = CScript() << nHeight << nHeight;
    txCoinbase.vout.push_back(CTxOut(0, CScript()));
    CTransaction txCoinstake;
    txCoinstake.nTime = block.nTime;
    // The output spent here exists in no block of the chain, which is why the stake cannot be
    // valid. It differs per height, so the loaded set of seen stakes gets a separate member for
    // each block.
    txCoinstake.vin.push_back(CTxIn(COutPoint(uint256(1000 + nHeight), 1)));
    txCoinstake.vout.push_back(CTxOut(0, CScript()));
    txCoinstake.vout.push_back(CTxOut(UNITS_PER_COIN, CScript() << OP_1));
    block.vtx = {txCoinbase, txCoinstake};
    // The root has to be computed after the transactions are in place and before anyone asks for
    // the block's id, because the id covers it.
    block.hashMerkleRoot = block.BuildMerkleTree();
    return block;
}

// Makes the chain in memory first and then appends it block by block, turning the positions handed
// back into index records. A data directory must be set up before the call. Nothing is written to
// the index database here.
StoredChain WriteChainBlocks(int nTip)
{
    HOLD_LOCK(cs_main);
    StoredChain chain;
    chain.vBlocks.push_back(GenesisBlockForTest(false));
    for (int nHeight = 1; nHeight <= nTip; nHeight++) chain.vBlocks.push_back(StakeShapedBlock(chain.vBlocks.back(), nHeight));
    for (int nHeight = 0; nHeight <= nTip; nHeight++) {
        const CBlock& block = chain.vBlocks[nHeight];
        unsigned int nFile = 0;
        unsigned int nBlockPos = 0;
        EXPECT_TRUE(WriteBlockToDisk(block, nFile, nBlockPos));
        CDiskBlockIndex record;
        // Only the base part of the record is assigned. The height and the neighbours' hashes are
        // filled in separately: a loaded entry links to its neighbours by pointer, but a stored
        // record has to name them by hash.
        static_cast<CBlockIndex&>(record) = CBlockIndex(nFile, nBlockPos, block);
        record.nHeight = nHeight;
        record.hashPrevBlock = block.hashPrevBlock;
        // A record can name its successor only once that block is known, so each pass completes
        // the record before it. The tip's record keeps the default, meaning no successor.
        if (nHeight > 0) chain.vRecords.back().hashNextBlock = block.GetHash();
        chain.vRecords.push_back(record);
    }
    // The genesis entry's stake fields that its stake-modifier checkpoint covers.
    chain.vRecords[0].nFlags = BLOCK_STAKE_ENTROPY | BLOCK_STAKE_MODIFIER;
    return chain;
}

// What goes into the index database besides the block records.
struct ChainStateRecords {
    // A flag set to false leaves its record out of the database altogether, which is how the tests
    // make a load with a missing record.
    bool fBestChain = true;
    uint256 hashBestChain = 0; // 0: the chain's tip
    bool fSyncCheckpoint = true;
    uint256 hashSyncCheckpoint = 0; // 0: the genesis block
    // Off by default because a load does without this record and then counts the trust as zero.
    bool fBestInvalidTrust = false;
    CBigNum bnBestInvalidTrust = 0;
};

// The load fills process-wide variables such as mapBlockIndex and pindexBest, so the fixture
// clears them on both sides of each test. That matters doubly here: once a tree is in memory, a
// further load leaves it as it is.
class BlockIndexLoadTest : public ::testing::Test
{
protected:
    std::unique_ptr<CTempDataDir> pDataDir;

    void SetUp() override
    {
        ResetChainState();
        pDataDir = std::make_unique<CTempDataDir>("blockindex");
    }

    void TearDown() override
    {
        // The database lives in the temporary directory, so it is closed before that directory is
        // given up.
        CloseChainFixtureDb();
        ResetChainState();
        // The stop flag and the two arguments are process-wide as well, and a leftover would
        // change how a later test loads.
        fRequestShutdown = false;
        mapArgs.erase("-checklevel");
        mapArgs.erase("-checkblocks");
        pDataDir.reset();
        // A repair warns of the damage it found.
        SetMiscWarning("");
    }

    // Stores the records as they stand, without checking that they agree with each other; several
    // tests rely on that. A failed ASSERT leaves only this function and the calling test goes on.
    static void WriteRecords(const StoredChain& chain, const ChainStateRecords& state)
    {
        CTxDB txdb("cr+");
        for (const CDiskBlockIndex& record : chain.vRecords) {
            ASSERT_TRUE(txdb.WriteBlockIndex(record));
        }
        if (state.fBestChain) {
            // Zero stands for the default, so a best chain hash of zero cannot be written this
            // way. The default comes from the blocks, so it still names the tip when a test has
            // removed a record.
            ASSERT_TRUE(txdb.WriteHashBestChain(state.hashBestChain != 0 ? state.hashBestChain : chain.Hash(chain.vBlocks.size() - 1)));
        }
        if (state.fSyncCheckpoint) {
            ASSERT_TRUE(txdb.WriteSyncCheckpoint(state.hashSyncCheckpoint != 0 ? state.hashSyncCheckpoint : chain.Hash(0)));
        }
        if (state.fBestInvalidTrust) {
            ASSERT_TRUE(txdb.WriteBestInvalidTrust(state.bnBestInvalidTrust));
        }
    }

    // Runs the load on a fresh handle and returns its result and its log.
    static bool Load(std::string& strLog)
    {
        bool fResult = false;
        // CaptureLog returns the log text, so the result of the load travels out through the
        // captured variable. Whatever strLog held before is replaced.
        strLog = CaptureLog([&] {
            HOLD_LOCK(cs_main);
            CTxDB txdb("cr+");
            fResult = txdb.LoadBlockIndex();
        });
        return fResult;
    }

    static CBlockIndex* Entry(const uint256& hash)
    {
        // Looks up without inserting. The index operator would add a null entry for an unknown
        // hash and spoil the checks on the size of the map.
        std::map<uint256, CBlockIndex*>::const_iterator it = mapBlockIndex.find(hash);
        return it == mapBlockIndex.end() ? nullptr : it->second;
    }
};

} // namespace

TEST_F(BlockIndexLoadTest, EmptyDatabaseLoadsAnEmptyTree)
{
    std::string strLog;
    // A database without any records is a new node and no error: the load succeeds, and the height
    // of -1 says that there is not even a genesis block.
    EXPECT_TRUE(Load(strLog)) << strLog;
    EXPECT_TRUE(mapBlockIndex.empty());
    EXPECT_EQ(pindexBest, nullptr);
    EXPECT_EQ(pindexGenesisBlock, nullptr);
    EXPECT_EQ(nBestHeight, -1);
}

TEST_F(BlockIndexLoadTest, RebuildsTreeTrustAndBestChain)
{
    const StoredChain chain = WriteChainBlocks(5);
    ChainStateRecords state;
    state.fBestInvalidTrust = true;
    state.bnBestInvalidTrust = 123456789;
    WriteRecords(chain, state);

    std::string strLog;
    // Level 0 only reads the blocks back. From level 1 on, these blocks would fail their checks
    // and the best chain would move back.
    mapArgs["-checklevel"] = "0";
    ASSERT_TRUE(Load(strLog)) << strLog;
    ASSERT_EQ(mapBlockIndex.size(), 6u);

    CBlockIndex* pindexGenesis = Entry(chain.Hash(0));
    ASSERT_NE(pindexGenesis, nullptr);
    EXPECT_EQ(pindexGenesisBlock, pindexGenesis);
    EXPECT_EQ(pindexGenesis->nStakeModifierChecksum, 0x0e00670bu);
    // Running sum of the trust of the blocks so far. The cumulative trust of an entry must equal
    // the sum from the genesis block up to and including itself, and the tip's sum is the trust of
    // the best chain.
    uint256 nTrust = 0;
    for (int nHeight = 0; nHeight <= 5; nHeight++) {
        CBlockIndex* pindex = Entry(chain.Hash(nHeight));
        ASSERT_NE(pindex, nullptr) << nHeight;
        EXPECT_EQ(pindex->nHeight, nHeight);
        EXPECT_EQ(pindex->GetBlockHash(), chain.Hash(nHeight));
        // The links are compared as pointers, so they must lead to the very entries in the map.
        // The genesis block has no parent and the tip has no successor.
        EXPECT_EQ(pindex->pprev, nHeight > 0 ? Entry(chain.Hash(nHeight - 1)) : nullptr) << nHeight;
        EXPECT_EQ(pindex->pnext, nHeight < 5 ? Entry(chain.Hash(nHeight + 1)) : nullptr) << nHeight;
        // The id covers the entire header, so a single field lost between record and entry, the
        // parent's hash included, would change it.
        EXPECT_EQ(pindex->GetBlockHeader().GetHash(), chain.Hash(nHeight)) << nHeight;
        EXPECT_EQ(pindex->IsProofOfStake(), nHeight > 0) << nHeight;
        nTrust = nTrust + pindex->GetBlockTrust();
        EXPECT_EQ(pindex->nCumulativeTrust, nTrust) << nHeight;
    }

    EXPECT_EQ(pindexBest, Entry(chain.Hash(5)));
    EXPECT_EQ(hashBestChain, chain.Hash(5));
    EXPECT_EQ(nBestHeight, 5);
    EXPECT_EQ(nBestChainTrust, nTrust);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, chain.Hash(0));
    EXPECT_EQ(nBestInvalidTrust, uint256(123456789));
    // Only the proof-of-stake blocks leave a stake behind.
    EXPECT_EQ(setStakeSeen.size(), 5u);
    EXPECT_TRUE(setStakeSeen.count(chain.vBlocks[3].GetProofOfStake()));
    EXPECT_NE(strLog.find("LoadBlockIndex(): hashBestChain=" + chain.Hash(5).GetHex().substr(0, 20) + "  height=5  trust="),
              std::string::npos)
        << strLog;
    // Six entries but five blocks to verify: the genesis block is not counted.
    EXPECT_NE(strLog.find("Verifying last 5 blocks at level 0\n"), std::string::npos) << strLog;

    // The tree is loaded once per process.
    EXPECT_TRUE(Load(strLog));
    EXPECT_EQ(mapBlockIndex.size(), 6u);
}

TEST_F(BlockIndexLoadTest, ChainStateRecordsDecideTheOutcome)
{
    struct Case {
        const char* pszName;
        // Changes the records or the chain state before they are written; the blocks on disk are
        // complete in every case.
        std::function<void(StoredChain&, ChainStateRecords&)> fnChange;
        bool fResult;
        const char* pszLog;
    };
    // Two gaps are made good: a missing invalid trust counts as zero, and a sync checkpoint that
    // is not indexed gives way to the genesis block. A missing best chain is an error only while
    // the genesis record is there; without both, the load succeeds.
    const Case vCases[] = {
        {"complete", [](StoredChain&, ChainStateRecords&) {}, true, "LoadBlockIndex(): synchronized checkpoint "},
        {"best invalid trust missing", [](StoredChain&, ChainStateRecords& s) { s.fBestInvalidTrust = false; }, true,
         "LoadBlockIndex(): hashBestChain="},
        {"best chain missing", [](StoredChain&, ChainStateRecords& s) { s.fBestChain = false; }, false,
         "ERROR: CTxDB::LoadBlockIndex() : hashBestChain not loaded\n"},
        {"best chain and genesis record missing",
         [](StoredChain& c, ChainStateRecords& s) {
             c.vRecords.erase(c.vRecords.begin());
             s.fBestChain = false;
         },
         true, ""},
        {"best chain unknown", [](StoredChain&, ChainStateRecords& s) { s.hashBestChain = uint256(0xbad); }, false,
         "ERROR: CTxDB::LoadBlockIndex() : hashBestChain not found in the block index\n"},
        {"best chain names a block without record",
         [](StoredChain& c, ChainStateRecords& s) {
             // Being named as a successor is enough to get an entry in the map. The best chain
             // hash therefore does find an entry here, but an empty one, and must be refused just
             // like a hash nobody knows.
             c.vRecords.back().hashNextBlock = uint256(0xfeed);
             s.hashBestChain = uint256(0xfeed);
         },
         false, "ERROR: CTxDB::LoadBlockIndex() : hashBestChain not found in the block index\n"},
        {"sync checkpoint missing", [](StoredChain&, ChainStateRecords& s) { s.fSyncCheckpoint = false; }, false,
         "ERROR: CTxDB::LoadBlockIndex() : hashSyncCheckpoint not loaded\n"},
        {"sync checkpoint not indexed falls back to genesis",
         [](StoredChain&, ChainStateRecords& s) { s.hashSyncCheckpoint = uint256(0xdead); }, true,
         "not in the block index, using the genesis block"},
        {"stake modifier checkpoint missed", [](StoredChain& c, ChainStateRecords&) { c.vRecords[0].nStakeModifier = 0xabcdef; },
         false, "ERROR: CTxDB::LoadBlockIndex() : Failed stake modifier checkpoint height=0, modifier=0x0000000000abcdef\n"},
        {"parentless block other than genesis", [](StoredChain& c, ChainStateRecords&) { c.vRecords[2].hashPrevBlock = 0; },
         false, "has no parent and is not the genesis block"},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.pszName);
        StoredChain chain = WriteChainBlocks(3);
        ChainStateRecords state;
        // Switched on before the change is applied, so that it is missing only in the case that
        // switches it off.
        state.fBestInvalidTrust = true;
        c.fnChange(chain, state);
        WriteRecords(chain, state);

        std::string strLog;
        mapArgs["-checklevel"] = "0";
        EXPECT_EQ(Load(strLog), c.fResult) << strLog;
        EXPECT_NE(strLog.find(c.pszLog), std::string::npos) << strLog;
        if (c.fResult && !state.fBestInvalidTrust) {
            EXPECT_EQ(nBestInvalidTrust, uint256(0));
        }
        // The case without a genesis record also succeeds, but it has no entry for the checkpoint
        // to fall back on.
        if (c.fResult && pindexGenesisBlock) {
            EXPECT_EQ(Checkpoints::hashSyncCheckpoint, chain.Hash(0));
        }

        // Does between cases what TearDown and SetUp do between tests. The database is closed
        // first, since its files are in the directory.
        CloseChainFixtureDb();
        ResetChainState();
        // The old directory object is released before the new one is made. With the assignment
        // alone the new one would be constructed while the old one still existed.
        pDataDir.reset();
        pDataDir = std::make_unique<CTempDataDir>("blockindex");
    }
}

TEST_F(BlockIndexLoadTest, EntryNamedOnlyByAnotherRecordStaysEmptyAndIsSkipped)
{
    // The tip's record names a successor whose record never came: an empty
    // entry without a parent that is not the genesis block.
    StoredChain chain = WriteChainBlocks(3);
    const uint256 hashMissing(0x5eed);
    chain.vRecords.back().hashNextBlock = hashMissing;
    WriteRecords(chain, ChainStateRecords());

    std::string strLog;
    mapArgs["-checklevel"] = "0";
    ASSERT_TRUE(Load(strLog)) << strLog;
    EXPECT_NE(strLog.find("block " + hashMissing.GetHex() + " is named by another record but has none of its own"),
              std::string::npos)
        << strLog;

    CBlockIndex* pindexMissing = Entry(hashMissing);
    // The entry is kept because the tip's record links to it. It holds no block: file number 0 is
    // one that OpenBlockFile refuses, and it takes no part in the trust sums.
    ASSERT_NE(pindexMissing, nullptr);
    EXPECT_EQ(pindexMissing->pprev, nullptr);
    EXPECT_EQ(pindexMissing->nFile, 0u);
    EXPECT_EQ(pindexMissing->nHeight, 0);
    EXPECT_EQ(pindexMissing->nCumulativeTrust, uint256(0));
    // The link to the empty entry survives the load, so following pnext from the best block can
    // lead to an entry without a block.
    EXPECT_EQ(Entry(chain.Hash(3))->pnext, pindexMissing);
    EXPECT_EQ(pindexBest, Entry(chain.Hash(3)));
}

TEST_F(BlockIndexLoadTest, RecordThatDoesNotDeserializeFailsTheLoad)
{
    StoredChain chain = WriteChainBlocks(2);
    WriteRecords(chain, ChainStateRecords());
    {
        // The handle has a scope of its own, so that it is gone before Load opens another.
        CTxDB txdb("r+");
        // Overwrites the record of block 1 under its own key. The value serializes to four bytes,
        // a count and three elements, which is far too short for an index record.
        ASSERT_TRUE(txdb.Write(std::make_pair(std::string("blockindex"), chain.Hash(1)), std::vector<unsigned char>{1, 2, 3}));
    }
    std::string strLog;
    EXPECT_FALSE(Load(strLog));
    EXPECT_NE(strLog.find("ERROR: CTxDB::LoadBlockIndex() : cannot read block record"), std::string::npos) << strLog;
}

TEST_F(BlockIndexLoadTest, StopRequestEndsTheLoadEarly)
{
    WriteRecords(WriteChainBlocks(2), ChainStateRecords());
    // Set before the load begins. Being asked to stop is not a failure, so the result is true, but
    // the tree is left without a best block and a caller cannot take true to mean that a chain is
    // loaded.
    fRequestShutdown = true;
    std::string strLog;
    EXPECT_TRUE(Load(strLog)) << strLog;
    EXPECT_EQ(pindexBest, nullptr);
}

TEST_F(BlockIndexLoadTest, WalkReadsTheBlocksWithinTheCheckDepth)
{
    // A chain of height 10 with one block whose record points off its block:
    // exactly when the walk reaches it, the best chain moves back below it
    // and it needs fetching again.
    struct Case {
        const char* pszCheckBlocks;
        int nDamagedHeight;
        bool fReached;
    };
    // The depth counts blocks below the tip and includes the last one: from height 10 a depth of 3
    // reads down to 7 and leaves 6 alone. 0 means the whole chain, and a depth beyond the chain's
    // height is cut to it. The genesis block is not reached even then.
    const Case vCases[] = {
        {"3", 7, true},  {"3", 6, false}, {"0", 1, true},   {"20", 1, true},
        {"0", 0, false}, {"1", 9, true},  {"1", 8, false},  {"2500", 4, true},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(std::string("-checkblocks=") + c.pszCheckBlocks + " damaged at " + std::to_string(c.nDamagedHeight));
        StoredChain chain = WriteChainBlocks(10);
        // Only the position in the record is off by one byte. The block file stays whole, but a
        // read starting there does not give the block back.
        chain.vRecords[c.nDamagedHeight].nBlockPos += 1;
        WriteRecords(chain, ChainStateRecords());

        mapArgs["-checklevel"] = "0";
        mapArgs["-checkblocks"] = c.pszCheckBlocks;
        std::string strLog;
        EXPECT_TRUE(Load(strLog)) << strLog;
        // The comma after the number belongs to the search: without it, a search for height 1
        // would also match height 10.
        EXPECT_EQ(strLog.find(strprintf("LoadBlockIndex() : *** cannot read block at %d,", c.nDamagedHeight)) !=
                      std::string::npos,
                  c.fReached)
            << strLog;
        // Blocks above the damaged one are given up too, even if they read well, because a chain
        // cannot skip a block.
        EXPECT_EQ(nBestHeight, c.fReached ? c.nDamagedHeight - 1 : 10);
        {
            HOLD_LOCK(cs_main);
            EXPECT_EQ(NeedsBlockAgain(Entry(chain.Hash(c.nDamagedHeight))), c.fReached);
        }

        CloseChainFixtureDb();
        ResetChainState();
        pDataDir.reset();
        pDataDir = std::make_unique<CTempDataDir>("blockindex");
    }
}

TEST_F(BlockIndexLoadTest, RepairTakesBlocksOffWithoutReadingThem)
{
    // At level 1 every stake-shaped block fails its checks, so the best chain
    // moves back to the genesis block; the blocks go off without index
    // records for their transactions, which a disconnection would need.
    StoredChain chain = WriteChainBlocks(3);
    WriteRecords(chain, ChainStateRecords());
    mapArgs["-checklevel"] = "1";
    std::string strLog;
    EXPECT_TRUE(Load(strLog)) << strLog;
    // The walk goes from the tip downwards, so the lowest bad block decides where the chain ends:
    // blocks 1 to 3 all fail, and block 0 remains.
    EXPECT_NE(strLog.find("LoadBlockIndex() : *** found bad block at 1, hash="), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("LoadBlockIndex() : *** moving best chain pointer back to block 0\n"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("Warning: the stored block 1 in "), std::string::npos) << strLog;
    EXPECT_EQ(nBestHeight, 0);
    uint256 hashStored;
    // Read through a handle of its own, to see that the new tip was stored and not just set in
    // memory. Otherwise the next start would begin at the bad tip again.
    EXPECT_TRUE(CTxDB("r").ReadHashBestChain(hashStored));
    EXPECT_EQ(hashStored, pindexBest->GetBlockHash());
    HOLD_LOCK(cs_main);
    for (int nHeight = 1; nHeight <= 3; nHeight++) {
        EXPECT_TRUE(NeedsBlockAgain(Entry(chain.Hash(nHeight)))) << nHeight;
        // The blocks keep their entries and their links to the parents, but no parent points
        // forward to them any more, so the best chain ends at the genesis block.
        EXPECT_EQ(Entry(chain.Hash(nHeight))->pprev->pnext, nullptr) << nHeight;
    }
}

namespace {

const std::vector<CBlock>& FixtureMainChain()
{
    // The fixture file is read once, on first use, and the blocks stay alive until the process
    // ends, so references into the vector remain valid across tests.
    static const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    return vBlocks;
}

// The main fixture chain connected on a test-network node, damaged in one way
// or another and then loaded again at a chosen check level.
class FixtureLoadTest : public ::testing::Test
{
protected:
    std::unique_ptr<CChainFixtureNode> node;
    int nTip = 0;

    void SetUp() override
    {
        node = std::make_unique<CChainFixtureNode>("blockindex-fixture");
        std::string strWhy;
        ASSERT_TRUE(ProcessChainFixtureBlocks(FixtureMainChain(), &strWhy)) << strWhy;
        // The fixture file starts with the block at height 1, so the number of blocks is also the
        // height of the tip.
        nTip = static_cast<int>(FixtureMainChain().size());
        ASSERT_EQ(nBestHeight, nTip);
    }

    void TearDown() override
    {
        node.reset();
        mapArgs.erase("-checklevel");
        mapArgs.erase("-checkblocks");
        SetMiscWarning("");
    }

    // Restarts the node at a check level over the whole chain; returns the log.
    std::string RestartAt(int nCheckLevel)
    {
        // The arguments must be in place before the restart, because the load reads them while the
        // node comes up. A depth of 0 makes the walk cover the whole chain.
        mapArgs["-checklevel"] = strprintf("%d", nCheckLevel);
        mapArgs["-checkblocks"] = "0";
        return CaptureLog([&] { node->Restart(); });
    }

    // The genesis block is not in the fixture, so height 1 is at index 0 and a height of 0 must
    // not be asked for.
    static const CBlock& BlockAt(int nHeight) { return FixtureMainChain()[nHeight - 1]; }

    static CTxIndex TxRecord(const uint256& hashTx)
    {
        CTxIndex txindex;
        // An EXPECT, because an ASSERT cannot be used in a function that returns a value. If the
        // read fails, the test is marked as failed but goes on with an empty record.
        EXPECT_TRUE(CTxDB("r").ReadTxIndex(hashTx, txindex)) << hashTx.GetHex();
        return txindex;
    }

    static void WriteTxRecord(const uint256& hashTx, const CTxIndex& txindex)
    {
        ASSERT_TRUE(CTxDB("r+").UpdateTxIndex(hashTx, txindex));
    }

    // Flips the lowest bit of one byte of the block at nHeight in its block file.
    static void FlipBlockByte(int nHeight, size_t nOffset)
    {
        // The position comes from the loaded index, so the node must be running and the block on
        // its best chain. It points at the block and not at the record's magic, so nOffset counts
        // from the first byte of the header.
        const CBlockIndex* pindex = ChainFixtureEntryAt(nHeight);
        ASSERT_NE(pindex, nullptr);
        const std::string strPath = (GetDataDir(true) / strprintf("blk%04u.dat", pindex->nFile)).string();
        std::fstream file(strPath, std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(file.is_open()) << strPath;
        file.seekg(pindex->nBlockPos + nOffset);
        char c = 0;
        file.read(&c, 1);
        c ^= 1;
        // Reading moved the file on by one byte, so it has to go back to write in the same place.
        // A file stream also needs a seek when it changes from reading to writing.
        file.seekp(pindex->nBlockPos + nOffset);
        file.write(&c, 1);
        ASSERT_TRUE(file.good());
    }

    // A byte inside the coinbase's signature script: the block still reads,
    // but its merkle root no longer matches.
    static void BreakMerkleRoot(int nHeight)
    {
        // Header, one-byte transaction count, then the coinbase's version,
        // time, input count, outpoint and script length.
        FlipBlockByte(nHeight, 80 + 1 + 4 + 4 + 1 + 36 + 1 + 1);
    }

    // The last byte of the block: inside a proof-of-stake block's signature.
    static void BreakSignature(int nHeight)
    {
        // The signature is serialized last. Neither the block's id nor its merkle root covers it,
        // so the block still reads and keeps its id, and only checking the signature reveals the
        // damage.
        FlipBlockByte(nHeight, GetSerializeSize(BlockAt(nHeight), SERTYPE_DISK, CLIENT_NUMERIC_VERSION) - 1);
    }
};

} // namespace

TEST_F(FixtureLoadTest, RestartRecomputesTrustAndChecksums)
{
    // The values are copied before the restart, since the load builds the globals anew and they
    // could not otherwise be compared with what they were.
    const uint256 nTrust = nBestChainTrust;
    const std::set<std::pair<COutPoint, unsigned int>> setStakes = setStakeSeen;
    // Level 7 lies above the highest level in the damage table below, so all the checks that find
    // those damages run over an undamaged chain.
    const std::string strLog = RestartAt(7);
    // The messages about damage carry three asterisks, so their absence means that no check found
    // anything.
    EXPECT_EQ(strLog.find("***"), std::string::npos) << strLog;
    EXPECT_EQ(nBestHeight, nTip);
    EXPECT_EQ(nBestChainTrust, nTrust);
    EXPECT_EQ(setStakeSeen, setStakes);
    EXPECT_NE(Checkpoints::hashSyncCheckpoint, uint256(0));
    for (const ChainFixtureModifier& m : ReadChainFixtureModifiers()) {
        const CBlockIndex* pindex = ChainFixtureEntryAt(m.nHeight);
        ASSERT_NE(pindex, nullptr) << m.nHeight;
        EXPECT_EQ(pindex->nStakeModifierChecksum, m.nChecksum) << "height " << m.nHeight;
    }
}

TEST_F(FixtureLoadTest, EachLevelFindsItsDamageAndMovesTheTipBelowIt)
{
    struct Case {
        const char* pszName;
        int nLevel;       // the lowest check level that finds the damage
        int nHeight;      // the damaged block
        const char* pszLog;
        std::function<void(int)> fnDamage;
    };
    // The heights in the table are worked out once, although SetUp runs again for each case. That
    // holds because the same fixture chain leads to the same tip.
    const int nTipHeight = nTip;
    const Case vCases[] = {
        {"merkle root", 1, nTipHeight - 4, "LoadBlockIndex() : *** found bad block at", BreakMerkleRoot},
        {"block signature", 1, nTipHeight - 2, "LoadBlockIndex() : *** found bad block at", BreakSignature},
        {"record pointing into another block", 2, nTipHeight - 1, "LoadBlockIndex(): *** invalid tx position for",
         [](int h) {
             CTxIndex txindex = TxRecord(BlockAt(h).vtx[0].GetHash());
             // The position borrowed is that of a real transaction five blocks lower, so it can be
             // read, but it lies outside this block. The case needs a height above 5.
             txindex.posTx = TxRecord(BlockAt(h - 5).vtx[0].GetHash()).posTx;
             WriteTxRecord(BlockAt(h).vtx[0].GetHash(), txindex);
         }},
        {"record pointing past the file", 2, nTipHeight - 1, "LoadBlockIndex() : *** cannot read mislocated transaction",
         [](int h) {
             CTxIndex txindex = TxRecord(BlockAt(h).vtx[0].GetHash());
             txindex.posTx = TxRecord(BlockAt(h - 5).vtx[0].GetHash()).posTx;
             // The borrowed position already lies in another block, which gets it looked up, and
             // this offset is beyond the end of the file, so the lookup itself fails.
             txindex.posTx.nTxPos = 100000000;
             WriteTxRecord(BlockAt(h).vtx[0].GetHash(), txindex);
         }},
        {"record pointing at a neighbour in its block", 3, nTipHeight - 3, "LoadBlockIndex(): *** invalid tx position for",
         [](int h) {
             CTxIndex txindex = TxRecord(BlockAt(h).vtx[1].GetHash());
             // The coinstake's record now gives the place of the coinbase. That is still inside
             // the right block, so level 2 accepts it, and only the closer comparison at level 3
             // finds the difference.
             txindex.posTx = TxRecord(BlockAt(h).vtx[0].GetHash()).posTx;
             WriteTxRecord(BlockAt(h).vtx[1].GetHash(), txindex);
         }},
        {"spend recorded below the block", 4, nTipHeight - 2, "LoadBlockIndex(): *** found bad spend at",
         [](int h) {
             CTxIndex txindex = TxRecord(BlockAt(h).vtx[0].GetHash());
             // An output cannot be spent in a block below the one that creates it, so a spend
             // placed in block 5 is impossible from the heights alone.
             txindex.vSpent[0] = TxRecord(BlockAt(5).vtx[0].GetHash()).posTx;
             WriteTxRecord(BlockAt(h).vtx[0].GetHash(), txindex);
         }},
        {"spent output marked unspent", 5, nTipHeight, "LoadBlockIndex(): *** found unspent prevout",
         [](int h) {
             const COutPoint prevout = BlockAt(h).vtx[1].vin[0].prevout;
             CTxIndex txindex = TxRecord(prevout.hash);
             // The record changed belongs to the older transaction whose output is spent, but the
             // damage is found from the spending block. It is therefore the tip that is taken off,
             // and not the block holding the output.
             txindex.vSpent[prevout.n].SetNull();
             WriteTxRecord(prevout.hash, txindex);
         }},
        {"spend by a transaction that does not spend it", 6, nTipHeight - 1,
         "does not spend it",
         [](int h) {
             CTxIndex txindex = TxRecord(BlockAt(h).vtx[0].GetHash());
             // The spend is placed one block higher, so its height is plausible and level 4 passes
             // it. Level 6 has to look into the named transaction, a coinbase, to see that it does
             // not spend this output.
             txindex.vSpent[0] = TxRecord(BlockAt(h + 1).vtx[0].GetHash()).posTx;
             WriteTxRecord(BlockAt(h).vtx[0].GetHash(), txindex);
         }},
        {"two damaged blocks", 1, nTipHeight - 6, "LoadBlockIndex() : *** found bad block at",
         [](int h) {
             // Both blocks are bad and the walk meets the upper one first. It must go on to the
             // lower one, because stopping at h + 2 would leave the best chain on top of a bad
             // block.
             BreakMerkleRoot(h + 2);
             BreakMerkleRoot(h);
         }},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.pszName);
        // Each case needs an undamaged chain, so the fixture is taken down and set up again by
        // hand. The framework's own SetUp and TearDown still run around the whole loop.
        TearDown();
        SetUp();
        // The expected tip is the block below the damaged one and is looked up in the fixture,
        // which starts at height 1.
        ASSERT_GE(c.nHeight, 2);
        ASSERT_TRUE(BlockAt(c.nHeight).IsProofOfStake());
        c.fnDamage(c.nHeight);

        // One level below, the damage goes unnoticed.
        std::string strLog = RestartAt(c.nLevel - 1);
        // This restart must leave the stored state as it is, because the next one has to find the
        // same damage. The order cannot be turned round: a repair at the higher level would
        // already have taken the damaged block off.
        EXPECT_EQ(strLog.find("***"), std::string::npos) << strLog;
        EXPECT_EQ(nBestHeight, nTip);

        strLog = RestartAt(c.nLevel);
        EXPECT_NE(strLog.find(c.pszLog), std::string::npos) << strLog;
        EXPECT_NE(strLog.find(strprintf("LoadBlockIndex() : *** moving best chain pointer back to block %d\n", c.nHeight - 1)),
                  std::string::npos)
            << strLog;
        EXPECT_EQ(nBestHeight, c.nHeight - 1);
        ASSERT_NE(pindexBest, nullptr);
        EXPECT_EQ(pindexBest->GetBlockHash(), c.nHeight > 1 ? BlockAt(c.nHeight - 1).GetHash() : hashGenesisBlockTestNet);
        uint256 hashStored;
        // The stored hash must have moved along with the tip in memory, so that the repair
        // outlasts this run.
        EXPECT_TRUE(CTxDB("r").ReadHashBestChain(hashStored));
        EXPECT_EQ(hashStored, pindexBest->GetBlockHash());
    }
}
