// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_SYNC_H
#define QUORVANE_SYNC_H

// Threads, shell commands and locks of the node. All core locks are recursive
// mutexes taken for a scope; their order is the documented convention only.

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <string>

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

/** The recursive mutex of every core lock (cs_main, cs_vNodes, ...): the holding
 *  thread may take it again and frees it after as many releases. */
typedef boost::recursive_mutex CRecursiveLock;

#define QUORVANE_PASTE2(x, y) x##y
#define QUORVANE_PASTE(x, y) QUORVANE_PASTE2(x, y)

/** Holds cs from here to the end of the enclosing block, by any exit path. */
#define HOLD_LOCK(cs) boost::unique_lock<CRecursiveLock> QUORVANE_PASTE(holdlock_, __LINE__)(cs)

/** One attempt without blocking: `name` is true when cs was taken, and then holds
 *  it to the end of the enclosing block. */
#define TRY_HOLD_LOCK(cs, name) boost::unique_lock<CRecursiveLock> name(cs, boost::try_to_lock)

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
