// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_SENDCOINSDIALOG_H
#define QUORVANE_QT_SENDCOINSDIALOG_H

#include <QDialog>
#include <QString>

class SendCoinsEntry;
class WalletModel;
struct SendCoinsRecipient;

namespace Ui
{
class SendCoinsDialog;
}

/** The send page: a list of payment rows (never fewer than one), the balance,
 *  and above them the coin-control panel while those features are on. Send
 *  validates every row, asks to confirm every payment, unlocks the wallet and
 *  submits them; a refused payment is told in a message box and leaves the form
 *  as it was. A page of the main window, never a window of its own; Escape
 *  clears it. GUI thread only. */
class SendCoinsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SendCoinsDialog(QWidget* parent = nullptr);
    ~SendCoinsDialog() override;

    /** Hands the model (not owned) to the page and its rows and sets up the
     *  balance and the coin-control panel. */
    void setModel(WalletModel* model);
    /** Orders the focus through the rows, then the add and send buttons, after
     *  prev (or from the start); returns the send button. */
    QWidget* setupTabChain(QWidget* prev);
    /** Puts the recipient into the one clear row, else into a new row; dropped
     *  while a payment is being confirmed or sent. */
    void pasteEntry(const SendCoinsRecipient& rv);
    /** True when uri is a payment URI naming an address of the running network;
     *  its recipient then goes to pasteEntry (which may drop it). */
    bool handleURI(const QString& uri);
    /** The warning for a refused payment of that SendCoinsStatus, the fee of
     *  SendCoinsOverBalanceWithFee in QRV; empty for success and a declined fee. */
    static QString sendCoinsMessage(int status, qint64 requiredFee);

public slots:
    /** The three put back one empty row; the page stays. */
    void clear();
    void reject() override;
    void accept() override;
    SendCoinsEntry* addEntry();
    void updateRemoveEnabled();
    /** Shows the spendable balance; the other three are not shown here. */
    void setBalance(qint64 balance, qint64 stake, qint64 unconfirmedBalance, qint64 immatureBalance);

private:
    Ui::SendCoinsDialog* ui;
    WalletModel* model;
    // False from the confirmation question to the end of the send attempt.
    bool acceptingRecipients;

private slots:
    void on_sendButton_clicked();
    void removeEntry(SendCoinsEntry* entry);
    void updateDisplayUnit();

    // The coin-control panel.
    void coinControlFeatureChanged(bool checked);
    void coinControlButtonClicked();
    void coinControlChangeChecked(int state);
    void coinControlChangeEdited(const QString& text);
    void coinControlUpdateLabels();
    void coinControlClipboardQuantity();
    void coinControlClipboardAmount();
    void coinControlClipboardFee();
    void coinControlClipboardAfterFee();
    void coinControlClipboardBytes();
    void coinControlClipboardPriority();
    void coinControlClipboardLowOutput();
    void coinControlClipboardChange();
};

#endif // QUORVANE_QT_SENDCOINSDIALOG_H
