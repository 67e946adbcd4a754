// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The cost of taking a named lock without contention, as cs_main is taken for
// every message, command and chain query: HOLD_LOCK on a free lock, HOLD_LOCK
// again by the holder, and the bare recursive mutex the lock wraps, for
// comparison. Items per second are takes per second.

#include "sync.h"

#include <benchmark/benchmark.h>

#include <boost/thread/recursive_mutex.hpp>

namespace {

void HoldLockFree(benchmark::State& state)
{
    CRecursiveLock cs("cs_bench");
    for (auto _ : state) {
        HOLD_LOCK(cs);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HoldLockFree);

void HoldLockReentered(benchmark::State& state)
{
    CRecursiveLock cs("cs_bench");
    HOLD_LOCK(cs);
    for (auto _ : state) {
        HOLD_LOCK(cs);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HoldLockReentered);

void BareRecursiveMutex(benchmark::State& state)
{
    boost::recursive_mutex mutex;
    for (auto _ : state) {
        boost::unique_lock<boost::recursive_mutex> lock(mutex);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareRecursiveMutex);

} // namespace
