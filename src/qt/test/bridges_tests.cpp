// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The handlers that carry the core's requests to the GUI thread: with and
// without a window, from the GUI thread and from node threads, with a node
// thread holding the chain lock, and a window that goes away while a node
// thread waits for it.

#include "qttest_util.h"

#include "main.h"
#include "sync.h"
#include "test/test_util.h"
#include "tovrik.h"
#include "ui_interface.h"

#include <QSplashScreen>

#include <atomic>
#include <thread>

// Stands for the main window: records what reaches its slots.
class FakeWindow : public QObject
{
    Q_OBJECT

public:
    int nErrors = 0;
    QString strLastTitle, strLastMessage;
    bool fLastModal = false;
    int nFeeQuestions = 0;
    bool fAnswer = false;
    QStringList vURIs;

public slots:
    void error(const QString& title, const QString& message, bool modal)
    {
        nErrors++;
        strLastTitle = title;
        strLastMessage = message;
        fLastModal = modal;
    }
    void askFee(qint64, bool* payFee)
    {
        nFeeQuestions++;
        *payFee = fAnswer;
    }
    void handleURI(const QString& strURI) { vURIs << strURI; }
};

class BridgesTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void messageWithoutWindowIsLogged();
    void messagesFromGuiThread();
    void messagesFromNodeThread();
    void nodeThreadHoldingChainLockDoesNotWait();
    void feeQuestion();
    void uriFromNodeThreadWaits();
    void postedAfterClearIsDropped();
    void clearedWindowReleasesWaiters();
    void translateAndShutdown();
    void initMessageOnSplash();

private:
    FakeWindow* window = nullptr;
};

namespace {

// Runs fn on a node thread, processing the GUI thread's events until it ends.
void OnNodeThread(const std::function<void()>& fn)
{
    std::atomic<bool> fDone{false};
    std::thread node([&]() {
        fn();
        fDone = true;
    });
    while (!fDone) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    node.join();
}

const int MODAL = CClientUIInterface::MSG_MODAL;

} // namespace

void BridgesTests::init()
{
    window = new FakeWindow();
    SetGuiRef(window);
    nTransactionFee = 0;
}

void BridgesTests::cleanup()
{
    SetGuiRef(nullptr);
    delete window;
    window = nullptr;
}

void BridgesTests::messageWithoutWindowIsLogged()
{
    SetGuiRef(nullptr);
    const std::string strLog = CaptureLog([]() {
        std::thread node([]() { ThreadSafeMessageBox("disk is full", "Quorvane", MODAL); });
        node.join();
    });
    QVERIFY(strLog.find("Quorvane: disk is full\n") != std::string::npos);
    QCOMPARE(window->nErrors, 0);
    QVERIFY(!ThreadSafeAskFee(1000000, ""));
}

void BridgesTests::messagesFromGuiThread()
{
    // Start-up runs on the GUI thread: a modal box opens at once, directly.
    ThreadSafeMessageBox("message", "caption", MODAL);
    QCOMPARE(window->nErrors, 1);
    QCOMPARE(window->strLastTitle, QStringLiteral("caption"));
    QCOMPARE(window->strLastMessage, QStringLiteral("message"));
    QVERIFY(window->fLastModal);
}

void BridgesTests::messagesFromNodeThread()
{
    // Not modal: posted, the node thread goes on at once.
    std::thread node([]() { ThreadSafeMessageBox("note", "caption", CClientUIInterface::MSG_WARNING); });
    node.join();
    QCOMPARE(window->nErrors, 0);
    QTRY_COMPARE_WITH_TIMEOUT(window->nErrors, 1, TEST_WAIT_MS);
    QVERIFY(!window->fLastModal);

    // Modal: the node thread returns only once the GUI thread has shown it.
    int nErrorsSeen = -1;
    OnNodeThread([&]() {
        ThreadSafeMessageBox("stop", "caption", MODAL);
        nErrorsSeen = window->nErrors;
    });
    QCOMPARE(nErrorsSeen, 2);
    QVERIFY(window->fLastModal);
}

void BridgesTests::nodeThreadHoldingChainLockDoesNotWait()
{
    window->fAnswer = true;
    bool fPaid = true;
    std::thread node([&]() {
        HOLD_LOCK(cs_main);
        ThreadSafeMessageBox("Disk space is low!", "caption", MODAL);
        fPaid = ThreadSafeAskFee(1000000, "");
    });
    node.join(); // no event was processed meanwhile
    QVERIFY(!fPaid);
    QCOMPARE(window->nFeeQuestions, 0);
    // The message is still shown, afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(window->nErrors, 1, TEST_WAIT_MS);
    QCOMPARE(window->strLastMessage, QStringLiteral("Disk space is low!"));
}

void BridgesTests::feeQuestion()
{
    struct FeeCase {
        int64_t nFee;
        int64_t nUserFee;
        bool fAnswer;
        bool fExpected;
        int nQuestions;
    };
    const FeeCase vCases[] = {
        {9999, 0, false, true, 0},
        {10000, 0, false, false, 1},
        {10000, 0, true, true, 1},
        {50000, 50000, false, true, 0},
        {50001, 50000, false, false, 1},
    };
    for (const FeeCase& test : vCases) {
        window->nFeeQuestions = 0;
        window->fAnswer = test.fAnswer;
        nTransactionFee = test.nUserFee;
        bool fPaid = !test.fExpected;
        OnNodeThread([&]() { fPaid = ThreadSafeAskFee(test.nFee, "caption"); });
        QCOMPARE(fPaid, test.fExpected);
        QCOMPARE(window->nFeeQuestions, test.nQuestions);
        // The same from the GUI thread, directly.
        window->nFeeQuestions = 0;
        QCOMPARE(ThreadSafeAskFee(test.nFee, "caption"), test.fExpected);
        QCOMPARE(window->nFeeQuestions, test.nQuestions);
    }
}

void BridgesTests::postedAfterClearIsDropped()
{
    // Posted while the window was the target, delivered after it was cleared
    // (as during the stop): not shown, but logged.
    std::thread node([]() { ThreadSafeMessageBox("late note", "caption", 0); });
    node.join();
    SetGuiRef(nullptr);
    const std::string strLog = CaptureLog([]() { QCoreApplication::processEvents(); });
    QCOMPARE(window->nErrors, 0);
    // Not lost: logged instead.
    QVERIFY(strLog.find("caption: late note\n") != std::string::npos);
}

void BridgesTests::uriFromNodeThreadWaits()
{
    int nSeen = -1;
    OnNodeThread([&]() {
        ThreadSafeHandleURI("quorvane:abc?amount=1");
        nSeen = window->vURIs.size();
    });
    QCOMPARE(nSeen, 1);
    QCOMPARE(window->vURIs.at(0), QStringLiteral("quorvane:abc?amount=1"));
}

void BridgesTests::clearedWindowReleasesWaiters()
{
    // Whether the node thread asks before or after the window goes, it must
    // not wait for an event loop that no longer runs.
    for (int i = 0; i < 20; i++) {
        SetGuiRef(window);
        std::atomic<bool> fStarted{false};
        bool fPaid = true;
        nTransactionFee = 0;
        std::thread node([&]() {
            fStarted = true;
            ThreadSafeMessageBox("late", "caption", MODAL);
            fPaid = ThreadSafeAskFee(1000000, "");
        });
        while (!fStarted) std::this_thread::yield();
        SetGuiRef(nullptr);
        node.join();
        QVERIFY(!fPaid);
    }
    QCoreApplication::processEvents();
}

void BridgesTests::translateAndShutdown()
{
    QCOMPARE(Translate("No translation here"), std::string("No translation here"));
    QTimer::singleShot(0, []() {
        std::thread node([]() { QueueShutdown(); });
        node.join();
    });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void BridgesTests::initMessageOnSplash()
{
    InitMessage("without a splash screen");
    QPixmap pixmap(200, 100);
    pixmap.fill(Qt::white);
    QSplashScreen splash(pixmap);
    SetSplashRef(&splash);
    InitMessage("Loading block index...");
    QCOMPARE(splash.message(), QStringLiteral("Loading block index..."));
    std::thread node([]() { InitMessage("from a node thread"); });
    node.join();
    QTRY_COMPARE_WITH_TIMEOUT(splash.message(), QStringLiteral("from a node thread"), TEST_WAIT_MS);
    SetSplashRef(nullptr);
}

QUORVANE_QT_TEST_MAIN(BridgesTests)
#include "bridges_tests.moc"
