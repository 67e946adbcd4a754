// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The mining commands: the subsidy, the mining and staking figures, work for
// external proof-of-work miners (getwork, getworkex) with the blocks it was cut
// from, block templates and the submission of whole blocks.

#include "tovrikrpc.h"

#include "bignum.h"
#include "main.h"
#include "miner.h"
#include "net.h"
#include "serialize.h"
#include "txdb-leveldb.h"
#include "util.h"
#include "version.h"
#include "wallet.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>

using namespace json;

// ---------------------------------------------------------------------------
// Mining and staking figures

Value getsubsidy(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "getsubsidy [nTarget]\n"
            "Returns proof-of-work subsidy value for the specified value of target.");

    // A given target must be text but does not change the subsidy; without one
    // the next target is worked out, which moves the spacing at its fork height.
    if (params.size() > 0)
        params[0].get_str();
    else
        GetNextTargetRequired(pindexBest, false);
    return Value((uint64_t)GetProofOfWorkReward(0));
}

namespace {

struct StakeWeights {
    uint64_t nMinimum = 0;
    uint64_t nMaximum = 0;
    uint64_t nCombined = 0;
};

StakeWeights MainWalletStakeWeights()
{
    StakeWeights weights;
    if (pwalletMain) pwalletMain->GetStakeWeight(*pwalletMain, weights.nMinimum, weights.nMaximum, weights.nCombined);
    return weights;
}

// The last coin-stake search interval as the replies carry it: its low 32 bits, signed.
int SearchInterval() { return (int32_t)(uint32_t)(uint64_t)nLastCoinStakeSearchInterval.load(); }

double ProofOfStakeDifficulty() { return GetDifficulty(GetLastBlockIndex(pindexBest, true)); }

} // namespace

Object DifficultiesToJSON()
{
    Object diff;
    diff.push_back(Pair("proof-of-work", GetDifficulty()));
    diff.push_back(Pair("proof-of-stake", ProofOfStakeDifficulty()));
    diff.push_back(Pair("search-interval", SearchInterval()));
    return diff;
}

Value getmininginfo(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getmininginfo\n"
            "Returns an object containing mining-related information.");

    const StakeWeights weights = MainWalletStakeWeights();

    Object obj, weight;
    obj.push_back(Pair("blocks", (int)nBestHeight));
    obj.push_back(Pair("currentblocksize", (uint64_t)nLastBlockSize));
    obj.push_back(Pair("currentblocktx", (uint64_t)nLastBlockTx));
    obj.push_back(Pair("difficulty", Value(DifficultiesToJSON())));

    obj.push_back(Pair("blockvalue", (uint64_t)GetProofOfWorkReward(0)));
    obj.push_back(Pair("netmhashps", GetPoWMHashPS()));
    obj.push_back(Pair("netstakeweight", GetPoSKernelPS()));
    obj.push_back(Pair("errors", GetWarnings("statusbar")));
    obj.push_back(Pair("pooledtx", (uint64_t)mempool.size()));

    weight.push_back(Pair("minimum", weights.nMinimum));
    weight.push_back(Pair("maximum", weights.nMaximum));
    weight.push_back(Pair("combined", weights.nCombined));
    obj.push_back(Pair("stakeweight", Value(std::move(weight))));

    obj.push_back(Pair("stakeinterest", (uint64_t)1000000));
    obj.push_back(Pair("testnet", fTestNet));
    return obj;
}

int32_t ExpectedStakeTime(uint32_t nSpacing, uint64_t nNetworkWeight, uint64_t nWeight, bool fStaking)
{
    if (!fStaking || nWeight == 0) return -1;
    return (int32_t)(uint32_t)((uint64_t)nSpacing * nNetworkWeight / nWeight);
}

Value getstakinginfo(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getstakinginfo\n"
            "Returns an object containing staking-related information.");

    const uint64_t nWeight = MainWalletStakeWeights().nCombined;
    const uint64_t nNetworkWeight = (uint64_t)GetPoSKernelPS();
    const bool fStaking = nLastCoinStakeSearchInterval != 0 && nWeight != 0;

    Object obj;
    obj.push_back(Pair("enabled", GetBoolArg("-staking", true)));
    obj.push_back(Pair("staking", fStaking));
    obj.push_back(Pair("errors", GetWarnings("statusbar")));
    obj.push_back(Pair("currentblocksize", (uint64_t)nLastBlockSize));
    obj.push_back(Pair("currentblocktx", (uint64_t)nLastBlockTx));
    obj.push_back(Pair("pooledtx", (uint64_t)mempool.size()));
    obj.push_back(Pair("difficulty", ProofOfStakeDifficulty()));
    obj.push_back(Pair("search-interval", SearchInterval()));
    obj.push_back(Pair("weight", nWeight));
    obj.push_back(Pair("netstakeweight", nNetworkWeight));
    obj.push_back(Pair("expectedtime", ExpectedStakeTime(nTargetSpacing, nNetworkWeight, nWeight, fStaking)));
    return obj;
}

// ---------------------------------------------------------------------------
// Work for external miners

namespace {

// What work and templates need of the node: a peer, the chain caught up, and
// proof-of-work blocks still allowed.
void CheckCanMine()
{
    {
        HOLD_LOCK(cs_vNodes);
        if (vNodes.empty()) throw JSONRPCError(RPCERR_NOT_CONNECTED, "Quorvane is not connected!");
    }
    if (IsInitialBlockDownload()) throw JSONRPCError(RPCERR_DOWNLOADING, "Quorvane is downloading blocks...");
    if (pindexBest && pindexBest->nHeight > LAST_POW_BLOCK) throw JSONRPCError(RPCERR_COMMAND_FAILED, "No more PoW blocks");
}

// A new proof-of-work template for the main wallet; -7 when none is built.
std::unique_ptr<CBlock> NewWorkBlock()
{
    std::unique_ptr<CBlock> pblock(CreateNewBlock(pwalletMain, false));
    if (!pblock) throw JSONRPCError(RPCERR_OUT_OF_MEMORY, "Out of memory");
    return pblock;
}

// Swaps the byte order of each 32-bit word of the buffer.
void SwapWords(unsigned char* pch, size_t nBytes)
{
    for (size_t i = 0; i + 4 <= nBytes; i += 4) {
        std::swap(pch[i], pch[i + 3]);
        std::swap(pch[i + 1], pch[i + 2]);
    }
}

uint32_t ReadLE32(const unsigned char* pch)
{
    return (uint32_t)pch[0] | (uint32_t)pch[1] << 8 | (uint32_t)pch[2] << 16 | (uint32_t)pch[3] << 24;
}

// The blocks work was cut from since the best block last changed, and the work
// handed out from them by merkle root, oldest first. Holds at most
// MAX_WORK_ENTRIES pieces of work and MAX_WORK_BLOCKS blocks: past either the
// oldest goes (a block with the work cut from it), so a best block that stays
// the same for long costs no more than that. Guarded by cs_main.
class CWorkCache
{
public:
    CBlock* pblock = nullptr;            // the block new work is cut from, owned by vNewBlock
    CBlockIndex* pindexPrev = nullptr;   // the best block it was built on; null while none
    uint256 hashPrev = 0;                // that block's hash, so a freed entry is never mistaken for it
    uint32_t nTransactionsUpdatedLast = 0;
    int64_t nStart = 0;
    uint32_t nExtraNonce = 0;

    CWorkCache() = default;
    CWorkCache(const CWorkCache&) = delete;
    CWorkCache& operator=(const CWorkCache&) = delete;

    void Clear()
    {
        mapNewBlock.clear();
        mapRefs.clear();
        vOrder.clear();
        vNewBlock.clear();
        pblock = nullptr;
        pindexPrev = nullptr;
        hashPrev = 0;
    }

    /** Whether the best block moved on from pindexPrev. */
    bool BestBlockChanged() const { return pindexPrev != pindexBest || hashPrev != hashBestChain; }

    /** Whether a new block is due: the best block moved on, or the memory pool
     *  changed and the block is more than nMaxAge seconds old. */
    bool NeedsNewBlock(int64_t nMaxAge) const
    {
        return BestBlockChanged() || (nTransactionsUpdated != nTransactionsUpdatedLast && GetTime() - nStart > nMaxAge);
    }

    /** Builds a new block on the best block to cut work from when one is due
     *  (NeedsNewBlock) and returns whether it did. The work cut from older
     *  blocks goes when the best block moved on, or always without fKeepWork.
     *  Throws as NewWorkBlock; the next call tries again then. */
    bool Refresh(int64_t nMaxAge, bool fKeepWork)
    {
        if (!NeedsNewBlock(nMaxAge)) return false;
        if (!fKeepWork || BestBlockChanged()) Clear();
        pindexPrev = nullptr;
        nTransactionsUpdatedLast = nTransactionsUpdated;
        CBlockIndex* pindexPrevNew = pindexBest;
        nStart = GetTime();
        StartBlock(NewWorkBlock(), pindexPrevNew);
        return true;
    }

    /** Enters pblock under its merkle root with a copy of its coinbase input script. */
    void Add()
    {
        const uint256& hashMerkleRoot = pblock->hashMerkleRoot;
        auto mi = mapNewBlock.find(hashMerkleRoot);
        if (mi != mapNewBlock.end()) Release(mi->second.first);
        else vOrder.push_back(hashMerkleRoot);
        mapNewBlock[hashMerkleRoot] = std::make_pair(pblock, pblock->vtx[0].vin[0].scriptSig);
        mapRefs[pblock]++;
        while (mapNewBlock.size() > MAX_WORK_ENTRIES) {
            auto miOld = mapNewBlock.find(vOrder.front());
            vOrder.pop_front();
            if (miOld == mapNewBlock.end()) continue;
            CBlock* pblockOld = miOld->second.first;
            mapNewBlock.erase(miOld);
            Release(pblockOld);
        }
    }

    /** The block and coinbase script entered under hashMerkleRoot, or null. */
    const std::pair<CBlock*, CScript>* Find(const uint256& hashMerkleRoot) const
    {
        auto mi = mapNewBlock.find(hashMerkleRoot);
        return mi == mapNewBlock.end() ? nullptr : &mi->second;
    }

private:
    std::map<uint256, std::pair<CBlock*, CScript>> mapNewBlock;
    std::map<const CBlock*, size_t> mapRefs; // pieces of work per block
    std::deque<uint256> vOrder;              // merkle roots, oldest first
    std::vector<std::unique_ptr<CBlock>> vNewBlock;

    // Makes pblockNew, built on pindexPrevNew, the block new work is cut from.
    void StartBlock(std::unique_ptr<CBlock> pblockNew, CBlockIndex* pindexPrevNew)
    {
        pblock = pblockNew.get();
        vNewBlock.push_back(std::move(pblockNew));
        if (vNewBlock.size() > MAX_WORK_BLOCKS) DropBlock(vNewBlock.front().get());
        pindexPrev = pindexPrevNew;
        hashPrev = pindexPrevNew ? pindexPrevNew->GetBlockHash() : uint256(0);
    }

    // One piece of work less from pblockOld; a block without work goes unless
    // it is the one work is cut from.
    void Release(const CBlock* pblockOld)
    {
        if (--mapRefs[pblockOld] == 0 && pblockOld != pblock) DropBlock(pblockOld);
    }

    // Frees pblockOld with every piece of work cut from it.
    void DropBlock(const CBlock* pblockOld)
    {
        for (auto mi = mapNewBlock.begin(); mi != mapNewBlock.end();) {
            if (mi->second.first == pblockOld)
                mi = mapNewBlock.erase(mi);
            else
                ++mi;
        }
        vOrder.erase(std::remove_if(vOrder.begin(), vOrder.end(), [&](const uint256& hash) { return !mapNewBlock.count(hash); }),
                     vOrder.end());
        mapRefs.erase(pblockOld);
        vNewBlock.erase(std::remove_if(vNewBlock.begin(), vNewBlock.end(),
                                       [&](const std::unique_ptr<CBlock>& p) { return p.get() == pblockOld; }),
                        vNewBlock.end());
    }
};

// Makes sure cache has a block to cut work from (steps shared by getwork and
// getworkex), gives it a new extra nonce and enters the work. The block's time
// is set by fnTime before the nonce.
CBlock* CutWork(CWorkCache& cache, void (*fnTime)(CBlock*, const CBlockIndex*))
{
    cache.Refresh(60, true);
    CBlock* pblock = cache.pblock;
    fnTime(pblock, cache.pindexPrev);
    pblock->nNonce = 0;
    IncrementExtraNonce(pblock, cache.pindexPrev, cache.nExtraNonce);
    cache.Add();
    return pblock;
}

void UpdateTimeForWork(CBlock* pblock, const CBlockIndex* pindexPrev) { pblock->UpdateTime(pindexPrev); }

void UpdateTimeForWorkEx(CBlock* pblock, const CBlockIndex* pindexPrev)
{
    pblock->nTime = (uint32_t)std::max(pindexPrev->GetMedianTimePast() + 1, GetAdjustedTime());
}

// The work buffers of pblock as FormatHashBuffers fills them.
struct WorkBuffers {
    unsigned char midstate[32];
    unsigned char data[128];
    unsigned char hash1[64];
};

WorkBuffers FormatWork(CBlock* pblock)
{
    // FormatHashBuffers writes whole SHA-256 blocks: room for its own layout.
    alignas(16) char pmidstatebuf[32 + 16];
    alignas(16) char pdatabuf[128 + 16];
    alignas(16) char phash1buf[64 + 16];
    FormatHashBuffers(pblock, pmidstatebuf, pdatabuf, phash1buf);
    WorkBuffers buffers;
    memcpy(buffers.midstate, pmidstatebuf, sizeof(buffers.midstate));
    memcpy(buffers.data, pdatabuf, sizeof(buffers.data));
    memcpy(buffers.hash1, phash1buf, sizeof(buffers.hash1));
    return buffers;
}

std::string TargetHex(const CBlock& block)
{
    const uint256 hashTarget = CBigNum().SetFromCompact(block.nBits).getuint256();
    return HexStr(hashTarget.begin(), hashTarget.end());
}

// The 128 bytes of returned work with the word order put back; -8 for any other length.
std::vector<unsigned char> ReadWorkData(const Value& value)
{
    std::vector<unsigned char> vchData = ParseHex(value.get_str());
    if (vchData.size() != 128) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter");
    SwapWords(vchData.data(), vchData.size());
    return vchData;
}

} // namespace

bool ReadReturnedCoinbase(const std::vector<unsigned char>& vchCoinbase, CTransaction& txRet)
{
    CDataStream ssCoinbase(vchCoinbase, SERTYPE_NETWORK, PROTOCOL_VERSION);
    ssCoinbase >> txRet;
    return txRet.IsCoinBase();
}

namespace {

// Puts a solved header back into the block its merkle root names and submits
// it: false when the work is unknown or CheckWork refuses. vchCoinbase, when
// not empty, replaces the coinbase transaction; a replacement that is no
// coinbase is refused with false. Otherwise the coinbase input script goes back
// to what it was when the work was handed out.
bool SubmitWork(CWorkCache& cache, const std::vector<unsigned char>& vchData, const std::vector<unsigned char>& vchCoinbase)
{
    uint256 hashMerkleRoot;
    memcpy(hashMerkleRoot.begin(), &vchData[36], 32);
    const std::pair<CBlock*, CScript>* pentry = cache.Find(hashMerkleRoot);
    if (!pentry) return false;

    CBlock* pblock = pentry->first;
    // Read and checked whole before it replaces anything: a cut-off one, or one
    // that is no coinbase (later work writes into its first input), leaves the
    // block as it was.
    CTransaction txCoinbase;
    if (!vchCoinbase.empty() && !ReadReturnedCoinbase(vchCoinbase, txCoinbase)) return false;
    pblock->nTime = ReadLE32(&vchData[68]);
    pblock->nNonce = ReadLE32(&vchData[76]);
    if (vchCoinbase.empty())
        pblock->vtx[0].vin[0].scriptSig = pentry->second;
    else
        pblock->vtx[0] = std::move(txCoinbase);
    pblock->hashMerkleRoot = pblock->BuildMerkleTree();

    CReserveKey reservekey(pwalletMain);
    return CheckWork(pblock, *pwalletMain, reservekey);
}

} // namespace

Value getwork(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "getwork [data]\n"
            "If [data] is not specified, returns formatted hash data to work on:\n"
            "  \"midstate\" : precomputed hash state after hashing the first half of the data (DEPRECATED)\n"
            "  \"data\" : block data\n"
            "  \"hash1\" : formatted hash buffer for second hash (DEPRECATED)\n"
            "  \"target\" : little endian hash target\n"
            "If [data] is specified, tries to solve the block and returns true if it was successful.");

    CheckCanMine();
    static CWorkCache cache;

    if (params.size() == 1) return SubmitWork(cache, ReadWorkData(params[0]), {});

    CBlock* pblock = CutWork(cache, &UpdateTimeForWork);
    const WorkBuffers buffers = FormatWork(pblock);
    Object result;
    result.push_back(Pair("midstate", HexStr(std::begin(buffers.midstate), std::end(buffers.midstate))));
    result.push_back(Pair("data", HexStr(std::begin(buffers.data), std::end(buffers.data))));
    result.push_back(Pair("hash1", HexStr(std::begin(buffers.hash1), std::end(buffers.hash1))));
    result.push_back(Pair("target", TargetHex(*pblock)));
    return result;
}

Value getworkex(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 2)
        throw std::runtime_error(
            "getworkex [data, coinbase]\n"
            "If [data, coinbase] is not specified, returns extended work data.\n");

    CheckCanMine();
    static CWorkCache cache;

    if (params.size() > 0) {
        const std::vector<unsigned char> vchData = ReadWorkData(params[0]);
        const std::vector<unsigned char> vchCoinbase =
            params.size() == 2 ? ParseHex(params[1].get_str()) : std::vector<unsigned char>();
        return SubmitWork(cache, vchData, vchCoinbase);
    }

    CBlock* pblock = CutWork(cache, &UpdateTimeForWorkEx);
    const WorkBuffers buffers = FormatWork(pblock);

    CDataStream ssTx(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ssTx << pblock->vtx[0];
    Array merkle;
    for (const uint256& hash : pblock->GetMerkleBranch(0)) merkle.push_back(HexStr(hash.begin(), hash.end()));

    Object result;
    result.push_back(Pair("data", HexStr(std::begin(buffers.data), std::end(buffers.data))));
    result.push_back(Pair("target", TargetHex(*pblock)));
    result.push_back(Pair("coinbase", HexStr(ssTx.begin(), ssTx.end())));
    result.push_back(Pair("merkle", Value(std::move(merkle))));
    return result;
}

// ---------------------------------------------------------------------------
// Block templates and submission

namespace {

// The template entry of one transaction at its place in the block.
Object TemplateTxEntry(CTxDB& txdb, const CTransaction& tx, const std::map<uint256, int64_t>& mapTxPosition)
{
    Object entry;
    CDataStream ssTx(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ssTx << tx;
    entry.push_back(Pair("data", HexStr(ssTx.begin(), ssTx.end())));
    entry.push_back(Pair("hash", tx.GetHash().GetHex()));

    PrevTxMap mapInputs;
    const std::map<uint256, CTxIndex> mapUnused;
    bool fInvalid = false;
    if (tx.FetchInputs(txdb, mapUnused, false, false, mapInputs, fInvalid)) {
        entry.push_back(Pair("fee", (int64_t)(tx.GetValueIn(mapInputs) - tx.GetValueOut())));
        Array deps;
        for (const auto& input : mapInputs) {
            auto mi = mapTxPosition.find(input.first);
            if (mi != mapTxPosition.end()) deps.push_back(mi->second);
        }
        entry.push_back(Pair("depends", Value(std::move(deps))));
        entry.push_back(Pair("sigops", (int64_t)(tx.GetLegacySigOpCount() + tx.GetP2SHSigOpCount(mapInputs))));
    }
    return entry;
}

// The template entries of the block's transactions but its coinbase and coin stake.
Array TemplateTransactions(const CBlock& block)
{
    CTxDB txdb("r");
    Array transactions;
    std::map<uint256, int64_t> mapTxPosition;
    int64_t nPosition = 0;
    for (const CTransaction& tx : block.vtx) {
        mapTxPosition[tx.GetHash()] = nPosition++;
        if (tx.IsCoinBase() || tx.IsCoinStake()) continue;
        transactions.push_back(TemplateTxEntry(txdb, tx, mapTxPosition));
    }
    return transactions;
}

// The template getblocktemplate hands out while it is current: the block and
// the best block it was built on, and the entries of the block's transactions,
// which depend only on the block, so their inputs are read and their text
// written once per block rather than on every call. Guarded by cs_main.
struct CBlockTemplateCache {
    CWorkCache work;
    Value transactions; // a shared array once listed for work.pblock, else null
};

CBlockTemplateCache& BlockTemplateCache()
{
    static CBlockTemplateCache cache;
    return cache;
}

} // namespace

void ForgetBlockTemplate()
{
    HOLD_LOCK(cs_main);
    CBlockTemplateCache& cache = BlockTemplateCache();
    cache.work.Clear();
    cache.transactions = Value();
}

Value getblocktemplate(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "getblocktemplate [params]\n"
            "Returns data needed to construct a block to work on:\n"
            "  \"version\" : block version\n"
            "  \"previousblockhash\" : hash of current highest block\n"
            "  \"transactions\" : contents of non-coinbase transactions that should be included in the next block\n"
            "  \"coinbaseaux\" : data that should be included in coinbase\n"
            "  \"coinbasevalue\" : maximum allowable input to coinbase transaction, including the generation award and transaction fees\n"
            "  \"target\" : hash target\n"
            "  \"mintime\" : minimum timestamp appropriate for next block\n"
            "  \"curtime\" : current timestamp\n"
            "  \"mutable\" : list of ways the block template may be changed\n"
            "  \"noncerange\" : range of valid nonces\n"
            "  \"sigoplimit\" : limit of sigops in blocks\n"
            "  \"sizelimit\" : limit of block size\n"
            "  \"bits\" : compressed target of next block\n"
            "  \"height\" : height of the next block");

    std::string strMode = "template";
    if (params.size() > 0) {
        const Value& modeval = find_value(params[0].get_obj(), "mode");
        if (modeval.type() == str_type)
            strMode = modeval.get_str();
        else if (!modeval.is_null())
            throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid mode");
    }
    if (strMode != "template") throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid mode");

    CheckCanMine();

    CBlockTemplateCache& cache = BlockTemplateCache();
    if (cache.work.Refresh(5, false)) cache.transactions = Value();
    CBlock* pblock = cache.work.pblock;
    const CBlockIndex* pindexPrev = cache.work.pindexPrev;
    pblock->UpdateTime(pindexPrev);
    pblock->nNonce = 0;
    if (cache.transactions.is_null()) cache.transactions = Value::SharedArray(TemplateTransactions(*pblock));

    Object aux;
    aux.push_back(Pair("flags", HexStr(COINBASE_FLAGS.begin(), COINBASE_FLAGS.end())));

    static const Array aMutable{Value("time"), Value("transactions"), Value("prevblock")};

    Object result;
    result.push_back(Pair("version", pblock->nVersion));
    result.push_back(Pair("previousblockhash", pblock->hashPrevBlock.GetHex()));
    result.push_back(Pair("transactions", cache.transactions));
    result.push_back(Pair("coinbaseaux", Value(std::move(aux))));
    result.push_back(Pair("coinbasevalue", (int64_t)(pblock->vtx[0].vout[0].nValue + pblock->vtx[0].vout[1].nValue)));
    result.push_back(Pair("mintime", (int64_t)pindexPrev->GetMedianTimePast() + 1));
    result.push_back(Pair("mutable", aMutable));
    result.push_back(Pair("noncerange", "00000000ffffffff"));
    result.push_back(Pair("sigoplimit", (int64_t)MAX_BLOCK_SIGOPS));
    result.push_back(Pair("sizelimit", (int64_t)MAX_BLOCK_SIZE));
    result.push_back(Pair("curtime", (int64_t)pblock->nTime));
    result.push_back(Pair("bits", HexBits(pblock->nBits)));
    result.push_back(Pair("height", (int64_t)pindexPrev->nHeight + 1));
    result.push_back(Pair("payee", GetDevFundAddress()));
    result.push_back(Pair("payee_amount", (int64_t)devCoin));
    return result;
}

Value submitblock(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "submitblock <hex data> [optional-params-obj]\n"
            "[optional-params-obj] parameter is currently ignored.\n"
            "Attempts to submit new block to network.");

    // Decoded before the locks are taken: the text may be long.
    CDataStream ssBlock(ParseHex(params[0].get_str()), SERTYPE_NETWORK, PROTOCOL_VERSION);
    CBlock block;
    try {
        ssBlock >> block;
    } catch (const std::exception&) {
        throw JSONRPCError(RPCERR_DECODE_OR_REJECT, "Block decode failed");
    }
    return CallWithChainAndWalletLocks([&]() -> Value {
        if (!ProcessBlock(nullptr, &block)) return "rejected";
        return Value();
    });
}
