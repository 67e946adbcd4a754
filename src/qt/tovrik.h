// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TOVRIK_H
#define QUORVANE_QT_TOVRIK_H

// The windowed program's hand-off with the core: the references to its main
// window and splash screen, and the handlers of the core's user-interface
// signals, which carry each request to the GUI thread.
//
// A handler that needs an answer, or a modal message, waits for the GUI thread
// unless it runs there already; it never waits while its thread holds cs_main
// or the main wallet's lock (the GUI thread may be waiting for those): a
// message is then shown without waiting and a fee is refused. Once the window
// reference is cleared, waiting handlers are released, requests posted before
// are dropped when they arrive, and later requests are logged (messages),
// refused (fees) or dropped (URIs).

#include <cstdint>
#include <string>

class QObject;
class QSplashScreen;

/** Makes window the target of the handlers (its slots error(QString, QString,
 *  bool), askFee(qint64, bool*) and handleURI(QString)), or with null clears it
 *  and releases every handler that waits for it. GUI thread; clear it before
 *  the event loop's objects go away. */
void SetGuiRef(QObject* window);
/** The current window target; null when none. Any thread. */
QObject* GetGuiRef();
/** The splash screen that shows start-up progress; set at most once, GUI thread. */
void SetSplashRef(QSplashScreen* splash);

/** The handlers of uiInterface's signals of the same names. Any thread, except
 *  InitMessage, which the core emits from start-up on the GUI thread. */
void ThreadSafeMessageBox(const std::string& message, const std::string& caption, int style);
/** Writes "caption: message" as a line to the debug log and to standard
 *  error, as a message is reported that no window shows. Any thread. */
void LogWindowMessage(const std::string& message, const std::string& caption);
bool ThreadSafeAskFee(int64_t nFeeRequired, const std::string& strCaption);
void ThreadSafeHandleURI(const std::string& strURI);
void InitMessage(const std::string& message);
void QueueShutdown();
std::string Translate(const char* psz);

/** True once QueueShutdown has run. A nested event loop (a modal box shown
 *  before the main loop starts) may have taken the quit: the main loop is then
 *  not to be entered. */
bool ShutdownQueued();

/** Connects the six handlers to uiInterface, in the order above. Once, GUI thread. */
void ConnectBridges();

#endif // QUORVANE_QT_TOVRIK_H
