// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "walletmodel.h"

#include "addresstablemodel.h"
#include "base58.h"
#include "transactiontablemodel.h"
#include "ui_interface.h"
#include "util.h"
#include "wallet.h"
#include "walletdb.h"

#include <boost/bind/bind.hpp>

namespace {

// The wallet's handlers, on the emitting thread: each queues a call.
void NotifyKeyStoreStatusChanged(WalletModel* walletmodel, CCryptoKeyStore*)
{
    QMetaObject::invokeMethod(walletmodel, "updateStatus", Qt::QueuedConnection);
}

void NotifyAddressBookChanged(WalletModel* walletmodel, CWallet*, const CPayDestination& address,
                              const std::string& label, bool isMine, ChangeType status)
{
    const std::string strAddress = CTovrikAddress(address).ToString();
    OutputDebugStringF("NotifyAddressBookChanged %s %s isMine=%i status=%i\n", strAddress.c_str(), label.c_str(),
                       int(isMine), int(status));
    QMetaObject::invokeMethod(walletmodel, "updateAddressBook", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromStdString(strAddress)),
                              Q_ARG(QString, QString::fromStdString(label)), Q_ARG(bool, isMine),
                              Q_ARG(int, int(status)));
}

void NotifyTransactionChanged(WalletModel* walletmodel, CWallet*, const uint256& hash, ChangeType status)
{
    QMetaObject::invokeMethod(walletmodel, "updateTransaction", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromStdString(hash.GetHex())), Q_ARG(int, int(status)));
}

} // namespace

WalletModel::WalletModel(CWallet* walletIn, OptionsModel* optionsModelIn, QObject* parent)
    : QObject(parent), wallet(walletIn), optionsModel(optionsModelIn), addressTableModel(nullptr),
      transactionTableModel(nullptr), cachedEncryptionStatus(Unencrypted)
{
    addressTableModel = new AddressTableModel(wallet, this);
    transactionTableModel = new TransactionTableModel(wallet, this);
    cachedEncryptionStatus = getEncryptionStatus();
    subscribeToCoreSignals();
}

WalletModel::EncryptionStatus WalletModel::getEncryptionStatus() const
{
    if (!wallet->IsEncrypted()) return Unencrypted;
    return wallet->IsLocked() ? Locked : Unlocked;
}

bool WalletModel::backupWallet(const QString& filename)
{
    return BackupWallet(*wallet, filename.toLocal8Bit().toStdString());
}

bool WalletModel::setWalletLocked(bool fLocked, const SecureText& passPhrase)
{
    if (fLocked) return wallet->Lock();
    return wallet->Unlock(passPhrase);
}

bool WalletModel::validateAddress(const QString& address) const
{
    return CTovrikAddress(address.toStdString()).IsValid();
}

WalletModel::UnlockContext::UnlockContext(WalletModel* walletIn, bool fValidIn, bool fRelockIn)
    : wallet(walletIn), fValid(fValidIn), fRelock(fRelockIn)
{
}

WalletModel::UnlockContext::UnlockContext(UnlockContext&& other) noexcept
    : wallet(other.wallet), fValid(other.fValid), fRelock(other.fRelock)
{
    other.fRelock = false;
}

WalletModel::UnlockContext::~UnlockContext()
{
    if (fValid && fRelock) wallet->setWalletLocked(true);
}

WalletModel::UnlockContext WalletModel::requestUnlock()
{
    if (fWalletUnlockStakingOnly) setWalletLocked(true);
    const bool fWasLocked = getEncryptionStatus() == Locked;
    if (fWasLocked) emit requireUnlock();
    const bool fValid = getEncryptionStatus() != Locked;
    return UnlockContext(this, fValid, fWasLocked && !fWalletUnlockStakingOnly);
}

void WalletModel::updateTransaction(const QString& hash, int status)
{
    transactionTableModel->updateTransaction(hash, status);
}

void WalletModel::updateAddressBook(const QString& address, const QString& label, bool isMine, int status)
{
    addressTableModel->updateEntry(address, label, isMine, status);
}

void WalletModel::updateStatus()
{
    const EncryptionStatus newStatus = getEncryptionStatus();
    if (newStatus == cachedEncryptionStatus) return;
    cachedEncryptionStatus = newStatus;
    emit encryptionStatusChanged(newStatus);
}

void WalletModel::subscribeToCoreSignals()
{
    using boost::placeholders::_1;
    using boost::placeholders::_2;
    using boost::placeholders::_3;
    using boost::placeholders::_4;
    using boost::placeholders::_5;
    coreConnections.emplace_back(
        wallet->NotifyKeyStoreStatusChanged.connect(boost::bind(NotifyKeyStoreStatusChanged, this, _1)));
    coreConnections.emplace_back(
        wallet->NotifyAddressBookChanged.connect(boost::bind(NotifyAddressBookChanged, this, _1, _2, _3, _4, _5)));
    coreConnections.emplace_back(
        wallet->NotifyTransactionChanged.connect(boost::bind(NotifyTransactionChanged, this, _1, _2, _3)));
}
