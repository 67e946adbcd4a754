// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The payment row: what validate refuses and marks, the label filled from the
// address book, the row read back and filled, the display unit it follows and
// the signals it gives the send page.

#include "qttest_util.h"

#include "base58.h"
#include "guiconstants.h"
#include "optionsmodel.h"
#include "qvalidatedlineedit.h"
#include "sendcoinsdialog.h"
#include "sendcoinsentry.h"
#include "signverifymessagedialog.h"
#include "tovrikamountfield.h"
#include "tovrikunits.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QClipboard>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

#include <memory>

namespace {

// All twenty bytes of the key hash take the value cFill, so equal arguments give equal addresses.
// Address(1) is the one the fixture names in its book; Address(2) is unknown there.
QString Address(unsigned char cFill, bool fTestNetwork = false)
{
    // ToString is called while the global flag holds the wanted network, and the flag goes back
    // before returning so that the rest of the test keeps its own network.
    const bool fSaved = fTestNet;
    fTestNet = fTestNetwork;
    const QString strAddress =
        QString::fromStdString(CTovrikAddress(CKeyID(uint160(std::vector<unsigned char>(20, cFill)))).ToString());
    fTestNet = fSaved;
    return strAddress;
}

/** A row over a scratch main wallet whose address book names one address. */
struct CRowFixture {
    CWallet wallet;
    CWallet* pwalletSaved;
    OptionsModel options;
    WalletModel model;
    // Declared last, so it is destroyed first, while the model it was given and the options and
    // wallet behind that model are still alive.
    SendCoinsEntry entry;

    CRowFixture() : pwalletSaved(pwalletMain), model(&wallet, &options)
    {
        pwalletMain = &wallet;
        // pickFromAddressBook expects exactly one row in the picker, so a second name added here
        // would break it.
        wallet.SetAddressBookName(CTovrikAddress(Address(1).toStdString()).GetDestination(), "known payee");
        entry.setModel(&model);
    }
    ~CRowFixture()
    {
        // displayUnitFollowsOptions leaves the unit at mQRV. It is put back in the destructor
        // body, where options still exists, so that later rows start in QRV.
        options.setData(options.index(OptionsModel::RowDisplayUnit), TovrikUnits::QRV);
        // pwalletMain has to stop pointing at wallet before the members are destroyed.
        pwalletMain = pwalletSaved;
    }

    // findChild returns null when no child has this name and type, and the callers use the result
    // unchecked, so renaming a widget means changing these lookups too.
    QValidatedLineEdit* payTo() { return entry.findChild<QValidatedLineEdit*>(QStringLiteral("payTo")); }
    QValidatedLineEdit* label() { return entry.findChild<QValidatedLineEdit*>(QStringLiteral("addAsLabel")); }
    TovrikAmountField* amount() { return entry.findChild<TovrikAmountField*>(QStringLiteral("payAmount")); }
    // The amount field is a composite: the mark is looked for on its inner spin box, not on the
    // field itself.
    bool amountMarkedInvalid() { return amount()->findChild<QDoubleSpinBox*>()->styleSheet() == STYLE_INVALID; }
    // Only the end is compared, so other style rules may stand before the mark.
    bool addressMarkedInvalid() { return payTo()->styleSheet().endsWith(QLatin1String(STYLE_INVALID)); }
};

} // namespace

// Qt Test runs the private slots in declaration order and feeds validateMarksEachField from the
// slot of the same name ending in _data. A test that needs a wallet builds its own CRowFixture, so
// no row is shared between tests.
class SendCoinsEntryTests : public QObject
{
    Q_OBJECT

private slots:
    void validateMarksEachField_data();
    void validateMarksEachField();
    void validateWithoutModel();
    void labelFromAddressBook();
    void pickFromAddressBook();
    void valueRoundTrip();
    void displayUnitFollowsOptions();
    void removeAndAmountSignals();
    void addressHints();
};

void SendCoinsEntryTests::validateMarksEachField_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("addressMarked");
    QTest::addColumn<bool>("amountMarked");
    QTest::newRow("valid") << Address(2) << "1.5" << true << false << false;
    // One base unit: 1 QRV is 100000000 units, so this is the least amount above zero.
    QTest::newRow("smallest amount") << Address(2) << "0.00000001" << true << false << false;
    QTest::newRow("empty address") << QString() << "1" << false << true << false;
    QTest::newRow("zero amount") << Address(2) << "0" << false << false << true;
    QTest::newRow("no amount") << Address(2) << QString() << false << false << true;
    // One coin over the limit; the row after it shows that the limit itself is still accepted.
    QTest::newRow("amount beyond the money supply") << Address(2) << "26298001" << false << false << true;
    QTest::newRow("the whole money supply") << Address(2) << "26298000" << true << false << false;
    // The same twenty bytes as in the valid row, so only the network can be the cause of the
    // refusal.
    QTest::newRow("other network's address") << Address(2, true) << "1" << false << true << false;
    // The letter z belongs to the Base58 alphabet, so the field's validator lets it stand and the
    // checksum has to catch it.
    QTest::newRow("bad checksum") << Address(2).left(33) + "z" << "1" << false << true << false;
    // Both marks are expected, so validate must not stop at the first bad field.
    QTest::newRow("both wrong") << QString() << "0" << false << true << true;
}

void SendCoinsEntryTests::validateMarksEachField()
{
    QFETCH(QString, address);
    QFETCH(QString, amount);
    CRowFixture row;
    row.payTo()->setText(address);
    row.amount()->setText(amount);
    QTEST(row.entry.validate(), "valid");
    QTEST(row.addressMarkedInvalid(), "addressMarked");
    QTEST(row.amountMarkedInvalid(), "amountMarked");
    // Clearing the row takes the marks away.
    row.entry.clear();
    QVERIFY(!row.addressMarkedInvalid());
}

void SendCoinsEntryTests::validateWithoutModel()
{
    // Without a model only the validator judges the address: any Base58 text passes.
    SendCoinsEntry entry;
    // With a model this same address is refused, as the row for the other network's address shows.
    entry.findChild<QValidatedLineEdit*>(QStringLiteral("payTo"))->setText(Address(2, true));
    entry.findChild<TovrikAmountField*>(QStringLiteral("payAmount"))->setText(QStringLiteral("1"));
    QVERIFY(entry.validate());
    QVERIFY(entry.findChild<QToolButton*>(QStringLiteral("addressBookButton")));
}

void SendCoinsEntryTests::labelFromAddressBook()
{
    CRowFixture row;
    row.label()->setText(QStringLiteral("typed"));
    // This address has no name in the book, so the typed label stays; the known address set next
    // replaces it.
    row.payTo()->setText(Address(2));
    QCOMPARE(row.label()->text(), QStringLiteral("typed"));
    row.payTo()->setText(Address(1));
    QCOMPARE(row.label()->text(), QStringLiteral("known payee"));

    // Pasting looks up the label as typing does.
    row.entry.clear();
    // The clear before this emptied the label, so the name found below can only come from the
    // paste.
    QApplication::clipboard()->setText(Address(1));
    row.entry.findChild<QToolButton*>(QStringLiteral("pasteButton"))->click();
    QCOMPARE(row.payTo()->text(), Address(1));
    QCOMPARE(row.label()->text(), QStringLiteral("known payee"));
}

void SendCoinsEntryTests::pickFromAddressBook()
{
    CRowFixture row;
    // The picker is modal, so the second callable has to select and accept while the click is
    // still in progress.
    const bool fOpened = WithModalWidget(
        [&]() { row.entry.findChild<QToolButton*>(QStringLiteral("addressBookButton"))->click(); },
        [&](QWidget* modal) {
            QTableView* table = modal->findChild<QTableView*>();
            QVERIFY(table);
            QCOMPARE(table->model()->rowCount(), 1);
            table->selectRow(0);
            qobject_cast<QDialog*>(modal)->accept();
        });
    // Without this check, a picker that did not open would skip the checks inside the callable
    // unnoticed.
    QVERIFY(fOpened);
    QCOMPARE(row.payTo()->text(), Address(1));
    QCOMPARE(row.label()->text(), QStringLiteral("known payee"));
}

void SendCoinsEntryTests::valueRoundTrip()
{
    CRowFixture row;
    SendCoinsRecipient recipient;
    recipient.address = Address(1);
    recipient.label = QStringLiteral("my own label");
    // 1.23456789 QRV uses all eight decimals, so any rounding in the amount field would show.
    recipient.amount = 123456789;
    row.entry.setValue(recipient);
    // The given label wins over the address book's.
    QCOMPARE(row.label()->text(), QStringLiteral("my own label"));
    const SendCoinsRecipient back = row.entry.getValue();
    QCOMPARE(back.address, recipient.address);
    QCOMPARE(back.label, recipient.label);
    QCOMPARE(back.amount, recipient.amount);
    QVERIFY(!row.entry.isClear());

    // Texts are taken as they stand; a row without an address is clear.
    row.label()->setText(QStringLiteral("  spaced  "));
    QCOMPARE(row.entry.getValue().label, QStringLiteral("  spaced  "));
    // The label and the amount are still filled in here: isClear goes by the address alone.
    row.payTo()->clear();
    QVERIFY(row.entry.isClear());
    row.entry.clear();
    QCOMPARE(row.entry.getValue().amount, qint64(0));
    QCOMPARE(row.label()->text(), QString());
}

void SendCoinsEntryTests::displayUnitFollowsOptions()
{
    CRowFixture row;
    // 150000000 units are 1.5 QRV. At 100000 units to the mQRV the spin box must show 1500 after
    // the switch, while the value in units stays the same.
    row.amount()->setValue(150000000);
    row.options.setData(row.options.index(OptionsModel::RowDisplayUnit), TovrikUnits::mQRV);
    QCOMPARE(row.amount()->value(), qint64(150000000));
    QCOMPARE(row.amount()->findChild<QDoubleSpinBox*>()->value(), 1500.0);
    // A cleared row takes the current unit.
    row.entry.clear();
    // 2 mQRV are 200000 units; a row that had fallen back to QRV would give 200000000.
    row.amount()->setText(QStringLiteral("2"));
    QCOMPARE(row.amount()->value(), qint64(200000));
}

void SendCoinsEntryTests::removeAndAmountSignals()
{
    CRowFixture row;
    QSignalSpy removeSpy(&row.entry, &SendCoinsEntry::removeEntry);
    QSignalSpy amountSpy(&row.entry, &SendCoinsEntry::payAmountChanged);
    QToolButton* deleteButton = row.entry.findChild<QToolButton*>(QStringLiteral("deleteButton"));
    row.entry.setRemoveEnabled(false);
    QVERIFY(!deleteButton->isEnabled());
    row.entry.setRemoveEnabled(true);
    deleteButton->click();
    QCOMPARE(removeSpy.count(), 1);
    // The signal carries the row itself, which tells the receiver which of its rows to remove.
    QCOMPARE(removeSpy.at(0).at(0).value<SendCoinsEntry*>(), &row.entry);
    row.amount()->setText(QStringLiteral("3"));
    // A lower bound, because one setText may give the signal more than once.
    QVERIFY(amountSpy.count() >= 1);
}

// Every address field asks for "a" Quorvane address, in good English: the
// payment row's, the send page's change address and the message dialog's two.
void SendCoinsEntryTests::addressHints()
{
    const QString strHint = QStringLiteral("Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)");
    SendCoinsEntry entry;
    QCOMPARE(entry.findChild<QLineEdit*>(QStringLiteral("payTo"))->placeholderText(), strHint);
    SendCoinsDialog page;
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("lineEditCoinControlChange"))->placeholderText(), strHint);
    SignVerifyMessageDialog dialog;
    // Asking for QLineEdit also finds the derived QValidatedLineEdit.
    for (const char* pszName : {"addressIn_SM", "addressIn_VM"})
        QCOMPARE(dialog.findChild<QLineEdit*>(QLatin1String(pszName))->placeholderText(), strHint);
}

// The test class is declared in a source file, so its moc output has to be included after it.
QUORVANE_QT_TEST_MAIN(SendCoinsEntryTests)
#include "sendcoinsentry_tests.moc"
