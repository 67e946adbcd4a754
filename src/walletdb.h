// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_WALLETDB_H
#define QUORVANE_WALLETDB_H

// The wallet file: its record types and value layouts, the accessor class
// CWalletDB over a CDB handle, accounts and accounting entries, loading the
// whole file into a wallet, and the services that keep the file safe on disk
// (the flush thread, backups and the salvage of a damaged file).
//
// Every record key is the record type as a string followed by its key fields;
// keys and values are serialized for disk at the client version. Every change
// of the wallet is written through at once on a short-lived handle.

#include "db.h"
#include "key.h"
#include "script.h"
#include "serialize.h"
#include "uint256.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CBlockLocator;
class CWallet;
class CWalletTx;

/** Raised by every record write and erasure that matters for the flush thread,
 *  before the library call and whether or not it succeeds. Read without a lock
 *  by the flush thread, which only compares successive values. */
extern std::atomic<unsigned int> nWalletDBUpdated;

/** The last accounting-entry number handed out or seen in a loaded file. The
 *  caller of WriteAccountingEntry holds cs_walletState. */
extern uint64_t nAccountingEntryNumber;

/** The results of loading a wallet file (start-up compares the numbers). */
enum WalletLoadResult {
    WALLET_LOAD_OK = 0,
    WALLET_CORRUPT = 1,           // a key record failed, or the cursor did
    WALLET_NONCRITICAL_ERROR = 2, // every key loaded, some other record did not
    WALLET_TOO_NEW = 3,           // "minversion" above this client's version
    WALLET_WRITE_FAILED = 4,      // reordering could not write a record back
    WALLET_NEEDS_REWRITE = 5,     // an old encrypted file, rewritten without its key pool
};

/** What a salvage of a damaged wallet file did (CWalletDB::Recover). */
struct CWalletSalvageReport {
    enum Outcome {
        NOTHING_FOUND, // no record (in keys-only mode, no key) could be read; the file is left as it was
        FAILED,        // the new file could not be written or put in place; the file is left as it was
        COMPLETE,      // the file was replaced with every record the salvage found (of the kind asked for)
        PARTIAL,       // the file was replaced, but the salvage found errors or records were lost
    };
    Outcome outcome = NOTHING_FOUND;
    size_t nRecordsFound = 0;  // records the salvage dump gave
    size_t nRecordsStored = 0; // records written into the new file
    size_t nKeysStored = 0;    // key records among them
    size_t nKeysDropped = 0;   // key records left out because they did not read back
    bool fSalvageErrors = false; // the library found errors: data may be missing from the dump itself
    std::string strBackup;     // the name the damaged file is kept under in the data directory
    std::string strError;      // why the salvage FAILED

    /** The file was replaced by a salvaged one. */
    bool Replaced() const { return outcome == COMPLETE || outcome == PARTIAL; }
};

// ---------------------------------------------------------------------------
// Value structures that exist only in the file.

/** A passphrase-protected master key ("mkey"): the master key encrypted under
 *  the key derived from the passphrase with this salt, method and count. */
class CMasterKey
{
public:
    std::vector<unsigned char> vchEncryptedKey;
    std::vector<unsigned char> vchPassSalt;
    uint32_t nDeriveMethod;     // 0: EVP_BytesToKey with SHA-512; 1: over scrypt
    uint32_t nDeriveIterations;
    std::vector<unsigned char> vchDeriveParams; // always empty

    /** Method 1, 25,000 iterations: the defaults a stored record overwrites. */
    CMasterKey() : nDeriveMethod(1), nDeriveIterations(25000) {}
    /** Method 1 with 10,000 iterations for index 1, else method 0 with 25,000. */
    explicit CMasterKey(unsigned int nDerivationMethodIndex)
        : nDeriveMethod(nDerivationMethodIndex == 1 ? 1 : 0), nDeriveIterations(nDerivationMethodIndex == 1 ? 10000 : 25000)
    {
    }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(vchEncryptedKey);
        READWRITE(vchPassSalt);
        READWRITE(nDeriveMethod);
        READWRITE(nDeriveIterations);
        READWRITE(vchDeriveParams);
    }
    ADD_SERIALIZE_METHODS
};

/** The stream version in front of a value, written as this client's and
 *  dropped when read; left out when hashing. */
#define READWRITE_STREAM_VERSION()                        \
    if (!(nType & STREAM_TYPE_HASH)) {                    \
        int32_t nSerVersion = nVersion;                   \
        READWRITE(nSerVersion);                           \
    }

/** One key-pool entry ("pool"): when the key was made and its public key. */
class CKeyPool
{
public:
    int64_t nPoolTime;
    CPubKey vchPubKey;

    /** Now (GetTime) and no key. */
    CKeyPool();
    CKeyPool(const CPubKey& vchPubKeyIn);

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE_STREAM_VERSION();
        READWRITE(nPoolTime);
        READWRITE(vchPubKey);
    }
    ADD_SERIALIZE_METHODS
};

/** A key's metadata ("keymeta"): always version 1 here, and its creation time
 *  in seconds (0: unknown). */
class CKeyMetadata
{
public:
    static const int32_t CURRENT_VERSION = 1;
    int32_t nMetaVersion;
    int64_t nKeyBirthTime;

    CKeyMetadata() : nMetaVersion(CURRENT_VERSION), nKeyBirthTime(0) {}
    explicit CKeyMetadata(int64_t nBirthTime) : nMetaVersion(CURRENT_VERSION), nKeyBirthTime(nBirthTime) {}

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(nMetaVersion);
        READWRITE(nKeyBirthTime);
    }
    ADD_SERIALIZE_METHODS
};

/** The legacy plain key record "wkey": read, never written. */
class CWalletKey
{
public:
    CPrivKey vchSecretKey;
    int64_t nTimeMade = 0;
    int64_t nTimeExpiry = 0;
    std::string strKeyNote;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE_STREAM_VERSION();
        READWRITE(vchSecretKey);
        READWRITE(nTimeMade);
        READWRITE(nTimeExpiry);
        READWRITE(strKeyNote);
    }
    ADD_SERIALIZE_METHODS
};

/** The placeholder value of the setting "addrIncoming": the stream version
 *  alone on disk, shorter than any network address; nothing elsewhere. */
class CCorruptAddress
{
public:
    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        if (nType & STREAM_TYPE_DISK) {
            int32_t nSerVersion = nVersion;
            READWRITE(nSerVersion);
        }
    }
    ADD_SERIALIZE_METHODS
};

// ---------------------------------------------------------------------------
// Accounts.

/** The account record "acc": the public key of the account's current
 *  receiving address, empty when none. */
class CAccount
{
public:
    CPubKey vchPubKey;

    void SetNull() { vchPubKey = CPubKey(); }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE_STREAM_VERSION();
        READWRITE(vchPubKey);
    }
    ADD_SERIALIZE_METHODS
};

/** Sets "n" of mapValue to nOrderPos in decimal, unless it is -1. */
void WriteOrderPos(int64_t nOrderPos, std::map<std::string, std::string>& mapValue);
/** nOrderPos from "n" of mapValue (leading digits; 0 when none), -1 without it. */
void ReadOrderPos(int64_t& nOrderPos, const std::map<std::string, std::string>& mapValue);

/** One half of a move between accounts ("acentry"), kept only in the file. The
 *  account name and entry number live in the record key. In the stored comment
 *  the extras (with "n", the order position) and any unread tail follow a NUL
 *  byte, which is why a comment may not hold one (WriteAccountingEntry). */
class CAccountingEntry
{
public:
    std::string strAccountName;
    int64_t nAmount;
    int64_t nEntryTime;
    std::string strCounterAccount;
    std::string strEntryComment;
    std::map<std::string, std::string> mapEntryExtras;
    int64_t nOrderIndex;        // -1: none
    uint64_t nEntryNumber;      // set when listed from the file
    std::vector<char> vchExtraTail; // bytes after the packed extras, kept as they are

    CAccountingEntry() { SetNull(); }
    void SetNull();

    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const
    {
        if (!(nType & STREAM_TYPE_HASH)) ::Serialize(s, static_cast<int32_t>(nVersion), nType, nVersion);
        ::Serialize(s, nAmount, nType, nVersion);
        ::Serialize(s, nEntryTime, nType, nVersion);
        ::Serialize(s, strCounterAccount, nType, nVersion);
        std::map<std::string, std::string> mapPacked = mapEntryExtras;
        WriteOrderPos(nOrderIndex, mapPacked);
        std::string strComment = strEntryComment;
        if (!mapPacked.empty() || !vchExtraTail.empty()) {
            CDataStream ss(nType, nVersion);
            ss << mapPacked;
            strComment += '\0';
            strComment.append(ss.begin(), ss.end());
            strComment.append(vchExtraTail.begin(), vchExtraTail.end());
        }
        ::Serialize(s, strComment, nType, nVersion);
    }

    /** Throws the stream's failure for a malformed packed map. */
    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion)
    {
        if (!(nType & STREAM_TYPE_HASH)) {
            int32_t nSerVersion;
            ::Unserialize(s, nSerVersion, nType, nVersion);
        }
        ::Unserialize(s, nAmount, nType, nVersion);
        ::Unserialize(s, nEntryTime, nType, nVersion);
        ::Unserialize(s, strCounterAccount, nType, nVersion);
        ::Unserialize(s, strEntryComment, nType, nVersion);
        mapEntryExtras.clear();
        vchExtraTail.clear();
        const size_t nSep = strEntryComment.find('\0');
        if (nSep != std::string::npos) {
            CDataStream ss(strEntryComment.data() + nSep + 1, strEntryComment.data() + strEntryComment.size(), nType,
                           nVersion);
            ss >> mapEntryExtras;
            vchExtraTail.assign(ss.begin(), ss.end());
            strEntryComment.erase(nSep);
        }
        ReadOrderPos(nOrderIndex, mapEntryExtras);
        mapEntryExtras.erase("n");
    }
};

// ---------------------------------------------------------------------------
// Loading.

/** What a scan of the file collects besides the wallet itself. */
struct CWalletScanState {
    unsigned int nPlainKeys = 0;
    unsigned int nCryptedKeys = 0;
    unsigned int nKeyMetas = 0;
    bool fSawCryptedKey = false;
    bool fSawUnordered = false;
    int nFileFormatVersion = 0;
    std::vector<uint256> vTxToRewrite;
    /** Key-pool entries by index: admitted after the scan, once every key of
     *  the file has been read. */
    std::map<int64_t, CKeyPool> mapPoolEntries;
};

/** Decodes one record into pwallet (which the caller locks), setting strType
 *  and, for some failures, strErr. False when the record does not load; an
 *  exception while decoding gives false too. Unknown types load as nothing. */
bool ReadKeyValue(CWallet* pwallet, CDataStream& ssKey, CDataStream& ssValue, CWalletScanState& wss,
                  std::string& strType, std::string& strErr);

/** "key", "wkey", "mkey" and "ckey": a failure of one makes the file corrupt. */
bool IsKeyType(const std::string& strType);

// ---------------------------------------------------------------------------
// The accessor class.

/** A handle on the wallet file with the wallet's typed record accessors. Each
 *  returns the library's success and raises nothing (the listings excepted);
 *  a handle without a file name fails every call. The caller holds
 *  cs_walletState while it changes the wallet and writes its records. */
class CWalletDB : public CDB
{
public:
    explicit CWalletDB(const std::string& strFilename, const char* pszMode = "r+") : CDB(strFilename.c_str(), pszMode) {}

    bool WriteName(const std::string& strAddress, const std::string& strName);
    bool EraseName(const std::string& strAddress);

    bool WriteTx(const uint256& hash, const CWalletTx& wtx);
    bool EraseTx(const uint256& hash);

    bool WriteWatchOnly(const CScript& script);
    bool EraseWatchOnly(const CScript& script);

    /** "keymeta" (replaced), then "key" never overwriting: an existing key
     *  record stays and gives false. */
    bool WriteKey(const CPubKey& vchPubKey, const CPrivKey& vchPrivKey, const CKeyMetadata& keyMeta);
    /** "keymeta", then "ckey" never overwriting, then the erasure of any plain
     *  "key" and "wkey" record of the key; false when any step fails. */
    bool WriteCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret,
                         const CKeyMetadata& keyMeta);
    /** Never overwrites. */
    bool WriteCScript(const uint160& hash, const CScript& redeemScript);
    bool WriteMasterKey(unsigned int nID, const CMasterKey& kMasterKey);
    bool WriteDefaultKey(const CPubKey& vchPubKey);

    bool ReadPool(int64_t nPool, CKeyPool& keypool);
    bool WritePool(int64_t nPool, const CKeyPool& keypool);
    bool ErasePool(int64_t nPool);

    /** "bestblock": the locator of the last best block the wallet saw. */
    bool ReadBestBlock(CBlockLocator& locator);
    bool WriteBestBlock(const CBlockLocator& locator);
    /** "rescanowed": the locator of the block from which the chain must be
     *  scanned again for the wallet's transactions (empty: from the genesis
     *  block). Stored by a change that only such a scan completes (its
     *  transactions erased, keys imported) before or with the change, erased
     *  once the scan has run; older programs skip the record. */
    bool ReadRescanOwed(CBlockLocator& locator);
    bool WriteRescanOwed(const CBlockLocator& locator);
    bool EraseRescanOwed();
    /** "orderposnext" and "minversion" (the latter not counted for the flush). */
    bool WriteOrderPosNext(int64_t nOrderPosNext);
    bool WriteMinVersion(int nVersion);
    /** "rewritepending": an encryption committed its keys, but plain ones may
     *  still sit in free pages of the file and in the logs. */
    bool WriteRewritePending();
    bool HasRewritePending();
    bool EraseRewritePending();

    template <typename T>
    bool ReadSetting(const std::string& strKey, T& value)
    {
        return Read(std::make_pair(std::string("setting"), strKey), value);
    }
    template <typename T>
    bool WriteSetting(const std::string& strKey, const T& value)
    {
        nWalletDBUpdated++;
        return Write(std::make_pair(std::string("setting"), strKey), value);
    }
    bool EraseSetting(const std::string& strKey);

    /** "s4c" (change address, percent) and "s4c2" (minimum, maximum), both
     *  under the charity address, in one transaction: both or neither. False,
     *  nothing written, for a percent outside 0 .. 100. */
    bool WriteStakeForCharity(const std::string& strCharityAddress, int nPercent, const std::string& strChangeAddress,
                              int64_t nMin, int64_t nMax);
    /** Erases "s4c" only. */
    bool EraseStakeForCharity(const std::string& strCharityAddress);

    /** Empties account's key, then reads "acc". */
    bool ReadAccount(const std::string& strAccount, CAccount& account);
    bool WriteAccount(const std::string& strAccount, const CAccount& account);
    /** Writes the entry under its account and nEntryNum. A comment holding a NUL
     *  byte is refused (false, nothing written): its tail would be read back as
     *  packed extras. */
    bool WriteAccountingEntry(uint64_t nEntryNum, const CAccountingEntry& acentry);
    /** The same under the next nAccountingEntryNumber (used up even on failure). */
    bool WriteAccountingEntry(const CAccountingEntry& acentry);
    /** Appends the entries of strAccount ("*": all accounts) in key order.
     *  Throws std::runtime_error "CWalletDB::ListAccountCreditDebit() : cannot
     *  create DB cursor" or "... : error scanning DB", and the stream's failure
     *  for an entry that does not decode. */
    void ListAccountCreditDebit(const std::string& strAccount, std::list<CAccountingEntry>& entries);
    int64_t GetAccountCreditDebit(const std::string& strAccount);

    /** The scan of the whole file into pwallet (Part of CWallet::LoadWallet):
     *  every record decoded, old transaction records repaired, the version stamp
     *  raised and order positions given, in that order; nothing is written
     *  unless the scan was clean. Takes cs_walletState. */
    WalletLoadResult LoadWallet(CWallet* pwallet);
    /** The ids of all "tx" records. Takes cs_walletState. */
    WalletLoadResult FindWalletTx(CWallet* pwallet, std::vector<uint256>& vTxHash);
    /** Erases every "tx" record (not the wallet's map), in one transaction
     *  with the "rescanowed" record of a scan from the genesis block: a crash
     *  leaves the file as it was or emptied with the scan owed. */
    WalletLoadResult ZapWalletTx(CWallet* pwallet);
    /** Gives order positions to unordered transactions and default-account
     *  entries by time, shifting later ordered items; 0 or WALLET_WRITE_FAILED.
     *  Takes cs_walletState. */
    WalletLoadResult ReorderTransactions(CWallet* pwallet);

    /** Salvages the damaged strFile into a new file of that name. With
     *  fOnlyKeys only the key records that read back are kept, with the
     *  default key and the key-pool entries whose keys were kept. The damaged
     *  file is replaced only once a new one has been written, and stays as
     *  "wallet.<time>.bak" in the data directory. The new file holds the
     *  "rescanowed" record of a scan from the genesis block: the transactions
     *  left out or lost come back only through it. The report says what
     *  happened (nothing found, failed, complete or partial) and what was lost.
     *  Runs before the wallet is loaded. */
    static void Recover(CDBEnv& dbenv, const std::string& strFile, bool fOnlyKeys, CWalletSalvageReport& report);
    /** The same; true only for a COMPLETE salvage. */
    static bool Recover(CDBEnv& dbenv, std::string strFile, bool fOnlyKeys);
    /** Recover of every record: the recovery function of CDBEnv::Verify. */
    static bool Recover(CDBEnv& dbenv, std::string strFile);
};

// ---------------------------------------------------------------------------
// Keeping the file safe.

/** What the flush thread remembers between its passes. */
struct CWalletFlushState {
    unsigned int nLastSeen;
    unsigned int nLastFlushed;
    int64_t nLastWalletUpdate;
};

/** One pass of the flush thread: once nWalletDBUpdated has changed and then
 *  stayed still for 2 seconds, and no file of the environment is in use, closes
 *  strFile's handle and detaches the file. Only tries cs_dbEnvFiles. True when
 *  it flushed. */
bool FlushWalletDBPass(const std::string& strFile, CWalletFlushState& state);

/** Starts the flush thread on a copy of strFile; only the first call in the
 *  process starts one, and it ends with fShutdown. The caller checks
 *  -flushwallet. */
void StartWalletFlushThread(const std::string& strFile);
/** Returns once no flush thread runs; the orderly stop calls it, with fShutdown
 *  set, before the environment the thread uses is flushed and destroyed. It
 *  wakes the thread from its nap between passes. */
void WaitForWalletFlushThread();

/** Copies the wallet file to strDest (a file, or a directory that receives the
 *  file under its own name) once no handle uses it: through a temporary file
 *  that is synced and renamed into place, so an existing destination is
 *  replaced whole or not at all. A symbolic link at the destination stays: its
 *  target is replaced. Refuses a destination that is the wallet file itself, a
 *  file of the node (IsNodeFilePath), anything but a regular file (a device, a
 *  pipe, a socket), a name longer than the system allows or another user's
 *  file. False for a wallet without a file, during shutdown, or on failure,
 *  with the cause (logged) in strErrorRet. */
bool BackupWallet(const CWallet& wallet, const std::string& strDest, std::string& strErrorRet);
/** BackupWallet for a caller that needs no cause. */
bool BackupWallet(const CWallet& wallet, const std::string& strDest);

/** The names, in order, of the files in the data directory other than the
 *  wallet file (or its link's target) that still hold one of wallet's private
 *  keys in the clear: older copies of the wallet file that its encryption does
 *  not reach, such as the "wallet.<time>.bak" a salvage keeps or a backup
 *  made there. A Berkeley DB file, and any file with a salvage backup's name,
 *  is searched for the stored form of a private key whose public key the
 *  wallet holds; a salvage backup that cannot be read is named as well.
 *  Nothing is changed or removed. Empty for a wallet without a file. */
std::vector<std::string> FindUnencryptedWalletCopies(const CWallet& wallet);

#endif // QUORVANE_WALLETDB_H
