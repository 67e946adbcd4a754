// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_COINCONTROLTREEWIDGET_H
#define QUORVANE_QT_COINCONTROLTREEWIDGET_H

#include <QTreeWidget>

class QKeyEvent;

/** The coin control dialog's list of outputs: Space flips the check box of the
 *  current row, Escape closes the dialog (its parent) as accepted. GUI thread. */
class CoinControlTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CoinControlTreeWidget(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#endif // QUORVANE_QT_COINCONTROLTREEWIDGET_H
