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

#include <map>
#include <memory>
#include <random>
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

namespace {

// Trust as a walk from the transaction through every unconfirmed ancestor
// among its own supporting transactions: the answers a faster decision must give.
bool TrustedByWalkingTheList(const CWallet& wallet, const CWalletTx& wtx, bool fUseCache)
{
    if (!wtx.IsFinal()) return false;
    const int nDepth = fUseCache ? wtx.GetDepthInMainChainCached() : wtx.GetDepthInMainChain();
    if (nDepth >= 1) return true;
    if (nDepth < 0) return false;
    if (fConfChange || wtx.vin.empty() || wtx.GetDebit() <= 0) return false;
    std::map<uint256, const CMerkleTx*> mapSupporting;
    for (const CMerkleTx& tx : wtx.vSupportingTxs) mapSupporting[tx.GetHash()] = &tx;
    std::set<uint256> setQueued{wtx.GetHash()};
    std::vector<const CMerkleTx*> vQueue{&wtx};
    for (size_t i = 0; i < vQueue.size(); i++) {
        const CMerkleTx& tx = *vQueue[i];
        if (!tx.IsFinal()) return false;
        const int nTxDepth = tx.GetDepthInMainChain();
        if (nTxDepth >= 1) continue;
        if (nTxDepth < 0 || wallet.GetDebit(tx) <= 0) return false;
        for (const CTxIn& txin : tx.vin) {
            auto mi = mapSupporting.find(txin.prevout.hash);
            if (mi == mapSupporting.end()) return false;
            if (setQueued.insert(txin.prevout.hash).second) vQueue.push_back(mi->second);
        }
    }
    return true;
}

} // namespace

// Unconfirmed payments of the wallet's own in a random web, with the
// supporting transactions the wallet gives them, then spoiled here and there
// as a wallet finds them: a record without its list, one dropped from the
// pool, one confirmed after its descendants copied it unconfirmed, a
// non-final one, one from a foreign coin. Every decision, alone or in one pass
// over the wallet in either order, is the walk's.
TEST_F(WalletChainTest, TrustDecidedOncePerPassAnswersAsTheWalk)
{
    const std::vector<CBlock>& vMain = MainChain();
    Feed(vMain);
    const CTransaction* ptxCoin = UnspentMatureCoinBase(vMain, static_cast<int>(vMain.size()));
    ASSERT_NE(ptxCoin, nullptr);

    HOLD_LOCK(cs_main);
    HOLD_LOCK(pwallet->cs_walletState);
    CQuietLog quiet;
    CTxDB txdb("r");
    const CScript scriptMine = ChainFixturePayScript();
    std::mt19937 rng(49);
    // Made as the wallet makes a payment: pooled, recorded, given its list.
    auto Make = [&](const std::vector<COutPoint>& vPrevouts, int nOutputs, uint32_t nLockTime = 0) {
        CTransaction tx;
        tx.nTime = vMain.back().nTime;
        tx.nLockTime = nLockTime;
        for (const COutPoint& prevout : vPrevouts) tx.vin.emplace_back(prevout, CScript(), nLockTime ? 0 : 0xffffffff);
        for (int n = 0; n < nOutputs; n++) tx.vout.emplace_back(1000000, scriptMine);
        {
            HOLD_LOCK(mempool.cs_pool);
            mempool.addUnchecked(tx.GetHash(), tx);
        }
        CWalletTx& wtx = pwallet->mapWallet[tx.GetHash()];
        wtx = CWalletTx(pwallet.get(), tx);
        wtx.AddSupportingTransactions(txdb);
        return tx.GetHash();
    };
    // A branch of nTxs payments, each spending one or two of the branch's
    // latest outputs; the ids in order.
    struct Branch {
        std::vector<COutPoint> vUnspent;
        std::vector<uint256> vMade;
    };
    auto Grow = [&](Branch& branch, int nTxs, uint32_t nLockTime = 0) {
        for (int i = 0; i < nTxs; i++) {
            std::vector<COutPoint> vPrevouts;
            const int nInputs = 1 + static_cast<int>(rng() % 2);
            for (int j = 0; j < nInputs && !branch.vUnspent.empty(); j++) {
                const size_t nPick = branch.vUnspent.size() - 1 - rng() % std::min<size_t>(branch.vUnspent.size(), 4);
                vPrevouts.push_back(branch.vUnspent[nPick]);
                branch.vUnspent.erase(branch.vUnspent.begin() + nPick);
            }
            const uint256 hash = Make(vPrevouts, 2, nLockTime);
            branch.vMade.push_back(hash);
            for (uint32_t n = 0; n < 2; n++) branch.vUnspent.emplace_back(hash, n);
        }
    };
    const int BRANCHES = 6;
    const uint256 hashSplit = Make({COutPoint(ptxCoin->GetHash(), 0)}, BRANCHES);
    std::vector<Branch> vBranches(BRANCHES);
    for (int k = 0; k < BRANCHES; k++) {
        vBranches[k].vUnspent.emplace_back(hashSplit, k);
        Grow(vBranches[k], 4);
    }
    // 0 stays as made. 1: a record received without its list, then more.
    pwallet->mapWallet.at(vBranches[1].vMade[1]).vSupportingTxs.clear();
    // 2: one confirmed after its descendants copied it unconfirmed; those made
    // since copy it confirmed, as a real block's branch gives it.
    const uint256 hashConfirmed = vBranches[2].vMade[1];
    {
        CWalletTx& wtx = pwallet->mapWallet.at(hashConfirmed);
        wtx.hashBlock = vMain.back().GetHash();
        wtx.nIndexInBlock = 0;
        wtx.fPathVerified = true;
        wtx.MarkDirty();
        mempool.remove(wtx);
    }
    // 3: a non-final one. 4: a foreign coin spent with own ones. 5: one
    // dropped from the pool.
    Grow(vBranches[3], 1, 2000000000);
    {
        CTransaction txForeign;
        txForeign.vin.emplace_back(COutPoint(uint256(77), 0));
        txForeign.vout.emplace_back(1000000, scriptMine);
        HOLD_LOCK(mempool.cs_pool);
        mempool.addUnchecked(txForeign.GetHash(), txForeign);
        pwallet->mapWallet[txForeign.GetHash()] = CWalletTx(pwallet.get(), txForeign);
        vBranches[4].vUnspent.emplace_back(txForeign.GetHash(), 0);
    }
    mempool.remove(pwallet->mapWallet.at(vBranches[5].vMade[2]));
    for (Branch& branch : vBranches) Grow(branch, 5);
    for (size_t i = vBranches[2].vMade.size() - 5; i < vBranches[2].vMade.size(); i++)
        for (CMerkleTx& tx : pwallet->mapWallet.at(vBranches[2].vMade[i]).vSupportingTxs)
            if (tx.GetHash() == hashConfirmed) tx = pwallet->mapWallet.at(hashConfirmed);
    // And payments that join branches.
    for (int k = 0; k + 1 < BRANCHES; k++) {
        Branch joined;
        joined.vUnspent = {vBranches[k].vUnspent.back(), vBranches[k + 1].vUnspent.back()};
        Grow(joined, 1);
    }

    for (bool fUseCache : {true, false}) {
        int nTrusted = 0, nUntrusted = 0;
        CTrustMemo memoForward, memoBackward;
        std::vector<const CWalletTx*> vAll;
        for (const auto& item : pwallet->mapWallet) vAll.push_back(&item.second);
        std::map<const CWalletTx*, bool> mapBackward;
        for (auto it = vAll.rbegin(); it != vAll.rend(); ++it) mapBackward[*it] = (*it)->IsTrusted(memoBackward, fUseCache);
        for (const CWalletTx* pwtx : vAll) {
            const bool fExpected = TrustedByWalkingTheList(*pwallet, *pwtx, fUseCache);
            EXPECT_EQ(pwtx->IsTrusted(fUseCache), fExpected) << pwtx->GetHash().GetHex();
            EXPECT_EQ(pwtx->IsTrusted(memoForward, fUseCache), fExpected) << pwtx->GetHash().GetHex();
            EXPECT_EQ(mapBackward[pwtx], fExpected) << pwtx->GetHash().GetHex();
            (fExpected ? nTrusted : nUntrusted)++;
        }
        // The web is spoiled in parts only: both answers occur.
        EXPECT_GT(nTrusted, 10);
        EXPECT_GT(nUntrusted, 10);
    }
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
