// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Rescans of the fixture chain (key times, an unreadable block), the repair of
// spent marks and the memory pool by re-acceptance, and the rebroadcast
// schedule.

#include "test/spend_fixture.h"

#include "init.h"
#include "txdb-leveldb.h"
#include "ui_interface.h"
#include "util.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// SetUp builds a new fixture for each test and TearDown drops it, so a test may spoil marks and
// records in its wallet without putting them right. Globals changed along the way, such as
// pwalletMain, mapArgs or a block's file position, are put back by the test itself.
class RescanTest : public ::testing::Test
{
protected:
    std::unique_ptr<CSpendFixture> pfixture;
    // Borrowed from pfixture, so it is valid only from SetUp until the fixture is reset.
    CWallet* pwallet = nullptr;

    void SetUp() override
    {
        pfixture.reset(new CSpendFixture("wallet-rescan"));
        pwallet = &pfixture->Wallet();
    }
    void TearDown() override { pfixture.reset(); }

    // A wallet output the chain has spent: (transaction, index).
    std::pair<uint256, unsigned int> SpentInChain()
    {
        // Where these tests hold both locks, cs_main is taken before cs_walletState. Keep that
        // order: two threads taking them in opposite orders can deadlock.
        HOLD_LOCK(cs_main);
        HOLD_LOCK(pwallet->cs_walletState);
        CTxDB txdb("r");
        for (const auto& item : pwallet->mapWallet) {
            CTxIndex txindex;
            // A transaction without an index entry, such as a payment not yet in a block, cannot
            // show a spend in the chain and is passed over.
            if (!txdb.ReadTxIndex(item.first, txindex)) continue;
            // vSpent has one slot per output, so the same i names the output in vout. A slot that
            // is not null means the chain holds a spender; IsMine then leaves out outputs paid to
            // others.
            for (unsigned int i = 0; i < txindex.vSpent.size(); i++)
                if (!txindex.vSpent[i].IsNull() && pwallet->IsMine(item.second.vout[i])) return {item.first, i};
        }
        // The ASSERT macros do not work in a function that returns a value, so a missing output is
        // reported by an exception, which gtest counts as a failure.
        throw std::runtime_error("no spent output");
    }

    // Pays a key made here and never given to the wallet, so the amount really leaves it. The send
    // returns an empty string on success. The returned hash lets the caller find the payment in
    // the wallet, the pool or the relay map.
    uint256 CommitPayment(int64_t nValue)
    {
        CKey key;
        key.MakeNewKey(true);
        CWalletTx wtx;
        CQuietLog quiet;
        EXPECT_EQ(pwallet->SendMoneyToDestination(key.GetPubKey().GetID(), nValue, wtx), "");
        return wtx.GetHash();
    }
};

} // namespace

TEST_F(RescanTest, ScanHonoursKeyTimeAndReportsAnUnreadableBlock)
{
    CWallet walletScan; // no file: the scan's additions stay in memory
    ASSERT_TRUE(walletScan.AddKey(ChainFixtureKey()));
    CBlockIndex* pindexGenesis;
    {
        HOLD_LOCK(cs_main);
        pindexGenesis = pindexGenesisBlock;
    }
    // A key made long after the fixture blocks: nothing is read.
    walletScan.nEarliestKeyTime = GetTime();
    EXPECT_EQ(walletScan.ScanForWalletTransactions(pindexGenesis, true), 0);
    // Without a key time every block is scanned.
    walletScan.nEarliestKeyTime = 0;
    CQuietLog quiet;
    // walletScan starts with nothing but the fixture key, so its balance and stake can match the
    // fixture wallet's only if the scan rebuilt them from the blocks.
    const int nFound = walletScan.ScanForWalletTransactions(pindexGenesis, true);
    EXPECT_GT(nFound, 0);
    EXPECT_EQ(walletScan.GetBalance(), pwallet->GetBalance());
    EXPECT_EQ(walletScan.GetStake(), pwallet->GetStake());

    // A block whose stored copy cannot be read is an error, not a gap.
    CBlockIndex* pindexBad = ChainFixtureEntryAt(20);
    ASSERT_NE(pindexBad, nullptr);
    // Moving the entry's file position by 7 bytes makes the read start at the wrong place, without
    // touching the block file. The saved value undoes it.
    const unsigned int nPosSaved = pindexBad->nBlockPos;
    int nResult = 0;
    const std::string strLog = CaptureLog([&] {
        // The lock covers the change, the scan and the restoring, so no other holder of cs_main
        // can meet the wrong position.
        HOLD_LOCK(cs_main);
        pindexBad->nBlockPos = nPosSaved + 7;
        nResult = walletScan.ScanForWalletTransactions(pindexGenesis, true);
        pindexBad->nBlockPos = nPosSaved;
    });
    // -1 cannot be confused with a count of found transactions, where 0 is a valid answer, as in
    // the first scan above.
    EXPECT_EQ(nResult, -1);
    EXPECT_NE(strLog.find("ERROR: ScanForWalletTransactions() : cannot read block " +
                          pindexBad->GetBlockHash().GetHex()),
              std::string::npos)
        << strLog;

    // The start-up rescan tells the user instead of carrying on as if complete.
    std::vector<std::string> vWarnings;
    // The handler writes into vWarnings by reference. The connection is declared after the vector,
    // so it is destroyed first and no message can arrive once the vector is gone.
    boost::signals2::scoped_connection box = uiInterface.ThreadSafeMessageBox.connect(
        [&](const std::string& strMessage, const std::string&, int) { vWarnings.push_back(strMessage); });
    // RescanWallet takes no argument and works on pwalletMain. The old pointer must come back
    // before walletScan, a local, goes out of scope.
    CWallet* pwalletSaved = pwalletMain;
    pwalletMain = &walletScan;
    mapArgs["-rescan"] = "1";
    CaptureLog([&] {
        // The first run reads each block and must stay silent. The second meets the moved
        // position, so the single warning counted below can come only from that one.
        RescanWallet();
        EXPECT_TRUE(vWarnings.empty());
        HOLD_LOCK(cs_main);
        pindexBad->nBlockPos = nPosSaved + 7;
        RescanWallet();
        pindexBad->nBlockPos = nPosSaved;
    });
    mapArgs.erase("-rescan");
    pwalletMain = pwalletSaved;
    ASSERT_EQ(vWarnings.size(), 1u);
    EXPECT_NE(vWarnings[0].find("rescan stopped at a block that could not be read"), std::string::npos);
}

TEST_F(RescanTest, ReacceptRepairsALostMarkAndRepoolsPayments)
{
    const int64_t nBalance = pwallet->GetBalance();
    const auto spent = SpentInChain();
    {
        HOLD_LOCK(pwallet->cs_walletState);
        CWalletTx& wtx = pwallet->mapWallet.at(spent.first);
        // The mark is cleared in memory and then written, so both copies are wrong. A repair that
        // mended only one of them would be caught by the checks at the end.
        wtx.MarkUnspent(spent.second);
        ASSERT_TRUE(wtx.WriteToDisk());
    }
    pwallet->MarkDirty();
    // The output the chain has spent now counts as money again, which is the visible effect of a
    // lost mark.
    EXPECT_GT(pwallet->GetBalance(), nBalance);

    const uint256 hashPayment = CommitPayment(2 * UNITS_PER_COIN);
    // Taken while the false coin is still counted. The payment is already deducted here, so the
    // drop checked after re-acceptance comes from the repaired mark and not from the payment.
    const int64_t nAfterPayment = pwallet->GetBalance();
    {
        HOLD_LOCK(cs_main);
        // The commit had put the payment in the pool. Emptying it leaves the wallet as the only
        // holder, so finding the payment pooled again proves that re-acceptance put it there.
        mempool.clear();
    }
    {
        CQuietLog quiet;
        pwallet->ReacceptWalletTransactions();
    }
    EXPECT_TRUE(CSpendFixture::Pooled(hashPayment));
    {
        HOLD_LOCK(pwallet->cs_walletState);
        EXPECT_TRUE(pwallet->mapWallet.at(spent.first).IsSpent(spent.second));
    }
    EXPECT_LT(pwallet->GetBalance(), nAfterPayment);
    // The repaired mark is in the file.
    CWalletDB walletdb(CSpendFixture::WALLET, "r");
    CWalletTx wtxStored;
    // Wallet transactions are stored under the pair of "tx" and their hash. Reading into a
    // separate object keeps the wallet's own copy out of the comparison.
    ASSERT_TRUE(walletdb.Read(std::make_pair(std::string("tx"), spent.first), wtxStored));
    EXPECT_TRUE(wtxStored.IsSpent(spent.second));
}

// A reorganisation whose wallet changes a crash cut off: the index is on the
// heavy fork, the wallet's marks and record on the branch it left. The start
// takes that branch's marks back and scans the new one.
TEST_F(RescanTest, AStartBringsTheWalletBackFromABranchTheChainLeft)
{
    // RescanWallet finds its wallet through two globals, the file name and pwalletMain. Both are
    // pointed at the fixture wallet, and both are put back at the end.
    const std::string strWalletFileSaved = strWalletFileName;
    strWalletFileName = CSpendFixture::WALLET;
    CWallet* pwalletSaved = pwalletMain;
    pwalletMain = pwallet;
    CBlockIndex* pindexLeft;
    {
        HOLD_LOCK(cs_main);
        pindexLeft = pindexBest;
        // Stores a locator that starts at the present tip. After the switch to the fork this
        // record still names the old branch, which is how the start can tell what the wallet last
        // saw.
        pwallet->SetBestChain(CBlockLocator(pindexLeft));
    }
    // While unregistered, the wallet hears nothing of the blocks that follow, so its marks and
    // record stay on the old branch, just as after a crash. It is registered again once the chain
    // has switched.
    UnregisterWallet(pwallet);
    std::string strFailure;
    {
        CQuietLog quiet;
        ASSERT_TRUE(ProcessChainFixtureBlocks(ChainFixtureBlocks(CHAIN_FIXTURE_FORK_HEAVY), &strFailure)) << strFailure;
    }
    RegisterWallet(pwallet);
    // If the old tip were still in the main chain, the fork would not have won and the rest would
    // prove nothing.
    ASSERT_FALSE(pindexLeft->IsInMainChain());
    pwallet->nEarliestKeyTime = 1; // the fixture key was added after the blocks it signed
    // Passing true makes FixSpentCoins count the wrong marks without changing them, so the lambda
    // can be called between steps without helping the repair along.
    auto fnMismatches = [&] {
        int nMismatches = 0;
        int64_t nAmount = 0;
        CQuietLog quiet;
        pwallet->FixSpentCoins(nMismatches, nAmount, true);
        return nMismatches;
    };
    // The wallet must disagree with the chain before the start, or the later count of 0 would say
    // nothing.
    ASSERT_GT(fnMismatches(), 0);

    // A block of the branch that cannot be read: the user is told, and the
    // record stays for the next start to try again.
    std::vector<std::string> vWarnings;
    boost::signals2::scoped_connection box = uiInterface.ThreadSafeMessageBox.connect(
        [&](const std::string& strMessage, const std::string&, int) { vWarnings.push_back(strMessage); });
    const unsigned int nPosSaved = pindexLeft->nBlockPos;
    // pindexLeft is the tip of the branch the chain left, so this block has to be read to take
    // back the marks it made.
    pindexLeft->nBlockPos = nPosSaved + 7;
    CaptureLog([] { RescanWallet(); });
    pindexLeft->nBlockPos = nPosSaved;
    ASSERT_EQ(vWarnings.size(), 1u);
    EXPECT_NE(vWarnings[0].find("off the main chain could not be read"), std::string::npos) << vWarnings[0];
    CBlockLocator locator;
    ASSERT_TRUE(CWalletDB(CSpendFixture::WALLET).ReadBestBlock(locator));
    // The first hash of the locator is the block the wallet was last in step with. Had it moved to
    // the new tip here, the next start would no longer know that the old branch needs undoing.
    EXPECT_EQ(locator.vBlockHashes.front(), pindexLeft->GetBlockHash());

    // The position is right again, so this run can finish the work. The warning count staying at 1
    // shows that it added no message of its own.
    CaptureLog([] { RescanWallet(); });
    EXPECT_EQ(vWarnings.size(), 1u);
    EXPECT_EQ(fnMismatches(), 0);
    ASSERT_TRUE(CWalletDB(CSpendFixture::WALLET).ReadBestBlock(locator));
    EXPECT_EQ(locator.vBlockHashes.front(), hashBestChain) << "in step with the tip";
    // What a start with -rescan finds.
    const int64_t nBalance = pwallet->GetBalance();
    // A forced full scan is the yardstick: if the ordinary start did its work, scanning again
    // changes neither the balance nor any mark.
    mapArgs["-rescan"] = "1";
    CaptureLog([] { RescanWallet(); });
    mapArgs.erase("-rescan");
    EXPECT_EQ(pwallet->GetBalance(), nBalance);
    EXPECT_EQ(fnMismatches(), 0);
    pwalletMain = pwalletSaved;
    strWalletFileName = strWalletFileSaved;
}

TEST(ResendSchedule, DueOnlyAfterTheFirstDrawAndANewBlock)
{
    // One schedule carries nNextTime and nLastTime through all the calls, so their order matters.
    // The arguments are the current time, the time of the best block and the delay to the next
    // check: the first call gives 1000 + 100 = 1100.
    CResendSchedule schedule;
    EXPECT_FALSE(schedule.Due(1000, 1000, 100)); // the first check only schedules
    EXPECT_EQ(schedule.nNextTime, 1100);
    EXPECT_FALSE(schedule.Due(1099, 1000, 100)); // before the next time
    EXPECT_TRUE(schedule.Due(1100, 1000, 100));
    EXPECT_EQ(schedule.nLastTime, 1100);
    // The block time 1099 is one below nLastTime, which is 1100, so nothing new has arrived to
    // justify a resend. In the next call 1100 equals it and is enough.
    EXPECT_FALSE(schedule.Due(1200, 1099, 100)); // no best block since the last resend
    EXPECT_TRUE(schedule.Due(1300, 1100, 100));  // a block at the last resend's time counts
}

TEST_F(RescanTest, ResendCandidatesAndForcedResend)
{
    const uint256 hashPayment = CommitPayment(UNITS_PER_COIN);
    {
        HOLD_LOCK(cs_mapRelay);
        // Committing the payment already relayed it. Without this clearing, the checks at the end
        // could not tell that first relay from the resend.
        mapRelay.clear();
    }
    HOLD_LOCK(cs_main);
    {
        HOLD_LOCK(pwallet->cs_walletState);
        // A reference, not a copy: fnHas looks for the address of this very record among the
        // candidates.
        CWalletTx& wtx = pwallet->mapWallet.at(hashPayment);
        auto fnHas = [&](int64_t nBestReceived) {
            for (CWalletTx* p : pwallet->ResendCandidates(false, nBestReceived))
                if (p == &wtx) return true;
            return false;
        };
        // A payment becomes a candidate when the best block came more than 300 seconds after it
        // was received. At exactly 300 it is still left out, at 301 it is listed.
        EXPECT_FALSE(fnHas(wtx.nRecvTime + 300));
        EXPECT_TRUE(fnHas(wtx.nRecvTime + 301));
        // With true the time rule is dropped: even a best block time of 0 lists the whole wallet,
        // confirmed transactions included, from the oldest received to the newest. Equal times are
        // allowed.
        const std::vector<CWalletTx*> vAll = pwallet->ResendCandidates(true, 0);
        EXPECT_EQ(vAll.size(), pwallet->mapWallet.size());
        for (size_t i = 1; i < vAll.size(); i++) EXPECT_LE(vAll[i - 1]->nRecvTime, vAll[i]->nRecvTime);
    }
    {
        CQuietLog quiet;
        // The forced candidates include transactions already in blocks, so it is the resend itself
        // that must hold those back. The size of 1 below checks this.
        pwallet->ResendWalletTransactions(true);
    }
    // The unconfirmed payment goes out again; nothing already in a block does.
    EXPECT_TRUE(CSpendFixture::Relayed(hashPayment));
    HOLD_LOCK(cs_mapRelay);
    EXPECT_EQ(mapRelay.size(), 1u);
}

TEST_F(RescanTest, FixSpentCoinsRepairsBothWaysAndKeepsPendingSpends)
{
    const auto spent = SpentInChain();
    std::vector<COutput> vCoins;
    pwallet->AvailableCoins(vCoins);
    ASSERT_FALSE(vCoins.empty());
    // Chosen before the payment is made. The payment might have taken the same coin, so the
    // assertion that it is still unspent guards the set-up.
    const COutput lost = vCoins.back();
    const uint256 hashPayment = CommitPayment(UNITS_PER_COIN);
    int64_t nValueSpent, nValueLost;
    {
        HOLD_LOCK(pwallet->cs_walletState);
        CWalletTx& wtxSpent = pwallet->mapWallet.at(spent.first);
        // One error in each direction: an output the chain has spent loses its mark, and a coin
        // that is still free gains one.
        wtxSpent.MarkUnspent(spent.second);
        nValueSpent = wtxSpent.vout[spent.second].nValue;
        CWalletTx& wtxLost = pwallet->mapWallet.at(lost.pwtx->GetHash());
        ASSERT_FALSE(wtxLost.IsSpent(lost.nOut));
        wtxLost.MarkSpent(lost.nOut);
        nValueLost = wtxLost.vout[lost.nOut].nValue;
    }
    // Gives the marks of the chain-spent output and of the free coin, in that order. (false, true)
    // is the damaged state, (true, false) the right one.
    auto fnMarks = [&] {
        HOLD_LOCK(pwallet->cs_walletState);
        return std::make_pair(pwallet->mapWallet.at(spent.first).IsSpent(spent.second),
                              pwallet->mapWallet.at(lost.pwtx->GetHash()).IsSpent(lost.nOut));
    };
    // Starting at -1 shows that the call really set both results.
    int nMismatch = -1;
    int64_t nAmount = -1;
    CQuietLog quiet;
    pwallet->FixSpentCoins(nMismatch, nAmount, true);
    EXPECT_EQ(nMismatch, 2); // the pooled payment's inputs are not among them
    // The amount adds up both kinds of error. They do not cancel each other, although one makes
    // the balance too high and the other too low.
    EXPECT_EQ(nAmount, nValueSpent + nValueLost);
    EXPECT_EQ(fnMarks(), std::make_pair(false, true));

    // Without the third argument the marks are mended, and the count tells how many were wrong
    // before.
    pwallet->FixSpentCoins(nMismatch, nAmount);
    EXPECT_EQ(nMismatch, 2);
    EXPECT_EQ(fnMarks(), std::make_pair(true, false));
    {
        HOLD_LOCK(pwallet->cs_walletState);
        const CWalletTx& wtxPayment = pwallet->mapWallet.at(hashPayment);
        // No block spends these inputs yet. The pooled payment does, so the repair must leave them
        // marked or the wallet could offer the same coins twice.
        for (const CTxIn& txin : wtxPayment.vin)
            EXPECT_TRUE(pwallet->mapWallet.at(txin.prevout.hash).IsSpent(txin.prevout.n));
    }
    pwallet->FixSpentCoins(nMismatch, nAmount);
    EXPECT_EQ(nMismatch, 0);

    // Once the payment is gone from the pool, its inputs are lost coins.
    {
        HOLD_LOCK(cs_main);
        mempool.clear();
    }
    // With the pool empty, neither a block nor the pool spends the inputs, so each marked input of
    // the payment now counts as one mismatch.
    pwallet->FixSpentCoins(nMismatch, nAmount, true);
    {
        HOLD_LOCK(pwallet->cs_walletState);
        EXPECT_EQ(nMismatch, static_cast<int>(pwallet->mapWallet.at(hashPayment).vin.size()));
    }
}

TEST_F(RescanTest, GroupingsLinkInputsWithChange)
{
    const uint256 hashPayment = CommitPayment(UNITS_PER_COIN);
    CPayDestination destChange, destFixture = ChainFixtureKey().GetPubKey().GetID();
    int64_t nChange = 0;
    {
        HOLD_LOCK(pwallet->cs_walletState);
        for (const CTxOut& txout : pwallet->mapWallet.at(hashPayment).vout)
            if (pwallet->IsChange(txout)) {
                ASSERT_TRUE(ExtractDestination(txout.scriptPubKey, destChange));
                nChange = txout.nValue;
            }
    }
    // nChange starts at 0, so this fails if the payment had no change output, and destChange would
    // then hold no usable destination.
    ASSERT_GT(nChange, 0);
    std::set<std::set<CPayDestination>> groupings;
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(pwallet->cs_walletState);
        groupings = pwallet->GetAddressGroupings();
    }
    // One group of the fixture key and the change key: each destination is in
    // exactly one group.
    EXPECT_EQ(groupings.size(), 1u);
    // The inputs were paid to the fixture key and the change went to a new key. Being spent and
    // created by the same payment ties the two together.
    EXPECT_TRUE(*groupings.begin() == (std::set<CPayDestination>{destFixture, destChange}));

    const std::map<CPayDestination, int64_t> mapBalances = pwallet->GetAddressBalances();
    EXPECT_EQ(mapBalances.at(destChange), nChange);
    // The wallet's money sits on just these two destinations, so their balances must add up to the
    // whole.
    EXPECT_EQ(mapBalances.at(destFixture) + nChange, pwallet->GetBalance());
}

TEST_F(RescanTest, UnmarkedCoinsOfAPooledPaymentAreFoundAndMarked)
{
    const uint256 hashPayment = CommitPayment(UNITS_PER_COIN);
    std::vector<COutPoint> vInputs;
    int64_t nInputValue = 0;
    {
        HOLD_LOCK(pwallet->cs_walletState);
        for (const CTxIn& txin : pwallet->mapWallet.at(hashPayment).vin) {
            vInputs.push_back(txin.prevout);
            nInputValue += pwallet->mapWallet.at(txin.prevout.hash).vout[txin.prevout.n].nValue;
        }
    }
    // How many of the payment's coins are marked, in memory and in the file.
    auto fnMarked = [&](bool fInFile) {
        HOLD_LOCK(pwallet->cs_walletState);
        int n = 0;
        for (const COutPoint& prevout : vInputs) {
            // A copy, which the read from the file overwrites when fInFile is set. The wallet's
            // own record is not touched in either case.
            CWalletTx wtx = pwallet->mapWallet.at(prevout.hash);
            if (fInFile) {
                CWalletDB walletdb(CSpendFixture::WALLET, "r");
                EXPECT_TRUE(walletdb.Read(std::make_pair(std::string("tx"), prevout.hash), wtx));
            }
            n += wtx.IsSpent(prevout.n) ? 1 : 0;
        }
        return n;
    };
    // Two separate ways to mend the same damage. Each has to restore the marks both in memory and
    // in the file.
    const struct {
        const char* pszMend;
        std::function<void()> fnMend;
    } cases[] = {
        {"repair", [&] {
             int nMismatch;
             int64_t nAmount;
             pwallet->FixSpentCoins(nMismatch, nAmount);
         }},
        {"re-acceptance", [&] { pwallet->ReacceptWalletTransactions(); }},
    };
    CQuietLog quiet;
    for (const auto& c : cases) {
        {
            HOLD_LOCK(pwallet->cs_walletState);
            for (const COutPoint& prevout : vInputs) {
                // Clears the marks in both places at the start of each round, so the second way
                // does not profit from what the first has mended.
                CWalletTx& wtx = pwallet->mapWallet.at(prevout.hash);
                wtx.MarkUnspent(prevout.n);
                ASSERT_TRUE(wtx.WriteToDisk());
            }
        }
        int nMismatch = -1;
        int64_t nAmount = -1;
        pwallet->FixSpentCoins(nMismatch, nAmount, true);
        // The chain has not spent these coins, but the pooled payment has, so each of them counts
        // as wrongly unmarked.
        EXPECT_EQ(nMismatch, static_cast<int>(vInputs.size())) << c.pszMend;
        EXPECT_EQ(nAmount, nInputValue) << c.pszMend;
        EXPECT_EQ(fnMarked(false), 0) << c.pszMend; // a check changes nothing

        c.fnMend();
        EXPECT_EQ(fnMarked(false), static_cast<int>(vInputs.size())) << c.pszMend;
        EXPECT_EQ(fnMarked(true), static_cast<int>(vInputs.size())) << c.pszMend;
        pwallet->FixSpentCoins(nMismatch, nAmount, true);
        EXPECT_EQ(nMismatch, 0) << c.pszMend;
        // The pool was never emptied, so the payment must still be there: mending the marks may
        // not drop it.
        EXPECT_TRUE(CSpendFixture::Pooled(hashPayment)) << c.pszMend;
    }
}

TEST_F(RescanTest, ACoinFoundAfterItsPooledSpenderComesInSpent)
{
    // Importing the key of coins whose payment is already held and pooled: the
    // rescan finds the coins after their spender.
    const uint256 hashPayment = CommitPayment(UNITS_PER_COIN);
    CWalletTx wtxPayment;
    ASSERT_TRUE(pwallet->GetTransaction(hashPayment, wtxPayment));
    CWallet other;
    {
        HOLD_LOCK(cs_main);
        // The spender goes in before the key does. At this point the wallet cannot recognise the
        // inputs as its own, so there is nothing to mark yet.
        ASSERT_TRUE(other.AddToWallet(wtxPayment));
    }
    ASSERT_TRUE(other.AddKey(ChainFixtureKey()));
    {
        CQuietLog quiet;
        // The scan now meets the coins for the first time and has to notice that a transaction
        // already held spends them.
        EXPECT_GT(other.ScanForWalletTransactions(pindexGenesisBlock, true), 0);
    }
    std::vector<COutput> vCoins;
    // The listing with false is compared below with the confirmed and unconfirmed balances
    // together, so it must cover both.
    other.AvailableCoins(vCoins, false);
    HOLD_LOCK(cs_main);
    HOLD_LOCK(other.cs_walletState);
    int64_t nUnspent = 0;
    for (const COutput& coin : vCoins) {
        nUnspent += coin.Value();
        for (const CTxIn& txin : wtxPayment.vin)
            EXPECT_FALSE(txin.prevout == COutPoint(coin.pwtx->GetHash(), coin.nOut)) << "a spent coin is offered";
    }
    // Being absent from the listing is not enough, as a coin may be left out for other reasons.
    // The mark itself is checked too.
    for (const CTxIn& txin : wtxPayment.vin) EXPECT_TRUE(other.mapWallet.at(txin.prevout.hash).IsSpent(txin.prevout.n));
    EXPECT_EQ(other.GetBalance() + other.GetUnconfirmedBalance(), nUnspent);
}

TEST_F(RescanTest, ImmatureBalancesLeaveOutStakedRewards)
{
    // A reward the wallet still counts immature may be staked already.
    const struct {
        const char* pszKind;
        std::function<bool(const CWalletTx&)> fnKind;
        std::function<int64_t()> fnBalance;
    } cases[] = {
        {"coinbase", [](const CWalletTx& wtx) { return wtx.IsCoinBase(); }, [&] { return pwallet->GetImmatureBalance(); }},
        {"coinstake", [](const CWalletTx& wtx) { return wtx.IsCoinStake(); }, [&] { return pwallet->GetStake(); }},
    };
    for (const auto& c : cases) {
        CWalletTx* pyoung = nullptr;
        {
            HOLD_LOCK(cs_main);
            HOLD_LOCK(pwallet->cs_walletState);
            for (auto& item : pwallet->mapWallet)
                if (c.fnKind(item.second) && item.second.GetBlocksToMaturity() > 0 &&
                    item.second.GetDepthInMainChain() > 0 && pwallet->GetCredit(item.second) > 0)
                    pyoung = &item.second;
        }
        ASSERT_NE(pyoung, nullptr) << "no young " << c.pszKind << " on the fixture chain";
        const int64_t nBefore = c.fnBalance();
        int64_t nSpent = 0;
        {
            HOLD_LOCK(pwallet->cs_walletState);
            for (unsigned int i = 0; i < pyoung->vout.size(); i++) {
                // Only outputs that belong to the wallet and are not yet spent are part of the
                // balance, so nSpent adds up just what should disappear from it.
                if (!pwallet->IsMine(pyoung->vout[i]) || pyoung->IsSpent(i)) continue;
                pyoung->MarkSpent(i);
                nSpent += pyoung->vout[i].nValue;
            }
        }
        // Without a positive amount the next comparison would hold even if the balance ignored the
        // marks.
        EXPECT_GT(nSpent, 0) << c.pszKind;
        EXPECT_EQ(c.fnBalance(), nBefore - nSpent) << c.pszKind;
    }
}
