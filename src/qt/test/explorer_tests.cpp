// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The explorer queries and the block explorer page, before the chain is
// loaded and on the fixture chain (proof of work, then proof of stake), with
// pooled transactions for the cases the chain lacks.

#include "qttest_util.h"

#include "base58.h"
#include "blockbrowser.h"
#include "explorerqueries.h"
#include "test/chain_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <memory>
#include <sstream>

// Qt Test runs these slots in the order of declaration, and that order matters: withoutChain()
// needs the globals still empty, initChain() fills them, and the later slots read that chain.
// Transactions pooled by inputsByOutputIndex() stay in the pool until cleanupTestCase(), which Qt
// Test runs last. Started alone, a slot after initChain() finds no chain.
class ExplorerTests : public QObject
{
    Q_OBJECT

private slots:
    void withoutChain();
    void initChain();
    void blocksByHeight();
    void outsideTheChain();
    void difficulty_data();
    void difficulty();
    void hashrate();
    void transactions();
    void inputsByOutputIndex();
    void pageShowsBlock();
    void pageShowsTransaction();
    void pageLayoutHolds_data();
    void pageLayoutHolds();
    void cleanupTestCase();

private:
    // Null until initChain() creates it; cleanupTestCase() destroys it.
    std::unique_ptr<CChainFixtureNode> node;
    // The list leaves out the genesis block: the block at height n is Blocks()[n - 1], and back()
    // is the tip.
    const std::vector<CBlock>& Blocks() const { return ChainFixtureBlocks(CHAIN_FIXTURE_MAIN); }
};

namespace {

template <typename T>
T* Child(QWidget* page, const char* pszName)
{
    // Matches both the object name and the widget type. A missing child ends the program through
    // qFatal(), so callers use the result without a null check; renaming a widget of the page
    // means changing the names here too.
    T* child = page->findChild<T*>(QLatin1String(pszName));
    if (!child) qFatal("no child %s", pszName);
    return child;
}

QString Text(QWidget* page, const char* pszName)
{
    return Child<QLabel>(page, pszName)->text();
}

} // namespace

void ExplorerTests::withoutChain()
{
    // The precondition of this slot: it has to run before any block is loaded.
    QVERIFY(!pindexBest);
    QCOMPARE(getBlockHash(0), std::string(EXPLORER_NO_BLOCK_HASH));
    QVERIFY(!getBlockIndex(0));
    QCOMPARE(getBlockHashrate(0), int64_t(0));
    QCOMPARE(blocksInPastHours(1), 0);

    BlockBrowser page;
    Child<QSpinBox>(&page, "heightBox")->setValue(5);
    QTest::mouseClick(Child<QPushButton>(&page, "blockButton"), Qt::LeftButton);
    QCOMPARE(Text(&page, "heightLabel"), QStringLiteral("0"));
    QCOMPARE(Text(&page, "hashBox"), QStringLiteral("0x0"));
    QCOMPARE(Text(&page, "hardBox"), QStringLiteral("0.00"));
    // A jump on a loaded chain writes its rate in MH/s, so this KH/s text shows that the click
    // filled nothing in.
    QCOMPARE(Text(&page, "pawBox"), QStringLiteral("0000 KH/s"));
    // Without a chain the typed height stays as it is; with one, a height past the tip is set back
    // to the tip, as pageShowsBlock() checks.
    QCOMPARE(Child<QSpinBox>(&page, "heightBox")->value(), 5);
    QVERIFY(Child<QLineEdit>(&page, "txBox")->text().isEmpty());
    QCOMPARE(Text(&page, "txID"), QStringLiteral("000"));
}

void ExplorerTests::initChain()
{
    node = std::make_unique<CChainFixtureNode>("qt-explorer");
    std::string strFailure;
    QVERIFY2(ProcessChainFixtureBlocks(Blocks(), &strFailure), strFailure.c_str());
    // Each fixture block must have extended the best chain by one. The index arithmetic on
    // Blocks() in the later slots relies on this.
    QCOMPARE(nBestHeight, static_cast<int>(Blocks().size()));
}

void ExplorerTests::blocksByHeight()
{
    const int nBest = nBestHeight;
    QCOMPARE(getBlockHash(nBest), hashBestChain.GetHex());
    QCOMPARE(getBlockHash(0), pindexGenesisBlock->GetBlockHash().GetHex());
    // Both halves of the chain: one is reached from the genesis block, one from the tip.
    for (int nHeight : {1, nBest / 2 - 1, nBest / 2, nBest - 1}) {
        const CBlock& block = Blocks()[nHeight - 1];
        QCOMPARE(getBlockHash(nHeight), block.GetHash().GetHex());
        // Compares pointers: the query has to return the entry of the block index itself, not an
        // equal copy. The cast gives both sides the one type QCOMPARE asks for.
        QCOMPARE(getBlockIndex(nHeight), static_cast<const CBlockIndex*>(ChainFixtureEntryAt(nHeight)));
        QCOMPARE(getBlockTime(nHeight), static_cast<int32_t>(block.nTime));
        QCOMPARE(getBlocknBits(nHeight), static_cast<int32_t>(block.nBits));
        QCOMPARE(getBlockNonce(nHeight), block.nNonce);
        // The query shortens the merkle root to its first 10 hex digits.
        QCOMPARE(getBlockMerkle(nHeight), block.hashMerkleRoot.GetHex().substr(0, 10));
        QCOMPARE(getBlockDebug(nHeight), ChainFixtureEntryAt(nHeight)->ToString());
    }
}

void ExplorerTests::outsideTheChain()
{
    // Taken before the look-ups, to show below that asking for an unknown height adds no entry to
    // the index, as operator[] on a map would.
    const size_t nEntries = mapBlockIndex.size();
    for (int nHeight : {-1, nBestHeight + 1}) {
        QCOMPARE(getBlockHash(nHeight), std::string(EXPLORER_NO_BLOCK_HASH));
        // Two characters longer than the 64 hex digits of a real hash, so the placeholder cannot
        // equal one.
        QCOMPARE(getBlockHash(nHeight).size(), size_t(66));
        QVERIFY(!getBlockIndex(nHeight));
        QCOMPARE(getBlockTime(nHeight), 0);
        QCOMPARE(getBlocknBits(nHeight), 0);
        QCOMPARE(getBlockNonce(nHeight), 0u);
        QVERIFY(getBlockMerkle(nHeight).empty());
        QCOMPARE(getBlockHardness(nHeight), 0.0);
        QCOMPARE(getBlockHashrate(nHeight), int64_t(0));
    }
    QCOMPARE(mapBlockIndex.size(), nEntries);

    // The fixture blocks lie long before the mocked clock: none is recent;
    // with a window reaching back past the genesis block, all are.
    QCOMPARE(blocksInPastHours(1), 0);
    // The division drops a started hour, and the added 2 more than makes up for it. With a genesis
    // block 7300 seconds old, 7300 / 3600 + 2 gives 4 hours, or 14400 seconds. The count includes
    // the genesis block, hence nBestHeight + 1.
    const int nHours = static_cast<int>((GetTime() - pindexGenesisBlock->nTime) / 3600 + 2);
    QCOMPARE(blocksInPastHours(nHours), nBestHeight + 1);
}

void ExplorerTests::difficulty_data()
{
    QTest::addColumn<uint>("bits");
    QTest::addColumn<double>("expected");
    // The top byte of the compact form is the exponent in bytes, the lower three are the mantissa.
    // Difficulty is this row's target divided by the given one, so one exponent less makes a
    // target 256 times smaller and a difficulty of 256.
    QTest::newRow("mantissa 65535, exponent 29") << 0x1d00ffffu << 1.0;
    QTest::newRow("exponent 28") << 0x1c00ffffu << 256.0;
    // The mantissa 0x0fffff is 1048575 and the exponent is one higher, which gives about 0.000244.
    QTest::newRow("exponent 30") << 0x1e0fffffu << 65535.0 / 1048575 / 256;
    // A zero target must give 0, not a division by zero.
    QTest::newRow("zero mantissa") << 0x1d000000u << 0.0;
}

void ExplorerTests::difficulty()
{
    QFETCH(uint, bits);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a tiny relative difference, so the quotients need not match to the
    // last bit.
    QCOMPARE(DifficultyOfBits(bits), expected);
}

void ExplorerTests::hashrate()
{
    QCOMPARE(getBlockHashrate(0), int64_t(0));
    // From block 1 to itself no time passes, so there is no spacing to divide by and the rate is
    // 0.
    QCOMPARE(getBlockHashrate(1), int64_t(0));
    const int nHeight = nBestHeight;
    // The time since block 1 divided by the height: 900 seconds at height 10 count as a spacing of
    // 90. The result is compared as a whole number, so this has to follow the same formula as the
    // query.
    const double dSpacing = static_cast<double>(getBlockTime(nHeight) - getBlockTime(1)) / nHeight;
    QVERIFY(dSpacing > 0);
    // 4294967296 is 2^32, about the number of hashes one unit of difficulty takes. Difficulty 1 at
    // a spacing of 90 seconds gives 47721858, with the fraction cut off.
    const int64_t nExpected = static_cast<int64_t>(getBlockHardness(nHeight) * 4294967296.0 / dSpacing);
    QCOMPARE(getBlockHashrate(nHeight), nExpected);
    QVERIFY(nExpected > 0);
    QCOMPARE(getBlockHardness(nHeight), DifficultyOfBits(pindexBest->nBits));
}

void ExplorerTests::transactions()
{
    const CTransaction& txCoinBase = Blocks()[0].vtx[0];
    const std::string strCoinBase = txCoinBase.GetHash().GetHex();
    QVERIFY(getTxTotalValue(strCoinBase) && getTxFees(strCoinBase));
    QCOMPARE(*getTxTotalValue(strCoinBase), convertCoins(txCoinBase.GetValueOut()));
    QCOMPARE(*getTxFees(strCoinBase), 0.0);
    // A coinbase has an input, but it names no earlier output, so the list fails although the fee
    // is a valid 0.
    QCOMPARE(getInputs(strCoinBase), std::string("fail"));
    std::string strLines;
    for (const CTxOut& txout : txCoinBase.vout) {
        CPayDestination dest;
        QVERIFY(ExtractDestination(txout.scriptPubKey, dest));
        // A fresh stream for each output, with the default format of six significant digits. Lines
        // follow the order of the outputs.
        std::ostringstream ss;
        ss << static_cast<double>(txout.nValue) / UNITS_PER_COIN;
        strLines += CTovrikAddress(dest).ToString() + ": " + ss.str() + " Quorvane\n";
    }
    QCOMPARE(getOutputs(strCoinBase), strLines);

    // The coinstake of the tip pays out more than it spends: a negative fee.
    const CTransaction& txStake = Blocks().back().vtx[1];
    QVERIFY(txStake.IsCoinStake());
    int64_t nIn = 0;
    // An input holds only the id and index of the output it spends, so the amount has to be looked
    // up in the earlier fixture transaction.
    for (const CTxIn& txin : txStake.vin) nIn += ChainFixtureTx(Blocks(), txin.prevout.hash).vout[txin.prevout.n].nValue;
    const std::optional<double> dStakeFee = getTxFees(txStake.GetHash().GetHex());
    QVERIFY(dStakeFee && *dStakeFee < 0);
    QCOMPARE(*dStakeFee, convertCoins(nIn) - *getTxTotalValue(txStake.GetHash().GetHex()));

    // Ids that name no transaction: the empty text, a block's hash, plain text.
    for (const std::string& strTxid : {std::string(), hashBestChain.GetHex(), std::string("not hex")}) {
        // The two number queries report failure as an empty optional, the two list queries as the
        // word "fail".
        QVERIFY(!getTxTotalValue(strTxid));
        QVERIFY(!getTxFees(strTxid));
        QCOMPARE(getOutputs(strTxid), std::string("fail"));
        QCOMPARE(getInputs(strTxid), std::string("fail"));
    }
}

// A pooled payment with two outputs to one script, and spends of its second
// output and of an output it does not have.
void ExplorerTests::inputsByOutputIndex()
{
    const CTransaction* ptxFunding = UnspentMatureCoinBase(Blocks(), nBestHeight + 1);
    QVERIFY(ptxFunding);
    CTransaction txTwin;
    txTwin.vin.emplace_back(COutPoint(ptxFunding->GetHash(), 0));
    // Output 0 pays 1 coin and output 1 pays 3 to the same script. Only the amount can tell them
    // apart, so a look-up that goes by script or takes the first output shows up in the checks
    // below.
    txTwin.vout.emplace_back(1 * UNITS_PER_COIN, ChainFixturePayScript());
    txTwin.vout.emplace_back(3 * UNITS_PER_COIN, ChainFixturePayScript());
    CTransaction txSecond;
    // The id covers the outputs, so it may be taken only once both are in place; a later change to
    // txTwin would leave this input pointing at nothing.
    txSecond.vin.emplace_back(COutPoint(txTwin.GetHash(), 1));
    txSecond.vout.emplace_back(2 * UNITS_PER_COIN + UNITS_PER_COIN / 2, CScript() << OP_1);
    CTransaction txPastEnd;
    // Outputs 0 and 1 exist; index 2 is the first one past the end.
    txPastEnd.vin.emplace_back(COutPoint(txTwin.GetHash(), 2));
    txPastEnd.vout.emplace_back(UNITS_PER_COIN, ChainFixturePayScript());
    {
        // The pool is changed under its lock, and the inner scope releases it before the queries
        // run. addUnchecked() takes the entries without validation, which the spend of a missing
        // output needs.
        HOLD_LOCK(mempool.cs_pool);
        for (const CTransaction* ptx : {&txTwin, &txSecond, &txPastEnd}) mempool.addUnchecked(ptx->GetHash(), *ptx);
    }

    QVERIFY(getTxFees(txSecond.GetHash().GetHex()));
    // Spends the 3 coins of output 1 and pays out 2.5. Taking output 0 by mistake would give -1.5.
    QCOMPARE(*getTxFees(txSecond.GetHash().GetHex()), 0.5);
    const std::string strPayee = CTovrikAddress(ChainFixtureKey().GetPubKey().GetID()).ToString();
    // Input lines have no blank between amount and unit, unlike output lines.
    QCOMPARE(getInputs(txSecond.GetHash().GetHex()), strPayee + ": 3Quorvane\n");
    // An output without a standard payee shows the empty address.
    QCOMPARE(getOutputs(txSecond.GetHash().GetHex()), CTovrikAddress().ToString() + ": 2.5 Quorvane\n");

    QVERIFY(!getTxFees(txPastEnd.GetHash().GetHex()));
    QCOMPARE(getInputs(txPastEnd.GetHash().GetHex()), std::string("fail"));
    // The total needs only the transaction's own outputs, so it is known even where the spent
    // output is not.
    QVERIFY(getTxTotalValue(txPastEnd.GetHash().GetHex()));
    QCOMPARE(*getTxTotalValue(txPastEnd.GetHash().GetHex()), 1.0);

    // The general notation of the lists: six significant digits.
    CTransaction txLarge;
    txLarge.vout.emplace_back(1234567 * UNITS_PER_COIN, ChainFixturePayScript());
    txLarge.vout.emplace_back(UNITS_PER_COIN / 10000, ChainFixturePayScript());
    {
        HOLD_LOCK(mempool.cs_pool);
        mempool.addUnchecked(txLarge.GetHash(), txLarge);
    }
    QCOMPARE(getOutputs(txLarge.GetHash().GetHex()),
             strPayee + ": 1.23457e+06 Quorvane\n" + strPayee + ": 0.0001 Quorvane\n");
    // Without inputs the list is empty, which is a valid answer and distinct from "fail". The fee
    // is then 0 minus everything paid out.
    QCOMPARE(getInputs(txLarge.GetHash().GetHex()), std::string());
    QVERIFY(getTxFees(txLarge.GetHash().GetHex()));
    QCOMPARE(*getTxFees(txLarge.GetHash().GetHex()), -1234567.0001);
}

void ExplorerTests::pageShowsBlock()
{
    BlockBrowser page;
    QSpinBox* heightBox = Child<QSpinBox>(&page, "heightBox");
    heightBox->setValue(nBestHeight + 1000);
    // Only pressed, not yet released: the look-up has to happen on the press, and the checks below
    // run while the button is down.
    QTest::mousePress(Child<QPushButton>(&page, "blockButton"), Qt::LeftButton);
    QCOMPARE(heightBox->value(), nBestHeight);
    QCOMPARE(Text(&page, "heightLabel"), QString::number(nBestHeight));
    QCOMPARE(Text(&page, "hashBox"), QString::fromStdString(hashBestChain.GetHex()));
    // A jump also puts the block's hash into the id field; the last part of this slot builds on
    // that.
    QCOMPARE(Child<QLineEdit>(&page, "txBox")->text(), QString::fromStdString(hashBestChain.GetHex()));
    QCOMPARE(Text(&page, "merkleBox"), QString::fromStdString(getBlockMerkle(nBestHeight)));
    // Shown in decimal, not hex: 0x1d00ffff would read 486604799.
    QCOMPARE(Text(&page, "bitsBox"), QString::number(pindexBest->nBits));
    QCOMPARE(Text(&page, "nonceBox"), QString::number(pindexBest->nNonce));
    QCOMPARE(Text(&page, "timeBox"), QString::number(pindexBest->nTime));
    QCOMPARE(Text(&page, "hardBox"), QString::number(DifficultyOfBits(pindexBest->nBits), 'f', 6));
    // The rate is in hashes per second, shown in millions with three decimals: 47721858 becomes
    // "47.722 MH/s".
    QCOMPARE(Text(&page, "pawBox"),
             QString::number(getBlockHashrate(nBestHeight) / 1000000.0, 'f', 3) + QStringLiteral(" MH/s"));
    QTest::mouseRelease(Child<QPushButton>(&page, "blockButton"), Qt::LeftButton);

    heightBox->setValue(1);
    page.blockClicked();
    // Block 1 has a rate of 0, but in the format a jump writes, unlike the page's initial text.
    QCOMPARE(Text(&page, "pawBox"), QStringLiteral("0.000 MH/s"));
    heightBox->setValue(0);
    page.blockClicked();
    QCOMPARE(Text(&page, "hashBox"), QString::fromStdString(pindexGenesisBlock->GetBlockHash().GetHex()));
    // The transaction group is untouched by a block jump.
    QCOMPARE(Text(&page, "txID"), QStringLiteral("000"));

    // The block hash a jump leaves in the id field names no transaction.
    page.txClicked();
    // The hash has the form of an id, so it is echoed here even though the value and fee find
    // nothing.
    QCOMPARE(Text(&page, "txID"), QString::fromStdString(pindexGenesisBlock->GetBlockHash().GetHex()));
    QCOMPARE(Text(&page, "valueBox"), QStringLiteral("No such transaction"));
    QCOMPARE(Text(&page, "feesBox"), QStringLiteral("No such transaction"));
    QCOMPARE(Text(&page, "heightLabel"), QStringLiteral("0"));
}

void ExplorerTests::pageShowsTransaction()
{
    // A new page, so the height label still holds its initial "0" and shows below that a
    // transaction look-up leaves the block fields alone.
    BlockBrowser page;
    const CTransaction& txStake = Blocks().back().vtx[1];
    Child<QLineEdit>(&page, "txBox")->setText(QString::fromStdString(txStake.GetHash().GetHex()));
    QTest::mousePress(Child<QPushButton>(&page, "txButton"), Qt::LeftButton);
    QCOMPARE(Text(&page, "valueBox"), QString::number(*getTxTotalValue(txStake.GetHash().GetHex()), 'f', 6) +
                                          QStringLiteral(" Quorvane"));
    QVERIFY(Text(&page, "feesBox").startsWith(QLatin1Char('-')));
    QCOMPARE(Text(&page, "heightLabel"), QStringLiteral("0"));

    const CTransaction& txCoinBase = Blocks()[0].vtx[0];
    Child<QLineEdit>(&page, "txBox")->setText(QString::fromStdString(txCoinBase.GetHash().GetHex()));
    page.txClicked();
    QCOMPARE(Text(&page, "feesBox"), QStringLiteral("0.000000 Quorvane"));

    // Text that is no id (too short, too long, not hex) is not echoed as one.
    for (const QString& strTyped : {QStringLiteral("hello"), QString(200, QLatin1Char('z')),
                                    QString::fromStdString(txCoinBase.GetHash().GetHex()) + QStringLiteral("0"),
                                    QString::fromStdString(txCoinBase.GetHash().GetHex()).replace(0, 1, QLatin1Char('g'))}) {
        // The look-up before this loop succeeded, so its amount has to be replaced. The third text
        // is a real id with one digit too many, which catches a parser that stops after 64 digits.
        Child<QLineEdit>(&page, "txBox")->setText(strTyped);
        page.txClicked();
        QCOMPARE(Text(&page, "txID"), QStringLiteral("Not a transaction ID"));
        QCOMPARE(Text(&page, "valueBox"), QStringLiteral("No such transaction"));
    }
    // An id with spaces around it is one.
    Child<QLineEdit>(&page, "txBox")->setText(QStringLiteral(" ") + QString::fromStdString(txCoinBase.GetHash().GetHex()));
    page.txClicked();
    QCOMPARE(Text(&page, "txID"), QString::fromStdString(txCoinBase.GetHash().GetHex()));
}

void ExplorerTests::pageLayoutHolds_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("smallest") << 969;
    QTest::newRow("in the main window") << 1104;
}

// Look-ups leave the columns where they are, and a hash ends as far from the
// page's right edge as the page's fields start from its left.
void ExplorerTests::pageLayoutHolds()
{
    QFETCH(int, width);
    BlockBrowser page;
    page.resize(width, 640);
    page.show();
    // Positions are read only after the window is exposed, when the layout has been applied at
    // this width.
    QVERIFY(QTest::qWaitForWindowExposed(&page, TEST_WAIT_MS));
    // A changed label text only posts a request for a new layout, so pending events are processed
    // before reading. mapTo() gives page coordinates for nested widgets too, which makes the x
    // values comparable.
    const auto fnColumns = [&]() {
        QApplication::processEvents();
        QList<int> vX;
        for (const char* pszName : {"heightBox", "heightLabel", "hashBox", "txBox", "txID", "valueBox"})
            vX << Child<QWidget>(&page, pszName)->mapTo(&page, QPoint(0, 0)).x();
        return vX;
    };
    // Taken with the page's initial short texts; the look-ups below then put 64-digit hashes into
    // the labels.
    const QList<int> vBefore = fnColumns();
    const int nLeft = Child<QWidget>(&page, "heightBox")->mapTo(&page, QPoint(0, 0)).x();
    Child<QSpinBox>(&page, "heightBox")->setValue(nBestHeight);
    page.blockClicked();
    QCOMPARE(fnColumns(), vBefore);
    Child<QLineEdit>(&page, "txBox")->setText(QString::fromStdString(Blocks().back().vtx[1].GetHash().GetHex()));
    page.txClicked();
    QCOMPARE(fnColumns(), vBefore);
    for (const char* pszName : {"hashBox", "txID"}) {
        QLabel* label = Child<QLabel>(&page, pszName);
        const int nTextEnd = label->mapTo(&page, label->contentsRect().topLeft()).x() +
                             label->fontMetrics().horizontalAdvance(label->text());
        // topRight() is the last pixel inside the rectangle, hence the + 1: contents 50 wide
        // starting at 100 end at pixel 149, and a text that fills them ends at 150. Beyond that
        // the hash would be cut off.
        QVERIFY2(nTextEnd <= label->mapTo(&page, label->contentsRect().topRight()).x() + 1, pszName);
        // With a page 969 wide and fields starting at 20, the text may end at 949 at the latest.
        QVERIFY2(page.width() - nTextEnd >= nLeft, qPrintable(QStringLiteral("%1 ends %2 px from the edge, the fields "
                                                                             "start %3 px from the other")
                                                                  .arg(QLatin1String(pszName))
                                                                  .arg(page.width() - nTextEnd)
                                                                  .arg(nLeft)));
    }
}

void ExplorerTests::cleanupTestCase()
{
    // The pooled entries go first, while the node still exists. Resetting the pointer here ends
    // the fixture within the test run, not in the test object's destructor; if it was never
    // created, reset() does nothing.
    mempool.clear();
    node.reset();
}

QUORVANE_QT_TEST_MAIN(ExplorerTests)
#include "explorer_tests.moc"
