// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_PROTOCOL_H
#define QUORVANE_PROTOCOL_H

// The records peers exchange: addresses with their service bits and last-seen
// time, and inventory items.

#include "netbase.h"
#include "serialize.h"
#include "uint256.h"

#include <cstdint>
#include <string>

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
    /** The command and the first 20 hex digits of the hash; throws like GetCommand. */
    std::string ToString() const;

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
