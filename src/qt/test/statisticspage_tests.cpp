// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The statistics page: its first texts before the chain is loaded, the
// countdown on its button, its texts and colours on the fixture chain, and the
// walk-back that finds the last proof-of-work block.

#include "qttest_util.h"

#include "clientmodel.h"
#include "explorerqueries.h"
#include "guiutil.h"
#include "guiwallet_fixture.h"
#include "optionsmodel.h"
#include "statisticspage.h"
#include "test/chain_fixture.h"
#include "tovrikrpc.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <memory>

// Checks the statistics page against figures computed from the same chain globals. Qt Test runs
// the slots in the order declared, and the order matters: the first checks need an empty chain,
// initChain then loads the fixture blocks, and the later ones read pindexBest and nBestHeight from
// it. A page refreshes when it gets its model and again in updateStatistics, comparing new figures
// with the previous ones, so the tests steer colours by choosing those previous figures. The last
// test lets the chain node go and works on a wallet fixture instead.
class StatisticsPageTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutChain();
    void countdown();
    void initChain();
    void texts();
    void colours_data();
    void colours();
    void supplyInWholeCoins();
    void miningPhase();
    void lastWorkBlock();
    void ownWeightAfterPayment();
    void cleanupTestCase();

private:
    // Empty until initChain. Held here rather than in that slot so the chain outlives it and
    // serves the later tests.
    std::unique_ptr<CChainFixtureNode> node;
    OptionsModel* optionsModel = nullptr;
    ClientModel* clientModel = nullptr;
};

namespace {

// A misspelt or renamed label ends the run through qFatal, which names it, instead of
// dereferencing a null pointer.
QString Text(QWidget* page, const char* pszName)
{
    QLabel* label = page->findChild<QLabel*>(QLatin1String(pszName));
    if (!label) qFatal("no label %s", pszName);
    return label->text();
}

// The whole markup is compared as text. colours() looks for the same opening tags, so a new shade
// has to be changed in both places.
QString Yellow(const QString& str)
{
    return QStringLiteral("<b><font color=\"#6b5200\">") + str + QStringLiteral("</font></b>");
}

// The figures the page should show, computed the plain way.
struct ChainFigures {
    double dPow, dPos, dNet;
    // Supply is in whole coins here, while the block index keeps it in the smallest units.
    int64_t nHashrate, nSupply;

    // One lock covers the whole reading, so the figures belong to the same tip.
    static ChainFigures Now()
    {
        HOLD_LOCK(cs_main);
        // The values fill the fields by position: proof-of-work difficulty, proof-of-stake
        // difficulty, network weight, hash rate, supply. The integer division drops any part of a
        // coin.
        return {GetDifficulty(GetLastBlockIndex(pindexBest, false)), GetDifficulty(GetLastBlockIndex(pindexBest, true)),
                GetPoSKernelPS(), getBlockHashrate(nBestHeight), pindexBest->nMoneySupply / UNITS_PER_COIN};
    }
};

} // namespace

void StatisticsPageTests::initTestCase()
{
    // The options model comes first because the client model is built on it. Both have this object
    // as parent, which deletes them.
    optionsModel = new OptionsModel(this);
    clientModel = new ClientModel(optionsModel, this);
}

void StatisticsPageTests::withoutChain()
{
    StatisticsPage page;
    page.setModel(clientModel);
    // The slot is called directly. With no chain, neither this nor attaching the model may replace
    // the texts the form starts with.
    page.on_startButton_released();
    const std::vector<std::pair<const char*, const char*>> vInitial = {
        {"heightBox", "00000"}, {"rewardBox", "50"}, {"diffBox", "0.0002"}, {"diffBox2", "0.0002"},
        {"pawrateBox", "0 MH/s"}, {"localBox", "0"}, {"connectionBox", "0"}, {"volumeBox", "250"},
        {"minBox", "0"}, {"maxBox", "0"}, {"cBox", "POW"}};
    for (const auto& initial : vInitial) QCOMPARE(Text(&page, initial.first), QString::fromLatin1(initial.second));
}

void StatisticsPageTests::countdown()
{
    StatisticsPage page;
    QPushButton* button = page.findChild<QPushButton*>(QStringLiteral("startButton"));
    QCOMPARE(button->text(), QStringLiteral("Update Statistics"));
    QStringList vShown;
    for (int i = 0; i < 11; i++) {
        page.timerCountDown();
        // "Update Statistics " is 18 characters long, so what remains is the number. The prefix
        // itself is checked after the loop.
        vShown << button->text().mid(18);
    }
    // The eleventh tick shows that the count starts again at 9 after 0.
    QCOMPARE(vShown, QStringList({"9", "8", "7", "6", "5", "4", "3", "2", "1", "0", "9"}));
    QVERIFY(button->text().startsWith(QLatin1String("Update Statistics ")));

    QTest::mouseClick(button, Qt::LeftButton);
    // Without the click this tick would show 8, since the loop ended on 9. The click sets the
    // count back so that the next tick shows 10, one more than a new page's first tick.
    page.timerCountDown();
    QCOMPARE(button->text(), QStringLiteral("Update Statistics 10"));
}

void StatisticsPageTests::initChain()
{
    node = std::make_unique<CChainFixtureNode>("qt-statistics");
    std::string strFailure;
    QVERIFY2(ProcessChainFixtureBlocks(ChainFixtureBlocks(CHAIN_FIXTURE_MAIN), &strFailure), strFailure.c_str());
}

void StatisticsPageTests::texts()
{
    StatisticsPage page;
    page.setModel(clientModel);
    // Taken after the page's own refresh. The two agree because no block arrives in between.
    const ChainFigures figures = ChainFigures::Now();
    const double dPow = figures.dPow, dPos = figures.dPos, dNet = figures.dNet;
    const int64_t nHashrate = figures.nHashrate, nSupply = figures.nSupply;
    const QString strHeight = QString::number(nBestHeight);
    const QString strTime = GUIUtil::dateTimeStr(clientModel->getLastBlockDate());
    const QString strPhase = QStringLiteral("Proof of Work / Proof of Stake");
    const QString strPow = QString::number(dPow, 'f', 6), strPos = QString::number(dPos, 'f', 6);
    const QString strRate = QString::number(static_cast<double>(nHashrate), 'f', 0) + QStringLiteral(" H/s");
    const QString strSupply = QString::number(nSupply) + QStringLiteral(" QRV");
    // The cast cuts off the fraction, as the page does: a weight of 60000.9 would read 60000.
    const QString strNet = QString::number(static_cast<uint64_t>(dNet));
    // A figure of zero would equal the page's initial previous value and be drawn plain, so the
    // yellow texts expected below need figures above zero.
    QVERIFY(nHashrate > 0 && dNet > 0 && nSupply > 0);

    // The first refresh compares with zeros and empty texts.
    QCOMPARE(Text(&page, "heightBox"), Yellow(strHeight));
    // A reward of 50 is drawn plain even on the first refresh, unlike the figures that start from
    // zero.
    QCOMPARE(Text(&page, "rewardBox"), QStringLiteral("50.000000"));
    QCOMPARE(Text(&page, "diffBox"), Yellow(strPow));
    QCOMPARE(Text(&page, "diffBox2"), Yellow(strPos));
    QCOMPARE(Text(&page, "pawrateBox"), Yellow(strRate));
    QCOMPARE(Text(&page, "localBox"), Yellow(strTime));
    QCOMPARE(Text(&page, "connectionBox"), QStringLiteral("0"));
    QCOMPARE(Text(&page, "volumeBox"), Yellow(strSupply));
    QCOMPARE(Text(&page, "minBox"), QStringLiteral("0"));
    QCOMPARE(Text(&page, "maxBox"), Yellow(strNet));
    QCOMPARE(Text(&page, "cBox"), Yellow(strPhase));

    // Nothing changed: everything plain.
    page.updateStatistics();
    const std::vector<std::pair<const char*, QString>> vPlain = {
        {"heightBox", strHeight}, {"diffBox", strPow}, {"diffBox2", strPos}, {"pawrateBox", strRate},
        {"localBox", strTime}, {"volumeBox", strSupply}, {"maxBox", strNet}, {"cBox", strPhase}};
    for (const auto& plain : vPlain) QCOMPARE(Text(&page, plain.first), plain.second);
}

// Each row moves one previous figure and expects that figure's label in a form.
void StatisticsPageTests::colours_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("delta");     // previous = current + delta
    QTest::addColumn<QString>("form");  // "yellow", "red" or "plain"

    // With a height of 100 the previous one becomes 99, so the page sees a rise. A delta of 1
    // makes it 101, a fall, which height does not highlight.
    QTest::newRow("height rose") << "heightBox" << -1 << "yellow";
    QTest::newRow("height fell: plain") << "heightBox" << 1 << "plain";
    QTest::newRow("connections fell") << "connectionBox" << 1 << "red";
    QTest::newRow("connections rose") << "connectionBox" << -1 << "yellow";
    QTest::newRow("supply fell") << "volumeBox" << 1 << "red";
    QTest::newRow("supply rose") << "volumeBox" << -1 << "yellow";
    QTest::newRow("pow difficulty fell") << "diffBox" << 1 << "red";
    QTest::newRow("pos difficulty rose") << "diffBox2" << -1 << "yellow";
    QTest::newRow("pos difficulty fell") << "diffBox2" << 1 << "red";
    QTest::newRow("hash rate fell") << "pawrateBox" << 1 << "red";
    QTest::newRow("hash rate rose") << "pawrateBox" << -1 << "yellow";
    // The base here is the fixed reward of 50: a previous 51 gives red and a previous 49 stays
    // plain.
    QTest::newRow("reward above 50") << "rewardBox" << 1 << "red";
    QTest::newRow("reward below 50: plain") << "rewardBox" << -1 << "plain";
    QTest::newRow("net weight rose") << "maxBox" << -1 << "yellow";
    QTest::newRow("net weight fell: plain") << "maxBox" << 1 << "plain";
    // Phase and time are texts, so the delta is not added to anything. colours() puts a different
    // previous text in their place.
    QTest::newRow("phase changed") << "cBox" << 1 << "yellow";
    QTest::newRow("time changed") << "localBox" << 1 << "yellow";
}

void StatisticsPageTests::colours()
{
    QFETCH(QString, field);
    QFETCH(int, delta);
    QFETCH(QString, form);

    StatisticsPage page;
    // Attaching the model refreshes once and stores the current figures as previous. They are
    // overwritten below before the refresh that is judged.
    page.setModel(clientModel);
    const QString strField = field;
    // Gives the current figure for any field but the row's own, so that a single previous figure
    // differs.
    const auto prevOf = [&](const char* pszField, double dNow) { return strField == pszField ? dNow + delta : dNow; };
    const ChainFigures figures = ChainFigures::Now();
    const double dPow = figures.dPow, dPos = figures.dPos, dNet = figures.dNet;
    const int64_t nHashrate = figures.nHashrate, nSupply = figures.nSupply;
    // The previous figures are ints: the fixture's weight fits one.
    QVERIFY(dNet > 1 && dNet < 2147483647.0);
    const QString strTime = GUIUtil::dateTimeStr(clientModel->getLastBlockDate());
    const QString strPhase = StatisticsPage::miningPhase(nBestHeight);
    // The arguments are height, lowest and highest weight, phase, reward, the two difficulties,
    // hash rate, time, connections and supply. There are no peers, so "connections fell" passes a
    // previous 1 against a current 0.
    page.updatePrevious(static_cast<int>(prevOf("heightBox", nBestHeight)), 0,
                        static_cast<int>(prevOf("maxBox", static_cast<double>(static_cast<uint64_t>(dNet)))),
                        field == "cBox" ? QStringLiteral("POW") : strPhase, prevOf("rewardBox", 50),
                        prevOf("diffBox", dPow), prevOf("diffBox2", dPos),
                        prevOf("pawrateBox", static_cast<double>(nHashrate)),
                        field == "localBox" ? QStringLiteral("earlier") : strTime,
                        static_cast<int>(prevOf("connectionBox", 0)),
                        static_cast<int>(prevOf("volumeBox", static_cast<double>(nSupply))));
    page.updateStatistics();

    // The labels that were not moved are checked too, so a colour that spills over to a neighbour
    // fails the row.
    for (const char* pszField : {"heightBox", "rewardBox", "diffBox", "diffBox2", "pawrateBox", "localBox",
                                 "connectionBox", "volumeBox", "minBox", "maxBox", "cBox"}) {
        const QString strText = Text(&page, pszField);
        const bool fYellow = strText.startsWith(QLatin1String("<b><font color=\"#6b5200\">"));
        const bool fRed = strText.startsWith(QLatin1String("<b><font color=\"#b00000\">"));
        const QString strExpected = field == pszField ? form : QStringLiteral("plain");
        // Both sides carry the field's name so that a failed comparison tells which label was
        // wrong.
        QCOMPARE(QString(pszField) + ": " + (fYellow ? "yellow" : fRed ? "red" : "plain"),
                 QString(pszField) + ": " + strExpected);
    }
    // The unit has to stand inside the coloured part, before the closing tags.
    if (field == "pawrateBox") QVERIFY(Text(&page, "pawrateBox").endsWith(QLatin1String(" H/s</font></b>")));
    if (field == "volumeBox") QVERIFY(Text(&page, "volumeBox").endsWith(QLatin1String(" QRV</font></b>")));
}

void StatisticsPageTests::supplyInWholeCoins()
{
    const int64_t nSupplyWas = pindexBest->nMoneySupply;
    // At 100,000,000 units to a coin this is 12345678.9 coins. The page has to show 12345678,
    // neither rounded up nor with decimals.
    pindexBest->nMoneySupply = 1234567890000000;
    StatisticsPage page;
    // Set before the model is attached, so that the first refresh finds the supply unchanged and
    // leaves the label without colour tags.
    page.updatePrevious(0, 0, 0, QString(), 50, 0, 0, 0, QString(), 0, 12345678);
    page.setModel(clientModel);
    // Put back before the comparison, because a failed QCOMPARE returns at once and would leave
    // the altered supply to later tests.
    pindexBest->nMoneySupply = nSupplyWas;
    QCOMPARE(Text(&page, "volumeBox"), QStringLiteral("12345678 QRV"));
}

void StatisticsPageTests::miningPhase()
{
    // 525960 is the last height with both kinds of block; the next one has proof of stake alone.
    QCOMPARE(StatisticsPage::miningPhase(525960), QStringLiteral("Proof of Work / Proof of Stake"));
    QCOMPARE(StatisticsPage::miningPhase(525961), QStringLiteral("Proof of Stake"));
}

void StatisticsPageTests::lastWorkBlock()
{
    HOLD_LOCK(cs_main);
    LastWorkBlockFinder finder;
    const CBlockIndex* pindexWork = GetLastBlockIndex(pindexBest, false);
    // The tip has to be more than two blocks above the last work block, so that the walk from two
    // below it still starts on proof of stake.
    QVERIFY(pindexWork->nHeight == CHAIN_FIXTURE_WORK_BLOCKS && pindexBest->nHeight > pindexWork->nHeight + 2);

    QCOMPARE(finder.Find(pindexBest->pprev->pprev), pindexWork);
    // Both ends of the walk count. With the work block at 100 and the tip at 110, starting from
    // 108 takes 108 - 100 + 1 = 9 steps.
    QCOMPARE(finder.LastSteps(), pindexBest->nHeight - 2 - pindexWork->nHeight + 1);
    // The tip moved on by two blocks: only they are looked at.
    QCOMPARE(finder.Find(pindexBest), pindexWork);
    QCOMPARE(finder.LastSteps(), 2);
    QCOMPARE(finder.Find(pindexBest), pindexWork);
    // The same tip again is answered from memory.
    QCOMPARE(finder.LastSteps(), 0);
    // A tip that does not descend from the one seen (as after a reorganisation) is walked in full.
    QCOMPARE(finder.Find(pindexBest->pprev), pindexWork);
    QCOMPARE(finder.LastSteps(), pindexBest->nHeight - 1 - pindexWork->nHeight + 1);
    // On proof of work the tip itself is the answer.
    QCOMPARE(finder.Find(pindexWork->pprev), static_cast<const CBlockIndex*>(pindexWork->pprev));
    QCOMPARE(finder.LastSteps(), 1);
}

void StatisticsPageTests::ownWeightAfterPayment()
{
    // The node is released before the wallet fixture is built, so the two do not exist side by
    // side.
    node.reset();
    CGuiWalletFixture fixture("qt-statistics-weight");
    const auto OwnWeight = [&]() {
        uint64_t nMin = 0, nMax = 0, nWeight = 0;
        // The results come back through the references. The lowest weight is the one that minBox
        // shows.
        fixture.Wallet().GetStakeWeight(fixture.Wallet(), nMin, nMax, nWeight);
        return QString::number(nMin);
    };
    // The figure as shown, whatever its colour.
    const auto Shown = [](QWidget* page) { return Text(page, "minBox").remove(QRegularExpression("<[^>]*>")); };
    StatisticsPage page;
    page.setModel(clientModel);
    const QString strBefore = OwnWeight();
    // A zero would also match a label that had never been filled in.
    QVERIFY(strBefore != QLatin1String("0"));
    QCOMPARE(Shown(&page), strBefore);

    // The payment's change is unconfirmed, so the weight falls on the same tip.
    fixture.Pay({{CPayDestination(fixture.NewKey()), fixture.Wallet().GetBalance() / 2}});
    const QString strAfter = OwnWeight();
    // Makes sure the payment changed the weight; otherwise a stale label would pass the last
    // comparison.
    QVERIFY(strAfter != strBefore);
    // The tip is still the same, so a page that kept the weight for as long as the tip stood would
    // fail here.
    page.updateStatistics();
    QCOMPARE(Shown(&page), strAfter);
}

void StatisticsPageTests::cleanupTestCase()
{
    // Does nothing when the payment test has already released the node. It matters when that test
    // was not run.
    node.reset();
}

// The .moc file included below holds the meta-object code of the Q_OBJECT class, which is declared
// in a source file and not in a header.
QUORVANE_QT_TEST_MAIN(StatisticsPageTests)
#include "statisticspage_tests.moc"
