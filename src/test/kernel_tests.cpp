// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The stake modifier over small chains built here, its checksum, and the stake
// kernel: record hash, weighted target, time rules and refusal texts.

#include "bignum.h"
#include "blockfile.h"
#include "checkpoints.h"
#include "hash.h"
#include "kernel.h"
#include "key.h"
#include "keystore.h"
#include "main.h"
#include "txdb-leveldb.h"
#include "util.h"

#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <cstdlib>

#include <bitset>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Entries of a test chain live in mapBlockIndex while the fixture lives; the
// chain parameters the kernel reads are restored afterwards.
class KernelTest : public ::testing::Test
{
protected:
    // The tests read and change the chain state, which cs_main guards.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    std::vector<std::unique_ptr<CBlockIndex>> vEntries;
    std::vector<uint256> vKeys;
    const uint32_t nModifierIntervalSaved = nModifierInterval;
    const uint32_t nStakeMinAgeSaved = nStakeMinAge;
    const uint32_t nStakeMaxAgeSaved = nStakeMaxAge;
    const bool fTestNetSaved = fTestNet;
    const bool fDebugSaved = fDebug;

    void SetUp() override
    {
        fTestNet = false;
        nModifierInterval = 600;
        nStakeMinAge = 86400;
        nStakeMaxAge = 0xffffffffu;
    }

    // Takes the test chain out of mapBlockIndex and forgets it.
    void Clear()
    {
        for (const uint256& hash : vKeys) mapBlockIndex.erase(hash);
        vKeys.clear();
        vEntries.clear();
    }

    void TearDown() override
    {
        Clear();
        nModifierInterval = nModifierIntervalSaved;
        nStakeMinAge = nStakeMinAgeSaved;
        nStakeMaxAge = nStakeMaxAgeSaved;
        fTestNet = fTestNetSaved;
        fDebug = fDebugSaved;
        mapArgs.erase("-printstakemodifier");
    }

    // An entry keyed by hash in mapBlockIndex, linked on top of pprev (also as
    // its best-chain successor).
    CBlockIndex* Insert(const uint256& hash, CBlockIndex* pprev, uint32_t nTime, uint32_t nFlags)
    {
        vEntries.emplace_back(new CBlockIndex());
        CBlockIndex* pindex = vEntries.back().get();
        pindex->nTime = nTime;
        pindex->nFlags = nFlags;
        pindex->pprev = pprev;
        if (pprev != nullptr) {
            pprev->pnext = pindex;
            pindex->nHeight = pprev->nHeight + 1;
        }
        auto result = mapBlockIndex.emplace(hash, pindex);
        EXPECT_TRUE(result.second) << hash.GetHex();
        pindex->pBlockHash = &result.first->first;
        vKeys.push_back(hash);
        return pindex;
    }

    // Appends a block the way the index insertion does: modifier, flag and
    // checksum from its parent. The first entry is the running network's genesis.
    CBlockIndex* Add(uint32_t nTime, bool fEntropyBit, bool fProofOfStake = false, const uint256& hashProof = 0,
                     const uint256& hashBlock = 0)
    {
        CBlockIndex* pprev = vEntries.empty() ? nullptr : vEntries.back().get();
        uint256 hash = pprev == nullptr ? hashGenesisBlock : uint256(0x5eed0000u + vEntries.size());
        if (hashBlock != 0) hash = hashBlock;
        uint32_t nFlags = fEntropyBit ? BLOCK_STAKE_ENTROPY : 0;
        if (fProofOfStake) nFlags |= BLOCK_PROOF_OF_STAKE;
        CBlockIndex* pindex = Insert(hash, pprev, nTime, nFlags);
        pindex->hashProofOfStake = hashProof;
        uint64_t nModifier = 0;
        bool fGenerated = false;
        EXPECT_TRUE(ComputeNextStakeModifier(pprev, nModifier, fGenerated));
        pindex->nStakeModifier = nModifier;
        if (fGenerated) pindex->nFlags |= BLOCK_STAKE_MODIFIER;
        pindex->nStakeModifierChecksum = GetStakeModifierChecksum(pindex);
        return pindex;
    }

    // The selection hash the modifier rounds compare, computed from its bytes.
    static uint256 SelectionHash(const CBlockIndex* pindex, uint64_t nModifierPrev)
    {
        std::vector<unsigned char> v;
        const uint256 hashProof = pindex->IsProofOfStake() ? pindex->hashProofOfStake : pindex->GetBlockHash();
        v.insert(v.end(), hashProof.begin(), hashProof.end());
        for (int i = 0; i < 8; i++) v.push_back(static_cast<unsigned char>(nModifierPrev >> (8 * i)));
        uint256 hash = Hash(v.begin(), v.end());
        if (pindex->IsProofOfStake()) hash >>= 32;
        return hash;
    }
};

bool HasError(const std::string& strLog, const std::string& strError)
{
    return strLog.find("ERROR: " + strError + "\n") != std::string::npos;
}

void PutLE(std::vector<unsigned char>& v, uint64_t n, int nBytes)
{
    for (int i = 0; i < nBytes; i++) v.push_back(static_cast<unsigned char>(n >> (8 * i)));
}

const uint32_t T0 = 1500000000u - 1500000000u % 600u; // a modifier-interval boundary

} // namespace

TEST_F(KernelTest, SelectionSectionsAndInterval)
{
    struct Case {
        uint32_t nInterval;
        int nSection;
        int64_t nSectionLength;
        int64_t nSelectionInterval;
    };
    const Case cases[] = {
        {600, 0, 200, 21135},
        {600, 63, 600, 21135},
        {600, 31, 297, 21135}, // 37,800 / 127, truncated
        {60, 0, 20, 2087},
        {60, 63, 60, 2087},
    };
    for (const Case& c : cases) {
        nModifierInterval = c.nInterval;
        EXPECT_EQ(GetModifierSelectionSection(c.nSection), c.nSectionLength) << c.nInterval << " " << c.nSection;
        EXPECT_EQ(GetModifierSelectionInterval(), c.nSelectionInterval) << c.nInterval;
    }
}

TEST_F(KernelTest, GenesisGeneratesModifierZeroAndItsChecksumCoversFortyFourBytes)
{
    fTestNet = false;
    const CBlockIndex* pgenesis = Add(T0, true);
    EXPECT_EQ(pgenesis->nStakeModifier, 0u);
    EXPECT_TRUE(pgenesis->GeneratedStakeModifier());
    EXPECT_EQ(pgenesis->nFlags, 6u);
    EXPECT_EQ(pgenesis->nStakeModifierChecksum, 0x0e00670bu);
    EXPECT_TRUE(CheckStakeModifierCheckpoints(0, pgenesis->nStakeModifierChecksum));

    // A child's record starts with the parent's checksum: 48 bytes.
    const CBlockIndex* pindex = Add(T0 + 60, false, true, uint256(0xabcdefu));
    std::vector<unsigned char> v;
    PutLE(v, pgenesis->nStakeModifierChecksum, 4);
    PutLE(v, pindex->nFlags, 4);
    v.insert(v.end(), pindex->hashProofOfStake.begin(), pindex->hashProofOfStake.end());
    PutLE(v, pindex->nStakeModifier, 8);
    ASSERT_EQ(v.size(), 48u);
    const uint256 hash = Hash(v.begin(), v.end());
    const uint32_t nExpected = static_cast<uint32_t>(hash.begin()[28]) | (static_cast<uint32_t>(hash.begin()[29]) << 8) |
                               (static_cast<uint32_t>(hash.begin()[30]) << 16) | (static_cast<uint32_t>(hash.begin()[31]) << 24);
    EXPECT_EQ(pindex->nStakeModifierChecksum, nExpected);
}

TEST_F(KernelTest, ModifierIsKeptWithinAnIntervalAndGeneratedOnceAfterAGap)
{
    Add(T0, true);
    const CBlockIndex* pSame = Add(T0 + 300, true);     // parent is the genesis itself
    const CBlockIndex* pStill = Add(T0 + 599, true);    // parent at T0 + 300, same interval
    const CBlockIndex* pCross = Add(T0 + 50 * 600, true); // parent at T0 + 599, still the same
    const CBlockIndex* pGen = Add(T0 + 50 * 600 + 10, false); // parent 50 intervals later
    const CBlockIndex* pAfter = Add(T0 + 50 * 600 + 20, false);
    for (const CBlockIndex* pindex : {pSame, pStill, pCross}) {
        EXPECT_FALSE(pindex->GeneratedStakeModifier()) << pindex->nHeight;
        EXPECT_EQ(pindex->nStakeModifier, 0u) << pindex->nHeight;
    }
    EXPECT_TRUE(pGen->GeneratedStakeModifier());
    // The selection reaches back 21,135 s: only the parent is a candidate.
    EXPECT_EQ(pGen->nStakeModifier, 0x1u);
    EXPECT_FALSE(pAfter->GeneratedStakeModifier());
    EXPECT_EQ(pAfter->nStakeModifier, pGen->nStakeModifier);
}

TEST_F(KernelTest, FewerThanSixtyFourCandidatesFillOnlyThatManyBits)
{
    // 13 blocks 50 s apart, the last one in the next interval: all of them
    // candidates of the block after, which generates; each is selected once.
    const std::vector<bool> vEntropy = {true, false, true, true, false, false, true, false, true, true, true, false, true};
    for (size_t i = 0; i < vEntropy.size(); i++) {
        const CBlockIndex* pindex = Add(T0 + 50 * static_cast<uint32_t>(i), vEntropy[i], i % 3 == 1, uint256(77 + i));
        ASSERT_EQ(pindex->GeneratedStakeModifier(), i == 0) << i;
    }
    const CBlockIndex* pindex = Add(T0 + 610, false);
    ASSERT_TRUE(pindex->GeneratedStakeModifier());
    EXPECT_LT(pindex->nStakeModifier, uint64_t(1) << 13);
    EXPECT_EQ(std::bitset<64>(pindex->nStakeModifier).count(), 8u);
}

TEST_F(KernelTest, DebugLinesOfAGeneration)
{
    // Heights 0..12, proof of stake at 1, 4, 7, 10; all selected by the 14th block.
    for (uint32_t i = 0; i < 13; i++) Add(T0 + 50 * i, true, i % 3 == 1, uint256(77 + i));
    fDebug = true;
    mapArgs["-printstakemodifier"] = "1";
    const std::string strLog = CaptureLog([&] { Add(T0 + 610, false); });
    for (const char* pszLine : {
             "ComputeNextStakeModifier: prev modifier=0x0000000000000000 time=2017-07-14 02:40:00 UTC\n",
             "ComputeNextStakeModifier: selected round 0 stop=",
             "ComputeNextStakeModifier: selection height [0, 12] map WSWWSWWSWWSWW\n",
             "ComputeNextStakeModifier: new modifier=0x0000000000001fff time=2017-07-14 02:50:00 UTC\n",
             "SelectBlockFromCandidates: selection hash=",
         })
        EXPECT_NE(strLog.find(pszLine), std::string::npos) << pszLine << "\n" << strLog;
}

// Two candidates in the first section: round 0 takes the lower selection hash,
// a proof-of-stake hash counting 2^32 times smaller; round 1 the other.
TEST_F(KernelTest, RoundsPickTheLowestSelectionHash)
{
    for (bool fSecondIsStake : {false, true}) {
        Clear();
        Add(T0, true);
        // The selection starts 21,135 s before the parent's interval, so both
        // candidates lie in its first 200 s when the parent comes much later.
        const uint32_t nStart = T0 + 100 * 600 - 21135;
        const CBlockIndex* pA = Add(nStart + 10, true);
        const CBlockIndex* pB = Add(nStart + 20, false, fSecondIsStake, uint256(0x1234u));
        const CBlockIndex* pParent = Add(T0 + 100 * 600, false);
        ASSERT_FALSE(pParent->GeneratedStakeModifier());
        const CBlockIndex* pindex = Add(T0 + 100 * 600 + 1, false);
        ASSERT_TRUE(pindex->GeneratedStakeModifier());
        // pB generated the previous modifier, which every round mixes in. pA has
        // bit 1 and pB bit 0; the parent (bit 0) lies past both and comes last.
        const uint64_t nModifierPrev = pParent->nStakeModifier;
        const bool fAFirst = SelectionHash(pA, nModifierPrev) < SelectionHash(pB, nModifierPrev);
        EXPECT_EQ(pindex->nStakeModifier, fAFirst ? 0x1u : 0x2u) << fSecondIsStake;
    }
}

// A candidate past a round's stop time waits for a later round even with the
// lowest hash, once an earlier candidate has been chosen.
TEST_F(KernelTest, RoundsEndAtTheirStopTime)
{
    // X2 generates the previous modifier from X1 alone: X1's entropy bit, 1.
    const uint64_t nModifierPrev = 1;
    std::vector<unsigned char> v1, v2;
    const uint256 id1(0xa1u), id2(0xa2u);
    v1.assign(id1.begin(), id1.end());
    v2.assign(id2.begin(), id2.end());
    PutLE(v1, nModifierPrev, 8);
    PutLE(v2, nModifierPrev, 8);
    const bool f1Lower = Hash(v1.begin(), v1.end()) < Hash(v2.begin(), v2.end());
    const uint256 idLow = f1Lower ? id1 : id2;
    const uint256 idHigh = f1Lower ? id2 : id1;

    Add(T0, true);
    const uint32_t nStart = T0 + 100 * 600 - 21135;
    Add(nStart + 10, true, false, 0, idHigh);                 // in round 0
    const CBlockIndex* pX2 = Add(nStart + 300, false, false, 0, idLow); // after round 0's stop
    ASSERT_TRUE(pX2->GeneratedStakeModifier());
    ASSERT_EQ(pX2->nStakeModifier, nModifierPrev);
    Add(T0 + 100 * 600, false);
    const CBlockIndex* pindex = Add(T0 + 100 * 600 + 1, false);
    ASSERT_TRUE(pindex->GeneratedStakeModifier());
    EXPECT_EQ(pindex->nStakeModifier, 0x1u);
}

TEST_F(KernelTest, ModifierRefusals)
{
    struct Case {
        const char* name;
        bool fDropCandidate;
        std::vector<std::string> vErrors;
    };
    const Case cases[] = {
        {"no generation below the parent", false,
         {"GetLastStakeModifier: no generation at genesis block", "ComputeNextStakeModifier: unable to get last modifier"}},
        {"candidate without index entry", true,
         {"SelectBlockFromCandidates: failed to find block index for candidate block ",
          "ComputeNextStakeModifier: unable to select block at round 0"}},
    };
    for (const Case& c : cases) {
        Clear();
        CBlockIndex* pgenesis = Insert(hashGenesisBlock, nullptr, T0, 0);
        if (c.fDropCandidate) pgenesis->nFlags |= BLOCK_STAKE_MODIFIER;
        CBlockIndex* pindex = Insert(uint256(0x77u), pgenesis, T0 + 6000, 0);
        if (c.fDropCandidate) {
            // The entry stays linked but its hash no longer finds it.
            static uint256 hashDetached;
            hashDetached = uint256(0x78u);
            mapBlockIndex.erase(uint256(0x77u));
            pindex->pBlockHash = &hashDetached;
        }
        uint64_t nModifier = 1;
        bool fGenerated = true;
        bool fResult = true;
        const std::string strLog = CaptureLog([&] { fResult = ComputeNextStakeModifier(pindex, nModifier, fGenerated); });
        EXPECT_FALSE(fResult) << c.name;
        EXPECT_FALSE(fGenerated) << c.name;
        for (const std::string& strError : c.vErrors)
            EXPECT_NE(strLog.find("ERROR: " + strError), std::string::npos) << c.name << ": " << strLog;
    }
}

TEST(KernelWeight, GetWeight)
{
    const uint32_t nMinSaved = nStakeMinAge;
    const uint32_t nMaxSaved = nStakeMaxAge;
    struct Case {
        uint32_t nMaxAge;
        int64_t nBegin;
        int64_t nEnd;
        int64_t nWeight;
    };
    const int64_t nMax64 = std::numeric_limits<int64_t>::max();
    const int64_t nMin64 = std::numeric_limits<int64_t>::min();
    const Case cases[] = {
        {0xffffffffu, 1000, 1000 + 86400, 0},
        {0xffffffffu, 1000, 1000 + 86400 + 5, 5},
        {0xffffffffu, 1000, 1000 + 100, 100 - 86400},       // shorter than the minimum age
        {1000, 0, 86400 + 5000, 1000},                      // capped
        {0xffffffffu, nMin64, nMax64, 0xffffffffll},        // span beyond 64 bits
        {0xffffffffu, nMax64, nMin64, nMin64},
    };
    nStakeMinAge = 86400;
    for (const Case& c : cases) {
        nStakeMaxAge = c.nMaxAge;
        EXPECT_EQ(GetWeight(c.nBegin, c.nEnd), c.nWeight) << c.nBegin << " " << c.nEnd;
    }
    nStakeMinAge = nMinSaved;
    nStakeMaxAge = nMaxSaved;
}

TEST(KernelTimestamp, CoinStakeTimeMustEqualBlockTime)
{
    EXPECT_TRUE(CheckCoinStakeTimestamp(1500000000, 1500000000));
    EXPECT_FALSE(CheckCoinStakeTimestamp(1500000000, 1500000001));
    EXPECT_FALSE(CheckCoinStakeTimestamp(1500000001, 1500000000));
}

namespace {

const uint32_t H = 1500000000u; // time of the block that holds the staked output
const uint32_t DAY = 86400;

// A holding block on a best chain whose modifiers are set by hand: the kernel
// must use the first generating block at least 21,135 s after the holding block,
// passing over a later block that did not generate one.
class StakeKernelTest : public KernelTest
{
protected:
    CBlock blockFrom;
    CBlockIndex* pindexFrom = nullptr;
    CBlockIndex* pindexLast = nullptr;

    void SetUp() override
    {
        KernelTest::SetUp();
        blockFrom.nTime = H;
        blockFrom.nBits = 0x1d00ffff;
        blockFrom.nNonce = 42;
        struct Entry {
            uint32_t nOffset;
            bool fGenerated;
            uint64_t nModifier;
        };
        const Entry entries[] = {
            {10000, true, 0x2222}, {21200, false, 0x2222}, {21300, true, 0x3333}, {22000, true, 0x4444}};
        pindexFrom = Insert(blockFrom.GetHash(), nullptr, H, BLOCK_STAKE_MODIFIER);
        pindexFrom->nStakeModifier = 0x1111;
        pindexFrom->nHeight = 500;
        pindexLast = pindexFrom;
        for (const Entry& e : entries) {
            const uint32_t nFlags = e.fGenerated ? BLOCK_STAKE_MODIFIER : 0;
            pindexLast = Insert(uint256(0xc0de0000u + e.nOffset), pindexLast, H + e.nOffset, nFlags);
            pindexLast->nStakeModifier = e.nModifier;
        }
    }

    static CTransaction TxPrev(uint32_t nTime, int64_t nValue)
    {
        CTransaction tx;
        tx.nTime = nTime;
        tx.vout.emplace_back(0, CScript());
        tx.vout.emplace_back(nValue, CScript());
        return tx;
    }
};

// The 28-byte kernel record hashed from its bytes.
uint256 KernelHash(uint64_t nModifier, uint32_t nTimeBlockFrom, uint32_t nTxPrevOffset, uint32_t nTimeTxPrev, uint32_t nPrevout,
                   uint32_t nTimeTx)
{
    std::vector<unsigned char> v;
    PutLE(v, nModifier, 8);
    for (uint32_t n : {nTimeBlockFrom, nTxPrevOffset, nTimeTxPrev, nPrevout, nTimeTx}) PutLE(v, n, 4);
    return Hash(v.begin(), v.end());
}

uint256 Target(uint32_t nBits, int64_t nCoinDays)
{
    CBigNum bn;
    bn.SetFromCompact(nBits);
    return (bn * CBigNum(static_cast<long long>(nCoinDays))).getuint256();
}

} // namespace

TEST_F(StakeKernelTest, KernelHashTargetAndTimeRules)
{
    const uint256 hashUnset = uint256(0xdeadu);
    const int64_t COIN = UNITS_PER_COIN;
    struct Case {
        const char* name;
        uint32_t nBits;
        int64_t nValue;
        uint32_t nTimeTxPrev;
        uint32_t nTimeTx;
        bool fResult;
        const char* pszError; // "" when nothing may be logged as an error
        bool fHashWritten;
        bool fTargetWritten;
        uint256 targetExpected;
    };
    const Case cases[] = {
        {"passes under a wide target", 0x207fffff, 3 * COIN, H, H + 2 * DAY, true, "", true, true, Target(0x207fffff, 3)},
        {"hash above the weighted target", 0x03000001, COIN, H, H + 2 * DAY, false, "", true, true, uint256(1)},
        {"exactly the minimum age: weight 0", 0x207fffff, COIN, H, H + DAY, false, "", true, true, uint256(0)},
        {"one second short of the minimum age", 0x207fffff, COIN, H, H + DAY - 1, false,
         "CheckStakeKernelHash() : min age violation", false, false, hashUnset},
        {"coinstake older than the spent transaction", 0x207fffff, COIN, H + 2 * DAY + 1, H + 2 * DAY, false,
         "CheckStakeKernelHash() : nTime violation", false, false, hashUnset},
        // 65,536 coin-days times 0xffff * 2^240 is 0xffff * 2^256: the output loses
        // it all, the decision does not.
        {"product of 2^256 and more", 0x2100ffff, 65536 * COIN, H, H + 2 * DAY, true, "", true, true, uint256(0)},
        // Spent transaction younger than the minimum age: 10 s less 86,400 s.
        {"negative weight", 0x207fffff, 100 * DAY * COIN, H + 2 * DAY - 10, H + 2 * DAY, false, "", true, true,
         Target(0x207fffff, -86390 * 100)},
    };
    for (const Case& c : cases) {
        const CTransaction txPrev = TxPrev(c.nTimeTxPrev, c.nValue);
        const COutPoint prevout(txPrev.GetHash(), 1);
        uint256 hashProof = hashUnset;
        uint256 target = hashUnset;
        bool fResult = !c.fResult;
        const std::string strLog = CaptureLog(
            [&] { fResult = CheckStakeKernelHash(c.nBits, blockFrom, 81, txPrev, prevout, c.nTimeTx, hashProof, target); });
        EXPECT_EQ(fResult, c.fResult) << c.name;
        if (*c.pszError == '\0')
            EXPECT_EQ(strLog.find("ERROR: "), std::string::npos) << c.name << ": " << strLog;
        else
            EXPECT_TRUE(HasError(strLog, c.pszError)) << c.name << ": " << strLog;
        const uint256 hashExpected = c.fHashWritten ? KernelHash(0x3333, H, 81, c.nTimeTxPrev, 1, c.nTimeTx) : hashUnset;
        EXPECT_EQ(hashProof, hashExpected) << c.name;
        EXPECT_EQ(target, c.fTargetWritten ? c.targetExpected : hashUnset) << c.name;
    }
}

TEST_F(StakeKernelTest, PrintedKernel)
{
    const CTransaction txPrev = TxPrev(H, 3 * UNITS_PER_COIN); // a weighted target beyond every hash
    uint256 hashProof = 0;
    uint256 target = 0;
    bool fResult = false;
    const std::string strLog = CaptureLog([&] {
        fResult = CheckStakeKernelHash(0x207fffff, blockFrom, 81, txPrev, COutPoint(txPrev.GetHash(), 1), H + 2 * DAY,
                                       hashProof, target, true);
    });
    EXPECT_TRUE(fResult);
    const std::string strUsing = "CheckStakeKernelHash() : using modifier 0x0000000000003333 at height=503 timestamp=2017-07-14 "
                                 "08:35:00 UTC for block from height=500 timestamp=2017-07-14 02:40:00 UTC\n";
    const std::string strCheck = "CheckStakeKernelHash() : check modifier=0x0000000000003333 nTimeBlockFrom=1500000000 "
                                 "nTxPrevOffset=81 nTimeTxPrev=1500000000 nPrevout=1 nTimeTx=1500172800 hashProof=" +
                                 hashProof.GetHex() + "\n";
    EXPECT_NE(strLog.find(strUsing), std::string::npos) << strLog;
    EXPECT_NE(strLog.find(strCheck), std::string::npos) << strLog;

    // With -debug alone a pass is logged as such.
    fDebug = true;
    const std::string strDebugLog = CaptureLog([&] {
        fResult = CheckStakeKernelHash(0x207fffff, blockFrom, 81, txPrev, COutPoint(txPrev.GetHash(), 1), H + 2 * DAY,
                                       hashProof, target);
    });
    EXPECT_TRUE(fResult);
    std::string strPass = strCheck;
    strPass.replace(strPass.find("check"), 5, "pass");
    EXPECT_NE(strDebugLog.find(strUsing), std::string::npos) << strDebugLog;
    EXPECT_NE(strDebugLog.find(strPass), std::string::npos) << strDebugLog;
}

TEST_F(StakeKernelTest, ModifierLookupRefusals)
{
    struct Case {
        const char* name;
        bool fOtherBlock;
        bool fShortChain;
        bool fPrint;
        int64_t nMockTime; // 0: the clock
        std::string strError;
    };
    const std::string strReached = "GetKernelStakeModifier() : reached best block " +
                                   uint256(0xc0de0000u + 21200).GetHex() + " at height 502 from block " +
                                   blockFrom.GetHash().GetHex();
    const Case cases[] = {
        {"holding block not indexed", true, false, false, 0, "GetKernelStakeModifier() : block not indexed"},
        {"modifier not generated yet, printing", false, true, true, 0, strReached},
        // A tip younger than the minimum age less the selection interval: a
        // staker may be waiting on it, so it is worth a line.
        {"modifier not generated yet, recent tip", false, true, false, H, strReached},
    };
    for (const Case& c : cases) {
        CBlock block = blockFrom;
        if (c.fOtherBlock) block.nNonce++;
        CBlockIndex* pindexCut = mapBlockIndex[uint256(0xc0de0000u + 21200)];
        CBlockIndex* pnextSaved = pindexCut->pnext;
        if (c.fShortChain) pindexCut->pnext = nullptr;
        const CTransaction txPrev = TxPrev(H, UNITS_PER_COIN);
        uint256 hashProof = 0;
        uint256 target = 0;
        bool fResult = true;
        SetMockTime(c.nMockTime);
        const std::string strLog = CaptureLog([&] {
            fResult = CheckStakeKernelHash(0x207fffff, block, 81, txPrev, COutPoint(txPrev.GetHash(), 1), H + 2 * DAY, hashProof,
                                           target, c.fPrint);
        });
        SetMockTime(0);
        pindexCut->pnext = pnextSaved;
        EXPECT_FALSE(fResult) << c.name;
        EXPECT_TRUE(HasError(strLog, c.strError)) << c.name << ": " << strLog;
        EXPECT_EQ(hashProof, uint256(0)) << c.name;
    }

    // An old tip, without printing, fails without a line.
    pindexLast->pprev->pnext = nullptr;
    const CTransaction txPrev = TxPrev(H, UNITS_PER_COIN);
    uint256 hashProof = 0;
    uint256 target = 0;
    bool fResult = true;
    const std::string strLog = CaptureLog([&] {
        fResult = CheckStakeKernelHash(0x207fffff, blockFrom, 81, txPrev, COutPoint(txPrev.GetHash(), 1), H + 2 * DAY,
                                       hashProof, target);
    });
    EXPECT_FALSE(fResult);
    EXPECT_EQ(strLog, "");
}

namespace {

namespace fs = boost::filesystem;

// The kernel chain with the holding block written to the block files and its
// transaction in a fresh index database, staked by a coinstake that pays a key.
class ProofOfStakeTest : public StakeKernelTest
{
protected:
    std::unique_ptr<CTempDataDir> pDataDir;
    CTxDB* ptxdb = nullptr;
    CBasicKeyStore keystore;
    CTransaction txPrev;

    void SetUp() override
    {
        StakeKernelTest::SetUp();
        pDataDir = std::make_unique<CTempDataDir>("kernel");
        ptxdb = new CTxDB("cr+");

        CKey key;
        key.MakeNewKey(true);
        keystore.AddKey(key);
        txPrev.nTime = H;
        txPrev.vin.emplace_back(COutPoint(uint256(0xf00du), 0));
        txPrev.vout.emplace_back(3 * UNITS_PER_COIN, CScript() << key.GetPubKey() << OP_CHECKSIG);

        // Same header as blockFrom, so the same id: the indexed holding block.
        CBlock block = blockFrom;
        block.vtx.push_back(txPrev);
        unsigned int nFile = 0, nBlockPos = 0;
        ASSERT_TRUE(WriteBlockToDisk(block, nFile, nBlockPos));
        // The transaction follows the 80-byte header and the one-byte count.
        ASSERT_TRUE(ptxdb->AddTxIndex(txPrev, CDiskTxPos(nFile, nBlockPos, nBlockPos + 81)));
    }

    void TearDown() override
    {
        ptxdb->Close();
        delete ptxdb;
        pDataDir.reset();
        StakeKernelTest::TearDown();
    }

    CTransaction Coinstake(const COutPoint& prevout, bool fSign)
    {
        CTransaction tx;
        tx.nTime = H + 2 * DAY;
        tx.vin.emplace_back(prevout);
        tx.vout.emplace_back(0, CScript());
        tx.vout.emplace_back(3 * UNITS_PER_COIN, txPrev.vout[0].scriptPubKey);
        if (fSign) {
            EXPECT_TRUE(SignSignature(keystore, txPrev, tx, 0));
        }
        return tx;
    }
};

} // namespace

TEST_F(ProofOfStakeTest, ChecksTheKernelOfACoinstake)
{
    const COutPoint prevout(txPrev.GetHash(), 0);
    const uint256 hashKernel = KernelHash(0x3333, H, 81, H, 0, H + 2 * DAY);
    struct Case {
        const char* name;
        COutPoint prevout;
        bool fSign;
        uint32_t nBits;
        bool fResult;
        std::string strError; // with the coinstake id for %s
        int nMisbehaviour;
    };
    const Case cases[] = {
        {"a signed kernel under its target", prevout, true, 0x207fffff, true, "", 0},
        {"unknown spent transaction", COutPoint(uint256(0xbadu), 0), false, 0x207fffff, false,
         "CheckProofOfStake() : INFO: read txPrev failed", 1},
        {"output index out of range", COutPoint(txPrev.GetHash(), 1), false, 0x207fffff, false,
         "CheckProofOfStake() : INFO: read txPrev failed", 1},
        {"unsigned kernel", prevout, false, 0x207fffff, false, "CheckProofOfStake() : VerifySignature failed on coinstake %s",
         100},
        {"kernel above its target", prevout, true, 0x03000001, false,
         "CheckProofOfStake() : INFO: check kernel failed on coinstake %s, hashProof=" + hashKernel.GetHex(), 1},
    };
    for (const Case& c : cases) {
        const CTransaction tx = Coinstake(c.prevout, c.fSign);
        uint256 hashProof = 0;
        uint256 target = 0;
        bool fResult = !c.fResult;
        const std::string strLog = CaptureLog([&] { fResult = CheckProofOfStake(tx, c.nBits, hashProof, target); });
        EXPECT_EQ(fResult, c.fResult) << c.name;
        EXPECT_EQ(tx.nMisbehaviour, c.nMisbehaviour) << c.name;
        if (c.strError.empty()) {
            EXPECT_EQ(strLog.find("ERROR: "), std::string::npos) << c.name << ": " << strLog;
            EXPECT_EQ(hashProof, hashKernel) << c.name;
        } else {
            std::string strError = c.strError;
            const size_t nPos = strError.find("%s");
            if (nPos != std::string::npos) strError.replace(nPos, 2, tx.GetHash().GetHex());
            EXPECT_TRUE(HasError(strLog, strError)) << c.name << ": " << strLog;
        }
    }
}

TEST(ProofOfStake, RefusesANonCoinstake)
{
    HOLD_LOCK(cs_main);
    CTransaction tx;
    tx.vout.emplace_back(0, CScript());
    tx.vout.emplace_back(5, CScript());
    uint256 hashProof = 0;
    uint256 target = 0;
    bool fResult = true;
    const std::string strLog = CaptureLog([&] { fResult = CheckProofOfStake(tx, 0x207fffff, hashProof, target); });
    EXPECT_FALSE(fResult);
    EXPECT_TRUE(HasError(strLog, "CheckProofOfStake() : called on non-coinstake " + tx.GetHash().GetHex())) << strLog;
    EXPECT_EQ(tx.nMisbehaviour, 0);
}
