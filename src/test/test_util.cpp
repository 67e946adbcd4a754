// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "test/test_util.h"

#include "blockfile.h"
#include "tovrikrpc.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = boost::filesystem;

// ---------------------------------------------------------------------------
// Data directory

namespace {

// Points the data directory, the block files and the log at -datadir afresh.
// A test that chose its data directory is past the point where start-up makes
// the directory and the log file usable.
void ForgetDataDirState()
{
    // Both callers change mapArgs first and call this second, so whatever is looked up afresh
    // afterwards comes from the new -datadir.
    SetDataDirFinal();
    StartDebugLogFile();
    ClearDatadirCache();
    ResetAppendBlockFile();
    RequestReopenDebugLog();
}

} // namespace

// The count is taken before operator[] is used, since operator[] would itself add the entry.
// strDataDirSaved may read fHadDataDir because that member is declared before it.
CTempDataDir::CTempDataDir(const std::string& strTag)
    : fHadDataDir(mapArgs.count("-datadir") > 0), strDataDirSaved(fHadDataDir ? mapArgs["-datadir"] : "")
{
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, which
    // afterwards holds the real folder name.
    std::string strTemplate = (fs::temp_directory_path() / ("quorvane-" + strTag + "-XXXXXX")).string();
    if (!mkdtemp(&strTemplate[0])) throw std::runtime_error("cannot create " + strTemplate);
    path = strTemplate;
    mapArgs["-datadir"] = path.string();
    ForgetDataDirState();
}

CTempDataDir::~CTempDataDir()
{
    // An option that was absent is erased, not set to an empty text, so that count gives 0 again.
    if (fHadDataDir)
        mapArgs["-datadir"] = strDataDirSaved;
    else
        mapArgs.erase("-datadir");
    ForgetDataDirState();
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    boost::system::error_code ec;
    fs::remove_all(path, ec);
}

std::string CTempDataDir::DebugLog() const
{
    return ReadFile(GetDataDir(true) / "debug.log");
}

// ---------------------------------------------------------------------------
// The log

std::string CaptureLog(const std::function<void()>& fn)
{
    FILE* file = std::tmpfile();
    if (!file) throw std::runtime_error("CaptureLog: no temporary file");
    // Text still buffered from before the call would otherwise end up in the capture.
    std::fflush(stdout);
    const int fdStdout = dup(STDOUT_FILENO);
    if (fdStdout < 0 || dup2(fileno(file), STDOUT_FILENO) < 0) {
        if (fdStdout >= 0) close(fdStdout);
        std::fclose(file);
        throw std::runtime_error("CaptureLog: cannot redirect standard output");
    }
    const bool fPrintToConsoleSaved = fPrintToConsole;
    fPrintToConsole = true;
    // Shared by the normal and the throwing exit. The flush comes first, while descriptor 1 still
    // points at the temporary file, so the last output of fn is captured and not sent to the real
    // standard output.
    auto restore = [&] {
        std::fflush(stdout);
        dup2(fdStdout, STDOUT_FILENO);
        close(fdStdout);
        fPrintToConsole = fPrintToConsoleSaved;
    };
    try {
        fn();
    } catch (...) {
        restore();
        std::fclose(file);
        throw;
    }
    restore();

    std::string strLog;
    // The duplicated descriptor shares its file offset with file, so after the writes it stands at
    // the end.
    std::rewind(file);
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), file)) > 0) strLog.append(buf, n);
    std::fclose(file);
    return strLog;
}

// The flags found here may be those an outer object set, so nested objects must go in reverse
// order of their making.
CQuietLog::CQuietLog() : fPrintToConsoleSaved(fPrintToConsole), fPrintToDebuggerSaved(fPrintToDebugger)
{
    fPrintToConsole = false;
    fPrintToDebugger = true;
}

CQuietLog::~CQuietLog()
{
    fPrintToConsole = fPrintToConsoleSaved;
    fPrintToDebugger = fPrintToDebuggerSaved;
}

// ---------------------------------------------------------------------------
// Files

json::Value ReadJSON(const std::string& str)
{
    json::Value value;
    if (!json::read_string(str, value)) throw std::runtime_error("not JSON: " + str);
    return value;
}

json::Value CallRPCTable(const std::string& strMethod, const std::string& strParams)
{
    // strParams must hold a JSON array, such as [1, "a"]; it is parsed before the command runs.
    return tableRPC.execute(strMethod, ReadJSON(strParams).get_array());
}

json::Object CallRPCTableErrorObject(const std::string& strMethod, const json::Array& params)
{
    try {
        tableRPC.execute(strMethod, params);
    } catch (const json::Object& error) {
        return error;
    }
    return json::Object();
}

std::string CallRPCTableError(const std::string& strMethod, const std::string& strParams)
{
    const json::Object error = CallRPCTableErrorObject(strMethod, ReadJSON(strParams).get_array());
    return error.empty() ? "" : json::write_string(json::Value(error));
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path.string(), std::ios::binary);
    std::stringstream ss;
    // An empty or unopened file only sets the fail bit of ss, so the result is an empty string and
    // not an exception.
    ss << file.rdbuf();
    return ss.str();
}

bool WriteFile(const fs::path& path, const std::string& str)
{
    std::ofstream file(path.string(), std::ios::binary | std::ios::trunc);
    file << str;
    // The stream buffers, so a full disk may show only when close flushes; the state is therefore
    // tested after it.
    file.close();
    return !file.fail();
}

// ---------------------------------------------------------------------------
// Loopback sockets

namespace {

// A TCP socket bound to 127.0.0.1 at a port the system chose, listening when
// fListen is set.
int BindLoopback(bool fListen, unsigned short& nPortOut)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port 0, which asks the system to choose one; getsockname then
    // tells which.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        (fListen && listen(fd, SOMAXCONN) != 0) || getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        // close may overwrite errno, so the cause is kept first.
        const int nErr = errno;
        if (fd >= 0) close(fd);
        throw std::runtime_error(std::string("cannot bind a socket on 127.0.0.1: ") + strerror(nErr));
    }
    nPortOut = ntohs(addr.sin_port);
    return fd;
}

} // namespace

int ListenOnLoopback(unsigned short& nPortOut)
{
    return BindLoopback(true, nPortOut);
}

unsigned short FreeLoopbackPort()
{
    unsigned short nPort = 0;
    close(BindLoopback(false, nPort));
    return nPort;
}

// ---------------------------------------------------------------------------
// Child processes

std::string ChildStatus::ToString() const
{
    return nSignal ? "signal " + std::to_string(nSignal) : "exit " + std::to_string(nExitCode);
}

CChildProcess::CChildProcess(const std::function<int(CChildProcess&)>& fn)
{
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("CChildProcess: no pipe");
    // Whatever is buffered now would otherwise be written twice.
    std::fflush(nullptr);
    pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        throw std::runtime_error("CChildProcess: fork failed");
    }
    if (pid == 0) {
        // If the child kept its copy of the read end, a write would not fail after the parent has
        // gone.
        close(fds[0]);
        fdWrite = fds[1];
        signal(SIGPIPE, SIG_IGN); // a parent that has gone makes Report false
        int nCode = CHILD_EXIT_EXCEPTION;
        try {
            nCode = fn(*this);
        } catch (...) {
        }
        // _exit does not flush stdio, so this is done by hand. Only the low eight bits of nCode
        // reach the parent: -1 arrives as 255 and 256 as 0.
        std::fflush(nullptr);
        _exit(nCode);
    }
    // While the parent held a write end, NextReport would never see the end of the channel and
    // could only time out.
    close(fds[1]);
    fdRead = fds[0];
}

CChildProcess::~CChildProcess()
{
    // Once reaped, the pid may belong to another process, so it must not be signalled.
    if (pid > 0 && !fReaped) {
        kill(pid, SIGKILL);
        int nStatus;
        while (waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
        }
    }
    if (fdRead >= 0) close(fdRead);
}

bool CChildProcess::Report(int n)
{
    return write(fdWrite, &n, sizeof(n)) == static_cast<ssize_t>(sizeof(n));
}

bool CChildProcess::NextReport(int& n, int nTimeoutSec)
{
    pollfd pfd = {fdRead, POLLIN, 0};
    int nReady;
    // An interrupted poll starts again with the full time, so signals can stretch the wait beyond
    // nTimeoutSec.
    while ((nReady = poll(&pfd, 1, nTimeoutSec * 1000)) < 0 && errno == EINTR) {
    }
    // poll also returns 1 when the child has closed its end. Reports still queued are read first;
    // after them read gives 0 bytes and the result is false.
    if (nReady != 1) return false;
    // A report is written whole with one write of a few bytes, so it is read whole.
    return read(fdRead, &n, sizeof(n)) == static_cast<ssize_t>(sizeof(n));
}

ChildStatus CChildProcess::Kill(int nSignal)
{
    // A child that has ended but is not yet reaped ignores the signal, and Wait returns its
    // original status.
    if (!fReaped) kill(pid, nSignal);
    return Wait();
}

ChildStatus CChildProcess::Wait()
{
    // waitpid hands out a status only once, so later calls get the stored one.
    if (fReaped) return status;
    int nStatus = 0;
    pid_t nResult;
    while ((nResult = waitpid(pid, &nStatus, 0)) < 0 && errno == EINTR) {
    }
    if (nResult != pid) throw std::runtime_error("CChildProcess: waitpid failed");
    fReaped = true;
    // Without options waitpid returns only for a child that has ended, so not signalled means
    // exited. The other field keeps its default: SIGKILL gives nSignal 9 and nExitCode -1.
    if (WIFSIGNALED(nStatus)) {
        status.nSignal = WTERMSIG(nStatus);
    } else {
        status.nExitCode = WEXITSTATUS(nStatus);
    }
    return status;
}

ChildStatus RunInChild(const std::function<int()>& fn)
{
    CChildProcess child([&](CChildProcess&) { return fn(); });
    return child.Wait();
}
