// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The transaction table: its rows kept in id order through new, updated and
// deleted notifications (consistent or not) under the item-model tester, the
// cells of each column and role, the lazy status refresh after a new block and
// while the chain is busy, and the display unit.

#include "qttest_util.h"

#include "guiutil.h"
#include "history_fixture.h"
#include "main.h"
#include "optionsmodel.h"
#include "sync.h"
#include "test/test_util.h"
#include "tovrikunits.h"
#include "transactionrecord.h"
#include "transactiontablemodel.h"
#include "ui_interface.h"
#include "util.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>

namespace {

// Drives a TransactionTableModel through a real WalletModel over the fixture wallet and fake
// chain, and reads it back as a view would, through indexes and roles. Most tests fill the wallet
// first, so the model starts with those rows; later changes come by direct calls to
// updateTransaction(), by the wallet's signal, or by blocks added to the chain. Signal spies check
// which ranges the model announces. The chain, the wallet and the clock are set up anew for each
// test, while the options model is shared and has its settings put back. Statuses are brought up
// to date when a cell is read, so the order of reads and new blocks matters.
const int64_t NOW = 1500000000;
const int TIP = 100;

typedef TransactionTableModel TTM;

// Goes through an index like a view does. An index outside the table is invalid and gives a null
// value, not an error.
QVariant Cell(QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role);
}

QString Hash(const CTransaction& tx)
{
    return QString::fromStdString(tx.GetHash().GetHex());
}

// The row of the first record of tx, or -1.
int RowOf(QAbstractItemModel& model, const CTransaction& tx)
{
    // A row's id is the 64-digit hash followed by a dash and the part, so matching the start finds
    // any part, and the scan from the top returns the first. Rows are ordered by hash, which no
    // test can predict, hence the search.
    for (int row = 0; row < model.rowCount(); row++)
        if (Cell(model, row, 0, TTM::TxIdRole).toString().startsWith(Hash(tx))) return row;
    return -1;
}

} // namespace

class TransactionTableModelTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsFollowNotifications();
    void inconsistentNotificationsChangeNothing();
    void cells();
    void labelsAndColours();
    void statusAfterNewBlock();
    void busyChainKeepsLastStatus();
    void displayUnit();
    void description();

private:
    // Made once and kept for all tests as a child of this object, unlike the chain and the wallet
    // below.
    OptionsModel* optionsModel = nullptr;
    std::unique_ptr<CFakeChain> chain;
    std::unique_ptr<CHistoryWallet> history;
    uint32_t nSalt = 1;

    // A positive depth confirms the transaction, 0 pools it, and a negative one does neither. The
    // reference points into the wallet and stops being valid once the transaction is erased there.
    CWalletTx& Received(int nDepth, int64_t nValue = UNITS_PER_COIN)
    {
        CWalletTx& wtx = history->Add(CHistoryWallet::Received(history->OwnScript(), nValue, nSalt++), NOW);
        if (nDepth > 0) chain->Confirm(wtx, TIP - nDepth + 1);
        if (nDepth == 0) chain->Pool(wtx);
        return wtx;
    }
};

void TransactionTableModelTests::init()
{
    SetMockTime(NOW);
    // The options outlive a single test, and some tests change the unit or the address setting.
    // Both are therefore written again each time, or the expected texts would depend on which
    // tests ran before.
    if (!optionsModel) optionsModel = new OptionsModel(this);
    optionsModel->setData(optionsModel->index(OptionsModel::RowDisplayUnit), 0);
    optionsModel->setData(optionsModel->index(OptionsModel::RowDisplayAddresses), false);
    chain.reset(new CFakeChain(TIP));
    history.reset(new CHistoryWallet);
}

void TransactionTableModelTests::cleanup()
{
    // By now the wallet model, a local of the test slot, has been destroyed, so nothing refers to
    // the wallet any more when it is released.
    history.reset();
    chain.reset();
    SetMockTime(0);
}

void TransactionTableModelTests::rowsFollowNotifications()
{
    // Six payments and the funding transaction below are in the wallet before the model is built,
    // which makes the 7 rows it starts with.
    for (int i = 0; i < 6; i++) Received(1 + i);
    const CWalletTx& wtxFrom = Received(10, 10 * UNITS_PER_COIN);
    WalletModel walletModel(&history->wallet, optionsModel);
    TTM* model = walletModel.getTransactionTableModel();
    // Checks the model's structure and its signals at every change and reports a breach as a
    // failure of the running test, so no step below has to check that itself.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 7);
    QCOMPARE(model->columnCount(), 5);

    // A new payment with two payees makes two rows at its place in id order.
    CWalletTx& wtxPay = history->Add(CHistoryWallet::Spend(wtxFrom, 0,
                                                           {CTxOut(2, CHistoryWallet::StrangerScript()),
                                                            CTxOut(3, CHistoryWallet::StrangerScript())}),
                                     NOW);
    chain->Pool(wtxPay);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    model->updateTransaction(Hash(wtxPay), CT_NEW);
    QCOMPARE(model->rowCount(), 9);
    // Both rows have to arrive in one announcement. The signal's arguments are parent, first and
    // last row, so a difference of 1 means two rows.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted[0][2].toInt() - inserted[0][1].toInt(), 1);
    QCOMPARE(Cell(*model, inserted[0][1].toInt(), 0, TTM::TxIdRole).toString(), Hash(wtxPay) + "-000");
    QCOMPARE(Cell(*model, inserted[0][1].toInt() + 1, 0, TTM::TxIdRole).toString(), Hash(wtxPay) + "-001");

    // The wallet's own signal reaches the rows through the wallet model's queue.
    CWalletTx& wtxQueued = Received(2);
    history->wallet.NotifyTransactionChanged(&history->wallet, wtxQueued.GetHash(), CT_NEW);
    // The signal has been sent but the row is not there yet, because no event loop has run since.
    // The wait on the next line runs one, and the queued notice is then delivered.
    QCOMPARE(RowOf(*model, wtxQueued), -1);
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(*model, wtxQueued) >= 0, TEST_WAIT_MS);

    // An update of a coinbase that entered the main chain inserts it; one that
    // left it removes it; an update of a shown transaction changes no row.
    CWalletTx& wtxCoinbase =
        history->Add(CHistoryWallet::Coinbase(history->OwnScript(), UNITS_PER_COIN, nSalt++), NOW);
    model->updateTransaction(Hash(wtxCoinbase), CT_UPDATED);
    QCOMPARE(RowOf(*model, wtxCoinbase), -1);
    chain->Confirm(wtxCoinbase, TIP);
    model->updateTransaction(Hash(wtxCoinbase), CT_UPDATED);
    QVERIFY(RowOf(*model, wtxCoinbase) >= 0);
    // The count is 11 here: 7 to begin with, 2 for the payment, 1 that came through the queue and
    // 1 for the coinbase. The checks below count down from it.
    const int nRows = model->rowCount();
    model->updateTransaction(Hash(wtxCoinbase), CT_UPDATED);
    QCOMPARE(model->rowCount(), nRows);
    chain->Confirm(wtxCoinbase, chain->StaleBlock());
    model->updateTransaction(Hash(wtxCoinbase), CT_UPDATED);
    QCOMPARE(RowOf(*model, wtxCoinbase), -1);

    // A deletion removes all rows of the transaction.
    const QString strPayHash = Hash(wtxPay);
    {
        // The erase destroys the transaction that wtxPay refers to, which is why its hash was
        // copied into a string first. The lock is released again before the model is told.
        HOLD_LOCK(history->wallet.cs_walletState);
        history->wallet.mapWallet.erase(wtxPay.GetHash());
    }
    // Created only now, so the removal of the coinbase row above is not counted. Both payment rows
    // have to go in one announcement.
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    model->updateTransaction(strPayHash, CT_DELETED);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed[0][2].toInt() - removed[0][1].toInt(), 1);
    QCOMPARE(model->rowCount(), nRows - 1 - 2);

    // Whatever came in, the rows stay in ascending id order.
    for (int row = 1; row < model->rowCount(); row++) {
        // The first 64 characters are the hash without the part. They are compared as numbers with
        // the wallet's own ordering, and equal neighbours are allowed since parts of one
        // transaction share a hash.
        const uint256 prev(Cell(*model, row - 1, 0, TTM::TxIdRole).toString().left(64).toStdString());
        const uint256 next(Cell(*model, row, 0, TTM::TxIdRole).toString().left(64).toStdString());
        QVERIFY(!(next < prev));
    }
}

void TransactionTableModelTests::inconsistentNotificationsChangeNothing()
{
    CWalletTx& wtxShown = Received(3);
    WalletModel walletModel(&history->wallet, optionsModel);
    TTM* model = walletModel.getTransactionTableModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spies start after the model has loaded its one row, so any count above 0 at the end
    // comes from a notification that should have changed nothing.
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);

    // A null pszWarning demands that no warning is logged at all, not merely that its text is left
    // open.
    struct Case {
        QString strHash;
        int nStatus;
        const char* pszWarning;
    };
    // Built but never added to the wallet, so neither the wallet nor the model knows its hash. The
    // coinbase below is in the wallet but has no block, which keeps it from being shown.
    const CTransaction txUnknown = CHistoryWallet::Received(CHistoryWallet::StrangerScript(), 1, 999);
    CWalletTx& wtxHidden = history->Add(CHistoryWallet::Coinbase(history->OwnScript(), UNITS_PER_COIN, 998), NOW);
    const std::vector<Case> vCases = {
        {Hash(wtxShown), CT_NEW, "Warning: updateWallet: Got CT_NEW, but transaction is already in model\n"},
        {Hash(txUnknown), CT_NEW, "Warning: updateWallet: Got CT_NEW, but transaction is not in wallet\n"},
        {Hash(txUnknown), CT_DELETED, "Warning: updateWallet: Got CT_DELETED, but transaction is not in model\n"},
        {Hash(wtxHidden), CT_NEW, nullptr},     // in the wallet, not shown: quietly nothing
        {Hash(txUnknown), CT_UPDATED, nullptr}, // neither here nor there
        {Hash(wtxShown), 7, nullptr},           // no change type
    };
    for (const Case& c : vCases) {
        // The hash has to turn up in the log for each case. This shows that the notification was
        // handled and then ignored, and did not get lost on the way.
        const std::string strLog = CaptureLog([&]() { model->updateTransaction(c.strHash, c.nStatus); });
        QVERIFY2(strLog.find("updateWallet " + c.strHash.toStdString()) != std::string::npos, strLog.c_str());
        if (c.pszWarning)
            QVERIFY2(strLog.find(c.pszWarning) != std::string::npos, strLog.c_str());
        else
            QVERIFY2(strLog.find("Warning") == std::string::npos, strLog.c_str());
        QCOMPARE(model->rowCount(), 1);
    }
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);
}

void TransactionTableModelTests::cells()
{
    CWalletTx& wtxConfirmed = Received(7, 150 * UNITS_PER_CENT);
    // Changed while no model exists yet, so the rows are built with this time and not with NOW.
    wtxConfirmed.nRecvTime = 1400000000; // 2014-05-13 16:53:20 UTC
    CWalletTx& wtxPending = Received(0);
    CWalletTx& wtxMined = history->Add(CHistoryWallet::Coinbase(history->OwnScript(), 50 * UNITS_PER_COIN, nSalt++), NOW);
    // Height 81 under a tip of 100 gives 20 confirmations, well short of the 60 that the tool tip
    // asks for.
    chain->Confirm(wtxMined, TIP - 19);
    // Spends the 1.50 received above to pay 1.00 and returns no change, so 0.50 is the fee. The
    // row carries both, hence the -1.50 expected below.
    CWalletTx& wtxSent = history->Add(
        CHistoryWallet::Spend(wtxConfirmed, 0, {CTxOut(UNITS_PER_COIN, CHistoryWallet::StrangerScript())}), NOW);
    chain->Confirm(wtxSent, TIP);
    WalletModel walletModel(&history->wallet, optionsModel);
    TTM* model = walletModel.getTransactionTableModel();

    const int nConfirmed = RowOf(*model, wtxConfirmed), nPending = RowOf(*model, wtxPending);
    const int nMined = RowOf(*model, wtxMined), nSent = RowOf(*model, wtxSent);
    QVERIFY(nConfirmed >= 0 && nPending >= 0 && nMined >= 0 && nSent >= 0);

    // The status column has no text; its tool tip tells the state and the type.
    QVERIFY(Cell(*model, nConfirmed, TTM::ColumnStatus).isNull());
    QVERIFY(Cell(*model, nConfirmed, TTM::ColumnStatus, Qt::ToolTipRole)
                .toString()
                .startsWith(QStringLiteral("Confirmed (7 confirmations)\nReceived with (")));
    // The first line of the tool tip is the status. Asking in the date column shows that the tip
    // is not confined to the status column.
    QCOMPARE(Cell(*model, nPending, TTM::ColumnDate, Qt::ToolTipRole).toString().section('\n', 0, 0),
             QStringLiteral("Unconfirmed"));
    QCOMPARE(Cell(*model, nMined, TTM::ColumnStatus, Qt::ToolTipRole).toString(),
             QStringLiteral("Immature (20 confirmations, will be available after 60)\nMined"));
    QCOMPARE(Cell(*model, nSent, TTM::ColumnStatus, Qt::ToolTipRole).toString().section('\n', 0, 0),
             QStringLiteral("Confirming (1 of 7 recommended confirmations)"));

    QCOMPARE(Cell(*model, nConfirmed, TTM::ColumnDate).toString(), GUIUtil::dateTimeStr(qint64(1400000000)));
    // The receive time is 16:53:20 UTC and the cell leaves out the seconds. The check holds only
    // when times are shown in UTC.
    QVERIFY(Cell(*model, nConfirmed, TTM::ColumnDate).toString().endsWith(QStringLiteral(" 16:53")));
    // The edit role gives plain values instead of text, here the seconds, so that sorting does not
    // follow the spelling of a date.
    QCOMPARE(Cell(*model, nConfirmed, TTM::ColumnDate, Qt::EditRole).toLongLong(), qint64(1400000000));
    QCOMPARE(Cell(*model, nConfirmed, TTM::ColumnType).toString(), QStringLiteral("Received with"));
    QCOMPARE(Cell(*model, nMined, TTM::ColumnType).toString(), QStringLiteral("Mined"));
    QCOMPARE(Cell(*model, nSent, TTM::ColumnType).toString(), QStringLiteral("Sent to"));

    // Amounts: brackets while not counted in the balance, not in role 264.
    QCOMPARE(Cell(*model, nConfirmed, TTM::ColumnAmount).toString(), QStringLiteral("1.50"));
    QCOMPARE(Cell(*model, nPending, TTM::ColumnAmount).toString(), QStringLiteral("[1.00]"));
    // The same amount in its own role comes without the brackets, for use where the mark for an
    // uncounted amount is not wanted.
    QCOMPARE(Cell(*model, nPending, TTM::ColumnAmount, TTM::AmountTextRole).toString(), QStringLiteral("1.00"));
    QCOMPARE(Cell(*model, nSent, TTM::ColumnAmount).toString(), QStringLiteral("-1.50"));
    QCOMPARE(Cell(*model, nSent, TTM::ColumnAmount, Qt::EditRole).toLongLong(), -150 * UNITS_PER_CENT);
    QCOMPARE(Cell(*model, nSent, 0, TTM::NetAmountRole).toLongLong(), -150 * UNITS_PER_CENT);

    // Grey when not counted, except an immature reward; red when negative.
    const QColor grey(80, 80, 80);
    // Grey and centring have to hold in all five columns, because the view asks for the colour and
    // alignment of each cell separately.
    for (int column = 0; column < 5; column++) {
        QCOMPARE(Cell(*model, nPending, column, Qt::ForegroundRole).value<QColor>(), grey);
        QVERIFY(Cell(*model, nMined, column, Qt::ForegroundRole).value<QColor>() != grey);
        QCOMPARE(Cell(*model, nConfirmed, column, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
    QCOMPARE(Cell(*model, nSent, TTM::ColumnAmount, Qt::ForegroundRole).value<QColor>(), QColor(176, 0, 0));
    // A null colour leaves the choice to the view, so an ordinary positive amount follows the
    // palette.
    QVERIFY(Cell(*model, nConfirmed, TTM::ColumnAmount, Qt::ForegroundRole).isNull());

    // The roles the views filter and sort by.
    QCOMPARE(Cell(*model, nMined, 0, TTM::RecordTypeRole).toInt(), int(TransactionRecord::TxMined));
    QCOMPARE(Cell(*model, nPending, 0, TTM::RecordStateRole).toInt(), int(RecordStatus::StateUnconfirmed));
    QCOMPARE(Cell(*model, nPending, 0, TTM::CountedRole).toBool(), false);
    QCOMPARE(Cell(*model, nConfirmed, 0, TTM::CountedRole).toBool(), true);
    QCOMPARE(Cell(*model, nConfirmed, 0, TTM::RecordDateRole).toDateTime().toSecsSinceEpoch(), qint64(1400000000));
    // The status column sorts by the record's sort key. Its first 11 characters are the block
    // height in ten digits and a dash, "0000000100-" here.
    QCOMPARE(Cell(*model, nSent, TTM::ColumnStatus, Qt::EditRole).toString().left(11),
             QStringLiteral("%1-").arg(TIP, 10, 10, QLatin1Char('0')));
    QCOMPARE(Cell(*model, nSent, TTM::ColumnStatus, Qt::DecorationRole).value<QIcon>().isNull(), false);

    QCOMPARE(model->headerData(TTM::ColumnAmount, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Amount"));
    QCOMPARE(model->headerData(TTM::ColumnStatus, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    QCOMPARE(model->headerData(TTM::ColumnDate, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Date and time that the transaction was received."));
    QVERIFY(model->headerData(TTM::ColumnDate, Qt::Vertical, Qt::DisplayRole).isNull());
    // One past the last row and row -1 both have to give an invalid index, so a caller with a
    // stale row number gets nothing instead of a wrong record.
    QVERIFY(!model->index(model->rowCount(), 0).isValid());
    QVERIFY(!model->index(-1, 0).isValid());
}

void TransactionTableModelTests::labelsAndColours()
{
    CWalletTx& wtx = Received(8);
    const std::string strAddress = CHistoryWallet::AddressOf(wtx.vout[0].scriptPubKey);
    const QString address = QString::fromStdString(strAddress);
    // A bare one-of-one script of an own key has no address, so this row shows the note of the
    // transaction instead.
    const CScript scriptBare = CScript() << OP_1 << history->wallet.GenerateNewKey() << OP_1 << OP_CHECKMULTISIG;
    CWalletTx& wtxOther = history->Add(CHistoryWallet::Received(scriptBare, UNITS_PER_COIN, nSalt++), NOW);
    chain->Confirm(wtxOther, TIP - 8);
    // Set before the model is built, because the note becomes part of the record when the
    // transaction is decomposed.
    wtxOther.mapExtras["from"] = "<b>Mallory</b>";
    WalletModel walletModel(&history->wallet, optionsModel);
    TTM* model = walletModel.getTransactionTableModel();
    const int row = RowOf(*model, wtx), rowOther = RowOf(*model, wtxOther);

    // Without a label the address stands alone in brackets and in a weaker colour, and the label
    // role stays empty.
    QCOMPARE(Cell(*model, row, TTM::ColumnAddress).toString(), "(" + address + ")");
    QCOMPARE(Cell(*model, row, TTM::ColumnAddress, Qt::ForegroundRole).value<QColor>(), QColor(40, 40, 40));
    QVERIFY(Cell(*model, row, 0, TTM::RecordLabelRole).toString().isEmpty());

    // No transaction notice follows, yet the next read shows the new label: the text comes from
    // the address book when the cell is asked for and is not kept in the row.
    history->wallet.SetAddressBookName(CTovrikAddress(strAddress).GetDestination(), "Rent");
    // With addresses switched off the space after the label remains and the address is left out.
    // The edit role gives label and address whatever the setting.
    QCOMPARE(Cell(*model, row, TTM::ColumnAddress).toString(), QStringLiteral("Rent "));
    QCOMPARE(Cell(*model, row, TTM::ColumnAddress, Qt::EditRole).toString(), "Rent (" + address + ")");
    QVERIFY(Cell(*model, row, TTM::ColumnAddress, Qt::ForegroundRole).isNull());
    QCOMPARE(Cell(*model, row, 0, TTM::RecordLabelRole).toString(), QStringLiteral("Rent"));
    QCOMPARE(Cell(*model, row, 0, TTM::RecordAddressRole).toString(), address);
    optionsModel->setData(optionsModel->index(OptionsModel::RowDisplayAddresses), true);
    QCOMPARE(Cell(*model, row, TTM::ColumnAddress).toString(), "Rent (" + address + ")");

    // A note stands as it was given: the view shows it as plain text.
    QCOMPARE(Cell(*model, rowOther, TTM::ColumnAddress).toString(), QStringLiteral("<b>Mallory</b>"));
    QCOMPARE(Cell(*model, rowOther, TTM::ColumnType).toString(), QStringLiteral("Received from"));
    QVERIFY(Cell(*model, rowOther, TTM::ColumnAddress, Qt::ForegroundRole).isNull());
}

void TransactionTableModelTests::statusAfterNewBlock()
{
    CWalletTx& wtx = Received(1);
    WalletModel walletModel(&history->wallet, optionsModel);
    TTM* model = walletModel.getTransactionTableModel();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // Called directly so that the test need not wait for the timer. Two ranges are announced, the
    // status column and the address column, each down to the last row.
    model->updateConfirmations();
    QCOMPARE(changed.count(), 2); // the first tick sees the chain for the first time
    QCOMPARE(changed[0][0].toModelIndex().column(), int(TTM::ColumnStatus));
    QCOMPARE(changed[1][0].toModelIndex().column(), int(TTM::ColumnAddress));
    QCOMPARE(changed[1][1].toModelIndex().row(), model->rowCount() - 1);
    model->updateConfirmations();
    // The tip has not moved since the last call, so nothing is announced and views have nothing to
    // redraw.
    QCOMPARE(changed.count(), 2);

    QCOMPARE(Cell(*model, 0, 0, Qt::ToolTipRole).toString().section('\n', 0, 0),
             QStringLiteral("Confirming (1 of 7 recommended confirmations)"));
    // The depth goes from 1 to 1 + 6 = 7, the number needed for a confirmed payment. The signals
    // only ask the views to read again; the new status is worked out by the read that follows.
    chain->Extend(6);
    model->updateConfirmations();
    QCOMPARE(changed.count(), 4);
    QCOMPARE(Cell(*model, 0, 0, Qt::ToolTipRole).toString().section('\n', 0, 0),
             QStringLiteral("Confirmed (7 confirmations)"));
    // The timer drives it.
    chain->Extend();
    // The test itself calls nothing here. The wait runs the event loop until the model's own timer
    // has noticed the block, and one more pair of signals takes the count from 4 to 6.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 6, TEST_WAIT_MS);
    (void)wtx;
}

void TransactionTableModelTests::busyChainKeepsLastStatus()
{
    Received(1);
    WalletModel walletModel(&history->wallet, optionsModel);
    TTM* model = walletModel.getTransactionTableModel();
    // This read is needed: it works out and stores the status that the row falls back on while the
    // chain is busy.
    QCOMPARE(Cell(*model, 0, 0, TTM::RecordStateRole).toInt(), int(RecordStatus::StateConfirming));
    // The stored status is now out of date, as the true depth is 7. Without this the checks below
    // could not tell a kept status from a fresh one.
    chain->Extend(6);
    // A block being connected, a command running: the row is drawn as it was.
    for (CRecursiveLock* pcs : {&cs_main, &history->wallet.cs_walletState}) {
        // Holds one of the two locks at a time until the end of the pass, so being unable to get
        // either one must be enough to keep the old status. A model that waited for the lock would
        // hang here.
        CLockedElsewhere busy(*pcs);
        QCOMPARE(Cell(*model, 0, 0, TTM::RecordStateRole).toInt(), int(RecordStatus::StateConfirming));
        // The address cells (labels) are drawn without waiting either.
        QVERIFY(Cell(*model, 0, TTM::ColumnAddress, Qt::ToolTipRole).toString().startsWith(
            QStringLiteral("Confirming (1 of 7 recommended confirmations)\nReceived with (")));
    }
    // With both locks free again, the next read catches up by itself, with no notification in
    // between.
    QCOMPARE(Cell(*model, 0, 0, TTM::RecordStateRole).toInt(), int(RecordStatus::StateConfirmed));
    QCOMPARE(Cell(*model, 0, 0, Qt::ToolTipRole).toString().section('\n', 0, 0),
             QStringLiteral("Confirmed (7 confirmations)"));
}

void TransactionTableModelTests::displayUnit()
{
    Received(7, 150 * UNITS_PER_CENT);
    WalletModel walletModel(&history->wallet, optionsModel);
    TTM* model = walletModel.getTransactionTableModel();
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // A change of unit touches only how amounts are written, so one signal for the amount column
    // is enough. The same 1.50 then reads 1500.00 in the smaller unit.
    optionsModel->setData(optionsModel->index(OptionsModel::RowDisplayUnit), int(TovrikUnits::mQRV));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex().column(), int(TTM::ColumnAmount));
    QCOMPARE(Cell(*model, 0, TTM::ColumnAmount).toString(), QStringLiteral("1500.00"));

    // An empty table announces nothing.
    CHistoryWallet empty;
    // A second wallet model shares the options with the first, so the change of unit below reaches
    // both. The spy watches only the empty one.
    WalletModel emptyModel(&empty.wallet, optionsModel);
    QSignalSpy emptyChanged(emptyModel.getTransactionTableModel(), &QAbstractItemModel::dataChanged);
    optionsModel->setData(optionsModel->index(OptionsModel::RowDisplayUnit), int(TovrikUnits::QRV));
    emptyModel.getTransactionTableModel()->updateConfirmations();
    QCOMPARE(emptyModel.getTransactionTableModel()->rowCount(), 0);
    // With no rows there is no last row to name, and a range ending at row -1 would not be valid.
    // Both the change of unit and the new tip therefore have to stay silent.
    QCOMPARE(emptyChanged.count(), 0);
}

void TransactionTableModelTests::description()
{
    CWalletTx& wtx = Received(3);
    WalletModel walletModel(&history->wallet, optionsModel);
    TTM* model = walletModel.getTransactionTableModel();
    // Taken while the wallet still holds the transaction, since the description is made from it on
    // request.
    const QString html = Cell(*model, 0, 0, TTM::DescriptionRole).toString();
    QVERIFY(html.startsWith(QStringLiteral("<html>")));
    QVERIFY(html.contains(Hash(wtx)));
    {
        HOLD_LOCK(history->wallet.cs_walletState);
        // wtx refers to the erased entry and must not be used after this line. The model is not
        // told, so its row stays.
        history->wallet.mapWallet.erase(wtx.GetHash());
    }
    // Gone from the wallet: no description, and the row keeps its last status.
    QVERIFY(Cell(*model, 0, 0, TTM::DescriptionRole).toString().isEmpty());
    // The true depth would now be 4. There is no wallet transaction left to work it out from, so
    // the tool tip stays at 3.
    chain->Extend();
    QCOMPARE(Cell(*model, 0, 0, Qt::ToolTipRole).toString().section('\n', 0, 0),
             QStringLiteral("Confirming (3 of 7 recommended confirmations)"));
}

QUORVANE_QT_TEST_MAIN(TransactionTableModelTests)
#include "transactiontablemodel_tests.moc"
