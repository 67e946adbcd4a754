// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "transactionfilterproxy.h"

#include "transactionrecord.h"
#include "transactiontablemodel.h"

#include <algorithm>

const QDateTime TransactionFilterProxy::MIN_DATE = QDateTime::fromTime_t(0);
const QDateTime TransactionFilterProxy::MAX_DATE = QDateTime::fromTime_t(0xFFFFFFFF);

TransactionFilterProxy::TransactionFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent), dateFrom(MIN_DATE), dateTo(MAX_DATE), typeFilter(ANY_TYPE), minAmount(0),
      limitRows(-1), showInactive(true)
{
}

bool TransactionFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Each role is computed when asked, the label from the address book: the
    // cheap tests go first and the search reads only what it needs.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!showInactive) {
        const int status = index.data(TransactionTableModel::RecordStateRole).toInt();
        if (status == RecordStatus::StateConflicted || status == RecordStatus::StateNotAccepted) return false;
    }
    const int type = index.data(TransactionTableModel::RecordTypeRole).toInt();
    if (type < 0 || type > 31 || !(typeBit(type) & typeFilter)) return false;
    const QDateTime datetime = index.data(TransactionTableModel::RecordDateRole).toDateTime();
    if (datetime < dateFrom || datetime > dateTo) return false;
    if (!addrPrefix.isEmpty() &&
        !index.data(TransactionTableModel::RecordAddressRole).toString().contains(addrPrefix, Qt::CaseInsensitive) &&
        !index.data(TransactionTableModel::RecordLabelRole).toString().contains(addrPrefix, Qt::CaseInsensitive))
        return false;
    return qAbs(index.data(TransactionTableModel::NetAmountRole).toLongLong()) >= minAmount;
}

void TransactionFilterProxy::setDateRange(const QDateTime& from, const QDateTime& to)
{
    dateFrom = from;
    dateTo = to;
    invalidateFilter();
}

void TransactionFilterProxy::setAddressPrefix(const QString& addrPrefixIn)
{
    addrPrefix = addrPrefixIn;
    invalidateFilter();
}

void TransactionFilterProxy::setTypeFilter(quint32 modes)
{
    typeFilter = modes;
    invalidateFilter();
}

void TransactionFilterProxy::setMinAmount(qint64 minimum)
{
    minAmount = minimum;
    invalidateFilter();
}

void TransactionFilterProxy::setLimit(int limit)
{
    limitRows = limit;
}

void TransactionFilterProxy::setShowInactive(bool showInactiveIn)
{
    showInactive = showInactiveIn;
    invalidateFilter();
}

int TransactionFilterProxy::rowCount(const QModelIndex& parent) const
{
    const int count = QSortFilterProxyModel::rowCount(parent);
    return limitRows != -1 ? std::min(count, limitRows) : count;
}
