// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Transaction records: how each kind of wallet transaction splits into history
// lines, the state of a line against the chain, its sort key and identifier.

#include "qttest_util.h"

#include "history_fixture.h"
#include "main.h"
#include "sync.h"
#include "transactionrecord.h"
#include "util.h"
#include "wallet.h"

#include <functional>
#include <vector>

namespace {

// Builds wallet transactions against a fake chain and checks the TransactionRecord lines and
// statuses derived from them. The fixture wallet makes and stores a transaction, the fake chain
// puts it in a block or in the pool, and Decompose() or StatusOf() then reads it under the locks.
// Chain and wallet are made anew for each test, with the clock fixed at NOW and the best height at
// TIP. Expected depths, ages and lock times are all worked out from those two constants, so
// changing either one shifts the boundaries under test.
const int64_t NOW = 1500000000;
const int TIP = 100;
const int MATURITY = 60; // nCoinbaseMaturity + 10

// Gives one text line per record, such as "4 address debit=0 credit=500000000 part=0". A record
// too many, one missing or one out of order therefore shows up in a single comparison. An empty
// address leaves two spaces after the type.
QString Render(const QList<TransactionRecord>& records)
{
    QStringList lines;
    for (const TransactionRecord& rec : records)
        lines << QStringLiteral("%1 %2 debit=%3 credit=%4 part=%5")
                     .arg(rec.type)
                     .arg(QString::fromStdString(rec.address))
                     .arg(rec.debit)
                     .arg(rec.credit)
                     .arg(rec.partIndex);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TransactionRecordTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void decomposition();
    void coinstakeRewardWhileImmatureAndAfter();
    void shownTransactions();
    void amountOutsideMoneyRangeThrows();
    void states();
    void sortKeyAndIdentifier();
    void statusRefreshOncePerHeight();

private:
    // The wallet is released before the chain, both in cleanup() and by the reverse order of
    // member destruction.
    std::unique_ptr<CFakeChain> chain;
    std::unique_ptr<CHistoryWallet> history;

    // cs_main is taken before cs_walletState, the order used wherever this class holds both. Keep
    // to it in new code, since taking them the other way round elsewhere could deadlock.
    QList<TransactionRecord> Decompose(const CWalletTx& wtx)
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(history->wallet.cs_walletState);
        return TransactionRecord::decomposeTransaction(&history->wallet, wtx);
    }
    // Decomposes the transaction afresh, so the status never comes from an earlier call, and then
    // updates the one record asked for. nPart has to be below the number of records, which is not
    // checked here. The status is returned by value, as the records go away with the function.
    RecordStatus StatusOf(const CWalletTx& wtx, int nPart = 0)
    {
        QList<TransactionRecord> records = Decompose(wtx);
        HOLD_LOCK(cs_main);
        HOLD_LOCK(history->wallet.cs_walletState);
        records[nPart].updateStatus(wtx);
        return records[nPart].status;
    }
    // A confirmed payment of nValue to a new own address, at depth 10.
    CWalletTx& Funding(int64_t nValue, uint32_t nSalt)
    {
        // Confirming at height 91 under a tip of 100 gives 100 - 91 + 1 = 10 confirmations.
        CWalletTx& wtx = history->Add(CHistoryWallet::Received(history->OwnScript(), nValue, nSalt), NOW);
        chain->Confirm(wtx, TIP - 9);
        return wtx;
    }
};

// Qt Test calls this before each test slot and cleanup() after it, so heights, pool entries and
// wallet contents do not carry over. The clock is fixed first because the age checks in states()
// compare receive times with NOW.
void TransactionRecordTests::init()
{
    SetMockTime(NOW);
    chain.reset(new CFakeChain(TIP));
    history.reset(new CHistoryWallet);
}

// Undoes init() in reverse order, the wallet first; setting the mock time to 0 goes back to the
// real clock.
void TransactionRecordTests::cleanup()
{
    history.reset();
    chain.reset();
    SetMockTime(0);
}

void TransactionRecordTests::decomposition()
{
    const CScript scriptStranger = CHistoryWallet::StrangerScript();
    const CScript scriptStranger2 = CHistoryWallet::StrangerScript();
    const QString strStranger = QString::fromStdString(CHistoryWallet::AddressOf(scriptStranger));
    const QString strStranger2 = QString::fromStdString(CHistoryWallet::AddressOf(scriptStranger2));
    const int64_t COIN = UNITS_PER_COIN;

    struct Case {
        const char* pszName;
        // Runs when the loop reaches the case, not when the table is built, so the wallet gains
        // one case at a time. The transaction comes back through the pointer because the return
        // value carries the expected text, which often holds addresses made only during the build.
        std::function<QString(CWalletTx*& pwtx)> fnBuild; // builds the transaction, returns the expected lines
    };
    // The number that opens an expected line is the record type: 1 mined, 2 and 3 paid to an
    // address or to a script without one, 4 and 5 received in the same two ways, 6 to self, 0 for
    // a mixed transaction. Amounts are in base units, 100000000 to the coin.
    const std::vector<Case> vCases = {
        {"received on an own address",
         [&](CWalletTx*& pwtx) {
             const CScript script = history->OwnScript();
             pwtx = &history->Add(CHistoryWallet::Received(script, 5 * COIN, 1), NOW);
             return QStringLiteral("4 %1 debit=0 credit=500000000 part=0")
                 .arg(QString::fromStdString(CHistoryWallet::AddressOf(script)));
         }},
        {"received on two own outputs beside a stranger's",
         [&](CWalletTx*& pwtx) {
             const CScript script1 = history->OwnScript(), script2 = history->OwnScript();
             // The stranger's output between the two own ones leaves no line. The part number
             // counts records rather than outputs, so the third output gets part=1.
             CTransaction tx = CHistoryWallet::Received(script1, 1 * COIN, 2);
             tx.vout.push_back(CTxOut(3 * COIN, scriptStranger));
             tx.vout.push_back(CTxOut(2 * COIN, script2));
             pwtx = &history->Add(tx, NOW);
             return QStringLiteral("4 %1 debit=0 credit=100000000 part=0\n4 %2 debit=0 credit=200000000 part=1")
                 .arg(QString::fromStdString(CHistoryWallet::AddressOf(script1)),
                      QString::fromStdString(CHistoryWallet::AddressOf(script2)));
         }},
        {"received by a bare multi-signature script of own keys: the from note",
         [&](CWalletTx*& pwtx) {
             const CPubKey key1 = history->wallet.GenerateNewKey(), key2 = history->wallet.GenerateNewKey();
             // A bare script that any one of two own keys can spend. It counts as the wallet's,
             // yet it has no single address to show, so the record is type 5 and takes its text
             // from the "from" note.
             const CScript script = CScript() << OP_1 << key1 << key2 << OP_2 << OP_CHECKMULTISIG;
             pwtx = &history->Add(CHistoryWallet::Received(script, 7 * COIN, 3), NOW);
             pwtx->mapExtras["from"] = "Alice <a@example.org>";
             return QStringLiteral("5 Alice <a@example.org> debit=0 credit=700000000 part=0");
         }},
        {"received from a script without a from note",
         [&](CWalletTx*& pwtx) {
             const CPubKey key = history->wallet.GenerateNewKey();
             const CScript script = CScript() << OP_1 << key << OP_1 << OP_CHECKMULTISIG;
             pwtx = &history->Add(CHistoryWallet::Received(script, 7 * COIN, 4), NOW);
             return QStringLiteral("5  debit=0 credit=700000000 part=0");
         }},
        {"a coinbase in the main chain",
         [&](CWalletTx*& pwtx) {
             const CScript script = history->OwnScript();
             pwtx = &history->Add(CHistoryWallet::Coinbase(script, 50 * COIN, 5), NOW);
             // The coinbase has depth 1 and is far from mature, but its line already carries the
             // full 50 coins. Maturity affects the status, not the amounts.
             chain->Confirm(*pwtx, TIP);
             return QStringLiteral("1 %1 debit=0 credit=5000000000 part=0")
                 .arg(QString::fromStdString(CHistoryWallet::AddressOf(script)));
         }},
        {"payment [change, payee]: the fee on the payee",
         [&](CWalletTx*& pwtx) {
             // The inputs are 10 and the outputs 6 + 3, which leaves a fee of 1. The payee's line
             // carries 3 + 1 = 4 as its debit, and the change gets no line, so the payee has
             // part=0 although it is the second output.
             const CWalletTx& wtxFrom = Funding(10 * COIN, 6);
             pwtx = &history->Add(CHistoryWallet::Spend(wtxFrom, 0,
                                                        {CTxOut(6 * COIN, history->OwnScript()),
                                                         CTxOut(3 * COIN, scriptStranger)}),
                                  NOW);
             return QStringLiteral("2 %1 debit=-400000000 credit=0 part=0").arg(strStranger);
         }},
        {"payment [payee, change, payee]: the fee on the first payee only",
         [&](CWalletTx*& pwtx) {
             // The fee is 10 - 2 - 5 - 1 = 2. The first payee is charged 2 + 2 = 4 and the second
             // just its 1, so the debits add up to the 5 coins that really left the wallet.
             const CWalletTx& wtxFrom = Funding(10 * COIN, 7);
             pwtx = &history->Add(CHistoryWallet::Spend(wtxFrom, 0,
                                                        {CTxOut(2 * COIN, scriptStranger),
                                                         CTxOut(5 * COIN, history->OwnScript()),
                                                         CTxOut(1 * COIN, scriptStranger2)}),
                                  NOW);
             return QStringLiteral("2 %1 debit=-400000000 credit=0 part=0\n2 %2 debit=-100000000 credit=0 part=1")
                 .arg(strStranger, strStranger2);
         }},
        {"payment to a script without an address: the to note",
         [&](CWalletTx*& pwtx) {
             const CWalletTx& wtxFrom = Funding(10 * COIN, 8);
             // An output starting with OP_RETURN has no address to extract, so the line is type 3
             // and shows the "to" note. Its debit is the 9 paid plus the fee of 1.
             const CScript scriptNonStandard = CScript() << OP_RETURN << OP_1;
             pwtx = &history->Add(CHistoryWallet::Spend(wtxFrom, 0, {CTxOut(9 * COIN, scriptNonStandard)}), NOW);
             pwtx->mapExtras["to"] = "Bob";
             return QStringLiteral("3 Bob debit=-1000000000 credit=0 part=0");
         }},
        {"payment to self with change: minus the fee",
         [&](CWalletTx*& pwtx) {
             const CWalletTx& wtxFrom = Funding(10 * COIN, 9);
             const CScript scriptLabelled = history->OwnScript();
             CPayDestination dest;
             ExtractDestination(scriptLabelled, dest);
             // The label is what makes this output a payment to self instead of change, so it has
             // to be in the address book before the transaction is decomposed. Of the 10 coins
             // spent 9 come back, 5 of them as change: the debit is 5 - 10 = -5 and the credit 9 -
             // 5 = 4, which nets to the fee of 1.
             history->wallet.SetAddressBookName(dest, "savings");
             pwtx = &history->Add(CHistoryWallet::Spend(wtxFrom, 0,
                                                        {CTxOut(4 * COIN, scriptLabelled),
                                                         CTxOut(5 * COIN, history->OwnScript())}),
                                  NOW);
             // Change is the unlabelled output: debit K - D, credit C - K.
             return QStringLiteral("6  debit=-500000000 credit=400000000 part=0");
         }},
        {"partly paid by the wallet",
         [&](CWalletTx*& pwtx) {
             const CWalletTx& wtxFrom = Funding(10 * COIN, 10);
             CTransaction tx = CHistoryWallet::Spend(wtxFrom, 0, {CTxOut(12 * COIN, scriptStranger)});
             // The second input refers to a transaction that the wallet does not hold, so the
             // payment cannot be split into payees and a fee of its own. One line of type 0 gives
             // the net effect instead: nothing back, 10 coins spent.
             tx.vin.emplace_back(COutPoint(uint256(777), 0));
             pwtx = &history->Add(tx, NOW);
             return QStringLiteral("0  debit=-1000000000 credit=0 part=0");
         }},
    };

    for (const Case& c : vCases) {
        CWalletTx* pwtx = nullptr;
        // The builder has to finish before *pwtx is used. With both in one call the order in which
        // the arguments are evaluated would not be fixed, and the pointer could still be null.
        const QString strExpected = c.fnBuild(pwtx);
        // The case name stands on both sides so that a failed comparison tells which case it was.
        QCOMPARE(QString(c.pszName) + QStringLiteral("\n") + Render(Decompose(*pwtx)),
                 QString(c.pszName) + QStringLiteral("\n") + strExpected);
    }
}

void TransactionRecordTests::coinstakeRewardWhileImmatureAndAfter()
{
    // A stake of 100 coins returns as 50 + 52.5, so the reward is 2.5 coins, or 250 cents. The two
    // outputs together make one mined record with the reward as its credit, and the returned stake
    // does not appear as a debit.
    const CWalletTx& wtxFrom = Funding(100 * UNITS_PER_COIN, 20);
    // The stake goes back to two outputs of the wallet, with a reward of 2.5.
    CWalletTx& wtx = history->Add(CHistoryWallet::Coinstake(wtxFrom, 0,
                                                            {CTxOut(50 * UNITS_PER_COIN, history->OwnScript()),
                                                             CTxOut(5250 * UNITS_PER_CENT, history->OwnScript())}),
                                  NOW);
    chain->Confirm(wtx, TIP);
    const QList<TransactionRecord> immature = Decompose(wtx);
    QCOMPARE(immature.size(), 1);
    QCOMPARE(immature[0].type, int(TransactionRecord::TxMined));
    QCOMPARE(immature[0].credit, 250 * UNITS_PER_CENT);
    QCOMPARE(immature[0].debit, int64_t(0));
    QCOMPARE(StatusOf(wtx).state, int(RecordStatus::StateImmature));

    // Another 60 blocks bring the depth from 1 to 61, past the 60 needed. The credit stays the
    // same and only the state changes.
    chain->Extend(MATURITY);
    const QList<TransactionRecord> mature = Decompose(wtx);
    QCOMPARE(mature.size(), 1);
    QCOMPARE(mature[0].credit, 250 * UNITS_PER_CENT);
    QCOMPARE(StatusOf(wtx).state, int(RecordStatus::StateConfirmed));
}

void TransactionRecordTests::shownTransactions()
{
    // Held for the whole test because showTransaction() is called here directly. StatusOf() takes
    // the same lock again further down, which works only because the lock is recursive.
    HOLD_LOCK(cs_main);
    CWalletTx& wtxCoinbase = history->Add(CHistoryWallet::Coinbase(history->OwnScript(), UNITS_PER_COIN, 30), NOW);
    chain->Confirm(wtxCoinbase, TIP);
    QVERIFY(TransactionRecord::showTransaction(wtxCoinbase));
    // A coinbase is shown only while its block is in the main chain, so it disappears both with a
    // block outside that chain and, below, with no block at all.
    chain->Confirm(wtxCoinbase, chain->StaleBlock());
    QVERIFY(!TransactionRecord::showTransaction(wtxCoinbase));
    wtxCoinbase.hashBlock = 0;
    QVERIFY(!TransactionRecord::showTransaction(wtxCoinbase));

    // A coinstake whose block left the chain still shows, as not accepted.
    const CWalletTx& wtxFrom = Funding(UNITS_PER_COIN, 31);
    CWalletTx& wtxStake = history->Add(
        CHistoryWallet::Coinstake(wtxFrom, 0, {CTxOut(2 * UNITS_PER_COIN, history->OwnScript())}), NOW);
    chain->Confirm(wtxStake, chain->StaleBlock());
    QVERIFY(TransactionRecord::showTransaction(wtxStake));
    QCOMPARE(StatusOf(wtxStake).state, int(RecordStatus::StateNotAccepted));

    // Unconfirmed payments show.
    const CWalletTx& wtxPending = history->Add(CHistoryWallet::Received(history->OwnScript(), 1, 32), NOW);
    QVERIFY(TransactionRecord::showTransaction(wtxPending));
}

void TransactionRecordTests::amountOutsideMoneyRangeThrows()
{
    // One unit above the limit makes decomposition throw instead of returning a record with an
    // impossible amount; exactly MAX_MONEY is still accepted, as the second half shows.
    CWalletTx& wtx = history->Add(CHistoryWallet::Received(history->OwnScript(), MAX_MONEY + 1, 40), NOW);
    chain->Confirm(wtx, TIP);
    QVERIFY_EXCEPTION_THROWN(Decompose(wtx), std::runtime_error);
    // At the edge of the range the record is made.
    CWalletTx& wtxEdge = history->Add(CHistoryWallet::Received(history->OwnScript(), MAX_MONEY, 41), NOW);
    chain->Confirm(wtxEdge, TIP);
    QCOMPARE(Decompose(wtxEdge).size(), 1);
}

void TransactionRecordTests::states()
{
    // nDepth is -1 for a transaction that is neither in a block nor pooled. nOpenValue is a number
    // of blocks or a time, depending on the state, and 0 for states that are not open. fCounted
    // tells whether the amount is part of the balance.
    struct Case {
        const char* pszName;
        std::function<CWalletTx&()> fnBuild;
        int nState;
        int64_t nDepth;
        int64_t nOpenValue;
        bool fCounted;
    };
    // Raised with each transaction built, so that no two cases use the same salt.
    uint32_t nSalt = 100;
    // A positive depth puts the transaction in a block, 0 in the pool, and a negative one in
    // neither. Depth 7 means height 100 - 7 + 1 = 94.
    auto received = [&](int nDepth, uint32_t nRecvTime) -> CWalletTx& {
        CWalletTx& wtx = history->Add(CHistoryWallet::Received(history->OwnScript(), UNITS_PER_COIN, nSalt++), nRecvTime);
        if (nDepth > 0) chain->Confirm(wtx, TIP - nDepth + 1);
        if (nDepth == 0) chain->Pool(wtx);
        return wtx;
    };
    // There is no pooled form here, as a coinbase exists only in a block, so nDepth has to be at
    // least 1.
    auto mined = [&](int nDepth, uint32_t nRecvTime) -> CWalletTx& {
        CWalletTx& wtx = history->Add(CHistoryWallet::Coinbase(history->OwnScript(), UNITS_PER_COIN, nSalt++), nRecvTime);
        chain->Confirm(wtx, TIP - nDepth + 1);
        return wtx;
    };
    // Requests are counted under the block hash for a coinbase and under the transaction hash
    // otherwise, so a coinbase has to be confirmed before it comes here. A count of 0 differs from
    // having no entry: the first means tracked but never asked for, the second not tracked at all,
    // and the two give different states.
    auto requested = [&](CWalletTx& wtx, int nCount) -> CWalletTx& {
        HOLD_LOCK(history->wallet.cs_walletState);
        history->wallet.mapPeerRequests[wtx.IsCoinBase() ? wtx.hashBlock : wtx.GetHash()] = nCount;
        return wtx;
    };
    auto locked = [&](uint32_t nLockTime) -> CWalletTx& {
        CTransaction tx = CHistoryWallet::Received(history->OwnScript(), UNITS_PER_COIN, nSalt++);
        tx.nLockTime = nLockTime;
        // The lock time has an effect only if some input has a sequence below the maximum. Without
        // this line the transaction would be final whatever nLockTime says.
        tx.vin[0].nSequence = 0;
        CWalletTx& wtx = history->Add(tx, NOW);
        chain->Pool(wtx);
        return wtx;
    };
    // The cases sit on both sides of each limit. Seven confirmations are needed to leave
    // Confirming, and an unrequested transaction turns Offline only when older than 120 s, not at
    // 120. A lock height equal to the best height is still open, with 0 blocks to go, while one
    // below it is final. Values from 500000000 up are times rather than heights, so NOW + 3600 is
    // waited for as a time.
    const std::vector<Case> vCases = {
        {"depth 1", [&]() -> CWalletTx& { return received(1, NOW); }, RecordStatus::StateConfirming, 1, 0, true},
        {"depth 6", [&]() -> CWalletTx& { return received(6, NOW); }, RecordStatus::StateConfirming, 6, 0, true},
        {"depth 7", [&]() -> CWalletTx& { return received(7, NOW); }, RecordStatus::StateConfirmed, 7, 0, true},
        {"pooled", [&]() -> CWalletTx& { return received(0, NOW); }, RecordStatus::StateUnconfirmed, 0, 0, false},
        {"neither in a block nor pooled", [&]() -> CWalletTx& { return received(-1, NOW); },
         RecordStatus::StateConflicted, -1, 0, false},
        {"pooled, 121 s old, never requested",
         [&]() -> CWalletTx& { return requested(received(0, NOW - 121), 0); }, RecordStatus::StateOffline, 0, 0, false},
        {"pooled, 120 s old, never requested",
         [&]() -> CWalletTx& { return requested(received(0, NOW - 120), 0); }, RecordStatus::StateUnconfirmed, 0, 0,
         false},
        {"pooled, 121 s old, requested once",
         [&]() -> CWalletTx& { return requested(received(0, NOW - 121), 1); }, RecordStatus::StateUnconfirmed, 0, 0,
         false},
        {"pooled, 121 s old, not tracked", [&]() -> CWalletTx& { return received(0, NOW - 121); },
         RecordStatus::StateUnconfirmed, 0, 0, false},
        {"locked to the best height", [&]() -> CWalletTx& { return locked(TIP); }, RecordStatus::StateOpenForBlocks, 0,
         0, false},
        {"locked to 5 blocks beyond it", [&]() -> CWalletTx& { return locked(TIP + 5); },
         RecordStatus::StateOpenForBlocks, 0, 5, false},
        {"locked to the height below it: final", [&]() -> CWalletTx& { return locked(TIP - 1); },
         RecordStatus::StateUnconfirmed, 0, 0, false},
        {"locked to a time ahead", [&]() -> CWalletTx& { return locked(NOW + 3600); },
         RecordStatus::StateOpenUntilTime, 0, NOW + 3600, false},
        {"mined, depth 59", [&]() -> CWalletTx& { return mined(59, NOW); }, RecordStatus::StateImmature, 59, 0, false},
        {"mined, depth 60", [&]() -> CWalletTx& { return mined(60, NOW); }, RecordStatus::StateConfirmed, 60, 0, true},
        {"mined, 121 s old, block never requested",
         [&]() -> CWalletTx& { return requested(mined(3, NOW - 121), 0); }, RecordStatus::StateMinedUnseen, 3, 0,
         false},
        {"mined, 121 s old, block requested", [&]() -> CWalletTx& { return requested(mined(3, NOW - 121), 2); },
         RecordStatus::StateImmature, 3, 0, false},
    };
    // The status is read straight after each build, with the tip still at 100, so every case
    // expects the same update height.
    for (const Case& c : vCases) {
        CWalletTx& wtx = c.fnBuild();
        const RecordStatus status = StatusOf(wtx);
        const QString strName = QString::fromLatin1(c.pszName);
        // Joining the five fields into one text makes a failure show the whole status, not just
        // the first field that differs.
        QCOMPARE(strName + QStringLiteral(" state=%1 depth=%2 open=%3 counted=%4 height=%5")
                               .arg(status.state)
                               .arg(status.depth)
                               .arg(status.openValue)
                               .arg(status.countedInBalance)
                               .arg(status.heightAtUpdate),
                 strName + QStringLiteral(" state=%1 depth=%2 open=%3 counted=%4 height=%5")
                               .arg(c.nState)
                               .arg(c.nDepth)
                               .arg(c.nOpenValue)
                               .arg(c.fCounted)
                               .arg(TIP));
        // The blocks left are 60 less the depth: 1 at depth 59 and 57 at depth 3. The field is
        // checked only in the two states of a reward that has not matured.
        if (c.nState == RecordStatus::StateImmature || c.nState == RecordStatus::StateMinedUnseen)
            QCOMPARE(status.blocksUntilMature, MATURITY - int(c.nDepth));
    }
}

void TransactionRecordTests::sortKeyAndIdentifier()
{
    const CWalletTx& wtxFrom = Funding(10 * UNITS_PER_COIN, 50);
    // Three payees give parts 0 to 2, so the last one shows that the part number reaches both the
    // identifier and the sort key. The receive time is short enough to need padding to ten digits.
    CWalletTx& wtx = history->Add(CHistoryWallet::Spend(wtxFrom, 0,
                                                        {CTxOut(UNITS_PER_COIN, CHistoryWallet::StrangerScript()),
                                                         CTxOut(UNITS_PER_COIN, CHistoryWallet::StrangerScript()),
                                                         CTxOut(UNITS_PER_COIN, CHistoryWallet::StrangerScript())}),
                                  1234567);
    chain->Pool(wtx);
    const QList<TransactionRecord> records = Decompose(wtx);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[2].getTxID(), QString::fromStdString(wtx.GetHash().GetHex()) + QStringLiteral("-002"));
    // The key is height, coinbase flag, receive time and part, each padded to a fixed width so
    // that comparing text gives the same order as comparing numbers. A transaction without a block
    // takes the largest 32-bit height and so sorts after those in blocks.
    QCOMPARE(QString::fromStdString(StatusOf(wtx, 2).orderKey), QStringLiteral("2147483647-0-0001234567-002"));

    CWalletTx& wtxCoinbase = history->Add(CHistoryWallet::Coinbase(history->OwnScript(), UNITS_PER_COIN, 51), 99);
    chain->Confirm(wtxCoinbase, 42);
    // With a block the real height leads, 42 padded to ten digits, and the flag is 1 for the
    // coinbase.
    QCOMPARE(QString::fromStdString(StatusOf(wtxCoinbase).orderKey), QStringLiteral("0000000042-1-0000000099-000"));
}

void TransactionRecordTests::statusRefreshOncePerHeight()
{
    CWalletTx& wtx = history->Add(CHistoryWallet::Received(history->OwnScript(), UNITS_PER_COIN, 60), NOW);
    chain->Confirm(wtx, TIP);
    // A new record has had no status worked out yet, so it asks for an update at once.
    QList<TransactionRecord> records = Decompose(wtx);
    QVERIFY(records[0].statusUpdateNeeded());
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(history->wallet.cs_walletState);
        // updateStatus() stores the height it ran at, and statusUpdateNeeded() compares it with
        // the chain. The answer is therefore no until the tip moves, however often it is asked.
        records[0].updateStatus(wtx);
    }
    QVERIFY(!records[0].statusUpdateNeeded());
    QCOMPARE(records[0].status.depth, int64_t(1));
    // One more block makes the stored status out of date. The record only reports this; its depth
    // stays at 1 until somebody calls updateStatus() again.
    chain->Extend();
    QVERIFY(records[0].statusUpdateNeeded());
}

QUORVANE_QT_TEST_MAIN(TransactionRecordTests)
#include "transactionrecord_tests.moc"
