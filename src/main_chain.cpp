// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "main.h"

bool CBlock::CheckBlock(bool, bool, bool) const { return false; }
bool CBlock::CheckBlockSignature() const { return false; }
uint256 CBlock::BuildMerkleTree() const { return 0; }
unsigned int CBlock::GetStakeEntropyBit() const { return 0; }
bool CBlock::GetCoinAge(uint64_t&) const { return false; }
bool CBlock::ConnectBlock(CTxDB&, CBlockIndex*, bool) { return false; }
bool CBlock::DisconnectBlock(CTxDB&, CBlockIndex*) { return false; }
bool CBlock::SetBestChain(CTxDB&, CBlockIndex*) { return false; }
bool CBlock::SetBestChainInner(CTxDB&, CBlockIndex*) { return false; }
bool CBlock::AddToBlockIndex(unsigned int, unsigned int, const uint256&) { return false; }
bool CBlock::AcceptBlock() { return false; }
int64_t CBlockIndex::GetMedianTimePast() const { return 0; }
bool CBlockIndex::IsSuperMajority(int, const CBlockIndex*, unsigned int, unsigned int) { return false; }
const std::string& GetDevFundAddress() { static std::string s; return s; }
CScript GetDevFundScript() { return CScript(); }
void InvalidChainFound(CBlockIndex*) {}
bool ProcessBlock(CNode*, CBlock*) { return false; }
