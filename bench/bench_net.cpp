// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The message loop on the main fixture chain, one handshaken peer without a
// socket (items per second are messages, or blocks served):
// - ProcessMessagesInv: "inv" messages of 10 new transaction items each, which
//   the node schedules for "getdata".
// - ProcessMessagesTx: "tx" messages of a chain of 200 signed payments, each
//   spending the one before, all accepted into the memory pool (the pool is
//   emptied between rounds; from the second round on the signatures are in the
//   signature cache).
// - GetDataBlocks: "getdata" for every block of the fixture chain, read from
//   the block files and queued; the send queue is emptied between rounds.

#include "test/chain_fixture.h"
#include "test/net_fixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const int TX_CHAIN_LENGTH = 200;

struct CBenchNode {
    CQuietLog quiet;
    std::unique_ptr<CNetChainFixture> chain;
    const std::vector<CBlock>& vBlocks;
    CNode* pnode = nullptr;

    CBenchNode() : chain((ResetNetState(), new CNetChainFixture("bench-net"))), vBlocks(chain->vBlocks)
    {
        pnode = HandshakenTestPeer("203.0.113.1");
    }
    ~CBenchNode()
    {
        UnlistTestPeer(pnode);
        chain.reset();
        ResetNetState();
    }
    void EmptySendQueue()
    {
        HOLD_LOCK(pnode->cs_sendQueue);
        pnode->ssSendQueue.erase(pnode->ssSendQueue.begin(), pnode->ssSendQueue.end());
    }
};

void ProcessMessagesInv(benchmark::State& state)
{
    CBenchNode bench;
    uint64_t nNext = 1;
    for (auto _ : state) {
        std::vector<CInv> vInv;
        for (int i = 0; i < 10; i++) vInv.push_back(CInv(INV_TX, uint256(nNext++)));
        Deliver(*bench.pnode, "inv", Payload(vInv));
        if (nNext % 20000 == 1) {
            state.PauseTiming();
            HOLD_LOCK(cs_main);
            bench.pnode->mapAskSchedule.clear();
            mapAlreadyAskedFor.clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ProcessMessagesInv)->Unit(benchmark::kMicrosecond);

void ProcessMessagesTx(benchmark::State& state)
{
    CBenchNode bench;
    const CTransaction* ptxCoin = UnspentMatureCoinBase(bench.vBlocks, static_cast<int>(bench.vBlocks.size()));
    if (ptxCoin == nullptr) {
        state.SkipWithError("no spendable fixture coin");
        return;
    }
    std::vector<Bytes> vMessages;
    CTransaction txPrev = *ptxCoin;
    for (int i = 0; i < TX_CHAIN_LENGTH; i++) {
        txPrev = SpendChainFixtureOutput(txPrev, 0, bench.vBlocks.back().nTime);
        vMessages.push_back(FramedMessage("tx", Payload(txPrev)));
    }
    size_t nNext = 0;
    for (auto _ : state) {
        if (nNext == vMessages.size()) {
            state.PauseTiming();
            if (mempool.size() != vMessages.size()) {
                state.SkipWithError("a payment of the chain was refused");
                break;
            }
            {
                HOLD_LOCK(cs_main);
                mempool.clear();
                HOLD_LOCK(cs_mapRelay);
                mapRelay.clear();
                vRelayExpiration.clear();
            }
            nNext = 0;
            state.ResumeTiming();
        }
        DeliverBytes(*bench.pnode, vMessages[nNext++]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ProcessMessagesTx)->Unit(benchmark::kMicrosecond);

void GetDataBlocks(benchmark::State& state)
{
    CBenchNode bench;
    std::vector<CInv> vInv;
    for (const CBlock& block : bench.vBlocks) vInv.push_back(CInv(INV_BLOCK, block.GetHash()));
    const Bytes vchGetData = FramedMessage("getdata", Payload(vInv));
    for (auto _ : state) {
        DeliverBytes(*bench.pnode, vchGetData);
        state.PauseTiming();
        bench.EmptySendQueue();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(vInv.size()));
}
BENCHMARK(GetDataBlocks)->Unit(benchmark::kMillisecond);

} // namespace
