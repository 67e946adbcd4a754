// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The JSON layer on a typical RPC reply: a listing of 100 transactions, read from
// text and written back compactly. Bytes per second are of the reply text.

#include "json.h"
#include "tovrikrpc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string TypicalReply()
{
    json::Array transactions;
    for (int i = 0; i < 100; i++) {
        json::Object tx;
        tx.push_back(json::Pair("account", ""));
        tx.push_back(json::Pair("address", "QbXW4v1oBkQ8u3xF1s8p5N2c9nQh7VtJrZ"));
        tx.push_back(json::Pair("category", i % 3 ? "receive" : "stake"));
        tx.push_back(json::Pair("amount", ValueFromAmount(150000000 + i * 1234567)));
        tx.push_back(json::Pair("confirmations", 1000 - i));
        tx.push_back(json::Pair("blockhash", std::string(64, 'a')));
        tx.push_back(json::Pair("txid", std::string(64, 'b')));
        tx.push_back(json::Pair("time", 1700000000 + i * 60));
        transactions.push_back(json::Value(std::move(tx)));
    }
    return JSONRPCReply(json::Value(std::move(transactions)), json::Value(), 1);
}

void JsonRead(benchmark::State& state)
{
    const std::string strReply = TypicalReply();
    for (auto _ : state) {
        json::Value value;
        benchmark::DoNotOptimize(json::read_string(strReply, value));
    }
    state.SetBytesProcessed(state.iterations() * (int64_t)strReply.size());
}
BENCHMARK(JsonRead);

void JsonWrite(benchmark::State& state)
{
    const std::string strReply = TypicalReply();
    json::Value value;
    json::read_string(strReply, value);
    for (auto _ : state)
        benchmark::DoNotOptimize(json::write_string(value));
    state.SetBytesProcessed(state.iterations() * (int64_t)strReply.size());
}
BENCHMARK(JsonWrite);

} // namespace
