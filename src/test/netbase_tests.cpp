// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "netbase.h"

#include "test/test_util.h"

#include <gtest/gtest.h>

#include <sys/un.h>

#include <string>
#include <vector>

namespace {

// The address a text names; a text that does not parse fails the test, so that
// an "invalid" row cannot pass by parsing to all zero.
CNetAddr Addr(const char* psz)
{
    // The limit of 1 means the vector holds at most the one address the tests need. EXPECT_TRUE
    // records the failure but does not stop the helper, so an empty vector has to be handled
    // before vIP[0] is read. In that case the caller goes on with a default CNetAddr.
    std::vector<CNetAddr> vIP;
    EXPECT_TRUE(LookupHostNumeric(psz, vIP, 1)) << psz << " did not parse";
    return vIP.empty() ? CNetAddr() : vIP[0];
}

// A Tor name whose 10 bytes start with 0x79: 'p' = 15, 'g' = 6 in Base32.
const char* const TOR_NAME = "pg6mmjiyjmcrsslp.onion";
// The Base32 part is the same as in TOR_NAME, so the two addresses differ only in the prefix that
// marks the network. Rows that expect different results for the two names therefore test the
// prefix alone.
const char* const I2P_NAME = "pg6mmjiyjmcrsslp.oc.b32.i2p";

} // namespace

TEST(NetAddr, ClassificationTable)
{
    struct Row {
        const char* pszIP;
        bool fValid;
        bool fRoutable;
        bool fLocal;
        Network net;
        Bytes group;
    };
    const Row rows[] = {
        {"0.0.0.0", false, false, true, NET_UNROUTABLE, {0}},
        {"255.255.255.255", false, false, false, NET_UNROUTABLE, {0}},
        {"::", false, false, false, NET_UNROUTABLE, {0}},
        {"2001:db8::1", false, false, false, NET_UNROUTABLE, {0}},
        {"0:0:0:ff:ff00:0:0:1", false, false, false, NET_UNROUTABLE, {0}}, // IPv4-mapped prefix displaced by 3 bytes
        {"1.2.3.4", true, true, false, NET_IPV4, {1, 1, 2}},
        {"::ffff:1.2.3.4", true, true, false, NET_IPV4, {1, 1, 2}},
        {"10.1.2.3", true, false, false, NET_UNROUTABLE, {0}},
        {"172.16.0.1", true, false, false, NET_UNROUTABLE, {0}},
        {"172.31.255.255", true, false, false, NET_UNROUTABLE, {0}},
        {"172.32.0.1", true, true, false, NET_IPV4, {1, 172, 32}},
        {"172.15.255.255", true, true, false, NET_IPV4, {1, 172, 15}},
        {"192.168.1.1", true, false, false, NET_UNROUTABLE, {0}},
        {"192.169.0.1", true, true, false, NET_IPV4, {1, 192, 169}},
        {"169.254.1.1", true, false, false, NET_UNROUTABLE, {0}},
        {"127.0.0.1", true, false, true, NET_UNROUTABLE, {0}},
        {"0.1.2.3", true, false, true, NET_UNROUTABLE, {0}},
        {"::1", true, false, true, NET_UNROUTABLE, {0}},
        {"fe80::1", true, false, false, NET_UNROUTABLE, {0}},
        {"fc00::1", true, false, false, NET_UNROUTABLE, {0}},
        {"fd00::1", true, false, false, NET_UNROUTABLE, {0}},
        {"2001:10::1", true, false, false, NET_UNROUTABLE, {0}},
        {"2001:20::1", true, true, false, NET_IPV6, {2, 0x20, 0x01, 0x00, 0x20}},
        {"2002:102:304::", true, true, false, NET_IPV6, {1, 1, 2}},          // 6to4
        {"2001:0:4136:e378:8000:63bf:fefd:fcfb", true, true, false, NET_IPV6, {1, 1, 2}}, // Teredo
        {"64:ff9b::102:304", true, true, false, NET_IPV6, {1, 1, 2}},        // RFC 6052
        {"::ffff:0:102:304", true, true, false, NET_IPV6, {1, 1, 2}},        // RFC 6145
        {"2011:470:abcd::", true, true, false, NET_IPV6, {2, 0x20, 0x11, 0x04, 0x70, 0xAF}},
        {"2001:470:abcd::", true, true, false, NET_IPV6, {2, 0x20, 0x01, 0x04, 0x70}},
        {TOR_NAME, true, true, false, NET_TOR, {3, 0x7F}},
        {I2P_NAME, true, true, false, NET_I2P, {4, 0x7F}},
    };
    // Only EXPECT checks are used here, so one wrong row does not hide the rows after it, and each
    // message carries the address text to identify the row.
    for (const Row& row : rows) {
        const CNetAddr addr = Addr(row.pszIP);
        EXPECT_EQ(addr.IsValid(), row.fValid) << row.pszIP;
        EXPECT_EQ(addr.IsRoutable(), row.fRoutable) << row.pszIP;
        EXPECT_EQ(addr.IsLocal(), row.fLocal) << row.pszIP;
        EXPECT_EQ(addr.GetNetwork(), row.net) << row.pszIP;
        EXPECT_EQ(addr.GetGroup(), row.group) << row.pszIP;
    }
}

TEST(NetAddr, RangePredicates)
{
    struct Row {
        const char* pszIP;
        // A pointer to a const member function lets each row choose its predicate, so a new range
        // check needs a row and no new code.
        bool (CNetAddr::*pred)() const;
        bool fExpected;
    };
    // Many rows come in pairs on either side of a range's edge. 2001:1f::1 is inside IsRFC4843 and
    // 2001:20::1 is just outside, since the prefix ends after the high half of that byte. TOR_NAME
    // satisfies both IsTor and IsRFC4193, so code that treats the latter as private must make an
    // exception for Tor; the classification table expects the name to be routable.
    const Row rows[] = {
        {"1.2.3.4", &CNetAddr::IsIPv4, true},          {"1.2.3.4", &CNetAddr::IsIPv6, false},
        {"::ffff:0:102:304", &CNetAddr::IsIPv4, false}, {"::ffff:0:102:304", &CNetAddr::IsRFC6145, true},
        {"64:ff9b::1", &CNetAddr::IsRFC6052, true},     {"64:ff9c::1", &CNetAddr::IsRFC6052, false},
        {"2002::1", &CNetAddr::IsRFC3964, true},        {"2003::1", &CNetAddr::IsRFC3964, false},
        {"2001::1", &CNetAddr::IsRFC4380, true},        {"2001:1::1", &CNetAddr::IsRFC4380, false},
        {"fe80::1", &CNetAddr::IsRFC4862, true},        {"fe80:0:0:1::1", &CNetAddr::IsRFC4862, false},
        {"fc00::1", &CNetAddr::IsRFC4193, true},        {"fdff::1", &CNetAddr::IsRFC4193, true},
        {"fe00::1", &CNetAddr::IsRFC4193, false},       {"2001:1f::1", &CNetAddr::IsRFC4843, true},
        {"2001:20::1", &CNetAddr::IsRFC4843, false},    {"2001:db8::1", &CNetAddr::IsRFC3849, true},
        {"169.254.0.1", &CNetAddr::IsRFC3927, true},    {"169.253.0.1", &CNetAddr::IsRFC3927, false},
        {"172.31.0.1", &CNetAddr::IsRFC1918, true},     {"172.32.0.1", &CNetAddr::IsRFC1918, false},
        {"224.0.0.1", &CNetAddr::IsMulticast, true},    {"239.255.255.255", &CNetAddr::IsMulticast, true},
        {"223.0.0.1", &CNetAddr::IsMulticast, false},   {"ff02::1", &CNetAddr::IsMulticast, true},
        {TOR_NAME, &CNetAddr::IsTor, true},             {TOR_NAME, &CNetAddr::IsRFC4193, true},
        {TOR_NAME, &CNetAddr::IsIPv6, false},           {I2P_NAME, &CNetAddr::IsI2P, true},
        {I2P_NAME, &CNetAddr::IsTor, false},
    };
    // The parentheses around the .* expression are required, because a call binds tighter than .*
    // does. The temporary address lives until the end of the full expression, so calling through
    // it is valid.
    for (const Row& row : rows) EXPECT_EQ((Addr(row.pszIP).*row.pred)(), row.fExpected) << row.pszIP;
}

TEST(NetAddr, ReachabilityScores)
{
    struct Row {
        const char* pszOwn;
        const char* pszPartner; // null: no partner known
        int nScore;
    };
    const char* const TEREDO = "2001:0:4136:e378:8000:63bf:fefd:fcfb";
    const Row rows[] = {
        {"10.0.0.1", nullptr, 0},
        {"1.2.3.4", nullptr, 4},
        {"1.2.3.4", "5.6.7.8", 4},
        {"1.2.3.4", "2001:470::2", 4},
        {"1.2.3.4", TOR_NAME, 4},
        {"1.2.3.4", I2P_NAME, 1},
        {"1.2.3.4", "10.0.0.1", 4},
        {"2001:470::1", nullptr, 3},
        {"2001:470::1", "2001:470::2", 5},
        {"2001:470::1", "1.2.3.4", 1},
        {"2001:470::1", TEREDO, 3},
        {"2001:470::1", TOR_NAME, 1},
        {"2002:102:304::1", "2001:470::2", 3},
        {"64:ff9b::102:304", "2001:470::2", 3},
        {TEREDO, nullptr, 2},
        {TEREDO, "2001:470::2", 2},
        {TEREDO, TEREDO, 2},
        {TEREDO, "1.2.3.4", 1},
        {TOR_NAME, nullptr, 6},
        {TOR_NAME, TOR_NAME, 6},
        {TOR_NAME, "1.2.3.4", 1},
        {I2P_NAME, I2P_NAME, 6},
        {I2P_NAME, TOR_NAME, 1},
    };
    for (const Row& row : rows) {
        const CNetAddr own = Addr(row.pszOwn);
        // Addr needs a text, so a row without a partner takes the call with no argument, which
        // also covers the parameter's default.
        if (row.pszPartner == nullptr) {
            EXPECT_EQ(own.GetReachabilityFrom(), row.nScore) << row.pszOwn;
        } else {
            // The partner is passed by pointer, so it has to be a named object that outlives the
            // call.
            const CNetAddr partner = Addr(row.pszPartner);
            EXPECT_EQ(own.GetReachabilityFrom(&partner), row.nScore) << row.pszOwn << " from " << row.pszPartner;
        }
    }
}

TEST(NetAddr, TextForms)
{
    const struct {
        const char* pszIn;
        int nPort;
        const char* pszIP;
        const char* pszIPPort;
    } rows[] = {
        {"1.2.3.4", 5757, "1.2.3.4", "1.2.3.4:5757"},
        {"::ffff:1.2.3.4", 5757, "1.2.3.4", "1.2.3.4:5757"},
        {"2001:db8::1", 5757, "2001:db8::1", "[2001:db8::1]:5757"},
        {"2001:0DB8:0000:0000:0000:0000:0000:0001", 1, "2001:db8::1", "[2001:db8::1]:1"},
        {"::1", 0, "::1", "[::1]:0"},
        {TOR_NAME, 5757, TOR_NAME, "pg6mmjiyjmcrsslp.onion:5757"},
        {I2P_NAME, 65535, I2P_NAME, "pg6mmjiyjmcrsslp.oc.b32.i2p:65535"},
    };
    // Each text goes in through Addr and comes out in its shortest form, with IPv4-mapped input
    // printed as plain IPv4. Brackets appear only around IPv6 and only when a port follows, since
    // the port's colon could not be told from the address's own.
    for (const auto& row : rows) {
        const CService service(Addr(row.pszIn), static_cast<unsigned short>(row.nPort));
        EXPECT_EQ(service.ToStringIP(), row.pszIP);
        EXPECT_EQ(service.ToString(), row.pszIPPort);
        EXPECT_EQ(service.ToStringPort(), std::to_string(row.nPort));
        // Parsing the printed form must give back an equal service, port included, so ToString and
        // the text constructor have to change together.
        EXPECT_EQ(CService(service.ToString()), service) << row.pszIPPort;
    }
    // Text that is not an address in digits leaves everything zero.
    for (const char* psz : {"", "1.2.3.4.5", "localhost", "1.2.3.4 ", "[1.2.3.4", "0x1.2.3.4x", "::1::2"}) {
        EXPECT_EQ(CNetAddr(psz), CNetAddr()) << psz;
        // The port is given separately and is valid by itself, yet it must not survive a bad
        // address. Services that differ only in port compare unequal, so a kept 5757 would fail
        // the next check.
        const CService service(psz, 5757);
        EXPECT_EQ(service, CService()) << psz;
    }
}

TEST(NetAddr, TorAndI2PNamesRoundTrip)
{
    CNetAddr tor, i2p;
    // The six prefix bytes alone decide which overlay network the address belongs to; the other
    // ten are the payload that the name encodes.
    std::memcpy(tor.ipBytes, pchOnionCat, 6);
    std::memcpy(i2p.ipBytes, pchGarliCat, 6);
    // The cast wraps modulo 256, so the payload runs over mixed values: i = 6 gives 0xF0 + 42 =
    // 282, stored as 0x1A, and i = 15 gives 345, stored as 0x59. Both addresses get the same ten
    // bytes.
    for (int i = 6; i < 16; i++) tor.ipBytes[i] = i2p.ipBytes[i] = static_cast<unsigned char>(0xF0 + i * 7);

    for (const CNetAddr& addr : {tor, i2p}) {
        const std::string strName = addr.ToStringIP();
        // Ten bytes are 80 bits, which makes 16 Base32 characters of 5 bits with no padding.
        // Adding ".onion" gives 16 + 6 = 22, and adding ".oc.b32.i2p" gives 16 + 11 = 27.
        EXPECT_EQ(strName.size(), addr.IsTor() ? 22u : 27u) << strName;
        CNetAddr back;
        ASSERT_TRUE(back.SetSpecial(strName)) << strName;
        EXPECT_EQ(back, addr);
        EXPECT_TRUE(back.IsRoutable());
    }

    // Base32 parts that are not 10 bytes in 16 characters change nothing.
    for (const char* pszBad : {"pg6mmjiyjmcrssl.onion", "pg6mmjiyjmcrsslpa.onion", "pg6mmjiyjmcrss!p.onion",
                               "pg6mmjiyjmcrsslp!!!.onion", ".onion", "pg6mmjiyjmcrsslp.b32.i2p",
                               "pg6mmjiyjmcrsslpa.oc.b32.i2p", "pg6mmjiyjmcrsslp.onion.", "pg6mmjiyjmcrsslp"}) {
        // Starting from a filled address makes a partial write visible. The payload of tor starts
        // with 0x1A while the names here decode to a first byte of 0x79, so bytes stored before
        // the refusal would break the comparison.
        CNetAddr addr = tor;
        EXPECT_FALSE(addr.SetSpecial(pszBad)) << pszBad;
        EXPECT_EQ(addr, tor) << pszBad;
    }
}

TEST(NetAddr, ServiceKeyOrderAndSocketAddresses)
{
    const CService service("1.2.3.4", 5757);
    // The key is the 16 address bytes followed by the port, high byte first: 5757 = 0x16 * 256 +
    // 0x7D. An IPv4 address is held in its mapped form, which is why ten zeros and two 0xff bytes
    // come before 1, 2, 3, 4.
    EXPECT_EQ(service.GetKey(), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 1, 2, 3, 4, 0x16, 0x7D}));
    EXPECT_TRUE(CService("1.2.3.4:1") < CService("1.2.3.4:2"));
    // The address outranks the port: the left side has the higher port but still sorts first,
    // because its address is lower.
    EXPECT_TRUE(CService("1.2.3.4:2") < CService("1.2.3.5:1"));
    EXPECT_NE(CService("1.2.3.4:1"), CService("1.2.3.4:2"));
    EXPECT_NE(CNetAddr("1.2.3.4").GetHash(), CNetAddr("1.2.3.5").GetHash());
    EXPECT_EQ(CNetAddr("1.2.3.4").GetHash(), CNetAddr("::ffff:1.2.3.4").GetHash());

    for (const char* psz : {"1.2.3.4:5757", "[2001:db8::1]:65535"}) {
        const CService in(psz);
        struct sockaddr_storage ss;
        // The length works both ways: it goes in as the room available and comes back as the size
        // of the structure written, which is checked below for both families.
        socklen_t len = sizeof(ss);
        ASSERT_TRUE(in.GetSockAddr(reinterpret_cast<struct sockaddr*>(&ss), &len)) << psz;
        EXPECT_EQ(len, in.IsIPv4() ? sizeof(sockaddr_in) : sizeof(sockaddr_in6));
        // One byte less than needed must be refused. The refused call gets the same buffer, and
        // SetSockAddr reads that buffer next, so the round trip also shows that the refusal left
        // the earlier result intact.
        socklen_t lenShort = len - 1;
        EXPECT_FALSE(in.GetSockAddr(reinterpret_cast<struct sockaddr*>(&ss), &lenShort));
        CService out;
        ASSERT_TRUE(out.SetSockAddr(reinterpret_cast<struct sockaddr*>(&ss)));
        EXPECT_EQ(out, in);
    }

    // No socket address exists for an overlay name; a foreign family is refused.
    struct sockaddr_storage ss;
    // The full size is offered again, so the refusal below can come only from the kind of address
    // and not from lack of room.
    socklen_t len = sizeof(ss);
    EXPECT_FALSE(CService(TOR_NAME, 5757).GetSockAddr(reinterpret_cast<struct sockaddr*>(&ss), &len));
    struct sockaddr_un sun = {};
    sun.sun_family = AF_UNIX;
    CService kept = service;
    EXPECT_FALSE(kept.SetSockAddr(reinterpret_cast<struct sockaddr*>(&sun)));
    EXPECT_EQ(kept, service);

    struct in_addr ipv4;
    EXPECT_TRUE(service.GetInAddr(&ipv4));
    // The bytes are compared as they lie in memory, which is network order, so the check gives the
    // same answer on hosts of either byte order.
    EXPECT_EQ(std::memcmp(&ipv4, "\1\2\3\4", 4), 0);
    EXPECT_FALSE(CNetAddr("::1").GetInAddr(&ipv4));
}

TEST(NameLookup, SplitHostPort)
{
    // A suffix made of digits is cut off even when its value is out of range, and the port then
    // keeps the caller's value: "host:65536" gives "host" and 5757. A suffix with other characters
    // stays part of the host. More than one colon without brackets means there is no port, which
    // is what lets "::1" through whole.
    const struct {
        const char* pszIn;
        const char* pszHost;
        int nPort;
    } rows[] = {
        {"1.2.3.4:80", "1.2.3.4", 80},
        {"[::1]:80", "::1", 80},
        {"::1", "::1", 5757},
        {"[2001:db8::1]", "2001:db8::1", 5757},
        {"host:65535", "host", 65535},
        {"host:0", "host", 5757},
        {"host:65536", "host", 5757},
        {"host:4294967377", "host", 5757}, // wraps to 81 in 32 bits: still too large
        {"host:99999999999999999999", "host", 5757},
        {"host:-1", "host:-1", 5757},
        {"host:+80", "host:+80", 5757},
        {"host:abc", "host:abc", 5757},
        {"host:", "host", 5757},
        {":80", "", 80},
        {"[::1]", "::1", 5757},
        {"[]", "", 5757},
        {"", "", 5757},
        {"a:b:80", "a:b:80", 5757},
    };
    for (const auto& row : rows) {
        // Both out values are reset for each row. A port of 5757 afterwards means the text
        // supplied no usable one, while "untouched" can never be a right answer, so the host must
        // be written even when it is empty.
        int nPort = 5757;
        std::string strHost = "untouched";
        SplitHostPort(row.pszIn, nPort, strHost);
        EXPECT_EQ(strHost, row.pszHost) << row.pszIn;
        EXPECT_EQ(nPort, row.nPort) << row.pszIn;
    }
}

TEST(NameLookup, NumericLookups)
{
    CService addr;
    // The port in the text wins over the default of 5757; the default counts only when the text
    // has none, as in the next lookup.
    ASSERT_TRUE(Lookup("[2001:db8::1]:8333", addr, 5757, false));
    EXPECT_EQ(addr.ToString(), "[2001:db8::1]:8333");
    ASSERT_TRUE(Lookup("2001:db8::1", addr, 5757, false));
    EXPECT_EQ(addr.ToString(), "[2001:db8::1]:5757");
    ASSERT_TRUE(LookupNumeric("127.0.0.1:1", addr, 5757));
    EXPECT_EQ(addr.ToString(), "127.0.0.1:1");

    // A name fails without lookups and leaves the out values as they were.
    const CService kept = addr;
    EXPECT_FALSE(LookupNumeric("localhost", addr, 5757));
    EXPECT_FALSE(Lookup("", addr, 5757, true));
    EXPECT_EQ(addr, kept);
    // Two elements are put in beforehand so that a failing lookup that cleared or resized the
    // vector would be noticed.
    std::vector<CService> vAddr(2);
    EXPECT_FALSE(Lookup("localhost:80", vAddr, 5757, false, 0));
    EXPECT_EQ(vAddr.size(), 2u);

    // An overlay name gives exactly one address, whatever the limit or the flag.
    for (bool fAllowLookup : {false, true}) {
        ASSERT_TRUE(Lookup("pg6mmjiyjmcrsslp.onion:9050", vAddr, 5757, fAllowLookup, 5));
        ASSERT_EQ(vAddr.size(), 1u);
        EXPECT_TRUE(vAddr[0].IsTor());
        EXPECT_EQ(vAddr[0].GetPort(), 9050);
    }

    // The vector starts with three elements to show that a success replaces the contents instead
    // of appending. The limit of 0 still lets the single result through, so it does not mean "no
    // results".
    std::vector<CNetAddr> vIP(3);
    ASSERT_TRUE(LookupHostNumeric("[::ffff:10.0.0.1]", vIP, 0));
    ASSERT_EQ(vIP.size(), 1u);
    EXPECT_TRUE(vIP[0].IsIPv4());
    // Failure differs here from the CService form of Lookup above: LookupHost leaves the vector
    // empty, so callers cannot count on the old contents.
    EXPECT_FALSE(LookupHost("localhost", vIP, 0, false));
    EXPECT_TRUE(vIP.empty());
    EXPECT_FALSE(LookupHost(std::string(300, '1').c_str(), vIP, 0, false));
}

// The proxy settings live outside any object the test holds and outlast a single test, so a test
// that sets a proxy must use this fixture or later tests will see it.
class ProxyTable : public testing::Test
{
protected:
    void TearDown() override
    {
        // An empty service with a type of 0 is the request to clear an entry. The loop relies on
        // the Network values running without gaps from 0 up to NET_MAX. TearDown also runs after a
        // failed ASSERT, so an aborted test leaves nothing set.
        for (int i = 0; i < NET_MAX; i++) SetProxy(static_cast<Network>(i), CService(), 0);
        SetNameProxy(CService(), 0);
    }
};

TEST_F(ProxyTable, SetGetAndRefusals)
{
    // Matching ignores case but is otherwise exact: a trailing space or the word "onion" gives
    // NET_UNROUTABLE, which serves as the answer for an unknown word.
    const struct {
        const char* pszNet;
        Network net;
    } words[] = {{"ipv4", NET_IPV4}, {"IPv4", NET_IPV4}, {"IPV6", NET_IPV6}, {"TOR", NET_TOR},
                 {"i2P", NET_I2P},   {"onion", NET_UNROUTABLE}, {"", NET_UNROUTABLE}, {"ipv4 ", NET_UNROUTABLE}};
    for (const auto& w : words) EXPECT_EQ(ParseNetwork(w.pszNet), w.net) << w.pszNet;

    const CService proxy("127.0.0.1", 9050);
    proxyType out;
    EXPECT_FALSE(GetProxy(NET_IPV4, out));
    // Each refusal has one cause: first a good address with a type of 3, then a type of 4 with an
    // address that is not valid. GetProxy afterwards shows that neither left an entry behind.
    EXPECT_FALSE(SetProxy(NET_IPV4, proxy, 3));
    EXPECT_FALSE(SetProxy(NET_IPV4, CService("0.0.0.0", 9050), 4));
    EXPECT_FALSE(GetProxy(NET_IPV4, out));

    ASSERT_TRUE(SetProxy(NET_TOR, proxy, 5));
    ASSERT_TRUE(GetProxy(NET_TOR, out));
    EXPECT_EQ(out.first, proxy);
    EXPECT_EQ(out.second, 5);
    // IsProxy takes an address without a port, so a match on the host part of a stored proxy is
    // enough.
    EXPECT_TRUE(IsProxy(CNetAddr("127.0.0.1")));
    EXPECT_FALSE(IsProxy(CNetAddr("127.0.0.2")));

    EXPECT_TRUE(SetProxy(NET_TOR, CService(), 0));
    EXPECT_FALSE(GetProxy(NET_TOR, out));
    EXPECT_FALSE(IsProxy(CNetAddr("127.0.0.1")));

    // The name proxy needs both a valid address and a type of 5, and each of these calls breaks
    // one condition. An empty service clears the setting only together with 0, as in TearDown;
    // with 5 it is refused.
    EXPECT_FALSE(SetNameProxy(proxy, 4));
    EXPECT_FALSE(SetNameProxy(CService(), 5));
    EXPECT_FALSE(HaveNameProxy());
    ASSERT_TRUE(SetNameProxy(proxy, 5));
    EXPECT_TRUE(HaveNameProxy());
    ASSERT_TRUE(GetNameProxy(out));
    EXPECT_EQ(out.first, proxy);
    EXPECT_FALSE(IsProxy(CNetAddr("127.0.0.1"))); // the name proxy is not a network's proxy
}
