// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// MurmurHash3 against its author's published answers, and the Bloom filter:
// its sizes, its limits, membership and the transaction matching rules with
// their update modes.

#include "bloom.h"

#include "hash.h"
#include "main.h"
#include "script.h"
#include "test/test_util.h"
#include "util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

} // namespace

TEST(MurmurHash3Test, PublishedAnswers)
{
    struct Case {
        uint32_t nExpected;
        uint32_t nSeed;
        std::vector<unsigned char> vData;
    };
    const Case cases[] = {
        {0x00000000, 0x00000000, {}},
        {0x6a396f08, 0xFBA4C795, {}},
        {0x81f16f39, 0xffffffff, {}},
        {0x514e28b7, 0x00000000, ParseHex("00")},
        {0xea3f0b17, 0xFBA4C795, ParseHex("00")},
        {0xfd6cf10d, 0x00000000, ParseHex("ff")},
        {0x16c6b7ab, 0x00000000, ParseHex("0011")},
        {0x8eb51c3d, 0x00000000, ParseHex("001122")},
        {0xb4471bf8, 0x00000000, ParseHex("00112233")},
        {0xe2301fa8, 0x00000000, ParseHex("0011223344")},
        {0xfc2e4a15, 0x00000000, ParseHex("001122334455")},
        {0xb074502c, 0x00000000, ParseHex("00112233445566")},
        {0x8034d2a0, 0x00000000, ParseHex("0011223344556677")},
        {0xb4698def, 0x00000000, ParseHex("001122334455667788")},
        {0x2fa826cd, 0x9747b28c, StringBytes("The quick brown fox jumps over the lazy dog")},
        {0x24884cba, 0x9747b28c, StringBytes("Hello, world!")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MurmurHash3(c.nSeed, c.vData), c.nExpected) << "seed " << c.nSeed << ", " << c.vData.size() << " bytes";
}

// The author's own check of an implementation: hash the keys {}, {0}, {0,1},
// ... {0..254} with seeds 256 down to 1, hash the 256 results (little-endian)
// with seed 0, and compare with the published verification value.
TEST(MurmurHash3Test, AuthorsVerificationValue)
{
    std::vector<unsigned char> vKey;
    std::vector<unsigned char> vHashes;
    for (unsigned int i = 0; i < 256; i++) {
        const uint32_t h = MurmurHash3(256 - i, vKey);
        for (int b = 0; b < 4; b++) vHashes.push_back(static_cast<unsigned char>(h >> (8 * b)));
        vKey.push_back(static_cast<unsigned char>(i));
    }
    EXPECT_EQ(MurmurHash3(0, vHashes), 0xB0F57EE3u);
}

TEST(BloomFilterTest, Sizes)
{
    struct Case {
        uint32_t nElements;
        double dRate;
        size_t nBytes;
        uint32_t nHashFuncs;
    };
    const Case cases[] = {
        {1000, 0.0001, 2396, 13},        // 19,170 bits
        {1000000, 0.0001, 36000, 0},     // capped: 288,000 bits per million leaves no hash function
        {3, 0.01, 3, 5},                 // 28 bits: 3 bytes, 24 / 3 = 8 bits each
        {1, 0.5, 0, 0},                  // 1.44 bits: no whole byte
        {0, 0.01, 0, 0},                 // no elements
        {10, 1.0, 0, 0},                 // a rate of 1 needs no bits
        {10, 2.0, 0, 0},                 // nor does a rate above 1
        {10, -0.5, 0, 0},                // a negative rate has no logarithm
        {10, std::nan(""), 0, 0},
        {10, 0.0, 36000, 50},            // a rate of 0 asks for everything allowed
    };
    for (const Case& c : cases) {
        const CBloomFilter filter(c.nElements, c.dRate, 0, BLOOM_UPDATE_ALL);
        EXPECT_EQ(filter.vchFilterBits.size(), c.nBytes) << c.nElements << " at " << c.dRate;
        EXPECT_EQ(filter.nHashFunctionCount, c.nHashFuncs) << c.nElements << " at " << c.dRate;
        EXPECT_TRUE(filter.IsWithinSizeConstraints());
    }

    CBloomFilter big(1000, 0.0001, 0, BLOOM_UPDATE_ALL);
    big.vchFilterBits.resize(BLOOM_MAX_BYTES + 1);
    EXPECT_FALSE(big.IsWithinSizeConstraints());
    big.vchFilterBits.resize(BLOOM_MAX_BYTES);
    big.nHashFunctionCount = BLOOM_MAX_HASH_FUNCS + 1;
    EXPECT_FALSE(big.IsWithinSizeConstraints());
}

TEST(BloomFilterTest, InsertAndContains)
{
    CBloomFilter filter(3, 0.01, 0, BLOOM_UPDATE_ALL);
    const std::vector<unsigned char> vA = ParseHex("99108ad8ed9bb6274d3980bab5a85c048f0950c8");
    const std::vector<unsigned char> vB = ParseHex("b5a2c786d9ef4658287ced5914b37a1b4aa32eee");
    EXPECT_FALSE(filter.contains(vA));
    filter.insert(vA);
    EXPECT_TRUE(filter.contains(vA));
    EXPECT_FALSE(filter.contains(ParseHex("19108ad8ed9bb6274d3980bab5a85c048f0950c8")));
    filter.insert(vB);
    EXPECT_TRUE(filter.contains(vB));

    // Outpoints and hashes are their byte forms.
    const uint256 hash = Hash(vA.begin(), vA.end());
    const COutPoint outpoint(hash, 7);
    filter.insert(outpoint);
    EXPECT_TRUE(filter.contains(outpoint));
    CDataStream ss(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ss << outpoint;
    EXPECT_TRUE(filter.contains(std::vector<unsigned char>(ss.begin(), ss.end())));
    filter.insert(hash);
    EXPECT_TRUE(filter.contains(std::vector<unsigned char>(hash.begin(), hash.end())));

    // The two flags short-circuit the bits.
    filter.UpdateEmptyFull();
    EXPECT_FALSE(filter.fFilterFull);
    EXPECT_FALSE(filter.fFilterEmpty);
    filter.vchFilterBits.assign(filter.vchFilterBits.size(), 0);
    filter.UpdateEmptyFull();
    EXPECT_TRUE(filter.fFilterEmpty);
    EXPECT_FALSE(filter.contains(vA));
    filter.vchFilterBits.assign(filter.vchFilterBits.size(), 0xff);
    filter.UpdateEmptyFull();
    EXPECT_TRUE(filter.fFilterFull);
    EXPECT_TRUE(filter.contains(ParseHex("00")));
}

// A filter without bits or without hash functions stores nothing and matches
// everything; it must never take a modulus of zero.
TEST(BloomFilterTest, DegenerateFiltersMatchEverything)
{
    for (const CBloomFilter& made : {CBloomFilter(0, 0.01, 5, 0), CBloomFilter(10, 1.0, 5, 0),
                                     CBloomFilter(1000000, 0.0001, 5, 0)}) {
        CBloomFilter filter = made;
        filter.insert(ParseHex("01"));
        EXPECT_TRUE(filter.contains(ParseHex("02")));
        EXPECT_TRUE(filter.contains(uint256(3)));
        CTransaction tx;
        EXPECT_TRUE(filter.IsRelevantAndUpdate(tx, tx.GetHash()));
    }
}

TEST(BloomFilterTest, TransactionMatchingAndUpdates)
{
    const std::vector<unsigned char> vPubKey(33, 0x02);
    std::vector<unsigned char> vKeyHash(20, 0x5a);
    const std::vector<unsigned char> vOther(20, 0x77);

    // Output 0 pays to a public key, output 1 to a key hash.
    CTransaction txFund;
    txFund.vin.resize(1);
    txFund.vin[0].prevout = COutPoint(uint256(1), 0);
    txFund.vout.resize(2);
    txFund.vout[0].nValue = 1;
    txFund.vout[0].scriptPubKey << vPubKey << OP_CHECKSIG;
    txFund.vout[1].nValue = 2;
    txFund.vout[1].scriptPubKey << OP_DUP << OP_HASH160 << vKeyHash << OP_EQUALVERIFY << OP_CHECKSIG;
    const uint256 hashFund = txFund.GetHash();

    auto spending = [&](uint32_t n) {
        CTransaction tx;
        tx.vin.resize(1);
        tx.vin[0].prevout = COutPoint(hashFund, n);
        tx.vin[0].scriptSig << vOther;
        tx.vout.resize(1);
        tx.vout[0].scriptPubKey << OP_1;
        return tx;
    };

    struct Case {
        const char* name;
        uint8_t nFlags;
        std::vector<unsigned char> vWatch;
        bool fSpend0Matches;
        bool fSpend1Matches;
    };
    const Case cases[] = {
        {"mode 1 adds the matched key output", BLOOM_UPDATE_ALL, vPubKey, true, false},
        {"mode 1 adds the matched key-hash output", BLOOM_UPDATE_ALL, vKeyHash, false, true},
        {"mode 2 adds a pay-to-public-key output", BLOOM_UPDATE_P2PUBKEY_ONLY, vPubKey, true, false},
        {"mode 2 leaves a pay-to-key-hash output out", BLOOM_UPDATE_P2PUBKEY_ONLY, vKeyHash, false, false},
        {"mode 0 adds nothing", BLOOM_UPDATE_NONE, vPubKey, false, false},
        {"mode 3 adds nothing", BLOOM_UPDATE_MASK, vPubKey, false, false},
    };
    for (const Case& c : cases) {
        CBloomFilter filter(10, 0.000001, 0, c.nFlags);
        filter.insert(c.vWatch);
        EXPECT_TRUE(filter.IsRelevantAndUpdate(txFund, hashFund)) << c.name;
        const CTransaction tx0 = spending(0);
        const CTransaction tx1 = spending(1);
        EXPECT_EQ(filter.IsRelevantAndUpdate(tx0, tx0.GetHash()), c.fSpend0Matches) << c.name;
        EXPECT_EQ(filter.IsRelevantAndUpdate(tx1, tx1.GetHash()), c.fSpend1Matches) << c.name;
    }

    // The id itself, a spent outpoint and a push of an input script match too.
    const CTransaction tx0 = spending(0);
    CBloomFilter byId(10, 0.000001, 0, BLOOM_UPDATE_NONE);
    byId.insert(tx0.GetHash());
    EXPECT_TRUE(byId.IsRelevantAndUpdate(tx0, tx0.GetHash()));
    CBloomFilter byOutpoint(10, 0.000001, 0, BLOOM_UPDATE_NONE);
    byOutpoint.insert(COutPoint(hashFund, 0));
    EXPECT_TRUE(byOutpoint.IsRelevantAndUpdate(tx0, tx0.GetHash()));
    CBloomFilter byInputPush(10, 0.000001, 0, BLOOM_UPDATE_NONE);
    byInputPush.insert(vOther);
    EXPECT_TRUE(byInputPush.IsRelevantAndUpdate(tx0, tx0.GetHash()));
    CBloomFilter unrelated(10, 0.000001, 0, BLOOM_UPDATE_ALL);
    unrelated.insert(ParseHex("abcdef"));
    EXPECT_FALSE(unrelated.IsRelevantAndUpdate(tx0, tx0.GetHash()));
    EXPECT_FALSE(unrelated.IsRelevantAndUpdate(txFund, hashFund));
}

TEST(BloomFilterTest, TruncatedScriptsAreWalkedOnlyAsFarAsTheyParse)
{
    const std::vector<unsigned char> vWatch(20, 0x42);
    CBloomFilter filter(10, 0.000001, 0, BLOOM_UPDATE_ALL);
    filter.insert(vWatch);

    CTransaction tx;
    tx.vout.resize(1);
    // A push of the watched bytes after a push that claims more bytes than exist.
    tx.vout[0].scriptPubKey.push_back(OP_PUSHDATA4);
    tx.vout[0].scriptPubKey.insert(tx.vout[0].scriptPubKey.end(), {0xff, 0xff, 0xff, 0x7f});
    tx.vout[0].scriptPubKey << vWatch;
    tx.vin.resize(1);
    tx.vin[0].scriptSig.push_back(0x4b); // a 75-byte push with 1 byte present
    tx.vin[0].scriptSig.push_back(0x42);
    EXPECT_FALSE(filter.IsRelevantAndUpdate(tx, tx.GetHash()));

    // The same push in a well-formed script matches.
    tx.vout[0].scriptPubKey.clear();
    tx.vout[0].scriptPubKey << OP_RETURN << vWatch;
    EXPECT_TRUE(filter.IsRelevantAndUpdate(tx, tx.GetHash()));
}
