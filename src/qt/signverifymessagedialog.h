// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_SIGNVERIFYMESSAGEDIALOG_H
#define QUORVANE_QT_SIGNVERIFYMESSAGEDIALOG_H

#include <QDialog>

class QTabWidget;
class QLineEdit;
class WalletModel;

/** The message dialog with a sign tab and a verify tab; in this version the
 *  tabs hold only their address fields and say so. GUI thread only. */
class SignVerifyMessageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SignVerifyMessageDialog(QWidget* parent = nullptr);

    void setModel(WalletModel* model);
    void setAddress_SM(const QString& address);
    void setAddress_VM(const QString& address);
    void showTab_SM(bool fShow);
    void showTab_VM(bool fShow);

private:
    WalletModel* model;
    QTabWidget* tabWidget;
    QLineEdit* addressIn_SM;
    QLineEdit* addressIn_VM;
};

#endif // QUORVANE_QT_SIGNVERIFYMESSAGEDIALOG_H
