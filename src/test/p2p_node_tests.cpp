// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A node started with StartNode in this process, on the main fixture chain,
// driven by scripted peers on raw sockets: TCP connections to 127.0.0.1, and
// socket pairs listed under an outside address where a test needs the node to
// score and ban (it never bans local peers).

#include "net.h"

#include "checkpoints.h"
#include "key.h"
#include "main.h"

#include "test/chain_fixture.h"
#include "test/net_fixture.h"
#include "test/test_util.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::vector<CBlock>& MainChain()
{
    static const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    return vBlocks;
}

class P2PNodeTest : public ::testing::Test
{
protected:
    std::unique_ptr<CNetChainFixture> chain;
    std::unique_ptr<CRecordingWallet> wallet;
    std::unique_ptr<CStartedNode> node;

    void SetUp() override
    {
        ResetNetState();
        chain.reset(new CNetChainFixture("p2p-node"));
        wallet.reset(new CRecordingWallet());
    }
    void TearDown() override
    {
        node.reset();
        wallet.reset();
        chain.reset();
        ResetNetState();
        for (const char* pszOption : {"-banscore", "-bantime", "-maxreceivebuffer", "-connect"}) mapArgs.erase(pszOption);
        mapMultiArgs.erase("-connect");
    }

    void Start(const std::vector<std::pair<std::string, std::string>>& vOptions = {})
    {
        node.reset(new CStartedNode(vOptions));
    }
    std::unique_ptr<CScriptedPeer> ConnectedPeer() { return CScriptedPeer::Connect(node->nPort); }

    static size_t PeerCount()
    {
        HOLD_LOCK(cs_vNodes);
        return vNodes.size();
    }
    static std::string WaitLogged(const std::function<bool()>& fn, bool& fHeld, int nMillis = 10000)
    {
        return CaptureLog([&] { fHeld = WaitUntil(fn, nMillis); });
    }
};

} // namespace

TEST_F(P2PNodeTest, HandshakeAndFramingOverLoopback)
{
    Start();
    std::unique_ptr<CScriptedPeer> peer = ConnectedPeer();
    ASSERT_TRUE(peer->Send("version", VersionPayload(1000, 77, "/Tester:1.0/")));
    CSentMessage msg;
    ASSERT_TRUE(peer->WaitFor("version", msg));
    const CVersionFields version = CVersionFields::Read(msg);
    EXPECT_EQ(version.nVersion, PROTOCOL_VERSION);
    EXPECT_EQ(version.strSubVer, "/Quorvane:1.9.5.2/");
    EXPECT_EQ(version.nStartHeight, static_cast<int>(MainChain().size()));
    EXPECT_EQ(version.addrYou.ToString(), "0.0.0.0:0"); // a loopback peer is not told its address
    ASSERT_TRUE(peer->WaitFor("verack"));
    ASSERT_TRUE(peer->WaitFor("getblocks")); // the only peer, and ahead of us
    ASSERT_TRUE(peer->Send("verack"));

    EXPECT_TRUE(WaitUntil([] {
        HOLD_LOCK(cs_vNodes);
        if (vNodes.size() != 1) return false;
        CNodeStats stats;
        vNodes[0]->copyStats(stats);
        return stats.strPeerUserAgent == "/Tester:1.0/" && stats.nPeerVersion == PROTOCOL_VERSION &&
               stats.nPeerStartHeight == 1000 && stats.fInboundConn;
    }));

    // Garbage, a message with a bad checksum, then a good one.
    Bytes vch(50, 0x55);
    Bytes vchBad = FramedMessage("ping", Payload(uint64_t(1)));
    vchBad[CMessageHeader::CHECKSUM_OFFSET] ^= 0xff;
    vch.insert(vch.end(), vchBad.begin(), vchBad.end());
    const Bytes vchPing = FramedMessage("ping", Payload(uint64_t(2)));
    vch.insert(vch.end(), vchPing.begin(), vchPing.end());
    ASSERT_TRUE(peer->SendRaw(vch));
    ASSERT_TRUE(peer->WaitFor("pong", msg));
    EXPECT_EQ(msg.vchPayload, Payload(uint64_t(2)));
    EXPECT_FALSE(peer->WaitFor("pong", 300)); // the bad one got none
}

TEST_F(P2PNodeTest, MisbehavingPeerIsScoredDisconnectedAndBanned)
{
    mapArgs["-banscore"] = "30";
    mapArgs["-bantime"] = "100";
    Start();
    std::unique_ptr<CScriptedPeer> peer = CScriptedPeer::Adopt("198.51.100.20");
    CNode* pnode = peer->Node();

    ASSERT_TRUE(peer->Send("ping", Payload(uint64_t(1))));
    EXPECT_TRUE(WaitUntil([pnode] { return pnode->nMisbehaviourScore == 1; }));
    ASSERT_TRUE(peer->Handshake());
    std::vector<CAddress> vAddr(1001, CAddress(CService("198.51.100.30", 5757, false)));
    ASSERT_TRUE(peer->Send("addr", Payload(vAddr)));
    EXPECT_TRUE(WaitUntil([pnode] { return pnode->nMisbehaviourScore == 21; }));
    EXPECT_EQ(addrman.EntryCount(), 0);

    // Nine more points reach the ban score: the node drops the peer. The
    // capture starts before the first of them, since the node may log the
    // disconnection before the last send returns.
    bool fSent = true;
    bool fClosed = false;
    const std::string strLog = CaptureLog([&] {
        for (int i = 0; i < 9 && fSent; i++) fSent = peer->Send("version", VersionPayload());
        fClosed = fSent && peer->WaitClosed();
    });
    ASSERT_TRUE(fSent);
    EXPECT_TRUE(fClosed);
    EXPECT_NE(strLog.find("Misbehaving: 198.51.100.20:5757 (29 -> 30) DISCONNECTING"), std::string::npos) << strLog;
    EXPECT_TRUE(CNode::IsBanned(CNetAddr("198.51.100.20")));
    EXPECT_TRUE(WaitUntil([] { return PeerCount() == 0; }));

    // A banned address is refused on accept, on any port, until the ban ends.
    CNode::Ban(CNetAddr("127.0.0.1"), GetTime() + 100);
    const std::string strRefused = CaptureLog([&] { fClosed = ConnectedPeer()->WaitClosed(); });
    EXPECT_TRUE(fClosed);
    EXPECT_NE(strRefused.find("dropped (banned)"), std::string::npos) << strRefused;
    SetMockTime(GetTime() + 100);
    std::unique_ptr<CScriptedPeer> peerLater = ConnectedPeer();
    EXPECT_TRUE(peerLater->Handshake());
    EXPECT_FALSE(CNode::IsBanned(CNetAddr("198.51.100.20")));
}

TEST_F(P2PNodeTest, ReceiveFloodAndSilentPeersAreDropped)
{
    // 10,000 bytes, below the floor of one message of the largest block.
    mapArgs["-maxreceivebuffer"] = "10";
    Start();
    std::unique_ptr<CScriptedPeer> peer = ConnectedPeer();
    ASSERT_TRUE(peer->Handshake());
    // A header announcing more than the limit, and the bytes to pass it; the
    // next bytes that come are not taken.
    const size_t nQueued = 24 + MAX_BLOCK_SIZE + 1;
    Bytes vch = FramedMessage("block", Bytes(MAX_BLOCK_SIZE + 1000, 1));
    vch.resize(nQueued);
    ASSERT_TRUE(peer->SendRaw(vch));
    ASSERT_TRUE(WaitUntil([nQueued] {
        HOLD_LOCK(cs_vNodes);
        if (vNodes.empty()) return false;
        TRY_HOLD_LOCK(vNodes[0]->cs_recvQueue, lockRecv);
        return lockRecv && vNodes[0]->ssRecvQueue.size() == nQueued;
    }));
    bool fClosed = false;
    std::string strLog = CaptureLog([&] {
        peer->SendRaw(Bytes(1, 1));
        fClosed = peer->WaitClosed();
    });
    EXPECT_TRUE(fClosed);
    EXPECT_NE(strLog.find(strprintf("socket recv flood control disconnect (%zu bytes)", nQueued)), std::string::npos)
        << strLog;
    ASSERT_TRUE(WaitUntil([] { return PeerCount() == 0; }));

    // A peer that says nothing goes too, at the handshake deadline.
    std::unique_ptr<CScriptedPeer> peerSilent = ConnectedPeer();
    ASSERT_TRUE(WaitUntil([] { return PeerCount() == 1; }));
    strLog = CaptureLog([&] {
        SetMockTime(GetTime() + HANDSHAKE_TIMEOUT_SECONDS + 1);
        fClosed = peerSilent->WaitClosed();
    });
    EXPECT_TRUE(fClosed);
    EXPECT_NE(strLog.find(strprintf("socket no handshake within %d seconds, 0 0", static_cast<int>(HANDSHAKE_TIMEOUT_SECONDS))),
              std::string::npos)
        << strLog;
}

// Two blocks of the largest valid size sent back to back are both taken, even
// while the message thread is held up elsewhere (here another peer's message
// waits for the chain lock): the bytes queued behind a whole message are not a
// flood, they are left to the socket until the message is taken.
TEST_F(P2PNodeTest, LargestBlocksBackToBackAreEachTaken)
{
    Start();
    std::unique_ptr<CScriptedPeer> peerBusy = ConnectedPeer();
    std::unique_ptr<CScriptedPeer> peerBlocks = ConnectedPeer();
    ASSERT_TRUE(peerBusy->Handshake(0, 1));
    ASSERT_TRUE(peerBlocks->Handshake(0, 2));
    const CBlock vBlocks[2] = {LargeChainFixtureBlock(MAX_BLOCK_SIZE, 1), LargeChainFixtureBlock(MAX_BLOCK_SIZE, 2)};
    Bytes vchBlocks;
    for (const CBlock& block : vBlocks) {
        const Bytes vch = FramedMessage("block", Payload(block));
        vchBlocks.insert(vchBlocks.end(), vch.begin(), vch.end());
    }
    CNode* pnodeBusy = nullptr;
    CNode* pnodeBlocks = nullptr;
    {
        HOLD_LOCK(cs_vNodes);
        ASSERT_EQ(vNodes.size(), 2u);
        pnodeBusy = vNodes[0];
        pnodeBlocks = vNodes[1];
    }
    auto HeldByOtherThread = [](CNode* pnode) {
        TRY_HOLD_LOCK(pnode->cs_recvQueue, lockRecv);
        return !lockRecv;
    };
    auto RecvQueueSize = [](CNode* pnode) {
        TRY_HOLD_LOCK(pnode->cs_recvQueue, lockRecv);
        return lockRecv ? pnode->ssRecvQueue.size() : size_t(0);
    };

    std::thread sender;
    const std::string strLog = CaptureLog([&] {
        {
            HOLD_LOCK(cs_main);
            // The message thread takes up the busy peer's ping and waits for
            // the chain lock, holding that peer's queue.
            ASSERT_TRUE(peerBusy->Send("ping", Payload(uint64_t(5))));
            ASSERT_TRUE(WaitUntil([&] { return HeldByOtherThread(pnodeBusy); }));
            sender = std::thread([&] { peerBlocks->SendRaw(vchBlocks); });
            const size_t nFirst = 24 + MAX_BLOCK_SIZE;
            EXPECT_TRUE(WaitUntil([&] { return pnodeBlocks->fDisconnectRequested || RecvQueueSize(pnodeBlocks) >= nFirst; }, 30000));
            // Room for the socket thread to read on, as it did: a flood would
            // show within this pause.
            WaitUntil([&] { return static_cast<bool>(pnodeBlocks->fDisconnectRequested); }, 1000);
            ASSERT_FALSE(pnodeBlocks->fDisconnectRequested);
        }
        EXPECT_TRUE(peerBusy->WaitFor("pong"));
        EXPECT_TRUE(WaitUntil([&] {
            HOLD_LOCK(cs_main);
            return mapBlockIndex.count(vBlocks[0].GetHash()) && mapBlockIndex.count(vBlocks[1].GetHash());
        }, 60000));
        EXPECT_TRUE(peerBlocks->AnswersPing(6));
    });
    sender.join();
    EXPECT_EQ(strLog.find("flood control"), std::string::npos) << strLog.substr(0, 2000);
}

TEST_F(P2PNodeTest, ServesTheChainThroughGetBlocksAndGetData)
{
    Start();
    std::unique_ptr<CScriptedPeer> peer = ConnectedPeer();
    ASSERT_TRUE(peer->Handshake(0));
    ASSERT_TRUE(peer->Send("getblocks", Payload(CBlockLocator(), uint256(0))));
    std::vector<CInv> vInv;
    CSentMessage msg;
    while (vInv.size() < MainChain().size() && peer->WaitFor("inv", msg)) {
        std::vector<CInv> vPart;
        CDataStream ss = msg.Stream();
        ss >> vPart;
        vInv.insert(vInv.end(), vPart.begin(), vPart.end());
    }
    ASSERT_EQ(vInv.size(), MainChain().size());
    for (size_t i = 0; i < vInv.size(); i++) EXPECT_EQ(vInv[i], CInv(INV_BLOCK, MainChain()[i].GetHash())) << i;

    ASSERT_TRUE(peer->Send("getdata", Payload(vInv)));
    for (size_t i = 0; i < vInv.size(); i++) {
        ASSERT_TRUE(peer->WaitFor("block", msg)) << i;
        CBlock block;
        CDataStream ss = msg.Stream();
        ss >> block;
        EXPECT_EQ(block.GetHash(), vInv[i].hashItem) << i;
    }
}

TEST_F(P2PNodeTest, TransactionIsRelayedOnceAndOrphansWaitForTheirParent)
{
    Start();
    std::unique_ptr<CScriptedPeer> peerFrom = ConnectedPeer();
    std::unique_ptr<CScriptedPeer> peerTo = ConnectedPeer();
    ASSERT_TRUE(peerFrom->Handshake());
    ASSERT_TRUE(peerTo->Handshake());
    const CTransaction* ptxCoin = UnspentMatureCoinBase(MainChain(), static_cast<int>(MainChain().size()));
    ASSERT_NE(ptxCoin, nullptr);
    const CTransaction txParent = SpendChainFixtureOutput(*ptxCoin, 0, MainChain().back().nTime);
    const CTransaction txChild = SpendChainFixtureOutput(txParent, 0, MainChain().back().nTime);

    // The child first: an orphan until its parent comes.
    ASSERT_TRUE(peerFrom->Send("tx", Payload(txChild)));
    ASSERT_TRUE(WaitUntil([&] {
        HOLD_LOCK(cs_main);
        return mapOrphanTransactions.count(txChild.GetHash()) > 0;
    }));
    ASSERT_TRUE(peerFrom->Send("tx", Payload(txParent)));

    // The other peer hears of both once (trickled) and can fetch them.
    std::vector<CInv> vAnnounced;
    CSentMessage msg;
    while (vAnnounced.size() < 2 && peerTo->WaitFor("inv", msg, 15000)) {
        std::vector<CInv> vPart;
        CDataStream ss = msg.Stream();
        ss >> vPart;
        vAnnounced.insert(vAnnounced.end(), vPart.begin(), vPart.end());
    }
    ASSERT_EQ(vAnnounced.size(), 2u);
    EXPECT_EQ(std::count(vAnnounced.begin(), vAnnounced.end(), CInv(INV_TX, txParent.GetHash())), 1);
    EXPECT_EQ(std::count(vAnnounced.begin(), vAnnounced.end(), CInv(INV_TX, txChild.GetHash())), 1);
    ASSERT_TRUE(peerTo->Send("getdata", Payload(std::vector<CInv>{CInv(INV_TX, txParent.GetHash())})));
    ASSERT_TRUE(peerTo->WaitFor("tx", msg));
    EXPECT_EQ(msg.vchPayload, Payload(txParent));
    {
        HOLD_LOCK(cs_main);
        EXPECT_TRUE(mapOrphanTransactions.empty());
        HOLD_LOCK(mempool.cs_pool);
        EXPECT_EQ(mempool.mapPoolTx.size(), 2u);
    }

    // Sent again, nothing is announced again; the sender never hears of them.
    ASSERT_TRUE(peerFrom->Send("tx", Payload(txParent)));
    EXPECT_FALSE(peerTo->WaitFor("inv", 1500));
    EXPECT_EQ(std::count(peerFrom->vReceived.begin(), peerFrom->vReceived.end(), "inv"), 0);
}

TEST_F(P2PNodeTest, PingAndCheckpointRelay)
{
    CKey keyMaster;
    keyMaster.MakeNewKey(false);
    const std::string strMasterSaved = CSyncCheckpoint::strMasterPubKey;
    CSyncCheckpoint::strMasterPubKey = HexStr(keyMaster.GetPubKey().Raw());
    Start();
    std::unique_ptr<CScriptedPeer> peerFrom = ConnectedPeer();
    std::unique_ptr<CScriptedPeer> peerTo = ConnectedPeer();
    ASSERT_TRUE(peerFrom->Handshake());
    ASSERT_TRUE(peerTo->Handshake());

    ASSERT_TRUE(peerFrom->Send("ping", Payload(uint64_t(0x1122334455667788ULL))));
    CSentMessage msg;
    ASSERT_TRUE(peerFrom->WaitFor("pong", msg));
    EXPECT_EQ(msg.vchPayload, Payload(uint64_t(0x1122334455667788ULL)));

    SyncCheckpointPayload payload;
    payload.hashCheckpointBlock = MainChain()[20].GetHash();
    CSyncCheckpoint checkpoint;
    checkpoint.vchPayload = Payload(payload);
    ASSERT_TRUE(keyMaster.Sign(Hash(checkpoint.vchPayload.begin(), checkpoint.vchPayload.end()), checkpoint.vchSignature));
    ASSERT_TRUE(peerFrom->Send("checkpoint", Payload(checkpoint)));
    ASSERT_TRUE(peerTo->WaitFor("checkpoint", msg));
    EXPECT_EQ(msg.vchPayload, Payload(checkpoint));
    {
        HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
        EXPECT_EQ(Checkpoints::hashSyncCheckpoint, payload.hashCheckpointBlock);
    }
    EXPECT_FALSE(peerFrom->WaitFor("checkpoint", 300)); // the sender has it
    node.reset();
    CSyncCheckpoint::strMasterPubKey = strMasterSaved;
}

TEST_F(P2PNodeTest, StopNodeEndsEveryThreadAndSavesTheAddressBook)
{
    Start();
    std::unique_ptr<CScriptedPeer> peer = ConnectedPeer();
    ASSERT_TRUE(peer->Handshake());
    const boost::filesystem::path pathPeers = GetDataDir() / "peers.dat";
    boost::filesystem::remove(pathPeers);

    const auto tStart = std::chrono::steady_clock::now();
    std::string strLog = CaptureLog([&] { node->Stop(); });
    const auto nMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - tStart).count();
    EXPECT_LT(nMillis, 20000);
    for (int i = 0; i < THREAD_MAX; i++) EXPECT_EQ(vnThreadsRunning[i], 0) << i;
    EXPECT_EQ(NetThreadsAlive(), 0);
    EXPECT_EQ(strLog.find("still running"), std::string::npos) << strLog;
    for (const char* pszExit : {"ThreadSocketHandler exited", "ThreadMessageHandler exited", "ThreadOpenConnections exited",
                                "ThreadDumpAddress exited", "Flushed 0 addresses"})
        EXPECT_NE(strLog.find(pszExit), std::string::npos) << pszExit << "\n" << strLog;
    EXPECT_TRUE(boost::filesystem::exists(pathPeers));
    EXPECT_EQ(PeerCount(), 0u); // freed
}

TEST_F(P2PNodeTest, ConnectsToTheConnectDestinationsAndOneShots)
{
    unsigned short nPortConnect = 0, nPortOneShot = 0;
    const int fdConnect = ListenOnLoopback(nPortConnect);
    const int fdOneShot = ListenOnLoopback(nPortOneShot);
    mapMultiArgs["-connect"] = {strprintf("127.0.0.1:%u", nPortConnect)};
    AddOneShot(strprintf("127.0.0.1:%u", nPortOneShot));
    const int64_t nBefore = GetTime();
    Start({{"-connect", strprintf("127.0.0.1:%u", nPortConnect)}});

    auto Accept = [](int fdListen) {
        struct pollfd pfd = {fdListen, POLLIN, 0};
        if (poll(&pfd, 1, 10000) != 1) return -1;
        return accept(fdListen, nullptr, nullptr);
    };
    // The far ends of the node's outbound connections, driven like inbound ones.
    const int fdOne = Accept(fdOneShot);
    const int fdCon = Accept(fdConnect);
    ASSERT_GE(fdOne, 0);
    ASSERT_GE(fdCon, 0);
    std::unique_ptr<CScriptedPeer> peerOneShot = CScriptedPeer::Wrap(fdOne);
    std::unique_ptr<CScriptedPeer> peerConnect = CScriptedPeer::Wrap(fdCon);

    // An outbound peer's "version" comes first, with the local clock.
    CSentMessage msg;
    ASSERT_TRUE(peerConnect->Next(msg));
    ASSERT_EQ(msg.strCommand, "version");
    EXPECT_GE(CVersionFields::Read(msg).nTime, nBefore);
    EXPECT_LE(CVersionFields::Read(msg).nTime, GetTime());
    ASSERT_TRUE(peerConnect->Send("version", VersionPayload()));
    ASSERT_TRUE(peerConnect->WaitFor("verack"));
    ASSERT_TRUE(peerConnect->WaitFor("getaddr"));

    // The one-shot peer is asked for addresses and dropped after its answer.
    ASSERT_TRUE(peerOneShot->WaitFor("version"));
    ASSERT_TRUE(peerOneShot->Send("version", VersionPayload()));
    ASSERT_TRUE(peerOneShot->WaitFor("getaddr"));
    ASSERT_TRUE(peerOneShot->Send("addr", Payload(std::vector<CAddress>())));
    EXPECT_TRUE(peerOneShot->WaitClosed());
    EXPECT_FALSE(peerConnect->WaitClosed(300));
    close(fdConnect);
    close(fdOneShot);
}

TEST(AddedNodesTest, NamesThatDoNotResolveYetAreLookedUpAgain)
{
    std::vector<CNetAddr> vIP;
    if (!LookupHost("localhost", vIP)) GTEST_SKIP() << "the resolver does not know localhost here";
    const bool fNameLookupSaved = fNameLookup;
    fNameLookup = false;
    CAddedNodes nodes({"localhost:5000", "127.0.0.1:5001"});
    nodes.Resolve();
    ASSERT_EQ(nodes.Unconnected().size(), 1u); // the name waits for name lookups
    fNameLookup = true;
    nodes.Resolve();
    const std::vector<std::vector<CService>> vEntries = nodes.Unconnected();
    ASSERT_EQ(vEntries.size(), 2u);
    EXPECT_EQ(vEntries[0][0].GetPort(), 5000);

    // An entry with a listed peer among its addresses is connected already.
    CNode* pnode = ListTestPeer("127.0.0.1:5001");
    EXPECT_EQ(nodes.Unconnected().size(), 1u);
    UnlistTestPeer(pnode);
    fNameLookup = fNameLookupSaved;
}
