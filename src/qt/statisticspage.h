// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_STATISTICSPAGE_H
#define QUORVANE_QT_STATISTICSPAGE_H

#include "placeholderpage.h"

class ClientModel;

/** The network statistics page; in this version a placeholder with the interface the main window
 *  uses. GUI thread only. */
class StatisticsPage : public PlaceholderPage
{
    Q_OBJECT

public:
    explicit StatisticsPage(QWidget* parent = nullptr);

    void setModel(ClientModel* model);

private:
    ClientModel* model;
};

#endif // QUORVANE_QT_STATISTICSPAGE_H
