// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The random-number functions, run against a scripted random source so that the
// rejection bounds and byte order can be checked exactly.

#include "util.h"

#include <gtest/gtest.h>

#include <openssl/rand.h>

#include <cstring>
#include <deque>

namespace {

// The draws the scripted source hands out, 8 bytes at a time in machine order.
std::deque<uint64_t> dequeDraws;
int nBytesCalls = 0;

int ScriptedBytes(unsigned char* buf, int num)
{
    nBytesCalls++;
    for (int i = 0; i < num; i += 8) {
        uint64_t n = 0;
        if (!dequeDraws.empty()) {
            n = dequeDraws.front();
            dequeDraws.pop_front();
        }
        memcpy(buf + i, &n, std::min(8, num - i));
    }
    return 1;
}

int FailingBytes(unsigned char*, int) { return 0; }

RAND_METHOD MakeMethod(int (*pfnBytes)(unsigned char*, int))
{
    RAND_METHOD method = {};
    method.bytes = pfnBytes;
    method.pseudorand = pfnBytes;
    method.status = []() { return 1; };
    return method;
}

// Installs the scripted source for one test and restores the library's own after.
class ScriptedRandTest : public ::testing::Test
{
protected:
    RAND_METHOD method = MakeMethod(ScriptedBytes);

    void SetUp() override
    {
        dequeDraws.clear();
        nBytesCalls = 0;
        ASSERT_EQ(RAND_set_rand_method(&method), 1);
    }
    void TearDown() override { RAND_set_rand_method(nullptr); }
};

const uint64_t MAX64 = ~(uint64_t)0;

TEST_F(ScriptedRandTest, RejectionBoundsOfGetRand)
{
    struct Case {
        uint64_t nMax;
        std::vector<uint64_t> vDraws;
        uint64_t nResult;
        int nCalls;
    } cases[] = {
        {1, {MAX64, MAX64 - 1}, 0, 2},          // only 2^64 - 1 is redrawn
        {3, {MAX64, MAX64 - 1}, (MAX64 - 1) % 3, 2}, // 2^64 - 1 is a multiple of 3
        {10, {MAX64 - 5, MAX64 - 6}, (MAX64 - 6) % 10, 2},
        {10, {MAX64 - 3, MAX64 - 1, 13}, 3, 3},
        {16, {MAX64 - 15, MAX64 - 16}, (MAX64 - 16) % 16, 2}, // the top 2^k draws are redrawn
        {(uint64_t)1 << 63, {(uint64_t)1 << 63, 5}, 5, 2},
        {MAX64, {MAX64, MAX64 - 1}, MAX64 - 1, 2},
    };
    for (const Case& c : cases) {
        dequeDraws.assign(c.vDraws.begin(), c.vDraws.end());
        nBytesCalls = 0;
        EXPECT_EQ(GetRand(c.nMax), c.nResult) << c.nMax;
        EXPECT_EQ(nBytesCalls, c.nCalls) << c.nMax;
    }
}

TEST_F(ScriptedRandTest, ZeroBoundDrawsNothingAndIntFormWidens)
{
    EXPECT_EQ(GetRand(0), 0u);
    EXPECT_EQ(GetRandInt(0), 0);
    EXPECT_EQ(nBytesCalls, 0);

    dequeDraws = {MAX64, 17};
    EXPECT_EQ(GetRandInt(1), 0);
    EXPECT_EQ(nBytesCalls, 2);
    dequeDraws = {1000000007};
    EXPECT_EQ(GetRandInt(1000), 7);
}

TEST_F(ScriptedRandTest, GetRandHashByteOrder)
{
    dequeDraws = {0x0807060504030201ULL, 0, 0, 0xff00000000000000ULL};
    uint256 hash = GetRandHash();
    EXPECT_EQ(nBytesCalls, 1);
    EXPECT_EQ(hash.begin()[0], 0x01);
    EXPECT_EQ(hash.begin()[7], 0x08);
    EXPECT_EQ(hash.GetHex().substr(0, 2), "ff");
}

TEST(RandTest, DrawsFromTheRealPoolDiffer)
{
    RandAddSeedPerfmon();
    EXPECT_NE(GetRandHash(), GetRandHash());
    for (int i = 0; i < 100; i++) {
        EXPECT_LT(GetRand(7), 7u);
        int n = GetRandInt(3);
        EXPECT_TRUE(n >= 0 && n < 3);
    }
}

// A pool that cannot deliver must never yield a value: the process stops instead.
TEST(RandDeathTest, FailedPoolAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static RAND_METHOD failing = MakeMethod(FailingBytes);
    EXPECT_DEATH(
        {
            RAND_set_rand_method(&failing);
            GetRand(10);
        },
        "RAND_bytes failed");
    EXPECT_DEATH(
        {
            RAND_set_rand_method(&failing);
            GetRandHash();
        },
        "RAND_bytes failed");
}

} // namespace
