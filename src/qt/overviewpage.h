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
    /** Keeps the peer count, which is to govern the page's unlock button (off
     *  with 4 connections or fewer) once the page has one. */
    void peerCountSafety(int nConnections);
    /** The page has no out-of-sync warning yet: nothing to show or hide. */
    void showOutOfSyncWarning(bool fShow);
    /** The page has no unlock button yet: nothing to update. */
    void updateButton();

    int getPeerCount() const { return nPeers; }

signals:
    void transactionClicked(const QModelIndex& index);

private:
    WalletModel* model;
    int nPeers;
};

#endif // QUORVANE_QT_OVERVIEWPAGE_H
