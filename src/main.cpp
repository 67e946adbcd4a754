// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "main.h"

#include "hash.h"
#include "hashes/hashsph.h"
#include "util.h"
#include "version.h"


void CTransaction::SetNull()
{
    nVersion = CURRENT_VERSION;
    nTime = static_cast<uint32_t>(GetAdjustedTime());
    vin.clear();
    vout.clear();
    nLockTime = 0;
    nMisbehaviour = 0;
}

uint256 CTransaction::GetHash() const
{
    return SerializeHash(*this, STREAM_TYPE_HASH, PROTOCOL_VERSION);
}

uint256 CBlock::GetHash() const
{
    // With the hash flag a block serializes as its 80-byte header alone.
    CDataStream ss(STREAM_TYPE_HASH, PROTOCOL_VERSION);
    ss.reserve(80);
    ss << *this;
    const unsigned char* pheader = reinterpret_cast<const unsigned char*>(&ss[0]);
    return HashSph(pheader, pheader + ss.size());
}

std::string COutPoint::ToString() const
{
    return strprintf("COutPoint(%s, %u)", hash.GetHex().substr(0, 10).c_str(), n);
}

std::string CTxIn::ToString() const
{
    std::string str;
    str += "CTxIn(";
    str += prevout.ToString();
    if (prevout.IsNull())
        str += strprintf(", coinbase %s", HexStr(scriptSig).c_str());
    else
        str += strprintf(", scriptSig=%s", scriptSig.ToString().substr(0, 24).c_str());
    if (nSequence != std::numeric_limits<uint32_t>::max()) str += strprintf(", nSequence=%u", nSequence);
    str += ")";
    return str;
}

std::string CTxOut::ToString() const
{
    if (IsEmpty()) return "CTxOut(empty)";
    if (scriptPubKey.size() < 6) return "CTxOut(error)";
    return strprintf("CTxOut(nValue=%s, scriptPubKey=%s)", FormatMoney(nValue).c_str(), scriptPubKey.ToString().c_str());
}

std::string CTransaction::ToString() const
{
    std::string str;
    str += IsCoinBase() ? "Coinbase" : (IsCoinStake() ? "Coinstake" : "CTransaction");
    str += strprintf("(hash=%s, nTime=%d, ver=%d, vin.size=%zu, vout.size=%zu, nLockTime=%d)\n",
                     GetHash().GetHex().substr(0, 10).c_str(), static_cast<int>(nTime), nVersion, vin.size(),
                     vout.size(), static_cast<int>(nLockTime));
    for (const CTxIn& txin : vin) str += "    " + txin.ToString() + "\n";
    for (const CTxOut& txout : vout) str += "    " + txout.ToString() + "\n";
    return str;
}

void CBlock::print() const
{
    OutputDebugStringF("CBlock(hash=%s, ver=%d, hashPrevBlock=%s, hashMerkleRoot=%s, nTime=%u, nBits=%08x, nNonce=%u, "
                       "vtx=%zu, vchBlockSig=%s)\n",
                       GetHash().GetHex().c_str(), nVersion, hashPrevBlock.GetHex().c_str(),
                       hashMerkleRoot.GetHex().c_str(), nTime, nBits, nNonce, vtx.size(), HexStr(vchBlockSig).c_str());
    for (const CTransaction& tx : vtx) OutputDebugStringF("  %s", tx.ToString().c_str());
    OutputDebugStringF("  vMerkleTree: ");
    for (const uint256& hash : vMerkleTree) OutputDebugStringF("%s ", hash.GetHex().substr(0, 10).c_str());
    OutputDebugStringF("\n");
}
