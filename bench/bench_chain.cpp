// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Chain arithmetic run for every block: the next required target over a chain
// of alternating proof-of-work and proof-of-stake entries (items per second are
// targets per second), the block trust of one entry, the stored form of a
// block-index entry written and read back (items are records), and the
// transaction checks of a typical payment.

#include "main.h"
#include "serialize.h"
#include "version.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// A linked chain of nEntries entries, every third one proof of work.
struct BenchChain {
    std::map<uint256, CBlockIndex*> mapKeys;
    std::vector<std::unique_ptr<CBlockIndex>> vEntries;

    explicit BenchChain(int nEntries)
    {
        for (int i = 0; i < nEntries; i++) {
            vEntries.emplace_back(new CBlockIndex());
            CBlockIndex* pindex = vEntries.back().get();
            pindex->nTime = 1448956800 + 60 * i + (i % 7) * 13;
            pindex->nBits = 0x1c00ffff + (i % 5);
            if (i % 3) pindex->nFlags |= BLOCK_PROOF_OF_STAKE;
            if (i > 0) {
                pindex->pprev = vEntries[i - 1].get();
                pindex->pprev->pnext = pindex;
                pindex->nHeight = i;
            }
            pindex->pBlockHash = &mapKeys.emplace(uint256(static_cast<uint64_t>(i) + 1), pindex).first->first;
        }
    }
};

void NextTargetRequired(benchmark::State& state)
{
    BenchChain chain(1000);
    HOLD_LOCK(cs_main);
    pindexBest = chain.vEntries.back().get();
    nBestHeight = pindexBest->nHeight;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetNextTargetRequired(chain.vEntries[i].get(), (i & 1) != 0));
        if (++i == chain.vEntries.size()) i = 0;
    }
    pindexBest = nullptr;
    nBestHeight = -1;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(NextTargetRequired);

void BlockTrust(benchmark::State& state)
{
    CBlockIndex index;
    index.nBits = 0x1d3fffff;
    for (auto _ : state) benchmark::DoNotOptimize(index.GetBlockTrust());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BlockTrust);

void DiskBlockIndexRoundTrip(benchmark::State& state)
{
    BenchChain chain(3);
    CBlockIndex* pindex = chain.vEntries[1].get();
    pindex->prevoutStake = COutPoint(uint256(9), 1);
    pindex->nStakeTime = pindex->nTime;
    const CDiskBlockIndex rec(pindex);
    CDataStream ss(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss.reserve(260);
    CDiskBlockIndex back;
    for (auto _ : state) {
        ss << rec;
        ss >> back;
        benchmark::DoNotOptimize(back.nStakeTime);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DiskBlockIndexRoundTrip);

void CheckTypicalTransaction(benchmark::State& state)
{
    CTransaction tx;
    for (uint32_t i = 0; i < 2; i++) {
        CTxIn in(COutPoint(uint256(static_cast<uint64_t>(i) + 7), i));
        in.scriptSig.assign(107, static_cast<unsigned char>(0x30 + i));
        tx.vin.push_back(in);
    }
    for (int i = 0; i < 2; i++) tx.vout.emplace_back(100000000LL * (i + 1), CScript() << OP_CHECKSIG);
    for (auto _ : state) benchmark::DoNotOptimize(tx.CheckTransaction());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CheckTypicalTransaction);

} // namespace
