// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The coin control dialog on a wallet of 2,000 transactions: opening it (the
// outputs listed as a tree and the estimate computed once) and "(un)select
// all", whose check-box changes update the selection one by one while the
// estimate runs once at the end. Items are listed outputs.

#include "qttest_util.h"

#include "coincontrol.h"
#include "coincontroldialog.h"
#include "history_fixture.h"
#include "optionsmodel.h"
#include "walletmodel.h"

#include <QPushButton>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

// Made for each run and gone after it: the program's other benchmarks load a
// chain of their own, and only one can exist at a time.
struct CoinWallet {
    CFakeChain chain{1000};
    CHistoryWallet history;
    OptionsModel optionsModel;
    CoinWallet() { FillLargeHistory(history, chain, 2000); }
};

int ListedOutputs(CoinControlDialog& dialog)
{
    int nOutputs = 0;
    for (QTreeWidgetItemIterator it(dialog.findChild<QTreeWidget*>()); *it; ++it)
        nOutputs += (*it)->text(CoinControlDialog::COLUMN_TXHASH).length() == 64;
    return nOutputs;
}

void BM_CoinControlOpen(benchmark::State& state)
{
    CoinWallet coins;
    WalletModel walletModel(&coins.history.wallet, &coins.optionsModel);
    int nOutputs = 0;
    for (auto _ : state) {
        CoinControlDialog dialog;
        dialog.setModel(&walletModel);
        state.PauseTiming();
        nOutputs = ListedOutputs(dialog);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nOutputs);
}
BENCHMARK(BM_CoinControlOpen)->Unit(benchmark::kMillisecond);

void BM_CoinControlSelectAll(benchmark::State& state)
{
    CoinWallet coins;
    WalletModel walletModel(&coins.history.wallet, &coins.optionsModel);
    CoinControlDialog dialog;
    dialog.setModel(&walletModel);
    QPushButton* selectAll = dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSelectAll"));
    for (auto _ : state) selectAll->click();
    state.SetItemsProcessed(state.iterations() * ListedOutputs(dialog));
    CoinControlDialog::coinControl->UnselectAllOutputs();
}
BENCHMARK(BM_CoinControlSelectAll)->Unit(benchmark::kMillisecond);

} // namespace
