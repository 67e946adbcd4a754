// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_MAIN_H
#define QUORVANE_MAIN_H

// The chain core. Transactions and blocks as records: their members and their
// byte forms, the same for peers, disk and hashing except that a block read or
// written with the hash or header-only flag is its 80-byte header alone. Then
// the checks of a transaction by itself, the chain parameters and the chain
// state with its lock, the block-index entries with their stored form and the
// locators, rewards, targets and chain trust, the chain queries with the wallets
// that receive chain events, and the memory pool.

#include "bignum.h"
#include "script.h"
#include "serialize.h"
#include "sync.h"
#include "uint256.h"
#include "util.h"

#include <atomic>
#include <cassert>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

class CBlock;
class CBlockIndex;
class CBlockTxCache;
class CDiskTxPos;
class CTransaction;
class CTxDB;
class CTxIndex;

/** The fetched inputs of a transaction: per previous transaction id, its index
 *  record and the transaction. One entry serves every input spending that id. */
typedef std::map<uint256, std::pair<CTxIndex, CTransaction>> PrevTxMap;

// ---------------------------------------------------------------------------
// Consensus limits stated as constants.

/** Every output value, every spent output value and every running sum of them
 *  lies in 0 .. MAX_MONEY (26,298,000 coins). */
static const int64_t MAX_MONEY = 26298000 * UNITS_PER_COIN;
inline bool MoneyRange(int64_t nValue) { return nValue >= 0 && nValue <= MAX_MONEY; }

/** Largest serialized block, and largest serialized transaction, in bytes. */
static const unsigned int MAX_BLOCK_SIZE = 10000000;
/** Below this a lock time is a block height, from it on a time in seconds. */
static const unsigned int LOCKTIME_THRESHOLD = 500000000;
/** The last height at which a proof-of-work block is accepted. */
static const int LAST_POW_BLOCK = 525960;
/** Best height from which the 180-second spacing and the hard-fork stake limit apply. */
static const int SPACING_FORK_HEIGHT = 892001;
/** The retargeting time span, in seconds. */
static const int64_t TARGET_TIMESPAN = 960;
/** The fee per started 1,000 bytes, in base units. */
static const int64_t MIN_TX_FEE = 10000;

/** A reference to a transaction output: 36 bytes, the transaction id then the
 *  output index. Null (the default) is hash 0 and index 0xFFFFFFFF. */
class COutPoint
{
public:
    uint256 hash;
    uint32_t n;

    COutPoint() { SetNull(); }
    COutPoint(const uint256& hashIn, uint32_t nIn) : hash(hashIn), n(nIn) {}

    void SetNull()
    {
        hash = 0;
        n = std::numeric_limits<uint32_t>::max();
    }
    bool IsNull() const { return hash == 0 && n == std::numeric_limits<uint32_t>::max(); }

    friend bool operator<(const COutPoint& a, const COutPoint& b) { return a.hash < b.hash || (a.hash == b.hash && a.n < b.n); }
    friend bool operator==(const COutPoint& a, const COutPoint& b) { return a.hash == b.hash && a.n == b.n; }
    friend bool operator!=(const COutPoint& a, const COutPoint& b) { return !(a == b); }

    /** "COutPoint(<first 10 hex digits of hash>, <n>)". */
    std::string ToString() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(hash);
        READWRITE(n);
    }
    ADD_SERIALIZE_METHODS
};

/** A transaction input: the output it spends, its signature script and its
 *  sequence number (0xFFFFFFFF, the default, marks it final). */
class CTxIn
{
public:
    COutPoint prevout;
    CScript scriptSig;
    uint32_t nSequence;

    CTxIn() : nSequence(std::numeric_limits<uint32_t>::max()) {}
    explicit CTxIn(const COutPoint& prevoutIn, const CScript& scriptSigIn = CScript(),
                   uint32_t nSequenceIn = std::numeric_limits<uint32_t>::max())
        : prevout(prevoutIn), scriptSig(scriptSigIn), nSequence(nSequenceIn)
    {
    }

    friend bool operator==(const CTxIn& a, const CTxIn& b)
    {
        return a.prevout == b.prevout && a.scriptSig == b.scriptSig && a.nSequence == b.nSequence;
    }
    friend bool operator!=(const CTxIn& a, const CTxIn& b) { return !(a == b); }

    /** The outpoint, then the coinbase data in hex or the start of the script
     *  text, then the sequence number when it is not final. */
    std::string ToString() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(prevout);
        READWRITE(scriptSig);
        READWRITE(nSequence);
    }
    ADD_SERIALIZE_METHODS
};

/** A transaction output: an amount in base units and the script that spends it.
 *  The default output is null (value -1); an empty output has value 0 and an
 *  empty script. */
class CTxOut
{
public:
    int64_t nValue;
    CScript scriptPubKey;

    CTxOut() { SetNull(); }
    CTxOut(int64_t nValueIn, const CScript& scriptPubKeyIn) : nValue(nValueIn), scriptPubKey(scriptPubKeyIn) {}

    void SetNull()
    {
        nValue = -1;
        scriptPubKey.clear();
    }
    bool IsNull() const { return nValue == -1; }
    bool IsEmpty() const { return nValue == 0 && scriptPubKey.empty(); }

    friend bool operator==(const CTxOut& a, const CTxOut& b) { return a.nValue == b.nValue && a.scriptPubKey == b.scriptPubKey; }
    friend bool operator!=(const CTxOut& a, const CTxOut& b) { return !(a == b); }

    /** "CTxOut(empty)", "CTxOut(error)" for a script under 6 bytes, or the amount
     *  and the script text. */
    std::string ToString() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(nValue);
        READWRITE(scriptPubKey);
    }
    ADD_SERIALIZE_METHODS
};

/** The purpose of a fee query; the base fee is the same in every mode. */
enum GetMinFee_mode {
    FEE_MODE_BLOCK = 0, // block templates
    FEE_MODE_RELAY = 1, // memory-pool acceptance
    FEE_MODE_SEND = 2,  // the wallet's payments and fee estimates
};

/** A transaction: version, own timestamp, inputs, outputs and lock time. The
 *  members after the version are serialized with the transaction's version as
 *  their serialization version. */
class CTransaction
{
public:
    static const int32_t CURRENT_VERSION = 1;

    int32_t nVersion;
    uint32_t nTime;
    std::vector<CTxIn> vin;
    std::vector<CTxOut> vout;
    uint32_t nLockTime;
    // In memory only: score of failed checks charged to the sender. The const
    // checks raise it, so it is mutable.
    mutable int nMisbehaviour;

    CTransaction() { SetNull(); }

    /** Version 1, the network-adjusted time now, no inputs or outputs, lock time 0,
     *  score 0. */
    void SetNull();
    bool IsNull() const { return vin.empty() && vout.empty(); }

    /** The transaction id: double SHA-256 of the byte form. */
    uint256 GetHash() const;

    /** Reads the transaction stored at pos in the block files (see blockfile.h);
     *  with pfileRet the file is left open at it and handed over. */
    bool ReadFromDisk(CDiskTxPos pos, FILE** pfileRet = nullptr);
    /** Reads the transaction that prevout names through the transaction index (see
     *  txdb-leveldb.h); false, with the transaction reset, when it is not found. */
    bool ReadFromDisk(CTxDB& txdb, COutPoint prevout, CTxIndex& txindexRet);
    bool ReadFromDisk(CTxDB& txdb, COutPoint prevout);
    bool ReadFromDisk(COutPoint prevout);

    /** One input with a null outpoint, and at least one output. */
    bool IsCoinBase() const { return vin.size() == 1 && vin[0].prevout.IsNull() && !vout.empty(); }
    /** A first input that spends something, at least two outputs, the first one
     *  empty. Never true of a coinbase. */
    bool IsCoinStake() const
    {
        return !vin.empty() && !vin[0].prevout.IsNull() && vout.size() >= 2 && vout[0].IsEmpty();
    }

    /** The kind, the id's first 10 hex digits and the fields, then one line per
     *  input and per output. */
    std::string ToString() const;

    /** Adds nScore to the misbehaviour score and passes fResult through, so a
     *  check can write `return Misbehave(100, error(...))`. */
    bool Misbehave(int nScore, bool fResult) const
    {
        nMisbehaviour += nScore;
        return fResult;
    }

    /** The context-free consensus checks every transaction must pass, loose or in
     *  a block. On failure logs the reason (except for a repeated input), raises
     *  nMisbehaviour by 10 or 100 and returns false. */
    bool CheckTransaction() const;

    /** The relay policy on the transaction alone: version at most 1, push-only
     *  signature scripts of at most 500 bytes, standard non-zero outputs, and
     *  canonical pushes while fEnforceCanonical is set. Logs nothing. */
    bool IsStandard() const;

    /** Lock-time finality at a height and time; 0 for either means the best height
     *  or the adjusted time. Reads nBestHeight, so a 0 height needs cs_main. */
    bool IsFinal(int nBlockHeight = 0, int64_t nBlockTime = 0) const;

    /** Signature operations counted the legacy way over all input and output scripts. */
    unsigned int GetLegacySigOpCount() const;

    /** The least fee for nBytes serialized bytes joining a block of nBlockSize bytes
     *  (1: no block meant, the fee never grows with block fill); at most MAX_MONEY. */
    int64_t GetMinFee(unsigned int nBlockSize, enum GetMinFee_mode mode, unsigned int nBytes) const;

    // Inputs against the chain and the pool. The position (1, 1, 1) stands for
    // the memory pool: a record at it describes a pooled transaction, a spend
    // marked with it is a spend by a pooled transaction.

    /** Collects into inputsRet, once per previous transaction id, the index record
     *  and the transaction each input spends: from mapPendingIndex when connecting
     *  or building a block, else from the index database with the block files, or
     *  from the memory pool (a pooled one gets a record of null spends). False with
     *  fInvalid clear: a previous transaction is missing for now (logged unless
     *  building). False with fInvalid set: an output index out of range, logged,
     *  score 100. With pcache, which must be made for mapPendingIndex,
     *  transactions from the block files come from there when read before, and
     *  the queued records taken are moved out of mapPendingIndex until
     *  ConnectInputs puts the marked ones back; after a failure on the way the
     *  caller discards mapPendingIndex, as block connection does (see
     *  CBlockTxCache). Needs cs_main; takes mempool.cs_pool for each pool lookup. */
    bool FetchInputs(CTxDB& txdb, const std::map<uint256, CTxIndex>& mapPendingIndex, bool fConnectingBlock,
                     bool fBuildingBlock, PrevTxMap& inputsRet, bool& fInvalid, CBlockTxCache* pcache = nullptr) const;

    /** The output input spends. Throws std::runtime_error when inputs lacks it. */
    const CTxOut& GetOutputFor(const CTxIn& input, const PrevTxMap& inputs) const;

    /** The sum of the spent outputs' values (0 for a coinbase), unchecked; inputs
     *  must hold every spent output (GetOutputFor throws otherwise). */
    int64_t GetValueIn(const PrevTxMap& inputs) const;

    /** The sum of the output values. Throws std::runtime_error when a value or the
     *  running sum leaves the money range. */
    int64_t GetValueOut() const;

    /** The relay policy on the fetched inputs: every spent output has a standard
     *  template and every signature script pushes exactly the items it needs
     *  (with those of a pay-to-script-hash redeem script). Logs nothing; throws as
     *  GetOutputFor. */
    bool AreInputsStandard(const PrevTxMap& inputs) const;

    /** The signature operations of the redeem scripts of pay-to-script-hash
     *  inputs; throws as GetOutputFor. */
    unsigned int GetP2SHSigOpCount(const PrevTxMap& inputs) const;

    /** Checks the fetched inputs (inputs must come from FetchInputs) and marks each
     *  spent output with posSpendingTx in its own copy of inputs (a caller that
     *  needs its map no more moves it in); when connecting or building a block
     *  the changed records also go into mapPendingIndex.
     *  pindexBlock, the entry of the block meant to hold the transaction (may be
     *  null), decides coinbase and coinstake maturity. All cheap checks of all
     *  inputs run before the first signature. On failure logs at most one line
     *  (nothing while building, a short fee silently outside block connection),
     *  may raise nMisbehaviour and returns false; the caller then discards
     *  mapPendingIndex. Writes nothing to txdb. With pcache, the cache inputs
     *  were fetched with, a previous transaction is hashed once for all the
     *  inputs that spend it, and the transactions go back to the cache on
     *  success. Needs cs_main. */
    bool ConnectInputs(CTxDB& txdb, PrevTxMap inputs, std::map<uint256, CTxIndex>& mapPendingIndex,
                       const CDiskTxPos& posSpendingTx, const CBlockIndex* pindexBlock, bool fConnectingBlock,
                       bool fBuildingBlock, CBlockTxCache* pcache = nullptr) const;

    /** Clears in txdb the spent marks of every input and erases the transaction's
     *  own index record. False, logged, when a record is missing, too short or not
     *  written; the marks of earlier inputs are then already cleared in txdb, so
     *  the caller works inside a batch it can drop. Needs cs_main. */
    bool DisconnectInputs(CTxDB& txdb) const;

    /** The coin-days of the inputs whose blocks are at least nStakeMinAge older
     *  than this transaction; inputs not found in the main chain add nothing.
     *  False, with nCoinAge 0, when the transaction is older than an input or an
     *  input's block cannot be read. Reads only txdb and the block files. */
    bool GetCoinAge(CTxDB& txdb, uint64_t& nCoinAge) const;

    /** CTxMemPool::accept of this transaction into the global mempool. */
    bool AcceptToMemoryPool(CTxDB& txdb, bool fCheckInputs = true, bool* pfMissingInputs = nullptr) const;

    /** Equal byte forms; the misbehaviour score takes no part. */
    friend bool operator==(const CTransaction& a, const CTransaction& b)
    {
        return a.nVersion == b.nVersion && a.nTime == b.nTime && a.vin == b.vin && a.vout == b.vout && a.nLockTime == b.nLockTime;
    }
    friend bool operator!=(const CTransaction& a, const CTransaction& b) { return !(a == b); }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(this->nVersion);
        nVersion = this->nVersion;
        READWRITE(nTime);
        READWRITE(vin);
        READWRITE(vout);
        READWRITE(nLockTime);
    }
    ADD_SERIALIZE_METHODS
};

/** A transaction with the id of its block and its merkle branch. The members
 *  after the transaction are serialized with the transaction's version. */
class CMerkleTx : public CTransaction
{
public:
    uint256 hashBlock;
    std::vector<uint256> vMerklePath;
    int32_t nIndexInBlock;
    mutable bool fPathVerified; // in memory only

    CMerkleTx() { Init(); }
    CMerkleTx(const CTransaction& txIn) : CTransaction(txIn) { Init(); }

    void Init()
    {
        hashBlock = 0;
        vMerklePath.clear();
        nIndexInBlock = -1;
        fPathVerified = false;
    }

    /** Finds this transaction in pblock (or, when null, in the block the
     *  transaction index names) and stores the block id, the position and the
     *  merkle branch. Returns the depth of that block in the best chain, 0 when
     *  it is not there or the transaction is not found. Needs cs_main. */
    int SetMerkleBranch(const CBlock* pblock = nullptr);
    /** Depth of hashBlock in the best chain (1 at the tip), 0 when not there or
     *  the branch does not lead to the block's merkle root. Needs cs_main. */
    int GetDepthInMainChainINTERNAL(CBlockIndex*& pindexRet) const;
    /** As above, but -1 when the depth is 0 and the pool does not hold the
     *  transaction either. Needs cs_main. */
    int GetDepthInMainChain(CBlockIndex*& pindexRet) const;
    int GetDepthInMainChain() const
    {
        CBlockIndex* pindexRet;
        return GetDepthInMainChain(pindexRet);
    }
    bool IsInMainChain() const
    {
        CBlockIndex* pindexRet;
        return GetDepthInMainChainINTERNAL(pindexRet) > 0;
    }
    /** Blocks a coinbase or coinstake still needs before the wallet spends it;
     *  0 for other transactions. Needs cs_main. */
    int GetBlocksToMaturity() const;
    /** Submits the transaction to the memory pool (see CTxMemPool::accept). */
    bool AcceptToMemoryPool(CTxDB& txdb, bool fCheckInputs);
    bool AcceptToMemoryPool();

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(*static_cast<CTransaction*>(this));
        nVersion = this->nVersion;
        READWRITE(hashBlock);
        READWRITE(vMerklePath);
        READWRITE(nIndexInBlock);
    }
    ADD_SERIALIZE_METHODS
};

/** A block: the 80-byte header, then (unless the stream type has the hash or
 *  header-only flag) the transactions and the block signature. Reading with
 *  either flag empties the transactions and the signature. */
class CBlock
{
public:
    static const int32_t CURRENT_VERSION = 6;

    // The header, 80 bytes in this order.
    int32_t nVersion;
    uint256 hashPrevBlock;
    uint256 hashMerkleRoot;
    uint32_t nTime;
    uint32_t nBits;
    uint32_t nNonce;

    std::vector<CTransaction> vtx;
    std::vector<unsigned char> vchBlockSig;
    mutable std::vector<uint256> vMerkleTree; // in memory only, filled by BuildMerkleTree
    mutable int nMisbehaviour;                // in memory only

    CBlock() { SetNull(); }

    /** Version 6, the other header fields 0, no transactions, no signature. */
    void SetNull()
    {
        nVersion = CURRENT_VERSION;
        hashPrevBlock = 0;
        hashMerkleRoot = 0;
        nTime = 0;
        nBits = 0;
        nNonce = 0;
        vtx.clear();
        vchBlockSig.clear();
        vMerkleTree.clear();
        nMisbehaviour = 0;
    }
    bool IsNull() const { return nBits == 0; }

    /** The block id: HashSph of the 80 header bytes. */
    uint256 GetHash() const;
    int64_t GetBlockTime() const { return static_cast<int64_t>(nTime); }

    /** Appends the block to the block files and returns where it lies; false, with
     *  nothing indexed, on any failed write (see blockfile.h). Needs cs_main. */
    bool WriteToDisk(unsigned int& nFileRet, unsigned int& nBlockPosRet);
    /** Reads the block stored at a position, or at an index entry's position. */
    bool ReadFromDisk(unsigned int nFile, unsigned int nBlockPos, bool fReadTransactions = true);
    bool ReadFromDisk(const CBlockIndex* pindex, bool fReadTransactions = true);

    /** At least two transactions and the second is a coinstake. */
    bool IsProofOfStake() const { return vtx.size() > 1 && vtx[1].IsCoinStake(); }
    bool IsProofOfWork() const { return !IsProofOfStake(); }

    /** Writes the header, each transaction and the merkle tree to the log. */
    void print() const;

    /** Adds nScore to the misbehaviour score and returns fResult. */
    bool Misbehave(int nScore, bool fResult) const
    {
        nMisbehaviour += nScore;
        return fResult;
    }

    /** The staked output and the coinstake time; (null, 0) for proof of work. */
    std::pair<COutPoint, unsigned int> GetProofOfStake() const
    {
        return IsProofOfStake() ? std::make_pair(vtx[1].vin[0].prevout, vtx[1].nTime)
                                : std::make_pair(COutPoint(), 0u);
    }

    // --- Checks that need nothing but the block -------------------------------

    /** The context-free rules: size, proof of work (fCheckPOW), clock, coinbase
     *  and coinstake placement, block signature (fCheckSig), each transaction,
     *  duplicates, signature operations and merkle root (fCheckMerkleRoot).
     *  Sets nCoinbaseMaturity to 50 once the best height is 2. Refusals log,
     *  raise nMisbehaviour and return false. Needs cs_main. */
    bool CheckBlock(bool fCheckPOW = true, bool fCheckMerkleRoot = true, bool fCheckSig = true) const;
    /** Proof of work: true exactly when vchBlockSig is empty. Proof of stake:
     *  vchBlockSig verifies the block id under the pay-to-pubkey key of the
     *  coinstake's second output. */
    bool CheckBlockSignature() const;
    /** Fills vMerkleTree (leaves first, root last) and returns the root; 0 for
     *  a block without transactions. */
    uint256 BuildMerkleTree() const;
    /** The branch of the transaction at nIndex, leaf level first. */
    std::vector<uint256> GetMerkleBranch(int nIndex) const;
    /** The root that hash reaches through vMerkleBranch at nIndex; 0 for -1. */
    static uint256 CheckMerkleBranch(uint256 hash, const std::vector<uint256>& vMerkleBranch, int nIndex);
    /** Bit 0 of the block id. */
    unsigned int GetStakeEntropyBit() const;
    /** Sum of the transactions' coin age in coin-days (1 when it is 0); false
     *  when one of them has none. Needs cs_main. */
    bool GetCoinAge(uint64_t& nCoinAge) const;

    // --- The chain (cs_main held for all of these) ----------------------------

    /** Applies the stored and indexed block at pindex to the transaction index
     *  inside txdb's open batch: inputs, signature operations, rewards, the
     *  developer fund, nMint and nMoneySupply, the index records and the
     *  parent's successor link. fJustCheck is not used. Commits nothing and
     *  notifies no wallet: the caller does both after its commit. */
    bool ConnectBlock(CTxDB& txdb, CBlockIndex* pindex, bool fJustCheck = false);
    /** Undoes ConnectBlock inside txdb's open batch. */
    bool DisconnectBlock(CTxDB& txdb, CBlockIndex* pindex);
    /** Makes pindexNew (this block's entry) the tip: by extension or by a
     *  reorganisation inside one batch of txdb, which must have none open. The
     *  best-chain globals change only after a commit and always name the last
     *  block committed. */
    bool SetBestChain(CTxDB& txdb, CBlockIndex* pindexNew);
    /** Connects pindexNew on top of the tip inside txdb's open batch and commits. */
    bool SetBestChainInner(CTxDB& txdb, CBlockIndex* pindexNew);
    /** Enters the block stored at (nFile, nBlockPos) into the block tree and the
     *  index database and makes it the tip when its chain trust is higher. */
    bool AddToBlockIndex(unsigned int nFile, unsigned int nBlockPos, const uint256& hashProofOfStake);
    /** The rules that need the parent, then storage, indexing and relay. */
    bool AcceptBlock();

    /** Moves nTime forward to the adjusted time when it lies behind it; a time
     *  ahead of the adjusted time is kept. The previous entry is not read. */
    void UpdateTime(const CBlockIndex* pindexPrev);

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(this->nVersion);
        nVersion = this->nVersion;
        READWRITE(hashPrevBlock);
        READWRITE(hashMerkleRoot);
        READWRITE(nTime);
        READWRITE(nBits);
        READWRITE(nNonce);
        if (!(nType & (STREAM_TYPE_HASH | STREAM_TYPE_HEADER_ONLY))) {
            READWRITE(vtx);
            READWRITE(vchBlockSig);
        } else if (ser_action.ForRead()) {
            vtx.clear();
            vchBlockSig.clear();
        }
    }
    ADD_SERIALIZE_METHODS
};

// ---------------------------------------------------------------------------
// Chain parameters. Loaded with the main-network values; the chain start-up
// writes the test-network values once, before any node thread runs, and after
// that only the writers named below change them.

/** Target block spacing in seconds: 60, set to 180 for good by
 *  GetNextTargetRequired once the best height reaches SPACING_FORK_HEIGHT.
 *  Written under cs_main. */
extern uint32_t nTargetSpacing;
extern uint32_t nStakeMinAge;      // 86,400 s (test network 900)
extern uint32_t nStakeMaxAge;      // all 32 bits: stake weight is never capped in practice
extern uint32_t nModifierInterval; // 600 s (test network 60)
/** Blocks before a coinbase or coinstake output may be spent: 50 (test network 10);
 *  the block checks force 50 once the best height is 2 or more. Under cs_main. */
extern int32_t nCoinbaseMaturity;
/** The least amount the developer-fund output of a proof-of-work coinbase pays. */
extern int64_t devCoin;
/** The user's fee per started 1,000 bytes; written by options, RPC and settings. */
extern int64_t nTransactionFee;
extern int64_t nReserveBalance;     // kept back from staking by the wallet
extern int64_t nMinimumInputValue;  // smallest output the wallet selects as an input
/** Prefix of signed messages. */
extern const std::string strMessageMagic;

/** Easiest proof-of-work target (compact 0x1e0fffff; 0x1f00ffff on the test network). */
extern CBigNum bnProofOfWorkLimit;
/** Easiest proof-of-stake target below SPACING_FORK_HEIGHT (0x1e0fffff). */
extern CBigNum bnProofOfStakeLimit;
/** Easiest proof-of-stake target from SPACING_FORK_HEIGHT on (0x1d3fffff). */
extern CBigNum bnProofOfStakeHardforkLimit;
/** The test network's proof-of-work limit (0x1f00ffff). */
extern CBigNum bnProofOfWorkLimitTestNet;

/** Ids of the genesis blocks of the two networks. */
extern const uint256 hashGenesisBlock;
extern const uint256 hashGenesisBlockTestNet;
/** The genesis merkle root, the same on both networks. */
extern const uint256 hashGenesisMerkleRoot;

/** Canonical pushes are part of the relay policy ("-enforcecanonical", default on). */
extern bool fEnforceCanonical;
/** Stored index records older than a day supply their cached block hash
 *  ("-fastindex", default on); set before the block index is loaded. */
extern bool fUseFastIndex;

// ---------------------------------------------------------------------------
// Chain state. Every global here is guarded by cs_main, taken first of all core
// locks (then the wallet's, then the memory pool's cs_pool); the exception is
// nTransactionsUpdated, which any thread reads and raises without a lock.

extern CRecursiveLock cs_main;
/** Every known block; owns its entries, which live until the process ends. */
extern std::map<uint256, CBlockIndex*> mapBlockIndex;
extern CBlockIndex* pindexGenesisBlock;
extern CBlockIndex* pindexBest;       // tip of the best chain, null before the chain start
extern uint256 hashBestChain;
extern int32_t nBestHeight;           // -1 while there is no chain
extern uint256 nBestChainTrust;
extern uint256 nBestInvalidTrust;     // highest trust seen on a chain found invalid
extern int64_t nTimeBestReceived;
/** Raised on every change of the memory pool and of the best chain; block
 *  builders compare it with the value they saw last. */
extern std::atomic<uint32_t> nTransactionsUpdated;
/** Stakes (kernel outpoint, coinstake time) of the blocks in the index. */
extern std::set<std::pair<COutPoint, unsigned int>> setStakeSeen;
/** Blocks whose parent is unknown, owned by this map, and the same by parent. */
extern std::map<uint256, CBlock*> mapOrphanBlocks;
extern std::multimap<uint256, CBlock*> mapOrphanBlocksByPrev;
extern std::set<std::pair<COutPoint, unsigned int>> setStakeSeenOrphan;
/** The chain heights peers announced (window 5, starting with one 0). */
extern CMedianFilter<int> cPeerBlockCounts;

// ---------------------------------------------------------------------------
// Positions in the block files and the transaction index.

/** Where a transaction lies: block file number, offset of its block and offset
 *  of the transaction in that file; 12 bytes. Null (the default) is file
 *  0xFFFFFFFF, both offsets 0. */
class CDiskTxPos
{
public:
    uint32_t nFile;
    uint32_t nBlockPos;
    uint32_t nTxPos;

    CDiskTxPos() { SetNull(); }
    CDiskTxPos(uint32_t nFileIn, uint32_t nBlockPosIn, uint32_t nTxPosIn)
        : nFile(nFileIn), nBlockPos(nBlockPosIn), nTxPos(nTxPosIn)
    {
    }

    void SetNull()
    {
        nFile = std::numeric_limits<uint32_t>::max();
        nBlockPos = 0;
        nTxPos = 0;
    }
    bool IsNull() const { return nFile == std::numeric_limits<uint32_t>::max(); }

    friend bool operator==(const CDiskTxPos& a, const CDiskTxPos& b)
    {
        return a.nFile == b.nFile && a.nBlockPos == b.nBlockPos && a.nTxPos == b.nTxPos;
    }
    friend bool operator!=(const CDiskTxPos& a, const CDiskTxPos& b) { return !(a == b); }
    friend bool operator<(const CDiskTxPos& a, const CDiskTxPos& b)
    {
        return std::tie(a.nFile, a.nBlockPos, a.nTxPos) < std::tie(b.nFile, b.nBlockPos, b.nTxPos);
    }

    /** "null", or "(nFile=%u, nBlockPos=%u, nTxPos=%u)". */
    std::string ToString() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(nFile);
        READWRITE(nBlockPos);
        READWRITE(nTxPos);
    }
    ADD_SERIALIZE_METHODS
};

/** The index record of a confirmed transaction: its position and, per output,
 *  null while unspent or the position of the spending transaction. Stored with
 *  the stream version in front (not with the hash type); the version read back
 *  is dropped. */
class CTxIndex
{
public:
    CDiskTxPos posTx;
    std::vector<CDiskTxPos> vSpent;

    CTxIndex() { SetNull(); }
    /** A new transaction at posIn with all nOutputs outputs unspent. */
    CTxIndex(const CDiskTxPos& posIn, unsigned int nOutputs) : posTx(posIn), vSpent(nOutputs) {}

    void SetNull()
    {
        posTx.SetNull();
        vSpent.clear();
    }
    bool IsNull() const { return posTx.IsNull(); }

    /** Depth in the best chain of the block holding the transaction, 0 when it
     *  is not there. Needs cs_main. */
    int GetDepthInMainChain() const;

    friend bool operator==(const CTxIndex& a, const CTxIndex& b) { return a.posTx == b.posTx && a.vSpent == b.vSpent; }
    friend bool operator!=(const CTxIndex& a, const CTxIndex& b) { return !(a == b); }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        if (!(nType & STREAM_TYPE_HASH)) {
            int32_t nSerVersion = nVersion;
            READWRITE(nSerVersion);
        }
        READWRITE(posTx);
        // Vectors are read in batches of 5,000,000 bytes, so a forged count costs
        // no more memory than the bytes that back it.
        READWRITE(vSpent);
    }
    ADD_SERIALIZE_METHODS
};

/** The previous transactions that one block connection has read from the block
 *  files, by position, so that inputs spending the same transaction read it once.
 *  FetchInputs lends a cached transaction to the inputs it fills, moving rather
 *  than copying it (a transaction with many outputs would otherwise be copied
 *  for each input that spends it); ConnectInputs hands them back through
 *  Reclaim. A transaction lent and not reclaimed is read again when next
 *  needed. Belongs to one block connection, under cs_main. */
class CBlockTxCache
{
    std::map<uint256, CTxIndex>& mapPendingIndex; // the connection's queued records
    std::map<CDiskTxPos, CTransaction> mapTx;
    std::map<CDiskTxPos, uint256> mapHash; // ids of what was read, lent or not

public:
    /** For the block connection whose queued index records are mapPendingIndexIn. */
    explicit CBlockTxCache(std::map<uint256, CTxIndex>& mapPendingIndexIn) : mapPendingIndex(mapPendingIndexIn) {}

    bool IsFor(const std::map<uint256, CTxIndex>& mapPendingIndexIn) const { return &mapPendingIndexIn == &mapPendingIndex; }
    /** Moves the queued record of hash (which must be there) into txindex, for
     *  ConnectInputs to put back marked: a record of many outputs is not copied
     *  for each input that spends it. */
    void LendRecord(const uint256& hash, CTxIndex& txindex);
    /** Moves the transaction read before from pos into tx; false when there is none. */
    bool Lend(const CDiskTxPos& pos, CTransaction& tx);
    /** Moves into the cache every transaction of inputs that came from the block
     *  files (those of the memory pool stay out); inputs is to be discarded then. */
    void Reclaim(PrevTxMap& inputs);
    /** The id of tx, fetched with the index record txindex: computed once per
     *  position in the block files, every time for the memory pool's. */
    uint256 GetHash(const CTxIndex& txindex, const CTransaction& tx);
};

// ---------------------------------------------------------------------------
// The block tree.

/** nFlags bits of a block-index entry. */
enum {
    BLOCK_PROOF_OF_STAKE = (1 << 0),  // the block is a proof-of-stake block
    BLOCK_STAKE_ENTROPY = (1 << 1),   // the block's stake entropy bit
    BLOCK_STAKE_MODIFIER = (1 << 2),  // a new stake modifier was generated here
};

/** One known block in the in-memory tree: its header, file position, links,
 *  chain trust, minting and stake bookkeeping. Owned by mapBlockIndex; read and
 *  written under cs_main. */
class CBlockIndex
{
public:
    const uint256* pBlockHash; // the key of this entry in mapBlockIndex; null before insertion
    CBlockIndex* pprev;
    CBlockIndex* pnext;        // next block on the best chain only
    uint32_t nFile;
    uint32_t nBlockPos;
    uint256 nCumulativeTrust;
    int32_t nHeight;
    int64_t nMint;
    int64_t nMoneySupply;
    uint32_t nFlags;
    uint64_t nStakeModifier;
    uint32_t nStakeModifierChecksum;
    COutPoint prevoutStake;    // null in proof-of-work blocks
    uint32_t nStakeTime;       // 0 in proof-of-work blocks
    uint256 hashProofOfStake;  // 0 in proof-of-work blocks

    // The block header, without the parent hash (that is pprev's hash).
    int32_t nVersion;
    uint256 hashMerkleRoot;
    uint32_t nTime;
    uint32_t nBits;
    uint32_t nNonce;

    /** Every number and hash 0, the pointers null, prevoutStake null. */
    CBlockIndex();
    /** The entry of a block just written at (nFileIn, nBlockPosIn); the caller
     *  links it, inserts it and fills height, trust and the stake fields. */
    CBlockIndex(unsigned int nFileIn, unsigned int nBlockPosIn, const CBlock& block);

    /** The 80-byte header as a block without transactions. */
    CBlock GetBlockHeader() const;

    /** Needs the entry to be in mapBlockIndex (pBlockHash set). */
    uint256 GetBlockHash() const
    {
        assert(pBlockHash != nullptr);
        return *pBlockHash;
    }
    int64_t GetBlockTime() const { return static_cast<int64_t>(nTime); }

    /** 2^256 / (target + 1) of nBits, the same for both kinds; 0 for a target
     *  that expands to zero or less. */
    uint256 GetBlockTrust() const;

    bool IsProofOfWork() const { return !(nFlags & BLOCK_PROOF_OF_STAKE); }
    bool IsProofOfStake() const { return nFlags & BLOCK_PROOF_OF_STAKE; }
    unsigned int GetStakeEntropyBit() const { return (nFlags & BLOCK_STAKE_ENTROPY) ? 1 : 0; }
    bool GeneratedStakeModifier() const { return nFlags & BLOCK_STAKE_MODIFIER; }

    /** Whether the entry lies on the best chain. */
    bool IsInMainChain() const { return pnext != nullptr || this == pindexBest; }

    /** Median of the times of this entry and up to ten ancestors. */
    int64_t GetMedianTimePast() const;

    /** Whether nRequired of the nToCheck entries from pstart back have a version
     *  of at least minVersion. */
    static bool IsSuperMajority(int minVersion, const CBlockIndex* pstart, unsigned int nRequired,
                                unsigned int nToCheck);

    /** One line with the links, position, height, minting, flags, stake fields,
     *  merkle root and block hash. Needs pBlockHash set. */
    std::string ToString() const;
};

/** The stored form of a block-index entry: the entry's fields with the hashes of
 *  its parent, of its best-chain successor and of itself (as last computed).
 *  188 bytes for proof of work, 260 for proof of stake. The links and the trust
 *  are not stored; the loader rebuilds them. */
class CDiskBlockIndex : public CBlockIndex
{
public:
    uint256 hashPrevBlock;
    uint256 hashNextBlock;
    mutable uint256 hashBlockCached; // 0 until GetBlockHash computes it

    CDiskBlockIndex() : hashPrevBlock(0), hashNextBlock(0), hashBlockCached(0) {}
    /** Copies pindex and takes the parent's and successor's hashes (0 where none);
     *  the own hash starts at 0, so writing computes it afresh. */
    explicit CDiskBlockIndex(const CBlockIndex* pindex);

    /** The block id. With fUseFastIndex, a record older than a day (by adjusted
     *  time) that holds a cached hash returns it; otherwise hashes the header and
     *  caches the result. */
    uint256 GetBlockHash() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        if (!(nType & STREAM_TYPE_HASH)) {
            int32_t nSerVersion = nVersion;
            READWRITE(nSerVersion);
        }
        READWRITE(hashNextBlock);
        READWRITE(nFile);
        READWRITE(nBlockPos);
        READWRITE(nHeight);
        READWRITE(nMint);
        READWRITE(nMoneySupply);
        READWRITE(nFlags);
        READWRITE(nStakeModifier);
        if (IsProofOfStake()) {
            READWRITE(prevoutStake);
            READWRITE(nStakeTime);
            READWRITE(hashProofOfStake);
        } else if (ser_action.ForRead()) {
            prevoutStake.SetNull();
            nStakeTime = 0;
            hashProofOfStake = 0;
        }
        READWRITE(this->nVersion);
        READWRITE(hashPrevBlock);
        READWRITE(hashMerkleRoot);
        READWRITE(nTime);
        READWRITE(nBits);
        READWRITE(nNonce);
        READWRITE(hashBlockCached);
    }
    ADD_SERIALIZE_METHODS
};

/** A place in the chain as block hashes, dense near the tip and sparse towards
 *  the genesis block, whose hash always comes last. Serialized with the stream
 *  version in front (not with the hash type), dropped when read. */
class CBlockLocator
{
public:
    std::vector<uint256> vBlockHashes;

    CBlockLocator() {}
    /** The locator of pindex (Set); needs cs_main. */
    explicit CBlockLocator(const CBlockIndex* pindex) { Set(pindex); }
    explicit CBlockLocator(const std::vector<uint256>& vHashesIn) : vBlockHashes(vHashesIn) {}

    void SetNull() { vBlockHashes.clear(); }
    bool IsNull() const { return vBlockHashes.empty(); }

    /** The hashes of pindex and its ancestors at distances 0..10, then gaps of 2,
     *  4, 8, ..., then the running network's genesis hash. Needs cs_main. */
    void Set(const CBlockIndex* pindex);

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        if (!(nType & STREAM_TYPE_HASH)) {
            int32_t nSerVersion = nVersion;
            READWRITE(nSerVersion);
        }
        READWRITE(vBlockHashes);
    }
    ADD_SERIALIZE_METHODS
};

// ---------------------------------------------------------------------------
// Rewards, targets and chain trust.

/** The proof-of-work subsidy, 50 coins, plus nFees (in the money range). */
int64_t GetProofOfWorkReward(int64_t nFees);

/** 7 percent a year: nCoinAge coin-days x 7,000,000 / 365 (truncated), plus nFees
 *  (in the money range). The subsidy never exceeds MAX_MONEY. */
int64_t GetProofOfStakeReward(int64_t nCoinAge, int64_t nFees);

/** The easiest compact target a block may claim nTime seconds after a block with
 *  target nBase: twice nBase, doubled again per started day, at most bnTargetLimit.
 *  A base that expands to zero or less gives the limit. */
uint32_t ComputeMaxBits(CBigNum bnTargetLimit, uint32_t nBase, int64_t nTime);
/** ComputeMaxBits with bnProofOfWorkLimit. */
uint32_t ComputeMinWork(uint32_t nBase, int64_t nTime);
/** ComputeMaxBits with bnProofOfStakeLimit, before and after the fork alike;
 *  nBlockTime is not read. */
uint32_t ComputeMinStake(uint32_t nBase, int64_t nTime, uint32_t nBlockTime);

/** The nearest entry of the asked kind at or before pindex, or the first entry of
 *  its chain when there is none; null for null. Needs cs_main. */
const CBlockIndex* GetLastBlockIndex(const CBlockIndex* pindex, bool fProofOfStake);

/** The compact target the next block of the asked kind must carry after
 *  pindexLast (may be null). Switches nTargetSpacing to 180 for good once the best
 *  height reaches SPACING_FORK_HEIGHT. Needs cs_main. */
uint32_t GetNextTargetRequired(const CBlockIndex* pindexLast, bool fProofOfStake);

/** Whether hash meets the compact target nBits, which must lie in 1 ..
 *  bnProofOfWorkLimit; logs the reason through error() when not. */
bool CheckProofOfWork(uint256 hash, uint32_t nBits);

// ---------------------------------------------------------------------------
// Chain queries and wallet registration.

/** What the chain core asks of a wallet. The wallet implements it; registered
 *  wallets receive the chain's events under cs_main. */
class CWalletInterface
{
public:
    virtual ~CWalletInterface() {}
    /** Records tx (with its branch in pblock, may be null) when it involves the
     *  wallet, or refreshes an existing record when fUpdate is set. */
    virtual bool AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock, bool fUpdate,
                                          bool fFindBlock) = 0;
    /** The value of the wallet's own outputs that tx spends. */
    virtual int64_t GetDebit(const CTransaction& tx) const = 0;
    /** Marks the wallet coins a coinstake taken off the chain spent as unspent. */
    virtual void DisableTransaction(const CTransaction& tx) = 0;
    virtual void ResendWalletTransactions(bool fForce) = 0;
    /** Stores the locator as the wallet's best-block record. */
    virtual void SetBestChain(const CBlockLocator& loc) = 0;
    /** Tells the wallet's views that a transaction it holds changed. */
    virtual void UpdatedTransaction(const uint256& hashTx) = 0;
    /** Pays the configured share of matured stake rewards to the charity address. */
    virtual void StakeForCharity() {}
    /** Logs the wallet's view of the block's generated transactions. */
    virtual void PrintWallet(const CBlock& block) { (void)block; }

    // What the peer-to-peer node asks of a wallet.

    /** Counts a peer's request for hash when the wallet keeps a request count
     *  for it (a payment it committed, a block it staked). */
    virtual void Inventory(const uint256& hash) { (void)hash; }
    /** Whether the wallet holds transaction hashTx; fFromMe then tells whether
     *  the wallet itself sent it. */
    virtual bool GetTransactionFromMe(const uint256& hashTx, bool& fFromMe) const
    {
        (void)hashTx;
        fFromMe = false;
        return false;
    }
    /** A public key from the key pool (fAllowReuse: the default key when the
     *  pool is empty); false when none can be given. */
    virtual bool GetKeyFromPool(CPubKey& key, bool fAllowReuse)
    {
        (void)key;
        (void)fAllowReuse;
        return false;
    }
};

/** The main wallet; null until the wallet is loaded. */
extern CWalletInterface* pwalletMain;
/** Stake for charity is switched on. */
extern std::atomic<bool> fGlobalStakeForCharity;

/** The wallets that receive chain events. Changed only by Register/UnregisterWallet
 *  under cs_setpwalletRegistered (at start-up and shutdown, while no node thread
 *  runs); read by the chain under cs_main. */
extern std::set<CWalletInterface*> setpwalletRegistered;
extern CRecursiveLock cs_setpwalletRegistered;
/** The entry FindBlockByHeight returned last; cleared at each new tip. Under cs_main. */
extern CBlockIndex* pblockindexFBBHLast;

void RegisterWallet(CWalletInterface* pwalletIn);
void UnregisterWallet(CWalletInterface* pwalletIn);

/** Forwards a transaction to every registered wallet: connected, to
 *  AddToWalletIfInvolvingMe; disconnected, a coinstake only, to DisableTransaction
 *  of the wallets it debits. Needs cs_main. */
void SyncWithWallets(const CTransaction& tx, const CBlock* pblock = nullptr, bool fUpdate = false,
                     bool fConnect = true);

/** Asks every registered wallet to rebroadcast its unconfirmed transactions. Needs cs_main. */
void ResendWalletTransactions(bool fForce = false);

/** The best-chain entry at nHeight; null outside 0 .. nBestHeight or before the
 *  chain start. Needs cs_main. */
CBlockIndex* FindBlockByHeight(int nHeight);

/** Whether the node is still catching up: no tip, a height below the checkpoint
 *  estimate, or an old tip that changed within the last 10 seconds. Needs cs_main. */
bool IsInitialBlockDownload();

/** The id of the block the orphan chain of pblockOrphan waits for: the parent hash
 *  of the oldest orphan reached through mapOrphanBlocks. Needs cs_main. */
uint256 WantedByOrphan(const CBlock* pblockOrphan);

// ---------------------------------------------------------------------------
// The memory pool.

/** An input inside the pool: the spending transaction as held by the pool and
 *  the index of the input; owns nothing. */
class CInPoint
{
public:
    const CTransaction* pSpendingTx;
    uint32_t nInputIndex;

    CInPoint() : pSpendingTx(nullptr), nInputIndex(std::numeric_limits<uint32_t>::max()) {}
    CInPoint(const CTransaction* ptxIn, uint32_t nIn) : pSpendingTx(ptxIn), nInputIndex(nIn) {}
    bool IsNull() const { return pSpendingTx == nullptr; }
};

/** The valid transactions not yet in a block, by id and by the outputs they spend.
 *  Every input of a pooled transaction has its entry in mapPoolSpends and nothing
 *  else does. cs_pool guards both maps; it is taken after cs_main and the wallet
 *  lock. Every change raises nTransactionsUpdated. */
class CTxMemPool
{
public:
    mutable CRecursiveLock cs_pool;
    std::map<uint256, CTransaction> mapPoolTx;
    std::map<COutPoint, CInPoint> mapPoolSpends;

    /** Stores tx under hash without any check; the caller holds cs_pool and has
     *  made sure no pooled transaction spends the same outputs. */
    bool addUnchecked(const uint256& hash, const CTransaction& tx);

    /** Removes tx when pooled, and with fRecursive first everything that spends its
     *  outputs, descendants before ancestors. A transaction not pooled changes
     *  nothing. Always true. */
    bool remove(const CTransaction& tx, bool fRecursive = false);

    /** Removes, with their descendants, the pooled transactions other than tx that
     *  spend one of tx's inputs. Always true. */
    bool removeConflicts(const CTransaction& tx);

    /** Decides whether a loose transaction enters the pool: the checks on the
     *  transaction alone, no coinbase or coinstake, the lock time, standardness
     *  (not on the test network), no duplicate, nothing already in the chain, no
     *  conflict with a pooled spend; then, with fCheckInputs, its inputs fetched
     *  from the chain and the pool, standard, the relay fee paid, and connected
     *  without writing anything. pfMissingInputs, when given, tells whether the
     *  refusal came from a previous transaction found nowhere. Every refusal
     *  returns false and leaves the pool unchanged; tx.nMisbehaviour may have
     *  grown. Callers normally hold cs_main; takes cs_pool for its own steps. */
    bool accept(CTxDB& txdb, const CTransaction& tx, bool fCheckInputs, bool* pfMissingInputs);

    void clear();

    /** All pooled ids in ascending order. */
    void queryHashes(std::vector<uint256>& vtxid) const;

    unsigned long size() const
    {
        HOLD_LOCK(cs_pool);
        return mapPoolTx.size();
    }

private:
    /** Takes the pooled transaction under hash and its spend entries out; needs cs_pool. */
    void removeOne(const uint256& hash);
};

extern CTxMemPool mempool;

// ---------------------------------------------------------------------------
// Block processing, chain start and chain services.

class CNode;

/** The developer-fund address of the running network and its output script. */
const std::string& GetDevFundAddress();
CScript GetDevFundScript();

/** Records a branch that failed to connect: raises and stores nBestInvalidTrust
 *  when pindexNew beats it (a missing parent counts as trust 0) and logs the
 *  branch and the tip. Needs cs_main. */
void InvalidChainFound(CBlockIndex* pindexNew);

/** The one entry for complete blocks, from a peer (pfrom) or a local source
 *  (null). Refuses known blocks and repeated stakes, runs CheckBlock, holds a
 *  block with an unknown parent as an orphan (a copy; the caller keeps pblock)
 *  and otherwise accepts it and the orphans waiting for it. True when accepted
 *  or held; pblock->nMisbehaviour carries what the peer is to be charged.
 *  Needs cs_main. */
bool ProcessBlock(CNode* pfrom, CBlock* pblock);

/** Chain start: the test-network parameters, the stored block index and, on an
 *  empty index with fAllowNew, the genesis block; then the stored checkpoint
 *  master key. False, logged, on any failure. Start-up thread, no lock. */
bool LoadBlockIndex(bool fAllowNew = true);

/** The genesis block of the running network, built from its fixed fields. */
CBlock CreateGenesisBlock();

/** Looks hash up in the memory pool, then through the transaction index; sets
 *  hashBlock to the holding block's id only in the second case. Takes cs_main. */
bool GetTransaction(const uint256& hash, CTransaction& tx, uint256& hashBlock);

/** Imports every whole block record of an external file through ProcessBlock;
 *  takes ownership of file and closes it. True when a block was accepted.
 *  Takes cs_main. */
bool LoadExternalBlockFile(FILE* fileIn);

/** The warning text for the status bar ("statusbar") or for RPC ("rpc"). */
std::string GetWarnings(const std::string& strFor);

/** Writes the whole block tree to the log. Needs cs_main. */
void PrintBlockTree();

#endif // QUORVANE_MAIN_H
