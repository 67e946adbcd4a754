// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_DB_H
#define QUORVANE_DB_H

// Files of the node's data directory. The wallet's Berkeley DB files live in one
// transactional environment (CDBEnv, the global tovdb) and are reached through
// CDB handles; the peer address file, peers.dat, keeps the address manager
// across restarts.

#include "serialize.h"
#include "sync.h"
#include "version.h"

#include <boost/filesystem/path.hpp>

#include <db_cxx.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class CAddrMan;

/** A record as a salvage dump gives it: key bytes, value bytes. */
typedef std::pair<std::vector<unsigned char>, std::vector<unsigned char>> SalvagedRecord;

/** What CDBEnv::Verify found. */
enum DbVerifyResult {
    VERIFY_CLEAN = 0,    // the file verified
    VERIFY_SALVAGED = 1, // it did not, and the recovery function succeeded
    VERIFY_FAILED = 2,   // it did not, and there was no recovery or it failed
};

/** Forces a file, or the entries of a directory, to disk; false when it cannot
 *  be opened or synced. */
bool SyncPathToDisk(const boost::filesystem::path& path);

/** Takes a lock (flock) on the file pathFile leads to through its symbolic
 *  links, held until the process ends, so that no other process runs on that
 *  file while this one does: two nodes on one wallet file hand out the same
 *  keys and break each other's records. The data-directory lock cannot see a
 *  wallet file reached through a link from another data directory. False,
 *  with the reason in strErrorRet, only when another process holds the lock;
 *  a file that cannot be opened or locked otherwise is logged and passed (the
 *  load reports an unreadable file). A second call for the locked file
 *  changes nothing. */
bool LockWalletFile(const boost::filesystem::path& pathFile, std::string& strErrorRet);

/** RenameOver(pathNew, pathTarget) for a file written whole to replace
 *  pathTarget: when pathTarget is the file LockWalletFile locked, pathNew is
 *  locked before the rename, so the name never leads to an unlocked file. */
bool ReplaceFileKeepingLock(const boost::filesystem::path& pathNew, const boost::filesystem::path& pathTarget);

/** The records of a salvage dump in the library's format: the lines after
 *  "HEADER=END" taken in pairs (key line, value line, hex with a leading blank)
 *  up to "DATA=END"; only the first data section is read and a key line
 *  without its value line is dropped. */
void ParseSalvageDump(const std::string& strDump, std::vector<SalvagedRecord>& vResult);

/** The process's Berkeley DB environment: the data directory with its log
 *  directory "database" and error file "db.log", and the one library handle of
 *  each open database file, shared by all CDB handles on it. cs_dbEnvFiles
 *  guards the two maps and the opening and closing of library handles; its
 *  place in the lock order is after cs_walletState (sync.h). Once fShutdown is
 *  set the environment cannot be opened again. */
class CDBEnv
{
public:
    /** The cache of an in-memory environment unless its maker asks for less. */
    static constexpr uint64_t MOCK_CACHE_BYTES = uint64_t(1) << 30;

    /** Flush detaches "blkindex.dat" only when this is set (other files always);
     *  set from -detachdb and by the stop command. */
    std::atomic<bool> fDetachDbFiles{false};
    /** Set by the first write, commit, checkpoint or close of the environment
     *  that failed; stays set for the life of the process. */
    std::atomic<bool> fWriteFailed{false};
    bool fEnvOpen;
    /** The environment is a private in-memory one (MakeMock): its files and
     *  logs never reach the disk, and nothing is detached or copied. */
    bool fMockEnv;
    boost::filesystem::path pathEnvDir;
    std::string strEnvDir;
    CRecursiveLock cs_dbEnvFiles{"cs_dbEnvFiles"};
    /** The library environment while open (made afresh by each Open, since a
     *  closed one cannot be reused); null before the first Open. */
    std::unique_ptr<DbEnv> dbenv;
    /** CDB handles per file name; an entry with 0 is idle and still attached. */
    std::map<std::string, int> mapFileUseCount;
    /** The cached library handle per file name. */
    std::map<std::string, Db*> mapOpenDb;

    CDBEnv();
    ~CDBEnv();
    CDBEnv(const CDBEnv&) = delete;
    CDBEnv& operator=(const CDBEnv&) = delete;

    /** Opens the environment in pathIn (running recovery on its logs) unless it
     *  is open already, whatever the path. False during shutdown, for an empty
     *  path, or after logging "CDB() : error ... opening database environment". Throws a
     *  filesystem error when the log directory cannot be made. */
    bool Open(const boost::filesystem::path& pathIn);

    /** Why the last Open failed, when the disk is the cause: ENOSPC, EDQUOT,
     *  EACCES (or EPERM) or EROFS, from the library's result or else from a
     *  small probe file written (and removed) in the log directory and the
     *  directory itself; 0 when neither names such a cause. */
    int OpenFailureCause() const;

    /** Opens a private environment that keeps its files and logs in memory,
     *  for tests and fuzz targets: each file name is its own in-memory
     *  database, and all of them together must fit in nCacheBytes of cache
     *  (an in-memory page has nowhere else to go). Throws std::runtime_error
     *  "CDBEnv::MakeMock(): already initialized", "...: during shutdown" or
     *  "...: error %d opening database environment". */
    void MakeMock(uint64_t nCacheBytes = MOCK_CACHE_BYTES);

    /** Closes the cached library handles and the environment and removes its
     *  region files; nothing when not open. */
    void EnvShutdown();
    void Close() { EnvShutdown(); }

    /** Runs the library's verification of strFile (a name in the environment's
     *  directory). On failure calls recoverFunc, when given, holding
     *  cs_dbEnvFiles. strFile must have no use count entry (asserted). */
    DbVerifyResult Verify(const std::string& strFile, bool (*recoverFunc)(CDBEnv& dbenv, std::string strFile));

    /** The records a salvage dump of strFile yields (ParseSalvageDump). False
     *  when the library fails, or finds errors: then, without fAggressive, with
     *  no records; with it, with what it could read. strFile must have no use
     *  count entry (asserted). */
    bool Salvage(const std::string& strFile, bool fAggressive, std::vector<SalvagedRecord>& vResult);

    /** The library's salvage dump of strFile as text, and its result code;
     *  DB_VERIFY_BAD and no text for a file without a btree header. */
    int SalvageDump(const std::string& strFile, bool fAggressive, std::string& strDump);

    /** Whether strFile, when on disk and at least as long as a meta page's
     *  start, begins as a btree file does (magic number and page size). */
    bool HasBtreeHeader(const std::string& strFile) const;

    /** The library's checkpoint (txn_checkpoint with these thresholds) and its
     *  result; once a write has failed, none is taken and DB_RUNRECOVERY is
     *  returned, since the logs then hold the only copy of lost pages. */
    int Checkpoint(unsigned int nKbyte, unsigned int nMinutes);

    /** Checkpoints the environment and resets the log sequence numbers of
     *  strFile, so the file is complete without the log files. A checkpoint
     *  that fails leaves the numbers alone (the file still needs the logs) and
     *  gives false, as a failed reset does. The caller holds cs_dbEnvFiles and
     *  has closed the file's handle. */
    bool CheckpointLSN(const std::string& strFile);

    /** Closes and forgets the cached library handle of strFile, if any; false
     *  when the close could not write the file's pages. */
    bool CloseDb(const std::string& strFile);

    /** Closes strFile's handle and deletes the file (in memory, the
     *  database) and its use count. False, with nothing changed, while a
     *  handle uses it, and when the library cannot remove it (no such file).
     *  Takes cs_dbEnvFiles. */
    bool RemoveDb(const std::string& strFile);

    /** Closes strFile's handle, detaches the file (CheckpointLSN) and forgets
     *  its use count, so that the file can be copied or replaced whole; false
     *  when a step failed, and then the file is not complete without the logs.
     *  The caller holds cs_dbEnvFiles and no handle uses the file. */
    bool DetachFile(const std::string& strFile);

    /** Closes, checkpoints and detaches every idle file and forgets it; with
     *  fShutdown, when no file is in use any more, also removes the unneeded log
     *  files and closes the environment. Files in use are left alone. Once a
     *  write has failed (fWriteFailed) no log file is removed: the next start
     *  recovers from them. */
    void Flush(bool fShutdown);

    /** Deletes the log files, which may still hold records of erased data:
     *  detaches every file, closes the environment, removes every log file and
     *  opens the environment again. False, with nothing changed, while a file is
     *  in use or when the environment is not open; false, with the logs kept,
     *  when a file could not be detached or a write has failed before. */
    bool DiscardLogs();

    /** Files whose log-sequence reset failed, with the library's error. The
     *  cache may then hold pages of the file with reset numbers that never
     *  reached the disk, and a log record made on such a page cannot be
     *  replayed onto the page the disk has: no later write to the file is
     *  acknowledged while the environment stays open. Guarded by
     *  cs_dbEnvFiles. */
    std::map<std::string, int> mapResetFailed;

    /** Resets strFile's log sequence numbers (nothing for a mock environment);
     *  a failure is noted (NoteFlushFailure) and kept in mapResetFailed, and
     *  gives false. The caller holds cs_dbEnvFiles. */
    bool ResetLSN(const std::string& strFile);

    /** Notes a write, erase, commit or other change of strFile (empty: the
     *  environment) that failed with ret and so did not happen: logs it,
     *  counts it for the calling thread (DbWriteFailuresOnThisThread), sets
     *  fWriteFailed and the warning of getinfo and the status bar. Returns
     *  false. */
    bool NoteWriteFailure(const char* pszWhat, const std::string& strFile, int ret);

    /** Notes a checkpoint, log-sequence reset or close of strFile that failed
     *  with ret: what was committed before stays in the log files, which the
     *  next start recovers from, so nothing a caller was told is lost. Logs
     *  it and sets fWriteFailed and the warning as NoteWriteFailure does, but
     *  does not count it for the thread. Returns false. */
    bool NoteFlushFailure(const char* pszWhat, const std::string& strFile, int ret);

    /** Shows the warning of getinfo and the status bar for the last failure
     *  NoteWriteFailure or NoteFlushFailure met, or the wallet's warning while
     *  one is set; nothing when there is neither. */
    void ShowWriteWarning();

    /** Sets the warning of a wallet whose changes only memory holds, which a
     *  later failure's warning does not replace; empty clears it. Shows the
     *  warning (ShowWriteWarning). */
    void SetWalletWarning(const std::string& strWarning);

    /** The system's text of the last failure noted; empty when none. */
    std::string LastFailure();

    /** Sends the messages of a library handle made outside the environment to
     *  the environment's error file. */
    void UseErrorFile(Db& db) const { db.set_errfile(fileErr); }

private:
    FILE* fileErr; // the error stream handed to the library while open
    int nOpenError = 0; // the library's result of the last Open that failed
    std::mutex mutexLastFailure;
    std::string strLastFailure; // guarded by mutexLastFailure
    std::string strWalletWarning; // guarded by mutexLastFailure

    bool NoteFailure(const char* pszWhat, const std::string& strFile, int ret, bool fLost);
};

/** The process's one database environment. */
extern CDBEnv tovdb;

/** How many failed database writes (NoteWriteFailure) the calling thread has
 *  met outside a CCommittedChange; a caller compares two readings to learn
 *  whether its work was all written. */
unsigned int DbWriteFailuresOnThisThread();

/** While one lives on a thread, the change that thread answers for is
 *  committed, and the writes it goes on with are follow-up work (a new key
 *  pool, a compacting rewrite) whose failure the caller handles: such a
 *  failure is logged and raises the warning, but does not count in
 *  DbWriteFailuresOnThisThread, so it cannot turn the answer for the
 *  committed change into an error. Scopes nest. */
class CCommittedChange
{
public:
    CCommittedChange();
    ~CCommittedChange();
    CCommittedChange(const CCommittedChange&) = delete;
    CCommittedChange& operator=(const CCommittedChange&) = delete;
};

/** The error text of the last failed database write the calling thread met
 *  (the system's text, such as that of ENOSPC); empty when none. */
std::string LastDbWriteFailureOnThisThread();

/** What CDB throws when the library cannot open a database file: nError is
 *  the library's result, a system error number (EACCES, EPERM, EROFS ...) where
 *  the file system refused. */
class CDbFileOpenError : public std::runtime_error
{
public:
    CDbFileOpenError(const std::string& strWhat, int nErrorIn) : std::runtime_error(strWhat), nError(nErrorIn) {}
    const int nError;
};

/** A handle on one database file of tovdb, holding at most one transaction.
 *  Keys and values are serialized for disk at the client version. Mode letters:
 *  'c' creates a missing file (with a "version" record), '+' or 'w' allow
 *  writing. A handle without a file name is inert: every accessor returns
 *  false. Writing through a read-only handle is a programming error
 *  (asserted). One thread uses a handle at a time. */
class CDB
{
protected:
    Db* pdbHandle;
    std::string strFile;
    DbTxn* ptxnActive;
    bool fReadOnlyHandle;
    /** The error of the file's failed log-sequence reset (mapResetFailed),
     *  with which every write of this handle is refused; 0 when none. */
    int nResetFailure;

public:
    /** Opens (or shares) strFile's library handle and counts this user; opens
     *  tovdb in the data directory first. Throws std::runtime_error "env open
     *  failed", or CDbFileOpenError "CDB() : can't open database file ...", on
     *  failure. Takes
     *  cs_dbEnvFiles. */
    explicit CDB(const char* pszFile, const char* pszMode = "r+");
    ~CDB() { Close(); }
    CDB(const CDB&) = delete;
    CDB& operator=(const CDB&) = delete;

    /** Aborts an open transaction, checkpoints and gives up this use of the
     *  file; the library handle stays cached. Repeatable. */
    void Close();

    /** The value stored under key; false when missing or when it does not
     *  deserialize as T. */
    template <typename K, typename T>
    bool Read(const K& key, T& value)
    {
        if (!pdbHandle) return false;
        const CDataStream ssKey = KeyStream(key);
        CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        if (!ReadRaw(ssKey, ssValue)) return false;
        try {
            ssValue >> value;
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }

    /** Stores value under key, replacing a record unless fOverwrite is clear
     *  (then an existing key gives false and stays as it was). */
    template <typename K, typename T>
    bool Write(const K& key, const T& value, bool fOverwrite = true)
    {
        if (!pdbHandle) return false;
        assert(!fReadOnlyHandle && "Write called on database in read-only mode");
        CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssValue.reserve(10000);
        ssValue << value;
        return WriteRaw(KeyStream(key), ssValue, fOverwrite);
    }

    /** Deletes the record; true also when there was none. */
    template <typename K>
    bool Erase(const K& key)
    {
        if (!pdbHandle) return false;
        assert(!fReadOnlyHandle && "Erase called on database in read-only mode");
        return EraseRaw(KeyStream(key));
    }

    template <typename K>
    bool Exists(const K& key)
    {
        return pdbHandle && ExistsRaw(KeyStream(key));
    }

    /** A cursor over the whole file outside any transaction, or null; the
     *  caller closes it. */
    Dbc* OpenCursor();

    /** One cursor step (DB_NEXT, or DB_SET_RANGE and the like, which search for
     *  the unread bytes of ssKey): the record's key and value replace the
     *  streams' contents. Returns the library's code (DB_NOTFOUND at the end),
     *  99999 when it gave no data, or 0. */
    int ReadAtCursor(Dbc* pcursor, CDataStream& ssKey, CDataStream& ssValue, unsigned int fFlags = DB_NEXT);

    /** The handle's one transaction, written to the log without a sync at
     *  commit. TxnBegin is refused while one is open; all three are false
     *  without a file. */
    bool TxnBegin();
    bool TxnCommit();
    bool TxnAbort();

    bool ReadVersion(int& nVersion) { return Read(std::string("version"), nVersion); }
    bool WriteVersion(int nVersion) { return Write(std::string("version"), nVersion); }

    /** Copies every record of strFile (but those whose key starts with
     *  pszSkip, when given) into a fresh file, with "version" set to this
     *  client's, and renames the copy over strFile in one step, so a crash
     *  leaves either file whole. Waits while strFile is in use; false once
     *  fShutdown is set or when any step fails (strFile then stays as it was).
     *  A copy left by an earlier attempt is discarded first. */
    static bool Rewrite(const std::string& strFile, const char* pszSkip = nullptr);

private:
    /** A key serialized for disk, with room reserved for the longest keys. */
    template <typename K>
    static CDataStream KeyStream(const K& key)
    {
        CDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssKey.reserve(1000);
        ssKey << key;
        return ssKey;
    }

    bool ReadRaw(const CDataStream& ssKey, CDataStream& ssValue);
    bool WriteRaw(const CDataStream& ssKey, const CDataStream& ssValue, bool fOverwrite);
    bool EraseRaw(const CDataStream& ssKey);
    bool ExistsRaw(const CDataStream& ssKey);
};

/** peers.dat in the network-specific data directory: the network magic, the
 *  address manager's body and a double SHA-256 of everything before it. Writes
 *  go to a temporary file that is synced and renamed over the old one, so a
 *  reader never sees half a file. Neither operation throws. */
class CAddrDB
{
private:
    boost::filesystem::path pathPeersFile;

public:
    /** Names the file in the current data directory. */
    CAddrDB();

    /** Replaces the file with the whole book. False, logged, when the temporary
     *  file cannot be opened, written, flushed or renamed into place; the old
     *  file then stays as it was (a temporary file may be left behind). */
    bool Write(const CAddrMan& addr);

    /** Loads the file into addr. False, logged, for a missing or unreadable
     *  file, a checksum mismatch, another network's magic or a body that breaks
     *  the book's rules; addr is then unchanged or, if the body was at fault,
     *  empty. */
    bool Read(CAddrMan& addr);
};

#endif // QUORVANE_DB_H
