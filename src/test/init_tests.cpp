// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The help text of the options, the stop request and the handlers of a front
// end without windows.

#include "checkpoints.h"
#include "db.h"
#include "init.h"
#include "main.h"
#include "netbase.h"
#include "noui.h"
#include "ui_interface.h"
#include "util.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// std::getline drops the newline and yields nothing after a final one, so "a\n\nb\n" gives the
// three entries "a", "" and "b". Empty lines inside the text survive as empty strings, which is
// how the layout test finds the group breaks.
std::vector<std::string> Lines(const std::string& str)
{
    std::vector<std::string> vLines;
    std::istringstream stream(str);
    std::string strLine;
    while (std::getline(stream, strLine)) vLines.push_back(strLine);
    return vLines;
}

} // namespace

// Walks the whole help text line by line and checks that the descriptions start in one fixed
// column per group, then spot-checks a few complete lines, including ones whose option text nearly
// fills the column.
TEST(HelpMessage, Layout)
{
    const std::string strHelp = HelpMessage();
    ASSERT_FALSE(strHelp.empty());
    EXPECT_EQ(strHelp.back(), '\n');
    EXPECT_NE(strHelp.substr(strHelp.size() - 2), "\n\n");

    const std::vector<std::string> vLines = Lines(strHelp);
    // 67 option lines, 3 group headings and 2 empty lines make 72. This is an ASSERT because the
    // lines below index into the vector; adding or removing an option means changing the 67.
    ASSERT_EQ(vLines.size(), 67u + 3u + 2u);
    EXPECT_EQ(vLines[0], "Options:");
    // "  -?" takes 4 characters, and 21 spaces bring the description to index 25, the value
    // nColumn starts with.
    EXPECT_EQ(vLines[1], "  -?" + std::string(21, ' ') + "This help message");

    // Each empty line is followed by a group heading; the SSL group's option
    // column is wider.
    int nEmpty = 0;
    // Zero-based index of the first character of a description. It holds for the first two groups
    // and is raised once the SSL heading has been passed.
    size_t nColumn = 25;
    for (size_t i = 1; i < vLines.size(); i++) {
        const std::string& strLine = vLines[i];
        if (strLine.empty()) {
            // Steps from the empty line onto its heading, so the heading is not checked as an
            // option line. The assertion stops the test if the text ends in an empty line, where
            // vLines[i] would be out of bounds.
            ASSERT_LT(++i, vLines.size());
            if (++nEmpty == 1) {
                EXPECT_EQ(vLines[i], "Block creation options:");
            } else {
                // rfind with a start position of 0 can match only at the beginning, so this tests
                // a prefix and leaves the rest of the heading free.
                EXPECT_EQ(vLines[i].rfind("SSL options: ", 0), 0u) << vLines[i];
                nColumn = 43;
            }
            continue;
        }
        // Strictly greater, because strLine[nColumn] is read below and must be a character of the
        // description.
        ASSERT_GT(strLine.size(), nColumn) << strLine;
        EXPECT_EQ(strLine.substr(0, 3), "  -") << strLine;
        // A space just before the column and a non-space on it fix the start exactly; either check
        // alone would let a description sit too far left or right.
        EXPECT_EQ(strLine[nColumn - 1], ' ') << strLine;
        EXPECT_NE(strLine[nColumn], ' ') << strLine;
    }
    EXPECT_EQ(nEmpty, 2);

    // The option text is 24 characters long here, so a single space is left before column 25. A
    // longer option in this group would break the column.
    EXPECT_NE(strHelp.find("\n  -blockprioritysize=<n> Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)\n"), std::string::npos);
    // In the SSL group the same sum is 41 characters of option text plus 2 spaces, which gives 43.
    EXPECT_NE(strHelp.find("\n  -rpcsslcertificatechainfile=<file.cert>  Server certificate file (default: server.cert)\n"), std::string::npos);
    EXPECT_NE(strHelp.find("\n  -irc" + std::string(19, ' ') + "Find peers using internet relay chat (default: 0 (off)\n"), std::string::npos);
    EXPECT_NE(strHelp.find("\n  -synctime" + std::string(14, ' ') + "Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)\n"), std::string::npos);
}

TEST(HelpMessage, TranslatesDescriptionsButNotTheOptionColumn)
{
    // The scoped connection removes the handler when the test ends; otherwise the layout test and
    // others that compare message text would see the added brackets.
    boost::signals2::scoped_connection conn = uiInterface.Translate.connect([](const char* psz) {
        return std::string("<<") + psz + ">>";
    });
    const std::vector<std::string> vLines = Lines(HelpMessage());
    EXPECT_EQ(vLines[0], "<<Options:>>");
    EXPECT_EQ(vLines[1], "  -?" + std::string(21, ' ') + "<<This help message>>");
    // The last line belongs to the SSL group: 26 characters of option text and 17 spaces reach
    // column 43. The padding stays outside the brackets, so a translation cannot move the column.
    EXPECT_EQ(vLines[vLines.size() - 1],
              "  -rpcsslciphers=<ciphers>" + std::string(17, ' ') +
                  "<<Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)>>");
}

TEST(StartShutdown, EmitsQueueShutdown)
{
    StartShutdown(); // no handler connected: nothing happens
    int nCalls = 0;
    // The handler refers to nCalls by reference. The connection is declared after the counter and
    // so is destroyed first, which means the handler cannot outlive what it writes to.
    boost::signals2::scoped_connection conn = uiInterface.QueueShutdown.connect([&] { nCalls++; });
    StartShutdown();
    EXPECT_EQ(nCalls, 1);
}

TEST(NoUI, Handlers)
{
    const bool fPrintToConsoleSaved = fPrintToConsole;
    // Sends the log to standard output, where it can be captured apart from what the handler
    // writes to standard error.
    fPrintToConsole = true;

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    noui_ThreadSafeMessageBox("disk full", "Quorvane", 0x40104);
    // An empty caption still leaves the ": " separator in both outputs.
    noui_ThreadSafeMessageBox("no caption", "", 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Quorvane: disk full\n: no caption\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Quorvane: disk full\n: no caption\n");

    // A message holding a secret reaches the user but not the log.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The secret bit is combined with the ordinary style bits. The log check below looks just for
    // the secret itself, so it does not fix what, if anything, is logged in its place.
    noui_ThreadSafeMessageBox("rpcpassword=s3cret", "Error", 0x40004 | CClientUIInterface::MSG_SECRET);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: rpcpassword=s3cret\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("s3cret"), std::string::npos);

    // With nobody to ask, the answer is yes whatever the fee, from zero up to the largest 64-bit
    // amount.
    EXPECT_TRUE(noui_ThreadSafeAskFee(0, "Sending..."));
    EXPECT_TRUE(noui_ThreadSafeAskFee(std::numeric_limits<int64_t>::max(), ""));

    // From here the same two handlers are reached through the global signals rather than called
    // directly.
    noui_connect();
    EXPECT_TRUE(uiInterface.ThreadSafeAskFee(123, "caption"));
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    uiInterface.ThreadSafeMessageBox("m", "c", 0);
    // The result is thrown away; the call ends the capture that was started only to keep the log
    // out of the test output.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "c: m\n");
    EXPECT_EQ(uiInterface.QueueShutdown.num_slots(), 0u);
    EXPECT_EQ(uiInterface.InitMessage.num_slots(), 0u);
    // noui_connect attaches to global signals, so its handlers are removed by function here; left
    // in place, they would also print the messages raised by later tests.
    uiInterface.ThreadSafeMessageBox.disconnect(&noui_ThreadSafeMessageBox);
    uiInterface.ThreadSafeAskFee.disconnect(&noui_ThreadSafeAskFee);

    fPrintToConsole = fPrintToConsoleSaved;
}

namespace {

// Steps 2 and 3 of start-up on a command line, with every global they write
// restored afterwards; the messages they show are kept as "<style hex>:<text>".
class StartupOptionsTest : public ::testing::Test
{
protected:
    std::map<std::string, std::string> mapArgsSaved;
    std::map<std::string, std::vector<std::string>> mapMultiArgsSaved;
    // These initializers run when the fixture object is built, which happens anew for each test
    // and before SetUp, so they hold the values from before any Run.
    bool fTestNetSaved = fTestNet, fDebugSaved = fDebug, fDebugNetSaved = fDebugNet, fServerSaved = fServer;
    bool fPrintToConsoleSaved = fPrintToConsole, fLogTimestampsSaved = fLogTimestamps;
    int nConnectTimeoutSaved = nConnectTimeout, nCheckpointsModeSaved = CheckpointsMode;
    int64_t nTransactionFeeSaved = nTransactionFee, nMinimumInputValueSaved = nMinimumInputValue;
    std::vector<std::string> vMessages;
    // Declared after vMessages and so destroyed before it: the handler, which appends to that
    // vector, is gone first.
    boost::signals2::scoped_connection conn;

    void SetUp() override
    {
        mapArgsSaved = mapArgs;
        mapMultiArgsSaved = mapMultiArgs;
        // The caption is ignored. A style of 0x40104 with the text "x" is kept as "40104:x", so
        // one string comparison covers both style and wording.
        conn = uiInterface.ThreadSafeMessageBox.connect([this](const std::string& message, const std::string&, int style) {
            vMessages.push_back(strprintf("%x:", style) + message);
        });
    }
    void TearDown() override
    {
        mapArgs = mapArgsSaved;
        mapMultiArgs = mapMultiArgsSaved;
        fTestNet = fTestNetSaved;
        fDebug = fDebugSaved;
        fDebugNet = fDebugNetSaved;
        fServer = fServerSaved;
        fPrintToConsole = fPrintToConsoleSaved;
        fLogTimestamps = fLogTimestampsSaved;
        nConnectTimeout = nConnectTimeoutSaved;
        CheckpointsMode = nCheckpointsModeSaved;
        nTransactionFee = nTransactionFeeSaved;
        nMinimumInputValue = nMinimumInputValueSaved;
        // The test of -detachdb turns this on, so it is switched off again for whatever runs next.
        tovdb.fDetachDbFiles = false;
    }

    // Runs the steps in start-up order: parse, let options influence each other, then read the
    // results into the globals. The return value is that of the last step, false when an amount is
    // refused. Tests call it repeatedly and rely on each parse forgetting the previous arguments.
    bool Run(std::vector<std::string> vArgs)
    {
        // The first element of an argument vector is the program name, so the real options have to
        // start at index 1.
        vArgs.insert(vArgs.begin(), "quorvaned");
        std::vector<const char*> vArgv;
        // The pointers refer into the strings of vArgs, which therefore must not change between
        // here and the parse.
        for (const std::string& str : vArgs) vArgv.push_back(str.c_str());
        ParseParameters(static_cast<int>(vArgv.size()), vArgv.data());
        // Put back before each run, so a refused -timeout shows up as 5000 instead of the value an
        // earlier run left behind.
        nConnectTimeout = 5000;
        ApplyOptionInteractions();
        return ReadFlagsAndFees();
    }
};

} // namespace

// An interaction sets an option only if it has no value yet, so earlier rules and the user's own
// choices win. With -connect alone, listen becomes 0, and that in turn switches off upnp and
// discover: "0000-". With -bind as well, listen is already 1 when -connect is handled, so just
// dnsseed is turned off: "10---".
TEST_F(StartupOptionsTest, InteractionsSoftSetInOrder)
{
    struct Case {
        std::vector<std::string> vArgs;
        std::string strExpected; // listen, dnsseed, upnp, discover, rescan after the interactions
    } vCases[] = {
        {{}, "-----"},
        {{"-bind=127.0.0.1", "-connect=127.0.0.1"}, "10---"},
        {{"-bind=127.0.0.1", "-proxy=127.0.0.1:9050"}, "1----"},
        {{"-connect=127.0.0.1"}, "0000-"},
        {{"-connect=127.0.0.1", "-upnp=1", "-dnsseed=1"}, "0110-"},
        {{"-listen=1", "-proxy=127.0.0.1:9050"}, "1----"},
        {{"-proxy=127.0.0.1:9050"}, "0-00-"},
        {{"-externalip=1.2.3.4"}, "---0-"},
        {{"-externalip=1.2.3.4", "-discover=1"}, "---1-"},
        {{"-salvagewallet"}, "----1"},
        {{"-zapwallettxes"}, "----1"},
        {{"-zapwallettxes", "-rescan=0"}, "----0"},
    };
    for (const Case& c : vCases) {
        ASSERT_TRUE(Run(c.vArgs));
        std::string strGot;
        // "-" stands for an option with no entry at all. The count comes first because operator[]
        // would insert an empty entry for a missing name.
        for (const char* pszName : {"-listen", "-dnsseed", "-upnp", "-discover", "-rescan"})
            strGot += mapArgs.count(pszName) ? mapArgs[pszName] : "-";
        EXPECT_EQ(strGot, c.strExpected) << c.vArgs.size() << " " << (c.vArgs.empty() ? "" : c.vArgs[0]);
    }
}

TEST_F(StartupOptionsTest, FlagsTimeoutAndPolicy)
{
    ASSERT_TRUE(Run({"-debug", "-debugnet=0", "-cppolicy=Advisory", "-detachdb"}));
    EXPECT_TRUE(fDebugNet) << "-debug implies network detail";
    EXPECT_EQ(CheckpointsMode, Checkpoints::CP_STRICT) << "the policy name is case-sensitive";
    EXPECT_TRUE(tovdb.fDetachDbFiles);
    ASSERT_TRUE(Run({"-cppolicy=permissive"}));
    EXPECT_EQ(CheckpointsMode, Checkpoints::CP_PERMISSIVE);

    // Values from 1 to 599999 are taken; 0, 600000 and a negative value leave the 5000 that Run
    // put in place.
    for (const auto& c : std::vector<std::pair<std::string, int>>{{"0", 5000}, {"600000", 5000}, {"-5", 5000}, {"599999", 599999}, {"1", 1}}) {
        ASSERT_TRUE(Run({"-timeout=" + c.first}));
        EXPECT_EQ(nConnectTimeout, c.second) << c.first;
    }
}

TEST_F(StartupOptionsTest, FeeOptions)
{
    // 0.25 times 100,000,000 units is 25,000,000, the largest fee accepted without a warning. One
    // unit more, below, still succeeds but shows the warning, so a warning alone does not stop
    // start-up.
    ASSERT_TRUE(Run({"-paytxfee=0.25"}));
    EXPECT_EQ(nTransactionFee, 25000000);
    EXPECT_TRUE(vMessages.empty());

    ASSERT_TRUE(Run({"-paytxfee=0.25000001"}));
    EXPECT_EQ(nTransactionFee, 25000001);
    ASSERT_EQ(vMessages.size(), 1u);
    EXPECT_EQ(vMessages[0], "40104:Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.");

    vMessages.clear();
    // Text that is not an amount makes the step fail. The messages of both failing runs pile up in
    // order, hence the two entries compared below.
    EXPECT_FALSE(Run({"-paytxfee=abc"}));
    EXPECT_FALSE(Run({"-mininput=1x"}));
    EXPECT_EQ(vMessages, (std::vector<std::string>{"40004:Invalid amount for -paytxfee=<amount>: 'abc'",
                                                    "40004:Invalid amount for -mininput=<amount>: '1x'"}));
    ASSERT_TRUE(Run({"-mininput=0.5"}));
    EXPECT_EQ(nMinimumInputValue, 50000000);
}

// Ports and counts are whole numbers within their ranges; the refusal names the
// option and the text given. Each bound has a case on it and one past it.
TEST_F(StartupOptionsTest, PortsAndCountsWithinRange)
{
    const struct {
        const char* pszArg;
        bool fAccepted;
    } vCases[] = {
        {"-port=1", true},           {"-port=65535", true},         {"-port=0", false},
        {"-port=65536", false},      {"-port=99999", false},        {"-port=", false},
        {"-port=80x", false},        {"-port=-", false},            {"-rpcport=65535", true},
        {"-rpcport=65536", false},   {"-rpcport=-1", false},        {"-maxconnections=0", true},
        {"-maxconnections=-5", false}, {"-maxconnections=2147483647", true}, {"-maxconnections=2147483648", false},
        {"-maxreceivebuffer=4294967", true}, {"-maxreceivebuffer=4294968", false}, {"-maxsendbuffer=-1", false},
        {"-maxconnections=99999999999999999999", false},
    };
    for (const auto& c : vCases) {
        vMessages.clear();
        // Run succeeds even for a bad number, because range checking is the separate step called
        // next. The last case, twenty nines, does not fit in 64 bits and has to be refused rather
        // than wrap round.
        ASSERT_TRUE(Run({c.pszArg}));
        EXPECT_EQ(CheckNumericOptions(), c.fAccepted) << c.pszArg;
        // A message appears exactly when the value is refused; vMessages is cleared for each case
        // to make this hold.
        EXPECT_EQ(vMessages.empty(), c.fAccepted) << c.pszArg;
    }
    vMessages.clear();
    ASSERT_TRUE(Run({"-port=99999"}));
    EXPECT_FALSE(CheckNumericOptions());
    EXPECT_EQ(vMessages, (std::vector<std::string>{"40004:Invalid value for -port: '99999' (a whole number from 1 to 65535)"}));
}

// The front end's own default for serving RPC holds unless "-server" is given.
TEST_F(StartupOptionsTest, ServerDefaultOfTheFrontEnd)
{
    for (const bool fDefault : {false, true}) {
        // Set again before each run, since the run before may have changed it.
        fServer = fDefault;
        ASSERT_TRUE(Run({}));
        EXPECT_EQ(fServer, fDefault);
        // The default is used without being written back as an argument, so "not given" stays
        // distinguishable from "given".
        EXPECT_EQ(mapArgs.count("-server"), 0u);
        fServer = fDefault;
        // Asks for the opposite of the default, so the check can pass only if the option was
        // really read.
        ASSERT_TRUE(Run({"-server=" + std::string(fDefault ? "0" : "1")}));
        EXPECT_EQ(fServer, !fDefault);
    }
}
