// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Loading a wallet file: the result codes of damaged files and what each
// leaves behind, the repair and upgrade of old records, the settings records
// (refused when they cannot be trusted), reordering, the purge of transaction
// records, and the salvage of a damaged file.

#include "test/wallet_fixture.h"

#include "base58.h"
#include "key.h"
#include "wallet.h"
#include "walletdb.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = boost::filesystem;

namespace {

// Each test makes its own CWalletTestDir first, so this one relative name stands for a separate
// file in each of them.
const char* const WALLET = "wallet.dat";

CKey NewKey()
{
    CKey key;
    key.MakeNewKey(true);
    return key;
}

// A transaction the checks accept, unique by nSalt.
CWalletTx LooseWalletTx(uint32_t nSalt, uint32_t nRecvTime = 0, int64_t nOrderIndex = -1)
{
    CWalletTx wtx;
    // The salt goes into both the time and the spent output, which keeps the ids apart: salt 1
    // gives time 1500000001 and prevout uint256(1001), salt 2 gives 1500000002 and uint256(1002).
    wtx.nTime = 1500000000 + nSalt;
    wtx.vin.resize(1);
    wtx.vin[0].prevout = COutPoint(uint256(1000 + nSalt), 0);
    wtx.vout.resize(1);
    wtx.vout[0].nValue = 1000;
    wtx.vout[0].scriptPubKey = CScript() << OP_1;
    wtx.nRecvTime = nRecvTime;
    // The default of -1 means no position yet. A load hands out positions to such transactions, so
    // a test that wants its record left alone passes a real index.
    wtx.nOrderIndex = nOrderIndex;
    return wtx;
}

// The value bytes of a "tx" record in the disk format. Tests cut or extend them before
// WriteRawRecord puts them in the file, which the normal writer would not allow.
Bytes Serialized(const CWalletTx& wtx)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << wtx;
    return StreamBytes(ss);
}

// Loads the file into a fresh wallet; the log of the load in *pstrLog.
std::unique_ptr<CWallet> Load(WalletLoadResult& result, std::string* pstrLog = nullptr, bool* pfFirstRun = nullptr)
{
    std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
    // Starts false, so a true handed back through pfFirstRun was set by LoadWallet itself.
    bool fFirstRun = false;
    // Only the load runs inside the capture, so the string holds no lines from the test's own
    // preparation of the file.
    const std::string strLog = CaptureLog([&] { result = pwallet->LoadWallet(fFirstRun); });
    if (pstrLog) *pstrLog = strLog;
    if (pfFirstRun) *pfFirstRun = fFirstRun;
    return pwallet;
}

// Adds one key to the wallet file, creating the file if needed. With metadata the key gets birth
// time 5000; without it only the bare "key" record is written, leaving the age unknown. A failing
// ASSERT_TRUE returns from this helper only, so the calling test goes on.
void WriteKeyRecords(const CKey& key, bool fWithMeta)
{
    CWalletDB db(WALLET, "cr+");
    if (fWithMeta) {
        ASSERT_TRUE(db.WriteKey(key.GetPubKey(), key.GetPrivKey(), CKeyMetadata(5000)));
    } else {
        ASSERT_TRUE(db.Write(std::make_pair(std::string("key"), key.GetPubKey()), key.GetPrivKey(), false));
    }
}

// Resets the process-wide state that a load reads or changes, before and after each test, so that
// no test sees the outcome of another. The "-keypool" argument is not covered: a test that sets it
// erases it again itself.
class WalletLoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mapArgs.erase("-rescan");
        fGlobalStakeForCharity = false;
        fTestNet = false;
    }
    void TearDown() override
    {
        mapArgs.erase("-rescan");
        fGlobalStakeForCharity = false;
        // Zero ends the mocked time. Doing it here also covers a test that keeps the time frozen
        // to its end or stops early at a failed ASSERT.
        SetMockTime(0);
    }
};

} // namespace

// Loading a name with no file behind it creates the file and reports a first run. The version
// stamp is the single record written.
TEST_F(WalletLoadTest, NewFileIsAFirstRun)
{
    CWalletTestDir dir("load-new");
    WalletLoadResult result;
    std::string strLog;
    bool fFirstRun = false;
    std::unique_ptr<CWallet> pwallet = Load(result, &strLog, &fFirstRun);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    EXPECT_TRUE(fFirstRun);
    EXPECT_NE(strLog.find("Keys: 0 plaintext, 0 encrypted, 0 w/ metadata, 0 total\n"), std::string::npos) << strLog;
    const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(WALLET);
    ASSERT_EQ(mapRecords.size(), 1u);
    // The version is stored as a little-endian 32-bit integer: bytes c6 a3 10 00 are 0x0010a3c6,
    // which is 1090502. The same hex is expected wherever a load has raised the stamp.
    EXPECT_EQ(HexStr(mapRecords.at(RecordKey(std::string("version")))), "c6a31000");

    // A wallet without a file loads nothing and leaves the flag alone.
    CWallet walletNoFile;
    // Set to true beforehand, so that a load which cleared the flag would be noticed.
    bool fFlag = true;
    EXPECT_EQ(walletNoFile.LoadWallet(fFlag), WALLET_LOAD_OK);
    EXPECT_TRUE(fFlag);
}

// A successful load raises the version record to 1090502, whether the file holds an older stamp or
// none. The stamp 10300 is treated as version 300, which is the number the log shows.
TEST_F(WalletLoadTest, OldVersionStampIsRaised)
{
    CWalletTestDir dir("load-version");
    { CWalletDB(WALLET, "cr+").WriteVersion(10300); }
    WalletLoadResult result;
    std::string strLog;
    Load(result, &strLog);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    EXPECT_NE(strLog.find("nFileVersion = 300\n"), std::string::npos) << strLog;
    EXPECT_EQ(HexStr(ReadWalletRecords(WALLET).at(RecordKey(std::string("version")))), "c6a31000");

    // A file without any version record gets one as well.
    { CWalletDB(WALLET).Erase(std::string("version")); }
    Load(result);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    EXPECT_TRUE(ReadWalletRecords(WALLET).count(RecordKey(std::string("version"))));
}

// What each kind of damage gives and what the wallet and file hold afterwards.
TEST_F(WalletLoadTest, DamagedFiles)
{
    const CKey key = NewKey();
    const CKey other = NewKey();
    const CWalletTx wtxGood = LooseWalletTx(1);
    const CWalletTx wtxOther = LooseWalletTx(2);
    // One way to damage a file and its expected outcome. The damage callback runs after the base
    // records are written and before the load.
    struct Case {
        const char* pszName;
        std::function<void()> damage;
        WalletLoadResult nExpected;
        const char* pszLog; // expected in the log, or null
        bool fRescanAsked;
    };
    const Case cases[] = {
        {"private key of another public key",
         [&] { WriteRawRecord(WALLET, RecordKey(std::string("key"), key.GetPubKey()), DiskBytes(other.GetPrivKey())); },
         WALLET_CORRUPT, "Error reading wallet database: CPrivKey pubkey inconsistency", false},
        {"private key that does not decode",
         [&] { WriteRawRecord(WALLET, RecordKey(std::string("key"), key.GetPubKey()), DiskBytes(Bytes(20, 7))); },
         WALLET_CORRUPT, "Error reading wallet database: CPrivKey corrupt", false},
        {"duplicate master key id",
         [&] {
             WriteRawRecord(WALLET, RecordKey(std::string("mkey"), 1u), DiskBytes(CMasterKey()));
             // The database keeps one value per key, so a second record for id 1 needs different
             // key bytes. The trailing "x" provides them, while the id read from the key is still
             // 1.
             WriteRawRecord(WALLET, RecordKey(std::string("mkey"), 1u, std::string("x")), DiskBytes(CMasterKey()));
         },
         WALLET_CORRUPT, "Error reading wallet database: duplicate CMasterKey id 1", false},
        {"transaction under another id",
         [&] { WriteRawRecord(WALLET, RecordKey(std::string("tx"), wtxOther.GetHash()), Serialized(wtxGood)); },
         WALLET_NONCRITICAL_ERROR, nullptr, true},
        {"transaction cut short",
         [&] {
             Bytes vch = Serialized(wtxGood);
             // Half of the bytes are kept, so reading the transaction runs out of data.
             vch.resize(vch.size() / 2);
             WriteRawRecord(WALLET, RecordKey(std::string("tx"), wtxGood.GetHash()), vch);
         },
         WALLET_NONCRITICAL_ERROR, nullptr, true},
        {"script that does not decode",
         [&] { WriteRawRecord(WALLET, RecordKey(std::string("cscript"), uint160(1)), Bytes({0xfd, 0x01})); },
         WALLET_NONCRITICAL_ERROR, nullptr, false},
        {"too new", [&] { WriteRawRecord(WALLET, RecordKey(std::string("minversion")), DiskBytes(1090503)); },
         WALLET_TOO_NEW, nullptr, false},
    };
    for (const Case& c : cases) {
        CWalletTestDir dir("load-damaged");
        // A load can set "-rescan", and SetUp runs once per test, not once per case. Without this
        // the script case, which expects no request, would see the one left by the truncated
        // transaction before it.
        mapArgs.erase("-rescan");
        {
            // The base file has an old stamp, 60000, and one address-book entry. The stamp shows
            // later whether the load wrote to the file, the entry whether the remaining records
            // were read. The handle goes out of scope before the damage is done.
            CWalletDB db(WALLET, "cr+");
            db.WriteVersion(60000);
            db.WriteName(CTovrikAddress(other.GetPubKey().GetID()).ToString(), "friend");
        }
        c.damage();
        WalletLoadResult result;
        std::string strLog;
        std::unique_ptr<CWallet> pwallet = Load(result, &strLog);
        EXPECT_EQ(result, c.nExpected) << c.pszName;
        if (c.pszLog) {
            EXPECT_NE(strLog.find(c.pszLog), std::string::npos) << c.pszName << "\n" << strLog;
        }
        EXPECT_EQ(mapArgs.count("-rescan") > 0, c.fRescanAsked) << c.pszName;
        // Holds for the two transaction cases as well: a transaction that fails its checks must
        // not stay in the wallet.
        EXPECT_TRUE(pwallet->mapWallet.empty()) << c.pszName;
        // Damage elsewhere does not keep the other records from loading, and
        // a file that did not load is not written.
        EXPECT_EQ(pwallet->mapAddressBook.size(), c.nExpected == WALLET_TOO_NEW ? 0u : 1u) << c.pszName;
        int nVersion = 0;
        CWalletDB(WALLET).ReadVersion(nVersion);
        // No case in the table expects WALLET_LOAD_OK, so the stamp has to remain 60000
        // throughout, after noncritical errors too.
        EXPECT_EQ(nVersion, c.nExpected == WALLET_LOAD_OK ? 1090502 : 60000) << c.pszName;
    }
}

// The transaction sits under id 5, which is not its hash, so the load would normally ask for a
// rescan. An explicit "-rescan=0" is kept; the request only fills in an argument that was not
// given.
TEST_F(WalletLoadTest, RescanAskedOnlyWhenTheUserDidNotSayNo)
{
    CWalletTestDir dir("load-rescan");
    const CWalletTx wtx = LooseWalletTx(1);
    WriteRawRecord(WALLET, RecordKey(std::string("tx"), uint256(5)), Serialized(wtx));
    mapArgs["-rescan"] = "0";
    WalletLoadResult result;
    Load(result);
    EXPECT_EQ(result, WALLET_NONCRITICAL_ERROR);
    EXPECT_EQ(mapArgs["-rescan"], "0");
}

// Encryption together with the stamp 40000 makes the load return WALLET_NEEDS_REWRITE. The key
// pool is then gone from memory and from the file, and the file carries a new stamp, so a second
// load does not ask again.
TEST_F(WalletLoadTest, EncryptedWalletOfAnOldVersionIsRewrittenWithoutItsPool)
{
    CWalletTestDir dir("load-rewrite");
    {
        WalletLoadResult result;
        std::unique_ptr<CWallet> pwallet = Load(result);
        // Three entries are enough to see the pool vanish and keep the key generation short.
        mapArgs["-keypool"] = "3";
        ASSERT_TRUE(pwallet->TopUpKeyPool());
        ASSERT_TRUE(pwallet->EncryptWallet("secret"));
        mapArgs.erase("-keypool");
        // Without pool entries at this point, the checks for an empty pool after the next load
        // would prove nothing.
        ASSERT_FALSE(pwallet->setKeyPool.empty());
    }
    { CWalletDB(WALLET).WriteVersion(40000); }
    WalletLoadResult result;
    std::unique_ptr<CWallet> pwallet = Load(result);
    EXPECT_EQ(result, WALLET_NEEDS_REWRITE);
    EXPECT_TRUE(pwallet->setKeyPool.empty());
    // A record key begins with its type name, preceded by the length: 4, then "pool". Comparing
    // these five bytes finds pool records whatever their number is.
    const Bytes vchPoolType = {0x04, 'p', 'o', 'o', 'l'};
    for (const auto& item : ReadWalletRecords(WALLET))
        EXPECT_FALSE(std::equal(vchPoolType.begin(), vchPoolType.end(), item.first.begin())) << HexStr(item.first);
    // The rewrite stamped the version, so the next load is clean.
    pwallet = Load(result);
    EXPECT_EQ(result, WALLET_LOAD_OK);
}

// Counterpart of the test above: the same stamp of 40000 without encryption needs no rewrite. The
// load succeeds at once and raises the stamp in place.
TEST_F(WalletLoadTest, UnencryptedWalletOfVersion40000LoadsNormally)
{
    CWalletTestDir dir("load-40000");
    WriteKeyRecords(NewKey(), true);
    { CWalletDB(WALLET).WriteVersion(40000); }
    WalletLoadResult result;
    Load(result);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    EXPECT_EQ(HexStr(ReadWalletRecords(WALLET).at(RecordKey(std::string("version")))), "c6a31000");
}

// The upper limit is inclusive: a minimum version of 1090502 loads and becomes the wallet's
// version, while 1090503 is refused in DamagedFiles.
TEST_F(WalletLoadTest, MinVersionOfThisClientLoads)
{
    CWalletTestDir dir("load-minversion");
    WriteRawRecord(WALLET, RecordKey(std::string("minversion")), DiskBytes(1090502));
    WalletLoadResult result;
    std::unique_ptr<CWallet> pwallet = Load(result);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    EXPECT_EQ(pwallet->GetVersion(), 1090502);
}

// Some old records hold a version number in fRecvTimeIsTxTime. 31500 is repaired on load, while
// the values 31403 and 31704 on either side of it load as they are and leave the record untouched.
TEST_F(WalletLoadTest, OldTransactionLayoutsAreRepaired)
{
    struct Case {
        uint32_t nOldVersion;
        // Whether further bytes follow the transaction. They decide what a repair gives: with them
        // the flag becomes 1 and the account "acct", without them 0 and an empty account.
        bool fWithAccountFields;
        uint32_t nExpected;
        const char* pszAccount;
        bool fRewritten;
    };
    const Case cases[] = {
        {31500, false, 0, "", true},
        {31500, true, 1, "acct", true},
        {31403, false, 31403, "", false},
        {31704, false, 31704, "", false},
    };
    for (const Case& c : cases) {
        CWalletTestDir dir("load-repair");
        // Order index 0 keeps reordering out of this test. A transaction with -1 would be given a
        // position, and its record could then change even in the cases that expect identical
        // bytes.
        CWalletTx wtx = LooseWalletTx(1, 100, 0);
        // The field is given a version number on purpose, so that serializing the transaction
        // yields the old contents.
        wtx.fRecvTimeIsTxTime = c.nOldVersion;
        Bytes vch = Serialized(wtx);
        if (c.fWithAccountFields) {
            const Bytes vchExtra = {1, 0, 4, 'a', 'c', 'c', 't'};
            vch.insert(vch.end(), vchExtra.begin(), vchExtra.end());
        }
        WriteRawRecord(WALLET, RecordKey(std::string("tx"), wtx.GetHash()), vch);
        WalletLoadResult result;
        std::string strLog;
        std::unique_ptr<CWallet> pwallet = Load(result, &strLog);
        EXPECT_EQ(result, WALLET_LOAD_OK) << c.nOldVersion;
        ASSERT_EQ(pwallet->mapWallet.count(wtx.GetHash()), 1u);
        const CWalletTx& wtxLoaded = pwallet->mapWallet.at(wtx.GetHash());
        EXPECT_EQ(wtxLoaded.fRecvTimeIsTxTime, c.nExpected) << c.nOldVersion;
        EXPECT_EQ(wtxLoaded.strSendingAccount, c.pszAccount) << c.nOldVersion;
        // For the two cases that are not repaired this builds the line that a repair would have
        // logged, and the check below expects it to be absent.
        const std::string strRepair = c.fWithAccountFields
                                          ? strprintf("LoadWallet() upgrading tx ver=%u 1 'acct' %s", c.nOldVersion,
                                                      wtx.GetHash().GetHex().c_str())
                                          : strprintf("LoadWallet() repairing tx ver=%u %s", c.nOldVersion,
                                                      wtx.GetHash().GetHex().c_str());
        EXPECT_EQ(strLog.find(strRepair) != std::string::npos, c.fRewritten) << strLog;
        // A repaired record is written back in the current layout.
        EXPECT_EQ(ReadWalletRecords(WALLET).at(RecordKey(std::string("tx"), wtx.GetHash())) != vch, c.fRewritten);
    }
}

// Two of the three keys have no metadata, so their age is unknown and the earliest key time drops
// to 1. The third key's known birth time of 5000 must not win over that.
TEST_F(WalletLoadTest, KeysWithoutMetadataMakeTheEarliestKeyTimeOne)
{
    CWalletTestDir dir("load-meta");
    WriteKeyRecords(NewKey(), false);
    WriteKeyRecords(NewKey(), false);
    WriteKeyRecords(NewKey(), true);
    WalletLoadResult result;
    std::string strLog;
    std::unique_ptr<CWallet> pwallet = Load(result, &strLog);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    EXPECT_NE(strLog.find("Keys: 3 plaintext, 0 encrypted, 1 w/ metadata, 3 total\n"), std::string::npos) << strLog;
    EXPECT_EQ(pwallet->nEarliestKeyTime, 1);
}

// Key-pool entries are admitted only for keys the wallet holds: an entry for
// another key would hand out an address nobody can spend from.
TEST_F(WalletLoadTest, PoolEntryOfAnUnknownKeyIsIgnored)
{
    CWalletTestDir dir("load-pool");
    const CKey key = NewKey();
    WriteKeyRecords(key, false);
    {
        CWalletDB db(WALLET);
        // Entry 1 belongs to the key stored above, entry 2 to a key that is never written to the
        // file. Only number 1 may reach the key pool.
        CKeyPool keypool(key.GetPubKey());
        keypool.nPoolTime = 777;
        db.WritePool(1, keypool);
        db.WritePool(2, CKeyPool(NewKey().GetPubKey()));
    }
    WalletLoadResult result;
    std::string strLog;
    std::unique_ptr<CWallet> pwallet = Load(result, &strLog);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    EXPECT_EQ(pwallet->setKeyPool, std::set<int64_t>({1}));
    EXPECT_NE(strLog.find("key pool entry 2 ignored"), std::string::npos) << strLog;
    // The pool time dates a key that has no metadata of its own.
    EXPECT_EQ(pwallet->mapKeyMeta.at(key.GetPubKey().GetID()).nKeyBirthTime, 777);
}

// The settings are stored by charity address: "s4c" holds the change address and percent, "s4c2"
// the two limits. A load takes the limits only if their address is the one in the settings.
// Refused settings leave the feature off with zero values, yet the wallet itself still loads with
// WALLET_LOAD_OK.
TEST_F(WalletLoadTest, StakeForCharitySettings)
{
    const std::string strCharity = CTovrikAddress(NewKey().GetPubKey().GetID()).ToString();
    const std::string strChange = CTovrikAddress(NewKey().GetPubKey().GetID()).ToString();
    const std::string strStranger = CTovrikAddress(NewKey().GetPubKey().GetID()).ToString();
    struct Case {
        const char* pszName;
        std::function<void(CWalletDB&)> write;
        bool fEnabled;
        int nPercent;
        int64_t nMin;
        int64_t nMax;
        const char* pszLog;
    };
    const Case cases[] = {
        {"settings and limits", [&](CWalletDB& db) { db.WriteStakeForCharity(strCharity, 25, strChange, 10, 20); }, true,
         25, 10, 20, nullptr},
        {"limits of another address ignored",
         [&](CWalletDB& db) {
             db.WriteStakeForCharity(strCharity, 25, strChange, 10, 20);
             // Limits of 1 and 2 for a stranger must not replace the 10 and 20 of the charity
             // address. The addresses are new in each run, so the two records can be read in
             // either order and the result has to be the same.
             db.Write(std::make_pair(std::string("s4c2"), strStranger), std::make_pair(int64_t(1), int64_t(2)));
         },
         true, 25, 10, 20, "not the charity address"},
        {"limits without settings ignored",
         [&](CWalletDB& db) {
             db.WriteStakeForCharity(strCharity, 25, strChange, 10, 20);
             // Erasing the settings leaves the limits behind without an owner. With no charity
             // address to match, they are ignored and logged.
             db.EraseStakeForCharity(strCharity);
         },
         false, 0, 0, 0, "not the charity address"},
        {"percent out of range refused", [&](CWalletDB& db) { // the writer refuses it: a record from elsewhere
             // Written as a raw pair to get past WriteStakeForCharity. 101 and the -1 of the next
             // case lie just outside 0 to 100, one at each end.
             db.Write(std::make_pair(std::string("s4c"), strCharity), std::make_pair(strChange, int32_t(101)));
         },
         false, 0, 0, 0, "101 percent is out of range"},
        {"negative percent refused", [&](CWalletDB& db) { // the writer refuses it: a record from elsewhere
             db.Write(std::make_pair(std::string("s4c"), strCharity), std::make_pair(strChange, int32_t(-1)));
         },
         false, 0, 0, 0, "-1 percent is out of range"},
        {"invalid address", [&](CWalletDB& db) { db.WriteStakeForCharity("not an address", 25, strChange, 10, 20); },
         false, 0, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        CWalletTestDir dir("load-s4c");
        // The first cases turn this process-wide flag on. Left set, it would fail the later cases
        // that expect it to be off.
        fGlobalStakeForCharity = false;
        {
            CWalletDB db(WALLET, "cr+");
            c.write(db);
        }
        WalletLoadResult result;
        std::string strLog;
        std::unique_ptr<CWallet> pwallet = Load(result, &strLog);
        EXPECT_EQ(result, WALLET_LOAD_OK) << c.pszName;
        EXPECT_EQ(pwallet->fCharityEnabled, c.fEnabled) << c.pszName;
        EXPECT_EQ(fGlobalStakeForCharity.load(), c.fEnabled) << c.pszName;
        EXPECT_EQ(pwallet->nCharityPercent, c.nPercent) << c.pszName;
        EXPECT_EQ(pwallet->nCharityMin, c.nMin) << c.pszName;
        EXPECT_EQ(pwallet->nCharityMax, c.nMax) << c.pszName;
        // Where the feature stays off, the addresses have no expected value and are not compared.
        if (c.fEnabled) {
            EXPECT_EQ(pwallet->charityAddress.ToString(), strCharity) << c.pszName;
            EXPECT_EQ(pwallet->charityChangeAddress.ToString(), strChange) << c.pszName;
        }
        if (c.pszLog) {
            EXPECT_NE(strLog.find(c.pszLog), std::string::npos) << c.pszName << "\n" << strLog;
        }
    }
}

// Transactions without a position are numbered by receive time. The times 30, 10 and 20 of A, B
// and C give the order B, C, A and so the positions 2, 0 and 1. Sorting by nTime, which follows
// the salt, would give A, B, C instead. The next free position is then 3.
TEST_F(WalletLoadTest, UnorderedHistoryIsOrderedByTime)
{
    CWalletTestDir dir("load-reorder");
    const CWalletTx wtxA = LooseWalletTx(1, 30);
    const CWalletTx wtxB = LooseWalletTx(2, 10);
    const CWalletTx wtxC = LooseWalletTx(3, 20);
    {
        CWalletDB db(WALLET, "cr+");
        for (const CWalletTx* pwtx : {&wtxA, &wtxB, &wtxC}) db.WriteTx(pwtx->GetHash(), *pwtx);
    }
    WalletLoadResult result;
    std::unique_ptr<CWallet> pwallet = Load(result);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    EXPECT_EQ(pwallet->mapWallet.at(wtxA.GetHash()).nOrderIndex, 2);
    EXPECT_EQ(pwallet->mapWallet.at(wtxB.GetHash()).nOrderIndex, 0);
    EXPECT_EQ(pwallet->mapWallet.at(wtxC.GetHash()).nOrderIndex, 1);
    EXPECT_EQ(pwallet->nNextOrderIndex, 3);
}

// One transaction already has position 0, and two accounting entries have none. The default
// account's entry, at time 5, takes position 0, so the transaction moves from 0 to 1 and the next
// free position is 2. The named account's entry stays at -1 and uses up no position.
TEST_F(WalletLoadTest, ReorderingShiftsOrderedItemsBehindNewPositions)
{
    CWalletTestDir dir("load-shift");
    const CWalletTx wtxOrdered = LooseWalletTx(1, 50, 0);
    CAccountingEntry entry;
    entry.nEntryTime = 5;
    entry.strCounterAccount = "b";
    CAccountingEntry entryNamed = entry;
    entryNamed.strAccountName = "named";
    {
        CWalletDB db(WALLET, "cr+");
        db.WriteTx(wtxOrdered.GetHash(), wtxOrdered);
        db.WriteAccountingEntry(1, entry);
        db.WriteAccountingEntry(2, entryNamed);
    }
    // The counter is process-wide and only ever raised by a load.
    nAccountingEntryNumber = 0;
    WalletLoadResult result;
    std::unique_ptr<CWallet> pwallet = Load(result);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    // The default account's entry (time 5) comes first; the transaction moves
    // up behind it and is written back.
    EXPECT_EQ(pwallet->mapWallet.at(wtxOrdered.GetHash()).nOrderIndex, 1);
    EXPECT_EQ(pwallet->nNextOrderIndex, 2);
    // Reads from the file rather than the wallet object, because the moved position has to be
    // stored too; otherwise the next load would start from the old one.
    CWalletDB db(WALLET);
    CWalletTx wtxStored;
    ASSERT_TRUE(db.Read(std::make_pair(std::string("tx"), wtxOrdered.GetHash()), wtxStored));
    EXPECT_EQ(wtxStored.nOrderIndex, 1);
    std::list<CAccountingEntry> entries;
    db.ListAccountCreditDebit("*", entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front().nOrderIndex, 0); // the default account's
    EXPECT_EQ(entries.back().nOrderIndex, -1); // another account's is never ordered
    EXPECT_EQ(nAccountingEntryNumber, 2u);
}

TEST_F(WalletLoadTest, ZapErasesEveryTransactionRecord)
{
    CWalletTestDir dir("load-zap");
    {
        CWalletDB db(WALLET, "cr+");
        // The ids 1 and 2 are not the hashes of these transactions. The purge has to go by the
        // record keys and still erase both.
        db.WriteTx(uint256(1), LooseWalletTx(1));
        db.WriteTx(uint256(2), LooseWalletTx(2));
        db.WriteName("X", "kept");
        db.Write(std::string("minversion"), 1090503);
    }
    CWallet walletTemp(WALLET);
    // A file that is too new is refused before anything is erased.
    EXPECT_EQ(walletTemp.ZapWalletTx(), WALLET_TOO_NEW);
    // Four records are written above, and the file holds one more of its own. All five survive the
    // refused purge.
    EXPECT_EQ(ReadWalletRecords(WALLET).size(), 5u);
    { CWalletDB(WALLET).Erase(std::string("minversion")); }
    // Taken after "minversion" is gone, so it holds four records: the state that a failed purge
    // must leave unchanged.
    const std::map<Bytes, Bytes> mapBefore = ReadWalletRecords(WALLET);

    // The erasures and the note of the rescan they need go in together, or nothing does.
    CRefusingDb* pdb = InstallRefusingDb(WALLET);
    // Makes the deletions fail, so the purge stops partway. Nothing may remain of it, neither a
    // missing transaction nor a rescan note.
    pdb->fRefuseDel = true;
    EXPECT_EQ(walletTemp.ZapWalletTx(), WALLET_CORRUPT);
    pdb->fRefuseDel = false;
    EXPECT_EQ(ReadWalletRecords(WALLET), mapBefore);

    EXPECT_EQ(walletTemp.ZapWalletTx(), WALLET_LOAD_OK);
    const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(WALLET);
    // Of the four records the two transactions go and "rescanowed" is added: 4 - 2 + 1 = 3.
    EXPECT_EQ(mapRecords.size(), 3u);
    EXPECT_TRUE(mapRecords.count(RecordKey(std::string("name"), std::string("X"))));
    EXPECT_EQ(mapRecords.at(RecordKey(std::string("rescanowed"))), DiskBytes(CBlockLocator()))
        << "a rescan from the genesis block owed";
}

TEST_F(WalletLoadTest, FileThatIsNoDatabaseIsCorrupt)
{
    CWalletTestDir dir("load-garbage");
    // 8192 bytes of the letter q: a file that exists and has a plausible size, but no database
    // structure.
    ASSERT_TRUE(WriteFile(dir.FilePath(WALLET), std::string(8192, 'q')));
    WalletLoadResult result;
    Load(result);
    EXPECT_EQ(result, WALLET_CORRUPT);
}

// ---------------------------------------------------------------------------
// Salvage

namespace {

// A wallet of keys and address-book entries, flushed and closed, then with one
// leaf page's header overwritten.
std::vector<CKey> WriteWalletThenDamageIt(const CWalletTestDir& dir)
{
    std::vector<CKey> vKeys;
    {
        CWalletDB db(WALLET, "cr+");
        for (int i = 0; i < 5; i++) {
            vKeys.push_back(NewKey());
            db.WriteKey(vKeys.back().GetPubKey(), vKeys.back().GetPrivKey(), CKeyMetadata(1000 + i));
        }
        // The 40-character names alone take 12000 bytes, close to three pages of 4096, so the
        // entries spread over several pages and one can be damaged while others stay readable.
        for (int i = 0; i < 300; i++) db.WriteName(strprintf("addr%03d", i), std::string(40, 'n'));
    }
    // The file is changed below as plain bytes, so the database must have written everything and
    // let go of it. Callers open the environment again before they verify or recover.
    tovdb.Flush(true);
    std::string strData = ReadFile(dir.FilePath(WALLET));
    // A page in the middle holds address-book entries ("name" sorts between
    // the key records and their metadata).
    const size_t nPage = strData.size() / 4096 / 2;
    for (int i = 0; i < 32; i++) strData[nPage * 4096 + i] = static_cast<char>(0xA5);
    WriteFile(dir.FilePath(WALLET), strData);
    return vKeys;
}

} // namespace

TEST_F(WalletLoadTest, SalvageKeepsTheKeysAndTheDamagedFile)
{
    // Runs the salvage once for all records and once for keys only. Both must bring back the five
    // keys; the address book returns only in the first.
    for (bool fOnlyKeys : {false, true}) {
        CWalletTestDir dir("load-salvage");
        const std::vector<CKey> vKeys = WriteWalletThenDamageIt(dir);
        const std::string strDamaged = ReadFile(dir.FilePath(WALLET));
        // The backup's name contains the current time, so freezing the clock makes it predictable:
        // wallet.1600000000.bak.
        SetMockTime(1600000000);
        ASSERT_TRUE(tovdb.Open(dir.Path()));
        // With no recovery function passed, Verify only reports the damage and the file is still
        // damaged for the explicit Recover call.
        ASSERT_EQ(tovdb.Verify(WALLET, nullptr), VERIFY_FAILED);
        const std::string strLog = CaptureLog([&] { CWalletDB::Recover(tovdb, WALLET, fOnlyKeys); });
        EXPECT_NE(strLog.find("Renamed wallet.dat to wallet.1600000000.bak"), std::string::npos) << strLog;
        EXPECT_EQ(ReadFile(dir.FilePath("wallet.1600000000.bak")), strDamaged);
        // The salvaged wallet is built under this name and then takes the place of the original,
        // so nothing may be left here.
        EXPECT_FALSE(fs::exists(dir.FilePath("wallet.dat.salvage")));
        SetMockTime(0);

        EXPECT_EQ(tovdb.Verify(WALLET, nullptr), VERIFY_CLEAN);
        WalletLoadResult result;
        std::unique_ptr<CWallet> pwallet = Load(result);
        EXPECT_EQ(result, WALLET_LOAD_OK);
        for (const CKey& key : vKeys) EXPECT_TRUE(pwallet->HaveKey(key.GetPubKey().GetID())) << fOnlyKeys;
        EXPECT_EQ(pwallet->mapAddressBook.empty(), fOnlyKeys);
        // The transactions it left out or lost come back by a rescan from the genesis block.
        EXPECT_EQ(ReadWalletRecords(WALLET).at(RecordKey(std::string("rescanowed"))), DiskBytes(CBlockLocator())) << fOnlyKeys;
    }
}

// A damaged wallet file kept behind a symbolic link is salvaged where it
// lives: the link stays, its target holds the salvaged wallet, and the damaged
// copy is kept in the data directory as for any wallet file.
TEST_F(WalletLoadTest, SalvageOfALinkedWalletFileReplacesTheTarget)
{
    CWalletTestDir dir("load-salvage-link");
    const std::vector<CKey> vKeys = WriteWalletThenDamageIt(dir);
    fs::create_directories(dir.FilePath("volume"));
    const fs::path pathTarget = dir.FilePath("volume") / "kept.dat";
    fs::rename(dir.FilePath(WALLET), pathTarget);
    // The link is relative to the data directory. The check further down expects the same relative
    // text, so the salvage must not resolve the link and write it anew.
    fs::create_symlink(fs::path("volume") / "kept.dat", dir.FilePath(WALLET));
    const std::string strDamaged = ReadFile(pathTarget);
    SetMockTime(1600000000);
    ASSERT_TRUE(tovdb.Open(dir.Path()));
    ASSERT_EQ(tovdb.Verify(WALLET, nullptr), VERIFY_FAILED);
    // Declared outside the block, because the quiet log should cover only the salvage while the
    // report is read afterwards.
    CWalletSalvageReport report;
    {
        CQuietLog quiet;
        CWalletDB::Recover(tovdb, WALLET, true, report);
    }
    SetMockTime(0);
    ASSERT_TRUE(report.Replaced()) << report.strError;
    EXPECT_TRUE(fs::is_symlink(dir.FilePath(WALLET)));
    // read_symlink throws if the path is not a link. The condition turns that case into an empty
    // path, so it shows as a failed comparison instead of an exception.
    EXPECT_EQ(fs::is_symlink(dir.FilePath(WALLET)) ? fs::read_symlink(dir.FilePath(WALLET)) : fs::path(),
              fs::path("volume") / "kept.dat");
    EXPECT_NE(ReadFile(pathTarget), strDamaged);
    EXPECT_EQ(ReadFile(dir.FilePath("wallet.1600000000.bak")), strDamaged);
    // The working file could be built beside the target or beside the link; neither place may
    // still have one.
    EXPECT_FALSE(fs::exists(pathTarget.string() + ".salvage"));
    EXPECT_FALSE(fs::exists(dir.FilePath("wallet.dat.salvage")));

    EXPECT_EQ(tovdb.Verify(WALLET, nullptr), VERIFY_CLEAN);
    WalletLoadResult result;
    std::unique_ptr<CWallet> pwallet = Load(result);
    EXPECT_EQ(result, WALLET_LOAD_OK);
    for (const CKey& key : vKeys) EXPECT_TRUE(pwallet->HaveKey(key.GetPubKey().GetID()));
}

// A salvage that yields nothing leaves the damaged file where it was: a
// missing wallet file would make the next start create a new wallet.
TEST_F(WalletLoadTest, FruitlessSalvageLeavesTheFileInPlace)
{
    CWalletTestDir dir("load-fruitless");
    WriteWalletThenDamageIt(dir);
    std::string strData = ReadFile(dir.FilePath(WALLET));
    // The helper has already damaged a page in the middle. Losing the first 512 bytes as well
    // leaves the salvage nothing to find.
    for (size_t i = 0; i < 512; i++) strData[i] = static_cast<char>(0xA5); // the file's own header
    WriteFile(dir.FilePath(WALLET), strData);
    ASSERT_TRUE(tovdb.Open(dir.Path()));
    // Here Recover is passed as the recovery function, so Verify starts the salvage itself and
    // reports failure when it yields nothing.
    EXPECT_EQ(tovdb.Verify(WALLET, CWalletDB::Recover), VERIFY_FAILED);
    EXPECT_EQ(ReadFile(dir.FilePath(WALLET)), strData);
    // The backup's name depends on the clock, which is not frozen here, so the directory is
    // searched for a name containing ".bak".
    for (fs::directory_iterator it(dir.Path()), end; it != end; ++it)
        EXPECT_EQ(it->path().filename().string().find(".bak"), std::string::npos) << it->path();
}

namespace {

// Five keys and a few names in a file that is flushed and closed, whole.
std::vector<CKey> WriteIntactWallet()
{
    std::vector<CKey> vKeys;
    {
        CWalletDB db(WALLET, "cr+");
        for (int i = 0; i < 5; i++) {
            vKeys.push_back(NewKey());
            db.WriteKey(vKeys.back().GetPubKey(), vKeys.back().GetPrivKey(), CKeyMetadata(1000 + i));
        }
        for (int i = 0; i < 3; i++) db.WriteName(strprintf("addr%03d", i), "name");
    }
    // Leaves a complete file that is closed, so that a test can read its bytes or open the
    // environment anew.
    tovdb.Flush(true);
    return vKeys;
}

// Reopens the environment in the test's directory, then salvages with the log silenced. Because
// the function returns a value it uses EXPECT_TRUE: the fatal ASSERT macros work only in functions
// that return void.
CWalletSalvageReport RecoverWithReport(const CWalletTestDir& dir, bool fOnlyKeys)
{
    CWalletSalvageReport report;
    EXPECT_TRUE(tovdb.Open(dir.Path()));
    CQuietLog quiet;
    CWalletDB::Recover(tovdb, WALLET, fOnlyKeys, report);
    return report;
}

} // namespace

// Each way a salvage can end is told apart: whether the file was replaced,
// what was kept, what was lost and where the damaged file went.
TEST_F(WalletLoadTest, SalvageReportSaysWhatHappened)
{
    // The time stays frozen for the whole test, so each salvage wants the same backup name.
    // Separate directories keep the blocks apart, and the second block relies on the clash.
    // TearDown ends the mocked time.
    SetMockTime(1600000000);
    {
        CWalletTestDir dir("salvage-damaged");
        WriteWalletThenDamageIt(dir);
        // The aggressive dump of a damaged page repeats records: the copies
        // are refused, and nothing of what the dump holds is lost.
        const CWalletSalvageReport report = RecoverWithReport(dir, false);
        EXPECT_EQ(report.outcome, CWalletSalvageReport::COMPLETE);
        EXPECT_TRUE(report.Replaced());
        EXPECT_GE(report.nKeysStored, 5u);
        EXPECT_GT(report.nRecordsStored, 300u);
        EXPECT_EQ(report.strBackup, "wallet.1600000000.bak");
        EXPECT_TRUE(fs::exists(dir.FilePath(report.strBackup)));
    }
    {
        CWalletTestDir dir("salvage-intact");
        WriteIntactWallet();
        ASSERT_TRUE(tovdb.Open(dir.Path()));
        {
            CQuietLog quiet;
            // The first salvage succeeds and takes the backup name, even though the wallet was
            // intact.
            EXPECT_TRUE(CWalletDB::Recover(tovdb, WALLET, true));
        }
        // Closed before the files are read as plain bytes, so that the comparison further down
        // starts from what is really on disk.
        tovdb.Close();
        // A second salvage in the same second would need the backup name the
        // first one took: it leaves both files as they are.
        const std::string strBefore = ReadFile(dir.FilePath(WALLET));
        const std::string strBackup = ReadFile(dir.FilePath("wallet.1600000000.bak"));
        const CWalletSalvageReport report = RecoverWithReport(dir, true);
        EXPECT_EQ(report.outcome, CWalletSalvageReport::FAILED);
        EXPECT_NE(report.strError.find("wallet.1600000000.bak"), std::string::npos) << report.strError;
        EXPECT_FALSE(report.Replaced());
        tovdb.Close();
        EXPECT_EQ(ReadFile(dir.FilePath(WALLET)), strBefore);
        EXPECT_EQ(ReadFile(dir.FilePath("wallet.1600000000.bak")), strBackup);
    }
    {
        // A key record that does not read back is dropped, and said to be.
        CWalletTestDir dir("salvage-badkey");
        WriteIntactWallet();
        // A "key" record with a well-formed key but only three bytes as its value, added to the
        // five good ones.
        ASSERT_TRUE(WriteRawRecord(WALLET, RecordKey(std::string("key"), NewKey().GetPubKey()), Bytes{0x02, 0x01, 0x00}));
        tovdb.Flush(true);
        const CWalletSalvageReport report = RecoverWithReport(dir, true);
        EXPECT_EQ(report.outcome, CWalletSalvageReport::PARTIAL);
        // The dump of the file went without errors; the loss lies in one record's contents. The
        // result is therefore PARTIAL, with five keys stored and one dropped.
        EXPECT_FALSE(report.fSalvageErrors);
        EXPECT_EQ(report.nKeysStored, 5u);
        EXPECT_EQ(report.nKeysDropped, 1u);
    }
    {
        CWalletTestDir dir("salvage-nokeys");
        {
            CWalletDB db(WALLET, "cr+");
            db.WriteName("addr", "name");
        }
        tovdb.Flush(true);
        const std::string strBefore = ReadFile(dir.FilePath(WALLET));
        const CWalletSalvageReport report = RecoverWithReport(dir, true);
        EXPECT_EQ(report.outcome, CWalletSalvageReport::NOTHING_FOUND);
        // Records were found, but none that a keys-only salvage keeps. The outcome is
        // NOTHING_FOUND all the same, and the file stays as it was.
        EXPECT_GT(report.nRecordsFound, 0u);
        tovdb.Close();
        EXPECT_EQ(ReadFile(dir.FilePath(WALLET)), strBefore);
    }
}

// A keys-only salvage of an encrypted wallet keeps what its next start needs:
// the default key and the pool entries of the keys it kept, so the locked
// wallet never has to make a key. A pool entry of a key it lost goes.
TEST_F(WalletLoadTest, KeysOnlySalvageKeepsTheDefaultKeyAndThePool)
{
    CWalletTestDir dir("salvage-crypted");
    mapArgs["-keypool"] = "3";
    CPubKey pubkeyDefault;
    std::set<int64_t> setPool;
    {
        WalletLoadResult result;
        std::unique_ptr<CWallet> pwallet = Load(result);
        pubkeyDefault = pwallet->GenerateNewKey();
        ASSERT_TRUE(pwallet->SetDefaultKey(pubkeyDefault));
        CQuietLog quiet;
        ASSERT_TRUE(pwallet->EncryptWallet("pass"));
        // Copied because the wallet object ends with this block. The set is taken after
        // encryption, so it lists the entries the salvage has to keep.
        setPool = pwallet->setKeyPool;
    }
    mapArgs.erase("-keypool");
    ASSERT_EQ(setPool.size(), 3u);
    // Entry 99 belongs to a key that is not in the wallet, so the salvage should leave it out. The
    // cast matters: pool numbers are 64-bit in the record key, and a plain int would produce
    // different key bytes.
    ASSERT_TRUE(WriteRawRecord(WALLET, RecordKey(std::string("pool"), static_cast<int64_t>(99)), DiskBytes(CKeyPool(NewKey().GetPubKey()))));
    tovdb.Flush(true);
    // Counted from the file instead of being written as a constant, since it depends on how many
    // keys the pool and the encryption have produced.
    size_t nKeyRecords = 0;
    for (const auto& item : ReadWalletRecords(WALLET)) {
        CDataStream ssKey(item.first, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        std::string strType;
        ssKey >> strType;
        if (IsKeyType(strType)) nKeyRecords++;
    }
    // ReadWalletRecords has opened the file again, so it is flushed and closed a second time
    // before the salvage.
    tovdb.Flush(true);

    const CWalletSalvageReport report = RecoverWithReport(dir, true);
    EXPECT_EQ(report.outcome, CWalletSalvageReport::COMPLETE);
    EXPECT_EQ(report.nKeysStored, nKeyRecords);
    // The key records, one default key and the three pool entries; 10 key records would make 14.
    // Entry 99 is not in the sum, and leaving it out still counts as COMPLETE.
    EXPECT_EQ(report.nRecordsStored, nKeyRecords + 1 + setPool.size());
    tovdb.Close();

    WalletLoadResult result;
    // Starts as true, so the check below shows that the load reported a known wallet.
    bool fFirstRun = true;
    std::unique_ptr<CWallet> pwallet = Load(result, nullptr, &fFirstRun);
    ASSERT_EQ(result, WALLET_LOAD_OK);
    EXPECT_FALSE(fFirstRun);
    EXPECT_TRUE(pwallet->pubkeyDefault == pubkeyDefault);
    EXPECT_EQ(pwallet->setKeyPool, setPool);
    EXPECT_TRUE(pwallet->IsLocked());
    // The right passphrase still opens the wallet, so the salvage has kept the master key along
    // with the encrypted keys.
    EXPECT_TRUE(pwallet->Unlock("pass"));
}

// A key of unknown age (birth time 0, as imports once stored it) may have
// been paid in any block: every later rescan starts at the beginning, whatever
// order the key records come in.
TEST_F(WalletLoadTest, KeyOfUnknownAgeMakesTheEarliestKeyTimeOne)
{
    const struct {
        std::vector<int64_t> vBirthTimes; // by the keys' order in the file
        int64_t nEarliest;
    } cases[] = {{{0, 5000, 6000}, 1}, {{5000, 0, 6000}, 1}, {{6000, 5000, 0}, 1}, {{6000, 5000, 7000}, 5000}};
    for (const auto& c : cases) {
        CWalletTestDir dir("load-keytime");
        std::vector<CKey> vKeys;
        for (size_t i = 0; i < c.vBirthTimes.size(); i++) vKeys.push_back(NewKey());
        // The database returns records sorted by key. Sorting the new keys by their serialized
        // public keys makes the i-th birth time belong to the i-th key that the load reads;
        // otherwise the order under test would be random.
        std::sort(vKeys.begin(), vKeys.end(),
                  [](const CKey& a, const CKey& b) { return DiskBytes(a.GetPubKey()) < DiskBytes(b.GetPubKey()); });
        {
            CWalletDB db(WALLET, "cr+");
            for (size_t i = 0; i < vKeys.size(); i++)
                ASSERT_TRUE(db.WriteKey(vKeys[i].GetPubKey(), vKeys[i].GetPrivKey(), CKeyMetadata(c.vBirthTimes[i])));
        }
        WalletLoadResult result;
        std::unique_ptr<CWallet> pwallet = Load(result);
        EXPECT_EQ(result, WALLET_LOAD_OK);
        EXPECT_EQ(pwallet->nEarliestKeyTime, c.nEarliest) << c.vBirthTimes[0] << " " << c.vBirthTimes[1];
    }
}
