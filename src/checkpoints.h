// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_CHECKPOINTS_H
#define QUORVANE_CHECKPOINTS_H

// Hard checkpoints: block ids the best chain must have at fixed heights, and the
// stake-modifier checksums it must have there. Only entries this node can vouch
// for are compiled in; the tables are built on first use and never change.

#include "uint256.h"

#include <cstdint>
#include <map>

class CBlockIndex;

namespace Checkpoints {

typedef std::map<int32_t, uint256> MapCheckpoints;

/** The hard-checkpoint table of the main network (fTestNetTable false) or of the
 *  test network. Thread-safe; the reference stays valid for the process. */
const MapCheckpoints& GetHardCheckpoints(bool fTestNetTable);

/** True when the running network (fTestNet) has no checkpoint at nHeight, or when
 *  hash is the block id listed there. */
bool CheckHardened(int32_t nHeight, const uint256& hash);

/** The highest checkpointed height of the running network: the chain length the
 *  node knows it must at least reach. Taken from the table itself, so the node
 *  never waits for, or skips signature checks on, blocks nobody has checked. */
int32_t GetTotalBlocksEstimate();

/** Walking the running network's table from the highest height down, the entry of
 *  mapBlockIndexIn for the first listed id it holds; null when it holds none.
 *  Needs the lock that guards mapBlockIndexIn (cs_main for mapBlockIndex). */
CBlockIndex* GetLastCheckpoint(const std::map<uint256, CBlockIndex*>& mapBlockIndexIn);

} // namespace Checkpoints

typedef std::map<int32_t, uint32_t> MapStakeModifierCheckpoints;

/** The stake-modifier checksum table of the main or the test network. */
const MapStakeModifierCheckpoints& GetStakeModifierCheckpoints(bool fTestNetTable);

/** True when the running network has no stake-modifier checkpoint at nHeight, or
 *  when nStakeModifierChecksum is the checksum listed there. */
bool CheckStakeModifierCheckpoints(int32_t nHeight, uint32_t nStakeModifierChecksum);

#endif // QUORVANE_CHECKPOINTS_H
