// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// Context-free transaction checks, relay standardness, lock-time finality,
// legacy signature-operation counts and minimum fees.

#include "main.h"
#include "serialize.h"
#include "version.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the bytes as the script itself. Streaming the vector in with << would put a push opcode
// before them and change both the size and the meaning.
CScript ScriptOf(const std::vector<unsigned char>& v)
{
    return CScript(v.data(), v.data() + v.size());
}

CScript PayToKeyHash(unsigned char nFill = 0x11)
{
    return CScript() << OP_DUP << OP_HASH160 << std::vector<unsigned char>(20, nFill) << OP_EQUALVERIFY
                     << OP_CHECKSIG;
}

// An ordinary transaction: one input spending (1, 0), one standard output.
CTransaction Ordinary()
{
    CTransaction tx;
    tx.vin.emplace_back(COutPoint(uint256(1), 0), CScript() << std::vector<unsigned char>(72, 0x30));
    tx.vout.emplace_back(UNITS_PER_COIN, PayToKeyHash());
    return tx;
}

// The single default input has a null previous output, which is what makes this a coinbase. Its
// one output is empty with value zero, which is accepted here but not in an ordinary transaction,
// so the outcome depends on the script size alone.
CTransaction Coinbase(size_t nScriptSize)
{
    CTransaction tx;
    tx.vin.resize(1);
    tx.vin[0].scriptSig = ScriptOf(std::vector<unsigned char>(nScriptSize, 0x51));
    tx.vout.emplace_back(0, CScript());
    return tx;
}

} // namespace

// Each case keeps its own copy of a transaction that differs from a valid one in a single respect.
// The score is the misbehaviour that the check leaves in the transaction, so it has to be read
// after CheckTransaction has run.
TEST(CheckTransaction, RulesAndScores)
{
    struct Case {
        const char* name;
        CTransaction tx;
        bool fValid;
        int nScore;
    };
    std::vector<Case> cases;
    cases.push_back({"ordinary", Ordinary(), true, 0});
    {
        CTransaction tx = Ordinary();
        tx.vin.clear();
        cases.push_back({"no inputs", tx, false, 10});
    }
    {
        CTransaction tx = Ordinary();
        tx.vout.clear();
        cases.push_back({"no outputs", tx, false, 10});
    }
    {
        CTransaction tx = Ordinary();
        tx.vout.emplace_back(0, CScript());
        cases.push_back({"empty output in a user transaction", tx, false, 100});
    }
    {
        CTransaction tx = Ordinary();
        tx.vout.emplace_back(0, PayToKeyHash());
        cases.push_back({"zero output with a script", tx, true, 0});
    }
    {
        CTransaction tx = Ordinary();
        // An empty first output followed by others, with a real input, marks a coinstake. The same
        // empty output placed last in an ordinary transaction costs 100.
        tx.vout.insert(tx.vout.begin(), CTxOut(0, CScript()));
        tx.vout.emplace_back(1, PayToKeyHash());
        cases.push_back({"coinstake with an empty first output", tx, true, 0});
    }
    {
        CTransaction tx = Ordinary();
        tx.vout[0].nValue = -1;
        cases.push_back({"negative output", tx, false, 100});
    }
    {
        CTransaction tx = Ordinary();
        tx.vout[0].nValue = MAX_MONEY + 1;
        cases.push_back({"output above the money range", tx, false, 100});
    }
    {
        CTransaction tx = Ordinary();
        // Each output is within range by itself, so only the running total can fail: MAX_MONEY - 5
        // + 5 just fits, and with 6 it is one too many.
        tx.vout[0].nValue = MAX_MONEY - 5;
        tx.vout.emplace_back(5, PayToKeyHash());
        cases.push_back({"outputs summing to the money maximum", tx, true, 0});
        // The case above holds a copy, so changing tx here does not alter it.
        tx.vout.back().nValue = 6;
        cases.push_back({"outputs summing one above it", tx, false, 100});
        tx.vout.back().nValue = MAX_MONEY;
        tx.vout[0].nValue = MAX_MONEY;
        cases.push_back({"two maximal outputs", tx, false, 100});
    }
    {
        CTransaction tx = Ordinary();
        tx.vin.push_back(tx.vin[0]);
        // A repeated input makes the transaction invalid but adds no misbehaviour, unlike the
        // other rejected cases.
        cases.push_back({"repeated input", tx, false, 0});
    }
    {
        CTransaction tx = Ordinary();
        tx.vin.emplace_back(COutPoint());
        cases.push_back({"null input among others", tx, false, 10});
    }
    // The coinbase script may have 2 to 100 bytes, both ends included.
    cases.push_back({"coinbase script of 1 byte", Coinbase(1), false, 100});
    cases.push_back({"coinbase script of 2 bytes", Coinbase(2), true, 0});
    cases.push_back({"coinbase script of 100 bytes", Coinbase(100), true, 0});
    cases.push_back({"coinbase script of 101 bytes", Coinbase(101), false, 100});

    for (const Case& c : cases) {
        EXPECT_EQ(c.tx.CheckTransaction(), c.fValid) << c.name;
        EXPECT_EQ(c.tx.nMisbehaviour, c.nScore) << c.name;
    }
}

// The filler is sized from the measured base, so the test follows any change in the encoding of
// the ordinary part. The output count still takes one byte when it goes from 1 to 2, and needs no
// allowance.
TEST(CheckTransaction, SizeLimitIsInclusive)
{
    CTransaction tx = Ordinary();
    const unsigned int nBase = ::GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    // A second output whose script brings the total to the limit: value 8 bytes,
    // a 5-byte compact length and the script bytes.
    tx.vout.emplace_back(1, ScriptOf(std::vector<unsigned char>(MAX_BLOCK_SIZE - nBase - 8 - 5, OP_NOP)));
    ASSERT_EQ(::GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION), MAX_BLOCK_SIZE);
    EXPECT_TRUE(tx.CheckTransaction());
    // One more byte leaves the length prefix at 5 bytes, so the total is exactly one over the
    // limit.
    tx.vout.back().scriptPubKey.push_back(OP_NOP);
    EXPECT_FALSE(tx.CheckTransaction());
    EXPECT_EQ(tx.nMisbehaviour, 100);
}

TEST(TransactionPolicy, IsStandard)
{
    EXPECT_TRUE(Ordinary().IsStandard());
    // The version is compared as a signed number with an upper limit of 1, so zero and negative
    // versions pass.
    for (int32_t nVersion : {0, -1, 1}) {
        CTransaction tx = Ordinary();
        tx.nVersion = nVersion;
        EXPECT_TRUE(tx.IsStandard()) << nVersion;
    }
    CTransaction tx = Ordinary();
    tx.nVersion = 2;
    EXPECT_FALSE(tx.IsStandard());

    tx = Ordinary();
    tx.vout[0].nValue = 0;
    // Validity and relay policy differ here: a zero output with a script is valid in a block but
    // is not relayed as standard.
    EXPECT_TRUE(tx.CheckTransaction());
    EXPECT_FALSE(tx.IsStandard());

    tx = Ordinary();
    tx.vout[0].scriptPubKey = CScript() << OP_NOP;
    EXPECT_FALSE(tx.IsStandard());

    tx = Ordinary();
    tx.vin[0].scriptSig << OP_DUP;
    EXPECT_FALSE(tx.IsStandard()); // not push-only

    tx = Ordinary();
    // Each OP_1 is a push of its own, so the script stays push-only at any length and only the
    // limit of 500 bytes decides.
    tx.vin[0].scriptSig = ScriptOf(std::vector<unsigned char>(500, OP_1));
    EXPECT_TRUE(tx.IsStandard());
    tx.vin[0].scriptSig.push_back(OP_1);
    EXPECT_FALSE(tx.IsStandard());

    // Pushing 5 as one data byte instead of OP_5 is a non-canonical push.
    tx = Ordinary();
    tx.vin[0].scriptSig = ScriptOf(std::vector<unsigned char>{0x01, 0x05});
    // The flag is global. It is saved and put back so that other tests see their own setting, and
    // the EXPECT checks between do not leave the function early.
    const bool fSaved = fEnforceCanonical;
    fEnforceCanonical = false;
    EXPECT_TRUE(tx.IsStandard());
    fEnforceCanonical = true;
    EXPECT_FALSE(tx.IsStandard());
    fEnforceCanonical = fSaved;
}

// A lock time below 500000000 is compared with the height, and from there on with the time. Either
// way it must be strictly less than the value given. The transaction has one input, so its
// sequence number alone decides whether every input is final.
TEST(TransactionPolicy, IsFinal)
{
    struct Case {
        uint32_t nLockTime;
        uint32_t nSequence;
        int nHeight;
        // The time needs 64 bits: the largest lock time, 0xFFFFFFFF, is passed only at
        // 0x100000000, which does not fit in 32.
        int64_t nTime;
        bool fFinal;
    };
    const Case cases[] = {
        {0, 0, 100, 1000, true},
        {99, 0, 100, 1000, true},
        {100, 0, 100, 1000, false},        // equal height is not past it
        {100, 0xFFFFFFFF, 100, 1000, true}, // unless every input is final
        {499999999, 0, 499999999, 1, false},
        {499999999, 0, 500000000, 1, true},
        {500000000, 0, 1000000000, 500000000, false}, // from here on a time
        {500000000, 0, 1, 500000001, true},
        {0xFFFFFFFF, 0, 1, 0xFFFFFFFFLL, false},
        {0xFFFFFFFF, 0, 1, 0x100000000LL, true},
    };
    for (const Case& c : cases) {
        CTransaction tx = Ordinary();
        tx.nLockTime = c.nLockTime;
        tx.vin[0].nSequence = c.nSequence;
        EXPECT_EQ(tx.IsFinal(c.nHeight, c.nTime), c.fFinal) << c.nLockTime << " " << c.nHeight << " " << c.nTime;
    }
}

TEST(TransactionPolicy, LegacySigOpCount)
{
    CTransaction tx = Ordinary();
    tx.vin[0].scriptSig << OP_CHECKSIG; // counted even in a signature script
    tx.vout.emplace_back(1, CScript() << OP_2 << OP_CHECKMULTISIG);
    // One for the signature script, one for the OP_CHECKSIG in the ordinary output, and 20 for the
    // multisig. The legacy count takes the maximum of 20 keys and ignores the OP_2 before it.
    EXPECT_EQ(tx.GetLegacySigOpCount(), 1u + 1u + 20u);
}

// The base fee is 10000 for each started 1000 bytes, that is 10000 * (1 + nBytes / 1000) in whole
// numbers. Once block size plus nBytes reaches 2,500,000 it is multiplied by 5,000,000 /
// (5,000,000 - sum). For 3,750,000 that is 20000 * 4 = 80000. At 5,000,000 the divisor would be
// zero, so the fee is MAX_MONEY from there on. A block size of 1 stands for no block and skips the
// scaling.
TEST(TransactionPolicy, MinFee)
{
    struct Case {
        unsigned int nBlockSize;
        unsigned int nBytes;
        int64_t nFee;
    };
    const Case cases[] = {
        {1, 0, 10000},
        {1000, 999, 10000},
        {1000, 1000, 20000},
        {1, 4999999, 50000000},   // never scales outside a block
        {2499000, 999, 10000},
        {2499000, 1000, 40000},      // 2,500,000: doubled
        {3749000, 1000, 80000},      // 3,750,000: times 4
        {4998999, 1000, 100000000000LL}, // 4,999,999: times 5,000,000
        {4999000, 1000, MAX_MONEY},
        {0xFFFFFFFF, 10, MAX_MONEY}, // a sum past 32 bits does not wrap to a small block
    };
    // An empty transaction is enough, because the size that counts is passed in as nBytes.
    CTransaction tx;
    for (const Case& c : cases)
        EXPECT_EQ(tx.GetMinFee(c.nBlockSize, FEE_MODE_RELAY, c.nBytes), c.nFee) << c.nBlockSize << "+" << c.nBytes;
    EXPECT_EQ(tx.GetMinFee(1, FEE_MODE_BLOCK, 0), tx.GetMinFee(1, FEE_MODE_SEND, 0));
}
