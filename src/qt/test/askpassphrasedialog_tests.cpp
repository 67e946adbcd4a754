// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The passphrase dialog in each of its modes: the rows and title it shows, when
// OK is enabled, what it does with right, wrong and mismatched passphrases,
// the Caps Lock warning, long passphrases and the wiping of its fields.

#include "qttest_util.h"

#include "askpassphrasedialog.h"
#include "db.h"
#include "optionsmodel.h"
#include "test/wallet_fixture.h"
#include "wallet.h"
#include "walletmodel.h"

#include <boost/filesystem/operations.hpp>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>
#include <deque>
#include <memory>

namespace {

// The passphrase the wallets here are encrypted with beforehand. The tests that change it use
// "next", so old and new can be told apart.
SecureText Pass() { return SecureText("correct horse battery"); }

// A dialog whose request to end the program is only counted.
class TestPassphraseDialog : public AskPassphraseDialog
{
public:
    using AskPassphraseDialog::AskPassphraseDialog;
    // Starts at zero for each dialog, so a test can tell one request from none and from several.
    int nQuitRequests = 0;

protected:
    // Keeps the test program running: after an encryption that worked, accept() asks for the
    // program to end.
    void requestQuit() override { nQuitRequests++; }
};

// Answers every message box that opens while it lives, with the next of the
// given buttons (OK once they run out), and keeps what each box said.
class BoxAnswerer
{
public:
    // Copies of what the box showed, since the box itself may be gone once its button has been
    // clicked.
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    // In the order in which the boxes opened.
    std::vector<Box> boxes;

    // It must exist before accept() is called. A message box blocks that call in an event loop of
    // its own; the timer fires inside that loop, finds the box and clicks it, and so lets accept()
    // go on.
    explicit BoxAnswerer(std::deque<QMessageBox::StandardButton> answersIn = {}) : answers(std::move(answersIn))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            // The active modal widget may be absent or something other than a message box; the
            // cast gives null for both.
            QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer may fire again while an answered box is still closing. The mark keeps such
            // a box from being recorded twice and from using up the next answer.
            if (!box || box->property("answered").toBool()) return;
            box->setProperty("answered", true);
            boxes.push_back({box->windowTitle(), box->text(), box->icon()});
            QMessageBox::StandardButton answer = QMessageBox::Ok;
            if (!answers.empty()) {
                // With Yes as the one given answer, the first box gets Yes and a second one gets
                // OK.
                answer = answers.front();
                answers.pop_front();
            }
            // The box must offer the chosen button, because button() returns null for one it does
            // not have.
            box->button(answer)->click();
        });
        timer.start();
    }
    QStringList titles() const
    {
        QStringList list;
        for (const Box& box : boxes)
            list << box.title;
        return list;
    }

private:
    // The next answer is at the front; each box takes one.
    std::deque<QMessageBox::StandardButton> answers;
    // Declared last and so destroyed first: no tick can reach the lists above after they are gone.
    QTimer timer;
};

// Field 1 is the present passphrase, field 2 the new one and field 3 its repeat.
QLineEdit* Edit(QDialog& dlg, int n)
{
    return dlg.findChild<QLineEdit*>(QStringLiteral("passEdit%1").arg(n));
}

// What an encryption with "new" through the dialog on model did, Yes given to
// its question.
struct EncryptionShown {
    std::vector<BoxAnswerer::Box> boxes;
    int nQuitRequests;
    // Tells how the dialog closed and not whether the wallet was encrypted: a failed encryption
    // closes it as accepted too.
    bool fAccepted;
};

EncryptionShown EncryptThroughDialog(WalletModel& model)
{
    TestPassphraseDialog dlg(AskPassphraseDialog::ModeEncrypt, nullptr);
    dlg.setModel(&model);
    dlg.show();
    Edit(dlg, 2)->setText(QStringLiteral("new"));
    Edit(dlg, 3)->setText(QStringLiteral("new"));
    BoxAnswerer answerer({QMessageBox::Yes});
    // Returns after both the question and the report have been answered, so the boxes are complete
    // when they are copied out below.
    dlg.accept();
    return {answerer.boxes, dlg.nQuitRequests, dlg.result() == QDialog::Accepted};
}

// The change dialog's fields: the right old passphrase, "next" as the new one,
// and strRepeat as its repeat.
void EnterChange(QDialog& dlg, const QString& strRepeat)
{
    Edit(dlg, 1)->setText(QString::fromUtf8(Pass().c_str()));
    Edit(dlg, 2)->setText(QStringLiteral("next"));
    Edit(dlg, 3)->setText(strRepeat);
}

QPushButton* OkButton(QDialog& dlg)
{
    return dlg.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}

// Empty while there is no warning.
QString CapsText(QDialog& dlg)
{
    return dlg.findChild<QLabel*>(QStringLiteral("capsLabel"))->text();
}

// Sends the key press straight to the widget, whatever has the focus. Text and modifiers are given
// apart, which lets a test send a capital without Shift, as a keyboard with Caps Lock on would.
void TypeKey(QWidget* w, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
}

} // namespace

class AskPassphraseDialogTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void modesShowTheirRowsAndEnableOk();
    void unlockModes();
    void encryptAsksThenChecksTheRepeat();
    void encryptFailureReportedAndCloses();
    void encryptNamesTheCopiesThatStillHoldPlainKeys();
    void changePassphrase();
    void changeKeepsStakingOnlyUnlock();
    void changePassphraseTheDiskRefuses();
    void passphraseHoldingANulIsNeverUsed();
    void withoutModelOkDoesNothing();
    void capsLockWarning();
    void longPassphraseFits();
    void fieldsWiped();

private:
    // Shared by the tests; what they change lives in the wallets and in globals, and each test
    // makes its own wallet.
    OptionsModel* optionsModel = nullptr;
};

// The staking-only flag is a global, so one test's unlock would otherwise be seen by the next.
void AskPassphraseDialogTests::init()
{
    fWalletUnlockStakingOnly = false;
    if (!optionsModel) optionsModel = new OptionsModel(this);
}

void AskPassphraseDialogTests::modesShowTheirRowsAndEnableOk()
{
    // fEdit[0] stands for passEdit1, fEdit[1] for passEdit2 and fEdit[2] for passEdit3.
    struct Case {
        AskPassphraseDialog::Mode mode;
        const char* pszTitle;
        const char* pszWarning;
        bool fEdit[3]; // shown, and needed for OK
        bool fStakingBox;
    };
    const Case vCases[] = {
        {AskPassphraseDialog::ModeEncrypt, "Encrypt your Quorvane", "Enter the new password", {false, true, true}, false},
        {AskPassphraseDialog::ModeUnlockStakingOnly, "Unlock your Quorvane", "This operation needs your password",
         {true, false, false}, true},
        {AskPassphraseDialog::ModeUnlock, "Unlock your Quorvane", "This operation needs your password",
         {true, false, false}, false},
        {AskPassphraseDialog::ModeChangePassphrase, "Change your Quorvane password", "Enter the old and new",
         {true, true, true}, false},
    };
    for (const Case& c : vCases) {
        AskPassphraseDialog dlg(c.mode, nullptr);
        // A child of a window that is not shown counts as invisible, so the checks of isVisible()
        // need this.
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QLatin1String(c.pszTitle));
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("warningLabel"))->text().startsWith(QLatin1String(c.pszWarning)));
        QCOMPARE(dlg.findChild<QCheckBox*>(QStringLiteral("stakingCheckBox"))->isVisible(), c.fStakingBox);
        for (int n = 1; n <= 3; n++) {
            QCOMPARE(Edit(dlg, n)->isVisible(), c.fEdit[n - 1]);
            QCOMPARE(Edit(dlg, n)->maxLength(), 1024);
            QCOMPARE(Edit(dlg, n)->echoMode(), QLineEdit::Password);
        }
        // OK waits for every needed field; a hidden one is never needed.
        QVERIFY(!OkButton(dlg)->isEnabled());
        int nNeeded = 0;
        for (bool f : c.fEdit)
            nNeeded += f;
        int nFilled = 0;
        // Fills the needed fields one by one. For encryption nNeeded is 2: after field 2 nFilled
        // is 1 and OK stays off, after field 3 it is 2 and OK comes on.
        for (int n = 1; n <= 3; n++) {
            if (!c.fEdit[n - 1]) continue;
            Edit(dlg, n)->setText(QStringLiteral("x"));
            nFilled++;
            QCOMPARE(OkButton(dlg)->isEnabled(), nFilled == nNeeded);
        }
        // Emptying a single needed field has to switch OK off again. It is field 1 where that is
        // shown, and field 2 for encryption.
        Edit(dlg, c.fEdit[0] ? 1 : 2)->clear();
        QVERIFY(!OkButton(dlg)->isEnabled());
    }
}

// Each case tries a wrong passphrase and then the right one on the same dialog. The staking-only
// flag may change with the unlock that works, never with the one that fails.
void AskPassphraseDialogTests::unlockModes()
{
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    struct Case {
        const char* pszName;
        AskPassphraseDialog::Mode mode;
        bool fFlagBefore;
        bool fUncheck; // the user clears the staking-only box
        bool fFlagAfter;
    };
    // The flag starts opposite to its expected end in three of the cases, so leaving it alone
    // would not pass. A box that is not touched counts as ticked, and a full unlock must end with
    // the flag off whatever it was.
    const Case vCases[] = {
        {"staking only", AskPassphraseDialog::ModeUnlockStakingOnly, false, false, true},
        {"staking only unchecked", AskPassphraseDialog::ModeUnlockStakingOnly, true, true, false},
        {"full", AskPassphraseDialog::ModeUnlock, false, false, false},
        {"full, stale flag cleared", AskPassphraseDialog::ModeUnlock, true, false, false},
    };
    for (const Case& c : vCases) {
        // The cases share one wallet, and the one before left it unlocked.
        model.setWalletLocked(true);
        fWalletUnlockStakingOnly = c.fFlagBefore;
        AskPassphraseDialog dlg(c.mode, nullptr);
        dlg.setModel(&model);
        if (c.fUncheck) dlg.findChild<QCheckBox*>(QStringLiteral("stakingCheckBox"))->setChecked(false);
        dlg.show();

        // A wrong passphrase: reported, nothing changes, the field keeps it.
        Edit(dlg, 1)->setText(QStringLiteral("wrong"));
        {
            BoxAnswerer answerer;
            dlg.accept();
            QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Quorvane unlock failed")});
            QCOMPARE(answerer.boxes[0].text, QStringLiteral("The password entered for your Quorvane decryption was incorrect."));
            QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        }
        QVERIFY2(dlg.isVisible(), c.pszName);
        QCOMPARE(Edit(dlg, 1)->text(), QStringLiteral("wrong"));
        QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedLocked);
        // A failed attempt must not turn a later unlock into a staking-only one, or the reverse.
        QCOMPARE(bool(fWalletUnlockStakingOnly), c.fFlagBefore);

        Edit(dlg, 1)->setText(QString::fromUtf8(Pass().c_str()));
        {
            // No box is expected. Should one open, it is closed and recorded, and the check below
            // fails where the test would otherwise hang.
            BoxAnswerer answerer;
            dlg.accept();
            QVERIFY2(answerer.boxes.empty(), c.pszName);
        }
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedUnlocked);
        QVERIFY2(bool(fWalletUnlockStakingOnly) == c.fFlagAfter, c.pszName);
    }
}

// Three attempts on one dialog: a repeat that differs, a cancel at the question, and a success.
// The question comes before the two fields are compared.
void AskPassphraseDialogTests::encryptAsksThenChecksTheRepeat()
{
    CWallet wallet;
    WalletModel model(&wallet, optionsModel);
    TestPassphraseDialog dlg(AskPassphraseDialog::ModeEncrypt, nullptr);
    dlg.setModel(&model);
    dlg.show();
    Edit(dlg, 2)->setText(QStringLiteral("one passphrase"));
    // Differs from field 2 in the case of its last letter alone, so the comparison must be exact.
    Edit(dlg, 3)->setText(QStringLiteral("one passphrasE"));
    {
        // Yes, then the repeat differs: told so, the dialog stays.
        BoxAnswerer answerer({QMessageBox::Yes});
        dlg.accept();
        QCOMPARE(answerer.titles(), (QStringList{QStringLiteral("Confirm Quorvane encryption"),
                                                 QStringLiteral("Quorvane encryption failed")}));
        QVERIFY(answerer.boxes[0].text.contains(QLatin1String("<b>LOSE ALL OF YOUR QUORVANE</b>!<br><br>Are you sure")));
        QCOMPARE(answerer.boxes[1].text, QStringLiteral("The supplied passwords do not match."));
    }
    QVERIFY(dlg.isVisible());
    QCOMPARE(model.getEncryptionStatus(), WalletModel::NotEncrypted);
    {
        // Cancel at the question: closed, rejected, nothing more said.
        BoxAnswerer answerer({QMessageBox::Cancel});
        dlg.accept();
        // The repeat is still wrong here, but the cancel ends the attempt before it is looked at.
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Confirm Quorvane encryption")});
    }
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));

    // The cancel hid the dialog without emptying it: field 2 still holds its text, so correcting
    // the repeat is enough.
    dlg.show();
    Edit(dlg, 3)->setText(QStringLiteral("one passphrase"));
    {
        BoxAnswerer answerer({QMessageBox::Yes});
        dlg.accept();
        QCOMPARE(answerer.titles(),
                 (QStringList{QStringLiteral("Confirm Quorvane encryption"), QStringLiteral("Quorvane encrypted")}));
        QVERIFY(answerer.boxes[1].text.startsWith(QLatin1String("<qt>Quorvane will close now")));
        QVERIFY(answerer.boxes[1].text.endsWith(QLatin1String("encrypted wallet.dat file. </b></qt>")));
    }
    // One request for the whole test, so the mismatch and the cancel asked for none.
    QCOMPARE(dlg.nQuitRequests, 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedLocked);
    // Shows that the passphrase typed into the fields is the one the wallet took.
    QVERIFY(model.setWalletLocked(false, SecureText("one passphrase")));
}

// Uses a wallet that is encrypted already to make the encryption fail. The user is told so, and
// the program is not asked to end, since nothing was changed that needs a restart.
void AskPassphraseDialogTests::encryptFailureReportedAndCloses()
{
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(Pass())); // a second encryption is refused
    WalletModel model(&wallet, optionsModel);
    const EncryptionShown shown = EncryptThroughDialog(model);
    QCOMPARE(shown.boxes.size(), size_t(2));
    QCOMPARE(shown.boxes[0].title, QStringLiteral("Confirm Quorvane encryption"));
    QCOMPARE(shown.boxes[1].title, QStringLiteral("Quorvane encryption failed"));
    QCOMPARE(shown.boxes[1].text,
             QStringLiteral("Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted."));
    QCOMPARE(shown.nQuitRequests, 0);
    QVERIFY(shown.fAccepted);
}

// The message after the encryption names the copies of the wallet in the data
// directory that still hold its keys in the clear, and they stay as they were.
void AskPassphraseDialogTests::encryptNamesTheCopiesThatStillHoldPlainKeys()
{
    // Made before the wallet and so destroyed after it, which keeps the directory in place while
    // the wallet's file is in use.
    CWalletTestDir dir("askpassphrase_copies");
    CWallet wallet("wallet.dat");
    bool fFirstRun;
    QCOMPARE(int(wallet.LoadWallet(fFirstRun)), int(WALLET_LOAD_OK));
    // Gives the file keys that the copy below will then hold in the clear.
    for (int i = 0; i < 3; i++) wallet.GenerateNewKey();
    // Brings the new keys into wallet.dat itself, since the copy is taken from the file and not
    // from the wallet in memory.
    tovdb.Flush(false);
    boost::filesystem::copy_file(dir.FilePath("wallet.dat"), dir.FilePath("wallet.1600000000.bak"));
    // Read before the encryption and compared byte for byte at the end.
    const std::string strCopy = ReadFile(dir.FilePath("wallet.1600000000.bak"));
    WalletModel model(&wallet, optionsModel);
    const EncryptionShown shown = EncryptThroughDialog(model);
    QCOMPARE(shown.boxes.size(), size_t(2));
    QCOMPARE(shown.boxes[1].title, QStringLiteral("Quorvane encrypted"));
    // The list of copies replaces the plain ending of the message, which
    // encryptAsksThenChecksTheRepeat sees when there is no such copy.
    QVERIFY2(shown.boxes[1].text.endsWith(QLatin1String(
                 "encrypted wallet.dat file. </b><br><br>These older copies of the wallet in the data directory still "
                 "hold its keys unencrypted: wallet.1600000000.bak.</qt>")),
             qPrintable(shown.boxes[1].text));
    QCOMPARE(shown.nQuitRequests, 1);
    QVERIFY(ReadFile(dir.FilePath("wallet.1600000000.bak")) == strCopy);
}

// A NUL in any field keeps OK disabled, and accepting anyway changes nothing:
// the wallet never gets a passphrase that the RPC commands would refuse.
void AskPassphraseDialogTests::passphraseHoldingANulIsNeverUsed()
{
    // Code that treats this as a C string would stop at the NUL and see just "new".
    const QString strNul = QStringLiteral("new") + QChar(0) + QStringLiteral("more");
    // nNulField is the number of the field that gets the NUL; the other shown fields keep an
    // ordinary text.
    struct Case {
        AskPassphraseDialog::Mode mode;
        bool fEncryptedBefore;
        int nNulField;
    };
    const Case vCases[] = {
        {AskPassphraseDialog::ModeEncrypt, false, 2},
        {AskPassphraseDialog::ModeEncrypt, false, 3},
        {AskPassphraseDialog::ModeUnlock, true, 1},
        {AskPassphraseDialog::ModeChangePassphrase, true, 1},
        {AskPassphraseDialog::ModeChangePassphrase, true, 2},
    };
    for (const Case& c : vCases) {
        CWallet wallet;
        if (c.fEncryptedBefore) QVERIFY(wallet.EncryptWallet(Pass()));
        WalletModel model(&wallet, optionsModel);
        TestPassphraseDialog dlg(c.mode, nullptr);
        dlg.setModel(&model);
        dlg.show();
        // The same letters without the NUL switch OK on first, so the NUL alone is what switches
        // it off afterwards.
        for (int n = 1; n <= 3; n++)
            if (Edit(dlg, n)->isVisible()) Edit(dlg, n)->setText(QStringLiteral("newmore"));
        QVERIFY(OkButton(dlg)->isEnabled());
        Edit(dlg, c.nNulField)->setText(strNul);
        QVERIFY(!OkButton(dlg)->isEnabled());
        // Would say Yes to the encryption question if it came, so a dialog that let the NUL
        // through would go on and be noticed.
        BoxAnswerer answerer({QMessageBox::Yes});
        // Called directly because the button is disabled; accept() has to make the check on its
        // own as well.
        dlg.accept();
        QVERIFY(answerer.boxes.empty());
        QCOMPARE(wallet.IsEncrypted(), c.fEncryptedBefore);
        // For the unlock case this means that the passphrase was not accepted; for the change
        // cases, that the wallet was not opened on the way.
        if (c.fEncryptedBefore) QVERIFY(wallet.IsLocked());
        QCOMPARE(dlg.nQuitRequests, 0);
    }
}

// Three attempts on one dialog: a repeat that differs, a wrong old passphrase, then the right
// entries. There is no question box in this mode, so each attempt opens one box.
void AskPassphraseDialogTests::changePassphrase()
{
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeChangePassphrase, nullptr);
    dlg.setModel(&model);
    dlg.show();
    // The old passphrase is right here, so the mismatch of "next" and "nExt" is the sole reason
    // for the refusal.
    EnterChange(dlg, QStringLiteral("nExt"));
    {
        BoxAnswerer answerer;
        dlg.accept();
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Quorvane encryption failed")});
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("The supplied passwords do not match."));
    }
    QVERIFY(dlg.isVisible());
    Edit(dlg, 1)->setText(QStringLiteral("not the old one"));
    // Field 2 still holds "next" from the first attempt, so the new passphrases now agree and the
    // old one is what fails.
    Edit(dlg, 3)->setText(QStringLiteral("next"));
    {
        BoxAnswerer answerer;
        dlg.accept();
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Quorvane encryption failed")});
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("The password entered for your Quorvane decryption was incorrect."));
    }
    QVERIFY(dlg.isVisible());
    QCOMPARE(Edit(dlg, 1)->text(), QStringLiteral("not the old one"));
    Edit(dlg, 1)->setText(QString::fromUtf8(Pass().c_str()));
    {
        BoxAnswerer answerer;
        dlg.accept();
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Quorvane encrypted")});
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("Quorvane password was successfully changed."));
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Information);
    }
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The old passphrase is tried first, while the wallet is still locked, and must no longer open
    // it.
    QVERIFY(!model.setWalletLocked(false, Pass()));
    QVERIFY(model.setWalletLocked(false, SecureText("next")));
}

void AskPassphraseDialogTests::changeKeepsStakingOnlyUnlock()
{
    // Settings -> Change password on a wallet unlocked for staking only: a
    // wrong old passphrase and then a right one leave it so unlocked.
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    QVERIFY(model.setWalletLocked(false, Pass()));
    // Set by hand, as a staking-only unlock through the dialog would have left it.
    fWalletUnlockStakingOnly = true;
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeChangePassphrase, nullptr);
    dlg.setModel(&model);
    dlg.show();
    Edit(dlg, 2)->setText(QStringLiteral("next"));
    Edit(dlg, 3)->setText(QStringLiteral("next"));
    // The first round fails and the second succeeds, and each shows one box. After both the wallet
    // must still be open with its flag set: a lock would stop the staking, and a cleared flag
    // would turn this into a full unlock.
    for (const QString& strOld : {QStringLiteral("not the old one"), QString::fromUtf8(Pass().c_str())}) {
        Edit(dlg, 1)->setText(strOld);
        BoxAnswerer answerer;
        dlg.accept();
        QCOMPARE(answerer.boxes.size(), size_t(1));
        QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedUnlocked);
        QVERIFY(fWalletUnlockStakingOnly);
    }
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // The change did go through, so the unlocked state was kept by a real change and not by one
    // that was skipped.
    QVERIFY(wallet.CheckPassphrase(SecureText("next")));
}

// A right old password whose successor the wallet file refuses (every write of
// the file fails, as on a full disk) is not called wrong: the box says the
// file could not be written and that the old password stays in force, and it
// still opens the wallet.
void AskPassphraseDialogTests::changePassphraseTheDiskRefuses()
{
    CWalletTestDir dir("askpassphrase_refused");
    CWallet wallet("wallet.dat");
    bool fFirstRun;
    QCOMPARE(int(wallet.LoadWallet(fFirstRun)), int(WALLET_LOAD_OK));
    // Done before the failure is set up, so the old passphrase is safely in the file.
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeChangePassphrase, nullptr);
    dlg.setModel(&model);
    dlg.show();
    EnterChange(dlg, QStringLiteral("next"));
    {
        // The lock guards the map and is given up at the end of this block, before accept() starts
        // using the database.
        HOLD_LOCK(tovdb.cs_dbEnvFiles);
        // Makes the writes of this file fail with the error for a full disk, the same error whose
        // text the box has to show.
        tovdb.mapResetFailed["wallet.dat"] = ENOSPC;
    }
    {
        BoxAnswerer answerer;
        dlg.accept();
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Quorvane encryption failed")});
        QVERIFY2(answerer.boxes[0].text.startsWith(QStringLiteral("The wallet file could not be written (%1)")
                                                       .arg(QString::fromStdString(DbEnv::strerror(ENOSPC)))),
                 qPrintable(answerer.boxes[0].text));
        QVERIFY(answerer.boxes[0].text.contains(QLatin1String("the old one stays in force")));
    }
    QVERIFY(dlg.isVisible());
    {
        // The failure is taken away again so that the checks below and the tests that follow find
        // a database that works.
        HOLD_LOCK(tovdb.cs_dbEnvFiles);
        tovdb.mapResetFailed.clear();
    }
    // The flag and the warning outlive the wallet of this test, so they are cleared by hand.
    tovdb.fWriteFailed = false;
    SetMiscWarning("");
    QVERIFY(model.setWalletLocked(false, Pass()));
    // The refused passphrase must not have been taken in memory either.
    QVERIFY(!wallet.CheckPassphrase(SecureText("next")));
}

// No setModel() here, so there is no wallet to unlock. accept() has to leave the dialog open, its
// field as typed, and show nothing.
void AskPassphraseDialogTests::withoutModelOkDoesNothing()
{
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeUnlock, nullptr);
    dlg.show();
    Edit(dlg, 1)->setText(QStringLiteral("anything"));
    BoxAnswerer answerer;
    dlg.accept();
    QVERIFY(dlg.isVisible());
    QVERIFY(answerer.boxes.empty());
    QCOMPARE(Edit(dlg, 1)->text(), QStringLiteral("anything"));
}

// The dialog judges Caps Lock from the letters typed: a capital without Shift or a small letter
// with Shift means that it is on. All steps go to one dialog, so each starts from the warning the
// one before left.
void AskPassphraseDialogTests::capsLockWarning()
{
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeUnlock, nullptr);
    dlg.show();
    QLineEdit* edit = Edit(dlg, 1);
    const QString strWarning = QStringLiteral("Warning: The Caps Lock key is on!");
    // fWarning is the state after the key, not whether this key caused it.
    struct Step {
        Qt::Key key;
        const char* pszText;
        Qt::KeyboardModifiers modifiers;
        bool fWarning;
    };
    // The digit and the blank follow a step that turned the warning on. They carry no case, so
    // they must leave it on; the capital with Shift then turns it off.
    const Step vSteps[] = {
        {Qt::Key_A, "A", Qt::NoModifier, true},          // upper case without Shift
        {Qt::Key_A, "a", Qt::NoModifier, false},         // lower case without Shift
        {Qt::Key_A, "a", Qt::ShiftModifier, true},       // lower case with Shift
        {Qt::Key_1, "1", Qt::NoModifier, true},          // a digit changes nothing
        {Qt::Key_Space, " ", Qt::NoModifier, true},      // nor a blank
        {Qt::Key_B, "B", Qt::ShiftModifier, false},      // agrees with Shift
        {Qt::Key_Eacute, "\xc3\x89", Qt::NoModifier, true}, // an accented capital counts as one
        {Qt::Key_Eacute, "\xc3\xa9", Qt::NoModifier, false},
    };
    for (const Step& step : vSteps) {
        TypeKey(edit, step.key, QString::fromUtf8(step.pszText), step.modifiers);
        QCOMPARE(CapsText(dlg), step.fWarning ? strWarning : QString());
    }
    // The keys still reach the field.
    QCOMPARE(edit->text(), QString::fromUtf8("Aaa1 B\xc3\x89\xc3\xa9"));
    // The Caps Lock key itself, at the dialog, toggles the warning.
    TypeKey(&dlg, Qt::Key_CapsLock, QString());
    // The last step left the warning off, so the first press turns it on and the second off.
    QCOMPARE(CapsText(dlg), strWarning);
    TypeKey(&dlg, Qt::Key_CapsLock, QString());
    QCOMPARE(CapsText(dlg), QString());
}

// The dialog must pass on the whole passphrase whatever its length in bytes; one cut at 1024 bytes
// would not open this wallet.
void AskPassphraseDialogTests::longPassphraseFits()
{
    // 1024 characters of three UTF-8 bytes each: thrice the reserved capacity.
    const QString strLong(1024, QChar(0x20ac));
    // The euro sign takes three bytes in UTF-8, so 1024 of them make 3072.
    const QByteArray utf8 = strLong.toUtf8();
    QCOMPARE(utf8.size(), 3072);
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(SecureText(utf8.constData(), size_t(utf8.size()))));
    WalletModel model(&wallet, optionsModel);
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeUnlock, nullptr);
    dlg.setModel(&model);
    dlg.show();
    // A 1025th character does not get in.
    Edit(dlg, 1)->setText(strLong + QChar(0x20ac));
    // The field's limit counts characters and not bytes, so all 1024 stay and the extra one is
    // dropped.
    QCOMPARE(Edit(dlg, 1)->text(), strLong);
    BoxAnswerer answerer;
    dlg.accept();
    QVERIFY(answerer.boxes.empty());
    // The unlock works only if all 3072 bytes reached the wallet.
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedUnlocked);
}

// Follows the fields through their textChanged signals, since the wiping happens inside accept()
// and in the dialog's destruction, where the text cannot be read in between.
void AskPassphraseDialogTests::fieldsWiped()
{
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    // After a successful unlock the field is overwritten and emptied.
    {
        AskPassphraseDialog dlg(AskPassphraseDialog::ModeUnlock, nullptr);
        dlg.setModel(&model);
        dlg.show();
        QStringList texts;
        // Connected before the text is set, so the list starts with the passphrase itself.
        connect(Edit(dlg, 1), &QLineEdit::textChanged, [&](const QString& text) { texts << text; });
        Edit(dlg, 1)->setText(QString::fromUtf8(Pass().c_str()));
        dlg.accept();
        // Three texts in order: the passphrase, 21 blanks for its 21 characters, and the empty
        // string. A field that was merely cleared would give two.
        QCOMPARE(texts, (QStringList{QString::fromUtf8(Pass().c_str()), QString(int(Pass().size()), QLatin1Char(' ')),
                                     QString()}));
    }
    // At its end the dialog leaves only blanks of each field's length.
    auto pdlg = std::make_unique<AskPassphraseDialog>(AskPassphraseDialog::ModeChangePassphrase, nullptr);
    // Outlives the dialog, whose destruction writes to it.
    QString strLast[3];
    for (int n = 1; n <= 3; n++) {
        // The lengths are 5, 6 and 7, so a field overwritten with the length of another would
        // show. The text is set before the connection is made, and strLast stays empty until the
        // field changes again.
        Edit(*pdlg, n)->setText(QString(n + 4, QLatin1Char('s')));
        connect(Edit(*pdlg, n), &QLineEdit::textChanged, [&strLast, n](const QString& text) { strLast[n - 1] = text; });
    }
    // Destroys the dialog, which must blank its fields while they still exist and can send their
    // signals.
    pdlg.reset();
    for (int n = 1; n <= 3; n++)
        QCOMPARE(strLast[n - 1], QString(n + 4, QLatin1Char(' ')));
}

QUORVANE_QT_TEST_MAIN(AskPassphraseDialogTests)
#include "askpassphrasedialog_tests.moc"
