// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The address manager: what it stores and refuses, how entries move between
// the tables, full buckets, selection and "getaddr" answers, and a long random
// sequence of operations that must keep every invariant of the tables.

#include "addrman.h"

#include "util.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace {

CNetAddr IPv4(unsigned a, unsigned b, unsigned c, unsigned d)
{
    CNetAddr addr;
    std::memcpy(addr.ipBytes, pchIPv4, sizeof(pchIPv4));
    addr.ipBytes[12] = static_cast<unsigned char>(a);
    addr.ipBytes[13] = static_cast<unsigned char>(b);
    addr.ipBytes[14] = static_cast<unsigned char>(c);
    addr.ipBytes[15] = static_cast<unsigned char>(d);
    return addr;
}

const int64_t NOW = 1700000000;

CAddress PeerAddr(const CNetAddr& ip, unsigned short nPort = 5757, uint32_t nTime = NOW - 100, uint64_t nServices = 1)
{
    CAddress addr(CService(ip, nPort), nServices);
    addr.nTimeLastSeen = nTime;
    return addr;
}

// Opens the tables to the tests.
class TestAddrMan : public CAddrMan
{
public:
    const CAddrInfo* Info(const CNetAddr& ip)
    {
        HOLD_LOCK(csAddrMan);
        return Find(ip);
    }
    int TriedCount() const { return nTriedCount; }
    int NewCount() const { return nNewCount; }
    const std::vector<unsigned char>& Key() const { return vchBucketKey; }
    const std::set<int>& NewBucket(int n) const { return vvNew[n]; }
    const std::vector<int>& TriedBucket(int n) const { return vvTriedBuckets[n]; }
    int IdOf(const CNetAddr& ip)
    {
        int nId = -1;
        Find(ip, &nId);
        return nId;
    }
    int NewBucketOf(const CAddress& addr, const CNetAddr& source) const
    {
        return CAddrInfo(addr, source).GetNewBucket(vchBucketKey, source);
    }
    int TriedBucketOf(const CAddress& addr) const { return CAddrInfo(addr, CNetAddr()).GetTriedBucket(vchBucketKey); }
};

class AddrManTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fPrintToDebugger = true; // thousands of "Added ..." lines are of no use here
        SetMockTime(NOW);
    }
    void TearDown() override
    {
        SetMockTime(0);
        fPrintToDebugger = false;
    }

    const CNetAddr source = IPv4(8, 8, 8, 8);
};

} // namespace

TEST_F(AddrManTest, UnroutableAddressesAreNeverStored)
{
    TestAddrMan am;
    for (const CNetAddr& ip : {IPv4(10, 1, 2, 3), IPv4(192, 168, 1, 1), IPv4(127, 0, 0, 1), IPv4(169, 254, 1, 1),
                               IPv4(0, 0, 0, 0), IPv4(255, 255, 255, 255), CNetAddr()}) {
        EXPECT_FALSE(am.Add(PeerAddr(ip), source)) << ip.ToString();
    }
    EXPECT_EQ(am.EntryCount(), 0);
    EXPECT_TRUE(am.Add(PeerAddr(IPv4(1, 2, 3, 4)), source));
    EXPECT_EQ(am.EntryCount(), 1);
    EXPECT_EQ(am.Check(), 0);
}

TEST_F(AddrManTest, AnotherPortOfAKnownAddressChangesOnlyTimeAndServices)
{
    TestAddrMan am;
    const CNetAddr ip = IPv4(1, 2, 3, 4);
    ASSERT_TRUE(am.Add(PeerAddr(ip, 5757, NOW - 5 * 86400, 1), source));
    EXPECT_FALSE(am.Add(PeerAddr(ip, 9999, NOW - 100, 4), source));
    const CAddrInfo* pinfo = am.Info(ip);
    ASSERT_NE(pinfo, nullptr);
    EXPECT_EQ(pinfo->GetPort(), 5757);
    EXPECT_EQ(pinfo->nServiceBits, 5u);
    EXPECT_EQ(pinfo->nTimeLastSeen, NOW - 100);
    EXPECT_EQ(am.EntryCount(), 1);

    // Good, Attempt and Connected name a service: the other port is someone else.
    const CService other(ip, 9999);
    am.Good(other, NOW);
    am.Attempt(other, NOW);
    am.Connected(other, NOW);
    EXPECT_FALSE(pinfo->fInTriedTable);
    EXPECT_EQ(pinfo->nLastTryTime, 0);
    EXPECT_EQ(pinfo->nTriesSinceGood, 0);
    EXPECT_EQ(pinfo->nTimeLastSeen, NOW - 100);
}

TEST_F(AddrManTest, TimeUpdatesOfAKnownAddress)
{
    const CNetAddr ip = IPv4(1, 2, 3, 4);
    const CNetAddr source2 = IPv4(9, 9, 9, 9);

    {
        // Time 0 only merges the service bits.
        TestAddrMan am;
        am.Add(PeerAddr(ip, 5757, NOW - 1000, 1), source);
        EXPECT_FALSE(am.Add(PeerAddr(ip, 5757, 0, 8), source2));
        EXPECT_EQ(am.Info(ip)->nServiceBits, 9u);
        EXPECT_EQ(am.Info(ip)->nTimeLastSeen, NOW - 1000);
        EXPECT_EQ(am.Info(ip)->nRefCount, 1);
    }
    {
        // Newer by more than the interval with no penalty: stored exactly, and no
        // new reference because the stored time now equals the offered one.
        TestAddrMan am;
        am.Add(PeerAddr(ip, 5757, NOW - 3 * 86400), source);
        EXPECT_FALSE(am.Add(PeerAddr(ip, 5757, NOW - 100), source2));
        EXPECT_EQ(am.Info(ip)->nTimeLastSeen, NOW - 100);
        EXPECT_EQ(am.Info(ip)->nRefCount, 1);
    }
    {
        // Newer within the interval: the stored time stays.
        TestAddrMan am;
        am.Add(PeerAddr(ip, 5757, NOW - 2000), source);
        am.Add(PeerAddr(ip, 5757, NOW - 1000), source2);
        EXPECT_EQ(am.Info(ip)->nTimeLastSeen, NOW - 2000);
        EXPECT_EQ(am.Check(), 0);
    }
    {
        // With a penalty, a refreshed time is the offered time minus the penalty.
        TestAddrMan am;
        am.Add(PeerAddr(ip, 5757, NOW - 3 * 86400), source);
        am.Add(PeerAddr(ip, 5757, NOW - 100), source2, 7200);
        EXPECT_EQ(am.Info(ip)->nTimeLastSeen, NOW - 100 - 7200);
        EXPECT_EQ(am.Check(), 0);
    }
    {
        // A new entry's time is lowered by the penalty, never below 0.
        TestAddrMan am;
        am.Add(PeerAddr(ip, 5757, 1000), source, 7200);
        EXPECT_EQ(am.Info(ip)->nTimeLastSeen, 0u);
    }
}

TEST_F(AddrManTest, GoodAttemptAndConnected)
{
    TestAddrMan am;
    const CNetAddr ip = IPv4(1, 2, 3, 4);
    const CService service(ip, 5757);
    am.Good(service, NOW); // unknown: nothing happens
    EXPECT_EQ(am.EntryCount(), 0);

    am.Add(PeerAddr(ip, 5757, NOW - 5000), source);
    am.Attempt(service, NOW - 50);
    am.Attempt(service, NOW - 40);
    EXPECT_EQ(am.Info(ip)->nTriesSinceGood, 2);
    EXPECT_EQ(am.Info(ip)->nLastTryTime, NOW - 40);

    am.Connected(service, NOW - 5000 + 1200); // not more than 20 minutes later
    EXPECT_EQ(am.Info(ip)->nTimeLastSeen, NOW - 5000);
    am.Connected(service, NOW - 5000 + 1201);
    EXPECT_EQ(am.Info(ip)->nTimeLastSeen, NOW - 5000 + 1201);

    am.Good(service, NOW);
    const CAddrInfo* pinfo = am.Info(ip);
    EXPECT_TRUE(pinfo->fInTriedTable);
    EXPECT_EQ(pinfo->nRefCount, 0);
    EXPECT_EQ(pinfo->nLastGoodTime, NOW);
    EXPECT_EQ(pinfo->nLastTryTime, NOW);
    EXPECT_EQ(pinfo->nTimeLastSeen, NOW);
    EXPECT_EQ(pinfo->nTriesSinceGood, 0);
    EXPECT_EQ(am.TriedCount(), 1);
    EXPECT_EQ(am.NewCount(), 0);
    EXPECT_EQ(am.Check(), 0);

    // A tried entry gains no new-bucket reference from another source.
    EXPECT_FALSE(am.Add(PeerAddr(ip, 5757, NOW + 5), IPv4(9, 9, 9, 9)));
    EXPECT_EQ(am.Check(), 0);
}

TEST_F(AddrManTest, TerribleEntries)
{
    struct Case {
        const char* name;
        uint32_t nTimeLastSeen;
        int64_t nLastTryTime;
        int64_t nLastGoodTime;
        int nTries;
        bool fTerrible;
    };
    const Case cases[] = {
        {"fresh", NOW - 100, 0, 0, 0, false},
        {"tried in the last minute beats a zero time", 0, NOW - 60, 0, 0, false},
        {"tried 61 s ago with a zero time", 0, NOW - 61, 0, 0, true},
        {"more than 10 minutes in the future", NOW + 601, 0, 0, 0, true},
        {"10 minutes in the future", NOW + 600, 0, 0, 0, false},
        {"never seen", 0, 0, 0, 0, true},
        {"seen 30 days ago", static_cast<uint32_t>(NOW - 30 * 86400), 0, 0, 0, false},
        {"seen over 30 days ago", static_cast<uint32_t>(NOW - 30 * 86400 - 1), 0, 0, 0, true},
        {"three tries, never a success", NOW - 100, NOW - 3600, 0, 3, true},
        {"two tries, never a success", NOW - 100, NOW - 3600, 0, 2, false},
        {"ten tries since a success over a week ago", NOW - 100, NOW - 3600, NOW - 7 * 86400 - 1, 10, true},
        {"ten tries since a success within the week", NOW - 100, NOW - 3600, NOW - 7 * 86400, 10, false},
    };
    for (const Case& c : cases) {
        CAddrInfo info(PeerAddr(IPv4(1, 2, 3, 4), 5757, c.nTimeLastSeen), source);
        info.nLastTryTime = c.nLastTryTime;
        info.nLastGoodTime = c.nLastGoodTime;
        info.nTriesSinceGood = c.nTries;
        EXPECT_EQ(info.IsTerrible(NOW), c.fTerrible) << c.name;
    }
}

TEST_F(AddrManTest, SelectionChance)
{
    CAddrInfo info(PeerAddr(IPv4(1, 2, 3, 4), 5757, NOW), source);
    EXPECT_DOUBLE_EQ(info.GetChance(NOW), 1.0);
    info.nTimeLastSeen = NOW - 600;
    EXPECT_DOUBLE_EQ(info.GetChance(NOW), 0.5);
    info.nTimeLastSeen = NOW + 1000; // a future time counts as just seen
    EXPECT_DOUBLE_EQ(info.GetChance(NOW), 1.0);
    info.nLastTryTime = NOW - 599;
    EXPECT_DOUBLE_EQ(info.GetChance(NOW), 0.01);
    info.nLastTryTime = NOW - 600;
    info.nTriesSinceGood = 2;
    EXPECT_DOUBLE_EQ(info.GetChance(NOW), 1.0 / 1.5 / 1.5);
}

TEST_F(AddrManTest, SelectFromEmptyAndSingleTableBooks)
{
    TestAddrMan am;
    const CAddress none = am.Select(50);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetPort(), 0);

    const CService newOnly(IPv4(1, 2, 3, 4), 5757);
    am.Add(PeerAddr(newOnly), source);
    // Biases outside 0..99 would starve the only table; they must still answer.
    for (int nBias : {-10, 0, 1, 50, 99, 100, 1000}) EXPECT_EQ(static_cast<CService>(am.Select(nBias)), newOnly) << nBias;

    TestAddrMan amTried;
    const CService triedOnly(IPv4(5, 6, 7, 8), 5757);
    amTried.Add(PeerAddr(triedOnly), source);
    amTried.Good(triedOnly, NOW);
    ASSERT_EQ(amTried.NewCount(), 0);
    for (int nBias : {-10, 0, 1, 50, 99, 100, 1000})
        EXPECT_EQ(static_cast<CService>(amTried.Select(nBias)), triedOnly) << nBias;
}

TEST_F(AddrManTest, GetAddrSizes)
{
    TestAddrMan am;
    EXPECT_TRUE(am.GetAddr().empty());
    for (unsigned i = 0; i < 4; i++) am.Add(PeerAddr(IPv4(1, 2, 3, 1 + i)), source);
    EXPECT_TRUE(am.GetAddr().empty()); // 23 * 4 / 100 = 0

    // Addresses and sources from many groups spread over the whole new table.
    std::mt19937 rng(7);
    int nAttempts = 0;
    while (am.EntryCount() < 100) {
        am.Add(PeerAddr(IPv4(1 + rng() % 200, rng() % 256, rng() % 256, 1 + rng() % 250)), IPv4(20 + rng() % 200, rng() % 256, 1, 1));
        ASSERT_LT(++nAttempts, 1000);
    }
    const std::vector<CAddress> vAddr = am.GetAddr();
    ASSERT_EQ(vAddr.size(), 23u);
    std::set<CService> setSeen;
    for (const CAddress& addr : vAddr) {
        EXPECT_NE(am.Info(addr), nullptr);
        EXPECT_TRUE(setSeen.insert(addr).second) << "returned twice: " << addr.ToString();
    }
    EXPECT_EQ(am.Check(), 0);

    while (am.EntryCount() < 11000) {
        am.Add(PeerAddr(IPv4(1 + rng() % 200, rng() % 256, rng() % 256, 1 + rng() % 250)), IPv4(20 + rng() % 200, rng() % 256, 1, 1));
        ASSERT_LT(++nAttempts, 20000);
    }
    EXPECT_EQ(am.GetAddr().size(), static_cast<size_t>(AM_GETADDR_MAX));
    EXPECT_EQ(am.Check(), 0);
}

TEST_F(AddrManTest, FullNewBucketDropsTheLowestTerribleEntryElseAnOldOne)
{
    TestAddrMan am;
    // Collect addresses that the one source places into the same new bucket.
    const size_t nWanted = AM_BUCKET_CAPACITY + 3;
    std::vector<CAddress> vBucket;
    int nTarget = -1;
    for (unsigned i = 0; vBucket.size() < nWanted && i < 200000; i++) {
        const CAddress addr = PeerAddr(IPv4(1 + i / 65536 % 200, i / 256 % 256, i % 256, 7), 5757, NOW - 3600 - i);
        const int nBucket = am.NewBucketOf(addr, source);
        if (nTarget == -1) nTarget = nBucket;
        if (nBucket == nTarget) vBucket.push_back(addr);
    }
    ASSERT_EQ(vBucket.size(), nWanted);

    // Two terrible entries (never seen) among 64, and one seen just now.
    vBucket[10].nTimeLastSeen = 0;
    vBucket[20].nTimeLastSeen = 0;
    vBucket[0].nTimeLastSeen = NOW;
    for (int i = 0; i < AM_BUCKET_CAPACITY; i++) ASSERT_TRUE(am.Add(vBucket[i], source));
    ASSERT_EQ(am.NewBucket(nTarget).size(), static_cast<size_t>(AM_BUCKET_CAPACITY));

    // The terrible entries leave first, the lower id before the higher.
    ASSERT_TRUE(am.Add(vBucket[AM_BUCKET_CAPACITY], source));
    EXPECT_EQ(am.Info(vBucket[10]), nullptr);
    EXPECT_NE(am.Info(vBucket[20]), nullptr);
    ASSERT_TRUE(am.Add(vBucket[AM_BUCKET_CAPACITY + 1], source));
    EXPECT_EQ(am.Info(vBucket[20]), nullptr);
    EXPECT_EQ(am.Check(), 0);

    // Then the oldest of four random draws: the entry seen just now survives
    // unless all four draws hit it (about one chance in 17 million).
    ASSERT_TRUE(am.Add(vBucket[AM_BUCKET_CAPACITY + 2], source));
    EXPECT_NE(am.Info(vBucket[0]), nullptr);
    EXPECT_NE(am.Info(vBucket[AM_BUCKET_CAPACITY + 2]), nullptr);
    EXPECT_EQ(am.NewBucket(nTarget).size(), static_cast<size_t>(AM_BUCKET_CAPACITY));
    EXPECT_EQ(am.EntryCount(), AM_BUCKET_CAPACITY);
    EXPECT_EQ(am.Check(), 0);
}

TEST_F(AddrManTest, FullTriedBucketSendsAnEntryBackToTheNewTable)
{
    TestAddrMan am;
    std::vector<CAddress> vBucket;
    int nTarget = -1;
    for (unsigned i = 0; vBucket.size() < AM_BUCKET_CAPACITY + 1 && i < 65536; i++) {
        // One /16: all of it reaches only four tried buckets.
        const CAddress addr = PeerAddr(IPv4(1, 2, i / 256, i % 256), 5757);
        if (!addr.IsRoutable()) continue;
        const int nBucket = am.TriedBucketOf(addr);
        if (nTarget == -1) nTarget = nBucket;
        if (nBucket == nTarget) vBucket.push_back(addr);
    }
    ASSERT_EQ(vBucket.size(), AM_BUCKET_CAPACITY + 1u);

    for (int i = 0; i < AM_BUCKET_CAPACITY; i++) {
        ASSERT_TRUE(am.Add(vBucket[i], IPv4(8, 8, i, 1)));
        am.Good(vBucket[i], NOW - 1000 + i);
    }
    ASSERT_EQ(am.TriedCount(), AM_BUCKET_CAPACITY);
    ASSERT_EQ(am.TriedBucket(nTarget).size(), static_cast<size_t>(AM_BUCKET_CAPACITY));

    const CAddress& promoted = vBucket[AM_BUCKET_CAPACITY];
    am.Add(promoted, source);
    am.Good(promoted, NOW);
    EXPECT_TRUE(am.Info(promoted)->fInTriedTable);
    EXPECT_EQ(am.TriedCount(), AM_BUCKET_CAPACITY);
    EXPECT_EQ(am.NewCount(), 1);
    int nEvicted = 0;
    for (int i = 0; i < AM_BUCKET_CAPACITY; i++) {
        const CAddrInfo* pinfo = am.Info(vBucket[i]);
        ASSERT_NE(pinfo, nullptr); // tried entries are never deleted
        if (!pinfo->fInTriedTable) {
            nEvicted++;
            EXPECT_EQ(pinfo->nRefCount, 1);
        }
    }
    EXPECT_EQ(nEvicted, 1);
    EXPECT_EQ(am.Check(), 0);
}

// A long random mix of every operation over a small address space, so that
// buckets fill, entries are evicted and move between the tables; the tables
// must agree with each other after every single step.
TEST_F(AddrManTest, RandomOperationsKeepTheInvariants)
{
    TestAddrMan am;
    std::mt19937 rng(20240501);
    // One /16 told by eight source groups reaches only 8 new and 4 tried
    // buckets, so both tables overflow; two ports make port mismatches common.
    auto randomService = [&]() { return CService(IPv4(1, 2, rng() % 16, 1 + rng() % 250), rng() % 8 ? 5757 : 5758); };
    auto randomSource = [&]() { return IPv4(8 + rng() % 8, 8, 8, 8); };
    std::vector<CService> vKnown;
    auto someService = [&]() { return vKnown.empty() || rng() % 5 == 0 ? randomService() : vKnown[rng() % vKnown.size()]; };

    for (int nStep = 0; nStep < 4000; nStep++) {
        const int64_t nTime = NOW - static_cast<int64_t>(rng() % (40 * 86400));
        switch (rng() % 9) {
        case 0:
        case 1:
        case 2: {
            const CService service = randomService();
            am.Add(PeerAddr(service, service.GetPort(), static_cast<uint32_t>(nTime), 1 + rng() % 4), randomSource(),
                   rng() % 2 ? 0 : 7200);
            vKnown.push_back(service);
            break;
        }
        case 3: {
            std::vector<CAddress> vAddr;
            for (int i = 0; i < 10; i++) vAddr.push_back(PeerAddr(randomService(), 5757, static_cast<uint32_t>(nTime)));
            am.Add(vAddr, randomSource(), 2 * 3600);
            break;
        }
        case 4:
            am.Good(someService(), NOW - rng() % 86400);
            break;
        case 5:
            am.Good(am.Select(99), NOW - rng() % 86400); // mostly promotes a new entry
            break;
        case 6:
            am.Attempt(someService(), NOW - rng() % 120);
            break;
        case 7: {
            const CAddress addr = am.Select(10 + rng() % 81);
            if (am.EntryCount() > 0) {
                ASSERT_NE(am.Info(addr), nullptr);
            }
            am.Connected(addr, NOW);
            break;
        }
        case 8: {
            const size_t nSize = am.GetAddr().size();
            ASSERT_EQ(nSize, static_cast<size_t>(std::min(23 * am.EntryCount() / 100, AM_GETADDR_MAX)));
            break;
        }
        }
        ASSERT_EQ(am.Check(), 0) << "after step " << nStep;
    }
    // The run must have reached the eviction paths it is meant to cover.
    int nFullTried = 0;
    for (int i = 0; i < AM_TRIED_BUCKETS; i++) nFullTried += am.TriedBucket(i).size() == AM_BUCKET_CAPACITY;
    EXPECT_GT(nFullTried, 0);
    EXPECT_GT(am.NewCount(), 0);
}
