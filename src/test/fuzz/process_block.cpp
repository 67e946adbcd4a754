// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A peer's "block" and "tx" payloads against a real chain: the main fixture
// chain without its last blocks is connected once; each input's first byte
// chooses a block (even) or a transaction (odd), the rest is decoded in network
// form (what does not decode is dropped, as the message handler drops it) and
// handed to ProcessBlock or to the memory pool. Nothing may crash. Orphans and
// pooled transactions are dropped after every input, and when an input extends
// the block tree the chain is rebuilt from the fixture, so inputs never pile up.

#include "fuzz.h"

#include "test/chain_fixture.h"

#include <cstdlib>
#include <ios>
#include <memory>
#include <vector>

namespace {

/** Blocks of the main fixture left unconnected, so seeds can extend the tip. */
const size_t BLOCKS_LEFT_OUT = 4;

struct FuzzChain {
    std::unique_ptr<CChainFixtureNode> node;
    size_t nEntries = 0;

    void Build()
    {
        node.reset();
        node.reset(new CChainFixtureNode("fuzz-process-block"));
        const std::vector<CBlock> vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
        if (!ProcessChainFixtureBlocks(std::vector<CBlock>(vMain.begin(), vMain.end() - BLOCKS_LEFT_OUT)))
            std::abort(); // the fixture no longer connects: regenerate it
        nEntries = mapBlockIndex.size();
    }

    /** Drops what one input may have left behind. */
    void Tidy()
    {
        HOLD_LOCK(cs_main);
        while (!mapOrphanBlocks.empty()) EraseOrphanBlock(mapOrphanBlocks.begin()->first);
        mempool.clear();
        if (mapBlockIndex.size() != nEntries) Build();
    }
};

FuzzChain& Chain()
{
    // Freed at exit, before the chain globals go, so the data directory is removed.
    static FuzzChain* pchain = [] {
        FuzzChain* p = new FuzzChain();
        p->Build();
        std::atexit([] { delete pchain; });
        return p;
    }();
    return *pchain;
}

} // namespace

FUZZ_TARGET(process_block)
{
    FuzzChain& chain = Chain();
    if (vInput.empty()) return;
    const bool fBlock = (vInput[0] & 1) == 0;
    CDataStream ss(std::vector<unsigned char>(vInput.begin() + 1, vInput.end()), SERTYPE_NETWORK, PROTOCOL_VERSION);
    {
        HOLD_LOCK(cs_main);
        if (fBlock) {
            CBlock block;
            try {
                ss >> block;
            } catch (const std::ios_base::failure&) {
                return;
            }
            ProcessBlock(nullptr, &block);
        } else {
            CTransaction tx;
            try {
                ss >> tx;
            } catch (const std::ios_base::failure&) {
                return;
            }
            CTxDB txdb("r");
            mempool.accept(txdb, tx, true, nullptr);
        }
    }
    chain.Tidy();
}
