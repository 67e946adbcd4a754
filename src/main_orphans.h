// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_MAIN_ORPHANS_H
#define QUORVANE_MAIN_ORPHANS_H

// The orphan pools: transactions from peers whose inputs spend transactions
// this node does not know yet, and blocks whose parent it does not know yet,
// each kept until the parent arrives or the pool's bound evicts them.
// The maps have no lock of their own: every function here and every reader
// runs with cs_main held.

#include "main.h"
#include "uint256.h"

#include <map>
#include <set>

/** Largest serialized size of a transaction the pool takes, in bytes. */
static const unsigned int MAX_ORPHAN_TX_SIZE = 5000;
/** Most memory the orphan transactions may take, counting their entries in the
 *  maps (an orphan of many inputs costs far more than its serialized bytes). */
static const size_t MAX_ORPHAN_TX_MEMORY = 5000000;
/** Most of that memory the orphans from one peer may take. */
static const size_t MAX_ORPHAN_TX_MEMORY_PER_PEER = MAX_ORPHAN_TX_MEMORY / 4;

class CNode;

extern std::map<uint256, CTransaction> mapOrphanTransactions;
/** For each transaction an orphan spends, the orphans that spend it; never an empty set. */
extern std::map<uint256, std::set<uint256>> mapOrphanTransactionsByPrev;

/** Stores a copy of tx, counted against pfrom (null: no peer), unless it is
 *  already held or larger than MAX_ORPHAN_TX_SIZE serialized bytes; returns
 *  whether it was stored. pfrom is only a key: it is not dereferenced. Needs cs_main. */
bool AddOrphanTx(const CTransaction& tx, const CNode* pfrom = nullptr);

/** Removes the orphan with this hash and its entries in mapOrphanTransactionsByPrev;
 *  a hash that is not held changes nothing. Needs cs_main. */
void EraseOrphanTx(uint256 hash);

/** Removes every orphan that came from pfrom: the peer is going. Needs cs_main. */
void EraseOrphanTxsFrom(const CNode* pfrom);

/** The memory the orphans take as AddOrphanTx counts it. Needs cs_main. */
size_t OrphanTxMemoryUsage();

/** Evicts random orphans of pfrom (when given) until its orphans take at most
 *  MAX_ORPHAN_TX_MEMORY_PER_PEER, then random orphans until at most nMaxOrphans
 *  remain and they take at most MAX_ORPHAN_TX_MEMORY; returns how many went.
 *  Needs cs_main. */
unsigned int LimitOrphanTxSize(unsigned int nMaxOrphans, const CNode* pfrom = nullptr);

// ---------------------------------------------------------------------------
// Orphan blocks: mapOrphanBlocks, mapOrphanBlocksByPrev and setStakeSeenOrphan
// (declared in main.h). A proof-of-stake orphan costs its sender only a
// signature, so the pool is bounded by count and by bytes.

static const unsigned int MAX_ORPHAN_BLOCKS = 750;
static const uint64_t MAX_ORPHAN_BLOCKS_BYTES = 40 * 1000 * 1000;

/** Stores a copy of block under its id and its parent's id, its stake (proof of
 *  stake only) in setStakeSeenOrphan, and returns the copy, which the pool
 *  owns. The id must not be held yet. Needs cs_main. */
CBlock* AddOrphanBlock(const CBlock& block);

/** Removes and frees the held orphan with this id, with its stake; an id not
 *  held changes nothing. Needs cs_main. */
void EraseOrphanBlock(const uint256& hash);

/** Evicts random orphans other than hashKeep until at most nMaxCount are held
 *  and they take at most nMaxBytes serialized bytes; returns how many went.
 *  Needs cs_main. */
unsigned int LimitOrphanBlocks(unsigned int nMaxCount, uint64_t nMaxBytes, const uint256& hashKeep);

/** The oldest held orphan that pblockOrphan descends from through held orphans
 *  (pblockOrphan itself when its parent is not held). Needs cs_main. */
const CBlock* GetOrphanRoot(const CBlock* pblockOrphan);

/** Serialized bytes of the held orphan blocks. Needs cs_main. */
uint64_t OrphanBlocksBytes();

#endif // QUORVANE_MAIN_ORPHANS_H
