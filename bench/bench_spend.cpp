// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The wallet's spending at the size of a busy wallet: the coin search over
// 10,000 unspent outputs (mostly small coins, so the subset search runs), a
// 10-input payment built and signed, and the stake weight of 10,000 mature
// outputs (each read from the transaction index).

#include "test/spend_fixture.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

namespace {

const int OUTPUTS = 10000;

void SelectCoinsFromTenThousand(benchmark::State& state)
{
    CWallet wallet;
    std::deque<CWalletTx> vwtx;
    std::vector<COutput> vCoins;
    uint32_t nState = 1;
    for (int i = 0; i < OUTPUTS; i++) {
        vwtx.emplace_back(&wallet);
        CWalletTx& wtx = vwtx.back();
        wtx.nTime = 1;
        wtx.vin.emplace_back(COutPoint(uint256(static_cast<uint64_t>(i) + 1), 0));
        nState = nState * 1103515245 + 12345;
        wtx.vout.emplace_back(UNITS_PER_CENT + (nState >> 8) % UNITS_PER_COIN, CScript() << OP_1);
        wtx.fDebitValid = true;
        wtx.nDebitCache = 0;
        vCoins.emplace_back(&wtx, 0, 10);
    }
    // Ten coins' worth of mostly sub-coin outputs: the subset search over all.
    const int64_t nTarget = 10 * UNITS_PER_COIN + 12345;
    for (auto _ : state) {
        SelectedCoinSet setCoins;
        int64_t nValue = 0;
        benchmark::DoNotOptimize(wallet.SelectCoinsMinConf(nTarget, 2, 1, 6, vCoins, setCoins, nValue));
    }
}
BENCHMARK(SelectCoinsFromTenThousand)->Unit(benchmark::kMillisecond);

void CreateTenInputPayment(benchmark::State& state)
{
    CSpendFixture fixture("bench-create");
    CWallet& wallet = fixture.Wallet();
    std::vector<COutput> vCoins;
    wallet.AvailableCoins(vCoins);
    if (vCoins.size() < 10) {
        state.SkipWithError("fewer than 10 coins");
        return;
    }
    CCoinControl coinControl;
    int64_t nValue = 0;
    for (int i = 0; i < 10; i++) {
        coinControl.SelectOutput(COutPoint(vCoins[i].pwtx->GetHash(), vCoins[i].nOut));
        nValue += vCoins[i].Value();
    }
    CScript scriptPayee;
    scriptPayee.SetDestination(CKeyID(uint160(7)));
    CReserveKey reservekey(&wallet);
    for (auto _ : state) {
        CWalletTx wtx;
        int64_t nFee = 0;
        if (!wallet.CreateTransaction(scriptPayee, nValue / 2, wtx, reservekey, nFee, &coinControl))
            state.SkipWithError("not created");
    }
}
BENCHMARK(CreateTenInputPayment)->Unit(benchmark::kMillisecond);

void StakeWeightOfTenThousand(benchmark::State& state)
{
    CSpendFixture fixture("bench-weight");
    CWallet& wallet = fixture.Wallet();
    // One payment of 10,000 cent outputs to the wallet itself, then 60 blocks
    // on top so that they are old enough to stake.
    std::vector<std::pair<CScript, int64_t>> vecSend(OUTPUTS, std::make_pair(ChainFixturePayScript(), UNITS_PER_CENT));
    {
        CWalletTx wtx;
        CReserveKey reservekey(&wallet);
        int64_t nFee = 0;
        CQuietLog quiet;
        if (!wallet.CreateTransaction(vecSend, wtx, reservekey, nFee) || !wallet.CommitTransaction(wtx, reservekey)) {
            state.SkipWithError("payment not made");
            return;
        }
    }
    const int64_t nCombineSaved = nStakeCombineThreshold;
    nStakeCombineThreshold = 1;
    try {
        for (int i = 0; i < nCoinbaseMaturity + 10; i++) fixture.StakeNextBlock();
    } catch (const std::exception& e) {
        nStakeCombineThreshold = nCombineSaved;
        state.SkipWithError(e.what());
        return;
    }
    nStakeCombineThreshold = nCombineSaved;
    uint64_t nMin = 0, nMax = 0, nWeight = 0;
    for (auto _ : state) benchmark::DoNotOptimize(wallet.GetStakeWeight(wallet, nMin, nMax, nWeight));
    std::vector<COutput> vStake;
    wallet.AvailableCoinsMinConf(vStake, nCoinbaseMaturity + 10);
    state.counters["outputs"] = static_cast<double>(vStake.size());
}
BENCHMARK(StakeWeightOfTenThousand)->Unit(benchmark::kMillisecond);

// The balance of a wallet whose last state.range(0) payments wait in the
// memory pool, each spending the change of the one before, with the
// supporting transactions the wallet gives a payment (all its unconfirmed
// ancestors). Each transaction's trust rests on all of its ancestors: decided
// once per pass the balance grows with the chain, walked per transaction it
// grew with its square. Items are balance queries.
void BalanceOfUnconfirmedChain(benchmark::State& state)
{
    CSpendFixture fixture("bench-trust");
    CWallet& wallet = fixture.Wallet();
    std::vector<COutput> vCoins;
    wallet.AvailableCoins(vCoins);
    if (vCoins.empty()) {
        state.SkipWithError("no coin");
        return;
    }
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(wallet.cs_walletState);
        CTxDB txdb("r");
        COutPoint prevout(vCoins[0].pwtx->GetHash(), vCoins[0].nOut);
        int64_t nValue = vCoins[0].Value();
        for (int64_t i = 0; i < state.range(0); i++) {
            CTransaction tx;
            tx.nTime = vCoins[0].pwtx->nTime;
            tx.vin.emplace_back(prevout);
            nValue -= MIN_TX_FEE;
            tx.vout.emplace_back(nValue, ChainFixturePayScript());
            {
                HOLD_LOCK(mempool.cs_pool);
                mempool.addUnchecked(tx.GetHash(), tx);
            }
            CWalletTx& wtx = wallet.mapWallet[tx.GetHash()];
            wtx = CWalletTx(&wallet, tx);
            wtx.fSentByMe = true;
            wtx.AddSupportingTransactions(txdb);
            prevout = COutPoint(tx.GetHash(), 0);
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(wallet.GetBalance());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BalanceOfUnconfirmedChain)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
