// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "signverifymessagedialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

SignVerifyMessageDialog::SignVerifyMessageDialog(QWidget* parent)
    : QDialog(parent), model(nullptr), tabWidget(new QTabWidget(this)), addressIn_SM(new QLineEdit(this)),
      addressIn_VM(new QLineEdit(this))
{
    setWindowTitle(tr("Signatures - Sign / Verify a Message"));
    QWidget* tabSign = new QWidget(tabWidget);
    QFormLayout* formSign = new QFormLayout(tabSign);
    formSign->addRow(tr("Address:"), addressIn_SM);
    formSign->addRow(new QLabel(tr("Signing messages is not available in this version."), tabSign));
    QWidget* tabVerify = new QWidget(tabWidget);
    QFormLayout* formVerify = new QFormLayout(tabVerify);
    formVerify->addRow(tr("Address:"), addressIn_VM);
    formVerify->addRow(new QLabel(tr("Verifying messages is not available in this version."), tabVerify));
    tabWidget->addTab(tabSign, tr("&Sign Message"));
    tabWidget->addTab(tabVerify, tr("&Verify Message"));
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->addWidget(tabWidget);
    resize(700, 160);
}

void SignVerifyMessageDialog::setModel(WalletModel* modelIn)
{
    model = modelIn;
}

void SignVerifyMessageDialog::setAddress_SM(const QString& address)
{
    addressIn_SM->setText(address);
}

void SignVerifyMessageDialog::setAddress_VM(const QString& address)
{
    addressIn_VM->setText(address);
}

void SignVerifyMessageDialog::showTab_SM(bool fShow)
{
    tabWidget->setCurrentIndex(0);
    if (fShow) show();
}

void SignVerifyMessageDialog::showTab_VM(bool fShow)
{
    tabWidget->setCurrentIndex(1);
    if (fShow) show();
}
