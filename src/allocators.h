// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_ALLOCATORS_H
#define QUORVANE_ALLOCATORS_H

// Memory for secrets: page-locked while it lives so it stays out of swap, and
// overwritten with zeros before it is given back.

#include <boost/thread/mutex.hpp>

#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <openssl/crypto.h>

/** Counts, per memory page, the live locked ranges that touch it; the locker is
 *  called on a page's first lock and its last unlock only. Thread-safe: one mutex
 *  serialises all calls, the locker's included. The Locker needs
 *  Lock(const void*, size_t) and Unlock(const void*, size_t); their results are
 *  ignored, so a page the platform refuses to lock still counts as locked. */
template <class Locker>
class LockedPageManagerBase
{
public:
    /** page_size must be a power of two; anything else stops the process. */
    explicit LockedPageManagerBase(size_t page_size) : page_size(page_size)
    {
        if (page_size & (page_size - 1)) {
            fprintf(stderr, "LockedPageManagerBase: page size %zu is not a power of two\n", page_size);
            abort();
        }
        page_mask = ~(page_size - 1);
    }

    /** Locks the pages that [p, p + size) touches. A zero length, or a range whose end
     *  wraps past the address space, locks nothing. */
    void LockRange(void* p, size_t size)
    {
        boost::mutex::scoped_lock lock(mutex);
        if (!size) return;
        const size_t base_addr = reinterpret_cast<size_t>(p);
        const size_t start_page = base_addr & page_mask;
        const size_t end_page = (base_addr + size - 1) & page_mask;
        if (start_page > end_page) return;
        for (size_t page = start_page; page <= end_page; page += page_size) {
            Histogram::iterator it = histogram.find(page);
            if (it == histogram.end()) {
                locker.Lock(reinterpret_cast<void*>(page), page_size);
                histogram.insert(std::make_pair(page, 1));
            } else {
                it->second += 1;
            }
            if (page + page_size < page) break; // the last page of the address space
        }
    }

    /** Undoes one earlier LockRange of the same range. A page with no count means a
     *  caller broke the pairing: the process stops. */
    void UnlockRange(void* p, size_t size)
    {
        boost::mutex::scoped_lock lock(mutex);
        if (!size) return;
        const size_t base_addr = reinterpret_cast<size_t>(p);
        const size_t start_page = base_addr & page_mask;
        const size_t end_page = (base_addr + size - 1) & page_mask;
        if (start_page > end_page) return;
        for (size_t page = start_page; page <= end_page; page += page_size) {
            Histogram::iterator it = histogram.find(page);
            if (it == histogram.end()) {
                fprintf(stderr, "LockedPageManagerBase: unlock of a page that is not locked\n");
                abort();
            }
            if (--it->second == 0) {
                locker.Unlock(reinterpret_cast<void*>(page), page_size);
                histogram.erase(it);
            }
            if (page + page_size < page) break;
        }
    }

    /** The number of pages locked now (for tests and diagnostics). */
    int GetLockedPageCount()
    {
        boost::mutex::scoped_lock lock(mutex);
        return (int)histogram.size();
    }

private:
    Locker locker;
    boost::mutex mutex; // guards histogram
    size_t page_size, page_mask;
    typedef std::map<size_t, int> Histogram; // page base address -> live ranges (>= 1)
    Histogram histogram;
};

/** The platform locker: mlock/munlock, results not examined. */
class MemoryPageLocker
{
public:
    bool Lock(const void* addr, size_t len);
    bool Unlock(const void* addr, size_t len);
};

/** The process's page-lock manager, sized by the system page size. */
class LockedPageManager : public LockedPageManagerBase<MemoryPageLocker>
{
public:
    static LockedPageManager instance;

private:
    LockedPageManager();
};

/** An allocator for buffers that hold secrets: locks the pages of each allocation
 *  and, before release, wipes its whole capacity and unlocks it. Stateless. */
template <typename T>
struct secure_allocator : public std::allocator<T> {
    typedef std::allocator<T> base;
    typedef typename base::size_type size_type;
    typedef typename base::value_type value_type;

    secure_allocator() noexcept {}
    secure_allocator(const secure_allocator& a) noexcept : base(a) {}
    template <typename U>
    secure_allocator(const secure_allocator<U>& a) noexcept : base(a) {}
    ~secure_allocator() noexcept {}
    template <typename U>
    struct rebind {
        typedef secure_allocator<U> other;
    };

    T* allocate(std::size_t n)
    {
        T* p = base::allocate(n);
        if (p) LockedPageManager::instance.LockRange(p, sizeof(T) * n);
        return p;
    }

    void deallocate(T* p, std::size_t n)
    {
        if (p) {
            OPENSSL_cleanse(p, sizeof(T) * n);
            LockedPageManager::instance.UnlockRange(p, sizeof(T) * n);
        }
        base::deallocate(p, n);
    }
};

/** A character string for passphrases: reserve its capacity before filling it, so
 *  the text lands in the locked allocation and not inside the string object. */
typedef std::basic_string<char, std::char_traits<char>, secure_allocator<char>> SecureString;

#endif // QUORVANE_ALLOCATORS_H
