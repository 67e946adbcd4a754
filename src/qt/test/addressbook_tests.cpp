// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The address book pages and the edit-address dialog: which entries and
// buttons each kind of page shows, picking an address, the hand-over signals,
// copying and deleting, a new address selected once its row arrives, and the
// dialog's refusals with their messages (each beside a case that passes).

#include "qttest_util.h"

#include "addressbookpage.h"
#include "addresstablemodel.h"
#include "base58.h"
#include "editaddressdialog.h"
#include "history_fixture.h"
#include "optionsmodel.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Only used to encrypt the wallet in editDialogRefusals; no test enters it to unlock.
const char* const PASSPHRASE = "pass";

// The tests call this again whenever they need one more payee, and count on getting a different
// address from each call.
QString StrangerAddress()
{
    return QString::fromStdString(CHistoryWallet::AddressOf(CHistoryWallet::StrangerScript()));
}

// Looked up by the object name in the form. The callers use the result without a null check, so
// renaming the table there would crash the tests, not fail them.
QTableView* Table(AddressBookPage& page)
{
    return page.findChild<QTableView*>(QStringLiteral("tableView"));
}

QPushButton* Button(QWidget& w, const char* pszName)
{
    return w.findChild<QPushButton*>(QLatin1String(pszName));
}

// Selects the row of the shown table whose address is address.
void Select(AddressBookPage& page, const QString& address)
{
    // This is the model behind the view, with the page's filter and sorting applied, so its row
    // numbers are the ones selectRow() expects. An address that isn't shown leaves the selection
    // as it was.
    QAbstractItemModel* proxy = Table(page)->model();
    for (int row = 0; row < proxy->rowCount(); row++)
        if (proxy->index(row, AddressTableModel::AddressColumn).data().toString() == address)
            Table(page)->selectRow(row);
}

QString SelectedAddress(AddressBookPage& page)
{
    // Passing AddressColumn makes each returned index point at the address cell of its row, so
    // data() gives the address and not the label.
    const QModelIndexList rows = Table(page)->selectionModel()->selectedRows(AddressTableModel::AddressColumn);
    return rows.isEmpty() ? QString() : rows[0].data().toString();
}

// Runs fnAccept, which may open one message box, and returns the box's text
// (empty when none opened).
QString MessageOf(const std::function<void()>& fnAccept)
{
    QString text;
    // The text is read while the box is still open. A modal widget of another kind, such as the
    // passphrase dialog in editDialogRefusals, fails the cast and leaves the text alone.
    WithModalWidget(fnAccept, [&](QWidget* w) {
        if (QMessageBox* box = qobject_cast<QMessageBox*>(w)) text = box->text();
    });
    return text;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test slot, so each one starts with a new
// wallet holding one payee and one own address. Only the options model lives on from one test to
// the next.
class AddressBookTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesShowTheirKind();
    void buttonsFollowTheSelection();
    void pickMode();
    void manageModeStaysOpen();
    void handOversAndCopies();
    void deleteSendingEntry();
    void newAddressIsSelected();
    void exportWritesTheShownEntries();
    void editDialogTitlesAndFields();
    void editDialogRefusals();
    void editDialogChanges();

private:
    OptionsModel* optionsModel = nullptr;
    // Declared before walletModel, which points into its wallet: members are destroyed in reverse
    // order, so the model goes first.
    std::unique_ptr<CHistoryWallet> history;
    std::unique_ptr<WalletModel> walletModel;
    // The two entries init() puts in the book: sending belongs to a stranger and is labelled
    // "Shop", receiving is the wallet's own and is labelled "Mine".
    QString sending, receiving;

    // Asks walletModel afresh each time, because init() and the export test replace that object
    // and a stored pointer would dangle.
    AddressTableModel* Model() { return walletModel->getAddressTableModel(); }
};

void AddressBookTests::init()
{
    // Made once and given the test object as parent, which deletes it at the end.
    if (!optionsModel) optionsModel = new OptionsModel(this);
    history.reset(new CHistoryWallet);
    sending = StrangerAddress();
    receiving = QString::fromStdString(CHistoryWallet::AddressOf(history->OwnScript()));
    history->wallet.SetAddressBookName(CTovrikAddress(sending.toStdString()).GetDestination(), "Shop");
    history->wallet.SetAddressBookName(CTovrikAddress(receiving.toStdString()).GetDestination(), "Mine");
    // Built after both names are set, so that the address table has them from the start.
    walletModel.reset(new WalletModel(&history->wallet, optionsModel));
}

void AddressBookTests::cleanup()
{
    // The model goes before the history, since it holds a pointer to the wallet inside it.
    walletModel.reset();
    history.reset();
}

void AddressBookTests::pagesShowTheirKind()
{
    AddressBookPage sendingPage(AddressBookPage::ManageMode, AddressBookPage::ShowSending);
    AddressBookPage receivingPage(AddressBookPage::ManageMode, AddressBookPage::ShowReceiving);
    sendingPage.setModel(Model());
    receivingPage.setModel(Model());
    QCOMPARE(Table(sendingPage)->model()->rowCount(), 1);
    // Column 1 is the address; column 0 holds the label.
    QCOMPARE(Table(sendingPage)->model()->index(0, 1).data().toString(), sending);
    QCOMPARE(Table(receivingPage)->model()->rowCount(), 1);
    QCOMPARE(Table(receivingPage)->model()->index(0, 1).data().toString(), receiving);

    // The pages are never shown here, so isVisible() would be false for each child. isHidden()
    // tells whether the page hid the widget itself.
    QVERIFY(sendingPage.findChild<QLabel*>(QStringLiteral("labelExplanation"))->isHidden());
    QVERIFY(!receivingPage.findChild<QLabel*>(QStringLiteral("labelExplanation"))->isHidden());
    QVERIFY(receivingPage.findChild<QLabel*>(QStringLiteral("labelExplanation"))->text().contains(QStringLiteral("/verify/")));
    QVERIFY(Button(receivingPage, "deleteButton")->isHidden());
    QVERIFY(!Button(sendingPage, "deleteButton")->isHidden());
    QVERIFY(Button(sendingPage, "showQRCode")->isHidden());
    QVERIFY(sendingPage.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->isHidden());
    AddressBookPage pick(AddressBookPage::PickMode, AddressBookPage::ShowSending);
    QVERIFY(!pick.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->isHidden());

    // An entry whose key the wallet takes moves from one page to the other.
    Model()->updateEntry(sending, QStringLiteral("Shop"), true, 1);
    // Both pages filter the same table, so one update takes the row from the first and gives it to
    // the second: 1 and 1 become 0 and 2. The counts are read without waiting, so the update has
    // to take effect at once.
    QCOMPARE(Table(sendingPage)->model()->rowCount(), 0);
    QCOMPARE(Table(receivingPage)->model()->rowCount(), 2);
}

void AddressBookTests::buttonsFollowTheSelection()
{
    // Inside the main window the hand-over buttons come with a selection.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quorvane"));
    // Created without a parent: the layout hands both pages to the central widget, which the
    // window owns, so they are deleted together with the window.
    AddressBookPage* sendingPage = new AddressBookPage(AddressBookPage::ManageMode, AddressBookPage::ShowSending);
    AddressBookPage* receivingPage = new AddressBookPage(AddressBookPage::ManageMode, AddressBookPage::ShowReceiving);
    QWidget* central = new QWidget(&window);
    QHBoxLayout* layout = new QHBoxLayout(central);
    layout->addWidget(sendingPage);
    layout->addWidget(receivingPage);
    window.setCentralWidget(central);
    sendingPage->setModel(Model());
    receivingPage->setModel(Model());

    QVERIFY(!Button(*sendingPage, "copyToClipboard")->isEnabled());
    QVERIFY(Button(*sendingPage, "verifyMessage")->isHidden());
    Select(*sendingPage, sending);
    // The window is never shown, so isHidden() is asked here too. QVERIFY2 prints the button's
    // name, which tells the round of the loop that failed.
    for (const char* psz : {"verifyMessage", "stakeForCharityPushButton", "deleteButton", "copyToClipboard"}) {
        QVERIFY2(!Button(*sendingPage, psz)->isHidden(), psz);
        QVERIFY2(Button(*sendingPage, psz)->isEnabled(), psz);
    }
    QVERIFY(Button(*sendingPage, "signMessage")->isHidden());
    // The receiving page mirrors the other: signing needs an own key, so it offers signMessage
    // where the sending page offers verifyMessage, and it keeps the delete button hidden.
    Select(*receivingPage, receiving);
    QVERIFY(!Button(*receivingPage, "signMessage")->isHidden());
    QVERIFY(Button(*receivingPage, "signMessage")->isEnabled());
    QVERIFY(Button(*receivingPage, "deleteButton")->isHidden());
    QVERIFY(Button(*receivingPage, "verifyMessage")->isHidden());

    // Without a selection the buttons that need one are off.
    Table(*sendingPage)->clearSelection();
    // Only the enabled state is checked after clearing; whether the buttons are hidden again is
    // left open.
    for (const char* psz : {"verifyMessage", "stakeForCharityPushButton", "deleteButton", "copyToClipboard"})
        QVERIFY2(!Button(*sendingPage, psz)->isEnabled(), psz);

    // A pick dialog stands alone: selecting shows no hand-over buttons.
    AddressBookPage pick(AddressBookPage::PickMode, AddressBookPage::ShowSending);
    pick.setModel(Model());
    Select(pick, sending);
    QVERIFY(Button(pick, "verifyMessage")->isHidden());
    QVERIFY(Button(pick, "stakeForCharityPushButton")->isHidden());
    // Deleting is no hand-over, so the selection enables this button even outside a main window.
    QVERIFY(Button(pick, "deleteButton")->isEnabled());
}

void AddressBookTests::pickMode()
{
    {
        // Each block has a dialog of its own, so a result or address left by one can't satisfy the
        // checks of the next.
        AddressBookPage pick(AddressBookPage::PickMode, AddressBookPage::ShowSending);
        pick.setModel(Model());
        pick.show();
        pick.accept();
        // Accepting with no row selected closes the dialog but counts as a rejection, so a caller
        // that checks the result never takes an empty address for a choice.
        QCOMPARE(pick.result(), int(QDialog::Rejected));
        QVERIFY(pick.selectedAddress().isEmpty());
        QVERIFY(pick.isHidden());
    }
    {
        AddressBookPage pick(AddressBookPage::PickMode, AddressBookPage::ShowSending);
        pick.setModel(Model());
        pick.show();
        Select(pick, sending);
        pick.accept();
        QCOMPARE(pick.result(), int(QDialog::Accepted));
        QCOMPARE(pick.selectedAddress(), sending);
    }
    {
        // Escape rejects, the address is taken all the same.
        AddressBookPage pick(AddressBookPage::PickMode, AddressBookPage::ShowReceiving);
        pick.setModel(Model());
        pick.show();
        Select(pick, receiving);
        // QDialog turns Escape into reject(). Because the address is filled in even then, a caller
        // has to check the result and can't go by selectedAddress() alone.
        QTest::keyClick(&pick, Qt::Key_Escape);
        QCOMPARE(pick.result(), int(QDialog::Rejected));
        QCOMPARE(pick.selectedAddress(), receiving);
        QVERIFY(pick.isHidden());
    }
}

void AddressBookTests::manageModeStaysOpen()
{
    AddressBookPage page(AddressBookPage::ManageMode, AddressBookPage::ShowSending);
    page.setModel(Model());
    page.show();
    Select(page, sending);
    // Escape and a direct done() are two ways to close a dialog. In manage mode neither may hide
    // the page or record an address, even with a row selected.
    QTest::keyClick(&page, Qt::Key_Escape);
    page.done(QDialog::Accepted);
    QVERIFY(page.isVisible());
    QVERIFY(page.selectedAddress().isEmpty());
}

void AddressBookTests::handOversAndCopies()
{
    AddressBookPage page(AddressBookPage::ManageMode, AddressBookPage::ShowSending);
    page.setModel(Model());
    QSignalSpy verify(&page, &AddressBookPage::verifyMessage);
    QSignalSpy charity(&page, &AddressBookPage::stakeForCharitySignal);
    // Called by name through the meta-object, so the slot runs even while its button is hidden or
    // disabled. The signal count that follows shows that the name was found.
    QMetaObject::invokeMethod(&page, "on_verifyMessage_clicked");
    QCOMPARE(verify.count(), 1);
    QCOMPARE(verify[0][0].toString(), QString()); // no selection, empty text
    Select(page, sending);
    QMetaObject::invokeMethod(&page, "on_verifyMessage_clicked");
    QMetaObject::invokeMethod(&page, "on_stakeForCharityPushButton_clicked");
    // The first index is the emission and the second its argument: verify[1] is the call made
    // after the selection, as verify[0] was the empty one.
    QCOMPARE(verify[1][0].toString(), sending);
    QCOMPARE(charity[0][0].toString(), sending);

    // A real click works here because the selection above has enabled the button.
    QTest::mouseClick(Button(page, "copyToClipboard"), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), sending);
    QMetaObject::invokeMethod(&page, "onCopyLabelAction");
    // The label replaces the address copied just before, so a slot that did nothing would leave
    // the old text and fail.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Shop"));

    AddressBookPage receivingPage(AddressBookPage::ManageMode, AddressBookPage::ShowReceiving);
    receivingPage.setModel(Model());
    QSignalSpy sign(&receivingPage, &AddressBookPage::signMessage);
    Select(receivingPage, receiving);
    QMetaObject::invokeMethod(&receivingPage, "on_signMessage_clicked");
    QCOMPARE(sign[0][0].toString(), receiving);
}

void AddressBookTests::deleteSendingEntry()
{
    AddressBookPage page(AddressBookPage::ManageMode, AddressBookPage::ShowSending);
    page.setModel(Model());
    // Without a selection the button is disabled and ignores the click, so the book still has the
    // two entries from init().
    QTest::mouseClick(Button(page, "deleteButton"), Qt::LeftButton); // nothing selected
    QCOMPARE(history->wallet.mapAddressBook.size(), size_t(2));
    Select(page, sending);
    page.show();
    QTest::mouseClick(Button(page, "deleteButton"), Qt::LeftButton);
    // The wallet's own map changes during the click, while the table's row may go later; hence the
    // plain comparison here and the polled one below.
    QCOMPARE(history->wallet.mapAddressBook.size(), size_t(1));
    QTRY_COMPARE_WITH_TIMEOUT(Table(page)->model()->rowCount(), 0, TEST_WAIT_MS);
}

void AddressBookTests::newAddressIsSelected()
{
    // Both kinds run against the same wallet, so the second round starts with the "New" payee of
    // the first still in the book.
    for (AddressBookPage::Tabs tab : {AddressBookPage::ShowSending, AddressBookPage::ShowReceiving}) {
        AddressBookPage page(AddressBookPage::ManageMode, tab);
        page.setModel(Model());
        page.show();
        // Only the sending round ends up with this address. In the receiving round the same text
        // is typed, but the wallet supplies the address.
        const QString typed = StrangerAddress();
        // The slot doesn't return until its dialog is closed, so the fields have to be filled in
        // from the callback while the dialog is open. QVERIFY fails if no dialog came up.
        QVERIFY(WithModalWidget([&]() { QMetaObject::invokeMethod(&page, "on_newAddressButton_clicked"); },
                                [&](QWidget* w) {
                                    w->findChild<QLineEdit*>(QStringLiteral("labelEdit"))->setText(QStringLiteral("New"));
                                    w->findChild<QLineEdit*>(QStringLiteral("addressEdit"))->setText(typed);
                                    // accept() is virtual in QDialog, so the call through the base
                                    // class still runs the edit dialog's own checks.
                                    static_cast<QDialog*>(w)->accept();
                                }));
        // The page can select the new row only once the table has received it, which happens after
        // the dialog has closed, so the selection is polled.
        QTRY_VERIFY_WITH_TIMEOUT(!SelectedAddress(page).isEmpty(), TEST_WAIT_MS);
        // A new receiving address can't be known in advance, so the test asks instead whether the
        // wallet owns it.
        if (tab == AddressBookPage::ShowSending)
            QCOMPARE(SelectedAddress(page), typed);
        else
            QVERIFY(IsMine(history->wallet, CTovrikAddress(SelectedAddress(page).toStdString()).GetDestination()));
        QCOMPARE(Table(page)->selectionModel()->selectedRows(0)[0].data().toString(), QStringLiteral("New"));
    }
}

namespace {

// Runs the page's export, answering its file dialog with path (or cancelling
// it when path is empty); the text of a message box that follows, if any.
QString Export(AddressBookPage& page, const QString& path)
{
    QString message;
    // The failure box opens from inside the dialog's accept: answered here.
    QTimer boxWatch;
    // The timer fires every 20 ms and keeps firing inside the nested event loops of the dialogs,
    // which is what lets it reach a box that blocks the code below.
    boxWatch.setInterval(20);
    QObject::connect(&boxWatch, &QTimer::timeout, [&]() {
        // activeModalWidget() gives the topmost modal window. While that is the file dialog the
        // cast yields null and the timer simply waits for its next turn.
        if (QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->windowTitle() + ": " + box->text();
            // Closes the box once its text is taken; the export would wait for an answer otherwise
            // and the test would hang.
            box->reject();
        }
    });
    const bool fOpened = WithModalWidget([&]() { page.exportClicked(); }, [&](QWidget* w) {
        QFileDialog* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog || path.isEmpty()) return; // closed: cancelled
        // Typed into the name field, as selectFile() leaves a focused field alone.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        // Must start before accept(), which doesn't return while a failure box is open.
        boxWatch.start();
        // Called by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // A successful export returns an empty text, so a dialog that never opened needs a text of its
    // own to be told apart from it.
    if (!fOpened) message = QStringLiteral("no file dialog");
    return message;
}

} // namespace

void AddressBookTests::exportWritesTheShownEntries()
{
    QTemporaryDir dir;
    const QString other = StrangerAddress(), formula = StrangerAddress();
    // The empty label sorts first, then the one starting with "=", then "Shop", which gives the
    // line order expected below.
    history->wallet.SetAddressBookName(CTovrikAddress(other.toStdString()).GetDestination(), "");
    // Covers two rules at once. The label is written with an apostrophe before its equals sign, so
    // that a spreadsheet takes it as text, and with each inner quote doubled: "x" becomes ""x"".
    history->wallet.SetAddressBookName(CTovrikAddress(formula.toStdString()).GetDestination(), "=HYPERLINK(\"x\")");
    // Replaces the model from init(), so that its table includes the two names just added. The
    // page is created afterwards because it would otherwise be left with the deleted table.
    walletModel.reset(new WalletModel(&history->wallet, optionsModel));
    AddressBookPage page(AddressBookPage::ManageMode, AddressBookPage::ShowSending);
    page.setModel(Model());

    const QString path = dir.filePath(QStringLiteral("book.csv"));
    QCOMPARE(Export(page, path), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Sorted by label as shown; the receiving entry is not on this page.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("\"Label\",\"Address\"\n") + "\"\",\"" + other + "\"\n" +
                 "\"'=HYPERLINK(\"\"x\"\")\",\"" + formula + "\"\n" + "\"Shop\",\"" + sending + "\"\n");

    // An empty page writes the title line only.
    AddressBookPage empty(AddressBookPage::ManageMode, AddressBookPage::ShowSending);
    // A second wallet in which no names are set, so its sending page has no rows to write.
    CHistoryWallet emptyHistory;
    WalletModel emptyModel(&emptyHistory.wallet, optionsModel);
    empty.setModel(emptyModel.getAddressTableModel());
    const QString pathEmpty = dir.filePath(QStringLiteral("empty.csv"));
    QCOMPARE(Export(empty, pathEmpty), QString());
    QFile fileEmpty(pathEmpty);
    QVERIFY(fileEmpty.open(QIODevice::ReadOnly));
    QCOMPARE(fileEmpty.readAll(), QByteArray("\"Label\",\"Address\"\n"));

    // Cancelled: nothing written, nothing shown.
    const QString pathCancelled = dir.filePath(QStringLiteral("cancelled.csv"));
    // An empty path makes Export leave the file dialog unaccepted. The dialog did open, so the
    // returned text is empty and not "no file dialog".
    QCOMPARE(Export(page, QString()), QString());
    QVERIFY(!QFile::exists(pathCancelled));

    // A folder that does not exist: the failure is told.
    const QString pathBad = dir.filePath(QStringLiteral("missing/book.csv"));
    // Export joins the box's title and text with a colon, so this checks both. The temporary
    // folder is new and has no folder named "missing" in it.
    QCOMPARE(Export(page, pathBad), "Error exporting: Could not write to file " + pathBad + ".");
}

void AddressBookTests::editDialogTitlesAndFields()
{
    struct Case {
        EditAddressDialog::Mode mode;
        const char* pszTitle;
        // Whether the address can be typed: true for the two sending modes, false for the
        // receiving ones, whose addresses come from the wallet.
        bool fAddressEnabled;
    };
    for (const Case& c : {Case{EditAddressDialog::NewReceiving, "New receiving address", false},
                          Case{EditAddressDialog::NewSending, "New sending address", true},
                          Case{EditAddressDialog::EditReceiving, "Edit receiving address", false},
                          Case{EditAddressDialog::EditSending, "Edit sending address", true}}) {
        EditAddressDialog dlg(c.mode);
        QCOMPARE(dlg.windowTitle(), QString::fromLatin1(c.pszTitle));
        QLineEdit* address = dlg.findChild<QLineEdit*>(QStringLiteral("addressEdit"));
        QCOMPARE(address->isEnabled(), c.fAddressEnabled);
        QCOMPARE(address->maxLength(), 34);
    }
    // Without a table OK does nothing.
    EditAddressDialog dlg(EditAddressDialog::NewSending);
    dlg.show();
    dlg.accept();
    QVERIFY(dlg.isVisible());
}

void AddressBookTests::editDialogRefusals()
{
    struct Case {
        EditAddressDialog::Mode mode;
        QString address;
        QString message;
    };
    // An empty text, a malformed one, an address already known as a payee, and one of the wallet's
    // own. The last shows that the duplicate check covers the whole book and not only the sending
    // entries.
    const std::vector<Case> vCases = {
        {EditAddressDialog::NewSending, QString(), "The entered address \"\" is not a valid Quorvane address."},
        {EditAddressDialog::NewSending, "Qx1", "The entered address \"Qx1\" is not a valid Quorvane address."},
        {EditAddressDialog::NewSending, sending, "The entered address \"" + sending + "\" is already in the address book."},
        {EditAddressDialog::NewSending, receiving,
         "The entered address \"" + receiving + "\" is already in the address book."},
    };
    for (const Case& c : vCases) {
        EditAddressDialog dlg(c.mode);
        dlg.setModel(Model());
        dlg.show();
        dlg.findChild<QLineEdit*>(QStringLiteral("addressEdit"))->setText(c.address);
        QCOMPARE(MessageOf([&]() { dlg.accept(); }), c.message);
        QVERIFY(dlg.isVisible());
        // A refused address must not be handed out, so getAddress() stays empty while the dialog
        // remains open for a correction.
        QVERIFY(dlg.getAddress().isEmpty());
    }
    // Still the two entries from init(): none of the refusals has written to the book.
    QCOMPARE(history->wallet.mapAddressBook.size(), size_t(2));

    // Locked, and the passphrase dialog cancelled: no key, a message.
    QVERIFY(history->wallet.EncryptWallet(SecureText(PASSPHRASE)));
    EditAddressDialog dlg(EditAddressDialog::NewReceiving);
    dlg.setModel(Model());
    dlg.show();
    // Two windows come up in turn. The passphrase dialog is no message box, so MessageOf passes
    // over it and keeps the text of the box that follows.
    QCOMPARE(MessageOf([&]() { dlg.accept(); }), QStringLiteral("Could not unlock wallet."));
    QVERIFY(dlg.isVisible());
    QCOMPARE(history->wallet.mapAddressBook.size(), size_t(2));

    // Editing a payee and clearing its address.
    EditAddressDialog edit(EditAddressDialog::EditSending);
    edit.setModel(Model());
    // Needs setModel() first, since the row number is one of that table. The address is compared
    // before it is cleared, so the refusal below surely comes from the clearing and not from a row
    // that failed to load.
    edit.loadRow(Model()->lookupAddress(sending));
    edit.show();
    QCOMPARE(edit.findChild<QLineEdit*>(QStringLiteral("addressEdit"))->text(), sending);
    edit.findChild<QLineEdit*>(QStringLiteral("addressEdit"))->clear();
    QCOMPARE(MessageOf([&]() { edit.accept(); }), QStringLiteral("The entered address \"\" is not a valid Quorvane address."));
    QVERIFY(edit.isVisible());
}

// The blocks share one wallet and build on each other: the first two each add an entry, the third
// renames one, and the last must leave the book alone.
void AddressBookTests::editDialogChanges()
{
    {
        // A new payee: accepted, in the book with its label.
        const QString address = StrangerAddress();
        EditAddressDialog dlg(EditAddressDialog::NewSending);
        dlg.setModel(Model());
        dlg.setAddress(address);
        dlg.findChild<QLineEdit*>(QStringLiteral("labelEdit"))->setText(QStringLiteral("Cafe"));
        dlg.show();
        dlg.accept();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.getAddress(), address);
        // The label can be looked up as soon as the dialog is accepted; the table's rows are only
        // awaited further down.
        QCOMPARE(Model()->labelForAddress(address), QStringLiteral("Cafe"));
    }
    {
        // A new receiving address ignores the (disabled) address field.
        EditAddressDialog dlg(EditAddressDialog::NewReceiving);
        dlg.setModel(Model());
        // setText() works on a disabled field too. The text is an address already in the book,
        // which a new payee would be refused for, so acceptance shows that the field isn't read.
        dlg.findChild<QLineEdit*>(QStringLiteral("addressEdit"))->setText(sending);
        dlg.show();
        dlg.accept();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(dlg.getAddress() != sending);
        // Being different from the typed text isn't enough: the new address must also belong to a
        // key of this wallet.
        QVERIFY(IsMine(history->wallet, CTovrikAddress(dlg.getAddress().toStdString()).GetDestination()));
    }
    // The two entries from init() plus the new payee and the new receiving address make 4. Polled,
    // as the rows may arrive after the dialogs have closed.
    QTRY_COMPARE_WITH_TIMEOUT(Model()->rowCount(), 4, TEST_WAIT_MS);
    {
        // A receiving entry: only its label changes.
        EditAddressDialog dlg(EditAddressDialog::EditReceiving);
        dlg.setModel(Model());
        dlg.loadRow(Model()->lookupAddress(receiving));
        // Shows that loadRow() has filled in the old label, so the change below starts from the
        // right entry.
        QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("labelEdit"))->text(), QStringLiteral("Mine"));
        dlg.findChild<QLineEdit*>(QStringLiteral("labelEdit"))->setText(QStringLiteral("Savings"));
        dlg.show();
        dlg.accept();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(Model()->labelForAddress(receiving), QStringLiteral("Savings"));
        // The dialog returns the entry's existing address after a change of label, and not a newly
        // made one.
        QCOMPARE(dlg.getAddress(), receiving);
    }
    {
        // Cancel changes nothing.
        EditAddressDialog dlg(EditAddressDialog::EditSending);
        dlg.setModel(Model());
        dlg.loadRow(Model()->lookupAddress(sending));
        dlg.findChild<QLineEdit*>(QStringLiteral("labelEdit"))->setText(QStringLiteral("Other"));
        dlg.show();
        // The typed label is dropped with the dialog, so the lookup below still finds the "Shop"
        // set by init().
        dlg.reject();
        QCOMPARE(Model()->labelForAddress(sending), QStringLiteral("Shop"));
    }
}

QUORVANE_QT_TEST_MAIN(AddressBookTests)
#include "addressbook_tests.moc"
