// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// What one hostile peer can cost a node started with StartNode in this
// process: memory, log bytes, time of the message thread and the peer's
// connection, each measured through a raw socket on 127.0.0.1.

#include "net.h"

#include "main.h"
#include "main_orphans.h"

#include "test/chain_fixture.h"
#include "test/net_fixture.h"
#include "test/test_util.h"

#include <gtest/gtest.h>

#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_TEST_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUORVANE_TEST_ASAN 1
#endif
#ifdef QUORVANE_TEST_ASAN
// The sanitizer runtime provides this; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Bytes the process has allocated and not freed: what a peer's state costs,
// unlike the resident size, which keeps what the allocator holds in reserve.
size_t HeapBytesInUse()
{
#ifdef QUORVANE_TEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

const std::vector<CBlock>& MainChain()
{
    static const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    return vBlocks;
}

size_t CountOf(const std::string& str, const std::string& strPart)
{
    size_t nCount = 0;
    for (size_t nPos = str.find(strPart); nPos != std::string::npos; nPos = str.find(strPart, nPos + 1)) nCount++;
    return nCount;
}

class P2PCostTest : public ::testing::Test
{
protected:
    std::unique_ptr<CNetChainFixture> chain;
    std::unique_ptr<CRecordingWallet> wallet;
    std::unique_ptr<CStartedNode> node;

    void SetUp() override
    {
        ResetNetState();
        chain.reset(new CNetChainFixture("p2p-cost"));
        wallet.reset(new CRecordingWallet());
    }
    void TearDown() override
    {
        node.reset();
        wallet.reset();
        chain.reset();
        ResetNetState();
        mapArgs.erase("-maxreceivebuffer");
        SetMockTime(0);
    }

    void Start(const std::vector<std::pair<std::string, std::string>>& vOptions = {})
    {
        node.reset(new CStartedNode(vOptions));
    }
    std::unique_ptr<CScriptedPeer> HandshakenPeer(uint64_t nNonce = 0x0102030405060708ULL)
    {
        std::unique_ptr<CScriptedPeer> peer = CScriptedPeer::Connect(node->nPort);
        if (!peer->Handshake(0, nNonce)) throw std::runtime_error("handshake failed");
        return peer;
    }
    std::vector<std::unique_ptr<CScriptedPeer>> HandshakenPeers(size_t nPeers, uint64_t nFirstNonce)
    {
        std::vector<std::unique_ptr<CScriptedPeer>> vPeers;
        for (size_t i = 0; i < nPeers; i++) vPeers.push_back(HandshakenPeer(nFirstNonce + i));
        return vPeers;
    }
    // A block message of the largest size but for its last byte.
    static Bytes UnfinishedBlockMessage()
    {
        Bytes vch = FramedMessage("block", Bytes(MAX_BLOCK_SIZE, 0x42));
        vch.pop_back();
        return vch;
    }
    // One thread for each peer that sends it vch, however long the node takes.
    static std::vector<std::thread> SendToEach(std::vector<std::unique_ptr<CScriptedPeer>>& vPeers, const Bytes& vch)
    {
        std::vector<std::thread> vSenders;
        for (std::unique_ptr<CScriptedPeer>& peer : vPeers) vSenders.emplace_back([&peer, &vch] { peer->SendRaw(vch); });
        return vSenders;
    }
    // Whether the peer still has its messages read: a ping gets its pong.
    static bool Answers(CScriptedPeer& peer, uint64_t nNonce, int nMillis = 10000) { return peer.AnswersPing(nNonce, nMillis); }
    static size_t PeerCount()
    {
        HOLD_LOCK(cs_vNodes);
        return vNodes.size();
    }
    // Slow readers (or senders), one and then ten, hold their share while an
    // honest peer downloads and another relays a block.
    void ServeHonestPeersWhileSlowPeersHold(bool fSlowSenders);
};

// Blocks of the given sizes on the tip, in order; their inventory items.
std::vector<CInv> AddLargeBlocks(const std::vector<unsigned int>& vSizes)
{
    std::vector<CInv> vInv;
    for (size_t i = 0; i < vSizes.size(); i++) {
        CBlock block = LargeChainFixtureBlock(vSizes[i], 10 + static_cast<int>(i));
        vInv.push_back(CInv(INV_BLOCK, block.GetHash()));
        HOLD_LOCK(cs_main);
        if (!ProcessBlock(nullptr, &block)) throw std::runtime_error("large block refused");
    }
    return vInv;
}

// A transaction of nInputs inputs that spend transactions nobody has.
CTransaction OrphanWithInputs(int nInputs, uint32_t nSeed)
{
    CTransaction tx;
    tx.nTime = MainChain().back().nTime;
    for (int i = 0; i < nInputs; i++) {
        uint256 hash;
        uint32_t* pn = reinterpret_cast<uint32_t*>(hash.begin());
        pn[0] = nSeed;
        pn[1] = static_cast<uint32_t>(i) + 1;
        pn[2] = 0x5eed;
        tx.vin.emplace_back(COutPoint(hash, 0));
    }
    tx.vout.emplace_back(UNITS_PER_COIN, ChainFixturePayScript());
    return tx;
}

} // namespace

// A message as large as the largest valid block arrives whatever the receive
// option says; a peer that queues more than that is still dropped.
TEST_F(P2PCostTest, BlockSizedMessageArrivesAndMoreIsAFlood)
{
    const size_t nBlockMessage = MAX_BLOCK_SIZE; // the payload of the largest valid block
    struct Case
    {
        const char* pszReceiveBuffer;
        size_t nPayload;
        size_t nSent; // of header and payload
        bool fKept;
    };
    const Case vCases[] = {
        {"5000", nBlockMessage, 24 + nBlockMessage, true},
        {"1", nBlockMessage, 24 + nBlockMessage, true},
        {"5000", 12000000, 24 + nBlockMessage + 70000, false},
    };
    for (const Case& test : vCases) {
        SCOPED_TRACE(test.pszReceiveBuffer + std::string(" ") + std::to_string(test.nPayload));
        Start({{"-maxreceivebuffer", test.pszReceiveBuffer}});
        std::unique_ptr<CScriptedPeer> peer = HandshakenPeer();
        Bytes vch = FramedMessage("bigthing", Bytes(test.nPayload, 0x42));
        vch.resize(test.nSent);
        bool fSent = false;
        const std::string strLog = CaptureLog([&] {
            fSent = peer->SendRaw(vch);
            if (test.fKept) {
                EXPECT_TRUE(Answers(*peer, 7, 20000));
            } else {
                EXPECT_TRUE(peer->WaitClosed(20000));
            }
        });
        EXPECT_EQ(strLog.find("flood control disconnect") == std::string::npos, test.fKept) << strLog.substr(0, 2000);
        if (test.fKept) {
            EXPECT_TRUE(fSent);
        }
        peer.reset();
        node.reset();
    }
}

// A payload whose checksum fails goes whole: nested headers inside it, each
// claiming the rest of the buffer, are not hashed again, and the message thread
// keeps serving others.
TEST_F(P2PCostTest, PayloadWithABadChecksumIsConsumedWhole)
{
    Start();
    std::unique_ptr<CScriptedPeer> peer = HandshakenPeer();
    const size_t nPayload = 1000000;
    Bytes vchPayload;
    while (vchPayload.size() + 24 <= nPayload) {
        CMessageHeader hdr("tx", static_cast<unsigned int>(nPayload - vchPayload.size() - 24));
        hdr.nChecksum = 0xdeadbeef;
        CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
        ss << hdr;
        const Bytes vchHeader = StreamBytes(ss);
        vchPayload.insert(vchPayload.end(), vchHeader.begin(), vchHeader.end());
    }
    vchPayload.resize(nPayload, 0);
    Bytes vch = FramedMessage("tx", vchPayload);
    vch[CMessageHeader::CHECKSUM_OFFSET] ^= 0xff;

    std::string strLog = CaptureLog([&] {
        const auto tStart = std::chrono::steady_clock::now();
        ASSERT_TRUE(peer->SendRaw(vch));
        // Others are served meanwhile, and so is the sender.
        std::unique_ptr<CScriptedPeer> peerHonest = CScriptedPeer::Connect(node->nPort);
        EXPECT_TRUE(peerHonest->Send("version", VersionPayload(0, 99)) && peerHonest->WaitFor("verack", 5000));
        EXPECT_TRUE(Answers(*peer, 8, 5000));
        const auto nMillis =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - tStart).count();
        std::fprintf(stderr, "nested headers of %zu bytes: answered after %lld ms\n", nPayload,
                     static_cast<long long>(nMillis));
    });
    EXPECT_EQ(CountOf(strLog, "CHECKSUM ERROR"), 1u);
}

// A malformed message costs one short line, the lines of one peer are rate
// limited with a count of those left out, and a peer that keeps sending
// messages that do not decode is dropped.
TEST_F(P2PCostTest, LogLinesOfAPeerAreShortAndRateLimited)
{
    Start();
    const int nMessages = 2000;
    Bytes vchBadChecksum = FramedMessage("ping", Payload(uint64_t(1)));
    vchBadChecksum[CMessageHeader::CHECKSUM_OFFSET] ^= 0xff;
    Bytes vchOversized = FramedMessage("ping");
    vchOversized[CMessageHeader::MESSAGE_SIZE_OFFSET + 3] = 0x7f;
    Bytes vchGarbage = vchBadChecksum;
    vchGarbage.insert(vchGarbage.begin(), 30, 0x55);
    struct Case
    {
        const char* pszWhat;
        Bytes vchEach;
        bool fDropped;
    };
    const Case vCases[] = {
        {"bad checksum", vchBadChecksum, false},
        {"oversized header", vchOversized, false},
        {"garbage before a message", vchGarbage, false},
        {"empty tx", FramedMessage("tx"), true},
        {"tx cut short", FramedMessage("tx", Bytes(10, 1)), true},
    };
    uint64_t nNonce = 100;
    for (const Case& test : vCases) {
        SCOPED_TRACE(test.pszWhat);
        std::unique_ptr<CScriptedPeer> peer = HandshakenPeer(++nNonce);
        Bytes vch;
        for (int i = 0; i < nMessages; i++) vch.insert(vch.end(), test.vchEach.begin(), test.vchEach.end());
        std::string strLog = CaptureLog([&] {
            peer->SendRaw(vch);
            if (test.fDropped) {
                EXPECT_TRUE(peer->WaitClosed());
            } else {
                EXPECT_TRUE(Answers(*peer, ++nNonce));
            }
        });
        EXPECT_LT(strLog.size(), 4000u) << strLog.substr(0, 4000);
        EXPECT_EQ(strLog.find("exception encountered"), std::string::npos) << strLog.substr(0, 2000);
        if (test.fDropped) continue;

        // Once the window has passed, the count of those left out is written:
        // at the end of the window or before the next line, whichever comes first.
        strLog = CaptureLog([&] {
            SetMockTime(GetTime() + 61);
            peer->SendRaw(test.vchEach);
            EXPECT_TRUE(Answers(*peer, ++nNonce));
        });
        EXPECT_NE(strLog.find("and its address group left out"), std::string::npos) << strLog.substr(0, 2000);
    }
    // A peer's first failures are still logged, once each and without a call
    // stack, once the window its address spent on the connections before has
    // ended.
    SetMockTime(GetTime() + PEER_LOG_WINDOW);
    std::unique_ptr<CScriptedPeer> peer = HandshakenPeer(++nNonce);
    const std::string strLog = CaptureLog([&] {
        peer->Send("tx");
        EXPECT_TRUE(Answers(*peer, ++nNonce));
    });
    EXPECT_EQ(CountOf(strLog, "normally caused by a message being shorter than its stated length"), 1u) << strLog;
    EXPECT_EQ(CountOf(strLog, "ProcessMessage(tx, 0 bytes) FAILED"), 1u) << strLog;
    EXPECT_EQ(strLog.find("exception encountered"), std::string::npos) << strLog;
}

// A peer that connects again and again, sending messages that do not decode
// or nothing at all, costs the log within a window what one connection may:
// the accept, close and disconnect lines count against its address too.
TEST_F(P2PCostTest, LogOfAReconnectingPeerIsBoundedAcrossConnections)
{
    Start();
    Bytes vchBadChecksum = FramedMessage("ping", Payload(uint64_t(1)));
    vchBadChecksum[CMessageHeader::CHECKSUM_OFFSET] ^= 0xff;
    Bytes vchUndecodable;
    for (int i = 0; i < 10; i++) vchUndecodable.insert(vchUndecodable.end(), vchBadChecksum.begin(), vchBadChecksum.end());
    const int nWithMessages = 100, nBare = 300;
    uint64_t nNonce = 900;
    const std::string strLog = CaptureLog([&] {
        for (int i = 0; i < nWithMessages; i++) {
            std::unique_ptr<CScriptedPeer> peer = HandshakenPeer(++nNonce);
            EXPECT_TRUE(peer->SendRaw(vchUndecodable));
            EXPECT_TRUE(Answers(*peer, ++nNonce));
        }
        for (int i = 0; i < nBare; i++) CScriptedPeer::Connect(node->nPort);
        // Connections are accepted in order: once this one answers, the node
        // has seen every one before it.
        std::unique_ptr<CScriptedPeer> peer = HandshakenPeer(++nNonce);
        EXPECT_TRUE(Answers(*peer, ++nNonce));
        peer.reset();
        EXPECT_TRUE(WaitUntil([] { return PeerCount() == 0; }, 60000));
    });
    // The node's own lines (its threads starting, the address file) aside.
    size_t nPeerLines = 0;
    std::istringstream lines(strLog);
    for (std::string strLine; std::getline(lines, strLine);)
        if (strLine.rfind("Thread", 0) != 0 && strLine.rfind("Flushed ", 0) != 0) nPeerLines++;
    EXPECT_LE(nPeerLines, static_cast<size_t>(PEER_LOG_LINES)) << strLog.substr(0, 4000);
    // The window's end writes the count of all the connections' lines left out.
    const std::string strCount = CaptureLog([&] {
        SetMockTime(GetTime() + PEER_LOG_WINDOW);
        ReportPeerLogLinesLeftOut();
    });
    const size_t nPos = strCount.find(" more lines from peers at 127.0.0.1 and its address group left out");
    ASSERT_NE(nPos, std::string::npos) << strCount;
    EXPECT_GE(std::stoi(strCount.substr(0, nPos)), 2 * (nWithMessages + nBare)) << strCount;
}

// Whatever the handling of a peer's messages logs, validation included, goes
// against the peer's limit: a flood of refused messages costs a few lines and,
// once the window has ended, one line with the count of those left out.
TEST_F(P2PCostTest, RefusalsOfAPeerAreRateLimitedInTheLog)
{
    Start();
    const int nMessages = 1000;
    CTransaction txLateLock = OrphanWithInputs(1, 1);
    txLateLock.nLockTime = 0x80000000U;
    CTransaction txSpendsTwice = OrphanWithInputs(1, 2);
    txSpendsTwice.vin.push_back(txSpendsTwice.vin[0]);
    struct Case
    {
        const char* pszWhat;
        Bytes vchEach;
        const char* pszLine; // what handling one of them logs today
    };
    const Case vCases[] = {
        {"lock time past 2038", FramedMessage("tx", Payload(txLateLock)), "not accepting nLockTime beyond 2038 yet"},
        {"input spent twice", FramedMessage("tx", Payload(txSpendsTwice)), "CheckTransaction failed"},
        {"block we have", FramedMessage("block", Payload(MainChain().back())), "already have block"},
    };
    uint64_t nNonce = 600;
    for (const Case& test : vCases) {
        SCOPED_TRACE(test.pszWhat);
        std::unique_ptr<CScriptedPeer> peer = HandshakenPeer(++nNonce);
        // One message alone is refused with its line.
        std::string strLog = CaptureLog([&] {
            peer->SendRaw(test.vchEach);
            EXPECT_TRUE(Answers(*peer, ++nNonce));
        });
        EXPECT_EQ(CountOf(strLog, test.pszLine), 1u) << strLog;

        Bytes vch;
        for (int i = 0; i < nMessages; i++) vch.insert(vch.end(), test.vchEach.begin(), test.vchEach.end());
        strLog = CaptureLog([&] {
            EXPECT_TRUE(peer->SendRaw(vch));
            EXPECT_TRUE(Answers(*peer, ++nNonce, 30000));
        });
        std::fprintf(stderr, "%s: %zu bytes sent, %zu bytes logged (%.4f per byte sent)\n", test.pszWhat, vch.size(),
                     strLog.size(), static_cast<double>(strLog.size()) / static_cast<double>(vch.size()));
        EXPECT_LE(CountOf(strLog, "\n"), static_cast<size_t>(PEER_LOG_LINES) + 1) << strLog.substr(0, 4000);

        // The window ends without another line of the peer: the count comes alone.
        strLog = CaptureLog([&] {
            SetMockTime(GetTime() + PEER_LOG_WINDOW);
            EXPECT_TRUE(Answers(*peer, ++nNonce));
        });
        const size_t nPos = strLog.find(" more lines from peers at ");
        ASSERT_NE(nPos, std::string::npos) << strLog;
        const size_t nStart = strLog.rfind('\n', nPos) == std::string::npos ? 0 : strLog.rfind('\n', nPos) + 1;
        EXPECT_GE(std::stoi(strLog.substr(nStart, nPos - nStart)), nMessages - PEER_LOG_LINES) << strLog;
        EXPECT_EQ(CountOf(strLog, "and its address group left out"), 1u) << strLog;
    }
}

// What a peer's "version" leaves in its record and in getpeerinfo is bounded.
TEST_F(P2PCostTest, UserAgentIsCutToItsBound)
{
    Start();
    const struct
    {
        size_t nLength;
        size_t nKept;
    } vCases[] = {{MAX_SUBVERSION_LENGTH, MAX_SUBVERSION_LENGTH}, {MAX_SUBVERSION_LENGTH + 1, MAX_SUBVERSION_LENGTH},
                  {4000000, MAX_SUBVERSION_LENGTH}};
    uint64_t nNonce = 500;
    for (const auto& test : vCases) {
        SCOPED_TRACE(test.nLength);
        std::unique_ptr<CScriptedPeer> peer = CScriptedPeer::Connect(node->nPort);
        const std::string strAgent(test.nLength, 'a');
        ASSERT_TRUE(peer->Send("version", VersionPayload(0, ++nNonce, strAgent)));
        ASSERT_TRUE(peer->WaitFor("verack"));
        ASSERT_TRUE(Answers(*peer, ++nNonce));
        {
            HOLD_LOCK(cs_vNodes);
            ASSERT_EQ(vNodes.size(), 1u);
            CNodeStats stats;
            vNodes[0]->copyStats(stats);
            EXPECT_EQ(stats.strPeerUserAgent, strAgent.substr(0, test.nKept));
        }
        peer.reset();
        ASSERT_TRUE(WaitUntil([] { return PeerCount() == 0; }));
    }
}

// Orphans are bounded by the memory they take, and a peer's orphans go with it.
TEST_F(P2PCostTest, OrphanTransactionsAreBoundedInMemory)
{
    Start();
    std::unique_ptr<CScriptedPeer> peer = HandshakenPeer();
    const size_t nHeapBefore = HeapBytesInUse();
    const int nOrphans = 1500;
    // Sent in batches, so that the receive queue stays small beside what is measured.
    for (int nBatch = 0; nBatch < nOrphans / 100; nBatch++) {
        Bytes vch;
        for (int i = nBatch * 100; i < (nBatch + 1) * 100; i++) {
            const CTransaction tx = OrphanWithInputs(120, static_cast<uint32_t>(i));
            ASSERT_LE(::GetSerializeSize(tx, SERTYPE_NETWORK, PROTOCOL_VERSION), MAX_ORPHAN_TX_SIZE);
            const Bytes vchMsg = FramedMessage("tx", Payload(tx));
            vch.insert(vch.end(), vchMsg.begin(), vchMsg.end());
        }
        CQuietLog quiet;
        ASSERT_TRUE(peer->SendRaw(vch));
        ASSERT_TRUE(Answers(*peer, 9 + static_cast<uint64_t>(nBatch), 30000));
    }
    size_t nHeld = 0;
    {
        HOLD_LOCK(cs_main);
        nHeld = mapOrphanTransactions.size();
    }
    const size_t nGrowth = HeapBytesInUse() - std::min(HeapBytesInUse(), nHeapBefore);
    std::fprintf(stderr, "%d orphans of 120 inputs sent: %zu held, heap grew by %zu bytes\n", nOrphans, nHeld, nGrowth);
    EXPECT_GT(nHeld, 0u);
    EXPECT_LT(nGrowth, 12u * 1000 * 1000);

    // They do not outlive the connection.
    peer.reset();
    EXPECT_TRUE(WaitUntil([] {
        HOLD_LOCK(cs_main);
        return mapOrphanTransactions.empty();
    }));
}

// A peer's pending requests are bounded, so that many peers announcing the
// same hashes cost little.
TEST_F(P2PCostTest, RequestSchedulesOfAllPeersStaySmall)
{
    Start();
    std::vector<CInv> vInv;
    for (uint32_t i = 0; i < 50000; i++) {
        uint256 hash;
        uint32_t* pn = reinterpret_cast<uint32_t*>(hash.begin());
        pn[0] = i;
        pn[1] = 0xa11;
        vInv.emplace_back(INV_TX, hash);
    }
    std::vector<Bytes> vMessages;
    for (size_t nStart = 0; nStart < vInv.size(); nStart += 1000)
        vMessages.push_back(FramedMessage("inv", Payload(std::vector<CInv>(vInv.begin() + nStart, vInv.begin() + nStart + 1000))));
    std::vector<std::unique_ptr<CScriptedPeer>> vPeers;
    auto Announce = [&](uint64_t nNonce) {
        vPeers.push_back(HandshakenPeer(nNonce));
        for (size_t n = 0; n < vMessages.size(); n++) {
            ASSERT_TRUE(vPeers.back()->SendRaw(vMessages[n]));
            if (n % 10 == 9) {
                ASSERT_TRUE(Answers(*vPeers.back(), nNonce * 100 + n, 30000));
            }
        }
    };
    // The first peer warms up what all peers share (the request times, caches);
    // what the others add is the cost of a peer.
    Announce(1000);
    const size_t nHeapBefore = HeapBytesInUse();
    const int nPeers = 5;
    for (int i = 1; i <= nPeers; i++) Announce(1000 + static_cast<uint64_t>(i));
    size_t nScheduled = 0;
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(cs_vNodes);
        for (CNode* pnode : vNodes) nScheduled += pnode->mapAskSchedule.size();
    }
    const size_t nGrowth = HeapBytesInUse() - std::min(HeapBytesInUse(), nHeapBefore);
    std::fprintf(stderr, "%d peers announcing 50000 hashes: %zu requests scheduled, heap grew by %zu bytes\n", nPeers,
                 nScheduled, nGrowth);
    // An entry of a schedule and its share of the request times take about 131
    // bytes; with every one of the 125 connection slots doing the same, the
    // schedules must stay within a few tens of MB. (The heap figure above is
    // for the record only: caches and queues shared by all peers blur it.)
    const size_t nEntryBytes = 131, nSlots = 125;
    EXPECT_GT(nScheduled, 0u);
    EXPECT_LE(nScheduled * nEntryBytes * nSlots / (nPeers + 1), 40u * 1000 * 1000);
}

namespace {

// A wallet that, each time SendMessages asks it to rebroadcast (before that
// peer's inventory goes out), notes the longest inventory queue of any peer
// and the heap then, and counts the times.
class CQueueWatchingWallet : public CRecordingWallet
{
public:
    std::atomic<size_t> nLongestQueue{0};
    std::atomic<size_t> nLargestHeap{0};
    std::atomic<size_t> nLooks{0};

    void ResendWalletTransactions(bool) override
    {
        {
            HOLD_LOCK(cs_vNodes);
            for (CNode* pnode : vNodes) {
                HOLD_LOCK(pnode->cs_invQueue);
                nLongestQueue = std::max(nLongestQueue.load(), pnode->vInvQueue.size());
            }
        }
        nLargestHeap = std::max(nLargestHeap.load(), HeapBytesInUse());
        nLooks++;
    }
    // Waits for a look after this call: the pong that came before it was queued
    // in a pass whose inventory had not gone out yet.
    bool LooksAgain()
    {
        const size_t nSeen = nLooks;
        return WaitUntil([&] { return nLooks > nSeen; }, 60000);
    }
};

} // namespace

// A peer that repeats "getblocks" faster than the node sends its answers gets
// each block queued once, however many requests wait in its receive queue,
// and other peers are still served meanwhile.
TEST_F(P2PCostTest, GetBlocksFloodQueuesEachBlockOnce)
{
    CQueueWatchingWallet* watcher = new CQueueWatchingWallet();
    wallet.reset(watcher);
    Start();
    std::unique_ptr<CScriptedPeer> peer = HandshakenPeer();
    const int nRequests = 20000;
    const Bytes vchEach = FramedMessage("getblocks", Payload(CBlockLocator(), uint256(0)));
    Bytes vch;
    for (int i = 0; i < nRequests; i++) vch.insert(vch.end(), vchEach.begin(), vchEach.end());
    // The node answers with "inv" messages the peer does not read: its kernel
    // buffer keeps them.
    const size_t nHeapBefore = HeapBytesInUse();
    watcher->nLargestHeap = nHeapBefore;
    std::thread threadSend([&] { peer->SendRaw(vch); });
    const auto tStart = std::chrono::steady_clock::now();
    std::unique_ptr<CScriptedPeer> peerHonest = HandshakenPeer(0x77);
    const auto nHandshakeMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - tStart).count();
    threadSend.join();
    EXPECT_TRUE(Answers(*peer, 31, 60000));
    EXPECT_TRUE(watcher->LooksAgain());
    std::fprintf(stderr,
                 "%d getblocks (%zu bytes): longest inventory queue %zu, heap grew by up to %zu bytes, "
                 "an honest handshake took %lld ms\n",
                 nRequests, vch.size(), watcher->nLongestQueue.load(), watcher->nLargestHeap - nHeapBefore,
                 static_cast<long long>(nHandshakeMillis));
    EXPECT_LE(watcher->nLongestQueue, MainChain().size());
    EXPECT_LT(watcher->nLargestHeap - nHeapBefore, 20u * 1000 * 1000);
}

// However many different "getblocks" a peer sends faster than the answers go
// out, each from another point of a long chain and with another stop, its
// inventory queue holds at most MAX_INV_QUEUE items, a few answers' worth.
TEST_F(P2PCostTest, GetBlocksFloodFromManyPointsKeepsTheQueueBounded)
{
    chain.reset();
    chain.reset(new CNetChainFixture("p2p-cost-long", CHAIN_FIXTURE_LONG));
    const std::vector<CBlock>& vLong = chain->vBlocks;
    CQueueWatchingWallet* watcher = new CQueueWatchingWallet();
    wallet.reset(watcher);
    Start();
    std::unique_ptr<CScriptedPeer> peer = HandshakenPeer();
    // Locators from every 50th height, with no stop, a stop far on, or the
    // tip as stop; each round of them repeated.
    std::vector<Bytes> vRequests;
    for (size_t nFrom = 0; nFrom + 1 < vLong.size(); nFrom += 50) {
        const CBlockLocator locator = ChainFixtureLocatorAt(static_cast<int>(nFrom));
        for (const uint256& hashStop : {uint256(0), vLong[std::min(nFrom + 1000, vLong.size() - 1)].GetHash(),
                                        vLong.back().GetHash()})
            vRequests.push_back(FramedMessage("getblocks", Payload(locator, hashStop)));
    }
    Bytes vch;
    for (int nRound = 0; nRound < 20; nRound++)
        for (const Bytes& vchEach : vRequests) vch.insert(vch.end(), vchEach.begin(), vchEach.end());
    ASSERT_TRUE(peer->SendRaw(vch));
    EXPECT_TRUE(Answers(*peer, 32, 60000));
    EXPECT_TRUE(watcher->LooksAgain());
    std::fprintf(stderr, "%zu getblocks (%zu bytes) from %zu points: longest inventory queue %zu\n",
                 vRequests.size() * 20, vch.size(), vRequests.size() / 3, watcher->nLongestQueue.load());
    EXPECT_LE(watcher->nLongestQueue, MAX_INV_QUEUE);
    // The flood did fill it: the bound, not a quiet pass, kept it small.
    EXPECT_GE(watcher->nLongestQueue, 500u);
}

// A peer that floods the node with getdata for small blocks and reads every
// answer gets a share of each pass: another peer's handshake is answered after
// a few of the flooder's turns, not after a send buffer's worth of blocks
// (thousands) per pass.
TEST_F(P2PCostTest, FloodOfCheapRequestsLeavesOthersTheirTurn)
{
    Start();
    const size_t nRequests = 50000;
    std::vector<CInv> vInv;
    for (size_t i = 0; i < nRequests; i++) vInv.push_back(CInv(INV_BLOCK, MainChain()[i % MainChain().size()].GetHash()));
    std::unique_ptr<CScriptedPeer> peerFlood = HandshakenPeer(701);
    std::atomic<size_t> nAnswers{0};
    std::thread reader([&] {
        CSentMessage msg;
        while (nAnswers < nRequests && peerFlood->WaitFor("block", msg, 30000)) nAnswers++;
    });
    CQuietLog quiet;
    ASSERT_TRUE(peerFlood->Send("getdata", Payload(vInv)));
    ASSERT_TRUE(WaitUntil([&] { return nAnswers > 0; }));

    const size_t nBefore = nAnswers;
    const auto tStart = std::chrono::steady_clock::now();
    std::unique_ptr<CScriptedPeer> peerHonest = CScriptedPeer::Connect(node->nPort);
    const bool fAnswered = peerHonest->Send("version", VersionPayload(0, 702)) && peerHonest->WaitFor("verack", 30000);
    const size_t nDuring = nAnswers - nBefore;
    const auto nMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - tStart).count();
    std::fprintf(stderr, "getdata of %zu small blocks: handshake answered after %lld ms and %zu of the flooder's blocks\n",
                 nRequests, static_cast<long long>(nMillis), nDuring);
    EXPECT_TRUE(fAnswered);
    // Fifty turns' shares at most, however loaded the machine.
    EXPECT_LT(nDuring, 2500u);
    reader.join();
    EXPECT_EQ(nAnswers, nRequests);
}

// The unread sizes of all listed peers' receive (or send) queues, smallest
// first; empty while a queue is held by a network thread.
std::vector<size_t> QueueSizes(bool fRecv)
{
    std::vector<size_t> vSizes;
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) {
        TRY_HOLD_LOCK(fRecv ? pnode->cs_recvQueue : pnode->cs_sendQueue, lockQueue);
        if (!lockQueue) return std::vector<size_t>();
        vSizes.push_back(fRecv ? pnode->ssRecvQueue.size() : pnode->ssSendQueue.size());
    }
    std::sort(vSizes.begin(), vSizes.end());
    return vSizes;
}

// Listed peers that hold more than their allowance of the receive (or send)
// queue, and those that wait for room to do so; a peer whose queue a network
// thread holds at the moment counts in neither.
std::pair<size_t, size_t> HoldersAndWaiters(bool fRecv)
{
    size_t nHolders = 0, nWaiters = 0;
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) {
        if (fRecv ? pnode->nRecvWaitsFor > 0 : pnode->fSendWaitsForBudget.load()) {
            nWaiters++;
            continue;
        }
        TRY_HOLD_LOCK(fRecv ? pnode->cs_recvQueue : pnode->cs_sendQueue, lockQueue);
        if (!lockQueue) continue;
        const size_t nQueued = fRecv ? pnode->ssRecvQueue.size() : pnode->ssSendQueue.size();
        if (nQueued > (fRecv ? PEER_RECV_ALLOWANCE : PEER_SEND_ALLOWANCE)) nHolders++;
    }
    return std::make_pair(nHolders, nWaiters);
}

// A slow reader: asks for vInv, reads a few kilobytes of its answers every
// 100 ms (its receive buffer is small) and asks again every second, until
// fStop or the node drops it.
void ReadSlowly(CScriptedPeer& peer, const std::vector<CInv>& vInv, const std::atomic<bool>& fStop)
{
    for (int nRound = 0; !fStop; nRound++) {
        if (nRound % 10 == 0 && !peer.Send("getdata", Payload(vInv))) return;
        peer.ReadAvailable(10);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// A slow sender: the header of a block message of the largest size and a
// little more than the receive allowance of it, then 4 KB more every 100 ms,
// until fStop or the node drops it.
void SendSlowly(CScriptedPeer& peer, const std::atomic<bool>& fStop)
{
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss << CMessageHeader("block", MAX_BLOCK_SIZE);
    Bytes vch = StreamBytes(ss);
    vch.resize(vch.size() + PEER_RECV_ALLOWANCE + 64 * 1024, 0x42);
    if (!peer.SendRaw(vch)) return;
    while (!fStop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!peer.SendRaw(Bytes(4096, 0x42))) return;
    }
}

// Peers that each send the header of a block of the largest size and all of it
// but its last byte hold no more together than the pool beyond their
// allowances: INBOUND_QUEUE_MESSAGES are read on, the one more waits at its
// allowance, still connected and answered. While it waits, a holder that
// moves nothing is dropped once it is more than PEER_QUEUE_GRACE_SECONDS
// behind the least rate (not before), and only one of them: the waiting one
// is read on in its place.
TEST_F(P2PCostTest, UnfinishedMessagesOfManyPeersStayWithinThePool)
{
    // The clock stands still but where the test moves it, so a slow machine
    // puts no holder behind the least rate.
    SetMockTime(GetTime());
    Start();
    const size_t nPeers = INBOUND_QUEUE_MESSAGES + 1;
    const Bytes vchAllButOne = UnfinishedBlockMessage();
    std::vector<std::unique_ptr<CScriptedPeer>> vPeers = HandshakenPeers(nPeers, 800);
    const size_t nHeapBefore = HeapBytesInUse();
    std::vector<std::thread> vSenders = SendToEach(vPeers, vchAllButOne);

    std::vector<size_t> vExpected(nPeers - 1, vchAllButOne.size());
    vExpected.insert(vExpected.begin(), PEER_RECV_ALLOWANCE);
    EXPECT_TRUE(WaitUntil([&] { return QueueSizes(true) == vExpected; }, 60000));
    const size_t nGrowth = HeapBytesInUse() - std::min(HeapBytesInUse(), nHeapBefore);
    std::fprintf(stderr, "%zu peers sent %zu bytes each: heap grew by %zu bytes\n", nPeers, vchAllButOne.size(), nGrowth);
    EXPECT_LE(SharedQueueBytesInUse(), InboundQueueBudget());
    EXPECT_LT(nGrowth, InboundQueueBudget() + nPeers * PEER_RECV_ALLOWANCE + 8 * 1000 * 1000);
    std::unique_ptr<CScriptedPeer> peerHonest = HandshakenPeer(899);
    EXPECT_TRUE(Answers(*peerHonest, 1));

    std::string strLog = CaptureLog([&] {
        SetMockTime(GetTime() + PEER_QUEUE_GRACE_SECONDS);
        EXPECT_TRUE(Answers(*peerHonest, 2));
        WaitUntil([] { return PeerCount() < nPeers + 1; }, 500);
    });
    EXPECT_EQ(PeerCount(), nPeers + 1);
    EXPECT_EQ(strLog.find("queue budget"), std::string::npos) << strLog;
    // The peers' connections spent their address's log window: the eviction
    // line is seen in a fresh one.
    {
        CQuietLog quiet;
        ReportPeerLogLinesLeftOut(true);
    }
    strLog = CaptureLog([&] {
        SetMockTime(GetTime() + 1);
        EXPECT_TRUE(WaitUntil([] { return PeerCount() == nPeers; }));
        // The room goes to the one that waited, and then nobody waits.
        EXPECT_TRUE(WaitUntil([&] {
            std::vector<size_t> vSizes = QueueSizes(true);
            vSizes.erase(std::remove(vSizes.begin(), vSizes.end(), size_t(0)), vSizes.end()); // the honest peer's
            return vSizes == std::vector<size_t>(nPeers - 1, vchAllButOne.size());
        }, 30000));
        WaitUntil([&] { return PeerCount() < nPeers; }, 500);
    });
    EXPECT_EQ(PeerCount(), nPeers);
    EXPECT_EQ(CountOf(strLog, "queue budget"), 1u) << strLog;
    EXPECT_NE(strLog.find(strprintf("held %zu bytes and fell %lld s behind %lld bytes/s while others waited; disconnecting",
                                    vchAllButOne.size() + 1 - PEER_RECV_ALLOWANCE, static_cast<long long>(PEER_QUEUE_GRACE_SECONDS + 1),
                                    static_cast<long long>(PEER_QUEUE_MIN_RATE))),
              std::string::npos)
        << strLog;
    node.reset();
    for (std::thread& sender : vSenders) sender.join();
}

// A peer that downloads blocks of the largest size while the pool is full of
// unfinished messages, and more of them wait before it, gets each block within
// one step of the clock past the holders' grace: the room goes in turn to those
// that waited first, then to the download, each time from the holder furthest
// behind, and the download does not wait for every holder in turn.
TEST_F(P2PCostTest, DownloadWaitsOnlyForThoseAheadOfIt)
{
    const std::vector<CInv> vInv = AddLargeBlocks({MAX_BLOCK_SIZE, MAX_BLOCK_SIZE});
    Start();
    const size_t nPeers = INBOUND_QUEUE_MESSAGES + 2;
    const Bytes vchAllButOne = UnfinishedBlockMessage();
    std::vector<std::unique_ptr<CScriptedPeer>> vPeers = HandshakenPeers(nPeers, 1000);
    std::vector<std::thread> vSenders = SendToEach(vPeers, vchAllButOne);
    std::vector<size_t> vExpected(nPeers - 2, vchAllButOne.size());
    vExpected.insert(vExpected.begin(), 2, PEER_RECV_ALLOWANCE);
    ASSERT_TRUE(WaitUntil([&] { return QueueSizes(true) == vExpected; }, 60000));

    std::unique_ptr<CScriptedPeer> peerReader = HandshakenPeer(1099);
    ASSERT_TRUE(peerReader->Send("getdata", Payload(vInv)));
    ASSERT_TRUE(WaitUntil([] {
        HOLD_LOCK(cs_vNodes);
        return std::any_of(vNodes.begin(), vNodes.end(), [](const CNode* pnode) { return pnode->fSendWaitsForBudget.load(); });
    }, 30000));
    size_t nBlocks = 0;
    {
        CQuietLog quiet;
        SetMockTime(GetTime() + PEER_QUEUE_GRACE_SECONDS + 1);
        CSentMessage msg;
        while (nBlocks < vInv.size() && peerReader->WaitFor("block", msg, 30000)) nBlocks++;
    }
    EXPECT_EQ(nBlocks, vInv.size());
    // A holder dropped for each of the two ahead and for each block at most.
    EXPECT_GE(PeerCount(), nPeers + 1 - 2 - vInv.size());
    node.reset();
    for (std::thread& sender : vSenders) sender.join();
}

// Inbound peers that fill their part of the pool with unfinished messages,
// and more of them waiting in line than the outbound part holds, leave a
// peer this node connected to its own room: its large message is read while
// they still hold and wait.
TEST_F(P2PCostTest, OutboundPeerIsReadWhileInboundPeersFillTheirPart)
{
    unsigned short nPortConnect = 0;
    const int fdListen = ListenOnLoopback(nPortConnect);
    const std::string strConnect = strprintf("127.0.0.1:%u", nPortConnect);
    mapMultiArgs["-connect"] = {strConnect};
    // The clock stands still, so the inbound holders stay within the least
    // rate however long a slow machine takes to fill and read the pool.
    SetMockTime(GetTime());
    Start({{"-connect", strConnect}});
    struct pollfd pfd = {fdListen, POLLIN, 0};
    ASSERT_EQ(poll(&pfd, 1, 10000), 1);
    std::unique_ptr<CScriptedPeer> peerOutbound = CScriptedPeer::Wrap(accept(fdListen, nullptr, nullptr));
    ASSERT_TRUE(peerOutbound->WaitFor("version"));
    ASSERT_TRUE(peerOutbound->Send("version", VersionPayload(0, 1300)) && peerOutbound->WaitFor("verack") &&
                peerOutbound->Send("verack"));

    const size_t nWaiting = OUTBOUND_QUEUE_MESSAGES + 1;
    const Bytes vchAllButOne = UnfinishedBlockMessage();
    std::vector<std::unique_ptr<CScriptedPeer>> vPeers = HandshakenPeers(INBOUND_QUEUE_MESSAGES + nWaiting, 1301);
    std::vector<std::thread> vSenders = SendToEach(vPeers, vchAllButOne);
    ASSERT_TRUE(WaitUntil([&] { return HoldersAndWaiters(true) == std::make_pair(INBOUND_QUEUE_MESSAGES, nWaiting); }, 60000));

    std::thread sender([&] {
        peerOutbound->SendRaw(FramedMessage("filler", Bytes(MAX_BLOCK_SIZE, 0x42)));
        peerOutbound->Send("ping", Payload(uint64_t(1399)));
    });
    CSentMessage msg;
    EXPECT_TRUE(peerOutbound->WaitFor("pong", msg, 30000) && msg.vchPayload == Payload(uint64_t(1399)));
    // The count tries each peer's queue lock, so a pass may miss a holder whose
    // queue a network thread holds; a holder really dropped would let a waiter
    // in and change the pair for good.
    EXPECT_TRUE(WaitUntil([&] { return HoldersAndWaiters(true) == std::make_pair(INBOUND_QUEUE_MESSAGES, nWaiting); }, 30000));
    node.reset();
    sender.join();
    for (std::thread& thread : vSenders) thread.join();
    mapMultiArgs.erase("-connect");
    close(fdListen);
}

// A message granted room from the pool must be whole by its deadline: its grace
// and its size at the least rate. One second later the peer is dropped.
TEST_F(P2PCostTest, UnfinishedMessageIsDroppedAtItsDeadline)
{
    Start();
    std::unique_ptr<CScriptedPeer> peer = HandshakenPeer(900);
    const Bytes vchAllButOne = UnfinishedBlockMessage();
    const int64_t nGranted = GetTime();
    ASSERT_TRUE(peer->SendRaw(vchAllButOne));
    ASSERT_TRUE(WaitUntil([&] { return QueueSizes(true) == std::vector<size_t>{vchAllButOne.size()}; }, 30000));
    const int64_t nDeadline = nGranted + RECV_MESSAGE_GRACE_SECONDS + static_cast<int64_t>(vchAllButOne.size() + 1) / RECV_MESSAGE_MIN_RATE;
    SetMockTime(nDeadline);
    bool fClosed = peer->WaitClosed(500);
    EXPECT_FALSE(fClosed);
    const std::string strLog = CaptureLog([&] {
        SetMockTime(nDeadline + 1);
        fClosed = peer->WaitClosed();
    });
    EXPECT_TRUE(fClosed);
    EXPECT_NE(strLog.find("socket message too slow: 127.0.0.1"), std::string::npos) << strLog;
}

// Peers that ask for blocks of the largest size and read nothing hold no more
// together than the pool beyond their allowances: INBOUND_QUEUE_MESSAGES get a
// block queued, the one more waits. A peer that reads gets both blocks once
// the holders ahead of it, past their grace, have been dropped.
TEST_F(P2PCostTest, AnswersUnreadByManyPeersStayWithinThePool)
{
    const std::vector<CInv> vInv = AddLargeBlocks({MAX_BLOCK_SIZE, MAX_BLOCK_SIZE});
    Start();
    const size_t nPeers = INBOUND_QUEUE_MESSAGES + 1;
    // Their connections' buffers are small, so that what the node queues for
    // them stays in its queues.
    std::vector<std::unique_ptr<CScriptedPeer>> vPeers;
    for (size_t i = 0; i < nPeers; i++) {
        vPeers.push_back(CScriptedPeer::Adopt(strprintf("203.0.113.%u", 150 + static_cast<unsigned int>(i)), 4096));
        ASSERT_TRUE(vPeers.back()->Handshake(0, 910 + i));
    }
    const size_t nHeapBefore = HeapBytesInUse();
    for (std::unique_ptr<CScriptedPeer>& peer : vPeers) ASSERT_TRUE(peer->Send("getdata", Payload(vInv)));
    EXPECT_TRUE(WaitUntil([&] { return HoldersAndWaiters(false) == std::make_pair(nPeers - 1, size_t(1)); }, 60000));
    size_t nQueued = 0;
    for (size_t nSize : QueueSizes(false)) nQueued += nSize;
    const size_t nGrowth = HeapBytesInUse() - std::min(HeapBytesInUse(), nHeapBefore);
    std::fprintf(stderr, "%zu peers asked for 2 blocks of %u bytes and read nothing: %zu bytes queued, heap grew by %zu bytes\n",
                 nPeers, MAX_BLOCK_SIZE, nQueued, nGrowth);
    EXPECT_LE(nQueued, InboundQueueBudget() + nPeers * PEER_SEND_ALLOWANCE);
    EXPECT_LT(nGrowth, InboundQueueBudget() + nPeers * PEER_SEND_ALLOWANCE + 8 * 1000 * 1000);

    std::unique_ptr<CScriptedPeer> peerReader = HandshakenPeer(940);
    ASSERT_TRUE(peerReader->Send("getdata", Payload(vInv)));
    size_t nBlocks = 0;
    {
        CQuietLog quiet;
        for (int nRound = 0; nRound < 20 && nBlocks < vInv.size(); nRound++) {
            SetMockTime(GetTime() + PEER_QUEUE_GRACE_SECONDS);
            CSentMessage msg;
            while (nBlocks < vInv.size() && peerReader->WaitFor("block", msg, 2000)) {
                CBlock block;
                CDataStream ss = msg.Stream();
                ss >> block;
                EXPECT_EQ(block.GetHash(), vInv[nBlocks].hashItem);
                nBlocks++;
            }
        }
    }
    EXPECT_EQ(nBlocks, vInv.size());
}

// A peer that asks for blocks of the largest size and then sends a large
// message of its own gets both blocks and the answer after that message. Its
// message is read only once the blocks are served: granted first, it would
// hold the budget that the blocks wait for, while it waits for them in turn.
TEST_F(P2PCostTest, LargeMessageBehindRequestsForLargeBlocksIsReadOnceTheyAreServed)
{
    const std::vector<CInv> vInv = AddLargeBlocks({MAX_BLOCK_SIZE, MAX_BLOCK_SIZE});
    Start();
    std::unique_ptr<CScriptedPeer> peer = CScriptedPeer::Connect(node->nPort, 4096);
    ASSERT_TRUE(peer->Handshake(0, 930));
    ASSERT_TRUE(peer->Send("getdata", Payload(vInv)));
    ASSERT_TRUE(WaitUntil([] { return SharedQueueBytesInUse() > 0; }, 30000));
    std::thread sender([&] {
        peer->SendRaw(FramedMessage("filler", Bytes(1000 * 1000, 0x42)));
        peer->Send("ping", Payload(uint64_t(931)));
    });
    CSentMessage msg;
    size_t nBlocks = 0;
    while (nBlocks < vInv.size() && peer->WaitFor("block", msg, 60000)) {
        CBlock block;
        CDataStream ss = msg.Stream();
        ss >> block;
        EXPECT_EQ(block.GetHash(), vInv[nBlocks++].hashItem);
    }
    EXPECT_EQ(nBlocks, vInv.size());
    EXPECT_TRUE(nBlocks == vInv.size() && peer->WaitFor("pong", msg, 60000) && msg.vchPayload == Payload(uint64_t(931)));
    node.reset();
    sender.join();
}

// While a peer waits for the pool, a holder that reads its answers slower than
// the least rate is dropped once it is more than its grace behind, whatever
// else it asked for and however often it reads a few bytes; one that reads at
// the least rate keeps its room, and so do the holders still within their
// grace. The holder's connection buffers are small, so that what the node
// queues for it stays in the node's queue; the pool is filled after it by
// unfinished messages, and the peer that waits sends one more.
TEST_F(P2PCostTest, HolderSlowerThanTheLeastRateGivesWay)
{
    const std::vector<CInv> vInv = AddLargeBlocks({900 * 1000, MAX_BLOCK_SIZE});
    struct Case
    {
        const char* pszWhat;
        std::vector<CInv> vRequested;
        size_t nReadPerSecond;
        bool fDropped;
    };
    const Case vCases[] = {
        {"reads nothing", vInv, 0, true},
        {"reads a few kilobytes a second", {vInv[1]}, 4096, true},
        {"reads at the least rate", {vInv[1]}, static_cast<size_t>(PEER_QUEUE_MIN_RATE), false},
    };
    const Bytes vchAllButOne = UnfinishedBlockMessage();
    uint64_t nNonce = 940;
    for (const Case& test : vCases) {
        SCOPED_TRACE(test.pszWhat);
        Start();
        std::unique_ptr<CScriptedPeer> peerHolder = CScriptedPeer::Adopt("203.0.113.94", 4096);
        ASSERT_TRUE(peerHolder->Handshake(0, ++nNonce));
        ASSERT_TRUE(peerHolder->Send("getdata", Payload(test.vRequested)));
        ASSERT_TRUE(WaitUntil([&] { return HoldersAndWaiters(false).first == 1; }, 30000));
        const size_t nReadBefore = peerHolder->nBytesRead;
        SetMockTime(GetTime() + 3);

        std::vector<std::unique_ptr<CScriptedPeer>> vFillers = HandshakenPeers(INBOUND_QUEUE_MESSAGES - 1, nNonce + 100);
        nNonce += 100 + INBOUND_QUEUE_MESSAGES;
        std::vector<std::thread> vSenders = SendToEach(vFillers, vchAllButOne);
        ASSERT_TRUE(WaitUntil([&] { return HoldersAndWaiters(true).first == vFillers.size(); }, 60000));
        std::unique_ptr<CScriptedPeer> peerWaiting = HandshakenPeer(++nNonce);
        const uint64_t nWaitingNonce = ++nNonce;
        std::thread sender([&] {
            peerWaiting->SendRaw(FramedMessage("filler", Bytes(MAX_BLOCK_SIZE, 0x42)));
            peerWaiting->Send("ping", Payload(nWaitingNonce));
        });
        ASSERT_TRUE(WaitUntil([&] { return HoldersAndWaiters(true).second == 1; }, 30000));

        // The clock to one second past the holder's grace, a second at a time,
        // the holder reading its share of each.
        const size_t nPeers = PeerCount();
        {
            CQuietLog quiet;
            for (int64_t nSecond = 1; nSecond <= PEER_QUEUE_GRACE_SECONDS + 1 - 3; nSecond++) {
                SetMockTime(GetTime() + 1);
                const size_t nTarget = nReadBefore + static_cast<size_t>(nSecond + 3) * test.nReadPerSecond;
                while (peerHolder->nBytesRead < nTarget && peerHolder->ReadAvailable(1000)) {
                }
            }
            WaitUntil([&] { return PeerCount() < nPeers; }, test.fDropped ? 10000 : 1000);
        }
        EXPECT_EQ(PeerCount(), test.fDropped ? nPeers - 1 : nPeers);
        if (test.fDropped) {
            EXPECT_TRUE(peerHolder->WaitClosed());
            CSentMessage msg;
            EXPECT_TRUE(peerWaiting->WaitFor("pong", msg, 30000) && msg.vchPayload == Payload(nWaitingNonce));
        } else {
            EXPECT_EQ(HoldersAndWaiters(true).second, 1u);
        }
        node.reset();
        sender.join();
        for (std::thread& thread : vSenders) thread.join();
    }
}

// Peers that flood the node with cheap requests and read none of the answers
// hold no more together than the shared budget beyond their allowances,
// whatever the answers are: pongs, or a large relayed transaction asked for
// again and again. A peer that reads is still answered.
TEST_F(P2PCostTest, UnreadAnswersOfEveryKindShareOneBudget)
{
    CTransaction txLarge = OrphanWithInputs(1, 0x1a);
    txLarge.vout.emplace_back(UNITS_PER_COIN, CScript() << std::vector<unsigned char>(300 * 1000, 0x51));
    RelayTransaction(txLarge, txLarge.GetHash());
    const size_t nTxMessage = ::GetSerializeSize(txLarge, SERTYPE_NETWORK, PROTOCOL_VERSION) + CMessageHeader::HEADER_SIZE;
    Bytes vchPings;
    for (uint64_t i = 0; i < 40000; i++) {
        const Bytes vchPing = FramedMessage("ping", Payload(i));
        vchPings.insert(vchPings.end(), vchPing.begin(), vchPing.end());
    }
    struct Case
    {
        const char* pszWhat;
        Bytes vchFlood;
        size_t nAnswer;
    };
    const Case vCases[] = {
        {"pings", vchPings, FramedMessage("pong", Payload(uint64_t(0))).size()},
        {"getdata for a large relayed transaction", FramedMessage("getdata", Payload(std::vector<CInv>(50, CInv(INV_TX, txLarge.GetHash())))), nTxMessage},
    };
    const size_t nPeers = 16;
    uint64_t nNonce = 960;
    for (const Case& test : vCases) {
        SCOPED_TRACE(test.pszWhat);
        Start();
        std::vector<std::unique_ptr<CScriptedPeer>> vPeers;
        for (size_t i = 0; i < nPeers; i++) {
            vPeers.push_back(CScriptedPeer::Adopt(strprintf("203.0.113.%u", 100 + static_cast<unsigned int>(i)), 4096));
            ASSERT_TRUE(vPeers.back()->Handshake(0, ++nNonce));
        }
        std::vector<std::thread> vSenders;
        for (std::unique_ptr<CScriptedPeer>& peer : vPeers) vSenders.emplace_back([&] { peer->SendRaw(test.vchFlood); });
        // Each flooder's turn ends at its send threshold or for want of room.
        EXPECT_TRUE(WaitUntil([&] {
            for (const std::unique_ptr<CScriptedPeer>& peer : vPeers)
                if (!peer->Node()->fSendWaitsForBudget && peer->Node()->SendQueueSize() < SendBufferSize()) return false;
            return true;
        }, 60000));
        std::vector<size_t> vSizes;
        EXPECT_TRUE(WaitUntil([&] { return (vSizes = QueueSizes(false)).size() == nPeers; }));
        size_t nQueued = 0;
        for (size_t nSize : vSizes) nQueued += nSize;
        std::fprintf(stderr, "%zu peers flooding with %s and reading nothing: %zu bytes queued for them\n", nPeers,
                     test.pszWhat, nQueued);
        EXPECT_LE(nQueued, InboundQueueBudget() + nPeers * (PEER_SEND_ALLOWANCE + 10000) + test.nAnswer);
        std::unique_ptr<CScriptedPeer> peerHonest = HandshakenPeer(++nNonce);
        EXPECT_TRUE(Answers(*peerHonest, ++nNonce));
        node.reset();
        for (std::thread& sender : vSenders) sender.join();
    }
}

// Slow peers that each stay within the rules and hold their share of the
// queues: readers that ask for blocks of the largest size and read a few
// kilobytes of them at a time, or senders of an unfinished block message of
// the largest size. While they hold it (the clock stands still, so no rule
// drops them), an honest peer downloads its blocks and another has the block
// it relays accepted: neither waits for the room the slow ones hold.
void P2PCostTest::ServeHonestPeersWhileSlowPeersHold(bool fSlowSenders)
{
    const std::vector<CInv> vInv = AddLargeBlocks({MAX_BLOCK_SIZE, MAX_BLOCK_SIZE - 10000});
    uint64_t nNonce = 1200;
    int nExtra = 100;
    for (size_t nAttackers : {size_t(1), size_t(10)}) {
        SCOPED_TRACE(strprintf("%zu slow %s", nAttackers, fSlowSenders ? "senders" : "readers"));
        Start();
        std::atomic<bool> fStop{false};
        std::vector<std::unique_ptr<CScriptedPeer>> vAttackers;
        for (size_t i = 0; i < nAttackers; i++) {
            vAttackers.push_back(CScriptedPeer::Connect(node->nPort, 4096));
            ASSERT_TRUE(vAttackers.back()->Handshake(0, ++nNonce));
        }
        std::vector<std::thread> vThreads;
        for (std::unique_ptr<CScriptedPeer>& peer : vAttackers) {
            CScriptedPeer* ppeer = peer.get();
            vThreads.emplace_back([&, ppeer] { fSlowSenders ? SendSlowly(*ppeer, fStop) : ReadSlowly(*ppeer, vInv, fStop); });
        }
        EXPECT_TRUE(WaitUntil([&] {
            const std::pair<size_t, size_t> counts = HoldersAndWaiters(fSlowSenders);
            return counts.first > 0 && counts.first + counts.second == nAttackers;
        }, 30000));

        const CBlock blockNew = LargeChainFixtureBlock(1000 * 1000, ++nExtra);
        std::unique_ptr<CScriptedPeer> peerReader = HandshakenPeer(++nNonce);
        std::unique_ptr<CScriptedPeer> peerRelay = HandshakenPeer(++nNonce);
        ASSERT_TRUE(peerReader->Send("getdata", Payload(vInv)));
        std::thread relay([&] { peerRelay->Send("block", Payload(blockNew)); });
        size_t nBlocks = 0;
        CSentMessage msg;
        while (nBlocks < vInv.size() && peerReader->WaitFor("block", msg, 30000)) nBlocks++;
        EXPECT_EQ(nBlocks, vInv.size());
        EXPECT_TRUE(WaitUntil([&] {
            HOLD_LOCK(cs_main);
            return hashBestChain == blockNew.GetHash();
        }, 30000));
        // The slow ones are all still there, each holding its share.
        EXPECT_EQ(PeerCount(), nAttackers + 2);
        EXPECT_TRUE(WaitUntil([&] { return HoldersAndWaiters(fSlowSenders).first == nAttackers; }));
        fStop = true;
        node.reset();
        relay.join();
        for (std::thread& thread : vThreads) thread.join();
    }
}

TEST_F(P2PCostTest, HonestPeersAreServedWhileSlowReadersHoldTheirShare) { ServeHonestPeersWhileSlowPeersHold(false); }

TEST_F(P2PCostTest, HonestPeersAreServedWhileSlowSendersHoldTheirShare) { ServeHonestPeersWhileSlowPeersHold(true); }

// Bans that have ended leave the list.
TEST_F(P2PCostTest, ExpiredBansAreRemoved)
{
    const int64_t nNow = GetTime();
    for (int i = 0; i < 200; i++) CNode::Ban(CNetAddr(strprintf("198.51.100.%d", i)), nNow + 10);
    CNode::Ban(CNetAddr("203.0.113.1"), nNow + 100);
    SetMockTime(nNow + 10);
    EXPECT_FALSE(CNode::IsBanned(CNetAddr("198.51.100.7")));
    EXPECT_TRUE(CNode::IsBanned(CNetAddr("203.0.113.1")));
    CNode::Ban(CNetAddr("203.0.113.2"), nNow + 100);
    HOLD_LOCK(CNode::cs_setBanned);
    EXPECT_EQ(CNode::setBanned.size(), 2u);
}

// Connections that never finish their handshake do not lock honest peers
// out: once the inbound slots are full, a new connection takes the slot of
// the one that has waited longest without finishing it, and each is dropped
// at the handshake deadline. Peers that have finished it keep their slots.
TEST_F(P2PCostTest, UnfinishedHandshakesGiveTheirSlotsToNewConnections)
{
    const int nInboundSlots = 10;
    Start({{"-maxconnections", strprintf("%d", nInboundSlots + OUTBOUND_SLOT_COUNT)}});
    const int64_t nStart = GetTime();
    std::vector<std::unique_ptr<CScriptedPeer>> vSilent;
    for (int i = 0; i < nInboundSlots; i++) {
        vSilent.push_back(CScriptedPeer::Connect(node->nPort));
        // One byte of a message start: it never becomes a "version".
        ASSERT_TRUE(vSilent.back()->SendRaw(Bytes(1, pchMessageStart[0])));
        ASSERT_TRUE(WaitUntil([&] { return PeerCount() == vSilent.size(); }));
    }
    // The slots are full: an honest peer gets in, in the place of the oldest.
    std::unique_ptr<CScriptedPeer> peerHonest = CScriptedPeer::Connect(node->nPort);
    ASSERT_TRUE(peerHonest->Handshake(0, 0x4101));
    EXPECT_TRUE(vSilent.front()->WaitClosed());
    for (size_t i = 1; i < vSilent.size(); i++) EXPECT_FALSE(vSilent[i]->WaitClosed(0)) << i;
    // And another after it; the next oldest goes.
    std::unique_ptr<CScriptedPeer> peerSecond = CScriptedPeer::Connect(node->nPort);
    ASSERT_TRUE(peerSecond->Handshake(0, 0x4102));
    EXPECT_TRUE(vSilent[1]->WaitClosed());

    // One second before the deadline nobody is dropped for it; once a ping has
    // been answered the socket thread has looked at every peer since.
    SetMockTime(nStart + HANDSHAKE_TIMEOUT_SECONDS);
    EXPECT_TRUE(Answers(*peerHonest, 0x4103));
    for (size_t i = 2; i < vSilent.size(); i++) EXPECT_FALSE(vSilent[i]->WaitClosed(0)) << i;
    // Past it the unfinished ones go, the two that finished stay.
    SetMockTime(nStart + HANDSHAKE_TIMEOUT_SECONDS + 1);
    for (size_t i = 2; i < vSilent.size(); i++) EXPECT_TRUE(vSilent[i]->WaitClosed()) << i;
    EXPECT_TRUE(Answers(*peerHonest, 0x4104));
    EXPECT_TRUE(Answers(*peerSecond, 0x4105));

    // Slots full of peers that finished their handshake: a new connection is
    // refused and none of them loses its slot.
    std::vector<std::unique_ptr<CScriptedPeer>> vHonest;
    for (int i = 2; i < nInboundSlots; i++) {
        vHonest.push_back(HandshakenPeer(0x4200 + static_cast<uint64_t>(i)));
        // Its "verack" may leave before the handshake counts as finished.
        ASSERT_TRUE(Answers(*vHonest.back(), 0x4280 + static_cast<uint64_t>(i)));
    }
    std::unique_ptr<CScriptedPeer> peerLate = CScriptedPeer::Connect(node->nPort);
    EXPECT_TRUE(peerLate->WaitClosed());
    EXPECT_TRUE(Answers(*peerHonest, 0x4106));
    for (size_t i = 0; i < vHonest.size(); i++) EXPECT_TRUE(Answers(*vHonest[i], 0x4300 + i)) << i;
}
