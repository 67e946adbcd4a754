// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_NET_H
#define QUORVANE_NET_H

// The peer-to-peer node below its message handlers (main_net.cpp): the record
// of one peer connection with its byte queues, relay bookkeeping, reference
// count and ban score; the peer list and the ban list; relay of transactions
// and inventory; the node's own addresses and the reachable networks; the
// network threads with their start and stop, the listening sockets and the
// outbound connections (net.cpp); and peer discovery: the external-address
// lookup, DNS seeds and UPnP (net_discovery.cpp).
//
// Globals and what guards them (the lock order is in sync.h):
//   vNodes                                   cs_vNodes
//   CNode::setBanned                         CNode::cs_setBanned (a leaf)
//   mapAlreadyAskedFor                       cs_main
//   mapRelay, vRelayExpiration               cs_mapRelay
//   mapLocalHost, vfReachable, vfLimited     cs_mapLocalHost (a leaf)
//   vOneShots                                cs_vOneShots (a leaf)
//   vnThreadsRunning, fDiscover, fUseUPnP, nLocalHostNonce: atomic
//   vhListenSocket, semOutbound: written by start-up and StartNode before any
//   network thread runs, read afterwards.

#include "loglimit.h"
#include "mruset.h"
#include "netbase.h"
#include "protocol.h"
#include "serialize.h"
#include "sync.h"
#include "uint256.h"
#include "util.h"
#include "version.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CBlockIndex;
class CNode;
class CTransaction;

/** The default peer port of the running network: 5757, 15757 on the test network. */
unsigned short GetDefaultPort();
/** The listening port: -port, else GetDefaultPort(). */
unsigned short GetListenPort();

/** The score at which a peer is banned and disconnected, from -banscore (default 100). */
int GetBanScore();
/** The send-buffer threshold in bytes: 1000 x -maxsendbuffer (default 1000) as an
 *  unsigned 32-bit number. Reading a peer's messages stops while its send queue
 *  holds this many bytes. */
unsigned int SendBufferSize();
/** The receive limit in bytes: 1000 x -maxreceivebuffer (default 5000), unsigned
 *  32-bit, but never less than one message holding a block of MAX_BLOCK_SIZE.
 *  A peer with more unread bytes is disconnected. */
unsigned int ReceiveFloodSize();

/** What the peers' byte queues may hold in memory. Each peer holds up to its
 *  allowances on its own: room for every message an honest peer exchanges but
 *  blocks and long lists. Beyond them a peer draws on a pool shared by all: an
 *  incoming message larger than the allowance is read only once its whole
 *  size has been granted, and an answer that would pass the send allowance is
 *  queued only when it fits. A peer draws for one incoming message at a time
 *  (its reading stops while a whole message waits to be taken) and for the
 *  answers that fill its send queue up to SendBufferSize() (serving it stops
 *  there), so each peer is bounded on its own, and its excess pauses only it.
 *  The pool holds many peers' largest messages at once, so that slow peers
 *  holding their shares leave room for the others; when it is full, peers get
 *  room in the order they began to wait for it (a holder's next message or
 *  answer queues behind those waiting already), and a peer that waits is not
 *  read (or not served) meanwhile, which costs it nothing but time. */
static const size_t PEER_RECV_ALLOWANCE = 128 * 1024;
static const size_t PEER_SEND_ALLOWANCE = 128 * 1024;
/** The pool: INBOUND_QUEUE_MESSAGES of the largest message a peer may send
 *  (LargestQueuedMessage(), one block of the largest size by default) for the
 *  inbound peers together, and OUTBOUND_QUEUE_MESSAGES more that only the
 *  peers this node chose may use, so that inbound peers cannot hold up its own
 *  download. With the default options and 125 connections the queues hold at
 *  most 125 x 256 KB of allowances and 20 x 10 MB of pool, about 233 MB, and
 *  the message thread holds one more block while it reads one for an answer. */
static const size_t INBOUND_QUEUE_MESSAGES = 16;
static const size_t OUTBOUND_QUEUE_MESSAGES = 4;
/** ReceiveFloodSize() + 1: a message the receive limit lets in, or the first
 *  byte too many of one it does not. */
size_t LargestQueuedMessage();
size_t SharedQueueBudget();
size_t InboundQueueBudget();
/** Bytes of the pool the peers draw now, all and inbound ones. */
size_t SharedQueueBytesInUse();
size_t InboundQueueBytesInUse();
/** While a peer waits for the pool, each peer that draws on it must move what
 *  it holds at PEER_QUEUE_MIN_RATE bytes per second (send the message it was
 *  granted room for, read the answers queued beyond its allowance), counted
 *  from when it began to draw. One that falls more than
 *  PEER_QUEUE_GRACE_SECONDS behind is disconnected, the one furthest behind
 *  first; moving faster banks no time for later. A whole message that waits
 *  for the message thread is not its doing. */
static const int64_t PEER_QUEUE_GRACE_SECONDS = 5;
static const int64_t PEER_QUEUE_MIN_RATE = 1000 * 1000;
/** A message granted room from the pool must arrive within this grace plus its
 *  size at RECV_MESSAGE_MIN_RATE bytes per second from the grant (a block of
 *  the largest size: 560 seconds), whether others wait or not, or the peer is
 *  disconnected. */
static const int64_t RECV_MESSAGE_GRACE_SECONDS = 60;
static const int64_t RECV_MESSAGE_MIN_RATE = 20000;

/** Whether ProcessMessages can take something off the front of a receive
 *  queue now: a whole message, a header that is not valid, or bytes before or
 *  without a message start that it drops. False while it waits for more bytes. */
bool RecvQueueHoldsMessage(const CDataStream& ssRecv);

/** Longest getdata schedule of one peer: items a peer announces beyond it are not
 *  scheduled (another peer or a later announcement brings them). An entry costs
 *  about 210 bytes, so a full schedule on every connection slot stays near 55 MB. */
static const size_t MAX_ASK_SCHEDULE = 2000;
/** An item requested of a peer that is still connected is not requested of
 *  another peer for this long, nor of the same peer again for twice as long,
 *  nor while a message of that peer is arriving (a large block on a slow
 *  link) for up to REQUEST_ANSWER_SECONDS: a peer that does not answer, or
 *  has gone, holds up an item a few seconds. Once it has not answered, the
 *  peers that have the item are asked at once, up to REQUEST_FANOUT of them,
 *  so that many peers that announce and never answer do not each take their
 *  turn first. */
static const int64_t REQUEST_RETRY_SECONDS = 5;
static const int64_t REQUEST_ANSWER_SECONDS = 30;
static const int REQUEST_FANOUT = 16;
/** Most items one peer's inventory queue holds: four answers of "getblocks".
 *  An item beyond it is not queued; a "getblocks" cut short by it continues
 *  when the peer asks for the last block queued. */
static const size_t MAX_INV_QUEUE = 2000;
/** Most items whose request time mapAlreadyAskedFor remembers; beyond it the
 *  entries with the oldest times, which constrain no new request, go first. */
static const size_t MAX_ALREADY_ASKED = 100000;
/** Log lines the peers of one remote address group (CNetAddr::GetGroup; an
 *  unroutable address by its IPv4 /16 or IPv6 /32, as a routable one would
 *  be) may cause together per window of PEER_LOG_WINDOW seconds, however many
 *  connections they open and close: a peer that reconnects at full speed adds
 *  about 100 KB of log an hour. */
static const int PEER_LOG_LINES = 10;
static const int64_t PEER_LOG_WINDOW = 60;
/** Log lines the peers of all addresses together may cause per window, count
 *  lines of their groups included: connections rotating over any number of
 *  source addresses add at most this many lines and one count line a window,
 *  some 10 KB a minute. */
static const int PEER_LOG_LINES_ALL = 60;
/** Most address groups whose windows are kept at once; a new group beyond it
 *  takes the place of the one whose window started first. */
static const size_t MAX_PEER_LOG_GROUPS = 4096;
/** A connection whose peer has not finished the version handshake (its
 *  "version" accepted) this many seconds after it was made is dropped; and
 *  once the inbound slots are full, a new inbound connection takes the slot of
 *  the inbound peer that has waited longest without finishing it. */
static const int64_t HANDSHAKE_TIMEOUT_SECONDS = 20;
/** A peer whose messages fail to decode this many times is disconnected. */
static const int MAX_UNDECODED_MESSAGES = 10;
/** Longest user agent kept of a peer's "version"; the rest is cut off. */
static const size_t MAX_SUBVERSION_LENGTH = 256;
/** Most addresses a peer's known-address set holds between its daily clears. */
static const size_t MAX_ADDR_KNOWN = 5000;

/** A callback waiting for a "reply" message: fn(param, payload after the hash). */
struct CRequestTracker
{
    void (*fn)(void*, CDataStream&);
    void* param;

    CRequestTracker() : fn(nullptr), param(nullptr) {}
    bool IsNull() const { return fn == nullptr; }
};

/** A snapshot of a peer for "getpeerinfo" and the user interface. */
struct CNodeStats
{
    uint64_t nPeerServices;
    int64_t nLastSendTime;
    int64_t nLastRecvTime;
    int64_t nConnectTime;
    std::string strPeerName;
    int32_t nPeerVersion;
    std::string strPeerUserAgent;
    bool fInboundConn;
    int32_t nPeerStartHeight;
    int32_t nMisbehaviourScore;
};

/** When each item was last requested, in microseconds, and of which peer
 *  (CNode::nPeerId), for at most MAX_ALREADY_ASKED items; when full, the entry
 *  with the oldest time goes. No lock of its own: mapAlreadyAskedFor lives
 *  under cs_main. */
class CAlreadyAskedFor
{
public:
    /** The stored time, 0 when the item has none; the peer, 0 for none; the
     *  requests made since that time (1 for the one at it). */
    int64_t Get(const CInv& inv) const;
    uint64_t GetPeer(const CInv& inv) const;
    int GetRequests(const CInv& inv) const;
    void Set(const CInv& inv, int64_t nTime, uint64_t nPeerId = 0, int nRequests = 1);
    void Erase(const CInv& inv);
    size_t size() const { return mapTime.size(); }
    bool count(const CInv& inv) const { return mapTime.count(inv) > 0; }
    void clear();

private:
    struct CAsked
    {
        int64_t nTime;
        uint64_t nPeerId;
        int nRequests;
    };
    std::map<CInv, CAsked> mapTime;
    std::multimap<int64_t, CInv> mapByTime;
};

/** One peer connection, inbound or outbound, from the moment its socket exists
 *  until the socket thread deletes it. Created with new by ConnectNode or the
 *  socket thread's accept step; holders count themselves with TakeRef/DropRef
 *  under cs_vNodes; only the socket thread deletes a record, once no reference
 *  remains. Not copied.
 *
 *  Guards: cs_sendQueue the send queue and the message being built; cs_recvQueue
 *  the receive queue and the getdata items still to serve; cs_invQueue the
 *  inventory queue and set; cs_replyTrackers the reply callbacks; cs_main the
 *  address queue and set, the getdata schedule, the known alerts, the last
 *  checkpoint, the last getblocks sent and the one being answered, the times of
 *  the download's requests, and the handshake fields while they are written
 *  (also under cs_vNodes, so copyStats may read them under cs_vNodes). Flags,
 *  times and counters are atomic. The socket is touched only by the socket
 *  thread once the peer is listed. */
class CNode final : public CLogLineLimit
{
public:
    std::atomic<uint64_t> nPeerServices;
    SOCKET hPeerSocket;
    CDataStream ssSendQueue;
    CDataStream ssRecvQueue;
    CRecursiveLock cs_sendQueue{"cs_sendQueue"};
    CRecursiveLock cs_recvQueue{"cs_recvQueue"};
    std::atomic<int64_t> nLastSendTime;
    std::atomic<int64_t> nLastRecvTime;
    std::atomic<int64_t> nSendQueueEmptyTime;
    std::atomic<int64_t> nConnectTime;
    int32_t nHeaderStart;
    uint32_t nMessageStart;
    const CAddress addrPeer;
    const std::string strPeerName;
    CService addrLocalAtPeer;
    std::atomic<int32_t> nPeerVersion;
    std::string strPeerUserAgent;
    std::atomic<bool> fOneShotConn;
    std::atomic<bool> fPeerIsClient;
    const bool fInboundConn;
    std::atomic<bool> fOpenedOutbound;
    std::atomic<bool> fHandshakeDone;
    std::atomic<bool> fDisconnectRequested;
    CSemaphoreGrant outboundSlot;
    std::map<uint256, CRequestTracker> mapReplyTrackers;
    CRecursiveLock cs_replyTrackers{"cs_replyTrackers"};
    uint256 hashContinueAfter;
    CBlockIndex* pindexLastGetBlocksFrom;
    uint256 hashLastGetBlocksStop;
    /** When this node last asked the peer for blocks from its best block,
     *  after the handshake or because its download had stalled, and when the
     *  peer last sent a block this node could only keep as an orphan (0:
     *  never). */
    int64_t nBlocksAskedAgainTime;
    int64_t nOrphanBlockTime;
    std::atomic<int32_t> nPeerStartHeight;
    std::vector<CAddress> vAddrQueue;
    mruset<CAddress> setAddrKnownByPeer;
    std::atomic<bool> fAddrRequested;
    std::set<uint256> setAlertHashesKnown;
    uint256 hashCheckpointSeen;
    mruset<CInv> setInvKnown;
    /** Inventory waiting to be announced, in order, at most MAX_INV_QUEUE items,
     *  none twice. */
    std::vector<CInv> vInvQueue;
    /** The items of vInvQueue, each with whether the peer asked for it (an
     *  answer to its "getblocks"): such an item is announced even when the peer
     *  is thought to know it, since its locator says it does not. */
    std::map<CInv, bool> mapInvQueued;
    CRecursiveLock cs_invQueue{"cs_invQueue"};
    /** The start block and stop hash of the "getblocks" whose answer is still
     *  in the inventory queue (null: none); a repeat of it adds nothing. */
    CBlockIndex* pindexGetBlocksAnswering;
    uint256 hashGetBlocksAnsweringStop;
    std::multimap<int64_t, CInv> mapAskSchedule;
    /** The items of mapAskSchedule, each once. */
    std::set<CInv> setAskScheduled;
    /** Told apart from every other peer record of the process, also one made
     *  later at the same address in memory; never 0. */
    static inline std::atomic<uint64_t> nPeerIdsGiven{0};
    const uint64_t nPeerId = ++nPeerIdsGiven;
    /** Items of "getdata" messages not served yet because the send queue was at
     *  its threshold; served before the peer's next message is read. */
    std::deque<CInv> vGetDataQueue;
    /** A message the message thread can take waits in the receive queue, or
     *  items of an earlier "getdata" wait to be served: the socket thread reads
     *  no more of the peer until the message has been taken and the items
     *  served, so bytes that follow stay with the socket, not in the queue,
     *  and a large message that follows requests cannot hold the room their
     *  answers wait for. Written under cs_recvQueue, read by the socket
     *  thread's poll without it. */
    std::atomic<bool> fRecvPaused;
    /** The peer's share of the queue budget (under cs_queueBudget): the queue
     *  sizes last counted, the size of the incoming message granted room from
     *  the pool (0: none), bytes reserved for an answer being queued, and what
     *  the peer draws on the pool. */
    size_t nRecvCounted, nSendCounted, nRecvGranted, nSendReserved, nSharedDrawn;
    /** Socket thread: when the incoming message of nRecvGranted bytes must be
     *  whole. */
    std::atomic<int64_t> nRecvDeadline;
    /** Microseconds: the time up to which the peer has moved what it holds at
     *  PEER_QUEUE_MIN_RATE since it began to draw on the pool; never later
     *  than now. Advanced by the socket thread. */
    std::atomic<int64_t> nQueueScheduleTime;
    /** Bytes of the pool a refused read of the peer waits for (0: none), and
     *  whether an answer to it waits for the pool (as found in the peer's last
     *  turn of the message thread). */
    std::atomic<size_t> nRecvWaitsFor;
    std::atomic<bool> fSendWaitsForBudget;
    /** Under cs_queueBudget: the bytes of the pool that answer waits for, and
     *  the places in line of the two waits (0: not waiting). */
    size_t nSendWaitsFor;
    uint64_t nRecvWaitTicket, nSendWaitTicket;
    std::atomic<int32_t> nMisbehaviourScore;
    /** Messages of this peer that failed to decode; see MAX_UNDECODED_MESSAGES.
     *  Message thread only. */
    int nUndecodedMessages;

    /** Socket, address, name (empty: the address and port as text), inbound flag.
     *  An outbound peer with a valid socket queues our "version" at once. */
    CNode(SOCKET hSocketIn, const CAddress& addrIn, const std::string& strNameIn = "", bool fInboundIn = false);
    /** Closes a socket still open and gives the outbound slot back. */
    ~CNode();
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    /** Whether a log line that this peer's traffic caused may be written:
     *  TakePeerLogLine of its address. Every line written under a
     *  CLogLimitScope of the peer is put to it; any thread. */
    bool TakeLogLine() override;

    /** Reference counting; under cs_vNodes, or on a peer not yet listed. */
    CNode* TakeRef()
    {
        nRefCount++;
        return this;
    }
    void DropRef() { nRefCount--; }
    int GetRefCount() const
    {
        assert(nRefCount >= 0);
        return nRefCount;
    }

    /** Queues inv for an "inv" unless it is queued already or the peer knows it;
     *  with fRequested (the peer asked for it) it goes out even when known.
     *  False when the queue holds MAX_INV_QUEUE items and inv is not among them.
     *  Takes cs_invQueue. */
    bool PushInventory(const CInv& inv, bool fRequested = false);
    /** Records that the peer has inv. Takes cs_invQueue. */
    void AddInventoryKnown(const CInv& inv);
    /** Schedules a "getdata" for inv at RequestDueTime, or at once, at a time
     *  no other request got. An item on the schedule already stays where it
     *  is: an announcement again never makes its request later. Nothing is
     *  scheduled once the peer's schedule holds MAX_ASK_SCHEDULE items. Needs
     *  cs_main; takes cs_vNodes. */
    void AskFor(const CInv& inv);
    /** Queues a valid address the peer does not know for an "addr". Needs cs_main. */
    void PushAddress(const CAddress& addr);
    /** Records that the peer has addr. Needs cs_main. */
    void AddAddressKnown(const CAddress& addr);
    /** Sends "getblocks" with the locator of pindexFrom and hashStop, unless the
     *  same pair was the last one sent (fAgain: sent all the same). Needs cs_main. */
    void PushGetBlocks(CBlockIndex* pindexFrom, uint256 hashStop, bool fAgain = false);
    /** Sends this node's "version" with a fresh nLocalHostNonce. Takes cs_main. */
    void PushVersion();
    /** Adds nPoints to the score (a peer on a local address only gets a warning
     *  logged); at -banscore the peer's IP is banned for -bantime seconds, the peer
     *  is marked for disconnection and true is returned. Needs cs_main. */
    bool Misbehaving(int nPoints);
    /** Fills stats from the peer. Needs cs_vNodes. */
    void copyStats(CNodeStats& stats);
    /** Marks the peer for disconnection and closes its socket, emptying the
     *  receive queue when its lock is free. Socket thread only (or a peer no
     *  other thread can reach); others set fDisconnectRequested and let the
     *  socket thread close. */
    void CloseSocketDisconnect();

    /** Starts a message: takes cs_sendQueue and keeps it until EndMessage or
     *  AbortMessage; an unfinished message of this thread is dropped first. */
    void BeginMessage(const char* pszCommand);
    /** Fills in size and checksum and releases cs_sendQueue. With
     *  -dropmessagestest, one message in N (all for 0 or 1) is dropped instead. */
    void EndMessage();
    /** Drops the message being built and releases cs_sendQueue. */
    void AbortMessage();

    /** Sends one message: the command and the arguments serialized in order with
     *  the send queue's type and version. A serialization failure drops the
     *  partial message and passes the exception on. */
    template <typename... Args>
    void PushMessage(const char* pszCommand, const Args&... args)
    {
        BeginMessage(pszCommand);
        try {
            ((ssSendQueue << args), ...);
        } catch (...) {
            AbortMessage();
            throw;
        }
        EndMessage();
    }

    /** Unread bytes of the send queue. Takes cs_sendQueue. */
    size_t SendQueueSize();
    /** Record the queue's size for the budget after a change: CountRecvQueue
     *  needs cs_recvQueue (fMessageTaken: the message granted shared room has
     *  been taken off the queue), CountSendQueue cs_sendQueue. */
    void CountRecvQueue(bool fMessageTaken = false);
    void CountSendQueue();
    /** Whether an answer of nBytes may be queued now within the budget; when it
     *  may, the bytes are reserved until ReleaseSendReservation, when not the
     *  peer waits (fSendWaitsForBudget) in line until the pool has room for it
     *  and for those that began to wait before it. */
    bool ReserveSend(size_t nBytes);
    void ReleaseSendReservation(size_t nBytes);
    /** Whether answers of sizes not known beforehand may be queued now: while
     *  the send queue is below its allowance, or below the send threshold and
     *  the pool has room for more. When not, the peer waits as for
     *  ReserveSend (in line only when the pool is what it waits for). Takes
     *  cs_sendQueue. */
    bool SendQueueHasRoom();
    /** Socket thread: bytes of the send queue already written since it was last
     *  emptied or compacted. Guarded by cs_sendQueue. */
    size_t nSendQueueDrained;

    /** The ban list: banned IP (port ignored) and the end of the ban in seconds. */
    static std::map<CNetAddr, int64_t> setBanned;
    static CRecursiveLock cs_setBanned;
    static void ClearBanned();
    /** Whether ip has a ban that ends after GetTime(); an expired ban of ip is removed. */
    static bool IsBanned(const CNetAddr& ip);
    /** Bans ip until nBanEnd unless it is banned for longer already, and removes
     *  every ban that has expired. */
    static void Ban(const CNetAddr& ip, int64_t nBanEnd);

private:
    int nRefCount;
};

/** Whether one more log line that a peer at addr caused may be written: at most
 *  PEER_LOG_LINES per window of its address group, shared by every connection
 *  from it, and PEER_LOG_LINES_ALL per window of all remote addresses. The
 *  first line allowed in a new window of a group is preceded by a line with
 *  the count of those left out in the last one; the window of all addresses
 *  writes its count line when it ends. Takes cs_mapPeerLogWindows, a leaf, so
 *  any thread may ask under any lock. */
bool TakePeerLogLine(const CNetAddr& addr);

/** Writes the count line of each address group whose window has ended with
 *  lines left out, and forgets the ended windows, and the count line of the
 *  window of all addresses once it has ended; with fAll, of every group and
 *  of all addresses, as at shutdown. At most one count line per group and
 *  window, and each group's takes a line of the window of all addresses (its
 *  count joins that window's count when none is left). */
void ReportPeerLogLinesLeftOut(bool fAll = false);

/** The log limit of the peers at an address, for lines about a connection that
 *  has no peer record (yet). */
class CAddressLogLimit : public CLogLineLimit
{
public:
    explicit CAddressLogLimit(const CNetAddr& addrIn) : addr(addrIn) {}
    bool TakeLogLine() override { return TakePeerLogLine(addr); }

private:
    const CNetAddr addr;
};

/** The earliest time, in microseconds, at which pnode may request inv: 0 when
 *  the item was never requested, the peer it was requested of has gone or is
 *  being dropped, or that peer has not answered and fewer than REQUEST_FANOUT
 *  peers were asked since; else REQUEST_RETRY_SECONDS after that request
 *  (twice as long when it was of pnode itself), or later while a message of
 *  that peer is arriving, up to REQUEST_ANSWER_SECONDS. Needs cs_main; takes
 *  cs_vNodes and tries that peer's cs_recvQueue. */
int64_t RequestDueTime(const CInv& inv, const CNode* pnode);
/** Records that pnode is sent a request for inv now: a new round that pnode
 *  holds, or, while the holder of the last round has not answered, one more
 *  request of that round. Needs cs_main; takes cs_vNodes. */
void NoteRequestSent(const CInv& inv, const CNode* pnode);

/** The listed peers, in the order listed. */
extern std::vector<CNode*> vNodes;
extern CRecursiveLock cs_vNodes;
/** When each item was last requested from any peer; under cs_main. */
extern CAlreadyAskedFor mapAlreadyAskedFor;

/** The first listed peer with this IP (any port), this exact name, or this
 *  address and port; null when none. Takes cs_vNodes for the search; the peer
 *  carries no reference, so the caller uses it only while it cannot be deleted. */
CNode* FindNode(const CNetAddr& ip);
CNode* FindNode(const std::string& strName);
CNode* FindNode(const CService& addr);

/** Opens an outbound connection to addrConnect, or to pszDest (resolved, with the
 *  default port) when given, and lists the new peer with one reference held for
 *  the caller, who must drop it or hand it to the socket thread (fOpenedOutbound).
 *  An existing peer at the same address and port is returned (with a reference)
 *  instead. Null for an own address or a failed connection (logged). Takes
 *  cs_vNodes; call with no lock held. */
CNode* ConnectNode(CAddress addrConnect, const char* pszDest = nullptr);

// ---------------------------------------------------------------------------
// Relay of transactions and inventory.

/** Serialized transactions announced in the last 15 minutes, for "getdata". */
extern std::map<CInv, CDataStream> mapRelay;
extern std::deque<std::pair<int64_t, CInv>> vRelayExpiration;
extern CRecursiveLock cs_mapRelay;

/** Stores the transaction's serialized form for 900 seconds (keeping one stored
 *  earlier) after dropping expired ones, then announces it to every peer.
 *  Callers may hold cs_main or a wallet's lock; takes cs_mapRelay, then cs_vNodes. */
void RelayTransaction(const CTransaction& tx, const uint256& hashTx);
void RelayTransaction(const CTransaction& tx, const uint256& hashTx, const CDataStream& ss);
/** Queues inv for announcement to every listed peer. Takes cs_vNodes. */
void RelayInventory(const CInv& inv);

// ---------------------------------------------------------------------------
// Own addresses and reachability.

/** Where an own address was learned; the higher, the more trusted. */
enum {
    LOCAL_SRC_NONE,
    LOCAL_SRC_INTERFACE, // an up network interface
    LOCAL_SRC_BOUND,     // a routable address a listening socket is bound to
    LOCAL_SRC_UPNP,      // the UPnP gateway's external address
    LOCAL_SRC_IRC,       // the IRC server's view
    LOCAL_SRC_WEB,       // an external-IP web service
    LOCAL_SRC_MANUAL,    // -externalip
    LOCAL_SRC_MAX
};

struct LocalServiceInfo
{
    int nLocalScore;
    int nLocalPort;
};

extern std::map<CNetAddr, LocalServiceInfo> mapLocalHost;
extern bool vfReachable[NET_MAX];
extern bool vfLimited[NET_MAX];
extern CRecursiveLock cs_mapLocalHost;
/** Look for own addresses (interfaces, bound sockets, external services);
 *  start-up sets it from -discover before the network threads run. */
extern std::atomic<bool> fDiscover;
/** Service bits announced in "version": SERVICE_FULL_NODE. */
extern uint64_t nLocalServices;

/** Records a routable own address with a score (see LOCAL_SRC_*); refused when
 *  discovery is off below LOCAL_SRC_MANUAL or the network is limited. Known
 *  addresses rise by one when added again at least as high. Advertises the best
 *  address to the peers afterwards (AdvertizeLocal), so call it with no lock
 *  held but cs_main. */
bool AddLocal(const CService& addr, int nScore = LOCAL_SRC_NONE);
/** The same with the listening port. */
bool AddLocal(const CNetAddr& addr, int nScore = LOCAL_SRC_NONE);
/** A peer reported seeing us at addr: its score rises by one. False when the IP
 *  is not ours. */
bool SeenLocal(const CService& addr);
/** Whether addr's IP is one of ours (port ignored). */
bool IsLocal(const CService& addr);
/** The own address a peer at paddrPeer (may be null) reaches best; false without
 *  one or while not listening. */
bool GetLocal(CService& addr, const CNetAddr* paddrPeer = nullptr);
/** GetLocal as an address with our services and the current time; 0.0.0.0:0
 *  without services when there is none. */
CAddress GetLocalAddress(const CNetAddr* paddrPeer = nullptr);
/** Queues to each peer whose handshake is done our best address for it when that
 *  changed. Takes cs_main, then cs_vNodes. */
void AdvertizeLocal();
void SetReachable(enum Network net, bool fFlag = true);
bool IsReachable(const CNetAddr& addr);
void SetLimited(enum Network net, bool fLimited = true);
bool IsLimited(enum Network net);
bool IsLimited(const CNetAddr& addr);

// ---------------------------------------------------------------------------
// Network threads, start and stop.

/** The running-thread counters: each thread adds 1 to its slot while it runs
 *  (lowering it while idle); StopNode waits for all of them. */
enum NetThreadSlot {
    THREAD_SOCKETHANDLER,
    THREAD_OPENCONNECTIONS,
    THREAD_MESSAGEHANDLER,
    THREAD_RPCLISTENER,
    THREAD_UPNP,
    THREAD_DNSSEED,
    THREAD_ADDEDCONNECTIONS,
    THREAD_DUMPADDRESS,
    THREAD_RPCHANDLER,
    THREAD_MINTER,
    THREAD_MAX
};
extern std::atomic<int> vnThreadsRunning[THREAD_MAX];

/** Outbound-connection slots (at most OUTBOUND_SLOT_COUNT); created by StartNode. */
static const int OUTBOUND_SLOT_COUNT = 16;
extern CSemaphore* semOutbound;
/** The listening sockets opened by BindListenPort. */
extern std::vector<SOCKET> vhListenSocket;
/** Our address as a peer last reported it (0.0.0.0:0 with our services at
 *  start); under cs_main. */
extern CAddress addrSeenByPeer;
/** The nonce of our latest "version", to detect a connection to ourselves. */
extern std::atomic<uint64_t> nLocalHostNonce;

/** Starts pfn(nullptr) on a detached thread that StopNode waits for; every
 *  thread entry of the network is started this way. False (logged) when the
 *  thread cannot be created. */
bool NewNetThread(void (*pfn)(void*));
/** The common body of a thread entry: counts the thread in slot (THREAD_MAX:
 *  none) while pfnBody runs; an escaping exception is reported with
 *  "<pszName>()" and sets the warning text, and for an essential thread (socket,
 *  message) asks the node to stop; a normal end of a counted thread logs
 *  "<pszName> exited". Ends the count NewNetThread began. */
void RunNetThread(NetThreadSlot slot, void (*pfnBody)(), const char* pszName, bool fEssential);

/** Threads started by NewNetThread that have not ended, idle ones included. */
int NetThreadsAlive();

/** Sleeps nMilliseconds in short steps; false as soon as fShutdown is set. */
bool InterruptibleSleep(int64_t nMilliseconds);

/** Opens, binds and listens on addrBind (non-blocking, backlog 128) and adds the
 *  socket to vhListenSocket; a routable address becomes an own address when
 *  discovery is on. On failure false with the reason in strError (also logged).
 *  Start-up calls it before StartNode, holding no lock. */
bool BindListenPort(const CService& addrBind, std::string& strError);

/** Thread entry (start-up runs it with NewThread; the argument is not used):
 *  records the interface addresses and starts the external-address lookup (with
 *  fDiscover), DNS seeding (-dnsseed), UPnP (fUseUPnP), the socket thread, the
 *  added-connection and outbound-connection threads, the message thread and the
 *  address dump and, with -staking (default on) and a main wallet, the staking
 *  thread, then returns. */
void StartNode(void* parg);

/** Stops the network: sets fShutdown, wakes the slot waiters and waits up to 20
 *  seconds for every network thread (then logs those still running), and for the
 *  message thread and the RPC handlers until they finish their current step;
 *  then saves peers.dat. Closes no socket and deletes no peer (FreeNodes does).
 *  Always true. */
bool StopNode();

/** After StopNode, or at process exit: closes every peer's socket and the
 *  listening sockets and deletes the peer records. Does nothing to peers while a
 *  network thread still runs (their sockets are still closed). */
void FreeNodes();

void ThreadSocketHandler(void* parg);
void ThreadMessageHandler(void* parg);
void ThreadOpenConnections(void* parg);
void ThreadOpenAddedConnections(void* parg);
/** Saves peers.dat every 10 minutes, the first time at once. */
void ThreadDumpAddress(void* parg);
/** Saves the address manager to peers.dat and logs the count and time. */
void DumpAddresses();

// ---------------------------------------------------------------------------
// Outbound connections.

/** Queues a destination to connect to once: ask for addresses, then disconnect. */
void AddOneShot(const std::string& strDest);
/** The -addnode destinations and the addresses each resolved to. A name that
 *  does not resolve yet (no resolver, no network, -dns off) keeps none and is
 *  looked up again by the next Resolve; one that resolved keeps its addresses. */
class CAddedNodes
{
public:
    explicit CAddedNodes(const std::vector<std::string>& vNames);
    /** Looks up the names without addresses (default port, fNameLookup). */
    void Resolve();
    /** The address lists of the resolved names none of whose addresses is the
     *  address and port of a listed peer, in the order given. Takes cs_vNodes. */
    std::vector<std::vector<CService>> Unconnected() const;

private:
    std::vector<std::pair<std::string, std::vector<CService>>> vEntries;
};

/** Makes one outbound connection to addrConnect, or to pszDest when given;
 *  refuses own, banned and already connected addresses and names. A given slot
 *  moves to the new peer. True when a new peer was listed. Call with no lock held. */
bool OpenNetworkConnection(const CAddress& addrConnect, CSemaphoreGrant* grantOutbound = nullptr,
                           const char* pszDest = nullptr, bool fOneShot = false);

// ---------------------------------------------------------------------------
// Peer discovery (net_discovery.cpp).

/** Map the listening port by UPnP; start-up sets it from -upnp, the options
 *  dialog changes it while the node runs. */
extern std::atomic<bool> fUseUPnP;

/** Reads one line (ended by CR; LF is skipped; at most 9000 characters) from a
 *  blocking or non-blocking socket. False at shutdown, on a closed connection or
 *  error before any text, and when no byte came for nIdleSeconds, so a silent
 *  server never holds the caller. */
bool RecvLine(SOCKET hSocket, std::string& strLine, int nIdleSeconds = 30);
/** Asks the web service at addrServer with strRequest (pszKeyword: the answer
 *  follows it in the body; null: the body is the answer) and accepts a routable
 *  numeric address only. */
bool GetMyExternalIP2(const CService& addrServer, const std::string& strRequest, const char* pszKeyword,
                      CNetAddr& ipRet);
/** Services A and B at their fixed addresses, then at their resolved host names. */
bool GetMyExternalIP(CNetAddr& ipRet);
void ThreadGetMyExternalIP(void* parg);
void ThreadDNSAddressSeed(void* parg);
/** Starts the UPnP thread when fUseUPnP is set and none runs. */
void MapPort();
void ThreadMapPort(void* parg);

#endif // QUORVANE_NET_H
