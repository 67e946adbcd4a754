// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The rules a block meets against its chain: every refusal of ProcessBlock,
// AcceptBlock and ConnectBlock, and for each bound a block just inside it. A
// row connects a prefix of the main fixture chain, takes a fixture block on top
// of it and changes one thing, signing or mining it again so that nothing else
// is broken, and submits it from a peer. The result, the block's and the
// peer's misbehaviour and the refusal lines of the log must all be as listed,
// with the input scripts checked on worker threads.

#include "test/chain_fixture.h"

#include "net.h"
#include "scriptcheck.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Blocks of the main fixture the rows start from, by index (height - 1).
const size_t WORK = 40;     // proof of work, coinbase only
const size_t WORK_FEE = 54; // proof of work with a payment
const size_t STAKE = 71;    // proof of stake with a payment
const int64_t PAYMENT_FEE = 10 * MIN_TX_FEE; // what every fixture payment pays
const uint32_t TEN_DAYS = 10 * 24 * 60 * 60;

const std::vector<CBlock>& MainChain() { return ChainFixtureBlocks(CHAIN_FIXTURE_MAIN); }

// Two stake blocks beside the main chain; the first one's parent is the main
// block at index STAKE - 1.
const std::vector<CBlock>& LightFork() { return ChainFixtureBlocks(CHAIN_FIXTURE_FORK_LIGHT); }

// A proof-of-work block on the main tip whose coinbase claims one unit too many.
const CBlock& OverpayingWorkBlock() { return ChainFixtureBlocks(CHAIN_FIXTURE_BAD_REWARD).at(0); }

CBlock Main(size_t nIndex) { return MainChain().at(nIndex); }

// The main block at nIndex changed by change, then signed or mined again.
CBlock MainWith(size_t nIndex, const std::function<void(CBlock&)>& change)
{
    CBlock block = Main(nIndex);
    change(block);
    ResealChainFixtureBlock(block);
    return block;
}

void SetSyncCheckpoint(const uint256& hash)
{
    HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
    Checkpoints::hashSyncCheckpoint = hash;
}

void SetPendingCheckpoint(const uint256& hash)
{
    HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
    Checkpoints::hashPendingCheckpoint = hash;
}

// The coinstake of a mutated stake block signed again for its kernel input,
// then the block sealed.
void ResignCoinstake(CBlock& block)
{
    CTransaction& txStake = block.vtx[1];
    CChainFixtureKeyStore keystore;
    if (!SignSignature(keystore, ChainFixtureTx(MainChain(), txStake.vin[0].prevout.hash), txStake, 0))
        throw std::runtime_error("coinstake not signed");
    ResealChainFixtureBlock(block);
}

// Another block with the same stake: one byte more in the coinbase script,
// after the height.
CBlock Twin(CBlock block)
{
    block.vtx[0].vin[0].scriptSig << OP_0;
    ResealChainFixtureBlock(block);
    return block;
}

// The coinbase script that pushes nHeight alone.
CScript HeightPush(size_t nHeight) { return CScript() << static_cast<int>(nHeight); }

// A coinbase final only above nLockTime as a height.
void LockCoinbaseUntil(CBlock& block, uint32_t nLockTime)
{
    block.vtx[0].nLockTime = nLockTime;
    block.vtx[0].vin[0].nSequence = 0;
}

// The first light-fork block with the target nBits, the synchronized
// checkpoint at its parent.
CBlock LightForkWithTarget(uint32_t nBits)
{
    CBlock block = LightFork().at(0);
    SetSyncCheckpoint(block.hashPrevBlock);
    block.nBits = nBits;
    ResealChainFixtureBlock(block);
    return block;
}

// The first light-fork block on the main network under the checkpoint policy
// nMode, the synchronized checkpoint at the main block at nIndex.
CBlock LightForkOnMainNetwork(size_t nIndex, int nMode)
{
    SetSyncCheckpoint(Main(nIndex).GetHash());
    fTestNet = false;
    CheckpointsMode = nMode;
    return LightFork().at(0);
}

// Submits a block the row's chain state needs; throws when it is refused.
void Submit(CBlock block)
{
    if (!ProcessBlock(nullptr, &block)) throw std::runtime_error("setup block refused: " + block.GetHash().GetHex());
}

// The overpaying fixture block with its reward mended, moved onto pindexPrev
// at nTime, with the target it needs there and a coinbase script of the height
// and a zero (a coinbase script has two bytes at least); then changed by
// change, when given, and mined.
CBlock WorkBlockOn(const CBlockIndex* pindexPrev, uint32_t nTime, const std::function<void(CBlock&)>& change = nullptr)
{
    CBlock block = OverpayingWorkBlock();
    block.hashPrevBlock = pindexPrev->GetBlockHash();
    block.nTime = nTime;
    block.nBits = GetNextTargetRequired(pindexPrev, false);
    CTransaction& txCoinBase = block.vtx[0];
    txCoinBase.nTime = nTime;
    txCoinBase.vin[0].scriptSig = CScript() << (pindexPrev->nHeight + 1) << OP_0;
    txCoinBase.vout[0].nValue = GetProofOfWorkReward(0) - devCoin;
    if (change) change(block);
    ResealChainFixtureBlock(block);
    return block;
}

// A work block on the test network's target takes some 65,000 tries of the
// chained hash. Most rows that need new work blocks therefore run under a
// proof-of-work limit 2^12 times easier and build on the first fixture block:
// the second block's target is the limit (the first blocks are not retargeted)
// and the blocks after it stay near it, so a nonce takes a few tries. The rest
// submit targets they choose below the widened limit. Nothing these rows test
// depends on the target.
void WidenWorkLimit() { bnProofOfWorkLimit = CBigNum(~uint256(0) >> 4); }

// Under the widened limit, accepts a work block at the second height, nAfter
// seconds after the first block, and returns its entry.
const CBlockIndex* AcceptSecondBlock(uint32_t nAfter)
{
    WidenWorkLimit();
    Submit(WorkBlockOn(pindexBest, pindexBest->nTime + nAfter));
    return pindexBest;
}

// Under the widened limit, a work block on the first block with one change.
CBlock SecondBlockWith(const std::function<void(CBlock&)>& change)
{
    WidenWorkLimit();
    return WorkBlockOn(pindexBest, pindexBest->nTime + 60, change);
}

// Moves the heights of the whole block index so that the tip stands at
// nTipHeight: rules that depend on the height alone then meet their bound on
// a chain this long. Only the entries in memory change.
void LiftChain(int nTipHeight)
{
    const int nBy = nTipHeight - nBestHeight;
    for (std::pair<const uint256, CBlockIndex*>& item : mapBlockIndex) item.second->nHeight += nBy;
    nBestHeight = nTipHeight;
    pblockindexFBBHLast = nullptr;
}

// Under the widened limit, the work block at WORK + 1 beside the main one, ten
// days after its parent, which holds the synchronized checkpoint, and with the
// target nBits.
CBlock WorkSiblingTenDaysOn(uint32_t nBits)
{
    WidenWorkLimit();
    SetSyncCheckpoint(Main(WORK).GetHash());
    return MainWith(WORK + 1, [nBits](CBlock& b) {
        b.nTime = b.vtx[0].nTime = Main(WORK).nTime + TEN_DAYS;
        b.nBits = nBits;
    });
}

// The stake block at STAKE with a payment into a pay-to-script-hash output and
// a second payment that spends it, its redeem script counting one signature
// operation; the second payment's output script is padded with operations
// until the block counts exactly nSigOps.
CBlock StakeBlockWithSigOps(unsigned int nSigOps)
{
    CBlock block = Main(STAKE);
    const CScript redeem = CScript() << OP_0 << OP_IF << OP_CHECKSIG << OP_ENDIF << OP_1;
    CScript scriptHash;
    scriptHash.SetDestination(CScriptID(Sha256Ripemd160(redeem.begin(), redeem.end())));
    const CTransaction* ptxCoin = UnspentMatureCoinBase(MainChain(), static_cast<int>(STAKE) + 1);
    if (!ptxCoin) throw std::runtime_error("no mature fixture coin");
    const CTransaction txToScript = SpendChainFixtureOutput(*ptxCoin, 0, block.nTime, PAYMENT_FEE, scriptHash);

    CTransaction txFromScript;
    txFromScript.nTime = block.nTime;
    txFromScript.vin.emplace_back(COutPoint(txToScript.GetHash(), 0),
                                  CScript() << valtype(redeem.begin(), redeem.end()));
    txFromScript.vout.emplace_back(txToScript.vout[0].nValue - PAYMENT_FEE, CScript());
    block.vtx.push_back(txToScript);

    unsigned int nCounted = 1; // the redeem script's
    for (const CTransaction& tx : block.vtx) nCounted += tx.GetLegacySigOpCount();
    if (nCounted > nSigOps) throw std::runtime_error("the block counts too many operations already");
    CScript& scriptPad = txFromScript.vout[0].scriptPubKey;
    for (; nSigOps - nCounted >= 20; nCounted += 20) scriptPad << OP_CHECKMULTISIG;
    for (; nCounted < nSigOps; nCounted++) scriptPad << OP_CHECKSIG;
    block.vtx.push_back(txFromScript);
    ResealChainFixtureBlock(block);
    return block;
}

using Lines = std::vector<std::string>;
// The refusal lines a submitted block must log, given the block as submitted.
using Expect = std::function<Lines(const CBlock&)>;

Expect Says(const Lines& vLines)
{
    return [vLines](const CBlock&) { return vLines; };
}
const Expect NOTHING = Says({});
// A refusal of the checks a block passes alone, of AcceptBlock, and of
// ConnectBlock, which AcceptBlock reaches through the block index.
Expect CheckRefusal(const std::string& strText) { return Says({strText, "ProcessBlock() : CheckBlock FAILED"}); }
Expect AcceptRefusal(const std::string& strText) { return Says({strText, "ProcessBlock() : AcceptBlock FAILED"}); }
Lines ConnectRefusalLines(const Lines& vFirst)
{
    Lines vLines = vFirst;
    vLines.insert(vLines.end(), {"SetBestChain() : SetBestChainInner failed", "AcceptBlock() : AddToBlockIndex failed",
                                 "ProcessBlock() : AcceptBlock FAILED"});
    return vLines;
}
Expect ConnectRefusal(const std::string& strText) { return Says(ConnectRefusalLines({strText})); }

std::string Hash20(const CBlock& block) { return block.GetHash().GetHex().substr(0, 20); }

std::string DuplicateStake(const CBlock& block, const char* pszWhat)
{
    const std::pair<COutPoint, unsigned int> stake = block.GetProofOfStake();
    return strprintf("ProcessBlock() : duplicate proof-of-stake (%s, %d) for %s %s", stake.first.ToString().c_str(),
                     stake.second, pszWhat, block.GetHash().GetHex().c_str());
}

// The "ERROR: " lines of a log without that prefix, and its "WARNING: " lines.
Lines RefusalLines(const std::string& strLog)
{
    Lines vLines;
    std::istringstream log(strLog);
    std::string strLine;
    while (std::getline(log, strLine)) {
        if (strLine.compare(0, 7, "ERROR: ") == 0)
            vLines.push_back(strLine.substr(7));
        else if (strLine.compare(0, 9, "WARNING: ") == 0)
            vLines.push_back(strLine);
    }
    return vLines;
}

// What a row may change besides the chain state, put back after it.
struct RowState {
    std::vector<std::function<void()>> vUndo;
    void Undo()
    {
        for (auto it = vUndo.rbegin(); it != vUndo.rend(); ++it) (*it)();
        vUndo.clear();
    }
};

// How a row submits its block: as a peer's block, or straight to AcceptBlock.
enum class Via { PROCESS_BLOCK, ACCEPT_BLOCK };

struct Row {
    const char* pszName;
    size_t nConnected;                     // main-chain blocks connected first
    std::function<CBlock(RowState&)> make; // the block; may prepare the chain state
    bool fResult;
    int nScore;     // the block's misbehaviour
    Expect refusal; // the refusal lines logged, in order
    int nPeerScore = 0;
    Via via = Via::PROCESS_BLOCK;
    std::function<void(const CBlock&)> check = nullptr; // what else must hold afterwards
};

class BlockRulesTest : public ::testing::Test
{
protected:
    std::unique_ptr<CChainFixtureNode> node;

    // Blocks connect with their scripts checked on worker threads, as on a
    // node with several cores: every refusal must come out as in the serial
    // order all the same.
    void SetUp() override { StartScriptCheckThreads(4); }
    void TearDown() override
    {
        node.reset();
        StopScriptCheckThreads();
    }

    void Run(const std::vector<Row>& vRows)
    {
        for (const Row& row : vRows) {
            SCOPED_TRACE(row.pszName);
            node.reset();
            node.reset(new CChainFixtureNode("block-rules"));
            std::string strWhy;
            const std::vector<CBlock> vPrefix(MainChain().begin(), MainChain().begin() + row.nConnected);
            ASSERT_TRUE(ProcessChainFixtureBlocks(vPrefix, &strWhy))
                << strWhy << " (the fixture no longer connects: regenerate it with gen_test_chain)";

            HOLD_LOCK(cs_main);
            RowState state;
            CBlock block = row.make(state);
            CNode peer(INVALID_SOCKET, CAddress(), "peer");
            bool fResult = false;
            const std::string strLog = CaptureLog([&] {
                fResult = row.via == Via::PROCESS_BLOCK ? ProcessBlock(&peer, &block) : block.AcceptBlock();
            });
            state.Undo();
            EXPECT_EQ(fResult, row.fResult);
            EXPECT_EQ(block.nMisbehaviour, row.nScore);
            EXPECT_EQ(peer.nMisbehaviourScore, row.nPeerScore);
            EXPECT_EQ(RefusalLines(strLog), row.refusal(block)) << strLog;
            if (row.check) row.check(block);
            CheckpointsMode = Checkpoints::CP_STRICT;
            SetMiscWarning("");
        }
    }
};

} // namespace

TEST_F(BlockRulesTest, FixtureBlocksTheRowsStartFrom)
{
    const std::vector<CBlock>& vMain = MainChain();
    ASSERT_GT(vMain.size(), STAKE + 2);
    EXPECT_TRUE(vMain[WORK].IsProofOfWork() && vMain[WORK].vtx.size() == 1);
    EXPECT_TRUE(vMain[WORK_FEE].IsProofOfWork() && vMain[WORK_FEE].vtx.size() == 2);
    EXPECT_TRUE(vMain[STAKE].IsProofOfStake() && vMain[STAKE].vtx.size() == 3);
    EXPECT_EQ(LightFork().at(0).hashPrevBlock, vMain[STAKE - 1].GetHash());
    EXPECT_EQ(OverpayingWorkBlock().hashPrevBlock, vMain.back().GetHash());
    // The rows on the stake limit need a target at the limit.
    EXPECT_EQ(bnProofOfStakeLimit.GetCompact(), 0x1e0fffffu);
}

TEST_F(BlockRulesTest, EachContextualRuleRefusesWithItsScoreAndText)
{
    // What the data directory's free space query says once the directory is gone.
    const std::shared_ptr<std::string> pstrSpaceError = std::make_shared<std::string>();
    const std::vector<Row> vRows = {
        // Unchanged fixture blocks: version 6, the developer fund paid exactly
        // devCoin, the coinstake claiming exactly its reward with the fee.
        {"proof-of-work block as mined", WORK, [](RowState&) { return Main(WORK); }, true, 0, NOTHING},
        {"work block on the first block, widened limit", 1, [](RowState&) { return SecondBlockWith([](CBlock&) {}); },
         true, 0, NOTHING},
        {"proof-of-stake block as staked", STAKE, [](RowState&) { return Main(STAKE); }, true, 0, NOTHING},

        // ProcessBlock
        {"block already indexed", WORK + 1, [](RowState&) { return Main(WORK); }, false, 0,
         [](const CBlock& b) { return Lines{"ProcessBlock() : already have block 41 " + Hash20(b)}; }},
        {"orphan held", WORK - 1, [](RowState&) { return Main(WORK); }, true, 0, NOTHING, 0, Via::PROCESS_BLOCK,
         [](const CBlock& b) { EXPECT_EQ(mapOrphanBlocks.count(b.GetHash()), 1u); }},
        {"orphan already held", WORK - 1,
         [](RowState&) {
             Submit(Main(WORK));
             return Main(WORK);
         },
         false, 0, [](const CBlock& b) { return Lines{"ProcessBlock() : already have block (orphan) " + Hash20(b)}; }},
        {"stake of an indexed block", STAKE + 1, [](RowState&) { return Twin(Main(STAKE)); }, false, 0,
         [](const CBlock& b) { return Lines{DuplicateStake(b, "block")}; }},
        {"stake of an indexed block, an orphan waiting for it", STAKE + 1,
         [](RowState&) {
             const CBlock twin = Twin(Main(STAKE));
             Submit(MainWith(STAKE + 1, [&](CBlock& b) { b.hashPrevBlock = twin.GetHash(); }));
             return twin;
         },
         true, 0, NOTHING},
        {"stake of an indexed block, wanted by the pending checkpoint", STAKE + 1,
         [](RowState&) {
             const CBlock twin = Twin(Main(STAKE));
             SetPendingCheckpoint(twin.GetHash());
             return twin;
         },
         true, 0, NOTHING},
        {"stake of a held orphan", STAKE - 1,
         [](RowState&) {
             Submit(Main(STAKE));
             return Twin(Main(STAKE));
         },
         false, 0, [](const CBlock& b) { return Lines{DuplicateStake(b, "orphan block")}; }, 0, Via::PROCESS_BLOCK,
         [](const CBlock& b) { EXPECT_EQ(mapOrphanBlocks.count(b.GetHash()), 0u); }},
        {"stake of a held orphan, wanted by the pending checkpoint", STAKE - 1,
         [](RowState&) {
             Submit(Main(STAKE));
             const CBlock twin = Twin(Main(STAKE));
             SetPendingCheckpoint(twin.GetHash());
             return twin;
         },
         true, 0, NOTHING, 0, Via::PROCESS_BLOCK,
         [](const CBlock& b) { EXPECT_EQ(mapOrphanBlocks.count(b.GetHash()), 1u); }},
        {"coinbase 600 s before the block", STAKE,
         [](RowState&) { return MainWith(STAKE, [](CBlock& b) { b.vtx[0].nTime = b.nTime - 600; }); }, true, 0,
         NOTHING},
        {"coinbase 601 s before the block", STAKE,
         [](RowState&) { return MainWith(STAKE, [](CBlock& b) { b.vtx[0].nTime = b.nTime - 601; }); }, false, 50,
         CheckRefusal("CheckBlock() : coinbase timestamp is too early")},
        // Off the tip a stake target may be four times the checkpoint's (twice,
        // and twice more for the time since), capped here by the stake limit.
        {"stake target at the limit off the tip", STAKE + 1, [](RowState&) { return LightForkWithTarget(0x1e0fffff); },
         false, 100, AcceptRefusal("AcceptBlock() : incorrect proof-of-stake")},
        {"stake target above the limit off the tip", STAKE + 1,
         [](RowState&) { return LightForkWithTarget(0x1e100000); }, false, 0,
         Says({"ProcessBlock() : block with too little proof-of-stake"}), 100},
        {"stake target above the limit on the tip", STAKE, [](RowState&) { return LightForkWithTarget(0x1e100000); },
         false, 100, AcceptRefusal("AcceptBlock() : incorrect proof-of-stake")},
        // Ten days after the checkpoint a work target may be 2^11 times the
        // checkpoint's 0x1f00ffff: twice, and twice more for each day. That is
        // above the test network's limit, so these rows widen it.
        {"work target 2^11 times the checkpoint's, ten days on", WORK + 2,
         [](RowState&) { return WorkSiblingTenDaysOn(0x2007fff8); }, false, 100,
         AcceptRefusal("AcceptBlock() : incorrect proof-of-work")},
        {"work target above 2^11 times the checkpoint's, ten days on", WORK + 2,
         [](RowState&) { return WorkSiblingTenDaysOn(0x2007fff9); }, false, 0,
         Says({"ProcessBlock() : block with too little proof-of-work"}), 100},
        // The base is the last block of the new block's kind at or before the
        // checkpoint: here a work block measured against a stake checkpoint.
        {"work target 2^11 times the last work block's before a stake checkpoint", STAKE + 1,
         [](RowState&) {
             WidenWorkLimit();
             SetSyncCheckpoint(Main(STAKE - 1).GetHash());
             return WorkBlockOn(mapBlockIndex.at(Main(STAKE - 2).GetHash()), Main(STAKE - 1).nTime + TEN_DAYS,
                                [](CBlock& b) { b.nBits = 0x2007fff8; });
         },
         false, 100, AcceptRefusal("AcceptBlock() : incorrect proof-of-work")},

        // AcceptBlock
        {"version above 6", STAKE, [](RowState&) { return MainWith(STAKE, [](CBlock& b) { b.nVersion = 7; }); }, false,
         100, AcceptRefusal("AcceptBlock() : reject unknown block version 7")},
        {"accepting an indexed block", WORK + 1, [](RowState&) { return Main(WORK); }, false, 0,
         Says({"AcceptBlock() : block already in mapBlockIndex"}), 0, Via::ACCEPT_BLOCK},
        {"accepting a block whose parent is unknown", WORK - 1, [](RowState&) { return Main(WORK); }, false, 10,
         Says({"AcceptBlock() : prev block not found"}), 0, Via::ACCEPT_BLOCK},
        {"proof of work at the last proof-of-work height", 1,
         [](RowState&) {
             LiftChain(LAST_POW_BLOCK - 1);
             return SecondBlockWith([](CBlock&) {});
         },
         true, 0, NOTHING},
        {"proof of work one height later", 1,
         [](RowState&) {
             LiftChain(LAST_POW_BLOCK);
             return SecondBlockWith([](CBlock&) {});
         },
         false, 100, AcceptRefusal("AcceptBlock() : reject proof-of-work at height 525961")},
        {"work target not the required one", 1, [](RowState&) { return SecondBlockWith([](CBlock& b) { b.nBits--; }); },
         false, 100, AcceptRefusal("AcceptBlock() : incorrect proof-of-work")},
        {"stake target not the required one", STAKE,
         [](RowState&) { return MainWith(STAKE, [](CBlock& b) { b.nBits--; }); }, false, 100,
         AcceptRefusal("AcceptBlock() : incorrect proof-of-stake")},
        // Over the genesis block, the first block and a second one 300 s later,
        // the median time past is the first block's time.
        {"time one second after the median time past", 1,
         [](RowState&) {
             const CBlockIndex* pindexSecond = AcceptSecondBlock(300);
             return WorkBlockOn(pindexSecond, pindexSecond->pprev->nTime + 1);
         },
         true, 0, NOTHING},
        {"time at the median time past", 1,
         [](RowState&) {
             const CBlockIndex* pindexSecond = AcceptSecondBlock(300);
             return WorkBlockOn(pindexSecond, pindexSecond->pprev->nTime);
         },
         false, 0, AcceptRefusal("AcceptBlock() : block's timestamp is too early")},
        {"time 600 s before the parent", 1,
         [](RowState&) {
             const CBlockIndex* pindexSecond = AcceptSecondBlock(2000);
             return WorkBlockOn(pindexSecond, pindexSecond->nTime - 600);
         },
         true, 0, NOTHING},
        {"time 601 s before the parent", 1,
         [](RowState&) {
             const CBlockIndex* pindexSecond = AcceptSecondBlock(2000);
             return WorkBlockOn(pindexSecond, pindexSecond->nTime - 601);
         },
         false, 0, AcceptRefusal("AcceptBlock() : block's timestamp is too early")},
        {"coinbase locked until the height below", STAKE,
         [](RowState&) { return MainWith(STAKE, [](CBlock& b) { LockCoinbaseUntil(b, STAKE); }); }, true, 0, NOTHING},
        {"coinbase locked until its own height", STAKE,
         [](RowState&) { return MainWith(STAKE, [](CBlock& b) { LockCoinbaseUntil(b, STAKE + 1); }); }, false, 10,
         AcceptRefusal("AcceptBlock() : contains a non-final transaction")},
        {"kernel input signature broken", STAKE,
         [](RowState&) { return MainWith(STAKE, [](CBlock& b) { b.vtx[1].vin[0].scriptSig[5] ^= 1; }); }, false, 100,
         [](const CBlock& b) {
             return Lines{"CheckProofOfStake() : VerifySignature failed on coinstake " + b.vtx[1].GetHash().GetHex(),
                          "WARNING: ProcessBlock(): check proof-of-stake failed for block " + b.GetHash().GetHex(),
                          "ProcessBlock() : AcceptBlock FAILED"};
         }},
        // The synchronized checkpoint binds on the main network only.
        {"descending from the synchronized checkpoint", STAKE + 1,
         [](RowState&) { return LightForkOnMainNetwork(STAKE - 1, Checkpoints::CP_STRICT); }, true, 0, NOTHING},
        {"beside the synchronized checkpoint", STAKE + 1,
         [](RowState&) { return LightForkOnMainNetwork(STAKE, Checkpoints::CP_STRICT); }, false, 0,
         AcceptRefusal("AcceptBlock() : rejected by synchronized checkpoint"), 0, Via::PROCESS_BLOCK,
         [](const CBlock& b) { EXPECT_EQ(mapBlockIndex.count(b.GetHash()), 0u); }},
        {"beside the synchronized checkpoint, advisory", STAKE + 1,
         [](RowState&) { return LightForkOnMainNetwork(STAKE, Checkpoints::CP_ADVISORY); }, true, 0, NOTHING, 0,
         Via::PROCESS_BLOCK,
         [](const CBlock&) {
             EXPECT_EQ(GetMiscWarning(), "WARNING: syncronized checkpoint violation detected, but skipped!");
         }},
        {"beside the synchronized checkpoint, permissive", STAKE + 1,
         [](RowState&) { return LightForkOnMainNetwork(STAKE, Checkpoints::CP_PERMISSIVE); }, true, 0, NOTHING, 0,
         Via::PROCESS_BLOCK, [](const CBlock&) { EXPECT_EQ(GetMiscWarning(), ""); }},
        {"coinbase script the height push alone", STAKE,
         [](RowState&) {
             return MainWith(STAKE, [](CBlock& b) { b.vtx[0].vin[0].scriptSig = HeightPush(STAKE + 1); });
         },
         true, 0, NOTHING},
        {"coinbase script starting with the next height", STAKE,
         [](RowState&) {
             return MainWith(STAKE, [](CBlock& b) { b.vtx[0].vin[0].scriptSig = HeightPush(STAKE + 2) << OP_0; });
         },
         false, 100, AcceptRefusal("AcceptBlock() : block height mismatch in coinbase")},
        // Free space that cannot be read counts as none: here the network's
        // data directory is moved away for the call.
        {"free space unknown", WORK,
         [pstrSpaceError](RowState& state) {
             const boost::filesystem::path path = GetDataDir(true);
             boost::filesystem::rename(path, path.string() + ".away");
             state.vUndo.push_back([path] {
                 boost::filesystem::rename(path.string() + ".away", path);
                 fShutdown = false;
             });
             try {
                 boost::filesystem::space(path);
             } catch (const boost::filesystem::filesystem_error& e) {
                 *pstrSpaceError = e.what();
             }
             return Main(WORK);
         },
         false, 0,
         [pstrSpaceError](const CBlock&) {
             return Lines{"CheckDiskSpace() : " + *pstrSpaceError, "AcceptBlock() : out of disk space",
                          "ProcessBlock() : AcceptBlock FAILED"};
         }},
        {"block file not writable", WORK,
         [](RowState& state) {
             const boost::filesystem::path path = GetDataDir(true) / "blk0001.dat";
             boost::filesystem::rename(path, path.string() + ".away");
             boost::filesystem::create_directory(path);
             state.vUndo.push_back([path] {
                 boost::filesystem::remove(path);
                 boost::filesystem::rename(path.string() + ".away", path);
             });
             return Main(WORK);
         },
         false, 0,
         Says({"CBlock::WriteToDisk() : AppendBlockFile failed", "AcceptBlock() : WriteToDisk failed",
               "ProcessBlock() : AcceptBlock FAILED"})},

        // ConnectBlock
        {"transaction repeating one with an unspent output", STAKE,
         [](RowState&) { return MainWith(STAKE, [](CBlock& b) { b.vtx.push_back(Main(WORK_FEE).vtx[1]); }); }, false,
         0, Says(ConnectRefusalLines({}))},
        {"signature operations at the limit", STAKE, [](RowState&) { return StakeBlockWithSigOps(200000); }, true, 0,
         NOTHING},
        {"one signature operation over the limit", STAKE, [](RowState&) { return StakeBlockWithSigOps(200001); },
         false, 100, ConnectRefusal("ConnectBlock() : too many sigops")},
        // The one work block with a fee on the test network's target: some
        // 65,000 tries each.
        {"coinbase claiming the subsidy and the fee", WORK_FEE,
         [](RowState&) { return MainWith(WORK_FEE, [](CBlock& b) { b.vtx[0].vout[0].nValue += PAYMENT_FEE; }); },
         true, 0, NOTHING},
        {"coinbase claiming one unit more", WORK_FEE,
         [](RowState&) { return MainWith(WORK_FEE, [](CBlock& b) { b.vtx[0].vout[0].nValue += PAYMENT_FEE + 1; }); },
         false, 50,
         ConnectRefusal("ConnectBlock() : coinbase reward exceeded (actual=5000100001 vs calculated=5000100000)")},
        {"developer fund paid to another script", 1,
         [](RowState&) {
             return SecondBlockWith([](CBlock& b) { b.vtx[0].vout[1].scriptPubKey = ChainFixturePayScript(); });
         },
         false, 0, ConnectRefusal("ConnectBlock() : coinbase does not pay to the dev address)")},
        {"developer fund in the third output", 1,
         [](RowState&) {
             return SecondBlockWith([](CBlock& b) {
                 b.vtx[0].vout.insert(b.vtx[0].vout.begin() + 1, CTxOut(0, ChainFixturePayScript()));
             });
         },
         false, 0, ConnectRefusal("ConnectBlock() : coinbase does not pay to the dev address)")},
        {"no developer fund output", 1,
         [](RowState&) { return SecondBlockWith([](CBlock& b) { b.vtx[0].vout.resize(1); }); }, false, 0,
         ConnectRefusal("ConnectBlock() : coinbase does not pay to the dev address)")},
        {"developer fund one unit short", 1,
         [](RowState&) { return SecondBlockWith([](CBlock& b) { b.vtx[0].vout[1].nValue = devCoin - 1; }); }, false, 0,
         ConnectRefusal("ConnectBlock() : coinbase does not pay enough to dev addresss")},
        {"coinstake claiming one unit more than its reward", STAKE,
         [](RowState&) {
             CBlock block = Main(STAKE);
             block.vtx[1].vout[1].nValue++;
             ResignCoinstake(block);
             return block;
         },
         false, 100,
         [](const CBlock& b) {
             const COutPoint& prevout = b.vtx[1].vin[0].prevout;
             const int64_t nReward =
                 b.vtx[1].GetValueOut() - ChainFixtureTx(MainChain(), prevout.hash).vout[prevout.n].nValue;
             return ConnectRefusalLines(
                 {strprintf("ConnectBlock() : coinstake pays too much(actual=%lld vs calculated=%lld)",
                            static_cast<long long>(nReward), static_cast<long long>(nReward - 1))});
         }},
    };
    Run(vRows);
}
