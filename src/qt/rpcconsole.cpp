// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "rpcconsole.h"

#include "clientmodel.h"

#include <QFormLayout>
#include <QLabel>

RPCConsole::RPCConsole(QWidget* parent)
    : QDialog(parent), clientModel(nullptr), clientName(new QLabel(this)), clientVersion(new QLabel(this)),
      startupTime(new QLabel(this)), numberOfConnections(new QLabel(this)), numberOfBlocks(new QLabel(this))
{
    setWindowTitle(tr("Quorvane - Debug window"));
    QFormLayout* form = new QFormLayout(this);
    form->addRow(tr("Client name"), clientName);
    form->addRow(tr("Client version"), clientVersion);
    form->addRow(tr("Startup time"), startupTime);
    form->addRow(tr("Number of connections"), numberOfConnections);
    form->addRow(tr("Current number of blocks"), numberOfBlocks);
    resize(640, 200);
}

void RPCConsole::setClientModel(ClientModel* model)
{
    clientModel = model;
    if (!model) return;
    clientName->setText(model->clientName());
    clientVersion->setText(model->formatFullVersion());
    startupTime->setText(model->formatClientStartupTime());
    numberOfConnections->setNum(model->getNumConnections());
    numberOfBlocks->setNum(model->getNumBlocks());
    connect(model, &ClientModel::numConnectionsChanged, numberOfConnections, qOverload<int>(&QLabel::setNum));
    connect(model, &ClientModel::numBlocksChanged, numberOfBlocks, [this](int count, int) { numberOfBlocks->setNum(count); });
}
