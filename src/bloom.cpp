// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "bloom.h"

#include "hash.h"
#include "main_records.h"
#include "script.h"
#include "serialize.h"
#include "version.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// These two constants carry the usual Bloom sizing: bits = -n * ln(p) / ln(2)^2, and hash
// functions = bits / n * ln(2).
const double LN2SQUARED = 0.4804530139182014246671025263266649717305529515945455;
const double LN2 = 0.6931471805599453094172321214581765680755001343602552;

// Seed offset between consecutive hash functions, fixed by BIP 37.
const uint32_t HASH_SEED_STEP = 0xFBA4C795;

// Insert and lookup both go through this one serialized form, so an outpoint hashes to the same
// bits in either.
std::vector<unsigned char> OutPointBytes(const COutPoint& outpoint)
{
    CDataStream stream(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    stream << outpoint;
    return std::vector<unsigned char>(stream.begin(), stream.end());
}

// The number of bits for the requested size and rate. The comparison form makes
// NaN, negative and infinite results fall into the clamps before the conversion,
// which would otherwise be undefined.
uint32_t FilterBits(uint32_t nElements, double dFPRate)
{
    // For 10 elements at rate 0.01 this gives about 95.85, cut to 95 bits, which the constructor
    // turns into 11 bytes.
    const double dBits = -1.0 / LN2SQUARED * nElements * std::log(dFPRate);
    if (!(dBits > 0)) return 0;
    if (dBits >= BLOOM_MAX_BYTES * 8.0) return BLOOM_MAX_BYTES * 8;
    return static_cast<uint32_t>(dBits);
}

} // namespace

CBloomFilter::CBloomFilter(uint32_t nElements, double dFPRate, uint32_t nTweak, uint8_t nFlags)
    : vchFilterBits(FilterBits(nElements, dFPRate) / 8),
      fFilterFull(false),
      fFilterEmpty(false),
      nHashFunctionCount(0),
      nSeedTweak(nTweak),
      nFilterFlags(nFlags)
{
    if (nElements > 0 && !vchFilterBits.empty()) {
        // Both steps round down: 11 bytes for 10 elements give 88 / 10 = 8 bits each, and 8 *
        // 0.693 = 5.5 becomes 5 hash functions. A quotient of 0 or 1 ends as no hash functions.
        const uint32_t nBitsPerElement = static_cast<uint32_t>(vchFilterBits.size() * 8) / nElements;
        nHashFunctionCount = std::min(static_cast<uint32_t>(nBitsPerElement * LN2), BLOOM_MAX_HASH_FUNCS);
    }
}

uint32_t CBloomFilter::Hash(uint32_t nHashNum, const std::vector<unsigned char>& vKey) const
{
    // Callers get here only with a hash function count above 0, which the constructor sets only
    // for an array that has bits.
    assert(!vchFilterBits.empty());
    // The seed rule of BIP 37; 0xFBA4C795 is -73087083 modulo 2^32.
    return MurmurHash3(nHashNum * HASH_SEED_STEP + nSeedTweak, vKey) % (vchFilterBits.size() * 8);
}

void CBloomFilter::insert(const std::vector<unsigned char>& vKey)
{
    if (fFilterFull) return;
    for (uint32_t i = 0; i < nHashFunctionCount; i++) {
        const uint32_t nIndex = Hash(i, vKey);
        // The high bits of the index pick the byte and the low three the bit: index 29 is bit 5 of
        // byte 3.
        vchFilterBits[nIndex >> 3] |= static_cast<unsigned char>(1 << (7 & nIndex));
    }
    // Left set, this flag would make contains refuse the key just added. The full flag is not
    // raised here; only UpdateEmptyFull does that.
    fFilterEmpty = false;
}

void CBloomFilter::insert(const COutPoint& outpoint)
{
    insert(OutPointBytes(outpoint));
}

void CBloomFilter::insert(const uint256& hash)
{
    insert(std::vector<unsigned char>(hash.begin(), hash.end()));
}

bool CBloomFilter::contains(const std::vector<unsigned char>& vKey) const
{
    // Full is tested before empty because an array without bytes sets both flags and has to match
    // everything.
    if (fFilterFull) return true;
    if (fFilterEmpty) return false;
    for (uint32_t i = 0; i < nHashFunctionCount; i++) {
        const uint32_t nIndex = Hash(i, vKey);
        // One clear bit proves the key was never inserted, while all bits set may be chance
        // overlap of other keys.
        if (!(vchFilterBits[nIndex >> 3] & (1 << (7 & nIndex)))) return false;
    }
    return true;
}

bool CBloomFilter::contains(const COutPoint& outpoint) const
{
    return contains(OutPointBytes(outpoint));
}

bool CBloomFilter::contains(const uint256& hash) const
{
    return contains(std::vector<unsigned char>(hash.begin(), hash.end()));
}

bool CBloomFilter::IsWithinSizeConstraints() const
{
    return vchFilterBits.size() <= BLOOM_MAX_BYTES && nHashFunctionCount <= BLOOM_MAX_HASH_FUNCS;
}

bool CBloomFilter::IsRelevantAndUpdate(const CTransaction& tx, const uint256& hash)
{
    if (fFilterFull) return true;
    if (fFilterEmpty) return false;

    // A match on the id does not return yet: the outputs must still be walked so that their
    // outpoints can be added.
    bool fFound = contains(hash);
    for (uint32_t i = 0; i < tx.vout.size(); i++) {
        const CScript& scriptPubKey = tx.vout[i].scriptPubKey;
        CScript::const_iterator pc = scriptPubKey.begin();
        opcodetype opcode;
        std::vector<unsigned char> vData;
        while (pc < scriptPubKey.end()) {
            if (!scriptPubKey.ReadOp(pc, opcode, vData)) break;
            if (vData.empty() || !contains(vData)) continue;
            fFound = true;
            const uint8_t nMode = nFilterFlags & BLOOM_UPDATE_MASK;
            if (nMode == BLOOM_UPDATE_ALL) {
                // With the outpoint stored, a later transaction that spends this output matches
                // through its prevout.
                insert(COutPoint(hash, i));
            } else if (nMode == BLOOM_UPDATE_P2PUBKEY_ONLY) {
                txnouttype type;
                std::vector<std::vector<unsigned char>> vSolutions;
                // Inputs spending these two script types carry signatures but no public key, so
                // only the outpoint can reveal the spend.
                if (Solver(scriptPubKey, type, vSolutions) && (type == TX_PUBKEY || type == TX_MULTISIG))
                    insert(COutPoint(hash, i));
            }
            // Ends the walk of this script only; the remaining outputs are still tested.
            break;
        }
    }
    // Inputs never add to the filter, so they can be skipped once something has matched.
    if (fFound) return true;

    for (const CTxIn& txin : tx.vin) {
        if (contains(txin.prevout)) return true;
        CScript::const_iterator pc = txin.scriptSig.begin();
        opcodetype opcode;
        std::vector<unsigned char> vData;
        while (pc < txin.scriptSig.end()) {
            if (!txin.scriptSig.ReadOp(pc, opcode, vData)) break;
            if (!vData.empty() && contains(vData)) return true;
        }
    }
    return false;
}

void CBloomFilter::UpdateEmptyFull()
{
    bool fFull = true;
    bool fEmpty = true;
    for (unsigned char byte : vchFilterBits) {
        // A single byte other than 0xff clears the full result for good, and a single nonzero byte
        // the empty one.
        fFull &= byte == 0xff;
        fEmpty &= byte == 0;
    }
    fFilterFull = fFull;
    fFilterEmpty = fEmpty;
}
