// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The raw-transaction commands through the command table on the test-network
// fixture chain: building, decoding, signing (with the wallet, with given keys,
// multisignature in steps and by merging copies) and submitting transactions,
// and the error codes of malformed input.

#include "test/chain_fixture.h"
#include "test/rpc_fixture.h"

#include "base58.h"
#include "tovrikrpc.h"
#include "wallet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace json;

namespace {

std::string TxHex(const CTransaction& tx) { return EncodeHexTx(tx); }

CTransaction TxFromHex(const std::string& strHex)
{
    CDataStream ss(ParseHex(strHex), SERTYPE_NETWORK, PROTOCOL_VERSION);
    CTransaction tx;
    ss >> tx;
    return tx;
}

std::string AddressOf(const CKey& key) { return CTovrikAddress(key.GetPubKey().GetID()).ToString(); }

// The key as secret text of the running network.
std::string SecretOf(const CKey& key)
{
    bool fCompressed = false;
    const CSecret vchSecret = key.GetSecret(fCompressed);
    return CTovrikSecret(vchSecret, fCompressed).ToString();
}

std::string ScriptHex(const CScript& script) { return HexStr(script.begin(), script.end()); }

// The main fixture chain, loaded once, with a file-less main wallet holding
// the fixture key. Each test leaves the memory pool and the wallet flags as it
// found them.
class RawTransactionTest : public ::testing::Test
{
protected:
    static std::unique_ptr<CChainFixtureNode> node;
    static std::vector<CBlock> vMain;

    static void SetUpTestSuite()
    {
        node.reset(new CChainFixtureNode("rpcraw"));
        vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
        // The wallet sees the chain arrive, as a node's wallet does.
        pwalletMain = new CWallet();
        {
            HOLD_LOCK(pwalletMain->cs_walletState);
            pwalletMain->AddKey(ChainFixtureKey());
        }
        RegisterWallet(pwalletMain);
        std::string strFailure;
        if (!ProcessChainFixtureBlocks(vMain, &strFailure)) throw std::runtime_error("fixture chain refused: " + strFailure);
    }
    static void TearDownTestSuite()
    {
        UnregisterWallet(pwalletMain);
        delete pwalletMain;
        pwalletMain = nullptr;
        node.reset();
        vMain.clear();
    }

    void TearDown() override
    {
        mempool.clear();
        fWalletUnlockStakingOnly = false;
    }

    static int TipHeight() { return (int)vMain.size(); }

    // The first outputs of the proof-of-work coinbases that no fixture
    // transaction spends and a new transaction may spend (the wallet lists them
    // from 10 blocks deeper), lowest first.
    static std::vector<COutPoint> MatureCoins(int nMaturity = 50)
    {
        std::set<COutPoint> setSpent;
        for (const CBlock& block : vMain)
            for (const CTransaction& tx : block.vtx)
                for (const CTxIn& txin : tx.vin) setSpent.insert(txin.prevout);
        std::vector<COutPoint> vCoins;
        for (int nHeight = 1; nHeight + nMaturity <= TipHeight() + 1 && nHeight <= CHAIN_FIXTURE_WORK_BLOCKS; nHeight++) {
            const COutPoint coin(vMain[nHeight - 1].vtx[0].GetHash(), 0);
            if (!setSpent.count(coin)) vCoins.push_back(coin);
        }
        return vCoins;
    }
    static const CTxOut& OutputOf(const COutPoint& coin) { return ChainFixtureTx(vMain, coin.hash).vout[coin.n]; }

    // The createrawtransaction parameters spending vCoins to one address each.
    static std::string CreateParams(const std::vector<COutPoint>& vCoins,
                                    const std::vector<std::pair<std::string, std::string>>& vPayees)
    {
        std::string strInputs, strOutputs;
        for (const COutPoint& coin : vCoins)
            strInputs += (strInputs.empty() ? "" : ",") +
                         strprintf("{\"txid\":\"%s\",\"vout\":%u}", coin.hash.GetHex().c_str(), coin.n);
        for (const auto& payee : vPayees)
            strOutputs += (strOutputs.empty() ? "" : ",") + Quoted(payee.first) + ":" + payee.second;
        return "[[" + strInputs + "],{" + strOutputs + "}]";
    }

    // Signs with the given parameters after the hex; returns the reply object.
    static Object Sign(const std::string& strHex, const std::string& strRest = "")
    {
        return CallRPCTable("signrawtransaction", "[" + Quoted(strHex) + strRest + "]").get_obj();
    }
    static bool Complete(const Object& reply) { return find_value(reply, "complete").get_bool(); }
    static std::string HexOf(const Object& reply) { return find_value(reply, "hex").get_str(); }

    static std::string FixtureSecret() { return SecretOf(ChainFixtureKey()); }
};

std::unique_ptr<CChainFixtureNode> RawTransactionTest::node;
std::vector<CBlock> RawTransactionTest::vMain;

} // namespace

TEST_F(RawTransactionTest, CreateSignSendAndLookUp)
{
    const std::vector<COutPoint> vCoins = MatureCoins();
    ASSERT_FALSE(vCoins.empty());
    const COutPoint coin = vCoins[0];
    CKey keyPayee;
    keyPayee.MakeNewKey(true);
    const int64_t nValue = OutputOf(coin).nValue - 10 * MIN_TX_FEE;
    const std::string strAmount = write_string(ValueFromAmount(nValue));

    // Built unsigned, as the network-adjusted time says.
    const int64_t nBefore = GetAdjustedTime();
    const std::string strUnsigned = CallRPCTable("createrawtransaction", CreateParams({coin}, {{AddressOf(keyPayee), strAmount}})).get_str();
    const CTransaction txUnsigned = TxFromHex(strUnsigned);
    ASSERT_EQ(txUnsigned.vin.size(), 1u);
    EXPECT_EQ(txUnsigned.vin[0].prevout, coin);
    EXPECT_TRUE(txUnsigned.vin[0].scriptSig.empty());
    EXPECT_EQ(txUnsigned.vin[0].nSequence, 0xffffffffu);
    EXPECT_EQ(txUnsigned.vout[0].nValue, nValue);
    CScript scriptPayee;
    scriptPayee.SetDestination(keyPayee.GetPubKey().GetID());
    EXPECT_EQ(txUnsigned.vout[0].scriptPubKey, scriptPayee);
    EXPECT_GE(int64_t(txUnsigned.nTime), nBefore);
    EXPECT_LE(int64_t(txUnsigned.nTime), GetAdjustedTime());
    EXPECT_EQ(txUnsigned.nLockTime, 0u);

    // Decoded, it is the JSON form of the transaction without block members.
    Object expected;
    TxToJSON(txUnsigned, 0, expected);
    EXPECT_EQ(CallRPCTable("decoderawtransaction", "[" + Quoted(strUnsigned) + "]"), Value(expected));

    // The wallet signs it, and so does the fixture key given alone: the same
    // deterministic signature either way.
    const Object signedByWallet = Sign(strUnsigned);
    EXPECT_EQ(MemberNames(signedByWallet), (std::vector<std::string>{"hex", "complete"}));
    EXPECT_TRUE(Complete(signedByWallet));
    const Object signedByKey = Sign(strUnsigned, ",null,[" + Quoted(FixtureSecret()) + "]");
    EXPECT_TRUE(Complete(signedByKey));
    EXPECT_EQ(HexOf(signedByKey), HexOf(signedByWallet));
    const CTransaction txSigned = TxFromHex(HexOf(signedByWallet));
    EXPECT_TRUE(VerifyScript(txSigned.vin[0].scriptSig, OutputOf(coin).scriptPubKey, txSigned, 0, 0));
    // Another key signs nothing.
    const std::string strOther = SecretOf(keyPayee);
    EXPECT_FALSE(Complete(Sign(strUnsigned, ",null,[" + Quoted(strOther) + "]")));
    EXPECT_FALSE(Complete(Sign(strUnsigned, ",null,[]")));

    // Submitted: into the pool, and the id comes back; again, the same id.
    const std::string strTxid = txSigned.GetHash().GetHex();
    EXPECT_EQ(CallRPCTable("sendrawtransaction", "[" + Quoted(HexOf(signedByWallet)) + "]"), Value(strTxid));
    EXPECT_EQ(mempool.size(), 1u);
    EXPECT_EQ(CallRPCTable("sendrawtransaction", "[" + Quoted(HexOf(signedByWallet)) + "]"), Value(strTxid));
    EXPECT_EQ(mempool.size(), 1u);

    // Looked up in the pool: no block members.
    EXPECT_EQ(CallRPCTable("getrawtransaction", "[" + Quoted(strTxid) + "]"), Value(HexOf(signedByWallet)));
    const Object pooled = CallRPCTable("getrawtransaction", "[" + Quoted(strTxid) + ",1]").get_obj();
    EXPECT_EQ(MemberNames(pooled), (std::vector<std::string>{"hex", "txid", "version", "time", "locktime", "vin", "vout"}));
    // Verbose is any integer whose low 32 bits are not all zero.
    EXPECT_EQ(CallRPCTable("getrawtransaction", "[" + Quoted(strTxid) + ",4294967296]"), Value(HexOf(signedByWallet)));
    EXPECT_EQ(CallRPCTable("getrawtransaction", "[" + Quoted(strTxid) + ",-1]"), Value(pooled));

    // A confirmed transaction: found on disk with its block, and not sent again.
    const int nHeight = TipHeight() - 2;
    const CTransaction& txConfirmed = vMain[nHeight - 1].vtx[0];
    const Object confirmed = CallRPCTable("getrawtransaction", "[" + Quoted(txConfirmed.GetHash().GetHex()) + ",1]").get_obj();
    EXPECT_EQ(MemberNames(confirmed), (std::vector<std::string>{"hex", "txid", "version", "time", "locktime", "vin", "vout",
                                                                "blockhash", "confirmations", "time", "blocktime"}));
    EXPECT_EQ(find_value(confirmed, "hex"), Value(TxHex(txConfirmed)));
    EXPECT_EQ(find_value(confirmed, "confirmations"), Value(3));
    EXPECT_EQ(CallRPCTableError("sendrawtransaction", "[" + Quoted(TxHex(txConfirmed)) + "]"),
              ErrorText(RPCERR_BAD_ADDRESS_OR_KEY, "transaction already in block " + vMain[nHeight - 1].GetHash().GetHex()));
}

TEST_F(RawTransactionTest, MultisigSignedInStepsAndByMergingCopies)
{
    // A 2-of-3 bare multisignature output, funded by a fixture coin in the pool.
    CKey keys[3];
    for (CKey& key : keys) key.MakeNewKey(true);
    CScript scriptMultisig;
    ASSERT_TRUE(scriptMultisig.SetMultisig(2, {keys[0], keys[1], keys[2]}));
    const COutPoint coin = MatureCoins().at(0);
    CTransaction txFund;
    txFund.vin.emplace_back(coin);
    txFund.vout.emplace_back(OutputOf(coin).nValue - 10 * MIN_TX_FEE, scriptMultisig);
    CChainFixtureKeyStore fixtureKeys;
    ASSERT_TRUE(SignSignature(fixtureKeys, OutputOf(coin).scriptPubKey, txFund, 0));
    ASSERT_EQ(CallRPCTable("sendrawtransaction", "[" + Quoted(TxHex(txFund)) + "]"), Value(txFund.GetHash().GetHex()));

    // The multisig output is decoded as such.
    const Object decoded = CallRPCTable("decodescript", "[" + Quoted(ScriptHex(scriptMultisig)) + "]").get_obj();
    EXPECT_EQ(MemberNames(decoded), (std::vector<std::string>{"asm", "reqSigs", "type", "addresses", "p2sh"}));
    EXPECT_EQ(find_value(decoded, "reqSigs"), Value(2));
    EXPECT_EQ(find_value(decoded, "type"), Value("multisig"));
    EXPECT_EQ(find_value(decoded, "addresses"), Value(Array{AddressOf(keys[0]), AddressOf(keys[1]), AddressOf(keys[2])}));
    EXPECT_EQ(find_value(decoded, "p2sh"),
              Value(CTovrikAddress(CScriptID(Sha256Ripemd160(scriptMultisig.begin(), scriptMultisig.end()))).ToString()));

    const COutPoint coinMultisig(txFund.GetHash(), 0);
    CKey keyPayee;
    keyPayee.MakeNewKey(true);
    const std::string strUnsigned =
        CallRPCTable("createrawtransaction",
             CreateParams({coinMultisig}, {{AddressOf(keyPayee), write_string(ValueFromAmount(txFund.vout[0].nValue - 10 * MIN_TX_FEE))}}))
            .get_str();
    auto Secret = [&](int i) { return Quoted(SecretOf(keys[i])); };

    // In two steps: the pool knows the output; one key is not enough, the second completes it.
    const Object step1 = Sign(strUnsigned, ",null,[" + Secret(2) + "]");
    EXPECT_FALSE(Complete(step1));
    const Object step2 = Sign(HexOf(step1), ",null,[" + Secret(0) + "]");
    EXPECT_TRUE(Complete(step2));

    // Two copies signed apart, concatenated and merged without any key.
    const Object copy0 = Sign(strUnsigned, ",null,[" + Secret(0) + "]");
    const Object copy2 = Sign(strUnsigned, ",null,[" + Secret(2) + "]");
    EXPECT_FALSE(Complete(copy0));
    EXPECT_FALSE(Complete(copy2));
    const Object merged = Sign(HexOf(copy2) + HexOf(copy0), ",null,[]");
    EXPECT_TRUE(Complete(merged));
    // The signatures stand in the order of their keys, whichever copy came first.
    EXPECT_EQ(HexOf(merged), HexOf(step2));
    EXPECT_EQ(HexOf(Sign(HexOf(copy0) + HexOf(copy2), ",null,[]")), HexOf(merged));

    // The same output described by the client instead of found in the pool.
    mempool.clear();
    EXPECT_FALSE(Complete(Sign(HexOf(copy2) + HexOf(copy0), ",null,[]")));
    const std::string strPrevOut = strprintf(",[{\"txid\":\"%s\",\"vout\":0,\"scriptPubKey\":\"%s\"}]",
                                             txFund.GetHash().GetHex().c_str(), ScriptHex(scriptMultisig).c_str());
    EXPECT_EQ(HexOf(Sign(HexOf(copy2) + HexOf(copy0), strPrevOut + ",[]")), HexOf(merged));

    ASSERT_EQ(CallRPCTable("sendrawtransaction", "[" + Quoted(TxHex(txFund)) + "]"), Value(txFund.GetHash().GetHex()));
    const CTransaction txSpend = TxFromHex(HexOf(merged));
    EXPECT_EQ(CallRPCTable("sendrawtransaction", "[" + Quoted(HexOf(merged)) + "]"), Value(txSpend.GetHash().GetHex()));
    EXPECT_EQ(mempool.size(), 2u);
}

TEST_F(RawTransactionTest, MergingCopiesReadsOnlyTheInputsEachHas)
{
    // Two fixture coins spent together; the second copy has only the first input.
    const std::vector<COutPoint> vCoins = MatureCoins();
    ASSERT_GE(vCoins.size(), 2u);
    CTransaction txBoth;
    txBoth.vin.emplace_back(vCoins[0]);
    txBoth.vin.emplace_back(vCoins[1]);
    txBoth.vout.emplace_back(OutputOf(vCoins[0]).nValue, ChainFixturePayScript());
    CTransaction txFirstOnly = txBoth;
    txFirstOnly.vin.resize(1);
    CChainFixtureKeyStore fixtureKeys;
    ASSERT_TRUE(SignSignature(fixtureKeys, OutputOf(vCoins[0]).scriptPubKey, txFirstOnly, 0));

    const Object merged = Sign(TxHex(txBoth) + TxHex(txFirstOnly), ",null,[]");
    EXPECT_FALSE(Complete(merged));
    const CTransaction txMerged = TxFromHex(HexOf(merged));
    ASSERT_EQ(txMerged.vin.size(), 2u);
    EXPECT_EQ(txMerged.vin[0].scriptSig, txFirstOnly.vin[0].scriptSig);
    EXPECT_TRUE(txMerged.vin[1].scriptSig.empty());

    // With the key both inputs are signed; the short copy takes nothing away.
    EXPECT_TRUE(Complete(Sign(TxHex(txBoth) + TxHex(txFirstOnly), ",null,[" + Quoted(FixtureSecret()) + "]")));
    EXPECT_TRUE(Complete(Sign(TxHex(txFirstOnly) + TxHex(txBoth), ",null,[" + Quoted(FixtureSecret()) + "]")));
}

TEST_F(RawTransactionTest, UnknownInputsHashTypesAndTheWalletLock)
{
    const std::vector<COutPoint> vCoins = MatureCoins();
    ASSERT_GE(vCoins.size(), 2u);
    // An input the node does not know keeps its script; the known one is signed.
    CTransaction tx;
    tx.vin.emplace_back(COutPoint(uint256(7), 0), CScript() << OP_1);
    tx.vin.emplace_back(vCoins[0]);
    tx.vout.emplace_back(1000, ChainFixturePayScript());
    const Object reply = Sign(TxHex(tx));
    EXPECT_FALSE(Complete(reply));
    const CTransaction txSigned = TxFromHex(HexOf(reply));
    EXPECT_EQ(txSigned.vin[0].scriptSig, CScript() << OP_1);
    EXPECT_TRUE(VerifyScript(txSigned.vin[1].scriptSig, OutputOf(vCoins[0]).scriptPubKey, txSigned, 1, 0));

    // SINGLE signs only the inputs that have an output of their index.
    CTransaction txTwo;
    txTwo.vin.emplace_back(vCoins[0]);
    txTwo.vin.emplace_back(vCoins[1]);
    txTwo.vout.emplace_back(1000, ChainFixturePayScript());
    const Object single = Sign(TxHex(txTwo), ",null,null,\"SINGLE\"");
    EXPECT_FALSE(Complete(single));
    const CTransaction txSingle = TxFromHex(HexOf(single));
    EXPECT_FALSE(txSingle.vin[0].scriptSig.empty());
    EXPECT_TRUE(txSingle.vin[1].scriptSig.empty());
    // Completed from a copy signed with ALL.
    EXPECT_TRUE(Complete(Sign(HexOf(single) + HexOf(Sign(TxHex(txTwo))), ",null,null,\"SINGLE\"")));
    for (const char* pszType : {"ALL", "ALL|ANYONECANPAY", "NONE", "NONE|ANYONECANPAY", "SINGLE|ANYONECANPAY"}) {
        const CTransaction txTyped = TxFromHex(HexOf(Sign(TxHex(txTwo), std::string(",null,null,") + Quoted(pszType))));
        EXPECT_FALSE(txTyped.vin[0].scriptSig.empty()) << pszType;
    }

    // A wallet unlocked for staking only signs nothing of its own, but given keys still sign.
    fWalletUnlockStakingOnly = true;
    EXPECT_EQ(CallRPCTableError("signrawtransaction", "[" + Quoted(TxHex(txTwo)) + "]"),
              ErrorText(RPCERR_UNLOCK_NEEDED, "Error: Wallet is unlocked for staking only."));
    EXPECT_TRUE(Complete(Sign(TxHex(txTwo), ",null,[" + Quoted(FixtureSecret()) + "]")));
    // A malformed previous output is reported before the lock.
    EXPECT_EQ(CallRPCTableError("signrawtransaction", "[" + Quoted(TxHex(txTwo)) + ",[1]]"),
              ErrorText(RPCERR_DECODE_OR_REJECT, "expected object with {\"txid'\",\"vout\",\"scriptPubKey\"}"));
}

TEST_F(RawTransactionTest, DecodingEdges)
{
    // Bytes after the first transaction are ignored; blanks between pairs are skipped.
    const CTransaction& tx = vMain[0].vtx[0];
    const Value decoded = CallRPCTable("decoderawtransaction", "[" + Quoted(TxHex(tx)) + "]");
    EXPECT_EQ(CallRPCTable("decoderawtransaction", "[" + Quoted(TxHex(tx) + "00ff") + "]"), decoded);
    EXPECT_EQ(CallRPCTable("decoderawtransaction", "[" + Quoted(TxHex(tx) + "zz") + "]"), decoded);
    EXPECT_EQ(find_value(decoded.get_obj(), "txid"), Value(tx.GetHash().GetHex()));

    // An empty input list and output object: an empty transaction of now.
    const int64_t nBeforeEmpty = GetAdjustedTime();
    const CTransaction txEmpty = TxFromHex(CallRPCTable("createrawtransaction", "[[],{}]").get_str());
    EXPECT_TRUE(txEmpty.vin.empty());
    EXPECT_TRUE(txEmpty.vout.empty());
    EXPECT_GE(int64_t(txEmpty.nTime), nBeforeEmpty);
    EXPECT_LE(int64_t(txEmpty.nTime), GetAdjustedTime());

    // Two inputs spending one output pass; an amount under half a base unit is zero.
    const std::string strAddress = AddressOf(ChainFixtureKey());
    const std::string strInput = strprintf("{\"txid\":\"%s\",\"vout\":1}", uint256(5).GetHex().c_str());
    const CTransaction txTwice =
        TxFromHex(CallRPCTable("createrawtransaction", "[[" + strInput + "," + strInput + "],{" + Quoted(strAddress) + ":0.000000004}]").get_str());
    EXPECT_EQ(txTwice.vin.size(), 2u);
    EXPECT_EQ(txTwice.vout.at(0).nValue, 0);
    // A script address pays to its script hash.
    const CScriptID idScript(uint160(9));
    const CTransaction txToScript =
        TxFromHex(CallRPCTable("createrawtransaction", "[[],{" + Quoted(CTovrikAddress(idScript).ToString()) + ":1}]").get_str());
    CScript scriptHash;
    scriptHash.SetDestination(idScript);
    EXPECT_EQ(txToScript.vout.at(0).scriptPubKey, scriptHash);
    EXPECT_EQ(txToScript.vout.at(0).nValue, UNITS_PER_COIN);

    // The empty script: nonstandard, with its own script address.
    const CScript scriptEmpty;
    EXPECT_EQ(write_string(CallRPCTable("decodescript", "[\"\"]")),
              "{\"asm\":\"\",\"type\":\"nonstandard\",\"p2sh\":\"" +
                  CTovrikAddress(CScriptID(Sha256Ripemd160(scriptEmpty.begin(), scriptEmpty.end()))).ToString() + "\"}");
}

// Commands that only decode or build from their arguments answer while another
// thread holds the chain lock, so a caller's long argument never waits for the
// chain, nor holds it up.
TEST_F(RawTransactionTest, CommandsThatReadNoNodeStateAnswerWhileTheChainIsBusy)
{
    const CKey& key = ChainFixtureKey();
    std::vector<unsigned char> vchSig;
    ASSERT_TRUE(key.SignCompact(MessageHash("hello"), vchSig));
    const std::string strTx = Quoted(TxHex(vMain[0].vtx[0]));
    const struct {
        const char* pszName;
        std::string strParams;
    } calls[] = {
        {"decoderawtransaction", "[" + strTx + "]"},
        {"decodescript", "[\"51\"]"},
        {"createrawtransaction", "[[],{" + Quoted(AddressOf(key)) + ":1}]"},
        {"verifymessage", "[" + Quoted(AddressOf(key)) + "," + Quoted(EncodeBase64(vchSig.data(), vchSig.size())) + ",\"hello\"]"},
    };

    std::mutex mutexHeld;
    std::condition_variable condHeld;
    bool fHeld = false, fRelease = false;
    std::thread threadChain([&] {
        HOLD_LOCK(cs_main);
        std::unique_lock<std::mutex> lock(mutexHeld);
        fHeld = true;
        condHeld.notify_all();
        condHeld.wait(lock, [&] { return fRelease; });
    });
    {
        std::unique_lock<std::mutex> lock(mutexHeld);
        condHeld.wait(lock, [&] { return fHeld; });
    }
    auto futureReplies = std::async(std::launch::async, [&] {
        std::vector<std::string> vErrors;
        for (const auto& c : calls) {
            try {
                CallRPCTable(c.pszName, c.strParams);
            } catch (const std::exception& e) {
                vErrors.push_back(std::string(c.pszName) + ": " + e.what());
            }
        }
        return vErrors;
    });
    // A command that took the chain lock would wait until the release below.
    const bool fAnswered = futureReplies.wait_for(std::chrono::seconds(120)) == std::future_status::ready;
    {
        std::lock_guard<std::mutex> lock(mutexHeld);
        fRelease = true;
    }
    condHeld.notify_all();
    threadChain.join();
    EXPECT_TRUE(fAnswered) << "a command waited for the chain lock";
    EXPECT_EQ(futureReplies.get(), std::vector<std::string>());
}

TEST_F(RawTransactionTest, MalformedInputGetsTheErrorCodes)
{
    const std::string strAddress = AddressOf(ChainFixtureKey());
    const std::string strTxid = uint256(5).GetHex();
    const std::string strTx = TxHex(vMain[0].vtx[0]);
    const std::string strTxHalf = strTx.substr(0, strTx.size() / 2);
    const std::string strInput = "[{\"txid\":\"" + strTxid + "\",\"vout\":0}]";
    const std::string strOutput = "{" + Quoted(strAddress) + ":1}";
    CKey keyMain;
    keyMain.MakeNewKey(true);
    fTestNet = false;
    const std::string strMainSecret = SecretOf(keyMain);
    const std::string strMainAddress = AddressOf(keyMain);
    fTestNet = true;
    // An unspendable coin that the node does not hold: refused by the pool.
    CTransaction txUnknown;
    txUnknown.vin.emplace_back(COutPoint(uint256(5), 0));
    txUnknown.vout.emplace_back(1000, ChainFixturePayScript());
    const COutPoint coin = MatureCoins().at(0);
    const std::string strKnownSpend = TxHex(SpendChainFixtureOutput(ChainFixtureTx(vMain, coin.hash), coin.n, (uint32_t)GetAdjustedTime()));
    const std::string strPrevKnown = strprintf("{\"txid\":\"%s\",\"vout\":0,\"scriptPubKey\":", coin.hash.GetHex().c_str());

    struct Case {
        const char* pszMethod;
        std::string strParams;
        int nCode;
        std::string strMessage;
    };
    const Case cases[] = {
        // Kinds of the parameters.
        {"decoderawtransaction", "[1]", RPCERR_WRONG_TYPE, "Expected type str, got int"},
        {"decodescript", "[null]", RPCERR_WRONG_TYPE, "Expected type str, got null"},
        {"sendrawtransaction", "[[]]", RPCERR_WRONG_TYPE, "Expected type str, got array"},
        {"createrawtransaction", "[{}, {}]", RPCERR_WRONG_TYPE, "Expected type array, got obj"},
        {"createrawtransaction", "[[], []]", RPCERR_WRONG_TYPE, "Expected type obj, got array"},
        {"createrawtransaction", "[[1], {}]", RPCERR_COMMAND_FAILED, "value is type int, expected obj"},
        {"getrawtransaction", "[1]", RPCERR_COMMAND_FAILED, "value is type int, expected str"},
        {"getrawtransaction", "[" + Quoted(strTxid) + ",true]", RPCERR_COMMAND_FAILED, "value is type bool, expected int"},
        {"signrawtransaction", "[null]", RPCERR_COMMAND_FAILED, "value is type null, expected str"},
        {"signrawtransaction", "[1]", RPCERR_WRONG_TYPE, "Expected type str, got int"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",{}]", RPCERR_WRONG_TYPE, "Expected type array, got obj"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",null,null,1]", RPCERR_WRONG_TYPE, "Expected type str, got int"},
        // Hex that is no transaction, or none at all.
        {"decoderawtransaction", "[\"\"]", RPCERR_DECODE_OR_REJECT, "TX decode failed"},
        {"decoderawtransaction", "[\"zz\"]", RPCERR_DECODE_OR_REJECT, "TX decode failed"},
        {"decoderawtransaction", "[\"0\"]", RPCERR_DECODE_OR_REJECT, "TX decode failed"},
        {"decoderawtransaction", "[" + Quoted(strTxHalf) + "]", RPCERR_DECODE_OR_REJECT, "TX decode failed"},
        // A count of inputs far beyond the bytes behind it.
        {"decoderawtransaction", "[\"01000000ffffffffffffffff\"]", RPCERR_DECODE_OR_REJECT, "TX decode failed"},
        {"sendrawtransaction", "[\"\"]", RPCERR_DECODE_OR_REJECT, "TX decode failed"},
        {"sendrawtransaction", "[" + Quoted(TxHex(txUnknown)) + "]", RPCERR_DECODE_OR_REJECT, "TX rejected"},
        {"signrawtransaction", "[\"\"]", RPCERR_DECODE_OR_REJECT, "Missing transaction"},
        {"signrawtransaction", "[\"zz\"]", RPCERR_DECODE_OR_REJECT, "Missing transaction"},
        {"signrawtransaction", "[" + Quoted(strTx + strTxHalf) + "]", RPCERR_DECODE_OR_REJECT, "TX decode failed"},
        {"decodescript", "[\"0\"]", RPCERR_BAD_PARAMETER, "argument must be hexadecimal string (not '0')"},
        {"decodescript", "[\"0g\"]", RPCERR_BAD_PARAMETER, "argument must be hexadecimal string (not '0g')"},
        // Transactions the node does not know, whatever the id text.
        {"getrawtransaction", "[" + Quoted(strTxid) + "]", RPCERR_BAD_ADDRESS_OR_KEY, "No information available about transaction"},
        {"getrawtransaction", "[\"not hex\"]", RPCERR_BAD_ADDRESS_OR_KEY, "No information available about transaction"},
        // Inputs and outputs of a new transaction.
        {"createrawtransaction", "[[{}]," + strOutput + "]", RPCERR_BAD_PARAMETER, "Invalid parameter, missing txid key"},
        {"createrawtransaction", "[[{\"txid\":1,\"vout\":0}],{}]", RPCERR_BAD_PARAMETER, "Invalid parameter, missing txid key"},
        {"createrawtransaction", "[[{\"txid\":\"abc\",\"vout\":0}],{}]", RPCERR_BAD_PARAMETER, "Invalid parameter, expected hex txid"},
        {"createrawtransaction", "[[{\"txid\":\"\",\"vout\":0}],{}]", RPCERR_BAD_PARAMETER, "Invalid parameter, expected hex txid"},
        {"createrawtransaction", "[[{\"txid\":\"" + strTxid + "\"}],{}]", RPCERR_BAD_PARAMETER, "Invalid parameter, missing vout key"},
        {"createrawtransaction", "[[{\"txid\":\"" + strTxid + "\",\"vout\":1.0}],{}]", RPCERR_BAD_PARAMETER, "Invalid parameter, missing vout key"},
        {"createrawtransaction", "[[{\"txid\":\"" + strTxid + "\",\"vout\":-1}],{}]", RPCERR_BAD_PARAMETER, "Invalid parameter, vout must be positive"},
        {"createrawtransaction", "[[{\"txid\":\"" + strTxid + "\",\"vout\":2147483648}],{}]", RPCERR_BAD_PARAMETER, "Invalid parameter, vout must be positive"},
        {"createrawtransaction", "[" + strInput + ",{\"nope\":1}]", RPCERR_BAD_ADDRESS_OR_KEY, "Invalid Quorvane address: nope"},
        {"createrawtransaction", "[" + strInput + ",{" + Quoted(strMainAddress) + ":1}]", RPCERR_BAD_ADDRESS_OR_KEY, "Invalid Quorvane address: " + strMainAddress},
        {"createrawtransaction", "[" + strInput + ",{" + Quoted(strAddress) + ":1," + Quoted(strAddress) + ":2}]", RPCERR_BAD_PARAMETER, "Invalid parameter, duplicated address: " + strAddress},
        {"createrawtransaction", "[" + strInput + ",{" + Quoted(strAddress) + ":0}]", RPCERR_WRONG_TYPE, "Invalid amount"},
        {"createrawtransaction", "[" + strInput + ",{" + Quoted(strAddress) + ":-1}]", RPCERR_WRONG_TYPE, "Invalid amount"},
        {"createrawtransaction", "[" + strInput + ",{" + Quoted(strAddress) + ":26298000.00000001}]", RPCERR_WRONG_TYPE, "Invalid amount"},
        {"createrawtransaction", "[" + strInput + ",{" + Quoted(strAddress) + ":1e300}]", RPCERR_WRONG_TYPE, "Invalid amount"},
        {"createrawtransaction", "[" + strInput + ",{" + Quoted(strAddress) + ":\"1\"}]", RPCERR_COMMAND_FAILED, "value is type str, expected real"},
        // Previous outputs described by the client.
        {"signrawtransaction", "[" + Quoted(strTx) + ",[1]]", RPCERR_DECODE_OR_REJECT, "expected object with {\"txid'\",\"vout\",\"scriptPubKey\"}"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",[{\"txid\":\"00\",\"vout\":0}]]", RPCERR_WRONG_TYPE, "Missing scriptPubKey"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",[{\"txid\":\"00\",\"vout\":0,\"scriptPubKey\":1}]]", RPCERR_WRONG_TYPE, "Expected type str for scriptPubKey, got int"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",[{\"txid\":\"00\",\"vout\":null,\"scriptPubKey\":\"\"}]]", RPCERR_WRONG_TYPE, "Missing vout"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",[{\"txid\":\"0\",\"vout\":0,\"scriptPubKey\":\"\"}]]", RPCERR_DECODE_OR_REJECT, "txid must be hexadecimal"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",[{\"txid\":\"00\",\"vout\":-1,\"scriptPubKey\":\"\"}]]", RPCERR_DECODE_OR_REJECT, "vout must be positive"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",[{\"txid\":\"00\",\"vout\":0,\"scriptPubKey\":\"\"}]]", RPCERR_DECODE_OR_REJECT, "scriptPubKey must be hexadecimal"},
        {"signrawtransaction", "[" + Quoted(strKnownSpend) + ",[" + strPrevKnown + "\"51\"}]]", RPCERR_DECODE_OR_REJECT,
         "Previous output scriptPubKey mismatch:\n" + OutputOf(coin).scriptPubKey.ToString() + "\nvs:\n1"},
        // Keys and hash types.
        {"signrawtransaction", "[" + Quoted(strTx) + ",null,[\"nokey\"]]", RPCERR_BAD_ADDRESS_OR_KEY, "Invalid private key"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",null,[" + Quoted(strMainSecret) + "]]", RPCERR_BAD_ADDRESS_OR_KEY, "Invalid private key"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",null,[1]]", RPCERR_COMMAND_FAILED, "value is type int, expected str"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",null,null,\"all\"]", RPCERR_BAD_PARAMETER, "Invalid sighash param"},
        {"signrawtransaction", "[" + Quoted(strTx) + ",null,null,\"ALL|\"]", RPCERR_BAD_PARAMETER, "Invalid sighash param"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallRPCTableError(c.pszMethod, c.strParams), ErrorText(c.nCode, c.strMessage)) << c.pszMethod << " " << c.strParams;
    EXPECT_EQ(mempool.size(), 0u);

    // Just inside: the same previous output with its own script is accepted.
    EXPECT_TRUE(Complete(Sign(strKnownSpend, ",[" + strPrevKnown + Quoted(ScriptHex(OutputOf(coin).scriptPubKey)) + "}]")));
    // The largest amount and the largest vout pass.
    EXPECT_EQ(CallRPCTableError("createrawtransaction", "[[{\"txid\":\"" + strTxid + "\",\"vout\":2147483647}],{" + Quoted(strAddress) + ":26298000}]"), "");
}

TEST_F(RawTransactionTest, UnspentOutputsOfTheWallet)
{
    const std::string strAddress = AddressOf(ChainFixtureKey());
    const Array vAll = CallRPCTable("listunspent").get_array();
    ASSERT_FALSE(vAll.empty());
    uint256 hashLast = 0;
    for (const Value& v : vAll) {
        const Object& entry = v.get_obj();
        EXPECT_EQ(MemberNames(entry), (std::vector<std::string>{"txid", "vout", "address", "scriptPubKey", "amount", "confirmations"}));
        EXPECT_EQ(find_value(entry, "address"), Value(strAddress));
        EXPECT_GE(find_value(entry, "confirmations").get_int(), 1);
        const uint256 hash(find_value(entry, "txid").get_str());
        EXPECT_FALSE(hash < hashLast) << "ordered by id";
        hashLast = hash;
        const COutPoint coin(hash, (uint32_t)find_value(entry, "vout").get_int());
        const CTxOut& txout = OutputOf(coin);
        EXPECT_EQ(find_value(entry, "scriptPubKey"), Value(ScriptHex(txout.scriptPubKey)));
        EXPECT_EQ(find_value(entry, "amount"), ValueFromAmount(txout.nValue));
    }
    // The coins of the chain the wallet may spend are among them.
    const std::vector<COutPoint> vCoins = MatureCoins(60);
    auto Listed = [](const Array& v, const COutPoint& coin) {
        for (const Value& e : v)
            if (find_value(e.get_obj(), "txid") == Value(coin.hash.GetHex()) && find_value(e.get_obj(), "vout") == Value((int)coin.n))
                return true;
        return false;
    };
    // The other tests spend the lowest coins in the pool, which the wallet
    // remembers; this one takes the highest.
    ASSERT_GE(vCoins.size(), 3u);
    EXPECT_TRUE(Listed(vAll, vCoins.back()));

    // Filters: the same address, an empty list (no filter), another address; ranges.
    EXPECT_EQ(CallRPCTable("listunspent", "[1,9999999,[" + Quoted(strAddress) + "]]"), Value(vAll));
    EXPECT_EQ(CallRPCTable("listunspent", "[1,9999999,[]]"), Value(vAll));
    CKey keyOther;
    keyOther.MakeNewKey(true);
    EXPECT_EQ(CallRPCTable("listunspent", "[1,9999999,[" + Quoted(AddressOf(keyOther)) + "]]"), Value(Array()));
    EXPECT_EQ(CallRPCTable("listunspent", "[5,4]"), Value(Array()));
    const int nDeepest = find_value(vAll[0].get_obj(), "confirmations").get_int();
    const Value vDeepest = CallRPCTable("listunspent", strprintf("[%d,%d]", nDeepest, nDeepest));
    EXPECT_FALSE(vDeepest.get_array().empty());
    for (const Value& v : vDeepest.get_array())
        EXPECT_EQ(find_value(v.get_obj(), "confirmations"), Value(nDeepest));

    // A payment to the wallet in the pool: listed from minconf 0, its coin gone.
    const COutPoint coin = vCoins.back();
    const CTransaction txSpend = SpendChainFixtureOutput(ChainFixtureTx(vMain, coin.hash), coin.n, (uint32_t)GetAdjustedTime());
    ASSERT_EQ(CallRPCTable("sendrawtransaction", "[" + Quoted(TxHex(txSpend)) + "]"), Value(txSpend.GetHash().GetHex()));
    const Array vWithPool = CallRPCTable("listunspent", "[0]").get_array();
    EXPECT_TRUE(Listed(vWithPool, COutPoint(txSpend.GetHash(), 0)));
    EXPECT_FALSE(Listed(vWithPool, coin));
    EXPECT_FALSE(Listed(CallRPCTable("listunspent").get_array(), COutPoint(txSpend.GetHash(), 0)));

    // A labelled address carries its account.
    {
        HOLD_LOCK(pwalletMain->cs_walletState);
        pwalletMain->SetAddressBookName(ChainFixtureKey().GetPubKey().GetID(), "fixture");
    }
    const Value labelledList = CallRPCTable("listunspent");
    const Object& labelled = labelledList.get_array().at(0).get_obj();
    EXPECT_EQ(MemberNames(labelled), (std::vector<std::string>{"txid", "vout", "address", "account", "scriptPubKey", "amount", "confirmations"}));
    EXPECT_EQ(find_value(labelled, "account"), Value("fixture"));
    {
        HOLD_LOCK(pwalletMain->cs_walletState);
        pwalletMain->DelAddressBookName(ChainFixtureKey().GetPubKey().GetID());
    }

    // Refusals.
    fTestNet = false;
    const std::string strMainAddress = AddressOf(keyOther);
    fTestNet = true;
    EXPECT_EQ(CallRPCTableError("listunspent", "[1,1,[" + Quoted(strAddress) + "," + Quoted(strAddress) + "]]"),
              ErrorText(RPCERR_BAD_PARAMETER, "Invalid parameter, duplicated address: " + strAddress));
    EXPECT_EQ(CallRPCTableError("listunspent", "[1,1,[" + Quoted(strMainAddress) + "]]"),
              ErrorText(RPCERR_BAD_ADDRESS_OR_KEY, "Invalid Quorvane address: " + strMainAddress));
    EXPECT_EQ(CallRPCTableError("listunspent", "[\"1\"]"), ErrorText(RPCERR_WRONG_TYPE, "Expected type int, got str"));
    EXPECT_EQ(CallRPCTableError("listunspent", "[1,1,{}]"), ErrorText(RPCERR_WRONG_TYPE, "Expected type array, got obj"));
    EXPECT_EQ(CallRPCTableError("listunspent", "[1,1,[1]]"), ErrorText(RPCERR_COMMAND_FAILED, "value is type int, expected str"));
}

TEST_F(RawTransactionTest, UsageFlagsAndParameterCounts)
{
    const struct {
        const char* pszName;
        std::vector<std::string> vBadParams;
        std::string strFirstLine;
        bool fLockFree; // reads no chain or wallet state
    } commands[] = {
        {"listunspent", {"[1,2,[],3]"}, "listunspent [minconf=1] [maxconf=9999999]  [\"address\",...]", false},
        {"getrawtransaction", {"[]", "[\"00\",1,2]"}, "getrawtransaction <txid> [verbose=0]", false},
        {"createrawtransaction", {"[[]]", "[[],{},1]"}, "createrawtransaction [{\"txid\":txid,\"vout\":n},...] {address:amount,...}", true},
        {"decoderawtransaction", {"[]", "[\"\",\"\"]"}, "decoderawtransaction <hex string>", true},
        {"decodescript", {"[]", "[\"\",\"\"]"}, "decodescript <hex string>", true},
        {"signrawtransaction", {"[]", "[\"\",null,null,null,null]"},
         "signrawtransaction <hex string> [{\"txid\":txid,\"vout\":n,\"scriptPubKey\":hex},...] [<privatekey1>,...] [sighashtype=\"ALL\"]", false},
        {"sendrawtransaction", {"[]", "[\"\",\"\"]"}, "sendrawtransaction <hex string>", false},
    };
    for (const auto& c : commands) {
        const CRPCCommand* pcmd = tableRPC[c.pszName];
        ASSERT_NE(pcmd, nullptr) << c.pszName;
        EXPECT_FALSE(pcmd->allowedInSafeMode) << c.pszName;
        EXPECT_EQ(pcmd->runsWithoutLocks, c.fLockFree) << c.pszName;
        const std::string strUsage = tableRPC.help(c.pszName);
        EXPECT_EQ(strUsage.substr(0, strUsage.find('\n')), c.strFirstLine);
        for (const std::string& strParams : c.vBadParams)
            EXPECT_EQ(CallRPCTableError(c.pszName, strParams), ErrorText(RPCERR_COMMAND_FAILED, strUsage)) << c.pszName << strParams;
    }
    EXPECT_EQ(tableRPC.help("signrawtransaction").substr(tableRPC.help("signrawtransaction").rfind('\n')),
              "\n  complete : 1 if transaction has a complete set of signature (0 if not)");
}

namespace {

// A key store's own lock, which the store takes around every read of a key.
CRecursiveLock& KeyStoreLock(const CKeyStore& keystore)
{
    struct Access : CKeyStore {
        static CRecursiveLock CKeyStore::*Member() { return &Access::cs_keyStoreMaps; }
    };
    return const_cast<CRecursiveLock&>(keystore.*Access::Member());
}

} // namespace

// Signing holds neither the chain lock nor the wallet's: while the command
// waits for a key of the wallet, another caller takes both.
TEST_F(RawTransactionTest, SigningHoldsNoChainOrWalletLock)
{
    const COutPoint coin = MatureCoins().at(0);
    CTransaction tx;
    tx.vin.emplace_back(coin);
    tx.vout.emplace_back(OutputOf(coin).nValue - 10 * MIN_TX_FEE, ChainFixturePayScript());
    const std::string strHex = TxHex(tx);

    CRecursiveLock& csKeys = KeyStoreLock(*pwalletMain);
    csKeys.lock();
    auto futureReply = std::async(std::launch::async, [&] { return Sign(strHex); });
    // The command reaches the wallet's keys: it waits for them now.
    for (int i = 0; i < 120000 && !csKeys.HasWaiters(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool fWaiting = csKeys.HasWaiters();
    bool fChainFree = false, fWalletFree = false;
    {
        TRY_HOLD_LOCK(cs_main, fChain);
        fChainFree = static_cast<bool>(fChain);
    }
    {
        TRY_HOLD_LOCK(pwalletMain->cs_walletState, fWallet);
        fWalletFree = static_cast<bool>(fWallet);
    }
    csKeys.unlock();
    EXPECT_TRUE(fWaiting);
    EXPECT_TRUE(fChainFree) << "the chain lock was held while signing";
    EXPECT_TRUE(fWalletFree) << "the wallet lock was held while signing";
    EXPECT_TRUE(Complete(futureReply.get()));
}

// A transaction whose signing would cost more signature work than the memory
// pool lets a transaction cost is refused before anything is signed; one just
// inside is signed (here: verified, since no key of it is given).
TEST_F(RawTransactionTest, SigningWorkIsBoundedLikeThePool)
{
    const std::string strRefusal =
        ErrorText(RPCERR_BAD_PARAMETER, "Transaction needs more signature work than the memory pool accepts (more than "
                                        "10000 signature checks or 1000000000 hashed bytes); sign fewer inputs at once");
    // nInputs inputs spending outputs of scriptPubKey that the client describes.
    auto Call = [&](int nInputs, const CScript& scriptPubKey) {
        CTransaction tx;
        std::string strPrevOuts;
        for (int i = 0; i < nInputs; i++) {
            tx.vin.emplace_back(COutPoint(uint256(i + 1), 0));
            strPrevOuts += (i ? "," : "") + strprintf("{\"txid\":\"%s\",\"vout\":0,\"scriptPubKey\":\"%s\"}",
                                                      uint256(i + 1).GetHex().c_str(), ScriptHex(scriptPubKey).c_str());
        }
        tx.vout.emplace_back(1000, ChainFixturePayScript());
        return CallRPCTableError("signrawtransaction", "[" + Quoted(TxHex(tx)) + ",[" + strPrevOuts + "],[]]");
    };
    auto ScriptChecking = [](int nChecks) {
        CScript script;
        for (int i = 0; i < nChecks; i++) script << OP_CHECKSIG;
        return script;
    };
    EXPECT_EQ(Call(100, ScriptChecking(100)), "");
    EXPECT_EQ(Call(100, ScriptChecking(101)), strRefusal);
    EXPECT_EQ(Call(2000, ChainFixturePayScript()), "");
    EXPECT_EQ(Call(5000, ChainFixturePayScript()), strRefusal);
}
