// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Stake for charity on the fixture chain: the fixture's coinstakes mature as
// staked blocks extend the chain, and block processing pays the configured
// share of each one at the block that matures it, once.

#include "test/spend_fixture.h"

#include <gtest/gtest.h>

namespace {

class CharityTest : public ::testing::Test
{
protected:
    std::unique_ptr<CSpendFixture> pfixture;
    CWallet* pwallet = nullptr;
    CKey keyCharity;
    CScript scriptCharity;
    int64_t nStakeCombineSaved = 0;

    void SetUp() override
    {
        pfixture.reset(new CSpendFixture("charity"));
        pwallet = &pfixture->Wallet();
        keyCharity.MakeNewKey(true);
        scriptCharity.SetDestination(keyCharity.GetPubKey().GetID());
        pwallet->charityAddress = CTovrikAddress(keyCharity.GetPubKey().GetID());
        pwallet->nCharityPercent = 10;
        pwallet->nCharityMin = 0;
        pwallet->nCharityMax = MAX_MONEY;
        nPrevS4CHeight = 0;
        pwalletMain = pwallet;
        fGlobalStakeForCharity = true;
        // One coin per staked block, so that the wallet's coins last.
        nStakeCombineSaved = nStakeCombineThreshold;
        nStakeCombineThreshold = 1;
    }
    void TearDown() override
    {
        fGlobalStakeForCharity = false;
        pwalletMain = nullptr;
        nStakeCombineThreshold = nStakeCombineSaved;
        pfixture.reset();
    }

    // The wallet's payments to the charity, as (value) in map order.
    std::vector<int64_t> CharityPayments()
    {
        HOLD_LOCK(pwallet->cs_walletState);
        std::vector<int64_t> vPaid;
        for (const auto& item : pwallet->mapWallet)
            for (const CTxOut& txout : item.second.vout)
                if (txout.scriptPubKey == scriptCharity) vPaid.push_back(txout.nValue);
        return vPaid;
    }

    // The net reward of the wallet's coinstake at nHeight (all its outputs
    // are the wallet's), mature or not.
    int64_t NetReward(int nHeight)
    {
        const CTransaction& txStake = pfixture->Blocks()[nHeight - 1].vtx[1];
        return txStake.GetValueOut() - pwallet->GetDebit(txStake);
    }

    // Stakes until the best height is nHeight.
    void MineTo(int nHeight)
    {
        while (true) {
            {
                HOLD_LOCK(cs_main);
                if (nBestHeight >= nHeight) return;
            }
            pfixture->StakeNextBlock();
        }
    }
};

} // namespace

TEST_F(CharityTest, PaysTheShareAtDepthSixtyOnce)
{
    const int nFirstStake = CHAIN_FIXTURE_WORK_BLOCKS + 1; // the fixture's first coinstake
    const int nMatures = nFirstStake + nCoinbaseMaturity + 10 - 1;
    MineTo(nMatures - 1); // depth 59: nothing yet
    EXPECT_TRUE(CharityPayments().empty());

    MineTo(nMatures);
    const int64_t nShare = NetReward(nFirstStake) * 10 / 100;
    ASSERT_GT(nShare, 0);
    EXPECT_EQ(CharityPayments(), std::vector<int64_t>{nShare});

    // Asked again at the same height (a block that did not move the tip): the
    // same coinstake is found, and not paid twice.
    {
        HOLD_LOCK(cs_main);
        const std::string strLog = CaptureLog([&] { EXPECT_FALSE(pwallet->StakeForCharity()); });
        EXPECT_NE(strLog.find("StakeForCharity: Warning! nBestHeight"), std::string::npos) << strLog;
    }
    EXPECT_EQ(CharityPayments().size(), 1u);

    // The next stake at its maturity: capped by the maximum.
    pwallet->nCharityMax = nShare / 2;
    MineTo(nMatures + 1);
    EXPECT_EQ(CharityPayments().size(), 2u);
    EXPECT_EQ(CharityPayments().back() == nShare / 2 || CharityPayments().front() == nShare / 2, true);

    // A share one unit below the minimum is not sent; equal to it, it is.
    pwallet->nCharityMax = MAX_MONEY;
    pwallet->nCharityMin = NetReward(nFirstStake + 2) * 10 / 100 + 1;
    MineTo(nMatures + 2);
    EXPECT_EQ(CharityPayments().size(), 2u);
    pwallet->nCharityMin = NetReward(nFirstStake + 3) * 10 / 100;
    MineTo(nMatures + 3);
    EXPECT_EQ(CharityPayments().size(), 3u);

    // An address of the main network is skipped, with the reason logged.
    pwallet->nCharityMin = 0;
    fTestNet = false;
    pwallet->charityAddress = CTovrikAddress(keyCharity.GetPubKey().GetID());
    fTestNet = true;
    fGlobalStakeForCharity = false;
    MineTo(nMatures + 4);
    {
        HOLD_LOCK(cs_main);
        const std::string strLog = CaptureLog([&] { EXPECT_TRUE(pwallet->StakeForCharity()); });
        EXPECT_NE(strLog.find("is not an address of this network, payment skipped"), std::string::npos) << strLog;
    }
    {
        HOLD_LOCK(pwallet->cs_walletState);
        for (const auto& item : pwallet->mapWallet)
            for (const CTxOut& txout : item.second.vout) EXPECT_FALSE(txout.scriptPubKey.empty() && txout.nValue > 0);
    }
    EXPECT_EQ(CharityPayments().size(), 3u);
}

TEST_F(CharityTest, SettingsAreBoundedAndWrittenTogether)
{
    const std::string strAddress = pwallet->charityAddress.ToString();
    {
        CWalletDB walletdb(CSpendFixture::WALLET);
        EXPECT_FALSE(walletdb.WriteStakeForCharity(strAddress, 101, "", 0, 1));
        EXPECT_FALSE(walletdb.WriteStakeForCharity(strAddress, -1, "", 0, 1));
    }
    std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(CSpendFixture::WALLET);
    EXPECT_FALSE(mapRecords.count(RecordKey(std::string("s4c"), strAddress)));

    // The second record fails: the first is not kept either.
    CRefusingDb* pdb = InstallRefusingDb(CSpendFixture::WALLET);
    pdb->nPutsBeforeRefusal = 1;
    {
        CWalletDB walletdb(CSpendFixture::WALLET);
        EXPECT_FALSE(walletdb.WriteStakeForCharity(strAddress, 100, "", 0, 1));
    }
    pdb->nPutsBeforeRefusal = -1;
    mapRecords = ReadWalletRecords(CSpendFixture::WALLET);
    EXPECT_FALSE(mapRecords.count(RecordKey(std::string("s4c"), strAddress)));
    EXPECT_FALSE(mapRecords.count(RecordKey(std::string("s4c2"), strAddress)));
    {
        CWalletDB walletdb(CSpendFixture::WALLET);
        EXPECT_TRUE(walletdb.WriteStakeForCharity(strAddress, 100, "", 0, 1));
    }
    mapRecords = ReadWalletRecords(CSpendFixture::WALLET);
    EXPECT_TRUE(mapRecords.count(RecordKey(std::string("s4c"), strAddress)));
    EXPECT_TRUE(mapRecords.count(RecordKey(std::string("s4c2"), strAddress)));
}
