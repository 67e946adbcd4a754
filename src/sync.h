// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_SYNC_H
#define QUORVANE_SYNC_H

// Threads, shell commands and locks of the node. Every named lock of the node is
// a CRecursiveLock taken for a scope (HOLD_LOCK, TRY_HOLD_LOCK); it knows its
// name and its holder, so a function whose contract needs a lock asserts it.
// The only plain mutexes are the leaves inside the semaphore, the page-lock
// manager and the log writer.
//
// Lock order. A thread that holds several named locks takes them in this order
// (it may skip any); locks on one line are not held together unless a line
// says so. This is the one place the order is written down.
//
//   1. A peer's receive lock (cs_recvQueue). The socket and message threads
//      take per-peer locks only with try-locks.
//   2. cs_main: the block index, the best chain, the orphans and the index
//      database. The message thread holds it around each single handler, the
//      RPC dispatcher around each command that is not lock-free.
//   3. The main wallet's cs_walletState (the dispatcher takes it right after
//      cs_main), then the wallet database's cs_dbEnvFiles (the flush thread only
//      tries it) or cs_nWalletUnlockTime. A scratch wallet of the salvage
//      (CWalletDB::Recover) is the one wallet locked under cs_dbEnvFiles; no
//      other thread ever sees it.
//   4. Checkpoints::cs_hashSyncCheckpoint.
//   5. cs_vNodes, then the peers' locks of lines 8 and 9; cs_mapRelay. A command
//      handler holds cs_vNodes and cs_nWalletUnlockTime not together.
//   6. The memory pool's cs_pool; cs_mapAlerts.
//   7. A key store's cs_keyStoreMaps.
//   8. A peer's inventory lock (cs_invQueue) or request lock (cs_replyTrackers).
//   9. A peer's send lock (cs_sendQueue), held from BeginMessage to EndMessage
//      or AbortMessage; nothing is taken under it. SendMessages holds no lock
//      of the peer and only tries cs_main, so sending never waits for block
//      processing.
//
// Leaves, taken after all of the above and held briefly: the signature cache's
// cs_sigcache, the proxy table's cs_proxyInfos, the address manager's
// csAddrMan, the own addresses' cs_mapLocalHost, the ban list's
// CNode::cs_setBanned, the peers' queue budget cs_queueBudget, the one-shot
// queue's cs_vOneShots, the RPC threads'
// cs_THREAD_RPCHANDLER and cs_rpcListener, cs_txdbOpen (opening the index
// database), cs_indexDbFailure (its recorded failure), the time samples'
// cs_timeData, the peers' log windows' cs_mapPeerLogWindows (taken inside the
// log writer), then the warning text's
// cs_strMiscWarning; last of all csPathCached (the data-directory path), which
// the log writer may need under any lock. cs_setpwalletRegistered is taken only
// to register and unregister wallets.
//
// The sanitizer build (QUORVANE_DEBUG_LOCKORDER) records, per thread, the named
// locks held and, for the whole process, every pair (held, then taken) seen;
// taking a pair in the opposite order of one seen before aborts with both
// names and where each was taken. Taking a lock the thread holds already adds
// no pair, and neither does a successful try-lock (it cannot wait), though the
// locks taken while it is held are ordered after it.

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <atomic>
#include <cassert>
#include <string>
#include <thread>

/** Starts a detached thread that runs pfn(parg); nothing joins it. Returns false,
 *  after logging "Error creating thread: ...", when the system cannot create it. */
bool NewThread(void (*pfn)(void*), void* parg);

/** Names the calling thread. Has no effect on this platform; the thread entries
 *  pass their names all the same. */
void RenameThread(const char* name);

/** Runs strCommand through the shell and waits for it. A non-zero wait status is
 *  logged as "runCommand error: system(<command>) returned <status>"; the caller
 *  is not told. The command is run as given: callers build it from trusted text. */
void runCommand(std::string strCommand);

/** The notify commands (-blocknotify, -walletnotify): replaces every "%s" of
 *  strCommand with strArgument and runs the result through runCommand on a
 *  detached thread of its own, returning at once. The argument must be text
 *  the shell takes literally (a hash in hex). */
void RunNotifyCommand(std::string strCommand, const std::string& strArgument);

/** A named recursive mutex: the holding thread may take it again and frees it
 *  after as many releases. It knows its holder, so AssertLockHeld and
 *  AssertLockNotHeld can check a contract. pszName must outlive the lock (a
 *  literal). Lockable, so boost::unique_lock and condition_variable_any work. */
class CRecursiveLock
{
public:
    explicit CRecursiveLock(const char* pszNameIn) : pszName(pszNameIn), nDepth(0) {}
#ifdef QUORVANE_DEBUG_LOCKORDER
    ~CRecursiveLock();
#endif
    CRecursiveLock(const CRecursiveLock&) = delete;
    CRecursiveLock& operator=(const CRecursiveLock&) = delete;

    /** Blocks until held; pszFile and nLine say where, for the lock-order report. */
    void lock(const char* pszFile = nullptr, int nLine = 0)
    {
#ifdef QUORVANE_DEBUG_LOCKORDER
        if (!IsHeldByCurrentThread()) LockOrderCheck(*this, pszFile, nLine);
#endif
        if (!mutex.try_lock()) {
            nWaiters++;
            mutex.lock();
            nWaiters--;
        }
        Entered(pszFile, nLine);
    }
    /** One attempt without blocking; true when held afterwards. */
    bool try_lock(const char* pszFile = nullptr, int nLine = 0)
    {
        if (!mutex.try_lock()) return false;
        Entered(pszFile, nLine);
        return true;
    }
    /** Gives back one of the holding thread's entries. */
    void unlock()
    {
        assert(IsHeldByCurrentThread());
        if (--nDepth == 0) {
#ifdef QUORVANE_DEBUG_LOCKORDER
            LockOrderPop(*this);
#endif
            idHolder.store(std::thread::id(), std::memory_order_relaxed);
        }
        mutex.unlock();
    }

    const char* GetName() const { return pszName; }
    /** Whether another thread waits in lock() right now: a thread that takes the
     *  lock again and again can let it in first (GiveWayToWaiters). */
    bool HasWaiters() const { return nWaiters.load(std::memory_order_relaxed) > 0; }
    /** Only the holder ever stores its own id, so the answer is exact for the
     *  calling thread. */
    bool IsHeldByCurrentThread() const { return idHolder.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

private:
    boost::recursive_mutex mutex;
    const char* const pszName;
    std::atomic<std::thread::id> idHolder{std::thread::id()};
    int nDepth; // entries of the holder; only the holder reads or writes it
    std::atomic<int> nWaiters{0}; // threads blocked in lock()

    void Entered(const char* pszFile, int nLine)
    {
        if (nDepth++ == 0) {
            idHolder.store(std::this_thread::get_id(), std::memory_order_relaxed);
#ifdef QUORVANE_DEBUG_LOCKORDER
            LockOrderPush(*this, pszFile, nLine);
#endif
        }
        (void)pszFile;
        (void)nLine;
    }

#ifdef QUORVANE_DEBUG_LOCKORDER
    static void LockOrderCheck(const CRecursiveLock& cs, const char* pszFile, int nLine);
    static void LockOrderPush(const CRecursiveLock& cs, const char* pszFile, int nLine);
    static void LockOrderPop(const CRecursiveLock& cs);
#endif
};

/** Called without cs held by a thread that is about to take cs again after a
 *  share of work: while other threads wait for cs, sleeps in steps of 100
 *  microseconds, at most nMaxMicros in all, so that one of them gets it first.
 *  A mutex hands itself to no waiter on release, and the releasing thread would
 *  otherwise win it back at once. */
void GiveWayToWaiters(const CRecursiveLock& cs, int nMaxMicros = 20000);

/** The scope holder behind HOLD_LOCK and TRY_HOLD_LOCK: holds cs (blocking, or
 *  after one successful attempt) until it is destroyed. */
class CLockHolder
{
public:
    CLockHolder(CRecursiveLock& csIn, const char* pszFile, int nLine) : cs(csIn), fHeld(true) { cs.lock(pszFile, nLine); }
    CLockHolder(CRecursiveLock& csIn, const char* pszFile, int nLine, boost::try_to_lock_t)
        : cs(csIn), fHeld(cs.try_lock(pszFile, nLine))
    {
    }
    ~CLockHolder()
    {
        if (fHeld) cs.unlock();
    }
    CLockHolder(const CLockHolder&) = delete;
    CLockHolder& operator=(const CLockHolder&) = delete;

    explicit operator bool() const { return fHeld; }

private:
    CRecursiveLock& cs;
    const bool fHeld;
};

#define QUORVANE_PASTE2(x, y) x##y
#define QUORVANE_PASTE(x, y) QUORVANE_PASTE2(x, y)

/** Holds cs from here to the end of the enclosing block, by any exit path. */
#define HOLD_LOCK(cs) CLockHolder QUORVANE_PASTE(holdlock_, __LINE__)(cs, __FILE__, __LINE__)

/** One attempt without blocking: `name` is true when cs was taken, and then holds
 *  it to the end of the enclosing block. */
#define TRY_HOLD_LOCK(cs, name) CLockHolder name(cs, __FILE__, __LINE__, boost::try_to_lock)

/** Aborts with the lock's name and the place when the calling thread does not
 *  hold cs (AssertLockHeld) or holds it (AssertLockNotHeld). Active whenever
 *  assert is; the sanitizer build keeps both on. */
#ifdef NDEBUG
// The name is still compiled (not evaluated), so both builds check it.
#define AssertLockHeld(cs) ((void)sizeof(cs))
#define AssertLockNotHeld(cs) ((void)sizeof(cs))
#else
#define AssertLockHeld(cs) AssertLockHeldInternal(cs, true, __FILE__, __LINE__)
#define AssertLockNotHeld(cs) AssertLockHeldInternal(cs, false, __FILE__, __LINE__)
#endif

[[noreturn]] void LockAssertionFailure(const CRecursiveLock& cs, bool fHeld, const char* pszFile, int nLine);
inline void AssertLockHeldInternal(const CRecursiveLock& cs, bool fHeld, const char* pszFile, int nLine)
{
    if (cs.IsHeldByCurrentThread() != fHeld) LockAssertionFailure(cs, fHeld, pszFile, nLine);
}

/** A counting semaphore; the count has no upper limit. Thread-safe. */
class CSemaphore
{
private:
    boost::condition_variable condition;
    boost::mutex mutex; // guards value
    int value;

public:
    explicit CSemaphore(int init) : value(init) {}

    /** Blocks until a unit is free, then takes it. */
    void wait();
    /** Takes a unit when one is free; never blocks. */
    bool try_wait();
    /** Gives back one unit and wakes one waiter. */
    void post();
};

/** Holds at most one unit of a semaphore and gives it back when destroyed. Not
 *  thread-safe: one thread owns a grant at a time. */
class CSemaphoreGrant
{
private:
    CSemaphore* sem;
    bool fHaveGrant;

public:
    CSemaphoreGrant() : sem(nullptr), fHaveGrant(false) {}
    /** Takes a unit of sema, blocking unless fTry asks for one attempt only. */
    explicit CSemaphoreGrant(CSemaphore& sema, bool fTry = false) : sem(&sema), fHaveGrant(false)
    {
        if (fTry)
            TryAcquire();
        else
            Acquire();
    }
    ~CSemaphoreGrant() { Release(); }

    CSemaphoreGrant(const CSemaphoreGrant&) = delete;
    CSemaphoreGrant& operator=(const CSemaphoreGrant&) = delete;

    /** Blocks until a unit is held; nothing when one is held already or the grant
     *  has no semaphore. */
    void Acquire();
    /** One attempt without blocking; true when a unit is held afterwards. */
    bool TryAcquire();
    /** Gives the unit back when one is held. */
    void Release();
    /** Moves this grant's unit into grant, which first gives back its own. */
    void MoveTo(CSemaphoreGrant& grant);

    explicit operator bool() const { return fHaveGrant; }
};

#endif // QUORVANE_SYNC_H
