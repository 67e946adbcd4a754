// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The index database under the load of block connection and start-up: block
// index records written in one batch, and read back one by one; and the
// transaction-index lookups of block connection and the memory pool, served
// from table files through a small block cache, where every block read from a
// file has its checksum verified.

#include "txdb-leveldb.h"

#include "hash.h"
#include "test/test_util.h"
#include "util.h"

#include <random>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A data directory of its own for the length of one benchmark; the index
// database is closed before the folder goes.
class ScratchDataDir
{
    CTempDataDir dir{"bench-txdb"};

public:
    ~ScratchDataDir() { CTxDB("r").Close(); }
};

std::vector<CDiskBlockIndex> BlockRecords(int nCount)
{
    std::vector<CDiskBlockIndex> vRecords(nCount);
    for (int i = 0; i < nCount; i++) {
        CDiskBlockIndex& rec = vRecords[i];
        rec.nFile = 1;
        rec.nBlockPos = 8 + 250 * i;
        rec.nHeight = i;
        rec.nFlags = (i % 2) ? BLOCK_PROOF_OF_STAKE : 0;
        rec.hashPrevBlock = uint256(i);
        rec.hashMerkleRoot = uint256(i * 7 + 1);
        rec.nTime = 1500000000 + 60 * i;
        rec.nBits = 0x1e0fffff;
        rec.hashBlockCached = uint256(i + 1); // the key; the hash itself is not what is measured
    }
    return vRecords;
}

void BatchWriteBlockIndex(benchmark::State& state)
{
    ScratchDataDir datadir;
    const std::vector<CDiskBlockIndex> vRecords = BlockRecords(static_cast<int>(state.range(0)));
    CTxDB txdb("cr+");
    for (auto _ : state) {
        txdb.TxnBegin();
        for (const CDiskBlockIndex& rec : vRecords) txdb.Write(std::make_pair(std::string("blockindex"), rec.hashBlockCached), rec);
        if (!txdb.TxnCommit()) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BatchWriteBlockIndex)->Arg(100)->Arg(1000);

void ReadBlockIndex(benchmark::State& state)
{
    ScratchDataDir datadir;
    const std::vector<CDiskBlockIndex> vRecords = BlockRecords(static_cast<int>(state.range(0)));
    CTxDB txdb("cr+");
    txdb.TxnBegin();
    for (const CDiskBlockIndex& rec : vRecords) txdb.Write(std::make_pair(std::string("blockindex"), rec.hashBlockCached), rec);
    txdb.TxnCommit();
    for (auto _ : state) {
        for (const CDiskBlockIndex& rec : vRecords) {
            CDiskBlockIndex back;
            if (!txdb.Read(std::make_pair(std::string("blockindex"), rec.hashBlockCached), back)) state.SkipWithError("missing record");
            benchmark::DoNotOptimize(back);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadBlockIndex)->Arg(1000)->Arg(10000);

// nCount transaction records in table files (the database closed and opened
// again after writing them), read in random order through a 1 MiB block cache,
// which holds a small part of them: most reads go to a table file.
void ReadTxIndexFromTables(benchmark::State& state)
{
    ScratchDataDir datadir;
    mapArgs["-dbcache"] = "1";
    const int nCount = static_cast<int>(state.range(0));
    {
        CTxDB txdb("cr+");
        for (int nBatch = 0; nBatch < nCount; nBatch += 1000) {
            txdb.TxnBegin();
            for (int i = nBatch; i < nBatch + 1000 && i < nCount; i++)
                txdb.UpdateTxIndex(Hash(&i, &i + 1), CTxIndex(CDiskTxPos(1, 8 + 500 * i, 89 + 500 * i), 2 + i % 3));
            if (!txdb.TxnCommit()) state.SkipWithError("commit failed");
        }
        txdb.Close();
    }
    std::vector<uint256> vIds(nCount);
    for (int i = 0; i < nCount; i++) vIds[i] = Hash(&i, &i + 1);
    std::shuffle(vIds.begin(), vIds.end(), std::mt19937(7));
    CTxDB txdb("r");
    size_t nNext = 0;
    for (auto _ : state) {
        CTxIndex txindex;
        if (!txdb.ReadTxIndex(vIds[nNext], txindex)) state.SkipWithError("missing record");
        benchmark::DoNotOptimize(txindex);
        if (++nNext == vIds.size()) nNext = 0;
    }
    state.SetItemsProcessed(state.iterations());
    mapArgs.erase("-dbcache");
}
BENCHMARK(ReadTxIndexFromTables)->Arg(200000);

} // namespace
