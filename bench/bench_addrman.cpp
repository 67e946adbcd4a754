// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The address manager's two busy paths: taking in the addresses of "addr"
// messages (10,000 per iteration, into a fresh book; items per second are
// addresses per second) and choosing an address for an outbound connection
// from a filled book.

#include "addrman.h"

#include "util.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const int ADDRESS_COUNT = 10000;

CAddress BenchAddress(uint32_t n)
{
    CNetAddr ip;
    std::memcpy(ip.ipBytes, pchIPv4, sizeof(pchIPv4));
    // Spread over many /16 groups, avoiding the private and local ranges.
    ip.ipBytes[12] = static_cast<unsigned char>(1 + n % 9);
    ip.ipBytes[13] = static_cast<unsigned char>(n / 9 % 256);
    ip.ipBytes[14] = static_cast<unsigned char>(n / 2304 % 256);
    ip.ipBytes[15] = static_cast<unsigned char>(1 + n % 250);
    CAddress addr(CService(ip, 5757));
    addr.nTimeLastSeen = static_cast<uint32_t>(GetTime() - 3600);
    return addr;
}

CNetAddr BenchSource(uint32_t n)
{
    CNetAddr ip;
    std::memcpy(ip.ipBytes, pchIPv4, sizeof(pchIPv4));
    ip.ipBytes[12] = static_cast<unsigned char>(20 + n % 64);
    ip.ipBytes[13] = 1;
    ip.ipBytes[14] = 1;
    ip.ipBytes[15] = 1;
    return ip;
}

std::vector<std::vector<CAddress>> BenchMessages()
{
    // "addr" messages of up to 1000 addresses, each from its own peer.
    std::vector<std::vector<CAddress>> vMessages(ADDRESS_COUNT / 1000);
    for (uint32_t n = 0; n < ADDRESS_COUNT; n++) vMessages[n / 1000].push_back(BenchAddress(n));
    return vMessages;
}

void AddrManAdd(benchmark::State& state)
{
    fPrintToDebugger = true;
    const std::vector<std::vector<CAddress>> vMessages = BenchMessages();
    for (auto _ : state) {
        CAddrMan am;
        for (size_t i = 0; i < vMessages.size(); i++) am.Add(vMessages[i], BenchSource(i), 2 * 60 * 60);
        benchmark::DoNotOptimize(am.EntryCount());
    }
    state.SetItemsProcessed(state.iterations() * ADDRESS_COUNT);
}
BENCHMARK(AddrManAdd)->Unit(benchmark::kMillisecond);

void AddrManSelect(benchmark::State& state)
{
    fPrintToDebugger = true;
    CAddrMan am;
    const std::vector<std::vector<CAddress>> vMessages = BenchMessages();
    for (size_t i = 0; i < vMessages.size(); i++) am.Add(vMessages[i], BenchSource(i), 2 * 60 * 60);
    // A tenth of the book has been connected to, as on a node that has run a while.
    for (uint32_t n = 0; n < ADDRESS_COUNT; n += 10) am.Good(BenchAddress(n));
    for (auto _ : state) benchmark::DoNotOptimize(am.Select(50));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AddrManSelect);

} // namespace
