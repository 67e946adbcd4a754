// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The main window: its pages and their shortcuts, the export action, the
// menus, closing the window, and the status bar's indicators, whose tables are
// checked with chosen values.

#include "qttest_util.h"

#include "clientmodel.h"
#include "main.h"
#include "optionsmodel.h"
#include "overviewpage.h"
#include "rpcconsole.h"
#include "addressbookpage.h"
#include "blockbrowser.h"
#include "sendcoinsdialog.h"
#include "charitydialog.h"
#include "statisticspage.h"
#include "statusindicators.h"
#include "sync.h"
#include "tovrikgui.h"
#include "transactionview.h"
#include "wallet.h"
#include "walletmodel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QScreen>
#include <QToolBar>
#include <QToolTip>
#include <QTranslator>


namespace {

// Drives the main window as a user would and reads back what it shows. Actions are found by their
// text, ampersand included, with null for no match; pages and labels are found by object name.
// Before each test, init() resets the settings and the globals that a window reads. The indicator
// tables are checked on the pure Compute functions, on the labels, or on both. Staking tests put a
// scratch wallet in pwalletMain and attach the client model before the wallet model, because
// attaching the wallet starts the staking timer. Models are detached before they are destroyed.
QAction* FindAction(QWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

// Relies on the page stack keeping the object name "central". The tests below also use its
// indexes, 4 for the addresses and 5 for receiving.
QWidget* CurrentPage(QWidget& window)
{
    return window.findChild<QStackedWidget*>(QStringLiteral("central"))->currentWidget();
}

// Rendered at 16 by 16, which has to be the size used in the status bar, since images of different
// sizes compare as unequal.
QImage IconImage(const QString& strIcon)
{
    return QIcon(strIcon).pixmap(16, 16).toImage();
}

// Returns the picture itself so that it can be compared pixel by pixel with IconImage; a label
// does not keep the name of the icon it was given.
QImage LabelImage(QWidget& window, const char* pszName)
{
    return window.findChild<QLabel*>(QLatin1String(pszName))->pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

// Each test builds its own window, so the state that passes from one to the next is the options
// model and the globals.
class TovrikGUITests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pagesAndShortcuts();
    void exportFollowsPage();
    void menusAndToolbar();
    void charityAddress();
    void closeQuitsWithoutDock();
    void minimizeOnCloseKeepsRunning();
    void testnetTitle();
    void outsideTextIsPlain();
    void feeQuestion();
    void connectionIndicator();
    void warningWithoutPeers();
    void encryptionIndicator();
    void blockIndicator_data();
    void blockIndicator();
    void ageAndTimeTexts();
    void englishPlurals();
    void stakingIndicator();
    void statusTipsKeepTheirLines();
    void stakingTimerStartsWithWallet();
    void stakingSkipsBusyLocks();
    void consoleStopsBeforeShutdown();
    void unlockDialogBySender();

private:
    // Built once and shared, so a test that changes an option has to set it back.
    OptionsModel* optionsModel = nullptr;
};

// Qt Test calls this before each test function, and before each row of a data-driven one.
void TovrikGUITests::init()
{
    // Comes before the options model is first built, so that the model does not start from
    // settings left by an earlier run. Later calls clear the stored settings but keep the same
    // model.
    QSettings().clear();
    if (!optionsModel) optionsModel = new OptionsModel(this);
    fTestNet = false;
    nBestHeight = -1;
}

void TovrikGUITests::pagesAndShortcuts()
{
    TovrikGUI window;
    window.show();
    // Key shortcuts are delivered to the active window alone, so the key presses below would be
    // lost without this and the wait after it.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window, TEST_WAIT_MS));
    QVERIFY(qobject_cast<OverviewPage*>(CurrentPage(window)));
    QVERIFY(FindAction(window, QStringLiteral("&Overview"))->isChecked());

    struct Shortcut {
        Qt::Key key;
        const char* pszAction;
        // Tells whether the given page is the one the shortcut should open.
        std::function<bool(QWidget*)> fnIsPage;
    };
    // Receiving and addresses are told apart by their place in the stack, since a check of the
    // page's class would not separate them.
    const auto isAddressBook = [&window](int nPage) {
        // The index is captured by value because the outer call has returned by the time the inner
        // function runs.
        return [&window, nPage](QWidget* page) {
            return page == window.findChild<QStackedWidget*>(QStringLiteral("central"))->widget(nPage);
        };
    };
    // Overview comes last because the window starts on it: pressing Alt+1 first would pass even if
    // the shortcut did nothing.
    const std::vector<Shortcut> vShortcuts = {
        {Qt::Key_2, "&Receive", isAddressBook(5)},
        {Qt::Key_3, "&Send", [](QWidget* p) { return qobject_cast<SendCoinsDialog*>(p) != nullptr; }},
        {Qt::Key_4, "&Charity", [](QWidget* p) { return qobject_cast<StakeForCharityDialog*>(p) != nullptr; }},
        {Qt::Key_5, "&Transactions", [](QWidget* p) { return p->findChild<TransactionView*>() != nullptr; }},
        {Qt::Key_6, "&Addresses", isAddressBook(4)},
        {Qt::Key_7, "&Explorer", [](QWidget* p) { return qobject_cast<BlockBrowser*>(p) != nullptr; }},
        {Qt::Key_9, "&Statistics", [](QWidget* p) { return qobject_cast<StatisticsPage*>(p) != nullptr; }},
        {Qt::Key_1, "&Overview", [](QWidget* p) { return qobject_cast<OverviewPage*>(p) != nullptr; }},
    };
    for (const Shortcut& shortcut : vShortcuts) {
        QTest::keyClick(&window, shortcut.key, Qt::AltModifier);
        QVERIFY2(shortcut.fnIsPage(CurrentPage(window)), shortcut.pszAction);
        // Exactly one page action is checked: the page's.
        int nChecked = 0;
        // Counting is limited to actions in a group, so that a checked action outside one does not
        // disturb the count.
        for (QAction* action : window.findChildren<QAction*>())
            if (action->isCheckable() && action->isChecked() && action->actionGroup()) nChecked++;
        QCOMPARE(nChecked, 1);
        QVERIFY(FindAction(window, QLatin1String(shortcut.pszAction))->isChecked());
    }
    // There is no Alt+8.
    QWidget* before = CurrentPage(window);
    // The loop ended on the overview, and the page has to be the same widget after the key press.
    QTest::keyClick(&window, Qt::Key_8, Qt::AltModifier);
    QCOMPARE(CurrentPage(window), before);

    // A page action on a minimized window brings it back.
    window.showMinimized();
    FindAction(window, QStringLiteral("&Send"))->trigger();
    QVERIFY(!window.isMinimized());
    QVERIFY(qobject_cast<SendCoinsDialog*>(CurrentPage(window)));
}

// The export action has to follow the page shown: on for the pages that hold a table to save, off
// for the others. The window need not be shown, since triggering an action works without it.
void TovrikGUITests::exportFollowsPage()
{
    TovrikGUI window;
    QAction* exportAction = FindAction(window, QStringLiteral("&Export..."));
    const struct {
        const char* pszAction;
        bool fExport;
    } vPages[] = {{"&Overview", false}, {"&Send", false}, {"&Statistics", false}, {"&Explorer", false},
                  {"&Charity", false},  {"&Transactions", true}, {"&Addresses", true}, {"&Receive", true}};
    for (const auto& page : vPages) {
        FindAction(window, QLatin1String(page.pszAction))->trigger();
        QCOMPARE(exportAction->isEnabled(), page.fExport);
    }
}

void TovrikGUITests::menusAndToolbar()
{
    TovrikGUI window;
    // The registered sign is written as an escape, and fromUtf8 turns its bytes into one
    // character.
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Quorvane\u00AE Core - Wallet v1.9.5"));
    // 937 by 750, wider only when the fonts need it for the whole tool bar,
    // and no larger than the screen (the display-less one is 800 by 600),
    // where it lies whole.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(window.preferredSize().height(), 750);
    QVERIFY(window.preferredSize().width() >= 937);
    // boundedTo takes the smaller value in each direction: 937 by 750 on a screen of 800 by 600
    // gives 800 by 600.
    QCOMPARE(window.size(), window.preferredSize().boundedTo(screen.size()));
    QVERIFY(screen.contains(window.geometry()));
    window.show();
    // However narrow the window, every tool button shows: the tool bar wraps.
    for (const int nWidth : {window.width(), 600, 300}) {
        window.resize(nWidth, window.height());
        // The new layout is worked out while events are handled, so the positions read before this
        // would be those of the old width.
        QApplication::processEvents();
        for (QToolBar* toolbar : window.findChildren<QToolBar*>()) {
            for (QAction* action : toolbar->actions()) {
                QWidget* button = toolbar->widgetForAction(action);
                QVERIFY2(button && button->isVisible(), qPrintable(action->text()));
                // QRect::right() is the last pixel inside, left + width - 1. A button at 250 that
                // is 50 wide ends at 299 and still fits a bar 300 wide.
                QVERIFY(button->geometry().right() < toolbar->width());
            }
        }
    }
    QStringList vMenus;
    for (QAction* menu : window.menuBar()->actions()) {
        QStringList vEntries;
        // Separators have no text, so a dash stands for them and their places are compared too.
        for (QAction* entry : menu->menu()->actions()) vEntries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        // Each menu becomes one string, so a single comparison covers the titles, the entries and
        // their order.
        vMenus << menu->text() + QStringLiteral(": ") + vEntries.join(QStringLiteral(", "));
    }
    QCOMPARE(vMenus, QStringList({
                         QStringLiteral("&File: &Backup your Quorvane..., &Export..., Sign &message..., &Verify message..., -, E&xit"),
                         QStringLiteral("&Settings: &Encrypt your Quorvane..., &Change password..., &Unlock your Quorvane..., "
                                        "&Lock your Quorvane., -, &Options..."),
                         QStringLiteral("&Help: &Debug window, -, &About Quorvane, About &Qt"),
                     }));
    QStringList vTools;
    for (QToolBar* toolbar : window.findChildren<QToolBar*>())
        for (QAction* action : toolbar->actions()) vTools << action->text();
    // The order on the bar is not that of the number keys: Statistics, on Alt+9, stands before
    // Explorer, on Alt+7.
    QCOMPARE(vTools, QStringList({"&Overview", "&Receive", "&Send", "&Charity", "&Transactions", "&Addresses",
                                  "&Statistics", "&Explorer", "&Export..."}));
    QCOMPARE(FindAction(window, QStringLiteral("E&xit"))->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_Q));
}

void TovrikGUITests::charityAddress()
{
    TovrikGUI window;
    StakeForCharityDialog* charity = window.findChild<StakeForCharityDialog*>();
    AddressBookPage* addressBook = nullptr;
    // The window has more than one page of this class, so the one at index 4 is picked out.
    for (AddressBookPage* page : window.findChildren<AddressBookPage*>())
        if (page == window.findChild<QStackedWidget*>(QStringLiteral("central"))->widget(4)) addressBook = page;
    QVERIFY(addressBook);
    // Emitted from outside in place of a choice made in the address book. The window has to switch
    // pages and fill in the address.
    emit addressBook->stakeForCharitySignal(QStringLiteral("QaddressA"));
    QCOMPARE(CurrentPage(window), static_cast<QWidget*>(charity));
    QCOMPARE(charity->findChild<QLineEdit*>(QStringLiteral("charityAddressEdit"))->text(), QStringLiteral("QaddressA"));
    QVERIFY(!FindAction(window, QStringLiteral("&Export..."))->isEnabled());
    // Leaves the charity page, so that the next signal has to bring it back.
    window.gotoOverviewPage();
    // An empty address opens the page and keeps the address entered before.
    emit addressBook->stakeForCharitySignal(QString());
    QCOMPARE(CurrentPage(window), static_cast<QWidget*>(charity));
    QCOMPARE(charity->findChild<QLineEdit*>(QStringLiteral("charityAddressEdit"))->text(), QStringLiteral("QaddressA"));
}

void TovrikGUITests::closeQuitsWithoutDock()
{
    // Without a dock a closed window could not come back: closing quits.
    TovrikGUI window;
    window.show();
    // Runs once the event loop has started. Closing earlier would ask a loop to quit that is not
    // running yet, and exec() would then go on waiting.
    QTimer::singleShot(0, &window, [&window]() { window.close(); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If closing does not quit, the loop ends after ten seconds with 1 and the comparison below
    // fails instead of hanging.
    connect(&watchdog, &QTimer::timeout, qApp, []() { QCoreApplication::exit(1); });
    watchdog.start(10000);
    QCOMPARE(QApplication::exec(), 0);
}

void TovrikGUITests::minimizeOnCloseKeepsRunning()
{
    // Set before the client model is attached, so the window finds the option already on.
    optionsModel->setData(optionsModel->index(OptionsModel::RowMinimizeOnClose), true);
    ClientModel clientModel(optionsModel);
    TovrikGUI window;
    window.setClientModel(&clientModel);
    window.show();
    // close() returns false when the window refuses the close event.
    QVERIFY(!window.close());
    QVERIFY(window.windowState() & Qt::WindowMinimized);
    // Detached while window and model both still exist.
    window.setClientModel(nullptr);
    // init() does not rebuild the shared options model, so the option would otherwise carry over
    // to later tests.
    optionsModel->setData(optionsModel->index(OptionsModel::RowMinimizeOnClose), false);
}

void TovrikGUITests::testnetTitle()
{
    // Set before the client model is attached, since the title is expected to carry the mark after
    // that step.
    fTestNet = true;
    ClientModel clientModel(optionsModel);
    TovrikGUI window;
    window.setClientModel(&clientModel);
    QVERIFY(window.windowTitle().endsWith(QStringLiteral(" [testnet]")));
    window.setClientModel(nullptr);
    fTestNet = false;
}

void TovrikGUITests::outsideTextIsPlain()
{
    // Messages of the core and alerts come from outside: never rich text,
    // whether shown as a box or (without notification services) as a
    // critical notification's box.
    TovrikGUI window;
    for (bool fModal : {true, false}) {
        QString strText;
        // Starts as something other than plain text, so the check cannot pass unless the box was
        // read.
        Qt::TextFormat format = Qt::AutoText;
        QVERIFY(WithModalWidget([&]() { window.error(QStringLiteral("Network Alert"), QStringLiteral("<b>x</b> <a href=\"y\">z</a>"), fModal); },
                                [&](QWidget* modal) {
                                    QMessageBox* box = qobject_cast<QMessageBox*>(modal);
                                    QVERIFY(box);
                                    // Text and format are copied out and compared after the box
                                    // has closed. A failed check inside the function would return
                                    // from that function alone, not from the test.
                                    strText = box->text();
                                    format = box->textFormat();
                                }));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(strText, QStringLiteral("<b>x</b> <a href=\"y\">z</a>"));
    }
}

void TovrikGUITests::feeQuestion()
{
    TovrikGUI window;
    for (bool fYes : {true, false}) {
        // Starts as the opposite of the expected answer, so askFee has to write the result for yes
        // as well as for no.
        bool fPay = !fYes;
        QString strText;
        QVERIFY(WithModalWidget([&]() { window.askFee(1000000, &fPay); }, [&](QWidget* modal) {
            QMessageBox* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            strText = box->text();
            QCOMPARE(box->windowTitle(), QStringLiteral("Confirm transaction fee"));
            // Pressing the button is what ends the question and lets askFee return.
            box->button(fYes ? QMessageBox::Yes : QMessageBox::Cancel)->click();
        }));
        QCOMPARE(fPay, fYes);
        // The amount is given in the smallest units: 1,000,000 of the 100,000,000 in a coin is
        // 0.01.
        QVERIFY(strText.contains(QStringLiteral("for a fee of 0.01 QRV, which goes")));
    }
    // Closed without an answer: not paid.
    bool fPay = true;
    // The function given for the box presses nothing. The answer starts as true, so a question
    // left open has to set it to false.
    QVERIFY(WithModalWidget([&]() { window.askFee(1000000, &fPay); }, [](QWidget*) {}));
    QVERIFY(!fPay);
}

// The counts lie on both sides of each change of icon: 0 and 1, 4 and 5, 7 and 8, 10 and 11. The
// "(s)" in the texts is the untranslated form; englishPlurals() checks the translated one.
void TovrikGUITests::connectionIndicator()
{
    TovrikGUI window;
    const struct {
        int count;
        const char* pszIcon;
        const char* pszToolTip;
    } vCases[] = {
        {0, ":/icons/connect_0", "0 active connection(s) to the Quorvane network"},
        {1, ":/icons/connect_1", "1 active connection(s) to the Quorvane network"},
        {4, ":/icons/connect_1", "4 active connection(s) to the Quorvane network"},
        {5, ":/icons/connect_2", "5 active connection(s) to the Quorvane network"},
        {7, ":/icons/connect_2", "7 active connection(s) to the Quorvane network"},
        {8, ":/icons/connect_3", "8 active connection(s) to the Quorvane network"},
        {10, ":/icons/connect_3", "10 active connection(s) to the Quorvane network"},
        {11, ":/icons/connect_4", "11 active connection(s) to the Quorvane network"},
    };
    OverviewPage* overview = window.findChild<OverviewPage*>();
    for (const auto& test : vCases) {
        window.setNumConnections(test.count);
        // The table function and the label are compared separately, which tells a wrong table from
        // a window that does not use it.
        QCOMPARE(ConnectionIcon(test.count), QLatin1String(test.pszIcon));
        QCOMPARE(LabelImage(window, "labelConnectionsIcon"), IconImage(QLatin1String(test.pszIcon)));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("labelConnectionsIcon"))->toolTip(), QLatin1String(test.pszToolTip));
        // The window has to pass the count on to the overview page as well.
        QCOMPARE(overview->getPeerCount(), test.count);
    }
}

void TovrikGUITests::warningWithoutPeers()
{
    ClientModel clientModel(optionsModel);
    TovrikGUI window;
    window.setClientModel(&clientModel);
    // isVisible() is false for any child of a hidden window, so the label could not be judged
    // without this.
    window.show();
    QLabel* label = window.findChild<QLabel*>(QStringLiteral("progressBarLabel"));
    window.setNumBlocks(0, 0);
    QVERIFY(!label->isVisible());
    // The warning is a global of the core. The window reads it when it draws the block indicator,
    // hence the setNumBlocks call after each change.
    SetMiscWarning("the wallet file could not be written");
    window.setNumBlocks(0, 0);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("the wallet file could not be written"));
    // Cleared both to see the label go and because the global would outlast this test.
    SetMiscWarning("");
    window.setNumBlocks(0, 0);
    QVERIFY(!label->isVisible());
    window.setClientModel(nullptr);
}

void TovrikGUITests::encryptionIndicator()
{
    TovrikGUI window;
    QAction* encrypt = FindAction(window, QStringLiteral("&Encrypt your Quorvane..."));
    QAction* change = FindAction(window, QStringLiteral("&Change password..."));
    QAction* unlock = FindAction(window, QStringLiteral("&Unlock your Quorvane..."));
    QAction* lock = FindAction(window, QStringLiteral("&Lock your Quorvane."));
    const struct {
        int status;
        const char* pszIcon;
        const char* pszToolTip;
        // Unlocking is offered while the wallet is locked and locking while it is unlocked; an
        // unencrypted wallet offers neither, just encryption.
        bool fChecked, fEncryptEnabled, fChangeEnabled, fUnlockVisible, fLockVisible;
    } vCases[] = {
        {0, ":/icons/lock_unencrypted", "<nobr><b>Not encrypted</b></nobr>", false, true, false, false, false},
        {1, ":/icons/lock_closed", "<nobr><b>Encrypted</b> and currently <b>locked</b></nobr>", true, false, true, true, false},
        {2, ":/icons/lock_open", "<nobr><b>Encrypted</b> and currently <b>unlocked</b></nobr>", true, false, true, false, true},
    };
    for (const auto& test : vCases) {
        // The same window goes through the statuses in turn, so each call also has to undo what
        // the one before it set.
        window.setEncryptionStatus(test.status);
        QCOMPARE(LabelImage(window, "labelEncryptionIcon"), IconImage(QLatin1String(test.pszIcon)));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("labelEncryptionIcon"))->toolTip(), QLatin1String(test.pszToolTip));
        QCOMPARE(encrypt->isChecked(), test.fChecked);
        QCOMPARE(encrypt->isEnabled(), test.fEncryptEnabled);
        QCOMPARE(change->isEnabled(), test.fChangeEnabled);
        QCOMPARE(unlock->isVisible(), test.fUnlockVisible);
        QCOMPARE(lock->isVisible(), test.fLockVisible);
    }
    // Any other status changes nothing.
    window.setEncryptionStatus(3);
    // Still visible from status 2, the last row of the table.
    QVERIFY(lock->isVisible());
    // A status below the range is marked invalid, which lets the window leave its icon and actions
    // alone.
    QVERIFY(!ComputeEncryptionIndicator(-1).fValid);
}

void TovrikGUITests::blockIndicator_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("total");
    // Age of the last block in seconds.
    QTest::addColumn<qint64>("secs");
    QTest::addColumn<QString>("warnings");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("outOfSync");
    QTest::addColumn<bool>("barVisible");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("toolTip");
    // 89 minutes is 5340 seconds, just under the 90 at which the wallet counts as behind. The age
    // is rounded down to whole hours, 5340 / 3600 = 1.
    QTest::newRow("up to date, 89 minutes") << 100 << 100 << qint64(89 * 60) << QString() << ":/icons/synced" << false
                                            << false << QString()
                                            << "<nobr>Up to date.<br>Downloaded 100 blocks of transaction history.<br>"
                                               "Last received block was generated 1 hour(s) ago.</nobr>";
    QTest::newRow("up to date, 59 minutes") << 100 << 100 << qint64(59 * 60) << QString() << ":/icons/synced" << false
                                            << false << QString()
                                            << "<nobr>Up to date.<br>Downloaded 100 blocks of transaction history.<br>"
                                               "Last received block was generated 59 minute(s) ago.</nobr>";
    // The block counts agree, yet the age alone puts the wallet out of sync. With no blocks known
    // to be outstanding there is no progress to show, so bar and label stay hidden.
    QTest::newRow("90 minutes is behind") << 100 << 100 << qint64(90 * 60) << QString() << ":/icons/connect_0" << true
                                          << false << QString()
                                          << "<nobr>Catching up...<br>Downloaded 100 blocks of transaction history.<br>"
                                             "Last received block was generated 1 hour(s) ago.</nobr>";
    // 250 of 1000 blocks is 25.00%, and the bar appears because blocks remain.
    QTest::newRow("syncing") << 250 << 1000 << qint64(2 * 86400) << QString() << ":/icons/connect_0" << true << true
                             << "Synchronizing with the Quorvane network..."
                             << "<nobr>Catching up...<br>Downloaded 250 of 1000 blocks of Quorvane history (25.00% done)."
                                "<br>Last received block was generated 2 day(s) ago.</nobr>";
    // A block 30 seconds old does not count as in sync while 750 blocks remain. The warning takes
    // the label and hides the bar, but the tool tip keeps the progress.
    QTest::newRow("warnings replace the progress") << 250 << 1000 << qint64(30) << "Check your clock"
                                                   << ":/icons/connect_0" << true << false << "Check your clock"
                                                   << "<nobr>Catching up...<br>Downloaded 250 of 1000 blocks of "
                                                      "Quorvane history (25.00% done).<br>Last received block was "
                                                      "generated 30 second(s) ago.</nobr>";
    // Having more blocks than the peers report counts as up to date, and an age of zero leaves out
    // the line about the last block.
    QTest::newRow("no age") << 5 << 3 << qint64(0) << QString() << ":/icons/synced" << false << false << QString()
                            << "<nobr>Up to date.<br>Downloaded 5 blocks of transaction history.</nobr>";
}

void TovrikGUITests::blockIndicator()
{
    QFETCH(int, count);
    QFETCH(int, total);
    QFETCH(qint64, secs);
    QFETCH(QString, warnings);
    QFETCH(QString, icon);
    QFETCH(bool, outOfSync);
    QFETCH(bool, barVisible);
    QFETCH(QString, label);
    QFETCH(QString, toolTip);
    // Calls the function directly, without a window or a clock: the age is passed in, so the
    // limits can be hit exactly.
    const BlockIndicator ind = ComputeBlockIndicator(count, total, secs, warnings);
    QCOMPARE(ind.icon, icon);
    QCOMPARE(ind.fOutOfSync, outOfSync);
    QCOMPARE(ind.fProgressBarVisible, barVisible);
    // The label is shown exactly when it has a text.
    QCOMPARE(ind.fProgressTextVisible, !label.isEmpty());
    QCOMPARE(ind.progressText, label);
    QCOMPARE(ind.toolTip, toolTip);
    // The bar's own fields are checked just for rows that show it. For 250 of 1000 the format has
    // to say 750 remaining.
    if (barVisible) {
        QCOMPARE(ind.progressBarFormat, QStringLiteral("~%1 block(s) remaining").arg(total - count));
        QCOMPARE(ind.nProgressBarMaximum, total);
        QCOMPARE(ind.nProgressBarValue, count);
    }
}

// Both texts use the largest unit that fits and round down: 86399 seconds is 23 hours, one more is
// a day. They differ at zero, where the age is empty and the staking time reads "0 second(s)".
void TovrikGUITests::ageAndTimeTexts()
{
    const struct {
        int64_t secs;
        const char* pszAge;
        const char* pszTime;
    } vCases[] = {
        {0, "", "0 second(s)"},
        {59, "59 second(s) ago", "59 second(s)"},
        {60, "1 minute(s) ago", "1 minute(s)"},
        {3599, "59 minute(s) ago", "59 minute(s)"},
        {3600, "1 hour(s) ago", "1 hour(s)"},
        {86399, "23 hour(s) ago", "23 hour(s)"},
        {86400, "1 day(s) ago", "1 day(s)"},
    };
    for (const auto& test : vCases) {
        QCOMPARE(BlockAgeText(test.secs), QLatin1String(test.pszAge));
        QCOMPARE(StakingTimeText(uint32_t(test.secs)), QLatin1String(test.pszTime));
    }
    // A block stamped ahead of the local clock gives a negative age, which is left out like an
    // unknown one.
    QCOMPARE(BlockAgeText(-5), QString());
}

void TovrikGUITests::englishPlurals()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral("en"), QStringLiteral(":/translations/")));
    // Applies to the whole application, so it is in place before the window below is built and
    // draws its texts.
    QCoreApplication::installTranslator(&english);
    QCOMPARE(BlockAgeText(60), QStringLiteral("1 minute ago"));
    QCOMPARE(BlockAgeText(7200), QStringLiteral("2 hours ago"));
    QCOMPARE(StakingTimeText(1), QStringLiteral("1 second"));
    QCOMPARE(StakingTimeText(3 * 86400), QStringLiteral("3 days"));
    TovrikGUI window;
    window.setNumConnections(1);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("labelConnectionsIcon"))->toolTip(),
             QStringLiteral("1 active connection to the Quorvane network"));
    QCOMPARE(ComputeBlockIndicator(1, 3, 0, QString()).progressBarFormat, QStringLiteral("~2 blocks remaining"));
    QVERIFY(ComputeBlockIndicator(1, 1, 60, QString()).toolTip.contains(QLatin1String("Downloaded 1 block of transaction")));
    // The noun follows the total and not the count: 0 of 1 block, 1 of 2 blocks.
    QVERIFY(ComputeBlockIndicator(0, 1, 60, QString()).toolTip.contains(QLatin1String("Downloaded 0 of 1 block of")));
    QVERIFY(ComputeBlockIndicator(1, 2, 60, QString()).toolTip.contains(QLatin1String("Downloaded 1 of 2 blocks of")));
    // Later tests compare with the untranslated "(s)" texts.
    QCoreApplication::removeTranslator(&english);
}

namespace {

// A wallet that stakes: weight 1000 of a network weight of 60000.9, blocks 60 s apart.
StakingState EarningState()
{
    // The locked and syncing flags keep their defaults, which have to be false for this state to
    // count as staking.
    StakingState staking;
    staking.fHaveWallet = true;
    staking.fOffline = false;
    staking.nWeight = 1000;
    // Anything but zero will do: an interval of zero gives the bare "Not earning network rewards"
    // in the table below.
    staking.nLastCoinStakeSearchInterval = 16;
    // The fraction shows that the tool tip cuts the weight to 60000 and does not round it to
    // 60001.
    staking.dNetworkWeight = 60000.9;
    staking.nTargetSpacing = 60;
    return staking;
}

} // namespace

void TovrikGUITests::stakingIndicator()
{
    StakingState staking = EarningState();
    // 60 × 60,000 / 1,000 = 3,600 seconds.
    StakingIndicator ind = ComputeStakingIndicator(staking);
    QCOMPARE(ind.stakingIcon, QStringLiteral(":/icons/staking_on"));
    QCOMPARE(ind.stakingToolTip, QStringLiteral("<nobr>Earning network rewards<br>Your weight is 1000<br>Network weight "
                                                "is 60000<br>Estimated time to earn your next network reward is 1 "
                                                "hour(s)</nobr>"));
    QCOMPARE(ind.charityIcon, QStringLiteral(":/icons/charity_off"));
    staking.fStakeForCharity = true;
    QCOMPARE(ComputeStakingIndicator(staking).charityIcon, QStringLiteral(":/icons/charity_on"));
    QCOMPARE(ComputeStakingIndicator(staking).charityToolTip,
             QStringLiteral("Thank you for donating your network rewards to charity"));
    // Donating is still switched on, but a wallet unlocked for staking only has to show the
    // charity icon as off.
    staking.fUnlockedForStakingOnly = true;
    QCOMPARE(ComputeStakingIndicator(staking).charityIcon, QStringLiteral(":/icons/charity_off"));

    // Not staking: the first reason that applies.
    struct Reason {
        // Several flags are set together in some rows, which is what proves the order in which the
        // reasons are tried.
        bool fHaveWallet, fLocked, fOffline, fSyncing;
        uint64_t nWeight;
        int64_t nInterval;
        const char* pszToolTip;
    };
    // Locked comes before offline, and offline before syncing. The second row has no wallet, so
    // its locked flag is passed over and offline is named. Without any of the three, an interval
    // of zero or a weight of zero stops staking.
    const Reason vReasons[] = {
        {true, true, true, true, 1000, 0, "Not earning network rewards because software is locked"},
        {false, true, true, true, 0, 0, "Not earning network rewards because software is offline"},
        {true, false, true, true, 1000, 0, "Not earning network rewards because software is offline"},
        {true, false, false, true, 1000, 0, "Not earning network rewards because software is syncing"},
        {true, false, false, false, 1000, 0, "Not earning network rewards"},
        {true, false, false, false, 0, 16, "Not earning network rewards because you don't have mature Quorvane"},
        {false, false, false, false, 0, 16, "Not earning network rewards because you don't have mature Quorvane"},
    };
    for (const Reason& reason : vReasons) {
        StakingState state;
        state.fHaveWallet = reason.fHaveWallet;
        state.fWalletLocked = reason.fLocked;
        state.fOffline = reason.fOffline;
        state.fSyncing = reason.fSyncing;
        state.nWeight = reason.nWeight;
        state.nLastCoinStakeSearchInterval = reason.nInterval;
        // Donating is switched on in each row, yet the charity icon has to stay off while nothing
        // is being staked.
        state.fStakeForCharity = true;
        const StakingIndicator off = ComputeStakingIndicator(state);
        QCOMPARE(off.stakingIcon, QStringLiteral(":/icons/staking_off"));
        QCOMPARE(off.stakingToolTip, QLatin1String(reason.pszToolTip));
        QCOMPARE(off.charityIcon, QStringLiteral(":/icons/charity_off"));
    }
}

namespace {

// A main window over a scratch main wallet whose stake weight it counts the
// asks for; the models are attached by attach() and detached at the end.
struct CStakingWindow {
    // Declared first and so destroyed last: members go in reverse order, and the wallet has to
    // outlive the window and the wallet model that point to it.
    CWallet wallet;
    // The previous main wallet, put back by the destructor.
    CWallet* pwalletSaved;
    int nWeightAsked = 0;
    TovrikGUI window;
    ClientModel clientModel;
    WalletModel walletModel;

    explicit CStakingWindow(OptionsModel* optionsModel)
        : pwalletSaved(pwalletMain), clientModel(optionsModel), walletModel(&wallet, optionsModel)
    {
        // Runs after the window has been built, so the window does not see this wallet in its
        // constructor.
        pwalletMain = &wallet;
        // Replaces the real weight with a count and a fixed zero. The function keeps a pointer to
        // this object, which therefore has to stay where it was built.
        window.setStakeWeightSource([this](CWallet&) {
            nWeightAsked++;
            return uint64_t(0);
        });
    }
    ~CStakingWindow()
    {
        // Detaching comes before the main wallet is put back, so the window stops using the models
        // while the scratch wallet is still the main one.
        detach();
        pwalletMain = pwalletSaved;
    }
    void attach()
    {
        // Client model first: attaching the wallet model draws the staking icon at once and starts
        // its timer.
        window.setClientModel(&clientModel);
        window.setWalletModel(&walletModel);
    }
    // Undoes attach() in reverse order. The destructor calls it again after a test has done so,
    // which has to be harmless.
    void detach()
    {
        window.setWalletModel(nullptr);
        window.setClientModel(nullptr);
    }
    QLabel* stakingLabel() { return window.findChild<QLabel*>(QStringLiteral("labelStakingIcon")); }
};

} // namespace

namespace {

// The lines of a tool tip as the toolkit shows it, from the height of its label.
int ShownToolTipLines(QWidget& anchor, const QString& strTip)
{
    const auto fnHeight = [&](const QString& strText) {
        // Hidden first so that each text is measured on its own and not as a change to the tip
        // before it.
        QToolTip::hideText();
        QToolTip::showText(anchor.mapToGlobal(QPoint(1, 1)), strText, &anchor);
        // The toolkit draws a tip in a top-level label of this name; no call hands the label out.
        // Without a visible one the height is unknown and -1 is returned.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) return w->height();
        return -1;
    };
    // The difference between the two heights is one line without margins. Both samples are rich
    // text, like the tips being measured.
    const int nOne = fnHeight(QStringLiteral("<b>x</b>")), nTwo = fnHeight(QStringLiteral("<b>x</b><br>x"));
    const int nHeight = fnHeight(strTip);
    QToolTip::hideText();
    if (nOne <= 0 || nTwo <= nOne || nHeight <= 0) return -1;
    // Adding half a line before dividing rounds to the nearest line. With heights of 20 and 35 for
    // one and two lines, a tip 65 high gives 1 + (45 + 7) / 15 = 4.
    return 1 + (nHeight - nOne + (nTwo - nOne) / 2) / (nTwo - nOne);
}

} // namespace

// A status tip shows its lines as written: the toolkit would otherwise wrap a
// short rich tip at half its width.
void TovrikGUITests::statusTipsKeepTheirLines()
{
    QWidget anchor;
    anchor.resize(50, 50);
    anchor.show();
    // The tips are placed relative to this widget, so it has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&anchor, TEST_WAIT_MS));
    const StakingState staking = EarningState();
    // The number is the count of line breaks plus one: the staking tip has three breaks, the block
    // tip two. A larger result means that the toolkit wrapped a line.
    const std::pair<QString, int> vTips[] = {
        {ComputeEncryptionIndicator(0).toolTip, 1},
        {ComputeEncryptionIndicator(1).toolTip, 1},
        {ComputeEncryptionIndicator(2).toolTip, 1},
        {ComputeStakingIndicator(staking).stakingToolTip, 4},
        {ComputeBlockIndicator(250, 1000, 2 * 86400, QString()).toolTip, 3},
    };
    for (const auto& tip : vTips) QVERIFY2(ShownToolTipLines(anchor, tip.first) == tip.second, qPrintable(tip.first));
}

void TovrikGUITests::stakingTimerStartsWithWallet()
{
    {
        // Lives in its own block so that the main wallet is restored before the window without
        // staking is built.
        CStakingWindow staking(optionsModel);
        QTimer* timer = staking.stakingLabel()->findChild<QTimer*>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 30000);
        // Before the wallet model the wallet may be half loaded: not read.
        QVERIFY(!timer->isActive());
        // Changing pages must not make the window ask for the weight either while no wallet model
        // is attached.
        staking.window.gotoSendCoinsPage();
        QCOMPARE(staking.nWeightAsked, 0);
        staking.attach();
        QVERIFY(timer->isActive());
        // The first drawing happens on attaching, not thirty seconds later at the timer's first
        // tick.
        QCOMPARE(staking.nWeightAsked, 1);
        staking.detach();
        QVERIFY(!timer->isActive());
    }
    // Set before the window is built, because the timer is created, or left out, at that point.
    mapArgs["-staking"] = "0";
    TovrikGUI window;
    QVERIFY(!window.findChild<QLabel*>(QStringLiteral("labelStakingIcon"))->findChild<QTimer*>());
    // The arguments are global, so later windows would be without a timer too.
    mapArgs.erase("-staking");
}

void TovrikGUITests::stakingSkipsBusyLocks()
{
    CStakingWindow staking(optionsModel);
    staking.attach();
    QCOMPARE(staking.nWeightAsked, 1);
    // A marker text: any redrawing of the icon would replace it.
    staking.stakingLabel()->setToolTip(QStringLiteral("last drawing"));
    {
        // The update runs on the GUI thread and must not wait for a lock. When one is taken it
        // gives up and leaves the last drawing in place.
        CLockedElsewhere busy(cs_main);
        staking.window.updateStakingIcon();
    }
    {
        // The wallet's own lock is tried alone, since finding cs_main free is not enough to read
        // the weight.
        CLockedElsewhere busy(staking.wallet.cs_walletState);
        staking.window.updateStakingIcon();
    }
    QCOMPARE(staking.nWeightAsked, 1);
    QCOMPARE(staking.stakingLabel()->toolTip(), QStringLiteral("last drawing"));
    staking.window.updateStakingIcon();
    // With both locks free the same call asks again, which shows that the earlier ones were
    // skipped because of the locks.
    QCOMPARE(staking.nWeightAsked, 2);
    // The weight is zero as well, but being offline is the earlier reason and is the one named.
    QCOMPARE(staking.stakingLabel()->toolTip(), QStringLiteral("Not earning network rewards because software is offline"));
}

void TovrikGUITests::consoleStopsBeforeShutdown()
{
    TovrikGUI window;
    RPCConsole* console = window.findChild<RPCConsole*>();
    QVERIFY(console);
    // From here on the console has to refuse commands, because the core they would use is about to
    // go away.
    window.prepareForShutdown();
    QLineEdit* input = console->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    input->setText(QStringLiteral("getblockcount"));
    // The command is entered as a user would, so the refusal is checked on the way through the
    // input line.
    QTest::keyClick(input, Qt::Key_Return);
    QVERIFY(console->findChild<QTextEdit*>(QStringLiteral("messagesWidget"))
                ->toPlainText()
                .contains(QStringLiteral("Error: Shutting down, the command was not run.")));
    // A second call has to be harmless.
    window.prepareForShutdown();
}

void TovrikGUITests::unlockDialogBySender()
{
    CStakingWindow staking(optionsModel);
    // Encrypted before the models are attached, so the window starts out with an encrypted wallet.
    QVERIFY(staking.wallet.EncryptWallet(SecureText("pass")));
    staking.attach();
    // From the Settings menu: unlocking for staking only, its box shown.
    bool fStakingBoxShown = false;
    QVERIFY(WithModalWidget([&]() { FindAction(staking.window, QStringLiteral("&Unlock your Quorvane..."))->trigger(); },
                            [&](QWidget* w) {
                                // isHidden() tells whether the box itself was hidden, whatever the
                                // state of the dialog around it.
                                fStakingBoxShown = !w->findChild<QCheckBox*>(QStringLiteral("stakingCheckBox"))->isHidden();
                            }));
    QVERIFY(fStakingBoxShown);
    // An operation that needs the keys: a full unlock, no such box.
    QVERIFY(WithModalWidget([&]() { staking.walletModel.requestUnlock(); }, [&](QWidget* w) {
        // The flag is still true from the menu's dialog, so the check below needs this one to have
        // set it to false.
        fStakingBoxShown = !w->findChild<QCheckBox*>(QStringLiteral("stakingCheckBox"))->isHidden();
    }));
    QVERIFY(!fStakingBoxShown);

    // Unlocked for staking only, an operation that needs the keys asks for
    // the passphrase and leaves the wallet as it found it, staking.
    QVERIFY(staking.walletModel.setWalletLocked(false, SecureText("pass")));
    // Set by hand: setWalletLocked unlocks the wallet, and this global is what limits the unlock
    // to staking.
    fWalletUnlockStakingOnly = true;
    bool fUsable = false;
    // The object returned by requestUnlock lives until the end of this statement, so the checks
    // after the dialog see the wallet as it was left behind.
    QVERIFY(WithModalWidget([&]() { fUsable = staking.walletModel.requestUnlock().isUsable(); }, [&](QWidget* w) {
        // The wallet is not locked while the dialog is open, so staking is not interrupted by the
        // question.
        QCOMPARE(staking.walletModel.getEncryptionStatus(), WalletModel::EncryptedUnlocked);
        w->findChild<QLineEdit*>(QStringLiteral("passEdit1"))->setText(QStringLiteral("pass"));
        // Called by name through the meta-object, which works for a slot whatever its access.
        QMetaObject::invokeMethod(w, "accept");
    }));
    QVERIFY(fUsable);
    QCOMPARE(staking.walletModel.getEncryptionStatus(), WalletModel::EncryptedUnlocked);
    // The full unlock must not linger: once the operation is over, the wallet is again limited to
    // staking.
    QVERIFY(fWalletUnlockStakingOnly);
    // init() does not reset this global.
    fWalletUnlockStakingOnly = false;
}

QUORVANE_QT_TEST_MAIN(TovrikGUITests)
#include "tovrikgui_tests.moc"
