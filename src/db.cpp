// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "db.h"

#include "addrman.h"
#include "hash.h"
#include "loglimit.h"
#include "main.h"
#include "protocol.h"
#include "serialize.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <fcntl.h>
#include <malloc.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = boost::filesystem;

CDBEnv tovdb;

// ---------------------------------------------------------------------------
// The environment

namespace {

// The file name the old chain index used; it alone may stay attached at a flush.
const char* const BLKINDEX_FILE = "blkindex.dat";

// The library's own memory is zeroed when taken and wiped when given back: a
// page it creates is written whole, and its unused part would otherwise carry
// stale bytes of the heap (plain keys among them) into the file.
void* LibraryMalloc(size_t nSize) { return calloc(1, nSize ? nSize : 1); }

void LibraryFree(void* p)
{
    if (p == nullptr) return;
    OPENSSL_cleanse(p, malloc_usable_size(p));
    free(p);
}

void* LibraryRealloc(void* p, size_t nSize)
{
    if (p == nullptr) return LibraryMalloc(nSize);
    void* pNew = LibraryMalloc(nSize);
    if (pNew == nullptr) return nullptr;
    memcpy(pNew, p, std::min(malloc_usable_size(p), nSize));
    LibraryFree(p);
    return pNew;
}

// Wipes and frees a buffer the library allocated for a DB_DBT_MALLOC Dbt, unless
// it is the caller's own buffer handed in for a search.
void FreeLibraryBuffer(Dbt& dat, const void* pOwn)
{
    void* pData = dat.get_data();
    if (pData == nullptr || pData == pOwn) return;
    OPENSSL_cleanse(pData, dat.get_size());
    LibraryFree(pData);
    dat.set_data(nullptr);
}

// The failed writes the current thread has met, and the text of the last one;
// the CCommittedChange scopes open on it.
thread_local unsigned int nThreadWriteFailures = 0;
thread_local std::string strThreadWriteFailure;
thread_local unsigned int nThreadCommittedScopes = 0;

} // namespace

unsigned int DbWriteFailuresOnThisThread() { return nThreadWriteFailures; }

CCommittedChange::CCommittedChange() { nThreadCommittedScopes++; }

CCommittedChange::~CCommittedChange() { nThreadCommittedScopes--; }

std::string LastDbWriteFailureOnThisThread() { return strThreadWriteFailure; }

bool SyncPathToDisk(const fs::path& path)
{
    const int fd = open(path.string().c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool fSynced = fsync(fd) == 0;
    close(fd);
    return fSynced;
}

namespace {

// The wallet file this process has locked (the target of its links) and the
// descriptor that holds the lock; guarded by mutexWalletFileLock.
std::mutex mutexWalletFileLock;
int fdWalletFileLock = -1;
fs::path pathWalletFileLocked;

// A descriptor on path holding its exclusive lock, or -1 with errno set.
int OpenLocked(const fs::path& path)
{
    const int fd = open(path.string().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int nError = errno;
        close(fd);
        errno = nError;
        return -1;
    }
    return fd;
}

} // namespace

bool LockWalletFile(const fs::path& pathFile, std::string& strErrorRet)
{
    fs::path pathTarget;
    if (!FollowFileLinks(pathFile, pathTarget)) {
        strErrorRet = strprintf(_("Cannot follow the symbolic links of the wallet file %s.").c_str(), pathFile.string().c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(mutexWalletFileLock);
    boost::system::error_code ec;
    if (fdWalletFileLock >= 0 && fs::equivalent(pathTarget, pathWalletFileLocked, ec)) return true;
    const int fd = OpenLocked(pathTarget);
    if (fd < 0 && errno == EWOULDBLOCK) {
        const std::string strLink = pathTarget == pathFile ? "" : strprintf(_(" (%s leads to it)").c_str(), pathFile.string().c_str());
        strErrorRet = strprintf(_("Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.").c_str(),
                                pathTarget.string().c_str(), strLink.c_str());
        return false;
    }
    // A file that cannot be read, or a file system without such locks, is no
    // sign of another node: the load says what is wrong with the file, and a
    // wallet that started there before starts as it did.
    if (fd < 0) {
        OutputDebugStringF("LockWalletFile() : %s is not locked: %s\n", pathTarget.string().c_str(), strerror(errno));
        return true;
    }
    if (fdWalletFileLock >= 0) close(fdWalletFileLock);
    fdWalletFileLock = fd;
    pathWalletFileLocked = pathTarget;
    return true;
}

bool ReplaceFileKeepingLock(const fs::path& pathNew, const fs::path& pathTarget)
{
    std::lock_guard<std::mutex> lock(mutexWalletFileLock);
    boost::system::error_code ec;
    if (fdWalletFileLock < 0 || !fs::equivalent(pathTarget, pathWalletFileLocked, ec)) return RenameOver(pathNew, pathTarget);
    // A new file nobody else knows yet: its lock cannot be held elsewhere.
    const int fd = OpenLocked(pathNew);
    if (fd < 0) return error("ReplaceFileKeepingLock() : cannot lock %s: %s", pathNew.string().c_str(), strerror(errno));
    if (!RenameOver(pathNew, pathTarget)) {
        close(fd);
        return false;
    }
    close(fdWalletFileLock);
    fdWalletFileLock = fd;
    return true;
}

void ParseSalvageDump(const std::string& strDump, std::vector<SalvagedRecord>& vResult)
{
    std::istringstream dump(strDump);
    std::string strLine;
    bool fHeaderEnd = false;
    while (std::getline(dump, strLine)) {
        if (strLine == "HEADER=END") {
            fHeaderEnd = true;
            break;
        }
    }
    if (!fHeaderEnd) return;
    std::string strKey, strValue;
    while (std::getline(dump, strKey) && strKey != "DATA=END") {
        if (!std::getline(dump, strValue)) break;
        vResult.push_back(SalvagedRecord(ParseHex(strKey), ParseHex(strValue)));
    }
}

CDBEnv::CDBEnv() : fEnvOpen(false), fMockEnv(false), fileErr(nullptr)
{
    // Before the library allocates anything, for every environment and handle
    // of the process.
    db_env_set_func_malloc(LibraryMalloc);
    db_env_set_func_realloc(LibraryRealloc);
    db_env_set_func_free(LibraryFree);
}

CDBEnv::~CDBEnv() { EnvShutdown(); }

bool CDBEnv::NoteWriteFailure(const char* pszWhat, const std::string& strFile, int ret)
{
    return NoteFailure(pszWhat, strFile, ret, true);
}

bool CDBEnv::NoteFlushFailure(const char* pszWhat, const std::string& strFile, int ret)
{
    return NoteFailure(pszWhat, strFile, ret, false);
}

bool CDBEnv::NoteFailure(const char* pszWhat, const std::string& strFile, int ret, bool fLost)
{
    const std::string strError = DbEnv::strerror(ret);
    // The node's own file, whichever peer's message led to the write.
    CLogLimitScope noLimit(nullptr);
    OutputDebugStringF("ERROR: database %s%s%s failed: %s (%d)\n", pszWhat, strFile.empty() ? "" : " of ",
                       strFile.c_str(), strError.c_str(), ret);
    if (fLost && nThreadCommittedScopes == 0) {
        nThreadWriteFailures++;
        strThreadWriteFailure = strError;
    }
    fWriteFailed = true;
    {
        std::lock_guard<std::mutex> lock(mutexLastFailure);
        strLastFailure = strError;
    }
    ShowWriteWarning();
    return false;
}

void CDBEnv::ShowWriteWarning()
{
    std::string strError, strWallet;
    {
        std::lock_guard<std::mutex> lock(mutexLastFailure);
        strError = strLastFailure;
        strWallet = strWalletWarning;
    }
    if (!strWallet.empty()) return SetMiscWarning(strWallet);
    if (strError.empty()) return;
    SetMiscWarning(strprintf(_("Warning: The wallet database could not be written (%s). Free disk space, then "
                               "restart: the database logs keep what was written before."),
                             strError.c_str()));
}

void CDBEnv::SetWalletWarning(const std::string& strWarning)
{
    {
        std::lock_guard<std::mutex> lock(mutexLastFailure);
        strWalletWarning = strWarning;
    }
    ShowWriteWarning();
}

std::string CDBEnv::LastFailure()
{
    std::lock_guard<std::mutex> lock(mutexLastFailure);
    return strLastFailure;
}

bool CDBEnv::Open(const fs::path& pathIn)
{
    if (fEnvOpen) return true;
    if (fShutdown) return false;
    // GetDataDir gives an empty path for a -datadir that is no directory; the
    // working directory is not the place for a wallet.
    if (pathIn.empty()) return error("CDB() : no data directory for the database environment");

    pathEnvDir = pathIn;
    strEnvDir = pathIn.string();
    const fs::path pathLogDir = pathIn / "database";
    fs::create_directory(pathLogDir);
    const fs::path pathErrorFile = pathIn / "db.log";
    OutputDebugStringF("dbenv.open LogDir=%s ErrorFile=%s\n", pathLogDir.string().c_str(), pathErrorFile.string().c_str());

    unsigned int nEnvFlags = 0;
    if (GetBoolArg("-privdb", true)) nEnvFlags |= DB_PRIVATE;
    const int nDbCache = static_cast<int>(GetArg("-dbcache", 25));

    dbenv.reset(new DbEnv(DB_CXX_NO_EXCEPTIONS));
    dbenv->set_lg_dir(pathLogDir.string().c_str());
    dbenv->set_cachesize(nDbCache / 1024, (nDbCache % 1024) * 1048576, 1);
    dbenv->set_lg_bsize(1048576);
    dbenv->set_lg_max(10485760);
    dbenv->set_lk_max_locks(537000);
    dbenv->set_lk_max_objects(10000);
    fileErr = fopen(pathErrorFile.string().c_str(), "a");
    dbenv->set_errfile(fileErr);
    dbenv->set_flags(DB_AUTO_COMMIT, 1);
    dbenv->set_flags(DB_TXN_WRITE_NOSYNC, 1);
    dbenv->log_set_config(DB_LOG_AUTO_REMOVE, 1);
    const int ret = dbenv->open(strEnvDir.c_str(),
                                DB_CREATE | DB_INIT_LOCK | DB_INIT_LOG | DB_INIT_MPOOL | DB_INIT_TXN | DB_THREAD |
                                    DB_RECOVER | nEnvFlags,
                                S_IRUSR | S_IWUSR);
    if (ret != 0) {
        // A handle whose open failed is only good for closing.
        dbenv->close(0);
        dbenv.reset();
        if (fileErr) fclose(fileErr);
        fileErr = nullptr;
        nOpenError = ret;
        return error("CDB() : error %s (%d) opening database environment", DbEnv::strerror(ret), ret);
    }
    nOpenError = 0;
    fEnvOpen = true;
    return true;
}

namespace {

bool IsDiskCause(int nError)
{
    return nError == ENOSPC || nError == EDQUOT || nError == EACCES || nError == EPERM || nError == EROFS;
}

// The error of creating and writing a page-sized file in pathDir, 0 when it
// can be written; the file is removed again.
int ProbeWrite(const fs::path& pathDir)
{
    const fs::path pathProbe = pathDir / strprintf(".write-probe-%d", static_cast<int>(getpid()));
    const int fd = open(pathProbe.string().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return errno;
    const std::vector<char> vPage(4096, 0);
    int nError = 0;
    if (write(fd, vPage.data(), vPage.size()) != static_cast<ssize_t>(vPage.size()) || fsync(fd) != 0)
        nError = errno ? errno : EIO;
    close(fd);
    unlink(pathProbe.string().c_str());
    return nError;
}

} // namespace

int CDBEnv::OpenFailureCause() const
{
    if (nOpenError == 0) return 0;
    if (IsDiskCause(nOpenError)) return nOpenError;
    for (const fs::path& pathDir : {pathEnvDir / "database", pathEnvDir}) {
        const int nError = ProbeWrite(pathDir);
        if (IsDiskCause(nError)) return nError;
    }
    return 0;
}

void CDBEnv::MakeMock(uint64_t nCacheBytes)
{
    if (fEnvOpen) throw std::runtime_error("CDBEnv::MakeMock(): already initialized");
    if (fShutdown) throw std::runtime_error("CDBEnv::MakeMock(): during shutdown");
    OutputDebugStringF("CDBEnv::MakeMock()\n");

    dbenv.reset(new DbEnv(DB_CXX_NO_EXCEPTIONS));
    const uint64_t nGiB = uint64_t(1) << 30;
    dbenv->set_cachesize(static_cast<u_int32_t>(nCacheBytes / nGiB), static_cast<u_int32_t>(nCacheBytes % nGiB), 1);
    dbenv->set_lg_bsize(41943040);
    dbenv->set_lg_max(10485760);
    dbenv->set_lk_max_locks(10000);
    dbenv->set_lk_max_objects(10000);
    dbenv->set_flags(DB_AUTO_COMMIT, 1);
    dbenv->log_set_config(DB_LOG_IN_MEMORY, 1);
    const int ret = dbenv->open(nullptr,
                                DB_CREATE | DB_INIT_LOCK | DB_INIT_LOG | DB_INIT_MPOOL | DB_INIT_TXN | DB_THREAD |
                                    DB_PRIVATE,
                                S_IRUSR | S_IWUSR);
    if (ret > 0) {
        dbenv->close(0);
        dbenv.reset();
        throw std::runtime_error(strprintf("CDBEnv::MakeMock(): error %d opening database environment", ret));
    }
    pathEnvDir.clear();
    strEnvDir.clear();
    fEnvOpen = true;
    fMockEnv = true;
}

void CDBEnv::EnvShutdown()
{
    if (!fEnvOpen) return;
    for (auto& item : mapOpenDb) {
        if (item.second == nullptr) continue;
        const int ret = item.second->close(0);
        if (ret != 0) NoteFlushFailure("close", item.first, ret);
        delete item.second;
    }
    mapOpenDb.clear();
    mapFileUseCount.clear();
    // The cache that held pages the disk never got goes with the environment.
    mapResetFailed.clear();

    fEnvOpen = false;
    const int ret = dbenv->close(0);
    if (ret != 0) {
        OutputDebugStringF("EnvShutdown exception: %s (%d)\n", DbEnv::strerror(ret), ret);
        NoteFlushFailure("environment close", "", ret);
    }
    dbenv.reset();
    if (!fMockEnv) DbEnv(DB_CXX_NO_EXCEPTIONS).remove(strEnvDir.c_str(), 0);
    fMockEnv = false;
    if (fileErr) fclose(fileErr);
    fileErr = nullptr;
}

namespace {

// The first bytes of a Berkeley DB btree file's meta page: the magic number at
// offset 12 and the page size at offset 20, in the byte order the file was
// written in.
const size_t BTREE_META_BYTES = 24;
const uint32_t BTREE_MAGIC = 0x053162;

uint32_t ReadMetaWord(const unsigned char* pch, bool fSwapped)
{
    return fSwapped ? (uint32_t(pch[0]) << 24 | uint32_t(pch[1]) << 16 | uint32_t(pch[2]) << 8 | pch[3])
                    : (uint32_t(pch[3]) << 24 | uint32_t(pch[2]) << 16 | uint32_t(pch[1]) << 8 | pch[0]);
}

} // namespace

bool CDBEnv::HasBtreeHeader(const std::string& strFile) const
{
    FILE* file = fopen((pathEnvDir / strFile).string().c_str(), "rb");
    if (!file) return true; // not on disk (an environment in memory): the library decides
    unsigned char pchMeta[BTREE_META_BYTES];
    const size_t nRead = fread(pchMeta, 1, sizeof(pchMeta), file);
    fclose(file);
    if (nRead < sizeof(pchMeta)) return true; // too short to be a database: the library says so
    for (const bool fSwapped : {false, true}) {
        const uint32_t nPageSize = ReadMetaWord(pchMeta + 20, fSwapped);
        if (ReadMetaWord(pchMeta + 12, fSwapped) == BTREE_MAGIC && nPageSize >= 512 && nPageSize <= 65536 &&
            (nPageSize & (nPageSize - 1)) == 0)
            return true;
    }
    return false;
}

DbVerifyResult CDBEnv::Verify(const std::string& strFile, bool (*recoverFunc)(CDBEnv& dbenv, std::string strFile))
{
    HOLD_LOCK(cs_dbEnvFiles);
    assert(mapFileUseCount.count(strFile) == 0);
    // The library's verification reads past its buffers on a file whose meta
    // page is not a btree's (a process can crash on it): such a file is
    // damaged beyond what it could check.
    if (!HasBtreeHeader(strFile)) {
        OutputDebugStringF("%s has no database header; it is not verified\n", strFile.c_str());
        return recoverFunc != nullptr && recoverFunc(*this, strFile) ? VERIFY_SALVAGED : VERIFY_FAILED;
    }
    Db db(dbenv.get(), DB_CXX_NO_EXCEPTIONS);
    // The handle is spent by verify whatever the result.
    if (db.verify(strFile.c_str(), nullptr, nullptr, 0) == 0) return VERIFY_CLEAN;
    if (recoverFunc == nullptr) return VERIFY_FAILED;
    return recoverFunc(*this, strFile) ? VERIFY_SALVAGED : VERIFY_FAILED;
}

int CDBEnv::SalvageDump(const std::string& strFile, bool fAggressive, std::string& strDump)
{
    HOLD_LOCK(cs_dbEnvFiles);
    assert(mapFileUseCount.count(strFile) == 0);
    strDump.clear();
    if (!HasBtreeHeader(strFile)) return DB_VERIFY_BAD; // see Verify
    unsigned int nFlags = DB_SALVAGE;
    if (fAggressive) nFlags |= DB_AGGRESSIVE;
    std::stringstream dump;
    Db db(dbenv.get(), DB_CXX_NO_EXCEPTIONS);
    const int result = db.verify(strFile.c_str(), nullptr, &dump, nFlags);
    strDump = dump.str();
    return result;
}

bool CDBEnv::Salvage(const std::string& strFile, bool fAggressive, std::vector<SalvagedRecord>& vResult)
{
    HOLD_LOCK(cs_dbEnvFiles);
    std::string strDump;
    const int result = SalvageDump(strFile, fAggressive, strDump);
    if (result == DB_VERIFY_BAD) {
        OutputDebugStringF("Error: Salvage found errors, all data may not be recoverable.\n");
        if (!fAggressive) {
            OutputDebugStringF("Error: Rerun with aggressive mode to ignore errors and continue.\n");
            return false;
        }
    }
    if (result != 0 && result != DB_VERIFY_BAD) {
        OutputDebugStringF("ERROR: db salvage failed: %d\n", result);
        return false;
    }
    ParseSalvageDump(strDump, vResult);
    return result == 0;
}

int CDBEnv::Checkpoint(unsigned int nKbyte, unsigned int nMinutes)
{
    // A page whose write failed may have left the cache (a closed file drops
    // its pages); a checkpoint now would tell the next start's recovery to
    // begin after the log records that are its only copy.
    if (fWriteFailed) return DB_RUNRECOVERY;
    // Nothing of an environment in memory is ever made durable: a checkpoint
    // would only walk its whole cache.
    if (fMockEnv) return 0;
    return dbenv->txn_checkpoint(nKbyte, nMinutes, 0);
}

bool CDBEnv::CheckpointLSN(const std::string& strFile)
{
    AssertLockHeld(cs_dbEnvFiles);
    if (!fEnvOpen) return false;
    if (fMockEnv) return true;
    // Pages the checkpoint could not write exist only in the logs; reset
    // numbers would make the next start skip those records.
    if (fWriteFailed) return false;
    const int ret = Checkpoint(0, 0);
    if (ret != 0) return NoteFlushFailure("checkpoint", strFile, ret);
    return ResetLSN(strFile);
}

bool CDBEnv::ResetLSN(const std::string& strFile)
{
    AssertLockHeld(cs_dbEnvFiles);
    if (fMockEnv) return true;
    const int ret = dbenv->lsn_reset(strFile.c_str(), 0);
    if (ret == 0) return true;
    mapResetFailed.emplace(strFile, ret);
    return NoteFlushFailure("log sequence reset", strFile, ret);
}

bool CDBEnv::CloseDb(const std::string& strFile)
{
    HOLD_LOCK(cs_dbEnvFiles);
    auto it = mapOpenDb.find(strFile);
    if (it == mapOpenDb.end()) return true;
    int ret = 0;
    if (it->second != nullptr) {
        ret = it->second->close(0);
        delete it->second;
    }
    mapOpenDb.erase(it);
    return ret == 0 || NoteFlushFailure("close", strFile, ret);
}

bool CDBEnv::RemoveDb(const std::string& strFile)
{
    HOLD_LOCK(cs_dbEnvFiles);
    if (!fEnvOpen) return false;
    auto it = mapFileUseCount.find(strFile);
    if (it != mapFileUseCount.end() && it->second > 0) return false;
    CloseDb(strFile);
    mapFileUseCount.erase(strFile);
    const char* pszFile = strFile.c_str();
    const int ret = fMockEnv ? dbenv->dbremove(nullptr, nullptr, pszFile, DB_AUTO_COMMIT)
                             : dbenv->dbremove(nullptr, pszFile, nullptr, DB_AUTO_COMMIT);
    return ret == 0;
}

bool CDBEnv::DetachFile(const std::string& strFile)
{
    AssertLockHeld(cs_dbEnvFiles);
    const bool fClosed = CloseDb(strFile);
    // Never detached after a failed close: its pages may be missing.
    const bool fDetached = fClosed && CheckpointLSN(strFile);
    mapFileUseCount.erase(strFile);
    return fDetached;
}

void CDBEnv::Flush(bool fShutdownFlag)
{
    const int64_t nStart = GetWallClockMillis();
    const char* pszFlag = fShutdownFlag ? "true" : "false";
    OutputDebugStringF("Flush(%s)%s\n", pszFlag, fEnvOpen ? "" : " db not started");
    if (!fEnvOpen) return;

    HOLD_LOCK(cs_dbEnvFiles);
    for (auto it = mapFileUseCount.begin(); it != mapFileUseCount.end();) {
        const std::string strFile = it->first;
        OutputDebugStringF("%s refcount=%d\n", strFile.c_str(), it->second);
        if (it->second != 0) {
            ++it;
            continue;
        }
        bool fWritten = CloseDb(strFile);
        OutputDebugStringF("%s checkpoint\n", strFile.c_str());
        if (fWriteFailed) {
            fWritten = false;
        } else {
            const int ret = Checkpoint(0, 0);
            if (ret != 0) fWritten = NoteFlushFailure("checkpoint", strFile, ret);
        }
        // A file whose pages did not all reach the disk still needs the logs.
        if (fWritten && (strFile != BLKINDEX_FILE || fDetachDbFiles)) {
            OutputDebugStringF("%s detach\n", strFile.c_str());
            ResetLSN(strFile);
        }
        OutputDebugStringF("%s closed\n", strFile.c_str());
        it = mapFileUseCount.erase(it);
    }
    OutputDebugStringF("DBFlush(%s)%s ended %15lldms\n", pszFlag, fEnvOpen ? "" : " db not started",
                       static_cast<long long>(GetWallClockMillis() - nStart));
    if (fShutdownFlag && mapFileUseCount.empty()) {
        if (fWriteFailed) {
            OutputDebugStringF("Flush(true) : a database write failed; the log files are kept for the next start\n");
        } else {
            char** listp = nullptr;
            dbenv->log_archive(&listp, DB_ARCH_REMOVE);
            if (listp) LibraryFree(listp);
        }
        EnvShutdown();
    }
}

bool CDBEnv::DiscardLogs()
{
    HOLD_LOCK(cs_dbEnvFiles);
    if (!fEnvOpen) return false;
    for (const auto& item : mapFileUseCount)
        if (item.second > 0) return false;
    // The logs of an environment in memory never reach a disk, and closing it
    // would lose its files.
    if (fMockEnv) return true;
    bool fDetached = true;
    for (const auto& item : mapFileUseCount) {
        if (!CloseDb(item.first) || !CheckpointLSN(item.first)) fDetached = false;
    }
    mapFileUseCount.clear();
    // The logs are the only whole copy of what a failed write left out.
    if (!fDetached || fWriteFailed) return error("DiscardLogs() : a database write failed; the log files are kept");
    const fs::path pathEnv = pathEnvDir;
    EnvShutdown();

    boost::system::error_code ec;
    for (fs::directory_iterator it(pathEnv / "database", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().compare(0, 4, "log.") == 0) fs::remove(it->path(), ec);
    }
    return Open(pathEnv);
}

// ---------------------------------------------------------------------------
// Handles

CDB::CDB(const char* pszFile, const char* pszMode)
    : pdbHandle(nullptr), ptxnActive(nullptr), fReadOnlyHandle(false), nResetFailure(0)
{
    if (pszFile == nullptr || *pszFile == '\0') return;
    fReadOnlyHandle = strchr(pszMode, '+') == nullptr && strchr(pszMode, 'w') == nullptr;
    const bool fCreate = strchr(pszMode, 'c') != nullptr;
    unsigned int nFlags = DB_THREAD;
    if (fCreate) nFlags |= DB_CREATE;

    HOLD_LOCK(tovdb.cs_dbEnvFiles);
    if (!tovdb.Open(GetDataDir())) throw std::runtime_error("env open failed");

    strFile = pszFile;
    ++tovdb.mapFileUseCount[strFile];
    auto itResetFailed = tovdb.mapResetFailed.find(strFile);
    if (itResetFailed != tovdb.mapResetFailed.end()) nResetFailure = itResetFailed->second;
    auto itOpen = tovdb.mapOpenDb.find(strFile);
    if (itOpen != tovdb.mapOpenDb.end()) {
        pdbHandle = itOpen->second;
        return;
    }

    pdbHandle = new Db(tovdb.dbenv.get(), DB_CXX_NO_EXCEPTIONS);
    int ret = 0;
    if (tovdb.fMockEnv) {
        // In memory, each file is a database of the file's name.
        if (pdbHandle->get_mpf()->set_flags(DB_MPOOL_NOFILE, 1) != 0) {
            pdbHandle->close(0);
            delete pdbHandle;
            pdbHandle = nullptr;
            --tovdb.mapFileUseCount[strFile];
            strFile.clear();
            throw std::runtime_error(strprintf("CDB() : failed to configure for no temp file backing for database %s", pszFile));
        }
        ret = pdbHandle->open(nullptr, nullptr, pszFile, DB_BTREE, nFlags, 0);
    } else {
        ret = pdbHandle->open(nullptr, pszFile, "main", DB_BTREE, nFlags, 0);
    }
    if (ret != 0) {
        pdbHandle->close(0);
        delete pdbHandle;
        pdbHandle = nullptr;
        --tovdb.mapFileUseCount[strFile];
        strFile.clear();
        throw CDbFileOpenError(strprintf("CDB() : can't open database file %s, error %d", pszFile, ret), ret);
    }
    if (fCreate && !Exists(std::string("version"))) {
        const bool fReadOnlySaved = fReadOnlyHandle;
        fReadOnlyHandle = false;
        WriteVersion(CLIENT_NUMERIC_VERSION);
        fReadOnlyHandle = fReadOnlySaved;
    }
    tovdb.mapOpenDb[strFile] = pdbHandle;
}

void CDB::Close()
{
    if (!pdbHandle) return;
    if (ptxnActive) ptxnActive->abort();
    ptxnActive = nullptr;
    pdbHandle = nullptr;

    // Readers checkpoint at most once a minute, writers every time; the old
    // chain index waited longer, the more so while it was catching up.
    unsigned int nMinutes = fReadOnlyHandle ? 1 : 0;
    if (strFile == BLKINDEX_FILE) {
        HOLD_LOCK(cs_main);
        nMinutes = IsInitialBlockDownload() ? 5 : 2;
    }
    if (tovdb.fEnvOpen && !tovdb.fMockEnv) {
        const unsigned int nKbyte = nMinutes ? static_cast<unsigned int>(GetArg("-dblogsize", 100) * 1024) : 0;
        const int ret = tovdb.Checkpoint(nKbyte, nMinutes);
        if (ret != 0 && ret != DB_RUNRECOVERY) tovdb.NoteFlushFailure("checkpoint", strFile, ret);
    }

    HOLD_LOCK(tovdb.cs_dbEnvFiles);
    --tovdb.mapFileUseCount[strFile];
}

bool CDB::ReadRaw(const CDataStream& ssKey, CDataStream& ssValue)
{
    Dbt datKey(const_cast<char*>(&ssKey[0]), static_cast<u_int32_t>(ssKey.size()));
    Dbt datValue;
    datValue.set_flags(DB_DBT_MALLOC);
    const int ret = pdbHandle->get(ptxnActive, &datKey, &datValue, 0);
    const bool fFound = ret == 0 && datValue.get_data() != nullptr;
    if (fFound) ssValue.write(static_cast<const char*>(datValue.get_data()), static_cast<int>(datValue.get_size()));
    FreeLibraryBuffer(datValue, nullptr);
    return fFound;
}

bool CDB::WriteRaw(const CDataStream& ssKey, const CDataStream& ssValue, bool fOverwrite)
{
    if (nResetFailure != 0) return tovdb.NoteWriteFailure("write", strFile, nResetFailure);
    Dbt datKey(const_cast<char*>(&ssKey[0]), static_cast<u_int32_t>(ssKey.size()));
    Dbt datValue(const_cast<char*>(ssValue.empty() ? nullptr : &ssValue[0]), static_cast<u_int32_t>(ssValue.size()));
    const int ret = pdbHandle->put(ptxnActive, &datKey, &datValue, fOverwrite ? 0 : DB_NOOVERWRITE);
    // An existing key refused by DB_NOOVERWRITE is an answer, not a failure.
    return ret == 0 || (ret != DB_KEYEXIST && tovdb.NoteWriteFailure("write", strFile, ret));
}

bool CDB::EraseRaw(const CDataStream& ssKey)
{
    if (nResetFailure != 0) return tovdb.NoteWriteFailure("erase", strFile, nResetFailure);
    Dbt datKey(const_cast<char*>(&ssKey[0]), static_cast<u_int32_t>(ssKey.size()));
    const int ret = pdbHandle->del(ptxnActive, &datKey, 0);
    return ret == 0 || ret == DB_NOTFOUND || tovdb.NoteWriteFailure("erase", strFile, ret);
}

bool CDB::ExistsRaw(const CDataStream& ssKey)
{
    Dbt datKey(const_cast<char*>(&ssKey[0]), static_cast<u_int32_t>(ssKey.size()));
    return pdbHandle->exists(ptxnActive, &datKey, 0) == 0;
}

Dbc* CDB::OpenCursor()
{
    if (!pdbHandle) return nullptr;
    Dbc* pcursor = nullptr;
    if (pdbHandle->cursor(nullptr, &pcursor, 0) != 0) return nullptr;
    return pcursor;
}

int CDB::ReadAtCursor(Dbc* pcursor, CDataStream& ssKey, CDataStream& ssValue, unsigned int fFlags)
{
    Dbt datKey;
    const bool fSearchKey = fFlags == DB_SET || fFlags == DB_SET_RANGE || fFlags == DB_GET_BOTH || fFlags == DB_GET_BOTH_RANGE;
    if (fSearchKey && !ssKey.empty()) {
        datKey.set_data(&ssKey[0]);
        datKey.set_size(static_cast<u_int32_t>(ssKey.size()));
    }
    Dbt datValue;
    if ((fFlags == DB_GET_BOTH || fFlags == DB_GET_BOTH_RANGE) && !ssValue.empty()) {
        datValue.set_data(&ssValue[0]);
        datValue.set_size(static_cast<u_int32_t>(ssValue.size()));
    }
    const void* pKeyIn = datKey.get_data();
    const void* pValueIn = datValue.get_data();
    datKey.set_flags(DB_DBT_MALLOC);
    datValue.set_flags(DB_DBT_MALLOC);

    int ret = pcursor->get(&datKey, &datValue, fFlags);
    if (ret == 0 && (datKey.get_data() == nullptr || datValue.get_data() == nullptr)) ret = 99999;
    if (ret == 0) {
        ssKey.Init(SERTYPE_DISK, ssKey.version());
        ssKey.erase(ssKey.begin(), ssKey.end());
        ssKey.write(static_cast<const char*>(datKey.get_data()), static_cast<int>(datKey.get_size()));
        ssValue.Init(SERTYPE_DISK, ssValue.version());
        ssValue.erase(ssValue.begin(), ssValue.end());
        ssValue.write(static_cast<const char*>(datValue.get_data()), static_cast<int>(datValue.get_size()));
    }
    FreeLibraryBuffer(datKey, pKeyIn);
    FreeLibraryBuffer(datValue, pValueIn);
    return ret;
}

bool CDB::TxnBegin()
{
    if (!pdbHandle || ptxnActive) return false;
    DbTxn* ptxn = nullptr;
    const int ret = tovdb.dbenv->txn_begin(nullptr, &ptxn, DB_TXN_WRITE_NOSYNC);
    if (ret != 0) return tovdb.NoteWriteFailure("transaction begin", strFile, ret);
    if (ptxn == nullptr) return false;
    ptxnActive = ptxn;
    return true;
}

bool CDB::TxnCommit()
{
    if (!pdbHandle || !ptxnActive) return false;
    if (nResetFailure != 0) {
        ptxnActive->abort();
        ptxnActive = nullptr;
        return tovdb.NoteWriteFailure("commit", strFile, nResetFailure);
    }
    const int ret = ptxnActive->commit(0);
    ptxnActive = nullptr;
    return ret == 0 || tovdb.NoteWriteFailure("commit", strFile, ret);
}

bool CDB::TxnAbort()
{
    if (!pdbHandle || !ptxnActive) return false;
    const int ret = ptxnActive->abort();
    ptxnActive = nullptr;
    return ret == 0 || tovdb.NoteWriteFailure("abort", strFile, ret);
}

// ---------------------------------------------------------------------------
// Compacting rewrite

namespace {

// The serialized key of the "version" record.
const char VERSION_KEY[] = "\x07version";
const size_t VERSION_KEY_SIZE = sizeof(VERSION_KEY) - 1;

// Whether a record read for a rewrite goes into the copy: not when its key
// starts with pszSkip. The "version" record gets this client's version.
bool KeepForRewrite(CDataStream& ssKey, CDataStream& ssValue, const char* pszSkip)
{
    if (pszSkip && strncmp(&ssKey[0], pszSkip, std::min(ssKey.size(), strlen(pszSkip))) == 0) return false;
    if (ssKey.size() >= VERSION_KEY_SIZE && memcmp(&ssKey[0], VERSION_KEY, VERSION_KEY_SIZE) == 0) {
        ssValue.erase(ssValue.begin(), ssValue.end());
        ssValue << static_cast<int>(CLIENT_NUMERIC_VERSION);
    }
    return true;
}

// Copies the records of strFile into the new file pathRes (skipping keys that
// start with pszSkip); false when the copy fails. The copy is made by a handle
// outside the environment, so that the environment never knows the file by its
// temporary name; closing the handle writes it whole. Holds cs_dbEnvFiles.
bool CopyRecords(const std::string& strFile, const fs::path& pathRes, const char* pszSkip)
{
    bool fSuccess = true;
    CDB db(strFile.c_str(), "r");
    Db dbCopy(nullptr, DB_CXX_NO_EXCEPTIONS);
    tovdb.UseErrorFile(dbCopy);
    if (dbCopy.open(nullptr, pathRes.string().c_str(), "main", DB_BTREE, DB_CREATE | DB_EXCL, 0) != 0) {
        OutputDebugStringF("Cannot create database file %s\n", pathRes.filename().string().c_str());
        fSuccess = false;
    }
    Dbc* pcursor = fSuccess ? db.OpenCursor() : nullptr;
    if (fSuccess && !pcursor) fSuccess = false;
    while (fSuccess) {
        CDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        const int ret = db.ReadAtCursor(pcursor, ssKey, ssValue, DB_NEXT);
        if (ret == DB_NOTFOUND) break;
        if (ret != 0) {
            fSuccess = false;
            break;
        }
        if (!KeepForRewrite(ssKey, ssValue, pszSkip)) continue;
        Dbt datKey(&ssKey[0], static_cast<u_int32_t>(ssKey.size()));
        Dbt datValue(ssValue.empty() ? nullptr : &ssValue[0], static_cast<u_int32_t>(ssValue.size()));
        const int retPut = dbCopy.put(nullptr, &datKey, &datValue, DB_NOOVERWRITE);
        if (retPut > 0) fSuccess = tovdb.NoteWriteFailure("write", pathRes.filename().string(), retPut);
    }
    if (pcursor) pcursor->close();
    db.Close();
    tovdb.CloseDb(strFile);
    const int retClose = dbCopy.close(0);
    if (retClose != 0) fSuccess = tovdb.NoteWriteFailure("close", pathRes.filename().string(), retClose);
    return fSuccess;
}

// The rewrite of a file of the in-memory environment, where there is no file
// to rename over: the kept records are read out, and the database is emptied
// and given them back in one transaction, so a failure leaves it as it was.
// Holds cs_dbEnvFiles.
bool RewriteInMemory(const std::string& strFile, const char* pszSkip)
{
    std::vector<std::pair<CDataStream, CDataStream>> vRecords;
    CDB db(strFile.c_str(), "r+");
    Dbc* pcursor = db.OpenCursor();
    if (!pcursor) return false;
    int ret = 0;
    while (true) {
        CDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ret = db.ReadAtCursor(pcursor, ssKey, ssValue, DB_NEXT);
        if (ret != 0) break;
        if (KeepForRewrite(ssKey, ssValue, pszSkip)) vRecords.emplace_back(ssKey, ssValue);
    }
    pcursor->close();
    if (ret != DB_NOTFOUND) return false;

    Db* pdb = tovdb.mapOpenDb[strFile];
    DbTxn* ptxn = nullptr;
    if (tovdb.dbenv->txn_begin(nullptr, &ptxn, 0) != 0 || ptxn == nullptr) return false;
    u_int32_t nErased = 0;
    bool fSuccess = pdb->truncate(ptxn, &nErased, 0) == 0;
    for (size_t i = 0; fSuccess && i < vRecords.size(); i++) {
        CDataStream& ssKey = vRecords[i].first;
        CDataStream& ssValue = vRecords[i].second;
        Dbt datKey(&ssKey[0], static_cast<u_int32_t>(ssKey.size()));
        Dbt datValue(ssValue.empty() ? nullptr : &ssValue[0], static_cast<u_int32_t>(ssValue.size()));
        fSuccess = pdb->put(ptxn, &datKey, &datValue, DB_NOOVERWRITE) == 0;
    }
    if (!fSuccess) {
        ptxn->abort();
        return false;
    }
    return ptxn->commit(0) == 0;
}

} // namespace

bool CDB::Rewrite(const std::string& strFile, const char* pszSkip)
{
    while (!fShutdown) {
        {
            HOLD_LOCK(tovdb.cs_dbEnvFiles);
            auto itUse = tovdb.mapFileUseCount.find(strFile);
            if (itUse == tovdb.mapFileUseCount.end() || itUse->second == 0) {
                if (!tovdb.Open(GetDataDir())) return false;
                // The copy is read through the environment, but the file it
                // replaces must not be the only place of pages the logs hold.
                if (!tovdb.DetachFile(strFile)) return error("Rewrite() : %s could not be detached", strFile.c_str());
                OutputDebugStringF("Rewriting %s...\n", strFile.c_str());
                if (tovdb.fMockEnv) {
                    if (RewriteInMemory(strFile, pszSkip)) return true;
                    OutputDebugStringF("Rewriting of %s FAILED!\n", strFile.c_str());
                    return false;
                }

                // A file kept behind a symbolic link is replaced where it
                // lives: the link stays a link, and its target is the copy.
                boost::system::error_code ec;
                fs::path pathFile;
                if (!FollowFileLinks(tovdb.pathEnvDir / strFile, pathFile) || !fs::is_regular_file(pathFile, ec))
                    return error("Rewrite() : %s leads to no file that can be replaced", strFile.c_str());
                const fs::path pathRes = pathFile.string() + ".rewrite";
                const std::string strFileRes = pathRes.filename().string();
                // A copy left by a rewrite that did not finish is never reused:
                // records it holds may be gone from the file since.
                if (fs::exists(pathRes, ec)) {
                    OutputDebugStringF("Rewrite: discarding %s left by an earlier rewrite\n", strFileRes.c_str());
                    fs::remove(pathRes, ec);
                }
                bool fSuccess = false;
                try {
                    fSuccess = CopyRecords(strFile, pathRes, pszSkip);
                } catch (const std::exception& e) {
                    OutputDebugStringF("Rewrite: %s\n", e.what());
                }
                // The copy is forced to disk before it replaces the file in one rename.
                if (fSuccess) {
                    fSuccess = SyncPathToDisk(pathRes) && ReplaceFileKeepingLock(pathRes, pathFile);
                    if (fSuccess) SyncPathToDisk(pathFile.parent_path());
                }
                if (!fSuccess) {
                    fs::remove(pathRes, ec);
                    OutputDebugStringF("Rewriting of %s FAILED!\n", strFileRes.c_str());
                }
                return fSuccess;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// ---------------------------------------------------------------------------
// The peer address file

namespace {

// No file the writer makes comes near this (a full book is about 1.3 MB); a
// larger one is refused before it is read into memory.
const long MAX_PEERS_FILE_SIZE = MAX_SIZE;

} // namespace

CAddrDB::CAddrDB()
{
    pathPeersFile = GetDataDir() / "peers.dat";
}

bool CAddrDB::Write(const CAddrMan& addr)
{
    const unsigned int nRand = static_cast<unsigned int>(GetRand(0x10000));
    const std::string strTmp = strprintf("peers.dat.%04x", nRand);

    CDataStream ssPeers(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssPeers.write(reinterpret_cast<const char*>(pchMessageStart), sizeof(pchMessageStart));
    ssPeers << addr;
    const uint256 hash = Hash(ssPeers.begin(), ssPeers.end());
    ssPeers << hash;

    const boost::filesystem::path pathTmp = GetDataDir() / strTmp;
    // A save that fails once the temporary file exists takes it away again, so
    // each failed save (a full disk fails every one) leaves nothing behind.
    auto fnFail = [&pathTmp](const char* pszWhy) {
        boost::system::error_code ec;
        boost::filesystem::remove(pathTmp, ec);
        if (ec) error("CAddrman::Write() : cannot remove %s: %s", pathTmp.string().c_str(), ec.message().c_str());
        return error("CAddrman::Write() : %s", pszWhy);
    };
    CAutoFile fileout(std::fopen(pathTmp.string().c_str(), "wb"), STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    if (!fileout.isOpen()) return fnFail("open failed");
    try {
        fileout << ssPeers;
    } catch (const std::exception&) {
        fileout.close();
        return fnFail("I/O error");
    }

    // A full disk may only show when the buffer is flushed or the file closed;
    // renaming such a file into place would replace good addresses with a
    // truncated file, so those results are checked too.
    FILE* file = fileout.detach();
    bool fWritten = std::fflush(file) == 0 && !std::ferror(file);
    FileCommit(file);
    fWritten = std::fclose(file) == 0 && fWritten;
    if (!fWritten) return fnFail("I/O error");

    if (!RenameOver(pathTmp, pathPeersFile)) return fnFail("Rename-into-place failed");
    return true;
}

bool CAddrDB::Read(CAddrMan& addr)
{
    CAutoFile filein(std::fopen(pathPeersFile.string().c_str(), "rb"), STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    if (!filein.isOpen()) return error("CAddrman::Read() : open failed");

    FILE* file = filein.handle();
    long nFileSize = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) nFileSize = std::ftell(file);
    if (nFileSize < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return error("CAddrman::Read() 2 : I/O error or stream data corrupted");
    if (nFileSize > MAX_PEERS_FILE_SIZE) return error("CAddrman::Read() : file too large");
    const long nDataSize = nFileSize > 32 ? nFileSize - 32 : 0;

    std::vector<unsigned char> vchData(static_cast<size_t>(nDataSize));
    uint256 hashIn;
    try {
        filein.read(reinterpret_cast<char*>(vchData.data()), vchData.size());
        filein >> hashIn;
    } catch (const std::exception&) {
        return error("CAddrman::Read() 2 : I/O error or stream data corrupted");
    }
    filein.close();

    CDataStream ssPeers(vchData, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    if (Hash(ssPeers.begin(), ssPeers.end()) != hashIn) return error("CAddrman::Read() : checksum mismatch; data corrupted");

    unsigned char pchMsgTmp[sizeof(pchMessageStart)];
    try {
        ssPeers.read(reinterpret_cast<char*>(pchMsgTmp), sizeof(pchMsgTmp));
        if (std::memcmp(pchMsgTmp, pchMessageStart, sizeof(pchMsgTmp)) != 0)
            return error("CAddrman::Read() : invalid network magic number");
        ssPeers >> addr;
    } catch (const std::exception&) {
        return error("CAddrman::Read() : I/O error or stream data corrupted");
    }
    return true;
}
