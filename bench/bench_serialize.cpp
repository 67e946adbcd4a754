// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The serialization paths every node runs for each transaction and block:
// computing a transaction id by serializing into a CHashWriter, beside a plain
// double SHA-256 of the same bytes through the library's low-level calls, the
// least an id can cost (items per second are ids per second); and writing and
// reading a block of 100 transactions to and from a memory stream (bytes per
// second of block data).

#include "hash.h"
#include "main_records.h"
#include "serialize.h"
#include "version.h"

#include <benchmark/benchmark.h>

#include <openssl/sha.h>

namespace {

// A typical payment: two signed inputs, a payment and a change output.
CTransaction TypicalTx(uint32_t nSalt)
{
    CTransaction tx;
    tx.nTime = 1400000000 + nSalt;
    for (uint32_t i = 0; i < 2; i++) {
        CTxIn in(COutPoint(uint256(static_cast<uint64_t>(nSalt) * 7 + i), i));
        in.scriptSig.assign(107, static_cast<unsigned char>(0x30 + i));
        tx.vin.push_back(in);
    }
    for (int i = 0; i < 2; i++) {
        CTxOut out;
        out.nValue = 100000000LL * (i + 1);
        out.scriptPubKey.assign(25, 0x76);
        tx.vout.push_back(out);
    }
    return tx;
}

void TransactionId(benchmark::State& state)
{
    const CTransaction tx = TypicalTx(1);
    for (auto _ : state) benchmark::DoNotOptimize(tx.GetHash());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TransactionId);

void TransactionIdPlainSha256(benchmark::State& state)
{
    const CTransaction tx = TypicalTx(1);
    CDataStream ss(STREAM_TYPE_HASH, PROTOCOL_VERSION);
    ss << tx;
    const std::vector<unsigned char> vchTx(ss.begin(), ss.end());
    for (auto _ : state) {
        unsigned char digest[SHA256_DIGEST_LENGTH];
        uint256 hash;
        SHA256_CTX ctx;
        SHA256_Init(&ctx);
        SHA256_Update(&ctx, vchTx.data(), vchTx.size());
        SHA256_Final(digest, &ctx);
        SHA256_Init(&ctx);
        SHA256_Update(&ctx, digest, sizeof(digest));
        SHA256_Final(hash.begin(), &ctx);
        benchmark::DoNotOptimize(hash);
    }
    if (Hash(vchTx.begin(), vchTx.end()) != tx.GetHash()) state.SkipWithError("the id is not the hash of these bytes");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TransactionIdPlainSha256);

CBlock TypicalBlock()
{
    CBlock block;
    for (uint32_t i = 0; i < 100; i++) block.vtx.push_back(TypicalTx(i));
    block.vchBlockSig.assign(71, 0x30);
    return block;
}

void SerializeBlock(benchmark::State& state)
{
    const CBlock block = TypicalBlock();
    size_t nBytes = 0;
    for (auto _ : state) {
        CDataStream ss(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
        ss << block;
        nBytes = ss.size();
        benchmark::DoNotOptimize(&*ss.begin());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(nBytes));
}
BENCHMARK(SerializeBlock);

void DeserializeBlock(benchmark::State& state)
{
    const CBlock block = TypicalBlock();
    CDataStream ssBlock(STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ssBlock << block;
    const std::vector<char> vBytes(ssBlock.begin(), ssBlock.end());
    for (auto _ : state) {
        CDataStream ss(vBytes, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
        CBlock back;
        ss >> back;
        benchmark::DoNotOptimize(back.vtx.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(vBytes.size()));
}
BENCHMARK(DeserializeBlock);

} // namespace
