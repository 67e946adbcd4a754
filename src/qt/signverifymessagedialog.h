// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_SIGNVERIFYMESSAGEDIALOG_H
#define QUORVANE_QT_SIGNVERIFYMESSAGEDIALOG_H

#include <QDialog>

class QLabel;
class WalletModel;

namespace Ui {
class SignVerifyMessageDialog;
}

/** The modal window that signs a text with the key of one of the wallet's
 *  addresses (asking for an unlock first) and verifies such a signature
 *  against an address, as the signmessage and verifymessage commands do.
 *  Results show in each tab's status label; nothing is logged. GUI thread only. */
class SignVerifyMessageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SignVerifyMessageDialog(QWidget* parent = nullptr);
    ~SignVerifyMessageDialog() override;

    /** The model signing goes through; not owned. Without one signing tells
     *  that the unlock was cancelled. */
    void setModel(WalletModel* model);
    /** Puts address into the tab's address field and focuses its message. */
    void setAddress_SM(const QString& address);
    void setAddress_VM(const QString& address);
    /** Makes the tab current and, with fShow, shows the dialog (not blocking). */
    void showTab_SM(bool fShow);
    void showTab_VM(bool fShow);

protected:
    /** A click into or focus on a field clears the current tab's status; on
     *  the signature output it also selects the whole signature. */
    bool eventFilter(QObject* object, QEvent* event) override;

private slots:
    void on_addressBookButton_SM_clicked();
    void on_pasteButton_SM_clicked();
    void on_signMessageButton_SM_clicked();
    void on_copySignatureButton_SM_clicked();
    void on_clearButton_SM_clicked();
    void on_addressBookButton_VM_clicked();
    void on_verifyMessageButton_VM_clicked();
    void on_clearButton_VM_clicked();

private:
    Ui::SignVerifyMessageDialog* ui;
    WalletModel* model;

    /** Runs the address book on tab nTab; the chosen address, if any. */
    QString chooseAddress(int nTab);
};

#endif // QUORVANE_QT_SIGNVERIFYMESSAGEDIALOG_H
