// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "util.h"

#include "heldlog.h"
#include "loglimit.h"

#include "netbase.h"
#include "sync.h"
#include "ui_interface.h"

#include <openssl/rand.h>
#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>
#include <boost/program_options/detail/config_file.hpp>
#include <boost/program_options/errors.hpp>
#include <boost/thread/mutex.hpp>

#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <sys/time.h>
#include <typeinfo>
#include <unistd.h>

namespace fs = boost::filesystem;

// Globals of this module. The option maps and flags are written during start-up
// on one thread, before any other node thread runs, and only read afterwards.
std::map<std::string, std::string> mapArgs;
std::map<std::string, std::vector<std::string>> mapMultiArgs;
bool fDebug = false;
bool fDebugNet = false;
std::atomic<bool> fPrintToConsole{false};
std::atomic<bool> fPrintToDebugger{false};
bool fLogTimestamps = false;
bool fTestNet = false;
bool fClient = false;
bool fServer = false;
bool fDaemon = false;
bool fNoListen = false;
std::atomic<bool> fRequestShutdown{false};
std::atomic<bool> fShutdown{false};

namespace {

std::atomic<int64_t> nMockTime{0};

// Set from the SIGHUP handler; lock-free so a signal handler may store it.
std::atomic<bool> fReopenDebugLog{false};
static_assert(std::atomic<bool>::is_always_lock_free, "flag set from a signal handler");

CRecursiveLock cs_strMiscWarning("cs_strMiscWarning"); // guards strMiscWarning
std::string strMiscWarning;

} // namespace

void RequestReopenDebugLog() { fReopenDebugLog = true; }

void SetMiscWarning(const std::string& strWarning)
{
    HOLD_LOCK(cs_strMiscWarning);
    strMiscWarning = strWarning;
}

std::string GetMiscWarning()
{
    HOLD_LOCK(cs_strMiscWarning);
    return strMiscWarning;
}

// ---------------------------------------------------------------------------
// Clock

int64_t GetTime()
{
    int64_t nMock = nMockTime.load(std::memory_order_relaxed);
    if (nMock) return nMock;
    return (int64_t)time(nullptr);
}

void SetMockTime(int64_t nMockTimeIn) { nMockTime.store(nMockTimeIn, std::memory_order_relaxed); }

int64_t GetWallClockMillis()
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return (int64_t)tv.tv_sec * 1000 + tv.tv_usec / 1000;
}

// ---------------------------------------------------------------------------
// Formatting

std::string vstrprintf(const char* pszFormat, va_list ap)
{
    char buffer[50000];
    va_list apCopy;
    va_copy(apCopy, ap);
    int nRet = vsnprintf(buffer, sizeof(buffer), pszFormat, apCopy);
    va_end(apCopy);
    // A negative result is an encoding error, which no larger buffer cures.
    if (nRet < 0) return std::string();
    if ((size_t)nRet < sizeof(buffer)) return std::string(buffer, buffer + nRet);

    // The exact length is known now: one heap buffer of that size suffices.
    std::unique_ptr<char[]> pHeap(new char[(size_t)nRet + 1]);
    va_copy(apCopy, ap);
    int nRet2 = vsnprintf(pHeap.get(), (size_t)nRet + 1, pszFormat, apCopy);
    va_end(apCopy);
    if (nRet2 < 0) return std::string();
    return std::string(pHeap.get(), pHeap.get() + std::min(nRet, nRet2));
}

std::string real_strprintf(const char* pszFormat, int nDummy, ...)
{
    va_list ap;
    va_start(ap, nDummy);
    std::string str = vstrprintf(pszFormat, ap);
    va_end(ap);
    return str;
}

std::string real_strprintf(const std::string& strFormat, int nDummy, ...)
{
    va_list ap;
    va_start(ap, nDummy);
    std::string str = vstrprintf(strFormat.c_str(), ap);
    va_end(ap);
    return str;
}

// ---------------------------------------------------------------------------
// Log writer

namespace {

boost::mutex mutexDebugLog; // guards fileout, fStartedNewLine, fLogFileStarted and strEarlyLog
FILE* fileout = nullptr;
bool fStartedNewLine = true;
bool fLogFileStarted = false;
std::string strEarlyLog; // entries logged before StartDebugLogFile

// Closes the log at process exit, after the last static object that might log.
struct CDebugLogCloser {
    ~CDebugLogCloser()
    {
        boost::mutex::scoped_lock lock(mutexDebugLog);
        if (fileout) fclose(fileout);
        fileout = nullptr;
    }
} debugLogCloser;

fs::path DebugLogPath() { return GetDataDir(true) / "debug.log"; }

// Opens debug.log for appending, unbuffered. Needs mutexDebugLog.
bool OpenDebugLog()
{
    fs::path path;
    try {
        path = DebugLogPath();
    } catch (const std::exception&) {
        return false; // no data directory: the message is lost, the next call retries
    }
    if (path.parent_path().empty()) return false;
    fileout = fopen(path.string().c_str(), "a");
    if (!fileout) return false;
    setbuf(fileout, nullptr);
    if (!strEarlyLog.empty()) {
        fwrite(strEarlyLog.data(), 1, strEarlyLog.size(), fileout);
        strEarlyLog.clear();
        strEarlyLog.shrink_to_fit();
    }
    return true;
}

// Keeps one entry for the log file that may not be opened yet. Needs mutexDebugLog.
int KeepEarlyEntry(const char* pszFormat, va_list ap)
{
    const std::string strEntry = vstrprintf(pszFormat, ap);
    if (strEarlyLog.size() + strEntry.size() > MAX_EARLY_LOG_BYTES) return 0;
    strEarlyLog += strEntry;
    return static_cast<int>(strEntry.size());
}

} // namespace

bool StartDebugLogFile(std::string* pstrErrorRet)
{
    boost::mutex::scoped_lock lock(mutexDebugLog);
    fLogFileStarted = true;
    if (!pstrErrorRet || fileout) return true;
    if (OpenDebugLog()) return true;
    const int nErrno = errno;
    std::string strPath;
    try {
        strPath = DebugLogPath().string();
    } catch (const std::exception& e) {
        *pstrErrorRet = e.what();
        return false;
    }
    *pstrErrorRet = strprintf("%s: %s", strPath.c_str(), strerror(nErrno));
    return false;
}

namespace {
thread_local std::vector<std::string>* pvHeldLog = nullptr; // the thread's CHeldLog
} // namespace

CHeldLog::CHeldLog() : fHolding(true)
{
    assert(!pvHeldLog);
    pvHeldLog = &vEntries;
}

CHeldLog::~CHeldLog() { Release(); }

void CHeldLog::Release()
{
    if (!fHolding) return;
    fHolding = false;
    pvHeldLog = nullptr;
    for (const std::string& strEntry : vEntries) OutputDebugStringF("%s", strEntry.c_str());
    vEntries.clear();
}

void CHeldLog::Discard()
{
    if (!fHolding) return;
    fHolding = false;
    pvHeldLog = nullptr;
    vEntries.clear();
}

namespace {
// The thread's innermost CLogLimitScope, and the state of the line its entries
// are in: whether the last entry left the line open, and whether that line was
// refused.
thread_local CLogLineLimit* pLogLimit = nullptr;
thread_local bool fLimitedLineOpen = false;
thread_local bool fLimitedLineDropped = false;

// Whether the entry of pszFormat and ap ends its line. A format ending in a
// newline does; one without conversions does not; others are formatted to see.
bool EntryEndsLine(const char* pszFormat, va_list ap)
{
    const size_t nLen = strlen(pszFormat);
    if (nLen > 0 && pszFormat[nLen - 1] == '\n') return true;
    if (!strchr(pszFormat, '%')) return false;
    va_list apCopy;
    va_copy(apCopy, ap);
    const std::string strEntry = vstrprintf(pszFormat, apCopy);
    va_end(apCopy);
    return !strEntry.empty() && strEntry.back() == '\n';
}

// Whether the entry passes the thread's limit: the first entry of a line asks
// it, the others of the line share its answer.
bool PassesLogLimit(const char* pszFormat, va_list ap)
{
    if (!fLimitedLineOpen) {
        CLogLineLimit* pLimit = pLogLimit;
        pLogLimit = nullptr; // what the limit writes itself is not put to it
        fLimitedLineDropped = !pLimit->TakeLogLine();
        pLogLimit = pLimit;
    }
    fLimitedLineOpen = !EntryEndsLine(pszFormat, ap);
    return !fLimitedLineDropped;
}
} // namespace

CLogLimitScope::CLogLimitScope(CLogLineLimit* pLimit)
    : pOuter(pLogLimit), fOuterLineOpen(fLimitedLineOpen), fOuterLineDropped(fLimitedLineDropped)
{
    pLogLimit = pLimit;
    fLimitedLineOpen = false;
    fLimitedLineDropped = false;
}

CLogLimitScope::~CLogLimitScope()
{
    pLogLimit = pOuter;
    fLimitedLineOpen = fOuterLineOpen;
    fLimitedLineDropped = fOuterLineDropped;
}

int OutputDebugStringF(const char* pszFormat, ...)
{
    int ret = 0;
    if (pvHeldLog) {
        va_list ap;
        va_start(ap, pszFormat);
        pvHeldLog->push_back(vstrprintf(pszFormat, ap));
        va_end(ap);
        return static_cast<int>(pvHeldLog->back().size());
    }
    if (pLogLimit) {
        va_list ap;
        va_start(ap, pszFormat);
        const bool fPasses = PassesLogLimit(pszFormat, ap);
        va_end(ap);
        if (!fPasses) return 0;
    }
    if (fPrintToConsole) {
        va_list ap;
        va_start(ap, pszFormat);
        ret = vprintf(pszFormat, ap);
        va_end(ap);
        // A pipe or a service journal gets each line when it is complete, not
        // when the stream's buffer happens to fill.
        const size_t nFormatLen = strlen(pszFormat);
        if (nFormatLen > 0 && pszFormat[nFormatLen - 1] == '\n') fflush(stdout);
        return ret;
    }
    if (fPrintToDebugger) return 0;

    boost::mutex::scoped_lock lock(mutexDebugLog);
    if (!fLogFileStarted) {
        va_list ap;
        va_start(ap, pszFormat);
        ret = KeepEarlyEntry(pszFormat, ap);
        va_end(ap);
        return ret;
    }
    if (fReopenDebugLog.exchange(false) && fileout) {
        // Close and open afresh (below) rather than freopen: when the new open fails
        // there is no closed stream left to write to, and the next call retries.
        fclose(fileout);
        fileout = nullptr;
    }
    if (!fileout && !OpenDebugLog()) return 0;

    if (fLogTimestamps && fStartedNewLine) {
        const std::string strTime = DateTimeStrFormat("%x %H:%M:%S", GetTime());
        if (!strTime.empty()) fprintf(fileout, "%s ", strTime.c_str());
    }
    size_t nLen = strlen(pszFormat);
    fStartedNewLine = nLen > 0 && pszFormat[nLen - 1] == '\n';

    va_list ap;
    va_start(ap, pszFormat);
    ret = vfprintf(fileout, pszFormat, ap);
    va_end(ap);
    return ret;
}

bool error(const char* pszFormat, ...)
{
    va_list ap;
    va_start(ap, pszFormat);
    std::string strMessage = vstrprintf(pszFormat, ap);
    va_end(ap);
    OutputDebugStringF("ERROR: %s\n", strMessage.c_str());
    return false;
}

namespace {

std::string FormatException(const std::exception* pex, const char* pszThread)
{
    if (pex)
        return strprintf("EXCEPTION: %s       \n%s       \n%s in %s       \n", typeid(*pex).name(), pex->what(),
                         "quorvane", pszThread);
    return strprintf("UNKNOWN EXCEPTION       \n%s in %s       \n", "quorvane", pszThread);
}

void ReportException(const std::exception* pex, const char* pszThread)
{
    std::string strMessage = FormatException(pex, pszThread);
    OutputDebugStringF("\n\n************************\n%s\n", strMessage.c_str());
    fprintf(stderr, "\n\n************************\n%s\n", strMessage.c_str());
    SetMiscWarning(strMessage);
}

} // namespace

void LogException(const std::exception* pex, const char* pszThread)
{
    OutputDebugStringF("\n%s", FormatException(pex, pszThread).c_str());
}

void PrintException(const std::exception* pex, const char* pszThread)
{
    ReportException(pex, pszThread);
    throw;
}

void PrintExceptionContinue(const std::exception* pex, const char* pszThread)
{
    ReportException(pex, pszThread);
}

void LogStackTrace()
{
    OutputDebugStringF("\n\n******* exception encountered *******\n");
    int fd = -1;
    {
        boost::mutex::scoped_lock lock(mutexDebugLog);
        if (fileout && !fPrintToConsole) fd = fileno(fileout);
    }
    if (fd < 0) return;
    void* pszBuffer[32];
    int nFrames = backtrace(pszBuffer, 32);
    backtrace_symbols_fd(pszBuffer, nFrames, fd);
}

void ShrinkDebugFile()
{
    static const long KEEP = 200000;
    fs::path pathLog = DebugLogPath();
    boost::system::error_code ec;
    const uintmax_t nSize = fs::file_size(pathLog, ec);
    if (ec) return;
    FILE* file = fopen(pathLog.string().c_str(), "r");
    if (!file) return;
    if (nSize > 10000000) {
        std::unique_ptr<char[]> pch(new char[KEEP]);
        fseek(file, -KEEP, SEEK_END);
        size_t nBytes = fread(pch.get(), 1, KEEP, file);
        fclose(file);
        file = fopen(pathLog.string().c_str(), "w");
        if (file) {
            fwrite(pch.get(), 1, nBytes, file);
            fclose(file);
        }
    } else {
        fclose(file);
    }
}

// ---------------------------------------------------------------------------
// Options

namespace {

// The "-no" rule: "-nofoo" sets "-foo" to the negation, unless "-foo" is present.
void InterpretNegativeSetting(const std::string& strKey, std::map<std::string, std::string>& mapSettingsRet)
{
    if (strKey.compare(0, 3, "-no") != 0) return;
    std::string strPositive = "-" + strKey.substr(3);
    if (mapSettingsRet.count(strPositive)) return;
    const std::string& strValue = mapSettingsRet[strKey];
    bool fNegative = strValue.empty() || atoi(strValue.c_str()) != 0;
    mapSettingsRet[strPositive] = fNegative ? "0" : "1";
}

} // namespace

void ParseParameters(int argc, const char* const argv[])
{
    mapArgs.clear();
    mapMultiArgs.clear();
    for (int i = 1; i < argc; i++) {
        std::string str(argv[i], strnlen(argv[i], 9999));
        std::string strValue;
        size_t nEq = str.find('=');
        if (nEq != std::string::npos) {
            strValue = str.substr(nEq + 1);
            str = str.substr(0, nEq);
        }
        if (str.empty() || str[0] != '-') break;
        mapArgs[str] = strValue;
        mapMultiArgs[str].push_back(strValue);
    }

    // Entries added during the walk are visited when their place lies ahead.
    for (auto it = mapArgs.begin(); it != mapArgs.end(); ++it) {
        std::string strName = it->first;
        if (strName.compare(0, 2, "--") == 0) {
            std::string strShort = strName.substr(1);
            if (!mapArgs.count(strShort)) mapArgs[strShort] = it->second;
            strName = strShort;
        }
        InterpretNegativeSetting(strName, mapArgs);
    }
}

std::string GetArg(const std::string& strArg, const std::string& strDefault)
{
    auto it = mapArgs.find(strArg);
    return it == mapArgs.end() ? strDefault : it->second;
}

int64_t GetArg(const std::string& strArg, int64_t nDefault)
{
    auto it = mapArgs.find(strArg);
    if (it == mapArgs.end()) return nDefault;
    return strtoll(it->second.c_str(), nullptr, 10);
}

bool GetBoolArg(const std::string& strArg, bool fDefault)
{
    auto it = mapArgs.find(strArg);
    if (it == mapArgs.end()) return fDefault;
    if (it->second.empty()) return true;
    return atoi(it->second.c_str()) != 0;
}

bool SoftSetArg(const std::string& strArg, const std::string& strValue)
{
    if (mapArgs.count(strArg)) return false;
    mapArgs[strArg] = strValue;
    return true;
}

bool SoftSetBoolArg(const std::string& strArg, bool fValue) { return SoftSetArg(strArg, fValue ? "1" : "0"); }

fs::path GetConfigFile()
{
    fs::path pathConfigFile(GetArg("-conf", "quorvane.conf"));
    if (!pathConfigFile.is_absolute()) pathConfigFile = GetDataDir(false) / pathConfigFile;
    return pathConfigFile;
}

void ReadConfigFile(std::map<std::string, std::string>& mapSettingsRet,
                    std::map<std::string, std::vector<std::string>>& mapMultiSettingsRet)
{
    fs::ifstream streamConfig(GetConfigFile());
    if (!streamConfig.good()) return;

    std::set<std::string> setOptions;
    setOptions.insert("*");
    try {
        for (boost::program_options::detail::config_file_iterator it(streamConfig, setOptions), end; it != end; ++it) {
            std::string strKey = std::string("-") + it->string_key;
            std::string strValue = it->value.empty() ? std::string() : it->value[0];
            if (!mapSettingsRet.count(strKey)) {
                mapSettingsRet[strKey] = strValue;
                InterpretNegativeSetting(strKey, mapSettingsRet);
            }
            mapMultiSettingsRet[strKey].push_back(strValue);
        }
    } catch (const boost::program_options::error& e) {
        throw config_file_error(e.what());
    }
}

bool LoadOptionsAndDataDir(int argc, const char* const argv[], std::string& strErrorRet)
{
    ParseParameters(argc, argv);
    try {
        if (GetDataDir(false).empty()) {
            strErrorRet = strprintf("Error: Specified data directory \"%s\" does not exist.", mapArgs["-datadir"].c_str());
            return false;
        }
    } catch (const fs::filesystem_error& e) {
        strErrorRet = strprintf("Error: Cannot create data directory \"%s\": %s", e.path1().string().c_str(),
                                e.code().message().c_str());
        return false;
    }
    try {
        ReadConfigFile(mapArgs, mapMultiArgs);
    } catch (const std::exception& e) {
        strErrorRet = strprintf("Error reading configuration file: %s", e.what());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Data directory and data files

fs::path GetDefaultDataDir()
{
    const char* pszHome = getenv("HOME");
    fs::path pathRet = (pszHome == nullptr || strlen(pszHome) == 0) ? fs::path("/") : fs::path(pszHome);
    pathRet /= "Library/Application Support";
    // A fresh Linux account has no Library folder: create every missing level.
    fs::create_directories(pathRet);
    return pathRet / "Quorvane";
}

namespace {
CRecursiveLock csPathCached("csPathCached"); // guards the computation of pathCached
fs::path pathCached[2];
std::atomic<bool> cachedPath[2] = {{false}, {false}};
std::atomic<bool> fDataDirFinal{false};
} // namespace

void SetDataDirFinal(bool fFinal) { fDataDirFinal = fFinal; }

const fs::path& GetDataDir(bool fNetSpecific)
{
    int nSlot = fNetSpecific ? 1 : 0;
    fs::path& path = pathCached[nSlot];
    if (cachedPath[nSlot].load(std::memory_order_acquire)) return path;
    if (fNetSpecific && !fDataDirFinal)
        throw std::logic_error("GetDataDir() : the network-specific data directory is asked for before start-up has read -testnet");

    HOLD_LOCK(csPathCached);
    if (cachedPath[nSlot].load(std::memory_order_acquire)) return path;

    fs::path pathNew;
    if (mapArgs.count("-datadir")) {
        const std::string& strDataDir = mapArgs["-datadir"];
        if (!strDataDir.empty()) pathNew = fs::absolute(strDataDir);
        if (pathNew.empty() || !fs::is_directory(pathNew)) {
            path = fs::path();
            return path;
        }
    } else {
        pathNew = GetDefaultDataDir();
    }
    if (fNetSpecific && fTestNet) pathNew /= "testnet";
    // create_directory accepts a file in the way only to fail with "File exists".
    if (fs::exists(pathNew) && !fs::is_directory(pathNew))
        throw fs::filesystem_error("GetDataDir() : not a directory", pathNew,
                                   boost::system::errc::make_error_code(boost::system::errc::not_a_directory));
    fs::create_directory(pathNew);

    path = pathNew;
    cachedPath[nSlot].store(true, std::memory_order_release);
    return path;
}

void ClearDatadirCache()
{
    HOLD_LOCK(csPathCached);
    for (int i = 0; i < 2; i++) {
        cachedPath[i].store(false, std::memory_order_release);
        pathCached[i] = fs::path();
    }
}

fs::path GetPidFile()
{
    fs::path pathPidFile(GetArg("-pid", "quorvaned.pid"));
    if (!pathPidFile.is_absolute()) pathPidFile = GetDataDir() / pathPidFile;
    return pathPidFile;
}

void CreatePidFile(const fs::path& path, pid_t pid)
{
    FILE* file = fopen(path.string().c_str(), "w");
    if (file) {
        fprintf(file, "%d\n", (int)pid);
        fclose(file);
    }
}

bool RenameOver(const fs::path& src, const fs::path& dest)
{
    return rename(src.string().c_str(), dest.string().c_str()) == 0;
}

bool FollowFileLinks(const fs::path& path, fs::path& pathTargetRet)
{
    fs::path pathEntry = path;
    for (int nLinks = 0; nLinks <= MAX_FOLLOWED_LINKS; nLinks++) {
        struct stat st;
        if (lstat(pathEntry.string().c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            pathTargetRet = pathEntry;
            return true;
        }
        boost::system::error_code ec;
        const fs::path pathLinked = fs::read_symlink(pathEntry, ec);
        if (ec || pathLinked.empty()) return false;
        // Not normalised: ".." in a target means the parent of the link's real
        // directory, as the system reads it.
        pathEntry = pathLinked.is_absolute() ? pathLinked : pathEntry.parent_path() / pathLinked;
    }
    return false;
}

void FileCommit(FILE* fileout)
{
    fflush(fileout);
    fsync(fileno(fileout));
}

int CreatePrivateFile(const fs::path& path)
{
    const int fd = open(path.string().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return -1;
    // The mode given to open passes through the umask; no other bit may survive.
    if (fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        const int nErr = errno;
        close(fd);
        unlink(path.string().c_str());
        errno = nErr;
        return -1;
    }
    return fd;
}

fs::path PrivateTempPathFor(const fs::path& pathDest)
{
    return pathDest.string() + strprintf(".%016llx.tmp", static_cast<unsigned long long>(GetRand(UINT64_MAX)));
}

bool IsOwnedByAnotherUser(const fs::path& path)
{
    struct stat st;
    return lstat(path.string().c_str(), &st) == 0 && st.st_uid != geteuid();
}

// ---------------------------------------------------------------------------
// Amounts as text

std::string FormatMoney(int64_t n, bool fPlus)
{
    // Unsigned magnitude: the most negative amount has no signed one.
    uint64_t nAbs = n < 0 ? 0 - (uint64_t)n : (uint64_t)n;
    uint64_t nQuotient = nAbs / (uint64_t)UNITS_PER_COIN;
    uint64_t nRemainder = nAbs % (uint64_t)UNITS_PER_COIN;
    std::string str = strprintf("%llu.%08llu", (unsigned long long)nQuotient, (unsigned long long)nRemainder);

    // Trailing zeros go, but two decimals stay: two places left of the second
    // decimal stands the ".", which stops the count.
    size_t nTrim = 0;
    for (size_t i = str.size() - 1; i >= 2 && str[i] == '0' && IsAsciiDigit(str[i - 2]); i--) nTrim++;
    str.erase(str.size() - nTrim, nTrim);

    if (n < 0)
        str.insert(0, 1, '-');
    else if (fPlus && n > 0)
        str.insert(0, 1, '+');
    return str;
}

bool ParseMoney(const std::string& str, int64_t& nRet) { return ParseMoney(str.c_str(), nRet); }

bool ParseMoney(const char* pszIn, int64_t& nRet)
{
    std::string strWhole;
    int64_t nUnits = 0;
    const char* p = pszIn;
    while (IsAsciiSpace(*p)) p++;
    for (; *p; p++) {
        if (*p == '.') {
            p++;
            int64_t nMult = UNITS_PER_CENT * 10;
            while (IsAsciiDigit(*p) && nMult > 0) {
                nUnits += nMult * (*p++ - '0');
                nMult /= 10;
            }
            break;
        }
        if (IsAsciiSpace(*p)) break;
        if (!IsAsciiDigit(*p)) return false;
        strWhole.insert(strWhole.end(), *p);
    }
    for (; *p; p++)
        if (!IsAsciiSpace(*p)) return false;
    // Ten digits keep the product within the signed 64-bit range.
    if (strWhole.size() > 10) return false;
    int64_t nWhole = 0;
    for (char c : strWhole) nWhole = nWhole * 10 + (c - '0');
    nRet = nWhole * UNITS_PER_COIN + nUnits;
    return true;
}

// ---------------------------------------------------------------------------
// Hex and text helpers

bool IsHex(const std::string& str)
{
    for (char c : str)
        if (HexDigit(c) < 0) return false;
    return !str.empty() && str.size() % 2 == 0;
}

std::vector<unsigned char> ParseHex(const char* psz)
{
    std::vector<unsigned char> vch;
    for (;;) {
        while (IsAsciiSpace(*psz)) psz++;
        int nHigh = HexDigit(*psz++);
        if (nHigh < 0) break;
        int nLow = HexDigit(*psz++);
        if (nLow < 0) break;
        vch.push_back((unsigned char)(nHigh * 16 + nLow));
    }
    return vch;
}

std::vector<unsigned char> ParseHex(const std::string& str) { return ParseHex(str.c_str()); }

std::string ValueString(const std::vector<unsigned char>& vch)
{
    if (vch.size() > 4) return HexStr(vch);
    // Script number: little-endian magnitude, sign in the top bit of the last byte.
    // Four bytes give a magnitude of at most 2^31 - 1, so the value fits an int.
    int64_t nMagnitude = 0;
    bool fNegative = false;
    for (size_t i = 0; i < vch.size(); i++) {
        unsigned char c = vch[i];
        if (i + 1 == vch.size() && (c & 0x80)) {
            fNegative = true;
            c &= 0x7f;
        }
        nMagnitude |= (int64_t)c << (8 * i);
    }
    return strprintf("%d", (int)(fNegative ? -nMagnitude : nMagnitude));
}

void ParseString(const std::string& str, char c, std::vector<std::string>& vstr)
{
    if (str.empty()) return;
    size_t nBegin = 0;
    for (;;) {
        size_t nEnd = str.find(c, nBegin);
        if (nEnd == std::string::npos) {
            vstr.push_back(str.substr(nBegin));
            return;
        }
        vstr.push_back(str.substr(nBegin, nEnd - nBegin));
        nBegin = nEnd + 1;
    }
}

bool WildcardMatch(const char* psz, const char* mask)
{
    for (;;) {
        switch (*mask) {
        case '\0':
            return *psz == '\0';
        case '*':
            return WildcardMatch(psz, mask + 1) || (*psz && WildcardMatch(psz + 1, mask));
        case '?':
            if (*psz == '\0') return false;
            break;
        default:
            if (*psz != *mask) return false;
            break;
        }
        psz++;
        mask++;
    }
}

bool WildcardMatch(const std::string& str, const std::string& mask) { return WildcardMatch(str.c_str(), mask.c_str()); }

// ---------------------------------------------------------------------------
// Base64 and Base32

namespace {

// Value of each byte in the decoding alphabet, -1 outside it.
int Decode64(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int Decode32(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '2' && c <= '7') return c - '2' + 26;
    return -1;
}

// True when p starts with nPad "=" characters followed by a non-alphabet byte.
bool IsPaddedEnd(const char* p, int nPad, int (*decode)(unsigned char))
{
    for (int i = 0; i < nPad; i++)
        if (*p++ != '=') return false;
    return decode((unsigned char)*p) < 0;
}

// Decodes digits of nBits bits each (6 in base 64, 5 in base 32) up to the first
// byte outside the alphabet. A whole group is vnPadNeeded.size() digits; after k
// digits of a last group, vnPadNeeded[k] "=" must follow (-1: no padding can end
// the text there), and the bits left over must be zero.
std::vector<unsigned char> DecodeDigits(const char* p, bool* pfInvalid, int (*decode)(unsigned char), int nBits,
                                        const std::vector<int>& vnPadNeeded)
{
    if (pfInvalid) *pfInvalid = false;
    std::vector<unsigned char> vchRet;
    vchRet.reserve(strlen(p) * nBits / 8);

    uint32_t nAcc = 0; // the bits not yet written, at most 7 between digits
    int nAccBits = 0;
    size_t nDigits = 0;
    for (int dec; (dec = decode((unsigned char)*p)) >= 0; p++, nDigits++) {
        nAcc = nAcc << nBits | static_cast<uint32_t>(dec);
        nAccBits += nBits;
        if (nAccBits >= 8) {
            nAccBits -= 8;
            vchRet.push_back(static_cast<unsigned char>(nAcc >> nAccBits));
            nAcc &= (1u << nAccBits) - 1;
        }
    }

    if (pfInvalid) {
        const int nPad = vnPadNeeded[nDigits % vnPadNeeded.size()];
        if (nPad < 0)
            *pfInvalid = true;
        else if (nPad > 0)
            *pfInvalid = nAcc != 0 || !IsPaddedEnd(p, nPad, decode);
    }
    return vchRet;
}

} // namespace

std::string EncodeBase64(const unsigned char* pch, size_t len)
{
    static const char* pbase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string strRet;
    strRet.reserve((len + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= len; i += 3) {
        uint32_t n = (uint32_t)pch[i] << 16 | (uint32_t)pch[i + 1] << 8 | pch[i + 2];
        for (int nShift = 18; nShift >= 0; nShift -= 6) strRet += pbase64[(n >> nShift) & 63];
    }
    if (len - i == 1) {
        uint32_t n = (uint32_t)pch[i] << 16;
        strRet += pbase64[n >> 18];
        strRet += pbase64[(n >> 12) & 63];
        strRet += "==";
    } else if (len - i == 2) {
        uint32_t n = (uint32_t)pch[i] << 16 | (uint32_t)pch[i + 1] << 8;
        strRet += pbase64[n >> 18];
        strRet += pbase64[(n >> 12) & 63];
        strRet += pbase64[(n >> 6) & 63];
        strRet += '=';
    }
    return strRet;
}

std::string EncodeBase64(const std::string& str) { return EncodeBase64((const unsigned char*)str.data(), str.size()); }

std::vector<unsigned char> DecodeBase64(const char* p, bool* pfInvalid)
{
    static const std::vector<int> vnPadNeeded = {0, -1, 2, 1};
    return DecodeDigits(p, pfInvalid, Decode64, 6, vnPadNeeded);
}

std::string DecodeBase64(const std::string& str)
{
    std::vector<unsigned char> vchRet = DecodeBase64(str.c_str());
    return std::string(vchRet.begin(), vchRet.end());
}

std::string EncodeBase32(const unsigned char* pch, size_t len)
{
    static const char* pbase32 = "abcdefghijklmnopqrstuvwxyz234567";
    // Characters and "=" written for a last group of 1..4 bytes.
    static const int nChars[5] = {0, 2, 4, 5, 7};
    static const int nPadding[5] = {0, 6, 4, 3, 1};
    std::string strRet;
    strRet.reserve((len + 4) / 5 * 8);
    for (size_t i = 0; i < len; i += 5) {
        size_t nGroup = std::min<size_t>(5, len - i);
        uint64_t n = 0;
        for (size_t j = 0; j < 5; j++) n = n << 8 | (j < nGroup ? pch[i + j] : 0);
        int nOut = nGroup == 5 ? 8 : nChars[nGroup];
        for (int k = 0; k < nOut; k++) strRet += pbase32[(n >> (35 - 5 * k)) & 31];
        if (nGroup < 5) strRet.append(nPadding[nGroup], '=');
    }
    return strRet;
}

std::string EncodeBase32(const std::string& str) { return EncodeBase32((const unsigned char*)str.data(), str.size()); }

std::vector<unsigned char> DecodeBase32(const char* p, bool* pfInvalid)
{
    static const std::vector<int> vnPadNeeded = {0, -1, 6, -1, 4, 3, -1, 1};
    return DecodeDigits(p, pfInvalid, Decode32, 5, vnPadNeeded);
}

std::string DecodeBase32(const std::string& str)
{
    std::vector<unsigned char> vchRet = DecodeBase32(str.c_str());
    return std::string(vchRet.begin(), vchRet.end());
}

// ---------------------------------------------------------------------------
// Random numbers

namespace {

// Every caller relies on its value being unpredictable (eviction points, salts,
// coin selection), so a pool that cannot deliver stops the process.
void GetRandBytes(unsigned char* buf, int num)
{
    if (RAND_bytes(buf, num) != 1) {
        OutputDebugStringF("GetRandBytes() : RAND_bytes failed, aborting\n");
        fprintf(stderr, "Error: GetRandBytes() : RAND_bytes failed, aborting\n");
        abort();
    }
}

} // namespace

void RandAddSeed()
{
    // The wall clock even under a mock time: the sample is entropy, not node time.
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    int64_t nCounter = (int64_t)tv.tv_sec * 1000000 + tv.tv_usec;
    RAND_add(&nCounter, sizeof(nCounter), 1.5);
}

void RandAddSeedPerfmon() { RandAddSeed(); }

uint64_t GetRand(uint64_t nMax)
{
    if (nMax == 0) return 0;
    // The largest multiple of nMax below 2^64 avoids modulo bias.
    uint64_t nRange = (std::numeric_limits<uint64_t>::max() / nMax) * nMax;
    uint64_t nRand = 0;
    do {
        GetRandBytes((unsigned char*)&nRand, sizeof(nRand));
    } while (nRand >= nRange);
    return nRand % nMax;
}

int GetRandInt(int nMax) { return (int)GetRand((uint64_t)(int64_t)nMax); }

uint256 GetRandHash()
{
    uint256 hash;
    GetRandBytes(hash.begin(), (int)hash.size());
    return hash;
}

namespace {

// Runs during static initialisation, before any node code: seeds the pool once.
// OpenSSL 3 guards its own state, so unlike 1.0 it needs no table of locks and
// no locking callback from us; CRYPTO_set_locking_callback is a no-op there.
class CInit
{
public:
    CInit() { RandAddSeed(); }
};

CInit instance_of_cinit;

} // namespace

// ---------------------------------------------------------------------------
// Network-adjusted time

namespace {

std::atomic<int64_t> nTimeOffset{0};

// Guards the samples, the known peers and the warning flag. The node feeds them
// from the message thread only, but a lock of their own keeps them sound for any
// caller; it is never held while the warning is shown.
CRecursiveLock cs_timeData("cs_timeData");
CMedianFilter<int64_t> vTimeOffsets(200, 0);
std::set<CNetAddr> setKnown; // the address only: a CAddress is sliced, its port dropped
bool fDone = false;

// nTime - nNow, saturated at +/-INT64_MAX: a peer can announce any 64-bit time.
int64_t ClockDifference(int64_t nTime, int64_t nNow)
{
    int64_t nDiff;
    if (__builtin_sub_overflow(nTime, nNow, &nDiff) || nDiff == std::numeric_limits<int64_t>::min())
        return nTime < nNow ? -std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::max();
    return nDiff;
}

} // namespace

int64_t GetTimeOffset() { return nTimeOffset.load(std::memory_order_relaxed); }

int64_t GetAdjustedTime() { return GetTime() + GetTimeOffset(); }

void AddTimeData(const CNetAddr& ip, int64_t nTime)
{
    int64_t nNow = GetTime();
    std::string strWarning;
    {
        HOLD_LOCK(cs_timeData);
        if (!setKnown.insert(ip).second) return;

        int64_t nOffsetSample = ClockDifference(nTime, nNow);
        vTimeOffsets.input(nOffsetSample);
        OutputDebugStringF("Added time data, samples %d, offset %+lld (%+lld minutes)\n", vTimeOffsets.size(),
                           (long long)nOffsetSample, (long long)(nOffsetSample / 60));
        if (vTimeOffsets.size() < 5 || (vTimeOffsets.size() & 1) == 0) return;

        int64_t nMedian = vTimeOffsets.median();
        std::vector<int64_t> vSorted = vTimeOffsets.sorted();
        // The samples saturate at +/-INT64_MAX, so their magnitudes have a form.
        if (std::abs(nMedian) < 70 * 60) {
            nTimeOffset.store(nMedian, std::memory_order_relaxed);
        } else {
            nTimeOffset.store(0, std::memory_order_relaxed);
            if (!fDone) {
                bool fMatch = false;
                for (int64_t nOffset : vSorted)
                    if (nOffset != 0 && std::abs(nOffset) < 5 * 60) fMatch = true;
                if (!fMatch) {
                    fDone = true;
                    strWarning = _("Warning: Please check that your computer's date and time are correct! If your "
                                   "clock is wrong Quorvane will not work properly.");
                    SetMiscWarning(strWarning);
                    OutputDebugStringF("*** %s\n", strWarning.c_str());
                }
            }
        }
        if (fDebug) {
            for (int64_t n : vSorted) OutputDebugStringF("%+lld  ", (long long)n);
            OutputDebugStringF("|  ");
        }
        int64_t nOffset = nTimeOffset.load(std::memory_order_relaxed);
        OutputDebugStringF("nTimeOffset = %+lld  (%+lld minutes)\n", (long long)nOffset, (long long)(nOffset / 60));
    }
    if (!strWarning.empty())
        uiInterface.ThreadSafeMessageBox(strWarning + " ", "Quorvane", CClientUIInterface::MSG_WARNING | CClientUIInterface::MSG_OK);
}

void ResetTimeData()
{
    HOLD_LOCK(cs_timeData);
    vTimeOffsets = CMedianFilter<int64_t>(200, 0);
    setKnown.clear();
    fDone = false;
    nTimeOffset.store(0, std::memory_order_relaxed);
}

std::string DateTimeStrFormat(const char* pszFormat, int64_t nTime)
{
    const time_t t = static_cast<time_t>(nTime);
    struct tm tmTime;
    char szTime[200];
    if (gmtime_r(&t, &tmTime) == nullptr) return std::string();
    if (strftime(szTime, sizeof(szTime), pszFormat, &tmTime) == 0) return std::string();
    return szTime;
}
