// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_STATISTICSPAGE_H
#define QUORVANE_QT_STATISTICSPAGE_H

#include "uint256.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class CBlockIndex;
class ClientModel;
class QTimer;
class Ui_StatisticsPage;

/** The last proof-of-work block at or before a tip, as GetLastBlockIndex finds
 *  it, walking back only over the blocks added since the tip asked about last:
 *  on a proof-of-stake chain a poll costs the new blocks, not the whole chain.
 *  After a reorganisation it walks the new branch. Needs cs_main. */
class LastWorkBlockFinder
{
public:
    const CBlockIndex* Find(const CBlockIndex* pindexTip);
    /** Entries looked at by the last Find. */
    int LastSteps() const { return nSteps; }

private:
    const CBlockIndex* pindexTipSeen = nullptr;
    const CBlockIndex* pindexWork = nullptr;
    int nSteps = 0;
};

/** The network statistics page: eleven figures of the chain, the peers and the
 *  wallet, refreshed every ten seconds (counted down on its button) and when
 *  the button is pressed; a figure that rose shows in yellow, one that fell in
 *  red. The chain's figures are computed once per best block. Before the chain
 *  is loaded the labels keep their first texts. GUI thread only. */
class StatisticsPage : public QWidget
{
    Q_OBJECT

public:
    explicit StatisticsPage(QWidget* parent = nullptr);
    ~StatisticsPage() override;

    /** The mining phase's text at a best height. */
    static QString miningPhase(int nHeight);

    /** Stores the model (not owned) and refreshes once. */
    void setModel(ClientModel* model);

public slots:
    /** Takes cs_main while it reads the chain; nothing without a model. */
    void updateStatistics();
    /** Stores the previous figures; the weights as their low 32 bits. */
    void updatePrevious(int nHeight, int nStakeWeight, int nNetWeight, QString strPhase, double dReward,
                        double dPowDifficulty, double dPosDifficulty, double dHashrate, QString strLastBlockTime,
                        int nConnections, int nSupply);
    void timerCountDown();
    void on_startButton_released();

private:
    // The chain's figures at one best block.
    struct ChainFigures {
        uint256 hashTip;
        int nHeight = -1;
        double dPowDifficulty = 0;
        double dPosDifficulty = 0;
        int64_t nHashrate = 0;
        int64_t nSupplyCoins = 0;
        uint64_t nNetWeight = 0;
    };

    Ui_StatisticsPage* ui;
    ClientModel* clientModel;
    QTimer* timer;
    int dec1;
    ChainFigures figures;
    // The wallet's own weight changes with every payment, not with the tip:
    // read afresh on every refresh.
    uint64_t nOwnStakeWeight = 0;
    LastWorkBlockFinder lastWorkBlock;

    int prevHeight = 0;
    int prevConnections = 0;
    int prevSupply = 0;
    // The weights in full, so that a comparison never sees them wrap.
    uint64_t prevStakeWeight = 0;
    uint64_t prevNetWeight = 0;
    double prevReward = 0;
    double prevHashrate = 0;
    double prevPowDifficulty = 0;
    double prevPosDifficulty = 0;
    QString prevPhase;
    QString prevLastBlockTime;

    /** Recomputes figures when the best block changed; false before the chain
     *  is loaded. Needs cs_main. */
    bool RefreshChainFigures();
    /** The wallet's own stake weight (the first figure of GetStakeWeight), 0
     *  without a wallet. Needs cs_main held. */
    uint64_t OwnStakeWeight();
};

#endif // QUORVANE_QT_STATISTICSPAGE_H
