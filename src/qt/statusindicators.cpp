// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "statusindicators.h"

#include <QCoreApplication>

#include <array>

namespace {

// The status bar's texts belong to the main window's translations; the texts
// are written out at each call, with their context, so that lupdate finds them.
QString TranslateGui(const char* pszText, int n)
{
    // The nullptr is the disambiguation, which these texts don't use. Qt picks the plural form by
    // n and puts n in place of %n, even when no translation is loaded, so a text then reads "5
    // second(s) ago".
    return QCoreApplication::translate("TovrikGUI", pszText, nullptr, n);
}

// A best block older than this means the chain is behind.
const int64_t MAX_BLOCK_AGE_UP_TO_DATE = 90 * 60;

// secs in the largest whole unit it reaches, from seconds to days, with the
// texts for those four units in that order.
QString DurationText(int64_t secs, const std::array<const char*, 4>& apszTexts)
{
    static const int64_t anUnitSecs[] = {1, 60, 3600, 86400};
    // The search starts at days and steps down while secs is below the unit: 7200 is under 86400
    // but not under 3600, so i stops at 2, hours. The test i > 0 ends it at seconds, so a value of
    // 0 finds a unit too.
    size_t i = apszTexts.size() - 1;
    while (i > 0 && secs < anUnitSecs[i]) --i;
    // The division drops the remainder, so 5400 seconds show as 1 hour and 172799 seconds as 1
    // day.
    return TranslateGui(apszTexts[i], int(secs / anUnitSecs[i]));
}

// A rich tool tip with its lines as written: the toolkit wraps a short one at
// half its width otherwise.
QString Unwrapped(const QString& strTip)
{
    return QStringLiteral("<nobr>") + strTip + QStringLiteral("</nobr>");
}

} // namespace

// The limits are tested in rising order, so each return covers what the ones before it left: 0, 1
// to 4, 5 to 7, 8 to 10, then 11 and more.
QString ConnectionIcon(int count)
{
    const unsigned int n = static_cast<unsigned int>(count);
    if (n == 0) return QStringLiteral(":/icons/connect_0");
    if (n <= 4) return QStringLiteral(":/icons/connect_1");
    if (n <= 7) return QStringLiteral(":/icons/connect_2");
    if (n <= 10) return QStringLiteral(":/icons/connect_3");
    return QStringLiteral(":/icons/connect_4");
}

QString BlockAgeText(int64_t secs)
{
    // ComputeBlockIndicator relies on this empty text to leave out its line about the last block.
    if (secs <= 0) return QString();
    // The macro only marks a text for lupdate and yields the plain literal; the lookup happens
    // later in TranslateGui. The order must match anUnitSecs, or a count would get the wrong
    // unit's name.
    return DurationText(secs, {QT_TRANSLATE_N_NOOP("TovrikGUI", "%n second(s) ago"),
                               QT_TRANSLATE_N_NOOP("TovrikGUI", "%n minute(s) ago"),
                               QT_TRANSLATE_N_NOOP("TovrikGUI", "%n hour(s) ago"),
                               QT_TRANSLATE_N_NOOP("TovrikGUI", "%n day(s) ago")});
}

// Unlike BlockAgeText, this has no early return for 0, so an estimate below one second reads "0
// second(s)".
QString StakingTimeText(uint32_t secs)
{
    return DurationText(secs, {QT_TRANSLATE_N_NOOP("TovrikGUI", "%n second(s)"),
                               QT_TRANSLATE_N_NOOP("TovrikGUI", "%n minute(s)"),
                               QT_TRANSLATE_N_NOOP("TovrikGUI", "%n hour(s)"),
                               QT_TRANSLATE_N_NOOP("TovrikGUI", "%n day(s)")});
}

// Two tests work apart from each other. The height against the peers' decides the progress bar and
// the download line; height and age together decide icon and heading. A node at the peers' height
// with an old best block therefore shows no bar, yet is still out of sync.
BlockIndicator ComputeBlockIndicator(int count, int nTotalBlocks, int64_t secs, const QString& strWarnings)
{
    BlockIndicator ind;
    QString tooltip;
    if (count < nTotalBlocks) {
        const int nRemainingBlocks = nTotalBlocks - count;
        // Dividing by a hundredth of the total gives percent directly: 50 of 200 blocks is 50 / 2
        // = 25, shown as 25.00.
        const float nPercentageDone = count / (nTotalBlocks * 0.01f);
        // A warning takes the label over, so the synchronizing text and the bar are set only
        // without one. The tool tip tells the progress in either case.
        if (strWarnings.isEmpty()) {
            ind.progressText = QCoreApplication::translate("TovrikGUI", "Synchronizing with the Quorvane network...");
            ind.fProgressTextVisible = true;
            ind.progressBarFormat =
                QCoreApplication::translate("TovrikGUI", "~%n block(s) remaining", nullptr, nRemainingBlocks);
            ind.nProgressBarMaximum = nTotalBlocks;
            ind.nProgressBarValue = count;
            ind.fProgressBarVisible = true;
        }
        // translate() fills %n itself, which leaves %1 and %2 for the two arg() calls; the percent
        // sign after %2 stays as text.
        tooltip = QCoreApplication::translate("TovrikGUI", "Downloaded %1 of %n blocks of Quorvane history (%2% done).",
                                              nullptr, nTotalBlocks)
                      .arg(count)
                      .arg(nPercentageDone, 0, 'f', 2);
    } else {
        tooltip =
            QCoreApplication::translate("TovrikGUI", "Downloaded %n blocks of transaction history.", nullptr, count);
    }
    // Placed outside the height test, so that a warning is shown to a node that has caught up as
    // well.
    if (!strWarnings.isEmpty()) {
        ind.progressText = strWarnings;
        ind.fProgressTextVisible = true;
        ind.fProgressBarVisible = false;
    }

    const QString strAge = BlockAgeText(secs);
    // Both conditions must hold. The limit is 90 * 60 = 5400 seconds, so an age of 5399 still
    // counts as up to date and 5400 does not.
    if (count >= nTotalBlocks && secs < MAX_BLOCK_AGE_UP_TO_DATE) {
        tooltip = QCoreApplication::translate("TovrikGUI", "Up to date") + QStringLiteral(".<br>") + tooltip;
        ind.icon = QStringLiteral(":/icons/synced");
        ind.fOutOfSync = false;
    } else {
        tooltip = QCoreApplication::translate("TovrikGUI", "Catching up...") + QStringLiteral("<br>") + tooltip;
        ind.icon = QStringLiteral(":/icons/connect_0");
        ind.fOutOfSync = true;
    }
    if (!strAge.isEmpty())
        tooltip += QStringLiteral("<br>") +
                   QCoreApplication::translate("TovrikGUI", "Last received block was generated %1.").arg(strAge);
    // Wrapped last, once every line has been joined, so that the tags enclose the whole tip.
    ind.toolTip = Unwrapped(tooltip);
    return ind;
}

// The charity texts start as "off" and only the earning branch can turn them on, so a wallet that
// isn't staking never shows the charity as active.
StakingIndicator ComputeStakingIndicator(const StakingState& state)
{
    StakingIndicator ind;
    ind.charityIcon = QStringLiteral(":/icons/charity_off");
    ind.charityToolTip =
        QCoreApplication::translate("TovrikGUI", "You are not currently donating your network rewards to a charity");
    // The test for a weight other than 0 also guards the division in the estimate below.
    if (state.fHaveWallet && state.nLastCoinStakeSearchInterval != 0 && state.nWeight != 0) {
        const uint64_t nNetworkWeight = static_cast<uint64_t>(state.dNetworkWeight);
        // The spacing is widened to 64 bits before the multiplication. With a spacing of 60, a
        // network weight of 1000 and an own weight of 100, the result is 600 seconds, shown as "10
        // minute(s)".
        const uint32_t nEstimateTime = static_cast<uint32_t>(uint64_t(state.nTargetSpacing) * nNetworkWeight / state.nWeight);
        ind.stakingIcon = QStringLiteral(":/icons/staking_on");
        ind.stakingToolTip = Unwrapped(QCoreApplication::translate("TovrikGUI", "Earning network rewards<br>Your weight is "
                                                                                "%1<br>Network weight is %2<br>Estimated "
                                                                                "time to earn your next network reward "
                                                                                "is %3")
                                           .arg(state.nWeight)
                                           .arg(nNetworkWeight)
                                           .arg(StakingTimeText(nEstimateTime)));
        if (state.fStakeForCharity && !state.fUnlockedForStakingOnly) {
            ind.charityIcon = QStringLiteral(":/icons/charity_on");
            ind.charityToolTip =
                QCoreApplication::translate("TovrikGUI", "Thank you for donating your network rewards to charity");
        }
        return ind;
    }
    ind.stakingIcon = QStringLiteral(":/icons/staking_off");
    // The first reason that applies is the one told: a locked wallet that is also offline reads as
    // locked. A weight of 0 gets its own text only when none of the earlier reasons holds.
    if (state.fHaveWallet && state.fWalletLocked)
        ind.stakingToolTip =
            QCoreApplication::translate("TovrikGUI", "Not earning network rewards because software is locked");
    else if (state.fOffline)
        ind.stakingToolTip =
            QCoreApplication::translate("TovrikGUI", "Not earning network rewards because software is offline");
    else if (state.fSyncing)
        ind.stakingToolTip =
            QCoreApplication::translate("TovrikGUI", "Not earning network rewards because software is syncing");
    else if (state.nWeight != 0)
        ind.stakingToolTip = QCoreApplication::translate("TovrikGUI", "Not earning network rewards");
    else
        ind.stakingToolTip = QCoreApplication::translate(
            "TovrikGUI", "Not earning network rewards because you don't have mature Quorvane");
    return ind;
}

EncryptionIndicator ComputeEncryptionIndicator(int status)
{
    EncryptionIndicator ind;
    // The cases set only what differs from the struct's defaults, so a flag not named in a case
    // stays false; an encrypted wallet thus has its encrypt action checked but not enabled.
    switch (status) {
    case 0:
        ind.icon = QStringLiteral(":/icons/lock_unencrypted");
        ind.toolTip = Unwrapped(QCoreApplication::translate("TovrikGUI", "<b>Not encrypted</b>"));
        ind.fEncryptEnabled = true;
        break;
    case 1:
        ind.icon = QStringLiteral(":/icons/lock_closed");
        ind.toolTip = Unwrapped(QCoreApplication::translate("TovrikGUI", "<b>Encrypted</b> and currently <b>locked</b>"));
        ind.fEncryptChecked = true;
        ind.fChangePassphraseEnabled = true;
        ind.fUnlockVisible = true;
        break;
    case 2:
        ind.icon = QStringLiteral(":/icons/lock_open");
        ind.toolTip = Unwrapped(QCoreApplication::translate("TovrikGUI", "<b>Encrypted</b> and currently <b>unlocked</b>"));
        ind.fEncryptChecked = true;
        ind.fChangePassphraseEnabled = true;
        ind.fLockVisible = true;
        break;
    default:
        // Leaves before fValid is set, which is how the caller tells an unknown status from a real
        // one.
        return ind;
    }
    ind.fValid = true;
    return ind;
}
