// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The page-lock manager over a recording locker, and the secure allocator over
// the process's real manager.

#include "allocators.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Records each platform call; refuses every lock when fRefuse is set.
struct TestLocker {
    static bool fRefuse;
    static std::vector<std::pair<size_t, size_t>> vLocked, vUnlocked;

    bool Lock(const void* addr, size_t len)
    {
        vLocked.push_back(std::make_pair((size_t)addr, len));
        return !fRefuse;
    }
    bool Unlock(const void* addr, size_t len)
    {
        vUnlocked.push_back(std::make_pair((size_t)addr, len));
        return true;
    }
};
bool TestLocker::fRefuse = false;
std::vector<std::pair<size_t, size_t>> TestLocker::vLocked, TestLocker::vUnlocked;

class PageManagerTest : public ::testing::Test
{
protected:
    static constexpr size_t PAGE = 4096;
    LockedPageManagerBase<TestLocker> manager{PAGE};

    void SetUp() override
    {
        TestLocker::fRefuse = false;
        TestLocker::vLocked.clear();
        TestLocker::vUnlocked.clear();
    }
    static void* At(size_t n) { return reinterpret_cast<void*>(n); }
};

TEST_F(PageManagerTest, RangesToPages)
{
    struct Case {
        size_t nStart, nLength;
        int nPages;
    } cases[] = {
        {PAGE * 10, 0, 0},            // zero length on a page boundary
        {PAGE * 10 + 5, 100, 1},      // within one page
        {PAGE * 10 + 2048, PAGE, 2},  // a page's worth from its middle
        {PAGE * 10, PAGE, 1},         // ends exactly at the end of the page
        {PAGE * 10 + 1, PAGE * 3, 4},
        {~(size_t)0 - 10, 100, 0},    // wraps past the address space
    };
    for (const Case& c : cases) {
        SetUp();
        manager.LockRange(At(c.nStart), c.nLength);
        EXPECT_EQ((int)TestLocker::vLocked.size(), c.nPages) << c.nStart << "+" << c.nLength;
        EXPECT_EQ(manager.GetLockedPageCount(), c.nPages);
        if (c.nPages) {
            EXPECT_EQ(TestLocker::vLocked[0], std::make_pair(c.nStart & ~(PAGE - 1), PAGE));
        }
        manager.UnlockRange(At(c.nStart), c.nLength);
        EXPECT_EQ(TestLocker::vUnlocked.size(), TestLocker::vLocked.size());
        EXPECT_EQ(manager.GetLockedPageCount(), 0);
    }
}

TEST_F(PageManagerTest, SharedPagesCountAndRefusalsCountTheSame)
{
    for (bool fRefuse : {false, true}) {
        SetUp();
        TestLocker::fRefuse = fRefuse;
        manager.LockRange(At(PAGE * 3 + 16), 32);
        manager.LockRange(At(PAGE * 3 + 512), 64);
        EXPECT_EQ(TestLocker::vLocked.size(), 1u); // one platform call for the shared page
        manager.UnlockRange(At(PAGE * 3 + 16), 32);
        EXPECT_TRUE(TestLocker::vUnlocked.empty()); // the second buffer keeps it locked
        EXPECT_EQ(manager.GetLockedPageCount(), 1);
        manager.UnlockRange(At(PAGE * 3 + 512), 64);
        EXPECT_EQ(TestLocker::vUnlocked.size(), 1u);
        EXPECT_EQ(manager.GetLockedPageCount(), 0);
    }
}

TEST(PageManagerDeathTest, BrokenInvariantsStopTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH({ LockedPageManagerBase<TestLocker> bad(3000); }, "power of two");
    EXPECT_DEATH(
        {
            LockedPageManagerBase<TestLocker> manager(4096);
            manager.UnlockRange(reinterpret_cast<void*>(4096), 1);
        },
        "not locked");
}

TEST(SecureAllocatorTest, LocksPagesWhileBuffersLive)
{
    LockedPageManager& manager = LockedPageManager::instance;
    int nBefore = manager.GetLockedPageCount();
    {
        std::vector<unsigned char, secure_allocator<unsigned char>> vch(100, 0xab);
        EXPECT_GT(manager.GetLockedPageCount(), nBefore);
        vch.resize(100000, 0xcd); // a grown buffer spans many pages; the old block is released
        EXPECT_EQ(vch[0], 0xab);
        EXPECT_GE(manager.GetLockedPageCount(), nBefore + 24);
        SecureString str;
        str.reserve(1024);
        str = "correct horse battery staple";
    }
    EXPECT_EQ(manager.GetLockedPageCount(), nBefore);
}

} // namespace
