// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The mining commands through the command table on the test-network fixture
// chain, with one listed peer: the subsidy and the mining and staking figures,
// work handed out and solved (stale, unknown and unsolved work, the bounded
// work cache), block templates and block submission.

#include "test/chain_fixture.h"
#include "test/net_fixture.h"
#include "test/rpc_fixture.h"

#include "hashes/hashsph.h"
#include "miner.h"
#include "tovrikrpc.h"
#include "wallet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace json;

namespace {

std::vector<unsigned char> Unhex(const Value& v) { return ParseHex(v.get_str()); }

void SwapWords(std::vector<unsigned char>& vch)
{
    for (size_t i = 0; i + 4 <= vch.size(); i += 4) {
        std::swap(vch[i], vch[i + 3]);
        std::swap(vch[i + 1], vch[i + 2]);
    }
}

// Work data with the lowest nonce whose header meets the target of the work.
std::string SolveWork(const Object& work)
{
    std::vector<unsigned char> vchData = Unhex(find_value(work, "data"));
    const std::vector<unsigned char> vchTarget = Unhex(find_value(work, "target"));
    uint256 hashTarget;
    memcpy(hashTarget.begin(), vchTarget.data(), 32);
    SwapWords(vchData);
    for (uint32_t nNonce = 0;; nNonce++) {
        memcpy(&vchData[76], &nNonce, 4);
        if (!(hashTarget < HashSph(vchData.data(), vchData.data() + 80))) break;
    }
    SwapWords(vchData);
    return HexStr(vchData);
}

// The same data with another nonce, one that does not meet the target.
std::string UnsolvedWork(const std::string& strSolved)
{
    std::vector<unsigned char> vchData = ParseHex(strSolved);
    SwapWords(vchData);
    uint32_t nNonce;
    memcpy(&nNonce, &vchData[76], 4);
    // The solver took the lowest nonce; the one below fails (and 0 was the
    // lowest, then the largest is tried, which fails with 1 - 2^-16).
    nNonce = nNonce == 0 ? 0xffffffff : nNonce - 1;
    memcpy(&vchData[76], &nNonce, 4);
    SwapWords(vchData);
    return HexStr(vchData);
}

// A mined proof-of-work block on hashPrev at nHeight: a coinbase paying nValue,
// devCoin of it to the developer address, then vtx. nTag goes into the
// coinbase script, so that blocks otherwise alike differ.
CBlock PowBlock(const uint256& hashPrev, int nHeight, uint32_t nTime, uint32_t nBits, int64_t nValue,
                const std::vector<CTransaction>& vtx, int nTag = 0)
{
    CBlock block;
    block.nVersion = 6;
    block.hashPrevBlock = hashPrev;
    block.nTime = nTime;
    block.nBits = nBits;
    CTransaction txCoinBase;
    txCoinBase.nTime = nTime;
    txCoinBase.vin.emplace_back(COutPoint(), CScript() << nHeight << nTag);
    txCoinBase.vout.emplace_back(nValue - devCoin, ChainFixturePayScript());
    txCoinBase.vout.emplace_back(devCoin, GetDevFundScript());
    block.vtx.push_back(txCoinBase);
    block.vtx.insert(block.vtx.end(), vtx.begin(), vtx.end());
    block.hashMerkleRoot = block.BuildMerkleTree();
    MineChainFixtureBlock(block);
    return block;
}

// A block built from a template by hand, as a miner does, with the template's
// transactions unless fWithTransactions is false (and then without their fees).
CBlock BlockFromTemplate(const Object& tmpl, bool fWithTransactions = true, int nTag = 0)
{
    EXPECT_EQ(find_value(tmpl, "version"), Value(6));
    EXPECT_EQ(find_value(tmpl, "payee_amount"), Value(devCoin));
    std::vector<CTransaction> vtx;
    int64_t nFees = 0;
    for (const Value& entry : find_value(tmpl, "transactions").get_array()) {
        CDataStream ssTx(Unhex(find_value(entry.get_obj(), "data")), SERTYPE_NETWORK, PROTOCOL_VERSION);
        CTransaction tx;
        ssTx >> tx;
        vtx.push_back(tx);
        nFees += find_value(entry.get_obj(), "fee").get_int64();
    }
    if (!fWithTransactions) vtx.clear();
    return PowBlock(uint256(find_value(tmpl, "previousblockhash").get_str()), find_value(tmpl, "height").get_int(),
                    (uint32_t)find_value(tmpl, "curtime").get_int64(),
                    (uint32_t)strtoul(find_value(tmpl, "bits").get_str().c_str(), nullptr, 16),
                    find_value(tmpl, "coinbasevalue").get_int64() - (fWithTransactions ? 0 : nFees), vtx, nTag);
}

std::string BlockHex(const CBlock& block)
{
    CDataStream ssBlock(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ssBlock << block;
    return HexStr(ssBlock.begin(), ssBlock.end());
}

// The main fixture chain with a file-less main wallet holding the fixture key
// and one listed peer, the clock moved past the download window. Every test
// starts at the fixture tip again.
class MiningCommandsTest : public ::testing::Test
{
protected:
    std::unique_ptr<CChainFixtureNode> node;
    std::vector<CBlock> vMain;
    CNode* ppeer = nullptr;

    void SetUp() override
    {
        node.reset(new CChainFixtureNode("rpcmining"));
        vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
        std::string strFailure;
        ASSERT_TRUE(ProcessChainFixtureBlocks(vMain, &strFailure)) << strFailure;
        pwalletMain = new CWallet();
        {
            HOLD_LOCK(pwalletMain->cs_walletState);
            pwalletMain->AddKey(ChainFixtureKey());
        }
        ppeer = ListTestPeer("127.0.0.1:15757");
        // A tip older than a day counts as downloading for 10 seconds after it
        // is first seen.
        {
            HOLD_LOCK(cs_main);
            IsInitialBlockDownload();
        }
        SetMockTime(CChainFixtureNode::FIXTURE_CLOCK + 10);
        // A template kept from an earlier test may name an equal tip.
        ForgetBlockTemplate();
    }
    void TearDown() override
    {
        if (ppeer) UnlistTestPeer(ppeer);
        mempool.clear();
        delete pwalletMain;
        pwalletMain = nullptr;
        node.reset();
    }

    static Object Work(const std::string& strMethod = "getwork") { return CallRPCTable(strMethod).get_obj(); }
    static bool Submit(const std::string& strData, const std::string& strMethod = "getwork")
    {
        return CallRPCTable(strMethod, "[" + Quoted(strData) + "]").get_bool();
    }
    int Height() const { return CallRPCTable("getblockcount").get_int(); }
};

} // namespace

TEST(MiningFigures, SubsidyAndExpectedStakeTime)
{
    for (const char* pszParams : {"[]", "[\"\"]", "[\"1f00ffff\"]", "[\"not hex\"]"})
        EXPECT_EQ(write_string(CallRPCTable("getsubsidy", pszParams)), "5000000000") << pszParams;
    EXPECT_EQ(CallRPCTableError("getsubsidy", "[1]"), ErrorText(RPCERR_COMMAND_FAILED, "value is type int, expected str"));
    EXPECT_EQ(CallRPCTableError("getsubsidy", "[\"\",\"\"]"),
              ErrorText(RPCERR_COMMAND_FAILED, "getsubsidy [nTarget]\nReturns proof-of-work subsidy value for the specified value of target."));

    EXPECT_EQ(ExpectedStakeTime(60, 1000000, 3000, true), 20000);
    EXPECT_EQ(ExpectedStakeTime(60, 1000000, 3000, false), -1);
    EXPECT_EQ(ExpectedStakeTime(60, 1000000, 0, true), -1);
    // The quotient's low 32 bits, read signed.
    EXPECT_EQ(ExpectedStakeTime(1, 4294967297ULL, 1, true), 1);
    EXPECT_EQ(ExpectedStakeTime(1, 2147483648ULL, 1, true), -2147483647 - 1);
}

TEST_F(MiningCommandsTest, MiningAndStakingInfo)
{
    const Object info = CallRPCTable("getmininginfo").get_obj();
    EXPECT_EQ(MemberNames(info), (std::vector<std::string>{"blocks", "currentblocksize", "currentblocktx", "difficulty",
                                                           "blockvalue", "netmhashps", "netstakeweight", "errors",
                                                           "pooledtx", "stakeweight", "stakeinterest", "testnet"}));
    EXPECT_EQ(find_value(info, "blocks"), Value((int)vMain.size()));
    EXPECT_EQ(MemberNames(find_value(info, "difficulty").get_obj()),
              (std::vector<std::string>{"proof-of-work", "proof-of-stake", "search-interval"}));
    EXPECT_EQ(write_string(find_value(info, "blockvalue")), "5000000000");
    EXPECT_EQ(write_string(find_value(info, "stakeinterest")), "1000000");
    EXPECT_EQ(find_value(info, "testnet"), Value(true));
    EXPECT_EQ(find_value(info, "pooledtx"), Value((uint64_t)0));
    EXPECT_EQ(MemberNames(find_value(info, "stakeweight").get_obj()), (std::vector<std::string>{"minimum", "maximum", "combined"}));

    // A template built counts in the figures.
    Work();
    const Object after = CallRPCTable("getmininginfo").get_obj();
    EXPECT_EQ(find_value(after, "currentblocktx"), Value((uint64_t)nLastBlockTx));
    EXPECT_GT(find_value(after, "currentblocksize").get_uint64(), 0u);

    const Object staking = CallRPCTable("getstakinginfo").get_obj();
    EXPECT_EQ(MemberNames(staking), (std::vector<std::string>{"enabled", "staking", "errors", "currentblocksize", "currentblocktx",
                                                              "pooledtx", "difficulty", "search-interval", "weight",
                                                              "netstakeweight", "expectedtime"}));
    EXPECT_EQ(find_value(staking, "enabled"), Value(true));
    // The staking thread has not searched: not staking, no expected time.
    EXPECT_EQ(find_value(staking, "staking"), Value(false));
    EXPECT_EQ(find_value(staking, "expectedtime"), Value(-1));
    EXPECT_EQ(find_value(staking, "difficulty"), find_value(find_value(info, "difficulty").get_obj(), "proof-of-stake"));
    for (const char* pszMethod : {"getmininginfo", "getstakinginfo"})
        EXPECT_EQ(CallRPCTableError(pszMethod, "[1]").find("{\"code\":-1,\"message\":\"" + std::string(pszMethod) + "\\n"), 0u);
}

TEST_F(MiningCommandsTest, WorkIsHandedOutAndSolved)
{
    const Object work1 = Work();
    EXPECT_EQ(MemberNames(work1), (std::vector<std::string>{"midstate", "data", "hash1", "target"}));
    const Object work2 = Work();
    EXPECT_NE(find_value(work1, "data"), find_value(work2, "data"));
    // The padding and the second-hash buffer never change.
    const std::string strData = find_value(work1, "data").get_str();
    EXPECT_EQ(strData.substr(160), "000000800000000000000000000000000000000000000000000000000000000000000000000000000000000080020000");
    EXPECT_EQ(find_value(work1, "hash1"),
              Value(std::string(64, '0') + "0000008000000000000000000000000000000000000000000000000000010000"));
    EXPECT_EQ(find_value(work1, "hash1"), find_value(work2, "hash1"));
    EXPECT_EQ(strData.substr(0, 8), "00000006");
    EXPECT_EQ(find_value(work1, "target"), Value(std::string(56, '0') + "ffff0000"));

    // Wrong merkle root, unsolved nonce: false; then the solution; then stale work.
    const std::string strSolved2 = SolveWork(work2);
    std::string strWrongRoot = strSolved2;
    strWrongRoot[80] = strWrongRoot[80] == '0' ? '1' : '0';
    EXPECT_FALSE(Submit(strWrongRoot));
    EXPECT_FALSE(Submit(UnsolvedWork(strSolved2)));
    EXPECT_EQ(Height(), (int)vMain.size());
    const std::string strSolved1 = SolveWork(work1);
    EXPECT_TRUE(Submit(strSolved1));
    EXPECT_EQ(Height(), (int)vMain.size() + 1);
    EXPECT_FALSE(Submit(strSolved2));
    EXPECT_FALSE(Submit(strSolved1));

    // The next work builds on the new block.
    const Object work3 = Work();
    EXPECT_TRUE(Submit(SolveWork(work3)));
    EXPECT_EQ(Height(), (int)vMain.size() + 2);

    for (const std::string& strBad : {std::string(254, '0'), std::string(258, '0'), std::string()})
        EXPECT_EQ(CallRPCTableError("getwork", "[" + Quoted(strBad) + "]"), ErrorText(RPCERR_BAD_PARAMETER, "Invalid parameter"));
    EXPECT_EQ(CallRPCTableError("getwork", "[1]"), ErrorText(RPCERR_COMMAND_FAILED, "value is type int, expected str"));
}

TEST_F(MiningCommandsTest, WorkCacheKeepsTheNewestWork)
{
    // Exactly the cap: the oldest still solves.
    const Object workOld = Work();
    for (size_t i = 1; i < MAX_WORK_ENTRIES; i++) Work();
    EXPECT_TRUE(Submit(SolveWork(workOld)));
    EXPECT_EQ(Height(), (int)vMain.size() + 1);

    // One more than the cap: the oldest is gone, the newest stays.
    const Object workFirst = Work();
    for (size_t i = 0; i < MAX_WORK_ENTRIES; i++) Work();
    EXPECT_FALSE(Submit(SolveWork(workFirst)));
    EXPECT_EQ(Height(), (int)vMain.size() + 1);
    EXPECT_TRUE(Submit(SolveWork(Work())));
    EXPECT_EQ(Height(), (int)vMain.size() + 2);
}

TEST_F(MiningCommandsTest, ExtendedWork)
{
    const Object work = Work("getworkex");
    EXPECT_EQ(MemberNames(work), (std::vector<std::string>{"data", "target", "coinbase", "merkle"}));
    // One transaction: the coinbase is the merkle root, no branch.
    EXPECT_EQ(find_value(work, "merkle"), Value(Array()));
    const std::vector<unsigned char> vchCoinbase = Unhex(find_value(work, "coinbase"));
    CDataStream ss(vchCoinbase, SERTYPE_NETWORK, PROTOCOL_VERSION);
    CTransaction txCoinbase;
    ss >> txCoinbase;
    EXPECT_TRUE(txCoinbase.IsCoinBase());
    std::vector<unsigned char> vchData = Unhex(find_value(work, "data"));
    SwapWords(vchData);
    EXPECT_EQ(0, memcmp(&vchData[36], txCoinbase.GetHash().begin(), 32));

    // The work of getwork is not known here, nor the other way round.
    const std::string strSolved = SolveWork(work);
    EXPECT_FALSE(Submit(strSolved));
    // A coinbase that does not read is the stream's error; the work stays.
    EXPECT_EQ(CallRPCTableError("getworkex", "[" + Quoted(strSolved) + ",\"0100\"]").substr(0, 13), "{\"code\":-1,\"m");
    // With an empty coinbase text, as with none.
    EXPECT_TRUE(CallRPCTable("getworkex", "[" + Quoted(strSolved) + ",\"\"]").get_bool());
    EXPECT_EQ(Height(), (int)vMain.size() + 1);

    // A returned coinbase replaces the block's.
    const Object work2 = Work("getworkex");
    const std::string strSolved2 = SolveWork(work2);
    EXPECT_TRUE(CallRPCTable("getworkex", "[" + Quoted(strSolved2) + "," + Quoted(find_value(work2, "coinbase").get_str()) + "]").get_bool());
    EXPECT_EQ(Height(), (int)vMain.size() + 2);
    EXPECT_EQ(CallRPCTableError("getworkex", "[\"\",\"\",\"\"]"), ErrorText(RPCERR_COMMAND_FAILED, tableRPC.help("getworkex")));
}

// A replacement must be a coinbase: one input with the null prevout and at
// least one output. Anything else is refused and the work stays as handed out,
// so the same solution with the block's own coinbase still goes through.
TEST_F(MiningCommandsTest, ReplacementThatIsNoCoinbaseIsRefused)
{
    const Object work = Work("getworkex");
    const std::vector<unsigned char> vchCoinbase = Unhex(find_value(work, "coinbase"));
    CDataStream ss(vchCoinbase, SERTYPE_NETWORK, PROTOCOL_VERSION);
    CTransaction txCoinbase;
    ss >> txCoinbase;
    const std::string strSolved = SolveWork(work);

    const struct {
        const char* pszWhat;
        void (*fnSpoil)(CTransaction&);
    } vCases[] = {
        {"no input", [](CTransaction& tx) { tx.vin.clear(); }},
        {"two inputs", [](CTransaction& tx) { tx.vin.push_back(tx.vin[0]); }},
        {"a spent prevout", [](CTransaction& tx) { tx.vin[0].prevout = COutPoint(uint256(1), 0); }},
        {"no output", [](CTransaction& tx) { tx.vout.clear(); }},
    };
    for (const auto& c : vCases) {
        CTransaction tx = txCoinbase;
        c.fnSpoil(tx);
        CDataStream ssTx(SERTYPE_NETWORK, PROTOCOL_VERSION);
        ssTx << tx;
        EXPECT_FALSE(CallRPCTable("getworkex", "[" + Quoted(strSolved) + "," + Quoted(HexStr(ssTx.begin(), ssTx.end())) + "]").get_bool())
            << c.pszWhat;
        // New work is cut from the cached block, which still has its coinbase.
        EXPECT_FALSE(find_value(Work("getworkex"), "coinbase").get_str().empty()) << c.pszWhat;
    }
    EXPECT_EQ(Height(), (int)vMain.size());
    EXPECT_TRUE(CallRPCTable("getworkex", "[" + Quoted(strSolved) + "," + Quoted(find_value(work, "coinbase").get_str()) + "]").get_bool());
    EXPECT_EQ(Height(), (int)vMain.size() + 1);
}

TEST_F(MiningCommandsTest, RefusalsBeforeAnyWork)
{
    // No peer.
    UnlistTestPeer(ppeer);
    ppeer = nullptr;
    for (const char* pszMethod : {"getwork", "getworkex", "getblocktemplate"})
        EXPECT_EQ(CallRPCTableError(pszMethod, "[]"), ErrorText(RPCERR_NOT_CONNECTED, "Quorvane is not connected!")) << pszMethod;
    EXPECT_EQ(CallRPCTableError("getwork", "[" + Quoted(std::string(256, '0')) + "]"),
              ErrorText(RPCERR_NOT_CONNECTED, "Quorvane is not connected!"));
    ppeer = ListTestPeer("127.0.0.1:15757");

    // Past the last proof-of-work height: at it work is still handed out.
    HOLD_LOCK(cs_main);
    const int nHeightSaved = pindexBest->nHeight;
    pindexBest->nHeight = LAST_POW_BLOCK;
    EXPECT_EQ(CallRPCTableError("getblocktemplate", "[]"), "");
    pindexBest->nHeight = LAST_POW_BLOCK + 1;
    for (const char* pszMethod : {"getwork", "getworkex", "getblocktemplate"})
        EXPECT_EQ(CallRPCTableError(pszMethod, "[]"), ErrorText(RPCERR_COMMAND_FAILED, "No more PoW blocks")) << pszMethod;
    pindexBest->nHeight = nHeightSaved;
}

TEST_F(MiningCommandsTest, BlockTemplateAndSubmission)
{
    // Two pool transactions, the second spending the first.
    const CTransaction* ptxCoinBase = UnspentMatureCoinBase(vMain, (int)vMain.size() + 1);
    ASSERT_NE(ptxCoinBase, nullptr);
    const uint32_t nNow = (uint32_t)GetAdjustedTime();
    const CTransaction txParent = SpendChainFixtureOutput(*ptxCoinBase, 0, nNow);
    const CTransaction txChild = SpendChainFixtureOutput(txParent, 0, nNow);
    for (const CTransaction& tx : {txParent, txChild})
        ASSERT_EQ(CallRPCTable("sendrawtransaction", "[" + Quoted(EncodeHexTx(tx)) + "]"), Value(tx.GetHash().GetHex()));

    const Object tmpl = CallRPCTable("getblocktemplate").get_obj();
    EXPECT_EQ(MemberNames(tmpl), (std::vector<std::string>{"version", "previousblockhash", "transactions", "coinbaseaux",
                                                           "coinbasevalue", "mintime", "mutable", "noncerange", "sigoplimit",
                                                           "sizelimit", "curtime", "bits", "height", "payee", "payee_amount"}));
    EXPECT_EQ(find_value(tmpl, "version"), Value(6));
    EXPECT_EQ(find_value(tmpl, "previousblockhash"), Value(vMain.back().GetHash().GetHex()));
    EXPECT_EQ(write_string(find_value(tmpl, "coinbaseaux")), "{\"flags\":\"\"}");
    EXPECT_EQ(write_string(find_value(tmpl, "mutable")), "[\"time\",\"transactions\",\"prevblock\"]");
    EXPECT_EQ(find_value(tmpl, "noncerange"), Value("00000000ffffffff"));
    EXPECT_EQ(find_value(tmpl, "sigoplimit"), Value(200000));
    EXPECT_EQ(find_value(tmpl, "sizelimit"), Value(10000000));
    EXPECT_EQ(find_value(tmpl, "height"), Value((int)vMain.size() + 1));
    EXPECT_EQ(find_value(tmpl, "payee"), Value(GetDevFundAddress()));
    EXPECT_EQ(find_value(tmpl, "payee_amount"), Value(UNITS_PER_COIN));
    EXPECT_EQ(find_value(tmpl, "coinbasevalue"), Value(5000000000 + 20 * MIN_TX_FEE));

    const Array& vEntries = find_value(tmpl, "transactions").get_array();
    ASSERT_EQ(vEntries.size(), 2u);
    const Object& parent = vEntries[0].get_obj();
    const Object& child = vEntries[1].get_obj();
    EXPECT_EQ(MemberNames(child), (std::vector<std::string>{"data", "hash", "fee", "depends", "sigops"}));
    EXPECT_EQ(find_value(parent, "hash"), Value(txParent.GetHash().GetHex()));
    EXPECT_EQ(find_value(parent, "data"), Value(EncodeHexTx(txParent)));
    EXPECT_EQ(find_value(parent, "depends"), Value(Array()));
    EXPECT_EQ(find_value(child, "depends"), Value(Array{Value(1)}));
    EXPECT_EQ(find_value(child, "fee"), Value(10 * MIN_TX_FEE));
    EXPECT_EQ(find_value(child, "sigops"), Value(1));

    // Reused within 5 seconds after a pool change; rebuilt after more.
    SetMockTime(GetTime() + 5);
    mempool.remove(txChild);
    EXPECT_EQ(find_value(CallRPCTable("getblocktemplate", "[{}]").get_obj(), "transactions").get_array().size(), 2u);
    SetMockTime(GetTime() + 1);
    EXPECT_EQ(find_value(CallRPCTable("getblocktemplate", "[{\"mode\":null}]").get_obj(), "transactions").get_array().size(), 1u);
    const Object tmplNow = CallRPCTable("getblocktemplate", "[{\"mode\":\"template\"}]").get_obj();

    const CBlock block = BlockFromTemplate(tmplNow);
    const std::string strBlock = BlockHex(block);
    EXPECT_EQ(CallRPCTable("submitblock", "[" + Quoted(strBlock) + ",{\"ignored\":1}]"), Value());
    EXPECT_EQ(Height(), (int)vMain.size() + 1);
    EXPECT_EQ(CallRPCTable("submitblock", "[" + Quoted(strBlock) + "]"), Value("rejected"));
    // A block whose parent is unknown is held: null.
    CBlock orphan = block;
    orphan.hashPrevBlock = uint256(77);
    MineChainFixtureBlock(orphan);
    EXPECT_EQ(CallRPCTable("submitblock", "[" + Quoted(BlockHex(orphan)) + "]"), Value());
    // The next template follows the new tip.
    EXPECT_EQ(find_value(CallRPCTable("getblocktemplate").get_obj(), "previousblockhash"), Value(block.GetHash().GetHex()));

    const struct {
        const char* pszMethod;
        std::string strParams;
        std::string strError;
    } cases[] = {
        {"getblocktemplate", "[{\"mode\":\"proposal\"}]", ErrorText(RPCERR_BAD_PARAMETER, "Invalid mode")},
        {"getblocktemplate", "[{\"mode\":1}]", ErrorText(RPCERR_BAD_PARAMETER, "Invalid mode")},
        {"getblocktemplate", "[\"template\"]", ErrorText(RPCERR_COMMAND_FAILED, "value is type str, expected obj")},
        {"submitblock", "[\"\"]", ErrorText(RPCERR_DECODE_OR_REJECT, "Block decode failed")},
        {"submitblock", "[\"zz\"]", ErrorText(RPCERR_DECODE_OR_REJECT, "Block decode failed")},
        {"submitblock", "[" + Quoted(strBlock.substr(0, strBlock.size() - 2)) + "]", ErrorText(RPCERR_DECODE_OR_REJECT, "Block decode failed")},
        {"submitblock", "[1]", ErrorText(RPCERR_COMMAND_FAILED, "value is type int, expected str")},
    };
    for (const auto& c : cases) EXPECT_EQ(CallRPCTableError(c.pszMethod, c.strParams), c.strError) << c.strParams;
}

TEST_F(MiningCommandsTest, KeptTemplateEqualsAFreshOne)
{
    const CTransaction* ptxCoinBase = UnspentMatureCoinBase(vMain, (int)vMain.size() + 1);
    ASSERT_NE(ptxCoinBase, nullptr);
    const CTransaction txParent = SpendChainFixtureOutput(*ptxCoinBase, 0, (uint32_t)GetAdjustedTime());
    const CTransaction txChild = SpendChainFixtureOutput(txParent, 0, (uint32_t)GetAdjustedTime());
    for (const CTransaction& tx : {txParent, txChild})
        ASSERT_EQ(CallRPCTable("sendrawtransaction", "[" + Quoted(EncodeHexTx(tx)) + "]"), Value(tx.GetHash().GetHex()));

    const Value tmplFirst = CallRPCTable("getblocktemplate");
    // Later calls within the template's life: only the block time moves, as far
    // as the clock did, and the rest is what a build at that time gives.
    for (int64_t nLater : {0, 3, 5}) {
        SetMockTime(CChainFixtureNode::FIXTURE_CLOCK + 10 + nLater);
        const Value tmplKept = CallRPCTable("getblocktemplate");
        EXPECT_EQ(find_value(tmplKept.get_obj(), "curtime"), Value(GetAdjustedTime())) << nLater;
        ForgetBlockTemplate();
        const Value tmplFresh = CallRPCTable("getblocktemplate");
        EXPECT_EQ(write_string(tmplKept), write_string(tmplFresh)) << nLater;
        EXPECT_EQ(tmplKept, tmplFresh) << nLater;
        Object objFirst = tmplFirst.get_obj();
        for (Pair& pair : objFirst)
            if (pair.name_ == "curtime") pair.value_ = find_value(tmplKept.get_obj(), "curtime");
        EXPECT_EQ(Value(objFirst), tmplKept) << nLater;
    }
    EXPECT_EQ(find_value(tmplFirst.get_obj(), "transactions").get_array().size(), 2u);
}

TEST_F(MiningCommandsTest, TemplateFollowsThePoolAndTheTip)
{
    const CTransaction* ptxCoinBase = UnspentMatureCoinBase(vMain, (int)vMain.size() + 1);
    ASSERT_NE(ptxCoinBase, nullptr);
    const CTransaction txPaid = SpendChainFixtureOutput(*ptxCoinBase, 0, (uint32_t)GetAdjustedTime());
    const auto TemplateTxIds = [] {
        std::vector<std::string> vIds;
        for (const Value& entry : find_value(CallRPCTable("getblocktemplate").get_obj(), "transactions").get_array())
            vIds.push_back(find_value(entry.get_obj(), "hash").get_str());
        return vIds;
    };
    const std::vector<std::string> vNone, vPaid{txPaid.GetHash().GetHex()};

    // A transaction added to the pool: kept out for 5 seconds, then in.
    EXPECT_EQ(TemplateTxIds(), vNone);
    ASSERT_EQ(CallRPCTable("sendrawtransaction", "[" + Quoted(EncodeHexTx(txPaid)) + "]"), Value(txPaid.GetHash().GetHex()));
    SetMockTime(GetTime() + 5);
    EXPECT_EQ(TemplateTxIds(), vNone);
    SetMockTime(GetTime() + 1);
    EXPECT_EQ(TemplateTxIds(), vPaid);

    // A new tip at once: block A1 takes the payment; B1 beside it is held.
    const Object tmpl = CallRPCTable("getblocktemplate").get_obj();
    const CBlock blockA1 = BlockFromTemplate(tmpl);
    const CBlock blockB1 = BlockFromTemplate(tmpl, false, 1);
    for (const CBlock* pblock : {&blockA1, &blockB1})
        ASSERT_EQ(CallRPCTable("submitblock", "[" + Quoted(BlockHex(*pblock)) + "]"), Value());
    ASSERT_EQ(CallRPCTable("getbestblockhash"), Value(blockA1.GetHash().GetHex()));
    const Object tmplA = CallRPCTable("getblocktemplate").get_obj();
    EXPECT_EQ(find_value(tmplA, "previousblockhash"), Value(blockA1.GetHash().GetHex()));
    EXPECT_EQ(find_value(tmplA, "height"), Value((int)vMain.size() + 2));
    EXPECT_EQ(TemplateTxIds(), vNone);

    // B2 makes the B branch the longer one: the next template is built on it,
    // with the payment the reorganisation gave back to the pool.
    uint32_t nBitsB2;
    {
        HOLD_LOCK(cs_main);
        nBitsB2 = GetNextTargetRequired(mapBlockIndex.at(blockB1.GetHash()), false);
    }
    const CBlock blockB2 =
        PowBlock(blockB1.GetHash(), (int)vMain.size() + 2, blockB1.nTime + 1, nBitsB2, GetProofOfWorkReward(0), {}, 2);
    ASSERT_EQ(CallRPCTable("submitblock", "[" + Quoted(BlockHex(blockB2)) + "]"), Value());
    ASSERT_EQ(CallRPCTable("getbestblockhash"), Value(blockB2.GetHash().GetHex()));
    const Object tmplB = CallRPCTable("getblocktemplate").get_obj();
    EXPECT_EQ(find_value(tmplB, "previousblockhash"), Value(blockB2.GetHash().GetHex()));
    EXPECT_EQ(find_value(tmplB, "height"), Value((int)vMain.size() + 3));
    HOLD_LOCK(cs_main);
    EXPECT_EQ(find_value(tmplB, "mintime"), Value((int64_t)pindexBest->GetMedianTimePast() + 1));
    EXPECT_EQ(TemplateTxIds(), vPaid);
}

TEST(MiningCommands, TableFlagsAndUsage)
{
    const struct {
        const char* pszName;
        bool fSafe;
        std::string strTooMany;
    } commands[] = {
        {"getsubsidy", true, "[\"\",\"\"]"},  {"getmininginfo", true, "[1]"}, {"getstakinginfo", true, "[1]"},
        {"getwork", true, "[\"\",\"\"]"},     {"getworkex", true, "[\"\",\"\",\"\"]"},
        {"getblocktemplate", true, "[{},{}]"}, {"submitblock", false, "[\"\",{},1]"},
    };
    for (const auto& c : commands) {
        const CRPCCommand* pcmd = tableRPC[c.pszName];
        ASSERT_NE(pcmd, nullptr) << c.pszName;
        EXPECT_EQ(pcmd->allowedInSafeMode, c.fSafe) << c.pszName;
        EXPECT_FALSE(pcmd->runsWithoutLocks) << c.pszName;
        EXPECT_EQ(CallRPCTableError(c.pszName, c.strTooMany), ErrorText(RPCERR_COMMAND_FAILED, tableRPC.help(c.pszName))) << c.pszName;
    }
    EXPECT_EQ(CallRPCTableError("submitblock", "[]"), ErrorText(RPCERR_COMMAND_FAILED, tableRPC.help("submitblock")));
    EXPECT_EQ(tableRPC.help("getworkex"), "getworkex [data, coinbase]\nIf [data, coinbase] is not specified, returns extended work data.\n");
    const std::string strTemplate = tableRPC.help("getblocktemplate");
    EXPECT_EQ(std::count(strTemplate.begin(), strTemplate.end(), '\n'), 15);
}
