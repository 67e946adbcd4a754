// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The block-chain, difficulty and checkpoint commands through the command table
// on the test-network fixture chain, the block and transaction JSON forms, and
// the difficulty and network-weight estimators on small chains built entry by
// entry.

#include "test/chain_fixture.h"
#include "test/rpc_fixture.h"

#include "base58.h"
#include "tovrikrpc.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace json;

namespace {

std::string Hex(const std::vector<unsigned char>& vch) { return HexStr(vch.begin(), vch.end()); }

// Returns null for a hash that is not indexed. The lock covers the lookup alone, so the caller
// reads the entry after it is released. DifficultyCommand calls this with cs_main already held, so
// the same thread must be able to take that lock twice.
const CBlockIndex* EntryOf(const uint256& hash)
{
    HOLD_LOCK(cs_main);
    // Uses find, not operator[], which would insert a null entry for an unknown hash and so change
    // the index that BadInputGetsTheErrorCodes and CheckpointCommand check for stray entries.
    auto it = mapBlockIndex.find(hash);
    return it == mapBlockIndex.end() ? nullptr : it->second;
}

// The main fixture chain with the lighter fork beside it, loaded once for all
// the command tests: they only read the chain, and put back what they change.
class BlockChainCommandsTest : public ::testing::Test
{
protected:
    static std::unique_ptr<CChainFixtureNode> node;
    // Starts at height 1, since the genesis block is left out. The block at height h is therefore
    // vMain[h - 1], and the size of the vector is the height of the tip.
    static std::vector<CBlock> vMain;
    static std::vector<CBlock> vFork;

    static void SetUpTestSuite()
    {
        // The node has to exist before blocks are handed to it. The main chain goes in ahead of
        // the fork, and GenesisAndSideBranchBlocks then relies on the last fork block being
        // indexed yet off the best chain.
        node.reset(new CChainFixtureNode("rpcchain"));
        vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
        vFork = ReadChainFixtureFile(CHAIN_FIXTURE_FORK_LIGHT);
        std::string strFailure;
        if (!ProcessChainFixtureBlocks(vMain, &strFailure) || !ProcessChainFixtureBlocks(vFork, &strFailure))
            throw std::runtime_error("fixture chain refused: " + strFailure);
    }
    static void TearDownTestSuite()
    {
        // Destroys the node while the suite is being torn down; left to the static pointer, that
        // would only happen at process exit, among the other statics.
        node.reset();
        vMain.clear();
        vFork.clear();
    }

    // Runs even when an ASSERT has ended a test early, so an argument set by one test does not
    // reach the next. The names are erased, not put back to an older value, so SetArg suits
    // arguments that are not otherwise set.
    void TearDown() override
    {
        for (const std::string& strName : vArgsSet) mapArgs.erase(strName);
    }

    void SetArg(const std::string& strName, const std::string& strValue)
    {
        mapArgs[strName] = strValue;
        // googletest builds a new fixture object for each test, so this list starts empty every
        // time. A name set twice is listed twice, which does no harm because erasing an absent key
        // does nothing.
        vArgsSet.push_back(strName);
    }

    static int TipHeight() { return (int)vMain.size(); }

    // The fixture block at a main-chain height (0 is the genesis block).
    static CBlock BlockAt(int nHeight) { return nHeight == 0 ? GenesisBlockForTest(true) : vMain[nHeight - 1]; }

    // The first block of the main chain with these properties, by height.
    static int FirstHeight(const std::function<bool(const CBlock&)>& fn)
    {
        // The search begins at height 1, so the genesis block is not considered even if it has the
        // property.
        for (int nHeight = 1; nHeight <= TipHeight(); ++nHeight)
            if (fn(BlockAt(nHeight))) return nHeight;
        // Throwing stops the calling test at once. Returning some height instead would let it go
        // on with a block that lacks the property it needs.
        throw std::runtime_error("no such block in the fixture");
    }

private:
    std::vector<std::string> vArgsSet;
};

std::unique_ptr<CChainFixtureNode> BlockChainCommandsTest::node;
std::vector<CBlock> BlockChainCommandsTest::vMain;
std::vector<CBlock> BlockChainCommandsTest::vFork;

} // namespace

TEST_F(BlockChainCommandsTest, BestBlockAndBlocksByHeight)
{
    // The count is the height of the tip, so the genesis block is not counted: a chain of genesis
    // and ten more blocks gives 10.
    EXPECT_EQ(CallRPCTable("getblockcount"), Value(TipHeight()));
    EXPECT_EQ(CallRPCTable("getbestblockhash"), Value(vMain.back().GetHash().GetHex()));
    EXPECT_EQ(CallRPCTable("getblockhash", "[0]"), Value(hashGenesisBlockTestNet.GetHex()));
    // Covers the first block above genesis, both sides of the border at CHAIN_FIXTURE_WORK_BLOCKS,
    // and the tip.
    for (int nHeight : {1, CHAIN_FIXTURE_WORK_BLOCKS, CHAIN_FIXTURE_WORK_BLOCKS + 1, TipHeight()})
        EXPECT_EQ(CallRPCTable("getblockhash", "[" + std::to_string(nHeight) + "]"), Value(BlockAt(nHeight).GetHash().GetHex()))
            << nHeight;

    // By number and by hash, the same reply.
    for (int nHeight : {0, 2, TipHeight()}) {
        // The three heights are a block without a predecessor, one with neighbours on both sides,
        // and one without a successor, so replies with and without the optional link members are
        // compared.
        const std::string strHash = Quoted(BlockAt(nHeight).GetHash().GetHex());
        for (const char* pszTxInfo : {"false", "true"})
            EXPECT_EQ(CallRPCTable("getblockbynumber", strprintf("[%d,%s]", nHeight, pszTxInfo)),
                      CallRPCTable("getblock", strprintf("[%s,%s]", strHash.c_str(), pszTxInfo)))
                << nHeight;
        EXPECT_EQ(CallRPCTable("getblockbynumber", strprintf("[%d]", nHeight)), CallRPCTable("getblock", "[" + strHash + "]"));
    }
    // The hash is read leniently: blanks and 0x in front are skipped.
    EXPECT_EQ(CallRPCTable("getblock", "[\" 0x" + hashGenesisBlockTestNet.GetHex() + "\"]"),
              CallRPCTable("getblock", "[\"" + hashGenesisBlockTestNet.GetHex() + "\"]"));
}

TEST_F(BlockChainCommandsTest, WorkBlockReply)
{
    // Height 2 is a work block whose two neighbours are above genesis and below the tip, so both
    // link members must be in the reply.
    const int nHeight = 2;
    const CBlock block = BlockAt(nHeight);
    ASSERT_TRUE(block.IsProofOfWork());
    const CBlockIndex* pindex = EntryOf(block.GetHash());
    ASSERT_NE(pindex, nullptr);

    const Object reply = CallRPCTable("getblock", "[" + Quoted(block.GetHash().GetHex()) + "]").get_obj();
    // The vectors are compared in order, so this fixes the sequence of the members as well as
    // their names. There is no "signature" here; the stake block test expects it as the last
    // member.
    const std::vector<std::string> vNames = {
        "hash", "confirmations", "size", "height", "version", "merkleroot", "mint", "time", "nonce", "bits",
        "difficulty", "blocktrust", "chaintrust", "previousblockhash", "nextblockhash", "flags", "proofhash",
        "entropybit", "modifier", "modifierchecksum", "tx"};
    EXPECT_EQ(MemberNames(reply), vNames);
    EXPECT_EQ(find_value(reply, "hash"), Value(block.GetHash().GetHex()));
    // The block itself counts as one confirmation. With the tip at height 10, a block at height 2
    // has 10 - 2 + 1 = 9.
    EXPECT_EQ(find_value(reply, "confirmations"), Value(TipHeight() - nHeight + 1));
    // Two hex digits stand for one byte, so half the length of the text is the size in bytes.
    EXPECT_EQ(find_value(reply, "size"), Value(DiskHex(block).size() / 2));
    EXPECT_EQ(find_value(reply, "height"), Value(nHeight));
    EXPECT_EQ(find_value(reply, "version"), Value(block.nVersion));
    EXPECT_EQ(find_value(reply, "merkleroot"), Value(block.hashMerkleRoot.GetHex()));
    EXPECT_EQ(find_value(reply, "mint"), Value((double)pindex->nMint / UNITS_PER_COIN));
    // Makes sure that the comparison of "mint" above was made with a real amount and not with zero
    // on both sides.
    EXPECT_GT(pindex->nMint, 0);
    // nTime and nNonce are widened to 64 bits before the comparison, so values above 2147483647
    // stay positive.
    EXPECT_EQ(find_value(reply, "time"), Value((int64_t)block.nTime));
    EXPECT_EQ(find_value(reply, "nonce"), Value((int64_t)block.nNonce));
    EXPECT_EQ(find_value(reply, "bits"), Value(strprintf("%08x", block.nBits)));
    EXPECT_EQ(find_value(reply, "previousblockhash"), Value(BlockAt(nHeight - 1).GetHash().GetHex()));
    EXPECT_EQ(find_value(reply, "nextblockhash"), Value(BlockAt(nHeight + 1).GetHash().GetHex()));
    EXPECT_EQ(find_value(reply, "flags"), Value(pindex->GeneratedStakeModifier() ? "proof-of-work stake-modifier" : "proof-of-work"));
    // A work block is its own proof, so the two members are equal. For a stake block the reply
    // gives hashProofOfStake, which StakeBlockReplyAtTheTip requires to differ from the block
    // hash.
    EXPECT_EQ(find_value(reply, "proofhash"), find_value(reply, "hash"));
    EXPECT_EQ(find_value(reply, "entropybit"), Value((int)block.GetStakeEntropyBit()));
    // The modifier is padded with zeros to 16 digits and the checksum to 8, unlike the trust
    // values below, which have no leading zeros.
    EXPECT_EQ(find_value(reply, "modifier"), Value(strprintf("%016llx", (unsigned long long)pindex->nStakeModifier)));
    EXPECT_EQ(find_value(reply, "modifierchecksum"), Value(strprintf("%08x", pindex->nStakeModifierChecksum)));
    // Trust in hex without leading zeros: each block adds 2^256 / (target + 1).
    auto Trust = [](const CBlock& b) {
        // For bits 0x1f00ffff the target is 65535 * 2^224. Dividing 2^256 by that target plus one
        // gives 65537 after rounding down, so such a block adds 0x10001 and its "blocktrust" reads
        // "10001".
        CBigNum bnTarget;
        bnTarget.SetFromCompact(b.nBits);
        return (CBigNum(1) << 256) / (bnTarget + CBigNum(1));
    };
    CBigNum bnChainTrust;
    // Starts at 0 because the genesis block's trust is part of the sum: for height 2, three blocks
    // are added up.
    for (int n = 0; n <= nHeight; ++n) bnChainTrust += Trust(BlockAt(n));
    const std::string strBlockTrust = find_value(reply, "blocktrust").get_str();
    EXPECT_EQ(strBlockTrust, Trust(block).ToString(16));
    EXPECT_NE(strBlockTrust[0], '0');
    EXPECT_EQ(find_value(reply, "chaintrust").get_str(), bnChainTrust.ToString(16));
    // The test network's easiest target, 0x1f00ffff, is 1/65536 of the minimum difficulty.
    EXPECT_EQ(block.nBits, 0x1f00ffffu);
    // The exponent byte 0x1f is two above 0x1d with the same mantissa, and each step makes the
    // target 256 times larger, hence 1 / (256 * 256). The result is a power of two, so comparing
    // doubles exactly is sound.
    EXPECT_EQ(find_value(reply, "difficulty"), Value(1.0 / 65536));

    Array vTxIds;
    for (const CTransaction& tx : block.vtx) vTxIds.push_back(tx.GetHash().GetHex());
    EXPECT_EQ(find_value(reply, "tx"), Value(vTxIds));
}

TEST_F(BlockChainCommandsTest, StakeBlockReplyAtTheTip)
{
    const CBlock block = vMain.back();
    ASSERT_TRUE(block.IsProofOfStake());
    const CBlockIndex* pindex = EntryOf(block.GetHash());
    ASSERT_NE(pindex, nullptr);

    const Object reply = CallRPCTable("getblock", "[" + Quoted(block.GetHash().GetHex()) + "]").get_obj();
    const std::vector<std::string> vNames = MemberNames(reply);
    // At the tip the member is left out altogether; it is not present with a null or empty value.
    // The genesis test expects the same of "previousblockhash".
    EXPECT_EQ(std::count(vNames.begin(), vNames.end(), "nextblockhash"), 0);
    ASSERT_EQ(vNames.back(), "signature");
    EXPECT_EQ(find_value(reply, "signature"), Value(Hex(block.vchBlockSig)));
    EXPECT_EQ(find_value(reply, "confirmations"), Value(1));
    EXPECT_EQ(find_value(reply, "flags"), Value(pindex->GeneratedStakeModifier() ? "proof-of-stake stake-modifier" : "proof-of-stake"));
    EXPECT_EQ(find_value(reply, "proofhash"), Value(pindex->hashProofOfStake.GetHex()));
    // Without this, a reply that gave the block hash as the proof for both kinds of block could
    // pass unnoticed.
    EXPECT_NE(find_value(reply, "proofhash"), find_value(reply, "hash"));

    // Some block of the fixture generated a stake modifier and says so.
    const int nModifierHeight = FirstHeight([](const CBlock& b) { return EntryOf(b.GetHash())->GeneratedStakeModifier(); });
    const Object replyModifier = CallRPCTable("getblockbynumber", "[" + std::to_string(nModifierHeight) + "]").get_obj();
    // The leading space in the search text shows that the modifier flag follows the word for the
    // kind of block and does not replace it.
    EXPECT_NE(find_value(replyModifier, "flags").get_str().find(" stake-modifier"), std::string::npos);
}

TEST_F(BlockChainCommandsTest, GenesisAndSideBranchBlocks)
{
    const Object genesis = CallRPCTable("getblockbynumber", "[0]").get_obj();
    const std::vector<std::string> vGenesisNames = MemberNames(genesis);
    EXPECT_EQ(std::count(vGenesisNames.begin(), vGenesisNames.end(), "previousblockhash"), 0);
    // Genesis is at height 0, so the formula gives the tip height plus one: 11 when the tip is at
    // height 10.
    EXPECT_EQ(find_value(genesis, "confirmations"), Value(TipHeight() + 1));
    EXPECT_EQ(find_value(genesis, "mint"), Value(0.0));

    // A block of the lighter fork is indexed but not on the best chain.
    const CBlock& blockSide = vFork.back();
    // These two checks set up the case: the fork block must be known to the index, or getblock
    // would answer "Block not found", and it must be off the best chain, or it would have ordinary
    // confirmations.
    ASSERT_NE(EntryOf(blockSide.GetHash()), nullptr);
    ASSERT_FALSE(EntryOf(blockSide.GetHash())->IsInMainChain());
    const Object side = CallRPCTable("getblock", "[" + Quoted(blockSide.GetHash().GetHex()) + "]").get_obj();
    const std::vector<std::string> vSideNames = MemberNames(side);
    // Off the best chain, getblock reports -1. TxToJSON reports 0 for the same block in
    // TransactionInItsBlock, so the two must not be unified carelessly.
    EXPECT_EQ(find_value(side, "confirmations"), Value(-1));
    EXPECT_EQ(std::count(vSideNames.begin(), vSideNames.end(), "nextblockhash"), 0);
    // A side block still has its parent, so the backward link stays, while the forward link is
    // missing because the block has no successor on the best chain.
    EXPECT_EQ(std::count(vSideNames.begin(), vSideNames.end(), "previousblockhash"), 1);
}

TEST_F(BlockChainCommandsTest, TransactionDetails)
{
    // Looks for a stake block that also carries an ordinary payment. The rest of the test depends
    // on the layout this gives: coinbase at position 0, coinstake at 1 and the payment at 2.
    const int nHeight = FirstHeight([](const CBlock& b) {
        if (!b.IsProofOfStake()) return false;
        for (const CTransaction& tx : b.vtx)
            if (!tx.IsCoinBase() && !tx.IsCoinStake()) return true;
        return false;
    });
    const CBlock block = BlockAt(nHeight);
    const Object reply = CallRPCTable("getblockbynumber", strprintf("[%d,true]", nHeight)).get_obj();
    const Array& vtx = find_value(reply, "tx").get_array();
    ASSERT_EQ(vtx.size(), block.vtx.size());
    // "txid" stands twice in each transaction, and both members are expected to stay. A lookup by
    // name reaches only one of them, so the loop below compares them by position.
    const std::vector<std::string> vTxNames = {"txid", "txid", "version", "time", "locktime", "vin", "vout"};
    for (size_t i = 0; i < vtx.size(); ++i) {
        const Object& tx = vtx[i].get_obj();
        EXPECT_EQ(MemberNames(tx), vTxNames) << i;
        EXPECT_EQ(tx[0].value_, Value(block.vtx[i].GetHash().GetHex()));
        EXPECT_EQ(tx[1].value_, tx[0].value_);
        EXPECT_EQ(find_value(tx, "time"), Value((int64_t)block.vtx[i].nTime));
        EXPECT_EQ(find_value(tx, "vin").get_array().size(), block.vtx[i].vin.size());
        EXPECT_EQ(find_value(tx, "vout").get_array().size(), block.vtx[i].vout.size());
    }

    // The coinbase input, and the empty first output of the coinstake.
    const Object& coinbaseIn = find_value(vtx[0].get_obj(), "vin").get_array()[0].get_obj();
    // Comparing the written text checks member order and number format too, and shows that a
    // coinbase input has neither "txid" nor "vout".
    EXPECT_EQ(write_string(Value(coinbaseIn)),
              strprintf("{\"coinbase\":\"%s\",\"sequence\":%u}", HexStr(block.vtx[0].vin[0].scriptSig).c_str(),
                        block.vtx[0].vin[0].nSequence));
    const Array& vStakeOut = find_value(vtx[1].get_obj(), "vout").get_array();
    // An amount is written with eight decimals even when it is zero. A script of no known type has
    // neither "reqSigs" nor "addresses", but keeps its empty "asm".
    EXPECT_EQ(write_string(vStakeOut[0]), "{\"value\":0.00000000,\"n\":0,\"scriptPubKey\":{\"asm\":\"\",\"type\":\"nonstandard\"}}");

    // The coinstake pays to the fixture key: its address, in test-network form.
    const std::string strAddress = CTovrikAddress(ChainFixtureKey().GetPubKey().GetID()).ToString();
    // Output 1 is the first that really pays, since output 0 is the empty one checked above. Its
    // script holds the public key itself, so the type is "pubkey", yet the address is still
    // derived from the key's id.
    const CTxOut& txoutStake = block.vtx[1].vout[1];
    EXPECT_EQ(write_string(vStakeOut[1]),
              strprintf("{\"value\":%s,\"n\":1,\"scriptPubKey\":{\"asm\":\"%s\",\"reqSigs\":1,\"type\":\"pubkey\",\"addresses\":[\"%s\"]}}",
                        write_string(ValueFromAmount(txoutStake.nValue)).c_str(), txoutStake.scriptPubKey.ToString().c_str(),
                        strAddress.c_str()));

    // An ordinary payment: its inputs name what they spend and carry their script.
    const Object& payment = vtx[2].get_obj();
    const CTransaction& txPayment = block.vtx[2];
    const Object& paymentIn = find_value(payment, "vin").get_array()[0].get_obj();
    EXPECT_EQ(write_string(Value(paymentIn)),
              strprintf("{\"txid\":\"%s\",\"vout\":%u,\"scriptSig\":{\"asm\":\"%s\",\"hex\":\"%s\"},\"sequence\":4294967295}",
                        txPayment.vin[0].prevout.hash.GetHex().c_str(), txPayment.vin[0].prevout.n,
                        txPayment.vin[0].scriptSig.ToString().c_str(), HexStr(txPayment.vin[0].scriptSig).c_str()));
    const Object& paymentOut = find_value(payment, "vout").get_array()[0].get_obj();
    // The payment goes to the same fixture key as the coinstake but through the hash of the key:
    // the type changes to "pubkeyhash" while the address stays the same.
    EXPECT_EQ(write_string(find_value(paymentOut, "scriptPubKey")),
              strprintf("{\"asm\":\"%s\",\"reqSigs\":1,\"type\":\"pubkeyhash\",\"addresses\":[\"%s\"]}",
                        txPayment.vout[0].scriptPubKey.ToString().c_str(), strAddress.c_str()));
}

TEST_F(BlockChainCommandsTest, TransactionInItsBlock)
{
    // TxToJSON is called directly here, not through the command table, so the test holds cs_main
    // itself while the index is consulted.
    HOLD_LOCK(cs_main);
    const CBlock& blockTip = vMain.back();
    // BlockAt returns a temporary; binding it to a const reference keeps it alive to the end of
    // the test. Two below the tip gives 3 confirmations in the table, counting the block itself.
    const CBlock& blockBelow = BlockAt(TipHeight() - 2);
    const CBlock& blockSide = vFork.back();
    struct Case {
        uint256 hashBlock;
        std::string strTail; // what follows "vout"
    };
    // What is added depends on the hash alone, as the same coinbase is used in every case. A
    // best-chain block adds hash, confirmations and both times; a side block adds the hash and 0
    // confirmations; an unindexed hash adds only itself; a zero hash adds nothing.
    const Case cases[] = {
        {blockTip.GetHash(), strprintf(",\"blockhash\":\"%s\",\"confirmations\":1,\"time\":%u,\"blocktime\":%u}",
                                       blockTip.GetHash().GetHex().c_str(), blockTip.nTime, blockTip.nTime)},
        {blockBelow.GetHash(), strprintf(",\"blockhash\":\"%s\",\"confirmations\":3,\"time\":%u,\"blocktime\":%u}",
                                         blockBelow.GetHash().GetHex().c_str(), blockBelow.nTime, blockBelow.nTime)},
        {blockSide.GetHash(), strprintf(",\"blockhash\":\"%s\",\"confirmations\":0}", blockSide.GetHash().GetHex().c_str())},
        {uint256(12345), strprintf(",\"blockhash\":\"%s\"}", uint256(12345).GetHex().c_str())},
        {uint256(0), "}"},
    };
    Object entryAlone;
    TxToJSON(blockTip.vtx[0], 0, entryAlone);
    const std::string strAlone = write_string(Value(entryAlone));
    for (const Case& c : cases) {
        Object entry;
        TxToJSON(blockTip.vtx[0], c.hashBlock, entry);
        const std::string str = write_string(Value(entry));
        // The text without a block is cut before its closing brace and must open the longer text.
        // With {"a":1} alone and {"a":1,"b":2} in a block, the first six characters agree and the
        // tail is ,"b":2}.
        EXPECT_EQ(str.substr(0, strAlone.size() - 1), strAlone.substr(0, strAlone.size() - 1));
        EXPECT_EQ(str.substr(strAlone.size() - 1), c.strTail) << c.hashBlock.GetHex();
    }
}

TEST(TransactionJSON, OutputScriptsAndFieldRanges)
{
    HOLD_LOCK(cs_main);
    // fTestNet is a global that decides the form of the addresses, so its value is kept here and
    // put back at the end. The expected addresses below are made after the switch, in the same
    // form as the output under test.
    const bool fTestNetSaved = fTestNet;
    fTestNet = false;
    CKey key1 = ChainFixtureKey(), key2;
    // This key is new on every run, so the expected texts are built from it and cannot be written
    // as constants.
    key2.MakeNewKey(false);
    const std::string strAddress1 = CTovrikAddress(key1.GetPubKey().GetID()).ToString();
    const std::string strAddress2 = CTovrikAddress(key2.GetPubKey().GetID()).ToString();

    CScript scriptMultisig;
    // key1 is given twice on purpose: the expected address list keeps both places and the order of
    // the keys in the script, so duplicates are not merged.
    ASSERT_TRUE(scriptMultisig.SetMultisig(2, {key1, key2, key1}));
    const CScriptID idMultisig(Sha256Ripemd160(scriptMultisig.begin(), scriptMultisig.end()));
    CScript scriptHash;
    scriptHash.SetDestination(idMultisig);
    const std::string strScriptAddress = CTovrikAddress(idMultisig).ToString();
    const CScript scriptBroken = CScript() << OP_DUP << std::vector<unsigned char>(3, 1);
    CScript scriptCut = scriptBroken;
    // The script is OP_DUP, a length byte of 3 and three data bytes. With the last byte gone, the
    // push announces three bytes and only two follow, so it cannot be parsed to its end.
    scriptCut.resize(scriptCut.size() - 1);
    struct Case {
        CScript script;
        std::string strTail; // after "asm"
    };
    const Case cases[] = {
        {CScript(), "\"type\":\"nonstandard\"}"},
        {scriptMultisig, "\"reqSigs\":2,\"type\":\"multisig\",\"addresses\":[\"" + strAddress1 + "\",\"" + strAddress2 + "\",\"" +
                             strAddress1 + "\"]}"},
        {CScript() << key2.GetPubKey() << OP_CHECKSIG, "\"reqSigs\":1,\"type\":\"pubkey\",\"addresses\":[\"" + strAddress2 + "\"]}"},
        {scriptHash, "\"reqSigs\":1,\"type\":\"scripthash\",\"addresses\":[\"" + strScriptAddress + "\"]}"},
        {scriptCut, "\"type\":\"nonstandard\"}"},
    };
    for (const Case& c : cases) {
        Object out;
        ScriptPubKeyToJSON(c.script, out);
        const std::string str = write_string(Value(out));
        // The expected "asm" goes through write_string so that it is quoted and escaped just as in
        // the output.
        EXPECT_EQ(str, "{\"asm\":" + write_string(Value(c.script.ToString())) + "," + c.strTail) << c.script.ToString();
    }
    Object outCut;
    ScriptPubKeyToJSON(scriptCut, outCut);
    // A script that breaks off is still written out, with a mark in its "asm" text, and does not
    // raise an error.
    EXPECT_NE(find_value(outCut, "asm").get_str().find("[error]"), std::string::npos);

    // Unsigned 32-bit fields stay unsigned; a lone null input and no output is no coinbase.
    CTransaction tx;
    // 0xffffffff is the telling value: passed through a signed 32-bit type it would be written as
    // -1 and not as 4294967295.
    tx.nTime = 0xffffffff;
    tx.nLockTime = 0xffffffff;
    tx.vin.emplace_back(COutPoint(), CScript(), 0xffffffff);
    Object entry;
    // A block hash of zero means no block, so the text below ends right after "vout".
    TxToJSON(tx, 0, entry);
    EXPECT_EQ(write_string(Value(entry)),
              "{\"txid\":\"" + tx.GetHash().GetHex() + "\",\"version\":1,\"time\":4294967295,\"locktime\":4294967295,"
              "\"vin\":[{\"txid\":\"" + uint256(0).GetHex() + "\",\"vout\":4294967295,\"scriptSig\":{\"asm\":\"\",\"hex\":\"\"},"
              "\"sequence\":4294967295}],\"vout\":[]}");
    fTestNet = fTestNetSaved;
}

TEST_F(BlockChainCommandsTest, BadInputGetsTheErrorCodes)
{
    const std::string strTip = std::to_string(TipHeight());
    const std::string strOutOfRange = ErrorText(RPCERR_COMMAND_FAILED, "Block number out of range.");
    const std::string strNotFound = ErrorText(RPCERR_BAD_ADDRESS_OR_KEY, "Block not found");
    const std::string strGenesis = Quoted(hashGenesisBlockTestNet.GetHex());
    // The cases separate range from type. 2147483647 fits an int and fails only against the chain
    // height, while 4294967296 is 2^32 and fails in the conversion. For settxfee, 0.00009999 is
    // refused with the usage text, whereas SetTxFeeRoundsDownToAWholeCent shows 0.0001 accepted.
    // Text that is not a hash gives "Block not found" and no parse error.
    const struct {
        const char* pszMethod;
        std::string strParams;
        std::string strError;
    } cases[] = {
        {"getblockhash", "[-1]", strOutOfRange},
        {"getblockhash", "[" + std::to_string(TipHeight() + 1) + "]", strOutOfRange},
        {"getblockhash", "[2147483647]", strOutOfRange},
        {"getblockhash", "[4294967296]", ErrorText(RPCERR_COMMAND_FAILED, "value is out of range for int")},
        {"getblockhash", "[\"1\"]", ErrorText(RPCERR_COMMAND_FAILED, "value is type str, expected int")},
        {"getblockhash", "[1.0]", ErrorText(RPCERR_COMMAND_FAILED, "value is type real, expected int")},
        {"getblockbynumber", "[-1]", strOutOfRange},
        {"getblockbynumber", "[" + std::to_string(TipHeight() + 1) + ",true]", strOutOfRange},
        {"getblockbynumber", "[null]", ErrorText(RPCERR_COMMAND_FAILED, "value is type null, expected int")},
        {"getblockbynumber", "[0,\"yes\"]", ErrorText(RPCERR_COMMAND_FAILED, "value is type str, expected bool")},
        {"getblock", "[\"zz\"]", strNotFound},
        {"getblock", "[\"\"]", strNotFound},
        {"getblock", "[\"" + uint256(12345).GetHex() + "\"]", strNotFound},
        {"getblock", "[5]", ErrorText(RPCERR_COMMAND_FAILED, "value is type int, expected str")},
        {"getblock", "[" + strGenesis + ",1]", ErrorText(RPCERR_COMMAND_FAILED, "value is type int, expected bool")},
        {"settxfee", "[0]", ErrorText(RPCERR_WRONG_TYPE, "Invalid amount")},
        {"settxfee", "[-0.01]", ErrorText(RPCERR_WRONG_TYPE, "Invalid amount")},
        {"settxfee", "[26298000.00000001]", ErrorText(RPCERR_WRONG_TYPE, "Invalid amount")},
        {"settxfee", "[\"0.01\"]", ErrorText(RPCERR_COMMAND_FAILED, "value is type str, expected real")},
        {"settxfee", "[0.00009999]", ErrorText(RPCERR_COMMAND_FAILED, tableRPC.help("settxfee"))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CallRPCTableError(c.pszMethod, c.strParams), c.strError) << c.pszMethod << " " << c.strParams;
    // An unknown hash does not enter the block index.
    HOLD_LOCK(cs_main);
    // Looking a hash up with operator[] would leave a null entry behind, which later walks over
    // the index could stumble on; the count shows that the failed requests above left none.
    EXPECT_EQ(mapBlockIndex.count(uint256(12345)), 0u);
    EXPECT_EQ(mapBlockIndex.count(uint256(0)), 0u);
}

TEST_F(BlockChainCommandsTest, WrongParameterCountsGetTheUsage)
{
    const struct {
        const char* pszMethod;
        // The number of parameters is judged before their values: getblock with "a" and two more
        // gets the usage text, not "Block not found", although "a" names no block.
        std::vector<std::string> vParams; // counts outside the range
    } cases[] = {
        {"getbestblockhash", {"[1]"}},
        {"getblockcount", {"[1]"}},
        {"getrawmempool", {"[1]"}},
        {"getdifficulty", {"[1]"}},
        {"getcheckpoint", {"[1]"}},
        {"getblockhash", {"[]", "[1,2]"}},
        {"getblock", {"[]", "[\"a\",true,1]"}},
        {"getblockbynumber", {"[]", "[1,true,1]"}},
        {"settxfee", {"[]", "[0.01,0.01]"}},
    };
    for (const auto& c : cases)
        for (const std::string& strParams : c.vParams)
            EXPECT_EQ(CallRPCTableError(c.pszMethod, strParams), ErrorText(RPCERR_COMMAND_FAILED, tableRPC.help(c.pszMethod)))
                << c.pszMethod << " " << strParams;
}

TEST_F(BlockChainCommandsTest, UnreadableBlockIsAnError)
{
    const int nHeight = 3;
    // EntryOf returns the live entry of the chain shared by the whole suite. The cast allows its
    // file position to be changed for a while, so the old position has to be put back before the
    // test ends.
    CBlockIndex* pindex = const_cast<CBlockIndex*>(EntryOf(BlockAt(nHeight).GetHash()));
    ASSERT_NE(pindex, nullptr);
    // The neighbour's position holds a well-formed record, so reading it succeeds. The error must
    // then come from noticing that the block read is not the one asked for.
    const CBlockIndex* pindexOther = EntryOf(BlockAt(nHeight + 1).GetHash());
    const std::string strHash = Quoted(pindex->GetBlockHash().GetHex());
    const std::string strError = ErrorText(RPCERR_COMMAND_FAILED, "Block could not be read from disk");
    const unsigned int nFileSaved = pindex->nFile, nBlockPosSaved = pindex->nBlockPos;
    // A missing file, a position past its end, and another block's record.
    const std::pair<unsigned int, unsigned int> positions[] = {
        {99, nBlockPosSaved}, {nFileSaved, 0x7fffff00}, {nFileSaved, pindexOther->nBlockPos}};
    for (const auto& pos : positions) {
        {
            HOLD_LOCK(cs_main);
            pindex->nFile = pos.first;
            pindex->nBlockPos = pos.second;
        }
        EXPECT_EQ(CallRPCTableError("getblock", "[" + strHash + "]"), strError) << pos.first << " " << pos.second;
        EXPECT_EQ(CallRPCTableError("getblockbynumber", "[" + std::to_string(nHeight) + "]"), strError);
    }
    {
        HOLD_LOCK(cs_main);
        pindex->nFile = nFileSaved;
        pindex->nBlockPos = nBlockPosSaved;
    }
    // CallRPCTableError gives an empty text when the command succeeds, so this shows that the
    // entry is whole again for the tests that follow.
    EXPECT_EQ(CallRPCTableError("getblock", "[" + strHash + "]"), "");
}

TEST_F(BlockChainCommandsTest, SetTxFeeRoundsDownToAWholeCent)
{
    const int64_t nFeeSaved = nTransactionFee;
    // A cent is 1000000 units and the remainder is dropped: 0.019 is 1900000 units and becomes
    // 1000000, while 0.005 is 500000 units and becomes 0.
    const std::pair<const char*, int64_t> cases[] = {
        {"0.01", 1000000}, {"0.019", 1000000}, {"0.005", 0}, {"0.0001", 0}, {"1", 100000000}, {"2", 200000000}};
    for (const auto& c : cases) {
        // Sets a value no case expects, so a command that returned true without storing the fee
        // would fail, even where two neighbouring cases expect the same amount.
        nTransactionFee = -1;
        EXPECT_EQ(CallRPCTable("settxfee", std::string("[") + c.first + "]"), Value(true)) << c.first;
        EXPECT_EQ(nTransactionFee.load(), c.second) << c.first;
    }
    nTransactionFee = nFeeSaved;
}

TEST_F(BlockChainCommandsTest, MemoryPoolIds)
{
    // The expected list further down holds only the three added transactions, so the pool must be
    // empty to begin with.
    EXPECT_EQ(CallRPCTable("getrawmempool"), Value(Array()));
    std::vector<uint256> vHashes;
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(mempool.cs_pool);
        // Each transaction has its own time and spends its own made-up output, so the three hashes
        // differ. Those outputs do not exist, which is why the transactions are put in with
        // addUnchecked.
        for (uint32_t nTime : {1, 2, 3}) {
            CTransaction tx;
            tx.nTime = nTime;
            tx.vin.emplace_back(COutPoint(uint256(nTime), 0));
            mempool.addUnchecked(tx.GetHash(), tx);
            vHashes.push_back(tx.GetHash());
        }
    }
    // The reply is expected in ascending order of the hash values, not in the order of insertion.
    std::sort(vHashes.begin(), vHashes.end());
    Array vExpected;
    for (const uint256& hash : vHashes) vExpected.push_back(hash.GetHex());
    EXPECT_EQ(CallRPCTable("getrawmempool"), Value(vExpected));
    // The pool outlives this test, so the made-up transactions are taken out before another test
    // sees them.
    mempool.clear();
}

TEST_F(BlockChainCommandsTest, DifficultyCommand)
{
    const Object reply = CallRPCTable("getdifficulty").get_obj();
    EXPECT_EQ(MemberNames(reply), (std::vector<std::string>{"proof-of-work", "proof-of-stake", "search-interval"}));
    // The tip is a stake block, so the command must go back over the stake blocks to this one for
    // "proof-of-work", while "proof-of-stake" comes from the tip itself.
    const CBlock blockLastWork = BlockAt(CHAIN_FIXTURE_WORK_BLOCKS);
    ASSERT_TRUE(blockLastWork.IsProofOfWork());
    ASSERT_TRUE(vMain.back().IsProofOfStake());
    HOLD_LOCK(cs_main);
    EXPECT_EQ(find_value(reply, "proof-of-work"), Value(GetDifficulty(EntryOf(blockLastWork.GetHash()))));
    EXPECT_EQ(find_value(reply, "proof-of-stake"), Value(GetDifficulty(EntryOf(vMain.back().GetHash()))));
    EXPECT_EQ(find_value(reply, "search-interval"), Value(0));

    // The search interval as 32 bits, signed.
    const std::pair<int64_t, int> intervals[] = {{17, 17}, {(1LL << 32) + 5, 5}, {0xffffffffLL, -1}};
    for (const auto& interval : intervals) {
        nLastCoinStakeSearchInterval = interval.first;
        EXPECT_EQ(find_value(CallRPCTable("getdifficulty").get_obj(), "search-interval"), Value(interval.second));
    }
    // The interval is a global; zero is the value the check before the loop expects.
    nLastCoinStakeSearchInterval = 0;
}

TEST_F(BlockChainCommandsTest, CheckpointCommand)
{
    const int nSavedMode = CheckpointsMode;
    uint256 hashSaved;
    {
        HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
        // Kept so that the real checkpoint can be set again at the end. The test moves it twice,
        // and the node is shared with the other tests.
        hashSaved = Checkpoints::hashSyncCheckpoint;
    }
    // Takes cs_main before the checkpoint lock. Code that needs both should keep to one order,
    // since two threads taking them in opposite orders can block each other for good.
    auto SetCheckpoint = [](const uint256& hash) {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = hash;
    };

    const Object reply = CallRPCTable("getcheckpoint").get_obj();
    EXPECT_EQ(MemberNames(reply), (std::vector<std::string>{"synccheckpoint", "height", "timestamp", "policy"}));
    const CBlockIndex* pindexCheckpoint = EntryOf(hashSaved);
    ASSERT_NE(pindexCheckpoint, nullptr);
    EXPECT_EQ(find_value(reply, "synccheckpoint"), Value(hashSaved.GetHex()));
    EXPECT_EQ(find_value(reply, "height"), Value(pindexCheckpoint->nHeight));
    // Only the shape of the time is checked here, as the block may change with the fixture; the
    // genesis case below pins an exact text.
    EXPECT_TRUE(std::regex_match(find_value(reply, "timestamp").get_str(),
                                 std::regex("20[0-9]{2}-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9] UTC")));

    // The genesis block's time, and the policies; an unknown mode names none.
    SetCheckpoint(hashGenesisBlockTestNet);
    EXPECT_EQ(write_string(CallRPCTable("getcheckpoint")),
              "{\"synccheckpoint\":\"" + hashGenesisBlockTestNet.GetHex() +
                  "\",\"height\":0,\"timestamp\":\"2015-12-01 08:00:00 UTC\",\"policy\":\"strict\"}");
    // A mode outside the known ones gives a null "policy": the member stays in the reply, and the
    // command does not fail. The mode in force before the loop gives "strict", as the text above
    // shows.
    const std::pair<int, const char*> policies[] = {{1, "advisory"}, {2, "permissive"}, {3, nullptr}, {-1, nullptr}};
    for (const auto& policy : policies) {
        CheckpointsMode = policy.first;
        const Value valPolicy = find_value(CallRPCTable("getcheckpoint").get_obj(), "policy");
        EXPECT_EQ(valPolicy, policy.second ? Value(policy.second) : Value()) << policy.first;
    }
    CheckpointsMode = nSavedMode;

    // -checkpointkey given, even empty, makes this node the checkpoint master.
    SetArg("-checkpointkey", "");
    const Object replyMaster = CallRPCTable("getcheckpoint").get_obj();
    // One more than the four members listed at the start of the test; the new one is added at the
    // end, so the others keep their places.
    ASSERT_EQ(replyMaster.size(), 5u);
    EXPECT_EQ(replyMaster.back().name_, "checkpointmaster");
    EXPECT_EQ(replyMaster.back().value_, Value(true));

    // A checkpoint whose block is not indexed is an error, and stays unindexed.
    const uint256 hashUnknown(0xabcdef);
    SetCheckpoint(hashUnknown);
    size_t nEntries;
    {
        HOLD_LOCK(cs_main);
        // The size is taken before the failing call and compared after it, so an entry added under
        // some other hash would show as well as one under hashUnknown.
        nEntries = mapBlockIndex.size();
    }
    EXPECT_EQ(CallRPCTableError("getcheckpoint", "[]"),
              ErrorText(RPCERR_COMMAND_FAILED, "Synchronized checkpoint block is not in the block index"));
    {
        HOLD_LOCK(cs_main);
        EXPECT_EQ(mapBlockIndex.size(), nEntries);
        EXPECT_EQ(mapBlockIndex.count(hashUnknown), 0u);
    }
    SetCheckpoint(hashSaved);
}

TEST_F(BlockChainCommandsTest, SafeModeAndLockFlags)
{
    const struct {
        const char* pszName;
        bool fAllowedInSafeMode;
    } commands[] = {
        {"getbestblockhash", true}, {"getblockcount", true}, {"getdifficulty", true},  {"getrawmempool", true},
        {"getcheckpoint", true},    {"getblock", false},     {"getblockbynumber", false}, {"getblockhash", false},
        {"settxfee", false},
    };
    // Brings about safe mode for this test only, because TearDown removes the argument again. The
    // refusals below carry its text, "Safe mode: test".
    SetArg("-testsafemode", "1");
    for (const auto& c : commands) {
        const CRPCCommand* pcmd = tableRPC[c.pszName];
        ASSERT_NE(pcmd, nullptr) << c.pszName;
        EXPECT_EQ(pcmd->allowedInSafeMode, c.fAllowedInSafeMode) << c.pszName;
        EXPECT_FALSE(pcmd->runsWithoutLocks) << c.pszName;
    }
    EXPECT_EQ(CallRPCTableError("getblockhash", "[0]"), ErrorText(RPCERR_SAFE_MODE, "Safe mode: test"));
    EXPECT_EQ(CallRPCTableError("getblockbynumber", "[0]"), ErrorText(RPCERR_SAFE_MODE, "Safe mode: test"));
    // A command allowed in safe mode still answers while it is on, so the flag has its effect in
    // the table's dispatch and is not merely stored.
    EXPECT_EQ(CallRPCTable("getblockcount"), Value(TipHeight()));
}

// Help needs no chain, so this test stands outside the fixture and loads nothing.
TEST(BlockChainCommands, HelpTexts)
{
    const std::pair<const char*, const char*> usages[] = {
        {"getbestblockhash", "getbestblockhash\nReturns the hash of the best block in the longest block chain."},
        {"getblockcount", "getblockcount\nReturns the number of blocks in the longest block chain."},
        {"getrawmempool", "getrawmempool\nReturns all transaction ids in memory pool."},
        {"getblockhash", "getblockhash <index>\nReturns hash of block in best-block-chain at <index>."},
        {"getblock", "getblock <hash> [txinfo]\ntxinfo optional to print more detailed tx info\n"
                     "Returns details of a block with given block-hash."},
        {"getblockbynumber", "getblock <number> [txinfo]\ntxinfo optional to print more detailed tx info\n"
                             "Returns details of a block with given block-number."},
        {"settxfee", "settxfee <amount>\n<amount> is a real and is rounded to the nearest 0.01"},
        {"getdifficulty", "getdifficulty\nReturns the difficulty as a multiple of the minimum difficulty."},
        {"getcheckpoint", "getcheckpoint\nShow info of synchronized checkpoint.\n"},
    };
    for (const auto& usage : usages)
        EXPECT_EQ(tableRPC.execute("help", Array{Value(usage.first)}).get_str(), usage.second);
    const std::string strList = tableRPC.execute("help", Array()).get_str();
    // The list is in order of command name with the usage line of each. The line for
    // getblockbynumber begins with "getblock <number>", yet it stands where its own name sorts,
    // between getblock and getblockcount.
    EXPECT_NE(strList.find("\ngetblock <hash> [txinfo]\ngetblock <number> [txinfo]\ngetblockcount\n"), std::string::npos)
        << strList;
}

// ---------------------------------------------------------------------------
// The estimators on chains of bare index entries

namespace {

// A best chain of entries with chosen kinds, times and targets; the chain
// globals point at it while the fixture lives. Every entry gets a hash never
// used before in the process, since the hash-rate estimate is kept by tip hash.
class ChainFiguresTest : public ::testing::Test
{
protected:
    // Held from the construction of the fixture to its destruction, so set-up, test body and
    // tear-down all run under cs_main. Being declared first it is destroyed last, after the
    // entries.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    std::vector<std::unique_ptr<CBlockIndex>> vEntries;
    // Each entry's pBlockHash points to one of these. They are held by pointer, like the entries,
    // so their addresses stay valid when the vectors grow.
    std::vector<std::unique_ptr<uint256>> vHashes;

    void SetUp() override { ResetChainState(); }
    // The chain globals point at entries this fixture owns, so they are reset before those entries
    // are freed with the fixture.
    void TearDown() override { ResetChainState(); }

    // A new entry on pprev (null: a genesis block).
    CBlockIndex* Add(CBlockIndex* pprev, bool fProofOfStake, uint32_t nTime, uint32_t nBits = 0x1d00ffff)
    {
        // Static, so the count goes on from one test to the next; starting again at 1 would repeat
        // a tip hash, and an estimate kept from an earlier test could be returned. Beginning at 1
        // also leaves out the zero hash.
        static uint64_t nNextHash = 1;
        vEntries.emplace_back(new CBlockIndex());
        vHashes.emplace_back(new uint256(nNextHash++));
        CBlockIndex* pindex = vEntries.back().get();
        pindex->pBlockHash = vHashes.back().get();
        pindex->nTime = nTime;
        pindex->nBits = nBits;
        if (fProofOfStake) pindex->nFlags |= BLOCK_PROOF_OF_STAKE;
        // Only the backward link is set here. Forward links and chain globals are left to SetTip,
        // so a branch can be built in full without disturbing the current best chain.
        pindex->pprev = pprev;
        pindex->nHeight = pprev ? pprev->nHeight + 1 : 0;
        return pindex;
    }
    // A new entry on the tip, which becomes the tip.
    CBlockIndex* Extend(bool fProofOfStake, uint32_t nTime, uint32_t nBits = 0x1d00ffff)
    {
        CBlockIndex* pindex = Add(pindexBest, fProofOfStake, nTime, nBits);
        SetTip(pindex);
        return pindex;
    }

    // Makes pindexTip the best tip, relinking the successors along its chain;
    // nHeightTip, when given, is claimed as its height.
    void SetTip(CBlockIndex* pindexTip, int nHeightTip = -1)
    {
        // The links of the whole set are cleared before the new chain is linked, or entries of the
        // chain being left would keep a successor and look as if they were still on the best
        // chain.
        for (auto& pentry : vEntries) pentry->pnext = nullptr;
        CBlockIndex* pindex = pindexTip;
        for (; pindex->pprev; pindex = pindex->pprev) pindex->pprev->pnext = pindex;
        pindexGenesisBlock = pindex;
        pindexBest = pindexTip;
        // Overwrites the height of the tip alone, which lets a test reach a far height without
        // building the blocks below it. The entry keeps the claimed height afterwards.
        if (nHeightTip >= 0) pindexBest->nHeight = nHeightTip;
        nBestHeight = pindexBest->nHeight;
        hashBestChain = pindexBest->GetBlockHash();
        // Cleared with the other globals so that it cannot go on pointing into a chain that has
        // just been left.
        pblockindexFBBHLast = nullptr;
    }
    void SetTipToLast(int nHeightTip = -1) { SetTip(vEntries.back().get(), nHeightTip); }

    // The estimate walked afresh from the genesis block.
    static double PoWMHashPSFromGenesis()
    {
        // Works from first principles with no memory between calls, which makes it the yardstick
        // for GetPoWMHashPS, whose estimate is kept between calls.
        int64_t nSpacing = 30, nPrevTime = pindexGenesisBlock->GetBlockTime();
        for (const CBlockIndex* pindex = pindexGenesisBlock; pindex; pindex = pindex->pnext)
            if (pindex->IsProofOfWork()) {
                // A moving average in whole numbers: the old spacing weighs 71 parts and the new
                // gap 2, over 73, with a floor of 30. The previous time moves on only at work
                // blocks, so a gap spans any stake blocks in between.
                nSpacing = std::max<int64_t>(30, (71 * nSpacing + 2 * (pindex->GetBlockTime() - nPrevTime)) / 73);
                nPrevTime = pindex->GetBlockTime();
            }
        return GetDifficulty() * 4294.967296 / nSpacing;
    }
};

} // namespace

TEST_F(ChainFiguresTest, Difficulty)
{
    EXPECT_EQ(GetDifficulty(), 1.0) << "no chain yet";
    // The difficulty is 65535 over the mantissa, times 256 for each exponent step below 0x1d and
    // divided by 256 for each step above. For 0x1e0fffff that is 65535 / 1048575 / 256, about
    // 0.000244137.
    const std::pair<uint32_t, double> cases[] = {
        {0x1d00ffff, 1.0},
        {0x1c00ffff, 256.0},
        {0x1d007fff, 65535.0 / 32767},
        {0x1f00ffff, 1.0 / 65536},
        {0x1e0fffff, 65535.0 / 1048575 / 256},
    };
    for (const auto& c : cases) {
        CBlockIndex* pindex = Add(nullptr, false, 0, c.first);
        EXPECT_DOUBLE_EQ(GetDifficulty(pindex), c.second) << std::hex << c.first;
    }
    EXPECT_NEAR(GetDifficulty(vEntries.back().get()), 0.000244137, 1e-9);

    // Null stands for the last proof-of-work block at or before the tip.
    Add(nullptr, false, 0, 0x1c00ffff);
    // The tip is now a work entry of difficulty 256. The two stake entries put on it have
    // difficulty 65536, so a result of 256 shows that both were passed over.
    SetTipToLast();
    Extend(true, 60, 0x1b00ffff);
    Extend(true, 120, 0x1b00ffff);
    EXPECT_EQ(GetDifficulty(), 256.0);
}

TEST_F(ChainFiguresTest, ProofOfWorkHashRate)
{
    const double dPerSpacing = 4294.967296; // 2^32 / 10^6 at difficulty 1
    Add(nullptr, false, 1000);
    SetTipToLast();
    // The genesis block alone: (71 * 30 + 0) / 73 is 29, raised to 30.
    EXPECT_DOUBLE_EQ(GetPoWMHashPS(), dPerSpacing / 30);

    // 600 s later: (71 * 30 + 1200) / 73 = 45; a stake block counts not at all;
    // then 100 s: (71 * 45 + 200) / 73 = 46; then 50 s back: (71 * 46 - 100) / 73 = 43.
    const std::pair<std::vector<std::pair<bool, uint32_t>>, int> steps[] = {
        {{{false, 1600}}, 45},
        {{{true, 1650}, {false, 1700}}, 46},
        {{{false, 1650}}, 43},
    };
    for (const auto& step : steps) {
        for (const auto& block : step.first) Extend(block.first, block.second);
        EXPECT_DOUBLE_EQ(GetPoWMHashPS(), dPerSpacing / step.second) << step.second;
    }

    // The last proof-of-work height still counts; one more and the estimate is 0.
    SetTipToLast(LAST_POW_BLOCK);
    EXPECT_GT(GetPoWMHashPS(), 0);
    SetTipToLast(LAST_POW_BLOCK + 1);
    EXPECT_EQ(GetPoWMHashPS(), 0);
}

TEST_F(ChainFiguresTest, HashRateIsKeptForTheTipAndFollowsReorganisations)
{
    Add(nullptr, false, 1000);
    SetTipToLast();
    // Every third block is a stake block and the times are uneven on purpose. Block 13 is at 1547
    // and block 14 at 1518, both work blocks, so a negative gap is part of the walk.
    for (uint32_t i = 1; i <= 200; ++i) Extend(i % 3 == 0, 1000 + 37 * i + (i % 7) * 11);
    EXPECT_DOUBLE_EQ(GetPoWMHashPS(), PoWMHashPSFromGenesis());

    // Growing the chain goes on from the tip the estimate was kept for.
    CBlockIndex* pindexFork = pindexBest;
    for (uint32_t i = 1; i <= 20; ++i) Extend(false, pindexBest->nTime + 90);
    EXPECT_DOUBLE_EQ(GetPoWMHashPS(), PoWMHashPSFromGenesis());
    CBlockIndex* pindexLongTip = pindexBest;

    // A branch from below the kept tip that outgrows it, with other times: the
    // estimate is walked again, not continued from a tip off the best chain.
    CBlockIndex* pindexBranch = pindexFork;
    // Thirty blocks against the twenty of the other branch, at 300 s instead of 90 s, so the two
    // estimates differ. Nothing global changes until SetTip switches over in one step.
    for (uint32_t i = 1; i <= 30; ++i) pindexBranch = Add(pindexBranch, false, pindexBranch->nTime + 300);
    SetTip(pindexBranch);
    const double dBranch = GetPoWMHashPS();
    EXPECT_DOUBLE_EQ(dBranch, PoWMHashPSFromGenesis());
    SetTip(pindexLongTip);
    EXPECT_DOUBLE_EQ(GetPoWMHashPS(), PoWMHashPSFromGenesis());
    // The two branches must give different values; otherwise an estimate wrongly carried from one
    // to the other would pass the comparisons above.
    EXPECT_NE(GetPoWMHashPS(), dBranch);
    // Back below the kept tip, then growing from there one block at a time.
    pindexBranch = pindexFork;
    for (uint32_t i = 1; i <= 10; ++i) {
        // The first of these blocks has a parent below the kept tip and so calls for a new walk;
        // the later ones each extend the tip the estimate was last kept for. Checking after every
        // block covers both ways.
        pindexBranch = Add(pindexBranch, false, pindexBranch->nTime + 5);
        SetTip(pindexBranch);
        EXPECT_DOUBLE_EQ(GetPoWMHashPS(), PoWMHashPSFromGenesis()) << i;
    }

    // The same tip again is not walked again: a change of its time (which a
    // real block hash would never allow) does not show.
    SetTip(pindexLongTip);
    const double dKept = GetPoWMHashPS();
    pindexBest->nTime += 5000;
    // Proves that the changed time would alter a fresh walk, so the equality below can only come
    // from the kept value.
    EXPECT_NE(PoWMHashPSFromGenesis(), dKept);
    EXPECT_EQ(GetPoWMHashPS(), dKept);
}

TEST_F(ChainFiguresTest, ProofOfStakeKernelRate)
{
    const double dTwo32 = 4294967296.0;
    EXPECT_EQ(GetPoSKernelPS(), 0) << "no chain yet";
    Add(nullptr, false, 1000);
    SetTipToLast();
    // A chain with no stake block at all gives 0 rather than a division by nothing.
    EXPECT_EQ(GetPoSKernelPS(), 0);
    Extend(true, 1100);
    EXPECT_EQ(GetPoSKernelPS(), 0) << "one stake block spans no time";

    // Two stake blocks 200 s apart, one of difficulty 256, with a work block between.
    Extend(false, 1200);
    Extend(true, 1300, 0x1c00ffff);
    // Both stake blocks count towards the sum, 1 + 256, and the span runs from 1100 to 1300. The
    // work block at 1200 adds nothing and does not shorten the span.
    EXPECT_DOUBLE_EQ(GetPoSKernelPS(), (1.0 + 256.0) * dTwo32 / 200);

    // Only the last 72 stake blocks count: 71 gaps of 10 s.
    for (int i = 0; i < 80; ++i) Extend(true, pindexBest->nTime + 10);
    EXPECT_DOUBLE_EQ(GetPoSKernelPS(), 72 * dTwo32 / (71 * 10));

    // Block times that run backwards give a negative span, summed in 32 bits.
    Extend(true, pindexBest->nTime - 2000);
    // The window moves on by one block, so 70 gaps of 10 s remain and the last gap is -2000 s: 700
    // - 2000 = -1300, and the rate comes out negative. A sum kept unsigned would give a huge
    // positive span instead.
    EXPECT_DOUBLE_EQ(GetPoSKernelPS(), 72 * dTwo32 / (70 * 10 - 2000));
}
