// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "statisticspage.h"

StatisticsPage::StatisticsPage(QWidget* parent) : PlaceholderPage(tr("Statistics"), parent), model(nullptr) {}

void StatisticsPage::setModel(ClientModel* modelIn)
{
    model = modelIn;
}
