// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The transaction filter over a small source model: each filter on its own,
// at its edges, and the row limit.

#include "qttest_util.h"

#include "transactionfilterproxy.h"
#include "transactionrecord.h"
#include "transactiontablemodel.h"

#include <QStandardItemModel>

#include <functional>

namespace {

// Runs a fixed table of rows through TransactionFilterProxy and compares the names left, in order,
// with the names expected. SourceModel() turns vRows into an item model, a test sets filters on a
// proxy over it, and Shown() reads the result back from column 0. The filter cases run with the
// proxy's row cache on and off. The cache test edits the source under two proxies, one cached and
// one not, and asks that they agree after each step. The row order of vRows is the expected order
// everywhere, so a row added there changes the expected lists and the counts of 8.
const qint64 COIN = 100000000;

// The name serves as the row's identity in the expected lists, so it has to stay unique. The
// address and label may be empty, and the amount is signed, negative for a payment out.
struct Row {
    const char* pszName;
    int type;
    qint64 nTime;
    const char* pszAddress;
    const char* pszLabel;
    qint64 amount;
    int status;
};

// Times rise by 1000 from row to row, so a date range picks out a run of neighbours. The two type
// 1 rows share address and amount and differ in state, which lets the inactive filter part what
// the type and address filters keep together.
const Row vRows[] = {
    {"mined", 1, 1000, "QAddrMined", "", 5 * COIN, RecordStatus::StateImmature},
    {"sent", 2, 2000, "QAddrShopXY", "Shop", -5 * COIN, RecordStatus::StateConfirmed},
    {"sent other", 3, 3000, "", "", -COIN, RecordStatus::StateUnconfirmed},
    {"received", 4, 4000, "QAddrFriend", "Friend Bob", 4 * COIN + 99999999, RecordStatus::StateConfirmed},
    {"conflicted", 5, 5000, "QAddrOther", "", COIN, RecordStatus::StateConflicted},
    {"not accepted", 1, 6000, "QAddrMined", "", 5 * COIN, RecordStatus::StateNotAccepted},
    {"to self", 6, 7000, "QAddrSelf", "", 0, RecordStatus::StateConfirmed},
    {"other", 0, 8000, "", "", 0, RecordStatus::StateConfirmed},
};

// The model belongs to parent and so lives as long as the test object, beyond the slot that made
// it. The record roles are set on the item in column 0; the other four columns hold blank items to
// give the table its five columns.
QStandardItemModel* SourceModel(QObject* parent)
{
    QStandardItemModel* model = new QStandardItemModel(0, 5, parent);
    for (const Row& row : vRows) {
        QStandardItem* item = new QStandardItem(QString::fromLatin1(row.pszName));
        item->setData(row.type, TransactionTableModel::RecordTypeRole);
        item->setData(QDateTime::fromTime_t(uint(row.nTime)), TransactionTableModel::RecordDateRole);
        item->setData(QString::fromLatin1(row.pszAddress), TransactionTableModel::RecordAddressRole);
        item->setData(QString::fromLatin1(row.pszLabel), TransactionTableModel::RecordLabelRole);
        item->setData(row.amount, TransactionTableModel::NetAmountRole);
        item->setData(row.status, TransactionTableModel::RecordStateRole);
        QList<QStandardItem*> items{item};
        for (int i = 1; i < 5; i++)
            items << new QStandardItem();
        model->appendRow(items);
    }
    return model;
}

// Reads the display text in proxy order, so a comparison with the expected list checks the order
// of the rows as well as which ones remain.
QStringList Shown(const TransactionFilterProxy& proxy)
{
    QStringList names;
    for (int i = 0; i < proxy.rowCount(); i++)
        names << proxy.index(i, 0).data().toString();
    return names;
}

QStringList All()
{
    QStringList names;
    for (const Row& row : vRows)
        names << QString::fromLatin1(row.pszName);
    return names;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. Each slot builds its own
// source model, so the edits made by one do not reach another.
class TransactionFilterProxyTests : public QObject
{
    Q_OBJECT

private slots:
    void filterCases();
    void rowCacheFollowsTheSource();
    void rowLimit();
};

void TransactionFilterProxyTests::filterCases()
{
    typedef TransactionFilterProxy P;
    struct Case {
        const char* pszName;
        std::function<void(P&)> set;
        QStringList shown;
    };
    // Type filters are bit masks with bit n standing for type n: 12 is 4 + 8 and keeps types 2 and
    // 3, 1 keeps type 0, and 0 keeps nothing. The minimum is compared with the amount without its
    // sign, so -5 coins passes a minimum of 5 while 4.99999999 fails it, and a minimum equal to
    // the amount lets the row in.
    const Case vCases[] = {
        {"defaults", [](P&) {}, All()},
        {"inactive hidden", [](P& p) { p.setShowInactive(false); },
         {"mined", "sent", "sent other", "received", "to self", "other"}},
        {"mined only", [](P& p) { p.setTypeFilter(P::typeBit(1)); }, {"mined", "not accepted"}},
        {"sent to both kinds", [](P& p) { p.setTypeFilter(12); }, {"sent", "sent other"}},
        {"other only", [](P& p) { p.setTypeFilter(1); }, {"other"}},
        {"no type", [](P& p) { p.setTypeFilter(0); }, {}},
        {"range ends included",
         [](P& p) { p.setDateRange(QDateTime::fromTime_t(2000), QDateTime::fromTime_t(4000)); },
         {"sent", "sent other", "received"}},
        {"range just inside the ends",
         [](P& p) { p.setDateRange(QDateTime::fromTime_t(2001), QDateTime::fromTime_t(3999)); }, {"sent other"}},
        {"search in upper-case address", [](P& p) { p.setAddressPrefix(QStringLiteral("shopx")); }, {"sent"}},
        {"search in the middle of a label", [](P& p) { p.setAddressPrefix(QStringLiteral("ND B")); }, {"received"}},
        {"search finds nothing", [](P& p) { p.setAddressPrefix(QStringLiteral("zz")); }, {}},
        {"minimum on the absolute amount", [](P& p) { p.setMinAmount(5 * COIN); }, {"mined", "sent", "not accepted"}},
        {"minimum just above 4.99999999", [](P& p) { p.setMinAmount(4 * COIN + 99999999); },
         {"mined", "sent", "received", "not accepted"}},
        {"filters combine",
         [](P& p) {
             // The filters must all hold at once: hiding inactive rows drops "conflicted" and "not
             // accepted", the two type bits then leave "mined" and "sent", and both have an
             // absolute amount of 5 coins, above the minimum of 1.
             p.setShowInactive(false);
             p.setTypeFilter(P::typeBit(1) | P::typeBit(2));
             p.setMinAmount(COIN);
         },
         {"mined", "sent"}},
    };
    QStandardItemModel* source = SourceModel(this);
    for (const Case& c : vCases) {
        // A fresh proxy for each run keeps the settings of one case out of the next. The source
        // can be shared because the cases change only the proxy.
        for (bool fCache : {true, false}) {
            TransactionFilterProxy proxy;
            proxy.setRowCacheEnabled(fCache);
            proxy.setSourceModel(source);
            c.set(proxy);
            QVERIFY2(Shown(proxy) == c.shown, c.pszName);
        }
    }
    // A changed setting re-filters at once.
    TransactionFilterProxy proxy;
    proxy.setSourceModel(source);
    // The search matches "QAddrMined", the address of two rows; clearing it afterwards must bring
    // back all eight without setting the source again.
    proxy.setAddressPrefix(QStringLiteral("QAddrM"));
    QCOMPARE(Shown(proxy), (QStringList{"mined", "not accepted"}));
    proxy.setAddressPrefix(QString());
    QCOMPARE(Shown(proxy), All());
}

// The cached rows follow every change of the source, and searches in any
// script find what reading the roles each time finds.
void TransactionFilterProxyTests::rowCacheFollowsTheSource()
{
    QStandardItemModel* source = SourceModel(this);
    TransactionFilterProxy cached, plain;
    plain.setRowCacheEnabled(false);
    cached.setSourceModel(source);
    plain.setSourceModel(source);
    // Puts the same search on both proxies and compares them with each other, not with a fixed
    // list. It leaves the last search set on both. A failed check returns from the lambda only, so
    // the steps after it still run.
    auto expectSame = [&](const char* pszStep) {
        for (const QString& strSearch : {QString(), QStringLiteral("qaddr"), QStringLiteral("bob"),
                                         QStringLiteral("\u03c3"), QStringLiteral("\u03c2"), QStringLiteral("STRASSE"),
                                         QStringLiteral("stra\u00df"), QStringLiteral("\u00e9cole"), QStringLiteral("i\u0307")}) {
            cached.setAddressPrefix(strSearch);
            plain.setAddressPrefix(strSearch);
            QVERIFY2(Shown(cached) == Shown(plain), (QByteArray(pszStep) + " / " + strSearch.toUtf8()).constData());
        }
    };
    expectSame("as built");

    // Labels in other scripts and cases.
    source->item(0)->setData(QStringLiteral("\u03a3\u039f\u03a6\u0399\u0391\u03a3"), TransactionTableModel::RecordLabelRole);
    source->item(1)->setData(QStringLiteral("Stra\u00dfe"), TransactionTableModel::RecordLabelRole);
    source->item(2)->setData(QStringLiteral("\u00c9COLE \u0130stanbul"), TransactionTableModel::RecordLabelRole);
    expectSame("labels changed");
    // expectSame() has left another search behind, so the one under test is set again before the
    // fixed comparison.
    cached.setAddressPrefix(QStringLiteral("bob"));
    QCOMPARE(Shown(cached), (QStringList{"received"}));
    // Row 3 loses the label that the last search matched. A cache still holding the old text would
    // go on showing the row.
    source->item(3)->setData(QStringLiteral("Stranger"), TransactionTableModel::RecordLabelRole);
    expectSame("a label renamed");
    cached.setAddressPrefix(QStringLiteral("bob"));
    QCOMPARE(Shown(cached), QStringList());

    // Rows inserted, removed and their amounts and times changed.
    QStandardItem* item = new QStandardItem(QStringLiteral("inserted"));
    item->setData(4, TransactionTableModel::RecordTypeRole);
    item->setData(QDateTime::fromTime_t(4500), TransactionTableModel::RecordDateRole);
    item->setData(QStringLiteral("QAddrNew"), TransactionTableModel::RecordAddressRole);
    item->setData(QStringLiteral("Friend Ann"), TransactionTableModel::RecordLabelRole);
    item->setData(COIN, TransactionTableModel::NetAmountRole);
    item->setData(int(RecordStatus::StateConfirmed), TransactionTableModel::RecordStateRole);
    // Goes in between "sent" and "sent other", so the rows below move down by one and anything
    // cached by row number has to move with them.
    source->insertRow(2, QList<QStandardItem*>{item});
    expectSame("a row inserted");
    source->removeRow(0);
    expectSame("a row removed");
    // After the insertion and the removal the source begins with "sent", "inserted", "sent other".
    // Row 1 is thus the inserted one, now dated before the range set below, and row 2 is "sent
    // other", whose 9 coins now exceed the minimum of 5.
    source->item(1)->setData(QDateTime::fromTime_t(99), TransactionTableModel::RecordDateRole);
    source->item(2)->setData(-9 * COIN, TransactionTableModel::NetAmountRole);
    cached.setMinAmount(5 * COIN);
    plain.setMinAmount(5 * COIN);
    cached.setDateRange(QDateTime::fromTime_t(100), TransactionFilterProxy::MAX_DATE);
    plain.setDateRange(QDateTime::fromTime_t(100), TransactionFilterProxy::MAX_DATE);
    expectSame("times and amounts changed");
}

void TransactionFilterProxyTests::rowLimit()
{
    QStandardItemModel* source = SourceModel(this);
    TransactionFilterProxy proxy;
    proxy.setSourceModel(source);
    proxy.setLimit(3);
    QCOMPARE(proxy.rowCount(), 3);
    proxy.setLimit(20);
    QCOMPARE(proxy.rowCount(), 8);
    // Fewer matches than the limit: all of them.
    proxy.setLimit(3);
    // The limit counts matching rows, not source rows: types 2 and 3 give two matches, fewer than
    // 3, so both are shown.
    proxy.setTypeFilter(12);
    QCOMPARE(proxy.rowCount(), 2);
    // A limit of -1 means no limit, so with the type filter opened again the count returns to 8.
    proxy.setLimit(-1);
    proxy.setTypeFilter(TransactionFilterProxy::ANY_TYPE);
    QCOMPARE(proxy.rowCount(), 8);
}

QUORVANE_QT_TEST_MAIN(TransactionFilterProxyTests)
#include "transactionfilterproxy_tests.moc"
