// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The overview page: the lock button's state table over the wallet's three
// encryption states, the peer count and the sync reports; the balance labels;
// the button's click; and the recent list's click, mapped to the table.

#include "qttest_util.h"

#include "askpassphrasedialog.h"
#include "history_fixture.h"
#include "optionsmodel.h"
#include "overviewpage.h"
#include "tovrikunits.h"
#include "transactiontablemodel.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>

#include <functional>
#include <memory>

namespace {

// One passphrase for encrypting and for unlocking, so every unlock in these tests is expected to
// succeed.
SecureText Pass() { return SecureText("overview"); }

// Compared with the button's text in full, so a change of the page's wording has to be repeated
// here.
const char* WAIT_PEERS = "Please wait and allow more peers to connect";
const char* WAIT_SYNC = "Please wait and allow full sync";
const char* NOT_ENCRYPTED = "Quorvane not encrypted";
const char* UNLOCK = "Unlock your Quorvane";
const char* LOCK = "Lock your Quorvane";

// Looks the button up by its object name in the form; findChild gives null when no such child
// exists, and callers dereference the result directly.
QPushButton* Button(OverviewPage& page)
{
    return page.findChild<QPushButton*>(QStringLiteral("unlockWalletButton"));
}

QString Label(OverviewPage& page, const char* pszName)
{
    return page.findChild<QLabel*>(QLatin1String(pszName))->text();
}

} // namespace

class OverviewPageTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void buttonStateTable();
    void balances();
    void buttonClick();
    void recentClickMapsToTable();

private:
    // Made by the first init() and kept for the later tests; as a child of the test object it is
    // deleted with it.
    OptionsModel* optionsModel = nullptr;
};

// Qt Test runs this before each test slot. It resets what outlives a test: buttonClick() sets the
// global staking flag and balances() changes the display unit, and a failed check returns early,
// before any restoring at the end of a slot.
void OverviewPageTests::init()
{
    fWalletUnlockStakingOnly = false;
    if (!optionsModel) optionsModel = new OptionsModel(this);
    optionsModel->setData(optionsModel->index(OptionsModel::RowDisplayUnit), 0);
}

void OverviewPageTests::buttonStateTable()
{
    // The values index pszText, so their order must match its columns: Locked is 1 and picks
    // UNLOCK from {NOT_ENCRYPTED, UNLOCK, LOCK}.
    enum State { Plain, Locked, Unlocked };
    struct Step {
        const char* pszName;
        std::function<void(OverviewPage&)> run;
        // The button's text for a plain, a locked and an unlocked wallet; null: disabled in every state.
        const char* pszText[3];
        // For the two encrypted states; the check below combines it with the state.
        bool fEnabled;
        const char* pszToolTipPart; // in the locked state
        // Whether the two out-of-sync labels show, in all three states.
        bool fMarkers;
    };
    // The steps run in order on one page and each starts from what the last one left, so a row
    // can't be moved or removed alone. The final refresh, for example, enables the button although
    // the last peer count reported was 4, and the markers stay hidden from the first "in sync" on.
    const Step vSteps[] = {
        {"after setModel", [](OverviewPage&) {}, {WAIT_PEERS, WAIT_PEERS, WAIT_PEERS}, false, "stronger connection", true},
        {"4 peers", [](OverviewPage& p) { p.peerCountSafety(4); }, {WAIT_PEERS, WAIT_PEERS, WAIT_PEERS}, false,
         "stronger connection", true},
        {"5 peers, still out of sync", [](OverviewPage& p) { p.peerCountSafety(5); },
         {NOT_ENCRYPTED, UNLOCK, LOCK}, true, "Brevalune donations", true},
        {"out of sync", [](OverviewPage& p) { p.showOutOfSyncWarning(true); }, {WAIT_SYNC, WAIT_SYNC, WAIT_SYNC}, false,
         "Full network synchronization", true},
        {"in sync", [](OverviewPage& p) { p.showOutOfSyncWarning(false); }, {NOT_ENCRYPTED, UNLOCK, LOCK}, true,
         "Automatic donation", false},
        {"4 peers again", [](OverviewPage& p) { p.peerCountSafety(4); }, {WAIT_PEERS, WAIT_PEERS, WAIT_PEERS}, false,
         "stronger connection", false},
        {"in sync again: only the markers", [](OverviewPage& p) { p.showOutOfSyncWarning(false); },
         {WAIT_PEERS, WAIT_PEERS, WAIT_PEERS}, false, "stronger connection", false},
        {"lock state refreshed", [](OverviewPage& p) { p.updateButton(); }, {NOT_ENCRYPTED, UNLOCK, LOCK}, true,
         "Brevalune donations", false},
    };
    // Each state gets its own wallet, model and page, so the steps begin from a new page each
    // time. The page is declared last and so destroyed first, before the model and the wallet it
    // uses.
    for (State state : {Plain, Locked, Unlocked}) {
        CWallet wallet;
        if (state != Plain) QVERIFY(wallet.EncryptWallet(Pass()));
        if (state == Unlocked) QVERIFY(wallet.Unlock(Pass()));
        WalletModel model(&wallet, optionsModel);
        OverviewPage page;
        // isVisible() is true for a child only while its window is shown too, so without this the
        // marker checks would fail wherever fMarkers is true.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, TEST_WAIT_MS));
        page.setModel(&model);
        for (const Step& step : vSteps) {
            step.run(page);
            // Names the row and the state in a failure, which the line number alone can't tell
            // inside two loops.
            const QString strWhere = QStringLiteral("%1 (state %2)").arg(QLatin1String(step.pszName)).arg(int(state));
            QVERIFY2(Button(page)->text() == QLatin1String(step.pszText[state]), qPrintable(strWhere));
            // A plain wallet's button never enables.
            QVERIFY2(Button(page)->isEnabled() == (step.fEnabled && state != Plain), qPrintable(strWhere));
            if (state == Locked)
                QVERIFY2(Button(page)->toolTip().contains(QLatin1String(step.pszToolTipPart)), qPrintable(strWhere));
            QVERIFY2(page.findChild<QLabel*>(QStringLiteral("labelWalletStatus"))->isVisible() == step.fMarkers,
                     qPrintable(strWhere));
            QVERIFY2(page.findChild<QLabel*>(QStringLiteral("labelTransactionsStatus"))->isVisible() == step.fMarkers,
                     qPrintable(strWhere));
        }
    }

    // Becoming current while another page shows: only the markers change.
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    OverviewPage hidden;
    hidden.setModel(&model);
    hidden.showOutOfSyncWarning(true);
    // On the shown page above, the same two calls bring the button back to its normal text; here,
    // on a page that was not shown, it keeps the sync text.
    hidden.showOutOfSyncWarning(false);
    QCOMPARE(Button(hidden)->text(), QLatin1String(WAIT_SYNC));
}

void OverviewPageTests::balances()
{
    OverviewPage page;
    // Before any balance is set the label has no decimals; a zero that comes from the model reads
    // "0.00 QRV", as checked below.
    QCOMPARE(Label(page, "labelBalance"), QStringLiteral("0 QRV"));
    struct Case {
        qint64 immature;
        bool fShown;
    };
    // The -1 shows that any nonzero amount counts, not just a positive one. One page serves all
    // cases, so the labels must also reappear after the zero hid them.
    for (const Case& c : {Case{0, false}, Case{-1, true}, Case{100000000, true}}) {
        page.setBalance(150000000, 200000000, 25000000, c.immature);
        QCOMPARE(Label(page, "labelBalance"), QStringLiteral("1.50 QRV"));
        QCOMPARE(Label(page, "labelStake"), QStringLiteral("2.00 QRV"));
        QCOMPARE(Label(page, "labelUnconfirmed"), QStringLiteral("0.25 QRV"));
        // The immature amount is part of the total: 150000000 + 200000000 + 25000000 = 375000000,
        // and with 100000000 immature 475000000, or 4.75 QRV.
        QCOMPARE(Label(page, "labelTotal"), TovrikUnits::formatWithUnit(0, 375000000 + c.immature, false));
        // isHidden() tells whether the label itself was hidden, so it works here although the page
        // is not shown; isVisible() would be false in every case.
        QCOMPARE(!page.findChild<QLabel*>(QStringLiteral("labelImmature"))->isHidden(), c.fShown);
        QCOMPARE(!page.findChild<QLabel*>(QStringLiteral("labelImmatureText"))->isHidden(), c.fShown);
    }

    // With a model: its balances at once, then its announcements, in the display unit.
    CWallet wallet;
    WalletModel model(&wallet, optionsModel);
    OverviewPage withModel;
    withModel.setModel(&model);
    QCOMPARE(Label(withModel, "labelTotal"), QStringLiteral("0.00 QRV"));
    emit model.balanceChanged(100000000, 0, 0, 0);
    QCOMPARE(Label(withModel, "labelBalance"), QStringLiteral("1.00 QRV"));
    // No new balance is announced: the page must redraw the one it has, 1.00 QRV becoming 1000.00
    // mQRV.
    optionsModel->setData(optionsModel->index(OptionsModel::RowDisplayUnit), 1);
    QCOMPARE(Label(withModel, "labelBalance"), QStringLiteral("1000.00 mQRV"));
    optionsModel->setData(optionsModel->index(OptionsModel::RowDisplayUnit), 0);
}

void OverviewPageTests::buttonClick()
{
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    OverviewPage page;
    page.setModel(&model);
    // A new page waits for peers with its button disabled, and click() does nothing on a disabled
    // button; 5 or more enable it.
    page.peerCountSafety(8);
    QCOMPARE(Button(page)->text(), QLatin1String(UNLOCK));

    // Locked: the staking-only passphrase dialog; cancelled, nothing changes.
    bool fStakingPreset = false;
    // The click does not return until the dialog closes, so the inspection runs from a timer in
    // the dialog's own event loop, and WithModalWidget then rejects the dialog.
    QVERIFY(WithModalWidget([&]() { Button(page)->click(); },
                            [&](QWidget* modal) {
                                QCheckBox* box = modal->findChild<QCheckBox*>(QStringLiteral("stakingCheckBox"));
                                fStakingPreset = qobject_cast<AskPassphraseDialog*>(modal) && box && box->isChecked();
                            }));
    QVERIFY(fStakingPreset);
    QCOMPARE(Button(page)->text(), QLatin1String(UNLOCK));
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedLocked);

    // Unlocked for staking only, or fully: a click locks.
    QVERIFY(model.setWalletLocked(false, Pass()));
    fWalletUnlockStakingOnly = true;
    // Assigning the flag sends no signal, so the page is refreshed by hand before its text is
    // read.
    page.updateButton();
    QCOMPARE(Button(page)->text(), QLatin1String(LOCK));
    Button(page)->click();
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedLocked);
    QCOMPARE(Button(page)->text(), QLatin1String(UNLOCK));
}

void OverviewPageTests::recentClickMapsToTable()
{
    CFakeChain chain(100);
    CHistoryWallet history;
    // Twelve transactions, more than the nine rows the list shows, so the limit is really reached.
    // The last argument of Received and the time differ for each one, which lets the ids tell rows
    // apart.
    for (uint32_t i = 0; i < 12; i++) {
        CWalletTx& wtx = history.Add(CHistoryWallet::Received(history.OwnScript(), UNITS_PER_COIN, i + 1), 1400000000 + i);
        chain.Confirm(wtx, 100);
    }
    WalletModel model(&history.wallet, optionsModel);
    OverviewPage page;
    page.setModel(&model);
    QListView* list = page.findChild<QListView*>(QStringLiteral("listTransactions"));
    QCOMPARE(list->model()->rowCount(), 9);
    QCOMPARE(list->modelColumn(), int(TransactionTableModel::ColumnAddress));
    QSignalSpy clicked(&page, &OverviewPage::transactionClicked);
    const QModelIndex shown = list->model()->index(2, TransactionTableModel::ColumnAddress);
    // Emits the view's signal directly, so no mouse event or shown window is needed.
    emit list->clicked(shown);
    QCOMPARE(clicked.count(), 1);
    const QModelIndex source = clicked.at(0).at(0).value<QModelIndex>();
    // An index is meaningful only to the model that made it, so the page must pass on one of the
    // transaction table's, not the list's own. The cast gives both sides the same type, as
    // QCOMPARE requires.
    QCOMPARE(source.model(), static_cast<const QAbstractItemModel*>(model.getTransactionTableModel()));
    // Compared by transaction id, since the row number in the table may differ from row 2 of the
    // list.
    QCOMPARE(source.data(TransactionTableModel::TxIdRole), shown.data(TransactionTableModel::TxIdRole));
}

// Supplies main(), which makes the test environment, and with it the application object, before
// the test object. The moc file follows because a Q_OBJECT class declared in a .cpp needs its
// generated code included there.
QUORVANE_QT_TEST_MAIN(OverviewPageTests)
#include "overviewpage_tests.moc"
