// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_MAIN_ORPHANS_H
#define QUORVANE_MAIN_ORPHANS_H

// The orphan-transaction pool: transactions from peers whose inputs spend
// transactions this node does not know yet, kept until a parent arrives.
// The maps have no lock of their own: every function here and every reader
// runs with cs_main held.

#include "main.h"
#include "uint256.h"

#include <map>
#include <set>

/** Largest serialized size of a transaction the pool takes, in bytes. */
static const unsigned int MAX_ORPHAN_TX_SIZE = 5000;

extern std::map<uint256, CTransaction> mapOrphanTransactions;
/** For each transaction an orphan spends, the orphans that spend it; never an empty set. */
extern std::map<uint256, std::set<uint256>> mapOrphanTransactionsByPrev;

/** Stores a copy of tx unless it is already held or larger than MAX_ORPHAN_TX_SIZE
 *  serialized bytes; returns whether it was stored. Needs cs_main. */
bool AddOrphanTx(const CTransaction& tx);

/** Removes the orphan with this hash and its entries in mapOrphanTransactionsByPrev;
 *  a hash that is not held changes nothing. Needs cs_main. */
void EraseOrphanTx(uint256 hash);

/** Evicts random orphans until at most nMaxOrphans remain; returns how many went.
 *  Needs cs_main. */
unsigned int LimitOrphanTxSize(unsigned int nMaxOrphans);

#endif // QUORVANE_MAIN_ORPHANS_H
