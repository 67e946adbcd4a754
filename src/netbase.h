// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_NETBASE_H
#define QUORVANE_NETBASE_H

// Network addresses: every address is held in the 16-byte IPv6 form, IPv4
// addresses mapped into it and Tor and I2P names under two fixed prefixes, and a
// CService adds a port. Below the address types: name lookup, the SOCKS proxy
// table and outbound TCP connections, direct or through a proxy.

#include "serialize.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>

/** The networks an address can belong to; NET_MAX sizes the per-network tables. */
enum Network {
    NET_UNROUTABLE = 0,
    NET_IPV4,
    NET_IPV6,
    NET_TOR,
    NET_I2P,

    NET_MAX,
};

/** The IPv4-mapped prefix ::ffff:0:0/96; the IPv4 address is bytes 12..15. */
extern const unsigned char pchIPv4[12];
/** OnionCat, fd87:d87e:eb43::/48: the 10 bytes after it are a Tor name. */
extern const unsigned char pchOnionCat[6];
/** GarliCat, fd60:db4d:ddb5::/48: the 10 bytes after it are an I2P name. */
extern const unsigned char pchGarliCat[6];
/** RFC 6052 well-known prefix 64:ff9b::/96 of IPv4-embedded addresses. */
extern const unsigned char pchRFC6052[12];
/** RFC 6145 prefix ::ffff:0:0:0/96 of IPv4-translated addresses. */
extern const unsigned char pchRFC6145[12];
/** The IPv6 loopback address ::1. */
extern const unsigned char pchLocal[16];

/** A network address as 16 bytes in network byte order (byte 0 most
 *  significant); all zero by default. Serialized as the 16 bytes. A plain value:
 *  no shared state, no lock needed. */
class CNetAddr
{
public:
    unsigned char ipBytes[16];

    CNetAddr() { Init(); }
    explicit CNetAddr(const struct in_addr& ipv4Addr);
    explicit CNetAddr(const struct in6_addr& ipv6Addr);
    /** Parses (and with fAllowLookup resolves) the text like LookupHost with one
     *  answer; text that does not parse or resolve leaves the address all zero. */
    explicit CNetAddr(const char* pszIp, bool fAllowLookup = false);
    explicit CNetAddr(const std::string& strIp, bool fAllowLookup = false);

    void Init() { std::memset(ipBytes, 0, sizeof(ipBytes)); }
    void SetIP(const CNetAddr& ip) { std::memcpy(ipBytes, ip.ipBytes, sizeof(ipBytes)); }
    /** Takes a Tor name ("<16 Base32 characters>.onion") or an I2P name
     *  ("<16 Base32 characters>.oc.b32.i2p"). Any other text, or a Base32 part that
     *  is not exactly 10 bytes in 16 characters, returns false and changes nothing. */
    bool SetSpecial(const std::string& strName);

    bool IsIPv4() const;    // ::ffff:0:0/96
    bool IsIPv6() const;    // neither IPv4, Tor nor I2P
    bool IsTor() const;     // OnionCat prefix
    bool IsI2P() const;     // GarliCat prefix
    bool IsRFC1918() const; // IPv4 private: 10/8, 172.16/12, 192.168/16
    bool IsRFC3927() const; // IPv4 link-local 169.254/16
    bool IsRFC3849() const; // IPv6 documentation 2001:db8::/32
    bool IsRFC3964() const; // 6to4 2002::/16
    bool IsRFC6052() const; // IPv4-embedded 64:ff9b::/96
    bool IsRFC4380() const; // Teredo 2001::/32
    bool IsRFC4862() const; // IPv6 link-local fe80::/64
    bool IsRFC4193() const; // IPv6 unique local fc00::/7
    bool IsRFC6145() const; // IPv4-translated ::ffff:0:0:0/96
    bool IsRFC4843() const; // ORCHID 2001:10::/28
    bool IsLocal() const;   // IPv4 0/8 and 127/8, IPv6 ::1
    bool IsMulticast() const;
    /** False for the displaced IPv4-mapped prefix, ::, documentation addresses
     *  and the IPv4 addresses 0.0.0.0 and 255.255.255.255. */
    bool IsValid() const;
    /** Valid and in none of the private, link-local, local or ORCHID ranges; Tor
     *  and I2P stay routable although they lie inside fc00::/7. */
    bool IsRoutable() const;
    /** NET_UNROUTABLE for an address that is not routable, else its network. */
    enum Network GetNetwork() const;

    /** Tor and I2P names with their suffix, dotted IPv4 for mapped addresses,
     *  the compressed IPv6 text otherwise; never empty. */
    std::string ToStringIP() const;
    std::string ToString() const { return ToStringIP(); }
    /** Logs "CNetAddr(<text>)". */
    void print() const;

    /** Byte 15 - n: n counts from the least significant end. */
    unsigned int GetByte(int n) const { return ipBytes[15 - n]; }
    /** The first 8 bytes of the double SHA-256 of the 16 bytes, little-endian. */
    uint64_t GetHash() const;
    /** False (and nothing written) unless IPv4. */
    bool GetInAddr(struct in_addr* pipv4Addr) const;
    /** The 16 bytes as they stand; always true. */
    bool GetIn6Addr(struct in6_addr* pipv6Addr) const;
    /** The network neighbourhood: a class byte (0 unroutable, 1 IPv4 or an
     *  embedded IPv4 /16, 2 IPv6 /32 or /36, 3 Tor, 4 I2P) and an address prefix.
     *  Addresses with equal groups count as one neighbourhood. */
    std::vector<unsigned char> GetGroup() const;
    /** How well this address suits a partner on pPartner's network (null: no
     *  partner known): 0 unreachable to 6 private, see the score table in the
     *  source. */
    int GetReachabilityFrom(const CNetAddr* pPartner = nullptr) const;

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
    /** The family must be AF_INET (a programming error otherwise). */
    explicit CService(const struct sockaddr_in& addr);
    /** The family must be AF_INET6 (a programming error otherwise). */
    explicit CService(const struct sockaddr_in6& addr);
    /** Parses "host", "host:port" or "[host]:port" like Lookup with one answer;
     *  on failure the service is all zero with port 0. */
    explicit CService(const char* pszIpPort, bool fAllowLookup = false);
    CService(const char* pszIpPort, int portDefault, bool fAllowLookup = false);
    explicit CService(const std::string& strIpPort, bool fAllowLookup = false);
    CService(const std::string& strIpPort, int portDefault, bool fAllowLookup = false);

    void Init()
    {
        CNetAddr::Init();
        nPort = 0;
    }
    unsigned short GetPort() const { return nPort; }
    void SetPort(unsigned short portIn) { nPort = portIn; }
    /** Fills an IPv4 or IPv6 socket address; *addrlen must hold its size and is
     *  set to it. False for Tor and I2P (no socket address exists) and for a buffer
     *  that is too small. */
    bool GetSockAddr(struct sockaddr* paddr, socklen_t* addrlen) const;
    /** AF_INET and AF_INET6 only; any other family returns false and changes nothing. */
    bool SetSockAddr(const struct sockaddr* paddr);
    /** 18 bytes: the address, then the port's high and low byte. */
    std::vector<unsigned char> GetKey() const;

    std::string ToStringPort() const;
    /** "a.b.c.d:port", "name.onion:port", "[v6]:port". */
    std::string ToStringIPPort() const;
    std::string ToString() const { return ToStringIPPort(); }
    void print() const;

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

// ---------------------------------------------------------------------------
// Sockets, name lookup and proxies.

/** A socket descriptor; INVALID_SOCKET (all bits set) when there is none. */
typedef unsigned int SOCKET;
static const SOCKET INVALID_SOCKET = static_cast<SOCKET>(~0u);

/** A proxy and its SOCKS version (0: none, 4 or 5). */
typedef std::pair<CService, int> proxyType;

/** Time-out of a direct connect in milliseconds (default 5000); start-up sets it
 *  from -timeout before the network threads run. Also bounds each read of a
 *  SOCKS handshake, so that a silent proxy cannot hold a thread for ever. */
extern int nConnectTimeout;
/** Whether names may be resolved (-dns); false until start-up sets it. */
extern bool fNameLookup;

/** Closes the socket and sets it to INVALID_SOCKET; false when it was not open
 *  or close failed. */
bool CloseSocket(SOCKET& hSocket);

/** A blocking send of all n bytes, again after an interrupted call; false when
 *  the peer has gone (an error, never SIGPIPE) or the send time-out passed. */
bool SendAll(SOCKET hSocket, const void* pBuf, size_t n);

/** "ipv4", "ipv6", "tor", "i2p" in any ASCII letter case give their network;
 *  anything else NET_UNROUTABLE. */
enum Network ParseNetwork(std::string strNet);
/** Splits "host:port", "[host]:port" or "host" into host and port. A port of
 *  1..65535 is stored in portOut; a number outside that range is cut from the
 *  host but leaves portOut as it was; a colon followed by anything but digits
 *  stays in the host. */
void SplitHostPort(std::string strIn, int& portOut, std::string& hostOut);
/** Resolves a name (at most its first 255 characters, without enclosing
 *  brackets) into at most nMaxSolutions addresses (0: no limit); without
 *  fAllowLookup only addresses in digits and Tor/I2P names succeed. Clears
 *  vIP for a non-empty name; true when at least one address was found. */
bool LookupHost(const char* pszName, std::vector<CNetAddr>& vIP, unsigned int nMaxSolutions = 0,
                bool fAllowLookup = true);
bool LookupHostNumeric(const char* pszName, std::vector<CNetAddr>& vIP, unsigned int nMaxSolutions = 0);
/** Resolves "host[:port]" into services with the text's port or portDefault.
 *  On failure vAddr is left unchanged. */
bool Lookup(const char* pszName, std::vector<CService>& vAddr, int portDefault = 0, bool fAllowLookup = true,
            unsigned int nMaxSolutions = 0);
/** The first answer of the vector form; addr is unchanged on failure. */
bool Lookup(const char* pszName, CService& addr, int portDefault = 0, bool fAllowLookup = true);
bool LookupNumeric(const char* pszName, CService& addr, int portDefault = 0);

/** Sets the SOCKS proxy of a network (version 0 clears it). False for a version
 *  other than 0, 4 or 5 and for version 4 or 5 with an invalid address. net must
 *  lie in 0..NET_MAX-1. Takes cs_proxyInfos briefly. */
bool SetProxy(enum Network net, CService addrProxy, int nSocksVersion = 5);
/** Copies the network's proxy out; false when it has none. */
bool GetProxy(enum Network net, proxyType& proxyInfoOut);
/** True when addr (port ignored) is the proxy of some network. */
bool IsProxy(const CNetAddr& addr);
/** Sets the proxy that resolves names for ConnectSocketByName: version 0 (none)
 *  or 5 with a valid address; anything else returns false. */
bool SetNameProxy(CService addrProxy, int nSocksVersion = 5);
bool HaveNameProxy();
bool GetNameProxy(proxyType& nameproxyInfoOut);

/** Opens a TCP connection to addrConnect, waiting at most nTimeout ms. On
 *  success hSocketRet is connected and blocking; on failure it is INVALID_SOCKET,
 *  the reason is logged and no socket is left open. */
bool ConnectSocketDirectly(const CService& addrConnect, SOCKET& hSocketRet, int nTimeout = nConnectTimeout);
/** Connects through the proxy of the destination's network when there is one
 *  (SOCKS4 for IPv4 destinations, SOCKS5 by name), else directly. On failure
 *  hSocketRet is not to be used and no socket is left open. */
bool ConnectSocket(const CService& addrDest, SOCKET& hSocketRet, int nTimeout = nConnectTimeout);
/** Connects to "host[:port]": an address (or, with fNameLookup and no name
 *  proxy, a resolved name) directly or through ConnectSocket; any other name
 *  through the name proxy, which resolves it. addr receives the destination, or
 *  0.0.0.0:0 when only the proxy knows it. */
bool ConnectSocketByName(CService& addr, SOCKET& hSocketRet, const char* pszDest, int portDefault = 0,
                         int nTimeout = nConnectTimeout);

#endif // QUORVANE_NETBASE_H
