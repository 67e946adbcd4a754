// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "transactiondescdialog.h"
#include "ui_transactiondescdialog.h"

#include "transactiontablemodel.h"

#include <QModelIndex>

TransactionDescDialog::TransactionDescDialog(const QModelIndex& idx, QWidget* parent)
    : QDialog(parent), ui(new Ui::TransactionDescDialog)
{
    ui->setupUi(this);
    ui->detailText->setHtml(idx.data(TransactionTableModel::DescriptionRole).toString());
}

TransactionDescDialog::~TransactionDescDialog()
{
    delete ui;
}
