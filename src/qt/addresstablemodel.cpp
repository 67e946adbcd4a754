// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "addresstablemodel.h"

#include "walletmodel.h"

AddressTableModel::AddressTableModel(CWallet*, WalletModel* parent) : QAbstractTableModel(parent) {}

int AddressTableModel::rowCount(const QModelIndex&) const
{
    return 0;
}

int AddressTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Address + 1;
}

QVariant AddressTableModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

void AddressTableModel::updateEntry(const QString&, const QString&, bool, int) {}
