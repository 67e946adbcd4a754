// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_NETBASE_H
#define QUORVANE_NETBASE_H

// Network addresses: every address is held in the 16-byte IPv6 form, IPv4
// addresses mapped into it, and a CService adds a port.

#include "serialize.h"

#include <cstdint>
#include <cstring>

#include <netinet/in.h>

/** The IPv4-mapped prefix ::ffff:0:0/96; the IPv4 address is bytes 12..15. */
extern const unsigned char pchIPv4[12];

/** A network address as 16 bytes in network byte order (byte 0 most
 *  significant); all zero by default. Serialized as the 16 bytes. */
class CNetAddr
{
public:
    unsigned char ipBytes[16];

    CNetAddr() { Init(); }
    explicit CNetAddr(const struct in_addr& ipv4Addr);
    explicit CNetAddr(const struct in6_addr& ipv6Addr);

    void Init() { std::memset(ipBytes, 0, sizeof(ipBytes)); }
    void SetIP(const CNetAddr& ip) { std::memcpy(ipBytes, ip.ipBytes, sizeof(ipBytes)); }

    bool IsIPv4() const { return std::memcmp(ipBytes, pchIPv4, sizeof(pchIPv4)) == 0; }

    /** Byte 15 - n: n counts from the least significant end. */
    unsigned int GetByte(int n) const { return ipBytes[15 - n]; }

    friend bool operator==(const CNetAddr& a, const CNetAddr& b) { return std::memcmp(a.ipBytes, b.ipBytes, 16) == 0; }
    friend bool operator!=(const CNetAddr& a, const CNetAddr& b) { return !(a == b); }
    /** Byte-wise unsigned order of the 16 bytes. */
    friend bool operator<(const CNetAddr& a, const CNetAddr& b) { return std::memcmp(a.ipBytes, b.ipBytes, 16) < 0; }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(FLATDATA(ipBytes));
    }
    ADD_SERIALIZE_METHODS
};

/** An address and a port in host byte order (0 when unset). Serialized as the
 *  16 address bytes and the port as 2 bytes, most significant first. */
class CService : public CNetAddr
{
public:
    unsigned short nPort;

    CService() : nPort(0) {}
    CService(const CNetAddr& ip, unsigned short portIn) : CNetAddr(ip), nPort(portIn) {}
    CService(const struct in_addr& ipv4Addr, unsigned short portIn) : CNetAddr(ipv4Addr), nPort(portIn) {}
    CService(const struct in6_addr& ipv6Addr, unsigned short portIn) : CNetAddr(ipv6Addr), nPort(portIn) {}

    void Init()
    {
        CNetAddr::Init();
        nPort = 0;
    }
    unsigned short GetPort() const { return nPort; }
    void SetPort(unsigned short portIn) { nPort = portIn; }

    friend bool operator==(const CService& a, const CService& b)
    {
        return static_cast<const CNetAddr&>(a) == static_cast<const CNetAddr&>(b) && a.nPort == b.nPort;
    }
    friend bool operator!=(const CService& a, const CService& b) { return !(a == b); }
    /** Address order first; equal addresses order by port. */
    friend bool operator<(const CService& a, const CService& b)
    {
        const int c = std::memcmp(a.ipBytes, b.ipBytes, 16);
        return c < 0 || (c == 0 && a.nPort < b.nPort);
    }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(FLATDATA(ipBytes));
        unsigned char portBE[2] = {static_cast<unsigned char>(nPort >> 8), static_cast<unsigned char>(nPort & 0xff)};
        READWRITE(FLATDATA(portBE));
        if (ser_action.ForRead()) nPort = static_cast<unsigned short>((portBE[0] << 8) | portBE[1]);
    }
    ADD_SERIALIZE_METHODS
};

#endif // QUORVANE_NETBASE_H
