// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "main_orphans.h"

#include "serialize.h"
#include "util.h"
#include "version.h"

// Holds transactions and blocks whose parents are not known yet, within limits on count and
// memory. An added transaction is entered in maps by its own hash, by the transactions it spends
// and by the peer that sent it, and its estimated cost is added to running totals. Erasing undoes
// each of these, so entries should go only through the erase functions. Adding does not enforce
// the pool limits; the caller runs the limit functions afterwards, which evict random entries.
// Blocks follow the same scheme with serialized bytes as the measure. The entry points expect
// cs_main to be held.
std::map<uint256, CTransaction> mapOrphanTransactions;
// Keyed by the hash of a spent transaction, giving the orphans that wait for it. A set that
// becomes empty is removed with its key.
std::map<uint256, std::set<uint256>> mapOrphanTransactionsByPrev;

namespace {

// The peer each orphan came from (null: none) and, for each peer, its orphans;
// a peer's orphans are bounded apart from the others' and go with the peer.
std::map<uint256, const CNode*> mapOrphanTxFrom;
std::map<const CNode*, std::set<uint256>> mapOrphanTxByPeer;
size_t nOrphanTxMemory = 0;
std::map<const CNode*, size_t> mapOrphanTxMemoryByPeer;

// What one orphan costs in memory: the transaction with its scripts, and its
// entries in every map here. A node of std::map or std::set carries about
// four pointers besides its value.
size_t OrphanTxMemory(const CTransaction& tx)
{
    // With 8-byte pointers a node counts 32 bytes, so the two peer entries below come to 2 * (32 +
    // 32 + 8) = 144 bytes.
    static const size_t NODE = 4 * sizeof(void*);
    size_t nBytes = NODE + sizeof(uint256) + sizeof(CTransaction);            // mapOrphanTransactions
    nBytes += 2 * (NODE + sizeof(uint256) + sizeof(void*));                    // mapOrphanTxFrom, mapOrphanTxByPeer
    // Counted per input, even when two inputs spend the same transaction and share one entry, so
    // the figure is an estimate that can run high.
    for (const CTxIn& txin : tx.vin)                                           // mapOrphanTransactionsByPrev
        nBytes += sizeof(CTxIn) + txin.scriptSig.capacity() + NODE + sizeof(uint256) + sizeof(std::set<uint256>) +
                  NODE + sizeof(uint256);
    for (const CTxOut& txout : tx.vout) nBytes += sizeof(CTxOut) + txout.scriptPubKey.capacity();
    return nBytes;
}

// A random orphan of the set, or of the whole pool when pset is null: a random
// point of the hash space picks it, so a peer cannot choose which go.
uint256 RandomOrphan(const std::set<uint256>* pset)
{
    // The first hash at or above the draw is taken, wrapping to the lowest one. With hashes 10, 20
    // and 30, a draw of 25 picks 30 and a draw of 35 picks 10. The set or pool must not be empty,
    // as begin() is dereferenced.
    const uint256 randomhash = GetRandHash();
    if (pset) {
        auto it = pset->lower_bound(randomhash);
        return it == pset->end() ? *pset->begin() : *it;
    }
    auto it = mapOrphanTransactions.lower_bound(randomhash);
    return it == mapOrphanTransactions.end() ? mapOrphanTransactions.begin()->first : it->first;
}

} // namespace

bool AddOrphanTx(const CTransaction& tx, const CNode* pfrom)
{
    AssertLockHeld(cs_main);
    uint256 hash = tx.GetHash();
    // A repeat changes nothing, so the orphan stays charged to the peer that sent it first.
    if (mapOrphanTransactions.count(hash)) return false;

    size_t nSize = ::GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    if (nSize > MAX_ORPHAN_TX_SIZE) {
        OutputDebugStringF("ignoring large orphan tx (size: %zu, hash: %s)\n", nSize, hash.GetHex().substr(0, 10).c_str());
        return false;
    }

    // The cost is measured on the stored copy, because its script capacities may differ from those
    // of tx and EraseOrphanTx will measure the stored copy again.
    const CTransaction& txHeld = mapOrphanTransactions[hash] = tx;
    for (const CTxIn& txin : tx.vin) mapOrphanTransactionsByPrev[txin.prevout.hash].insert(hash);
    const size_t nMemory = OrphanTxMemory(txHeld);
    nOrphanTxMemory += nMemory;
    mapOrphanTxFrom[hash] = pfrom;
    mapOrphanTxByPeer[pfrom].insert(hash);
    mapOrphanTxMemoryByPeer[pfrom] += nMemory;

    if (fDebug)
        OutputDebugStringF("stored orphan tx %s (mapsz %zu)\n", hash.GetHex().substr(0, 10).c_str(),
                           mapOrphanTransactions.size());
    return true;
}

void EraseOrphanTx(uint256 hash)
{
    AssertLockHeld(cs_main);
    auto it = mapOrphanTransactions.find(hash);
    if (it == mapOrphanTransactions.end()) return;
    for (const CTxIn& txin : it->second.vin) {
        auto itPrev = mapOrphanTransactionsByPrev.find(txin.prevout.hash);
        // Two inputs may spend the same transaction; the first pass may then already have removed
        // the entry.
        if (itPrev == mapOrphanTransactionsByPrev.end()) continue;
        itPrev->second.erase(hash);
        if (itPrev->second.empty()) mapOrphanTransactionsByPrev.erase(itPrev);
    }
    const size_t nMemory = OrphanTxMemory(it->second);
    // Clamped because the total is unsigned and would wrap round below zero.
    nOrphanTxMemory -= std::min(nOrphanTxMemory, nMemory);
    auto itFrom = mapOrphanTxFrom.find(hash);
    if (itFrom != mapOrphanTxFrom.end()) {
        const CNode* pfrom = itFrom->second;
        auto itPeer = mapOrphanTxByPeer.find(pfrom);
        if (itPeer != mapOrphanTxByPeer.end()) {
            itPeer->second.erase(hash);
            if (itPeer->second.empty()) mapOrphanTxByPeer.erase(itPeer);
        }
        auto itMemory = mapOrphanTxMemoryByPeer.find(pfrom);
        if (itMemory != mapOrphanTxMemoryByPeer.end()) {
            itMemory->second -= std::min(itMemory->second, nMemory);
            // The peer's set was dropped above if this was its last orphan, and its memory entry
            // goes with it. LimitOrphanTxSize relies on this: a memory entry means a set that is
            // not empty.
            if (mapOrphanTxByPeer.count(pfrom) == 0) mapOrphanTxMemoryByPeer.erase(itMemory);
        }
        mapOrphanTxFrom.erase(itFrom);
    }
    mapOrphanTransactions.erase(it);
}

void EraseOrphanTxsFrom(const CNode* pfrom)
{
    AssertLockHeld(cs_main);
    auto itPeer = mapOrphanTxByPeer.find(pfrom);
    if (itPeer == mapOrphanTxByPeer.end()) return;
    // A copy, since EraseOrphanTx removes hashes from the peer's set and finally the set itself
    // while the loop runs.
    const std::set<uint256> setHashes = itPeer->second;
    for (const uint256& hash : setHashes) EraseOrphanTx(hash);
}

size_t OrphanTxMemoryUsage()
{
    AssertLockHeld(cs_main);
    return nOrphanTxMemory;
}

// Returns the evictions of both loops together. A null pfrom skips the peer's share and leaves
// only the limits on the whole pool.
unsigned int LimitOrphanTxSize(unsigned int nMaxOrphans, const CNode* pfrom)
{
    AssertLockHeld(cs_main);
    unsigned int nEvicted = 0;
    // A peer over its share pays with its own orphans first.
    auto itMemory = mapOrphanTxMemoryByPeer.find(pfrom);
    while (pfrom && itMemory != mapOrphanTxMemoryByPeer.end() && itMemory->second > MAX_ORPHAN_TX_MEMORY_PER_PEER) {
        EraseOrphanTx(RandomOrphan(&mapOrphanTxByPeer[pfrom]));
        ++nEvicted;
        // Looked up again because erasing the peer's last orphan also erases this entry.
        itMemory = mapOrphanTxMemoryByPeer.find(pfrom);
    }
    while (!mapOrphanTransactions.empty() &&
           (mapOrphanTransactions.size() > nMaxOrphans || nOrphanTxMemory > MAX_ORPHAN_TX_MEMORY)) {
        EraseOrphanTx(RandomOrphan(nullptr));
        ++nEvicted;
    }
    return nEvicted;
}

// ---------------------------------------------------------------------------
// Orphan blocks

static uint64_t nOrphanBlocksBytes = 0;

static uint64_t BlockBytes(const CBlock& block)
{
    return ::GetSerializeSize(block, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
}

uint64_t OrphanBlocksBytes()
{
    AssertLockHeld(cs_main);
    return nOrphanBlocksBytes;
}

// If C's parent is B, B's parent is A and A's parent is not held, C gives A. A block whose parent
// is not held is returned itself.
const CBlock* GetOrphanRoot(const CBlock* pblockOrphan)
{
    AssertLockHeld(cs_main);
    // Orphans are keyed by id and each points at its parent, so the walk ends:
    // a cycle would need a block whose id is an ancestor's parent hash.
    std::map<uint256, CBlock*>::const_iterator it;
    while ((it = mapOrphanBlocks.find(pblockOrphan->hashPrevBlock)) != mapOrphanBlocks.end())
        pblockOrphan = it->second;
    return pblockOrphan;
}

// The maps own the copy, and the returned pointer is valid until EraseOrphanBlock deletes it. The
// block must not be held already: insert would keep the old entry by hash while the multimap and
// the byte count still grew.
CBlock* AddOrphanBlock(const CBlock& block)
{
    AssertLockHeld(cs_main);
    CBlock* pblockCopy = new CBlock(block);
    const uint256 hash = pblockCopy->GetHash();
    mapOrphanBlocks.insert(std::make_pair(hash, pblockCopy));
    mapOrphanBlocksByPrev.insert(std::make_pair(pblockCopy->hashPrevBlock, pblockCopy));
    if (pblockCopy->IsProofOfStake()) setStakeSeenOrphan.insert(pblockCopy->GetProofOfStake());
    nOrphanBlocksBytes += BlockBytes(*pblockCopy);
    return pblockCopy;
}

void EraseOrphanBlock(const uint256& hash)
{
    AssertLockHeld(cs_main);
    std::map<uint256, CBlock*>::iterator it = mapOrphanBlocks.find(hash);
    if (it == mapOrphanBlocks.end()) return;
    CBlock* pblock = it->second;

    std::pair<std::multimap<uint256, CBlock*>::iterator, std::multimap<uint256, CBlock*>::iterator> range =
        mapOrphanBlocksByPrev.equal_range(pblock->hashPrevBlock);
    for (std::multimap<uint256, CBlock*>::iterator mi = range.first; mi != range.second; ++mi) {
        // Several orphans can share a parent, so the pointer tells which entry is this block's.
        // The loop must stop after the erase, which invalidates mi.
        if (mi->second == pblock) {
            mapOrphanBlocksByPrev.erase(mi);
            break;
        }
    }
    if (pblock->IsProofOfStake()) setStakeSeenOrphan.erase(pblock->GetProofOfStake());
    // Measured again rather than remembered, so a held block must not change in size.
    nOrphanBlocksBytes -= BlockBytes(*pblock);
    // The hash may be a reference to this node's own key, as in LimitOrphanBlocks, and must not be
    // read after this.
    mapOrphanBlocks.erase(it);
    delete pblock;
}

unsigned int LimitOrphanBlocks(unsigned int nMaxCount, uint64_t nMaxBytes, const uint256& hashKeep)
{
    AssertLockHeld(cs_main);
    unsigned int nEvicted = 0;
    while (mapOrphanBlocks.size() > nMaxCount || nOrphanBlocksBytes > nMaxBytes) {
        // Zero when the pool is empty or holds only hashKeep. Stopping then leaves the pool over
        // its limits if need be; otherwise the loop would draw hashKeep forever.
        const size_t nCandidates = mapOrphanBlocks.size() - mapOrphanBlocks.count(hashKeep);
        if (nCandidates == 0) break;
        std::map<uint256, CBlock*>::iterator it = mapOrphanBlocks.begin();
        std::advance(it, GetRand(mapOrphanBlocks.size()));
        // Draws again without counting an eviction.
        if (it->first == hashKeep) continue;
        OutputDebugStringF("evicting orphan block %s\n", it->first.GetHex().substr(0, 20).c_str());
        EraseOrphanBlock(it->first);
        ++nEvicted;
    }
    return nEvicted;
}
