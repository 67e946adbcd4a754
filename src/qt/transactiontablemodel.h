// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TRANSACTIONTABLEMODEL_H
#define QUORVANE_QT_TRANSACTIONTABLEMODEL_H

#include <QAbstractTableModel>

class CWallet;
class WalletModel;

/** The wallet's transaction records as a table of five columns. In this
 *  version it lists no rows yet: the columns and roles are those its views
 *  rely on. GUI thread only. */
class TransactionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    TransactionTableModel(CWallet* wallet, WalletModel* parent);

    enum ColumnIndex {
        Status = 0,
        Date = 1,
        Type = 2,
        ToAddress = 3,
        Amount = 4
    };

    enum RoleIndex {
        TypeRole = Qt::UserRole,
        DateRole,
        LongDescriptionRole,
        AddressRole,
        LabelRole,
        AmountRole,
        TxIDRole,
        ConfirmedRole,
        FormattedAmountRole,
        StatusRole
    };

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

public slots:
    /** A transaction of the wallet changed: hash as hex, status a ChangeType. */
    void updateTransaction(const QString& hash, int status);
};

#endif // QUORVANE_QT_TRANSACTIONTABLEMODEL_H
