// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_SENDCOINSENTRY_H
#define QUORVANE_QT_SENDCOINSENTRY_H

#include "sendcoinsrecipient.h"

#include <QFrame>

class WalletModel;

namespace Ui
{
class SendCoinsEntry;
}

/** One recipient row of the send page: address (with address-book, paste and
 *  remove buttons), label and amount. It checks its own fields, fills the label
 *  of a known address and follows the display unit. The page owns it and
 *  removes it when asked. GUI thread only. */
class SendCoinsEntry : public QFrame
{
    Q_OBJECT

public:
    explicit SendCoinsEntry(QWidget* parent = nullptr);
    ~SendCoinsEntry() override;

    /** The model is not owned; call once per row (each call adds a connection). */
    void setModel(WalletModel* model);
    /** Marks every invalid field and answers whether the row may be sent: a
     *  positive amount in the money range and, with a model, an address of the
     *  running network. */
    bool validate();
    /** The row as it stands, unchecked and untrimmed. */
    SendCoinsRecipient getValue();
    /** Fills the row; the given label replaces one the address lookup found. */
    void setValue(const SendCoinsRecipient& value);
    /** True when the address field is empty, whatever label or amount it has. */
    bool isClear();
    /** Focus to the address field. */
    void setFocus();
    /** Chains the row's widgets after prev; returns the last of them. */
    QWidget* setupTabChain(QWidget* prev);

public slots:
    void setRemoveEnabled(bool enabled);
    void clear();

signals:
    void removeEntry(SendCoinsEntry* entry);
    void payAmountChanged();

private slots:
    void on_deleteButton_clicked();
    void on_payTo_textChanged(const QString& address);
    void on_addressBookButton_clicked();
    void on_pasteButton_clicked();
    void updateDisplayUnit();

private:
    Ui::SendCoinsEntry* ui;
    WalletModel* model;
};

#endif // QUORVANE_QT_SENDCOINSENTRY_H
