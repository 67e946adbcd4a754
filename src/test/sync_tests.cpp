// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Threads, shell commands, the semaphore and its grants, and the scoped locks.

#include "sync.h"
#include "util.h"

#include <gtest/gtest.h>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/thread.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <new>
#include <thread>

namespace {

// Polls cond for up to five seconds; the waits here are for other threads to move.
template <typename Cond>
bool WaitFor(Cond cond)
{
    for (int i = 0; i < 500 && !cond(); i++) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return cond();
}

TEST(SemaphoreTest, CountAndWaiters)
{
    CSemaphore sem(0);
    EXPECT_FALSE(sem.try_wait()); // count stays 0

    std::atomic<bool> fWoken{false};
    boost::thread waiter([&] {
        sem.wait();
        fWoken = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fWoken);
    sem.post();
    EXPECT_TRUE(WaitFor([&] { return fWoken.load(); }));
    waiter.join();
    EXPECT_FALSE(sem.try_wait());

    // Posting beyond the initial count raises it further.
    CSemaphore sem2(1);
    sem2.post();
    sem2.post();
    EXPECT_TRUE(sem2.try_wait());
    EXPECT_TRUE(sem2.try_wait());
    EXPECT_TRUE(sem2.try_wait());
    EXPECT_FALSE(sem2.try_wait());
}

TEST(SemaphoreTest, GrantsHoldOneUnit)
{
    CSemaphore sem(2);
    {
        CSemaphoreGrant grant(sem);
        EXPECT_TRUE(grant);
        grant.Acquire(); // already held: takes nothing more
        CSemaphoreGrant grant2(sem, true);
        EXPECT_TRUE(grant2);
        CSemaphoreGrant grant3(sem, true);
        EXPECT_FALSE(grant3);
        EXPECT_FALSE(grant3.TryAcquire());

        grant2.Release();
        grant2.Release(); // holds nothing: changes nothing
        EXPECT_FALSE(grant2);
        EXPECT_TRUE(grant3.TryAcquire());
        EXPECT_FALSE(sem.try_wait());

        // Handing over into a grant that holds a unit first gives that one back.
        grant.MoveTo(grant3);
        EXPECT_FALSE(grant);
        EXPECT_TRUE(grant3);
        EXPECT_TRUE(sem.try_wait());
        sem.post();

        CSemaphoreGrant empty;
        EXPECT_FALSE(empty.TryAcquire());
        empty.Acquire();
        EXPECT_FALSE(empty);
    }
    // Every grant released its unit on destruction.
    EXPECT_TRUE(sem.try_wait());
    EXPECT_TRUE(sem.try_wait());
    EXPECT_FALSE(sem.try_wait());
}

TEST(LockTest, RecursiveHoldAndTry)
{
    CRecursiveLock cs("cs_test");
    EXPECT_STREQ(cs.GetName(), "cs_test");
    EXPECT_FALSE(cs.IsHeldByCurrentThread());
    {
        HOLD_LOCK(cs);
        {
            HOLD_LOCK(cs); // the holder may take it again
            TRY_HOLD_LOCK(cs, lockAgain);
            EXPECT_TRUE(lockAgain);
        }
        // Still held after the inner releases: the holder counts its entries.
        EXPECT_TRUE(cs.IsHeldByCurrentThread());

        std::atomic<int> nOther{-1};
        std::atomic<bool> fHeldThere{true};
        boost::thread other([&] {
            fHeldThere = cs.IsHeldByCurrentThread();
            TRY_HOLD_LOCK(cs, lockOther);
            nOther = lockOther ? 1 : 0;
        });
        other.join();
        EXPECT_EQ(nOther, 0);
        EXPECT_FALSE(fHeldThere);
    }
    EXPECT_FALSE(cs.IsHeldByCurrentThread());

    // Released on every exit path, an exception included.
    try {
        HOLD_LOCK(cs);
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(cs.IsHeldByCurrentThread());
    std::atomic<int> nOther{-1};
    boost::thread other([&] {
        TRY_HOLD_LOCK(cs, lockOther);
        nOther = lockOther ? 1 : 0;
    });
    other.join();
    EXPECT_EQ(nOther, 1);
}

// A condition wait gives the lock up and takes it back (the RPC server waits so).
TEST(LockTest, ConditionWaitReleasesAndRetakes)
{
    CRecursiveLock cs("cs_test");
    boost::condition_variable_any cond;
    bool fSignalled = false;
    boost::unique_lock<CRecursiveLock> lock(cs);
    // The other thread can take cs, and so set the flag, only while this one waits.
    boost::thread other([&] {
        HOLD_LOCK(cs);
        fSignalled = true;
        cond.notify_all();
    });
    while (!fSignalled) cond.wait(lock);
    EXPECT_TRUE(cs.IsHeldByCurrentThread());
    lock.unlock();
    other.join();
    EXPECT_FALSE(cs.IsHeldByCurrentThread());
}

// AssertLockHeld and AssertLockNotHeld pass where the calling thread's holding
// matches and otherwise stop the process, naming the lock and the place.
// A thread that takes a lock over and over lets one that waits for it in first:
// without the pause the releasing thread would win the lock straight back.
TEST(LockTest, GiveWayLetsAWaitingThreadInFirst)
{
    CRecursiveLock cs("cs_test");
    std::atomic<bool> fOtherHeldIt{false};
    cs.lock();
    EXPECT_FALSE(cs.HasWaiters());
    std::thread other([&] {
        HOLD_LOCK(cs);
        fOtherHeldIt = true;
    });
    while (!cs.HasWaiters()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    cs.unlock();
    GiveWayToWaiters(cs, 60 * 1000 * 1000);
    {
        HOLD_LOCK(cs);
        EXPECT_TRUE(fOtherHeldIt);
    }
    other.join();
    EXPECT_FALSE(cs.HasWaiters());
}

TEST(LockDeathTest, AssertionsFollowTheCallingThread)
{
    CRecursiveLock cs("cs_contract");
    AssertLockNotHeld(cs);
    {
        HOLD_LOCK(cs);
        AssertLockHeld(cs);
    }
#ifndef NDEBUG
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(AssertLockHeld(cs), "lock cs_contract not held at .*sync_tests\\.cpp:[0-9]+");
    EXPECT_DEATH(
        {
            HOLD_LOCK(cs);
            AssertLockNotHeld(cs);
        },
        "lock cs_contract held at ");

    // Another thread's holding is not this thread's.
    std::promise<void> promHeld;
    std::promise<void> promRelease;
    boost::thread holder([&] {
        HOLD_LOCK(cs);
        promHeld.set_value();
        promRelease.get_future().wait();
    });
    promHeld.get_future().wait();
    EXPECT_FALSE(cs.IsHeldByCurrentThread());
    EXPECT_DEATH(AssertLockHeld(cs), "lock cs_contract not held");
    AssertLockNotHeld(cs);
    promRelease.set_value();
    holder.join();
#endif
}

#ifdef QUORVANE_DEBUG_LOCKORDER

// Two threads taking two locks in opposite orders can deadlock; the build that
// records the orders stops at the second order, whichever thread saw the first.
TEST(LockOrderDeathTest, InvertedPairAbortsWithBothNames)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CRecursiveLock csFirst("cs_orderFirst");
    CRecursiveLock csSecond("cs_orderSecond");
    CRecursiveLock csThird("cs_orderThird");
    boost::thread other([&] {
        HOLD_LOCK(csFirst);
        HOLD_LOCK(csSecond);
    });
    other.join();
    EXPECT_DEATH(
        {
            HOLD_LOCK(csSecond);
            HOLD_LOCK(csFirst);
        },
        "lock order inversion of cs_orderSecond and cs_orderFirst.*"
        "takes cs_orderFirst \\(.*sync_tests\\.cpp:[0-9]+\\) while it holds cs_orderSecond \\(.*sync_tests\\.cpp:[0-9]+\\).*"
        "took cs_orderSecond \\(.*sync_tests\\.cpp:[0-9]+\\) while it held cs_orderFirst");

    // A try-lock adds no pair of its own, but what is taken under it orders after it.
    {
        HOLD_LOCK(csSecond);
        TRY_HOLD_LOCK(csFirst, lockFirst);
        ASSERT_TRUE(lockFirst);
        HOLD_LOCK(csThird);
    }
    EXPECT_DEATH(
        {
            HOLD_LOCK(csThird);
            HOLD_LOCK(csFirst);
        },
        "lock order inversion of cs_orderThird and cs_orderFirst");
}

TEST(LockOrderTest, ReentryTryLocksAndNewLocksAreNoInversion)
{
    CRecursiveLock csFirst("cs_orderFirst");
    CRecursiveLock csSecond("cs_orderSecond");
    {
        HOLD_LOCK(csFirst);
        HOLD_LOCK(csSecond);
        HOLD_LOCK(csFirst); // re-entry: the thread holds it already
    }
    {
        HOLD_LOCK(csSecond);
        TRY_HOLD_LOCK(csFirst, lockFirst); // cannot wait, so cannot deadlock
        EXPECT_TRUE(lockFirst);
    }

    // A lock made where a destroyed one lived starts without the old one's pairs.
    alignas(CRecursiveLock) unsigned char storage[sizeof(CRecursiveLock)];
    CRecursiveLock* pcs = new (storage) CRecursiveLock("cs_orderGone");
    {
        HOLD_LOCK(csFirst);
        HOLD_LOCK(*pcs);
    }
    pcs->~CRecursiveLock();
    pcs = new (storage) CRecursiveLock("cs_orderNew");
    {
        HOLD_LOCK(*pcs);
        HOLD_LOCK(csFirst);
    }
    pcs->~CRecursiveLock();
}

#endif // QUORVANE_DEBUG_LOCKORDER

void MarkRun(void* parg) { static_cast<std::atomic<bool>*>(parg)->store(true); }

TEST(ThreadTest, NewThreadRunsDetached)
{
    static std::atomic<bool> fRan{false};
    EXPECT_TRUE(NewThread(MarkRun, &fRan));
    EXPECT_TRUE(WaitFor([] { return fRan.load(); }));
    RenameThread("quorvane-test");
}

TEST(ThreadTest, RunCommandLogsTheRawWaitStatus)
{
    fPrintToConsole = true;
    testing::internal::CaptureStdout();
    runCommand("exit 0");
    runCommand("exit 1");
    std::string strLog = testing::internal::GetCapturedStdout();
    fPrintToConsole = false;
    EXPECT_EQ(strLog, "runCommand error: system(exit 1) returned 256\n");
}

} // namespace
