// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Peer discovery against fakes on loopback: the external-address web services,
// the DNS seeds (addresses in digits, which resolve without a server) and a UPnP
// gateway; and the line reader they share.

#include "net.h"

#include "endpoints.h"
#include "util.h"

#include "test/net_fixture.h"
#include "test/test_util.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs the node's discovery code against servers in the test process and checks what it returns,
// sends, logs and records. The web fake replies with one fixed string and keeps the last request,
// while the gateway fake picks the SOAP action out of each request and appends it to a list. Both
// serve on their CLoopbackServer's thread, so a mutex guards what the test thread reads back.
// Endpoint settings steer the node to the fakes, and the fixture clears them after each test.
// Lookups and mapping run on node threads, so tests poll with WaitUntil and let those threads end
// before teardown resets the shared globals.
class DiscoveryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetNetState();
        fDiscover = true;
        // The UPnP test expects this number back as NewExternalPort in the mapping request.
        mapArgs["-port"] = "5757";
    }
    void TearDown() override
    {
        // Goes over every endpoint id, whichever ones the test set, so that the next test is not
        // sent to a port whose fake is already gone.
        for (int i = 0; i < ENDPOINT_COUNT; i++) ClearEndpoint(EndpointId(i));
        mapArgs.erase("-port");
        fTestNet = false;
        fUseUPnP = false;
        fShutdown = false;
        // ResetNetState requires that no network thread is running, which is why tests that start
        // one wait for its end in their own body.
        ResetNetState();
    }
};

// A web service answering every request with strAnswer after its headers,
// remembering the last request line and headers.
struct CFakeWebService
{
    std::mutex mutex;
    std::string strRequest;
    // Declared last on purpose: its thread starts once the mutex and string exist, and its
    // destructor joins that thread before they are destroyed.
    CLoopbackServer server;

    explicit CFakeWebService(const std::string& strAnswer)
        : server([this, strAnswer](int fd) {
              CHttpRequest request;
              // A client that leaves before sending a request line gets no answer, and strRequest
              // keeps its earlier value.
              if (!ReadHttpRequest(fd, request)) return;
              {
                  // The request is stored before the answer goes out, so a test that sees an
                  // effect of the answer can already read the request. The lock ends before the
                  // write, so a slow client does not block Request().
                  std::lock_guard<std::mutex> lock(mutex);
                  strRequest = request.strRequestLine + "\n" + request.strHeaders;
              }
              WriteAllTo(fd, strAnswer);
          })
    {
    }
    std::string Request()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return strRequest;
    }
};

// No Content-Length is given; the body ends when CLoopbackServer closes the socket after the
// handler returns.
std::string Answer(const std::string& strBody) { return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n" + strBody; }

} // namespace

TEST_F(DiscoveryTest, ExternalAddressAnswersAreNumericAndRoutable)
{
    struct Case {
        const char* pszName;
        std::string strAnswer;
        // Null for a body that holds the address without any text before it to search for.
        const char* pszKeyword;
        const char* pszAddress; // null: refused
    };
    const Case cases[] = {
        {"keyword in markup", Answer("<html><body>Current IP Address: 198.51.100.23</body></html>\r\n"), "Address:",
         "198.51.100.23"},
        {"bare body", Answer("  198.51.100.24 \t\r\n"), nullptr, "198.51.100.24"},
        {"private address", Answer("10.1.2.3\r\n"), nullptr, nullptr},
        {"a name is never looked up", Answer("localhost\r\n"), nullptr, nullptr},
        {"keyword missing", Answer("<html>nothing here</html>\r\n"), "Address:", nullptr},
        {"closed before the body", "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CFakeWebService service(c.strAnswer);
        CNetAddr ip;
        // The request has to end in a blank line: ReadHttpRequest collects headers until an empty
        // line, and without one the fake would wait out its ten-second line limit before
        // answering.
        const bool fFound = GetMyExternalIP2(CService(service.server.Address(), 0, false), "GET / HTTP/1.1\r\n\r\n",
                                             c.pszKeyword, ip);
        EXPECT_EQ(fFound, c.pszAddress != nullptr);
        if (c.pszAddress) {
            EXPECT_EQ(ip.ToString(), c.pszAddress);
        }
    }

    const std::string strLog = CaptureLog([] {
        // The answer stops after the status line, so the connection closes while the headers are
        // still being read; here the log line is checked as well as the result.
        CFakeWebService service("HTTP/1.1 200 OK\r\n");
        CNetAddr ip;
        EXPECT_FALSE(GetMyExternalIP2(CService(service.server.Address(), 0, false), "GET /\r\n\r\n", nullptr, ip));
    });
    EXPECT_NE(strLog.find("GetMyExternalIP() : connection closed"), std::string::npos) << strLog;
}

TEST_F(DiscoveryTest, ExternalAddressLookupAsksTheServicesAndRecordsTheAnswer)
{
    CFakeWebService serviceB(Answer("198.51.100.25\r\n"));
    // Service A has no fixed address and is skipped; B answers at its fixed one.
    SetEndpoint(ENDPOINT_EXTIP_A_ADDRESS, "");
    SetEndpoint(ENDPOINT_EXTIP_B_ADDRESS, serviceB.server.Address());
    SetEndpoint(ENDPOINT_EXTIP_B_HOST, "ipb.test");
    ASSERT_TRUE(NewNetThread(ThreadGetMyExternalIP));
    EXPECT_TRUE(WaitUntil([] {
        HOLD_LOCK(cs_mapLocalHost);
        // Uses find and not operator[], so that polling does not itself insert the address it is
        // waiting for.
        std::map<CNetAddr, LocalServiceInfo>::const_iterator it = mapLocalHost.find(CNetAddr("198.51.100.25"));
        return it != mapLocalHost.end() && it->second.nLocalScore == LOCAL_SRC_WEB;
    }));
    // ReadLineFrom drops each CR and the fake joins lines with LF, so the CRLF line ends of the
    // request show up here as plain "\n".
    EXPECT_EQ(serviceB.Request(),
              "GET /simple/ HTTP/1.1\nHost: ipb.test\nUser-Agent: Quorvane\nConnection: close\n");
    // The thread must be gone before serviceB is destroyed and TearDown resets the globals.
    EXPECT_TRUE(WaitUntil([] { return NetThreadsAlive() == 0; }));
}

TEST_F(DiscoveryTest, RecvLineCutsLongLinesAndEndsOnSilenceAndShutdown)
{
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    // 9500 characters come back as a line of 9000 and one of 500. The last line has a CR but no
    // LF, so "short" shows that CR alone ends a line and that the LF left over from the line
    // before is not added to the next.
    ASSERT_TRUE(WriteAllTo(fds[1], std::string(9500, 'a') + "\r\nshort\r"));
    std::string strLine;
    ASSERT_TRUE(RecvLine(fds[0], strLine));
    EXPECT_EQ(strLine.size(), 9000u);
    ASSERT_TRUE(RecvLine(fds[0], strLine));
    EXPECT_EQ(strLine, std::string(500, 'a'));
    ASSERT_TRUE(RecvLine(fds[0], strLine));
    EXPECT_EQ(strLine, "short");

    // A silent server: the read gives up after its time-out.
    const auto tStart = std::chrono::steady_clock::now();
    // The three lines have used up everything written, so this read has nothing to find and waits
    // out its limit of one second. The bound of five leaves room for a slow machine.
    EXPECT_FALSE(RecvLine(fds[0], strLine, 1));
    EXPECT_LT(std::chrono::steady_clock::now() - tStart, std::chrono::seconds(5));

    // At shutdown at once, whatever the time-out.
    fShutdown = true;
    const auto tShutdown = std::chrono::steady_clock::now();
    EXPECT_FALSE(RecvLine(fds[0], strLine, 3600));
    EXPECT_LT(std::chrono::steady_clock::now() - tShutdown, std::chrono::seconds(60)); // far below the hour
    // Must be put back before the next reads, which would otherwise give up at once instead of
    // returning the tail.
    fShutdown = false;

    // A closed connection returns what was read; nothing left gives false.
    ASSERT_TRUE(WriteAllTo(fds[1], "tail"));
    // Closing the writing end leaves "tail" readable in the socket buffer. The first read returns
    // it although no line end came, and the second finds only the end of the stream.
    close(fds[1]);
    ASSERT_TRUE(RecvLine(fds[0], strLine));
    EXPECT_EQ(strLine, "tail");
    EXPECT_FALSE(RecvLine(fds[0], strLine));
    close(fds[0]);
}

TEST_F(DiscoveryTest, DnsSeedsFillTheAddressBookOnTheMainNetworkOnly)
{
    std::vector<CNetAddr> vIP;
    if (!LookupHost("198.51.100.41", vIP)) GTEST_SKIP() << "no IPv4 address configured for lookups";
    // Two seeds separated by a comma, each giving one address, hence the count of 2 further down.
    SetEndpoint(ENDPOINT_DNS_SEEDS, "198.51.100.41,198.51.100.42");
    fTestNet = true;
    std::string strLog = CaptureLog([] {
        // A failed ASSERT returns from this lambda only, and the test goes on to check the
        // captured log.
        ASSERT_TRUE(NewNetThread(ThreadDNSAddressSeed));
        EXPECT_TRUE(WaitUntil([] { return NetThreadsAlive() == 0; }));
    });
    EXPECT_NE(strLog.find("0 addresses found from DNS seeds"), std::string::npos) << strLog;

    fTestNet = false;
    const int64_t nNow = GetTime();
    strLog = CaptureLog([] {
        ASSERT_TRUE(NewNetThread(ThreadDNSAddressSeed));
        EXPECT_TRUE(WaitUntil([] { return NetThreadsAlive() == 0; }));
    });
    EXPECT_EQ(addrman.EntryCount(), 2);
    EXPECT_NE(strLog.find("2 addresses found from DNS seeds"), std::string::npos) << strLog;
    // Three to seven days old, on the default port.
    for (int i = 0; i < 20; i++) {
        // Select gives one entry per call, so repeated draws are used to sample the two entries.
        // The age limits are 259200 and 604800 seconds before nNow.
        const CAddress addr = addrman.Select(50);
        EXPECT_EQ(addr.GetPort(), 5757);
        EXPECT_LE(static_cast<int64_t>(addr.nTimeLastSeen), nNow - 3 * 24 * 60 * 60);
        EXPECT_GE(static_cast<int64_t>(addr.nTimeLastSeen), nNow - 7 * 24 * 60 * 60);
    }
}

namespace {

// A UPnP gateway: its root description, and the SOAP actions of the
// connection service, each remembered with its body.
class CFakeGateway
{
public:
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> vActions; // (action, body)
    // Comes after the mutex and the list so that its thread is joined before they are destroyed.
    CLoopbackServer server;

    CFakeGateway() : server([this](int fd) { Serve(fd); }) {}

    std::string RootUrl() const { return "http://" + server.Address() + "/rootDesc.xml"; }
    // Returns a copy of the names taken under the lock, since the server thread may append while a
    // test compares them.
    std::vector<std::string> Actions()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> v;
        for (const auto& item : vActions) v.push_back(item.first);
        return v;
    }
    // Gives the body of the first request with this action, even if it was sent again later, and
    // an empty string if it has not been seen.
    std::string BodyOf(const std::string& strAction)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& item : vActions)
            if (item.first == strAction) return item.second;
        return "";
    }

private:
    void Serve(int fd)
    {
        CHttpRequest request;
        if (!ReadHttpRequest(fd, request)) return;
        if (request.strRequestLine.find("GET /rootDesc.xml") == 0) {
            WriteAllTo(fd, HttpResponse(RootDescription(), "200 OK", "text/xml"));
            return;
        }
        // The action name stands between '#' and the next quote of the SOAPAction header:
        // "urn:schemas-upnp-org:service:WANIPConnection:1#AddPortMapping" gives AddPortMapping.
        const size_t nHash = request.strHeaders.find('#');
        const size_t nEnd = request.strHeaders.find('"', nHash);
        // A request without such a header is closed unanswered and not recorded. If there is no
        // '#', the quote search starts at npos and finds nothing either.
        if (nHash == std::string::npos || nEnd == std::string::npos) return;
        const std::string strAction = request.strHeaders.substr(nHash + 1, nEnd - nHash - 1);
        {
            // Recorded before the reply is written, so once the client has its answer the action
            // is already in the list.
            std::lock_guard<std::mutex> lock(mutex);
            vActions.push_back(std::make_pair(strAction, request.strBody));
        }
        std::string strInner;
        // Only this action returns a value; the others get an empty response element, which
        // reports success.
        if (strAction == "GetExternalIPAddress") strInner = "<NewExternalIPAddress>198.51.100.99</NewExternalIPAddress>";
        WriteAllTo(fd, HttpResponse("<?xml version=\"1.0\"?>\r\n<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                    "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body><u:" +
                                        strAction + "Response xmlns:u=\"urn:schemas-upnp-org:service:WANIPConnection:1\">" +
                                        strInner + "</u:" + strAction + "Response></s:Body></s:Envelope>\r\n",
                                    "200 OK", "text/xml; charset=\"utf-8\""));
    }

    // Nests the connection service two device levels below the gateway, as UPnP lays it out. The
    // control URLs are relative, so the client resolves them against the address it fetched this
    // from. Serve does not look at the control path, only at the action.
    std::string RootDescription() const
    {
        return "<?xml version=\"1.0\"?>\r\n<root xmlns=\"urn:schemas-upnp-org:device-1-0\">"
               "<specVersion><major>1</major><minor>0</minor></specVersion>"
               "<device><deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType>"
               "<deviceList><device><deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType>"
               "<serviceList><service><serviceType>urn:schemas-upnp-org:service:WANCommonInterfaceConfig:1</serviceType>"
               "<serviceId>urn:upnp-org:serviceId:WANCommonIFC1</serviceId><controlURL>/ctl/CmnIfCfg</controlURL>"
               "<eventSubURL>/evt/CmnIfCfg</eventSubURL><SCPDURL>/WANCfg.xml</SCPDURL></service></serviceList>"
               "<deviceList><device><deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType>"
               "<serviceList><service><serviceType>urn:schemas-upnp-org:service:WANIPConnection:1</serviceType>"
               "<serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId><controlURL>/ctl/IPConn</controlURL>"
               "<eventSubURL>/evt/IPConn</eventSubURL><SCPDURL>/WANIPCn.xml</SCPDURL></service></serviceList>"
               "</device></deviceList></device></deviceList></device></root>\r\n";
    }
};

} // namespace

TEST_F(DiscoveryTest, UPnPMapsThePortLearnsTheAddressAndUnmapsWhenTurnedOff)
{
    CFakeGateway gateway;
    SetEndpoint(ENDPOINT_UPNP_GATEWAY_URL, gateway.RootUrl());
    fUseUPnP = true;
    MapPort();
    // Waits on the number of actions because the mapping runs on its own thread; the exact list
    // and its order are compared afterwards.
    ASSERT_TRUE(WaitUntil([&] { return gateway.Actions().size() >= 2; }));
    EXPECT_EQ(gateway.Actions(), (std::vector<std::string>{"GetExternalIPAddress", "AddPortMapping"}));
    const std::string strMapping = gateway.BodyOf("AddPortMapping");
    EXPECT_NE(strMapping.find("<NewExternalPort>5757</NewExternalPort>"), std::string::npos) << strMapping;
    EXPECT_NE(strMapping.find("<NewProtocol>TCP</NewProtocol>"), std::string::npos) << strMapping;
    EXPECT_NE(strMapping.find("<NewInternalClient>127.0.0.1</NewInternalClient>"), std::string::npos) << strMapping;
    {
        HOLD_LOCK(cs_mapLocalHost);
        // No further wait here: the check relies on the address being recorded before
        // AddPortMapping is sent. The count comes first because operator[] below would insert a
        // missing entry.
        ASSERT_TRUE(mapLocalHost.count(CNetAddr("198.51.100.99")));
        EXPECT_EQ(mapLocalHost[CNetAddr("198.51.100.99")].nLocalScore, LOCAL_SRC_UPNP);
    }

    // One mapping thread at a time; turning UPnP off removes the mapping.
    EXPECT_EQ(vnThreadsRunning[THREAD_UPNP], 1);
    MapPort();
    EXPECT_EQ(vnThreadsRunning[THREAD_UPNP], 1);
    fUseUPnP = false;
    EXPECT_TRUE(WaitUntil([] { return vnThreadsRunning[THREAD_UPNP] == 0; }));
    // Read without another wait, as the mapping is deleted before the thread's running count drops
    // to zero.
    EXPECT_EQ(gateway.Actions().back(), "DeletePortMapping");

    // With discovery off the port is still mapped, the address not asked for.
    fDiscover = false;
    fUseUPnP = true;
    MapPort();
    // Three actions are already in the list, so the fourth is the new AddPortMapping; an address
    // query would show up in the full comparison below.
    ASSERT_TRUE(WaitUntil([&] { return gateway.Actions().size() >= 4; }));
    fUseUPnP = false;
    EXPECT_TRUE(WaitUntil([] { return vnThreadsRunning[THREAD_UPNP] == 0; }));
    EXPECT_EQ(gateway.Actions(), (std::vector<std::string>{"GetExternalIPAddress", "AddPortMapping", "DeletePortMapping",
                                                           "AddPortMapping", "DeletePortMapping"}));
}

TEST_F(DiscoveryTest, UPnPWithoutAGatewayIdlesUntilTurnedOff)
{
    // Nothing listens at this port.
    SetEndpoint(ENDPOINT_UPNP_GATEWAY_URL, strprintf("http://127.0.0.1:%u/rootDesc.xml", FreeLoopbackPort()));
    fUseUPnP = true;
    bool fIdle = false;
    const std::string strLog = CaptureLog([&] {
        MapPort();
        // The result is kept and checked after the capture, while the steps below run either way.
        fIdle = WaitUntil([] { return vnThreadsRunning[THREAD_UPNP] == 1; });
        MapPort(); // no second thread while it idles
        // Gives a wrongly started second thread time to raise the running count before it is
        // compared.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(vnThreadsRunning[THREAD_UPNP], 1);
        fUseUPnP = false;
        // Waiting inside the capture keeps the thread's log output within strLog.
        EXPECT_TRUE(WaitUntil([] { return vnThreadsRunning[THREAD_UPNP] == 0; }));
    });
    EXPECT_TRUE(fIdle);
    EXPECT_NE(strLog.find("No valid UPnP IGDs found"), std::string::npos) << strLog;
}
