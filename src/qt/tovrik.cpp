// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "tovrik.h"

#include "guiutil.h"
#include "main.h"
#include "sync.h"
#include "ui_interface.h"
#include "util.h"
#include "wallet.h"

#include <QApplication>
#include <QColor>
#include <QPointer>
#include <QSplashScreen>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

namespace {

// Fees below this are paid without asking.
const int64_t ASK_FEE_THRESHOLD = 10000;

// One request a node thread waits on; done when the GUI thread ran it or the
// window went away.
struct CPendingCall {
    std::mutex m;
    std::condition_variable cv;
    bool fDone = false;

    void Finish()
    {
        {
            std::lock_guard<std::mutex> lock(m);
            fDone = true;
        }
        cv.notify_all();
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [this]() { return fDone; });
    }
};

// csBridge guards the window target and the requests waiting for it; it is a
// leaf, held only to read or change them and to post a call.
std::mutex csBridge;
QObject* pWindow = nullptr;
std::set<std::shared_ptr<CPendingCall>> setPendingCalls;
QPointer<QSplashScreen> splashref;

bool OnGuiThread()
{
    return GUIUtil::blockingGUIThreadConnection() == Qt::DirectConnection;
}

// Whether this thread holds a lock that the GUI thread may wait for, so that
// waiting for the GUI thread could wait for ever.
bool HoldsCoreLock()
{
    if (cs_main.IsHeldByCurrentThread()) return true;
    const CWallet* pwallet = GUIUtil::AtomicRead(pwalletMain);
    return pwallet && pwallet->cs_walletState.IsHeldByCurrentThread();
}

enum class CallMode { Queued, Blocking };

// Runs fn with the window on the GUI thread: directly when already there, else
// posted and, when blocking, waited for until it ran or the window went away.
// False when there is no window; a posted call that finds the window gone
// runs fnDropped instead.
bool CallWindow(CallMode mode, const std::function<void(QObject*)>& fn, const std::function<void()>& fnDropped = {})
{
    if (OnGuiThread()) {
        QObject* window = GetGuiRef();
        if (!window) return false;
        fn(window);
        return true;
    }
    std::shared_ptr<CPendingCall> call;
    {
        std::lock_guard<std::mutex> lock(csBridge);
        if (!pWindow) return false;
        QObject* window = pWindow;
        if (mode == CallMode::Blocking) {
            call = std::make_shared<CPendingCall>();
            setPendingCalls.insert(call);
        }
        // The window is the context: the toolkit drops the call if it is gone,
        // and a call that arrives after the window stopped being the target
        // (events processed during the stop) is dropped here.
        QMetaObject::invokeMethod(window, [window, fn, fnDropped, call]() {
            if (GetGuiRef() == window)
                fn(window);
            else if (fnDropped)
                fnDropped();
            if (!call) return;
            call->Finish();
            std::lock_guard<std::mutex> lockBridge(csBridge);
            setPendingCalls.erase(call);
        }, Qt::QueuedConnection);
    }
    if (call) call->Wait();
    return true;
}

} // namespace

void SetGuiRef(QObject* window)
{
    std::set<std::shared_ptr<CPendingCall>> setReleased;
    {
        std::lock_guard<std::mutex> lock(csBridge);
        pWindow = window;
        if (!window) setReleased.swap(setPendingCalls);
    }
    for (const std::shared_ptr<CPendingCall>& call : setReleased) call->Finish();
}

QObject* GetGuiRef()
{
    std::lock_guard<std::mutex> lock(csBridge);
    return pWindow;
}

void SetSplashRef(QSplashScreen* splash)
{
    splashref = splash;
}

void LogWindowMessage(const std::string& message, const std::string& caption)
{
    OutputDebugStringF("%s: %s\n", caption.c_str(), message.c_str());
    fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());
}

void ThreadSafeMessageBox(const std::string& message, const std::string& caption, int style)
{
    const bool fModal = style & CClientUIInterface::MSG_MODAL;
    // A thread holding the core's locks shows the message without waiting.
    const CallMode mode = fModal && !HoldsCoreLock() ? CallMode::Blocking : CallMode::Queued;
    const QString strTitle = QString::fromStdString(caption), strMessage = QString::fromStdString(message);
    const auto fnLog = [message, caption]() { LogWindowMessage(message, caption); };
    const bool fShown = CallWindow(
        mode,
        [=](QObject* window) {
            QMetaObject::invokeMethod(window, "error", Qt::DirectConnection, Q_ARG(QString, strTitle),
                                      Q_ARG(QString, strMessage), Q_ARG(bool, fModal));
        },
        fnLog);
    if (!fShown) fnLog();
}

bool ThreadSafeAskFee(int64_t nFeeRequired, const std::string&)
{
    if (!GetGuiRef()) return false;
    if (nFeeRequired < ASK_FEE_THRESHOLD || nFeeRequired <= nTransactionFee) return true;
    if (!OnGuiThread() && HoldsCoreLock()) {
        // Nobody can be asked without risking a wait for ever: not paid.
        OutputDebugStringF("ThreadSafeAskFee() : fee of %lld refused, the asking thread holds the core's locks\n",
                           static_cast<long long>(nFeeRequired));
        return false;
    }
    auto pfPayFee = std::make_shared<bool>(false);
    CallWindow(CallMode::Blocking, [=](QObject* window) {
        QMetaObject::invokeMethod(window, "askFee", Qt::DirectConnection, Q_ARG(qint64, nFeeRequired),
                                  Q_ARG(bool*, pfPayFee.get()));
    });
    return *pfPayFee;
}

void ThreadSafeHandleURI(const std::string& strURI)
{
    const QString uri = QString::fromStdString(strURI);
    CallWindow(HoldsCoreLock() ? CallMode::Queued : CallMode::Blocking, [=](QObject* window) {
        QMetaObject::invokeMethod(window, "handleURI", Qt::DirectConnection, Q_ARG(QString, uri));
    });
}

void InitMessage(const std::string& message)
{
    const QString text = QString::fromStdString(message);
    const auto fnShow = [text]() {
        if (!splashref) return false;
        splashref->showMessage(text, Qt::AlignBottom | Qt::AlignHCenter, QColor(0, 0, 0));
        return true;
    };
    // The splash screen belongs to the GUI thread; from another the text is
    // posted there and shown in turn.
    if (!OnGuiThread()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), fnShow, Qt::QueuedConnection);
        return;
    }
    if (fnShow()) QApplication::processEvents();
}

namespace {
std::atomic<bool> fShutdownQueued{false};
} // namespace

void QueueShutdown()
{
    fShutdownQueued = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

bool ShutdownQueued() { return fShutdownQueued; }

std::string Translate(const char* psz)
{
    return QCoreApplication::translate("tovrik-core", psz).toStdString();
}

void ConnectBridges()
{
    uiInterface.ThreadSafeMessageBox.connect(ThreadSafeMessageBox);
    uiInterface.ThreadSafeAskFee.connect(ThreadSafeAskFee);
    uiInterface.ThreadSafeHandleURI.connect(ThreadSafeHandleURI);
    uiInterface.InitMessage.connect(InitMessage);
    uiInterface.QueueShutdown.connect(QueueShutdown);
    uiInterface.Translate.connect(Translate);
}
