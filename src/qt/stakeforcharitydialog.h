// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_STAKEFORCHARITYDIALOG_H
#define QUORVANE_QT_STAKEFORCHARITYDIALOG_H

#include "placeholderpage.h"

class WalletModel;

/** The stake-for-charity page; in this version a placeholder that downloads
 *  no charity list, with the interface the main window uses. GUI thread only. */
class StakeForCharityDialog : public PlaceholderPage
{
    Q_OBJECT

public:
    explicit StakeForCharityDialog(QWidget* parent = nullptr);

    void setModel(WalletModel* model);
    /** Keeps the address chosen elsewhere (the address book) for the page. */
    void setAddress(const QString& address);
    QString getAddress() const { return address; }
    /** The page has no message yet, whose colour is to follow the lock state:
     *  nothing to update. */
    void updateMessageColor();

private:
    WalletModel* model;
    QString address;
};

#endif // QUORVANE_QT_STAKEFORCHARITYDIALOG_H
