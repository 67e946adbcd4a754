// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A peer's bytes against the message loop of a node on the main fixture chain.
// The first input byte chooses the form: even, the rest is the peer's raw
// stream into ProcessMessages (framing, garbage, partial messages); odd, the
// rest is a run of messages, each a command index byte, a 16-bit length and the
// payload, handed to the dispatcher one by one after a handshake (bit 1 of the
// first byte) or without one. Nothing may crash, and a refused message (false
// or an exception) must change nothing outside the sending peer: the chain, the
// pools, the relay memory, the address book, the alerts, the checkpoint and the
// other peer's queues stay as they were.

#include "fuzz.h"

#include "test/chain_fixture.h"
#include "test/net_fixture.h"

#include "checkpoints.h"

#include <cstdlib>
#include <ios>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const vCommands[] = {"version", "verack", "addr",  "inv",        "getdata", "getblocks",
                                 "checkpoint", "getheaders", "tx", "block", "getaddr", "mempool",
                                 "checkorder", "reply",  "ping",  "alert",      "pong",    "headers"};

struct FuzzNode {
    std::unique_ptr<CChainFixtureNode> node;
    size_t nEntries = 0;

    void Build()
    {
        node.reset();
        node.reset(new CChainFixtureNode("fuzz-message-loop"));
        if (!ProcessChainFixtureBlocks(ReadChainFixtureFile(CHAIN_FIXTURE_MAIN))) std::abort();
        nEntries = mapBlockIndex.size();
    }
};

FuzzNode& Node()
{
    static FuzzNode* pnode = [] {
        FuzzNode* p = new FuzzNode();
        p->Build();
        std::atexit([] { delete pnode; });
        return p;
    }();
    return *pnode;
}

// What a refused message must leave alone.
struct CNodeState {
    uint256 hashBest;
    size_t nBlockIndex, nOrphanBlocks, nOrphanTxs, nPool, nRelay, nAsked, nAlerts, nLocal;
    int nAddresses;
    uint256 hashSync, hashPending;
    std::vector<int> vPeerCounts;
    Bytes vchOtherSendQueue;
    size_t nOtherInv, nOtherAddr;

    static CNodeState Take(CNode* pother)
    {
        CNodeState state;
        HOLD_LOCK(cs_main);
        state.hashBest = hashBestChain;
        state.nBlockIndex = mapBlockIndex.size();
        state.nOrphanBlocks = mapOrphanBlocks.size();
        state.nOrphanTxs = mapOrphanTransactions.size();
        state.nPool = mempool.size();
        {
            HOLD_LOCK(cs_mapRelay);
            state.nRelay = mapRelay.size();
        }
        state.nAsked = mapAlreadyAskedFor.size();
        {
            HOLD_LOCK(cs_mapAlerts);
            state.nAlerts = mapAlerts.size();
        }
        {
            HOLD_LOCK(cs_mapLocalHost);
            state.nLocal = mapLocalHost.size();
        }
        state.nAddresses = addrman.EntryCount();
        {
            HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
            state.hashSync = Checkpoints::hashSyncCheckpoint;
            state.hashPending = Checkpoints::hashPendingCheckpoint;
        }
        state.vPeerCounts = cPeerBlockCounts.sorted();
        {
            HOLD_LOCK(pother->cs_sendQueue);
            state.vchOtherSendQueue = StreamBytes(pother->ssSendQueue);
        }
        {
            HOLD_LOCK(pother->cs_invQueue);
            state.nOtherInv = pother->vInvQueue.size();
        }
        state.nOtherAddr = pother->vAddrQueue.size();
        return state;
    }

    bool operator==(const CNodeState& b) const
    {
        return hashBest == b.hashBest && nBlockIndex == b.nBlockIndex && nOrphanBlocks == b.nOrphanBlocks &&
               nOrphanTxs == b.nOrphanTxs && nPool == b.nPool && nRelay == b.nRelay && nAsked == b.nAsked &&
               nAlerts == b.nAlerts && nLocal == b.nLocal && nAddresses == b.nAddresses && hashSync == b.hashSync &&
               hashPending == b.hashPending && vPeerCounts == b.vPeerCounts && vchOtherSendQueue == b.vchOtherSendQueue &&
               nOtherInv == b.nOtherInv && nOtherAddr == b.nOtherAddr;
    }
};

// Hands one payload to the dispatcher as the message loop does; false when the
// message was refused or threw.
bool Dispatch(CNode* pfrom, const std::string& strCommand, const Bytes& vchPayload)
{
    CDataStream vMsg(vchPayload, SERTYPE_NETWORK, PROTOCOL_VERSION);
    HOLD_LOCK(pfrom->cs_recvQueue);
    HOLD_LOCK(cs_main);
    try {
        return ProcessMessage(pfrom, strCommand, vMsg);
    } catch (const std::exception&) {
        return false;
    }
}

void Tidy(FuzzNode& fuzz)
{
    ResetNetState();
    {
        HOLD_LOCK(cs_main);
        while (!mapOrphanBlocks.empty()) EraseOrphanBlock(mapOrphanBlocks.begin()->first);
        mempool.clear();
    }
    if (mapBlockIndex.size() != fuzz.nEntries) fuzz.Build();
}

} // namespace

FUZZ_TARGET(message_loop)
{
    FuzzNode& fuzz = Node();
    if (vInput.empty()) return;
    const CQuietLog quiet;
    CNode* pfrom = ListTestPeer("203.0.113.1");
    CNode* pother = HandshakenTestPeer("203.0.113.2");

    if ((vInput[0] & 1) == 0) {
        DeliverBytes(*pfrom, Bytes(vInput.begin() + 1, vInput.end()));
        SendMessages(pfrom, true);
    } else {
        if (vInput[0] & 2) {
            Deliver(*pfrom, "version", VersionPayload());
            Deliver(*pfrom, "verack");
        }
        size_t nPos = 1;
        while (nPos + 3 <= vInput.size()) {
            const std::string strCommand = vCommands[vInput[nPos] % (sizeof(vCommands) / sizeof(vCommands[0]))];
            const size_t nSize = std::min<size_t>(vInput[nPos + 1] | (vInput[nPos + 2] << 8), vInput.size() - nPos - 3);
            const Bytes vchPayload(vInput.begin() + nPos + 3, vInput.begin() + nPos + 3 + nSize);
            nPos += 3 + nSize;
            const CNodeState before = CNodeState::Take(pother);
            if (!Dispatch(pfrom, strCommand, vchPayload) && !(CNodeState::Take(pother) == before)) std::abort();
            SendMessages(pfrom, (nPos & 1) != 0);
        }
    }
    UnlistTestPeer(pfrom);
    UnlistTestPeer(pother);
    Tidy(fuzz);
}
