// Temporary definitions; each moves to its own file when written.
#include "main.h"
#include "txdb-leveldb.h"
// Gives chain, merkle-branch, pool-acceptance and block-loading functions fixed results without
// side effects: depth and maturity queries return 0, loading, lookup and acceptance return false,
// and reference parameters stay as the caller set them. With these bodies linked, confirmed inputs
// add nothing to the priority summed by CollectCandidates in src/miner.cpp.
std::vector<uint256> CBlock::GetMerkleBranch(int) const { return {}; }
uint256 CBlock::CheckMerkleBranch(uint256, const std::vector<uint256>&, int) { return 0; }
int CMerkleTx::SetMerkleBranch(const CBlock*) { return 0; }
int CMerkleTx::GetDepthInMainChainINTERNAL(CBlockIndex*&) const { return 0; }
int CMerkleTx::GetDepthInMainChain(CBlockIndex*&) const { return 0; }
int CMerkleTx::GetBlocksToMaturity() const { return 0; }
bool CMerkleTx::AcceptToMemoryPool(CTxDB&, bool) { return false; }
bool CMerkleTx::AcceptToMemoryPool() { return false; }
int CTxIndex::GetDepthInMainChain() const { return 0; }
bool LoadBlockIndex(bool) { return false; }
CBlock CreateGenesisBlock() { return CBlock(); }
bool GetTransaction(const uint256&, CTransaction&, uint256&) { return false; }
bool LoadExternalBlockFile(FILE*) { return false; }
std::string GetWarnings(const std::string&) { return ""; }
void PrintBlockTree() {}
bool CTxDB::LoadBlockIndex() { return false; }
