// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The wallet commands through the command table on a file-backed main wallet
// of a test-network node: protection and key pool, addresses and accounts,
// script addresses, validation, messages, balances, moves, listings and the
// dump file, with the refusals and the failed writes they must report.

#include "test/chain_fixture.h"
#include "test/rpc_fixture.h"
#include "test/spend_fixture.h"
#include "test/wallet_fixture.h"

#include "base58.h"
#include "init.h"
#include "rpcdump.h"
#include "tovrikrpc.h"
#include "util.h"
#include "wallet.h"
#include "walletdb.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace json;

namespace fs = boost::filesystem;

namespace {

// The name is shared by the wallet that SetUp opens, the paths the backup and dump tests check,
// and the refusing database. The refusing database must be installed under this same name, or the
// writes it is meant to refuse would go through another file.
const char* const WALLET = "wallet.dat";

// The error the command reports, as "code message"; "" when it succeeds.
std::string ErrorOfArray(const std::string& strMethod, const Array& params)
{
    // An empty error object is the mark of success. Otherwise code and message are joined by one
    // space, so a refusal reads like "-8 Negative count" and a test can compare both in one
    // string.
    const Object error = CallRPCTableErrorObject(strMethod, params);
    if (error.empty()) return "";
    return strprintf("%d %s", find_value(error, "code").get_int(), find_value(error, "message").get_str().c_str());
}

std::string ErrorOf(const std::string& strMethod, const std::string& strParams)
{
    return ErrorOfArray(strMethod, ReadJSON(strParams).get_array());
}

// Waits for cond, checked every 10 ms, for at most nSeconds.
bool WaitFor(const std::function<bool()>& cond, int nSeconds)
{
    // The steady clock keeps the deadline right when the system time is changed during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    // The condition is tested before the deadline, so it is evaluated at least once, and one that
    // already holds returns without a sleep.
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Gives each test a fresh node and a wallet on its own file, reached by the commands through the
// global pwalletMain. Options, the memory pool and the staking-only flag are global too and
// outlive the fixture object, so whatever a test changes in them has to be undone in TearDown.
class RpcWalletTest : public ::testing::Test
{
protected:
    std::unique_ptr<CChainFixtureNode> pnode;
    std::unique_ptr<CWallet> pwallet;
    // Option names that SetArg has put into mapArgs. TearDown erases them instead of restoring an
    // earlier value, so an option that was set before the test would be gone after it.
    std::vector<std::string> vArgsSet;

    // The database environment is closed first, so that the wallet opens in the new node's
    // directory and not in an earlier one. The wallet becomes pwalletMain only after it has
    // loaded; a failed load stops SetUp there, and the test body is then skipped, though TearDown
    // still runs.
    void SetUp() override
    {
        tovdb.Close();
        mapArgs["-flushwallet"] = "0";
        pnode.reset(new CChainFixtureNode("rpcwallet"));
        pwallet.reset(new CWallet(WALLET));
        bool fFirstRun;
        {
            CQuietLog quiet;
            ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK);
        }
        pwalletMain = pwallet.get();
        RegisterWallet(pwallet.get());
        {
            HOLD_LOCK(pwallet->cs_walletState);
            pwallet->TopUpKeyPool();
        }
    }
    // Takes things down in the reverse order of their dependence: unlock threads, then the wallet,
    // then the database environment, then the node. The wait has to come before the wallet is
    // destroyed, and pwalletMain is cleared before the reset so that it does not point at a dead
    // object. The staking-only flag is cleared by hand because a test may end with it set.
    void TearDown() override
    {
        // The unlock threads end within a second once the wallet is locked.
        if (pwallet->IsEncrypted()) CallRPCTable("walletlock");
        WaitForWalletUnlockThreads();
        fWalletUnlockStakingOnly = false;
        UnregisterWallet(pwallet.get());
        mempool.clear();
        pwalletMain = nullptr;
        pwallet.reset();
        tovdb.Close();
        pnode.reset();
        for (const std::string& strName : vArgsSet) mapArgs.erase(strName);
    }

    // Sets a global option for the length of one test. Setting the same name twice is harmless:
    // the later value counts, and the second erase in TearDown finds nothing to do.
    void SetArg(const std::string& strName, const std::string& strValue)
    {
        mapArgs[strName] = strValue;
        vArgsSet.push_back(strName);
    }
    // Both options are needed. With -enableaccounts alone the account commands still refuse and
    // ask for staking to be disabled, as AccountingIsGatedAndMovesAreWhole shows.
    void EnableAccounts()
    {
        SetArg("-enableaccounts", "1");
        SetArg("-staking", "0");
    }
    // Leaves the wallet encrypted and locked under "pass", the passphrase the tests use
    // afterwards. Because the whole answer is compared, this also checks that no older copy of the
    // wallet is named; a test that has made such copies must call encryptwallet itself. A failed
    // ASSERT here returns from this helper alone, and the test goes on.
    void Encrypt()
    {
        CQuietLog quiet;
        ASSERT_EQ(CallRPCTable("encryptwallet", "[\"pass\"]").get_str(),
                  "wallet encrypted; Quorvane server stopping, restart to run with encrypted wallet.  The keypool has been flushed, you need to make a new backup.");
        ASSERT_TRUE(pwallet->IsLocked());
    }
    // Goes through the command and not the wallet object, so it works on whatever pwalletMain
    // points at and leaves an address book entry under strAccount.
    std::string NewAddress(const std::string& strAccount = "")
    {
        return CallRPCTable("getnewaddress", "[" + Quoted(strAccount) + "]").get_str();
    }
    size_t PoolSize()
    {
        HOLD_LOCK(pwallet->cs_walletState);
        return pwallet->setKeyPool.size();
    }
    // A wallet transaction paying nValue to strAddress, waiting in the memory
    // pool (depth 0).
    uint256 AddPayment(const std::string& strAddress, int64_t nValue, uint32_t nSalt)
    {
        // The salt goes into both the time and the spent output, so payments of equal value to one
        // address still get different hashes: salt 3 gives time 1003 and an input from transaction
        // 7003. Reusing a salt with the same address and value would make the same transaction
        // again.
        CWalletTx wtx(pwallet.get());
        wtx.nTime = 1000 + nSalt;
        wtx.vin.emplace_back(COutPoint(uint256(7000 + nSalt), 0));
        CScript script;
        script.SetDestination(CTovrikAddress(strAddress).GetDestination());
        wtx.vout.emplace_back(nValue, script);
        // cs_main is taken before the pool's lock, and the pool's lock is released before the
        // wallet is entered. The transaction joins the pool first, so that it already counts as
        // waiting there when the wallet takes it in. Its input does not exist, which is why it is
        // added unchecked.
        HOLD_LOCK(cs_main);
        {
            HOLD_LOCK(mempool.cs_pool);
            EXPECT_TRUE(mempool.addUnchecked(wtx.GetHash(), wtx));
        }
        // EXPECT and not ASSERT, since an ASSERT can stand only in a function that returns void.
        EXPECT_TRUE(pwallet->AddToWallet(wtx));
        return wtx.GetHash();
    }
};

// ---------------------------------------------------------------------------
// Shared helpers

TEST_F(RpcWalletTest, AccountNamesAndTheUnlockGuard)
{
    // Only the exact name "*" is refused, as the listings use it to mean every account. Names that
    // merely contain it, such as "**" or " *", are ordinary names and must come back unchanged.
    const struct {
        const char* pszJSON;
        const char* pszResult; // null: refused
    } cases[] = {{"\"\"", ""}, {"\"**\"", "**"}, {"\" *\"", " *"}, {"\"acct\"", "acct"}, {"\"*\"", nullptr}};
    for (const auto& c : cases) {
        const Value v = ReadJSON(std::string("[") + c.pszJSON + "]").get_array()[0];
        if (c.pszResult) {
            EXPECT_EQ(AccountFromValue(v), c.pszResult);
        } else {
            // The refusal is a thrown JSON object, not a std::exception. The line after the call
            // is reached only when nothing was thrown, which is the failure being looked for.
            try {
                AccountFromValue(v);
                ADD_FAILURE() << c.pszJSON;
            } catch (const Object& error) {
                EXPECT_EQ(find_value(error, "code").get_int(), -11);
            }
        }
    }
    // A value that is not a string fails in the JSON conversion, so the exception is a
    // runtime_error and not the error object of a bad name.
    EXPECT_THROW(AccountFromValue(Value(5)), std::runtime_error);

    EXPECT_EQ(HelpRequiringPassphrase(), "");
    EXPECT_NO_THROW(EnsureWalletIsUnlocked());
    // The flag is set by hand on an unencrypted wallet, which shows that the guard looks at it
    // apart from the lock. "x" is no address either, so the -13 also shows that the guard runs
    // before the address is read.
    fWalletUnlockStakingOnly = true;
    EXPECT_EQ(ErrorOf("signmessage", "[\"x\", \"m\"]"), "-13 Error: Wallet is unlocked for staking only.");
    fWalletUnlockStakingOnly = false;
}

// ---------------------------------------------------------------------------
// Encryption, unlock and key pool

TEST_F(RpcWalletTest, EncryptionCommandsFollowTheEncryptionState)
{
    // Commands that make sense only with encryption answer -15 when called in the wrong state,
    // while help treats them as unknown. After Encrypt the roles turn round: encryptwallet becomes
    // the one refused and unknown to help.
    EXPECT_EQ(ErrorOf("walletpassphrase", "[\"pass\", 10]"),
              "-15 Error: running with an unencrypted wallet, but walletpassphrase was called.");
    EXPECT_EQ(ErrorOf("walletlock", "[]"), "-15 Error: running with an unencrypted wallet, but walletlock was called.");
    EXPECT_EQ(tableRPC.help("walletlock"), "help: unknown command: walletlock");
    // An empty passphrase gets the usage text under code -1, not a passphrase error. The
    // comparison covers the 29 characters up to the end of the first usage line's argument.
    EXPECT_EQ(ErrorOf("encryptwallet", "[\"\"]").substr(0, 29), "-1 encryptwallet <passphrase>");

    Encrypt();
    EXPECT_EQ(ErrorOf("encryptwallet", "[\"pass\"]"), "-15 Error: running with an encrypted wallet, but encryptwallet was called.");
    EXPECT_EQ(tableRPC.help("encryptwallet"), "help: unknown command: encryptwallet");
    EXPECT_NE(tableRPC.help("keypoolrefill").find("\nrequires wallet passphrase to be set with walletpassphrase first"),
              std::string::npos);
    // The text is not an address, yet the answer is about the passphrase: the lock is checked
    // before the arguments are interpreted.
    EXPECT_EQ(ErrorOf("signmessage", "[\"not an address\", \"m\"]"),
              "-13 Error: Please enter the wallet passphrase with walletpassphrase first.");
}

// The order under test is arguments first, unlock second. If the key were unlocked before a bad
// timeout was noticed, the command would fail and leave the wallet open with nothing scheduled to
// lock it again.
TEST_F(RpcWalletTest, WalletPassphraseChecksEveryArgumentBeforeUnlocking)
{
    Encrypt();
    // Wrong kinds of the timeout or the staking flag: refused with the wallet
    // still locked and no relock pending.
    for (const char* pszParams : {"[\"pass\", \"60\"]", "[\"pass\", 60, \"yes\"]", "[\"pass\", 1.5]"}) {
        EXPECT_EQ(ErrorOf("walletpassphrase", pszParams).substr(0, 17), "-1 value is type ") << pszParams;
        EXPECT_TRUE(pwallet->IsLocked()) << pszParams;
    }
    EXPECT_EQ(ErrorOf("walletpassphrase", "[\"wrong\", 60]"), "-14 Error: The wallet passphrase entered was incorrect.");
    // An empty passphrase is answered with the usage text and -1, where a wrong one gives -14.
    // Neither unlocks the wallet.
    EXPECT_EQ(ErrorOf("walletpassphrase", "[\"\", 60]"),
              "-1 walletpassphrase <passphrase> <timeout>\nStores the wallet decryption key in memory for <timeout> seconds.");
    EXPECT_TRUE(pwallet->IsLocked());

    // The largest timeout saturates instead of wrapping into the past.
    EXPECT_TRUE(CallRPCTable("walletpassphrase", "[\"pass\", 9223372036854775807]").is_null());
    EXPECT_FALSE(pwallet->IsLocked());
    // The deadline may not be noted yet when the command returns, so the test waits for it to
    // become non-zero. The lock is taken anew on each poll and released before the sleep; holding
    // it over the whole wait would keep the deadline from being written.
    ASSERT_TRUE(WaitFor([] { HOLD_LOCK(cs_nWalletUnlockTime); return nWalletUnlockTime != 0; }, 10));
    {
        HOLD_LOCK(cs_nWalletUnlockTime);
        // Adding 9223372036854775807 seconds to the present time does not fit in 64 bits. The sum
        // has to stop at INT64_MAX; a wrapped, negative deadline would lock the wallet at once.
        EXPECT_EQ(nWalletUnlockTime, INT64_MAX);
    }
    // A second unlock is refused even with the right passphrase. Changing the timeout or the
    // staking flag takes a walletlock first, and the tests below follow that order.
    EXPECT_EQ(ErrorOf("walletpassphrase", "[\"pass\", 60]"),
              "-17 Error: Wallet is already unlocked, use walletlock first if need to change unlock settings.");
    EXPECT_TRUE(CallRPCTable("walletlock").is_null());
    EXPECT_TRUE(pwallet->IsLocked());
    // The deadline is read only after the unlock threads have ended, when 0 has to stand for no
    // relock pending.
    WaitForWalletUnlockThreads();
    HOLD_LOCK(cs_nWalletUnlockTime);
    EXPECT_EQ(nWalletUnlockTime, 0);
}

// Nothing but the passing of time locks the wallet here: no other command is called between the
// unlock and the wait. The ten seconds allowed for a one-second timeout are slack for a slow
// machine.
TEST_F(RpcWalletTest, WalletRelocksAtItsDeadline)
{
    Encrypt();
    EXPECT_TRUE(CallRPCTable("walletpassphrase", "[\"pass\", 1]").is_null());
    EXPECT_FALSE(pwallet->IsLocked());
    EXPECT_TRUE(WaitFor([&] { return pwallet->IsLocked(); }, 10));
    WaitForWalletUnlockThreads();
    {
        HOLD_LOCK(cs_nWalletUnlockTime);
        EXPECT_EQ(nWalletUnlockTime, 0);
    }
    // A timeout in the past locks at once, and ends a staking-only unlock.
    EXPECT_TRUE(CallRPCTable("walletpassphrase", "[\"pass\", -5]").is_null());
    // This wait is needed before the next unlock as well: while the wallet is still open,
    // walletpassphrase would answer -17 and the staking-only case would not be tested.
    EXPECT_TRUE(WaitFor([&] { return pwallet->IsLocked(); }, 10));
    EXPECT_TRUE(CallRPCTable("walletpassphrase", "[\"pass\", -5, true]").is_null());
    // Both facts stand in one condition because the lock and the flag need not change at the same
    // instant. Checking the flag after waiting for the lock alone could read it too early.
    EXPECT_TRUE(WaitFor([&] { return pwallet->IsLocked() && !fWalletUnlockStakingOnly; }, 10));
}

// The same key is asked for twice, first under a staking-only unlock and then under a full one.
// The success at the end shows that the refusal came from the kind of unlock and not from the key.
TEST_F(RpcWalletTest, StakingOnlyUnlockRefusesPrivateKeys)
{
    const std::string strAddress = NewAddress();
    Encrypt();
    EXPECT_TRUE(CallRPCTable("walletpassphrase", "[\"pass\", 600, true]").is_null());
    EXPECT_EQ(ErrorOf("dumpprivkey", "[" + Quoted(strAddress) + "]"), "-13 Error: Wallet is unlocked for staking only.");
    EXPECT_EQ(ErrorOf("keypoolrefill", "[]"), "-13 Error: Wallet is unlocked for staking only.");
    // Locking also ends the staking-only state. Without that the next unlock, which passes no
    // third argument, would still refuse to hand out private keys.
    CallRPCTable("walletlock");
    EXPECT_FALSE(fWalletUnlockStakingOnly);
    EXPECT_TRUE(CallRPCTable("walletpassphrase", "[\"pass\", 600]").is_null());
    EXPECT_FALSE(fWalletUnlockStakingOnly);
    EXPECT_EQ(CallRPCTable("dumpprivkey", "[" + Quoted(strAddress) + "]").type(), str_type);
    CallRPCTable("walletlock");
}

// The change works on a locked wallet, given the right old passphrase. Afterwards the old one is
// refused like any wrong passphrase, so the two are not valid side by side. The wallet is left
// unlocked here, and TearDown locks it.
TEST_F(RpcWalletTest, PassphraseChange)
{
    Encrypt();
    EXPECT_EQ(ErrorOf("walletpassphrasechange", "[\"wrong\", \"new\"]"), "-14 Error: The wallet passphrase entered was incorrect.");
    EXPECT_TRUE(CallRPCTable("walletpassphrasechange", "[\"pass\", \"new\"]").is_null());
    EXPECT_EQ(ErrorOf("walletpassphrase", "[\"pass\", 60]"), "-14 Error: The wallet passphrase entered was incorrect.");
    EXPECT_TRUE(CallRPCTable("walletpassphrase", "[\"new\", 60]").is_null());
}

// Staking goes on across a change of passphrase: a wrong old passphrase
// changes nothing, a right one leaves the staking-only unlock in place.
TEST_F(RpcWalletTest, PassphraseChangeKeepsAStakingOnlyUnlock)
{
    Encrypt();
    EXPECT_TRUE(CallRPCTable("walletpassphrase", "[\"pass\", 600, true]").is_null());
    EXPECT_EQ(ErrorOf("walletpassphrasechange", "[\"wrong\", \"new\"]"), "-14 Error: The wallet passphrase entered was incorrect.");
    // A failed change must not leave the wallet locked on its way out, since staking would stop
    // without anyone having asked for it.
    EXPECT_FALSE(pwallet->IsLocked());
    EXPECT_TRUE(fWalletUnlockStakingOnly);
    EXPECT_TRUE(CallRPCTable("walletpassphrasechange", "[\"pass\", \"new\"]").is_null());
    EXPECT_FALSE(pwallet->IsLocked());
    EXPECT_TRUE(fWalletUnlockStakingOnly);
    // The new passphrase is checked directly: walletpassphrase would be refused with -17 while the
    // wallet is still unlocked.
    EXPECT_TRUE(pwallet->CheckPassphrase(SecureText("new")));
    CallRPCTable("walletlock");
}

// The encryption reaches the wallet file alone: its answer names the older
// copies in the data directory that still hold its keys in the clear (the
// damaged file a salvage kept, a backup made there), and leaves them be. A
// wallet file of other keys, a text file and the wallet file itself are not
// named.
TEST_F(RpcWalletTest, EncryptionNamesTheCopiesThatStillHoldPlainKeys)
{
    for (int i = 0; i < 5; i++) NewAddress("copied");
    // The backup is made before encryption and inside the data directory, so it holds the keys in
    // the clear in a place the answer has to cover.
    EXPECT_TRUE(CallRPCTable("backupwallet", "[" + Quoted((GetDataDir() / "backup.dat").string()) + "]").is_null());
    // A copy holding one key of each public-key form, and one of other keys.
    CKey keyCompressed, keyUncompressed, keyOther;
    keyCompressed.MakeNewKey(true);
    keyUncompressed.MakeNewKey(false);
    keyOther.MakeNewKey(true);
    // Only the first two keys join the wallet; keyOther stays outside, so other.dat shares no key
    // with it. A public key is 33 bytes long when compressed and 65 when not, and a search that
    // knew one form would miss one of the two .bak files.
    ASSERT_TRUE(pwallet->AddKey(keyCompressed));
    ASSERT_TRUE(pwallet->AddKey(keyUncompressed));
    for (const auto& [strFile, vKeys] : {std::make_pair(std::string("wallet.1600000000.bak"), std::vector<CKey>{keyCompressed}),
                                         std::make_pair(std::string("wallet.1600000001.bak"), std::vector<CKey>{keyUncompressed}),
                                         std::make_pair(std::string("other.dat"), std::vector<CKey>{keyOther})}) {
        // Each file holds a single plain key record and is closed at the end of its round. One
        // matching key must be enough for a file to count as a copy.
        CWalletDB db(strFile, "cr+");
        for (const CKey& key : vKeys) ASSERT_TRUE(db.WriteKey(key.GetPubKey(), key.GetPrivKey(), CKeyMetadata(1)));
    }
    // The new records have to be in the files themselves before their bytes are read below; a
    // later flush would change the files and look like a change made by the encryption.
    tovdb.Flush(false);
    ASSERT_TRUE(WriteFile(GetDataDir() / "notes.txt", "not a wallet"));
    // The wallet file itself is left out, because encryption rewrites it. The other five must come
    // through byte for byte.
    const std::vector<std::string> vKept{"backup.dat", "notes.txt", "other.dat", "wallet.1600000000.bak", "wallet.1600000001.bak"};
    std::map<std::string, std::string> mapBefore;
    for (const std::string& strName : vKept) mapBefore[strName] = ReadFile(GetDataDir() / strName);

    CQuietLog quiet;
    // The command is called directly because Encrypt() expects the answer without a list of
    // copies. The names come in sorted order, and notes.txt and other.dat are missing from them.
    EXPECT_EQ(CallRPCTable("encryptwallet", "[\"pass\"]").get_str(),
              "wallet encrypted; Quorvane server stopping, restart to run with encrypted wallet.  The keypool has been "
              "flushed, you need to make a new backup.  These older copies of the wallet in the data directory still "
              "hold its keys unencrypted: backup.dat, wallet.1600000000.bak, wallet.1600000001.bak.");
    for (const std::string& strName : vKept) EXPECT_EQ(ReadFile(GetDataDir() / strName), mapBefore[strName]) << strName;
    // Asked again with the wallet now encrypted and locked, the search still finds the same three
    // files. It therefore does not depend on the wallet holding its private keys in the clear.
    EXPECT_TRUE(FindUnencryptedWalletCopies(*pwallet) ==
                std::vector<std::string>({"backup.dat", "wallet.1600000000.bak", "wallet.1600000001.bak"}));
}

// A passphrase holding a NUL would otherwise be cut there, leaving the wallet
// under a shorter passphrase than the one chosen: each command refuses it and
// changes nothing.
TEST_F(RpcWalletTest, PassphrasesHoldingANulAreRefused)
{
    // One text for each command and each position. The tests compare it whole, so a passphrase
    // with a NUL that slipped through to the ordinary check would show up as -14 or as the usage
    // text.
    const std::string strRefused = "-8 Invalid parameter, a passphrase may not contain a NUL character";
    EXPECT_EQ(ErrorOf("encryptwallet", "[\"new\\u0000more\"]"), strRefused);
    EXPECT_FALSE(pwallet->IsEncrypted());

    Encrypt();
    struct Case {
        const char* pszMethod;
        const char* pszParams;
    };
    const Case vCases[] = {
        {"walletpassphrase", "[\"pass\\u0000more\", 60]"},
        {"walletpassphrase", "[\"\\u0000\", 60]"},
        {"walletpassphrasechange", "[\"pass\", \"new\\u0000more\"]"},
        {"walletpassphrasechange", "[\"pass\\u0000more\", \"new\"]"},
    };
    for (const Case& c : vCases) {
        EXPECT_EQ(ErrorOf(c.pszMethod, c.pszParams), strRefused) << c.pszMethod << " " << c.pszParams;
        EXPECT_TRUE(pwallet->IsLocked()) << c.pszParams;
    }
    EXPECT_EQ(ErrorOf("walletpassphrase", "[\"new\", 60]"), "-14 Error: The wallet passphrase entered was incorrect.");
    // Just inside: a passphrase may hold any other character, even U+0001.
    EXPECT_TRUE(CallRPCTable("walletpassphrasechange", "[\"pass\", \"new\\u0001more\"]").is_null());
    // The short form is refused here too: the character U+0001 is part of the passphrase, and
    // nothing after it is dropped.
    EXPECT_EQ(ErrorOf("walletpassphrase", "[\"new\", 60]"), "-14 Error: The wallet passphrase entered was incorrect.");
    EXPECT_TRUE(CallRPCTable("walletpassphrase", "[\"new\\u0001more\", 60]").is_null());
    CallRPCTable("walletlock");
}

// The accepted sizes run from 0 to MAX_KEYPOOL_SIZE; -1 and one past the ceiling are refused
// before the pool is touched. A filled pool holds one key more than the size asked for, so
// DEFAULT_KEYPOOL_SIZE + 1 stands after SetUp and 151 after a refill to 150.
TEST_F(RpcWalletTest, KeyPoolRefillKeepsTheKeyPoolCeiling)
{
    EXPECT_EQ(ErrorOf("keypoolrefill", "[-1]"), "-8 Invalid parameter, expected valid size");
    EXPECT_EQ(ErrorOf("keypoolrefill", strprintf("[%u]", MAX_KEYPOOL_SIZE + 1)), "-8 Invalid parameter, expected valid size");
    EXPECT_EQ(PoolSize(), DEFAULT_KEYPOOL_SIZE + 1);
    SetArg("-keypool", "3");
    // With -keypool at 3 the pool is already larger than the target. A refill adds keys up to the
    // target and does not drop the surplus.
    EXPECT_TRUE(CallRPCTable("keypoolrefill", "[0]").is_null());
    EXPECT_EQ(PoolSize(), DEFAULT_KEYPOOL_SIZE + 1);
    EXPECT_TRUE(CallRPCTable("keypoolrefill", "[150]").is_null());
    EXPECT_EQ(PoolSize(), 151u);

    Encrypt();
    EXPECT_EQ(ErrorOf("keypoolrefill", "[]"), "-13 Error: Please enter the wallet passphrase with walletpassphrase first.");
}

// Given a directory, the backup goes into it under the wallet's own file name. That is why the
// data directory is refused as well: the copy would land on the open wallet file.
TEST_F(RpcWalletTest, BackupRefusesTheLiveWalletFile)
{
    const fs::path pathBackups = pnode->Path() / "backups";
    fs::create_directories(pathBackups);
    EXPECT_TRUE(CallRPCTable("backupwallet", "[" + Quoted(pathBackups.string()) + "]").is_null());
    EXPECT_TRUE(fs::exists(pathBackups / WALLET));
    // Three spellings of one file: its path, the directory that holds it, and a path with a "." in
    // the middle. Comparing the strings alone would let the last two through.
    for (const fs::path& path : {GetDataDir() / WALLET, GetDataDir(), GetDataDir() / "." / WALLET})
        EXPECT_EQ(ErrorOf("backupwallet", "[" + Quoted(path.string()) + "]"),
                  "-4 Error: Wallet backup failed! The destination is the wallet file itself.")
            << path;
}

// The node's own files keep their contents, whatever the spelling of the
// destination: a symlink, a hard link, doubled slashes, a directory.
TEST_F(RpcWalletTest, BackupRefusesTheNodesFiles)
{
    // Besides block, peer and log files, the list holds the lock file, a database log in a
    // subdirectory and two names built from the wallet's own. Each gets its name as content, so a
    // file overwritten with anything else is recognised below.
    const std::vector<std::string> vNodeFiles{"blk0001.dat", "peers.dat", "debug.log", ".lock", "database/log.0000009999",
                                              "db.log", "wallet.dat.rewrite", "wallet.dat.salvage"};
    fs::create_directories(GetDataDir() / "database");
    for (const std::string& strName : vNodeFiles) ASSERT_TRUE(WriteFile(GetDataDir() / strName, "node file " + strName));
    ASSERT_TRUE(WriteFile(GetConfigFile(), "# the configuration\n"));
    fs::create_symlink(GetDataDir() / "blk0001.dat", pnode->Path() / "link.dat");
    fs::create_hard_link(GetDataDir() / "blk0001.dat", pnode->Path() / "hard.dat");
    // These reach protected files by other ways than their plain names. The hard link is a second
    // name of the same file with no link to follow, so only a comparison of the files themselves
    // can match it. The last entry is a directory, where the wallet copy would be created among
    // the database logs.
    std::vector<std::string> vRefused{(pnode->Path() / "link.dat").string(), (pnode->Path() / "hard.dat").string(),
                                      GetConfigFile().string(), GetDataDir().string() + "//blk0001.dat",
                                      (GetDataDir() / "database").string()};
    for (const std::string& strName : vNodeFiles) vRefused.push_back((GetDataDir() / strName).string());
    for (const std::string& strPath : vRefused) {
        CQuietLog quiet;
        const std::string strError = ErrorOf("backupwallet", "[" + Quoted(strPath) + "]");
        // rfind with position 0 asks whether the message starts with this text. The start and the
        // cause are checked apart because the message may name more than the given path in
        // between, for example the file inside a given directory.
        EXPECT_EQ(strError.rfind("-4 Error: Wallet backup failed! The destination " + strPath, 0), 0u) << strError;
        EXPECT_NE(strError.find(" is a file of the node itself."), std::string::npos) << strError;
    }
    for (const std::string& strName : vNodeFiles) EXPECT_EQ(ReadFile(GetDataDir() / strName), "node file " + strName);
    EXPECT_EQ(ReadFile(GetConfigFile()), "# the configuration\n");
    EXPECT_FALSE(fs::exists(GetDataDir() / "database" / WALLET));
    // Just beside the refused names.
    EXPECT_TRUE(CallRPCTable("backupwallet", "[" + Quoted((GetDataDir() / "blk0001.bak").string()) + "]").is_null());
}

namespace {

// What kind of entry path names, its links not followed: 'f'ile, 'l'ink,
// 'p'ipe, 's'ocket, 'c'haracter device, 'd'irectory; '-' for none.
char EntryKind(const fs::path& path)
{
    // lstat describes the link itself where stat would describe its target, and the tests need to
    // tell a kept link from a file that has replaced it.
    struct stat st;
    // Any failure of lstat gives '-', not just a missing entry.
    if (lstat(path.string().c_str(), &st) != 0) return '-';
    if (S_ISREG(st.st_mode)) return 'f';
    if (S_ISLNK(st.st_mode)) return 'l';
    if (S_ISFIFO(st.st_mode)) return 'p';
    if (S_ISSOCK(st.st_mode)) return 's';
    if (S_ISCHR(st.st_mode)) return 'c';
    return S_ISDIR(st.st_mode) ? 'd' : '?';
}

// A socket file at path, bound and closed.
bool MakeSocketFile(const fs::path& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating NUL, hence >= and not >. On Linux the field
    // has 108 bytes, so the longest path accepted is 107 characters. The check comes before the
    // copy, which has no bound of its own.
    if (fd < 0 || path.string().size() >= sizeof(addr.sun_path)) return false;
    strcpy(addr.sun_path, path.string().c_str());
    const bool fBound = bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0;
    // bind creates the entry in the file system, and closing the descriptor does not remove it.
    // What stays behind is a socket file with no one listening.
    close(fd);
    return fBound;
}

} // namespace

// A destination that is no regular file (a pipe, a socket, a device, or a
// link to one) is never replaced by a file: the backup refuses it, and the
// dump writes into it as into /dev/full. A pipe that no one reads is refused
// at once, not waited for with the chain and the wallet held. A link to a
// file stays a link, its target getting the new content.
TEST_F(RpcWalletTest, BackupAndDumpKeepWhatIsNoFile)
{
    // A directory of its own, so that the count of entries further down sees nothing but what this
    // test has put there.
    const fs::path pathDir = pnode->Path() / "special";
    fs::create_directories(pathDir);
    ASSERT_EQ(mkfifo((pathDir / "pipe").string().c_str(), 0600), 0);
    ASSERT_TRUE(MakeSocketFile(pathDir / "socket"));
    // The link's target is relative and is resolved from the directory the link stands in, so it
    // names the pipe beside it.
    fs::create_symlink("pipe", pathDir / "link-to-pipe");
    // Each with what the refusal calls it; a link is named by its target.
    std::vector<std::pair<std::string, std::string>> vNames{
        {"pipe", "pipe is a FIFO (named pipe)"}, {"socket", "socket is a socket"}, {"link-to-pipe", "pipe is a FIFO (named pipe)"}};
    // Where the test may make devices: a second name of /dev/null.
    if (mknod((pathDir / "null").string().c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        vNames.emplace_back("null", "null is a device");
    for (const auto& [strName, strCause] : vNames) {
        // The kind is taken before the command and compared after it. A backup that writes a
        // temporary file and renames it over the destination would turn the pipe into a regular
        // file, and this is where it would show.
        const char cKind = EntryKind(pathDir / strName);
        CQuietLog quiet;
        // strCause begins with a file name, so joining it to the directory gives the full path
        // followed by the reason, as in ".../pipe is a FIFO (named pipe)". For the link the path
        // is that of the pipe it leads to.
        EXPECT_EQ(ErrorOf("backupwallet", "[" + Quoted((pathDir / strName).string()) + "]"),
                  "-4 Error: Wallet backup failed! The destination " + (pathDir / strCause).string() + ", not a file.")
            << strName;
        EXPECT_EQ(EntryKind(pathDir / strName), cKind) << strName;
    }
    EXPECT_EQ(EntryKind(pathDir / "pipe"), 'p');
    EXPECT_EQ(std::distance(fs::directory_iterator(pathDir), fs::directory_iterator()), static_cast<long>(vNames.size()))
        << "no temporary file is left";

    // No reader: refused at once. On a deadline only so that a dump that
    // waits for a reader fails here instead of hanging the test.
    std::packaged_task<std::string()> dumpUnread(
        [&] { return ErrorOf("dumpwallet", "[" + Quoted((pathDir / "pipe").string()) + "]"); });
    std::future<std::string> answer = dumpUnread.get_future();
    std::thread thread(std::move(dumpUnread));
    const bool fAnswered = answer.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    if (!fAnswered) {
        // Releases a dump that is stuck: opening the read end lets the writer's open return.
        // O_NONBLOCK keeps this open from waiting in turn. The descriptor is closed only after the
        // answer has come, and the thread can then be joined in either case.
        const int fdRelease = open((pathDir / "pipe").string().c_str(), O_RDONLY | O_NONBLOCK);
        answer.wait();
        close(fdRelease);
    }
    thread.join();
    EXPECT_TRUE(fAnswered) << "dumpwallet waited for a reader";
    EXPECT_EQ(answer.get(), "-8 Cannot open wallet dump file");
    EXPECT_EQ(ErrorOf("dumpwallet", "[" + Quoted((pathDir / "socket").string()) + "]"), "-8 Cannot open wallet dump file");

    // With a reader, the dump goes through the pipe, which stays one.
    const int fdRead = open((pathDir / "pipe").string().c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fdRead, 0);
    // Nothing is read until the command has returned, so the whole dump has to fit into the pipe's
    // buffer, 65536 bytes by default on Linux. A much larger key pool in this fixture would break
    // the test here.
    EXPECT_TRUE(CallRPCTable("dumpwallet", "[" + Quoted((pathDir / "link-to-pipe").string()) + "]").is_null());
    std::string strRead;
    char buf[4096];
    // The dump has closed its end by now, so read gives what is buffered and then 0, which ends
    // the loop.
    for (ssize_t n; (n = read(fdRead, buf, sizeof(buf))) > 0;) strRead.append(buf, n);
    close(fdRead);
    // The first and the last line of the dump are both looked for, so a dump cut off halfway
    // through the pipe would not pass.
    EXPECT_EQ(strRead.rfind("# Wallet dump created by Quorvane ", 0), 0u) << strRead.substr(0, 64);
    EXPECT_NE(strRead.find("# End of dump\n"), std::string::npos);
    EXPECT_EQ(EntryKind(pathDir / "pipe"), 'p');
    EXPECT_EQ(EntryKind(pathDir / "link-to-pipe"), 'l');

    // Just inside: a link to a file keeps being the link.
    for (const char* pszMethod : {"backupwallet", "dumpwallet"}) {
        const fs::path pathFile = pathDir / (std::string(pszMethod) + ".kept");
        const fs::path pathLink = pnode->Path() / (std::string(pszMethod) + ".link");
        ASSERT_TRUE(WriteFile(pathFile, "old content"));
        fs::create_symlink(pathFile, pathLink);
        EXPECT_TRUE(CallRPCTable(pszMethod, "[" + Quoted(pathLink.string()) + "]").is_null()) << pszMethod;
        EXPECT_EQ(EntryKind(pathLink), 'l') << pszMethod;
        EXPECT_EQ(EntryKind(pathFile), 'f') << pszMethod;
        EXPECT_NE(ReadFile(pathFile), "old content") << pszMethod;
    }
    // A backup through a link is a byte-for-byte copy of the wallet file, not just some new
    // content.
    EXPECT_EQ(ReadFile(pathDir / "backupwallet.kept"), ReadFile(GetDataDir() / WALLET));
}

// A backup or a dump is a new file of the wallet's owner, readable by no one
// else: a file someone made at the destination or at the old temporary name
// is never written into, and another user's file is not replaced.
TEST_F(RpcWalletTest, BackupAndDumpFilesAreNewAndPrivate)
{
    const fs::path pathOther = pnode->Path() / "others.dat";
    ASSERT_TRUE(WriteFile(pathOther, "another user's file"));
    // Giving a file to another user needs root's rights on Linux. Without them the test stops
    // here, before any command has run.
    ASSERT_EQ(chown(pathOther.string().c_str(), 65534, 65534), 0);
    for (const char* pszMethod : {"backupwallet", "dumpwallet"}) {
        const fs::path pathDest = pnode->Path() / (std::string(pszMethod) + ".out");
        // The destination's name with ".tmp" appended is a name that can be foreseen. A file
        // already waiting there must be neither used nor removed.
        const fs::path pathOldTmp = pathDest.string() + ".tmp";
        ASSERT_TRUE(WriteFile(pathDest, "planted"));
        ASSERT_TRUE(WriteFile(pathOldTmp, "planted"));
        // Both files are opened to everyone on purpose. Writing into an existing file keeps its
        // mode, so 0600 at the destination afterwards shows that a new file has taken its place.
        chmod(pathDest.string().c_str(), 0666);
        chmod(pathOldTmp.string().c_str(), 0666);
        EXPECT_TRUE(CallRPCTable(pszMethod, "[" + Quoted(pathDest.string()) + "]").is_null()) << pszMethod;
        struct stat st;
        ASSERT_EQ(lstat(pathDest.string().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << pszMethod;
        EXPECT_NE(ReadFile(pathDest), "planted") << pszMethod;
        EXPECT_EQ(ReadFile(pathOldTmp), "planted") << pszMethod;
        size_t nEntries = 0;
        // Counts the entries whose names begin with the destination's name. The destination and
        // the planted ".tmp" make two, so a third would be a temporary file left behind under the
        // same prefix.
        for (fs::directory_iterator it(pnode->Path()), end; it != end; ++it)
            if (it->path().filename().string().compare(0, pathDest.filename().string().size(), pathDest.filename().string()) == 0) nEntries++;
        EXPECT_EQ(nEntries, 2u) << pszMethod << ": no temporary file is left";

        CQuietLog quiet;
        // The two commands word this refusal differently, so the loop asks only that there is one
        // and that the content stays. The dump's exact text is checked after the loop.
        EXPECT_NE(ErrorOf(pszMethod, "[" + Quoted(pathOther.string()) + "]"), "") << pszMethod;
        EXPECT_EQ(ReadFile(pathOther), "another user's file") << pszMethod;
    }
    EXPECT_EQ(ErrorOf("dumpwallet", "[" + Quoted(pathOther.string()) + "]"),
              "-8 Cannot write the wallet dump over a file of another user");
}

// ---------------------------------------------------------------------------
// Addresses and accounts

TEST_F(RpcWalletTest, NewAddressesAndAccounts)
{
    // A refused account name must not cost a key: the name is checked before anything is taken
    // from the pool.
    const size_t nPool = PoolSize();
    EXPECT_EQ(ErrorOf("getnewaddress", "[\"*\"]"), "-11 Invalid account name");
    EXPECT_EQ(PoolSize(), nPool);

    const std::string strDefault = CallRPCTable("getnewaddress").get_str();
    EXPECT_EQ(CallRPCTable("getaccount", "[" + Quoted(strDefault) + "]").get_str(), "");
    const std::string strSaving = NewAddress("saving");
    EXPECT_EQ(CallRPCTable("getaccount", "[" + Quoted(strSaving) + "]").get_str(), "saving");
    const std::string strPubKey = CallRPCTable("getnewpubkey", "[\"saving\"]").get_str();
    EXPECT_TRUE(CPubKey(ParseHex(strPubKey)).IsValid());
    // Decoding and encoding again gives the same text, so the command answers in the plain form
    // that HexStr writes, with no prefix or separators.
    EXPECT_EQ(strPubKey, HexStr(ParseHex(strPubKey)));

    // The current address stays until it is paid.
    const std::string strCurrent = CallRPCTable("getaccountaddress", "[\"bills\"]").get_str();
    EXPECT_EQ(CallRPCTable("getaccountaddress", "[\"bills\"]").get_str(), strCurrent);
    // A payment at depth 0 is enough to use an address up; it need not be in a block.
    AddPayment(strCurrent, 5 * UNITS_PER_COIN, 1);
    const std::string strNext = CallRPCTable("getaccountaddress", "[\"bills\"]").get_str();
    EXPECT_NE(strNext, strCurrent);
    EXPECT_EQ(CallRPCTable("getaccount", "[" + Quoted(strNext) + "]").get_str(), "bills");

    // Moving the current address away gives its account a fresh one.
    EXPECT_TRUE(CallRPCTable("setaccount", "[" + Quoted(strNext) + ", \"other\"]").is_null());
    EXPECT_EQ(CallRPCTable("getaccount", "[" + Quoted(strNext) + "]").get_str(), "other");
    const std::string strFresh = CallRPCTable("getaccountaddress", "[\"bills\"]").get_str();
    EXPECT_NE(strFresh, strNext);
    // Three addresses have been the current one of "bills": strCurrent, strNext and strFresh.
    // strNext has moved to "other", so two remain; the paid one still belongs to its account.
    EXPECT_EQ(CallRPCTable("getaddressesbyaccount", "[\"bills\"]").get_array().size(), 2u);
    // Without a second argument the label becomes the empty name, the default account.
    EXPECT_TRUE(CallRPCTable("setaccount", "[" + Quoted(strNext) + "]").is_null());
    EXPECT_EQ(CallRPCTable("getaccount", "[" + Quoted(strNext) + "]").get_str(), "");

    // A main-network address on the test network.
    fTestNet = false;
    const std::string strMain = CTovrikAddress(CKeyID(uint160(1))).ToString();
    fTestNet = true;
    // Both arguments are bad here. The -5 shows that the address is checked before the account
    // name, which would have given -11.
    EXPECT_EQ(ErrorOf("setaccount", "[" + Quoted(strMain) + ", \"*\"]"), "-5 Invalid Quorvane address");
    EXPECT_EQ(ErrorOf("getaccount", "[" + Quoted(strMain) + "]"), "-5 Invalid Quorvane address");
}

// A locked wallet cannot make new keys, since it could not encrypt them, so the pool is its only
// source. Once that is empty, each command that needs a fresh key has to say so instead of
// returning an address.
TEST_F(RpcWalletTest, LockedWalletWithAnEmptyPoolHandsOutNoKey)
{
    Encrypt();
    {
        HOLD_LOCK(pwallet->cs_walletState);
        // Each round reserves one key and keeps it, which takes it out of the pool for good. The
        // lock is held over the loop so that the set does not change between the test for
        // emptiness and the reservation.
        while (!pwallet->setKeyPool.empty()) {
            int64_t nIndex;
            CKeyPool keypool;
            pwallet->ReserveKeyFromKeyPool(nIndex, keypool);
            pwallet->KeepKey(nIndex);
        }
    }
    // getaccountaddress belongs here because "new" has no current address yet and would need a key
    // for one.
    for (const char* pszMethod : {"getnewaddress", "getnewpubkey", "getaccountaddress"})
        EXPECT_EQ(ErrorOf(pszMethod, "[\"new\"]"), "-12 Error: Keypool ran out, please call keypoolrefill first") << pszMethod;
}

// Each command must report the failed write and not return an address that the file does not hold;
// after a restart the wallet would no longer know it. The address book is checked in memory too:
// no address was made before, so it has to be empty at the end.
TEST_F(RpcWalletTest, LabelAndScriptWritesThatFailAreReported)
{
    const std::string strAddress = CTovrikAddress(CKeyID(uint160(77))).ToString();
    const std::string strKey = HexStr(ChainFixtureKey().GetPubKey().Raw());
    CRefusingDb* pdb = InstallRefusingDb(WALLET);
    pdb->fRefusePut = true;
    EXPECT_EQ(ErrorOf("setaccount", "[" + Quoted(strAddress) + ", \"a\"]"), "-4 Error: Could not write the address book entry");
    EXPECT_EQ(ErrorOf("addmultisigaddress", "[1, [" + Quoted(strKey) + "]]"), "-4 Error: Could not store the redeem script");
    EXPECT_EQ(ErrorOf("addredeemscript", "[\"51\"]"), "-4 Error: Could not store the redeem script");
    // Refusal is switched off again before the test ends, so that the teardown works on a database
    // that accepts writes.
    pdb->fRefusePut = false;
    HOLD_LOCK(pwallet->cs_walletState);
    EXPECT_TRUE(pwallet->mapAddressBook.empty());
}

// ---------------------------------------------------------------------------
// Script addresses and validation

TEST_F(RpcWalletTest, MultisigAddressesAndTheirDescription)
{
    std::vector<std::string> vKeys;
    for (int i = 0; i < 3; i++) {
        // The keys are made outside the wallet, so the commands have to work from the public keys
        // in their arguments alone.
        CKey key;
        key.MakeNewKey(true);
        vKeys.push_back(HexStr(key.GetPubKey().Raw()));
    }
    const std::string strKeys = "[" + Quoted(vKeys[0]) + "," + Quoted(vKeys[1]) + "," + Quoted(vKeys[2]) + "]";
    const std::string strMultisig = CallRPCTable("addmultisigaddress", "[2, " + strKeys + ", \"joint\"]").get_str();
    // The address comes from the hash of the script, so the same keys in the same order give the
    // same one. Asking twice is no error.
    EXPECT_EQ(CallRPCTable("addmultisigaddress", "[2, " + strKeys + ", \"joint\"]").get_str(), strMultisig);
    CTovrikAddress address(strMultisig);
    CKeyID keyID;
    EXPECT_TRUE(address.IsValid());
    EXPECT_FALSE(address.ExtractKeyID(keyID));

    const Object info = CallRPCTable("validateaddress", "[" + Quoted(strMultisig) + "]").get_obj();
    EXPECT_EQ(MemberNames(info), (std::vector<std::string>{"isvalid", "address", "ismine", "isscript", "script", "hex",
                                                           "addresses", "sigsrequired", "account"}));
    EXPECT_EQ(find_value(info, "script").get_str(), "multisig");
    EXPECT_EQ(find_value(info, "sigsrequired").get_int(), 2);
    EXPECT_EQ(find_value(info, "account").get_str(), "joint");
    const Array& addrs = find_value(info, "addresses").get_array();
    ASSERT_EQ(addrs.size(), 3u);
    // The description lists the keys in the order in which they were given.
    EXPECT_EQ(addrs[0].get_str(), CTovrikAddress(CPubKey(ParseHex(vKeys[0])).GetID()).ToString());

    const std::string strUnknown = CTovrikAddress(CKeyID(uint160(9))).ToString();
    const std::string strScript = CTovrikAddress(CScriptID(uint160(9))).ToString();
    // Some cases could fail for more than one reason and so fix the order of the checks: the last
    // one asks for 0 keys from an empty list, but is refused for its account name. Cutting the
    // first two digits off a key leaves 32 bytes of good hexadecimal that are no public key. In
    // the two-space messages the text itself begins with a space.
    const struct {
        std::string strParams;
        std::string strError;
    } refusals[] = {
        {"[\"1\", []]", "-1 value is type str, expected int"},
        {"[0, " + strKeys + "]", "-1 a multisignature address must require at least one key to redeem"},
        {"[3, [" + Quoted(vKeys[0]) + "," + Quoted(vKeys[1]) + "]]", "-1 not enough keys supplied (got 2 keys, but need at least 3 to redeem)"},
        {"[1, [" + Quoted(strUnknown) + "]]", "-1 no full public key for address " + strUnknown},
        {"[1, [" + Quoted(strScript) + "]]", "-1 " + strScript + " does not refer to a key"},
        {"[1, [\"abc\"]]", "-1  Invalid public key: abc"},
        {"[1, [" + Quoted(vKeys[0].substr(2)) + "]]", "-1  Invalid public key: " + vKeys[0].substr(2)},
        {"[0, [], \"*\"]", "-11 Invalid account name"},
    };
    for (const auto& r : refusals) EXPECT_EQ(ErrorOf("addmultisigaddress", r.strParams), r.strError) << r.strParams;

    // More keys than a script can count: refused with nothing stored.
    std::string strMany = "[";
    // Seventeen entries made from three keys in turn. The limit of 16 counts entries, so repeated
    // keys use it up as well.
    for (int i = 0; i < 17; i++) strMany += (i ? "," : "") + Quoted(vKeys[i % 3]);
    strMany += "]";
    const size_t nBook = pwallet->mapAddressBook.size();
    EXPECT_EQ(ErrorOf("addmultisigaddress", "[1, " + strMany + "]"), "-1 a multisignature address can hold at most 16 keys");
    EXPECT_EQ(pwallet->mapAddressBook.size(), nBook);
}

// A script that is pushed as one element can have at most 520 bytes. That is 1040 hexadecimal
// digits, which is the length of strInside; "aa" adds byte 521 and is refused. The script need not
// make sense to be stored, so it is described as "nonstandard".
TEST_F(RpcWalletTest, RedeemScriptsUpToTheElementSize)
{
    const std::string strInside(2 * MAX_SCRIPT_ELEMENT_SIZE, 'a');
    const std::string strAddress = CallRPCTable("addredeemscript", "[" + Quoted(strInside) + "]").get_str();
    const Object info = CallRPCTable("validateaddress", "[" + Quoted(strAddress) + "]").get_obj();
    EXPECT_TRUE(find_value(info, "isscript").get_bool());
    EXPECT_EQ(find_value(info, "script").get_str(), "nonstandard");
    EXPECT_EQ(ErrorOf("addredeemscript", "[" + Quoted(strInside + "aa") + "]"), "-8 redeemScript is longer than 520 bytes");
    EXPECT_EQ(ErrorOf("addredeemscript", "[\"\"]"), "-8 redeemScript must be hexadecimal string (not '')");
    // A number is answered like an empty string, with '' in the message, and not with a complaint
    // about its type.
    EXPECT_EQ(ErrorOf("addredeemscript", "[5]"), "-8 redeemScript must be hexadecimal string (not '')");
    // "zz" is not hexadecimal either; the account name is checked first.
    EXPECT_EQ(ErrorOf("addredeemscript", "[\"zz\", \"*\"]"), "-11 Invalid account name");
}

// The members of the answer depend on what the wallet knows. Its own key gets the full
// description, a script address it does not hold stops after "ismine", and text that is no address
// gives "isvalid" alone.
TEST_F(RpcWalletTest, ValidateAddressAndPublicKey)
{
    const std::string strMine = NewAddress("label");
    const Object mine = CallRPCTable("validateaddress", "[" + Quoted(strMine) + "]").get_obj();
    EXPECT_EQ(MemberNames(mine),
              (std::vector<std::string>{"isvalid", "address", "ismine", "isscript", "pubkey", "iscompressed", "account"}));
    const std::string strPubKey = find_value(mine, "pubkey").get_str();

    const Object pub = CallRPCTable("validatepubkey", "[" + Quoted(strPubKey) + ", 1]").get_obj();
    // "iscompressed" appears twice: once from the command itself and once from the description
    // appended to it. A caller that turns the answer into a map will keep just one.
    EXPECT_EQ(MemberNames(pub), (std::vector<std::string>{"isvalid", "address", "ismine", "iscompressed", "isscript", "pubkey",
                                                          "iscompressed", "account"}));
    EXPECT_EQ(find_value(pub, "address").get_str(), strMine);

    const std::string strOther = CTovrikAddress(CScriptID(uint160(3))).ToString();
    EXPECT_EQ(MemberNames(CallRPCTable("validateaddress", "[" + Quoted(strOther) + "]").get_obj()),
              (std::vector<std::string>{"isvalid", "address", "ismine"}));
    EXPECT_EQ(MemberNames(CallRPCTable("validateaddress", "[\"nonsense\"]").get_obj()), std::vector<std::string>{"isvalid"});
    // 64 and 68 digits are 32 and 34 bytes, one less and one more than a compressed key has. They
    // are answered with isvalid false, not with an error; the 66 digits below are the 33 bytes
    // between them.
    for (size_t nBytes : {32u, 34u}) {
        const Object bad = CallRPCTable("validatepubkey", "[" + Quoted(std::string(2 * nBytes, '1')) + "]").get_obj();
        EXPECT_FALSE(find_value(bad, "isvalid").get_bool()) << nBytes;
    }
    EXPECT_TRUE(find_value(CallRPCTable("validatepubkey", "[" + Quoted(std::string(66, '1')) + "]").get_obj(), "isvalid").get_bool());
}

// ---------------------------------------------------------------------------
// Messages

TEST_F(RpcWalletTest, SignedMessagesVerify)
{
    const std::string strAddress = NewAddress();
    const std::string strSig = CallRPCTable("signmessage", "[" + Quoted(strAddress) + ", \"hello\"]").get_str();
    // A compact signature has 65 bytes, one header byte and two numbers of 32 bytes. Base64 makes
    // four characters of every three bytes: 22 groups, the last one padded, give 88.
    EXPECT_EQ(strSig.size(), 88u);
    const std::vector<unsigned char> vchSig = DecodeBase64(strSig.c_str());
    const bool fCompressed = find_value(CallRPCTable("validateaddress", "[" + Quoted(strAddress) + "]").get_obj(), "iscompressed").get_bool();
    // The header carries the recovery number and the key's form: 27 to 30 for an uncompressed key,
    // 31 to 34 for a compressed one. The form matters because the address is the hash of the key
    // in that form.
    EXPECT_EQ(vchSig[0] >= 31, fCompressed);
    EXPECT_TRUE(vchSig[0] >= 27 && vchSig[0] <= 34);
    EXPECT_TRUE(CallRPCTable("verifymessage", "[" + Quoted(strAddress) + "," + Quoted(strSig) + ", \"hello\"]").get_bool());
    // One changed letter, an added line break and no text at all. The backslash and n reach the
    // JSON parser, which makes a real line break of them.
    for (const char* pszOther : {"hellp", "hello\\n", ""})
        EXPECT_FALSE(CallRPCTable("verifymessage", "[" + Quoted(strAddress) + "," + Quoted(strSig) + "," + Quoted(pszOther) + "]").get_bool());
    const std::string strEmptySig = CallRPCTable("signmessage", "[" + Quoted(strAddress) + ", \"\"]").get_str();
    EXPECT_TRUE(CallRPCTable("verifymessage", "[" + Quoted(strAddress) + "," + Quoted(strEmptySig) + ", \"\"]").get_bool());

    const std::string strScript = CTovrikAddress(CScriptID(uint160(3))).ToString();
    const std::string strUnknown = CTovrikAddress(CKeyID(uint160(3))).ToString();
    EXPECT_EQ(ErrorOf("signmessage", "[" + Quoted(strScript) + ", \"m\"]"), "-3 Address does not refer to key");
    EXPECT_EQ(ErrorOf("signmessage", "[" + Quoted(strUnknown) + ", \"m\"]"), "-4 Private key not available");
    EXPECT_EQ(ErrorOf("verifymessage", "[\"bad\", \"AAAA\", \"m\"]"), "-3 Invalid address");
    // Text that is not base64 is an error. Text that decodes to an unusable signature is just a
    // false answer, as the end of this test shows.
    EXPECT_EQ(ErrorOf("verifymessage", "[" + Quoted(strAddress) + ", \"A\", \"m\"]"), "-5 Malformed base64 encoding");
    // 64 bytes, and a header outside 27..34: false, not an error.
    std::vector<unsigned char> vchShort(vchSig.begin(), vchSig.end() - 1), vchBad(vchSig);
    vchBad[0] = 35;
    for (const auto& vch : {vchShort, vchBad})
        EXPECT_FALSE(CallRPCTable("verifymessage", "[" + Quoted(strAddress) + "," + Quoted(EncodeBase64(vch.data(), vch.size())) + ", \"hello\"]").get_bool());
}

// ---------------------------------------------------------------------------
// Balances, moves and listings

TEST_F(RpcWalletTest, AccountingIsGatedAndMovesAreWhole)
{
    EXPECT_EQ(ErrorOf("getbalance", "[\"\"]").substr(0, 33), "-1 Accounting API is deprecated a");
    // The total under "*" is no account balance and stays available without the accounting
    // options.
    EXPECT_EQ(CallRPCTable("getbalance", "[\"*\", 0]").get_real(), 0.0);
    SetArg("-enableaccounts", "1");
    EXPECT_EQ(ErrorOf("move", "[\"a\", \"b\", 1]"),
              "-1 If you want to use accounting API, staking must be disabled, add to your config file staking=0\n");
    SetArg("-staking", "0");

    // A move is bookkeeping and needs no funds: both accounts are empty, so "a" goes to -1.5 and
    // "b" to 1.5, and the sum stays zero.
    EXPECT_TRUE(CallRPCTable("move", "[\"a\", \"b\", 1.5, 1, \"rent\"]").get_bool());
    EXPECT_EQ(CallRPCTable("getbalance", "[\"a\"]").get_real(), -1.5);
    EXPECT_EQ(CallRPCTable("getbalance", "[\"b\"]").get_real(), 1.5);
    const Object accounts = CallRPCTable("listaccounts").get_obj();
    EXPECT_EQ(find_value(accounts, "a").get_real(), -1.5);

    // A NUL in the comment would be read back as packed extras.
    const Array nul{Value("a"), Value("b"), Value(1.0), Value(1), Value(std::string("x\0y", 3))};
    EXPECT_EQ(ErrorOfArray("move", nul), "-8 Invalid parameter, comment may not hold a NUL character");
    EXPECT_EQ(ErrorOf("move", "[\"*\", \"b\", 1]"), "-11 Invalid account name");
    EXPECT_EQ(ErrorOf("move", "[\"a\", \"b\", 0]"), "-3 Invalid amount");
    // An amount that rounds to nothing moves nothing, and writes nothing; the
    // smallest unit is just inside.
    EXPECT_EQ(ErrorOf("move", "[\"a\", \"b\", 0.000000004]"), "-3 Invalid amount");
    // One move shows as two entries, one for each account, so 2 means that none of the refused
    // moves has left anything.
    EXPECT_EQ(CallRPCTable("listtransactions", "[\"*\", 100]").get_array().size(), 2u);

    // A refused write leaves neither half behind.
    CRefusingDb* pdb = InstallRefusingDb(WALLET);
    pdb->fRefusePut = true;
    // The two halves have to be written together or not at all. If one stayed, the balances of the
    // accounts would no longer add up to zero.
    EXPECT_EQ(ErrorOf("move", "[\"a\", \"b\", 2]"), "-20 database error");
    pdb->fRefusePut = false;
    EXPECT_EQ(CallRPCTable("getbalance", "[\"a\"]").get_real(), -1.5);
    EXPECT_EQ(CallRPCTable("getbalance", "[\"b\"]").get_real(), 1.5);
    const Array moves = CallRPCTable("listtransactions", "[\"*\", 100]").get_array();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(MemberNames(moves[0].get_obj()),
              (std::vector<std::string>{"account", "category", "time", "amount", "otheraccount", "comment"}));
    EXPECT_TRUE(CallRPCTable("move", "[\"a\", \"b\", 0.00000001]").get_bool());
    EXPECT_DOUBLE_EQ(CallRPCTable("getbalance", "[\"b\"]").get_real(), 1.50000001);
}

TEST_F(RpcWalletTest, ReceivedAmountsAndListingPages)
{
    EnableAccounts();
    const std::string strAddress = NewAddress("shop");
    NewAddress("empty");
    // Five payments of 1, 2, 3, 4 and 5 coins, 15 in all, each with its own salt and thus its own
    // time.
    for (uint32_t i = 0; i < 5; i++) AddPayment(strAddress, (i + 1) * UNITS_PER_COIN, i);
    // Unconfirmed: the default minimum of 1 excludes them, 0 does not.
    EXPECT_EQ(CallRPCTable("getreceivedbyaddress", "[" + Quoted(strAddress) + "]").get_real(), 0.0);
    EXPECT_EQ(CallRPCTable("getreceivedbyaddress", "[" + Quoted(strAddress) + ", 0]").get_real(), 15.0);
    EXPECT_EQ(CallRPCTable("getreceivedbyaccount", "[\"shop\", 0]").get_real(), 15.0);
    EXPECT_EQ(CallRPCTable("listreceivedbyaddress", "[0]").get_array().size(), 1u);
    // With the second argument true, addresses that have received nothing are listed as well,
    // which adds the one of "empty".
    EXPECT_EQ(CallRPCTable("listreceivedbyaddress", "[0, true]").get_array().size(), 2u);
    const Array byAccount = CallRPCTable("listreceivedbyaccount", "[0, true]").get_array();
    ASSERT_EQ(byAccount.size(), 2u);
    // Accounts come in the order of their names, so "empty" stands before "shop". With no payment
    // to count from, its confirmations are 0.
    EXPECT_EQ(find_value(byAccount[0].get_obj(), "account").get_str(), "empty");
    EXPECT_EQ(find_value(byAccount[0].get_obj(), "confirmations").get_int(), 0);

    // Both numbers are negative here, and the answer names the count: it is checked first.
    EXPECT_EQ(ErrorOf("listtransactions", "[\"*\", -1, -1]"), "-8 Negative count");
    EXPECT_EQ(ErrorOf("listtransactions", "[\"*\", 1, -1]"), "-8 Negative from");
    const struct {
        const char* pszParams;
        size_t nSize;
    } pages[] = {{"[\"*\", 0]", 0}, {"[\"*\", 2, 1]", 2}, {"[\"*\", 10, 5]", 0}, {"[\"*\", 10, 3]", 2},
                 {"[\"*\", 9223372036854775807, 9223372036854775807]", 0}, {"[\"*\", 9223372036854775807]", 5},
                 {"[\"shop\"]", 5}, {"[\"other\"]", 0}};
    for (const auto& p : pages) EXPECT_EQ(CallRPCTable("listtransactions", p.pszParams).get_array().size(), p.nSize) << p.pszParams;
    // Oldest first, each entry in the long form.
    const Array all = CallRPCTable("listtransactions").get_array();
    EXPECT_EQ(find_value(all[0].get_obj(), "amount").get_real(), 1.0);
    EXPECT_EQ(MemberNames(all[0].get_obj()), (std::vector<std::string>{"account", "address", "category", "amount",
                                                                        "confirmations", "txid", "time", "timereceived"}));
    EXPECT_EQ(ErrorOf("gettransaction", "[\"00\"]"), "-5 No information available about transaction");

    // The wallet's own record carries "txid" and "time" twice; a pooled
    // transaction of others has depth 0 and no block.
    const Object own = CallRPCTable("gettransaction", "[" + Quoted(find_value(all[0].get_obj(), "txid").get_str()) + "]").get_obj();
    const std::vector<std::string> vOwn = MemberNames(own);
    EXPECT_EQ(std::count(vOwn.begin(), vOwn.end(), "txid"), 2);
    EXPECT_EQ(std::count(vOwn.begin(), vOwn.end(), "time"), 2);
    // The wallet did not pay for this transaction, so the answer has no fee at all instead of a
    // fee of zero.
    EXPECT_TRUE(find_value(own, "fee").is_null());
    CTransaction txOther;
    // Put into the pool but not into the wallet, so the command has to find it there.
    txOther.vin.emplace_back(COutPoint(uint256(99), 0));
    txOther.vout.emplace_back(5, CScript() << OP_1);
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(mempool.cs_pool);
        ASSERT_TRUE(mempool.addUnchecked(txOther.GetHash(), txOther));
    }
    const Object other = CallRPCTable("gettransaction", "[" + Quoted(txOther.GetHash().GetHex()) + "]").get_obj();
    EXPECT_EQ(find_value(other, "confirmations").get_int(), 0);
    EXPECT_TRUE(find_value(other, "blockhash").is_null());

    // Own labels appear with their balances; the unconfirmed payments do not count.
    const Object accounts = CallRPCTable("listaccounts").get_obj();
    EXPECT_EQ(MemberNames(accounts), (std::vector<std::string>{"", "empty", "shop"}));
    EXPECT_EQ(find_value(CallRPCTable("listaccounts", "[0]").get_obj(), "shop").get_real(), 15.0);
}

TEST_F(RpcWalletTest, ListingPagesFollowTheOrderedHistory)
{
    EnableAccounts();
    SetArg("-staking", "0");
    const std::string strAddress = NewAddress("shop");
    std::vector<uint256> vPayments;
    for (uint32_t i = 0; i < 12; i++) vPayments.push_back(AddPayment(strAddress, (i + 1) * UNITS_PER_COIN, i));
    // The comments differ so that each move can be told apart later, since a move has no
    // transaction hash. Made after the payments, the moves stand last in the order.
    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(CallRPCTable("move", "[\"shop\", \"b\", 0.5, 1, \"move " + std::to_string(i) + "\"]").get_bool());
    int64_t nMoveIndex;
    {
        HOLD_LOCK(pwalletMain->cs_walletState);
        // The ordered items point into this list, so it has to live as long as they are used.
        std::list<CAccountingEntry> acentries;
        const TxItems txOrdered = pwalletMain->OrderedTxItems(acentries);
        nMoveIndex = txOrdered.rbegin()->first;
        // Equal order indexes among the payments and with a move.
        pwalletMain->mapWallet[vPayments[3]].nOrderIndex = pwalletMain->mapWallet[vPayments[7]].nOrderIndex;
        pwalletMain->mapWallet[vPayments[5]].nOrderIndex = pwalletMain->mapWallet[vPayments[7]].nOrderIndex;
        pwalletMain->mapWallet[vPayments[9]].nOrderIndex = nMoveIndex;
        // The indexes were changed behind the wallet's back, so the order it keeps has to be built
        // again before anything is listed.
        pwalletMain->RebuildTxOrder();
    }

    // What names an entry's item: the transaction, or the move's comment.
    auto itemOf = [](const Value& entry) {
        const Value& txid = find_value(entry.get_obj(), "txid");
        return txid.is_null() ? find_value(entry.get_obj(), "comment").get_str() : txid.get_str();
    };
    std::vector<std::string> vExpected;
    {
        HOLD_LOCK(pwalletMain->cs_walletState);
        std::list<CAccountingEntry> acentries;
        const TxItems txOrdered = pwalletMain->OrderedTxItems(acentries, "*");
        // Walks from newest to oldest and writes neighbouring entries of one item just once, so a
        // move's two halves count as one. The listing is folded in the same way below, and the two
        // sequences can then be compared.
        for (auto it = txOrdered.rbegin(); it != txOrdered.rend(); ++it) {
            // Both halves of a move carry its comment.
            const std::string strItem =
                it->second.first ? it->second.first->GetHash().GetHex() : it->second.second->strEntryComment;
            if (vExpected.empty() || vExpected.back() != strItem) vExpected.push_back(strItem);
        }
    }
    const Array all = CallRPCTable("listtransactions", "[\"*\", 1000]").get_array();
    std::vector<std::string> vListed;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (vListed.empty() || vListed.back() != itemOf(*it)) vListed.push_back(itemOf(*it));
    EXPECT_EQ(vListed, vExpected);

    // Every page is the matching slice of the whole listing, oldest first.
    const size_t nAll = all.size();
    ASSERT_EQ(nAll, 18u); // twelve payments, three moves of two halves
    for (size_t nCount : {0, 1, 2, 5, 17, 18, 19})
        for (size_t nFrom : {0, 1, 3, 17, 18, 20}) {
            SCOPED_TRACE(testing::Message() << "count " << nCount << ", from " << nFrom);
            const Array page = CallRPCTable("listtransactions", "[\"*\", " + std::to_string(nCount) + ", " +
                                                                    std::to_string(nFrom) + "]")
                                   .get_array();
            // Pages are counted from the newest end. With 18 entries, a count of 5 from 3 gives
            // nEnd 15 and nBegin 10, so entries 10 to 14. Both subtractions are capped by min: a
            // start of 20 makes nEnd 0 instead of wrapping an unsigned number round.
            const size_t nEnd = nAll - std::min(nFrom, nAll);
            const size_t nBegin = nEnd - std::min(nCount, nEnd);
            ASSERT_EQ(page.size(), nEnd - nBegin);
            for (size_t i = 0; i < page.size(); i++) EXPECT_EQ(itemOf(page[i]), itemOf(all[nBegin + i]));
        }
}

// ---------------------------------------------------------------------------
// Dump file and single keys

TEST_F(RpcWalletTest, DumpTimesAndLabels)
{
    // Several ways of writing a date are read, and a date without a time means midnight. Text that
    // cannot be read, or that has anything left over after the time, gives one large fixed value
    // and not 0, which is itself a valid time.
    const struct {
        const char* pszText;
        int64_t nTime;
    } times[] = {{"1970-01-01T00:00:00Z", 0},      {"1970-01-01 00:00:00", 0},     {"1970/01/01 00:00:00", 0},
                 {"01.01.1970 00:00:00", 0},       {"1970-01-01", 0},              {"2020-09-13T12:26:40Z", 1600000000},
                 {"not a time", 9223372036854LL}, {"1970-01-01T00:00:00Zx", 9223372036854LL}};
    for (const auto& t : times) EXPECT_EQ(DecodeDumpTime(t.pszText), t.nTime) << t.pszText;
    EXPECT_EQ(EncodeDumpTime(0), "1970-01-01T00:00:00Z");

    // A space would end the label in a dump line and % starts an escape, so both are escaped,
    // while # stays as it is. Bytes outside ASCII are escaped one by one, in small letters; the
    // decoder accepts capitals too.
    EXPECT_EQ(EncodeDumpString("a b%c#"), "a%20b%25c#");
    EXPECT_EQ(EncodeDumpString("\xc3\xa9"), "%c3%a9");
    EXPECT_EQ(DecodeDumpString("a%20b%25c"), "a b%c");
    EXPECT_EQ(DecodeDumpString("%41%4a%4A"), "AJJ");
    // An escape cut off by the end of the text is kept as it stands, and nothing is read past the
    // end.
    EXPECT_EQ(DecodeDumpString("x%4"), "x%4");
    EXPECT_EQ(DecodeDumpString("x%"), "x%");
    // A malformed escape stays as it stands.
    const std::pair<const char*, const char*> escapes[] = {{"%zz", "%zz"}, {"%4z", "%4z"}, {"%z4", "%z4"}, {"a%g0b", "a%g0b"}, {"%%41", "%A"}};
    for (const auto& escape : escapes) EXPECT_EQ(DecodeDumpString(escape.first), escape.second) << escape.first;
}

// A well-formed secret outside the key range (0, the group order) is refused
// with nothing written; a dump file line with one is skipped and the rest is
// imported. A key that cannot be written leaves no label behind.
TEST_F(RpcWalletTest, ImportsRefuseSecretsThatAreNoKeys)
{
    const std::string strZero = CTovrikSecret(CSecret(32, 0), true).ToString();
    const std::vector<unsigned char> vchOrder = ParseHex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141");
    const std::string strOrder = CTovrikSecret(CSecret(vchOrder.begin(), vchOrder.end()), false).ToString();
    CSecret vchBelow(vchOrder.begin(), vchOrder.end());
    // The group order ends in 0x41. One less, ending in 0x40, is the largest secret that is still
    // a key, so the refusal has to start exactly above it.
    vchBelow.back()--;
    const std::string strBelow = CTovrikSecret(vchBelow, false).ToString();
    const size_t nBookBefore = pwallet->mapAddressBook.size();
    for (const std::string& strSecret : {strZero, strOrder})
        EXPECT_EQ(ErrorOf("importprivkey", "[" + Quoted(strSecret) + ", \"mine\"]"), "-5 Invalid private key");
    EXPECT_EQ(pwallet->mapAddressBook.size(), nBookBefore);

    CKey keyA, keyB;
    keyA.MakeNewKey(true);
    keyB.MakeNewKey(true);
    bool fCompressed;
    const fs::path pathDump = pnode->Path() / "import.txt";
    // The unusable line stands between two good ones, so finding keyB shows that the import went
    // on past it. The label "%zz" is no valid escape and has to arrive unchanged.
    ASSERT_TRUE(WriteFile(pathDump, CTovrikSecret(keyA.GetSecret(fCompressed), true).ToString() + " 2020-01-01T00:00:00Z label=a\n" +
                                        strZero + " 2020-01-01T00:00:00Z label=zero\n" +
                                        CTovrikSecret(keyB.GetSecret(fCompressed), true).ToString() + " 2020-01-01T00:00:00Z label=%zz\n"));
    {
        CQuietLog quiet;
        EXPECT_TRUE(CallRPCTable("importwallet", "[" + Quoted(pathDump.string()) + "]").is_null());
    }
    EXPECT_TRUE(pwallet->HaveKey(keyA.GetPubKey().GetID()));
    EXPECT_TRUE(pwallet->HaveKey(keyB.GetPubKey().GetID()));
    EXPECT_EQ(pwallet->mapAddressBook[keyB.GetPubKey().GetID()], "%zz");
    // Two labels, "a" and "%zz". The skipped line has left none, although it carried one.
    EXPECT_EQ(pwallet->mapAddressBook.size(), nBookBefore + 2);

    // Refused at the note of the rescan it needs, or at the key after it.
    CRefusingDb* pdb = InstallRefusingDb(WALLET);
    // The import writes the note of the owed rescan first and the key second. With 0 writes
    // allowed the note fails; with 1 the note gets through and the key fails. The value -1 turns
    // the refusal off again.
    for (int nPuts : {0, 1}) {
        pdb->nPutsBeforeRefusal = nPuts;
        EXPECT_EQ(ErrorOf("importprivkey", "[" + Quoted(strBelow) + ", \"mine\"]"),
                  nPuts ? "-4 Error adding key to wallet" : "-4 Error: the rescan the import needs could not be noted in the wallet");
        pdb->nPutsBeforeRefusal = -1;
        EXPECT_EQ(pwallet->mapAddressBook.size(), nBookBefore + 2);
    }
    {
        CQuietLog quiet;
        // The same secret is imported once writing works, so the refused attempts have left
        // nothing that stands in its way.
        EXPECT_TRUE(CallRPCTable("importprivkey", "[" + Quoted(strBelow) + ", \"mine\"]").is_null());
    }
    EXPECT_EQ(pwallet->mapAddressBook.size(), nBookBefore + 3);
}

// Covers the three kinds of keys a dump tells apart: one with a label, those waiting in the pool,
// and one that is neither, which is written as change. All three must be there, since a key
// missing from the dump could not be restored from it.
TEST_F(RpcWalletTest, DumpWalletWritesAPrivateFileOfEveryKey)
{
    const std::string strLabelled = NewAddress("a b%c");
    // A key made directly, without passing through the pool or the address book.
    const CKeyID changeID = pwallet->GenerateNewKey().GetID();
    const fs::path pathDump = pnode->Path() / "dump.txt";
    ASSERT_TRUE(WriteFile(pathDump, "old text that is much longer than nothing"));
    // The old file is readable by others. The dump must end up with mode 0600 and not take over
    // the mode of the file it replaces.
    chmod(pathDump.string().c_str(), 0644);
    EXPECT_TRUE(CallRPCTable("dumpwallet", "[" + Quoted(pathDump.string()) + "]").is_null());

    struct stat st;
    ASSERT_EQ(stat(pathDump.string().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string strDump = ReadFile(pathDump);
    EXPECT_EQ(strDump.substr(0, 29), "# Wallet dump created by Quor");
    EXPECT_NE(strDump.find("# * Best block at time of backup was 0 (" + hashBestChain.GetHex() + "),\n"), std::string::npos);
    EXPECT_EQ(strDump.substr(strDump.size() - 15), "\n# End of dump\n");
    EXPECT_NE(strDump.find(" label=a%20b%25c # addr=" + strLabelled + "\n"), std::string::npos);
    size_t nReserve = 0;
    for (size_t pos = strDump.find(" reserve=1 # addr="); pos != std::string::npos; pos = strDump.find(" reserve=1 # addr=", pos + 1))
        nReserve++;
    // Each pool key has one line marked reserve=1, so the count of these lines equals the size of
    // the pool.
    EXPECT_EQ(nReserve, PoolSize());
    EXPECT_NE(strDump.find(" change=1 # addr=" + CTovrikAddress(changeID).ToString() + "\n"), std::string::npos);

    // The written key reads back as the wallet's.
    const std::string strKey = CallRPCTable("dumpprivkey", "[" + Quoted(strLabelled) + "]").get_str();
    // The secret is searched for with the space that follows it in a dump line, and in the very
    // form dumpprivkey gives.
    EXPECT_NE(strDump.find(strKey + " "), std::string::npos);
}

// A dump over one of these files would destroy the wallet or the chain data. Most of the list is
// not created by this test, so the refusal has to go by place and name, not just by a file that is
// already there.
TEST_F(RpcWalletTest, DumpWalletRefusesTheNodesFilesAndReportsFailedWrites)
{
    fs::create_directories(GetDataDir() / "database");
    fs::create_symlink(GetDataDir() / WALLET, GetDataDir() / "link.dat");
    for (const fs::path& path : {GetDataDir() / WALLET, GetDataDir() / "." / WALLET, GetDataDir() / "link.dat",
                                 GetDataDir() / "debug.log", GetConfigFile(), GetDataDir() / "database" / "log.0000000001",
                                 GetDataDir() / "blk0001.dat", GetDataDir() / "txleveldb" / "000005.ldb",
                                 GetDataDir() / "db.log", GetDataDir() / "wallet.dat.rewrite"}) {
        EXPECT_EQ(ErrorOf("dumpwallet", "[" + Quoted(path.string()) + "]"),
                  "-8 Cannot write the wallet dump over a file of the node")
            << path;
    }
    // Cut at a NUL, a name would name another file.
    const fs::path pathCut = pnode->Path() / "dump";
    for (const char* pszMethod : {"dumpwallet", "importwallet", "backupwallet"}) {
        // The NUL is written as a JSON escape and becomes a real character in the parser. Handed
        // to the system as it is, the name would end before it and mean the file "dump", which is
        // why the test checks that no such file has appeared.
        EXPECT_EQ(ErrorOf(pszMethod, "[" + Quoted(pathCut.string() + "\\u0000.txt") + "]"),
                  "-8 Invalid parameter, a file name may not contain a NUL character")
            << pszMethod;
        EXPECT_FALSE(fs::exists(pathCut)) << pszMethod;
    }
    EXPECT_EQ(ErrorOf("dumpwallet", "[" + Quoted((pnode->Path() / "missing" / "d.txt").string()) + "]"),
              "-8 Cannot open wallet dump file");
    // On Linux this device can be opened, but each write to it fails for lack of space. The
    // command must notice that and not report a finished dump.
    EXPECT_EQ(ErrorOf("dumpwallet", "[\"/dev/full\"]"), "-4 Error writing wallet dump file");
    // Just beside the refused names.
    EXPECT_TRUE(CallRPCTable("dumpwallet", "[" + Quoted((GetDataDir() / "blk0001.txt").string()) + "]").is_null());
    EXPECT_TRUE(CallRPCTable("dumpwallet", "[" + Quoted((GetDataDir() / "wallet.dat.txt").string()) + "]").is_null());
}

// Tells the reasons apart by their codes: -5 for text that is no address, -3 for an address
// without a usable key id, and -4 for a key the wallet does not hold.
TEST_F(RpcWalletTest, DumpPrivKeyRefusals)
{
    const std::string strAddress = NewAddress();
    std::string strBadChecksum = strAddress;
    // Changes the last character whatever it was, so the checksum no longer matches.
    strBadChecksum.back() = strBadChecksum.back() == 'a' ? 'b' : 'a';
    const std::string strScript = CTovrikAddress(CScriptID(uint160(3))).ToString();
    const std::string strUnknown = CTovrikAddress(CKeyID(uint160(3))).ToString();
    fTestNet = false;
    const std::string strMain = CTovrikAddress(CKeyID(uint160(3))).ToString();
    fTestNet = true;
    EXPECT_EQ(ErrorOf("dumpprivkey", "[" + Quoted(strBadChecksum) + "]"), "-5 Invalid Quorvane address");
    EXPECT_EQ(ErrorOf("dumpprivkey", "[" + Quoted(strScript) + "]"), "-3 Address does not refer to a key");
    // An address of the other network is answered like a script address here, with -3, while
    // setaccount and getaccount answer -5 for one.
    EXPECT_EQ(ErrorOf("dumpprivkey", "[" + Quoted(strMain) + "]"), "-3 Address does not refer to a key");
    EXPECT_EQ(ErrorOf("dumpprivkey", "[" + Quoted(strUnknown) + "]"), "-4 Private key for address " + strUnknown + " is not known");

    CTovrikSecret secret;
    ASSERT_TRUE(secret.SetString(CallRPCTable("dumpprivkey", "[" + Quoted(strAddress) + "]").get_str()));
    bool fCompressed;
    CKey key;
    const CSecret vchSecret = secret.GetSecret(fCompressed);
    // The compressed flag read from the secret has to be passed on. The same secret with the other
    // form of the public key would give a different address, and the comparison below would fail.
    key.SetSecret(vchSecret, fCompressed);
    EXPECT_EQ(CTovrikAddress(key.GetPubKey().GetID()).ToString(), strAddress);
}

// ---------------------------------------------------------------------------
// On the fixture chain: payments, listings, imports and stake for charity

class RpcWalletChainTest : public CSpendFixtureRpcTest
{
protected:
    RpcWalletChainTest() : CSpendFixtureRpcTest("rpcwallet-chain") {}

    // Unlock threads must have ended before the base class takes the fixture down. The reserved
    // balance is a global that reservebalance changes, so it goes back to zero for the tests that
    // follow.
    void TearDown() override
    {
        WaitForWalletUnlockThreads();
        CSpendFixtureRpcTest::TearDown();
        nReserveBalance = 0;
    }
};

TEST_F(RpcWalletChainTest, PaymentsAndTheirListings)
{
    const double dBalance = CallRPCTable("getbalance").get_real();
    // The payments below need a few coins; with less the test stops here and not at a confusing
    // "Insufficient funds".
    ASSERT_GT(dBalance, 10.0);
    const std::string strTo = NewAddress("friend");
    const std::string strTxid = CallRPCTable("sendtoaddress", "[" + Quoted(strTo) + ", 2.5, \"\", \"bob\"]").get_str();
    const Object tx = CallRPCTable("gettransaction", "[" + Quoted(strTxid) + "]").get_obj();
    // To one of its own labelled addresses: only the fee leaves the wallet.
    EXPECT_LT(find_value(tx, "fee").get_real(), 0.0);
    EXPECT_EQ(find_value(tx, "to").get_str(), "bob");
    // The comment was passed as "", and an empty one is left out of the record instead of being
    // shown empty.
    EXPECT_TRUE(find_value(tx, "comment").is_null());
    EXPECT_EQ(find_value(tx, "confirmations").get_int(), 0);
    const Array& details = find_value(tx, "details").get_array();
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(find_value(details[0].get_obj(), "category").get_str(), "send");
    EXPECT_EQ(find_value(details[1].get_obj(), "category").get_str(), "receive");

    // In the listing the receive entry comes first.
    const Array last = CallRPCTable("listtransactions", "[\"*\", 2]").get_array();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(find_value(last[0].get_obj(), "category").get_str(), "receive");
    EXPECT_EQ(find_value(last[1].get_obj(), "txid").get_str(), strTxid);
    EXPECT_EQ(CallRPCTable("getreceivedbyaddress", "[" + Quoted(strTo) + ", 0]").get_real(), 2.5);

    const std::string strOther = CTovrikAddress(CKeyID(uint160(42))).ToString();
    const std::string strOther2 = CTovrikAddress(CKeyID(uint160(43))).ToString();
    EXPECT_EQ(ErrorOf("sendtoaddress", "[" + Quoted(strOther) + ", 10000000]"), "-4 Insufficient funds");
    EXPECT_EQ(ErrorOf("sendtoaddress", "[" + Quoted(strOther) + ", 1, 5]"), "-1 value is type int, expected str");
    // The JSON object keeps both members of the same name, so the duplicate reaches the command.
    // Merging them silently would pay 1 where the caller wrote 1 twice.
    EXPECT_EQ(ErrorOf("sendmany", "[\"\", {" + Quoted(strOther) + ": 1, " + Quoted(strOther) + ": 1}]"),
              "-8 Invalid parameter, duplicated address: " + strOther);
    // The pairs are checked in their order: the amount of the first is refused before the bad
    // address of the second is looked at.
    EXPECT_EQ(ErrorOf("sendmany", "[\"\", {" + Quoted(strOther) + ": 0, \"bad\": 1}]"), "-3 Invalid amount");
    EXPECT_EQ(ErrorOf("sendmany", "[\"\", {\"bad\": 1}]"), "-5 Invalid Quorvane address: bad");
    EXPECT_EQ(ErrorOf("sendfrom", "[\"nobody\", " + Quoted(strOther) + ", 1]"), "-6 Account has insufficient funds");

    const std::string strMany = CallRPCTable("sendmany", "[\"\", {" + Quoted(strOther) + ": 1, " + Quoted(strOther2) +
                                                     ": 2}, 1, \"split\"]").get_str();
    const Object many = CallRPCTable("gettransaction", "[" + Quoted(strMany) + "]").get_obj();
    EXPECT_EQ(find_value(many, "comment").get_str(), "split");
    EXPECT_TRUE(find_value(many, "to").is_null());
    const Array& manyDetails = find_value(many, "details").get_array();
    // Two recipients make two entries; the change that goes back to the wallet is not listed. Each
    // entry shows the fee of the whole transaction, so adding them up would count it twice.
    ASSERT_EQ(manyDetails.size(), 2u);
    EXPECT_EQ(find_value(manyDetails[0].get_obj(), "fee").get_real(), find_value(manyDetails[1].get_obj(), "fee").get_real());
    const std::string strFrom = CallRPCTable("sendfrom", "[\"\", " + Quoted(strOther) + ", 1, 1, \"c\", \"t\"]").get_str();
    EXPECT_EQ(strFrom.size(), 64u);
    // Others have received 1 + 2 from sendmany and 1 from sendfrom. The fees bring the balance
    // below that by a little more, hence less than and not equal to. The 2.5 coins sent at the
    // start went to the wallet itself.
    EXPECT_LT(CallRPCTable("getbalance").get_real(), dBalance - 4.0);
}

TEST_F(RpcWalletChainTest, SinceBlockAndGeneratedEntries)
{
    const Object all = CallRPCTable("listsinceblock").get_obj();
    EXPECT_EQ(find_value(all, "lastblock").get_str(), hashBestChain.GetHex());
    const Array& txs = find_value(all, "transactions").get_array();
    ASSERT_FALSE(txs.empty());
    std::set<std::string> setCategories;
    for (const Value& v : txs) setCategories.insert(find_value(v.get_obj(), "category").get_str());
    // Which of the two it is depends on whether the coinbase has enough confirmations to be spent,
    // so either will do.
    EXPECT_TRUE(setCategories.count("generate") || setCategories.count("immature"));

    // "00" names no block, so the listing starts from the beginning as if no block were given. The
    // second argument picks the block reported as the last one: the tip has depth 1, its parent
    // depth 2.
    const Object two = CallRPCTable("listsinceblock", "[\"00\", 2]").get_obj();
    EXPECT_EQ(find_value(two, "lastblock").get_str(), pindexBest->pprev->GetBlockHash().GetHex());
    EXPECT_EQ(find_value(two, "transactions").get_array().size(), txs.size());
    // The genesis block has depth nBestHeight + 1, so this asks for one deeper than the chain
    // goes. The answer is a hash of zeros, not an error.
    const Object far = CallRPCTable("listsinceblock", strprintf("[\"00\", %d]", nBestHeight + 2)).get_obj();
    EXPECT_EQ(find_value(far, "lastblock").get_str(), std::string(64, '0'));
    EXPECT_EQ(ErrorOf("listsinceblock", "[\"00\", 0]"), "-8 Invalid parameter");
    const Object tip = CallRPCTable("listsinceblock", "[" + Quoted(hashBestChain.GetHex()) + "]").get_obj();
    // Nothing can be newer than the tip, so the listing from there is empty.
    EXPECT_TRUE(find_value(tip, "transactions").get_array().empty());

    // A confirmed coinbase of the chain, looked up in the wallet.
    const CTransaction& coinbase = pfixture->Blocks()[0].vtx[0];
    const Object cb = CallRPCTable("gettransaction", "[" + Quoted(coinbase.GetHash().GetHex()) + "]").get_obj();
    EXPECT_TRUE(find_value(cb, "generated").get_bool());
    EXPECT_GT(find_value(cb, "confirmations").get_int(), 0);
    EXPECT_TRUE(find_value(cb, "fee").is_null());
}

TEST_F(RpcWalletChainTest, ImportedKeysFindTheirPastPayments)
{
    const int64_t nBalance = pwalletMain->GetBalance();
    const std::string strSecret = CallRPCTable("dumpprivkey", "[" + Quoted(CTovrikAddress(ChainFixtureKey().GetPubKey().GetID()).ToString()) + "]").get_str();
    const fs::path pathDump = GetDataDir() / "fixture.dump";
    ASSERT_TRUE(CallRPCTable("dumpwallet", "[" + Quoted(pathDump.string()) + "]").is_null());

    // A wallet whose keys are all newer than the chain: only a lowered first-key
    // time lets the rescan see the fixture coins.
    for (const char* pszMethod : {"importprivkey", "importwallet"}) {
        // A wallet on a file of its own for each of the two commands, so that the second import
        // cannot profit from the first.
        CWallet other(std::string("other-") + pszMethod + ".dat");
        bool fFirstRun;
        {
            CQuietLog quiet;
            ASSERT_EQ(other.LoadWallet(fFirstRun), WALLET_LOAD_OK);
            HOLD_LOCK(other.cs_walletState);
            other.TopUpKeyPool(2);
        }
        // Makes sure the case is a real one: if the wallet had a key older than the tip, a rescan
        // might find the coins without the import having lowered the time.
        ASSERT_GT(other.nEarliestKeyTime, (int64_t)pindexBest->nTime);
        // The commands work on whatever pwalletMain points at. It has to be set back before the
        // end of the round, because the other wallet is destroyed there.
        pwalletMain = &other;
        {
            CQuietLog quiet;
            if (std::string(pszMethod) == "importprivkey")
                EXPECT_TRUE(CallRPCTable("importprivkey", "[" + Quoted(strSecret) + ", \"fixture\"]").is_null());
            else
                EXPECT_TRUE(CallRPCTable("importwallet", "[" + Quoted(pathDump.string()) + "]").is_null());
        }
        // The same balance as the fixture wallet means that each past payment was found, not just
        // the key stored.
        EXPECT_EQ(other.GetBalance(), nBalance) << pszMethod;
        EXPECT_EQ(CallRPCTable("dumpprivkey", "[" + Quoted(CTovrikAddress(ChainFixtureKey().GetPubKey().GetID()).ToString()) + "]").get_str(), strSecret);
        pwalletMain = &pfixture->Wallet();
    }
    EXPECT_EQ(ErrorOf("importprivkey", "[\"notakey\"]"), "-5 Invalid private key");
    // Importing a key held already relabels it.
    EXPECT_TRUE(CallRPCTable("importprivkey", "[" + Quoted(strSecret) + ", \"again\"]").is_null());
    EXPECT_EQ(CallRPCTable("getaccount", "[" + Quoted(CTovrikAddress(ChainFixtureKey().GetPubKey().GetID()).ToString()) + "]").get_str(), "again");
}

TEST_F(RpcWalletChainTest, AnImportsRescanIsOwedUntilItHasRun)
{
    const int64_t nBalance = pwalletMain->GetBalance();
    // What an import cut short before its rescan leaves: the fixture key held,
    // its payments not. The dump holds it at the chain's start and a new key
    // at the tip.
    const std::string strFile = "other-held.dat";
    CWallet other(strFile);
    bool fFirstRun;
    {
        CQuietLog quiet;
        ASSERT_EQ(other.LoadWallet(fFirstRun), WALLET_LOAD_OK);
        // Adding the key directly makes no rescan, so the balance stays 0 although the chain holds
        // payments to it.
        ASSERT_TRUE(other.AddKey(ChainFixtureKey()));
    }
    ASSERT_EQ(other.GetBalance(), 0);
    CKey keyNew;
    keyNew.MakeNewKey(true);
    const fs::path pathDump = GetDataDir() / "held.dump";
    std::string strDump;
    // The key already held is dated at the chain's start and the new one at the tip. An import
    // that took its starting point from newly added keys alone would scan from the tip and miss
    // the payments. change=1 keeps the lines free of labels.
    for (const auto& [key, nTime] : {std::make_pair(ChainFixtureKey(), (int64_t)pindexGenesisBlock->nTime),
                                     std::make_pair(keyNew, (int64_t)pindexBest->nTime)}) {
        bool fCompressed;
        const CSecret secret = key.GetSecret(fCompressed);
        strDump += CTovrikSecret(secret, fCompressed).ToString() + " " + EncodeDumpTime(nTime) + " change=1\n";
    }
    ASSERT_TRUE(WriteFile(pathDump, strDump));
    // The raw key under which the wallet file notes an owed rescan. Looking for it in the file
    // shows what a restart would find, which the wallet in memory could not prove.
    const Bytes vchOwedKey = RecordKey(std::string("rescanowed"));

    pwalletMain = &other;
    {
        CQuietLog quiet;
        EXPECT_TRUE(CallRPCTable("importwallet", "[" + Quoted(pathDump.string()) + "]").is_null());
    }
    EXPECT_EQ(other.GetBalance(), nBalance) << "the held key's payments, found from its time in the dump";
    EXPECT_EQ(ReadWalletRecords(strFile).count(vchOwedKey), 0u) << "nothing owed after a complete rescan";

    // A rescan stopped by a block that cannot be read stays owed, from the
    // genesis block for a key without a time, until a start makes it.
    CBlockIndex* pindexBad = ChainFixtureEntryAt(20);
    ASSERT_NE(pindexBad, nullptr);
    const unsigned int nPosSaved = pindexBad->nBlockPos;
    // Shifts the noted position of one block, so that reading there does not give the block. The
    // true value is saved and put back before the next scan, since the block index is shared with
    // the rest of the fixture.
    pindexBad->nBlockPos = nPosSaved + 7;
    bool fCompressed;
    const CSecret secretNew = keyNew.GetSecret(fCompressed);
    {
        CQuietLog quiet;
        // importprivkey is given no time for its key, so its rescan begins at the genesis block
        // and has to pass the damaged entry. The error must reach the caller and the note must
        // stay in the file.
        EXPECT_EQ(ErrorOf("importprivkey", "[" + Quoted(CTovrikSecret(secretNew, fCompressed).ToString()) + "]"),
                  "-4 Error: Rescan stopped at a block that cannot be read");
    }
    pindexBad->nBlockPos = nPosSaved;
    CBlockIndex* pindexOwed = nullptr;
    {
        HOLD_LOCK(cs_main);
        ASSERT_TRUE(other.RescanOwed(pindexOwed));
    }
    EXPECT_EQ(pindexOwed, pindexGenesisBlock);

    const std::string strWalletFileSaved = strWalletFileName;
    // The rescan at start goes by globals, so the wallet's file name and pwalletMain have to mean
    // the same wallet while it runs. Both are put back right after it.
    strWalletFileName = strFile;
    {
        CQuietLog quiet;
        RescanWallet();
    }
    strWalletFileName = strWalletFileSaved;
    pwalletMain = &pfixture->Wallet();
    EXPECT_EQ(ReadWalletRecords(strFile).count(vchOwedKey), 0u) << "the start made the owed rescan";
    EXPECT_EQ(other.GetBalance(), nBalance);
}

TEST_F(RpcWalletChainTest, WatchedAddresses)
{
    const std::string strMine = CTovrikAddress(ChainFixtureKey().GetPubKey().GetID()).ToString();
    EXPECT_EQ(ErrorOf("importaddress", "[" + Quoted(strMine) + "]"), "-4 The wallet already contains this address or script");
    EXPECT_EQ(ErrorOf("importaddress", "[" + Quoted(CTovrikAddress(CScriptID(uint160(5))).ToString()) + "]"), "-5 Invalid Quorvane address");
    const std::string strWatched = CTovrikAddress(CKeyID(uint160(5))).ToString();
    // The third argument turns the rescan off. The fourth is accepted without an error.
    EXPECT_EQ(ErrorOf("importaddress", "[" + Quoted(strWatched) + ", \"w\", false, 4]"), "");
    // Importing a watched address again is allowed and replaces its label, unlike an address whose
    // key the wallet holds, which is refused above.
    EXPECT_TRUE(CallRPCTable("importaddress", "[" + Quoted(strWatched) + ", \"w2\", false]").is_null());
    EXPECT_EQ(CallRPCTable("getaccount", "[" + Quoted(strWatched) + "]").get_str(), "w2");
    CScript script;
    script.SetDestination(CKeyID(uint160(5)));
    // What the wallet watches is the script that pays the address, so the script is built here in
    // the same way to ask for it.
    EXPECT_TRUE(pwalletMain->HaveWatchOnly(script));
}

TEST_F(RpcWalletChainTest, StakeForCharitySettingsAndRecords)
{
    const std::string strCharity = CTovrikAddress(CKeyID(uint160(11))).ToString();
    const std::string strCharity2 = CTovrikAddress(CScriptID(uint160(12))).ToString();
    const std::string strChange = CTovrikAddress(CKeyID(uint160(13))).ToString();
    // A percentage above 100 is cut to 100, whereas a negative one is refused below.
    EXPECT_TRUE(CallRPCTable("stakeforcharity", "[" + Quoted(strCharity) + ", 150]").is_null());
    EXPECT_EQ(pwalletMain->nCharityPercent, 100);
    EXPECT_TRUE(fGlobalStakeForCharity);
    auto records = ReadWalletRecords(CSpendFixture::WALLET);
    // The record is compared as bytes. The percentage is cast to int32_t because its width decides
    // how many bytes are written, and with no change address given the text of an empty address
    // object stands in its place.
    EXPECT_EQ(records.at(RecordKey(std::string("s4c"), strCharity)), DiskBytes(std::make_pair(CTovrikAddress().ToString(), (int32_t)100)));

    EXPECT_TRUE(CallRPCTable("stakeforcharity", "[" + Quoted(strCharity2) + ", 5, " + Quoted(strChange) + ", 0.0001, 0.0001]").is_null());
    records = ReadWalletRecords(CSpendFixture::WALLET);
    // Setting another address removes the "s4c" record of the one before, so the file holds one
    // current setting. The "s4c2" record of the earlier address remains.
    EXPECT_EQ(records.count(RecordKey(std::string("s4c"), strCharity)), 0u);
    EXPECT_EQ(records.count(RecordKey(std::string("s4c2"), strCharity)), 1u);
    EXPECT_EQ(records.count(RecordKey(std::string("s4c"), strCharity2)), 1u);
    // 0.0001 coins are 10000 of the smallest units, which is also the least amount accepted:
    // 0.00009999 is 9999 units and is refused in the table below.
    EXPECT_EQ(pwalletMain->nCharityMin, 10000);

    const struct {
        std::string strParams;
        std::string strError;
    } refusals[] = {
        {"[\"bad\", 5]", "-5 Invalid Quorvane address"},
        {"[" + Quoted(strCharity) + ", -1]", "-8 Invalid parameter, expected valid percentage"},
        {"[" + Quoted(strCharity) + ", 5, \"\"]", "-5 Invalid Quorvane change address"},
        {"[" + Quoted(strCharity) + ", 5, " + Quoted(strChange) + ", 0.00009999]", "-101 Send amount too small"},
        {"[" + Quoted(strCharity) + ", 5, " + Quoted(strChange) + ", 1, 0.00009999]", "-101 Send amount too small"},
        {"[" + Quoted(strCharity) + ", 5, " + Quoted(strChange) + ", 0]", "-3 Invalid amount"},
        {"[" + Quoted(strCharity) + ", 1.5]", "-1 value is type real, expected int"},
    };
    for (const auto& r : refusals) EXPECT_EQ(ErrorOf("stakeforcharity", r.strParams), r.strError) << r.strParams;
    // After the refusals the address is still the one set before them, so a bad argument late in
    // the list does not leave the earlier ones applied.
    EXPECT_EQ(pwalletMain->charityAddress.ToString(), strCharity2);

    // A record that cannot be written is reported and changes nothing.
    CRefusingDb* pdb = InstallRefusingDb(CSpendFixture::WALLET);
    pdb->fRefusePut = true;
    EXPECT_EQ(ErrorOf("stakeforcharity", "[" + Quoted(strCharity) + ", 7]"), "-4 Error: Could not write the stake-for-charity settings");
    pdb->fRefusePut = false;
    // Memory and file have to agree after a failed write. The percentage in use is still 5, and
    // the record for it is still in the file.
    EXPECT_EQ(pwalletMain->nCharityPercent, 5);
    EXPECT_EQ(ReadWalletRecords(CSpendFixture::WALLET).count(RecordKey(std::string("s4c"), strCharity2)), 1u);

    // Zero percent switches the feature off: the address becomes invalid, the maximum goes back to
    // its widest value and the record is removed. The global flag stays set, so the test clears it
    // for those that follow.
    EXPECT_TRUE(CallRPCTable("stakeforcharity", "[" + Quoted(strCharity) + ", 0]").is_null());
    EXPECT_FALSE(pwalletMain->charityAddress.IsValid());
    EXPECT_EQ(pwalletMain->nCharityMax, MAX_MONEY);
    EXPECT_EQ(ReadWalletRecords(CSpendFixture::WALLET).count(RecordKey(std::string("s4c"), strCharity2)), 0u);
    EXPECT_TRUE(fGlobalStakeForCharity);
    fGlobalStakeForCharity = false;
}

TEST_F(RpcWalletChainTest, ReserveBalanceAndKeyPairs)
{
    const struct {
        const char* pszParams;
        const char* pszResult; // or the error
    } cases[] = {
        {"[]", "{\"reserve\":false,\"amount\":0.00000000}"},
        {"[true, 12.345678]", "{\"reserve\":true,\"amount\":12.34000000}"},
        {"[]", "{\"reserve\":true,\"amount\":12.34000000}"},
        {"[true, 0.005]", "{\"reserve\":false,\"amount\":0.00000000}"},
        {"[true, 0]", "-3 Invalid amount"},
        {"[true]", "-1 must provide amount to reserve balance.\n"},
        {"[false, 1]", "-1 cannot specify amount to turn off reserve.\n"},
        {"[false]", "{\"reserve\":false,\"amount\":0.00000000}"},
    };
    for (const auto& c : cases) {
        // ErrorOf already runs the command, so a case that succeeds runs twice and its second
        // answer is compared. This works because repeating any of these calls gives the same
        // state.
        const std::string strError = ErrorOf("reservebalance", c.pszParams);
        EXPECT_EQ(strError.empty() ? write_string(CallRPCTable("reservebalance", c.pszParams)) : strError, c.pszResult) << c.pszParams;
    }

    const Object pair1 = CallRPCTable("makekeypair", "[\"Q\"]").get_obj();
    const Object pair2 = CallRPCTable("makekeypair").get_obj();
    EXPECT_EQ(MemberNames(pair1), (std::vector<std::string>{"PrivateKey", "PublicKey"}));
    // 130 digits are 65 bytes, and the leading 04 marks an uncompressed public key: that byte
    // followed by two coordinates of 32 bytes.
    EXPECT_EQ(find_value(pair1, "PublicKey").get_str().size(), 130u);
    EXPECT_EQ(find_value(pair1, "PublicKey").get_str().substr(0, 2), "04");
    // A new pair is made on each call; the argument does not make the result repeatable.
    EXPECT_NE(find_value(pair1, "PrivateKey").get_str(), find_value(pair2, "PrivateKey").get_str());
    EXPECT_EQ(ErrorOf("makekeypair", "[1]"), "-1 value is type int, expected str");
    EXPECT_TRUE(CallRPCTable("resendtx", "[5]").is_null());
    EXPECT_EQ(ErrorOf("resendtx", "[1, 2]").substr(0, 11), "-1 resendtx");
}

TEST_F(RpcWalletChainTest, CheckAndRepairSpentMarks)
{
    EXPECT_EQ(write_string(CallRPCTable("checkwallet")), "{\"wallet check passed\":true}");
    std::vector<COutput> vCoins;
    pfixture->Wallet().AvailableCoins(vCoins);
    ASSERT_FALSE(vCoins.empty());
    const COutput lost = vCoins.front();
    {
        HOLD_LOCK(pfixture->Wallet().cs_walletState);
        // Marks a coin as spent in the wallet though nothing on the chain spends it. This is the
        // disagreement that checkwallet looks for, and the coin would be missing from the balance
        // until it is repaired.
        pfixture->Wallet().mapWallet.at(lost.pwtx->GetHash()).MarkSpent(lost.nOut);
    }
    // The expected text is built from the chosen coin, since its value depends on which one the
    // wallet lists first.
    const std::string strFound = "{\"mismatched spent coins\":1,\"amount in question\":" +
                                 write_string(ValueFromAmount(lost.pwtx->vout[lost.nOut].nValue)) + "}";
    CQuietLog quiet;
    // A check changes nothing: the same finding twice, then the repair, then a pass.
    EXPECT_EQ(write_string(CallRPCTable("checkwallet")), strFound);
    EXPECT_EQ(write_string(CallRPCTable("checkwallet")), strFound);
    const Object repaired = CallRPCTable("repairwallet").get_obj();
    EXPECT_EQ(MemberNames(repaired), (std::vector<std::string>{"mismatched spent coins", "amount affected by repair"}));
    EXPECT_EQ(write_string(CallRPCTable("checkwallet")), "{\"wallet check passed\":true}");
    // With nothing left to repair, repairwallet answers like a check that has passed and leaves
    // out the counts.
    EXPECT_EQ(write_string(CallRPCTable("repairwallet")), "{\"wallet check passed\":true}");
    EXPECT_EQ(ErrorOf("checkwallet", "[1]").substr(0, 14), "-1 checkwallet");
    EXPECT_EQ(ErrorOf("repairwallet", "[1]").substr(0, 15), "-1 repairwallet");
}

TEST_F(RpcWalletChainTest, AddressGroupingsListBalancesAndLabels)
{
    const std::string strFixture = CTovrikAddress(ChainFixtureKey().GetPubKey().GetID()).ToString();
    CallRPCTable("setaccount", "[" + Quoted(strFixture) + ", \"mined\"]");
    // Extra parameters are ignored.
    const Array groups = CallRPCTable("listaddressgroupings", "[1, \"x\"]").get_array();
    // Points into groups, which has to stay alive and unchanged while the entry is used. The loops
    // go by reference for the same reason: a copy would be gone after its round.
    const Value* pFixtureEntry = nullptr;
    for (const Value& group : groups)
        for (const Value& entry : group.get_array())
            if (entry.get_array()[0].get_str() == strFixture) pFixtureEntry = &entry;
    ASSERT_NE(pFixtureEntry, nullptr);
    const Array& entry = pFixtureEntry->get_array();
    // An entry holds the address, its balance and its label. The label was set at the start of the
    // test so that the third value is there to be checked.
    ASSERT_EQ(entry.size(), 3u);
    EXPECT_GT(entry[1].get_real(), 0.0);
    EXPECT_EQ(entry[2].get_str(), "mined");
}

} // namespace
