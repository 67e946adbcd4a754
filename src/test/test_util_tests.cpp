// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The shared test helpers keep the promises the other tests rely on: a data
// directory that is fresh and gone again, a log capture that always restores the
// log, loopback sockets, and child processes whose end is reported faithfully.

#include "test/test_util.h"

#include "util.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = boost::filesystem;

TEST(TestUtil, TempDataDirIsFreshAndRestoresTheOption)
{
    mapArgs["-datadir"] = "/quorvane-test-previous";
    fs::path path;
    {
        CTempDataDir dir("selftest");
        path = dir.Path();
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
        EXPECT_EQ(mapArgs["-datadir"], path.string());
        EXPECT_EQ(GetDataDir(false), path);
        OutputDebugStringF("into the fresh log\n");
        EXPECT_EQ(dir.DebugLog(), "into the fresh log\n");
        {
            CTempDataDir inner("selftest");
            EXPECT_NE(inner.Path(), path);
            EXPECT_EQ(GetDataDir(false), inner.Path());
        }
        EXPECT_EQ(GetDataDir(false), path);
        OutputDebugStringF("and back\n");
        EXPECT_EQ(dir.DebugLog(), "into the fresh log\nand back\n");
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(mapArgs["-datadir"], "/quorvane-test-previous");
    mapArgs.erase("-datadir");
    {
        CTempDataDir dir("selftest");
    }
    EXPECT_EQ(mapArgs.count("-datadir"), 0u);
    ClearDatadirCache();
}

TEST(TestUtil, LogCaptureAlwaysRestoresTheLog)
{
    for (bool fConsole : {false, true}) {
        fPrintToConsole = fConsole;
        std::string strInner;
        const std::string strOuter = CaptureLog([&] {
            OutputDebugStringF("outer %d\n", 1);
            strInner = CaptureLog([] { OutputDebugStringF("inner\n"); });
            OutputDebugStringF("outer %d\n", 2);
        });
        EXPECT_EQ(strOuter, "outer 1\nouter 2\n");
        EXPECT_EQ(strInner, "inner\n");
        EXPECT_EQ(fPrintToConsole, fConsole);

        EXPECT_THROW(CaptureLog([] { throw std::runtime_error("thrown"); }), std::runtime_error);
        EXPECT_EQ(fPrintToConsole, fConsole);
    }

    // A quiet stretch inside a capture logs nothing, and the capture goes on after it.
    const std::string strLog = CaptureLog([] {
        {
            CQuietLog quiet;
            EXPECT_EQ(OutputDebugStringF("to no one\n"), 0);
        }
        EXPECT_TRUE(fPrintToConsole);
        EXPECT_FALSE(fPrintToDebugger);
        OutputDebugStringF("heard\n");
    });
    EXPECT_EQ(strLog, "heard\n");
    fPrintToConsole = false;
}

TEST(TestUtil, LoopbackPorts)
{
    unsigned short nPort = 0;
    const int fdListen = ListenOnLoopback(nPort);
    ASSERT_NE(nPort, 0);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(nPort);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    close(fd);
    close(fdListen);

    // A free port can be taken at once.
    addr.sin_port = htons(FreeLoopbackPort());
    EXPECT_NE(addr.sin_port, 0);
    const int fdBind = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(bind(fdBind, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    close(fdBind);
}

TEST(TestUtil, ChildProcessesReportHowTheyEnded)
{
    struct Case {
        const char* pszName;
        std::function<int()> fn;
        int nExitCode; // -1: ended by nSignal
        int nSignal;
    };
    const Case cases[] = {
        {"success", [] { return 0; }, 0, 0},
        {"failure code", [] { return 3; }, 3, 0},
        {"exception", []() -> int { throw std::runtime_error("escapes"); }, CHILD_EXIT_EXCEPTION, 0},
        {"crash", []() -> int { std::abort(); }, -1, SIGABRT},
    };
    for (const Case& c : cases) {
        const ChildStatus status = RunInChild(c.fn);
        EXPECT_EQ(status.nExitCode, c.nExitCode) << c.pszName << ": " << status.ToString();
        EXPECT_EQ(status.nSignal, c.nSignal) << c.pszName << ": " << status.ToString();
    }

    // Reports arrive in order; a killed child reports the signal, once ended
    // it reports nothing more, and waiting again gives the same status.
    CChildProcess child([](CChildProcess& self) {
        for (int i = 0; i < 3; i++)
            if (!self.Report(i)) return 1;
        for (;;) pause();
    });
    for (int i = 0; i < 3; i++) {
        int n = -1;
        ASSERT_TRUE(child.NextReport(n));
        EXPECT_EQ(n, i);
    }
    EXPECT_TRUE(child.Kill(SIGKILL).KilledBy(SIGKILL));
    int n = -1;
    EXPECT_FALSE(child.NextReport(n));
    EXPECT_TRUE(child.Kill(SIGTERM).KilledBy(SIGKILL));
    EXPECT_EQ(child.Wait().ToString(), "signal 9");

    CChildProcess quiet([](CChildProcess&) { return 7; });
    EXPECT_FALSE(quiet.NextReport(n));
    EXPECT_TRUE(quiet.Wait().ExitedWith(7));
}
