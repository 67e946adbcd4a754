// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A preloaded library for the end-to-end tests: faults of a process's writes
// into chosen files, as a full volume or a crash would cause them.
//
// Full volume: while the flag file QUORVANE_FULL_DISK_FLAG exists, writes into
// the files under QUORVANE_FULL_DISK_PATHS (a ':'-separated list of path
// prefixes) fail with ENOSPC.
//
// Crash: while the flag file QUORVANE_KILL_FLAG exists, writes into the files
// under QUORVANE_KILL_PATHS are counted, and the one numbered
// QUORVANE_KILL_AT_WRITE (from 1; 0 or unset: none) ends the process with
// SIGKILL before it is made. QUORVANE_KILL_COUNT_FILE, when set, receives the
// count when the process exits normally: how many points an operation offers.

#include <atomic>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

std::atomic<long> nKillCounted{0};

bool FlagSet(const char* pszFlagVar)
{
    const char* pszFlag = getenv(pszFlagVar);
    return pszFlag != nullptr && access(pszFlag, F_OK) == 0;
}

bool UnderPaths(int fd, const char* pszPaths)
{
    if (pszPaths == nullptr) return false;
    char szLink[64];
    char szPath[4096];
    snprintf(szLink, sizeof(szLink), "/proc/self/fd/%d", fd);
    const ssize_t nLen = readlink(szLink, szPath, sizeof(szPath) - 1);
    if (nLen <= 0) return false;
    szPath[nLen] = '\0';
    for (const char* p = pszPaths; *p;) {
        const char* pEnd = strchr(p, ':');
        const size_t nPrefix = pEnd ? static_cast<size_t>(pEnd - p) : strlen(p);
        if (nPrefix > 0 && strncmp(szPath, p, nPrefix) == 0) return true;
        if (!pEnd) break;
        p = pEnd + 1;
    }
    return false;
}

// Counts a write that the crash mode watches and ends the process at the
// chosen one; a later write (of another thread) ends it too.
void CountForKill(int fd)
{
    if (!FlagSet("QUORVANE_KILL_FLAG") || !UnderPaths(fd, getenv("QUORVANE_KILL_PATHS"))) return;
    const long nCount = ++nKillCounted;
    const char* pszAt = getenv("QUORVANE_KILL_AT_WRITE");
    const long nAt = pszAt ? atol(pszAt) : 0;
    if (nAt > 0 && nCount >= nAt) raise(SIGKILL);
}

// Whether the write fails as on a full volume; counted for the crash mode first.
bool RefuseWrite(int fd)
{
    CountForKill(fd);
    return FlagSet("QUORVANE_FULL_DISK_FLAG") && UnderPaths(fd, getenv("QUORVANE_FULL_DISK_PATHS"));
}

__attribute__((destructor)) void WriteKillCount()
{
    const char* pszCountFile = getenv("QUORVANE_KILL_COUNT_FILE");
    if (pszCountFile == nullptr) return;
    FILE* file = fopen(pszCountFile, "w");
    if (file == nullptr) return;
    fprintf(file, "%ld\n", nKillCounted.load());
    fclose(file);
}

template <typename F>
F Next(const char* pszName)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, pszName));
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* p, size_t n)
{
    static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (RefuseWrite(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, p, n);
}

ssize_t pwrite(int fd, const void* p, size_t n, off_t nOffset)
{
    static auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (RefuseWrite(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, p, n, nOffset);
}

ssize_t pwrite64(int fd, const void* p, size_t n, off_t nOffset)
{
    static auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    if (RefuseWrite(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, p, n, nOffset);
}

ssize_t writev(int fd, const struct iovec* iov, int nCount)
{
    static auto next = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (RefuseWrite(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, iov, nCount);
}

} // extern "C"
