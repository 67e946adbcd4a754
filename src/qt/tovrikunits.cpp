// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "tovrikunits.h"

#include <QStringList>

namespace {

// A joined whole part and fraction longer than this could overflow 64 bits.
const int MAX_PARSE_DIGITS = 18;

} // namespace

TovrikUnits::TovrikUnits(QObject* parent) : QAbstractListModel(parent), unitlist(availableUnits())
{
}

QList<TovrikUnits::Unit> TovrikUnits::availableUnits()
{
    // The order here is the row order of the model. A further unit also needs its cases in valid,
    // name, description and factor, and the formulas in decimals and amountDigits fit only the ids
    // 0 to 2: an id 3 would give -1 decimals.
    return QList<Unit>() << QRV << mQRV << uQRV;
}

bool TovrikUnits::valid(int unit)
{
    return unit == QRV || unit == mQRV || unit == uQRV;
}

QString TovrikUnits::name(int unit)
{
    switch (unit) {
    case QRV: return QStringLiteral("QRV");
    case mQRV: return QStringLiteral("mQRV");
    // The mu is given by its code point, so the text does not depend on the encoding of the source
    // file.
    case uQRV: return QString(QChar(0x03BC)) + QStringLiteral("QRV");
    default: return QStringLiteral("???");
    }
}

QString TovrikUnits::description(int unit)
{
    // The closing tags are written as the tool tips have always carried them.
    switch (unit) {
    case QRV: return tr("<qt><nobr>Whole Quorvane unit </ nobr><br /><qt/>");
    case mQRV: return tr("<qt><nobr>Milli-Quorvane unit (1 / 1,000) </ nobr><br /><qt/>");
    case uQRV: return tr("<qt><nobr>Micro-Quorvane unit (1 / 1,000,000) </ nobr><br /><qt/>");
    default: return QStringLiteral("???");
    }
}

// For a valid unit this is 10 to the power of decimals(unit), such as 100000 with 5 digits. format
// divides by the factor and pads by the digits, so the two must change together.
qint64 TovrikUnits::factor(int unit)
{
    switch (unit) {
    case mQRV: return 100000;
    case uQRV: return 100;
    default: return 100000000;
    }
}

int TovrikUnits::decimals(int unit)
{
    return valid(unit) ? 8 - 3 * unit : 0;
}

int TovrikUnits::amountDigits(int unit)
{
    // With decimals this makes 16 digits for each valid unit, which stays within MAX_PARSE_DIGITS.
    return valid(unit) ? 8 + 3 * unit : 0;
}

QString TovrikUnits::format(int unit, qint64 amount, bool fPlus)
{
    if (!valid(unit)) return QString();
    // Unsigned, so that the most negative amount has an absolute value too.
    const quint64 nAbs = amount < 0 ? 0 - quint64(amount) : quint64(amount);
    const quint64 nFactor = quint64(factor(unit));
    // The sign is added to the text later, not carried through the division: -50 in uQRV has the
    // whole part 0, and the minus of "-0.50" would be lost.
    QString strWhole = QString::number(nAbs / nFactor);
    QString strFraction = QString::number(nAbs % nFactor).rightJustified(decimals(unit), QLatin1Char('0'));

    // Drops trailing zeros down to two digits: 100010000 in QRV has the fraction "00010000", which
    // becomes "0001" and gives "1.0001".
    int nKeep = strFraction.size();
    while (nKeep > 2 && strFraction.at(nKeep - 1) == QLatin1Char('0'))
        nKeep--;
    strFraction.truncate(nKeep);

    if (amount < 0)
        strWhole.prepend(QLatin1Char('-'));
    else if (fPlus && amount > 0)
        strWhole.prepend(QLatin1Char('+'));
    return strWhole + QLatin1Char('.') + strFraction;
}

QString TovrikUnits::formatWithUnit(int unit, qint64 amount, bool fPlus)
{
    return format(unit, amount, fPlus) + QLatin1Char(' ') + name(unit);
}

bool TovrikUnits::parse(int unit, const QString& text, qint64* pnOut)
{
    if (!valid(unit) || text.isEmpty()) return false;
    const QStringList vParts = text.split(QLatin1Char('.'));
    if (vParts.size() > 2) return false;
    const QString strWhole = vParts.at(0);
    const QString strFraction = vParts.size() > 1 ? vParts.at(1) : QString();
    if (strFraction.size() > decimals(unit)) return false;

    // Padding the fraction to its full width turns the text into base units without floating
    // point: "1.5" in mQRV becomes "1" + "50000", so 150000. A missing whole part works too, as in
    // ".5".
    const QString strJoined = strWhole + strFraction.leftJustified(decimals(unit), QLatin1Char('0'));
    if (strJoined.size() > MAX_PARSE_DIGITS) return false;

    bool fOk = false;
    // Letters and a sign after the point are refused here: "1.-5" is joined to a text with a minus
    // inside, which is no number.
    const qint64 nValue = strJoined.toLongLong(&fOk, 10);
    if (pnOut) *pnOut = nValue;
    return fOk;
}

int TovrikUnits::rowCount(const QModelIndex& parent) const
{
    // A list: the units are rows of the root and have no children.
    return parent.isValid() ? 0 : unitlist.size();
}

QVariant TovrikUnits::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= unitlist.size()) return QVariant();
    const Unit unit = unitlist.at(row);
    switch (role) {
    case Qt::EditRole:
    case Qt::DisplayRole: return name(unit);
    case Qt::ToolTipRole: return description(unit);
    // Stored as a plain int, so that a reader gets the id with toInt().
    case UnitIdRole: return int(unit);
    default: return QVariant();
    }
}
