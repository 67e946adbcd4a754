// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "net.h"

#include "checkpoints.h"
#include "main.h"
#include "util.h"

#include <algorithm>
#include <limits>

std::vector<CNode*> vNodes;
CRecursiveLock cs_vNodes("cs_vNodes");
std::map<CInv, int64_t> mapAlreadyAskedFor;

int GetBanScore()
{
    const int64_t nScore = GetArg("-banscore", static_cast<int64_t>(100));
    return static_cast<int>(std::clamp<int64_t>(nScore, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

CNode::CNode(const std::string& strAddrNameIn)
    : strAddrName(strAddrNameIn), nStartingHeight(-1), hashPeerCheckpoint(0), nMisbehavior(0), fDisconnect(false),
      pindexLastGetBlocksBegin(nullptr), hashLastGetBlocksEnd(0), nPeerVersion(0)
{
}

void CNode::PushInventory(const CInv& inv)
{
    HOLD_LOCK(cs_inventory);
    if (!setInventoryKnown.count(inv)) vInventoryToSend.push_back(inv);
}

void CNode::AskFor(const CInv& inv)
{
    AssertLockHeld(cs_main);
    int64_t& nRequestTime = mapAlreadyAskedFor[inv];
    if (fDebugNet)
        OutputDebugStringF("askfor %s   %lld (%s)\n", inv.ToString().c_str(), static_cast<long long>(nRequestTime),
                           DateTimeStrFormat("%H:%M:%S", nRequestTime / 1000000).c_str());

    // Each request gets a time of its own, so the schedule keeps the order of
    // the calls; starting a second in the past makes a first request due at once.
    static int64_t nLastSlot = 0;
    const int64_t nNow = std::max((GetTime() - 1) * 1000000, nLastSlot + 1);
    nLastSlot = nNow;

    nRequestTime = std::max(nRequestTime + 2 * 60 * 1000000, nNow);
    HOLD_LOCK(cs_inventory);
    mapAskFor.insert(std::make_pair(nRequestTime, inv));
}

void CNode::PushGetBlocks(CBlockIndex* pindexBegin, uint256 hashEnd)
{
    AssertLockHeld(cs_main);
    if (pindexBegin == pindexLastGetBlocksBegin && hashEnd == hashLastGetBlocksEnd) return;
    pindexLastGetBlocksBegin = pindexBegin;
    hashLastGetBlocksEnd = hashEnd;
    PushMessage("getblocks", CBlockLocator(pindexBegin), hashEnd);
}

bool CNode::Misbehaving(int howmuch)
{
    AssertLockHeld(cs_main);
    const int nOld = nMisbehavior;
    nMisbehavior += howmuch;
    if (nMisbehavior >= GetBanScore()) {
        OutputDebugStringF("Misbehaving: %s (%d -> %d) DISCONNECTING\n", strAddrName.c_str(), nOld, nMisbehavior);
        fDisconnect = true;
        return true;
    }
    OutputDebugStringF("Misbehaving: %s (%d -> %d)\n", strAddrName.c_str(), nOld, nMisbehavior);
    return false;
}

int GetNumBlocksOfPeers()
{
    AssertLockHeld(cs_main);
    return std::max(cPeerBlockCounts.median(), static_cast<int>(Checkpoints::GetTotalBlocksEstimate()));
}

void ProcessCheckpointMessage(CNode* pfrom, CDataStream& vRecv)
{
    AssertLockHeld(cs_main);
    CSyncCheckpoint checkpoint;
    vRecv >> checkpoint;
    if (!checkpoint.ProcessSyncCheckpoint(pfrom)) return;

    pfrom->hashPeerCheckpoint = checkpoint.hashCheckpointBlock;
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
