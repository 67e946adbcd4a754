// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TXDB_LEVELDB_H
#define QUORVANE_TXDB_LEVELDB_H

// The index database: one LevelDB database in "txleveldb" of the network's data
// directory, holding a record per known block, a record per confirmed
// transaction, the best-chain and checkpoint records and the version. Keys and
// values are in disk serialization; LevelDB orders keys bytewise, so records of
// one tag lie together.
//
// Code reaches it through CTxDB handles, light objects that share the one open
// database. A handle may hold one pending write batch: its writes and deletes
// collect there as the last operation on each key, its reads see the batch
// first, and the batch lands in one atomic LevelDB write or not at all. A handle and its batch belong to one
// thread; the chain code holds cs_main while it writes.

#include "main.h"
#include "serialize.h"
#include "version.h"

#include <leveldb/db.h>
#include <leveldb/write_batch.h>

#include <cassert>
#include <cstdint>
#include <stdexcept>
#include <set>
#include <string>
#include <unordered_map>

class CBigNum;

/** The version the records are written in; stored as "version". */
static const int INDEX_DB_VERSION = 70508;
/** The block cache of "-dbcache" in MiB is kept within these bounds. */
static const int64_t MIN_DB_CACHE_MIB = 1;
static const int64_t MAX_DB_CACHE_MIB = 4096;

/** The block-cache size in bytes for "-dbcache" (default 25 MiB), clamped to
 *  MIN_DB_CACHE_MIB .. MAX_DB_CACHE_MIB so the byte count cannot overflow. */
size_t GetIndexCacheBytes();

/** A read of the index database that met damage or an I/O failure instead of a
 *  record or its absence (a checksum that does not match, a table that cannot be
 *  read, a stored value that does not decode). It is never taken for "not
 *  found": the operation that read fails whole, and the node is told through
 *  the first one (IndexDbFailure). what() is the text for the user. */
class CIndexDbFailure : public std::runtime_error
{
public:
    explicit CIndexDbFailure(const std::string& strWhat) : std::runtime_error(strWhat) {}
};

/** The text of the first failure (CIndexDbFailure) of the open index database,
 *  or empty. Once it is set the node acts no further on the index: no block or
 *  transaction is validated, the warnings (getinfo "errors", the window's
 *  status bar, RPC safe mode) carry the text, and the process ends with a
 *  non-zero status. Closing the database forgets it. Any thread. */
std::string IndexDbFailure();

/** Throws CIndexDbFailure with the text of IndexDbFailure when there is one. */
void ThrowIfIndexDbFailed();

/** How the user rebuilds the index from the block files of the data directory
 *  (a new data directory with the wallet file, one "-loadblock" run over every
 *  block file, then a normal start there); empty when there is no block file. */
std::string IndexRebuildAdvice();

/** Whether "txleveldb" holds an index database (any file but what a failed
 *  first open leaves: LevelDB's lock and log). */
bool IndexDbExists();

/** A handle on the shared index database. pszMode: writable when it contains
 *  "+" or "w"; "c" creates the database when there is none (no "txleveldb"
 *  directory, or an empty one) and writes the version into one that has none
 *  (only for the handle that opens it). A directory with files that LevelDB
 *  cannot open is never replaced: opening fails and leaves them as they are. Opening throws
 *  std::runtime_error when LevelDB cannot open the directory or when a stored
 *  version record cannot be read; a version read and found older than
 *  INDEX_DB_VERSION wipes the index and the block files and starts afresh,
 *  which needs cs_main (the start-up thread holds it when it opens).
 *
 *  Every read verifies the checksums of what it reads from a file. A read or
 *  key test that finds damage or an I/O failure throws CIndexDbFailure instead
 *  of answering "absent"; the first one records IndexDbFailure and tells the
 *  user. A failed write or commit gives false; one that LevelDB refuses as
 *  corruption records IndexDbFailure too. */
class CTxDB
{
public:
    explicit CTxDB(const char* pszMode = "r+");
    CTxDB(const CTxDB&) = delete;
    CTxDB& operator=(const CTxDB&) = delete;

    /** Closes the shared database and frees its cache and filter. No other handle
     *  may be in use or be used afterwards without opening anew. */
    void Close();
    /** The same without a handle: does nothing when the database is not open
     *  (it never opened, or failed to). Never throws. */
    static void CloseShared();

    /** Starts an empty pending batch; none may be pending. Returns true. */
    bool TxnBegin();
    /** Writes the pending batch in one atomic write and drops it, also when the
     *  write fails (logged, false). A batch must be pending. */
    bool TxnCommit();
    /** Drops the pending batch unwritten. Returns true. */
    bool TxnDiscard();

    /** The version found or written at opening; 0 in handles that shared an
     *  already open database. */
    int GetVersion() const { return nVersion; }

    // The transaction-index records ("tx", id). A node in client mode keeps no
    // such index: each of these asserts that fClient is off.
    bool ReadTxIndex(const uint256& hash, CTxIndex& txindex);
    bool UpdateTxIndex(const uint256& hash, const CTxIndex& txindex);
    bool AddTxIndex(const CTransaction& tx, const CDiskTxPos& pos);
    bool EraseTxIndex(const CTransaction& tx);
    bool ContainsTx(const uint256& hash);
    /** Resets tx, reads its index record, then the transaction from the block
     *  files at posTx. */
    bool ReadDiskTx(const uint256& hash, CTransaction& tx, CTxIndex& txindex);
    bool ReadDiskTx(const uint256& hash, CTransaction& tx);
    bool ReadDiskTx(const COutPoint& outpoint, CTransaction& tx, CTxIndex& txindex);
    bool ReadDiskTx(const COutPoint& outpoint, CTransaction& tx);

    /** Inside the pending batch, which must be open: erases every transaction
     *  record whose transaction lies in one of the blocks at the positions
     *  setBlocks holds ((nFile, nBlockPos) pairs) and marks unspent every
     *  output those blocks' transactions spent. Reads the whole transaction
     *  index, not the blocks: it disconnects blocks whose data cannot be
     *  trusted. False when a record cannot be added to the batch; a table that
     *  cannot be read throws CIndexDbFailure. */
    bool ForgetBlockTransactions(const std::set<std::pair<unsigned int, unsigned int>>& setBlocks);

    /** Writes ("blockindex", its block hash); computes the hash first. */
    bool WriteBlockIndex(const CDiskBlockIndex& blockindex);
    bool ReadHashBestChain(uint256& hashBestChain);
    bool WriteHashBestChain(const uint256& hashBestChain);
    bool ReadBestInvalidTrust(CBigNum& bnBestInvalidTrust);
    bool WriteBestInvalidTrust(const CBigNum& bnBestInvalidTrust);
    bool ReadSyncCheckpoint(uint256& hashCheckpoint);
    bool WriteSyncCheckpoint(const uint256& hashCheckpoint);
    bool ReadCheckpointPubKey(std::string& strPubKey);
    bool WriteCheckpointPubKey(const std::string& strPubKey);

    /** Rebuilds the in-memory block tree and the best-chain state from the
     *  stored records and verifies the newest blocks ("-checklevel",
     *  "-checkblocks"), moving the tip back below damage through a writable
     *  handle of its own. Returns at once when mapBlockIndex is filled. An
     *  entry that only another record names stays empty in the tree, gets no
     *  trust or checksum and cannot be the tip. True when loaded (also for an
     *  empty database and on a stop request); false after a logged error, also
     *  for a record that does not deserialize and for a repair that fails. A
     *  table that cannot be read throws CIndexDbFailure, as any read does.
     *  Start-up thread, before the node threads run; needs cs_main. */
    bool LoadBlockIndex();

    /** True when the record was found (pending batch first) and deserialized;
     *  false when it is absent. A stored value that does not decode as T, and a
     *  failed read, throw CIndexDbFailure. */
    template <typename K, typename T>
    bool Read(const K& key, T& value)
    {
        CPlainDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssKey.reserve(1000);
        ssKey << key;
        std::string strValue;
        bool fReadFromDb = true;
        if (fBatchPending) {
            bool fDeleted = false;
            if (ScanBatch(ssKey, &strValue, &fDeleted)) {
                if (fDeleted) return false;
                fReadFromDb = false;
            }
        }
        if (fReadFromDb && !GetFromDb(ssKey, strValue)) return false;
        try {
            CPlainDataStream ssValue(strValue.data(), strValue.data() + strValue.size(), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
            ssValue >> value;
        } catch (const std::exception& e) {
            ReportUndecodable(ssKey, e.what());
        }
        return true;
    }

    /** Stores the record, or adds it to the pending batch. Writable handles only. */
    template <typename K, typename T>
    bool Write(const K& key, const T& value)
    {
        assert(!fReadOnly && "Write called on database in read-only mode");
        CPlainDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssKey.reserve(1000);
        ssKey << key;
        CPlainDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssValue.reserve(10000);
        ssValue << value;
        return PutBytes(ssKey, ssValue);
    }

    /** Deletes the record (true also when absent), or adds the delete to the
     *  pending batch. Writable handles only. */
    template <typename K>
    bool Erase(const K& key)
    {
        if (!pdb) return false;
        assert(!fReadOnly && "Erase called on database in read-only mode");
        CPlainDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssKey.reserve(1000);
        ssKey << key;
        return DeleteBytes(ssKey);
    }

    /** Whether the key is present (pending batch first); a failed lookup throws
     *  CIndexDbFailure. */
    template <typename K>
    bool Exists(const K& key)
    {
        CPlainDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssKey.reserve(1000);
        ssKey << key;
        return ExistsBytes(ssKey);
    }

    /** Looks the serialized key up in the pending batch (which must exist): true
     *  when the batch touches it, with *pfDeleted telling a delete from a put
     *  whose value lands in *pstrValue. The last operation on the key decides. */
    bool ScanBatch(const CPlainDataStream& key, std::string* pstrValue, bool* pfDeleted) const;

private:
    // The last operation of the pending batch on one key.
    struct CPendingWrite {
        bool fDeleted;
        std::string strValue; // the value put, when not deleted
    };

    leveldb::DB* pdb; // the shared database
    bool fBatchPending;
    // The pending batch, keyed by the serialized key; empty while none is pending.
    std::unordered_map<std::string, CPendingWrite> mapPendingWrites;
    bool fReadOnly;
    int nVersion;

    void Open(const char* pszMode);
    bool GetFromDb(const CPlainDataStream& ssKey, std::string& strValue);
    bool PutBytes(const CPlainDataStream& ssKey, const CPlainDataStream& ssValue);
    bool DeleteBytes(const CPlainDataStream& ssKey);
    bool ExistsBytes(const CPlainDataStream& ssKey);
    [[noreturn]] static void ReportUndecodable(const CPlainDataStream& ssKey, const char* pszWhat);
};

/** CTransaction::ReadFromDisk of an output reference: resets tx and reads the
 *  transaction prevout names through its index record (into txindexRet). False,
 *  with tx null, when there is no record, the read fails or the output number
 *  is out of range. */
bool ReadTransactionFromDisk(CTransaction& tx, CTxDB& txdb, const COutPoint& prevout, CTxIndex& txindexRet);
bool ReadTransactionFromDisk(CTransaction& tx, CTxDB& txdb, const COutPoint& prevout);
/** The same through a read-only handle of its own. */
bool ReadTransactionFromDisk(CTransaction& tx, const COutPoint& prevout);

#endif // QUORVANE_TXDB_LEVELDB_H
