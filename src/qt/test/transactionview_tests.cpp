// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The history view over a small wallet: the date choices with an injected
// today, the type and amount filters, the search field, the export of the
// shown rows, the transaction id copy and the details dialog.

#include "qttest_util.h"

#include "editaddressdialog.h"
#include "history_fixture.h"
#include "optionsmodel.h"
#include "transactiondescdialog.h"
#include "transactionfilterproxy.h"
#include "transactiontablemodel.h"
#include "transactionview.h"
#include "util.h"
#include "walletmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

namespace {

// Height of the fake chain's last block. Received() confirms its transactions in this block; the
// mined ones are placed ten blocks lower, at 90.
const int TIP = 100;

// Reads the parts as local time, because the date filter's limits are local midnights
// (startOfDay). With UTC here, the transactions placed at 00:00 would fall on the wrong side of a
// limit in most time zones.
uint32_t At(int y, int m, int d, int h = 0, int min = 0, int sec = 0)
{
    return uint32_t(QDateTime(QDate(y, m, d), QTime(h, min, sec), Qt::LocalTime).toSecsSinceEpoch());
}

// A file that can't be opened gives a marker text and not an empty array, so a failed export can't
// pass for an empty file in a comparison.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("(unreadable)");
    return file.readAll();
}

} // namespace

// Each test puts transactions into a fresh wallet over a fake chain, builds a WalletModel and a
// TransactionView on it, works the view's own widgets and then reads the filtered rows, a file,
// the clipboard or a dialog. Qt Test runs the private slots as tests, with init() before and
// cleanup() after each one. Transactions are added before the WalletModel is made, so the view
// starts with all of them.
class TransactionViewTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dateRanges();
    void chooseDateWithInjectedToday();
    void typeAmountAndSearchFilters();
    void exportWritesShownRows();
    void copyTxIdAndDetails();
    void editLabelOfUnknownAddress();
    void filterListsShowWholeTexts();

private:
    // Made once, in the first init(), and kept for all tests; this object is its parent and
    // deletes it.
    OptionsModel* optionsModel = nullptr;
    std::unique_ptr<CFakeChain> chain;
    std::unique_ptr<CHistoryWallet> history;
    // Goes up with each funding or mined transaction and is not reset between tests, so two
    // receipts of the same amount to the same script are still built from different input.
    uint32_t nSalt = 1;

    // Adds a payment to the wallet's own script, confirmed at the tip. The result refers to the
    // wallet's entry, and callers keep it while adding more transactions, so Add() has to leave
    // earlier entries in place.
    CWalletTx& Received(uint32_t nTime, int64_t nValue = UNITS_PER_COIN)
    {
        CWalletTx& wtx = history->Add(CHistoryWallet::Received(history->OwnScript(), nValue, nSalt++), nTime);
        chain->Confirm(wtx, TIP);
        return wtx;
    }
    // Finds a list by its position among the view's children: 0 is the dates, 1 the types.
    // Creating another combo box before these in the view would shift the numbers.
    static QComboBox* Combo(TransactionView& view, int n) { return view.findChildren<QComboBox*>().at(n); }
    // Finds a field by its exact placeholder text, or gives null if none has it; rewording a
    // placeholder in the view means changing the callers here.
    static QLineEdit* Edit(TransactionView& view, const char* pszPlaceholder)
    {
        for (QLineEdit* edit : view.findChildren<QLineEdit*>())
            if (edit->placeholderText() == QLatin1String(pszPlaceholder)) return edit;
        return nullptr;
    }
    // setCurrentIndex() alone doesn't send activated(), which Qt keeps for choices made by the
    // user, so the signal is sent by hand to act as a click would.
    static void Choose(QComboBox* combo, int idx)
    {
        combo->setCurrentIndex(idx);
        emit combo->activated(idx);
    }
};

void TransactionViewTests::init()
{
    if (!optionsModel) optionsModel = new OptionsModel(this);
    // Unit 0 shows whole coins. The "1.5" typed as a minimum and the "2.50" expected in the export
    // both depend on it, and optionsModel outlives a single test, so it is set again each time.
    optionsModel->setData(optionsModel->index(OptionsModel::RowDisplayUnit), 0);
    chain.reset(new CFakeChain(TIP));
    history.reset(new CHistoryWallet);
}

void TransactionViewTests::cleanup()
{
    // The wallet goes before the chain its transactions were confirmed in, the reverse of init().
    history.reset();
    chain.reset();
}

// Checks the range calculation alone, without a view. Weeks start on Monday: Sunday 3 March 2024
// goes back six days to 26 February, while Monday 26 February is its own start. Last month in
// January has to step back a year, to 1 December 2023.
void TransactionViewTests::dateRanges()
{
    typedef TransactionView V;
    const QDateTime MAX = TransactionFilterProxy::MAX_DATE;
    struct Case {
        // Printed when a check fails, since the line number is the same for every case in the
        // loop.
        const char* pszName;
        V::DateEnum choice;
        QDate today;
        QDate from;
        QDateTime to;
    };
    const Case vCases[] = {
        {"today", V::Today, QDate(2024, 3, 6), QDate(2024, 3, 6), MAX},
        {"week from a Sunday", V::ThisWeek, QDate(2024, 3, 3), QDate(2024, 2, 26), MAX},
        {"week from a Monday", V::ThisWeek, QDate(2024, 2, 26), QDate(2024, 2, 26), MAX},
        {"this month", V::ThisMonth, QDate(2024, 3, 31), QDate(2024, 3, 1), MAX},
        {"last month", V::LastMonth, QDate(2024, 3, 15), QDate(2024, 2, 1), QDate(2024, 3, 1).startOfDay()},
        {"last month in January", V::LastMonth, QDate(2024, 1, 15), QDate(2023, 12, 1), QDate(2024, 1, 1).startOfDay()},
        {"this year", V::ThisYear, QDate(2024, 12, 31), QDate(2024, 1, 1), MAX},
    };
    for (const Case& c : vCases) {
        const std::pair<QDateTime, QDateTime> range = V::dateRangeFor(c.choice, c.today);
        QVERIFY2(range.first == c.from.startOfDay(), c.pszName);
        QVERIFY2(range.second == c.to, c.pszName);
    }
    // The choice of all dates ignores today and gives the widest limits.
    const std::pair<QDateTime, QDateTime> all = V::dateRangeFor(V::All, QDate(2024, 3, 3));
    QCOMPARE(all.first, TransactionFilterProxy::MIN_DATE);
    QCOMPARE(all.second, MAX);
}

void TransactionViewTests::chooseDateWithInjectedToday()
{
    // Today is Sunday 3 March 2024.
    Received(At(2023, 12, 31, 12));
    Received(At(2024, 1, 31, 12));
    Received(At(2024, 2, 25, 23, 59)); // the Sunday before this week
    Received(At(2024, 2, 26));         // this week's Monday at 00:00
    Received(At(2024, 2, 29, 12));
    Received(At(2024, 3, 1));          // the first of this month at 00:00
    Received(At(2024, 3, 3, 8));
    WalletModel walletModel(&history->wallet, optionsModel);
    TransactionView view;
    view.setModel(&walletModel);
    // A fixed today keeps the expected counts true whatever day the test runs.
    view.setTodaySource([] { return QDate(2024, 3, 3); });
    TransactionFilterProxy* proxy = view.filterProxy();
    QCOMPARE(proxy->rowCount(), 7);

    QComboBox* dates = Combo(view, 0);
    QFrame* rangeFrame = nullptr;
    // The frame has no name to look up, so it is recognised by the date editor inside it; tables
    // and labels are QFrames too.
    for (QFrame* frame : view.findChildren<QFrame*>())
        if (frame->findChild<QDateTimeEdit*>()) rangeFrame = frame;
    QVERIFY(rangeFrame);
    // Rows for all, today, this week, this month, last month and this year. Last month gives 4
    // because its upper limit, 1 March 00:00, is itself included: 25, 26 and 29 February plus the
    // row at that midnight. This year drops only the one from 2023.
    const int vExpected[] = {7, 1, 4, 2, 4, 6};
    for (int idx = 0; idx < 6; idx++) {
        Choose(dates, idx);
        QVERIFY2(proxy->rowCount() == vExpected[idx], qPrintable(dates->itemText(idx)));
        // isHidden() tells whether the frame itself was hidden. The view is never shown here, so
        // isVisible() would be false in either case.
        QVERIFY(rangeFrame->isHidden());
    }

    // A custom range of one day, its end included whole.
    Choose(dates, 6);
    QVERIFY(!rangeFrame->isHidden());
    QList<QDateTimeEdit*> edits = rangeFrame->findChildren<QDateTimeEdit*>();
    // The first editor is the start and the second the end. Each change filters again at once,
    // with no further choice in the list.
    edits[0]->setDate(QDate(2024, 2, 29));
    edits[1]->setDate(QDate(2024, 2, 29));
    QCOMPARE(proxy->rowCount(), 2); // 29 February, and 1 March at 00:00
    edits[0]->setDate(QDate(2024, 3, 2)); // after the end: nothing
    QCOMPARE(proxy->rowCount(), 0);
    Choose(dates, 0);
    QVERIFY(rangeFrame->isHidden());
    QCOMPARE(proxy->rowCount(), 7);
}

void TransactionViewTests::typeAmountAndSearchFilters()
{
    const uint32_t nNow = At(2024, 3, 3);
    const CWalletTx& wtxOne = Received(nNow, UNITS_PER_COIN);
    Received(nNow, 150000000);
    CWalletTx& wtxMined =
        history->Add(CHistoryWallet::Coinbase(history->OwnScript(), 3 * UNITS_PER_COIN, nSalt++), nNow);
    chain->Confirm(wtxMined, TIP - 10);
    const CScript stranger = CHistoryWallet::StrangerScript();
    // Spends the whole 1 coin output, sends half to the stranger and returns no change. The other
    // half is the fee, so the wallet loses 1 coin in full.
    CWalletTx& wtxSent = history->Add(
        CHistoryWallet::Spend(wtxOne, 0, {CTxOut(UNITS_PER_COIN / 2, stranger)}), // net -1 coin
        nNow);
    chain->Confirm(wtxSent, TIP);

    WalletModel walletModel(&history->wallet, optionsModel);
    TransactionView view;
    view.setModel(&walletModel);
    TransactionFilterProxy* proxy = view.filterProxy();
    // The number of rows is not fixed, only its lower bound; later checks compare with this value
    // to see that a cleared filter brings everything back.
    const int nAll = proxy->rowCount();
    QVERIFY(nAll >= 4);

    QComboBox* types = Combo(view, 1);
    QCOMPARE(types->itemText(4), QStringLiteral("Mined"));
    Choose(types, 4);
    QCOMPARE(proxy->rowCount(), 1);
    // List positions are not record types: "Mined" is entry 4 but type 1, and "Sent to" is entry 2
    // but covers types 2 and 3.
    QCOMPARE(proxy->index(0, 0).data(TransactionTableModel::RecordTypeRole).toInt(), 1);
    Choose(types, 2); // "Sent to"
    for (int i = 0; i < proxy->rowCount(); i++) {
        const int type = proxy->index(i, 0).data(TransactionTableModel::RecordTypeRole).toInt();
        QVERIFY(type == 2 || type == 3);
    }
    // Without this the loop above would also pass on an empty table.
    QVERIFY(proxy->rowCount() >= 1);
    Choose(types, 0);
    QCOMPARE(proxy->rowCount(), nAll);

    // 1.5 whole coins: below 150,000,000 base units is hidden; an empty field is no minimum.
    QLineEdit* amount = Edit(view, "Min amount");
    amount->setText(QStringLiteral("1.5"));
    // Sent amounts are negative, so sizes are compared. Of 1, 1.5, 3 and -1 coins, the 1.5 and the
    // 3 stay: an amount equal to the minimum is kept.
    for (int i = 0; i < proxy->rowCount(); i++)
        QVERIFY(qAbs(proxy->index(i, 0).data(TransactionTableModel::NetAmountRole).toLongLong()) >= 150000000);
    QCOMPARE(proxy->rowCount(), 2);
    amount->clear();
    QCOMPARE(proxy->rowCount(), nAll);

    // The search, any case, anywhere in the address.
    QLineEdit* search = Edit(view, "Enter address or label to search");
    const QString strStranger = QString::fromStdString(CHistoryWallet::AddressOf(stranger));
    // Six characters from the middle, in lower case, test both the partial match and the ignored
    // case. Only the sent row carries this address.
    search->setText(strStranger.mid(3, 6).toLower());
    QCOMPARE(proxy->rowCount(), 1);
    search->clear();
    QCOMPARE(proxy->rowCount(), nAll);

    // A label given after the rows were searched once is searched too.
    search->setText(QStringLiteral("corner shop"));
    QCOMPARE(proxy->rowCount(), 0);
    CPayDestination dest;
    QVERIFY(ExtractDestination(stranger, dest));
    history->wallet.SetAddressBookName(dest, "Corner Shop");
    // Lets any queued address book notice reach the model before the next search.
    QCoreApplication::processEvents();
    // One letter shorter on purpose: setting the same text again would send no change signal, and
    // the filter would not run.
    search->setText(QStringLiteral("corner sho"));
    QCOMPARE(proxy->rowCount(), 1);
    search->clear();
}

void TransactionViewTests::exportWritesShownRows()
{
    Received(At(2024, 3, 3, 10, 20, 0), 250000000);
    CWalletTx& wtxMined =
        history->Add(CHistoryWallet::Coinbase(history->OwnScript(), 3 * UNITS_PER_COIN, nSalt++), At(2024, 3, 1));
    chain->Confirm(wtxMined, TIP - 10);
    WalletModel walletModel(&history->wallet, optionsModel);
    TransactionView view;
    view.setModel(&walletModel);
    QTemporaryDir dir;
    auto exportTo = [&](const QString& strPath) { return view.exportToFile(strPath); };

    // Leaves the mined transaction out of the table, so its absence from the file shows that the
    // export follows the filter.
    Choose(Combo(view, 1), 1); // "Received with"
    const QString strPath = dir.filePath(QStringLiteral("received.csv"));
    QVERIFY(exportTo(strPath));
    const QList<QByteArray> lines = ReadAll(strPath).split('\n');
    QCOMPARE(lines.size(), 3); // the title line, one row, and the final line feed
    QCOMPARE(lines[0], QByteArray("\"Confirmed\",\"Date\",\"Type\",\"Label\",\"Address\",\"Amount\",\"ID\""));
    QVERIFY(lines[1].startsWith("\"true\",\"2024-03-03T10:20:00\",\"Received with\",\"\",\""));
    // 250,000,000 base units written in whole coins.
    QVERIFY(lines[1].contains("\",\"2.50\",\""));
    QVERIFY(lines[1].endsWith("-000\""));
    QVERIFY(lines[2].isEmpty());

    // An empty table: the title line only.
    Edit(view, "Enter address or label to search")->setText(QStringLiteral("nothing matches"));
    const QString strEmpty = dir.filePath(QStringLiteral("empty.csv"));
    QVERIFY(exportTo(strEmpty));
    QCOMPARE(ReadAll(strEmpty), lines[0] + "\n");

    // A file that cannot be written is reported.
    bool fReported = false;
    // The directory "none" doesn't exist, so opening the file fails. A QVERIFY inside a lambda
    // only leaves that lambda, so the result is carried out in fReported and checked afterwards.
    QVERIFY(WithModalWidget([&]() { QVERIFY(!exportTo(dir.filePath(QStringLiteral("none/x.csv")))); },
                            [&](QWidget* modal) {
                                QMessageBox* box = qobject_cast<QMessageBox*>(modal);
                                fReported = box && box->windowTitle() == QStringLiteral("Error exporting") &&
                                            box->text().startsWith(QLatin1String("Could not write to file "));
                            }));
    QVERIFY(fReported);
}

void TransactionViewTests::copyTxIdAndDetails()
{
    CWalletTx& wtx = Received(At(2024, 3, 3), UNITS_PER_COIN);
    WalletModel walletModel(&history->wallet, optionsModel);
    TransactionView view;
    view.setModel(&walletModel);
    QTableView* table = view.findChild<QTableView*>();
    QApplication::clipboard()->setText(QStringLiteral("unchanged"));
    // Called by name through the meta-object, so copyTxID must stay a slot or invokable, and a
    // rename shows up only at run time. In the same thread the call finishes before the next line.
    QMetaObject::invokeMethod(&view, "copyTxID");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged")); // no selection
    table->selectRow(0);
    QMetaObject::invokeMethod(&view, "copyTxID");
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(wtx.GetHash().GetHex()));

    // The details show the row's description as the table gives it.
    const QString strHtml = table->model()->index(0, 0).data(TransactionTableModel::DescriptionRole).toString();
    QVERIFY(!strHtml.isEmpty());
    TransactionDescDialog dlg(table->model()->index(0, 0));
    QTextEdit* text = dlg.findChild<QTextEdit*>(QStringLiteral("detailText"));
    QVERIFY(text->isReadOnly());
    QVERIFY(text->toPlainText().contains(QString::fromStdString(wtx.GetHash().GetHex())));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Transaction Details"));
    // An index without a description shows nothing.
    TransactionDescDialog empty{QModelIndex()};
    QVERIFY(empty.findChild<QTextEdit*>(QStringLiteral("detailText"))->toPlainText().isEmpty());
    // The details of the selected row open modally.
    bool fOpened = WithModalWidget([&]() { view.showDetails(); }, [&](QWidget* modal) {
        QVERIFY(qobject_cast<TransactionDescDialog*>(modal));
    });
    QVERIFY(fOpened);
}

void TransactionViewTests::editLabelOfUnknownAddress()
{
    const CWalletTx& wtxFrom = Received(At(2024, 3, 1), UNITS_PER_COIN);
    const CScript stranger = CHistoryWallet::StrangerScript();
    CWalletTx& wtxSent =
        history->Add(CHistoryWallet::Spend(wtxFrom, 0, {CTxOut(UNITS_PER_COIN / 2, stranger)}), At(2024, 3, 2));
    chain->Confirm(wtxSent, TIP);
    WalletModel walletModel(&history->wallet, optionsModel);
    TransactionView view;
    view.setModel(&walletModel);
    QTableView* table = view.findChild<QTableView*>();
    // Stays -1 if no row of type 2 is found, so a missing sent row fails here and not later in the
    // dialog.
    int nSentRow = -1;
    for (int i = 0; i < table->model()->rowCount(); i++)
        if (table->model()->index(i, 0).data(TransactionTableModel::RecordTypeRole).toInt() == 2) nSentRow = i;
    QVERIFY(nSentRow != -1);
    table->selectRow(nSentRow);
    const QString strStranger = QString::fromStdString(CHistoryWallet::AddressOf(stranger));
    bool fPrefilled = false;
    // The stranger has no address book entry, so the dialog must open with the address already
    // filled in. All its line edits are searched, which keeps the test free of their names and
    // order.
    QVERIFY(WithModalWidget([&]() { QMetaObject::invokeMethod(&view, "editLabel"); },
                            [&](QWidget* modal) {
                                QVERIFY(qobject_cast<EditAddressDialog*>(modal));
                                for (QLineEdit* edit : modal->findChildren<QLineEdit*>())
                                    if (edit->text() == strStranger) fPrefilled = true;
                            }));
    QVERIFY(fPrefilled);
}

// The date and type lists are narrower than some of their entries: the lists
// that drop down from them are wide enough for every entry.
void TransactionViewTests::filterListsShowWholeTexts()
{
    // No model is needed, as the entries of both lists are there without one.
    TransactionView view;
    view.show();
    for (int n : {0, 1}) {
        QComboBox* combo = Combo(view, n);
        for (int i = 0; i < combo->count(); i++) {
            // Measured in the font of the drop-down list, which can differ from that of the closed
            // box. The width must be greater than the text, not just equal.
            const int nText = combo->view()->fontMetrics().horizontalAdvance(combo->itemText(i));
            QVERIFY2(combo->view()->minimumWidth() > nText, qPrintable(combo->itemText(i)));
        }
    }
}

// The class with Q_OBJECT lives in a .cpp file, so its generated moc code has to be included here,
// after the class definition.
QUORVANE_QT_TEST_MAIN(TransactionViewTests)
#include "transactionview_tests.moc"
