// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "util.h"

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>
#include <boost/program_options/detail/config_file.hpp>
#include <boost/program_options/errors.hpp>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <memory>
#include <mutex>
#include <set>
#include <typeinfo>
#include <unistd.h>

namespace fs = boost::filesystem;

// Globals of this module. The option maps and flags are written during start-up
// on one thread, before any other node thread runs, and only read afterwards.
std::map<std::string, std::string> mapArgs;
std::map<std::string, std::vector<std::string>> mapMultiArgs;
bool fDebug = false;
bool fDebugNet = false;
bool fPrintToConsole = false;
bool fPrintToDebugger = false;
bool fLogTimestamps = false;
bool fTestNet = false;

namespace {

std::atomic<int64_t> nMockTime{0};

// Set from the SIGHUP handler; lock-free so a signal handler may store it.
std::atomic<bool> fReopenDebugLog{false};
static_assert(std::atomic<bool>::is_always_lock_free, "flag set from a signal handler");

std::mutex cs_strMiscWarning; // guards strMiscWarning
std::string strMiscWarning;

} // namespace

void RequestReopenDebugLog() { fReopenDebugLog = true; }

void SetMiscWarning(const std::string& strWarning)
{
    std::lock_guard<std::mutex> lock(cs_strMiscWarning);
    strMiscWarning = strWarning;
}

std::string GetMiscWarning()
{
    std::lock_guard<std::mutex> lock(cs_strMiscWarning);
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

std::mutex mutexDebugLog; // guards fileout and fStartedNewLine
FILE* fileout = nullptr;
bool fStartedNewLine = true;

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
    return true;
}

} // namespace

int OutputDebugStringF(const char* pszFormat, ...)
{
    int ret = 0;
    if (fPrintToConsole) {
        va_list ap;
        va_start(ap, pszFormat);
        ret = vprintf(pszFormat, ap);
        va_end(ap);
        return ret;
    }
    if (fPrintToDebugger) return 0;

    std::lock_guard<std::mutex> lock(mutexDebugLog);
    if (fReopenDebugLog.exchange(false) && fileout) {
        // A failed reopen has closed the old stream: drop it and open afresh below.
        fileout = freopen(DebugLogPath().string().c_str(), "a", fileout);
        if (fileout) setbuf(fileout, nullptr);
    }
    if (!fileout && !OpenDebugLog()) return 0;

    if (fLogTimestamps && fStartedNewLine) {
        char pszTime[200];
        time_t nTime = (time_t)GetTime();
        struct tm tmTime;
        gmtime_r(&nTime, &tmTime);
        if (strftime(pszTime, sizeof(pszTime), "%x %H:%M:%S", &tmTime) > 0) fprintf(fileout, "%s ", pszTime);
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
        std::lock_guard<std::mutex> lock(mutexDebugLog);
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
    FILE* file = fopen(pathLog.string().c_str(), "r");
    if (!file) return;
    if (fs::file_size(pathLog) > 10000000) {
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
std::recursive_mutex csPathCached; // guards the computation of pathCached
fs::path pathCached[2];
std::atomic<bool> cachedPath[2] = {{false}, {false}};
} // namespace

const fs::path& GetDataDir(bool fNetSpecific)
{
    int nSlot = fNetSpecific ? 1 : 0;
    fs::path& path = pathCached[nSlot];
    if (cachedPath[nSlot].load(std::memory_order_acquire)) return path;

    std::lock_guard<std::recursive_mutex> lock(csPathCached);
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
    fs::create_directory(pathNew);

    path = pathNew;
    cachedPath[nSlot].store(true, std::memory_order_release);
    return path;
}

void ClearDatadirCache()
{
    std::lock_guard<std::recursive_mutex> lock(csPathCached);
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

void FileCommit(FILE* fileout)
{
    fflush(fileout);
    fsync(fileno(fileout));
}
