// Temporary definitions; each moves to its own file when written.
#include "checkpoints.h"
#include "net.h"
#include "alert.h"
#include "main.h"
namespace Checkpoints {
CRecursiveLock cs_hashSyncCheckpoint;
uint256 hashSyncCheckpoint, hashPendingCheckpoint, hashInvalidCheckpoint;
// Both start out null: the constructor runs SetNull, which zeroes the block id and empties payload
// and signature.
CSyncCheckpoint checkpointMessage, checkpointMessagePending;
bool ValidateSyncCheckpoint(uint256) { return false; }
bool WriteSyncCheckpoint(const uint256&) { return false; }
bool AcceptPendingSyncCheckpoint() { return false; }
uint256 AutoSelectSyncCheckpoint() { return 0; }
// True for every block, unlike the false of its neighbours: under the header's contract, false
// would mean that the block disagrees with the current checkpoint.
bool CheckSync(const uint256&, const CBlockIndex*) { return true; }
bool WantedByPendingSyncCheckpoint(uint256) { return false; }
bool ResetSyncCheckpoint() { return false; }
void AskForPendingSyncCheckpoint(CNode*) {}
bool SetCheckpointPrivKey(std::string) { return false; }
bool SendSyncCheckpoint(uint256) { return false; }
CBlockIndex* GetLastSyncCheckpoint() { return nullptr; }
bool IsMatureSyncCheckpoint() { return false; }
}
// Declared int rather than CPMode, so the number itself carries the meaning: 0 is CP_STRICT.
int CheckpointsMode = 0;
std::string CSyncCheckpoint::strMasterPubKey;
std::string CSyncCheckpoint::strMasterPrivKey;
bool CSyncCheckpoint::RelayTo(CNode*) const { return false; }
bool CSyncCheckpoint::CheckSignature() { return false; }
// Leaves hashSyncCheckpoint and hashPendingCheckpoint as they were, so a false here does not imply
// a pending message.
bool CSyncCheckpoint::ProcessSyncCheckpoint(CNode*) { return false; }
int GetBanScore() { return 100; }
CNode::CNode(const std::string& s) : strAddrName(s), nStartingHeight(-1), nMisbehavior(0), fDisconnect(false), pindexLastGetBlocksBegin(nullptr) {}
void CNode::PushInventory(const CInv&) {}
void CNode::AskFor(const CInv&) {}
void CNode::PushGetBlocks(CBlockIndex*, uint256) {}
// Scores add up over calls, but the result ignores the total: 60 then 50 gives 110, above
// GetBanScore's 100, and still returns false without setting fDisconnect.
bool CNode::Misbehaving(int n) { nMisbehavior += n; return false; }
std::vector<CNode*> vNodes;
CRecursiveLock cs_vNodes;
std::map<CInv, int64_t> mapAlreadyAskedFor;
int GetNumBlocksOfPeers() { return 0; }
void ProcessCheckpointMessage(CNode*, CDataStream&) {}
void RelayCheckpointToNewPeer(CNode*) {}
void CUnsignedAlert::SetNull() {}
bool CAlert::AppliesTo(int, const std::string&) const { return false; }
// Does not consult AppliesTo, so a change there has no effect here.
bool CAlert::AppliesToMe() const { return false; }
std::map<uint256, CAlert> mapAlerts;
CRecursiveLock cs_mapAlerts;
