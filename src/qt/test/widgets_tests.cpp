// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The shared input widgets: the amount field (typing, units, the money range),
// the validated line edit, the value combo box and the address validator.

#include "qttest_util.h"

#include "guiconstants.h"
#include "main_records.h"
#include "qvalidatedlineedit.h"
#include "qvaluecombobox.h"
#include "tovrikaddressvalidator.h"
#include "tovrikamountfield.h"
#include "tovrikunits.h"

#include <QDoubleSpinBox>
#include <QStandardItemModel>

namespace {

// The amount spin box has a style of its own even when it is not marked invalid, so the tests
// compare this exact string; a change of that style in the field has to be repeated here.
const QString STYLE_VALID_AMOUNT = QStringLiteral("border: 2px solid #000000;");

// Reaches the inner widget through the object tree, since the tests read its decimals, range and
// style directly. The pointer belongs to field and must not outlive it; findChild gives null if
// there is no such child.
QDoubleSpinBox* SpinBox(TovrikAmountField& field)
{
    return field.findChild<QDoubleSpinBox*>();
}

QValueComboBox* UnitBox(TovrikAmountField& field)
{
    return field.findChild<QValueComboBox*>();
}

} // namespace

// QtTest runs the private slots as test functions and pairs a slot with its table by the _data
// suffix, so the two must be renamed together. Each test builds its own widgets and none relies on
// another having run.
class WidgetsTests : public QObject
{
    Q_OBJECT

private slots:
    void amountFieldStartsEmptyInQRV();
    void amountFieldTypesCommaAsPoint();
    void amountFieldRescalesOnUnitChange();
    void amountFieldMoneyMaximum_data();
    void amountFieldMoneyMaximum();
    void amountFieldValidateAndLook();
    void amountFieldClearAndSignal();
    void validatedLineEdit();
    void valueComboBox();
    void addressValidator_data();
    void addressValidator();
};

void WidgetsTests::amountFieldStartsEmptyInQRV()
{
    TovrikAmountField field;
    QCOMPARE(SpinBox(field)->styleSheet(), STYLE_VALID_AMOUNT);
    QCOMPARE(UnitBox(field)->value(), QVariant(int(TovrikUnits::QRV)));
    QCOMPARE(UnitBox(field)->toolTip(), TovrikUnits::description(TovrikUnits::QRV));
    QCOMPARE(SpinBox(field)->decimals(), 8);
    // 99999999.99999999 QRV is 9999999999999999 base units, and the maxima expected for mQRV and
    // uQRV further down are the same amount with the point moved. It lies above MAX_MONEY, so the
    // box itself lets a too large amount be typed and validate() has to refuse it.
    QCOMPARE(SpinBox(field)->maximum(), 99999999.99999999);
    QCOMPARE(SpinBox(field)->minimum(), 0.0);
    QCOMPARE(field.text(), QString());
    bool fValid = true;
    // An empty field also reads as 0; the flag is what tells it from an entered zero.
    QCOMPARE(field.value(&fValid), qint64(0));
    QVERIFY(!fValid);
    QVERIFY(!field.validate());
    QCOMPARE(field.focusProxy(), SpinBox(field));
    QCOMPARE(field.focusPolicy(), Qt::TabFocus);
}

void WidgetsTests::amountFieldTypesCommaAsPoint()
{
    TovrikAmountField field;
    QTest::keyClicks(SpinBox(field), QStringLiteral("1,5"));
    // Typed text stays as it was entered, without the padding to eight decimals that setValue()
    // gives.
    QCOMPARE(field.text(), QStringLiteral("1.5"));
    bool fValid = false;
    QCOMPARE(field.value(&fValid), qint64(150000000));
    QVERIFY(fValid);
    // The period key types the point as well.
    TovrikAmountField other;
    QTest::keyClicks(SpinBox(other), QStringLiteral("2.25"));
    QCOMPARE(other.value(), qint64(225000000));
}

void WidgetsTests::amountFieldRescalesOnUnitChange()
{
    TovrikAmountField field;
    field.setValue(150000000);
    QCOMPARE(field.text(), QStringLiteral("1.50000000"));

    // The unit serves as the row number here, so the enum order and the row order of the units
    // model must agree. This goes through the combo box as a user would; setDisplayUnit() below
    // takes the other way in.
    UnitBox(field)->setCurrentIndex(TovrikUnits::mQRV);
    // The base amount stays fixed while the text is rescaled: 150000000 / 10^5 is 1500 with five
    // decimals for mQRV, and 150000000 / 10^2 is 1500000 with two for uQRV.
    QCOMPARE(field.text(), QStringLiteral("1500.00000"));
    QCOMPARE(field.value(), qint64(150000000));
    QCOMPARE(SpinBox(field)->decimals(), 5);
    QCOMPARE(SpinBox(field)->maximum(), 99999999999.99999);
    QCOMPARE(UnitBox(field)->toolTip(), TovrikUnits::description(TovrikUnits::mQRV));

    UnitBox(field)->setCurrentIndex(TovrikUnits::uQRV);
    QCOMPARE(field.text(), QStringLiteral("1500000.00"));
    QCOMPARE(field.value(), qint64(150000000));
    QCOMPARE(SpinBox(field)->maximum(), 99999999999999.99);

    field.setValue(100000000);
    field.setDisplayUnit(TovrikUnits::QRV);
    QCOMPARE(field.text(), QStringLiteral("1.00000000"));
    field.setDisplayUnit(TovrikUnits::uQRV);
    QCOMPARE(field.text(), QStringLiteral("1000000.00"));
    QCOMPARE(field.value(), qint64(100000000));

    // Without an amount the new unit starts empty.
    TovrikAmountField empty;
    empty.setDisplayUnit(TovrikUnits::mQRV);
    QCOMPARE(empty.text(), QString());
}

void WidgetsTests::amountFieldMoneyMaximum_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("justAbove");
    // The second text is one step higher in the last decimal the unit shows, which is exactly one
    // base unit in every row.
    QTest::newRow("QRV") << int(TovrikUnits::QRV) << "26298000.00000000" << "26298000.00000001";
    QTest::newRow("mQRV") << int(TovrikUnits::mQRV) << "26298000000.00000" << "26298000000.00001";
    QTest::newRow("uQRV") << int(TovrikUnits::uQRV) << "26298000000000.00" << "26298000000000.01";
}

void WidgetsTests::amountFieldMoneyMaximum()
{
    QFETCH(int, unit);
    QFETCH(QString, maximum);
    QFETCH(QString, justAbove);

    // The whole money range fits the spin box exactly in every unit: the
    // largest amounts come back to the base unit after the floating-point trip.
    TovrikAmountField field;
    field.setDisplayUnit(unit);
    // MAX_MONEY is 2629800000000000 base units, below 2^53, so a double still separates
    // neighbouring amounts. In QRV, for example, doubles near 26298000 lie about 0.0000000037
    // apart, finer than the last decimal of 0.00000001.
    for (qint64 nAmount : {qint64(MAX_MONEY), qint64(MAX_MONEY) - 1, qint64(1)}) {
        field.setValue(nAmount);
        QCOMPARE(field.value(), nAmount);
    }
    field.setValue(MAX_MONEY);
    QCOMPARE(field.text(), maximum);
    QVERIFY(field.validate());

    // One base unit more is no amount anyone can pay.
    field.clear();
    // clear() puts the unit back to QRV, so it has to be chosen again before typing; otherwise the
    // mQRV and uQRV texts would be entered as QRV.
    field.setDisplayUnit(unit);
    QTest::keyClicks(SpinBox(field), justAbove);
    // value() reports the excess amount as typed, without clamping it; the money range is applied
    // by validate(), which also sets the invalid look.
    QCOMPARE(field.value(), qint64(MAX_MONEY) + 1);
    QVERIFY(!field.validate());
    QCOMPARE(SpinBox(field)->styleSheet(), QString(STYLE_INVALID));

    // Amounts carry over between units unchanged up to the maximum.
    field.setValue(MAX_MONEY - 1);
    // Each pass converts from the unit left by the one before, so an error would carry on. In QRV
    // the amount reads 26297999.99999999, where a rounding slip in the last place would show.
    for (TovrikUnits::Unit other : TovrikUnits::availableUnits()) {
        field.setDisplayUnit(other);
        QCOMPARE(field.value(), qint64(MAX_MONEY) - 1);
    }
}

void WidgetsTests::amountFieldValidateAndLook()
{
    TovrikAmountField field;
    field.setText(QStringLiteral("0"));
    QCOMPARE(field.text(), QStringLiteral("0.00000000"));
    // Zero is a proper number and is reformatted as one, yet it is refused as an amount; a single
    // base unit is enough to pass.
    QVERIFY(!field.validate());
    QCOMPARE(SpinBox(field)->styleSheet(), QString(STYLE_INVALID));
    field.setValue(1);
    QVERIFY(field.validate());
    QCOMPARE(SpinBox(field)->styleSheet(), STYLE_VALID_AMOUNT);

    // Text that is no number reads as 0; a unit change marks the field valid.
    field.setText(QStringLiteral("abc"));
    QCOMPARE(field.value(), qint64(0));
    field.setValid(false);
    field.setDisplayUnit(TovrikUnits::mQRV);
    QCOMPARE(SpinBox(field)->styleSheet(), STYLE_VALID_AMOUNT);

    // Getting the focus clears the invalid look.
    field.setValid(false);
    QFocusEvent focusIn(QEvent::FocusIn);
    // sendEvent() delivers before it returns and does not take ownership, so the event can live on
    // the stack and the style can be checked at once, without a visible or active window.
    QApplication::sendEvent(SpinBox(field), &focusIn);
    QCOMPARE(SpinBox(field)->styleSheet(), STYLE_VALID_AMOUNT);
}

void WidgetsTests::amountFieldClearAndSignal()
{
    TovrikAmountField field;
    QSignalSpy spy(&field, &TovrikAmountField::textChanged);
    field.setDisplayUnit(TovrikUnits::uQRV);
    field.setValue(12345);
    // How many signals one change emits is left open; only that there is at least one.
    QVERIFY(spy.count() > 0);
    QCOMPARE(field.property("value").toLongLong(), qint64(12345));
    field.setProperty("value", qint64(500));
    // The property takes base units whatever unit is shown: 500 at 100 per uQRV reads 5.00.
    QCOMPARE(field.text(), QStringLiteral("5.00"));

    field.clear();
    QCOMPARE(field.text(), QString());
    QCOMPARE(UnitBox(field)->value(), QVariant(int(TovrikUnits::QRV)));

    QLineEdit before;
    QWidget* next = field.setupTabChain(&before);
    // The spin box comes back, not the unit box, so that is the widget a caller continues the tab
    // order from.
    QCOMPARE(next, static_cast<QWidget*>(SpinBox(field)));
}

void WidgetsTests::validatedLineEdit()
{
    QValidatedLineEdit edit;
    QCOMPARE(edit.styleSheet(), QString());
    edit.setValid(false);
    QCOMPARE(edit.styleSheet(), QString(STYLE_INVALID));
    // A second false applies nothing: a look set in between stays.
    edit.setStyleSheet(QStringLiteral("color: blue;"));
    edit.setValid(false);
    QCOMPARE(edit.styleSheet(), QStringLiteral("color: blue;"));

    QTest::keyClick(&edit, Qt::Key_A);
    // Typing takes the mark off and restores the look from before it, which was empty; the blue
    // set while the field was marked is dropped with it.
    QCOMPARE(edit.styleSheet(), QString());
    QCOMPARE(edit.text(), QStringLiteral("a"));

    edit.setValid(false);
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(&edit, &focusIn);
    QCOMPARE(edit.styleSheet(), QString());

    edit.setValid(false);
    edit.clear();
    QCOMPARE(edit.styleSheet(), QString());
    QCOMPARE(edit.text(), QString());

    // A look of its own is kept under the mark and after it.
    edit.setStyleSheet(QStringLiteral("padding: 3px;"));
    edit.setValid(false);
    // The mark is appended to the widget's own style, so it wins where both set the same property,
    // and the saved part can be put back unchanged.
    QCOMPARE(edit.styleSheet(), QStringLiteral("padding: 3px;") + QString(STYLE_INVALID));
    edit.setValid(true);
    QCOMPARE(edit.styleSheet(), QStringLiteral("padding: 3px;"));
}

void WidgetsTests::valueComboBox()
{
    QValueComboBox box;
    // The box is the parent of the model and deletes it.
    box.setModel(new TovrikUnits(&box));
    QSignalSpy spy(&box, &QValueComboBox::valueChanged);
    QCOMPARE(box.value(), QVariant(int(TovrikUnits::QRV)));

    box.setValue(int(TovrikUnits::uQRV));
    QCOMPARE(box.currentIndex(), 2);
    QCOMPARE(box.property("value"), QVariant(int(TovrikUnits::uQRV)));
    QCOMPARE(spy.count(), 1);

    // No row holds 7, so the selection is emptied rather than kept, value() turns into an invalid
    // QVariant, and the change is still announced.
    box.setValue(7);
    QCOMPARE(box.currentIndex(), -1);
    QVERIFY(!box.value().isValid());
    QCOMPARE(spy.count(), 2);

    // Another role gives another value.
    box.setRole(Qt::DisplayRole);
    box.setValue(QStringLiteral("mQRV"));
    QCOMPARE(box.currentIndex(), 1);
    QCOMPARE(box.value(), QVariant(QStringLiteral("mQRV")));
}

void WidgetsTests::addressValidator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<int>("state");
    const int ACCEPTABLE = QValidator::Acceptable, INTERMEDIATE = QValidator::Intermediate,
              INVALID = QValidator::Invalid;
    QTest::newRow("white space removed") << " 1AbC\t" << "1AbC" << ACCEPTABLE;
    // All 58 characters of the base58 alphabet, which leaves out 0, I, O and l; the next four rows
    // try those. Only characters are judged: 1AbC passes though it is no complete address.
    QTest::newRow("whole alphabet")
        << "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"
        << "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz" << ACCEPTABLE;
    QTest::newRow("zero") << "1A0" << "1A0" << INVALID;
    QTest::newRow("capital I") << "1AI" << "1AI" << INVALID;
    QTest::newRow("capital O") << "O1A" << "O1A" << INVALID;
    QTest::newRow("small l") << "l" << "l" << INVALID;
    QTest::newRow("punctuation") << "1A+" << "1A+" << INVALID;
    // The state follows from the text left after stripping, so blanks alone count as empty:
    // unfinished, not wrong.
    QTest::newRow("spaces only") << "   " << "" << INTERMEDIATE;
    QTest::newRow("empty") << "" << "" << INTERMEDIATE;
    // U+200B and U+FEFF are format characters, for which QChar::isSpace() is false, so a plain
    // white space test would not remove them.
    QTest::newRow("zero width space") << QString::fromUtf8("1A\u200BbC") << "1AbC" << ACCEPTABLE;
    QTest::newRow("byte-order mark") << QString::fromUtf8("\uFEFF1AbC") << "1AbC" << ACCEPTABLE;
    QTest::newRow("no-break space and line feed")
        << QString::fromUtf8("1A\u00A0b\nC\u2028") << "1AbC" << ACCEPTABLE;
    QTest::newRow("letter beyond ASCII") << QString::fromUtf8("1A\u00E9") << QString::fromUtf8("1A\u00E9") << INVALID;
    // Unicode counts this as a digit and the é above as a letter, so the check must compare with
    // the ASCII alphabet and not ask for the character class.
    QTest::newRow("fullwidth digit") << QString::fromUtf8("1\uFF11") << QString::fromUtf8("1\uFF11") << INVALID;
}

void WidgetsTests::addressValidator()
{
    QFETCH(QString, input);
    QFETCH(QString, corrected);
    QFETCH(int, state);
    TovrikAddressValidator validator;
    int pos = 1;
    // validate() takes the text by reference and strips it in place, hence the comparison of input
    // afterwards. The cursor position is left as passed, even where the text became shorter.
    QCOMPARE(int(validator.validate(input, pos)), state);
    QCOMPARE(input, corrected);
    QCOMPARE(pos, 1);
}

// The Q_OBJECT class is defined in a .cpp, so the moc output is included after it to supply its
// meta-object code.
QUORVANE_QT_TEST_MAIN(WidgetsTests)
#include "widgets_tests.moc"
