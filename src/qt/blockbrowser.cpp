// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "blockbrowser.h"

BlockBrowser::BlockBrowser(QWidget* parent) : PlaceholderPage(tr("Explorer"), parent), model(nullptr) {}

void BlockBrowser::setModel(ClientModel* modelIn)
{
    model = modelIn;
}
