// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The median filter and the network-adjusted time, with mock time.

#include "netbase.h"
#include "ui_interface.h"
#include "util.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The initial value 0 takes a place in the window of five like an input, so two inputs already
// make a size of 3.
TEST(MedianFilterTest, SlidingWindow)
{
    CMedianFilter<int> filter(5, 0);
    EXPECT_EQ(filter.median(), 0);
    filter.input(10);
    filter.input(20);
    EXPECT_EQ(filter.size(), 3);
    EXPECT_EQ(filter.median(), 10);
    // The window is now {0, 10, 20, 30}. An even count gives the mean of the two middle values,
    // (10 + 20) / 2 = 15.
    filter.input(30);
    EXPECT_EQ(filter.median(), 15);
    filter.input(40);
    // This is the sixth value for five places, so the oldest, the initial 0, drops out and the
    // median moves to 30.
    filter.input(50);
    EXPECT_EQ(filter.sorted(), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(filter.median(), 30);
}

// The median of the input values alone leaves the initial value out while it
// is in the window: one input is its own median, and a full window is the
// plain median.
TEST(MedianFilterTest, InputMedianLeavesTheInitialValueOut)
{
    CMedianFilter<int> filter(5, 0);
    // With no input yet there is nothing to leave out, and the initial value itself is the answer.
    EXPECT_EQ(filter.inputMedian(), 0);
    filter.input(1000);
    EXPECT_EQ(filter.median(), 500);
    EXPECT_EQ(filter.inputMedian(), 1000);
    filter.input(10);
    // Only 1000 and 10 count here, so the result is 1010 / 2 = 505, while the initial 0 is still
    // in the window.
    EXPECT_EQ(filter.inputMedian(), 505);
    filter.input(20);
    filter.input(30);
    // {0, 1000, 10, 20, 30}: the initial value is the window's oldest yet.
    EXPECT_EQ(filter.median(), 20);
    EXPECT_EQ(filter.inputMedian(), 25);
    // The fifth input pushes the initial value out. From here both medians cover the same values,
    // {10, 20, 30, 40, 1000}, and must agree.
    filter.input(40);
    EXPECT_EQ(filter.inputMedian(), filter.median());
    EXPECT_EQ(filter.inputMedian(), 30);
    // A copy keeps its count of inputs.
    const CMedianFilter<int> copy = filter;
    EXPECT_EQ(copy.inputMedian(), 30);
}

// A window of two holds exactly the initial value a and the input b, so each case tests the mean
// of one pair. For -7 and -4 the sum -11 halves to -5, not -6. For MAX and MAX - 1 a plain sum
// would overflow, yet the result must still be exact.
TEST(MedianFilterTest, EvenCountTruncatesTowardZeroWithoutOverflow)
{
    const int64_t MAX = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t a, b, median;
    } cases[] = {
        {-3, 0, -1}, {3, 0, 1}, {1, -2, 0}, {-3, -3, -3}, {3, -2, 0}, {MAX, MAX, MAX}, {-MAX, -MAX, -MAX},
        {MAX, MAX - 1, MAX - 1}, {-MAX, MAX, 0}, {-7, -4, -5},
    };
    for (const Case& c : cases) {
        CMedianFilter<int64_t> filter(2, c.a);
        filter.input(c.b);
        EXPECT_EQ(filter.median(), c.median) << c.a << " " << c.b;
    }
}

// Builds an IPv4-mapped address, with 0xff in bytes 10 and 11 and the IPv4 address in the last
// four. The low 16 bits of n pick the host, so numbers from 0 to 65535 give distinct peers and
// 65537 would repeat peer 1.
CNetAddr Peer(int n)
{
    CNetAddr addr;
    addr.ipBytes[10] = addr.ipBytes[11] = 0xff;
    addr.ipBytes[12] = 10;
    addr.ipBytes[14] = (unsigned char)(n >> 8);
    addr.ipBytes[15] = (unsigned char)n;
    return addr;
}

// Fresh samples under a fixed mock clock; the log goes to captured standard output
// and the message boxes are counted.
class TimeDataTest : public ::testing::Test
{
protected:
    static constexpr int64_t NOW = 1400000000;
    // Counts on through a whole test, even across ResetTimeData, so Samples does not use the same
    // host twice.
    int nPeer = 0;
    int nBoxes = 0;
    std::string strBox;
    int nStyle = 0;
    // The connected slot captures this. The scoped connection cuts it when the fixture is
    // destroyed, before a later message box could call into a dead object.
    boost::signals2::scoped_connection conn;

    void SetUp() override
    {
        ResetTimeData();
        SetMiscWarning("");
        SetMockTime(NOW);
        fPrintToConsole = true;
        conn = uiInterface.ThreadSafeMessageBox.connect([this](const std::string& str, const std::string& strCaption, int style) {
            nBoxes++;
            strBox = str;
            nStyle = style;
            EXPECT_EQ(strCaption, "Quorvane");
        });
        // Only one capture of standard output can run at a time, and TearDown ends one. A test
        // that takes the log itself must therefore start a new capture before it returns.
        testing::internal::CaptureStdout();
    }
    void TearDown() override
    {
        testing::internal::GetCapturedStdout();
        fPrintToConsole = false;
        SetMockTime(0);
        ResetTimeData();
        SetMiscWarning("");
    }

    // Feeds one sample per offset, each from a new host, because a second sample from a known host
    // would be ignored.
    void Samples(std::initializer_list<int64_t> offsets)
    {
        for (int64_t n : offsets) AddTimeData(Peer(++nPeer), NOW + n);
    }
};

TEST_F(TimeDataTest, OffsetFollowsTheMedianOfOddCounts)
{
    // With the initial zero this makes four values. The offset is still 0, which also shows that
    // the three values {0, 10, 20} did not suffice: they would have set it to 10.
    Samples({10, 20, 30});
    EXPECT_EQ(GetTimeOffset(), 0);
    // Five values, {0, 10, 20, 30, 40}: the count is odd and large enough, so the median 20 is
    // adopted.
    Samples({40});
    EXPECT_EQ(GetTimeOffset(), 20);
    EXPECT_EQ(GetAdjustedTime(), NOW + 20);
    Samples({50});
    EXPECT_EQ(GetTimeOffset(), 20); // six values: even, unchanged
    Samples({60});
    EXPECT_EQ(GetTimeOffset(), 30);
    EXPECT_EQ(nBoxes, 0);
    std::string strLog = testing::internal::GetCapturedStdout();
    EXPECT_NE(strLog.find("Added time data, samples 2, offset +10 (+0 minutes)\n"), std::string::npos);
    EXPECT_NE(strLog.find("nTimeOffset = +20  (+0 minutes)\n"), std::string::npos);
    testing::internal::CaptureStdout();
}

// The bound is 70 * 60 = 4200 seconds and is exclusive. Four equal samples outweigh the initial
// zero, so the median is the sample value itself.
TEST_F(TimeDataTest, BoundOfSeventyMinutes)
{
    Samples({-4199, -4199, -4199, -4199});
    EXPECT_EQ(GetTimeOffset(), -4199);
    ResetTimeData();
    Samples({-4200, -4200, -4200, -4200});
    EXPECT_EQ(GetTimeOffset(), 0);
}

TEST_F(TimeDataTest, WarningGivenOnceWhenNoPeerIsNear)
{
    Samples({5000, 5000, 5000, 5000});
    EXPECT_EQ(GetTimeOffset(), 0);
    const std::string strWarning = "Warning: Please check that your computer's date and time are correct! If your "
                                   "clock is wrong Quorvane will not work properly.";
    EXPECT_EQ(GetMiscWarning(), strWarning);
    EXPECT_EQ(nBoxes, 1);
    EXPECT_EQ(strBox, strWarning + " ");
    EXPECT_EQ(nStyle, 0x104);
    // Seven values make the count odd again, so the median of 5000 is judged a second time, but no
    // second box may appear.
    Samples({5000, 5000});
    EXPECT_EQ(nBoxes, 1);
    std::string strLog = testing::internal::GetCapturedStdout();
    EXPECT_NE(strLog.find("*** " + strWarning + "\n"), std::string::npos);
    testing::internal::CaptureStdout();
}

// Three samples of 5000 among five values keep the median at 5000 whatever the fourth sample is,
// so only the warning varies. A peer counts as near when its offset is under 300 seconds either
// way and not exactly zero.
TEST_F(TimeDataTest, NearbyPeerSuppressesTheWarning)
{
    struct Case {
        int64_t nNear;
        bool fWarn;
    } cases[] = {{100, false}, {299, false}, {-299, false}, {300, true}, {0, true}};
    for (const Case& c : cases) {
        // The reset also rearms the warning that is given once. Without it the last case could not
        // show a box after the one before it did.
        ResetTimeData();
        SetMiscWarning("");
        nBoxes = 0;
        Samples({5000, 5000, 5000, c.nNear});
        EXPECT_EQ(GetTimeOffset(), 0);
        EXPECT_EQ(nBoxes, c.fWarn ? 1 : 0) << c.nNear;
        EXPECT_EQ(GetMiscWarning().empty(), !c.fWarn) << c.nNear;
    }
}

// Samples are told apart by address without the port, and the first one from a host stands. The
// minutes are cut toward zero, so -59 seconds show as +0 and not as -1.
TEST_F(TimeDataTest, OneSamplePerHostAndTruncatedMinutes)
{
    AddTimeData(CService(Peer(1), 1000), NOW - 59);
    AddTimeData(CService(Peer(1), 2000), NOW + 100);
    AddTimeData(Peer(1), NOW + 100);
    std::string strLog = testing::internal::GetCapturedStdout();
    EXPECT_NE(strLog.find("Added time data, samples 2, offset -59 (+0 minutes)\n"), std::string::npos);
    EXPECT_EQ(strLog.find("samples 3"), std::string::npos);
    testing::internal::CaptureStdout();
}

// A peer may announce any 64-bit time: the difference saturates instead of
// overflowing, and such samples are simply too far off to adopt.
TEST_F(TimeDataTest, ExtremeAnnouncedTimes)
{
    const int64_t MAX = std::numeric_limits<int64_t>::max();
    const int64_t MIN = std::numeric_limits<int64_t>::min();
    AddTimeData(Peer(1), MAX);
    AddTimeData(Peer(2), MAX);
    AddTimeData(Peer(3), MIN);
    // The fifth value makes the count odd. The median is MAX - NOW, far beyond the bound, so the
    // offset stays 0 and the warning box appears.
    AddTimeData(Peer(4), MAX);
    EXPECT_EQ(GetTimeOffset(), 0);
    EXPECT_EQ(nBoxes, 1);
    SetMockTime(-5);
    AddTimeData(Peer(5), MAX); // MAX - (-5) leaves the range
    EXPECT_EQ(GetTimeOffset(), 0);
    std::string strLog = testing::internal::GetCapturedStdout();
    EXPECT_NE(strLog.find("offset +9223372035454775807 "), std::string::npos); // in range: exact
    EXPECT_NE(strLog.find("offset -9223372036854775807 "), std::string::npos); // saturated
    EXPECT_NE(strLog.find("samples 6, offset +9223372036854775807 "), std::string::npos);
    testing::internal::CaptureStdout();
}

} // namespace
