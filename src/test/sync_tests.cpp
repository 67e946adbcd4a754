// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Threads, shell commands, the semaphore and its grants, and the scoped locks.

#include "sync.h"
#include "util.h"

#include <gtest/gtest.h>

#include <boost/thread/thread.hpp>

#include <atomic>
#include <chrono>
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
    CRecursiveLock cs;
    {
        HOLD_LOCK(cs);
        HOLD_LOCK(cs); // the holder may take it again
        TRY_HOLD_LOCK(cs, lockAgain);
        EXPECT_TRUE(lockAgain);

        std::atomic<int> nOther{-1};
        boost::thread other([&] {
            TRY_HOLD_LOCK(cs, lockOther);
            nOther = lockOther ? 1 : 0;
        });
        other.join();
        EXPECT_EQ(nOther, 0);
    }

    // Released on every exit path, an exception included.
    try {
        HOLD_LOCK(cs);
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    std::atomic<int> nOther{-1};
    boost::thread other([&] {
        TRY_HOLD_LOCK(cs, lockOther);
        nOther = lockOther ? 1 : 0;
    });
    other.join();
    EXPECT_EQ(nOther, 1);
}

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
