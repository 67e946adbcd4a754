// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_UTIL_H
#define QUORVANE_UTIL_H

// The runtime foundation's utility module: the option store and configuration
// file, the data directory, the debug log and error reporting, the clock, the
// current warning text, amounts and byte strings as text, random numbers and the
// network-adjusted time.

#include "uint256.h"

#include <boost/filesystem/path.hpp>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class CNetAddr;

// ---------------------------------------------------------------------------
// Process-wide flags. Start-up sets them from the options before its first log
// line; they are only read afterwards.

extern std::map<std::string, std::string> mapArgs;
extern std::map<std::string, std::vector<std::string>> mapMultiArgs;
extern bool fDebug;
extern bool fDebugNet;
/** The log's destination. Atomic: a log capture (in the tests) switches it
 *  while other threads write log lines. */
extern std::atomic<bool> fPrintToConsole;
extern std::atomic<bool> fPrintToDebugger;
extern bool fLogTimestamps;
extern bool fTestNet;
/** Client mode, a node without the transaction index: false, and nothing in
 *  this node sets it. The transaction-index operations assert that it is off. */
extern bool fClient;
extern bool fServer;
extern bool fDaemon;
extern bool fNoListen;
/** Set by the termination-signal handler; the message thread polls it. */
extern std::atomic<bool> fRequestShutdown;
/** Set once by Shutdown; every thread loop tests it and ends. */
extern std::atomic<bool> fShutdown;

/** strftime format, applied to UTC, of the time stamps the stake code logs. */
static const std::string strTimestampFormat("%Y-%m-%d %H:%M:%S UTC");

/** nTime (seconds since 1970) formatted with strftime's pszFormat in UTC, as
 *  "%x %H:%M:%S" in the chain's log lines; empty when it cannot be formatted. */
std::string DateTimeStrFormat(const char* pszFormat, int64_t nTime);

/** Set by the SIGHUP handler: the next write to debug.log reopens the file. */
void RequestReopenDebugLog();

// ---------------------------------------------------------------------------
// Character classes of the C locale, whatever locale a front end sets.

inline bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

/** 0..15 for an ASCII hex digit of either case, -1 for every other byte. */
inline int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// ---------------------------------------------------------------------------
// Text formatting and the log.

/** printf-style formatting without a length limit. A format the C library cannot
 *  encode (an encoding error) gives the empty text instead of growing forever. */
std::string vstrprintf(const char* pszFormat, va_list ap);
std::string real_strprintf(const char* pszFormat, int nDummy, ...);
std::string real_strprintf(const std::string& strFormat, int nDummy, ...);
#define strprintf(format, ...) real_strprintf(format, 0, __VA_ARGS__)

/** Writes one log entry to debug.log in the network-specific data directory (or to
 *  standard output with -printtoconsole, flushed at the end of each line). Until
 *  StartDebugLogFile the entries wait in memory (at most MAX_EARLY_LOG_BYTES, the
 *  rest dropped) and no file is touched. Returns the characters of the message
 *  written or kept, 0 when nothing was. Thread-safe. */
int OutputDebugStringF(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

/** Logs "ERROR: <message>\n" and returns false. */
bool error(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

/** Exception reporters; call only from inside a catch block. pex is null for a catch-all. */
void LogException(const std::exception* pex, const char* pszThread);
[[noreturn]] void PrintException(const std::exception* pex, const char* pszThread);
void PrintExceptionContinue(const std::exception* pex, const char* pszThread);

/** Logs a banner and, when the log file is open, the current call stack. */
void LogStackTrace();

/** Cuts debug.log to its last 200,000 bytes when it is larger than 10,000,000.
 *  Leaves a log it cannot read or measure (a directory in its place) alone. */
void ShrinkDebugFile();

/** The log entries kept before StartDebugLogFile are bounded by this. */
static const size_t MAX_EARLY_LOG_BYTES = 64 * 1024;

/** From now on the log writer may open debug.log; the entries kept until now are
 *  written first. Start-up calls it once it holds the data-directory lock, so a
 *  process refused there never writes into a running node's log. With
 *  pstrErrorRet, the file is opened at once: false, with the path and the
 *  system's reason in *pstrErrorRet, when it cannot be (later writes retry). */
bool StartDebugLogFile(std::string* pstrErrorRet = nullptr);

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
 *  boost::filesystem::filesystem_error when the folder cannot be created or a file
 *  stands in its place. The network-specific view depends on fTestNet and
 *  "-datadir", which are final only once start-up has read them: asked for before
 *  SetDataDirFinal, it throws std::logic_error instead of fixing the folder of the
 *  wrong network for the life of the process. */
const boost::filesystem::path& GetDataDir(bool fNetSpecific = true);

/** Marks fTestNet and "-datadir" as final (start-up, right after it has read
 *  "-testnet"; a test that chose its data directory), so GetDataDir(true) may
 *  compute its view. false undoes it, for tests of the early state only. */
void SetDataDirFinal(bool fFinal = true);

/** Forgets both cached data directories, so the next GetDataDir computes afresh. Only
 *  tests call it: the running node fixes its data directory once. */
void ClearDatadirCache();

boost::filesystem::path GetPidFile();
void CreatePidFile(const boost::filesystem::path& path, pid_t pid);
bool RenameOver(const boost::filesystem::path& src, const boost::filesystem::path& dest);

/** The most symbolic links FollowFileLinks follows in a row, as the system's
 *  own name lookup does; a longer chain is a loop. */
static const int MAX_FOLLOWED_LINKS = 40;

/** The entry a file's name leads to once the symbolic links at its last
 *  component (a link, a link to that link, ...) are followed, each relative
 *  target read from the directory of its link: the entry a write-and-rename
 *  must replace, so that a link stays a link and its target gets the new
 *  file. The path itself when it is no link. A dangling link gives the
 *  missing target, which the caller tests for. False for a link that cannot
 *  be read or a chain longer than MAX_FOLLOWED_LINKS. */
bool FollowFileLinks(const boost::filesystem::path& path, boost::filesystem::path& pathTargetRet);
void FileCommit(FILE* fileout);

/** Creates a new file for writing, readable by its owner only: O_CREAT|O_EXCL
 *  with mode 0600, so that a file someone made beforehand (or a link in its
 *  place) is never written into. The descriptor, or -1 with errno. */
int CreatePrivateFile(const boost::filesystem::path& path);

/** A name beside pathDest for the new file that will replace it, that no one
 *  can make in advance: "<dest>.<16 random hex digits>.tmp". */
boost::filesystem::path PrivateTempPathFor(const boost::filesystem::path& pathDest);

/** True when path names an entry (a link is not followed) that belongs to
 *  another user than the process's. */
bool IsOwnedByAnotherUser(const boost::filesystem::path& path);

// ---------------------------------------------------------------------------
// Clock.

/** Seconds since 1970: the mock time when one is set (non-zero), else the system clock. */
int64_t GetTime();
void SetMockTime(int64_t nMockTimeIn);
/** Milliseconds since 1970 by the system clock, never mocked: for elapsed-time
 *  logs and the timing of key derivations. */
int64_t GetWallClockMillis();

// ---------------------------------------------------------------------------
// Amounts as text. An amount is a signed 64-bit count of base units.

static const int64_t UNITS_PER_COIN = 100000000;
static const int64_t UNITS_PER_CENT = 1000000;

/** Coin text with two to eight decimals ("1.50", "0.00000001"); "-" in front of a
 *  negative amount, "+" in front of a positive one when fPlus is set. Never fails;
 *  does not check the money range. */
std::string FormatMoney(int64_t n, bool fPlus = false);

/** Reads coin text: optional white space, at most ten whole-coin digits, optionally
 *  "." and at most eight decimals, optional white space. No sign. On failure returns
 *  false and leaves nRet untouched. The string form ends at the first NUL. */
bool ParseMoney(const std::string& str, int64_t& nRet);
bool ParseMoney(const char* pszIn, int64_t& nRet);

// ---------------------------------------------------------------------------
// Hex and text helpers.

/** True for a non-empty, even-length text of hex digits only (no "0x", no space). */
bool IsHex(const std::string& str);

/** Decodes hex pairs, each optionally preceded by white space, up to the first pair
 *  that is not hex; a final lone digit is dropped. Never fails: callers that must
 *  refuse bad input check IsHex first. */
std::vector<unsigned char> ParseHex(const char* psz);
std::vector<unsigned char> ParseHex(const std::string& str);

/** Lower-case hex of the bytes in [itbegin, itend), optionally one space between bytes. */
template <typename T>
std::string HexStr(const T itbegin, const T itend, bool fSpaces = false)
{
    static const char hexmap[] = "0123456789abcdef";
    std::string rv;
    rv.reserve((itend - itbegin) * 3);
    for (T it = itbegin; it < itend; ++it) {
        unsigned char val = (unsigned char)(*it);
        if (fSpaces && it != itbegin) rv.push_back(' ');
        rv.push_back(hexmap[val >> 4]);
        rv.push_back(hexmap[val & 15]);
    }
    return rv;
}

template <typename T>
std::string HexStr(const T& vch, bool fSpaces = false)
{
    return HexStr(vch.begin(), vch.end(), fSpaces);
}

/** The text of a pushed script value: a push of up to four bytes as the signed script
 *  number it encodes (little-endian magnitude, sign in the top bit of the last byte),
 *  a longer push as hex. */
std::string ValueString(const std::vector<unsigned char>& vch);

/** Appends to vstr each piece of str between separators, empty pieces included;
 *  appends nothing for an empty str. */
void ParseString(const std::string& str, char c, std::vector<std::string>& vstr);

/** Glob match of the whole text: "*" any run of characters, "?" exactly one; no escape. */
bool WildcardMatch(const char* psz, const char* mask);
bool WildcardMatch(const std::string& str, const std::string& mask);

// ---------------------------------------------------------------------------
// Base64 and Base32 (RFC 4648, with "=" padding; Base32 in lower case).
// The decoders stop at the first character outside the alphabet and return what
// they decoded; when pfInvalid is given it is set to whether that stop is not a
// well-formed end of an encoded text. They never throw.

std::string EncodeBase64(const unsigned char* pch, size_t len);
std::string EncodeBase64(const std::string& str);
std::vector<unsigned char> DecodeBase64(const char* p, bool* pfInvalid = nullptr);
std::string DecodeBase64(const std::string& str);
std::string EncodeBase32(const unsigned char* pch, size_t len);
std::string EncodeBase32(const std::string& str);
std::vector<unsigned char> DecodeBase32(const char* p, bool* pfInvalid = nullptr);
std::string DecodeBase32(const std::string& str);

// ---------------------------------------------------------------------------
// Random numbers, from the cryptographic library's pool. A failure of the pool is
// logged and aborts the process: no caller can do without its random value.

/** Mixes one wall-clock sample (microseconds) into the pool. */
void RandAddSeed();
void RandAddSeedPerfmon();

/** Uniform in [0, nMax); 0 when nMax is 0, without drawing. */
uint64_t GetRand(uint64_t nMax);
/** Uniform in [0, nMax); 0 when nMax is 0. nMax must not be negative. */
int GetRandInt(int nMax);
/** 32 random bytes; byte 0 of the draw is the least significant byte. */
uint256 GetRandHash();

// ---------------------------------------------------------------------------
// Network-adjusted time.

/** A sliding window of the last nSize values with their median. Holds at least one
 *  value (the initial one) at all times. No lock of its own: each user guards its
 *  instance. */
template <typename T>
class CMedianFilter
{
private:
    std::vector<T> vValues;
    std::vector<T> vSorted;
    unsigned int nSize;
    unsigned int nInputs = 0; // values input, counted up to nSize

    /** The middle value of a sorted, non-empty list; for an even count the mean
     *  of the two middle values, truncated toward zero and computed without
     *  overflow for any values. */
    static T MedianOf(const std::vector<T>& sorted)
    {
        size_t size = sorted.size();
        assert(size > 0);
        if (size & 1) return sorted[size / 2];
        T a = sorted[size / 2 - 1];
        T b = sorted[size / 2];
        // With opposite signs the sum cannot overflow; with equal signs the halves
        // and their remainders add up to the truncated mean.
        if ((a < 0) != (b < 0)) return (a + b) / 2;
        return a / 2 + b / 2 + (a % 2 + b % 2) / 2;
    }

public:
    CMedianFilter(unsigned int size, T initial_value) : nSize(size)
    {
        vValues.reserve(size);
        vValues.push_back(initial_value);
        vSorted = vValues;
    }

    void input(T value)
    {
        if (vValues.size() == nSize) vValues.erase(vValues.begin());
        vValues.push_back(value);
        vSorted = vValues;
        std::sort(vSorted.begin(), vSorted.end());
        if (nInputs < nSize) nInputs++;
    }

    /** The middle sorted value; for an even count the mean of the two middle values,
     *  truncated toward zero and computed without overflow for any values. */
    T median() const { return MedianOf(vSorted); }

    /** The median of the input values alone: while the initial value is still
     *  in the window it is left out, for a filter whose initial value stands
     *  for no sample (one input value is its own median). The initial value
     *  before any input. */
    T inputMedian() const
    {
        if (nInputs == 0 || nInputs >= nSize) return median();
        std::vector<T> vInputs(vValues.begin() + 1, vValues.end());
        std::sort(vInputs.begin(), vInputs.end());
        return MedianOf(vInputs);
    }

    int size() const { return (int)vValues.size(); }
    std::vector<T> sorted() const { return vSorted; }
};

/** The network time offset in seconds (the median of the peers' clock differences
 *  while it lies within 70 minutes, else 0). Lock-free. */
int64_t GetTimeOffset();
/** GetTime() plus the network time offset. Lock-free. */
int64_t GetAdjustedTime();

/** Records the clock difference a peer announced, once per peer address (port not
 *  counted), and may change the offset or warn once that the local clock looks wrong.
 *  Any 64-bit nTime is accepted: the difference saturates at +/-INT64_MAX. */
void AddTimeData(const CNetAddr& ip, int64_t nTime);

/** Forgets all clock samples, the known peers, the offset and the given warning. Only
 *  tests call it: the running node keeps one set of samples for its life. */
void ResetTimeData();

#endif // QUORVANE_UTIL_H
