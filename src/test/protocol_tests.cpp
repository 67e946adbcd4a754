// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "hash.h"
#include "protocol.h"
#include "serialize.h"
#include "test/test_util.h"
#include "util.h"
#include "version.h"

#include <gtest/gtest.h>

#include <ios>
#include <string>
#include <vector>

namespace {

// A header as it arrives: the magic, 12 command bytes, a size and a zero checksum.
CMessageHeader ReadHeader(const Bytes& command, uint32_t nSize, const Bytes& magic = {0x21, 0x24, 0x62, 0x47})
{
    // Builds the 24 bytes by growing the buffer to fixed offsets: resizing to 16 pads the command
    // with NULs after the 4-byte magic, and resizing to 24 adds the zero checksum. A command over
    // 12 bytes would be cut.
    Bytes wire = magic;
    wire.insert(wire.end(), command.begin(), command.end());
    wire.resize(16, 0);
    // Little-endian: 0x2000001 goes out as 01 00 00 02.
    for (int i = 0; i < 4; i++) wire.push_back(static_cast<unsigned char>(nSize >> (8 * i)));
    wire.resize(24, 0);
    CDataStream ss(wire, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    CMessageHeader hdr;
    ss >> hdr;
    EXPECT_TRUE(ss.empty());
    return hdr;
}

Bytes Command(const std::string& str) { return Bytes(str.begin(), str.end()); }

} // namespace

TEST(MessageHeader, Validity)
{
    // A NUL ends the command, and what follows it must be NUL as well; the 1 after the 0 breaks
    // that rule.
    Bytes verackThenJunk = Command("verack");
    verackThenJunk.push_back(0);
    verackThenJunk.push_back(1);
    // The rows pair each limit with its neighbour: 0x20 and 0x7E pass while 0x1F and 0x7F fail,
    // and size 0x2000000 passes while 0x2000001 fails. The literal "ver\xC3" "ack" is split
    // because a hex escape would otherwise take in the letters a and c.
    const struct {
        const char* pszCase;
        Bytes command;
        uint32_t nSize;
        bool fValid;
    } rows[] = {
        {"version", Command("version"), 100, true},
        {"all NUL", {}, 0, true},
        {"12 letters", Command("abcdefghijkl"), 0, true},
        {"printable edges", Command(" ~"), 0, true},
        {"NUL then 0x01", verackThenJunk, 0, false},
        {"byte 0xC3", Command("ver\xC3" "ack"), 0, false},
        {"byte 0x7F", Command("ver\x7F"), 0, false},
        {"byte 0x1F", Command("\x1Fping"), 0, false},
        {"size at MAX_SIZE", Command("block"), 0x2000000, true},
        {"size above MAX_SIZE", Command("block"), 0x2000001, false},
        {"size all ones", Command("block"), 0xFFFFFFFF, false},
    };
    for (const auto& row : rows) EXPECT_EQ(ReadHeader(row.command, row.nSize).IsValid(), row.fValid) << row.pszCase;

    EXPECT_FALSE(ReadHeader(Command("version"), 0, {0xF9, 0xBE, 0xB4, 0xD9}).IsValid());
    EXPECT_FALSE(CMessageHeader().IsValid()); // unfilled
    // Twelve letters leave no NUL in the field, so GetCommand has to stop at the field's end by
    // itself.
    EXPECT_EQ(ReadHeader(Command("abcdefghijkl"), 0).GetCommand(), "abcdefghijkl");
    // GetCommand can be used on a header that IsValid refuses, and returns the text before the
    // first NUL.
    EXPECT_EQ(ReadHeader(verackThenJunk, 0).GetCommand(), "verack");

    // Only the oversize refusal is logged, with the command and the size.
    const std::string strLog = CaptureLog([&] { ReadHeader(Command("block"), 0x2000001).IsValid(); });
    // The whole log is compared, so an extra line would fail too. 33554433 is 0x2000001 in
    // decimal.
    EXPECT_EQ(strLog, "CMessageHeader::IsValid() : (block, 33554433 bytes) nMessageSize > MAX_SIZE\n");
}

TEST(MessageHeader, WireFormAndEmptyPayloadChecksum)
{
    CMessageHeader hdr("ping", 0);
    // An empty payload is a pair of equal pointers, here both null. Its checksum is not zero: the
    // expected bytes below end in 5D F6 E0 E2.
    hdr.nChecksum = MessageChecksum(nullptr, nullptr);
    CDataStream ss(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ss << hdr;
    const Bytes expected = {0x21, 0x24, 0x62, 0x47, 'p', 'i', 'n', 'g', 0, 0, 0, 0, 0, 0, 0, 0,
                            0,    0,    0,    0,    0x5D, 0xF6, 0xE0, 0xE2};
    EXPECT_EQ(Bytes(ss.begin(), ss.end()), expected);
    ASSERT_EQ(ss.size(), static_cast<size_t>(CMessageHeader::HEADER_SIZE));

    CMessageHeader back;
    ss >> back;
    EXPECT_TRUE(back.IsValid());
    EXPECT_EQ(back.GetCommand(), "ping");
    EXPECT_EQ(back.nMessageSize, 0u);
    EXPECT_EQ(back.nChecksum, hdr.nChecksum);

    // The checksum bytes are those at the front of the payload's double SHA-256.
    const unsigned char payload[] = {'a', 'b', 'c'};
    const uint256 hash = Hash(payload, payload + 3);
    CMessageHeader withPayload("tx", 3);
    withPayload.nChecksum = MessageChecksum(payload, payload + 3);
    CDataStream ss2(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ss2 << withPayload;
    // The checksum is the last field, so the range from its offset to the end is exactly four
    // bytes.
    EXPECT_EQ(Bytes(ss2.begin() + CMessageHeader::CHECKSUM_OFFSET, ss2.end()), Bytes(hash.begin(), hash.begin() + 4));
    // The low byte of the size comes first, so a payload of 3 bytes shows as 3 at the field's
    // offset.
    EXPECT_EQ(ss2[CMessageHeader::MESSAGE_SIZE_OFFSET], 3);

    // A command of 12 characters or more fills the field without a NUL.
    EXPECT_EQ(CMessageHeader("checkorder12345", 0).GetCommand(), "checkorder12");
    EXPECT_TRUE(CMessageHeader("checkorder12345", 0).IsValid());

    // A header cut short is a stream failure.
    CDataStream shortStream(Bytes(expected.begin(), expected.begin() + 23), STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    // Its input is 23 bytes, one short of a full header, so the read runs out inside the checksum.
    CMessageHeader cut;
    EXPECT_THROW(shortStream >> cut, std::ios_base::failure);
}

TEST(Inventory, TextOfUnknownTypesDoesNotThrow)
{
    uint256 hash;
    // The text prints the hash from its last byte down and stops after 20 digits. Byte 31
    // therefore appears first, as "ab", followed by 18 zeros.
    hash.begin()[31] = 0xAB;
    const std::string strHash = "ab" + std::string(18, '0');
    EXPECT_EQ(CInv(INV_BLOCK, hash).ToString(), "block " + strHash);
    EXPECT_EQ(CInv(3, hash).ToString(), "type=3 " + strHash);
    EXPECT_EQ(CInv(-7, hash).ToString(), "type=-7 " + strHash);
    EXPECT_EQ(CInv().ToString(), "type=0 " + std::string(20, '0'));

    // The command stays strict, with the texts the message loop logs.
    for (int type : {0, 3, -1}) {
        try {
            CInv(type, hash).GetCommand();
            // Reached only if GetCommand did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "type " << type << " has no command";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "CInv::GetCommand() : type=" + std::to_string(type) + " unknown type");
        }
    }
    try {
        // The constructor that takes a word refuses an unknown one at once, while the numeric one
        // above accepts any of the types tried and leaves the refusal to GetCommand.
        CInv("filterload", hash);
        ADD_FAILURE() << "unknown word accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "CInv::CInv(string, uint256) : unknown type 'filterload'");
    }
}
