// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_BLOCKBROWSER_H
#define QUORVANE_QT_BLOCKBROWSER_H

#include "placeholderpage.h"

class ClientModel;

/** The block explorer; in this version a placeholder with the interface the main window
 *  uses. GUI thread only. */
class BlockBrowser : public PlaceholderPage
{
    Q_OBJECT

public:
    explicit BlockBrowser(QWidget* parent = nullptr);

    void setModel(ClientModel* model);

private:
    ClientModel* model;
};

#endif // QUORVANE_QT_BLOCKBROWSER_H
