// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_WALLETMODEL_H
#define QUORVANE_QT_WALLETMODEL_H

#include "crypter.h"
#include "sendcoinsrecipient.h"

#include <QList>
#include <QObject>
#include <QString>

#include <boost/signals2/connection.hpp>

#include <map>
#include <memory>
#include <vector>

class AddressTableModel;
class CCoinControl;
class CKey;
class CKeyID;
class COutPoint;
class COutput;
class CPubKey;
class CTovrikAddress;
class CWallet;
class OptionsModel;
class QTimer;
class TransactionTableModel;
class uint256;
struct WalletNotificationTarget;

// ---------------------------------------------------------------------------
// Payment submission

/** The outcome of WalletModel::sendCoins. */
enum SendCoinsStatus {
    SendCoinsOk = 0,             // committed, or nothing to pay
    SendCoinsBadAmount,          // an amount, or the total, is not a positive amount of money
    SendCoinsBadAddress,         // an address is not one of the running network
    SendCoinsOverBalance,        // the amounts exceed the spendable balance
    SendCoinsOverBalanceWithFee, // the amounts and the fee exceed it
    SendCoinsDuplicateAddress,   // one address in two recipients
    SendCoinsCreateFailed,
    SendCoinsCommitFailed,
    SendCoinsCancelled,    // the fee question was answered no
    SendCoinsTooManyInputs // the coins it needs are beyond the memory pool's signature-work bound
};

/** What sendCoins answers: the status, the fee that made the total too large
 *  (with SendCoinsOverBalanceWithFee only) and the new transaction's id in hex
 *  (after a commit only). */
struct SendCoinsResult {
    SendCoinsStatus status = SendCoinsOk;
    qint64 requiredFee = 0;
    QString transactionId;
};

/** The one object through which the interface reaches the main wallet: it polls
 *  the balances, turns the wallet's notifications (from any thread) into queued
 *  calls on the GUI thread, wraps encryption and locking, hands out unlock
 *  contexts and stores the stake-for-charity settings. Everything but the
 *  notification handlers runs on the GUI thread. */
class WalletModel : public QObject
{
    Q_OBJECT

public:
    /** wallet and optionsModel are not owned and must outlive the model. */
    WalletModel(CWallet* wallet, OptionsModel* optionsModel, QObject* parent = nullptr);
    /** Disconnects the wallet's signals first, so that no handler still running
     *  on a node thread can post into the model once it is gone. */
    ~WalletModel() override;

    enum WalletEncryptionStatus {
        NotEncrypted = 0,
        EncryptedLocked = 1,
        EncryptedUnlocked = 2 // also while unlocked for staking only
    };

    OptionsModel* getOptionsModel() const { return optionsModel; }
    AddressTableModel* getAddressTableModel() const { return addressTableModel; }
    TransactionTableModel* getTransactionTableModel() const { return transactionTableModel; }

    // Queries. The balance getters take the wallet's locks themselves.
    qint64 getBalance() const;
    qint64 getStake() const;
    qint64 getUnconfirmedBalance() const;
    qint64 getImmatureBalance() const;
    /** Entries of the wallet's transaction map; takes cs_walletState. */
    int getNumTransactions() const;
    WalletEncryptionStatus getEncryptionStatus() const;
    bool getPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const;
    /** The wallet's private key of address, for signing; false when the wallet
     *  lacks it or is locked. The caller holds an unlock context. */
    bool getPrivKey(const CKeyID& address, CKey& keyOut) const;
    bool isMine(const CTovrikAddress& address) const;
    /** Appends a COutput for each outpoint whose transaction the wallet holds at
     *  a depth of 0 or more; the others are skipped. Takes cs_main, then
     *  cs_walletState, for the whole walk. */
    void getOutputs(const std::vector<COutPoint>& vOutpoints, std::vector<COutput>& vOutputs) const;
    /** Adds the confirmed spendable outputs, keyed by the address that funded
     *  them: change is followed back through the wallet's own inputs to the
     *  first output that is not change. Outputs without a standard payee are
     *  left out. Takes cs_main, then cs_walletState, for the whole walk. */
    void listCoins(std::map<QString, std::vector<COutput>>& mapCoins) const;
    /** Coin locking for coin control: this wallet has none, so no output is
     *  ever locked, locking and unlocking change nothing and the list of
     *  locked outputs is left as it was given. */
    bool isLockedCoin(uint256 hash, unsigned int n) const;
    void lockCoin(COutPoint& output);
    void unlockCoin(COutPoint& output);
    void listLockedCoins(std::vector<COutPoint>& vOutpts);
    /** The stored stake-for-charity settings (not the on/off flag); takes
     *  cs_walletState while it copies. */
    void getStakeForCharity(int& nPercent, CTovrikAddress& address, CTovrikAddress& changeAddress, qint64& nMin,
                            qint64& nMax) const;
    /** The files of the data directory that still hold the wallet's keys in
     *  the clear after its encryption (FindUnencryptedWalletCopies). */
    QStringList unencryptedWalletCopies() const;

    // Changes. Failure is reported only through the result.
    /** Encrypts with passphrase; decryption (encrypted false) is not offered
     *  and always answers false with the wallet unchanged. */
    bool setWalletEncrypted(bool encrypted, const SecureText& passphrase);
    /** Locks the wallet (the passphrase ignored; false while it holds plain
     *  keys), or unlocks it with passPhrase; a wallet already unlocked (for
     *  staking only, say) stays as it is and passPhrase is checked. A
     *  successful lock clears fWalletUnlockStakingOnly; an unlock leaves it to
     *  the caller. */
    bool setWalletLocked(bool locked, const SecureText& passPhrase = SecureText());
    /** Locks, then re-protects the master key; both under cs_walletState. A
     *  wallet unlocked for staking only is not locked: it stays so unlocked
     *  whatever the answer (a wrong passphrase, a write that fails). */
    bool changePassphrase(const SecureText& oldPass, const SecureText& newPass);
    /** Copies the wallet file to filename; true on success. On failure
     *  *pstrCause, when given, says why, as a sentence of its own. */
    bool backupWallet(const QString& filename, QString* pstrCause = nullptr);
    /** Stores the stake-for-charity settings in the wallet file, then in the
     *  wallet. When the file cannot be written the wallet's settings stay as
     *  they were and the answer is false, so the caller can tell the user. */
    bool setStakeForCharity(bool fEnabled, int& nPercent, CTovrikAddress& address, CTovrikAddress& changeAddress,
                            qint64& nMin, qint64& nMax);

    /** The token of one spending or signing operation. While it lives the
     *  wallet stays unlocked; at its end it locks the wallet again when it was
     *  marked to, clearing the staking-only flag with it. Copying it hands the
     *  relock over: exactly one holder relocks. */
    class UnlockContext
    {
    public:
        UnlockContext(WalletModel* wallet, bool fUsable, bool fRelock);
        ~UnlockContext();
        /** Takes over other's relock, also from a constant reference. */
        UnlockContext(const UnlockContext& other);
        UnlockContext& operator=(const UnlockContext&) = delete;
        /** The wallet is unlocked or not encrypted: the caller may sign. */
        bool isUsable() const { return fUsable; }

    private:
        WalletModel* wallet;
        bool fUsable;
        mutable bool fRelock;
    };
    /** While the wallet is locked, or unlocked for staking only, emits
     *  requireUnlock, whose slot runs the passphrase dialog modally. The
     *  context is usable when the wallet is unlocked (or not encrypted) after,
     *  from a staking-only unlock only once the passphrase was given. A wallet
     *  it unlocked is locked again at its end; a staking-only unlock is left
     *  open throughout, so staking goes on and nothing needs restoring. */
    UnlockContext requestUnlock();

    // Payment submission.
    /** Whether address is a valid address of the running network. */
    bool validateAddress(const QString& address) const;
    /** Pays every recipient in one transaction from the spendable outputs
     *  (with coinControl's selection, only those) with change to coinControl's
     *  destination or a key of the pool, asking the user about the fee, and
     *  records the recipients' labels after a commit. Every amount and the
     *  total are checked against the money range before anything is built.
     *  The caller holds a usable unlock context, has had the amounts confirmed
     *  and holds neither cs_main nor cs_walletState: the fee question is asked
     *  with no lock held. The payment is then built again under cs_main, then
     *  cs_walletState, which stay held through its commit; it is committed
     *  only at a fee no higher than the one agreed, and a higher fee is asked
     *  about again. */
    SendCoinsResult sendCoins(const QList<SendCoinsRecipient>& recipients, const CCoinControl* coinControl = nullptr);

signals:
    void balanceChanged(qint64 balance, qint64 stake, qint64 unconfirmedBalance, qint64 immatureBalance);
    void numTransactionsChanged(int count);
    void encryptionStatusChanged(int status);
    void requireUnlock();
    void walletLockChanged();
    /** For the main window's message box; the model itself never emits it. */
    void error(const QString& title, const QString& message, bool modal);

public slots:
    /** Announces a changed encryption state, then always walletLockChanged. */
    void updateStatus();
    /** From the wallet's transaction notification: hash as hex, a ChangeType. */
    void updateTransaction(const QString& hash, int status);
    /** From the wallet's address-book notification. */
    void updateAddressBook(const QString& address, const QString& label, bool isMine, int status);
    /** Re-reads the balances when the best height moved since the last poll. */
    void pollBalanceChanged();

private:
    CWallet* wallet;
    OptionsModel* optionsModel;
    AddressTableModel* addressTableModel;
    TransactionTableModel* transactionTableModel;
    qint64 cachedBalance;
    qint64 cachedStake;
    qint64 cachedUnconfirmedBalance;
    qint64 cachedImmatureBalance;
    qint64 cachedNumTransactions;
    int cachedEncryptionStatus;
    int cachedNumBlocks;
    QTimer* pollTimer;
    // Set by a successful unlock; tells requestUnlock that the prompt it
    // raised over a staking-only unlock was answered with the passphrase.
    bool fPassphraseGiven;
    // What the handlers on node threads post to; cleared by the destructor.
    std::shared_ptr<WalletNotificationTarget> notificationTarget;
    std::vector<boost::signals2::connection> coreConnections;

    /** changePassphrase on a wallet unlocked for staking only; the caller
     *  holds cs_walletState. */
    bool changePassphraseStakingOnly(const SecureText& oldPass, const SecureText& newPass);
    void checkBalanceChanged();
    void subscribeToCoreSignals();
    void unsubscribeFromCoreSignals();
};

#endif // QUORVANE_QT_WALLETMODEL_H
