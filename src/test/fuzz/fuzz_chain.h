// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_FUZZ_FUZZ_CHAIN_H
#define QUORVANE_TEST_FUZZ_FUZZ_CHAIN_H

// The chain the block-processing fuzz targets run against: the main fixture
// chain without its last BLOCKS_LEFT_OUT blocks, connected once in a data
// directory of its own, so inputs can both extend the tip and refer to known
// blocks. After every input Tidy drops what it left behind and, when it grew
// the block tree, builds the chain again, so inputs never pile up.

#include "test/chain_fixture.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

/** Blocks of the main fixture left unconnected, so seeds can extend the tip. */
static const size_t BLOCKS_LEFT_OUT = 4;

class CFuzzChain
{
public:
    explicit CFuzzChain(const std::string& strNameIn) : strName(strNameIn) { Build(); }

    /** Drops what one input may have left behind. */
    void Tidy()
    {
        HOLD_LOCK(cs_main);
        while (!mapOrphanBlocks.empty()) EraseOrphanBlock(mapOrphanBlocks.begin()->first);
        mempool.clear();
        if (mapBlockIndex.size() != nEntries) Build();
    }

private:
    const std::string strName;
    std::unique_ptr<CChainFixtureNode> node;
    size_t nEntries = 0;

    void Build()
    {
        node.reset();
        node.reset(new CChainFixtureNode(strName));
        const std::vector<CBlock> vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
        if (!ProcessChainFixtureBlocks(std::vector<CBlock>(vMain.begin(), vMain.end() - BLOCKS_LEFT_OUT)))
            std::abort(); // the fixture no longer connects: regenerate it
        nEntries = mapBlockIndex.size();
    }
};

/** The process's one chain, built at the first call and freed at exit, before
 *  the chain globals go, so its data directory is removed. */
inline CFuzzChain& FuzzChain(const char* pszName)
{
    static CFuzzChain* pchain = [pszName] {
        CFuzzChain* p = new CFuzzChain(pszName);
        std::atexit([] { delete pchain; });
        return p;
    }();
    return *pchain;
}

#endif // QUORVANE_TEST_FUZZ_FUZZ_CHAIN_H
