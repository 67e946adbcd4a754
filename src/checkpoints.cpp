// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "checkpoints.h"

#include "main.h"
#include "util.h"

// The deployed main network has checkpoints at heights up to 1,627,698, but this
// node only lists blocks whose ids it can vouch for. A listed height with a
// guessed id would refuse the real chain there; an unlisted height that still
// raised the length estimate would keep the node in its initial download, and
// skip input signature checks, for blocks no checkpoint covers. So both tables
// hold the genesis block alone until verified ids of later blocks are added,
// and the length estimate follows whatever the table holds.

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
