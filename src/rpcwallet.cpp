// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The wallet's commands: protection and key supply, addresses and accounts,
// script addresses, validation, signed messages, balances and moves, and the
// transaction listings. Every handler runs with cs_main and the main wallet's
// lock held by the dispatcher unless the table marks it lock-free.

#include "tovrikrpc.h"

#include "base58.h"
#include "init.h"
#include "main.h"
#include "rpcdump.h"
#include "util.h"
#include "wallet.h"
#include "walletdb.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cctype>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

using namespace json;

// Turns JSON parameters into calls on pwalletMain and turns the results back into JSON values or
// coded errors. A handler typically answers a help request or a wrong parameter count with its
// usage text, reads its parameters, checks the unlock state where keys are needed, and then acts.
// The unlock commands share a deadline and a staking-only flag with a background relock thread.
// Balances and listings walk mapWallet and find an account through the labels in mapAddressBook,
// with moves between accounts added from the wallet database. The sending commands fill a
// CWalletTx and leave coin choice and commit to the wallet.
int64_t nWalletUnlockTime = 0;
// Guards nWalletUnlockTime, the wall-clock time in milliseconds at which the relock thread locks
// the wallet; 0 means that no relock is pending. Locking the wallet, clearing the staking-only
// flag and zeroing the deadline are done in one hold of this lock, so that walletpassphrase,
// walletlock and the thread do not see each other's work half done.
CRecursiveLock cs_nWalletUnlockTime("cs_nWalletUnlockTime");

// ---------------------------------------------------------------------------
// Helpers the wallet commands share

namespace {

// The help list is asked for without a wallet too.
bool WalletIsEncrypted() { return pwalletMain && pwalletMain->IsEncrypted(); }

} // namespace

// The hint depends on whether the wallet is encrypted, not on whether it is locked at the moment,
// so the usage text of an encrypted wallet reads the same before and after an unlock.
std::string HelpRequiringPassphrase()
{
    return WalletIsEncrypted() ? "\nrequires wallet passphrase to be set with walletpassphrase first" : "";
}

// Commands that use private keys or refill the pool call this before they act. Two states are
// refused with the same error code and different texts: a locked wallet, and one opened for
// staking only, whose keys are in memory but are not meant for the caller's commands.
void EnsureWalletIsUnlocked()
{
    if (pwalletMain->IsLocked())
        throw JSONRPCError(RPCERR_UNLOCK_NEEDED, "Error: Please enter the wallet passphrase with walletpassphrase first.");
    if (fWalletUnlockStakingOnly)
        throw JSONRPCError(RPCERR_UNLOCK_NEEDED, "Error: Wallet is unlocked for staking only.");
}

// "*" is refused because getbalance, listtransactions and the listing helpers take it to mean all
// accounts; an account of that name could not be told from the wildcard. The empty string passes
// and names the default account.
std::string AccountFromValue(const Value& value)
{
    const std::string& strAccount = value.get_str();
    if (strAccount == "*") throw JSONRPCError(RPCERR_BAD_ACCOUNT, "Invalid account name");
    return strAccount;
}

// Appends to an entry the caller has already begun, so the caller's fields come first. The block
// fields are present for a confirmed transaction alone, and the transaction's own notes, such as
// "comment" and "to", follow at the end under their stored keys.
void WalletTxToJSON(const CWalletTx& wtx, Object& entry)
{
    const int nConfirms = wtx.GetDepthInMainChain();
    entry.push_back(Pair("confirmations", nConfirms));
    if (wtx.IsCoinBase() || wtx.IsCoinStake()) entry.push_back(Pair("generated", true));
    if (nConfirms > 0) {
        entry.push_back(Pair("blockhash", wtx.hashBlock.GetHex()));
        entry.push_back(Pair("blockindex", wtx.nIndexInBlock));
        // The block is looked up without assuming that the index holds it: a missing one gives a
        // blocktime of 0 instead of dereferencing the end iterator.
        auto it = mapBlockIndex.find(wtx.hashBlock);
        entry.push_back(Pair("blocktime", (int64_t)(it == mapBlockIndex.end() ? 0 : it->second->nTime)));
    }
    entry.push_back(Pair("txid", wtx.GetHash().GetHex()));
    entry.push_back(Pair("time", (int64_t)wtx.GetTxTime()));
    entry.push_back(Pair("timereceived", (int64_t)wtx.nRecvTime));
    for (const auto& [strKey, strValue] : wtx.mapExtras) entry.push_back(Pair(strKey, strValue));
}

namespace {

// A passphrase parameter in page-locked memory. One holding a NUL is refused:
// cut there, it would protect the wallet with less than the caller chose.
SecureText PassphraseFromValue(const Value& value)
{
    const std::string& str = value.get_str();
    if (str.find('\0') != std::string::npos)
        throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, a passphrase may not contain a NUL character");
    SecureText strPassphrase;
    strPassphrase.reserve(100);
    strPassphrase.assign(str.begin(), str.end());
    return strPassphrase;
}

// A key address or script address of the running network, or -5 with strError.
CTovrikAddress AddressFromValue(const Value& value, const std::string& strError = "Invalid Quorvane address")
{
    CTovrikAddress address(value.get_str());
    if (!address.IsValid()) throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, strError);
    return address;
}

// Labels a destination; a label that cannot be written is an error, not a
// silent loss of the account.
void SetLabelOrThrow(const CPayDestination& dest, const std::string& strLabel)
{
    if (!pwalletMain->SetAddressBookName(dest, strLabel))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Could not write the address book entry");
}

// nPos is where the calling command keeps its minconf parameter. Left out it means 1, so
// unconfirmed receipts are not counted by default; a caller who wants them passes 0.
int MinConfFromParams(const Array& params, size_t nPos)
{
    return params.size() > nPos ? params[nPos].get_int() : 1;
}

} // namespace

// ---------------------------------------------------------------------------
// Encryption, unlock and key pool

namespace {

// Counts the unlock helper threads alive, so the wallet is not deleted under them.
std::mutex mutexUnlockThreads;
// Signalled whenever a helper thread's count is dropped; the waiter tests nUnlockThreads again
// after waking, so a signal from a thread that was not the last does no harm.
std::condition_variable condUnlockThreads;
// Read and written with mutexUnlockThreads held.
int nUnlockThreads = 0;

// Holds one unit of nUnlockThreads for as long as it lives. Tying the count to an object's
// lifetime means that it is given back on a failed start as well as at the end of a thread.
class CUnlockThreadCount
{
public:
    CUnlockThreadCount()
    {
        std::lock_guard<std::mutex> lock(mutexUnlockThreads);
        ++nUnlockThreads;
    }
    ~CUnlockThreadCount()
    {
        std::lock_guard<std::mutex> lock(mutexUnlockThreads);
        --nUnlockThreads;
        condUnlockThreads.notify_all();
    }
};

// The relock thread sleeps in slices of this length, so that it notices a
// shutdown and a deadline moved while it waits.
const int64_t RELOCK_SLICE_MILLIS = 1000;

// now + nSeconds in milliseconds, saturated to the 64-bit range; a timeout of
// 0 or less is a deadline already passed.
int64_t UnlockDeadline(int64_t nNowMillis, int64_t nSeconds)
{
    // Tested first, because the overflow test below is meant for positive timeouts. With a
    // deadline equal to now, the relock thread finds no time remaining on its first pass and locks
    // the wallet at once.
    if (nSeconds <= 0) return nNowMillis;
    // The division keeps the test itself from overflowing. For a clock of 1,000,000 ms and a
    // timeout of 60 s the test passes and the deadline becomes 1,060,000; a timeout too large to
    // be turned into milliseconds gives INT64_MAX, in effect no relock before shutdown.
    if (nSeconds > (INT64_MAX - nNowMillis) / 1000) return INT64_MAX;
    return nNowMillis + nSeconds * 1000;
}

// Runs pfn on a new thread that WaitForWalletUnlockThreads will wait for. Returns false when no
// thread could be started; pfn has then not run and the count is back at its old value, so the
// caller must deal with the work left undone.
bool StartUnlockThread(void (*pfn)(void*), void* parg)
{
    // Counted here and not in the new thread: otherwise a shutdown that waits between the start of
    // the thread and its first instruction would find a count of 0 and go on to remove the wallet.
    auto* pcount = new CUnlockThreadCount();
    struct Start {
        void (*pfn)(void*);
        void* parg;
        CUnlockThreadCount* pcount;
    };
    auto* pstart = new Start{pfn, parg, pcount};
    auto run = [](void* p) {
        std::unique_ptr<Start> start(static_cast<Start*>(p));
        // Declared after start, so it is destroyed first, and both go after pfn has returned. The
        // count therefore covers the whole of pfn, including its last use of the wallet.
        std::unique_ptr<CUnlockThreadCount> count(start->pcount);
        start->pfn(start->parg);
    };
    // On success the new thread owns pstart and pcount and may have freed them already, so neither
    // may be touched here after that. Ownership stays with this function when the start fails.
    if (NewThread(run, pstart)) return true;
    delete pcount;
    delete pstart;
    return false;
}

} // namespace

// Blocks until the count of helper threads is 0. The relock thread leaves early once fShutdown is
// set, at its next slice, so a caller that waits without setting it may wait until the unlock
// deadline.
void WaitForWalletUnlockThreads()
{
    std::unique_lock<std::mutex> lock(mutexUnlockThreads);
    condUnlockThreads.wait(lock, [] { return nUnlockThreads == 0; });
}

namespace {

// Fills the key pool in the background, so that walletpassphrase can answer without waiting for
// key generation. Exceptions end here, since one that left a thread's function would terminate the
// process; the pool is then simply not filled by this run.
void ThreadTopUpKeyPool(void*)
{
    RenameThread("quorvane-key-top");
    try {
        pwalletMain->TopUpKeyPool();
    } catch (const std::exception& e) {
        PrintExceptionContinue(&e, "ThreadTopUpKeyPool()");
    } catch (...) {
        PrintExceptionContinue(nullptr, "ThreadTopUpKeyPool()");
    }
}

// Waits for the deadline in slices and then locks the wallet. The deadline is read again on each
// pass, so a later one set by walletpassphrase is followed and a 0 set by walletlock ends the
// thread. Two such threads may overlap when a wallet is locked and unlocked within one slice: both
// follow the same deadline, the first to reach it zeroes it, and the second then returns.
void ThreadCleanWalletPassphrase(void*)
{
    RenameThread("quorvane-lock-wa");
    while (true) {
        int64_t nRemaining;
        {
            // The test of the deadline and the relock happen in one hold, so that walletpassphrase
            // cannot extend the deadline between them and find the wallet locked all the same. The
            // lock is released before the sleep, or walletlock would have to wait out the slice.
            HOLD_LOCK(cs_nWalletUnlockTime);
            if (nWalletUnlockTime == 0) return; // walletlock ran meanwhile
            nRemaining = nWalletUnlockTime - GetWallClockMillis();
            // A shutdown counts as an expired deadline, so the wallet is locked on the way out and
            // the thread ends without waiting for the rest of the timeout.
            if (nRemaining <= 0 || fShutdown) {
                nWalletUnlockTime = 0;
                pwalletMain->Lock();
                fWalletUnlockStakingOnly = false;
                return;
            }
        }
        // The shorter of the two waits: with 300 ms remaining the thread sleeps 300 ms and relocks
        // close to the deadline, with an hour remaining it sleeps one second and looks again.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(nRemaining, RELOCK_SLICE_MILLIS)));
    }
}

} // namespace

// Opens an encrypted wallet for a limited time. The order is fixed: read the arguments, unlock,
// start the pool refill, then set the deadline and make sure that a relock thread will act on it.
// An unlock whose relock cannot be arranged is undone before the error is thrown.
Value walletpassphrase(const Array& params, bool fHelpRequested)
{
    if (!WalletIsEncrypted()) {
        if (fHelpRequested) return true;
        throw JSONRPCError(RPCERR_WRONG_ENCRYPTION_STATE, "Error: running with an unencrypted wallet, but walletpassphrase was called.");
    }
    if (fHelpRequested || params.size() < 2 || params.size() > 3)
        throw std::runtime_error(
            "walletpassphrase <passphrase> <timeout> [stakingonly]\n"
            "Stores the wallet decryption key in memory for <timeout> seconds.\n"
            "if [stakingonly] is true sending functions are disabled.");
    // Changing the timeout or the staking-only mode of an open wallet takes a walletlock first, so
    // a staking-only wallet cannot be opened fully by a second call on top of the first.
    if (!pwalletMain->IsLocked())
        throw JSONRPCError(RPCERR_ALREADY_UNLOCKED, "Error: Wallet is already unlocked, use walletlock first if need to change unlock settings.");

    // Every argument is read before the wallet opens: a bad one must not leave
    // it unlocked with no relock pending.
    SecureText strPassphrase = PassphraseFromValue(params[0]);
    const int64_t nSeconds = params[1].get_int64();
    // Left out it means a full unlock. When true the keys are opened as well, but
    // EnsureWalletIsUnlocked goes on refusing the commands that call it.
    const bool fStakingOnly = params.size() > 2 ? params[2].get_bool() : false;
    if (strPassphrase.empty())
        throw std::runtime_error(
            "walletpassphrase <passphrase> <timeout>\n"
            "Stores the wallet decryption key in memory for <timeout> seconds.");

    if (!pwalletMain->Unlock(strPassphrase))
        throw JSONRPCError(RPCERR_WRONG_PASSPHRASE, "Error: The wallet passphrase entered was incorrect.");

    // The result is ignored on purpose: if this thread cannot be started the wallet is still
    // usable, and the pool can be filled by keypoolrefill or by the next request for a new
    // address.
    StartUnlockThread(ThreadTopUpKeyPool, nullptr);
    {
        // The deadline is set here, not by the relock thread, so that a
        // walletlock right after this command cannot be overtaken by it.
        HOLD_LOCK(cs_nWalletUnlockTime);
        fWalletUnlockStakingOnly = fStakingOnly;
        const int64_t nDeadline = UnlockDeadline(GetWallClockMillis(), nSeconds);
        // The wallet was locked when this command began, yet a deadline may still be standing, for
        // instance when the wallet was locked by other means than walletlock. A non-zero value
        // means that a thread is waiting on it, so no second one is started.
        if (nWalletUnlockTime != 0) {
            // A relock thread waits already; it follows the later deadline.
            nWalletUnlockTime = std::max(nWalletUnlockTime, nDeadline);
        } else {
            // Set before the thread is started: a thread that found 0 here would take it for a
            // walletlock and return, leaving the wallet open.
            nWalletUnlockTime = nDeadline;
            if (!StartUnlockThread(ThreadCleanWalletPassphrase, nullptr)) {
                // Without a relock thread the wallet would stay open for good.
                nWalletUnlockTime = 0;
                // Undoes the whole unlock under the same hold: deadline, key and flag go back to
                // the locked state, so the caller who gets the error can simply try again.
                pwalletMain->Lock();
                fWalletUnlockStakingOnly = false;
                throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Could not start the relock thread");
            }
        }
    }
    return Value();
}

// Replaces the passphrase and tells apart the two ways in which that can fail, a wrong old
// passphrase and a database that could not be written. Neither passphrase may be empty, and both
// are read before the wallet is touched.
Value walletpassphrasechange(const Array& params, bool fHelpRequested)
{
    if (!WalletIsEncrypted()) {
        if (fHelpRequested) return true;
        throw JSONRPCError(RPCERR_WRONG_ENCRYPTION_STATE, "Error: running with an unencrypted wallet, but walletpassphrasechange was called.");
    }
    static const char* const pszUsage =
        "walletpassphrasechange <oldpassphrase> <newpassphrase>\n"
        "Changes the wallet passphrase from <oldpassphrase> to <newpassphrase>.";
    if (fHelpRequested || params.size() != 2) throw std::runtime_error(pszUsage);

    SecureText strOldPassphrase = PassphraseFromValue(params[0]);
    SecureText strNewPassphrase = PassphraseFromValue(params[1]);
    if (strOldPassphrase.empty() || strNewPassphrase.empty()) throw std::runtime_error(pszUsage);

    // A staking-only unlock goes on through the change, whatever its answer:
    // a wrong passphrase leaves the wallet as it was, and a right one whose
    // successor could not be stored opens the wallet again with the old one,
    // which still holds. Otherwise staking would stop without a word.
    const bool fStakingOnlyUnlock = fWalletUnlockStakingOnly && !pwalletMain->IsLocked();
    // Checked ahead of the change, so that with a staking-only unlock a wrong passphrase is
    // answered before ChangeWalletPassphrase can disturb the open state. A failure after this
    // point is then not the fault of the old passphrase.
    if (fStakingOnlyUnlock && !pwalletMain->CheckPassphrase(strOldPassphrase))
        throw JSONRPCError(RPCERR_WRONG_PASSPHRASE, "Error: The wallet passphrase entered was incorrect.");
    // A right passphrase whose successor could not be stored is not called wrong.
    const unsigned int nWriteFailuresBefore = DbWriteFailuresOnThisThread();
    // The failure counter was read just before this call and is compared after it; a write that
    // failed earlier on this thread is therefore not blamed on the passphrase change.
    if (!pwalletMain->ChangeWalletPassphrase(strOldPassphrase, strNewPassphrase)) {
        // If the wallet cannot be opened again it stays locked, and the staking-only flag has to
        // go with it: the flag describes an open wallet, and left standing it would make
        // EnsureWalletIsUnlocked refuse a later full state.
        if (fStakingOnlyUnlock && !pwalletMain->Unlock(strOldPassphrase)) fWalletUnlockStakingOnly = false;
        // Throws when a database write has failed since the counter was read. When none has, it
        // returns and the passphrase is reported as wrong.
        ThrowIfDbWriteFailedSince(nWriteFailuresBefore);
        throw JSONRPCError(RPCERR_WRONG_PASSPHRASE, "Error: The wallet passphrase entered was incorrect.");
    }
    return Value();
}

// Locks at once instead of at the deadline. The relock thread is not joined: it finds the deadline
// at 0 when its current slice ends, within about a second, and leaves without touching the wallet.
Value walletlock(const Array& params, bool fHelpRequested)
{
    if (!WalletIsEncrypted()) {
        if (fHelpRequested) return true;
        throw JSONRPCError(RPCERR_WRONG_ENCRYPTION_STATE, "Error: running with an unencrypted wallet, but walletlock was called.");
    }
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "walletlock\n"
            "Removes the wallet encryption key from memory, locking the wallet.\n"
            "After calling this method, you will need to call walletpassphrase again\n"
            "before being able to call any methods which require the wallet to be unlocked.");

    HOLD_LOCK(cs_nWalletUnlockTime);
    pwalletMain->Lock();
    fWalletUnlockStakingOnly = false;
    // Must be zeroed in the same hold as the lock. With the old deadline left in place, a
    // following walletpassphrase would take the larger of the old and the new one, and a shorter
    // timeout would be ignored.
    nWalletUnlockTime = 0;
    return Value();
}

// Encrypts a wallet that has no passphrase yet, looks for older unencrypted copies, and then stops
// the server. The shutdown is requested as the last step, after the answer has been put together,
// and the answer tells the user that a restart and a new backup are needed.
Value encryptwallet(const Array& params, bool fHelpRequested)
{
    if (WalletIsEncrypted()) {
        if (fHelpRequested) return true;
        throw JSONRPCError(RPCERR_WRONG_ENCRYPTION_STATE, "Error: running with an encrypted wallet, but encryptwallet was called.");
    }
    static const char* const pszUsage =
        "encryptwallet <passphrase>\n"
        "Encrypts the wallet with <passphrase>.";
    if (fHelpRequested || params.size() != 1) throw std::runtime_error(pszUsage);

    SecureText strPassphrase = PassphraseFromValue(params[0]);
    if (strPassphrase.empty()) throw std::runtime_error(pszUsage);

    const unsigned int nWriteFailuresBefore = DbWriteFailuresOnThisThread();
    if (!pwalletMain->EncryptWallet(strPassphrase)) {
        // A counter that has moved during the call means that a database write failed on this
        // thread, and the message then names the cause and the state of the wallet. Otherwise the
        // reason is not known here and the text stays general.
        if (DbWriteFailuresOnThisThread() != nWriteFailuresBefore)
            throw JSONRPCError(RPCERR_ENCRYPTION_FAILED,
                               "Error: Failed to encrypt the wallet: the wallet database could not be written (" +
                                   LastDbWriteFailureOnThisThread() + "). The wallet is unencrypted, as it was.");
        throw JSONRPCError(RPCERR_ENCRYPTION_FAILED, "Error: Failed to encrypt the wallet.");
    }

    std::string strAnswer = "wallet encrypted; Quorvane server stopping, restart to run with encrypted wallet.  The keypool has been flushed, you need to make a new backup.";
    // The encryption reaches the wallet file alone: the user is told of the
    // copies that still give the keys away, and decides about them.
    const std::vector<std::string> vCopies = FindUnencryptedWalletCopies(*pwalletMain);
    // Builds one sentence from the list: the first name is preceded by the introduction, later
    // ones by a comma, and the full stop is added after the loop. With no copies found the answer
    // is left unchanged.
    for (size_t i = 0; i < vCopies.size(); i++)
        strAnswer += (i == 0 ? "  These older copies of the wallet in the data directory still hold its keys unencrypted: " : ", ") + vCopies[i];
    if (!vCopies.empty()) strAnswer += ".";
    StartShutdown();
    return strAnswer;
}

// Fills the pool to the requested size, or to the -keypool setting when none is given. The size is
// checked before the unlock state, so an invalid size is reported even while the wallet is locked.
Value keypoolrefill(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "keypoolrefill [new-size]\n"
            "Fills the keypool." +
            HelpRequiringPassphrase());

    // A negative -keypool counts as 0. The limit is applied before the conversion to unsigned,
    // where -5 would otherwise become a number above four thousand million.
    unsigned int nSize = (unsigned int)std::max<int64_t>(GetArg("-keypool", (int64_t)DEFAULT_KEYPOOL_SIZE), 0);
    if (params.size() > 0) {
        const int nRequested = params[0].get_int();
        // The same ceiling as -keypool: a larger pool is never kept.
        if (nRequested < 0 || (unsigned int)nRequested > MAX_KEYPOOL_SIZE)
            throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, expected valid size");
        nSize = (unsigned int)nRequested;
    }
    // Needed for the value that came from -keypool, which has not been checked against the
    // ceiling. Without it the size test after the refill would fail on a pool that is as full as
    // it can get.
    nSize = std::min(nSize, MAX_KEYPOOL_SIZE);

    EnsureWalletIsUnlocked();
    pwalletMain->TopUpKeyPool(nSize);
    // The pool's size is the measure of success here: it must have reached the target. A pool that
    // was larger than the request to begin with passes and is not cut down.
    if (pwalletMain->setKeyPool.size() < nSize)
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error refreshing keypool.");
    return Value();
}

// The destination goes through FileNameFromValue before it reaches BackupWallet, which reports its
// cause in strError. That cause is appended to the fixed text, so a caller that matches on the
// beginning of the message keeps working.
Value backupwallet(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "backupwallet <destination>\n"
            "Safely copies wallet.dat to destination, which can be a directory or a path with filename.");

    std::string strError;
    if (!BackupWallet(*pwalletMain, FileNameFromValue(params[0]), strError)) {
        // The cause, as a sentence of its own after the fixed text callers know.
        if (!strError.empty()) strError[0] = static_cast<char>(toupper(static_cast<unsigned char>(strError[0])));
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Wallet backup failed! " + strError + ".");
    }
    return Value();
}

// ---------------------------------------------------------------------------
// Addresses and accounts

namespace {

// A key for good from the pool, or -12.
CPubKey KeyFromPoolOrThrow()
{
    CPubKey newKey;
    if (!pwalletMain->GetKeyFromPool(newKey, false))
        throw JSONRPCError(RPCERR_KEYPOOL_EMPTY, "Error: Keypool ran out, please call keypoolrefill first");
    return newKey;
}

// A new labelled key of getnewpubkey and getnewaddress.
CPubKey NewLabelledKey(const Array& params)
{
    const std::string strAccount = params.size() > 0 ? AccountFromValue(params[0]) : std::string();
    // New keys need an open wallet. A locked one is served from the keys already in the pool,
    // until KeyFromPoolOrThrow finds none left and asks for a refill.
    if (!pwalletMain->IsLocked()) pwalletMain->TopUpKeyPool();
    const CPubKey newKey = KeyFromPoolOrThrow();
    // The key is labelled even when no account was given, with the empty name. That puts the
    // address in the address book, where getaddressesbyaccount and the received listings look for
    // it.
    SetLabelOrThrow(newKey.GetID(), strAccount);
    return newKey;
}

} // namespace

// Returns the current address of an account and replaces it when it can no longer serve: when
// there is no valid key yet, when a wallet transaction has already paid to it, or when bForceNew
// asks for it. Asking twice without a payment in between gives the same address; the call after a
// payment gives a new one.
CTovrikAddress GetAccountAddress(const std::string& strAccount, bool bForceNew)
{
    CWalletDB walletdb(pwalletMain->strDbFile);
    CAccount account;
    walletdb.ReadAccount(strAccount, account);

    bool bKeyUsed = false;
    // Whether the key has been used is found by comparing its output script with the outputs of
    // the wallet's transactions. No confirmations are required, so an unconfirmed payment already
    // retires the address. The cost grows with the size of the wallet.
    if (account.vchPubKey.IsValid()) {
        CScript scriptPubKey;
        scriptPubKey.SetDestination(account.vchPubKey.GetID());
        for (const auto& [hash, wtx] : pwalletMain->mapWallet)
            for (const CTxOut& txout : wtx.vout)
                if (txout.scriptPubKey == scriptPubKey) bKeyUsed = true;
    }

    // A new key is labelled first and then recorded as the account's current one. If the record
    // cannot be written an error is thrown, and the key, taken from the pool and labelled, remains
    // in the address book.
    if (!account.vchPubKey.IsValid() || bForceNew || bKeyUsed) {
        account.vchPubKey = KeyFromPoolOrThrow();
        SetLabelOrThrow(account.vchPubKey.GetID(), strAccount);
        if (!walletdb.WriteAccount(strAccount, account))
            throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Could not write the account record");
    }
    return CTovrikAddress(account.vchPubKey.GetID());
}

// Adds to setAddress without clearing it. Names are compared exactly, so the empty string collects
// the addresses labelled with the default account.
void GetAccountAddresses(const std::string& strAccount, std::set<CPayDestination>& setAddress)
{
    for (const auto& [dest, strName] : pwalletMain->mapAddressBook)
        if (strName == strAccount) setAddress.insert(dest);
}

Value getnewpubkey(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "getnewpubkey [account]\n"
            "Returns new public key for coinbase generation.");
    const CPubKey newKey = NewLabelledKey(params);
    return HexStr(newKey.Raw().begin(), newKey.Raw().end());
}

Value getnewaddress(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "getnewaddress [account]\n"
            "Returns a new Quorvane address for receiving payments.  "
            "If [account] is specified (recommended), it is added to the address book "
            "so payments received with the address will be credited to [account].");
    return CTovrikAddress(NewLabelledKey(params).GetID()).ToString();
}

// Unlike getnewaddress, this may return an address handed out before: GetAccountAddress changes it
// once it has been paid to.
Value getaccountaddress(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "getaccountaddress <account>\n"
            "Returns the current Quorvane address for receiving payments to this account.");
    return GetAccountAddress(AccountFromValue(params[0]), false).ToString();
}

// Moves an address to another account. An address that is not in the address book yet is simply
// given the label, so foreign addresses can be named here too. Without an account parameter the
// address goes to the default account.
Value setaccount(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "setaccount <quorvaneaddress> <account>\n"
            "Sets the account associated with the given address.");

    const CTovrikAddress address = AddressFromValue(params[0]);
    const std::string strAccount = params.size() > 1 ? AccountFromValue(params[1]) : std::string();

    // The old account's current address moves away: it gets a fresh one.
    auto it = pwalletMain->mapAddressBook.find(address.GetDestination());
    if (it != pwalletMain->mapAddressBook.end()) {
        // Copied out of the map entry, since the label of this very address is rewritten further
        // down and the name is needed as it was before.
        const std::string strOldAccount = it->second;
        // The first call asks for the old account's current address and the second forces a
        // replacement when it is the one being moved. This has to happen before the new label is
        // written; otherwise the old account would keep giving out an address whose payments are
        // credited elsewhere.
        if (address == GetAccountAddress(strOldAccount, false)) GetAccountAddress(strOldAccount, true);
    }
    SetLabelOrThrow(address.GetDestination(), strAccount);
    return Value();
}

// An address without an entry and an address labelled with the empty name give the same answer, an
// empty string, so this call does not tell an unknown address from one in the default account.
Value getaccount(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "getaccount <quorvaneaddress>\n"
            "Returns the account associated with the given address.");

    const CTovrikAddress address = AddressFromValue(params[0]);
    auto it = pwalletMain->mapAddressBook.find(address.GetDestination());
    if (it != pwalletMain->mapAddressBook.end() && !it->second.empty()) return it->second;
    return "";
}

Value getaddressesbyaccount(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "getaddressesbyaccount <account>\n"
            "Returns the list of addresses for the given account.");

    const std::string strAccount = AccountFromValue(params[0]);
    Array ret;
    for (const auto& [dest, strName] : pwalletMain->mapAddressBook)
        if (strName == strAccount) ret.push_back(CTovrikAddress(dest).ToString());
    return ret;
}

// The result is nested three deep: groups, addresses within a group, and for each address its
// text, its balance and, if the address book knows it, its label. The inner array thus has two or
// three elements, and a reader must not count on the third.
Value listaddressgroupings(const Array& /* params: any, ignored */, bool fHelpRequested)
{
    if (fHelpRequested)
        throw std::runtime_error(
            "listaddressgroupings\n"
            "Lists groups of addresses which have had their common ownership\n"
            "made public by common use as inputs or as the resulting change\n"
            "in past transactions");

    // Balances first: both walks see the same wallet under the dispatcher's locks.
    const std::map<CPayDestination, int64_t> balances = pwalletMain->GetAddressBalances();
    Array jsonGroupings;
    for (const std::set<CPayDestination>& grouping : pwalletMain->GetAddressGroupings()) {
        Array jsonGrouping;
        for (const CPayDestination& dest : grouping) {
            Array addressInfo;
            addressInfo.push_back(CTovrikAddress(dest).ToString());
            const auto itBalance = balances.find(dest);
            // GetAddressBalances need not name an address that appears in a grouping; a missing
            // one is shown with a balance of 0.
            addressInfo.push_back(ValueFromAmount(itBalance == balances.end() ? 0 : itBalance->second));
            const auto itBook = pwalletMain->mapAddressBook.find(dest);
            if (itBook != pwalletMain->mapAddressBook.end()) addressInfo.push_back(itBook->second);
            jsonGrouping.push_back(addressInfo);
        }
        jsonGroupings.push_back(jsonGrouping);
    }
    return jsonGroupings;
}

// ---------------------------------------------------------------------------
// Multisignature and redeem-script addresses

namespace {

// Stores a redeem script and labels its address; a failed write is reported.
std::string AddScriptAddress(const CScript& inner, const std::string& strAccount)
{
    // The id is the RIPEMD-160 of the SHA-256 of the script bytes. The address depends on the
    // exact bytes, so the same keys in a different order give a different address.
    const CScriptID innerID(Sha256Ripemd160(inner.begin(), inner.end()));
    // An id names its bytes: a script held already is stored as it is.
    if (!pwalletMain->HaveCScript(innerID) && !pwalletMain->AddCScript(inner))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Could not store the redeem script");
    SetLabelOrThrow(innerID, strAccount);
    return CTovrikAddress(innerID).ToString();
}

// One key of addmultisigaddress: an address whose public key the wallet knows,
// or a public key in hex.
CKey MultisigKeyFromText(const std::string& ks)
{
    CKey key;
    CTovrikAddress address(ks);
    if (address.IsValid()) {
        CKeyID keyID;
        if (!address.ExtractKeyID(keyID)) throw std::runtime_error(strprintf("%s does not refer to a key", ks.c_str()));
        CPubKey vchPubKey;
        if (!pwalletMain->GetPubKey(keyID, vchPubKey))
            throw std::runtime_error(strprintf("no full public key for address %s", ks.c_str()));
        if (!vchPubKey.IsValid() || !key.SetPubKey(vchPubKey)) throw std::runtime_error(" Invalid public key: " + ks);
    } else if (IsHex(ks)) {
        CPubKey vchPubKey(ParseHex(ks));
        if (!vchPubKey.IsValid() || !key.SetPubKey(vchPubKey)) throw std::runtime_error(" Invalid public key: " + ks);
    } else {
        throw std::runtime_error(" Invalid public key: " + ks);
    }
    return key;
}

} // namespace

// Builds an m-of-n script and registers its address. With nrequired 2 and three keys, two
// signatures redeem it; a single key with nrequired 1 is accepted as well. The keys enter the
// script in the order given.
Value addmultisigaddress(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 2 || params.size() > 3)
        throw std::runtime_error(
            "addmultisigaddress <nrequired> <'[\"key\",\"key\"]'> [account]\n"
            "Add a nrequired-to-sign multisignature address to the wallet\n"
            "each key is a Quorvane address or hex-encoded public key\n"
            "If [account] is specified, assign address to [account].");

    const int nRequired = params[0].get_int();
    const Array& keys = params[1].get_array();
    const std::string strAccount = params.size() > 2 ? AccountFromValue(params[2]) : std::string();

    if (nRequired < 1) throw std::runtime_error("a multisignature address must require at least one key to redeem");
    // The size is widened to a signed 64-bit type, so that the comparison is made between signed
    // numbers. Asking for 3 signatures with 2 keys stops here, before a key is looked up.
    if ((int64_t)keys.size() < nRequired)
        throw std::runtime_error(strprintf("not enough keys supplied (got %zu keys, but need at least %d to redeem)", keys.size(), nRequired));

    std::vector<CKey> pubkeys;
    for (const Value& valKey : keys) pubkeys.push_back(MultisigKeyFromText(valKey.get_str()));

    CScript inner;
    if (!inner.SetMultisig(nRequired, pubkeys))
        throw std::runtime_error("a multisignature address can hold at most 16 keys");
    return AddScriptAddress(inner, strAccount);
}

// Accepts ready-made script bytes and checks their length alone; a script of exactly
// MAX_SCRIPT_ELEMENT_SIZE bytes is accepted. The account and the hex are read before anything is
// stored.
Value addredeemscript(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "addredeemscript <redeemScript> [account]\n"
            "Add a P2SH address with a specified redeemScript to the wallet.\n"
            "If [account] is specified, assign address to [account].");

    const std::string strAccount = params.size() > 1 ? AccountFromValue(params[1]) : std::string();
    const std::vector<unsigned char> vchScript = ParseHexV(params[0], "redeemScript");
    // No input can push a longer script, so its address could never be spent.
    if (vchScript.size() > MAX_SCRIPT_ELEMENT_SIZE)
        throw JSONRPCError(RPCERR_BAD_PARAMETER, strprintf("redeemScript is longer than %u bytes", MAX_SCRIPT_ELEMENT_SIZE));
    return AddScriptAddress(CScript(vchScript.begin(), vchScript.end()), strAccount);
}

// ---------------------------------------------------------------------------
// Address and public-key validation

class DescribeAddressVisitor : public boost::static_visitor<Object>
{
public:
    Object operator()(const CNoDestination&) const { return Object(); }

    Object operator()(const CKeyID& keyID) const
    {
        Object obj;
        CPubKey vchPubKey;
        pwalletMain->GetPubKey(keyID, vchPubKey);
        obj.push_back(Pair("isscript", false));
        obj.push_back(Pair("pubkey", HexStr(vchPubKey.Raw().begin(), vchPubKey.Raw().end())));
        obj.push_back(Pair("iscompressed", vchPubKey.IsCompressed()));
        return obj;
    }

    Object operator()(const CScriptID& scriptID) const
    {
        Object obj;
        obj.push_back(Pair("isscript", true));
        CScript subscript;
        // The script stored for this id is what the fields below are drawn from: its type, its
        // bytes in hex and the addresses it names.
        pwalletMain->GetCScript(scriptID, subscript);
        std::vector<CPayDestination> addresses;
        txnouttype whichType = TX_NONSTANDARD;
        int nRequired = 0;
        // A script from which no destinations can be extracted must not show a partly filled list,
        // so whatever was collected is dropped. The type and the hex are still reported.
        if (!ExtractDestinations(subscript, whichType, addresses, nRequired)) addresses.clear();
        obj.push_back(Pair("script", GetTxnOutputType(whichType)));
        obj.push_back(Pair("hex", HexStr(subscript.begin(), subscript.end())));
        Array a;
        for (const CPayDestination& addr : addresses) a.push_back(CTovrikAddress(addr).ToString());
        obj.push_back(Pair("addresses", Value(std::move(a))));
        // The number is meaningful for a multisignature script alone, so the field is left out for
        // other types.
        if (whichType == TX_MULTISIG) obj.push_back(Pair("sigsrequired", nRequired));
        return obj;
    }
};

namespace {

// Whether the wallet sees payments to dest: it holds the key or the script,
// or it watches the address (such payments are listed but never spent).
bool IsSeen(const CPayDestination& dest)
{
    if (IsMine(*pwalletMain, dest)) return true;
    CScript script;
    script.SetDestination(dest);
    return pwalletMain->HaveWatchOnly(script);
}

// Adds key or script details when fMine is set, and the "account" field whenever the address book
// has an entry. A foreign address that was labelled with setaccount therefore shows an account
// without any details.
void AppendDescription(Object& ret, const CPayDestination& dest, bool fMine)
{
    if (fMine) {
        Object detail = boost::apply_visitor(DescribeAddressVisitor(), dest);
        ret.insert(ret.end(), detail.begin(), detail.end());
    }
    auto it = pwalletMain->mapAddressBook.find(dest);
    if (it != pwalletMain->mapAddressBook.end()) ret.push_back(Pair("account", it->second));
}

} // namespace

// An address that cannot be read is an answer here and not an error: the object then holds
// "isvalid" false and nothing more. Other commands go through AddressFromValue, which throws.
Value validateaddress(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "validateaddress <quorvaneaddress>\n"
            "Return information about <quorvaneaddress>.");

    CTovrikAddress address(params[0].get_str());
    const bool isValid = address.IsValid();
    Object ret;
    ret.push_back(Pair("isvalid", isValid));
    if (isValid) {
        const CPayDestination dest = address.GetDestination();
        // A watched key id counts as held while the keys are not encrypted.
        CKeyID keyID;
        // ExtractKeyID is called for its result, not for the id it fills in: it fails for a script
        // address. A script address that is merely watched is therefore reported with "ismine"
        // false, whatever the state of encryption.
        const bool fMine = IsMine(*pwalletMain, dest) ||
                           (!pwalletMain->IsEncrypted() && address.ExtractKeyID(keyID) && IsSeen(dest));
        ret.push_back(Pair("address", address.ToString()));
        ret.push_back(Pair("ismine", fMine));
        AppendDescription(ret, dest, fMine);
    }
    return ret;
}

// Derives the address from the public key and describes it in the way validateaddress does. A
// second parameter is accepted by the count check and not read.
Value validatepubkey(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "validatepubkey <quorvanepubkey>\n"
            "Return information about <quorvanepubkey>.");

    const CPubKey pubKey(ParseHex(params[0].get_str()));
    const CKeyID keyID = pubKey.GetID();
    const bool isValid = pubKey.IsValid();
    Object ret;
    ret.push_back(Pair("isvalid", isValid));
    if (isValid) {
        // Here a key that is merely watched does not count as the wallet's own, since IsMine alone
        // decides.
        const bool fMine = IsMine(*pwalletMain, CPayDestination(keyID));
        ret.push_back(Pair("address", CTovrikAddress(keyID).ToString()));
        ret.push_back(Pair("ismine", fMine));
        ret.push_back(Pair("iscompressed", pubKey.IsCompressed()));
        AppendDescription(ret, keyID, fMine);
    }
    return ret;
}

// ---------------------------------------------------------------------------
// Signed messages

namespace {

// Signing and verifying need a single key behind the address. A script address is valid, yet names
// no key, so it gets an error text of its own.
CKeyID KeyIDFromAddressText(const std::string& strAddress)
{
    CTovrikAddress addr(strAddress);
    if (!addr.IsValid()) throw JSONRPCError(RPCERR_WRONG_TYPE, "Invalid address");
    CKeyID keyID;
    if (!addr.ExtractKeyID(keyID)) throw JSONRPCError(RPCERR_WRONG_TYPE, "Address does not refer to key");
    return keyID;
}

} // namespace

// Signs the hash of the message with the key behind the address. The signature is the compact
// kind, from which the public key can be recovered, so verifymessage needs the address, the
// signature and the message, but not the key. The result is base64 text.
Value signmessage(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 2)
        throw std::runtime_error(
            "signmessage <quorvaneaddress> <message>\n"
            "Sign a message with the private key of an address");

    EnsureWalletIsUnlocked();
    const std::string strAddress = params[0].get_str();
    const std::string strMessage = params[1].get_str();
    const CKeyID keyID = KeyIDFromAddressText(strAddress);

    CKey key;
    // A valid address is not enough: one that belongs to somebody else, or that is merely watched,
    // has no private key here and ends with this error.
    if (!pwalletMain->GetKey(keyID, key)) throw JSONRPCError(RPCERR_WALLET_FAILED, "Private key not available");

    std::vector<unsigned char> vchSig;
    if (!key.SignCompact(MessageHash(strMessage), vchSig)) throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Sign failed");
    return EncodeBase64(&vchSig[0], vchSig.size());
}

// Recovers a public key from the signature and the message hash and compares its id with that of
// the address. The wallet is not consulted, so messages signed elsewhere can be verified, also
// while the wallet is locked.
Value verifymessage(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 3)
        throw std::runtime_error(
            "verifymessage <quorvaneaddress> <signature> <message>\n"
            "Verify a signed message");

    const std::string strAddress = params[0].get_str();
    const std::string strSign = params[1].get_str();
    const std::string strMessage = params[2].get_str();
    const CKeyID keyID = KeyIDFromAddressText(strAddress);

    bool fInvalid = false;
    const std::vector<unsigned char> vchSig = DecodeBase64(strSign.c_str(), &fInvalid);
    // Text that is not base64 is an error of the call. Text that decodes but does not fit the
    // message or the address is an ordinary negative answer, false.
    if (fInvalid) throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Malformed base64 encoding");

    CKey key;
    // The recovery can fail for bytes that are no signature at all, which gives false. It can also
    // succeed with a different key, when the message was altered or another key signed; the
    // comparison of ids below catches that.
    if (!key.SetCompactSignature(MessageHash(strMessage), vchSig)) return false;
    return key.GetPubKey().GetID() == keyID;
}

// ---------------------------------------------------------------------------
// Received amounts, balances and account moves

namespace {

// Whether what wtx received counts in the netted balances: once it is mature,
// or once an output of it is spent. The wallet calls a reward immature for
// some blocks after it may be staked, and the spender's debit counts at once.
bool ReceivedCounts(const CWalletTx& wtx, bool fUseCache = false)
{
    if ((fUseCache ? wtx.GetBlocksToMaturityCached() : wtx.GetBlocksToMaturity()) == 0) return true;
    // Suppose a reward of 50 is staked again before the wallet calls it mature: the spender is
    // debited 50 at once, and without this test the reward would add nothing, so the netted
    // balance would be 50 too low. One spent output is enough to count the whole transaction.
    for (unsigned int i = 0; i < wtx.vout.size(); i++)
        if (wtx.IsSpent(i)) return true;
    return false;
}

} // namespace

// Stands at the head of the account commands that call it. Two settings are needed: enableaccounts
// must be on, which it is not by default, and staking must be off, while the default is on. A node
// with default settings is therefore refused at the first test.
void accountingDeprecationCheck()
{
    if (!GetBoolArg("-enableaccounts", false))
        throw std::runtime_error(
            "Accounting API is deprecated and will be removed in future.\n"
            "It can easily result in negative or odd balances if misused or misunderstood, which has happened in the field.\n"
            "If you still want to enable it, add to your config file enableaccounts=1\n");
    if (GetBoolArg("-staking", true))
        throw std::runtime_error("If you want to use accounting API, staking must be disabled, add to your config file staking=0\n");
}

// Nets one account: receipts that are deep enough and count, less what was sent and its fees, plus
// the moves recorded in the database. The caller supplies the database handle, so several balances
// can share one.
int64_t GetAccountBalance(CWalletDB& walletdb, const std::string& strAccount, int nMinDepth)
{
    int64_t nBalance = 0;
    for (const auto& [hash, wtx] : pwalletMain->mapWallet) {
        if (!wtx.IsFinal()) continue;
        const int nDepth = wtx.GetDepthInMainChain();
        // A transaction with a negative depth takes no part on either side, neither as a receipt
        // nor as a payment. Depth 0 stays in, so an unconfirmed payment is already deducted.
        if (nDepth < 0) continue;
        int64_t nReceived, nSent, nFee;
        wtx.GetAccountAmounts(strAccount, nReceived, nSent, nFee);
        // nMinDepth applies to receipts alone. With a minimum of 6, a receipt of 100 that is 2
        // deep adds nothing, while a payment of 30 with a fee of 1 is deducted at any depth from 0
        // up: the result is -31 until the receipt is deep enough.
        if (nReceived != 0 && nDepth >= nMinDepth && ReceivedCounts(wtx)) nBalance += nReceived;
        nBalance -= nSent + nFee;
    }
    return nBalance + walletdb.GetAccountCreditDebit(strAccount);
}

int64_t GetAllAccountsBalance(int nMinDepth, bool fUseCache)
{
    // Received, less sent and fees, over all trusted transactions; the
    // accounting entries cancel out across accounts.
    int64_t nBalance = 0;
    // One memo is handed to each trust test of the walk, so it must live outside the loop.
    CTrustMemo memo;
    for (const auto& [hash, wtx] : pwalletMain->mapWallet) {
        if (!wtx.IsTrusted(memo, fUseCache)) continue;
        int64_t allFee;
        std::string strSentAccount;
        std::list<std::pair<CPayDestination, int64_t>> listReceived, listSent;
        wtx.GetAmounts(listReceived, listSent, allFee, strSentAccount);
        // fUseCache chooses between cached and fresh values for trust, depth and maturity alike,
        // so that one transaction is not judged partly by the one and partly by the other.
        const int nDepth = fUseCache ? wtx.GetDepthInMainChainCached() : wtx.GetDepthInMainChain();
        if (nDepth >= nMinDepth && ReceivedCounts(wtx, fUseCache))
            for (const auto& r : listReceived)
                if (IsMine(*pwalletMain, r.first) || !IsSeen(r.first)) nBalance += r.second; // not watched only
        for (const auto& r : listSent) nBalance -= r.second;
        nBalance -= allFee;
    }
    return nBalance;
}

// Opens its own database handle for callers that need a single balance, such as sendfrom and
// sendmany, and passes on to the overload that does the work.
int64_t GetAccountBalance(const std::string& strAccount, int nMinDepth)
{
    CWalletDB walletdb(pwalletMain->strDbFile);
    return GetAccountBalance(walletdb, strAccount, nMinDepth);
}

// Adds up outputs paying exactly this address's script. Money that was spent later still counts,
// since this is a total of receipts and not a balance. Rewards from blocks and stakes are left
// out.
Value getreceivedbyaddress(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "getreceivedbyaddress <quorvaneaddress> [minconf=1]\n"
            "Returns the total amount received by <quorvaneaddress> in transactions with at least [minconf] confirmations.");

    const CTovrikAddress address = AddressFromValue(params[0]);
    CScript scriptPubKey;
    scriptPubKey.SetDestination(address.GetDestination());
    // An address the wallet neither holds nor watches gives 0 at once, instead of a walk through
    // the wallet that could find nothing it stands for. It is not an error.
    if (!IsMine(*pwalletMain, scriptPubKey) && !pwalletMain->HaveWatchOnly(scriptPubKey)) return 0.0;

    const int nMinDepth = MinConfFromParams(params, 1);
    int64_t nAmount = 0;
    for (const auto& [hash, wtx] : pwalletMain->mapWallet) {
        if (wtx.IsCoinBase() || wtx.IsCoinStake() || !wtx.IsFinal()) continue;
        // The script is compared before the depth is worked out, so the depth is looked up for
        // matching outputs alone.
        for (const CTxOut& txout : wtx.vout)
            if (txout.scriptPubKey == scriptPubKey && wtx.GetDepthInMainChain() >= nMinDepth) nAmount += txout.nValue;
    }
    return ValueFromAmount(nAmount);
}

// The total over the addresses that carry the account's label now. Relabelling an address with
// setaccount moves its past receipts to the new account in this figure.
Value getreceivedbyaccount(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "getreceivedbyaccount <account> [minconf=1]\n"
            "Returns the total amount received by addresses with <account> in transactions with at least [minconf] confirmations.");

    accountingDeprecationCheck();
    const int nMinDepth = MinConfFromParams(params, 1);
    const std::string strAccount = AccountFromValue(params[0]);
    std::set<CPayDestination> setAddress;
    GetAccountAddresses(strAccount, setAddress);

    int64_t nAmount = 0;
    for (const auto& [hash, wtx] : pwalletMain->mapWallet) {
        if (wtx.IsCoinBase() || wtx.IsCoinStake() || !wtx.IsFinal()) continue;
        for (const CTxOut& txout : wtx.vout) {
            CPayDestination address;
            // IsMine is required in addition to the label. Addresses of other people may carry the
            // same account name, and merely watched ones are left out too, although
            // getreceivedbyaddress counts those.
            if (ExtractDestination(txout.scriptPubKey, address) && IsMine(*pwalletMain, address) &&
                setAddress.count(address) && wtx.GetDepthInMainChain() >= nMinDepth)
                nAmount += txout.nValue;
        }
    }
    return ValueFromAmount(nAmount);
}

// Three sums lie behind one command: without parameters the wallet's own available balance, with
// "*" the net of all transactions, and with a name the balance of that account. The first two work
// without the accounting settings; the minimum depth matters to the last two.
Value getbalance(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 2)
        throw std::runtime_error(
            "getbalance [account] [minconf=1]\n"
            "If [account] is not specified, returns the server's total available balance.\n"
            "If [account] is specified, returns the balance in the account.");

    if (params.size() == 0) return ValueFromAmount(pwalletMain->GetBalance());

    const int nMinDepth = MinConfFromParams(params, 1);
    // Tested on the raw string and ahead of AccountFromValue, which refuses "*" as a name.
    if (params[0].get_str() == "*") return ValueFromAmount(GetAllAccountsBalance(nMinDepth, true));

    accountingDeprecationCheck();
    return ValueFromAmount(GetAccountBalance(AccountFromValue(params[0]), nMinDepth));
}

// Records a move between two accounts as a pair of entries in the database; no coins are spent and
// no transaction is made. Moving 5 writes -5 for the source and +5 for the target, so the sum over
// all accounts stays the same. The parameters are read before the database transaction begins, so
// a bad one leaves nothing open.
Value movecmd(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 3 || params.size() > 5)
        throw std::runtime_error(
            "move <fromaccount> <toaccount> <amount> [minconf=1] [comment]\n"
            "Move from one account in your wallet to another.");

    accountingDeprecationCheck();
    const std::string strFrom = AccountFromValue(params[0]);
    const std::string strTo = AccountFromValue(params[1]);
    const int64_t nAmount = AmountFromValue(params[2]);
    // An amount below half the smallest unit rounds to nothing: two empty entries.
    if (nAmount <= 0) throw JSONRPCError(RPCERR_WRONG_TYPE, "Invalid amount");
    // The value is still read as an integer, so a parameter of the wrong type is refused and the
    // comment keeps its place in the parameter list.
    if (params.size() > 3) (void)params[3].get_int(); // the minimum depth plays no part
    const std::string strComment = params.size() > 4 ? params[4].get_str() : std::string();
    // The stored comment ends at a NUL: what follows is read back as extras.
    if (strComment.find('\0') != std::string::npos)
        throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, comment may not hold a NUL character");

    CWalletDB walletdb(pwalletMain->strDbFile);
    if (!walletdb.TxnBegin()) throw JSONRPCError(RPCERR_DATABASE, "database error");

    const int64_t nNow = GetAdjustedTime();
    CAccountingEntry debit;
    // Each half gets an order position of its own from the wallet's counter, the debit first. The
    // open handle is passed along, so the counter is handled through the same database transaction
    // as the entries.
    debit.nOrderIndex = pwalletMain->IncOrderPosNext(&walletdb);
    debit.strAccountName = strFrom;
    debit.nAmount = -nAmount;
    debit.nEntryTime = nNow;
    debit.strCounterAccount = strTo;
    debit.strEntryComment = strComment;

    CAccountingEntry credit;
    credit.nOrderIndex = pwalletMain->IncOrderPosNext(&walletdb);
    credit.strAccountName = strTo;
    credit.nAmount = nAmount;
    credit.nEntryTime = nNow;
    credit.strCounterAccount = strFrom;
    credit.strEntryComment = strComment;

    // Both halves or neither: a lone half would change the total.
    if (!walletdb.WriteAccountingEntry(debit) || !walletdb.WriteAccountingEntry(credit) || !walletdb.TxnCommit()) {
        walletdb.TxnAbort();
        throw JSONRPCError(RPCERR_DATABASE, "database error");
    }
    return true;
}

namespace {

// The running total of one address or account in ListReceived. INT_MAX marks a tally that has seen
// no payment and is also the neutral start for the minimum: the first real depth replaces it.
struct tallyitem {
    int64_t nAmount = 0;
    int nConf = INT_MAX;
};

// Appends a tally's "amount" and "confirmations" (0 for one that holds nothing).
void PushTally(Object& obj, const tallyitem& item)
{
    obj.push_back(Pair("amount", ValueFromAmount(item.nAmount)));
    obj.push_back(Pair("confirmations", item.nConf == INT_MAX ? 0 : item.nConf));
}

// Works in two passes: wallet outputs are first summed by address, then the address book is walked
// and the sums are given out by address or gathered by account. The second pass decides what is
// shown, so a paid address without an entry in the address book does not appear.
Value ListReceived(const Array& params, bool fByAccounts)
{
    const int nMinDepth = MinConfFromParams(params, 0);
    const bool fIncludeEmpty = params.size() > 1 ? params[1].get_bool() : false;

    std::map<CTovrikAddress, tallyitem> mapTally;
    for (const auto& [hash, wtx] : pwalletMain->mapWallet) {
        if (wtx.IsCoinBase() || wtx.IsCoinStake() || !wtx.IsFinal()) continue;
        const int nDepth = wtx.GetDepthInMainChain();
        if (nDepth < nMinDepth) continue;
        for (const CTxOut& txout : wtx.vout) {
            CPayDestination address;
            // Watched addresses are tallied along with those the wallet holds. Outputs without a
            // recognisable destination are passed over.
            if (!ExtractDestination(txout.scriptPubKey, address) || !IsSeen(address)) continue;
            tallyitem& item = mapTally[CTovrikAddress(address)];
            item.nAmount += txout.nValue;
            // The smallest depth belongs to the newest payment. Receipts of 3 with 12
            // confirmations and of 2 with 5 confirmations give an amount of 5 and 5 confirmations.
            item.nConf = std::min(item.nConf, nDepth);
        }
    }

    Array ret;
    std::map<std::string, tallyitem> mapAccountTally;
    for (const auto& [dest, strAccount] : pwalletMain->mapAddressBook) {
        const CTovrikAddress address(dest);
        auto it = mapTally.find(address);
        // Without fIncludeEmpty an address that received nothing is passed over here, so an
        // account whose addresses are all empty gets no row. With it, the default tally of 0
        // stands in.
        if (it == mapTally.end() && !fIncludeEmpty) continue;
        const tallyitem item = it == mapTally.end() ? tallyitem() : it->second;
        if (fByAccounts) {
            tallyitem& acc = mapAccountTally[strAccount];
            acc.nAmount += item.nAmount;
            // An empty address brings INT_MAX and so leaves the account's minimum as it is. An
            // account made up of empty addresses keeps INT_MAX, which PushTally shows as 0.
            acc.nConf = std::min(acc.nConf, item.nConf);
        } else {
            Object obj;
            obj.push_back(Pair("address", address.ToString()));
            obj.push_back(Pair("account", strAccount));
            PushTally(obj, item);
            ret.push_back(Value(std::move(obj)));
        }
    }
    // Fills the result for listing by account; when listing by address this map has stayed empty
    // and the loop adds nothing. The map is ordered, so accounts come sorted by name.
    for (const auto& [strAccount, item] : mapAccountTally) {
        Object obj;
        obj.push_back(Pair("account", strAccount));
        PushTally(obj, item);
        ret.push_back(Value(std::move(obj)));
    }
    return ret;
}

} // namespace

Value listreceivedbyaddress(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 2)
        throw std::runtime_error(
            "listreceivedbyaddress [minconf=1] [includeempty=false]\n"
            "[minconf] is the minimum number of confirmations before payments are included.\n"
            "[includeempty] whether to include addresses that haven't received any payments.\n"
            "Returns an array of objects containing:\n"
            "  \"address\" : receiving address\n"
            "  \"account\" : the account of the receiving address\n"
            "  \"amount\" : total amount received by the address\n"
            "  \"confirmations\" : number of confirmations of the most recent transaction included");
    return ListReceived(params, false);
}

Value listreceivedbyaccount(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 2)
        throw std::runtime_error(
            "listreceivedbyaccount [minconf=1] [includeempty=false]\n"
            "[minconf] is the minimum number of confirmations before payments are included.\n"
            "[includeempty] whether to include accounts that haven't received any payments.\n"
            "Returns an array of objects containing:\n"
            "  \"account\" : the account of the receiving addresses\n"
            "  \"amount\" : total amount received by addresses with this account\n"
            "  \"confirmations\" : number of confirmations of the most recent transaction included");
    accountingDeprecationCheck();
    return ListReceived(params, true);
}

// ---------------------------------------------------------------------------
// Transaction listings

namespace {

// An output script need not name a destination that has an address form; the field is then left
// out, and readers of the entry must allow for that.
void MaybePushAddress(Object& entry, const CPayDestination& dest)
{
    CTovrikAddress addr;
    if (addr.SetDestination(dest)) entry.push_back(Pair("address", addr.ToString()));
}

// Appends the entries of one transaction for one account, or for all with "*": payments first,
// then receipts. One transaction can give several entries or none, so callers count what lies in
// ret and not the transactions. fLong adds the fields that describe the transaction as a whole.
void ListTransactions(const CWalletTx& wtx, const std::string& strAccount, int nMinDepth, bool fLong, Array& ret)
{
    int64_t nFee;
    std::string strSentAccount;
    std::list<std::pair<CPayDestination, int64_t>> listReceived, listSent;
    wtx.GetAmounts(listReceived, listSent, nFee, strSentAccount);
    const bool fAllAccounts = strAccount == "*";

    // A stake spends the wallet's own coins back to itself, so its sending side is not shown as
    // payments; the receiving part below reports it as a single entry.
    if (!wtx.IsCoinStake() && (!listSent.empty() || nFee != 0) && (fAllAccounts || strAccount == strSentAccount)) {
        for (const auto& s : listSent) {
            Object entry;
            entry.push_back(Pair("account", strSentAccount));
            MaybePushAddress(entry, s.first);
            entry.push_back(Pair("category", "send"));
            entry.push_back(Pair("amount", ValueFromAmount(-s.second)));
            // The fee belongs to the transaction but is repeated on each of its payments. Two
            // payments under a fee of 1 both show -1, so adding up the column counts it twice.
            entry.push_back(Pair("fee", ValueFromAmount(-nFee)));
            if (fLong) WalletTxToJSON(wtx, entry);
            ret.push_back(Value(std::move(entry)));
        }
    }

    if (listReceived.empty()) return;
    const int nDepth = wtx.GetDepthInMainChain();
    // The minimum depth holds back receipts alone; the payments above have been listed already,
    // whatever their depth.
    if (nDepth < nMinDepth) return;
    for (const auto& r : listReceived) {
        auto it = pwalletMain->mapAddressBook.find(r.first);
        const std::string strLabel = it == pwalletMain->mapAddressBook.end() ? std::string() : it->second;
        if (!fAllAccounts && strLabel != strAccount) continue;
        Object entry;
        entry.push_back(Pair("account", strLabel));
        MaybePushAddress(entry, r.first);
        // A generated transaction exists through its block, so a depth below 1 means that the
        // block is not in the main chain and the reward is called an orphan. Otherwise it is
        // immature while blocks to maturity remain, and "generate" after that.
        if (wtx.IsCoinBase() || wtx.IsCoinStake())
            entry.push_back(Pair("category", nDepth < 1 ? "orphan" : wtx.GetBlocksToMaturity() > 0 ? "immature" : "generate"));
        else
            entry.push_back(Pair("category", "receive"));
        // For a stake the output's value would include the coins that were staked. The gain is
        // what is reported: with an nFee of -3, meaning more came out than went in, the entry
        // shows 3.
        entry.push_back(Pair("amount", ValueFromAmount(wtx.IsCoinStake() ? -nFee : r.second)));
        if (fLong) WalletTxToJSON(wtx, entry);
        ret.push_back(Value(std::move(entry)));
        // That amount covers the whole stake, so one entry is enough; going on to its other
        // outputs would report the same gain again.
        if (wtx.IsCoinStake()) break;
    }
}

// Renders one half of a move. Listing "*" shows both halves, the negative and the positive one,
// while a single account sees its own, with the other side named in "otheraccount".
void AcentryToJSON(const CAccountingEntry& acentry, const std::string& strAccount, Array& ret)
{
    if (strAccount != "*" && strAccount != acentry.strAccountName) return;
    Object entry;
    entry.push_back(Pair("account", acentry.strAccountName));
    entry.push_back(Pair("category", "move"));
    entry.push_back(Pair("time", acentry.nEntryTime));
    entry.push_back(Pair("amount", ValueFromAmount(acentry.nAmount)));
    entry.push_back(Pair("otheraccount", acentry.strCounterAccount));
    entry.push_back(Pair("comment", acentry.strEntryComment));
    ret.push_back(Value(std::move(entry)));
}

} // namespace

Value listtransactions(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 3)
        throw std::runtime_error(
            "listtransactions [account] [count=10] [from=0]\n"
            "Returns up to [count] most recent transactions skipping the first [from] transactions for account [account].");

    // Read as a plain string because "*" is allowed here and is also the default; AccountFromValue
    // would refuse it.
    const std::string strAccount = params.size() > 0 ? params[0].get_str() : std::string("*");
    const int64_t nCount = params.size() > 1 ? params[1].get_int64() : 10;
    const int64_t nFrom = params.size() > 2 ? params[2].get_int64() : 0;
    // These two tests guarantee what ListTransactionsPage asserts. A negative number has to be
    // answered as an error here, since a failed assertion would end the process.
    if (nCount < 0) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Negative count");
    if (nFrom < 0) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Negative from");
    return ListTransactionsPage(strAccount, nCount, nFrom, false);
}

// Collects entries from newest to oldest until enough are there, cuts out the page and turns it
// round, so the answer runs from oldest to newest. fPlainWalk chooses a walk over the complete
// ordered map instead of one that can stop early; both hand the items to the same two functions.
Array ListTransactionsPage(const std::string& strAccount, int64_t nCount, int64_t nFrom, bool fPlainWalk)
{
    assert(nCount >= 0 && nFrom >= 0);
    // Both are at least 0, so neither the sum nor the page bounds can overflow.
    const uint64_t nWanted = (uint64_t)nCount + (uint64_t)nFrom;

    Array ret;
    std::list<CAccountingEntry> acentries;
    if (fPlainWalk) {
        // The map carries raw pointers to accounting entries, so acentries has to stay alive and
        // unchanged until this walk is over.
        const TxItems txOrdered = pwalletMain->OrderedTxItems(acentries, strAccount);
        for (auto it = txOrdered.rbegin(); it != txOrdered.rend(); ++it) {
            if (CWalletTx* const pwtx = it->second.first) ListTransactions(*pwtx, strAccount, 0, true, ret);
            if (CAccountingEntry* const pacentry = it->second.second) AcentryToJSON(*pacentry, strAccount, ret);
            if (ret.size() >= nWanted) break;
        }
    } else {
        pwalletMain->ReadAccountingEntries(strAccount, acentries);
        pwalletMain->WalkHistoryNewestFirst(acentries, [&](const CWalletTx* pwtx, const CAccountingEntry* pacentry) {
            if (pwtx) ListTransactions(*pwtx, strAccount, 0, true, ret);
            if (pacentry) AcentryToJSON(*pacentry, strAccount, ret);
            // Returning false ends the walk. The count is tested after a whole transaction has
            // been added, so ret may exceed nWanted by a few entries; the page bounds below cut
            // off the surplus.
            return ret.size() < nWanted;
        });
    }

    const uint64_t nSize = ret.size();
    // With 8 entries, nFrom 5 and nCount 10, the page starts at 5 and ends at 5 + min(10, 3) = 8.
    // With nFrom 20 the start is held at 8 and the page is empty. Subtracting before adding keeps
    // the iterators within ret.
    const uint64_t nBegin = std::min<uint64_t>(nFrom, nSize);
    const uint64_t nEnd = nBegin + std::min<uint64_t>(nCount, nSize - nBegin);
    Array page(ret.begin() + nBegin, ret.begin() + nEnd);
    std::reverse(page.begin(), page.end());
    return page;
}

// Computes the balances of all accounts in one walk, where GetAccountBalance would walk the wallet
// once for each. The parts are the same: receipts that count, payments and fees, and the recorded
// moves.
Value listaccounts(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "listaccounts [minconf=1]\n"
            "Returns Object that has account names as keys, account balances as values.");

    accountingDeprecationCheck();
    const int nMinDepth = MinConfFromParams(params, 0);

    std::map<std::string, int64_t> mapAccountBalances;
    // Gives the accounts that own an address a row of 0 to start with, so that one without any
    // transactions is listed too. Labels on other people's addresses make no row here.
    for (const auto& [dest, strName] : pwalletMain->mapAddressBook)
        if (IsMine(*pwalletMain, dest)) mapAccountBalances[strName] = 0;

    for (const auto& [hash, wtx] : pwalletMain->mapWallet) {
        const int nDepth = wtx.GetDepthInMainChain();
        if (nDepth < 0) continue;
        int64_t nFee;
        std::string strSentAccount;
        std::list<std::pair<CPayDestination, int64_t>> listReceived, listSent;
        wtx.GetAmounts(listReceived, listSent, nFee, strSentAccount);
        // Deducted at any depth from 0 up, before the minimum depth is looked at, so payments
        // lower the balance at once while receipts wait. Indexing creates a row when the account
        // has none yet.
        mapAccountBalances[strSentAccount] -= nFee;
        for (const auto& s : listSent) mapAccountBalances[strSentAccount] -= s.second;
        if (nDepth >= nMinDepth && ReceivedCounts(wtx)) {
            for (const auto& r : listReceived) {
                if (!IsMine(*pwalletMain, r.first) && IsSeen(r.first)) continue; // watched only
                auto it = pwalletMain->mapAddressBook.find(r.first);
                // A receipt to an address without a label goes to the default account, whose name
                // is the empty string.
                mapAccountBalances[it == pwalletMain->mapAddressBook.end() ? std::string() : it->second] += r.second;
            }
        }
    }

    std::list<CAccountingEntry> acentries;
    {
        CWalletDB walletdb(pwalletMain->strDbFile);
        walletdb.ListAccountCreditDebit("*", acentries);
    }
    // The two halves of a move cancel in the sum over accounts, so this shifts amounts between
    // rows and leaves their total unchanged.
    for (const CAccountingEntry& entry : acentries) mapAccountBalances[entry.strAccountName] += entry.nAmount;

    Object ret;
    for (const auto& [strName, nBalance] : mapAccountBalances) ret.push_back(Pair(strName, ValueFromAmount(nBalance)));
    return ret;
}

// Lists the wallet's transactions above a given block and returns in "lastblock" a hash to pass to
// the next call. A larger target puts that hash further back, so transactions with fewer
// confirmations than the target are listed again next time.
Value listsinceblock(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested)
        throw std::runtime_error(
            "listsinceblock [blockhash] [target-confirmations]\n"
            "Get all transactions in blocks since block [blockhash], or all transactions if omitted");

    const CBlockIndex* pindex = nullptr;
    if (params.size() > 0) {
        uint256 blockId;
        blockId.SetHex(params[0].get_str());
        CBlockLocator locator;
        auto it = mapBlockIndex.find(blockId);
        if (it != mapBlockIndex.end()) locator.Set(it->second);
        // The locator names the given block and ancestors of it, from newest to oldest. The first
        // one in the main chain is taken, so a block that was replaced in a reorganisation leads
        // back to a point on the chain that is still valid.
        for (const uint256& hash : locator.vBlockHashes) {
            auto mi = mapBlockIndex.find(hash);
            // A block is in the main chain when it has a successor there or is the tip itself; the
            // tip has no pnext and needs the second test.
            if (mi != mapBlockIndex.end() && (mi->second->pnext || mi->second == pindexBest)) {
                pindex = mi->second;
                break;
            }
        }
        // Reached when the hash is unknown, which leaves the locator empty, or when nothing in the
        // locator lies on the main chain. The listing then starts from the first block instead of
        // failing.
        if (!pindex) pindex = pindexGenesisBlock;
    }

    const int nTarget = params.size() > 1 ? params[1].get_int() : 1;
    if (nTarget < 1) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter");

    // The depth of the given block itself. With the tip at 100 and the block at 95 this is 6: a
    // transaction in that block is 6 deep and is left out, one in block 96 is 5 deep and is
    // listed. Without a block, -1 stands for no limit.
    const int nDepth = pindex ? (1 + nBestHeight - pindex->nHeight) : -1;
    Array transactions;
    for (const auto& [hash, wtx] : pwalletMain->mapWallet)
        if (nDepth == -1 || wtx.GetDepthInMainChain() < nDepth) ListTransactions(wtx, "*", 0, true, transactions);

    uint256 lastblock;
    if (nTarget == 1) {
        lastblock = hashBestChain;
    } else {
        // With the tip at 100 and a target of 6 the height is 95, the newest block with 6
        // confirmations. A target beyond the length of the chain gives a negative height; the walk
        // back then runs off the first block and the result is the zero hash.
        const int64_t nTargetHeight = (int64_t)(pindexBest ? pindexBest->nHeight : 0) + 1 - nTarget;
        const CBlockIndex* pblockLast = pindexBest;
        while (pblockLast && pblockLast->nHeight > nTargetHeight) pblockLast = pblockLast->pprev;
        lastblock = pblockLast ? pblockLast->GetBlockHash() : 0;
    }

    Object ret;
    ret.push_back(Pair("transactions", Value(std::move(transactions))));
    ret.push_back(Pair("lastblock", lastblock.GetHex()));
    return ret;
}

// Answers from the wallet when it holds the transaction, with amounts and details seen from its
// side. Otherwise the transaction is looked up in general, and the answer has the plain
// transaction and its block but no "amount" field.
Value gettransaction(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "gettransaction <txid>\n"
            "Get detailed information about <txid>");

    uint256 hash;
    hash.SetHex(params[0].get_str());

    Object entry;
    auto itWallet = pwalletMain->mapWallet.find(hash);
    if (itWallet != pwalletMain->mapWallet.end()) {
        const CWalletTx& wtx = itWallet->second;
        TxToJSON(wtx, 0, entry);
        const int64_t nCredit = wtx.GetCredit();
        const int64_t nDebit = wtx.GetDebit();
        const int64_t nNet = nCredit - nDebit;
        // Take a payment of 30 from coins of 100 with 69 in change: value out is 99, so the fee is
        // -1; the net is 69 - 100 = -31, and "amount" becomes -31 - (-1) = -30. When the wallet
        // spent nothing, the fee is 0 and the amount is the credit.
        const int64_t nFee = nDebit > 0 ? wtx.GetValueOut() - nDebit : 0;
        entry.push_back(Pair("amount", ValueFromAmount(nNet - nFee)));
        if (nDebit > 0) entry.push_back(Pair("fee", ValueFromAmount(nFee)));
        WalletTxToJSON(wtx, entry);
        Array details;
        // The short form is used because WalletTxToJSON has just put the common fields on the
        // outer object; the details need not repeat them.
        ListTransactions(wtx, "*", 0, false, details);
        entry.push_back(Pair("details", Value(std::move(details))));
        return entry;
    }

    CTransaction tx;
    uint256 hashBlock = 0;
    if (!GetTransaction(hash, tx, hashBlock))
        throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "No information available about transaction");
    TxToJSON(tx, 0, entry);
    // A zero block hash means that the transaction was found outside a block, so it has no
    // confirmations and no "blockhash".
    if (hashBlock == 0) {
        entry.push_back(Pair("confirmations", 0));
    } else {
        entry.push_back(Pair("blockhash", hashBlock.GetHex()));
        auto mi = mapBlockIndex.find(hashBlock);
        if (mi != mapBlockIndex.end() && mi->second) {
            const CBlockIndex* pindex = mi->second;
            // A transaction in a block off the main chain still shows that block's hash, but with
            // 0 confirmations. The same test for the main chain is used in listsinceblock.
            const bool fMain = pindex->pnext || pindex == pindexBest;
            entry.push_back(Pair("confirmations", fMain ? 1 + nBestHeight - pindex->nHeight : 0));
        }
    }
    return entry;
}

// ---------------------------------------------------------------------------
// Sending

namespace {

// A note parameter stored on the transaction when present, not null and not empty.
void SetNoteFromParam(CWalletTx& wtx, const char* pszKey, const Array& params, size_t nPos)
{
    if (params.size() > nPos && !params[nPos].is_null() && !params[nPos].get_str().empty())
        wtx.mapExtras[pszKey] = params[nPos].get_str();
}

// The wallet's payment to one destination; its refusal text becomes -4, but a
// payment refused because its record could not be stored says so, not that
// its coins may have been spent elsewhere.
std::string SendToDestinationOrThrow(const CTovrikAddress& address, int64_t nAmount, CWalletTx& wtx)
{
    // Read before the payment is tried, since ThrowIfDbWriteFailedSince compares against it. It
    // must be asked before the general error is thrown, or the storage failure would be hidden
    // behind the wallet's refusal text.
    const unsigned int nWriteFailuresBefore = DbWriteFailuresOnThisThread();
    const std::string strError = pwalletMain->SendMoneyToDestination(address.GetDestination(), nAmount, wtx, false);
    if (!strError.empty()) {
        ThrowIfDbWriteFailedSince(nWriteFailuresBefore);
        throw JSONRPCError(RPCERR_WALLET_FAILED, strError);
    }
    return wtx.GetHash().GetHex();
}

} // namespace

// Pays one address from the wallet as a whole, with no sending account and no account balance to
// meet. The notes are put on the transaction before it is handed over, so they are part of the
// record the wallet stores.
Value sendtoaddress(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 2 || params.size() > 4)
        throw std::runtime_error(
            "sendtoaddress <quorvaneaddress> <amount> [comment] [comment-to]\n"
            "<amount> is a real and is rounded to the nearest 0.000001" +
            HelpRequiringPassphrase());

    const CTovrikAddress address = AddressFromValue(params[0]);
    const int64_t nAmount = AmountFromValue(params[1]);
    CWalletTx wtx;
    SetNoteFromParam(wtx, "comment", params, 2);
    SetNoteFromParam(wtx, "to", params, 3);
    if (pwalletMain->IsLocked())
        throw JSONRPCError(RPCERR_UNLOCK_NEEDED, "Error: Please enter the wallet passphrase with walletpassphrase first.");
    return SendToDestinationOrThrow(address, nAmount, wtx);
}

// Like sendtoaddress, but in the name of an account, whose balance must cover the payment. The
// address, the amount and the minimum depth are read before the unlock state is tested.
Value sendfrom(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 3 || params.size() > 6)
        throw std::runtime_error(
            "sendfrom <fromaccount> <toquorvaneaddress> <amount> [minconf=1] [comment] [comment-to]\n"
            "<amount> is a real and is rounded to the nearest 0.000001" +
            HelpRequiringPassphrase());

    const std::string strAccount = AccountFromValue(params[0]);
    const CTovrikAddress address = AddressFromValue(params[1]);
    const int64_t nAmount = AmountFromValue(params[2]);
    const int nMinDepth = MinConfFromParams(params, 3);
    CWalletTx wtx;
    wtx.strSendingAccount = strAccount;
    SetNoteFromParam(wtx, "comment", params, 4);
    SetNoteFromParam(wtx, "to", params, 5);

    EnsureWalletIsUnlocked();
    // The comparison takes the amount without the fee, which is not known yet. The minimum depth
    // affects this account check alone; it is not passed on to the payment itself.
    if (nAmount > GetAccountBalance(strAccount, nMinDepth))
        throw JSONRPCError(RPCERR_INSUFFICIENT_FUNDS, "Account has insufficient funds");
    return SendToDestinationOrThrow(address, nAmount, wtx);
}

// Pays several addresses with one transaction. Outputs are gathered and totalled first, then the
// account's balance is checked, and then the transaction is created and committed as two separate
// steps, so that a failure of either gets its own error.
Value sendmany(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 2 || params.size() > 4)
        throw std::runtime_error(
            "sendmany <fromaccount> {address:amount,...} [minconf=1] [comment]\n"
            "amounts are double-precision floating point numbers" +
            HelpRequiringPassphrase());

    const std::string strAccount = AccountFromValue(params[0]);
    const Object& sendTo = params[1].get_obj();
    const int nMinDepth = MinConfFromParams(params, 2);
    CWalletTx wtx;
    wtx.strSendingAccount = strAccount;
    SetNoteFromParam(wtx, "comment", params, 3);

    std::set<CTovrikAddress> setAddress;
    std::vector<std::pair<CScript, int64_t>> vecSend;
    int64_t nTotalAmount = 0;
    for (const Pair& s : sendTo) {
        // setAddress gathers the addresses seen so far, against which the next name is checked. A
        // JSON object may carry the same name twice, so the parser does not rule out a repeated
        // address.
        const CTovrikAddress address = DistinctAddressFromText(s.name_, setAddress);
        CScript scriptPubKey;
        scriptPubKey.SetDestination(address.GetDestination());
        const int64_t nAmount = AmountFromValue(s.value_);
        vecSend.emplace_back(scriptPubKey, nAmount);
        // Each amount is in the money range, so the total cannot overflow
        // before it leaves the range; the wallet refuses it then.
        nTotalAmount += nAmount;
        if (!MoneyRange(nTotalAmount)) throw JSONRPCError(RPCERR_WRONG_TYPE, "Invalid amount");
    }

    EnsureWalletIsUnlocked();
    if (nTotalAmount > GetAccountBalance(strAccount, nMinDepth))
        throw JSONRPCError(RPCERR_INSUFFICIENT_FUNDS, "Account has insufficient funds");

    // The same object must go to creation and to commit: it stands for the key reserved from the
    // pool for the change output.
    CReserveKey keyChange(pwalletMain);
    int64_t nFeeRequired = 0;
    CreateTxRefusal refusal = CREATE_TX_REFUSED_OTHER;
    if (!pwalletMain->CreateTransaction(vecSend, wtx, keyChange, nFeeRequired, nullptr, &refusal)) {
        // A specific refusal is reported in its own words and takes precedence.
        // CREATE_TX_REFUSED_OTHER is the starting value, so a failure without a stated reason goes
        // on to the test of funds.
        if (refusal != CREATE_TX_REFUSED_OTHER) throw JSONRPCError(RPCERR_WALLET_FAILED, CreateTxRefusalText(refusal));
        // The required fee is known by now. A total of 95 with a fee of 6 against a balance of 100
        // makes 101, and the caller is told that funds are short, though the amount alone would
        // have fitted.
        if (nTotalAmount + nFeeRequired > pwalletMain->GetBalance())
            throw JSONRPCError(RPCERR_INSUFFICIENT_FUNDS, "Insufficient funds");
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Transaction creation failed");
    }
    const unsigned int nWriteFailuresBefore = DbWriteFailuresOnThisThread();
    if (!pwalletMain->CommitTransaction(wtx, keyChange)) {
        ThrowIfDbWriteFailedSince(nWriteFailuresBefore);
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Transaction commit failed");
    }
    return wtx.GetHash().GetHex();
}

// ---------------------------------------------------------------------------
// Stake for charity

namespace {

// In the units AmountFromValue returns. It is the lower bound for both limits of stakeforcharity
// and also the minimum used when none is given.
const int64_t MIN_CHARITY_PAYMENT = 10000;

// A change of the settings' records that fails is reported, and the settings
// in memory stay as they were.
void WriteCharityRecordsOrThrow(const std::function<bool(CWalletDB&)>& fnWrite)
{
    CWalletDB walletdb(pwalletMain->strDbFile);
    if (!fnWrite(walletdb))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Could not write the stake-for-charity settings");
}

} // namespace

// Sets or clears the share of a stake that goes to another address. The parameters are checked
// first, then the records in the wallet file are changed, and the settings in memory follow last;
// with a percentage of 0 the address is still read and must be valid.
Value stakeforcharity(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 2 || params.size() > 5)
        throw std::runtime_error(
            "stakeforcharity <quorvaneaddress> <percent> [Change Address] [min amount] [max amount]\n"
            "Gives a percentage of a found stake to a different address, after stake matures\n"
            "Percent is a whole number 1 to 100.\n"
            "Change Address, Min and Max Amount are optional\n"
            "Set percentage to zero to turn off" +
            HelpRequiringPassphrase());

    const CTovrikAddress address = AddressFromValue(params[0]);
    const int nPercent = params[1].get_int();
    if (nPercent < 0) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, expected valid percentage");
    if (pwalletMain->IsLocked())
        throw JSONRPCError(RPCERR_UNLOCK_NEEDED, "Error: Please enter the wallet passphrase with wallet password first.");

    CTovrikAddress changeAddress;
    if (params.size() > 2) changeAddress = AddressFromValue(params[2], "Invalid Quorvane change address");
    const int64_t nMinAmount = params.size() > 3 ? AmountFromValue(params[3]) : MIN_CHARITY_PAYMENT;
    if (nMinAmount < MIN_CHARITY_PAYMENT) throw JSONRPCError(RPCERR_AMOUNT_TOO_SMALL, "Send amount too small");
    const int64_t nMaxAmount = params.size() > 4 ? AmountFromValue(params[4]) : MAX_MONEY;
    if (nMaxAmount < MIN_CHARITY_PAYMENT) throw JSONRPCError(RPCERR_AMOUNT_TOO_SMALL, "Send amount too small");

    // The old address is the key of the record to be erased, so it is kept before the setting is
    // overwritten. fHadAddress tells whether there was one at all.
    const std::string strOldAddress = pwalletMain->charityAddress.ToString();
    const bool fHadAddress = pwalletMain->charityAddress.IsValid();
    if (nPercent != 0) {
        // Percentages above 100 are lowered and not refused: 150 is stored as 100, both in the
        // file and in memory.
        const int nStored = std::min(nPercent, 100);
        // A wallet without a file keeps the settings in memory alone. With a file, the old record
        // is erased when the address has changed; for the same address the erasure must be
        // skipped, since it would remove the record that was just written.
        if (pwalletMain->fHasWalletFile)
            WriteCharityRecordsOrThrow([&](CWalletDB& walletdb) {
                // The new records first (both or neither), so that a failure
                // keeps the old settings in the file as well.
                return walletdb.WriteStakeForCharity(address.ToString(), nStored, changeAddress.ToString(), nMinAmount,
                                                     nMaxAmount) &&
                       (!fHadAddress || strOldAddress == address.ToString() || walletdb.EraseStakeForCharity(strOldAddress));
            });
        pwalletMain->charityAddress = address;
        pwalletMain->nCharityPercent = nStored;
        pwalletMain->charityChangeAddress = changeAddress;
        pwalletMain->fCharityEnabled = true;
        pwalletMain->nCharityMin = nMinAmount;
        pwalletMain->nCharityMax = nMaxAmount;
        fGlobalStakeForCharity = true;
    } else {
        // Nothing is erased when no address was set, so switching off a setting that is already
        // off succeeds. If the erasure fails an error is thrown before memory changes, and the
        // setting stays on in both places.
        if (pwalletMain->fHasWalletFile && fHadAddress)
            WriteCharityRecordsOrThrow([&](CWalletDB& walletdb) { return walletdb.EraseStakeForCharity(strOldAddress); });
        pwalletMain->fCharityEnabled = false;
        pwalletMain->nCharityPercent = 0;
        pwalletMain->nCharityMin = nMinAmount;
        pwalletMain->nCharityMax = nMaxAmount;
        pwalletMain->charityAddress = CTovrikAddress();
        pwalletMain->charityChangeAddress = CTovrikAddress();
    }
    return Value();
}

// ---------------------------------------------------------------------------
// Maintenance. These run without the dispatcher's locks.

Value reservebalance(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 2)
        throw std::runtime_error(
            "reservebalance [<reserve> [amount]]\n"
            "<reserve> is true or false to turn balance reserve on or off.\n"
            "<amount> is a real and rounded to cent.\n"
            "Set reserve amount not participating in network protection.\n"
            "If no parameters provided current setting is printed.\n");

    if (params.size() > 0) {
        if (params[0].get_bool()) {
            if (params.size() == 1) throw std::runtime_error("must provide amount to reserve balance.\n");
            const int64_t nAmount = AmountFromValue(params[1]);
            // Integer division drops the part below a cent, so 2.349 is kept as 2.34. An amount
            // under one cent becomes 0 and is then reported as no reserve.
            nReserveBalance = (nAmount / UNITS_PER_CENT) * UNITS_PER_CENT;
        } else {
            if (params.size() > 1) throw std::runtime_error("cannot specify amount to turn off reserve.\n");
            nReserveBalance = 0;
        }
    }
    // Read once, so that "reserve" and "amount" in the answer agree with each other even if
    // another call changes the setting meanwhile.
    const int64_t nReserve = nReserveBalance;
    Object result;
    result.push_back(Pair("reserve", nReserve > 0));
    result.push_back(Pair("amount", ValueFromAmount(nReserve)));
    return result;
}

namespace {

// checkwallet and repairwallet: one comparison of the spent marks with the index.
Value CheckSpentCoins(bool fCheckOnly, const char* pszAmountKey)
{
    int nMismatchSpent = 0;
    int64_t nBalanceInQuestion = 0;
    // Fills in the count of mismatches and the amount they involve. fCheckOnly separates looking
    // from repairing: with true nothing is to be changed, with false the marks are put right and
    // the same figures tell what was affected.
    pwalletMain->FixSpentCoins(nMismatchSpent, nBalanceInQuestion, fCheckOnly);
    Object result;
    if (nMismatchSpent == 0) {
        result.push_back(Pair("wallet check passed", true));
    } else {
        result.push_back(Pair("mismatched spent coins", nMismatchSpent));
        result.push_back(Pair(pszAmountKey, ValueFromAmount(nBalanceInQuestion)));
    }
    return result;
}

} // namespace

// The dry run of repairwallet: the same comparison, with an answer that names the amount as in
// question and not as repaired.
Value checkwallet(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 0)
        throw std::runtime_error(
            "checkwallet\n"
            "Check wallet for integrity.\n");
    return CheckSpentCoins(true, "amount in question");
}

Value repairwallet(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 0)
        throw std::runtime_error(
            "repairwallet\n"
            "Repair wallet if checkwallet reports any problem.\n");
    return CheckSpentCoins(false, "amount affected by repair");
}

// Calls the wallet's resend with true and gives back an empty value, so the answer does not tell
// how many transactions were sent.
Value resendtx(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "resendtx\n"
            "Re-send unconfirmed transactions.\n");
    // Taken here because this command runs without the dispatcher's locks.
    HOLD_LOCK(cs_main);
    ResendWalletTransactions(true);
    return Value();
}

// Makes a key pair and returns both halves in hex. The pair is not put in the wallet, so the
// caller has to keep the answer.
Value makekeypair(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "makekeypair [prefix]\n"
            "Make a public/private key pair.\n"
            "[prefix] is optional preferred prefix for the public key.\n");
    // The prefix must be a string but has no influence on the key; the first pair generated is
    // returned.
    if (params.size() > 0) (void)params[0].get_str();

    CKey key;
    // The argument false asks for an uncompressed public key.
    key.MakeNewKey(false);
    const CPrivKey vchPrivKey = key.GetPrivKey();
    const CPubKey pubKey = key.GetPubKey();
    Object result;
    result.push_back(Pair("PrivateKey", HexStr(vchPrivKey.begin(), vchPrivKey.end())));
    result.push_back(Pair("PublicKey", HexStr(pubKey.Raw().begin(), pubKey.Raw().end())));
    return result;
}
