// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "hash.h"
#include "serialize.h"
#include "test/test_util.h"
#include "uint256.h"
#include "util.h"
#include "version.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ios>
#include <map>
#include <type_traits>
#include <set>
#include <string>
#include <vector>

namespace {

// Without an argument the stream starts empty. Bytes passed in are unread content, ready for
// extraction.
CDataStream DiskStream(const std::vector<unsigned char>& bytes = {})
{
    return CDataStream(bytes, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
}

// Runs f and reports whether it raised a stream failure whose description
// begins with text.
template <typename F>
::testing::AssertionResult FailsWith(F f, const std::string& text)
{
    // The guard lives until the function returns, so it also covers the handler below.
    CQuietLog quiet; // expected stream failures log stack traces
    try {
        f();
    } catch (const std::ios_base::failure& e) {
        // Only the beginning is compared, since a standard library may append the error code's own
        // message to what(). An empty text would match any stream failure, so callers pass a real
        // one. Exceptions of other types are not caught here and reach the test framework.
        if (std::string(e.what()).compare(0, text.size(), text) == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "raised \"" << e.what() << "\", wanted \"" << text << "\"";
    }
    // Reached only when f returned normally, which counts as a failure of the expectation.
    return ::testing::AssertionFailure() << "nothing raised, wanted \"" << text << "\"";
}

// A stream over a CDataStream that records the size of every read.
class RecordingReader
{
public:
    // Held by reference: the stream must outlive the reader, and reads through the reader advance
    // the caller's stream.
    CDataStream& ss;
    std::vector<size_t> reads;
    explicit RecordingReader(CDataStream& ssIn) : ss(ssIn) {}
    int type() const { return ss.type(); }
    void read(char* pch, size_t n)
    {
        // The size is recorded before the read, so a read that throws is listed too.
        reads.push_back(n);
        ss.read(pch, static_cast<int>(n));
    }
};

} // namespace

TEST(CompactSizeTest, KnownEncodingsRoundTrip)
{
    struct Case {
        uint64_t n;
        std::vector<unsigned char> bytes;
    };
    // The values sit on both sides of each change of width: one byte up to 252, then a marker
    // 0xfd, 0xfe or 0xff followed by 2, 4 or 8 little-endian bytes. For example 65536 is
    // 0x00010000 and becomes fe 00 00 01 00.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {252, Bytes({0xfc})},
        {253, Bytes({0xfd, 0xfd, 0x00})},
        {65535, Bytes({0xfd, 0xff, 0xff})},
        {65536, Bytes({0xfe, 0x00, 0x00, 0x01, 0x00})},
        {4294967295ULL, Bytes({0xfe, 0xff, 0xff, 0xff, 0xff})},
        {4294967296ULL, Bytes({0xff, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        CDataStream ss = DiskStream();
        WriteCompactSize(ss, c.n);
        EXPECT_EQ(StreamBytes(ss), c.bytes) << c.n;
        // The size function has to agree with the writer, because serialized sizes are computed
        // from it without writing anything.
        EXPECT_EQ(GetSizeOfCompactSize(c.n), c.bytes.size()) << c.n;
        // The reader refuses counts above MAX_SIZE, so the two largest values are checked in the
        // writing direction only.
        if (c.n <= MAX_SIZE) {
            EXPECT_EQ(ReadCompactSize(ss), c.n);
            EXPECT_TRUE(ss.empty());
        }
    }
}

TEST(CompactSizeTest, ReadingAcceptsLongFormsAndRefusesOversizeOrTruncated)
{
    struct Case {
        std::vector<unsigned char> bytes;
        uint64_t expected;   // when error is empty
        const char* error;
    };
    // The limit is pinned from both sides: fe 00 00 00 02 is 0x02000000, or 33554432, and passes,
    // while one more is refused. The value 5 is accepted in the 3-byte and 9-byte forms although
    // the writer would use a single byte. In the truncated row the marker 0xfe promises four bytes
    // and two follow.
    const Case cases[] = {
        {Bytes({0xfe, 0x00, 0x00, 0x00, 0x02}), 33554432, ""},
        {Bytes({0xfd, 0x05, 0x00}), 5, ""},
        {Bytes({0xff, 0x05, 0, 0, 0, 0, 0, 0, 0}), 5, ""},
        {Bytes({0xfe, 0x01, 0x00, 0x00, 0x02}), 0, "ReadCompactSize() : size too large"},
        {Bytes({0xff, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}), 0, "ReadCompactSize() : size too large"},
        {Bytes({0xfe, 0x00, 0x00}), 0, "CDataStream::read() : end of data"},
        {Bytes({}), 0, "CDataStream::read() : end of data"},
    };
    for (const Case& c : cases) {
        CDataStream ss = DiskStream(c.bytes);
        // An empty error text marks a row that must decode.
        if (*c.error == '\0') {
            EXPECT_EQ(ReadCompactSize(ss), c.expected);
        } else {
            EXPECT_TRUE(FailsWith([&] { ReadCompactSize(ss); }, c.error));
        }
    }
}

TEST(DataStreamTest, ReadingToTheEndEmptiesTheBuffer)
{
    CDataStream ss = DiskStream();
    ss.write("abc", 3);
    char buf[5];
    ss.read(buf, 3);
    EXPECT_EQ(ss.size(), 0u);
    ss.write("de", 2);
    // The next write lands at offset 0: the buffer holds 2 bytes, not 5.
    EXPECT_EQ(ss.str(), "de");
    // Nothing has been consumed since the write, so dropping the consumed bytes must leave the
    // content alone.
    ss.dropConsumed();
    EXPECT_EQ(ss.str(), "de");

    // A zero-byte read with nothing left empties the same way.
    CDataStream empty = DiskStream();
    empty.read(buf, 0);
    EXPECT_TRUE(empty.empty());
}

TEST(DataStreamTest, FailedReadKeepsTheUnreadBytes)
{
    CDataStream ss = DiskStream(Bytes({1, 2, 3}));
    // The filler value 9 occurs nowhere in the stream, so a partly performed read would show in
    // the buffer.
    char buf[4] = {9, 9, 9, 9};
    // Reads are all or nothing: asking for 4 bytes with 3 left throws, moves no read position and
    // copies nothing.
    EXPECT_TRUE(FailsWith([&] { ss.read(buf, 4); }, "CDataStream::read() : end of data"));
    EXPECT_EQ(StreamBytes(ss), Bytes({1, 2, 3}));
    EXPECT_TRUE(ss.fail());
    EXPECT_EQ(buf[0], 9);

    // Skipping follows the same rule as reading, so the count of unread bytes stays at 3.
    EXPECT_TRUE(FailsWith([&] { ss.ignore(4); }, "CDataStream::ignore() : end of data"));
    EXPECT_EQ(ss.size(), 3u);
    // The earlier failures do not block the stream; a request that fits still succeeds.
    ss.ignore(1);
    EXPECT_EQ(StreamBytes(ss), Bytes({2, 3}));
    ss.ignore(2);
    EXPECT_TRUE(ss.empty());
}

TEST(DataStreamTest, InsertEraseAndCopyWorkOnTheUnreadBytes)
{
    // Inserting in front of the unread bytes reuses the consumed area.
    CDataStream ss = DiskStream(Bytes({1, 2, 3, 4, 5}));
    char buf[2];
    ss.read(buf, 2);
    const char header[2] = {7, 8};
    // Two bytes are consumed and two are inserted, so the header fits exactly where 1 and 2 were.
    ss.insert(ss.begin(), header, header + 2);
    EXPECT_EQ(StreamBytes(ss), Bytes({7, 8, 3, 4, 5}));
    ss.dropConsumed();
    EXPECT_EQ(StreamBytes(ss), Bytes({7, 8, 3, 4, 5}));

    // A longer range than the consumed area goes into the buffer itself.
    ss.read(buf, 1);
    const char three[3] = {'x', 'y', 'z'};
    // One consumed byte, the 7, cannot hold three new ones. It stays in front of the read
    // position, and the copy written out at the end of this test still shows it.
    ss.insert(ss.begin(), three, three + 3);
    EXPECT_EQ(StreamBytes(ss), Bytes({'x', 'y', 'z', 8, 3, 4, 5}));
    // Without a value the inserted element is a single zero byte, placed before the given
    // position.
    ss.insert(ss.begin() + 1);
    EXPECT_EQ(StreamBytes(ss), Bytes({'x', 0, 'y', 'z', 8, 3, 4, 5}));

    // Erasing from begin moves only the read position; erasing to the end empties.
    ss.erase(ss.begin(), ss.begin() + 3);
    EXPECT_EQ(StreamBytes(ss), Bytes({'z', 8, 3, 4, 5}));
    // Taken before the original is emptied. At this point the buffer is 7, x, 0, y, z, 8, 3, 4, 5
    // with the read position at 4.
    CDataStream copy(ss);
    ss.erase(ss.begin(), ss.end());
    EXPECT_TRUE(ss.empty());

    // A copy keeps its own bytes; written into another stream it is its whole
    // buffer, consumed bytes included.
    EXPECT_EQ(StreamBytes(copy), Bytes({'z', 8, 3, 4, 5}));
    CDataStream outer = DiskStream();
    outer << copy;
    // Nine bytes arrive where five were unread, and no length goes before them. A caller that
    // wants only the unread part must drop the consumed bytes first.
    EXPECT_EQ(StreamBytes(outer), Bytes({7, 'x', 0, 'y', 'z', 8, 3, 4, 5}));
    EXPECT_EQ(GetSerializeSize(copy, STREAM_TYPE_DISK, 0), 9u);
}

TEST(SerializeTest, ValueKindsHaveTheirByteForms)
{
    CDataStream ss = DiskStream();
    // The casts choose the overload and thereby the width on the wire. A changed type would change
    // the format, even for the same number.
    ss << static_cast<int8_t>(-2) << static_cast<uint16_t>(0x0102) << static_cast<int32_t>(-1)
       << static_cast<uint32_t>(0x01020304) << static_cast<int64_t>(-2) << static_cast<uint64_t>(0x0102030405060708ULL);
    // Integers are little-endian and negative ones two's complement, with no tag or padding: -2 is
    // fe as int8_t and fe followed by seven ff as int64_t. The six values take 1 + 2 + 4 + 4 + 8 +
    // 8 = 27 bytes.
    EXPECT_EQ(StreamBytes(ss), Bytes({0xfe, 0x02, 0x01, 0xff, 0xff, 0xff, 0xff, 0x04, 0x03, 0x02, 0x01,
                                      0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                      0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}));
    int8_t a;
    uint16_t b;
    int32_t c;
    uint32_t d;
    int64_t e;
    uint64_t f;
    ss >> a >> b >> c >> d >> e >> f;
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 0x0102);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(d, 0x01020304u);
    EXPECT_EQ(e, -2);
    EXPECT_EQ(f, 0x0102030405060708ULL);

    CDataStream strings = DiskStream();
    // The explicit length 3 keeps the embedded zero byte; built from the literal alone, the string
    // would end after "a".
    strings << std::string() << std::string("abc") << std::string("a\0b", 3);
    EXPECT_EQ(StreamBytes(strings), Bytes({0x00, 0x03, 'a', 'b', 'c', 0x03, 'a', 0, 'b'}));
    // The first target starts non-empty to show that reading a zero-length string clears it.
    std::string s1 = "old", s2, s3;
    strings >> s1 >> s2 >> s3;
    EXPECT_EQ(s1, "");
    EXPECT_EQ(s2, "abc");
    EXPECT_EQ(s3, std::string("a\0b", 3));

    // Any non-zero byte reads as true, so the 2 is accepted like the 1.
    CDataStream flags = DiskStream(Bytes({0, 1, 2}));
    bool f0, f1, f2;
    flags >> f0 >> f1 >> f2;
    EXPECT_FALSE(f0);
    EXPECT_TRUE(f1);
    EXPECT_TRUE(f2);
}

TEST(SerializeTest, DatabaseKeysArePairsAndTuples)
{
    uint256 h;
    // Ascending bytes would reveal a reversal of the hash on its way to the stream.
    for (int i = 0; i < 32; i++) h.begin()[i] = static_cast<unsigned char>(i);
    CDataStream key = DiskStream();
    key << std::make_pair(std::string("tx"), h);
    std::vector<unsigned char> expected = Bytes({0x02, 't', 'x'});
    // The hash has a fixed size and carries no length prefix, so the key is 3 bytes of string and
    // 32 raw bytes, 35 in all. Pairs add no framing of their own.
    expected.insert(expected.end(), h.begin(), h.end());
    EXPECT_EQ(StreamBytes(key), expected);

    CDataStream triple = DiskStream();
    triple << std::make_tuple(std::string("acentry"), std::string("a"), static_cast<uint64_t>(5));
    // The computed size must match what was written: 1 + 7 for "acentry", 1 + 1 for "a" and 8 for
    // the number make 18 bytes.
    EXPECT_EQ(GetSerializeSize(std::make_tuple(std::string("acentry"), std::string("a"), static_cast<uint64_t>(5)),
                               STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION),
              triple.size());
    std::tuple<std::string, std::string, uint64_t> back;
    triple >> back;
    EXPECT_EQ(std::get<0>(back), "acentry");
    EXPECT_EQ(std::get<1>(back), "a");
    EXPECT_EQ(std::get<2>(back), 5u);
}

TEST(SerializeTest, ContainersAreEmptiedAndRefillFirstWins)
{
    // Count 0 leaves a vector empty whatever it held.
    std::vector<uint256> hashes(3);
    CDataStream zero = DiskStream(Bytes({0x00}));
    zero >> hashes;
    EXPECT_TRUE(hashes.empty());

    // A set collapses repeats; a map keeps the value read first.
    CDataStream set = DiskStream(Bytes({0x03, 5, 0, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}));
    // The old members 1 and 2 must vanish. The stream claims three elements, but the repeated 5
    // leaves two in the set.
    std::set<int32_t> numbers = {1, 2};
    set >> numbers;
    EXPECT_EQ(numbers, (std::set<int32_t>{5, 7}));

    // Two entries share the key "k", with "a" first and "b" second. The later one is still read
    // from the stream, but it does not replace the value.
    CDataStream map = DiskStream(Bytes({0x02, 0x01, 'k', 0x01, 'a', 0x01, 'k', 0x01, 'b'}));
    std::map<std::string, std::string> values = {{"x", "y"}};
    map >> values;
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"k", "a"}}));

    // Written forms are count then elements in ascending order.
    CDataStream out = DiskStream();
    // The set is built as 7, 5 and the map as b, a; both are written in the container's order, so
    // equal contents give equal bytes whatever the insertion order.
    out << std::set<int32_t>{7, 5} << std::map<std::string, std::string>{{"b", "2"}, {"a", "1"}}
        << std::vector<std::pair<std::string, std::string>>{{"q", "r"}};
    EXPECT_EQ(StreamBytes(out), Bytes({0x02, 5, 0, 0, 0, 7, 0, 0, 0,
                                       0x02, 0x01, 'a', 0x01, '1', 0x01, 'b', 0x01, '2',
                                       0x01, 0x01, 'q', 0x01, 'r'}));
    // One byte for the count, then a length byte and a character for both the key and the value: 1
    // + 2 + 2 = 5.
    EXPECT_EQ(GetSerializeSize(values, STREAM_TYPE_DISK, 0), 5u);
}

TEST(SerializeTest, ShortOrForgedStreamsFailWithoutLargeAllocations)
{
    // A vector claiming 3 elements with only 2 present.
    CDataStream two = DiskStream(Bytes({0x03, 1, 0, 0, 0, 2, 0, 0, 0}));
    std::vector<int32_t> v;
    // The first two elements decode; the third finds no bytes left and raises the failure.
    EXPECT_TRUE(FailsWith([&] { two >> v; }, "CDataStream::read() : end of data"));

    // Forged counts of MAX_SIZE: growth stays within one batch of about 5,000,000 bytes.
    CDataStream forgedBytes = DiskStream(Bytes({0xfe, 0x00, 0x00, 0x00, 0x02, 1, 2, 3}));
    std::vector<unsigned char> vch;
    // The count claims 33554432 bytes while 3 follow. It passes the size limit, so the failure has
    // to come from the data running out.
    EXPECT_TRUE(FailsWith([&] { forgedBytes >> vch; }, "CDataStream::read() : end of data"));
    EXPECT_LE(vch.capacity(), MAX_READ_BATCH_BYTES);

    CDataStream forgedHashes = DiskStream(Bytes({0xfe, 0x00, 0x00, 0x00, 0x02, 1, 2, 3}));
    std::vector<uint256> hashes;
    EXPECT_TRUE(FailsWith([&] { forgedHashes >> hashes; }, "CDataStream::read() : end of data"));
    // At 32 bytes a hash, the claimed count would need 1 GiB. Capacity is converted to bytes
    // because the limit is one of bytes, not of elements.
    EXPECT_LE(hashes.capacity() * sizeof(uint256), MAX_READ_BATCH_BYTES);

    // A string is grown the same way, not allocated at its claimed length.
    CDataStream forgedString = DiskStream(Bytes({0xfe, 0x00, 0x00, 0x00, 0x02, 'a', 'b'}));
    std::string str;
    EXPECT_TRUE(FailsWith([&] { forgedString >> str; }, "CDataStream::read() : end of data"));
    EXPECT_LE(str.capacity(), MAX_READ_BATCH_BYTES);

    // A count one above MAX_SIZE is refused while the length is decoded, before any content is
    // asked for.
    CDataStream tooLarge = DiskStream(Bytes({0xfe, 0x01, 0x00, 0x00, 0x02}));
    EXPECT_TRUE(FailsWith([&] { tooLarge >> str; }, "ReadCompactSize() : size too large"));
}

TEST(SerializeTest, LargeByteVectorsAndStringsArriveInPieces)
{
    const unsigned int nLen = 12000000;
    std::vector<unsigned char> big(nLen);
    // The pattern repeats every 256 bytes, but 5000000 leaves a remainder of 64 when divided by
    // 256. A piece stored at the wrong batch offset therefore does not match by chance.
    for (unsigned int i = 0; i < nLen; i++) big[i] = static_cast<unsigned char>(i * 7);
    CDataStream ss = DiskStream();
    ss << big << std::string(big.begin(), big.end());
    // A length above 65535 needs the 5-byte prefix, and both the vector and the string carry one.
    EXPECT_EQ(ss.size(), 2 * (5 + nLen));

    RecordingReader reader(ss);
    std::vector<unsigned char> back;
    Unserialize(reader, back, STREAM_TYPE_DISK, 0);
    EXPECT_EQ(back, big);
    // The first two reads take the 0xfe marker and its 4-byte length. The content follows in
    // batches of 5000000, with the remaining 2000000 last.
    EXPECT_EQ(reader.reads, (std::vector<size_t>{1, 4, 5000000, 5000000, 2000000}));

    // Clearing the record lets the string's reads be compared on their own, while the stream goes
    // on where the vector ended.
    reader.reads.clear();
    std::string backText;
    Unserialize(reader, backText, STREAM_TYPE_DISK, 0);
    EXPECT_EQ(backText, std::string(big.begin(), big.end()));
    EXPECT_EQ(reader.reads, (std::vector<size_t>{1, 4, 5000000, 5000000, 2000000}));
    EXPECT_TRUE(ss.empty());
}

TEST(AutoFileTest, ReadsWritesAndFailuresOfTheOwnedHandle)
{
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    CAutoFile file(f, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    EXPECT_TRUE(file.isOpen());
    CDataStream ss = DiskStream(Bytes({1, 2}));
    char skip;
    ss.read(&skip, 1);
    // The file now holds nine bytes: 01 02 03 04 for the number, 02 'a' 'b' for the string and 01
    // 02 for the stream's whole buffer.
    file << static_cast<uint32_t>(0x04030201) << std::string("ab") << ss;
    // The C library requires a repositioning or flush between writing and reading the same handle;
    // this does that and returns to the first byte.
    std::rewind(file.handle());

    uint32_t n;
    std::string s;
    unsigned char tail[2];
    file >> n >> s;
    file.read(reinterpret_cast<char*>(tail), 2);
    EXPECT_EQ(n, 0x04030201u);
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(tail[0], 1); // the consumed byte of the stream was written too
    EXPECT_EQ(tail[1], 2);
    // All nine bytes have been read, so the next 4-byte read meets the end of the file.
    EXPECT_TRUE(FailsWith([&] { file >> n; }, "CAutoFile::read : end of file"));
    EXPECT_TRUE(file.fail());

    // Detaching hands the handle back to the caller, and the test closes it below. The object
    // keeps a null handle, and every later use must raise a failure instead of passing it to the C
    // library.
    FILE* detached = file.detach();
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(FailsWith([&] { file.read(reinterpret_cast<char*>(&n), 4); }, "CAutoFile::read : file handle is NULL"));
    EXPECT_TRUE(FailsWith([&] { file.write("x", 1); }, "CAutoFile::write : file handle is NULL"));
    // The operators test the handle themselves and name themselves in the message, unlike plain
    // read and write above.
    EXPECT_TRUE(FailsWith([&] { file << n; }, "CAutoFile::operator<< : file handle is NULL"));
    EXPECT_TRUE(FailsWith([&] { file >> n; }, "CAutoFile::operator>> : file handle is NULL"));
    std::fclose(detached);

    // A read-only handle cannot be written.
    FILE* ro = std::fopen("/dev/null", "rb");
    ASSERT_NE(ro, nullptr);
    CAutoFile readOnly(ro, STREAM_TYPE_DISK, 0);
    // The write to a handle opened with "rb" is refused at once, so the failure appears here and
    // does not wait for a flush or close.
    EXPECT_TRUE(FailsWith([&] { readOnly << n; }, "CAutoFile::write : write failed"));
}

TEST(AutoFileTest, ClosingLeavesTheStandardStreamsOpen)
{
    {
        // The inner scope makes the destructor run before the checks, so both the explicit close
        // and the destruction must leave stdout open. Otherwise the output of the tests that
        // follow would be lost.
        CAutoFile out(stdout, STREAM_TYPE_DISK, 0);
        out.close();
        EXPECT_FALSE(out.isOpen());
    }
    EXPECT_NE(std::fflush(stdout), EOF);
    EXPECT_EQ(std::ferror(stdout), 0);
}

TEST(HashTest, KnownAnswersAndWriterAgreesWithHash)
{
    // Double SHA-256 of the empty message, printed most significant byte first.
    const std::string emptyHash = "56944c5d3f98413ef45cf54545538103cc9f298e0575820ad3591376e2e0f65d";
    const std::vector<unsigned char> none;
    EXPECT_EQ(Hash(none.begin(), none.end()).GetHex(), emptyHash);
    // A writer that received nothing must still finish both SHA-256 rounds and match the hash of
    // an empty range.
    EXPECT_EQ(CHashWriter(STREAM_TYPE_HASH, PROTOCOL_VERSION).GetHash().GetHex(), emptyHash);

    // The first four digest bytes are the checksum of an empty peer message.
    const uint256 h = Hash(none.begin(), none.end());
    // These are the last four byte pairs of the printed hash, e2e0f65d, in reverse, because
    // GetHex() prints from the highest byte down.
    EXPECT_EQ(Bytes({h.begin()[0], h.begin()[1], h.begin()[2], h.begin()[3]}), Bytes({0x5d, 0xf6, 0xe0, 0xe2}));

    // "hello": SHA-256 twice.
    const std::string hello = "hello";
    EXPECT_EQ(Hash(hello.begin(), hello.end()).GetHex(),
              "503d8319a48348cdc610a582f7bf754b5833df65038606eb48510790dfc99595");

    // Two ranges hash as their concatenation.
    const std::string hel = "hel", lo = "lo";
    EXPECT_EQ(Hash(hel.begin(), hel.end(), lo.begin(), lo.end()), Hash(hello.begin(), hello.end()));

    // RIPEMD-160 of SHA-256 of the empty message, in digest order.
    const uint160 id = Sha256Ripemd160(none.begin(), none.end());
    EXPECT_EQ(std::vector<unsigned char>(id.begin(), id.end()),
              Bytes({0xb4, 0x72, 0xa2, 0x66, 0xd0, 0xbd, 0x89, 0xc1, 0x37, 0x06,
                     0xa4, 0x13, 0x2c, 0xcf, 0xb1, 0x6f, 0x7c, 0x3b, 0x9f, 0xcb}));

    // The writer gives the same result as Hash over the serialized bytes.
    const std::vector<std::string> value = {"a", "bc", std::string(300, 'z')};
    CDataStream ss(STREAM_TYPE_HASH, PROTOCOL_VERSION);
    ss << value;
    CHashWriter hw(STREAM_TYPE_HASH, PROTOCOL_VERSION);
    hw << value;
    // Type and version are the same for the writer and the stream, since serialization may depend
    // on both.
    EXPECT_EQ(hw.GetHash(), Hash(ss.begin(), ss.end()));
    EXPECT_EQ(SerializeHash(value), Hash(ss.begin(), ss.end()));
}

TEST(HashTest, WriterAgreesAcrossItsBufferAndBeyond)
{
    // Runs of small writes that fill the writer's buffer exactly, overflow it by
    // a byte, and single writes larger than the buffer, after a partial one.
    const size_t sizes[] = {1023, 1024, 1025, 2048, 5000};
    for (size_t nSize : sizes) {
        std::vector<unsigned char> vch(nSize);
        // Adding nSize gives each length a different starting byte, so the inputs are not prefixes
        // of one another.
        for (size_t i = 0; i < nSize; i++) vch[i] = static_cast<unsigned char>(i * 7 + nSize);
        CHashWriter bytewise(STREAM_TYPE_HASH, PROTOCOL_VERSION);
        for (unsigned char ch : vch) bytewise << ch;
        EXPECT_EQ(bytewise.GetHash(), Hash(vch.begin(), vch.end())) << nSize;

        CHashWriter large(STREAM_TYPE_HASH, PROTOCOL_VERSION);
        // Three bytes leave the buffer partly filled before the large write. With 1024 the
        // remaining 1021 complete it exactly; with 5000 the remaining 4997 exceed it on their own.
        large.write(reinterpret_cast<const char*>(vch.data()), 3);
        large.write(reinterpret_cast<const char*>(vch.data()) + 3, nSize - 3);
        EXPECT_EQ(large.GetHash(), Hash(vch.begin(), vch.end())) << nSize;
    }
}

TEST(DataStreamTest, OnlyThePlainStreamLeavesFreedStorageUnwiped)
{
    // Wallet and key records go through CDataStream, which must keep wiping.
    static_assert(std::is_same<CDataStream::vector_type::allocator_type, zero_after_free_allocator<char>>::value,
                  "CDataStream must wipe its storage");
    static_assert(std::is_same<CPlainDataStream::vector_type::allocator_type, std::allocator<char>>::value,
                  "CPlainDataStream is for bytes that are never secret");
    CPlainDataStream ss(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << std::string("abc") << uint32_t(7);
    // The range constructor copies the bytes out of the plain stream into wiped storage. Taking
    // &ss[0] requires a non-empty stream, which the writes above ensure: 4 bytes of string and 4
    // of number.
    CDataStream wiped(&ss[0], &ss[0] + ss.size(), STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    std::string str;
    uint32_t n = 0;
    wiped >> str >> n;
    EXPECT_EQ(str, "abc");
    EXPECT_EQ(n, 7u);
}
