// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "net.h"

#include "addrman.h"
#include "db.h"
#include "init.h"
#include "main.h"
#include "main_orphans.h"
#include "miner.h"
#include "ui_interface.h"
#include "util.h"
#include "wakepipe.h"
#include "wallet.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

std::vector<CNode*> vNodes;
CRecursiveLock cs_vNodes("cs_vNodes");
CAlreadyAskedFor mapAlreadyAskedFor;
std::map<CNetAddr, int64_t> CNode::setBanned;
CRecursiveLock CNode::cs_setBanned("cs_setBanned");

std::map<CInv, CDataStream> mapRelay;
std::deque<std::pair<int64_t, CInv>> vRelayExpiration;
CRecursiveLock cs_mapRelay("cs_mapRelay");

std::map<CNetAddr, LocalServiceInfo> mapLocalHost;
bool vfReachable[NET_MAX] = {};
bool vfLimited[NET_MAX] = {};
CRecursiveLock cs_mapLocalHost("cs_mapLocalHost");
std::atomic<bool> fDiscover(true);
uint64_t nLocalServices = SERVICE_FULL_NODE;

std::atomic<int> vnThreadsRunning[THREAD_MAX];
CSemaphore* semOutbound = nullptr;
std::vector<SOCKET> vhListenSocket;
// 0.0.0.0 port 0, built without a lookup while the globals are initialised.
CAddress addrSeenByPeer(CService(in_addr{INADDR_ANY}, 0), SERVICE_FULL_NODE);
std::atomic<uint64_t> nLocalHostNonce(0);

namespace {

// Peers the socket thread has dropped and will delete once nobody holds them.
std::list<CNode*> lstDisconnectedPeers;

std::deque<std::string> vOneShots;
CRecursiveLock cs_vOneShots("cs_vOneShots");

// Every network thread from its start to its end, idle or not: StopNode waits
// for this too, so no thread outlives it unnoticed.
std::atomic<int> nNetThreadsAlive(0);

const int64_t MICROS_PER_SECOND = 1000000;

// What the peers draw on the shared queue budget, all and inbound ones, with
// copies read without the lock.
CRecursiveLock cs_queueBudget("cs_queueBudget");
size_t nSharedInUse = 0;
size_t nInboundInUse = 0;
std::atomic<size_t> nSharedInUseSeen{0};
std::atomic<size_t> nInboundInUseSeen{0};
// The peers waiting for room in the pool, by their place in line (a wait of
// a peer's receive side or of its send side), and the last place given.
// Under cs_queueBudget.
std::map<uint64_t, CNode*> mapQueueWaiters;
uint64_t nLastWaitTicket = 0;

// What pnode draws on the shared budget by its counted receive queue and its
// granted message, by its counted send queue and its reservations, and by
// both. Needs cs_queueBudget.
size_t RecvDrawOf(const CNode* pnode)
{
    const size_t nRecv = std::max(pnode->nRecvCounted, pnode->nRecvGranted);
    return nRecv > PEER_RECV_ALLOWANCE ? nRecv - PEER_RECV_ALLOWANCE : 0;
}

size_t SendDrawOf(const CNode* pnode)
{
    const size_t nSend = pnode->nSendCounted + pnode->nSendReserved;
    return nSend > PEER_SEND_ALLOWANCE ? nSend - PEER_SEND_ALLOWANCE : 0;
}

size_t DrawOf(const CNode* pnode) { return RecvDrawOf(pnode) + SendDrawOf(pnode); }

// The bytes a waiter in line waits for. Needs cs_queueBudget.
size_t WaitsFor(const CNode* pnode, uint64_t nTicket)
{
    return nTicket == pnode->nRecvWaitTicket ? pnode->nRecvWaitsFor.load() : pnode->nSendWaitsFor;
}

// Whether pnode may draw nDraw in all, leaving the room that the peers ahead
// of it in line (before nTicket; all of them when it has no place yet) wait
// for. An outbound peer does not wait behind inbound ones, which may be
// waiting for the inbound part of the pool only. Needs cs_queueBudget.
bool FitsBudget(const CNode* pnode, size_t nDraw, uint64_t nTicket)
{
    if (nDraw <= pnode->nSharedDrawn) return true;
    size_t nAhead = 0, nInboundAhead = 0;
    for (const std::pair<const uint64_t, CNode*>& waiter : mapQueueWaiters) {
        if (nTicket != 0 && waiter.first >= nTicket) break;
        const CNode* pwaiter = waiter.second;
        if (pwaiter == pnode || pwaiter->fDisconnectRequested) continue;
        if (pwaiter->fInboundConn) {
            nInboundAhead += WaitsFor(pwaiter, waiter.first);
            if (!pnode->fInboundConn) continue;
        }
        nAhead += WaitsFor(pwaiter, waiter.first);
    }
    const size_t nMore = nDraw - pnode->nSharedDrawn;
    if (nSharedInUse + nAhead + nMore > SharedQueueBudget()) return false;
    return !pnode->fInboundConn || nInboundInUse + nInboundAhead + nMore <= InboundQueueBudget();
}

// pnode waits for nBytes more of the pool to read its next message, or to
// queue an answer; it keeps its place in line when it waited already. Needs
// cs_queueBudget.
void TakePlaceInLine(CNode* pnode, uint64_t& nTicket)
{
    if (nTicket != 0) return;
    nTicket = ++nLastWaitTicket;
    mapQueueWaiters[nTicket] = pnode;
}

void WaitToRead(CNode* pnode, size_t nBytes)
{
    pnode->nRecvWaitsFor = std::max<size_t>(nBytes, 1);
    TakePlaceInLine(pnode, pnode->nRecvWaitTicket);
}

void WaitToSend(CNode* pnode, size_t nBytes)
{
    pnode->nSendWaitsFor = std::max<size_t>(nBytes, 1);
    TakePlaceInLine(pnode, pnode->nSendWaitTicket);
    pnode->fSendWaitsForBudget = true;
}

// pnode no longer waits on that side. Needs cs_queueBudget.
void LeaveLine(uint64_t& nTicket)
{
    if (nTicket == 0) return;
    mapQueueWaiters.erase(nTicket);
    nTicket = 0;
}

void StopWaitingToRead(CNode* pnode)
{
    pnode->nRecvWaitsFor = 0;
    LeaveLine(pnode->nRecvWaitTicket);
}

void StopWaitingToSend(CNode* pnode)
{
    pnode->nSendWaitsFor = 0;
    LeaveLine(pnode->nSendWaitTicket);
}

// Brings the totals up to pnode's draw now; a peer that begins to draw starts
// its schedule now. Needs cs_queueBudget.
void Redraw(CNode* pnode)
{
    const size_t nDraw = DrawOf(pnode);
    if (pnode->nSharedDrawn == 0 && nDraw > 0) pnode->nQueueScheduleTime = GetTime() * MICROS_PER_SECOND;
    nSharedInUse = nSharedInUse - pnode->nSharedDrawn + nDraw;
    if (pnode->fInboundConn) nInboundInUse = nInboundInUse - pnode->nSharedDrawn + nDraw;
    pnode->nSharedDrawn = nDraw;
    nSharedInUseSeen = nSharedInUse;
    nInboundInUseSeen = nInboundInUse;
}

// Ends the socket thread's wait, so that a message queued for sending goes out
// at once rather than at the end of the wait.
void WakeSocketHandler();

} // namespace

unsigned short GetDefaultPort() { return fTestNet ? 15757 : 5757; }

unsigned short GetListenPort() { return static_cast<unsigned short>(GetArg("-port", static_cast<int64_t>(GetDefaultPort()))); }

int GetBanScore()
{
    const int64_t nScore = GetArg("-banscore", static_cast<int64_t>(100));
    return static_cast<int>(std::clamp<int64_t>(nScore, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

unsigned int SendBufferSize() { return 1000u * static_cast<unsigned int>(GetArg("-maxsendbuffer", static_cast<int64_t>(1000))); }

size_t LargestQueuedMessage() { return static_cast<size_t>(ReceiveFloodSize()) + 1; }

size_t InboundQueueBudget() { return INBOUND_QUEUE_MESSAGES * LargestQueuedMessage(); }

size_t SharedQueueBudget() { return (INBOUND_QUEUE_MESSAGES + OUTBOUND_QUEUE_MESSAGES) * LargestQueuedMessage(); }

size_t SharedQueueBytesInUse() { return nSharedInUseSeen; }

size_t InboundQueueBytesInUse() { return nInboundInUseSeen; }

unsigned int ReceiveFloodSize()
{
    const unsigned int nOption = 1000u * static_cast<unsigned int>(GetArg("-maxreceivebuffer", static_cast<int64_t>(5000)));
    // A block of the largest valid size must always be able to arrive whole.
    return std::max(nOption, MAX_BLOCK_SIZE + static_cast<unsigned int>(CMessageHeader::HEADER_SIZE));
}

bool InterruptibleSleep(int64_t nMilliseconds)
{
    const auto tEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
    while (!fShutdown) {
        const auto tNow = std::chrono::steady_clock::now();
        if (tNow >= tEnd) return true;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(tEnd - tNow, std::chrono::milliseconds(50)));
    }
    return false;
}

// ---------------------------------------------------------------------------
// The shared request times

int64_t CAlreadyAskedFor::Get(const CInv& inv) const
{
    std::map<CInv, CAsked>::const_iterator it = mapTime.find(inv);
    return it == mapTime.end() ? 0 : it->second.nTime;
}

uint64_t CAlreadyAskedFor::GetPeer(const CInv& inv) const
{
    std::map<CInv, CAsked>::const_iterator it = mapTime.find(inv);
    return it == mapTime.end() ? 0 : it->second.nPeerId;
}

int CAlreadyAskedFor::GetRequests(const CInv& inv) const
{
    std::map<CInv, CAsked>::const_iterator it = mapTime.find(inv);
    return it == mapTime.end() ? 0 : it->second.nRequests;
}

void CAlreadyAskedFor::Set(const CInv& inv, int64_t nTime, uint64_t nPeerId, int nRequests)
{
    Erase(inv);
    mapTime[inv] = CAsked{nTime, nPeerId, nRequests};
    mapByTime.insert(std::make_pair(nTime, inv));
    while (mapTime.size() > MAX_ALREADY_ASKED) {
        mapTime.erase(mapByTime.begin()->second);
        mapByTime.erase(mapByTime.begin());
    }
}

void CAlreadyAskedFor::Erase(const CInv& inv)
{
    std::map<CInv, CAsked>::iterator it = mapTime.find(inv);
    if (it == mapTime.end()) return;
    std::pair<std::multimap<int64_t, CInv>::iterator, std::multimap<int64_t, CInv>::iterator> range =
        mapByTime.equal_range(it->second.nTime);
    for (std::multimap<int64_t, CInv>::iterator mi = range.first; mi != range.second; ++mi) {
        if (mi->second == inv) {
            mapByTime.erase(mi);
            break;
        }
    }
    mapTime.erase(it);
}

void CAlreadyAskedFor::clear()
{
    mapTime.clear();
    mapByTime.clear();
}

// ---------------------------------------------------------------------------
// The peer record

CNode::CNode(SOCKET hSocketIn, const CAddress& addrIn, const std::string& strNameIn, bool fInboundIn)
    : nPeerServices(0), hPeerSocket(hSocketIn), ssSendQueue(SERTYPE_NETWORK, PROTOCOL_VERSION),
      ssRecvQueue(SERTYPE_NETWORK, PROTOCOL_VERSION), nLastSendTime(0), nLastRecvTime(0),
      nSendQueueEmptyTime(GetTime()), nConnectTime(GetTime()), nHeaderStart(-1),
      nMessageStart(std::numeric_limits<uint32_t>::max()), addrPeer(addrIn),
      strPeerName(strNameIn.empty() ? addrIn.ToStringIPPort() : strNameIn), nPeerVersion(0), fOneShotConn(false),
      fPeerIsClient(false), fInboundConn(fInboundIn), fOpenedOutbound(false), fHandshakeDone(false),
      fDisconnectRequested(false), hashContinueAfter(0), pindexLastGetBlocksFrom(nullptr), hashLastGetBlocksStop(0),
      nBlocksAskedAgainTime(0), nOrphanBlockTime(0),
      nPeerStartHeight(-1), setAddrKnownByPeer(MAX_ADDR_KNOWN), fAddrRequested(false), hashCheckpointSeen(0),
      setInvKnown(SendBufferSize() / 1000), pindexGetBlocksAnswering(nullptr), hashGetBlocksAnsweringStop(0),
      fRecvPaused(false), nRecvCounted(0), nSendCounted(0), nRecvGranted(0),
      nSendReserved(0), nSharedDrawn(0), nRecvDeadline(0), nQueueScheduleTime(0), nRecvWaitsFor(0),
      fSendWaitsForBudget(false), nSendWaitsFor(0), nRecvWaitTicket(0), nSendWaitTicket(0), nMisbehaviourScore(0),
      nUndecodedMessages(0), nSendQueueDrained(0),
      nRefCount(0)
{
    // Messages go out as they are queued: with Nagle's algorithm a run of small
    // ones (blocks served one by one) waits for the peer's delayed acknowledgement.
    if (hPeerSocket != INVALID_SOCKET) {
        const int nOne = 1;
        setsockopt(hPeerSocket, IPPROTO_TCP, TCP_NODELAY, &nOne, sizeof(nOne));
    }
    // An inbound peer gets our "version" once it has sent its own.
    if (hPeerSocket != INVALID_SOCKET && !fInboundConn) PushVersion();
}

CNode::~CNode()
{
    {
        HOLD_LOCK(cs_queueBudget);
        StopWaitingToRead(this);
        StopWaitingToSend(this);
        nRecvCounted = nSendCounted = nRecvGranted = nSendReserved = 0;
        Redraw(this);
    }
    if (hPeerSocket != INVALID_SOCKET) CloseSocket(hPeerSocket);
    outboundSlot.Release();
}

bool CNode::PushInventory(const CInv& inv, bool fRequested)
{
    HOLD_LOCK(cs_invQueue);
    std::map<CInv, bool>::iterator it = mapInvQueued.find(inv);
    if (it != mapInvQueued.end()) {
        it->second = it->second || fRequested;
        return true;
    }
    if (!fRequested && setInvKnown.count(inv)) return true;
    if (vInvQueue.size() >= MAX_INV_QUEUE) return false;
    vInvQueue.push_back(inv);
    mapInvQueued.emplace(inv, fRequested);
    return true;
}

bool CNode::TakeLogLine() { return TakePeerLogLine(addrPeer); }

namespace {

// Whether the peer record nPeerId is listed and not being dropped; if so,
// whether a message of it is arriving now: its receive queue holds the start
// of one and bytes came in the last few seconds (a queue the socket or the
// message thread holds counts as one arriving).
bool PeerIsConnected(uint64_t nPeerId, bool& fReceiving)
{
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) {
        if (pnode->nPeerId != nPeerId) continue;
        fReceiving = false;
        if (GetTime() - pnode->nLastRecvTime < REQUEST_RETRY_SECONDS) {
            TRY_HOLD_LOCK(pnode->cs_recvQueue, lockRecv);
            fReceiving = !lockRecv || !pnode->ssRecvQueue.empty();
        }
        return !pnode->fDisconnectRequested;
    }
    return false;
}

// Whether the round of requests of inv that began at nLast is over: nobody
// was asked, the peer that holds it has gone, or it has not answered and
// REQUEST_FANOUT peers were asked.
bool RequestRoundOver(const CInv& inv, int64_t nLast, int64_t nNow)
{
    bool fReceiving = false;
    if (nLast == 0 || !PeerIsConnected(mapAlreadyAskedFor.GetPeer(inv), fReceiving)) return true;
    return nNow >= nLast + REQUEST_RETRY_SECONDS * MICROS_PER_SECOND && mapAlreadyAskedFor.GetRequests(inv) >= REQUEST_FANOUT;
}

} // namespace

int64_t RequestDueTime(const CInv& inv, const CNode* pnode)
{
    AssertLockHeld(cs_main);
    const int64_t nLast = mapAlreadyAskedFor.Get(inv);
    const uint64_t nHolder = mapAlreadyAskedFor.GetPeer(inv);
    bool fReceiving = false;
    if (nLast == 0 || !PeerIsConnected(nHolder, fReceiving)) return 0;
    // A peer that has not answered is not asked again before one that has not
    // been asked; one whose message is arriving may be sending the item (a
    // large block on a slow link): it is looked at again in a second.
    const int64_t nDue = nLast + (nHolder == pnode->nPeerId ? 2 : 1) * REQUEST_RETRY_SECONDS * MICROS_PER_SECOND;
    if (!fReceiving) return nDue;
    return std::max(nDue, std::min((GetTime() + 1) * MICROS_PER_SECOND, nLast + REQUEST_ANSWER_SECONDS * MICROS_PER_SECOND));
}

// Once the holder has not answered, the peers asked join its round, which
// keeps its time, so that the others that have the item are due together.
void NoteRequestSent(const CInv& inv, const CNode* pnode)
{
    AssertLockHeld(cs_main);
    const int64_t nNow = GetTime() * MICROS_PER_SECOND;
    const int64_t nLast = mapAlreadyAskedFor.Get(inv);
    if (RequestRoundOver(inv, nLast, nNow))
        mapAlreadyAskedFor.Set(inv, nNow, pnode->nPeerId);
    else
        mapAlreadyAskedFor.Set(inv, nLast, mapAlreadyAskedFor.GetPeer(inv), mapAlreadyAskedFor.GetRequests(inv) + 1);
}

// ---------------------------------------------------------------------------
// The log limit of remote address groups

namespace {

// One address group's window: when it started, the lines let through and left
// out in it, and the address that asked last, which the count line names.
struct CPeerLogWindow {
    int64_t nStart = 0;
    int nLines = 0;
    int nLeftOut = 0;
    std::string strAddress;
};

CRecursiveLock cs_mapPeerLogWindows("cs_mapPeerLogWindows"); // guards the windows below
std::map<std::string, CPeerLogWindow> mapPeerLogWindows;     // by PeerLogKey
// The window of all remote addresses together: its own refusals, and the
// counts of groups whose count lines it had no room for, are left out with
// one count line of its own.
CPeerLogWindow windowAllPeers;

// Addresses share their group's window. GetGroup puts every unroutable
// address (loopback, private networks, link-local, unique-local) in one
// group; here they are grouped as routable ones are, by the IPv4 /16 or the
// IPv6 /32, so that rotating the last bytes of a local address buys no lines.
std::string PeerLogKey(const CNetAddr& addr)
{
    if (addr.IsRoutable()) {
        const std::vector<unsigned char> vchGroup = addr.GetGroup();
        return "group " + std::string(vchGroup.begin(), vchGroup.end());
    }
    if (addr.IsIPv4()) return strprintf("local %u.%u", addr.GetByte(3), addr.GetByte(2));
    return strprintf("local %02x%02x:%02x%02x", addr.GetByte(15), addr.GetByte(14), addr.GetByte(13), addr.GetByte(12));
}

bool PeerLogWindowEnded(const CPeerLogWindow& window, int64_t nNow)
{
    return nNow - window.nStart >= PEER_LOG_WINDOW || nNow < window.nStart;
}

// Under cs_mapPeerLogWindows; the count lines are put to no limit, as the
// limit's own lines never are, but a group's takes a line of the window of
// all peers, and its count joins that window's when there is none left.
void WritePeerLogLinesLeftOut(CPeerLogWindow& window)
{
    if (window.nLeftOut == 0) return;
    if (windowAllPeers.nLines < PEER_LOG_LINES_ALL) {
        windowAllPeers.nLines++;
        OutputDebugStringF("%d more lines from peers at %s and its address group left out\n", window.nLeftOut,
                           window.strAddress.c_str());
    } else {
        windowAllPeers.nLeftOut += window.nLeftOut;
    }
    window.nLeftOut = 0;
}

// Under cs_mapPeerLogWindows: once the window of all peers has ended, writes
// its count line and starts the next one.
void RenewAllPeersLogWindow(int64_t nNow, bool fEnd = false)
{
    if (!fEnd && !PeerLogWindowEnded(windowAllPeers, nNow)) return;
    if (windowAllPeers.nLeftOut > 0)
        OutputDebugStringF("%d more lines from peers at all addresses together left out\n", windowAllPeers.nLeftOut);
    windowAllPeers = CPeerLogWindow();
    windowAllPeers.nStart = nNow;
}

// Under cs_mapPeerLogWindows: makes room for one more group.
void EvictFirstPeerLogWindow()
{
    auto itFirst = mapPeerLogWindows.begin();
    for (auto it = mapPeerLogWindows.begin(); it != mapPeerLogWindows.end(); ++it)
        if (it->second.nStart < itFirst->second.nStart) itFirst = it;
    WritePeerLogLinesLeftOut(itFirst->second);
    mapPeerLogWindows.erase(itFirst);
}

} // namespace

bool TakePeerLogLine(const CNetAddr& addr)
{
    const int64_t nNow = GetTime();
    const std::string strKey = PeerLogKey(addr);
    HOLD_LOCK(cs_mapPeerLogWindows);
    RenewAllPeersLogWindow(nNow);
    auto it = mapPeerLogWindows.find(strKey);
    if (it == mapPeerLogWindows.end()) {
        if (mapPeerLogWindows.size() >= MAX_PEER_LOG_GROUPS) EvictFirstPeerLogWindow();
        it = mapPeerLogWindows.emplace(strKey, CPeerLogWindow()).first;
        it->second.nStart = nNow;
    }
    CPeerLogWindow& window = it->second;
    window.strAddress = addr.ToStringIP();
    if (PeerLogWindowEnded(window, nNow)) {
        WritePeerLogLinesLeftOut(window);
        window.nStart = nNow;
        window.nLines = 0;
    }
    if (window.nLines >= PEER_LOG_LINES) {
        window.nLeftOut++;
        return false;
    }
    if (windowAllPeers.nLines >= PEER_LOG_LINES_ALL) {
        windowAllPeers.nLeftOut++;
        return false;
    }
    window.nLines++;
    windowAllPeers.nLines++;
    return true;
}

void ReportPeerLogLinesLeftOut(bool fAll)
{
    const int64_t nNow = GetTime();
    HOLD_LOCK(cs_mapPeerLogWindows);
    RenewAllPeersLogWindow(nNow);
    for (auto it = mapPeerLogWindows.begin(); it != mapPeerLogWindows.end();) {
        if (!fAll && !PeerLogWindowEnded(it->second, nNow)) {
            ++it;
            continue;
        }
        WritePeerLogLinesLeftOut(it->second);
        it = mapPeerLogWindows.erase(it);
    }
    if (fAll) RenewAllPeersLogWindow(nNow, true);
}

void CNode::AddInventoryKnown(const CInv& inv)
{
    HOLD_LOCK(cs_invQueue);
    setInvKnown.insert(inv);
}

void CNode::AskFor(const CInv& inv)
{
    AssertLockHeld(cs_main);
    if (setAskScheduled.count(inv) || mapAskSchedule.size() >= MAX_ASK_SCHEDULE) return;
    if (fDebugNet) {
        const int64_t nRequestTime = mapAlreadyAskedFor.Get(inv);
        OutputDebugStringF("askfor %s   %lld (%s)\n", inv.ToString().c_str(), static_cast<long long>(nRequestTime),
                           DateTimeStrFormat("%H:%M:%S", nRequestTime / MICROS_PER_SECOND).c_str());
    }

    // Each request gets a time of its own, so the schedule keeps the order of
    // the calls; starting a second in the past makes a first request due at once.
    static int64_t nLastSlot = 0;
    const int64_t nNow = std::max((GetTime() - 1) * MICROS_PER_SECOND, nLastSlot + 1);
    nLastSlot = nNow;
    mapAskSchedule.insert(std::make_pair(std::max(RequestDueTime(inv, this), nNow), inv));
    setAskScheduled.insert(inv);
}

void CNode::PushAddress(const CAddress& addr)
{
    AssertLockHeld(cs_main);
    if (addr.IsValid() && !setAddrKnownByPeer.count(addr)) vAddrQueue.push_back(addr);
}

void CNode::AddAddressKnown(const CAddress& addr)
{
    AssertLockHeld(cs_main);
    setAddrKnownByPeer.insert(addr);
}

void CNode::PushGetBlocks(CBlockIndex* pindexFrom, uint256 hashStop, bool fAgain)
{
    AssertLockHeld(cs_main);
    if (!fAgain && pindexFrom == pindexLastGetBlocksFrom && hashStop == hashLastGetBlocksStop) return;
    pindexLastGetBlocksFrom = pindexFrom;
    hashLastGetBlocksStop = hashStop;
    PushMessage("getblocks", CBlockLocator(pindexFrom), hashStop);
}

void CNode::PushVersion()
{
    HOLD_LOCK(cs_main);
    const int64_t nTime = fInboundConn ? GetAdjustedTime() : GetTime();
    const CAddress addrYou = addrPeer.IsRoutable() && !IsProxy(addrPeer) ? addrPeer
                                                                          : CAddress(CService("0.0.0.0", 0), SERVICE_FULL_NODE);
    const CAddress addrMe = GetLocalAddress(&addrPeer);
    nLocalHostNonce = GetRandHash().Low64();
    OutputDebugStringF("send version message: version %d, blocks=%d, us=%s, them=%s, peer=%s\n", PROTOCOL_VERSION,
                       nBestHeight.load(), addrMe.ToString().c_str(), addrYou.ToString().c_str(), addrPeer.ToString().c_str());
    PushMessage("version", PROTOCOL_VERSION, nLocalServices, nTime, addrYou, addrMe, nLocalHostNonce.load(),
                FormatSubVersion(CLIENT_NAME, CLIENT_NUMERIC_VERSION, std::vector<std::string>()), nBestHeight.load());
}

bool CNode::Misbehaving(int nPoints)
{
    AssertLockHeld(cs_main);
    if (addrPeer.IsLocal()) {
        CLogLimitScope logLimit(this);
        OutputDebugStringF("Warning: Local node %s misbehaving (delta: %d)!\n", strPeerName.c_str(), nPoints);
        return false;
    }
    const int nOld = nMisbehaviourScore;
    nMisbehaviourScore = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(nOld) + nPoints,
                                                              std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max()));
    if (nMisbehaviourScore >= GetBanScore()) {
        // A ban is the node's own act and ends the connection: its line is
        // always written, whatever the peer's messages cost in lines before.
        CLogLimitScope noLimit(nullptr);
        const int64_t nBanEnd = GetTime() + GetArg("-bantime", static_cast<int64_t>(60 * 60 * 24));
        OutputDebugStringF("Misbehaving: %s (%d -> %d) DISCONNECTING\n", addrPeer.ToString().c_str(), nOld,
                           nMisbehaviourScore.load());
        Ban(addrPeer, nBanEnd);
        // The socket thread closes the socket: it is the one thread that uses it.
        fDisconnectRequested = true;
        return true;
    }
    CLogLimitScope logLimit(this);
    OutputDebugStringF("Misbehaving: %s (%d -> %d)\n", addrPeer.ToString().c_str(), nOld, nMisbehaviourScore.load());
    return false;
}

void CNode::copyStats(CNodeStats& stats)
{
    AssertLockHeld(cs_vNodes);
    stats.nPeerServices = nPeerServices;
    stats.nLastSendTime = nLastSendTime;
    stats.nLastRecvTime = nLastRecvTime;
    stats.nConnectTime = nConnectTime;
    stats.strPeerName = strPeerName;
    stats.nPeerVersion = nPeerVersion;
    stats.strPeerUserAgent = strPeerUserAgent;
    stats.fInboundConn = fInboundConn;
    stats.nPeerStartHeight = nPeerStartHeight;
    stats.nMisbehaviourScore = nMisbehaviourScore;
}

void CNode::CloseSocketDisconnect()
{
    fDisconnectRequested = true;
    if (hPeerSocket == INVALID_SOCKET) return;
    CLogLimitScope logLimit(this);
    OutputDebugStringF("disconnecting node %s\n", strPeerName.c_str());
    CloseSocket(hPeerSocket);
    // A message thread working on the queue stops at the disconnect flag; the
    // bytes go with the record then. The storage goes now, not only the
    // bytes: the record may outlive the pass by a while, and the room it
    // held is given to others at once.
    TRY_HOLD_LOCK(cs_recvQueue, lockRecv);
    if (lockRecv) {
        ssRecvQueue = CDataStream(ssRecvQueue.type(), ssRecvQueue.version());
        CountRecvQueue(true);
    }
}

void CNode::BeginMessage(const char* pszCommand)
{
    cs_sendQueue.lock(__FILE__, __LINE__);
    if (nHeaderStart != -1) AbortMessage();
    nHeaderStart = static_cast<int32_t>(ssSendQueue.size());
    ssSendQueue << CMessageHeader(pszCommand, 0);
    nMessageStart = static_cast<uint32_t>(ssSendQueue.size());
    if (fDebug) OutputDebugStringF("sending: %s ", pszCommand);
}

void CNode::AbortMessage()
{
    if (nHeaderStart < 0) return;
    ssSendQueue.resize(static_cast<size_t>(nHeaderStart));
    nHeaderStart = -1;
    nMessageStart = std::numeric_limits<uint32_t>::max();
    CountSendQueue();
    cs_sendQueue.unlock();
    if (fDebug) OutputDebugStringF("(aborted)\n");
}

void CNode::EndMessage()
{
    if (mapArgs.count("-dropmessagestest") && GetRand(atoi(mapArgs["-dropmessagestest"].c_str())) == 0) {
        OutputDebugStringF("dropmessages DROPPING SEND MESSAGE\n");
        AbortMessage();
        return;
    }
    if (nHeaderStart < 0) return;

    const uint32_t nSize = static_cast<uint32_t>(ssSendQueue.size() - nMessageStart);
    std::memcpy(&ssSendQueue[nHeaderStart + CMessageHeader::MESSAGE_SIZE_OFFSET], &nSize, sizeof(nSize));
    const unsigned char* pPayload = reinterpret_cast<const unsigned char*>(&ssSendQueue[0]) + nMessageStart;
    const uint32_t nChecksum = MessageChecksum(pPayload, pPayload + nSize);
    assert(nMessageStart - nHeaderStart >= static_cast<uint32_t>(CMessageHeader::HEADER_SIZE));
    std::memcpy(&ssSendQueue[nHeaderStart + CMessageHeader::CHECKSUM_OFFSET], &nChecksum, sizeof(nChecksum));
    if (fDebug) OutputDebugStringF("(%d bytes)\n", static_cast<int>(nSize));

    nHeaderStart = -1;
    nMessageStart = std::numeric_limits<uint32_t>::max();
    CountSendQueue();
    cs_sendQueue.unlock();
    WakeSocketHandler();
}

size_t CNode::SendQueueSize()
{
    HOLD_LOCK(cs_sendQueue);
    return ssSendQueue.size();
}

void CNode::CountRecvQueue(bool fMessageTaken)
{
    AssertLockHeld(cs_recvQueue);
    bool fRoomFreed = false;
    {
        HOLD_LOCK(cs_queueBudget);
        nRecvCounted = ssRecvQueue.size();
        if (fMessageTaken) {
            fRoomFreed = nRecvGranted > 0 && !mapQueueWaiters.empty();
            nRecvGranted = 0;
            nRecvDeadline = 0;
        }
        Redraw(this);
    }
    // A read that waits for the room is tried again at once.
    if (fRoomFreed) WakeSocketHandler();
}

void CNode::CountSendQueue()
{
    AssertLockHeld(cs_sendQueue);
    HOLD_LOCK(cs_queueBudget);
    nSendCounted = ssSendQueue.size();
    Redraw(this);
}

bool CNode::ReserveSend(size_t nBytes)
{
    HOLD_LOCK(cs_queueBudget);
    nSendReserved += nBytes;
    const size_t nDraw = DrawOf(this);
    if (!FitsBudget(this, nDraw, nSendWaitTicket)) {
        nSendReserved -= nBytes;
        WaitToSend(this, nDraw - std::min(nDraw, nSharedDrawn));
        return false;
    }
    Redraw(this);
    StopWaitingToSend(this);
    fSendWaitsForBudget = false;
    return true;
}

void CNode::ReleaseSendReservation(size_t nBytes)
{
    HOLD_LOCK(cs_queueBudget);
    nSendReserved -= std::min(nBytes, nSendReserved);
    Redraw(this);
}

bool CNode::SendQueueHasRoom()
{
    const size_t nQueued = SendQueueSize();
    HOLD_LOCK(cs_queueBudget);
    // At its threshold the peer waits for its own reading, not for the pool.
    if (nQueued >= SendBufferSize()) {
        StopWaitingToSend(this);
        return false;
    }
    // Room for one byte more: an answer may pass the budget by its own size.
    if (nQueued < PEER_SEND_ALLOWANCE || FitsBudget(this, DrawOf(this) + 1, nSendWaitTicket)) {
        StopWaitingToSend(this);
        return true;
    }
    WaitToSend(this, DrawOf(this) + 1 - std::min(DrawOf(this) + 1, nSharedDrawn));
    return false;
}

void CNode::ClearBanned()
{
    HOLD_LOCK(cs_setBanned);
    setBanned.clear();
}

bool CNode::IsBanned(const CNetAddr& ip)
{
    HOLD_LOCK(cs_setBanned);
    std::map<CNetAddr, int64_t>::iterator it = setBanned.find(ip);
    if (it == setBanned.end()) return false;
    if (GetTime() < it->second) return true;
    setBanned.erase(it);
    return false;
}

void CNode::Ban(const CNetAddr& ip, int64_t nBanEnd)
{
    HOLD_LOCK(cs_setBanned);
    // Expired bans go as new ones come, so the list holds only bans in force.
    const int64_t nNow = GetTime();
    for (std::map<CNetAddr, int64_t>::iterator it = setBanned.begin(); it != setBanned.end();) {
        if (it->second <= nNow) it = setBanned.erase(it);
        else ++it;
    }
    int64_t& nEnd = setBanned[ip];
    if (nEnd < nBanEnd) nEnd = nBanEnd;
}

CNode* FindNode(const CNetAddr& ip)
{
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes)
        if (static_cast<const CNetAddr&>(pnode->addrPeer) == ip) return pnode;
    return nullptr;
}

CNode* FindNode(const std::string& strName)
{
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes)
        if (pnode->strPeerName == strName) return pnode;
    return nullptr;
}

CNode* FindNode(const CService& addr)
{
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes)
        if (static_cast<const CService&>(pnode->addrPeer) == addr) return pnode;
    return nullptr;
}

CNode* ConnectNode(CAddress addrConnect, const char* pszDest)
{
    if (pszDest == nullptr) {
        if (IsLocal(addrConnect)) return nullptr;
        HOLD_LOCK(cs_vNodes);
        CNode* pnode = FindNode(static_cast<const CService&>(addrConnect));
        if (pnode) return pnode->TakeRef();
    }

    if (pszDest)
        OutputDebugStringF("trying connection %s lastseen=%.1fhrs\n", pszDest, 0.0);
    else
        OutputDebugStringF("trying connection %s lastseen=%.1fhrs\n", addrConnect.ToString().c_str(),
                           static_cast<double>(GetAdjustedTime() - addrConnect.nTimeLastSeen) / 3600.0);

    SOCKET hSocket = INVALID_SOCKET;
    const bool fConnected = pszDest ? ConnectSocketByName(addrConnect, hSocket, pszDest, GetDefaultPort(), nConnectTimeout)
                                    : ConnectSocket(addrConnect, hSocket, nConnectTimeout);
    if (!fConnected) return nullptr;

    addrman.Attempt(addrConnect, GetAdjustedTime());
    OutputDebugStringF("connected %s\n", pszDest ? pszDest : addrConnect.ToString().c_str());
    if (fcntl(hSocket, F_SETFL, O_NONBLOCK) == -1)
        OutputDebugStringF("ConnectSocket() : fcntl non-blocking setting failed, error %d\n", errno);

    CNode* pnode = new CNode(hSocket, addrConnect, pszDest ? pszDest : "", false);
    pnode->TakeRef();
    {
        HOLD_LOCK(cs_vNodes);
        vNodes.push_back(pnode);
    }
    pnode->nConnectTime = GetTime();
    return pnode;
}

// ---------------------------------------------------------------------------
// Relay

void RelayTransaction(const CTransaction& tx, const uint256& hashTx)
{
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss.reserve(10000);
    ss << tx;
    RelayTransaction(tx, hashTx, ss);
}

void RelayTransaction(const CTransaction&, const uint256& hashTx, const CDataStream& ss)
{
    const CInv inv(INV_TX, hashTx);
    {
        HOLD_LOCK(cs_mapRelay);
        const int64_t nNow = GetTime();
        while (!vRelayExpiration.empty() && vRelayExpiration.front().first < nNow) {
            mapRelay.erase(vRelayExpiration.front().second);
            vRelayExpiration.pop_front();
        }
        mapRelay.insert(std::make_pair(inv, ss));
        vRelayExpiration.push_back(std::make_pair(nNow + 15 * 60, inv));
    }
    RelayInventory(inv);
}

void RelayInventory(const CInv& inv)
{
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) pnode->PushInventory(inv);
}

// ---------------------------------------------------------------------------
// Own addresses and reachability

bool AddLocal(const CService& addr, int nScore)
{
    if (!addr.IsRoutable()) return false;
    if (!fDiscover && nScore < LOCAL_SRC_MANUAL) return false;
    if (IsLimited(addr)) return false;

    OutputDebugStringF("AddLocal(%s,%i)\n", addr.ToString().c_str(), nScore);
    {
        HOLD_LOCK(cs_mapLocalHost);
        const bool fAlready = mapLocalHost.count(addr) > 0;
        LocalServiceInfo& info = mapLocalHost[addr];
        if (!fAlready) info = LocalServiceInfo{0, 0};
        if (!fAlready || nScore >= info.nLocalScore) {
            info.nLocalScore = nScore + (fAlready ? 1 : 0);
            info.nLocalPort = addr.GetPort();
        }
        SetReachable(addr.GetNetwork());
    }
    AdvertizeLocal();
    return true;
}

bool AddLocal(const CNetAddr& addr, int nScore) { return AddLocal(CService(addr, GetListenPort()), nScore); }

bool SeenLocal(const CService& addr)
{
    {
        HOLD_LOCK(cs_mapLocalHost);
        std::map<CNetAddr, LocalServiceInfo>::iterator it = mapLocalHost.find(addr);
        if (it == mapLocalHost.end()) return false;
        it->second.nLocalScore++;
    }
    AdvertizeLocal();
    return true;
}

bool IsLocal(const CService& addr)
{
    HOLD_LOCK(cs_mapLocalHost);
    return mapLocalHost.count(addr) > 0;
}

bool GetLocal(CService& addr, const CNetAddr* paddrPeer)
{
    if (fNoListen) return false;
    int nBestScore = -1;
    int nBestReachability = -1;
    HOLD_LOCK(cs_mapLocalHost);
    for (const std::pair<const CNetAddr, LocalServiceInfo>& item : mapLocalHost) {
        const int nScore = item.second.nLocalScore;
        const int nReachability = item.first.GetReachabilityFrom(paddrPeer);
        if (nReachability > nBestReachability || (nReachability == nBestReachability && nScore > nBestScore)) {
            addr = CService(item.first, static_cast<unsigned short>(item.second.nLocalPort));
            nBestReachability = nReachability;
            nBestScore = nScore;
        }
    }
    return nBestScore >= 0;
}

CAddress GetLocalAddress(const CNetAddr* paddrPeer)
{
    CAddress ret(CService("0.0.0.0", 0), 0);
    CService addr;
    if (GetLocal(addr, paddrPeer)) {
        ret = CAddress(addr, nLocalServices);
        ret.nTimeLastSeen = static_cast<uint32_t>(GetAdjustedTime());
    }
    return ret;
}

void AdvertizeLocal()
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) {
        if (!pnode->fHandshakeDone) continue;
        const CAddress addrLocal = GetLocalAddress(&pnode->addrPeer);
        if (addrLocal.IsRoutable() && static_cast<const CService&>(addrLocal) != pnode->addrLocalAtPeer) {
            pnode->PushAddress(addrLocal);
            pnode->addrLocalAtPeer = addrLocal;
        }
    }
}

void SetReachable(enum Network net, bool fFlag)
{
    HOLD_LOCK(cs_mapLocalHost);
    vfReachable[net] = fFlag;
    if (net == NET_IPV6 && fFlag) vfReachable[NET_IPV4] = true;
}

bool IsReachable(const CNetAddr& addr)
{
    HOLD_LOCK(cs_mapLocalHost);
    const enum Network net = addr.GetNetwork();
    return vfReachable[net] && !vfLimited[net];
}

void SetLimited(enum Network net, bool fLimited)
{
    if (net == NET_UNROUTABLE) return;
    HOLD_LOCK(cs_mapLocalHost);
    vfLimited[net] = fLimited;
}

bool IsLimited(enum Network net)
{
    HOLD_LOCK(cs_mapLocalHost);
    return vfLimited[net];
}

bool IsLimited(const CNetAddr& addr) { return IsLimited(addr.GetNetwork()); }

bool RecvQueueHoldsMessage(const CDataStream& ssRecv)
{
    const int nHeaderSize = CMessageHeader::HEADER_SIZE;
    CDataStream::const_iterator pstart =
        std::search(ssRecv.begin(), ssRecv.end(), reinterpret_cast<const char*>(pchMessageStart),
                    reinterpret_cast<const char*>(pchMessageStart) + sizeof(pchMessageStart));
    if (ssRecv.end() - pstart < nHeaderSize) return ssRecv.size() > static_cast<size_t>(nHeaderSize);
    if (pstart != ssRecv.begin()) return true;
    CDataStream ssHeader(ssRecv.begin(), ssRecv.begin() + nHeaderSize, ssRecv.type(), ssRecv.version());
    CMessageHeader hdr;
    ssHeader >> hdr;
    return !hdr.IsValid(false) || ssRecv.size() - nHeaderSize >= hdr.nMessageSize;
}

// ---------------------------------------------------------------------------
// Thread bookkeeping

namespace {

// The slot the calling network thread counts in; THREAD_MAX for none.
thread_local NetThreadSlot nThreadSlot = THREAD_MAX;

// Lowers the calling thread's slot while it waits or sleeps, so that an idle
// thread counts as stopped.
class CIdleSlot
{
public:
    CIdleSlot() : slot(nThreadSlot)
    {
        if (slot != THREAD_MAX) vnThreadsRunning[slot]--;
    }
    ~CIdleSlot()
    {
        if (slot != THREAD_MAX) vnThreadsRunning[slot]++;
    }
    CIdleSlot(const CIdleSlot&) = delete;
    CIdleSlot& operator=(const CIdleSlot&) = delete;

private:
    const NetThreadSlot slot;
};

// Counts the calling thread in slot for its life.
class CSlotCount
{
public:
    explicit CSlotCount(NetThreadSlot slotIn) : slot(slotIn)
    {
        nThreadSlot = slot;
        if (slot != THREAD_MAX) vnThreadsRunning[slot]++;
    }
    ~CSlotCount()
    {
        if (slot != THREAD_MAX) vnThreadsRunning[slot]--;
        nThreadSlot = THREAD_MAX;
    }
    CSlotCount(const CSlotCount&) = delete;
    CSlotCount& operator=(const CSlotCount&) = delete;

private:
    const NetThreadSlot slot;
};

} // namespace

bool NewNetThread(void (*pfn)(void*))
{
    // Counted before it starts, so that a StopNode right after StartNode waits
    // for it too.
    nNetThreadsAlive++;
    if (NewThread(pfn, nullptr)) return true;
    nNetThreadsAlive--;
    return false;
}

int NetThreadsAlive() { return nNetThreadsAlive; }

void RunNetThread(NetThreadSlot slot, void (*pfnBody)(), const char* pszName, bool fEssential)
{
    const std::string strThread = std::string(pszName) + "()";
    bool fFailed = true;
    try {
        CSlotCount count(slot);
        pfnBody();
        fFailed = false;
    } catch (const std::exception& e) {
        PrintExceptionContinue(&e, strThread.c_str());
    } catch (...) {
        PrintExceptionContinue(nullptr, strThread.c_str());
    }
    // Without the socket or the message thread the node cannot serve: it stops
    // in order instead of running on without peers.
    if (fFailed && fEssential) StartShutdown();
    if (!fFailed && slot != THREAD_MAX) OutputDebugStringF("%s exited\n", pszName);
    nNetThreadsAlive--;
}

namespace {

// The listed peers with a reference taken on each, dropped again at the end of
// the pass.
class CNodeSnapshot
{
public:
    CNodeSnapshot()
    {
        HOLD_LOCK(cs_vNodes);
        vNodesCopy = vNodes;
        for (CNode* pnode : vNodesCopy) pnode->TakeRef();
    }
    ~CNodeSnapshot()
    {
        HOLD_LOCK(cs_vNodes);
        for (CNode* pnode : vNodesCopy) pnode->DropRef();
    }
    CNodeSnapshot(const CNodeSnapshot&) = delete;
    CNodeSnapshot& operator=(const CNodeSnapshot&) = delete;

    std::vector<CNode*> vNodesCopy;
};

// The message thread: a whole message waits in a receive queue, or a send
// queue drained so that held requests can go on.
CWakePipe wakeMessages;
// The socket thread: a message was queued for sending, or a queue it found
// held by the message thread is free again.
CWakePipe wakeSockets;
// Set by the socket thread when it found a queue held; the message thread
// wakes it once it lets go of the queues.
std::atomic<bool> fSocketsWaitForQueue{false};

void WakeMessageHandler() { wakeMessages.Wake(); }
void WakeSocketHandler() { wakeSockets.Wake(); }

// Whether the peer's receive queue holds a message to take or getdata items
// wait to be served, and from now on whether the socket thread leaves the
// peer's socket alone; a paused peer asks for no room. Needs cs_recvQueue.
bool UpdateRecvPause(CNode* pnode)
{
    pnode->fRecvPaused = !pnode->vGetDataQueue.empty() || RecvQueueHoldsMessage(pnode->ssRecvQueue);
    if (pnode->fRecvPaused && pnode->nRecvWaitsFor > 0) {
        HOLD_LOCK(cs_queueBudget);
        StopWaitingToRead(pnode);
    }
    return pnode->fRecvPaused;
}

// Socket thread: nBytes of what the peer holds room for moved (read in while
// it has a message granted, written out of a send queue above its
// allowance). Its schedule moves on by the time they take at the least rate,
// up to now: a peer cannot bank time by a burst and then hold its room idle.
void NoteQueueProgress(CNode* pnode, size_t nBytes)
{
    const int64_t nNow = GetTime() * MICROS_PER_SECOND;
    const int64_t nTaken = static_cast<int64_t>(nBytes) * MICROS_PER_SECOND / PEER_QUEUE_MIN_RATE;
    pnode->nQueueScheduleTime = std::min(nNow, pnode->nQueueScheduleTime + nTaken);
}

// Whether the peer's turn ended before its messages or getdata items were all
// taken, though its send queue has room: the next pass should come at once.
// Needs cs_recvQueue.
bool HasWorkLeft(CNode* pnode)
{
    if (pnode->fDisconnectRequested || pnode->fSendWaitsForBudget) return false;
    if (!pnode->fRecvPaused && pnode->vGetDataQueue.empty()) return false;
    return pnode->SendQueueSize() < SendBufferSize();
}

// Whether peers that have been dropped still draw on the pool: their room
// comes free within a pass or two, so no holder is dropped for it meanwhile.
// Socket thread only (lstDisconnectedPeers).
bool DroppedPeersHoldRoom(const std::vector<CNode*>& vNodesCopy)
{
    AssertLockHeld(cs_queueBudget);
    for (const CNode* pnode : vNodesCopy)
        if (pnode->fDisconnectRequested && pnode->nSharedDrawn > 0) return true;
    for (const CNode* pnode : lstDisconnectedPeers)
        if (pnode->nSharedDrawn > 0) return true;
    return false;
}

// While a peer waits for room in the pool, disconnects the holder that is
// furthest behind its schedule, once it is more than PEER_QUEUE_GRACE_SECONDS
// behind: it reads its answers, or sends the message it was granted room
// for, slower than PEER_QUEUE_MIN_RATE (a whole message that waits for the
// message thread is not its doing). An outbound holder goes only for a
// waiter that its room would help: an outbound one, or one the whole pool
// is too full for. Wakes the message thread for answers that wait while the
// pool has room.
void EvictSlowQueueHolder(const std::vector<CNode*>& vNodesCopy)
{
    bool fWaits = false, fRoomFree = false, fSendWaits = false, fOutboundRoomHelps = false;
    {
        HOLD_LOCK(cs_queueBudget);
        for (const std::pair<const uint64_t, CNode*>& waiter : mapQueueWaiters) {
            const CNode* pnode = waiter.second;
            if (pnode->fDisconnectRequested) continue;
            fWaits = true;
            const size_t nWaitsFor = WaitsFor(pnode, waiter.first);
            if (waiter.first == pnode->nSendWaitTicket) fSendWaits = true;
            // Room a waiter has not taken up yet is not made twice.
            if (FitsBudget(pnode, pnode->nSharedDrawn + nWaitsFor, waiter.first)) fRoomFree = true;
            if (!pnode->fInboundConn || nSharedInUse + nWaitsFor > SharedQueueBudget()) fOutboundRoomHelps = true;
        }
        if (fWaits && (fRoomFree || DroppedPeersHoldRoom(vNodesCopy))) fWaits = false;
    }
    if (fSendWaits && SharedQueueBytesInUse() < SharedQueueBudget()) WakeMessageHandler();
    if (!fWaits) return;
    const int64_t nNow = GetTime() * MICROS_PER_SECOND;
    CNode* pnodeSlow = nullptr;
    int64_t nBehind = PEER_QUEUE_GRACE_SECONDS * MICROS_PER_SECOND;
    size_t nDrawn = 0;
    {
        HOLD_LOCK(cs_queueBudget);
        for (CNode* pnode : vNodesCopy) {
            if (pnode->fDisconnectRequested || pnode->nSharedDrawn == 0) continue;
            if (!pnode->fInboundConn && !fOutboundRoomHelps) continue;
            if (SendDrawOf(pnode) == 0 && pnode->fRecvPaused) continue;
            const int64_t nLate = nNow - pnode->nQueueScheduleTime;
            if (nLate <= nBehind) continue;
            pnodeSlow = pnode;
            nBehind = nLate;
            nDrawn = pnode->nSharedDrawn;
        }
    }
    if (pnodeSlow == nullptr) return;
    CLogLimitScope logLimit(pnodeSlow);
    OutputDebugStringF("socket queue budget: %s held %zu bytes and fell %lld s behind %lld bytes/s while others waited; "
                       "disconnecting\n",
                       pnodeSlow->addrPeer.ToString().c_str(), nDrawn, static_cast<long long>(nBehind / MICROS_PER_SECOND),
                       static_cast<long long>(PEER_QUEUE_MIN_RATE));
    pnodeSlow->fDisconnectRequested = true;
}

bool IgnoredSocketError(int nErr) { return nErr == EAGAIN || nErr == EWOULDBLOCK || nErr == EMSGSIZE || nErr == EINTR || nErr == EINPROGRESS; }

// Drops the peers marked for disconnection and those nobody holds that have
// nothing queued, then deletes dropped peers once all their locks are free.
void DropAndDeletePeers()
{
    HOLD_LOCK(cs_vNodes);
    const std::vector<CNode*> vNodesCopy = vNodes;
    for (CNode* pnode : vNodesCopy) {
        bool fDrop = pnode->fDisconnectRequested;
        if (!fDrop && pnode->GetRefCount() <= 0) {
            TRY_HOLD_LOCK(pnode->cs_recvQueue, lockRecv);
            TRY_HOLD_LOCK(pnode->cs_sendQueue, lockSend);
            fDrop = lockRecv && lockSend && pnode->ssRecvQueue.empty() && pnode->ssSendQueue.empty();
        }
        if (!fDrop) continue;
        vNodes.erase(std::remove(vNodes.begin(), vNodes.end(), pnode), vNodes.end());
        pnode->outboundSlot.Release();
        pnode->CloseSocketDisconnect();
        {
            // What it had queued for sending goes now, storage and all, not
            // with the record.
            TRY_HOLD_LOCK(pnode->cs_sendQueue, lockSend);
            if (lockSend && pnode->nHeaderStart < 0) {
                pnode->ssSendQueue = CDataStream(pnode->ssSendQueue.type(), pnode->ssSendQueue.version());
                pnode->nSendQueueDrained = 0;
                pnode->CountSendQueue();
            }
        }
        if (pnode->fOpenedOutbound || pnode->fInboundConn) pnode->DropRef();
        lstDisconnectedPeers.push_back(pnode);
    }

    const std::list<CNode*> lstCopy = lstDisconnectedPeers;
    for (CNode* pnode : lstCopy) {
        if (pnode->GetRefCount() > 0) continue;
        bool fFree = false;
        {
            // cs_main only with a try-lock: it comes before cs_vNodes elsewhere.
            TRY_HOLD_LOCK(cs_main, lockMain);
            TRY_HOLD_LOCK(pnode->cs_sendQueue, lockSend);
            TRY_HOLD_LOCK(pnode->cs_recvQueue, lockRecv);
            TRY_HOLD_LOCK(pnode->cs_replyTrackers, lockReply);
            TRY_HOLD_LOCK(pnode->cs_invQueue, lockInv);
            fFree = lockMain && lockSend && lockRecv && lockReply && lockInv;
            // The peer's orphans go with it, before its address can be reused.
            if (fFree) EraseOrphanTxsFrom(pnode);
        }
        if (!fFree) continue;
        lstDisconnectedPeers.remove(pnode);
        delete pnode;
    }
}

// Marks an inbound peer that has not finished its handshake for
// disconnection, to give its slot to a new connection. Socket thread: the one
// that deletes peers.
void DropForNewConnection(CNode* pnode)
{
    CLogLimitScope logLimit(pnode);
    OutputDebugStringF("inbound slots full: dropping %s, which has not finished its handshake in %lld s\n",
                       pnode->addrPeer.ToString().c_str(), static_cast<long long>(GetTime() - pnode->nConnectTime));
    pnode->fDisconnectRequested = true;
}

void AcceptConnection(SOCKET hListenSocket)
{
    struct sockaddr_storage sockaddr;
    socklen_t len = sizeof(sockaddr);
    const int nSocket = accept(hListenSocket, reinterpret_cast<struct sockaddr*>(&sockaddr), &len);
    const int nErr = errno;
    SOCKET hSocket = nSocket < 0 ? INVALID_SOCKET : static_cast<SOCKET>(nSocket);
    CAddress addr;
    if (hSocket != INVALID_SOCKET && !addr.SetSockAddr(reinterpret_cast<const struct sockaddr*>(&sockaddr)))
        OutputDebugStringF("Warning: Unknown socket family\n");

    int nInbound = 0;
    CNode* pnodeUnfinished = nullptr;
    {
        HOLD_LOCK(cs_vNodes);
        for (CNode* pnode : vNodes) {
            if (!pnode->fInboundConn || pnode->fDisconnectRequested) continue;
            nInbound++;
            if (!pnode->fHandshakeDone && (!pnodeUnfinished || pnode->nConnectTime < pnodeUnfinished->nConnectTime))
                pnodeUnfinished = pnode;
        }
    }

    if (hSocket == INVALID_SOCKET) {
        if (nErr != EAGAIN && nErr != EWOULDBLOCK) OutputDebugStringF("socket error accept failed: %d\n", nErr);
        return;
    }
    // A peer that connects again and again pays for these lines too.
    CAddressLogLimit addrLogLimit(addr);
    CLogLimitScope logLimit(&addrLogLimit);
    if (nInbound >= GetArg("-maxconnections", static_cast<int64_t>(125)) - OUTBOUND_SLOT_COUNT) {
        // Connections that never finish their handshake must not keep honest
        // peers out: the one that has waited longest gives up its slot. (The
        // socket thread drops it at its next pass; it is no longer counted.)
        if (!pnodeUnfinished) {
            CloseSocket(hSocket);
            return;
        }
        DropForNewConnection(pnodeUnfinished);
    }
    if (CNode::IsBanned(addr)) {
        OutputDebugStringF("connection from %s dropped (banned)\n", addr.ToString().c_str());
        CloseSocket(hSocket);
        return;
    }
    OutputDebugStringF("accepted connection %s\n", addr.ToString().c_str());
    CNode* pnode = new CNode(hSocket, addr, "", true);
    pnode->TakeRef();
    HOLD_LOCK(cs_vNodes);
    vNodes.push_back(pnode);
}

// How many bytes of the peer may be read now: up to its allowance, then to the
// end of a larger message once the message's whole size has been granted from
// the pool (then nothing past its end, so that no second message rides on the
// grant). 0 while the peer waits in line for the pool. A message above the
// receive limit is read to one byte past it, where flood control ends it.
// Needs cs_recvQueue.
size_t RecvRoom(CNode* pnode)
{
    const CDataStream& ss = pnode->ssRecvQueue;
    const size_t nHeaderSize = CMessageHeader::HEADER_SIZE;
    size_t nMessage = 0;
    if (ss.size() >= nHeaderSize && memcmp(&*ss.begin(), pchMessageStart, sizeof(pchMessageStart)) == 0) {
        CDataStream ssHeader(ss.begin(), ss.begin() + nHeaderSize, ss.type(), ss.version());
        CMessageHeader hdr;
        ssHeader >> hdr;
        if (hdr.IsValid(false)) nMessage = std::min<size_t>(nHeaderSize + hdr.nMessageSize, LargestQueuedMessage());
    }
    HOLD_LOCK(cs_queueBudget);
    if (nMessage <= PEER_RECV_ALLOWANCE || (pnode->nRecvGranted != nMessage && ss.size() < PEER_RECV_ALLOWANCE)) {
        StopWaitingToRead(pnode);
        return ss.size() < PEER_RECV_ALLOWANCE ? PEER_RECV_ALLOWANCE - ss.size() : 0;
    }
    if (pnode->nRecvGranted != nMessage) {
        const size_t nGrantedBefore = pnode->nRecvGranted;
        pnode->nRecvGranted = nMessage;
        const size_t nDraw = DrawOf(pnode);
        if (!FitsBudget(pnode, nDraw, pnode->nRecvWaitTicket)) {
            pnode->nRecvGranted = nGrantedBefore;
            WaitToRead(pnode, nDraw - std::min(nDraw, pnode->nSharedDrawn));
            return 0;
        }
        Redraw(pnode);
        StopWaitingToRead(pnode);
        // Storage of the granted size at once, not twice it by doubling.
        pnode->ssRecvQueue.reserve(nMessage);
        pnode->nRecvDeadline = GetTime() + RECV_MESSAGE_GRACE_SECONDS + static_cast<int64_t>(nMessage) / RECV_MESSAGE_MIN_RATE;
    }
    return nMessage > ss.size() ? nMessage - ss.size() : 0;
}

// Reads what the socket has into the receive queue, or disconnects the peer
// whose unread bytes passed the limit, whose connection closed or failed.
// False when the message thread holds the queue and nothing was read.
bool ReceiveFromPeer(CNode* pnode)
{
    bool fWholeMessage = false;
    {
        TRY_HOLD_LOCK(pnode->cs_recvQueue, lockRecv);
        if (!lockRecv) return false;
        if (pnode->fRecvPaused) return true;
        const size_t nPending = pnode->ssRecvQueue.size();
        if (nPending > ReceiveFloodSize()) {
            if (!pnode->fDisconnectRequested)
                OutputDebugStringF("socket recv flood control disconnect (%zu bytes)\n", nPending);
            pnode->CloseSocketDisconnect();
            return true;
        }
        char pchBuf[0x10000];
        const size_t nRoom = RecvRoom(pnode);
        if (nRoom == 0) return true;
        const ssize_t nBytes = recv(pnode->hPeerSocket, pchBuf, std::min(sizeof(pchBuf), nRoom), MSG_DONTWAIT);
        if (nBytes > 0) {
            pnode->ssRecvQueue.write(pchBuf, static_cast<int>(nBytes));
            pnode->CountRecvQueue();
            pnode->nLastRecvTime = GetTime();
            // nRecvGranted changes only under cs_recvQueue, held here.
            if (pnode->nRecvGranted > 0) NoteQueueProgress(pnode, static_cast<size_t>(nBytes));
            fWholeMessage = UpdateRecvPause(pnode);
        } else if (nBytes == 0) {
            if (!pnode->fDisconnectRequested) OutputDebugStringF("socket closed\n");
            pnode->CloseSocketDisconnect();
        } else {
            const int nErr = errno;
            if (IgnoredSocketError(nErr)) return true;
            if (!pnode->fDisconnectRequested) OutputDebugStringF("socket recv error %d\n", nErr);
            pnode->CloseSocketDisconnect();
        }
    }
    // Only once the queue is free again: a pass woken while it is held skips
    // the peer and then sleeps its whole timeout.
    if (fWholeMessage) WakeMessageHandler();
    return true;
}

// Writes what the socket takes of the send queue. False when the message
// thread holds the queue and nothing was written.
bool SendToPeer(CNode* pnode)
{
    TRY_HOLD_LOCK(pnode->cs_sendQueue, lockSend);
    if (!lockSend) return false;
    if (pnode->ssSendQueue.empty()) return true;
    CDataStream& ss = pnode->ssSendQueue;
    const ssize_t nBytes = send(pnode->hPeerSocket, &ss[0], ss.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (nBytes > 0) {
        const bool fWasFull = ss.size() >= SendBufferSize();
        if (ss.size() > PEER_SEND_ALLOWANCE) NoteQueueProgress(pnode, static_cast<size_t>(nBytes));
        if (static_cast<size_t>(nBytes) == ss.size()) {
            ss.erase(ss.begin(), ss.end());
            // A queue that held a large answer gives its storage back.
            if (pnode->nSendQueueDrained + static_cast<size_t>(nBytes) > PEER_SEND_ALLOWANCE) ss = CDataStream(ss.type(), ss.version());
            pnode->nSendQueueDrained = 0;
            WakeMessageHandler();
        } else {
            if (fWasFull && ss.size() - static_cast<size_t>(nBytes) < SendBufferSize()) WakeMessageHandler();
            ss.erase(ss.begin(), ss.begin() + nBytes);
            // A queue that never runs empty would keep every byte ever written;
            // compacting once the written part outweighs the rest costs each
            // byte at most one more move.
            pnode->nSendQueueDrained += static_cast<size_t>(nBytes);
            if (pnode->nSendQueueDrained > ss.size()) {
                ss.dropConsumed();
                pnode->nSendQueueDrained = 0;
            }
        }
        pnode->CountSendQueue();
        pnode->nLastSendTime = GetTime();
    } else if (nBytes < 0) {
        const int nErr = errno;
        if (IgnoredSocketError(nErr)) return true;
        OutputDebugStringF("socket send error %d\n", nErr);
        pnode->CloseSocketDisconnect();
    }
    return true;
}

// Marks peers that have not finished their handshake by its deadline, that
// sent nothing in their first minute, that could not be sent
// to for 90 minutes, or that have been silent for 90 minutes.
void ApplyIdleRules(CNode* pnode)
{
    const int64_t nNow = GetTime();
    {
        TRY_HOLD_LOCK(pnode->cs_sendQueue, lockSend);
        if (lockSend && pnode->ssSendQueue.empty()) pnode->nSendQueueEmptyTime = nNow;
    }
    if (pnode->fDisconnectRequested) return;
    const int64_t nDeadline = pnode->nRecvDeadline;
    if (nDeadline != 0 && !pnode->fRecvPaused && nNow > nDeadline) {
        OutputDebugStringF("socket message too slow: %s sent no whole message by its deadline; disconnecting\n",
                           pnode->addrPeer.ToString().c_str());
        pnode->fDisconnectRequested = true;
        return;
    }
    if (!pnode->fHandshakeDone && nNow - pnode->nConnectTime > HANDSHAKE_TIMEOUT_SECONDS) {
        OutputDebugStringF("socket no handshake within %lld seconds, %d %d\n", static_cast<long long>(HANDSHAKE_TIMEOUT_SECONDS),
                           pnode->nLastRecvTime != 0, pnode->nLastSendTime != 0);
        pnode->fDisconnectRequested = true;
        return;
    }
    if (nNow - pnode->nConnectTime <= 60) return;
    if (pnode->nLastRecvTime == 0 || pnode->nLastSendTime == 0) {
        OutputDebugStringF("socket no message in first 60 seconds, %d %d\n", pnode->nLastRecvTime != 0,
                           pnode->nLastSendTime != 0);
        pnode->fDisconnectRequested = true;
    } else if (nNow - pnode->nLastSendTime > 90 * 60 && nNow - pnode->nSendQueueEmptyTime > 90 * 60) {
        OutputDebugStringF("socket not sending\n");
        pnode->fDisconnectRequested = true;
    } else if (nNow - pnode->nLastRecvTime > 90 * 60) {
        OutputDebugStringF("socket inactivity timeout\n");
        pnode->fDisconnectRequested = true;
    }
}

void ThreadSocketHandler2()
{
    OutputDebugStringF("ThreadSocketHandler started\n");
    size_t nPrevNodeCount = 0;
    int64_t nLastLogReport = 0;
    while (true) {
        DropAndDeletePeers();
        size_t nNodeCount;
        {
            HOLD_LOCK(cs_vNodes);
            nNodeCount = vNodes.size();
        }
        if (nNodeCount != nPrevNodeCount) {
            nPrevNodeCount = nNodeCount;
            uiInterface.NotifyNumConnectionsChanged(static_cast<int>(nNodeCount));
        }

        // poll() has no descriptor limit, unlike the fd_set of select().
        std::vector<struct pollfd> vPoll;
        if (wakeSockets.ReadEnd() >= 0) vPoll.push_back(pollfd{wakeSockets.ReadEnd(), POLLIN, 0});
        for (SOCKET hListenSocket : vhListenSocket)
            if (hListenSocket != INVALID_SOCKET) vPoll.push_back(pollfd{static_cast<int>(hListenSocket), POLLIN, 0});
        {
            HOLD_LOCK(cs_vNodes);
            for (CNode* pnode : vNodes) {
                if (pnode->hPeerSocket == INVALID_SOCKET) continue;
                // A peer waiting in line for the pool is tried every pass
                // instead: the poll would report it ready again and again.
                short nEvents = pnode->fRecvPaused || pnode->nRecvWaitsFor > 0 ? 0 : POLLIN;
                TRY_HOLD_LOCK(pnode->cs_sendQueue, lockSend);
                if (lockSend && !pnode->ssSendQueue.empty()) nEvents |= POLLOUT;
                // Nothing asked of a paused socket: an error or hang-up it
                // reports anyway waits until its queue has been taken.
                if (nEvents == 0) continue;
                vPoll.push_back(pollfd{static_cast<int>(pnode->hPeerSocket), nEvents, 0});
            }
        }

        int nReady;
        {
            CIdleSlot idle;
            nReady = poll(vPoll.data(), vPoll.size(), 50);
        }
        if (fShutdown) return;
        // Messages queued from here on wake the next poll.
        wakeSockets.Drain();
        if (nReady < 0) {
            // Every socket counts as readable; the reads sort out which ones are.
            if (!vPoll.empty()) OutputDebugStringF("socket select error %d\n", errno);
            for (struct pollfd& pfd : vPoll) pfd.revents = POLLIN;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::map<SOCKET, short> mapEvents;
        for (const struct pollfd& pfd : vPoll) mapEvents[static_cast<SOCKET>(pfd.fd)] = pfd.revents;

        for (SOCKET hListenSocket : vhListenSocket)
            if (hListenSocket != INVALID_SOCKET && (mapEvents[hListenSocket] & POLLIN)) AcceptConnection(hListenSocket);

        if (GetTime() != nLastLogReport) {
            nLastLogReport = GetTime();
            ReportPeerLogLinesLeftOut();
        }

        CNodeSnapshot snapshot;
        bool fQueueHeld = false;
        for (CNode* pnode : snapshot.vNodesCopy) {
            if (fShutdown) return;
            if (pnode->hPeerSocket == INVALID_SOCKET) continue;
            // What a peer's connection makes this thread log goes against its limit.
            CLogLimitScope logLimit(pnode);
            std::map<SOCKET, short>::const_iterator it = mapEvents.find(pnode->hPeerSocket);
            const short nEvents = it == mapEvents.end() ? 0 : it->second;
            const bool fRead = (nEvents & (POLLIN | POLLERR | POLLHUP)) || pnode->nRecvWaitsFor > 0;
            if (fRead && !pnode->fDisconnectRequested && !ReceiveFromPeer(pnode)) fQueueHeld = true;
            if (pnode->hPeerSocket == INVALID_SOCKET) continue;
            if ((nEvents & POLLOUT) && !SendToPeer(pnode)) fQueueHeld = true;
            ApplyIdleRules(pnode);
        }
        EvictSlowQueueHolder(snapshot.vNodesCopy);
        // A socket whose queue the message thread holds stays ready: a short
        // pause instead of spinning on it, ended when the queue is let go.
        if (fQueueHeld) {
            fSocketsWaitForQueue = true;
            wakeSockets.Wait(2);
        }
    }
}

void ThreadMessageHandler2()
{
    OutputDebugStringF("ThreadMessageHandler started\n");
    setpriority(PRIO_PROCESS, 0, 2);
    while (!fShutdown) {
        bool fWorkLeft = false;
        {
            CNodeSnapshot snapshot;
            const std::vector<CNode*>& vNodesCopy = snapshot.vNodesCopy;
            CNode* pnodeTrickle = vNodesCopy.empty() ? nullptr : vNodesCopy[GetRand(vNodesCopy.size())];
            for (CNode* pnode : vNodesCopy) {
                {
                    TRY_HOLD_LOCK(pnode->cs_recvQueue, lockRecv);
                    if (lockRecv) {
                        const bool fWasPaused = pnode->fRecvPaused;
                        const size_t nQueued = pnode->ssRecvQueue.size();
                        ProcessMessages(pnode);
                        pnode->CountRecvQueue(pnode->ssRecvQueue.size() < nQueued);
                        // An answer that no longer waits leaves the line.
                        if (!pnode->fSendWaitsForBudget) {
                            HOLD_LOCK(cs_queueBudget);
                            StopWaitingToSend(pnode);
                        }
                        // The socket thread reads the peer again at once.
                        if (!UpdateRecvPause(pnode) && fWasPaused) WakeSocketHandler();
                        if (HasWorkLeft(pnode)) fWorkLeft = true;
                    }
                }
                if (fSocketsWaitForQueue.exchange(false)) WakeSocketHandler();
                if (fShutdown) return;
                SendMessages(pnode, pnode == pnodeTrickle);
                if (fShutdown) return;
                // An RPC command or another thread waiting for the chain lock
                // gets it between two peers' turns.
                GiveWayToWaiters(cs_main);
            }
        }
        CIdleSlot idle;
        // A peer whose turn ended with work left gets its next one at once.
        wakeMessages.Wait(fWorkLeft ? 0 : 100);
        if (fRequestShutdown) StartShutdown();
    }
}

// Records the addresses of the up network interfaces other than loopback.
void DiscoverInterfaces()
{
    struct ifaddrs* pifaddrs = nullptr;
    if (getifaddrs(&pifaddrs) != 0) return;
    for (struct ifaddrs* ifa = pifaddrs; ifa != nullptr; ifa = ifa->ifa_next) {
        if (ifa->ifa_addr == nullptr || !(ifa->ifa_flags & IFF_UP)) continue;
        if (strcmp(ifa->ifa_name, "lo") == 0 || strcmp(ifa->ifa_name, "lo0") == 0) continue;
        if (ifa->ifa_addr->sa_family == AF_INET) {
            const CNetAddr addr(reinterpret_cast<const struct sockaddr_in*>(ifa->ifa_addr)->sin_addr);
            if (AddLocal(addr, LOCAL_SRC_INTERFACE))
                OutputDebugStringF("IPv4 %s: %s\n", ifa->ifa_name, addr.ToString().c_str());
        } else if (ifa->ifa_addr->sa_family == AF_INET6) {
            const CNetAddr addr(reinterpret_cast<const struct sockaddr_in6*>(ifa->ifa_addr)->sin6_addr);
            if (AddLocal(addr, LOCAL_SRC_INTERFACE))
                OutputDebugStringF("IPv6 %s: %s\n", ifa->ifa_name, addr.ToString().c_str());
        }
    }
    freeifaddrs(pifaddrs);
}

void ThreadDumpAddress2()
{
    while (!fShutdown) {
        DumpAddresses();
        CIdleSlot idle;
        InterruptibleSleep(600 * 1000);
    }
}

} // namespace

void ThreadSocketHandler(void*)
{
    RenameThread("quorvane-net");
    RunNetThread(THREAD_SOCKETHANDLER, ThreadSocketHandler2, "ThreadSocketHandler", true);
}

void ThreadMessageHandler(void*)
{
    RenameThread("quorvane-msghand");
    RunNetThread(THREAD_MESSAGEHANDLER, ThreadMessageHandler2, "ThreadMessageHandler", true);
}

void ThreadDumpAddress(void*)
{
    RenameThread("quorvane-adrdump");
    RunNetThread(THREAD_DUMPADDRESS, ThreadDumpAddress2, "ThreadDumpAddress", false);
}

void DumpAddresses()
{
    const auto tStart = std::chrono::steady_clock::now();
    CAddrDB().Write(addrman);
    const long long nMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - tStart).count();
    OutputDebugStringF("Flushed %d addresses to peers.dat  %lldms\n", addrman.EntryCount(), nMillis);
}

bool BindListenPort(const CService& addrBind, std::string& strError)
{
    strError = "";
    struct sockaddr_storage sockaddr;
    socklen_t len = sizeof(sockaddr);
    if (!addrBind.GetSockAddr(reinterpret_cast<struct sockaddr*>(&sockaddr), &len)) {
        strError = strprintf("Error: bind address family for %s not supported", addrBind.ToString().c_str());
        OutputDebugStringF("%s\n", strError.c_str());
        return false;
    }
    const int nSocket = socket(reinterpret_cast<struct sockaddr*>(&sockaddr)->sa_family, SOCK_STREAM, IPPROTO_TCP);
    if (nSocket < 0) {
        strError = strprintf("Error: Couldn't open socket for incoming connections (socket returned error %d)", errno);
        OutputDebugStringF("%s\n", strError.c_str());
        return false;
    }
    SOCKET hListenSocket = static_cast<SOCKET>(nSocket);
    int nOne = 1;
    setsockopt(nSocket, SOL_SOCKET, SO_REUSEADDR, &nOne, sizeof(nOne));
    if (fcntl(nSocket, F_SETFL, O_NONBLOCK) == -1) {
        strError = strprintf("Error: Couldn't set properties on socket for incoming connections (error %d)", errno);
        OutputDebugStringF("%s\n", strError.c_str());
        CloseSocket(hListenSocket);
        return false;
    }
    if (addrBind.IsIPv6()) setsockopt(nSocket, IPPROTO_IPV6, IPV6_V6ONLY, &nOne, sizeof(nOne));

    if (bind(nSocket, reinterpret_cast<struct sockaddr*>(&sockaddr), len) == -1) {
        const int nErr = errno;
        if (nErr == EADDRINUSE)
            strError = strprintf(_("Unable to bind to %s on this computer. Quorvane is probably already running.").c_str(),
                                 addrBind.ToString().c_str());
        else
            strError = strprintf(_("Unable to bind to %s on this computer (bind returned error %d, %s)").c_str(),
                                 addrBind.ToString().c_str(), nErr, strerror(nErr));
        OutputDebugStringF("%s\n", strError.c_str());
        CloseSocket(hListenSocket);
        return false;
    }
    OutputDebugStringF("Bound to %s\n", addrBind.ToString().c_str());

    if (listen(nSocket, 128) == -1) {
        strError = strprintf("Error: Listening for incoming connections failed (listen returned error %d)", errno);
        OutputDebugStringF("%s\n", strError.c_str());
        CloseSocket(hListenSocket);
        return false;
    }
    vhListenSocket.push_back(hListenSocket);
    if (addrBind.IsRoutable() && fDiscover) AddLocal(addrBind, LOCAL_SRC_BOUND);
    return true;
}

void StartNode(void*)
{
    RenameThread("quorvane-start");
    if (semOutbound == nullptr) {
        const int64_t nSlots = std::min<int64_t>(OUTBOUND_SLOT_COUNT, GetArg("-maxconnections", static_cast<int64_t>(125)));
        semOutbound = new CSemaphore(static_cast<int>(std::max<int64_t>(nSlots, 0)));
    }

    if (fDiscover) {
        DiscoverInterfaces();
        if (!IsLimited(NET_IPV4)) NewNetThread(ThreadGetMyExternalIP);
    }

    if (GetBoolArg("-dnsseed", true)) {
        if (!NewNetThread(ThreadDNSAddressSeed)) OutputDebugStringF("Error: NewThread(ThreadDNSAddressSeed) failed\n");
    } else {
        OutputDebugStringF("DNS seeding disabled\n");
    }

    MapPort();

    if (!NewNetThread(ThreadSocketHandler)) OutputDebugStringF("Error: NewThread(ThreadSocketHandler) failed\n");
    if (!NewNetThread(ThreadOpenAddedConnections))
        OutputDebugStringF("Error: NewThread(ThreadOpenAddedConnections) failed\n");
    if (!NewNetThread(ThreadOpenConnections)) OutputDebugStringF("Error: NewThread(ThreadOpenConnections) failed\n");
    if (!NewNetThread(ThreadMessageHandler)) OutputDebugStringF("Error: NewThread(ThreadMessageHandler) failed\n");
    if (!NewNetThread(ThreadDumpAddress)) OutputDebugStringF("Error; NewThread(ThreadDumpAddress) failed\n");

    // The staking thread stakes the main wallet; a node without one has nothing to stake.
    if (!GetBoolArg("-staking", true))
        OutputDebugStringF("Staking disabled\n");
    else if (pwalletMain && !NewNetThread(ThreadStakeMiner))
        OutputDebugStringF("Error: NewThread(ThreadStakeMiner) failed\n");
}

bool StopNode()
{
    OutputDebugStringF("StopNode()\n");
    fShutdown = true;
    nTransactionsUpdated++;
    const auto tStart = std::chrono::steady_clock::now();
    if (semOutbound)
        for (int i = 0; i < OUTBOUND_SLOT_COUNT; i++) semOutbound->post();

    auto ThreadsRunning = [] {
        int nSum = 0;
        for (const std::atomic<int>& n : vnThreadsRunning) nSum += n;
        return nSum != 0 || nNetThreadsAlive > 0;
    };
    while (ThreadsRunning() && std::chrono::steady_clock::now() - tStart < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    static const std::pair<NetThreadSlot, const char*> vStillRunning[] = {
        {THREAD_SOCKETHANDLER, "ThreadSocketHandler"},   {THREAD_OPENCONNECTIONS, "ThreadOpenConnections"},
        {THREAD_MESSAGEHANDLER, "ThreadMessageHandler"}, {THREAD_RPCLISTENER, "ThreadRPCListener"},
        {THREAD_RPCHANDLER, "ThreadsRPCServer"},         {THREAD_UPNP, "ThreadMapPort"},
        {THREAD_DNSSEED, "ThreadDNSAddressSeed"},        {THREAD_ADDEDCONNECTIONS, "ThreadOpenAddedConnections"},
        {THREAD_DUMPADDRESS, "ThreadDumpAddresses"},     {THREAD_MINTER, "ThreadStakeMiner"},
    };
    for (const auto& item : vStillRunning)
        if (vnThreadsRunning[item.first] > 0) OutputDebugStringF("%s still running\n", item.second);
    ReportPeerLogLinesLeftOut(true);

    // Neither of these reads a socket: each ends once its current step is done,
    // and the wallet must not go while one still uses it.
    while (vnThreadsRunning[THREAD_MESSAGEHANDLER] > 0 || vnThreadsRunning[THREAD_RPCHANDLER] > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    // The wake-up units go again once nobody waits, so the slots are as StartNode
    // made them.
    if (semOutbound && nNetThreadsAlive == 0)
        for (int i = 0; i < OUTBOUND_SLOT_COUNT; i++) semOutbound->try_wait();

    DumpAddresses();
    return true;
}

void FreeNodes()
{
    const bool fThreadsGone = nNetThreadsAlive == 0;
    {
        HOLD_LOCK(cs_vNodes);
        for (CNode* pnode : vNodes)
            if (pnode->hPeerSocket != INVALID_SOCKET) CloseSocket(pnode->hPeerSocket);
        if (fThreadsGone) {
            for (CNode* pnode : vNodes) delete pnode;
            for (CNode* pnode : lstDisconnectedPeers) delete pnode;
            vNodes.clear();
            lstDisconnectedPeers.clear();
        }
    }
    for (SOCKET& hListenSocket : vhListenSocket)
        if (hListenSocket != INVALID_SOCKET && !CloseSocket(hListenSocket))
            OutputDebugStringF("closesocket(hListenSocket) failed with error %d\n", errno);
    vhListenSocket.clear();
}

// ---------------------------------------------------------------------------
// Outbound connections

void AddOneShot(const std::string& strDest)
{
    HOLD_LOCK(cs_vOneShots);
    vOneShots.push_back(strDest);
}

namespace {

void ProcessOneShot()
{
    std::string strDest;
    {
        HOLD_LOCK(cs_vOneShots);
        if (vOneShots.empty()) return;
        strDest = vOneShots.front();
        vOneShots.pop_front();
    }
    CSemaphoreGrant grant(*semOutbound, true);
    if (!grant) return;
    if (!OpenNetworkConnection(CAddress(), &grant, strDest.c_str(), true)) AddOneShot(strDest);
}

void ThreadOpenConnections2()
{
    OutputDebugStringF("ThreadOpenConnections started\n");

    if (mapArgs.count("-connect") && !mapMultiArgs["-connect"].empty()) {
        const std::vector<std::string> vConnect = mapMultiArgs["-connect"];
        for (int64_t nLoop = 0;; nLoop++) {
            ProcessOneShot();
            for (const std::string& strAddr : vConnect) {
                OpenNetworkConnection(CAddress(), nullptr, strAddr.c_str());
                CIdleSlot idle;
                for (int i = 0; i < 10 && i < nLoop; i++)
                    if (!InterruptibleSleep(500)) return;
            }
            CIdleSlot idle;
            if (!InterruptibleSleep(500)) return;
        }
    }

    while (true) {
        ProcessOneShot();
        {
            CIdleSlot idle;
            if (!InterruptibleSleep(500)) return;
        }

        CSemaphoreGrant grant(*semOutbound, true);
        if (!grant) {
            CIdleSlot idle;
            grant.Acquire();
        }
        if (fShutdown) return;

        std::set<std::vector<unsigned char>> setConnected;
        int nOutbound = 0;
        {
            HOLD_LOCK(cs_vNodes);
            for (const CNode* pnode : vNodes) {
                if (pnode->fInboundConn) continue;
                setConnected.insert(pnode->addrPeer.GetGroup());
                nOutbound++;
            }
        }

        const int64_t nANow = GetAdjustedTime();
        CAddress addrConnect;
        for (int nTries = 0;;) {
            const CAddress addr = addrman.Select(10 + std::min(nOutbound, 8) * 10);
            // An address the book offers from a connected group or one of our own
            // means the book has nothing better now.
            if (!addr.IsValid() || setConnected.count(addr.GetGroup()) || IsLocal(addr)) break;
            if (nTries >= 100) break;
            nTries++;
            if (IsLimited(addr)) continue;
            if (nTries <= 29 && nANow - addr.nLastTryTime < 600) continue;
            if (nTries <= 49 && addr.GetPort() != GetDefaultPort()) continue;
            addrConnect = addr;
            break;
        }
        if (addrConnect.IsValid()) OpenNetworkConnection(addrConnect, &grant);
    }
}

// Waits for an outbound slot (idle meanwhile) and connects to one -addnode
// destination with it; the slot goes back unless the new peer took it.
bool ConnectAddedNode(const CAddress& addr, const char* pszDest)
{
    CSemaphoreGrant grant(*semOutbound, true);
    if (!grant) {
        CIdleSlot idle;
        grant.Acquire();
    }
    if (fShutdown) return false;
    OpenNetworkConnection(addr, &grant, pszDest);
    return InterruptibleSleep(500);
}

void ThreadOpenAddedConnections2()
{
    OutputDebugStringF("ThreadOpenAddedConnections started\n");
    if (mapArgs.count("-addnode") == 0) return;
    const std::vector<std::string> vAddNode = mapMultiArgs["-addnode"];

    if (HaveNameProxy()) {
        while (!fShutdown) {
            for (const std::string& strAddNode : vAddNode)
                if (!ConnectAddedNode(CAddress(), strAddNode.c_str())) return;
            CIdleSlot idle;
            if (!InterruptibleSleep(120 * 1000)) return;
        }
        return;
    }

    CAddedNodes addedNodes(vAddNode);
    while (true) {
        addedNodes.Resolve();
        for (const std::vector<CService>& vAddr : addedNodes.Unconnected())
            if (!ConnectAddedNode(CAddress(vAddr[0], SERVICE_FULL_NODE), nullptr)) return;
        if (fShutdown) return;
        CIdleSlot idle;
        if (!InterruptibleSleep(120 * 1000)) return;
    }
}

} // namespace

CAddedNodes::CAddedNodes(const std::vector<std::string>& vNames)
{
    for (const std::string& strName : vNames) vEntries.push_back(std::make_pair(strName, std::vector<CService>()));
}

void CAddedNodes::Resolve()
{
    for (std::pair<std::string, std::vector<CService>>& entry : vEntries)
        if (entry.second.empty()) Lookup(entry.first.c_str(), entry.second, GetDefaultPort(), fNameLookup, 0);
}

std::vector<std::vector<CService>> CAddedNodes::Unconnected() const
{
    std::vector<std::vector<CService>> vUnconnected;
    HOLD_LOCK(cs_vNodes);
    for (const std::pair<std::string, std::vector<CService>>& entry : vEntries) {
        if (entry.second.empty()) continue;
        const bool fConnected = std::any_of(vNodes.begin(), vNodes.end(), [&entry](const CNode* pnode) {
            return std::find(entry.second.begin(), entry.second.end(), static_cast<const CService&>(pnode->addrPeer)) !=
                   entry.second.end();
        });
        if (!fConnected) vUnconnected.push_back(entry.second);
    }
    return vUnconnected;
}

bool OpenNetworkConnection(const CAddress& addrConnect, CSemaphoreGrant* grantOutbound, const char* pszDest, bool fOneShot)
{
    if (fShutdown) return false;
    if (pszDest == nullptr) {
        if (IsLocal(addrConnect) || FindNode(static_cast<const CNetAddr&>(addrConnect)) || CNode::IsBanned(addrConnect) ||
            FindNode(addrConnect.ToStringIPPort()))
            return false;
    } else if (FindNode(std::string(pszDest))) {
        return false;
    }

    CNode* pnode;
    {
        CIdleSlot idle;
        pnode = ConnectNode(addrConnect, pszDest);
    }
    if (pnode == nullptr) return false;
    if (fShutdown) {
        HOLD_LOCK(cs_vNodes);
        pnode->DropRef();
        return false;
    }
    if (grantOutbound) grantOutbound->MoveTo(pnode->outboundSlot);
    pnode->fOpenedOutbound = true;
    if (fOneShot) pnode->fOneShotConn = true;
    return true;
}

void ThreadOpenConnections(void*)
{
    RenameThread("quorvane-opencon");
    RunNetThread(THREAD_OPENCONNECTIONS, ThreadOpenConnections2, "ThreadOpenConnections", false);
}

void ThreadOpenAddedConnections(void*)
{
    RenameThread("quorvane-opencon");
    RunNetThread(THREAD_ADDEDCONNECTIONS, ThreadOpenAddedConnections2, "ThreadOpenAddedConnections", false);
}

namespace {

// Closes what is left at process exit.
class CNetCleanup
{
public:
    ~CNetCleanup() { FreeNodes(); }
} instance_of_cnetcleanup;

} // namespace
