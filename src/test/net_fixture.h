// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_NET_FIXTURE_H
#define QUORVANE_TEST_NET_FIXTURE_H

// Helpers for the peer-to-peer tests, benchmarks and fuzz targets: framed
// messages and the messages a peer has queued, peers without sockets, a wallet
// that only records what it is asked, the network globals put back, and a
// scripted peer on a raw socket for a node started with StartNode. Nothing here
// depends on the test framework.

#include "addrman.h"
#include "alert.h"
#include "main.h"
#include "main_orphans.h"
#include "net.h"
#include "wallet.h"
#include "netbase.h"
#include "protocol.h"
#include "serialize.h"
#include "test/chain_fixture.h"
#include "test/test_util.h"
#include "util.h"
#include "version.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

/** One message as it travels: the command and the payload. */
struct CSentMessage
{
    std::string strCommand;
    Bytes vchPayload;

    /** The payload as a network stream of the protocol version. */
    CDataStream Stream() const { return CDataStream(vchPayload, SERTYPE_NETWORK, PROTOCOL_VERSION); }
};

/** The arguments serialized in order as a network payload. */
template <typename... Args>
Bytes Payload(const Args&... args)
{
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ((ss << args), ...);
    return StreamBytes(ss);
}

/** The fields of a "version" message as this node writes them. */
struct CVersionFields
{
    int32_t nVersion = 0;
    uint64_t nServices = 0;
    int64_t nTime = 0;
    CAddress addrYou, addrMe;
    uint64_t nNonce = 0;
    std::string strSubVer;
    int32_t nStartHeight = 0;

    static CVersionFields Read(const CSentMessage& msg)
    {
        CVersionFields fields;
        CDataStream ss = msg.Stream();
        ss >> fields.nVersion >> fields.nServices >> fields.nTime >> fields.addrYou >> fields.addrMe >> fields.nNonce >>
            fields.strSubVer >> fields.nStartHeight;
        return fields;
    }
};

/** The locator's first hash and the stop hash of a "getblocks" message. */
inline std::pair<uint256, uint256> GetBlocksRequest(const CSentMessage& msg)
{
    CDataStream ss = msg.Stream();
    CBlockLocator locator;
    uint256 hashStop;
    ss >> locator >> hashStop;
    return std::make_pair(locator.vBlockHashes.at(0), hashStop);
}

/** A whole message: header (magic, command, size, checksum) and payload. */
inline Bytes FramedMessage(const std::string& strCommand, const Bytes& vchPayload = Bytes())
{
    CMessageHeader hdr(strCommand.c_str(), static_cast<unsigned int>(vchPayload.size()));
    hdr.nChecksum = MessageChecksum(vchPayload.data(), vchPayload.data() + vchPayload.size());
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss << hdr;
    Bytes vch = StreamBytes(ss);
    vch.insert(vch.end(), vchPayload.begin(), vchPayload.end());
    return vch;
}

/** Cuts the complete messages off the front of vch; a partial one stays.
 *  Throws std::runtime_error on bytes that are not a valid message. */
inline std::vector<CSentMessage> CutMessages(Bytes& vch)
{
    std::vector<CSentMessage> vMessages;
    size_t nPos = 0;
    while (vch.size() - nPos >= static_cast<size_t>(CMessageHeader::HEADER_SIZE)) {
        CDataStream ss(Bytes(vch.begin() + nPos, vch.begin() + nPos + CMessageHeader::HEADER_SIZE), SERTYPE_NETWORK,
                       PROTOCOL_VERSION);
        CMessageHeader hdr;
        ss >> hdr;
        if (!hdr.IsValid()) throw std::runtime_error("invalid message header");
        const size_t nEnd = nPos + CMessageHeader::HEADER_SIZE + hdr.nMessageSize;
        if (nEnd > vch.size()) break;
        CSentMessage msg{hdr.GetCommand(), Bytes(vch.begin() + nPos + CMessageHeader::HEADER_SIZE, vch.begin() + nEnd)};
        if (MessageChecksum(msg.vchPayload.data(), msg.vchPayload.data() + msg.vchPayload.size()) != hdr.nChecksum)
            throw std::runtime_error("bad checksum of " + msg.strCommand);
        vMessages.push_back(msg);
        nPos = nEnd;
    }
    vch.erase(vch.begin(), vch.begin() + nPos);
    return vMessages;
}

/** The messages in node's send queue, left in place. */
inline std::vector<CSentMessage> SentMessages(CNode& node)
{
    HOLD_LOCK(node.cs_sendQueue);
    Bytes vch = StreamBytes(node.ssSendQueue);
    return CutMessages(vch);
}

/** The messages in node's send queue, which is emptied. */
inline std::vector<CSentMessage> TakeSentMessages(CNode& node)
{
    HOLD_LOCK(node.cs_sendQueue);
    Bytes vch = StreamBytes(node.ssSendQueue);
    node.ssSendQueue.erase(node.ssSendQueue.begin(), node.ssSendQueue.end());
    return CutMessages(vch);
}

/** The commands of messages, in order. */
inline std::vector<std::string> Commands(const std::vector<CSentMessage>& vMessages)
{
    std::vector<std::string> vCommands;
    for (const CSentMessage& msg : vMessages) vCommands.push_back(msg.strCommand);
    return vCommands;
}

/** Appends bytes to node's receive queue and runs ProcessMessages, as the
 *  socket and message threads would. Call without cs_main held: the receive
 *  lock comes first. */
inline void DeliverBytes(CNode& node, const Bytes& vch)
{
    HOLD_LOCK(node.cs_recvQueue);
    node.ssRecvQueue.write(reinterpret_cast<const char*>(vch.data()), static_cast<int>(vch.size()));
    ProcessMessages(&node);
}

inline void Deliver(CNode& node, const std::string& strCommand, const Bytes& vchPayload = Bytes())
{
    DeliverBytes(node, FramedMessage(strCommand, vchPayload));
}

/** A "version" payload as a peer at nStartHeight sends it. */
inline Bytes VersionPayload(int32_t nStartHeight = 0, uint64_t nNonce = 0x0102030405060708ULL,
                            const std::string& strSubVer = "/Tester:1.0/", int32_t nVersion = PROTOCOL_VERSION)
{
    const CAddress addrNone(CService("0.0.0.0", 0), SERVICE_FULL_NODE);
    return Payload(nVersion, static_cast<uint64_t>(SERVICE_FULL_NODE), GetTime(), addrNone, addrNone, nNonce, strSubVer,
                   nStartHeight);
}

/** A peer record without a socket at strAddr (routable ones can be banned),
 *  listed in vNodes with the creator's reference, as the accept step lists one.
 *  The caller owns it and unlists it with UnlistTestPeer before deleting it. */
inline CNode* ListTestPeer(const std::string& strAddr, bool fInbound = true)
{
    CNode* pnode = new CNode(INVALID_SOCKET, CAddress(CService(strAddr, 5757, false)), "", fInbound);
    HOLD_LOCK(cs_vNodes);
    pnode->TakeRef();
    vNodes.push_back(pnode);
    return pnode;
}

inline void UnlistTestPeer(CNode* pnode)
{
    {
        HOLD_LOCK(cs_vNodes);
        vNodes.erase(std::remove(vNodes.begin(), vNodes.end(), pnode), vNodes.end());
    }
    delete pnode;
}

/** A peer that has finished the handshake: its "version" and "verack" are
 *  processed and what the node queued in answer is dropped. */
inline CNode* HandshakenTestPeer(const std::string& strAddr, bool fInbound = true, int32_t nStartHeight = 0)
{
    CNode* pnode = ListTestPeer(strAddr, fInbound);
    Deliver(*pnode, "version", VersionPayload(nStartHeight));
    Deliver(*pnode, "verack");
    TakeSentMessages(*pnode);
    return pnode;
}

/** A registered wallet that only records what it is asked. */
class CRecordingWallet : public CWalletInterface
{
public:
    std::vector<uint256> vInventory;
    std::vector<uint256> vTransactionsSeen;
    std::set<uint256> setFromMe; // transactions it "sent"
    int nResends = 0;
    int nKeysGiven = 0;

    CRecordingWallet() { RegisterWallet(this); }
    ~CRecordingWallet() override { UnregisterWallet(this); }

    bool AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock*, bool, bool) override
    {
        vTransactionsSeen.push_back(tx.GetHash());
        return false;
    }
    int64_t GetDebit(const CTransaction&) const override { return 0; }
    void DisableTransaction(const CTransaction&) override {}
    void ResendWalletTransactions(bool) override { nResends++; }
    void SetBestChain(const CBlockLocator&) override {}
    void UpdatedTransaction(const uint256&) override {}
    void Inventory(const uint256& hash) override { vInventory.push_back(hash); }
    bool GetTransactionFromMe(const uint256& hashTx, bool& fFromMe) const override
    {
        fFromMe = setFromMe.count(hashTx) > 0;
        return fFromMe;
    }
    bool GetKeyFromPool(CPubKey& key, bool) override
    {
        CKey keyNew;
        keyNew.MakeNewKey(true);
        key = keyNew.GetPubKey();
        nKeysGiven++;
        return true;
    }
};

/** Makes pwallet the main wallet for its life (the handlers ask pwalletMain
 *  for receiving keys), then puts the previous one back. */
class CMainWalletSetter
{
public:
    explicit CMainWalletSetter(CWallet* pwallet) : pwalletSaved(pwalletMain) { pwalletMain = pwallet; }
    ~CMainWalletSetter() { pwalletMain = pwalletSaved; }
    CMainWalletSetter(const CMainWalletSetter&) = delete;
    CMainWalletSetter& operator=(const CMainWalletSetter&) = delete;

private:
    CWallet* const pwalletSaved;
};

/** Runs fn with a chain state on a fixture chain (the main one unless
 *  pszChainFile names another) loaded on a fresh data directory (tagged
 *  strTag) and out of the initial download; for the tests
 *  and benchmarks of the message handlers. Throws std::runtime_error when the
 *  fixture does not connect. */
class CNetChainFixture
{
public:
    explicit CNetChainFixture(const std::string& strTag, const char* pszChainFile = CHAIN_FIXTURE_MAIN)
        : node(strTag), vBlocks(ReadChainFixtureFile(pszChainFile))
    {
        std::string strWhy;
        if (!ProcessChainFixtureBlocks(vBlocks, &strWhy)) throw std::runtime_error(strWhy);
        // The tip counts as new for ten seconds, during which the node is still
        // catching up.
        {
            HOLD_LOCK(cs_main);
            IsInitialBlockDownload();
        }
        SetMockTime(GetTime() + 11);
    }

    CChainFixtureNode node;
    const std::vector<CBlock> vBlocks;
};

/** Puts the network's globals back as a fresh process has them (peers must be
 *  unlisted and no network thread may run). */
inline void ResetNetState()
{
    HOLD_LOCK(cs_main);
    mapAlreadyAskedFor.clear();
    {
        HOLD_LOCK(cs_mapRelay);
        mapRelay.clear();
        vRelayExpiration.clear();
    }
    CNode::ClearBanned();
    {
        HOLD_LOCK(cs_mapLocalHost);
        mapLocalHost.clear();
        for (int n = 0; n < NET_MAX; n++) vfReachable[n] = vfLimited[n] = false;
    }
    {
        HOLD_LOCK(cs_mapAlerts);
        mapAlerts.clear();
    }
    while (!mapOrphanTransactions.empty()) EraseOrphanTx(mapOrphanTransactions.begin()->first);
    CDataStream ssEmpty(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssEmpty << CAddrMan();
    ssEmpty >> addrman;
    cPeerBlockCounts = CMedianFilter<int>(5, 0);
    ForgetCheckOrderKeys();
    // The log windows of the addresses the last test's peers came from.
    CQuietLog quiet;
    ReportPeerLogLinesLeftOut(true);
}

/** Polls fn every 10 ms until it holds or nMillis pass; whether it held. */
inline bool WaitUntil(const std::function<bool()>& fn, int nMillis = 10000)
{
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMillis);
    while (!fn()) {
        if (std::chrono::steady_clock::now() >= tEnd) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/** The far end of one connection of a running node: a raw socket that sends
 *  framed messages, reads the node's messages and notices when it is dropped. */
class CScriptedPeer
{
public:
    /** A TCP connection to the node listening on 127.0.0.1:nPort; with
     *  nRecvBuffer, the socket's receive buffer (and so the window the node may
     *  fill without the peer reading) is set to about that many bytes. */
    static std::unique_ptr<CScriptedPeer> Connect(unsigned short nPort, int nRecvBuffer = 0)
    {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) throw std::runtime_error("socket failed");
        if (nRecvBuffer > 0 && setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &nRecvBuffer, sizeof(nRecvBuffer)) != 0) {
            close(fd);
            throw std::runtime_error("setsockopt SO_RCVBUF failed");
        }
        struct sockaddr_in addr;
        std::memset(&addr, 0, sizeof(addr));
        addr.sin_family = AF_INET;
        addr.sin_port = htons(nPort);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<struct sockaddr*>(&addr), sizeof(addr)) != 0) {
            close(fd);
            throw std::runtime_error("connect failed");
        }
        return std::unique_ptr<CScriptedPeer>(new CScriptedPeer(fd, nullptr));
    }

    /** A socket pair whose node end is listed as an inbound peer at strAddr, so
     *  that the node scores and bans an address other than loopback; with
     *  nNodeSendBuffer, the node end's send buffer is set to about that many
     *  bytes, so that the node writes as the peer reads, a few bytes at a time. */
    static std::unique_ptr<CScriptedPeer> Adopt(const std::string& strAddr, int nNodeSendBuffer = 0)
    {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) throw std::runtime_error("socketpair failed");
        if (nNodeSendBuffer > 0 && setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &nNodeSendBuffer, sizeof(nNodeSendBuffer)) != 0) {
            close(fds[0]);
            close(fds[1]);
            throw std::runtime_error("setsockopt SO_SNDBUF failed");
        }
        CNode* pnode = new CNode(static_cast<SOCKET>(fds[0]), CAddress(CService(strAddr, 5757, false)), "", true);
        {
            HOLD_LOCK(cs_vNodes);
            pnode->TakeRef();
            vNodes.push_back(pnode);
        }
        return std::unique_ptr<CScriptedPeer>(new CScriptedPeer(fds[1], pnode));
    }

    /** The far end of a connection the node opened, accepted by the test. */
    static std::unique_ptr<CScriptedPeer> Wrap(int fdAccepted)
    {
        return std::unique_ptr<CScriptedPeer>(new CScriptedPeer(fdAccepted, nullptr));
    }

    ~CScriptedPeer()
    {
        if (fd >= 0) close(fd);
    }
    CScriptedPeer(const CScriptedPeer&) = delete;
    CScriptedPeer& operator=(const CScriptedPeer&) = delete;

    /** The node's record of an adopted peer (null for a TCP connection); it
     *  lives until the socket thread deletes it after the disconnection. */
    CNode* Node() const { return pnode; }

    bool SendRaw(const Bytes& vch)
    {
        size_t nSent = 0;
        while (nSent < vch.size()) {
            const ssize_t n = send(fd, vch.data() + nSent, vch.size() - nSent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            nSent += static_cast<size_t>(n);
        }
        return true;
    }
    bool Send(const std::string& strCommand, const Bytes& vchPayload = Bytes())
    {
        return SendRaw(FramedMessage(strCommand, vchPayload));
    }

    /** The next message of the node within nMillis; false on time-out or when
     *  the connection closed. */
    bool Next(CSentMessage& msg, int nMillis = 10000)
    {
        const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMillis);
        while (vPending.empty()) {
            std::vector<CSentMessage> vNew = CutMessages(vchBuffer);
            vPending.insert(vPending.end(), vNew.begin(), vNew.end());
            if (!vPending.empty()) break;
            const auto nLeft = std::chrono::duration_cast<std::chrono::milliseconds>(tEnd - std::chrono::steady_clock::now()).count();
            if (nLeft <= 0 || !ReadSome(static_cast<int>(nLeft))) return false;
        }
        msg = vPending.front();
        vPending.erase(vPending.begin());
        vReceived.push_back(msg.strCommand);
        return true;
    }

    /** Reads until a message with this command comes (others are skipped). */
    bool WaitFor(const std::string& strCommand, CSentMessage& msg, int nMillis = 10000)
    {
        const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMillis);
        while (true) {
            const auto nLeft = std::chrono::duration_cast<std::chrono::milliseconds>(tEnd - std::chrono::steady_clock::now()).count();
            if (nLeft <= 0 || !Next(msg, static_cast<int>(nLeft))) return false;
            if (msg.strCommand == strCommand) return true;
        }
    }
    bool WaitFor(const std::string& strCommand, int nMillis = 10000)
    {
        CSentMessage msg;
        return WaitFor(strCommand, msg, nMillis);
    }

    /** Whether the node closes the connection within nMillis. */
    bool WaitClosed(int nMillis = 10000)
    {
        const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMillis);
        while (!fClosed) {
            const auto nLeft = std::chrono::duration_cast<std::chrono::milliseconds>(tEnd - std::chrono::steady_clock::now()).count();
            if (nLeft <= 0) return false;
            ReadSome(static_cast<int>(nLeft));
        }
        return true;
    }

    /** Reads once what has arrived, at most a receive buffer's worth, waiting
     *  up to nMillis; false when nothing came or the node closed. */
    bool ReadAvailable(int nMillis) { return ReadSome(nMillis); }

    /** Sends "version", waits for the node's "verack" and sends "verack". */
    bool Handshake(int32_t nStartHeight = 0, uint64_t nNonce = 0x0102030405060708ULL)
    {
        return Send("version", VersionPayload(nStartHeight, nNonce)) && WaitFor("verack") && Send("verack");
    }

    /** Whether the node still reads this peer's messages: a "ping" with nNonce
     *  gets its "pong" within nMillis. */
    bool AnswersPing(uint64_t nNonce, int nMillis = 10000)
    {
        CSentMessage msg;
        return Send("ping", Payload(nNonce)) && WaitFor("pong", msg, nMillis) && msg.vchPayload == Payload(nNonce);
    }

    /** Every command read so far, in order. */
    std::vector<std::string> vReceived;
    /** Bytes read from the node so far. */
    size_t nBytesRead = 0;

private:
    int fd;
    CNode* pnode;
    Bytes vchBuffer;
    std::vector<CSentMessage> vPending;
    bool fClosed = false;

    CScriptedPeer(int fdIn, CNode* pnodeIn) : fd(fdIn), pnode(pnodeIn) {}

    // Waits up to nMillis for bytes; false when none came or the node closed.
    bool ReadSome(int nMillis)
    {
        struct pollfd pfd = {fd, POLLIN, 0};
        if (poll(&pfd, 1, nMillis) <= 0) return false;
        unsigned char buf[65536];
        const ssize_t n = recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) {
            fClosed = true;
            return false;
        }
        vchBuffer.insert(vchBuffer.end(), buf, buf + n);
        nBytesRead += static_cast<size_t>(n);
        return true;
    }
};

/** A server on 127.0.0.1 that serves one connection at a time with fnServe
 *  (given the connected socket, which it closes afterwards) on a thread of
 *  its own, until it is destroyed. */
class CLoopbackServer
{
public:
    explicit CLoopbackServer(std::function<void(int)> fnServeIn) : fnServe(std::move(fnServeIn))
    {
        fdListen = ListenOnLoopback(nPort);
        thread = std::thread([this] { Run(); });
    }
    ~CLoopbackServer()
    {
        fStop = true;
        thread.join();
        close(fdListen);
    }
    CLoopbackServer(const CLoopbackServer&) = delete;
    CLoopbackServer& operator=(const CLoopbackServer&) = delete;

    unsigned short Port() const { return nPort; }
    /** "127.0.0.1:<port>". */
    std::string Address() const { return strprintf("127.0.0.1:%u", nPort); }
    std::atomic<int> nConnections{0};

private:
    std::function<void(int)> fnServe;
    unsigned short nPort = 0;
    int fdListen = -1;
    std::atomic<bool> fStop{false};
    std::thread thread;

    void Run()
    {
        while (!fStop) {
            struct pollfd pfd = {fdListen, POLLIN, 0};
            if (poll(&pfd, 1, 50) != 1) continue;
            const int fd = accept(fdListen, nullptr, nullptr);
            if (fd < 0) continue;
            nConnections++;
            fnServe(fd);
            close(fd);
        }
    }
};

/** Writes all of str to fd; false when the other end has gone. */
inline bool WriteAllTo(int fd, const std::string& str)
{
    size_t nSent = 0;
    while (nSent < str.size()) {
        const ssize_t n = send(fd, str.data() + nSent, str.size() - nSent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        nSent += static_cast<size_t>(n);
    }
    return true;
}

/** Reads one line within nMillis; false on time-out or close. The line ends at
 *  LF (a CR is dropped), or with fEndAtCR at CR (an LF is dropped), as the IRC
 *  client writes its lines. */
inline bool ReadLineFrom(int fd, std::string& strLine, int nMillis = 10000, bool fEndAtCR = false)
{
    strLine.clear();
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMillis);
    while (true) {
        const auto nLeft = std::chrono::duration_cast<std::chrono::milliseconds>(tEnd - std::chrono::steady_clock::now()).count();
        struct pollfd pfd = {fd, POLLIN, 0};
        if (nLeft <= 0 || poll(&pfd, 1, static_cast<int>(nLeft)) != 1) return false;
        char c;
        if (recv(fd, &c, 1, 0) != 1) return false;
        const char cEnd = fEndAtCR ? '\r' : '\n';
        if (c == cEnd) return true;
        if (c != '\r' && c != '\n') strLine += c;
    }
}

/** An HTTP request as a fake server reads it: the request line, the headers
 *  (as sent) and the body of Content-Length bytes. */
struct CHttpRequest
{
    std::string strRequestLine;
    std::string strHeaders;
    std::string strBody;
};

inline bool ReadHttpRequest(int fd, CHttpRequest& request)
{
    if (!ReadLineFrom(fd, request.strRequestLine)) return false;
    size_t nLength = 0;
    std::string strLine;
    while (ReadLineFrom(fd, strLine) && !strLine.empty()) {
        request.strHeaders += strLine + "\n";
        if (strncasecmp(strLine.c_str(), "Content-Length:", 15) == 0) nLength = std::stoul(strLine.substr(15));
    }
    request.strBody.clear();
    while (request.strBody.size() < nLength) {
        char buf[4096];
        const ssize_t n = recv(fd, buf, std::min(sizeof(buf), nLength - request.strBody.size()), 0);
        if (n <= 0) return false;
        request.strBody.append(buf, static_cast<size_t>(n));
    }
    return true;
}

/** An HTTP/1.1 answer whose body ends with the connection (no length given).
 *  The last header holds a NUL byte: miniupnpc's reader hands strtol a header
 *  buffer it has not terminated, and the sanitizer's strict string checks would
 *  otherwise look past the bytes received for the end of that string. */
inline std::string HttpResponse(const std::string& strBody, const std::string& strStatus = "200 OK",
                                const std::string& strContentType = "text/html")
{
    return "HTTP/1.1 " + strStatus + "\r\nContent-Type: " + strContentType + "\r\nConnection: close\r\nX-Pad: " +
           std::string(1, '\0') + "\r\n\r\n" + strBody;
}

/** A node started in this process with StartNode, listening on a free loopback
 *  port, with discovery, DNS seeds and UPnP off; stopped, its peers freed and
 *  the flags and options put back on destruction. Build the chain state first. */
class CStartedNode
{
public:
    unsigned short nPort = 0;

    explicit CStartedNode(const std::vector<std::pair<std::string, std::string>>& vOptions = {})
    {
        vOptionsSet = {{"-dnsseed", "0"}, {"-port", ""}};
        vOptionsSet.insert(vOptionsSet.end(), vOptions.begin(), vOptions.end());
        fDiscover = false;
        fUseUPnP = false;
        fShutdown = false;
        // Another process may take the free port before the bind: a few fresh ones.
        std::string strError;
        for (int nTry = 0; nTry < 5 && nPort == 0; nTry++) {
            const unsigned short nFree = FreeLoopbackPort();
            if (BindListenPort(CService("127.0.0.1", nFree, false), strError)) nPort = nFree;
        }
        if (nPort == 0) throw std::runtime_error(strError);
        vOptionsSet[1].second = strprintf("%u", nPort);
        for (const auto& option : vOptionsSet) {
            if (mapArgs.count(option.first)) vSaved.push_back(*mapArgs.find(option.first));
            mapArgs[option.first] = option.second;
        }
        StartNode(nullptr);
    }
    ~CStartedNode() { Stop(); }
    CStartedNode(const CStartedNode&) = delete;
    CStartedNode& operator=(const CStartedNode&) = delete;

    /** StopNode, then frees the peers and puts the flags back; repeatable. */
    void Stop()
    {
        if (fStopped) return;
        fStopped = true;
        StopNode();
        FreeNodes();
        fShutdown = false;
        fDiscover = true;
        for (const auto& option : vOptionsSet) mapArgs.erase(option.first);
        for (const auto& saved : vSaved) mapArgs[saved.first] = saved.second;
    }

private:
    std::vector<std::pair<std::string, std::string>> vOptionsSet;
    std::vector<std::pair<std::string, std::string>> vSaved;
    bool fStopped = false;
};

#endif // QUORVANE_TEST_NET_FIXTURE_H
