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
