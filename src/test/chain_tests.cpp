// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// Chain parameters, block-index entries and their stored form, locators,
// rewards, targets, chain trust and the chain queries.

#include "bignum.h"
#include "hashes/hashsph.h"
#include "main.h"
#include "main_orphans.h"
#include "test/test_chain.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A linked best chain of entries with chosen kinds, times and targets. The chain
// globals point at it while the fixture lives and are restored afterwards.
class BlockChainTest : public ::testing::Test
{
protected:
    // The tests read and change the chain state, which cs_main guards.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    // Entries keep a pointer into a key here, which stays valid because a std::map node does not
    // move when others are inserted. Removing a key leaves its entry with a dangling pBlockHash,
    // so entries and keys must be dropped together.
    std::map<uint256, CBlockIndex*> mapKeys; // holds the hashes pBlockHash points at
    // Held through unique_ptr so that growth of the vector moves the owners, not the entries: the
    // pprev and pnext links and the chain globals are raw addresses of these objects.
    std::vector<std::unique_ptr<CBlockIndex>> vEntries;
    bool fTestNetSaved = fTestNet;

    // Runs before the fixture's members are destroyed, so the globals let go of the entries while
    // these still exist. The lookup cache pblockindexFBBHLast points at an entry too and has to go
    // with them. The spacing is put back because GetNextTargetRequired can raise it to 180 and
    // does not lower it again.
    void TearDown() override
    {
        pindexBest = nullptr;
        pindexGenesisBlock = nullptr;
        nBestHeight = -1;
        pblockindexFBBHLast = nullptr;
        nTargetSpacing = 60;
        fTestNet = fTestNetSaved;
        SetMockTime(0);
    }

    // Appends an entry on top of the last one; the first becomes the genesis.
    CBlockIndex* Add(bool fProofOfStake, uint32_t nTime, uint32_t nBits = 0x1c00ffff)
    {
        vEntries.emplace_back(new CBlockIndex());
        CBlockIndex* pindex = vEntries.back().get();
        pindex->nTime = nTime;
        pindex->nBits = nBits;
        if (fProofOfStake) pindex->nFlags |= BLOCK_PROOF_OF_STAKE;
        // The first entry has no parent and keeps the default height 0; later ones link both ways
        // and count up from their parent, so the index in vEntries equals the height until SetTip
        // overrides one.
        if (vEntries.size() > 1) {
            pindex->pprev = vEntries[vEntries.size() - 2].get();
            pindex->pprev->pnext = pindex;
            pindex->nHeight = pindex->pprev->nHeight + 1;
        }
        // The hash is a small made-up number, not a hash of the header. The entry is already in
        // vEntries, so the first gets 1001, the second 1002 and the third 1003; the byte checks on
        // stored records rely on these values.
        auto it = mapKeys.emplace(uint256(1000 + vEntries.size()), pindex).first;
        pindex->pBlockHash = &it->first;
        return pindex;
    }

    // Makes the last entry the best tip, claiming height nHeightTip for it.
    void SetTip(int nHeightTip = -1)
    {
        pindexGenesisBlock = vEntries.front().get();
        pindexBest = vEntries.back().get();
        // Changes the height of the tip alone; its ancestors keep theirs. This lets a chain of
        // three or four entries stand at a fork height. The default of -1 keeps the height Add
        // gave.
        if (nHeightTip >= 0) pindexBest->nHeight = nHeightTip;
        nBestHeight = pindexBest->nHeight;
    }
};

// Returns the bytes of a record for the given stream type, so that tests can check offsets and
// compare the disk form with the hash form.
std::vector<unsigned char> Serialized(const CDiskBlockIndex& rec, int nType)
{
    CDataStream ss(nType, CLIENT_NUMERIC_VERSION);
    ss << rec;
    return std::vector<unsigned char>(ss.begin(), ss.end());
}

} // namespace

// Besides constants this reads mutable globals such as nTargetSpacing, nBestHeight and pindexBest,
// so it holds only while tests that ran earlier in the same process have put them back.
TEST(ChainParams, MainNetworkValuesAtLoad)
{
    EXPECT_EQ(nTargetSpacing, 60u);
    EXPECT_EQ(nStakeMinAge, 86400u);
    EXPECT_EQ(nStakeMaxAge, 0xFFFFFFFFu);
    EXPECT_EQ(nModifierInterval, 600u);
    EXPECT_EQ(nCoinbaseMaturity, 50);
    EXPECT_EQ(devCoin, 100000000);
    EXPECT_EQ(nTransactionFee.load(), 10000);
    EXPECT_EQ(strMessageMagic, "Quorvane Signed Message:\n");
    EXPECT_EQ(bnProofOfWorkLimit.GetCompact(), 0x1e0fffffu);
    EXPECT_EQ(bnProofOfStakeLimit.GetCompact(), 0x1e0fffffu);
    EXPECT_EQ(bnProofOfStakeHardforkLimit.GetCompact(), 0x1d3fffffu);
    EXPECT_EQ(bnProofOfWorkLimitTestNet.GetCompact(), 0x1f00ffffu);
    EXPECT_EQ(MAX_MONEY, 2629800000000000LL);
    EXPECT_EQ(nBestHeight, -1);
    EXPECT_EQ(pindexBest, nullptr);
    EXPECT_EQ(pindexGenesisBlock, nullptr);
    EXPECT_EQ(cPeerBlockCounts.median(), 0);
}

// A reset leaves no orphan transaction behind, as it leaves no pooled one.
TEST(ChainParams, ResetChainStateDropsTheOrphanTransactions)
{
    CTransaction tx;
    tx.vin.emplace_back(COutPoint(uint256(1), 0));
    tx.vout.emplace_back(1, CScript());
    {
        // The insertion must be seen to succeed: had the transaction been refused, the two maps
        // would be empty afterwards without the reset having done anything.
        HOLD_LOCK(cs_main);
        ASSERT_TRUE(AddOrphanTx(tx));
    }
    ResetChainState();
    HOLD_LOCK(cs_main);
    EXPECT_TRUE(mapOrphanTransactions.empty());
    EXPECT_TRUE(mapOrphanTransactionsByPrev.empty());
}

// The genesis ids are the ids of the genesis headers, and each meets its
// network's proof-of-work limit.
TEST(ChainParams, GenesisIdsAreTheGenesisHeaders)
{
    CBlock block = GenesisBlockForTest(false);
    // The Merkle root is pinned as a literal, so a change to the genesis transaction shows up here
    // separately from a change to a header field, which the id check below catches.
    EXPECT_EQ(block.hashMerkleRoot, uint256("0x871e19bc0676360216a622bc2b6e2bc0dbd85a56a5e21ae67e7a2b1bc2aa2b97"));
    EXPECT_EQ(block.GetHash(), hashGenesisBlock);
    EXPECT_TRUE(CheckProofOfWork(hashGenesisBlock, 0x1e0fffff));
    block = GenesisBlockForTest(true);
    EXPECT_EQ(block.GetHash(), hashGenesisBlockTestNet);
    // Compared with the target directly, since CheckProofOfWork refuses 0x1f00ffff as above the
    // limit it applies in the CheckProofOfWork test.
    EXPECT_LE(hashGenesisBlockTestNet, CBigNum().SetFromCompact(0x1f00ffff).getuint256());
}

TEST(BlockIndex, ConstructedFromBlock)
{
    CBlockIndex indexEmpty;
    EXPECT_EQ(indexEmpty.pBlockHash, nullptr);
    EXPECT_EQ(indexEmpty.pprev, nullptr);
    EXPECT_TRUE(indexEmpty.prevoutStake.IsNull());
    EXPECT_EQ(indexEmpty.nFlags, 0u);
    EXPECT_EQ(indexEmpty.nCumulativeTrust, uint256(0));
    EXPECT_EQ(indexEmpty.nStakeModifier, 0u);

    CBlock block;
    block.nVersion = 6;
    block.hashMerkleRoot = 77;
    block.nTime = 1500000000;
    block.nBits = 0x1d3fffff;
    block.nNonce = 9;
    // One input with a null prevout makes this a coinbase. With no second transaction the block
    // counts as proof of work.
    CTransaction txCoinbase;
    txCoinbase.vin.resize(1);
    txCoinbase.vout.resize(1);
    block.vtx.push_back(txCoinbase);

    CBlockIndex indexWork(3, 1234, block);
    EXPECT_TRUE(indexWork.IsProofOfWork());
    EXPECT_TRUE(indexWork.prevoutStake.IsNull());
    EXPECT_EQ(indexWork.nStakeTime, 0u);
    EXPECT_EQ(indexWork.nFile, 3u);
    EXPECT_EQ(indexWork.nBlockPos, 1234u);
    EXPECT_EQ(indexWork.nBits, 0x1d3fffffu);
    EXPECT_EQ(indexWork.hashMerkleRoot, uint256(77));

    // The shape of a coinstake: an input that spends a real output, an empty first output and at
    // least one more output. As the second transaction it turns the block into proof of stake. Its
    // time is one second before the block's, so the nStakeTime check can tell which of the two was
    // copied.
    CTransaction txStake;
    txStake.nTime = 1499999999;
    txStake.vin.emplace_back(COutPoint(uint256(5), 2));
    txStake.vout.emplace_back(0, CScript());
    txStake.vout.emplace_back(100, CScript() << OP_CHECKSIG);
    block.vtx.push_back(txStake);
    CBlockIndex indexStake(3, 1234, block);
    EXPECT_TRUE(indexStake.IsProofOfStake());
    EXPECT_EQ(indexStake.nFlags, static_cast<uint32_t>(BLOCK_PROOF_OF_STAKE));
    EXPECT_EQ(indexStake.prevoutStake, COutPoint(uint256(5), 2));
    EXPECT_EQ(indexStake.nStakeTime, 1499999999u);
}

// Pins the log text: amounts drop trailing zeros but keep two decimals, so 10000 units print as
// 0.0001 and zero as 0.00, the entropy bit prints as (1), and the modifier and its checksum are
// padded to 16 and 8 hex digits.
TEST_F(BlockChainTest, IndexText)
{
    CBlockIndex* pindex = Add(true, 100);
    pindex->nBlockPos = 8;
    pindex->nMint = 10000;
    pindex->nFlags |= BLOCK_STAKE_MODIFIER | BLOCK_STAKE_ENTROPY;
    pindex->nStakeModifier = 0xab;
    pindex->nStakeModifierChecksum = 0x1f;
    const std::string str = pindex->ToString();
    EXPECT_NE(str.find("nBlockPos=8      nHeight=0, nMint=0.0001, nMoneySupply=0.00, nFlags=(MOD)(1)(PoS), "
                       "nStakeModifier=00000000000000ab, nStakeModifierChecksum=0000001f"),
              std::string::npos)
        << str;
    // Add sets the stake flag without any stake fields, so the time prints as zero.
    EXPECT_NE(str.find("nStakeTime=0 merkle="), std::string::npos);
}

// Stored records: the field order and widths, the proof-of-stake fields only for
// proof of stake, and no version under the hash type.
TEST_F(BlockChainTest, DiskRecordBytes)
{
    // Three entries, so that the middle one has a neighbour on both sides and its record carries a
    // previous and a next hash, neither of them zero.
    CBlockIndex* pgenesis = Add(false, 1448956800, 0x1e0fffff);
    CBlockIndex* pindex = Add(false, 1448956860, 0x1e0ffff0);
    Add(false, 1448956920);
    pindex->nFile = 1;
    pindex->nBlockPos = 0x01020304;
    pindex->nMint = 5000000000LL;
    pindex->nMoneySupply = 10000000000LL;
    pindex->nStakeModifier = 0x1122334455667788ULL;
    pindex->nVersion = 6;
    pindex->hashMerkleRoot = 0x99;
    pindex->nNonce = 42;

    // The record is a copy. Changing pindex to proof of stake further down does not touch it,
    // which is why it can be written again at the end as a proof-of-work record.
    CDiskBlockIndex rec(pindex);
    EXPECT_EQ(rec.hashPrevBlock, pgenesis->GetBlockHash());
    EXPECT_EQ(rec.hashNextBlock, pindex->pnext->GetBlockHash());
    EXPECT_EQ(rec.hashBlockCached, uint256(0));

    std::vector<unsigned char> v = Serialized(rec, STREAM_TYPE_DISK);
    // The sum is 4 for the stream version, 32 next hash, 4 file, 4 position, 4 height, 8 mint, 8
    // supply, 4 flags, 8 modifier, 4 block version, 32 previous hash, 32 Merkle root, 4 each for
    // time, bits and nonce, and 32 for the cached hash. Existing databases hold this layout, so
    // moving a field makes them unreadable.
    ASSERT_EQ(v.size(), 188u);
    EXPECT_EQ(std::vector<unsigned char>(v.begin(), v.begin() + 4), (std::vector<unsigned char>{0xc6, 0xa3, 0x10, 0x00}));
    EXPECT_EQ(v[4], 0xeb); // low byte of hashNextBlock (1003)
    EXPECT_EQ(v[5], 0x03);
    EXPECT_EQ(std::vector<unsigned char>(v.begin() + 36, v.begin() + 44),
              (std::vector<unsigned char>{1, 0, 0, 0, 4, 3, 2, 1}));
    EXPECT_EQ(v[44], 1); // nHeight
    // The flags come before the optional stake fields, so a reader knows from them whether those
    // fields follow.
    EXPECT_EQ(v[64], 0);    // nFlags
    EXPECT_EQ(v[68], 0x88); // nStakeModifier, little-endian
    EXPECT_EQ(v[76], 6);    // block version follows directly for proof of work
    EXPECT_EQ(v[80], 0xe9); // hashPrevBlock (1001)
    EXPECT_EQ(v[112], 0x99);
    // Time 1448956860 is 0x565d53bc and the bits are 0x1e0ffff0, both stored low byte first.
    EXPECT_EQ(std::vector<unsigned char>(v.begin() + 144, v.begin() + 152),
              (std::vector<unsigned char>{0xbc, 0x53, 0x5d, 0x56, 0xf0, 0xff, 0x0f, 0x1e}));
    EXPECT_EQ(v[152], 42);
    EXPECT_EQ(std::vector<unsigned char>(v.begin() + 156, v.end()), std::vector<unsigned char>(32, 0));
    // The hash type leaves out the 4-byte stream version: 188 - 4 = 184.
    EXPECT_EQ(Serialized(rec, STREAM_TYPE_HASH).size(), 184u);

    pindex->nFlags |= BLOCK_PROOF_OF_STAKE;
    pindex->prevoutStake = COutPoint(uint256(7), 3);
    pindex->nStakeTime = 1448956850;
    pindex->hashProofOfStake = 0x55;
    CDiskBlockIndex recStake(pindex);
    std::vector<unsigned char> w = Serialized(recStake, STREAM_TYPE_DISK);
    // The stake fields add 72 bytes to the 188: 32 + 4 for the prevout, 4 for the stake time and
    // 32 for the proof hash. They sit at offset 76 and push the block version to 148.
    ASSERT_EQ(w.size(), 260u);
    EXPECT_EQ(w[76], 7);     // prevoutStake hash
    EXPECT_EQ(w[108], 3);    // prevoutStake index
    EXPECT_EQ(w[112], 0xb2); // nStakeTime 1448956850
    EXPECT_EQ(w[116], 0x55); // hashProofOfStake
    EXPECT_EQ(w[148], 6);    // block version after the stake fields

    CDataStream ss(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << recStake;
    CDiskBlockIndex back;
    ss >> back;
    EXPECT_EQ(back.prevoutStake, COutPoint(uint256(7), 3));
    EXPECT_EQ(back.nStakeTime, 1448956850u);
    EXPECT_EQ(back.hashProofOfStake, uint256(0x55));
    EXPECT_EQ(back.nStakeModifier, 0x1122334455667788ULL);
    EXPECT_EQ(back.hashPrevBlock, rec.hashPrevBlock);
    // Writing the record again must give the same bytes, which covers the fields not compared one
    // by one above.
    EXPECT_EQ(Serialized(back, STREAM_TYPE_DISK), w);

    // A proof-of-work record read over an entry that held stake fields clears them.
    CDataStream ssWork(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssWork << rec;
    ssWork >> back;
    EXPECT_TRUE(back.prevoutStake.IsNull());
    EXPECT_EQ(back.nStakeTime, 0u);
    EXPECT_EQ(back.hashProofOfStake, uint256(0));
}

// The record's hash is that of the block header built from the same six fields. The cached hash is
// planted as 0xbad, a value the header cannot plausibly give, so the result tells whether it was
// computed or taken from the cache.
TEST(BlockIndex, DiskRecordHashAndFastIndex)
{
    CDiskBlockIndex rec;
    rec.nVersion = 6;
    rec.hashPrevBlock = 12;
    rec.hashMerkleRoot = 34;
    rec.nTime = 1448956800;
    rec.nBits = 0x1e0fffff;
    rec.nNonce = 56;
    CBlock header;
    header.nVersion = 6;
    header.hashPrevBlock = 12;
    header.hashMerkleRoot = 34;
    header.nTime = 1448956800;
    header.nBits = 0x1e0fffff;
    header.nNonce = 56;

    const bool fSaved = fUseFastIndex;
    fUseFastIndex = true;
    EXPECT_EQ(rec.GetBlockHash(), header.GetHash());
    // Computing the hash also stores it in the record.
    EXPECT_EQ(rec.hashBlockCached, header.GetHash());
    // An old record with a cached hash is trusted under -fastindex, not without it
    // and not when recent.
    rec.hashBlockCached = 0xbad;
    EXPECT_EQ(rec.GetBlockHash(), uint256(0xbad));
    fUseFastIndex = false;
    // Planted again before the call, so the outcome does not depend on what the previous call left
    // in the cache.
    rec.hashBlockCached = 0xbad;
    EXPECT_EQ(rec.GetBlockHash(), header.GetHash());
    fUseFastIndex = true;
    rec.nTime = static_cast<uint32_t>(GetAdjustedTime());
    // The time is part of the hashed header, so the reference header has to follow the record.
    header.nTime = rec.nTime;
    rec.hashBlockCached = 0xbad;
    EXPECT_EQ(rec.GetBlockHash(), header.GetHash());
    fUseFastIndex = fSaved;
}

TEST(BlockIndex, TxIndexAndPositions)
{
    CDiskTxPos pos;
    EXPECT_TRUE(pos.IsNull());
    EXPECT_EQ(pos.ToString(), "null");
    // The second argument is the number of outputs; each starts with a null position, meaning
    // unspent.
    CTxIndex txindex(CDiskTxPos(1, 8, 89), 3);
    ASSERT_EQ(txindex.vSpent.size(), 3u);
    for (const CDiskTxPos& spent : txindex.vSpent) EXPECT_TRUE(spent.IsNull());
    txindex.vSpent[1] = CDiskTxPos(2, 0x100, 0x1ff);

    CDataStream ss(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << txindex;
    const std::vector<unsigned char> v(ss.begin(), ss.end());
    // 4 bytes of version, 12 of position, 1 of count and 3 * 12 = 36 of spent positions.
    ASSERT_EQ(v.size(), 4u + 12u + 1u + 36u);
    EXPECT_EQ(std::vector<unsigned char>(v.begin(), v.begin() + 17),
              (std::vector<unsigned char>{0xc6, 0xa3, 0x10, 0x00, 1, 0, 0, 0, 8, 0, 0, 0, 89, 0, 0, 0, 3}));
    // A null position is stored as file 0xffffffff followed by two zeros.
    EXPECT_EQ(std::vector<unsigned char>(v.begin() + 17, v.begin() + 29),
              (std::vector<unsigned char>{0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, 0, 0, 0, 0}));
    CTxIndex back;
    ss >> back;
    EXPECT_EQ(back, txindex);

    // A forged count with nothing behind it fails the read instead of allocating.
    CDataStream ssForged(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssForged << int32_t(1) << CDiskTxPos(1, 2, 3);
    // The count claims 2147483647 positions of 12 bytes each, about 25 GB, while the stream ends
    // right after it.
    WriteCompactSize(ssForged, 0x7fffffffu);
    EXPECT_ANY_THROW(ssForged >> back);
}

TEST_F(BlockChainTest, LocatorIsDenseThenSparse)
{
    for (int i = 0; i < 30; i++) Add(false, 1000 + i);
    CBlockLocator locator(vEntries.back().get());
    std::vector<int> vHeights;
    // The last hash is the network's genesis constant, which is not a key of mapKeys. Looking it
    // up would insert a null pointer and then follow it, so the loop stops one short.
    for (size_t i = 0; i + 1 < locator.vBlockHashes.size(); i++)
        vHeights.push_back(mapKeys[locator.vBlockHashes[i]]->nHeight);
    // Twelve hashes go back one block at a time, from 29 to 18; then the step doubles: 2 to 16, 4
    // to 12, 8 to 4. A step of 16 from there would pass the genesis, so the walk ends and the
    // genesis hash is appended.
    EXPECT_EQ(vHeights, (std::vector<int>{29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 16, 12, 4}));
    EXPECT_EQ(locator.vBlockHashes.back(), hashGenesisBlock);

    fTestNet = true;
    // Set replaces the earlier hashes. From the first entry there are just two: its own made-up
    // hash and the constant of the network selected by fTestNet.
    locator.Set(vEntries.front().get());
    ASSERT_EQ(locator.vBlockHashes.size(), 2u);
    EXPECT_EQ(locator.vBlockHashes.back(), hashGenesisBlockTestNet);

    CDataStream ss(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ss << locator;
    ASSERT_EQ(ss.size(), 4u + 1u + 64u);
    EXPECT_EQ(static_cast<unsigned char>(ss[0]), 0x8f); // 80015
    EXPECT_EQ(static_cast<unsigned char>(ss[4]), 2);
    CBlockLocator back;
    ss >> back;
    EXPECT_EQ(back.vBlockHashes, locator.vBlockHashes);
    CDataStream ssHash(STREAM_TYPE_HASH, PROTOCOL_VERSION);
    ssHash << locator;
    // As with block records, the hash type drops the 4-byte version: 1 + 64 = 65.
    EXPECT_EQ(ssHash.size(), 65u);
}

// Fees are added on top of the subsidy in both functions. For stake, a coin age of 365 earns
// 7000000 units and an age of 1 earns 7000000 / 365 = 19178.08, rounded down to 19178.
TEST(Rewards, KnownAmounts)
{
    EXPECT_EQ(GetProofOfWorkReward(0), 5000000000LL);
    EXPECT_EQ(GetProofOfWorkReward(123), 5000000123LL);
    EXPECT_EQ(GetProofOfStakeReward(365, 0), 7000000);
    EXPECT_EQ(GetProofOfStakeReward(365, 500), 7000500);
    EXPECT_EQ(GetProofOfStakeReward(1, 0), 19178);
    EXPECT_EQ(GetProofOfStakeReward(0, 7), 7);
    // A coin age no supply could reach neither wraps nor exceeds the money range.
    EXPECT_EQ(GetProofOfStakeReward(std::numeric_limits<int64_t>::max(), 0), MAX_MONEY);
}

// The target doubles once at the start and once more for each day begun, up to the limit. From
// mantissa 0x00ffff, a span of 0 gives 0x01fffe, 1 to 86400 seconds give 0x03fffc, and 86401
// seconds begin a second day and give 0x07fff8.
TEST(Targets, ComputeMaxBits)
{
    EXPECT_EQ(ComputeMaxBits(bnProofOfWorkLimit, 0x1c00ffff, 0), 0x1c01fffeu);
    EXPECT_EQ(ComputeMaxBits(bnProofOfWorkLimit, 0x1c00ffff, 1), 0x1c03fffcu);
    EXPECT_EQ(ComputeMaxBits(bnProofOfWorkLimit, 0x1c00ffff, 86400), 0x1c03fffcu);
    EXPECT_EQ(ComputeMaxBits(bnProofOfWorkLimit, 0x1c00ffff, 86401), 0x1c07fff8u);
    EXPECT_EQ(ComputeMinWork(0x1e0fffff, 0), 0x1e0fffffu);
    EXPECT_EQ(ComputeMinWork(0x1c00ffff, 365LL * 86400), 0x1e0fffffu);
    EXPECT_EQ(ComputeMinStake(0x1c00ffff, 0, 0), 0x1c01fffeu);
    // A base that is no target gives the limit at once, whatever the span.
    EXPECT_EQ(ComputeMinWork(0, std::numeric_limits<int64_t>::max()), 0x1e0fffffu);
    // Here the sign bit 0x00800000 makes the base negative. Doubling zero or a negative number
    // does not bring it nearer the limit, so without the early return this span would mean about
    // 10^14 rounds.
    EXPECT_EQ(ComputeMinWork(0x04800001, std::numeric_limits<int64_t>::max()), 0x1e0fffffu);
}

TEST_F(BlockChainTest, NextTargetFirstBlocksGetTheLimit)
{
    EXPECT_EQ(GetNextTargetRequired(nullptr, false), 0x1e0fffffu);
    Add(false, 1000);
    SetTip();
    EXPECT_EQ(GetNextTargetRequired(pindexBest, false), 0x1e0fffffu);
    EXPECT_EQ(GetNextTargetRequired(pindexBest, true), 0x1e0fffffu);
    Add(false, 1060);
    Add(true, 1120);
    SetTip();
    // One block of each kind after the genesis: the second of each still gets the limit.
    EXPECT_EQ(GetNextTargetRequired(pindexBest, false), 0x1e0fffffu);
    // The genesis does not serve as an earlier block to measure from. It is proof of work itself,
    // and its 60-second gap to the next block would otherwise give 0x1c00ffff for that kind
    // instead of the limit.
    EXPECT_EQ(GetNextTargetRequired(pindexBest, true), 0x1e0fffffu);
}

TEST_F(BlockChainTest, NextTargetRetargets)
{
    struct Case {
        int64_t nGap;       // time from the second-last to the last proof-of-stake block
        uint32_t nExpected; // target after 0x1c00ffff
    };
    // The new target is old * (15 * 60 + 2 * gap) / (17 * 60). For a gap of 0 that is 0xffff * 900
    // / 1020 = 0xe1e1, and for 120 it is 0xffff * 1140 / 1020 = 0x11e1d.
    const Case cases[] = {
        {60, 0x1c00ffffu},  // on time: unchanged
        {-30, 0x1c00ffffu}, // backwards: as if on time
        {0, 0x1c00e1e1u},   // 15/17 of the old target
        {120, 0x1c011e1du}, // (900 + 240) / 1020
    };
    for (const Case& c : cases) {
        vEntries.clear();
        // Has to be cleared along with the entries: hashes start again at 1001, and emplace on a
        // key still present would keep the old pointer to a freed entry. The chain globals dangle
        // as well until SetTip below.
        mapKeys.clear();
        Add(false, 100000);
        Add(true, 100060);
        Add(false, 100100); // proof-of-work blocks between are skipped
        Add(true, static_cast<uint32_t>(100060 + c.nGap));
        SetTip(1000);
        EXPECT_EQ(GetNextTargetRequired(pindexBest, true), c.nExpected) << c.nGap;
        EXPECT_EQ(nTargetSpacing, 60u);
    }
}

// The spacing switch follows the best height, not the given block, and stays.
TEST_F(BlockChainTest, NextTargetSpacingFork)
{
    Add(false, 100000);
    Add(true, 100000, 0x1d3fffff);
    Add(true, 100180, 0x1d3fffff);
    // Below the fork a 180-second gap at 60-second spacing eases the target by
    // 1260/1020; from the fork on the same gap is on time.
    SetTip(SPACING_FORK_HEIGHT - 1);
    // 0x3fffff * 1260 / 1020 = 0x4f0f0d. This is above 0x1d3fffff, the stake limit that applies
    // from the fork on, so the easier target is possible only below it.
    EXPECT_EQ(GetNextTargetRequired(pindexBest, true), 0x1d4f0f0du);
    EXPECT_EQ(nTargetSpacing, 60u);

    SetTip(SPACING_FORK_HEIGHT);
    EXPECT_EQ(GetNextTargetRequired(pindexBest, true), 0x1d3fffffu);
    EXPECT_EQ(nTargetSpacing, 180u);
    // The previous result equals the new stake limit and could have come from capping. A harder
    // target that also comes back unchanged shows that the gap really counts as on time.
    vEntries[2]->nBits = 0x1c00ffff;
    EXPECT_EQ(GetNextTargetRequired(pindexBest, true), 0x1c00ffffu);
    vEntries[2]->nTime = 100000;
    // 0xffff * 720 / 1080 = 0xaaaa.
    EXPECT_EQ(GetNextTargetRequired(pindexBest, true), 0x1c00aaaau); // (4*180 + 0) / (6*180)
    // With no block given, the best height still selects the limit: the stake limit is the lower
    // one now, while the proof-of-work limit is unchanged.
    EXPECT_EQ(GetNextTargetRequired(nullptr, true), 0x1d3fffffu);
    EXPECT_EQ(GetNextTargetRequired(nullptr, false), 0x1e0fffffu);
    // Going back below the fork does not undo the switch.
    SetTip(SPACING_FORK_HEIGHT - 1);
    GetNextTargetRequired(pindexBest, true);
    EXPECT_EQ(nTargetSpacing, 180u);
}

TEST(Targets, CheckProofOfWork)
{
    const uint256 target = CBigNum().SetFromCompact(0x1c00ffff).getuint256();
    // A hash equal to the target is accepted; one more is refused.
    EXPECT_TRUE(CheckProofOfWork(target, 0x1c00ffff));
    EXPECT_TRUE(CheckProofOfWork(0, 0x1c00ffff));
    EXPECT_FALSE(CheckProofOfWork(target + 1, 0x1c00ffff));
    // Zero is the lowest possible hash and meets every positive target, so the refusals below come
    // from the check of the target itself.
    EXPECT_TRUE(CheckProofOfWork(0, 0x1e0fffff));
    EXPECT_FALSE(CheckProofOfWork(0, 0x1e100000)); // above the limit
    EXPECT_FALSE(CheckProofOfWork(0, 0x1f00ffff));
    EXPECT_FALSE(CheckProofOfWork(0, 0));
    EXPECT_FALSE(CheckProofOfWork(0, 0x04800001)); // negative
}

// Trust is 2^256 / (target + 1), rounded down. For 0x03000001 the target is 1, which gives 2^255;
// for 0x1f00ffff it is about 2^32 / 0xffff = 0x10001. A zero or negative target yields no trust
// instead of a huge value or a division by zero.
TEST(Targets, BlockTrust)
{
    struct Case {
        uint32_t nBits;
        uint256 trust;
    };
    const Case cases[] = {
        {0x1d00ffff, uint256(0x100010001ULL)},
        {0x1e0fffff, uint256(0x100001ULL)},
        {0x1d3fffff, uint256(0x4000010ULL)},
        {0x1f00ffff, uint256(0x10001ULL)},
        {0x03000001, uint256("0x8000000000000000000000000000000000000000000000000000000000000000")},
        {0, uint256(0)},
        {0x04800001, uint256(0)},
    };
    for (const Case& c : cases) {
        CBlockIndex index;
        index.nBits = c.nBits;
        EXPECT_EQ(index.GetBlockTrust(), c.trust) << std::hex << c.nBits;
    }
}

TEST_F(BlockChainTest, FindBlockByHeight)
{
    // With no chain the best height is -1, so even height 0 is out of range.
    EXPECT_EQ(FindBlockByHeight(0), nullptr);
    for (int i = 0; i < 40; i++) Add(i % 3 == 0, 1000 + 60 * i);
    SetTip();
    EXPECT_EQ(FindBlockByHeight(0), vEntries[0].get());
    EXPECT_EQ(FindBlockByHeight(39), pindexBest);
    EXPECT_EQ(FindBlockByHeight(-1), nullptr);
    EXPECT_EQ(FindBlockByHeight(40), nullptr);
    EXPECT_EQ(FindBlockByHeight(std::numeric_limits<int>::min()), nullptr);
    // The order mixes a step to the neighbour, a jump ahead and a jump back, because a search may
    // start from the block found last. The result must not depend on that starting point, and the
    // found block becomes the new one.
    for (int nHeight : {10, 11, 25, 3, 30}) {
        EXPECT_EQ(FindBlockByHeight(nHeight), vEntries[nHeight].get());
        EXPECT_EQ(pblockindexFBBHLast, vEntries[nHeight].get());
    }
}

TEST_F(BlockChainTest, InitialBlockDownload)
{
    fTestNet = true; // no checkpoint estimate to reach
    EXPECT_TRUE(IsInitialBlockDownload());
    const int64_t nNow = 1700000000;
    SetMockTime(nNow);
    Add(false, static_cast<uint32_t>(nNow - 2 * 86400));
    SetTip();
    // This call matters for more than its result: SetTip only assigns globals, so the function
    // first notices the new tip here and counts the 10 seconds from this moment.
    EXPECT_TRUE(IsInitialBlockDownload()); // a new, old tip
    SetMockTime(nNow + 9);
    EXPECT_TRUE(IsInitialBlockDownload());
    SetMockTime(nNow + 10);
    EXPECT_FALSE(IsInitialBlockDownload()); // stable for 10 seconds
    // The tip has just changed again, but it is only 60 seconds old. A download is reported only
    // if the tip is both newly changed and old.
    Add(false, static_cast<uint32_t>(nNow + 10 - 60));
    SetTip();
    EXPECT_FALSE(IsInitialBlockDownload()); // a new, recent tip
}

TEST(ChainQueries, UpdateTimeOnlyMovesForward)
{
    CBlock block;
    block.nTime = static_cast<uint32_t>(GetAdjustedTime() + 3600);
    const uint32_t nAhead = block.nTime;
    block.UpdateTime(nullptr);
    EXPECT_EQ(block.nTime, nAhead);
    block.nTime = 1000;
    block.UpdateTime(nullptr);
    // One second of slack keeps the comparison from depending on how the clock ticks between the
    // two readings.
    EXPECT_GE(block.nTime, static_cast<uint32_t>(GetAdjustedTime() - 1));
}

TEST(ChainQueries, WantedByOrphan)
{
    HOLD_LOCK(cs_main);
    CBlock orphanOld, orphanNew, orphanLone;
    orphanOld.hashPrevBlock = 0xaaa;
    orphanOld.nNonce = 1;
    // Taken once orphanOld is complete, since a later change to its header would change its hash
    // and break the link.
    orphanNew.hashPrevBlock = orphanOld.GetHash();
    orphanLone.hashPrevBlock = 0xbbb;
    mapOrphanBlocks[orphanOld.GetHash()] = &orphanOld;
    mapOrphanBlocks[orphanNew.GetHash()] = &orphanNew;
    // The walk goes from orphanNew to its parent orphanOld, whose own parent is not in the map;
    // that missing hash is the one to ask for. orphanLone is not in the map itself and simply
    // yields its previous hash.
    EXPECT_EQ(WantedByOrphan(&orphanNew), uint256(0xaaa));
    EXPECT_EQ(WantedByOrphan(&orphanOld), uint256(0xaaa));
    EXPECT_EQ(WantedByOrphan(&orphanLone), uint256(0xbbb));
    // The map holds addresses of local blocks, so it must be emptied before they go out of scope.
    mapOrphanBlocks.clear();
}

namespace {

// Counts the calls and keeps the arguments of the last one. The flags start out opposite to what
// the test expects, so an expected value proves that the call wrote it. GetDebit returns nDebit
// for whatever transaction it is asked about.
class FakeWallet : public CWalletInterface
{
public:
    int64_t nDebit = 0;
    int nAdded = 0, nDisabled = 0, nResent = 0;
    bool fLastFindBlock = true, fLastUpdate = false;
    const CBlock* pLastBlock = nullptr;

    bool AddToWalletIfInvolvingMe(const CTransaction&, const CBlock* pblock, bool fUpdate, bool fFindBlock) override
    {
        nAdded++;
        pLastBlock = pblock;
        fLastUpdate = fUpdate;
        fLastFindBlock = fFindBlock;
        return true;
    }
    int64_t GetDebit(const CTransaction&) const override { return nDebit; }
    void DisableTransaction(const CTransaction&) override { nDisabled++; }
    void ResendWalletTransactions(bool) override { nResent++; }
    void SetBestChain(const CBlockLocator&) override {}
    void UpdatedTransaction(const uint256&) override {}
};

} // namespace

TEST(ChainQueries, WalletForwarding)
{
    HOLD_LOCK(cs_main);
    FakeWallet walletMine, walletOther;
    walletMine.nDebit = 5;
    RegisterWallet(&walletMine);
    RegisterWallet(&walletOther);

    CTransaction txStake;
    txStake.vin.emplace_back(COutPoint(uint256(5), 0));
    txStake.vout.emplace_back(0, CScript());
    txStake.vout.emplace_back(100, CScript() << OP_CHECKSIG);
    CTransaction txPlain;
    txPlain.vin.emplace_back(COutPoint(uint256(6), 0));
    txPlain.vout.emplace_back(100, CScript() << OP_CHECKSIG);
    CBlock block;

    SyncWithWallets(txPlain, &block, true, true);
    EXPECT_EQ(walletMine.nAdded, 1);
    EXPECT_EQ(walletOther.nAdded, 1);
    EXPECT_EQ(walletMine.pLastBlock, &block);
    EXPECT_TRUE(walletMine.fLastUpdate);
    // The last argument of SyncWithWallets selects connecting or disconnecting and is not passed
    // on as fFindBlock, which stays false.
    EXPECT_FALSE(walletMine.fLastFindBlock);

    SyncWithWallets(txPlain, &block, true, false); // not a coinstake: ignored
    SyncWithWallets(txStake, &block, true, false);
    // walletMine reports a debit for both transactions, so a count of exactly 1 shows that the
    // plain one was passed over for not being a coinstake, not for lack of a debit.
    EXPECT_EQ(walletMine.nDisabled, 1);
    EXPECT_EQ(walletOther.nDisabled, 0); // the stake spent none of its coins

    ResendWalletTransactions(true);
    EXPECT_EQ(walletOther.nResent, 1);

    UnregisterWallet(&walletMine);
    // Removing a wallet that is no longer registered must do no harm. The set holds raw pointers
    // to these locals, so both have to be out before the test returns.
    UnregisterWallet(&walletMine);
    UnregisterWallet(&walletOther);
    EXPECT_TRUE(setpwalletRegistered.empty());
}
