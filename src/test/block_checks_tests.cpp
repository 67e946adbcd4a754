// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The checks a block passes by itself, the merkle tree, the block signature, the
// median time past and the orphan-block pool. Proof-of-stake blocks need no
// proof of work, so most cases are built on a signed stake block.

#include "checkpoints.h"
#include "hash.h"
#include "key.h"
#include "main.h"
#include "main_orphans.h"
#include "script.h"
#include "test/chain_fixture.h"
#include "test/test_chain.h"
#include "util.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Both the default block time and the mocked clock, so a default block sits at zero drift and the
// +600 and +601 cases measure the limit exactly.
const uint32_t BLOCK_TIME = 1500000000;

// The secret is the hash of the label, so a label gives the same key on every run. Throws when the
// hash is refused as a secret.
CKey FixedKey(const std::string& strLabel)
{
    const uint256 hash = Hash(strLabel.begin(), strLabel.end());
    CKey key;
    if (!key.SetSecret(CSecret(hash.begin(), hash.end()), true)) throw std::runtime_error("bad fixed key");
    return key;
}

// A proof-of-stake block that passes every check: coinbase with two empty
// outputs, a coinstake paying to the signing key, the block signed.
struct CStakeBlockFixture
{
    CKey key = FixedKey("block checks stake key");

    // hashPrev goes into the header and also picks the coinstake's input. Blocks made on different
    // parents therefore differ in both hash and stake, which the orphan tests rely on.
    CBlock Make(uint32_t nTime = BLOCK_TIME, const uint256& hashPrev = uint256(7)) const
    {
        CBlock block;
        block.nVersion = 6;
        block.hashPrevBlock = hashPrev;
        block.nTime = nTime;
        block.nBits = 0x1e0fffff;

        CTransaction coinbase;
        coinbase.nTime = nTime;
        coinbase.vin.resize(1);
        // Two one-byte pushes: a coinbase script needs at least two bytes, and the 5 alone would
        // make one.
        coinbase.vin[0].scriptSig = CScript() << 5 << OP_0;
        coinbase.vout.assign(2, CTxOut(0, CScript()));

        CTransaction coinstake;
        coinstake.nTime = nTime;
        coinstake.vin.resize(1);
        // Hashing the parent hash gives a non-null input, so the transaction cannot pass for a
        // coinbase, and a different one for each parent.
        coinstake.vin[0].prevout = COutPoint(Hash(hashPrev.begin(), hashPrev.end()), 0);
        // A placeholder of signature length. CheckBlock does not verify input signatures, so its
        // content does not matter here.
        coinstake.vin[0].scriptSig = CScript() << std::vector<unsigned char>(72, 1);
        // The empty first output, followed by a paying one, is what marks a coinstake.
        coinstake.vout.push_back(CTxOut(0, CScript()));
        // The block signature is checked against the public key in this output, so the key must
        // stand here in full and be the one Finish signs with.
        coinstake.vout.push_back(CTxOut(50 * UNITS_PER_COIN, CScript() << key.GetPubKey() << OP_CHECKSIG));

        block.vtx = {coinbase, coinstake};
        Finish(block);
        return block;
    }

    // Merkle root and signature after a change.
    void Finish(CBlock& block) const
    {
        // The root is part of the header that GetHash covers, so it must be set before signing. In
        // the other order the signature would belong to another hash.
        block.hashMerkleRoot = block.BuildMerkleTree();
        block.vchBlockSig.clear();
        if (!key.Sign(block.GetHash(), block.vchBlockSig)) throw std::runtime_error("cannot sign");
    }
};

// An unsigned payment with one input and one output. Equal arguments give equal hashes, which the
// duplicate case uses; another nSeed spends another made-up input.
CTransaction PlainTx(uint32_t nTime, int64_t nValue, int nSeed)
{
    CTransaction tx;
    tx.nTime = nTime;
    tx.vin.resize(1);
    tx.vin[0].prevout = COutPoint(uint256(static_cast<uint64_t>(1000 + nSeed)), 0);
    tx.vout.push_back(CTxOut(nValue, CScript() << OP_1));
    return tx;
}

// The lock is a member, so it is taken before SetUp and released after TearDown, and both resets
// of the chain state run under cs_main.
class BlockChecksTest : public ::testing::Test
{
protected:
    // The tests read and change the chain state, which cs_main guards.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    CStakeBlockFixture fixture;

    // No chain, no orphans and no checkpoint: whatever other tests left behind
    // would change what ProcessBlock decides.
    void SetUp() override
    {
        ResetChainState();
        SetMockTime(BLOCK_TIME);
    }
    void TearDown() override
    {
        // Zero hands the clock back to real time, so tests run later do not see a frozen one.
        SetMockTime(0);
        ResetChainState();
    }
};

} // namespace

TEST_F(BlockChecksTest, MerkleRootPairsAnOddLastEntryWithItself)
{
    // Coinbase, coinstake and one payment make three leaves, so c has no partner and is hashed
    // with itself: root = H(H(a,b), H(c,c)).
    CBlock block = fixture.Make();
    block.vtx.push_back(PlainTx(BLOCK_TIME, 1, 1));
    const uint256 a = block.vtx[0].GetHash(), b = block.vtx[1].GetHash(), c = block.vtx[2].GetHash();
    const uint256 ab = Hash(a.begin(), a.end(), b.begin(), b.end());
    const uint256 cc = Hash(c.begin(), c.end(), c.begin(), c.end());
    const uint256 root = Hash(ab.begin(), ab.end(), cc.begin(), cc.end());
    EXPECT_EQ(block.BuildMerkleTree(), root);
    EXPECT_EQ(block.vMerkleTree.size(), 6u); // 3 leaves, 2 pairs, the root

    // The two smallest trees: no transactions give a zero root, and a single transaction's hash is
    // the root itself, with no further hashing.
    CBlock empty;
    EXPECT_EQ(empty.BuildMerkleTree(), uint256(0));
    EXPECT_EQ(GenesisBlockForTest(false).BuildMerkleTree(), GenesisBlockForTest(false).vtx[0].GetHash());
}

TEST_F(BlockChecksTest, GenesisBlocksPassEveryCheckAndAChangedNonceFailsProofOfWork)
{
    // The limit and fTestNet are globals. Each round sets the pair for its network, because a
    // genesis block is checked against the limit of its own network.
    const CBigNum bnLimitSaved = bnProofOfWorkLimit;
    for (bool fTestNetwork : {false, true}) {
        fTestNet = fTestNetwork;
        bnProofOfWorkLimit = fTestNetwork ? bnProofOfWorkLimitTestNet : bnLimitSaved;
        CBlock genesis = GenesisBlockForTest(fTestNetwork);
        EXPECT_TRUE(genesis.CheckBlock(true, true, true));
        EXPECT_EQ(genesis.nMisbehaviour, 0);
        genesis.nNonce ^= 1;
        EXPECT_FALSE(genesis.CheckBlock(true, true, true));
        EXPECT_EQ(genesis.nMisbehaviour, 50);
        // Clears the 50 from the failed call. With the proof-of-work check off, the same changed
        // block passes, so the nonce broke nothing else.
        genesis.nMisbehaviour = 0;
        EXPECT_TRUE(genesis.CheckBlock(false, true, true));
    }
    fTestNet = false;
    bnProofOfWorkLimit = bnLimitSaved;
}

TEST_F(BlockChecksTest, ProofOfWorkBlockSignatureMustBeEmpty)
{
    CBlock genesis = GenesisBlockForTest(false);
    EXPECT_TRUE(genesis.CheckBlockSignature());
    genesis.vchBlockSig = {0x30, 0x01};
    EXPECT_FALSE(genesis.CheckBlockSignature());
    EXPECT_TRUE(genesis.CheckBlock(true, true, true)); // the signature is asked of stake blocks only
}

TEST_F(BlockChecksTest, EachRuleRefusesWithItsScore)
{
    struct Case
    {
        const char* name;
        // Receives a valid block to change in place, and the fixture to build another one or to
        // seal the changed one again.
        std::function<void(CBlock&, const CStakeBlockFixture&)> mutate;
        bool fValid;
        // The block's misbehaviour afterwards. A refusal with 0 is a block turned down without
        // penalty, such as one too far in the future.
        int nScore;
    };
    // Mutations that alter transactions call Finish, so that the named rule fails and not the
    // merkle root or the signature. Cases aimed at those two skip it or undo part of it.
    const Case cases[] = {
        {"valid", [](CBlock&, const CStakeBlockFixture&) {}, true, 0},
        {"no transactions", [](CBlock& b, const CStakeBlockFixture&) { b.vtx.clear(); }, false, 100},
        {"time at the drift limit",
         [](CBlock& b, const CStakeBlockFixture& f) { b = f.Make(BLOCK_TIME + 600); }, true, 0},
        {"time past the drift limit",
         [](CBlock& b, const CStakeBlockFixture& f) { b = f.Make(BLOCK_TIME + 601); }, false, 0},
        {"first tx not coinbase",
         [](CBlock& b, const CStakeBlockFixture& f) {
             // A coinbase is recognised by its null input, so a real prevout turns the first
             // transaction into an ordinary one.
             b.vtx[0].vin[0].prevout = COutPoint(uint256(3), 0);
             f.Finish(b);
         },
         false, 100},
        {"second coinbase",
         [](CBlock& b, const CStakeBlockFixture& f) {
             b.vtx.push_back(b.vtx[0]);
             // One more opcode gives the copy its own hash, so the block does not also break the
             // duplicate rule.
             b.vtx.back().vin[0].scriptSig << OP_1;
             f.Finish(b);
         },
         false, 100},
        {"coinbase too early",
         [](CBlock& b, const CStakeBlockFixture& f) {
             // One second beyond the 600 a coinbase may lie before its block.
             b.vtx[0].nTime = BLOCK_TIME - 601;
             f.Finish(b);
         },
         false, 50},
        {"stake coinbase with one output",
         [](CBlock& b, const CStakeBlockFixture& f) {
             b.vtx[0].vout.resize(1);
             f.Finish(b);
         },
         false, 0},
        {"stake coinbase paying a value",
         [](CBlock& b, const CStakeBlockFixture& f) {
             b.vtx[0].vout[1].nValue = 1;
             f.Finish(b);
         },
         false, 0},
        {"second coinstake",
         [](CBlock& b, const CStakeBlockFixture& f) {
             CTransaction tx = b.vtx[1];
             // Another output index changes the hash, so this is a second coinstake and not a
             // repeated transaction.
             tx.vin[0].prevout.n = 1;
             b.vtx.push_back(tx);
             f.Finish(b);
         },
         false, 100},
        {"coinstake time differs",
         [](CBlock& b, const CStakeBlockFixture& f) {
             b.vtx[1].nTime = BLOCK_TIME - 1;
             f.Finish(b);
         },
         false, 50},
        {"signature of another block",
         [](CBlock& b, const CStakeBlockFixture& f) {
             // The saved signature is valid, but for the header before the nonce changed. Finish
             // runs in between and the old signature is then put back. A stake block's nonce is
             // free to change, as it needs no proof of work.
             std::vector<unsigned char> vchSig = b.vchBlockSig;
             b.nNonce = 1;
             f.Finish(b);
             b.vchBlockSig = vchSig;
         },
         false, 100},
        {"empty signature", [](CBlock& b, const CStakeBlockFixture&) { b.vchBlockSig.clear(); }, false, 100},
        {"stake to a key hash cannot sign",
         [](CBlock& b, const CStakeBlockFixture& f) {
             // A key-hash script holds only the hash, so there is no public key to check the block
             // signature against, even though Finish signs with the right key.
             b.vtx[1].vout[1].scriptPubKey.SetDestination(f.key.GetPubKey().GetID());
             f.Finish(b);
         },
         false, 100},
        {"transaction check fails with the transaction's score",
         [](CBlock& b, const CStakeBlockFixture& f) {
             b.vtx.push_back(PlainTx(BLOCK_TIME, -1, 1));
             f.Finish(b);
         },
         false, 100},
        {"transaction later than the block",
         [](CBlock& b, const CStakeBlockFixture& f) {
             b.vtx.push_back(PlainTx(BLOCK_TIME + 1, 1, 1));
             f.Finish(b);
         },
         false, 50},
        {"duplicate transaction",
         [](CBlock& b, const CStakeBlockFixture& f) {
             // Equal arguments make three identical transactions, so the five in the block have
             // only three distinct hashes.
             b.vtx.push_back(PlainTx(BLOCK_TIME, 1, 1));
             b.vtx.push_back(PlainTx(BLOCK_TIME, 1, 1));
             b.vtx.push_back(PlainTx(BLOCK_TIME, 1, 1));
             f.Finish(b);
         },
         false, 100},
        {"too many signature operations",
         [](CBlock& b, const CStakeBlockFixture& f) {
             CTransaction tx = PlainTx(BLOCK_TIME, 1, 1);
             // 10,001 operations at 20 each count 200,020, past the 200,000 a block may hold.
             for (int i = 0; i < 10001; i++) tx.vout[0].scriptPubKey << OP_CHECKMULTISIG; // 20 each
             b.vtx.push_back(tx);
             f.Finish(b);
         },
         false, 100},
        {"merkle root mismatch",
         [](CBlock& b, const CStakeBlockFixture& f) {
             b.hashMerkleRoot = uint256(1);
             // Signed by hand because Finish would rebuild the correct root. The signature fits
             // the wrong root, which leaves the root as the only fault.
             b.vchBlockSig.clear();
             f.key.Sign(b.GetHash(), b.vchBlockSig);
         },
         false, 100},
    };
    for (const Case& c : cases) {
        // A new block for each case, so that neither a mutation nor its score carries over to the
        // next.
        CBlock block = fixture.Make();
        c.mutate(block, fixture);
        EXPECT_EQ(block.CheckBlock(true, true, true), c.fValid) << c.name;
        EXPECT_EQ(block.nMisbehaviour, c.nScore) << c.name;
    }
}

TEST_F(BlockChecksTest, SignatureAndMerkleChecksCanBeSwitchedOff)
{
    CBlock block = fixture.Make();
    block.vchBlockSig.clear();
    EXPECT_TRUE(block.CheckBlock(true, true, false));
    // The root is in the signed header, so changing it would break a signature as well; that check
    // stays off while the merkle check is switched off too.
    block.hashMerkleRoot = uint256(1);
    EXPECT_TRUE(block.CheckBlock(true, false, false));
}

TEST_F(BlockChecksTest, SizeLimitIsTenMillionBytes)
{
    // The merkle and signature checks are off, so padding needs no re-signing.
    CBlock block = fixture.Make();
    block.vtx.push_back(PlainTx(BLOCK_TIME, 1, 2));
    // Refers into block.vtx, so no transaction may be added while it is in use.
    CScript& script = block.vtx[2].vout[0].scriptPubKey;
    // Counts the one-byte script and its one-byte length. Were nBase 500 and the limit 10,000,000,
    // the script would grow to 9,999,497 bytes: 500 + 9,999,496 more script bytes + 4 more length
    // bytes = 10,000,000.
    const size_t nBase = ::GetSerializeSize(block, SERTYPE_NETWORK, PROTOCOL_VERSION);
    // A script of 65,536 bytes or more takes a 5-byte length instead of 1.
    script.resize(MAX_BLOCK_SIZE - nBase - 4 + script.size(), OP_NOP);
    ASSERT_EQ(::GetSerializeSize(block, SERTYPE_NETWORK, PROTOCOL_VERSION), MAX_BLOCK_SIZE);
    EXPECT_TRUE(block.CheckBlock(true, false, false));

    // The length prefix stays at 5 bytes, so this adds exactly one byte to the block.
    script.push_back(OP_NOP);
    EXPECT_FALSE(block.CheckBlock(true, false, false));
    EXPECT_EQ(block.nMisbehaviour, 100);
}

TEST_F(BlockChecksTest, CoinbaseMaturityBecomesFiftyOnceTheChainHasTwoBlocks)
{
    CBlockIndex tip;
    CBlockIndex* pindexBestSaved = pindexBest;
    const int nBestHeightSaved = nBestHeight;
    // Points the global at a local entry, so it must be put back before the test returns.
    pindexBest = &tip;
    const CBlock block = fixture.Make();
    for (int nHeight : {1, 2}) {
        // CheckBlock changes this global as a side effect. Setting it in each round shows whether
        // that call moved it: it stays 10 at height 1 and becomes 50 at height 2.
        nCoinbaseMaturity = 10;
        nBestHeight = nHeight;
        block.CheckBlock(true, true, true);
        EXPECT_EQ(nCoinbaseMaturity, nHeight >= 2 ? 50 : 10);
    }
    pindexBest = pindexBestSaved;
    nBestHeight = nBestHeightSaved;
    nCoinbaseMaturity = 50;
}

TEST(BlockIndexQueries, MedianTimePastAndSuperMajority)
{
    // Times out of order: 1000, 900, 1100, ... ; versions alternate 5 and 7.
    std::vector<std::unique_ptr<CBlockIndex>> vChain;
    for (int i = 0; i < 15; i++) {
        vChain.emplace_back(new CBlockIndex());
        // Gives 1000, 900, 1020, 1030, 900, 1050 and so on: every third entry falls back to 900,
        // so height order is not time order.
        vChain.back()->nTime = 1000 + (i % 3 == 1 ? -100 : i * 10);
        vChain.back()->nVersion = (i % 2) ? 7 : 5;
        // The entries live on the heap, so these raw pointers stay valid while the vector grows.
        vChain.back()->pprev = i ? vChain[i - 1].get() : nullptr;
    }
    EXPECT_EQ(vChain[0]->GetMedianTimePast(), 1000);
    std::vector<int64_t> vTimes;
    // The median covers the block and its ten predecessors, entries 4 to 14. Sorted, they are four
    // times 900, then 1050, 1060, 1080 and up, so the middle one, vTimes[5], is 1060.
    for (int i = 4; i <= 14; i++) vTimes.push_back(vChain[i]->nTime);
    std::sort(vTimes.begin(), vTimes.end());
    EXPECT_EQ(vChain[14]->GetMedianTimePast(), vTimes[5]);

    // Entries 14 back to 5 hold versions 5,7,5,... : five of ten are 7.
    EXPECT_TRUE(CBlockIndex::IsSuperMajority(7, vChain[14].get(), 5, 10));
    EXPECT_FALSE(CBlockIndex::IsSuperMajority(7, vChain[14].get(), 6, 10));
    EXPECT_FALSE(CBlockIndex::IsSuperMajority(7, vChain[1].get(), 2, 10)); // runs out of blocks
}

TEST_F(BlockChecksTest, OrphanIsHeldOnceAndRepeatedStakeIsRefused)
{
    // No block with hash 99 is indexed, so ProcessBlock holds this one as an orphan and still
    // returns true.
    CBlock block = fixture.Make(BLOCK_TIME, uint256(99));
    EXPECT_TRUE(ProcessBlock(nullptr, &block));
    EXPECT_EQ(mapOrphanBlocks.count(block.GetHash()), 1u);
    EXPECT_EQ(setStakeSeenOrphan.count(block.GetProofOfStake()), 1u);
    EXPECT_FALSE(ProcessBlock(nullptr, &block)); // already held

    // Same stake, another block: refused while no orphan waits for it.
    CBlock twin = block;
    // The nonce changes the block hash but not the coinstake, so both blocks carry the same proof
    // of stake.
    twin.nNonce = 1;
    fixture.Finish(twin);
    EXPECT_FALSE(ProcessBlock(nullptr, &twin));
    EXPECT_EQ(mapOrphanBlocks.size(), 1u);

    // Erasing must clear the block, its entry by parent, its stake and its bytes. A stake left
    // behind would go on refusing blocks that use it.
    EraseOrphanBlock(block.GetHash());
    EXPECT_TRUE(mapOrphanBlocks.empty());
    EXPECT_TRUE(mapOrphanBlocksByPrev.empty());
    EXPECT_TRUE(setStakeSeenOrphan.empty());
    EXPECT_EQ(OrphanBlocksBytes(), 0u);
}

TEST_F(BlockChecksTest, OrphanPoolIsBoundedByCountAndBytesAndKeepsTheNewest)
{
    std::vector<uint256> vHashes;
    for (int i = 0; i < 40; i++) {
        // Each block has its own parent and so its own stake, which is why the pool, the index by
        // parent and the stake set must all have the same size below.
        CBlock block = fixture.Make(BLOCK_TIME, uint256(static_cast<uint64_t>(500 + i)));
        vHashes.push_back(block.GetHash());
        AddOrphanBlock(block);
    }
    const uint64_t nBytesEach = OrphanBlocksBytes() / 40;
    // Returns the number evicted: 40 held less 30 allowed is 10. The byte bound is far above what
    // these small blocks take, so only the count decides.
    EXPECT_EQ(LimitOrphanBlocks(30, 1000000, vHashes.back()), 10u);
    EXPECT_EQ(mapOrphanBlocks.size(), 30u);
    EXPECT_EQ(mapOrphanBlocksByPrev.size(), 30u);
    EXPECT_EQ(setStakeSeenOrphan.size(), 30u);
    EXPECT_EQ(mapOrphanBlocks.count(vHashes.back()), 1u);

    // Now the bytes decide: room for about five average blocks, well under the 30 allowed by
    // count.
    LimitOrphanBlocks(30, nBytesEach * 5, vHashes.back());
    EXPECT_LE(OrphanBlocksBytes(), nBytesEach * 5 + 5);
    EXPECT_EQ(mapOrphanBlocks.count(vHashes.back()), 1u);

    // The kept block alone is never evicted, whatever the bound.
    LimitOrphanBlocks(0, 0, vHashes.back());
    EXPECT_EQ(mapOrphanBlocks.size(), 1u);
    EXPECT_EQ(mapOrphanBlocks.begin()->first, vHashes.back());
}

TEST_F(BlockChecksTest, ProcessBlockKeepsTheOrphanPoolWithinItsCount)
{
    // Fill the pool to its bound directly, then let ProcessBlock add one more.
    for (unsigned int i = 0; i < MAX_ORPHAN_BLOCKS; i++) {
        CBlock block = fixture.Make(BLOCK_TIME, uint256(static_cast<uint64_t>(10000 + i)));
        // Added without ProcessBlock, so nothing is evicted while the pool fills.
        AddOrphanBlock(block);
    }
    CBlock block = fixture.Make(BLOCK_TIME, uint256(static_cast<uint64_t>(99999)));
    EXPECT_TRUE(ProcessBlock(nullptr, &block));
    // One more would make MAX_ORPHAN_BLOCKS + 1, so ProcessBlock must have evicted an older orphan
    // and not the block just received.
    EXPECT_EQ(mapOrphanBlocks.size(), static_cast<size_t>(MAX_ORPHAN_BLOCKS));
    EXPECT_EQ(mapOrphanBlocks.count(block.GetHash()), 1u);
}

TEST(DevFund, EachNetworkPaysItsOwnKeyHash)
{
    const std::pair<bool, const char*> nets[] = {{false, "0f7ee5628e2465db166bddd9ebfa506165184bab"},
                                                 {true, "01cd8155279af31b425019e0d21789eec6d54ca0"}};
    for (const auto& net : nets) {
        // The address and the script both follow this global, so it is set before either is asked
        // for.
        fTestNet = net.first;
        EXPECT_EQ(GetDevFundAddress().size(), 34u);
        const CScript script = GetDevFundScript();
        // OP_DUP OP_HASH160 <20 bytes> OP_EQUALVERIFY OP_CHECKSIG
        ASSERT_EQ(script.size(), 25u) << net.first;
        // Skips three bytes, the two opcodes and the push length, and compares the 20 bytes of the
        // key hash.
        EXPECT_EQ(HexStr(script.begin() + 3, script.begin() + 23), net.second);
    }
    // Later tests expect the main network.
    fTestNet = false;
}
