// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_MINER_H
#define QUORVANE_MINER_H

// Block creation: templates from the memory pool, the proof-of-work buffers of
// getwork, the checks of blocks this node found, and the staking thread.

#include "main.h"
#include "script.h"

#include <atomic>
#include <cstdint>

class CReserveKey;
class CWallet;

/** Pool transactions and bytes of the latest template (the bytes start at 1,000). */
extern std::atomic<uint64_t> nLastBlockTx;
extern std::atomic<uint64_t> nLastBlockSize;
/** Appended to every coinbase input script built here; empty. */
extern CScript COINBASE_FLAGS;
/** -minersleep: milliseconds the staking thread rests after an unsuccessful attempt. */
extern std::atomic<unsigned int> nMinerSleep;

/** A new template on the best block, owned by the caller: a coinbase (proof of
 *  stake: empty outputs, the height pushed; proof of work: pays a key reserved
 *  from pwallet and the developer fund), the pool transactions by priority and
 *  fee within -blockmaxsize, -blockprioritysize, -blockminsize and -mintxfee,
 *  the target and a valid time; the merkle root is left 0. pFees, when given,
 *  receives the placed transactions' fees. Never null. Takes cs_main, then the
 *  pool's cs_pool. */
CBlock* CreateNewBlock(CWallet* pwallet, bool fProofOfStake = false, int64_t* pFees = nullptr);

/** Counts nExtraNonce up (from 1 again for a new previous block), rewrites the
 *  coinbase input script with the height and the extra nonce and recomputes
 *  the merkle root. Needs cs_main. */
void IncrementExtraNonce(CBlock* pblock, CBlockIndex* pindexPrev, unsigned int& nExtraNonce);

/** The getwork buffers of the header: the SHA-256 midstate of its first 64
 *  bytes (32 bytes), the padded header as byte-reversed words (128 bytes) and
 *  the padded room for the first hash (64 bytes). */
void FormatHashBuffers(CBlock* pblock, char* pmidstate, char* pdata, char* phash1);
/** One SHA-256 compression of pinput (16 byte-reversed words) from the eight
 *  words of pinit into the eight words of pstate. */
void SHA256Transform(void* pstate, void* pinput, const void* pinit);

/** Checks a signed proof-of-stake block of this node and submits it to
 *  ProcessBlock; false (logged) when it is not proof of stake, the stake does
 *  not verify, it is stale or block processing refuses it. Takes cs_main, and
 *  the wallet's lock inside it briefly. */
bool CheckStake(CBlock* pblock, CWallet& wallet);
/** The same for a solved proof-of-work block; the reserved key is kept once
 *  the block is found not stale. */
bool CheckWork(CBlock* pblock, CWallet& wallet, CReserveKey& reservekey);

/** The staking loop on wallet (null: pwalletMain) until shutdown. */
void StakeMiner(CWallet* pwallet);
/** Thread entry of the staking thread, counted in THREAD_MINTER. */
void ThreadStakeMiner(void* parg);

#endif // QUORVANE_MINER_H
