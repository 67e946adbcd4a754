// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The option store, configuration file, data directory, log writer, clock and
// version texts.

#include "heldlog.h"
#include "loglimit.h"
#include "test/test_util.h"
#include "util.h"
#include "version.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <memory>
#include <thread>
#include <unistd.h>

namespace fs = boost::filesystem;

namespace {

// Drives process-wide state through its public functions and compares the maps, paths, files and
// return values that result. Parse plays a command line, and each run replaces what the option
// maps held. UtilTest gives each test a temporary data directory and resets the shared state
// around it. Two things outlast a change of -datadir: the computed path, until ClearDatadirCache,
// and the open log stream, until RequestReopenDebugLog makes the next write open the file again.
// Tests that move the directory must therefore do both, as UseDataDir does, or at least clear the
// cache when they log nothing.
void Parse(std::vector<std::string> vArgs)
{
    // ParseParameters skips the first word as the program name; without this one the first option
    // would be lost.
    vArgs.insert(vArgs.begin(), "quorvane");
    std::vector<const char*> vArgv;
    // These pointers refer into vArgs, which must stay unchanged until ParseParameters returns.
    for (const std::string& s : vArgs) vArgv.push_back(s.c_str());
    ParseParameters((int)vArgv.size(), vArgv.data());
}

// A fresh data directory per test, with the option store, log flags, mock time
// and data-directory cache reset around it.
class UtilTest : public ::testing::Test
{
protected:
    std::unique_ptr<CTempDataDir> pDataDir;
    fs::path pathTemp;

    void SetUp() override
    {
        // The maps are emptied before the directory is made, because tests such as
        // DataDirectoryViews expect GetDataDir to give pathTemp straight after this set-up.
        mapArgs.clear();
        mapMultiArgs.clear();
        pDataDir = std::make_unique<CTempDataDir>("test");
        pathTemp = pDataDir->Path();
    }

    void TearDown() override
    {
        fPrintToConsole = fPrintToDebugger = fLogTimestamps = fTestNet = false;
        // Zero switches back to the system clock, so a mocked time does not leak into the next
        // test.
        SetMockTime(0);
        mapArgs.clear();
        mapMultiArgs.clear();
        pDataDir.reset();
    }

    // Points the store and the log writer at a data directory.
    void UseDataDir(const fs::path& path)
    {
        mapArgs.clear();
        mapMultiArgs.clear();
        mapArgs["-datadir"] = path.string();
        // Without this the path computed earlier would still be returned and the new -datadir
        // ignored.
        ClearDatadirCache();
        RequestReopenDebugLog();
    }

    fs::path LogPath() const { return pathTemp / "debug.log"; }
};

// ---------------------------------------------------------------------------
// Options

TEST_F(UtilTest, ParseParametersMergingRules)
{
    Parse({});
    EXPECT_TRUE(mapArgs.empty());
    EXPECT_TRUE(mapMultiArgs.empty());

    // The single-value map keeps the last -a while the multi-value map keeps both in order. Only
    // the first equals sign splits, so -b gets "x=y".
    Parse({"-a=1", "-a=2", "-b=x=y", "word", "-c"});
    EXPECT_EQ(GetArg("-a", ""), "2");
    EXPECT_EQ(mapMultiArgs["-a"], (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(GetArg("-b", ""), "x=y");
    EXPECT_FALSE(mapArgs.count("-c")); // parsing stops at the first word without a dash

    // Negative and positive forms in either order: the positive value stays.
    Parse({"-nolisten", "-listen=5"});
    EXPECT_EQ(GetArg("-listen", ""), "5");
    Parse({"-listen=5", "-nolisten"});
    EXPECT_EQ(GetArg("-listen", ""), "5");
    // A bare -noupnp stores "0" under -upnp and also stays under its own name.
    Parse({"-noupnp"});
    EXPECT_EQ(GetArg("-upnp", ""), "0");
    EXPECT_TRUE(mapArgs.count("-noupnp"));
    Parse({"-noupnp=0"});
    EXPECT_EQ(GetArg("-upnp", ""), "1");
    // "abc" reads as the number 0 and so as false, which makes the negated option "1", just like
    // -noupnp=0.
    Parse({"-noupnp=abc"});
    EXPECT_EQ(GetArg("-upnp", ""), "1");

    // Double-dash forms.
    Parse({"--rpcport=1"});
    // The value is filed under both spellings in mapArgs, but the multi-value map gets no
    // single-dash entry.
    EXPECT_EQ(GetArg("--rpcport", ""), "1");
    EXPECT_EQ(GetArg("-rpcport", ""), "1");
    EXPECT_FALSE(mapMultiArgs.count("-rpcport"));
    Parse({"--rpcport=1", "-rpcport=2"});
    EXPECT_EQ(GetArg("-rpcport", ""), "2");
    // Two rewrites chain here: the extra dash is dropped, then -nodnsseed turns into -dnsseed=0.
    Parse({"--nodnsseed"});
    EXPECT_EQ(GetArg("-dnsseed", ""), "0");

    // An over-long argument is cut at 9,999 characters before it is split.
    Parse({"-x" + std::string(9997, 'y') + "=1"});
    EXPECT_EQ(mapArgs.begin()->first.size(), 9999u);
    EXPECT_EQ(mapArgs.begin()->second, "");
}

TEST_F(UtilTest, NumberAndBooleanReading)
{
    struct Case {
        std::string strValue;
        int64_t nNumber;
        bool fBool;
    };
    // The number is the leading decimal part, so "0x10" stops at the x and gives 0. The boolean is
    // true for a nonzero number and also for an empty value, which is what an option without an
    // equals sign stores; hence "true" reads as false.
    const Case cases[] = {
        {"", 0, true},
        {"0", 0, false},
        {"1", 1, true},
        {"-7", -7, true},
        {"12abc", 12, true},
        {"abc", 0, false},
        {"true", 0, false},
        {"0x10", 0, false},
        {"  42", 42, true},
    };
    for (const Case& c : cases) {
        mapArgs["-opt"] = c.strValue;
        // The cast selects the numeric overload. The default 5 is not an expected number in the
        // table, so falling back to it by mistake would show.
        EXPECT_EQ(GetArg("-opt", (int64_t)5), c.nNumber) << "'" << c.strValue << "'";
        EXPECT_EQ(GetBoolArg("-opt", false), c.fBool) << "'" << c.strValue << "'";
    }
    // Numbers beyond the 64-bit range stop at its ends instead of wrapping.
    mapArgs["-opt"] = "99999999999999999999";
    EXPECT_EQ(GetArg("-opt", (int64_t)0), INT64_MAX);
    mapArgs["-opt"] = "-99999999999999999999";
    EXPECT_EQ(GetArg("-opt", (int64_t)0), INT64_MIN);
    EXPECT_EQ(GetArg("-absent", (int64_t)5), 5);
    EXPECT_EQ(GetArg("-absent", "def"), "def");
    EXPECT_TRUE(GetBoolArg("-absent", true));
}

// A soft setter writes only if the name is absent and returns whether it wrote. Presence counts,
// not the value, so -listen=0 blocks it, and so does an earlier soft value.
TEST_F(UtilTest, SoftSettersNeverOverrideTheUser)
{
    Parse({"-listen=0"});
    EXPECT_FALSE(SoftSetBoolArg("-listen", true));
    EXPECT_EQ(GetArg("-listen", ""), "0");
    Parse({});
    EXPECT_TRUE(SoftSetBoolArg("-listen", true));
    EXPECT_EQ(GetArg("-listen", ""), "1");
    EXPECT_TRUE(SoftSetArg("-name", "v"));
    EXPECT_FALSE(SoftSetArg("-name", "w"));
    EXPECT_EQ(GetArg("-name", ""), "v");
    // Soft values go to mapArgs alone.
    EXPECT_TRUE(mapMultiArgs.empty());
}

TEST_F(UtilTest, ConfigFileMergesUnderTheCommandLine)
{
    // The indented line has blanks around the equals sign and a trailing comment, all of which
    // must be stripped to leave 5.6.7.8. A key below [sect] gets the section as a prefix.
    WriteFile(pathTemp / "quorvane.conf",
              "# comment line\n"
              "rpcuser=fromfile\n"
              "addnode=1.2.3.4\n"
              "  addnode = 5.6.7.8   # trailing comment\n"
              "\n"
              "noupnp=1\n"
              "[sect]\n"
              "key=val\n");
    Parse({"-datadir=" + pathTemp.string(), "-rpcuser=cmdline"});
    ClearDatadirCache();
    ReadConfigFile(mapArgs, mapMultiArgs);
    EXPECT_EQ(GetArg("-rpcuser", ""), "cmdline");
    // The multi-value map collects both sources, command line first.
    EXPECT_EQ(mapMultiArgs["-rpcuser"], (std::vector<std::string>{"cmdline", "fromfile"}));
    // Within the file the first value wins, the reverse of the command line, where the last one
    // does: a name already in mapArgs is not overwritten.
    EXPECT_EQ(GetArg("-addnode", ""), "1.2.3.4");
    EXPECT_EQ(mapMultiArgs["-addnode"], (std::vector<std::string>{"1.2.3.4", "5.6.7.8"}));
    EXPECT_EQ(GetArg("-upnp", ""), "0");
    EXPECT_EQ(GetArg("-sect.key", ""), "val");
}

TEST_F(UtilTest, ConfigFilePathAndFailures)
{
    Parse({"-datadir=" + pathTemp.string()});
    ClearDatadirCache();
    EXPECT_EQ(GetConfigFile(), pathTemp / "quorvane.conf");
    // A relative -conf is placed below the data directory, while an absolute one is used as it
    // stands.
    mapArgs["-conf"] = "other.conf";
    EXPECT_EQ(GetConfigFile(), pathTemp / "other.conf");
    mapArgs["-conf"] = "/etc/abs.conf";
    EXPECT_EQ(GetConfigFile(), fs::path("/etc/abs.conf"));

    // A missing file changes nothing.
    mapArgs["-conf"] = (pathTemp / "missing.conf").string();
    size_t nBefore = mapArgs.size();
    ReadConfigFile(mapArgs, mapMultiArgs);
    EXPECT_EQ(mapArgs.size(), nBefore);

    // A malformed line stops start-up with the line in the message; earlier lines stay.
    WriteFile(pathTemp / "quorvane.conf", "good=1\nthis line has no equals sign\n");
    std::string strError;
    const char* argv[] = {"quorvane", nullptr};
    std::string strDataDir = "-datadir=" + pathTemp.string();
    // argv points into strDataDir, so the string must outlive the call below.
    argv[1] = strDataDir.c_str();
    ClearDatadirCache();
    // The call parses argv afresh, which drops the -conf set above and brings the default
    // quorvane.conf back into use.
    EXPECT_FALSE(LoadOptionsAndDataDir(2, argv, strError));
    EXPECT_NE(strError.find("this line has no equals sign"), std::string::npos) << strError;
    EXPECT_EQ(GetArg("-good", ""), "1");
}

// ---------------------------------------------------------------------------
// Data directory

TEST_F(UtilTest, DataDirectoryViews)
{
    fTestNet = true;
    // false asks for the base directory and true for the network's folder, which is created on
    // demand.
    EXPECT_EQ(GetDataDir(false), pathTemp);
    EXPECT_EQ(GetDataDir(true), pathTemp / "testnet");
    EXPECT_TRUE(fs::is_directory(pathTemp / "testnet"));

    // Fixed once computed.
    fTestNet = false;
    mapArgs["-datadir"] = "/nonexistent";
    EXPECT_EQ(GetDataDir(true), pathTemp / "testnet");

    // A regular file, or a path that does not exist yet, gives the empty path, uncached.
    WriteFile(pathTemp / "file", "x");
    UseDataDir(pathTemp / "file");
    EXPECT_TRUE(GetDataDir(false).empty());
    UseDataDir(pathTemp / "later");
    EXPECT_TRUE(GetDataDir(false).empty());
    // Creating the folder is enough, with no cache reset, because the empty answer before it was
    // not kept.
    fs::create_directory(pathTemp / "later");
    EXPECT_EQ(GetDataDir(false), pathTemp / "later");

    // A relative -datadir lies below the working directory.
    fs::path pathOld = fs::current_path();
    // The working directory belongs to the whole process, so it is put back below; otherwise later
    // tests would start inside a removed folder.
    fs::current_path(pathTemp);
    UseDataDir("later");
    EXPECT_EQ(GetDataDir(true), pathTemp / "later");
    fs::current_path(pathOld);
}

// Until start-up has read -testnet the network view cannot be had at all: an
// early caller gets an exception instead of fixing the main network's folder.
TEST_F(UtilTest, NetworkViewWaitsForStartUp)
{
    // Puts the process back into the state before start-up has settled the network.
    SetDataDirFinal(false);
    fTestNet = false;
    EXPECT_THROW(GetDataDir(true), std::logic_error);
    EXPECT_EQ(GetDataDir(false), pathTemp);
    fTestNet = true;
    // The flag comes after fTestNet, since the network view can be computed and fixed from here
    // on. TearDown does not set it again, so leaving it false would make later tests throw.
    SetDataDirFinal();
    EXPECT_EQ(GetDataDir(true), pathTemp / "testnet");

    // A file where the network folder belongs names that file.
    fs::create_directory(pathTemp / "other");
    WriteFile(pathTemp / "other" / "testnet", "x");
    UseDataDir(pathTemp / "other");
    fTestNet = true;
    try {
        GetDataDir(true);
        // Reached only if nothing was thrown, so a missing exception fails the test instead of
        // passing unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const fs::filesystem_error& e) {
        EXPECT_EQ(e.path1(), pathTemp / "other" / "testnet");
        EXPECT_EQ(e.code(), boost::system::errc::not_a_directory);
    }
}

TEST_F(UtilTest, DefaultDataDirOnAFreshAccount)
{
    const char* pszOldHome = getenv("HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. The old pointer
    // serves afterwards only to tell whether HOME was set.
    std::string strOldHome = pszOldHome ? pszOldHome : "";
    setenv("HOME", (pathTemp / "home").string().c_str(), 1);
    fs::create_directory(pathTemp / "home");
    // With -datadir gone, GetDataDir falls back to the folder below HOME. The new home is empty,
    // so the whole chain of folders has to be created.
    mapArgs.clear();
    ClearDatadirCache();
    EXPECT_EQ(GetDataDir(false), pathTemp / "home/Library/Application Support/Quorvane");
    EXPECT_TRUE(fs::is_directory(pathTemp / "home/Library/Application Support/Quorvane"));

    // A home whose data folder cannot be created: a message, not an exception.
    WriteFile(pathTemp / "homefile", "x");
    setenv("HOME", (pathTemp / "homefile").string().c_str(), 1);
    ClearDatadirCache();
    const char* argv[] = {"quorvane"};
    std::string strError;
    EXPECT_FALSE(LoadOptionsAndDataDir(1, argv, strError));
    EXPECT_NE(strError.find("Cannot create data directory"), std::string::npos) << strError;

    // A -datadir that does not exist.
    const char* argv2[] = {"quorvane", "-datadir=/nonexistent/dir"};
    ClearDatadirCache();
    EXPECT_FALSE(LoadOptionsAndDataDir(2, argv2, strError));
    // strError still holds the previous message, so the exact comparison also shows that it is
    // replaced, not appended to.
    EXPECT_EQ(strError, "Error: Specified data directory \"/nonexistent/dir\" does not exist.");

    if (pszOldHome) setenv("HOME", strOldHome.c_str(), 1);
    else unsetenv("HOME");
}

TEST_F(UtilTest, PidFileAndRenameOver)
{
    EXPECT_EQ(GetPidFile(), pathTemp / "quorvaned.pid");
    mapArgs["-pid"] = "/run/x.pid";
    EXPECT_EQ(GetPidFile(), fs::path("/run/x.pid"));
    CreatePidFile(pathTemp / "p.pid", 12345);
    EXPECT_EQ(ReadFile(pathTemp / "p.pid"), "12345\n");

    WriteFile(pathTemp / "src", "new");
    WriteFile(pathTemp / "dst", "old");
    EXPECT_TRUE(RenameOver(pathTemp / "src", pathTemp / "dst"));
    EXPECT_EQ(ReadFile(pathTemp / "dst"), "new");
    // The first rename used up the source, so the second one fails, and a failure must leave the
    // target as it was.
    EXPECT_FALSE(RenameOver(pathTemp / "src", pathTemp / "dst"));
    EXPECT_EQ(ReadFile(pathTemp / "dst"), "new");
}

// ---------------------------------------------------------------------------
// Log writer

TEST_F(UtilTest, LogDestinations)
{
    fPrintToConsole = true;
    fLogTimestamps = true;
    testing::internal::CaptureStdout();
    // The result counts the characters written: "hello 7\n" has 8. Timestamps are on, yet the
    // console text carries no prefix.
    EXPECT_EQ(OutputDebugStringF("hello %d\n", 7), 8);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello 7\n");
    EXPECT_FALSE(fs::exists(LogPath()));

    fPrintToConsole = false;
    fPrintToDebugger = true;
    // With the debugger flag set nothing reaches the log file, and the result is 0.
    EXPECT_EQ(OutputDebugStringF("lost\n"), 0);
    EXPECT_FALSE(fs::exists(LogPath()));

    fPrintToDebugger = false;
    EXPECT_FALSE(error("code %d", 42));
    // Timestamps are still on, so the text is searched for instead of compared with the whole
    // file.
    EXPECT_NE(ReadFile(LogPath()).find("ERROR: code 42\n"), std::string::npos);
}

TEST_F(UtilTest, LogTimestampsStartEachLine)
{
    SetMockTime(1000000000); // 2001-09-09 01:46:40 UTC
    fLogTimestamps = true;
    // The writer remembers between calls, and between tests, whether a line is open; an open one
    // would cost "one" its prefix.
    OutputDebugStringF("\n"); // finish any line the writer has open
    fs::remove(LogPath());
    // The stream would otherwise keep writing to the removed file, and LogPath would not exist.
    RequestReopenDebugLog();
    OutputDebugStringF("one\n");
    // The line is built from two calls and gets a single prefix, because the first call leaves it
    // open.
    OutputDebugStringF("two");
    OutputDebugStringF(" three\n");
    OutputDebugStringF("four\n");
    OutputDebugStringF("%s", "five\n"); // the format, not the message, decides the next prefix
    OutputDebugStringF("six\n");
    EXPECT_EQ(ReadFile(LogPath()), "09/09/01 01:46:40 one\n"
                                   "09/09/01 01:46:40 two three\n"
                                   "09/09/01 01:46:40 four\n"
                                   "09/09/01 01:46:40 five\n"
                                   "six\n");
}

TEST_F(UtilTest, LogLongMessagesAndFormatting)
{
    std::string strLong(120000, 'x');
    EXPECT_EQ(OutputDebugStringF("%s\n", strLong.c_str()), 120001);
    EXPECT_EQ(ReadFile(LogPath()), strLong + "\n");
    // The 60,000 letters and "-5" make 60,002 characters, so the formatter has to handle text of
    // any length here without cutting it.
    EXPECT_EQ(strprintf("%s-%d", std::string(60000, 'a').c_str(), 5).size(), 60002u);
    // An encoding error is not a size problem: the formatter gives up instead of growing.
    const wchar_t wszBad[] = {(wchar_t)0xD800, 0};
    EXPECT_EQ(strprintf("%ls", wszBad), "");
}

TEST_F(UtilTest, LogReopenAfterSighup)
{
    OutputDebugStringF("first\n");
    // An open stream follows the renamed file, so without the request "second" would land in
    // debug.log.1.
    fs::rename(LogPath(), pathTemp / "debug.log.1");
    RequestReopenDebugLog();
    OutputDebugStringF("second\n");
    EXPECT_EQ(ReadFile(pathTemp / "debug.log.1"), "first\n");
    EXPECT_EQ(ReadFile(LogPath()), "second\n");

    // A failed reopen drops the stream; once the file can be opened again, logging resumes.
    fs::path pathOther = pathTemp / "sub";
    fs::create_directory(pathOther);
    UseDataDir(pathOther);
    // Fixes the path while the folder still exists, so that the write below fails at opening the
    // file in it.
    GetDataDir(true);
    fs::remove_all(pathOther);
    EXPECT_EQ(OutputDebugStringF("lost\n"), 0);
    fs::create_directory(pathOther);
    // No new request is needed: after a failed reopen the writer tries again on the next call.
    EXPECT_EQ(OutputDebugStringF("back\n"), 5);
    EXPECT_EQ(ReadFile(pathOther / "debug.log"), "back\n");
}

namespace {
// Lets nLeft lines through and notes each refusal with a line of its own.
struct CCountingLimit final : public CLogLineLimit {
    int nLeft;
    int nAsked = 0;
    explicit CCountingLimit(int nLeftIn) : nLeft(nLeftIn) {}
    bool TakeLogLine() override
    {
        nAsked++;
        if (nLeft > 0) return nLeft--, true;
        // This call re-enters the log writer from inside the limit. It ends only because the
        // writer does not put the limit's own lines to it.
        OutputDebugStringF("refused\n");
        return false;
    }
};
} // namespace

// Under a limit, every line is asked for once, at its first entry, and a refused
// line goes whole; the limit's own lines, lines of other threads and lines
// outside the scope are not put to it.
TEST_F(UtilTest, LogLimitScopeAsksOncePerLine)
{
    // The lines "one 1", "two" and "held" use up the three, so "lost too" is refused as the
    // fourth.
    CCountingLimit limit(3);
    CCountingLimit limitInner(0);
    {
        CLogLimitScope scope(&limit);
        OutputDebugStringF("one");
        OutputDebugStringF(" %d\n", 1);
        OutputDebugStringF("%s", "two\n"); // the message ends the line, not the format
        {
            CLogLimitScope scopeInner(&limitInner);
            error("inner");
            // A null limit lifts the inner one for this scope. When the block ends the outer limit
            // applies again, as the count of 4 shows.
            CLogLimitScope noLimit(nullptr);
            OutputDebugStringF("free\n");
        }
        {
            // A line written while the log is held still counts; if it did not, one would be left
            // and "lost too" would get through.
            CHeldLog held;
            OutputDebugStringF("held\n");
        }
        OutputDebugStringF("lost");
        OutputDebugStringF(" %s\n", "too");
        // The scope binds the thread that opened it. Joining at once fixes the place of this line
        // in the file.
        std::thread([] { OutputDebugStringF("other thread\n"); }).join();
    }
    OutputDebugStringF("after\n");
    EXPECT_EQ(ReadFile(LogPath()), "one 1\ntwo\nrefused\nfree\nheld\nrefused\nother thread\nafter\n");
    EXPECT_EQ(limit.nAsked, 4);
    EXPECT_EQ(limitInner.nAsked, 1);
}

TEST_F(UtilTest, PrintExceptionReportsAndRethrows)
{
    SetMiscWarning("");
    testing::internal::CaptureStderr();
    try {
        try {
            // An int is no std::exception, so the handler has no object to pass and gives
            // PrintException a null pointer.
            throw 5;
        } catch (...) {
            // PrintException rethrows the exception being handled, so it must be called inside a
            // catch block.
            PrintException(nullptr, "ThreadTest()");
        }
        ADD_FAILURE() << "PrintException returned";
    } catch (int n) {
        EXPECT_EQ(n, 5);
    }
    // The same text goes to stderr and the log below a banner, and to the misc warning without it.
    const std::string strMessage = "UNKNOWN EXCEPTION       \nquorvane in ThreadTest()       \n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\n\n************************\n" + strMessage + "\n");
    EXPECT_EQ(GetMiscWarning(), strMessage);
    EXPECT_NE(ReadFile(LogPath()).find("\n\n************************\n" + strMessage + "\n"), std::string::npos);

    try {
        throw std::runtime_error("boom");
    } catch (const std::exception& e) {
        // Captured only to keep the test output quiet; the text is thrown away.
        testing::internal::CaptureStderr();
        PrintExceptionContinue(&e, "ThreadX()");
        testing::internal::GetCapturedStderr();
    }
    EXPECT_NE(GetMiscWarning().find("EXCEPTION: "), std::string::npos);
    EXPECT_NE(GetMiscWarning().find("       \nboom       \nquorvane in ThreadX()       \n"), std::string::npos);
}

TEST_F(UtilTest, ShrinkDebugFileKeepsTheTail)
{
    std::string strBig(10000000, 'a');
    WriteFile(LogPath(), strBig);
    ShrinkDebugFile();
    // Exactly 10,000,000 bytes is still within the limit, so the file stays whole.
    EXPECT_EQ(fs::file_size(LogPath()), 10000000u);

    strBig += 'b';
    // Marks the first of the last 200,000 bytes, so a tail that is off by one byte shows at the
    // front.
    strBig[strBig.size() - 200000] = 'c';
    WriteFile(LogPath(), strBig);
    ShrinkDebugFile();
    std::string strKept = ReadFile(LogPath());
    // ASSERT stops the test here, since front and back on an empty string are undefined.
    ASSERT_EQ(strKept.size(), 200000u);
    EXPECT_EQ(strKept.front(), 'c');
    EXPECT_EQ(strKept.back(), 'b');
}

// ---------------------------------------------------------------------------
// Clock and version

TEST_F(UtilTest, MockTime)
{
    int64_t nNow = (int64_t)time(nullptr);
    EXPECT_LE(std::abs(GetTime() - nNow), 1);
    SetMockTime(1000000000);
    EXPECT_EQ(GetTime(), 1000000000);
    EXPECT_EQ(GetTime(), 1000000000);
    // A negative time is still a mocked one; only 0 means the real clock.
    SetMockTime(-5);
    EXPECT_EQ(GetTime(), -5);
    SetMockTime(0);
    EXPECT_LE(std::abs(GetTime() - nNow), 2);
}

TEST(VersionTest, Texts)
{
    // Each part takes two decimal digits: 1090502 splits into 1, 09, 05 and 02. A fourth part of 0
    // is left out, while zeros in the first three stay.
    EXPECT_EQ(FormatVersion(1090502), "1.9.5.2");
    EXPECT_EQ(FormatVersion(1090500), "1.9.5");
    EXPECT_EQ(FormatVersion(1000000), "1.0.0");
    EXPECT_EQ(FormatSubVersion(CLIENT_NAME, CLIENT_NUMERIC_VERSION, {}), "/Quorvane:1.9.5.2/");
    EXPECT_EQ(FormatSubVersion(CLIENT_NAME, CLIENT_NUMERIC_VERSION, {"a", "b"}), "/Quorvane:1.9.5.2(a; b)/");
    // A list with one empty comment is not an empty list, so the parentheses appear with nothing
    // inside.
    EXPECT_EQ(FormatSubVersion(CLIENT_NAME, CLIENT_NUMERIC_VERSION, {""}), "/Quorvane:1.9.5.2()/");
    EXPECT_EQ(FormatFullVersion(), "v1.9.5.2: QUOR");
}

} // namespace
