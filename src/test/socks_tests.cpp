// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Outbound connections, direct and through SOCKS4 and SOCKS5, against a fake
// proxy on 127.0.0.1 that plays a fixed script. Every wait of the fake proxy is
// bounded, so it stops by itself whatever the code under test does.

#include "netbase.h"
#include "test/test_util.h"
#include "util.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

// Joins byte strings in order, so an expected message can be written as fixed header bytes, a name
// from StringBytes and a port. An empty part adds nothing.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes v;
    for (const Bytes& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Returns false when the time runs out and when poll fails. A peer that hangs up also makes the
// descriptor ready, so true does not promise data: callers still have to check what recv returns.
bool WaitReadable(int fd, int nTimeoutMs)
{
    struct pollfd pfd = {fd, POLLIN, 0};
    return poll(&pfd, 1, nTimeoutMs) == 1;
}

// Accepts one connection and plays its script: for each step, read exactly
// nRead bytes (kept for the test), then write vWrite. Afterwards it hangs up at
// once or holds the line until the client closes it.
class FakeProxy
{
public:
    // One exchange of the script. An empty vWrite means the proxy reads its bytes and stays
    // silent.
    struct Step {
        size_t nRead;
        Bytes vWrite;
    };

    // The socket is listening and nPort is filled in before the thread starts, so Address() can be
    // used as soon as the constructor returns and a client cannot arrive too early. The lambda
    // copies steps because the thread outlives the parameter; it uses the object through this,
    // which is why the destructor has to join.
    explicit FakeProxy(std::vector<Step> steps, bool fHangUp = false)
    {
        fdListen = ListenOnLoopback(nPort);
        thread = std::thread([this, steps, fHangUp] { Serve(steps, fHangUp); });
    }
    ~FakeProxy() { Finish(); }

    CService Address() const { return CService(CNetAddr("127.0.0.1"), nPort); }

    /** Waits for the script to end; the bytes the client sent in its steps. */
    const Bytes& Finish()
    {
        // The join comes first because Serve still polls and accepts on fdListen, and because
        // vReceived is filled by that thread without a lock: it may be read only once the thread
        // has ended. A second call, such as the destructor's after a test's own, finds nothing to
        // join or close. A proxy that holds the line ends promptly only if the client has closed
        // its socket before this call.
        if (thread.joinable()) thread.join();
        if (fdListen >= 0) close(fdListen);
        fdListen = -1;
        return vReceived;
    }

private:
    // The bound applies to each single wait, not to the whole script. It is longer than the 3000
    // ms default of Connect, so a stalled exchange reaches the client's limit before the proxy
    // gives up.
    static const int WAIT_MS = 5000;
    int fdListen = -1;
    unsigned short nPort = 0;
    std::thread thread;
    Bytes vReceived;

    void Serve(const std::vector<Step>& steps, bool fHangUp)
    {
        // If no client comes within WAIT_MS the thread simply ends and vReceived stays empty.
        if (!WaitReadable(fdListen, WAIT_MS)) return;
        const int fd = accept(fdListen, nullptr, nullptr);
        if (fd < 0) return;
        bool fOk = true;
        for (const Step& step : steps) {
            // Reading byte by byte takes exactly nRead bytes and never swallows part of the next
            // step's message. A timeout or a closed connection clears fOk, which ends the script
            // without sending this step's answer.
            for (size_t n = 0; fOk && n < step.nRead; n++) {
                unsigned char c;
                fOk = WaitReadable(fd, WAIT_MS) && recv(fd, &c, 1, 0) == 1;
                if (fOk) vReceived.push_back(c);
            }
            if (!fOk) break;
            // The client may already have closed its end; without MSG_NOSIGNAL the resulting
            // SIGPIPE would kill the test process.
            if (!step.vWrite.empty()) send(fd, step.vWrite.data(), step.vWrite.size(), MSG_NOSIGNAL);
        }
        // Bytes read here are dropped, so vReceived holds only what the steps asked for. The loop
        // ends when the client closes, on an error, or after WAIT_MS of silence.
        if (!fHangUp) {
            unsigned char buf[256];
            while (WaitReadable(fd, WAIT_MS) && recv(fd, buf, sizeof(buf), 0) > 0) {
            }
        }
        close(fd);
    }
};

// Version 5, one method offered, method 0: no authentication. METHOD_OK is the proxy choosing that
// method.
const Bytes GREETING = {0x05, 0x01, 0x00};
const Bytes METHOD_OK = {0x05, 0x00};
// The CONNECT request for 1.2.3.4:5757: the address travels as a name.
const Bytes REQUEST_1234 = Concat({{0x05, 0x01, 0x00, 0x03, 7}, StringBytes("1.2.3.4"), {0x16, 0x7D}});
const Bytes BOUND_IPV4 = {0x05, 0x00, 0x00, 0x01, 9, 9, 9, 9, 0x12, 0x34};

class Socks : public testing::Test
{
protected:
    const CService dest{CNetAddr("1.2.3.4"), 5757};
    bool fPrintToConsoleSaved = false;

    void SetUp() override
    {
        fPrintToConsoleSaved = fPrintToConsole;
        // The tests check log texts, and Connect can capture them only if they go to stdout.
        fPrintToConsole = true;
    }
    void TearDown() override
    {
        // Proxy settings are global and outlive the fixture. Left in place, they would send a
        // later test to the port of a fake proxy that is gone.
        for (int i = 0; i < NET_MAX; i++) SetProxy(static_cast<Network>(i), CService(), 0);
        SetNameProxy(CService(), 0);
        fPrintToConsole = fPrintToConsoleSaved;
    }

    // Connects to dest through ConnectSocket and returns what it logged; a
    // returned socket is closed again.
    std::string Connect(const CService& addr, bool& fConnected, int nTimeout = 3000)
    {
        SOCKET hSocket = INVALID_SOCKET;
        // Googletest allows one stdout capture at a time, so it is ended before any check can
        // return or fail.
        testing::internal::CaptureStdout();
        fConnected = ConnectSocket(addr, hSocket, nTimeout);
        const std::string strLog = testing::internal::GetCapturedStdout();
        // The socket belongs to the caller only on success. Closing it here is also what lets a
        // proxy that holds the line finish.
        if (fConnected) {
            EXPECT_NE(hSocket, INVALID_SOCKET);
            EXPECT_EQ(fcntl(static_cast<int>(hSocket), F_GETFL) & O_NONBLOCK, 0) << "handed back non-blocking";
            CloseSocket(hSocket);
        }
        return strLog;
    }
};

} // namespace

TEST_F(Socks, Socks5ConnectsAndSkipsEveryBoundAddressForm)
{
    // The bound address is IPv4, 16 bytes of IPv6, a five-letter name and a name of length zero,
    // each followed by a two-byte port. The proxy keeps the connection open afterwards, so a
    // client that waits for a byte too many gets no answer and fails to connect.
    const Bytes boundForms[] = {
        BOUND_IPV4,
        Concat({{0x05, 0x00, 0x00, 0x04}, Bytes(16, 0xAB), {0x00, 0x50}}),
        Concat({{0x05, 0x00, 0x00, 0x03, 5}, StringBytes("proxy"), {0x00, 0x50}}),
        Concat({{0x05, 0x00, 0x00, 0x03, 0}, {0x00, 0x50}}),
    };
    for (const Bytes& bound : boundForms) {
        // The first step takes the 3-byte greeting and the second the 14-byte request: 5 header
        // bytes, 7 for the name and 2 for the port.
        FakeProxy proxy({{3, METHOD_OK}, {REQUEST_1234.size(), bound}});
        ASSERT_TRUE(SetProxy(NET_IPV4, proxy.Address(), 5));
        bool fConnected = false;
        const std::string strLog = Connect(dest, fConnected);
        EXPECT_TRUE(fConnected) << strLog;
        EXPECT_NE(strLog.find("SOCKS5 connected 1.2.3.4\n"), std::string::npos) << strLog;
        EXPECT_EQ(proxy.Finish(), Concat({GREETING, REQUEST_1234}));
    }
}

TEST_F(Socks, Socks5RefusalsCloseWithTheirReason)
{
    struct Row {
        std::vector<FakeProxy::Step> steps;
        const char* pszLog;
    };
    std::vector<Row> rows;
    // Indexed by the reply code itself; code 0 is success and has no error text.
    const char* const replyTexts[] = {
        nullptr,
        "Proxy error: general failure",
        "Proxy error: connection not allowed",
        "Proxy error: network unreachable",
        "Proxy error: host unreachable",
        "Proxy error: connection refused",
        "Proxy error: TTL expired",
        "Proxy error: protocol error",
        "Proxy error: address type not supported",
        "Proxy error: unknown",
    };
    // Codes 1 to 8 have a text of their own, while 9 is already unknown, like 0xFF below. The
    // reply stops after its four header bytes, so the reason must be found before any bound
    // address is read; otherwise the hang-up would be logged as a read error.
    for (unsigned char code = 1; code <= 9; code++)
        rows.push_back({{{3, METHOD_OK}, {REQUEST_1234.size(), {0x05, code, 0x00, 0x01}}}, replyTexts[code]});
    rows.push_back({{{3, METHOD_OK}, {REQUEST_1234.size(), {0x05, 0xFF, 0x00, 0x01}}}, "Proxy error: unknown"});
    // The next three replies each spoil one header byte: the reserved byte is 1, the address type
    // is 7, the version is 4.
    rows.push_back({{{3, METHOD_OK}, {REQUEST_1234.size(), {0x05, 0x00, 0x01, 0x01}}}, "Error: malformed proxy response"});
    rows.push_back({{{3, METHOD_OK}, {REQUEST_1234.size(), {0x05, 0x00, 0x00, 0x07}}}, "Error: malformed proxy response"});
    rows.push_back({{{3, METHOD_OK}, {REQUEST_1234.size(), {0x04, 0x00, 0x00, 0x01}}}, "Proxy failed to accept request"});
    // 0xFF says that no offered method is acceptable; the row after it answers with the wrong
    // version.
    rows.push_back({{{3, {0x05, 0xFF}}}, "Proxy failed to initialize"});
    rows.push_back({{{3, {0x04, 0x00}}}, "Proxy failed to initialize"});
    // One byte of the two-byte method answer. The next row has no steps, so the proxy hangs up
    // right after accepting, and the one after it sends three of the four header bytes.
    rows.push_back({{{3, {0x05}}}, "Error reading proxy response"});
    rows.push_back({{}, "Error reading proxy response"});
    rows.push_back({{{3, METHOD_OK}, {REQUEST_1234.size(), {0x05, 0x00, 0x00}}}, "Error reading proxy response"});
    // The bound address or port is cut short.
    rows.push_back({{{3, METHOD_OK}, {REQUEST_1234.size(), {0x05, 0x00, 0x00, 0x01, 9, 9}}}, "Error reading from proxy"});
    // The name announces 200 bytes and one arrives. In the row below the address is complete but
    // the port lacks its second byte.
    rows.push_back({{{3, METHOD_OK}, {REQUEST_1234.size(), {0x05, 0x00, 0x00, 0x03, 200, 'a'}}}, "Error reading from proxy"});
    rows.push_back({{{3, METHOD_OK}, {REQUEST_1234.size(), {0x05, 0x00, 0x00, 0x01, 9, 9, 9, 9, 0}}}, "Error reading from proxy"});

    for (const Row& row : rows) {
        // Hanging up turns a short reply into an end of stream at once, instead of a wait for the
        // client's timeout.
        FakeProxy proxy(row.steps, true);
        ASSERT_TRUE(SetProxy(NET_IPV4, proxy.Address(), 5));
        // Starts as the opposite of the expected result, so the value checked must come from
        // ConnectSocket.
        bool fConnected = true;
        const std::string strLog = Connect(dest, fConnected);
        EXPECT_FALSE(fConnected) << row.pszLog;
        EXPECT_NE(strLog.find(std::string("ERROR: ") + row.pszLog + "\n"), std::string::npos)
            << "expected " << row.pszLog << ", logged " << strLog;
        EXPECT_EQ(strLog.find("SOCKS5 connected"), std::string::npos);
    }
}

TEST_F(Socks, Socks5SendsOverlayNamesAndRefusesLongOnes)
{
    CNetAddr tor;
    ASSERT_TRUE(tor.SetSpecial("pg6mmjiyjmcrsslp.onion"));
    // The request is 29 bytes: 5 header bytes, the 22 characters of the onion name and 2 for the
    // port. Port 9050 is 0x235A, sent high byte first.
    FakeProxy proxy({{3, METHOD_OK}, {5 + 22 + 2, BOUND_IPV4}});
    ASSERT_TRUE(SetProxy(NET_TOR, proxy.Address(), 5));
    bool fConnected = false;
    const std::string strLog = Connect(CService(tor, 9050), fConnected);
    EXPECT_TRUE(fConnected) << strLog;
    EXPECT_EQ(proxy.Finish(),
              Concat({GREETING, {0x05, 0x01, 0x00, 0x03, 22}, StringBytes("pg6mmjiyjmcrsslp.onion"), {0x23, 0x5A}}));

    // Without a proxy an overlay name cannot be reached at all.
    SetProxy(NET_TOR, CService(), 0);
    const std::string strDirect = Connect(CService(tor, 9050), fConnected);
    EXPECT_FALSE(fConnected);
    EXPECT_NE(strDirect.find("Cannot connect to pg6mmjiyjmcrsslp.onion:9050: unsupported network\n"), std::string::npos)
        << strDirect;

    // A name beyond the 255 bytes of the request's length field never reaches the proxy.
    FakeProxy nameProxy(std::vector<FakeProxy::Step>{});
    ASSERT_TRUE(SetNameProxy(nameProxy.Address(), 5));
    SOCKET hSocket = INVALID_SOCKET;
    CService addr;
    testing::internal::CaptureStdout();
    // The ":80" is split off as the port, which leaves a name of 256 bytes, one more than a single
    // length byte can express.
    EXPECT_FALSE(ConnectSocketByName(addr, hSocket, (std::string(256, 'a') + ":80").c_str(), 5757, 3000));
    const std::string strLong = testing::internal::GetCapturedStdout();
    EXPECT_NE(strLong.find("ERROR: Hostname too long\n"), std::string::npos) << strLong;
    EXPECT_TRUE(nameProxy.Finish().empty());
}

TEST_F(Socks, Socks4RepliesAndIPv4OnlyDestinations)
{
    // Version 4, command 1 (connect), port 0x167D = 5757, the address as four raw bytes, then a
    // user name ended by a zero: 8 + 4 + 1 = 13 bytes.
    const Bytes request = Concat({{0x04, 0x01, 0x16, 0x7D, 1, 2, 3, 4}, StringBytes("user"), {0x00}});
    {
        FakeProxy proxy({{request.size(), {0x00, 0x5A, 0, 0, 0, 0, 0, 0}}});
        ASSERT_TRUE(SetProxy(NET_IPV4, proxy.Address(), 4));
        bool fConnected = false;
        const std::string strLog = Connect(dest, fConnected);
        EXPECT_TRUE(fConnected) << strLog;
        EXPECT_NE(strLog.find("SOCKS4 connected 1.2.3.4:5757\n"), std::string::npos) << strLog;
        EXPECT_EQ(proxy.Finish(), request);
    }

    // The second reply byte is the status. 0x5B is refused without an error line, and 0x5C is
    // logged as 92. 0x91 is 145, but is logged as a signed byte: 145 - 256 = -111. The last two
    // rows send fewer than the eight bytes a reply needs.
    const struct {
        Bytes reply;
        const char* pszLog; // null: refused without an error line
    } rows[] = {
        {{0x00, 0x5B, 0, 0, 0, 0, 0, 0}, nullptr},
        {{0x00, 0x5C, 0, 0, 0, 0, 0, 0}, "ERROR: Proxy returned error 92\n"},
        {{0x00, 0x91, 0, 0, 0, 0, 0, 0}, "ERROR: Proxy returned error -111\n"},
        {{0x00, 0x5A, 0, 0}, "ERROR: Error reading proxy response\n"},
        {{}, "ERROR: Error reading proxy response\n"},
    };
    for (const auto& row : rows) {
        FakeProxy proxy({{request.size(), row.reply}}, true);
        ASSERT_TRUE(SetProxy(NET_IPV4, proxy.Address(), 4));
        bool fConnected = true;
        const std::string strLog = Connect(dest, fConnected);
        EXPECT_FALSE(fConnected) << strLog;
        EXPECT_EQ(strLog.find("SOCKS4 connected"), std::string::npos);
        if (row.pszLog)
            EXPECT_NE(strLog.find(row.pszLog), std::string::npos) << strLog;
        else
            EXPECT_EQ(strLog.find("ERROR"), std::string::npos) << strLog;
    }

    // SOCKS4 carries IPv4 addresses only.
    FakeProxy proxy(std::vector<FakeProxy::Step>{});
    // SetProxy accepts a SOCKS4 proxy for IPv6; the refusal comes only when a connection is
    // attempted.
    ASSERT_TRUE(SetProxy(NET_IPV6, proxy.Address(), 4));
    bool fConnected = true;
    const std::string strLog = Connect(CService(CNetAddr("2001:470::1"), 5757), fConnected);
    EXPECT_FALSE(fConnected);
    EXPECT_NE(strLog.find("ERROR: Proxy destination is not IPv4\n"), std::string::npos) << strLog;
}

TEST_F(Socks, SilentProxyAndClosedPortFailWithinTheTimeout)
{
    // A proxy that accepts and never answers must not hold the caller for ever.
    for (int nVersion : {4, 5}) {
        // Reads the client's whole first message, 3 bytes of SOCKS5 greeting or 13 bytes of SOCKS4
        // request, and answers nothing. The line is then held for up to 5 seconds, beyond the
        // 3-second limit below, so the test passes only if the client's own 300 ms timeout ends
        // the wait.
        FakeProxy proxy(std::vector<FakeProxy::Step>{{nVersion == 5 ? 3u : 13u, {}}});
        ASSERT_TRUE(SetProxy(NET_IPV4, proxy.Address(), nVersion));
        const auto start = std::chrono::steady_clock::now();
        bool fConnected = true;
        const std::string strLog = Connect(dest, fConnected, 300);
        EXPECT_FALSE(fConnected);
        EXPECT_NE(strLog.find("ERROR: Error reading proxy response\n"), std::string::npos) << strLog;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    }

    // A loopback port nobody listens on.
    const unsigned short nPort = FreeLoopbackPort();
    const auto start = std::chrono::steady_clock::now();
    // An arbitrary value, so that INVALID_SOCKET afterwards shows the failed call wrote it.
    SOCKET hSocket = 12345;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ConnectSocketDirectly(CService(CNetAddr("127.0.0.1"), nPort), hSocket, 2000));
    const std::string strLog = testing::internal::GetCapturedStdout();
    EXPECT_EQ(hSocket, INVALID_SOCKET);
    EXPECT_TRUE(strLog.find("connect() failed") != std::string::npos) << strLog;
    // The limit equals the timeout passed in: a refused connection must be reported at once, not
    // after waiting the timeout out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(Socks, DirectConnectHandsBackABlockingSocket)
{
    unsigned short nPort = 0;
    // Nobody calls accept. The kernel completes the handshake for a listening socket, which is
    // enough for the client to connect; the check for blocking mode is in Connect.
    const int fdListen = ListenOnLoopback(nPort);
    bool fConnected = false;
    const std::string strLog = Connect(CService(CNetAddr("127.0.0.1"), nPort), fConnected);
    EXPECT_TRUE(fConnected) << strLog;
    close(fdListen);
}

TEST_F(Socks, ConnectByNameResolvesThroughTheNameProxy)
{
    SOCKET hSocket = INVALID_SOCKET;
    CService addr("9.9.9.9:9");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ConnectSocketByName(addr, hSocket, "localhost:5757", 5757, 1000));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(addr, CService("0.0.0.0:0"));

    // With a name proxy the name is not looked up here: it travels to the proxy.
    {
        FakeProxy proxy({{3, METHOD_OK}, {5 + 9 + 2, BOUND_IPV4}});
        ASSERT_TRUE(SetNameProxy(proxy.Address(), 5));
        testing::internal::CaptureStdout();
        // The port in the string wins over the default of 5757: the request below ends in 0x1F90,
        // which is 8080. addr stays empty even on success, since no address was ever resolved
        // here.
        EXPECT_TRUE(ConnectSocketByName(addr, hSocket, "localhost:8080", 5757, 3000));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(addr, CService("0.0.0.0:0"));
        // Closed before Finish, which would otherwise wait for the proxy to stop listening to the
        // open connection.
        CloseSocket(hSocket);
        EXPECT_EQ(proxy.Finish(), Concat({GREETING, {0x05, 0x01, 0x00, 0x03, 9}, StringBytes("localhost"), {0x1F, 0x90}}));
    }

    // An address in digits goes through the proxy of its network.
    FakeProxy proxy({{3, METHOD_OK}, {REQUEST_1234.size(), BOUND_IPV4}});
    // The name proxy set above is still configured but its listener is closed, so success here
    // depends on the IPv4 proxy being used. The string has no port, so the default 5757 applies
    // and addr becomes equal to dest.
    ASSERT_TRUE(SetProxy(NET_IPV4, proxy.Address(), 5));
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ConnectSocketByName(addr, hSocket, "1.2.3.4", 5757, 3000));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(addr, dest);
    CloseSocket(hSocket);
    EXPECT_EQ(proxy.Finish(), Concat({GREETING, REQUEST_1234}));
}
