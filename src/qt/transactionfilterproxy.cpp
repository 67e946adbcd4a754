// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "transactionfilterproxy.h"

#include "transactionrecord.h"
#include "transactiontablemodel.h"

#include <algorithm>

// These two are set up at run time, before the constructor below can use them only if the proxy is
// not itself a static object of another source file.
const QDateTime TransactionFilterProxy::MIN_DATE = QDateTime::fromTime_t(0);
const QDateTime TransactionFilterProxy::MAX_DATE = QDateTime::fromTime_t(0xFFFFFFFF);

TransactionFilterProxy::TransactionFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent), dateFrom(MIN_DATE), dateTo(MAX_DATE), typeFilter(ANY_TYPE), minAmount(0),
      limitRows(-1), showInactive(true)
{
    // Set in the body because the members are initialized in the order of their declaration, and
    // msecsFrom and msecsTo are declared before the dates they are derived from.
    msecsFrom = dateFrom.toMSecsSinceEpoch();
    msecsTo = dateTo.toMSecsSinceEpoch();
}

void TransactionFilterProxy::setSourceModel(QAbstractItemModel* model)
{
    // Cuts every connection from the old source to this object, including the lambdas below, so
    // that its later changes cannot clear keys read from the new source.
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    forgetRows();
    // Connected before the base proxy connects its own handlers, so that the
    // rows it tests again after a change are read afresh.
    if (model) {
        // The keys are stored by row number. Any change that can shift rows would leave keys at
        // the wrong rows, so these five signals drop them all.
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, [this]() { forgetRows(); });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this]() { forgetRows(); });
        connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, [this]() { forgetRows(); });
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this]() { forgetRows(); });
        connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, [this]() { forgetRows(); });
        // Changed data moves no rows, so only the keys of the reported range are read again.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) { forgetRows(topLeft, bottomRight); });
    }
    QSortFilterProxyModel::setSourceModel(model);
}

void TransactionFilterProxy::setRowCacheEnabled(bool enabled)
{
    rowCacheEnabled = enabled;
    forgetRows();
    invalidateFilter();
}

void TransactionFilterProxy::refilter()
{
    // Rows hidden or shown all through a long sorted table would reach the
    // views as one removal or insertion per run of rows, each costing the
    // table a pass over all of its rows; one layout change costs one pass.
    if (rowCacheEnabled)
        invalidate();
    else
        invalidateFilter();
}

void TransactionFilterProxy::forgetRows()
{
    rowKeys.clear();
}

void TransactionFilterProxy::forgetRows(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    // Only rows of the root are cached, so changes below another parent concern no key.
    if (topLeft.parent().isValid()) return;
    // With an empty cache this is -1 and the loop does not run. Rows beyond the cached ones are
    // cut off in the same way.
    const int last = std::min(bottomRight.row(), rowKeys.size() - 1);
    for (int row = std::max(topLeft.row(), 0); row <= last; row++) rowKeys[row].valid = false;
}

const TransactionFilterProxy::RowKey& TransactionFilterProxy::rowKey(int sourceRow, const QModelIndex& sourceParent) const
{
    // A size that differs from the source's row count means the keys were dropped or never made.
    // All slots then start as not valid and are filled one by one as rows are tested.
    if (rowKeys.size() != sourceModel()->rowCount(sourceParent)) rowKeys = QVector<RowKey>(sourceModel()->rowCount(sourceParent));
    // The result refers into rowKeys, so it must not be kept across a call that clears or replaces
    // the vector.
    RowKey& key = rowKeys[sourceRow];
    if (key.valid) return key;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    key.type = index.data(TransactionTableModel::RecordTypeRole).toInt();
    key.msecs = index.data(TransactionTableModel::RecordDateRole).toDateTime().toMSecsSinceEpoch();
    // The amount is kept without its sign, so a minimum of 100 accepts both 150 received and 150
    // sent.
    key.absAmount = qAbs(index.data(TransactionTableModel::NetAmountRole).toLongLong());
    key.addressFolded = index.data(TransactionTableModel::RecordAddressRole).toString().toCaseFolded();
    key.labelFolded = index.data(TransactionTableModel::RecordLabelRole).toString().toCaseFolded();
    key.valid = true;
    return key;
}

bool TransactionFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The cache has no slot for a child row or a negative row, so those take the uncached path,
    // which has to apply the same conditions.
    if (!rowCacheEnabled || sourceParent.isValid() || sourceRow < 0) return filterAcceptsRowPlain(sourceRow, sourceParent);
    if (!showInactive) {
        // Read from the source each time and not kept in the key, since the state of a transaction
        // can change while its other values stay the same.
        const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
        const int status = index.data(TransactionTableModel::RecordStateRole).toInt();
        if (status == RecordStatus::StateConflicted || status == RecordStatus::StateNotAccepted) return false;
    }
    const RowKey& key = rowKey(sourceRow, sourceParent);
    // The range test must come first, because shifting a 32-bit value by a negative count or by
    // more than 31 is undefined. Type 3, for example, passes if the mask contains the bit 8.
    if (key.type < 0 || key.type > 31 || !(typeBit(key.type) & typeFilter)) return false;
    if (key.msecs < msecsFrom || key.msecs > msecsTo) return false;
    // The search text was folded in setAddressPrefix and the key's texts in rowKey, so a plain
    // search ignores case. A match in either text is enough.
    if (!addrPrefixFolded.isEmpty() && !key.addressFolded.contains(addrPrefixFolded) &&
        !key.labelFolded.contains(addrPrefixFolded))
        return false;
    return key.absAmount >= minAmount;
}

bool TransactionFilterProxy::filterAcceptsRowPlain(int sourceRow, const QModelIndex& sourceParent) const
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
    // The cached path compares these numbers and the plain path the dates, so both pairs must be
    // set before refilter runs.
    msecsFrom = dateFrom.toMSecsSinceEpoch();
    msecsTo = dateTo.toMSecsSinceEpoch();
    refilter();
}

void TransactionFilterProxy::setAddressPrefix(const QString& addrPrefixIn)
{
    addrPrefix = addrPrefixIn;
    // The folded copy serves the cached path and the original the plain one; they must change
    // together.
    addrPrefixFolded = addrPrefix.toCaseFolded();
    refilter();
}

void TransactionFilterProxy::setTypeFilter(quint32 modes)
{
    typeFilter = modes;
    refilter();
}

void TransactionFilterProxy::setMinAmount(qint64 minimum)
{
    minAmount = minimum;
    refilter();
}

void TransactionFilterProxy::setLimit(int limit)
{
    limitRows = limit;
}

void TransactionFilterProxy::setShowInactive(bool showInactiveIn)
{
    showInactive = showInactiveIn;
    refilter();
}

int TransactionFilterProxy::rowCount(const QModelIndex& parent) const
{
    // The cap counts rows after filtering and in the current sort order: with 500 accepted rows
    // and a limit of 5 the first 5 are reported. It hides the rest without changing what the
    // filter accepts.
    const int count = QSortFilterProxyModel::rowCount(parent);
    return limitRows != -1 ? std::min(count, limitRows) : count;
}
