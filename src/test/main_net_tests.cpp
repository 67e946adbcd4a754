// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The message handlers without threads: bytes go into a peer record's receive
// queue, ProcessMessages runs as the message thread would, and the test reads
// what the node queued for the peer. The chain is the main fixture chain.

#include "main.h"

#include "alert.h"
#include "checkpoints.h"
#include "endpoints.h"
#include "key.h"
#include "main_orphans.h"
#include "net.h"
#include "ui_interface.h"

#include "test/chain_fixture.h"
#include "test/net_fixture.h"
#include "test/test_util.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::vector<CBlock>& MainChain()
{
    static const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    return vBlocks;
}

std::vector<CAddress> RoutableAddresses(unsigned int nCount, uint32_t nTime, unsigned int nFirst = 1)
{
    std::vector<CAddress> vAddr;
    for (unsigned int n = nFirst; n < nFirst + nCount; n++) {
        // Each in a network group of its own, so the address manager has room for all.
        CAddress addr(CService(strprintf("%u.%u.1.7", 11 + n / 250, n % 250 + 1), 5757, false));
        addr.nTimeLastSeen = nTime;
        vAddr.push_back(addr);
    }
    return vAddr;
}

bool Contains(const std::string& strLog, const std::string& strPart) { return strLog.find(strPart) != std::string::npos; }

// The number of items in each message, which must all be strCommand messages
// of a list of T.
template <typename T>
std::vector<size_t> BatchSizes(const std::vector<CSentMessage>& vMessages, const std::string& strCommand)
{
    std::vector<size_t> vSizes;
    for (const CSentMessage& msg : vMessages) {
        EXPECT_EQ(msg.strCommand, strCommand);
        std::vector<T> vItems;
        CDataStream ss = msg.Stream();
        ss >> vItems;
        vSizes.push_back(vItems.size());
    }
    return vSizes;
}

class MessageTest : public ::testing::Test
{
protected:
    std::unique_ptr<CNetChainFixture> chain;
    std::unique_ptr<CRecordingWallet> wallet;
    std::vector<CNode*> vPeers;

    void SetUp() override
    {
        ResetNetState();
        chain.reset(new CNetChainFixture("net-messages"));
        wallet.reset(new CRecordingWallet());
    }
    void TearDown() override
    {
        for (CNode* pnode : vPeers) UnlistTestPeer(pnode);
        vPeers.clear();
        wallet.reset();
        chain.reset();
        ResetNetState();
        for (const char* pszOption : {"-banscore", "-dropmessagestest", "-maxsendbuffer", "-allowreceivebyip", "-addrlifespan"})
            mapArgs.erase(pszOption);
        nNodeLifespan = 7;
        SetMiscWarning("");
    }

    CNode* Peer(const std::string& strAddr, bool fInbound = true)
    {
        vPeers.push_back(ListTestPeer(strAddr, fInbound));
        return vPeers.back();
    }
    CNode* ReadyPeer(const std::string& strAddr, bool fInbound = true)
    {
        vPeers.push_back(HandshakenTestPeer(strAddr, fInbound));
        return vPeers.back();
    }

    // What Deliver logged.
    static std::string DeliverLogged(CNode& peer, const std::string& strCommand, const Bytes& vchPayload = Bytes())
    {
        return CaptureLog([&] { Deliver(peer, strCommand, vchPayload); });
    }
    static std::string DeliverBytesLogged(CNode& peer, const Bytes& vch)
    {
        return CaptureLog([&] { DeliverBytes(peer, vch); });
    }

    static CBlockIndex* Tip()
    {
        HOLD_LOCK(cs_main);
        return pindexBest;
    }
    static const CTransaction& SpendableCoin()
    {
        const CTransaction* ptx = UnspentMatureCoinBase(MainChain(), static_cast<int>(MainChain().size()));
        if (ptx == nullptr) throw std::runtime_error("no spendable fixture coin");
        return *ptx;
    }
    static uint32_t TxTime() { return MainChain().back().nTime; }
    static bool InPool(const uint256& hash)
    {
        HOLD_LOCK(mempool.cs_pool);
        return mempool.mapPoolTx.count(hash) > 0;
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Framing and dispatch

TEST_F(MessageTest, FramingSkipsGarbageAndWaitsForWholeMessages)
{
    const Bytes vchPing = FramedMessage("ping", Payload(uint64_t(7)));

    // 30 bytes without a message start: all but the last 24 go; 24 stay quietly.
    CNode* pnode = ReadyPeer("203.0.113.1");
    std::string strLog = DeliverBytesLogged(*pnode, Bytes(30, 'x'));
    EXPECT_TRUE(Contains(strLog, "PROCESSMESSAGE MESSAGESTART NOT FOUND")) << strLog;
    EXPECT_EQ(pnode->ssRecvQueue.size(), 24u);
    EXPECT_EQ(DeliverBytesLogged(*pnode, Bytes()), "");
    EXPECT_EQ(pnode->ssRecvQueue.size(), 24u);

    // Garbage before a message is skipped and the message handled.
    strLog = DeliverBytesLogged(*pnode, vchPing);
    EXPECT_TRUE(Contains(strLog, "PROCESSMESSAGE SKIPPED 24 BYTES")) << strLog;
    EXPECT_EQ(Commands(TakeSentMessages(*pnode)), std::vector<std::string>{"pong"});

    // A message whose payload has not all arrived waits for the rest.
    DeliverBytes(*pnode, Bytes(vchPing.begin(), vchPing.end() - 3));
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());
    EXPECT_EQ(pnode->ssRecvQueue.size(), vchPing.size() - 3);
    DeliverBytes(*pnode, Bytes(vchPing.end() - 3, vchPing.end()));
    const std::vector<CSentMessage> vPong = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vPong), std::vector<std::string>{"pong"});
    EXPECT_EQ(vPong[0].vchPayload, Payload(uint64_t(7)));

    // A wrong checksum costs the message; the next one is still handled.
    Bytes vchBad = vchPing;
    vchBad[CMessageHeader::CHECKSUM_OFFSET] ^= 1;
    vchBad.insert(vchBad.end(), vchPing.begin(), vchPing.end());
    strLog = DeliverBytesLogged(*pnode, vchBad);
    EXPECT_TRUE(Contains(strLog, "ProcessMessages(ping, 8 bytes) : CHECKSUM ERROR")) << strLog;
    EXPECT_EQ(Commands(TakeSentMessages(*pnode)), std::vector<std::string>{"pong"});

    // A size above MAX_SIZE makes the header invalid.
    Bytes vchHuge = FramedMessage("ping");
    const uint32_t nHuge = MAX_SIZE + 1;
    std::memcpy(&vchHuge[CMessageHeader::MESSAGE_SIZE_OFFSET], &nHuge, 4);
    strLog = DeliverBytesLogged(*pnode, vchHuge);
    EXPECT_TRUE(Contains(strLog, "nMessageSize > MAX_SIZE")) << strLog;
    EXPECT_TRUE(Contains(strLog, "PROCESSMESSAGE: ERRORS IN HEADER ping")) << strLog;
    EXPECT_EQ(pnode->nMisbehaviourScore, 0); // framing errors cost bytes only
}

TEST_F(MessageTest, ShortPayloadFailsWithoutTheWarningTextAndTheNextMessageFollows)
{
    CNode* pnode = ReadyPeer("203.0.113.1");
    Bytes vch = FramedMessage("tx", Bytes{0x01, 0x00});
    const Bytes vchPing = FramedMessage("ping", Payload(uint64_t(1)));
    vch.insert(vch.end(), vchPing.begin(), vchPing.end());
    const std::string strLog = DeliverBytesLogged(*pnode, vch);
    EXPECT_TRUE(Contains(strLog, "ProcessMessages(tx, 2 bytes) : Exception 'CDataStream::read() : end of data"))
        << strLog;
    EXPECT_TRUE(Contains(strLog, "caught, normally caused by a message being shorter than its stated length")) << strLog;
    EXPECT_TRUE(Contains(strLog, "ProcessMessage(tx, 2 bytes) FAILED")) << strLog;
    EXPECT_EQ(Commands(TakeSentMessages(*pnode)), std::vector<std::string>{"pong"});

    // An exception of another kind, here from a reply callback, is logged but
    // is not the user's warning either.
    struct Thrower {
        static void Throw(void*, CDataStream&) { throw std::runtime_error("callback failed"); }
    };
    CRequestTracker tracker;
    tracker.fn = Thrower::Throw;
    {
        HOLD_LOCK(pnode->cs_replyTrackers);
        pnode->mapReplyTrackers[uint256(5)] = tracker;
    }
    const std::string strLog2 = DeliverLogged(*pnode, "reply", Payload(uint256(5)));
    EXPECT_TRUE(Contains(strLog2, "callback failed")) << strLog2;
    EXPECT_TRUE(Contains(strLog2, "ProcessMessage(reply, 32 bytes) FAILED")) << strLog2;
    EXPECT_EQ(GetMiscWarning(), "");
}

TEST_F(MessageTest, VersionComesFirstAndOnlyOnce)
{
    CNode* pnode = Peer("203.0.113.2");
    std::string strLog = DeliverLogged(*pnode, "ping", Payload(uint64_t(1)));
    EXPECT_TRUE(Contains(strLog, "ProcessMessage(ping, 8 bytes) FAILED")) << strLog;
    EXPECT_EQ(pnode->nMisbehaviourScore, 1);
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());

    Deliver(*pnode, "version", VersionPayload());
    strLog = DeliverLogged(*pnode, "version", VersionPayload());
    EXPECT_TRUE(Contains(strLog, "FAILED")) << strLog;
    EXPECT_EQ(pnode->nMisbehaviourScore, 2);

    // Commands outside the table are taken silently.
    TakeSentMessages(*pnode);
    for (const char* pszCommand : {"pong", "headers", "nonsense"}) {
        strLog = DeliverLogged(*pnode, pszCommand);
        EXPECT_FALSE(Contains(strLog, "FAILED")) << pszCommand << ": " << strLog;
    }
    EXPECT_EQ(pnode->nMisbehaviourScore, 2);

    // With -dropmessagestest=1 no message reaches a handler.
    mapArgs["-dropmessagestest"] = "1";
    strLog = DeliverLogged(*pnode, "ping", Payload(uint64_t(1)));
    EXPECT_TRUE(Contains(strLog, "dropmessagestest DROPPING RECV MESSAGE")) << strLog;
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());
}

TEST_F(MessageTest, PeerMarkedForDisconnectionHasNothingMoreProcessed)
{
    mapArgs["-banscore"] = "1";
    CNode* pnode = ReadyPeer("203.0.113.3");
    Bytes vch = FramedMessage("version", VersionPayload());
    const Bytes vchPing = FramedMessage("ping", Payload(uint64_t(1)));
    vch.insert(vch.end(), vchPing.begin(), vchPing.end());
    DeliverBytes(*pnode, vch);
    EXPECT_TRUE(pnode->fDisconnectRequested);
    EXPECT_TRUE(CNode::IsBanned(pnode->addrPeer));
    EXPECT_TRUE(TakeSentMessages(*pnode).empty()); // the ping after the ban got no pong
    DeliverBytes(*pnode, vchPing);
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());
}

// ---------------------------------------------------------------------------
// Handshake and addresses

TEST_F(MessageTest, InboundHandshakeAnswersVersionAndVerack)
{
    CNode* pnode = Peer("203.0.113.4");
    const int nBest = Tip()->nHeight;
    const int64_t nBefore = GetAdjustedTime();
    Deliver(*pnode, "version", VersionPayload(nBest + 5, 42, "/Peer:2.0/"));
    const std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    // The only peer, ahead of us: it is asked for blocks at once.
    EXPECT_EQ(Commands(vSent), (std::vector<std::string>{"version", "verack", "getblocks"}));

    const CVersionFields version = CVersionFields::Read(vSent[0]);
    EXPECT_EQ(vSent[0].vchPayload.size(), 4u + 8 + 8 + 30 + 30 + 8 + 19 + 4);
    EXPECT_EQ(version.nVersion, PROTOCOL_VERSION);
    EXPECT_EQ(version.nServices, SERVICE_FULL_NODE);
    EXPECT_GE(version.nTime, nBefore); // inbound: the network time
    EXPECT_LE(version.nTime, GetAdjustedTime());
    EXPECT_EQ(version.addrYou.ToString(), "203.0.113.4:5757");
    EXPECT_EQ(version.nNonce, nLocalHostNonce.load());
    EXPECT_EQ(version.strSubVer, "/Quorvane:1.9.5.2/");
    EXPECT_EQ(version.nStartHeight, nBest);

    EXPECT_EQ(pnode->nPeerVersion, PROTOCOL_VERSION);
    EXPECT_EQ(pnode->strPeerUserAgent, "/Peer:2.0/");
    EXPECT_EQ(pnode->nPeerStartHeight, nBest + 5);
    EXPECT_TRUE(pnode->fHandshakeDone);
    {
        HOLD_LOCK(cs_main);
        EXPECT_EQ(cPeerBlockCounts.sorted(), (std::vector<int>{0, nBest + 5}));
    }
    Deliver(*pnode, "verack");
    EXPECT_EQ(pnode->ssRecvQueue.version(), PROTOCOL_VERSION);

    // A second peer ahead of us is not asked again while another is listed.
    CNode* pnodeSecond = Peer("203.0.113.5");
    Deliver(*pnodeSecond, "version", VersionPayload(nBest + 5));
    EXPECT_EQ(Commands(TakeSentMessages(*pnodeSecond)), (std::vector<std::string>{"version", "verack"}));
}

TEST_F(MessageTest, VersionFieldsAfterTheFourthAreOptional)
{
    // 50 bytes: version, services, time and the receiver's address only.
    CNode* pnode = Peer("203.0.113.6");
    const CAddress addrNone(CService("0.0.0.0", 0), SERVICE_FULL_NODE);
    const Bytes vchShort = Payload(int32_t(PROTOCOL_VERSION), uint64_t(1), GetTime(), addrNone);
    ASSERT_EQ(vchShort.size(), 50u);
    Deliver(*pnode, "version", vchShort);
    EXPECT_TRUE(pnode->fHandshakeDone);
    EXPECT_EQ(pnode->strPeerUserAgent, "");
    EXPECT_EQ(pnode->nPeerStartHeight, -1);
    HOLD_LOCK(cs_main);
    EXPECT_EQ(cPeerBlockCounts.sorted(), (std::vector<int>{-1, 0}));
}

TEST_F(MessageTest, RefusedVersionsLeaveNoVersionBehind)
{
    const CAddress addrNone(CService("0.0.0.0", 0), SERVICE_FULL_NODE);
    struct Case {
        const char* pszName;
        Bytes vchPayload;
        const char* pszLog;
    };
    Bytes vchCut = Payload(int32_t(PROTOCOL_VERSION), uint64_t(1), GetTime(), addrNone, addrNone);
    const Case cases[] = {
        {"obsolete", VersionPayload(0, 9, "/Old:1/", 80014), "using obsolete version 80014; disconnecting"},
        {"cut inside the sender's nonce", vchCut, "end of data"},
        {"cut inside the user agent", Payload(int32_t(PROTOCOL_VERSION), uint64_t(1), GetTime(), addrNone, addrNone,
                                              uint64_t(9), uint8_t(10), uint8_t('a')),
         "end of data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CNode* pnode = Peer("203.0.113.7");
        const std::string strLog = DeliverLogged(*pnode, "version", c.vchPayload);
        EXPECT_TRUE(Contains(strLog, c.pszLog)) << strLog;
        EXPECT_TRUE(Contains(strLog, "ProcessMessage(version")) << strLog;
        EXPECT_EQ(pnode->nPeerVersion, 0);
        EXPECT_EQ(pnode->nPeerServices, 0u);
        EXPECT_TRUE(pnode->fDisconnectRequested);
        EXPECT_FALSE(pnode->fHandshakeDone);
        EXPECT_TRUE(TakeSentMessages(*pnode).empty());
    }
}

TEST_F(MessageTest, ConnectionToSelfIsDropped)
{
    CNode* pnodeOut = Peer("203.0.113.8", false);
    pnodeOut->PushVersion();
    const uint64_t nOurNonce = nLocalHostNonce;
    CNode* pnodeIn = Peer("203.0.113.9");
    const std::string strLog = DeliverLogged(*pnodeIn, "version", VersionPayload(0, nOurNonce));
    EXPECT_TRUE(Contains(strLog, "connected to self at 203.0.113.9:5757, disconnecting")) << strLog;
    EXPECT_TRUE(pnodeIn->fDisconnectRequested);
    EXPECT_TRUE(TakeSentMessages(*pnodeIn).empty());

    // Nonce 1 (absent) never counts as ourselves.
    nLocalHostNonce = 1;
    CNode* pnodeOther = Peer("203.0.113.10");
    Deliver(*pnodeOther, "version", VersionPayload(0, 1));
    EXPECT_FALSE(pnodeOther->fDisconnectRequested);
}

TEST_F(MessageTest, OutboundPeerIsAskedForAddressesAndMarkedGood)
{
    CNode* pnode = Peer("203.0.113.11", false);
    pnode->PushVersion();
    TakeSentMessages(*pnode);
    Deliver(*pnode, "version", VersionPayload(0));
    EXPECT_EQ(Commands(TakeSentMessages(*pnode)), (std::vector<std::string>{"verack", "getaddr", "getblocks"}));
    EXPECT_TRUE(pnode->fAddrRequested);

    // An "addr" of exactly 1000 is taken but more may follow; a shorter one ends
    // the request. Unreachable networks are not stored.
    SetReachable(NET_IPV4);
    Deliver(*pnode, "addr", Payload(RoutableAddresses(1000, static_cast<uint32_t>(GetAdjustedTime()))));
    EXPECT_TRUE(pnode->fAddrRequested);
    const int nEntries = addrman.EntryCount();
    EXPECT_GT(nEntries, 900);
    SetLimited(NET_IPV4);
    Deliver(*pnode, "addr", Payload(RoutableAddresses(3, static_cast<uint32_t>(GetAdjustedTime()), 5000)));
    EXPECT_FALSE(pnode->fAddrRequested);
    EXPECT_EQ(addrman.EntryCount(), nEntries);
    SetLimited(NET_IPV4, false);

    // A one-shot peer goes after its first addresses.
    CNode* pnodeOneShot = Peer("203.0.113.12", false);
    pnodeOneShot->fOneShotConn = true;
    Deliver(*pnodeOneShot, "version", VersionPayload(0));
    Deliver(*pnodeOneShot, "addr", Payload(RoutableAddresses(1, static_cast<uint32_t>(GetAdjustedTime()), 9000)));
    EXPECT_TRUE(pnodeOneShot->fDisconnectRequested);
}

TEST_F(MessageTest, AddrRulesAndRelay)
{
    SetReachable(NET_IPV4);
    CNode* pnodeFrom = ReadyPeer("203.0.113.20");
    std::vector<CNode*> vOthers;
    for (int i = 0; i < 6; i++) vOthers.push_back(ReadyPeer(strprintf("203.0.113.%d", 30 + i)));
    // The handshakes spent the log window of the peers' address group.
    SetMockTime(GetTime() + PEER_LOG_WINDOW);
    const uint32_t nNow = static_cast<uint32_t>(GetAdjustedTime());
    auto QueuedTo = [&](const CAddress& addr) {
        std::vector<CNode*> vTo;
        HOLD_LOCK(cs_main);
        for (CNode* pnode : vOthers)
            for (const CAddress& addrQueued : pnode->vAddrQueue)
                if (static_cast<const CService&>(addrQueued) == addr) vTo.push_back(pnode);
        return vTo;
    };

    // Over 1000 entries: 20 points and nothing stored.
    const std::string strLog = DeliverLogged(*pnodeFrom, "addr", Payload(RoutableAddresses(1001, nNow)));
    EXPECT_TRUE(Contains(strLog, "message addr size() = 1001")) << strLog;
    EXPECT_EQ(pnodeFrom->nMisbehaviourScore, 20);
    EXPECT_EQ(addrman.EntryCount(), 0);

    // A fresh routable address goes to the two peers a salted hash picks, the
    // same two all day. The sender may be one of them: it spends its slot but
    // knows the address, so one other peer gets it.
    const std::vector<CAddress> vFresh = RoutableAddresses(1, nNow, 100);
    Deliver(*pnodeFrom, "addr", Payload(vFresh));
    const std::vector<CNode*> vChosen = QueuedTo(vFresh[0]);
    ASSERT_GE(vChosen.size(), 1u);
    ASSERT_LE(vChosen.size(), 2u);

    // Told again by a peer the hash passed over, with every known set cleared:
    // the same two are picked, now with the first sender when it was one.
    std::vector<CNode*> vAll = vOthers;
    vAll.push_back(pnodeFrom);
    {
        HOLD_LOCK(cs_main);
        for (CNode* pnode : vAll) {
            pnode->vAddrQueue.clear();
            pnode->setAddrKnownByPeer.clear();
        }
    }
    CNode* pnodeAgain = nullptr;
    for (CNode* pnode : vOthers)
        if (std::find(vChosen.begin(), vChosen.end(), pnode) == vChosen.end()) pnodeAgain = pnode;
    ASSERT_NE(pnodeAgain, nullptr);
    vOthers.push_back(pnodeFrom);
    Deliver(*pnodeAgain, "addr", Payload(vFresh));
    const std::vector<CNode*> vAgain = QueuedTo(vFresh[0]);
    vOthers.pop_back();
    EXPECT_EQ(vAgain.size(), 2u);
    for (CNode* pnode : vChosen) EXPECT_NE(std::find(vAgain.begin(), vAgain.end(), pnode), vAgain.end());
    if (vChosen.size() == 1u) {
        EXPECT_NE(std::find(vAgain.begin(), vAgain.end(), pnodeFrom), vAgain.end());
    }

    // A time ahead of ours counts as five days old: not relayed. Eleven fresh
    // ones are stored and none relayed.
    std::vector<CAddress> vFuture = RoutableAddresses(1, nNow + 3600, 200);
    Deliver(*pnodeFrom, "addr", Payload(vFuture));
    EXPECT_TRUE(QueuedTo(vFuture[0]).empty());
    const std::vector<CAddress> vEleven = RoutableAddresses(11, nNow, 300);
    Deliver(*pnodeFrom, "addr", Payload(vEleven));
    for (const CAddress& addr : vEleven) EXPECT_TRUE(QueuedTo(addr).empty());
    EXPECT_EQ(addrman.EntryCount(), 1 + 1 + 11);
}

TEST_F(MessageTest, GetAddrAnswersRecentAddressesOnly)
{
    const int64_t nNow = GetAdjustedTime();
    std::vector<CAddress> vAddr = RoutableAddresses(200, static_cast<uint32_t>(nNow - 3600));
    ASSERT_TRUE(addrman.Add(vAddr, CNetAddr("203.0.113.99")));
    CNode* pnode = ReadyPeer("203.0.113.40");
    Deliver(*pnode, "getaddr");
    {
        HOLD_LOCK(cs_main);
        EXPECT_FALSE(pnode->vAddrQueue.empty());
    }
    nNodeLifespan = 0;
    Deliver(*pnode, "getaddr");
    HOLD_LOCK(cs_main);
    EXPECT_TRUE(pnode->vAddrQueue.empty());
}

// ---------------------------------------------------------------------------
// Inventory, data and transactions

TEST_F(MessageTest, InvSchedulesWhatIsMissingAndAsksOnForBlocks)
{
    CNode* pnode = ReadyPeer("203.0.113.50");
    // Over 50000 items: 20 points and nothing scheduled.
    std::vector<CInv> vInv;
    for (uint64_t n = 0; n < 50001; n++) vInv.push_back(CInv(INV_TX, uint256(n + 1)));
    const std::string strLog = DeliverLogged(*pnode, "inv", Payload(vInv));
    EXPECT_TRUE(Contains(strLog, "message inv size() = 50001")) << strLog;
    EXPECT_EQ(pnode->nMisbehaviourScore, 20);
    {
        HOLD_LOCK(cs_main);
        EXPECT_TRUE(pnode->mapAskSchedule.empty());
    }

    // A known block announced last: "getblocks" from it. An unknown item: scheduled.
    const uint256 hashKnown = MainChain()[10].GetHash();
    const uint256 hashNew = uint256(0xabc);
    Deliver(*pnode, "inv", Payload(std::vector<CInv>{CInv(INV_TX, hashNew), CInv(INV_BLOCK, hashKnown)}));
    const std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"getblocks"});
    EXPECT_EQ(GetBlocksRequest(vSent[0]), std::make_pair(hashKnown, uint256(0)));
    {
        HOLD_LOCK(cs_main);
        ASSERT_EQ(pnode->mapAskSchedule.size(), 1u);
        EXPECT_EQ(pnode->mapAskSchedule.begin()->second, CInv(INV_TX, hashNew));
    }
    EXPECT_EQ(wallet->vInventory, (std::vector<uint256>{hashNew, hashKnown}));
}

TEST_F(MessageTest, InvOfAnOrphanBlockAsksForItsAncestors)
{
    const std::vector<CBlock>& vMain = MainChain();
    // Take the tip off and hold it as an orphan: its parent is then missing.
    chain.reset();
    CChainFixtureNode nodeOrphan("net-orphan");
    ASSERT_TRUE(ProcessChainFixtureBlocks(std::vector<CBlock>(vMain.begin(), vMain.end() - 4)));
    CBlock blockOrphan = vMain.back();
    CBlock blockOtherOrphan = vMain[vMain.size() - 3];
    {
        HOLD_LOCK(cs_main);
        for (CBlock* pblock : {&blockOrphan, &blockOtherOrphan}) {
            ASSERT_TRUE(ProcessBlock(nullptr, pblock));
            ASSERT_TRUE(mapOrphanBlocks.count(pblock->GetHash()));
        }
    }
    CNode* pnode = ReadyPeer("203.0.113.51");
    const Bytes vchInv = Payload(std::vector<CInv>{CInv(INV_BLOCK, blockOrphan.GetHash())});
    Deliver(*pnode, "inv", vchInv);
    std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"getblocks"});
    EXPECT_EQ(GetBlocksRequest(vSent[0]), std::make_pair(Tip()->GetBlockHash(), blockOrphan.GetHash()));
    Deliver(*pnode, "inv", vchInv); // the same request again is not sent
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());

    // A list naming orphans of two chains asks once, for the last one's chain:
    // one request each would be answered by lists naming them again.
    CNode* pnodeOther = ReadyPeer("203.0.113.55");
    const std::vector<CInv> vOrphans = {CInv(INV_BLOCK, blockOrphan.GetHash()), CInv(INV_BLOCK, blockOtherOrphan.GetHash())};
    Deliver(*pnodeOther, "inv", Payload(vOrphans));
    vSent = TakeSentMessages(*pnodeOther);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"getblocks"});
    EXPECT_EQ(GetBlocksRequest(vSent[0]), std::make_pair(Tip()->GetBlockHash(), blockOtherOrphan.GetHash()));
}

// A "getblocks" queues each block once, and a repeat while its answer waits
// adds nothing; once the answer is out, the same request is answered again,
// even though the peer is thought to know those blocks.
TEST_F(MessageTest, GetBlocksAnswerIsQueuedOnceAndAgainOnceItLeft)
{
    CNode* pnode = ReadyPeer("203.0.113.53");
    const size_t nBlocks = MainChain().size();
    const Bytes vchRequest = Payload(CBlockLocator(), uint256(0));
    const std::string strLog = DeliverLogged(*pnode, "getblocks", vchRequest) + DeliverLogged(*pnode, "getblocks", vchRequest);
    EXPECT_EQ(strLog.find("getblocks 1 to"), strLog.rfind("getblocks 1 to")) << strLog;
    // A request from further on names blocks queued already.
    Deliver(*pnode, "getblocks", Payload(ChainFixtureLocatorAt(10), uint256(0)));
    {
        HOLD_LOCK(pnode->cs_invQueue);
        ASSERT_EQ(pnode->vInvQueue.size(), nBlocks);
        EXPECT_EQ(pnode->vInvQueue.front(), CInv(INV_BLOCK, MainChain().front().GetHash()));
    }

    for (int nRound = 0; nRound < 2; nRound++) {
        SCOPED_TRACE(nRound);
        SendMessages(pnode, false);
        EXPECT_EQ(BatchSizes<CInv>(TakeSentMessages(*pnode), "inv"), std::vector<size_t>{nBlocks});
        Deliver(*pnode, "getblocks", vchRequest);
    }
    // What the peer did not ask for and knows is not queued.
    pnode->PushInventory(CInv(INV_BLOCK, MainChain().front().GetHash()));
    HOLD_LOCK(pnode->cs_invQueue);
    EXPECT_EQ(pnode->vInvQueue.size(), nBlocks);
}

// An answer that finds the peer's inventory queue full ends there; the peer
// goes on when it asks for the last block queued.
TEST_F(MessageTest, GetBlocksStopsAtAFullInventoryQueue)
{
    CNode* pnode = ReadyPeer("203.0.113.54");
    const size_t nRoom = 10;
    for (uint64_t n = 1; n <= MAX_INV_QUEUE - nRoom; n++) ASSERT_TRUE(pnode->PushInventory(CInv(INV_TX, uint256(n))));
    const std::string strLog = DeliverLogged(*pnode, "getblocks", Payload(CBlockLocator(), uint256(0)));
    EXPECT_TRUE(Contains(strLog, strprintf("getblocks stopping at a full queue %u", static_cast<unsigned>(nRoom + 1)))) << strLog;
    {
        HOLD_LOCK(pnode->cs_invQueue);
        ASSERT_EQ(pnode->vInvQueue.size(), MAX_INV_QUEUE);
        EXPECT_EQ(pnode->vInvQueue.back(), CInv(INV_BLOCK, MainChain()[nRoom - 1].GetHash()));
    }
    EXPECT_EQ(pnode->hashContinueAfter, MainChain()[nRoom - 1].GetHash());

    Deliver(*pnode, "getdata", Payload(std::vector<CInv>{CInv(INV_BLOCK, MainChain()[nRoom - 1].GetHash())}));
    const std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    EXPECT_EQ(Commands(vSent), (std::vector<std::string>{"block", "inv"}));
}

TEST_F(MessageTest, GetDataServesBlocksAndTransactions)
{
    CNode* pnode = ReadyPeer("203.0.113.52");
    const std::vector<CBlock>& vMain = MainChain();
    const CTransaction txPooled = SpendChainFixtureOutput(SpendableCoin(), 0, TxTime());
    {
        HOLD_LOCK(cs_main);
        CTxDB txdb("r");
        ASSERT_TRUE(mempool.accept(txdb, txPooled, true, nullptr));
    }
    CTransaction txRelayed;
    txRelayed.nLockTime = 99;
    RelayTransaction(txRelayed, txRelayed.GetHash());
    TakeSentMessages(*pnode);

    // The block of the continuation hash is followed by the latest
    // proof-of-work block's announcement, once.
    pnode->hashContinueAfter = vMain[3].GetHash();
    const std::vector<CInv> vInv = {CInv(INV_BLOCK, vMain[3].GetHash()), CInv(INV_BLOCK, uint256(0x1234)),
                                    CInv(INV_TX, txRelayed.GetHash()), CInv(INV_TX, txPooled.GetHash()),
                                    CInv(INV_TX, uint256(0x4321)), CInv(3, uint256(5))};
    Deliver(*pnode, "getdata", Payload(vInv));
    const std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), (std::vector<std::string>{"block", "inv", "tx", "tx"}));
    CBlock block;
    CDataStream ssBlock = vSent[0].Stream();
    ssBlock >> block;
    EXPECT_EQ(block.GetHash(), vMain[3].GetHash());
    CDataStream ssInv = vSent[1].Stream();
    std::vector<CInv> vAnnounced;
    ssInv >> vAnnounced;
    HOLD_LOCK(cs_main);
    EXPECT_EQ(vAnnounced, std::vector<CInv>{CInv(INV_BLOCK, GetLastBlockIndex(pindexBest, false)->GetBlockHash())});
    EXPECT_EQ(pnode->hashContinueAfter, 0);
    EXPECT_EQ(vSent[2].vchPayload, Payload(txRelayed));
    EXPECT_EQ(vSent[3].vchPayload, Payload(txPooled));
    EXPECT_EQ(wallet->vInventory.size(), vInv.size());
}

TEST_F(MessageTest, GetDataOfManyBlocksStopsAtTheSendBufferAndServesTheRestLater)
{
    mapArgs["-maxsendbuffer"] = "1"; // 1000 bytes: about one block at a time
    CNode* pnode = ReadyPeer("203.0.113.53");
    const std::vector<CBlock>& vMain = MainChain();
    std::vector<CInv> vInv;
    for (size_t i = 0; i < 20; i++) vInv.push_back(CInv(INV_BLOCK, vMain[i].GetHash()));
    Bytes vch = FramedMessage("getdata", Payload(vInv));
    const Bytes vchPing = FramedMessage("ping", Payload(uint64_t(3)));
    vch.insert(vch.end(), vchPing.begin(), vchPing.end());
    DeliverBytes(*pnode, vch);

    std::vector<std::string> vCommands;
    for (int nPass = 0; nPass < 100 && vCommands.size() < 21; nPass++) {
        const std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
        size_t nBytes = 0;
        for (const CSentMessage& msg : vSent) nBytes += msg.vchPayload.size() + 24;
        // Never more than one block beyond the threshold in the queue.
        EXPECT_LT(nBytes, 1000u + 2 * 1000u);
        for (const std::string& strCommand : Commands(vSent)) vCommands.push_back(strCommand);
        DeliverBytes(*pnode, Bytes());
    }
    std::vector<std::string> vExpected(20, "block");
    vExpected.push_back("pong"); // the next message waits for the blocks
    EXPECT_EQ(vCommands, vExpected);
}

// One ProcessMessages call is one peer's turn: cheap requests by the thousand
// get a share answered, well below the send threshold, and the rest follow in
// order on the next turns.
TEST_F(MessageTest, OnePeersTurnTakesAShareOfItsRequests)
{
    const std::vector<CBlock>& vMain = MainChain();
    const size_t nRequests = 1000;
    std::vector<CInv> vInv;
    Bytes vchPings;
    std::vector<Bytes> vBlockAnswers, vPongAnswers;
    for (size_t i = 0; i < nRequests; i++) {
        const CBlock& block = vMain[i % vMain.size()];
        vInv.push_back(CInv(INV_BLOCK, block.GetHash()));
        vBlockAnswers.push_back(Payload(block));
        const Bytes vchPing = FramedMessage("ping", Payload(uint64_t(i)));
        vchPings.insert(vchPings.end(), vchPing.begin(), vchPing.end());
        vPongAnswers.push_back(Payload(uint64_t(i)));
    }
    struct Case
    {
        const char* pszWhat;
        Bytes vch;
        size_t nShare;
        const char* pszAnswer;
        const std::vector<Bytes>& vAnswers;
    };
    const Case vCases[] = {
        {"getdata of many small blocks", FramedMessage("getdata", Payload(vInv)), MAX_GETDATA_PER_TURN, "block", vBlockAnswers},
        {"pings", vchPings, static_cast<size_t>(MAX_MESSAGES_PER_TURN), "pong", vPongAnswers},
    };
    int nPeer = 0;
    for (const Case& test : vCases) {
        SCOPED_TRACE(test.pszWhat);
        CNode* pnode = ReadyPeer(strprintf("203.0.113.%d", 150 + nPeer++));
        CQuietLog quiet;
        DeliverBytes(*pnode, test.vch);
        std::vector<CSentMessage> vAll = TakeSentMessages(*pnode);
        EXPECT_EQ(vAll.size(), test.nShare);
        for (int nTurn = 0; nTurn < 1000 && vAll.size() < nRequests; nTurn++) {
            DeliverBytes(*pnode, Bytes());
            const std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
            EXPECT_LE(vSent.size(), test.nShare);
            vAll.insert(vAll.end(), vSent.begin(), vSent.end());
        }
        ASSERT_EQ(vAll.size(), nRequests);
        for (size_t i = 0; i < nRequests; i++) {
            EXPECT_EQ(vAll[i].strCommand, test.pszAnswer) << i;
            EXPECT_EQ(vAll[i].vchPayload, test.vAnswers[i]) << i;
        }
    }
}

TEST_F(MessageTest, TransactionsAreRelayedAndOrphansFollowTheirParent)
{
    CNode* pnodeFrom = ReadyPeer("203.0.113.60");
    CNode* pnodeOther = ReadyPeer("203.0.113.61");
    const CTransaction txParent = SpendChainFixtureOutput(SpendableCoin(), 0, TxTime());
    const CTransaction txChild = SpendChainFixtureOutput(txParent, 0, TxTime());
    CTransaction txBadChild = SpendChainFixtureOutput(txParent, 0, TxTime(), 20 * MIN_TX_FEE);
    txBadChild.vin[0].scriptSig = CScript() << OP_1;

    Deliver(*pnodeFrom, "tx", Payload(txChild));
    Deliver(*pnodeFrom, "tx", Payload(txBadChild));
    {
        HOLD_LOCK(cs_main);
        EXPECT_EQ(mapOrphanTransactions.size(), 2u);
    }
    EXPECT_FALSE(InPool(txChild.GetHash()));

    // A fresh log window for the peer: the parent's lines are all written.
    SetMockTime(GetTime() + PEER_LOG_WINDOW);
    const std::string strLog = DeliverLogged(*pnodeFrom, "tx", Payload(txParent));
    EXPECT_TRUE(InPool(txParent.GetHash()));
    EXPECT_TRUE(InPool(txChild.GetHash()));
    EXPECT_TRUE(Contains(strLog, "accepted orphan tx " + txChild.GetHash().GetHex().substr(0, 10))) << strLog;
    EXPECT_TRUE(Contains(strLog, "removed invalid orphan tx " + txBadChild.GetHash().GetHex().substr(0, 10))) << strLog;
    {
        HOLD_LOCK(cs_main);
        EXPECT_TRUE(mapOrphanTransactions.empty());
        EXPECT_TRUE(mapOrphanTransactionsByPrev.empty());
    }
    EXPECT_EQ(wallet->vTransactionsSeen, (std::vector<uint256>{txParent.GetHash(), txChild.GetHash()}));
    {
        HOLD_LOCK(pnodeOther->cs_invQueue);
        EXPECT_EQ(pnodeOther->vInvQueue,
                  (std::vector<CInv>{CInv(INV_TX, txParent.GetHash()), CInv(INV_TX, txChild.GetHash())}));
    }

    // The same transaction again changes nothing and is not relayed again.
    Deliver(*pnodeFrom, "tx", Payload(txParent));
    HOLD_LOCK(pnodeOther->cs_invQueue);
    EXPECT_EQ(pnodeOther->vInvQueue.size(), 2u);
}

// Blocks and transactions checked against a damaged index: the node's own
// failure. The sender is not charged, the block is neither connected nor
// marked invalid, the warnings say what failed, and from then on nothing is
// checked against the index or stored.
TEST_F(MessageTest, DamagedIndexFailsTheCheckNotTheSender)
{
    // A restart moves the records out of the log into table files and out of
    // the caches, except the block records the load reads.
    chain->node.Restart();
    CNode* pnode = ReadyPeer("203.0.113.70");
    const std::vector<CBlock>& vFork = ChainFixtureBlocks(CHAIN_FIXTURE_FORK_HEAVY);
    const CTransaction txSpend = SpendChainFixtureOutput(SpendableCoin(), 0, TxTime());
    CBlockIndex* pindexTip = nullptr;
    uint256 nInvalidTrust;
    size_t nIndexed = 0;
    {
        HOLD_LOCK(cs_main);
        pindexTip = pindexBest;
        nInvalidTrust = nBestInvalidTrust;
    }
    {
        CDamagedIndexTables damage;
        ASSERT_GT(damage.Files(), 0u);
        const std::string strLog = DeliverLogged(*pnode, "block", Payload(vFork[0]));
        EXPECT_TRUE(Contains(strLog, "ProcessMessages(block, ")) << strLog;
        EXPECT_TRUE(Contains(strLog, "dropped, the block index database failed")) << strLog;
        EXPECT_EQ(pnode->nMisbehaviourScore, 0);
        const std::string strWarning = GetWarnings("statusbar");
        EXPECT_TRUE(Contains(strWarning, (GetDataDir() / "txleveldb").string())) << strWarning;
        EXPECT_TRUE(Contains(strWarning, "-loadblock=")) << strWarning;
        EXPECT_EQ(GetWarnings("rpc"), strWarning);
        {
            HOLD_LOCK(cs_main);
            EXPECT_EQ(pindexBest, pindexTip);
            EXPECT_EQ(nBestInvalidTrust, nInvalidTrust);
            nIndexed = mapBlockIndex.size();
        }
        const uintmax_t nBlockBytes = boost::filesystem::file_size(GetDataDir() / "blk0001.dat");

        for (size_t i = 1; i < vFork.size(); i++) Deliver(*pnode, "block", Payload(vFork[i]));
        Deliver(*pnode, "tx", Payload(txSpend));
        EXPECT_EQ(pnode->nMisbehaviourScore, 0);
        EXPECT_FALSE(InPool(txSpend.GetHash()));
        EXPECT_EQ(boost::filesystem::file_size(GetDataDir() / "blk0001.dat"), nBlockBytes);
        HOLD_LOCK(cs_main);
        EXPECT_EQ(mapBlockIndex.size(), nIndexed);
        EXPECT_EQ(pindexBest, pindexTip);
        EXPECT_EQ(nBestInvalidTrust, nInvalidTrust);
    }
    // Opened anew over sound tables, the index is used again.
    chain->node.Restart();
    EXPECT_EQ(GetWarnings("statusbar"), "");
    Deliver(*pnode, "tx", Payload(txSpend));
    EXPECT_TRUE(InPool(txSpend.GetHash()));
}

TEST_F(MessageTest, MempoolIsAnnouncedInOneInv)
{
    CNode* pnode = ReadyPeer("203.0.113.62");
    Deliver(*pnode, "mempool");
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());
    const CTransaction tx = SpendChainFixtureOutput(SpendableCoin(), 0, TxTime());
    {
        HOLD_LOCK(cs_main);
        CTxDB txdb("r");
        ASSERT_TRUE(mempool.accept(txdb, tx, true, nullptr));
    }
    Deliver(*pnode, "mempool");
    const std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"inv"});
    EXPECT_EQ(vSent[0].vchPayload, Payload(std::vector<CInv>{CInv(INV_TX, tx.GetHash())}));
}

// ---------------------------------------------------------------------------
// Service messages

TEST_F(MessageTest, PingIsAnsweredWithItsNonce)
{
    CNode* pnode = ReadyPeer("203.0.113.70");
    Deliver(*pnode, "ping", Bytes{1, 2, 3, 4, 5, 6, 7, 8});
    const std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"pong"});
    EXPECT_EQ(vSent[0].vchPayload, (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    const std::string strLog = DeliverLogged(*pnode, "ping");
    EXPECT_TRUE(Contains(strLog, "end of data")) << strLog;
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());
}

TEST_F(MessageTest, CheckOrderGivesOneKeyPerAddressWhenAllowed)
{
    CNode* pnode = ReadyPeer("203.0.113.71");
    Deliver(*pnode, "checkorder", Payload(uint256(9)));
    std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"reply"});
    EXPECT_EQ(vSent[0].vchPayload, Payload(uint256(9), int32_t(2), std::string()));
    EXPECT_EQ(wallet->nKeysGiven, 0);

    // A wallet in memory without a default key: every key it gives is new.
    CWallet walletMain;
    CMainWalletSetter setMain(&walletMain);
    auto KeysGiven = [&] {
        std::set<CKeyID> setKeys;
        walletMain.GetKeys(setKeys);
        return setKeys.size();
    };
    mapArgs["-allowreceivebyip"] = "1";
    Deliver(*pnode, "checkorder", Payload(uint256(10), CWalletTx()));
    Deliver(*pnode, "checkorder", Payload(uint256(11), CWalletTx()));
    vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), (std::vector<std::string>{"reply", "reply"}));
    CDataStream ss1 = vSent[0].Stream(), ss2 = vSent[1].Stream();
    uint256 hash1, hash2;
    int32_t nStatus1, nStatus2;
    CScript script1, script2;
    ss1 >> hash1 >> nStatus1 >> script1;
    ss2 >> hash2 >> nStatus2 >> script2;
    EXPECT_EQ(hash1, uint256(10));
    EXPECT_EQ(nStatus1, 0);
    EXPECT_EQ(script1, script2);
    EXPECT_TRUE(script1.size() == 35u || script1.size() == 67u); // a key push and OP_CHECKSIG
    EXPECT_EQ(script1.size(), 2u + script1[0]);
    EXPECT_EQ(script1.back(), OP_CHECKSIG);
    EXPECT_EQ(KeysGiven(), 1u);

    // Each new address costs a pool key, so only so many addresses get one.
    std::vector<CNode*> vMore;
    for (int i = 0; i < 1005; i++) vMore.push_back(ReadyPeer(strprintf("198.18.%d.%d", i / 200, i % 200 + 1)));
    for (CNode* pnodeMore : vMore) Deliver(*pnodeMore, "checkorder", Payload(uint256(12), CWalletTx()));
    EXPECT_EQ(KeysGiven(), 1000u);

    // An order that does not decode gets no reply.
    Deliver(*pnode, "checkorder", Payload(uint256(13)));
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());
    vSent = TakeSentMessages(*vMore.back());
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"reply"});
    EXPECT_EQ(vSent[0].vchPayload, Payload(uint256(12), int32_t(2), std::string()));
}

TEST_F(MessageTest, AlertsAreCheckedAndRelayedOncePerPeer)
{
    CKey keyAlert;
    keyAlert.MakeNewKey(false);
    SetEndpoint(ENDPOINT_ALERT_PUBKEY, HexStr(keyAlert.GetPubKey().Raw()));
    auto MakeAlert = [](int nID, int64_t nExpiration, const CKey& key) {
        CUnsignedAlert body;
        body.nRelayUntil = nExpiration;
        body.nExpiration = nExpiration;
        body.nID = nID;
        body.nMinVer = 0;
        body.nMaxVer = 99999;
        body.nPriority = 5000;
        body.strStatusBar = strprintf("alert %d", nID);
        CAlert alert;
        alert.vchAlertBody = Payload(body);
        key.Sign(Hash(alert.vchAlertBody.begin(), alert.vchAlertBody.end()), alert.vchAlertSig);
        return alert;
    };
    std::vector<std::pair<uint256, ChangeType>> vNotified;
    boost::signals2::scoped_connection conn = uiInterface.NotifyAlertChanged.connect(
        [&](const uint256& hash, ChangeType status) { vNotified.push_back(std::make_pair(hash, status)); });

    CNode* pnodeFrom = ReadyPeer("203.0.113.80");
    CNode* pnodeOther = ReadyPeer("203.0.113.81");
    const CAlert alert = MakeAlert(1, GetAdjustedTime() + 3600, keyAlert);
    Deliver(*pnodeFrom, "alert", Payload(alert));
    EXPECT_EQ(pnodeFrom->nMisbehaviourScore, 0);
    EXPECT_EQ(Commands(TakeSentMessages(*pnodeOther)), std::vector<std::string>{"alert"});
    EXPECT_TRUE(TakeSentMessages(*pnodeFrom).empty()); // the sender knows it
    EXPECT_EQ(vNotified, (std::vector<std::pair<uint256, ChangeType>>{{alert.GetHash(), CT_NEW}}));
    EXPECT_EQ(GetWarnings("statusbar"), "alert 1");

    // Again from either peer: no effect, nothing sent again.
    Deliver(*pnodeFrom, "alert", Payload(alert));
    Deliver(*pnodeOther, "alert", Payload(alert));
    EXPECT_TRUE(TakeSentMessages(*pnodeOther).empty());
    EXPECT_EQ(pnodeOther->nMisbehaviourScore, 0);

    // A forged signature and an expired alert cost 10 each.
    CKey keyOther;
    keyOther.MakeNewKey(false);
    Deliver(*pnodeFrom, "alert", Payload(MakeAlert(2, GetAdjustedTime() + 3600, keyOther)));
    EXPECT_EQ(pnodeFrom->nMisbehaviourScore, 10);
    Deliver(*pnodeFrom, "alert", Payload(MakeAlert(3, GetAdjustedTime() - 1, keyAlert)));
    EXPECT_EQ(pnodeFrom->nMisbehaviourScore, 20);
    EXPECT_TRUE(TakeSentMessages(*pnodeOther).empty());

    // A new peer gets the held alert with its handshake.
    CNode* pnodeNew = Peer("203.0.113.82");
    Deliver(*pnodeNew, "version", VersionPayload());
    const std::vector<std::string> vNew = Commands(TakeSentMessages(*pnodeNew));
    EXPECT_NE(std::find(vNew.begin(), vNew.end(), "alert"), vNew.end());
    ClearEndpoint(ENDPOINT_ALERT_PUBKEY);
}

// ---------------------------------------------------------------------------
// Sending

TEST_F(MessageTest, SendMessagesWaitsForVersionAndForTheChainLock)
{
    CNode* pnode = Peer("203.0.113.90");
    pnode->nLastSendTime = GetTime() - 3600;
    SendMessages(pnode, true);
    EXPECT_TRUE(TakeSentMessages(*pnode).empty()); // not even a keep-alive
    EXPECT_EQ(wallet->nResends, 0);

    CNode* pnodeReady = ReadyPeer("203.0.113.91");
    // With cs_main held by another thread, nothing goes and the queue stays.
    pnodeReady->PushInventory(CInv(INV_BLOCK, uint256(2)));
    std::mutex mutexStarted;
    std::condition_variable condStarted, condRelease;
    bool fHeld = false, fRelease = false;
    std::thread threadBusy([&] {
        HOLD_LOCK(cs_main);
        std::unique_lock<std::mutex> lock(mutexStarted);
        fHeld = true;
        condStarted.notify_all();
        condRelease.wait(lock, [&] { return fRelease; });
    });
    {
        std::unique_lock<std::mutex> lock(mutexStarted);
        condStarted.wait(lock, [&] { return fHeld; });
    }
    SendMessages(pnodeReady, true);
    EXPECT_TRUE(TakeSentMessages(*pnodeReady).empty());
    {
        std::unique_lock<std::mutex> lock(mutexStarted);
        fRelease = true;
        condRelease.notify_all();
    }
    threadBusy.join();
    SendMessages(pnodeReady, true);
    EXPECT_EQ(Commands(TakeSentMessages(*pnodeReady)), std::vector<std::string>{"inv"});
}

TEST_F(MessageTest, KeepAliveAfterHalfAnHourOfSilence)
{
    CNode* pnode = ReadyPeer("203.0.113.92");
    pnode->nLastSendTime = GetTime() - 1800;
    SendMessages(pnode, false);
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());
    pnode->nLastSendTime = GetTime() - 1801;
    SendMessages(pnode, false);
    const std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"ping"});
    EXPECT_EQ(vSent[0].vchPayload, Bytes(8, 0));
    EXPECT_GE(wallet->nResends, 2);
}

TEST_F(MessageTest, AddressesGoOutOnTricklePassesInBatches)
{
    CNode* pnode = ReadyPeer("203.0.113.93");
    SendMessages(pnode, false); // the first own-address refresh clears nothing
    TakeSentMessages(*pnode);
    const std::vector<CAddress> vAddr = RoutableAddresses(2500, static_cast<uint32_t>(GetAdjustedTime()));
    {
        HOLD_LOCK(cs_main);
        for (const CAddress& addr : vAddr) pnode->PushAddress(addr);
        pnode->AddAddressKnown(vAddr[0]);
        pnode->vAddrQueue.push_back(vAddr[1]); // a repeat in the queue goes once
    }
    SendMessages(pnode, false);
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());
    SendMessages(pnode, true);
    EXPECT_EQ(BatchSizes<CAddress>(TakeSentMessages(*pnode), "addr"), (std::vector<size_t>{1000, 1000, 499}));
    HOLD_LOCK(cs_main);
    EXPECT_TRUE(pnode->vAddrQueue.empty());
}

TEST_F(MessageTest, OwnTransactionsWaitForTheTricklePass)
{
    CNode* pnode = ReadyPeer("203.0.113.94");
    const CInv invBlock(INV_BLOCK, uint256(1));
    const CInv invMine(INV_TX, uint256(2));
    wallet->setFromMe.insert(invMine.hashItem);
    // Transactions the salted hash sends at once, but that the wallet sent.
    std::vector<CInv> vOthers;
    for (uint64_t n = 100; n < 140; n++) vOthers.push_back(CInv(INV_TX, uint256(n)));
    pnode->PushInventory(invBlock);
    pnode->PushInventory(invMine);
    for (const CInv& inv : vOthers) pnode->PushInventory(inv);
    pnode->PushInventory(invBlock); // a repeat goes once

    SendMessages(pnode, false);
    std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"inv"});
    std::vector<CInv> vFirst;
    CDataStream ss = vSent[0].Stream();
    ss >> vFirst;
    EXPECT_EQ(vFirst.at(0), invBlock);
    EXPECT_EQ(std::count(vFirst.begin(), vFirst.end(), invMine), 0);
    // About a quarter of the others go at once, the rest wait.
    EXPECT_LT(vFirst.size(), 1 + vOthers.size());

    SendMessages(pnode, true);
    vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"inv"});
    std::vector<CInv> vSecond;
    CDataStream ss2 = vSent[0].Stream();
    ss2 >> vSecond;
    EXPECT_EQ(vFirst.size() + vSecond.size(), 2 + vOthers.size());
    EXPECT_EQ(std::count(vSecond.begin(), vSecond.end(), invMine), 1);
    HOLD_LOCK(pnode->cs_invQueue);
    EXPECT_TRUE(pnode->vInvQueue.empty());
}

TEST_F(MessageTest, DueRequestsGoOutInBatchesAndHeldItemsAreDropped)
{
    CNode* pnode = ReadyPeer("203.0.113.95");
    const uint256 hashHeld = MainChain()[5].GetHash();
    {
        HOLD_LOCK(cs_main);
        for (uint64_t n = 0; n < 1500; n++) pnode->AskFor(CInv(INV_TX, uint256(n + 1)));
        pnode->mapAskSchedule.insert(std::make_pair(0, CInv(INV_BLOCK, hashHeld))); // obtained meanwhile
        pnode->mapAskSchedule.insert(std::make_pair((GetTime() + 60) * 1000000, CInv(INV_TX, uint256(999999))));
    }
    const int64_t nBefore = GetTime();
    SendMessages(pnode, false);
    EXPECT_EQ(BatchSizes<CInv>(TakeSentMessages(*pnode), "getdata"), (std::vector<size_t>{1000, 500}));
    HOLD_LOCK(cs_main);
    EXPECT_EQ(pnode->mapAskSchedule.size(), 1u);
    EXPECT_FALSE(mapAlreadyAskedFor.count(CInv(INV_BLOCK, hashHeld)));
    EXPECT_GE(mapAlreadyAskedFor.Get(CInv(INV_TX, uint256(1))), nBefore * 1000000);
    EXPECT_LE(mapAlreadyAskedFor.Get(CInv(INV_TX, uint256(1))), GetTime() * 1000000);
}

namespace {

// The requests of the "getblocks" messages queued for pnode, which are taken;
// other messages are dropped.
std::vector<std::pair<uint256, uint256>> TakeGetBlocks(CNode& node)
{
    std::vector<std::pair<uint256, uint256>> vRequests;
    for (const CSentMessage& msg : TakeSentMessages(node))
        if (msg.strCommand == "getblocks") vRequests.push_back(GetBlocksRequest(msg));
    return vRequests;
}

} // namespace

// While the best chain stands still, the peers ahead are asked again from the
// best block in turn, one every few seconds; a peer behind never is, and a
// moving chain asks nobody.
TEST_F(MessageTest, StalledDownloadAsksThePeersAheadInTurn)
{
    CNode* pnodeBehind = ReadyPeer("203.0.113.96");
    vPeers.push_back(HandshakenTestPeer("203.0.113.97", true, 1000));
    CNode* pnodeA = vPeers.back();
    vPeers.push_back(HandshakenTestPeer("203.0.113.98", true, 1000));
    CNode* pnodeB = vPeers.back();
    const std::vector<std::pair<uint256, uint256>> vFromTip(1, std::make_pair(Tip()->GetBlockHash(), uint256(0)));
    auto Pass = [&] {
        for (CNode* pnode : {pnodeBehind, pnodeA, pnodeB}) SendMessages(pnode, false);
    };
    for (CNode* pnode : {pnodeBehind, pnodeA, pnodeB}) TakeSentMessages(*pnode);

    // Peers are given a moment after they connect; then each peer ahead that
    // was never asked for blocks is asked at once, whatever the others claim.
    Pass();
    EXPECT_TRUE(TakeGetBlocks(*pnodeA).empty());
    SetMockTime(GetTime() + DOWNLOAD_STALL_SECONDS);
    Pass();
    EXPECT_TRUE(TakeGetBlocks(*pnodeBehind).empty());
    EXPECT_EQ(TakeGetBlocks(*pnodeA), vFromTip);
    EXPECT_EQ(TakeGetBlocks(*pnodeB), vFromTip);
    Pass();
    EXPECT_TRUE(TakeGetBlocks(*pnodeA).empty() && TakeGetBlocks(*pnodeB).empty());

    // Then the same request goes again to one of them at a time, in turn.
    for (CNode* pnode : {pnodeA, pnodeB, pnodeA}) {
        SetMockTime(GetTime() + DOWNLOAD_STALL_SECONDS);
        Pass();
        EXPECT_EQ(TakeGetBlocks(*pnode), vFromTip);
        EXPECT_TRUE(TakeGetBlocks(*(pnode == pnodeA ? pnodeB : pnodeA)).empty());
        EXPECT_TRUE(TakeGetBlocks(*pnodeBehind).empty());
    }

    // A new best block: nobody is asked until the chain stands still again.
    SetMockTime(GetTime() + DOWNLOAD_STALL_SECONDS);
    {
        HOLD_LOCK(cs_main);
        nTimeBestReceived = GetTime() - 1;
    }
    Pass();
    EXPECT_TRUE(TakeGetBlocks(*pnodeA).empty() && TakeGetBlocks(*pnodeB).empty());
    SetMockTime(GetTime() + DOWNLOAD_STALL_SECONDS);
    Pass();
    EXPECT_EQ(TakeGetBlocks(*pnodeB).size() + TakeGetBlocks(*pnodeA).size(), 1u);
}

// A peer that sent a block this node could only keep as an orphan has blocks
// it lacks, whatever height it gave at the handshake.
TEST_F(MessageTest, PeerThatSentAnOrphanIsAskedWhenTheDownloadStalls)
{
    const std::vector<CBlock>& vMain = MainChain();
    chain.reset();
    CChainFixtureNode nodeShort("net-stall-orphan");
    ASSERT_TRUE(ProcessChainFixtureBlocks(std::vector<CBlock>(vMain.begin(), vMain.end() - 2)));
    CNode* pnode = ReadyPeer("203.0.113.99");
    SetMockTime(GetTime() + DOWNLOAD_STALL_SECONDS);
    SendMessages(pnode, false);
    EXPECT_TRUE(TakeGetBlocks(*pnode).empty());

    Deliver(*pnode, "block", Payload(vMain.back()));
    TakeSentMessages(*pnode);
    SetMockTime(GetTime() + DOWNLOAD_STALL_SECONDS);
    bool fAsked = false;
    const std::string strLog = CaptureLog([&] {
        SendMessages(pnode, false);
        fAsked = TakeGetBlocks(*pnode) == std::vector<std::pair<uint256, uint256>>(1, std::make_pair(Tip()->GetBlockHash(), uint256(0)));
    });
    EXPECT_TRUE(fAsked);
    EXPECT_TRUE(Contains(strLog, "asking 203.0.113.99:5757 for blocks again")) << strLog;
}

TEST_F(MessageTest, PeerBlockCountIsTheMedianOfTheLastFive)
{
    const int nEstimate = static_cast<int>(Checkpoints::GetTotalBlocksEstimate());
    // One peer's height is the peers' height: the filter's initial 0 is no
    // peer's, and does not halve it.
    Deliver(*Peer("203.0.113.50"), "version", VersionPayload(5000));
    {
        HOLD_LOCK(cs_main);
        EXPECT_EQ(GetNumBlocksOfPeers(), std::max(5000, nEstimate));
    }
    // Five peers: the median of their heights.
    for (int nHeight : {100, 200, 300, 400}) {
        CNode* pnode = Peer(strprintf("203.0.113.%d", nHeight / 100));
        Deliver(*pnode, "version", VersionPayload(nHeight));
    }
    {
        HOLD_LOCK(cs_main);
        EXPECT_EQ(GetNumBlocksOfPeers(), std::max(300, nEstimate));
    }
    // A sixth pushes the first out of the window: {100, 200, 300, 400, 600}.
    Deliver(*Peer("203.0.113.60"), "version", VersionPayload(600));
    HOLD_LOCK(cs_main);
    EXPECT_EQ(GetNumBlocksOfPeers(), std::max(300, nEstimate));
}

// ---------------------------------------------------------------------------
// Chain sync on a synthetic index of 600 blocks: "getblocks" and "getheaders"
// read only the block index.

namespace {

class ChainSyncTest : public ::testing::Test
{
protected:
    std::vector<std::unique_ptr<CBlockIndex>> vEntries;
    std::map<uint256, CBlockIndex*> mapBlockIndexSaved;
    CBlockIndex* pindexBestSaved = nullptr;
    CBlockIndex* pindexGenesisSaved = nullptr;
    uint256 hashBestSaved;
    int32_t nBestHeightSaved = -1;
    std::vector<CBlockIndex*> vChain;
    CNode* pnode = nullptr;

    void SetUp() override
    {
        ResetNetState();
        {
            HOLD_LOCK(cs_main);
            std::swap(mapBlockIndex, mapBlockIndexSaved);
            pindexBestSaved = pindexBest;
            pindexGenesisSaved = pindexGenesisBlock;
            hashBestSaved = hashBestChain;
            nBestHeightSaved = nBestHeight;
            for (int i = 0; i < 600; i++) {
                vEntries.emplace_back(new CBlockIndex());
                CBlockIndex* pindex = vEntries.back().get();
                pindex->nHeight = i;
                pindex->nTime = static_cast<uint32_t>(1500000000 + 60 * i);
                pindex->pprev = vChain.empty() ? nullptr : vChain.back();
                if (pindex->pprev) pindex->pprev->pnext = pindex;
                pindex->pBlockHash = &mapBlockIndex.emplace(uint256(1000 + i), pindex).first->first;
                vChain.push_back(pindex);
            }
            pindexGenesisBlock = vChain.front();
            pindexBest = vChain.back();
            hashBestChain = pindexBest->GetBlockHash();
            nBestHeight = pindexBest->nHeight;
        }
        pnode = ListTestPeer("203.0.113.100");
        pnode->nPeerVersion = PROTOCOL_VERSION;
    }
    void TearDown() override
    {
        UnlistTestPeer(pnode);
        HOLD_LOCK(cs_main);
        std::swap(mapBlockIndex, mapBlockIndexSaved);
        pindexBest = pindexBestSaved;
        pindexGenesisBlock = pindexGenesisSaved;
        hashBestChain = hashBestSaved;
        nBestHeight = nBestHeightSaved;
        ResetNetState();
    }

    std::vector<CInv> Announced()
    {
        HOLD_LOCK(pnode->cs_invQueue);
        std::vector<CInv> vInv;
        vInv.swap(pnode->vInvQueue);
        pnode->mapInvQueued.clear();
        return vInv;
    }
    static CInv Block(int nHeight) { return CInv(INV_BLOCK, uint256(1000 + nHeight)); }
};

} // namespace

TEST_F(ChainSyncTest, GetBlocksAnnouncesFiveHundredAfterTheLocator)
{
    const std::string strLog = CaptureLog([&] { Deliver(*pnode, "getblocks", Payload(CBlockLocator(), uint256(0))); });
    EXPECT_NE(strLog.find("getblocks 1 to 00000000000000000000 limit 500"), std::string::npos) << strLog;
    const std::vector<CInv> vInv = Announced();
    ASSERT_EQ(vInv.size(), 500u);
    EXPECT_EQ(vInv.front(), Block(1));
    EXPECT_EQ(vInv.back(), Block(500));
    EXPECT_EQ(pnode->hashContinueAfter, uint256(1500));

    // A stop hash among them: the blocks before it only. A recent stop block
    // brings the tip along.
    Deliver(*pnode, "getblocks", Payload(CBlockLocator(std::vector<uint256>{uint256(1010)}), uint256(1020)));
    std::vector<CInv> vStop = Announced();
    ASSERT_EQ(vStop.size(), 9u + 1u);
    EXPECT_EQ(vStop.front(), Block(11));
    EXPECT_EQ(vStop[8], Block(19));
    EXPECT_EQ(vStop.back(), Block(599)); // 20 blocks of 60 s are well inside the stake age

    // A peer with the tip gets nothing.
    const std::string strTip =
        CaptureLog([&] { Deliver(*pnode, "getblocks", Payload(CBlockLocator(std::vector<uint256>{uint256(1599)}), uint256(0))); });
    EXPECT_NE(strTip.find("getblocks -1 to"), std::string::npos) << strTip;
    EXPECT_TRUE(Announced().empty());
}

TEST_F(ChainSyncTest, GetHeadersAnswersHeadersUpToTheStop)
{
    // An empty locator with a known stop hash: exactly that header.
    Deliver(*pnode, "getheaders", Payload(CBlockLocator(), uint256(1300)));
    std::vector<CSentMessage> vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(Commands(vSent), std::vector<std::string>{"headers"});
    EXPECT_EQ(vSent[0].vchPayload.size(), 1u + 82u);
    std::vector<CBlock> vHeaders;
    CDataStream ss = vSent[0].Stream();
    ss >> vHeaders;
    ASSERT_EQ(vHeaders.size(), 1u);
    EXPECT_EQ(vHeaders[0].nTime, vChain[300]->nTime);

    // An unknown stop hash with an empty locator: nothing.
    Deliver(*pnode, "getheaders", Payload(CBlockLocator(), uint256(7)));
    EXPECT_TRUE(TakeSentMessages(*pnode).empty());

    // From the locator on, up to and including the stop.
    Deliver(*pnode, "getheaders", Payload(CBlockLocator(std::vector<uint256>{uint256(1100)}), uint256(1105)));
    vSent = TakeSentMessages(*pnode);
    ASSERT_EQ(vSent.size(), 1u);
    CDataStream ss2 = vSent[0].Stream();
    ss2 >> vHeaders;
    EXPECT_EQ(vHeaders.size(), 5u);
}
