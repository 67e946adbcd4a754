// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_ASKPASSPHRASEDIALOG_H
#define QUORVANE_QT_ASKPASSPHRASEDIALOG_H

#include "crypter.h"

#include <QDialog>

class QLineEdit;
class WalletModel;

namespace Ui {
class AskPassphraseDialog;
}

/** The modal dialog that encrypts the wallet, unlocks it (fully or for staking
 *  only) or changes its passphrase through the wallet model. Passphrases leave
 *  the fields only as secure strings; every other copy is wiped after use, and
 *  the fields hold only blanks once the dialog is gone. Decryption is not
 *  offered. GUI thread only; made for one exec(). */
class AskPassphraseDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode {
        ModeEncrypt = 0,           // new passphrase twice
        ModeUnlockStakingOnly = 1, // passphrase once, the staking-only box shown and checked
        ModeUnlock = 2,            // passphrase once
        ModeChangePassphrase = 3   // old passphrase, new one twice
    };

    /** The longest passphrase a field takes, in characters. */
    static const int MAX_PASSPHRASE_LENGTH = 1024;

    AskPassphraseDialog(Mode mode, QWidget* parent);
    ~AskPassphraseDialog() override;

    /** The model the dialog works on; not owned. Without one OK does nothing. */
    void setModel(WalletModel* model);
    /** Runs the mode's operation; stays open after a wrong or mismatched
     *  passphrase, with the fields as typed. */
    void accept() override;

protected:
    /** After a successful encryption: the application ends, so that the node
     *  restarts on the encrypted file. */
    virtual void requestQuit();
    /** The Caps Lock key toggles the warning; on showing, the dialog takes at
     *  least the height its rows need. */
    bool event(QEvent* event) override;
    /** A letter typed into a field whose case disagrees with Shift shows the
     *  warning, any other letter clears it; the key always reaches the field. */
    bool eventFilter(QObject* object, QEvent* event) override;

private slots:
    /** OK is enabled exactly when the fields the mode needs hold text. */
    void textChanged();

private:
    Ui::AskPassphraseDialog* ui;
    Mode mode;
    WalletModel* model;
    bool capsLockOn;

    void showCapsLockWarning();
    void acceptEncrypt(const SecureText& newPass1, const SecureText& newPass2);
    void acceptUnlock(const SecureText& oldPass);
    void acceptChangePassphrase(const SecureText& oldPass, const SecureText& newPass1, const SecureText& newPass2);
    /** Overwrites the fields' texts with blanks of the same length and empties them. */
    void wipeFields();
};

#endif // QUORVANE_QT_ASKPASSPHRASEDIALOG_H
