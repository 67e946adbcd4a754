// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A wallet killed with SIGKILL at random points while it writes keys, names and
// transactions, flushes and rewrites its file, over several rounds: every
// reopen must load cleanly with everything the killed process had written.

#include "test/spend_fixture.h"
#include "test/wallet_fixture.h"

#include "hash.h"
#include "key.h"
#include "main.h"
#include "wallet.h"
#include "walletdb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace {

const char* const WALLET = "wallet.dat";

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

// The child of the commit test: a node with the fixture wallet (its data
// directory named in pathNote for the parent) commits a payment and is killed
// at its nPuts-th database write from the commit on. 0: fewer writes.
int CommitUntilKilled(const boost::filesystem::path& pathNote, int nPuts)
{
    CQuietLog quiet;
    CSpendFixture fixture("wallet-commit-kill");
    {
        std::ofstream note(pathNote.string());
        note << GetDataDir(false).string();
        if (!note.flush()) return 1;
    }
    CWallet& wallet = fixture.Wallet();
    CKey key;
    key.MakeNewKey(true);
    CScript script;
    script.SetDestination(key.GetPubKey().GetID());
    CWalletTx wtx;
    CReserveKey reservekey(&wallet);
    int64_t nFee = 0;
    if (!wallet.CreateTransaction(script, UNITS_PER_COIN, wtx, reservekey, nFee)) return 2;
    CRefusingDb* pdb = InstallRefusingDb(CSpendFixture::WALLET);
    pdb->fKillAtRefusal = true;
    pdb->nPutsBeforeRefusal = nPuts;
    if (!wallet.CommitTransaction(wtx, reservekey)) return 3;
    return 0;
}

} // namespace

TEST(WalletCrashTest, KilledInsideACommitKeepsRecordAndSpentMarksTogether)
{
    // Killed at the order position, at the record, at the first spent mark.
    for (int nPuts : {0, 1, 2}) {
        CTempDataDir outer("wallet-commit-kill");
        const boost::filesystem::path pathNote = outer.Path() / "fixture-dir";
        tovdb.Close();
        const ChildStatus status = RunInChild([&] { return CommitUntilKilled(pathNote, nPuts); });
        ASSERT_TRUE(status.KilledBy(SIGKILL)) << nPuts << ": " << status.ToString();
        std::string strFixtureDir;
        std::getline(std::ifstream(pathNote.string()), strFixtureDir);
        ASSERT_FALSE(strFixtureDir.empty());

        // The next start recovers the file: every held transaction's own coins
        // that it spends are marked.
        const bool fTestNetSaved = fTestNet;
        fTestNet = true; // the fixture node's network
        mapArgs["-datadir"] = strFixtureDir;
        ClearDatadirCache();
        std::map<uint256, CWalletTx> mapStored;
        for (const auto& record : ReadWalletRecords(CSpendFixture::WALLET)) {
            CDataStream ssKey(record.first, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
            std::string strType;
            ssKey >> strType;
            if (strType != "tx") continue;
            uint256 hash;
            ssKey >> hash;
            CDataStream ssValue(record.second, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
            ssValue >> mapStored[hash];
        }
        tovdb.Close();
        fTestNet = fTestNetSaved;
        ASSERT_GT(mapStored.size(), 1u);
        for (const auto& item : mapStored) {
            if (item.second.IsCoinBase()) continue;
            for (const CTxIn& txin : item.second.vin) {
                auto mi = mapStored.find(txin.prevout.hash);
                if (mi == mapStored.end()) continue;
                const CScript& scriptCoin = mi->second.vout[txin.prevout.n].scriptPubKey;
                if (scriptCoin != ChainFixturePayScript() && scriptCoin != ChainFixtureStakeScript()) continue;
                EXPECT_TRUE(mi->second.IsSpent(txin.prevout.n))
                    << nPuts << ": " << item.first.GetHex() << " spends an unmarked coin";
            }
        }
        boost::system::error_code ec;
        boost::filesystem::remove_all(strFixtureDir, ec);
    }
}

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
