// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "netbase.h"

#include "hash.h"
#include "sync.h"
#include "util.h"

#include <cassert>
#include <cerrno>
#include <chrono>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

// Turns text into network addresses, classifies them and opens outbound connections, directly or
// through a SOCKS proxy. An address is always 16 bytes: IPv4 sits behind this 12-byte prefix, Tor
// and I2P names behind prefixes of 6, and the Is... tests read nothing but those bytes. Text
// passes through SplitHostPort and LookupIntern on its way to a CService. ConnectSocket then picks
// the proxy by the address's network, while ConnectSocketByName can leave a name unresolved for
// the name proxy. The proxy settings are shared state, copied out under one lock.
const unsigned char pchIPv4[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
// Six bytes of prefix leave room for the ten bytes of a decoded name. This prefix and the next
// begin with 0xFD, so IsRFC4193 is true for both kinds of address, and IsRoutable has to except
// them.
const unsigned char pchOnionCat[6] = {0xFD, 0x87, 0xD8, 0x7E, 0xEB, 0x43};
const unsigned char pchGarliCat[6] = {0xFD, 0x60, 0xDB, 0x4D, 0xDD, 0xB5};
// Like the IPv4 prefix, this one and the next are 12 bytes long and leave the last four for an
// IPv4 address; GetGroup relies on that.
const unsigned char pchRFC6052[12] = {0x00, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0};
const unsigned char pchRFC6145[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
const unsigned char pchLocal[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

int nConnectTimeout = 5000;
// Consulted by ConnectSocketByName: while false, it accepts digits and Tor or I2P names but asks
// no resolver about other names.
bool fNameLookup = false;

namespace {

// cs_proxyInfos guards proxyInfo and nameproxyInfo; it is held for the copy only,
// never while connecting.
CRecursiveLock cs_proxyInfos("cs_proxyInfos");
// Indexed by Network. The second member is the SOCKS version, and 0, the value at start-up, means
// that no proxy is set.
proxyType proxyInfo[NET_MAX];
proxyType nameproxyInfo;

// Reachability scores of GetReachabilityFrom, higher is better.
enum {
    // The values count up from 0 to 6 and are the very numbers in the table above
    // GetReachabilityFrom, so a new score must go in at its rank and the table must follow.
    REACH_UNREACHABLE = 0,
    REACH_DEFAULT,
    REACH_TEREDO,
    REACH_IPV6_WEAK,
    REACH_IPV4,
    REACH_IPV6_STRONG,
    REACH_PRIVATE,
};

// Pseudo-network classes of the reachability table beside the Network values.
const int NET_UNKNOWN = NET_MAX + 0;
// GetNetwork reports Teredo as NET_IPV6, so the table needs a value of its own. It lies beyond
// NET_MAX and must not be used as an index into proxyInfo.
const int NET_TEREDO = NET_MAX + 1;

// Tor and I2P names are 10 bytes, 16 Base32 characters, before their suffix.
bool DecodeSpecialName(const std::string& strName, size_t nSuffix, std::vector<unsigned char>& vch)
{
    // The caller has already matched the suffix, so the subtraction cannot wrap. 16 characters of
    // 5 bits are 80 bits, the 10 bytes wanted.
    const std::string strBase32 = strName.substr(0, strName.size() - nSuffix);
    if (strBase32.size() != 16) return false;
    vch = DecodeBase32(strBase32.c_str());
    // 16 characters give 10 bytes only when every one of them is in the alphabet.
    return vch.size() == 10;
}

bool EndsWith(const std::string& str, const char* pszSuffix)
{
    const size_t n = std::strlen(pszSuffix);
    // The length test comes first: for a string shorter than the suffix, size() - n would wrap to
    // a huge offset and compare would throw.
    return str.size() >= n && str.compare(str.size() - n, n, pszSuffix) == 0;
}

// Resolves a bare host, without port or brackets. A well-formed Tor or I2P name is decoded first
// and ends the search with one result, as no resolver is needed for it. True guarantees at least
// one entry in vIP, on which callers that take element 0 depend.
bool LookupIntern(const char* pszName, std::vector<CNetAddr>& vIP, unsigned int nMaxSolutions, bool fAllowLookup)
{
    vIP.clear();
    {
        CNetAddr addr;
        if (addr.SetSpecial(std::string(pszName))) {
            vIP.push_back(addr);
            return true;
        }
    }

    struct addrinfo aiHint;
    std::memset(&aiHint, 0, sizeof(aiHint));
    // Without a socket type getaddrinfo may list the same address once for each type, and the
    // duplicates would use up nMaxSolutions.
    aiHint.ai_socktype = SOCK_STREAM;
    aiHint.ai_protocol = IPPROTO_TCP;
    aiHint.ai_family = AF_UNSPEC;
    // Without lookups the resolver must not touch the network: only digits parse.
    aiHint.ai_flags = fAllowLookup ? AI_ADDRCONFIG : AI_NUMERICHOST;
    struct addrinfo* aiRes = nullptr;
    if (getaddrinfo(pszName, nullptr, &aiHint, &aiRes) != 0) return false;

    for (struct addrinfo* aiTrav = aiRes; aiTrav != nullptr; aiTrav = aiTrav->ai_next) {
        // A limit of 0 means no limit.
        if (nMaxSolutions > 0 && vIP.size() >= nMaxSolutions) break;
        // Family and length are both checked before the cast, so entries of other families are
        // passed over.
        if (aiTrav->ai_family == AF_INET && aiTrav->ai_addrlen >= sizeof(sockaddr_in))
            vIP.push_back(CNetAddr(reinterpret_cast<struct sockaddr_in*>(aiTrav->ai_addr)->sin_addr));
        else if (aiTrav->ai_family == AF_INET6 && aiTrav->ai_addrlen >= sizeof(sockaddr_in6))
            vIP.push_back(CNetAddr(reinterpret_cast<struct sockaddr_in6*>(aiTrav->ai_addr)->sin6_addr));
    }
    freeaddrinfo(aiRes);
    return !vIP.empty();
}

// A blocking receive of exactly n bytes; false on a short read, an error or the
// socket's receive time-out.
bool RecvExact(SOCKET hSocket, void* pBuf, size_t n)
{
    size_t nGot = 0;
    while (nGot < n) {
        // Even with MSG_WAITALL a signal can cut a read short, so the loop asks for the rest. A
        // return of 0 is the end of the stream and counts as failure.
        const ssize_t r = recv(hSocket, static_cast<char*>(pBuf) + nGot, n - nGot, MSG_WAITALL);
        if (r > 0)
            nGot += static_cast<size_t>(r);
        else if (!(r < 0 && errno == EINTR))
            return false;
    }
    return true;
}

// Bounds every blocking read and write of a proxy handshake; 0 lifts the bound
// again before the socket is handed on.
void SetHandshakeTimeout(SOCKET hSocket, int nTimeoutMs)
{
    // 1500 ms become 1 second and 500000 microseconds. A timeval of zero means no time limit to
    // the socket layer, which is why 0 lifts the bound. The bound holds for each call, not for the
    // handshake as a whole.
    struct timeval tv;
    tv.tv_sec = nTimeoutMs > 0 ? nTimeoutMs / 1000 : 0;
    tv.tv_usec = nTimeoutMs > 0 ? (nTimeoutMs % 1000) * 1000 : 0;
    setsockopt(hSocket, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    setsockopt(hSocket, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
}

// Expects a blocking socket already connected to the proxy. On failure it closes the socket and
// leaves hSocket invalid, so the caller must not close it again; on success the same socket
// carries the peer's stream.
bool Socks4(const CService& addrDest, SOCKET& hSocket)
{
    OutputDebugStringF("SOCKS4 connecting %s\n", addrDest.ToString().c_str());
    if (!addrDest.IsIPv4()) {
        CloseSocket(hSocket);
        return error("Proxy destination is not IPv4");
    }
    const unsigned short nPort = addrDest.GetPort();
    // Version 4, command 1 for connect, then the port with the high byte first: 8333 goes out as
    // 0x20 0x8D.
    unsigned char pchReq[13] = {0x04, 0x01, static_cast<unsigned char>(nPort >> 8), static_cast<unsigned char>(nPort & 0xff)};
    std::memcpy(pchReq + 4, addrDest.ipBytes + 12, 4);
    // Five bytes, not four: the terminating zero ends the user field of the request. 8 + 5 makes
    // the 13 bytes of pchReq.
    std::memcpy(pchReq + 8, "user", 5);
    if (!SendAll(hSocket, pchReq, sizeof(pchReq))) {
        CloseSocket(hSocket);
        return error("Error sending to proxy");
    }
    unsigned char pchRet[8];
    if (!RecvExact(hSocket, pchRet, sizeof(pchRet))) {
        CloseSocket(hSocket);
        return error("Error reading proxy response");
    }
    // 0x5a is the only reply that grants the request. A plain refusal, 0x5b, fails without a log
    // line, the other codes are logged. The remaining bytes of the reply are not used.
    if (pchRet[1] != 0x5a) {
        CloseSocket(hSocket);
        if (pchRet[1] != 0x5b) OutputDebugStringF("ERROR: Proxy returned error %d\n", static_cast<signed char>(pchRet[1]));
        return false;
    }
    OutputDebugStringF("SOCKS4 connected %s\n", addrDest.ToString().c_str());
    return true;
}

const char* Socks5ReplyText(unsigned char nReply)
{
    switch (nReply) {
    case 0x01: return "Proxy error: general failure";
    case 0x02: return "Proxy error: connection not allowed";
    case 0x03: return "Proxy error: network unreachable";
    case 0x04: return "Proxy error: host unreachable";
    case 0x05: return "Proxy error: connection refused";
    case 0x06: return "Proxy error: TTL expired";
    case 0x07: return "Proxy error: protocol error";
    case 0x08: return "Proxy error: address type not supported";
    default: return "Proxy error: unknown";
    }
}

// RFC 1928 CONNECT by domain name, without authentication; the destination
// travels as a name even when it is an address in digits.
bool Socks5(const std::string& strDest, int port, SOCKET& hSocket)
{
    OutputDebugStringF("SOCKS5 connecting %s\n", strDest.c_str());
    // The length travels in a single byte of the request, so 255 is the most it can state.
    if (strDest.size() > 255) {
        CloseSocket(hSocket);
        return error("Hostname too long");
    }
    // Version 5, one method offered, and that method is 0, no authentication. The proxy has to
    // answer with the same method or the handshake ends.
    const unsigned char pchGreeting[3] = {0x05, 0x01, 0x00};
    if (!SendAll(hSocket, pchGreeting, sizeof(pchGreeting))) {
        CloseSocket(hSocket);
        return error("Error sending to proxy");
    }
    unsigned char pchRet1[2];
    if (!RecvExact(hSocket, pchRet1, sizeof(pchRet1))) {
        CloseSocket(hSocket);
        return error("Error reading proxy response");
    }
    if (pchRet1[0] != 0x05 || pchRet1[1] != 0x00) {
        CloseSocket(hSocket);
        return error("Proxy failed to initialize");
    }
    // Version 5 and command 1. The reserved zero is appended as a character of its own, because a
    // zero inside the literal would end the string there. Address type 3, a domain name, follows.
    std::string strSocks5("\5\1");
    strSocks5 += '\000';
    strSocks5 += '\003';
    // For "example.org" and port 80 the request is 4 header bytes, the length 11, the 11
    // characters and the port bytes 0 and 80: 18 bytes in all.
    strSocks5 += static_cast<char>(strDest.size());
    strSocks5 += strDest;
    strSocks5 += static_cast<char>((port >> 8) & 0xFF);
    strSocks5 += static_cast<char>(port & 0xFF);
    if (!SendAll(hSocket, strSocks5.data(), strSocks5.size())) {
        CloseSocket(hSocket);
        return error("Error sending to proxy");
    }
    // Version, reply code, reserved byte and address type; the type decides how many bytes follow.
    unsigned char pchRet2[4];
    if (!RecvExact(hSocket, pchRet2, sizeof(pchRet2))) {
        CloseSocket(hSocket);
        return error("Error reading proxy response");
    }
    if (pchRet2[0] != 0x05) {
        CloseSocket(hSocket);
        return error("Proxy failed to accept request");
    }
    if (pchRet2[1] != 0x00) {
        CloseSocket(hSocket);
        return error("%s", Socks5ReplyText(pchRet2[1]));
    }
    if (pchRet2[2] != 0x00) {
        CloseSocket(hSocket);
        return error("Error: malformed proxy response");
    }
    // Takes the address the proxy reports, which is read and dropped. A name has at most 255
    // bytes, as its length is one byte, so the buffer holds each of the three forms.
    unsigned char pchRet3[256];
    bool fRead = false;
    switch (pchRet2[3]) {
    case 0x01:
        fRead = RecvExact(hSocket, pchRet3, 4);
        break;
    case 0x04:
        fRead = RecvExact(hSocket, pchRet3, 16);
        break;
    case 0x03:
        // The length byte is passed by value before the second read overwrites it in the same
        // buffer.
        fRead = RecvExact(hSocket, pchRet3, 1) && RecvExact(hSocket, pchRet3, pchRet3[0]);
        break;
    default:
        CloseSocket(hSocket);
        return error("Error: malformed proxy response");
    }
    // Address and port must be consumed to the last byte; anything left in the socket would be
    // taken for the first bytes sent by the peer.
    if (!fRead || !RecvExact(hSocket, pchRet3, 2)) {
        CloseSocket(hSocket);
        return error("Error reading from proxy");
    }
    OutputDebugStringF("SOCKS5 connected %s\n", strDest.c_str());
    return true;
}

} // namespace

// Loops because send may take only part of the buffer. False can therefore come after some bytes
// have gone out, so the stream cannot be reused for a fresh message. MSG_NOSIGNAL turns a closed
// peer into an error return instead of SIGPIPE.
bool SendAll(SOCKET hSocket, const void* pBuf, size_t n)
{
    size_t nSent = 0;
    while (nSent < n) {
        const ssize_t r = send(hSocket, static_cast<const char*>(pBuf) + nSent, n - nSent, MSG_NOSIGNAL);
        if (r > 0)
            nSent += static_cast<size_t>(r);
        else if (!(r < 0 && errno == EINTR))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// CNetAddr

CNetAddr::CNetAddr(const struct in_addr& ipv4Addr)
{
    std::memcpy(ipBytes, pchIPv4, sizeof(pchIPv4));
    std::memcpy(ipBytes + 12, &ipv4Addr, 4);
}

CNetAddr::CNetAddr(const struct in6_addr& ipv6Addr)
{
    std::memcpy(ipBytes, &ipv6Addr, 16);
}

CNetAddr::CNetAddr(const char* pszIp, bool fAllowLookup)
{
    // Init() runs first because a failed lookup is not reported: the object keeps that initial
    // value, and users such as ConnectSocketByName test IsValid() afterwards.
    Init();
    std::vector<CNetAddr> vIP;
    if (LookupHost(pszIp, vIP, 1, fAllowLookup)) *this = vIP[0];
}

CNetAddr::CNetAddr(const std::string& strIp, bool fAllowLookup) : CNetAddr(strIp.c_str(), fAllowLookup) {}

// Bytes are written only after the name has decoded, so a false return leaves the address as it
// was. The length tests demand at least one character before the suffix, and the suffix is matched
// in lower case only.
bool CNetAddr::SetSpecial(const std::string& strName)
{
    std::vector<unsigned char> vch;
    if (strName.size() > 6 && EndsWith(strName, ".onion")) {
        if (!DecodeSpecialName(strName, 6, vch)) return false;
        std::memcpy(ipBytes, pchOnionCat, sizeof(pchOnionCat));
    } else if (strName.size() > 11 && EndsWith(strName, ".oc.b32.i2p")) {
        if (!DecodeSpecialName(strName, 11, vch)) return false;
        std::memcpy(ipBytes, pchGarliCat, sizeof(pchGarliCat));
    } else {
        return false;
    }
    std::memcpy(ipBytes + 6, vch.data(), 10);
    return true;
}

bool CNetAddr::IsIPv4() const { return std::memcmp(ipBytes, pchIPv4, sizeof(pchIPv4)) == 0; }
bool CNetAddr::IsTor() const { return std::memcmp(ipBytes, pchOnionCat, sizeof(pchOnionCat)) == 0; }
bool CNetAddr::IsI2P() const { return std::memcmp(ipBytes, pchGarliCat, sizeof(pchGarliCat)) == 0; }
// Defined by exclusion: whatever lacks the three prefixes is IPv6 here, including Teredo and 6to4
// addresses.
bool CNetAddr::IsIPv6() const { return !IsIPv4() && !IsTor() && !IsI2P(); }

bool CNetAddr::IsRFC1918() const
{
    return IsIPv4() && (ipBytes[12] == 10 || (ipBytes[12] == 172 && ipBytes[13] >= 16 && ipBytes[13] <= 31) ||
                        (ipBytes[12] == 192 && ipBytes[13] == 168));
}

bool CNetAddr::IsRFC3927() const { return IsIPv4() && ipBytes[12] == 169 && ipBytes[13] == 254; }

bool CNetAddr::IsRFC3849() const
{
    return ipBytes[0] == 0x20 && ipBytes[1] == 0x01 && ipBytes[2] == 0x0D && ipBytes[3] == 0xB8;
}

bool CNetAddr::IsRFC3964() const { return ipBytes[0] == 0x20 && ipBytes[1] == 0x02; }
bool CNetAddr::IsRFC6052() const { return std::memcmp(ipBytes, pchRFC6052, sizeof(pchRFC6052)) == 0; }

bool CNetAddr::IsRFC4380() const
{
    return ipBytes[0] == 0x20 && ipBytes[1] == 0x01 && ipBytes[2] == 0x00 && ipBytes[3] == 0x00;
}

bool CNetAddr::IsRFC4862() const
{
    static const unsigned char pchLinkLocal[8] = {0xFE, 0x80, 0, 0, 0, 0, 0, 0};
    return std::memcmp(ipBytes, pchLinkLocal, sizeof(pchLinkLocal)) == 0;
}

// The mask drops the lowest bit, so first bytes 0xFC and 0xFD both match.
bool CNetAddr::IsRFC4193() const { return (ipBytes[0] & 0xFE) == 0xFC; }
bool CNetAddr::IsRFC6145() const { return std::memcmp(ipBytes, pchRFC6145, sizeof(pchRFC6145)) == 0; }

bool CNetAddr::IsRFC4843() const
{
    // Only the upper half of the fourth byte counts: 0x10 to 0x1F match, while the 0x00 of a
    // Teredo address does not.
    return ipBytes[0] == 0x20 && ipBytes[1] == 0x01 && ipBytes[2] == 0x00 && (ipBytes[3] & 0xF0) == 0x10;
}

bool CNetAddr::IsLocal() const
{
    // Covers 0.x.x.x and 127.x.x.x; the comparison below adds the IPv6 loopback address.
    if (IsIPv4() && (ipBytes[12] == 0 || ipBytes[12] == 127)) return true;
    return std::memcmp(ipBytes, pchLocal, sizeof(pchLocal)) == 0;
}

bool CNetAddr::IsMulticast() const
{
    // 0xE0 under the mask 0xF0 is 224 to 239 in the first IPv4 octet.
    return (IsIPv4() && (ipBytes[12] & 0xF0) == 0xE0) || ipBytes[0] == 0xFF;
}

bool CNetAddr::IsValid() const
{
    // An IPv4-mapped prefix three bytes too early: the mark of a buffer written
    // at the wrong offset, as some old clients sent.
    if (std::memcmp(ipBytes, pchIPv4 + 3, sizeof(pchIPv4) - 3) == 0) return false;

    static const unsigned char pchNone[16] = {};
    if (std::memcmp(ipBytes, pchNone, 16) == 0) return false;

    if (IsRFC3849()) return false;

    if (IsIPv4()) {
        // Each byte is widened before the shift, since a byte of 128 or more shifted by 24 as an
        // int would run into the sign bit.
        const uint32_t ipv4 = (uint32_t(ipBytes[12]) << 24) | (uint32_t(ipBytes[13]) << 16) |
                              (uint32_t(ipBytes[14]) << 8) | uint32_t(ipBytes[15]);
        if (ipv4 == 0xFFFFFFFFu || ipv4 == 0) return false;
    }
    return true;
}

bool CNetAddr::IsRoutable() const
{
    return IsValid() && !(IsRFC1918() || IsRFC3927() || IsRFC4862() || (IsRFC4193() && !IsTor() && !IsI2P()) ||
                          IsRFC4843() || IsLocal());
}

enum Network CNetAddr::GetNetwork() const
{
    if (!IsRoutable()) return NET_UNROUTABLE;
    if (IsIPv4()) return NET_IPV4;
    if (IsTor()) return NET_TOR;
    if (IsI2P()) return NET_I2P;
    return NET_IPV6;
}

std::string CNetAddr::ToStringIP() const
{
    if (IsTor()) return EncodeBase32(ipBytes + 6, 10) + ".onion";
    if (IsI2P()) return EncodeBase32(ipBytes + 6, 10) + ".oc.b32.i2p";
    // The port plays no part here; a CService is needed only because GetSockAddr belongs to it.
    // NI_NUMERICHOST keeps getnameinfo from asking DNS, and the formats further down serve when it
    // fails.
    CService serv(*this, 0);
    struct sockaddr_storage sockaddr;
    socklen_t socklen = sizeof(sockaddr);
    if (serv.GetSockAddr(reinterpret_cast<struct sockaddr*>(&sockaddr), &socklen)) {
        char name[1025] = "";
        if (getnameinfo(reinterpret_cast<const struct sockaddr*>(&sockaddr), socklen, name, sizeof(name), nullptr, 0,
                        NI_NUMERICHOST) == 0)
            return std::string(name);
    }
    if (IsIPv4()) return strprintf("%u.%u.%u.%u", GetByte(3), GetByte(2), GetByte(1), GetByte(0));
    return strprintf("%x:%x:%x:%x:%x:%x:%x:%x", ipBytes[0] << 8 | ipBytes[1], ipBytes[2] << 8 | ipBytes[3],
                     ipBytes[4] << 8 | ipBytes[5], ipBytes[6] << 8 | ipBytes[7], ipBytes[8] << 8 | ipBytes[9],
                     ipBytes[10] << 8 | ipBytes[11], ipBytes[12] << 8 | ipBytes[13], ipBytes[14] << 8 | ipBytes[15]);
}

void CNetAddr::print() const { OutputDebugStringF("CNetAddr(%s)\n", ToString().c_str()); }

uint64_t CNetAddr::GetHash() const
{
    const uint256 hash = Hash(ipBytes, ipBytes + 16);
    const unsigned char* p = hash.begin();
    uint64_t nRet = 0;
    // Takes the first 8 hash bytes with p[0] as the lowest, so the value does not depend on the
    // byte order of the machine.
    for (int i = 7; i >= 0; i--) nRet = (nRet << 8) | p[i];
    return nRet;
}

// Leaves the output untouched for an address that is not IPv4.
bool CNetAddr::GetInAddr(struct in_addr* pipv4Addr) const
{
    if (!IsIPv4()) return false;
    std::memcpy(pipv4Addr, ipBytes + 12, 4);
    return true;
}

bool CNetAddr::GetIn6Addr(struct in6_addr* pipv6Addr) const
{
    // Copies all 16 bytes whatever the network is, so an IPv4 address comes out in its mapped
    // form.
    std::memcpy(pipv6Addr, ipBytes, 16);
    return true;
}

std::vector<unsigned char> CNetAddr::GetGroup() const
{
    std::vector<unsigned char> vchRet;
    int nClass = NET_IPV6;
    int nStartByte = 0;
    int nBits = 16;

    if (!IsRoutable()) {
        // No address bits are added, so all unroutable addresses fall into one group.
        nClass = NET_UNROUTABLE;
        nBits = 0;
    } else if (IsIPv4() || IsRFC6145() || IsRFC6052()) {
        // The IPv4 /16, also when it is carried inside an IPv6 prefix.
        nClass = NET_IPV4;
        nStartByte = 12;
    } else if (IsRFC3964()) {
        nClass = NET_IPV4;
        // The IPv4 address follows the two prefix bytes: 2002:cb00:7107:: has 0xCB and 0x00 there
        // and lands in the same group as 203.0.113.7.
        nStartByte = 2;
    } else if (IsRFC4380()) {
        // Teredo holds the client's IPv4 address inverted in the last 4 bytes.
        vchRet.push_back(NET_IPV4);
        // A stored 0x34 gives 0x34 ^ 0xFF = 0xCB, or 203. The inversion does not fit the copy loop
        // below, so this case returns by itself.
        vchRet.push_back(static_cast<unsigned char>(ipBytes[12] ^ 0xFF));
        vchRet.push_back(static_cast<unsigned char>(ipBytes[13] ^ 0xFF));
        return vchRet;
    } else if (IsTor()) {
        nClass = NET_TOR;
        nStartByte = 6;
        // Four bits of the decoded name give at most 16 groups for the whole network.
        nBits = 4;
    } else if (IsI2P()) {
        nClass = NET_I2P;
        nStartByte = 6;
        nBits = 4;
    } else if (ipBytes[0] == 0x20 && ipBytes[1] == 0x11 && ipBytes[2] == 0x04 && ipBytes[3] == 0x70) {
        // Four whole bytes and the upper half of the fifth.
        nBits = 36;
    } else {
        nBits = 32;
    }

    vchRet.push_back(static_cast<unsigned char>(nClass));
    while (nBits >= 8) {
        vchRet.push_back(ipBytes[nStartByte]);
        nStartByte++;
        nBits -= 8;
    }
    // A partial byte keeps its upper nBits and has the rest set to one. With 4 bits left, 0xA3 |
    // 0x0F gives 0xAF, so 0xA0 to 0xAF share a group.
    if (nBits > 0) vchRet.push_back(static_cast<unsigned char>(ipBytes[nStartByte] | ((1 << (8 - nBits)) - 1)));
    return vchRet;
}

// Scores by partner class (rows) and own class (columns):
//
//   partner \ own      IPv4  IPv6           Tor  I2P  Teredo
//   IPv4               4     1              1    1    1
//   IPv6               4     3 tunnelled/5  1    1    2
//   Tor                4     1              6    1    1
//   I2P                1     1              1    6    1
//   Teredo             4     3              1    1    2
//   none, unroutable   4     3              6    6    2
int CNetAddr::GetReachabilityFrom(const CNetAddr* pPartner) const
{
    // Comes before the table: an unroutable own address scores 0 whoever the partner is.
    if (!IsRoutable()) return REACH_UNREACHABLE;

    // Teredo has to be asked for first, here and for the partner, because GetNetwork would fold it
    // into NET_IPV6.
    const int ourNet = IsRFC4380() ? NET_TEREDO : GetNetwork();
    int theirNet;
    if (pPartner == nullptr)
        theirNet = NET_UNKNOWN;
    else if (pPartner->IsRFC4380())
        theirNet = NET_TEREDO;
    else
        theirNet = pPartner->GetNetwork();
    // Matters only between two IPv6 addresses: an own address starting with 2002: scores 3 there,
    // a native one 5. Towards an IPv4 partner both score 1.
    const bool fTunnel = IsRFC3964() || IsRFC6052() || IsRFC6145();

    switch (theirNet) {
    case NET_IPV4:
        return ourNet == NET_IPV4 ? REACH_IPV4 : REACH_DEFAULT;
    case NET_IPV6:
        switch (ourNet) {
        case NET_TEREDO: return REACH_TEREDO;
        case NET_IPV4: return REACH_IPV4;
        case NET_IPV6: return fTunnel ? REACH_IPV6_WEAK : REACH_IPV6_STRONG;
        default: return REACH_DEFAULT;
        }
    case NET_TOR:
        switch (ourNet) {
        case NET_IPV4: return REACH_IPV4;
        case NET_TOR: return REACH_PRIVATE;
        default: return REACH_DEFAULT;
        }
    case NET_I2P:
        return ourNet == NET_I2P ? REACH_PRIVATE : REACH_DEFAULT;
    case NET_TEREDO:
        switch (ourNet) {
        case NET_TEREDO: return REACH_TEREDO;
        case NET_IPV6: return REACH_IPV6_WEAK;
        case NET_IPV4: return REACH_IPV4;
        default: return REACH_DEFAULT;
        }
    default: // no partner given, or an unroutable one
        switch (ourNet) {
        case NET_TEREDO: return REACH_TEREDO;
        case NET_IPV6: return REACH_IPV6_WEAK;
        case NET_IPV4: return REACH_IPV4;
        case NET_TOR: return REACH_PRIVATE;
        case NET_I2P: return REACH_PRIVATE;
        default: return REACH_DEFAULT;
        }
    }
}

// ---------------------------------------------------------------------------
// CService

CService::CService(const struct sockaddr_in& addr) : CNetAddr(addr.sin_addr), nPort(ntohs(addr.sin_port))
{
    // sockaddr fields are in network order and nPort is in host order; ntohs on the way in and
    // htons in GetSockAddr keep the two apart.
    assert(addr.sin_family == AF_INET);
}

CService::CService(const struct sockaddr_in6& addr) : CNetAddr(addr.sin6_addr), nPort(ntohs(addr.sin6_port))
{
    assert(addr.sin6_family == AF_INET6);
}

CService::CService(const char* pszIpPort, bool fAllowLookup) : CService(pszIpPort, 0, fAllowLookup) {}

CService::CService(const char* pszIpPort, int portDefault, bool fAllowLookup) : nPort(0)
{
    // A port in the text wins over portDefault. Lookup assigns only on success, so a failure
    // leaves the port at 0 and the address as default-constructed.
    Lookup(pszIpPort, *this, portDefault, fAllowLookup);
}

CService::CService(const std::string& strIpPort, bool fAllowLookup) : CService(strIpPort.c_str(), 0, fAllowLookup) {}

CService::CService(const std::string& strIpPort, int portDefault, bool fAllowLookup)
    : CService(strIpPort.c_str(), portDefault, fAllowLookup)
{
}

// addrlen goes in as the room available and comes back as the size used. A buffer that is too
// small fails before anything is written. Tor and I2P addresses have no socket form and give
// false, which ConnectSocketDirectly logs as an unsupported network.
bool CService::GetSockAddr(struct sockaddr* paddr, socklen_t* addrlen) const
{
    if (IsIPv4()) {
        if (*addrlen < static_cast<socklen_t>(sizeof(struct sockaddr_in))) return false;
        *addrlen = sizeof(struct sockaddr_in);
        struct sockaddr_in* paddrin = reinterpret_cast<struct sockaddr_in*>(paddr);
        std::memset(paddrin, 0, *addrlen);
        if (!GetInAddr(&paddrin->sin_addr)) return false;
        paddrin->sin_family = AF_INET;
        paddrin->sin_port = htons(nPort);
        return true;
    }
    if (IsIPv6()) {
        if (*addrlen < static_cast<socklen_t>(sizeof(struct sockaddr_in6))) return false;
        *addrlen = sizeof(struct sockaddr_in6);
        struct sockaddr_in6* paddrin6 = reinterpret_cast<struct sockaddr_in6*>(paddr);
        std::memset(paddrin6, 0, *addrlen);
        if (!GetIn6Addr(&paddrin6->sin6_addr)) return false;
        paddrin6->sin6_family = AF_INET6;
        paddrin6->sin6_port = htons(nPort);
        return true;
    }
    return false;
}

bool CService::SetSockAddr(const struct sockaddr* paddr)
{
    // The family decides which structure the pointer is read as; another family leaves the object
    // unchanged.
    switch (paddr->sa_family) {
    case AF_INET:
        *this = CService(*reinterpret_cast<const struct sockaddr_in*>(paddr));
        return true;
    case AF_INET6:
        *this = CService(*reinterpret_cast<const struct sockaddr_in6*>(paddr));
        return true;
    default:
        return false;
    }
}

std::vector<unsigned char> CService::GetKey() const
{
    // 18 bytes, the address and then the port high byte first, so 8333 adds 0x20 and 0x8D and the
    // key is the same on every machine.
    std::vector<unsigned char> vKey(ipBytes, ipBytes + 16);
    vKey.push_back(static_cast<unsigned char>(nPort >> 8));
    vKey.push_back(static_cast<unsigned char>(nPort & 0xFF));
    return vKey;
}

std::string CService::ToStringPort() const { return strprintf("%u", nPort); }

std::string CService::ToStringIPPort() const
{
    if (IsIPv4() || IsTor() || IsI2P()) return ToStringIP() + ":" + ToStringPort();
    // The brackets set the colons of the address apart from the one before the port, and
    // SplitHostPort relies on them to read the text back.
    return "[" + ToStringIP() + "]:" + ToStringPort();
}

void CService::print() const { OutputDebugStringF("CService(%s)\n", ToString().c_str()); }

// ---------------------------------------------------------------------------
// Name lookup

bool CloseSocket(SOCKET& hSocket)
{
    if (hSocket == INVALID_SOCKET) return false;
    const int ret = close(static_cast<int>(hSocket));
    // Marks the caller's variable as closed, so a second call returns false and cannot close a
    // descriptor number that has since been given to something else.
    hSocket = INVALID_SOCKET;
    return ret == 0;
}

enum Network ParseNetwork(std::string strNet)
{
    // ASCII only: a locale's case rules (a Turkish dotless i) must not change
    // which network an option names.
    for (char& c : strNet)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (strNet == "ipv4") return NET_IPV4;
    if (strNet == "ipv6") return NET_IPV6;
    if (strNet == "tor") return NET_TOR;
    if (strNet == "i2p") return NET_I2P;
    // Unknown names share this value, so a caller has to treat it as "not recognised".
    return NET_UNROUTABLE;
}

// Splits at the last colon if it is the only one or follows a closing bracket. "example.org:80"
// gives host and port, while "::1" has two colons and stays whole. portOut is changed only by a
// port from 1 to 65535, so the caller must fill in its default first.
void SplitHostPort(std::string strIn, int& portOut, std::string& hostOut)
{
    const size_t colon = strIn.find_last_of(':');
    bool fSeparates = false;
    if (colon != std::string::npos) {
        if (colon == 0)
            fSeparates = true;
        else if (strIn[0] == '[' && strIn[colon - 1] == ']')
            fSeparates = true;
        else
            fSeparates = strIn.find_last_of(':', colon - 1) == std::string::npos;
    }
    if (fSeparates) {
        // Decimal digits only, and a value that saturates: a wrapped 32-bit
        // number must not turn 4294967377 into port 81.
        bool fDigits = true;
        // Growth stops once the value passes 65535, so it ends at 655359 at most and fits a long
        // of any size.
        long nValue = 0;
        for (size_t i = colon + 1; i < strIn.size() && fDigits; i++) {
            if (!IsAsciiDigit(strIn[i]))
                fDigits = false;
            else if (nValue <= 65535)
                nValue = nValue * 10 + (strIn[i] - '0');
        }
        // Text such as ":http" is no port, and the colon then stays in the host. "host:" and
        // "host:99999" both lose the colon part, but portOut keeps the caller's default.
        if (fDigits) {
            strIn.erase(colon);
            if (nValue > 0 && nValue <= 65535) portOut = static_cast<int>(nValue);
        }
    }
    if (strIn.size() >= 2 && strIn[0] == '[' && strIn[strIn.size() - 1] == ']')
        hostOut = strIn.substr(1, strIn.size() - 2);
    else
        hostOut = strIn;
}

bool LookupHost(const char* pszName, std::vector<CNetAddr>& vIP, unsigned int nMaxSolutions, bool fAllowLookup)
{
    // The name must not be null; an empty one is refused before any resolver call.
    if (pszName[0] == 0) return false;
    // Reads at most 255 characters; a longer name is cut there. No port is split off here, that is
    // the task of Lookup.
    std::string strHost(pszName, strnlen(pszName, 255));
    if (strHost.size() >= 2 && strHost[0] == '[' && strHost[strHost.size() - 1] == ']')
        strHost = strHost.substr(1, strHost.size() - 2);
    return LookupIntern(strHost.c_str(), vIP, nMaxSolutions, fAllowLookup);
}

// Never reaches DNS, yet well-formed Tor and I2P names are accepted as well, since they are
// decoded locally.
bool LookupHostNumeric(const char* pszName, std::vector<CNetAddr>& vIP, unsigned int nMaxSolutions)
{
    return LookupHost(pszName, vIP, nMaxSolutions, false);
}

bool Lookup(const char* pszName, std::vector<CService>& vAddr, int portDefault, bool fAllowLookup,
            unsigned int nMaxSolutions)
{
    if (pszName[0] == 0) return false;
    int port = portDefault;
    std::string strHost;
    SplitHostPort(std::string(pszName), port, strHost);

    std::vector<CNetAddr> vIP;
    if (!LookupIntern(strHost.c_str(), vIP, nMaxSolutions, fAllowLookup)) return false;
    // Reached only after a successful lookup, so vAddr keeps its old contents on failure. All
    // results get the same port.
    vAddr.resize(vIP.size());
    for (size_t i = 0; i < vIP.size(); i++) vAddr[i] = CService(vIP[i], static_cast<unsigned short>(port));
    return true;
}

bool Lookup(const char* pszName, CService& addr, int portDefault, bool fAllowLookup)
{
    std::vector<CService> vService;
    // The limit of 1 spares needless results, and success guarantees that element 0 exists.
    if (!Lookup(pszName, vService, portDefault, fAllowLookup, 1)) return false;
    addr = vService[0];
    return true;
}

bool LookupNumeric(const char* pszName, CService& addr, int portDefault)
{
    return Lookup(pszName, addr, portDefault, false);
}

// ---------------------------------------------------------------------------
// Proxies

bool SetProxy(enum Network net, CService addrProxy, int nSocksVersion)
{
    // The value is used as an array index, so a network out of range is a programming error and
    // not a failed call.
    assert(net >= 0 && net < NET_MAX);
    if (nSocksVersion != 0 && nSocksVersion != 4 && nSocksVersion != 5) return false;
    // Version 0 clears the entry, and for that the address need not be valid.
    if (nSocksVersion != 0 && !addrProxy.IsValid()) return false;
    HOLD_LOCK(cs_proxyInfos);
    proxyInfo[net] = std::make_pair(addrProxy, nSocksVersion);
    return true;
}

bool GetProxy(enum Network net, proxyType& proxyInfoOut)
{
    assert(net >= 0 && net < NET_MAX);
    HOLD_LOCK(cs_proxyInfos);
    // proxyInfoOut stays untouched when no proxy is set. On success the caller works on its own
    // copy, which a later SetProxy does not change.
    if (proxyInfo[net].second == 0) return false;
    proxyInfoOut = proxyInfo[net];
    return true;
}

bool IsProxy(const CNetAddr& addr)
{
    HOLD_LOCK(cs_proxyInfos);
    for (int i = 0; i < NET_MAX; i++)
        if (proxyInfo[i].second != 0 && static_cast<const CNetAddr&>(proxyInfo[i].first) == addr) return true;
    return false;
}

bool SetNameProxy(CService addrProxy, int nSocksVersion)
{
    // Version 4 is refused because the SOCKS4 request here carries only an IPv4 address, while
    // this proxy has to be given names.
    if (nSocksVersion != 0 && nSocksVersion != 5) return false;
    if (nSocksVersion != 0 && !addrProxy.IsValid()) return false;
    HOLD_LOCK(cs_proxyInfos);
    nameproxyInfo = std::make_pair(addrProxy, nSocksVersion);
    return true;
}

bool HaveNameProxy()
{
    HOLD_LOCK(cs_proxyInfos);
    return nameproxyInfo.second != 0;
}

bool GetNameProxy(proxyType& nameproxyInfoOut)
{
    HOLD_LOCK(cs_proxyInfos);
    if (nameproxyInfo.second == 0) return false;
    nameproxyInfoOut = nameproxyInfo;
    return true;
}

// ---------------------------------------------------------------------------
// Outbound connections

bool ConnectSocketDirectly(const CService& addrConnect, SOCKET& hSocketRet, int nTimeout)
{
    // Set before the first possible failure, so each false return below leaves the caller with an
    // invalid socket.
    hSocketRet = INVALID_SOCKET;

    struct sockaddr_storage sockaddr;
    socklen_t len = sizeof(sockaddr);
    if (!addrConnect.GetSockAddr(reinterpret_cast<struct sockaddr*>(&sockaddr), &len)) {
        OutputDebugStringF("Cannot connect to %s: unsupported network\n", addrConnect.ToString().c_str());
        return false;
    }

    const int fd = socket(reinterpret_cast<struct sockaddr*>(&sockaddr)->sa_family, SOCK_STREAM, IPPROTO_TCP);
    if (fd < 0) return false;
    SOCKET hSocket = static_cast<SOCKET>(fd);

    // Linux has no SO_NOSIGPIPE: every send of the node passes MSG_NOSIGNAL and
    // start-up ignores SIGPIPE, so a closed peer gives EPIPE instead of a signal.
    const int fFlags = fcntl(fd, F_GETFL, 0);
    if (fFlags == -1 || fcntl(fd, F_SETFL, fFlags | O_NONBLOCK) == -1) {
        CloseSocket(hSocket);
        return false;
    }

    // An immediate success skips the whole wait.
    if (connect(fd, reinterpret_cast<struct sockaddr*>(&sockaddr), len) == -1) {
        const int nErr = errno;
        // EINVAL is not a pending connect here: it means the attempt was refused
        // at once, and waiting on the socket would report it as connected.
        if (nErr != EINPROGRESS && nErr != EWOULDBLOCK) {
            OutputDebugStringF("connect() failed: %i\n", nErr);
            CloseSocket(hSocket);
            return false;
        }
        // poll, not select: a descriptor of 1024 or more must not overflow an fd_set.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeout > 0 ? nTimeout : 0);
        int nRet;
        for (;;) {
            // The time left is worked out anew in each round, so signals that interrupt poll do
            // not extend the wait. A time-out of 0 or less checks the socket once without waiting.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            struct pollfd pfd = {fd, POLLOUT, 0};
            nRet = poll(&pfd, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
            if (nRet >= 0 || errno != EINTR) break;
        }
        if (nRet == 0) {
            OutputDebugStringF("connection timeout\n");
            CloseSocket(hSocket);
            return false;
        }
        if (nRet < 0) {
            OutputDebugStringF("select() for connection failed: %i\n", errno);
            CloseSocket(hSocket);
            return false;
        }
        // poll reports a failed connect as ready too; only SO_ERROR tells success from refusal.
        int nPendingErr = 0;
        socklen_t nErrLen = sizeof(nPendingErr);
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &nPendingErr, &nErrLen) == -1) {
            OutputDebugStringF("getsockopt() for connection failed: %i\n", errno);
            CloseSocket(hSocket);
            return false;
        }
        if (nPendingErr != 0) {
            OutputDebugStringF("connect() failed after select(): %s\n", strerror(nPendingErr));
            CloseSocket(hSocket);
            return false;
        }
    }

    // Back to blocking mode, because SendAll and RecvExact treat EAGAIN as a failure and would
    // give up at the first pause of the peer.
    if (fcntl(fd, F_SETFL, fFlags & ~O_NONBLOCK) == -1) {
        CloseSocket(hSocket);
        return false;
    }
    hSocketRet = hSocket;
    return true;
}

bool ConnectSocket(const CService& addrDest, SOCKET& hSocketRet, int nTimeout)
{
    proxyType proxy;
    // The network of the destination selects the proxy; without an entry the connection is made
    // directly.
    if (!GetProxy(addrDest.GetNetwork(), proxy)) return ConnectSocketDirectly(addrDest, hSocketRet, nTimeout);

    SOCKET hSocket = INVALID_SOCKET;
    if (!ConnectSocketDirectly(proxy.first, hSocket, nTimeout)) return false;

    // The handshake reads block, so a proxy that accepts the connection and then stays silent
    // would hold the thread without this bound.
    SetHandshakeTimeout(hSocket, nTimeout);
    switch (proxy.second) {
    case 4:
        if (!Socks4(addrDest, hSocket)) return false;
        break;
    case 5:
        // Passing the address as text lets Tor and I2P destinations travel as names, which have no
        // socket address of their own.
        if (!Socks5(addrDest.ToStringIP(), addrDest.GetPort(), hSocket)) return false;
        break;
    default:
        CloseSocket(hSocket);
        return false;
    }
    // Lifted before the socket is handed on; otherwise the peer's later blocking reads would fail
    // after each quiet spell of nTimeout.
    SetHandshakeTimeout(hSocket, 0);
    hSocketRet = hSocket;
    return true;
}

bool ConnectSocketByName(CService& addr, SOCKET& hSocketRet, const char* pszDest, int portDefault, int nTimeout)
{
    int port = portDefault;
    std::string strDest;
    SplitHostPort(std::string(pszDest), port, strDest);

    proxyType nameproxy;
    const bool fNameProxy = GetNameProxy(nameproxy);

    // With a name proxy set, no name is looked up locally. Digits and Tor or I2P names still give
    // a valid address and go through ConnectSocket, which applies the proxy of their network and
    // not the name proxy.
    const CService addrResolved(CNetAddr(strDest, fNameLookup && !fNameProxy), static_cast<unsigned short>(port));
    if (addrResolved.IsValid()) {
        addr = addrResolved;
        return ConnectSocket(addr, hSocketRet, nTimeout);
    }
    // The address behind the name is not known here, so addr is set to an invalid one even if the
    // connection through the proxy then succeeds.
    addr = CService("0.0.0.0:0");
    if (!fNameProxy) return false;

    SOCKET hSocket = INVALID_SOCKET;
    if (!ConnectSocketDirectly(nameproxy.first, hSocket, nTimeout)) return false;
    if (nameproxy.second != 5) {
        CloseSocket(hSocket);
        return false;
    }
    SetHandshakeTimeout(hSocket, nTimeout);
    // The proxy gets the name itself and the port found by SplitHostPort. On failure Socks5 has
    // already closed the socket.
    if (!Socks5(strDest, port, hSocket)) return false;
    SetHandshakeTimeout(hSocket, 0);
    hSocketRet = hSocket;
    return true;
}
