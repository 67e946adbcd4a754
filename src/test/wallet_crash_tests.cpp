// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A wallet killed with SIGKILL at random points while it writes keys, names and
// transactions, flushes and rewrites its file, over several rounds: every
// reopen must load cleanly with everything the killed process had written.

#include "test/wallet_fixture.h"

#include "hash.h"
#include "key.h"
#include "main.h"
#include "wallet.h"
#include "walletdb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace {

const char* const WALLET = "wallet.dat";

// The items of step nStep, the same in the child that writes them and in the
// parent that looks for them.
CKey StepKey(int nStep)
{
    const std::string strLabel = strprintf("crash test key %d", nStep);
    const uint256 hashSecret = Hash(strLabel.begin(), strLabel.end());
    CKey key;
    if (!key.SetSecret(CSecret(hashSecret.begin(), hashSecret.end()), true)) throw std::runtime_error("bad secret");
    return key;
}

std::string StepLabel(int nStep) { return strprintf("label %d", nStep); }

CWalletTx StepTx(const CWallet* pwallet, int nStep)
{
    CWalletTx wtx(pwallet);
    wtx.nTime = 1500000000 + nStep;
    wtx.vin.emplace_back(COutPoint(uint256(static_cast<uint64_t>(1000000 + nStep)), 0));
    CScript script;
    script.SetDestination(StepKey(nStep).GetPubKey().GetID());
    wtx.vout.emplace_back(1000 + nStep, script);
    return wtx;
}

// The child: loads the wallet, then writes step after step from nFirstStep on,
// reporting each step once all its writes returned, now and then detaching the
// file as the flush thread does and rewriting it, until it is killed.
int WriteUntilKilled(CChildProcess& child, int nFirstStep)
{
    CQuietLog quiet;
    CWallet wallet(WALLET);
    bool fFirstRun;
    if (wallet.LoadWallet(fFirstRun) != WALLET_LOAD_OK) return 1;
    for (int nStep = nFirstStep;; nStep++) {
        // A step the previous process was killed in may have left its key.
        const CKey key = StepKey(nStep);
        if (!wallet.HaveKey(key.GetPubKey().GetID()) && !wallet.AddKey(key)) return 2;
        if (!wallet.SetAddressBookName(key.GetPubKey().GetID(), StepLabel(nStep))) return 3;
        {
            HOLD_LOCK(cs_main);
            if (!wallet.AddToWallet(StepTx(&wallet, nStep))) return 4;
        }
        if (nStep % 5 == 0) {
            CWalletFlushState state{nWalletDBUpdated, nWalletDBUpdated - 1, GetTime() - 10};
            FlushWalletDBPass(WALLET, state);
        }
        if (nStep % 7 == 0) {
            // Announced, so that the parent can aim a kill at the rewrite.
            if (!child.Report(-1)) return 6;
            if (!CDB::Rewrite(WALLET)) return 5;
        }
        if (!child.Report(nStep)) return 6;
    }
}

} // namespace

TEST(WalletCrashTest, KilledWhileWritingLosesNothingAcknowledged)
{
    CWalletTestDir dir("wallet-crash");
    std::mt19937 rng(std::random_device{}());
    int nNextStep = 0;
    for (int nRound = 0; nRound < 8; nRound++) {
        int nLastAcknowledged = nNextStep - 1;
        {
            CChildProcess child([&](CChildProcess& self) { return WriteUntilKilled(self, nNextStep); });
            // Odd rounds aim at a rewrite, even ones at any later step.
            const int nReportsBeforeKill = 1 + static_cast<int>(rng() % 20);
            bool fRewriteStarted = false;
            for (int i = 0; (nRound % 2 ? !fRewriteStarted : i < nReportsBeforeKill); i++) {
                int nReport;
                ASSERT_TRUE(child.NextReport(nReport)) << "round " << nRound << ": " << child.Wait().ToString();
                if (nReport == -1)
                    fRewriteStarted = true;
                else
                    nLastAcknowledged = nReport;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % (nRound % 2 ? 50000 : 20000)));
            const ChildStatus status = child.Kill(SIGKILL);
            ASSERT_TRUE(status.KilledBy(SIGKILL)) << "round " << nRound << ": " << status.ToString();
            int nReport;
            while (child.NextReport(nReport, 1))
                if (nReport >= 0) nLastAcknowledged = nReport;
        }

        // The next start: recovery from the logs, then a clean load.
        std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
        bool fFirstRun;
        WalletLoadResult result;
        {
            CQuietLog quiet;
            result = pwallet->LoadWallet(fFirstRun);
        }
        ASSERT_EQ(result, WALLET_LOAD_OK) << "round " << nRound;
        for (int nStep = 0; nStep <= nLastAcknowledged; nStep++) {
            const CKeyID keyID = StepKey(nStep).GetPubKey().GetID();
            ASSERT_TRUE(pwallet->HaveKey(keyID)) << "round " << nRound << " step " << nStep;
            ASSERT_EQ(pwallet->mapAddressBook.count(keyID), 1u) << "round " << nRound << " step " << nStep;
            EXPECT_EQ(pwallet->mapAddressBook[keyID], StepLabel(nStep));
            ASSERT_EQ(pwallet->mapWallet.count(StepTx(pwallet.get(), nStep).GetHash()), 1u)
                << "round " << nRound << " step " << nStep;
        }
        pwallet.reset();
        tovdb.Close(); // no environment of this process may cross the next fork
        nNextStep = nLastAcknowledged + 1;
    }
    EXPECT_GT(nNextStep, 8);
}
