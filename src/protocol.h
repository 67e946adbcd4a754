// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_PROTOCOL_H
#define QUORVANE_PROTOCOL_H

// The records peers exchange: the 24-byte header that frames every message,
// addresses with their service bits and last-seen time, and inventory items.

#include "netbase.h"
#include "serialize.h"
#include "uint256.h"

#include <cstdint>
#include <string>

/** The network magic that starts every message and peers.dat: 21 24 62 47 on
 *  both networks. Writable so that start-up can set it for the test network. */
extern unsigned char pchMessageStart[4];

/** The 24-byte message header: the magic, a 12-byte NUL-padded ASCII command,
 *  the payload size (u32 little-endian) and the first 4 bytes of the payload's
 *  double SHA-256. The payload follows it directly. */
class CMessageHeader
{
public:
    enum {
        MESSAGE_START_SIZE = 4,
        COMMAND_SIZE = 12,
        MESSAGE_SIZE_SIZE = 4,
        CHECKSUM_SIZE = 4,

        MESSAGE_SIZE_OFFSET = MESSAGE_START_SIZE + COMMAND_SIZE,
        CHECKSUM_OFFSET = MESSAGE_SIZE_OFFSET + MESSAGE_SIZE_SIZE,
        HEADER_SIZE = CHECKSUM_OFFSET + CHECKSUM_SIZE,
    };

    char pchMessageStart[MESSAGE_START_SIZE];
    char pchCommandName[COMMAND_SIZE];
    uint32_t nMessageSize;
    /** The checksum's 4 bytes in hash order, read as a little-endian number, so
     *  that it serializes back to the same bytes. */
    uint32_t nChecksum;

    /** An unfilled header: the command's second byte is 0x01 after a NUL, so it
     *  fails IsValid until a read fills it. */
    CMessageHeader();
    /** The command is copied like strncpy with 12 bytes: a longer text is cut,
     *  a shorter one padded with NULs. The checksum is 0. */
    CMessageHeader(const char* pszCommand, unsigned int nMessageSizeIn);

    /** The command up to its first NUL, or all 12 bytes when there is none. */
    std::string GetCommand() const;
    /** The magic matches, the command is printable ASCII (0x20..0x7E) followed
     *  only by NULs, and the size is at most MAX_SIZE (logged when above, unless
     *  fLogSize is false: the caller then logs it under its own limit). */
    bool IsValid(bool fLogSize = true) const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(FLATDATA(pchMessageStart));
        READWRITE(FLATDATA(pchCommandName));
        READWRITE(nMessageSize);
        READWRITE(nChecksum);
    }
    ADD_SERIALIZE_METHODS
};

/** The header checksum of a payload: the first 4 bytes of its double SHA-256 as
 *  CMessageHeader::nChecksum holds them. An empty payload gives 5D F6 E0 E2. */
uint32_t MessageChecksum(const unsigned char* pbegin, const unsigned char* pend);

/** Service bit of a node that serves the full block chain. */
static const uint64_t SERVICE_FULL_NODE = 1;

/** From this stream version on, a network address carries its last-seen time on the wire. */
static const int ADDR_TIME_MIN_VERSION = 70000;

/** A peer address as peers exchange it. On disk it is 34 bytes (stream version,
 *  time, services, address, port); on the wire 30 bytes from stream version
 *  70000 on, 26 below it and when hashed. Reading starts from the defaults, so a
 *  time absent from the stream reads as 100000000. */
class CAddress : public CService
{
public:
    uint64_t nServiceBits;
    uint32_t nTimeLastSeen;
    int64_t nLastTryTime; // in memory only

    CAddress() { Init(); }
    explicit CAddress(const CService& ipIn, uint64_t nServiceBitsIn = SERVICE_FULL_NODE) : CService(ipIn)
    {
        Init();
        nServiceBits = nServiceBitsIn;
    }

    void Init()
    {
        nServiceBits = SERVICE_FULL_NODE;
        nTimeLastSeen = 100000000;
        nLastTryTime = 0;
    }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        if (ser_action.ForRead()) Init();
        if (nType & STREAM_TYPE_DISK) {
            // The record's own version: written as the stream's, read and discarded.
            int32_t nRecordVersion = nVersion;
            READWRITE(nRecordVersion);
        }
        if ((nType & STREAM_TYPE_DISK) || (nVersion >= ADDR_TIME_MIN_VERSION && !(nType & STREAM_TYPE_HASH)))
            READWRITE(nTimeLastSeen);
        READWRITE(nServiceBits);
        READWRITE(*static_cast<CService*>(this));
    }
    ADD_SERIALIZE_METHODS
};

/** Inventory item types. */
enum {
    INV_TX = 1,
    INV_BLOCK = 2,
};

/** An inventory item: a type and the hash of a transaction or block; 36 bytes on
 *  the wire. Ordered by type (signed), then by hash as a 256-bit number. */
class CInv
{
public:
    int32_t type;
    uint256 hashItem;

    CInv() : type(0) {}
    CInv(int32_t typeIn, const uint256& hashIn) : type(typeIn), hashItem(hashIn) {}
    /** From a command word: "tx" or "block"; any other word throws std::out_of_range. */
    CInv(const std::string& strType, const uint256& hashIn);

    bool IsKnownType() const { return type == INV_TX || type == INV_BLOCK; }
    /** "tx" or "block"; throws std::out_of_range for any other type. */
    const char* GetCommand() const;
    /** The command (or "type=N" for an unknown type) and the first 20 hex digits
     *  of the hash. Never throws: peers send items of any type, and a log line
     *  must not end the handler that writes it. */
    std::string ToString() const;
    void print() const;

    friend bool operator<(const CInv& a, const CInv& b)
    {
        return a.type < b.type || (a.type == b.type && a.hashItem < b.hashItem);
    }
    friend bool operator==(const CInv& a, const CInv& b) { return a.type == b.type && a.hashItem == b.hashItem; }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(type);
        READWRITE(hashItem);
    }
    ADD_SERIALIZE_METHODS
};

#endif // QUORVANE_PROTOCOL_H
