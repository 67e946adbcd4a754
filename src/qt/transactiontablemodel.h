// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TRANSACTIONTABLEMODEL_H
#define QUORVANE_QT_TRANSACTIONTABLEMODEL_H

#include <QAbstractTableModel>
#include <QStringList>

class CWallet;
class TransactionRecord;
class TransactionTablePriv;
class WalletModel;

/** The wallet's transaction records (one row each) as a table of five
 *  columns, ordered by transaction id. Filled from the wallet at construction
 *  and kept current by the wallet's change notifications (updateTransaction);
 *  a row's status is refreshed when it is read after a new best block, and
 *  kept as it was while the chain or the wallet is busy, so that painting
 *  never waits for block processing. GUI thread only. */
class TransactionTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /** wallet is not owned; parent owns the model and must have its address
     *  table and options model. Takes cs_main, then cs_walletState. */
    TransactionTableModel(CWallet* wallet, WalletModel* parent);
    ~TransactionTableModel() override;

    enum ColumnIndex {
        ColumnStatus = 0,
        ColumnDate = 1,
        ColumnType = 2,
        ColumnAddress = 3,
        ColumnAmount = 4
    };

    enum RoleIndex {
        RecordTypeRole = Qt::UserRole, // int
        RecordDateRole,                // QDateTime
        DescriptionRole,               // HTML of the whole wallet transaction
        RecordAddressRole,
        RecordLabelRole,
        NetAmountRole,                 // qint64 base units
        TxIdRole,                      // id in hex, "-" and the part index
        CountedRole,                   // counts in the balance
        AmountTextRole,                // the amount without brackets
        RecordStateRole                // RecordStatus::State
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;

public slots:
    /** A wallet transaction changed: hash as hex, status a ChangeType. Takes
     *  cs_main, then cs_walletState, for the whole change of the rows. */
    void updateTransaction(const QString& hash, int status);
    /** On each timer tick: after a new best height, announces the status and
     *  address columns as changed. */
    void updateConfirmations();
    /** Announces the amount column as changed. */
    void updateDisplayUnit();
    /** An address-book label changed: announces the address column (its
     *  texts and label role) as changed. */
    void updateLabels();

private:
    CWallet* wallet;
    WalletModel* walletModel;
    QStringList columns;
    TransactionTablePriv* priv;
    int heightSeen;

    QString lookupAddress(const std::string& address, bool tooltip) const;
    QVariant addressColor(const TransactionRecord* wtx) const;
    QString formatTxStatus(const TransactionRecord* wtx) const;
    QString formatTxDate(const TransactionRecord* wtx) const;
    QString formatTxType(const TransactionRecord* wtx) const;
    QString formatTxToAddress(const TransactionRecord* wtx, bool tooltip) const;
    QString formatTxAmount(const TransactionRecord* wtx, bool showUnconfirmed) const;
    QString formatTooltip(const TransactionRecord* rec) const;
    QVariant txStatusDecoration(const TransactionRecord* wtx) const;
    QVariant txAddressDecoration(const TransactionRecord* wtx) const;
    /** Announces rows 0 .. count - 1 of column as changed. */
    void emitColumnChanged(int column);

    friend class TransactionTablePriv;
};

#endif // QUORVANE_QT_TRANSACTIONTABLEMODEL_H
