// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The display units: the unit table, formatting and parsing, and the list model.

#include "qttest_util.h"
#include "tovrikunits.h"

#include "main_records.h"

#include <QStandardItemModel>

#include <limits>

// Checks the static conversions of TovrikUnits against literal expected values, then against each
// other, and last the same class as a list model. Qt Test calls each slot ending in _data first
// and then runs the slot of the same name once per row, so the columns a _data slot declares must
// match the QFETCH names and types in its partner. Amounts are integers in base units, and a unit
// is a small integer id. The slots share no members, so a case can be added or run alone without
// regard to the others.
class UnitsTests : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void format_data();
    void format();
    void parse_data();
    void parse();
    void parseFailureLeavesResult();
    void roundTripsTheMoneyRange();
    void listModel();
};

// For the valid units the columns depend on each other: factor is 10 to the power of decimals, and
// amountDigits is the number of whole digits MAX_MONEY has in that unit. 26298000 QRV has 8
// digits, the same sum in mQRV 11 and in uQRV 14, so decimals and amountDigits add up to 16 each
// time.
void UnitsTests::table_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<qint64>("factor");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("amountDigits");
    QTest::newRow("QRV") << 0 << true << "QRV" << "<qt><nobr>Whole Quorvane unit </ nobr><br /><qt/>"
                         << qint64(100000000) << 8 << 8;
    QTest::newRow("mQRV") << 1 << true << "mQRV" << "<qt><nobr>Milli-Quorvane unit (1 / 1,000) </ nobr><br /><qt/>"
                          << qint64(100000) << 5 << 11;
    // The Greek small letter mu, not the micro sign U+00B5.
    QTest::newRow("uQRV") << 2 << true << QString::fromUtf8("\xCE\xBCQRV")
                          << "<qt><nobr>Micro-Quorvane unit (1 / 1,000,000) </ nobr><br /><qt/>" << qint64(100) << 2
                          << 14;
    // The ids just past either end of 0 to 2. They still report the QRV factor, not 0, although
    // decimals is 0, so the power-of-ten relation does not hold here.
    QTest::newRow("3") << 3 << false << "???" << "???" << qint64(100000000) << 0 << 0;
    QTest::newRow("-1") << -1 << false << "???" << "???" << qint64(100000000) << 0 << 0;
}

void UnitsTests::table()
{
    QFETCH(int, unit);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(qint64, factor);
    QFETCH(int, decimals);
    QFETCH(int, amountDigits);
    QCOMPARE(TovrikUnits::valid(unit), valid);
    QCOMPARE(TovrikUnits::name(unit), name);
    QCOMPARE(TovrikUnits::description(unit), description);
    QCOMPARE(TovrikUnits::factor(unit), factor);
    QCOMPARE(TovrikUnits::decimals(unit), decimals);
    QCOMPARE(TovrikUnits::amountDigits(unit), amountDigits);
    // Does not depend on the row. The comparison covers the order too, which the list model's row
    // numbers rest on.
    QCOMPARE(TovrikUnits::availableUnits(), (QList<TovrikUnits::Unit>{TovrikUnits::QRV, TovrikUnits::mQRV, TovrikUnits::uQRV}));
}

void UnitsTests::format_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << qint64(0) << false << "0.00";
    QTest::newRow("zero never signed") << 0 << qint64(0) << true << "0.00";
    QTest::newRow("two digits kept") << 0 << qint64(150000000) << false << "1.50";
    QTest::newRow("all eight") << 0 << qint64(123456789) << false << "1.23456789";
    // The whole part is 0 and cannot carry the sign, so the minus has to come from the amount
    // itself.
    QTest::newRow("one base unit below zero") << 0 << qint64(-1) << false << "-0.00000001";
    QTest::newRow("plus") << 0 << qint64(100000000) << true << "+1.00";
    QTest::newRow("minus wins over plus") << 0 << qint64(-100000000) << true << "-1.00";
    // Eight decimals give 1.23000000; zeros are dropped from the right only until two decimals
    // remain, which is also why 1.5 shows as 1.50.
    QTest::newRow("trailing zeros to the third") << 0 << qint64(123000000) << false << "1.23";
    QTest::newRow("no grouping") << 0 << qint64(MAX_MONEY) << false << "26298000.00";
    QTest::newRow("mQRV") << 1 << qint64(150000000) << false << "1500.00";
    QTest::newRow("mQRV all five") << 1 << qint64(1) << false << "0.00001";
    QTest::newRow("uQRV") << 2 << qint64(150000000) << false << "1500000.00";
    QTest::newRow("uQRV keeps both digits") << 2 << qint64(100) << false << "1.00";
    QTest::newRow("uQRV one base unit") << 2 << qint64(1) << false << "0.01";
    // The most negative amount has no signed absolute value.
    QTest::newRow("most negative") << 0 << std::numeric_limits<qint64>::min() << false << "-92233720368.54775808";
    QTest::newRow("invalid unit") << 3 << qint64(100000000) << false << "";
}

void UnitsTests::format()
{
    QFETCH(int, unit);
    QFETCH(qint64, amount);
    QFETCH(bool, plus);
    QFETCH(QString, text);
    QCOMPARE(TovrikUnits::format(unit, amount, plus), text);
}

// In rows with ok false the amount is a filler that parse() does not compare.
void UnitsTests::parse_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("amount");
    QTest::newRow("QRV") << 0 << "1.5" << true << qint64(150000000);
    QTest::newRow("mQRV") << 1 << "1.5" << true << qint64(150000);
    QTest::newRow("uQRV") << 2 << "1.5" << true << qint64(150);
    QTest::newRow("no whole part") << 0 << ".5" << true << qint64(50000000);
    QTest::newRow("no fraction") << 0 << "5." << true << qint64(500000000);
    // A missing side of the point counts as zero, even when both are missing, while a text with
    // nothing in it is refused.
    QTest::newRow("a point alone") << 0 << "." << true << qint64(0);
    QTest::newRow("whole") << 0 << "7" << true << qint64(700000000);
    QTest::newRow("eight decimals") << 0 << "1.12345678" << true << qint64(112345678);
    QTest::newRow("sign accepted") << 0 << "-1.5" << true << qint64(-150000000);
    QTest::newRow("nine decimals") << 0 << "1.123456789" << false << qint64(0);
    QTest::newRow("two points") << 0 << "1.2.3" << false << qint64(0);
    QTest::newRow("empty") << 0 << "" << false << qint64(0);
    // uQRV has two decimals, so 0.001 would be a tenth of a base unit; it is refused, not rounded.
    QTest::newRow("uQRV three decimals") << 2 << "0.001" << false << qint64(0);
    QTest::newRow("mQRV six decimals") << 1 << "0.000001" << false << qint64(0);
    // The limit depends on the unit: whole digits plus decimals may come to 18. Ten digits and 8
    // decimals fit a qint64, whereas 99999999999 QRV would be about 9.99e18 base units, above the
    // maximum of about 9.22e18. With 2 decimals, uQRV takes sixteen whole digits.
    QTest::newRow("ten whole digits") << 0 << "9999999999" << true << qint64(999999999900000000);
    QTest::newRow("eleven whole digits") << 0 << "99999999999" << false << qint64(0);
    QTest::newRow("uQRV sixteen whole digits") << 2 << "9999999999999999" << true << qint64(999999999999999900);
    QTest::newRow("uQRV seventeen whole digits") << 2 << "99999999999999999" << false << qint64(0);
    QTest::newRow("comma is no point") << 0 << "1,5" << false << qint64(0);
    QTest::newRow("not a number") << 0 << "abc" << false << qint64(0);
    QTest::newRow("sign in the fraction") << 0 << "1.-5" << false << qint64(0);
    QTest::newRow("invalid unit") << 3 << "1" << false << qint64(0);
}

void UnitsTests::parse()
{
    QFETCH(int, unit);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, amount);
    // No row expects -7, so a parse that reports success without writing the result is caught.
    qint64 nOut = -7;
    QCOMPARE(TovrikUnits::parse(unit, text, &nOut), ok);
    // The result is compared on success only, because what a failed parse leaves there depends on
    // the kind of failure; parseFailureLeavesResult() covers that.
    if (ok) QCOMPARE(nOut, amount);
    // A null target asks only whether the text is valid, and the answer must be the same.
    QCOMPARE(TovrikUnits::parse(unit, text, nullptr), ok);
}

void UnitsTests::parseFailureLeavesResult()
{
    // Refused before the conversion: the target keeps its value.
    for (const QString& text : {QString(), QStringLiteral("1.2.3"), QStringLiteral("1.123456789"),
                                QStringLiteral("99999999999")}) {
        qint64 nOut = 42;
        QVERIFY(!TovrikUnits::parse(TovrikUnits::QRV, text, &nOut));
        QCOMPARE(nOut, qint64(42));
    }
    // This variable is also used by the "abc" case below: it still holds 42 after the unit is
    // refused, so the 0 found at the end can only come from that conversion.
    qint64 nOut = 42;
    QVERIFY(!TovrikUnits::parse(7, QStringLiteral("1"), &nOut));
    QCOMPARE(nOut, qint64(42));
    // A failed conversion writes 0.
    QVERIFY(!TovrikUnits::parse(TovrikUnits::QRV, QStringLiteral("abc"), &nOut));
    QCOMPARE(nOut, qint64(0));
}

void UnitsTests::roundTripsTheMoneyRange()
{
    // 99 and 100 lie on either side of one whole uQRV, 12345678 uses every decimal of each unit,
    // and the last three reach the ends of the money range.
    const qint64 vAmounts[] = {0, 1, 99, 100, 12345678, MAX_MONEY - 1, MAX_MONEY, -MAX_MONEY};
    for (TovrikUnits::Unit unit : TovrikUnits::availableUnits()) {
        for (qint64 nAmount : vAmounts) {
            qint64 nBack = 0;
            QVERIFY(TovrikUnits::parse(unit, TovrikUnits::format(unit, nAmount), &nBack));
            QCOMPARE(nBack, nAmount);
        }
        QCOMPARE(TovrikUnits::formatWithUnit(unit, 123), TovrikUnits::format(unit, 123) + " " + TovrikUnits::name(unit));
    }
    // The loop compares formatWithUnit only with format and name, so literal texts are needed to
    // pin the result itself.
    QCOMPARE(TovrikUnits::formatWithUnit(TovrikUnits::uQRV, 123), QString::fromUtf8("1.23 \xCE\xBCQRV"));
    QCOMPARE(TovrikUnits::formatWithUnit(TovrikUnits::QRV, 150000000, true), QStringLiteral("+1.50 QRV"));
}

void UnitsTests::listModel()
{
    TovrikUnits model(nullptr);
    // Checks the model's general consistency on construction and reports a violation as a failure
    // of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(QModelIndex()), 3);
    const QModelIndex row1 = model.index(1, 0);
    QCOMPARE(model.data(row1, Qt::DisplayRole).toString(), QStringLiteral("mQRV"));
    QCOMPARE(model.data(row1, Qt::EditRole).toString(), QStringLiteral("mQRV"));
    QCOMPARE(model.data(row1, Qt::ToolTipRole).toString(), TovrikUnits::description(TovrikUnits::mQRV));
    QCOMPARE(model.data(row1, TovrikUnits::UnitIdRole), QVariant(1));
    // 256 is Qt::UserRole, the first role Qt leaves to applications.
    QCOMPARE(int(TovrikUnits::UnitIdRole), 256);
    QVERIFY(!model.data(row1, Qt::DecorationRole).isValid());
    // An index past the rows, as another model could hand out.
    QStandardItemModel other(4, 1);
    // Row 3 exists in the other model, so the index is valid and only a check of the row against
    // the three units can turn it away.
    for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::ToolTipRole), int(TovrikUnits::UnitIdRole)})
        QVERIFY(!model.data(other.index(3, 0), role).isValid());
}

QUORVANE_QT_TEST_MAIN(UnitsTests)
#include "units_tests.moc"
