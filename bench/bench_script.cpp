// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The script costs of validating an input: the signature hash of one input of
// a typical 2-input payment, and the full verification of a pay-to-pubkey-hash
// input, once with each signature check answered by the signature cache and
// once with the cache off so that every iteration runs ECDSA.

#include "keystore.h"
#include "main_records.h"
#include "script.h"
#include "util.h"

#include <benchmark/benchmark.h>

namespace {

// Two inputs, each spending a pay-to-pubkey-hash output of a fresh key, and a
// payment and a change output. The key store holds both keys.
struct PaymentFixture {
    CBasicKeyStore keystore;
    CScript scriptPubKey[2];
    CTransaction tx;

    PaymentFixture()
    {
        tx.nTime = 1450000000;
        for (int i = 0; i < 2; i++) {
            CKey key;
            key.MakeNewKey(true);
            keystore.AddKey(key);
            scriptPubKey[i].SetDestination(key.GetPubKey().GetID());
            tx.vin.push_back(CTxIn(COutPoint(uint256(static_cast<uint64_t>(100 + i)), i)));
        }
        for (int i = 0; i < 2; i++) {
            CScript script;
            script.SetDestination(CKeyID(uint160(static_cast<uint64_t>(7 + i))));
            tx.vout.push_back(CTxOut(100000000LL * (i + 1), script));
        }
        for (unsigned int i = 0; i < 2; i++) SignSignature(keystore, scriptPubKey[i], tx, i, SIGHASH_ALL);
    }
};

void SignatureHashTwoInputs(benchmark::State& state)
{
    const PaymentFixture fixture;
    for (auto _ : state) benchmark::DoNotOptimize(SignatureHash(fixture.scriptPubKey[1], fixture.tx, 1, SIGHASH_ALL));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SignatureHashTwoInputs);

// The signature hash of one input of a transaction of state.range(0) signed
// pay-to-pubkey-hash inputs: each hash copies and serializes the whole
// transaction, so a transaction's checks cost their count times its size.
// Reports the bytes of the transaction per second.
void SignatureHashOfLargeTransaction(benchmark::State& state)
{
    const PaymentFixture fixture;
    CTransaction tx = fixture.tx;
    const CTxIn txinSigned = tx.vin[0];
    tx.vin.assign(static_cast<size_t>(state.range(0)), txinSigned);
    const size_t nSize = ::GetSerializeSize(tx, SERTYPE_NETWORK, PROTOCOL_VERSION);
    for (auto _ : state) benchmark::DoNotOptimize(SignatureHash(fixture.scriptPubKey[0], tx, 0, SIGHASH_ALL));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * nSize));
    state.counters["tx_bytes"] = static_cast<double>(nSize);
}
BENCHMARK(SignatureHashOfLargeTransaction)->Arg(10)->Arg(100)->Arg(1000)->Arg(6000);

void VerifyPayToPubKeyHash(benchmark::State& state, bool fCache)
{
    const std::map<std::string, std::string> mapArgsSaved = mapArgs;
    mapArgs["-maxsigcachesize"] = fCache ? "50000" : "0";
    // A fixture of its own: the other variant's cached triples must not answer here.
    const PaymentFixture fixture;
    const CTxIn& txin = fixture.tx.vin[0];
    if (!VerifyScript(txin.scriptSig, fixture.scriptPubKey[0], fixture.tx, 0, 0)) state.SkipWithError("signature fails");
    for (auto _ : state) benchmark::DoNotOptimize(VerifyScript(txin.scriptSig, fixture.scriptPubKey[0], fixture.tx, 0, 0));
    state.SetItemsProcessed(state.iterations());
    mapArgs = mapArgsSaved;
}
BENCHMARK_CAPTURE(VerifyPayToPubKeyHash, cached, true);
BENCHMARK_CAPTURE(VerifyPayToPubKeyHash, uncached, false);

} // namespace
