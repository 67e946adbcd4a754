// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TRANSACTIONFILTERPROXY_H
#define QUORVANE_QT_TRANSACTIONFILTERPROXY_H

#include <QDateTime>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVector>

/** A sorting proxy over the transaction table that shows the rows within a
 *  date range (both ends included), of the chosen record types, whose address
 *  or label contains the search text (any case, anywhere), whose absolute
 *  amount reaches the minimum and, unless asked to, not conflicted or refused
 *  ones; it can cap the rows it reports. Reads the source's roles only. GUI
 *  thread only. */
class TransactionFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TransactionFilterProxy(QObject* parent = nullptr);

    static const QDateTime MIN_DATE; // Unix time 0
    static const QDateTime MAX_DATE; // Unix time 4294967295
    static const quint32 ANY_TYPE = 0xFFFFFFFF;
    /** The type mask bit of a record type code. */
    static quint32 typeBit(int type) { return 1u << type; }

    // Each setter re-filters, but setLimit, which the next rowCount applies.
    void setDateRange(const QDateTime& from, const QDateTime& to);
    void setAddressPrefix(const QString& addrPrefix);
    void setTypeFilter(quint32 modes);
    void setMinAmount(qint64 minimum);
    /** At most limit rows reported; -1 for all. */
    void setLimit(int limit);
    void setShowInactive(bool showInactive);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    /** Connects the row cache to the source's changes before the base proxy
     *  handles them. */
    void setSourceModel(QAbstractItemModel* sourceModel) override;
    /** With false every test reads the source's roles again and a changed
     *  setting only re-filters, as before the row cache; the rows shown are
     *  the same (rows of equal sort keys may stand in another order). */
    void setRowCacheEnabled(bool enabled);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;

private:
    // What the filter reads of a source row that only a change of the row
    // itself changes (its address, its label, its type, time and amount),
    // with the search texts case-folded once; the status is read each time.
    struct RowKey {
        bool valid = false;
        int type = 0;
        qint64 msecs = 0;
        qint64 absAmount = 0;
        QString addressFolded;
        QString labelFolded;
    };
    const RowKey& rowKey(int sourceRow, const QModelIndex& sourceParent) const;
    bool filterAcceptsRowPlain(int sourceRow, const QModelIndex& sourceParent) const;
    /** Tests every row again after a setting changed (and sorts again). */
    void refilter();
    void forgetRows();
    void forgetRows(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    mutable QVector<RowKey> rowKeys; // by source row of the root
    bool rowCacheEnabled = true;
    QString addrPrefixFolded;
    qint64 msecsFrom;
    qint64 msecsTo;
    QDateTime dateFrom;
    QDateTime dateTo;
    QString addrPrefix;
    quint32 typeFilter;
    qint64 minAmount;
    int limitRows;
    bool showInactive;
};

#endif // QUORVANE_QT_TRANSACTIONFILTERPROXY_H
