// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Throughput of each 512-bit hash function on 64-byte and 80-byte messages (the
// chain's stage input and a header) and on a 1024-byte one (the streaming path
// over many blocks), and of the chained block hash on a header; one thread,
// items per second are hashes per second.

#include "hashes/hashsph.h"
#include "hashes/sph_hash.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct alignas(64) AnyState {
    unsigned char data[4096];
};

void HashMessage(benchmark::State& state, const SphHashFunction* pf, size_t nLen)
{
    std::vector<unsigned char> vMsg(nLen, 0x5a);
    AnyState ctx;
    unsigned char out[SPH_DIGEST_SIZE];
    pf->Init(&ctx);
    for (auto _ : state) {
        pf->Absorb(&ctx, vMsg.data(), vMsg.size());
        pf->Close(&ctx, out);
        vMsg[0] = out[0];
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * nLen);
}

// The block id: the fifteen-stage chain over an 80-byte header, on the CPU's
// fastest paths and, for comparison, with the portable code forced.
void HashSphHeader(benchmark::State& state, bool fPortable)
{
    SphForcePortable(fPortable);
    unsigned char header[80] = {1};
    for (auto _ : state) {
        uint256 hash = HashSph(header, header + sizeof(header));
        header[76] = *hash.begin();
        benchmark::DoNotOptimize(hash);
    }
    state.SetItemsProcessed(state.iterations());
    SphForcePortable(false);
}
BENCHMARK_CAPTURE(HashSphHeader, fastest, false);
BENCHMARK_CAPTURE(HashSphHeader, portable, true);

int RegisterAll()
{
    size_t nCount;
    const SphHashFunction* pf = SphHashFunctions(nCount);
    for (size_t i = 0; i < nCount; i++)
        for (size_t nLen : {64, 80, 1024})
            benchmark::RegisterBenchmark((std::string(pf[i].pszName) + "/" + std::to_string(nLen)).c_str(),
                                         HashMessage, &pf[i], nLen);
    return 0;
}

const int nRegistered = RegisterAll();

} // namespace
