// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_ADDRESSTABLEMODEL_H
#define QUORVANE_QT_ADDRESSTABLEMODEL_H

#include <QAbstractTableModel>

class CWallet;
class WalletModel;

/** The wallet's address book as a table of label and address. In this version
 *  it lists no rows yet. GUI thread only. */
class AddressTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    AddressTableModel(CWallet* wallet, WalletModel* parent);

    enum ColumnIndex {
        Label = 0,
        Address = 1
    };

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    /** An entry of the address book changed; status is a ChangeType. */
    void updateEntry(const QString& address, const QString& label, bool isMine, int status);
};

#endif // QUORVANE_QT_ADDRESSTABLEMODEL_H
