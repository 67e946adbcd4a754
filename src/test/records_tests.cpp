// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "hash.h"
#include "hashes/hashsph.h"
#include "main.h"
#include "protocol.h"
#include "serialize.h"
#include "test/test_util.h"
#include "util.h"
#include "version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cstdio>
#include <set>
#include <vector>

namespace {

// Fills the hash with consecutive bytes n to n + 31 in storage order, so a swapped or shifted byte
// shows up in a comparison. GetHex prints the last stored byte first: HashOf(1) starts with
// "201f1e1d1c".
uint256 HashOf(int n)
{
    uint256 h;
    for (int i = 0; i < 32; i++) h.begin()[i] = static_cast<unsigned char>(n + i);
    return h;
}

// A transaction with one input and two outputs; small enough to spell out.
CTransaction SmallTx()
{
    CTransaction tx;
    // The four bytes differ from each other, so the serialized form 04 03 02 01 proves
    // little-endian order.
    tx.nTime = 0x01020304;
    tx.vin.push_back(CTxIn(COutPoint(HashOf(1), 2), CScript(), 0xfffffffe));
    tx.vin[0].scriptSig.push_back(0x51);
    tx.vout.push_back(CTxOut(5, CScript()));
    // A value of -1 becomes eight 0xff bytes, which shows that amounts are written as signed
    // 64-bit numbers with no range check on the way.
    tx.vout.push_back(CTxOut(-1, CScript()));
    tx.vout[1].scriptPubKey.assign(3, 0xac);
    tx.nLockTime = 7;
    return tx;
}

// The merkle root is an arbitrary pattern, not computed from the two transactions, so this block
// suits tests of the byte form and the id but not of validity.
CBlock SampleBlock()
{
    CBlock block;
    block.hashPrevBlock = HashOf(10);
    block.hashMerkleRoot = HashOf(50);
    block.nTime = 1000;
    block.nBits = 0x1d00ffff;
    block.nNonce = 42;
    block.vtx.push_back(SmallTx());
    block.vtx.push_back(SmallTx());
    // Makes the second transaction differ from the first, so that a reader returning the same one
    // twice, or in the wrong order, is caught.
    block.vtx[1].nLockTime = 8;
    block.vchBlockSig = Bytes({0x30, 0x01, 0x02});
    return block;
}

} // namespace

TEST(RecordsTest, TransactionByteFormAndId)
{
    const CTransaction tx = SmallTx();
    CDataStream ss(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ss << tx;

    // Version 1, then nTime, then the input count: 9 bytes. With the 32 bytes of the previous hash
    // and the 36 listed below, the whole transaction takes 77 bytes.
    std::vector<unsigned char> expected = Bytes({1, 0, 0, 0, 0x04, 0x03, 0x02, 0x01, 0x01});
    const uint256 prev = HashOf(1);
    expected.insert(expected.end(), prev.begin(), prev.end());
    for (int b : {2, 0, 0, 0, 0x01, 0x51, 0xfe, 0xff, 0xff, 0xff, 0x02, 5, 0, 0, 0, 0, 0, 0, 0, 0x00,
                  0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x03, 0xac, 0xac, 0xac, 7, 0, 0, 0})
        expected.push_back(static_cast<unsigned char>(b));
    EXPECT_EQ(StreamBytes(ss), expected);
    EXPECT_EQ(GetSerializeSize(tx, STREAM_TYPE_NETWORK, PROTOCOL_VERSION), expected.size());

    // The id is the double SHA-256 of the same bytes under every type.
    EXPECT_EQ(tx.GetHash(), Hash(expected.begin(), expected.end()));
    CTransaction later = tx;
    later.nTime++;
    EXPECT_NE(later.GetHash(), tx.GetHash());
    later = tx;
    // nMisbehaviour is kept in memory only: it changes neither the id nor equality, whereas one
    // more second in nTime above gives a new id.
    later.nMisbehaviour = 100;
    EXPECT_EQ(later.GetHash(), tx.GetHash());
    EXPECT_TRUE(later == tx);

    CTransaction back;
    // Reading has to replace the inputs already there. If it appended instead, back would end up
    // with six inputs and differ from tx.
    back.vin.resize(5);
    ss >> back;
    EXPECT_TRUE(back == tx);
    EXPECT_TRUE(ss.empty());
}

TEST(RecordsTest, DefaultsOfTheRecords)
{
    EXPECT_TRUE(COutPoint().IsNull());
    EXPECT_EQ(CTxIn().nSequence, 0xffffffffu);
    EXPECT_TRUE(CTxIn().prevout.IsNull());
    EXPECT_TRUE(CTxOut().IsNull());
    EXPECT_TRUE(CTxOut(0, CScript()).IsEmpty());
    EXPECT_EQ(CTransaction().nVersion, 1);
    // The constructor stamps nTime from the clock, so the mock time has to be in place before
    // fresh is built. It can be set back to 0 right after, since nTime is then fixed. The expected
    // value includes GetTimeOffset(), because the stamp is the adjusted time and not the bare
    // clock.
    SetMockTime(1400000000);
    const CTransaction fresh;
    SetMockTime(0);
    EXPECT_EQ(fresh.nTime, static_cast<uint32_t>(1400000000 + GetTimeOffset()));
    EXPECT_EQ(fresh.nLockTime, 0u);
    EXPECT_TRUE(fresh.IsNull());
    const CMerkleTx mtx(SmallTx());
    EXPECT_EQ(mtx.nIndexInBlock, -1);
    EXPECT_TRUE(mtx.hashBlock == 0);
    EXPECT_FALSE(mtx.fPathVerified);
    const CBlock block;
    EXPECT_EQ(block.nVersion, 6);
    EXPECT_TRUE(block.IsNull());

    // Outpoints order by hash value, then by index.
    std::set<COutPoint> points = {COutPoint(uint256(2), 0), COutPoint(uint256(1), 5), COutPoint(uint256(1), 3)};
    // A std::set iterates in the order of operator<, so copying it out shows that order. Index 0
    // under hash 2 comes last even though it is the smallest index.
    std::vector<COutPoint> ordered(points.begin(), points.end());
    EXPECT_EQ(ordered, (std::vector<COutPoint>{COutPoint(uint256(1), 3), COutPoint(uint256(1), 5), COutPoint(uint256(2), 0)}));
}

TEST(RecordsTest, MerkleTransactionRoundTrip)
{
    CMerkleTx mtx(SmallTx());
    mtx.hashBlock = HashOf(3);
    mtx.vMerklePath = {HashOf(4), HashOf(5)};
    mtx.nIndexInBlock = 1;
    CDataStream ss(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << mtx;
    // After the transaction come the block hash (32), the path count (1), two path hashes (64) and
    // the index (4): 77 + 101 = 178 bytes here. The sum leaves no room for fPathVerified, so that
    // flag is not stored.
    EXPECT_EQ(ss.size(), GetSerializeSize(static_cast<const CTransaction&>(mtx), STREAM_TYPE_DISK, 0) + 32 + 1 + 64 + 4);

    std::vector<CMerkleTx> vBack;
    CDataStream list(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    // Two equal records in a row check that the first read stops exactly at its end; a byte too
    // many or too few would garble the second, which is the one examined below.
    list << std::vector<CMerkleTx>{mtx, mtx};
    list >> vBack;
    ASSERT_EQ(vBack.size(), 2u);
    EXPECT_TRUE(static_cast<const CTransaction&>(vBack[1]) == mtx);
    EXPECT_EQ(vBack[1].hashBlock, mtx.hashBlock);
    EXPECT_EQ(vBack[1].vMerklePath, mtx.vMerklePath);
    EXPECT_EQ(vBack[1].nIndexInBlock, 1);
}

TEST(RecordsTest, BlockBodyDependsOnTheStreamType)
{
    const CBlock block = SampleBlock();
    CDataStream full(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    full << block;
    // The header takes 80 bytes, the transactions 1 + 2 * 77 = 155, and the signature its length
    // byte plus 3 bytes: 239 in all.
    EXPECT_EQ(full.size(), 80 + GetSerializeSize(block.vtx, STREAM_TYPE_DISK, 0) + 4);

    // The id is HashSph of the first 80 bytes; the body does not enter it.
    const std::vector<unsigned char> bytes = StreamBytes(full);
    EXPECT_EQ(block.GetHash(), HashSph(bytes.data(), bytes.data() + 80));
    CBlock unsigned_ = block;
    unsigned_.vchBlockSig.clear();
    EXPECT_EQ(unsigned_.GetHash(), block.GetHash());

    // The header alone under the hash and header-only flags; reading it empties the body.
    for (int nType : {static_cast<int>(STREAM_TYPE_HASH), STREAM_TYPE_DISK | STREAM_TYPE_HEADER_ONLY}) {
        CDataStream header(nType, CLIENT_NUMERIC_VERSION);
        header << block;
        EXPECT_EQ(StreamBytes(header), std::vector<unsigned char>(bytes.begin(), bytes.begin() + 80));
        // Starts as a copy with a full body, because the checks for an empty body would prove
        // nothing on a block that was empty before the read.
        CBlock back = block;
        header >> back;
        EXPECT_TRUE(back.vtx.empty());
        EXPECT_TRUE(back.vchBlockSig.empty());
        EXPECT_EQ(back.GetHash(), block.GetHash());
    }

    CBlock back;
    full >> back;
    ASSERT_EQ(back.vtx.size(), 2u);
    // The second transaction is the one with nLockTime 8, so this also confirms the order.
    EXPECT_TRUE(back.vtx[1] == block.vtx[1]);
    EXPECT_EQ(back.vchBlockSig, block.vchBlockSig);
    EXPECT_EQ(back.nNonce, 42u);

    // A block file holds the same bytes; a header read switches the file's type.
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    CAutoFile file(f, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    file << block;
    // Writing left the position at the end of the file. C also demands a repositioning call
    // between writing and reading on the same update stream.
    std::rewind(file.handle());
    // The type governs how the next read is interpreted, not what is in the file: the full block
    // is there, but this read takes the header only.
    file.setType(STREAM_TYPE_DISK | STREAM_TYPE_HEADER_ONLY);
    CBlock headerOnly;
    file >> headerOnly;
    EXPECT_EQ(headerOnly.GetHash(), block.GetHash());
    // The header read stopped after 80 bytes, so the full read has to start over from the
    // beginning. The type has to be reset too, or the body would be skipped again.
    std::rewind(file.handle());
    file.setType(STREAM_TYPE_DISK);
    CBlock fromFile;
    file >> fromFile;
    EXPECT_TRUE(fromFile.vtx[0] == block.vtx[0]);
}

TEST(RecordsTest, TruncatedBlockFails)
{
    CDataStream full(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    full << SampleBlock();
    std::vector<unsigned char> bytes = StreamBytes(full);
    // Drops the last byte of the signature. Its length still says 3 while only 2 bytes remain, so
    // header and transactions parse and the failure comes at the very end.
    bytes.pop_back();
    CDataStream cut(bytes, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    CBlock back;
    CQuietLog quiet; // the expected failure logs a stack trace
    EXPECT_THROW(cut >> back, std::ios_base::failure);
}

TEST(RecordsTest, AddressFormsFollowTypeAndVersion)
{
    struct in_addr ipv4;
    ASSERT_EQ(inet_pton(AF_INET, "10.1.2.3", &ipv4), 1);
    // Port 0x1f90 is 8080. It is stored high byte first, as 1f 90, unlike the service bits and the
    // time, which are little-endian.
    CAddress addr(CService(ipv4, 0x1f90), 5);
    addr.nTimeLastSeen = 0x11223344;
    // Has no place in any of the forms below, so the address read back must show 0 here and not
    // 99.
    addr.nLastTryTime = 99;
    EXPECT_TRUE(addr.IsIPv4());
    EXPECT_EQ(addr.GetByte(0), 3u);

    // The part common to all forms, 26 bytes: service bits (8), the IPv4-mapped IPv6 prefix of ten
    // zeros and ff ff (12), the IPv4 address (4) and the port (2).
    const std::vector<unsigned char> tail = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                  0xff, 0xff, 10, 1, 2, 3, 0x1f, 0x90});
    const std::vector<unsigned char> time = Bytes({0x44, 0x33, 0x22, 0x11});
    struct Case {
        int nType;
        int nVersion;
        std::vector<unsigned char> prefix;
    };
    // The disk form has four more bytes ahead of the time. The network form has the time alone,
    // and that only for the newer versions: 70000 has it, 60000 does not. The hash form has
    // neither.
    std::vector<unsigned char> disk = Bytes({0xc6, 0xa3, 0x10, 0x00});
    disk.insert(disk.end(), time.begin(), time.end());
    const Case cases[] = {
        {STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION, disk},
        {STREAM_TYPE_NETWORK, PROTOCOL_VERSION, time},
        {STREAM_TYPE_NETWORK, 70000, time},
        {STREAM_TYPE_NETWORK, 60000, {}},
        {STREAM_TYPE_HASH, PROTOCOL_VERSION, {}},
    };
    for (const Case& c : cases) {
        CDataStream ss(c.nType, c.nVersion);
        ss << addr;
        std::vector<unsigned char> expected = c.prefix;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(StreamBytes(ss), expected) << c.nType << "/" << c.nVersion;

        CAddress back;
        // Stale values that the read must overwrite. In forms without a time, nTimeLastSeen has to
        // become 100000000 and not stay at 1.
        back.nTimeLastSeen = 1;
        back.nServiceBits = 9;
        ss >> back;
        // The cast limits the comparison to address and port; service bits and times are checked
        // one by one below.
        EXPECT_EQ(static_cast<const CService&>(back), static_cast<const CService&>(addr));
        EXPECT_EQ(back.nServiceBits, 5u);
        EXPECT_EQ(back.nTimeLastSeen, c.prefix.empty() ? 100000000u : 0x11223344u);
        EXPECT_EQ(back.nLastTryTime, 0);
    }
}

TEST(RecordsTest, AddressAndInventoryOrders)
{
    CNetAddr a, b;
    a.ipBytes[15] = 0xff;
    b.ipBytes[0] = 0x01;
    EXPECT_TRUE(a < b); // byte-wise, unsigned, from byte 0
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(CService(a, 9) < CService(a, 10));
    // Seen as plain addresses the two are equal, since the port belongs to CService. The casts are
    // needed to select the base class comparison.
    EXPECT_FALSE(static_cast<const CNetAddr&>(CService(a, 9)) < static_cast<const CNetAddr&>(CService(a, 10)));

    // All transaction items come before all block items; equal types order by hash value.
    uint256 high;
    // Byte 31 is the most significant, so high is far larger than low, whose 0xff in byte 0 makes
    // only 255. A comparison starting at byte 0 would order them the other way round.
    high.begin()[31] = 1;
    uint256 low;
    low.begin()[0] = 0xff;
    // Type -1 must sort first, which holds only if types are compared as signed numbers; as
    // unsigned it would be the largest and come last.
    std::vector<CInv> items = {CInv(INV_BLOCK, low), CInv(INV_TX, high), CInv(INV_TX, low), CInv(-1, high)};
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<CInv>{CInv(-1, high), CInv(INV_TX, low), CInv(INV_TX, high), CInv(INV_BLOCK, low)}));
    // An item must not be less than itself: std::sort requires a strict ordering.
    EXPECT_FALSE(CInv(INV_TX, low) < CInv(INV_TX, low));

    CDataStream ss(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ss << items;
    // One count byte, then 4 bytes of type and 32 of hash per item: 145 bytes.
    EXPECT_EQ(ss.size(), 1u + 4 * 36);
    std::vector<CInv> back;
    ss >> back;
    EXPECT_EQ(back, items);

    EXPECT_EQ(CInv("block", high).type, INV_BLOCK);
    // The text shows the first 20 of the 64 hex digits, which are 01 and 18 zeros for this hash.
    EXPECT_EQ(CInv(INV_TX, high).ToString(), "tx 01" + std::string(18, '0'));
    // An item of unknown type can be built and queried; it throws only when its command name is
    // asked for. An unknown name, by contrast, already fails in the constructor.
    EXPECT_FALSE(CInv(3, high).IsKnownType());
    EXPECT_THROW(CInv("filter", high), std::out_of_range);
    EXPECT_THROW(CInv(3, high).GetCommand(), std::out_of_range);
}

TEST(RecordsTest, KnownTransactionForms)
{
    CTransaction empty;
    empty.nTime = 0x11223344;
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss << empty;
    EXPECT_EQ(HexStr(StreamBytes(ss)), "01000000" "44332211" "00" "00" "00000000");

    // The genesis coinbase: a push of 0, a push of 42 and the 20 bytes of text.
    CTransaction coinbase;
    coinbase.nTime = 1448956800;
    // A default input has a null outpoint, which is written as 32 zero bytes and index ffffffff,
    // followed by the script and sequence ffffffff.
    coinbase.vin.resize(1);
    const std::string strText = "QRV to the tree top!";
    // The pushes take 1, 2 and 21 bytes: 00, then 01 2a, then 14 and the text. Together they are
    // 24 bytes, the 0x18 in front of the script in the expected hex.
    coinbase.vin[0].scriptSig = CScript() << 0 << CBigNum(42) << std::vector<unsigned char>(strText.begin(), strText.end());
    coinbase.vout.push_back(CTxOut(0, CScript()));
    CDataStream genesis(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    genesis << coinbase;
    EXPECT_EQ(genesis.size(), 88u);
    EXPECT_EQ(HexStr(StreamBytes(genesis)),
              "0100000080535d5601" + std::string(64, '0') + "ffffffff18" "00012a14" "51525620746f20746865207472656520746f7021"
              "ffffffff01" "0000000000000000" "00" "00000000");
    EXPECT_EQ(coinbase.GetHash().GetHex(), "871e19bc0676360216a622bc2b6e2bc0dbd85a56a5e21ae67e7a2b1bc2aa2b97");
    EXPECT_TRUE(coinbase.IsCoinBase());
    EXPECT_FALSE(coinbase.IsCoinStake());

    CBlock block;
    block.vtx.push_back(coinbase);
    CDataStream blockBytes(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    blockBytes << block;
    // 80 + 1 + 88 + 1 = 170. The last byte, at index 169, is the zero length of the signature.
    EXPECT_EQ(blockBytes.size(), 170u); // header, count, transaction, empty signature
    EXPECT_EQ(blockBytes[169], 0);
}

TEST(RecordsTest, KindsOfTransactionAndBlock)
{
    const CTxIn spend(COutPoint(HashOf(1), 0));
    const CTxOut pay(5, CScript() << OP_1);
    // A coinbase needs exactly one input, a null one, and at least one output. A coinstake needs a
    // non-null first input and at least two outputs, the first of them empty; later inputs may be
    // null. Each failing case breaks one of these conditions, except the ordinary one, which
    // misses several.
    struct {
        const char* name;
        std::vector<CTxIn> vin;
        std::vector<CTxOut> vout;
        bool fCoinBase, fCoinStake;
    } const cases[] = {
        {"coinbase", {CTxIn()}, {pay}, true, false},
        {"coinbase without outputs", {CTxIn()}, {}, false, false},
        {"two null inputs", {CTxIn(), CTxIn()}, {pay}, false, false},
        {"coinstake", {spend}, {CTxOut(0, CScript()), pay}, false, true},
        {"coinstake of two inputs", {spend, CTxIn()}, {CTxOut(0, CScript()), pay, pay}, false, true},
        {"first output not empty", {spend}, {pay, CTxOut(0, CScript())}, false, false},
        {"one output", {spend}, {CTxOut(0, CScript())}, false, false},
        {"null first input", {CTxIn(), spend}, {CTxOut(0, CScript()), pay}, false, false},
        {"ordinary", {spend}, {pay}, false, false},
    };
    for (const auto& c : cases) {
        CTransaction tx;
        tx.vin = c.vin;
        tx.vout = c.vout;
        EXPECT_EQ(tx.IsCoinBase(), c.fCoinBase) << c.name;
        EXPECT_EQ(tx.IsCoinStake(), c.fCoinStake) << c.name;

        CBlock block;
        // The block's kind is decided by its second transaction, so slot 0 gets a mere
        // placeholder. With only that one present the block is not proof of stake.
        block.vtx.resize(1);
        EXPECT_FALSE(block.IsProofOfStake());
        block.vtx.push_back(tx);
        EXPECT_EQ(block.IsProofOfStake(), c.fCoinStake) << c.name;
        EXPECT_EQ(block.IsProofOfWork(), !c.fCoinStake) << c.name;
    }

    // Equal hashes order by index, 0xFFFFFFFF last; hashes by value, so the first
    // stored byte is the least significant.
    uint256 a, b;
    a.begin()[0] = 1;
    b.begin()[0] = 2;
    EXPECT_TRUE(COutPoint(a, 0xfffffffe) < COutPoint(a, 0xffffffff));
    // Fails if the index is compared as a signed number, since 0xffffffff would then be -1 and
    // sort before 0.
    EXPECT_FALSE(COutPoint(a, 0xffffffff) < COutPoint(a, 0));
    EXPECT_TRUE(COutPoint(a, 5) < COutPoint(b, 0));
    b.begin()[31] = 0;
    // Byte 31 now outweighs byte 0: a becomes larger than b although its first byte, 1, is still
    // smaller than 2.
    a.begin()[31] = 1;
    EXPECT_TRUE(COutPoint(b, 5) < COutPoint(a, 0));
}

TEST(RecordsTest, TextForms)
{
    SetMockTime(0);
    CTransaction tx;
    tx.nTime = 0xfffffffe;
    tx.nLockTime = 0xffffffff;
    // Under a null outpoint the script is printed as raw hex, including the push length: 00 for
    // OP_0, then 02 abcd.
    tx.vin.push_back(CTxIn(COutPoint(), CScript() << OP_0 << std::vector<unsigned char>{0xab, 0xcd}));
    // The ordinary input shows the pushed data without its length byte 1e, cut to 24 hex digits.
    tx.vin.push_back(CTxIn(COutPoint(HashOf(1), 3), CScript() << std::vector<unsigned char>(30, 0x11), 7));
    tx.vout.push_back(CTxOut(0, CScript()));
    // Only the output with value 0 and no script counts as empty. This one has a script of 5 bytes
    // and the next has none but a value of 5; both print as errors, while the 8-byte script of the
    // last is shown in full.
    tx.vout.push_back(CTxOut(0, CScript() << std::vector<unsigned char>(4, 1)));
    tx.vout.push_back(CTxOut(5, CScript()));
    tx.vout.push_back(CTxOut(150000000, CScript() << OP_DUP << OP_HASH160 << std::vector<unsigned char>(4, 1) << OP_CHECKSIG));

    const std::string strHash1 = HashOf(1).GetHex().substr(0, 10);
    EXPECT_EQ(tx.vin[0].ToString(), "CTxIn(COutPoint(0000000000, 4294967295), coinbase 0002abcd)");
    EXPECT_EQ(tx.vin[1].ToString(), "CTxIn(COutPoint(" + strHash1 + ", 3), scriptSig=" + std::string(24, '1') + ", nSequence=7)");
    EXPECT_EQ(tx.vout[0].ToString(), "CTxOut(empty)");
    EXPECT_EQ(tx.vout[1].ToString(), "CTxOut(error)");
    EXPECT_EQ(tx.vout[2].ToString(), "CTxOut(error)");
    // The four pushed bytes 01 01 01 01 are printed as the number 0x01010101, which is 16843009,
    // unlike the 30-byte push above, which appears as hex.
    EXPECT_EQ(tx.vout[3].ToString(), "CTxOut(nValue=1.50, scriptPubKey=OP_DUP OP_HASH160 16843009 OP_CHECKSIG)");

    // nTime and nLockTime are printed as signed numbers, so 0xfffffffe appears as -2 and
    // 0xffffffff as -1.
    EXPECT_EQ(tx.ToString(), "CTransaction(hash=" + tx.GetHash().GetHex().substr(0, 10) +
                                 ", nTime=-2, ver=1, vin.size=2, vout.size=4, nLockTime=-1)\n"
                                 "    " + tx.vin[0].ToString() + "\n    " + tx.vin[1].ToString() + "\n"
                                 "    CTxOut(empty)\n    CTxOut(error)\n    CTxOut(error)\n    " + tx.vout[3].ToString() + "\n");
    // What remains is one null input, an empty first output and a second one that pays. That makes
    // a coinbase, and giving the input a real outpoint is enough to turn it into a coinstake.
    tx.vin.resize(1);
    tx.vout.resize(1);
    tx.vout.push_back(CTxOut(5, CScript() << OP_1));
    EXPECT_EQ(tx.ToString().substr(0, 9), "Coinbase(");
    tx.vin[0].prevout = COutPoint(HashOf(1), 0);
    EXPECT_EQ(tx.ToString().substr(0, 10), "Coinstake(");
}

TEST(RecordsTest, LongScriptsAreReadInPieces)
{
    CTxOut out(1, CScript());
    out.scriptPubKey.assign(6000000, 0x51);
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << out;
    CTxOut back;
    ss >> back;
    EXPECT_EQ(back.scriptPubKey, out.scriptPubKey);

    // A declared length of 6,000,000 with 10 bytes behind it fails in the first piece.
    CDataStream forged(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    forged << int64_t(1);
    WriteCompactSize(forged, 6000000);
    // The vector writes its own length byte before its 9 elements, which gives the 10 bytes behind
    // the forged length.
    forged << std::vector<unsigned char>(9, 0x51);
    CQuietLog quiet; // the expected failure logs a stack trace
    EXPECT_THROW(forged >> back, std::ios_base::failure);
}
