// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_PLACEHOLDERPAGE_H
#define QUORVANE_QT_PLACEHOLDERPAGE_H

#include <QWidget>

/** A page of the main window whose content is not built yet: its title and a
 *  line saying so, centred in the program's dark green. It does not touch the network. GUI
 *  thread only. */
class PlaceholderPage : public QWidget
{
    Q_OBJECT

public:
    PlaceholderPage(const QString& title, QWidget* parent);
};

#endif // QUORVANE_QT_PLACEHOLDERPAGE_H
