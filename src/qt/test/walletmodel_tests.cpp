// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The wallet model: unlock contexts over every lock state, notifications from
// node threads (also while the model goes away), the balance poll, and the
// stake-for-charity settings in the wallet file.

#include "qttest_util.h"

#include "base58.h"
#include "key.h"
#include "main.h"
#include "optionsmodel.h"
#include "sync.h"
#include "test/wallet_fixture.h"
#include "wallet.h"
#include "walletdb.h"
#include "walletmodel.h"

#include <QSignalSpy>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

// Not a static object: the page locker it allocates through may not exist yet.
SecureText Pass() { return SecureText("correct horse battery"); }

// A new compressed key, added to wallet.
CKey AddNewKey(CWallet& wallet)
{
    CKey key;
    key.MakeNewKey(true);
    if (!wallet.AddKey(key)) throw std::runtime_error("AddKey failed");
    return key;
}

// A transaction of someone else that pays nValue to key: unconfirmed credit.
CWalletTx CreditTo(const CWallet& wallet, const CKey& key, int64_t nValue, uint32_t nSeed)
{
    CTransaction tx;
    tx.nTime = 1400000000 + nSeed;
    tx.vin.resize(1);
    tx.vin[0].prevout = COutPoint(uint256(nSeed + 1), 0);
    tx.vout.resize(1);
    tx.vout[0].nValue = nValue;
    tx.vout[0].scriptPubKey.SetDestination(key.GetPubKey().GetID());
    return CWalletTx(&wallet, tx);
}

} // namespace

class WalletModelTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void requestUnlockCases();
    void transferredContextRelocksOnce();
    void encryptionAndLocking();
    void passphraseChangeKeepsStakingOnlyUnlock();
    void notificationsFromNodeThread();
    void notificationInFlightAtDestruction();
    void keyStoreStatusAnnouncedOnChange();
    void pollAnnouncesChangedBalancesOnly();
    void getOutputsSkipsUnknownAndUnplaced();
    void coinLockingLocksNothing();
    void backupFailureNamesItsCause();
    void stakeForCharityStoredInFile();
    void stakeForCharityWriteFailureReported();

private:
    OptionsModel* optionsModel = nullptr;
};

void WalletModelTests::init()
{
    nBestHeight = -1;
    fWalletUnlockStakingOnly = false;
    if (!optionsModel) optionsModel = new OptionsModel(this);
}

void WalletModelTests::requestUnlockCases()
{
    enum State { Plain, Locked, LockedFlagSet, Unlocked, StakingOnly };
    enum Answer { None, Unlock, WrongThenCancel, Cancel };
    struct Case {
        const char* pszName;
        State state;
        Answer answer; // what the passphrase dialog does inside requireUnlock
        int nRequired;
        bool fUsable;
        bool fLockedAfter;      // once the context has ended
        bool fStakingOnlyAfter; // likewise
    };
    const Case vCases[] = {
        {"plain", Plain, None, 0, true, false, false},
        {"locked, then unlocked", Locked, Unlock, 1, true, true, false},
        {"locked, cancelled", Locked, Cancel, 1, false, true, false},
        {"unlocked", Unlocked, None, 0, true, false, false},
        // A staking-only unlock asks for the passphrase, stays open for staking
        // while it asks and is what the wallet returns to, whatever the answer.
        {"staking only, then unlocked", StakingOnly, Unlock, 1, true, false, true},
        {"staking only, wrong passphrase", StakingOnly, WrongThenCancel, 1, false, false, true},
        {"staking only, cancelled", StakingOnly, Cancel, 1, false, false, true},
        {"locked with the flag still set", LockedFlagSet, Unlock, 1, true, true, false},
    };
    CWallet plainWallet;
    CWallet cryptWallet;
    QVERIFY(cryptWallet.EncryptWallet(Pass()));
    for (const Case& c : vCases) {
        CWallet& wallet = c.state == Plain ? plainWallet : cryptWallet;
        WalletModel model(&wallet, optionsModel);
        if (c.state != Plain) {
            model.setWalletLocked(true);
            if (c.state != Locked && c.state != LockedFlagSet) QVERIFY(model.setWalletLocked(false, Pass()));
        }
        fWalletUnlockStakingOnly = c.state == StakingOnly || c.state == LockedFlagSet;
        int nRequired = 0;
        connect(&model, &WalletModel::requireUnlock, [&]() {
            nRequired++;
            QVERIFY2((model.getEncryptionStatus() == WalletModel::EncryptedLocked) == (c.state != StakingOnly),
                     c.pszName);
            QVERIFY2(fWalletUnlockStakingOnly == (c.state == StakingOnly), c.pszName);
            if (c.answer == WrongThenCancel) QVERIFY2(!model.setWalletLocked(false, SecureText("wrong")), c.pszName);
            // The dialog in its full-unlock mode clears the flag when it unlocks.
            if (c.answer == Unlock) {
                QVERIFY2(model.setWalletLocked(false, Pass()), c.pszName);
                fWalletUnlockStakingOnly = false;
            }
        });
        {
            const WalletModel::UnlockContext ctx(model.requestUnlock());
            QVERIFY2(nRequired == c.nRequired, c.pszName);
            QVERIFY2(ctx.isUsable() == c.fUsable, c.pszName);
            if (c.fUsable) QVERIFY2(model.getEncryptionStatus() != WalletModel::EncryptedLocked, c.pszName);
        }
        QVERIFY2((model.getEncryptionStatus() == WalletModel::EncryptedLocked) == c.fLockedAfter, c.pszName);
        QVERIFY2(fWalletUnlockStakingOnly == c.fStakingOnlyAfter, c.pszName);
    }
}

void WalletModelTests::transferredContextRelocksOnce()
{
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    connect(&model, &WalletModel::requireUnlock, [&]() { QVERIFY(model.setWalletLocked(false, Pass())); });
    int nLocks = 0;
    boost::signals2::scoped_connection counter(wallet.NotifyKeyStoreStatusChanged.connect([&](CCryptoKeyStore*) {
        if (wallet.IsLocked()) nLocks++;
    }));

    std::optional<WalletModel::UnlockContext> first(model.requestUnlock());
    QVERIFY(first->isUsable());
    std::optional<WalletModel::UnlockContext> second(*first);
    QVERIFY(second->isUsable());
    first.reset();
    QCOMPARE(nLocks, 0);
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedUnlocked);
    // Marked for staking only meanwhile: the relock ends that mode as well.
    fWalletUnlockStakingOnly = true;
    second.reset();
    QCOMPARE(nLocks, 1);
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedLocked);
    QVERIFY(!fWalletUnlockStakingOnly);
}

void WalletModelTests::encryptionAndLocking()
{
    CWallet wallet;
    WalletModel model(&wallet, optionsModel);
    const CKey key = AddNewKey(wallet);
    QCOMPARE(model.getEncryptionStatus(), WalletModel::NotEncrypted);
    // Plain keys cannot be locked away.
    QVERIFY(!model.setWalletLocked(true));
    // Decryption is not offered, whatever the passphrase.
    QVERIFY(!model.setWalletEncrypted(false, Pass()));
    QCOMPARE(model.getEncryptionStatus(), WalletModel::NotEncrypted);

    QVERIFY(model.setWalletEncrypted(true, Pass()));
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedLocked);
    QVERIFY(!model.setWalletEncrypted(false, Pass()));
    QVERIFY(!model.setWalletLocked(false, SecureText("wrong")));
    QVERIFY(model.setWalletLocked(false, Pass()));
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedUnlocked);
    // Locking ends a staking-only unlock with it.
    fWalletUnlockStakingOnly = true;
    QVERIFY(model.setWalletLocked(true));
    QVERIFY(!fWalletUnlockStakingOnly);
    QVERIFY(model.setWalletLocked(false, Pass()));
    CPubKey pubkey;
    QVERIFY(model.getPubKey(key.GetPubKey().GetID(), pubkey));
    QVERIFY(pubkey == key.GetPubKey());
    QVERIFY(model.isMine(CTovrikAddress(key.GetPubKey().GetID())));
    CKey other;
    other.MakeNewKey(true);
    QVERIFY(!model.isMine(CTovrikAddress(other.GetPubKey().GetID())));
    QVERIFY(!model.getPubKey(other.GetPubKey().GetID(), pubkey));

    // A passphrase change leaves the wallet locked, under the new passphrase.
    const SecureText strNew("new passphrase");
    QVERIFY(!model.changePassphrase(SecureText("wrong"), strNew));
    QVERIFY(model.changePassphrase(Pass(), strNew));
    QCOMPARE(model.getEncryptionStatus(), WalletModel::EncryptedLocked);
    QVERIFY(!model.setWalletLocked(false, Pass()));
    QVERIFY(model.setWalletLocked(false, strNew));
}

void WalletModelTests::passphraseChangeKeepsStakingOnlyUnlock()
{
    // A staking-only unlock outlives a change of the passphrase whatever its
    // answer; any other unlock ends with it, as before.
    enum State { Locked, FullyUnlocked, StakingOnly };
    enum Answer { Right, Wrong, WriteFails };
    struct Case {
        const char* pszName;
        State state;
        Answer answer;
        bool fLockedAfter;
    };
    const Case vCases[] = {
        {"staking only, right", StakingOnly, Right, false},
        {"staking only, wrong", StakingOnly, Wrong, false},
        {"staking only, not written", StakingOnly, WriteFails, false},
        {"fully unlocked, right", FullyUnlocked, Right, true},
        {"fully unlocked, wrong", FullyUnlocked, Wrong, true},
        {"locked, right", Locked, Right, true},
        {"locked, not written", Locked, WriteFails, true},
    };
    mapArgs["-keypool"] = "1";
    CWalletTestDir dir("walletmodel_passphrase");
    CWallet wallet("wallet.dat");
    { CWalletDB create("wallet.dat", "cr+"); }
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    SecureText strCurrent = Pass();
    for (const Case& c : vCases) {
        QVERIFY2(model.setWalletLocked(true), c.pszName);
        if (c.state != Locked) QVERIFY2(model.setWalletLocked(false, strCurrent), c.pszName);
        fWalletUnlockStakingOnly = c.state == StakingOnly;
        CRefusingDb* pdb = c.answer == WriteFails ? InstallRefusingDb("wallet.dat") : nullptr;
        if (pdb) pdb->fRefusePut = true;
        const SecureText strNew(c.pszName);
        const bool fChanged = model.changePassphrase(c.answer == Wrong ? SecureText("wrong") : strCurrent, strNew);
        if (pdb) pdb->fRefusePut = false;
        QVERIFY2(fChanged == (c.answer == Right), c.pszName);
        QVERIFY2(wallet.IsLocked() == c.fLockedAfter, c.pszName);
        QVERIFY2(fWalletUnlockStakingOnly == (c.state == StakingOnly), c.pszName);
        // The passphrase in force is the new one only after a change that held.
        QVERIFY2(wallet.CheckPassphrase(strNew) == fChanged, c.pszName);
        QVERIFY2(wallet.CheckPassphrase(strCurrent) == !fChanged, c.pszName);
        if (fChanged) strCurrent = strNew;
    }
    fWalletUnlockStakingOnly = false;
    mapArgs.erase("-keypool");
}

void WalletModelTests::notificationsFromNodeThread()
{
    CWallet wallet;
    const CKey key = AddNewKey(wallet);
    WalletModel model(&wallet, optionsModel);
    QSignalSpy balances(&model, &WalletModel::balanceChanged);
    QThread* pReceiver = nullptr;
    int nCount = 0;
    connect(&model, &WalletModel::numTransactionsChanged, [&](int count) {
        pReceiver = QThread::currentThread();
        nCount = count;
    });

    const CWalletTx wtx = CreditTo(wallet, key, 5 * UNITS_PER_COIN, 1);
    std::thread node([&]() {
        HOLD_LOCK(cs_main);
        wallet.AddToWallet(wtx);
        // The same transaction again: the table hears of it, the count stays.
        wallet.NotifyTransactionChanged(&wallet, wtx.GetHash(), CT_UPDATED);
    });
    node.join();
    QCOMPARE(nCount, 0); // queued: nothing ran on the node thread
    QTRY_COMPARE_WITH_TIMEOUT(nCount, 1, TEST_WAIT_MS);
    QCOMPARE(pReceiver, QThread::currentThread());
    QTRY_COMPARE_WITH_TIMEOUT(balances.count(), 1, TEST_WAIT_MS);
    QCoreApplication::processEvents();
    QCOMPARE(balances.count(), 1);
    const QList<QVariant> args = balances.takeFirst();
    QCOMPARE(args.at(0).toLongLong(), 0LL);
    QCOMPARE(args.at(1).toLongLong(), 0LL);
    QCOMPARE(args.at(2).toLongLong(), qint64(5 * UNITS_PER_COIN));
    QCOMPARE(args.at(3).toLongLong(), 0LL);
    QCOMPARE(model.getNumTransactions(), 1);
}

void WalletModelTests::notificationInFlightAtDestruction()
{
    CWallet wallet;
    const uint256 hash(7);

    // Posted but not yet delivered when the model goes: dropped with it.
    {
        auto pmodel = std::make_unique<WalletModel>(&wallet, optionsModel);
        std::thread([&]() { wallet.NotifyTransactionChanged(&wallet, hash, CT_NEW); }).join();
        pmodel.reset();
        QCoreApplication::processEvents();
    }

    // An emission under way on a node thread while the model goes: a slot
    // connected before the model's holds it until the model is gone.
    {
        std::mutex cs;
        std::condition_variable cv;
        bool fEntered = false, fRelease = false;
        boost::signals2::scoped_connection blocker(wallet.NotifyTransactionChanged.connect(
            [&](CWallet*, const uint256&, ChangeType) {
                std::unique_lock<std::mutex> lock(cs);
                fEntered = true;
                cv.notify_all();
                cv.wait(lock, [&] { return fRelease; });
            }));
        auto pmodel = std::make_unique<WalletModel>(&wallet, optionsModel);
        std::thread node([&]() { wallet.NotifyTransactionChanged(&wallet, hash, CT_NEW); });
        {
            std::unique_lock<std::mutex> lock(cs);
            cv.wait(lock, [&] { return fEntered; });
        }
        pmodel.reset();
        {
            std::lock_guard<std::mutex> lock(cs);
            fRelease = true;
        }
        cv.notify_all();
        node.join();
        QCoreApplication::processEvents();
    }

    // A node thread notifying without pause while models come and go.
    std::atomic<bool> fStop{false};
    std::thread node([&]() {
        while (!fStop) {
            wallet.NotifyTransactionChanged(&wallet, hash, CT_UPDATED);
            wallet.NotifyKeyStoreStatusChanged(&wallet);
        }
    });
    for (int i = 0; i < 50; i++) {
        WalletModel model(&wallet, optionsModel);
        QCoreApplication::processEvents();
    }
    fStop = true;
    node.join();
    QCoreApplication::processEvents();
}

void WalletModelTests::keyStoreStatusAnnouncedOnChange()
{
    CWallet wallet;
    QVERIFY(wallet.EncryptWallet(Pass()));
    WalletModel model(&wallet, optionsModel);
    QSignalSpy status(&model, &WalletModel::encryptionStatusChanged);
    QSignalSpy lockChanged(&model, &WalletModel::walletLockChanged);
    std::thread([&]() { wallet.NotifyKeyStoreStatusChanged(&wallet); }).join();
    QTRY_COMPARE_WITH_TIMEOUT(lockChanged.count(), 2, TEST_WAIT_MS);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toInt(), int(WalletModel::EncryptedLocked));
    // The same state again: only the lock listeners hear of it.
    std::thread([&]() { wallet.NotifyKeyStoreStatusChanged(&wallet); }).join();
    QTRY_COMPARE_WITH_TIMEOUT(lockChanged.count(), 4, TEST_WAIT_MS);
    QCOMPARE(status.count(), 1);
    QVERIFY(model.setWalletLocked(false, Pass())); // notifies on this thread
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 2, TEST_WAIT_MS);
    QCOMPARE(status.at(1).at(0).toInt(), int(WalletModel::EncryptedUnlocked));
}

void WalletModelTests::pollAnnouncesChangedBalancesOnly()
{
    CWallet wallet;
    const CKey key = AddNewKey(wallet);
    WalletModel model(&wallet, optionsModel);
    QSignalSpy balances(&model, &WalletModel::balanceChanged);
    QTimer* pollTimer = model.findChild<QTimer*>();
    QVERIFY(pollTimer);
    QCOMPARE(pollTimer->interval(), 500);
    QVERIFY(pollTimer->isActive());

    // A new height with all balances still 0: nothing to announce.
    nBestHeight = 3;
    model.pollBalanceChanged();
    QCOMPARE(balances.count(), 0);

    // Credit that arrived unannounced shows at the next new height only.
    const CWalletTx wtx = CreditTo(wallet, key, 2 * UNITS_PER_COIN, 2);
    {
        HOLD_LOCK(wallet.cs_walletState);
        wallet.mapWallet[wtx.GetHash()] = wtx;
    }
    model.pollBalanceChanged();
    QCOMPARE(balances.count(), 0);
    nBestHeight = 4;
    model.pollBalanceChanged();
    QCOMPARE(balances.count(), 1);
    QCOMPARE(balances.at(0).at(2).toLongLong(), qint64(2 * UNITS_PER_COIN));
    // A further height that changes no balance.
    nBestHeight = 5;
    model.pollBalanceChanged();
    QCOMPARE(balances.count(), 1);
}

void WalletModelTests::getOutputsSkipsUnknownAndUnplaced()
{
    CWallet wallet;
    const CKey key = AddNewKey(wallet);
    const CWalletTx wtx = CreditTo(wallet, key, UNITS_PER_COIN, 3);
    {
        HOLD_LOCK(wallet.cs_walletState);
        wallet.mapWallet[wtx.GetHash()] = wtx;
    }
    WalletModel model(&wallet, optionsModel);
    std::vector<COutput> vOutputs;
    // Neither in the chain nor in the memory pool, or not the wallet's at all.
    model.getOutputs({COutPoint(wtx.GetHash(), 0), COutPoint(uint256(99), 0)}, vOutputs);
    QVERIFY(vOutputs.empty());
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(mempool.cs_pool);
        mempool.mapPoolTx[wtx.GetHash()] = wtx;
    }
    model.getOutputs({COutPoint(uint256(99), 0), COutPoint(wtx.GetHash(), 0)}, vOutputs);
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(mempool.cs_pool);
        mempool.mapPoolTx.erase(wtx.GetHash());
    }
    QCOMPARE(vOutputs.size(), size_t(1));
    QCOMPARE(vOutputs[0].pwtx->GetHash(), wtx.GetHash());
    QCOMPARE(vOutputs[0].nOut, 0);
    QCOMPARE(vOutputs[0].nDepth, 0);
}

// The wallet has no coin locking: an output "locked" for coin control stays
// unlocked and the list handed in comes back as it was.
void WalletModelTests::coinLockingLocksNothing()
{
    CWallet wallet;
    WalletModel model(&wallet, optionsModel);
    COutPoint outpoint(uint256(5), 1);
    model.lockCoin(outpoint);
    QVERIFY(!model.isLockedCoin(outpoint.hash, outpoint.n));
    std::vector<COutPoint> vLocked = {COutPoint(uint256(6), 0)};
    model.listLockedCoins(vLocked);
    QCOMPARE(vLocked.size(), size_t(1));
    QVERIFY(vLocked[0] == COutPoint(uint256(6), 0));
    model.unlockCoin(outpoint);
    QVERIFY(!model.isLockedCoin(outpoint.hash, outpoint.n));
    QVERIFY(outpoint == COutPoint(uint256(5), 1));
}

namespace {

CTovrikAddress NewAddress()
{
    CKey key;
    key.MakeNewKey(true);
    return CTovrikAddress(key.GetPubKey().GetID());
}

// The stake-for-charity record of strAddress as (change address, percent),
// or none.
std::optional<std::pair<std::string, int>> ReadCharityRecord(const std::string& strFile, const CTovrikAddress& address)
{
    CWalletDB walletdb(strFile, "r");
    std::pair<std::string, int> value;
    if (!walletdb.Read(std::make_pair(std::string("s4c"), address.ToString()), value)) return std::nullopt;
    return value;
}

} // namespace

// A refused backup says why, for the window's box: here a named pipe, which
// is never replaced by a file.
void WalletModelTests::backupFailureNamesItsCause()
{
    CWalletTestDir dir("walletmodel_backup");
    CWallet wallet("wallet.dat");
    { CWalletDB create("wallet.dat", "cr+"); }
    WalletModel model(&wallet, optionsModel);
    const boost::filesystem::path pathPipe = GetDataDir() / "pipe";
    QCOMPARE(mkfifo(pathPipe.string().c_str(), 0600), 0);
    QString strCause;
    QVERIFY(!model.backupWallet(QString::fromStdString(pathPipe.string()), &strCause));
    QVERIFY2(strCause.startsWith(QLatin1String("The destination ")) && strCause.contains(QLatin1String("FIFO")) &&
                 strCause.endsWith(QLatin1Char('.')),
             qPrintable(strCause));
    strCause.clear();
    QVERIFY(model.backupWallet(QString::fromStdString((GetDataDir() / "copy.dat").string()), &strCause));
    QVERIFY(strCause.isEmpty());
}

void WalletModelTests::stakeForCharityStoredInFile()
{
    CWalletTestDir dir("walletmodel_s4c");
    CWallet wallet("wallet.dat");
    { CWalletDB create("wallet.dat", "cr+"); }
    WalletModel model(&wallet, optionsModel);
    CTovrikAddress charity = NewAddress(), change = NewAddress(), second = NewAddress();
    int nPercent = 25;
    qint64 nMin = 10000, nMax = 500 * UNITS_PER_COIN;
    QVERIFY(model.setStakeForCharity(true, nPercent, charity, change, nMin, nMax));
    QCOMPARE(ReadCharityRecord("wallet.dat", charity), std::make_optional(std::make_pair(change.ToString(), 25)));
    {
        int nPercentOut = 0;
        CTovrikAddress addressOut, changeOut;
        qint64 nMinOut = 0, nMaxOut = 0;
        model.getStakeForCharity(nPercentOut, addressOut, changeOut, nMinOut, nMaxOut);
        QCOMPARE(nPercentOut, 25);
        QVERIFY(addressOut == charity && changeOut == change);
        QCOMPARE(nMinOut, nMin);
        QCOMPARE(nMaxOut, nMax);
        QVERIFY(wallet.fCharityEnabled);
    }

    // The same address again keeps its record; a new one replaces the old.
    nPercent = 30;
    QVERIFY(model.setStakeForCharity(true, nPercent, charity, change, nMin, nMax));
    QCOMPARE(ReadCharityRecord("wallet.dat", charity), std::make_optional(std::make_pair(change.ToString(), 30)));
    QVERIFY(model.setStakeForCharity(true, nPercent, second, change, nMin, nMax));
    QVERIFY(!ReadCharityRecord("wallet.dat", charity));
    QVERIFY(ReadCharityRecord("wallet.dat", second));

    // Disabling with an empty address erases the stored address's record.
    CTovrikAddress empty;
    int nZero = 0;
    qint64 nDefaultMin = 10000, nDefaultMax = MAX_MONEY;
    QVERIFY(model.setStakeForCharity(false, nZero, empty, empty, nDefaultMin, nDefaultMax));
    QVERIFY(!ReadCharityRecord("wallet.dat", second));
    QVERIFY(!wallet.fCharityEnabled);
    QCOMPARE(wallet.nCharityPercent, 0);
    QVERIFY(wallet.charityAddress == empty);
    QCOMPARE(wallet.nCharityMax, MAX_MONEY);

    // Without a file the settings live in memory only.
    CWallet scratch;
    WalletModel scratchModel(&scratch, optionsModel);
    QVERIFY(scratchModel.setStakeForCharity(true, nPercent, charity, change, nMin, nMax));
    QVERIFY(scratch.fCharityEnabled);
    QCOMPARE(scratch.nCharityPercent, 30);
}

void WalletModelTests::stakeForCharityWriteFailureReported()
{
    CWalletTestDir dir("walletmodel_s4c_fail");
    CWallet wallet("wallet.dat");
    { CWalletDB create("wallet.dat", "cr+"); }
    WalletModel model(&wallet, optionsModel);
    CTovrikAddress charity = NewAddress(), change = NewAddress(), other = NewAddress();
    int nPercent = 10;
    qint64 nMin = 10000, nMax = MAX_MONEY;
    QVERIFY(model.setStakeForCharity(true, nPercent, charity, change, nMin, nMax));

    CRefusingDb* pdb = InstallRefusingDb("wallet.dat");
    pdb->fRefusePut = true;
    int nNewPercent = 50;
    QVERIFY(!model.setStakeForCharity(true, nNewPercent, other, change, nMin, nMax));
    // Neither the file nor the wallet took the refused settings.
    QCOMPARE(wallet.nCharityPercent, 10);
    QVERIFY(wallet.charityAddress == charity);
    pdb->fRefusePut = false;
    QCOMPARE(ReadCharityRecord("wallet.dat", charity), std::make_optional(std::make_pair(change.ToString(), 10)));

    pdb->fRefuseDel = true;
    CTovrikAddress empty;
    int nZero = 0;
    QVERIFY(!model.setStakeForCharity(false, nZero, empty, empty, nMin, nMax));
    QVERIFY(wallet.fCharityEnabled);
    pdb->fRefuseDel = false;
    QVERIFY(model.setStakeForCharity(false, nZero, empty, empty, nMin, nMax));
    QVERIFY(!wallet.fCharityEnabled);
}

QUORVANE_QT_TEST_MAIN(WalletModelTests)
#include "walletmodel_tests.moc"
