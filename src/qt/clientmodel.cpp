// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "clientmodel.h"

#include "alert.h"
#include "guiutil.h"
#include "main.h"
#include "net.h"
#include "sync.h"
#include "ui_interface.h"
#include "uint256.h"
#include "util.h"
#include "version.h"

#include <QTimer>

#include <boost/bind/bind.hpp>

const int64_t nClientStartupTime = GetTime();

namespace {

const int MODEL_UPDATE_DELAY_MS = 500;
// Shown as the newest block's time before the chain has one.
const qint64 FIRST_BLOCK_TIME = 1393221600;

// The core's handlers, on the emitting thread: each only queues a call to the
// model, which the toolkit drops when the model is gone.
void NotifyBlocksChanged(ClientModel*)
{
    // Heights reach the model by its poll.
}

void NotifyNumConnectionsChanged(ClientModel* clientmodel, int newNumConnections)
{
    QMetaObject::invokeMethod(clientmodel, "updateNumConnections", Qt::QueuedConnection, Q_ARG(int, newNumConnections));
}

void NotifyAlertChanged(ClientModel* clientmodel, const uint256& hash, ChangeType status)
{
    OutputDebugStringF("NotifyAlertChanged %s status=%i\n", hash.GetHex().c_str(), int(status));
    QMetaObject::invokeMethod(clientmodel, "updateAlert", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromStdString(hash.GetHex())), Q_ARG(int, int(status)));
}

} // namespace

ClientModel::ClientModel(OptionsModel* optionsModelIn, QObject* parent)
    : QObject(parent), optionsModel(optionsModelIn), lastHeight(0), lastPeersHeight(0), startupHeight(-1),
      refreshTimer(new QTimer(this))
{
    refreshTimer->setInterval(MODEL_UPDATE_DELAY_MS);
    refreshTimer->start();
    connect(refreshTimer, &QTimer::timeout, this, &ClientModel::updateTimer);
    subscribeToCoreSignals();
}

int ClientModel::getNumConnections() const
{
    HOLD_LOCK(cs_vNodes);
    return static_cast<int>(vNodes.size());
}

int ClientModel::getNumBlocks() const
{
    return nBestHeight.load();
}

int ClientModel::getNumBlocksAtStartup()
{
    if (startupHeight == -1) startupHeight = getNumBlocks();
    return startupHeight;
}

int ClientModel::getNumBlocksOfPeers() const
{
    HOLD_LOCK(cs_main);
    return GetNumBlocksOfPeers();
}

QDateTime ClientModel::getLastBlockDate() const
{
    // Block index entries live until the process ends, and a block's time
    // never changes: the tip's pointer is all that needs a snapshot.
    const CBlockIndex* pindex = GUIUtil::AtomicRead(pindexBest);
    return QDateTime::fromSecsSinceEpoch(pindex ? qint64(pindex->nTime) : FIRST_BLOCK_TIME);
}

bool ClientModel::isTestNet() const
{
    return fTestNet;
}

bool ClientModel::inInitialBlockDownload() const
{
    HOLD_LOCK(cs_main);
    return IsInitialBlockDownload();
}

QString ClientModel::getStatusBarWarnings() const
{
    return QString::fromStdString(GetWarnings("statusbar"));
}

QString ClientModel::formatFullVersion() const
{
    return QString::fromStdString(FormatFullVersion());
}

QString ClientModel::formatBuildDate() const
{
    return QString::fromStdString(CLIENT_DATE);
}

QString ClientModel::clientName() const
{
    return QString::fromStdString(CLIENT_NAME);
}

QString ClientModel::formatClientStartupTime() const
{
    return GUIUtil::dateTimeStr(QDateTime::fromSecsSinceEpoch(nClientStartupTime));
}

void ClientModel::updateTimer()
{
    // The peers' height needs the chain lock; while block processing holds it
    // this tick is skipped rather than freezing the window.
    int newNumBlocksOfPeers;
    {
        TRY_HOLD_LOCK(cs_main, lockMain);
        if (!lockMain) return;
        newNumBlocksOfPeers = GetNumBlocksOfPeers();
    }
    const int newNumBlocks = getNumBlocks();
    const QString newWarnings = getStatusBarWarnings();
    if (newNumBlocks == lastHeight && newNumBlocksOfPeers == lastPeersHeight && newWarnings == lastWarnings) return;
    lastHeight = newNumBlocks;
    lastPeersHeight = newNumBlocksOfPeers;
    lastWarnings = newWarnings;
    emit numBlocksChanged(newNumBlocks, newNumBlocksOfPeers);
}

void ClientModel::updateNumConnections(int numConnections)
{
    emit numConnectionsChanged(numConnections);
}

void ClientModel::updateAlert(const QString& hash, int status)
{
    if (status == CT_NEW) {
        uint256 hashAlert;
        hashAlert.SetHex(hash.toStdString());
        const CAlert alert = CAlert::getAlertByHash(hashAlert);
        if (!alert.IsNull()) emit error(tr("Network Alert"), QString::fromStdString(alert.strStatusBar), false);
    }
    // Warnings may have changed with the alert: let the views recompute them.
    emit numBlocksChanged(getNumBlocks(), getNumBlocksOfPeers());
}

void ClientModel::subscribeToCoreSignals()
{
    using boost::placeholders::_1;
    using boost::placeholders::_2;
    coreConnections.emplace_back(uiInterface.NotifyBlocksChanged.connect(boost::bind(NotifyBlocksChanged, this)));
    coreConnections.emplace_back(
        uiInterface.NotifyNumConnectionsChanged.connect(boost::bind(NotifyNumConnectionsChanged, this, _1)));
    coreConnections.emplace_back(uiInterface.NotifyAlertChanged.connect(boost::bind(NotifyAlertChanged, this, _1, _2)));
}
