// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The history page on a wallet of 20,000 transactions: typing five characters
// into its search field, each of which re-filters the whole table (and the
// view re-sorts what passes). One iteration is the keystrokes and the
// field's clearing; items are keystrokes. The Plain run reads every row's
// roles on each keystroke and re-filters only, as the filter did before it
// kept its rows. The program's main (with the application object) is
// bench_qt_tables.cpp's.

#include "qttest_util.h"

#include "history_fixture.h"
#include "optionsmodel.h"
#include "transactionfilterproxy.h"
#include "transactionview.h"
#include "walletmodel.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// fRowCache false: the filter reads every row's roles again on each keystroke,
// as it did before it kept them.
void HistorySearchTyping(benchmark::State& state, bool fRowCache)
{
    CLargeHistory& large = LargeHistory();
    WalletModel walletModel(&large.history.wallet, &large.optionsModel);
    TransactionView view;
    view.setModel(&walletModel);
    view.filterProxy()->setRowCacheEnabled(fRowCache);
    QLineEdit* search = nullptr;
    for (QLineEdit* edit : view.findChildren<QLineEdit*>())
        if (edit->placeholderText() == QStringLiteral("Enter address or label to search")) search = edit;
    // Five keystrokes, narrowing from every labelled row to the labels 12 and 120 to 129.
    const QString strTyped = QStringLiteral("el 12");
    int nShown = 0;
    for (auto _ : state) {
        for (int i = 1; i <= strTyped.size(); i++) {
            search->setText(strTyped.left(i));
            nShown = view.filterProxy()->rowCount();
        }
        state.PauseTiming();
        search->clear();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(nShown);
    state.SetItemsProcessed(state.iterations() * strTyped.size());
    state.counters["rows"] = view.filterProxy()->sourceModel()->rowCount();
}
void BM_HistorySearchTyping(benchmark::State& state) { HistorySearchTyping(state, true); }
BENCHMARK(BM_HistorySearchTyping)->Unit(benchmark::kMillisecond);

void BM_HistorySearchTypingPlain(benchmark::State& state) { HistorySearchTyping(state, false); }
BENCHMARK(BM_HistorySearchTypingPlain)->Unit(benchmark::kMillisecond);

} // namespace
