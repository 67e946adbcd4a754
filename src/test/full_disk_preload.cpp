// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A preloaded library for the end-to-end tests: it makes a process's writes
// into chosen paths fail with ENOSPC while a flag file exists, as a full volume
// would. QUORVANE_FULL_DISK_FLAG names the flag file; QUORVANE_FULL_DISK_PATHS
// is a ':'-separated list of path prefixes whose files are "on the volume".

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

bool OnFullVolume(int fd)
{
    const char* pszFlag = getenv("QUORVANE_FULL_DISK_FLAG");
    const char* pszPaths = getenv("QUORVANE_FULL_DISK_PATHS");
    if (pszFlag == nullptr || pszPaths == nullptr || access(pszFlag, F_OK) != 0) return false;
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
    if (OnFullVolume(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, p, n);
}

ssize_t pwrite(int fd, const void* p, size_t n, off_t nOffset)
{
    static auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (OnFullVolume(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, p, n, nOffset);
}

ssize_t pwrite64(int fd, const void* p, size_t n, off_t nOffset)
{
    static auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
    if (OnFullVolume(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, p, n, nOffset);
}

ssize_t writev(int fd, const struct iovec* iov, int nCount)
{
    static auto next = Next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (OnFullVolume(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, iov, nCount);
}

} // extern "C"
