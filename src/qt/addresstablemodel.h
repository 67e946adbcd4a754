// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_ADDRESSTABLEMODEL_H
#define QUORVANE_QT_ADDRESSTABLEMODEL_H

#include <QAbstractTableModel>
#include <QStringList>

class AddressTablePriv;
class CWallet;
class WalletModel;

/** The wallet's address book as a table of label and address, sorted by
 *  address, and the interface's only way to change the book. Its changes go to
 *  the wallet; the rows follow when the wallet's notifications arrive
 *  (updateEntry). Reading the rows takes no lock; every access to the wallet's
 *  book holds cs_walletState for that access. GUI thread only. */
class AddressTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /** wallet is not owned; parent owns the model. Fills the rows from the book. */
    AddressTableModel(CWallet* wallet, WalletModel* parent);
    ~AddressTableModel() override;

    enum ColumnIndex {
        LabelColumn = 0,
        AddressColumn = 1
    };

    enum RoleIndex {
        EntryTypeRole = Qt::UserRole // "S" for a sending entry, "R" for a receiving one
    };

    enum AddressEditStatus {
        EditOk = 0,
        EditNoChange = 1,
        EditInvalidAddress = 2,
        EditDuplicateAddress = 3,
        EditUnlockFailed = 4,
        EditKeyGenFailed = 5
    };

    static const QString Send;    // "S"
    static const QString Receive; // "R"

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /** Edit role only: a label, or the address of a sending entry. False, with
     *  the reason in lastEditStatus, when nothing was changed. */
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    /** Deletes one sending entry from the book; false for anything else. */
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /** Adds a sending entry (type Send, the given address) or a new receiving
     *  address from the key pool (type Receive; may run the passphrase dialog).
     *  The address, or empty text with the reason in lastEditStatus. */
    QString addRow(const QString& type, const QString& label, const QString& address);
    /** The book's label of address, empty when none; reads the wallet. */
    QString labelForAddress(const QString& address) const;
    /** The row whose address is exactly address, or -1. */
    int lookupAddress(const QString& address) const;
    AddressEditStatus lastEditStatus() const { return editStatus; }
    /** Announces that every cell of row changed. */
    void emitDataChanged(int row);

public slots:
    /** One address-book notification: status is a ChangeType. Mismatches with
     *  the rows are logged and ignored. */
    void updateEntry(const QString& address, const QString& label, bool isMine, int status);

private:
    WalletModel* walletModel;
    CWallet* wallet;
    AddressTablePriv* priv;
    QStringList columns;
    AddressEditStatus editStatus;

    friend class AddressTablePriv;
};

#endif // QUORVANE_QT_ADDRESSTABLEMODEL_H
