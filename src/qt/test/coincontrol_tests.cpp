// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Coin control: the estimate of a payment from chosen inputs (its worked
// examples and boundaries), the labels it fills, and the dialog over a funded
// wallet: listing in tree and list mode, sorting by the hidden keys, checking
// and select-all, outputs that may not be checked, the selection that outlives
// the dialog, the keys and the copy actions.

#include "qttest_util.h"

#include "guiconstants.h"
#include "guiwallet_fixture.h"

#include "base58.h"
#include "coincontroltreewidget.h"
#include "tovrikunits.h"

#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>
#include <QTreeWidget>

// Tests coin control from the inside out: first the estimate as plain arithmetic, then the labels
// filled from it, then the whole dialog over a funded wallet. The selected outputs and the payment
// amounts are static members of CoinControlDialog, which is why init() resets coin control before
// each test and why a selection can pass from one dialog to the next. Tests that need coins share
// one fixture wallet, so payments made by earlier tests stay in it. They therefore find their own
// rows by outpoint and compare totals with what the wallet lists, not with fixed counts.
Q_DECLARE_METATYPE(CoinControlEstimate::Input)

namespace {

// Typed copies of the unit constants: QTest checks the type of each value streamed into a data row
// against its column, so these must be qint64 exactly.
const qint64 COIN = UNITS_PER_COIN;
const qint64 CENT = UNITS_PER_CENT;
const qint64 MIN_FEE = MIN_TX_FEE;

// A missing label yields a marker text, so a renamed widget shows up as a failed comparison and
// not as a null dereference.
QString LabelText(QWidget* dialog, const char* pszName)
{
    QLabel* label = dialog->findChild<QLabel*>(pszName);
    return label ? label->text() : QStringLiteral("(missing)");
}

// Gives the widget itself, for checks of style, enabled state, tooltip and actions. It is null for
// an unknown name, and the callers use the result directly.
QLabel* Label(QWidget* dialog, const char* pszName)
{
    return dialog->findChild<QLabel*>(pszName);
}

// Takes any QWidget, so it also serves keys(), which receives the dialog as a bare modal widget.
QTreeWidget* Tree(QWidget* dialog)
{
    return dialog->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
}

/** The output rows of the tree, top-level and nested. */
std::vector<QTreeWidgetItem*> OutputRows(QTreeWidget* tree)
{
    std::vector<QTreeWidgetItem*> vRows;
    // A transaction hash is 64 hex digits; address rows carry no such text in that column, and
    // this is how the two kinds of row are told apart.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(CoinControlDialog::COLUMN_TXHASH).length() == 64) vRows.push_back(*it);
    return vRows;
}

// Both hash and index must match, since one transaction may own several rows. Returns null when
// the output is not listed. The pointer is good only until the tree is rebuilt, for instance by a
// change of mode.
QTreeWidgetItem* RowOf(QTreeWidget* tree, const COutPoint& outpoint)
{
    for (QTreeWidgetItem* row : OutputRows(tree))
        if (row->text(CoinControlDialog::COLUMN_TXHASH) == QString::fromStdString(outpoint.hash.GetHex()) &&
            row->text(CoinControlDialog::COLUMN_VOUT_INDEX).toUInt() == outpoint.n)
            return row;
    return nullptr;
}

void ClickHeader(QTreeWidget* tree, int section)
{
    QHeaderView* header = tree->header();
    // Aims at the middle of the section in viewport coordinates: a section starting at 40 and 100
    // wide is clicked at x = 90, clear of the resize handles at its edges.
    const QPoint pos(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

/** Opens the context menu of row, triggers the action named strAction and
 *  returns the clipboard; whether that action was enabled goes to *pfEnabled. */
QString CopyFromMenu(CoinControlDialog& dialog, QTreeWidgetItem* row, const QString& strAction,
                     bool* pfEnabled = nullptr)
{
    // Emptied first, so text from an earlier copy cannot pass for the result of this one.
    QApplication::clipboard()->clear();
    QTreeWidget* tree = Tree(&dialog);
    // An item scrolled out of view has no usable position on screen, so this comes before
    // visualItemRect().
    tree->scrollToItem(row);
    const QPoint point = tree->visualItemRect(row).center();
    bool fSeen = false;
    // Armed before the menu opens, because showMenu is expected to return only once the menu is
    // closed; the timer fires inside the menu's own event loop. It captures locals by reference,
    // so it must run before this function returns.
    QTimer::singleShot(50, [&]() {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        fSeen = true;
        for (QAction* action : menu->actions())
            if (action->text() == strAction) {
                if (pfEnabled) *pfEnabled = action->isEnabled();
                action->trigger();
            }
        // Triggering an action from code does not close the popup; without this the menu would
        // stay open and showMenu would not return.
        menu->close();
    });
    // Called by name through the meta-object. If the slot did not exist, no menu would appear and
    // the caller would get "(no menu)".
    QMetaObject::invokeMethod(&dialog, "showMenu", Q_ARG(QPoint, point));
    if (!fSeen) return QStringLiteral("(no menu)");
    return QApplication::clipboard()->text();
}

} // namespace

class CoinControlTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void estimateExamples_data();
    void estimateExamples();
    void priorityClasses_data();
    void priorityClasses();
    void inputSizes();
    void labelsShowTheEstimate();
    void listingInBothModes();
    void sortingByHiddenKeys();
    void checkingAndSelectAll();
    void disabledRowsCannotBeChecked();
    void selectionOutlivesTheDialog();
    void keys();
    void copyActions();
    void columnsHoldTheirTexts();

private:
    // Null until Fixture() is first called, then kept for the remaining tests and destroyed with
    // this object.
    std::unique_ptr<CGuiWalletFixture> fixture;
    CGuiWalletFixture& Fixture();
};

void CoinControlTests::init()
{
    CGuiWalletFixture::ResetCoinControl();
    // A global setting that feeds the fee estimate; putting it back keeps the expected fees of
    // 10000 valid whatever ran before.
    nTransactionFee = MIN_TX_FEE;
}

// Later tests see the keys, labels and coins that earlier ones left in this wallet, so a test must
// not rely on being the first to use it.
CGuiWalletFixture& CoinControlTests::Fixture()
{
    // One funded wallet for the tests that need one: the chain takes a moment to load.
    if (!fixture) fixture.reset(new CGuiWalletFixture("qt_coincontrol"));
    return *fixture;
}

void CoinControlTests::estimateExamples_data()
{
    QTest::addColumn<QList<qint64>>("payAmounts");
    // Qt accepts a std::vector as a column type once its element type is declared, which the macro
    // at the top does for Input.
    QTest::addColumn<std::vector<CoinControlEstimate::Input>>("inputs");
    QTest::addColumn<qint64>("feePerKb");
    QTest::addColumn<unsigned int>("bytes");
    QTest::addColumn<qint64>("fee");
    QTest::addColumn<qint64>("change");
    QTest::addColumn<qint64>("afterFee");
    QTest::addColumn<bool>("lowOutput");

    using Inputs = std::vector<CoinControlEstimate::Input>;
    // One input, in the order value, depth, bytes: 200000000 units, depth 9, 148 bytes. The byte
    // counts below fit the inputs plus 34 per output plus 10, so with one payment and change 148 +
    // 68 + 10 = 226.
    const Inputs twoCoinsDeep9{{2 * COIN, 9, 148}};
    QTest::newRow("nothing at all") << QList<qint64>() << Inputs() << MIN_FEE << 0u << qint64(0) << qint64(0)
                                    << qint64(0) << false;
    // Without inputs there are no bytes and no fee, yet the low-output flag still looks at the
    // payments: 500000 is under a cent of 1000000.
    QTest::newRow("no input, a payment below a cent")
        << QList<qint64>{CENT / 2} << Inputs() << MIN_FEE << 0u << qint64(0) << qint64(0) << qint64(0) << true;
    // The boundary of the same flag: exactly 1000000 is not low, so the comparison is strict.
    QTest::newRow("a payment of one cent is not low")
        << QList<qint64>{CENT} << twoCoinsDeep9 << MIN_FEE << 226u << MIN_FEE << 2 * COIN - CENT - MIN_FEE
        << 2 * COIN - MIN_FEE << false;
    // The plain case: 200000000 - 100000000 - 10000 leaves 99990000 as change.
    QTest::newRow("2 QRV at depth 9 paying 1 QRV")
        << QList<qint64>{COIN} << twoCoinsDeep9 << MIN_FEE << 226u << qint64(10000) << qint64(99990000)
        << 2 * COIN - 10000 << false;
    // 200000000 - 199500000 - 10000 would leave 490000, less than a cent. It is added to the fee,
    // making 500000, and the change output goes with it: 226 - 34 = 192 bytes.
    QTest::newRow("change below a cent goes to the fee")
        << QList<qint64>{199500000} << twoCoinsDeep9 << MIN_FEE << 192u << qint64(500000) << qint64(0)
        << 2 * COIN - 500000 << false;
    // Nothing is left to add to the fee here, so it stays at 10000, but the output is dropped all
    // the same.
    QTest::newRow("change exactly zero drops its output")
        << QList<qint64>{2 * COIN - 10000} << twoCoinsDeep9 << MIN_FEE << 192u << qint64(10000) << qint64(0)
        << 2 * COIN - 10000 << false;
    // Pays 198990000, which leaves exactly 1000000. The rule takes only change below a cent, so
    // this output remains and the size stays 226.
    QTest::newRow("change of a cent stays")
        << QList<qint64>{2 * COIN - 10000 - CENT} << twoCoinsDeep9 << MIN_FEE << 226u << qint64(10000) << CENT
        << 2 * COIN - 10000 << false;
    // 100000000 - 98999999 - 1000000 leaves 1. With the fee already at a cent, change this small
    // is kept as an output and not folded into the fee.
    QTest::newRow("a fee of a cent keeps small change")
        << QList<qint64>{COIN - CENT - 1} << Inputs{{COIN, 0, 148}} << CENT << 226u << CENT << qint64(1)
        << COIN - CENT << false;
    // With no payment rows the size still counts two outputs, and the change reads 0 although
    // nothing is paid out.
    QTest::newRow("no rows: two outputs assumed, no change")
        << QList<qint64>() << twoCoinsDeep9 << MIN_FEE << 226u << qint64(10000) << qint64(0) << 2 * COIN - 10000
        << false;
    // Three rows and a change output make four: 148 + 4 * 34 + 10 = 294.
    QTest::newRow("rows of zero count as outputs but pay nothing")
        << QList<qint64>{0, 0, 0} << twoCoinsDeep9 << MIN_FEE << 294u << qint64(10000) << qint64(0)
        << 2 * COIN - 10000 << false;
    // 200000000 - 300000000 - 10000 = -100010000: the estimate reports a shortfall as it is. The
    // label hides it, as labelsShowTheEstimate() checks.
    QTest::newRow("inputs short of the payments: negative change")
        << QList<qint64>{3 * COIN} << twoCoinsDeep9 << MIN_FEE << 226u << qint64(10000) << -COIN - 10000
        << 2 * COIN - 10000 << false;
    // After-fee would be 5000 - 10000 = -5000 and is held at 0, while change keeps its sign: 5000
    // - 100000000 - 10000 = -100005000.
    QTest::newRow("after fee is never below zero")
        << QList<qint64>{COIN} << Inputs{{5000, 0, 148}} << MIN_FEE << 226u << qint64(10000) << -COIN - 5000
        << qint64(0) << false;
    // 51 inputs of 148 bytes and 13 of 180, two rows: 10,000 bytes, two fee steps.
    Inputs vLarge(51, {COIN, 1, 148});
    vLarge.insert(vLarge.end(), 13, {COIN, 1, 180});
    // 51 * 148 + 13 * 180 = 9888, plus three outputs at 34 and 10 more, is 10000 bytes. The
    // expected fee of 110000 is eleven times the setting: one step plus one for each of the ten
    // full thousands.
    QTest::newRow("10,000 bytes") << QList<qint64>{COIN, COIN} << vLarge << MIN_FEE << 10000u << qint64(110000)
                                  << 62 * COIN - 110000 << 64 * COIN - 110000 << false;
    // 226 bytes is under one thousand, so the fee is a single step of whatever the setting is,
    // here 30000.
    QTest::newRow("a higher fee setting raises the fee")
        << QList<qint64>{COIN} << twoCoinsDeep9 << qint64(30000) << 226u << qint64(30000) << COIN - 30000
        << 2 * COIN - 30000 << false;
}

void CoinControlTests::estimateExamples()
{
    QFETCH(QList<qint64>, payAmounts);
    QFETCH(std::vector<CoinControlEstimate::Input>, inputs);
    QFETCH(qint64, feePerKb);
    // A static calculation on its arguments, which is why these rows need neither a wallet nor a
    // dialog.
    const CoinControlEstimate estimate = CoinControlEstimate::Compute(payAmounts, inputs, feePerKb);
    // Quantity has no column of its own: it must equal the number of inputs in the row.
    QCOMPARE(estimate.nQuantity, static_cast<unsigned int>(inputs.size()));
    QTEST(estimate.nBytes, "bytes");
    QTEST(estimate.nFee, "fee");
    QTEST(estimate.nChange, "change");
    QTEST(estimate.nAfterFee, "afterFee");
    QTEST(estimate.fLowOutput, "lowOutput");
    // Priority is checked here only for an empty input list, where it must be a plain zero; its
    // classes have their own table.
    if (inputs.empty()) QCOMPARE(estimate.dPriority, 0.0);
}

// Each bound belongs to the class below it: 5760000000 itself is "high", and only more than that
// is "highest". The last row multiplies the value by depth plus one: 200000000 * 10 / 226 is about
// 8849558, between 576000 and 57600000, hence "medium".
void CoinControlTests::priorityClasses_data()
{
    QTest::addColumn<double>("priority");
    QTest::addColumn<QString>("label");
    QTest::newRow("above highest") << 5760000000.5 << "highest";
    QTest::newRow("at highest") << 5760000000.0 << "high";
    QTest::newRow("at high") << 576000000.0 << "medium-high";
    QTest::newRow("at medium-high") << 57600000.0 << "medium";
    QTest::newRow("just above medium") << 576000.5 << "medium";
    QTest::newRow("at medium") << 576000.0 << "low-medium";
    QTest::newRow("at low-medium") << 5760.0 << "low";
    QTest::newRow("just above 58") << 58.5 << "low";
    // The lowest bound is the whole number 58. With a bound of 57.6 this value would lie above it
    // and read "low".
    QTest::newRow("at 58, not 57.6") << 58.0 << "lowest";
    QTest::newRow("zero") << 0.0 << "lowest";
    // 2 QRV at depth 9 over 226 bytes.
    QTest::newRow("worked example") << 200000000.0 * 10 / 226 << "medium";
}

void CoinControlTests::priorityClasses()
{
    QFETCH(double, priority);
    QTEST(CoinControlDialog::getPriorityLabel(priority), "label");
}

void CoinControlTests::inputSizes()
{
    // A bare wallet of its own, not the fixture, so that it holds exactly the two keys added
    // below.
    CWallet wallet;
    OptionsModel options;
    // Points to the wallet and the options, so it is declared after them and destroyed before
    // them.
    WalletModel model(&wallet, &options);
    CKey keyCompressed, keyUncompressed, keyForeign;
    keyCompressed.MakeNewKey(true);
    keyUncompressed.MakeNewKey(false);
    keyForeign.MakeNewKey(false);
    QVERIFY(wallet.AddKey(keyCompressed));
    QVERIFY(wallet.AddKey(keyUncompressed));
    // The value is the same in each call; only the script decides the size.
    const auto bytes = [&](const CScript& script) { return CoinControlDialog::inputBytes(&model, CTxOut(COIN, script)); };
    CScript script;
    script.SetDestination(keyCompressed.GetPubKey().GetID());
    QCOMPARE(bytes(script), 148u);
    script.SetDestination(keyUncompressed.GetPubKey().GetID());
    // An uncompressed public key takes 65 bytes against 33 for a compressed one, and spending by
    // key hash has to include it: 148 + 32 = 180.
    QCOMPARE(bytes(script), 180u);
    // Paying straight to the key, not to its hash, still leads to a key in the wallet and gets the
    // same size.
    QCOMPARE(bytes(CScript() << keyUncompressed.GetPubKey() << OP_CHECKSIG), 180u);
    // A key the wallet does not hold, a script id, a script without a payee.
    script.SetDestination(keyForeign.GetPubKey().GetID());
    QCOMPARE(bytes(script), 148u);
    // Twenty arbitrary bytes serve as a script hash. There is no single key to look up, so the
    // size falls back to the compressed figure of 148, as it does for the foreign key, itself
    // uncompressed, and for OP_RETURN.
    script.SetDestination(CScriptID(uint160(std::vector<unsigned char>(20, 7))));
    QCOMPARE(bytes(script), 148u);
    QCOMPARE(bytes(CScript() << OP_RETURN), 148u);
}

void CoinControlTests::labelsShowTheEstimate()
{
    CGuiWalletFixture& f = Fixture();
    // setModel() is not called in this test: updateLabels() is static and takes the model and the
    // dialog as arguments, so the labels can be checked without a listing.
    CoinControlDialog dialog;
    // No model: the form's texts stay.
    CoinControlDialog::updateLabels(nullptr, &dialog);
    QCOMPARE(LabelText(&dialog, "labelCoinControlAmount"), QStringLiteral("0.00 QRV"));
    QCOMPARE(Label(&dialog, "labelCoinControlBytes")->styleSheet(), QStringLiteral("color: #ffffff; "));

    CoinControlDialog::updateLabels(f.Model(), &dialog);
    QCOMPARE(LabelText(&dialog, "labelCoinControlQuantity"), QStringLiteral("0"));
    for (const char* pszName : {"labelCoinControlAmount", "labelCoinControlFee", "labelCoinControlAfterFee",
                                "labelCoinControlChange"})
        QCOMPARE(LabelText(&dialog, pszName), QStringLiteral("0.00 QRV"));
    QCOMPARE(LabelText(&dialog, "labelCoinControlBytes"), QStringLiteral("0"));
    // The form's own colour, seen above, gives way to an empty style as soon as a model is passed.
    QCOMPARE(Label(&dialog, "labelCoinControlBytes")->styleSheet(), QString());
    QCOMPARE(LabelText(&dialog, "labelCoinControlPriority"), QString());
    // With nothing selected the priority text is empty, yet the label carries the attention style.
    QCOMPARE(Label(&dialog, "labelCoinControlPriority")->styleSheet(), QStringLiteral(STYLE_ATTENTION_COLOURS));
    QCOMPARE(LabelText(&dialog, "labelCoinControlLowOutput"), QStringLiteral("no"));
    // Low output and change mean nothing until a payment is entered, so both and their titles are
    // disabled while payAmounts is empty.
    for (const char* pszName : {"labelCoinControlLowOutputText", "labelCoinControlLowOutput",
                                "labelCoinControlChangeText", "labelCoinControlChange"})
        QVERIFY(!Label(&dialog, pszName)->isEnabled());

    // A payment below a cent with nothing selected.
    CoinControlDialog::payAmounts = {CENT / 2};
    CoinControlDialog::updateLabels(f.Model(), &dialog);
    QCOMPARE(LabelText(&dialog, "labelCoinControlLowOutput"), QStringLiteral("yes"));
    QCOMPARE(Label(&dialog, "labelCoinControlLowOutput")->styleSheet(), QStringLiteral(STYLE_ATTENTION_COLOURS));
    QVERIFY(Label(&dialog, "labelCoinControlChange")->isEnabled());
    // The payment alone brings no fee: it takes an input to have one.
    QCOMPARE(LabelText(&dialog, "labelCoinControlFee"), QStringLiteral("0.00 QRV"));

    // One selected fixture coin paying 1 QRV; the rest is the estimate's.
    const std::vector<COutput> vCoins = f.Available();
    // Guards front() below, which is undefined on an empty vector.
    QVERIFY(!vCoins.empty());
    const COutput& coin = vCoins.front();
    CoinControlDialog::coinControl->SelectOutput(COutPoint(coin.pwtx->GetHash(), coin.nOut));
    // An outpoint the wallet does not know stays selected and does not count.
    CoinControlDialog::coinControl->SelectOutput(COutPoint(uint256(12345), 0));
    CoinControlDialog::payAmounts = {COIN};
    // Switching the unit shows that the labels follow the option and not a fixed format. The
    // options belong to the shared fixture, so the last line of this test switches back.
    f.Options()->setData(f.Options()->index(OptionsModel::RowDisplayUnit), TovrikUnits::mQRV);
    CoinControlDialog::updateLabels(f.Model(), &dialog);
    // The expected priority depends on the coin's value and depth, which the fixture decides, so
    // it is computed here and not written out.
    const CoinControlEstimate estimate = CoinControlEstimate::Compute({COIN}, {{coin.Value(), coin.nDepth, 148}}, MIN_TX_FEE);
    // Two outpoints are selected but one is unknown to the wallet, so the quantity is 1.
    QCOMPARE(LabelText(&dialog, "labelCoinControlQuantity"), QStringLiteral("1"));
    QCOMPARE(LabelText(&dialog, "labelCoinControlAmount"), TovrikUnits::formatWithUnit(TovrikUnits::mQRV, coin.Value()));
    QCOMPARE(LabelText(&dialog, "labelCoinControlChange"),
             TovrikUnits::formatWithUnit(TovrikUnits::mQRV, coin.Value() - COIN - 10000));
    QCOMPARE(LabelText(&dialog, "labelCoinControlBytes"), QStringLiteral("~226"));
    QCOMPARE(LabelText(&dialog, "labelCoinControlPriority"), CoinControlDialog::getPriorityLabel(estimate.dPriority));
    QCOMPARE(LabelText(&dialog, "labelCoinControlLowOutput"), QStringLiteral("no"));
    QCOMPARE(Label(&dialog, "labelCoinControlLowOutput")->styleSheet(), QString());
    // The tooltips are in the display unit too: 10.00 mQRV is one hundredth of a QRV.
    QVERIFY(Label(&dialog, "labelCoinControlBytes")->toolTip().contains(QStringLiteral("at least 10.00 mQRV per kb")));
    QVERIFY(Label(&dialog, "labelCoinControlLowOutput")->toolTip().startsWith(
        QStringLiteral("This label turns red, if any recipient receives an amount smaller than 10.00 mQRV.\n\n")));
    // Each value label has a title label named with "Text" at the end, and hovering over either
    // must give the same help.
    for (const char* pszName : {"labelCoinControlBytes", "labelCoinControlPriority", "labelCoinControlLowOutput",
                                "labelCoinControlChange"})
        QCOMPARE(Label(&dialog, (QByteArray(pszName) + "Text").constData())->toolTip(), Label(&dialog, pszName)->toolTip());
    // Paying more than the coin leaves no change, not a change below zero.
    CoinControlDialog::payAmounts = {coin.Value() + COIN};
    CoinControlDialog::updateLabels(f.Model(), &dialog);
    // The estimate itself is negative here, by one QRV and the fee; the label cuts it off at zero.
    QCOMPARE(LabelText(&dialog, "labelCoinControlChange"), TovrikUnits::formatWithUnit(TovrikUnits::mQRV, 0));
    f.Options()->setData(f.Options()->index(OptionsModel::RowDisplayUnit), TovrikUnits::QRV);
}

void CoinControlTests::listingInBothModes()
{
    CGuiWalletFixture& f = Fixture();
    const CKeyID keyLabelled = f.NewKey("savings"), keyBare = f.NewKey();
    const std::vector<COutPoint> vPaid = f.Pay({{keyLabelled, 9 * COIN}, {keyBare, 10 * COIN}});
    QCOMPARE(vPaid.size(), size_t(2));
    const QString strLabelled = QString::fromStdString(CTovrikAddress(keyLabelled).ToString());
    const QString strBare = QString::fromStdString(CTovrikAddress(keyBare).ToString());

    // A label with a place marker of its own stays as it is in the tooltips.
    const CKeyID keyFunding = ChainFixtureKey().GetPubKey().GetID();
    // QString::arg() applied in turn would replace the "%2" inside this label with the next
    // argument, the address. The tooltip check further down would then fail.
    f.Wallet().SetAddressBookName(keyFunding, "50%2 off");
    CoinControlDialog dialog;
    dialog.setModel(f.Model());
    // The tooltips were built in setModel(), so the label can go now; later tests share this
    // wallet and must not find it.
    f.Wallet().DelAddressBookName(keyFunding);
    QTreeWidget* tree = Tree(&dialog);
    QVERIFY(tree->isEnabled());
    // Nothing may be lost or listed twice by the grouping.
    QCOMPARE(OutputRows(tree).size(), f.Available().size());

    // Tree mode: groups by funding address, in address order before sorting.
    QTreeWidgetItem* rowLabelled = RowOf(tree, vPaid[0]);
    QVERIFY(rowLabelled && rowLabelled->parent());
    QCOMPARE(rowLabelled->parent()->text(CoinControlDialog::COLUMN_LABEL), QStringLiteral("savings"));
    QCOMPARE(rowLabelled->parent()->text(CoinControlDialog::COLUMN_ADDRESS), strLabelled);
    // The number of outputs in the group.
    QCOMPARE(rowLabelled->parent()->text(CoinControlDialog::COLUMN_CHECKBOX), QStringLiteral("(1)"));
    QCOMPARE(rowLabelled->parent()->text(CoinControlDialog::COLUMN_AMOUNT), QStringLiteral("9.00"));
    // A row on its group's own address leaves label and address blank, because the parent already
    // shows them. List mode has no parent and fills them in, as checked below.
    QCOMPARE(rowLabelled->text(CoinControlDialog::COLUMN_LABEL), QString());
    QCOMPARE(rowLabelled->text(CoinControlDialog::COLUMN_ADDRESS), QString());
    // Padded on the left to 15 characters so that comparing texts gives the order of the numbers:
    // unpadded, "900000000" would sort after "1000000000". Confirmations are padded to 8 and
    // priority to 20 for the same reason.
    QCOMPARE(rowLabelled->text(CoinControlDialog::COLUMN_AMOUNT_INT64), QStringLiteral("      900000000"));
    QCOMPARE(rowLabelled->text(CoinControlDialog::COLUMN_CONFIRMATIONS), QStringLiteral("       0"));
    QCOMPARE(rowLabelled->text(CoinControlDialog::COLUMN_PRIORITY_INT64).length(), 20);
    const CWalletTx& wtx = f.Wallet().mapWallet.at(vPaid[0].hash);
    QCOMPARE(rowLabelled->text(CoinControlDialog::COLUMN_DATE),
             QDateTime::fromSecsSinceEpoch(wtx.GetTxTime(), Qt::UTC).toString(QStringLiteral("yy-MM-dd hh:mm")));

    // Change, and a payment to an own key without a label, sit under the
    // fixture key that funded them.
    const QString strFunding = QString::fromStdString(CTovrikAddress(ChainFixtureKey().GetPubKey().GetID()).ToString());
    QCOMPARE(RowOf(tree, vPaid[1])->parent()->text(CoinControlDialog::COLUMN_ADDRESS), strFunding);
    QCOMPARE(RowOf(tree, vPaid[1])->text(CoinControlDialog::COLUMN_LABEL), QStringLiteral("(change)"));
    QCOMPARE(RowOf(tree, vPaid[1])->text(CoinControlDialog::COLUMN_ADDRESS), strBare);
    QTreeWidgetItem* rowChange = nullptr;
    // The transaction has a third output besides the two payments; whichever index is neither of
    // theirs is the change.
    for (unsigned int n = 0; n < wtx.vout.size(); n++)
        if (n != vPaid[0].n && n != vPaid[1].n) rowChange = RowOf(tree, COutPoint(wtx.GetHash(), n));
    QVERIFY(rowChange);
    QCOMPARE(rowChange->parent()->text(CoinControlDialog::COLUMN_ADDRESS), strFunding);
    QCOMPARE(rowChange->text(CoinControlDialog::COLUMN_LABEL), QStringLiteral("(change)"));
    QCOMPARE(rowChange->toolTip(CoinControlDialog::COLUMN_LABEL),
             QStringLiteral("change from 50%2 off (") + strFunding + QStringLiteral(")"));
    QVERIFY(!rowChange->text(CoinControlDialog::COLUMN_ADDRESS).isEmpty());

    // List mode: every output at the top, with its own label and address.
    dialog.findChild<QRadioButton*>(QStringLiteral("radioListMode"))->setChecked(true);
    // Without groups the top level holds the outputs alone.
    QCOMPARE(tree->topLevelItemCount(), static_cast<int>(f.Available().size()));
    // Fetched again because the change of mode rebuilt the tree and the earlier row pointers are
    // no longer valid.
    rowLabelled = RowOf(tree, vPaid[0]);
    QVERIFY(!rowLabelled->parent());
    QCOMPARE(rowLabelled->text(CoinControlDialog::COLUMN_LABEL), QStringLiteral("savings"));
    QCOMPARE(rowLabelled->text(CoinControlDialog::COLUMN_ADDRESS), strLabelled);
    QCOMPARE(RowOf(tree, vPaid[1])->text(CoinControlDialog::COLUMN_LABEL), QStringLiteral("(change)"));
    QCOMPARE(RowOf(tree, vPaid[1])->text(CoinControlDialog::COLUMN_ADDRESS), strBare);
    QVERIFY(tree->alternatingRowColors());
}

void CoinControlTests::sortingByHiddenKeys()
{
    CGuiWalletFixture& f = Fixture();
    // 9 and 10 are chosen because their texts sort the wrong way round, "10.00" before "9.00";
    // only a numeric order puts them right.
    const std::vector<COutPoint> vPaid = f.Pay({{f.NewKey("alpha"), 9 * COIN}, {f.NewKey("beta"), 10 * COIN}});
    CoinControlDialog dialog;
    dialog.setModel(f.Model());
    dialog.findChild<QRadioButton*>(QStringLiteral("radioListMode"))->setChecked(true);
    // Shown so that the header has its real geometry for the simulated clicks.
    dialog.show();
    QTreeWidget* tree = Tree(&dialog);
    QHeaderView* header = tree->header();
    // Works in list mode, where outputs sit at the top level; a nested row would give -1.
    const auto indexOf = [&](const COutPoint& outpoint) { return tree->indexOfTopLevelItem(RowOf(tree, outpoint)); };
    // Reads the padded key in the order shown; the padding is trimmed before the conversion.
    const auto amounts = [&]() {
        std::vector<qint64> v;
        for (int i = 0; i < tree->topLevelItemCount(); i++)
            v.push_back(tree->topLevelItem(i)->text(CoinControlDialog::COLUMN_AMOUNT_INT64).trimmed().toLongLong());
        return v;
    };

    // At opening: the hidden amount key, largest first, shown on "Amount".
    QCOMPARE(header->sortIndicatorSection(), int(CoinControlDialog::COLUMN_AMOUNT));
    // The sort runs on the hidden column while the indicator sits on the visible one, so the two
    // have to be checked apart.
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    std::vector<qint64> v = amounts();
    // Sorted when read backwards means largest first; equal amounts may stand in either order.
    QVERIFY(std::is_sorted(v.rbegin(), v.rend()));
    QVERIFY(indexOf(vPaid[1]) < indexOf(vPaid[0]));

    // Amount: smallest first, then largest first again; 9 sorts before 10 as a number.
    ClickHeader(tree, CoinControlDialog::COLUMN_AMOUNT);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    v = amounts();
    QVERIFY(std::is_sorted(v.begin(), v.end()));
    QVERIFY(indexOf(vPaid[0]) < indexOf(vPaid[1]));
    ClickHeader(tree, CoinControlDialog::COLUMN_AMOUNT);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(indexOf(vPaid[1]) < indexOf(vPaid[0]));

    // The check-box column sorts nothing and keeps the indicator.
    ClickHeader(tree, CoinControlDialog::COLUMN_CHECKBOX);
    // Qt moves the indicator to a clicked section by itself, so the dialog has to put it back
    // here.
    QCOMPARE(header->sortIndicatorSection(), int(CoinControlDialog::COLUMN_AMOUNT));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(indexOf(vPaid[1]) < indexOf(vPaid[0]));

    // Label sorts ascending first; date and priority descending first.
    ClickHeader(tree, CoinControlDialog::COLUMN_LABEL);
    QCOMPARE(header->sortIndicatorSection(), int(CoinControlDialog::COLUMN_LABEL));
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // "alpha" was paid first and "beta" second, so label order is the reverse of the amount order
    // before it.
    QVERIFY(indexOf(vPaid[0]) < indexOf(vPaid[1]));
    ClickHeader(tree, CoinControlDialog::COLUMN_DATE);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    ClickHeader(tree, CoinControlDialog::COLUMN_PRIORITY);
    QCOMPARE(header->sortIndicatorSection(), int(CoinControlDialog::COLUMN_PRIORITY));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The keys are padded to equal length, so comparing them as strings compares the priorities.
    QVERIFY(tree->topLevelItem(0)->text(CoinControlDialog::COLUMN_PRIORITY_INT64) >=
            tree->topLevelItem(1)->text(CoinControlDialog::COLUMN_PRIORITY_INT64));
    // The sort survives a rebuild.
    dialog.findChild<QRadioButton*>(QStringLiteral("radioTreeMode"))->setChecked(true);
    // Returning to tree mode fills the tree anew, which must not fall back to the opening sort on
    // the amount.
    QCOMPARE(header->sortIndicatorSection(), int(CoinControlDialog::COLUMN_PRIORITY));
}

void CoinControlTests::checkingAndSelectAll()
{
    CGuiWalletFixture& f = Fixture();
    CoinControlDialog dialog;
    dialog.setModel(f.Model());
    QTreeWidget* tree = Tree(&dialog);
    const std::vector<QTreeWidgetItem*> vRows = OutputRows(tree);
    // With a single output, "one checked" and "all checked" would be the same and select-all could
    // not be told apart.
    QVERIFY(vRows.size() >= 2);

    vRows[0]->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
    // Changing the state from code must reach both the shared selection and the labels, with no
    // click involved.
    QCOMPARE(CoinControlDialog::coinControl->selectedOutputs.size(), size_t(1));
    QCOMPARE(LabelText(&dialog, "labelCoinControlQuantity"), QStringLiteral("1"));
    vRows[0]->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Unchecked);
    QVERIFY(!CoinControlDialog::coinControl->HasSelectedOutputs());
    QCOMPARE(LabelText(&dialog, "labelCoinControlQuantity"), QStringLiteral("0"));

    // One output checked: select all unchecks everything; again, it checks everything.
    vRows[0]->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
    QPushButton* selectAll = dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSelectAll"));
    selectAll->click();
    QVERIFY(!CoinControlDialog::coinControl->HasSelectedOutputs());
    QCOMPARE(LabelText(&dialog, "labelCoinControlQuantity"), QStringLiteral("0"));
    selectAll->click();
    QCOMPARE(CoinControlDialog::coinControl->selectedOutputs.size(), vRows.size());
    QCOMPARE(LabelText(&dialog, "labelCoinControlQuantity"), QString::number(vRows.size()));
    // A bulk check must not leave the tree disabled afterwards.
    QVERIFY(tree->isEnabled());
    // Checking an address row checks its outputs, which arrive one by one.
    selectAll->click();
    QTreeWidgetItem* group = vRows[0]->parent();
    QVERIFY(group);
    group->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
    // The click before cleared the selection, so it now holds this group's outputs and no others.
    QCOMPARE(CoinControlDialog::coinControl->selectedOutputs.size(), size_t(group->childCount()));
}

void CoinControlTests::disabledRowsCannotBeChecked()
{
    // A coinstake still maturing is listed disabled; checking it, directly or
    // through its group or select all, leaves it out of the selection.
    CGuiWalletFixture& f = Fixture();
    CoinControlDialog dialog;
    dialog.setModel(f.Model());
    QTreeWidget* tree = Tree(&dialog);
    QTreeWidgetItem* group = OutputRows(tree).front()->parent();
    // An invented row placed in an existing group, so the test need not produce a real maturing
    // coinstake.
    QTreeWidgetItem* immature = new QTreeWidgetItem(group);
    // Checkable but without Qt::ItemIsEnabled, the one flag this test is about.
    immature->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    immature->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Unchecked);
    const COutPoint outpoint(uint256(777), 1);
    // The hash and index texts make this an output row in the dialog's eyes; they name a
    // transaction that is not in the wallet.
    immature->setText(CoinControlDialog::COLUMN_TXHASH, QString::fromStdString(outpoint.hash.GetHex()));
    immature->setText(CoinControlDialog::COLUMN_VOUT_INDEX, QStringLiteral("1"));

    immature->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
    // The state is set back to unchecked, so the box does not claim a selection that was refused.
    QCOMPARE(immature->checkState(CoinControlDialog::COLUMN_CHECKBOX), Qt::Unchecked);
    QVERIFY(!CoinControlDialog::coinControl->IsOutputSelected(outpoint.hash, outpoint.n));
    group->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
    QVERIFY(!CoinControlDialog::coinControl->IsOutputSelected(outpoint.hash, outpoint.n));
    // One child stays unchecked, so the group cannot become fully checked.
    QCOMPARE(group->checkState(CoinControlDialog::COLUMN_CHECKBOX), Qt::PartiallyChecked);
    // childCount() includes the invented row, which is the one left out.
    QCOMPARE(CoinControlDialog::coinControl->selectedOutputs.size(), size_t(group->childCount() - 1));
    // Just inside: the same row enabled is selected.
    immature->setFlags(immature->flags() | Qt::ItemIsEnabled);
    immature->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
    QVERIFY(CoinControlDialog::coinControl->IsOutputSelected(outpoint.hash, outpoint.n));
}

void CoinControlTests::selectionOutlivesTheDialog()
{
    CGuiWalletFixture& f = Fixture();
    const CKeyID keyGroup = f.NewKey("two outputs");
    // Two payments to one key share a group, and the third has its own, which gives a partly and a
    // wholly selected group to compare.
    const std::vector<COutPoint> vPaid = f.Pay({{keyGroup, 3 * COIN}, {keyGroup, 4 * COIN}, {f.NewKey("one"), 5 * COIN}});
    {
        CoinControlDialog dialog;
        dialog.setModel(f.Model());
        QTreeWidget* tree = Tree(&dialog);
        RowOf(tree, vPaid[0])->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
        RowOf(tree, vPaid[2])->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
    }
    // The first dialog is destroyed by now, yet its two choices are still in the static selection.
    QCOMPARE(CoinControlDialog::coinControl->selectedOutputs.size(), size_t(2));
    CoinControlDialog dialog;
    dialog.setModel(f.Model());
    QTreeWidget* tree = Tree(&dialog);
    for (QTreeWidgetItem* row : OutputRows(tree)) {
        // Every other output in the shared wallet must come up unchecked, not just the second
        // payment of this test.
        const bool fSelected = row == RowOf(tree, vPaid[0]) || row == RowOf(tree, vPaid[2]);
        QCOMPARE(row->checkState(CoinControlDialog::COLUMN_CHECKBOX), fSelected ? Qt::Checked : Qt::Unchecked);
    }
    QCOMPARE(LabelText(&dialog, "labelCoinControlQuantity"), QStringLiteral("2"));
    // A partly selected group opens; a wholly selected one stays closed.
    QTreeWidgetItem* partGroup = RowOf(tree, vPaid[0])->parent();
    QCOMPARE(partGroup->checkState(CoinControlDialog::COLUMN_CHECKBOX), Qt::PartiallyChecked);
    QVERIFY(partGroup->isExpanded());
    QTreeWidgetItem* fullGroup = RowOf(tree, vPaid[2])->parent();
    QCOMPARE(fullGroup->checkState(CoinControlDialog::COLUMN_CHECKBOX), Qt::Checked);
    QVERIFY(!fullGroup->isExpanded());
}

void CoinControlTests::keys()
{
    CGuiWalletFixture& f = Fixture();
    const CKeyID keyGroup = f.NewKey("keys");
    const std::vector<COutPoint> vPaid = f.Pay({{keyGroup, 3 * COIN}, {keyGroup, 4 * COIN}});
    // Selected before the dialog opens, so that the group starts out partly checked.
    CoinControlDialog::coinControl->SelectOutput(vPaid[0]);
    bool fAccepted = false;
    // exec() blocks in the first function, so the key presses have to come from the second, which
    // runs while the dialog is open.
    const bool fOpened = WithModalWidget(
        [&]() {
            CoinControlDialog dialog;
            dialog.setModel(f.Model());
            fAccepted = dialog.exec() == QDialog::Accepted;
        },
        [&](QWidget* modal) {
            QTreeWidget* tree = Tree(modal);
            QTreeWidgetItem* group = RowOf(tree, vPaid[0])->parent();
            // A failed check in here returns from this function alone and not from the test.
            QCOMPARE(group->checkState(CoinControlDialog::COLUMN_CHECKBOX), Qt::PartiallyChecked);
            // Space on a partly checked group checks all of its outputs.
            tree->setCurrentItem(group);
            QTest::keyClick(tree, Qt::Key_Space);
            QVERIFY(CoinControlDialog::coinControl->IsOutputSelected(vPaid[1].hash, vPaid[1].n));
            // Space on a checked output unchecks it.
            tree->setCurrentItem(RowOf(tree, vPaid[0]));
            QTest::keyClick(tree, Qt::Key_Space);
            QVERIFY(!CoinControlDialog::coinControl->IsOutputSelected(vPaid[0].hash, vPaid[0].n));
            // QDialog rejects on Escape by default; this dialog is expected to accept, since the
            // selection has already taken effect.
            QTest::keyClick(tree, Qt::Key_Escape);
        });
    QVERIFY(fOpened);
    QVERIFY(fAccepted);
}

void CoinControlTests::copyActions()
{
    CGuiWalletFixture& f = Fixture();
    const CKeyID keyGroup = f.NewKey("copied");
    const std::vector<COutPoint> vPaid = f.Pay({{keyGroup, 3 * COIN}});
    const QString strAddress = QString::fromStdString(CTovrikAddress(keyGroup).ToString());
    CoinControlDialog dialog;
    dialog.setModel(f.Model());
    // The context menu is placed by the row's position, which needs a dialog that has been laid
    // out.
    dialog.show();
    QTreeWidget* tree = Tree(&dialog);
    QTreeWidgetItem* row = RowOf(tree, vPaid[0]);
    // A row inside a closed group has no position to open a menu on.
    row->parent()->setExpanded(true);

    // An output on its group's own address copies the group's label and address.
    QCOMPARE(CopyFromMenu(dialog, row, QStringLiteral("Copy label")), QStringLiteral("copied"));
    QCOMPARE(CopyFromMenu(dialog, row, QStringLiteral("Copy address")), strAddress);
    QCOMPARE(CopyFromMenu(dialog, row, QStringLiteral("Copy amount")), QStringLiteral("3.00"));
    bool fEnabled = false;
    QCOMPARE(CopyFromMenu(dialog, row, QStringLiteral("Copy transaction ID"), &fEnabled),
             QString::fromStdString(vPaid[0].hash.GetHex()));
    QVERIFY(fEnabled);
    // fEnabled is true from the call before, so finding it false shows that the action was there
    // and disabled: an address row stands for no single transaction.
    CopyFromMenu(dialog, row->parent(), QStringLiteral("Copy transaction ID"), &fEnabled);
    QVERIFY(!fEnabled);
    // A change row copies "(change)".
    const CWalletTx& wtx = f.Wallet().mapWallet.at(vPaid[0].hash);
    // The transaction has two outputs, so 1 - n is the other one: payment at 0 gives change at 1,
    // and the reverse.
    QTreeWidgetItem* rowChange = RowOf(tree, COutPoint(wtx.GetHash(), 1 - vPaid[0].n));
    QVERIFY(rowChange);
    rowChange->parent()->setExpanded(true);
    QCOMPARE(CopyFromMenu(dialog, rowChange, QStringLiteral("Copy label")), QStringLiteral("(change)"));

    // The summary: amounts without their unit, the rest whole.
    const auto copySummary = [&](const char* pszLabel, const QString& strAction) {
        QApplication::clipboard()->clear();
        for (QAction* action : Label(&dialog, pszLabel)->actions())
            if (action->text() == strAction) action->trigger();
        return QApplication::clipboard()->text();
    };
    QCOMPARE(copySummary("labelCoinControlFee", QStringLiteral("Copy fee")), QStringLiteral("0.00"));
    QCOMPARE(copySummary("labelCoinControlQuantity", QStringLiteral("Copy quantity")), QStringLiteral("0"));
    // No payment is entered, so two outputs are assumed: 180 + 2 * 34 + 10 = 258 bytes.
    row->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
    // New keys of this wallet are uncompressed: 180 bytes of input.
    QCOMPARE(copySummary("labelCoinControlBytes", QStringLiteral("Copy bytes")), QStringLiteral("~258"));
    QCOMPARE(copySummary("labelCoinControlAmount", QStringLiteral("Copy amount")), QStringLiteral("3.00"));
    // 300000000 - 10000 = 299990000, shown without the trailing zeros.
    QCOMPARE(copySummary("labelCoinControlAfterFee", QStringLiteral("Copy after fee")), QStringLiteral("2.9999"));
    QCOMPARE(copySummary("labelCoinControlLowOutput", QStringLiteral("Copy low output")), QStringLiteral("no"));
    QCOMPARE(copySummary("labelCoinControlPriority", QStringLiteral("Copy priority")),
             LabelText(&dialog, "labelCoinControlPriority"));
    // Without a payment there is no change to speak of, although 3 QRV are selected.
    QCOMPARE(copySummary("labelCoinControlChange", QStringLiteral("Copy change")), QStringLiteral("0.00"));
}

// In English and in every translation each column is as wide as its title
// and as the fixed texts it shows ("(no label)", "(change)").
void CoinControlTests::columnsHoldTheirTexts()
{
    // Through variables: the translation tools are not to take them for the test's own.
    const char* const pszContext = "CoinControlDialog";
    const char* const apszFixed[] = {"(no label)", "(change)"};
    QStringList vLanguages = QDir(QStringLiteral(":/translations")).entryList();
    // The empty name stands for English, which runs without a translator.
    vLanguages.prepend(QString());
    for (const QString& lang : vLanguages) {
        QTranslator translator;
        if (!lang.isEmpty()) {
            QVERIFY(translator.load(lang, QStringLiteral(":/translations/")));
            // Installed before the dialog is built, because its titles are translated during
            // construction.
            QCoreApplication::installTranslator(&translator);
        }
        // No model is set: widths are judged on the titles and the two rows added by hand.
        CoinControlDialog dialog;
        QTreeWidget* tree = Tree(&dialog);
        auto* row = new QTreeWidgetItem(tree);
        row->setText(CoinControlDialog::COLUMN_LABEL, QCoreApplication::translate(pszContext, apszFixed[0]));
        auto* change = new QTreeWidgetItem(tree);
        change->setText(CoinControlDialog::COLUMN_LABEL, QCoreApplication::translate(pszContext, apszFixed[1]));
        for (int column = CoinControlDialog::COLUMN_CHECKBOX; column <= CoinControlDialog::COLUMN_PRIORITY; column++) {
            // Names the language, column and title in the failure message, as one loop covers them
            // all.
            const QString strWhere = QStringLiteral("%1 column %2 (%3)")
                                         .arg(lang.isEmpty() ? QStringLiteral("en") : lang)
                                         .arg(column)
                                         .arg(tree->headerItem()->text(column));
            QVERIFY2(tree->columnWidth(column) >= tree->header()->sectionSizeHint(column), qPrintable(strWhere));
            // QTreeView makes this function protected while its base class has it public. The call
            // is virtual, so the tree's own version still answers.
            QVERIFY2(tree->columnWidth(column) >= static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(column),
                     qPrintable(strWhere));
        }
        // Taken out before the next language, so that translations do not pile up. In the English
        // round it was not installed, and the call does nothing.
        QCoreApplication::removeTranslator(&translator);
    }
}

QUORVANE_QT_TEST_MAIN(CoinControlTests)
#include "coincontrol_tests.moc"
