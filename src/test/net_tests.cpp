// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The peer record without threads: inventory announcement, the shared request
// schedule and its bounds, "getblocks" without repeats, the ban score and the
// ban list, message framing on the send queue, relay memory, the node's own
// addresses and reachability; which alerts apply to this node; and the wake
// of a sleeping network thread.

#include "net.h"

#include "alert.h"
#include "loglimit.h"
#include "main.h"
#include "util.h"
#include "version.h"
#include "wakepipe.h"

#include "test/net_fixture.h"
#include "test/test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The network globals are put back; the clock is set an hour ahead of real
// time so that no earlier request in the process can be later.
class PeerTest : public ::testing::Test
{
protected:
    int64_t nNow = 0;

    void SetUp() override
    {
        ResetNetState();
        nNow = GetTime() + 3600;
        SetMockTime(nNow);
    }
    void TearDown() override
    {
        SetMockTime(0);
        for (const char* pszOption : {"-banscore", "-bantime", "-dropmessagestest", "-maxsendbuffer", "-port"})
            mapArgs.erase(pszOption);
        fDiscover = true;
        fNoListen = false;
        ResetNetState();
    }

    static std::vector<std::pair<int64_t, CInv>> Schedule(const CNode& node)
    {
        return std::vector<std::pair<int64_t, CInv>>(node.mapAskSchedule.begin(), node.mapAskSchedule.end());
    }
};

CNode* NewPeer(const std::string& strAddr = "203.0.113.9") { return new CNode(INVALID_SOCKET, CAddress(CService(strAddr, 5757, false))); }

} // namespace

TEST_F(PeerTest, NewPeerState)
{
    std::unique_ptr<CNode> pnode(NewPeer());
    EXPECT_EQ(pnode->strPeerName, "203.0.113.9:5757");
    EXPECT_EQ(pnode->nPeerStartHeight, -1);
    EXPECT_EQ(pnode->nPeerVersion, 0);
    EXPECT_EQ(pnode->hashCheckpointSeen, 0);
    EXPECT_EQ(pnode->nMisbehaviourScore, 0);
    EXPECT_FALSE(pnode->fDisconnectRequested);
    EXPECT_EQ(pnode->pindexLastGetBlocksFrom, nullptr);
    EXPECT_EQ(pnode->GetRefCount(), 0);
    EXPECT_EQ(pnode->nConnectTime, nNow);
    EXPECT_EQ(pnode->ssSendQueue.version(), PROTOCOL_VERSION);
    EXPECT_EQ(CNode(INVALID_SOCKET, CAddress(), "named").strPeerName, "named");
}

// Many small messages (a block of a few hundred bytes each, served one after
// another) must leave at once rather than wait for the peer's delayed
// acknowledgement, which stalled a download by some 15 ms per batch.
TEST_F(PeerTest, PeerSocketsSendSmallMessagesWithoutDelay)
{
    unsigned short nPort = 0;
    const int fdListen = ListenOnLoopback(nPort);
    const int fdClient = socket(AF_INET, SOCK_STREAM, 0);
    struct sockaddr_in sin = {};
    sin.sin_family = AF_INET;
    sin.sin_port = htons(nPort);
    sin.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fdClient, reinterpret_cast<struct sockaddr*>(&sin), sizeof(sin)), 0);
    const int fdAccepted = accept(fdListen, nullptr, nullptr);
    ASSERT_GE(fdAccepted, 0);

    auto NoDelay = [](int fd) {
        int nValue = 0;
        socklen_t nLen = sizeof(nValue);
        getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &nValue, &nLen);
        return nValue != 0;
    };
    ASSERT_FALSE(NoDelay(fdAccepted)); // the socket's default
    {
        CNode node(static_cast<SOCKET>(fdAccepted), CAddress(CService("127.0.0.1", nPort, false)), "", true);
        EXPECT_TRUE(NoDelay(fdAccepted));
    }
    close(fdClient);
    close(fdListen);
}

TEST_F(PeerTest, InventoryKnownSetIsBoundedByTheSendBuffer)
{
    std::unique_ptr<CNode> pnode(NewPeer());
    const CInv known(INV_TX, uint256(1)), unknown(INV_BLOCK, uint256(2));
    pnode->AddInventoryKnown(known);
    pnode->PushInventory(known);
    pnode->PushInventory(unknown);
    EXPECT_EQ(pnode->vInvQueue, std::vector<CInv>{unknown});
    EXPECT_EQ(pnode->setInvKnown.max_size(), 1000u);
    // What the peer asked for is queued even when it is known.
    EXPECT_TRUE(pnode->PushInventory(known, true));
    EXPECT_EQ(pnode->vInvQueue, (std::vector<CInv>{unknown, known}));

    mapArgs["-maxsendbuffer"] = "0";
    EXPECT_EQ(std::unique_ptr<CNode>(NewPeer())->setInvKnown.max_size(), 0u);
}

// However often an item is pushed, it is queued once, and the queue holds at
// most MAX_INV_QUEUE items; an item already queued stays accepted.
TEST_F(PeerTest, InventoryQueueHoldsEachItemOnceAndIsBounded)
{
    std::unique_ptr<CNode> pnode(NewPeer());
    for (int nRound = 0; nRound < 3; nRound++)
        for (uint64_t n = 1; n <= 10; n++) EXPECT_TRUE(pnode->PushInventory(CInv(INV_BLOCK, uint256(n)), nRound == 1));
    ASSERT_EQ(pnode->vInvQueue.size(), 10u);
    EXPECT_EQ(pnode->vInvQueue.front(), CInv(INV_BLOCK, uint256(1)));
    EXPECT_TRUE(pnode->mapInvQueued.at(CInv(INV_BLOCK, uint256(1)))); // asked for in the second round

    for (uint64_t n = 11; n <= MAX_INV_QUEUE; n++) ASSERT_TRUE(pnode->PushInventory(CInv(INV_TX, uint256(n))));
    EXPECT_FALSE(pnode->PushInventory(CInv(INV_TX, uint256(MAX_INV_QUEUE + 1))));
    EXPECT_FALSE(pnode->PushInventory(CInv(INV_BLOCK, uint256(MAX_INV_QUEUE + 1)), true));
    EXPECT_TRUE(pnode->PushInventory(CInv(INV_BLOCK, uint256(5))));
    EXPECT_EQ(pnode->vInvQueue.size(), MAX_INV_QUEUE);
    EXPECT_EQ(pnode->mapInvQueued.size(), MAX_INV_QUEUE);
}

// An item is asked of one peer at a time: another peer that has it is asked
// a few seconds after the last request unless that peer has gone, the same
// peer only after twice as long, and announcing it again never makes its
// request later.
TEST_F(PeerTest, AskForWaitsAFewSecondsForThePeerAskedUnlessItHasGone)
{
    HOLD_LOCK(cs_main);
    // AskFor orders all its calls in the process, so an earlier test, or this
    // one run before (--gtest_repeat), may have left its last slot ahead of
    // the clock: the clock starts past it.
    {
        std::unique_ptr<CNode> pnodeProbe(NewPeer("203.0.113.3"));
        pnodeProbe->AskFor(CInv(INV_TX, uint256(99)));
        nNow = std::max(nNow, Schedule(*pnodeProbe)[0].first / 1000000 + 2);
        SetMockTime(nNow);
    }
    CNode* pnodeA = ListTestPeer("203.0.113.1");
    CNode* pnodeB = ListTestPeer("203.0.113.2");
    const CInv inv(INV_BLOCK, uint256(7));
    const int64_t nRetry = REQUEST_RETRY_SECONDS * 1000000;

    // Never asked: due at once on both.
    pnodeA->AskFor(inv);
    pnodeB->AskFor(inv);
    EXPECT_LE(Schedule(*pnodeA).at(0).first, nNow * 1000000);
    EXPECT_LE(Schedule(*pnodeB).at(0).first, nNow * 1000000);
    EXPECT_EQ(mapAlreadyAskedFor.Get(inv), 0);

    // Asked of A (as the sending half does): B waits a few seconds, A twice
    // as long; A's announcing it again changes nothing.
    mapAlreadyAskedFor.Set(inv, nNow * 1000000, pnodeA->nPeerId);
    EXPECT_EQ(RequestDueTime(inv, pnodeB), nNow * 1000000 + nRetry);
    EXPECT_EQ(RequestDueTime(inv, pnodeA), nNow * 1000000 + 2 * nRetry);
    const std::vector<std::pair<int64_t, CInv>> vA = Schedule(*pnodeA);
    pnodeA->AskFor(inv);
    EXPECT_EQ(Schedule(*pnodeA), vA);
    // A newcomer that announces it is due a few seconds after the request.
    CNode* pnodeC = ListTestPeer("203.0.113.4");
    pnodeC->AskFor(inv);
    EXPECT_EQ(Schedule(*pnodeC).at(0).first, nNow * 1000000 + nRetry);

    // While a message of A is arriving it may be the item: the others are
    // looked at again a second later, up to REQUEST_ANSWER_SECONDS; bytes A
    // has sent whole (a ping) hold nobody.
    SetMockTime(nNow + REQUEST_RETRY_SECONDS);
    pnodeA->nLastRecvTime = GetTime();
    EXPECT_EQ(RequestDueTime(inv, pnodeB), nNow * 1000000 + nRetry);
    {
        HOLD_LOCK(pnodeA->cs_recvQueue);
        pnodeA->ssRecvQueue.write("\x21\x24", 2);
    }
    EXPECT_EQ(RequestDueTime(inv, pnodeB), (GetTime() + 1) * 1000000);
    SetMockTime(nNow + REQUEST_ANSWER_SECONDS);
    pnodeA->nLastRecvTime = GetTime();
    EXPECT_EQ(RequestDueTime(inv, pnodeB), (nNow + REQUEST_ANSWER_SECONDS) * 1000000);
    SetMockTime(nNow + REQUEST_ANSWER_SECONDS + REQUEST_RETRY_SECONDS);
    EXPECT_EQ(RequestDueTime(inv, pnodeB), nNow * 1000000 + nRetry);
    {
        HOLD_LOCK(pnodeA->cs_recvQueue);
        pnodeA->ssRecvQueue.erase(pnodeA->ssRecvQueue.begin(), pnodeA->ssRecvQueue.end());
    }
    pnodeA->nLastRecvTime = 0;

    // A has not answered: the peers asked now join its round, so that up to
    // REQUEST_FANOUT are asked together; the next one begins a round of its own.
    SetMockTime(nNow + REQUEST_RETRY_SECONDS);
    for (int i = 1; i < REQUEST_FANOUT; i++) {
        EXPECT_LE(RequestDueTime(inv, pnodeC), GetTime() * 1000000) << i;
        NoteRequestSent(inv, pnodeC);
        EXPECT_EQ(mapAlreadyAskedFor.Get(inv), nNow * 1000000) << i;
    }
    NoteRequestSent(inv, pnodeB);
    EXPECT_EQ(mapAlreadyAskedFor.Get(inv), GetTime() * 1000000);
    EXPECT_EQ(mapAlreadyAskedFor.GetPeer(inv), pnodeB->nPeerId);
    EXPECT_EQ(RequestDueTime(inv, pnodeC), GetTime() * 1000000 + nRetry);
    mapAlreadyAskedFor.Set(inv, nNow * 1000000, pnodeA->nPeerId);
    SetMockTime(nNow);

    // A is being dropped, or gone: the item is due at once elsewhere.
    pnodeA->fDisconnectRequested = true;
    EXPECT_EQ(RequestDueTime(inv, pnodeB), 0);
    UnlistTestPeer(pnodeA);
    EXPECT_EQ(RequestDueTime(inv, pnodeB), 0);
    UnlistTestPeer(pnodeC);

    // Several items in one second keep the order of the calls.
    for (uint64_t n = 1; n <= 5; n++) pnodeB->AskFor(CInv(INV_TX, uint256(100 + n)));
    std::vector<std::pair<int64_t, CInv>> vSchedule = Schedule(*pnodeB);
    vSchedule.erase(vSchedule.begin());
    ASSERT_EQ(vSchedule.size(), 5u);
    for (size_t i = 0; i < vSchedule.size(); i++) {
        EXPECT_EQ(vSchedule[i].second, CInv(INV_TX, uint256(101 + i))) << i;
        if (i > 0) {
            EXPECT_GT(vSchedule[i].first, vSchedule[i - 1].first) << i;
        }
    }
    UnlistTestPeer(pnodeB);
}

TEST_F(PeerTest, RequestMemoryIsBoundedWhateverPeersAnnounce)
{
    HOLD_LOCK(cs_main);
    std::unique_ptr<CNode> pnode(NewPeer());
    for (uint64_t n = 0; n < MAX_ASK_SCHEDULE + 10; n++) pnode->AskFor(CInv(INV_TX, uint256(n + 1)));
    EXPECT_EQ(pnode->mapAskSchedule.size(), MAX_ASK_SCHEDULE);
    EXPECT_FALSE(mapAlreadyAskedFor.count(CInv(INV_TX, uint256(MAX_ASK_SCHEDULE + 1))));

    // The shared times forget the oldest requests first.
    mapAlreadyAskedFor.clear();
    for (uint64_t n = 0; n < MAX_ALREADY_ASKED + 5; n++) mapAlreadyAskedFor.Set(CInv(INV_BLOCK, uint256(n + 1)), 1000 + n);
    EXPECT_EQ(mapAlreadyAskedFor.size(), MAX_ALREADY_ASKED);
    EXPECT_EQ(mapAlreadyAskedFor.Get(CInv(INV_BLOCK, uint256(5))), 0);
    EXPECT_EQ(mapAlreadyAskedFor.Get(CInv(INV_BLOCK, uint256(6))), 1005);
    mapAlreadyAskedFor.Set(CInv(INV_BLOCK, uint256(6)), 1);
    mapAlreadyAskedFor.Set(CInv(INV_TX, uint256(1)), 2);
    EXPECT_EQ(mapAlreadyAskedFor.Get(CInv(INV_BLOCK, uint256(6))), 0);
    EXPECT_EQ(mapAlreadyAskedFor.size(), MAX_ALREADY_ASKED);
}

TEST_F(PeerTest, KnownAddressSetIsBounded)
{
    HOLD_LOCK(cs_main);
    std::unique_ptr<CNode> pnode(NewPeer());
    for (unsigned int n = 0; n < MAX_ADDR_KNOWN + 100; n++) {
        const std::string strAddr = strprintf("198.51.%u.%u", n / 250, n % 250 + 1);
        pnode->AddAddressKnown(CAddress(CService(strAddr, 5757, false)));
    }
    EXPECT_EQ(pnode->setAddrKnownByPeer.size(), MAX_ADDR_KNOWN);

    // PushAddress drops invalid and known addresses.
    pnode->PushAddress(CAddress());
    pnode->PushAddress(CAddress(CService("198.51.20.50", 5757, false)));
    pnode->PushAddress(CAddress(CService("192.0.2.1", 5757, false)));
    ASSERT_EQ(pnode->vAddrQueue.size(), 1u);
    EXPECT_EQ(pnode->vAddrQueue[0].ToString(), "192.0.2.1:5757");
}

TEST_F(PeerTest, PushGetBlocksSkipsTheRequestJustSent)
{
    HOLD_LOCK(cs_main);
    std::map<uint256, CBlockIndex> mapEntries;
    CBlockIndex& first = mapEntries[uint256(0x11)];
    CBlockIndex& second = mapEntries[uint256(0x22)];
    for (auto& entry : mapEntries) entry.second.pBlockHash = &entry.first;
    second.pprev = &first;
    second.nHeight = 1;

    std::unique_ptr<CNode> pnode(NewPeer());
    pnode->PushGetBlocks(&second, uint256(0x99));
    pnode->PushGetBlocks(&second, uint256(0x99));
    const std::vector<CSentMessage> vSent = SentMessages(*pnode);
    ASSERT_EQ(vSent.size(), 1u);
    EXPECT_EQ(vSent[0].strCommand, "getblocks");

    // Version, the locator's hashes from the start block down to the genesis
    // block, then the stop hash.
    Bytes vchExpected = {0x8f, 0x38, 0x01, 0x00, 3};
    const uint256 hashGenesis = fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock;
    for (const uint256& hash : {uint256(0x22), uint256(0x11), hashGenesis, uint256(0x99)})
        vchExpected.insert(vchExpected.end(), hash.begin(), hash.end());
    EXPECT_EQ(vSent[0].vchPayload, vchExpected);

    pnode->PushGetBlocks(&second, uint256(0x98));
    pnode->PushGetBlocks(&first, uint256(0x98));
    pnode->PushGetBlocks(&second, uint256(0x99));
    EXPECT_EQ(SentMessages(*pnode).size(), 4u);
}

TEST_F(PeerTest, MisbehavingBansAtTheBanScore)
{
    HOLD_LOCK(cs_main);
    struct Case {
        const char* pszBanScore; // null: the default
        std::vector<int> vPoints;
        int nBannedAt; // index of the call that bans; -1 for none
    };
    const Case cases[] = {
        {nullptr, {99}, -1},
        {nullptr, {99, 1}, 1},
        {nullptr, {100}, 0},
        {nullptr, {20, 20, 20, 20, 19}, -1},
        {"10", {9, 1}, 1},
        {"10", {50}, 0},
        {"1000", {100, 899}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pszBanScore ? c.pszBanScore : "default") << " at call " << c.nBannedAt);
        CNode::ClearBanned();
        if (c.pszBanScore)
            mapArgs["-banscore"] = c.pszBanScore;
        else
            mapArgs.erase("-banscore");
        std::unique_ptr<CNode> pnode(NewPeer());
        for (size_t i = 0; i < c.vPoints.size(); i++) {
            const bool fBanned = pnode->Misbehaving(c.vPoints[i]);
            EXPECT_EQ(fBanned, static_cast<int>(i) >= c.nBannedAt && c.nBannedAt >= 0) << i;
            EXPECT_EQ(pnode->fDisconnectRequested, fBanned) << i;
            EXPECT_EQ(CNode::IsBanned(pnode->addrPeer), fBanned) << i;
        }
        int nTotal = 0;
        for (int n : c.vPoints) nTotal += n;
        EXPECT_EQ(pnode->nMisbehaviourScore, nTotal);
    }

    // A local peer is never scored; the score saturates instead of wrapping.
    mapArgs.erase("-banscore");
    std::unique_ptr<CNode> pnodeLocal(NewPeer("127.0.0.1"));
    const std::string strLog = CaptureLog([&] { EXPECT_FALSE(pnodeLocal->Misbehaving(1000)); });
    EXPECT_NE(strLog.find("Warning: Local node 127.0.0.1:5757 misbehaving (delta: 1000)!"), std::string::npos);
    EXPECT_EQ(pnodeLocal->nMisbehaviourScore, 0);
    std::unique_ptr<CNode> pnode(NewPeer());
    EXPECT_TRUE(pnode->Misbehaving(std::numeric_limits<int>::max()));
    EXPECT_TRUE(pnode->Misbehaving(std::numeric_limits<int>::max()));
    EXPECT_EQ(pnode->nMisbehaviourScore, std::numeric_limits<int>::max());
}

TEST_F(PeerTest, BanCoversEveryPortUntilItEnds)
{
    HOLD_LOCK(cs_main);
    mapArgs["-bantime"] = "600";
    std::unique_ptr<CNode> pnode(NewPeer("198.51.100.4"));
    ASSERT_TRUE(pnode->Misbehaving(100));
    EXPECT_TRUE(CNode::IsBanned(CService("198.51.100.4", 1, false)));
    EXPECT_FALSE(CNode::IsBanned(CNetAddr("198.51.100.5")));

    // A further ban never shortens one that ends later.
    CNode::Ban(CNetAddr("198.51.100.4"), nNow + 10);
    SetMockTime(nNow + 599);
    EXPECT_TRUE(CNode::IsBanned(CNetAddr("198.51.100.4")));
    SetMockTime(nNow + 600);
    EXPECT_FALSE(CNode::IsBanned(CNetAddr("198.51.100.4")));
    EXPECT_TRUE(CNode::setBanned.empty()); // an expired ban leaves the list
}

// The lines the peers of one address group cause: PEER_LOG_LINES per window,
// whatever connections they come and go on; the rest are counted, and the
// count comes before the next line let through or once the window has ended,
// never once per connection. The ban line is written whatever the count.
TEST_F(PeerTest, LogLinesOfAnAddressGroupAreLimitedPerWindow)
{
    ReportPeerLogLinesLeftOut(true); // the windows of earlier tests
    auto Log = [&](CNode& node, int nLines) {
        return CaptureLog([&] {
            CLogLimitScope logLimit(&node);
            for (int i = 0; i < nLines; i++) OutputDebugStringF("line %d\n", i);
        });
    };
    auto Count = [](int nLeftOut, const char* pszAddress) {
        return strprintf("%d more lines from peers at %s and its address group left out\n", nLeftOut, pszAddress);
    };
    const size_t nLineSize = std::string("line 0\n").size();
    std::unique_ptr<CNode> pnode(NewPeer("198.51.100.7"));
    std::unique_ptr<CNode> pnodeSameGroup(NewPeer("198.51.7.7"));
    std::unique_ptr<CNode> pnodeOtherGroup(NewPeer("203.0.113.9"));
    std::unique_ptr<CNode> pnodeLan1(NewPeer("10.0.0.1"));
    std::unique_ptr<CNode> pnodeLan2(NewPeer("10.0.0.2"));
    EXPECT_EQ(Log(*pnode, PEER_LOG_LINES - 1), "line 0\nline 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\n");
    EXPECT_EQ(Log(*pnodeSameGroup, 3), "line 0\n"); // the last of the group's window
    EXPECT_EQ(Log(*pnodeOtherGroup, 1), "line 0\n");
    // Unroutable addresses are grouped as routable ones: by their /16.
    EXPECT_EQ(Log(*pnodeLan1, PEER_LOG_LINES + 1).size(), PEER_LOG_LINES * nLineSize);
    EXPECT_EQ(Log(*pnodeLan2, 1), "");

    // A peer that goes writes nothing and, back on a new connection, starts no
    // new window.
    EXPECT_EQ(CaptureLog([&] { pnode.reset(); }), "");
    pnode.reset(NewPeer("198.51.100.7"));
    EXPECT_EQ(Log(*pnode, 1), "");
    SetMockTime(nNow + PEER_LOG_WINDOW - 1);
    EXPECT_EQ(CaptureLog([&] { ReportPeerLogLinesLeftOut(); }), "");
    EXPECT_EQ(Log(*pnode, 1), "");
    SetMockTime(nNow + PEER_LOG_WINDOW);
    EXPECT_EQ(Log(*pnode, 1), Count(4, "198.51.100.7") + "line 0\n");
    EXPECT_EQ(Log(*pnodeSameGroup, PEER_LOG_LINES + 4).size(), 9 * nLineSize);

    // The window ends with no line to carry the count: the report writes it
    // once, with the other ended windows', and forgets them.
    SetMockTime(nNow + 2 * PEER_LOG_WINDOW);
    EXPECT_EQ(CaptureLog([&] { ReportPeerLogLinesLeftOut(); }), Count(5, "198.51.7.7") + Count(2, "10.0.0.2"));
    EXPECT_EQ(CaptureLog([&] { ReportPeerLogLinesLeftOut(); }), "");
    EXPECT_EQ(Log(*pnode, PEER_LOG_LINES + 2).size(), PEER_LOG_LINES * nLineSize);

    std::string strLog = CaptureLog([&] {
        HOLD_LOCK(cs_main);
        CLogLimitScope logLimit(pnode.get());
        EXPECT_FALSE(pnode->Misbehaving(1));
        EXPECT_TRUE(pnode->Misbehaving(100));
    });
    EXPECT_EQ(strLog, "Misbehaving: 198.51.100.7:5757 (1 -> 101) DISCONNECTING\n");
    EXPECT_EQ(CaptureLog([&] { ReportPeerLogLinesLeftOut(true); }), Count(3, "198.51.100.7"));
}

// The windows of at most MAX_PEER_LOG_GROUPS groups are kept: many groups cost
// bounded memory, and the window that makes room writes its count first.
TEST_F(PeerTest, PeerLogWindowsAreBoundedInNumber)
{
    ReportPeerLogLinesLeftOut(true);
    const CNetAddr addrFirst("203.0.113.9");
    auto Group = [](size_t i) { return CNetAddr(strprintf("%d.%d.1.1", 20 + static_cast<int>(i / 256), static_cast<int>(i % 256))); };
    const std::string strLog = CaptureLog([&] {
        for (int i = 0; i <= PEER_LOG_LINES; i++) TakePeerLogLine(addrFirst);
        SetMockTime(nNow + 1);
        // Each group's line is let through: a fresh window of all peers every
        // few groups.
        for (size_t i = 0; i < MAX_PEER_LOG_GROUPS; i++) {
            if (i % (PEER_LOG_LINES_ALL - 2) == 0) SetMockTime(GetTime() + PEER_LOG_WINDOW);
            EXPECT_TRUE(TakePeerLogLine(Group(i)));
        }
    });
    EXPECT_EQ(strLog, "1 more lines from peers at 203.0.113.9 and its address group left out\n");
    // The group whose window made room starts again.
    EXPECT_TRUE(TakePeerLogLine(addrFirst));
    ReportPeerLogLinesLeftOut(true);
}

// However many address groups the lines come from, all of them together get
// PEER_LOG_LINES_ALL lines a window, and one count line of those left out,
// the counts of the groups it has no room for included.
TEST_F(PeerTest, LogLinesOfAllAddressesAreLimitedPerWindow)
{
    ReportPeerLogLinesLeftOut(true);
    const CNetAddr addrLoud("127.1.1.1");
    auto Source = [](int i) { return CNetAddr(strprintf("127.%d.%d.1", 2 + i % 200, 1 + i / 200)); };
    auto TakeFromMany = [&] {
        int nTaken = 0;
        for (int i = 0; i < 5000; i++) nTaken += TakePeerLogLine(Source(i)) ? 1 : 0;
        return nTaken;
    };
    std::string strLog = CaptureLog([&] {
        for (int i = 0; i <= PEER_LOG_LINES; i++) TakePeerLogLine(addrLoud);
        EXPECT_EQ(TakeFromMany(), PEER_LOG_LINES_ALL - PEER_LOG_LINES);
    });
    EXPECT_EQ(strLog, "");
    SetMockTime(nNow + PEER_LOG_WINDOW - 1);
    EXPECT_EQ(CaptureLog([&] { ReportPeerLogLinesLeftOut(); }), "");
    // The window ends: its count line, then the group's, which takes a line of
    // the next window.
    SetMockTime(nNow + PEER_LOG_WINDOW);
    EXPECT_EQ(CaptureLog([&] { ReportPeerLogLinesLeftOut(); }),
              strprintf("%d more lines from peers at all addresses together left out\n",
                        5000 - PEER_LOG_LINES_ALL + PEER_LOG_LINES) +
                  "1 more lines from peers at 127.1.1.1 and its address group left out\n");

    // A group's count that finds the window of all peers full joins its count.
    strLog = CaptureLog([&] {
        for (int i = 0; i <= PEER_LOG_LINES; i++) TakePeerLogLine(addrLoud);
        EXPECT_EQ(TakeFromMany(), PEER_LOG_LINES_ALL - PEER_LOG_LINES - 1);
        ReportPeerLogLinesLeftOut(true);
    });
    EXPECT_EQ(strLog, strprintf("%d more lines from peers at all addresses together left out\n",
                                5000 - PEER_LOG_LINES_ALL + PEER_LOG_LINES + 1 + 1));
}

TEST_F(PeerTest, MessagesAreFramedOnTheSendQueue)
{
    std::unique_ptr<CNode> pnode(NewPeer());
    pnode->PushMessage("verack");
    pnode->PushMessage("pair", uint32_t(0x01020304), std::string("ab"));
    const Bytes vchQueue = StreamBytes(pnode->ssSendQueue);
    ASSERT_EQ(vchQueue.size(), 24u + 24u + 7u);
    // magic, "verack" padded to 12 bytes, size 0, checksum of nothing
    EXPECT_EQ(HexStr(vchQueue.begin(), vchQueue.begin() + 24), "2124624776657261636b00000000000000000000" "5df6e0e2");
    const std::vector<CSentMessage> vSent = SentMessages(*pnode);
    ASSERT_EQ(vSent.size(), 2u);
    EXPECT_EQ(vSent[1].strCommand, "pair");
    EXPECT_EQ(vSent[1].vchPayload, (Bytes{0x04, 0x03, 0x02, 0x01, 2, 'a', 'b'}));

    // A message started again drops the unfinished one; an aborted one leaves
    // the queue as it was and no lock held.
    pnode->BeginMessage("first");
    pnode->ssSendQueue << uint32_t(7);
    pnode->BeginMessage("second");
    pnode->EndMessage();
    pnode->BeginMessage("third");
    pnode->AbortMessage();
    EXPECT_FALSE(pnode->cs_sendQueue.IsHeldByCurrentThread());
    EXPECT_EQ(Commands(SentMessages(*pnode)), (std::vector<std::string>{"verack", "pair", "second"}));

    mapArgs["-dropmessagestest"] = "1";
    const std::string strLog = CaptureLog([&] { pnode->PushMessage("ping"); });
    EXPECT_NE(strLog.find("dropmessages DROPPING SEND MESSAGE"), std::string::npos);
    EXPECT_EQ(SentMessages(*pnode).size(), 3u);
}

TEST_F(PeerTest, RelayMemoryExpiresAtTheFirstRelayAfterFifteenMinutes)
{
    CTransaction txA, txB;
    txA.nLockTime = 1;
    txB.nLockTime = 2;
    const CInv invA(INV_TX, txA.GetHash()), invB(INV_TX, txB.GetHash());
    std::unique_ptr<CNode> pnode(NewPeer());
    {
        HOLD_LOCK(cs_vNodes);
        vNodes.push_back(pnode.get());
    }

    RelayTransaction(txA, invA.hashItem);
    CDataStream ssOther(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ssOther << std::string("other");
    SetMockTime(nNow + 100);
    RelayTransaction(txA, invA.hashItem, ssOther); // the first stored form stays
    {
        HOLD_LOCK(cs_mapRelay);
        EXPECT_EQ(StreamBytes(mapRelay.at(invA)), Payload(txA));
        EXPECT_EQ(vRelayExpiration.size(), 2u);
    }
    EXPECT_EQ(pnode->vInvQueue, (std::vector<CInv>{invA}));

    // Exactly 900 seconds on, the item is not yet expired; a second later it goes
    // at the next relay, not earlier.
    SetMockTime(nNow + 900);
    RelayTransaction(txB, invB.hashItem);
    {
        HOLD_LOCK(cs_mapRelay);
        EXPECT_TRUE(mapRelay.count(invA));
    }
    SetMockTime(nNow + 3600);
    {
        HOLD_LOCK(cs_mapRelay);
        EXPECT_TRUE(mapRelay.count(invA));
    }
    RelayTransaction(txB, invB.hashItem);
    {
        HOLD_LOCK(cs_mapRelay);
        EXPECT_FALSE(mapRelay.count(invA));
        EXPECT_TRUE(mapRelay.count(invB));
    }
    HOLD_LOCK(cs_vNodes);
    vNodes.clear();
}

TEST_F(PeerTest, OwnAddressesFollowTheirScores)
{
    mapArgs["-port"] = "5757";
    const CService addrWeb("198.51.100.7", 5757, false);

    // Refused: unroutable, discovery off below the manual score, a limited network.
    EXPECT_FALSE(AddLocal(CService("10.0.0.1", 5757, false), LOCAL_SRC_MANUAL));
    fDiscover = false;
    EXPECT_FALSE(AddLocal(addrWeb, LOCAL_SRC_WEB));
    EXPECT_TRUE(AddLocal(CService("198.51.100.8", 5757, false), LOCAL_SRC_MANUAL));
    fDiscover = true;
    SetLimited(NET_IPV6);
    EXPECT_FALSE(AddLocal(CService("2001:4860::1", 5757, false), LOCAL_SRC_MANUAL));
    SetLimited(NET_IPV6, false);

    EXPECT_TRUE(AddLocal(CNetAddr("198.51.100.7"), LOCAL_SRC_WEB));
    EXPECT_TRUE(AddLocal(CService("198.51.100.7", 9000, false), LOCAL_SRC_UPNP)); // lower: kept as it was
    {
        HOLD_LOCK(cs_mapLocalHost);
        EXPECT_EQ(mapLocalHost[addrWeb].nLocalScore, LOCAL_SRC_WEB);
        EXPECT_EQ(mapLocalHost[addrWeb].nLocalPort, 5757);
    }
    EXPECT_TRUE(AddLocal(CService("198.51.100.7", 9000, false), LOCAL_SRC_WEB)); // as high: up one, new port
    EXPECT_TRUE(SeenLocal(addrWeb));
    EXPECT_FALSE(SeenLocal(CService("198.51.100.99", 5757, false)));
    {
        HOLD_LOCK(cs_mapLocalHost);
        EXPECT_EQ(mapLocalHost[addrWeb].nLocalScore, LOCAL_SRC_WEB + 2);
        EXPECT_EQ(mapLocalHost[addrWeb].nLocalPort, 9000);
    }
    EXPECT_TRUE(IsLocal(CService("198.51.100.7", 1, false)));

    // The manual address scores 6, the web one 7 now.
    CService addr;
    ASSERT_TRUE(GetLocal(addr));
    EXPECT_EQ(addr.ToString(), "198.51.100.7:9000");
    const CAddress addrLocal = GetLocalAddress();
    EXPECT_EQ(addrLocal.nServiceBits, nLocalServices);
    EXPECT_EQ(addrLocal.nTimeLastSeen, static_cast<uint32_t>(GetAdjustedTime()));

    fNoListen = true;
    EXPECT_FALSE(GetLocal(addr));
    EXPECT_EQ(GetLocalAddress().ToString(), "0.0.0.0:0");
    EXPECT_EQ(GetLocalAddress().nServiceBits, 0u);
}

TEST_F(PeerTest, ReachabilityFollowsTheOwnAddresses)
{
    SetReachable(NET_IPV6);
    EXPECT_TRUE(vfReachable[NET_IPV4]);
    SetReachable(NET_IPV6, false);
    EXPECT_TRUE(vfReachable[NET_IPV4]);
    EXPECT_FALSE(IsReachable(CNetAddr("2001:4860::1")));
    EXPECT_TRUE(IsReachable(CNetAddr("198.51.100.1")));
    SetLimited(NET_IPV4);
    EXPECT_FALSE(IsReachable(CNetAddr("198.51.100.1")));
    EXPECT_TRUE(IsLimited(CNetAddr("198.51.100.1")));
    SetLimited(NET_UNROUTABLE);
    EXPECT_FALSE(IsLimited(NET_UNROUTABLE));
}

TEST_F(PeerTest, AdvertizeLocalTellsEachPeerItsBestAddressOnce)
{
    mapArgs["-port"] = "5757";
    CNode* pnodeDone = ListTestPeer("203.0.113.20");
    CNode* pnodeNew = ListTestPeer("203.0.113.21");
    pnodeDone->fHandshakeDone = true;
    ASSERT_TRUE(AddLocal(CNetAddr("198.51.100.7"), LOCAL_SRC_MANUAL));
    AdvertizeLocal();
    {
        HOLD_LOCK(cs_main);
        ASSERT_EQ(pnodeDone->vAddrQueue.size(), 1u);
        EXPECT_EQ(pnodeDone->vAddrQueue[0].ToString(), "198.51.100.7:5757");
        EXPECT_EQ(pnodeDone->addrLocalAtPeer.ToString(), "198.51.100.7:5757");
        EXPECT_TRUE(pnodeNew->vAddrQueue.empty());
    }
    EXPECT_TRUE(SeenLocal(CService("198.51.100.7", 5757, false)));
    HOLD_LOCK(cs_main);
    EXPECT_EQ(pnodeDone->vAddrQueue.size(), 1u);
    UnlistTestPeer(pnodeDone);
    UnlistTestPeer(pnodeNew);
}

TEST_F(PeerTest, FindNodeByAddressNameAndService)
{
    CNode* pnode = ListTestPeer("203.0.113.30");
    EXPECT_EQ(FindNode(CNetAddr("203.0.113.30")), pnode);
    EXPECT_EQ(FindNode(CService("203.0.113.30", 5757, false)), pnode);
    EXPECT_EQ(FindNode(CService("203.0.113.30", 5758, false)), nullptr);
    EXPECT_EQ(FindNode(std::string("203.0.113.30:5757")), pnode);
    EXPECT_EQ(FindNode(std::string("203.0.113.30")), nullptr);
    UnlistTestPeer(pnode);

    // Our own address is never dialled.
    mapArgs["-port"] = "5757";
    ASSERT_TRUE(AddLocal(CNetAddr("198.51.100.7"), LOCAL_SRC_MANUAL));
    EXPECT_EQ(ConnectNode(CAddress(CService("198.51.100.7", 5757, false))), nullptr);
}

TEST_F(PeerTest, AlertAppliesWhileInEffectForCoveredVersionsAndAgents)
{
    const std::string strMe = "/Quorvane:1.9.5.2/";
    CAlert alert;
    EXPECT_EQ(alert.nVersion, 1);
    EXPECT_EQ(alert.nExpiration, 0);
    EXPECT_FALSE(alert.AppliesToMe());

    struct Case {
        const char* pszName;
        int64_t nExpiresIn; // seconds from now (adjusted time)
        int32_t nMinVer, nMaxVer;
        std::set<std::string> setSubVer;
        int nVersion;
        std::string strSubVer;
        bool fApplies;
    };
    const Case cases[] = {
        {"all agents", 60, 80000, 80015, {}, 80015, strMe, true},
        {"expired", 0, 80000, 80015, {}, 80015, strMe, false},
        {"expired a second ago", -1, 80000, 80015, {}, 80015, strMe, false},
        {"lowest version", 60, 80015, 90000, {}, 80015, strMe, true},
        {"below the range", 60, 80016, 90000, {}, 80015, strMe, false},
        {"above the range", 60, 0, 80014, {}, 80015, strMe, false},
        {"listed agent", 60, 0, 90000, {"/Other:1.0/", strMe}, 80015, strMe, true},
        {"unlisted agent", 60, 0, 90000, {"/Other:1.0/"}, 80015, strMe, false},
        {"agent text must match exactly", 60, 0, 90000, {"/Quorvane:1.9.5.2"}, 80015, strMe, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        alert.SetNull();
        alert.nExpiration = GetAdjustedTime() + c.nExpiresIn;
        alert.nMinVer = c.nMinVer;
        alert.nMaxVer = c.nMaxVer;
        alert.setSubVer = c.setSubVer;
        EXPECT_EQ(alert.AppliesTo(c.nVersion, c.strSubVer), c.fApplies);
        EXPECT_EQ(alert.AppliesToMe(), c.fApplies);
    }
}

// A network thread sleeps in poll() on the pipe and drains it before each pass.
// A wake that lands while the drain runs must still end a later wait: here one
// thread wakes without pause while the other waits and drains, and every wait
// has to end well before its timeout.
TEST(WakePipeTest, WakesDuringADrainAreNotLost)
{
    CWakePipe wake;
    ASSERT_GE(wake.ReadEnd(), 0);
    std::atomic<bool> fStop{false};
    std::thread waker([&] {
        while (!fStop) wake.Wake();
    });
    int nTimedOut = 0;
    for (int i = 0; i < 20000 && nTimedOut == 0; i++) {
        struct pollfd pfd = {wake.ReadEnd(), POLLIN, 0};
        if (poll(&pfd, 1, 2000) == 0) nTimedOut++;
        wake.Drain();
    }
    fStop = true;
    waker.join();
    EXPECT_EQ(nTimedOut, 0);
}
