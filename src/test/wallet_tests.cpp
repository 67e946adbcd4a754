// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The wallet object on its own: transaction tracking and the smart time, keys
// and the address book written through (and memory left as the file is when a
// write fails), the key pool and its reservations, encryption with the
// passphrase and its calibration, the flush thread's pass, backups, and the
// RPC dispatcher's wallet lock.

#include "test/wallet_fixture.h"

#include "base58.h"
#include "key.h"
#include "main.h"
#include "tovrikrpc.h"
#include "wallet.h"
#include "walletdb.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <chrono>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = boost::filesystem;

namespace {

// Serves both as the file name under the test directory and as the key of the database
// environment's maps of open files, so the path checks and the flush checks below have to use the
// same string.
const char* const WALLET = "wallet.dat";

// Gives each test a directory of its own and a wallet loaded from it, under a clock that stands
// still, so that times can be compared exactly. Tests tell memory from file by calling Reload and
// looking again: what is still there afterwards had been written.
class WalletTest : public ::testing::Test
{
protected:
    // Declared before pwallet: members are destroyed in reverse order, so the wallet goes before
    // the directory holding its file even where TearDown did not run.
    std::unique_ptr<CWalletTestDir> pdir;
    std::unique_ptr<CWallet> pwallet;

    void SetUp() override
    {
        pdir.reset(new CWalletTestDir("wallet"));
        // mapArgs belongs to the whole process. A pool size left over from another test would
        // change the counts expected here, such as the 100 entries of the default pool.
        mapArgs.erase("-keypool");
        mapArgs.erase("-walletnotify");
        // Set before the wallet exists, so that all it stamps carries this time. The raw records
        // below show it too: 1000000 is 0x0F4240, stored with the low byte first as 40420f.
        SetMockTime(1000000);
        pwallet = LoadWallet();
    }
    void TearDown() override
    {
        pwallet.reset();
        mapArgs.erase("-keypool");
        mapArgs.erase("-walletnotify");
        SetMockTime(0);
        pdir.reset();
    }

    // Returns the wallet even if loading failed: gtest's ASSERT macros need a function returning
    // void, so the result is only an EXPECT here and the test carries on with what it got.
    std::unique_ptr<CWallet> LoadWallet()
    {
        std::unique_ptr<CWallet> pwalletNew(new CWallet(WALLET));
        bool fFirstRun;
        CQuietLog quiet;
        EXPECT_EQ(pwalletNew->LoadWallet(fFirstRun), WALLET_LOAD_OK);
        return pwalletNew;
    }
    // Acts out a restart of the node: the wallet object goes first, then the environment is
    // restarted, then the file is read into a new object. References into the old mapWallet and
    // slots connected to the old wallet's signals end here, and so does a refusal set through
    // InstallRefusingDb.
    void Reload()
    {
        pwallet.reset();
        pdir->Restart();
        pwallet = LoadWallet();
    }

    // A transaction paying nValue to a new key of the wallet, spending an
    // outpoint nobody knows.
    CWalletTx PaymentToMe(int64_t nValue, uint32_t nSalt)
    {
        CWalletTx wtx(pwallet.get());
        wtx.nTime = 1000 + nSalt;
        // The salt keeps payments apart: salt 1 spends outpoint 5001:0 and salt 2 spends 5002:0,
        // so two of them in one wallet neither share an id nor conflict over an input.
        wtx.vin.emplace_back(COutPoint(uint256(5000 + nSalt), 0));
        CScript script;
        // Making the key writes to the wallet file, so a test that wants writes refused has to
        // build its transactions before it installs the refusing database.
        script.SetDestination(pwallet->GenerateNewKey().GetID());
        wtx.vout.emplace_back(nValue, script);
        return wtx;
    }
    // Takes cs_main ahead of the wallet call. Tests that take both locks themselves do it in the
    // same order, cs_main and then cs_walletState; the reverse could deadlock.
    bool Add(const CWalletTx& wtx)
    {
        HOLD_LOCK(cs_main);
        return pwallet->AddToWallet(wtx);
    }
};

// A block-index entry of a given time, in mapBlockIndex while it lives.
class CFakeBlock
{
public:
    uint256 hash;
    explicit CFakeBlock(uint32_t nTime, uint32_t nSalt = 0) : hash(uint256(0xB10C0000u + nSalt))
    {
        HOLD_LOCK(cs_main);
        index.nTime = nTime;
        // The hash pointer is aimed at the key inside the map, not at the member: insert returns
        // an iterator to the entry, and its first is the stored key. Two blocks alive together
        // need different salts, or the second insert finds the first one's entry and adds nothing.
        index.pBlockHash = &mapBlockIndex.insert(std::make_pair(hash, &index)).first->first;
    }
    // The map holds a bare pointer to index, so the entry has to go before the object does. A copy
    // of the object would not be the one the map points to.
    ~CFakeBlock()
    {
        HOLD_LOCK(cs_main);
        mapBlockIndex.erase(hash);
    }

private:
    CBlockIndex index;
};

} // namespace

// ---------------------------------------------------------------------------
// Wallet transactions

TEST_F(WalletTest, SpentFlags)
{
    CWalletTx wtx = PaymentToMe(1000, 1);
    // Two equal outputs make index 1 the last valid one and index 2 the first out of range, which
    // the throwing calls at the end rely on.
    wtx.vout.push_back(wtx.vout[0]);
    EXPECT_FALSE(wtx.IsSpent(1));
    // Set by hand to watch the cache: a mark that changes a flag has to drop the cached credit,
    // while one that changes nothing may leave it standing.
    wtx.fAvailableCreditValid = true;
    wtx.MarkSpent(1);
    EXPECT_TRUE(wtx.IsSpent(1));
    EXPECT_FALSE(wtx.fAvailableCreditValid);
    // Only output 1 was marked, yet there is a flag for output 0 as well: the vector covers all
    // outputs up to the marked one.
    EXPECT_EQ(wtx.vfOutputSpent.size(), 2u);
    wtx.fAvailableCreditValid = true;
    wtx.MarkSpent(1); // no change, the cache stands
    EXPECT_TRUE(wtx.fAvailableCreditValid);
    wtx.MarkUnspent(1);
    EXPECT_FALSE(wtx.IsSpent(1));
    // An index past the outputs is an error, not an unspent output.
    EXPECT_THROW(wtx.IsSpent(2), std::runtime_error);
    EXPECT_THROW(wtx.MarkSpent(2), std::runtime_error);
    EXPECT_THROW(wtx.MarkUnspent(2), std::runtime_error);
}

// The outgoing payment is never added to the wallet. Its debit is found by looking up the output
// it spends, so the incoming payment has to be in mapWallet first; without it there would be no
// 5000 to take the fee from.
TEST_F(WalletTest, AmountsAndChange)
{
    const CWalletTx wtxIn = PaymentToMe(5000, 1);
    ASSERT_TRUE(Add(wtxIn));
    // A payment from the wallet: 3000 to a stranger, 1500 change, 500 fee.
    CWalletTx wtxOut(pwallet.get());
    wtxOut.vin.emplace_back(COutPoint(wtxIn.GetHash(), 0));
    CKey stranger;
    stranger.MakeNewKey(true);
    CScript scriptStranger, scriptChange;
    scriptStranger.SetDestination(stranger.GetPubKey().GetID());
    const CKeyID keyChange = pwallet->GenerateNewKey().GetID();
    scriptChange.SetDestination(keyChange);
    wtxOut.vout.emplace_back(3000, scriptStranger);
    wtxOut.vout.emplace_back(1500, scriptChange);
    wtxOut.strSendingAccount = "spending";

    HOLD_LOCK(cs_main);
    HOLD_LOCK(pwallet->cs_walletState);
    std::list<std::pair<CPayDestination, int64_t>> listReceived, listSent;
    int64_t nFee;
    std::string strAccount;
    wtxOut.GetAmounts(listReceived, listSent, nFee, strAccount);
    EXPECT_EQ(nFee, 500);
    EXPECT_EQ(strAccount, "spending");
    // The change output appears in neither list: only the 3000 to the stranger was sent. The fee
    // is debit less all outputs, 5000 - (3000 + 1500) = 500.
    ASSERT_EQ(listSent.size(), 1u);
    EXPECT_EQ(listSent.front().second, 3000);
    EXPECT_TRUE(listReceived.empty());
    EXPECT_EQ(wtxOut.GetChange(), 1500);
    EXPECT_EQ(wtxOut.GetDebit(), 5000);

    int64_t nReceived, nSent;
    wtxOut.GetAccountAmounts("spending", nReceived, nSent, nFee);
    EXPECT_EQ(nSent, 3000);
    EXPECT_EQ(nFee, 500);

    // A labelled address of the wallet is no change: listed as sent and received.
    EXPECT_TRUE(pwallet->IsChange(wtxOut.vout[1]));
    pwallet->SetAddressBookName(keyChange, "mine");
    // Drops the amounts held by the transaction, so that nothing worked out while the output still
    // counted as change is used again after the label.
    wtxOut.MarkDirty();
    EXPECT_FALSE(pwallet->IsChange(wtxOut.vout[1]));
    // The lists still hold the first call's results. GetAmounts has to start them afresh:
    // appending would give three sent items instead of two.
    wtxOut.GetAmounts(listReceived, listSent, nFee, strAccount);
    EXPECT_EQ(listSent.size(), 2u);
    ASSERT_EQ(listReceived.size(), 1u);
    EXPECT_EQ(listReceived.front().second, 1500);
    // The label doubles as the account name. The account "mine" is credited with the 1500 it
    // received, while the sending stays with the account "spending" named in the transaction.
    wtxOut.GetAccountAmounts("mine", nReceived, nSent, nFee);
    EXPECT_EQ(nReceived, 1500);
    EXPECT_EQ(nSent, 0);

    // Without inputs: no debit, no fee, never trusted while unconfirmed.
    CWalletTx wtxEmpty(pwallet.get());
    wtxEmpty.vout = wtxIn.vout;
    EXPECT_EQ(wtxEmpty.GetDebit(), 0);
    EXPECT_FALSE(wtxEmpty.IsTrusted());
}

TEST_F(WalletTest, RequestCounts)
{
    const CWalletTx wtx = PaymentToMe(1000, 1);
    ASSERT_TRUE(Add(wtx));
    CWalletTx& wtxStored = pwallet->mapWallet.at(wtx.GetHash());
    // No entry in mapPeerRequests means the transaction is not being watched, which is told apart
    // from a watched one that nobody has asked for, at 0.
    EXPECT_EQ(wtxStored.GetRequestCount(), -1);
    pwallet->mapPeerRequests[wtx.GetHash()] = 0;
    EXPECT_EQ(wtxStored.GetRequestCount(), 0);
    pwallet->Inventory(wtx.GetHash());
    pwallet->Inventory(uint256(12345)); // not watched: nothing counted
    EXPECT_EQ(wtxStored.GetRequestCount(), 1);
    EXPECT_EQ(pwallet->mapPeerRequests.size(), 1u);
    // Unrequested, but in a block another node made: it went out.
    pwallet->mapPeerRequests[wtx.GetHash()] = 0;
    wtxStored.hashBlock = uint256(77);
    EXPECT_EQ(wtxStored.GetRequestCount(), 1);
    // With the transaction's own count at 0 and a block known, an entry under the block's hash
    // decides: its 4 replaces the assumed 1.
    pwallet->mapPeerRequests[uint256(77)] = 4;
    EXPECT_EQ(wtxStored.GetRequestCount(), 4);

    // Starts at the opposite of the expected answer, so that a call that left it alone would be
    // noticed.
    bool fFromMe = true;
    EXPECT_TRUE(pwallet->GetTransactionFromMe(wtx.GetHash(), fFromMe));
    EXPECT_FALSE(fFromMe);
    EXPECT_FALSE(pwallet->GetTransactionFromMe(uint256(1), fFromMe));
}

TEST_F(WalletTest, AddingMergesAndNotifies)
{
    std::vector<std::pair<uint256, ChangeType>> vNotified;
    // The slot writes into a local vector through a reference. That holds up because Reload at the
    // end of the test destroys the wallet, and with it the signal, while the vector still exists.
    pwallet->NotifyTransactionChanged.connect(
        [&](CWallet*, const uint256& hash, ChangeType status) { vNotified.push_back(std::make_pair(hash, status)); });
    const CWalletTx wtx = PaymentToMe(1000, 1);
    ASSERT_TRUE(Add(wtx));
    const CWalletTx& wtxStored = pwallet->mapWallet.at(wtx.GetHash());
    EXPECT_EQ(wtxStored.nRecvTime, 1000000u);
    EXPECT_EQ(wtxStored.nSmartTime, 1000000u);
    // Positions are handed out from 0 in the order of adding, and the counter is already at the
    // next free one.
    EXPECT_EQ(wtxStored.nOrderIndex, 0);
    EXPECT_EQ(pwallet->nNextOrderIndex, 1);

    // The same again: nothing written, still announced.
    const unsigned int nUpdatedBefore = nWalletDBUpdated;
    // The clock moves on so that a second sighting that replaced the received time would show: it
    // has to remain 1000000, also after the later merge.
    SetMockTime(2000000);
    ASSERT_TRUE(Add(wtx));
    EXPECT_EQ(nWalletDBUpdated, nUpdatedBefore);
    ASSERT_EQ(vNotified.size(), 2u);
    EXPECT_EQ(vNotified[0].second, CT_NEW);
    EXPECT_EQ(vNotified[1].second, CT_UPDATED);

    // A later sighting brings its block, branch, from-me flag and spent flags;
    // nothing else of it is taken over.
    CWalletTx wtxLater = wtx;
    wtxLater.hashBlock = uint256(9);
    wtxLater.vMerklePath = {uint256(3)};
    wtxLater.nIndexInBlock = 2;
    wtxLater.fSentByMe = 1;
    wtxLater.strSendingAccount = "other";
    // Given a value that differs from the stored flags, as are the other fields set here, so that
    // the transaction counts as changed and has to be written.
    wtxLater.vfOutputSpent = {1};
    pwallet->mapWallet.at(wtx.GetHash()).vfOutputSpent = {0};
    ASSERT_TRUE(Add(wtxLater));
    EXPECT_EQ(wtxStored.hashBlock, uint256(9));
    EXPECT_EQ(wtxStored.nIndexInBlock, 2);
    EXPECT_EQ(wtxStored.vMerklePath, std::vector<uint256>({uint256(3)}));
    EXPECT_EQ(wtxStored.fSentByMe, 1);
    EXPECT_TRUE(wtxStored.strSendingAccount.empty());
    EXPECT_EQ(wtxStored.nRecvTime, 1000000u);

    // From here wtxStored refers to a destroyed wallet; the values are read again from the newly
    // loaded one, which shows that the merge reached the file.
    Reload();
    const CWalletTx& wtxReloaded = pwallet->mapWallet.at(wtx.GetHash());
    EXPECT_EQ(wtxReloaded.hashBlock, uint256(9));
    EXPECT_EQ(wtxReloaded.fSentByMe, 1);
}

TEST_F(WalletTest, UninvolvedTransactionIsNotAdded)
{
    CWalletTx wtx = PaymentToMe(1000, 1);
    // Replaces the payment to the wallet's key with a script that names no key at all, so neither
    // input nor output concerns the wallet.
    wtx.vout[0].scriptPubKey = CScript() << OP_1;
    HOLD_LOCK(cs_main);
    EXPECT_FALSE(pwallet->AddToWalletIfInvolvingMe(wtx, nullptr, true, false));
    EXPECT_TRUE(pwallet->mapWallet.empty());
    // An output below the minimum input value does not count either.
    const CWalletTx wtxSmall = PaymentToMe(50, 2);
    // The payment is 50, below the limit of 100, so it is ignored although it pays a key of the
    // wallet. The limit is a global, hence the return to 0, under which the same payment is
    // accepted.
    nMinimumInputValue = 100;
    EXPECT_FALSE(pwallet->AddToWalletIfInvolvingMe(wtxSmall, nullptr, true, false));
    nMinimumInputValue = 0;
    EXPECT_TRUE(pwallet->AddToWalletIfInvolvingMe(wtxSmall, nullptr, true, false));
    // The wallet knows the transaction by now. With the third argument false a known one is not
    // taken again, so the answer is false although it does involve the wallet.
    EXPECT_FALSE(pwallet->AddToWalletIfInvolvingMe(wtxSmall, nullptr, false, false));
}

// A write that fails leaves memory as the file is: a restart would not find
// what the wallet had counted.
TEST_F(WalletTest, FailedTransactionWriteLeavesMemoryAsTheFileIs)
{
    const CWalletTx wtxKnown = PaymentToMe(1000, 1);
    ASSERT_TRUE(Add(wtxKnown));
    // Built while writes still work, since its key has to be stored. Once the refusing database is
    // in place, making the key would fail before the transaction was ever tried.
    const CWalletTx wtxNew = PaymentToMe(2000, 2);
    bool fNotified = false;
    // Connected after the first add, whose announcement is a proper one; anything that arrives
    // from here on would announce a change that was never written.
    pwallet->NotifyTransactionChanged.connect([&](CWallet*, const uint256&, ChangeType) { fNotified = true; });

    InstallRefusingDb(WALLET)->fRefusePut = true;
    EXPECT_FALSE(Add(wtxNew));
    EXPECT_EQ(pwallet->mapWallet.count(wtxNew.GetHash()), 0u);
    CWalletTx wtxUpdate = wtxKnown;
    wtxUpdate.hashBlock = uint256(9);
    EXPECT_FALSE(Add(wtxUpdate));
    // The update path keeps the rule too: the entry already in memory must not carry the block of
    // a write that failed.
    EXPECT_EQ(pwallet->mapWallet.at(wtxKnown.GetHash()).hashBlock, uint256(0));
    EXPECT_FALSE(fNotified);
}

TEST_F(WalletTest, EraseFromWalletRemovesTheRecordFirst)
{
    const CWalletTx wtxKept = PaymentToMe(1000, 1);
    const CWalletTx wtxErased = PaymentToMe(2000, 2);
    ASSERT_TRUE(Add(wtxKept));
    ASSERT_TRUE(Add(wtxErased));

    // A refused erase leaves memory as the file is.
    InstallRefusingDb(WALLET)->fRefuseDel = true;
    EXPECT_FALSE(pwallet->EraseFromWallet(wtxErased.GetHash()));
    EXPECT_EQ(pwallet->mapWallet.count(wtxErased.GetHash()), 1u);
    // Besides showing that the record is still in the file, this ends the refusal, so the next
    // erase goes through.
    Reload();
    ASSERT_EQ(pwallet->mapWallet.count(wtxErased.GetHash()), 1u);

    EXPECT_TRUE(pwallet->EraseFromWallet(wtxErased.GetHash()));
    EXPECT_EQ(pwallet->mapWallet.count(wtxErased.GetHash()), 0u);
    // Erasing what is no longer there counts as success, so a caller may repeat the call.
    EXPECT_TRUE(pwallet->EraseFromWallet(wtxErased.GetHash()));
    Reload();
    EXPECT_EQ(pwallet->mapWallet.count(wtxErased.GetHash()), 0u);
    EXPECT_EQ(pwallet->mapWallet.count(wtxKept.GetHash()), 1u);

    // A wallet without a file has no record to remove and answers false.
    CWallet walletScratch;
    EXPECT_FALSE(walletScratch.EraseFromWallet(wtxKept.GetHash()));
}

TEST_F(WalletTest, WalletFileNamedOnlyWhenThereIsOne)
{
    std::string strFile = "unchanged";
    EXPECT_TRUE(GetWalletFile(pwallet.get(), strFile));
    EXPECT_EQ(strFile, WALLET);
    CWallet walletScratch;
    // Preset so that a failed call can be seen to leave the caller's string as it was.
    strFile = "unchanged";
    EXPECT_FALSE(GetWalletFile(&walletScratch, strFile));
    EXPECT_EQ(strFile, "unchanged");
}

TEST_F(WalletTest, NotifyCommandGetsTheTransactionId)
{
    const fs::path pathOut = pdir->FilePath("notified");
    // The placeholder stands twice because each occurrence has to be replaced. The output is
    // appended, so a command that ran twice would leave a second line and not match.
    mapArgs["-walletnotify"] = "echo %s:%s >> " + pathOut.string();
    const CWalletTx wtx = PaymentToMe(1000, 1);
    ASSERT_TRUE(Add(wtx));
    const std::string strExpected = wtx.GetHash().GetHex() + ":" + wtx.GetHash().GetHex() + "\n";
    // The command runs on a thread of its own.
    for (int i = 0; i < 1000 && ReadFile(pathOut) != strExpected; i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The wait ends after at most 1000 rounds of 10 ms, about ten seconds, so a command that never
    // ran fails here rather than hanging the test.
    EXPECT_EQ(ReadFile(pathOut), strExpected);
}

// ---------------------------------------------------------------------------
// The smart time of a transaction first seen in a block

namespace {

// The smart time as the history's own order gives it: the newest item not
// more than 300 s ahead of the received time, bounded by the block time.
uint32_t SmartTimeFromHistory(CWallet& wallet, const CWalletTx& wtx, uint32_t nBlockTime)
{
    HOLD_LOCK(wallet.cs_walletState);
    std::list<CAccountingEntry> acentries;
    const TxItems txOrdered = wallet.OrderedTxItems(acentries);
    uint32_t nLatestNow = wtx.nRecvTime;
    uint32_t nLatestEntry = 0;
    // The sum is narrowed to 32 bits before it is widened for the comparison, so for a received
    // time within 300 of the top of the range it wraps. For 1000000 the limit is 1000300.
    const int64_t nLatestTolerated = static_cast<uint32_t>(nLatestNow + 300);
    // Walks from the newest item to the oldest and stops at the first tolerated one; older items
    // are not looked at even if their times are later.
    for (auto it = txOrdered.rbegin(); it != txOrdered.rend(); ++it) {
        // The transaction must not serve as its own predecessor, in case it is already part of the
        // history.
        if (it->second.first && it->second.first->GetHash() == wtx.GetHash()) continue;
        // An item is either a transaction or, where the first pointer is null, an accounting
        // entry. A transaction counts with its smart time and, where that is 0, with its received
        // time.
        const int64_t nTime = it->second.first ? (it->second.first->nSmartTime ? it->second.first->nSmartTime
                                                                                : it->second.first->nRecvTime)
                                               : it->second.second->nEntryTime;
        if (nTime <= nLatestTolerated) {
            nLatestEntry = static_cast<uint32_t>(nTime);
            // An item slightly ahead of the clock pulls the upper bound up with it. Otherwise the
            // result could fall before an item that comes earlier in the history.
            if (nTime > nLatestNow) nLatestNow = static_cast<uint32_t>(nTime);
            break;
        }
    }
    // The block time applies, but not past the upper bound and not before the preceding item.
    // Received at 1000000 in a block of 500000 after an item of 900000, the result is max(900000,
    // min(500000, 1000000)) = 900000.
    return std::max(nLatestEntry, std::min(nBlockTime, nLatestNow));
}

} // namespace

// Each case builds its history under earlier or later clocks, sets the clock to 1000000 and adds
// one transaction from a block of the given time. An item at 2000000 lies beyond 1000300 and is
// skipped in favour of the one at 950000; an item at 1000200 is tolerated and becomes the result
// itself.
TEST_F(WalletTest, SmartTimeCases)
{
    struct Case {
        const char* pszName;
        std::vector<int64_t> vHistory; // times of earlier unconfirmed items, oldest first; -1000 is an entry of time -5
        uint32_t nBlockTime;
        uint32_t nExpected;
    };
    const Case cases[] = {
        {"empty wallet: the block time", {}, 999000, 999000},
        {"empty wallet: not after receipt", {}, 1001000, 1000000},
        {"newest item before the block", {900000}, 500000, 900000},
        {"item far ahead is passed over", {950000, 2000000}, 500000, 950000},
        {"item within the tolerance", {1000200}, 1100000, 1000200},
        {"entry of negative time counts as tolerated", {-1000}, 500000, static_cast<uint32_t>(-5)},
    };
    for (const Case& c : cases) {
        pwallet.reset();
        // The old directory is removed in a step of its own. In the next line alone, the new
        // object would be constructed while the old one still existed, as reset destroys the
        // former only after new has run.
        pdir.reset();
        pdir.reset(new CWalletTestDir("wallet-smart"));
        pwallet = LoadWallet();
        for (size_t i = 0; i < c.vHistory.size(); i++) {
            if (c.vHistory[i] == -1000) {
                HOLD_LOCK(pwallet->cs_walletState);
                CAccountingEntry entry;
                // Negative times pass the tolerance test and are then converted to an unsigned
                // 32-bit value: -5 becomes 4294967291, which wins the maximum over any block time.
                entry.nEntryTime = -5;
                entry.nOrderIndex = pwallet->IncOrderPosNext();
                ASSERT_TRUE(CWalletDB(WALLET).WriteAccountingEntry(entry));
                continue;
            }
            // These transactions are in no block, so the clock at the time of adding is what they
            // contribute to the history.
            SetMockTime(c.vHistory[i]);
            ASSERT_TRUE(Add(PaymentToMe(100, 10 + i)));
        }
        SetMockTime(1000000);
        // Has to stay alive through the add, which looks the block's time up in mapBlockIndex.
        CFakeBlock block(c.nBlockTime);
        CWalletTx wtx = PaymentToMe(1000, 1);
        wtx.hashBlock = block.hash;
        ASSERT_TRUE(Add(wtx));
        EXPECT_EQ(pwallet->mapWallet.at(wtx.GetHash()).nSmartTime, c.nExpected) << c.pszName;
    }
}

// The history walk of the smart time uses a standing order of the wallet's
// transactions rather than the whole history per transaction; it must give
// what the history gives.
TEST_F(WalletTest, SmartTimeMatchesTheHistoryWalk)
{
    // A fixed seed gives the same history in every run, so a mismatch can be reproduced and the
    // printed round number means something.
    std::mt19937 rng(7);
    for (int i = 0; i < 60; i++) {
        if (rng() % 4 == 0) {
            HOLD_LOCK(pwallet->cs_walletState);
            CAccountingEntry entry;
            entry.nEntryTime = 999000 + static_cast<int64_t>(rng() % 3000);
            // About one entry in five takes the position last handed out instead of a new one.
            // Items sharing a position are where a separately kept order could most easily differ
            // from the full history.
            entry.nOrderIndex = rng() % 5 == 0 ? pwallet->nNextOrderIndex - 1 : pwallet->IncOrderPosNext();
            ASSERT_TRUE(CWalletDB(WALLET).WriteAccountingEntry(entry));
        } else {
            // Times fall between 999000 and 1001999 regardless of the order of adding, so some
            // earlier items lie within 300 s ahead of a later receipt and others well beyond.
            SetMockTime(999000 + rng() % 3000);
            ASSERT_TRUE(Add(PaymentToMe(100, 100 + i)));
        }
    }
    for (int i = 0; i < 20; i++) {
        SetMockTime(999000 + rng() % 3000);
        const uint32_t nBlockTime = 998000 + rng() % 4000;
        // The round number as salt gives each block its own hash; the entry leaves the index at
        // the end of the round.
        CFakeBlock block(nBlockTime, i);
        CWalletTx wtx = PaymentToMe(1000, 1000 + i);
        wtx.hashBlock = block.hash;
        // Filled in by hand because the comparison function reads the received time before the add
        // has had the chance to set it.
        wtx.nRecvTime = static_cast<uint32_t>(GetAdjustedTime());
        // Computed before the add, over the same history that the add will work from. Each round
        // adds one more item, so the later rounds also cover history with transactions from
        // blocks.
        const uint32_t nExpected = SmartTimeFromHistory(*pwallet, wtx, nBlockTime);
        ASSERT_TRUE(Add(wtx));
        EXPECT_EQ(pwallet->mapWallet.at(wtx.GetHash()).nSmartTime, nExpected) << i;
    }
}

TEST_F(WalletTest, BestBlockIsWritten)
{
    const CBlockLocator locator(std::vector<uint256>{uint256(3), uint256(2)});
    pwallet->SetBestChain(locator);
    Reload();
    CBlockLocator locatorRead;
    // Read straight from the file: the locator is a record there, and both hashes have to come
    // back in their order.
    ASSERT_TRUE(CWalletDB(WALLET).ReadBestBlock(locatorRead));
    EXPECT_EQ(locatorRead.vBlockHashes, locator.vBlockHashes);
}

TEST_F(WalletTest, BlockOutsideTheIndexKeepsTheReceivedTime)
{
    CWalletTx wtx = PaymentToMe(1000, 1);
    wtx.hashBlock = uint256(4242);
    // An ASSERT inside the lambda leaves only the lambda, not the test; the checks after it run in
    // any case.
    std::string strLog = CaptureLog([&] { ASSERT_TRUE(Add(wtx)); });
    EXPECT_NE(strLog.find("not in index"), std::string::npos) << strLog;
    EXPECT_EQ(pwallet->mapWallet.at(wtx.GetHash()).nSmartTime, 1000000u);
}

// ---------------------------------------------------------------------------
// Keys, scripts and the address book

TEST_F(WalletTest, NewKeysFollowTheFormatCeiling)
{
    {
        HOLD_LOCK(pwallet->cs_walletState);
        const CPubKey pubkey = pwallet->GenerateNewKey();
        EXPECT_FALSE(pubkey.IsCompressed());
        EXPECT_EQ(pwallet->GetVersion(), WALLET_FORMAT_BASE);
        // Raises only what the wallet is allowed to use. The version itself moves with the first
        // compressed key, as the next checks show.
        ASSERT_TRUE(pwallet->SetMaxVersion(WALLET_FORMAT_LATEST));
        // The ceiling cannot go below the version the wallet already has, since its file may hold
        // records of that format.
        EXPECT_FALSE(pwallet->SetMaxVersion(WALLET_FORMAT_BASE - 1));
        const CPubKey pubkeyCompressed = pwallet->GenerateNewKey();
        EXPECT_TRUE(pubkeyCompressed.IsCompressed());
        EXPECT_EQ(pwallet->GetVersion(), WALLET_FORMAT_COMPRESSED_KEYS);
        EXPECT_EQ(pwallet->nEarliestKeyTime, 1000000);

        const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(WALLET);
        // A 32-bit integer with the low byte first: 60ea0000 is 0x0000EA60, or 60000.
        EXPECT_EQ(HexStr(mapRecords.at(RecordKey(std::string("minversion")))), "60ea0000");
        // Four bytes of version, 01000000, followed by eight bytes of creation time,
        // 40420f0000000000, which is 1000000.
        EXPECT_EQ(HexStr(mapRecords.at(RecordKey(std::string("keymeta"), pubkeyCompressed))), "0100000040420f0000000000");
        EXPECT_TRUE(mapRecords.count(RecordKey(std::string("key"), pubkeyCompressed)));
    }
    // A key added without metadata gets version 1, time 0.
    CKey key;
    key.MakeNewKey(true);
    ASSERT_TRUE(pwallet->AddKey(key));
    EXPECT_EQ(HexStr(ReadWalletRecords(WALLET).at(RecordKey(std::string("keymeta"), key.GetPubKey()))),
              "010000000000000000000000");
    // Loaded back, a key of unknown time makes every rescan start at the
    // beginning: it may have been paid in any block.
    HOLD_LOCK(pwallet->cs_walletState);
    pwallet->LoadKeyMetadata(key.GetPubKey(), CKeyMetadata(0));
    // The result is 1 and not 0, because 0 is what a wallet without any key shows; see the failed
    // key write below.
    EXPECT_EQ(pwallet->nEarliestKeyTime, 1);
}

TEST_F(WalletTest, FailedKeyWriteAddsNothing)
{
    CKey key;
    key.MakeNewKey(true);
    // The file holds a record of this key already, which a key write never replaces.
    ASSERT_TRUE(CWalletDB(WALLET).WriteKey(key.GetPubKey(), CKey(key).GetPrivKey(), CKeyMetadata(5)));
    // The record written just before stays as it is, so the write fails, and with it the key and
    // its metadata must stay out of memory.
    EXPECT_FALSE(pwallet->AddKey(key));
    EXPECT_FALSE(pwallet->HaveKey(key.GetPubKey().GetID()));
    EXPECT_FALSE(pwallet->mapKeyMeta.count(key.GetPubKey().GetID()));

    InstallRefusingDb(WALLET)->fRefusePut = true;
    HOLD_LOCK(pwallet->cs_walletState);
    // The key pair exists by the time the write is refused. The exception keeps the caller from
    // handing out a key that would be lost with the next restart.
    EXPECT_THROW(pwallet->GenerateNewKey(), std::runtime_error);
    std::set<CKeyID> setKeys;
    pwallet->GetKeys(setKeys);
    EXPECT_TRUE(setKeys.empty());
    EXPECT_TRUE(pwallet->mapKeyMeta.empty());
    EXPECT_EQ(pwallet->nEarliestKeyTime, 0);
}

TEST_F(WalletTest, AddressBookNotifiesAndWritesThrough)
{
    std::vector<std::pair<std::string, ChangeType>> vNotified;
    pwallet->NotifyAddressBookChanged.connect(
        [&](CWallet*, const CPayDestination&, const std::string& strLabel, bool, ChangeType status) {
            vNotified.push_back(std::make_pair(strLabel, status));
        });
    const CKeyID keyID = pwallet->GenerateNewKey().GetID();
    EXPECT_TRUE(pwallet->SetAddressBookName(keyID, "first"));
    EXPECT_TRUE(pwallet->SetAddressBookName(keyID, "second"));
    EXPECT_TRUE(pwallet->DelAddressBookName(keyID));
    // The answer is true for a missing label too, and the change is announced again, so listeners
    // have to cope with a deletion of something they do not know.
    EXPECT_TRUE(pwallet->DelAddressBookName(keyID)); // absent: still announced
    ASSERT_EQ(vNotified.size(), 4u);
    EXPECT_EQ(vNotified[0], std::make_pair(std::string("first"), CT_NEW));
    EXPECT_EQ(vNotified[1], std::make_pair(std::string("second"), CT_UPDATED));
    EXPECT_EQ(vNotified[2].second, CT_DELETED);
    EXPECT_EQ(vNotified[3].second, CT_DELETED);

    pwallet->SetAddressBookName(keyID, "kept");
    Reload();
    EXPECT_EQ(pwallet->mapAddressBook.at(keyID), "kept");

    // A failed write changes nothing and announces nothing.
    vNotified.clear();
    InstallRefusingDb(WALLET)->fRefusePut = true;
    EXPECT_FALSE(pwallet->SetAddressBookName(keyID, "lost"));
    EXPECT_EQ(pwallet->mapAddressBook.at(keyID), "kept");

    // Without a file the change stays in memory and the answer is false.
    CWallet walletNoFile;
    EXPECT_FALSE(walletNoFile.SetAddressBookName(keyID, "memory"));
    // Here the false answer does not mean that nothing changed, unlike the failed write above: the
    // label is in memory, only not stored.
    EXPECT_EQ(walletNoFile.mapAddressBook.at(keyID), "memory");
}

TEST_F(WalletTest, DefaultKeyWriteFailureKeepsTheOldKey)
{
    const CPubKey pubkey = pwallet->GenerateNewKey();
    ASSERT_TRUE(pwallet->SetDefaultKey(pubkey));
    InstallRefusingDb(WALLET)->fRefusePut = true;
    // An empty key differs from the stored one, so a wallet that changed memory ahead of the write
    // would be caught by the next check.
    EXPECT_FALSE(pwallet->SetDefaultKey(CPubKey()));
    EXPECT_TRUE(pwallet->pubkeyDefault == pubkey);
}

// All four scripts are accepted when added, but only two survive a restart: the one paying a key
// hash and the one paying a public key. The multisig and script-hash ones are not watched after
// loading, although adding them returned true.
TEST_F(WalletTest, WatchOnlyScripts)
{
    CKey key;
    key.MakeNewKey(true);
    CScript scriptHash;
    scriptHash.SetDestination(key.GetPubKey().GetID());
    const CScript scriptPubKey = CScript() << key.GetPubKey() << OP_CHECKSIG;
    CScript scriptMultisig;
    scriptMultisig.SetMultisig(1, std::vector<CKey>{key});
    CScript scriptP2SH;
    scriptP2SH.SetDestination(CScriptID(uint160(1)));

    ASSERT_TRUE(pwallet->AddWatchOnly(scriptHash, 0, key.GetPubKey().GetID()));
    ASSERT_TRUE(pwallet->AddWatchOnly(scriptPubKey, 0, key.GetPubKey().GetID()));
    ASSERT_TRUE(pwallet->AddWatchOnly(scriptMultisig, 0, key.GetPubKey().GetID()));
    ASSERT_TRUE(pwallet->AddWatchOnly(scriptP2SH, 0, CKeyID()));
    Reload();
    EXPECT_TRUE(pwallet->HaveWatchOnly(scriptHash));
    EXPECT_TRUE(pwallet->HaveWatchOnly(scriptPubKey));
    EXPECT_FALSE(pwallet->HaveWatchOnly(scriptMultisig));
    EXPECT_FALSE(pwallet->HaveWatchOnly(scriptP2SH));
    ASSERT_TRUE(pwallet->RemoveWatchOnly(scriptHash));
    // The removal has to reach the file as well, or the script would be watched again from here
    // on.
    Reload();
    EXPECT_FALSE(pwallet->HaveWatchOnly(scriptHash));
}

// ---------------------------------------------------------------------------
// Key pool

TEST_F(WalletTest, FirstReservationFillsThePool)
{
    int64_t nIndex;
    CKeyPool keypool;
    // An empty pool is first filled to one more than its target, 100 + 1 = 101 keys at positions 1
    // to 101. Taking the lowest then leaves the full 100, positions 2 to 101.
    pwallet->ReserveKeyFromKeyPool(nIndex, keypool);
    EXPECT_EQ(nIndex, 1);
    EXPECT_EQ(pwallet->setKeyPool.size(), 100u);
    EXPECT_EQ(*pwallet->setKeyPool.begin(), 2);
    EXPECT_EQ(*pwallet->setKeyPool.rbegin(), 101);
    EXPECT_TRUE(pwallet->HaveKey(keypool.vchPubKey.GetID()));

    // Returned, it is the next one taken; kept, its record is gone.
    pwallet->ReturnKey(nIndex);
    CReserveKey reservekey(pwallet.get());
    CPubKey pubkey;
    ASSERT_TRUE(reservekey.GetReservedKey(pubkey));
    EXPECT_TRUE(pubkey == keypool.vchPubKey);
    // Makes the reservation final and deletes the record. Without this call the destructor would
    // put the entry back, and the key could be handed out a second time.
    reservekey.KeepKey();
    CKeyPool keypoolRead;
    EXPECT_FALSE(CWalletDB(WALLET).ReadPool(1, keypoolRead));
    EXPECT_EQ(pwallet->GetOldestKeyPoolTime(), 1000000);

    std::set<CKeyID> setReserve;
    pwallet->GetAllReserveKeys(setReserve);
    // One distinct key for each position: no key is in the pool twice.
    EXPECT_EQ(setReserve.size(), pwallet->setKeyPool.size());
}

TEST_F(WalletTest, AddedReserveKeyGoesAfterTheHighestIndex)
{
    mapArgs["-keypool"] = "2";
    // A target of 2 gives three entries, positions 1 to 3, so the next free position is 4.
    ASSERT_TRUE(pwallet->TopUpKeyPool());
    ASSERT_EQ(*pwallet->setKeyPool.rbegin(), 3);
    CPubKey pubkey;
    {
        HOLD_LOCK(pwallet->cs_walletState);
        pubkey = pwallet->GenerateNewKey();
    }
    EXPECT_EQ(pwallet->AddReserveKey(CKeyPool(pubkey)), 4);
    EXPECT_EQ(pwallet->setKeyPool.count(4), 1u);
    CKeyPool keypoolRead;
    ASSERT_TRUE(CWalletDB(WALLET).ReadPool(4, keypoolRead));
    EXPECT_TRUE(keypoolRead.vchPubKey == pubkey);

    InstallRefusingDb(WALLET)->fRefusePut = true;
    try {
        pwallet->AddReserveKey(CKeyPool(pubkey));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "AddReserveKey() : writing added key failed");
    }
    // Position 5 was never stored, so it must not be in the set either; a later reservation would
    // look for a record that does not exist.
    EXPECT_EQ(pwallet->setKeyPool.size(), 4u);
    EXPECT_EQ(*pwallet->setKeyPool.rbegin(), 4);
}

TEST_F(WalletTest, PoolSizeZeroKeepsOneEntry)
{
    mapArgs["-keypool"] = "0";
    ASSERT_TRUE(pwallet->TopUpKeyPool());
    // Topping up goes to the target plus one, so even a target of 0 leaves one key to hand out.
    EXPECT_EQ(pwallet->setKeyPool.size(), 1u);
    ASSERT_TRUE(pwallet->NewKeyPool());
    // A new pool is filled to the target itself, without the extra entry: for 0 that is nothing.
    EXPECT_TRUE(pwallet->setKeyPool.empty());
}

TEST_F(WalletTest, ReturnedIndexIsTheLowest)
{
    mapArgs["-keypool"] = "4";
    for (int64_t nExpected = 1; nExpected <= 5; nExpected++) {
        int64_t nIndex;
        CKeyPool keypool;
        pwallet->ReserveKeyFromKeyPool(nIndex, keypool);
        ASSERT_EQ(nIndex, nExpected);
        // Positions 1 to 4 are used up, while 5 stays reserved after the loop, neither kept nor
        // returned.
        if (nIndex != 5) pwallet->KeepKey(nIndex);
    }
    pwallet->ReturnKey(5);
    int64_t nIndex;
    CKeyPool keypool;
    pwallet->ReserveKeyFromKeyPool(nIndex, keypool);
    // Refilling goes on above the highest position used, at 6 and up, so the returned 5 is the
    // lowest and goes out first.
    EXPECT_EQ(nIndex, 5);
}

TEST_F(WalletTest, ReservedKeyComesBackAfterARestart)
{
    mapArgs["-keypool"] = "3";
    int64_t nIndex;
    CKeyPool keypool;
    pwallet->ReserveKeyFromKeyPool(nIndex, keypool);
    ASSERT_EQ(nIndex, 1);
    {
        // Destroyed while the node shuts down, a reservation keeps its entry.
        CReserveKey reservekey(pwallet.get());
        CPubKey pubkey;
        ASSERT_TRUE(reservekey.GetReservedKey(pubkey));
        // Set within the block so that the destructor of the reservation already sees it: it then
        // neither deletes the record nor puts the position back into the set.
        fShutdown = true;
    }
    fShutdown = false;
    EXPECT_FALSE(pwallet->setKeyPool.count(1));
    EXPECT_FALSE(pwallet->setKeyPool.count(2));
    Reload();
    // A reservation exists only in memory. Neither key was kept, so both records are still in the
    // file and loading makes them available again.
    EXPECT_TRUE(pwallet->setKeyPool.count(1));
    EXPECT_TRUE(pwallet->setKeyPool.count(2));
}

TEST_F(WalletTest, PoolTargetHasACeiling)
{
    struct Case {
        const char* pszOption;
        // A size of 0 means that the option decides; any other size takes precedence over it, as 7
        // does over "5". Negative options count as 0, and both sources are cut at the ceiling.
        unsigned int nSize;
        unsigned int nExpected;
    };
    const Case cases[] = {
        {nullptr, 0, DEFAULT_KEYPOOL_SIZE},
        {"-5", 0, 0},
        {"250", 0, 250},
        {"99999999999", 0, MAX_KEYPOOL_SIZE},
        {"5", 7, 7},
        {"5", 0xFFFFFFFF, MAX_KEYPOOL_SIZE},
    };
    for (const Case& c : cases) {
        if (c.pszOption)
            mapArgs["-keypool"] = c.pszOption;
        else
            mapArgs.erase("-keypool");
        EXPECT_EQ(CWallet::KeyPoolTarget(c.nSize), c.nExpected) << (c.pszOption ? c.pszOption : "default") << " " << c.nSize;
    }
}

// With the pool empty and the wallet locked, a reservation falls back to the
// default key and, without one, fails cleanly.
TEST_F(WalletTest, EmptyPoolOfALockedWallet)
{
    mapArgs["-keypool"] = "0";
    ASSERT_TRUE(pwallet->EncryptWallet("pass"));
    ASSERT_TRUE(pwallet->IsLocked());
    int64_t nIndex;
    CKeyPool keypool;
    pwallet->ReserveKeyFromKeyPool(nIndex, keypool);
    // Position -1 says that nothing was reserved. Callers have to check for it before using the
    // key.
    EXPECT_EQ(nIndex, -1);

    CPubKey pubkey;
    {
        CReserveKey reservekey(pwallet.get());
        // The fallback is logged before it is known whether there is a default key, so the message
        // appears although the call fails.
        std::string strLog = CaptureLog([&] { EXPECT_FALSE(reservekey.GetReservedKey(pubkey)); });
        EXPECT_NE(strLog.find("Using default key instead of a new key"), std::string::npos);
    }
    EXPECT_FALSE(pwallet->GetKeyFromPool(pubkey, true));
    EXPECT_FALSE(pwallet->GetKeyFromPool(pubkey, false));
    // An empty pool has no oldest key and reports the current time, not 0.
    EXPECT_EQ(pwallet->GetOldestKeyPoolTime(), 1000000);

    ASSERT_TRUE(pwallet->Unlock("pass"));
    // A key can only be made while the wallet is unlocked, since its secret has to be encrypted
    // before it is stored. The pool stays empty: this key goes to the address side only, as the
    // default.
    const CPubKey pubkeyDefault = pwallet->GenerateNewKey();
    ASSERT_TRUE(pwallet->SetDefaultKey(pubkeyDefault));
    pwallet->Lock();
    {
        CReserveKey reservekey(pwallet.get());
        CQuietLog quiet;
        ASSERT_TRUE(reservekey.GetReservedKey(pubkey));
        EXPECT_TRUE(pubkey == pubkeyDefault);
    }
    EXPECT_TRUE(pwallet->GetKeyFromPool(pubkey, true));
    EXPECT_TRUE(pubkey == pubkeyDefault);
    // The second argument permits falling back to the default key. With false the caller insists
    // on an unused one, and there is none.
    EXPECT_FALSE(pwallet->GetKeyFromPool(pubkey, false));
}

// A locked wallet cannot write a new pool, so it must keep the one it has.
TEST_F(WalletTest, NewPoolOfALockedWalletKeepsTheOldOne)
{
    mapArgs["-keypool"] = "3";
    ASSERT_TRUE(pwallet->EncryptWallet("pass"));
    // A copy, not a reference: the comparison below needs the positions as they were before the
    // attempt.
    const std::set<int64_t> setBefore = pwallet->setKeyPool;
    ASSERT_EQ(setBefore.size(), 3u);
    // The wallet has to refuse before it deletes the first old entry. If it emptied the pool
    // first, it would be left with nothing until the next unlock.
    EXPECT_FALSE(pwallet->NewKeyPool());
    EXPECT_EQ(pwallet->setKeyPool, setBefore);
    EXPECT_FALSE(pwallet->TopUpKeyPool());
    Reload();
    EXPECT_EQ(pwallet->setKeyPool, setBefore);
}

// ---------------------------------------------------------------------------
// Encryption

TEST(WalletCalibrationTest, IterationCounts)
{
    // The expected counts aim at 100 ms, average two estimates and never go below 25000. With runs
    // of 10 and 200 ms, the first estimate is 25000 * 100 / 10 = 250000, the second 250000 * 100 /
    // 200 = 125000, and their average 187500.
    struct Case {
        const char* pszName;
        bool fFromStored;
        unsigned int nStored;
        int64_t nTime1;
        int64_t nTime2;
        unsigned int nExpected;
    };
    const Case cases[] = {
        {"100 ms already", false, 0, 100, 100, 25000},
        {"ten times faster", false, 0, 10, 100, 250000},
        {"second run slower", false, 0, 10, 200, 187500},
        {"first run unmeasurable", false, 0, 0, 50, 25000},
        {"second run unmeasurable", false, 0, 10, 0, 25000},
        {"slow machine", false, 0, 1000, 1000, 25000},
        {"from a stored count", true, 40000, 20, 100, 200000},
        {"estimate beyond 32 bits", true, 4000000000u, 1, 1, 0xFFFFFFFFu},
        {"product beyond 32 bits", true, 50000000, 100, 100, 50000000},
    };
    for (const Case& c : cases) {
        std::vector<unsigned int> vRuns;
        // Stands in for the timed derivation: it notes the count asked for and returns the time
        // from the table, so the result does not depend on the machine.
        const unsigned int nResult = CalibrateDeriveIterations(c.fFromStored, c.nStored, [&](unsigned int nIterations) {
            vRuns.push_back(nIterations);
            return vRuns.size() == 1 ? c.nTime1 : c.nTime2;
        });
        EXPECT_EQ(nResult, c.nExpected) << c.pszName;
        ASSERT_EQ(vRuns.size(), 2u) << c.pszName;
        // The first run uses the stored count if there is one and 25000 otherwise. For 50000000
        // the product with 100 is 5000000000, more than 32 bits hold, and still has to come out
        // right.
        EXPECT_EQ(vRuns[0], c.fFromStored ? c.nStored : 25000u) << c.pszName;
    }
}

namespace {

// Every 32-byte secret of the wallet's plain keys.
std::vector<std::string> Secrets(const CWallet& wallet)
{
    std::vector<std::string> vSecrets;
    std::set<CKeyID> setKeys;
    wallet.GetKeys(setKeys);
    for (const CKeyID& keyID : setKeys) {
        CKey key;
        // Works only while the wallet is unencrypted or unlocked; for a locked one each key would
        // be reported as a failure.
        EXPECT_TRUE(wallet.GetKey(keyID, key));
        bool fCompressed;
        const CSecret secret = key.GetSecret(fCompressed);
        // Built from a range rather than a C string, so zero bytes within a secret do not cut it
        // short.
        vSecrets.push_back(std::string(secret.begin(), secret.end()));
    }
    return vSecrets;
}

// Whether any file under path holds one of the secrets.
std::string FileHoldingASecret(const fs::path& path, const std::vector<std::string>& vSecrets)
{
    // A default-constructed iterator marks the end. The walk is recursive because the database
    // logs, in a directory below, can hold keys as well as the wallet file.
    for (fs::recursive_directory_iterator it(path), end; it != end; ++it) {
        if (!fs::is_regular_file(it->path())) continue;
        const std::string strData = ReadFile(it->path());
        for (const std::string& strSecret : vSecrets)
            if (strData.find(strSecret) != std::string::npos) return it->path().string();
    }
    return "";
}

} // namespace

TEST_F(WalletTest, EncryptionLeavesNoSecretOnDisk)
{
    mapArgs["-keypool"] = "10";
    ASSERT_TRUE(pwallet->TopUpKeyPool());
    for (int i = 0; i < 20; i++) pwallet->SetAddressBookName(pwallet->GenerateNewKey().GetID(), strprintf("label %d", i));
    const std::vector<std::string> vSecrets = Secrets(*pwallet);
    // Twenty labelled keys and eleven from the pool, whose target of 10 is topped up by one more.
    ASSERT_EQ(vSecrets.size(), 31u);
    pdir->Restart(); // the keys are in the file and the logs now
    // The search has to find the plain keys now; otherwise finding none after the encryption would
    // prove nothing.
    ASSERT_NE(FileHoldingASecret(pdir->Path(), vSecrets), "");

    ASSERT_TRUE(pwallet->EncryptWallet("correct horse"));
    EXPECT_TRUE(pwallet->IsLocked());
    EXPECT_FALSE(pwallet->EncryptWallet("again"));
    pdir->Restart();
    EXPECT_EQ(FileHoldingASecret(pdir->Path(), vSecrets), "");

    const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(WALLET);
    size_t nMasterKeys = 0, nPlain = 0, nCrypted = 0;
    for (const auto& item : mapRecords) {
        // A record key starts with its type as a string, which is all that is read here; the rest
        // of the key is left in the stream.
        CDataStream ss(item.first, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        std::string strType;
        ss >> strType;
        if (strType == "mkey") nMasterKeys++;
        if (strType == "key" || strType == "wkey") nPlain++;
        if (strType == "ckey") nCrypted++;
    }
    EXPECT_EQ(nMasterKeys, 1u);
    EXPECT_TRUE(mapRecords.count(RecordKey(std::string("mkey"), 1u)));
    EXPECT_EQ(nPlain, 0u);
    EXPECT_EQ(nCrypted, 31u + 10u); // the former keys and a fresh pool
    CMasterKey masterKey;
    ASSERT_TRUE(CWalletDB(WALLET).Read(std::make_pair(std::string("mkey"), 1u), masterKey));
    // The count depends on the speed of the machine, so only its lower bound can be checked.
    EXPECT_GE(masterKey.nDeriveIterations, 25000u);
    EXPECT_EQ(masterKey.nDeriveMethod, 0u);
    EXPECT_EQ(masterKey.vchPassSalt.size(), 8u);
    int nMinVersion = 0;
    ASSERT_TRUE(CWalletDB(WALLET).Read(std::string("minversion"), nMinVersion));
    EXPECT_GE(nMinVersion, WALLET_FORMAT_ENCRYPTION);
    EXPECT_EQ(pwallet->setKeyPool.size(), 10u);

    // Only the encrypted form is in the file, so a freshly loaded wallet is locked until the
    // passphrase is given.
    Reload();
    EXPECT_TRUE(pwallet->IsLocked());
    EXPECT_FALSE(pwallet->Unlock("wrong horse"));
    EXPECT_TRUE(pwallet->IsLocked());
    // The check tells the passphrase, locked or unlocked, and changes neither.
    EXPECT_FALSE(pwallet->CheckPassphrase("wrong horse"));
    EXPECT_TRUE(pwallet->CheckPassphrase("correct horse"));
    EXPECT_TRUE(pwallet->IsLocked());
    EXPECT_TRUE(pwallet->Unlock("correct horse"));
    EXPECT_FALSE(pwallet->Unlock("correct horse")); // not locked any more
    EXPECT_FALSE(pwallet->CheckPassphrase("wrong horse"));
    EXPECT_FALSE(pwallet->IsLocked());
    EXPECT_TRUE(pwallet->CheckPassphrase("correct horse"));
    EXPECT_FALSE(pwallet->IsLocked());
    // The 31 former keys and the 10 of the new pool can all be decrypted again with the one
    // passphrase.
    EXPECT_EQ(Secrets(*pwallet).size(), 41u);
}

TEST_F(WalletTest, PassphraseChange)
{
    mapArgs["-keypool"] = "1";
    // Without encryption there is nothing to unlock: every passphrase fails, the empty one
    // included, and trying must not turn encryption on.
    EXPECT_FALSE(pwallet->Unlock("anything")); // not encrypted
    EXPECT_FALSE(pwallet->CheckPassphrase(""));
    EXPECT_FALSE(pwallet->ChangeWalletPassphrase("a", "b"));
    EXPECT_FALSE(pwallet->IsEncrypted());
    ASSERT_TRUE(pwallet->EncryptWallet("old"));

    // Locked, it stays locked; unlocked, unlocked.
    EXPECT_TRUE(pwallet->ChangeWalletPassphrase("old", "new"));
    EXPECT_TRUE(pwallet->IsLocked());
    ASSERT_TRUE(pwallet->Unlock("new"));
    EXPECT_TRUE(pwallet->ChangeWalletPassphrase("new", "newer"));
    EXPECT_FALSE(pwallet->IsLocked());
    // A wrong old passphrase fails and locks.
    EXPECT_FALSE(pwallet->ChangeWalletPassphrase("new", "x"));
    EXPECT_TRUE(pwallet->IsLocked());

    Reload();
    EXPECT_FALSE(pwallet->Unlock("old"));
    EXPECT_FALSE(pwallet->Unlock("new"));
    EXPECT_TRUE(pwallet->Unlock("newer"));
    // The master key is still number 1 after two changes: a new passphrase replaces its record
    // rather than adding another, and the lower bound of the count holds for it too.
    EXPECT_GE(pwallet->mapCryptMasterKeys.at(1).nDeriveIterations, 25000u);
}

// A new passphrase whose master-key record cannot be written is no change:
// after a restart only the old passphrase would open the wallet.
TEST_F(WalletTest, PassphraseChangeThatCannotBeWrittenKeepsTheOldOne)
{
    mapArgs["-keypool"] = "1";
    ASSERT_TRUE(pwallet->EncryptWallet("old"));
    // Copied by value, so that the comparison after the failed change does not look at the same
    // object twice.
    const CMasterKey masterKeyBefore = pwallet->mapCryptMasterKeys.at(1);
    InstallRefusingDb(WALLET)->fRefusePut = true;
    EXPECT_FALSE(pwallet->ChangeWalletPassphrase("old", "new"));
    EXPECT_TRUE(pwallet->IsLocked());
    EXPECT_TRUE(pwallet->mapCryptMasterKeys.at(1).vchEncryptedKey == masterKeyBefore.vchEncryptedKey);
    EXPECT_EQ(pwallet->mapCryptMasterKeys.at(1).nDeriveIterations, masterKeyBefore.nDeriveIterations);
    EXPECT_FALSE(pwallet->Unlock("new"));
    EXPECT_TRUE(pwallet->Unlock("old"));
}

// A master key that does not reach the file must not be used for the keys.
TEST_F(WalletTest, EncryptionWhoseMasterKeyCannotBeWrittenChangesNothing)
{
    pwallet->GenerateNewKey();
    InstallRefusingDb(WALLET)->fRefusePut = true;
    EXPECT_FALSE(pwallet->EncryptWallet("pass"));
    EXPECT_FALSE(pwallet->IsEncrypted());
    EXPECT_TRUE(pwallet->mapCryptMasterKeys.empty());
    EXPECT_EQ(pwallet->nTopMasterKeyId, 0u);
    // The pointer to the database of a running encryption has to be cleared on this way out as
    // well, or later key writes would go to an object that no longer exists.
    EXPECT_EQ(pwallet->pEncryptingDb, nullptr);
    EXPECT_EQ(Secrets(*pwallet).size(), 1u);
}

// A wallet file kept behind a symbolic link (on another volume, say) is
// rewritten where it lives: the link stays as the user made it, and its
// target, not a new file in the data directory, gets the encrypted copy, so
// no plain key stays behind in it.
TEST_F(WalletTest, EncryptionRewritesTheTargetOfALinkedWalletFile)
{
    mapArgs["-keypool"] = "2";
    struct Case {
        const char* pszName;
        bool fAbsolute;
        bool fChained; // a link to a link to the file
    };
    const Case vCases[] = {{"relative link", false, false}, {"absolute link", true, false}, {"chained links", false, true}};
    for (const Case& c : vCases) {
        pwallet.reset();
        // The environment has to let go of its files before they are removed from under it.
        pdir->Restart();
        fs::remove_all(pdir->FilePath("volume"));
        fs::remove(pdir->FilePath(WALLET));
        // The logs belong to the wallet file just deleted. Each case starts without them, so that
        // neither old log records nor old secrets carry over.
        fs::remove_all(pdir->FilePath("database"));
        pwallet = LoadWallet();
        for (int i = 0; i < 10; i++) pwallet->SetAddressBookName(pwallet->GenerateNewKey().GetID(), strprintf("key %d", i));
        const std::vector<std::string> vSecrets = Secrets(*pwallet);
        pwallet.reset();
        // The file has to stand on its own before it is moved: after the restart its contents no
        // longer depend on logs that know it under the old name.
        pdir->Restart();

        fs::create_directories(pdir->FilePath("volume"));
        const fs::path pathTarget = pdir->FilePath("volume") / "kept.dat";
        fs::rename(pdir->FilePath(WALLET), pathTarget);
        // A relative link is read from the directory it lies in, not from the working directory,
        // so the text is just volume/kept.dat.
        const fs::path pathLinked = c.fAbsolute ? pathTarget : fs::path("volume") / "kept.dat";
        if (c.fChained) {
            fs::create_symlink("kept.dat", pdir->FilePath("volume") / "current.dat");
            fs::create_symlink(fs::path("volume") / "current.dat", pdir->FilePath(WALLET));
        } else {
            fs::create_symlink(pathLinked, pdir->FilePath(WALLET));
        }
        const fs::path pathLinkText = fs::read_symlink(pdir->FilePath(WALLET));
        pwallet = LoadWallet();
        // Confirms that the wallet was opened through the link and that its target does hold plain
        // keys before the encryption.
        ASSERT_NE(ReadFile(pathTarget).find(vSecrets[0]), std::string::npos) << c.pszName;

        ASSERT_TRUE(pwallet->EncryptWallet("linked pass")) << c.pszName;
        pdir->Restart();
        EXPECT_TRUE(fs::is_symlink(pdir->FilePath(WALLET))) << c.pszName;
        // read_symlink throws on anything but a link, so an empty path stands in if the link was
        // replaced; the check then fails without ending the test.
        EXPECT_EQ(fs::is_symlink(pdir->FilePath(WALLET)) ? fs::read_symlink(pdir->FilePath(WALLET)) : fs::path(), pathLinkText)
            << c.pszName;
        EXPECT_TRUE(!c.fChained || fs::is_symlink(pdir->FilePath("volume") / "current.dat")) << c.pszName;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pathTarget))) << c.pszName;
        EXPECT_EQ(FileHoldingASecret(pdir->Path(), vSecrets), "") << c.pszName;
        // The temporary copy may be left neither beside the target nor beside the link.
        EXPECT_FALSE(fs::exists(pathTarget.string() + ".rewrite")) << c.pszName;
        EXPECT_FALSE(fs::exists(pdir->FilePath("wallet.dat.rewrite"))) << c.pszName;
        Reload();
        EXPECT_TRUE(pwallet->IsEncrypted()) << c.pszName;
        EXPECT_TRUE(pwallet->Unlock("linked pass")) << c.pszName;
        EXPECT_EQ(Secrets(*pwallet).size(), vSecrets.size() + 2) << c.pszName; // and the new pool
    }
}

TEST_F(WalletTest, EncryptionWhoseRewriteFailsWarns)
{
    mapArgs["-keypool"] = "1";
    // A directory that is not empty occupies the name of the temporary copy, so the rewrite can
    // neither create its file there nor simply remove what is in the way.
    fs::create_directories(pdir->FilePath("wallet.dat.rewrite") / "in-the-way");
    SetMiscWarning("");
    // The encryption itself still counts as done: the wallet is encrypted and locked, and only the
    // leftover data in the file calls for the warning.
    std::string strLog = CaptureLog([&] { EXPECT_TRUE(pwallet->EncryptWallet("pass")); });
    EXPECT_NE(strLog.find("Warning: the wallet file could not be rewritten"), std::string::npos) << strLog;
    EXPECT_NE(GetMiscWarning().find("unencrypted keys may remain on disk"), std::string::npos);
    SetMiscWarning("");
    EXPECT_TRUE(pwallet->IsLocked());
}

// ---------------------------------------------------------------------------
// Flushing and backups

TEST_F(WalletTest, FlushPassWaitsForQuietAndIdleFiles)
{
    CWalletFlushState state{nWalletDBUpdated, nWalletDBUpdated, GetTime()};
    pwallet->SetAddressBookName(CKeyID(uint160(1)), "change");
    // The first pass only notices the change and restarts the quiet period. At 1000001 a single
    // second has gone by, still too few; at 1000002 the period is over and only a file in use can
    // hold the flush back.
    EXPECT_FALSE(FlushWalletDBPass(WALLET, state));
    SetMockTime(1000001);
    EXPECT_FALSE(FlushWalletDBPass(WALLET, state));
    SetMockTime(1000002);
    {
        // Any file in use holds the flush back, not only the wallet's.
        CWalletDB dbOther("other.dat", "cr+");
        EXPECT_FALSE(FlushWalletDBPass(WALLET, state));
    }
    std::string strLog = CaptureLog([&] { EXPECT_TRUE(FlushWalletDBPass(WALLET, state)); });
    EXPECT_NE(strLog.find("Flushing wallet.dat\nFlushed wallet.dat "), std::string::npos) << strLog;
    {
        HOLD_LOCK(tovdb.cs_dbEnvFiles);
        // After the pass the file is neither counted as used nor kept open, so it can be copied or
        // moved; the next access opens it anew.
        EXPECT_FALSE(tovdb.mapFileUseCount.count(WALLET));
        EXPECT_FALSE(tovdb.mapOpenDb.count(WALLET));
    }
    // Far past the quiet period, so that the missing change alone can be what stops the pass.
    SetMockTime(1000010);
    EXPECT_FALSE(FlushWalletDBPass(WALLET, state)); // no change since
}

TEST_F(WalletTest, BackupToAFileOrADirectory)
{
    pwallet->SetAddressBookName(pwallet->GenerateNewKey().GetID(), "backed up");
    const fs::path pathDir = pdir->FilePath("backups");
    fs::create_directory(pathDir);
    // Given a directory, the backup takes the wallet's own file name within it.
    ASSERT_TRUE(BackupWallet(*pwallet, pathDir.string()));
    // An existing file at the destination is replaced as a whole; none of the old content may be
    // left.
    ASSERT_TRUE(WriteFile(pdir->FilePath("copy.dat"), "old content"));
    ASSERT_TRUE(BackupWallet(*pwallet, pdir->FilePath("copy.dat").string()));
    // The backup left the file closed and detached, as the copies are.
    const std::string strWallet = ReadFile(pdir->FilePath(WALLET));
    EXPECT_EQ(ReadFile(pathDir / WALLET), strWallet);
    EXPECT_EQ(ReadFile(pdir->FilePath("copy.dat")), strWallet);
    EXPECT_FALSE(fs::exists(pdir->FilePath("copy.dat.tmp")));

    CWallet walletNoFile;
    EXPECT_FALSE(BackupWallet(walletNoFile, pathDir.string()));
    // While the node shuts down the backup gives up and reports failure. The flag belongs to the
    // whole process, so it is cleared right after.
    fShutdown = true;
    EXPECT_FALSE(BackupWallet(*pwallet, pathDir.string()));
    fShutdown = false;
}

// A backup onto the wallet file itself, under whatever name, would truncate it.
TEST_F(WalletTest, BackupOntoTheWalletItselfIsRefused)
{
    pwallet->SetAddressBookName(pwallet->GenerateNewKey().GetID(), "precious");
    // Brings the label into the file first, so that the bytes compared below are the complete
    // wallet.
    tovdb.Flush(false);
    const std::string strWallet = ReadFile(pdir->FilePath(WALLET));
    fs::create_symlink(pdir->FilePath(WALLET), pdir->FilePath("link.dat"));
    // Four ways of naming the same file: its path, its directory, to which the file name would be
    // added, a path with a dot in it, and a symbolic link. Comparing the strings would catch only
    // the first.
    for (const std::string& strDest : {pdir->FilePath(WALLET).string(), pdir->Path().string(),
                                       (pdir->Path() / "." / WALLET).string(), pdir->FilePath("link.dat").string()}) {
        std::string strLog = CaptureLog([&] { EXPECT_FALSE(BackupWallet(*pwallet, strDest)); });
        EXPECT_NE(strLog.find("the destination is the wallet file itself"), std::string::npos) << strDest;
        EXPECT_EQ(ReadFile(pdir->FilePath(WALLET)), strWallet) << strDest;
    }
    Reload();
    EXPECT_EQ(pwallet->mapAddressBook.size(), 1u);
}

// ---------------------------------------------------------------------------
// The RPC dispatcher's locks

namespace {

// Reports from inside a command whether the calling thread has the wallet lock, so the test sees
// what the dispatcher took before the call. pwalletMain has to be set.
json::Value HoldsWalletLock(const json::Array&, bool) { return pwalletMain->cs_walletState.IsHeldByCurrentThread(); }

// Both names lead to the same function and differ only in the last flag, with which a command asks
// to be run without the dispatcher's locks.
const CRPCCommand vWalletLockCommands[] = {
    {"holdswallet", &HoldsWalletLock, true, false},
    {"holdswalletfree", &HoldsWalletLock, true, true},
};

} // namespace

TEST_F(WalletTest, DispatcherHoldsTheWalletLockAfterTheChainLock)
{
    const CRPCTable table(std::begin(vWalletLockCommands), std::end(vWalletLockCommands));
    // Only lent: the fixture goes on owning the wallet, so the global pointer is cleared again
    // before TearDown destroys it.
    pwalletMain = pwallet.get();
    EXPECT_EQ(table.execute("holdswallet", json::Array()), json::Value(true));
    EXPECT_EQ(table.execute("holdswalletfree", json::Array()), json::Value(false));
    // The lock lasts for the command only; it is released by the time execute returns.
    EXPECT_FALSE(pwallet->cs_walletState.IsHeldByCurrentThread());
    pwalletMain = nullptr;

    // Goes through the node's real command table. The argument true sets the flag for detaching
    // the database files, which would otherwise apply to later tests too and is therefore put
    // back.
    tableRPC.execute("stop", json::Array{json::Value(true)});
    EXPECT_TRUE(tovdb.fDetachDbFiles);
    tovdb.fDetachDbFiles = false;
}
