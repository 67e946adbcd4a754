// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "kernel.h"

#include "bignum.h"
#include "hash.h"
#include "main.h"
#include "script.h"
#include "serialize.h"
#include "txdb-leveldb.h"
#include "util.h"

#include <algorithm>
#include <cassert>
#include <ctime>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// A modifier-selection candidate: block time, then block id; std::pair orders
// them by time and breaks ties by the id as an unsigned 256-bit number.
typedef std::pair<int64_t, uint256> StakeCandidate;

// The UTC time text the stake log lines use.
std::string TimeText(int64_t nTime) { return DateTimeStrFormat(strTimestampFormat.c_str(), nTime); }

bool PrintStakeModifier() { return fDebug && GetBoolArg("-printstakemodifier"); }

// The modifier in force at pindex and the time of the block that generated it:
// the nearest entry at or below pindex that has the generation flag.
bool GetLastStakeModifier(const CBlockIndex* pindex, uint64_t& nStakeModifier, int64_t& nModifierTime)
{
    while (pindex->pprev != nullptr && !pindex->GeneratedStakeModifier()) pindex = pindex->pprev;
    if (!pindex->GeneratedStakeModifier()) return error("GetLastStakeModifier: no generation at genesis block");
    nStakeModifier = pindex->nStakeModifier;
    nModifierTime = pindex->GetBlockTime();
    return true;
}

// One selection round: the candidate not yet selected with the lowest selection
// hash among those up to nSelectionIntervalStop (or the first unselected one
// after it when everything before is taken). Proof-of-stake candidates have
// their hash cut by 32 bits, which favours them. False, with pindexSelected
// null, only when a candidate has no index entry or none is left.
bool SelectBlockFromCandidates(const std::vector<StakeCandidate>& vSortedByTimestamp,
                               const std::map<uint256, const CBlockIndex*>& mapSelectedBlocks,
                               int64_t nSelectionIntervalStop, uint64_t nStakeModifierPrev,
                               const CBlockIndex*& pindexSelected)
{
    bool fSelected = false;
    uint256 hashBest = 0;
    pindexSelected = nullptr;
    for (const StakeCandidate& item : vSortedByTimestamp) {
        const auto mi = mapBlockIndex.find(item.second);
        if (mi == mapBlockIndex.end()) {
            pindexSelected = nullptr;
            return error("SelectBlockFromCandidates: failed to find block index for candidate block %s",
                         item.second.GetHex().c_str());
        }
        const CBlockIndex* pindex = mi->second;
        if (fSelected && pindex->GetBlockTime() > nSelectionIntervalStop) break;
        if (mapSelectedBlocks.count(pindex->GetBlockHash()) > 0) continue;

        const uint256 hashProof = pindex->IsProofOfStake() ? pindex->hashProofOfStake : pindex->GetBlockHash();
        CHashWriter ss(SERTYPE_HASH, 0);
        ss << hashProof << nStakeModifierPrev;
        uint256 hashSelection = ss.GetHash();
        if (pindex->IsProofOfStake()) hashSelection >>= 32;

        if (!fSelected || hashSelection < hashBest) {
            fSelected = true;
            hashBest = hashSelection;
            pindexSelected = pindex;
        }
    }
    if (PrintStakeModifier())
        OutputDebugStringF("SelectBlockFromCandidates: selection hash=%s\n", hashBest.GetHex().c_str());
    return fSelected;
}

// The modifier for a kernel whose output lies in block hashBlockFrom: that of
// the first best-chain block after it that generated one at least a selection
// interval after hashBlockFrom's time.
bool GetKernelStakeModifier(const uint256& hashBlockFrom, uint64_t& nStakeModifier, int& nStakeModifierHeight,
                            int64_t& nStakeModifierTime, bool fPrintProofOfStake)
{
    nStakeModifier = 0;
    const auto mi = mapBlockIndex.find(hashBlockFrom);
    if (mi == mapBlockIndex.end()) return error("GetKernelStakeModifier() : block not indexed");
    const CBlockIndex* pindexFrom = mi->second;
    nStakeModifierHeight = pindexFrom->nHeight;
    nStakeModifierTime = pindexFrom->GetBlockTime();
    const int64_t nStakeModifierSelectionInterval = GetModifierSelectionInterval();
    const CBlockIndex* pindex = pindexFrom;
    while (nStakeModifierTime < pindexFrom->GetBlockTime() + nStakeModifierSelectionInterval) {
        if (pindex->pnext == nullptr) {
            // Near the tip this is expected while the modifier is still to come;
            // only a block old enough to stake makes it worth a log line.
            if (fPrintProofOfStake ||
                pindex->GetBlockTime() + static_cast<int64_t>(nStakeMinAge) - nStakeModifierSelectionInterval > GetAdjustedTime())
                return error("GetKernelStakeModifier() : reached best block %s at height %d from block %s",
                             pindex->GetBlockHash().GetHex().c_str(), pindex->nHeight, hashBlockFrom.GetHex().c_str());
            return false;
        }
        pindex = pindex->pnext;
        if (pindex->GeneratedStakeModifier()) {
            nStakeModifierHeight = pindex->nHeight;
            nStakeModifierTime = pindex->GetBlockTime();
        }
    }
    nStakeModifier = pindex->nStakeModifier;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Stake modifier.

int64_t GetModifierSelectionSection(int nSection)
{
    assert(nSection >= 0 && nSection < 64);
    const uint32_t nDivisor = 63u + static_cast<uint32_t>(63 - nSection) * 2u;
    return static_cast<int64_t>(nModifierInterval * 63u / nDivisor);
}

int64_t GetModifierSelectionInterval()
{
    int64_t nSelectionInterval = 0;
    for (int nSection = 0; nSection < 64; nSection++) nSelectionInterval += GetModifierSelectionSection(nSection);
    return nSelectionInterval;
}

bool ComputeNextStakeModifier(const CBlockIndex* pindexPrev, uint64_t& nStakeModifier, bool& fGeneratedStakeModifier)
{
    AssertLockHeld(cs_main);
    nStakeModifier = 0;
    fGeneratedStakeModifier = false;
    if (pindexPrev == nullptr) {
        fGeneratedStakeModifier = true;
        return true;
    }

    int64_t nModifierTime = 0;
    if (!GetLastStakeModifier(pindexPrev, nStakeModifier, nModifierTime))
        return error("ComputeNextStakeModifier: unable to get last modifier");
    if (fDebug)
        OutputDebugStringF("ComputeNextStakeModifier: prev modifier=0x%016llx time=%s\n",
                           static_cast<unsigned long long>(nStakeModifier), TimeText(nModifierTime).c_str());
    const int64_t nInterval = static_cast<int64_t>(nModifierInterval);
    if (nModifierTime / nInterval >= pindexPrev->GetBlockTime() / nInterval) return true;

    const int64_t nSelectionInterval = GetModifierSelectionInterval();
    const int64_t nSelectionIntervalStart = (pindexPrev->GetBlockTime() / nInterval) * nInterval - nSelectionInterval;

    std::vector<StakeCandidate> vSortedByTimestamp;
    const uint32_t nSpacing = std::max<uint32_t>(nTargetSpacing, 1);
    vSortedByTimestamp.reserve(64u * nModifierInterval / nSpacing);
    const CBlockIndex* pindex = pindexPrev;
    while (pindex != nullptr && pindex->GetBlockTime() >= nSelectionIntervalStart) {
        vSortedByTimestamp.emplace_back(pindex->GetBlockTime(), pindex->GetBlockHash());
        pindex = pindex->pprev;
    }
    const int nHeightFirstCandidate = pindex != nullptr ? pindex->nHeight + 1 : 0;
    std::sort(vSortedByTimestamp.begin(), vSortedByTimestamp.end());

    uint64_t nStakeModifierNew = 0;
    int64_t nSelectionIntervalStop = nSelectionIntervalStart;
    std::map<uint256, const CBlockIndex*> mapSelectedBlocks;
    const int nRounds = static_cast<int>(std::min<size_t>(64, vSortedByTimestamp.size()));
    for (int nRound = 0; nRound < nRounds; nRound++) {
        nSelectionIntervalStop += GetModifierSelectionSection(nRound);
        const CBlockIndex* pindexSelected = nullptr;
        if (!SelectBlockFromCandidates(vSortedByTimestamp, mapSelectedBlocks, nSelectionIntervalStop, nStakeModifier,
                                       pindexSelected))
            return error("ComputeNextStakeModifier: unable to select block at round %d", nRound);
        nStakeModifierNew |= static_cast<uint64_t>(pindexSelected->GetStakeEntropyBit()) << nRound;
        mapSelectedBlocks.emplace(pindexSelected->GetBlockHash(), pindexSelected);
        if (PrintStakeModifier())
            OutputDebugStringF("ComputeNextStakeModifier: selected round %d stop=%s height=%d bit=%d\n", nRound,
                               TimeText(nSelectionIntervalStop).c_str(), pindexSelected->nHeight,
                               static_cast<int>(pindexSelected->GetStakeEntropyBit()));
    }

    if (PrintStakeModifier()) {
        // One character per height of the selection: "=" proof of stake, "S" and
        // "W" the selected proof-of-stake and proof-of-work blocks.
        // Heights are checked against the map so that an index with broken
        // heights garbles a log line instead of writing out of range.
        std::string strSelectionMap(static_cast<size_t>(std::max(pindexPrev->nHeight - nHeightFirstCandidate + 1, 0)), '-');
        const auto Mark = [&](const CBlockIndex* pindexMark, char c) {
            const int64_t nPos = static_cast<int64_t>(pindexMark->nHeight) - nHeightFirstCandidate;
            if (nPos >= 0 && nPos < static_cast<int64_t>(strSelectionMap.size())) strSelectionMap[static_cast<size_t>(nPos)] = c;
        };
        for (pindex = pindexPrev; pindex != nullptr && pindex->nHeight >= nHeightFirstCandidate; pindex = pindex->pprev)
            if (pindex->IsProofOfStake()) Mark(pindex, '=');
        for (const auto& item : mapSelectedBlocks) Mark(item.second, item.second->IsProofOfStake() ? 'S' : 'W');
        OutputDebugStringF("ComputeNextStakeModifier: selection height [%d, %d] map %s\n", nHeightFirstCandidate,
                           pindexPrev->nHeight, strSelectionMap.c_str());
    }
    if (fDebug)
        OutputDebugStringF("ComputeNextStakeModifier: new modifier=0x%016llx time=%s\n",
                           static_cast<unsigned long long>(nStakeModifierNew), TimeText(pindexPrev->GetBlockTime()).c_str());

    nStakeModifier = nStakeModifierNew;
    fGeneratedStakeModifier = true;
    return true;
}

uint32_t GetStakeModifierChecksum(const CBlockIndex* pindex)
{
    AssertLockHeld(cs_main);
    assert(pindex->pprev != nullptr || pindex->GetBlockHash() == (fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock));
    CHashWriter ss(SERTYPE_HASH, 0);
    if (pindex->pprev != nullptr) ss << pindex->pprev->nStakeModifierChecksum;
    ss << pindex->nFlags << pindex->hashProofOfStake << pindex->nStakeModifier;
    uint256 hashChecksum = ss.GetHash();
    hashChecksum >>= (256 - 32);
    return static_cast<uint32_t>(hashChecksum.Low64());
}

// ---------------------------------------------------------------------------
// Stake kernel.

int64_t GetWeight(int64_t nIntervalBeginning, int64_t nIntervalEnd)
{
    int64_t nSpan = 0;
    if (__builtin_sub_overflow(nIntervalEnd, nIntervalBeginning, &nSpan))
        return nIntervalEnd > nIntervalBeginning ? static_cast<int64_t>(nStakeMaxAge) : std::numeric_limits<int64_t>::min();
    int64_t nAge = 0;
    if (__builtin_sub_overflow(nSpan, static_cast<int64_t>(nStakeMinAge), &nAge)) return std::numeric_limits<int64_t>::min();
    return std::min(nAge, static_cast<int64_t>(nStakeMaxAge));
}

bool CheckStakeKernelHash(uint32_t nBits, const CBlock& blockFrom, uint32_t nTxPrevOffset, const CTransaction& txPrev,
                          const COutPoint& prevout, uint32_t nTimeTx, uint256& hashProofOfStake,
                          uint256& targetProofOfStake, bool fPrintProofOfStake)
{
    AssertLockHeld(cs_main);
    assert(prevout.n < txPrev.vout.size());
    if (nTimeTx < txPrev.nTime) return error("CheckStakeKernelHash() : nTime violation");
    const uint32_t nTimeBlockFrom = blockFrom.nTime;
    if (nTimeBlockFrom + nStakeMinAge > nTimeTx) return error("CheckStakeKernelHash() : min age violation");

    CBigNum bnTargetPerCoinDay;
    bnTargetPerCoinDay.SetFromCompact(nBits);
    const int64_t nValueIn = txPrev.vout[prevout.n].nValue;
    const uint256 hashBlockFrom = blockFrom.GetHash();
    const CBigNum bnCoinDayWeight = CBigNum(static_cast<long long>(nValueIn)) *
                                    CBigNum(static_cast<long long>(GetWeight(txPrev.nTime, nTimeTx))) /
                                    CBigNum(static_cast<long long>(UNITS_PER_COIN)) / CBigNum(24 * 60 * 60);
    const CBigNum bnWeightedTarget = bnCoinDayWeight * bnTargetPerCoinDay;
    targetProofOfStake = bnWeightedTarget.getuint256();

    uint64_t nStakeModifier = 0;
    int nStakeModifierHeight = 0;
    int64_t nStakeModifierTime = 0;
    if (!GetKernelStakeModifier(hashBlockFrom, nStakeModifier, nStakeModifierHeight, nStakeModifierTime, fPrintProofOfStake))
        return false;

    CHashWriter ss(SERTYPE_HASH, 0);
    ss << nStakeModifier;
    ss << nTimeBlockFrom << nTxPrevOffset << txPrev.nTime << prevout.n << nTimeTx;
    hashProofOfStake = ss.GetHash();

    // GetKernelStakeModifier found the entry, so the lookup cannot miss.
    const int nHeightBlockFrom = mapBlockIndex.find(hashBlockFrom)->second->nHeight;
    const unsigned long long nModifierPrint = static_cast<unsigned long long>(nStakeModifier);
    // The modifier used and the kernel record, after "check" or "pass".
    auto LogKernel = [&](const char* pszVerdict) {
        OutputDebugStringF("CheckStakeKernelHash() : using modifier 0x%016llx at height=%d timestamp=%s for block from "
                           "height=%d timestamp=%s\n",
                           nModifierPrint, nStakeModifierHeight, TimeText(nStakeModifierTime).c_str(), nHeightBlockFrom,
                           TimeText(nTimeBlockFrom).c_str());
        OutputDebugStringF("CheckStakeKernelHash() : %s modifier=0x%016llx nTimeBlockFrom=%u nTxPrevOffset=%u "
                           "nTimeTxPrev=%u nPrevout=%u nTimeTx=%u hashProof=%s\n",
                           pszVerdict, nModifierPrint, nTimeBlockFrom, nTxPrevOffset, txPrev.nTime, prevout.n, nTimeTx,
                           hashProofOfStake.GetHex().c_str());
    };
    if (fPrintProofOfStake) LogKernel("check");

    // The full product decides; the 256-bit output above may have lost its top.
    if (CBigNum(hashProofOfStake) > bnWeightedTarget) return false;

    if (fDebug && !fPrintProofOfStake) LogKernel("pass");
    return true;
}

bool CheckProofOfStake(const CTransaction& tx, uint32_t nBits, uint256& hashProofOfStake, uint256& targetProofOfStake)
{
    AssertLockHeld(cs_main);
    if (!tx.IsCoinStake())
        return error("CheckProofOfStake() : called on non-coinstake %s", tx.GetHash().GetHex().c_str());

    const CTxIn& txin = tx.vin[0];
    CTxDB txdb("r");
    CTransaction txPrev;
    CTxIndex txindex;
    // During the initial download the spent transaction may not be indexed yet,
    // so this costs the sender little.
    if (!txPrev.ReadFromDisk(txdb, txin.prevout, txindex))
        return tx.Misbehave(1, error("CheckProofOfStake() : INFO: read txPrev failed"));

    // Only the kernel input here; the others are verified when the block connects.
    if (!VerifySignature(txPrev, tx, 0, 0))
        return tx.Misbehave(100, error("CheckProofOfStake() : VerifySignature failed on coinstake %s",
                                       tx.GetHash().GetHex().c_str()));

    CBlock block;
    if (!block.ReadFromDisk(txindex.posTx.nFile, txindex.posTx.nBlockPos, false))
        return fDebug ? error("CheckProofOfStake() : read block failed") : false;

    if (!CheckStakeKernelHash(nBits, block, txindex.posTx.nTxPos - txindex.posTx.nBlockPos, txPrev, txin.prevout, tx.nTime,
                              hashProofOfStake, targetProofOfStake, fDebug))
        return tx.Misbehave(1, error("CheckProofOfStake() : INFO: check kernel failed on coinstake %s, hashProof=%s",
                                     tx.GetHash().GetHex().c_str(), hashProofOfStake.GetHex().c_str()));
    return true;
}

bool CheckCoinStakeTimestamp(int64_t nTimeBlock, int64_t nTimeTx) { return nTimeBlock == nTimeTx; }
