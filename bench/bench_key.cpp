// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The key operations a node runs per input, per block and per unlock: DER
// signing, DER verification through a key built from a public key (as the
// script interpreter does it, so the key construction is counted), compact
// signing and public-key recovery, and one scrypt key derivation (N = 1024,
// r = 1, p = 1). Items per second are operations per second.

#include "key.h"
#include "scrypt.h"
#include "util.h"

#include <benchmark/benchmark.h>

namespace {

CKey BenchKey()
{
    CKey key;
    key.MakeNewKey(true);
    return key;
}

void EcdsaSign(benchmark::State& state)
{
    const CKey key = BenchKey();
    uint256 hash = GetRandHash();
    std::vector<unsigned char> vchSig;
    for (auto _ : state) {
        key.Sign(hash, vchSig);
        hash.begin()[0]++;
    }
    state.SetItemsProcessed(state.iterations());
}

void EcdsaVerify(benchmark::State& state)
{
    const CKey key = BenchKey();
    const CPubKey pub = key.GetPubKey();
    const uint256 hash = GetRandHash();
    std::vector<unsigned char> vchSig;
    key.Sign(hash, vchSig);
    for (auto _ : state) {
        CKey verifier;
        verifier.SetPubKey(pub);
        if (!verifier.Verify(hash, vchSig)) state.SkipWithError("signature refused");
    }
    state.SetItemsProcessed(state.iterations());
}

void CompactSign(benchmark::State& state)
{
    const CKey key = BenchKey();
    uint256 hash = GetRandHash();
    std::vector<unsigned char> vchSig;
    for (auto _ : state) {
        key.SignCompact(hash, vchSig);
        hash.begin()[0]++;
    }
    state.SetItemsProcessed(state.iterations());
}

void CompactRecover(benchmark::State& state)
{
    const CKey key = BenchKey();
    const uint256 hash = GetRandHash();
    std::vector<unsigned char> vchSig;
    key.SignCompact(hash, vchSig);
    for (auto _ : state) {
        CKey recovered;
        if (!recovered.SetCompactSignature(hash, vchSig)) state.SkipWithError("recovery failed");
    }
    state.SetItemsProcessed(state.iterations());
}

void ScryptDerivation(benchmark::State& state)
{
    const std::string strPass = "correct horse battery staple";
    const unsigned char salt[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state)
        benchmark::DoNotOptimize(scrypt_salted_multiround_hash(strPass.data(), strPass.size(), salt, sizeof(salt), 1));
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(EcdsaSign);
BENCHMARK(EcdsaVerify);
BENCHMARK(CompactSign);
BENCHMARK(CompactRecover);
BENCHMARK(ScryptDerivation);
