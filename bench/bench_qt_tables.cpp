// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The transaction table on a wallet of 20,000 transactions: filling it when
// the window opens; the status refresh after a new block, as the history's
// sorting proxy sees it (every row's sort key read once, which recomputes
// every status); and one painted address cell, whose label comes from the
// address book. Items are rows (cells for the last).

#include "qttest_util.h"

#include "history_fixture.h"
#include "optionsmodel.h"
#include "transactiontablemodel.h"
#include "walletmodel.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int FIXTURE_TX = 20000;

struct LargeWallet {
    CFakeChain chain{1000};
    CHistoryWallet history;
    OptionsModel optionsModel;
    LargeWallet() { FillLargeHistory(history, chain, FIXTURE_TX); }
};

LargeWallet& Fixture()
{
    static LargeWallet* pFixture = new LargeWallet; // lives to the end of the process
    return *pFixture;
}

void BM_TransactionTableFirstFill(benchmark::State& state)
{
    LargeWallet& large = Fixture();
    int nRows = 0;
    for (auto _ : state) {
        WalletModel walletModel(&large.history.wallet, &large.optionsModel);
        nRows = walletModel.getTransactionTableModel()->rowCount();
        benchmark::DoNotOptimize(nRows);
    }
    state.SetItemsProcessed(state.iterations() * nRows);
}
BENCHMARK(BM_TransactionTableFirstFill)->Unit(benchmark::kMillisecond);

void BM_TransactionTableStatusAfterNewBlock(benchmark::State& state)
{
    LargeWallet& large = Fixture();
    WalletModel walletModel(&large.history.wallet, &large.optionsModel);
    TransactionTableModel* model = walletModel.getTransactionTableModel();
    const int nRows = model->rowCount();
    for (auto _ : state) {
        state.PauseTiming();
        large.chain.Extend();
        state.ResumeTiming();
        model->updateConfirmations();
        for (int row = 0; row < nRows; row++)
            benchmark::DoNotOptimize(model->index(row, TransactionTableModel::ColumnStatus).data(Qt::EditRole));
    }
    state.SetItemsProcessed(state.iterations() * nRows);
}
BENCHMARK(BM_TransactionTableStatusAfterNewBlock)->Unit(benchmark::kMillisecond);

void BM_TransactionTableAddressCell(benchmark::State& state)
{
    LargeWallet& large = Fixture();
    WalletModel walletModel(&large.history.wallet, &large.optionsModel);
    TransactionTableModel* model = walletModel.getTransactionTableModel();
    const int nRows = model->rowCount();
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model->index(row, TransactionTableModel::ColumnAddress).data(Qt::DisplayRole));
        row = (row + 7919) % nRows;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TransactionTableAddressCell);

} // namespace

int main(int argc, char** argv)
{
    QtTestEnvironment environment(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
