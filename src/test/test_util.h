// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_TEST_UTIL_H
#define QUORVANE_TEST_TEST_UTIL_H

// Helpers shared by the tests, the benchmarks and the test tools: a fresh data
// directory, the log captured or silenced, byte and file helpers, loopback
// sockets and functions run in a child process. None of them depends on the
// test framework, so a benchmark can use them as they are.

#include "json.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include <boost/filesystem/path.hpp>

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// ---------------------------------------------------------------------------
// Data directory

/** A fresh data directory for the lifetime of the object, made private under the
 *  system's temporary folder as "quorvane-<strTag>-XXXXXX". -datadir points at it,
 *  and the cached data directories, the block-file append position and the debug
 *  log are reset on entry and on exit, so the log goes to the folder's own
 *  debug.log while it lives. On exit -datadir gets back the value it had and the
 *  folder is removed, so a nested one hands the outer one's folder back. Close
 *  databases that live in it before it goes. Throws std::runtime_error when no
 *  folder can be made. */
class CTempDataDir
{
public:
    explicit CTempDataDir(const std::string& strTag);
    ~CTempDataDir();
    CTempDataDir(const CTempDataDir&) = delete;
    CTempDataDir& operator=(const CTempDataDir&) = delete;

    const boost::filesystem::path& Path() const { return path; }
    /** What the log writer has written so far to the network-specific debug.log. */
    std::string DebugLog() const;

private:
    boost::filesystem::path path;
    bool fHadDataDir;
    std::string strDataDirSaved;
};

// ---------------------------------------------------------------------------
// The log

/** Runs fn with the log sent to standard output and returns what it wrote there,
 *  log lines and any other standard output. The log's destination is restored
 *  afterwards, also when fn throws (the exception passes on). Nests, and may run
 *  inside a capture of the test framework. Not for use while another thread
 *  writes to standard output that the test wants to keep. */
std::string CaptureLog(const std::function<void()>& fn);

/** While it lives nothing is logged anywhere: for code under test that logs stack
 *  traces or thousands of lines nobody reads. Restores both log flags when it goes. */
class CQuietLog
{
public:
    CQuietLog();
    ~CQuietLog();
    CQuietLog(const CQuietLog&) = delete;
    CQuietLog& operator=(const CQuietLog&) = delete;

private:
    const bool fPrintToConsoleSaved;
    const bool fPrintToDebuggerSaved;
};

// ---------------------------------------------------------------------------
// Bytes and files

/** A byte string; Bytes({0x01, 'a'}) writes one from constants, which must each
 *  fit a byte (the compiler refuses others). */
typedef std::vector<unsigned char> Bytes;

/** The bytes of a text, one per character. */
inline Bytes StringBytes(const std::string& str) { return Bytes(str.begin(), str.end()); }

/** The unread bytes of a stream. */
inline Bytes StreamBytes(const CDataStream& ss) { return Bytes(ss.begin(), ss.end()); }

/** The hex of obj serialized for disk by this client's version. */
template <typename T>
std::string DiskHex(const T& obj)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << obj;
    return HexStr(ss.begin(), ss.end());
}

/** The JSON value a test wrote as text. Throws std::runtime_error when it does
 *  not read, so a mistyped constant fails the test that uses it. */
json::Value ReadJSON(const std::string& str);

/** A command run through tableRPC as the dispatcher runs it (its locks taken),
 *  the parameters given as JSON text. Throws what the dispatcher throws. */
json::Value CallRPCTable(const std::string& strMethod, const std::string& strParams = "[]");
/** The error object the dispatcher throws running strMethod with params; an
 *  empty object when it throws none. Other exceptions pass on. */
json::Object CallRPCTableErrorObject(const std::string& strMethod, const json::Array& params);
/** The error object that CallRPCTable throws, as compact text; "" when none. */
std::string CallRPCTableError(const std::string& strMethod, const std::string& strParams);

/** A whole file as bytes in a string; empty when it cannot be read. */
std::string ReadFile(const boost::filesystem::path& path);
/** Replaces the file's content with str. False when it cannot be written. */
bool WriteFile(const boost::filesystem::path& path, const std::string& str);

// ---------------------------------------------------------------------------
// Loopback sockets

/** A TCP socket listening on 127.0.0.1 at a port the system chose, which
 *  nPortOut receives. The caller closes it. Throws std::runtime_error when no
 *  socket can be bound or made to listen. */
int ListenOnLoopback(unsigned short& nPortOut);

/** A TCP port on 127.0.0.1 that was free a moment ago: bound and released at
 *  once, so a server under test can be told to listen on it. Another process
 *  may take it in between; prefer ListenOnLoopback where the test owns the
 *  listener. Throws std::runtime_error when no socket can be bound. */
unsigned short FreeLoopbackPort();

// ---------------------------------------------------------------------------
// Child processes: for crashes, resource limits and SIGKILL in the middle of a
// write, without harm to the test process. Fork only while no other thread of
// the test runs: the child has only the forking thread, and locks held by
// others stay held there. A child reports through its exit code; failed
// expectations of the test framework inside it are lost.

/** Exit code of a child whose function let an exception escape. */
static const int CHILD_EXIT_EXCEPTION = 254;

/** How a child process ended: by exiting with a code or by a signal. */
struct ChildStatus {
    int nExitCode = -1; // the exit code; -1 when a signal ended the child
    int nSignal = 0;    // the signal that ended it; 0 when it exited

    bool ExitedWith(int nCode) const { return nSignal == 0 && nExitCode == nCode; }
    bool KilledBy(int nSig) const { return nSignal == nSig; }
    /** "exit N" or "signal N", for test messages. */
    std::string ToString() const;
};

/** A forked child running fn, with a channel of int reports to the parent.
 *  The child ends with _exit of fn's result (CHILD_EXIT_EXCEPTION when fn
 *  throws), so no destructor or exit handler of the test process runs there.
 *  Destroying the object kills (SIGKILL) and reaps a child still running.
 *  Throws std::runtime_error when the child cannot be started. */
class CChildProcess
{
public:
    explicit CChildProcess(const std::function<int(CChildProcess&)>& fn);
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    /** In the child: sends n to the parent. False when the parent has gone. */
    bool Report(int n);

    /** In the parent: waits up to nTimeoutSec for the child's next report. False
     *  when the child ended or closed the channel without one, or on time-out. */
    bool NextReport(int& n, int nTimeoutSec = 60);
    /** In the parent: sends nSignal and waits for the end. A child that has
     *  already ended is not signalled again; its status is returned. */
    ChildStatus Kill(int nSignal);
    /** In the parent: waits for the child to end. Repeatable. */
    ChildStatus Wait();

private:
    pid_t pid = -1;
    int fdRead = -1;
    int fdWrite = -1;
    bool fReaped = false;
    ChildStatus status;
};

/** Runs fn in a child process and waits for it to end. */
ChildStatus RunInChild(const std::function<int()>& fn);

#endif // QUORVANE_TEST_TEST_UTIL_H
