// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TEST_QTTEST_UTIL_H
#define QUORVANE_QT_TEST_QTTEST_UTIL_H

// What every GUI test process and the screenshot tool share: a display-less
// platform, a fixed time zone, locale and set of fonts, a HOME and settings
// store of their own, the compiled resources and the application object; and a lock held by
// another thread, as a busy node holds it.

#include "sync.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QWidget;

/** How long a test waits for a condition (a reply from another thread, a
 *  queued signal, a window): long, since a wait ends as soon as the condition
 *  holds, and a loaded machine under the sanitizers takes seconds for what
 *  takes milliseconds alone; only a test that fails waits it out. */
static const int TEST_WAIT_MS = 120000;

/** Prepares the process, then makes the application object, which lives as
 *  long as this does. Unless already set in the environment, the platform is
 *  offscreen (or, with fDisplayAllowed and a DISPLAY, the display's), TZ is
 *  UTC, the locale C.UTF-8 and the fonts those of the tests' fontconfig file
 *  (test/fonts.conf: the fonts the install script installs, and no others); a
 *  desktop's theme, forced style and scaling are cleared. HOME and the user and system settings stores
 *  point into a temporary folder removed at the end, and the charity list's
 *  address at a closed loopback port. Throws std::runtime_error
 *  when the folder cannot be made. One per process, made first in main. */
class QtTestEnvironment
{
public:
    QtTestEnvironment(int& argc, char** argv, bool fDisplayAllowed = false);
    ~QtTestEnvironment();
    QtTestEnvironment(const QtTestEnvironment&) = delete;
    QtTestEnvironment& operator=(const QtTestEnvironment&) = delete;

    /** The temporary folder that holds HOME and the settings. */
    QString Path() const { return tempDir.path(); }

private:
    QTemporaryDir tempDir;
    std::unique_ptr<QApplication> app;
};

/** Runs fnOpen, which opens a modal widget and returns once it is closed, as a
 *  modal run does; while the widget shows, runs fnInspect on it and then, unless
 *  fnInspect closed it, closes it (rejects a dialog). False when no modal widget
 *  opened within TEST_WAIT_MS. */
bool WithModalWidget(const std::function<void()>& fnOpen, const std::function<void(QWidget*)>& fnInspect);

/** Holds cs on a thread of its own from construction (which returns once it
 *  is held) to destruction. */
class CLockedElsewhere
{
public:
    explicit CLockedElsewhere(CRecursiveLock& cs)
        : thread([this, &cs]() {
              HOLD_LOCK(cs);
              std::unique_lock<std::mutex> lock(m);
              fHeld = true;
              cv.notify_all();
              cv.wait(lock, [this]() { return fRelease; });
          })
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [this]() { return fHeld; });
    }
    ~CLockedElsewhere()
    {
        {
            std::lock_guard<std::mutex> lock(m);
            fRelease = true;
        }
        cv.notify_all();
        thread.join();
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool fHeld = false, fRelease = false;
    std::thread thread;
};

/** The main of a Qt Test executable that runs the slots of TestClass. */
#define QUORVANE_QT_TEST_MAIN(TestClass)                 \
    int main(int argc, char** argv)                      \
    {                                                    \
        QtTestEnvironment environment(argc, argv);       \
        TestClass tc;                                    \
        return QTest::qExec(&tc, argc, argv);            \
    }

#endif // QUORVANE_QT_TEST_QTTEST_UTIL_H
