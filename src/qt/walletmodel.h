// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_WALLETMODEL_H
#define QUORVANE_QT_WALLETMODEL_H

#include "crypter.h"

#include <QObject>
#include <QString>

#include <boost/signals2/connection.hpp>

#include <vector>

class AddressTableModel;
class CWallet;
class OptionsModel;
class TransactionTableModel;

/** The interface's model of one wallet: its encryption state, its address and
 *  transaction tables, backup and locking. Wallet notifications from any thread
 *  are queued to the GUI thread. In this version it offers what the main window
 *  needs; sending and balances come with the wallet pages. GUI thread only. */
class WalletModel : public QObject
{
    Q_OBJECT

public:
    /** wallet and optionsModel are not owned and must outlive the model. */
    WalletModel(CWallet* wallet, OptionsModel* optionsModel, QObject* parent = nullptr);

    enum EncryptionStatus {
        Unencrypted = 0,
        Locked = 1,
        Unlocked = 2
    };

    EncryptionStatus getEncryptionStatus() const;
    AddressTableModel* getAddressTableModel() const { return addressTableModel; }
    TransactionTableModel* getTransactionTableModel() const { return transactionTableModel; }
    OptionsModel* getOptionsModel() const { return optionsModel; }

    /** Copies the wallet file to filename; true on success. */
    bool backupWallet(const QString& filename);
    /** Locks the wallet, or unlocks it with passPhrase; true on success. */
    bool setWalletLocked(bool fLocked, const SecureText& passPhrase = SecureText());
    /** Whether address is a valid address of the running network. */
    bool validateAddress(const QString& address) const;

    /** The token of one unlock request: relocks at its end when the wallet was
     *  locked before and staking-only unlocking is off. */
    class UnlockContext
    {
    public:
        UnlockContext(WalletModel* wallet, bool fValid, bool fRelock);
        ~UnlockContext();
        UnlockContext(UnlockContext&& other) noexcept;
        UnlockContext(const UnlockContext&) = delete;
        UnlockContext& operator=(const UnlockContext&) = delete;
        bool isValid() const { return fValid; }

    private:
        WalletModel* wallet;
        bool fValid;
        bool fRelock;
    };
    /** Locks a wallet unlocked for staking only, then, while it is locked,
     *  emits requireUnlock (whose slot runs the passphrase dialog). */
    UnlockContext requestUnlock();

signals:
    void error(const QString& title, const QString& message, bool modal);
    void encryptionStatusChanged(int status);
    void requireUnlock();

public slots:
    /** From the wallet's transaction notification: hash as hex, a ChangeType. */
    void updateTransaction(const QString& hash, int status);
    /** From the wallet's address-book notification. */
    void updateAddressBook(const QString& address, const QString& label, bool isMine, int status);
    /** Announces the encryption state when it differs from the last one. */
    void updateStatus();

private:
    CWallet* wallet;
    OptionsModel* optionsModel;
    AddressTableModel* addressTableModel;
    TransactionTableModel* transactionTableModel;
    EncryptionStatus cachedEncryptionStatus;
    // Last, so that the wallet's signals are let go before anything else.
    std::vector<boost::signals2::scoped_connection> coreConnections;

    void subscribeToCoreSignals();
};

#endif // QUORVANE_QT_WALLETMODEL_H
