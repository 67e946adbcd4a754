// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "csvmodelwriter.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// A spreadsheet runs a cell that begins with one of these as a formula.
bool StartsLikeFormula(const QString& text)
{
    // The trigger list is built once and kept, since this check runs for each string field of the
    // export.
    static const QString strTriggers = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && strTriggers.contains(text.at(0));
}

// Signed decimal numbers, such as formatted amounts, are data, not formulas.
bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression reNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return reNumber.match(text).hasMatch();
}

// Chooses a field's text before writeValue quotes it. Only string values can gain the apostrophe:
// "=A1" becomes "'=A1" and "-abc" becomes "'-abc", while the string "-0.50" is a plain number and
// passes. A value of a numeric type passes by its type alone, and a date is written in ISO form
// whatever the locale.
QString FieldText(const QVariant& value)
{
    if (value.type() == QVariant::DateTime) return value.toDateTime().toString(Qt::ISODate);
    const QString text = value.toString();
    if (value.type() != QVariant::String || !StartsLikeFormula(text) || IsPlainNumber(text)) return text;
    return QLatin1Char('\'') + text;
}

void writeValue(QTextStream& f, QString value)
{
    // Inner quotes are doubled before the outer pair is added, so a"b is written as "a""b". Commas
    // and line breaks need no escape inside the quotes.
    value.replace(QLatin1Char('"'), QLatin1String("\"\""));
    f << "\"" << value << "\"";
}

} // namespace

CSVModelWriter::CSVModelWriter(const QString& filenameIn, QObject* parent)
    : QObject(parent), filename(filenameIn), model(nullptr)
{
}

void CSVModelWriter::setModel(const QAbstractItemModel* modelIn)
{
    model = modelIn;
}

void CSVModelWriter::addColumn(const QString& title, int column, int role)
{
    columns.append(Column{title, column, role});
}

bool CSVModelWriter::write()
{
    QFile file(filename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) return false;
    QTextStream out(&file);

    const int numRows = model ? model->rowCount(QModelIndex()) : 0;
    for (int i = 0; i < columns.size(); ++i) {
        if (i != 0) out << ",";
        writeValue(out, FieldText(QVariant(columns[i].title)));
    }
    out << "\n";
    for (int j = 0; j < numRows; ++j) {
        for (int i = 0; i < columns.size(); ++i) {
            if (i != 0) out << ",";
            // An invalid index yields an empty QVariant and so an empty quoted field, which keeps
            // the columns of the row aligned.
            const QVariant data = model->index(j, columns[i].column, QModelIndex()).data(columns[i].role);
            writeValue(out, FieldText(data));
        }
        out << "\n";
    }
    // The stream has a buffer of its own; flushing it while the file is open lets a failed write
    // show in the states checked below.
    out.flush();
    file.close();
    return file.error() == QFile::NoError && out.status() == QTextStream::Ok;
}
