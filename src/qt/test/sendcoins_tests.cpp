// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Payments from the window, on a funded test wallet: what the submission
// refuses and in which order, the fee question (declined, and with a node
// thread that needs the locks it holds), the labels it records; the send page's
// confirmation, warnings, payment URIs and Escape; its coin-control panel with
// the custom change address; and a payment that spends exactly the chosen
// outputs with its change where the user said.

#include "qttest_util.h"

#include "guiconstants.h"
#include "guiwallet_fixture.h"

#include "test/net_fixture.h"
#include "test/test_util.h"

#include "base58.h"
#include "sendcoinsdialog.h"
#include "sendcoinsentry.h"
#include "sendcoinsrecipient.h"
#include "tovrik.h"
#include "tovrikamountfield.h"
#include "tovrikrpc.h"
#include "tovrikunits.h"
#include "qvalidatedlineedit.h"
#include "ui_interface.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

/** The main window's side of the bridges: the fee question, answered by the
 *  test, and the node's messages, recorded. */
class FeeWindow : public QObject
{
    Q_OBJECT

public:
    // The answer the next fee question gets. It is read after fnDuringQuestion has run, so a
    // callback can still change it for the question that is open. init() sets it back to true
    // before each test.
    bool fPayFee = true;
    // Questions asked since init() zeroed it, so a test compares totals: a second question in the
    // same test makes it 2.
    int nAsked = 0;
    // The fee of the latest question. init() does not reset it, so it means something only after
    // nAsked has gone up.
    qint64 nLastFee = 0;
    // Runs inside the question while the sending code waits for its answer; tests use it to change
    // the fee setting, start threads or spend coins at that moment. Empty means the question is
    // simply answered.
    std::function<void()> fnDuringQuestion;
    // Recorded messages as "title: message". init() leaves them in place, so a test that compares
    // the list clears it first.
    QStringList messages;

public slots:
    // Called in place of a question to the user. The answer goes back through payFee, so the
    // caller's variable must stay alive until the slot has returned.
    void askFee(qint64 nFeeRequired, bool* payFee)
    {
        // Count and fee are recorded before the callback runs, because feeAgreedBeforeCommit reads
        // nLastFee from within it.
        nAsked++;
        nLastFee = nFeeRequired;
        if (fnDuringQuestion) fnDuringQuestion();
        *payFee = fPayFee;
    }
    void error(const QString& title, const QString& message, bool) { messages << title + QStringLiteral(": ") + message; }
    // Does nothing here; the URI tests call handleURI of the send page directly.
    void handleURI(const QString&) {}
};

namespace {

const qint64 COIN = UNITS_PER_COIN;

// Builds an address from 20 bytes of the same value, so equal fill bytes give equal addresses and
// different ones give distinct recipients. The network it is encoded for follows fTestNet at the
// time of the call.
QString TestAddress(unsigned char cFill, bool fScript = false)
{
    const uint160 id(std::vector<unsigned char>(20, cFill));
    return QString::fromStdString(fScript ? CTovrikAddress(CScriptID(id)).ToString() : CTovrikAddress(CKeyID(id)).ToString());
}

// The encoding depends on the global fTestNet, so it is switched for one call. It is set to true
// afterwards rather than to its earlier value, which holds because these tests run on the test
// network.
QString MainNetAddress(unsigned char cFill)
{
    fTestNet = false;
    const QString strAddress = TestAddress(cFill);
    fTestNet = true;
    return strAddress;
}

// The amount is in the smallest unit, whatever unit the page displays. Without a label argument
// the recipient carries an empty one.
SendCoinsRecipient Recipient(const QString& address, qint64 amount, const QString& label = QString())
{
    SendCoinsRecipient rcp;
    rcp.address = address;
    rcp.label = label;
    rcp.amount = amount;
    return rcp;
}

/** What a modal message box said: its title, a line feed and its text. */
using ModalAnswer = std::function<QMessageBox::StandardButton(QMessageBox*)>;

// Wraps a fixed button as an answer that does not look at the box. Tests that must act while the
// box is open pass their own function instead.
ModalAnswer Press(QMessageBox::StandardButton button)
{
    return [button](QMessageBox*) { return button; };
}

/** Runs fnOpen; every modal window that opens meanwhile is recorded and answered
 *  by the next of vAnswers (a message box's button), or closed when they have
 *  run out. Returns what each said, as "title\ntext". */
QStringList AnswerModals(const std::function<void()>& fnOpen, std::vector<ModalAnswer> vAnswers = {})
{
    QStringList said;
    size_t nNext = 0;
    // The window dealt with last, so that the next tick does not record or answer it again while
    // it is closing. A QPointer turns null when the window is destroyed, so a later box that
    // happens to get the same address still counts as new.
    QPointer<QWidget> handled;
    // A modal box keeps fnOpen from returning while it runs its own event loop. The answer
    // therefore has to come from inside that loop, which a timer can do and code placed after the
    // call cannot.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == handled) return;
        handled = modal;
        QMessageBox* box = qobject_cast<QMessageBox*>(modal);
        // A message box gives title and text, any other modal window its title alone. The text is
        // taken before answering, as the box may be gone afterwards.
        said << (box ? box->windowTitle() + QLatin1Char('\n') + box->text() : modal->windowTitle());
        if (box && nNext < vAnswers.size()) {
            // Answers are used up in the order the message boxes open. The index moves on before
            // the function runs, so a box that appears while the answer is at work takes the next
            // one.
            const QMessageBox::StandardButton button = vAnswers[nNext++](box);
            // The answer function may have closed the box itself, in which case nothing is
            // clicked. The button must be one the box has, since button() returns null for one it
            // lacks.
            if (box->isVisible()) box->button(button)->click();
        } else if (QDialog* dialog = qobject_cast<QDialog*>(modal)) {
            // Also reached by message boxes once the answers have run out. Rejecting them lets
            // fnOpen return instead of leaving the test hanging on a box nobody answers.
            dialog->reject();
        } else {
            modal->close();
        }
    });
    // Started before fnOpen, which may block at once. The timer is local and stops when the
    // function returns, so its references to the locals do not outlive them.
    poll.start();
    fnOpen();
    return said;
}

} // namespace

// Drives the wallet model and the send page on one funded wallet shared by all tests. Qt Test runs
// the private slots in the order they are declared, with init() before each test; it resets fee,
// answers, coin control and rows, while payments made and labels recorded stay in the wallet.
// Fixture() and Page() build their objects at first use, and PressSend() clicks the real button
// while AnswerModals() answers the boxes. The test that encrypts the wallet must stay last,
// because the others expect to spend without a passphrase.
class SendCoinsTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void refusalsInOrder();
    void feeQuestionAndLabels();
    void nodeThreadDuringFeeQuestion();
    void feeAgreedBeforeCommit();
    void coinsSpentDuringFeeQuestion();
    void sendErrorTexts();
    void confirmationText();
    void invalidRowsAskNothing();
    void warningsKeepTheForm();
    void successLeavesOneEmptyRow();
    void coinControlPassedOnlyWhenOn();
    void uriFillAndAppend();
    void uriDuringConfirmationDropped();
    void escapeClears();
    void panelSummary();
    void customChangeAddress();
    void foreignChangeAskedAgain();
    void coinControlEndToEnd();
    void lockedWalletAsksForUnlock();

private:
    // Declared before fixture and page and so destroyed after them. It is the registered GUI
    // object from initTestCase() to cleanupTestCase().
    FeeWindow window;
    std::unique_ptr<CGuiWalletFixture> fixture;
    // Declared after fixture because the page works on the fixture's model; members are destroyed
    // in reverse order, so the page goes first.
    std::unique_ptr<SendCoinsDialog> page;

    CGuiWalletFixture& Fixture();
    SendCoinsDialog& Page();
    // Uses the page pointer directly and does not create the page, so Page() must have been called
    // before. The same holds for Row() and FillRow().
    QVBoxLayout* Entries() { return page->findChild<QVBoxLayout*>(QStringLiteral("entries")); }
    // The index must be below Entries()->count(): itemAt() returns null past the end and its
    // result is used at once.
    SendCoinsEntry* Row(int i) { return qobject_cast<SendCoinsEntry*>(Entries()->itemAt(i)->widget()); }
    void FillRow(int i, const QString& address, const QString& amount, const QString& label = QString());
    void SetCoinControl(bool fOn);
    QStringList PressSend(std::vector<ModalAnswer> vAnswers = {});
    /** The largest spendable output, which pays any amount the tests send. */
    COutput LargestCoin()
    {
        const std::vector<COutput> vCoins = Fixture().Available();
        // Needs at least one spendable output, since max_element returns the end iterator for an
        // empty list and that must not be dereferenced.
        return *std::max_element(vCoins.begin(), vCoins.end(),
                                 [](const COutput& a, const COutput& b) { return a.Value() < b.Value(); });
    }
    /** What payments may spend: the sum of the spendable outputs. */
    qint64 Spendable()
    {
        // Added up from the same outputs that LargestCoin() picks from, so the tests can place
        // amounts exactly at the limit or one unit beyond it.
        qint64 nSum = 0;
        for (const COutput& out : Fixture().Available()) nSum += out.Value();
        return nSum;
    }
    // Compared before and after a send: an unchanged count shows that nothing was committed, one
    // more shows a single new transaction.
    size_t WalletTxCount() { return Fixture().Wallet().mapWallet.size(); }
};

void SendCoinsTests::initTestCase()
{
    // Runs once before the first test. The fee question needs both the bridges and the registered
    // window to reach askFee().
    ConnectBridges();
    SetGuiRef(&window);
}

void SendCoinsTests::cleanupTestCase()
{
    // The page goes before the fixture whose model it uses, and the window is unregistered last,
    // so that it can still take calls made during the teardown.
    page.reset();
    fixture.reset();
    SetGuiRef(nullptr);
}

void SendCoinsTests::init()
{
    Fixture(); // its options model sets the fee from the (empty) settings
    // The coin-control record is shared state outside the page, so a selection left by an earlier
    // test would otherwise limit the coins of the next payment.
    CGuiWalletFixture::ResetCoinControl();
    // Must come after Fixture(), whose first call overwrites the fee. With this setting a small
    // payment goes without a fee question; tests that want the question set the fee to 0.
    nTransactionFee = MIN_TX_FEE;
    window.fPayFee = true;
    window.nAsked = 0;
    window.fnDuringQuestion = nullptr;
    // The page exists only once a test has called Page(). Clearing leaves one empty row, on which
    // the row counts in the tests build: two calls of addEntry() make three rows.
    if (page) {
        page->clear();
        SetCoinControl(false);
    }
}

CGuiWalletFixture& SendCoinsTests::Fixture()
{
    // Built once and then reused, because each test goes on with the wallet the previous one left.
    // Amounts are therefore computed from the current outputs and not written as constants.
    if (!fixture) fixture.reset(new CGuiWalletFixture("qt_sendcoins"));
    return *fixture;
}

SendCoinsDialog& SendCoinsTests::Page()
{
    if (!page) {
        page.reset(new SendCoinsDialog());
        page->setModel(Fixture().Model());
        // The page has to be shown, since isVisible() of a child widget is true only when its
        // parents are shown too, and the panel tests check just that.
        page->show();
    }
    return *page;
}

void SendCoinsTests::FillRow(int i, const QString& address, const QString& amount, const QString& label)
{
    // Fills the edits as text, so the amount is read in the display unit of the moment: "1000" is
    // 1 QRV while the page shows mQRV. Use setValue() on the row where the amount must not depend
    // on the unit.
    SendCoinsEntry* row = Row(i);
    row->findChild<QValidatedLineEdit*>(QStringLiteral("payTo"))->setText(address);
    row->findChild<QValidatedLineEdit*>(QStringLiteral("addAsLabel"))->setText(label);
    row->findChild<TovrikAmountField*>(QStringLiteral("payAmount"))->setText(amount);
}

void SendCoinsTests::SetCoinControl(bool fOn)
{
    // The switch goes through the options model, as a change made by the user would, so the page
    // reacts to it: the panel appears or disappears and the record is updated.
    OptionsModel* options = Fixture().Options();
    options->setData(options->index(OptionsModel::RowCoinControlFeatures), fOn);
}

QStringList SendCoinsTests::PressSend(std::vector<ModalAnswer> vAnswers)
{
    // Returns only after the click and all the boxes it opened are done. The size of the list is
    // the number of modal windows, so a test can tell a silent refusal (0) from a confirmation (1)
    // and a confirmation with a warning (2).
    QPushButton* send = Page().findChild<QPushButton*>(QStringLiteral("sendButton"));
    return AnswerModals([send]() { send->click(); }, std::move(vAnswers));
}

void SendCoinsTests::refusalsInOrder()
{
    // The cases below subtract up to one coin from this, so the wallet must hold more than that
    // for their amounts to stay positive.
    const qint64 nBalance = Spendable();
    QVERIFY(nBalance > 0);
    const QString a = TestAddress(1), b = TestAddress(2);
    const struct {
        const char* pszName;
        // Several cases break two rules at once, and the expected status shows which check wins. A
        // bad address beats both a duplicate and an amount of 0. The script address is given one
        // unit more than the balance, so SendCoinsOverBalance shows that the address itself was
        // accepted.
        QList<SendCoinsRecipient> recipients;
        SendCoinsStatus status;
        // The fee reported with the refusal. With the setting at MIN_TX_FEE, a payment of nBalance
        // - MIN_TX_FEE + 1 comes to nBalance + 1 with the fee and fails by one unit, while the
        // amount alone would fit. The other refusals report 0.
        qint64 nFee;
    } cases[] = {
        {"empty list", {}, SendCoinsOk, 0},
        {"duplicate address", {Recipient(a, COIN), Recipient(a, COIN)}, SendCoinsDuplicateAddress, 0},
        {"duplicate, then a bad address", {Recipient(a, COIN), Recipient(a, COIN), Recipient("bad", COIN)},
         SendCoinsBadAddress, 0},
        {"bad address with amount 0", {Recipient("bad", 0)}, SendCoinsBadAddress, 0},
        {"main-network address", {Recipient(MainNetAddress(1), COIN)}, SendCoinsBadAddress, 0},
        {"script address", {Recipient(TestAddress(3, true), nBalance + 1)}, SendCoinsOverBalance, 0},
        {"amount 0", {Recipient(a, 0)}, SendCoinsBadAmount, 0},
        {"negative amount", {Recipient(a, -1)}, SendCoinsBadAmount, 0},
        {"amount above the money range", {Recipient(a, MAX_MONEY + 1)}, SendCoinsBadAmount, 0},
        {"total above the money range", {Recipient(a, MAX_MONEY), Recipient(b, 1)}, SendCoinsBadAmount, 0},
        {"total wrapping round", {Recipient(a, MAX_MONEY), Recipient(b, INT64_MAX)}, SendCoinsBadAmount, 0},
        {"amount at the money range", {Recipient(a, MAX_MONEY)}, SendCoinsOverBalance, 0},
        {"one above the balance", {Recipient(a, nBalance - COIN), Recipient(b, COIN + 1)}, SendCoinsOverBalance, 0},
        {"total equal to the balance", {Recipient(a, nBalance)}, SendCoinsOverBalanceWithFee, MIN_TX_FEE},
        {"fee setting over the balance", {Recipient(a, nBalance - MIN_TX_FEE + 1)}, SendCoinsOverBalanceWithFee,
         MIN_TX_FEE},
    };
    // The model is called directly, without the page. MAX_MONEY plus INT64_MAX does not fit in 64
    // bits and would turn negative if simply added, so that case shows the total is checked before
    // it can wrap.
    for (const auto& c : cases) {
        const size_t nTxBefore = WalletTxCount();
        const SendCoinsResult result = Fixture().Model()->sendCoins(c.recipients);
        QVERIFY2(result.status == c.status, c.pszName);
        QVERIFY2(result.requiredFee == c.nFee, c.pszName);
        // Holds for the empty list too: its status is SendCoinsOk, yet there is no transaction and
        // hence no id.
        QVERIFY2(result.transactionId.isEmpty(), c.pszName);
        QVERIFY2(WalletTxCount() == nTxBefore, c.pszName);
    }
    // All these refusals come before the fee question, so the user is not asked about a payment
    // that cannot go.
    QCOMPARE(window.nAsked, 0);

    // Without a fee setting the balance passes; the wallet's own fee does not.
    nTransactionFee = 0;
    const SendCoinsResult result = Fixture().Model()->sendCoins({Recipient(a, nBalance)});
    QCOMPARE(result.status, SendCoinsOverBalanceWithFee);
    // Only a lower bound, because this fee depends on the transaction the wallet builds from its
    // outputs.
    QVERIFY(result.requiredFee >= MIN_TX_FEE);
    nTransactionFee = MIN_TX_FEE;

    // A selection smaller than the total, whatever else the wallet holds.
    const std::vector<COutput> vCoins = Fixture().Available();
    CCoinControl coinControl;
    // With one output selected, its value takes the place of the balance as the limit. One unit
    // more than the value is over the balance; the exact value passes that check but leaves
    // nothing for the fee.
    coinControl.SelectOutput(COutPoint(vCoins[0].pwtx->GetHash(), vCoins[0].nOut));
    QCOMPARE(Fixture().Model()->sendCoins({Recipient(a, vCoins[0].Value() + 1)}, &coinControl).status,
             SendCoinsOverBalance);
    QCOMPARE(Fixture().Model()->sendCoins({Recipient(a, vCoins[0].Value())}, &coinControl).status,
             SendCoinsOverBalanceWithFee);
}

void SendCoinsTests::feeQuestionAndLabels()
{
    CGuiWalletFixture& f = Fixture();
    // The address book is keyed by destination and not by address text, so the text is converted
    // once for the lookups below.
    const CPayDestination dest = CTovrikAddress(TestAddress(4).toStdString()).GetDestination();
    // With no fee setting the minimum fee is put to the user.
    nTransactionFee = 0;
    // Declining has to leave no trace: the transaction count stays the same and the label
    // "declined" is not recorded, so labels are written only for a payment that went out.
    window.fPayFee = false;
    const size_t nTxBefore = WalletTxCount();
    SendCoinsResult result = f.Model()->sendCoins({Recipient(TestAddress(4), COIN, "declined")});
    QCOMPARE(result.status, SendCoinsCancelled);
    QCOMPARE(window.nAsked, 1);
    QVERIFY(window.nLastFee >= MIN_TX_FEE);
    QCOMPARE(WalletTxCount(), nTxBefore);
    QVERIFY(!f.Wallet().mapAddressBook.count(dest));

    window.fPayFee = true;
    // The label holds characters that mean something in HTML; the address book must keep them
    // unescaped, as escaping belongs to the display.
    result = f.Model()->sendCoins({Recipient(TestAddress(4), COIN, "paid <&>")});
    QCOMPARE(result.status, SendCoinsOk);
    QCOMPARE(window.nAsked, 2);
    QVERIFY(f.Wallet().mapWallet.count(uint256(result.transactionId.toStdString())));
    QVERIFY(CSpendFixture::Pooled(uint256(result.transactionId.toStdString())));
    QCOMPARE(QString::fromStdString(f.Wallet().mapAddressBook.at(dest)), QStringLiteral("paid <&>"));

    // At the fee setting nothing is asked; an unchanged label writes nothing,
    // a recipient without label and entry gets an empty one.
    nTransactionFee = MIN_TX_FEE;
    int nBookWrites = 0;
    // The connection is scoped because the counter is a local variable: it ends with the test, and
    // later label changes do not write to a variable that is gone.
    boost::signals2::scoped_connection counter = f.Wallet().NotifyAddressBookChanged.connect(
        [&](CWallet*, const CPayDestination&, const std::string&, bool, ChangeType) { nBookWrites++; });
    result = f.Model()->sendCoins({Recipient(TestAddress(4), COIN, "paid <&>"), Recipient(TestAddress(5), COIN)});
    QCOMPARE(result.status, SendCoinsOk);
    QCOMPARE(window.nAsked, 2);
    // One write for two recipients: TestAddress(4) already has this very label, and TestAddress(5)
    // is new.
    QCOMPARE(nBookWrites, 1);
    // at() throws when there is no entry, so this tells an entry with an empty label from a
    // missing entry.
    QCOMPARE(f.Wallet().mapAddressBook.at(CTovrikAddress(TestAddress(5).toStdString()).GetDestination()), std::string());
}

void SendCoinsTests::nodeThreadDuringFeeQuestion()
{
    // While the question is open the window holds no lock of the node: a node
    // thread takes cs_main and the wallet lock at once, the RPC commands of a
    // caller answer, and a node thread's modal message is shown meanwhile.
    CGuiWalletFixture& f = Fixture();
    nTransactionFee = 0;
    // Atomic because the window's thread polls it while the node thread sets it. The JSON results
    // can be plain variables, as they are read only after that thread has been joined.
    std::atomic<bool> fAnswered{false};
    bool fLocksFree = false;
    json::Value count, balance;
    // Declared outside the callback, because the thread is started during the question but joined
    // after sendCoins() has returned.
    std::thread node;
    window.messages.clear();
    window.fnDuringQuestion = [&]() {
        // Tried from a second thread, since a recursive mutex held by this thread would let the
        // same thread in again and prove nothing. The join right after it releases both locks and
        // settles fLocksFree before it is read.
        std::thread([&]() {
            TRY_HOLD_LOCK(cs_main, lockMain);
            TRY_HOLD_LOCK(f.Wallet().cs_walletState, lockWallet);
            fLocksFree = lockMain && lockWallet;
        }).join();
        // A failing check leaves only the callback and not the test function, so sendCoins() then
        // carries on to its end.
        QVERIFY(fLocksFree);
        node = std::thread([&]() {
            count = CallRPCTable("getblockcount");
            balance = CallRPCTable("getbalance");
            uiInterface.ThreadSafeMessageBox("from a node thread", "Node", CClientUIInterface::MSG_MODAL);
            fAnswered = true;
        });
        // Waits with the event loop running, which the node thread's message needs to reach the
        // window's slot. A join in this place would block the loop.
        QVERIFY(QTest::qWaitFor([&]() { return fAnswered.load(); }, TEST_WAIT_MS));
        QCOMPARE(window.messages, QStringList{QStringLiteral("Node: from a node thread")});
    };
    // Taken before the send: the RPC call answers while the question is open, when the payment has
    // not been committed, so it must still see the full balance.
    const qint64 nBalanceBefore = f.Wallet().GetBalance();
    const SendCoinsResult result = f.Model()->sendCoins({Recipient(TestAddress(6), COIN)});
    // The callback may have returned before it started the thread, hence the test for joinable. A
    // thread still joinable when destroyed would end the program.
    if (node.joinable()) node.join();
    QVERIFY(fAnswered);
    QCOMPARE(count.get_int(), nBestHeight.load());
    QCOMPARE(AmountFromValue(balance), nBalanceBefore);
    QCOMPARE(result.status, SendCoinsOk);
}

void SendCoinsTests::feeAgreedBeforeCommit()
{
    // What happens between the question and the commit: the payment is built
    // again under the locks and committed only at a fee no higher than the one
    // agreed; a higher one is put to the user again. Forty recipients make a
    // payment of over 1000 bytes, whose fee of two units of the fee setting is
    // always asked about.
    CGuiWalletFixture& f = Fixture();
    QList<SendCoinsRecipient> recipients;
    // Forty different fill bytes, 100 to 139, because a repeated address would be refused. At a
    // tenth of a coin each the payment comes to 4 coins.
    for (unsigned char c = 0; c < 40; c++) recipients << Recipient(TestAddress(100 + c), COIN / 10);
    const struct {
        const char* pszName;
        int64_t nFeeBefore;
        int64_t nFeeDuring; // the fee setting while the first question is open
        bool fPaySecond;    // the answer to a second question
        // Only a fee above the agreed one leads to a second question; a lowered setting is taken
        // without asking.
        bool fAskedAgain;
        SendCoinsStatus status;
    } cases[] = {
        {"fee unchanged", MIN_TX_FEE, MIN_TX_FEE, true, false, SendCoinsOk},
        {"fee raised, paid", MIN_TX_FEE, 3 * MIN_TX_FEE, true, true, SendCoinsOk},
        {"fee raised, declined", MIN_TX_FEE, 3 * MIN_TX_FEE, false, true, SendCoinsCancelled},
        {"fee lowered", 3 * MIN_TX_FEE, MIN_TX_FEE, true, false, SendCoinsOk},
    };
    for (const auto& c : cases) {
        nTransactionFee = c.nFeeBefore;
        std::vector<int64_t> vAsked;
        // askFee() calls this after recording the fee and before reading the answer. The first
        // question is always accepted, the second gets the answer of the case, and the setting
        // changes only once, so the rebuilt payment meets the new fee.
        window.fnDuringQuestion = [&]() {
            vAsked.push_back(window.nLastFee);
            window.fPayFee = vAsked.size() == 1 || c.fPaySecond;
            if (vAsked.size() == 1) nTransactionFee = c.nFeeDuring;
        };
        const size_t nTxBefore = WalletTxCount();
        const SendCoinsResult result = f.Model()->sendCoins(recipients);
        QVERIFY2(result.status == c.status, c.pszName);
        // The fee is the setting times the started kilobytes, which the same
        // coins keep the same.
        QVERIFY2(!vAsked.empty() && vAsked[0] % c.nFeeBefore == 0 && vAsked[0] / c.nFeeBefore >= 2, c.pszName);
        // The size factor is worked out from the first question. If it is 2, the raised cases ask
        // for 2 * MIN_TX_FEE and then 6 * MIN_TX_FEE; the lowered case asks for 6 * MIN_TX_FEE
        // once and pays 2 * MIN_TX_FEE.
        const int64_t nKilobytes = vAsked[0] / c.nFeeBefore;
        std::vector<int64_t> vExpected = {nKilobytes * c.nFeeBefore};
        if (c.fAskedAgain) vExpected.push_back(nKilobytes * c.nFeeDuring);
        QVERIFY2(vAsked == vExpected, c.pszName);
        QVERIFY2(WalletTxCount() == nTxBefore + (c.status == SendCoinsOk ? 1 : 0), c.pszName);
        // A declined payment has no transaction id, so there is nothing to look up.
        if (c.status != SendCoinsOk) continue;
        // Held while the reference into the wallet's map is in use, as another thread could change
        // the map meanwhile.
        HOLD_LOCK(f.Wallet().cs_walletState);
        const CWalletTx& wtx = f.Wallet().mapWallet.at(uint256(result.transactionId.toStdString()));
        // Inputs minus outputs is the fee really paid. It follows the setting during the question,
        // so in the lowered case the user pays less than was agreed.
        QVERIFY2(wtx.GetDebit() - wtx.GetValueOut() == nKilobytes * c.nFeeDuring, c.pszName);
        QVERIFY2(CSpendFixture::Pooled(wtx.GetHash()), c.pszName);
    }
    window.fPayFee = true;
    // The callback refers to variables of the loop that no longer exist, so it must not stay
    // installed.
    window.fnDuringQuestion = nullptr;
    nTransactionFee = MIN_TX_FEE;
}

void SendCoinsTests::coinsSpentDuringFeeQuestion()
{
    // A caller spends one of the two chosen coins while the question is open:
    // the payment is built again from the coin left, at the same fee, and
    // goes without a second question instead of failing at its commit.
    CGuiWalletFixture& f = Fixture();
    // Two fresh outputs of known value. The payment of 2 coins fits into either of them with its
    // fee, so it can still go when one is lost.
    const std::vector<COutPoint> vOwn = f.Pay({{f.NewKey(), 3 * COIN}, {f.NewKey(), 4 * COIN}});
    CCoinControl chosen;
    for (const COutPoint& outpoint : vOwn) chosen.SelectOutput(outpoint);
    nTransactionFee = 0;
    std::thread caller;
    std::atomic<bool> fSpent{false};
    window.fnDuringQuestion = [&]() {
        // The spending runs on its own thread and needs cs_main and the wallet lock, so it can
        // finish only if the open question holds neither.
        caller = std::thread([&]() {
            CCoinControl first;
            // Restricted to the first output, which pays 1 coin out of 3. The second stays unspent
            // for the payment that is waiting.
            first.SelectOutput(vOwn[0]);
            std::vector<std::pair<CScript, int64_t>> vecSend(1);
            vecSend[0].first.SetDestination(CTovrikAddress(TestAddress(7).toStdString()).GetDestination());
            vecSend[0].second = COIN;
            CWalletTx wtx;
            CReserveKey reservekey(&f.Wallet());
            int64_t nFee = 0;
            // cs_main comes before the wallet lock. Both stay held from building to committing, so
            // no other thread can take the coin in between.
            HOLD_LOCK(cs_main);
            HOLD_LOCK(f.Wallet().cs_walletState);
            fSpent = f.Wallet().CreateTransaction(vecSend, wtx, reservekey, nFee, &first) &&
                     f.Wallet().CommitTransaction(wtx, reservekey);
        });
        // The question stays open until the coin is really spent; answering earlier would let the
        // payment be rebuilt with both coins still there.
        QVERIFY(QTest::qWaitFor([&]() { return fSpent.load(); }, TEST_WAIT_MS));
    };
    const SendCoinsResult result = f.Model()->sendCoins({Recipient(TestAddress(8), 2 * COIN)}, &chosen);
    if (caller.joinable()) caller.join();
    QVERIFY(fSpent);
    QCOMPARE(result.status, SendCoinsOk);
    // One question in all: the rebuilt payment has a single input and its fee is not above the one
    // agreed.
    QCOMPARE(window.nAsked, 1);
    const CWalletTx& wtx = f.Wallet().mapWallet.at(uint256(result.transactionId.toStdString()));
    QCOMPARE(wtx.vin.size(), size_t(1));
    // The remaining input must be the second chosen output and not some other coin of the wallet:
    // the selection still binds when the payment is rebuilt.
    QVERIFY(wtx.vin[0].prevout == vOwn[1]);
    QVERIFY(CSpendFixture::Pooled(wtx.GetHash()));
}

void SendCoinsTests::sendErrorTexts()
{
    const struct {
        SendCoinsStatus status;
        // Matters only for the status that names a fee: 1230000 of the smallest unit, at 100000000
        // to the coin, reads 0.0123 QRV.
        qint64 nFee;
        const char* pszText;
    } cases[] = {
        {SendCoinsOk, 0, ""},
        {SendCoinsBadAmount, 0, "The amount to pay must be larger than 0."},
        {SendCoinsBadAddress, 0, "The recipient address is not valid, please recheck."},
        {SendCoinsOverBalance, 0, "The amount exceeds your balance."},
        {SendCoinsOverBalanceWithFee, 1230000,
         "The total exceeds your balance when the 0.0123 QRV transaction fee is included."},
        {SendCoinsDuplicateAddress, 0, "Duplicate address found, can only send to each address once per send operation."},
        {SendCoinsCreateFailed, 0, "Error: Transaction creation failed."},
        {SendCoinsCommitFailed, 0,
         "Error: The transaction was rejected. This might happen if some of the coins in your wallet were already "
         "spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent "
         "here."},
        {SendCoinsCancelled, 0, ""},
        {SendCoinsTooManyInputs, 0,
         "Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first."},
    };
    // The function is static and needs no page. An empty text, as for a sent or cancelled payment,
    // means there is nothing to warn about.
    for (const auto& c : cases) QCOMPARE(SendCoinsDialog::sendCoinsMessage(c.status, c.nFee), QString(c.pszText));
}

void SendCoinsTests::confirmationText()
{
    SendCoinsDialog& p = Page();
    // With mQRV on display the rows typed below as 1000, 2500 and 0.5 stand for 1, 2.5 and 0.0005
    // QRV. The question must name them in QRV all the same.
    Fixture().Options()->setData(Fixture().Options()->index(OptionsModel::RowDisplayUnit), TovrikUnits::mQRV);
    p.addEntry();
    p.addEntry();
    FillRow(0, TestAddress(7), "1000", "a <b> & co");
    FillRow(1, TestAddress(8), "2500");
    // The label contains "%3", which looks like a placeholder of QString::arg(). It must reach the
    // question as typed and not be replaced by an address.
    FillRow(2, TestAddress(9), "0.5", "50%3 off");
    const size_t nTxBefore = WalletTxCount();
    const QStringList said = PressSend({Press(QMessageBox::Cancel)});
    QCOMPARE(said.size(), 1);
    // The second row has no label, hence the two spaces before its address. The expected label
    // text is put in through %4: arg() with several strings replaces all markers in one pass, so
    // the inserted "%3" is not filled in again.
    QCOMPARE(said[0], QStringLiteral("Confirm Send Quorvane\nAre you sure you want to send "
                                     "<b>1.00 QRV</b> to a &lt;b&gt; &amp; co (%1) and "
                                     "<b>2.50 QRV</b> to  (%2) and <b>0.0005 QRV</b> to 50%4 off (%3)?")
                          .arg(TestAddress(7), TestAddress(8), TestAddress(9), QStringLiteral("%3")));
    QCOMPARE(WalletTxCount(), nTxBefore);
    // Cancelling keeps all three rows, so the user can correct them and send again.
    QCOMPARE(Entries()->count(), 3);
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("labelBalance"))->text(),
             TovrikUnits::formatWithUnit(TovrikUnits::mQRV, Fixture().Model()->getBalance()));
    // init() does not reset the display unit, so it is put back here for the tests that type
    // amounts in QRV.
    Fixture().Options()->setData(Fixture().Options()->index(OptionsModel::RowDisplayUnit), TovrikUnits::QRV);
}

void SendCoinsTests::invalidRowsAskNothing()
{
    SendCoinsDialog& p = Page();
    p.addEntry();
    p.addEntry();
    // Two rows are wrong in different ways, an amount of 0 and an address of the other network,
    // with a valid one between them.
    FillRow(0, TestAddress(7), "0");
    FillRow(1, TestAddress(8), "1");
    FillRow(2, MainNetAddress(9), "1");
    // Not even the confirmation appears: the rows are checked before anything is asked.
    QVERIFY(PressSend().isEmpty());
    QCOMPARE(Row(0)->findChild<TovrikAmountField*>()->findChild<QWidget*>()->styleSheet().isEmpty(), false);
    // Rows 0 and 2 are both marked, so the check goes on past the first invalid row. Only the end
    // of the style sheet is compared, as the field may have style rules of its own in front.
    QVERIFY(Row(2)->findChild<QValidatedLineEdit*>(QStringLiteral("payTo"))->styleSheet().endsWith(
        QLatin1String(STYLE_INVALID)));
    QCOMPARE(Entries()->count(), 3);
}

void SendCoinsTests::warningsKeepTheForm()
{
    SendCoinsDialog& p = Page();
    Fixture().Options()->setData(Fixture().Options()->index(OptionsModel::RowDisplayUnit), TovrikUnits::uQRV);
    p.addEntry();
    // In uQRV, 1000000 is 1 QRV. Each row is valid taken alone, so the duplicate shows up only
    // after the confirmation, when the model checks the whole list.
    FillRow(0, TestAddress(7), "1000000", "kept");
    FillRow(1, TestAddress(7), "1000000");
    // Yes answers the confirmation, Ok closes the warning that follows it.
    QStringList said = PressSend({Press(QMessageBox::Yes), Press(QMessageBox::Ok)});
    QCOMPARE(said.size(), 2);
    QCOMPARE(said[1], QStringLiteral("Send Quorvane\nDuplicate address found, can only send to each address once per "
                                     "send operation."));
    QCOMPARE(Entries()->count(), 2);
    QCOMPARE(Row(0)->getValue().label, QStringLiteral("kept"));

    // Over the balance with the fee: the fee in QRV whatever the display unit.
    const qint64 nBalance = Spendable();
    p.clear();
    // setValue() takes the amount in the smallest unit, so the whole balance is entered exactly
    // although the page shows uQRV.
    Row(0)->setValue(Recipient(TestAddress(7), nBalance));
    said = PressSend({Press(QMessageBox::Yes), Press(QMessageBox::Ok)});
    QCOMPARE(said.size(), 2);
    // 0.0001 QRV is the fee setting from init(), MIN_TX_FEE, which the full balance leaves no room
    // for.
    QCOMPARE(said[1], QStringLiteral("Send Quorvane\nThe total exceeds your balance when the 0.0001 QRV transaction "
                                     "fee is included."));
    QCOMPARE(Row(0)->getValue().amount, nBalance);
    Fixture().Options()->setData(Fixture().Options()->index(OptionsModel::RowDisplayUnit), TovrikUnits::QRV);
}

void SendCoinsTests::successLeavesOneEmptyRow()
{
    SendCoinsDialog& p = Page();
    SetCoinControl(true);
    const COutput coin = LargestCoin();
    // Selected after the features were switched on, since switching them off, as init() does,
    // empties the record.
    CoinControlDialog::coinControl->SelectOutput(COutPoint(coin.pwtx->GetHash(), coin.nOut));
    const CKeyID keyChange = Fixture().NewKey("change here");
    // Set after switching on as well, because switching on applies what the page's change box and
    // edit show. The key is the wallet's own, so no second question about foreign change comes up.
    CoinControlDialog::coinControl->changeDestination = keyChange;
    p.addEntry();
    FillRow(0, TestAddress(10), "1");
    FillRow(1, TestAddress(11), "2");
    const size_t nTxBefore = WalletTxCount();
    const QStringList said = PressSend({Press(QMessageBox::Yes)});
    // Exactly one box, the confirmation. On failure the texts of all the boxes are printed, which
    // tells what else appeared.
    QVERIFY2(said.size() == 1, qPrintable(said.join(QStringLiteral(" | "))));
    QCOMPARE(WalletTxCount(), nTxBefore + 1);
    QCOMPARE(Entries()->count(), 1);
    QVERIFY(Row(0)->isClear());
    // A successful send empties the selection, whose outputs are now spent, but keeps the change
    // destination for the next payment.
    QVERIFY(!CoinControlDialog::coinControl->HasSelectedOutputs());
    QVERIFY(CoinControlDialog::coinControl->changeDestination == CPayDestination(keyChange));
}

void SendCoinsTests::coinControlPassedOnlyWhenOn()
{
    // A selection too small for the payment: ignored while the features are
    // off, passed (and refused) while they are on.
    Page();
    const std::vector<COutput> vCoins = Fixture().Available();
    // The smallest output is chosen so that the wallet as a whole can pay one coin more than it
    // while the selection cannot.
    const COutput* small = &vCoins[0];
    for (const COutput& out : vCoins)
        if (out.Value() < small->Value()) small = &out;
    const auto select = [&]() { CoinControlDialog::coinControl->SelectOutput(COutPoint(small->pwtx->GetHash(), small->nOut)); };
    const qint64 nAmount = small->Value() + COIN;
    SetCoinControl(true);
    select();
    Row(0)->setValue(Recipient(TestAddress(12), nAmount));
    QStringList said = PressSend({Press(QMessageBox::Yes), Press(QMessageBox::Ok)});
    QCOMPARE(said.size(), 2);
    QCOMPARE(said[1], QStringLiteral("Send Quorvane\nThe amount exceeds your balance."));

    // Switching the features off empties the record; a selection made behind
    // the page's back is still not passed.
    SetCoinControl(false);
    QVERIFY(!CoinControlDialog::coinControl->HasSelectedOutputs());
    select();
    // The row was kept after the refusal, so pressing the button again sends the same payment. One
    // box means no warning followed this time.
    QCOMPARE(PressSend({Press(QMessageBox::Yes)}).size(), 1);
    // The emptied row shows that the payment went out of other coins than the selected one alone.
    QVERIFY(Row(0)->isClear());
}

void SendCoinsTests::uriFillAndAppend()
{
    SendCoinsDialog& p = Page();
    // arg() replaces the lowest-numbered marker, %1, and leaves the %20 escapes of the label
    // alone, although they look like markers too.
    const QString uri = QStringLiteral("quorvane:%1?amount=1.5&label=From%20a%20link").arg(TestAddress(13));
    QVERIFY(p.handleURI(uri));
    // The page had one empty row, and the URI fills that row instead of adding another.
    QCOMPARE(Entries()->count(), 1);
    QCOMPARE(Row(0)->getValue().address, TestAddress(13));
    // 1.5 QRV at 100000000 of the smallest unit to the coin.
    QCOMPARE(Row(0)->getValue().amount, qint64(150000000));
    QCOMPARE(Row(0)->getValue().label, QStringLiteral("From a link"));
    // A filled row: a row is added at the bottom.
    QVERIFY(p.handleURI(QStringLiteral("quorvane:%1").arg(TestAddress(14))));
    QCOMPARE(Entries()->count(), 2);
    QCOMPARE(Row(1)->getValue().address, TestAddress(14));
    // Not parsed, or an address of the other network: false and nothing added.
    QVERIFY(!p.handleURI(QStringLiteral("quorvane:%1").arg(MainNetAddress(15))));
    QVERIFY(!p.handleURI(QStringLiteral("bitcoin:%1").arg(TestAddress(15))));
    // A parameter whose name starts with req- must be understood by the receiver of a payment URI.
    // An unknown one therefore makes the whole URI invalid, while other unknown parameters could
    // be ignored.
    QVERIFY(!p.handleURI(QStringLiteral("quorvane:%1?req-unknown=1").arg(TestAddress(15))));
    QCOMPARE(Entries()->count(), 2);
    // Once the rows overflow the page, an appended row is scrolled to.
    QScrollBar* bar = p.findChild<QScrollArea*>(QStringLiteral("scrollArea"))->verticalScrollBar();
    // How many rows fit depends on font and window size, so rows are added until the scroll bar
    // gets a range, ten at most.
    for (unsigned char c = 30; c < 40 && bar->maximum() == 0; c++) QVERIFY(p.handleURI(QStringLiteral("quorvane:%1").arg(TestAddress(c))));
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    // The bar is already at the bottom. One more row raises its maximum, so the two values agree
    // again only if the page scrolled after the layout had grown.
    QVERIFY(p.handleURI(QStringLiteral("quorvane:%1").arg(TestAddress(41))));
    QCOMPARE(bar->value(), bar->maximum());
}

void SendCoinsTests::uriDuringConfirmationDropped()
{
    SendCoinsDialog& p = Page();
    FillRow(0, TestAddress(16), "1");
    bool fHandled = false;
    // The answer function runs while the confirmation is open, which is the moment to deliver a
    // URI. Adding a row then would change the form under a question already put to the user.
    const QStringList said = PressSend({[&](QMessageBox*) {
        fHandled = p.handleURI(QStringLiteral("quorvane:%1?amount=5").arg(TestAddress(17)));
        return QMessageBox::Cancel;
    }});
    QCOMPARE(said.size(), 1);
    // The dropped URI is still reported as handled, unlike one that does not parse, which returns
    // false.
    QVERIFY(fHandled);
    QCOMPARE(Entries()->count(), 1);
    QCOMPARE(Row(0)->getValue().address, TestAddress(16));
    // After the question the page takes recipients again.
    QVERIFY(p.handleURI(QStringLiteral("quorvane:%1?amount=5").arg(TestAddress(17))));
    QCOMPARE(Entries()->count(), 2);
}

void SendCoinsTests::escapeClears()
{
    SendCoinsDialog& p = Page();
    p.addEntry();
    p.addEntry();
    FillRow(0, TestAddress(18), "1");
    QCOMPARE(Entries()->count(), 3);
    QLineEdit* payTo = Row(0)->findChild<QValidatedLineEdit*>(QStringLiteral("payTo"));
    // The key goes to an edit inside a row, where the focus usually is, so the page has to act on
    // it although a child widget receives it first.
    QTest::keyClick(payTo, Qt::Key_Escape);
    QCOMPARE(Entries()->count(), 1);
    QVERIFY(Row(0)->isClear());
    // Escape closes a plain QDialog; the page must clear its rows and stay on screen.
    QVERIFY(p.isVisible());
}

void SendCoinsTests::panelSummary()
{
    SendCoinsDialog& p = Page();
    QWidget* frame = p.findChild<QWidget*>(QStringLiteral("frameCoinControl"));
    QWidget* summary = p.findChild<QWidget*>(QStringLiteral("widgetCoinControl"));
    QLabel* automatic = p.findChild<QLabel*>(QStringLiteral("labelCoinControlAutomaticallySelected"));
    QLabel* insufficient = p.findChild<QLabel*>(QStringLiteral("labelCoinControlInsuffFunds"));
    QVERIFY(!frame->isVisible());
    SetCoinControl(true);
    QVERIFY(frame->isVisible());
    QVERIFY(automatic->isVisible());
    QVERIFY(!summary->isVisible());
    QVERIFY(!insufficient->isVisible());

    // A selection shows the summary; amounts typed in the rows reach it.
    const std::vector<COutput> vCoins{LargestCoin()};
    CoinControlDialog::coinControl->SelectOutput(COutPoint(vCoins[0].pwtx->GetHash(), vCoins[0].nOut));
    // One coin more than the selected output is worth, so the summary has to report insufficient
    // funds. Lowering the amount to one coin below takes the warning away.
    Row(0)->setValue(Recipient(TestAddress(19), vCoins[0].Value() + COIN));
    QVERIFY(summary->isVisible());
    QVERIFY(!automatic->isVisible());
    QVERIFY(insufficient->isVisible());
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("labelCoinControlQuantity"))->text(), QStringLiteral("1"));
    // The amounts of the rows are handed to the dialog class through a static list, from which the
    // summary is worked out.
    QCOMPARE(CoinControlDialog::payAmounts, QList<qint64>{vCoins[0].Value() + COIN});
    Row(0)->setValue(Recipient(TestAddress(19), COIN));
    QVERIFY(!insufficient->isVisible());

    // The copy actions: amounts without their unit.
    const auto copy = [&](const char* pszLabel) {
        // Cleared first, so that text left by an earlier copy cannot pass for the result of this
        // one.
        QApplication::clipboard()->clear();
        p.findChild<QLabel*>(pszLabel)->actions().front()->trigger();
        return QApplication::clipboard()->text();
    };
    QCOMPARE(copy("labelCoinControlFee"), QStringLiteral("0.0001"));
    QCOMPARE(copy("labelCoinControlQuantity"), QStringLiteral("1"));
    // Asked from the dialog class instead of being a constant, as the size depends on the output
    // that is spent.
    const unsigned int nInputBytes =
        CoinControlDialog::inputBytes(Fixture().Model(), vCoins[0].pwtx->vout[vCoins[0].nOut]);
    // With one input the size is that input's bytes plus 68 + 10, so 78 more. The tilde marks it
    // as an estimate and is copied along.
    QCOMPARE(copy("labelCoinControlBytes"), QStringLiteral("~%1").arg(nInputBytes + 68 + 10));

    // Off with outputs selected: the record is emptied.
    SetCoinControl(false);
    QVERIFY(!frame->isVisible());
    QVERIFY(!CoinControlDialog::coinControl->HasSelectedOutputs());
    // On again: the summary is the empty selection's, not the old one's.
    SetCoinControl(true);
    QVERIFY(automatic->isVisible());
    QVERIFY(!summary->isVisible());
}

void SendCoinsTests::customChangeAddress()
{
    SendCoinsDialog& p = Page();
    SetCoinControl(true);
    QCheckBox* box = p.findChild<QCheckBox*>(QStringLiteral("checkBoxCoinControlChange"));
    QLineEdit* edit = p.findChild<QLineEdit*>(QStringLiteral("lineEditCoinControlChange"));
    QLabel* label = p.findChild<QLabel*>(QStringLiteral("labelCoinControlChangeLabel"));
    // The page writes to this one record throughout, so the pointer shows each change without
    // being fetched again.
    CCoinControl* record = CoinControlDialog::coinControl;
    QVERIFY(!edit->isEnabled());
    box->setChecked(true);
    QVERIFY(edit->isEnabled());

    const CKeyID keyOwn = Fixture().NewKey(), keyLabelled = Fixture().NewKey("labelled change");
    const auto type = [&](const QString& text) {
        // Typed key by key, as a user would, so that signals which setText() does not send, such
        // as textEdited, are sent too. Every unfinished address on the way is invalid; the checks
        // look only at the final state.
        edit->clear();
        QTest::keyClicks(edit, text);
    };
    const struct {
        QString text;
        QString label;
        // Red goes with a warning and does not mean the address is refused: a valid address the
        // wallet does not own turns the label red and is still set as the destination.
        bool fRed;
        CPayDestination dest;
    } cases[] = {
        {QString::fromStdString(CTovrikAddress(keyOwn).ToString()), "(no label)", false, keyOwn},
        {QString::fromStdString(CTovrikAddress(keyLabelled).ToString()), "labelled change", false, keyLabelled},
        {TestAddress(20), "WARNING: unknown change address", true, CTovrikAddress(TestAddress(20).toStdString()).GetDestination()},
        {TestAddress(21, true), "WARNING: unknown change address", true,
         CTovrikAddress(TestAddress(21, true).toStdString()).GetDestination()},
        {MainNetAddress(22), "WARNING: Invalid Quorvane address", true, CNoDestination()},
        {TestAddress(20).left(20), "WARNING: Invalid Quorvane address", true, CNoDestination()},
    };
    for (const auto& c : cases) {
        type(c.text);
        QCOMPARE(label->text(), c.label);
        QCOMPARE(label->styleSheet(), c.fRed ? QStringLiteral("QLabel{" STYLE_ATTENTION_COLOURS "}") : QStringLiteral("QLabel{color:black;}"));
        // Invalid text, such as the first 20 characters of a good address, must leave no
        // destination, so that neither the previous case's address nor a partial one stays in
        // force.
        QVERIFY(record->changeDestination == c.dest);
    }
    // Emptied: no label and no destination.
    type(QString::fromStdString(CTovrikAddress(keyOwn).ToString()));
    edit->selectAll();
    // Emptied by a key press, as a user would do it. Empty text counts as no choice and gives no
    // warning.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(label->text(), QString());
    QVERIFY(record->changeDestination == CPayDestination(CNoDestination()));

    // Unchecked: none, and the edit disabled; checked again: the edit's address.
    type(QString::fromStdString(CTovrikAddress(keyOwn).ToString()));
    box->setChecked(false);
    QVERIFY(record->changeDestination == CPayDestination(CNoDestination()));
    QVERIFY(!edit->isEnabled() && !label->isEnabled());
    box->setChecked(true);
    QVERIFY(record->changeDestination == CPayDestination(keyOwn));

    // Features off resets the record while the box and edit keep their text;
    // on again, what they show applies again.
    SetCoinControl(false);
    QVERIFY(record->changeDestination == CPayDestination(CNoDestination()));
    QVERIFY(box->isChecked());
    SetCoinControl(true);
    QVERIFY(record->changeDestination == CPayDestination(keyOwn));
    // init() does not touch this box, and a checked box applies its address again as soon as the
    // features are switched on, so leaving it checked would redirect the change in a later test.
    box->setChecked(false);
}

void SendCoinsTests::foreignChangeAskedAgain()
{
    SendCoinsDialog& p = Page();
    SetCoinControl(true);
    const std::vector<COutput> vCoins{LargestCoin()};
    // Kept to find the payment afterwards: the wallet transaction with this output among its
    // inputs is the one just sent.
    const COutPoint spent(vCoins[0].pwtx->GetHash(), vCoins[0].nOut);
    CoinControlDialog::coinControl->SelectOutput(spent);
    QCheckBox* box = p.findChild<QCheckBox*>(QStringLiteral("checkBoxCoinControlChange"));
    QLineEdit* edit = p.findChild<QLineEdit*>(QStringLiteral("lineEditCoinControlChange"));
    box->setChecked(true);
    edit->clear();
    QTest::keyClicks(edit, TestAddress(23));
    FillRow(0, TestAddress(24), "1");

    // Declined the second time: nothing is sent.
    const size_t nTxBefore = WalletTxCount();
    // Two questions, as the change goes outside the wallet: the usual confirmation with a notice
    // at its end, then one about the change address alone.
    QStringList said = PressSend({Press(QMessageBox::Yes), Press(QMessageBox::Cancel)});
    QCOMPARE(said.size(), 2);
    QVERIFY(said[0].endsWith(QStringLiteral("<br><br>The change goes to %1, an address this wallet does not own.")
                                 .arg(TestAddress(23))));
    QVERIFY(said[1].startsWith(QStringLiteral("Confirm custom change address\nThe change of this payment goes to %1")
                                   .arg(TestAddress(23))));
    QCOMPARE(WalletTxCount(), nTxBefore);
    QCOMPARE(Entries()->count(), 1);

    // Confirmed: the change goes there.
    said = PressSend({Press(QMessageBox::Yes), Press(QMessageBox::Yes)});
    QCOMPARE(said.size(), 2);
    // The change goes to an address outside the wallet, so its spendable funds shrink by the whole
    // selected coin and not just by the payment. Tests that run later have to manage with what is
    // left.
    QCOMPARE(WalletTxCount(), nTxBefore + 1);
    CScript scriptForeign;
    scriptForeign.SetDestination(CTovrikAddress(TestAddress(23).toStdString()).GetDestination());
    bool fChangeThere = false;
    // The change is the selected coin less 1 coin paid and the fee: from a coin of 10 it would be
    // 8.9999 QRV. Script and value must match in the same output.
    for (const auto& item : Fixture().Wallet().mapWallet)
        for (const CTxIn& txin : item.second.vin)
            if (txin.prevout == spent)
                for (const CTxOut& txout : item.second.vout)
                    fChangeThere |= txout.scriptPubKey == scriptForeign && txout.nValue == vCoins[0].Value() - COIN - MIN_TX_FEE;
    QVERIFY(fChangeThere);
    box->setChecked(false);
}

void SendCoinsTests::coinControlEndToEnd()
{
    // Two outputs chosen in the dialog, change to an own address: the payment
    // spends exactly those, pays the change there, and the other end of a
    // loopback connection of the node receives it.
    SendCoinsDialog& p = Page();
    ResetNetState();
    CStartedNode node(std::vector<std::pair<std::string, std::string>>{{"-staking", "0"}});
    std::unique_ptr<CScriptedPeer> peer = CScriptedPeer::Connect(node.nPort);
    // The peer has to be fully connected before the payment is made, so that it is among those the
    // transaction is announced to.
    QVERIFY(peer->Handshake(nBestHeight));
    SetCoinControl(true);
    CGuiWalletFixture& f = Fixture();
    // Known values, 3 and 4 coins, so that the amounts of the payment can be checked exactly
    // further down.
    const std::vector<COutPoint> vOwn = f.Pay({{f.NewKey("first"), 3 * COIN}, {f.NewKey("second"), 4 * COIN}});
    const CKeyID keyChange = f.NewKey("chosen change");
    // The click returns only when the dialog closes, so the outputs are ticked by the second
    // function, which works on the open dialog.
    const bool fOpened = WithModalWidget([&]() { p.findChild<QPushButton*>(QStringLiteral("pushButtonCoinControl"))->click(); },
                                         [&](QWidget* dialog) {
                                             // An output is identified by transaction hash and
                                             // index together, because one transaction can hold
                                             // several outputs of the wallet. Setting the check
                                             // state in the tree is what a click of the user would
                                             // do.
                                             for (QTreeWidgetItemIterator it(dialog->findChild<QTreeWidget*>()); *it; ++it)
                                                 for (const COutPoint& outpoint : vOwn)
                                                     if ((*it)->text(CoinControlDialog::COLUMN_TXHASH) ==
                                                             QString::fromStdString(outpoint.hash.GetHex()) &&
                                                         (*it)->text(CoinControlDialog::COLUMN_VOUT_INDEX).toUInt() == outpoint.n)
                                                         (*it)->setCheckState(CoinControlDialog::COLUMN_CHECKBOX, Qt::Checked);
                                         });
    QVERIFY(fOpened);
    QCOMPARE(CoinControlDialog::coinControl->selectedOutputs.size(), size_t(2));
    QCOMPARE(p.findChild<QLabel*>(QStringLiteral("labelCoinControlQuantity"))->text(), QStringLiteral("2"));
    QCheckBox* box = p.findChild<QCheckBox*>(QStringLiteral("checkBoxCoinControlChange"));
    QLineEdit* edit = p.findChild<QLineEdit*>(QStringLiteral("lineEditCoinControlChange"));
    box->setChecked(true);
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(CTovrikAddress(keyChange).ToString()));
    FillRow(0, TestAddress(25), "5");

    // The hashes known before the send; the one transaction missing from this set afterwards is
    // the payment.
    std::set<uint256> setBefore;
    for (const auto& item : f.Wallet().mapWallet) setBefore.insert(item.first);
    // A single box: the change address belongs to the wallet, so the second question does not
    // come.
    QCOMPARE(PressSend({Press(QMessageBox::Yes)}).size(), 1);
    const CWalletTx* pwtx = nullptr;
    for (const auto& item : f.Wallet().mapWallet)
        if (!setBefore.count(item.first)) pwtx = &item.second;
    QVERIFY(pwtx);
    // Compared as sets, since the order of the inputs does not matter. Equality rules out a
    // missing input as well as an extra one.
    std::set<COutPoint> setSpent;
    for (const CTxIn& txin : pwtx->vin) setSpent.insert(txin.prevout);
    QCOMPARE(setSpent, std::set<COutPoint>(vOwn.begin(), vOwn.end()));
    CScript scriptChange, scriptPay;
    scriptChange.SetDestination(keyChange);
    scriptPay.SetDestination(CTovrikAddress(TestAddress(25).toStdString()).GetDestination());
    QCOMPARE(pwtx->vout.size(), size_t(2));
    for (const CTxOut& txout : pwtx->vout) {
        QVERIFY(txout.scriptPubKey == scriptChange || txout.scriptPubKey == scriptPay);
        // 3 + 4 coins go in and 5 are paid, so 2 coins less the fee come back, which is 1.9999
        // QRV. Either output may come first.
        QCOMPARE(txout.nValue, txout.scriptPubKey == scriptPay ? 5 * COIN : 2 * COIN - MIN_TX_FEE);
    }
    QVERIFY(CSpendFixture::Relayed(pwtx->GetHash()));

    // Announced, asked for and sent to the peer.
    CSentMessage msg;
    bool fAnnounced = false;
    // Other transactions may be announced before this one, so announcements are read until the
    // hash turns up. A wait that ends without a message stops the loop and fails the check after
    // it.
    while (!fAnnounced && peer->WaitFor("inv", msg)) {
        std::vector<CInv> vInv;
        msg.Stream() >> vInv;
        for (const CInv& inv : vInv) fAnnounced |= inv.type == INV_TX && inv.hashItem == pwtx->GetHash();
    }
    QVERIFY(fAnnounced);
    QVERIFY(peer->Send("getdata", Payload(std::vector<CInv>{CInv(INV_TX, pwtx->GetHash())})));
    QVERIFY(peer->WaitFor("tx", msg));
    CTransaction txReceived;
    msg.Stream() >> txReceived;
    // The hash covers the content of the transaction, so equal hashes mean the peer received the
    // very payment the wallet recorded.
    QCOMPARE(txReceived.GetHash(), pwtx->GetHash());
    // The peer disconnects first, then the node stops, and only then is the network state reset,
    // when no connection uses it.
    peer.reset();
    node.Stop();
    ResetNetState();
    box->setChecked(false);
}

void SendCoinsTests::lockedWalletAsksForUnlock()
{
    // Last: it encrypts the shared wallet. The passphrase dialog closed
    // without unlocking sends nothing; unlocked, the payment goes and the
    // wallet is locked again at the end.
    SendCoinsDialog& p = Page();
    WalletModel* model = Fixture().Model();
    const SecureText passphrase("correct horse");
    // Encrypting leaves the wallet locked, which is the starting state for the first two sends.
    QVERIFY(model->setWalletEncrypted(true, passphrase));
    QCOMPARE(model->getEncryptionStatus(), WalletModel::EncryptedLocked);
    bool fUnlock = false;
    int nAsked = 0;
    // Takes the place of the passphrase dialog. It runs directly within the signal, so the wallet
    // is unlocked, or still locked, by the time the page goes on.
    QMetaObject::Connection unlocker = connect(model, &WalletModel::requireUnlock, [&]() {
        nAsked++;
        if (fUnlock) model->setWalletLocked(false, passphrase);
    });
    FillRow(0, TestAddress(26), "1");
    const size_t nTxBefore = WalletTxCount();
    // Only the confirmation is shown: a passphrase dialog closed without unlocking cancels the
    // send without a warning.
    QCOMPARE(PressSend({Press(QMessageBox::Yes)}).size(), 1);
    QCOMPARE(nAsked, 1);
    QCOMPARE(WalletTxCount(), nTxBefore);
    QCOMPARE(Row(0)->getValue().address, TestAddress(26));
    // A URI is accepted again, so the page has left the state in which it drops them, although the
    // send ended early. The kept row is filled, hence a second one is added.
    QVERIFY(p.handleURI(QStringLiteral("quorvane:%1").arg(TestAddress(27))));
    QCOMPARE(Entries()->count(), 2);

    p.clear();
    FillRow(0, TestAddress(26), "1");
    fUnlock = true;
    QCOMPARE(PressSend({Press(QMessageBox::Yes)}).size(), 1);
    QCOMPARE(nAsked, 2);
    QCOMPARE(WalletTxCount(), nTxBefore + 1);
    // The unlocking lasted for this one payment only, as the wallet had been locked before it.
    QCOMPARE(model->getEncryptionStatus(), WalletModel::EncryptedLocked);

    // Unlocked for staking only: the passphrase is asked for, and with it or
    // without it the wallet stays unlocked for staking only.
    QVERIFY(model->setWalletLocked(false, passphrase));
    // The restriction is a flag beside the wallet's lock: the encryption status reads as unlocked,
    // yet a payment still has to ask for the passphrase.
    fWalletUnlockStakingOnly = true;
    // First without the passphrase, then with it. The first round sends nothing and keeps the
    // count at one more than at the start, the second raises it to two more.
    for (const bool fGive : {false, true}) {
        fUnlock = fGive;
        FillRow(0, TestAddress(26), "1");
        QCOMPARE(PressSend({Press(QMessageBox::Yes)}).size(), 1);
        QCOMPARE(WalletTxCount(), nTxBefore + (fGive ? 2 : 1));
        QCOMPARE(model->getEncryptionStatus(), WalletModel::EncryptedUnlocked);
        // After both rounds the flag has to be set again; otherwise one payment would turn an
        // unlock for staking into a full one.
        QVERIFY(fWalletUnlockStakingOnly);
    }
    // Two requests from the locked wallet and two from this loop: each attempt asks exactly once.
    QCOMPARE(nAsked, 4);
    fWalletUnlockStakingOnly = false;
    // The connected function refers to local variables of this test, so it has to be gone before
    // they are.
    disconnect(unlocker);
}

// The .moc file is included below because the Q_OBJECT classes are defined in this source file and
// not in a header; without it their meta-object code would be missing at link time.
QUORVANE_QT_TEST_MAIN(SendCoinsTests)
#include "sendcoins_tests.moc"
