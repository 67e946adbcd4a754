// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The listings and balances that walk the order index and the per-transaction
// depth caches give what the plain computation gives (the whole history
// ordered per call, every depth computed afresh), through every change a
// wallet sees: payments in the pool, moves between accounts, a payment the
// pool drops, a reorganisation that takes blocks away, a new block, an erased
// transaction and a wallet whose transactions were zapped and found again.

#include "test/rpc_fixture.h"
#include "test/spend_fixture.h"

#include "json.h"
#include "tovrikrpc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace json;

namespace {

int64_t Amount(const Value& value) { return std::llround(value.get_real() * UNITS_PER_COIN); }

class WalletListingTest : public CSpendFixtureRpcTest
{
protected:
    WalletListingTest() : CSpendFixtureRpcTest("wallet-listing") {}

    // Every page of every account, and the balances, as the plain walk gives
    // them; the balances also through the command table.
    void ExpectSameAsPlain(const std::string& strStage)
    {
        SCOPED_TRACE(strStage);
        std::vector<int> vMinConf{-1, 0, 1, 2, 6, nCoinbaseMaturity + 9, nCoinbaseMaturity + 10, 100000};
        std::vector<int64_t> vAllAccounts;
        int64_t nBalance;
        {
            HOLD_LOCK(cs_main);
            HOLD_LOCK(pwalletMain->cs_walletState);
            for (const char* pszAccount : {"*", "", "friend", "b", "nobody"}) {
                const Array all = ListTransactionsPage(pszAccount, INT64_MAX, 0, true);
                const int64_t n = static_cast<int64_t>(all.size());
                EXPECT_EQ(write_string(Value(ListTransactionsPage(pszAccount, INT64_MAX, 0, false))), write_string(Value(all)))
                    << pszAccount;
                for (int64_t nCount : {int64_t(0), int64_t(1), int64_t(2), int64_t(10), n - 1, n, n + 1})
                    for (int64_t nFrom : {int64_t(0), int64_t(1), int64_t(3), n - 1, n, n + 5}) {
                        if (nCount < 0 || nFrom < 0) continue;
                        EXPECT_EQ(write_string(Value(ListTransactionsPage(pszAccount, nCount, nFrom, false))),
                                  write_string(Value(ListTransactionsPage(pszAccount, nCount, nFrom, true))))
                            << pszAccount << " count " << nCount << " from " << nFrom;
                    }
            }
            nBalance = pwalletMain->GetBalancePlain();
            EXPECT_EQ(pwalletMain->GetBalance(), nBalance);
            for (int nMinConf : vMinConf) {
                vAllAccounts.push_back(GetAllAccountsBalance(nMinConf, false));
                EXPECT_EQ(GetAllAccountsBalance(nMinConf, true), vAllAccounts.back()) << "minconf " << nMinConf;
            }
        }
        EXPECT_EQ(Amount(CallRPCTable("getbalance")), nBalance);
        for (size_t i = 0; i < vMinConf.size(); i++)
            EXPECT_EQ(Amount(CallRPCTable("getbalance", "[\"*\", " + std::to_string(vMinConf[i]) + "]")), vAllAccounts[i])
                << "minconf " << vMinConf[i];
    }
};

TEST_F(WalletListingTest, ListingsAndBalancesMatchThePlainWalkThroughEveryChange)
{
    ExpectSameAsPlain("the fixture chain");
    const double dBalance = CallRPCTable("getbalance").get_real();
    ASSERT_GT(dBalance, 10.0);

    // Payments in the pool: to an own labelled address, to others, to several.
    const std::string strFriend = NewAddress("friend");
    CallRPCTable("sendtoaddress", "[" + Quoted(strFriend) + ", 2.5]");
    const std::string strOther = CTovrikAddress(CKeyID(uint160(42))).ToString();
    const std::string strOther2 = CTovrikAddress(CKeyID(uint160(43))).ToString();
    CallRPCTable("sendtoaddress", "[" + Quoted(strOther) + ", 1]");
    const uint256 hashMany(CallRPCTable("sendmany", "[\"\", {" + Quoted(strOther) + ": 1, " + Quoted(strOther2) +
                                                        ": 2}]").get_str());
    ExpectSameAsPlain("payments in the pool");

    // Moves: entries among the transactions in the history.
    SetArg("-enableaccounts", "1");
    SetArg("-staking", "0");
    ASSERT_TRUE(CallRPCTable("move", "[\"\", \"b\", 1, 1, \"one\"]").get_bool());
    ASSERT_TRUE(CallRPCTable("move", "[\"b\", \"friend\", 0.5]").get_bool());
    ExpectSameAsPlain("moves");

    // A payment the pool drops: its depth falls to -1 with no wallet change.
    {
        HOLD_LOCK(cs_main);
        CWalletTx wtxMany;
        ASSERT_TRUE(pwalletMain->GetTransaction(hashMany, wtxMany));
        HOLD_LOCK(mempool.cs_pool);
        ASSERT_TRUE(mempool.remove(wtxMany, true));
    }
    ExpectSameAsPlain("a payment dropped from the pool");
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(mempool.cs_pool);
        ASSERT_TRUE(mempool.addUnchecked(hashMany, pwalletMain->mapWallet[hashMany]));
    }
    ExpectSameAsPlain("the payment back in the pool");

    // A payment of the wallet's first seen outside the pool (depth -1), which
    // the pool takes later: no wallet change tells of it.
    CWalletTx wtxLate;
    {
        CReserveKey reservekey(pwalletMain);
        int64_t nFee;
        CScript script;
        script.SetDestination(CKeyID(uint160(44)));
        ASSERT_TRUE(pwalletMain->CreateTransaction(script, UNITS_PER_COIN, wtxLate, reservekey, nFee));
        HOLD_LOCK(cs_main);
        CQuietLog quiet;
        ASSERT_TRUE(pwalletMain->AddToWallet(wtxLate));
    }
    ExpectSameAsPlain("a payment outside the pool");
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(mempool.cs_pool);
        ASSERT_TRUE(mempool.addUnchecked(wtxLate.GetHash(), wtxLate));
    }
    ExpectSameAsPlain("the pool takes the payment");

    // A heavier fork takes the last blocks away: their rewards are unconfirmed.
    {
        CQuietLog quiet;
        std::string strFailure;
        ASSERT_TRUE(ProcessChainFixtureBlocks(ChainFixtureBlocks(CHAIN_FIXTURE_FORK_HEAVY), &strFailure)) << strFailure;
    }
    ASSERT_EQ(hashBestChain, ChainFixtureBlocks(CHAIN_FIXTURE_FORK_HEAVY).back().GetHash());
    ExpectSameAsPlain("a reorganisation");

    // A block on the new tip confirms what the pool holds.
    pfixture->StakeNextBlock();
    ExpectSameAsPlain("a new block");

    // An erased transaction leaves both the history and the index.
    CWalletTx wtxErased;
    {
        HOLD_LOCK(pwalletMain->cs_walletState);
        wtxErased = pwalletMain->mapWallet.rbegin()->second;
    }
    ASSERT_TRUE(pwalletMain->EraseFromWallet(wtxErased.GetHash()));
    ExpectSameAsPlain("an erased transaction");
    {
        HOLD_LOCK(cs_main);
        CQuietLog quiet;
        ASSERT_TRUE(pwalletMain->AddToWallet(wtxErased));
    }
    ExpectSameAsPlain("the erased transaction added again");
}

TEST_F(WalletListingTest, ZappedWalletFindsItsTransactionsInTheSameOrder)
{
    CallRPCTable("sendtoaddress", "[" + Quoted(NewAddress("friend")) + ", 2.5]");
    ExpectSameAsPlain("before the zap");
    CWallet& wallet = pfixture->Wallet();
    UnregisterWallet(&wallet);
    ASSERT_EQ(wallet.ZapWalletTx(), WALLET_LOAD_OK);

    CWallet reloaded(CSpendFixture::WALLET);
    bool fFirstRun;
    {
        CQuietLog quiet;
        ASSERT_EQ(reloaded.LoadWallet(fFirstRun), WALLET_LOAD_OK);
    }
    EXPECT_TRUE(reloaded.mapWallet.empty());
    pwalletMain = &reloaded;
    ExpectSameAsPlain("zapped");
    {
        CQuietLog quiet;
        EXPECT_GT(reloaded.ScanForWalletTransactions(pindexGenesisBlock, true), 0);
    }
    ExpectSameAsPlain("found again by a rescan");
    RegisterWallet(&wallet);
}

} // namespace
