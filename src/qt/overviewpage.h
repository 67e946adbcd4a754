// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_OVERVIEWPAGE_H
#define QUORVANE_QT_OVERVIEWPAGE_H

#include <QModelIndex>
#include <QWidget>

class QFrame;
class QLabel;
class QListView;
class QPushButton;
class TransactionFilterProxy;
class TxViewDelegate;
class WalletModel;

/** The first page: the four balances and their total, the nine most recent
 *  active transactions, two out-of-sync markers and the button that unlocks
 *  (for staking) or locks the wallet, disabled while out of sync or with four
 *  peers or fewer. Reads the wallet only through the wallet model. GUI thread
 *  only. */
class OverviewPage : public QWidget
{
    Q_OBJECT

public:
    explicit OverviewPage(QWidget* parent = nullptr);

    /** Not owned; set once after the node has started. */
    void setModel(WalletModel* model);
    /** While the chain is behind: markers shown, the button disabled; on
     *  becoming current while on screen, the button follows the wallet again. */
    void showOutOfSyncWarning(bool fShow);

    /** The last connection count reported. */
    int getPeerCount() const { return nPeers; }

signals:
    /** A recent row was clicked: its index in the transaction table. */
    void transactionClicked(const QModelIndex& index);

public slots:
    void setBalance(qint64 balance, qint64 stake, qint64 unconfirmedBalance, qint64 immatureBalance);
    /** Locked: the staking-only passphrase dialog; otherwise locks the wallet. */
    void unlockWallet();
    /** The button from the wallet's encryption state. */
    void updateButton();
    /** Five peers or more let the button follow the wallet; fewer disable it. */
    void peerCountSafety(int nConnections);
    void updateDisplayUnit();

private slots:
    void handleTransactionClicked(const QModelIndex& index);

private:
    WalletModel* walletModel;
    qint64 cachedBalance;
    qint64 cachedStake;
    qint64 cachedUnconfirmed;
    qint64 cachedImmature;
    int nPeers;
    TxViewDelegate* txDelegate;
    TransactionFilterProxy* recentFilter;

    QLabel* labelWalletStatus;
    QLabel* labelTransactionsStatus;
    QLabel* labelBalance;
    QLabel* labelStake;
    QLabel* labelUnconfirmed;
    QLabel* labelImmature;
    QLabel* labelImmatureText;
    QLabel* labelTotal;
    QListView* listTransactions;
    QPushButton* unlockWalletButton;

    QFrame* createBalanceFrame();
    QFrame* createTransactionsFrame();
    void setButton(bool fEnabled, const QString& text, const QString& toolTip);
    void applyEncryptionState(bool fOnBecomingInSync);
};

#endif // QUORVANE_QT_OVERVIEWPAGE_H
