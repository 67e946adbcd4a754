// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_CLIENTMODEL_H
#define QUORVANE_QT_CLIENTMODEL_H

#include <QDateTime>
#include <QObject>
#include <QString>

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <vector>

class OptionsModel;
class QTimer;

/** When the program was loaded (GetTime), before main runs. */
extern const int64_t nClientStartupTime;

/** The interface's view of the node: peers, heights, the newest block's time,
 *  alerts, warnings and the client's name and version. Heights are polled every
 *  500 ms and announced only when they change; connection counts and alerts
 *  come from the core's signals, queued to the GUI thread, so every signal of
 *  the model is emitted there. A poll that finds the chain lock busy is
 *  skipped, so block processing never stalls the window. GUI thread only. */
class ClientModel : public QObject
{
    Q_OBJECT

public:
    /** optionsModel is not owned and must outlive the model. */
    explicit ClientModel(OptionsModel* optionsModel, QObject* parent = nullptr);

    OptionsModel* getOptionsModel() const { return optionsModel; }

    /** Connected peers (takes cs_vNodes). */
    int getNumConnections() const;
    /** The best height. */
    int getNumBlocks() const;
    /** The best height at the first call, from then on. */
    int getNumBlocksAtStartup();
    /** The height peers report (takes cs_main). */
    int getNumBlocksOfPeers() const;
    /** The best block's time; 2014-02-24 06:00:00 UTC before there is one. */
    QDateTime getLastBlockDate() const;
    bool isTestNet() const;
    /** Whether the chain is still catching up (takes cs_main). */
    bool inInitialBlockDownload() const;
    /** The status bar's warning text. */
    QString getStatusBarWarnings() const;

    QString formatFullVersion() const;
    QString formatBuildDate() const;
    QString clientName() const;
    /** The start-up time as the interface writes dates (GUIUtil::dateTimeStr). */
    QString formatClientStartupTime() const;

signals:
    void numConnectionsChanged(int count);
    void numBlocksChanged(int count, int countOfPeers);
    void error(const QString& title, const QString& message, bool modal);

public slots:
    void updateTimer();
    void updateNumConnections(int numConnections);
    /** hash: the alert's hash in hex; status: a ChangeType. */
    void updateAlert(const QString& hash, int status);

private:
    OptionsModel* optionsModel;
    int lastHeight;
    int lastPeersHeight;
    QString lastWarnings; // a new warning (a failed wallet write) redraws the status too
    int startupHeight;
    QTimer* refreshTimer;
    // Last, so that the core's signals are let go before anything else.
    std::vector<boost::signals2::scoped_connection> coreConnections;

    void subscribeToCoreSignals();
};

#endif // QUORVANE_QT_CLIENTMODEL_H
