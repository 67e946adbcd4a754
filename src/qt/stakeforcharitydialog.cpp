// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "stakeforcharitydialog.h"

StakeForCharityDialog::StakeForCharityDialog(QWidget* parent)
    : PlaceholderPage(tr("Charity"), parent), model(nullptr)
{
}

void StakeForCharityDialog::setModel(WalletModel* modelIn)
{
    model = modelIn;
}

void StakeForCharityDialog::setAddress(const QString& addressIn)
{
    address = addressIn;
}

void StakeForCharityDialog::updateMessageColor() {}
