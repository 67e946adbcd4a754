// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "sendcoinsdialog.h"

#include "base58.h"
#include "guiutil.h"
#include "sendcoinsrecipient.h"

SendCoinsDialog::SendCoinsDialog(QWidget* parent) : PlaceholderPage(tr("Send"), parent), model(nullptr) {}

void SendCoinsDialog::setModel(WalletModel* modelIn)
{
    model = modelIn;
}

bool SendCoinsDialog::handleURI(const QString& uri)
{
    SendCoinsRecipient rv;
    if (!GUIUtil::parseTovrikURI(uri, &rv)) return false;
    return CTovrikAddress(rv.address.toStdString()).IsValid();
}
