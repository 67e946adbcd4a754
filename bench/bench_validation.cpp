// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The chain core on the real test-network chains of chain_fixture.h:
// - ConnectBlockCold / ConnectBlockWarm: ConnectBlock of a block with 25,
//   100, 400 or 1,600 pay-to-pubkey-hash payments that spend the outputs of
//   one earlier transaction, after DisconnectBlock of the same block inside
//   one batch that is dropped afterwards, as a reorganisation does it (items
//   per second are transactions per second; per_payment is the time per
//   payment, flat when connection is linear). Cold runs with 1, 2, 4 or 8
//   threads verifying the input scripts and with the signature
//   cache off, warm with every signature already cached; the difference is
//   the share of the time spent verifying signatures. Cold must run first in
//   a process, before warm has filled the cache.
// - DisconnectChain: the last 100 or 1,000 blocks of the long fixture chain
//   disconnected inside one dropped batch (per_block is the time per block,
//   flat when a reorganisation is linear in its length).
// - ProcessFixtureChain: the main fixture chain through ProcessBlock from the
//   genesis block on a fresh data directory (items are blocks).
// - LoadLongBlockIndex: the chain start (LoadBlockIndex(true)) over an index of
//   the main fixture chain plus 20,000 stored side-branch records whose trust and
//   stake-modifier checksums are recomputed at load (items are index records).

#include "test/chain_fixture.h"

#include "scriptcheck.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

const int64_t COIN = UNITS_PER_COIN;
const int64_t PAYMENT_VALUE = COIN / 100; // 1,600 of them fit in one coinbase
const int SYNTHETIC_RECORDS = 20000;

bool fSignatureCacheWarmed = false;

void Mine(CBlock& block)
{
    const uint256 hashTarget = CBigNum().SetFromCompact(block.nBits).getuint256();
    block.hashMerkleRoot = block.BuildMerkleTree();
    for (block.nNonce = 0; block.GetHash() > hashTarget; block.nNonce++) {
    }
}

// A proof-of-work block on pindexPrev whose coinbase pays the subsidy and the
// developer fund, carrying vtx.
CBlock WorkBlock(const CBlockIndex* pindexPrev, const std::vector<CTransaction>& vtx)
{
    CBlock block;
    block.hashPrevBlock = pindexPrev->GetBlockHash();
    block.nTime = pindexPrev->nTime + 60;
    block.nBits = GetNextTargetRequired(pindexPrev, false);
    block.vtx.push_back(ChainFixtureWorkCoinBase(pindexPrev->nHeight + 1, block.nTime));
    block.vtx.insert(block.vtx.end(), vtx.begin(), vtx.end());
    Mine(block);
    return block;
}

// Two blocks on the main fixture tip, mined once per process and count: one
// splitting a mature coinbase into nPayments outputs, one spending each of them.
const std::vector<CBlock>& PaymentBlocks(int nPayments)
{
    static std::map<int, std::vector<CBlock>> mapBlocks;
    std::vector<CBlock>& vBlocks = mapBlocks[nPayments];
    if (!vBlocks.empty()) return vBlocks;

    const std::vector<CBlock> vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    CChainFixtureNode node("bench-payments");
    if (!ProcessChainFixtureBlocks(vMain)) throw std::runtime_error("the fixture no longer connects");
    HOLD_LOCK(cs_main);
    CChainFixtureKeyStore keystore;
    const CTransaction* ptxCoin = UnspentMatureCoinBase(vMain, pindexBest->nHeight + 1);
    if (!ptxCoin) throw std::runtime_error("no spendable coin in the fixture");
    const CTransaction& txCoin = *ptxCoin;

    CTransaction txSplit;
    txSplit.nTime = pindexBest->nTime + 60;
    txSplit.vin.emplace_back(COutPoint(txCoin.GetHash(), 0));
    for (int i = 0; i < nPayments; i++) txSplit.vout.emplace_back(PAYMENT_VALUE, ChainFixturePayScript());
    if (!SignSignature(keystore, txCoin, txSplit, 0)) throw std::runtime_error("split not signed");
    CBlock blockSplit = WorkBlock(pindexBest, {txSplit});
    if (!ProcessBlock(nullptr, &blockSplit)) throw std::runtime_error("split block refused");

    std::vector<CTransaction> vtxPay;
    for (int i = 0; i < nPayments; i++) {
        CTransaction tx;
        tx.nTime = blockSplit.nTime + 60;
        tx.vin.emplace_back(COutPoint(txSplit.GetHash(), i));
        tx.vout.emplace_back(PAYMENT_VALUE - MIN_TX_FEE, ChainFixturePayScript());
        if (!SignSignature(keystore, txSplit, tx, 0)) throw std::runtime_error("payment not signed");
        vtxPay.push_back(tx);
    }
    CBlock blockPay = WorkBlock(pindexBest, vtxPay);
    vBlocks = {blockSplit, blockPay};
    return vBlocks;
}

// ConnectBlock of the payment block, repeated inside dropped batches.
void ConnectPaymentBlock(benchmark::State& state)
{
    const int nPayments = static_cast<int>(state.range(0));
    const std::vector<CBlock> vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    std::vector<CBlock> vBlocks = PaymentBlocks(nPayments);
    CChainFixtureNode node("bench-connect");
    if (!ProcessChainFixtureBlocks(vMain) || !ProcessChainFixtureBlocks(vBlocks)) {
        state.SkipWithError("fixture or payment block refused");
        return;
    }
    HOLD_LOCK(cs_main);
    CBlock& block = vBlocks.back();
    CBlockIndex* pindex = mapBlockIndex[block.GetHash()];
    CTxDB txdb("r+");
    for (auto _ : state) {
        state.PauseTiming();
        txdb.TxnBegin();
        bool fDisconnected = block.DisconnectBlock(txdb, pindex);
        state.ResumeTiming();
        bool fConnected = block.ConnectBlock(txdb, pindex);
        state.PauseTiming();
        txdb.TxnDiscard();
        if (!fDisconnected || !fConnected) state.SkipWithError("ConnectBlock failed");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(block.vtx.size()));
    state.counters["per_payment"] = benchmark::Counter(
        nPayments, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ConnectBlockCold(benchmark::State& state)
{
    if (fSignatureCacheWarmed) {
        state.SkipWithError("run before ConnectBlockWarm: the signature cache is already filled");
        return;
    }
    mapArgs["-maxsigcachesize"] = "0";
    PaymentBlocks(static_cast<int>(state.range(0))); // built with the cache off too
    StartScriptCheckThreads(static_cast<int>(state.range(1)));
    ConnectPaymentBlock(state);
    StopScriptCheckThreads();
    mapArgs.erase("-maxsigcachesize");
}
// Real time: the worker threads' time does not show in this thread's CPU time.
BENCHMARK(ConnectBlockCold)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ArgNames({"payments", "threads"})
    ->Args({25, 1})
    ->Args({100, 1})
    ->Args({400, 1})
    ->Args({1600, 1})
    ->Args({1600, 2})
    ->Args({1600, 4})
    ->Args({1600, 8});

void ConnectBlockWarm(benchmark::State& state)
{
    fSignatureCacheWarmed = true;
    mapArgs.erase("-maxsigcachesize");
    ConnectPaymentBlock(state);
}
BENCHMARK(ConnectBlockWarm)->Unit(benchmark::kMillisecond)->Arg(25)->Arg(100)->Arg(400)->Arg(1600);

// The tip and the blocks below it, state.range(0) in all, read and
// disconnected inside one batch that is dropped afterwards, as a
// reorganisation does it.
void DisconnectChain(benchmark::State& state)
{
    const int nBlocks = static_cast<int>(state.range(0));
    CChainFixtureNode node("bench-disconnect");
    if (!ProcessChainFixtureBlocks(ReadChainFixtureFile(CHAIN_FIXTURE_LONG))) {
        state.SkipWithError("the long fixture no longer connects");
        return;
    }
    HOLD_LOCK(cs_main);
    CTxDB txdb("r+");
    for (auto _ : state) {
        txdb.TxnBegin();
        int nDone = 0;
        for (CBlockIndex* pindex = pindexBest; nDone < nBlocks && pindex->pprev; pindex = pindex->pprev, nDone++) {
            CBlock block;
            if (!block.ReadFromDisk(pindex) || !block.DisconnectBlock(txdb, pindex)) {
                state.SkipWithError("DisconnectBlock failed");
                break;
            }
        }
        txdb.TxnDiscard();
        if (nDone != nBlocks) state.SkipWithError("the chain is too short");
    }
    state.SetItemsProcessed(state.iterations() * nBlocks);
    state.counters["per_block"] =
        benchmark::Counter(nBlocks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DisconnectChain)->Unit(benchmark::kMillisecond)->Arg(100)->Arg(1000);

void ProcessFixtureChain(benchmark::State& state)
{
    const std::vector<CBlock> vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    std::unique_ptr<CChainFixtureNode> node;
    for (auto _ : state) {
        state.PauseTiming();
        node.reset();
        node.reset(new CChainFixtureNode("bench-process"));
        state.ResumeTiming();
        if (!ProcessChainFixtureBlocks(vMain)) state.SkipWithError("the fixture no longer connects");
    }
    node.reset();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(vMain.size()));
}
BENCHMARK(ProcessFixtureChain)->Unit(benchmark::kMillisecond);

void LoadLongBlockIndex(benchmark::State& state)
{
    const std::vector<CBlock> vMain = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    CChainFixtureNode node("bench-load");
    if (!ProcessChainFixtureBlocks(vMain)) {
        state.SkipWithError("the fixture no longer connects");
        return;
    }
    WriteChainFixtureSideBranch(SYNTHETIC_RECORDS);
    size_t nEntries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        node.Stop();
        state.ResumeTiming();
        fTestNet = true;
        if (!LoadBlockIndex(true)) state.SkipWithError("LoadBlockIndex failed");
        nEntries = mapBlockIndex.size();
    }
    if (nEntries != vMain.size() + 1 + SYNTHETIC_RECORDS) state.SkipWithError("synthetic records not all loaded");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(nEntries));
}
BENCHMARK(LoadLongBlockIndex)->Unit(benchmark::kMillisecond);

} // namespace
