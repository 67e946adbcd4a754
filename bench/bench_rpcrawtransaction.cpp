// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// decoderawtransaction of a signed-looking transaction with 100 inputs and two
// outputs, through the command table: hex parsing, deserialization and the
// JSON form with each input's script text.

#include "key.h"
#include "main.h"
#include "script.h"
#include "tovrikrpc.h"
#include "util.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void DecodeRawTransaction100Inputs(benchmark::State& state)
{
    CKey key;
    key.MakeNewKey(true);
    CTransaction tx;
    for (uint32_t n = 0; n < 100; n++) {
        // A pay-to-key-hash signature script: a 72-byte signature and the key.
        const std::vector<unsigned char> vchSig(72, (unsigned char)n);
        tx.vin.emplace_back(COutPoint(Hash(&n, &n + 1), n), CScript() << vchSig << key.GetPubKey());
    }
    CScript scriptPubKey;
    scriptPubKey.SetDestination(key.GetPubKey().GetID());
    tx.vout.emplace_back(5 * UNITS_PER_COIN, scriptPubKey);
    tx.vout.emplace_back(UNITS_PER_COIN, scriptPubKey);
    const json::Array params{json::Value(EncodeHexTx(tx))};

    for (auto _ : state) benchmark::DoNotOptimize(tableRPC.execute("decoderawtransaction", params));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DecodeRawTransaction100Inputs);

} // namespace
