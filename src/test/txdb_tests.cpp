// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The index database: the exact bytes of its keys and records, the batch
// semantics a reader sees, the version record at opening (and what it may
// wipe), the cache bound, transaction lookups through the block files, and a
// writer killed mid-way that must leave every committed batch whole and none
// in part.

#include "txdb-leveldb.h"

#include "bignum.h"
#include "blockfile.h"
#include "hash.h"
#include "main.h"
#include "util.h"

#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <leveldb/db.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = boost::filesystem;

namespace {

std::string Hex(const CDataStream& ss) { return HexStr(ss.begin(), ss.end()); }

// A stored proof-of-work or proof-of-stake record with every field distinct.
CDiskBlockIndex SampleRecord(bool fProofOfStake)
{
    CDiskBlockIndex rec;
    rec.hashNextBlock = uint256("0x1111111111111111111111111111111111111111111111111111111111111111");
    rec.nFile = 1;
    rec.nBlockPos = 0x1234;
    rec.nHeight = 77;
    rec.nMint = 5 * UNITS_PER_COIN;
    rec.nMoneySupply = 1000 * UNITS_PER_COIN;
    rec.nFlags = BLOCK_STAKE_MODIFIER | (fProofOfStake ? BLOCK_PROOF_OF_STAKE : 0);
    rec.nStakeModifier = 0x0102030405060708ULL;
    if (fProofOfStake) {
        rec.prevoutStake = COutPoint(uint256(0xabcdef), 2);
        rec.nStakeTime = 1500000000;
        rec.hashProofOfStake = uint256(0x42);
    }
    rec.nVersion = 6;
    rec.hashPrevBlock = uint256(0x99);
    rec.hashMerkleRoot = uint256(0x77);
    rec.nTime = 1500000000;
    rec.nBits = 0x1e0fffff;
    rec.nNonce = 12345;
    return rec;
}

class TxDBTest : public ::testing::Test
{
protected:
    std::unique_ptr<CTempDataDir> pDataDir;

    void SetUp() override
    {
        pDataDir = std::make_unique<CTempDataDir>("txdb");
    }

    void TearDown() override
    {
        CloseDb();
        mapArgs.erase("-dbcache");
        pDataDir.reset();
    }

    // Closes the shared database when one is open; a handle in mode "r" on a
    // missing database would throw, which here only means none is open.
    static void CloseDb()
    {
        try {
            CTxDB("r").Close();
        } catch (const std::exception&) {
        }
    }

    fs::path DbDir() const { return GetDataDir(true) / "txleveldb"; }
    fs::path BlockFile(unsigned int n) const { return GetDataDir(true) / strprintf("blk%04u.dat", n); }

    // Every key and value of the closed database, read with LevelDB alone.
    std::map<std::string, std::string> RawRecords()
    {
        CloseDb();
        leveldb::DB* db = nullptr;
        EXPECT_TRUE(leveldb::DB::Open(leveldb::Options(), DbDir().string(), &db).ok());
        std::map<std::string, std::string> records;
        if (!db) return records;
        leveldb::Iterator* it = db->NewIterator(leveldb::ReadOptions());
        for (it->SeekToFirst(); it->Valid(); it->Next()) records[it->key().ToString()] = it->value().ToString();
        delete it;
        delete db;
        return records;
    }

    static std::string HexOf(const std::string& str) { return HexStr(str.begin(), str.end()); }

    // nCount transaction records, written out of the log into a table file (an
    // opening turns the log into one); returns them as written.
    static std::map<uint256, CTxIndex> WriteTxRecordTable(int nCount)
    {
        std::map<uint256, CTxIndex> mapWritten;
        {
            CTxDB txdb("cr+");
            txdb.TxnBegin();
            for (int i = 0; i < nCount; i++) {
                CTxIndex txindex(CDiskTxPos(1, 8 + 300 * i, 89 + 300 * i), 1 + i % 4);
                if (i % 3 == 0) txindex.vSpent[0] = CDiskTxPos(1, 9000 + i, 9100 + i);
                const uint256 hash = Hash(&i, &i + 1);
                EXPECT_TRUE(txdb.UpdateTxIndex(hash, txindex));
                mapWritten[hash] = txindex;
            }
            EXPECT_TRUE(txdb.TxnCommit());
            txdb.Close();
        }
        CloseDb();
        return mapWritten;
    }

    std::vector<fs::path> TableFiles() const
    {
        std::vector<fs::path> vTables;
        for (fs::directory_iterator it(DbDir()), end; it != end; ++it)
            if (it->path().extension() == ".ldb") vTables.push_back(it->path());
        return vTables;
    }

    // What reading every record back gave: each one as written, a failure, or
    // (never right for a record that was written) absent or other values; and
    // the recorded failure with the warnings, before the database closed.
    struct ReadBack {
        bool fOpenFailed = false;
        int nIntact = 0, nFailed = 0, nAbsent = 0, nWrong = 0;
        std::string strFailure, strStatusBar, strRPC;
    };
    static ReadBack ReadEveryRecord(const std::map<uint256, CTxIndex>& mapWritten)
    {
        ReadBack result;
        std::unique_ptr<CTxDB> ptxdb;
        try {
            ptxdb = std::make_unique<CTxDB>("r");
        } catch (const std::runtime_error&) {
            result.fOpenFailed = true;
            return result;
        }
        for (const auto& item : mapWritten) {
            try {
                CTxIndex txindex;
                if (!ptxdb->ReadTxIndex(item.first, txindex))
                    result.nAbsent++;
                else if (txindex == item.second)
                    result.nIntact++;
                else
                    result.nWrong++;
                if (!ptxdb->ContainsTx(item.first)) result.nAbsent++;
            } catch (const CIndexDbFailure&) {
                result.nFailed++;
            }
        }
        result.strFailure = IndexDbFailure();
        result.strStatusBar = GetWarnings("statusbar");
        result.strRPC = GetWarnings("rpc");
        ptxdb->Close();
        return result;
    }
};

} // namespace

TEST_F(TxDBTest, RecordsAreByteExact)
{
    // 1,090,502 is 0x0010a3c6: every record opens with the stream version.
    CTxIndex txindex(CDiskTxPos(1, 8, 89), 3);
    EXPECT_EQ(DiskHex(txindex), "c6a31000" "010000000800000059000000" "03"
                                "ffffffff0000000000000000ffffffff0000000000000000ffffffff0000000000000000");

    const CDiskBlockIndex pow = SampleRecord(false), pos = SampleRecord(true);
    const std::string strHead = "c6a31000" + std::string(64, '1') + "01000000" "34120000" "4d000000" "0065cd1d00000000"
                                "00e8764817000000";
    const std::string strTail = "06000000" "99" + std::string(62, '0') + "77" + std::string(62, '0') + "002f6859" "ffff0f1e"
                                "39300000" + std::string(64, '0');
    EXPECT_EQ(DiskHex(pow), strHead + "04000000" "0807060504030201" + strTail);
    EXPECT_EQ(DiskHex(pos), strHead + "05000000" "0807060504030201" "efcdab" + std::string(58, '0') + "02000000"
                                "002f6859" "42" + std::string(62, '0') + strTail);
    EXPECT_EQ(DiskHex(pow).size(), 2u * 188);
    EXPECT_EQ(DiskHex(pos).size(), 2u * 260);

    // A proof-of-work record read over stale stake fields leaves them null.
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << pow;
    CDiskBlockIndex back = SampleRecord(true);
    ss >> back;
    EXPECT_TRUE(back.prevoutStake.IsNull());
    EXPECT_EQ(back.nStakeTime, 0u);
    EXPECT_EQ(back.hashProofOfStake, uint256(0));
    EXPECT_EQ(DiskHex(back), DiskHex(pow));
    CDataStream ssPos(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssPos << pos;
    ssPos >> back;
    EXPECT_EQ(DiskHex(back), DiskHex(pos));
}

TEST_F(TxDBTest, KeysAndValuesOnDisk)
{
    const uint256 hashTx("0x00000000000000000000000000000000000000000000000000000000000000aa");
    CDiskBlockIndex rec = SampleRecord(false);
    {
        CTxDB txdb("cr+");
        EXPECT_EQ(txdb.GetVersion(), INDEX_DB_VERSION);
        ASSERT_TRUE(txdb.UpdateTxIndex(hashTx, CTxIndex(CDiskTxPos(1, 8, 89), 1)));
        ASSERT_TRUE(txdb.WriteBlockIndex(rec));
        ASSERT_TRUE(txdb.WriteHashBestChain(uint256(5)));
        ASSERT_TRUE(txdb.WriteBestInvalidTrust(CBigNum(0x0102)));
        ASSERT_TRUE(txdb.WriteSyncCheckpoint(uint256(6)));
        ASSERT_TRUE(txdb.WriteCheckpointPubKey("04ab"));
    }
    const uint256 hashBlock = rec.GetBlockHash();
    CDataStream ssBlockHash(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssBlockHash << hashBlock;
    // The block record ends with the hash computed when it was written.
    EXPECT_EQ(rec.hashBlockCached, hashBlock);
    std::map<std::string, std::string> expected;
    expected["027478aa" + std::string(62, '0')] = "c6a31000" "010000000800000059000000" "01" "ffffffff0000000000000000";
    expected["0a626c6f636b696e646578" + Hex(ssBlockHash)] = DiskHex(rec).substr(0, 2 * 156) + Hex(ssBlockHash);
    expected[DiskHex(std::string("hashBestChain"))] = DiskHex(uint256(5));
    expected[DiskHex(std::string("bnBestInvalidTrust"))] = "020201";
    expected[DiskHex(std::string("hashSyncCheckpoint"))] = DiskHex(uint256(6));
    expected[DiskHex(std::string("strCheckpointPubKey"))] = "0430346162";
    expected["0776657273696f6e"] = "6c130100";

    std::map<std::string, std::string> actual;
    for (const auto& record : RawRecords()) actual[HexOf(record.first)] = HexOf(record.second);
    EXPECT_EQ(actual, expected);

    CTxDB txdb("r");
    CTxIndex txindex;
    ASSERT_TRUE(txdb.ReadTxIndex(hashTx, txindex));
    EXPECT_EQ(txindex, CTxIndex(CDiskTxPos(1, 8, 89), 1));
    EXPECT_TRUE(txdb.ContainsTx(hashTx));
    EXPECT_FALSE(txdb.ReadTxIndex(uint256(1), txindex));
    EXPECT_TRUE(txindex.IsNull());
    CBigNum bn;
    ASSERT_TRUE(txdb.ReadBestInvalidTrust(bn));
    EXPECT_EQ(bn, CBigNum(0x0102));
    std::string strKey;
    ASSERT_TRUE(txdb.ReadCheckpointPubKey(strKey));
    EXPECT_EQ(strKey, "04ab");
}

TEST_F(TxDBTest, PendingBatchDecidesWhatReadsSee)
{
    const std::string strKey = "hashBestChain";
    {
        CTxDB txdb("cr+");
        ASSERT_TRUE(txdb.Write(strKey, uint256(1)));
    }
    struct Case {
        const char* pszName;
        std::vector<int> vOps; // a value to put, or 0 to delete
        bool fPresent;
        int nValue;
    };
    const Case cases[] = {
        {"put then delete", {7, 0}, false, 0},
        {"delete then put", {0, 8}, true, 8},
        {"two puts", {3, 4}, true, 4},
        {"delete only", {0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTxDB writer("r+");
        CTxDB reader("r");
        ASSERT_TRUE(writer.TxnBegin());
        for (int nOp : c.vOps) ASSERT_TRUE(nOp ? writer.Write(strKey, uint256(nOp)) : writer.Erase(strKey));
        uint256 value;
        EXPECT_EQ(writer.Exists(strKey), c.fPresent);
        EXPECT_EQ(writer.Read(strKey, value), c.fPresent);
        if (c.fPresent) {
            EXPECT_EQ(value, uint256(c.nValue));
        }
        // Other handles see the stored record until the commit, then all of it.
        ASSERT_TRUE(reader.Read(strKey, value));
        EXPECT_EQ(value, uint256(1));
        ASSERT_TRUE(writer.TxnCommit());
        EXPECT_EQ(reader.Read(strKey, value), c.fPresent);
        if (c.fPresent) {
            EXPECT_EQ(value, uint256(c.nValue));
        }
        ASSERT_TRUE(writer.Write(strKey, uint256(1)));
    }

    // A discarded or abandoned batch writes nothing.
    {
        CTxDB txdb("r+");
        txdb.TxnBegin();
        txdb.Write(strKey, uint256(9));
        txdb.TxnDiscard();
        txdb.TxnBegin();
        txdb.Erase(strKey);
    }
    CTxDB txdb("r+");
    uint256 value;
    ASSERT_TRUE(txdb.Read(strKey, value));
    EXPECT_EQ(value, uint256(1));
    EXPECT_TRUE(txdb.Erase(std::string("absent")));
    EXPECT_FALSE(txdb.Exists(std::string("absent")));
    // A value that does not decode as the asked type is no absent record: the
    // read fails as damage and says which record.
    ASSERT_TRUE(txdb.Write(std::string("short"), int32_t(5)));
    try {
        txdb.Read(std::string("short"), value);
        ADD_FAILURE() << "read as absent or present";
    } catch (const CIndexDbFailure& e) {
        EXPECT_NE(std::string(e.what()).find(DiskHex(std::string("short"))), std::string::npos) << e.what();
    }
}

TEST_F(TxDBTest, ANewBatchStartsWithNothingPending)
{
    const std::string strKey = "hashBestChain";
    CTxDB txdb("cr+");
    ASSERT_TRUE(txdb.Write(strKey, uint256(1)));
    uint256 value;
    for (bool fCommit : {false, true}) {
        SCOPED_TRACE(fCommit ? "after a commit" : "after a discard");
        txdb.TxnBegin();
        ASSERT_TRUE(txdb.Write(strKey, uint256(2)));
        ASSERT_TRUE(txdb.Write(std::string("strCheckpointPubKey"), std::string("key")));
        if (fCommit)
            ASSERT_TRUE(txdb.TxnCommit());
        else
            txdb.TxnDiscard();
        // The next batch reads what is stored, not what the last one held.
        txdb.TxnBegin();
        ASSERT_TRUE(txdb.Read(strKey, value));
        EXPECT_EQ(value, uint256(fCommit ? 2 : 1));
        EXPECT_EQ(txdb.Exists(std::string("strCheckpointPubKey")), fCommit);
        ASSERT_TRUE(txdb.Erase(std::string("strCheckpointPubKey")));
        ASSERT_TRUE(txdb.Write(strKey, uint256(1)));
        ASSERT_TRUE(txdb.TxnCommit());
    }
}

TEST_F(TxDBTest, VersionRecordAtOpening)
{
    HOLD_LOCK(cs_main); // a wipe resets the block files
    struct Case {
        int32_t nStored;
        bool fWiped;
    };
    for (const Case& c : {Case{70507, true}, Case{1, true}, Case{INDEX_DB_VERSION, false}, Case{INDEX_DB_VERSION + 100, false}}) {
        SCOPED_TRACE(c.nStored);
        {
            CTxDB txdb("cr+");
            ASSERT_TRUE(txdb.Write(std::string("version"), c.nStored));
            ASSERT_TRUE(txdb.WriteHashBestChain(uint256(3)));
            txdb.Close();
        }
        for (unsigned int n : {1u, 3u}) std::ofstream(BlockFile(n).string()) << "block";
        {
            CTxDB txdb("r"); // read-only, yet a rebuild still writes the version
            EXPECT_EQ(txdb.GetVersion(), c.fWiped ? INDEX_DB_VERSION : c.nStored);
            uint256 hash;
            EXPECT_EQ(txdb.ReadHashBestChain(hash), !c.fWiped);
            int32_t nVersion = 0;
            ASSERT_TRUE(txdb.Read(std::string("version"), nVersion));
            EXPECT_EQ(nVersion, c.fWiped ? INDEX_DB_VERSION : c.nStored);
            txdb.Close();
        }
        // blk0002.dat is missing, so the wipe stops before blk0003.dat.
        EXPECT_EQ(fs::exists(BlockFile(1)), !c.fWiped);
        EXPECT_TRUE(fs::exists(BlockFile(3)));
        fs::remove(BlockFile(1));
        fs::remove(BlockFile(3));
        fs::remove_all(DbDir());
    }
}

TEST_F(TxDBTest, UnreadableVersionFailsWithoutWiping)
{
    {
        CTxDB txdb("cr+");
        ASSERT_TRUE(txdb.Write(std::string("version"), static_cast<unsigned char>(7))); // one byte, not an int32
        ASSERT_TRUE(txdb.WriteHashBestChain(uint256(3)));
        txdb.Close();
    }
    std::ofstream(BlockFile(1).string()) << "block";
    EXPECT_THROW(CTxDB("cr+"), std::runtime_error);
    EXPECT_TRUE(fs::exists(BlockFile(1)));
    // The refused database was not left open for the next handle to use unchecked.
    EXPECT_THROW(CTxDB("r+"), std::runtime_error);
    std::map<std::string, std::string> records = RawRecords();
    EXPECT_EQ(records.count(std::string("\x0dhashBestChain")), 1u);
}

TEST_F(TxDBTest, NoVersionWithoutCreateFlag)
{
    {
        CTxDB txdb("cr+");
        ASSERT_TRUE(txdb.Erase(std::string("version")));
        txdb.Close();
    }
    {
        CTxDB txdb("r+");
        EXPECT_EQ(txdb.GetVersion(), 0);
        EXPECT_FALSE(txdb.Exists(std::string("version")));
        txdb.Close();
    }
    // A missing database is not created without "c".
    fs::remove_all(DbDir());
    EXPECT_THROW(CTxDB("r+"), std::runtime_error);
}

// "c" creates only where there is no database yet: one that lost its CURRENT
// file is refused with every file left for a repair, not replaced by an empty one.
TEST_F(TxDBTest, CreateModeNeverReplacesADamagedDatabase)
{
    {
        CTxDB txdb("cr+");
        ASSERT_TRUE(txdb.WriteHashBestChain(uint256(3)));
        txdb.Close();
    }
    const fs::path pathSaved = pDataDir->Path() / "CURRENT.saved";
    fs::rename(DbDir() / "CURRENT", pathSaved);
    std::vector<fs::path> vFiles;
    for (fs::directory_iterator it(DbDir()), end; it != end; ++it) vFiles.push_back(it->path());
    try {
        CTxDB txdb("cr+");
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(DbDir().string()), std::string::npos) << e.what();
    }
    for (const fs::path& path : vFiles) EXPECT_TRUE(fs::exists(path)) << path;
    EXPECT_FALSE(fs::exists(DbDir() / "CURRENT"));
    fs::rename(pathSaved, DbDir() / "CURRENT");
    EXPECT_EQ(RawRecords().count(std::string("\x0dhashBestChain")), 1u);

    // What a first open that failed leaves behind is no database: created.
    fs::remove_all(DbDir());
    fs::create_directory(DbDir());
    std::ofstream((DbDir() / "LOCK").string());
    std::ofstream((DbDir() / "LOG").string()) << "log";
    CTxDB txdb("cr+");
    EXPECT_EQ(txdb.GetVersion(), INDEX_DB_VERSION);
    txdb.Close();
}

// Damage to a table file, in the fault points a disk gives: the file gone,
// 2,000 random bytes anywhere in it, one flipped bit anywhere in it. Every
// record then reads back as written or fails with CIndexDbFailure; none reads
// as absent or with other values. The first failure is what the warnings say,
// with the way to rebuild the index from the block files.
TEST_F(TxDBTest, DamagedTableIsNeverReadAsAbsentOrWrong)
{
    const std::map<uint256, CTxIndex> mapWritten = WriteTxRecordTable(1000);
    std::ofstream(BlockFile(1).string()) << "blocks";
    const std::vector<fs::path> vTables = TableFiles();
    ASSERT_EQ(vTables.size(), 1u);
    const fs::path pathTable = vTables[0];
    const std::string strTable = ReadFile(pathTable);
    ASSERT_GT(strTable.size(), 10000u);

    struct FaultPoint {
        std::string strName;
        std::function<void(std::string&)> fnDamage; // changes the table's bytes; null: the file goes
    };
    std::vector<FaultPoint> vPoints;
    vPoints.push_back({"table file gone", nullptr});
    std::mt19937 rng(5);
    for (size_t nOffset : {size_t(0), strTable.size() / 4, strTable.size() / 2, strTable.size() * 3 / 4, strTable.size() - 2000})
        vPoints.push_back({strprintf("2000 random bytes at %u", static_cast<unsigned>(nOffset)), [nOffset, &rng](std::string& str) {
                               for (size_t i = nOffset; i < nOffset + 2000; i++) str[i] = static_cast<char>(rng());
                           }});
    const size_t nStride = strTable.size() / 80;
    for (size_t nOffset = nStride / 2; nOffset < strTable.size(); nOffset += nStride)
        vPoints.push_back({strprintf("bit %u of byte %u", static_cast<unsigned>(nOffset % 8), static_cast<unsigned>(nOffset)),
                           [nOffset](std::string& str) { str[nOffset] ^= static_cast<char>(1 << (nOffset % 8)); }});

    int nDetected = 0;
    for (const FaultPoint& point : vPoints) {
        SCOPED_TRACE(point.strName);
        if (point.fnDamage) {
            std::string strDamaged = strTable;
            point.fnDamage(strDamaged);
            ASSERT_TRUE(WriteFile(pathTable, strDamaged));
        } else {
            fs::remove(pathTable);
        }
        const ReadBack result = ReadEveryRecord(mapWritten);
        EXPECT_EQ(result.nAbsent, 0);
        EXPECT_EQ(result.nWrong, 0);
        if (result.fOpenFailed) {
            // LevelDB finds a missing table when it opens; the open fails.
            nDetected++;
        } else if (result.nFailed > 0) {
            nDetected++;
            EXPECT_NE(result.strFailure.find(DbDir().string()), std::string::npos) << result.strFailure;
            EXPECT_NE(result.strFailure.find("-loadblock=\"" + BlockFile(1).string() + "\""), std::string::npos)
                << result.strFailure;
            EXPECT_EQ(result.strStatusBar, result.strFailure);
            EXPECT_EQ(result.strRPC, result.strFailure);
        } else {
            EXPECT_EQ(result.nIntact, static_cast<int>(mapWritten.size()));
            EXPECT_EQ(result.strStatusBar, "");
        }
        ASSERT_TRUE(WriteFile(pathTable, strTable));
    }
    // Most of the file is record data, whose damage every full read meets.
    EXPECT_GT(nDetected, static_cast<int>(vPoints.size()) * 3 / 4) << nDetected << " of " << vPoints.size();

    // The failure goes with the database: opened anew over the sound table,
    // the index reads without one.
    const ReadBack result = ReadEveryRecord(mapWritten);
    EXPECT_EQ(result.nIntact, static_cast<int>(mapWritten.size()));
    EXPECT_EQ(result.strFailure, "");
}

TEST(TxDBCacheTests, DbCacheIsClamped)
{
    struct Case {
        const char* pszValue; // null: option absent
        size_t nBytes;
    };
    const Case cases[] = {
        {nullptr, size_t(25) << 20}, {"100", size_t(100) << 20}, {"2048", size_t(2048) << 20},
        {"4096", size_t(4096) << 20}, {"999999999999", size_t(4096) << 20}, {"0", size_t(1) << 20},
        {"-5", size_t(1) << 20},
    };
    for (const Case& c : cases) {
        if (c.pszValue)
            mapArgs["-dbcache"] = c.pszValue;
        else
            mapArgs.erase("-dbcache");
        EXPECT_EQ(GetIndexCacheBytes(), c.nBytes) << (c.pszValue ? c.pszValue : "absent");
    }
    mapArgs.erase("-dbcache");
}

TEST_F(TxDBTest, TransactionsOfOutputsComeFromTheBlockFiles)
{
    HOLD_LOCK(cs_main);
    CTransaction tx;
    tx.nTime = 1500000000;
    tx.vin.resize(1);
    const unsigned char script[] = {0x51};
    for (int i = 0; i < 3; i++) tx.vout.push_back(CTxOut(i + 1, CScript(script, script + 1)));
    CTransaction coinstake = tx;
    coinstake.vin[0].prevout = COutPoint(uint256(4), 0);
    coinstake.vout[0] = CTxOut(0, CScript());
    CBlock block;
    block.vtx = {tx, coinstake};
    block.nBits = 0x1e0fffff;
    unsigned int nFile = 0, nBlockPos = 0;
    ASSERT_TRUE(WriteBlockToDisk(block, nFile, nBlockPos));
    const CDiskTxPos pos(nFile, nBlockPos, nBlockPos + 81);

    CTxDB txdb("cr+");
    ASSERT_TRUE(txdb.AddTxIndex(tx, pos));
    CTxIndex txindex;
    ASSERT_TRUE(txdb.ReadTxIndex(tx.GetHash(), txindex));
    EXPECT_EQ(txindex.posTx, pos);
    ASSERT_EQ(txindex.vSpent.size(), 3u);
    for (const CDiskTxPos& spent : txindex.vSpent) EXPECT_TRUE(spent.IsNull());

    CTransaction read;
    ASSERT_TRUE(txdb.ReadDiskTx(tx.GetHash(), read));
    EXPECT_EQ(read, tx);
    ASSERT_TRUE(ReadTransactionFromDisk(read, txdb, COutPoint(tx.GetHash(), 2)));
    EXPECT_EQ(read, tx);
    EXPECT_FALSE(ReadTransactionFromDisk(read, txdb, COutPoint(tx.GetHash(), 3)));
    EXPECT_TRUE(read.IsNull());
    EXPECT_FALSE(ReadTransactionFromDisk(read, COutPoint(uint256(12345), 0)));

    ASSERT_TRUE(txdb.EraseTxIndex(tx));
    EXPECT_FALSE(txdb.ContainsTx(tx.GetHash()));
    EXPECT_FALSE(txdb.ReadDiskTx(tx.GetHash(), read));
}

TEST_F(TxDBTest, KilledWriterLeavesWholeBatchesOnly)
{
    const int nRecordsPerBatch = 200;
    CChildProcess writer([&](CChildProcess& self) {
        CTxDB txdb("cr+");
        const std::vector<unsigned char> vchFiller(1000, 0x5a);
        for (int nBatch = 0;; nBatch++) {
            txdb.TxnBegin();
            for (int i = 0; i < nRecordsPerBatch; i++)
                txdb.Write(std::make_pair(std::string("tx"), uint256(nBatch * 1000 + i)), vchFiller);
            txdb.Write(std::string("hashBestChain"), uint256(nBatch));
            if (!txdb.TxnCommit() || !self.Report(nBatch)) return 1;
        }
    });
    int nLastCommitted = -1, nBatch = 0;
    while (nLastCommitted < 40 && writer.NextReport(nBatch)) nLastCommitted = nBatch;
    const ChildStatus status = writer.Kill(SIGKILL);
    ASSERT_TRUE(status.KilledBy(SIGKILL)) << status.ToString();
    ASSERT_GE(nLastCommitted, 40);

    // Batches form a whole prefix: each one all there or not at all.
    std::map<int, int> mapCount;
    uint256 hashBest;
    for (const auto& record : RawRecords()) {
        CDataStream ssKey(record.first.data(), record.first.data() + record.first.size(), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        std::string strTag;
        ssKey >> strTag;
        if (strTag == "tx") {
            uint256 id;
            ssKey >> id;
            mapCount[static_cast<int>(id.Low64() / 1000)]++;
        } else if (strTag == "hashBestChain") {
            CDataStream ssValue(record.second.data(), record.second.data() + record.second.size(), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
            ssValue >> hashBest;
        }
    }
    const int nBatches = static_cast<int>(mapCount.size());
    EXPECT_GE(nBatches, nLastCommitted + 1);
    for (const auto& entry : mapCount) EXPECT_EQ(entry.second, nRecordsPerBatch) << "batch " << entry.first;
    EXPECT_EQ(mapCount.rbegin()->first, nBatches - 1);
    EXPECT_EQ(hashBest, uint256(nBatches - 1));
}
