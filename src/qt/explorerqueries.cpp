// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "explorerqueries.h"

#include "base58.h"
#include "main.h"
#include "script.h"
#include "sync.h"
#include "util.h"

#include <cmath>
#include <locale>
#include <sstream>

// Looks up blocks by height and transactions by id, and turns what it finds into numbers and text
// for display. A height query passes through BestChainEntryAt to a hash, and getBlockIndex finds
// the entry of that hash in mapBlockIndex; the small getters then read one field from it. These
// functions take cs_main and call each other while holding it, so the lock has to be one its own
// thread can take again. A transaction query fetches the transaction anew on each call, and those
// about inputs or fees also fetch the transaction behind each input.
const char* const EXPLORER_NO_BLOCK_HASH = "0x0000000000000000000000000000000000000000000000000000000000000000";

const CBlockIndex* BestChainEntryAt(int nHeight)
{
    AssertLockHeld(cs_main);
    // After this check a tip exists and the height lies between 0 and the tip's, which the walks
    // below rely on.
    if (!pindexBest || nHeight < 0 || nHeight > pindexBest->nHeight) return nullptr;
    // pnext links the best chain only, so a walk up from the genesis block
    // stays on it; the lower half is nearer from there.
    if (pindexGenesisBlock && nHeight < pindexBest->nHeight / 2) {
        // With the tip at height 100, height 30 is reached by 30 steps up from the genesis block,
        // and height 70 by 30 steps down from the tip.
        const CBlockIndex* pindex = pindexGenesisBlock;
        while (pindex && pindex->nHeight < nHeight) pindex = pindex->pnext;
        // When the upward links end before the height is reached, the walk from the tip below
        // still answers.
        if (pindex && pindex->nHeight == nHeight) return pindex;
    }
    const CBlockIndex* pindex = pindexBest;
    while (pindex && pindex->nHeight > nHeight) pindex = pindex->pprev;
    return pindex;
}

std::string getBlockHash(int nHeight)
{
    HOLD_LOCK(cs_main);
    const CBlockIndex* pindex = BestChainEntryAt(nHeight);
    return pindex ? pindex->GetBlockHash().GetHex() : EXPLORER_NO_BLOCK_HASH;
}

const CBlockIndex* getBlockIndex(int nHeight)
{
    HOLD_LOCK(cs_main);
    // The marker text for a missing block is parsed like any other hash; the lookup then finds no
    // entry, so a height off the chain ends as null. Using find rather than the map's index
    // operator keeps the lookup from inserting one.
    const uint256 hash(getBlockHash(nHeight));
    const auto it = mapBlockIndex.find(hash);
    return it == mapBlockIndex.end() ? nullptr : it->second;
}

int32_t getBlockTime(int nHeight)
{
    HOLD_LOCK(cs_main);
    const CBlockIndex* pindex = getBlockIndex(nHeight);
    return pindex ? static_cast<int32_t>(pindex->nTime) : 0;
}

int32_t getBlocknBits(int nHeight)
{
    HOLD_LOCK(cs_main);
    const CBlockIndex* pindex = getBlockIndex(nHeight);
    return pindex ? static_cast<int32_t>(pindex->nBits) : 0;
}

uint32_t getBlockNonce(int nHeight)
{
    HOLD_LOCK(cs_main);
    const CBlockIndex* pindex = getBlockIndex(nHeight);
    return pindex ? pindex->nNonce : 0;
}

std::string getBlockMerkle(int nHeight)
{
    HOLD_LOCK(cs_main);
    const CBlockIndex* pindex = getBlockIndex(nHeight);
    return pindex ? pindex->hashMerkleRoot.GetHex().substr(0, 10) : std::string();
}

double DifficultyOfBits(uint32_t nBits)
{
    const uint32_t nMantissa = nBits & 0x00ffffff;
    // A zero mantissa would divide by zero below.
    if (nMantissa == 0) return 0;
    int nExponent = static_cast<int>(nBits >> 24);
    double dDifficulty = 65535.0 / nMantissa;
    // Each step of the exponent is one byte, a factor of 256. Bits 0x1d00ffff have exponent 29 and
    // mantissa 65535, so neither loop runs and the result is 1; 0x1c00ffff gives 256, and
    // 0x1e00ffff gives 1/256.
    for (; nExponent < 29; nExponent++) dDifficulty *= 256.0;
    for (; nExponent > 29; nExponent--) dDifficulty /= 256.0;
    return dDifficulty;
}

double getBlockHardness(int nHeight)
{
    HOLD_LOCK(cs_main);
    const CBlockIndex* pindex = getBlockIndex(nHeight);
    return pindex ? DifficultyOfBits(pindex->nBits) : 0;
}

int64_t getBlockHashrate(int nHeight)
{
    HOLD_LOCK(cs_main);
    if (nHeight <= 0 || !getBlockIndex(nHeight)) return 0;
    // The times are subtracted as unsigned numbers, which avoids signed overflow and gives the
    // right span even when one of them has passed the 32-bit signed limit.
    const int32_t nSpan = static_cast<int32_t>(static_cast<uint32_t>(getBlockTime(nHeight)) -
                                               static_cast<uint32_t>(getBlockTime(1)));
    const double dSpacing = static_cast<double>(nSpan) / nHeight;
    // Block 1 itself has a span of 0, and a block's time may lie before that of block 1; neither
    // gives a usable spacing.
    if (!(dSpacing > 0)) return 0;
    // With difficulty 1 at height 100 and a span of 6000 seconds, the spacing is 60 and the rate
    // 4294967296 / 60, cut to 71582788.
    const double dRate = getBlockHardness(nHeight) * 4294967296.0 / dSpacing;
    // The bound lies just below the largest int64_t, about 9.22e18; converting a larger double
    // would be undefined.
    return std::isfinite(dRate) && dRate < 9.2e18 ? static_cast<int64_t>(dRate) : 0;
}

std::string getBlockDebug(int nHeight)
{
    HOLD_LOCK(cs_main);
    const CBlockIndex* pindex = getBlockIndex(nHeight);
    return pindex ? pindex->ToString() : std::string();
}

int blocksInPastHours(int nHours)
{
    HOLD_LOCK(cs_main);
    // For 24 hours this is the current time less 86400 seconds, worked out unsigned so that the
    // subtraction cannot overflow a signed type.
    const int32_t nCutOff = static_cast<int32_t>(static_cast<uint32_t>(GetTime()) - 3600u * static_cast<uint32_t>(nHours));
    int nCount = 0;
    for (int nHeight = nBestHeight; nHeight >= -1 && getBlockTime(nHeight) >= nCutOff; nHeight--) nCount++;
    return nCount;
}

double convertCoins(int64_t nAmount)
{
    // The amount becomes a double before the division, so the fraction of a coin is kept.
    return static_cast<double>(nAmount) / UNITS_PER_COIN;
}

namespace {

bool FindTransaction(const std::string& strTxid, CTransaction& tx)
{
    uint256 hashBlock;
    return GetTransaction(uint256(strTxid), tx, hashBlock);
}

double OutputTotal(const CTransaction& tx)
{
    double dTotal = 0;
    for (const CTxOut& txout : tx.vout) dTotal += convertCoins(txout.nValue);
    return dTotal;
}

// The output txin spends, or null when its transaction or that output (an
// index past the end) is not found.
bool SpentOutput(const CTxIn& txin, CTxOut& txoutSpent)
{
    CTransaction txPrev;
    uint256 hashBlock;
    // The order matters: the output index can be checked only once the transaction is loaded, and
    // it must be checked before vout is indexed with it.
    if (!GetTransaction(txin.prevout.hash, txPrev, hashBlock) || txin.prevout.n >= txPrev.vout.size()) return false;
    txoutSpent = txPrev.vout[txin.prevout.n];
    return true;
}

// An amount as a stream writes a double by default: six significant digits.
std::string GeneralNotation(double dValue)
{
    std::ostringstream ss;
    // The classic locale fixes the decimal point and leaves out digit grouping whatever the
    // program's locale is. A value of 1234567 comes out as 1.23457e+06, so this text is for
    // display and not for arithmetic.
    ss.imbue(std::locale::classic());
    ss << dValue;
    return ss.str();
}

std::string AddressText(const CScript& scriptPubKey)
{
    CPayDestination dest = CNoDestination();
    ExtractDestination(scriptPubKey, dest);
    return CTovrikAddress(dest).ToString();
}

} // namespace

// The optional keeps an unknown id apart from a transaction whose outputs add up to zero.
std::optional<double> getTxTotalValue(const std::string& strTxid)
{
    CTransaction tx;
    if (!FindTransaction(strTxid, tx)) return std::nullopt;
    return OutputTotal(tx);
}

std::optional<double> getTxFees(const std::string& strTxid)
{
    CTransaction tx;
    if (!FindTransaction(strTxid, tx)) return std::nullopt;
    // A coinbase input spends no earlier output, so it has to be answered before the loop, where
    // the lookup would fail.
    if (tx.IsCoinBase()) return 0.0;
    double dIn = 0;
    for (const CTxIn& txin : tx.vin) {
        CTxOut txoutSpent;
        // One input that cannot be resolved voids the whole answer, since a partial sum would give
        // a wrong fee. With inputs of 3 and 2 coins and outputs of 4.5, the result is 0.5.
        if (!SpentOutput(txin, txoutSpent)) return std::nullopt;
        dIn += convertCoins(txoutSpent.nValue);
    }
    return dIn - OutputTotal(tx);
}

std::string getOutputs(const std::string& strTxid)
{
    CTransaction tx;
    if (!FindTransaction(strTxid, tx)) return "fail";
    std::string strOut;
    for (const CTxOut& txout : tx.vout)
        strOut += AddressText(txout.scriptPubKey) + ": " + GeneralNotation(convertCoins(txout.nValue)) + " Quorvane\n";
    return strOut;
}

std::string getInputs(const std::string& strTxid)
{
    CTransaction tx;
    if (!FindTransaction(strTxid, tx)) return "fail";
    std::string strIn;
    for (const CTxIn& txin : tx.vin) {
        CTxOut txoutSpent;
        // Lines already built for earlier inputs are dropped, so a caller gets either the whole
        // list or "fail".
        if (!SpentOutput(txin, txoutSpent)) return "fail";
        strIn += AddressText(txoutSpent.scriptPubKey) + ": " + GeneralNotation(convertCoins(txoutSpent.nValue)) +
                 "Quorvane\n";
    }
    return strIn;
}
