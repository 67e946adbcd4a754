// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "init.h"

#include "addrman.h"
#include "blockfile.h"
#include "checkpoints.h"
#include "db.h"
#include "main.h"
#include "main_orphans.h"
#include "miner.h"
#include "net.h"
#include "netbase.h"
#include "scriptcheck.h"
#include "tovrikrpc.h"
#include "tovrikrpc_server.h"
#include "txdb-leveldb.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"
#include "wallet.h"
#include "walletdb.h"

#include <boost/filesystem.hpp>
#include <boost/interprocess/sync/file_lock.hpp>
#include <openssl/crypto.h>

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <signal.h>
#include <sstream>
#include <thread>

namespace fs = boost::filesystem;

std::string strWalletFileName;

// A signal handler may only store into objects that need no lock.
static_assert(std::atomic<bool>::is_always_lock_free, "signal flags must be lock-free");

namespace {
std::atomic<bool> fShutdownForFailure{false};
} // namespace

void StartShutdown()
{
    uiInterface.QueueShutdown();
}

void StartShutdownForFailure()
{
    fShutdownForFailure = true;
    StartShutdown();
}

bool ShutdownForFailure() { return fShutdownForFailure || tovdb.fWriteFailed || !IndexDbFailure().empty(); }

void HandleSIGTERM(int) { fRequestShutdown = true; }

void HandleSIGHUP(int) { RequestReopenDebugLog(); }

void SetUpProcessDefaults()
{
    umask(077);
    // A peer or RPC client that hangs up makes a write fail instead of ending the process.
    signal(SIGPIPE, SIG_IGN);
}

bool ReportStartupError(const std::string& strMessage)
{
    uiInterface.ThreadSafeMessageBox(strMessage, _("Quorvane"), CClientUIInterface::MSG_OK | CClientUIInterface::MSG_MODAL);
    return false;
}

void ReportStartupWarning(const std::string& strMessage)
{
    uiInterface.ThreadSafeMessageBox(strMessage, _("Quorvane"),
                                     CClientUIInterface::MSG_OK | CClientUIInterface::MSG_WARNING | CClientUIInterface::MSG_MODAL);
}

// ---------------------------------------------------------------------------
// Shutdown

namespace {

// What start-up has begun, so that the stop undoes exactly that. Written by the
// start-up thread before any thread it starts can call Shutdown.
std::atomic<bool> fNodeStarted{false};

// The first caller runs the stop; later and concurrent callers wait in
// call_once until it has returned.
std::once_flag onceShutdown;

void StopAndClose()
{
    fShutdown = true;
    nTransactionsUpdated++;
    // The RPC handlers go first: they may still be inside a wallet command.
    StopRPCThreads();
    tovdb.Flush(false);
    // A node that never ran has nothing to wait for, and saving its empty
    // address book would overwrite a good peers.dat.
    if (fNodeStarted) {
        StopNode();
        FreeNodes();
    }
    // Nothing connects blocks any more; a connection still under way would
    // finish its checks on its own thread.
    StopScriptCheckThreads();
    {
        // The pool owns its orphan blocks: a node stopped while blocks wait for
        // their parents would otherwise leave them to the process's end.
        HOLD_LOCK(cs_main);
        while (!mapOrphanBlocks.empty()) EraseOrphanBlock(mapOrphanBlocks.begin()->first);
    }
    // The flush thread, woken from its nap, must be gone before the database
    // environment is flushed and later destroyed.
    WaitForWalletFlushThread();
    tovdb.Flush(true);
    if (tovdb.fWriteFailed) {
        const std::string strMessage = "Error: a database write failed while the node ran; the database logs are kept "
                                       "for the next start to recover from";
        OutputDebugStringF("%s\n", strMessage.c_str());
        fprintf(stderr, "%s\n", strMessage.c_str());
    }
    {
        // Closes only what is open: an index that failed to open stays shut.
        // Its failure, which the close forgets, still decides the exit status.
        HOLD_LOCK(cs_main);
        if (!IndexDbFailure().empty()) fShutdownForFailure = true;
        CTxDB::CloseShared();
    }
    boost::system::error_code ec;
    fs::remove(GetPidFile(), ec);
    if (pwalletMain) {
        // The unlock threads of walletpassphrase use the wallet; they end at fShutdown.
        WaitForWalletUnlockThreads();
        CWallet* pwallet = pwalletMain;
        UnregisterWallet(pwallet);
        // Cleared before the delete, so no code that looks at it finds a freed wallet.
        pwalletMain = nullptr;
        delete pwallet;
    }
    OutputDebugStringF("Quorvane exited\n\n");
}

} // namespace

void Shutdown(void*)
{
    RenameThread("quorvane-shutoff");
    std::call_once(onceShutdown, StopAndClose);
}

// ---------------------------------------------------------------------------
// Start-up

namespace {

// Step 1: the signal handlers; the front end has already called
// SetUpProcessDefaults.
void SetUpSignalHandlers()
{
    struct sigaction sa;
    sa.sa_handler = HandleSIGTERM;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    struct sigaction sh;
    sh.sa_handler = HandleSIGHUP;
    sigemptyset(&sh.sa_mask);
    sh.sa_flags = 0;
    sigaction(SIGHUP, &sh, nullptr);
}

} // namespace

void ApplyOptionInteractions()
{
    nNodeLifespan = static_cast<int>(GetArg("-addrlifespan", 7));
    fUseFastIndex = GetBoolArg("-fastindex", true);
    nMinerSleep = static_cast<unsigned int>(GetArg("-minersleep", 500));
    CheckpointsMode = Checkpoints::CP_STRICT;
    const std::string strCpMode = GetArg("-cppolicy", "strict");
    if (strCpMode == "advisory")
        CheckpointsMode = Checkpoints::CP_ADVISORY;
    else if (strCpMode == "permissive")
        CheckpointsMode = Checkpoints::CP_PERMISSIVE;
    nDerivationMethodIndex = 0;
    fTestNet = GetBoolArg("-testnet");

    if (mapArgs.count("-bind")) SoftSetBoolArg("-listen", true);
    if (mapArgs.count("-connect") && !mapMultiArgs["-connect"].empty()) {
        SoftSetBoolArg("-dnsseed", false);
        SoftSetBoolArg("-listen", false);
    }
    if (mapArgs.count("-proxy")) SoftSetBoolArg("-listen", false);
    if (!GetBoolArg("-listen", true)) {
        SoftSetBoolArg("-upnp", false);
        SoftSetBoolArg("-discover", false);
    }
    if (mapArgs.count("-externalip")) SoftSetBoolArg("-discover", false);
    if (GetBoolArg("-salvagewallet")) SoftSetBoolArg("-rescan", true);
    if (GetBoolArg("-zapwallettxes")) SoftSetBoolArg("-rescan", true);
}

bool ReadFlagsAndFees()
{
    fDebug = GetBoolArg("-debug");
    fDebugNet = fDebug || GetBoolArg("-debugnet");
    tovdb.fDetachDbFiles = GetBoolArg("-detachdb", false);
    fDaemon = false;
    fServer = GetBoolArg("-server", fServer);
    fPrintToConsole = GetBoolArg("-printtoconsole");
    fPrintToDebugger = GetBoolArg("-printtodebugger");
    fLogTimestamps = GetBoolArg("-logtimestamps");

    if (mapArgs.count("-timeout")) {
        const int nNewTimeout = static_cast<int>(GetArg("-timeout", 5000));
        if (nNewTimeout > 0 && nNewTimeout < 600000) nConnectTimeout = nNewTimeout;
    }
    if (mapArgs.count("-paytxfee")) {
        int64_t nFee = 0;
        if (!ParseMoney(mapArgs["-paytxfee"], nFee))
            return ReportStartupError(strprintf(_("Invalid amount for -paytxfee=<amount>: '%s'").c_str(), mapArgs["-paytxfee"].c_str()));
        nTransactionFee = nFee;
        if (nFee > 25000000)
            ReportStartupWarning(_("Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction."));
    }
    fConfChange = GetBoolArg("-confchange", false);
    fEnforceCanonical = GetBoolArg("-enforcecanonical", true);
    if (mapArgs.count("-mininput")) {
        if (!ParseMoney(mapArgs["-mininput"], nMinimumInputValue))
            return ReportStartupError(strprintf(_("Invalid amount for -mininput=<amount>: '%s'").c_str(), mapArgs["-mininput"].c_str()));
    }
    return true;
}

namespace {

// Option values that must be whole numbers within a range; anything else would
// be cut to another port or count without a word.
struct NumericOption {
    const char* pszName;
    int64_t nMin;
    int64_t nMax;
};

const NumericOption vNumericOptions[] = {
    {"-port", 1, 65535},
    {"-rpcport", 1, 65535},
    {"-maxconnections", 0, std::numeric_limits<int32_t>::max()},
    // Buffer sizes count thousands of bytes in a 32-bit byte count.
    {"-maxreceivebuffer", 0, std::numeric_limits<uint32_t>::max() / 1000},
    {"-maxsendbuffer", 0, std::numeric_limits<uint32_t>::max() / 1000},
};

// The decimal text strValue as a number within [nMin, nMax].
bool ParseWithin(const std::string& strValue, int64_t nMin, int64_t nMax)
{
    if (strValue.empty() || strValue.size() > 18) return false;
    size_t nPos = strValue[0] == '-' ? 1 : 0;
    if (nPos == strValue.size()) return false;
    for (size_t i = nPos; i < strValue.size(); i++)
        if (!IsAsciiDigit(strValue[i])) return false;
    const int64_t nValue = std::stoll(strValue);
    return nValue >= nMin && nValue <= nMax;
}

} // namespace

bool CheckNumericOptions()
{
    for (const NumericOption& option : vNumericOptions) {
        if (!mapArgs.count(option.pszName)) continue;
        const std::string& strValue = mapArgs[option.pszName];
        if (!ParseWithin(strValue, option.nMin, option.nMax))
            return ReportStartupError(strprintf(_("Invalid value for %s: '%s' (a whole number from %lld to %lld)").c_str(), option.pszName,
                                                strValue.c_str(), (long long)option.nMin, (long long)option.nMax));
    }
    return true;
}

namespace {

// Step 4: the wallet name, the data-directory lock and the log banner.
bool LockDataDirectory(const std::string& strDataDir)
{
    strWalletFileName = GetArg("-wallet", "wallet.dat");
    const fs::path pathWallet(strWalletFileName);
    if (pathWallet.filename() != pathWallet || strWalletFileName.empty() || strWalletFileName == "." || strWalletFileName == "..")
        return ReportStartupError(strprintf(_("Wallet %s resides outside data directory %s.").c_str(), strWalletFileName.c_str(), strDataDir.c_str()));

    const fs::path pathLockFile = GetDataDir() / ".lock";
    // Only a lock that another process holds means another node: a lock file
    // that cannot be made or locked (a read-only directory) is its own failure.
    FILE* file = fopen(pathLockFile.string().c_str(), "a");
    if (!file)
        return ReportStartupError(strprintf(_("Cannot write the lock file %s: %s").c_str(), pathLockFile.string().c_str(), strerror(errno)));
    fclose(file);
    // Held for the life of the process; nothing releases it earlier.
    static boost::interprocess::file_lock* pLock = nullptr;
    bool fLocked = false;
    try {
        if (!pLock) pLock = new boost::interprocess::file_lock(pathLockFile.string().c_str());
        fLocked = pLock->try_lock();
    } catch (const boost::interprocess::interprocess_exception& e) {
        return ReportStartupError(strprintf(_("Cannot lock the lock file %s: %s").c_str(), pathLockFile.string().c_str(), e.what()));
    }
    if (!fLocked)
        return ReportStartupError(strprintf(_("Cannot obtain a lock on data directory %s.  Quorvane is probably already running.").c_str(), strDataDir.c_str()));
    return true;
}

void WriteLogBanner(const std::string& strDataDir)
{
    if (GetBoolArg("-shrinkdebugfile", !fDebug)) ShrinkDebugFile();
    OutputDebugStringF("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
    OutputDebugStringF("Quorvane version %s (%s)\n", FormatFullVersion().c_str(), CLIENT_DATE.c_str());
    OutputDebugStringF("Using OpenSSL version %s\n", OpenSSL_version(OPENSSL_VERSION));
    if (!fLogTimestamps) OutputDebugStringF("Startup time: %s\n", DateTimeStrFormat("%x %H:%M:%S", GetTime()).c_str());
    OutputDebugStringF("Default data directory %s\n", GetDefaultDataDir().string().c_str());
    OutputDebugStringF("Used data directory %s\n", strDataDir.c_str());
}

// What a user whose wallet file will not load can do: restore a backup, or,
// unless that is what failed, salvage the keys the file still holds.
std::string SalvageAdvice(bool fSalvagedKeys)
{
    if (fSalvagedKeys) return _("Restore the wallet file from a backup.");
    return _("Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).");
}

// What a salvage of the wallet file did, for the user: an error when the file
// was left as it was, else a warning naming what was recovered, what was lost
// and where the damaged file is kept. fOnlyKeys: the salvage -salvagewallet asked for.
bool ReportSalvage(const CWalletSalvageReport& report, bool fOnlyKeys, const std::string& strDataDir)
{
    const char* pszFile = strWalletFileName.c_str();
    const std::string strPrefix = fOnlyKeys ? strprintf(_("Salvage of %s failed").c_str(), pszFile)
                                            : strprintf(_("%s corrupt, salvage failed").c_str(), pszFile);
    if (report.outcome == CWalletSalvageReport::NOTHING_FOUND)
        return ReportStartupError(strPrefix + ": " + (fOnlyKeys ? _("no key could be recovered") : _("no record could be recovered")) +
                                  _("; the file is left as it was.") + " " + SalvageAdvice(true));
    if (report.outcome == CWalletSalvageReport::FAILED)
        return ReportStartupError(strPrefix + ": " + report.strError + _("; the file is left as it was.") + " " + SalvageAdvice(fOnlyKeys));

    std::string strMessage;
    if (fOnlyKeys)
        strMessage = strprintf(_("Salvaged %u keys of %s (key records only).").c_str(), static_cast<unsigned int>(report.nKeysStored), pszFile);
    else
        strMessage = strprintf(_("Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.").c_str(), pszFile,
                               static_cast<unsigned int>(report.nRecordsStored), static_cast<unsigned int>(report.nRecordsFound),
                               static_cast<unsigned int>(report.nKeysStored));
    if (report.nKeysDropped)
        strMessage += strprintf(_(" %u key records could not be read and were dropped.").c_str(), static_cast<unsigned int>(report.nKeysDropped));
    if (report.fSalvageErrors) strMessage += _(" The file was damaged: records in the damaged part are lost.");
    else if (report.outcome == CWalletSalvageReport::PARTIAL) strMessage += _(" Some records could not be stored and are lost.");
    strMessage += strprintf(_(" Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.").c_str(),
                            pszFile, report.strBackup.c_str(), strDataDir.c_str());
    ReportStartupWarning(strMessage);
    return true;
}

// Any public key the wallet holds; false for a wallet without keys.
bool HeldPublicKey(const CWallet& wallet, CPubKey& pubkeyRet)
{
    std::set<CKeyID> setKeys;
    wallet.GetKeys(setKeys);
    for (const CKeyID& keyID : setKeys)
        if (wallet.GetPubKey(keyID, pubkeyRet)) return true;
    return false;
}

// Whether the environment's log directory holds log files: they may hold
// changes that the database files do not have yet.
bool DatabaseLogsPresent()
{
    boost::system::error_code ec;
    for (fs::directory_iterator it(GetDataDir() / "database", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().compare(0, 4, "log.") == 0) return true;
    return false;
}

// The start-up error of a database environment that will not open. A cause
// of the disk's own is named, with no advice to remove a file; the advice of
// last resort says what removing the logs loses.
bool ReportEnvOpenFailure(const std::string& strDataDir)
{
    const std::string strLogDir = (GetDataDir() / "database").string();
    const int nCause = tovdb.OpenFailureCause();
    std::string strWhy;
    if (nCause == ENOSPC)
        strWhy = _("the disk is full: free space on it");
    else if (nCause == EDQUOT)
        strWhy = _("the disk quota is used up: free space or raise the quota");
    else if (nCause == EACCES || nCause == EPERM)
        strWhy = _("writing is not permitted: give the user that runs Quorvane write access to it");
    else if (nCause == EROFS)
        strWhy = _("the file system is read-only: make it writable");
    if (!strWhy.empty())
        return ReportStartupError(strprintf(_("Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.").c_str(),
                                            strDataDir.c_str(), strerror(nCause), strWhy.c_str(), strLogDir.c_str(), strWalletFileName.c_str()));
    std::string strMessage = strprintf(_("Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.").c_str(), strDataDir.c_str());
    if (DatabaseLogsPresent())
        strMessage += " " + strprintf(_("Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.").c_str(),
                                      strLogDir.c_str(), strWalletFileName.c_str());
    return ReportStartupError(strMessage);
}

// Refuses a wallet file that another process has open (LockWalletFile); a
// file still to be made is locked once the load has made it.
bool LockExistingWalletFile()
{
    const fs::path pathWallet = GetDataDir() / strWalletFileName;
    boost::system::error_code ec;
    if (!fs::exists(pathWallet, ec)) return true;
    std::string strError;
    if (!LockWalletFile(pathWallet, strError)) return ReportStartupError(strError);
    return true;
}

// Step 5: the database environment and the check of the wallet file.
bool OpenDatabases(const std::string& strDataDir)
{
    uiInterface.InitMessage(_("Verifying database integrity..."));
    // Before the environment's recovery can write into it: the file may be
    // another node's, reached through a link.
    if (!LockExistingWalletFile()) return false;
    if (!tovdb.Open(GetDataDir())) return ReportEnvOpenFailure(strDataDir);

    // A wallet file kept behind a symbolic link whose target is missing (on a
    // volume not mounted) would be replaced by a new, empty wallet.
    const fs::path pathWallet = GetDataDir() / strWalletFileName;
    fs::path pathWalletTarget;
    boost::system::error_code ec;
    if (fs::is_symlink(pathWallet, ec) && (!FollowFileLinks(pathWallet, pathWalletTarget) || !fs::exists(pathWalletTarget, ec)))
        return ReportStartupError(strprintf(_("The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.").c_str(),
                                            pathWallet.string().c_str(), fs::read_symlink(pathWallet, ec).string().c_str()));

    // A salvage that fails leaves the file as it was: Recover replaces it only
    // with a salvaged copy written whole.
    if (GetBoolArg("-salvagewallet")) {
        CWalletSalvageReport report;
        CWalletDB::Recover(tovdb, strWalletFileName, true, report);
        if (!ReportSalvage(report, true, strDataDir)) return false;
    }

    if (fs::exists(GetDataDir() / strWalletFileName) && tovdb.Verify(strWalletFileName, nullptr) != VERIFY_CLEAN) {
        CWalletSalvageReport report;
        CWalletDB::Recover(tovdb, strWalletFileName, false, report);
        if (!ReportSalvage(report, false, strDataDir)) return false;
    }
    return true;
}

// Step 6: proxies, limits, listening sockets, own addresses and one-shot peers.
bool SetUpProxies()
{
    const int nSocksVersion = static_cast<int>(GetArg("-socks", 5));
    if (nSocksVersion != 4 && nSocksVersion != 5)
        return ReportStartupError(strprintf(_("Unknown -socks proxy version requested: %i").c_str(), nSocksVersion));

    if (mapArgs.count("-onlynet")) {
        std::set<enum Network> nets;
        for (const std::string& snet : mapMultiArgs["-onlynet"]) {
            const enum Network net = ParseNetwork(snet);
            if (net == NET_UNROUTABLE)
                return ReportStartupError(strprintf(_("Unknown network specified in -onlynet: '%s'").c_str(), snet.c_str()));
            nets.insert(net);
        }
        for (int n = 0; n < NET_MAX; n++) {
            const enum Network net = static_cast<enum Network>(n);
            if (!nets.count(net)) SetLimited(net);
        }
    }

    CService addrProxy;
    bool fProxy = false;
    if (mapArgs.count("-proxy")) {
        addrProxy = CService(mapArgs["-proxy"], 9050);
        if (!addrProxy.IsValid())
            return ReportStartupError(strprintf(_("Invalid -proxy address: '%s'").c_str(), mapArgs["-proxy"].c_str()));
        if (!IsLimited(NET_IPV4)) SetProxy(NET_IPV4, addrProxy, nSocksVersion);
        if (nSocksVersion > 4) {
            if (!IsLimited(NET_IPV6)) SetProxy(NET_IPV6, addrProxy, nSocksVersion);
            SetNameProxy(addrProxy, nSocksVersion);
        }
        fProxy = true;
    }

    if (!(mapArgs.count("-tor") && mapArgs["-tor"] == "0") && (fProxy || mapArgs.count("-tor"))) {
        CService addrOnion = mapArgs.count("-tor") ? CService(mapArgs["-tor"], 9050) : addrProxy;
        if (!addrOnion.IsValid())
            return ReportStartupError(strprintf(_("Invalid -tor address: '%s'").c_str(), mapArgs["-tor"].c_str()));
        SetProxy(NET_TOR, addrOnion, 5);
        SetReachable(NET_TOR);
    }
    return true;
}

bool BindListeningSockets()
{
    fNoListen = !GetBoolArg("-listen", true);
    fDiscover = GetBoolArg("-discover", true);
    fNameLookup = GetBoolArg("-dns", true);
    fUseUPnP = GetBoolArg("-upnp", true);
    if (fNoListen) return true;

    bool fBound = false;
    std::string strError;
    if (mapArgs.count("-bind")) {
        for (const std::string& strBind : mapMultiArgs["-bind"]) {
            CService addrBind;
            if (!Lookup(strBind.c_str(), addrBind, GetListenPort(), false))
                return ReportStartupError(strprintf(_("Cannot resolve -bind address: '%s'").c_str(), strBind.c_str()));
            if (IsLimited(addrBind)) continue;
            if (BindListenPort(addrBind, strError))
                fBound = true;
            else
                ReportStartupError(strError);
        }
    } else {
        bool fBoundV6 = false;
        if (!IsLimited(NET_IPV6)) {
            struct in6_addr inaddr6_any = IN6ADDR_ANY_INIT;
            fBoundV6 = BindListenPort(CService(inaddr6_any, GetListenPort()), strError);
        }
        if (!IsLimited(NET_IPV4)) {
            struct in_addr inaddr_any;
            inaddr_any.s_addr = INADDR_ANY;
            const bool fBoundV4 = BindListenPort(CService(inaddr_any, GetListenPort()), strError);
            if (!fBoundV4 && !fBoundV6) ReportStartupError(strError);
            fBound = fBoundV4;
        }
        fBound = fBound || fBoundV6;
    }
    if (!fBound) return ReportStartupError(_("Failed to listen on any port. Use -listen=0 if you want this."));
    return true;
}

bool SetUpOwnAddressesAndKeys()
{
    if (mapArgs.count("-externalip")) {
        for (const std::string& strAddr : mapMultiArgs["-externalip"]) {
            CService addrLocal(strAddr, GetListenPort(), fNameLookup);
            if (!addrLocal.IsValid())
                return ReportStartupError(strprintf(_("Cannot resolve -externalip address: '%s'").c_str(), strAddr.c_str()));
            AddLocal(addrLocal, LOCAL_SRC_MANUAL);
        }
    }
    if (mapArgs.count("-reservebalance")) {
        int64_t nReserve = 0;
        if (!ParseMoney(mapArgs["-reservebalance"], nReserve)) return ReportStartupError(_("Invalid amount for -reservebalance=<amount>"));
        nReserveBalance = nReserve;
    }
    if (mapArgs.count("-checkpointkey")) {
        if (!Checkpoints::SetCheckpointPrivKey(GetArg("-checkpointkey", "")))
            ReportStartupError(_("Unable to sign checkpoint, wrong checkpointkey?\n"));
    }
    for (const std::string& strDest : mapMultiArgs["-seednode"]) AddOneShot(strDest);
    return true;
}

// The start-up error of an index that will not load: strDetail says what failed
// (empty when the load only returned false), and where the block files can
// rebuild the index, the message says how.
bool ReportIndexLoadFailure(const std::string& strDetail, bool fAdvised = false)
{
    std::string strMessage = _("Error loading blkindex.dat");
    if (!strDetail.empty()) strMessage += ": " + strDetail;
    const std::string strAdvice = fAdvised ? "" : IndexRebuildAdvice();
    if (!strAdvice.empty()) strMessage += (strDetail.empty() ? ". " : " ") + strAdvice;
    return ReportStartupError(strMessage);
}

// A handle on the index database, opened when it is not open yet; null with
// the reason in strErrorRet when it will not open. Needs cs_main.
std::unique_ptr<CTxDB> OpenBlockIndex(const char* pszMode, std::string& strErrorRet)
{
    try {
        return std::make_unique<CTxDB>(pszMode);
    } catch (const std::exception& e) {
        // LevelDB's own text does not always name the place.
        strErrorRet = (GetDataDir() / "txleveldb").string() + ": " + e.what();
        return nullptr;
    }
}

// Loads the block index through fnLoad; a load that fails or throws (a table
// file that went missing shows only when it is read) is a start-up error.
template <typename F>
bool LoadIndexOrReport(F fnLoad)
{
    try {
        if (fnLoad()) return true;
        return ReportIndexLoadFailure("");
    } catch (const CIndexDbFailure& e) {
        return ReportIndexLoadFailure(e.what(), true);
    } catch (const std::exception& e) {
        return ReportIndexLoadFailure((GetDataDir() / "txleveldb").string() + ": " + e.what());
    }
}

// Block files whose index is gone or holds no chain are never built on: a new
// chain would put a second genesis block behind blocks the node can no longer
// find. An import the user asked for ("-loadblock", a bootstrap.dat) may start one.
bool ReportBlocksWithoutIndex()
{
    std::string strMessage =
        strprintf(_("The block files in %s hold blocks, but the block index %s is missing or holds no chain: "
                    "Quorvane does not start a new chain behind them.").c_str(),
                  GetDataDir().string().c_str(), (GetDataDir() / "txleveldb").string().c_str());
    strMessage += " " + IndexRebuildAdvice() + " " +
                  _("To start a new chain instead, move the block files out of the data directory.");
    return ReportStartupError(strMessage);
}

bool ImportRequested() { return mapArgs.count("-loadblock") || fs::exists(GetDataDir() / "bootstrap.dat"); }

// Opens the index database for the load, refusing block files that have no
// index to go with them. Needs cs_main.
bool OpenIndexForLoad()
{
    const bool fImport = ImportRequested();
    // Nothing is created over block files without an index.
    if (!fImport && !IndexDbExists() && BlockFilesHoldBlocks()) return ReportBlocksWithoutIndex();
    std::string strError;
    std::unique_ptr<CTxDB> ptxdb = OpenBlockIndex("cr+", strError);
    if (!ptxdb) return ReportIndexLoadFailure(strError);
    // Opening may have wiped an index of an old version together with its
    // block files, so these are looked at again.
    uint256 hashBest;
    try {
        if (!fImport && !ptxdb->ReadHashBestChain(hashBest) && BlockFilesHoldBlocks()) return ReportBlocksWithoutIndex();
    } catch (const CIndexDbFailure& e) {
        return ReportIndexLoadFailure(e.what(), true);
    }
    return true;
}

// A print-and-stop run has done what it was asked for; the user learns why
// the node stops there. True, as the run itself did not fail.
bool ReportDiagnosticRun(const char* pszOption)
{
    ReportStartupWarning(strprintf(_("%s: the output is in debug.log; the node does not start with this option.").c_str(), pszOption));
    return true;
}

// Step 7: the block index and the diagnostic print runs. fContinue is false
// when start-up is to end here without an error of its own.
bool LoadChain(bool& fContinue)
{
    fContinue = false;
    if (GetBoolArg("-loadblockindextest")) {
        HOLD_LOCK(cs_main);
        std::string strError;
        std::unique_ptr<CTxDB> ptxdb = OpenBlockIndex("r", strError);
        if (!ptxdb) return ReportIndexLoadFailure(strError);
        if (!LoadIndexOrReport([&] { return ptxdb->LoadBlockIndex(); })) return false;
        PrintBlockTree();
        return ReportDiagnosticRun("-loadblockindextest");
    }

    // Block connection checks input scripts on every core.
    StartScriptCheckThreads(static_cast<int>(std::thread::hardware_concurrency()));

    uiInterface.InitMessage(_("Loading block index..."));
    OutputDebugStringF("Loading block index...\n");
    int64_t nStart = GetWallClockMillis();
    {
        // Opened here first, so a database that will not open is reported with its reason.
        HOLD_LOCK(cs_main);
        if (!OpenIndexForLoad()) return false;
    }
    if (!LoadIndexOrReport([] { return LoadBlockIndex(); })) return false;
    if (fRequestShutdown) {
        OutputDebugStringF("Shutdown requested. Exiting.\n");
        ReportStartupWarning(_("A stop was requested while the block index loaded: the node does not start."));
        return true;
    }
    OutputDebugStringF(" block index %15lldms\n", static_cast<long long>(GetWallClockMillis() - nStart));

    if (GetBoolArg("-printblockindex") || GetBoolArg("-printblocktree")) {
        HOLD_LOCK(cs_main);
        PrintBlockTree();
        return ReportDiagnosticRun(GetBoolArg("-printblockindex") ? "-printblockindex" : "-printblocktree");
    }
    if (mapArgs.count("-printblock")) {
        const std::string strMatch = mapArgs["-printblock"];
        int nFound = 0;
        HOLD_LOCK(cs_main);
        for (const auto& item : mapBlockIndex) {
            const uint256 hash = item.first;
            if (hash.GetHex().compare(0, strMatch.size(), strMatch) != 0) continue;
            CBlock block;
            block.ReadFromDisk(item.second);
            block.BuildMerkleTree();
            block.print();
            OutputDebugStringF("\n");
            nFound++;
        }
        if (nFound == 0) OutputDebugStringF("No blocks matching %s were found\n", strMatch.c_str());
        return ReportDiagnosticRun("-printblock");
    }
    fContinue = true;
    return true;
}

void QueueError(std::ostringstream& strErrors, const std::string& strLine) { strErrors << strLine << "\n"; }

} // namespace

void RescanWallet()
{
    // Where the wallet is in step with the chain: its "bestblock" record, once
    // the marks of a branch the chain has left since are taken back; below
    // that where a scan is owed; the genesis block with -rescan.
    CBlockIndex* pindexRescan;
    bool fRecordBehind = false;
    bool fBranchLeft = true;
    bool fOwed;
    {
        HOLD_LOCK(cs_main);
        if (pindexBest == nullptr) return;
        pindexRescan = pindexBest;
        CBlockLocator locator;
        if (CWalletDB(strWalletFileName).ReadBestBlock(locator)) {
            fBranchLeft = pwalletMain->LeaveAbandonedBranch(locator);
            pindexRescan = LocatorBlock(locator);
            fRecordBehind = locator.IsNull() || locator.vBlockHashes[0] != hashBestChain;
        }
        // A -rescan cut short by a crash leaves transactions out that the
        // record of the tip no longer says are missing: the scan is owed from
        // its first write on, until it has completed.
        if (GetBoolArg("-rescan")) {
            pindexRescan = pindexGenesisBlock;
            if (!pwalletMain->NoteRescanOwed(pindexGenesisBlock))
                error("RescanWallet() : the owed rescan could not be noted in the wallet");
        }
        CBlockIndex* pindexOwed = nullptr;
        fOwed = pwalletMain->RescanOwed(pindexOwed);
        if (fOwed && pindexOwed && pindexOwed->nHeight < pindexRescan->nHeight) pindexRescan = pindexOwed;
    }
    if (!fBranchLeft)
        ReportStartupWarning(_("Warning: a block the wallet followed off the main chain could not be read; "
                               "its spent coins may be marked wrongly. See debug.log."));

    if (fOwed || pindexRescan != pindexBest) {
        uiInterface.InitMessage(_("Rescanning..."));
        OutputDebugStringF("Rescanning last %i blocks (from block %i)...\n", nBestHeight - pindexRescan->nHeight,
                           pindexRescan->nHeight);
        const int64_t nStart = GetWallClockMillis();
        const bool fScanned = pwalletMain->ScanForWalletTransactions(pindexRescan, true) >= 0;
        OutputDebugStringF(" rescan      %15lldms\n", static_cast<long long>(GetWallClockMillis() - nStart));
        // The node can run without the rest of the rescan, but the user must know that
        // the wallet may miss transactions of the blocks after the one that failed.
        if (!fScanned) {
            ReportStartupWarning(_("Warning: the wallet rescan stopped at a block that could not be read; "
                                   "transactions after it may be missing. See debug.log."));
            return;
        }
    }
    // In step with the tip now: the next start need not do this again. An owed
    // scan is done only now, so a crash before leaves it owed.
    if (fBranchLeft && (fRecordBehind || fOwed)) {
        HOLD_LOCK(cs_main);
        pwalletMain->SetBestChain(CBlockLocator(pindexBest));
        if (fOwed) pwalletMain->ClearRescanOwed(pindexRescan);
    }
}

namespace {

// Step 8: the wallet, its upgrade and its first-run default key.
bool LoadMainWallet(std::ostringstream& strErrors)
{
    if (GetBoolArg("-zapwallettxes")) {
        uiInterface.InitMessage(_("Zapping all transactions from wallet..."));
        OutputDebugStringF("Zapping all transactions from wallet...\n");
        pwalletMain = new CWallet(strWalletFileName);
        const WalletLoadResult nZapResult = pwalletMain->ZapWalletTx();
        if (nZapResult != WALLET_LOAD_OK) {
            uiInterface.InitMessage(_("Error loading wallet.dat: Wallet corrupted"));
            return false;
        }
        CWallet* pwalletZapped = pwalletMain;
        pwalletMain = nullptr;
        delete pwalletZapped;
    }

    uiInterface.InitMessage(_("Loading wallet..."));
    OutputDebugStringF("Loading wallet...\n");
    const int64_t nStart = GetWallClockMillis();
    bool fFirstRun = true;
    pwalletMain = new CWallet(strWalletFileName);
    const WalletLoadResult nLoadWalletRet = pwalletMain->LoadWallet(fFirstRun);
    if (!LockExistingWalletFile()) return false;
    if (nLoadWalletRet != WALLET_LOAD_OK) {
        if (nLoadWalletRet == WALLET_CORRUPT && !pwalletMain->strLoadFailure.empty()) {
            // Nothing after this can open the file either: said now, before
            // a later step fails on the same file with a less telling error.
            QueueError(strErrors, strprintf(_("Error loading wallet.dat: %s").c_str(), pwalletMain->strLoadFailure.c_str()));
            return ReportStartupError(strErrors.str());
        } else if (nLoadWalletRet == WALLET_CORRUPT) {
            QueueError(strErrors, _("Error loading wallet.dat: Wallet corrupted") + ". " + SalvageAdvice(false));
        } else if (nLoadWalletRet == WALLET_NONCRITICAL_ERROR) {
            ReportStartupWarning(_("Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect."));
        } else if (nLoadWalletRet == WALLET_TOO_NEW) {
            QueueError(strErrors, _("Error loading wallet.dat: Wallet requires newer version of Quorvane"));
        } else if (nLoadWalletRet == WALLET_NEEDS_REWRITE) {
            QueueError(strErrors, _("Wallet needed to be rewritten: restart Quorvane to complete"));
            OutputDebugStringF("%s", strErrors.str().c_str());
            return ReportStartupError(strErrors.str());
        } else {
            QueueError(strErrors, _("Error loading wallet.dat"));
        }
    }

    if (GetBoolArg("-upgradewallet", fFirstRun)) {
        int nMaxVersion = static_cast<int>(GetArg("-upgradewallet", 0));
        if (nMaxVersion == 0) {
            OutputDebugStringF("Performing wallet upgrade to %i\n", WALLET_FORMAT_LATEST);
            nMaxVersion = CLIENT_NUMERIC_VERSION;
            HOLD_LOCK(pwalletMain->cs_walletState);
            pwalletMain->SetMinVersion(WALLET_FORMAT_LATEST);
        } else {
            OutputDebugStringF("Allowing wallet upgrade up to %i\n", nMaxVersion);
        }
        if (nMaxVersion < pwalletMain->GetVersion()) QueueError(strErrors, _("Cannot downgrade wallet"));
        pwalletMain->SetMaxVersion(nMaxVersion);
    }

    if (fFirstRun) {
        RandAddSeedPerfmon();
        CPubKey newDefaultKey;
        // A wallet without a default key would hand out an empty one: the
        // first run fails instead. A locked wallet (an encrypted one salvaged
        // without its pool) cannot make a key, but one it holds will do.
        if (!pwalletMain->GetKeyFromPool(newDefaultKey, false) && !HeldPublicKey(*pwalletMain, newDefaultKey)) {
            QueueError(strErrors, _("Cannot initialize keypool"));
        } else {
            pwalletMain->SetDefaultKey(newDefaultKey);
            if (!pwalletMain->SetAddressBookName(pwalletMain->pubkeyDefault.GetID(), ""))
                QueueError(strErrors, _("Cannot write default address"));
        }
    }

    OutputDebugStringF("%s", strErrors.str().c_str());
    OutputDebugStringF(" wallet      %15lldms\n", static_cast<long long>(GetWallClockMillis() - nStart));
    RegisterWallet(pwalletMain);
    // Stored blocks the best chain does not reach yet (a crash between their
    // commits) are connected with the wallet registered: it follows them as it
    // follows any new tip, a reorganisation's disconnections included.
    {
        HOLD_LOCK(cs_main);
        ConnectStoredBestChain();
    }
    RescanWallet();
    return true;
}

// Step 9: block-file imports. "-loadblock" ends the process after the import.
void ImportBlockFiles()
{
    if (mapArgs.count("-loadblock")) {
        uiInterface.InitMessage(_("Importing blockchain data file."));
        for (const std::string& strFile : mapMultiArgs["-loadblock"]) {
            FILE* file = fopen(strFile.c_str(), "rb");
            if (file) LoadExternalBlockFile(file);
        }
        // The index database and the wallet environment are closed before the
        // process ends, so the import is on disk whole.
        Shutdown(nullptr);
        // The disk-space guard may have cut the import short.
        exit(ShutdownForFailure() ? 1 : 0);
    }

    const fs::path pathBootstrap = GetDataDir() / "bootstrap.dat";
    if (fs::exists(pathBootstrap)) {
        uiInterface.InitMessage(_("Importing bootstrap blockchain data file."));
        FILE* file = fopen(pathBootstrap.string().c_str(), "rb");
        if (file) {
            LoadExternalBlockFile(file);
            RenameOver(pathBootstrap, GetDataDir() / "bootstrap.dat.old");
        }
    }
}

// Step 10: the peer address book.
void LoadPeerAddresses()
{
    uiInterface.InitMessage(_("Loading addresses..."));
    OutputDebugStringF("Loading addresses...\n");
    const int64_t nStart = GetWallClockMillis();
    CAddrDB adb;
    if (!adb.Read(addrman)) OutputDebugStringF("Invalid or missing peers.dat; recreating\n");
    OutputDebugStringF("Loaded %i addresses from peers.dat  %lldms\n", addrman.EntryCount(),
                       static_cast<long long>(GetWallClockMillis() - nStart));
}

// Step 11: the node threads and the RPC listener.
bool StartThreads()
{
    if (!CheckDiskSpace()) return false;
    RandAddSeedPerfmon();
    {
        HOLD_LOCK(cs_main);
        OutputDebugStringF("mapBlockIndex.size() = %zu\n", mapBlockIndex.size());
        OutputDebugStringF("nBestHeight = %d\n", nBestHeight.load());
        HOLD_LOCK(pwalletMain->cs_walletState);
        OutputDebugStringF("setKeyPool.size() = %zu\n", pwalletMain->setKeyPool.size());
        OutputDebugStringF("mapWallet.size() = %zu\n", pwalletMain->mapWallet.size());
        OutputDebugStringF("mapAddressBook.size() = %zu\n", pwalletMain->mapAddressBook.size());
    }
    fNodeStarted = true;
    if (!NewThread(StartNode, nullptr)) {
        fNodeStarted = false;
        return ReportStartupError(_("Error: could not start node"));
    }
    // A node asked to serve RPC that cannot (no usable password, no port) does
    // not run on: the listener has told the user why.
    if (fServer && !StartRPCThreads()) return false;
    return true;
}

bool AppInit2AfterLock(const std::string& strDataDir)
{
    std::string strLogError;
    if (!StartDebugLogFile(fPrintToConsole || fPrintToDebugger ? nullptr : &strLogError))
        return ReportStartupError(strprintf(_("Cannot open the log file %s").c_str(), strLogError.c_str()));
    WriteLogBanner(strDataDir);
    std::ostringstream strErrors;
    if (!OpenDatabases(strDataDir)) return false;
    if (!SetUpProxies() || !BindListeningSockets() || !SetUpOwnAddressesAndKeys()) return false;

    bool fContinue = false;
    if (!LoadChain(fContinue) || !fContinue) return false;
    if (!LoadMainWallet(strErrors)) return false;
    ImportBlockFiles();
    // An index read that failed on the way (a rescan, an import) was told as
    // it happened; the node does not start on that index.
    if (!IndexDbFailure().empty()) return ReportStartupError(IndexDbFailure());
    LoadPeerAddresses();
    // The wallet's pending payments are back in the pool before a thread
    // serves a peer or an RPC caller: otherwise the first callers would find
    // the pool without them for as long as this thread took to get here.
    if (strErrors.str().empty()) {
        pwalletMain->ReacceptWalletTransactions();
        if (!IndexDbFailure().empty()) return ReportStartupError(IndexDbFailure());
    }
    if (!StartThreads()) return false;

    uiInterface.InitMessage(_("Done loading"));
    OutputDebugStringF("Done loading\n");
    if (!strErrors.str().empty()) return ReportStartupError(strErrors.str());
    return true;
}

} // namespace

bool AppInit2()
{
    bool fLocked = false;
    const bool fOk = [&] {
        try {
            SetUpSignalHandlers();
            ApplyOptionInteractions();
            SetDataDirFinal();
            if (!ReadFlagsAndFees() || !CheckNumericOptions()) return false;
            const std::string strDataDir = GetDataDir().string();
            if (!LockDataDirectory(strDataDir)) return false;
            fLocked = true;
            return AppInit2AfterLock(strDataDir);
        } catch (const fs::filesystem_error& e) {
            return ReportStartupError(strprintf(_("Cannot use %s: %s").c_str(), e.path1().string().c_str(), e.code().message().c_str()));
        } catch (const CIndexDbFailure& e) {
            return ReportStartupError(e.what());
        } catch (const std::exception& e) {
            return ReportStartupError(strprintf(_("Error: %s").c_str(), e.what()));
        }
    }();
    // A failure after the lock leaves nothing running or open behind it: no
    // thread outlives start-up's return and no destructor races one.
    if (!fOk && fLocked) Shutdown(nullptr);
    return fOk;
}

namespace {

struct HelpEntry {
    const char* pszOption;
    const char* pszDescription;
};

// Descriptions start in column 26 for the main and block-creation groups, and in
// column 44 for the SSL options, whose option names are longer.
const size_t OPTION_COLUMN_WIDTH = 25;
const size_t SSL_OPTION_COLUMN_WIDTH = 43;

const HelpEntry vMainOptions[] = {
    {"-?", "This help message"},
    {"-conf=<file>", "Specify configuration file (default: quorvane.conf)"},
    {"-pid=<file>", "Specify pid file (default: quorvaned.pid)"},
    {"-datadir=<dir>", "Specify data directory"},
    {"-wallet=<file>", "Specify wallet file (within data directory)"},
    {"-dbcache=<n>", "Set database cache size in megabytes (default: 25)"},
    {"-dblogsize=<n>", "Set database disk log size in megabytes (default: 100)"},
    {"-timeout=<n>", "Specify connection timeout in milliseconds (default: 5000)"},
    {"-proxy=<ip:port>", "Connect through socks proxy"},
    {"-socks=<n>", "Select the version of socks proxy to use (4-5, default: 5)"},
    {"-tor=<ip:port>", "Use proxy to reach tor hidden services (default: same as -proxy)"},
    {"-dns", "Allow DNS lookups for -addnode, -seednode and -connect"},
    {"-port=<port>", "Listen for connections on <port> (default: 5757 or testnet: 15757)"},
    {"-maxconnections=<n>", "Maintain at most <n> connections to peers (default: 125)"},
    {"-addnode=<ip>", "Add a node to connect to and attempt to keep the connection open"},
    {"-connect=<ip>", "Connect only to the specified node(s)"},
    {"-seednode=<ip>", "Connect to a node to retrieve peer addresses, and disconnect"},
    {"-externalip=<ip>", "Specify your own public address"},
    {"-onlynet=<net>", "Only connect to nodes in network <net> (IPv4, IPv6 or Tor)"},
    {"-discover", "Discover own IP address (default: 1 when listening and no -externalip)"},
    {"-irc", "Find peers using internet relay chat (default: 0 (off)"},
    {"-listen", "Accept connections from outside (default: 1 if no -proxy or -connect)"},
    {"-bind=<addr>", "Bind to given address. Use [host]:port notation for IPv6"},
    {"-dnsseed", "Find peers using DNS lookup (default: 1)"},
    {"-staking", "Stake your coins to support network and gain reward (default: 1)"},
    {"-synctime", "Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)"},
    {"-cppolicy", "Sync checkpoints policy (default: strict)"},
    {"-banscore=<n>", "Threshold for disconnecting misbehaving peers (default: 100)"},
    {"-bantime=<n>", "Number of seconds to keep misbehaving peers from reconnecting (default: 86400)"},
    {"-maxreceivebuffer=<n>", "Maximum per-connection receive buffer, <n>*1000 bytes (default: 5000)"},
    {"-maxsendbuffer=<n>", "Maximum per-connection send buffer, <n>*1000 bytes (default: 1000)"},
    {"-upnp", "Use UPnP to map the listening port (default: 1 when listening)"},
    {"-detachdb", "Detach block and address databases. Increases shutdown time (default: 0)"},
    {"-paytxfee=<amt>", "Fee per KB to add to transactions you send"},
    {"-mininput=<amt>", "When creating transactions, ignore inputs with value less than this (default: 0.01)"},
    {"-server", "Accept command line and JSON-RPC commands"},
    {"-testnet", "Use the test network"},
    {"-debug", "Output extra debugging information. Implies all other -debug* options"},
    {"-debugnet", "Output extra network debugging information"},
    {"-logtimestamps", "Prepend debug output with timestamp"},
    {"-shrinkdebugfile", "Shrink debug.log file on client startup (default: 1 when no -debug)"},
    {"-printtoconsole", "Send trace/debug info to console instead of debug.log file"},
    {"-rpcuser=<user>", "Username for JSON-RPC connections"},
    {"-rpcpassword=<pw>", "Password for JSON-RPC connections"},
    {"-rpcport=<port>", "Listen for JSON-RPC connections on <port> (default: 5758 or testnet: 15758)"},
    {"-rpcallowip=<ip>", "Allow JSON-RPC connections from specified IP address"},
    {"-rpcconnect=<ip>", "Send commands to node running on <ip> (default: 127.0.0.1)"},
    {"-blocknotify=<cmd>", "Execute command when the best block changes (%s in cmd is replaced by block hash)"},
    {"-walletnotify=<cmd>", "Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)"},
    {"-confchange", "Require a confirmations for change (default: 0)"},
    {"-enforcecanonical", "Enforce transaction scripts to use canonical PUSH operators (default: 1)"},
    {"-alertnotify=<cmd>", "Execute command when a relevant alert is received (%s in cmd is replaced by message)"},
    {"-upgradewallet", "Upgrade wallet to latest format"},
    {"-keypool=<n>", "Set key pool size to <n> (default: 100)"},
    {"-rescan", "Rescan the block chain for missing wallet transactions"},
    {"-zapwallettxes", "Clear list of orphaned wallet transactions (implies -rescan)"},
    {"-salvagewallet", "Attempt to recover private keys from a corrupt wallet.dat"},
    {"-checkblocks=<n>", "How many blocks to check at startup (default: 2500, 0 = all)"},
    {"-checklevel=<n>", "How thorough the block verification is (0-6, default: 1)"},
    {"-loadblock=<file>", "Imports blocks from external blk000?.dat file"},
};

const HelpEntry vBlockCreationOptions[] = {
    {"-blockminsize=<n>", "Set minimum block size in bytes (default: 0)"},
    {"-blockmaxsize=<n>", "Set maximum block size in bytes (default: 250000)"},
    {"-blockprioritysize=<n>", "Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)"},
};

const HelpEntry vSslOptions[] = {
    {"-rpcssl", "Use OpenSSL (https) for JSON-RPC connections"},
    {"-rpcsslcertificatechainfile=<file.cert>", "Server certificate file (default: server.cert)"},
    {"-rpcsslprivatekeyfile=<file.pem>", "Server private key (default: server.pem)"},
    {"-rpcsslciphers=<ciphers>", "Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)"},
};

template <size_t N>
void AppendGroup(std::string& strUsage, const HelpEntry (&vEntries)[N], size_t nColumnWidth)
{
    for (const HelpEntry& entry : vEntries) {
        std::string strColumn = std::string("  ") + entry.pszOption;
        if (strColumn.size() < nColumnWidth) strColumn.resize(nColumnWidth, ' ');
        strUsage += strColumn + _(entry.pszDescription) + "\n";
    }
}

} // namespace

std::string HelpMessage()
{
    std::string strUsage = _("Options:") + "\n";
    AppendGroup(strUsage, vMainOptions, OPTION_COLUMN_WIDTH);
    strUsage += "\n" + _("Block creation options:") + "\n";
    AppendGroup(strUsage, vBlockCreationOptions, OPTION_COLUMN_WIDTH);
    strUsage += "\n" + _("SSL options: (see the Quorvane manual for SSL setup instructions)") + "\n";
    AppendGroup(strUsage, vSslOptions, SSL_OPTION_COLUMN_WIDTH);
    return strUsage;
}
