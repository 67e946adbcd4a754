// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A wallet registered with the chain and fed the test-network fixture chain:
// its balances against an independent walk of the chain's coins, a rescan that
// must not give back spent coins, trust of unconfirmed payments with their
// supporting transactions, and the birth times of keys.

#include "chain_fixture.h"
#include "test/wallet_fixture.h"

#include "wallet.h"
#include "walletdb.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const WALLET = "wallet.dat";

const std::vector<CBlock>& MainChain()
{
    static const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    return vBlocks;
}

// The fixture key's coins as the chain has them, by kind.
struct ExpectedBalances {
    int64_t nMature = 0;   // unspent outputs of confirmed payments and matured rewards
    int64_t nImmature = 0; // unspent own outputs of immature coinbases (a coinstake may spend one early)
    int64_t nStake = 0;    // unspent own outputs of immature coinstakes
};

ExpectedBalances WalkTheChain(const std::vector<CBlock>& vBlocks)
{
    HOLD_LOCK(cs_main);
    const int nMaturity = nCoinbaseMaturity + 10;
    const int nTip = static_cast<int>(vBlocks.size());
    std::set<COutPoint> setSpent;
    for (const CBlock& block : vBlocks)
        for (const CTransaction& tx : block.vtx)
            for (const CTxIn& txin : tx.vin) setSpent.insert(txin.prevout);
    const CChainFixtureKeyStore keystore;
    ExpectedBalances expected;
    for (int nHeight = 1; nHeight <= nTip; nHeight++) {
        const int nDepth = nTip - nHeight + 1;
        for (const CTransaction& tx : vBlocks[nHeight - 1].vtx) {
            const bool fReward = tx.IsCoinBase() || tx.IsCoinStake();
            const bool fImmature = fReward && nMaturity - nDepth > 0;
            for (uint32_t n = 0; n < tx.vout.size(); n++) {
                if (!IsMine(keystore, tx.vout[n].scriptPubKey) || setSpent.count(COutPoint(tx.GetHash(), n))) continue;
                if (fImmature)
                    (tx.IsCoinBase() ? expected.nImmature : expected.nStake) += tx.vout[n].nValue;
                else
                    expected.nMature += tx.vout[n].nValue;
            }
        }
    }
    return expected;
}

class WalletChainTest : public ::testing::Test
{
protected:
    std::unique_ptr<CChainFixtureNode> pnode;
    std::unique_ptr<CWallet> pwallet;

    void SetUp() override
    {
        tovdb.Close();
        mapArgs["-flushwallet"] = "0";
        pnode.reset(new CChainFixtureNode("wallet-chain"));
        pwallet = NewWallet(WALLET);
        HOLD_LOCK(pwallet->cs_walletState);
        ASSERT_TRUE(pwallet->AddKey(ChainFixtureKey()));
        RegisterWallet(pwallet.get());
    }
    void TearDown() override
    {
        UnregisterWallet(pwallet.get());
        pwallet.reset();
        tovdb.Close();
        pnode.reset();
        fConfChange = false;
    }

    static std::unique_ptr<CWallet> NewWallet(const std::string& strFile)
    {
        std::unique_ptr<CWallet> pwalletNew(new CWallet(strFile));
        bool fFirstRun;
        CQuietLog quiet;
        EXPECT_EQ(pwalletNew->LoadWallet(fFirstRun), WALLET_LOAD_OK);
        return pwalletNew;
    }

    void Feed(const std::vector<CBlock>& vBlocks)
    {
        std::string strFailure;
        CQuietLog quiet;
        ASSERT_TRUE(ProcessChainFixtureBlocks(vBlocks, &strFailure)) << strFailure;
    }

    void ExpectBalances(const ExpectedBalances& expected, int64_t nUnconfirmed, const char* pszWhen)
    {
        EXPECT_EQ(pwallet->GetBalance(), expected.nMature) << pszWhen;
        EXPECT_EQ(pwallet->GetImmatureBalance(), expected.nImmature) << pszWhen;
        EXPECT_EQ(pwallet->GetNewMint(), expected.nImmature) << pszWhen;
        EXPECT_EQ(pwallet->GetStake(), expected.nStake) << pszWhen;
        EXPECT_EQ(pwallet->GetUnconfirmedBalance(), nUnconfirmed) << pszWhen;
    }
};

} // namespace

TEST_F(WalletChainTest, BalancesOfTheFixtureChain)
{
    const std::vector<CBlock>& vMain = MainChain();
    Feed(vMain);
    const ExpectedBalances expected = WalkTheChain(vMain);
    ASSERT_GT(expected.nMature, 0);
    ASSERT_GT(expected.nImmature + expected.nStake, 0);
    ExpectBalances(expected, 0, "fed");

    // A rescan hands every transaction in again with its block: coins that
    // later wallet transactions spend stay spent.
    {
        HOLD_LOCK(cs_main);
        CQuietLog quiet;
        for (const CBlock& block : vMain)
            for (const CTransaction& tx : block.vtx) pwallet->AddToWalletIfInvolvingMe(tx, &block, true, false);
    }
    pwallet->MarkDirty();
    ExpectBalances(expected, 0, "rescanned");

    // The same after a restart from the file.
    UnregisterWallet(pwallet.get());
    pwallet.reset();
    tovdb.Flush(true);
    pwallet = NewWallet(WALLET);
    RegisterWallet(pwallet.get());
    ExpectBalances(expected, 0, "reloaded");
}

TEST_F(WalletChainTest, UnconfirmedPayments)
{
    const std::vector<CBlock>& vMain = MainChain();
    Feed(vMain);
    const ExpectedBalances expected = WalkTheChain(vMain);
    const CTransaction* ptxCoin = UnspentMatureCoinBase(vMain, static_cast<int>(vMain.size()));
    ASSERT_NE(ptxCoin, nullptr);

    // 1 coin to another wallet's key, the rest (less the fee) back.
    std::unique_ptr<CWallet> pwalletOther = NewWallet("other.dat");
    const CPubKey pubkeyOther = pwalletOther->GenerateNewKey();
    CTransaction tx;
    tx.nTime = vMain.back().nTime;
    tx.vin.emplace_back(COutPoint(ptxCoin->GetHash(), 0));
    CScript scriptOther;
    scriptOther.SetDestination(pubkeyOther.GetID());
    const int64_t nChange = ptxCoin->vout[0].nValue - UNITS_PER_COIN - 10 * MIN_TX_FEE;
    tx.vout.emplace_back(UNITS_PER_COIN, scriptOther);
    tx.vout.emplace_back(nChange, ChainFixturePayScript());
    CChainFixtureKeyStore keystore;
    ASSERT_TRUE(SignSignature(keystore, *ptxCoin, tx, 0));
    {
        HOLD_LOCK(cs_main);
        CQuietLog quiet;
        CTxDB txdb("r");
        ASSERT_TRUE(tx.AcceptToMemoryPool(txdb, true, nullptr));
        EXPECT_TRUE(pwallet->AddToWalletIfInvolvingMe(tx, nullptr, true, false));
        EXPECT_TRUE(pwalletOther->AddToWalletIfInvolvingMe(tx, nullptr, true, false));
    }
    // The spent coin leaves the balance; the change, in a payment without its
    // supporting transactions, is not trusted yet.
    ExpectedBalances after = expected;
    after.nMature -= ptxCoin->vout[0].nValue;
    ExpectBalances(after, nChange, "pooled");
    EXPECT_EQ(pwalletOther->GetBalance(), 0);
    EXPECT_EQ(pwalletOther->GetUnconfirmedBalance(), UNITS_PER_COIN);

    // A rescan of the coin's block, which the pooled payment is not in, does
    // not give the coin back.
    {
        HOLD_LOCK(cs_main);
        CQuietLog quiet;
        for (const CBlock& block : vMain) {
            if (block.vtx[0].GetHash() != ptxCoin->GetHash()) continue;
            EXPECT_TRUE(pwallet->AddToWalletIfInvolvingMe(block.vtx[0], &block, true, false));
        }
    }
    ExpectBalances(after, nChange, "rescanned");

    // Neither in a block nor in the pool: depth -1, never trusted.
    {
        HOLD_LOCK(cs_main);
        mempool.remove(tx);
        HOLD_LOCK(pwallet->cs_walletState);
        const CWalletTx& wtx = pwallet->mapWallet.at(tx.GetHash());
        EXPECT_EQ(wtx.GetDepthInMainChain(), -1);
        EXPECT_FALSE(wtx.IsTrusted());
    }
    pwalletOther.reset();
}

// Trust follows every unconfirmed ancestor to a confirmed one; ancestors
// reached on several paths (a chain of diamonds) are tested once, so the walk
// stays linear where it would be exponential.
TEST_F(WalletChainTest, TrustOfDiamondAncestry)
{
    const std::vector<CBlock>& vMain = MainChain();
    Feed(vMain);
    const CTransaction* ptxCoin = UnspentMatureCoinBase(vMain, static_cast<int>(vMain.size()));
    ASSERT_NE(ptxCoin, nullptr);

    HOLD_LOCK(cs_main);
    HOLD_LOCK(pwallet->cs_walletState);
    CQuietLog quiet;
    const CScript scriptMine = ChainFixturePayScript();
    // The confirmed coin is supporting too, with its branch.
    std::vector<CMerkleTx> vChain = {pwallet->mapWallet.at(ptxCoin->GetHash())};
    auto pool = [&](const CTransaction& tx) {
        HOLD_LOCK(mempool.cs_pool);
        mempool.addUnchecked(tx.GetHash(), tx);
        // Straight into the map: the walk needs the records, not their files.
        CWalletTx& wtx = pwallet->mapWallet[tx.GetHash()];
        wtx = CWalletTx(pwallet.get(), tx);
        vChain.push_back(CMerkleTx(tx));
    };
    COutPoint prevout(ptxCoin->GetHash(), 0);
    int64_t nValue = ptxCoin->vout[0].nValue;
    const int DIAMONDS = 32;
    for (int i = 0; i < DIAMONDS; i++) {
        CTransaction txSplit;
        txSplit.vin.emplace_back(prevout);
        txSplit.vout.emplace_back(nValue / 2, scriptMine);
        txSplit.vout.emplace_back(nValue / 2, scriptMine);
        pool(txSplit);
        std::vector<CTransaction> vSides(2);
        for (uint32_t n = 0; n < 2; n++) {
            vSides[n].vin.emplace_back(COutPoint(txSplit.GetHash(), n));
            vSides[n].vout.emplace_back(nValue / 2, scriptMine);
            pool(vSides[n]);
        }
        CTransaction txJoin;
        txJoin.vin.emplace_back(COutPoint(vSides[0].GetHash(), 0));
        txJoin.vin.emplace_back(COutPoint(vSides[1].GetHash(), 0));
        nValue = nValue / 2 * 2;
        txJoin.vout.emplace_back(nValue, scriptMine);
        pool(txJoin);
        prevout = COutPoint(txJoin.GetHash(), 0);
    }
    CWalletTx& wtxLast = pwallet->mapWallet.at(prevout.hash);
    EXPECT_FALSE(wtxLast.IsTrusted()); // its ancestors are not among the supporting transactions
    wtxLast.vSupportingTxs = vChain;
    EXPECT_TRUE(wtxLast.IsTrusted());
    // One missing ancestor breaks the trust.
    wtxLast.vSupportingTxs.erase(wtxLast.vSupportingTxs.begin() + 5);
    EXPECT_FALSE(wtxLast.IsTrusted());
    wtxLast.vSupportingTxs = vChain;
    fConfChange = true;
    EXPECT_FALSE(wtxLast.IsTrusted());
}

TEST_F(WalletChainTest, KeyBirthTimes)
{
    const std::vector<CBlock>& vMain = MainChain();
    Feed(vMain);
    SetMockTime(CChainFixtureNode::FIXTURE_CLOCK + 50);
    const CPubKey pubkeyNew = pwallet->GenerateNewKey();
    CKey keyUnpaid;
    keyUnpaid.MakeNewKey(true);
    ASSERT_TRUE(pwallet->AddKey(keyUnpaid));
    SetMockTime(CChainFixtureNode::FIXTURE_CLOCK);

    HOLD_LOCK(cs_main);
    HOLD_LOCK(pwallet->cs_walletState);
    std::map<CKeyID, int64_t> mapKeyBirth;
    pwallet->GetKeyBirthTimes(mapKeyBirth);
    ASSERT_EQ(mapKeyBirth.size(), 3u);
    EXPECT_EQ(mapKeyBirth.at(pubkeyNew.GetID()), CChainFixtureNode::FIXTURE_CLOCK + 50);
    // Keys without a creation time: the block 144 below the tip, or an earlier
    // one that pays them (the fixture key is paid from height 1 on).
    const int nReference = std::max(0, nBestHeight - 144);
    EXPECT_EQ(mapKeyBirth.at(ChainFixtureKey().GetPubKey().GetID()),
              static_cast<int64_t>(FindBlockByHeight(std::min(nReference, 1))->nTime) - 7200);
    EXPECT_EQ(mapKeyBirth.at(keyUnpaid.GetPubKey().GetID()),
              static_cast<int64_t>(FindBlockByHeight(nReference)->nTime) - 7200);
}
