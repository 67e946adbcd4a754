// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The client model: its poll of the heights, the connection count and alerts
// that arrive from node threads, and its fixed answers.

#include "qttest_util.h"

#include "clientmodel.h"
#include "main.h"
#include "optionsmodel.h"
#include "sync.h"
#include "ui_interface.h"
#include "uint256.h"
#include "util.h"
#include "version.h"

#include <QSignalSpy>

#include <condition_variable>
#include <mutex>
#include <thread>

// Drives ClientModel through the node's own globals and notifications and counts what it emits
// with signal spies. Heights travel by polling: a test writes nBestHeight and calls updateTimer()
// itself, so no test waits for a timer tick. Connection counts and alerts travel the other way,
// raised through uiInterface on a plain std::thread and seen by the spies once the GUI thread runs
// its event loop. Each test builds its own model on the stack over a shared OptionsModel, and
// init() puts the height back before it.
class ClientModelTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fixedAnswers();
    void pollAnnouncesChangesOnly();
    void pollAnnouncesNewWarnings();
    void pollSkipsBusyChainLock();
    void connectionsFromNodeThread();
    void alertsRecomputeStatus();
    void unsubscribedWhenGone();

private:
    // Created by the first init() and parented to this object, so it outlives the stack models
    // that point to it.
    OptionsModel* optionsModel = nullptr;
};

void ClientModelTests::init()
{
    // The height is a process-wide global; fixedAnswers() leaves it at 9, which would otherwise
    // leak into the next test.
    nBestHeight = -1;
    if (!optionsModel) optionsModel = new OptionsModel(this);
}

void ClientModelTests::fixedAnswers()
{
    ClientModel model(optionsModel);
    QCOMPARE(model.getOptionsModel(), optionsModel);
    QCOMPARE(model.getLastBlockDate(), QDateTime(QDate(2014, 2, 24), QTime(6, 0), Qt::UTC));
    QCOMPARE(model.formatFullVersion(), QStringLiteral("v1.9.5.2: QUOR"));
    QVERIFY(model.formatBuildDate().isEmpty());
    QCOMPARE(model.clientName(), QStringLiteral("Quorvane"));
    QVERIFY(!model.formatClientStartupTime().isEmpty());
    QCOMPARE(model.getNumConnections(), 0);
    QVERIFY(!model.isTestNet());

    nBestHeight = 7;
    // The model was built at height -1 yet answers 7, so the startup height is not fixed at
    // construction. Once given it stays: 9 below does not move it.
    QCOMPARE(model.getNumBlocksAtStartup(), 7);
    nBestHeight = 9;
    QCOMPARE(model.getNumBlocks(), 9);
    QCOMPARE(model.getNumBlocksAtStartup(), 7);
}

void ClientModelTests::pollAnnouncesChangesOnly()
{
    ClientModel model(optionsModel);
    QSignalSpy blocks(&model, &ClientModel::numBlocksChanged);
    nBestHeight = 3;
    model.updateTimer();
    QCOMPARE(blocks.count(), 1);
    QCOMPARE(blocks.at(0).at(0).toInt(), 3);
    QCOMPARE(blocks.at(0).at(1).toInt(), model.getNumBlocksOfPeers());
    for (int i = 0; i < 5; i++) model.updateTimer();
    QCOMPARE(blocks.count(), 1);
    nBestHeight = 4;
    model.updateTimer();
    QCOMPARE(blocks.count(), 2);
}

void ClientModelTests::pollAnnouncesNewWarnings()
{
    ClientModel model(optionsModel);
    QSignalSpy blocks(&model, &ClientModel::numBlocksChanged);
    nBestHeight = 5;
    model.updateTimer();
    QCOMPARE(blocks.count(), 1);
    // The height stays at 5, so the second signal can come only from the changed warning. The poll
    // after that finds the same text and adds none.
    SetMiscWarning("the wallet file could not be written");
    model.updateTimer();
    model.updateTimer();
    QCOMPARE(blocks.count(), 2);
    QCOMPARE(model.getStatusBarWarnings(), QStringLiteral("the wallet file could not be written"));
    // Going back to no warning counts as a change too, and it clears the global text for later
    // tests.
    SetMiscWarning("");
    model.updateTimer();
    QCOMPARE(blocks.count(), 3);
}

void ClientModelTests::pollSkipsBusyChainLock()
{
    ClientModel model(optionsModel);
    QSignalSpy blocks(&model, &ClientModel::numBlocksChanged);
    nBestHeight = 11;
    std::mutex m;
    std::condition_variable cv;
    bool fHeld = false, fRelease = false;
    std::thread holder([&]() {
        HOLD_LOCK(cs_main);
        std::unique_lock<std::mutex> lock(m);
        // Set after cs_main is taken, so the main thread cannot poll before the lock is really
        // held.
        fHeld = true;
        cv.notify_all();
        // Waiting gives up m but keeps cs_main; the predicate covers spurious wake-ups.
        cv.wait(lock, [&]() { return fRelease; });
    });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&]() { return fHeld; });
    }
    // Has to return without waiting for cs_main: the holder lets go only after this call, so a
    // blocking lock would hang the test.
    model.updateTimer();
    QCOMPARE(blocks.count(), 0);
    {
        std::lock_guard<std::mutex> lock(m);
        fRelease = true;
    }
    cv.notify_all();
    holder.join();
    // The skipped poll must not have recorded height 11 as announced, or this one would stay
    // silent.
    model.updateTimer();
    QCOMPARE(blocks.count(), 1);
    QCOMPARE(blocks.at(0).at(0).toInt(), 11);
}

void ClientModelTests::connectionsFromNodeThread()
{
    ClientModel model(optionsModel);
    QSignalSpy connections(&model, &ClientModel::numConnectionsChanged);
    std::thread node([]() { uiInterface.NotifyNumConnectionsChanged(6); });
    node.join();
    // Queued to the GUI thread, not emitted on the node's.
    QCOMPARE(connections.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(connections.count(), 1, TEST_WAIT_MS);
    QCOMPARE(connections.at(0).at(0).toInt(), 6);
}

void ClientModelTests::alertsRecomputeStatus()
{
    ClientModel model(optionsModel);
    QSignalSpy blocks(&model, &ClientModel::numBlocksChanged);
    QSignalSpy errors(&model, &ClientModel::error);
    uint256 hash;
    hash.SetHex("abcdef");
    std::thread node([&]() {
        uiInterface.NotifyAlertChanged(hash, CT_NEW);
        uiInterface.NotifyAlertChanged(hash, CT_DELETED);
    });
    node.join();
    // An alert no longer stored shows nothing, but the status is redrawn.
    QTRY_COMPARE_WITH_TIMEOUT(blocks.count(), 2, TEST_WAIT_MS);
    QCOMPARE(errors.count(), 0);
}

void ClientModelTests::unsubscribedWhenGone()
{
    // Taken as a base, so subscribers from elsewhere do not upset the comparison.
    const size_t nSlots = uiInterface.NotifyNumConnectionsChanged.num_slots();
    {
        ClientModel model(optionsModel);
        QCOMPARE(uiInterface.NotifyNumConnectionsChanged.num_slots(), nSlots + 1);
        QCOMPARE(uiInterface.NotifyAlertChanged.num_slots(), size_t(1));
        QCOMPARE(uiInterface.NotifyBlocksChanged.num_slots(), size_t(1));
    }
    QCOMPARE(uiInterface.NotifyNumConnectionsChanged.num_slots(), nSlots);
    QCOMPARE(uiInterface.NotifyAlertChanged.num_slots(), size_t(0));
    // Raised with the model gone: a subscription left behind would call into a destroyed object,
    // at once or when the queued events run.
    uiInterface.NotifyNumConnectionsChanged(3);
    QCoreApplication::processEvents();
}

QUORVANE_QT_TEST_MAIN(ClientModelTests)
#include "clientmodel_tests.moc"
