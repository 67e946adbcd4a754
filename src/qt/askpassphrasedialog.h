// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_ASKPASSPHRASEDIALOG_H
#define QUORVANE_QT_ASKPASSPHRASEDIALOG_H

#include <QDialog>

class WalletModel;

/** The modal passphrase dialog; in this version it explains that the
 *  passphrase commands come with the wallet dialogs, and changes nothing.
 *  GUI thread only. */
class AskPassphraseDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode {
        Encrypt = 0,
        UnlockStaking = 1,
        Unlock = 2,
        ChangePass = 3,
        Decrypt = 4
    };

    AskPassphraseDialog(Mode mode, QWidget* parent);

    void setModel(WalletModel* model);
    Mode getMode() const { return mode; }

private:
    Mode mode;
    WalletModel* model;
};

#endif // QUORVANE_QT_ASKPASSPHRASEDIALOG_H
