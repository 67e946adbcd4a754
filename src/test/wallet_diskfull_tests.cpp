// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A volume that fills while the wallet writes: the database library's writes
// fail with ENOSPC from a chosen write on, as a full disk makes them fail. Every
// call that could not write must say so and raise the warning, and once space
// returns the next start must find everything a call had acknowledged.

#include "test/spend_fixture.h"
#include "test/wallet_fixture.h"

#include "base58.h"
#include "hash.h"
#include "key.h"
#include "main.h"
#include "tovrikrpc.h"
#include "wallet.h"
#include "walletdb.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace {

const char* const WALLET = "wallet.dat";

// The full volume: the library's writes into the data directory fail once
// nWritesLeft of them have gone through. Process-global, as the library's
// replaceable system calls are.
std::atomic<int> nWritesLeft{INT_MAX};
std::atomic<int> nWritesRefused{0};
std::atomic<bool> fOverwritesFit{false}; // a write within the file's present size still succeeds
std::string strFullDir;
std::string strFailingFile; // when set, the one file whose writes fail; the others' succeed

bool RefuseWrite(int fd, size_t n, off_t nOffset)
{
    char szLink[64];
    char szPath[4096];
    snprintf(szLink, sizeof(szLink), "/proc/self/fd/%d", fd);
    const ssize_t nLen = readlink(szLink, szPath, sizeof(szPath) - 1);
    if (nLen <= 0) return false;
    szPath[nLen] = '\0';
    if (strncmp(szPath, strFullDir.c_str(), strFullDir.size()) != 0) return false;
    if (!strFailingFile.empty() && strFailingFile != szPath) return false;
    if (nWritesLeft.fetch_sub(1) > 0) return false;
    struct stat st;
    if (fOverwritesFit && nOffset >= 0 && fstat(fd, &st) == 0 && nOffset + static_cast<off_t>(n) <= st.st_size)
        return false;
    nWritesLeft = 0;
    nWritesRefused++;
    errno = ENOSPC;
    return true;
}

ssize_t FullWrite(int fd, const void* p, size_t n)
{
    return RefuseWrite(fd, n, lseek(fd, 0, SEEK_CUR)) ? -1 : ::write(fd, p, n);
}

ssize_t FullPwrite(int fd, const void* p, size_t n, off_t nOffset)
{
    return RefuseWrite(fd, n, nOffset) ? -1 : ::pwrite(fd, p, n, nOffset);
}

/** While it lives, the volume of dir fills after nAllowed more library writes
 *  (with fOverwrites, writes into blocks the files already have still
 *  succeed); its end is the space that returns. With strFile, only the writes
 *  into that file of dir fail, as when its blocks alone cannot be written. */
class CFullDisk
{
public:
    CFullDisk(const fs::path& dir, int nAllowed, bool fOverwrites = false, const std::string& strFile = "")
    {
        strFullDir = fs::canonical(dir).string();
        strFailingFile = strFile.empty() ? "" : (fs::canonical(dir) / strFile).string();
        fOverwritesFit = fOverwrites;
        nWritesRefused = 0;
        nWritesLeft = nAllowed;
        db_env_set_func_write(FullWrite);
        db_env_set_func_pwrite(FullPwrite);
    }
    ~CFullDisk()
    {
        db_env_set_func_write(nullptr);
        db_env_set_func_pwrite(nullptr);
        nWritesLeft = INT_MAX;
        strFailingFile.clear();
    }
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;

    static int Refused() { return nWritesRefused; }
};

/** Clears the process's record of failed writes, and the warning, on both
 *  ends of a run. */
class CWriteFailureReset
{
public:
    CWriteFailureReset() { Reset(); }
    ~CWriteFailureReset() { Reset(); }
    CWriteFailureReset(const CWriteFailureReset&) = delete;
    CWriteFailureReset& operator=(const CWriteFailureReset&) = delete;

private:
    static void Reset()
    {
        tovdb.fWriteFailed = false;
        SetMiscWarning("");
    }
};

// One step: a key, its label and a payment to it; true when all three were
// acknowledged. A refusal may come as false or as an exception.
bool WriteStep(CWallet& wallet, int nStep)
{
    const CKey key = StepKey(nStep);
    try {
        if (!wallet.AddKey(key)) return false;
        if (!wallet.SetAddressBookName(key.GetPubKey().GetID(), StepLabel(nStep))) return false;
        HOLD_LOCK(cs_main);
        return wallet.AddToWallet(StepTx(&wallet, nStep));
    } catch (const std::exception&) {
        return false;
    }
}

// Steps 0 .. nSteps-1 on wallet, with a flush pass after every third and a
// compacting rewrite after every fifth; fnAfterStep(nStep) runs after each
// acknowledged step, before its rewrite. Stops at the first refused step and
// returns the last acknowledged one, -1 for none.
template <typename Fn>
int RunWriteSteps(CWallet& wallet, int nSteps, Fn fnAfterStep)
{
    int nAcknowledged = -1;
    for (int nStep = 0; nStep < nSteps; nStep++) {
        if (!WriteStep(wallet, nStep)) break;
        nAcknowledged = nStep;
        if (nStep % 3 == 1) {
            CWalletFlushState state{nWalletDBUpdated, nWalletDBUpdated - 1, GetTime() - 10};
            FlushWalletDBPass(WALLET, state);
        }
        fnAfterStep(nStep);
        if (nStep % 5 == 3) CDB::Rewrite(WALLET);
    }
    return nAcknowledged;
}

// Steps 0 .. nLast must all be in the wallet file of the current data directory.
void ExpectSteps(const std::string& strWhere, int nLast)
{
    std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
    bool fFirstRun;
    WalletLoadResult result;
    {
        CQuietLog quiet;
        result = pwallet->LoadWallet(fFirstRun);
    }
    ASSERT_EQ(result, WALLET_LOAD_OK) << strWhere;
    for (int nStep = 0; nStep <= nLast; nStep++) {
        const CKeyID keyID = StepKey(nStep).GetPubKey().GetID();
        ASSERT_TRUE(pwallet->HaveKey(keyID)) << strWhere << " step " << nStep;
        ASSERT_EQ(pwallet->mapAddressBook.count(keyID), 1u) << strWhere << " step " << nStep;
        EXPECT_EQ(pwallet->mapAddressBook[keyID], StepLabel(nStep)) << strWhere;
        ASSERT_EQ(pwallet->mapWallet.count(StepTx(pwallet.get(), nStep).GetHash()), 1u) << strWhere << " step " << nStep;
    }
}

void ExpectWarned(const std::string& strWhere)
{
    EXPECT_NE(GetMiscWarning().find(std::strerror(ENOSPC)), std::string::npos) << strWhere << ": " << GetMiscWarning();
    EXPECT_TRUE(tovdb.fWriteFailed) << strWhere;
}

} // namespace

// The disk fills at a different write of each run, among key, label and
// payment writes, flush passes, backups and compacting rewrites; the stop then
// runs on the full disk, which refuses every write or only those that need new
// blocks. A call that answered true must survive, a backup that answered true must hold what was acknowledged before
// it, and any refused write must leave the warning, the failed stop and logs
// that the next start recovers from.
TEST(WalletFullDiskTest, AcknowledgedWritesSurviveADiskThatFills)
{
    const int STEPS = 12;
    for (bool fOverwrites : {false, true})
    for (int nAllowed : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377, 610}) {
        const std::string strWhere =
            strprintf("disk full after %d writes%s", nAllowed, fOverwrites ? ", overwrites fit" : "");
        CWalletTestDir dir("wallet-diskfull");
        CWriteFailureReset reset;
        int nAcknowledged = -1;
        int nBackedUp = -2; // the last step the last acknowledged backup holds; -2: none
        bool fStopFailed = false;
        {
            CQuietLog quiet;
            std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
            bool fFirstRun;
            ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK);
            CFullDisk full(dir.Path(), nAllowed, fOverwrites);
            nAcknowledged = RunWriteSteps(*pwallet, STEPS, [&](int nStep) {
                if (nStep % 4 == 2 && BackupWallet(*pwallet, (dir.Path() / "backup.dat").string()))
                    nBackedUp = nStep;
            });
            pwallet.reset();
            tovdb.Flush(true);
            fStopFailed = tovdb.fWriteFailed;
            if (CFullDisk::Refused() > 0) ExpectWarned(strWhere);
            tovdb.Close();
        }
        if (nAllowed == 610) {
            EXPECT_EQ(CFullDisk::Refused(), 0) << "the last run should never fill the disk";
        }
        EXPECT_EQ(fStopFailed, CFullDisk::Refused() > 0) << strWhere;
        ExpectSteps(strWhere, nAcknowledged);
        tovdb.Close();
        if (nBackedUp >= -1) {
            fs::copy_file(dir.Path() / "backup.dat", dir.Path() / WALLET, fs::copy_option::overwrite_if_exists);
            fs::remove_all(dir.Path() / "database");
            ExpectSteps(strWhere + ", backup", nBackedUp);
        }
    }
}

// Only the wallet file's page writes fail, from a different write of each run
// on, while its log records still reach the disk. Whatever was acknowledged
// must be found by the next start once the writes succeed again.
TEST(WalletFullDiskTest, AcknowledgedWritesSurvivePageWritesThatFail)
{
    const int STEPS = 12;
    for (int nAllowed : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55}) {
        const std::string strWhere = strprintf("page writes fail after %d writes", nAllowed);
        CWalletTestDir dir("wallet-pagefail");
        CWriteFailureReset reset;
        int nAcknowledged = -1;
        {
            CQuietLog quiet;
            std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
            bool fFirstRun;
            ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK);
            CFullDisk full(dir.Path(), nAllowed, false, WALLET);
            nAcknowledged = RunWriteSteps(*pwallet, STEPS, [](int) {});
            pwallet.reset();
            tovdb.Flush(true);
            if (CFullDisk::Refused() > 0) ExpectWarned(strWhere);
            tovdb.Close();
        }
        ExpectSteps(strWhere, nAcknowledged);
        tovdb.Close();
    }
}

// The disk fills, or only the wallet file's page writes fail, at a different
// write of an encryption: the commit, the new key pool, the rewrite or the log
// discard. No key may be lost, whatever encryptwallet answered; a refused
// write must leave the warning; once space returns the next start finds the
// keys behind the passphrase, or still in plain when the encryption never
// committed.
TEST(WalletFullDiskTest, EncryptionOnADiskThatFillsLosesNoKey)
{
    const int KEYS = 6;
    const SecureText strPass("full disk passphrase");
    for (bool fPagesOnly : {false, true})
    for (int nAllowed : {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 100000}) {
        const std::string strWhere =
            strprintf("%s after %d writes", fPagesOnly ? "page writes fail" : "disk full", nAllowed);
        CWalletTestDir dir("wallet-diskfull-encrypt");
        CWriteFailureReset reset;
        mapArgs["-keypool"] = "10";
        {
            CQuietLog quiet;
            std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
            bool fFirstRun;
            ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK);
            for (int nStep = 0; nStep < KEYS; nStep++) ASSERT_TRUE(WriteStep(*pwallet, nStep));
            pwallet->TopUpKeyPool();
            bool fEncrypted = false;
            {
                CFullDisk full(dir.Path(), nAllowed, false, fPagesOnly ? WALLET : "");
                try {
                    fEncrypted = pwallet->EncryptWallet(strPass);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << strWhere << ": EncryptWallet raised " << e.what();
                }
                // An encryption the file did not take leaves memory as it was:
                // unencrypted, every key usable.
                if (!fEncrypted) {
                    EXPECT_FALSE(pwallet->IsEncrypted()) << strWhere;
                    EXPECT_TRUE(pwallet->mapCryptMasterKeys.empty()) << strWhere;
                    for (int nStep = 0; nStep < KEYS; nStep++) {
                        CKey key;
                        EXPECT_TRUE(pwallet->GetKey(StepKey(nStep).GetPubKey().GetID(), key)) << strWhere << " key " << nStep;
                    }
                }
                pwallet.reset();
                tovdb.Flush(true);
                if (CFullDisk::Refused() > 0) ExpectWarned(strWhere);
                tovdb.Close();
            }
            if (nAllowed == 100000) {
                EXPECT_TRUE(fEncrypted);
                EXPECT_EQ(CFullDisk::Refused(), 0);
            }
        }
        std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
        bool fFirstRun;
        {
            CQuietLog quiet;
            ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK) << strWhere;
        }
        if (pwallet->IsEncrypted()) {
            ASSERT_TRUE(pwallet->Unlock(strPass)) << strWhere;
        }
        for (int nStep = 0; nStep < KEYS; nStep++) {
            CKey key;
            ASSERT_TRUE(pwallet->GetKey(StepKey(nStep).GetPubKey().GetID(), key)) << strWhere << " key " << nStep;
            bool fCompressed;
            EXPECT_TRUE(key.GetSecret(fCompressed) == StepKey(nStep).GetSecret(fCompressed)) << strWhere;
        }
        pwallet.reset();
        tovdb.Close();
        mapArgs.erase("-keypool");
    }
}

// A change the chain made while the wallet's writes fail stays in memory: the
// spender is held and the coin it spends is not offered, the best-block record
// stays behind it, and once writes succeed again the next tip writes both, so
// that the next start finds them.
TEST(WalletFullDiskTest, ChangesOfTheChainStayInMemoryWhileTheDiskIsFull)
{
    CWalletTestDir dir("wallet-diskfull-chain");
    CWriteFailureReset reset;
    CQuietLog quiet;
    std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
    bool fFirstRun;
    ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK);
    ASSERT_TRUE(WriteStep(*pwallet, 0));
    const uint256 hashCoin = StepTx(pwallet.get(), 0).GetHash();
    CTransaction txSpend;
    txSpend.nTime = 1500000100;
    txSpend.vin.emplace_back(COutPoint(hashCoin, 0));
    CScript scriptOther;
    scriptOther.SetDestination(CKeyID(uint160(4242)));
    txSpend.vout.emplace_back(900, scriptOther);
    CBlockLocator locBefore, locAfter;
    locBefore.vBlockHashes.push_back(uint256(111));
    locAfter.vBlockHashes.push_back(uint256(222));
    HOLD_LOCK(cs_main);
    pwallet->SetBestChain(locBefore);

    auto fnBestBlock = [&]() {
        CBlockLocator loc;
        EXPECT_TRUE(CWalletDB(WALLET).ReadBestBlock(loc));
        return loc.vBlockHashes.empty() ? uint256(0) : loc.vBlockHashes[0];
    };
    {
        CFullDisk full(dir.Path(), 0);
        EXPECT_TRUE(pwallet->AddToWalletIfInvolvingMe(txSpend, nullptr, true, false));
        EXPECT_GT(CFullDisk::Refused(), 0);
        HOLD_LOCK(pwallet->cs_walletState);
        EXPECT_TRUE(pwallet->mapWallet.count(txSpend.GetHash()));
        EXPECT_TRUE(pwallet->mapWallet[hashCoin].IsSpent(0));
        EXPECT_EQ(pwallet->setTxUnwritten.size(), 2u);
        EXPECT_NE(GetMiscWarning().find("could not record the changes of 2 of its transactions"), std::string::npos)
            << GetMiscWarning();
        pwallet->SetBestChain(locAfter);
        EXPECT_EQ(fnBestBlock(), uint256(111)) << "the record stays behind what memory holds";
    }
    pwallet->SetBestChain(locAfter);
    EXPECT_TRUE(pwallet->setTxUnwritten.empty());
    EXPECT_EQ(fnBestBlock(), uint256(222));
    EXPECT_EQ(GetMiscWarning().find("could not record"), std::string::npos) << GetMiscWarning();

    pwallet.reset();
    tovdb.Flush(true);
    tovdb.Close();
    pwallet.reset(new CWallet(WALLET));
    ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK);
    {
        HOLD_LOCK(pwallet->cs_walletState);
        EXPECT_TRUE(pwallet->mapWallet.count(txSpend.GetHash()));
        EXPECT_TRUE(pwallet->mapWallet[hashCoin].IsSpent(0));
    }
    pwallet.reset();
    tovdb.Close();
}

// ---------------------------------------------------------------------------
// What the commands answer on a full disk

namespace {

const char* const PAYMENT_COMMANDS[] = {"sendtoaddress", "sendmany", "sendfrom"};

// The spend fixture's wallet as the main wallet, stopped and started again
// from its file as a restart of the node would: the environment closed with
// whatever the disk allows (the logs kept when a write failed), then the
// wallet loaded anew in its place.
class CAnswerFixture
{
public:
    explicit CAnswerFixture(const std::string& strTag) : fixture(strTag) { pwalletMain = &fixture.Wallet(); }
    ~CAnswerFixture()
    {
        if (pwalletReloaded) UnregisterWallet(pwalletReloaded.get());
        pwalletMain = nullptr;
        pwalletReloaded.reset();
        SetMiscWarning("");
        tovdb.fWriteFailed = false;
    }
    CAnswerFixture(const CAnswerFixture&) = delete;
    CAnswerFixture& operator=(const CAnswerFixture&) = delete;

    CWallet& Wallet() { return *pwalletMain; }

    void Stop()
    {
        UnregisterWallet(pwalletMain);
        pwalletMain = nullptr;
        CQuietLog quiet;
        tovdb.Flush(true);
        tovdb.Close();
    }
    ::testing::AssertionResult Start()
    {
        std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
        bool fFirstRun;
        WalletLoadResult result;
        {
            CQuietLog quiet;
            result = pwallet->LoadWallet(fFirstRun);
        }
        if (result != WALLET_LOAD_OK) return ::testing::AssertionFailure() << "load result " << result;
        if (pwalletReloaded) UnregisterWallet(pwalletReloaded.get());
        pwalletReloaded = std::move(pwallet);
        RegisterWallet(pwalletReloaded.get());
        pwalletMain = pwalletReloaded.get();
        return ::testing::AssertionSuccess();
    }
    int64_t Balance()
    {
        HOLD_LOCK(cs_main);
        return pwalletMain->GetBalance();
    }

private:
    CSpendFixture fixture;
    std::unique_ptr<CWallet> pwalletReloaded;
};

// The answer of a command: "" and its result, or its error as "code message".
std::string Answer(const std::string& strMethod, const std::string& strParams, json::Value& result)
{
    CQuietLog quiet;
    try {
        result = tableRPC.execute(strMethod, ReadJSON(strParams).get_array());
    } catch (const json::Object& error) {
        return strprintf("%d %s", json::find_value(error, "code").get_int(), json::find_value(error, "message").get_str().c_str());
    }
    return "";
}

std::string PaymentParams(const std::string& strMethod, const std::string& strTo)
{
    const std::string strQuoted = "\"" + strTo + "\"";
    if (strMethod == "sendtoaddress") return "[" + strQuoted + ", 1.5]";
    if (strMethod == "sendfrom") return "[\"\", " + strQuoted + ", 1.25]";
    return "[\"\", {" + strQuoted + ": 1.75}]";
}

size_t PoolAndRelaySize()
{
    size_t nSize = 0;
    {
        HOLD_LOCK(mempool.cs_pool);
        nSize += mempool.mapPoolTx.size();
    }
    HOLD_LOCK(cs_mapRelay);
    return nSize + mapRelay.size();
}

const char* const ENCRYPTED_ANSWER =
    "wallet encrypted; Quorvane server stopping, restart to run with encrypted wallet.  The keypool has been flushed, "
    "you need to make a new backup.";

} // namespace

// Only the wallet file's pages cannot be written: each change reaches the
// database logs, and only the checkpoint when its handle closes, or the detach
// of the rewrite that follows, fails. Each command is the first to meet the
// disk. A committed change is answered as done, with the disk warning up: the
// payment is pooled and relayed, the encryption and the new passphrase are in
// force, and the next start, once space returns, finds each of them. An error
// would make a client that retries pay twice.
TEST(WalletFullDiskTest, CommittedChangesAreAnsweredAsDone)
{
    CAnswerFixture node("diskfull-answers");
    const std::string strTo = CTovrikAddress(CKeyID(uint160(4242))).ToString();
    const SecureText strOld("full disk passphrase"), strNew("new passphrase");
    std::vector<uint256> vPaid;
    int64_t nBalance = 0;
    {
        CFullDisk full(GetDataDir(), 0, false, WALLET);
        auto fnRun = [&](const std::string& strMethod, const std::string& strParams, json::Value& result) {
            CWriteFailureReset reset;
            const int nRefusedBefore = CFullDisk::Refused();
            const std::string strError = Answer(strMethod, strParams, result);
            EXPECT_GT(CFullDisk::Refused(), nRefusedBefore) << strMethod << " never met the disk";
            ExpectWarned(strMethod);
            return strError;
        };
        json::Value result;
        for (const char* pszMethod : PAYMENT_COMMANDS) {
            const std::string strError = fnRun(pszMethod, PaymentParams(pszMethod, strTo), result);
            EXPECT_EQ(strError, "") << pszMethod;
            if (!strError.empty()) continue;
            const uint256 hash(result.get_str());
            EXPECT_TRUE(CSpendFixture::Pooled(hash)) << pszMethod;
            EXPECT_TRUE(CSpendFixture::Relayed(hash)) << pszMethod;
            EXPECT_EQ(node.Wallet().mapWallet.count(hash), 1u) << pszMethod;
            vPaid.push_back(hash);
        }
        nBalance = node.Balance();

        EXPECT_EQ(fnRun("encryptwallet", "[\"full disk passphrase\"]", result), "");
        EXPECT_EQ(result, json::Value(ENCRYPTED_ANSWER));
        EXPECT_TRUE(node.Wallet().IsEncrypted());
        EXPECT_EQ(fnRun("walletpassphrasechange", "[\"full disk passphrase\", \"new passphrase\"]", result), "");
        EXPECT_FALSE(node.Wallet().Unlock(strOld));
        EXPECT_TRUE(node.Wallet().Unlock(strNew));
        node.Wallet().Lock();
        node.Stop();
    }
    ASSERT_TRUE(node.Start());
    for (const uint256& hash : vPaid) EXPECT_EQ(node.Wallet().mapWallet.count(hash), 1u) << hash.GetHex();
    EXPECT_EQ(node.Balance(), nBalance);
    EXPECT_TRUE(node.Wallet().IsEncrypted());
    EXPECT_FALSE(node.Wallet().Unlock(strOld));
    EXPECT_TRUE(node.Wallet().Unlock(strNew));
}

// Nothing can be written: each change fails before its commit, and the
// command fails with the disk's error and changes nothing, in memory or at
// the next start. A payment is neither pooled nor relayed, and with a full
// key pool it fails at its own record, not at a top-up; a passphrase that was
// right is not called wrong.
TEST(WalletFullDiskTest, ChangesThatCannotCommitFailAndChangeNothing)
{
    CAnswerFixture node("diskfull-refusals");
    {
        HOLD_LOCK(node.Wallet().cs_walletState);
        node.Wallet().TopUpKeyPool();
    }
    const size_t nKeyPool = node.Wallet().setKeyPool.size();
    const std::string strTo = CTovrikAddress(CKeyID(uint160(4243))).ToString();
    const std::string strNoSpace = std::strerror(ENOSPC);
    const int64_t nBalance = node.Balance();
    const size_t nTxs = node.Wallet().mapWallet.size();
    json::Value result;
    for (const char* pszMethod : PAYMENT_COMMANDS) {
        {
            CWriteFailureReset reset;
            CFullDisk full(GetDataDir(), 0);
            const size_t nPoolAndRelay = PoolAndRelaySize();
            const std::string strError = Answer(pszMethod, PaymentParams(pszMethod, strTo), result);
            EXPECT_EQ(strError, "-4 Error: the wallet database could not be written: " + strNoSpace) << pszMethod;
            EXPECT_EQ(node.Wallet().mapWallet.size(), nTxs) << pszMethod;
            EXPECT_EQ(PoolAndRelaySize(), nPoolAndRelay) << pszMethod;
            EXPECT_EQ(node.Balance(), nBalance) << pszMethod;
            EXPECT_EQ(node.Wallet().setKeyPool.size(), nKeyPool) << pszMethod;
            node.Stop();
        }
        ASSERT_TRUE(node.Start()) << pszMethod;
        EXPECT_EQ(node.Wallet().mapWallet.size(), nTxs) << pszMethod;
        EXPECT_EQ(node.Balance(), nBalance) << pszMethod;
        EXPECT_EQ(node.Wallet().setKeyPool.size(), nKeyPool) << pszMethod;
    }

    // Only the change key's leaving the pool cannot be written: the payment
    // goes with it, or a stored payment would leave its change key in the
    // pool on disk, to be handed out again after a restart.
    {
        CWriteFailureReset reset;
        InstallRefusingDb(WALLET)->fRefuseDel = true;
        const size_t nPoolAndRelay = PoolAndRelaySize();
        EXPECT_EQ(Answer("sendtoaddress", PaymentParams("sendtoaddress", strTo), result),
                  "-4 Error: the wallet database could not be written: " + std::string(std::strerror(EACCES)));
        EXPECT_EQ(node.Wallet().mapWallet.size(), nTxs);
        EXPECT_EQ(PoolAndRelaySize(), nPoolAndRelay);
        EXPECT_EQ(node.Wallet().setKeyPool.size(), nKeyPool);
        node.Stop();
    }
    ASSERT_TRUE(node.Start());
    EXPECT_EQ(node.Wallet().mapWallet.size(), nTxs);
    EXPECT_EQ(node.Wallet().setKeyPool.size(), nKeyPool);

    const SecureText strOld("full disk passphrase"), strNew("new passphrase");
    {
        CWriteFailureReset reset;
        CFullDisk full(GetDataDir(), 0);
        EXPECT_EQ(Answer("encryptwallet", "[\"full disk passphrase\"]", result),
                  "-16 Error: Failed to encrypt the wallet: the wallet database could not be written (" + strNoSpace +
                      "). The wallet is unencrypted, as it was.");
        EXPECT_FALSE(node.Wallet().IsEncrypted());
        node.Stop();
    }
    ASSERT_TRUE(node.Start());
    EXPECT_FALSE(node.Wallet().IsEncrypted());

    ASSERT_EQ(Answer("encryptwallet", "[\"full disk passphrase\"]", result), "");
    {
        CWriteFailureReset reset;
        CFullDisk full(GetDataDir(), 0);
        EXPECT_EQ(Answer("walletpassphrasechange", "[\"full disk passphrase\", \"new passphrase\"]", result),
                  "-4 Error: the wallet database could not be written: " + strNoSpace);
        EXPECT_TRUE(node.Wallet().IsLocked());
        EXPECT_TRUE(node.Wallet().Unlock(strOld));
        node.Wallet().Lock();
        node.Stop();
    }
    ASSERT_TRUE(node.Start());
    EXPECT_FALSE(node.Wallet().Unlock(strNew));
    EXPECT_TRUE(node.Wallet().Unlock(strOld));
}
