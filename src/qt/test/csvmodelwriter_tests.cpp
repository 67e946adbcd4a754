// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The CSV export writer: byte-exact files for quoting, empty values, value
// types and the guard against spreadsheet formulas; a title-only file; and a
// file that cannot be opened.

#include "qttest_util.h"

#include "csvmodelwriter.h"

#include <QDateTime>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {

// Opens without the Text flag, so "\r" and "\n" arrive as they were written. The fallback
// "(unreadable)" equals none of the expected files, which begin with a quote, so a missing file
// fails the comparison and shows why.
QByteArray ReadAll(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("(unreadable)");
    return file.readAll();
}

// One row per value: column 0 holds it in the display role, column 1 the
// same value in the user role.
QStandardItemModel* OneColumnModel(const QList<QVariant>& values, QObject* parent)
{
    // The model starts with no rows and belongs to the parent, so the caller does not delete it.
    QStandardItemModel* model = new QStandardItemModel(0, 2, parent);
    for (const QVariant& value : values) {
        QStandardItem* item = new QStandardItem();
        // The variant is stored with its own type: a bool, a qlonglong or a QDateTime reaches the
        // writer as such, not as text already converted here.
        item->setData(value, Qt::DisplayRole);
        // The model takes ownership of both items. The second carries no data, so a column read
        // from it gives an empty field on each row.
        model->appendRow({item, new QStandardItem()});
    }
    return model;
}

} // namespace

// The slots share only the temporary folder. Each writes under its own file names, so none depends
// on what another left there.
class CSVModelWriterTests : public QObject
{
    Q_OBJECT

private slots:
    void fieldsQuotedAndGuarded();
    void labelAndAddressColumns();
    void titlesOnlyWithoutRows();
    void unopenableFileRefused();

private:
    // Lives as long as the test object; the folder and the files in it are removed when it is
    // destroyed.
    QTemporaryDir dir;
};

void CSVModelWriterTests::fieldsQuotedAndGuarded()
{
    struct Case {
        const char* pszName;
        QVariant value;
        const char* pszField; // as written, quotes included
    };
    // Each field is enclosed in quotes and inner quotes are doubled, so the three characters "a"
    // become """a""". The date-time loses its 321 milliseconds. The typed integer keeps its
    // leading minus without a guard, while text with a minus escapes it only if it reads as an
    // amount: -12.50 stays, -2+3 gets the apostrophe.
    const Case vCases[] = {
        {"quote, a, quote", QStringLiteral("\"a\""), "\"\"\"a\"\"\""},
        {"comma", QStringLiteral("a,b"), "\"a,b\""},
        {"line break and blanks", QStringLiteral(" a\nb "), "\" a\nb \""},
        {"empty", QString(), "\"\""},
        {"no data", QVariant(), "\"\""},
        {"bool", true, "\"true\""},
        {"integer", qlonglong(-500000000), "\"-500000000\""},
        {"date-time", QDateTime(QDate(2014, 2, 24), QTime(6, 5, 4, 321)), "\"2014-02-24T06:05:04\""},
        // A spreadsheet would run these: a leading ' keeps them text.
        {"=", QStringLiteral("=HYPERLINK(\"x\")"), "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+", QStringLiteral("+1+cmd"), "\"'+1+cmd\""},
        {"-", QStringLiteral("-2+3"), "\"'-2+3\""},
        {"@", QStringLiteral("@SUM(A1)"), "\"'@SUM(A1)\""},
        {"tab", QStringLiteral("\t=1"), "\"'\t=1\""},
        {"carriage return", QStringLiteral("\r=1"), "\"'\r=1\""},
        {"a lone minus", QStringLiteral("-"), "\"'-\""},
        // Just inside: numbers stay numbers, and the characters elsewhere are plain.
        {"negative amount text", QStringLiteral("-12.50"), "\"-12.50\""},
        {"positive amount text", QStringLiteral("+0.01"), "\"+0.01\""},
        {"plain amount text", QStringLiteral("7"), "\"7\""},
        {"formula characters inside", QStringLiteral("a=b+c-d@e"), "\"a=b+c-d@e\""},
        {"leading blank", QStringLiteral(" =1"), "\" =1\""},
    };
    // Keeps the order of the cases, so that row n of the file belongs to case n.
    QList<QVariant> values;
    for (const Case& c : vCases)
        values << c.value;
    QStandardItemModel* model = OneColumnModel(values, this);

    const QString strPath = dir.filePath(QStringLiteral("fields.csv"));
    CSVModelWriter writer(strPath);
    writer.setModel(model);
    writer.addColumn(QStringLiteral("Value"), 0, Qt::DisplayRole);
    // Titles pass through the same guard and quoting as values. Column 1 has nothing in the user
    // role, hence the "" that ends each expected row.
    writer.addColumn(QStringLiteral("=Title \"q\""), 1, Qt::UserRole);
    QVERIFY(writer.write());

    // The title line and each row, the last included, end in a single "\n".
    QByteArray expected("\"Value\",\"'=Title \"\"q\"\"\"\n");
    for (const Case& c : vCases)
        expected += QByteArray(c.pszField) + ",\"\"\n";
    const QByteArray actual = ReadAll(strPath);
    // Names the first case whose row is missing. The leading "\n" ties the match to the start of a
    // row. Extra or reordered rows can pass this search, so the full comparison below is still
    // needed.
    if (actual != expected) {
        for (const Case& c : vCases)
            QVERIFY2(actual.contains(QByteArray("\n") + c.pszField + ",\"\"\n"), c.pszName);
    }
    QCOMPARE(actual, expected);

    // Written again, the file is replaced, not appended to.
    QVERIFY(writer.write());
    QCOMPARE(ReadAll(strPath), expected);
}

void CSVModelWriterTests::labelAndAddressColumns()
{
    QStandardItemModel model(0, 2);
    // The empty label must still be written as "", or the address would move into the first
    // column.
    model.appendRow({new QStandardItem(QString()), new QStandardItem(QStringLiteral("QRVaddr1"))});
    model.appendRow({new QStandardItem(QStringLiteral("shop, main")), new QStandardItem(QStringLiteral("QRVaddr2"))});
    const QString strPath = dir.filePath(QStringLiteral("addresses.csv"));
    CSVModelWriter writer(strPath);
    writer.setModel(&model);
    writer.addColumn(QStringLiteral("Label"), 0, Qt::EditRole);
    writer.addColumn(QStringLiteral("Address"), 1, Qt::EditRole);
    QVERIFY(writer.write());
    QCOMPARE(ReadAll(strPath), QByteArray("\"Label\",\"Address\"\n\"\",\"QRVaddr1\"\n\"shop, main\",\"QRVaddr2\"\n"));
}

void CSVModelWriterTests::titlesOnlyWithoutRows()
{
    // No setModel() call: writing without a model succeeds and leaves just the titles, in the
    // order of the addColumn() calls. The model columns 1 and 4 leave no gap in the file.
    const QString strNoModel = dir.filePath(QStringLiteral("nomodel.csv"));
    CSVModelWriter noModel(strNoModel);
    noModel.addColumn(QStringLiteral("Date"), 1, Qt::EditRole);
    noModel.addColumn(QStringLiteral("Amount"), 4, Qt::EditRole);
    QVERIFY(noModel.write());
    QCOMPARE(ReadAll(strNoModel), QByteArray("\"Date\",\"Amount\"\n"));

    QStandardItemModel empty(0, 5);
    const QString strEmpty = dir.filePath(QStringLiteral("empty.csv"));
    CSVModelWriter emptyWriter(strEmpty);
    emptyWriter.setModel(&empty);
    emptyWriter.addColumn(QStringLiteral("Date"), 1, Qt::EditRole);
    QVERIFY(emptyWriter.write());
    QCOMPARE(ReadAll(strEmpty), QByteArray("\"Date\"\n"));
}

void CSVModelWriterTests::unopenableFileRefused()
{
    // The parent folder does not exist. Without a model a titles-only file would be written
    // successfully, so the false result here comes from the failed open.
    const QString strPath = dir.filePath(QStringLiteral("no such folder/out.csv"));
    CSVModelWriter writer(strPath);
    writer.addColumn(QStringLiteral("Label"), 0, Qt::EditRole);
    QVERIFY(!writer.write());
    QVERIFY(!QFile::exists(strPath));
    // A folder in the file's place cannot be opened as one either.
    CSVModelWriter onFolder(dir.path());
    QVERIFY(!onFolder.write());
}

QUORVANE_QT_TEST_MAIN(CSVModelWriterTests)
#include "csvmodelwriter_tests.moc"
