// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TRANSACTIONDESCDIALOG_H
#define QUORVANE_QT_TRANSACTIONDESCDIALOG_H

#include <QDialog>

class QModelIndex;

namespace Ui {
class TransactionDescDialog;
}

/** Shows, read-only, the description of the whole wallet transaction that a
 *  row of the transaction table (or a proxy of it) belongs to, as it was when
 *  the dialog was made. An index without a description shows nothing. GUI
 *  thread only; made for one exec(). */
class TransactionDescDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TransactionDescDialog(const QModelIndex& idx, QWidget* parent = nullptr);
    ~TransactionDescDialog() override;

private:
    Ui::TransactionDescDialog* ui;
};

#endif // QUORVANE_QT_TRANSACTIONDESCDIALOG_H
