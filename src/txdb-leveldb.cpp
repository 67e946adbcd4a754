// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "txdb-leveldb.h"

#include "bignum.h"
#include "blockfile.h"
#include "util.h"

#include <leveldb/cache.h>
#include <leveldb/filter_policy.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// The process-wide database with the cache and filter policy it was opened
// with. The database keeps using both for as long as it is open, so they live
// here rather than in the handle that happened to open it. Guarded by
// cs_txdbOpen while a handle opens or closes the database.
std::mutex cs_txdbOpen;
leveldb::DB* txdb = nullptr;
leveldb::Cache* txdbCache = nullptr;
const leveldb::FilterPolicy* txdbFilterPolicy = nullptr;

void CloseSharedDb()
{
    delete txdb;
    txdb = nullptr;
    delete txdbCache;
    txdbCache = nullptr;
    delete txdbFilterPolicy;
    txdbFilterPolicy = nullptr;
}

// Opens the database in "txleveldb" into txdb; with fRemove first deletes it and
// the block files blk0001.dat, blk0002.dat, ... up to the first missing one.
void init_blockindex(const leveldb::Options& options, bool fRemove)
{
    const boost::filesystem::path directory = GetDataDir(true) / "txleveldb";
    if (fRemove) {
        boost::filesystem::remove_all(directory);
        for (unsigned int nFile = 1;; nFile++) {
            const boost::filesystem::path pathBlockFile = GetDataDir(true) / strprintf("blk%04u.dat", nFile);
            if (!boost::filesystem::exists(pathBlockFile)) break;
            boost::filesystem::remove(pathBlockFile);
        }
        ResetAppendBlockFile();
    }
    boost::filesystem::create_directories(directory);
    OutputDebugStringF("Opening LevelDB in %s\n", directory.string().c_str());
    leveldb::Status status = leveldb::DB::Open(options, directory.string(), &txdb);
    if (!status.ok()) {
        txdb = nullptr;
        throw std::runtime_error(strprintf("init_blockindex(): error opening database environment %s", status.ToString().c_str()));
    }
}

// The version record goes straight to the database, whatever the handle's
// mode; a database left without it would be taken for a foreign one next time.
void WriteVersionRecord()
{
    CDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssKey << std::string("version");
    CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssValue << static_cast<int32_t>(INDEX_DB_VERSION);
    leveldb::Status status = txdb->Put(leveldb::WriteOptions(), leveldb::Slice(&ssKey[0], ssKey.size()),
                                       leveldb::Slice(&ssValue[0], ssValue.size()));
    if (!status.ok()) {
        CloseSharedDb();
        throw std::runtime_error(strprintf("CTxDB::CTxDB() : cannot write the index version: %s", status.ToString().c_str()));
    }
}

leveldb::Slice AsSlice(const CDataStream& ss) { return leveldb::Slice(ss.empty() ? "" : &ss[0], ss.size()); }

} // namespace

size_t GetIndexCacheBytes()
{
    const int64_t nMiB = std::min(std::max(GetArg("-dbcache", 25), MIN_DB_CACHE_MIB), MAX_DB_CACHE_MIB);
    return static_cast<size_t>(nMiB) << 20;
}

void CBatchScanner::Put(const leveldb::Slice& key, const leveldb::Slice& value)
{
    if (key == leveldb::Slice(needle)) {
        foundEntry = true;
        *deleted = false;
        *foundValue = value.ToString();
    }
}

void CBatchScanner::Delete(const leveldb::Slice& key)
{
    if (key == leveldb::Slice(needle)) {
        foundEntry = true;
        *deleted = true;
    }
}

CTxDB::CTxDB(const char* pszMode) : pdb(nullptr), activeBatch(nullptr), fReadOnly(true), nVersion(0)
{
    assert(pszMode);
    fReadOnly = !std::strchr(pszMode, '+') && !std::strchr(pszMode, 'w');
    std::lock_guard<std::mutex> lock(cs_txdbOpen);
    if (!txdb) Open(pszMode);
    pdb = txdb;
}

void CTxDB::Open(const char* pszMode)
{
    leveldb::Options options;
    options.block_cache = leveldb::NewLRUCache(GetIndexCacheBytes());
    options.filter_policy = leveldb::NewBloomFilterPolicy(10);
    options.max_open_files = 64;
    options.create_if_missing = std::strchr(pszMode, 'c') != nullptr;
    txdbCache = options.block_cache;
    txdbFilterPolicy = options.filter_policy;
    try {
        init_blockindex(options, false);
    } catch (...) {
        CloseSharedDb();
        throw;
    }
    pdb = txdb;

    if (Exists(std::string("version"))) {
        int32_t nStoredVersion = 0;
        // Only a version that was read may wipe the index: an unreadable record
        // says nothing about the age of the data behind it.
        if (!Read(std::string("version"), nStoredVersion)) {
            CloseSharedDb();
            pdb = nullptr;
            throw std::runtime_error("CTxDB::CTxDB() : cannot read the index version");
        }
        nVersion = nStoredVersion;
        OutputDebugStringF("Transaction index version is %d\n", nVersion);
        if (nVersion < INDEX_DB_VERSION) {
            OutputDebugStringF("Required index version is %d, removing old database\n", INDEX_DB_VERSION);
            delete txdb;
            txdb = nullptr;
            // The old directory is gone: the rebuild creates the database
            // whatever the mode asked for.
            options.create_if_missing = true;
            try {
                init_blockindex(options, true);
            } catch (...) {
                CloseSharedDb();
                pdb = nullptr;
                throw;
            }
            pdb = txdb;
            WriteVersionRecord();
            nVersion = INDEX_DB_VERSION;
        }
    } else if (std::strchr(pszMode, 'c')) {
        WriteVersionRecord();
        nVersion = INDEX_DB_VERSION;
    }
    OutputDebugStringF("Opened LevelDB successfully\n");
}

CTxDB::~CTxDB() { delete activeBatch; }

void CTxDB::Close()
{
    std::lock_guard<std::mutex> lock(cs_txdbOpen);
    CloseSharedDb();
    pdb = nullptr;
    delete activeBatch;
    activeBatch = nullptr;
}

bool CTxDB::TxnBegin()
{
    assert(!activeBatch);
    activeBatch = new leveldb::WriteBatch();
    return true;
}

bool CTxDB::TxnCommit()
{
    assert(activeBatch);
    leveldb::Status status = pdb->Write(leveldb::WriteOptions(), activeBatch);
    delete activeBatch;
    activeBatch = nullptr;
    if (!status.ok()) {
        OutputDebugStringF("LevelDB batch commit failure: %s\n", status.ToString().c_str());
        return false;
    }
    return true;
}

bool CTxDB::TxnDiscard()
{
    delete activeBatch;
    activeBatch = nullptr;
    return true;
}

bool CTxDB::ScanBatch(const CDataStream& key, std::string* pstrValue, bool* pfDeleted) const
{
    assert(activeBatch);
    *pfDeleted = false;
    CBatchScanner scanner;
    scanner.needle = key.str();
    scanner.deleted = pfDeleted;
    scanner.foundValue = pstrValue;
    leveldb::Status status = activeBatch->Iterate(&scanner);
    if (!status.ok()) throw std::runtime_error(status.ToString());
    return scanner.foundEntry;
}

bool CTxDB::GetFromDb(const CDataStream& ssKey, std::string& strValue)
{
    if (!pdb) return false;
    leveldb::Status status = pdb->Get(leveldb::ReadOptions(), AsSlice(ssKey), &strValue);
    if (!status.ok()) {
        if (!status.IsNotFound()) OutputDebugStringF("LevelDB read failure: %s\n", status.ToString().c_str());
        return false;
    }
    return true;
}

bool CTxDB::PutBytes(const CDataStream& ssKey, const CDataStream& ssValue)
{
    if (activeBatch) {
        activeBatch->Put(AsSlice(ssKey), AsSlice(ssValue));
        return true;
    }
    if (!pdb) return false;
    leveldb::Status status = pdb->Put(leveldb::WriteOptions(), AsSlice(ssKey), AsSlice(ssValue));
    if (!status.ok()) {
        OutputDebugStringF("LevelDB write failure: %s\n", status.ToString().c_str());
        return false;
    }
    return true;
}

bool CTxDB::DeleteBytes(const CDataStream& ssKey)
{
    if (activeBatch) {
        activeBatch->Delete(AsSlice(ssKey));
        return true;
    }
    leveldb::Status status = pdb->Delete(leveldb::WriteOptions(), AsSlice(ssKey));
    return status.ok() || status.IsNotFound();
}

bool CTxDB::ExistsBytes(const CDataStream& ssKey)
{
    if (activeBatch) {
        std::string strValue;
        bool fDeleted = false;
        if (ScanBatch(ssKey, &strValue, &fDeleted)) return !fDeleted;
    }
    if (!pdb) return false;
    std::string strValue;
    leveldb::Status status = pdb->Get(leveldb::ReadOptions(), AsSlice(ssKey), &strValue);
    return !status.IsNotFound();
}

bool CTxDB::ReadTxIndex(const uint256& hash, CTxIndex& txindex)
{
    txindex.SetNull();
    return Read(std::make_pair(std::string("tx"), hash), txindex);
}

bool CTxDB::UpdateTxIndex(const uint256& hash, const CTxIndex& txindex)
{
    return Write(std::make_pair(std::string("tx"), hash), txindex);
}

bool CTxDB::AddTxIndex(const CTransaction& tx, const CDiskTxPos& pos)
{
    return Write(std::make_pair(std::string("tx"), tx.GetHash()), CTxIndex(pos, tx.vout.size()));
}

bool CTxDB::EraseTxIndex(const CTransaction& tx) { return Erase(std::make_pair(std::string("tx"), tx.GetHash())); }

bool CTxDB::ContainsTx(const uint256& hash) { return Exists(std::make_pair(std::string("tx"), hash)); }

bool CTxDB::ReadDiskTx(const uint256& hash, CTransaction& tx, CTxIndex& txindex)
{
    tx.SetNull();
    if (!ReadTxIndex(hash, txindex)) return false;
    return ReadTransactionFromDisk(tx, txindex.posTx);
}

bool CTxDB::ReadDiskTx(const uint256& hash, CTransaction& tx)
{
    CTxIndex txindex;
    return ReadDiskTx(hash, tx, txindex);
}

bool CTxDB::ReadDiskTx(const COutPoint& outpoint, CTransaction& tx, CTxIndex& txindex)
{
    return ReadDiskTx(outpoint.hash, tx, txindex);
}

bool CTxDB::ReadDiskTx(const COutPoint& outpoint, CTransaction& tx)
{
    CTxIndex txindex;
    return ReadDiskTx(outpoint.hash, tx, txindex);
}

bool CTxDB::WriteBlockIndex(const CDiskBlockIndex& blockindex)
{
    return Write(std::make_pair(std::string("blockindex"), blockindex.GetBlockHash()), blockindex);
}

bool CTxDB::ReadHashBestChain(uint256& hashBestChain) { return Read(std::string("hashBestChain"), hashBestChain); }

bool CTxDB::WriteHashBestChain(const uint256& hashBestChain) { return Write(std::string("hashBestChain"), hashBestChain); }

bool CTxDB::ReadBestInvalidTrust(CBigNum& bnBestInvalidTrust)
{
    return Read(std::string("bnBestInvalidTrust"), bnBestInvalidTrust);
}

bool CTxDB::WriteBestInvalidTrust(const CBigNum& bnBestInvalidTrust)
{
    return Write(std::string("bnBestInvalidTrust"), bnBestInvalidTrust);
}

bool CTxDB::ReadSyncCheckpoint(uint256& hashCheckpoint) { return Read(std::string("hashSyncCheckpoint"), hashCheckpoint); }

bool CTxDB::WriteSyncCheckpoint(const uint256& hashCheckpoint) { return Write(std::string("hashSyncCheckpoint"), hashCheckpoint); }

bool CTxDB::ReadCheckpointPubKey(std::string& strPubKey) { return Read(std::string("strCheckpointPubKey"), strPubKey); }

bool CTxDB::WriteCheckpointPubKey(const std::string& strPubKey)
{
    return Write(std::string("strCheckpointPubKey"), strPubKey);
}

bool ReadTransactionFromDisk(CTransaction& tx, CTxDB& txdb, const COutPoint& prevout, CTxIndex& txindexRet)
{
    tx.SetNull();
    if (!txdb.ReadTxIndex(prevout.hash, txindexRet)) return false;
    if (!ReadTransactionFromDisk(tx, txindexRet.posTx)) return false;
    if (prevout.n >= tx.vout.size()) {
        tx.SetNull();
        return false;
    }
    return true;
}

bool ReadTransactionFromDisk(CTransaction& tx, CTxDB& txdb, const COutPoint& prevout)
{
    CTxIndex txindex;
    return ReadTransactionFromDisk(tx, txdb, prevout, txindex);
}

bool ReadTransactionFromDisk(CTransaction& tx, const COutPoint& prevout)
{
    CTxDB txdb("r");
    return ReadTransactionFromDisk(tx, txdb, prevout);
}

// The transaction's output-reference reads forward to the functions above.

bool CTransaction::ReadFromDisk(CTxDB& txdb, COutPoint prevout, CTxIndex& txindexRet)
{
    return ReadTransactionFromDisk(*this, txdb, prevout, txindexRet);
}

bool CTransaction::ReadFromDisk(CTxDB& txdb, COutPoint prevout)
{
    return ReadTransactionFromDisk(*this, txdb, prevout);
}

bool CTransaction::ReadFromDisk(COutPoint prevout)
{
    return ReadTransactionFromDisk(*this, prevout);
}
