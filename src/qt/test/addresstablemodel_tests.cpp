// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The address table: its rows from the book in address order, the cells, the
// refusals of edits and additions with their edit status (each beside a case
// that passes), removals, and the notifications that move the rows, under the
// item-model tester.

#include "qttest_util.h"

#include "addresstablemodel.h"
#include "base58.h"
#include "guiutil.h"
#include "hash.h"
#include "history_fixture.h"
#include "optionsmodel.h"
#include "test/test_util.h"
#include "ui_interface.h"
#include "util.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QSignalSpy>

namespace {

typedef AddressTableModel ATM;

// The tests count on a different address from each call: rowsSortedFromTheBook takes four here and
// four from OwnAddress and expects each of them as a row of its own.
QString StrangerAddress()
{
    return QString::fromStdString(CHistoryWallet::AddressOf(CHistoryWallet::StrangerScript()));
}

// Turns the text of an address into the key of the wallet's book, so that a test can read or write
// the book directly and hold it against what the table shows.
CPayDestination Destination(const QString& address)
{
    return CTovrikAddress(address.toStdString()).GetDestination();
}

// The index is made anew at each call, so a cell is found again after rows have moved. A row of
// -1, which lookupAddress gives for an address it does not find, makes an invalid index and a null
// variant; its text is empty and fails a comparison with real text.
QVariant Cell(QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role);
}

// Encrypts the wallet in addReceivingRows and opens it again from the unlock handler there, so
// both places must use this one text.
const char* const PASSPHRASE = "correct horse";

} // namespace

class AddressTableModelTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rowsSortedFromTheBook();
    void editLabels();
    void editAddresses();
    void addSendingRows();
    void addReceivingRows();
    void removeRows();
    void notifications();

private:
    // Made by the first init() and kept for the tests that follow. The test object is its parent
    // and deletes it.
    OptionsModel* optionsModel = nullptr;
    // Replaced before each test, so no book entry, key or encryption passes from one test to the
    // next. The WalletModel of a test points into it and is a local, gone before the next reset.
    std::unique_ptr<CHistoryWallet> history;

    QString OwnAddress() { return QString::fromStdString(CHistoryWallet::AddressOf(history->OwnScript())); }
    // Writes to the wallet's book, not to a table. The tests call it before they build the
    // WalletModel whose rows they check, so those rows come from the table's first reading of the
    // book and need no notification.
    void Label(const QString& address, const char* pszLabel)
    {
        history->wallet.SetAddressBookName(Destination(address), pszLabel);
    }
};

// QtTest runs this before each test function. fTestNet is a global that editAddresses switches on
// for a moment, so it is put back to false here for whichever test comes next.
void AddressTableModelTests::init()
{
    if (!optionsModel) optionsModel = new OptionsModel(this);
    history.reset(new CHistoryWallet);
    fTestNet = false;
}

// Fills the book in an order unrelated to the addresses, sorts a copy of the list and expects row
// i to hold entry i. The kind of each row is held against IsMine, asked of the wallet itself.
void AddressTableModelTests::rowsSortedFromTheBook()
{
    {
        // Built while the book is still empty, and destroyed with this block before the first
        // label is written.
        WalletModel emptyModel(&history->wallet, optionsModel);
        QCOMPARE(emptyModel.getAddressTableModel()->rowCount(), 0);
        QCOMPARE(emptyModel.getAddressTableModel()->lookupAddress(StrangerAddress()), -1);
    }
    QStringList addresses;
    for (int i = 0; i < 8; i++) {
        // Even steps give a sending entry and odd ones a receiving entry, so both kinds are mixed
        // in the sorted rows. Step 0 is a stranger's address and the one entry with an empty
        // label, which the search for rowEmpty relies on.
        const QString address = i % 2 ? OwnAddress() : StrangerAddress();
        Label(address, i == 0 ? "" : "entry");
        addresses << address;
    }
    // A script id the wallet holds is a receiving entry; one it only watches is not.
    const CScript redeem = history->OwnScript();
    // Without this the wallet would not hold the script behind the id, and the row for
    // scriptAddress would be a sending one.
    history->wallet.AddCScript(redeem);
    const QString scriptAddress = QString::fromStdString(CTovrikAddress(CScriptID(Sha256Ripemd160(redeem.begin(), redeem.end()))).ToString());
    Label(scriptAddress, "multisig");
    addresses << scriptAddress;
    std::sort(addresses.begin(), addresses.end());

    WalletModel walletModel(&history->wallet, optionsModel);
    ATM* model = walletModel.getAddressTableModel();
    // Checks the model's structure now and again at each of its signals, and reports a breach as a
    // failure of the running test. Declared after walletModel, it is destroyed before the model it
    // watches.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Eight addresses from the loop and the script address.
    QCOMPARE(model->rowCount(), 9);
    QCOMPARE(model->columnCount(), 2);
    for (int row = 0; row < model->rowCount(); row++) {
        QCOMPARE(Cell(*model, row, ATM::AddressColumn).toString(), addresses[row]);
        // An address cell too narrow elides: its tool tip holds it whole.
        QCOMPARE(Cell(*model, row, ATM::AddressColumn, Qt::ToolTipRole).toString(), addresses[row]);
        QCOMPARE(model->lookupAddress(addresses[row]), row);
        const bool fMine = IsMine(history->wallet, Destination(addresses[row]));
        // Both columns must give the same entry type, so a view or a filter may ask either cell of
        // a row.
        QCOMPARE(Cell(*model, row, ATM::LabelColumn, ATM::EntryTypeRole).toString(), fMine ? ATM::Receive : ATM::Send);
        QCOMPARE(Cell(*model, row, ATM::AddressColumn, ATM::EntryTypeRole).toString(), fMine ? ATM::Receive : ATM::Send);
        // The address can be edited in sending rows alone, since a receiving address belongs to a
        // key or script of the wallet. The label below it can be edited in both kinds.
        QCOMPARE(bool(model->flags(model->index(row, ATM::AddressColumn)) & Qt::ItemIsEditable), !fMine);
        QCOMPARE(model->flags(model->index(row, ATM::LabelColumn)),
                 Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    }
    // The loop compares the table with IsMine and would also pass if both took the script address
    // for a stranger's. This pins the answer itself.
    QCOMPARE(Cell(*model, model->lookupAddress(scriptAddress), 0, ATM::EntryTypeRole).toString(), ATM::Receive);

    // The empty label: a placeholder to look at, nothing to edit.
    const int rowEmpty = [&]() {
        // Searched by EditRole, which gives the bare label; the display text of this row is the
        // placeholder and is not empty. A result of -1 is caught before it is used as a row.
        for (int r = 0; r < model->rowCount(); r++)
            if (Cell(*model, r, ATM::LabelColumn, Qt::EditRole).toString().isEmpty()) return r;
        return -1;
    }();
    QVERIFY(rowEmpty >= 0);
    QCOMPARE(Cell(*model, rowEmpty, ATM::LabelColumn).toString(), QStringLiteral("(no label)"));
    QCOMPARE(Cell(*model, rowEmpty, ATM::AddressColumn, Qt::FontRole).value<QFont>(), GUIUtil::tovrikAddressFont());
    // A label cell has no font of its own: a null variant converts to the default QFont.
    QCOMPARE(Cell(*model, rowEmpty, ATM::LabelColumn, Qt::FontRole).value<QFont>(), QFont());
    QVERIFY(Cell(*model, rowEmpty, ATM::LabelColumn, Qt::ToolTipRole).isNull());

    QCOMPARE(model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Label"));
    QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Address"));
    QVERIFY(model->headerData(1, Qt::Vertical, Qt::DisplayRole).isNull());
    // Nine rows are numbered 0 to 8, so 9 is the first one past the end.
    QVERIFY(!model->index(9, 0).isValid());
    QVERIFY(!model->index(-1, 0).isValid());
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);

    // Labels are read from the book, not from the rows.
    QCOMPARE(model->labelForAddress(scriptAddress), QStringLiteral("multisig"));
    // A fresh stranger's address is valid but not in the book, and the next text is no address at
    // all; both give an empty label and not an error.
    QVERIFY(model->labelForAddress(StrangerAddress()).isEmpty());
    QVERIFY(model->labelForAddress(QStringLiteral("not an address")).isEmpty());

    // A busy wallet: the rows answer, so painting the history does not wait.
    CLockedElsewhere busy(history->wallet.cs_walletState);
    QCOMPARE(model->labelForAddress(scriptAddress), QStringLiteral("multisig"));
    // Row 0 may be the one without a label, so the expected text is read by EditRole; its display
    // text would be the placeholder. The lock is held until the function ends, so these answers
    // come without the book.
    QCOMPARE(model->labelForAddress(addresses[0]), Cell(*model, 0, ATM::LabelColumn, Qt::EditRole).toString());
    QVERIFY(model->labelForAddress(StrangerAddress()).isEmpty());
    QVERIFY(model->labelForAddress(QStringLiteral("not an address")).isEmpty());
}

// An accepted edit goes to the wallet's book at once, and the row changes later, when the book's
// notification is delivered by the event loop. The refusals come first, while the label is still
// "old".
void AddressTableModelTests::editLabels()
{
    const QString address = StrangerAddress();
    Label(address, "old");
    WalletModel walletModel(&history->wallet, optionsModel);
    ATM* model = walletModel.getAddressTableModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex label = model->index(0, ATM::LabelColumn);

    // Writing the text that is already there returns false and touches nothing; the status tells
    // this from a real refusal.
    QVERIFY(!model->setData(label, QStringLiteral("old"), Qt::EditRole));
    QCOMPARE(model->lastEditStatus(), ATM::EditNoChange);
    // A role other than EditRole is turned down without a reason: the status goes from
    // EditNoChange back to EditOk. A caller must therefore look at the returned value too, and not
    // at the status alone.
    QVERIFY(!model->setData(label, QStringLiteral("new"), Qt::DisplayRole));
    QCOMPARE(model->lastEditStatus(), ATM::EditOk);
    QVERIFY(!model->setData(QModelIndex(), QStringLiteral("new"), Qt::EditRole));
    QCOMPARE(model->lastEditStatus(), ATM::EditOk);

    // Attached after the refusals, so the count below belongs to the one accepted edit.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QVERIFY(model->setData(label, QStringLiteral("new"), Qt::EditRole));
    QCOMPARE(model->lastEditStatus(), ATM::EditOk);
    // The book holds the new label as soon as setData returns, before any event is processed.
    QCOMPARE(QString::fromStdString(history->wallet.mapAddressBook[Destination(address)]), QStringLiteral("new"));
    // The row follows once the notification arrives.
    QCOMPARE(Cell(*model, 0, ATM::LabelColumn).toString(), QStringLiteral("old"));
    // Runs the event loop until the notification has been handled or the time is up.
    QTRY_COMPARE_WITH_TIMEOUT(Cell(*model, 0, ATM::LabelColumn).toString(), QStringLiteral("new"), TEST_WAIT_MS);
    QCOMPARE(changed.count(), 1);
    // Argument 1 of dataChanged is the bottom right index. It lies in the last column, so the
    // notice reaches across to the address cell.
    QCOMPARE(changed[0][1].toModelIndex().column(), int(ATM::AddressColumn));
}

// Moving a payee to another address means deleting one book entry and adding another. First come
// the texts that must be refused, then a single move, then a move right after a change of label.
void AddressTableModelTests::editAddresses()
{
    const QString sending = StrangerAddress(), receiving = OwnAddress(), other = StrangerAddress();
    Label(sending, "payee");
    Label(receiving, "mine");
    Label(other, "other");
    fTestNet = true;
    const QString testNetAddress = QString::fromStdString(CTovrikAddress(Destination(sending)).ToString());
    // Switched off again before the table is built, so all edits below are judged with fTestNet
    // false.
    fTestNet = false;
    WalletModel walletModel(&history->wallet, optionsModel);
    ATM* model = walletModel.getAddressTableModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A plain index, good as long as no row moves. Neither the refusals nor the edit of the
    // receiving row change the book, so it still points at the payee when the accepted edit uses
    // it.
    const QModelIndex sendingAddress = model->index(model->lookupAddress(sending), ATM::AddressColumn);

    // A text typed into the payee's address cell and the status that its refusal must leave
    // behind.
    struct Refusal {
        QString text;
        ATM::AddressEditStatus status;
    };
    // The payee's own address is in the book as well, yet it must count as no change and not as a
    // duplicate, so that comparison has to come first. A duplicate is refused whether the other
    // entry is a receiving or a sending one.
    const std::vector<Refusal> vRefusals = {
        {sending, ATM::EditNoChange},
        {QString(), ATM::EditInvalidAddress},
        {QStringLiteral("not an address"), ATM::EditInvalidAddress},
        {testNetAddress, ATM::EditInvalidAddress},
        {receiving, ATM::EditDuplicateAddress},
        {other, ATM::EditDuplicateAddress},
    };
    for (const Refusal& r : vRefusals) {
        QVERIFY2(!model->setData(sendingAddress, r.text, Qt::EditRole), qPrintable(r.text));
        QCOMPARE(model->lastEditStatus(), r.status);
    }
    // The three entries labelled at the start, none added or lost by the refusals.
    QCOMPARE(history->wallet.mapAddressBook.size(), size_t(3));

    // A receiving entry's address cell takes the edit and changes nothing.
    const QModelIndex receivingAddress = model->index(model->lookupAddress(receiving), ATM::AddressColumn);
    QVERIFY(model->setData(receivingAddress, StrangerAddress(), Qt::EditRole));
    QCOMPARE(history->wallet.mapAddressBook.size(), size_t(3));

    // A new address for the payee: the old row goes and the new one comes.
    const QString moved = StrangerAddress();
    QVERIFY(model->setData(sendingAddress, moved, Qt::EditRole));
    QCOMPARE(model->lastEditStatus(), ATM::EditOk);
    // The removal and the addition arrive as notifications, so each is waited for. From here
    // sendingAddress is stale, and rows are looked up by address again.
    QTRY_COMPARE_WITH_TIMEOUT(model->lookupAddress(sending), -1, TEST_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(model->lookupAddress(moved) >= 0, TEST_WAIT_MS);
    // The label went along with the address, though the edit named the address alone.
    QCOMPARE(Cell(*model, model->lookupAddress(moved), ATM::LabelColumn).toString(), QStringLiteral("payee"));
    QCOMPARE(model->rowCount(), 3);

    // The label and the address edited together, as the edit dialog submits
    // them, before the label's notification has reached the table.
    const QModelIndex movedRow = model->index(model->lookupAddress(moved), ATM::LabelColumn);
    QVERIFY(model->setData(movedRow, QStringLiteral("renamed"), Qt::EditRole));
    const QString movedAgain = StrangerAddress();
    // No event has run since the label was changed, so the row is in its old place and still says
    // "payee". The edit has to take the label from the book; taken from the row, the new entry
    // would be called "payee" again.
    QVERIFY(model->setData(movedRow.sibling(movedRow.row(), ATM::AddressColumn), movedAgain, Qt::EditRole));
    QCOMPARE(history->wallet.mapAddressBook[Destination(movedAgain)], std::string("renamed"));
    QTRY_VERIFY_WITH_TIMEOUT(model->lookupAddress(movedAgain) >= 0, TEST_WAIT_MS);
    QCOMPARE(Cell(*model, model->lookupAddress(movedAgain), ATM::LabelColumn).toString(), QStringLiteral("renamed"));
    // Checked without a wait, so the old row must have gone no later than the new one came.
    QCOMPARE(model->lookupAddress(moved), -1);
}

// addRow returns the address it stored, or an empty string when it refuses. As with edits, the row
// itself appears with the notification.
void AddressTableModelTests::addSendingRows()
{
    const QString existing = OwnAddress();
    Label(existing, "mine");
    WalletModel walletModel(&history->wallet, optionsModel);
    ATM* model = walletModel.getAddressTableModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QVERIFY(model->addRow(ATM::Send, QStringLiteral("x"), QStringLiteral("1nvalid")).isEmpty());
    QCOMPARE(model->lastEditStatus(), ATM::EditInvalidAddress);
    // The duplicate here is a receiving entry: an address already in the book cannot be added as a
    // payee, whichever kind it is.
    QVERIFY(model->addRow(ATM::Send, QStringLiteral("x"), existing).isEmpty());
    QCOMPARE(model->lastEditStatus(), ATM::EditDuplicateAddress);
    // A type that is neither Send nor Receive adds nothing but leaves EditOk, so the empty result
    // is the one sign of this refusal.
    QVERIFY(model->addRow(QStringLiteral("X"), QStringLiteral("x"), StrangerAddress()).isEmpty());
    QCOMPARE(model->lastEditStatus(), ATM::EditOk);
    // Still just "mine" after the three refusals.
    QCOMPARE(history->wallet.mapAddressBook.size(), size_t(1));

    const QString address = StrangerAddress();
    QCOMPARE(model->addRow(ATM::Send, QStringLiteral("Shop"), address), address);
    QCOMPARE(model->lastEditStatus(), ATM::EditOk);
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 2, TEST_WAIT_MS);
    QCOMPARE(Cell(*model, model->lookupAddress(address), ATM::LabelColumn).toString(), QStringLiteral("Shop"));
    QCOMPARE(Cell(*model, model->lookupAddress(address), 0, ATM::EntryTypeRole).toString(), ATM::Send);
}

// A receiving row needs a key from the wallet, so addRow ignores the address it is given and has
// to ask for an unlock when the wallet is locked. The wallet is encrypted halfway through to show
// both paths.
void AddressTableModelTests::addReceivingRows()
{
    WalletModel walletModel(&history->wallet, optionsModel);
    ATM* model = walletModel.getAddressTableModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // Unencrypted: a new key, whatever address was given.
    const QString address = model->addRow(ATM::Receive, QStringLiteral("Salary"), StrangerAddress());
    QVERIFY(!address.isEmpty());
    // The address passed in was a stranger's, so an address of the wallet's own proves that a new
    // one was taken.
    QVERIFY(IsMine(history->wallet, Destination(address)));
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 1, TEST_WAIT_MS);
    QCOMPARE(Cell(*model, 0, 0, ATM::EntryTypeRole).toString(), ATM::Receive);

    // Locked: the unlock request runs; cancelled, nothing is taken.
    QVERIFY(history->wallet.EncryptWallet(SecureText(PASSPHRASE)));
    // Encrypting leaves the wallet locked, which the two additions below depend on.
    QVERIFY(history->wallet.IsLocked());
    int nAsked = 0;
    bool fUnlock = false;
    // Stands in for the unlock dialog. The handler runs inside addRow, in the same thread, so the
    // wallet is already open, or still locked as after a cancel, when the signal returns.
    connect(&walletModel, &WalletModel::requireUnlock, this, [&]() {
        nAsked++;
        if (fUnlock) history->wallet.Unlock(SecureText(PASSPHRASE));
    });
    // The number of entries in the book, which a cancelled request must not change.
    const size_t nKeys = history->wallet.mapAddressBook.size();
    QVERIFY(model->addRow(ATM::Receive, QStringLiteral("x"), QString()).isEmpty());
    QCOMPARE(model->lastEditStatus(), ATM::EditUnlockFailed);
    QCOMPARE(nAsked, 1);
    QCOMPARE(history->wallet.mapAddressBook.size(), nKeys);

    // Unlocked by the request: the key is taken and the wallet locked again.
    fUnlock = true;
    const QString unlocked = model->addRow(ATM::Receive, QStringLiteral("Gift"), QString());
    QVERIFY(!unlocked.isEmpty());
    QCOMPARE(model->lastEditStatus(), ATM::EditOk);
    // One request for each addition made while locked: the first was cancelled, the second
    // answered.
    QCOMPARE(nAsked, 2);
    // The unlock lasted for this one key; left open, the wallet would stay usable after a mere new
    // address.
    QVERIFY(history->wallet.IsLocked());
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 2, TEST_WAIT_MS);
}

// The table takes back a single sending row at a time. As with the other changes, the book loses
// the entry at once and the row follows with the notification.
void AddressTableModelTests::removeRows()
{
    const QString sending = StrangerAddress(), receiving = OwnAddress();
    Label(sending, "payee");
    Label(receiving, "mine");
    WalletModel walletModel(&history->wallet, optionsModel);
    ATM* model = walletModel.getAddressTableModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int rowSending = model->lookupAddress(sending), rowReceiving = model->lookupAddress(receiving);

    // A receiving entry stays, as its key is still in the wallet. The next four calls are refused
    // for their numbers: with two rows, 2 is past the end and -1 before the start, and a count
    // must be exactly 1.
    QVERIFY(!model->removeRows(rowReceiving, 1));
    QVERIFY(!model->removeRows(2, 1));
    QVERIFY(!model->removeRows(-1, 1));
    QVERIFY(!model->removeRows(0, 2));
    QVERIFY(!model->removeRows(rowSending, 0));
    QCOMPARE(history->wallet.mapAddressBook.size(), size_t(2));

    QVERIFY(model->removeRows(rowSending, 1));
    QVERIFY(!history->wallet.mapAddressBook.count(Destination(sending)));
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 1, TEST_WAIT_MS);
    // The remaining row is number 0 whichever of the two addresses sorted first.
    QCOMPARE(model->lookupAddress(receiving), 0);
}

// Calls updateEntry directly, without a book entry behind it, so the rows change before the call
// returns and nothing has to be waited for.
void AddressTableModelTests::notifications()
{
    WalletModel walletModel(&history->wallet, optionsModel);
    ATM* model = walletModel.getAddressTableModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList addresses;
    for (int i = 0; i < 5; i++) addresses << StrangerAddress();
    // Sent in the order the addresses were made, while the rows must come out sorted: each new
    // entry has to be put in its place and not at the end.
    for (const QString& address : addresses) model->updateEntry(address, QStringLiteral("l"), false, CT_NEW);
    QCOMPARE(model->rowCount(), 5);
    std::sort(addresses.begin(), addresses.end());
    for (int row = 0; row < 5; row++) QCOMPARE(Cell(*model, row, ATM::AddressColumn).toString(), addresses[row]);

    // A payee whose key the wallet now holds becomes a receiving entry in place.
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    // The label and the kind change but the address does not, so the row keeps its place and one
    // dataChanged is enough.
    model->updateEntry(addresses[2], QStringLiteral("now mine"), true, CT_UPDATED);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(Cell(*model, 2, ATM::AddressColumn).toString(), addresses[2]);
    QCOMPARE(Cell(*model, 2, 0, ATM::EntryTypeRole).toString(), ATM::Receive);
    QCOMPARE(Cell(*model, 2, ATM::LabelColumn).toString(), QStringLiteral("now mine"));

    const QString unknown = StrangerAddress();
    // A notification that does not fit the rows, and the exact log text it must cause.
    struct Mismatch {
        QString address;
        int status;
        const char* pszWarning;
    };
    // A new entry that is there already, a change and a removal of one that is not, and a status
    // that is none of the three. The last is passed over without a log line.
    const std::vector<Mismatch> vMismatches = {
        {addresses[0], CT_NEW, "Warning: AddressTablePriv::updateEntry: Got CT_NEW, but entry is already in model\n"},
        {unknown, CT_UPDATED, "Warning: AddressTablePriv::updateEntry: Got CT_UPDATED, but entry is not in model\n"},
        {unknown, CT_DELETED, "Warning: AddressTablePriv::updateEntry: Got CT_DELETED, but entry is not in model\n"},
        {addresses[0], 3, ""},
    };
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    for (const Mismatch& m : vMismatches) {
        const std::string strLog =
            CaptureLog([&]() { model->updateEntry(m.address, QStringLiteral("changed"), false, m.status); });
        QCOMPARE(strLog, std::string(m.pszWarning));
    }
    // Neither count can be negative, so a sum of zero means that no row came or went.
    QCOMPARE(inserted.count() + removed.count(), 0);
    // Still the one from the change to "now mine".
    QCOMPARE(changed.count(), 1);
    // Had any mismatch for this address been carried out as an update, the label would read
    // "changed".
    QCOMPARE(Cell(*model, 0, ATM::LabelColumn).toString(), QStringLiteral("l"));

    model->updateEntry(addresses[4], QString(), false, CT_DELETED);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->lookupAddress(addresses[4]), -1);
}

QUORVANE_QT_TEST_MAIN(AddressTableModelTests)
#include "addresstablemodel_tests.moc"
