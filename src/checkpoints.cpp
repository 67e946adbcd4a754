// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "checkpoints.h"

#include "endpoints.h"
#include "hash.h"
#include "key.h"
#include "main.h"
#include "net.h"
#include "txdb-leveldb.h"
#include "util.h"

#include <openssl/crypto.h>

#include <cassert>
#include <exception>

// The hard-checkpoint tables of this node hold the genesis block of each
// network and nothing else. An entry pins the block at its height, so a height
// is listed only with an id this node has verified: a wrong id would refuse the
// real chain there. The length estimate is the highest listed height, and
// blocks below it are connected without input signature checks, so it must not
// run ahead of the table either. With the genesis entries alone the estimate is
// 0 on both networks: every input signature is checked, and no block beyond the
// genesis block meets an entry.

namespace Checkpoints {

const MapCheckpoints& GetHardCheckpoints(bool fTestNetTable)
{
    // Built on first use: the genesis ids are globals of another file, which
    // static initialisation may not have reached yet.
    static const MapCheckpoints mapCheckpoints = {
        {0, hashGenesisBlock},
    };
    static const MapCheckpoints mapCheckpointsTestnet = {
        {0, hashGenesisBlockTestNet},
    };
    return fTestNetTable ? mapCheckpointsTestnet : mapCheckpoints;
}

bool CheckHardened(int32_t nHeight, const uint256& hash)
{
    const MapCheckpoints& checkpoints = GetHardCheckpoints(fTestNet);
    MapCheckpoints::const_iterator i = checkpoints.find(nHeight);
    if (i == checkpoints.end()) return true;
    return hash == i->second;
}

int32_t GetTotalBlocksEstimate()
{
    const MapCheckpoints& checkpoints = GetHardCheckpoints(fTestNet);
    return checkpoints.rbegin()->first;
}

CBlockIndex* GetLastCheckpoint(const std::map<uint256, CBlockIndex*>& mapBlockIndexIn)
{
    if (&mapBlockIndexIn == &mapBlockIndex) AssertLockHeld(cs_main);
    const MapCheckpoints& checkpoints = GetHardCheckpoints(fTestNet);
    for (MapCheckpoints::const_reverse_iterator i = checkpoints.rbegin(); i != checkpoints.rend(); ++i) {
        std::map<uint256, CBlockIndex*>::const_iterator t = mapBlockIndexIn.find(i->second);
        if (t != mapBlockIndexIn.end()) return t->second;
    }
    return nullptr;
}

} // namespace Checkpoints

const MapStakeModifierCheckpoints& GetStakeModifierCheckpoints(bool fTestNetTable)
{
    // The genesis entry's checksum covers modifier 0, no proof-of-stake hash and
    // nFlags 6: the generated-modifier flag and an entropy bit of 1, the lowest
    // bit of both genesis ids.
    static const MapStakeModifierCheckpoints mapStakeModifierCheckpoints = {
        {0, 0x0e00670bu},
    };
    static const MapStakeModifierCheckpoints mapStakeModifierCheckpointsTestNet = {
        {0, 0x0e00670bu},
    };
    return fTestNetTable ? mapStakeModifierCheckpointsTestNet : mapStakeModifierCheckpoints;
}

bool CheckStakeModifierCheckpoints(int32_t nHeight, uint32_t nStakeModifierChecksum)
{
    const MapStakeModifierCheckpoints& checkpoints = GetStakeModifierCheckpoints(fTestNet);
    MapStakeModifierCheckpoints::const_iterator i = checkpoints.find(nHeight);
    if (i == checkpoints.end()) return true;
    return nStakeModifierChecksum == i->second;
}

// ---------------------------------------------------------------------------
// Synchronized checkpoints

namespace Checkpoints {

CRecursiveLock cs_hashSyncCheckpoint("cs_hashSyncCheckpoint");
uint256 hashSyncCheckpoint = 0;
uint256 hashPendingCheckpoint = 0;
CSyncCheckpoint checkpointMessage;
CSyncCheckpoint checkpointMessagePending;
uint256 hashInvalidCheckpoint = 0;

} // namespace Checkpoints

int CheckpointsMode = Checkpoints::CP_STRICT;

// The checkpoint master's public key (the same on both networks, see
// endpoints.cpp). Its private half is held by the master node alone and given
// to it with "-checkpointkey".
std::string CSyncCheckpoint::strMasterPubKey = GetEndpointSetting(ENDPOINT_CHECKPOINT_PUBKEY).pszMain;
std::string CSyncCheckpoint::strMasterPrivKey;

namespace {

// A checkpoint is placed at a block at least this much older, and this many
// blocks lower, than the best block, so that it never names a block the master
// itself might still see replaced.
const int64_t CHECKPOINT_MIN_AGE = 60 * 60;
const int CHECKPOINT_MIN_DEPTH = 8;

// An unsigned message at hashBlock: payload version 1 and its 36-byte form.
CSyncCheckpoint MakeCheckpoint(const uint256& hashBlock)
{
    CSyncCheckpoint checkpoint;
    checkpoint.hashCheckpointBlock = hashBlock;
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss << static_cast<const SyncCheckpointPayload&>(checkpoint);
    checkpoint.vchPayload.assign(ss.begin(), ss.end());
    return checkpoint;
}

// Signs checkpoint's payload with the private key given as hex of its DER form.
// Whether the key loads is not asked: a key that did not load cannot sign.
bool SignCheckpoint(const std::string& strPrivKey, CSyncCheckpoint& checkpoint)
{
    std::vector<unsigned char> vchHex = ParseHex(strPrivKey);
    CPrivKey vchPrivKey(vchHex.begin(), vchHex.end());
    if (!vchHex.empty()) OPENSSL_cleanse(vchHex.data(), vchHex.size());
    CKey key;
    key.SetPrivKey(vchPrivKey);
    return key.Sign(Hash(checkpoint.vchPayload.begin(), checkpoint.vchPayload.end()), checkpoint.vchSignature);
}

// The index entry of the current checkpoint, which every writer of
// hashSyncCheckpoint keeps indexed. Needs cs_hashSyncCheckpoint and cs_main.
CBlockIndex* CurrentCheckpointIndex()
{
    AssertLockHeld(cs_main);
    AssertLockHeld(Checkpoints::cs_hashSyncCheckpoint);
    std::map<uint256, CBlockIndex*>::iterator mi = mapBlockIndex.find(Checkpoints::hashSyncCheckpoint);
    assert(mi != mapBlockIndex.end());
    return mi->second;
}

// pindex's ancestor at nHeight (pindex itself when it is there); null when the
// chain of predecessors breaks first. nHeight is at most pindex's height.
const CBlockIndex* AncestorAt(const CBlockIndex* pindex, int nHeight)
{
    while (pindex != nullptr && pindex->nHeight > nHeight) pindex = pindex->pprev;
    return pindex;
}

enum class BestChainResult { OK, READ_FAILED, SET_FAILED };

// Reads pindex's block and makes it the tip of the best chain. Needs cs_main.
BestChainResult MakeBestChain(CBlockIndex* pindex)
{
    AssertLockHeld(cs_main);
    CBlock block;
    if (!block.ReadFromDisk(pindex)) return BestChainResult::READ_FAILED;
    CTxDB txdb("r+");
    if (!block.SetBestChain(txdb, pindex)) return BestChainResult::SET_FAILED;
    return BestChainResult::OK;
}

// Offers checkpoint to every peer; RelayTo skips those that have it already.
void RelayToAllPeers(const CSyncCheckpoint& checkpoint)
{
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) checkpoint.RelayTo(pnode);
}

} // namespace

namespace Checkpoints {

bool ValidateSyncCheckpoint(uint256 hashCheckpoint)
{
    AssertLockHeld(cs_main);
    AssertLockHeld(cs_hashSyncCheckpoint);
    std::map<uint256, CBlockIndex*>::const_iterator miCurrent = mapBlockIndex.find(hashSyncCheckpoint);
    if (miCurrent == mapBlockIndex.end())
        return error("ValidateSyncCheckpoint: block index missing for current sync-checkpoint %s",
                     hashSyncCheckpoint.GetHex().c_str());
    std::map<uint256, CBlockIndex*>::const_iterator miNew = mapBlockIndex.find(hashCheckpoint);
    if (miNew == mapBlockIndex.end())
        return error("ValidateSyncCheckpoint: block index missing for received sync-checkpoint %s",
                     hashCheckpoint.GetHex().c_str());
    const CBlockIndex* pindexCurrent = miCurrent->second;
    const CBlockIndex* pindexNew = miNew->second;

    if (pindexNew->nHeight <= pindexCurrent->nHeight) {
        const CBlockIndex* pindex = AncestorAt(pindexCurrent, pindexNew->nHeight);
        if (pindex == nullptr) return error("ValidateSyncCheckpoint: pprev null - block index structure failure");
        if (pindex != pindexNew) {
            hashInvalidCheckpoint = hashCheckpoint;
            return error("ValidateSyncCheckpoint: new sync-checkpoint %s is conflicting with current sync-checkpoint %s",
                         hashCheckpoint.GetHex().c_str(), hashSyncCheckpoint.GetHex().c_str());
        }
        return false; // an older checkpoint of the same chain: nothing to do
    }

    const CBlockIndex* pindex = AncestorAt(pindexNew, pindexCurrent->nHeight);
    if (pindex == nullptr) return error("ValidateSyncCheckpoint: pprev2 null - block index structure failure");
    if (pindex != pindexCurrent) {
        hashInvalidCheckpoint = hashCheckpoint;
        return error("ValidateSyncCheckpoint: new sync-checkpoint %s is not a descendant of current sync-checkpoint %s",
                     hashCheckpoint.GetHex().c_str(), hashSyncCheckpoint.GetHex().c_str());
    }
    return true;
}

bool WriteSyncCheckpoint(const uint256& hashCheckpoint)
{
    AssertLockHeld(cs_hashSyncCheckpoint);
    // Opening the database throws when LevelDB cannot open it; that is a failed
    // write like any other, and the current checkpoint stays.
    try {
        CTxDB txdb("r+");
        txdb.TxnBegin();
        if (!txdb.WriteSyncCheckpoint(hashCheckpoint)) {
            txdb.TxnDiscard();
            return error("WriteSyncCheckpoint(): failed to write to db sync checkpoint %s", hashCheckpoint.GetHex().c_str());
        }
        if (!txdb.TxnCommit())
            return error("WriteSyncCheckpoint(): failed to commit to db sync checkpoint %s", hashCheckpoint.GetHex().c_str());
    } catch (const std::exception& e) {
        return error("WriteSyncCheckpoint(): failed to write to db sync checkpoint %s (%s)",
                     hashCheckpoint.GetHex().c_str(), e.what());
    }
    hashSyncCheckpoint = hashCheckpoint;
    return true;
}

bool AcceptPendingSyncCheckpoint()
{
    AssertLockHeld(cs_main);
    HOLD_LOCK(cs_hashSyncCheckpoint);
    if (hashPendingCheckpoint == 0) return false;
    std::map<uint256, CBlockIndex*>::iterator mi = mapBlockIndex.find(hashPendingCheckpoint);
    if (mi == mapBlockIndex.end()) return false;

    if (!ValidateSyncCheckpoint(hashPendingCheckpoint)) {
        hashPendingCheckpoint = 0;
        checkpointMessagePending.SetNull();
        return false;
    }

    CBlockIndex* pindexCheckpoint = mi->second;
    if (!pindexCheckpoint->IsInMainChain()) {
        switch (MakeBestChain(pindexCheckpoint)) {
        case BestChainResult::READ_FAILED:
            return error("AcceptPendingSyncCheckpoint: ReadFromDisk failed for sync checkpoint %s",
                         hashPendingCheckpoint.GetHex().c_str());
        case BestChainResult::SET_FAILED:
            hashInvalidCheckpoint = hashPendingCheckpoint;
            return error("AcceptPendingSyncCheckpoint: SetBestChain failed for sync checkpoint %s",
                         hashPendingCheckpoint.GetHex().c_str());
        case BestChainResult::OK:
            break;
        }
    }

    if (!WriteSyncCheckpoint(hashPendingCheckpoint))
        return error("AcceptPendingSyncCheckpoint(): failed to write sync checkpoint %s",
                     hashPendingCheckpoint.GetHex().c_str());
    hashPendingCheckpoint = 0;
    checkpointMessage = checkpointMessagePending;
    checkpointMessagePending.SetNull();
    OutputDebugStringF("AcceptPendingSyncCheckpoint : sync-checkpoint at %s\n", hashSyncCheckpoint.GetHex().c_str());
    if (!checkpointMessage.IsNull()) RelayToAllPeers(checkpointMessage);
    return true;
}

uint256 AutoSelectSyncCheckpoint()
{
    AssertLockHeld(cs_main);
    assert(pindexBest != nullptr);
    const CBlockIndex* pindex = pindexBest;
    while (pindex->pprev != nullptr && (pindex->GetBlockTime() + CHECKPOINT_MIN_AGE > pindexBest->GetBlockTime() ||
                                        pindex->nHeight + CHECKPOINT_MIN_DEPTH > nBestHeight))
        pindex = pindex->pprev;
    return pindex->GetBlockHash();
}

bool CheckSync(const uint256& hashBlock, const CBlockIndex* pindexPrev)
{
    AssertLockHeld(cs_main);
    if (fTestNet) return true;
    assert(pindexPrev != nullptr);
    const int nHeight = pindexPrev->nHeight + 1;

    HOLD_LOCK(cs_hashSyncCheckpoint);
    const CBlockIndex* pindexSync = CurrentCheckpointIndex();
    if (nHeight > pindexSync->nHeight) {
        const CBlockIndex* pindex = AncestorAt(pindexPrev, pindexSync->nHeight);
        if (pindex == nullptr) return error("CheckSync: pprev null - block index structure failure");
        return pindex == pindexSync;
    }
    if (nHeight == pindexSync->nHeight) return hashBlock == hashSyncCheckpoint;
    return mapBlockIndex.count(hashBlock) > 0;
}

bool WantedByPendingSyncCheckpoint(uint256 hashBlock)
{
    AssertLockHeld(cs_main);
    HOLD_LOCK(cs_hashSyncCheckpoint);
    if (hashPendingCheckpoint == 0) return false;
    if (hashBlock == hashPendingCheckpoint) return true;
    std::map<uint256, CBlock*>::const_iterator mi = mapOrphanBlocks.find(hashPendingCheckpoint);
    return mi != mapOrphanBlocks.end() && hashBlock == WantedByOrphan(mi->second);
}

bool ResetSyncCheckpoint()
{
    AssertLockHeld(cs_main);
    HOLD_LOCK(cs_hashSyncCheckpoint);
    const MapCheckpoints& checkpoints = GetHardCheckpoints(false);

    const uint256& hashNewest = checkpoints.rbegin()->second;
    std::map<uint256, CBlockIndex*>::iterator mi = mapBlockIndex.find(hashNewest);
    if (mi == mapBlockIndex.end()) {
        hashPendingCheckpoint = hashNewest;
        checkpointMessagePending.SetNull();
        OutputDebugStringF("ResetSyncCheckpoint: pending for sync-checkpoint %s\n", hashNewest.GetHex().c_str());
    } else if (!mi->second->IsInMainChain()) {
        OutputDebugStringF("ResetSyncCheckpoint: SetBestChain to hardened checkpoint %s\n", hashNewest.GetHex().c_str());
        switch (MakeBestChain(mi->second)) {
        case BestChainResult::READ_FAILED:
            return error("ResetSyncCheckpoint: ReadFromDisk failed for hardened checkpoint %s", hashNewest.GetHex().c_str());
        case BestChainResult::SET_FAILED:
            return error("ResetSyncCheckpoint: SetBestChain failed for hardened checkpoint %s", hashNewest.GetHex().c_str());
        case BestChainResult::OK:
            break;
        }
    }

    for (MapCheckpoints::const_reverse_iterator i = checkpoints.rbegin(); i != checkpoints.rend(); ++i) {
        const uint256& hash = i->second;
        mi = mapBlockIndex.find(hash);
        if (mi == mapBlockIndex.end() || !mi->second->IsInMainChain()) continue;
        if (!WriteSyncCheckpoint(hash))
            return error("ResetSyncCheckpoint: failed to write sync checkpoint %s", hash.GetHex().c_str());
        OutputDebugStringF("ResetSyncCheckpoint: sync-checkpoint reset to %s\n", hashSyncCheckpoint.GetHex().c_str());
        return true;
    }
    return false;
}

void AskForPendingSyncCheckpoint(CNode* pfrom)
{
    AssertLockHeld(cs_main);
    HOLD_LOCK(cs_hashSyncCheckpoint);
    if (pfrom != nullptr && hashPendingCheckpoint != 0 && !mapBlockIndex.count(hashPendingCheckpoint) &&
        !mapOrphanBlocks.count(hashPendingCheckpoint))
        pfrom->AskFor(CInv(INV_BLOCK, hashPendingCheckpoint));
}

bool SetCheckpointPrivKey(std::string strPrivKey)
{
    // Any key that signs is taken: the node cannot tell the master key from
    // another one without a checkpoint the master signed.
    CSyncCheckpoint checkpoint = MakeCheckpoint(fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock);
    if (!SignCheckpoint(strPrivKey, checkpoint)) return false;
    CSyncCheckpoint::strMasterPrivKey = strPrivKey;
    return true;
}

bool SendSyncCheckpoint(uint256 hashCheckpoint)
{
    AssertLockHeld(cs_main);
    AssertLockNotHeld(cs_hashSyncCheckpoint);
    CSyncCheckpoint checkpoint = MakeCheckpoint(hashCheckpoint);
    if (CSyncCheckpoint::strMasterPrivKey.empty())
        return error("SendSyncCheckpoint: Checkpoint master key unavailable.");
    if (!SignCheckpoint(CSyncCheckpoint::strMasterPrivKey, checkpoint))
        return error("SendSyncCheckpoint: Unable to sign checkpoint, check private key?");
    if (!checkpoint.ProcessSyncCheckpoint(nullptr)) {
        OutputDebugStringF("WARNING: SendSyncCheckpoint: Failed to process checkpoint.\n");
        return false;
    }
    RelayToAllPeers(checkpoint);
    return true;
}

CBlockIndex* GetLastSyncCheckpoint()
{
    AssertLockHeld(cs_main);
    HOLD_LOCK(cs_hashSyncCheckpoint);
    std::map<uint256, CBlockIndex*>::iterator mi = mapBlockIndex.find(hashSyncCheckpoint);
    if (mi == mapBlockIndex.end()) {
        error("GetSyncCheckpoint: block index missing for current sync-checkpoint %s", hashSyncCheckpoint.GetHex().c_str());
        return nullptr;
    }
    return mi->second;
}

bool IsMatureSyncCheckpoint()
{
    AssertLockHeld(cs_main);
    HOLD_LOCK(cs_hashSyncCheckpoint);
    const CBlockIndex* pindexSync = CurrentCheckpointIndex();
    return nBestHeight >= pindexSync->nHeight + nCoinbaseMaturity ||
           pindexSync->GetBlockTime() + static_cast<int64_t>(nStakeMinAge) < GetAdjustedTime();
}

} // namespace Checkpoints

bool CSyncCheckpoint::RelayTo(CNode* pnode) const
{
    if (pnode->hashCheckpointSeen == hashCheckpointBlock) return false;
    pnode->hashCheckpointSeen = hashCheckpointBlock;
    pnode->PushMessage("checkpoint", *this);
    return true;
}

bool CSyncCheckpoint::CheckSignature()
{
    CKey key;
    if (!key.SetPubKey(CPubKey(ParseHex(strMasterPubKey))))
        return error("CSyncCheckpoint::CheckSignature() : SetPubKey failed");
    if (!key.Verify(Hash(vchPayload.begin(), vchPayload.end()), vchSignature))
        return error("CSyncCheckpoint::CheckSignature() : verify signature failed");

    // Decoded into a copy first, so a payload too short to decode leaves this
    // message as it was; bytes after the 36 the fields take are ignored.
    CDataStream ss(vchPayload, SERTYPE_NETWORK, PROTOCOL_VERSION);
    SyncCheckpointPayload payload;
    ss >> payload;
    static_cast<SyncCheckpointPayload&>(*this) = payload;
    return true;
}

bool CSyncCheckpoint::ProcessSyncCheckpoint(CNode* pfrom)
{
    AssertLockHeld(cs_main);
    using namespace Checkpoints;
    if (!CheckSignature()) return false;

    HOLD_LOCK(cs_hashSyncCheckpoint);
    std::map<uint256, CBlockIndex*>::iterator mi = mapBlockIndex.find(hashCheckpointBlock);
    if (mi == mapBlockIndex.end()) {
        hashPendingCheckpoint = hashCheckpointBlock;
        checkpointMessagePending = *this;
        OutputDebugStringF("ProcessSyncCheckpoint: pending for sync-checkpoint %s\n", hashCheckpointBlock.GetHex().c_str());
        if (pfrom != nullptr) {
            pfrom->PushGetBlocks(pindexBest, hashCheckpointBlock);
            // A held orphan cannot be connected before the block its chain waits
            // for, so that one is asked for instead.
            std::map<uint256, CBlock*>::const_iterator miOrphan = mapOrphanBlocks.find(hashCheckpointBlock);
            const uint256 hashWanted = miOrphan != mapOrphanBlocks.end() ? WantedByOrphan(miOrphan->second) : hashCheckpointBlock;
            pfrom->AskFor(CInv(INV_BLOCK, hashWanted));
        }
        return false;
    }

    if (!ValidateSyncCheckpoint(hashCheckpointBlock)) return false;

    CBlockIndex* pindexCheckpoint = mi->second;
    if (!pindexCheckpoint->IsInMainChain()) {
        switch (MakeBestChain(pindexCheckpoint)) {
        case BestChainResult::READ_FAILED:
            return error("ProcessSyncCheckpoint: ReadFromDisk failed for sync checkpoint %s", hashCheckpointBlock.GetHex().c_str());
        case BestChainResult::SET_FAILED:
            hashInvalidCheckpoint = hashCheckpointBlock;
            return error("ProcessSyncCheckpoint: SetBestChain failed for sync checkpoint %s", hashCheckpointBlock.GetHex().c_str());
        case BestChainResult::OK:
            break;
        }
    }

    if (!WriteSyncCheckpoint(hashCheckpointBlock))
        return error("ProcessSyncCheckpoint(): failed to write sync checkpoint %s", hashCheckpointBlock.GetHex().c_str());
    checkpointMessage = *this;
    hashPendingCheckpoint = 0;
    checkpointMessagePending.SetNull();
    OutputDebugStringF("ProcessSyncCheckpoint: sync-checkpoint at %s\n", hashCheckpointBlock.GetHex().c_str());
    return true;
}
