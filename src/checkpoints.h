// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_CHECKPOINTS_H
#define QUORVANE_CHECKPOINTS_H

// Hard checkpoints: block ids the best chain must have at fixed heights, and the
// stake-modifier checksums it must have there. Only entries this node can vouch
// for are compiled in; the tables are built on first use and never change.

#include "serialize.h"
#include "sync.h"
#include "uint256.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CBlockIndex;
class CNode;
class CSyncCheckpoint;

namespace Checkpoints {

typedef std::map<int32_t, uint256> MapCheckpoints;

/** The hard-checkpoint table of the main network (fTestNetTable false) or of the
 *  test network. Thread-safe; the reference stays valid for the process. */
const MapCheckpoints& GetHardCheckpoints(bool fTestNetTable);

/** True when the running network (fTestNet) has no checkpoint at nHeight, or when
 *  hash is the block id listed there. */
bool CheckHardened(int32_t nHeight, const uint256& hash);

/** The highest checkpointed height of the running network: the chain length the
 *  node knows it must at least reach. Taken from the table itself, so the node
 *  never waits for, or skips signature checks on, blocks nobody has checked. */
int32_t GetTotalBlocksEstimate();

/** Walking the running network's table from the highest height down, the entry of
 *  mapBlockIndexIn for the first listed id it holds; null when it holds none.
 *  Needs the lock that guards mapBlockIndexIn (cs_main for mapBlockIndex). */
CBlockIndex* GetLastCheckpoint(const std::map<uint256, CBlockIndex*>& mapBlockIndexIn);

// ---------------------------------------------------------------------------
// Synchronized checkpoints: a block named by the checkpoint master in a signed
// message. All state below is guarded by cs_hashSyncCheckpoint (lock order:
// sync.h).

/** Policy for a block that does not descend from the current checkpoint. */
enum CPMode {
    CP_STRICT = 0,     // refuse it
    CP_ADVISORY = 1,   // accept it and set the miscellaneous warning
    CP_PERMISSIVE = 2, // accept it silently
};

extern CRecursiveLock cs_hashSyncCheckpoint;
extern uint256 hashSyncCheckpoint;    // the current checkpoint, stored in the index database
extern uint256 hashPendingCheckpoint; // named by a valid message, block not indexed yet; 0 when none
extern CSyncCheckpoint checkpointMessage;        // message of the current checkpoint, or null
extern CSyncCheckpoint checkpointMessagePending; // message of the pending id, or null
extern uint256 hashInvalidCheckpoint; // a conflicting or unusable checkpoint; 0 when none

/** Whether hashCheckpoint may replace the current checkpoint: both indexed and
 *  the new one descending from the current one. A conflicting one is recorded
 *  in hashInvalidCheckpoint. Caller holds cs_hashSyncCheckpoint and cs_main. */
bool ValidateSyncCheckpoint(uint256 hashCheckpoint);
/** Stores hashCheckpoint in one index-database batch and only after the commit
 *  makes it current; any failure (also one opening the database) leaves the
 *  current checkpoint as it was. Needs cs_hashSyncCheckpoint, also at start-up. */
bool WriteSyncCheckpoint(const uint256& hashCheckpoint);
/** Promotes the pending checkpoint once its block is indexed and valid, makes
 *  it part of the best chain and relays its message. Needs cs_main. */
bool AcceptPendingSyncCheckpoint();
/** The id of the newest best-chain block at least 3,600 s older and 8 blocks
 *  lower than the tip; the genesis id when none. Needs cs_main and a tip. */
uint256 AutoSelectSyncCheckpoint();
/** Whether a new block hashBlock on pindexPrev (not null) agrees with the
 *  current checkpoint; always true on the test network. The current checkpoint
 *  must be indexed (asserted). Needs cs_main. */
bool CheckSync(const uint256& hashBlock, const CBlockIndex* pindexPrev);
/** Whether hashBlock is the pending checkpoint's block, or the block its
 *  held orphan chain waits for. Needs cs_main. */
bool WantedByPendingSyncCheckpoint(uint256 hashBlock);
/** Moves the checkpoint back to the newest hard checkpoint on the best chain
 *  (main network start-up when the master key changed). Needs cs_main. */
bool ResetSyncCheckpoint();
/** Asks pfrom (may be null) for the pending checkpoint's block when it is
 *  neither indexed nor held as an orphan. Needs cs_main. */
void AskForPendingSyncCheckpoint(CNode* pfrom);
/** Takes the master private key (hex of its DER form) into
 *  CSyncCheckpoint::strMasterPrivKey when it can sign; it is not compared with
 *  the master public key. */
bool SetCheckpointPrivKey(std::string strPrivKey);
/** Signs a checkpoint at hashCheckpoint with strMasterPrivKey, processes it as
 *  if received and relays it to every peer; nothing is sent when any step
 *  fails. Needs cs_main; must not be called with cs_hashSyncCheckpoint held. */
bool SendSyncCheckpoint(uint256 hashCheckpoint);
/** The entry of the current checkpoint, or null (logged). Needs cs_main. */
CBlockIndex* GetLastSyncCheckpoint();
/** Whether the current checkpoint is buried by the coinbase maturity or older
 *  than the stake minimum age. Needs cs_main. */
bool IsMatureSyncCheckpoint();

} // namespace Checkpoints

/** The checkpoint policy, from "-cppolicy"; CP_STRICT unless set. */
extern int CheckpointsMode;

/** The signed part of a checkpoint message. */
class SyncCheckpointPayload
{
public:
    int32_t nPayloadVersion;
    uint256 hashCheckpointBlock;

    SyncCheckpointPayload() { SetNull(); }
    void SetNull()
    {
        nPayloadVersion = 1;
        hashCheckpointBlock = 0;
    }
    bool IsNull() const { return hashCheckpointBlock == 0; }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(nPayloadVersion);
        READWRITE(hashCheckpointBlock);
    }
    ADD_SERIALIZE_METHODS
};

/** A checkpoint message: on the wire only vchPayload and vchSignature, each
 *  with its compact-size length; the payload fields are decoded from
 *  vchPayload by CheckSignature. */
class CSyncCheckpoint : public SyncCheckpointPayload
{
public:
    /** The master public key, 130 hex characters (uncompressed). Constant in
     *  the node; only tests change it. */
    static std::string strMasterPubKey;
    /** The master private key as hex of its DER form; empty unless this node
     *  was given "-checkpointkey". */
    static std::string strMasterPrivKey;

    std::vector<unsigned char> vchPayload;
    std::vector<unsigned char> vchSignature;

    CSyncCheckpoint() { SetNull(); }
    void SetNull()
    {
        SyncCheckpointPayload::SetNull();
        vchPayload.clear();
        vchSignature.clear();
    }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(vchPayload);
        READWRITE(vchSignature);
    }
    ADD_SERIALIZE_METHODS

    /** Sends the message to pnode unless it was the last one sent to or got from
     *  it; returns whether it sent. */
    bool RelayTo(CNode* pnode) const;
    /** Verifies the signature under strMasterPubKey and decodes the payload
     *  fields; a validly signed payload under 36 bytes throws the stream's
     *  exception and leaves the fields unchanged. */
    bool CheckSignature();
    /** Handles a message from pfrom (null for one made here): a bad signature
     *  changes nothing; a block not yet indexed makes the message pending and
     *  asks pfrom for it (false); otherwise a valid descendant of the current
     *  checkpoint becomes part of the best chain and the current checkpoint
     *  (true). Relays nothing. Needs cs_main; takes cs_hashSyncCheckpoint. */
    bool ProcessSyncCheckpoint(CNode* pfrom);
};

typedef std::map<int32_t, uint32_t> MapStakeModifierCheckpoints;

/** The stake-modifier checksum table of the main or the test network. */
const MapStakeModifierCheckpoints& GetStakeModifierCheckpoints(bool fTestNetTable);

/** True when the running network has no stake-modifier checkpoint at nHeight, or
 *  when nStakeModifierChecksum is the checksum listed there. */
bool CheckStakeModifierCheckpoints(int32_t nHeight, uint32_t nStakeModifierChecksum);

#endif // QUORVANE_CHECKPOINTS_H
