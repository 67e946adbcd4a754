// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_STATUSINDICATORS_H
#define QUORVANE_QT_STATUSINDICATORS_H

// What the main window's status bar shows, computed from values the window
// reads from the node: pure functions, translated in the main window's context,
// so that every table of the indicators can be checked with chosen values.

#include <QString>

#include <cstdint>

/** The picture of the connection indicator for count peers. */
QString ConnectionIcon(int count);

/** "%n second(s) ago" and so on for an age in seconds; empty for 0 or less. */
QString BlockAgeText(int64_t secs);

/** "%n second(s)" and so on for the expected time to the next reward. */
QString StakingTimeText(uint32_t secs);

/** The block indicator, the progress label and bar for a best height count,
 *  the peers' height nTotalBlocks, the best block's age and the warnings. */
struct BlockIndicator {
    QString progressText;
    bool fProgressTextVisible = false;
    bool fProgressBarVisible = false;
    QString progressBarFormat;
    int nProgressBarMaximum = 0;
    int nProgressBarValue = 0;
    QString toolTip;
    QString icon;
    bool fOutOfSync = true;
};
BlockIndicator ComputeBlockIndicator(int count, int nTotalBlocks, int64_t secsSinceLastBlock, const QString& strWarnings);

/** What the staking and charity indicators are drawn from. */
struct StakingState {
    bool fHaveWallet = false;
    bool fWalletLocked = false;
    bool fOffline = true;
    bool fSyncing = false;
    uint64_t nWeight = 0;                // the wallet's total stake weight
    int64_t nLastCoinStakeSearchInterval = 0;
    double dNetworkWeight = 0;           // GetPoSKernelPS
    uint32_t nTargetSpacing = 60;
    bool fStakeForCharity = false;
    bool fUnlockedForStakingOnly = false;
};
struct StakingIndicator {
    QString stakingIcon;
    QString stakingToolTip;
    QString charityIcon;
    QString charityToolTip;
};
StakingIndicator ComputeStakingIndicator(const StakingState& state);

/** The encryption indicator and actions for a status 0 (not encrypted), 1
 *  (locked) or 2 (unlocked); fValid false for any other status. */
struct EncryptionIndicator {
    bool fValid = false;
    QString icon;
    QString toolTip;
    bool fEncryptChecked = false;
    bool fEncryptEnabled = false;
    bool fChangePassphraseEnabled = false;
    bool fUnlockVisible = false;
    bool fLockVisible = false;
};
EncryptionIndicator ComputeEncryptionIndicator(int status);

#endif // QUORVANE_QT_STATUSINDICATORS_H
