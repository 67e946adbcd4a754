// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_KERNEL_H
#define QUORVANE_KERNEL_H

// Proof of stake. The stake modifier: a 64-bit value the chain regenerates at
// most once per modifier interval from the entropy bits of up to 64 past blocks
// chosen by a deterministic selection, and the checksum that chains the
// modifiers. The stake kernel: the hash test a coinstake's first input must pass,
// the coinstake proof and timestamp checks and the coin-age weight.
//
// Everything here that reads the block index needs cs_main held for the whole
// call: a reorganisation rewrites the successor links the kernel follows.
// Nothing here takes a lock of its own or keeps state between calls.

#include "uint256.h"

#include <cstdint>

class CBlock;
class CBlockIndex;
class COutPoint;
class CTransaction;

// ---------------------------------------------------------------------------
// Stake modifier.

/** Length in seconds of selection section nSection (0..63) of the modifier
 *  selection: nModifierInterval * 63 / (63 + (63 - nSection) * 2), unsigned
 *  32-bit division. 200 s for section 0 and 600 s for section 63 at 600 s. */
int64_t GetModifierSelectionSection(int nSection);

/** The sum of the 64 selection sections: how far back the modifier selection
 *  looks. 21,135 s for an interval of 600 s, 2,087 s for 60 s. */
int64_t GetModifierSelectionInterval();

/** The stake modifier of the block whose parent is pindexPrev (null for the
 *  genesis block) and whether that block generates it (fGeneratedStakeModifier).
 *  A block generates one when its parent lies in a later modifier interval than
 *  the block that generated the previous modifier; otherwise it repeats it.
 *  Needs cs_main. On failure logs why (no earlier generation, a candidate
 *  without index entry, an empty selection round) and returns false with the
 *  outputs at 0 / false or the previous modifier; the caller refuses the block. */
bool ComputeNextStakeModifier(const CBlockIndex* pindexPrev, uint64_t& nStakeModifier, bool& fGeneratedStakeModifier);

/** The running checksum of the entry's stake data: the top 32 bits of the double
 *  SHA-256 of the predecessor's checksum (when there is a predecessor), nFlags,
 *  hashProofOfStake and nStakeModifier. Those fields must be final and the
 *  predecessor's checksum set. An entry without a predecessor must be the genesis
 *  block of the running network (asserted). Needs cs_main. */
uint32_t GetStakeModifierChecksum(const CBlockIndex* pindex);

// ---------------------------------------------------------------------------
// Stake kernel.

/** The coin-age span that counts for stake: min(nIntervalEnd - nIntervalBeginning
 *  - nStakeMinAge, nStakeMaxAge), negative when the span is shorter than the
 *  minimum age. A span that does not fit 64 bits saturates instead of wrapping. */
int64_t GetWeight(int64_t nIntervalBeginning, int64_t nIntervalEnd);

/** The kernel test of output prevout of txPrev, held by the block whose header is
 *  blockFrom at byte offset nTxPrevOffset, spent at nTimeTx by a block with
 *  compact target nBits. The double SHA-256 of the 28-byte kernel record (stake
 *  modifier, blockFrom's time, nTxPrevOffset, txPrev's time, prevout's index,
 *  nTimeTx) must not exceed the target times the output's coin-day weight.
 *  prevout.n must name an output of txPrev. Needs cs_main.
 *  targetProofOfStake receives the weighted target (reduced to 256 bits) once the
 *  two time rules pass; hashProofOfStake the kernel hash once the modifier was
 *  found. Returns false, logging the time-rule and modifier refusals, and
 *  silently when the hash is above the target. fPrintProofOfStake logs the
 *  record and its hash. */
bool CheckStakeKernelHash(uint32_t nBits, const CBlock& blockFrom, uint32_t nTxPrevOffset, const CTransaction& txPrev,
                          const COutPoint& prevout, uint32_t nTimeTx, uint256& hashProofOfStake,
                          uint256& targetProofOfStake, bool fPrintProofOfStake = false);

/** The kernel test of coinstake tx's first input for a block of target nBits:
 *  reads the spent transaction through the index database and the header of its
 *  block from the block files, verifies the kernel input's signature and runs
 *  CheckStakeKernelHash. Needs cs_main. On failure logs why, raises
 *  tx.nMisbehaviour (1 for an unreadable input or a failed kernel, 100 for a bad
 *  signature, nothing for an unreadable block) and returns false. */
bool CheckProofOfStake(const CTransaction& tx, uint32_t nBits, uint256& hashProofOfStake, uint256& targetProofOfStake);

/** The coinstake timestamp rule: the block time equals the coinstake time. */
bool CheckCoinStakeTimestamp(int64_t nTimeBlock, int64_t nTimeTx);

#endif // QUORVANE_KERNEL_H
