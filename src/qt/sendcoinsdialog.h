// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_SENDCOINSDIALOG_H
#define QUORVANE_QT_SENDCOINSDIALOG_H

#include "placeholderpage.h"

class WalletModel;

/** The send page; in this version a placeholder that still takes payment
 *  URIs, with the interface the main window uses. GUI thread only. */
class SendCoinsDialog : public PlaceholderPage
{
    Q_OBJECT

public:
    explicit SendCoinsDialog(QWidget* parent = nullptr);

    void setModel(WalletModel* model);
    /** Parses a payment URI; false when it cannot be parsed or its address is
     *  not one of the running network. */
    bool handleURI(const QString& uri);

private:
    WalletModel* model;
};

#endif // QUORVANE_QT_SENDCOINSDIALOG_H
