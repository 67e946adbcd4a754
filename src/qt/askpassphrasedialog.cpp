// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "askpassphrasedialog.h"
#include "ui_askpassphrasedialog.h"

#include "db.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <openssl/crypto.h>

namespace {

// Capacity reserved for a passphrase; a longer one (up to three bytes per
// character in UTF-8) grows the string, whose old storage is wiped on release.
const size_t PASSPHRASE_RESERVE = 1024;

// The field's text as a secure string; the UTF-8 copy it passes through is
// wiped before it is released.
SecureText FieldText(const QLineEdit* edit)
{
    SecureText strText;
    strText.reserve(PASSPHRASE_RESERVE);
    QByteArray utf8 = edit->text().toUtf8();
    strText.assign(utf8.constData(), size_t(utf8.size()));
    OPENSSL_cleanse(utf8.data(), size_t(utf8.size()));
    return strText;
}

// A NUL would cut the passphrase short where the RPC commands refuse it, so
// a field holding one is never used.
bool HoldsNul(const QLineEdit* edit)
{
    return edit->text().contains(QChar(0));
}

enum LetterCase { NotALetter, Upper, Lower, OtherLetter };

LetterCase CaseOf(QChar ch)
{
    const ushort c = ch.unicode();
    if (c >= 'A' && c <= 'Z') return Upper;
    if (c >= 'a' && c <= 'z') return Lower;
    if (c < 128) return NotALetter;
    if (ch.isUpper()) return Upper;
    if (ch.isLower()) return Lower;
    return ch.isLetter() ? OtherLetter : NotALetter;
}

} // namespace

AskPassphraseDialog::AskPassphraseDialog(Mode modeIn, QWidget* parent)
    : QDialog(parent), ui(new Ui::AskPassphraseDialog), mode(modeIn), model(nullptr), capsLockOn(false)
{
    ui->setupUi(this);
    for (QLineEdit* edit : {ui->passEdit1, ui->passEdit2, ui->passEdit3}) {
        edit->setMaxLength(MAX_PASSPHRASE_LENGTH);
        edit->installEventFilter(this);
    }
    // Only the staking-only mode shows and checks the box: every other unlock
    // is a full one, whatever an earlier unlock was.
    ui->stakingCheckBox->hide();
    ui->stakingCheckBox->setChecked(false);

    switch (mode) {
    case ModeEncrypt:
        ui->warningLabel->setText(tr("Enter the new password for your Quorvane.<br/>Please use a password of <b>10 or "
                                     "more random characters</b>, or <b>eight or more words</b>."));
        ui->passLabel1->hide();
        ui->passEdit1->hide();
        setWindowTitle(tr("Encrypt your Quorvane"));
        break;
    case ModeUnlockStakingOnly:
        ui->stakingCheckBox->setChecked(true);
        ui->stakingCheckBox->show();
        // fall through
    case ModeUnlock:
        ui->warningLabel->setText(tr("This operation needs your password to unlock your Quorvane."));
        ui->passLabel2->hide();
        ui->passEdit2->hide();
        ui->passLabel3->hide();
        ui->passEdit3->hide();
        setWindowTitle(tr("Unlock your Quorvane"));
        break;
    case ModeChangePassphrase:
        setWindowTitle(tr("Change your Quorvane password"));
        ui->warningLabel->setText(tr("Enter the old and new password for your Quorvane."));
        break;
    }

    textChanged();
    for (QLineEdit* edit : {ui->passEdit1, ui->passEdit2, ui->passEdit3})
        connect(edit, &QLineEdit::textChanged, this, &AskPassphraseDialog::textChanged);
}

AskPassphraseDialog::~AskPassphraseDialog()
{
    for (QLineEdit* edit : {ui->passEdit1, ui->passEdit2, ui->passEdit3})
        edit->setText(QString(edit->text().size(), QLatin1Char(' ')));
    delete ui;
}

void AskPassphraseDialog::setModel(WalletModel* modelIn)
{
    model = modelIn;
}

void AskPassphraseDialog::wipeFields()
{
    for (QLineEdit* edit : {ui->passEdit1, ui->passEdit2, ui->passEdit3}) {
        edit->setText(QString(edit->text().size(), QLatin1Char(' ')));
        edit->clear();
    }
}

void AskPassphraseDialog::requestQuit()
{
    QApplication::quit();
}

void AskPassphraseDialog::accept()
{
    if (!model) return;
    for (const QLineEdit* edit : {ui->passEdit1, ui->passEdit2, ui->passEdit3})
        if (HoldsNul(edit)) return;
    // The three secure strings wipe themselves on every way out.
    const SecureText oldPass = FieldText(ui->passEdit1);
    const SecureText newPass1 = FieldText(ui->passEdit2);
    const SecureText newPass2 = FieldText(ui->passEdit3);
    switch (mode) {
    case ModeEncrypt:
        acceptEncrypt(newPass1, newPass2);
        break;
    case ModeUnlockStakingOnly:
    case ModeUnlock:
        acceptUnlock(oldPass);
        break;
    case ModeChangePassphrase:
        acceptChangePassphrase(oldPass, newPass1, newPass2);
        break;
    }
}

void AskPassphraseDialog::acceptEncrypt(const SecureText& newPass1, const SecureText& newPass2)
{
    if (newPass1.empty() || newPass2.empty()) return;
    const QMessageBox::StandardButton retval = QMessageBox::question(
        this, tr("Confirm Quorvane encryption"),
        tr("Warning: If you encrypt your Quorvane and lose your password, you will <b>LOSE ALL OF YOUR "
           "QUORVANE</b>!") +
            QStringLiteral("<br><br>") + tr("Are you sure you wish to encrypt your Quorvane?"),
        QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (retval != QMessageBox::Yes) {
        reject();
        return;
    }
    if (newPass1 != newPass2) {
        QMessageBox::critical(this, tr("Quorvane encryption failed"), tr("The supplied passwords do not match."));
        return;
    }
    if (model->setWalletEncrypted(true, newPass1)) {
        wipeFields();
        // The encryption reaches the wallet file alone; the copies that still
        // give its keys away are named, and left to the user.
        QStringList copies = model->unencryptedWalletCopies();
        for (QString& name : copies) name = name.toHtmlEscaped();
        const QString strCopies =
            copies.isEmpty() ? QString()
                             : QStringLiteral("<br><br>") +
                                   tr("These older copies of the wallet in the data directory still hold its keys "
                                      "unencrypted: %1.")
                                       .arg(copies.join(QStringLiteral(", ")));
        QMessageBox::warning(
            this, tr("Quorvane encrypted"),
            QStringLiteral("<qt>") +
                tr("Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane "
                   "cannot fully protect your coins from being stolen by malware infecting your computer.") +
                QStringLiteral("<br><br><b>") +
                tr("IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the "
                   "newly generated, encrypted wallet.dat file. ") +
                QStringLiteral("</b>") + strCopies + QStringLiteral("</qt>"));
        requestQuit();
    } else {
        QMessageBox::critical(this, tr("Quorvane encryption failed"),
                              tr("Quorvane encryption failed due to an internal error. Your wallet.dat was not "
                                 "encrypted."));
    }
    QDialog::accept();
}

void AskPassphraseDialog::acceptUnlock(const SecureText& oldPass)
{
    if (!model->setWalletLocked(false, oldPass)) {
        QMessageBox::critical(this, tr("Quorvane unlock failed"),
                              tr("The password entered for your Quorvane decryption was incorrect."));
        return;
    }
    fWalletUnlockStakingOnly = ui->stakingCheckBox->isChecked();
    wipeFields();
    QDialog::accept();
}

void AskPassphraseDialog::acceptChangePassphrase(const SecureText& oldPass, const SecureText& newPass1,
                                                 const SecureText& newPass2)
{
    if (newPass1 != newPass2) {
        QMessageBox::critical(this, tr("Quorvane encryption failed"), tr("The supplied passwords do not match."));
        return;
    }
    // A right old password whose successor could not be stored is not called wrong.
    const unsigned int nWriteFailuresBefore = DbWriteFailuresOnThisThread();
    if (!model->changePassphrase(oldPass, newPass1)) {
        if (DbWriteFailuresOnThisThread() != nWriteFailuresBefore)
            QMessageBox::critical(this, tr("Quorvane encryption failed"),
                                  tr("The wallet file could not be written (%1), as when the disk is full. The password "
                                     "is not changed: the old one stays in force. Free disk space, then try again.")
                                      .arg(QString::fromStdString(LastDbWriteFailureOnThisThread())));
        else
            QMessageBox::critical(this, tr("Quorvane encryption failed"),
                                  tr("The password entered for your Quorvane decryption was incorrect."));
        return;
    }
    wipeFields();
    QMessageBox::information(this, tr("Quorvane encrypted"), tr("Quorvane password was successfully changed."));
    QDialog::accept();
}

void AskPassphraseDialog::textChanged()
{
    bool fAcceptable = false;
    switch (mode) {
    case ModeEncrypt:
        fAcceptable = !ui->passEdit2->text().isEmpty() && !ui->passEdit3->text().isEmpty();
        break;
    case ModeUnlockStakingOnly:
    case ModeUnlock:
        fAcceptable = !ui->passEdit1->text().isEmpty();
        break;
    case ModeChangePassphrase:
        fAcceptable = !ui->passEdit1->text().isEmpty() && !ui->passEdit2->text().isEmpty() &&
                      !ui->passEdit3->text().isEmpty();
        break;
    }
    for (const QLineEdit* edit : {ui->passEdit1, ui->passEdit2, ui->passEdit3})
        fAcceptable = fAcceptable && !HoldsNul(edit);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(fAcceptable);
}

void AskPassphraseDialog::showCapsLockWarning()
{
    if (capsLockOn)
        ui->capsLabel->setText(tr("Warning: The Caps Lock key is on!"));
    else
        ui->capsLabel->clear();
}

bool AskPassphraseDialog::event(QEvent* event)
{
    // The least height is what the rows need at the dialog's width, with the
    // warning wrapped and the fields as the style sheet sizes them: a window
    // with a minimum size of its own does not take that from its layout, and
    // would squeeze the fields below the height of their text.
    if (event->type() == QEvent::Show) setMinimumHeight(heightForWidth(width()));
    if (event->type() == QEvent::KeyPress) {
        const QKeyEvent* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_CapsLock) capsLockOn = !capsLockOn;
        showCapsLockWarning();
    }
    return QWidget::event(event);
}

bool AskPassphraseDialog::eventFilter(QObject* object, QEvent* event)
{
    // A letter whose case disagrees with Shift tells that Caps Lock is on.
    if (event->type() == QEvent::KeyPress) {
        const QKeyEvent* ke = static_cast<QKeyEvent*>(event);
        const QString str = ke->text();
        if (!str.isEmpty()) {
            const LetterCase letter = CaseOf(str.at(0));
            const bool fShift = (ke->modifiers() & Qt::ShiftModifier) != 0;
            if ((fShift && letter == Lower) || (!fShift && letter == Upper)) {
                capsLockOn = true;
                showCapsLockWarning();
            } else if (letter != NotALetter) {
                capsLockOn = false;
                showCapsLockWarning();
            }
        }
    }
    return QDialog::eventFilter(object, event);
}
