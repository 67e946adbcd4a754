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

#include "fuzz_chain.h"

#include <ios>
#include <vector>

FUZZ_TARGET(process_block)
{
    CFuzzChain& chain = FuzzChain("fuzz-process-block");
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
