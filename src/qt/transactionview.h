// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TRANSACTIONVIEW_H
#define QUORVANE_QT_TRANSACTIONVIEW_H

#include <QModelIndex>
#include <QWidget>

class WalletModel;

/** The transaction history; in this version a placeholder with the interface
 *  the main window uses. GUI thread only. */
class TransactionView : public QWidget
{
    Q_OBJECT

public:
    explicit TransactionView(QWidget* parent = nullptr);

    void setModel(WalletModel* model);

signals:
    void doubleClicked(const QModelIndex& index);

public slots:
    void exportClicked();
    void focusTransaction(const QModelIndex& index);
    void showDetails();

private:
    WalletModel* model;
};

#endif // QUORVANE_QT_TRANSACTIONVIEW_H
