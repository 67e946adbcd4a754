// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "main.h"

#include "main_orphans.h"

#include "alert.h"
#include "blockfile.h"
#include "checkpoints.h"
#include "txdb-leveldb.h"

#include "hash.h"
#include "hashes/hashsph.h"
#include "protocol.h"
#include "scriptcheck.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>


// Keeps the node's view of the block chain and decides which transactions may enter the memory
// pool or be connected to a block. A loose transaction passes through CTxMemPool::accept:
// CheckTransaction, then FetchInputs for the outputs it spends, then the policy, cost and fee
// tests, then ConnectInputs, and last addUnchecked. Block connection uses the same FetchInputs and
// ConnectInputs pair, but carries changed index records from one transaction to the next in
// mapPendingIndex, with CBlockTxCache lending out data already loaded. The chain state lives in
// globals guarded by cs_main, which is taken before the pool's own lock. LoadBlockIndex fills that
// state at start and ResetChainState empties it.
void CTransaction::SetNull()
{
    nVersion = CURRENT_VERSION;
    // The one field not set to zero or a constant: a new transaction starts out stamped with the
    // adjusted time, so two fresh objects need not be equal. Code that needs a fixed transaction
    // must set nTime itself, as CreateGenesisBlock does.
    nTime = static_cast<uint32_t>(GetAdjustedTime());
    vin.clear();
    vout.clear();
    nLockTime = 0;
    nMisbehaviour = 0;
}

uint256 CTransaction::GetHash() const
{
    return SerializeHash(*this, STREAM_TYPE_HASH, PROTOCOL_VERSION);
}

// The transactions enter this hash only through hashMerkleRoot, so a change to vtx does not show
// until the merkle root is computed again.
uint256 CBlock::GetHash() const
{
    // With the hash flag a block serializes as its 80-byte header alone.
    CPlainDataStream ss(STREAM_TYPE_HASH, PROTOCOL_VERSION);
    ss.reserve(80);
    ss << *this;
    const unsigned char* pheader = reinterpret_cast<const unsigned char*>(&ss[0]);
    return HashSph(pheader, pheader + ss.size());
}

std::string COutPoint::ToString() const
{
    return strprintf("COutPoint(%s, %u)", hash.GetHex().substr(0, 10).c_str(), n);
}

std::string CTxIn::ToString() const
{
    std::string str;
    str += "CTxIn(";
    str += prevout.ToString();
    if (prevout.IsNull())
        str += strprintf(", coinbase %s", HexStr(scriptSig).c_str());
    else
        str += strprintf(", scriptSig=%s", scriptSig.ToString().substr(0, 24).c_str());
    // The maximum is the value that switches the lock time off for an input (see IsFinal), so the
    // field is printed just when it differs from that.
    if (nSequence != std::numeric_limits<uint32_t>::max()) str += strprintf(", nSequence=%u", nSequence);
    str += ")";
    return str;
}

std::string CTxOut::ToString() const
{
    if (IsEmpty()) return "CTxOut(empty)";
    // This text affects the printed form alone; CheckTransaction puts no lower limit on the length
    // of an output script.
    if (scriptPubKey.size() < 6) return "CTxOut(error)";
    return strprintf("CTxOut(nValue=%s, scriptPubKey=%s)", FormatMoney(nValue).c_str(), scriptPubKey.ToString().c_str());
}

std::string CTransaction::ToString() const
{
    std::string str;
    str += IsCoinBase() ? "Coinbase" : (IsCoinStake() ? "Coinstake" : "CTransaction");
    str += strprintf("(hash=%s, nTime=%d, ver=%d, vin.size=%zu, vout.size=%zu, nLockTime=%d)\n",
                     GetHash().GetHex().substr(0, 10).c_str(), static_cast<int>(nTime), nVersion, vin.size(),
                     vout.size(), static_cast<int>(nLockTime));
    for (const CTxIn& txin : vin) str += "    " + txin.ToString() + "\n";
    for (const CTxOut& txout : vout) str += "    " + txout.ToString() + "\n";
    return str;
}

void CBlock::print() const
{
    OutputDebugStringF("CBlock(hash=%s, ver=%d, hashPrevBlock=%s, hashMerkleRoot=%s, nTime=%u, nBits=%08x, nNonce=%u, "
                       "vtx=%zu, vchBlockSig=%s)\n",
                       GetHash().GetHex().c_str(), nVersion, hashPrevBlock.GetHex().c_str(),
                       hashMerkleRoot.GetHex().c_str(), nTime, nBits, nNonce, vtx.size(), HexStr(vchBlockSig).c_str());
    for (const CTransaction& tx : vtx) OutputDebugStringF("  %s", tx.ToString().c_str());
    // Shows whatever tree has been built so far; with an empty vMerkleTree the line has no hashes
    // after the label.
    OutputDebugStringF("  vMerkleTree: ");
    for (const uint256& hash : vMerkleTree) OutputDebugStringF("%s ", hash.GetHex().substr(0, 10).c_str());
    OutputDebugStringF("\n");
}

// ---------------------------------------------------------------------------
// Chain parameters and chain state

namespace {

// The main-network values of the parameters the test network changes: what the
// globals hold at load and what ResetChainState restores.
const uint32_t MAIN_TARGET_SPACING = 60;
// One day, 86400 seconds. GetCoinAge lets a spent output add nothing until its block is at least
// this old.
const uint32_t MAIN_STAKE_MIN_AGE = 60 * 60 * 24;
const uint32_t MAIN_MODIFIER_INTERVAL = 10 * 60;
// Counted in blocks. ConnectInputs refuses to spend a coinbase or coinstake output before this
// depth, and GetBlocksToMaturity adds 10 more on top for its own answer.
const int32_t MAIN_COINBASE_MATURITY = 50;
// Shifting 256 one bits right by 20 leaves 2^236 - 1, so a hash needs at least 20 leading zero
// bits. In compact form the limit is 0x1e0fffff.
const CBigNum MAIN_PROOF_OF_WORK_LIMIT(~uint256(0) >> 20);

} // namespace

// Not a constant in practice: GetNextTargetRequired raises it to 180 once the best block reaches
// SPACING_FORK_HEIGHT, which is why ResetChainState has to put the starting value back.
uint32_t nTargetSpacing = MAIN_TARGET_SPACING;
uint32_t nStakeMinAge = MAIN_STAKE_MIN_AGE;
uint32_t nStakeMaxAge = std::numeric_limits<uint32_t>::max();
uint32_t nModifierInterval = MAIN_MODIFIER_INTERVAL;
int32_t nCoinbaseMaturity = MAIN_COINBASE_MATURITY;
int64_t devCoin = 1 * UNITS_PER_COIN;
std::atomic<int64_t> nTransactionFee(MIN_TX_FEE);
std::atomic<int64_t> nReserveBalance(0);
int64_t nMinimumInputValue = 0;
const std::string strMessageMagic = "Quorvane Signed Message:\n";

// The magic text is hashed ahead of the message, so the result differs from a hash of the bare
// message. Signer and verifier must use the same prefix; changing it would make existing message
// signatures fail.
uint256 MessageHash(const std::string& strMessage)
{
    CDataStream ss(STREAM_TYPE_HASH, CLIENT_NUMERIC_VERSION);
    ss << strMessageMagic;
    ss << strMessage;
    return Hash(ss.begin(), ss.end());
}

CBigNum bnProofOfWorkLimit(MAIN_PROOF_OF_WORK_LIMIT);
CBigNum bnProofOfStakeLimit(~uint256(0) >> 20);
// Six more zero bits than bnProofOfStakeLimit, so the easiest stake target allowed from
// SPACING_FORK_HEIGHT on is 64 times smaller than before.
CBigNum bnProofOfStakeHardforkLimit(~uint256(0) >> 26);
// Equals 2^240 - 1, or 0x1f00ffff in compact form. It lies above the main network's limit, so the
// test network must install it as bnProofOfWorkLimit before its blocks are checked.
CBigNum bnProofOfWorkLimitTestNet(~uint256(0) >> 16);

// The genesis header (version 1, time 1448956800, the one-input coinbase's merkle
// root 871e19bc...2b97) with nonce 1762715 under 0x1e0fffff, and with nonce 7579
// under the test network's 0x1f00ffff.
const uint256 hashGenesisBlock("0x00000a2d3124470ee05103167e6ed50ffc6e12dcfdab4deb2bd29c385ad200cd");
const uint256 hashGenesisBlockTestNet("0x000088473aed040a8d2ae03e5e186ad58eed26466fd4a87d42dadf167dd7a3a7");
// The genesis merkle root: the id of the only transaction, the same coinbase on
// both networks.
const uint256 hashGenesisMerkleRoot("0x871e19bc0676360216a622bc2b6e2bc0dbd85a56a5e21ae67e7a2b1bc2aa2b97");

bool fEnforceCanonical = true;
bool fUseFastIndex = true;

CRecursiveLock cs_main("cs_main");
// Left to the end of the process: an entry off the best chain is held by the map
// alone, and the leak check of the sanitizer build would count every such entry
// as lost once the map went at exit.
std::map<uint256, CBlockIndex*>& mapBlockIndex = *new std::map<uint256, CBlockIndex*>;
CBlockIndex* pindexGenesisBlock = nullptr;
CBlockIndex* pindexBest = nullptr;
uint256 hashBestChain = 0;
// -1 stands for no chain. Otherwise it is the height of pindexBest, kept separately as an atomic
// so that it can be read without following the pointer.
std::atomic<int32_t> nBestHeight{-1};
uint256 nBestChainTrust = 0;
uint256 nBestInvalidTrust = 0;
int64_t nTimeBestReceived = 0;
std::atomic<uint32_t> nTransactionsUpdated(0);
std::set<std::pair<COutPoint, unsigned int>> setStakeSeen;
std::set<const CBlockIndex*> setBlocksNeeded;
std::map<uint256, CBlock*> mapOrphanBlocks;
std::multimap<uint256, CBlock*> mapOrphanBlocksByPrev;
std::set<std::pair<COutPoint, unsigned int>> setStakeSeenOrphan;
CMedianFilter<int> cPeerBlockCounts(5, 0);
std::atomic<int64_t> nLastCoinStakeSearchInterval(0);

// Empties the chain state so that another chain can be loaded in the same process. Pointers to
// CBlockIndex entries held by callers are invalid afterwards, because the entries are deleted
// here.
void ResetChainState()
{
    HOLD_LOCK(cs_main);
    for (std::pair<const uint256, CBlockIndex*>& item : mapBlockIndex) delete item.second;
    mapBlockIndex.clear();
    pindexGenesisBlock = nullptr;
    pindexBest = nullptr;
    // FindBlockByHeight would start its next walk from this remembered entry, which has just been
    // deleted, so it has to be dropped along with the map.
    pblockindexFBBHLast = nullptr;
    hashBestChain = 0;
    nBestHeight = -1;
    nBestChainTrust = 0;
    nBestInvalidTrust = 0;
    nTimeBestReceived = 0;
    nLastCoinStakeSearchInterval = 0;
    setStakeSeen.clear();
    setBlocksNeeded.clear();
    while (!mapOrphanBlocks.empty()) EraseOrphanBlock(mapOrphanBlocks.begin()->first);
    mapOrphanBlocksByPrev.clear();
    setStakeSeenOrphan.clear();
    while (!mapOrphanTransactions.empty()) EraseOrphanTx(mapOrphanTransactions.begin()->first);
    mempool.clear();
    {
        HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = 0;
        Checkpoints::hashPendingCheckpoint = 0;
        Checkpoints::hashInvalidCheckpoint = 0;
        Checkpoints::checkpointMessage.SetNull();
        Checkpoints::checkpointMessagePending.SetNull();
    }
    // These parameters are changed at run time by ApplyTestNetParameters and
    // GetNextTargetRequired; without restoring them, a main-network chain loaded next would be
    // judged by the wrong limits.
    fTestNet = false;
    nTargetSpacing = MAIN_TARGET_SPACING;
    nStakeMinAge = MAIN_STAKE_MIN_AGE;
    nModifierInterval = MAIN_MODIFIER_INTERVAL;
    nCoinbaseMaturity = MAIN_COINBASE_MATURITY;
    bnProofOfWorkLimit = MAIN_PROOF_OF_WORK_LIMIT;
}

// ---------------------------------------------------------------------------
// Transaction checks, standardness and fees

bool CTransaction::CheckTransaction() const
{
    // The checks in this method need nothing but the transaction itself. Whether the inputs exist,
    // are unspent and are signed is left to FetchInputs and ConnectInputs. Where a failure goes
    // through Misbehave, it carries a score of 10 or 100.
    if (vin.empty()) return Misbehave(10, error("CTransaction::CheckTransaction() : vin empty"));
    if (vout.empty()) return Misbehave(10, error("CTransaction::CheckTransaction() : vout empty"));
    if (::GetSerializeSize(*this, STREAM_TYPE_NETWORK, PROTOCOL_VERSION) > MAX_BLOCK_SIZE)
        return Misbehave(100, error("CTransaction::CheckTransaction() : size limits failed"));

    int64_t nValueOut = 0;
    for (const CTxOut& txout : vout) {
        // Coinbase and coinstake transactions may carry empty outputs; in an ordinary transaction
        // one is an error.
        if (txout.IsEmpty() && !IsCoinBase() && !IsCoinStake())
            return Misbehave(100, error("CTransaction::CheckTransaction() : txout empty for user transaction"));
        if (txout.nValue < 0) return Misbehave(100, error("CTransaction::CheckTransaction() : txout.nValue negative"));
        if (txout.nValue > MAX_MONEY)
            return Misbehave(100, error("CTransaction::CheckTransaction() : txout.nValue too high"));
        // Both terms lie in the money range here, so the sum cannot overflow.
        nValueOut += txout.nValue;
        if (!MoneyRange(nValueOut))
            return Misbehave(100, error("CTransaction::CheckTransaction() : txout total out of range"));
    }

    // The set refuses a second input with the same outpoint, whose value would otherwise be added
    // twice by GetValueIn. This refusal records no misbehaviour score.
    std::set<COutPoint> setInOutPoints;
    for (const CTxIn& txin : vin) {
        if (!setInOutPoints.insert(txin.prevout).second) return false;
    }

    if (IsCoinBase()) {
        // The coinbase input spends nothing, so its script is free data, bounded here to 2 to 100
        // bytes. The genesis coinbase script, for example, has 24 bytes: 3 for two small pushes, 1
        // for a length and 20 of text.
        if (vin[0].scriptSig.size() < 2 || vin[0].scriptSig.size() > 100)
            return Misbehave(100, error("CTransaction::CheckTransaction() : coinbase script size is invalid"));
    } else {
        // A null prevout is the mark of a coinbase input. In any other transaction it would name
        // an output that cannot exist.
        for (const CTxIn& txin : vin)
            if (txin.prevout.IsNull())
                return Misbehave(10, error("CTransaction::CheckTransaction() : prevout is null"));
    }
    return true;
}

// This is relay policy, stricter than CheckTransaction. CTxMemPool::accept applies it on the main
// network and skips it on the test network, so a transaction that fails here is not invalid for
// that reason.
bool CTransaction::IsStandard() const
{
    if (nVersion > CTransaction::CURRENT_VERSION) return false;
    for (const CTxIn& txin : vin) {
        if (txin.scriptSig.size() > 500) return false;
        // Pushes alone mean that the input script can supply data to the output script but run no
        // operations of its own.
        if (!txin.scriptSig.HasOnlyPushes()) return false;
        if (fEnforceCanonical && !txin.scriptSig.HasCanonicalPushes()) return false;
    }
    for (const CTxOut& txout : vout) {
        if (!::IsStandard(txout.scriptPubKey)) return false;
        // CheckTransaction lets a zero value through when the output has a script; such an output
        // is refused for relay.
        if (txout.nValue == 0) return false;
        if (fEnforceCanonical && !txout.scriptPubKey.HasCanonicalPushes()) return false;
    }
    return true;
}

bool CTransaction::IsFinal(int nBlockHeight, int64_t nBlockTime) const
{
    // Zero for the height or the time asks for the current value. A zero height is read from the
    // chain state, hence the lock that is required in that case alone.
    if (nBlockHeight == 0) AssertLockHeld(cs_main);
    if (nLockTime == 0) return true;
    if (nBlockHeight == 0) nBlockHeight = nBestHeight;
    if (nBlockTime == 0) nBlockTime = GetAdjustedTime();
    // One field serves two units: a lock time below LOCKTIME_THRESHOLD is a block height, any
    // other is a time in seconds, and it is compared with the matching limit.
    const int64_t nLimit = nLockTime < LOCKTIME_THRESHOLD ? static_cast<int64_t>(nBlockHeight) : nBlockTime;
    // The comparison is strict: a lock height of 100 still holds at height 100 and is open from
    // 101 on.
    if (static_cast<int64_t>(nLockTime) < nLimit) return true;
    // An unexpired lock still does not bind when every input has the maximum sequence number; one
    // lower value is enough to keep the transaction out.
    for (const CTxIn& txin : vin)
        if (txin.nSequence != std::numeric_limits<uint32_t>::max()) return false;
    return true;
}

// Counts the operations in the transaction's own scripts, without looking up what it spends. Those
// inside redeem scripts need the previous outputs and are counted by GetP2SHSigOpCount.
unsigned int CTransaction::GetLegacySigOpCount() const
{
    unsigned int nSigOps = 0;
    for (const CTxIn& txin : vin) nSigOps += txin.scriptSig.GetSigOpCount(false);
    for (const CTxOut& txout : vout) nSigOps += txout.scriptPubKey.GetSigOpCount(false);
    return nSigOps;
}

int64_t CTransaction::GetMinFee(unsigned int nBlockSize, enum GetMinFee_mode mode, unsigned int nBytes) const
{
    (void)mode;
    // The size is charged per thousand bytes begun, with exact thousands counting as the start of
    // the next: 250 bytes cost one MIN_TX_FEE, 1000 bytes two and 2500 bytes three.
    int64_t nMinFee = (1 + static_cast<int64_t>(nBytes) / 1000) * MIN_TX_FEE;

    // Fees rise as the block fills past half of its room. The new size is summed
    // in 64 bits: a 32-bit sum could wrap round to a small size and a small fee.
    if (nBlockSize != 1) {
        // A block size of 1 skips this part, which is how ConnectInputs asks for the plain minimum
        // whatever the state of the block.
        const uint64_t nNewBlockSize = static_cast<uint64_t>(nBlockSize) + nBytes;
        if (nNewBlockSize >= MAX_BLOCK_SIZE / 4) {
            if (nNewBlockSize >= MAX_BLOCK_SIZE / 2) return MAX_MONEY;
            // With H as half of MAX_BLOCK_SIZE, the factor is H / (H - new size): 2 when H is half
            // used and 4 when three quarters are used. At H itself the divisor would be zero; the
            // line above has already returned MAX_MONEY by then, a fee that in effect shuts the
            // transaction out.
            nMinFee *= static_cast<int64_t>((MAX_BLOCK_SIZE / 2) / ((MAX_BLOCK_SIZE / 2) - nNewBlockSize));
        }
    }
    return std::min(nMinFee, MAX_MONEY);
}

// ---------------------------------------------------------------------------
// Block index entries and locators

std::string CDiskTxPos::ToString() const
{
    if (IsNull()) return "null";
    return strprintf("(nFile=%u, nBlockPos=%u, nTxPos=%u)", nFile, nBlockPos, nTxPos);
}

CBlockIndex::CBlockIndex()
    : pBlockHash(nullptr), pprev(nullptr), pnext(nullptr), nFile(0), nBlockPos(0), nCumulativeTrust(0), nHeight(0),
      nMint(0), nMoneySupply(0), nFlags(0), nStakeModifier(0), nStakeModifierChecksum(0), nStakeTime(0),
      hashProofOfStake(0), nVersion(0), hashMerkleRoot(0), nTime(0), nBits(0), nNonce(0)
{
}

CBlockIndex::CBlockIndex(unsigned int nFileIn, unsigned int nBlockPosIn, const CBlock& block) : CBlockIndex()
{
    nFile = nFileIn;
    nBlockPos = nBlockPosIn;
    // In a proof-of-stake block the second transaction is the coinstake and its first input is the
    // staked output. The block must therefore have that transaction with at least one input before
    // an entry is built from it.
    if (block.IsProofOfStake()) {
        nFlags |= BLOCK_PROOF_OF_STAKE;
        prevoutStake = block.vtx[1].vin[0].prevout;
        nStakeTime = block.vtx[1].nTime;
    }
    nVersion = block.nVersion;
    hashMerkleRoot = block.hashMerkleRoot;
    nTime = block.nTime;
    nBits = block.nBits;
    nNonce = block.nNonce;
}

CBlock CBlockIndex::GetBlockHeader() const
{
    CBlock block;
    block.nVersion = nVersion;
    // The entry stores its predecessor as a pointer, so the hash is fetched from there. An entry
    // without one leaves hashPrevBlock at the value a new CBlock has.
    if (pprev) block.hashPrevBlock = pprev->GetBlockHash();
    block.hashMerkleRoot = hashMerkleRoot;
    block.nTime = nTime;
    block.nBits = nBits;
    block.nNonce = nNonce;
    return block;
}

std::string CBlockIndex::ToString() const
{
    return strprintf("CBlockIndex(nprev=%p, pnext=%p, nFile=%u, nBlockPos=%-6d nHeight=%d, nMint=%s, "
                     "nMoneySupply=%s, nFlags=(%s)(%d)(%s), nStakeModifier=%016llx, nStakeModifierChecksum=%08x, "
                     "hashProofOfStake=%s, prevoutStake=(%s), nStakeTime=%d merkle=%s, hashBlock=%s)",
                     static_cast<const void*>(pprev), static_cast<const void*>(pnext), nFile,
                     static_cast<int>(nBlockPos), nHeight, FormatMoney(nMint).c_str(),
                     FormatMoney(nMoneySupply).c_str(), GeneratedStakeModifier() ? "MOD" : "-",
                     GetStakeEntropyBit(), IsProofOfStake() ? "PoS" : "PoW",
                     static_cast<unsigned long long>(nStakeModifier), nStakeModifierChecksum,
                     hashProofOfStake.GetHex().c_str(), prevoutStake.ToString().c_str(),
                     static_cast<int>(nStakeTime), hashMerkleRoot.GetHex().c_str(),
                     GetBlockHash().GetHex().c_str());
}

// Pointers mean nothing on disk, so the links to both neighbours are turned into hashes.
// hashNextBlock stays 0 for an entry without a successor, such as the tip, and a zero
// hashBlockCached means that no hash has been worked out yet.
CDiskBlockIndex::CDiskBlockIndex(const CBlockIndex* pindex)
    : CBlockIndex(*pindex), hashPrevBlock(0), hashNextBlock(0), hashBlockCached(0)
{
    if (pprev) hashPrevBlock = pprev->GetBlockHash();
    if (pnext) hashNextBlock = pnext->GetBlockHash();
}

uint256 CDiskBlockIndex::GetBlockHash() const
{
    // Hashing the header is the costly part, so a known hash is reused, but only for blocks more
    // than a day old and with fUseFastIndex on. Younger entries are hashed anew on each call.
    if (fUseFastIndex && static_cast<int64_t>(nTime) < GetAdjustedTime() - 24 * 60 * 60 && hashBlockCached != 0)
        return hashBlockCached;

    CBlock block;
    block.nVersion = nVersion;
    block.hashPrevBlock = hashPrevBlock;
    block.hashMerkleRoot = hashMerkleRoot;
    block.nTime = nTime;
    block.nBits = nBits;
    block.nNonce = nNonce;
    // hashPrevBlock comes from the stored field, not from pprev, so the hash can be computed
    // before the entries are linked in memory.
    hashBlockCached = block.GetHash();
    return hashBlockCached;
}

void CBlockLocator::Set(const CBlockIndex* pindex)
{
    AssertLockHeld(cs_main);
    vBlockHashes.clear();
    int nStep = 1;
    while (pindex) {
        vBlockHashes.push_back(pindex->GetBlockHash());
        for (int i = 0; pindex && i < nStep; i++) pindex = pindex->pprev;
        // The step doubles after the move, once more than 10 hashes are listed. On a long chain
        // the distances from the start are 0 to 11 one by one, then 13, 17, 25, 41 and so on, so
        // the list grows with the logarithm of the height.
        if (vBlockHashes.size() > 10) nStep *= 2;
    }
    // The genesis hash ends the list whatever the steps skipped, so two nodes on the same network
    // share at least this entry. It appears twice when the walk itself landed on genesis, and
    // alone when pindex is null.
    vBlockHashes.push_back(fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock);
}

// ---------------------------------------------------------------------------
// Rewards, targets and chain trust

int64_t GetProofOfWorkReward(int64_t nFees)
{
    const int64_t nSubsidy = 50 * UNITS_PER_COIN;
    if (fDebug && GetBoolArg("-printcreation"))
        OutputDebugStringF("GetProofOfWorkReward() : create=%s nSubsidy=%lld\n", FormatMoney(nSubsidy).c_str(),
                           static_cast<long long>(nSubsidy));
    return nSubsidy + nFees;
}

int64_t GetProofOfStakeReward(int64_t nCoinAge, int64_t nFees)
{
    // 7,000,000 base units per coin-year. The product is taken in 128 bits: a coin
    // age beyond any real supply must not wrap round into a small or negative
    // reward. Within the money range the result is the 64-bit one.
    static const int64_t nRewardCoinYear = 7 * UNITS_PER_CENT;
    // The coin age is in coin-days, so the yearly rate is divided by 365 after the multiplication,
    // which loses less to rounding. One coin-day gives 7,000,000 / 365 = 19,178 units, and 100
    // coins held for 30 days (3000 coin-days) give 57,534,246.
    __int128 nProduct = static_cast<__int128>(nCoinAge) * nRewardCoinYear / 365;
    if (nProduct > MAX_MONEY) nProduct = MAX_MONEY;
    if (nProduct < -MAX_MONEY) nProduct = -MAX_MONEY;
    const int64_t nSubsidy = static_cast<int64_t>(nProduct);
    if (fDebug && GetBoolArg("-printcreation"))
        OutputDebugStringF("GetProofOfStakeReward(): create=%s nCoinAge=%lld\n", FormatMoney(nSubsidy).c_str(),
                           static_cast<long long>(nCoinAge));
    return nSubsidy + nFees;
}

// Gives the easiest target that could follow nBase after nTime seconds: twice the base at once and
// twice more for each day begun, capped at the limit. A gap of 90000 seconds (25 hours) runs the
// loop twice, so the result is 8 times the base; a gap of zero gives 2 times.
uint32_t ComputeMaxBits(CBigNum bnTargetLimit, uint32_t nBase, int64_t nTime)
{
    CBigNum bnResult;
    bnResult.SetFromCompact(nBase);
    // Doubling a target of zero or less never reaches the limit: the loop below
    // would only count down the whole span. Such a base is no target at all.
    if (bnResult <= 0) return bnTargetLimit.GetCompact();
    bnResult *= 2;
    while (nTime > 0 && bnResult < bnTargetLimit) {
        bnResult *= 2;
        nTime -= 24 * 60 * 60;
    }
    if (bnResult > bnTargetLimit) bnResult = bnTargetLimit;
    return bnResult.GetCompact();
}

uint32_t ComputeMinWork(uint32_t nBase, int64_t nTime)
{
    // The least work allowed corresponds to the largest target, so the minimum is found as a
    // maximum of the compact value's target.
    return ComputeMaxBits(bnProofOfWorkLimit, nBase, nTime);
}

uint32_t ComputeMinStake(uint32_t nBase, int64_t nTime, uint32_t nBlockTime)
{
    (void)nBlockTime;
    return ComputeMaxBits(bnProofOfStakeLimit, nBase, nTime);
}

// Walks back to the nearest block of the wanted kind, starting with pindex itself. The walk also
// stops at the first block of the chain even when that is of the other kind, so a caller must test
// pprev before relying on the kind. Null in gives null out.
const CBlockIndex* GetLastBlockIndex(const CBlockIndex* pindex, bool fProofOfStake)
{
    AssertLockHeld(cs_main);
    while (pindex && pindex->pprev && (pindex->IsProofOfStake() != fProofOfStake)) pindex = pindex->pprev;
    return pindex;
}

uint32_t GetNextTargetRequired(const CBlockIndex* pindexLast, bool fProofOfStake)
{
    AssertLockHeld(cs_main);
    // The limit follows the best block, not pindexLast. Before the chain start
    // there is no best block: that is below the fork.
    CBigNum bnTargetLimit;
    if (pindexBest == nullptr || pindexBest->nHeight < SPACING_FORK_HEIGHT) {
        bnTargetLimit = fProofOfStake ? bnProofOfStakeLimit : bnProofOfWorkLimit;
    } else {
        // This writes a global that other code reads as well: from the fork height on, the wanted
        // spacing is 180 seconds for both kinds of block.
        nTargetSpacing = 180;
        bnTargetLimit = fProofOfStake ? bnProofOfStakeHardforkLimit : bnProofOfWorkLimit;
    }

    if (pindexLast == nullptr) return bnTargetLimit.GetCompact();
    const CBlockIndex* pindexPrev = GetLastBlockIndex(pindexLast, fProofOfStake);
    // Two earlier blocks of this kind, neither of them the first of the chain, are needed to
    // measure a spacing. Until then the easiest target applies.
    if (pindexPrev->pprev == nullptr) return bnTargetLimit.GetCompact();
    const CBlockIndex* pindexPrevPrev = GetLastBlockIndex(pindexPrev->pprev, fProofOfStake);
    if (pindexPrevPrev->pprev == nullptr) return bnTargetLimit.GetCompact();

    const int64_t nSpacing = static_cast<int64_t>(nTargetSpacing);
    int64_t nActualSpacing = pindexPrev->GetBlockTime() - pindexPrevPrev->GetBlockTime();
    // Timestamps may run backwards between two blocks. Using the wanted spacing instead makes the
    // step neutral, where a negative number could push the target to zero or below.
    if (nActualSpacing < 0) nActualSpacing = nSpacing;

    // An exponential moving average of the spacing over the retarget interval.
    const int64_t nInterval = TARGET_TIMESPAN / nSpacing;
    CBigNum bnNew;
    bnNew.SetFromCompact(pindexPrev->nBits);
    // The factor is ((N - 1) * S + 2 * A) / ((N + 1) * S) for interval N, wanted spacing S and
    // actual spacing A. It is 1 when A equals S. With N = 10 and S = 60, an actual spacing of 120
    // gives 780 / 660, so the target grows by about 18 percent. Multiplying before dividing keeps
    // the precision.
    bnNew *= CBigNum(static_cast<long long>((nInterval - 1) * nSpacing + nActualSpacing + nActualSpacing));
    bnNew /= CBigNum(static_cast<long long>((nInterval + 1) * nSpacing));

    // A slow stretch may not make the target easier than the limit, and a result of zero or less
    // would be no usable target at all.
    if (bnNew <= 0 || bnNew > bnTargetLimit) bnNew = bnTargetLimit;
    return bnNew.GetCompact();
}

bool CheckProofOfWork(uint256 hash, uint32_t nBits)
{
    CBigNum bnTarget;
    bnTarget.SetFromCompact(nBits);
    // nBits comes from the block, so the target it claims is bounded first; otherwise a block
    // could name a huge target that any hash meets. A hash equal to the target passes the test
    // below.
    if (bnTarget <= 0 || bnTarget > bnProofOfWorkLimit) return error("CheckProofOfWork() : nBits below minimum work");
    if (hash > bnTarget.getuint256()) return error("CheckProofOfWork() : hash doesn't match nBits");
    return true;
}

uint256 CBlockIndex::GetBlockTrust() const
{
    CBigNum bnTarget;
    bnTarget.SetFromCompact(nBits);
    if (bnTarget <= 0) return 0;
    // The expected number of hashes needed to meet the target, which makes the trust of blocks
    // with different targets addable. A target of 2^236 - 1 gives 2^256 / 2^236 = 1,048,576. A
    // target of zero or less counts for nothing and never reaches the division.
    return ((CBigNum(1) << 256) / (bnTarget + 1)).getuint256();
}

// ---------------------------------------------------------------------------
// Chain queries and wallet registration

std::set<CWalletInterface*> setpwalletRegistered;
CRecursiveLock cs_setpwalletRegistered("cs_setpwalletRegistered");
// The last entry FindBlockByHeight returned, kept as a starting point because callers often ask
// for neighbouring heights. It is guarded by cs_main like the entries themselves.
CBlockIndex* pblockindexFBBHLast = nullptr;

// The set stores the bare pointer and takes no ownership, so a wallet has to be unregistered
// before it is destroyed. Registering the same wallet twice has no further effect.
void RegisterWallet(CWalletInterface* pwalletIn)
{
    HOLD_LOCK(cs_setpwalletRegistered);
    setpwalletRegistered.insert(pwalletIn);
}

void UnregisterWallet(CWalletInterface* pwalletIn)
{
    HOLD_LOCK(cs_setpwalletRegistered);
    setpwalletRegistered.erase(pwalletIn);
}

void SyncWithWallets(const CTransaction& tx, const CBlock* pblock, bool fUpdate, bool fConnect)
{
    AssertLockHeld(cs_main);
    // On disconnection only coinstakes need action from the wallets, and only from those that own
    // a spent input; other transactions are left as the wallet has them.
    if (!fConnect) {
        // A coinstake taken off the chain gives its staked coins back to the wallet.
        if (tx.IsCoinStake()) {
            for (CWalletInterface* pwallet : setpwalletRegistered)
                if (pwallet->GetDebit(tx) > 0) pwallet->DisableTransaction(tx);
        }
        return;
    }
    for (CWalletInterface* pwallet : setpwalletRegistered) pwallet->AddToWalletIfInvolvingMe(tx, pblock, fUpdate, false);
}

void ResendWalletTransactions(bool fForce)
{
    AssertLockHeld(cs_main);
    for (CWalletInterface* pwallet : setpwalletRegistered) pwallet->ResendWalletTransactions(fForce);
}

CBlockIndex* FindBlockByHeight(int nHeight)
{
    AssertLockHeld(cs_main);
    // Returning null for a height outside 0 to nBestHeight lets the walks below assume that the
    // height exists on the best chain.
    if (pindexBest == nullptr || pindexGenesisBlock == nullptr || nHeight < 0 || nHeight > nBestHeight) return nullptr;

    CBlockIndex* pblockindex;
    // The walk starts from whichever of genesis, tip and remembered entry looks nearest. With a
    // best height of 1000, height 400 would start at genesis, but an entry remembered at 450 is 50
    // steps away instead of 400 and is used.
    if (nHeight < nBestHeight / 2)
        pblockindex = pindexGenesisBlock;
    else
        pblockindex = pindexBest;
    if (pblockindexFBBHLast &&
        std::abs(static_cast<int64_t>(nHeight) - pblockindexFBBHLast->nHeight) <
            std::abs(static_cast<int64_t>(nHeight) - pblockindex->nHeight))
        pblockindex = pblockindexFBBHLast;
    while (pblockindex->nHeight > nHeight && pblockindex->pprev) pblockindex = pblockindex->pprev;
    while (pblockindex->nHeight < nHeight && pblockindex->pnext) pblockindex = pblockindex->pnext;
    // A remembered entry that a reorganisation took off the best chain cannot reach
    // the height along pnext; the tip can always walk back to it.
    if (pblockindex->nHeight != nHeight) {
        pblockindex = pindexBest;
        while (pblockindex->nHeight > nHeight && pblockindex->pprev) pblockindex = pblockindex->pprev;
        if (pblockindex->nHeight != nHeight) return nullptr;
    }
    pblockindexFBBHLast = pblockindex;
    return pblockindex;
}

bool IsInitialBlockDownload()
{
    AssertLockHeld(cs_main);
    // Below the estimate taken from the checkpoints the chain is plainly incomplete, so the timing
    // test further down matters only above it.
    if (pindexBest == nullptr || nBestHeight < Checkpoints::GetTotalBlocksEstimate()) return true;
    static CBlockIndex* pindexLastBest = nullptr;
    static int64_t nLastUpdate = 0;
    if (pindexBest != pindexLastBest) {
        pindexLastBest = pindexBest;
        nLastUpdate = GetTime();
    }
    // Above the checkpoints, the node counts as still downloading while new tips keep arriving
    // (the last change was seen under 10 seconds ago) and the tip is more than a day old. A
    // stalled old tip therefore stops counting after 10 seconds. The two statics are protected by
    // cs_main.
    return (GetTime() - nLastUpdate < 10 && pindexBest->GetBlockTime() < GetTime() - 24 * 60 * 60);
}

void CBlock::UpdateTime(const CBlockIndex* pindexPrev)
{
    (void)pindexPrev;
    // The time can move forward but not back, so a time set earlier to satisfy some other rule
    // survives this call.
    nTime = static_cast<uint32_t>(std::max(static_cast<int64_t>(nTime), GetAdjustedTime()));
}

uint256 WantedByOrphan(const CBlock* pblockOrphan)
{
    AssertLockHeld(cs_main);
    return GetOrphanRoot(pblockOrphan)->hashPrevBlock;
}

// ---------------------------------------------------------------------------
// Memory pool

CTxMemPool mempool;

// Inserts without any test, so the caller must have checked the transaction and its conflicts, as
// accept does, and must hold cs_pool across the call.
bool CTxMemPool::addUnchecked(const uint256& hash, const CTransaction& tx)
{
    AssertLockHeld(cs_pool);
    // The reference is to the copy inside the map, not to the argument. Elements of a std::map
    // keep their address until erased, and mapPoolSpends relies on that for its pointers.
    const CTransaction& txPooled = (mapPoolTx[hash] = tx);
    for (uint32_t i = 0; i < txPooled.vin.size(); i++) mapPoolSpends[txPooled.vin[i].prevout] = CInPoint(&txPooled, i);
    nTransactionsUpdated++;
    return true;
}

// Removes a single transaction and its own spend entries, leaving those that spend its outputs in
// place. An unknown id is ignored, which remove depends on when an id has gone already.
void CTxMemPool::removeOne(const uint256& hash)
{
    AssertLockHeld(cs_pool);
    std::map<uint256, CTransaction>::iterator it = mapPoolTx.find(hash);
    if (it == mapPoolTx.end()) return;
    // Only entries that point at this transaction are its own; an overwritten
    // entry belongs to the transaction that now spends the outpoint.
    for (const CTxIn& txin : it->second.vin) {
        std::map<COutPoint, CInPoint>::iterator itSpend = mapPoolSpends.find(txin.prevout);
        if (itSpend != mapPoolSpends.end() && itSpend->second.pSpendingTx == &it->second) mapPoolSpends.erase(itSpend);
    }
    // Comes last, because the loop above reads the inputs from this element and compares its
    // address.
    mapPoolTx.erase(it);
    nTransactionsUpdated++;
}

bool CTxMemPool::remove(const CTransaction& tx, bool fRecursive)
{
    HOLD_LOCK(cs_pool);
    const uint256 hash = tx.GetHash();
    if (!mapPoolTx.count(hash)) return true;
    // Without recursion the spenders of this transaction stay pooled, which suits a transaction
    // that remains available from elsewhere, for instance because a block has confirmed it.
    if (!fRecursive) {
        removeOne(hash);
        return true;
    }

    // Depth first with an explicit stack, each transaction leaving after all that
    // spend it: a long chain of pooled spends must not exhaust the thread's stack.
    // Each frame is a pooled id and the next of its outputs to look at.
    std::vector<std::pair<uint256, uint32_t>> vStack;
    vStack.emplace_back(hash, 0);
    while (!vStack.empty()) {
        const uint256 hashTop = vStack.back().first;
        const uint32_t nOut = vStack.back().second;
        std::map<uint256, CTransaction>::const_iterator it = mapPoolTx.find(hashTop);
        if (it != mapPoolTx.end() && nOut < it->second.vout.size()) {
            // Advanced before anything is pushed, so that the frame continues with the next output
            // when it is on top again, and because pushing may move the vector's elements. For A
            // whose output 0 is spent by B: A is pushed, output 0 leads to B, B has no spenders
            // and is removed, then A's remaining outputs are looked at and A is removed last.
            vStack.back().second++;
            std::map<COutPoint, CInPoint>::const_iterator itSpend = mapPoolSpends.find(COutPoint(hashTop, nOut));
            if (itSpend != mapPoolSpends.end()) vStack.emplace_back(itSpend->second.pSpendingTx->GetHash(), 0);
            continue;
        }
        // Removing the spender also erases its spend entries, so a transaction that spends two
        // outputs of the same parent is not found again through the second one.
        removeOne(hashTop);
        vStack.pop_back();
    }
    return true;
}

bool CTxMemPool::removeConflicts(const CTransaction& tx)
{
    HOLD_LOCK(cs_pool);
    for (const CTxIn& txin : tx.vin) {
        std::map<COutPoint, CInPoint>::const_iterator it = mapPoolSpends.find(txin.prevout);
        if (it == mapPoolSpends.end()) continue;
        // Copied: removing the spender frees the transaction the entry points at.
        const CTransaction txConflict = *it->second.pSpendingTx;
        // The transaction itself may be pooled already and then shows up as the spender of its own
        // inputs; it stays. Any other spender leaves together with all that depend on it, since
        // their inputs can no longer be valid beside tx.
        if (txConflict != tx) remove(txConflict, true);
    }
    return true;
}

void CTxMemPool::clear()
{
    HOLD_LOCK(cs_pool);
    // Both maps are emptied under one lock: mapPoolSpends points into mapPoolTx, so neither may be
    // seen without the other.
    mapPoolTx.clear();
    mapPoolSpends.clear();
    nTransactionsUpdated++;
}

void CTxMemPool::queryHashes(std::vector<uint256>& vtxid) const
{
    vtxid.clear();
    HOLD_LOCK(cs_pool);
    vtxid.reserve(mapPoolTx.size());
    for (const auto& entry : mapPoolTx) vtxid.push_back(entry.first);
}

// ---------------------------------------------------------------------------
// Input fetching, connection and coin age

namespace {

// The position that stands for the memory pool in index records and spends.
const CDiskTxPos POS_MEMPOOL(1, 1, 1);

std::string Id10(const uint256& hash) { return hash.GetHex().substr(0, 10); }

} // namespace

// Moves the record out of the pending map instead of copying its list of spends. The map entry
// stays behind hollow until ConnectInputs puts the changed record back, so each successful fetch
// needs a following connect, and after a failure the map has to be discarded.
void CBlockTxCache::LendRecord(const uint256& hash, CTxIndex& txindex)
{
    std::map<uint256, CTxIndex>::iterator it = mapPendingIndex.find(hash);
    assert(it != mapPendingIndex.end());
    txindex = std::move(it->second);
}

bool CBlockTxCache::Lend(const CDiskTxPos& pos, CTransaction& tx)
{
    std::map<CDiskTxPos, CTransaction>::iterator it = mapTx.find(pos);
    if (it == mapTx.end()) return false;
    tx = std::move(it->second);
    // The entry is erased because its content has been moved out; a later request for the same
    // position then reads from disk instead of receiving an emptied transaction.
    mapTx.erase(it);
    return true;
}

namespace {

// A record missing from the index, or the pool's position, means that the
// transaction came from the memory pool, not from the block files.
bool IsFromBlockFiles(const CTxIndex& txindex) { return !txindex.posTx.IsNull() && txindex.posTx != POS_MEMPOOL; }

} // namespace

void CBlockTxCache::Reclaim(PrevTxMap& inputs)
{
    // Transactions that came from the pool are not kept: they share the one position POS_MEMPOOL
    // and would overwrite each other in a map keyed by position.
    for (std::pair<const uint256, std::pair<CTxIndex, CTransaction>>& entry : inputs)
        if (IsFromBlockFiles(entry.second.first)) mapTx[entry.second.first.posTx] = std::move(entry.second.second);
}

uint256 CBlockTxCache::GetHash(const CTxIndex& txindex, const CTransaction& tx)
{
    // A position identifies one transaction only when it lies in the block files, so a pooled
    // transaction is hashed each time. For the others the hash is computed once, however many
    // inputs spend from the same transaction.
    if (!IsFromBlockFiles(txindex)) return tx.GetHash();
    std::map<CDiskTxPos, uint256>::iterator it = mapHash.find(txindex.posTx);
    if (it == mapHash.end()) it = mapHash.emplace(txindex.posTx, tx.GetHash()).first;
    return it->second;
}

bool CTransaction::FetchInputs(CTxDB& txdb, const std::map<uint256, CTxIndex>& mapPendingIndex,
                               bool fConnectingBlock, bool fBuildingBlock, PrevTxMap& inputsRet,
                               bool& fInvalid, CBlockTxCache* pcache) const
{
    AssertLockHeld(cs_main);
    // False with fInvalid unset means that something could not be found or read, which may change
    // later; fInvalid marks a transaction that names an output its predecessor does not have. On
    // either failure inputsRet may hold incomplete entries and must not be used.
    fInvalid = false;
    if (IsCoinBase()) return true;
    assert(!pcache || pcache->IsFor(mapPendingIndex));

    const bool fBlock = fConnectingBlock || fBuildingBlock;
    for (const CTxIn& txin : vin) {
        const uint256& hashPrev = txin.prevout.hash;
        // Several inputs may spend outputs of one transaction; it is loaded once, and
        // ConnectInputs then marks their spends in a single record.
        if (inputsRet.count(hashPrev)) continue;

        std::pair<CTxIndex, CTransaction>& entry = inputsRet[hashPrev];
        CTxIndex& txindex = entry.first;
        CTransaction& txPrev = entry.second;
        txindex.SetNull();
        txPrev.SetNull();

        bool fFound = true;
        // A pending record comes before the database, since it holds the spends made by earlier
        // transactions of the same block that are not written yet. Reading the old record instead
        // would miss a double spend inside the block. Outside block work the pending map is
        // ignored.
        std::map<uint256, CTxIndex>::const_iterator itPending = mapPendingIndex.find(hashPrev);
        if (fBlock && itPending != mapPendingIndex.end() && pcache)
            pcache->LendRecord(hashPrev, txindex);
        else if (fBlock && itPending != mapPendingIndex.end())
            txindex = itPending->second;
        else
            fFound = txdb.ReadTxIndex(hashPrev, txindex);

        // A transaction in a block may not rest on the pool, so a missing record ends the fetch
        // here. While a block is being built this is returned without a log line.
        if (!fFound && fBlock) {
            if (fBuildingBlock) return false;
            return error("FetchInputs() : %s prev tx %s index entry not found", Id10(GetHash()).c_str(),
                         Id10(hashPrev).c_str());
        }

        // From here on the previous transaction can only be in the pool: either there is no index
        // record, which is allowed for a loose transaction, or a pending record carries the pool's
        // position.
        if (!fFound || txindex.posTx == POS_MEMPOOL) {
            HOLD_LOCK(mempool.cs_pool);
            std::map<uint256, CTransaction>::const_iterator itPool = mempool.mapPoolTx.find(hashPrev);
            if (itPool == mempool.mapPoolTx.end())
                return error("FetchInputs() : %s mempool Tx prev not found %s", Id10(GetHash()).c_str(),
                             Id10(hashPrev).c_str());
            txPrev = itPool->second;
            // A pooled transaction has no record of spends, so one is made with a null position
            // for each output. The size must match vout, as both are indexed by prevout.n later.
            if (!fFound) txindex.vSpent.assign(txPrev.vout.size(), CDiskTxPos());
        } else if (!(pcache && pcache->Lend(txindex.posTx, txPrev)) && !txPrev.ReadFromDisk(txindex.posTx)) {
            return error("FetchInputs() : %s ReadFromDisk prev tx %s failed", Id10(GetHash()).c_str(),
                         Id10(hashPrev).c_str());
        }
    }

    for (const CTxIn& txin : vin) {
        const COutPoint& prevout = txin.prevout;
        PrevTxMap::const_iterator it = inputsRet.find(prevout.hash);
        assert(it != inputsRet.end());
        const CTxIndex& txindex = it->second.first;
        const CTransaction& txPrev = it->second.second;
        // Both lists are tested because ConnectInputs indexes both with the same number. This runs
        // as a second pass, when each previous transaction is known to be loaded.
        if (prevout.n >= txPrev.vout.size() || prevout.n >= txindex.vSpent.size()) {
            fInvalid = true;
            return Misbehave(100, error("FetchInputs() : %s prevout.n out of range %d %zu %zu prev tx %s\n%s",
                                        Id10(GetHash()).c_str(), prevout.n, txPrev.vout.size(),
                                        txindex.vSpent.size(), Id10(prevout.hash).c_str(),
                                        txPrev.ToString().c_str()));
        }
    }
    return true;
}

// The reference points into inputs and is valid only as long as that map is. Both lookups throw
// rather than return a default, so callers should have run FetchInputs successfully on the same
// map.
const CTxOut& CTransaction::GetOutputFor(const CTxIn& input, const PrevTxMap& inputs) const
{
    PrevTxMap::const_iterator it = inputs.find(input.prevout.hash);
    if (it == inputs.end()) throw std::runtime_error("CTransaction::GetOutputFor() : prevout.hash not found");
    const CTransaction& txPrev = it->second.second;
    if (input.prevout.n >= txPrev.vout.size())
        throw std::runtime_error("CTransaction::GetOutputFor() : prevout.n out of range");
    return txPrev.vout[input.prevout.n];
}

int64_t CTransaction::GetValueIn(const PrevTxMap& inputs) const
{
    if (IsCoinBase()) return 0;
    int64_t nResult = 0;
    // The sum itself has no range check; ConnectInputs does its own addition with one.
    for (const CTxIn& txin : vin) nResult += GetOutputFor(txin, inputs).nValue;
    return nResult;
}

int64_t CTransaction::GetValueOut() const
{
    int64_t nValueOut = 0;
    for (const CTxOut& txout : vout) {
        if (!MoneyRange(txout.nValue)) throw std::runtime_error("CTransaction::GetValueOut() : value out of range");
        // Both terms lie in the money range, so the sum cannot overflow.
        nValueOut += txout.nValue;
        if (!MoneyRange(nValueOut)) throw std::runtime_error("CTransaction::GetValueOut() : value out of range");
    }
    return nValueOut;
}

bool CTransaction::AreInputsStandard(const PrevTxMap& inputs) const
{
    if (IsCoinBase()) return true;

    for (unsigned int i = 0; i < vin.size(); i++) {
        const CTxOut& prev = GetOutputFor(vin[i], inputs);

        std::vector<valtype> vSolutions;
        txnouttype whichType;
        if (!Solver(prev.scriptPubKey, whichType, vSolutions)) return false;
        int nArgsExpected = ScriptSigArgsExpected(whichType, vSolutions);
        if (nArgsExpected < 0) return false;

        std::vector<valtype> stack;
        // Runs the input script by itself to see how many items it leaves on the stack. The
        // scripts were not matched against the output yet, so this says nothing about signatures.
        if (!EvalScript(stack, vin[i].scriptSig, *this, i, 0)) return false;

        if (whichType == TX_SCRIPTHASH) {
            if (stack.empty()) return false;
            // For a script-hash output the top item is the serialized redeem script. It is
            // classified like an output script, and one script hash inside another is refused.
            CScript subscript(stack.back().begin(), stack.back().end());
            std::vector<valtype> vSolutions2;
            txnouttype whichType2;
            if (!Solver(subscript, whichType2, vSolutions2)) return false;
            if (whichType2 == TX_SCRIPTHASH) return false;
            const int nExtra = ScriptSigArgsExpected(whichType2, vSolutions2);
            if (nExtra < 0) return false;
            // The stack must hold the arguments of both levels: if the outer form expects 1 item
            // and the redeem script 3, the input has to leave exactly 4.
            nArgsExpected += nExtra;
        }

        // Equality also refuses surplus items, which the output script would ignore and which
        // could be added to alter the transaction's bytes.
        if (stack.size() != static_cast<unsigned int>(nArgsExpected)) return false;
    }
    return true;
}

unsigned int CTransaction::GetP2SHSigOpCount(const PrevTxMap& inputs) const
{
    if (IsCoinBase()) return 0;
    unsigned int nSigOps = 0;
    for (const CTxIn& txin : vin) {
        const CTxOut& prevout = GetOutputFor(txin, inputs);
        // Only the spending input reveals the redeem script, so the count is taken from the pair
        // of output script and scriptSig; other output types add nothing here.
        if (prevout.scriptPubKey.IsPayToScriptHash()) nSigOps += prevout.scriptPubKey.GetSigOpCount(txin.scriptSig);
    }
    return nSigOps;
}

uint64_t CTransaction::GetBlankedSize() const
{
    uint64_t nSize = ::GetSerializeSize(*this, SERTYPE_NETWORK, PROTOCOL_VERSION);
    // An emptied script still serializes to one byte for its length, hence the - 1. A scriptSig of
    // 107 bytes takes 108 with its length byte, so 107 are taken off.
    for (const CTxIn& txin : vin) nSize -= ::GetSerializeSize(txin.scriptSig, SERTYPE_NETWORK, PROTOCOL_VERSION) - 1;
    return nSize;
}

CSigCheckCost CTransaction::GetSigCheckCost(const PrevTxMap& inputs) const
{
    CSigCheckCost cost;
    if (IsCoinBase()) return cost;
    // The blanked size is the same for each input and is worked out once. The cost is derived from
    // the scripts without running them, so it can be tested before signature work starts.
    const uint64_t nBlankedSize = GetBlankedSize();
    for (const CTxIn& txin : vin)
        cost += ::GetSigCheckCost(txin.scriptSig, GetOutputFor(txin, inputs).scriptPubKey, nBlankedSize);
    return cost;
}

bool IsPoolSigCheckCostAllowed(const CSigCheckCost& cost)
{
    return cost.nChecks <= MAX_POOL_TX_SIG_CHECKS && cost.nHashedBytes <= MAX_POOL_TX_SIGHASH_BYTES;
}

bool IsPoolSigCheckCostAllowed(uint64_t nChecks, uint64_t nSize)
{
    CSigCheckCost cost;
    cost.nChecks = nChecks;
    // Assumes that each check hashes nSize bytes, for callers that know the two numbers but have
    // no transaction to measure.
    cost.nHashedBytes = nChecks * nSize;
    return IsPoolSigCheckCostAllowed(cost);
}

// The index database is not read: every record needed comes with the inputs.
bool CTransaction::ConnectInputs(CTxDB& /*txdb*/, PrevTxMap inputs, std::map<uint256, CTxIndex>& mapPendingIndex,
                                 const CDiskTxPos& posSpendingTx, const CBlockIndex* pindexBlock,
                                 bool fConnectingBlock, bool fBuildingBlock, CBlockTxCache* pcache) const
{
    // Works in two passes: cheap tests of every input first, then spends and signatures. inputs is
    // a copy owned by this call, so marks made in it reach the outside only through
    // mapPendingIndex at the end. The caller must have filled it with FetchInputs; the assert
    // below depends on that.
    AssertLockHeld(cs_main);
    // Block connection may collect the signature checks in a batch of its own.
    CScriptCheckBatch* pchecks = fConnectingBlock ? CScriptCheckBatch::Current() : nullptr;
    if (IsCoinBase()) return true;

    // Cheap checks of every input before any signature work.
    int64_t nValueIn = 0;
    for (const CTxIn& txin : vin) {
        const COutPoint& prevout = txin.prevout;
        PrevTxMap::const_iterator it = inputs.find(prevout.hash);
        assert(it != inputs.end());
        const CTxIndex& txindex = it->second.first;
        const CTransaction& txPrev = it->second.second;

        if (prevout.n >= txPrev.vout.size() || prevout.n >= txindex.vSpent.size())
            return Misbehave(100, error("ConnectInputs() : %s prevout.n out of range %d %zu %zu prev tx %s\n%s",
                                        Id10(GetHash()).c_str(), prevout.n, txPrev.vout.size(),
                                        txindex.vSpent.size(), Id10(prevout.hash).c_str(),
                                        txPrev.ToString().c_str()));

        if ((txPrev.IsCoinBase() || txPrev.IsCoinStake()) && pindexBlock) {
            // Looks for the block holding the spent transaction among the last nCoinbaseMaturity
            // blocks, recognising it by file and position. With a maturity of 50 and pindexBlock
            // at height 1000, heights 1000 down to 951 are compared, so an output from height 950
            // may be spent. A null pindexBlock skips the test.
            for (const CBlockIndex* pindex = pindexBlock;
                 pindex && pindexBlock->nHeight - pindex->nHeight < nCoinbaseMaturity; pindex = pindex->pprev) {
                if (pindex->nBlockPos == txindex.posTx.nBlockPos && pindex->nFile == txindex.posTx.nFile)
                    return error("ConnectInputs() : tried to spend %s at depth %d",
                                 txPrev.IsCoinBase() ? "coinbase" : "coinstake", pindexBlock->nHeight - pindex->nHeight);
            }
        }

        if (txPrev.nTime > nTime)
            return Misbehave(100, error("ConnectInputs() : transaction timestamp earlier than input transaction"));

        // Both terms are checked to lie in the money range before they are added.
        const int64_t nValue = txPrev.vout[prevout.n].nValue;
        if (!MoneyRange(nValue)) return Misbehave(100, error("ConnectInputs() : txin values out of range"));
        nValueIn += nValue;
        if (!MoneyRange(nValueIn)) return Misbehave(100, error("ConnectInputs() : txin values out of range"));
    }

    // Blocks below the last hard checkpoint were checked by whoever listed it.
    const bool fVerify = !(fConnectingBlock && nBestHeight < Checkpoints::GetTotalBlocksEstimate());
    for (unsigned int i = 0; i < vin.size(); i++) {
        const COutPoint& prevout = vin[i].prevout;
        std::pair<CTxIndex, CTransaction>& entry = inputs.find(prevout.hash)->second;
        CTxIndex& txindex = entry.first;
        const CTransaction& txPrev = entry.second;

        // A null position means unspent. The marks set further down by earlier inputs of this
        // transaction are seen here too.
        if (!txindex.vSpent[prevout.n].IsNull()) {
            if (fBuildingBlock) return false;
            return error("ConnectInputs() : %s prev tx already used at %s", Id10(GetHash()).c_str(),
                         txindex.vSpent[prevout.n].ToString().c_str());
        }

        // With a batch the check is only handed over, so a true result from this method then does
        // not yet mean that the signatures are valid; the batch's own outcome must be awaited.
        // Without one, the signature is verified on the spot.
        if (fVerify) {
            const uint256 hashPrev = pcache ? pcache->GetHash(txindex, txPrev) : txPrev.GetHash();
            if (pchecks)
                pchecks->Add(CScriptCheck(txPrev.vout[prevout.n].scriptPubKey, *this, i, hashPrev == prevout.hash));
            else if (!VerifySignature(txPrev, hashPrev, *this, i, 0))
                return Misbehave(100, error("ConnectInputs() : %s VerifySignature failed", Id10(GetHash()).c_str()));
        }

        // Records the spender's place, which for a pooled transaction is the shared position given
        // by accept. DisconnectInputs sets the mark back to null.
        txindex.vSpent[prevout.n] = posSpendingTx;
    }
    // A caller that gets false discards mapPendingIndex, so each marked record
    // can go in once, moved, when every input has passed. inputs holds exactly
    // the previous transactions of vin, each once.
    if (pcache) pcache->Reclaim(inputs);
    // Only block work hands its records on, so that later transactions of the block see these
    // spends. For pool acceptance the marked copies are dropped when the call returns.
    if (fConnectingBlock || fBuildingBlock)
        for (std::pair<const uint256, std::pair<CTxIndex, CTransaction>>& entry : inputs)
            mapPendingIndex[entry.first] = std::move(entry.second.first);

    // A coinstake's reward is bounded by block connection, not by a fee.
    if (IsCoinStake()) return true;

    // CheckTransaction bounded the outputs; a transaction that skipped it is
    // refused here instead of letting GetValueOut throw.
    int64_t nValueOut = 0;
    try {
        nValueOut = GetValueOut();
    } catch (const std::runtime_error&) {
        return Misbehave(100, error("ConnectInputs() : txout values out of range"));
    }
    if (nValueIn < nValueOut)
        return Misbehave(100, error("ConnectInputs() : %s value in < value out", Id10(GetHash()).c_str()));

    const int64_t nTxFee = nValueIn - nValueOut;
    // A block size of 1 switches off the rise for full blocks and zero bytes leave a single unit,
    // so the fee demanded here is exactly one MIN_TX_FEE. The size-based fee is a matter for
    // accept.
    const int64_t nRequiredFee = GetMinFee(1, FEE_MODE_BLOCK, 0);
    if (nTxFee < nRequiredFee) {
        // Outside block connection a low fee is not held against the sender: false comes back with
        // no score and no log line.
        if (!fConnectingBlock) return false;
        return Misbehave(100, error("ConnectInputs() : %s not paying required fee=%s, paid=%s",
                                    Id10(GetHash()).c_str(), FormatMoney(nRequiredFee).c_str(),
                                    FormatMoney(nTxFee).c_str()));
    }
    return true;
}

bool CTransaction::DisconnectInputs(CTxDB& txdb) const
{
    AssertLockHeld(cs_main);
    if (!IsCoinBase()) {
        for (const CTxIn& txin : vin) {
            const COutPoint& prevout = txin.prevout;
            CTxIndex txindex;
            if (!txdb.ReadTxIndex(prevout.hash, txindex)) return error("DisconnectInputs() : ReadTxIndex failed");
            if (prevout.n >= txindex.vSpent.size()) return error("DisconnectInputs() : prevout.n out of range");
            txindex.vSpent[prevout.n].SetNull();
            // Written back input by input, so that when two inputs spend from the same transaction
            // the second read already contains the first change.
            if (!txdb.UpdateTxIndex(prevout.hash, txindex)) return error("DisconnectInputs() : UpdateTxIndex failed");
        }
    }
    // The record may be gone already when a duplicate of this transaction was
    // disconnected before.
    txdb.EraseTxIndex(*this);
    return true;
}

bool CTransaction::GetCoinAge(CTxDB& txdb, uint64_t& nCoinAge) const
{
    nCoinAge = 0;
    if (IsCoinBase()) return true;

    const bool fPrint = fDebug && GetBoolArg("-printcoinage", false);
    CBigNum bnCentSecond = 0;
    for (const CTxIn& txin : vin) {
        CTransaction txPrev;
        CTxIndex txindex;
        // Not in the main chain, or no such output: the input adds nothing.
        if (!txPrev.ReadFromDisk(txdb, txin.prevout, txindex)) continue;
        // The unsigned difference below would wrap to a huge age if the spending transaction were
        // older than the one it spends.
        if (nTime < txPrev.nTime) return false;

        CBlock block;
        if (!block.ReadFromDisk(txindex.posTx.nFile, txindex.posTx.nBlockPos, false)) return false;
        // Summed in 64 bits, because a block time near the 32-bit maximum plus the minimum age
        // could wrap and make a young coin look old enough. Too young an output adds nothing but
        // does not fail the call.
        if (static_cast<uint64_t>(block.nTime) + nStakeMinAge > static_cast<uint64_t>(nTime)) continue;

        const int64_t nValueIn = txPrev.vout[txin.prevout.n].nValue;
        const uint32_t nTimeDiff = nTime - txPrev.nTime;
        // The sum is kept in cents times seconds and each input is rounded down separately, so
        // many tiny inputs can yield less than one input of the same total.
        bnCentSecond += CBigNum(nValueIn) * nTimeDiff / UNITS_PER_CENT;
        if (fPrint)
            OutputDebugStringF("coin age nValueIn=%lld nTimeDiff=%d bnCentSecond=%s\n", static_cast<long long>(nValueIn),
                               static_cast<int>(nTimeDiff), bnCentSecond.ToString().c_str());
    }

    // Converts cent-seconds to coin-days: 100 coins held for 10 days come to 1000. Fractions of a
    // coin-day are dropped here, and the result feeds GetProofOfStakeReward, which expects this
    // unit.
    const CBigNum bnCoinDay = bnCentSecond * UNITS_PER_CENT / UNITS_PER_COIN / (24 * 60 * 60);
    if (fPrint) OutputDebugStringF("coin age bnCoinDay=%s\n", bnCoinDay.ToString().c_str());
    nCoinAge = bnCoinDay.getuint64();
    return true;
}

bool CTransaction::ClientConnectInputs() const
{
    if (IsCoinBase()) return false;

    HOLD_LOCK(mempool.cs_pool);
    int64_t nValueIn = 0;
    for (unsigned int i = 0; i < vin.size(); i++) {
        const COutPoint& prevout = vin[i].prevout;
        std::map<uint256, CTransaction>::const_iterator it = mempool.mapPoolTx.find(prevout.hash);
        // Previous transactions are looked for in the pool alone and no spend is recorded, so this
        // call cannot notice a double spend. One missing predecessor is enough to return false.
        if (it == mempool.mapPoolTx.end()) return false;
        const CTransaction& txPrev = it->second;
        if (prevout.n >= txPrev.vout.size()) return false;

        if (!VerifySignature(txPrev, *this, i, 0)) return error("ConnectInputs() : VerifySignature failed");

        const int64_t nValue = txPrev.vout[prevout.n].nValue;
        if (!MoneyRange(nValue)) return error("ClientConnectInputs() : txin values out of range");
        nValueIn += nValue;
        if (!MoneyRange(nValueIn)) return error("ClientConnectInputs() : txin values out of range");
    }

    // Nothing has checked this transaction yet: outputs outside the money range
    // refuse it rather than letting GetValueOut throw.
    try {
        // Equal sums pass: this path demands no fee.
        return GetValueOut() <= nValueIn;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// Memory-pool acceptance

bool CTxMemPool::accept(CTxDB& txdb, const CTransaction& tx, bool fCheckInputs, bool* pfMissingInputs)
{
    // Tests run from cheap to costly, with signatures last. cs_pool is released between the steps;
    // cs_main, held throughout, is what stops another accept from adding a conflicting transaction
    // between the conflict test and addUnchecked.
    AssertLockHeld(cs_main);
    if (pfMissingInputs) *pfMissingInputs = false;
    // Inputs are checked against the index: a failed one answers for nothing.
    if (fCheckInputs) ThrowIfIndexDbFailed();

    if (!tx.CheckTransaction()) return error("CTxMemPool::accept() : CheckTransaction failed");
    if (tx.IsCoinBase()) return tx.Misbehave(100, error("CTxMemPool::accept() : coinbase as individual tx"));
    if (tx.IsCoinStake()) return tx.Misbehave(100, error("CTxMemPool::accept() : coinstake as individual tx"));
    if (tx.nLockTime > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        return error("CTxMemPool::accept() : not accepting nLockTime beyond 2038 yet");
    if (!fTestNet && !tx.IsStandard()) return error("CTxMemPool::accept() : nonstandard transaction type");

    const uint256 hash = tx.GetHash();
    {
        HOLD_LOCK(cs_pool);
        if (mapPoolTx.count(hash)) return false;
    }
    // A transaction already in a block must not return to the pool. Without input checks the index
    // is left alone, so the caller answers for this.
    if (fCheckInputs && txdb.ContainsTx(hash)) return false;
    {
        // A pooled transaction is never replaced, whatever the newcomer pays.
        HOLD_LOCK(cs_pool);
        for (const CTxIn& txin : tx.vin)
            if (mapPoolSpends.count(txin.prevout)) return false;
    }

    if (fCheckInputs) {
        PrevTxMap mapInputs;
        // Stays empty: a loose transaction has no earlier transactions of a block to take into
        // account.
        std::map<uint256, CTxIndex> mapUnused;
        bool fInvalid = false;
        if (!tx.FetchInputs(txdb, mapUnused, false, false, mapInputs, fInvalid)) {
            if (fInvalid) return error("CTxMemPool::accept() : FetchInputs found invalid tx %s", Id10(hash).c_str());
            // Any fetch failure other than an output index out of range is reported as missing
            // inputs, which lets the caller keep the transaction and try again once its
            // predecessors arrive.
            if (pfMissingInputs) *pfMissingInputs = true;
            return false;
        }

        if (!fTestNet && !tx.AreInputsStandard(mapInputs))
            return error("CTxMemPool::accept() : nonstandard transaction input");

        // The test network's scripts may run many checks each: their cost is
        // bounded from the scripts before any of them runs.
        const unsigned int nSize = ::GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
        const CSigCheckCost cost = tx.GetSigCheckCost(mapInputs);
        if (!IsPoolSigCheckCostAllowed(cost))
            return error("CTxMemPool::accept() : too many signature checks %s, %llu checks hashing %llu bytes",
                         Id10(hash).c_str(), static_cast<unsigned long long>(cost.nChecks),
                         static_cast<unsigned long long>(cost.nHashedBytes));

        // CheckTransaction bounded the outputs and FetchInputs found every spent
        // output, so neither call throws here.
        const int64_t nFees = tx.GetValueIn(mapInputs) - tx.GetValueOut();
        // The fixed block size of 1000 means that the fee rises steeply for very large
        // transactions only. One of 1500 bytes normally owes (1 + 1) * MIN_TX_FEE.
        const int64_t nMinFee = tx.GetMinFee(1000, FEE_MODE_RELAY, nSize);
        if (nFees < nMinFee)
            return error("CTxMemPool::accept() : not enough fees %s, %lld < %lld", hash.GetHex().c_str(),
                         static_cast<long long>(nFees), static_cast<long long>(nMinFee));

        // The spent marks land only in ConnectInputs' own copy of the inputs.
        if (!tx.ConnectInputs(txdb, mapInputs, mapUnused, CDiskTxPos(1, 1, 1), pindexBest, false, false))
            return error("CTxMemPool::accept() : ConnectInputs failed %s", Id10(hash).c_str());
    }

    {
        HOLD_LOCK(cs_pool);
        addUnchecked(hash, tx);
    }
    OutputDebugStringF("CTxMemPool::accept() : accepted %s (poolsz %zu)\n", Id10(hash).c_str(),
                       static_cast<size_t>(size()));
    return true;
}

bool CTransaction::AcceptToMemoryPool(CTxDB& txdb, bool fCheckInputs, bool* pfMissingInputs) const
{
    return mempool.accept(txdb, *this, fCheckInputs, pfMissingInputs);
}

// ---------------------------------------------------------------------------
// Merkle branches and transaction lookup

std::vector<uint256> CBlock::GetMerkleBranch(int nIndex) const
{
    // The tree is built on demand and not refreshed here, so a block whose transactions change
    // after the first call would still answer from the old tree.
    if (vMerkleTree.empty()) BuildMerkleTree();
    std::vector<uint256> vMerkleBranch;
    // A position outside the block has no branch; the walk below would leave
    // the tree.
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= vtx.size() || vMerkleTree.empty()) return vMerkleBranch;
    size_t j = 0;
    for (int nSize = static_cast<int>(vtx.size()); nSize > 1; nSize = (nSize + 1) / 2) {
        // vMerkleTree holds the levels one after another, leaves first, and j is where the current
        // level starts. The sibling is found by flipping the lowest bit; at the odd end of a level
        // the node is its own sibling. For index 2 of 3 transactions the branch is entry 2
        // (itself) and then entry 3, the first node of the next level.
        const int i = std::min(nIndex ^ 1, nSize - 1);
        vMerkleBranch.push_back(vMerkleTree[j + i]);
        nIndex >>= 1;
        j += nSize;
    }
    return vMerkleBranch;
}

uint256 CBlock::CheckMerkleBranch(uint256 hash, const std::vector<uint256>& vMerkleBranch, int nIndex)
{
    // -1 marks a transaction that was not found in its block. The zero returned is not expected to
    // equal a real merkle root, so the comparison in the caller fails.
    if (nIndex == -1) return 0;
    for (const uint256& hashSibling : vMerkleBranch) {
        // The lowest bit of the index tells whether the running hash is the right or the left half
        // at this level; swapping the two would give another root. The index must therefore be the
        // one the branch was built for.
        if (nIndex & 1)
            hash = Hash(hashSibling.begin(), hashSibling.end(), hash.begin(), hash.end());
        else
            hash = Hash(hash.begin(), hash.end(), hashSibling.begin(), hashSibling.end());
        nIndex >>= 1;
    }
    return hash;
}

namespace {

// The depth of the indexed block hashBlock in the best chain, 0 when it is not
// indexed or lies off the best chain; the entry goes to *ppindexRet when given.
int DepthOfBlockInMainChain(const uint256& hashBlock, CBlockIndex** ppindexRet = nullptr)
{
    std::map<uint256, CBlockIndex*>::const_iterator mi = mapBlockIndex.find(hashBlock);
    if (mi == mapBlockIndex.end() || mi->second == nullptr) return 0;
    CBlockIndex* pindex = mi->second;
    if (!pindex->IsInMainChain()) return 0;
    if (ppindexRet) *ppindexRet = pindex;
    // The tip itself has depth 1: with a best height of 100, a block at height 98 has depth 3.
    return nBestHeight - pindex->nHeight + 1;
}

} // namespace

int CMerkleTx::SetMerkleBranch(const CBlock* pblock)
{
    AssertLockHeld(cs_main);
    CBlock blockFromDisk;
    // Without a block the index is asked where the transaction lies and the block is read from
    // there. If either read fails, the object keeps its earlier block, index and branch.
    if (pblock == nullptr) {
        CTxDB txdb("r");
        CTxIndex txindex;
        if (!txdb.ReadTxIndex(GetHash(), txindex)) return 0;
        if (!blockFromDisk.ReadFromDisk(txindex.posTx.nFile, txindex.posTx.nBlockPos)) return 0;
        pblock = &blockFromDisk;
    }

    hashBlock = pblock->GetHash();
    const CTransaction& txThis = *this;
    const std::vector<CTransaction>::const_iterator it = std::find(pblock->vtx.begin(), pblock->vtx.end(), txThis);
    if (it == pblock->vtx.end()) {
        vMerklePath.clear();
        // hashBlock already names the new block at this point, so the index is set to -1; that
        // makes GetDepthInMainChainINTERNAL answer 0 instead of checking a branch that does not
        // belong to it.
        nIndexInBlock = -1;
        error("SetMerkleBranch() : couldn't find tx in block");
        return 0;
    }
    nIndexInBlock = static_cast<int32_t>(it - pblock->vtx.begin());
    vMerklePath = pblock->GetMerkleBranch(nIndexInBlock);
    // A new branch has not been held against its block's merkle root yet.
    fPathVerified = false;
    return DepthOfBlockInMainChain(hashBlock);
}

int CMerkleTx::GetDepthInMainChainINTERNAL(CBlockIndex*& pindexRet) const
{
    AssertLockHeld(cs_main);
    pindexRet = nullptr;
    if (hashBlock == 0 || nIndexInBlock == -1) return 0;
    CBlockIndex* pindex = nullptr;
    const int nDepth = DepthOfBlockInMainChain(hashBlock, &pindex);
    if (nDepth == 0) return 0;
    // The branch is hashed once and the success remembered, since depth is asked for often. A
    // failure is not remembered, and SetMerkleBranch clears the flag whenever it stores a new
    // branch.
    if (!fPathVerified) {
        if (CBlock::CheckMerkleBranch(GetHash(), vMerklePath, nIndexInBlock) != pindex->hashMerkleRoot) return 0;
        fPathVerified = true;
    }
    pindexRet = pindex;
    return nDepth;
}

int CMerkleTx::GetDepthInMainChain(CBlockIndex*& pindexRet) const
{
    AssertLockHeld(cs_main);
    const int nDepth = GetDepthInMainChainINTERNAL(pindexRet);
    // Tells two cases of depth 0 apart: 0 stays for a transaction waiting in the pool, and -1 is
    // returned for one that is in neither the best chain nor the pool.
    if (nDepth == 0) {
        HOLD_LOCK(mempool.cs_pool);
        if (!mempool.mapPoolTx.count(GetHash())) return -1;
    }
    return nDepth;
}

int CMerkleTx::GetBlocksToMaturity() const
{
    AssertLockHeld(cs_main);
    if (!(IsCoinBase() || IsCoinStake())) return 0;
    // Ten blocks beyond the depth ConnectInputs demands. With a maturity of 50, an output at depth
    // 5 has 55 blocks to go; one that is in neither chain nor pool has depth -1 and gives 61.
    return std::max(0, (nCoinbaseMaturity + 10) - GetDepthInMainChain());
}

bool CMerkleTx::AcceptToMemoryPool(CTxDB& txdb, bool fCheckInputs)
{
    if (fClient) {
        // A client checks against the pool only, and just for transactions not yet in the chain.
        // The pool is then told not to check inputs, since that would need the full index.
        if (!IsInMainChain() && !ClientConnectInputs()) return false;
        return mempool.accept(txdb, *this, false, nullptr);
    }
    return mempool.accept(txdb, *this, fCheckInputs, nullptr);
}

bool CMerkleTx::AcceptToMemoryPool()
{
    CTxDB txdb("r");
    return AcceptToMemoryPool(txdb, true);
}

int CTxIndex::GetDepthInMainChain() const
{
    AssertLockHeld(cs_main);
    CBlock block;
    // The index record knows a file position but not the block's hash, so the header is read to
    // find its entry in mapBlockIndex. An unreadable block counts as depth 0.
    if (!block.ReadFromDisk(posTx.nFile, posTx.nBlockPos, false)) return 0;
    return DepthOfBlockInMainChain(block.GetHash());
}

bool GetTransaction(const uint256& hash, CTransaction& tx, uint256& hashBlock)
{
    HOLD_LOCK(cs_main);
    {
        // The pool is searched first, and a hit returns without touching hashBlock. Callers should
        // set hashBlock to zero beforehand if they want to tell a pooled transaction from one in a
        // block.
        HOLD_LOCK(mempool.cs_pool);
        std::map<uint256, CTransaction>::const_iterator it = mempool.mapPoolTx.find(hash);
        if (it != mempool.mapPoolTx.end()) {
            tx = it->second;
            return true;
        }
    }
    CTxDB txdb("r");
    CTxIndex txindex;
    if (!tx.ReadFromDisk(txdb, COutPoint(hash, 0), txindex)) return false;
    CBlock block;
    // The transaction has been found even if its block header cannot be read; in that case
    // hashBlock is left as it was and the result is still true.
    if (block.ReadFromDisk(txindex.posTx.nFile, txindex.posTx.nBlockPos, false)) hashBlock = block.GetHash();
    return true;
}

// ---------------------------------------------------------------------------
// Genesis blocks and chain start

namespace {

// The genesis block is compiled in: when it does not match its fixed values the
// build is broken, and no block may be written from it, whatever the build type.
[[noreturn]] void GenesisInvariantFailed(const char* pszCondition)
{
    OutputDebugStringF("Assertion failed: %s\n", pszCondition);
    std::fprintf(stderr, "Assertion failed: %s\n", pszCondition);
    std::abort();
}

// The argument's text is passed on for the message, and the check does not disappear when NDEBUG
// is defined, as assert would.
#define GENESIS_REQUIRE(cond) ((cond) ? (void)0 : GenesisInvariantFailed(#cond))

const unsigned char pchMessageStartTestNet[4] = {0x21, 0x24, 0x62, 0x47};

// Has to run before test-network blocks are checked: CheckProofOfWork refuses targets above
// bnProofOfWorkLimit, and the test genesis target 0x1f00ffff lies above the main network's limit.
void ApplyTestNetParameters()
{
    std::memcpy(pchMessageStart, pchMessageStartTestNet, sizeof(pchMessageStart));
    bnProofOfWorkLimit = bnProofOfWorkLimitTestNet;
    nStakeMinAge = 15 * 60;
    nCoinbaseMaturity = 10;
    nModifierInterval = 60;
}

// Builds, checks and stores the genesis block of the running network.
bool CreateChainStart()
{
    CBlock block = CreateGenesisBlock();
    block.print();
    OutputDebugStringF("block.GetHash() == %s\n", block.GetHash().GetHex().c_str());
    OutputDebugStringF("block.hashMerkleRoot == %s\n", block.hashMerkleRoot.GetHex().c_str());
    OutputDebugStringF("block.nTime = %u \n", block.nTime);
    OutputDebugStringF("block.nNonce = %u \n", block.nNonce);

    const uint256 hashGenesis = fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock;
    // These requirements come before the first write, so a wrong genesis block ends the process
    // with nothing of it on disk.
    GENESIS_REQUIRE(block.hashMerkleRoot == hashGenesisMerkleRoot);
    GENESIS_REQUIRE(block.GetHash() == hashGenesis);
    GENESIS_REQUIRE(block.CheckBlock(true, true, true));

    unsigned int nFile = 0;
    unsigned int nBlockPos = 0;
    // Writing comes first because it yields the file number and position that the index entry
    // records.
    if (!block.WriteToDisk(nFile, nBlockPos)) return error("LoadBlockIndex() : writing genesis block to disk failed");
    if (!block.AddToBlockIndex(nFile, nBlockPos, 0)) return error("LoadBlockIndex() : genesis block not accepted");
    HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
    if (!Checkpoints::WriteSyncCheckpoint(hashGenesis)) return error("LoadBlockIndex() : failed to init sync checkpoint");
    return true;
}

// Keeps the checkpoint master key stored in the index database equal to the
// compiled-in one.
bool UpdateCheckpointMasterKey(CTxDB& txdb)
{
    std::string strPubKey;
    // The usual case at start: the stored key matches and nothing is written. A failed read is
    // treated like a different key.
    if (txdb.ReadCheckpointPubKey(strPubKey) && strPubKey == CSyncCheckpoint::strMasterPubKey) return true;

    txdb.TxnBegin();
    if (!txdb.WriteCheckpointPubKey(CSyncCheckpoint::strMasterPubKey)) {
        txdb.TxnDiscard();
        return error("LoadBlockIndex() : failed to write new checkpoint master key to db");
    }
    if (!txdb.TxnCommit()) return error("LoadBlockIndex() : failed to commit new checkpoint master key to db");
    // Done after the commit, when the new key is in place. The test network keeps its sync
    // checkpoint when the key changes.
    if (!fTestNet && !Checkpoints::ResetSyncCheckpoint()) return error("LoadBlockIndex() : failed to reset sync-checkpoint");
    return true;
}

} // namespace

// Every value here feeds the merkle root or the block hash, which CreateChainStart compares with
// fixed constants; changing any of them makes the start abort. The network changes just the target
// and the nonce.
CBlock CreateGenesisBlock()
{
    CTransaction txNew;
    txNew.nVersion = 1;
    txNew.nTime = 1448956800;
    txNew.nLockTime = 0;
    txNew.vin.resize(1);
    // The number 0, a one-byte push of 42, then a 20-byte push of the launch text.
    const std::string strLaunchText = "QRV to the tree top!";
    std::vector<unsigned char> vchScriptSig = {0x00, 0x01, 0x2A, static_cast<unsigned char>(strLaunchText.size())};
    vchScriptSig.insert(vchScriptSig.end(), strLaunchText.begin(), strLaunchText.end());
    txNew.vin[0].scriptSig = CScript(vchScriptSig.begin(), vchScriptSig.end());
    txNew.vout.assign(1, CTxOut(0, CScript()));

    CBlock block;
    block.nVersion = 1;
    block.hashPrevBlock = 0;
    block.vtx.push_back(txNew);
    // Must follow the push of the transaction, since the root is computed from vtx.
    block.hashMerkleRoot = block.BuildMerkleTree();
    block.nTime = 1448956800;
    block.nBits = (fTestNet ? bnProofOfWorkLimitTestNet : bnProofOfWorkLimit).GetCompact();
    block.nNonce = fTestNet ? 7579 : 1762715;
    return block;
}

// The network parameters are set first, then the stored entries are loaded, and only an empty
// index leads to a new genesis block. fTestNet has to be decided before this call.
bool LoadBlockIndex(bool fAllowNew)
{
    HOLD_LOCK(cs_main);
    if (fTestNet) ApplyTestNetParameters();

    // A database that cannot be opened is a start-up failure like any other,
    // reported through the result rather than an exception.
    std::unique_ptr<CTxDB> ptxdb;
    try {
        ptxdb = std::make_unique<CTxDB>("cr+");
    } catch (const std::exception& e) {
        return error("LoadBlockIndex() : cannot open the index database: %s", e.what());
    }
    if (!ptxdb->LoadBlockIndex()) return false;

    if (mapBlockIndex.empty()) {
        // With fAllowNew off, an empty index is reported as failure instead of being started, so a
        // caller can probe for an existing chain.
        if (!fAllowNew) return false;
        if (!CreateChainStart()) return false;
    }
    return UpdateCheckpointMasterKey(*ptxdb);
}

// ---------------------------------------------------------------------------
// Warnings and block-tree printing

std::string GetWarnings(const std::string& strFor)
{
    // Each source below replaces the text of the one before only if it ranks higher: a
    // miscellaneous warning counts 1000, an invalid checkpoint 3000, and an alert brings its own
    // priority.
    int nPriority = 0;
    std::string strStatusBar;
    std::string strRPC;
    if (GetBoolArg("-testsafemode")) strRPC = "test";

    const std::string strMisc = GetMiscWarning();
    if (!strMisc.empty()) {
        nPriority = 1000;
        strStatusBar = strMisc;
    }

    bool fInvalidCheckpoint = false;
    {
        HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
        fInvalidCheckpoint = Checkpoints::hashInvalidCheckpoint != 0;
    }
    if (fInvalidCheckpoint) {
        nPriority = 3000;
        strStatusBar = strRPC = _("WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You "
                                  "may need to upgrade, or notify developers.");
    }

    {
        HOLD_LOCK(cs_mapAlerts);
        for (const std::pair<const uint256, CAlert>& item : mapAlerts) {
            const CAlert& alert = item.second;
            // The comparison is strict, so of two alerts with equal priority the first in map
            // order stays. An alert of priority 2000 is hidden while an invalid checkpoint is
            // reported.
            if (alert.AppliesToMe() && alert.nPriority > nPriority) {
                nPriority = alert.nPriority;
                strStatusBar = alert.strStatusBar;
                // Alerts of priority 1000 or less show in the status bar only and leave the RPC
                // text as it was.
                if (nPriority > 1000) strRPC = strStatusBar;
            }
        }
    }

    // A failed index database outranks every alert: nothing the node says of
    // the chain holds until the index is rebuilt.
    const std::string strIndexFailure = IndexDbFailure();
    if (!strIndexFailure.empty()) strStatusBar = strRPC = strIndexFailure;

    if (strFor == "statusbar") return strStatusBar;
    if (strFor == "rpc") return strRPC;
    // The string literal is never null, so this always fails in builds with assertions; where they
    // are compiled out, the caller gets the text below.
    assert(!"GetWarnings() : invalid parameter");
    return "error";
}

void PrintBlockTree()
{
    AssertLockHeld(cs_main);
    if (pindexGenesisBlock == nullptr) return;

    // Entries know their parent but not all their children, so the tree is turned round first.
    // Entries without a parent are gathered under the null key.
    std::map<CBlockIndex*, std::vector<CBlockIndex*>> mapNext;
    for (const std::pair<const uint256, CBlockIndex*>& item : mapBlockIndex)
        mapNext[item.second->pprev].push_back(item.second);

    std::vector<std::pair<int, CBlockIndex*>> vStack;
    vStack.push_back(std::make_pair(0, pindexGenesisBlock));
    int nPrevCol = 0;
    while (!vStack.empty()) {
        const int nCol = vStack.back().first;
        CBlockIndex* pindex = vStack.back().second;
        vStack.pop_back();

        // A branch leaving the column to its right, or a branch ending.
        if (nCol > nPrevCol) {
            // Draws the line where a branch leaves: from column 0 to column 1 there are no leading
            // bars, just the fork sign.
            for (int i = 0; i < nCol - 1; i++) OutputDebugStringF("| ");
            OutputDebugStringF("|\\\n");
        } else if (nCol < nPrevCol) {
            for (int i = 0; i < nCol; i++) OutputDebugStringF("| ");
            OutputDebugStringF("|\n");
        }
        nPrevCol = nCol;

        // The header fields come from the entry, so an unreadable block still
        // gets its line (with no transactions).
        CBlock block;
        block.ReadFromDisk(pindex);
        for (int i = 0; i < nCol; i++) OutputDebugStringF("| ");
        OutputDebugStringF("%d (%u,%u) %s  %08x  %s  mint %7s  tx %zu\n", pindex->nHeight, pindex->nFile,
                           pindex->nBlockPos, pindex->GetBlockHash().GetHex().c_str(), pindex->nBits,
                           DateTimeStrFormat("%x %H:%M:%S", pindex->GetBlockTime()).c_str(),
                           FormatMoney(pindex->nMint).c_str(), block.vtx.size());
        for (CWalletInterface* pwallet : setpwalletRegistered) pwallet->PrintWallet(block);

        // The main-chain child goes first, so the best chain keeps its column.
        std::vector<CBlockIndex*>& vNext = mapNext[pindex];
        for (size_t i = 0; i < vNext.size(); i++) {
            if (vNext[i]->pnext) {
                std::swap(vNext[0], vNext[i]);
                break;
            }
        }
        // The stack returns the last child first, so side branches are printed before the main
        // chain goes on. With two children at column 0, the main one gets column 0 and is pushed
        // first, while the other gets column 1 and is printed, with all its descendants, before
        // it.
        for (size_t i = 0; i < vNext.size(); i++) vStack.push_back(std::make_pair(nCol + static_cast<int>(i), vNext[i]));
    }
}
