// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The database environment and its handles: shared library handles and use
// counts, the "version" record of a new file, typed accessors, the one
// transaction of a handle, flushes, verification, the salvage dump this library
// writes, and the compacting rewrite with its one-step replacement.

#include "test/wallet_fixture.h"

#include "db.h"
#include "util.h"
#include "walletdb.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace fs = boost::filesystem;

namespace {

// Exercises the database environment tovdb through real files and checks what reaches the disk,
// what stays cached and which failures are reported. Tests that need a file build a CWalletTestDir
// first, then open CWalletDB handles in inner scopes, because the end of a scope is what releases
// a file. Only after that do they flush, verify, rewrite or remove it. The environment's maps, its
// fDetachDbFiles flag and fShutdown are globals shared between tests, so a test that sets one of
// the flags puts it back itself.
const char* const WALLET = "wallet.dat";

// Keeps two idle states apart: 0 means the file has an entry but no open handle, -1 means the
// entry itself is gone. Two open handles give 2, their closing gives 0, and a flush then gives -1.
int UseCount(const std::string& strFile)
{
    HOLD_LOCK(tovdb.cs_dbEnvFiles);
    auto it = tovdb.mapFileUseCount.find(strFile);
    return it == tovdb.mapFileUseCount.end() ? -1 : it->second;
}

bool HandleCached(const std::string& strFile)
{
    // The lookup uses find, since operator[] would insert a null entry and change the very map
    // under test. A null entry counts as not cached.
    HOLD_LOCK(tovdb.cs_dbEnvFiles);
    auto it = tovdb.mapOpenDb.find(strFile);
    return it != tovdb.mapOpenDb.end() && it->second != nullptr;
}

// Overwrites bytes in the middle of a closed database file.
void DamageFile(const fs::path& path, size_t nOffset, size_t nBytes)
{
    // The bytes are replaced in place, so the file keeps its length. A failed ASSERT returns from
    // this helper only; the calling test is marked as failed but runs on.
    std::string strData = ReadFile(path);
    ASSERT_GT(strData.size(), nOffset + nBytes);
    for (size_t i = 0; i < nBytes; i++) strData[nOffset + i] = static_cast<char>(0xA5);
    ASSERT_TRUE(WriteFile(path, strData));
}

} // namespace

TEST(DbTest, HandleWithoutFileIsInert)
{
    // Declared before the database handle, so it is destroyed after it.
    CWalletTestDir dir("db-inert");
    CWalletDB db("");
    int nValue = 0;
    EXPECT_FALSE(db.Read(std::string("x"), nValue));
    EXPECT_FALSE(db.Write(std::string("x"), 1));
    EXPECT_FALSE(db.Erase(std::string("x")));
    EXPECT_FALSE(db.Exists(std::string("x")));
    EXPECT_FALSE(db.TxnBegin());
    EXPECT_EQ(db.OpenCursor(), nullptr);
    db.Close();
    // Neither building the handle nor any of the refused calls has opened the environment as a
    // side effect.
    EXPECT_FALSE(tovdb.fEnvOpen);
    // No data directory (a -datadir that is none) is no place for an environment.
    EXPECT_FALSE(CaptureLog([] { EXPECT_FALSE(tovdb.Open(boost::filesystem::path())); }).empty());
    EXPECT_FALSE(tovdb.fEnvOpen);
}

TEST(DbTest, HandlesShareOneLibraryHandleAndCountTheirUsers)
{
    CWalletTestDir dir("db-share");
    {
        // The first handle must carry the create letter, because the second opens with the default
        // mode and needs the file to be there.
        CWalletDB db1(WALLET, "cr+");
        CWalletDB db2(WALLET);
        EXPECT_EQ(UseCount(WALLET), 2);
        EXPECT_TRUE(db1.Write(std::string("k"), 7));
        int nValue = 0;
        EXPECT_TRUE(db2.Read(std::string("k"), nValue));
        EXPECT_EQ(nValue, 7);
    }
    // Closing the last user leaves the entry at 0 and the library handle open for reuse; the flush
    // below is what closes both.
    EXPECT_EQ(UseCount(WALLET), 0);
    EXPECT_TRUE(HandleCached(WALLET));
    const std::string strLog = CaptureLog([] { tovdb.Flush(false); });
    // The four lines are searched as one string, so their order and the absence of other lines
    // between them are checked too.
    EXPECT_NE(strLog.find("wallet.dat refcount=0\nwallet.dat checkpoint\nwallet.dat detach\nwallet.dat closed\n"),
              std::string::npos)
        << strLog;
    EXPECT_EQ(UseCount(WALLET), -1);
    EXPECT_FALSE(HandleCached(WALLET));
    EXPECT_TRUE(tovdb.fEnvOpen); // a flush without the shutdown flag never ends the environment
}

TEST(DbTest, CreatedFileCarriesTheVersionOnce)
{
    CWalletTestDir dir("db-version");
    {
        CWalletDB db(WALLET, "cr+");
        int nVersion = 0;
        EXPECT_TRUE(db.ReadVersion(nVersion));
        // This is the number stamped on a new file. In hex it is 0x10A3C6, which the dump and
        // rewrite tests below meet as the little-endian bytes c6a31000.
        EXPECT_EQ(nVersion, 1090502);
        // A value unlike the default shows, on the second open with "cr+", that an existing
        // version record is not stamped again.
        EXPECT_TRUE(db.WriteVersion(10300));
    }
    {
        CWalletDB db(WALLET, "cr+");
        int nVersion = 0;
        EXPECT_TRUE(db.ReadVersion(nVersion));
        EXPECT_EQ(nVersion, 10300);
    }
    // Without the create letter a missing file is an error.
    EXPECT_THROW(CWalletDB("missing.dat", "r+"), std::runtime_error);
    // A constructor that throws gets no destructor call, so it must give back its own use count.
    // The entry stays at 0, not -1.
    EXPECT_EQ(UseCount("missing.dat"), 0);
}

TEST(DbTest, TypedAccessors)
{
    CWalletTestDir dir("db-typed");
    CWalletDB db(WALLET, "cr+");
    EXPECT_TRUE(db.Write(std::string("k"), std::string("first")));
    // The third argument forbids overwriting, so an existing key makes the write fail and keeps
    // "first".
    EXPECT_FALSE(db.Write(std::string("k"), std::string("second"), false));
    std::string strValue;
    EXPECT_TRUE(db.Read(std::string("k"), strValue));
    EXPECT_EQ(strValue, "first");
    EXPECT_TRUE(db.Exists(std::string("k")));

    // A value that does not deserialize as the asked type.
    EXPECT_TRUE(db.Write(std::string("short"), static_cast<unsigned char>(1)));
    int64_t nValue = 0;
    // One byte is stored, while an int64_t needs eight, so deserialization runs out of data and
    // Read reports false instead of throwing.
    EXPECT_FALSE(db.Read(std::string("short"), nValue));

    EXPECT_TRUE(db.Erase(std::string("k")));
    EXPECT_FALSE(db.Exists(std::string("k")));
    // Erasing an absent key counts as success, so callers cannot use the result to learn whether
    // it existed.
    EXPECT_TRUE(db.Erase(std::string("never there")));
    EXPECT_FALSE(db.Read(std::string("k"), strValue));
}

TEST(DbTest, OneTransactionPerHandleAbortedByClose)
{
    CWalletTestDir dir("db-txn");
    {
        CWalletDB db(WALLET, "cr+");
        EXPECT_TRUE(db.TxnBegin());
        // The refused second begin leaves the first transaction intact: the write and the commit
        // that follow still succeed.
        EXPECT_FALSE(db.TxnBegin());
        EXPECT_TRUE(db.Write(std::string("committed"), 1));
        EXPECT_TRUE(db.TxnCommit());
        EXPECT_FALSE(db.TxnCommit());
        EXPECT_TRUE(db.TxnBegin());
        EXPECT_TRUE(db.Write(std::string("aborted"), 2));
        EXPECT_TRUE(db.TxnAbort());
        EXPECT_TRUE(db.TxnBegin());
        // The transaction is deliberately left open here, so that the handle's end has to abort
        // it.
        EXPECT_TRUE(db.Write(std::string("closed"), 3));
    }
    CWalletDB db(WALLET);
    EXPECT_TRUE(db.Exists(std::string("committed")));
    EXPECT_FALSE(db.Exists(std::string("aborted")));
    EXPECT_FALSE(db.Exists(std::string("closed")));
}

TEST(DbTest, ShutdownFlushKeepsAnEnvironmentInUse)
{
    CWalletTestDir dir("db-flush");
    {
        CWalletDB db(WALLET, "cr+");
        // One handle is still open, so even with the shutdown flag the environment and the count
        // of 1 must survive. The same call after the scope ends closes the environment.
        tovdb.Flush(true);
        EXPECT_TRUE(tovdb.fEnvOpen);
        EXPECT_EQ(UseCount(WALLET), 1);
    }
    tovdb.Flush(true);
    EXPECT_FALSE(tovdb.fEnvOpen);
    // The detached file reads back in a new environment.
    CWalletDB db(WALLET);
    int nVersion = 0;
    EXPECT_TRUE(db.ReadVersion(nVersion));
}

TEST(DbTest, OldChainIndexStaysAttachedUnlessDetachIsAsked)
{
    CWalletTestDir dir("db-detach");
    for (bool fDetach : {false, true}) {
        { CWalletDB db("blkindex.dat", "cr+"); }
        // The handle is already closed here, so the flush finds the file idle and the flag alone
        // decides. The wallet file in the sharing test is detached without the flag being set.
        tovdb.fDetachDbFiles = fDetach;
        const std::string strLog = CaptureLog([] { tovdb.Flush(false); });
        EXPECT_EQ(strLog.find("blkindex.dat detach") != std::string::npos, fDetach) << strLog;
    }
    // The loop ends with the flag set to true, and later tests share this environment object.
    tovdb.fDetachDbFiles = false;
}

TEST(DbTest, VerifyAndTheRecoveryFunction)
{
    CWalletTestDir dir("db-verify");
    {
        CWalletDB db(WALLET, "cr+");
        // Enough records to spread over several pages: the damage below needs a file longer than 4
        // * 4096 + 32 = 16416 bytes.
        for (int i = 0; i < 400; i++) db.Write(std::make_pair(std::string("name"), i), std::string(40, 'x'));
    }
    tovdb.Flush(false);
    EXPECT_EQ(tovdb.Verify(WALLET, nullptr), VERIFY_CLEAN);

    // The environment is closed before the file is edited, so that no cached page hides the damage
    // or is written over it.
    tovdb.Close();
    DamageFile(dir.FilePath(WALLET), 4 * 4096, 32); // the header of a leaf page
    tovdb.Open(dir.Path());
    EXPECT_EQ(tovdb.Verify(WALLET, nullptr), VERIFY_FAILED);
    static int nCalls;
    // The counter is static so that the lambdas can reach it without a capture. It therefore
    // outlives the test, and a repeated run in one process needs this reset.
    nCalls = 0;
    EXPECT_EQ(tovdb.Verify(WALLET, [](CDBEnv&, std::string) { return ++nCalls > 0; }), VERIFY_SALVAGED);
    // The recovery function's result decides the verdict: true gives VERIFY_SALVAGED, false gives
    // VERIFY_FAILED. This lambda does not count, so nCalls still shows the single call made by the
    // line before.
    EXPECT_EQ(tovdb.Verify(WALLET, [](CDBEnv&, std::string) { return false; }), VERIFY_FAILED);
    EXPECT_EQ(nCalls, 1);

    // Without aggressive mode a salvage with errors gives nothing.
    std::vector<SalvagedRecord> vRecords;
    const std::string strLog = CaptureLog([&] { EXPECT_FALSE(tovdb.Salvage(WALLET, false, vRecords)); });
    EXPECT_NE(strLog.find("Error: Rerun with aggressive mode to ignore errors and continue."), std::string::npos) << strLog;
    EXPECT_TRUE(vRecords.empty());
    tovdb.Salvage(WALLET, true, vRecords);
    // Only a lower bound is checked, because the records on the damaged page may be lost.
    EXPECT_GT(vRecords.size(), 100u);
}

// The lines this Berkeley DB writes in a salvage dump, which ParseSalvageDump
// relies on: a header ended by "HEADER=END", one blank-led hex line per key and
// per value, and "DATA=END". In aggressive mode the records of the master
// database ("main" and its page) come first, before any header.
TEST(DbTest, SalvageDumpLinesOfThisLibrary)
{
    CWalletTestDir dir("db-dump");
    {
        CWalletDB db(WALLET, "cr+");
        db.WriteName("X", "label");
    }
    tovdb.Flush(false);
    std::string strDump;
    ASSERT_EQ(tovdb.SalvageDump(WALLET, false, strDump), 0);
    // Strings are stored with a length byte in front: 04 "name" 01 "X" is the key and 05 "label"
    // its value. The second pair is 07 "version" with 1090502 in little-endian order.
    EXPECT_EQ(strDump, "VERSION=3\nformat=bytevalue\ndatabase=main\ntype=btree\nHEADER=END\n"
                       " 046e616d650158\n 056c6162656c\n 0776657273696f6e\n c6a31000\nDATA=END\n");
    ASSERT_EQ(tovdb.SalvageDump(WALLET, true, strDump), 0);
    EXPECT_EQ(strDump, " 6d61696e\n 00000002\nVERSION=3\nformat=bytevalue\ntype=btree\nHEADER=END\n"
                       " 046e616d650158\n 056c6162656c\n 0776657273696f6e\n c6a31000\nDATA=END\n");

    std::vector<SalvagedRecord> vRecords;
    EXPECT_TRUE(tovdb.Salvage(WALLET, true, vRecords));
    // Two records, not three: the " 6d61696e" and " 00000002" pair stands before HEADER=END and is
    // skipped.
    ASSERT_EQ(vRecords.size(), 2u);
    EXPECT_EQ(HexStr(vRecords[0].first), "046e616d650158");
    EXPECT_EQ(HexStr(vRecords[0].second), "056c6162656c");
    EXPECT_EQ(HexStr(vRecords[1].first), "0776657273696f6e");
}

TEST(DbTest, ParseSalvageDumpCases)
{
    struct Case {
        const char* pszName;
        std::string strDump;
        std::vector<std::pair<std::string, std::string>> vExpected;
    };
    // Input may also stop without DATA=END. In the fourth case 0a and 0b form a pair, and the lone
    // 0c at the end of the text is dropped.
    const Case cases[] = {
        {"no header end", " 01\n 02\nDATA=END\n", {}},
        {"data end is no record", "HEADER=END\nDATA=END\n 01\n 02\n", {}},
        {"pairs up to data end", "x=1\nHEADER=END\n 0a\n 0b\n 0c\n 0d\nDATA=END\n 0e\n 0f\n", {{"0a", "0b"}, {"0c", "0d"}}},
        {"key without value dropped", "HEADER=END\n 0a\n 0b\n 0c", {{"0a", "0b"}}},
        {"only the first section", "HEADER=END\n 0a\n 0b\nDATA=END\nHEADER=END\n 0c\n 0d\nDATA=END\n", {{"0a", "0b"}}},
    };
    for (const Case& c : cases) {
        std::vector<SalvagedRecord> vRecords;
        ParseSalvageDump(c.strDump, vRecords);
        // This has to be an ASSERT: the loop indexes vExpected by the size of vRecords and would
        // run past its end if the sizes differed.
        ASSERT_EQ(vRecords.size(), c.vExpected.size()) << c.pszName;
        for (size_t i = 0; i < vRecords.size(); i++) {
            EXPECT_EQ(HexStr(vRecords[i].first), c.vExpected[i].first) << c.pszName;
            EXPECT_EQ(HexStr(vRecords[i].second), c.vExpected[i].second) << c.pszName;
        }
    }
}

TEST(DbTest, RewriteDropsTheSkippedRecordsAndStampsTheVersion)
{
    CWalletTestDir dir("db-rewrite");
    {
        CWalletDB db(WALLET, "cr+");
        // An older number is written so that the stamp made by the rewrite can be told from what
        // was there.
        db.WriteVersion(40000);
        db.WritePool(1, CKeyPool());
        db.WritePool(2, CKeyPool());
        db.WriteName("X", "kept");
    }
    // The skip argument is a prefix of the serialized key, hence the length byte 04 before "pool".
    // It matches both pool records whatever index follows, leaving two of the four records.
    ASSERT_TRUE(CDB::Rewrite(WALLET, "\x04pool"));
    const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(WALLET);
    ASSERT_EQ(mapRecords.size(), 2u);
    EXPECT_EQ(HexStr(mapRecords.at(RecordKey(std::string("version")))), "c6a31000");
    EXPECT_TRUE(mapRecords.count(RecordKey(std::string("name"), std::string("X"))));
    EXPECT_FALSE(fs::exists(dir.FilePath("wallet.dat.rewrite")));
}

// A copy left behind by an interrupted rewrite may hold records the file has
// lost since; a later rewrite must not bring them back.
TEST(DbTest, RewriteDiscardsACopyLeftBehind)
{
    CWalletTestDir dir("db-stale");
    {
        CWalletDB db("wallet.dat.rewrite", "cr+");
        db.WriteName("STALE", "erased long ago");
    }
    { CWalletDB db(WALLET, "cr+"); db.WriteName("X", "current"); }
    // Closes the cached handles of both files, so the rewrite meets the leftover as a plain file
    // on disk.
    tovdb.Flush(false);
    const std::string strLog = CaptureLog([] { EXPECT_TRUE(CDB::Rewrite(WALLET)); });
    EXPECT_NE(strLog.find("discarding wallet.dat.rewrite"), std::string::npos) << strLog;
    const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(WALLET);
    EXPECT_FALSE(mapRecords.count(RecordKey(std::string("name"), std::string("STALE"))));
    EXPECT_TRUE(mapRecords.count(RecordKey(std::string("name"), std::string("X"))));
}

TEST(DbTest, FailedRewriteLeavesTheFile)
{
    CWalletTestDir dir("db-rewrite-fail");
    { CWalletDB db(WALLET, "cr+"); db.WriteName("X", "kept"); }
    // A directory in the way of the copy.
    fs::create_directories(dir.FilePath("wallet.dat.rewrite") / "in-the-way");
    // The directory contains another one, so a plain remove cannot clear it and the copy cannot be
    // created.
    const std::string strLog = CaptureLog([] { EXPECT_FALSE(CDB::Rewrite(WALLET)); });
    EXPECT_NE(strLog.find("Rewriting of wallet.dat.rewrite FAILED!"), std::string::npos) << strLog;
    EXPECT_TRUE(ReadWalletRecords(WALLET).count(RecordKey(std::string("name"), std::string("X"))));
}

TEST(DbTest, RewriteWaitsForTheFileAndGivesUpAtShutdown)
{
    CWalletTestDir dir("db-rewrite-wait");
    {
        CWalletDB db(WALLET, "cr+");
        // The open handle would keep the rewrite waiting; with fShutdown set it returns false
        // instead of blocking this thread forever.
        fShutdown = true;
        EXPECT_FALSE(CDB::Rewrite(WALLET));
        fShutdown = false;
    }
    std::unique_ptr<CWalletDB> pdb(new CWalletDB(WALLET));
    bool fRewritten = false;
    // The result does not depend on timing: the rewrite either waits for the handle or starts
    // after its release. The flag is read only after join, so it needs no lock.
    std::thread thread([&] { fRewritten = CDB::Rewrite(WALLET); });
    pdb.reset(); // the rewrite can go on only from here
    thread.join();
    EXPECT_TRUE(fRewritten);
}

// The in-memory environment: files that never reach the disk, each its own
// database, removed whole, and a rewrite that stays in memory.
TEST(DbTest, MockEnvironmentKeepsEachFileInMemory)
{
    CWalletTestDir dir("db-mock");
    // Must come before any handle is opened, since an environment that is already open is refused,
    // as the end of this test checks.
    tovdb.MakeMock();
    EXPECT_TRUE(tovdb.fEnvOpen);
    EXPECT_TRUE(tovdb.fMockEnv);
    {
        CWalletDB dbA("a.dat", "cr+");
        CWalletDB dbB("b.dat", "cr+");
        // The same key goes into both files with different values, so a database shared between
        // them would show up when they are read back.
        EXPECT_TRUE(dbA.WriteName("X", "in a"));
        EXPECT_TRUE(dbB.WriteName("X", "in b"));
        EXPECT_TRUE(dbA.WritePool(1, CKeyPool()));
    }
    ASSERT_TRUE(CDB::Rewrite("a.dat", "\x04pool"));
    {
        CWalletDB dbA("a.dat", "r");
        CWalletDB dbB("b.dat", "r");
        std::string strA, strB;
        EXPECT_TRUE(dbA.Read(std::make_pair(std::string("name"), std::string("X")), strA));
        EXPECT_TRUE(dbB.Read(std::make_pair(std::string("name"), std::string("X")), strB));
        EXPECT_EQ(strA, "in a");
        EXPECT_EQ(strB, "in b");
        EXPECT_FALSE(dbA.Exists(std::make_pair(std::string("pool"), static_cast<int64_t>(1))));
        // A file in use is not removed.
        EXPECT_FALSE(tovdb.RemoveDb("a.dat"));
    }
    // The flush closes the idle handles, yet b.dat is still readable further down: the data lives
    // as long as the environment, not the handle.
    tovdb.Flush(false);
    EXPECT_TRUE(tovdb.fEnvOpen);
    EXPECT_TRUE(tovdb.RemoveDb("a.dat"));
    // Opening without the create letter throws, which shows that the removal took the whole
    // database and not just its records.
    EXPECT_THROW(CWalletDB("a.dat", "r+"), std::runtime_error);
    EXPECT_FALSE(tovdb.RemoveDb("a.dat"));
    EXPECT_TRUE(ReadWalletRecords("b.dat").count(RecordKey(std::string("name"), std::string("X"))));
    // In-memory files must leave no trace in the directory. A default-constructed iterator marks
    // the end.
    for (fs::directory_iterator it(dir.Path()), end; it != end; ++it)
        EXPECT_EQ(it->path().filename().string().find(".dat"), std::string::npos) << it->path();

    const struct {
        bool fShutdownSet;
        const char* pszError;
    } refusals[] = {{false, "CDBEnv::MakeMock(): already initialized"}, {true, "CDBEnv::MakeMock(): during shutdown"}};
    for (const auto& refusal : refusals) {
        // The order of the cases matters: the first needs the environment still open, the second
        // closes it so that only the shutdown flag can cause the refusal.
        if (refusal.fShutdownSet) tovdb.Close();
        fShutdown = refusal.fShutdownSet;
        try {
            tovdb.MakeMock();
            ADD_FAILURE() << refusal.pszError;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), refusal.pszError);
        }
        fShutdown = false;
    }
    EXPECT_FALSE(tovdb.fEnvOpen);
    EXPECT_FALSE(tovdb.fMockEnv);
}

TEST(DbTest, RemoveDbDeletesAnIdleFile)
{
    CWalletTestDir dir("db-remove");
    {
        CWalletDB db(WALLET, "cr+");
        // The handle is still open, so removal is refused and the file stays; the same call
        // succeeds once the scope has ended.
        EXPECT_FALSE(tovdb.RemoveDb(WALLET));
        EXPECT_TRUE(fs::exists(dir.FilePath(WALLET)));
    }
    EXPECT_TRUE(tovdb.RemoveDb(WALLET));
    EXPECT_FALSE(fs::exists(dir.FilePath(WALLET)));
    // Removal also drops the use-count entry, where a mere close would have left it at 0.
    EXPECT_EQ(UseCount(WALLET), -1);
    EXPECT_FALSE(tovdb.RemoveDb(WALLET));
    // A new file of that name starts with its version record alone.
    { CWalletDB db(WALLET, "cr+"); }
    EXPECT_EQ(ReadWalletRecords(WALLET).size(), 1u);
}
