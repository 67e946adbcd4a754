// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "overviewpage.h"

OverviewPage::OverviewPage(QWidget* parent)
    : PlaceholderPage(tr("Overview"), parent), model(nullptr), nPeers(0)
{
}

void OverviewPage::setModel(WalletModel* modelIn)
{
    model = modelIn;
}

void OverviewPage::peerCountSafety(int nConnections)
{
    nPeers = nConnections;
}

void OverviewPage::showOutOfSyncWarning(bool) {}

void OverviewPage::updateButton() {}
