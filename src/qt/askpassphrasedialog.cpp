// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "askpassphrasedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

AskPassphraseDialog::AskPassphraseDialog(Mode modeIn, QWidget* parent)
    : QDialog(parent), mode(modeIn), model(nullptr)
{
    setWindowTitle(tr("Passphrase Dialog"));
    QVBoxLayout* layout = new QVBoxLayout(this);
    QLabel* label = new QLabel(tr("Wallet passphrases cannot be entered in this version."), this);
    label->setWordWrap(true);
    layout->addWidget(label);
    QDialogButtonBox* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void AskPassphraseDialog::setModel(WalletModel* modelIn)
{
    model = modelIn;
}
