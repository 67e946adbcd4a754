// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Peer discovery: the node's external address from two web services, addresses
// from the DNS seeds, and the listening port mapped by the UPnP gateway.

#include "net.h"

#include "addrman.h"
#include "endpoints.h"
#include "util.h"
#include "version.h"

#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <chrono>
#include <cstring>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

// Finds out how other nodes can reach this one and where first peers may be found. Three thread
// bodies do the work, and each is run through a wrapper that names the thread and hands the body
// to RunNetThread. The web path reads an HTTP reply line by line, takes an address out of it and
// reports it with AddLocal; the seed path fills addrman or queues one-shot peers; the gateway path
// holds a port mapping. That last path stays alive while fUseUPnP is set, so clearing this flag,
// or a shutdown, ends it.
std::atomic<bool> fUseUPnP(false);

// Reads one byte per recv, ends a line at '\r' and skips every '\n'. From "OK\r\n\r\n" the first
// call gives "OK"; the second skips the '\n' left over and returns true with an empty line, which
// is how GetMyExternalIP2 sees the end of the headers. False means that no text was pending when
// the stream ended, failed or timed out, or that the node is shutting down.
bool RecvLine(SOCKET hSocket, std::string& strLine, int nTimeoutSeconds)
{
    strLine = "";
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::seconds(nTimeoutSeconds);
    while (true) {
        char c;
        const ssize_t nBytes = recv(hSocket, &c, 1, MSG_DONTWAIT);
        if (nBytes > 0) {
            if (c == '\n') continue;
            if (c == '\r') return true;
            strLine += c;
            // A longer line comes back in pieces of 9000 characters, so the string cannot grow
            // without bound.
            if (strLine.size() >= 9000) return true;
            continue;
        }
        if (fShutdown) return false;
        // errno is kept at once because later calls may overwrite it; after a return of 0 it says
        // nothing about this recv, hence the 0.
        const int nErr = nBytes < 0 ? errno : 0;
        if (nBytes < 0 && nErr == EMSGSIZE) continue;
        const bool fWouldBlock = nBytes < 0 && (nErr == EAGAIN || nErr == EWOULDBLOCK || nErr == EINPROGRESS || nErr == EINTR);
        const bool fTimedOut = std::chrono::steady_clock::now() >= tEnd;
        if (fWouldBlock && !fTimedOut) {
            // Waiting in steps of at most 100 ms lets the loop look at fShutdown and the deadline
            // again even when no byte comes.
            struct pollfd pfd = {static_cast<int>(hSocket), POLLIN, 0};
            poll(&pfd, 1, 100);
            continue;
        }
        // The end of the stream, an error, or a line that does not come.
        if (!strLine.empty()) return true;
        if (fTimedOut)
            OutputDebugStringF("recv timed out\n");
        else if (nBytes == 0)
            OutputDebugStringF("socket closed\n");
        else
            OutputDebugStringF("recv failed: %d\n", nErr);
        return false;
    }
}

namespace {

/** The whole exchange with one external-IP service must end within this. */
const int EXTERNAL_IP_TIMEOUT_SECONDS = 60;

int SecondsLeft(const std::chrono::steady_clock::time_point& tEnd)
{
    // Whole seconds, cut off: 2.9 seconds left give 2. The floor of 1 also covers a passed
    // deadline, so RecvLine is never handed a zero or negative time.
    const auto nLeft = std::chrono::duration_cast<std::chrono::seconds>(tEnd - std::chrono::steady_clock::now()).count();
    return static_cast<int>(std::max<int64_t>(nLeft, 1));
}

} // namespace

// Runs one GET. With a keyword, body lines are read until one holds it; with a null keyword the
// first body line is the answer. ipRet is written only on success, and once connected the socket
// is closed on each way out.
bool GetMyExternalIP2(const CService& addrConnect, const std::string& strRequest, const char* pszKeyword, CNetAddr& ipRet)
{
    SOCKET hSocket;
    if (!ConnectSocket(addrConnect, hSocket))
        return error("GetMyExternalIP() : connection to %s failed", addrConnect.ToString().c_str());
    // The clock starts when the connection stands, and all reads below share this one deadline.
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::seconds(EXTERNAL_IP_TIMEOUT_SECONDS);
    SendAll(hSocket, strRequest.data(), strRequest.size());

    std::string strLine;
    while (RecvLine(hSocket, strLine, SecondsLeft(tEnd))) {
        if (!strLine.empty()) continue;
        // The headers are over; the answer is in the body.
        while (true) {
            if (!RecvLine(hSocket, strLine, SecondsLeft(tEnd))) {
                CloseSocket(hSocket);
                return false;
            }
            if (pszKeyword == nullptr) break;
            const size_t nPos = strLine.find(pszKeyword);
            if (nPos != std::string::npos) {
                strLine = strLine.substr(nPos + strlen(pszKeyword));
                break;
            }
        }
        CloseSocket(hSocket);
        if (strLine.find('<') != std::string::npos) strLine = strLine.substr(0, strLine.find('<'));
        strLine = strLine.substr(strspn(strLine.c_str(), " \t\n\r"));
        while (!strLine.empty() && IsAsciiSpace(strLine.back())) strLine.pop_back();
        // Text from the network is taken as an address in digits only: it
        // never makes this node look a name up.
        const CService addr(strLine, 0, false);
        OutputDebugStringF("GetMyExternalIP() received [%s] %s\n", strLine.c_str(), addr.ToString().c_str());
        if (!addr.IsValid() || !addr.IsRoutable()) return false;
        ipRet.SetIP(addr);
        return true;
    }
    CloseSocket(hSocket);
    return error("GetMyExternalIP() : connection closed");
}

bool GetMyExternalIP(CNetAddr& ipRet)
{
    struct CExternalIPService {
        EndpointId idAddress;
        EndpointId idHost;
        const char* pszPath;
        const char* pszKeyword;
    };
    static const CExternalIPService vServices[] = {
        {ENDPOINT_EXTIP_A_ADDRESS, ENDPOINT_EXTIP_A_HOST, "/", "Address:"},
        {ENDPOINT_EXTIP_B_ADDRESS, ENDPOINT_EXTIP_B_HOST, "/simple/", nullptr},
    };
    // First the fixed addresses, then what the host names resolve to.
    for (int nLookup = 0; nLookup <= 1; nLookup++) {
        for (const CExternalIPService& service : vServices) {
            const std::string strHost = GetEndpoint(service.idHost);
            CService addrConnect(GetEndpoint(service.idAddress), 80, false);
            if (nLookup == 1) {
                // A failed lookup keeps the fixed address, which is then tried a second time.
                const CService addrResolved(strHost, 80, true);
                if (addrResolved.IsValid()) addrConnect = addrResolved;
            }
            if (!addrConnect.IsValid()) continue;
            // Host carries the name in both passes, so a server with several sites can pick the
            // right one even when reached by number. "Connection: close" asks it to end the stream
            // after the reply, so a search for an absent keyword need not wait for the time-out.
            const std::string strRequest = strprintf("GET %s HTTP/1.1\r\nHost: %s\r\nUser-Agent: Quorvane\r\nConnection: close\r\n\r\n",
                                                     service.pszPath, strHost.c_str());
            if (GetMyExternalIP2(addrConnect, strRequest, service.pszKeyword, ipRet)) return true;
        }
    }
    return false;
}

namespace {

void ThreadGetMyExternalIP2()
{
    CNetAddr addrLocalHost;
    if (GetMyExternalIP(addrLocalHost)) {
        OutputDebugStringF("GetMyExternalIP() returned %s\n", addrLocalHost.ToStringIP().c_str());
        AddLocal(addrLocalHost, LOCAL_SRC_WEB);
    }
}

void ThreadDNSAddressSeed2()
{
    OutputDebugStringF("ThreadDNSAddressSeed started\n");
    // Counts addresses resolved here; seeds passed on as one-shot peers add nothing to it.
    int nFound = 0;
    if (!fTestNet) {
        OutputDebugStringF("Loading addresses from DNS seeds (could take a while)\n");
        for (const std::string& strSeed : GetEndpointList(ENDPOINT_DNS_SEEDS)) {
            // Looked at between seeds only: a lookup already under way is waited for.
            if (fShutdown) break;
            if (HaveNameProxy()) {
                // The proxy resolves the name: the seed is asked as a one-shot peer.
                AddOneShot(strSeed);
                continue;
            }
            std::vector<CNetAddr> vIPs;
            std::vector<CAddress> vAdd;
            if (LookupHost(strSeed.c_str(), vIPs)) {
                for (const CNetAddr& ip : vIPs) {
                    // Three to seven days old, so any address a peer tells is fresher.
                    CAddress addr(CService(ip, GetDefaultPort()), SERVICE_FULL_NODE);
                    // If GetTime() is 1000000000 and GetRand gives 86400, the stamp is 1000000000
                    // - 259200 - 86400 = 999654400.
                    addr.nTimeLastSeen = static_cast<uint32_t>(GetTime() - 3 * 24 * 60 * 60 - GetRand(4 * 24 * 60 * 60));
                    vAdd.push_back(addr);
                    nFound++;
                }
            }
            addrman.Add(vAdd, CNetAddr(strSeed, true));
        }
    }
    OutputDebugStringF("%d addresses found from DNS seeds\n", nFound);
}

void ThreadMapPort2()
{
    OutputDebugStringF("ThreadMapPort started\n");
    const std::string strPort = strprintf("%u", static_cast<unsigned int>(GetListenPort()));
    const std::string strGatewayUrl = GetEndpoint(ENDPOINT_UPNP_GATEWAY_URL);

    struct UPNPDev* devlist = nullptr;
    struct UPNPUrls urls;
    struct IGDdatas data;
    char lanaddr[64] = {};
    std::memset(&urls, 0, sizeof(urls));
    std::memset(&data, 0, sizeof(data));
    int r;
    if (strGatewayUrl.empty()) {
        int nError = 0;
        // Searches the local network for 2000 ms; a configured gateway URL skips this and leaves
        // devlist null, which freeUPNPDevlist accepts.
        devlist = upnpDiscover(2000, nullptr, nullptr, 0, 0, 2, &nError);
        r = UPNP_GetValidIGD(devlist, &urls, &data, lanaddr, sizeof(lanaddr));
    } else {
        r = UPNP_GetIGDFromUrl(strGatewayUrl.c_str(), &urls, &data, lanaddr, sizeof(lanaddr));
    }

    // Only 1 stands for a usable gateway. Otherwise the thread frees what it holds and idles until
    // shutdown or until the flag is cleared; it does not search again.
    if (r != 1) {
        OutputDebugStringF("No valid UPnP IGDs found\n");
        freeUPNPDevlist(devlist);
        // A result other than 0 means that a device was found and urls was filled, so its strings
        // have to be released.
        if (r != 0) FreeUPNPUrls(&urls);
        while (!fShutdown && fUseUPnP) InterruptibleSleep(2000);
        return;
    }

    if (fDiscover) {
        char externalIPAddress[40] = {};
        r = UPNP_GetExternalIPAddress(urls.controlURL, data.first.servicetype, externalIPAddress);
        if (r != UPNPCOMMAND_SUCCESS) {
            OutputDebugStringF("UPnP: GetExternalIPAddress() returned %d\n", r);
        } else if (externalIPAddress[0]) {
            OutputDebugStringF("UPnP: ExternalIPAddress = %s\n", externalIPAddress);
            // The gateway's text is taken as digits only, never looked up.
            AddLocal(CNetAddr(externalIPAddress, false), LOCAL_SRC_UPNP);
        } else {
            OutputDebugStringF("UPnP: GetExternalIPAddress failed.\n");
        }
    }

    const std::string strDesc = "Quorvane " + FormatFullVersion();
    // Captures by reference, so it may be called only while urls, data and lanaddr are alive, that
    // is inside this function.
    auto AddMapping = [&] {
        const int nCode = UPNP_AddPortMapping(urls.controlURL, data.first.servicetype, strPort.c_str(), strPort.c_str(),
                                              lanaddr, strDesc.c_str(), "TCP", nullptr, "0");
        if (nCode != UPNPCOMMAND_SUCCESS)
            OutputDebugStringF("AddPortMapping(%s, %s, %s) failed with code %d (%s)\n", strPort.c_str(), strPort.c_str(),
                               lanaddr, nCode, strupnperror(nCode));
        else
            OutputDebugStringF("UPnP Port Mapping successful.\n");
    };
    AddMapping();
    // The mapping has no lease time of its own; it is renewed about every 20 minutes.
    for (int i = 1; !fShutdown && fUseUPnP; i++) {
        // 600 rounds of 2000 ms make 1200 seconds. Counting from 1 keeps the first round from
        // repeating the call just made.
        if (i % 600 == 0) AddMapping();
        InterruptibleSleep(2000);
    }
    // The mapping must be removed before FreeUPNPUrls, since the request still needs
    // urls.controlURL.
    r = UPNP_DeletePortMapping(urls.controlURL, data.first.servicetype, strPort.c_str(), "TCP", nullptr);
    OutputDebugStringF("UPNP_DeletePortMapping() returned : %d\n", r);
    freeUPNPDevlist(devlist);
    FreeUPNPUrls(&urls);
}

} // namespace

void ThreadGetMyExternalIP(void*)
{
    RenameThread("quorvane-ext-ip");
    RunNetThread(THREAD_MAX, ThreadGetMyExternalIP2, "ThreadGetMyExternalIP", false);
}

void ThreadDNSAddressSeed(void*)
{
    RenameThread("quorvane-dnsseed");
    RunNetThread(THREAD_DNSSEED, ThreadDNSAddressSeed2, "ThreadDNSAddressSeed", false);
}

void MapPort()
{
    // A second call while the mapping thread runs starts nothing. Switching off needs no call
    // either: the thread reads the flag itself, about every 2 seconds.
    if (!fUseUPnP || vnThreadsRunning[THREAD_UPNP] >= 1) return;
    if (!NewNetThread(ThreadMapPort)) OutputDebugStringF("Error: ThreadMapPort(ThreadMapPort) failed\n");
}

void ThreadMapPort(void*)
{
    RenameThread("quorvane-UPnP");
    RunNetThread(THREAD_UPNP, ThreadMapPort2, "ThreadMapPort", false);
}
