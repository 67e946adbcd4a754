// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The help text of the options, the stop request and the handlers of a front
// end without windows.

#include "init.h"
#include "noui.h"
#include "ui_interface.h"
#include "util.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& str)
{
    std::vector<std::string> vLines;
    std::istringstream stream(str);
    std::string strLine;
    while (std::getline(stream, strLine)) vLines.push_back(strLine);
    return vLines;
}

} // namespace

TEST(HelpMessage, Layout)
{
    const std::string strHelp = HelpMessage();
    ASSERT_FALSE(strHelp.empty());
    EXPECT_EQ(strHelp.back(), '\n');
    EXPECT_NE(strHelp.substr(strHelp.size() - 2), "\n\n");

    const std::vector<std::string> vLines = Lines(strHelp);
    ASSERT_EQ(vLines.size(), 67u + 3u + 2u);
    EXPECT_EQ(vLines[0], "Options:");
    EXPECT_EQ(vLines[1], "  -?" + std::string(21, ' ') + "This help message");

    // Each empty line is followed by a group heading; the SSL group's option
    // column is wider.
    int nEmpty = 0;
    size_t nColumn = 25;
    for (size_t i = 1; i < vLines.size(); i++) {
        const std::string& strLine = vLines[i];
        if (strLine.empty()) {
            ASSERT_LT(++i, vLines.size());
            if (++nEmpty == 1) {
                EXPECT_EQ(vLines[i], "Block creation options:");
            } else {
                EXPECT_EQ(vLines[i].rfind("SSL options: ", 0), 0u) << vLines[i];
                nColumn = 43;
            }
            continue;
        }
        ASSERT_GT(strLine.size(), nColumn) << strLine;
        EXPECT_EQ(strLine.substr(0, 3), "  -") << strLine;
        EXPECT_EQ(strLine[nColumn - 1], ' ') << strLine;
        EXPECT_NE(strLine[nColumn], ' ') << strLine;
    }
    EXPECT_EQ(nEmpty, 2);

    EXPECT_NE(strHelp.find("\n  -blockprioritysize=<n> Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)\n"), std::string::npos);
    EXPECT_NE(strHelp.find("\n  -rpcsslcertificatechainfile=<file.cert>  Server certificate file (default: server.cert)\n"), std::string::npos);
    EXPECT_NE(strHelp.find("\n  -irc" + std::string(19, ' ') + "Find peers using internet relay chat (default: 0 (off)\n"), std::string::npos);
    EXPECT_NE(strHelp.find("\n  -synctime" + std::string(14, ' ') + "Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)\n"), std::string::npos);
}

TEST(HelpMessage, TranslatesDescriptionsButNotTheOptionColumn)
{
    boost::signals2::scoped_connection conn = uiInterface.Translate.connect([](const char* psz) {
        return std::string("<<") + psz + ">>";
    });
    const std::vector<std::string> vLines = Lines(HelpMessage());
    EXPECT_EQ(vLines[0], "<<Options:>>");
    EXPECT_EQ(vLines[1], "  -?" + std::string(21, ' ') + "<<This help message>>");
    EXPECT_EQ(vLines[vLines.size() - 1],
              "  -rpcsslciphers=<ciphers>" + std::string(17, ' ') +
                  "<<Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)>>");
}

TEST(StartShutdown, EmitsQueueShutdown)
{
    StartShutdown(); // no handler connected: nothing happens
    int nCalls = 0;
    boost::signals2::scoped_connection conn = uiInterface.QueueShutdown.connect([&] { nCalls++; });
    StartShutdown();
    EXPECT_EQ(nCalls, 1);
}

TEST(NoUI, Handlers)
{
    const bool fPrintToConsoleSaved = fPrintToConsole;
    fPrintToConsole = true;

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    noui_ThreadSafeMessageBox("disk full", "Quorvane", 0x40104);
    noui_ThreadSafeMessageBox("no caption", "", 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quorvane: disk full\n: no caption\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Quorvane: disk full\n: no caption\n");

    // A message holding a secret reaches the user but not the log.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    noui_ThreadSafeMessageBox("rpcpassword=s3cret", "Error", 0x40004 | CClientUIInterface::MSG_SECRET);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: rpcpassword=s3cret\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("s3cret"), std::string::npos);

    EXPECT_TRUE(noui_ThreadSafeAskFee(0, "Sending..."));
    EXPECT_TRUE(noui_ThreadSafeAskFee(std::numeric_limits<int64_t>::max(), ""));

    noui_connect();
    EXPECT_TRUE(uiInterface.ThreadSafeAskFee(123, "caption"));
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    uiInterface.ThreadSafeMessageBox("m", "c", 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "c: m\n");
    EXPECT_EQ(uiInterface.QueueShutdown.num_slots(), 0u);
    EXPECT_EQ(uiInterface.InitMessage.num_slots(), 0u);
    uiInterface.ThreadSafeMessageBox.disconnect(&noui_ThreadSafeMessageBox);
    uiInterface.ThreadSafeAskFee.disconnect(&noui_ThreadSafeAskFee);

    fPrintToConsole = fPrintToConsoleSaved;
}
