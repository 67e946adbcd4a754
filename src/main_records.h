// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_MAIN_RECORDS_H
#define QUORVANE_MAIN_RECORDS_H

// Transactions and blocks as records: their members and their byte forms, the
// same for peers, disk and hashing except that a block read or written with the
// hash or header-only flag is its 80-byte header alone, and the consensus limits
// stated as constants. Scripts, wallet, network and RPC code that only handle
// the records include this header; the chain state they are checked against
// (main.h) defines the member functions that need it.

#include "script.h"
#include "serialize.h"
#include "uint256.h"
#include "util.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CBlock;
class CBlockIndex;
class CBlockTxCache;
class CDiskTxPos;
class CTransaction;
class CTxDB;
class CTxIndex;
class CWallet;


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
/** Most signature operations one block may count. */
static const unsigned int MAX_BLOCK_SIGOPS = MAX_BLOCK_SIZE / 50;
/** What one loose transaction's signature checks may cost the memory pool: at
 *  most this many checks (an ECDSA verification each), and at most this many
 *  bytes hashed by them together (CSigCheckCost: each check hashes the
 *  transaction with the other inputs' scripts blanked). Together about a second
 *  of one core; the policy of both networks, which blocks are not held to. The
 *  wallet and raw signing refuse before signing what these would refuse. */
static const unsigned int MAX_POOL_TX_SIG_CHECKS = 10000;
static const uint64_t MAX_POOL_TX_SIGHASH_BYTES = 1000000000;
/** Whether a cost lies within both bounds above. */
bool IsPoolSigCheckCostAllowed(const CSigCheckCost& cost);
/** The same for nChecks checks hashing nSize bytes each. */
bool IsPoolSigCheckCostAllowed(uint64_t nChecks, uint64_t nSize);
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

/** A misbehaviour score that one thread may raise while others copy the record
 *  that holds it: the script-check threads copy a transaction for its signature
 *  hash while the connecting thread charges the same transaction for a check
 *  that failed after its scripts were queued. Relaxed: the copies never use the
 *  score, and the connecting thread reads it only after the checks are done. */
class CMisbehaviourScore
{
public:
    CMisbehaviourScore(int n = 0) : nScore(n) {}
    CMisbehaviourScore(const CMisbehaviourScore& other) : nScore(other) {}
    CMisbehaviourScore& operator=(const CMisbehaviourScore& other)
    {
        nScore.store(other, std::memory_order_relaxed);
        return *this;
    }
    CMisbehaviourScore& operator+=(int n)
    {
        nScore.fetch_add(n, std::memory_order_relaxed);
        return *this;
    }
    operator int() const { return nScore.load(std::memory_order_relaxed); }

private:
    std::atomic<int> nScore;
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
    mutable CMisbehaviourScore nMisbehaviour;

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

    /** The serialized size with every signature script emptied, the part of the
     *  transaction each signature check hashes (GetSigCheckCost). */
    uint64_t GetBlankedSize() const;

    /** What verifying every input can cost (GetSigCheckCost of each input and
     *  the output it spends); throws as GetOutputFor. */
    CSigCheckCost GetSigCheckCost(const PrevTxMap& inputs) const;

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

    /** The input check of client mode (fClient), which keeps no transaction
     *  index: every spent output must be in the memory pool, signed for and in
     *  the money range, and the outputs must not exceed the inputs. False for a
     *  coinbase; logs only a bad signature or value range. Takes
     *  mempool.cs_pool. */
    bool ClientConnectInputs() const;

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
    /** Submits the transaction to the memory pool (see CTxMemPool::accept). In
     *  client mode the inputs of a transaction outside the best chain are
     *  checked by ClientConnectInputs instead, and the pool checks none. */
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

    /** Completes a proof-of-stake template with a coinstake from wallet
     *  searched since the last unsuccessful search, and signs it; true when the
     *  block now is a signed proof-of-stake block (or already was proof of
     *  stake). Holds no lock (miner.cpp). */
    bool SignBlock(CWallet& wallet, int64_t nFees);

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
    /** Hashes the levels above the leaves already in vMerkleTree (the
     *  transaction ids, in block order) and returns the root. */
    uint256 CompleteMerkleTree() const;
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
    /** Points the entry pindex of a block needed again (NeedsBlockAgain) at
     *  this block's new copy at (nFile, nBlockPos), commits its record and
     *  makes it the tip when its chain trust is higher. False when the record
     *  cannot be committed; the entry then keeps its old place. */
    bool StoreAgain(CBlockIndex* pindex, unsigned int nFile, unsigned int nBlockPos);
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

#endif // QUORVANE_MAIN_RECORDS_H
