// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_BLOOM_H
#define QUORVANE_BLOOM_H

// The connection Bloom filter of BIP 37: a probabilistic set of byte strings
// that a light client could hand to a node to have transactions matched
// against. Nothing in the node loads one yet; the filter stands ready.

#include "uint256.h"

#include <cstdint>
#include <vector>

class COutPoint;
class CTransaction;

/** The largest bit array a filter may have: 36,000 bytes (288,000 bits). */
static const unsigned int BLOOM_MAX_BYTES = 36000;
/** The most hash functions a filter may use. */
static const unsigned int BLOOM_MAX_HASH_FUNCS = 50;

/** What IsRelevantAndUpdate adds when an output matches (the two low bits of
 *  nFilterFlags; 3 adds nothing, like BLOOM_UPDATE_NONE). */
enum bloomflags {
    BLOOM_UPDATE_NONE = 0,
    BLOOM_UPDATE_ALL = 1,
    BLOOM_UPDATE_P2PUBKEY_ONLY = 2,
    BLOOM_UPDATE_MASK = 3,
};

/** A Bloom filter with MurmurHash3 hash functions seeded per BIP 37. Not
 *  thread-safe: the owner guards it. A filter whose parameters leave it without
 *  bits or without hash functions matches everything and stores nothing, so it
 *  never takes a modulus of zero. */
class CBloomFilter
{
public:
    std::vector<unsigned char> vchFilterBits;
    bool fFilterFull;
    bool fFilterEmpty;
    uint32_t nHashFunctionCount;
    uint32_t nSeedTweak;
    uint8_t nFilterFlags;

    /** Sized for nElements at false-positive rate dFPRate, capped at the limits.
     *  Zero elements, a negative rate, a rate of 1 or more or one that is not a
     *  number give an empty array; a rate of 0 asks for the largest array. */
    CBloomFilter(uint32_t nElements, double dFPRate, uint32_t nTweak, uint8_t nFlags);

    void insert(const std::vector<unsigned char>& vKey);
    void insert(const COutPoint& outpoint);
    void insert(const uint256& hash);

    bool contains(const std::vector<unsigned char>& vKey) const;
    bool contains(const COutPoint& outpoint) const;
    bool contains(const uint256& hash) const;

    /** At most BLOOM_MAX_BYTES bytes and BLOOM_MAX_HASH_FUNCS hash functions. */
    bool IsWithinSizeConstraints() const;

    /** True when the transaction (whose id is hash) touches the filter: its id,
     *  a data push of an output script, a spent outpoint or a data push of an
     *  input script is in it. Matched outputs are added as the update mode asks.
     *  Scripts are walked only as far as they parse. */
    bool IsRelevantAndUpdate(const CTransaction& tx, const uint256& hash);

    /** Recomputes the full and empty flags from the bits (an empty array sets both). */
    void UpdateEmptyFull();

private:
    uint32_t Hash(uint32_t nHashNum, const std::vector<unsigned char>& vKey) const;
};

#endif // QUORVANE_BLOOM_H
