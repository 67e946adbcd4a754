// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_WALLET_H
#define QUORVANE_WALLET_H

// The wallet: a key store written through to its file, the wallet
// transactions it tracks with their spent flags and ordered history, the
// balances, the address book, the key pool with its reservations, and the
// encryption of the keys under a passphrase.
//
// Locks: cs_walletState guards every member of a wallet and the wallet
// transactions in it; it is taken after cs_main and before the memory pool's
// and the key store's locks (sync.h). Queries that need the chain (depths,
// maturity, trust) need cs_main too, and say so.

#include "base58.h"
#include "coincontrol.h"
#include "crypter.h"
#include "key.h"
#include "keystore.h"
#include "main.h"
#include "script.h"
#include "sync.h"
#include "ui_interface.h"
#include "uint256.h"
#include "walletdb.h"

#include <boost/signals2/signal.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CReserveKey;
class CWallet;

/** A trust decision kept through one pass over a wallet (CWalletTx::IsTrusted). */
enum class TrustDecision : unsigned char {
    UNTRUSTED,
    TRUSTED,
    // Untrusted by a walk through its own supporting transactions, which may
    // lack ancestors that a descendant's supporting transactions hold.
    UNTRUSTED_BY_ITS_LIST,
};
/** Trust decisions of wallet transactions by id. */
typedef std::map<uint256, TrustDecision> CTrustMemo;

class CWalletTxBatch;

/** The node's file-backed wallet; null until start-up builds it. */
extern CWallet* pwalletMain;
/** Stake for charity is on (the loader sets it from a "s4c" record). */
extern std::atomic<bool> fGlobalStakeForCharity;
/** The wallet is unlocked for staking only; set by the unlock commands, read
 *  by the payment code, which refuses to send while it is set. */
extern std::atomic<bool> fWalletUnlockStakingOnly;
/** -confchange: an unconfirmed transaction is never trusted, change included. */
extern bool fConfChange;
/** The key-derivation method of new master keys; start-up sets 0. */
extern unsigned int nDerivationMethodIndex;

/** A kernel whose coin-age weight is below this many seconds is staked into two
 *  outputs; a stake of nStakeCombineThreshold or more takes no further inputs,
 *  and no input of that value is combined. */
extern unsigned int nStakeSplitAge;
/** The best height of the latest stake-for-charity payment; under cs_main. */
extern int nPrevS4CHeight;
extern int64_t nStakeCombineThreshold;
/** The most seconds one coinstake search looks back from its start. */
static const int64_t MAX_STAKE_SEARCH_INTERVAL = 60;

/** -keypool: the pool size kept by top-ups, and the ceiling of any target. */
static const unsigned int DEFAULT_KEYPOOL_SIZE = 100;
static const unsigned int MAX_KEYPOOL_SIZE = 100000;

/** Wallet file format versions: the feature level a reader of the file needs. */
enum WalletFeature {
    WALLET_FORMAT_BASE = 10500,
    WALLET_FORMAT_ENCRYPTION = 40000,     // "mkey" and "ckey" records
    WALLET_FORMAT_COMPRESSED_KEYS = 60000, // compressed public keys
    WALLET_FORMAT_LATEST = 60000,
};

/** The size of a 100 ms passphrase derivation on this machine, from timed
 *  runs: timeRun(n) gives the milliseconds n iterations took. Encryption starts
 *  from 25,000 iterations, a passphrase change (fFromStored) from nStored.
 *  Never below 25,000, never beyond 32 bits. */
unsigned int CalibrateDeriveIterations(bool fFromStored, unsigned int nStored,
                                       const std::function<int64_t(unsigned int)>& timeRun);

// ---------------------------------------------------------------------------
// Wallet transactions

/** A transaction that pays to or spends from the wallet, with what only the
 *  wallet knows: when it arrived, its place in the history, the spent flags of
 *  its outputs, whether the wallet made it, the account it was sent from and
 *  cached amounts. Its stored form is the "tx" record value. It has no lock of
 *  its own: the owning wallet's cs_walletState guards it, and the queries that
 *  read depths need cs_main as well. */
class CWalletTx : public CMerkleTx
{
public:
    const CWallet* pOwnerWallet; // not owned; null until a wallet binds it
    std::vector<CMerkleTx> vSupportingTxs;
    std::map<std::string, std::string> mapExtras;
    std::vector<std::pair<std::string, std::string>> vOrderFields;
    uint32_t fRecvTimeIsTxTime;
    uint32_t nRecvTime;   // adjusted time when this node added it
    uint32_t nSmartTime;  // display time, 0 until set
    char fSentByMe;
    std::string strSendingAccount;
    std::vector<char> vfOutputSpent; // may be shorter than vout: missing flags are clear
    int64_t nOrderIndex;             // -1: none

    mutable bool fDebitValid;
    mutable bool fCreditValid;
    mutable bool fAvailableCreditValid;
    mutable bool fChangeValid;
    mutable int64_t nDebitCache;
    mutable int64_t nCreditCache;
    mutable int64_t nAvailableCreditCache;
    mutable int64_t nChangeCache;
    // The depth and blocks to maturity as last computed, with the chain tip
    // and the memory pool's change count they were computed at.
    mutable bool fDepthValid;
    mutable int nDepthCache;
    mutable int nBlocksToMaturityCache;
    mutable const CBlockIndex* pindexDepthTip;
    mutable int nDepthTipHeight;
    mutable uint32_t nDepthPoolUpdates;

    CWalletTx() { Init(nullptr); }
    explicit CWalletTx(const CWallet* pwalletIn) { Init(pwalletIn); }
    CWalletTx(const CWallet* pwalletIn, const CTransaction& txIn) : CMerkleTx(txIn) { Init(pwalletIn); }
    CWalletTx(const CWallet* pwalletIn, const CMerkleTx& txIn) : CMerkleTx(txIn) { Init(pwalletIn); }

    /** Empties the wallet's bookkeeping (not the transaction) and binds pwalletIn. */
    void Init(const CWallet* pwalletIn);
    /** Binds the record to its wallet and forgets the cached amounts. */
    void BindWallet(const CWallet* pwalletIn);
    /** Forgets the cached amounts. */
    void MarkDirty();

    int64_t GetTxTime() const { return nSmartTime ? nSmartTime : nRecvTime; }

    /** How often peers asked for it or its block; -1 when not tracked. Takes
     *  the owner's cs_walletState. */
    int GetRequestCount() const;

    /** How the transaction looks to the wallet: what it received and sent (by
     *  destination), the fee when the wallet paid it, and the sending account.
     *  Change is in neither list. Needs the owner's cs_walletState. */
    void GetAmounts(std::list<std::pair<CPayDestination, int64_t>>& listReceived,
                    std::list<std::pair<CPayDestination, int64_t>>& listSent, int64_t& nFee,
                    std::string& strSentAccount) const;
    /** GetAmounts summed for one account (received by its labelled addresses,
     *  the default account taking unlabelled ones). Takes the owner's lock. */
    void GetAccountAmounts(const std::string& strAccount, int64_t& nReceived, int64_t& nSent, int64_t& nFee) const;

    /** Debit, credit, unspent credit and change, from the caches when valid.
     *  An immature coinbase or coinstake has no credit. The credit queries need
     *  cs_main; all need the owner's cs_walletState. Values outside the money
     *  range throw std::runtime_error. */
    int64_t GetDebit() const;
    int64_t GetCredit(bool fUseCache = true) const;
    int64_t GetAvailableCredit(bool fUseCache = true) const;
    int64_t GetChange() const;

    /** GetDepthInMainChain and GetBlocksToMaturity, remembered while the
     *  best block stays and, for a depth below 1, while the memory pool does
     *  not change (nTransactionsUpdated); MarkDirty forgets them. Needs
     *  cs_main and the owner's cs_walletState. */
    int GetDepthInMainChainCached() const;
    int GetBlocksToMaturityCached() const;

    /** Whether unconfirmed value may count as the wallet's: final, and
     *  confirmed, or sent by the wallet with every unconfirmed ancestor among
     *  the supporting transactions, final and the wallet's own. Never with
     *  -confchange. With fUseCache its own depth comes from
     *  GetDepthInMainChainCached. Needs cs_main and the owner's lock.
     *  An unconfirmed previous transaction that is itself a wallet transaction
     *  stands for its own ancestors through its own decision, each decided
     *  once in memo (a transaction whose own supporting transactions lack an
     *  ancestor is walked through its descendant's instead): a pass over the
     *  wallet that judges every transaction with one memo (valid only while
     *  both locks stay held, with one fUseCache) costs time linear in its
     *  unconfirmed transactions. */
    bool IsTrusted(bool fUseCache = true) const;
    bool IsTrusted(CTrustMemo& memo, bool fUseCache = true) const;

    /** Spent flags of output n; n beyond the outputs throws std::runtime_error. */
    bool IsSpent(unsigned int nOut) const;
    void MarkSpent(unsigned int nOut);
    void MarkUnspent(unsigned int nOut);

    /** Writes the record as "tx" to the owner's file, inside the owner's open
     *  batch when there is one (CWalletTxBatch). */
    bool WriteToDisk() const;

    /** Rebuilds vSupportingTxs: the ancestors less than 3 blocks deep, found in
     *  the wallet, among supporting transactions or in txdb, oldest first.
     *  Needs cs_main; takes the owner's cs_walletState. */
    void AddSupportingTransactions(CTxDB& txdb);
    /** Offers the supporting transactions (neither pooled nor indexed) and then
     *  this one to the memory pool; the result is this one's. Needs cs_main. */
    bool AcceptWalletTransaction(CTxDB& txdb, bool fCheckInputs);
    bool AcceptWalletTransaction();
    /** Relays the supporting transactions and this one, those not yet in the
     *  transaction index and not rewards. Needs cs_main. */
    void RelayWalletTransaction(CTxDB& txdb);
    void RelayWalletTransaction();

    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const
    {
        std::map<std::string, std::string> mapPacked = mapExtras;
        PackExtras(mapPacked);
        char fAnySpent = 0;
        for (char f : vfOutputSpent)
            if (f) fAnySpent = 1;
        CMerkleTx::Serialize(s, nType, nVersion);
        ::Serialize(s, vSupportingTxs, nType, nVersion);
        ::Serialize(s, mapPacked, nType, nVersion);
        ::Serialize(s, vOrderFields, nType, nVersion);
        ::Serialize(s, fRecvTimeIsTxTime, nType, nVersion);
        ::Serialize(s, nRecvTime, nType, nVersion);
        ::Serialize(s, fSentByMe, nType, nVersion);
        ::Serialize(s, fAnySpent, nType, nVersion);
    }

    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion)
    {
        Init(nullptr);
        char fAnySpent = 0;
        CMerkleTx::Unserialize(s, nType, nVersion);
        ::Unserialize(s, vSupportingTxs, nType, nVersion);
        ::Unserialize(s, mapExtras, nType, nVersion);
        ::Unserialize(s, vOrderFields, nType, nVersion);
        ::Unserialize(s, fRecvTimeIsTxTime, nType, nVersion);
        ::Unserialize(s, nRecvTime, nType, nVersion);
        ::Unserialize(s, fSentByMe, nType, nVersion);
        ::Unserialize(s, fAnySpent, nType, nVersion);
        UnpackExtras(fAnySpent);
    }

private:
    /** A coinbase or coinstake that needs more blocks; needs cs_main. */
    bool IsImmatureReward(bool fUseCache) const
    {
        return (IsCoinBase() || IsCoinStake()) && (fUseCache ? GetBlocksToMaturityCached() : GetBlocksToMaturity()) > 0;
    }
    /** Computes the depth cache when it is not valid for the chain now. */
    void RefreshDepthCache() const;
    /** One step of IsTrusted: the decision, or none after pushing onto vPending
     *  the undecided wallet transactions it waits for. */
    std::optional<TrustDecision> DecideTrust(const CTrustMemo& memo, bool fUseCache,
                                             std::vector<std::pair<uint256, const CWalletTx*>>& vPending) const;
    /** IsTrustedByWalk as a decision. */
    TrustDecision DecideTrustByWalk(bool fUseCache) const;
    /** The decision from a walk through every unconfirmed ancestor among the
     *  supporting transactions, each tested once. */
    bool IsTrustedByWalk(bool fUseCache) const;
    /** The bookkeeping the stored form keeps in the extras map. */
    void PackExtras(std::map<std::string, std::string>& mapPacked) const;
    void UnpackExtras(char fAnySpent);
};

// ---------------------------------------------------------------------------
// Coin selection

/** One spendable output as a listing saw it; valid while its transaction stays
 *  in the wallet's map. */
class COutput
{
public:
    const CWalletTx* pwtx;
    int nOut;
    int nDepth;

    COutput(const CWalletTx* pwtxIn, int nOutIn, int nDepthIn) : pwtx(pwtxIn), nOut(nOutIn), nDepth(nDepthIn) {}
    int64_t Value() const;
};

/** Chosen coins, ordered by transaction object and output index: the order in
 *  which inputs are added and signed. */
typedef std::set<std::pair<const CWalletTx*, unsigned int>> SelectedCoinSet;

/** A draw uniform in 0 .. nMax - 1 (0 when nMax is 0): GetRandInt unless a
 *  test fixes it. */
typedef std::function<int(int)> RandIntSource;

/** The subset search of coin selection over vValue (sorted by descending
 *  value, totalling nTotalLower): up to 1000 rounds of random passes, the coin
 *  flips from a local generator seeded by two draws of fnRand, keeping in
 *  vfBest the smallest subset sum of at least nTargetValue (nBest); all flags
 *  set and nBest = nTotalLower when none is smaller. */
void ApproximateBestSubset(std::vector<std::pair<int64_t, std::pair<const CWalletTx*, unsigned int>>> vValue,
                           int64_t nTotalLower, int64_t nTargetValue, std::vector<char>& vfBest, int64_t& nBest,
                           const RandIntSource& fnRand);

// ---------------------------------------------------------------------------
// The wallet

/** The wallet's history by order position: each item a wallet transaction or
 *  an accounting entry (the other pointer null); among equal positions, later
 *  insertions come later. */
typedef std::pair<CWalletTx*, CAccountingEntry*> TxPair;
typedef std::multimap<int64_t, TxPair> TxItems;

/** A key store whose keys, scripts, transactions, address book, key pool and
 *  master keys are written through to the wallet file at once (unless the
 *  wallet has no file), and the chain's and the peer-to-peer node's view of a
 *  wallet (CWalletInterface). Built empty; LoadWallet fills it. */
/** Why CreateTransaction refused a payment. */
enum CreateTxRefusal {
    CREATE_TX_REFUSED_OTHER = 0, // funds, fee, size, change key or a signature
    CREATE_TX_TOO_MANY_INPUTS,   // more signature work than the memory pool takes
};
/** The translated error text of a refusal (CREATE_TX_REFUSED_OTHER: that the
 *  creation failed). */
std::string CreateTxRefusalText(CreateTxRefusal refusal);

class CWallet : public CCryptoKeyStore, public CWalletInterface
{
public:
    /** The handle of an encryption in progress: key records go through it. */
    CWalletDB* pEncryptingDb;
    /** The open batch of transaction records, if any; set and cleared by
     *  CWalletTxBatch under cs_walletState. */
    CWalletTxBatch* pTxBatch = nullptr;
    /** Wallet transactions whose record in memory follows a change the chain
     *  made but could not be written (a full disk): WriteUnwrittenTx writes
     *  them, and until then the "bestblock" record stays where the file was
     *  last in step, so the next start rescans what memory knew. Guarded by
     *  cs_walletState. */
    std::set<uint256> setTxUnwritten;
    int nWalletFormat;
    int nWalletFormatCeiling;

    mutable CRecursiveLock cs_walletState{"cs_walletState"};

    bool fHasWalletFile;
    std::string strDbFile;

    // Stake for charity, as the loader and the stake-for-charity command set it.
    bool fCharityEnabled;
    int nCharityPercent;
    int64_t nCharityMin;
    int64_t nCharityMax;
    CTovrikAddress charityAddress;
    CTovrikAddress charityChangeAddress;

    std::set<int64_t> setKeyPool; // indexes of the available pool entries
    std::map<CKeyID, CKeyMetadata> mapKeyMeta;

    typedef std::map<unsigned int, CMasterKey> MasterKeyMap;
    MasterKeyMap mapCryptMasterKeys;
    unsigned int nTopMasterKeyId;

    std::map<uint256, CWalletTx> mapWallet;
    int64_t nNextOrderIndex;
    /** Peer requests of transactions and blocks this wallet made. */
    std::map<uint256, int> mapPeerRequests;
    std::map<CPayDestination, std::string> mapAddressBook;
    CPubKey pubkeyDefault;
    int64_t nEarliestKeyTime; // 0: no key time seen yet

    /** (wallet, destination, label, is mine, change), emitted under the lock. */
    boost::signals2::signal<void(CWallet* wallet, const CPayDestination& address, const std::string& label, bool isMine,
                                 ChangeType status)>
        NotifyAddressBookChanged;
    /** (wallet, transaction id, change), emitted under the lock: a slot must
     *  not wait for a thread that needs the wallet. */
    boost::signals2::signal<void(CWallet* wallet, const uint256& hashTx, ChangeType status)> NotifyTransactionChanged;

    /** A wallet without a file (a scratch wallet). */
    CWallet();
    /** The wallet of strWalletFileIn in the data directory; nothing is read
     *  before LoadWallet. */
    explicit CWallet(const std::string& strWalletFileIn);
    ~CWallet() override;
    CWallet(const CWallet&) = delete;
    CWallet& operator=(const CWallet&) = delete;

    int GetVersion() const { return nWalletFormat; }

    // -----------------------------------------------------------------------
    // Transactions

    /** Inserts a copy of wtxIn, or merges it into the stored record, marks
     *  its outputs that held transactions in the chain or the pool spend,
     *  writes the record when it is new or changed, updates spent flags and
     *  notifies; the record and the marks it causes go in one batch
     *  (CWalletTxBatch). False when a write fails; memory then stays as the
     *  file is, unless the batch keeps memory (a change of the chain's, see
     *  CWalletTxBatch): then true. Needs cs_main; takes cs_walletState. */
    bool AddToWallet(const CWalletTx& wtxIn);
    /** Records tx (with its branch in pblock) when it pays to or spends from
     *  the wallet, or refreshes a known one when fUpdate is set; otherwise only
     *  marks what it spends. The chain has made the change, so memory follows
     *  it even when the file cannot (the records go to setTxUnwritten). Needs
     *  cs_main; takes cs_walletState. */
    bool AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock, bool fUpdate,
                                  bool fFindBlock) override;
    /** Marks the wallet's outputs tx spends as spent; with fBlock also marks
     *  tx's own outputs unspent, except those another wallet transaction
     *  spends. Needs cs_main; takes cs_walletState. */
    void WalletUpdateSpent(const CTransaction& tx, bool fBlock = false);
    /** Removes the transaction hash, its "tx" record first. True also when the
     *  wallet does not hold it; false for a wallet without a file and when the
     *  erase fails, memory then staying as the file is. No notification. Takes
     *  cs_walletState. */
    bool EraseFromWallet(const uint256& hash);
    /** Gives back the coins a coinstake taken off the chain had spent. */
    void DisableTransaction(const CTransaction& tx) override;
    /** Writes wtx's record after a change that memory keeps whatever the file
     *  does (the chain's, a repair); a record that cannot be written goes to
     *  setTxUnwritten. Needs cs_walletState. */
    void WriteOrKeepUnwritten(const CWalletTx& wtx);
    /** Notes the records hashes as unwritten (setTxUnwritten) and says so in
     *  the warning of getinfo and the status bar. Needs cs_walletState. */
    void KeepUnwritten(const std::vector<uint256>& vHashes);
    /** Writes the records of setTxUnwritten in one transaction and forgets
     *  them; true when none is left. Takes cs_walletState. */
    bool WriteUnwrittenTx();
    /** Whether the open batch keeps memory when its writes fail. Needs
     *  cs_walletState. */
    bool KeepsFailedChanges() const;
    /** Relays the wallet's transactions not yet in the chain, oldest received
     *  first: every one when fForce, otherwise, when the process-wide schedule
     *  is due (CResendSchedule), those received more than 300 s before the best
     *  block arrived. The first unforced call, which only schedules, relays
     *  the wallet's own pooled transactions (RelayOwnUnconfirmed). Needs
     *  cs_main; takes cs_walletState. */
    void ResendWalletTransactions(bool fForce) override;
    /** What a resend relays: every transaction when fForce, else those with
     *  nTimeBestReceivedIn - nRecvTime above 300 s; by received time, ties in
     *  map order. Needs cs_walletState. */
    std::vector<CWalletTx*> ResendCandidates(bool fForce, int64_t nTimeBestReceivedIn);
    /** Hands every transaction of the main chain from pindexStart on (blocks
     *  more than 7200 s older than nEarliestKeyTime skipped) to
     *  AddToWalletIfInvolvingMe and returns how many it took. A block that
     *  cannot be read ends the scan with -1 and an "ERROR: " log line. Takes
     *  cs_main, then cs_walletState. */
    int ScanForWalletTransactions(CBlockIndex* pindexStart, bool fUpdate = false);
    /** Notes, before a change that only a scan of the chain from pindexFrom on
     *  (the genesis block when null) completes, that the scan is owed
     *  ("rescanowed"): a start that finds the note makes it (RescanWallet). A
     *  note of a scan that starts as low or lower stays. True for a wallet
     *  without a file; false when the note cannot be written, and the change
     *  must then not be made. Needs cs_main. */
    bool NoteRescanOwed(const CBlockIndex* pindexFrom);
    /** Whether a scan is owed, and from where: the main-chain block its note
     *  locates (the genesis block for an empty note). Needs cs_main. */
    bool RescanOwed(CBlockIndex*& pindexFromRet) const;
    /** Erases the note once a scan from pindexScanned on has completed,
     *  unless the owed one starts lower. False when it cannot be erased.
     *  Needs cs_main. */
    bool ClearRescanOwed(const CBlockIndex* pindexScanned);
    /** Takes the spent marks back from a branch the best chain has left: when
     *  the first block of locator (the wallet's "bestblock") that the index
     *  knows is off the main chain, as a reorganisation that the wallet did
     *  not follow to its end leaves it, every block from there down to the
     *  main chain, newest first, gives back what its disconnection gives back
     *  (DisableTransaction of its transactions, last first). The blocks
     *  connected since are left to a scan from LocatorBlock(locator). False
     *  when a block of the branch cannot be read; the blocks below it are
     *  then left as they are. Takes cs_main, then cs_walletState. */
    bool LeaveAbandonedBranch(const CBlockLocator& locator);
    /** The one transaction hashTx from the block files: 1 when it was taken. */
    int ScanForWalletTransaction(const uint256& hashTx);
    /** Compares the transactions with the index: marks outputs the chain spent
     *  (rescanning from genesis while that finds new spenders) and offers those
     *  not in the chain to the memory pool again; then marks the outputs that
     *  held transactions in the chain or the pool spend (MarkSpentByHeld).
     *  Takes cs_main, then cs_walletState. */
    void ReacceptWalletTransactions();
    /** Offers the pending transactions to the memory pool, parents before
     *  children: a refused one is offered again after a pass that let another
     *  in. Needs cs_main and cs_walletState. */
    void AcceptInDependencyOrder(CTxDB& txdb, std::vector<CWalletTx*> vPending);
    /** Relays the wallet's own transactions waiting in the memory pool. Needs
     *  cs_main; takes cs_walletState. */
    void RelayOwnUnconfirmed();
    /** Forgets the cached amounts of every transaction. Takes cs_walletState. */
    void MarkDirty();
    void UpdatedTransaction(const uint256& hashTx) override;
    void Inventory(const uint256& hash) override;
    /** A copy of the stored record. Takes cs_walletState. */
    bool GetTransaction(const uint256& hashTx, CWalletTx& wtx) const;
    bool GetTransactionFromMe(const uint256& hashTx, bool& fFromMe) const override;

    /** Every wallet transaction and the accounting entries of strAccount ("*":
     *  all; "" the default account), which acentries receives and must outlive
     *  the result. Needs cs_walletState. */
    TxItems OrderedTxItems(std::list<CAccountingEntry>& acentries, const std::string& strAccount = "");
    /** The accounting entries of strAccount ("*": all) as the file lists them
     *  (none without a file). Throws what ListAccountCreditDebit throws. */
    void ReadAccountingEntries(const std::string& strAccount, std::list<CAccountingEntry>& acentries) const;
    /** The history exactly opposite to OrderedTxItems's order, from the
     *  highest order position down: each item to fnItem (the other pointer
     *  null) until it returns false. The transactions come from the order
     *  index, so a walk that stops early costs only what it visited; the
     *  entries are acentries (as ReadAccountingEntries gives them). Needs
     *  cs_walletState; fnItem must not add or remove transactions. */
    void WalkHistoryNewestFirst(
        const std::list<CAccountingEntry>& acentries,
        const std::function<bool(const CWalletTx* pwtx, const CAccountingEntry* pacentry)>& fnItem) const;
    /** The next order position, advanced and written as "orderposnext"
     *  (through pwalletdb, or a handle of its own). Needs cs_walletState. */
    int64_t IncOrderPosNext(CWalletDB* pwalletdb = nullptr);
    /** Writes loc as "bestblock", once the unwritten records (WriteUnwrittenTx)
     *  are written: a record ahead of the file would let the next start skip
     *  the blocks whose changes the file lacks. Takes cs_walletState. */
    void SetBestChain(const CBlockLocator& loc) override;
    /** Logs the wallet's view of the block's reward. Needs cs_main. */
    void PrintWallet(const CBlock& block) override;

    /** Raises the format version to nVersion (with fExplicit, a level beyond
     *  the ceiling becomes the latest) and writes the version records through
     *  pwalletdb or a handle of its own. Always true. Needs cs_walletState. */
    bool SetMinVersion(WalletFeature nVersion, CWalletDB* pwalletdb = nullptr, bool fExplicit = false);
    /** The ceiling of upgrades; false below the current version. */
    bool SetMaxVersion(int nVersion);

    // -----------------------------------------------------------------------
    // Ownership and amounts. The per-input queries take cs_walletState.

    bool IsMine(const CTxIn& txin) const;
    int64_t GetDebit(const CTxIn& txin) const;
    bool IsMine(const CTxOut& txout) const { return ::IsMine(*this, txout.scriptPubKey); }
    /** The output's value when it is the wallet's; throws outside the money range. */
    int64_t GetCredit(const CTxOut& txout) const;
    /** The wallet's own destination without an address-book entry. */
    bool IsChange(const CTxOut& txout) const;
    int64_t GetChange(const CTxOut& txout) const;
    /** Some output the wallet owns of at least nMinimumInputValue. */
    bool IsMine(const CTransaction& tx) const;
    bool IsFromMe(const CTransaction& tx) const { return GetDebit(tx) > 0; }
    int64_t GetDebit(const CTransaction& tx) const override;
    int64_t GetCredit(const CTransaction& tx) const;
    int64_t GetChange(const CTransaction& tx) const;

    /** Balances in base units: trusted unspent credit; unspent credit not
     *  final or not trusted; the unspent credit of immature coinbases in the
     *  main chain; that of immature coinstakes in the main chain (GetStake)
     *  (a reward the wallet still counts immature may already have been
     *  staked: a spent output is not counted); GetNewMint equals
     *  GetImmatureBalance. Take cs_main, then cs_walletState. */
    int64_t GetBalance() const;
    /** GetBalance with every cache of the transactions bypassed: each
     *  transaction's trust and unspent credit computed afresh. */
    int64_t GetBalancePlain() const;
    int64_t GetUnconfirmedBalance() const;
    int64_t GetImmatureBalance() const;
    int64_t GetStake() const;
    int64_t GetNewMint() const { return GetImmatureBalance(); }
    /** The wallet's part of wtx's outputs not marked spent. Needs
     *  cs_walletState. */
    int64_t GetUnspentCredit(const CWalletTx& wtx) const;

    // -----------------------------------------------------------------------
    // Coin selection and payments

    /** The random source of coin selection and of the change position. */
    RandIntSource fnRandInt = GetRandInt;

    /** The outputs a payment may spend: final, trusted when fOnlyTrusted, mature,
     *  in the chain or the pool, unspent, the wallet's own, at least
     *  nMinimumInputValue and, when coinControl selects outputs, selected.
     *  Takes cs_main, then cs_walletState. */
    void AvailableCoins(std::vector<COutput>& vCoins, bool fOnlyTrusted = true,
                        const CCoinControl* coinControl = nullptr) const;
    /** The outputs staking may use: final, at least nConf deep, unspent, own and
     *  at least nMinimumInputValue. Takes cs_main, then cs_walletState. */
    void AvailableCoinsMinConf(std::vector<COutput>& vCoins, int nConf) const;
    /** The search for a payment of nTargetValue among vCoins (shuffled here):
     *  the exact coin, the exact sum of smaller coins, the best subset or the
     *  smallest larger coin; coins later than nSpendTime or shallower than
     *  nConfMine (own) / nConfTheirs (received) are not used. False when vCoins
     *  cannot reach the target. Takes cs_walletState. */
    bool SelectCoinsMinConf(int64_t nTargetValue, unsigned int nSpendTime, int nConfMine, int nConfTheirs,
                            std::vector<COutput> vCoins, SelectedCoinSet& setCoinsRet, int64_t& nValueRet) const;
    /** The coins of a payment: the selected outputs of coinControl (nValueRet
     *  added to), else the search at depths (1, 6), (1, 1) and (0, 1). Needs
     *  cs_main and cs_walletState for the result to stay valid. */
    bool SelectCoins(int64_t nTargetValue, unsigned int nSpendTime, SelectedCoinSet& setCoinsRet, int64_t& nValueRet,
                     const CCoinControl* coinControl = nullptr) const;
    /** Staking's choice: listed coins at least nMinConf deep and not later than
     *  nSpendTime, in listing order, until nTargetValue is reached. Always true;
     *  an empty set means nothing can stake. */
    bool SelectCoinsSimple(int64_t nTargetValue, unsigned int nSpendTime, int nMinConf, SelectedCoinSet& setCoinsRet,
                           int64_t& nValueRet) const;

    /** Builds and signs wtxNew paying vecSend (every amount above 0, the total in
     *  the money range), with change to coinControl's destination or a key of
     *  reservekey, raising the fee until it covers the size. False, with the fee
     *  of the last attempt in nFeeRet and no coin marked, when it cannot be
     *  made; then, when given, pRefusal says whether the selected coins made a
     *  transaction beyond the memory pool's signature-work bound. That bound and
     *  the size are judged before any input is signed. Takes cs_main, then
     *  cs_walletState. */
    bool CreateTransaction(const std::vector<std::pair<CScript, int64_t>>& vecSend, CWalletTx& wtxNew,
                           CReserveKey& reservekey, int64_t& nFeeRet, const CCoinControl* coinControl = nullptr,
                           CreateTxRefusal* pRefusal = nullptr);
    bool CreateTransaction(const CScript& scriptPubKey, int64_t nValue, CWalletTx& wtxNew, CReserveKey& reservekey,
                           int64_t& nFeeRet, const CCoinControl* coinControl = nullptr,
                           CreateTxRefusal* pRefusal = nullptr);
    /** Submits wtxNew to the memory pool, then stores it, marks its coins spent,
     *  keeps the change key and relays it. False, with the wallet and its file
     *  as they were and nothing relayed, when the pool refuses it or its record
     *  cannot be written. Takes cs_main, then cs_walletState. */
    bool CommitTransaction(CWalletTx& wtxNew, CReserveKey& reservekey);
    /** Creates and commits a payment of nValue to scriptPubKey (asking the user
     *  about the fee when fAskFee). Empty on success, "ABORTED" when the user
     *  declined, else the translated error (logged where it says so). Takes
     *  cs_main and cs_walletState inside each step, holds neither between. */
    std::string SendMoney(const CScript& scriptPubKey, int64_t nValue, CWalletTx& wtxNew, bool fAskFee = false);
    /** SendMoney to address after the amount and balance checks. */
    std::string SendMoneyToDestination(const CPayDestination& address, int64_t nValue, CWalletTx& wtxNew,
                                       bool fAskFee = false);

    // -----------------------------------------------------------------------
    // Staking

    /** Searches the stakeable coins (balance less nReserveBalance, 60 blocks
     *  deep, not later than txNew's time) for a kernel meeting nBits at txNew's
     *  time and up to min(nSearchInterval, MAX_STAKE_SEARCH_INTERVAL) - 1
     *  seconds before it, and builds
     *  txNew as the signed coinstake paying the reward and nFees, key taking the
     *  kernel's key (looked up in keystore). False when nothing stakes or the
     *  best block changes. Takes cs_main, then cs_walletState, around each
     *  index read, block read and kernel check; call it holding neither. */
    bool CreateCoinStake(const CKeyStore& keystore, unsigned int nBits, int64_t nSearchInterval, int64_t nFees,
                         CTransaction& txNew, CKey& key);
    /** The coin-day weight of the stakeable coins now: of those below the
     *  maximum age, at the maximum age, and in all. False when nothing can
     *  stake. Locks as CreateCoinStake. */
    bool GetStakeWeight(const CKeyStore& keystore, uint64_t& nMinWeight, uint64_t& nMaxWeight,
                        uint64_t& nWeight) const;

    /** Pays nCharityPercent of the net reward of the wallet's coinstake that
     *  matured with the best block (depth nCoinbaseMaturity + 10) to
     *  charityAddress, between nCharityMin and nCharityMax, once per best
     *  height. False while downloading or locked, for a share below the
     *  minimum and at a height already paid; an address not of this network
     *  is skipped and logged. Needs cs_main; takes cs_walletState. */
    bool StakeForCharity() override;

    // -----------------------------------------------------------------------
    // Address groupings and spent-coin repair

    /** The wallet's destinations linked by being spent together or receiving
     *  change together, merged into disjoint groups. Needs cs_main and
     *  cs_walletState. */
    std::set<std::set<CPayDestination>> GetAddressGroupings();
    /** Spendable value per destination of trusted, mature, deep enough
     *  transactions (spent outputs count 0). Takes cs_main, then cs_walletState. */
    std::map<CPayDestination, int64_t> GetAddressBalances();
    /** Compares the spent marks of the wallet's own outputs with the
     *  transaction index and with the held transactions in the chain or the
     *  pool, counting mismatches and their value, and unless fCheckOnly
     *  corrects and writes them: an output is spent when the index or such a
     *  held transaction spends it (a pending payment's mark is right and
     *  stays; an unmarked coin it spends is a mismatch). Outputs of
     *  unconfirmed transactions are checked only against held spenders. Takes
     *  cs_main, then cs_walletState. */
    void FixSpentCoins(int& nMismatchFound, int64_t& nBalanceInQuestion, bool fCheckOnly = false);
    /** Marks wtx's own outputs that a held wallet transaction in the chain or
     *  the memory pool spends; true when a mark was added (nothing is written).
     *  Needs cs_main and cs_walletState. */
    bool MarkSpentByHeld(CWalletTx& wtx);
    /** Before a batch changes the stored record of hashTx (absent or not):
     *  the batch keeps what it was, to put back should the batch fail. Needs
     *  cs_walletState. */
    void NoteTxChange(const uint256& hashTx);
    /** Puts back a record as it was before a failed batch: absent records are
     *  removed again. Needs cs_walletState. */
    void RestoreTx(const uint256& hashTx, const std::optional<CWalletTx>& wtxBefore);

    // -----------------------------------------------------------------------
    // Keys, scripts and the address book. Key additions take cs_walletState
    // before the key store's lock.

    /** Makes a key (compressed once the ceiling allows), adds and writes it
     *  with its creation time. Throws std::runtime_error "CWallet::
     *  GenerateNewKey() : AddKey failed" when it cannot be added or written. */
    CPubKey GenerateNewKey();
    /** Adds key (encrypted when the store is) and writes it with its metadata,
     *  the file first: a failed write adds nothing. */
    bool AddKey(const CKey& key) override;
    bool AddCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret) override;
    /** Loader: the metadata of a key, lowering nEarliestKeyTime to its
     *  creation time, or to 1 (scan everything) when that is unknown (0). */
    bool LoadKeyMetadata(const CPubKey& pubkey, const CKeyMetadata& meta);
    /** Loader: an encrypted key, nothing written. */
    bool LoadCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret);
    bool AddCScript(const CScript& redeemScript) override;
    /** Watches script (nCreateTime is not used) and writes "watchs". */
    bool AddWatchOnly(const CScript& script, int64_t nCreateTime, const CKeyID& keyID);
    using CBasicKeyStore::AddWatchOnly;
    bool RemoveWatchOnly(const CScript& script) override;
    /** Loader: watches a pay-to-pubkey or pay-to-pubkey-hash script; false for
     *  other templates. */
    bool LoadWatchOnly(const CScript& script);

    /** Sets the label of address and notifies. A file-backed wallet writes
     *  "name" first and changes nothing when that fails; a wallet without a
     *  file changes memory and returns false. */
    bool SetAddressBookName(const CPayDestination& address, const std::string& strName);
    /** Removes the label (notifying even when there was none), the same way. */
    bool DelAddressBookName(const CPayDestination& address);
    /** Writes "defaultkey" first; a failed write keeps the old key. */
    bool SetDefaultKey(const CPubKey& vchPubKey);
    /** Each key's birth time: its creation time, or 7200 s before the earliest
     *  main-chain block paying it (the block 144 below the tip at the latest).
     *  Needs cs_main and cs_walletState. */
    void GetKeyBirthTimes(std::map<CKeyID, int64_t>& mapKeyBirth) const;

    // -----------------------------------------------------------------------
    // Key pool. Take cs_walletState; the pool's records are "pool".

    /** Replaces the pool with -keypool fresh keys. False for a locked wallet,
     *  which keeps its old pool. */
    bool NewKeyPool();
    /** Fills the pool to nSize + 1 entries (0: -keypool), at most
     *  MAX_KEYPOOL_SIZE + 1; a wallet without a file keeps no pool. False when
     *  locked. Throws std::runtime_error
     *  "TopUpKeyPool() : writing generated key failed". */
    bool TopUpKeyPool(unsigned int nSize = 0);
    /** Takes the lowest entry out of the pool (after a top-up when unlocked);
     *  nIndex -1 when the pool is empty. Throws "ReserveKeyFromKeyPool() : read
     *  failed" or "... : unknown key in key pool". */
    void ReserveKeyFromKeyPool(int64_t& nIndex, CKeyPool& keypool);
    /** Erases a reserved entry for good: inside the open batch when there is
     *  one (CWalletTxBatch::ErasePool), else at once. Takes cs_walletState. */
    void KeepKey(int64_t nIndex);
    /** Writes keypool as a new pool entry after the highest index (1 in an
     *  empty pool) and returns that index. Takes cs_main, then cs_walletState.
     *  Throws std::runtime_error "AddReserveKey() : writing added key failed",
     *  the pool unchanged, when the record cannot be written. */
    int64_t AddReserveKey(const CKeyPool& keypool);
    /** Puts a reserved entry back. */
    void ReturnKey(int64_t nIndex);
    /** A key taken for good: from the pool, else the default key when
     *  fAllowReuse, else a new key; false when locked with nothing to give. */
    bool GetKeyFromPool(CPubKey& key, bool fAllowReuse) override;
    /** The pool size a top-up keeps for nSize (0: -keypool, negative taken as
     *  0), at most MAX_KEYPOOL_SIZE. */
    static unsigned int KeyPoolTarget(unsigned int nSize);
    /** The creation time of the oldest pool entry, or now; reads only (no
     *  refill, so that it answers on a full disk). */
    int64_t GetOldestKeyPoolTime();
    /** The ids of all available pool keys. Takes cs_main, then cs_walletState. */
    void GetAllReserveKeys(std::set<CKeyID>& setAddress) const;

    // -----------------------------------------------------------------------
    // Encryption

    /** Encrypts every key under a new master key protected by strPassphrase,
     *  in one database transaction, renews the key pool, locks the wallet,
     *  rewrites the file and drops the logs that held plain keys (a warning
     *  when either cannot be done). False, with nothing changed, when already
     *  encrypted or when the master key cannot be made or stored; also when a
     *  key or the commit cannot be written (a full disk): the transaction is
     *  aborted and memory is put back as it was (plain keys, no new master
     *  key), as the file still is, and the node runs on. The
     *  transaction also stores the "rewritepending" marker, erased once the
     *  rewrite and the log discard are done: a start that finds it finishes
     *  them first (LoadWallet). */
    bool EncryptWallet(const SecureText& strPassphrase);
    /** Rewrites the file, discards the logs and erases "rewritepending", in
     *  that order; false, with a warning, when a step fails. */
    bool FinishPendingRewrite();
    /** Stores the master key entry nID with the "rewritepending" marker, in
     *  one transaction. */
    bool WriteMasterKeyMarkingRewrite(unsigned int nID, const CMasterKey& kMasterKey);
    /** Installs the master key strPassphrase opens; false when not locked. */
    bool Unlock(const SecureText& strPassphrase);
    /** Whether strPassphrase opens the wallet's master key, locked or not;
     *  changes nothing. Takes cs_walletState. */
    bool CheckPassphrase(const SecureText& strPassphrase) const;
    /** Re-protects the master key the old passphrase opens under the new one
     *  and writes it; false (the old entry kept, the wallet locked) when the old
     *  passphrase fits none or the write fails. */
    bool ChangeWalletPassphrase(const SecureText& strOldPassphrase, const SecureText& strNewPassphrase);

    // -----------------------------------------------------------------------
    // Loading

    /** Loads the file ("cr+": made when missing). 0 sets fFirstRunRet (no
     *  valid default key) and starts the flush thread; 5 rewrites the file
     *  without its key pool. A wallet without a file gives 0 and leaves the
     *  flag. A file holding the "rewritepending" marker of an encryption that
     *  did not finish is first rewritten and the logs discarded; the marker
     *  goes once both are done (a warning while they cannot be). A file the
     *  file system does not let the node write gives WALLET_CORRUPT with the
     *  reason in strLoadFailure: nothing in it is known to be damaged. */
    WalletLoadResult LoadWallet(bool& fFirstRunRet);
    /** Why the last LoadWallet failed when the file is not damaged (it cannot
     *  be opened for writing); empty otherwise. */
    std::string strLoadFailure;
    /** Erases every "tx" record of the file. */
    WalletLoadResult ZapWalletTx();

    /** The loader's bookkeeping of a stored transaction (its spends and its
     *  order position); RebuildTxOrder after positions changed. Need
     *  cs_walletState. */
    void IndexWalletTx(const CWalletTx& wtx);
    void RebuildTxOrder();

private:
    /** Outpoint -> ids of the wallet transactions that spend it. */
    std::multimap<COutPoint, uint256> mapTxSpends;
    /** (order position, id) of every wallet transaction: the history walk of
     *  the smart time without rebuilding the whole history per transaction. */
    std::map<std::pair<int64_t, uint256>, const CWalletTx*> mapTxOrdered;

    /** Removes hashTx from mapWallet and from both indexes. Needs
     *  cs_walletState. */
    void UnindexWalletTx(const uint256& hashTx);
    bool AddKeyWithMetadata(const CKey& key, const CKeyMetadata& meta);
    /** The display time of a new transaction already in a block: the time of
     *  the newest history item not more than 300 s ahead, bounded by the block
     *  time. Needs cs_main and cs_walletState. */
    uint32_t ComputeTimeSmart(const CWalletTx& wtx, uint32_t nBlockTime) const;
    /** Whether a wallet transaction other than a coinstake off the main chain
     *  spends the outpoint. Needs cs_main and cs_walletState. */
    bool IsSpentByWallet(const COutPoint& outpoint) const;
    /** Whether a wallet transaction that fnCounts accepts spends the outpoint.
     *  Needs cs_main and cs_walletState. */
    bool IsSpentByWallet(const COutPoint& outpoint, const std::function<bool(const CWalletTx&)>& fnCounts) const;
    /** The unspent own outputs of at least nMinimumInputValue of the final
     *  transactions for which fnDepth gives a depth (not -1), and, when
     *  coinControl selects outputs, selected. Takes cs_main, then cs_walletState. */
    void ListUnspentCoins(std::vector<COutput>& vCoins, const std::function<int(const CWalletTx&)>& fnDepth,
                          const CCoinControl* coinControl) const;
    /** Derives from strPassphrase with the entry's parameters and decrypts its
     *  master key; false on either failure. */
    static bool DecryptMasterKey(const SecureText& strPassphrase, const CMasterKey& masterKey, SecureBytes& vMasterKey);
};

/** The file name of a file-backed wallet into strWalletFileOut; false, the
 *  name untouched, for a wallet without a file. */
bool GetWalletFile(const CWallet* pwallet, std::string& strWalletFileOut);

/** When an unforced rebroadcast is due: a check before nNextTime is not; each
 *  later check draws the next time nDelay ahead, the first one only schedules,
 *  and the others are due only when a best block arrived since the last
 *  rebroadcast. One instance serves the process; the message thread alone
 *  calls it. */
class CResendSchedule
{
public:
    int64_t nNextTime = 0;
    int64_t nLastTime = 0;

    bool Due(int64_t nNow, int64_t nTimeBestReceivedIn, int64_t nDelay);
};

/** One database transaction for the wallet transaction records that change
 *  together (a record and the spent marks it causes), on a file-backed wallet:
 *  while the batch is open, WriteToDisk goes through its handle, so a crash
 *  keeps all of them or none. Commit writes them; a batch destroyed without a
 *  commit, after a failed write or with a failed commit aborts, and every
 *  record it touched is put back in memory as it was. A batch opened while
 *  another is open joins it: the outer one commits or aborts. Needs
 *  cs_walletState for its whole life; one thread, which uses no other handle
 *  of the file after the batch's first write (it would wait for the batch's
 *  own locks). */
class CWalletTxBatch
{
public:
    /** With fKeepInMemoryIn (a change the chain has made, which memory must
     *  follow whatever the file does), a failed batch leaves memory as it is
     *  and its records go to the wallet's setTxUnwritten instead of being put
     *  back. A joined batch keeps memory as its outermost one does. */
    explicit CWalletTxBatch(CWallet& walletIn, bool fKeepInMemoryIn = false);
    ~CWalletTxBatch();
    CWalletTxBatch(const CWalletTxBatch&) = delete;
    CWalletTxBatch& operator=(const CWalletTxBatch&) = delete;

    /** The handle of the batch's database transaction, begun at the first
     *  call; null on a wallet without a file or when it cannot be begun (the
     *  batch is then doomed). */
    CWalletDB* Db();
    /** Writes wtx's record inside the transaction; a failure dooms the batch. */
    bool WriteTx(const CWalletTx& wtx);
    /** Erases the key-pool entry nIndex inside the transaction (a key kept);
     *  a failure dooms the batch, and a batch that fails puts the entry back
     *  into the wallet's pool. */
    bool ErasePool(int64_t nIndex);
    /** Keeps what the record of hashTx is now, once per batch. */
    void Note(const uint256& hashTx);
    /** Commits an outermost batch; a joined one only reports whether the
     *  writes so far succeeded. False (and everything put back) when a write
     *  or the commit failed. */
    bool Commit();
    /** Whether a failure keeps memory (see the constructor). */
    bool KeepsMemory() const { return pOuter ? pOuter->KeepsMemory() : fKeepInMemory; }

private:
    CWallet& wallet;
    CWalletTxBatch* pOuter;
    const bool fKeepInMemory;
    std::unique_ptr<CWalletDB> pdb;
    std::map<uint256, std::optional<CWalletTx>> mapBefore;
    std::vector<int64_t> vPoolKept; // pool entries erased in the batch
    bool fFailed = false;
    bool fDone = false;

    void Abort();
    void Fail();
    bool Failed() const;
    void Restore();
};

/** A key reserved from a wallet's pool for an output that may not be used
 *  (change, a coinbase): kept when it was, returned otherwise. One caller owns
 *  it; destroyed unkept, it returns the key unless the node is shutting down. */
class CReserveKey
{
protected:
    CWallet* pPoolWallet;
    int64_t nPoolIndex;
    CPubKey vchPubKey;

public:
    explicit CReserveKey(CWallet* pwalletIn) : pPoolWallet(pwalletIn), nPoolIndex(-1) {}
    ~CReserveKey();
    CReserveKey(const CReserveKey&) = delete;
    CReserveKey& operator=(const CReserveKey&) = delete;

    /** The reserved key, reserving one on first use; with an empty pool the
     *  wallet's default key (logged as a warning). False, with no key, when the
     *  pool is empty and there is no valid default key either. */
    bool GetReservedKey(CPubKey& pubkey);
    void KeepKey();
    void ReturnKey();
};

#endif // QUORVANE_WALLET_H
