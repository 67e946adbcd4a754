// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Searches the nonce of the genesis block of each network and prints the
// nonce, the block id and the merkle root, the values compiled into main.cpp.
// The block comes from CreateGenesisBlock, so the search covers exactly the
// block the node builds on an empty data directory.
//
// Usage: genesis_search [main|test]   (both networks without an argument)

#include "bignum.h"
#include "main.h"
#include "uint256.h"
#include "util.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Finds the lowest nonce whose block id meets the block's own target; false
// when no 32-bit nonce does.
bool SearchNonce(CBlock& block)
{
    CBigNum bnTarget;
    bnTarget.SetFromCompact(block.nBits);
    const uint256 hashTarget = bnTarget.getuint256();
    for (uint64_t nNonce = 0; nNonce <= std::numeric_limits<uint32_t>::max(); nNonce++) {
        block.nNonce = static_cast<uint32_t>(nNonce);
        if (block.GetHash() <= hashTarget) return true;
    }
    return false;
}

// Searches and prints one network's genesis values; false when they differ
// from the compiled-in ones.
bool SearchNetwork(bool fTestNetwork)
{
    fTestNet = fTestNetwork;
    CBlock block = CreateGenesisBlock();
    const uint32_t nCompiledNonce = block.nNonce;
    const uint256 hashCompiled = fTestNetwork ? hashGenesisBlockTestNet : hashGenesisBlock;
    if (!SearchNonce(block)) {
        std::printf("%s: no nonce meets nBits %08x\n", fTestNetwork ? "test" : "main", block.nBits);
        return false;
    }
    const uint256 hash = block.GetHash();
    std::printf("%s network\n  nBits       %08x\n  nNonce      %u\n  block id    %s\n  merkle root %s\n",
                fTestNetwork ? "test" : "main", block.nBits, block.nNonce, hash.GetHex().c_str(),
                block.hashMerkleRoot.GetHex().c_str());
    const bool fMatch = block.nNonce == nCompiledNonce && hash == hashCompiled && block.hashMerkleRoot == hashGenesisMerkleRoot;
    std::printf("  %s the compiled-in values\n", fMatch ? "matches" : "DIFFERS FROM");
    return fMatch;
}

} // namespace

int main(int argc, char** argv)
{
    const bool fMain = argc < 2 || std::strcmp(argv[1], "main") == 0;
    const bool fTest = argc < 2 || std::strcmp(argv[1], "test") == 0;
    if (!fMain && !fTest) {
        std::fprintf(stderr, "usage: %s [main|test]\n", argv[0]);
        return 2;
    }
    bool fAllMatch = true;
    if (fTest) fAllMatch = SearchNetwork(true) && fAllMatch;
    if (fMain) fAllMatch = SearchNetwork(false) && fAllMatch;
    return fAllMatch ? 0 : 1;
}
