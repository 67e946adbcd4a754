// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The transaction details page: one whole page byte for byte, the status
// texts, and the lines each kind of transaction gets. Text from users and
// peers (labels, notes, messages) must arrive escaped.

#include "qttest_util.h"

#include "guiutil.h"
#include "history_fixture.h"
#include "main.h"
#include "sync.h"
#include "transactiondesc.h"
#include "util.h"
#include "wallet.h"

namespace {

// Serves as both the mocked clock and the receive time of added transactions, so dates and ages
// come out the same on every run. It's also large enough that NOW + 60, used as a lock time, is
// read as a timestamp and not as a block height.
const int64_t NOW = 1500000000;
// Height of the fake chain's last block at the start of each test. A transaction confirmed at TIP
// has depth 1.
const int TIP = 100;
// Only the angle brackets differ in the escaped form below; the single quotes are expected to pass
// through unchanged.
const char* const SCRIPT = "<script>alert('x')</script>";
const char* const SCRIPT_ESCAPED = "&lt;script&gt;alert('x')&lt;/script&gt;";

} // namespace

// QtTest runs init() before and cleanup() after each test slot, so every test gets its own chain
// and wallet. A test builds a transaction in the wallet, gives it a place in the chain or pool,
// then renders it with Html() or Status() and compares text. The helpers return references to the
// wallet's own entries, so a test can change notes or times and render the same entry again.
class TransactionDescTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholePageOfAReceivedPayment();
    void statusTexts();
    void notesAreEscaped();
    void payments();
    void rewards();

private:
    // Declared before the wallet so that it outlives it: members are destroyed in reverse order,
    // the same order cleanup() uses.
    std::unique_ptr<CFakeChain> chain;
    std::unique_ptr<CHistoryWallet> history;
    // Goes up with each receipt or coinbase built, so that two with the same script and amount
    // still get different arguments. init() doesn't reset it.
    uint32_t nSalt = 1;

    QString Html(CWalletTx& wtx)
    {
        HOLD_LOCK(cs_main);
        return TransactionDesc::toHTML(&history->wallet, wtx);
    }
    // Unlike Html(), this takes the wallet lock as well, after cs_main. Keep that order wherever
    // both are held.
    QString Status(const CWalletTx& wtx)
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(history->wallet.cs_walletState);
        return TransactionDesc::FormatTxStatus(wtx);
    }
    // Depth picks the place: positive is confirmed, 0 is in the pool, and negative is in neither,
    // which statusTexts() expects to show as conflicted.
    CWalletTx& Received(int nDepth, const CScript& script, int64_t nValue = UNITS_PER_COIN)
    {
        CWalletTx& wtx = history->Add(CHistoryWallet::Received(script, nValue, nSalt++), NOW);
        // The tip itself counts as one confirmation, hence the + 1: depth 12 goes to height 89,
        // and blocks 89 to 100 make 12.
        if (nDepth > 0) chain->Confirm(wtx, TIP - nDepth + 1);
        if (nDepth == 0) chain->Pool(wtx);
        return wtx;
    }
    // The script must yield a destination, since the result of the extraction isn't checked.
    void Label(const CScript& script, const std::string& strLabel)
    {
        CPayDestination dest;
        ExtractDestination(script, dest);
        history->wallet.SetAddressBookName(dest, strLabel);
    }
    // A count of 0 isn't the same as no entry: 0 gives the "not broadcast yet" note, 3 gives
    // "broadcast through 3 node(s)", and a transaction without an entry gets no note.
    void Requested(const CWalletTx& wtx, int nCount)
    {
        HOLD_LOCK(history->wallet.cs_walletState);
        history->wallet.mapPeerRequests[wtx.GetHash()] = nCount;
    }
};

void TransactionDescTests::init()
{
    SetMockTime(NOW);
    // A process-wide flag, set here so that every test starts from the same value.
    fDebug = false;
    chain.reset(new CFakeChain(TIP));
    history.reset(new CHistoryWallet);
}

void TransactionDescTests::cleanup()
{
    // The wallet goes before the chain, the reverse of init(), and the mocked clock is released
    // last.
    history.reset();
    chain.reset();
    SetMockTime(0);
}

void TransactionDescTests::wholePageOfAReceivedPayment()
{
    const CScript script = history->OwnScript();
    Label(script, "Rent & <b>bills</b>");
    CWalletTx& wtx = Received(12, script, 250 * UNITS_PER_CENT);
    // The newline must become a real break tag while the <i> around it arrives escaped, so
    // escaping has to come before line breaks are put in.
    wtx.mapExtras["message"] = "first line\n<i>second</i>";
    Requested(wtx, 3);
    const QString strAddress = QString::fromStdString(CHistoryWallet::AddressOf(script));
    // The date, address and transaction ID are computed instead of written out, because they
    // depend on the locale, time zone or generated keys. Everything else is literal, so any change
    // to wording, order or spacing fails here.
    const QString strExpected =
        QStringLiteral("<html><font face='verdana, arial, helvetica, sans-serif'>"
                       "<b>Status:</b> 12 confirmations, broadcast through 3 node(s)<br>"
                       "<b>Date:</b> ") +
        GUIUtil::dateTimeStr(NOW) +
        QStringLiteral("<br>"
                       "<b>From:</b> unknown<br>"
                       "<b>To:</b> ") +
        strAddress +
        QStringLiteral(" (own address, label: Rent &amp; &lt;b&gt;bills&lt;/b&gt;)<br>"
                       "<b>Credit:</b> 2.50 QRV<br>"
                       "<b>Net amount:</b> +2.50 QRV<br>"
                       "<br><b>Message:</b><br>first line<br>\n&lt;i&gt;second&lt;/i&gt;<br>"
                       "<b>Transaction ID:</b> ") +
        QString::fromStdString(wtx.GetHash().GetHex()) + QStringLiteral("<br></font></html>");
    QCOMPARE(Html(wtx), strExpected);

    // Without a label the own address says so alone.
    const CScript scriptBare = history->OwnScript();
    // An empty label still makes an address book entry, and the entry is what brings the origin
    // lines. The unbooked case below differs only in having none.
    Label(scriptBare, "");
    CWalletTx& wtxBare = Received(12, scriptBare);
    QVERIFY(Html(wtxBare).contains(QString::fromStdString(CHistoryWallet::AddressOf(scriptBare)) +
                                   QStringLiteral(" (own address)<br>")));
    // Not in the address book: no origin lines at all.
    CWalletTx& wtxUnbooked = Received(12, history->OwnScript());
    QVERIFY(!Html(wtxUnbooked).contains(QStringLiteral("<b>From:</b>")));
}

void TransactionDescTests::statusTexts()
{
    const CScript script = history->OwnScript();
    // The sequence number must be 0, because a lock time has no effect when every input carries
    // the maximum sequence.
    auto locked = [&](uint32_t nLockTime) -> CWalletTx& {
        CTransaction tx = CHistoryWallet::Received(script, UNITS_PER_COIN, nSalt++);
        tx.nLockTime = nLockTime;
        tx.vin[0].nSequence = 0;
        return history->Add(tx, NOW);
    };
    // Both have a request count of 0 and sit in the pool, so only age separates them: 120 seconds
    // is still unconfirmed, 121 is offline.
    CWalletTx& wtxOld = Received(0, script);
    wtxOld.nRecvTime = NOW - 121;
    Requested(wtxOld, 0);
    CWalletTx& wtxJustInside = Received(0, script);
    wtxJustInside.nRecvTime = NOW - 120;
    Requested(wtxJustInside, 0);

    struct Case {
        CWalletTx* pwtx;
        QString strStatus;
    };
    // The rows keep pointers while later rows add more transactions, so wallet entries must not
    // move when the wallet grows. Lock height 103 against tip 100 leaves 3 blocks, and a lock
    // height equal to the tip still counts as open. Depths 9 and 10 sit on either side of the
    // change to "confirmations".
    const std::vector<Case> vCases = {
        {&locked(TIP + 3), QStringLiteral("Open for 3 block(s)")},
        {&locked(TIP), QStringLiteral("Open for 0 block(s)")},
        {&locked(NOW + 60), QStringLiteral("Open until ") + GUIUtil::dateTimeStr(NOW + 60)},
        {&Received(-1, script), QStringLiteral("conflicted")},
        {&wtxOld, QStringLiteral("0/offline")},
        {&wtxJustInside, QStringLiteral("0/unconfirmed")},
        {&Received(9, script), QStringLiteral("9/unconfirmed")},
        {&Received(10, script), QStringLiteral("10 confirmations")},
    };
    // QCOMPARE returns from the test at the first mismatch, so later rows aren't checked after a
    // failure.
    for (const Case& c : vCases) QCOMPARE(Status(*c.pwtx), c.strStatus);

    // The broadcast note after the status.
    QVERIFY(Html(wtxOld).startsWith(QStringLiteral(
        "<html><font face='verdana, arial, helvetica, sans-serif'><b>Status:</b> 0/offline, has not been "
        "successfully broadcast yet<br>")));
    CWalletTx& wtxUntracked = Received(10, script);
    QVERIFY(Html(wtxUntracked).contains(QStringLiteral("<b>Status:</b> 10 confirmations<br>")));
}

void TransactionDescTests::notesAreEscaped()
{
    CWalletTx& wtx = Received(10, history->OwnScript());
    wtx.mapExtras["from"] = SCRIPT;
    wtx.mapExtras["to"] = SCRIPT;
    wtx.mapExtras["message"] = SCRIPT;
    wtx.mapExtras["comment"] = SCRIPT;
    // One check rules out a raw tag anywhere on the page; the four after it make sure each note is
    // still shown, escaped, and not just dropped.
    const QString html = Html(wtx);
    QVERIFY2(!html.contains(QStringLiteral("<script>")), qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<b>From:</b> ") + SCRIPT_ESCAPED + QStringLiteral("<br>")));
    QVERIFY(html.contains(QStringLiteral("<b>To:</b> ") + SCRIPT_ESCAPED + QStringLiteral("<br>")));
    QVERIFY(html.contains(QStringLiteral("<br><b>Message:</b><br>") + SCRIPT_ESCAPED + QStringLiteral("<br>")));
    QVERIFY(html.contains(QStringLiteral("<br><b>Comment:</b><br>") + SCRIPT_ESCAPED + QStringLiteral("<br>")));
}

void TransactionDescTests::payments()
{
    const CScript scriptPayee = CHistoryWallet::StrangerScript(), scriptPayee2 = CHistoryWallet::StrangerScript();
    Label(scriptPayee, SCRIPT);
    const QString strPayee = QString::fromStdString(CHistoryWallet::AddressOf(scriptPayee));
    const QString strPayee2 = QString::fromStdString(CHistoryWallet::AddressOf(scriptPayee2));
    const CWalletTx& wtxFrom = Received(20, history->OwnScript(), 10 * UNITS_PER_COIN);

    // [payee, change, payee]: each paid output's address before its debit.
    CWalletTx& wtxPay = history->Add(CHistoryWallet::Spend(wtxFrom, 0,
                                                           {CTxOut(2 * UNITS_PER_COIN, scriptPayee),
                                                            CTxOut(5 * UNITS_PER_COIN, history->OwnScript()),
                                                            CTxOut(1 * UNITS_PER_COIN, scriptPayee2)}),
                                     NOW);
    chain->Confirm(wtxPay, TIP);
    QString html = Html(wtxPay);
    QVERIFY2(html.contains(QStringLiteral("<b>To:</b> ") + SCRIPT_ESCAPED + QStringLiteral(" ") + strPayee +
                           QStringLiteral("<br><b>Debit:</b> -2.00 QRV<br><b>To:</b> ") + strPayee2 +
                           QStringLiteral("<br><b>Debit:</b> -1.00 QRV<br><b>Transaction fee:</b> -2.00 QRV<br>"
                                          "<b>Net amount:</b> -5.00 QRV<br>")),
             qPrintable(html));

    // With a to note, only the note names the payee.
    wtxPay.mapExtras["to"] = "Bob";
    html = Html(wtxPay);
    // The count shows that both payee address lines are gone, while the two debits stay.
    QCOMPARE(html.count(QStringLiteral("<b>To:</b>")), 1);
    QVERIFY(html.contains(QStringLiteral("<b>To:</b> Bob<br><b>Debit:</b> -2.00 QRV<br><b>Debit:</b> -1.00 QRV<br>")));

    // A to note that is a labelled address gets the label in front.
    wtxPay.mapExtras["to"] = strPayee.toStdString();
    QVERIFY(Html(wtxPay).contains(QStringLiteral("<b>To:</b> ") + SCRIPT_ESCAPED + QStringLiteral(" ") + strPayee +
                                  QStringLiteral("<br><b>Debit:</b> -2.00 QRV")));

    // To oneself: one debit and one credit of the value moved, then the fee.
    const CScript scriptSaved = history->OwnScript();
    Label(scriptSaved, "savings");
    const CWalletTx& wtxFrom2 = Received(20, history->OwnScript(), 10 * UNITS_PER_COIN);
    // The labelled 4.00 counts as the value moved and the unbooked 5.00 as change. With 10.00 in
    // and 9.00 out, the net loss is just the 1.00 fee.
    CWalletTx& wtxSelf = history->Add(CHistoryWallet::Spend(wtxFrom2, 0,
                                                            {CTxOut(4 * UNITS_PER_COIN, scriptSaved),
                                                             CTxOut(5 * UNITS_PER_COIN, history->OwnScript())}),
                                      NOW);
    chain->Confirm(wtxSelf, TIP);
    QVERIFY(Html(wtxSelf).contains(QStringLiteral("<b>Debit:</b> -4.00 QRV<br><b>Credit:</b> 4.00 QRV<br>"
                                                  "<b>Transaction fee:</b> -1.00 QRV<br><b>Net amount:</b> -1.00 QRV")));

    // Partly the wallet's: a debit per own input, a credit per own output.
    CTransaction txMixed = CHistoryWallet::Spend(wtxFrom2, 0, {CTxOut(12 * UNITS_PER_COIN, scriptPayee),
                                                              CTxOut(3 * UNITS_PER_COIN, history->OwnScript())});
    // This input refers to no transaction in the wallet, which makes the spend only partly its
    // own. The net is 3.00 - 10.00 = -7.00, and no fee line stands between credit and net.
    txMixed.vin.emplace_back(COutPoint(uint256(4242), 0));
    CWalletTx& wtxMixed = history->Add(txMixed, NOW);
    QVERIFY(Html(wtxMixed).contains(QStringLiteral("<b>Debit:</b> -10.00 QRV<br><b>Credit:</b> 3.00 QRV<br>"
                                                   "<b>Net amount:</b> -7.00 QRV")));
}

void TransactionDescTests::rewards()
{
    const CScript script = history->OwnScript();
    // Includes the closing tags, so the endsWith() checks also prove that nothing follows the
    // notice.
    const QString strNotice = QStringLiteral(
        "<br>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was "
        "broadcast to the network to be added to the block chain. If it fails to get into the chain, its state "
        "will change to \"not accepted\" and it won't be spendable. This may occasionally happen if another node "
        "generates a block within a few seconds of yours.<br></font></html>");

    CWalletTx& wtxCoinbase = history->Add(CHistoryWallet::Coinbase(script, 50 * UNITS_PER_COIN, nSalt++), NOW);
    // Height 91 gives depth 10, so 50 of the 60 blocks remain. Until then the amount is shown but
    // left out of the net.
    chain->Confirm(wtxCoinbase, TIP - 9);
    QString html = Html(wtxCoinbase);
    QVERIFY(html.contains(QStringLiteral("<b>Source:</b> Generated<br>")));
    QVERIFY(html.contains(QStringLiteral("<b>Credit:</b> 50.00 QRV (matures in 50 more block(s))<br>"
                                         "<b>Net amount:</b> 0.00 QRV<br>")));
    QVERIFY(html.endsWith(strNotice));
    // Moves the same coinbase to a block off the main chain, where the credit line loses its
    // amount and maturity count.
    chain->Confirm(wtxCoinbase, chain->StaleBlock());
    QVERIFY(Html(wtxCoinbase).contains(QStringLiteral("<b>Credit:</b> (not accepted)<br>")));

    // An immature coinstake: no credit yet, the empty marker output a zero debit.
    const CWalletTx& wtxFrom = Received(20, history->OwnScript(), 100 * UNITS_PER_COIN);
    // The stake puts in 100.00 and gets back 51.00 + 51.00. While immature, the returned coins
    // aren't counted, so the net is the full -100.00.
    CWalletTx& wtxStake = history->Add(CHistoryWallet::Coinstake(wtxFrom, 0,
                                                                 {CTxOut(51 * UNITS_PER_COIN, script),
                                                                  CTxOut(51 * UNITS_PER_COIN, script)}),
                                       NOW);
    chain->Confirm(wtxStake, TIP);
    html = Html(wtxStake);
    QVERIFY2(html.contains(QStringLiteral("<b>Source:</b> Generated<br><b>Debit:</b> 0.00 QRV<br>"
                                          "<b>Net amount:</b> -100.00 QRV<br>")),
             qPrintable(html));
    QVERIFY(html.endsWith(strNotice));
    // Takes the stake from depth 1 to 61, past maturity. The credit is then only the gain, 102.00
    // - 100.00 = 2.00.
    chain->Extend(60);
    QVERIFY(Html(wtxStake).contains(QStringLiteral("<b>Credit:</b> 2.00 QRV<br><b>Net amount:</b> +2.00 QRV<br>")));
}

// The Q_OBJECT class lives in this .cpp, so its moc output has to be included below for the test
// to link.
QUORVANE_QT_TEST_MAIN(TransactionDescTests)
#include "transactiondesc_tests.moc"
