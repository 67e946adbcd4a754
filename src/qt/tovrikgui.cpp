// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "tovrikgui.h"

#include "aboutdialog.h"
#include "addressbookpage.h"
#include "askpassphrasedialog.h"
#include "blockbrowser.h"
#include "charitydialog.h"
#include "clientmodel.h"
#include "guiconstants.h"
#include "guistyle.h"
#include "guiutil.h"
#include "macdockiconhandler.h"
#include "main.h"
#include "net.h"
#include "notificator.h"
#include "optionsdialog.h"
#include "optionsmodel.h"
#include "overviewpage.h"
#include "rpcconsole.h"
#include "sendcoinsdialog.h"
#include "signverifymessagedialog.h"
#include "statisticspage.h"
#include "statusindicators.h"
#include "sync.h"
#include "tovrikrpc.h"
#include "tovrikunits.h"
#include "transactiontablemodel.h"
#include "transactionview.h"
#include "util.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopWidget>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const int STATUSBAR_ICONSIZE = 16;
// Thirty seconds. Page changes, unlocking and locking call updateStakingIcon as well, so this is
// the longest gap between two attempts only while the timer runs.
const int STAKING_UPDATE_MS = 30000;

// QIcon may hand back a smaller pixmap than asked for, but never a larger one, so an icon cannot
// stretch the status bar.
QPixmap StatusPixmap(const QString& strIcon)
{
    return QIcon(strIcon).pixmap(STATUSBAR_ICONSIZE, STATUSBAR_ICONSIZE);
}

// The wallet's total stake weight; 0 when nothing can stake.
uint64_t WalletStakeWeight(CWallet& wallet)
{
    // All three start at zero, so a call that leaves them alone reads as no weight. Only the total
    // is passed on; the minimum and maximum are needed just to make the call.
    uint64_t nMinWeight = 0, nMaxWeight = 0, nWeight = 0;
    wallet.GetStakeWeight(wallet, nMinWeight, nMaxWeight, nWeight);
    return nWeight;
}

} // namespace

// Builds the window in dependency order: actions, then the bars and menus that show them, then the
// pages, the stack that holds them, the status bar, and last the size and first page. Both models
// are still null here. setClientModel and setWalletModel supply them later, so every slot that can
// run earlier has to cope without them.
TovrikGUI::TovrikGUI(QWidget* parent)
    : QMainWindow(parent), clientModel(nullptr), walletModel(nullptr), stakeWeightSource(WalletStakeWeight),
      stakingTimer(nullptr), appMenuBar(nullptr), notificator(nullptr), transactionView(nullptr), rpcConsole(nullptr)
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    setWindowTitle(tr("Quorvane\u00AE Core - Wallet v1.9.5"));
    setUnifiedTitleAndToolBarOnMac(true);
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    setAcceptDrops(true);

    // The menu bar, the tool bar and the dock menu all add the action pointers made here, so this
    // call has to come before the other three.
    createActions();
    createMenuBar();
    createToolBars();
    createDockMenu();
    notificator = new Notificator(QApplication::applicationName(), nullptr, this);

    GUIUtil::applyStyleSheet(this);

    overviewPage = new OverviewPage();
    statisticsPage = new StatisticsPage(this);
    blockBrowser = new BlockBrowser(this);
    transactionsPage = new QWidget(this);
    QVBoxLayout* vbox = new QVBoxLayout(transactionsPage);
    transactionView = new TransactionView(this);
    vbox->addWidget(transactionView);
    addressBookPage = new AddressBookPage(AddressBookPage::ManageMode, AddressBookPage::ShowSending);
    receiveCoinsPage = new AddressBookPage(AddressBookPage::ManageMode, AddressBookPage::ShowReceiving);
    sendCoinsPage = new SendCoinsDialog(this);
    signVerifyMessageDialog = new SignVerifyMessageDialog(this);
    stakeForCharityDialog = new StakeForCharityDialog(this);

    centralWidget = new QStackedWidget(this);
    centralWidget->setObjectName(QStringLiteral("central"));
    // addWidget makes the stack the parent of each page, which gives an owner to the pages created
    // without one. signVerifyMessageDialog is left out on purpose: gotoSignMessageTab and
    // gotoVerifyMessageTab open it by themselves, and showPage never selects it.
    for (QWidget* page : std::initializer_list<QWidget*>{overviewPage, statisticsPage, blockBrowser, transactionsPage,
                                                         addressBookPage, receiveCoinsPage, sendCoinsPage,
                                                         stakeForCharityDialog})
        centralWidget->addWidget(page);
    // The pages scroll in a window smaller than the shown one needs, so that
    // the window fits a small screen in every language.
    QScrollArea* centralScroll = new QScrollArea(this);
    centralScroll->setObjectName(QStringLiteral("centralScroll"));
    centralScroll->setFrameShape(QFrame::NoFrame);
    centralScroll->setWidgetResizable(true);
    centralScroll->setWidget(centralWidget);
    setCentralWidget(centralScroll);
    // The pages are drawn for the width of the widest: narrower, they would
    // squeeze their texts. Only their heights vary from page to page.
    ensurePolished();
    // Measured after the window is polished, because the style sheet's fonts and padding change
    // the hints. With pages that need 700, 912 and 850 pixels the stack gets a minimum width of
    // 912, which preferredSize reads back later.
    int nPagesWidth = 0;
    for (int i = 0; i < centralWidget->count(); i++)
        nPagesWidth = std::max(nPagesWidth, centralWidget->widget(i)->minimumSizeHint().width());
    centralWidget->setMinimumWidth(nPagesWidth);

    createStatusBar();
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; };"));
    // Needs the tool bar's first row and the stack's minimum width, both of which enter into the
    // preferred size.
    placeOnScreen();

    // Slots run in the order they were connected: the click first brings up the history page, then
    // the next connection focuses the transaction in the view that is now shown.
    connect(overviewPage, &OverviewPage::transactionClicked, this, &TovrikGUI::gotoHistoryPage);
    connect(overviewPage, &OverviewPage::transactionClicked, transactionView, &TransactionView::focusTransaction);
    connect(transactionView, &TransactionView::doubleClicked, transactionView, &TransactionView::showDetails);

    rpcConsole = new RPCConsole(this);
    connect(openRPCConsoleAction, &QAction::triggered, rpcConsole, &QWidget::show);

    connect(addressBookPage, &AddressBookPage::verifyMessage, this, &TovrikGUI::gotoVerifyMessageTab);
    connect(receiveCoinsPage, &AddressBookPage::signMessage, this, &TovrikGUI::gotoSignMessageTab);
    connect(addressBookPage, &AddressBookPage::stakeForCharitySignal, this, &TovrikGUI::charityClicked);

    // Comes last because it checks an action, resizes the pages' policies and draws the staking
    // labels, which exist only once createStatusBar has run.
    gotoOverviewPage();
}

TovrikGUI::~TovrikGUI()
{
    // The window became the menu bar's parent in setMenuBar. Deleting a child takes it off its
    // parent's list, so the base class does not delete it a second time.
    delete appMenuBar;
}

// Creates every action once. The menu bar, tool bar and dock menu share these objects, so
// enabling, hiding or checking one here or in setEncryptionStatus shows in all the places that
// carry it.
void TovrikGUI::createActions()
{
    // An action group is exclusive by default: checking one page's action unchecks the one before.
    // showPage relies on this and never unchecks anything itself.
    QActionGroup* tabGroup = new QActionGroup(this);
    const auto pageAction = [&](const QString& strIcon, const QString& text, const QString& toolTip, Qt::Key key) {
        QAction* action = new QAction(QIcon(strIcon), text, this);
        action->setToolTip(toolTip);
        action->setCheckable(true);
        // The page shortcuts are Alt with a digit, and the digits do not follow the order of the
        // calls below: Receive is 2 and Send is 3. Alt+8 is assigned to no page.
        action->setShortcut(QKeySequence(Qt::ALT + key));
        tabGroup->addAction(action);
        return action;
    };
    overviewAction = pageAction(QStringLiteral(":/icons/overview"), tr("&Overview"),
                                tr("Show general overview of your Quorvane balance"), Qt::Key_1);
    sendCoinsAction = pageAction(QStringLiteral(":/icons/send"), tr("&Send"), tr("Send to an Quorvane address"), Qt::Key_3);
    receiveCoinsAction = pageAction(QStringLiteral(":/icons/receiving_addresses"), tr("&Receive"),
                                    tr("Show your list of Quorvane addresses for receiving Quorvane"), Qt::Key_2);
    charityAction = pageAction(QStringLiteral(":/icons/charity_off"), tr("&Charity"),
                               tr("Stake your Quorvane for an Quorvane Orvalith\u2122 or address of your choice"), Qt::Key_4);
    historyAction = pageAction(QStringLiteral(":/icons/history"), tr("&Transactions"),
                               tr("Browse your Quorvane transaction history"), Qt::Key_5);
    addressBookAction = pageAction(QStringLiteral(":/icons/address-book"), tr("&Addresses"),
                                   tr("Edit the list of your stored Quorvane addresses and labels"), Qt::Key_6);
    blockAction = pageAction(QStringLiteral(":/icons/block"), tr("&Explorer"),
                             tr("Explore your copy of the Quorvane blockchain"), Qt::Key_7);
    statisticsAction = pageAction(QStringLiteral(":/icons/statistics"), tr("&Statistics"),
                                  tr("View Quorvane network statistics"), Qt::Key_9);

    // Connects a page action to its slot and brings the window back either before or after the
    // page is switched. The inner lambda runs long after this method has returned, so it copies
    // slot and fShowFirst instead of referring to them. It listens to triggered, which setChecked
    // does not emit; showPage can therefore check the action without starting the slot again.
    const auto pageSlot = [this](QAction* action, void (TovrikGUI::*slot)(), bool fShowFirst) {
        connect(action, &QAction::triggered, this, [this, slot, fShowFirst]() {
            if (fShowFirst) showNormalIfMinimized();
            (this->*slot)();
            if (!fShowFirst) showNormalIfMinimized();
        });
    };
    pageSlot(overviewAction, &TovrikGUI::gotoOverviewPage, true);
    pageSlot(sendCoinsAction, &TovrikGUI::gotoSendCoinsPage, true);
    pageSlot(receiveCoinsAction, &TovrikGUI::gotoReceiveCoinsPage, true);
    pageSlot(charityAction, &TovrikGUI::gotoCharityPage, true);
    pageSlot(historyAction, &TovrikGUI::gotoHistoryPage, true);
    pageSlot(addressBookAction, &TovrikGUI::gotoAddressBookPage, true);
    // The block browser is the one page that is switched to before the window is restored; the
    // others restore the window first.
    pageSlot(blockAction, &TovrikGUI::gotoBlockBrowser, false);
    pageSlot(statisticsAction, &TovrikGUI::gotoStatisticsPage, true);

    const auto plainAction = [this](const QString& strIcon, const QString& text, const QString& toolTip) {
        QAction* action = new QAction(QIcon(strIcon), text, this);
        // Without a tool tip of its own an action shows its text, with the mnemonic mark taken
        // out, so an empty one is not set.
        if (!toolTip.isEmpty()) action->setToolTip(toolTip);
        return action;
    };
    quitAction = plainAction(QStringLiteral(":/icons/quit"), tr("E&xit"), tr("Quit application"));
    quitAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Q));
    // The explicit roles tell macOS which entries belong in the application menu. Left to itself
    // Qt would guess from the text, which fails once the text is translated.
    quitAction->setMenuRole(QAction::QuitRole);
    aboutAction = plainAction(QStringLiteral(":/icons/quorvane"), tr("&About Quorvane"), tr("Show information about Quorvane"));
    aboutAction->setMenuRole(QAction::AboutRole);
    aboutQtAction = plainAction(QStringLiteral(":/icons/qtlogo"), tr("About &Qt"), tr("Show information about Qt"));
    aboutQtAction->setMenuRole(QAction::AboutQtRole);
    optionsAction = plainAction(QStringLiteral(":/icons/options"), tr("&Options..."),
                                tr("Modify configuration options for your Quorvane"));
    optionsAction->setMenuRole(QAction::PreferencesRole);
    toggleHideAction = plainAction(QStringLiteral(":/icons/quorvane"), tr("&Show / Hide"), QString());
    encryptWalletAction = plainAction(QStringLiteral(":/icons/lock_closed"), tr("&Encrypt your Quorvane..."),
                                      tr("Encrypt your Quorvane"));
    // The check mark stands for an encrypted wallet. A click flips it before triggered is emitted,
    // so encryptWallet receives the new state: true when an unencrypted wallet is clicked.
    // encryptWallet then redraws the mark from the wallet's real status.
    encryptWalletAction->setCheckable(true);
    backupWalletAction = plainAction(QStringLiteral(":/icons/filesave"), tr("&Backup your Quorvane..."),
                                     tr("Backup your Quorvane to another location"));
    changePassphraseAction = plainAction(QStringLiteral(":/icons/key"), tr("&Change password..."),
                                         tr("Change the password used for your Quorvane encryption"));
    unlockWalletAction = plainAction(QStringLiteral(":/icons/lock_open"), tr("&Unlock your Quorvane..."),
                                     tr("Prompt for password to unlock your Quorvane"));
    lockWalletAction = plainAction(QStringLiteral(":/icons/lock_closed"), tr("&Lock your Quorvane."), tr("Lock your Quorvane"));
    signMessageAction = plainAction(QStringLiteral(":/icons/edit"), tr("Sign &message..."), QString());
    verifyMessageAction = plainAction(QStringLiteral(":/icons/transaction_0"), tr("&Verify message..."), QString());
    exportAction = plainAction(QStringLiteral(":/icons/export"), tr("&Export..."),
                               tr("Export the data in the current tab to a file"));
    openRPCConsoleAction = plainAction(QStringLiteral(":/icons/debugwindow"), tr("&Debug window"),
                                       tr("Open debugging and diagnostic console"));

    connect(quitAction, &QAction::triggered, qApp, &QApplication::quit);
    connect(aboutAction, &QAction::triggered, this, &TovrikGUI::aboutClicked);
    connect(aboutQtAction, &QAction::triggered, qApp, &QApplication::aboutQt);
    connect(optionsAction, &QAction::triggered, this, &TovrikGUI::optionsClicked);
    connect(toggleHideAction, &QAction::triggered, this, &TovrikGUI::toggleHidden);
    connect(encryptWalletAction, &QAction::triggered, this, &TovrikGUI::encryptWallet);
    connect(backupWalletAction, &QAction::triggered, this, &TovrikGUI::backupWallet);
    connect(changePassphraseAction, &QAction::triggered, this, &TovrikGUI::changePassphrase);
    connect(unlockWalletAction, &QAction::triggered, this, &TovrikGUI::unlockWallet);
    connect(lockWalletAction, &QAction::triggered, this, &TovrikGUI::lockWallet);
    // The two slots take an address, not the checked flag that triggered carries, so the lambdas
    // drop the flag and call them without an address.
    connect(signMessageAction, &QAction::triggered, this, [this]() { gotoSignMessageTab(); });
    connect(verifyMessageAction, &QAction::triggered, this, [this]() { gotoVerifyMessageTab(); });
}

void TovrikGUI::createMenuBar()
{
    appMenuBar = new QMenuBar();
    setMenuBar(appMenuBar);
    QMenu* file = appMenuBar->addMenu(tr("&File"));
    file->addAction(backupWalletAction);
    file->addAction(exportAction);
    file->addAction(signMessageAction);
    file->addAction(verifyMessageAction);
    file->addSeparator();
    file->addAction(quitAction);

    QMenu* settings = appMenuBar->addMenu(tr("&Settings"));
    settings->addAction(encryptWalletAction);
    settings->addAction(changePassphraseAction);
    // Unlock and lock are both added here; setEncryptionStatus decides which of them is visible.
    settings->addAction(unlockWalletAction);
    settings->addAction(lockWalletAction);
    settings->addSeparator();
    settings->addAction(optionsAction);

    QMenu* help = appMenuBar->addMenu(tr("&Help"));
    help->addAction(openRPCConsoleAction);
    help->addSeparator();
    help->addAction(aboutAction);
    help->addAction(aboutQtAction);
}

namespace {

// A row of the tool bar.
QToolBar* NewToolBarRow(QMainWindow* window, const QString& strName)
{
    // This is a free function, so it names the class to look the text up in the window's own
    // translation context.
    QToolBar* toolbar = new QToolBar(TovrikGUI::tr("Tabs toolbar"), window);
    toolbar->setObjectName(strName);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The nine buttons fit the window's width with narrower buttons and icons
    // than the application's style gives other tool buttons.
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setStyleSheet(QStringLiteral("QToolBar { background-color: transparent; border: 0px solid black; padding: 3px; } "
                                          "QToolButton { padding: 5px; margin: 2px; }"));
    // The rows keep their order: none can be dragged to another place.
    toolbar->setMovable(false);
    window->addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

// The slack a tool bar row keeps to the window's edge.
const int TOOLBAR_SLACK = 8;

} // namespace

void TovrikGUI::createToolBars()
{
    // The order of the buttons from left to right. wrapToolBar cuts its rows out of this list, so
    // an action missing here disappears from the tool bar at the next rewrap.
    toolBarActions = {overviewAction, receiveCoinsAction, sendCoinsAction, charityAction, historyAction,
                      addressBookAction, statisticsAction, blockAction, exportAction};
    toolBarRows << NewToolBarRow(this, QStringLiteral("tabsToolbar"));
    toolBarRows.first()->addActions(toolBarActions);
}

// Measures what wrapping needs: each button's width in the order of toolBarActions, the gap
// between buttons, and what a row takes besides its buttons. The last two come from the first row
// and are applied to all rows, which holds because NewToolBarRow gives each the same style.
TovrikGUI::ToolBarMeasure TovrikGUI::measureToolBar()
{
    ensurePolished();
    ToolBarMeasure measure;
    // An action's button exists only in the row that holds it, so the rows are searched until one
    // has it. An action that is in no row counts as width 0.
    for (QAction* action : toolBarActions) {
        const QWidget* button = nullptr;
        for (const QToolBar* row : toolBarRows)
            if (!button) button = row->widgetForAction(action);
        measure.vWidths << (button ? button->sizeHint().width() : 0);
    }
    QToolBar* first = toolBarRows.first();
    first->ensurePolished();
    int nButtonsWidth = 0, nButtons = 0;
    for (QAction* action : first->actions()) {
        nButtonsWidth += first->widgetForAction(action)->sizeHint().width();
        nButtons++;
    }
    measure.nSpacing = first->layout()->spacing();
    // What is left of the row's size hint after its buttons and the gaps between them. For a hint
    // of 300 with three buttons of 80 and a spacing of 5 it is 300 - 240 - 10 = 50. The max keeps
    // an empty row from counting a negative number of gaps.
    measure.nOverhead = first->sizeHint().width() - nButtonsWidth - std::max(0, nButtons - 1) * measure.nSpacing;
    return measure;
}

QSize TovrikGUI::preferredSize()
{
    // The whole tool bar in one row, and the widest page at its least width.
    const ToolBarMeasure measure = measureToolBar();
    // With an overhead of 20, nine buttons of 100 and a spacing of 4 this gives 20 + 32 + 900 =
    // 952. Adding the slack of 8 makes 960, which is then the window's width unless the widest
    // page needs more; 937 is the lower bound.
    int nToolBarWidth = measure.nOverhead + std::max(0, int(measure.vWidths.size()) - 1) * measure.nSpacing;
    for (const int nWidth : measure.vWidths) nToolBarWidth += nWidth;
    return QSize(std::max({937, nToolBarWidth + TOOLBAR_SLACK, centralWidget->minimumWidth() + TOOLBAR_SLACK}), 750);
}

// Shrinks the preferred size to the screen's free area and centres the window there. Without a
// screen the area is the preferred size itself, so nothing is cut.
void TovrikGUI::placeOnScreen()
{
    QSize size = preferredSize();
    QRect available(QPoint(0, 0), size);
    if (QScreen* screen = QGuiApplication::primaryScreen()) available = screen->availableGeometry();
    size = size.boundedTo(available.size());
    resize(size);
    // Uses rect() after the resize, so it has the final size. A 960 by 750 window on a free area
    // of 1440 by 900 at the origin has centres (719, 449) and (479, 374) and moves to (240, 75).
    // The frame is not counted.
    move(available.center() - rect().center());
    // A window that is not shown yet gets its resize event only when it is shown, so the rows are
    // laid out here directly.
    wrapToolBar();
}

// Splits toolBarActions over as many rows as the present width calls for. It first works out how
// many buttons each row should hold, returns if the rows already look like that, and otherwise
// refills every row. It runs on each resize event, so the early return matters.
void TovrikGUI::wrapToolBar()
{
    const ToolBarMeasure measure = measureToolBar();
    const QList<int>& vWidths = measure.vWidths;
    const int nSpacing = measure.nSpacing, nOverhead = measure.nOverhead;
    // Fill each row with as many buttons as fit, one at the least.
    const int nRoom = width() - TOOLBAR_SLACK;
    QList<int> vRowSizes;
    for (int i = 0; i < vWidths.size();) {
        // The first button is taken without a test, so a row is never empty and the loop always
        // moves on, even in a very narrow window. With a width of 500 the room is 492; at an
        // overhead of 20, buttons of 100 and a spacing of 4, a row grows 120, 224, 328, 432 and
        // stops before 536. Nine buttons give rows of 4, 4 and 1.
        int nUsed = nOverhead + vWidths.at(i), n = 1;
        while (i + n < vWidths.size() && nUsed + nSpacing + vWidths.at(i + n) <= nRoom) {
            nUsed += nSpacing + vWidths.at(i + n);
            n++;
        }
        vRowSizes << n;
        i += n;
    }
    // Emptied rows from an earlier, narrower width still exist but are skipped, so that the
    // comparison sees only the rows in use.
    QList<int> vRowsNow;
    for (const QToolBar* row : toolBarRows)
        if (!row->actions().isEmpty()) vRowsNow << row->actions().size();
    if (vRowsNow == vRowSizes) return;
    // Rows are added when needed and never removed; surplus ones are emptied and hidden below and
    // used again when the window narrows.
    while (toolBarRows.size() < vRowSizes.size()) {
        // The break has to be added before the new tool bar, or the bar would join the line of the
        // previous one. The list still holds the old count when the name is made, so the second
        // row is called tabsToolbar2.
        addToolBarBreak(Qt::TopToolBarArea);
        toolBarRows << NewToolBarRow(this, QStringLiteral("tabsToolbar%1").arg(toolBarRows.size() + 1));
    }
    int nNext = 0;
    for (int nRow = 0; nRow < toolBarRows.size(); nRow++) {
        QToolBar* row = toolBarRows.at(nRow);
        // Clearing only takes the actions off the row. They belong to the window and live on,
        // ready to be added to another row.
        row->clear();
        const int nCount = nRow < vRowSizes.size() ? vRowSizes.at(nRow) : 0;
        // Takes the next slice of the list. Rows of 4, 4 and 1 take the actions from index 0, 4
        // and 8; rows past the needed number take none and are hidden.
        row->addActions(toolBarActions.mid(nNext, nCount));
        nNext += nCount;
        row->setVisible(nCount > 0);
    }
}

void TovrikGUI::createDockMenu()
{
    MacDockIconHandler* dockIconHandler = MacDockIconHandler::instance();
    dockIconHandler->setMainWindow(this);
    QMenu* dockMenu = dockIconHandler->dockMenu();
    // Show / Hide is offered in the dock menu and not in the menu bar, since a hidden window has
    // to be brought back from outside it.
    dockMenu->addAction(toggleHideAction);
    dockMenu->addSeparator();
    dockMenu->addAction(sendCoinsAction);
    dockMenu->addAction(receiveCoinsAction);
    dockMenu->addSeparator();
    dockMenu->addAction(signMessageAction);
    dockMenu->addAction(verifyMessageAction);
    dockMenu->addSeparator();
    dockMenu->addAction(optionsAction);
    dockMenu->addAction(openRPCConsoleAction);
}

void TovrikGUI::createStatusBar()
{
    QFrame* frameBlocks = new QFrame();
    frameBlocks->setObjectName(QStringLiteral("frameBlocks"));
    frameBlocks->setContentsMargins(0, 0, 0, 0);
    frameBlocks->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    frameBlocks->setFrameShape(QFrame::NoFrame);
    frameBlocks->setFrameShadow(QFrame::Plain);
    QHBoxLayout* frameBlocksLayout = new QHBoxLayout(frameBlocks);
    frameBlocksLayout->setContentsMargins(3, 0, 3, 0);
    frameBlocksLayout->setSpacing(4);
    labelEncryptionIcon = new QLabel();
    labelStakingIcon = new QLabel();
    labelCharityIcon = new QLabel();
    labelConnectionsIcon = new QLabel();
    labelBlocksIcon = new QLabel();
    labelEncryptionIcon->setObjectName(QStringLiteral("labelEncryptionIcon"));
    labelStakingIcon->setObjectName(QStringLiteral("labelStakingIcon"));
    labelCharityIcon->setObjectName(QStringLiteral("labelCharityIcon"));
    labelConnectionsIcon->setObjectName(QStringLiteral("labelConnectionsIcon"));
    labelBlocksIcon->setObjectName(QStringLiteral("labelBlocksIcon"));
    frameBlocksLayout->addStretch();
    // With a stretch before the first label and after each one the icons spread evenly over the
    // frame. The list's order is their order from left to right.
    for (QLabel* label : {labelEncryptionIcon, labelStakingIcon, labelCharityIcon, labelConnectionsIcon, labelBlocksIcon}) {
        frameBlocksLayout->addWidget(label);
        frameBlocksLayout->addStretch();
    }

    // The timer exists with -staking but starts only with the wallet model, so
    // that it never reads a wallet that start-up is still loading.
    if (GetBoolArg("-staking", true)) {
        // With -staking off the pointer stays null, which is why setWalletModel tests it. The icon
        // is then still redrawn on page changes and on locking or unlocking.
        stakingTimer = new QTimer(labelStakingIcon);
        stakingTimer->setInterval(STAKING_UPDATE_MS);
        connect(stakingTimer, &QTimer::timeout, this, &TovrikGUI::updateStakingIcon);
    }

    progressBarLabel = new QLabel();
    progressBarLabel->setObjectName(QStringLiteral("progressBarLabel"));
    progressBarLabel->setVisible(false);
    progressBarLabel->setStyleSheet(QStringLiteral("color: #000000;"));
    progressBar = new QProgressBar();
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setVisible(false);
    // The style is recognised by its class name. Only the two Windows styles get the drawn bar;
    // other styles keep their own look.
    const QString curStyle = QApplication::style()->metaObject()->className();
    if (curStyle == QLatin1String("QWindowsStyle") || curStyle == QLatin1String("QWindowsXPStyle"))
        progressBar->setStyleSheet(QStringLiteral(
            "QProgressBar { background-color: #333333; border: 1px solid grey; border-radius: 7px; padding: 1px; "
            "text-align: center; } QProgressBar::chunk { background: QLinearGradient(x1: 0, y1: 0, x2: 1, y2: 0, "
            "stop: 0 #FF8000, stop: 1 orange); border-radius: 7px; margin: 0px; }"));

    // Ordinary widgets sit on the left and may be covered by a temporary status message; the
    // permanent frame with the icons stays on the right and is not covered.
    statusBar()->addWidget(progressBarLabel);
    statusBar()->addWidget(progressBar);
    statusBar()->addPermanentWidget(frameBlocks);
}

void TovrikGUI::prepareForShutdown()
{
    rpcConsole->stopExecutorAndWait();
}

// Gives the window its view of the node. It has to come before setWalletModel, which hands the
// stored clientModel to the statistics page and the block browser. Passing null only clears the
// pointer and leaves the connections as they are. Use one non-null model only: a second would add
// its connections to the first one's.
void TovrikGUI::setClientModel(ClientModel* clientModelIn)
{
    clientModel = clientModelIn;
    if (!clientModel) return;
    if (clientModel->isTestNet()) {
        setWindowTitle(windowTitle() + QStringLiteral(" ") + tr("[testnet]"));
        MacDockIconHandler::instance()->setIcon(QIcon(QStringLiteral(":icons/quorvane_testnet")));
        aboutAction->setIcon(QIcon(QStringLiteral(":/icons/toolbar_testnet")));
    }
    // Each value is drawn once from the model and then followed by its signal, since the signal
    // reports only later changes. The block count is treated the same way.
    setNumConnections(clientModel->getNumConnections());
    connect(clientModel, &ClientModel::numConnectionsChanged, this, &TovrikGUI::setNumConnections);
    setNumBlocks(clientModel->getNumBlocks(), clientModel->getNumBlocksOfPeers());
    connect(clientModel, &ClientModel::numBlocksChanged, this, &TovrikGUI::setNumBlocks);
    connect(clientModel, &ClientModel::error, this, &TovrikGUI::error);
    rpcConsole->setClientModel(clientModel);
    addressBookPage->setOptionsModel(clientModel->getOptionsModel());
    receiveCoinsPage->setOptionsModel(clientModel->getOptionsModel());
}

// Hands the wallet to the pages and starts the staking updates. Null, as at shutdown, stops the
// timer, so it no longer triggers reads of the wallet; the pages keep the model they had.
void TovrikGUI::setWalletModel(WalletModel* walletModelIn)
{
    walletModel = walletModelIn;
    if (!walletModel) {
        if (stakingTimer) stakingTimer->stop();
        return;
    }
    connect(walletModel, &WalletModel::error, this, &TovrikGUI::error);
    transactionView->setModel(walletModel);
    overviewPage->setModel(walletModel);
    addressBookPage->setModel(walletModel->getAddressTableModel());
    receiveCoinsPage->setModel(walletModel->getAddressTableModel());
    sendCoinsPage->setModel(walletModel);
    signVerifyMessageDialog->setModel(walletModel);
    statisticsPage->setModel(clientModel);
    blockBrowser->setModel(clientModel);
    stakeForCharityDialog->setModel(walletModel);

    setEncryptionStatus(walletModel->getEncryptionStatus());
    connect(walletModel, &WalletModel::encryptionStatusChanged, this, &TovrikGUI::setEncryptionStatus);
    // Only rows inserted from now on send this signal, so transactions the table already holds are
    // not announced again.
    connect(walletModel->getTransactionTableModel(), &QAbstractItemModel::rowsInserted, this,
            &TovrikGUI::incomingTransaction);
    // Here the sender is the wallet model and not the menu action, which is how unlockWallet tells
    // a spending operation from a click in the menu.
    connect(walletModel, &WalletModel::requireUnlock, this, &TovrikGUI::unlockWallet);

    if (stakingTimer) {
        stakingTimer->start();
        // The first timeout comes only after a full interval, so the icons are drawn once at once.
        updateStakingIcon();
    }
}

void TovrikGUI::setNumConnections(int count)
{
    labelConnectionsIcon->setPixmap(StatusPixmap(ConnectionIcon(count)));
    labelConnectionsIcon->setToolTip(tr("%n active connection(s) to the Quorvane network", "", count));
    overviewPage->peerCountSafety(count);
}

// Shows the state of synchronisation. Without a model or peers it shows just the warnings and
// returns early, which leaves the block icon, the tool tips and the overview's warning as they
// last were. Otherwise ComputeBlockIndicator decides everything and this method only copies the
// result to the widgets.
void TovrikGUI::setNumBlocks(int count, int nTotalBlocks)
{
    if (!clientModel || clientModel->getNumConnections() == 0) {
        // A warning, such as a wallet file that could not be written, shows
        // without peers too.
        const QString strWarnings = clientModel ? clientModel->getStatusBarWarnings() : QString();
        progressBarLabel->setText(strWarnings);
        progressBarLabel->setVisible(!strWarnings.isEmpty());
        progressBar->setVisible(false);
        return;
    }
    // The age of the last block in seconds. It is negative when the block's date lies ahead of
    // this computer's clock.
    const qint64 secs = clientModel->getLastBlockDate().secsTo(QDateTime::currentDateTime());
    const BlockIndicator ind = ComputeBlockIndicator(count, nTotalBlocks, secs, clientModel->getStatusBarWarnings());
    progressBarLabel->setText(ind.progressText);
    progressBarLabel->setVisible(ind.fProgressTextVisible);
    if (ind.fProgressBarVisible) {
        progressBar->setFormat(ind.progressBarFormat);
        // The maximum is set before the value, because a progress bar ignores a value outside its
        // range.
        progressBar->setMaximum(ind.nProgressBarMaximum);
        progressBar->setValue(ind.nProgressBarValue);
    }
    progressBar->setVisible(ind.fProgressBarVisible);
    labelBlocksIcon->setPixmap(StatusPixmap(ind.icon));
    overviewPage->showOutOfSyncWarning(ind.fOutOfSync);
    labelBlocksIcon->setToolTip(ind.toolTip);
    progressBarLabel->setToolTip(ind.toolTip);
    progressBar->setToolTip(ind.toolTip);
}

// Draws the lock icon and sets which wallet actions can be used. A status the indicator does not
// recognise changes nothing. encryptWallet also calls this to put the check mark right after a
// cancelled dialog.
void TovrikGUI::setEncryptionStatus(int status)
{
    const EncryptionIndicator ind = ComputeEncryptionIndicator(status);
    if (!ind.fValid) return;
    labelEncryptionIcon->show();
    labelEncryptionIcon->setPixmap(StatusPixmap(ind.icon));
    labelEncryptionIcon->setToolTip(ind.toolTip);
    encryptWalletAction->setChecked(ind.fEncryptChecked);
    encryptWalletAction->setEnabled(ind.fEncryptEnabled);
    changePassphraseAction->setEnabled(ind.fChangePassphraseEnabled);
    unlockWalletAction->setVisible(ind.fUnlockVisible);
    lockWalletAction->setVisible(ind.fLockVisible);
}

// Collects a snapshot of the wallet, the peers and the chain, then lets ComputeStakingIndicator
// turn it into two icons and tool tips. When a lock is busy the method returns without drawing; a
// later tick or page change tries again.
void TovrikGUI::updateStakingIcon()
{
    // Runs on the GUI thread every 30 s: it only tries the locks and keeps the
    // last drawing when block processing or the wallet holds them.
    StakingState state;
    // Taken before the wallet's lock and held until the method returns, so the block download test
    // and the network weight below are read under it as well.
    TRY_HOLD_LOCK(cs_main, lockMain);
    if (!lockMain) return;
    // Until setWalletModel has run, the wallet counts as absent even if pwalletMain is already
    // set, so a page change during start-up does not read a wallet that is still loading.
    CWallet* pwallet = walletModel ? GUIUtil::AtomicRead(pwalletMain) : nullptr;
    if (pwallet) {
        // Held only inside this block, which covers the lock test and the weight. The weight goes
        // through stakeWeightSource, which the constructor sets to WalletStakeWeight.
        TRY_HOLD_LOCK(pwallet->cs_walletState, lockWallet);
        if (!lockWallet) return;
        state.fHaveWallet = true;
        state.fWalletLocked = pwallet->IsLocked();
        state.nWeight = stakeWeightSource(*pwallet);
    }
    {
        // Unlike the two locks above this one is waited for; the braces release it as soon as the
        // peer list has been looked at.
        HOLD_LOCK(cs_vNodes);
        state.fOffline = vNodes.empty();
    }
    state.fSyncing = IsInitialBlockDownload();
    state.nLastCoinStakeSearchInterval = nLastCoinStakeSearchInterval;
    state.nTargetSpacing = nTargetSpacing;
    // The network's weight is worked out only when there is a wallet with weight and a search
    // interval; in other cases the state keeps its initial value.
    if (state.fHaveWallet && state.nLastCoinStakeSearchInterval && state.nWeight) state.dNetworkWeight = GetPoSKernelPS();
    state.fStakeForCharity = fGlobalStakeForCharity;
    state.fUnlockedForStakingOnly = fWalletUnlockStakingOnly;

    const StakingIndicator ind = ComputeStakingIndicator(state);
    labelStakingIcon->setPixmap(StatusPixmap(ind.stakingIcon));
    labelStakingIcon->setToolTip(ind.stakingToolTip);
    labelCharityIcon->setPixmap(StatusPixmap(ind.charityIcon));
    labelCharityIcon->setToolTip(ind.charityToolTip);
}

// The single way to change pages: checks the page's action, shows the page and points Export at
// exportTarget. A null target means the page has nothing to export, and the action is disabled.
void TovrikGUI::showPage(QAction* action, QWidget* page, QObject* exportTarget)
{
    action->setChecked(true);
    // Only the shown page's least size counts for the scroll area: the
    // others would make every page scroll as soon as one needs to.
    for (int i = 0; i < centralWidget->count(); i++) {
        QWidget* other = centralWidget->widget(i);
        // An ignored policy takes a page's size hints out of the stack's own. If the shown page
        // needs a height of 500 and a hidden one 900, the scroll area works with 500. The width is
        // still held by the minimum set in the constructor.
        const QSizePolicy::Policy policy = other == page ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        other->setSizePolicy(policy, policy);
    }
    centralWidget->setCurrentWidget(page);
    // Removes the previous page's connection, or one click would export from each page visited so
    // far. It removes everything connected to the signal, so no other lasting connection can be
    // kept on this action.
    exportAction->disconnect(SIGNAL(triggered()));
    exportAction->disconnect(SIGNAL(triggered(bool)));
    exportAction->setEnabled(exportTarget != nullptr);
    // The targets are of different classes, so the slot is found by name at run time. A target
    // without an exportClicked slot compiles and only gives a warning on the console.
    if (exportTarget) connect(exportAction, SIGNAL(triggered()), exportTarget, SLOT(exportClicked()));
}

void TovrikGUI::gotoOverviewPage()
{
    showPage(overviewAction, overviewPage);
    // Every goto method for a page redraws the staking icons too, so they need not wait for the
    // next tick.
    updateStakingIcon();
}

void TovrikGUI::gotoStatisticsPage()
{
    showPage(statisticsAction, statisticsPage);
    updateStakingIcon();
}

void TovrikGUI::gotoBlockBrowser()
{
    showPage(blockAction, blockBrowser);
    updateStakingIcon();
}

void TovrikGUI::gotoHistoryPage()
{
    // The page is only a container; the view inside it has the export slot and is therefore the
    // target.
    showPage(historyAction, transactionsPage, transactionView);
    updateStakingIcon();
}

void TovrikGUI::gotoAddressBookPage()
{
    showPage(addressBookAction, addressBookPage, addressBookPage);
    updateStakingIcon();
}

void TovrikGUI::gotoReceiveCoinsPage()
{
    showPage(receiveCoinsAction, receiveCoinsPage, receiveCoinsPage);
    updateStakingIcon();
}

void TovrikGUI::gotoSendCoinsPage()
{
    showPage(sendCoinsAction, sendCoinsPage);
    updateStakingIcon();
}

void TovrikGUI::gotoCharityPage()
{
    showPage(charityAction, stakeForCharityDialog);
    updateStakingIcon();
    // Brings the dialog's message up to date, since the wallet may have been locked or unlocked
    // while another page was shown.
    stakeForCharityDialog->updateMessageColor();
}

// Reached from the address book with a chosen address. An empty address leaves the dialog's own
// entry untouched.
void TovrikGUI::charityClicked(const QString& addr)
{
    showPage(charityAction, stakeForCharityDialog);
    if (!addr.isEmpty()) stakeForCharityDialog->setAddress(addr);
}

void TovrikGUI::gotoSignMessageTab(const QString& addr)
{
    signVerifyMessageDialog->showTab_SM(true);
    // Called from the menu without an address, which keeps what the dialog already holds, and from
    // the receiving page with one, which replaces it.
    if (!addr.isEmpty()) signVerifyMessageDialog->setAddress_SM(addr);
}

void TovrikGUI::gotoVerifyMessageTab(const QString& addr)
{
    signVerifyMessageDialog->showTab_VM(true);
    if (!addr.isEmpty()) signVerifyMessageDialog->setAddress_VM(addr);
}

// Handles the first case that applies: hidden, minimized, covered by other windows, or in plain
// view. Only in the last case does fToggleHidden matter, so toggling hides a window the user can
// see and brings back one that is covered.
void TovrikGUI::showNormalIfMinimized(bool fToggleHidden)
{
    if (isHidden()) {
        show();
        activateWindow();
    } else if (isMinimized()) {
        showNormal();
        activateWindow();
    } else if (GUIUtil::isObscured(this)) {
        raise();
        activateWindow();
    } else if (fToggleHidden) {
        hide();
    }
}

void TovrikGUI::toggleHidden()
{
    showNormalIfMinimized(true);
}

void TovrikGUI::changeStyleSheet()
{
    const QString text = QInputDialog::getText(this, QStringLiteral("Change Stylesheet"), QStringLiteral("Sheet"),
                                               QLineEdit::Normal, styleSheet());
    setStyleSheet(text);
}

void TovrikGUI::optionsClicked()
{
    // Without the options model there is nothing to edit, so the menu entry does nothing until
    // setClientModel has run.
    if (!clientModel || !clientModel->getOptionsModel()) return;
    OptionsDialog dlg;
    dlg.setModel(clientModel->getOptionsModel());
    dlg.exec();
}

void TovrikGUI::aboutClicked()
{
    AboutDialog dlg;
    dlg.setModel(clientModel);
    dlg.exec();
}

// Fits the background to the new size and rewraps the tool bar. The picture is scaled from the
// resource each time and not from the last result, so repeated resizing does not blur it.
void TovrikGUI::resizeEvent(QResizeEvent* event)
{
    const QPixmap background = QPixmap(QStringLiteral(":/images/background"))
                                   .scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPalette palette;
    palette.setBrush(QPalette::Window, background);
    setPalette(palette);
    QMainWindow::resizeEvent(event);
    wrapToolBar();
}

void TovrikGUI::closeEvent(QCloseEvent* event)
{
    // A desktop with a dock brings a closed window back from it; without one a
    // closed window could never come back, so closing quits, unless the user
    // asked to minimize instead.
    if (MacDockIconHandler::isAvailable()) {
        QMainWindow::closeEvent(event);
        return;
    }
    const OptionsModel* optionsModel = clientModel ? clientModel->getOptionsModel() : nullptr;
    if (optionsModel && optionsModel->getMinimizeOnClose()) {
        // Ignoring the event keeps the window open; minimizing it would otherwise be followed by
        // the close.
        event->ignore();
        showMinimized();
        return;
    }
    QMainWindow::closeEvent(event);
    // An explicit quit ends the program whether or not Qt is set to quit when the last window
    // closes.
    QApplication::quit();
}

// Called by name from ThreadSafeMessageBox, so a change of name or parameters breaks that call
// without a compile error. A modal box returns only when the user closes it, and a node thread
// that asked for it waits that long; a notification returns at once.
void TovrikGUI::error(const QString& title, const QString& message, bool modal)
{
    // Texts from outside (alerts, the core's messages) show as plain text.
    if (modal)
        GUIUtil::showPlainTextMessageBox(this, QMessageBox::Critical, title, message, QMessageBox::Ok, QMessageBox::Ok);
    else
        notificator->notify(Notificator::Critical, title, message);
}

// Also called by name, from ThreadSafeAskFee, which reads *payFee after this returns. The answer
// therefore has to be written before the method ends and the pointer must not be kept.
void TovrikGUI::askFee(qint64 nFeeRequired, bool* payFee)
{
    const QString strMessage =
        tr("This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes "
           "that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?")
            .arg(TovrikUnits::formatWithUnit(TovrikUnits::QRV, nFeeRequired));
    // Yes is the default button, so Enter pays. Escape or closing the box counts as Cancel and
    // refuses the fee.
    const QMessageBox::StandardButton retval = QMessageBox::question(
        this, tr("Confirm transaction fee"), strMessage, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    *payFee = (retval == QMessageBox::Yes);
}

// Announces the row at start. When one signal covers several rows, only the first of them gets a
// notice.
void TovrikGUI::incomingTransaction(const QModelIndex& parent, int start, int)
{
    if (!walletModel || !clientModel) return;
    TransactionTableModel* ttm = walletModel->getTransactionTableModel();
    // The edit role gives the amount as a number in base units instead of display text. Its sign
    // picks the title: -150000000 is a sent transaction, while zero or more is an incoming one.
    const qint64 amount = ttm->index(start, TransactionTableModel::ColumnAmount, parent).data(Qt::EditRole).toLongLong();
    // While the chain is first being downloaded, old transactions arrive in numbers, and a notice
    // for each would flood the user.
    if (clientModel->inInitialBlockDownload()) return;
    const QString date = ttm->index(start, TransactionTableModel::ColumnDate, parent).data().toString();
    const QString type = ttm->index(start, TransactionTableModel::ColumnType, parent).data().toString();
    const QModelIndex addressIndex = ttm->index(start, TransactionTableModel::ColumnAddress, parent);
    const QString address = addressIndex.data().toString();
    const QIcon icon = qvariant_cast<QIcon>(addressIndex.data(Qt::DecorationRole));
    notificator->notify(Notificator::Information, amount < 0 ? tr("Sent transaction") : tr("Incoming transaction"),
                        tr("Date: %1\nAmount: %2\nType: %3\nAddress: %4\n")
                            .arg(date)
                            .arg(TovrikUnits::formatWithUnit(walletModel->getOptionsModel()->getDisplayUnit(), amount, true))
                            .arg(type)
                            .arg(address),
                        icon);
}

// Called by name from ThreadSafeHandleURI. The send page reads the URI first, and the window comes
// forward only if that worked; otherwise a notification is all the user sees.
void TovrikGUI::handleURI(const QString& strURI)
{
    if (sendCoinsPage->handleURI(strURI)) {
        showNormalIfMinimized();
        gotoSendCoinsPage();
        return;
    }
    notifyUnparsedURI();
}

void TovrikGUI::notifyUnparsedURI()
{
    notificator->notify(Notificator::Warning, tr("URI handling"),
                        tr("URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI "
                           "parameters."));
}

void TovrikGUI::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the drag was accepted on entering, so anything without URLs is
    // turned away here.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TovrikGUI::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        // One usable URI is enough: of three with one valid, the send page opens and the bad ones
        // are passed over. The warning appears once, when none could be read.
        int nValidUrisFound = 0;
        for (const QUrl& uri : event->mimeData()->urls())
            if (sendCoinsPage->handleURI(uri.toString())) nValidUrisFound++;
        if (nValidUrisFound)
            gotoSendCoinsPage();
        else
            notifyUnparsedURI();
    }
    event->acceptProposedAction();
}

void TovrikGUI::encryptWallet(bool status)
{
    if (!walletModel) return;
    // Decryption is not offered: the action is off once the wallet is encrypted.
    if (status) {
        AskPassphraseDialog dlg(AskPassphraseDialog::ModeEncrypt, this);
        dlg.setModel(walletModel);
        dlg.exec();
    }
    // The click has already flipped the check mark, so it is set again from the real status. This
    // undoes it when the dialog was cancelled.
    setEncryptionStatus(walletModel->getEncryptionStatus());
}

void TovrikGUI::backupWallet()
{
    if (!walletModel) return;
    const QString saveDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString filename = GUIUtil::getSaveFileName(this, tr("Backup Quorvane"), saveDir, tr("Wallet Data (*.dat)"));
    // An empty name means the user cancelled the file dialog, which is not a failure and shows no
    // message.
    if (filename.isEmpty()) return;
    // The cause is the node's own text, as the RPC server gives it.
    QString strCause;
    // The call fills strCause when it can say more. An empty cause leaves just the general
    // sentence, without the blank line.
    if (!walletModel->backupWallet(filename, &strCause))
        QMessageBox::warning(this, tr("Backup Failed"),
                             tr("There was an error trying to save the Quorvane data to the new location.") +
                                 (strCause.isEmpty() ? QString() : QStringLiteral("\n\n") + strCause));
}

void TovrikGUI::changePassphrase()
{
    if (!walletModel) return;
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeChangePassphrase, this);
    dlg.setModel(walletModel);
    dlg.exec();
}

// Serves the menu action and the wallet model's requireUnlock signal. For a locked wallet the menu
// offers unlocking for staking only, while the signal asks for a full unlock. If the wallet is
// already unlocked for staking only, the signal still asks and the menu does not.
void TovrikGUI::unlockWallet()
{
    if (!walletModel) return;
    // sender() is meaningful only in a slot run by a signal. In a plain call it is null, which
    // counts as a request that did not come from the menu.
    const bool fFromAction = sender() == unlockWalletAction;
    // An operation that spends asks for the passphrase also while the wallet
    // is unlocked for staking only; the menu has nothing to unlock then.
    if (walletModel->getEncryptionStatus() == WalletModel::EncryptedLocked ||
        (!fFromAction && fWalletUnlockStakingOnly)) {
        AskPassphraseDialog dlg(fFromAction ? AskPassphraseDialog::ModeUnlockStakingOnly : AskPassphraseDialog::ModeUnlock, this);
        dlg.setModel(walletModel);
        dlg.exec();
    }
    refreshLockDependents();
}

void TovrikGUI::lockWallet()
{
    if (!walletModel) return;
    // Locking needs no passphrase, so an empty one is passed.
    walletModel->setWalletLocked(true, SecureText());
    refreshLockDependents();
}

// Redraws what depends on the lock state: the overview's button, the charity message and the
// staking icons. It runs after a cancelled unlock dialog too, where it simply draws the same state
// again.
void TovrikGUI::refreshLockDependents()
{
    overviewPage->updateButton();
    stakeForCharityDialog->updateMessageColor();
    updateStakingIcon();
}
