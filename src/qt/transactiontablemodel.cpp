// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "transactiontablemodel.h"

#include "walletmodel.h"

TransactionTableModel::TransactionTableModel(CWallet*, WalletModel* parent) : QAbstractTableModel(parent) {}

int TransactionTableModel::rowCount(const QModelIndex&) const
{
    return 0;
}

int TransactionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Amount + 1;
}

QVariant TransactionTableModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

QVariant TransactionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QVariant();
    switch (section) {
    case Status: return tr("Status");
    case Date: return tr("Date");
    case Type: return tr("Type");
    case ToAddress: return tr("Address");
    case Amount: return tr("Amount");
    default: return QVariant();
    }
}

void TransactionTableModel::updateTransaction(const QString&, int) {}
