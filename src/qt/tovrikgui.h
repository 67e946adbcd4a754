// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TOVRIKGUI_H
#define QUORVANE_QT_TOVRIKGUI_H

#include <QMainWindow>
#include <QModelIndex>

#include <cstdint>
#include <functional>

class AddressBookPage;
class CWallet;
class BlockBrowser;
class ClientModel;
class Notificator;
class OverviewPage;
class QAction;
class QLabel;
class QMenuBar;
class QProgressBar;
class QStackedWidget;
class QTimer;
class QToolBar;
class RPCConsole;
class SendCoinsDialog;
class SignVerifyMessageDialog;
class StakeForCharityDialog;
class StatisticsPage;
class TransactionView;
class WalletModel;

/** The program's main window: the wallet's pages in one stacked area, the
 *  actions in menus, tool bar and dock menu, the status bar's indicators, and
 *  the wallet commands. The node-state and wallet models belong to the caller,
 *  which attaches them after start-up and detaches them (null) before they go.
 *  Closing the window quits the program on a desktop without a dock, unless
 *  the user chose to minimize on close. GUI thread only. */
class TovrikGUI : public QMainWindow
{
    Q_OBJECT

public:
    explicit TovrikGUI(QWidget* parent = nullptr);
    ~TovrikGUI() override;

    /** Attaches the node-state model (or detaches it with null). */
    void setClientModel(ClientModel* clientModel);
    /** Attaches the wallet model (or detaches it with null); needs the
     *  node-state model set first. Starts the staking indicator's timer. */
    void setWalletModel(WalletModel* walletModel);

    /** Before the node shuts down: ends the debug console's command thread,
     *  waiting a bounded time for a command still running, and refuses the
     *  commands entered after it. */
    void prepareForShutdown();

    /** The wallet's total stake weight, asked by the staking indicator with
     *  cs_main and the wallet's lock held; the wallet's GetStakeWeight unless
     *  replaced (fn must not be empty). */
    using StakeWeightSource = std::function<uint64_t(CWallet& wallet)>;
    void setStakeWeightSource(StakeWeightSource fn) { stakeWeightSource = std::move(fn); }

    /** The size the window takes where the screen has room: 937 by 750,
     *  wider when the tool bar needs it for one row or the widest page for
     *  its least width. */
    QSize preferredSize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public slots:
    void setNumConnections(int count);
    void setNumBlocks(int count, int nTotalBlocks);
    void setEncryptionStatus(int status);
    /** Redraws the staking and charity indicators; skipped while the chain or
     *  the wallet lock is busy (the last drawing stays). */
    void updateStakingIcon();

    /** A message from the core or a model: a box when modal, else a notification. */
    void error(const QString& title, const QString& message, bool modal);
    /** Asks whether a fee may be paid; writes the answer to *payFee. */
    void askFee(qint64 nFeeRequired, bool* payFee);
    void handleURI(const QString& strURI);

    void gotoOverviewPage();
    void gotoStatisticsPage();
    void gotoBlockBrowser();
    void gotoHistoryPage();
    void gotoAddressBookPage();
    void gotoReceiveCoinsPage();
    void gotoSendCoinsPage();
    void gotoCharityPage();
    void gotoSignMessageTab(const QString& addr = QString());
    void gotoVerifyMessageTab(const QString& addr = QString());
    void charityClicked(const QString& addr);

    void showNormalIfMinimized(bool fToggleHidden = false);
    void toggleHidden();
    void changeStyleSheet();

private slots:
    void optionsClicked();
    void aboutClicked();
    void incomingTransaction(const QModelIndex& parent, int start, int end);
    void encryptWallet(bool status);
    void backupWallet();
    void changePassphrase();
    void unlockWallet();
    void lockWallet();

private:
    ClientModel* clientModel;
    WalletModel* walletModel;
    StakeWeightSource stakeWeightSource;

    StatisticsPage* statisticsPage;
    BlockBrowser* blockBrowser;
    QStackedWidget* centralWidget;
    /** The tool bar's actions in their order, and its rows (the first is
     *  "tabsToolbar"). */
    QList<QAction*> toolBarActions;
    QList<QToolBar*> toolBarRows;
    OverviewPage* overviewPage;
    QWidget* transactionsPage;
    AddressBookPage* addressBookPage;
    AddressBookPage* receiveCoinsPage;
    SendCoinsDialog* sendCoinsPage;
    SignVerifyMessageDialog* signVerifyMessageDialog;
    StakeForCharityDialog* stakeForCharityDialog;

    QLabel* labelEncryptionIcon;
    QLabel* labelStakingIcon;
    QLabel* labelCharityIcon;
    QLabel* labelConnectionsIcon;
    QLabel* labelBlocksIcon;
    QLabel* progressBarLabel;
    QProgressBar* progressBar;
    QTimer* stakingTimer;

    QMenuBar* appMenuBar;
    QAction* overviewAction;
    QAction* sendCoinsAction;
    QAction* receiveCoinsAction;
    QAction* charityAction;
    QAction* historyAction;
    QAction* addressBookAction;
    QAction* blockAction;
    QAction* statisticsAction;
    QAction* quitAction;
    QAction* aboutAction;
    QAction* aboutQtAction;
    QAction* optionsAction;
    QAction* toggleHideAction;
    QAction* encryptWalletAction;
    QAction* backupWalletAction;
    QAction* changePassphraseAction;
    QAction* unlockWalletAction;
    QAction* lockWalletAction;
    QAction* signMessageAction;
    QAction* verifyMessageAction;
    QAction* exportAction;
    QAction* openRPCConsoleAction;

    Notificator* notificator;
    TransactionView* transactionView;
    RPCConsole* rpcConsole;

    void createActions();
    void createMenuBar();
    void createToolBars();
    void createDockMenu();
    /** The first show's size and place: preferredSize within the screen's
     *  available area, centred on it. */
    void placeOnScreen();
    /** The width of each tool bar button as a row draws it, what a row takes
     *  beside its buttons (margins, padding) and the spacing between two. */
    struct ToolBarMeasure {
        QList<int> vWidths;
        int nOverhead = 0;
        int nSpacing = 0;
    };
    ToolBarMeasure measureToolBar();
    /** Lays the tool bar's buttons into as many rows as the window's width
     *  needs, each a tool bar of its own under the one before; rows it does
     *  not need are hidden. */
    void wrapToolBar();
    void createStatusBar();
    /** Checks action, makes page current and points the export action at the
     *  exportClicked slot of exportTarget, or disables it without one. */
    void showPage(QAction* action, QWidget* page, QObject* exportTarget = nullptr);
    /** After a lock change: the overview's button, the charity page's message
     *  and the staking indicator. */
    void refreshLockDependents();
    /** Tells the user that a payment URI could not be read. */
    void notifyUnparsedURI();
};

#endif // QUORVANE_QT_TOVRIKGUI_H
