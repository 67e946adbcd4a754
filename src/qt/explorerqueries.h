// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_EXPLORERQUERIES_H
#define QUORVANE_QT_EXPLORERQUERIES_H

// What the block explorer and the statistics page ask of the chain: a block of
// the best chain by height, and a transaction's outputs, inputs and fee by id.
// Each query takes cs_main itself for its reads and changes nothing: a hash the
// block index lacks is looked up, never added. Queries of one caller are not a
// snapshot across each other. Amounts as doubles are whole coins.

#include <cstdint>
#include <optional>
#include <string>

class CBlockIndex;
class CTransaction;

/** The text getBlockHash gives for a height outside the best chain: "0x" and
 *  the 64 digits of the null hash, which names no block. */
extern const char* const EXPLORER_NO_BLOCK_HASH;

/** The best-chain entry at nHeight, or null outside 0 .. best height (also
 *  before the chain is loaded). Needs cs_main; walks from the nearer end. */
const CBlockIndex* BestChainEntryAt(int nHeight);

/** The block's hash in 64 lower-case hex digits, or EXPLORER_NO_BLOCK_HASH. */
std::string getBlockHash(int nHeight);
/** The block's entry (owned by the block index), or null. */
const CBlockIndex* getBlockIndex(int nHeight);
/** nTime, nBits and nNonce of the block; 0 without one. */
int32_t getBlockTime(int nHeight);
int32_t getBlocknBits(int nHeight);
uint32_t getBlockNonce(int nHeight);
/** The first 10 hex digits of the merkle root; empty without a block. */
std::string getBlockMerkle(int nHeight);
/** 65535 / mantissa * 256^(29 - exponent) of the block's compact target; 0
 *  without a block. */
double DifficultyOfBits(uint32_t nBits);
double getBlockHardness(int nHeight);
/** Hashes per second: difficulty * 2^32 over the mean spacing (time from block
 *  1 to block h, over h); 0 at heights 0 and 1, without a block, and when the
 *  times give no positive spacing. */
int64_t getBlockHashrate(int nHeight);
/** CBlockIndex::ToString of the block's entry; empty without a block. */
std::string getBlockDebug(int nHeight);
/** Blocks from the tip down whose time is within the last nHours, stopping at
 *  the first older one. */
int blocksInPastHours(int nHours);

/** Base units in coins. */
double convertCoins(int64_t nAmount);

/** The sum of the transaction's outputs; nothing when no transaction has the
 *  id (read as uint256::SetHex reads hex; any text gives some id). */
std::optional<double> getTxTotalValue(const std::string& strTxid);
/** Inputs minus outputs: 0 for a coinbase, negative for a coinstake; nothing
 *  when the transaction, one of its inputs' transactions, or the output an
 *  input names (index past the end) is not found. */
std::optional<double> getTxFees(const std::string& strTxid);
/** One line per output: its address, ": ", the amount and " Quorvane"; "fail"
 *  for a missing transaction. */
std::string getOutputs(const std::string& strTxid);
/** One line per input: the spent output's address, ": ", its amount and
 *  "Quorvane"; "fail" when the transaction, an input's transaction or the
 *  output it names is missing. */
std::string getInputs(const std::string& strTxid);

#endif // QUORVANE_QT_EXPLORERQUERIES_H
