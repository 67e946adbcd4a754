// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Block files: the record layout, reading blocks and transactions back at
// their recorded positions, the switch to a new file at the size limit, the
// refusal of damaged or short records, a failed append that must leave no
// half record behind, and the low-disk stop.

#include "blockfile.h"

#include "loglimit.h"

#include "main.h"
#include "protocol.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"
#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace {

// A proof-of-stake block (no proof of work to meet), distinct per nTime.
CBlock StakeBlock(uint32_t nTime)
{
    // The single input keeps its default outpoint, which is what marks this transaction as the
    // coinbase.
    CTransaction coinbase;
    coinbase.nTime = nTime;
    coinbase.vin.resize(1);
    coinbase.vout.assign(1, CTxOut(0, CScript()));
    CTransaction coinstake;
    coinstake.nTime = nTime;
    // The spent outpoint is made from nTime, so stakes of blocks with different times differ. The
    // empty first output followed by a second output gives the transaction the shape of a
    // coinstake.
    coinstake.vin.push_back(CTxIn(COutPoint(uint256(nTime), 1)));
    coinstake.vout.push_back(CTxOut(0, CScript()));
    const unsigned char script[] = {0x51};
    coinstake.vout.push_back(CTxOut(5 * UNITS_PER_COIN, CScript(script, script + 1)));
    CBlock block;
    block.hashPrevBlock = uint256(nTime);
    block.vtx = {coinbase, coinstake};
    // Neither the parent hash nor the merkle root is computed: both are plain numbers, and the
    // root does not match the two transactions. The tests still read such a block back
    // successfully, so a full read from disk must not depend on the root matching.
    block.hashMerkleRoot = uint256(nTime + 1);
    block.nTime = nTime;
    block.nBits = 0x1e0fffff;
    block.vchBlockSig.assign(71, 0x30);
    return block;
}

// Serializes the whole block as it is stored, transactions and signature included. Comparing these
// bytes is stricter than comparing GetHash(), which is equal even for a block read back with its
// header alone.
std::vector<unsigned char> DiskBytes(const CBlock& block)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << block;
    return std::vector<unsigned char>(ss.begin(), ss.end());
}

// Gives each test a fresh data directory, so the first append lands in file 1 at position 8. The
// lock is declared before the directory and members are destroyed in reverse order, so cs_main
// stays held through SetUp, the test body and TearDown.
class BlockFileTest : public ::testing::Test
{
protected:
    // Appends and reads by index entry need cs_main.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    std::unique_ptr<CTempDataDir> pDataDir;

    void SetUp() override
    {
        pDataDir = std::make_unique<CTempDataDir>("blockfile");
    }

    void TearDown() override
    {
        pDataDir.reset();
    }

    // A peer's limit with no line left: what the block files log is written all the same.
    struct CSpentLimit final : public CLogLineLimit {
        bool TakeLogLine() override { return false; }
    } spentLimit;

    // File 1 is blk0001.dat. The tests truncate, rename and delete files by this path, so it has
    // to match the name the block file code uses.
    fs::path BlockFile(unsigned int nFile) const { return GetDataDir(true) / strprintf("blk%04u.dat", nFile); }

    // A file that cannot be opened gives an empty vector, so a comparison against it fails instead
    // of crashing.
    std::vector<unsigned char> FileBytes(unsigned int nFile) const
    {
        std::ifstream file(BlockFile(nFile).string(), std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
};

} // namespace

TEST_F(BlockFileTest, RecordsHoldMagicSizeAndBlock)
{
    const CBlock genesis = GenesisBlockForTest(false);
    const CBlock stake = StakeBlock(1500000000);
    unsigned int nFile = 0, nBlockPos = 0;
    ASSERT_TRUE(WriteBlockToDisk(genesis, nFile, nBlockPos));
    EXPECT_EQ(nFile, 1u);
    // The position handed back is that of the block itself, past the four magic bytes and the four
    // size bytes.
    EXPECT_EQ(nBlockPos, 8u);
    unsigned int nFile2 = 0, nBlockPos2 = 0;
    ASSERT_TRUE(WriteBlockToDisk(stake, nFile2, nBlockPos2));
    EXPECT_EQ(nFile2, 1u);
    // The second record starts where the first ends, at 8 + 170 = 178, so its block begins at 186.
    EXPECT_EQ(nBlockPos2, 8u + 170u + 8u);

    const std::vector<unsigned char> vchGenesis = DiskBytes(genesis);
    const std::vector<unsigned char> vchStake = DiskBytes(stake);
    ASSERT_EQ(vchGenesis.size(), 170u);
    std::vector<unsigned char> vchExpected = {0x21, 0x24, 0x62, 0x47, 170, 0, 0, 0};
    vchExpected.insert(vchExpected.end(), vchGenesis.begin(), vchGenesis.end());
    const uint32_t nStakeSize = vchStake.size();
    // The size is little-endian. Only its two low bytes are worked out here and the upper two are
    // written as zero, which holds because the size is asserted to be below 0x10000.
    const unsigned char header[] = {0x21, 0x24, 0x62, 0x47, static_cast<unsigned char>(nStakeSize & 0xff),
                                    static_cast<unsigned char>(nStakeSize >> 8), 0, 0};
    ASSERT_LT(nStakeSize, 0x10000u);
    vchExpected.insert(vchExpected.end(), header, header + 8);
    vchExpected.insert(vchExpected.end(), vchStake.begin(), vchStake.end());
    EXPECT_EQ(FileBytes(1), vchExpected);

    // The same object takes all three reads, so a read has to replace what the one before left in
    // it. The header-only read comes last: the transactions and the signature of the previous full
    // read must be gone afterwards.
    CBlock block;
    ASSERT_TRUE(ReadBlockFromDisk(block, nFile, nBlockPos));
    EXPECT_EQ(DiskBytes(block), vchGenesis);
    ASSERT_TRUE(ReadBlockFromDisk(block, nFile2, nBlockPos2));
    EXPECT_EQ(DiskBytes(block), vchStake);
    ASSERT_TRUE(ReadBlockFromDisk(block, nFile2, nBlockPos2, false));
    EXPECT_EQ(block.GetHash(), stake.GetHash());
    EXPECT_TRUE(block.vtx.empty());
    EXPECT_TRUE(block.vchBlockSig.empty());

    // The coinbase follows the 80-byte header and the one-byte count.
    CDiskTxPos pos(nFile, nBlockPos, nBlockPos + 81);
    CTransaction tx;
    ASSERT_TRUE(ReadTransactionFromDisk(tx, pos));
    EXPECT_EQ(tx, genesis.vtx[0]);
    FILE* file = nullptr;
    // With the third argument the open file is handed to the caller, who must close it. It stands
    // at the start of the transaction, 8 + 81 = 89, and not behind it, although the transaction
    // has already been read.
    ASSERT_TRUE(ReadTransactionFromDisk(tx, pos, &file));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::ftell(file), static_cast<long>(pos.nTxPos));
    std::fclose(file);
}

TEST_F(BlockFileTest, ReadByIndexEntryChecksTheId)
{
    const CBlock stake = StakeBlock(1500000100);
    unsigned int nFile = 0, nBlockPos = 0;
    ASSERT_TRUE(WriteBlockToDisk(stake, nFile, nBlockPos));

    CBlockIndex index(nFile, nBlockPos, stake);
    uint256 hash = stake.GetHash();
    // The entry holds only a pointer to its id, so the local hash must outlive its use.
    // Redirecting the pointer is also how the test makes the entry claim another id without
    // touching its other fields.
    index.pBlockHash = &hash;
    CBlock block;
    ASSERT_TRUE(ReadBlockFromDisk(block, &index));
    EXPECT_EQ(block.GetHash(), hash);

    // Flipping one bit of the id leaves the stored record intact, so the refusal can come only
    // from comparing the block read with the entry.
    uint256 hashOther = hash ^ uint256(1);
    index.pBlockHash = &hashOther;
    EXPECT_FALSE(ReadBlockFromDisk(block, &index));

    // The header comes from the entry alone: no file is opened.
    index.pBlockHash = &hash;
    fs::remove(BlockFile(1));
    ASSERT_TRUE(ReadBlockFromDisk(block, &index, false));
    EXPECT_EQ(block.nTime, stake.nTime);
    EXPECT_TRUE(block.vtx.empty());
    EXPECT_FALSE(ReadBlockFromDisk(block, &index));
}

TEST_F(BlockFileTest, DamagedOrMissingRecordsAreRefused)
{
    const CBlock stake = StakeBlock(1500000200);
    unsigned int nFile = 0, nBlockPos = 0;
    ASSERT_TRUE(WriteBlockToDisk(stake, nFile, nBlockPos));
    CBlock block;

    // Files are numbered from 1, so 0 names no file. The largest 32-bit number is the file number
    // of a null CDiskTxPos, and file 2 does not exist, which opening for reading must not change.
    EXPECT_EQ(OpenBlockFile(0, 0, "rb"), nullptr);
    EXPECT_EQ(OpenBlockFile(std::numeric_limits<uint32_t>::max(), 0, "rb"), nullptr);
    EXPECT_EQ(OpenBlockFile(2, 0, "rb"), nullptr);
    EXPECT_FALSE(ReadBlockFromDisk(block, 2, 8));
    // Seeking past the end of a file is no error in C stdio, so a position this far out has to be
    // caught when the read finds no data.
    EXPECT_FALSE(ReadBlockFromDisk(block, nFile, nBlockPos + 100000));
    CTransaction tx;
    EXPECT_FALSE(ReadTransactionFromDisk(tx, CDiskTxPos(nFile, nBlockPos, nBlockPos + 100000)));

    // A proof-of-work block that misses its target is refused whole, while its
    // header alone still reads.
    CBlock badWork = GenesisBlockForTest(false);
    // Changing the nonce changes the header hash, which then misses the target. Writing does not
    // check the work, so the append below succeeds and the refusal comes on reading.
    badWork.nNonce ^= 1;
    unsigned int nBadFile = 0, nBadPos = 0;
    ASSERT_TRUE(WriteBlockToDisk(badWork, nBadFile, nBadPos));
    EXPECT_FALSE(ReadBlockFromDisk(block, nBadFile, nBadPos));
    EXPECT_TRUE(block.IsNull());
    EXPECT_TRUE(ReadBlockFromDisk(block, nBadFile, nBadPos, false));

    // A last record cut short by one byte.
    fs::resize_file(BlockFile(1), fs::file_size(BlockFile(1)) - 1);
    EXPECT_FALSE(ReadBlockFromDisk(block, nBadFile, nBadPos));
    EXPECT_TRUE(block.IsNull());
    // The cut touched the last record. The one before it is found by its own position and still
    // reads.
    ASSERT_TRUE(ReadBlockFromDisk(block, nFile, nBlockPos));
    EXPECT_EQ(block.GetHash(), stake.GetHash());
}

TEST_F(BlockFileTest, AppendMovesOnAtTheSizeLimit)
{
    struct Case {
        uint64_t nLength;
        unsigned int nExpectedFile;
    };
    // The length is checked before the append and the size of the coming record is not passed in.
    // A file one byte short of the limit therefore still takes a record and may end up longer than
    // the limit; at exactly the limit the next file is used.
    for (const Case& c : {Case{MAX_BLOCKFILE_SIZE - 1, 1}, Case{MAX_BLOCKFILE_SIZE, 2}, Case{MAX_BLOCKFILE_SIZE + 5, 2}}) {
        SCOPED_TRACE(c.nLength);
        // The append state kept between calls and the file 2 of an earlier case would otherwise
        // decide where this case appends.
        ResetAppendBlockFile();
        fs::remove(BlockFile(2));
        { std::ofstream(BlockFile(1).string(), std::ios::binary); }
        fs::resize_file(BlockFile(1), c.nLength); // sparse: costs no disk space
        // 99 is no expected result, so the check below proves that the call set the number.
        unsigned int nFile = 99;
        FILE* file = AppendBlockFile(nFile);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(nFile, c.nExpectedFile);
        std::fclose(file);
    }
}

TEST_F(BlockFileTest, FailedAppendLeavesNoPartialRecord)
{
    const CBlock genesis = GenesisBlockForTest(false);
    const CBlock stake = StakeBlock(1500000300);
    const uint64_t nFirstRecord = 8 + 170;
    // The child may only grow files to just past the first record, so the
    // second append runs out of room part-way, as on a full disk.
    const ChildStatus status = RunInChild([&] {
        // By default this signal kills a process that writes past its file size limit. Ignored,
        // the write fails with an error instead, which is what the code under test has to handle.
        signal(SIGXFSZ, SIG_IGN);
        // The limit is 178 + 50 = 228 bytes: room for the second record's 8-byte header and 42
        // bytes of its block. The hard limit is lowered too and an ordinary process cannot raise
        // it again, so this must stay in the child.
        struct rlimit limit = {nFirstRecord + 50, nFirstRecord + 50};
        setrlimit(RLIMIT_FSIZE, &limit);
        unsigned int nFile = 0, nBlockPos = 0;
        if (!WriteBlockToDisk(genesis, nFile, nBlockPos)) return 2;
        // A failed write must leave both results as they were; 7 is neither the real file nor the
        // real position. The separate exit codes tell the parent which step went wrong.
        unsigned int nFile2 = 7, nBlockPos2 = 7;
        if (WriteBlockToDisk(stake, nFile2, nBlockPos2)) return 3;
        if (nFile2 != 7 || nBlockPos2 != 7) return 4;
        return 0;
    });
    ASSERT_TRUE(status.ExitedWith(0)) << status.ToString();
    // The child worked in this same directory, so the parent can see that the bytes of the broken
    // record were cut off again.
    EXPECT_EQ(fs::file_size(BlockFile(1)), nFirstRecord);

    // A block file that cannot be opened fails the append with its line.
    fs::rename(BlockFile(1), BlockFile(1).string() + ".away");
    // A directory under the file's name cannot be opened for writing, whatever rights the test
    // runs with.
    fs::create_directory(BlockFile(1));
    const std::string strLog = CaptureLog([&] {
        CLogLimitScope logLimit(&spentLimit);
        unsigned int nFile = 0, nBlockPos = 0;
        EXPECT_FALSE(WriteBlockToDisk(stake, nFile, nBlockPos));
    });
    EXPECT_EQ(strLog, "ERROR: CBlock::WriteToDisk() : AppendBlockFile failed\n");
    fs::remove(BlockFile(1));
    fs::rename(BlockFile(1).string() + ".away", BlockFile(1));

    // The next append follows the last whole record.
    unsigned int nFile = 0, nBlockPos = 0;
    ASSERT_TRUE(WriteBlockToDisk(stake, nFile, nBlockPos));
    EXPECT_EQ(nBlockPos, nFirstRecord + 8);
    CBlock block;
    ASSERT_TRUE(ReadBlockFromDisk(block, nFile, nBlockPos));
    EXPECT_EQ(block.GetHash(), stake.GetHash());
}

TEST(BlockFileDiskSpace, ReserveIsKeptWithoutOverflow)
{
    struct Case {
        uint64_t nFree, nAdditional;
        bool fEnough;
    };
    // At the top of the range a plain sum would wrap. MIN_DISK_SPACE + (nMax - MIN_DISK_SPACE + 1)
    // becomes 0 and would seem to fit, yet the answer must be false.
    const uint64_t nMax = std::numeric_limits<uint64_t>::max();
    const Case cases[] = {
        {MIN_DISK_SPACE, 0, true},
        {MIN_DISK_SPACE - 1, 0, false},
        {MIN_DISK_SPACE + 1000, 1000, true},
        {MIN_DISK_SPACE + 1000, 1001, false},
        {0, 0, false},
        {nMax, nMax - MIN_DISK_SPACE, true},
        {nMax, nMax - MIN_DISK_SPACE + 1, false},
        {MIN_DISK_SPACE + 10, nMax, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasEnoughDiskSpace(c.nFree, c.nAdditional), c.fEnough) << c.nFree << " " << c.nAdditional;
}

TEST_F(BlockFileTest, LowDiskSpaceStopsTheNode)
{
    // This needs a machine whose disk really has the reserve of MIN_DISK_SPACE free.
    EXPECT_TRUE(CheckDiskSpace(0));
    EXPECT_FALSE(fShutdown);

    std::vector<std::string> vMessages;
    int nStyle = 0, nShutdownRequests = 0;
    // Both handlers capture locals of this test. The scoped connections detach them when the test
    // ends, so a later signal cannot reach dead variables.
    boost::signals2::scoped_connection box = uiInterface.ThreadSafeMessageBox.connect(
        [&](const std::string& strMessage, const std::string& strCaption, int style) {
            vMessages.push_back(strMessage + "|" + strCaption);
            nStyle = style;
        });
    boost::signals2::scoped_connection stop = uiInterface.QueueShutdown.connect([&]() { nShutdownRequests++; });

    const std::string strLog = CaptureLog([&] {
        CLogLimitScope logLimit(&spentLimit);
        // No real disk can meet this request, so the low-space path runs on any machine. Adding
        // the reserve to it would also overflow.
        EXPECT_FALSE(CheckDiskSpace(std::numeric_limits<uint64_t>::max() - 10));
    });
    EXPECT_EQ(strLog, "*** Warning: Disk space is low!\n");
    EXPECT_TRUE(fShutdown);
    EXPECT_EQ(GetMiscWarning(), "Warning: Disk space is low!");
    ASSERT_EQ(vMessages.size(), 1u);
    EXPECT_EQ(vMessages[0], "Warning: Disk space is low!|Quorvane");
    EXPECT_EQ(nStyle, 0x40104);
    EXPECT_EQ(nShutdownRequests, 1);

    // The flag and the warning belong to the whole process and would leak into later tests.
    fShutdown = false;
    SetMiscWarning("");
}

TEST(DiskTxPosTests, TwelveBytesLittleEndian)
{
    struct Case {
        CDiskTxPos pos;
        std::string strHex;
    };
    // Three 32-bit fields: file, block position, transaction position. In the second case 89 is
    // 0x59 and comes out as 59000000; the last case uses different bytes within a field, so a
    // wrong byte order would show.
    const Case cases[] = {
        {CDiskTxPos(), "ffffffff0000000000000000"},
        {CDiskTxPos(1, 8, 89), "010000000800000059000000"},
        {CDiskTxPos(0x01020304, 0x7D000000, 0xFFFFFFFE), "040302010000007dfeffffff"},
    };
    for (const Case& c : cases) {
        CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ss << c.pos;
        EXPECT_EQ(HexStr(ss.begin(), ss.end()), c.strHex);
        CDiskTxPos back;
        ss >> back;
        EXPECT_EQ(back, c.pos);
    }
    EXPECT_TRUE(CDiskTxPos().IsNull());
}
