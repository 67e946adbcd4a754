// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "coincontroltreewidget.h"

#include "coincontroldialog.h"

#include <QKeyEvent>

CoinControlTreeWidget::CoinControlTreeWidget(QWidget* parent) : QTreeWidget(parent) {}

void CoinControlTreeWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        QTreeWidgetItem* item = currentItem();
        if (item)
            item->setCheckState(CoinControlDialog::COLUMN_CHECKBOX,
                                item->checkState(CoinControlDialog::COLUMN_CHECKBOX) == Qt::Checked ? Qt::Unchecked
                                                                                                     : Qt::Checked);
    } else if (event->key() == Qt::Key_Escape) {
        // Taken here: passed on, the dialog's own Escape would turn the close
        // into a rejection. The form puts the tree straight into the dialog.
        event->accept();
        if (QDialog* dialog = qobject_cast<QDialog*>(parentWidget())) dialog->done(QDialog::Accepted);
    } else {
        QTreeWidget::keyPressEvent(event);
    }
}
