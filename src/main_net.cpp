// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The message handlers of the peer-to-peer protocol: framing and dispatch, the
// handshake and address gossip, inventory, data and transactions, chain sync,
// checkpoints, alerts and the small service messages, and the sending half of
// each pass of the message thread.

#include "main.h"

#include "addrman.h"
#include "alert.h"
#include "blockfile.h"
#include "checkpoints.h"
#include "key.h"
#include "loglimit.h"
#include "main_orphans.h"
#include "net.h"
#include "txdb-leveldb.h"
#include "util.h"
#include "version.h"
#include "wallet.h"

#include <algorithm>
#include <cstring>
#include <ios>

int nNodeLifespan = 7;

namespace {

/** Peers below this version are not served. */
const int MIN_PEER_PROTO_VERSION = 80015;
/** From this version on "ping" carries a nonce and is answered by "pong". */
const int PING_NONCE_MIN_VERSION = 69001;
/** Most items of one "inv" or "getdata", and of the "inv" answering "mempool". */
const size_t MAX_INV_SZ = 50000;
/** Most addresses of one "addr". */
const size_t MAX_ADDR_SZ = 1000;
/** Most items of one message this node sends. */
const size_t MAX_SEND_BATCH = 1000;
/** Getdata items the current peer may still be served in this turn; set by
 *  ProcessMessages, message thread only. */
size_t nGetDataLeftInTurn = MAX_GETDATA_PER_TURN;
/** Peer addresses that may hold a receiving key from "checkorder": each new one
 *  costs a key from the wallet's pool, so the map has a bound. */
const size_t MAX_REUSE_KEYS = 1000;

enum HandlerResult {
    MSG_REFUSED,        // false to the message loop, which logs the failure
    MSG_HANDLED,        // true, with the epilogue
    MSG_HANDLED_QUIETLY // true, without the epilogue
};

int nAskedForBlocks = 0;
std::map<CService, CPubKey> mapReuseKey;

std::string HashPrefix(const uint256& hash, size_t nChars) { return hash.GetHex().substr(0, nChars); }

// Whether inv need not be fetched: a transaction in the pool, the orphans or
// the index; a block in the index or the orphans; anything of another type.
bool AlreadyHave(CTxDB& txdb, const CInv& inv)
{
    AssertLockHeld(cs_main);
    switch (inv.type) {
    case INV_TX: {
        bool fInPool;
        {
            HOLD_LOCK(mempool.cs_pool);
            fInPool = mempool.mapPoolTx.count(inv.hashItem) > 0;
        }
        return fInPool || mapOrphanTransactions.count(inv.hashItem) || txdb.ContainsTx(inv.hashItem);
    }
    case INV_BLOCK: {
        // A block whose stored data must come again is not held.
        std::map<uint256, CBlockIndex*>::const_iterator mi = mapBlockIndex.find(inv.hashItem);
        return (mi != mapBlockIndex.end() && !NeedsBlockAgain(mi->second)) || mapOrphanBlocks.count(inv.hashItem);
    }
    }
    return true;
}

void TellWalletsOfInventory(const uint256& hash)
{
    for (CWalletInterface* pwallet : setpwalletRegistered) pwallet->Inventory(hash);
}

} // namespace

void ForgetCheckOrderKeys()
{
    AssertLockHeld(cs_main);
    mapReuseKey.clear();
}

CBlockIndex* LocatorBlock(const CBlockLocator& locator)
{
    AssertLockHeld(cs_main);
    for (const uint256& hash : locator.vBlockHashes) {
        std::map<uint256, CBlockIndex*>::const_iterator mi = mapBlockIndex.find(hash);
        if (mi != mapBlockIndex.end() && mi->second->IsInMainChain()) return mi->second;
    }
    return pindexGenesisBlock;
}

namespace {

// ---------------------------------------------------------------------------
// Handshake and addresses

HandlerResult ProcessVersion(CNode* pfrom, CDataStream& vRecv)
{
    int32_t nVersion = 0;
    uint64_t nServices = 0;
    int64_t nTime = 0;
    CAddress addrMe, addrFrom;
    uint64_t nNonce = 1;
    std::string strSubVer;
    int32_t nStartingHeight = -1;
    try {
        vRecv >> nVersion >> nServices >> nTime >> addrMe;
        if (nVersion < MIN_PEER_PROTO_VERSION) {
            OutputDebugStringF("partner %s using obsolete version %i; disconnecting\n", pfrom->addrPeer.ToString().c_str(),
                               nVersion);
            pfrom->fDisconnectRequested = true;
            return MSG_REFUSED;
        }
        if (!vRecv.empty()) vRecv >> addrFrom >> nNonce;
        if (!vRecv.empty()) vRecv >> strSubVer;
        if (!vRecv.empty()) vRecv >> nStartingHeight;
    } catch (const std::ios_base::failure&) {
        // Nothing of a "version" cut short is kept: the peer would otherwise
        // pass the version gate without a handshake. It is dropped instead.
        pfrom->fDisconnectRequested = true;
        throw;
    }

    {
        // copyStats reads these under cs_vNodes.
        HOLD_LOCK(cs_vNodes);
        pfrom->nPeerVersion = nVersion;
        pfrom->nPeerServices = nServices;
        pfrom->strPeerUserAgent = strSubVer.substr(0, MAX_SUBVERSION_LENGTH);
        pfrom->nPeerStartHeight = nStartingHeight;
        if (pfrom->fInboundConn && addrMe.IsRoutable()) pfrom->addrLocalAtPeer = addrMe;
    }
    if (pfrom->fInboundConn && addrMe.IsRoutable()) SeenLocal(addrMe);

    if (nNonce > 1 && nNonce == nLocalHostNonce) {
        OutputDebugStringF("connected to self at %s, disconnecting\n", pfrom->addrPeer.ToString().c_str());
        pfrom->fDisconnectRequested = true;
        return MSG_HANDLED_QUIETLY;
    }

    if (addrFrom.IsRoutable() && addrMe.IsRoutable()) addrSeenByPeer = addrMe;
    if (pfrom->fInboundConn) pfrom->PushVersion();
    pfrom->fPeerIsClient = !(nServices & SERVICE_FULL_NODE);
    if (GetBoolArg("-synctime", true)) AddTimeData(pfrom->addrPeer, nTime);

    pfrom->PushMessage("verack");
    {
        HOLD_LOCK(pfrom->cs_sendQueue);
        pfrom->ssSendQueue.setVersion(std::min(nVersion, PROTOCOL_VERSION));
    }

    if (!pfrom->fInboundConn) {
        if (!fNoListen && !IsInitialBlockDownload()) {
            const CAddress addr = GetLocalAddress(&pfrom->addrPeer);
            if (addr.IsRoutable()) pfrom->PushAddress(addr);
        }
        if (pfrom->fOneShotConn || nVersion >= ADDR_TIME_MIN_VERSION || addrman.EntryCount() < 1000) {
            pfrom->PushMessage("getaddr");
            pfrom->fAddrRequested = true;
        }
        addrman.Good(pfrom->addrPeer, GetAdjustedTime());
    } else if (static_cast<const CNetAddr&>(pfrom->addrPeer) == static_cast<const CNetAddr&>(addrFrom)) {
        addrman.Add(addrFrom, addrFrom);
        addrman.Good(addrFrom, GetAdjustedTime());
    }

    size_t nNodes;
    {
        HOLD_LOCK(cs_vNodes);
        nNodes = vNodes.size();
    }
    if (!pfrom->fPeerIsClient && !pfrom->fOneShotConn && nStartingHeight > nBestHeight - 144 &&
        (nAskedForBlocks < 1 || nNodes <= 1)) {
        nAskedForBlocks++;
        pfrom->nBlocksAskedAgainTime = GetTime();
        pfrom->PushGetBlocks(pindexBest, uint256(0));
    }

    {
        HOLD_LOCK(cs_mapAlerts);
        for (const std::pair<const uint256, CAlert>& item : mapAlerts) item.second.RelayTo(pfrom);
    }

    pfrom->fHandshakeDone = true;
    OutputDebugStringF("receive version message: version %d, blocks=%d, us=%s, them=%s, peer=%s\n", nVersion,
                       nStartingHeight, addrMe.ToString().c_str(), addrFrom.ToString().c_str(),
                       pfrom->addrPeer.ToString().c_str());
    cPeerBlockCounts.input(nStartingHeight);
    RelayCheckpointToNewPeer(pfrom);
    return MSG_HANDLED;
}

HandlerResult ProcessVerack(CNode* pfrom, CDataStream&)
{
    AssertLockHeld(pfrom->cs_recvQueue);
    pfrom->ssRecvQueue.setVersion(std::min(pfrom->nPeerVersion.load(), PROTOCOL_VERSION));
    return MSG_HANDLED;
}

// Queues a fresh address to the two peers (one when its network is not
// reachable) that a salted hash of the address and the day picks; the same
// peers all day, so their known-address sets stop repeats.
void RelayAddress(const CAddress& addr, bool fReachable)
{
    static uint256 hashSalt;
    HOLD_LOCK(cs_vNodes);
    if (hashSalt == 0) hashSalt = GetRandHash();
    const uint64_t hashAddr = addr.GetHash();
    uint256 hashRand = hashSalt ^ (hashAddr << 32) ^ ((static_cast<uint64_t>(GetTime()) + hashAddr) / (24 * 60 * 60));
    hashRand = Hash(hashRand.begin(), hashRand.end());

    std::multimap<uint256, CNode*> mapMix;
    for (CNode* pnode : vNodes) {
        if (pnode->nPeerVersion < ADDR_TIME_MIN_VERSION) continue;
        const uint32_t nPointer = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pnode));
        uint256 hashKey = hashRand ^ static_cast<uint64_t>(nPointer);
        hashKey = Hash(hashKey.begin(), hashKey.end());
        mapMix.insert(std::make_pair(hashKey, pnode));
    }
    int nRelayNodes = fReachable ? 2 : 1;
    for (std::multimap<uint256, CNode*>::iterator mi = mapMix.begin(); mi != mapMix.end() && nRelayNodes-- > 0; ++mi)
        mi->second->PushAddress(addr);
}

HandlerResult ProcessAddr(CNode* pfrom, CDataStream& vRecv)
{
    std::vector<CAddress> vAddr;
    vRecv >> vAddr;
    if (pfrom->nPeerVersion < ADDR_TIME_MIN_VERSION && addrman.EntryCount() > 1000) return MSG_HANDLED_QUIETLY;
    if (vAddr.size() > MAX_ADDR_SZ) {
        pfrom->Misbehaving(20);
        error("message addr size() = %zu", vAddr.size());
        return MSG_REFUSED;
    }

    std::vector<CAddress> vAddrOk;
    const int64_t nNow = GetAdjustedTime();
    const int64_t nSince = nNow - 10 * 60;
    for (CAddress& addr : vAddr) {
        if (fShutdown) return MSG_HANDLED_QUIETLY;
        if (addr.nTimeLastSeen <= 100000000 || addr.nTimeLastSeen > nNow + 10 * 60)
            addr.nTimeLastSeen = static_cast<uint32_t>(nNow - 5 * 24 * 60 * 60);
        pfrom->AddAddressKnown(addr);
        const bool fReachable = IsReachable(addr);
        if (addr.nTimeLastSeen > nSince && !pfrom->fAddrRequested && vAddr.size() <= 10 && addr.IsRoutable())
            RelayAddress(addr, fReachable);
        if (fReachable) vAddrOk.push_back(addr);
    }
    addrman.Add(vAddrOk, pfrom->addrPeer, 2 * 60 * 60);
    if (vAddr.size() < MAX_ADDR_SZ) pfrom->fAddrRequested = false;
    if (pfrom->fOneShotConn) pfrom->fDisconnectRequested = true;
    return MSG_HANDLED;
}

HandlerResult ProcessGetAddr(CNode* pfrom, CDataStream&)
{
    const int64_t nCutOff = GetTime() - static_cast<int64_t>(nNodeLifespan) * 24 * 60 * 60;
    pfrom->vAddrQueue.clear();
    for (const CAddress& addr : addrman.GetAddr())
        if (static_cast<int64_t>(addr.nTimeLastSeen) > nCutOff) pfrom->PushAddress(addr);
    return MSG_HANDLED;
}

// ---------------------------------------------------------------------------
// Inventory, data and transactions

HandlerResult ProcessInv(CNode* pfrom, CDataStream& vRecv)
{
    std::vector<CInv> vInv;
    vRecv >> vInv;
    if (vInv.size() > MAX_INV_SZ) {
        pfrom->Misbehaving(20);
        error("message inv size() = %zu", vInv.size());
        return MSG_REFUSED;
    }

    // The last block announced is asked for with "getblocks" even when held, so
    // that a peer ahead of us keeps sending.
    size_t nLastBlock = vInv.size();
    for (size_t i = vInv.size(); i-- > 0;) {
        if (vInv[i].type == INV_BLOCK) {
            nLastBlock = i;
            break;
        }
    }

    // Blocks held as orphans ask for what leads up to them, once for the list:
    // the last one's chain. One "getblocks" each would be answered by lists
    // holding more of them, and those by more requests again.
    uint256 hashLastOrphan = 0;
    CTxDB txdb("r");
    for (size_t i = 0; i < vInv.size(); i++) {
        const CInv& inv = vInv[i];
        if (fShutdown) return MSG_HANDLED_QUIETLY;
        pfrom->AddInventoryKnown(inv);
        const bool fAlreadyHave = AlreadyHave(txdb, inv);
        if (fDebug) OutputDebugStringF("  got inventory: %s  %s\n", inv.ToString().c_str(), fAlreadyHave ? "have" : "new");

        if (!fAlreadyHave) {
            pfrom->AskFor(inv);
        } else if (inv.type == INV_BLOCK && mapOrphanBlocks.count(inv.hashItem)) {
            hashLastOrphan = inv.hashItem;
        } else if (i == nLastBlock) {
            std::map<uint256, CBlockIndex*>::const_iterator mi = mapBlockIndex.find(inv.hashItem);
            if (mi != mapBlockIndex.end()) {
                pfrom->PushGetBlocks(mi->second, uint256(0));
                if (fDebug) OutputDebugStringF("force request: %s\n", inv.ToString().c_str());
            }
        }
        TellWalletsOfInventory(inv.hashItem);
    }
    std::map<uint256, CBlock*>::const_iterator itOrphan = mapOrphanBlocks.find(hashLastOrphan);
    if (hashLastOrphan != 0 && itOrphan != mapOrphanBlocks.end())
        pfrom->PushGetBlocks(pindexBest, GetOrphanRoot(itOrphan->second)->GetHash());
    return MSG_HANDLED;
}

// Queues pszCommand with the payload ss for pfrom once the queue budget has
// room for it; false, nothing queued, while it has not.
bool PushWithinBudget(CNode* pfrom, const char* pszCommand, const CDataStream& ss)
{
    const size_t nMessageSize = ss.size() + CMessageHeader::HEADER_SIZE;
    if (!pfrom->ReserveSend(nMessageSize)) return false;
    pfrom->PushMessage(pszCommand, ss);
    pfrom->ReleaseSendReservation(nMessageSize);
    return true;
}

// Queues the block of pindex for pfrom once the queue budget has room for it,
// sized from its record, unread till then. False, nothing queued, while the
// budget has no room; true also when the block cannot be read.
bool PushBlockWithinBudget(CNode* pfrom, const CBlockIndex* pindex)
{
    unsigned int nBlockSize = 0;
    if (!ReadBlockRecordSize(pindex, nBlockSize)) return true;
    const size_t nMessageSize = nBlockSize + CMessageHeader::HEADER_SIZE;
    if (!pfrom->ReserveSend(nMessageSize)) return false;
    CBlock block;
    if (block.ReadFromDisk(pindex)) {
        {
            HOLD_LOCK(pfrom->cs_sendQueue);
            pfrom->ssSendQueue.reserve(pfrom->ssSendQueue.size() + nMessageSize);
        }
        pfrom->PushMessage("block", block);
    }
    pfrom->ReleaseSendReservation(nMessageSize);
    return true;
}

// Queues the relayed message or the pooled transaction that inv names, if
// there is one, once the queue budget has room for it. False, nothing queued,
// while it has not.
bool PushRelayedWithinBudget(CNode* pfrom, const CInv& inv)
{
    {
        HOLD_LOCK(cs_mapRelay);
        std::map<CInv, CDataStream>::const_iterator mi = mapRelay.find(inv);
        if (mi != mapRelay.end()) return PushWithinBudget(pfrom, inv.GetCommand(), mi->second);
    }
    HOLD_LOCK(mempool.cs_pool);
    std::map<uint256, CTransaction>::const_iterator mi = mempool.mapPoolTx.find(inv.hashItem);
    if (mi == mempool.mapPoolTx.end()) return true;
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss.reserve(::GetSerializeSize(mi->second, SERTYPE_NETWORK, PROTOCOL_VERSION));
    ss << mi->second;
    return PushWithinBudget(pfrom, "tx", ss);
}

// Serves the peer's waiting getdata items until its send queue reaches the
// threshold, the queue budget has no room for the next answer or its turn's
// share is used; the rest waits for a later pass. False at shutdown.
bool ProcessGetData(CNode* pfrom)
{
    AssertLockHeld(cs_main);
    AssertLockHeld(pfrom->cs_recvQueue);
    const unsigned int nThreshold = SendBufferSize();
    while (!pfrom->vGetDataQueue.empty() && nGetDataLeftInTurn > 0) {
        if (fShutdown) return false;
        if (pfrom->SendQueueSize() >= nThreshold) break;
        const CInv inv = pfrom->vGetDataQueue.front();

        if (inv.type == INV_BLOCK) {
            std::map<uint256, CBlockIndex*>::const_iterator mi = mapBlockIndex.find(inv.hashItem);
            // Damaged data would cost this node its peers' trust.
            if (mi != mapBlockIndex.end() && !NeedsBlockAgain(mi->second)) {
                if (!PushBlockWithinBudget(pfrom, mi->second)) break;
                if (inv.hashItem == pfrom->hashContinueAfter) {
                    // The peer got the last block of a capped "getblocks" answer:
                    // naming the latest proof-of-work block makes it ask again.
                    const CBlockIndex* pindexLastWork = GetLastBlockIndex(pindexBest, false);
                    if (pindexLastWork)
                        pfrom->PushMessage("inv", std::vector<CInv>(1, CInv(INV_BLOCK, pindexLastWork->GetBlockHash())));
                    pfrom->hashContinueAfter = 0;
                }
            }
        } else if (inv.IsKnownType()) {
            if (!PushRelayedWithinBudget(pfrom, inv)) break;
        }
        pfrom->vGetDataQueue.pop_front();
        nGetDataLeftInTurn--;
        TellWalletsOfInventory(inv.hashItem);
    }
    return true;
}

HandlerResult ProcessGetDataMessage(CNode* pfrom, CDataStream& vRecv)
{
    std::vector<CInv> vInv;
    vRecv >> vInv;
    if (vInv.size() > MAX_INV_SZ) {
        pfrom->Misbehaving(20);
        error("message getdata size() = %zu", vInv.size());
        return MSG_REFUSED;
    }
    if (fDebugNet || vInv.size() != 1) OutputDebugStringF("received getdata (%zu invsz)\n", vInv.size());
    for (const CInv& inv : vInv) {
        if (fDebugNet || vInv.size() == 1) OutputDebugStringF("received getdata for: %s\n", inv.ToString().c_str());
        pfrom->vGetDataQueue.push_back(inv);
    }
    return ProcessGetData(pfrom) ? MSG_HANDLED : MSG_HANDLED_QUIETLY;
}

// Accepts the orphans that wait for hashParent, and breadth first those that
// wait for them; drops the ones found invalid.
void AcceptWaitingOrphanTxs(CTxDB& txdb, const uint256& hashParent)
{
    std::vector<uint256> vWorkQueue(1, hashParent);
    std::vector<uint256> vEraseQueue(1, hashParent);
    std::set<uint256> setTried;
    for (size_t i = 0; i < vWorkQueue.size(); i++) {
        std::map<uint256, std::set<uint256>>::const_iterator itByPrev = mapOrphanTransactionsByPrev.find(vWorkQueue[i]);
        if (itByPrev == mapOrphanTransactionsByPrev.end()) continue;
        const std::set<uint256> setOrphans = itByPrev->second;
        for (const uint256& hashOrphan : setOrphans) {
            if (!setTried.insert(hashOrphan).second) continue;
            const CTransaction txOrphan = mapOrphanTransactions[hashOrphan];
            bool fMissingInputs = false;
            if (mempool.accept(txdb, txOrphan, true, &fMissingInputs)) {
                OutputDebugStringF("   accepted orphan tx %s\n", HashPrefix(hashOrphan, 10).c_str());
                SyncWithWallets(txOrphan, nullptr, true);
                RelayTransaction(txOrphan, hashOrphan);
                mapAlreadyAskedFor.Erase(CInv(INV_TX, hashOrphan));
                vWorkQueue.push_back(hashOrphan);
                vEraseQueue.push_back(hashOrphan);
            } else if (!fMissingInputs) {
                vEraseQueue.push_back(hashOrphan);
                OutputDebugStringF("   removed invalid orphan tx %s\n", HashPrefix(hashOrphan, 10).c_str());
            }
        }
    }
    for (const uint256& hash : vEraseQueue) EraseOrphanTx(hash);
}

HandlerResult ProcessTx(CNode* pfrom, CDataStream& vRecv)
{
    CTxDB txdb("r");
    CTransaction tx;
    vRecv >> tx;
    const CInv inv(INV_TX, tx.GetHash());
    pfrom->AddInventoryKnown(inv);

    bool fMissingInputs = false;
    if (mempool.accept(txdb, tx, true, &fMissingInputs)) {
        SyncWithWallets(tx, nullptr, true);
        RelayTransaction(tx, inv.hashItem);
        mapAlreadyAskedFor.Erase(inv);
        AcceptWaitingOrphanTxs(txdb, inv.hashItem);
    } else if (fMissingInputs) {
        AddOrphanTx(tx, pfrom);
        const unsigned int nEvicted = LimitOrphanTxSize(100000, pfrom);
        if (nEvicted > 0) OutputDebugStringF("mapOrphan overflow, removed %u tx\n", nEvicted);
    }
    if (tx.nMisbehaviour) pfrom->Misbehaving(tx.nMisbehaviour);
    return MSG_HANDLED;
}

HandlerResult ProcessBlockMessage(CNode* pfrom, CDataStream& vRecv)
{
    CBlock block;
    vRecv >> block;
    const uint256 hashBlock = block.GetHash();
    OutputDebugStringF("received block %s\n", HashPrefix(hashBlock, 20).c_str());
    const CInv inv(INV_BLOCK, hashBlock);
    pfrom->AddInventoryKnown(inv);
    if (ProcessBlock(pfrom, &block, hashBlock)) mapAlreadyAskedFor.Erase(inv);
    if (mapOrphanBlocks.count(hashBlock)) pfrom->nOrphanBlockTime = GetTime();
    if (block.nMisbehaviour) pfrom->Misbehaving(block.nMisbehaviour);
    return MSG_HANDLED;
}

HandlerResult ProcessMempool(CNode* pfrom, CDataStream&)
{
    std::vector<uint256> vtxid;
    mempool.queryHashes(vtxid);
    std::vector<CInv> vInv;
    for (const uint256& hash : vtxid) {
        if (vInv.size() == MAX_INV_SZ) break;
        vInv.push_back(CInv(INV_TX, hash));
    }
    if (!vInv.empty()) pfrom->PushMessage("inv", vInv);
    return MSG_HANDLED;
}

// ---------------------------------------------------------------------------
// Chain sync and service messages

HandlerResult ProcessGetBlocks(CNode* pfrom, CDataStream& vRecv)
{
    CBlockLocator locator;
    uint256 hashStop;
    vRecv >> locator >> hashStop;

    CBlockIndex* pindexLocated = LocatorBlock(locator);
    // A peer that repeats its request before the answer has gone out gets
    // nothing more: the answer is queued already.
    if (pindexLocated == pfrom->pindexGetBlocksAnswering && hashStop == pfrom->hashGetBlocksAnsweringStop)
        return MSG_HANDLED;
    pfrom->pindexGetBlocksAnswering = pindexLocated;
    pfrom->hashGetBlocksAnsweringStop = hashStop;

    CBlockIndex* pindex = pindexLocated ? pindexLocated->pnext : nullptr;
    const CBlockIndex* pindexLastQueued = nullptr;
    int nLimit = 500;
    OutputDebugStringF("getblocks %d to %s limit %d\n", pindex ? pindex->nHeight : -1, HashPrefix(hashStop, 20).c_str(),
                       nLimit);
    for (; pindex; pindex = pindex->pnext) {
        const uint256 hash = pindex->GetBlockHash();
        if (hash == hashStop) {
            OutputDebugStringF("  getblocks stopping at %d %s\n", pindex->nHeight, HashPrefix(hash, 20).c_str());
            // A recent stop block means the peer is nearly level: it learns of
            // the tip too.
            if (hashStop != hashBestChain &&
                pindex->GetBlockTime() + static_cast<int64_t>(nStakeMinAge) > pindexBest->GetBlockTime())
                pfrom->PushInventory(CInv(INV_BLOCK, hashBestChain));
            break;
        }
        // The locator says the peer lacks these, so they are announced even if
        // they were before: it may have lost them (an orphan it had to let go).
        if (!pfrom->PushInventory(CInv(INV_BLOCK, hash), true)) {
            // The queue is full: the last block queued carries the rest.
            OutputDebugStringF("  getblocks stopping at a full queue %d\n", pindex->nHeight);
            if (pindexLastQueued) pfrom->hashContinueAfter = pindexLastQueued->GetBlockHash();
            break;
        }
        pindexLastQueued = pindex;
        if (--nLimit <= 0) {
            OutputDebugStringF("  getblocks stopping at limit %d %s\n", pindex->nHeight, HashPrefix(hash, 20).c_str());
            pfrom->hashContinueAfter = hash;
            break;
        }
    }
    return MSG_HANDLED;
}

HandlerResult ProcessGetHeaders(CNode* pfrom, CDataStream& vRecv)
{
    CBlockLocator locator;
    uint256 hashStop;
    vRecv >> locator >> hashStop;

    CBlockIndex* pindex = nullptr;
    if (locator.IsNull()) {
        std::map<uint256, CBlockIndex*>::const_iterator mi = mapBlockIndex.find(hashStop);
        if (mi == mapBlockIndex.end()) return MSG_HANDLED_QUIETLY;
        pindex = mi->second;
    } else {
        pindex = LocatorBlock(locator);
        if (pindex) pindex = pindex->pnext;
    }

    std::vector<CBlock> vHeaders;
    int nLimit = 2000;
    OutputDebugStringF("getheaders %d to %s\n", pindex ? pindex->nHeight : -1, HashPrefix(hashStop, 20).c_str());
    for (; pindex; pindex = pindex->pnext) {
        vHeaders.push_back(pindex->GetBlockHeader());
        if (--nLimit <= 0 || pindex->GetBlockHash() == hashStop) break;
    }
    pfrom->PushMessage("headers", vHeaders);
    return MSG_HANDLED;
}

HandlerResult ProcessCheckpoint(CNode* pfrom, CDataStream& vRecv)
{
    ProcessCheckpointMessage(pfrom, vRecv);
    return MSG_HANDLED;
}

HandlerResult ProcessPing(CNode* pfrom, CDataStream& vRecv)
{
    if (pfrom->nPeerVersion >= PING_NONCE_MIN_VERSION) {
        uint64_t nNonce = 0;
        vRecv >> nNonce;
        pfrom->PushMessage("pong", nNonce);
    }
    return MSG_HANDLED;
}

HandlerResult ProcessAlertMessage(CNode* pfrom, CDataStream& vRecv)
{
    CAlert alert;
    vRecv >> alert;
    const uint256 hashAlert = alert.GetHash();
    if (pfrom->setAlertHashesKnown.count(hashAlert)) return MSG_HANDLED;
    if (!alert.ProcessAlert(true)) {
        pfrom->Misbehaving(10);
        return MSG_HANDLED;
    }
    pfrom->setAlertHashesKnown.insert(hashAlert);
    alert.RelayToAll();
    return MSG_HANDLED;
}

HandlerResult ProcessCheckOrder(CNode* pfrom, CDataStream& vRecv)
{
    uint256 hashReply;
    vRecv >> hashReply;
    if (!GetBoolArg("-allowreceivebyip")) {
        pfrom->PushMessage("reply", hashReply, static_cast<int32_t>(2), std::string(""));
        return MSG_HANDLED_QUIETLY;
    }
    // The order must decode (a short one throws to the message loop), but its
    // content is never examined.
    CWalletTx order;
    vRecv >> order;
    const CService& addrPeer = pfrom->addrPeer;
    std::map<CService, CPubKey>::const_iterator mi = mapReuseKey.find(addrPeer);
    if (GetBoolArg("-allowreceivebyip") && mi == mapReuseKey.end() && mapReuseKey.size() < MAX_REUSE_KEYS && pwalletMain) {
        CPubKey key;
        if (pwalletMain->GetKeyFromPool(key, true)) mi = mapReuseKey.insert(std::make_pair(addrPeer, key)).first;
    }
    if (!GetBoolArg("-allowreceivebyip") || mi == mapReuseKey.end()) {
        pfrom->PushMessage("reply", hashReply, static_cast<int32_t>(2), std::string(""));
        return MSG_HANDLED_QUIETLY;
    }
    CScript scriptPubKey;
    scriptPubKey << mi->second << OP_CHECKSIG;
    pfrom->PushMessage("reply", hashReply, static_cast<int32_t>(0), scriptPubKey);
    return MSG_HANDLED;
}

HandlerResult ProcessReply(CNode* pfrom, CDataStream& vRecv)
{
    uint256 hashReply;
    vRecv >> hashReply;
    CRequestTracker tracker;
    {
        HOLD_LOCK(pfrom->cs_replyTrackers);
        std::map<uint256, CRequestTracker>::iterator mi = pfrom->mapReplyTrackers.find(hashReply);
        if (mi != pfrom->mapReplyTrackers.end()) {
            tracker = mi->second;
            pfrom->mapReplyTrackers.erase(mi);
        }
    }
    if (!tracker.IsNull()) tracker.fn(tracker.param, vRecv);
    return MSG_HANDLED;
}

struct CMessageHandler
{
    const char* pszCommand;
    HandlerResult (*pfn)(CNode*, CDataStream&);
};

const CMessageHandler vHandlers[] = {
    {"version", ProcessVersion},     {"verack", ProcessVerack},       {"addr", ProcessAddr},
    {"inv", ProcessInv},             {"getdata", ProcessGetDataMessage}, {"getblocks", ProcessGetBlocks},
    {"checkpoint", ProcessCheckpoint}, {"getheaders", ProcessGetHeaders}, {"tx", ProcessTx},
    {"block", ProcessBlockMessage},  {"getaddr", ProcessGetAddr},     {"mempool", ProcessMempool},
    {"checkorder", ProcessCheckOrder}, {"reply", ProcessReply},       {"ping", ProcessPing},
    {"alert", ProcessAlertMessage},
};

// The commands after which a connection this node opened counts as in use.
bool RefreshesAddress(const std::string& strCommand)
{
    return strCommand == "version" || strCommand == "addr" || strCommand == "inv" || strCommand == "getdata" ||
           strCommand == "ping";
}

bool DropMessageForTest()
{
    return mapArgs.count("-dropmessagestest") && GetRand(atoi(mapArgs["-dropmessagestest"].c_str())) == 0;
}

} // namespace

bool ProcessMessage(CNode* pfrom, const std::string& strCommand, CDataStream& vRecv)
{
    AssertLockHeld(cs_main);
    RandAddSeedPerfmon();
    if (fDebug) OutputDebugStringF("received: %s (%zu bytes)\n", strCommand.c_str(), vRecv.size());
    if (DropMessageForTest()) {
        OutputDebugStringF("dropmessagestest DROPPING RECV MESSAGE\n");
        return true;
    }

    // "version" comes first, and only once.
    if ((strCommand == "version") != (pfrom->nPeerVersion == 0)) {
        pfrom->Misbehaving(1);
        return false;
    }

    HandlerResult result = MSG_HANDLED;
    for (const CMessageHandler& handler : vHandlers) {
        if (strCommand == handler.pszCommand) {
            result = handler.pfn(pfrom, vRecv);
            break;
        }
    }
    if (result == MSG_REFUSED) return false;
    if (result == MSG_HANDLED && pfrom->fOpenedOutbound && RefreshesAddress(strCommand)) AddressCurrentlyConnected(pfrom->addrPeer);
    return true;
}

// Storage of a receive queue above this is given back once the queue is empty.
static const size_t RECV_QUEUE_KEEP_BYTES = 256 * 1024;

bool ProcessMessages(CNode* pfrom)
{
    AssertLockHeld(pfrom->cs_recvQueue);
    // A peer on its way out gets nothing more done for it.
    if (pfrom->fDisconnectRequested) return true;
    // Whatever the peer's messages make this thread log, validation included,
    // goes against the peer's log limit.
    CLogLimitScope logLimit(pfrom);
    nGetDataLeftInTurn = MAX_GETDATA_PER_TURN;
    // Set again below while an answer still waits for the queue budget.
    pfrom->fSendWaitsForBudget = false;
    if (!pfrom->vGetDataQueue.empty()) {
        HOLD_LOCK(cs_main);
        ProcessGetData(pfrom);
    }

    CDataStream& vRecv = pfrom->ssRecvQueue;
    if (vRecv.empty()) return true;
    const size_t nQueuedAtStart = vRecv.size();
    const int nHeaderSize = CMessageHeader::HEADER_SIZE;
    for (int nTaken = 0; nTaken < MAX_MESSAGES_PER_TURN; nTaken++) {
        if (pfrom->fDisconnectRequested || !pfrom->vGetDataQueue.empty()) break;
        if (!pfrom->SendQueueHasRoom()) break;

        CDataStream::iterator pstart =
            std::search(vRecv.begin(), vRecv.end(), reinterpret_cast<const char*>(pchMessageStart),
                        reinterpret_cast<const char*>(pchMessageStart) + sizeof(pchMessageStart));
        if (vRecv.end() - pstart < nHeaderSize) {
            if (static_cast<int>(vRecv.size()) > nHeaderSize) {
                OutputDebugStringF("\n\nPROCESSMESSAGE MESSAGESTART NOT FOUND\n\n");
                vRecv.erase(vRecv.begin(), vRecv.end() - nHeaderSize);
            }
            break;
        }
        if (pstart != vRecv.begin()) {
            OutputDebugStringF("\n\nPROCESSMESSAGE SKIPPED %td BYTES\n\n", pstart - vRecv.begin());
            vRecv.erase(vRecv.begin(), pstart);
        }

        const std::vector<char> vHeaderSave(vRecv.begin(), vRecv.begin() + nHeaderSize);
        CMessageHeader hdr;
        vRecv >> hdr;
        if (!hdr.IsValid(false)) {
            if (hdr.nMessageSize > MAX_SIZE)
                OutputDebugStringF("CMessageHeader::IsValid() : (%s, %u bytes) nMessageSize > MAX_SIZE\n",
                                   hdr.GetCommand().c_str(), hdr.nMessageSize);
            OutputDebugStringF("\n\nPROCESSMESSAGE: ERRORS IN HEADER %s\n\n\n", hdr.GetCommand().c_str());
            continue;
        }
        const std::string strCommand = hdr.GetCommand();
        const unsigned int nMessageSize = hdr.nMessageSize;
        if (nMessageSize > vRecv.size()) {
            // The rest of the message has not arrived yet.
            vRecv.insert(vRecv.begin(), vHeaderSave.begin(), vHeaderSave.end());
            break;
        }

        const unsigned char* pPayload = reinterpret_cast<const unsigned char*>(&*vRecv.begin());
        const uint32_t nChecksum = MessageChecksum(pPayload, pPayload + nMessageSize);
        if (nChecksum != hdr.nChecksum) {
            OutputDebugStringF("ProcessMessages(%s, %u bytes) : CHECKSUM ERROR nChecksum=%08x hdr.nChecksum=%08x\n",
                               strCommand.c_str(), nMessageSize, nChecksum, hdr.nChecksum);
            // The whole message goes: a payload left for the next search could
            // hold further headers over the same bytes and have them hashed again.
            vRecv.ignore(static_cast<int>(nMessageSize));
            continue;
        }
        CDataStream vMsg(vRecv.begin(), vRecv.begin() + nMessageSize, vRecv.type(), vRecv.version());
        vRecv.ignore(static_cast<int>(nMessageSize));

        bool fRet = false;
        bool fUndecoded = false;
        try {
            {
                HOLD_LOCK(cs_main);
                fRet = ProcessMessage(pfrom, strCommand, vMsg);
            }
            if (fShutdown) return true;
        } catch (const CIndexDbFailure&) {
            // The node's own failure, told to the user where it was met: the
            // peer is not charged for it and the message is dropped.
            OutputDebugStringF("ProcessMessages(%s, %u bytes) : dropped, the block index database failed\n",
                               strCommand.c_str(), nMessageSize);
        } catch (const std::ios_base::failure& e) {
            // Peers send what they like: none of this is a warning for the user,
            // and one short line is all a peer's bad message is worth.
            fUndecoded = true;
            const bool fShort = strstr(e.what(), "end of data") != nullptr;
            OutputDebugStringF("ProcessMessages(%s, %u bytes) : Exception '%s' caught%s\n", strCommand.c_str(),
                               nMessageSize, e.what(),
                               fShort ? ", normally caused by a message being shorter than its stated length" : "");
        } catch (const std::exception& e) {
            LogException(&e, "ProcessMessages()");
        } catch (...) {
            LogException(nullptr, "ProcessMessages()");
        }
        if (!fRet) OutputDebugStringF("ProcessMessage(%s, %u bytes) FAILED\n", strCommand.c_str(), nMessageSize);
        if (fUndecoded && ++pfrom->nUndecodedMessages >= MAX_UNDECODED_MESSAGES && !pfrom->fDisconnectRequested) {
            OutputDebugStringF("peer %s sent %d messages that do not decode; disconnecting\n",
                               pfrom->addrPeer.ToString().c_str(), pfrom->nUndecodedMessages);
            pfrom->fDisconnectRequested = true;
        }
    }
    vRecv.dropConsumed();
    // An emptied queue that held a large message gives its storage back: each
    // peer could otherwise keep a buffer of the largest message it ever sent.
    if (vRecv.empty() && nQueuedAtStart > RECV_QUEUE_KEEP_BYTES) vRecv = CDataStream(vRecv.type(), vRecv.version());
    return true;
}

// ---------------------------------------------------------------------------
// Sending

namespace {

// Sends vItems as strCommand messages of at most MAX_SEND_BATCH items each.
template <typename T>
void PushBatches(CNode* pto, const char* pszCommand, const std::vector<T>& vItems)
{
    for (size_t nStart = 0; nStart < vItems.size(); nStart += MAX_SEND_BATCH) {
        const size_t nEnd = std::min(vItems.size(), nStart + MAX_SEND_BATCH);
        pto->PushMessage(pszCommand, std::vector<T>(vItems.begin() + nStart, vItems.begin() + nEnd));
    }
}

// Once a day (the first time without clearing anything) every peer forgets the
// addresses it knows and is told our address again.
void RefreshOwnAddress()
{
    static int64_t nLastRebroadcast = 0;
    if (IsInitialBlockDownload() || GetTime() - nLastRebroadcast <= 24 * 60 * 60) return;
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) {
        if (nLastRebroadcast) pnode->setAddrKnownByPeer.clear();
        if (!fNoListen) {
            const CAddress addr = GetLocalAddress(&pnode->addrPeer);
            if (addr.IsRoutable()) pnode->PushAddress(addr);
        }
    }
    nLastRebroadcast = GetTime();
}

void SendAddresses(CNode* pto)
{
    std::vector<CAddress> vAddr;
    vAddr.reserve(pto->vAddrQueue.size());
    for (const CAddress& addr : pto->vAddrQueue)
        if (pto->setAddrKnownByPeer.insert(addr).second) vAddr.push_back(addr);
    pto->vAddrQueue.clear();
    PushBatches(pto, "addr", vAddr);
}

// Most transaction items wait for a pass in which the peer is the trickle peer:
// those whose salted hash says so (about three in four, the same for every
// peer) and those this node's wallets sent.
bool TrickleWaits(const CInv& inv)
{
    static uint256 hashSalt;
    if (hashSalt == 0) hashSalt = GetRandHash();
    uint256 hashRand = inv.hashItem ^ hashSalt;
    hashRand = Hash(hashRand.begin(), hashRand.end());
    if ((hashRand & 3) != 0) return true;
    for (CWalletInterface* pwallet : setpwalletRegistered) {
        bool fFromMe = false;
        if (pwallet->GetTransactionFromMe(inv.hashItem, fFromMe)) return fFromMe;
    }
    return false;
}

void SendInventory(CNode* pto, bool fSendTrickle)
{
    // What waits for the trickle is decided without the inventory lock: the
    // wallets asked take their own lock, which comes before it. Items queued
    // meanwhile come after these and stay for a later pass.
    enum ItemState { ITEM_KNOWN, ITEM_READY, ITEM_WAITS };
    std::vector<CInv> vQueued;
    std::vector<ItemState> vState;
    {
        HOLD_LOCK(pto->cs_invQueue);
        vQueued = pto->vInvQueue;
        vState.reserve(vQueued.size());
        for (const CInv& inv : vQueued) {
            std::map<CInv, bool>::const_iterator it = pto->mapInvQueued.find(inv);
            const bool fRequested = it != pto->mapInvQueued.end() && it->second;
            vState.push_back(!fRequested && pto->setInvKnown.count(inv) ? ITEM_KNOWN : ITEM_READY);
        }
    }
    for (size_t i = 0; i < vQueued.size(); i++)
        if (vState[i] == ITEM_READY && vQueued[i].type == INV_TX && !fSendTrickle && TrickleWaits(vQueued[i]))
            vState[i] = ITEM_WAITS;

    std::vector<CInv> vInv;
    vInv.reserve(vQueued.size());
    {
        HOLD_LOCK(pto->cs_invQueue);
        std::vector<CInv> vKeep;
        for (size_t i = 0; i < vQueued.size(); i++) {
            const CInv& inv = vQueued[i];
            if (vState[i] == ITEM_WAITS) {
                vKeep.push_back(inv);
                continue;
            }
            std::map<CInv, bool>::iterator it = pto->mapInvQueued.find(inv);
            const bool fRequested = it != pto->mapInvQueued.end() && it->second;
            if (it != pto->mapInvQueued.end()) pto->mapInvQueued.erase(it);
            if (vState[i] == ITEM_READY && (pto->setInvKnown.insert(inv).second || fRequested)) vInv.push_back(inv);
        }
        vKeep.insert(vKeep.end(), pto->vInvQueue.begin() + vQueued.size(), pto->vInvQueue.end());
        pto->vInvQueue.swap(vKeep);
    }
    // Block items never wait, so whatever "getblocks" was being answered has
    // been answered now.
    pto->pindexGetBlocksAnswering = nullptr;
    pto->hashGetBlocksAnsweringStop = 0;
    PushBatches(pto, "inv", vInv);
}

// Whether pnode has blocks this node lacks: it said so in its "version", or it
// sent an orphan block since the best chain last moved.
bool HasBlocksWeLack(const CNode* pnode)
{
    if (!pnode->fHandshakeDone || pnode->fPeerIsClient || pnode->fOneShotConn || pnode->fDisconnectRequested)
        return false;
    return pnode->nPeerStartHeight > nBestHeight ||
           (pnode->nOrphanBlockTime != 0 && pnode->nOrphanBlockTime >= nTimeBestReceived);
}

// A download can lose its last outstanding request: an orphan the pool had to
// let go was the block a peer's answer ended on, a request repeated one
// already sent, or the one peer asked does not answer. When the best chain has
// stood still for DOWNLOAD_STALL_SECONDS, each peer that has blocks we lack
// and was never asked for blocks from the best one is asked at once, so that
// peers that claim blocks and send none cost the download nothing; the peers
// asked before take turns, the one asked least recently first, one every
// DOWNLOAD_STALL_SECONDS while the chain stands still.
void AskAgainIfStalled(CNode* pto)
{
    const int64_t nNow = GetTime();
    if (nNow - nTimeBestReceived < DOWNLOAD_STALL_SECONDS || nNow - pto->nConnectTime < DOWNLOAD_STALL_SECONDS ||
        !HasBlocksWeLack(pto))
        return;
    int64_t nLastAskedAgain = 0;
    bool fOtherFirst = false;
    {
        HOLD_LOCK(cs_vNodes);
        for (const CNode* pnode : vNodes) {
            nLastAskedAgain = std::max(nLastAskedAgain, pnode->nBlocksAskedAgainTime);
            if (pnode != pto && pnode->nBlocksAskedAgainTime < pto->nBlocksAskedAgainTime && HasBlocksWeLack(pnode))
                fOtherFirst = true;
        }
    }
    const int64_t nStallStart = std::max(nTimeBestReceived, nLastAskedAgain);
    if (pto->nBlocksAskedAgainTime != 0 && (fOtherFirst || nNow - nStallStart < DOWNLOAD_STALL_SECONDS)) return;
    // The first request of a stall is logged; the ones after it only with
    // -debugnet, since a peer that claims blocks it never sends would cause
    // one every few seconds.
    static int64_t nStallLogged = -1;
    if (fDebugNet || nStallLogged != nTimeBestReceived) {
        nStallLogged = nTimeBestReceived;
        if (nTimeBestReceived == 0)
            OutputDebugStringF("no new block since start-up at height %d: asking %s for blocks again\n", nBestHeight.load(),
                               pto->addrPeer.ToString().c_str());
        else
            OutputDebugStringF("no new block for %lld s at height %d: asking %s for blocks again\n",
                               static_cast<long long>(nNow - nTimeBestReceived), nBestHeight.load(), pto->addrPeer.ToString().c_str());
    }
    pto->nBlocksAskedAgainTime = nNow;
    pto->PushGetBlocks(pindexBest, uint256(0), true);
}

void SendDataRequests(CNode* pto)
{
    const int64_t nNow = GetTime() * 1000000;
    CTxDB txdb("r");
    std::vector<CInv> vGetData;
    while (!pto->mapAskSchedule.empty() && pto->mapAskSchedule.begin()->first <= nNow) {
        const CInv inv = pto->mapAskSchedule.begin()->second;
        pto->mapAskSchedule.erase(pto->mapAskSchedule.begin());
        if (!AlreadyHave(txdb, inv)) {
            // Another peer asked a moment ago may still answer: this one's
            // turn comes when that peer has had its few seconds.
            const int64_t nDue = RequestDueTime(inv, pto);
            if (nDue > nNow) {
                pto->mapAskSchedule.insert(std::make_pair(nDue, inv));
                continue;
            }
            if (fDebugNet) OutputDebugStringF("sending getdata: %s\n", inv.ToString().c_str());
            vGetData.push_back(inv);
            NoteRequestSent(inv, pto);
        }
        pto->setAskScheduled.erase(inv);
    }
    PushBatches(pto, "getdata", vGetData);
}

} // namespace

bool SendMessages(CNode* pto, bool fSendTrickle)
{
    TRY_HOLD_LOCK(cs_main, lockMain);
    if (!lockMain) return true;
    if (pto->nPeerVersion == 0 || pto->fDisconnectRequested) return true;

    if (pto->nLastSendTime && GetTime() - pto->nLastSendTime > 30 * 60 && pto->SendQueueSize() == 0) {
        if (pto->nPeerVersion >= PING_NONCE_MIN_VERSION)
            pto->PushMessage("ping", static_cast<uint64_t>(0));
        else
            pto->PushMessage("ping");
    }
    // Resending asks the index what is confirmed; a failed index has told the
    // user, and the rest of the peer's service goes on.
    if (IndexDbFailure().empty()) {
        try {
            ResendWalletTransactions(false);
        } catch (const CIndexDbFailure&) {
            // Recorded and shown where it was met; nothing more to tell here.
        }
    }
    RefreshOwnAddress();
    if (fSendTrickle) SendAddresses(pto);
    SendInventory(pto, fSendTrickle);
    AskAgainIfStalled(pto);
    SendDataRequests(pto);
    return true;
}

// ---------------------------------------------------------------------------
// Chain services for the network

int GetNumBlocksOfPeers()
{
    AssertLockHeld(cs_main);
    // The filter's initial 0 is no peer's height: with one peer it would halve
    // the height that peer announced.
    return std::max(cPeerBlockCounts.inputMedian(), static_cast<int>(Checkpoints::GetTotalBlocksEstimate()));
}

void ProcessCheckpointMessage(CNode* pfrom, CDataStream& vRecv)
{
    AssertLockHeld(cs_main);
    CSyncCheckpoint checkpoint;
    vRecv >> checkpoint;
    if (!checkpoint.ProcessSyncCheckpoint(pfrom)) return;

    pfrom->hashCheckpointSeen = checkpoint.hashCheckpointBlock;
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) checkpoint.RelayTo(pnode);
}

void RelayCheckpointToNewPeer(CNode* pfrom)
{
    AssertLockHeld(cs_main);
    {
        HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
        if (!Checkpoints::checkpointMessage.IsNull()) Checkpoints::checkpointMessage.RelayTo(pfrom);
    }
    if (!IsInitialBlockDownload()) Checkpoints::AskForPendingSyncCheckpoint(pfrom);
}
