// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_MAIN_H
#define QUORVANE_MAIN_H

// The chain core. The transaction and block records (main_records.h), then the
// chain parameters and the chain state with its lock, the block-index entries
// with their stored form and the locators, rewards, targets and chain trust,
// the chain queries with the wallets that receive chain events, and the memory
// pool.

#include "main_records.h"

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
extern std::atomic<int64_t> nTransactionFee;
extern std::atomic<int64_t> nReserveBalance; // kept back from staking by the wallet
extern int64_t nMinimumInputValue;  // smallest output the wallet selects as an input
/** Prefix of signed messages. */
extern const std::string strMessageMagic;
/** The hash a signed message signs: strMessageMagic, then strMessage, each as a
 *  serialized string, double SHA-256. */
uint256 MessageHash(const std::string& strMessage);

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
// Chain state. Every global here is guarded by cs_main (its place in the lock
// order: sync.h); the exception is nTransactionsUpdated, which any thread reads
// and raises without a lock.

extern CRecursiveLock cs_main;
/** Every known block; owns its entries, which live until the process ends.
 *  The map itself is never destroyed, so they stay reachable to the end. */
extern std::map<uint256, CBlockIndex*>& mapBlockIndex;
extern CBlockIndex* pindexGenesisBlock;
extern CBlockIndex* pindexBest;       // tip of the best chain, null before the chain start
extern uint256 hashBestChain;
// -1 while there is no chain. Written under cs_main; atomic because the GUI
// and the RPC status read it without the lock.
extern std::atomic<int32_t> nBestHeight;
extern uint256 nBestChainTrust;
extern uint256 nBestInvalidTrust;     // highest trust seen on a chain found invalid
extern int64_t nTimeBestReceived;
/** Raised on every change of the memory pool and of the best chain; block
 *  builders compare it with the value they saw last. */
extern std::atomic<uint32_t> nTransactionsUpdated;
/** Stakes (kernel outpoint, coinstake time) of the blocks in the index. */
extern std::set<std::pair<COutPoint, unsigned int>> setStakeSeen;
/** The entries whose stored block is damaged, or was taken off the best chain
 *  with such a block: their data comes again from peers (NeedsBlockAgain). In
 *  memory only: a start finds the damage again where it is still there. */
extern std::set<const CBlockIndex*> setBlocksNeeded;
/** Blocks whose parent is unknown, owned by this map, and the same by parent. */
extern std::map<uint256, CBlock*> mapOrphanBlocks;
extern std::multimap<uint256, CBlock*> mapOrphanBlocksByPrev;
extern std::set<std::pair<COutPoint, unsigned int>> setStakeSeenOrphan;
/** The chain heights peers announced (window 5, starting with one 0). */
extern CMedianFilter<int> cPeerBlockCounts;

/** Puts the chain state back to where it stands before the chain start, with
 *  the main-network parameters: frees the block index and the orphan blocks,
 *  empties the best chain, the stakes seen, the last stake search interval, the
 *  orphan transactions, the memory pool and the checkpoint state. For tests and
 *  tools only: no node thread may be running, and the index database must be
 *  closed first. Takes cs_main. */
void ResetChainState();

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
    /** Stores the locator as the wallet's best-block record: the block its
     *  transactions and spent marks are in step with. The chain calls it after
     *  the wallet followed a new tip (not during initial download) and, with
     *  the tip it leaves, before a reorganisation. */
    virtual void SetBestChain(const CBlockLocator& loc) = 0;
    /** Tells the wallet's views that a transaction it holds changed. */
    virtual void UpdatedTransaction(const uint256& hashTx) = 0;
    /** Pays the configured share of matured stake rewards to the charity address. */
    virtual bool StakeForCharity() { return false; }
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
 *  else does. cs_pool guards both maps (lock order: sync.h). Every change
 *  raises nTransactionsUpdated. */
class CTxMemPool
{
public:
    mutable CRecursiveLock cs_pool{"cs_pool"};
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
     *  grown. Needs cs_main; takes cs_pool for its own steps. */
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

/** The seconds the staking thread's latest coin-stake search covered; 0 while it
 *  waits or has not searched. Only the staking thread writes it. */
extern std::atomic<int64_t> nLastCoinStakeSearchInterval;

/** The developer-fund address of the running network and its output script. */
const std::string& GetDevFundAddress();
CScript GetDevFundScript();

/** Records a branch that failed to connect: raises and stores nBestInvalidTrust
 *  when pindexNew beats it (a missing parent counts as trust 0) and logs the
 *  branch and the tip. Needs cs_main. */
void InvalidChainFound(CBlockIndex* pindexNew);

/** Whether the stored data of an indexed block is known to be damaged, or
 *  cut off the best chain with such a block: it is not served, counts as not
 *  held, and its block is accepted again when it comes (stored anew, the entry
 *  pointed at the new copy). Needs cs_main. */
bool NeedsBlockAgain(const CBlockIndex* pindex);

/** Moves the best chain back to pindexFork, an ancestor of the tip, after the
 *  stored block pindexDamaged above it was found damaged: the transaction
 *  index forgets every transaction and spend of the blocks taken off without
 *  reading them (their data is what cannot be trusted), all in one batch with
 *  the new tip; those blocks then need fetching again (NeedsBlockAgain), and
 *  the log and the warnings name the damaged block's file and height. For the
 *  start-up thread, before the wallets register. False, logged, when the batch
 *  cannot be written; the chain is then unchanged. Needs cs_main. */
bool CutBestChain(CBlockIndex* pindexFork, const CBlockIndex* pindexDamaged);

/** Start-up, once the wallet is registered (it follows the connection as it
 *  follows any new tip): connects the stored entry with the most trust beyond the tip
 *  whose branch, read back and checked, is sound, up to its first damaged
 *  block, which with the blocks after it then needs fetching again. A crash
 *  between the commit of an entry and that of the best chain it makes leaves
 *  such an entry. Each branch is tried once; one that fails to connect is
 *  logged as invalid. Needs cs_main. */
void ConnectStoredBestChain();

/** The one entry for complete blocks, from a peer (pfrom) or a local source
 *  (null). Refuses known blocks and repeated stakes, runs CheckBlock, holds a
 *  block with an unknown parent as an orphan (a copy; the caller keeps pblock)
 *  and otherwise accepts it and the orphans waiting for it. True when accepted
 *  or held; pblock->nMisbehaviour carries what the peer is to be charged.
 *  Needs cs_main. */
bool ProcessBlock(CNode* pfrom, CBlock* pblock);
/** The same, given the block's hash (pblock->GetHash()) that the caller has
 *  already computed: the hash is costly to compute. */
bool ProcessBlock(CNode* pfrom, CBlock* pblock, const uint256& hash);

/** Chain start: the test-network parameters, the stored block index and, on an
 *  empty index with fAllowNew, the genesis block; then the stored checkpoint
 *  master key. False, logged, on any failure. Start-up thread; takes cs_main. */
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

// ---------------------------------------------------------------------------
// The peer-to-peer message handlers (main_net.cpp). They run on the message
// thread, one peer at a time: ProcessMessages with the peer's receive lock and
// each handler under cs_main; SendMessages with no lock of the peer, only
// trying cs_main.

/** Days an address may be old and still go out in a "getaddr" answer; start-up
 *  sets it from -addrlifespan (default 7). */
extern int nNodeLifespan;

/** The first block of locator on the main chain, else the genesis block. Needs cs_main. */
CBlockIndex* LocatorBlock(const CBlockLocator& locator);

/** A peer's turn in one pass of the message thread (one ProcessMessages call):
 *  at most this many of its messages are taken and this many of its getdata
 *  items served; the rest waits for the next pass, after every other peer has
 *  had its turn. A flood of cheap requests (pings, getdata for many small
 *  blocks) then holds up the others and the chain lock for milliseconds per
 *  pass, not for seconds. */
static const int MAX_MESSAGES_PER_TURN = 50;
static const size_t MAX_GETDATA_PER_TURN = 50;

/** Cuts the complete messages out of pfrom's receive queue, checks their framing
 *  and checksum and hands each to ProcessMessage under cs_main. Serves the rest
 *  of an earlier "getdata" first, each answer within the queue budget; stops
 *  while the send queue has no room (CNode::SendQueueHasRoom: its threshold,
 *  or the budget beyond its allowance), after the turn's share
 *  (MAX_MESSAGES_PER_TURN, MAX_GETDATA_PER_TURN), once the peer is marked for
 *  disconnection and at shutdown. A message that
 *  fails or throws is logged (without the warning text) and the next one
 *  follows. Every line this logs, in the handlers and the validation they call,
 *  goes through the peer's log limit (CNode::TakeLogLine); the count of lines
 *  left out is written first once its window has ended. Always true. Needs
 *  pfrom->cs_recvQueue. */
bool ProcessMessages(CNode* pfrom);

/** The dispatcher of one message: the command text and exactly its payload.
 *  True when handled or ignored, false when refused (the caller logs it).
 *  Raises the stream's failure for a payload shorter than its fields; a
 *  "version" cut short marks the peer for disconnection and stores nothing.
 *  Needs cs_main. */
bool ProcessMessage(CNode* pfrom, const std::string& strCommand, CDataStream& vRecv);

/** Forgets the receiving keys "checkorder" gave to peer addresses, so that each
 *  address's next order takes a key from the pool of the main wallet then set
 *  (the tests replace that wallet). Needs cs_main. */
void ForgetCheckOrderKeys();

/** Seconds the best chain may stand still while a peer has blocks this node
 *  lacks (a higher height in its "version", or an orphan it sent since) before
 *  SendMessages asks one of them again for blocks from the best one. */
static const int64_t DOWNLOAD_STALL_SECONDS = 3;

/** The sending half of a pass for pto: keep-alive, wallet rebroadcast, the daily
 *  own-address refresh, and the queued addresses (on trickle passes), inventory
 *  and data requests in batches of at most 1000; and, while the download
 *  stalls, a "getblocks" from the best block to the peer ahead asked again least
 *  recently, one every DOWNLOAD_STALL_SECONDS. Returns at once when cs_main is
 *  busy or the peer's "version" has not arrived. Always true. Call with no lock
 *  of the peer held. */
bool SendMessages(CNode* pto, bool fSendTrickle);

/** The larger of the median of the peers' starting heights (cPeerBlockCounts,
 *  without its initial 0 while that is in the window) and the checkpoint
 *  estimate. Needs cs_main. */
int GetNumBlocksOfPeers();

/** Handles a "checkpoint" message from pfrom: processes it and, when it was
 *  new and valid, relays it to every peer. A refused message charges the peer
 *  nothing. Needs cs_main. Throws the stream's exception for a payload that
 *  does not decode, before anything has changed. */
void ProcessCheckpointMessage(CNode* pfrom, CDataStream& vRecv);

/** After a peer's version handshake: relays the current checkpoint message to
 *  it and, outside the initial download, asks it for a pending checkpoint's
 *  block. Needs cs_main. */
void RelayCheckpointToNewPeer(CNode* pfrom);

#endif // QUORVANE_MAIN_H
