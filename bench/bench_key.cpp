// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The key operations a node runs per input, per block and per unlock, each on
// CKey (libsecp256k1) and, under the same name with the suffix OpenSSL, on the
// OpenSSL oracle of test/openssl_key.h, so one run shows both side by side: DER
// signing, DER verification through a key built from a public key (as the
// script interpreter does it, so the key construction is counted), compact
// signing and public-key recovery; and one scrypt key derivation (N = 1024,
// r = 1, p = 1). Items per second are operations per second.

#include "key.h"
#include "scrypt.h"
#include "test/openssl_key.h"
#include "util.h"

#include <benchmark/benchmark.h>

namespace {

template <typename Key>
Key BenchKey()
{
    Key key;
    key.MakeNewKey(true);
    return key;
}

template <typename Key>
void EcdsaSign(benchmark::State& state)
{
    const Key key = BenchKey<Key>();
    uint256 hash = GetRandHash();
    std::vector<unsigned char> vchSig;
    for (auto _ : state) {
        key.Sign(hash, vchSig);
        hash.begin()[0]++;
    }
    state.SetItemsProcessed(state.iterations());
}

template <typename Key>
void EcdsaVerify(benchmark::State& state)
{
    const Key key = BenchKey<Key>();
    const CPubKey pub = key.GetPubKey();
    const uint256 hash = GetRandHash();
    std::vector<unsigned char> vchSig;
    key.Sign(hash, vchSig);
    for (auto _ : state) {
        Key verifier;
        verifier.SetPubKey(pub);
        if (!verifier.Verify(hash, vchSig)) state.SkipWithError("signature refused");
    }
    state.SetItemsProcessed(state.iterations());
}

template <typename Key>
void CompactSign(benchmark::State& state)
{
    const Key key = BenchKey<Key>();
    uint256 hash = GetRandHash();
    std::vector<unsigned char> vchSig;
    for (auto _ : state) {
        key.SignCompact(hash, vchSig);
        hash.begin()[0]++;
    }
    state.SetItemsProcessed(state.iterations());
}

template <typename Key>
void CompactRecover(benchmark::State& state)
{
    const Key key = BenchKey<Key>();
    const uint256 hash = GetRandHash();
    std::vector<unsigned char> vchSig;
    key.SignCompact(hash, vchSig);
    for (auto _ : state) {
        Key recovered;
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

BENCHMARK_TEMPLATE(EcdsaSign, CKey)->Name("EcdsaSign");
BENCHMARK_TEMPLATE(EcdsaSign, COpenSSLKey)->Name("EcdsaSignOpenSSL");
BENCHMARK_TEMPLATE(EcdsaVerify, CKey)->Name("EcdsaVerify");
BENCHMARK_TEMPLATE(EcdsaVerify, COpenSSLKey)->Name("EcdsaVerifyOpenSSL");
BENCHMARK_TEMPLATE(CompactSign, CKey)->Name("CompactSign");
BENCHMARK_TEMPLATE(CompactSign, COpenSSLKey)->Name("CompactSignOpenSSL");
BENCHMARK_TEMPLATE(CompactRecover, CKey)->Name("CompactRecover");
BENCHMARK_TEMPLATE(CompactRecover, COpenSSLKey)->Name("CompactRecoverOpenSSL");
BENCHMARK(ScryptDerivation);
