// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "signverifymessagedialog.h"
#include "ui_signverifymessagedialog.h"

#include "addressbookpage.h"
#include "addresstablemodel.h"
#include "base58.h"
#include "guiconstants.h"
#include "guiutil.h"
#include "key.h"
#include "main.h"
#include "util.h"
#include "walletmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>

#include <string>
#include <vector>

namespace {

// The message bytes as the commands hash them: UTF-8 of the plain text, untrimmed.
std::string MessageBytes(const QPlainTextEdit* edit)
{
    const QByteArray utf8 = edit->document()->toPlainText().toUtf8();
    // The length is passed along, so a null character inside the text does not cut it short. Every
    // byte counts for the hash: "pay" is 3 bytes and "pay" with a line break is 4, and the two
    // give different signatures.
    return std::string(utf8.constData(), size_t(utf8.size()));
}

// Sets colour and text together, so a status never keeps the colour of the previous result.
// STYLE_ATTENTION_COLOURS is joined to its neighbours at compile time and must remain a string
// literal.
void ShowStatus(QLabel* label, bool fSuccess, const QString& text)
{
    // On a light plate of its own: the named green and red vanish on the
    // dialog's greens.
    label->setStyleSheet(fSuccess ? QStringLiteral("QLabel { color: green; background-color: #f0fff0; }")
                                  : QStringLiteral("QLabel { " STYLE_ATTENTION_COLOURS " }"));
    label->setText(text);
}

QString TwoSentences(const QString& first, const QString& second)
{
    return first + QStringLiteral(" ") + second;
}

QString Unwrapped(const QString& text)
{
    // The tags make the label treat the text as rich text and keep it on one line. The text is
    // inserted as markup, so a literal < or & in it would be read as HTML.
    return QStringLiteral("<nobr>") + text + QStringLiteral("</nobr>");
}

} // namespace

SignVerifyMessageDialog::SignVerifyMessageDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::SignVerifyMessageDialog), model(nullptr)
{
    // Creates the widgets and connects the on_ slots by their names, so it precedes every other
    // use of ui.
    ui->setupUi(this);
    const QString strAddressHint = tr("Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)");
    ui->addressIn_SM->setPlaceholderText(strAddressHint);
    ui->signatureOut_SM->setPlaceholderText(tr("Click \"Sign Message\" to generate signature"));
    ui->addressIn_VM->setPlaceholderText(strAddressHint);
    ui->signatureIn_VM->setPlaceholderText(tr("Enter Quorvane signature"));

    GUIUtil::setupAddressWidget(ui->addressIn_SM, this);
    GUIUtil::setupAddressWidget(ui->addressIn_VM, this);

    // These six fields report their events to eventFilter before handling them; a field missing
    // here would not clear the status when entered.
    for (QObject* watched : std::initializer_list<QObject*>{ui->addressIn_SM, ui->messageIn_SM, ui->signatureOut_SM,
                                                           ui->addressIn_VM, ui->messageIn_VM, ui->signatureIn_VM})
        watched->installEventFilter(this);

    ui->signatureOut_SM->setFont(GUIUtil::tovrikAddressFont());
    ui->signatureIn_VM->setFont(GUIUtil::tovrikAddressFont());
}

SignVerifyMessageDialog::~SignVerifyMessageDialog()
{
    delete ui;
}

void SignVerifyMessageDialog::setModel(WalletModel* modelIn)
{
    // Nothing is copied into the widgets: the buttons look at the model when they are clicked, so
    // it may be set or changed at any time before that.
    model = modelIn;
}

void SignVerifyMessageDialog::setAddress_SM(const QString& address)
{
    ui->addressIn_SM->setText(address);
    ui->messageIn_SM->setFocus(Qt::OtherFocusReason);
}

void SignVerifyMessageDialog::setAddress_VM(const QString& address)
{
    ui->addressIn_VM->setText(address);
    ui->messageIn_VM->setFocus(Qt::OtherFocusReason);
}

void SignVerifyMessageDialog::showTab_SM(bool fShow)
{
    // The index is the position of the page in the form: 0 signs, 1 verifies. eventFilter relies
    // on the same numbers, so reordering the tabs means changing both.
    ui->tabWidget->setCurrentIndex(0);
    if (fShow) show();
}

void SignVerifyMessageDialog::showTab_VM(bool fShow)
{
    ui->tabWidget->setCurrentIndex(1);
    if (fShow) show();
}

// Gives an empty string when there is no model or address table and when the user cancels; the
// callers take that as a reason to leave the field untouched.
QString SignVerifyMessageDialog::chooseAddress(AddressBookPage::Tabs tab)
{
    if (!model || !model->getAddressTableModel()) return QString();
    AddressBookPage dlg(AddressBookPage::PickMode, tab, this);
    dlg.setModel(model->getAddressTableModel());
    return dlg.exec() == QDialog::Accepted ? dlg.selectedAddress() : QString();
}

void SignVerifyMessageDialog::on_addressBookButton_SM_clicked()
{
    // Signing needs the private key, so the wallet's receiving addresses are offered; the verify
    // tab offers the sending ones, which belong to others.
    const QString address = chooseAddress(AddressBookPage::ShowReceiving);
    if (!address.isEmpty()) setAddress_SM(address);
}

void SignVerifyMessageDialog::on_pasteButton_SM_clicked()
{
    setAddress_SM(QApplication::clipboard()->text());
}

// Shared first step of signing and verifying. On true, addr and keyID are filled in. On false the
// field is marked and the status already tells why, so the caller just returns; keyID must not be
// used then.
bool SignVerifyMessageDialog::checkKeyAddress(QValidatedLineEdit* edit, QLabel* status, CTovrikAddress& addr,
                                              CKeyID& keyID)
{
    addr = CTovrikAddress(edit->text().toUtf8().toStdString());
    QString strProblem;
    if (!addr.IsValid())
        strProblem = tr("The entered address is invalid.");
    else if (!addr.ExtractKeyID(keyID))
        strProblem = tr("The entered address does not refer to a key.");
    else
        return true;
    edit->setValid(false);
    ShowStatus(status, false, TwoSentences(strProblem, tr("Please check the address and try again.")));
    return false;
}

void SignVerifyMessageDialog::on_signMessageButton_SM_clicked()
{
    // Cleared before any check, so a failed attempt cannot leave an earlier signature beside its
    // error message.
    ui->signatureOut_SM->clear();

    CTovrikAddress addr;
    CKeyID keyID;
    if (!checkKeyAddress(ui->addressIn_SM, ui->statusLabel_SM, addr, keyID)) return;

    // Without a wallet there is nothing to unlock: as if the user had refused.
    if (!model) {
        ShowStatus(ui->statusLabel_SM, false, tr("Wallet unlock was cancelled."));
        return;
    }
    // Held in a named variable so that the context lives until the method returns, through both
    // the key lookup and the signing; a temporary would be gone after this line.
    const WalletModel::UnlockContext ctx(model->requestUnlock());
    if (!ctx.isUsable()) {
        ShowStatus(ui->statusLabel_SM, false, tr("Wallet unlock was cancelled."));
        return;
    }

    CKey key;
    // A valid address of somebody else passes the earlier checks and stops here, since the wallet
    // has no key for it.
    if (!model->getPrivKey(keyID, key)) {
        ShowStatus(ui->statusLabel_SM, false, tr("Private key for the entered address is not available."));
        return;
    }

    std::vector<unsigned char> vchSig;
    // A compact signature lets the public key be recovered from it and the hash, which is why the
    // verify tab asks for an address and no public key.
    if (!key.SignCompact(MessageHash(MessageBytes(ui->messageIn_SM)), vchSig)) {
        ShowStatus(ui->statusLabel_SM, false, Unwrapped(tr("Message signing failed.")));
        return;
    }
    ShowStatus(ui->statusLabel_SM, true, Unwrapped(tr("Message signed.")));
    // &vchSig[0] needs a non-empty vector, so this relies on the successful SignCompact above.
    // Base64 turns every 3 bytes, the last group padded, into 4 characters: 65 bytes would give 22
    // groups, or 88 characters.
    ui->signatureOut_SM->setText(QString::fromStdString(EncodeBase64(&vchSig[0], vchSig.size())));
}

void SignVerifyMessageDialog::on_copySignatureButton_SM_clicked()
{
    QApplication::clipboard()->setText(ui->signatureOut_SM->text());
}

// Resets this tab alone; the fields and status of the verify tab stay.
void SignVerifyMessageDialog::on_clearButton_SM_clicked()
{
    ui->addressIn_SM->clear();
    ui->messageIn_SM->clear();
    ui->signatureOut_SM->clear();
    ui->statusLabel_SM->clear();
    ui->addressIn_SM->setFocus(Qt::OtherFocusReason);
}

void SignVerifyMessageDialog::on_addressBookButton_VM_clicked()
{
    const QString address = chooseAddress(AddressBookPage::ShowSending);
    if (!address.isEmpty()) setAddress_VM(address);
}

// Recovers the signer's public key from signature and message, then compares its address with the
// one entered. It needs neither model nor wallet, so no unlock is asked for.
void SignVerifyMessageDialog::on_verifyMessageButton_VM_clicked()
{
    CTovrikAddress addr;
    CKeyID keyID;
    if (!checkKeyAddress(ui->addressIn_VM, ui->statusLabel_VM, addr, keyID)) return;

    bool fInvalid = false;
    // The temporary byte array lives until the end of the full statement, so the pointer stays
    // valid for the whole decoding.
    const std::vector<unsigned char> vchSig = DecodeBase64(ui->signatureIn_VM->text().toUtf8().constData(), &fInvalid);
    if (fInvalid) {
        ui->signatureIn_VM->setValid(false);
        ShowStatus(ui->statusLabel_VM, false,
                   TwoSentences(tr("The signature could not be decoded."), tr("Please check the signature and try again.")));
        return;
    }

    CKey key;
    // Success means only that some public key fits this signature and hash, not that it is the
    // right one. The comparison of addresses below is what decides, so it must not be skipped.
    if (!key.SetCompactSignature(MessageHash(MessageBytes(ui->messageIn_VM)), vchSig)) {
        ui->signatureIn_VM->setValid(false);
        ShowStatus(ui->statusLabel_VM, false,
                   TwoSentences(tr("The signature did not match the message digest."),
                                tr("Please check the signature and try again.")));
        return;
    }

    // If one letter of the message was changed, the hash differs and the recovery, where it
    // succeeds, yields another key, whose address does not match. No field is marked, as the
    // mismatch may lie in the address, the message or the signature.
    if (!(CTovrikAddress(key.GetPubKey().GetID()) == addr)) {
        ShowStatus(ui->statusLabel_VM, false, Unwrapped(tr("Message verification failed.")));
        return;
    }
    ShowStatus(ui->statusLabel_VM, true, Unwrapped(tr("Message verified.")));
}

void SignVerifyMessageDialog::on_clearButton_VM_clicked()
{
    ui->addressIn_VM->clear();
    ui->signatureIn_VM->clear();
    ui->messageIn_VM->clear();
    ui->statusLabel_VM->clear();
    ui->addressIn_VM->setFocus(Qt::OtherFocusReason);
}

bool SignVerifyMessageDialog::eventFilter(QObject* object, QEvent* event)
{
    // Focus moved by the code counts as well: setAddress_SM and the clear buttons can also bring a
    // FocusIn here.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        if (ui->tabWidget->currentIndex() == 0) {
            ui->statusLabel_SM->clear();
            if (object == ui->signatureOut_SM) {
                ui->signatureOut_SM->selectAll();
                // Swallows the event: the line edit's own handling of the click would place the
                // cursor and undo the selection just made.
                return true;
            }
        } else if (ui->tabWidget->currentIndex() == 1) {
            ui->statusLabel_VM->clear();
        }
    }
    // Events of other kinds, and those of the remaining fields, go on to their usual handling.
    return QDialog::eventFilter(object, event);
}
