// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The import of external block files (LoadExternalBlockFile), in this process:
// - ImportCraftedFile: 1 MiB made to look like records everywhere, a magic and
//   a size every eight bytes, a third of them claiming 8, 1,000 and 100,000
//   bytes; nothing in it is a block (bytes per second are the file's).
// - ImportRealFile: the main fixture chain into a fresh data directory (items
//   are blocks), the honest import the crafted one is measured against.

#include "test/chain_fixture.h"
#include "test/test_util.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string CraftedImportBytes()
{
    static const unsigned char pchMagic[4] = {0x21, 0x24, 0x62, 0x47};
    const size_t nBytes = 1024 * 1024;
    const uint32_t vSizes[] = {8, 1000, 100000};
    std::string str;
    while (str.size() < nBytes) {
        const uint32_t nSize = vSizes[std::min<size_t>(2, str.size() * 3 / nBytes)];
        str.append(reinterpret_cast<const char*>(pchMagic), sizeof(pchMagic));
        for (int j = 0; j < 4; j++) str.push_back(static_cast<char>(nSize >> (8 * j)));
    }
    return str;
}

void ImportCraftedFile(benchmark::State& state)
{
    CChainFixtureNode node("bench-import-crafted");
    const std::string strPath = (node.Path() / "crafted.dat").string();
    const std::string strBytes = CraftedImportBytes();
    std::ofstream(strPath, std::ios::binary | std::ios::trunc).write(strBytes.data(), strBytes.size());
    const CQuietLog quiet;
    for (auto _ : state) {
        if (LoadExternalBlockFile(std::fopen(strPath.c_str(), "rb"))) state.SkipWithError("a false record was imported");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(strBytes.size()));
}
BENCHMARK(ImportCraftedFile)->Unit(benchmark::kMillisecond);

void ImportRealFile(benchmark::State& state)
{
    const std::string strPath = ChainFixturePath(CHAIN_FIXTURE_MAIN);
    const int64_t nBlocks = static_cast<int64_t>(ReadChainFixtureFile(CHAIN_FIXTURE_MAIN).size());
    std::unique_ptr<CChainFixtureNode> node;
    const CQuietLog quiet;
    for (auto _ : state) {
        state.PauseTiming();
        node.reset();
        node.reset(new CChainFixtureNode("bench-import-real"));
        state.ResumeTiming();
        if (!LoadExternalBlockFile(std::fopen(strPath.c_str(), "rb")) || nBestHeight != nBlocks)
            state.SkipWithError("the fixture no longer imports");
    }
    node.reset();
    state.SetItemsProcessed(state.iterations() * nBlocks);
}
BENCHMARK(ImportRealFile)->Unit(benchmark::kMillisecond);

} // namespace
