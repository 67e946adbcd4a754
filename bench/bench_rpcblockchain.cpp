// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The proof-of-work hash-rate estimate (getinfo, getmininginfo, the GUI) on a
// best chain of 500,000 entries: asked again on the same tip, asked once per new
// block as the chain grows, and walked from the genesis block each time (two
// chains taking turns as the best one). Items are estimates.

#include "main.h"
#include "tovrikrpc.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const int BENCH_CHAIN_ENTRIES = 500000;

// Entries every third of which is proof of work, linked as a best chain up to
// nTipHeight; the hashes start at nFirstHash, so two chains never share one.
struct HashRateChain {
    std::vector<std::unique_ptr<CBlockIndex>> vEntries;
    std::vector<uint256> vHashes;

    HashRateChain(uint64_t nFirstHash, uint32_t nSpacing) : vHashes(BENCH_CHAIN_ENTRIES)
    {
        for (int i = 0; i < BENCH_CHAIN_ENTRIES; i++) {
            vEntries.emplace_back(new CBlockIndex());
            CBlockIndex* pindex = vEntries.back().get();
            vHashes[i] = uint256(nFirstHash + i);
            pindex->pBlockHash = &vHashes[i];
            pindex->nTime = 1448956800 + nSpacing * i + (i % 7) * 13;
            pindex->nBits = 0x1c00ffff;
            if (i % 3) pindex->nFlags |= BLOCK_PROOF_OF_STAKE;
            pindex->nHeight = i;
            if (i > 0) pindex->pprev = vEntries[i - 1].get();
        }
    }

    // Makes the entry at nHeight the best tip; its successor links end there.
    void SetTip(int nHeight)
    {
        CBlockIndex* pindex = vEntries[nHeight].get();
        if (pindex->pprev) pindex->pprev->pnext = pindex;
        pindex->pnext = nullptr;
        pindexGenesisBlock = vEntries[0].get();
        pindexBest = pindex;
        nBestHeight = nHeight;
        hashBestChain = pindex->GetBlockHash();
        pblockindexFBBHLast = nullptr;
    }
    void LinkAll(int nTipHeight)
    {
        for (int i = 1; i <= nTipHeight; i++) vEntries[i - 1]->pnext = vEntries[i].get();
        SetTip(nTipHeight);
    }
};

void ClearBestChain()
{
    pindexGenesisBlock = nullptr;
    pindexBest = nullptr;
    nBestHeight = -1;
    hashBestChain = 0;
    pblockindexFBBHLast = nullptr;
}

void HashRateSameTip(benchmark::State& state)
{
    HashRateChain chain(1, 60);
    HOLD_LOCK(cs_main);
    chain.LinkAll(BENCH_CHAIN_ENTRIES - 1);
    for (auto _ : state) benchmark::DoNotOptimize(GetPoWMHashPS());
    ClearBestChain();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HashRateSameTip);

void HashRateGrowingTip(benchmark::State& state)
{
    HashRateChain chain(1, 60);
    HOLD_LOCK(cs_main);
    int nHeight = BENCH_CHAIN_ENTRIES / 2;
    chain.LinkAll(nHeight);
    GetPoWMHashPS();
    for (auto _ : state) {
        if (++nHeight == BENCH_CHAIN_ENTRIES) {
            state.PauseTiming();
            nHeight = BENCH_CHAIN_ENTRIES / 2;
            chain.LinkAll(nHeight);
            GetPoWMHashPS();
            state.ResumeTiming();
        }
        chain.SetTip(nHeight);
        benchmark::DoNotOptimize(GetPoWMHashPS());
    }
    ClearBestChain();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HashRateGrowingTip);

void HashRateFromGenesis(benchmark::State& state)
{
    HashRateChain chainA(1, 60), chainB(1 + BENCH_CHAIN_ENTRIES, 61);
    HOLD_LOCK(cs_main);
    chainA.LinkAll(BENCH_CHAIN_ENTRIES - 1);
    chainB.LinkAll(BENCH_CHAIN_ENTRIES - 1);
    bool fA = true;
    for (auto _ : state) {
        (fA ? chainA : chainB).SetTip(BENCH_CHAIN_ENTRIES - 1);
        fA = !fA;
        benchmark::DoNotOptimize(GetPoWMHashPS());
    }
    ClearBestChain();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HashRateFromGenesis)->Unit(benchmark::kMillisecond);

} // namespace
