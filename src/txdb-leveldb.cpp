// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "txdb-leveldb.h"

#include "bignum.h"
#include "blockfile.h"
#include "checkpoints.h"
#include "kernel.h"
#include "loglimit.h"
#include "ui_interface.h"
#include "util.h"

#include <leveldb/cache.h>
#include <leveldb/filter_policy.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// The process-wide database with the cache and filter policy it was opened
// with. The database keeps using both for as long as it is open, so they live
// here rather than in the handle that happened to open it. Guarded by
// cs_txdbOpen while a handle opens or closes the database.
CRecursiveLock cs_txdbOpen("cs_txdbOpen");
leveldb::DB* txdb = nullptr;
leveldb::Cache* txdbCache = nullptr;
const leveldb::FilterPolicy* txdbFilterPolicy = nullptr;

// The first failure (CIndexDbFailure) of the open database, empty while there
// is none. A leaf lock: nothing is taken while it is held.
CRecursiveLock cs_indexDbFailure("cs_indexDbFailure");
std::string strIndexDbFailure;

boost::filesystem::path IndexDbDir() { return GetDataDir(true) / "txleveldb"; }

// Every read checks what it reads from a file against its checksum: a damaged
// block then fails the read instead of handing back wrong values or a wrong
// "not found". Blocks served from the cache were checked when they came in.
leveldb::ReadOptions CheckedReads()
{
    leveldb::ReadOptions options;
    options.verify_checksums = true;
    return options;
}

// Records a failure of the open database and tells the user the first time;
// returns the text for the user.
std::string RecordIndexDbFailure(const std::string& strDetail)
{
    // The node's own storage: no peer's log limit holds these lines back.
    CLogLimitScope noLimit(nullptr);
    const std::string strText =
        strprintf(_("The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and "
                    "transactions.").c_str(),
                  IndexDbDir().string().c_str(), strDetail.c_str());
    const std::string strAdvice = IndexRebuildAdvice();
    const std::string strMessage = strAdvice.empty() ? strText : strText + " " + strAdvice;
    bool fFirst = false;
    {
        HOLD_LOCK(cs_indexDbFailure);
        if (strIndexDbFailure.empty()) {
            strIndexDbFailure = strMessage;
            fFirst = true;
        }
    }
    if (fFirst) {
        OutputDebugStringF("*** %s\n", strMessage.c_str());
        uiInterface.ThreadSafeMessageBox(strMessage, _("Quorvane"), CClientUIInterface::MSG_OK);
    }
    return strMessage;
}

// A failed read ends the operation that read: what it would have taken for
// "absent" may be there.
[[noreturn]] void FailIndexRead(const std::string& strDetail)
{
    CLogLimitScope noLimit(nullptr);
    OutputDebugStringF("LevelDB read failure: %s\n", strDetail.c_str());
    throw CIndexDbFailure(RecordIndexDbFailure(strDetail));
}

// A failed write is the node's own failure, whichever peer's block led to it:
// its line is written past any peer's log limit and the user is warned. One
// refused as corruption (LevelDB refuses every write once compaction met a
// damaged table) is reported like a damaged read. The caller gets false.
void NoteFailedWrite(const char* pszWhat, const leveldb::Status& status)
{
    CLogLimitScope noLimit(nullptr);
    OutputDebugStringF("LevelDB %s failure: %s\n", pszWhat, status.ToString().c_str());
    if (status.IsCorruption()) {
        RecordIndexDbFailure(status.ToString());
        return;
    }
    SetMiscWarning(strprintf(_("Warning: The block index database could not be written (%s). No block can be added "
                               "until it can: free disk space or mend the disk, then restart.")
                                 .c_str(),
                             status.ToString().c_str()));
}

void CloseSharedDb()
{
    {
        // A failure belongs to the database it was met in.
        HOLD_LOCK(cs_indexDbFailure);
        strIndexDbFailure.clear();
    }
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
    const boost::filesystem::path directory = IndexDbDir();
    if (fRemove) {
        boost::filesystem::remove_all(directory);
        for (const boost::filesystem::path& pathBlockFile : BlockFilePaths()) boost::filesystem::remove(pathBlockFile);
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
    CPlainDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssKey << std::string("version");
    CPlainDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssValue << static_cast<int32_t>(INDEX_DB_VERSION);
    leveldb::Status status = txdb->Put(leveldb::WriteOptions(), leveldb::Slice(&ssKey[0], ssKey.size()),
                                       leveldb::Slice(&ssValue[0], ssValue.size()));
    if (!status.ok()) {
        CloseSharedDb();
        throw std::runtime_error(strprintf("CTxDB::CTxDB() : cannot write the index version: %s", status.ToString().c_str()));
    }
}

// True when path is anything but a missing directory or one that holds only
// what a failed first open leaves behind (LevelDB's lock and its own log).
bool HoldsDatabaseFiles(const boost::filesystem::path& path)
{
    boost::system::error_code ec;
    const boost::filesystem::file_type type = boost::filesystem::status(path, ec).type();
    if (type == boost::filesystem::file_not_found) return false;
    if (type != boost::filesystem::directory_file) return true;
    for (boost::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string strName = it->path().filename().string();
        if (strName != "LOCK" && strName != "LOG" && strName != "LOG.old") return true;
    }
    return ec.value() != 0;
}

// A key that is not there. LevelDB reports a table file it cannot find with
// the same code as a missing key, but only a missing key comes without a
// message: a lookup that could not read every table it needed is no answer.
bool IsAbsent(const leveldb::Status& status) { return status.IsNotFound() && status.ToString() == "NotFound: "; }

leveldb::Slice AsSlice(const CPlainDataStream& ss) { return leveldb::Slice(ss.empty() ? "" : &ss[0], ss.size()); }

} // namespace

std::string IndexDbFailure()
{
    HOLD_LOCK(cs_indexDbFailure);
    return strIndexDbFailure;
}

void ThrowIfIndexDbFailed()
{
    const std::string strFailure = IndexDbFailure();
    if (!strFailure.empty()) throw CIndexDbFailure(strFailure);
}

std::string IndexRebuildAdvice()
{
    std::string strImports;
    for (const boost::filesystem::path& path : BlockFilePaths())
        strImports += strprintf(" -loadblock=\"%s\"", path.string().c_str());
    if (strImports.empty()) return "";
    return strprintf(_("To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with "
                       "-datadir=<the new directory>%s, then start it normally on the new directory.").c_str(),
                     GetArg("-wallet", "wallet.dat").c_str(), strImports.c_str());
}

bool IndexDbExists() { return HoldsDatabaseFiles(IndexDbDir()); }

size_t GetIndexCacheBytes()
{
    const int64_t nMiB = std::min(std::max(GetArg("-dbcache", 25), MIN_DB_CACHE_MIB), MAX_DB_CACHE_MIB);
    return static_cast<size_t>(nMiB) << 20;
}

CTxDB::CTxDB(const char* pszMode) : pdb(nullptr), fBatchPending(false), fReadOnly(true), nVersion(0)
{
    assert(pszMode);
    fReadOnly = !std::strchr(pszMode, '+') && !std::strchr(pszMode, 'w');
    HOLD_LOCK(cs_txdbOpen);
    if (!txdb) Open(pszMode);
    pdb = txdb;
}

void CTxDB::Open(const char* pszMode)
{
    leveldb::Options options;
    options.block_cache = leveldb::NewLRUCache(GetIndexCacheBytes());
    options.filter_policy = leveldb::NewBloomFilterPolicy(10);
    options.max_open_files = 64;
    // A table's index and filter blocks are checked when it opens: a damaged
    // index fails the table and a damaged filter is not used, where either
    // could otherwise send a lookup past the record it holds. Compaction
    // checks what it reads as well.
    options.paranoid_checks = true;
    // LevelDB would make a new, empty database over a directory that lost its
    // CURRENT file and delete the old tables with it: only the first run, with
    // no database file in the directory yet, creates.
    options.create_if_missing = std::strchr(pszMode, 'c') != nullptr && !IndexDbExists();
    txdbCache = options.block_cache;
    txdbFilterPolicy = options.filter_policy;
    try {
        init_blockindex(options, false);
    } catch (...) {
        CloseSharedDb();
        throw;
    }
    pdb = txdb;

    // Only a version that was read may wipe the index: an unreadable record
    // says nothing about the age of the data behind it.
    bool fVersionStored = false;
    int32_t nStoredVersion = 0;
    try {
        fVersionStored = Exists(std::string("version"));
        if (fVersionStored && !Read(std::string("version"), nStoredVersion))
            throw std::runtime_error("the record went missing");
    } catch (const std::exception& e) {
        CloseSharedDb();
        pdb = nullptr;
        throw std::runtime_error(std::string("CTxDB::CTxDB() : cannot read the index version: ") + e.what());
    }
    if (fVersionStored) {
        nVersion = nStoredVersion;
        OutputDebugStringF("Transaction index version is %d\n", nVersion);
        if (nVersion < INDEX_DB_VERSION) {
            AssertLockHeld(cs_main); // the wipe takes the block files with it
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

void CTxDB::Close()
{
    HOLD_LOCK(cs_txdbOpen);
    CloseSharedDb();
    pdb = nullptr;
    TxnDiscard();
}

void CTxDB::CloseShared()
{
    HOLD_LOCK(cs_txdbOpen);
    CloseSharedDb();
}

bool CTxDB::TxnBegin()
{
    assert(!fBatchPending);
    fBatchPending = true;
    return true;
}

bool CTxDB::TxnCommit()
{
    assert(fBatchPending);
    // Only the last operation on a key decides what the write leaves, so the
    // batch needs no more than the map holds.
    leveldb::WriteBatch batch;
    for (const std::pair<const std::string, CPendingWrite>& entry : mapPendingWrites) {
        if (entry.second.fDeleted)
            batch.Delete(entry.first);
        else
            batch.Put(entry.first, entry.second.strValue);
    }
    TxnDiscard();
    leveldb::Status status = pdb->Write(leveldb::WriteOptions(), &batch);
    if (!status.ok()) {
        NoteFailedWrite("batch commit", status);
        return false;
    }
    return true;
}

bool CTxDB::TxnDiscard()
{
    fBatchPending = false;
    mapPendingWrites.clear();
    return true;
}

bool CTxDB::ScanBatch(const CPlainDataStream& key, std::string* pstrValue, bool* pfDeleted) const
{
    assert(fBatchPending);
    *pfDeleted = false;
    std::unordered_map<std::string, CPendingWrite>::const_iterator it = mapPendingWrites.find(key.str());
    if (it == mapPendingWrites.end()) return false;
    *pfDeleted = it->second.fDeleted;
    if (!it->second.fDeleted) *pstrValue = it->second.strValue;
    return true;
}

bool CTxDB::GetFromDb(const CPlainDataStream& ssKey, std::string& strValue)
{
    if (!pdb) return false;
    leveldb::Status status = pdb->Get(CheckedReads(), AsSlice(ssKey), &strValue);
    if (IsAbsent(status)) return false;
    if (!status.ok()) FailIndexRead(status.ToString());
    return true;
}

void CTxDB::ReportUndecodable(const CPlainDataStream& ssKey, const char* pszWhat)
{
    FailIndexRead(strprintf("the record %s does not decode: %s", HexStr(ssKey.begin(), ssKey.end()).c_str(), pszWhat));
}

bool CTxDB::PutBytes(const CPlainDataStream& ssKey, const CPlainDataStream& ssValue)
{
    if (fBatchPending) {
        CPendingWrite& pending = mapPendingWrites[ssKey.str()];
        pending.fDeleted = false;
        pending.strValue.assign(ssValue.begin(), ssValue.end());
        return true;
    }
    if (!pdb) return false;
    leveldb::Status status = pdb->Put(leveldb::WriteOptions(), AsSlice(ssKey), AsSlice(ssValue));
    if (!status.ok()) {
        NoteFailedWrite("write", status);
        return false;
    }
    return true;
}

bool CTxDB::DeleteBytes(const CPlainDataStream& ssKey)
{
    if (fBatchPending) {
        CPendingWrite& pending = mapPendingWrites[ssKey.str()];
        pending.fDeleted = true;
        pending.strValue.clear();
        return true;
    }
    leveldb::Status status = pdb->Delete(leveldb::WriteOptions(), AsSlice(ssKey));
    if (!status.ok() && !status.IsNotFound()) NoteFailedWrite("delete", status);
    return status.ok() || status.IsNotFound();
}

bool CTxDB::ExistsBytes(const CPlainDataStream& ssKey)
{
    if (fBatchPending) {
        std::string strValue;
        bool fDeleted = false;
        if (ScanBatch(ssKey, &strValue, &fDeleted)) return !fDeleted;
    }
    if (!pdb) return false;
    std::string strValue;
    leveldb::Status status = pdb->Get(CheckedReads(), AsSlice(ssKey), &strValue);
    if (IsAbsent(status)) return false;
    if (!status.ok()) FailIndexRead(status.ToString());
    return true;
}

bool CTxDB::ForgetBlockTransactions(const std::set<std::pair<unsigned int, unsigned int>>& setBlocks)
{
    assert(fBatchPending && !fClient);
    std::unique_ptr<leveldb::Iterator> iterator(pdb->NewIterator(CheckedReads()));
    CPlainDataStream ssStartKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssStartKey << std::make_pair(std::string("tx"), uint256(0));
    iterator->Seek(AsSlice(ssStartKey));
    for (; iterator->Valid(); iterator->Next()) {
        const leveldb::Slice key = iterator->key();
        CPlainDataStream ssKey(key.data(), key.data() + key.size(), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        std::string strType;
        uint256 hashTx;
        try {
            ssKey >> strType;
            if (strType != "tx") break;
            ssKey >> hashTx;
        } catch (const std::exception&) {
            break;
        }
        const leveldb::Slice value = iterator->value();
        CTxIndex txindex;
        try {
            CPlainDataStream ssValue(value.data(), value.data() + value.size(), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
            ssValue >> txindex;
        } catch (const std::exception& e) {
            ReportUndecodable(ssKey, e.what());
        }
        if (setBlocks.count(std::make_pair(txindex.posTx.nFile, txindex.posTx.nBlockPos))) {
            if (!Erase(std::make_pair(std::string("tx"), hashTx))) return false;
            continue;
        }
        bool fChanged = false;
        for (CDiskTxPos& posSpend : txindex.vSpent) {
            if (posSpend.IsNull() || !setBlocks.count(std::make_pair(posSpend.nFile, posSpend.nBlockPos))) continue;
            posSpend.SetNull();
            fChanged = true;
        }
        if (fChanged && !UpdateTxIndex(hashTx, txindex)) return false;
    }
    if (!iterator->status().ok()) FailIndexRead(iterator->status().ToString());
    return true;
}

bool CTxDB::ReadTxIndex(const uint256& hash, CTxIndex& txindex)
{
    assert(!fClient);
    txindex.SetNull();
    return Read(std::make_pair(std::string("tx"), hash), txindex);
}

bool CTxDB::UpdateTxIndex(const uint256& hash, const CTxIndex& txindex)
{
    assert(!fClient);
    return Write(std::make_pair(std::string("tx"), hash), txindex);
}

bool CTxDB::AddTxIndex(const CTransaction& tx, const CDiskTxPos& pos)
{
    assert(!fClient);
    return Write(std::make_pair(std::string("tx"), tx.GetHash()), CTxIndex(pos, tx.vout.size()));
}

bool CTxDB::EraseTxIndex(const CTransaction& tx)
{
    assert(!fClient);
    return Erase(std::make_pair(std::string("tx"), tx.GetHash()));
}

bool CTxDB::ContainsTx(const uint256& hash)
{
    assert(!fClient);
    return Exists(std::make_pair(std::string("tx"), hash));
}

bool CTxDB::ReadDiskTx(const uint256& hash, CTransaction& tx, CTxIndex& txindex)
{
    assert(!fClient);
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

// ---------------------------------------------------------------------------
// Loading and verifying the block index.

namespace {

// The entry for hash, created empty and keyed in mapBlockIndex when absent; null
// for the zero hash. An entry created for a parent or successor is completed
// when that block's own record is read.
CBlockIndex* InsertBlockIndex(const uint256& hash)
{
    if (hash == 0) return nullptr;
    std::map<uint256, CBlockIndex*>::iterator mi = mapBlockIndex.find(hash);
    if (mi != mapBlockIndex.end()) return mi->second;
    CBlockIndex* pindexNew = new CBlockIndex();
    mi = mapBlockIndex.insert(std::make_pair(hash, pindexNew)).first;
    pindexNew->pBlockHash = &mi->first;
    return pindexNew;
}

const uint256& RunningGenesisHash() { return fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock; }

// Copies the stored fields of a record into its entry and links the entry.
void FillFromRecord(CBlockIndex* pindex, const CDiskBlockIndex& diskindex)
{
    pindex->pprev = InsertBlockIndex(diskindex.hashPrevBlock);
    pindex->pnext = InsertBlockIndex(diskindex.hashNextBlock);
    pindex->nFile = diskindex.nFile;
    pindex->nBlockPos = diskindex.nBlockPos;
    pindex->nHeight = diskindex.nHeight;
    pindex->nMint = diskindex.nMint;
    pindex->nMoneySupply = diskindex.nMoneySupply;
    pindex->nFlags = diskindex.nFlags;
    pindex->nStakeModifier = diskindex.nStakeModifier;
    pindex->prevoutStake = diskindex.prevoutStake;
    pindex->nStakeTime = diskindex.nStakeTime;
    pindex->hashProofOfStake = diskindex.hashProofOfStake;
    pindex->nVersion = diskindex.nVersion;
    pindex->hashMerkleRoot = diskindex.hashMerkleRoot;
    pindex->nTime = diskindex.nTime;
    pindex->nBits = diskindex.nBits;
    pindex->nNonce = diskindex.nNonce;
}

// Reads every ("blockindex", hash) record into mapBlockIndex; setRecorded gets
// the entries that had a record of their own. Stops early, with true, on a stop
// request. False, logged, on a record that cannot be read.
bool ReadBlockRecords(leveldb::DB* pdb, std::set<const CBlockIndex*>& setRecorded)
{
    std::unique_ptr<leveldb::Iterator> iterator(pdb->NewIterator(CheckedReads()));
    CPlainDataStream ssStartKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssStartKey << std::make_pair(std::string("blockindex"), uint256(0));
    iterator->Seek(leveldb::Slice(&ssStartKey[0], ssStartKey.size()));
    for (; iterator->Valid(); iterator->Next()) {
        if (fRequestShutdown) return true;

        // Keys are ordered bytewise: the first one with another tag, or none that
        // reads as a tag at all, ends the block records.
        const leveldb::Slice key = iterator->key();
        std::string strType;
        try {
            CPlainDataStream ssKey(key.data(), key.data() + key.size(), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
            ssKey >> strType;
        } catch (const std::exception&) {
            break;
        }
        if (strType != "blockindex") break;

        const leveldb::Slice value = iterator->value();
        CDiskBlockIndex diskindex;
        try {
            CPlainDataStream ssValue(value.data(), value.data() + value.size(), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
            ssValue >> diskindex;
        } catch (const std::exception& e) {
            return error("CTxDB::LoadBlockIndex() : cannot read block record %s: %s",
                         HexStr(key.data(), key.data() + key.size()).c_str(), e.what());
        }

        const uint256 hash = diskindex.GetBlockHash();
        CBlockIndex* pindexNew = InsertBlockIndex(hash);
        FillFromRecord(pindexNew, diskindex);
        setRecorded.insert(pindexNew);

        if (pindexGenesisBlock == nullptr && hash == RunningGenesisHash()) pindexGenesisBlock = pindexNew;
        if (pindexNew->IsProofOfStake()) setStakeSeen.insert(std::make_pair(pindexNew->prevoutStake, pindexNew->nStakeTime));
    }
    // An iterator that stopped on a damaged table would leave part of the tree
    // unread while looking like the end of the records.
    if (!iterator->status().ok()) FailIndexRead(iterator->status().ToString());
    return true;
}

// Computes chain trust and stake-modifier checksum of every recorded entry in
// height order and holds the checksums against the stake-modifier checkpoints.
// Entries only named by a record's links, whose own record never came, have
// nothing to compute and are skipped.
bool ComputeChainTrust(const std::set<const CBlockIndex*>& setRecorded)
{
    std::vector<std::pair<int, CBlockIndex*>> vSortedByHeight;
    vSortedByHeight.reserve(mapBlockIndex.size());
    for (const std::pair<const uint256, CBlockIndex*>& item : mapBlockIndex)
        vSortedByHeight.push_back(std::make_pair(item.second->nHeight, item.second));
    std::sort(vSortedByHeight.begin(), vSortedByHeight.end());

    for (const std::pair<int, CBlockIndex*>& item : vSortedByHeight) {
        CBlockIndex* pindex = item.second;
        if (!setRecorded.count(pindex)) {
            OutputDebugStringF("CTxDB::LoadBlockIndex() : block %s is named by another record but has none of its own\n",
                               pindex->GetBlockHash().GetHex().c_str());
            continue;
        }
        // The checksum chains from the genesis block; a stored block without a
        // parent that is not the genesis block belongs to no chain of this network.
        if (pindex->pprev == nullptr && pindex->GetBlockHash() != RunningGenesisHash())
            return error("CTxDB::LoadBlockIndex() : block %s has no parent and is not the genesis block",
                         pindex->GetBlockHash().GetHex().c_str());

        pindex->nCumulativeTrust = (pindex->pprev ? pindex->pprev->nCumulativeTrust : uint256(0)) + pindex->GetBlockTrust();
        pindex->nStakeModifierChecksum = GetStakeModifierChecksum(pindex);
        if (!CheckStakeModifierCheckpoints(pindex->nHeight, pindex->nStakeModifierChecksum))
            return error("CTxDB::LoadBlockIndex() : Failed stake modifier checkpoint height=%d, modifier=0x%016llx",
                         pindex->nHeight, static_cast<unsigned long long>(pindex->nStakeModifier));
    }
    return true;
}

typedef std::map<std::pair<unsigned int, unsigned int>, const CBlockIndex*> BlockPosMap;

// The index-record checks of one transaction of the block at pindex (levels 2
// to 6). Logs each finding; false when there was one.
bool CheckTxRecords(CTxDB& txdb, const CTransaction& tx, const CBlockIndex* pindex, int nCheckLevel,
                    const BlockPosMap& mapBlockPos)
{
    bool fSound = true;
    const uint256 hashTx = tx.GetHash();
    CTxIndex txindex;
    if (txdb.ReadTxIndex(hashTx, txindex)) {
        if (nCheckLevel > 2 || pindex->nFile != txindex.posTx.nFile || pindex->nBlockPos != txindex.posTx.nBlockPos) {
            // The same id at another place is a duplicate transaction and passes.
            CTransaction txFound;
            if (!txFound.ReadFromDisk(txindex.posTx)) {
                OutputDebugStringF("LoadBlockIndex() : *** cannot read mislocated transaction %s\n", hashTx.GetHex().c_str());
                fSound = false;
            } else if (txFound.GetHash() != hashTx) {
                OutputDebugStringF("LoadBlockIndex(): *** invalid tx position for %s\n", hashTx.GetHex().c_str());
                fSound = false;
            }
        }
        if (nCheckLevel > 3) {
            for (unsigned int nOutput = 0; nOutput < txindex.vSpent.size(); nOutput++) {
                const CDiskTxPos& posSpend = txindex.vSpent[nOutput];
                if (posSpend.IsNull()) continue;
                if (!mapBlockPos.count(std::make_pair(posSpend.nFile, posSpend.nBlockPos))) {
                    OutputDebugStringF("LoadBlockIndex(): *** found bad spend at %d, hashBlock=%s, hashTx=%s\n",
                                       pindex->nHeight, pindex->GetBlockHash().GetHex().c_str(), hashTx.GetHex().c_str());
                    fSound = false;
                }
                if (nCheckLevel > 5) {
                    CTransaction txSpend;
                    if (!txSpend.ReadFromDisk(posSpend)) {
                        OutputDebugStringF("LoadBlockIndex(): *** cannot read spending transaction of %s:%i from disk\n",
                                           hashTx.GetHex().c_str(), nOutput);
                        fSound = false;
                    } else if (!txSpend.CheckTransaction()) {
                        OutputDebugStringF("LoadBlockIndex(): *** spending transaction of %s:%i is invalid\n",
                                           hashTx.GetHex().c_str(), nOutput);
                        fSound = false;
                    } else {
                        bool fSpends = false;
                        for (const CTxIn& txin : txSpend.vin)
                            if (txin.prevout.hash == hashTx && txin.prevout.n == nOutput) fSpends = true;
                        if (!fSpends) {
                            OutputDebugStringF("LoadBlockIndex(): *** spending transaction of %s:%i does not spend it\n",
                                               hashTx.GetHex().c_str(), nOutput);
                            fSound = false;
                        }
                    }
                }
            }
        }
    }

    if (nCheckLevel > 4) {
        for (const CTxIn& txin : tx.vin) {
            CTxIndex txindexPrev;
            if (!txdb.ReadTxIndex(txin.prevout.hash, txindexPrev)) continue;
            if (txin.prevout.n >= txindexPrev.vSpent.size() || txindexPrev.vSpent[txin.prevout.n].IsNull()) {
                OutputDebugStringF("LoadBlockIndex(): *** found unspent prevout %s:%i in %s\n",
                                   txin.prevout.hash.GetHex().c_str(), txin.prevout.n, hashTx.GetHex().c_str());
                fSound = false;
            }
        }
    }
    return fSound;
}

// Re-reads and re-checks the best chain from the tip down to height
// nBestHeight - nCheckDepth (the genesis block excepted). pindexDamaged names
// the lowest block found damaged, or stays null. A block that cannot be read
// (a damaged file, one cut short) is damaged like one that fails its checks.
void VerifyBestChain(CTxDB& txdb, int nCheckLevel, int nCheckDepth, CBlockIndex*& pindexDamaged)
{
    pindexDamaged = nullptr;
    BlockPosMap mapBlockPos;
    for (CBlockIndex* pindex = pindexBest; pindex && pindex->pprev; pindex = pindex->pprev) {
        if (fRequestShutdown || pindex->nHeight < nBestHeight - nCheckDepth) break;
        CBlock block;
        if (!block.ReadFromDisk(pindex)) {
            OutputDebugStringF("LoadBlockIndex() : *** cannot read block at %d, hash=%s\n", pindex->nHeight,
                               pindex->GetBlockHash().GetHex().c_str());
            pindexDamaged = pindex;
            continue;
        }
        // The signature too at every level: a block whose signature was damaged
        // in its file reads back whole, and serving it would cost this node its
        // peers.
        if (nCheckLevel > 0 && !block.CheckBlock(true, true, true)) {
            OutputDebugStringF("LoadBlockIndex() : *** found bad block at %d, hash=%s\n", pindex->nHeight,
                               pindex->GetBlockHash().GetHex().c_str());
            pindexDamaged = pindex;
        }
        if (nCheckLevel > 1) {
            mapBlockPos[std::make_pair(pindex->nFile, pindex->nBlockPos)] = pindex;
            for (const CTransaction& tx : block.vtx)
                if (!CheckTxRecords(txdb, tx, pindex, nCheckLevel, mapBlockPos)) pindexDamaged = pindex;
        }
    }
}

} // namespace

bool CTxDB::LoadBlockIndex()
{
    AssertLockHeld(cs_main);
    if (!mapBlockIndex.empty()) return true;

    if (!pdb) return error("CTxDB::LoadBlockIndex() : the index database is not open");
    std::set<const CBlockIndex*> setRecorded;
    if (!ReadBlockRecords(pdb, setRecorded)) return false;
    if (fRequestShutdown) return true;
    if (!ComputeChainTrust(setRecorded)) return false;

    if (!ReadHashBestChain(hashBestChain)) {
        if (pindexGenesisBlock == nullptr) return true;
        return error("CTxDB::LoadBlockIndex() : hashBestChain not loaded");
    }
    std::map<uint256, CBlockIndex*>::const_iterator itBest = mapBlockIndex.find(hashBestChain);
    // An entry that only another record names has no block behind it to be a tip.
    if (itBest == mapBlockIndex.end() || !setRecorded.count(itBest->second))
        return error("CTxDB::LoadBlockIndex() : hashBestChain not found in the block index");
    pindexBest = itBest->second;
    nBestHeight = pindexBest->nHeight;
    nBestChainTrust = pindexBest->nCumulativeTrust;
    OutputDebugStringF("LoadBlockIndex(): hashBestChain=%s  height=%d  trust=%s  date=%s\n",
                       hashBestChain.GetHex().substr(0, 20).c_str(), nBestHeight.load(),
                       CBigNum(nBestChainTrust).ToString().c_str(),
                       DateTimeStrFormat("%x %H:%M:%S", pindexBest->GetBlockTime()).c_str());

    if (!ReadSyncCheckpoint(Checkpoints::hashSyncCheckpoint))
        return error("CTxDB::LoadBlockIndex() : hashSyncCheckpoint not loaded");
    OutputDebugStringF("LoadBlockIndex(): synchronized checkpoint %s\n", Checkpoints::hashSyncCheckpoint.GetHex().c_str());
    // Every checkpoint rule expects the current checkpoint to be indexed; a stale
    // record falls back to the genesis block, which always is.
    std::map<uint256, CBlockIndex*>::const_iterator itCheckpoint = mapBlockIndex.find(Checkpoints::hashSyncCheckpoint);
    if (itCheckpoint == mapBlockIndex.end() || !setRecorded.count(itCheckpoint->second)) {
        if (pindexGenesisBlock == nullptr)
            return error("CTxDB::LoadBlockIndex() : synchronized checkpoint %s not in the block index",
                         Checkpoints::hashSyncCheckpoint.GetHex().c_str());
        error("CTxDB::LoadBlockIndex() : synchronized checkpoint %s not in the block index, using the genesis block",
              Checkpoints::hashSyncCheckpoint.GetHex().c_str());
        Checkpoints::hashSyncCheckpoint = pindexGenesisBlock->GetBlockHash();
    }

    CBigNum bnBestInvalidTrust = 0;
    ReadBestInvalidTrust(bnBestInvalidTrust);
    nBestInvalidTrust = bnBestInvalidTrust.getuint256();

    // Levels above 7 check what 7 checks, and a negative depth checks nothing;
    // the bounds keep both options inside an int.
    const int nCheckLevel = static_cast<int>(std::min<int64_t>(std::max<int64_t>(GetArg("-checklevel", 1), 0), 7));
    int64_t nCheckDepth = GetArg("-checkblocks", 2500);
    if (nCheckDepth == 0) nCheckDepth = 1000000000;
    if (nCheckDepth > nBestHeight) nCheckDepth = nBestHeight;
    if (nCheckDepth < -1) nCheckDepth = -1;
    OutputDebugStringF("Verifying last %i blocks at level %i\n", static_cast<int>(nCheckDepth), nCheckLevel);

    CBlockIndex* pindexDamaged = nullptr;
    VerifyBestChain(*this, nCheckLevel, static_cast<int>(nCheckDepth), pindexDamaged);
    if (pindexDamaged == nullptr || fRequestShutdown) return true;

    // The blocks from the damaged one up are taken off without being read:
    // disconnecting them would apply what the damage left in their place.
    CBlockIndex* pindexFork = pindexDamaged->pprev;
    OutputDebugStringF("LoadBlockIndex() : *** moving best chain pointer back to block %d\n", pindexFork->nHeight);
    if (!CutBestChain(pindexFork, pindexDamaged))
        return error("CTxDB::LoadBlockIndex() : moving the best chain back to block %d failed", pindexFork->nHeight);
    return true;
}
