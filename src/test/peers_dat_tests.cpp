// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// peers.dat: its exact layout, a round trip of a full book, and every way a
// file can be refused: missing, short, damaged, another network's, or with a
// correct checksum over a body that breaks the book's rules.

#include "addrman.h"
#include "db.h"

#include "hash.h"
#include "protocol.h"
#include "test/test_util.h"
#include "util.h"
#include "version.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace fs = boost::filesystem;

namespace {

// Places the four octets in bytes 12 to 15 of the 16-byte address, behind the prefix copied from
// pchIPv4. The cast keeps the low eight bits, so an argument above 255 would wrap instead of
// failing.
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

// SetUp gives this value to the mock clock. Times in the tests are written as offsets from it,
// which keeps them in the past whatever day the tests run.
const int64_t NOW = 1700000000;

// The port is fixed at 5757, so two calls with the same ip name the same service even if their
// times or service bits differ. The repeated-address cases below depend on that.
CAddress PeerAddr(const CNetAddr& ip, uint32_t nTime = NOW - 100, uint64_t nServices = 1)
{
    CAddress addr(CService(ip, 5757), nServices);
    addr.nTimeLastSeen = nTime;
    return addr;
}

// Opens the tables to the tests.
class TestAddrMan : public CAddrMan
{
public:
    const std::vector<unsigned char>& Key() const { return vchBucketKey; }
    const std::map<int, CAddrInfo>& Entries() const { return mapInfo; }
    int TriedCount() const { return nTriedCount; }

    // Bucket contents as sets of services, which survive the renumbering of ids.
    std::vector<std::set<CService>> NewBuckets() const
    {
        // Inserting an entry keeps just its CService part. mapInfo.at throws if a bucket holds an
        // id that has no entry, so a dangling id ends the test instead of passing unseen.
        std::vector<std::set<CService>> v;
        for (const std::set<int>& bucket : vvNew) {
            v.emplace_back();
            for (int nId : bucket) v.back().insert(mapInfo.at(nId));
        }
        return v;
    }
    std::vector<std::set<CService>> TriedBuckets() const
    {
        std::vector<std::set<CService>> v;
        for (const std::vector<int>& bucket : vvTriedBuckets) {
            v.emplace_back();
            for (int nId : bucket) v.back().insert(mapInfo.at(nId));
        }
        return v;
    }
};

// A peers.dat body written by hand, field by field, so that tests can make it lie.
class BodyWriter
{
public:
    // Serialises as disk data, as EntryRecordLayout does. The record layout checked there is
    // therefore the one these bodies contain.
    CDataStream s{STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION};

    // Writes the version byte, the key and the three counts exactly as given, with no check that
    // they agree with what follows. At most 64 key bytes are written however large nKeyLen is, so
    // a length of 0xffffffff can be claimed without producing gigabytes. The default key is 0x11,
    // 0x12 and so on up to 0x30; a test below rebuilds it to predict buckets.
    BodyWriter& Header(int32_t nNew, int32_t nTried, int32_t nBuckets, size_t nKeyLen = 32)
    {
        s << static_cast<unsigned char>(0);
        WriteCompactSize(s, nKeyLen);
        for (size_t i = 0; i < nKeyLen && i < 64; i++) s << static_cast<unsigned char>(0x11 + i);
        s << nNew << nTried << nBuckets;
        return *this;
    }
    // Takes an address alone. Given a CAddrInfo it keeps the address part and builds a new record
    // with port 5757, last seen at NOW - 100, and the given source.
    BodyWriter& Entry(const CNetAddr& ip, const CNetAddr& source = IPv4(8, 8, 8, 8))
    {
        s << CAddrInfo(PeerAddr(ip), source);
        return *this;
    }
    // The size written here is the true length of the list. To claim a false size, a test uses Int
    // instead.
    BodyWriter& Bucket(const std::vector<int32_t>& vIndex)
    {
        s << static_cast<int32_t>(vIndex.size());
        for (int32_t n : vIndex) s << n;
        return *this;
    }
    BodyWriter& Int(int32_t n)
    {
        s << n;
        return *this;
    }
    // An empty bucket is just a zero size of four bytes, so 256 of them take 1024 bytes.
    BodyWriter& EmptyBuckets(int n)
    {
        for (int i = 0; i < n; i++) s << static_cast<int32_t>(0);
        return *this;
    }
    std::vector<unsigned char> Bytes() const { return std::vector<unsigned char>(s.begin(), s.end()); }
};

// Magic, body and checksum, as the writer lays them out.
std::vector<unsigned char> FileWith(const std::vector<unsigned char>& vBody,
                                    const unsigned char* pchMagic = pchMessageStart)
{
    // The hash covers the magic and the body but not itself. It is computed after the magic is
    // copied in, so a file with a foreign magic still has a matching checksum and gets as far as
    // the magic check.
    std::vector<unsigned char> v(4 + vBody.size() + 32);
    std::copy(pchMagic, pchMagic + 4, v.begin());
    std::copy(vBody.begin(), vBody.end(), v.begin() + 4);
    const uint256 hash = Hash(v.begin(), v.end() - 32);
    std::copy(hash.begin(), hash.end(), v.end() - 32);
    return v;
}

// Gives each test its own data directory and a fixed clock, so a peers.dat left by one test cannot
// be read by the next.
class PeersDatTest : public ::testing::Test
{
protected:
    std::unique_ptr<CTempDataDir> pDataDir;
    fs::path pathDataDir;

    void SetUp() override
    {
        pDataDir = std::make_unique<CTempDataDir>("peers");
        pathDataDir = pDataDir->Path();
        SetMockTime(NOW);
    }
    // Undoes SetUp: the mock time is put back to 0 and the temporary directory object is released.
    void TearDown() override
    {
        SetMockTime(0);
        pDataDir.reset();
    }

    fs::path PeersFile() const { return pathDataDir / "peers.dat"; }

    // The names in the data directory that a save writes before its rename.
    std::vector<std::string> TemporaryFiles() const
    {
        // The trailing dot in the prefix leaves out peers.dat itself. rfind with position 0 can
        // match only at the start of the name, so it serves as a starts-with test.
        std::vector<std::string> vNames;
        for (fs::directory_iterator it(pathDataDir), end; it != end; ++it)
            if (it->path().filename().string().rfind("peers.dat.", 0) == 0) vNames.push_back(it->path().filename().string());
        return vNames;
    }

    std::vector<unsigned char> ReadPeersFile() const
    {
        // If the file cannot be opened, the iterator is at its end from the start and the result
        // is an empty vector. A comparison with saved bytes then fails, as it should.
        std::ifstream file(PeersFile().string(), std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {});
    }
    void WritePeersFile(const std::vector<unsigned char>& v) const
    {
        // Truncation matters because a test may write several files in a row, and a shorter one
        // must not keep the tail of the one before. The stream closes on return, so a following
        // read sees all the bytes.
        std::ofstream file(PeersFile().string(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size()));
    }

    // Runs a read and returns what it logged.
    std::string LoggedRead(CAddrMan& am, bool& fResult)
    {
        // The return value carries the log, so the outcome of Read comes back through fResult.
        return CaptureLog([&] { fResult = CAddrDB().Read(am); });
    }

    // A book with entries in several new buckets, some with several references,
    // and some tried entries.
    static void Fill(CAddrMan& am)
    {
        CQuietLog quiet;
        // The seed is fixed, but the rng() calls inside one argument list may run in any order, so
        // the addresses can differ between compilers. Rely on the general shape of the book and
        // not on particular addresses.
        std::mt19937 rng(99);
        for (int i = 0; i < 400; i++) {
            const CNetAddr ip = IPv4(1 + rng() % 100, rng() % 256, rng() % 256, 1 + rng() % 250);
            // Offers the same address from three sources in 20.x, 21.x and 22.x, which is how an
            // entry can come to be referenced from more than one new bucket. The last-seen times
            // run from NOW - 10000 to NOW - 6008, all before the attempts below.
            for (int nSource = 0; nSource < 3; nSource++)
                am.Add(PeerAddr(ip, static_cast<uint32_t>(NOW - 10000 + i * 10 + nSource), 1 + rng() % 8),
                       IPv4(20 + nSource, rng() % 256, 1, 1), nSource * 100);
            // The order of these three calls varies the history. Multiples of 7 are marked good,
            // and those also divisible by 11, such as 77, then get a later attempt, so some
            // entries have a try after their last success.
            if (i % 5 == 0) am.Attempt(CService(ip, 5757), NOW - 3000);
            if (i % 7 == 0) am.Good(CService(ip, 5757), NOW - 2000 - i);
            if (i % 11 == 0) am.Attempt(CService(ip, 5757), NOW - 1000);
        }
    }
};

} // namespace

TEST_F(PeersDatTest, EmptyBookLayout)
{
    TestAddrMan am;
    ASSERT_TRUE(CAddrDB().Write(am));
    const std::vector<unsigned char> v = ReadPeersFile();
    // 4 bytes of magic, 1 of version, 1 of key length, 32 of key, 12 of counts, 256 bucket sizes
    // of 4 bytes each, and 32 of checksum: 4 + 1 + 1 + 32 + 12 + 1024 + 32 = 1106. The offsets
    // below follow from it: key at 6, counts at 38, buckets at 50.
    ASSERT_EQ(v.size(), 1106u);
    EXPECT_TRUE(std::equal(pchMessageStart, pchMessageStart + 4, v.begin()));
    EXPECT_EQ(v[4], 0);    // body format version
    EXPECT_EQ(v[5], 0x20); // key length
    EXPECT_TRUE(std::equal(am.Key().begin(), am.Key().end(), v.begin() + 6));
    // Three little-endian 32-bit numbers: no new entries, no tried entries, and 256 buckets,
    // stored as 0, 1, 0, 0.
    const std::vector<unsigned char> vCounts = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    EXPECT_TRUE(std::equal(vCounts.begin(), vCounts.end(), v.begin() + 38));
    EXPECT_TRUE(std::all_of(v.begin() + 50, v.begin() + 50 + 1024, [](unsigned char c) { return c == 0; }));
    const uint256 hash = Hash(v.begin(), v.end() - 32);
    EXPECT_TRUE(std::equal(hash.begin(), hash.end(), v.end() - 32));

    // The temporary file was renamed into place, not left behind.
    int nFiles = 0;
    // The prefix here has no trailing dot, so it matches both peers.dat and a temporary name
    // beginning with it. A count of 1 leaves room for peers.dat alone.
    for (const fs::directory_entry& entry : fs::directory_iterator(pathDataDir))
        nFiles += entry.path().filename().string().rfind("peers.dat", 0) == 0;
    EXPECT_EQ(nFiles, 1);
}

TEST_F(PeersDatTest, EntryRecordLayout)
{
    // The bytes within each number differ from one another, so a reversed byte order, a swapped
    // field or a wrong width changes the output. The whole record is 62 bytes.
    CAddrInfo info(PeerAddr(IPv4(1, 2, 3, 4), 0x01020304, 0x0506070809101112ULL), IPv4(9, 8, 7, 6));
    info.nLastGoodTime = 0x1122334455667788LL;
    info.nTriesSinceGood = 0x0a0b0c0d;
    CDataStream s(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    s << info;
    const std::vector<unsigned char> vExpected = {
        0, 0, 0, 0,                                           // record version 0, not the stream's
        0x04, 0x03, 0x02, 0x01,                               // last seen
        0x12, 0x11, 0x10, 0x09, 0x08, 0x07, 0x06, 0x05,       // services
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 1, 2, 3, 4, // address
        0x16, 0x7d,                                           // port 5757, big-endian
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 9, 8, 7, 6, // source
        0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11,       // last success
        0x0d, 0x0c, 0x0b, 0x0a,                               // tries since
    };
    EXPECT_EQ(std::vector<unsigned char>(s.begin(), s.end()), vExpected);
}

TEST_F(PeersDatTest, RoundTripRestoresEveryEntry)
{
    TestAddrMan am;
    Fill(am);
    // Without tried entries the comparisons of the tried table below would pass while testing
    // nothing. Fill calls Good 58 times, so the bound leaves ample room for calls that do not end
    // in a separate tried entry.
    ASSERT_GT(am.TriedCount(), 10);
    ASSERT_TRUE(CAddrDB().Write(am));
    const std::vector<unsigned char> vFirst = ReadPeersFile();

    TestAddrMan loaded;
    ASSERT_TRUE(CAddrDB().Read(loaded));
    EXPECT_EQ(loaded.Check(), 0);
    EXPECT_EQ(loaded.Key(), am.Key());
    EXPECT_EQ(loaded.EntryCount(), am.EntryCount());
    EXPECT_EQ(loaded.TriedCount(), am.TriedCount());

    // Indexes the loaded entries by service, because the ids in the two books need not agree.
    std::map<CService, const CAddrInfo*> mapLoaded;
    for (const auto& [nId, info] : loaded.Entries()) mapLoaded[info] = &info;
    for (const auto& [nId, info] : am.Entries()) {
        // This has to stop the test: the subscript on the next line would insert a null pointer
        // for a missing service, and it would then be dereferenced. With the equal entry counts
        // above, finding every service shows that the two books hold the same set.
        ASSERT_EQ(mapLoaded.count(info), 1u) << info.ToString();
        const CAddrInfo& other = *mapLoaded[info];
        EXPECT_EQ(other.nTimeLastSeen, info.nTimeLastSeen);
        EXPECT_EQ(other.nServiceBits, info.nServiceBits);
        EXPECT_EQ(other.addrSource, info.addrSource);
        EXPECT_EQ(other.nLastGoodTime, info.nLastGoodTime);
        EXPECT_EQ(other.nTriesSinceGood, info.nTriesSinceGood);
        EXPECT_EQ(other.nRefCount, info.nRefCount);
        EXPECT_EQ(other.fInTriedTable, info.fInTriedTable);
        EXPECT_EQ(other.nLastTryTime, 0); // not stored
    }
    // Compares buckets position by position, so an entry that was restored but placed in another
    // bucket is caught too.
    EXPECT_EQ(loaded.NewBuckets(), am.NewBuckets());
    EXPECT_EQ(loaded.TriedBuckets(), am.TriedBuckets());

    // Saving the loaded book gives the same bytes: the format is stable.
    ASSERT_TRUE(CAddrDB().Write(loaded));
    // Equal bytes also require the same key and the same order of entries and bucket indices,
    // which the comparisons by service above do not show.
    EXPECT_EQ(ReadPeersFile(), vFirst);
}

TEST_F(PeersDatTest, DamagedFilesAreRefused)
{
    TestAddrMan am;
    Fill(am);
    ASSERT_TRUE(CAddrDB().Write(am));
    const std::vector<unsigned char> vGood = ReadPeersFile();

    // The body without its magic and checksum, so that FileWith can wrap the same valid content in
    // another network's magic.
    std::vector<unsigned char> vBody(vGood.begin() + 4, vGood.end() - 32);
    const unsigned char pchOtherMagic[4] = {0xf9, 0xbe, 0xb4, 0xd9};

    struct Case {
        const char* name;
        std::vector<unsigned char> vFile; // empty: no file at all
        // The message expected after "ERROR: " in the log. It tells the stage of refusal, so a
        // file turned down for the wrong reason fails the test.
        const char* pszError;
    };
    std::vector<Case> cases = {
        {"missing", {}, "CAddrman::Read() : open failed"},
        {"shorter than a checksum", std::vector<unsigned char>(vGood.begin(), vGood.begin() + 20),
         "CAddrman::Read() 2 : I/O error or stream data corrupted"},
        {"another network's magic", FileWith(vBody, pchOtherMagic), "CAddrman::Read() : invalid network magic number"},
    };
    {
        // Two data bytes and their checksum: the magic cannot even be read.
        std::vector<unsigned char> v = {0x21, 0x24};
        // The file is 34 bytes: long enough to hold a checksum, and that checksum matches. The
        // failure then comes from reading a 4-byte magic out of 2 bytes.
        const uint256 hash = Hash(v.begin(), v.end());
        v.insert(v.end(), hash.begin(), hash.end());
        cases.push_back({"checksummed but shorter than the magic", v, "CAddrman::Read() : I/O error or stream data corrupted"});
    }
    // The positions fall in the magic, the key length, the counts, the middle of the file, the
    // last body byte and the last checksum byte. Even the flip in the magic must report a checksum
    // mismatch, which fixes the order: the checksum is compared before the magic is looked at.
    for (size_t nPos : {size_t(0), size_t(5), size_t(40), vGood.size() / 2, vGood.size() - 33, vGood.size() - 1}) {
        std::vector<unsigned char> v = vGood;
        v[nPos] ^= 0x01;
        cases.push_back({"one flipped byte", v, "CAddrman::Read() : checksum mismatch; data corrupted"});
    }

    for (const Case& c : cases) {
        // Clears the file of the case before; otherwise the "missing" case would depend on its
        // place in the list.
        fs::remove(PeersFile());
        if (!c.vFile.empty()) WritePeersFile(c.vFile);
        TestAddrMan target;
        // Starts as true, the opposite of the expected result, so a value that was never assigned
        // cannot pass.
        bool fResult = true;
        const std::string strLog = LoggedRead(target, fResult);
        EXPECT_FALSE(fResult) << c.name;
        EXPECT_NE(strLog.find(std::string("ERROR: ") + c.pszError + "\n"), std::string::npos) << c.name << ": " << strLog;
        EXPECT_EQ(target.EntryCount(), 0) << c.name;
    }
}

// A body with a correct checksum that the writer could never have made must be
// refused without reading out of range, and leave the book empty.
TEST_F(PeersDatTest, BodiesThatLieAreRefused)
{
    const CNetAddr a = IPv4(1, 2, 3, 4);
    const CNetAddr b = IPv4(5, 6, 7, 8);
    // One index more than a bucket may hold. The values are all 0, a valid index when there is one
    // new entry.
    std::vector<int32_t> vOversized(AM_BUCKET_CAPACITY + 1, 0);

    struct Case {
        const char* name;
        std::vector<unsigned char> vBody;
    };
    // Indices count from 0 through the new entries, which precede the tried ones. Where the bucket
    // lists are complete, they add up to the 256 the header promises, for example one Bucket and
    // EmptyBuckets(255), so the named fault is not mixed with a wrong number of lists. A new case
    // should keep to this.
    const std::vector<Case> cases = {
        {"index past the new entries", BodyWriter().Header(1, 0, 256).Entry(a).Bucket({1}).EmptyBuckets(255).Bytes()},
        {"negative index", BodyWriter().Header(1, 0, 256).Entry(a).Bucket({-1}).EmptyBuckets(255).Bytes()},
        {"index into an empty table", BodyWriter().Header(0, 0, 256).Bucket({0}).EmptyBuckets(255).Bytes()},
        {"repeated new address",
         BodyWriter().Header(2, 0, 256).Entry(a).Entry(a, b).Bucket({0}).Bucket({1}).EmptyBuckets(254).Bytes()},
        {"tried address also new", BodyWriter().Header(1, 1, 256).Entry(a).Entry(a).Bucket({0}).EmptyBuckets(255).Bytes()},
        {"repeated tried address", BodyWriter().Header(0, 2, 256).Entry(b).Entry(b).EmptyBuckets(256).Bytes()},
        {"negative new count", BodyWriter().Header(-1, 0, 256).EmptyBuckets(256).Bytes()},
        {"negative tried count", BodyWriter().Header(0, -5, 256).EmptyBuckets(256).Bytes()},
        {"negative bucket count", BodyWriter().Header(0, 0, -1).Bytes()},
        {"more new entries than the table holds", BodyWriter().Header(AM_NEW_BUCKETS * AM_BUCKET_CAPACITY + 1, 0, 256).Entry(a).Bytes()},
        {"negative bucket size", BodyWriter().Header(1, 0, 256).Entry(a).Bucket({0}).Int(-7).Bytes()},
        {"bucket over capacity", BodyWriter().Header(1, 0, 256).Entry(a).Bucket(vOversized).EmptyBuckets(255).Bytes()},
        {"index twice in one bucket", BodyWriter().Header(1, 0, 256).Entry(a).Bucket({0, 0}).EmptyBuckets(255).Bytes()},
        {"new entry in no bucket", BodyWriter().Header(2, 0, 256).Entry(a).Entry(b).Bucket({0}).EmptyBuckets(255).Bytes()},
        {"key too short", BodyWriter().Header(0, 0, 256, 31).EmptyBuckets(256).Bytes()},
        {"key of a forged length", BodyWriter().Header(0, 0, 256, 0xffffffffu).Bytes()},
        {"ends inside an entry", BodyWriter().Header(2, 0, 256).Entry(a).Bytes()},
        {"ends inside the bucket lists", BodyWriter().Header(1, 0, 256).Entry(a).Bucket({0}).EmptyBuckets(100).Bytes()},
    };
    for (const Case& c : cases) {
        // The magic and checksum are correct, so the refusal has to come from parsing the body.
        WritePeersFile(FileWith(c.vBody));
        TestAddrMan target;
        {
            CQuietLog quiet;
            // Gives the book an entry before the read. The zero count afterwards then shows that a
            // failed read emptied the book, which a book that began empty could not show.
            target.Add(PeerAddr(IPv4(9, 9, 9, 9)), IPv4(8, 8, 8, 8));
        }
        bool fResult = true;
        const std::string strLog = LoggedRead(target, fResult);
        EXPECT_FALSE(fResult) << c.name;
        // All the cases share one message, so the log does not tell which rule refused the body;
        // the case name has to.
        EXPECT_NE(strLog.find("ERROR: CAddrman::Read() : I/O error or stream data corrupted\n"), std::string::npos)
            << c.name << ": " << strLog;
        EXPECT_EQ(target.EntryCount(), 0) << c.name;
        EXPECT_EQ(target.Check(), 0) << c.name;
    }
}

TEST_F(PeersDatTest, LoadingRulesForUnusualButHonestBodies)
{
    const CNetAddr a = IPv4(1, 2, 3, 4);
    const CNetAddr b = IPv4(5, 6, 7, 8);
    const CNetAddr source = IPv4(8, 8, 8, 8);

    {
        // An entry named by more than four buckets keeps the first four.
        WritePeersFile(FileWith(BodyWriter().Header(1, 0, 256).Entry(a).Bucket({0}).Bucket({0}).Bucket({0}).Bucket({0})
                                    .Bucket({0}).EmptyBuckets(251).Bytes()));
        TestAddrMan loaded;
        ASSERT_TRUE(CAddrDB().Read(loaded));
        // The first entry read gets id 0. Five buckets name it, but the reference count must stop
        // at the limit.
        EXPECT_EQ(loaded.Entries().at(0).nRefCount, AM_MAX_NEW_REFS);
        // Index 4 is the fifth bucket. Lists are taken in file order, so this is the reference
        // that gets dropped.
        EXPECT_EQ(loaded.NewBuckets()[4].size(), 0u);
        EXPECT_EQ(loaded.Check(), 0);
    }
    {
        // Written with another number of buckets: the lists are ignored and each
        // entry goes to the one bucket its source gives it.
        WritePeersFile(FileWith(BodyWriter().Header(2, 0, 3).Entry(a, source).Entry(b, IPv4(9, 9, 9, 9))
                                    .Bucket({0, 1, 77}).Bucket({-3}).Bucket({}).Bytes()));
        // The indices 77 and -3 would be refused in a body of 256 buckets. Here they must do no
        // harm, though the lists still have to be present.
        TestAddrMan loaded;
        ASSERT_TRUE(CAddrDB().Read(loaded));
        EXPECT_EQ(loaded.EntryCount(), 2);
        EXPECT_EQ(loaded.Check(), 0);
        const std::vector<std::set<CService>> vBuckets = loaded.NewBuckets();
        for (const auto& [nId, info] : loaded.Entries()) {
            EXPECT_EQ(info.nRefCount, 1);
            // The bucket is worked out again with the loaded key, so this checks the placement
            // itself and not just that the entry sits in some bucket.
            EXPECT_EQ(vBuckets[info.GetNewBucket(loaded.Key())].count(info), 1u);
        }
    }
    {
        // More tried entries than their tried bucket holds under the stored key:
        // the excess is dropped and the tried count lowered.
        BodyWriter body;
        // The tried count precedes the entries in the body, so it is promised here and the loop
        // below has to deliver exactly that many.
        body.Header(0, AM_BUCKET_CAPACITY + 3, 256);
        // Must equal the key that Header writes. If the two differ, the buckets predicted here are
        // not the ones the loader computes, and the entries would spread out instead of
        // overflowing one bucket.
        std::vector<unsigned char> vKey;
        for (int i = 0; i < 32; i++) vKey.push_back(static_cast<unsigned char>(0x11 + i));
        int nTarget = -1;
        int nFound = 0;
        for (unsigned i = 1; nFound < AM_BUCKET_CAPACITY + 3 && i < 65536; i++) {
            const CAddrInfo info(PeerAddr(IPv4(1, 2, i / 256, i % 256)), source);
            const int nBucket = info.GetTriedBucket(vKey);
            if (nTarget == -1) nTarget = nBucket;
            if (nBucket != nTarget) continue;
            body.Entry(info);
            nFound++;
        }
        // With fewer entries than the header claims, the load would fail for a reason this test is
        // not about.
        ASSERT_EQ(nFound, AM_BUCKET_CAPACITY + 3);
        WritePeersFile(FileWith(body.EmptyBuckets(256).Bytes()));
        TestAddrMan loaded;
        ASSERT_TRUE(CAddrDB().Read(loaded));
        // Three entries more than the capacity were written, so three are dropped. The total entry
        // count must fall with the tried count, since a dropped entry is not moved to the new
        // table.
        EXPECT_EQ(loaded.TriedCount(), AM_BUCKET_CAPACITY);
        EXPECT_EQ(loaded.EntryCount(), AM_BUCKET_CAPACITY);
        EXPECT_EQ(loaded.TriedBuckets()[nTarget].size(), static_cast<size_t>(AM_BUCKET_CAPACITY));
        EXPECT_EQ(loaded.Check(), 0);
    }
}

TEST_F(PeersDatTest, FailedRenameKeepsTheTargetAndReportsIt)
{
    // A directory in the file's place cannot be renamed over.
    fs::create_directories(PeersFile() / "occupied");
    TestAddrMan am;
    const std::string strLog = CaptureLog([&] { EXPECT_FALSE(CAddrDB().Write(am)); });
    EXPECT_NE(strLog.find("ERROR: CAddrman::Write() : Rename-into-place failed\n"), std::string::npos) << strLog;
    EXPECT_TRUE(fs::is_directory(PeersFile() / "occupied"));
    // The failed rename must also clean up the temporary file that was written before it.
    EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
}

// A volume that fills while peers.dat is written (a file-size limit makes the
// writes fail as a full disk does), at every stage of the write: the save
// fails, the peers.dat it found stays, and no temporary file is left behind.
TEST_F(PeersDatTest, FailedWriteKeepsTheFileAndLeavesNoTemporaryFile)
{
    TestAddrMan am;
    Fill(am);
    ASSERT_TRUE(CAddrDB().Write(am));
    const std::vector<unsigned char> vSaved = ReadPeersFile();
    // The limits stop the write at its first byte, at its second, after 4096 bytes, and one byte
    // short of the whole file. The last catches a save that overlooks a failure at the very end.
    for (const rlim_t nLimit : {rlim_t(0), rlim_t(1), rlim_t(4096), rlim_t(vSaved.size() - 1)}) {
        SCOPED_TRACE(nLimit);
        // The limit and the signal setting belong to a process, so they are set in a child; in the
        // test process they would hamper the tests that follow.
        const ChildStatus status = RunInChild([&] {
            // By default SIGXFSZ kills the process. Ignored, it lets the write return an error,
            // which is the path under test.
            signal(SIGXFSZ, SIG_IGN);
            const struct rlimit limit = {nLimit, RLIM_INFINITY};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
            // The child reports 0 when the save failed as it should, 1 when it claimed success,
            // and 2 when the limit could not be set. The parent accepts only 0, so a broken setup
            // is not mistaken for a pass.
            return CAddrDB().Write(am) ? 1 : 0;
        });
        EXPECT_TRUE(status.ExitedWith(0)) << status.ToString();
        // The parent reads the file after the child has ended. All four rounds compare with the
        // same saved bytes, so damage done in one round would show.
        EXPECT_EQ(ReadPeersFile(), vSaved);
        EXPECT_EQ(TemporaryFiles(), std::vector<std::string>());
    }
}
