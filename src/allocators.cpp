// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "allocators.h"

#include <sys/mman.h>
#include <unistd.h>

bool MemoryPageLocker::Lock(const void* addr, size_t len) { return mlock(addr, len) == 0; }

bool MemoryPageLocker::Unlock(const void* addr, size_t len) { return munlock(addr, len) == 0; }

LockedPageManager::LockedPageManager() : LockedPageManagerBase<MemoryPageLocker>((size_t)sysconf(_SC_PAGESIZE)) {}

LockedPageManager LockedPageManager::instance;
