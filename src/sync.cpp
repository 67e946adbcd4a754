// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "sync.h"

#include "util.h"

#include <boost/thread/thread.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

bool NewThread(void (*pfn)(void*), void* parg)
{
    try {
        boost::thread(pfn, parg).detach();
    } catch (const boost::thread_resource_error& e) {
        OutputDebugStringF("Error creating thread: %s\n", e.what());
        return false;
    }
    return true;
}

void RenameThread(const char*) {}

void GiveWayToWaiters(const CRecursiveLock& cs, int nMaxMicros)
{
    assert(!cs.IsHeldByCurrentThread());
    for (int nSlept = 0; nSlept < nMaxMicros && cs.HasWaiters(); nSlept += 100)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

void runCommand(std::string strCommand)
{
    int nErr = ::system(strCommand.c_str());
    if (nErr) OutputDebugStringF("runCommand error: system(%s) returned %d\n", strCommand.c_str(), nErr);
}

namespace {

void ThreadRunCommand(void* parg)
{
    std::unique_ptr<std::string> pstrCommand(static_cast<std::string*>(parg));
    runCommand(*pstrCommand);
}

} // namespace

void RunNotifyCommand(std::string strCommand, const std::string& strArgument)
{
    for (size_t nPos = 0; (nPos = strCommand.find("%s", nPos)) != std::string::npos; nPos += strArgument.size())
        strCommand.replace(nPos, 2, strArgument);
    std::string* pstrCommand = new std::string(strCommand);
    if (!NewThread(ThreadRunCommand, pstrCommand)) delete pstrCommand;
}

void LockAssertionFailure(const CRecursiveLock& cs, bool fHeld, const char* pszFile, int nLine)
{
    fprintf(stderr, "Assertion failed: lock %s %s at %s:%d\n", cs.GetName(), fHeld ? "not held" : "held", pszFile, nLine);
    fflush(stderr);
    abort();
}

#ifdef QUORVANE_DEBUG_LOCKORDER

namespace {

struct CLockPlace
{
    const char* pszName;
    const char* pszFile; // null when taken through the Lockable interface
    int nLine;

    std::string ToString() const
    {
        return strprintf("%s (%s:%d)", pszName, pszFile ? pszFile : "?", pszFile ? nLine : 0);
    }
};

struct CHeldLock
{
    const CRecursiveLock* pcs;
    CLockPlace place;
};

// The named locks the thread holds, in the order it took them. A fixed array of
// trivially destructible entries: usable at any time of a thread's life, even
// from the destructors of globals.
const int MAX_HELD_LOCKS = 64;
thread_local CHeldLock vHeldLocks[MAX_HELD_LOCKS];
thread_local int nHeldLocks = 0;

// Every pair (held, then taken) seen so far, with where each lock was taken the
// first time the pair was seen. Created once and never freed, so locks that are
// globals can still forget their pairs after static destruction has begun.
typedef std::pair<const CRecursiveLock*, const CRecursiveLock*> LockPair;
struct CLockOrders
{
    boost::mutex mutex;
    std::map<LockPair, std::pair<CLockPlace, CLockPlace>> mapPairs;
};

CLockOrders& LockOrders()
{
    static CLockOrders* pOrders = new CLockOrders;
    return *pOrders;
}

[[noreturn]] void LockOrderInversion(const CLockPlace& held, const CLockPlace& taken,
                                     const std::pair<CLockPlace, CLockPlace>& seen)
{
    fprintf(stderr,
            "Potential deadlock: lock order inversion of %s and %s\n"
            "  this thread takes %s while it holds %s\n"
            "  earlier a thread took %s while it held %s\n",
            held.pszName, taken.pszName, taken.ToString().c_str(), held.ToString().c_str(),
            seen.second.ToString().c_str(), seen.first.ToString().c_str());
    fflush(stderr);
    abort();
}

} // namespace

void CRecursiveLock::LockOrderCheck(const CRecursiveLock& cs, const char* pszFile, int nLine)
{
    const CLockPlace taken{cs.pszName, pszFile, nLine};
    CLockOrders& orders = LockOrders();
    boost::mutex::scoped_lock lock(orders.mutex);
    for (int i = 0; i < nHeldLocks; i++) {
        const CHeldLock& held = vHeldLocks[i];
        auto itInverse = orders.mapPairs.find(LockPair(&cs, held.pcs));
        if (itInverse != orders.mapPairs.end()) LockOrderInversion(held.place, taken, itInverse->second);
        orders.mapPairs.emplace(LockPair(held.pcs, &cs), std::make_pair(held.place, taken));
    }
}

void CRecursiveLock::LockOrderPush(const CRecursiveLock& cs, const char* pszFile, int nLine)
{
    if (nHeldLocks == MAX_HELD_LOCKS) {
        fprintf(stderr, "More than %d named locks held at once, taking %s\n", MAX_HELD_LOCKS, cs.pszName);
        abort();
    }
    vHeldLocks[nHeldLocks++] = CHeldLock{&cs, CLockPlace{cs.pszName, pszFile, nLine}};
}

void CRecursiveLock::LockOrderPop(const CRecursiveLock& cs)
{
    // Releases need not mirror the takes (a condition wait, an early unlock).
    for (int i = nHeldLocks - 1; i >= 0; i--) {
        if (vHeldLocks[i].pcs != &cs) continue;
        for (int j = i + 1; j < nHeldLocks; j++) vHeldLocks[j - 1] = vHeldLocks[j];
        nHeldLocks--;
        return;
    }
}

CRecursiveLock::~CRecursiveLock()
{
    // A lock created later at the same address is another lock.
    CLockOrders& orders = LockOrders();
    boost::mutex::scoped_lock lock(orders.mutex);
    for (auto it = orders.mapPairs.begin(); it != orders.mapPairs.end();) {
        if (it->first.first == this || it->first.second == this)
            it = orders.mapPairs.erase(it);
        else
            ++it;
    }
}

#endif // QUORVANE_DEBUG_LOCKORDER

void CSemaphore::wait()
{
    boost::unique_lock<boost::mutex> lock(mutex);
    while (value < 1) condition.wait(lock);
    value--;
}

bool CSemaphore::try_wait()
{
    boost::unique_lock<boost::mutex> lock(mutex);
    if (value < 1) return false;
    value--;
    return true;
}

void CSemaphore::post()
{
    {
        boost::unique_lock<boost::mutex> lock(mutex);
        value++;
    }
    condition.notify_one();
}

void CSemaphoreGrant::Acquire()
{
    if (fHaveGrant || !sem) return;
    sem->wait();
    fHaveGrant = true;
}

bool CSemaphoreGrant::TryAcquire()
{
    if (!fHaveGrant && sem && sem->try_wait()) fHaveGrant = true;
    return fHaveGrant;
}

void CSemaphoreGrant::Release()
{
    if (!fHaveGrant) return;
    sem->post();
    fHaveGrant = false;
}

void CSemaphoreGrant::MoveTo(CSemaphoreGrant& grant)
{
    grant.Release();
    grant.sem = sem;
    grant.fHaveGrant = fHaveGrant;
    sem = nullptr;
    fHaveGrant = false;
}
