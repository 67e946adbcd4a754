// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "main_orphans.h"

#include "serialize.h"
#include "util.h"
#include "version.h"

std::map<uint256, CTransaction> mapOrphanTransactions;
std::map<uint256, std::set<uint256>> mapOrphanTransactionsByPrev;

bool AddOrphanTx(const CTransaction& tx)
{
    AssertLockHeld(cs_main);
    uint256 hash = tx.GetHash();
    if (mapOrphanTransactions.count(hash)) return false;

    // The pool is bounded in bytes as well as in count: with the caller's cap of
    // 100,000 orphans it holds at most 500 MB of transactions.
    size_t nSize = ::GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    if (nSize > MAX_ORPHAN_TX_SIZE) {
        OutputDebugStringF("ignoring large orphan tx (size: %zu, hash: %s)\n", nSize, hash.GetHex().substr(0, 10).c_str());
        return false;
    }

    mapOrphanTransactions[hash] = tx;
    for (const CTxIn& txin : tx.vin) mapOrphanTransactionsByPrev[txin.prevout.hash].insert(hash);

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
        if (itPrev == mapOrphanTransactionsByPrev.end()) continue;
        itPrev->second.erase(hash);
        if (itPrev->second.empty()) mapOrphanTransactionsByPrev.erase(itPrev);
    }
    mapOrphanTransactions.erase(it);
}

unsigned int LimitOrphanTxSize(unsigned int nMaxOrphans)
{
    AssertLockHeld(cs_main);
    unsigned int nEvicted = 0;
    while (mapOrphanTransactions.size() > nMaxOrphans) {
        // A random point of the hash space picks the victim, so a peer cannot
        // choose which orphans it pushes out.
        uint256 randomhash = GetRandHash();
        auto it = mapOrphanTransactions.lower_bound(randomhash);
        if (it == mapOrphanTransactions.end()) it = mapOrphanTransactions.begin();
        EraseOrphanTx(it->first);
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
        if (mi->second == pblock) {
            mapOrphanBlocksByPrev.erase(mi);
            break;
        }
    }
    if (pblock->IsProofOfStake()) setStakeSeenOrphan.erase(pblock->GetProofOfStake());
    nOrphanBlocksBytes -= BlockBytes(*pblock);
    mapOrphanBlocks.erase(it);
    delete pblock;
}

unsigned int LimitOrphanBlocks(unsigned int nMaxCount, uint64_t nMaxBytes, const uint256& hashKeep)
{
    AssertLockHeld(cs_main);
    unsigned int nEvicted = 0;
    while (mapOrphanBlocks.size() > nMaxCount || nOrphanBlocksBytes > nMaxBytes) {
        const size_t nCandidates = mapOrphanBlocks.size() - mapOrphanBlocks.count(hashKeep);
        if (nCandidates == 0) break;
        std::map<uint256, CBlock*>::iterator it = mapOrphanBlocks.begin();
        std::advance(it, GetRand(mapOrphanBlocks.size()));
        if (it->first == hashKeep) continue;
        OutputDebugStringF("evicting orphan block %s\n", it->first.GetHex().substr(0, 20).c_str());
        EraseOrphanBlock(it->first);
        ++nEvicted;
    }
    return nEvicted;
}
