// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "transactionview.h"

#include "placeholderpage.h"

#include <QVBoxLayout>

TransactionView::TransactionView(QWidget* parent) : QWidget(parent), model(nullptr)
{
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PlaceholderPage(tr("Transactions"), this));
}

void TransactionView::setModel(WalletModel* modelIn)
{
    model = modelIn;
}

void TransactionView::exportClicked() {}

void TransactionView::focusTransaction(const QModelIndex&) {}

void TransactionView::showDetails() {}
