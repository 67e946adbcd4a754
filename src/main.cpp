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
