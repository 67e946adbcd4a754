// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The wallet store at the size of a busy wallet: loading a file of many
// transactions, and adding one more confirmed transaction to such a wallet,
// whose display time walks the history from the top (it must not cost a pass
// over the whole history per transaction, or a rescan becomes quadratic). The
// full ordered history, which the listing commands built per call before they
// walked the order index, for comparison. The listing and balance commands
// through the command table on such a wallet, its payments waiting in the
// memory pool; items are requests. Each command also runs on the earlier path
// beside it (its name ending in Plain): the whole history ordered per call,
// every depth and trust computed afresh.

#include "main.h"
#include "test/wallet_fixture.h"
#include "tovrikrpc.h"
#include "wallet.h"
#include "walletdb.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <list>
#include <memory>
#include <string>

namespace {

const char* const WALLET = "wallet.dat";

// A payment of two outputs to the wallet's key, unique by n.
CWalletTx Payment(const CWallet* pwallet, const CScript& scriptMine, uint32_t n)
{
    CWalletTx wtx(pwallet);
    wtx.nTime = 1500000000 + n;
    wtx.vin.emplace_back(COutPoint(uint256(static_cast<uint64_t>(n) + 1), 0));
    wtx.vin[0].scriptSig = CScript() << std::vector<unsigned char>(72, 0x30) << std::vector<unsigned char>(33, 0x02);
    wtx.vout.emplace_back(1000000 + n, scriptMine);
    wtx.vout.emplace_back(2000000 + n, scriptMine);
    wtx.nRecvTime = 1500000000 + n;
    wtx.nSmartTime = wtx.nRecvTime;
    wtx.nOrderIndex = n;
    return wtx;
}

// A wallet file of nTransactions payments to one key, written in one
// transaction, and a block-index entry the next payment can be confirmed in.
class CBigWallet
{
public:
    CWalletTestDir dir{"bench-wallet"};
    CScript scriptMine;
    CBlockIndex indexBlock;
    const uint256 hashBlock = uint256(0xB10C);

    explicit CBigWallet(uint32_t nTransactions)
    {
        CKey key;
        key.MakeNewKey(true);
        scriptMine.SetDestination(key.GetPubKey().GetID());
        CWalletDB db(WALLET, "cr+");
        db.TxnBegin();
        db.WriteKey(key.GetPubKey(), key.GetPrivKey(), CKeyMetadata(1));
        for (uint32_t n = 0; n < nTransactions; n++) {
            const CWalletTx wtx = Payment(nullptr, scriptMine, n);
            db.WriteTx(wtx.GetHash(), wtx);
        }
        db.Write(std::string("orderposnext"), static_cast<int64_t>(nTransactions));
        db.TxnCommit();

        HOLD_LOCK(cs_main);
        indexBlock.nTime = 1500000000;
        indexBlock.pBlockHash = &mapBlockIndex.insert(std::make_pair(hashBlock, &indexBlock)).first->first;
    }
    ~CBigWallet()
    {
        HOLD_LOCK(cs_main);
        mapBlockIndex.erase(hashBlock);
    }

    std::unique_ptr<CWallet> Load()
    {
        std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
        bool fFirstRun;
        CQuietLog quiet;
        if (pwallet->LoadWallet(fFirstRun) != WALLET_LOAD_OK) return nullptr;
        return pwallet;
    }
};

// The start-up's load: the environment freshly opened, the file read by one
// cursor pass into the wallet.
void LoadWallet(benchmark::State& state)
{
    CBigWallet big(static_cast<uint32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        tovdb.Close();
        tovdb.Open(big.dir.Path());
        state.ResumeTiming();
        std::unique_ptr<CWallet> pwallet = big.Load();
        if (!pwallet || pwallet->mapWallet.size() != static_cast<size_t>(state.range(0))) state.SkipWithError("load failed");
        state.PauseTiming();
        pwallet.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadWallet)->Arg(20000)->Unit(benchmark::kMillisecond);

// One more confirmed payment: its record, the order position, its smart time
// and the spent flags it touches, written through.
void AddToWalletConfirmed(benchmark::State& state)
{
    const uint32_t nTransactions = static_cast<uint32_t>(state.range(0));
    CBigWallet big(nTransactions);
    std::unique_ptr<CWallet> pwallet = big.Load();
    if (!pwallet) {
        state.SkipWithError("load failed");
        return;
    }
    CQuietLog quiet;
    uint32_t n = nTransactions;
    for (auto _ : state) {
        CWalletTx wtx = Payment(pwallet.get(), big.scriptMine, n++);
        wtx.hashBlock = big.hashBlock;
        HOLD_LOCK(cs_main);
        if (!pwallet->AddToWallet(wtx)) state.SkipWithError("add failed");
    }
}
BENCHMARK(AddToWalletConfirmed)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The whole history in order, as the listing of transactions builds it.
void OrderedHistory(benchmark::State& state)
{
    CBigWallet big(static_cast<uint32_t>(state.range(0)));
    std::unique_ptr<CWallet> pwallet = big.Load();
    if (!pwallet) {
        state.SkipWithError("load failed");
        return;
    }
    HOLD_LOCK(pwallet->cs_walletState);
    for (auto _ : state) {
        std::list<CAccountingEntry> acentries;
        benchmark::DoNotOptimize(pwallet->OrderedTxItems(acentries));
    }
}
BENCHMARK(OrderedHistory)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A command run the way the RPC server runs it, on a loaded wallet of
// state.range(0) pooled payments; fnRun is one request.
void WalletCommand(benchmark::State& state, const std::function<json::Value()>& fnRun)
{
    CBigWallet big(static_cast<uint32_t>(state.range(0)));
    std::unique_ptr<CWallet> pwallet = big.Load();
    if (!pwallet) {
        state.SkipWithError("load failed");
        return;
    }
    {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(mempool.cs_pool);
        for (const auto& item : pwallet->mapWallet) mempool.addUnchecked(item.first, item.second);
    }
    CWallet* pwalletSaved = pwalletMain;
    pwalletMain = pwallet.get();
    for (auto _ : state) benchmark::DoNotOptimize(fnRun());
    pwalletMain = pwalletSaved;
    state.SetItemsProcessed(state.iterations());
    HOLD_LOCK(cs_main);
    mempool.clear();
}

void WalletCommand(benchmark::State& state, const char* pszMethod, const json::Array& params)
{
    WalletCommand(state, [&]() { return tableRPC.execute(pszMethod, params); });
}

// The same request on the earlier code path, under the locks the command
// table takes: the whole history ordered before the walk, and balances that
// compute every transaction's depth, trust and credit afresh.
void PlainCommand(benchmark::State& state, const std::function<json::Value()>& fnPlain)
{
    WalletCommand(state, [&]() {
        HOLD_LOCK(cs_main);
        HOLD_LOCK(pwalletMain->cs_walletState);
        return fnPlain();
    });
}

void RpcListTransactions(benchmark::State& state)
{
    WalletCommand(state, "listtransactions", json::Array{json::Value("*"), json::Value(state.range(1))});
}
BENCHMARK(RpcListTransactions)->Args({20000, 10})->Args({20000, 1000})->Unit(benchmark::kMillisecond);

void RpcListTransactionsPlain(benchmark::State& state)
{
    const int64_t nCount = state.range(1);
    PlainCommand(state, [&]() { return json::Value(ListTransactionsPage("*", nCount, 0, true)); });
}
BENCHMARK(RpcListTransactionsPlain)->Args({20000, 10})->Args({20000, 1000})->Unit(benchmark::kMillisecond);

void RpcGetBalance(benchmark::State& state) { WalletCommand(state, "getbalance", json::Array()); }
BENCHMARK(RpcGetBalance)->Arg(20000)->Unit(benchmark::kMillisecond);

void RpcGetBalancePlain(benchmark::State& state)
{
    PlainCommand(state, []() { return ValueFromAmount(pwalletMain->GetBalancePlain()); });
}
BENCHMARK(RpcGetBalancePlain)->Arg(20000)->Unit(benchmark::kMillisecond);

void RpcGetBalanceAll(benchmark::State& state)
{
    WalletCommand(state, "getbalance", json::Array{json::Value("*"), json::Value(0)});
}
BENCHMARK(RpcGetBalanceAll)->Arg(20000)->Unit(benchmark::kMillisecond);

void RpcGetBalanceAllPlain(benchmark::State& state)
{
    PlainCommand(state, []() { return ValueFromAmount(GetAllAccountsBalance(0, false)); });
}
BENCHMARK(RpcGetBalanceAllPlain)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
