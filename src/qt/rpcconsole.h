// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_RPCCONSOLE_H
#define QUORVANE_QT_RPCCONSOLE_H

#include <QDialog>

class ClientModel;
class QLabel;

/** The debug window; in this version it shows the client's version, start
 *  time and the numbers of connections and blocks. GUI thread only. */
class RPCConsole : public QDialog
{
    Q_OBJECT

public:
    explicit RPCConsole(QWidget* parent = nullptr);

    void setClientModel(ClientModel* model);

private:
    ClientModel* clientModel;
    QLabel* clientName;
    QLabel* clientVersion;
    QLabel* startupTime;
    QLabel* numberOfConnections;
    QLabel* numberOfBlocks;
};

#endif // QUORVANE_QT_RPCCONSOLE_H
