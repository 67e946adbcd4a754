// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "miner.h"

#include "kernel.h"
#include "net.h"
#include "txdb-leveldb.h"
#include "util.h"
#include "version.h"
#include "wallet.h"

#include <openssl/sha.h>

#include <sys/resource.h>

#include <algorithm>
#include <cassert>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

// Builds block templates from the memory pool, then signs and submits the blocks this node finds.
// On the staking thread, StakeMiner calls CreateNewBlock, CBlock::SignBlock and CheckStake in that
// order. Template maker and signer share nLastCoinStakeSearchTime, which bounds both the
// transaction times a stake template accepts and the span of the next search. A proof-of-work
// template needs IncrementExtraNonce before it is hashed, because its coinbase script and merkle
// root are not filled in until then; FormatHashBuffers lays out the header and CheckWork submits
// the solved block. Where both are needed, cs_main is taken before the pool's lock.
std::atomic<uint64_t> nLastBlockTx(0);
std::atomic<uint64_t> nLastBlockSize(0);
CScript COINBASE_FLAGS;
std::atomic<unsigned int> nMinerSleep(500);

namespace {

// Read only by the assertions on the coinbase script.
[[maybe_unused]] const size_t MAX_COINBASE_SCRIPT_SIZE = 100;
// Below this a transaction no longer counts as high priority: one coin a day old
// over 250 bytes.
const double HIGH_PRIORITY = UNITS_PER_COIN * 144.0 / 250;

// End of the latest unsuccessful coinstake search; 0 until the first signing.
// Written by the block signer, read by the template maker.
std::atomic<int64_t> nLastCoinStakeSearchTime(0);

// The latest transaction time a proof-of-stake template made at nNow may hold.
// The next search starts after the end of the latest unsuccessful one and looks
// back at most MAX_STAKE_SEARCH_INTERVAL seconds, so its coinstake is later
// than this; a later transaction would push the block past the coinstake's
// time, which the block rules refuse.
int64_t StakeTemplateTimeLimit(int64_t nNow)
{
    // Taking 60 s as the interval for illustration and nNow 1000: a last search at 990 gives 990,
    // one at 500 gives 940, and one at 1005, after the clock stepped back, gives 1000.
    return std::min<int64_t>(nNow, std::max<int64_t>(nLastCoinStakeSearchTime, nNow - MAX_STAKE_SEARCH_INTERVAL));
}

const uint32_t pSHA256InitState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// A pool transaction that waits for other pool transactions to be placed.
class COrphan
{
public:
    // Points into mempool.mapPoolTx, so it holds only while mempool.cs_pool is held.
    const CTransaction* ptx;
    // Hashes of the pool parents not yet placed. Two inputs spending the same parent make one
    // entry here but two pointers in the dependants map.
    std::set<uint256> setDependsOn;
    double dPriority = 0;
    double dFeePerKb = 0;

    explicit COrphan(const CTransaction* ptxIn) : ptx(ptxIn) {}
};

// (priority, fee per kilobyte, transaction)
typedef std::tuple<double, double, const CTransaction*> TxPriority;

// A less-than for the standard heap functions, so the best entry is at the front. A heap built
// with one mode is invalid under the other: after a change of mode, make_heap must run again
// before the next pop or push.
class TxPriorityCompare
{
    bool byFee;

public:
    explicit TxPriorityCompare(bool fByFee) : byFee(fByFee) {}
    bool operator()(const TxPriority& a, const TxPriority& b) const
    {
        // Fee rate decides and priority breaks ties: (5, 10) ranks below (3, 20), and (3, 20)
        // below (5, 20).
        if (byFee) {
            if (std::get<1>(a) == std::get<1>(b)) return std::get<0>(a) < std::get<0>(b);
            return std::get<1>(a) < std::get<1>(b);
        }
        if (std::get<0>(a) == std::get<0>(b)) return std::get<1>(a) < std::get<1>(b);
        return std::get<0>(a) < std::get<0>(b);
    }
};

// The later of the median time past + 1 and the latest transaction, then no
// more than 600 s before the previous block.
uint32_t TemplateTime(const CBlock& block, const CBlockIndex* pindexPrev)
{
    // With a median of 1000, a latest transaction at 1010 and a previous block at 1700, the steps
    // give 1001, then 1010, then 1100, since 1700 - 600 is the largest.
    int64_t nTime = pindexPrev->GetMedianTimePast() + 1;
    // The coinbase counts too, which is why SignBlock rewrites its time before calling this.
    for (const CTransaction& tx : block.vtx) nTime = std::max<int64_t>(nTime, tx.nTime);
    return static_cast<uint32_t>(std::max<int64_t>(static_cast<uint32_t>(nTime), pindexPrev->GetBlockTime() - 600));
}

uint32_t ClampedOption(const char* pszName, int64_t nDefault, uint32_t nMin, uint32_t nMax)
{
    // For -blockmaxsize with its range of 1000 to 9999000, an option of 500 gives 1000 and one of
    // 20000000 gives 9999000.
    const uint32_t n = static_cast<uint32_t>(GetArg(pszName, nDefault));
    return std::max(nMin, std::min(nMax, n));
}

// The pool's candidates: entries ready now, and the waiting records with their
// dependants map. Needs cs_main and mempool.cs_pool.
void CollectCandidates(CTxDB& txdb, std::vector<TxPriority>& vecPriority, std::list<COrphan>& vOrphan,
                       std::map<uint256, std::vector<COrphan*>>& mapDependers)
{
    vecPriority.reserve(mempool.mapPoolTx.size());
    for (const auto& item : mempool.mapPoolTx) {
        const CTransaction& tx = item.second;
        // Coinbase and coinstake transactions belong to the block that creates them and cannot be
        // picked for another; one that is not final yet has to wait.
        if (tx.IsCoinBase() || tx.IsCoinStake() || !tx.IsFinal()) continue;
        COrphan* porphan = nullptr;
        double dPriority = 0;
        int64_t nTotalIn = 0;
        bool fMissingInputs = false;
        for (const CTxIn& txin : tx.vin) {
            CTransaction txPrev;
            CTxIndex txindex;
            // A successful read means the parent is already in the chain, so this input has a
            // depth and asks for no waiting.
            if (txPrev.ReadFromDisk(txdb, txin.prevout, txindex)) {
                const int64_t nValueIn = txPrev.vout[txin.prevout.n].nValue;
                nTotalIn += nValueIn;
                // Priority is the sum of value times depth, divided by the size below: inputs of
                // 1000 at depth 10 and 500 at depth 4 in 250 bytes give 12000 / 250 = 48. Inputs
                // from pool parents add to nTotalIn but not to priority.
                dPriority += static_cast<double>(nValueIn) * txindex.GetDepthInMainChain();
                continue;
            }
            auto mi = mempool.mapPoolTx.find(txin.prevout.hash);
            if (mi == mempool.mapPoolTx.end()) {
                OutputDebugStringF("ERROR: mempool transaction missing input\n");
                fMissingInputs = true;
                break;
            }
            // One record serves the whole transaction, made at its first pool parent. vOrphan is a
            // list because mapDependers keeps pointers to its elements, which must survive later
            // insertions.
            if (!porphan) {
                vOrphan.emplace_back(&tx);
                porphan = &vOrphan.back();
            }
            mapDependers[txin.prevout.hash].push_back(porphan);
            porphan->setDependsOn.insert(txin.prevout.hash);
            nTotalIn += mi->second.vout[txin.prevout.n].nValue;
        }
        if (fMissingInputs) {
            if (porphan) {
                // Earlier inputs may have registered the record already. Its pointers have to go
                // before pop_back destroys it, or placing one of those parents would follow a
                // dangling pointer. The record is the last in the list, as only the current
                // transaction adds one.
                for (auto& item : mapDependers)
                    item.second.erase(std::remove(item.second.begin(), item.second.end(), porphan), item.second.end());
                vOrphan.pop_back();
            }
            continue;
        }
        const unsigned int nTxSize = ::GetSerializeSize(tx, SERTYPE_NETWORK, PROTOCOL_VERSION);
        dPriority /= nTxSize;
        // A fee of 10000 on 500 bytes is 10000 / 0.5 = 20000 per kilobyte.
        const double dFeePerKb = static_cast<double>(nTotalIn - tx.GetValueOut()) / (nTxSize / 1000.0);
        // A waiting record keeps its ranks until its last parent is placed. Ready entries are
        // appended in no particular order; the caller builds the heap.
        if (porphan) {
            porphan->dPriority = dPriority;
            porphan->dFeePerKb = dFeePerKb;
        } else {
            vecPriority.emplace_back(dPriority, dFeePerKb, &tx);
        }
    }
}

// The records of the block's pending index that connecting tx may change, those
// of its inputs' transactions, as they were before: a transaction that fails to
// connect puts them back, so that the index need not be copied whole for each
// transaction tried.
class CPendingIndexUndo
{
public:
    CPendingIndexUndo(std::map<uint256, CTxIndex>& mapPendingIn, const CTransaction& tx) : mapPending(mapPendingIn)
    {
        for (const CTxIn& txin : tx.vin) {
            const uint256& hash = txin.prevout.hash;
            // Several inputs may spend the same transaction; one saved copy is enough.
            if (mapSaved.count(hash)) continue;
            auto mi = mapPending.find(hash);
            mapSaved[hash] = mi == mapPending.end() ? std::optional<CTxIndex>() : mi->second;
        }
    }

    /** Puts the records back as they were when this was made. */
    void Restore()
    {
        // A record absent at first is erased again rather than left behind. Saved values are moved
        // out, so this can be called only once per object.
        for (auto& item : mapSaved) {
            if (item.second)
                mapPending[item.first] = std::move(*item.second);
            else
                mapPending.erase(item.first);
        }
    }

private:
    std::map<uint256, CTxIndex>& mapPending;
    std::map<uint256, std::optional<CTxIndex>> mapSaved; // none for a record not there before
};

} // namespace

CBlock* CreateNewBlock(CWallet* pwallet, bool fProofOfStake, int64_t* pFees)
{
    // Frees the block if anything below throws; release() at the end hands it to the caller.
    std::unique_ptr<CBlock> pblock(new CBlock());
    // Held to the end, so the previous block, the target and the inputs checked all belong to the
    // same chain tip.
    HOLD_LOCK(cs_main);
    CBlockIndex* pindexPrev = pindexBest;

    CTransaction txNew;
    txNew.vin.resize(1);
    txNew.vin[0].prevout.SetNull();
    // A stake template keeps both outputs empty, and SignBlock refuses one whose first output is
    // not. For proof of work the amounts are set once the fees are known.
    txNew.vout.assign(2, CTxOut(0, CScript()));
    if (fProofOfStake) {
        txNew.vin[0].scriptSig = (CScript() << static_cast<int64_t>(pindexPrev->nHeight + 1)) + COINBASE_FLAGS;
        assert(txNew.vin[0].scriptSig.size() <= MAX_COINBASE_SCRIPT_SIZE);
    } else {
        CReserveKey reservekey(pwallet);
        CPubKey pubkey;
        if (reservekey.GetReservedKey(pubkey)) txNew.vout[0].scriptPubKey.SetDestination(pubkey.GetID());
        txNew.vout[1].scriptPubKey = GetDevFundScript();
    }
    pblock->vtx.push_back(txNew);

    const uint32_t nBlockMaxSize = ClampedOption("-blockmaxsize", 2500000, 1000, 9999000);
    // Capping by nBlockMaxSize keeps the priority part within the block. A value of 0 switches the
    // priority part off, so selection starts by fee.
    const uint32_t nBlockPrioritySize = std::min(nBlockMaxSize, static_cast<uint32_t>(GetArg("-blockprioritysize", 27000)));
    const uint32_t nBlockMinSize = std::min(nBlockMaxSize, static_cast<uint32_t>(GetArg("-blockminsize", 0)));
    int64_t nMinTxFee = MIN_TX_FEE;
    int64_t nParsedFee = 0;
    // An amount that does not parse leaves MIN_TX_FEE in force.
    if (mapArgs.count("-mintxfee") && ParseMoney(mapArgs["-mintxfee"], nParsedFee)) nMinTxFee = nParsedFee;
    const bool fPrintPriority = fDebug && GetBoolArg("-printpriority", false);

    pblock->nBits = GetNextTargetRequired(pindexPrev, fProofOfStake);

    // A transaction too late for the coinstake waits for a later block.
    const int64_t nStakeTimeLimit = fProofOfStake ? StakeTemplateTimeLimit(pblock->vtx[0].nTime) : 0;
    int64_t nFees = 0;
    {
        HOLD_LOCK(mempool.cs_pool);
        CTxDB txdb("r");
        std::list<COrphan> vOrphan;
        std::map<uint256, std::vector<COrphan*>> mapDependers;
        std::vector<TxPriority> vecPriority;
        CollectCandidates(txdb, vecPriority, vOrphan, mapDependers);

        // The index as it would stand after the transactions placed so far. It lets a child find a
        // parent that exists only in this template.
        std::map<uint256, CTxIndex> mapTestPool;
        // The starting 1000 bytes count against the limit, so with -blockmaxsize=1000 no
        // transaction fits. They are also part of the size published in nLastBlockSize.
        uint64_t nBlockSize = 1000;
        uint64_t nBlockTx = 0;
        unsigned int nBlockSigOps = 100;
        bool fSortedByFee = nBlockPrioritySize == 0;
        TxPriorityCompare comparer(fSortedByFee);
        std::make_heap(vecPriority.begin(), vecPriority.end(), comparer);

        while (!vecPriority.empty()) {
            const double dPriority = std::get<0>(vecPriority.front());
            const double dFeePerKb = std::get<1>(vecPriority.front());
            // The reference leads to the pool's transaction, not to the heap entry, so it outlives
            // the pop. The two ranks are copied beforehand because pop_heap moves the front.
            const CTransaction& tx = *std::get<2>(vecPriority.front());
            std::pop_heap(vecPriority.begin(), vecPriority.end(), comparer);
            vecPriority.pop_back();

            const unsigned int nTxSize = ::GetSerializeSize(tx, SERTYPE_NETWORK, PROTOCOL_VERSION);
            // A skipped transaction is not tried again for this template, and its dependants never
            // become ready. The size stays strictly below the limit: 2499800 + 200 against 2500000
            // is refused.
            if (nBlockSize + nTxSize >= nBlockMaxSize) continue;
            unsigned int nTxSigOps = tx.GetLegacySigOpCount();
            // A first test on the legacy count alone, before any input is fetched. The
            // pay-to-script-hash count needs the inputs, so the test is repeated with it further
            // down.
            if (nBlockSigOps + nTxSigOps >= MAX_BLOCK_SIGOPS) continue;
            if (tx.nTime > GetAdjustedTime() || (fProofOfStake && tx.nTime > nStakeTimeLimit)) continue;
            const int64_t nMinFee = tx.GetMinFee(static_cast<unsigned int>(nBlockSize), FEE_MODE_BLOCK, 0);
            if (fSortedByFee) {
                // The fee-rate floor applies only from -blockminsize on; below that, cheap
                // transactions may fill the block.
                if (nBlockSize + nTxSize >= nBlockMinSize && dFeePerKb < nMinTxFee) continue;
            } else if (dPriority < HIGH_PRIORITY || nBlockSize + nTxSize >= nBlockPrioritySize) {
                // The switch to fee order is one-way. The current transaction is already off the
                // heap and is still tried in this pass; the fee-rate floor applies from the next
                // one on.
                fSortedByFee = true;
                comparer = TxPriorityCompare(true);
                std::make_heap(vecPriority.begin(), vecPriority.end(), comparer);
            }

            PrevTxMap mapInputs;
            bool fInvalid = false;
            if (!tx.FetchInputs(txdb, mapTestPool, false, true, mapInputs, fInvalid)) continue;
            const int64_t nTxFees = tx.GetValueIn(mapInputs) - tx.GetValueOut();
            if (nTxFees < nMinFee) continue;
            nTxSigOps += tx.GetP2SHSigOpCount(mapInputs);
            if (nBlockSigOps + nTxSigOps >= MAX_BLOCK_SIGOPS) continue;
            // Nothing in a template has a place in a block file yet, so the same position serves
            // ConnectInputs and the record added below.
            const CDiskTxPos posPending(1, 1, 1);
            // Must be made before ConnectInputs, which may have changed some of the input records
            // by the time it fails.
            CPendingIndexUndo undo(mapTestPool, tx);
            if (!tx.ConnectInputs(txdb, mapInputs, mapTestPool, posPending, pindexPrev, false, true)) {
                undo.Restore();
                continue;
            }
            const uint256 hash = tx.GetHash();
            // Without this record, a child of this transaction could not fetch its inputs from the
            // template.
            mapTestPool[hash] = CTxIndex(posPending, tx.vout.size());

            pblock->vtx.push_back(tx);
            if (fPrintPriority)
                OutputDebugStringF("priority %.1f feeperkb %.1f txid %s\n", dPriority, dFeePerKb, hash.GetHex().c_str());
            auto mi = mapDependers.find(hash);
            if (mi != mapDependers.end()) {
                for (COrphan* porphan : mi->second) {
                    // A child that spends two outputs of this parent is listed twice. The second
                    // visit finds the set already empty, and skipping it keeps the child from
                    // being queued and placed twice.
                    if (porphan->setDependsOn.empty()) continue;
                    porphan->setDependsOn.erase(hash);
                    // A child of A and B stays back when A is placed, with B left in the set, and
                    // joins the heap when B is.
                    if (!porphan->setDependsOn.empty()) continue;
                    vecPriority.emplace_back(porphan->dPriority, porphan->dFeePerKb, porphan->ptx);
                    // Uses the current comparer, so a child released after the switch is ranked by
                    // fee like the rest of the heap.
                    std::push_heap(vecPriority.begin(), vecPriority.end(), comparer);
                }
            }
            nBlockTx++;
            nFees += nTxFees;
            nBlockSize += nTxSize;
            nBlockSigOps += nTxSigOps;
        }

        nLastBlockTx = nBlockTx;
        nLastBlockSize = nBlockSize;
        if (fPrintPriority) OutputDebugStringF("CreateNewBlock(): total size %llu\n", static_cast<unsigned long long>(nBlockSize));

        if (!fProofOfStake) {
            // The reward depends on the fees, so it is set after selection; the developer share is
            // taken out of it, not added. For proof of stake the fees go through pFees to
            // SignBlock instead.
            pblock->vtx[0].vout[0].nValue = GetProofOfWorkReward(nFees) - devCoin;
            pblock->vtx[0].vout[1].nValue = devCoin;
        }
        if (pFees) *pFees = nFees;

        pblock->hashPrevBlock = pindexPrev->GetBlockHash();
        // Runs after the last transaction is placed, as the block may not be earlier than any of
        // them. SignBlock sets the time again from the coinstake.
        pblock->nTime = TemplateTime(*pblock, pindexPrev);
        if (!fProofOfStake) pblock->UpdateTime(pindexPrev);
        pblock->nNonce = 0;
    }
    return pblock.release();
}

void IncrementExtraNonce(CBlock* pblock, CBlockIndex* pindexPrev, unsigned int& nExtraNonce)
{
    // One value for the whole process: calls that alternate between templates on different
    // previous blocks restart the count each time.
    static uint256 hashPrevBlock;
    if (hashPrevBlock != pblock->hashPrevBlock) {
        nExtraNonce = 0;
        hashPrevBlock = pblock->hashPrevBlock;
    }
    ++nExtraNonce;
    const unsigned int nHeight = pindexPrev->nHeight + 1;
    // The script is replaced, not extended, so it does not grow from call to call. The new script
    // changes the coinbase hash, hence the merkle root is rebuilt afterwards.
    pblock->vtx[0].vin[0].scriptSig = (CScript() << nHeight << CBigNum(nExtraNonce).getvch()) + COINBASE_FLAGS;
    assert(pblock->vtx[0].vin[0].scriptSig.size() <= MAX_COINBASE_SCRIPT_SIZE);
    pblock->hashMerkleRoot = pblock->BuildMerkleTree();
}

namespace {

uint32_t ByteReverse(uint32_t value)
{
    // 0x11223344 becomes 0x22114433 here, and swapping the halves gives 0x44332211.
    value = ((value & 0xFF00FF00) >> 8) | ((value & 0x00FF00FF) << 8);
    return (value << 16) | (value >> 16);
}

// Copies nWords 32-bit words from psrc to pdest, each with its bytes
// reversed; pdest may be psrc.
void ByteReverseWords(unsigned char* pdest, const unsigned char* psrc, int nWords)
{
    for (int i = 0; i < nWords; i++) {
        uint32_t word;
        // Going through a local word allows unaligned buffers and lets source and destination be
        // the same.
        memcpy(&word, psrc + 4 * i, 4);
        word = ByteReverse(word);
        memcpy(pdest + 4 * i, &word, 4);
    }
}

// One compression of the 64 bytes at pchBlock (in message order) from pinit.
void CompressBlock(uint32_t* pstate, const unsigned char* pchBlock, const uint32_t* pinit)
{
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    // Replaces the standard start state set by SHA256_Init, so a caller can continue from a
    // midstate. SHA256_Transform adds no padding or length; the caller supplies complete blocks.
    for (int i = 0; i < 8; i++) ctx.h[i] = pinit[i];
    SHA256_Transform(&ctx, pchBlock);
    for (int i = 0; i < 8; i++) pstate[i] = ctx.h[i];
}

// Pads the len bytes at pbuffer as the last block(s) of a SHA-256 message; the
// area must be zero and returns how many 64-byte blocks it covers.
int FormatHashBlocks(unsigned char* pbuffer, unsigned int len)
{
    // The 8 bytes are the length field. 80 bytes give 1 + 88 / 64 = 2 blocks and 32 give 1; 55 is
    // the most that fits one block, with the 0x80 byte and the length filling it exactly.
    const int blocks = 1 + ((len + 8) / 64);
    unsigned char* pend = pbuffer + 64 * blocks;
    pbuffer[len] = 0x80;
    // The length is in bits, big-endian: 80 bytes are 640, or 0x0280, so the last two bytes become
    // 02 80. The upper half of the field is not written and relies on the zeroed area.
    const uint32_t bits = len * 8;
    pend[-1] = static_cast<unsigned char>(bits >> 0);
    pend[-2] = static_cast<unsigned char>(bits >> 8);
    pend[-3] = static_cast<unsigned char>(bits >> 16);
    pend[-4] = static_cast<unsigned char>(bits >> 24);
    return blocks;
}

} // namespace

void SHA256Transform(void* pstate, void* pinput, const void* pinit)
{
    unsigned char data[64];
    ByteReverseWords(data, static_cast<const unsigned char*>(pinput), 16);
    uint32_t init[8], state[8];
    // The start state is copied first and the result written last, so pstate and pinit may be the
    // same buffer.
    memcpy(init, pinit, sizeof(init));
    CompressBlock(state, data, init);
    memcpy(pstate, state, sizeof(state));
}

void FormatHashBuffers(CBlock* pblock, char* pmidstate, char* pdata, char* phash1)
{
    // 0: the header and its padding; 144: room for the first hash and its padding.
    unsigned char area[240] = {};
    CDataStream ss(SERTYPE_NETWORK | SERTYPE_HEADER_ONLY, PROTOCOL_VERSION);
    ss << *pblock;
    memcpy(area, &ss[0], 80);
    FormatHashBlocks(area, 80);
    FormatHashBlocks(area + 144, 32);

    uint32_t midstate[8];
    // Has to come before the byte reversal below, because CompressBlock expects message order.
    CompressBlock(midstate, area, pSHA256InitState);
    memcpy(pmidstate, midstate, sizeof(midstate));

    // 60 words are the whole 240 bytes, so the header and the room for the first hash are both
    // converted.
    ByteReverseWords(area, area, 60);
    memcpy(pdata, area, 128);
    memcpy(phash1, area + 144, 64);
}

// ---------------------------------------------------------------------------
// Found blocks

namespace {

// Sets the request count of a block this node made, under the wallet lock.
void TrackFoundBlock(CWallet& wallet, const uint256& hash)
{
    HOLD_LOCK(wallet.cs_walletState);
    wallet.mapPeerRequests[hash] = 0;
}

int64_t CoinBaseGenerated(const CBlock& block)
{
    const std::vector<CTxOut>& vout = block.vtx[0].vout;
    return vout[0].nValue + (vout.size() > 1 ? vout[1].nValue : 0);
}

} // namespace

bool CheckStake(CBlock* pblock, CWallet& wallet)
{
    const uint256 hash = pblock->GetHash();
    if (!pblock->IsProofOfStake()) return error("CheckStake() : %s is not a proof-of-stake block", hash.GetHex().c_str());

    // Held through ProcessBlock, so that the tip compared in the stale check is still the tip when
    // the block is submitted.
    HOLD_LOCK(cs_main);
    uint256 hashProofOfStake = 0, hashTarget = 0;
    if (!CheckProofOfStake(pblock->vtx[1], pblock->nBits, hashProofOfStake, hashTarget))
        return error("CheckStake() : proof-of-stake checking failed");
    OutputDebugStringF("CheckStake() : new proof-of-stake block found  \n  hash: %s \nproofhash: %s  \ntarget: %s\n",
                       hash.GetHex().c_str(), hashProofOfStake.GetHex().c_str(), hashTarget.GetHex().c_str());
    pblock->print();
    OutputDebugStringF("out %s\n", FormatMoney(pblock->vtx[1].GetValueOut()).c_str());

    if (pblock->hashPrevBlock != hashBestChain) return error("CheckStake() : generated block is stale");
    // Entered before ProcessBlock, so the count exists while the block is being processed.
    TrackFoundBlock(wallet, hash);
    if (!ProcessBlock(nullptr, pblock)) return error("CheckStake() : ProcessBlock, block not accepted");
    return true;
}

bool CheckWork(CBlock* pblock, CWallet& wallet, CReserveKey& reservekey)
{
    const uint256 hash = pblock->GetHash();
    const uint256 hashTarget = CBigNum().SetFromCompact(pblock->nBits).getuint256();
    if (pblock->IsProofOfStake()) return error("CheckWork() : %s is not a proof-of-work block", hash.GetHex().c_str());
    // Neither this test nor the target needs chain state, so an unsolved block is turned away
    // before cs_main is taken.
    if (hash > hashTarget) return error("CheckWork() : proof-of-work not meeting target");
    OutputDebugStringF("CheckWork() : new proof-of-work block found  \n  hash: %s  \ntarget: %s\n", hash.GetHex().c_str(),
                       hashTarget.GetHex().c_str());
    pblock->print();
    OutputDebugStringF("generated %s\n", FormatMoney(CoinBaseGenerated(*pblock)).c_str());

    HOLD_LOCK(cs_main);
    if (pblock->hashPrevBlock != hashBestChain) return error("CheckWork() : generated block is stale");
    // From here the key counts as used, even if ProcessBlock then refuses the block; a stale block
    // leaves it unkept.
    reservekey.KeepKey();
    TrackFoundBlock(wallet, hash);
    if (!ProcessBlock(nullptr, pblock)) return error("CheckWork() : ProcessBlock, block not accepted");
    return true;
}

// ---------------------------------------------------------------------------
// Block signing and the staking thread

bool CBlock::SignBlock(CWallet& wallet, int64_t nFees)
{
    // The first call sets the starting point. Unless the new coinstake carries a later time, the
    // check below ends this attempt and searching begins with a later call.
    if (nLastCoinStakeSearchTime == 0) nLastCoinStakeSearchTime = GetAdjustedTime();
    if (!vtx[0].vout[0].IsEmpty()) return false;
    if (IsProofOfStake()) return true;

    CKey key;
    CTransaction txCoinStake;
    const int64_t nSearchTime = txCoinStake.nTime;
    // No time has passed since the last search, so there is no new span to look through.
    if (nSearchTime <= nLastCoinStakeSearchTime) return false;

    const CBlockIndex* pindexPrev;
    {
        HOLD_LOCK(cs_main);
        pindexPrev = pindexBest;
    }
    // The third argument is the length of the span not searched yet: a last search at 990 and a
    // search time of 1000 give 10 seconds.
    if (wallet.CreateCoinStake(wallet, nBits, nSearchTime - nLastCoinStakeSearchTime, nFees, txCoinStake, key)) {
        int64_t nEarliest;
        {
            HOLD_LOCK(cs_main);
            // The same lower bounds TemplateTime applies. A coinstake before them would get a
            // block later than itself.
            nEarliest = std::max(pindexPrev->GetMedianTimePast() + 1, pindexPrev->GetBlockTime() - 600);
        }
        // A block later than its coinstake is refused: a transaction the
        // template took before a step back of the clock makes the attempt fail.
        const bool fTxTimesFit = std::all_of(vtx.begin() + 1, vtx.end(), [&](const CTransaction& tx) {
            return tx.nTime <= txCoinStake.nTime;
        });
        if (txCoinStake.nTime >= nEarliest && fTxTimesFit) {
            nTime = txCoinStake.nTime;
            // With the coinbase moved to the coinstake's time and both conditions above met,
            // TemplateTime returns exactly that time. A later time left in the coinbase would push
            // the block past its coinstake.
            vtx[0].nTime = nTime;
            nTime = TemplateTime(*this, pindexPrev);
            // The coinstake belongs directly after the coinbase; CheckStake reads it as vtx[1].
            // The merkle root follows the insertion and precedes the signature, whose hash covers
            // the header.
            vtx.insert(vtx.begin() + 1, txCoinStake);
            hashMerkleRoot = BuildMerkleTree();
            return key.Sign(GetHash(), vchBlockSig);
        }
    }
    // Computed before the time moves on; in the other order it would be 0. A search that ends in a
    // signature returns above and leaves both values alone.
    nLastCoinStakeSearchInterval = nSearchTime - nLastCoinStakeSearchTime;
    nLastCoinStakeSearchTime = nSearchTime;
    return false;
}

namespace {

// RunNetThread takes a body without arguments, so ThreadStakeMiner passes the wallet through this
// variable and sets it first.
CWallet* pwalletStaking = nullptr;

// The peer count, the download state and the heights, read briefly.
struct NodeView {
    size_t nPeers;
    bool fInitialDownload;
    bool fBehindPeers;
};

NodeView ReadNodeView()
{
    NodeView view;
    {
        HOLD_LOCK(cs_vNodes);
        view.nPeers = vNodes.size();
    }
    HOLD_LOCK(cs_main);
    view.fInitialDownload = IsInitialBlockDownload();
    view.fBehindPeers = nBestHeight < GetNumBlocksOfPeers();
    return view;
}

// Sleeps, uncounted in the thread table; false once shutdown began.
bool StakerSleep(int64_t nMilliseconds)
{
    // StopNode sums these counters, so a sleeping staker does not count as running. The count goes
    // back up even at shutdown, because RunNetThread lowers it once more when the body ends.
    vnThreadsRunning[THREAD_MINTER]--;
    const bool fGoOn = InterruptibleSleep(nMilliseconds);
    vnThreadsRunning[THREAD_MINTER]++;
    return fGoOn;
}

void StakeMinerBody() { StakeMiner(pwalletStaking); }

} // namespace

void StakeMiner(CWallet* pwallet)
{
    // Linux caps the nice value at 19, so 20 asks for the lowest priority.
    setpriority(PRIO_PROCESS, 0, 20);
    RenameThread("quorvane-miner");
    if (fShutdown || !pwallet) return;
    bool fFirstPass = true;
    while (!fShutdown) {
        // A block staked on a failed index could never be checked.
        if (pwallet->IsLocked() || !IndexDbFailure().empty()) {
            nLastCoinStakeSearchInterval = 0;
            if (!StakerSleep(1000)) return;
            continue;
        }
        NodeView view = ReadNodeView();
        while (view.nPeers == 0 || view.fInitialDownload) {
            nLastCoinStakeSearchInterval = 0;
            // Losing all peers or falling back into the initial download makes the stricter
            // first-pass test apply again.
            fFirstPass = true;
            if (!StakerSleep(1000)) return;
            view = ReadNodeView();
        }
        if (fFirstPass) {
            // Cleared before the wait, so few peers or a lower height delay staking by one minute
            // only; the next pass goes on without repeating the test.
            fFirstPass = false;
            if (view.nPeers < 3 || view.fBehindPeers) {
                if (!StakerSleep(60000)) return;
                continue;
            }
        }

        int64_t nFees = 0;
        bool fSigned = false;
        try {
            std::unique_ptr<CBlock> pblock(CreateNewBlock(pwallet, true, &nFees));
            fSigned = pblock->SignBlock(*pwallet, nFees);
            if (fSigned) {
                // Normal priority for submitting a found block, where delay risks it going stale.
                // The reset after the try block also runs when an exception was caught.
                setpriority(PRIO_PROCESS, 0, 0);
                CheckStake(pblock.get(), *pwallet);
            }
        } catch (const CIndexDbFailure&) {
            // Told to the user where it was met; the loop waits from now on.
        }
        setpriority(PRIO_PROCESS, 0, 20);
        if (fSigned) {
            if (!StakerSleep(500)) return;
        } else if (nMinerSleep > 0) {
            if (!StakerSleep(nMinerSleep)) return;
        }
    }
}

void ThreadStakeMiner(void* parg)
{
    // NewNetThread in src/net.cpp passes null, so a thread started by StartNode stakes
    // pwalletMain.
    pwalletStaking = parg ? static_cast<CWallet*>(parg) : pwalletMain;
    OutputDebugStringF("ThreadStakeMiner started\n");
    // The last argument marks the thread as not essential: an exception leaving the loop ends
    // staking but does not shut the node down.
    RunNetThread(THREAD_MINTER, StakeMinerBody, "ThreadStakeMiner", false);
    OutputDebugStringF("ThreadStakeMiner exiting, %d threads remaining\n", vnThreadsRunning[THREAD_MINTER].load());
}
