// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "statisticspage.h"

#include "ui_statisticspage.h"

#include "clientmodel.h"
#include "explorerqueries.h"
#include "guiutil.h"
#include "main.h"
#include "sync.h"
#include "tovrikrpc.h"
#include "wallet.h"

#include <QTimer>

namespace {

// The height from which blocks are proof of stake only.
const int FIRST_STAKE_ONLY_HEIGHT = 525961;
const double POW_REWARD = 50;

// The shades of yellow and red that stay readable on the page's light
// gradient (pure yellow and red do not).
const char* const RISEN_COLOUR = "#6b5200";
const char* const FALLEN_COLOUR = "#b00000";

QString Coloured(const char* pszColour, const QString& strText)
{
    // The text is appended after arg() has run, so a %1 inside it would not be replaced. It
    // becomes part of the markup and must hold no HTML characters of its own.
    return QStringLiteral("<b><font color=\"%1\">").arg(QLatin1String(pszColour)) + strText +
           QStringLiteral("</font></b>");
}

QString Yellow(const QString& strText)
{
    return Coloured(RISEN_COLOUR, strText);
}

QString Red(const QString& strText)
{
    return Coloured(FALLEN_COLOUR, strText);
}

// Yellow when the figure rose, red when it fell, plain when it stayed.
template <typename T>
QString ByChange(const QString& strText, T now, T prev)
{
    // Both figures must have the same type for T to be deduced, hence the casts in some calls.
    return now > prev ? Yellow(strText) : now < prev ? Red(strText) : strText;
}

QString ByTextChange(const QString& strText, const QString& strPrev)
{
    // A text has no direction, so any difference shows in yellow. The first refresh compares with
    // an empty string and so colours the text.
    return strText == strPrev ? strText : Yellow(strText);
}

} // namespace

// If the tip is at height 100 and the last work block at 40, the first call looks at 61 entries.
// With the tip at 103, the next looks at 103, 102 and 101, meets the remembered 100 and answers 40
// again after 3 steps. An unchanged tip costs 0 steps.
const CBlockIndex* LastWorkBlockFinder::Find(const CBlockIndex* pindexTip)
{
    AssertLockHeld(cs_main);
    nSteps = 0;
    const CBlockIndex* pindex = pindexTip;
    const CBlockIndex* pindexFound = nullptr;
    for (; pindex; pindex = pindex->pprev) {
        // Tested before the step is counted and before the block itself is examined, since the
        // answer for this tip is already known. A tip that left the chain is not met, and the walk
        // goes on to a work block.
        if (pindexTipSeen && pindex == pindexTipSeen) {
            pindexFound = pindexWork;
            break;
        }
        nSteps++;
        // The first block of the chain ends the walk even if it is proof of stake, so the result
        // is null only for a null tip.
        if (!pindex->IsProofOfStake() || !pindex->pprev) {
            pindexFound = pindex;
            break;
        }
    }
    // The two are stored as a pair: pindexWork is the answer for exactly pindexTipSeen, and
    // updating one alone would make later calls return a wrong block.
    pindexTipSeen = pindexTip;
    pindexWork = pindexFound;
    return pindexFound;
}

StatisticsPage::StatisticsPage(QWidget* parent)
    : QWidget(parent), ui(new Ui_StatisticsPage), clientModel(nullptr), timer(new QTimer(this)), dec1(10)
{
    ui->setupUi(this);
    connect(timer, &QTimer::timeout, this, &StatisticsPage::timerCountDown);
    // Ticks once a second from construction on. Before a model is set, the countdown runs but
    // updateStatistics returns at once. The timer is a child of the page and is deleted with it.
    timer->start(1000);
}

StatisticsPage::~StatisticsPage()
{
    delete ui;
}

QString StatisticsPage::miningPhase(int nHeight)
{
    // Height 525960 still gives the mixed phase, 525961 is the first to give proof of stake alone.
    return nHeight < FIRST_STAKE_ONLY_HEIGHT ? StatisticsPage::tr("Proof of Work / Proof of Stake")
                                             : StatisticsPage::tr("Proof of Stake");
}

void StatisticsPage::setModel(ClientModel* model)
{
    clientModel = model;
    updateStatistics();
}

uint64_t StatisticsPage::OwnStakeWeight()
{
    AssertLockHeld(cs_main);
    uint64_t nMinWeight = 0, nMaxWeight = 0, nWeight = 0;
    // GetStakeWeight fills three figures together; the page uses the first.
    if (pwalletMain) pwalletMain->GetStakeWeight(*pwalletMain, nMinWeight, nMaxWeight, nWeight);
    return nMinWeight;
}

bool StatisticsPage::RefreshChainFigures()
{
    AssertLockHeld(cs_main);
    if (!pindexBest) return false;
    // Compares the hash and not the height, so a reorganisation to another block at the same
    // height is noticed. A height of -1 means that nothing has been computed yet.
    if (figures.nHeight >= 0 && figures.hashTip == pindexBest->GetBlockHash()) return true;
    ChainFigures fresh;
    fresh.hashTip = pindexBest->GetBlockHash();
    fresh.nHeight = pindexBest->nHeight;
    // The finder keeps its place between calls, so each new tip costs only the blocks added since
    // the last one.
    fresh.dPowDifficulty = GetDifficulty(lastWorkBlock.Find(pindexBest));
    fresh.dPosDifficulty = GetDifficulty(GetLastBlockIndex(pindexBest, true));
    fresh.nHashrate = getBlockHashrate(fresh.nHeight);
    // Whole coins: a supply of 12.9 coins is kept as 12.
    fresh.nSupplyCoins = pindexBest->nMoneySupply / UNITS_PER_COIN;
    fresh.nNetWeight = static_cast<uint64_t>(GetPoSKernelPS());
    figures = fresh;
    return true;
}

void StatisticsPage::updateStatistics()
{
    if (!clientModel) return;
    {
        // The lock covers the reading of chain and wallet only. The texts and labels below work on
        // the copies in the members, so other threads need not wait for the drawing.
        HOLD_LOCK(cs_main);
        // Before the chain is loaded, neither the labels nor the previous figures are touched.
        if (!RefreshChainFigures()) return;
        nOwnStakeWeight = OwnStakeWeight();
    }
    const QString strPhase = miningPhase(figures.nHeight);
    const QString strLastBlockTime = GUIUtil::dateTimeStr(clientModel->getLastBlockDate());
    const int nConnections = clientModel->getNumConnections();
    const QString strHeight = QString::number(figures.nHeight);
    const QString strStakeWeight = QString::number(nOwnStakeWeight);
    const QString strNetWeight = QString::number(figures.nNetWeight);
    const QString strReward = QString::number(POW_REWARD, 'f', 6);
    const QString strHashrate = QString::number(static_cast<double>(figures.nHashrate), 'f', 0) + QStringLiteral(" H/s");
    const QString strSupply = QString::number(figures.nSupplyCoins) + QStringLiteral(" QRV");

    // Height and the two weights are coloured for a rise only; a fall shows plain. As the previous
    // figures start at 0, any positive value is yellow on the first refresh.
    ui->heightBox->setText(figures.nHeight > prevHeight ? Yellow(strHeight) : strHeight);
    ui->minBox->setText(nOwnStakeWeight > prevStakeWeight ? Yellow(strStakeWeight) : strStakeWeight);
    ui->maxBox->setText(figures.nNetWeight > prevNetWeight ? Yellow(strNetWeight) : strNetWeight);
    ui->cBox->setText(ByTextChange(strPhase, prevPhase));
    // POW_REWARD is constant and is also stored as the previous reward, so successive refreshes
    // show it plain, as 50.000000.
    ui->rewardBox->setText(prevReward > POW_REWARD ? Red(strReward) : strReward);
    // The numbers are compared, not their texts: a rise from 1.0000001 to 1.0000002 shows in
    // yellow although both print as 1.000000.
    ui->diffBox->setText(ByChange(QString::number(figures.dPowDifficulty, 'f', 6), figures.dPowDifficulty, prevPowDifficulty));
    ui->diffBox2->setText(ByChange(QString::number(figures.dPosDifficulty, 'f', 6), figures.dPosDifficulty, prevPosDifficulty));
    ui->pawrateBox->setText(ByChange(strHashrate, static_cast<double>(figures.nHashrate), prevHashrate));
    ui->localBox->setText(ByTextChange(strLastBlockTime, prevLastBlockTime));
    ui->connectionBox->setText(ByChange(QString::number(nConnections), nConnections, prevConnections));
    ui->volumeBox->setText(ByChange(strSupply, figures.nSupplyCoins, static_cast<int64_t>(prevSupply)));

    // Has to follow all the comparisons above, which would otherwise set each figure against
    // itself.
    updatePrevious(figures.nHeight, static_cast<int>(nOwnStakeWeight), static_cast<int>(figures.nNetWeight),
                   strPhase, POW_REWARD, figures.dPowDifficulty, figures.dPosDifficulty,
                   static_cast<double>(figures.nHashrate), strLastBlockTime, nConnections,
                   static_cast<int>(figures.nSupplyCoins));
    // updatePrevious takes the weights as int, so the full values are put back after it. A weight
    // of 5000000000 would otherwise be remembered as 705032704, and the same weight would show as
    // risen on the next refresh.
    prevStakeWeight = nOwnStakeWeight;
    prevNetWeight = figures.nNetWeight;
}

void StatisticsPage::updatePrevious(int nHeight, int nStakeWeight, int nNetWeight, QString strPhase, double dReward,
                                    double dPowDifficulty, double dPosDifficulty, double dHashrate,
                                    QString strLastBlockTime, int nConnections, int nSupply)
{
    prevHeight = nHeight;
    // Going through uint32_t prevents sign extension: 3000000000 arrives as the int -1294967296
    // and is turned back into 3000000000.
    prevStakeWeight = static_cast<uint32_t>(nStakeWeight);
    prevNetWeight = static_cast<uint32_t>(nNetWeight);
    prevPhase = strPhase;
    prevReward = dReward;
    prevPowDifficulty = dPowDifficulty;
    prevPosDifficulty = dPosDifficulty;
    prevHashrate = dHashrate;
    prevLastBlockTime = strLastBlockTime;
    prevConnections = nConnections;
    prevSupply = nSupply;
}

// The button counts 9, 8 and so on down to 0. The tick that shows 0 also refreshes and sets the
// counter to 10, so the next shows 9 and the period is ten ticks.
void StatisticsPage::timerCountDown()
{
    dec1--;
    ui->startButton->setText(tr("Update Statistics %1").arg(dec1));
    if (dec1 == 0) {
        updateStatistics();
        dec1 = 10;
    }
}

void StatisticsPage::on_startButton_released()
{
    updateStatistics();
    // One more than the usual 10, because the next tick decrements before it writes: the button
    // then shows 10, and the next automatic refresh comes eleven ticks after the press.
    dec1 = 11;
}
