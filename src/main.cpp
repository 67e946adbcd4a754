// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "main.h"

#include "checkpoints.h"

#include "hash.h"
#include "hashes/hashsph.h"
#include "util.h"
#include "version.h"

#include <algorithm>


void CTransaction::SetNull()
{
    nVersion = CURRENT_VERSION;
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

uint256 CBlock::GetHash() const
{
    // With the hash flag a block serializes as its 80-byte header alone.
    CDataStream ss(STREAM_TYPE_HASH, PROTOCOL_VERSION);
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
    if (nSequence != std::numeric_limits<uint32_t>::max()) str += strprintf(", nSequence=%u", nSequence);
    str += ")";
    return str;
}

std::string CTxOut::ToString() const
{
    if (IsEmpty()) return "CTxOut(empty)";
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
    OutputDebugStringF("  vMerkleTree: ");
    for (const uint256& hash : vMerkleTree) OutputDebugStringF("%s ", hash.GetHex().substr(0, 10).c_str());
    OutputDebugStringF("\n");
}

// ---------------------------------------------------------------------------
// Chain parameters and chain state

uint32_t nTargetSpacing = 60;
uint32_t nStakeMinAge = 60 * 60 * 24;
uint32_t nStakeMaxAge = std::numeric_limits<uint32_t>::max();
uint32_t nModifierInterval = 10 * 60;
int32_t nCoinbaseMaturity = 50;
int64_t devCoin = 1 * UNITS_PER_COIN;
int64_t nTransactionFee = MIN_TX_FEE;
int64_t nReserveBalance = 0;
int64_t nMinimumInputValue = 0;
const std::string strMessageMagic = "Quorvane Signed Message:\n";

CBigNum bnProofOfWorkLimit(~uint256(0) >> 20);
CBigNum bnProofOfStakeLimit(~uint256(0) >> 20);
CBigNum bnProofOfStakeHardforkLimit(~uint256(0) >> 26);
CBigNum bnProofOfWorkLimitTestNet(~uint256(0) >> 16);

// The genesis header (version 1, time 1448956800, the one-input coinbase's merkle
// root 871e19bc...2b97) with nonce 1762715 under 0x1e0fffff, and with nonce 7579
// under the test network's 0x1f00ffff.
const uint256 hashGenesisBlock("0x00000a2d3124470ee05103167e6ed50ffc6e12dcfdab4deb2bd29c385ad200cd");
const uint256 hashGenesisBlockTestNet("0x000088473aed040a8d2ae03e5e186ad58eed26466fd4a87d42dadf167dd7a3a7");

bool fEnforceCanonical = true;
bool fUseFastIndex = true;

CRecursiveLock cs_main;
std::map<uint256, CBlockIndex*> mapBlockIndex;
CBlockIndex* pindexGenesisBlock = nullptr;
CBlockIndex* pindexBest = nullptr;
uint256 hashBestChain = 0;
int32_t nBestHeight = -1;
uint256 nBestChainTrust = 0;
uint256 nBestInvalidTrust = 0;
int64_t nTimeBestReceived = 0;
std::atomic<uint32_t> nTransactionsUpdated(0);
std::set<std::pair<COutPoint, unsigned int>> setStakeSeen;
std::map<uint256, CBlock*> mapOrphanBlocks;
std::multimap<uint256, CBlock*> mapOrphanBlocksByPrev;
std::set<std::pair<COutPoint, unsigned int>> setStakeSeenOrphan;
CMedianFilter<int> cPeerBlockCounts(5, 0);

// ---------------------------------------------------------------------------
// Transaction checks, standardness and fees

bool CTransaction::CheckTransaction() const
{
    if (vin.empty()) return Misbehave(10, error("CTransaction::CheckTransaction() : vin empty"));
    if (vout.empty()) return Misbehave(10, error("CTransaction::CheckTransaction() : vout empty"));
    if (::GetSerializeSize(*this, STREAM_TYPE_NETWORK, PROTOCOL_VERSION) > MAX_BLOCK_SIZE)
        return Misbehave(100, error("CTransaction::CheckTransaction() : size limits failed"));

    int64_t nValueOut = 0;
    for (const CTxOut& txout : vout) {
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

    std::set<COutPoint> setInOutPoints;
    for (const CTxIn& txin : vin) {
        if (!setInOutPoints.insert(txin.prevout).second) return false;
    }

    if (IsCoinBase()) {
        if (vin[0].scriptSig.size() < 2 || vin[0].scriptSig.size() > 100)
            return Misbehave(100, error("CTransaction::CheckTransaction() : coinbase script size is invalid"));
    } else {
        for (const CTxIn& txin : vin)
            if (txin.prevout.IsNull())
                return Misbehave(10, error("CTransaction::CheckTransaction() : prevout is null"));
    }
    return true;
}

bool CTransaction::IsStandard() const
{
    if (nVersion > CTransaction::CURRENT_VERSION) return false;
    for (const CTxIn& txin : vin) {
        if (txin.scriptSig.size() > 500) return false;
        if (!txin.scriptSig.HasOnlyPushes()) return false;
        if (fEnforceCanonical && !txin.scriptSig.HasCanonicalPushes()) return false;
    }
    for (const CTxOut& txout : vout) {
        if (!::IsStandard(txout.scriptPubKey)) return false;
        if (txout.nValue == 0) return false;
        if (fEnforceCanonical && !txout.scriptPubKey.HasCanonicalPushes()) return false;
    }
    return true;
}

bool CTransaction::IsFinal(int nBlockHeight, int64_t nBlockTime) const
{
    if (nLockTime == 0) return true;
    if (nBlockHeight == 0) nBlockHeight = nBestHeight;
    if (nBlockTime == 0) nBlockTime = GetAdjustedTime();
    const int64_t nLimit = nLockTime < LOCKTIME_THRESHOLD ? static_cast<int64_t>(nBlockHeight) : nBlockTime;
    if (static_cast<int64_t>(nLockTime) < nLimit) return true;
    for (const CTxIn& txin : vin)
        if (txin.nSequence != std::numeric_limits<uint32_t>::max()) return false;
    return true;
}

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
    int64_t nMinFee = (1 + static_cast<int64_t>(nBytes) / 1000) * MIN_TX_FEE;

    // Fees rise as the block fills past half of its room. The new size is summed
    // in 64 bits: a 32-bit sum could wrap round to a small size and a small fee.
    if (nBlockSize != 1) {
        const uint64_t nNewBlockSize = static_cast<uint64_t>(nBlockSize) + nBytes;
        if (nNewBlockSize >= MAX_BLOCK_SIZE / 4) {
            if (nNewBlockSize >= MAX_BLOCK_SIZE / 2) return MAX_MONEY;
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

CDiskBlockIndex::CDiskBlockIndex(const CBlockIndex* pindex)
    : CBlockIndex(*pindex), hashPrevBlock(0), hashNextBlock(0), hashBlockCached(0)
{
    if (pprev) hashPrevBlock = pprev->GetBlockHash();
    if (pnext) hashNextBlock = pnext->GetBlockHash();
}

uint256 CDiskBlockIndex::GetBlockHash() const
{
    if (fUseFastIndex && static_cast<int64_t>(nTime) < GetAdjustedTime() - 24 * 60 * 60 && hashBlockCached != 0)
        return hashBlockCached;

    CBlock block;
    block.nVersion = nVersion;
    block.hashPrevBlock = hashPrevBlock;
    block.hashMerkleRoot = hashMerkleRoot;
    block.nTime = nTime;
    block.nBits = nBits;
    block.nNonce = nNonce;
    hashBlockCached = block.GetHash();
    return hashBlockCached;
}

void CBlockLocator::Set(const CBlockIndex* pindex)
{
    vBlockHashes.clear();
    int nStep = 1;
    while (pindex) {
        vBlockHashes.push_back(pindex->GetBlockHash());
        for (int i = 0; pindex && i < nStep; i++) pindex = pindex->pprev;
        if (vBlockHashes.size() > 10) nStep *= 2;
    }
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
    __int128 nProduct = static_cast<__int128>(nCoinAge) * nRewardCoinYear / 365;
    if (nProduct > MAX_MONEY) nProduct = MAX_MONEY;
    if (nProduct < -MAX_MONEY) nProduct = -MAX_MONEY;
    const int64_t nSubsidy = static_cast<int64_t>(nProduct);
    if (fDebug && GetBoolArg("-printcreation"))
        OutputDebugStringF("GetProofOfStakeReward(): create=%s nCoinAge=%lld\n", FormatMoney(nSubsidy).c_str(),
                           static_cast<long long>(nCoinAge));
    return nSubsidy + nFees;
}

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
    return ComputeMaxBits(bnProofOfWorkLimit, nBase, nTime);
}

uint32_t ComputeMinStake(uint32_t nBase, int64_t nTime, uint32_t nBlockTime)
{
    (void)nBlockTime;
    return ComputeMaxBits(bnProofOfStakeLimit, nBase, nTime);
}

const CBlockIndex* GetLastBlockIndex(const CBlockIndex* pindex, bool fProofOfStake)
{
    while (pindex && pindex->pprev && (pindex->IsProofOfStake() != fProofOfStake)) pindex = pindex->pprev;
    return pindex;
}

uint32_t GetNextTargetRequired(const CBlockIndex* pindexLast, bool fProofOfStake)
{
    // The limit follows the best block, not pindexLast. Before the chain start
    // there is no best block: that is below the fork.
    CBigNum bnTargetLimit;
    if (pindexBest == nullptr || pindexBest->nHeight < SPACING_FORK_HEIGHT) {
        bnTargetLimit = fProofOfStake ? bnProofOfStakeLimit : bnProofOfWorkLimit;
    } else {
        nTargetSpacing = 180;
        bnTargetLimit = fProofOfStake ? bnProofOfStakeHardforkLimit : bnProofOfWorkLimit;
    }

    if (pindexLast == nullptr) return bnTargetLimit.GetCompact();
    const CBlockIndex* pindexPrev = GetLastBlockIndex(pindexLast, fProofOfStake);
    if (pindexPrev->pprev == nullptr) return bnTargetLimit.GetCompact();
    const CBlockIndex* pindexPrevPrev = GetLastBlockIndex(pindexPrev->pprev, fProofOfStake);
    if (pindexPrevPrev->pprev == nullptr) return bnTargetLimit.GetCompact();

    const int64_t nSpacing = static_cast<int64_t>(nTargetSpacing);
    int64_t nActualSpacing = pindexPrev->GetBlockTime() - pindexPrevPrev->GetBlockTime();
    if (nActualSpacing < 0) nActualSpacing = nSpacing;

    // An exponential moving average of the spacing over the retarget interval.
    const int64_t nInterval = TARGET_TIMESPAN / nSpacing;
    CBigNum bnNew;
    bnNew.SetFromCompact(pindexPrev->nBits);
    bnNew *= CBigNum(static_cast<long long>((nInterval - 1) * nSpacing + nActualSpacing + nActualSpacing));
    bnNew /= CBigNum(static_cast<long long>((nInterval + 1) * nSpacing));

    if (bnNew <= 0 || bnNew > bnTargetLimit) bnNew = bnTargetLimit;
    return bnNew.GetCompact();
}

bool CheckProofOfWork(uint256 hash, uint32_t nBits)
{
    CBigNum bnTarget;
    bnTarget.SetFromCompact(nBits);
    if (bnTarget <= 0 || bnTarget > bnProofOfWorkLimit) return error("CheckProofOfWork() : nBits below minimum work");
    if (hash > bnTarget.getuint256()) return error("CheckProofOfWork() : hash doesn't match nBits");
    return true;
}

uint256 CBlockIndex::GetBlockTrust() const
{
    CBigNum bnTarget;
    bnTarget.SetFromCompact(nBits);
    if (bnTarget <= 0) return 0;
    return ((CBigNum(1) << 256) / (bnTarget + 1)).getuint256();
}

// ---------------------------------------------------------------------------
// Chain queries and wallet registration

std::set<CWalletInterface*> setpwalletRegistered;
CRecursiveLock cs_setpwalletRegistered;
CBlockIndex* pblockindexFBBHLast = nullptr;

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
    for (CWalletInterface* pwallet : setpwalletRegistered) pwallet->ResendWalletTransactions(fForce);
}

CBlockIndex* FindBlockByHeight(int nHeight)
{
    if (pindexBest == nullptr || pindexGenesisBlock == nullptr || nHeight < 0 || nHeight > nBestHeight) return nullptr;

    CBlockIndex* pblockindex;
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
    if (pindexBest == nullptr || nBestHeight < Checkpoints::GetTotalBlocksEstimate()) return true;
    static CBlockIndex* pindexLastBest = nullptr;
    static int64_t nLastUpdate = 0;
    if (pindexBest != pindexLastBest) {
        pindexLastBest = pindexBest;
        nLastUpdate = GetTime();
    }
    return (GetTime() - nLastUpdate < 10 && pindexBest->GetBlockTime() < GetTime() - 24 * 60 * 60);
}

void CBlock::UpdateTime(const CBlockIndex* pindexPrev)
{
    (void)pindexPrev;
    nTime = static_cast<uint32_t>(std::max(static_cast<int64_t>(nTime), GetAdjustedTime()));
}

uint256 WantedByOrphan(const CBlock* pblockOrphan)
{
    // Orphans are keyed by id and each points at its parent, so the walk ends:
    // a cycle would need a block whose id is an ancestor's parent hash.
    std::map<uint256, CBlock*>::const_iterator it;
    while ((it = mapOrphanBlocks.find(pblockOrphan->hashPrevBlock)) != mapOrphanBlocks.end())
        pblockOrphan = it->second;
    return pblockOrphan->hashPrevBlock;
}

// ---------------------------------------------------------------------------
// Memory pool

CTxMemPool mempool;

bool CTxMemPool::addUnchecked(const uint256& hash, const CTransaction& tx)
{
    HOLD_LOCK(cs_pool);
    const CTransaction& txPooled = (mapPoolTx[hash] = tx);
    for (uint32_t i = 0; i < txPooled.vin.size(); i++) mapPoolSpends[txPooled.vin[i].prevout] = CInPoint(&txPooled, i);
    nTransactionsUpdated++;
    return true;
}

void CTxMemPool::removeOne(const uint256& hash)
{
    std::map<uint256, CTransaction>::iterator it = mapPoolTx.find(hash);
    if (it == mapPoolTx.end()) return;
    // Only entries that point at this transaction are its own; an overwritten
    // entry belongs to the transaction that now spends the outpoint.
    for (const CTxIn& txin : it->second.vin) {
        std::map<COutPoint, CInPoint>::iterator itSpend = mapPoolSpends.find(txin.prevout);
        if (itSpend != mapPoolSpends.end() && itSpend->second.pSpendingTx == &it->second) mapPoolSpends.erase(itSpend);
    }
    mapPoolTx.erase(it);
    nTransactionsUpdated++;
}

bool CTxMemPool::remove(const CTransaction& tx, bool fRecursive)
{
    HOLD_LOCK(cs_pool);
    const uint256 hash = tx.GetHash();
    if (!mapPoolTx.count(hash)) return true;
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
            vStack.back().second++;
            std::map<COutPoint, CInPoint>::const_iterator itSpend = mapPoolSpends.find(COutPoint(hashTop, nOut));
            if (itSpend != mapPoolSpends.end()) vStack.emplace_back(itSpend->second.pSpendingTx->GetHash(), 0);
            continue;
        }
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
        if (txConflict != tx) remove(txConflict, true);
    }
    return true;
}

void CTxMemPool::clear()
{
    HOLD_LOCK(cs_pool);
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
