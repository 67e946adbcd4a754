// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "walletmodel.h"

#include "addresstablemodel.h"
#include "base58.h"
#include "coincontrol.h"
#include "main.h"
#include "transactiontablemodel.h"
#include "ui_interface.h"
#include "util.h"
#include "wallet.h"
#include "walletdb.h"

#include <QSet>
#include <QTimer>

#include <boost/bind/bind.hpp>

#include <mutex>

/** The model as the wallet's handlers see it from node threads. The destructor
 *  clears pModel under cs_target after disconnecting, so a handler that was
 *  already running when the signals were let go finds the model gone instead
 *  of posting to a dead object. */
struct WalletNotificationTarget {
    std::mutex cs_target;
    WalletModel* pModel; // null once the model is being destroyed

    explicit WalletNotificationTarget(WalletModel* pModelIn) : pModel(pModelIn) {}
};

namespace {

typedef std::shared_ptr<WalletNotificationTarget> TargetPtr;

// The wallet's handlers, on the notifying thread: each logs one line and
// queues calls into the model, holding the target's lock only while posting.
void NotifyKeyStoreStatusChanged(const TargetPtr& target, CCryptoKeyStore*)
{
    std::lock_guard<std::mutex> guard(target->cs_target);
    if (!target->pModel) return;
    OutputDebugStringF("NotifyKeyStoreStatusChanged\n");
    QMetaObject::invokeMethod(target->pModel, "updateStatus", Qt::QueuedConnection);
    QMetaObject::invokeMethod(target->pModel, "walletLockChanged", Qt::QueuedConnection);
}

void NotifyAddressBookChanged(const TargetPtr& target, CWallet*, const CPayDestination& address,
                              const std::string& label, bool isMine, ChangeType status)
{
    std::lock_guard<std::mutex> guard(target->cs_target);
    if (!target->pModel) return;
    const std::string strAddress = CTovrikAddress(address).ToString();
    OutputDebugStringF("NotifyAddressBookChanged %s %s isMine=%i status=%i\n", strAddress.c_str(), label.c_str(),
                       int(isMine), int(status));
    QMetaObject::invokeMethod(target->pModel, "updateAddressBook", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromStdString(strAddress)),
                              Q_ARG(QString, QString::fromUtf8(label.c_str())), Q_ARG(bool, isMine),
                              Q_ARG(int, int(status)));
}

void NotifyTransactionChanged(const TargetPtr& target, CWallet*, const uint256& hash, ChangeType status)
{
    std::lock_guard<std::mutex> guard(target->cs_target);
    if (!target->pModel) return;
    const std::string strHash = hash.GetHex();
    OutputDebugStringF("NotifyTransactionChanged %s status=%i\n", strHash.c_str(), int(status));
    QMetaObject::invokeMethod(target->pModel, "updateTransaction", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromStdString(strHash)), Q_ARG(int, int(status)));
}

} // namespace

WalletModel::WalletModel(CWallet* walletIn, OptionsModel* optionsModelIn, QObject* parent)
    : QObject(parent), wallet(walletIn), optionsModel(optionsModelIn), addressTableModel(nullptr),
      transactionTableModel(nullptr), cachedBalance(0), cachedStake(0), cachedUnconfirmedBalance(0),
      cachedImmatureBalance(0), cachedNumTransactions(0), cachedEncryptionStatus(NotEncrypted), cachedNumBlocks(0),
      pollTimer(nullptr), fPassphraseGiven(false), notificationTarget(std::make_shared<WalletNotificationTarget>(this))
{
    addressTableModel = new AddressTableModel(wallet, this);
    transactionTableModel = new TransactionTableModel(wallet, this);

    pollTimer = new QTimer(this);
    connect(pollTimer, &QTimer::timeout, this, &WalletModel::pollBalanceChanged);
    pollTimer->start(500);

    subscribeToCoreSignals();
}

WalletModel::~WalletModel()
{
    unsubscribeFromCoreSignals();
}

qint64 WalletModel::getBalance() const
{
    return wallet->GetBalance();
}

qint64 WalletModel::getStake() const
{
    return wallet->GetStake();
}

qint64 WalletModel::getUnconfirmedBalance() const
{
    return wallet->GetUnconfirmedBalance();
}

qint64 WalletModel::getImmatureBalance() const
{
    return wallet->GetImmatureBalance();
}

int WalletModel::getNumTransactions() const
{
    HOLD_LOCK(wallet->cs_walletState);
    return int(wallet->mapWallet.size());
}

WalletModel::WalletEncryptionStatus WalletModel::getEncryptionStatus() const
{
    if (!wallet->IsEncrypted()) return NotEncrypted;
    return wallet->IsLocked() ? EncryptedLocked : EncryptedUnlocked;
}

bool WalletModel::getPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const
{
    return wallet->GetPubKey(address, vchPubKeyOut);
}

bool WalletModel::getPrivKey(const CKeyID& address, CKey& keyOut) const
{
    return wallet->GetKey(address, keyOut);
}

bool WalletModel::isMine(const CTovrikAddress& address) const
{
    return IsMine(*wallet, address.GetDestination());
}

void WalletModel::getOutputs(const std::vector<COutPoint>& vOutpoints, std::vector<COutput>& vOutputs) const
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(wallet->cs_walletState);
    for (const COutPoint& outpoint : vOutpoints) {
        const auto mi = wallet->mapWallet.find(outpoint.hash);
        if (mi == wallet->mapWallet.end()) continue;
        const int nDepth = mi->second.GetDepthInMainChain();
        if (nDepth < 0) continue;
        vOutputs.push_back(COutput(&mi->second, int(outpoint.n), nDepth));
    }
}

void WalletModel::listCoins(std::map<QString, std::vector<COutput>>& mapCoins) const
{
    std::vector<COutput> vCoins;
    HOLD_LOCK(cs_main);
    HOLD_LOCK(wallet->cs_walletState);
    wallet->AvailableCoins(vCoins, true, nullptr);
    for (const COutput& out : vCoins) {
        const CWalletTx* pwtx = out.pwtx;
        unsigned int nOut = unsigned(out.nOut);
        // Each step moves to an output the wallet holds, and a transaction's
        // inputs spend earlier ones, so the walk ends.
        while (wallet->IsChange(pwtx->vout[nOut]) && !pwtx->vin.empty() && wallet->IsMine(pwtx->vin[0])) {
            const COutPoint& prevout = pwtx->vin[0].prevout;
            const auto mi = wallet->mapWallet.find(prevout.hash);
            if (mi == wallet->mapWallet.end()) break;
            pwtx = &mi->second;
            nOut = prevout.n;
        }
        CPayDestination address;
        if (!ExtractDestination(pwtx->vout[nOut].scriptPubKey, address)) continue;
        mapCoins[QString::fromStdString(CTovrikAddress(address).ToString())].push_back(out);
    }
}

bool WalletModel::isLockedCoin(uint256, unsigned int) const
{
    return false;
}

void WalletModel::lockCoin(COutPoint&) {}

void WalletModel::unlockCoin(COutPoint&) {}

void WalletModel::listLockedCoins(std::vector<COutPoint>&) {}

void WalletModel::getStakeForCharity(int& nPercent, CTovrikAddress& address, CTovrikAddress& changeAddress,
                                     qint64& nMin, qint64& nMax) const
{
    HOLD_LOCK(wallet->cs_walletState);
    nPercent = wallet->nCharityPercent;
    address = wallet->charityAddress;
    changeAddress = wallet->charityChangeAddress;
    nMin = wallet->nCharityMin;
    nMax = wallet->nCharityMax;
}

QStringList WalletModel::unencryptedWalletCopies() const
{
    QStringList names;
    for (const std::string& strName : FindUnencryptedWalletCopies(*wallet)) names << QString::fromStdString(strName);
    return names;
}

bool WalletModel::setWalletEncrypted(bool encrypted, const SecureText& passphrase)
{
    if (!encrypted) return false;
    return wallet->EncryptWallet(passphrase);
}

bool WalletModel::setWalletLocked(bool locked, const SecureText& passPhrase)
{
    if (locked) {
        // A locked wallet is not unlocked for anything: a flag left set would
        // make the next unlock a staking-only one.
        const bool fLocked = wallet->Lock();
        if (fLocked) fWalletUnlockStakingOnly = false;
        return fLocked;
    }
    // An open wallet (unlocked for staking only, say) stays open: the
    // passphrase is only checked.
    const bool fUnlocked =
        wallet->IsEncrypted() && !wallet->IsLocked() ? wallet->CheckPassphrase(passPhrase) : wallet->Unlock(passPhrase);
    if (fUnlocked) fPassphraseGiven = true;
    return fUnlocked;
}

bool WalletModel::changePassphrase(const SecureText& oldPass, const SecureText& newPass)
{
    HOLD_LOCK(wallet->cs_walletState);
    if (fWalletUnlockStakingOnly && !wallet->IsLocked()) return changePassphraseStakingOnly(oldPass, newPass);
    wallet->Lock();
    return wallet->ChangeWalletPassphrase(oldPass, newPass);
}

bool WalletModel::changePassphraseStakingOnly(const SecureText& oldPass, const SecureText& newPass)
{
    AssertLockHeld(wallet->cs_walletState);
    // Staking goes on through the change and after it, whatever the answer:
    // a wrong passphrase changes nothing, a right one leaves the wallet open,
    // and one whose successor could not be stored opens it again (the change
    // locked it, and the old passphrase still holds).
    if (!wallet->CheckPassphrase(oldPass)) return false;
    if (wallet->ChangeWalletPassphrase(oldPass, newPass)) return true;
    if (!wallet->Unlock(oldPass)) fWalletUnlockStakingOnly = false;
    return false;
}

bool WalletModel::backupWallet(const QString& filename, QString* pstrCause)
{
    std::string strCause;
    if (BackupWallet(*wallet, filename.toLocal8Bit().toStdString(), strCause)) return true;
    if (pstrCause) {
        *pstrCause = QString::fromLocal8Bit(strCause.c_str());
        if (!pstrCause->isEmpty()) *pstrCause = pstrCause->left(1).toUpper() + pstrCause->mid(1) + QLatin1Char('.');
    }
    return false;
}

namespace {

// The file's side of a stake-for-charity change: enabling writes the new
// records before the old address's record goes, so a failure leaves the old
// settings readable; disabling erases both addresses' records.
bool WriteCharitySettings(CWalletDB& walletdb, bool fEnabled, const CTovrikAddress& oldAddress, int nPercent,
                          const CTovrikAddress& address, const CTovrikAddress& changeAddress, qint64 nMin, qint64 nMax)
{
    const std::string strAddress = address.ToString();
    const bool fEraseOld = oldAddress.IsValid() && !(fEnabled && oldAddress == address);
    if (fEnabled && !walletdb.WriteStakeForCharity(strAddress, nPercent, changeAddress.ToString(), nMin, nMax))
        return false;
    if (fEraseOld && !walletdb.EraseStakeForCharity(oldAddress.ToString())) return false;
    return fEnabled || walletdb.EraseStakeForCharity(strAddress);
}

} // namespace

bool WalletModel::setStakeForCharity(bool fEnabled, int& nPercent, CTovrikAddress& address,
                                     CTovrikAddress& changeAddress, qint64& nMin, qint64& nMax)
{
    if (wallet->fHasWalletFile) {
        CTovrikAddress oldAddress;
        {
            HOLD_LOCK(wallet->cs_walletState);
            oldAddress = wallet->charityAddress;
        }
        bool fWritten = false;
        try {
            CWalletDB walletdb(wallet->strDbFile, "r+");
            fWritten = WriteCharitySettings(walletdb, fEnabled, oldAddress, nPercent, address, changeAddress, nMin,
                                            nMax);
            walletdb.Close();
        } catch (const std::exception& e) {
            OutputDebugStringF("setStakeForCharity: %s\n", e.what());
        }
        if (fDebug) OutputDebugStringF("setStakeForCharity: %s %d\n", address.ToString().c_str(), nPercent);
        if (!fWritten) return false;
    }
    HOLD_LOCK(wallet->cs_walletState);
    wallet->fCharityEnabled = fEnabled;
    wallet->nCharityPercent = nPercent;
    wallet->charityAddress = address;
    wallet->charityChangeAddress = changeAddress;
    wallet->nCharityMin = nMin;
    wallet->nCharityMax = nMax;
    return true;
}

WalletModel::UnlockContext::UnlockContext(WalletModel* walletIn, bool fUsableIn, bool fRelockIn)
    : wallet(walletIn), fUsable(fUsableIn), fRelock(fRelockIn)
{
}

WalletModel::UnlockContext::UnlockContext(const UnlockContext& other)
    : wallet(other.wallet), fUsable(other.fUsable), fRelock(other.fRelock)
{
    other.fRelock = false;
}

WalletModel::UnlockContext::~UnlockContext()
{
    if (!fUsable || !fRelock) return;
    wallet->setWalletLocked(true);
    fWalletUnlockStakingOnly = false;
}

WalletModel::UnlockContext WalletModel::requestUnlock()
{
    bool fLocked = wallet->IsEncrypted() && wallet->IsLocked();
    if (!fLocked && fWalletUnlockStakingOnly) {
        // A staking-only unlock does not allow spending without the
        // passphrase. It is asked for with the wallet left open, so that
        // staking goes on while the user answers and the wallet is back in
        // its staking-only unlock when the operation ends or the user gives up.
        fPassphraseGiven = false;
        emit requireUnlock();
        // The prompt's full unlock clears the flag; the wallet stays open for
        // staking only.
        const bool fOpen = !wallet->IsLocked();
        if (fOpen) fWalletUnlockStakingOnly = true;
        return UnlockContext(this, fPassphraseGiven && fOpen, false);
    }
    if (fLocked) {
        // However it was locked, the unlock asked for here is a full one.
        fWalletUnlockStakingOnly = false;
        emit requireUnlock();
    }
    const bool fUsable = !wallet->IsEncrypted() || !wallet->IsLocked();
    // What this context unlocked it locks again, so that the wallet ends as it
    // was found.
    return UnlockContext(this, fUsable, fLocked);
}

bool WalletModel::validateAddress(const QString& address) const
{
    return CTovrikAddress(address.toStdString()).IsValid();
}

void WalletModel::updateStatus()
{
    const int newStatus = getEncryptionStatus();
    if (newStatus != cachedEncryptionStatus) {
        cachedEncryptionStatus = newStatus;
        emit encryptionStatusChanged(newStatus);
    }
    emit walletLockChanged();
}

void WalletModel::updateTransaction(const QString& hash, int status)
{
    if (transactionTableModel) transactionTableModel->updateTransaction(hash, status);
    checkBalanceChanged();
    const int newNumTransactions = getNumTransactions();
    if (newNumTransactions != cachedNumTransactions) {
        cachedNumTransactions = newNumTransactions;
        emit numTransactionsChanged(newNumTransactions);
    }
}

void WalletModel::updateAddressBook(const QString& address, const QString& label, bool isMine, int status)
{
    if (addressTableModel) addressTableModel->updateEntry(address, label, isMine, status);
    // The history shows and filters by the labels.
    if (transactionTableModel) transactionTableModel->updateLabels();
}

void WalletModel::pollBalanceChanged()
{
    const int nHeight = nBestHeight.load();
    if (nHeight == cachedNumBlocks) return;
    cachedNumBlocks = nHeight;
    checkBalanceChanged();
}

void WalletModel::checkBalanceChanged()
{
    const qint64 newBalance = getBalance();
    const qint64 newStake = getStake();
    const qint64 newUnconfirmedBalance = getUnconfirmedBalance();
    const qint64 newImmatureBalance = getImmatureBalance();
    if (newBalance == cachedBalance && newStake == cachedStake && newUnconfirmedBalance == cachedUnconfirmedBalance &&
        newImmatureBalance == cachedImmatureBalance)
        return;
    cachedBalance = newBalance;
    cachedStake = newStake;
    cachedUnconfirmedBalance = newUnconfirmedBalance;
    cachedImmatureBalance = newImmatureBalance;
    emit balanceChanged(newBalance, newStake, newUnconfirmedBalance, newImmatureBalance);
}

void WalletModel::subscribeToCoreSignals()
{
    using boost::placeholders::_1;
    using boost::placeholders::_2;
    using boost::placeholders::_3;
    using boost::placeholders::_4;
    using boost::placeholders::_5;
    coreConnections.push_back(
        wallet->NotifyKeyStoreStatusChanged.connect(boost::bind(NotifyKeyStoreStatusChanged, notificationTarget, _1)));
    coreConnections.push_back(wallet->NotifyAddressBookChanged.connect(
        boost::bind(NotifyAddressBookChanged, notificationTarget, _1, _2, _3, _4, _5)));
    coreConnections.push_back(
        wallet->NotifyTransactionChanged.connect(boost::bind(NotifyTransactionChanged, notificationTarget, _1, _2, _3)));
}

void WalletModel::unsubscribeFromCoreSignals()
{
    for (boost::signals2::connection& connection : coreConnections)
        connection.disconnect();
    coreConnections.clear();
    std::lock_guard<std::mutex> guard(notificationTarget->cs_target);
    notificationTarget->pModel = nullptr;
}

// ---------------------------------------------------------------------------
// Payment submission

namespace {

typedef std::vector<std::pair<CScript, int64_t>> PayeeList;

// What payments may spend: the confirmed spendable outputs, only the selected
// ones when coinControl has a selection.
qint64 SpendableBalance(const CWallet& wallet, const CCoinControl* coinControl)
{
    std::vector<COutput> vCoins;
    wallet.AvailableCoins(vCoins, true, coinControl);
    qint64 nBalance = 0;
    for (const COutput& out : vCoins) nBalance += out.Value();
    return nBalance;
}

// Has the wallet build the payment into wtx with its fee in nFee. When it
// cannot, result gets the answer the send page reports: over the balance with
// the fee that would be needed, else a failed creation.
bool CreatePayment(CWallet& wallet, const PayeeList& vecSend, qint64 nTotal, const CCoinControl* coinControl,
                   CWalletTx& wtx, CReserveKey& keyChange, int64_t& nFee, SendCoinsResult& result)
{
    CreateTxRefusal refusal = CREATE_TX_REFUSED_OTHER;
    if (wallet.CreateTransaction(vecSend, wtx, keyChange, nFee, coinControl, &refusal)) return true;
    if (refusal == CREATE_TX_TOO_MANY_INPUTS) {
        result.status = SendCoinsTooManyInputs;
    } else if (nTotal + nFee > SpendableBalance(wallet, coinControl)) {
        result.status = SendCoinsOverBalanceWithFee;
        result.requiredFee = nFee;
    } else {
        result.status = SendCoinsCreateFailed;
    }
    return false;
}

// The caller's coin control with the coins of wtx as its selection (its change
// destination kept): a payment built from it again spends what the user saw
// the fee of, while those coins are there.
CCoinControl SameCoins(const CWalletTx& wtx, const CCoinControl* coinControl)
{
    CCoinControl sameCoins = coinControl ? *coinControl : CCoinControl();
    sameCoins.UnselectAllOutputs();
    for (const CTxIn& txin : wtx.vin) sameCoins.SelectOutput(txin.prevout);
    return sameCoins;
}

} // namespace

SendCoinsResult WalletModel::sendCoins(const QList<SendCoinsRecipient>& recipients, const CCoinControl* coinControl)
{
    SendCoinsResult result;
    if (recipients.isEmpty()) return result;

    QSet<QString> setAddress;
    qint64 nTotal = 0;
    for (const SendCoinsRecipient& rcp : recipients) {
        if (!validateAddress(rcp.address)) {
            result.status = SendCoinsBadAddress;
            return result;
        }
        setAddress.insert(rcp.address);
        // An amount or total outside the money range could only wrap around
        // or be refused later: it is a bad amount before anything is built.
        if (rcp.amount <= 0 || !MoneyRange(rcp.amount) || !MoneyRange(nTotal + rcp.amount)) {
            result.status = SendCoinsBadAmount;
            return result;
        }
        nTotal += rcp.amount;
    }
    if (setAddress.size() < recipients.size()) {
        result.status = SendCoinsDuplicateAddress;
        return result;
    }

    const qint64 nBalance = SpendableBalance(*wallet, coinControl);
    if (nTotal > nBalance) {
        result.status = SendCoinsOverBalance;
        return result;
    }
    if (nTotal + nTransactionFee > nBalance) {
        result.status = SendCoinsOverBalanceWithFee;
        result.requiredFee = nTransactionFee;
        return result;
    }

    PayeeList vecSend;
    for (const SendCoinsRecipient& rcp : recipients) {
        CScript scriptPubKey;
        scriptPubKey.SetDestination(CTovrikAddress(rcp.address.toStdString()).GetDestination());
        vecSend.emplace_back(scriptPubKey, rcp.amount);
    }
    CWalletTx wtx;
    CReserveKey keyChange(wallet);
    int64_t nFee = 0;
    if (!CreatePayment(*wallet, vecSend, nTotal, coinControl, wtx, keyChange, nFee, result)) return result;
    // The question waits for the user with no lock held, so that the node and
    // its RPC server go on meanwhile. What was agreed to is then built again
    // under the locks, from the same coins while they are unspent, and
    // committed unless it now costs more than the agreed fee: a higher fee is
    // put to the user in turn. Each new question is about a higher fee, and no
    // payment's fee can pass the balance, so the asking ends.
    AssertLockNotHeld(cs_main);
    AssertLockNotHeld(wallet->cs_walletState);
    while (true) {
        if (!uiInterface.ThreadSafeAskFee(nFee, tr("Sending...").toStdString())) {
            result.status = SendCoinsCancelled;
            return result;
        }
        const int64_t nFeeAgreed = nFee;
        HOLD_LOCK(cs_main);
        HOLD_LOCK(wallet->cs_walletState);
        const CCoinControl sameCoins = SameCoins(wtx, coinControl);
        wtx = CWalletTx();
        if (!wallet->CreateTransaction(vecSend, wtx, keyChange, nFee, &sameCoins)) {
            wtx = CWalletTx();
            if (!CreatePayment(*wallet, vecSend, nTotal, coinControl, wtx, keyChange, nFee, result)) return result;
        }
        if (nFee > nFeeAgreed) continue;
        if (!wallet->CommitTransaction(wtx, keyChange)) {
            result.status = SendCoinsCommitFailed;
            return result;
        }
        result.transactionId = QString::fromStdString(wtx.GetHash().GetHex());
        break;
    }

    for (const SendCoinsRecipient& rcp : recipients) {
        const CPayDestination dest = CTovrikAddress(rcp.address.toStdString()).GetDestination();
        const std::string strLabel = rcp.label.toStdString();
        HOLD_LOCK(wallet->cs_walletState);
        std::map<CPayDestination, std::string>::const_iterator mi = wallet->mapAddressBook.find(dest);
        if (mi == wallet->mapAddressBook.end() || mi->second != strLabel) wallet->SetAddressBookName(dest, strLabel);
    }
    return result;
}
