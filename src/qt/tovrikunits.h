// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TOVRIKUNITS_H
#define QUORVANE_QT_TOVRIKUNITS_H

// The display units of amounts: the whole QRV and two fractions of it. Every
// amount the interface shows or reads passes through here, as signed 64-bit
// base units; "." is the only decimal point and there is no grouping.

#include <QAbstractListModel>
#include <QList>
#include <QString>

/** The unit table, its text conversions (static, stateless, callable from any
 *  thread) and a list model of the units for a combo box (GUI thread). */
class TovrikUnits : public QAbstractListModel
{
    Q_OBJECT

public:
    /** Unit ids; any other id is invalid. */
    enum Unit {
        QRV = 0,
        mQRV = 1,
        uQRV = 2
    };

    /** The item-data role that carries the unit id. */
    enum RoleIndex {
        UnitIdRole = Qt::UserRole
    };

    explicit TovrikUnits(QObject* parent);

    /** The ids 0, 1, 2, in that order. */
    static QList<Unit> availableUnits();
    static bool valid(int unit);
    /** "QRV", "mQRV", "μQRV" (Greek mu); "???" for an invalid unit. */
    static QString name(int unit);
    /** Rich-text tool tip of the unit; "???" for an invalid unit. */
    static QString description(int unit);
    /** Base units per display unit; 100,000,000 for an invalid unit. */
    static qint64 factor(int unit);
    /** Fraction digits the unit can show (8, 5, 2); 0 for an invalid unit. */
    static int decimals(int unit);
    /** Digits allowed before the point in an input field (8, 11, 14); 0 when invalid. */
    static int amountDigits(int unit);

    /** The amount without the unit's name, keeping at least two fraction digits:
     *  "-" for negative amounts, "+" for positive ones only with fPlus. Empty text
     *  for an invalid unit. */
    static QString format(int unit, qint64 amount, bool fPlus = false);
    /** format, one space and the unit's name, such as "1.50 QRV". */
    static QString formatWithUnit(int unit, qint64 amount, bool fPlus = false);
    /** Reads text in the unit into base units. False for an invalid unit, empty
     *  text, more than one point, more fraction digits than the unit shows or more
     *  than 18 digits in all, leaving *pnOut untouched; otherwise the base-10
     *  conversion decides, and *pnOut (when given) gets its value, 0 on failure.
     *  A leading sign is accepted: callers that need a positive amount check it. */
    static bool parse(int unit, const QString& text, qint64* pnOut);

    /** The number of units (3) under the root; items have no children. */
    int rowCount(const QModelIndex& parent) const override;
    /** Display and edit: the name; tool tip: the description; UnitIdRole: the id. */
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<TovrikUnits::Unit> unitlist;
};

#endif // QUORVANE_QT_TOVRIKUNITS_H
