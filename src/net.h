// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_NET_H
#define QUORVANE_NET_H

// Connected peers as the chain core sees them: inventory to announce, items to
// request, the outgoing message queue, the misbehaviour score and the last
// synchronized checkpoint exchanged. The socket threads that drain these queues
// build on this record.

#include "protocol.h"
#include "serialize.h"
#include "sync.h"
#include "uint256.h"
#include "version.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CBlockIndex;
class CSyncCheckpoint;

/** The score at which a peer is banned and disconnected, from "-banscore". */
int GetBanScore();

/** One queued outgoing message: its command and its serialized payload. */
struct CQueuedMessage
{
    std::string strCommand;
    std::vector<unsigned char> vchPayload;
};

/** A connected peer as the chain core uses it. Not copied; the socket layer
 *  owns each record for as long as it is listed in vNodes. */
class CNode
{
public:
    std::string strAddrName;       // for log lines
    int nStartingHeight;           // from the peer's version message; -1 when none
    uint256 hashPeerCheckpoint;    // last checkpoint sent to or got from the peer; under cs_main
    int nMisbehavior;              // never decreases; under cs_main
    bool fDisconnect;              // the socket layer is to drop the peer

    CRecursiveLock cs_inventory{"cs_inventory"}; // guards the inventory members below
    std::set<CInv> setInventoryKnown;       // items the peer is known to have
    std::vector<CInv> vInventoryToSend;     // items waiting to be announced
    std::multimap<int64_t, CInv> mapAskFor; // request time in microseconds -> item

    CRecursiveLock cs_vSend{"cs_vSend"}; // guards vSendQueue
    std::vector<CQueuedMessage> vSendQueue;

    // The last "getblocks" sent to the peer; under cs_main.
    CBlockIndex* pindexLastGetBlocksBegin;
    uint256 hashLastGetBlocksEnd;

    // From the peer's "version" message; 0 and empty before it.
    int32_t nPeerVersion;
    std::string strPeerUserAgent;
    std::set<uint256> setAlertHashesKnown; // alerts exchanged with the peer; under cs_main

    explicit CNode(const std::string& strAddrNameIn = "");
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    /** Queues inv for announcement unless the peer already knows it. */
    void PushInventory(const CInv& inv);
    /** Schedules a "getdata" for inv no earlier than 2 minutes after the last
     *  request for it by any peer, and never at a time another request was
     *  scheduled for. Needs cs_main (for mapAlreadyAskedFor); takes cs_inventory. */
    void AskFor(const CInv& inv);
    /** Sends "getblocks" from pindexBegin's locator up to hashEnd, unless the same
     *  pair was just sent to this peer. Needs cs_main. */
    void PushGetBlocks(CBlockIndex* pindexBegin, uint256 hashEnd);
    /** Adds howmuch to the score; once the score reaches GetBanScore() the peer
     *  is marked for disconnection and true is returned. Logged. Needs cs_main. */
    bool Misbehaving(int howmuch);

    /** Queues one message: pszCommand with the network serialization of the
     *  arguments as its payload. Takes cs_vSend; a serialization exception
     *  leaves the queue unchanged. */
    template <typename... Args>
    void PushMessage(const char* pszCommand, const Args&... args)
    {
        CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
        int dummy[] = {0, ((ss << args), 0)...};
        (void)dummy;
        HOLD_LOCK(cs_vSend);
        vSendQueue.push_back(CQueuedMessage{pszCommand, std::vector<unsigned char>(ss.begin(), ss.end())});
    }
};

/** The connected peers; cs_vNodes guards the list (lock order: sync.h). */
extern std::vector<CNode*> vNodes;
extern CRecursiveLock cs_vNodes;
/** When each item was last requested from any peer, in microseconds; under
 *  cs_main. */
extern std::map<CInv, int64_t> mapAlreadyAskedFor;

/** The larger of the median of the peers' starting heights (cPeerBlockCounts)
 *  and the checkpoint estimate. Needs cs_main. */
int GetNumBlocksOfPeers();

/** Handles a "checkpoint" message from pfrom: processes it and, when it was
 *  new and valid, relays it to every peer. A refused message charges the peer
 *  nothing. Needs cs_main. Throws the stream's exception for a payload that
 *  does not decode, before anything has changed. */
void ProcessCheckpointMessage(CNode* pfrom, CDataStream& vRecv);

/** After a peer's version handshake: relays the current checkpoint message to
 *  it and, outside the initial download, asks it for a pending checkpoint's
 *  block. Needs cs_main. */
void RelayCheckpointToNewPeer(CNode* pfrom);

#endif // QUORVANE_NET_H
