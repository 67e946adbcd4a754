// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Message signing and verification: signatures made here verify here and over
// the RPC commands and the other way round; every refusal of the two tabs; the
// Base64 edge cases of the signature field; signing without a model or with a
// locked wallet; and the status texts the fields clear.

#include "qttest_util.h"

#include "addressbookpage.h"
#include "base58.h"
#include "guiconstants.h"
#include "key.h"
#include "optionsmodel.h"
#include "qvalidatedlineedit.h"
#include "signverifymessagedialog.h"
#include "test/test_util.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

// STYLE_ATTENTION_COLOURS is a string literal macro, joined to its neighbours when compiled. The
// tests compare whole style sheets, so the spacing has to match the dialog's exactly.
const QString RED = QStringLiteral("QLabel { " STYLE_ATTENTION_COLOURS " }");
const QString GREEN = QStringLiteral("QLabel { color: green; background-color: #f0fff0; }");

SecureText Pass() { return SecureText("sign here"); }

// The dialog's widgets by their object names.
struct Fields {
    // These pointers are borrowed from the dialog, which owns the widgets, so a Fields must not be
    // used after its dialog is gone. Names ending in _SM belong to the signing tab and those
    // ending in _VM to the verifying tab.
    QValidatedLineEdit* addressIn_SM;
    QPlainTextEdit* messageIn_SM;
    QLineEdit* signatureOut_SM;
    QLabel* statusLabel_SM;
    QValidatedLineEdit* addressIn_VM;
    QPlainTextEdit* messageIn_VM;
    QValidatedLineEdit* signatureIn_VM;
    QLabel* statusLabel_VM;
    QTabWidget* tabWidget;
    SignVerifyMessageDialog* dlg;

    explicit Fields(SignVerifyMessageDialog& d) : dlg(&d)
    {
        addressIn_SM = d.findChild<QValidatedLineEdit*>(QStringLiteral("addressIn_SM"));
        messageIn_SM = d.findChild<QPlainTextEdit*>(QStringLiteral("messageIn_SM"));
        signatureOut_SM = d.findChild<QLineEdit*>(QStringLiteral("signatureOut_SM"));
        statusLabel_SM = d.findChild<QLabel*>(QStringLiteral("statusLabel_SM"));
        addressIn_VM = d.findChild<QValidatedLineEdit*>(QStringLiteral("addressIn_VM"));
        messageIn_VM = d.findChild<QPlainTextEdit*>(QStringLiteral("messageIn_VM"));
        signatureIn_VM = d.findChild<QValidatedLineEdit*>(QStringLiteral("signatureIn_VM"));
        statusLabel_VM = d.findChild<QLabel*>(QStringLiteral("statusLabel_VM"));
        tabWidget = d.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    }
    // The button is looked up at each call and used unchecked, so a misspelt name crashes the
    // test. click() works on a tab that is not showing, which lets sign and verify run without
    // switching tabs.
    void click(const char* pszButton) { dlg->findChild<QPushButton*>(QLatin1String(pszButton))->click(); }

    // Returns whatever the output field holds after the click, which is empty when signing was
    // refused; the reason is then in statusLabel_SM.
    QString sign(const QString& address, const QString& message)
    {
        addressIn_SM->setText(address);
        messageIn_SM->setPlainText(message);
        click("signMessageButton_SM");
        return signatureOut_SM->text();
    }
    // Returns the status text and not a yes or no, so that a test can tell one refusal from
    // another.
    QString verify(const QString& address, const QString& message, const QString& signature)
    {
        addressIn_VM->setText(address);
        messageIn_VM->setPlainText(message);
        signatureIn_VM->setText(signature);
        click("verifyMessageButton_VM");
        return statusLabel_VM->text();
    }
};

// The whole style sheet has to equal the mark, so this holds only for fields that carry no other
// style.
bool MarkedInvalid(const QLineEdit* edit)
{
    return edit->styleSheet() == QString(STYLE_INVALID);
}

// The address comes from the hash of the serialized public key, so the compressed and uncompressed
// forms of one key have different addresses. signatureEdgeCases relies on that.
QString AddressOf(const CKey& key)
{
    return QString::fromStdString(CTovrikAddress(key.GetPubKey().GetID()).ToString());
}

CKey NewKey(bool fCompressed)
{
    CKey key;
    key.MakeNewKey(fCompressed);
    return key;
}

// Nothing is escaped, so this suits addresses and Base64 signatures only. Messages may hold line
// breaks and go through json::write_string instead.
std::string Quoted(const QString& str)
{
    return "\"" + str.toStdString() + "\"";
}

// The main wallet, as the RPC commands find it, for one test.
struct MainWallet {
    CWallet wallet;
    CWallet* pwalletSaved;
    // The old pointer is saved before the global is changed, and the destructor restores it before
    // wallet is destroyed. Objects that use the wallet have to be declared after this one.
    MainWallet() : pwalletSaved(pwalletMain) { pwalletMain = &wallet; }
    ~MainWallet() { pwalletMain = pwalletSaved; }
};

// The dialog over a main wallet holding one compressed key.
struct SigningDialog {
    // The order of the members matters: model needs the wallet, and f looks up its widgets in a
    // dlg that is already built. Destruction runs the other way, so the dialog goes before its
    // model and the model before the wallet.
    MainWallet main;
    CKey key = NewKey(true);
    WalletModel model;
    SignVerifyMessageDialog dlg;
    Fields f{dlg};
    explicit SigningDialog(OptionsModel* optionsModel) : model(&main.wallet, optionsModel)
    {
        main.wallet.AddKey(key);
        dlg.setModel(&model);
    }
};

// The expected texts follow how far a check gets. A bad address gives strInvalid, or strNotKey if
// it is well formed but names a script. Broken Base64 gives strUndecodable, bytes that yield no
// public key give strNoMatch, and a recovered key with another address gives strFailed.
const QString strInvalid = QStringLiteral("The entered address is invalid. Please check the address and try again.");
const QString strNotKey =
    QStringLiteral("The entered address does not refer to a key. Please check the address and try again.");
const QString strUndecodable =
    QStringLiteral("The signature could not be decoded. Please check the signature and try again.");
const QString strNoMatch =
    QStringLiteral("The signature did not match the message digest. Please check the signature and try again.");
const QString strVerified = QStringLiteral("<nobr>Message verified.</nobr>");
const QString strFailed = QStringLiteral("<nobr>Message verification failed.</nobr>");

} // namespace

// Qt Test calls init before each of the other slots. The tests share the options model but build
// their own dialog, and their own wallet where they need one.
class SignVerifyMessageDialogTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void signThenVerifyBothWays();
    void addressRefusals();
    void signatureEdgeCases();
    void signingWithoutModel();
    void signingWithLockedWallet();
    void statusClearedByFields();
    void clearCopyAndPaste();
    void addressBookButtons();

private:
    // Made by the first init and then kept for all tests; as a child of the test object it is
    // deleted with it.
    OptionsModel* optionsModel = nullptr;
};

void SignVerifyMessageDialogTests::init()
{
    // This flag is global, so a value left by one test would otherwise reach the next.
    fWalletUnlockStakingOnly = false;
    if (!optionsModel) optionsModel = new OptionsModel(this);
}

void SignVerifyMessageDialogTests::signThenVerifyBothWays()
{
    // The wallet has to be the global one here, because signmessage looks for the private key
    // there.
    MainWallet main;
    const CKey compressed = NewKey(true), uncompressed = NewKey(false);
    QVERIFY(main.wallet.AddKey(compressed));
    QVERIFY(main.wallet.AddKey(uncompressed));
    WalletModel model(&main.wallet, optionsModel);
    SignVerifyMessageDialog dlg;
    dlg.setModel(&model);
    Fields f(dlg);
    // A new dialog opens on the verifying tab; the signing tab is index 0.
    QCOMPARE(f.tabWidget->currentIndex(), 1);

    // Messages that careless handling would change: an empty one, one with a line break, and one
    // with a non-ASCII character and a trailing blank.
    const QString vMessages[] = {QStringLiteral("hello"), QString(), QStringLiteral("two\nlines"),
                                 QString::fromUtf8("\xe2\x82\xac 5 ")};
    for (const CKey* pkey : {&compressed, &uncompressed}) {
        const QString address = AddressOf(*pkey);
        for (const QString& message : vMessages) {
            const QString sig = f.sign(address, message);
            QCOMPARE(f.statusLabel_SM->text(), QStringLiteral("<nobr>Message signed.</nobr>"));
            QCOMPARE(f.statusLabel_SM->styleSheet(), GREEN);
            // A compact signature has 65 bytes: one header byte and two numbers of 32 bytes.
            // Base64 turns them into 22 groups of four characters, 88 in all, with one = as
            // padding because 66 - 65 = 1.
            QCOMPARE(sig.size(), 88);
            QVERIFY(sig.endsWith(QLatin1Char('=')));
            const std::vector<unsigned char> vchSig = DecodeBase64(sig.toStdString().c_str());
            // The header byte is 27 plus a recovery id from 0 to 3, and 4 more for a compressed
            // key. Uncompressed keys thus give 27 to 30 and compressed ones 31 to 34, which makes
            // 31 the dividing line.
            QCOMPARE(vchSig[0] >= 31, pkey == &compressed);

            QCOMPARE(f.verify(address, message, sig), strVerified);
            QCOMPARE(f.statusLabel_VM->styleSheet(), GREEN);
            // One character more, a blank or a line break, fails with no field marked.
            for (const QString& other : {message + QLatin1Char(' '), message + QLatin1Char('\n')}) {
                QCOMPARE(f.verify(address, other, sig), strFailed);
                QCOMPARE(f.statusLabel_VM->styleSheet(), RED);
                QVERIFY(!MarkedInvalid(f.addressIn_VM) && !MarkedInvalid(f.signatureIn_VM));
            }
            // Another key's address fails too.
            QCOMPARE(f.verify(AddressOf(pkey == &compressed ? uncompressed : compressed), message, sig), strFailed);

            // The commands agree in both directions.
            QVERIFY(CallRPCTable("verifymessage", "[" + Quoted(address) + "," + Quoted(sig) + "," +
                                                      json::write_string(json::Value(message.toStdString())) + "]")
                        .get_bool());
            // The command's signature is not compared with sig; it only has to verify in the
            // dialog.
            const QString rpcSig = QString::fromStdString(
                CallRPCTable("signmessage",
                             "[" + Quoted(address) + "," + json::write_string(json::Value(message.toStdString())) + "]")
                    .get_str());
            QCOMPARE(f.verify(address, message, rpcSig), strVerified);
        }
    }
}

void SignVerifyMessageDialogTests::addressRefusals()
{
    SigningDialog signing(optionsModel);
    const CKey& key = signing.key;
    Fields& f = signing.f;
    const QString good = AddressOf(key);
    // A good signature for the same message, so that in the verifying half of each case the
    // address is the only thing wrong.
    const QString sig = f.sign(good, QStringLiteral("m"));
    QCOMPARE(sig.size(), 88);

    QString changed = good;
    // The replacement differs from the old character in either case, and both x and y are Base58
    // characters, so the text stays well formed and only the checksum breaks.
    changed[5] = changed[5] == QLatin1Char('x') ? QLatin1Char('y') : QLatin1Char('x');
    // The test network form of the signing key's own address, built by hand as one version byte
    // and the 20 bytes of the key id. EncodeBase58Check adds the checksum, so the version byte is
    // all that is wrong.
    std::vector<unsigned char> vchTestNet(1, CTovrikAddress::PUBKEY_ADDRESS_TEST);
    const uint160 id = key.GetPubKey().GetID();
    vchTestNet.insert(vchTestNet.end(), id.begin(), id.end());
    struct Case {
        QString address;
        QString status;
    };
    // The last case is a valid address of this network, but it stands for a script hash, and no
    // single key can sign for that.
    const Case vCases[] = {
        {QString(), strInvalid},
        {QStringLiteral("not an address"), strInvalid},
        {changed, strInvalid},
        {QString::fromStdString(EncodeBase58Check(vchTestNet)), strInvalid}, // the other network
        {QString::fromStdString(CTovrikAddress(CScriptID(uint160(3))).ToString()), strNotKey},
    };
    for (const Case& c : vCases) {
        // Takes away the mark of the case before, so that the one checked below must come from
        // this call.
        f.addressIn_SM->setValid(true);
        f.sign(c.address, QStringLiteral("m"));
        QCOMPARE(f.statusLabel_SM->text(), c.status);
        QCOMPARE(f.statusLabel_SM->styleSheet(), RED);
        QVERIFY(MarkedInvalid(f.addressIn_SM));
        // The output held a signature from the successful signing above, so a refusal has to empty
        // it and not leave the old one standing.
        QVERIFY(f.signatureOut_SM->text().isEmpty());

        f.addressIn_VM->setValid(true);
        QCOMPARE(f.verify(c.address, QStringLiteral("m"), sig), c.status);
        QVERIFY(MarkedInvalid(f.addressIn_VM));
    }
    // Just inside: the right address signs and verifies, nothing marked.
    f.addressIn_SM->setValid(true);
    QCOMPARE(f.sign(good, QStringLiteral("m")).size(), 88);
    QVERIFY(!MarkedInvalid(f.addressIn_SM));
    f.addressIn_VM->setValid(true);
    QCOMPARE(f.verify(good, QStringLiteral("m"), sig), strVerified);
    QVERIFY(!MarkedInvalid(f.addressIn_VM));

    // A key the wallet does not hold.
    f.sign(AddressOf(NewKey(true)), QStringLiteral("m"));
    QCOMPARE(f.statusLabel_SM->text(), QStringLiteral("Private key for the entered address is not available."));
    QCOMPARE(f.statusLabel_SM->styleSheet(), RED);
    QVERIFY(!MarkedInvalid(f.addressIn_SM));
}

void SignVerifyMessageDialogTests::signatureEdgeCases()
{
    SigningDialog signing(optionsModel);
    const CKey& key = signing.key;
    Fields& f = signing.f;
    const QString address = AddressOf(key);
    const QString sig = f.sign(address, QStringLiteral("edge"));
    QCOMPARE(sig.size(), 88);
    std::vector<unsigned char> vchOtherForm = DecodeBase64(sig.toStdString().c_str());
    // The key is compressed, so the header lies in 31 to 34 and becomes 27 to 30, for example 32
    // becomes 28. The same key is recovered but hashed in its uncompressed form, which gives
    // another address.
    vchOtherForm[0] -= 4; // the uncompressed form of the same key
    const QString otherForm = QString::fromStdString(EncodeBase64(&vchOtherForm[0], vchOtherForm.size()));

    struct Case {
        const char* pszName;
        QString signature;
        QString status;
        bool fMarked;
    };
    // A signature that cannot be decoded or yields no key marks its field; one that yields the
    // wrong key does not. Text after the padding is ignored once a blank ends the Base64, while a
    // blank in front leaves nothing to decode, just like the empty field. The first 84 characters
    // hold 21 groups, which is 63 bytes where 65 are needed.
    const Case vCases[] = {
        {"as made", sig, strVerified, false},
        {"without the final =", sig.left(87), strUndecodable, true},
        {"= then a blank and text", sig + QStringLiteral(" and more"), strVerified, false},
        {"an alphabet character after =", sig + QStringLiteral("A"), strUndecodable, true},
        {"a leading blank", QLatin1Char(' ') + sig, strNoMatch, true},
        {"empty", QString(), strNoMatch, true},
        {"one byte short", sig.left(84) + QStringLiteral("===="), strNoMatch, true},
        {"header of the other key form", otherForm, strFailed, false},
    };
    for (const Case& c : vCases) {
        f.signatureIn_VM->setValid(true);
        // The case name is passed as the failure message, since all cases share these checks.
        QVERIFY2(f.verify(address, QStringLiteral("edge"), c.signature) == c.status, c.pszName);
        QVERIFY2(MarkedInvalid(f.signatureIn_VM) == c.fMarked, c.pszName);
        QVERIFY2(!MarkedInvalid(f.addressIn_VM), c.pszName);
    }
}

void SignVerifyMessageDialogTests::signingWithoutModel()
{
    SignVerifyMessageDialog dlg;
    Fields f(dlg);
    // The address is a good one, so the refusal can only come from the missing model. Without a
    // model there is nothing to unlock, and the dialog reports that as a cancelled unlock.
    f.sign(AddressOf(NewKey(true)), QStringLiteral("m"));
    QCOMPARE(f.statusLabel_SM->text(), QStringLiteral("Wallet unlock was cancelled."));
    QCOMPARE(f.statusLabel_SM->styleSheet(), RED);
    QVERIFY(f.signatureOut_SM->text().isEmpty());
    QVERIFY(!MarkedInvalid(f.addressIn_SM));
}

void SignVerifyMessageDialogTests::signingWithLockedWallet()
{
    MainWallet main;
    const CKey key = NewKey(true);
    QVERIFY(main.wallet.AddKey(key));
    // Encrypting leaves the wallet locked, which is why the first signing below already asks.
    QVERIFY(main.wallet.EncryptWallet(Pass()));
    WalletModel model(&main.wallet, optionsModel);
    SignVerifyMessageDialog dlg;
    dlg.setModel(&model);
    Fields f(dlg);
    bool fUnlock = false;
    int nAsked = 0;
    // Stands in for the passphrase dialog. It runs inside the signal, so the wallet is already
    // unlocked when signing goes on; with fUnlock false it returns without unlocking, which counts
    // as cancelling.
    connect(&model, &WalletModel::requireUnlock, [&]() {
        nAsked++;
        if (fUnlock) QVERIFY(model.setWalletLocked(false, Pass()));
    });

    f.sign(AddressOf(key), QStringLiteral("m"));
    QCOMPARE(nAsked, 1);
    QCOMPARE(f.statusLabel_SM->text(), QStringLiteral("Wallet unlock was cancelled."));
    QVERIFY(f.signatureOut_SM->text().isEmpty());

    // Even for a key it lacks, a locked wallet asks first.
    fUnlock = true;
    f.sign(AddressOf(NewKey(true)), QStringLiteral("m"));
    QCOMPARE(nAsked, 2);
    QCOMPARE(f.statusLabel_SM->text(), QStringLiteral("Private key for the entered address is not available."));
    // The wallet is locked again after a refusal too, not only after a signature was made.
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedLocked);

    const QString sig = f.sign(AddressOf(key), QStringLiteral("m"));
    // A third request, because the unlock granted for the previous attempt did not outlast it.
    QCOMPARE(nAsked, 3);
    QCOMPARE(sig.size(), 88);
    // Relocked once signing is done; verifying never asks.
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedLocked);
    QCOMPARE(f.verify(AddressOf(key), QStringLiteral("m"), sig), strVerified);
    QCOMPARE(nAsked, 3);
}

void SignVerifyMessageDialogTests::statusClearedByFields()
{
    SignVerifyMessageDialog dlg;
    Fields f(dlg);
    // The clicks below are real mouse events, so the window has to be shown and exposed first.
    dlg.showTab_SM(true);
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, TEST_WAIT_MS));
    QCOMPARE(f.tabWidget->currentIndex(), 0);
    f.statusLabel_SM->setText(QStringLiteral("sign status"));
    // Both labels are filled so that each click can be seen to clear its own tab's status and
    // leave the other alone.
    f.statusLabel_VM->setText(QStringLiteral("verify status"));
    f.signatureOut_SM->setText(QStringLiteral("SIGNATURE"));
    QTest::mouseClick(f.signatureOut_SM, Qt::LeftButton);
    QVERIFY(f.statusLabel_SM->text().isEmpty());
    // Clicking the output also selects all of it, ready for copying.
    QCOMPARE(f.signatureOut_SM->selectedText(), QStringLiteral("SIGNATURE"));
    QCOMPARE(f.statusLabel_VM->text(), QStringLiteral("verify status"));

    f.statusLabel_SM->setText(QStringLiteral("sign status"));
    // A QPlainTextEdit takes mouse events on its viewport, so a click sent to the edit itself
    // would not reach the text area.
    QTest::mouseClick(f.messageIn_SM->viewport(), Qt::LeftButton);
    QTest::mouseClick(f.addressIn_SM, Qt::LeftButton);
    QVERIFY(f.statusLabel_SM->text().isEmpty());
    QCOMPARE(f.statusLabel_VM->text(), QStringLiteral("verify status"));

    // The verifying status still holds the text set at the start, so finding it empty below is due
    // to the click on this tab.
    dlg.showTab_VM(true);
    f.statusLabel_SM->setText(QStringLiteral("sign status"));
    QTest::mouseClick(f.signatureIn_VM, Qt::LeftButton);
    QVERIFY(f.statusLabel_VM->text().isEmpty());
    QCOMPARE(f.statusLabel_SM->text(), QStringLiteral("sign status"));
}

void SignVerifyMessageDialogTests::clearCopyAndPaste()
{
    SignVerifyMessageDialog dlg;
    Fields f(dlg);
    QClipboard* clipboard = QApplication::clipboard();
    // With something on the clipboard beforehand, copying the empty signature shows as a change:
    // the old text has to go.
    clipboard->setText(QStringLiteral("previous"));
    f.click("copySignatureButton_SM");
    QCOMPARE(clipboard->text(), QString());

    clipboard->setText(QStringLiteral("pasted address"));
    f.click("pasteButton_SM");
    QCOMPARE(f.addressIn_SM->text(), QStringLiteral("pastedaddress")); // the validator drops blanks

    // An invalid address leaves a mark and a status text, so the clear button has more to remove
    // than the typed text.
    f.sign(QStringLiteral("bad"), QStringLiteral("text"));
    QVERIFY(MarkedInvalid(f.addressIn_SM));
    f.click("clearButton_SM");
    QVERIFY(f.addressIn_SM->text().isEmpty() && !MarkedInvalid(f.addressIn_SM));
    QVERIFY(f.messageIn_SM->toPlainText().isEmpty());
    QVERIFY(f.statusLabel_SM->text().isEmpty());

    f.verify(QStringLiteral("bad"), QStringLiteral("text"), QStringLiteral("sig"));
    f.click("clearButton_VM");
    QVERIFY(f.addressIn_VM->text().isEmpty() && !MarkedInvalid(f.addressIn_VM));
    QVERIFY(f.signatureIn_VM->text().isEmpty() && f.messageIn_VM->toPlainText().isEmpty());
    QVERIFY(f.statusLabel_VM->text().isEmpty());
}

void SignVerifyMessageDialogTests::addressBookButtons()
{
    // Without a model the buttons open nothing.
    {
        SignVerifyMessageDialog dlg;
        Fields f(dlg);
        bool fOpened = false;
        // Queued before the clicks: if a button did open a modal dialog, its event loop would run
        // this, note it and close the dialog, so the test would fail and not hang.
        QTimer::singleShot(0, [&]() {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                fOpened = true;
                modal->close();
            }
        });
        f.click("addressBookButton_SM");
        f.click("addressBookButton_VM");
        // If no dialog opened, the timer is still waiting. It runs here, while fOpened, which it
        // refers to, still exists.
        QCoreApplication::processEvents();
        QVERIFY(!fOpened);
    }
    SigningDialog signing(optionsModel);
    for (const char* pszButton : {"addressBookButton_SM", "addressBookButton_VM"}) {
        bool fPicker = false;
        // The callable only looks at the dialog's type and accepts nothing, so no address is
        // handed back to the fields.
        QVERIFY(WithModalWidget([&]() { signing.f.click(pszButton); },
                                [&](QWidget* modal) { fPicker = qobject_cast<AddressBookPage*>(modal) != nullptr; }));
        QVERIFY2(fPicker, pszButton);
        // Cancelled: the fields stay as they were.
        QVERIFY(signing.f.addressIn_SM->text().isEmpty() && signing.f.addressIn_VM->text().isEmpty());
    }
}

QUORVANE_QT_TEST_MAIN(SignVerifyMessageDialogTests)
#include "signverifymessagedialog_tests.moc"
