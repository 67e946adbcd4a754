// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_UTIL_H
#define QUORVANE_UTIL_H

// The runtime foundation's utility module: the option store and configuration
// file, the data directory, the debug log and error reporting, the clock, and
// the current warning text.

#include <boost/filesystem/path.hpp>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Process-wide flags. Start-up sets them from the options before its first log
// line; they are only read afterwards.

extern std::map<std::string, std::string> mapArgs;
extern std::map<std::string, std::vector<std::string>> mapMultiArgs;
extern bool fDebug;
extern bool fDebugNet;
extern bool fPrintToConsole;
extern bool fPrintToDebugger;
extern bool fLogTimestamps;
extern bool fTestNet;

/** Set by the SIGHUP handler: the next write to debug.log reopens the file. */
void RequestReopenDebugLog();

// ---------------------------------------------------------------------------
// Character classes of the C locale, whatever locale a front end sets.

inline bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// ---------------------------------------------------------------------------
// Text formatting and the log.

/** printf-style formatting without a length limit. A format the C library cannot
 *  encode (an encoding error) gives the empty text instead of growing forever. */
std::string vstrprintf(const char* pszFormat, va_list ap);
std::string real_strprintf(const char* pszFormat, int nDummy, ...);
std::string real_strprintf(const std::string& strFormat, int nDummy, ...);
#define strprintf(format, ...) real_strprintf(format, 0, __VA_ARGS__)

/** Writes one log entry to debug.log in the network-specific data directory (or to
 *  standard output with -printtoconsole). Returns the characters of the message
 *  written, 0 when nothing was written. Thread-safe. */
int OutputDebugStringF(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

/** Logs "ERROR: <message>\n" and returns false. */
bool error(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

/** Exception reporters; call only from inside a catch block. pex is null for a catch-all. */
void LogException(const std::exception* pex, const char* pszThread);
[[noreturn]] void PrintException(const std::exception* pex, const char* pszThread);
void PrintExceptionContinue(const std::exception* pex, const char* pszThread);

/** Logs a banner and, when the log file is open, the current call stack. */
void LogStackTrace();

/** Cuts debug.log to its last 200,000 bytes when it is larger than 10,000,000. */
void ShrinkDebugFile();

/** The current general warning text, shown by the status bar and the RPC warnings.
 *  Guarded: the getter returns a copy. */
void SetMiscWarning(const std::string& strWarning);
std::string GetMiscWarning();

// ---------------------------------------------------------------------------
// Options.

/** Empties the option store and fills it from argv[1..argc-1]. */
void ParseParameters(int argc, const char* const argv[]);
std::string GetArg(const std::string& strArg, const std::string& strDefault);
int64_t GetArg(const std::string& strArg, int64_t nDefault);
bool GetBoolArg(const std::string& strArg, bool fDefault = false);
bool SoftSetArg(const std::string& strArg, const std::string& strValue);
bool SoftSetBoolArg(const std::string& strArg, bool fValue);

/** Raised by ReadConfigFile for a line the parser rejects; what() names the line. */
class config_file_error : public std::runtime_error
{
public:
    explicit config_file_error(const std::string& str) : std::runtime_error(str) {}
};

boost::filesystem::path GetConfigFile();

/** The entry's first steps, in order: parse the command line, check the data directory
 *  that is not network-specific, read the configuration file. On failure returns false
 *  with a message for the user in strErrorRet (a missing -datadir, a folder that cannot
 *  be created, a malformed configuration line); nothing throws out of it. */
bool LoadOptionsAndDataDir(int argc, const char* const argv[], std::string& strErrorRet);

/** Merges quorvane.conf under the given maps; a missing file changes nothing.
 *  Throws config_file_error for a malformed line; earlier lines are already stored. */
void ReadConfigFile(std::map<std::string, std::string>& mapSettingsRet,
                    std::map<std::string, std::vector<std::string>>& mapMultiSettingsRet);

// ---------------------------------------------------------------------------
// Data directory and data files.

/** "Library/Application Support/Quorvane" under HOME (or "/"); creates missing parents.
 *  Throws boost::filesystem::filesystem_error when a folder cannot be created. */
boost::filesystem::path GetDefaultDataDir();

/** The data directory (network-specific or not), created on first use and cached for
 *  the process. Empty when -datadir names no existing directory. Throws
 *  boost::filesystem::filesystem_error when the folder cannot be created. */
const boost::filesystem::path& GetDataDir(bool fNetSpecific = true);

/** Forgets both cached data directories, so the next GetDataDir computes afresh. Only
 *  tests call it: the running node fixes its data directory once. */
void ClearDatadirCache();

boost::filesystem::path GetPidFile();
void CreatePidFile(const boost::filesystem::path& path, pid_t pid);
bool RenameOver(const boost::filesystem::path& src, const boost::filesystem::path& dest);
void FileCommit(FILE* fileout);

// ---------------------------------------------------------------------------
// Clock.

/** Seconds since 1970: the mock time when one is set (non-zero), else the system clock. */
int64_t GetTime();
void SetMockTime(int64_t nMockTimeIn);

#endif // QUORVANE_UTIL_H
