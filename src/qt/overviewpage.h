// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_OVERVIEWPAGE_H
#define QUORVANE_QT_OVERVIEWPAGE_H

#include "placeholderpage.h"

#include <QModelIndex>

class WalletModel;

/** The overview of balances and recent transactions; in this version a
 *  placeholder with the interface the main window uses. GUI thread only. */
class OverviewPage : public PlaceholderPage
{
    Q_OBJECT

public:
    explicit OverviewPage(QWidget* parent = nullptr);

    void setModel(WalletModel* model);
    /** With 4 connections or fewer the page's unlock button is disabled. */
    void peerCountSafety(int nConnections);
    void showOutOfSyncWarning(bool fShow);
    void updateButton();

    bool isOutOfSyncWarningShown() const { return fOutOfSync; }
    int getPeerCount() const { return nPeers; }

signals:
    void transactionClicked(const QModelIndex& index);

private:
    WalletModel* model;
    bool fOutOfSync;
    int nPeers;
};

#endif // QUORVANE_QT_OVERVIEWPAGE_H
