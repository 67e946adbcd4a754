// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Coin selection over a table of hand-made coins, and payments made from the
// fixture chain's coins: creation (refusals, fee, change, size) and commitment
// (success, and the refusals that must leave the wallet as it was).

#include "test/spend_fixture.h"

#include "txdb-leveldb.h"
#include "ui_interface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <list>

namespace {

const int64_t COIN_ = UNITS_PER_COIN;
const int64_t CENT_ = UNITS_PER_CENT;

// One coin of a selection case. SearchTable turns it into a transaction with a single output, so
// no chain or wallet file is needed.
struct TableCoin {
    int64_t nValue;
    bool fMine;     // the wallet paid for it (debit above 0)
    // Handed to COutput as it stands; nothing computes it from a block.
    int nDepth;
    uint32_t nTime;
};

struct SelectionCase {
    const char* pszName;
    std::vector<TableCoin> vCoins;
    int64_t nTarget;
    // The depths asked of the wallet's own coins and of coins received from others.
    int nConfMine, nConfTheirs;
    // When false, the chosen coins are not looked at and vExpected stays empty.
    bool fOk;
    std::vector<int64_t> vExpected; // chosen values, ascending
};

// The time passed to the search as that of the payment. A coin at 1000 may still be used, one at
// 1001 may not.
const uint32_t SPEND_TIME = 1000;

std::vector<SelectionCase> SelectionCases()
{
    // Received coins at depth 6, which just meets the 6 that most cases ask of coins from others,
    // with a time well before SPEND_TIME.
    const TableCoin c1{1 * COIN_, false, 6, 1}, c2{2 * COIN_, false, 6, 1}, c5{5 * COIN_, false, 6, 1};
    // The near misses show how candidates are weighed. For 2.5 coins, 1 + 2 = 3 beats a coin of 10
    // but loses to one of 2.6. For one base unit under 3 coins, 1 + 2 would leave a change of a
    // single unit, so the coin of 8 wins although it is much further off.
    return {
        {"exact coin wins over a listed sum", {c1, c2, c5}, 5 * COIN_, 1, 6, true, {5 * COIN_}},
        {"smaller coins summing to the target", {c1, c2, c5}, 3 * COIN_, 1, 6, true, {1 * COIN_, 2 * COIN_}},
        {"only larger coins: the smallest", {{7 * COIN_, false, 6, 1}, {9 * COIN_, false, 6, 1}}, 3 * COIN_, 1, 6, true, {7 * COIN_}},
        {"smaller coins short: the larger coin", {c1, {9 * COIN_, false, 6, 1}}, 3 * COIN_, 1, 6, true, {9 * COIN_}},
        {"smaller coins short, no larger", {c1, c2}, 4 * COIN_, 1, 6, false, {}},
        {"nothing for a positive target", {}, 1, 1, 6, false, {}},
        {"nothing for a zero target", {}, 0, 1, 6, true, {}},
        {"a subset leaving sub-cent change loses to a larger coin", {c1, c2, {8 * COIN_, false, 6, 1}}, 3 * COIN_ - 1,
         1, 6, true, {8 * COIN_}},
        {"best subset", {c1, c2, {4 * COIN_, false, 6, 1}, {8 * COIN_, false, 6, 1}}, 6 * COIN_, 1, 6, true,
         {2 * COIN_, 4 * COIN_}},
        {"subset beats a far larger coin", {c1, c2, {10 * COIN_, false, 6, 1}}, 250 * CENT_, 1, 6, true,
         {1 * COIN_, 2 * COIN_}},
        {"a larger coin within the subset's sum", {c1, c2, {260 * CENT_, false, 6, 1}}, 250 * CENT_, 1, 6, true,
         {260 * CENT_}},
        {"a coin later than the spend time is not used", {{5 * COIN_, false, 6, SPEND_TIME + 1}, {6 * COIN_, false, 6, 1}},
         5 * COIN_, 1, 6, true, {6 * COIN_}},
        {"a coin at the spend time is used", {{5 * COIN_, false, 6, SPEND_TIME}, {6 * COIN_, false, 6, 1}}, 5 * COIN_,
         1, 6, true, {5 * COIN_}},
        {"received coin below its depth", {{5 * COIN_, false, 5, 1}}, 5 * COIN_, 1, 6, false, {}},
        {"own change at depth 0 in the last try", {{5 * COIN_, true, 0, 1}}, 5 * COIN_, 0, 1, true, {5 * COIN_}},
        {"own change at depth 0 in an earlier try", {{5 * COIN_, true, 0, 1}}, 5 * COIN_, 1, 1, false, {}},
        {"received coin at depth 0 in the last try", {{5 * COIN_, false, 0, 1}}, 5 * COIN_, 0, 1, false, {}},
    };
}

} // namespace

TEST(CoinSelection, SearchTable)
{
    CWallet wallet;
    // The shuffle swaps nothing; each case has one best answer whatever the
    // coin flips.
    wallet.fnRandInt = [](int) { return 0; };
    for (const SelectionCase& c : SelectionCases()) {
        // The outputs in vCoins point at these transactions. A deque does not move its elements
        // when it grows at the end; a vector could, and would leave earlier pointers dangling.
        std::deque<CWalletTx> vwtx;
        std::vector<COutput> vCoins;
        for (const TableCoin& coin : c.vCoins) {
            vwtx.emplace_back(&wallet);
            CWalletTx& wtx = vwtx.back();
            wtx.nTime = coin.nTime;
            // A random previous output gives each transaction its own hash, even where value and
            // time are equal.
            wtx.vin.emplace_back(COutPoint(GetRandHash(), 0));
            wtx.vout.emplace_back(coin.nValue, CScript() << OP_1);
            // Filling the debit cache by hand settles whether the wallet paid for the coin, so the
            // made-up input need not be found anywhere. 1 stands for own change, 0 for a received
            // coin.
            wtx.fDebitValid = true;
            wtx.nDebitCache = coin.fMine ? 1 : 0;
            vCoins.emplace_back(&wtx, 0, coin.nDepth);
        }
        SelectedCoinSet setCoins;
        int64_t nValue = -1;
        const bool fOk = wallet.SelectCoinsMinConf(c.nTarget, SPEND_TIME, c.nConfMine, c.nConfTheirs, vCoins,
                                                   setCoins, nValue);
        EXPECT_EQ(fOk, c.fOk) << c.pszName;
        if (!fOk) continue;
        std::vector<int64_t> vChosen;
        int64_t nSum = 0;
        for (const auto& coin : setCoins) {
            vChosen.push_back(coin.first->vout[coin.second].nValue);
            nSum += vChosen.back();
        }
        // The set is not ordered by value, so the values are sorted before they are compared with
        // the ascending list.
        std::sort(vChosen.begin(), vChosen.end());
        EXPECT_EQ(vChosen, c.vExpected) << c.pszName;
        // The total the search reports must be that of the coins it hands back, since the caller
        // works out the change from it.
        EXPECT_EQ(nValue, nSum) << c.pszName;
    }
}

TEST(CoinSelection, SubsetSearchWithRandomFlipsFindsTheExactSum)
{
    // 1, 2, 4, ..., 512 coins: every whole sum up to 1023 has exactly one subset.
    std::vector<std::pair<int64_t, std::pair<const CWalletTx*, unsigned int>>> vValue;
    int64_t nTotal = 0;
    // Fills the list from 512 coins down to 1, for a total of 1023.
    for (int i = 9; i >= 0; i--) {
        // The transaction pointer is null because only the values matter here.
        vValue.emplace_back((int64_t(1) << i) * COIN_, std::make_pair(nullptr, static_cast<unsigned int>(i)));
        nTotal += vValue.back().first;
    }
    // A fixed start makes the draws, and so the result, the same on every run.
    uint32_t nState = 12345;
    RandIntSource fnLcg = [&](int nMax) {
        nState = nState * 1103515245 + 12345;
        // The multiplier and the increment are both odd, so the lowest bit of the state flips at
        // every step. It is shifted out before the remainder is taken, which gives a number from 0
        // to nMax - 1.
        return static_cast<int>((nState >> 1) % static_cast<uint32_t>(nMax));
    };
    std::vector<char> vfBest;
    int64_t nBest = 0;
    // 300 is 256 + 32 + 8 + 4, the only subset with that sum, so the search has to find exactly
    // these four entries.
    ApproximateBestSubset(vValue, nTotal, 300 * COIN_, vfBest, nBest, fnLcg);
    EXPECT_EQ(nBest, 300 * COIN_);
    int64_t nChosen = 0;
    // vfBest holds one flag per entry of vValue at the same position. Adding up the flagged values
    // checks the flags against the reported total.
    for (size_t i = 0; i < vValue.size(); i++)
        if (vfBest[i]) nChosen += vValue[i].first;
    EXPECT_EQ(nChosen, 300 * COIN_);
}

// ---------------------------------------------------------------------------

class SpendTest : public ::testing::Test
{
protected:
    std::unique_ptr<CSpendFixture> pfixture;
    CWallet* pwallet = nullptr;

    void SetUp() override
    {
        pfixture.reset(new CSpendFixture("wallet-spend"));
        pwallet = &pfixture->Wallet();
        // A constant draw of 0 makes coin selection and the place of the change repeatable.
        // FeeChangeAndSignatures swaps in another source to move the change.
        pwallet->fnRandInt = [](int) { return 0; };
    }
    void TearDown() override
    {
        // These settings are global and outlive the fixture. TearDown also runs after a failed
        // assertion, so a test that stops half-way does not pass its fee on to the next.
        nTransactionFee = MIN_TX_FEE;
        nMinimumInputValue = 0;
        pfixture.reset();
    }

    // Lists the spendable coins, or only those chosen when coin control is given. The entries
    // point into the wallet's transactions, so they are usable only while the fixture lives.
    std::vector<COutput> Available(const CCoinControl* coinControl = nullptr)
    {
        std::vector<COutput> vCoins;
        pwallet->AvailableCoins(vCoins, true, coinControl);
        return vCoins;
    }

    // The key is dropped on return and the wallet never gets it, so an output with this script
    // counts as paid to somebody else.
    static CScript OtherScript()
    {
        CKey key;
        key.MakeNewKey(true);
        CScript script;
        script.SetDestination(key.GetPubKey().GetID());
        return script;
    }

    // How many outputs of the wallet are marked spent.
    int SpentMarks()
    {
        HOLD_LOCK(pwallet->cs_walletState);
        int n = 0;
        for (const auto& item : pwallet->mapWallet)
            for (char f : item.second.vfOutputSpent) n += f ? 1 : 0;
        return n;
    }

    // A key held by a CReserveKey is missing from this set until it is returned, so comparing two
    // counts shows whether a key was taken or given back.
    size_t PoolKeys()
    {
        HOLD_LOCK(pwallet->cs_walletState);
        return pwallet->setKeyPool.size();
    }
};

TEST_F(SpendTest, ListingAndCoinControl)
{
    const std::vector<COutput> vAll = Available();
    // The coins at positions 0 and 2 are picked below, so at least three are needed.
    ASSERT_GE(vAll.size(), 3u);
    for (const COutput& out : vAll) {
        HOLD_LOCK(cs_main);
        EXPECT_GE(out.nDepth, 1);
        EXPECT_EQ(out.pwtx->GetBlocksToMaturity(), 0);
    }

    // Coin control lists only what it selected, and selection takes it all
    // whatever its time.
    CCoinControl coinControl;
    coinControl.SelectOutput(COutPoint(vAll[0].pwtx->GetHash(), vAll[0].nOut));
    coinControl.SelectOutput(COutPoint(vAll[2].pwtx->GetHash(), vAll[2].nOut));
    coinControl.SelectOutput(COutPoint(GetRandHash(), 0)); // not the wallet's: absent
    EXPECT_EQ(Available(&coinControl).size(), 2u);
    SelectedCoinSet setCoins;
    int64_t nValue = 0;
    const int64_t nBoth = vAll[0].Value() + vAll[2].Value();
    // The spend time of 0 lies before any coin here, so an ordinary selection would drop them all.
    // Chosen coins are taken regardless.
    EXPECT_TRUE(pwallet->SelectCoins(nBoth, 0, setCoins, nValue, &coinControl));
    EXPECT_EQ(nValue, nBoth);
    setCoins.clear();
    nValue = 0;
    // One base unit more than the two coins hold must fail, although the wallet has other coins:
    // selection may not reach beyond what was chosen.
    EXPECT_FALSE(pwallet->SelectCoins(nBoth + 1, 0, setCoins, nValue, &coinControl));

    // Outputs below the minimum input are listed neither for payments nor
    // for staking.
    int64_t nSmallest = vAll[0].Value();
    for (const COutput& out : vAll) nSmallest = std::min(nSmallest, out.Value());
    std::vector<COutput> vStake;
    pwallet->AvailableCoinsMinConf(vStake, 0);
    const size_t nStakeAll = vStake.size();
    // Puts the limit one unit above the smallest coin, so at least that one has to drop out of
    // both listings.
    nMinimumInputValue = nSmallest + 1;
    for (const COutput& out : Available()) EXPECT_GT(out.Value(), nSmallest);
    EXPECT_LT(Available().size(), vAll.size());
    // vStake is passed in still full. The count can fall only if the call starts the list afresh
    // instead of adding to it.
    pwallet->AvailableCoinsMinConf(vStake, 0);
    EXPECT_LT(vStake.size(), nStakeAll);
}

TEST_F(SpendTest, CreationRefusesWhatIsNotAPayment)
{
    const int64_t nBalance = pwallet->GetBalance();
    const int nMarks = SpentMarks();
    const CScript script = OtherScript();
    // Each amount has to be valid, not just the sum: 5 - 3 leaves 2 coins and is refused all the
    // same. The last entry is the opposite case, where both amounts are in range but together
    // exceed MAX_MONEY by 1.
    const std::vector<std::vector<int64_t>> vRefused = {
        {}, {0}, {-1}, {5 * COIN_, -3 * COIN_}, {-1, 5 * COIN_}, {COIN_, 0}, {MAX_MONEY + 1}, {MAX_MONEY, 1},
    };
    for (const std::vector<int64_t>& vAmounts : vRefused) {
        std::vector<std::pair<CScript, int64_t>> vecSend;
        for (int64_t n : vAmounts) vecSend.emplace_back(script, n);
        CWalletTx wtx;
        CReserveKey reservekey(pwallet);
        int64_t nFee = 0;
        EXPECT_FALSE(pwallet->CreateTransaction(vecSend, wtx, reservekey, nFee)) << vAmounts.size();
        EXPECT_TRUE(wtx.vin.empty());
    }
    // More than the balance: refused too, with nothing marked.
    CWalletTx wtx;
    CReserveKey reservekey(pwallet);
    int64_t nFee = 0;
    // The amount alone is covered by the wallet, but nothing is left for the fee.
    EXPECT_FALSE(pwallet->CreateTransaction(script, nBalance, wtx, reservekey, nFee));
    EXPECT_EQ(SpentMarks(), nMarks);
    EXPECT_EQ(pwallet->GetBalance(), nBalance);

    // Just inside: one base unit is a payment.
    CWalletTx wtxOne;
    // The smallest positive amount passes, so the limit lies exactly between 0 and 1.
    EXPECT_TRUE(pwallet->CreateTransaction(script, 1, wtxOne, reservekey, nFee));

    CWalletTx wtxSend;
    EXPECT_EQ(pwallet->SendMoneyToDestination(CKeyID(), 0, wtxSend), _("Invalid amount"));
    EXPECT_EQ(pwallet->SendMoneyToDestination(CKeyID(), -COIN_, wtxSend), _("Invalid amount"));
    // Adding a fee to the largest 64-bit value would overflow, so the amount has to be turned down
    // before any sum is made with it.
    EXPECT_EQ(pwallet->SendMoneyToDestination(CKeyID(), std::numeric_limits<int64_t>::max(), wtxSend),
              _("Invalid amount"));
    // The whole balance is a valid amount. It fails later, when the fee no longer fits, and so
    // gets a different text.
    EXPECT_EQ(pwallet->SendMoneyToDestination(CKeyID(), nBalance, wtxSend), _("Insufficient funds"));
    EXPECT_EQ(SpentMarks(), nMarks);
}

TEST_F(SpendTest, FeeChangeAndSignatures)
{
    const CScript scriptA = OtherScript(), scriptB = OtherScript();
    const std::vector<COutput> vAll = Available();
    int64_t nAll = 0;
    for (const COutput& out : vAll) nAll += out.Value();

    // Enough inputs for a transaction above 1,000 bytes: the fee loop raises
    // the fee to the size's rate, and every input verifies.
    nTransactionFee = 2 * MIN_TX_FEE;
    CWalletTx wtx;
    CReserveKey reservekey(pwallet);
    int64_t nFee = 0;
    // Asking for all but 10 coins of the total forces the selection to use nearly every coin, and
    // the many inputs make the transaction large.
    ASSERT_TRUE(pwallet->CreateTransaction(scriptA, nAll - 10 * COIN_, wtx, reservekey, nFee));
    // The cast to the base type measures the transaction as it goes over the network, without the
    // data the wallet keeps beside it.
    const unsigned int nBytes = ::GetSerializeSize(static_cast<const CTransaction&>(wtx), SERTYPE_NETWORK,
                                                   PROTOCOL_VERSION);
    ASSERT_GT(nBytes, 1000u);
    // The division drops the remainder, so each started 1,000 bytes counts in full: 2,500 bytes
    // give 1 + 2 = 3 times the rate of 2 * MIN_TX_FEE.
    EXPECT_EQ(nFee, 2 * MIN_TX_FEE * (1 + nBytes / 1000));
    // Inputs equal outputs plus fee, so nothing is lost between change and fee. The lambda is
    // called on the spot to hold the wallet lock just for GetDebit.
    EXPECT_EQ(wtx.GetValueOut() + nFee, [&] {
        HOLD_LOCK(pwallet->cs_walletState);
        return wtx.GetDebit();
    }());
    ASSERT_EQ(wtx.vout.size(), 2u);
    EXPECT_EQ(wtx.vout[1].scriptPubKey, scriptA); // one payee: the change comes first
    EXPECT_TRUE(IsMine(*pwallet, wtx.vout[0].scriptPubKey));
    {
        HOLD_LOCK(pwallet->cs_walletState);
        // Each input is checked against the transaction it spends, as each signature belongs to
        // one position.
        for (unsigned int i = 0; i < wtx.vin.size(); i++)
            EXPECT_TRUE(VerifySignature(pwallet->mapWallet.at(wtx.vin[i].prevout.hash), wtx, i, 0)) << i;
    }
    EXPECT_TRUE(wtx.fSentByMe);
    EXPECT_TRUE(wtx.fRecvTimeIsTxTime);

    // Two payees: the change goes where the draw puts it, never last.
    nTransactionFee = MIN_TX_FEE;
    // Always draws the highest number allowed. With two payees the change lands at position 1,
    // between them, so the payees keep their order at 0 and 2.
    pwallet->fnRandInt = [](int nMax) { return nMax - 1; };
    CWalletTx wtxTwo;
    ASSERT_TRUE(pwallet->CreateTransaction({{scriptA, COIN_}, {scriptB, COIN_}}, wtxTwo, reservekey, nFee));
    ASSERT_EQ(wtxTwo.vout.size(), 3u);
    EXPECT_EQ(wtxTwo.vout[0].scriptPubKey, scriptA);
    EXPECT_EQ(wtxTwo.vout[2].scriptPubKey, scriptB);
    EXPECT_TRUE(IsMine(*pwallet, wtxTwo.vout[1].scriptPubKey));

    // Change to a chosen script id reserves no key.
    CCoinControl coinControl;
    const CScript scriptRedeem = CScript() << OP_1;
    coinControl.changeDestination = CScriptID(Sha256Ripemd160(scriptRedeem.begin(), scriptRedeem.end()));
    // reservekey still holds the change key of the earlier payments and would not take another
    // one. Only a fresh object can show that no key leaves the pool.
    CReserveKey reserveUnused(pwallet);
    const size_t nKeys = PoolKeys();
    CWalletTx wtxScript;
    ASSERT_TRUE(pwallet->CreateTransaction(scriptA, COIN_, wtxScript, reserveUnused, nFee, &coinControl));
    CScript scriptChange;
    scriptChange.SetDestination(coinControl.changeDestination);
    EXPECT_EQ(wtxScript.vout[0].scriptPubKey, scriptChange);
    EXPECT_EQ(PoolKeys(), nKeys);
}

TEST_F(SpendTest, SubCentChangeAndSizeLimit)
{
    const COutput coin = Available()[0];
    CCoinControl coinControl;
    // With a single coin to choose from, the change is exactly the coin's value less payment and
    // fee, and a shortfall cannot be covered by another coin.
    coinControl.SelectOutput(COutPoint(coin.pwtx->GetHash(), coin.nOut));
    const CScript script = OtherScript();
    CReserveKey reservekey(pwallet);
    int64_t nFee = 0;

    // With no fee set, a change of 5,000 goes into the fee; the 10,000 the
    // size needs then asks for more than the one chosen coin.
    nTransactionFee = 0;
    CWalletTx wtx;
    // Payment and fee together come to the coin's value - 5,000 + 10,000, which is 5,000 more than
    // it holds.
    EXPECT_FALSE(pwallet->CreateTransaction(script, coin.Value() - 5000, wtx, reservekey, nFee, &coinControl));
    // The fee is reported even though creation failed, so the caller can see what amount was asked
    // for.
    EXPECT_EQ(nFee, MIN_TX_FEE);
    // A change of 15,000: 10,000 of it pays the fee, 5,000 stays change.
    ASSERT_TRUE(pwallet->CreateTransaction(script, coin.Value() - 15000, wtx, reservekey, nFee, &coinControl));
    EXPECT_EQ(nFee, MIN_TX_FEE);
    ASSERT_EQ(wtx.vout.size(), 2u);
    EXPECT_EQ(wtx.vout[0].nValue, 5000);
    // At the usual fee the same change of 5,000 stays an output.
    nTransactionFee = MIN_TX_FEE;
    ASSERT_TRUE(pwallet->CreateTransaction(script, coin.Value() - 15000, wtx, reservekey, nFee, &coinControl));
    EXPECT_EQ(nFee, MIN_TX_FEE);
    EXPECT_EQ(wtx.vout[0].nValue, 5000);
    // No change at all: one output and the reserved key goes back.
    const size_t nKeys = PoolKeys();
    // Payment and fee use up the coin exactly. reservekey has held a change key since the calls
    // above, which is why the pool grows by one when it is given back.
    ASSERT_TRUE(pwallet->CreateTransaction(script, coin.Value() - MIN_TX_FEE, wtx, reservekey, nFee, &coinControl));
    EXPECT_EQ(wtx.vout.size(), 1u);
    EXPECT_EQ(PoolKeys(), nKeys + 1);

    // A payee script that makes the transaction reach 1,000,000 bytes is
    // refused; one that stays below it is built.
    auto fnSized = [&](size_t nScript) {
        const std::vector<unsigned char> vchNops(nScript, OP_NOP);
        const CScript scriptBig(vchNops.data(), vchNops.data() + vchNops.size());
        CWalletTx wtxBig;
        int64_t nFeeBig = 0;
        const bool fOk = pwallet->CreateTransaction(scriptBig, COIN_, wtxBig, reservekey, nFeeBig, &coinControl);
        return std::make_pair(fOk, ::GetSerializeSize(static_cast<const CTransaction&>(wtxBig), SERTYPE_NETWORK,
                                                      PROTOCOL_VERSION));
    };
    const auto small = fnSized(990000);
    ASSERT_TRUE(small.first);
    // What the transaction needs besides the script. It can be carried over to the next sizes
    // because the length field in front of the script stays the same width for all of them.
    const size_t nOverhead = small.second - 990000;
    // With an overhead of 200, say, this script has 999,795 bytes and the whole comes to 999,995.
    // The refused one below would come to 1,000,005. The margin of 5 leaves room for signatures
    // that differ slightly in length.
    const auto justBelow = fnSized(1000000 - nOverhead - 5);
    EXPECT_TRUE(justBelow.first);
    EXPECT_LT(justBelow.second, 1000000u);
    EXPECT_FALSE(fnSized(1000000 - nOverhead + 5).first);
}

TEST_F(SpendTest, CommitStoresMarksPoolsAndRelays)
{
    const CScript script = OtherScript();
    CWalletTx wtx;
    CReserveKey reservekey(pwallet);
    int64_t nFee = 0;
    const int64_t nBalance = pwallet->GetBalance();
    ASSERT_TRUE(pwallet->CreateTransaction(script, 3 * COIN_, wtx, reservekey, nFee));
    // Counted after creation, when the change key has already left the pool. An unchanged count
    // after the commit means that the key was kept and not returned.
    const size_t nKeys = PoolKeys();
    {
        CQuietLog quiet;
        ASSERT_TRUE(pwallet->CommitTransaction(wtx, reservekey));
    }
    const uint256 hash = wtx.GetHash();
    EXPECT_TRUE(CSpendFixture::Pooled(hash));
    EXPECT_TRUE(CSpendFixture::Relayed(hash));
    EXPECT_EQ(PoolKeys(), nKeys); // the change key stays out of the pool
    {
        HOLD_LOCK(pwallet->cs_walletState);
        ASSERT_TRUE(pwallet->mapWallet.count(hash));
        // The request counter of a new payment has to exist and start at 0; at() throws if the
        // entry is missing.
        EXPECT_EQ(pwallet->mapPeerRequests.at(hash), 0);
        for (const CTxIn& txin : wtx.vin) EXPECT_TRUE(pwallet->mapWallet.at(txin.prevout.hash).IsSpent(txin.prevout.n));
    }
    // The stored record survives a reload.
    EXPECT_TRUE(ReadWalletRecords(CSpendFixture::WALLET).count(RecordKey(std::string("tx"), hash)));
    // Own change is trusted at once: the balance lost the payment and the fee.
    EXPECT_EQ(pwallet->GetBalance(), nBalance - 3 * COIN_ - nFee);
}

TEST_F(SpendTest, PoolRefusalLeavesTheWalletAsItWas)
{
    const COutput coin = Available()[0];
    CCoinControl coinControl;
    coinControl.SelectOutput(COutPoint(coin.pwtx->GetHash(), coin.nOut));
    CWalletTx wtx;
    CReserveKey reservekey(pwallet);
    int64_t nFee = 0;
    ASSERT_TRUE(pwallet->CreateTransaction(OtherScript(), COIN_, wtx, reservekey, nFee, &coinControl));
    CPubKey pubkeyChange;
    // Remembers which key was set aside for the change, to recognise it after the refusal.
    ASSERT_TRUE(reservekey.GetReservedKey(pubkeyChange));

    // The same coin is spent by a pooled payment the wallet does not know of.
    {
        HOLD_LOCK(cs_main);
        CTxDB txdb("r");
        // Spends the very coin wtx uses and goes straight into the pool, past the wallet. The
        // wallet's payment thus becomes a double spend only after it was built.
        const CTransaction txConflict = SpendChainFixtureOutput(*coin.pwtx, coin.nOut, wtx.nTime);
        CQuietLog quiet;
        ASSERT_TRUE(txConflict.AcceptToMemoryPool(txdb, true, nullptr));
    }
    // Counted after the conflicting payment went in, so a difference later on can come only from
    // the refused commit.
    const int nMarks = SpentMarks();
    const size_t nTxs = pwallet->mapWallet.size();
    {
        CQuietLog quiet;
        EXPECT_FALSE(pwallet->CommitTransaction(wtx, reservekey));
    }
    // The change key is still only reserved, and goes back to the pool.
    CPubKey pubkeyStill;
    // Had the commit used up the key, this call would draw another one and the comparison would
    // fail.
    ASSERT_TRUE(reservekey.GetReservedKey(pubkeyStill));
    EXPECT_EQ(pubkeyStill, pubkeyChange);
    reservekey.ReturnKey();
    std::set<CKeyID> setPool;
    pwallet->GetAllReserveKeys(setPool);
    EXPECT_TRUE(setPool.count(pubkeyChange.GetID()));
    EXPECT_EQ(pwallet->mapWallet.size(), nTxs);
    EXPECT_EQ(SpentMarks(), nMarks);
    EXPECT_FALSE(CSpendFixture::Relayed(wtx.GetHash()));
    // The record has to be missing from the file as well, or the refused payment would come back
    // when the wallet is next loaded.
    EXPECT_FALSE(ReadWalletRecords(CSpendFixture::WALLET).count(RecordKey(std::string("tx"), wtx.GetHash())));
    HOLD_LOCK(pwallet->cs_walletState);
    EXPECT_FALSE(pwallet->mapPeerRequests.count(wtx.GetHash()));
}

TEST_F(SpendTest, FailedWriteLeavesTheWalletAsItWas)
{
    CWalletTx wtx;
    CReserveKey reservekey(pwallet);
    int64_t nFee = 0;
    // Built before the refusing database is in place, so the counted writes are those of the
    // commit.
    ASSERT_TRUE(pwallet->CreateTransaction(OtherScript(), COIN_, wtx, reservekey, nFee));
    const int nMarks = SpentMarks();
    const size_t nTxs = pwallet->mapWallet.size();
    // A copy of all records, so that even a change to something other than the payment, such as
    // the order position, would show.
    const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(CSpendFixture::WALLET);
    CRefusingDb* pdb = InstallRefusingDb(CSpendFixture::WALLET);
    // Every write refused; the order position written, the record refused;
    // both written, the spent mark refused.
    for (int nPutsBefore : {0, 1, 2}) {
        // Lets this many writes through and refuses the next. With 2, the order position and the
        // record are accepted before the mark fails, so both have to be taken back.
        pdb->nPutsBeforeRefusal = nPutsBefore;
        {
            CQuietLog quiet;
            EXPECT_FALSE(pwallet->CommitTransaction(wtx, reservekey)) << nPutsBefore;
        }
        // -1 turns the refusal off.
        pdb->nPutsBeforeRefusal = -1;
        EXPECT_EQ(pwallet->mapWallet.size(), nTxs) << nPutsBefore;
        EXPECT_EQ(SpentMarks(), nMarks) << nPutsBefore;
        EXPECT_FALSE(CSpendFixture::Pooled(wtx.GetHash())) << nPutsBefore;
        EXPECT_FALSE(CSpendFixture::Relayed(wtx.GetHash())) << nPutsBefore;
        // Nothing of the payment reached the file.
        EXPECT_EQ(ReadWalletRecords(CSpendFixture::WALLET), mapRecords) << nPutsBefore;
    }

    // The same payment commits once the file takes writes again.
    {
        CQuietLog quiet;
        // The same transaction and reserve key are used again, so the three failures may have
        // spoilt neither of them.
        EXPECT_TRUE(pwallet->CommitTransaction(wtx, reservekey));
    }
    EXPECT_TRUE(CSpendFixture::Relayed(wtx.GetHash()));
}

TEST_F(SpendTest, SendMoneyRefusalTexts)
{
    CWalletTx wtx;
    // The flag is global, so it is cleared right after the one call that needs it.
    fWalletUnlockStakingOnly = true;
    EXPECT_EQ(pwallet->SendMoneyToDestination(CKeyID(), COIN_, wtx),
              _("Error: Wallet unlocked for staking only, unable to create transaction."));
    fWalletUnlockStakingOnly = false;
    // The script alone has 1,000,000 bytes, so the transaction is bound to reach the size limit.
    // The amount is affordable, which leads to the general failure text and not to the one about
    // funds.
    const std::vector<unsigned char> vchNops(1000000, OP_NOP);
    const CScript scriptBig(vchNops.data(), vchNops.data() + vchNops.size());
    EXPECT_EQ(pwallet->SendMoney(scriptBig, COIN_, wtx), _("Error: Transaction creation failed  "));
    CKey key;
    key.MakeNewKey(true);
    CQuietLog quiet;
    // wtx has been through two refusals by now and must still be usable for a payment that
    // succeeds.
    EXPECT_EQ(pwallet->SendMoneyToDestination(key.GetPubKey().GetID(), COIN_, wtx), "");
    EXPECT_TRUE(CSpendFixture::Relayed(wtx.GetHash()));
}
