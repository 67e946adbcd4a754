// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The block-chain commands: the best block, blocks by hash and by height, the
// memory pool, the fee setting, the difficulties and the synchronized
// checkpoint; and the chain figures and block form behind them.

#include "tovrikrpc.h"

#include "checkpoints.h"
#include "main.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include <algorithm>
#include <stdexcept>

using namespace json;

// ---------------------------------------------------------------------------
// Chain figures

double GetDifficulty(const CBlockIndex* blockindex)
{
    // Without an argument the figure is that of the last proof-of-work entry at or below the tip;
    // with one, it is that of the entry given, whichever kind it is. An empty chain reads as 1.0,
    // the minimum.
    AssertLockHeld(cs_main);
    if (blockindex == nullptr) {
        if (pindexBest == nullptr) return 1.0;
        blockindex = GetLastBlockIndex(pindexBest, false);
    }
    // The minimum difficulty is the target 0xffff * 256^(29 - 3).
    int nShift = (blockindex->nBits >> 24) & 0xff;
    // Compact bits hold a size in the top byte and a mantissa in the lower 24 bits. 0x1d00ffff has
    // size 29 and mantissa 65535, which gives 1.0.
    double dDiff = 65535.0 / (double)(blockindex->nBits & 0x00ffffff);
    // At most one of the two loops runs. A size below 29 means a smaller target and so a higher
    // difficulty: 0x1c00ffff passes here once and gives 256.
    for (; nShift < 29; nShift++) dDiff *= 256.0;
    for (; nShift > 29; nShift--) dDiff /= 256.0;
    return dDiff;
}

namespace {

/** The floor of the proof-of-work spacing average, in seconds. */
const int64_t nTargetSpacingWorkMin = 30;

/** Where the walk of GetPoWMHashPS stood at the best-chain entry of hashTip: the
 *  spacing average and the time of the last proof-of-work block so far. The walk
 *  depends only on the chain below hashTip, which the hash itself fixes, so a
 *  tip that has this entry among its ancestors goes on from here. Guarded by
 *  cs_main. */
struct PoWSpacingWalk {
    uint256 hashTip; // 0 until a walk has been made
    int nHeight = -1;
    int64_t nSpacing = nTargetSpacingWorkMin;
    int64_t nPrevWorkTime = 0;
};
// One walk is kept, not one per tip, so after a reorganization that drops its entry the next call
// starts again from genesis.
PoWSpacingWalk powSpacingWalk;

} // namespace

// Estimates network hashing power in millions of hashes per second, from the current proof-of-work
// difficulty and a smoothed block spacing. At difficulty 1 and a spacing of 30 seconds the answer
// is about 143.17. It is 0 without a chain and once the tip has passed LAST_POW_BLOCK.
double GetPoWMHashPS()
{
    AssertLockHeld(cs_main);
    if (pindexBest == nullptr || pindexBest->nHeight > LAST_POW_BLOCK) return 0;

    PoWSpacingWalk walk;
    const CBlockIndex* pindex = pindexGenesisBlock;
    // Starting from the genesis time gives the genesis block itself a delta of 0 rather than its
    // whole timestamp, which would swamp the average.
    walk.nPrevWorkTime = pindexGenesisBlock->GetBlockTime();
    // The height is tested before the lookup because the best chain may now be shorter than at the
    // last walk. The hash is then compared because another branch may hold a different block at
    // the same height.
    if (powSpacingWalk.hashTip != 0 && powSpacingWalk.nHeight <= nBestHeight) {
        const CBlockIndex* pindexDone = FindBlockByHeight(powSpacingWalk.nHeight);
        if (pindexDone != nullptr && pindexDone->GetBlockHash() == powSpacingWalk.hashTip) {
            walk = powSpacingWalk;
            // The saved entry is already in the average, so the walk goes on after it. With an
            // unchanged tip this is null and the loop below does nothing.
            pindex = pindexDone->pnext;
        }
    }
    for (; pindex != nullptr; pindex = pindex->pnext) {
        if (!pindex->IsProofOfWork()) continue;
        const int64_t nDelta = pindex->GetBlockTime() - walk.nPrevWorkTime;
        // Each new gap weighs 2 parts in 73, in whole seconds rounded toward zero. From a spacing
        // of 30, a gap of 200 gives (2130 + 400) / 73 = 34. The floor also absorbs negative gaps
        // from out-of-order block times and keeps the final divisor positive.
        walk.nSpacing = std::max(nTargetSpacingWorkMin, (71 * walk.nSpacing + 2 * nDelta) / 73);
        walk.nPrevWorkTime = pindex->GetBlockTime();
    }
    // The loop ended at the best block, and cs_main, held throughout, keeps these globals in step
    // with it. Hash, height and averages must be saved together, or a later call would resume from
    // the wrong place.
    walk.hashTip = hashBestChain;
    walk.nHeight = nBestHeight;
    powSpacingWalk = walk;
    // 2^32 hashes per unit of difficulty, in millions.
    return GetDifficulty() * 4294.967296 / (double)walk.nSpacing;
}

// Estimates the stake kernels tried per second: the summed expected tries of up to 72 of the
// latest proof-of-stake blocks, divided by the time between the newest and the oldest of them.
// Fewer than two such blocks leave no time span, and the answer is 0.
double GetPoSKernelPS()
{
    AssertLockHeld(cs_main);
    static const int nPoSInterval = 72;
    double dStakeKernelsTriedAvg = 0;
    int nStakesHandled = 0;
    // The time span is summed in 32 bits, as block times are.
    uint32_t nStakesTime = 0;
    const CBlockIndex* pindexPrevStake = nullptr;
    for (const CBlockIndex* pindex = pindexBest; pindex != nullptr && nStakesHandled < nPoSInterval; pindex = pindex->pprev) {
        if (!pindex->IsProofOfStake()) continue;
        dStakeKernelsTriedAvg += GetDifficulty(pindex) * 4294967296.0;
        // The walk runs backwards, so pindexPrevStake is the newer of the two blocks. A negative
        // gap wraps and cancels out in the sum: times 1000, 940 and 960 add 60 and then -20,
        // leaving 40, which is 1000 - 960.
        if (pindexPrevStake != nullptr) nStakesTime += pindexPrevStake->nTime - pindex->nTime;
        pindexPrevStake = pindex;
        nStakesHandled++;
    }
    const int32_t nTime = (int32_t)nStakesTime;
    return nTime != 0 ? dStakeKernelsTriedAvg / nTime : 0;
}

// ---------------------------------------------------------------------------
// The JSON form of a block

namespace {

std::string HexWithoutLeadingZeros(const uint256& n)
{
    std::string strHex = n.GetHex();
    // Zero has no other digit to find, so the whole string is erased and the result is empty.
    strHex.erase(0, strHex.find_first_not_of('0'));
    return strHex;
}

} // namespace

// blockindex must be the index entry of this very block and not null: height, mint, trust and
// stake data come from it, the rest from the block itself.
Object blockToJSON(const CBlock& block, const CBlockIndex* blockindex, bool fPrintTransactionDetail)
{
    AssertLockHeld(cs_main);
    Object result;
    result.push_back(Pair("hash", block.GetHash().GetHex()));
    // The depth of the first transaction: -1 for a block off the best chain.
    int nConfirmations = -1;
    if (!block.vtx.empty()) {
        // All transactions of a block share its depth, so the first stands for the block. Without
        // transactions the -1 stays.
        CMerkleTx txGen(block.vtx[0]);
        txGen.SetMerkleBranch(&block);
        nConfirmations = txGen.GetDepthInMainChain();
    }
    result.push_back(Pair("confirmations", nConfirmations));
    result.push_back(Pair("size", GetSerializeSize(block, SERTYPE_NETWORK, PROTOCOL_VERSION)));
    result.push_back(Pair("height", blockindex->nHeight));
    result.push_back(Pair("version", block.nVersion));
    result.push_back(Pair("merkleroot", block.hashMerkleRoot.GetHex()));
    result.push_back(Pair("mint", ValueFromAmount(blockindex->nMint)));
    result.push_back(Pair("time", block.GetBlockTime()));
    result.push_back(Pair("nonce", block.nNonce));
    result.push_back(Pair("bits", HexBits(block.nBits)));
    result.push_back(Pair("difficulty", GetDifficulty(blockindex)));
    result.push_back(Pair("blocktrust", HexWithoutLeadingZeros(blockindex->GetBlockTrust())));
    result.push_back(Pair("chaintrust", HexWithoutLeadingZeros(blockindex->nCumulativeTrust)));
    // The link keys are left out, not sent empty, where there is no neighbour: the genesis block
    // has no previous one, the tip no next one.
    if (blockindex->pprev) result.push_back(Pair("previousblockhash", blockindex->pprev->GetBlockHash().GetHex()));
    if (blockindex->pnext) result.push_back(Pair("nextblockhash", blockindex->pnext->GetBlockHash().GetHex()));
    result.push_back(Pair("flags", strprintf("%s%s", blockindex->IsProofOfStake() ? "proof-of-stake" : "proof-of-work",
                                             blockindex->GeneratedStakeModifier() ? " stake-modifier" : "")));
    // A proof-of-work block is proved by its own hash; for proof-of-stake the separate hash kept
    // in the index entry is shown.
    result.push_back(Pair("proofhash", blockindex->IsProofOfStake() ? blockindex->hashProofOfStake.GetHex()
                                                                    : block.GetHash().GetHex()));
    result.push_back(Pair("entropybit", (int)blockindex->GetStakeEntropyBit()));
    // Padded to 16 digits, so 0x1a reads 000000000000001a; the cast matches the argument to the
    // format on platforms where 64-bit integers have another type.
    result.push_back(Pair("modifier", strprintf("%016llx", (unsigned long long)blockindex->nStakeModifier)));
    result.push_back(Pair("modifierchecksum", strprintf("%08x", blockindex->nStakeModifierChecksum)));
    Array txinfo;
    txinfo.reserve(block.vtx.size());
    for (const CTransaction& tx : block.vtx) {
        if (fPrintTransactionDetail) {
            Object entry;
            entry.push_back(Pair("txid", tx.GetHash().GetHex()));
            TxToJSON(tx, 0, entry);
            txinfo.push_back(Value(std::move(entry)));
        } else {
            txinfo.push_back(Value(tx.GetHash().GetHex()));
        }
    }
    result.push_back(Pair("tx", Value(std::move(txinfo))));
    if (block.IsProofOfStake()) result.push_back(Pair("signature", HexStr(block.vchBlockSig.begin(), block.vchBlockSig.end())));
    return result;
}

// ---------------------------------------------------------------------------
// Commands

namespace {

// The best-chain entry at the height params[0].
const CBlockIndex* MainChainEntryAt(const Array& params)
{
    const int nHeight = params[0].get_int();
    // Both ends are valid: with a best height of 100, 0 and 100 pass while -1 and 101 are refused.
    if (nHeight < 0 || nHeight > nBestHeight) throw std::runtime_error("Block number out of range.");
    return FindBlockByHeight(nHeight);
}

// The block of pindex in its JSON form, with the details flag params[1].
Value BlockReply(const CBlockIndex* pindex, const Array& params)
{
    const bool fTxInfo = params.size() > 1 ? params[1].get_bool() : false;
    CBlock block;
    // An empty block must not pass for the stored one.
    if (!block.ReadFromDisk(pindex, true)) throw JSONRPCError(RPCERR_COMMAND_FAILED, "Block could not be read from disk");
    return blockToJSON(block, pindex, fTxInfo);
}

} // namespace

Value getbestblockhash(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getbestblockhash\n"
            "Returns the hash of the best block in the longest block chain.");
    AssertLockHeld(cs_main);
    return hashBestChain.GetHex();
}

Value getblockcount(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getblockcount\n"
            "Returns the number of blocks in the longest block chain.");
    AssertLockHeld(cs_main);
    // This is the height of the tip, so the genesis block at height 0 is not counted.
    return nBestHeight.load();
}

Value getrawmempool(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getrawmempool\n"
            "Returns all transaction ids in memory pool.");
    std::vector<uint256> vtxid;
    mempool.queryHashes(vtxid);
    Array a;
    a.reserve(vtxid.size());
    for (const uint256& hash : vtxid) a.push_back(hash.GetHex());
    return a;
}

Value getblockhash(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "getblockhash <index>\n"
            "Returns hash of block in best-block-chain at <index>.");
    AssertLockHeld(cs_main);
    return MainChainEntryAt(params)->GetBlockHash().GetHex();
}

Value getblock(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "getblock <hash> [txinfo]\n"
            "txinfo optional to print more detailed tx info\n"
            "Returns details of a block with given block-hash.");
    AssertLockHeld(cs_main);
    uint256 hash;
    hash.SetHex(params[0].get_str());
    // The lookup uses find because operator[] would insert a null entry for an unknown hash. The
    // index also holds blocks off the best chain, which are answered with -1 confirmations.
    auto mi = mapBlockIndex.find(hash);
    if (mi == mapBlockIndex.end()) throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Block not found");
    return BlockReply(mi->second, params);
}

Value getblockbynumber(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "getblock <number> [txinfo]\n"
            "txinfo optional to print more detailed tx info\n"
            "Returns details of a block with given block-number.");
    AssertLockHeld(cs_main);
    // Only best-chain blocks can be reached by height. The details flag is params[1] here as in
    // getblock, so both commands share BlockReply.
    return BlockReply(MainChainEntryAt(params), params);
}

Value settxfee(const Array& params, bool fHelpRequested)
{
    static const std::string strUsage =
        "settxfee <amount>\n"
        "<amount> is a real and is rounded to the nearest 0.01";
    if (fHelpRequested || params.size() != 1) throw std::runtime_error(strUsage);
    const int64_t nAmount = AmountFromValue(params[0]);
    // An amount under the minimum gets the usage text as its error, and the current fee stays
    // unchanged.
    if (nAmount < MIN_TX_FEE) throw std::runtime_error(strUsage);
    // Down to a whole cent, not to the nearest one as the usage says.
    nTransactionFee = (nAmount / UNITS_PER_CENT) * UNITS_PER_CENT;
    return true;
}

Value getdifficulty(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getdifficulty\n"
            "Returns the difficulty as a multiple of the minimum difficulty.");
    AssertLockHeld(cs_main);
    return DifficultiesToJSON();
}

Value getcheckpoint(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getcheckpoint\n"
            "Show info of synchronized checkpoint.\n");
    AssertLockHeld(cs_main);
    const CBlockIndex* pindexCheckpoint = Checkpoints::GetLastSyncCheckpoint();
    if (pindexCheckpoint == nullptr)
        throw JSONRPCError(RPCERR_COMMAND_FAILED, "Synchronized checkpoint block is not in the block index");

    Object result;
    result.push_back(Pair("synccheckpoint", pindexCheckpoint->GetBlockHash().GetHex()));
    result.push_back(Pair("height", pindexCheckpoint->nHeight));
    result.push_back(Pair("timestamp", DateTimeStrFormat(strTimestampFormat.c_str(), pindexCheckpoint->GetBlockTime())));
    // A mode outside these three adds no policy key.
    switch (CheckpointsMode) {
    case Checkpoints::CP_STRICT: result.push_back(Pair("policy", "strict")); break;
    case Checkpoints::CP_ADVISORY: result.push_back(Pair("policy", "advisory")); break;
    case Checkpoints::CP_PERMISSIVE: result.push_back(Pair("policy", "permissive")); break;
    default: break;
    }
    // Only the presence of the option counts here, not its value; without it the key is absent
    // rather than false.
    if (mapArgs.count("-checkpointkey")) result.push_back(Pair("checkpointmaster", true));
    return result;
}
