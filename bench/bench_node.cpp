// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Whole quorvaned processes on loopback (the program beside this one in the
// build directory):
// - NodeStartup: from the start of the process to its first RPC answer, on a
//   data directory holding the main fixture chain plus 20,000 side-branch index
//   records (one start per iteration; the wallet exists already).
// - SyncFromLocalPeer: a fresh node downloading a generated 2,000-block chain
//   from a local node over the peer protocol, its own start taken out (items
//   are blocks). The chain is the long fixture (chain_long.dat), mined at the
//   test network's proof-of-work limit. over_import is the download's time over
//   that of importing the chain, timed in the same iterations.
// - ImportLongChain: the same chain imported by a fresh node with -loadblock
//   (the start and stop of the process taken out).

#include "test/chain_fixture.h"
#include "test/test_util.h"
#include "tovrikrpc_server.h"

#include <benchmark/benchmark.h>

#include <boost/filesystem.hpp>
#include <boost/filesystem/fstream.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = boost::filesystem;

const int SYNTHETIC_RECORDS = 20000;
const int SYNC_CHAIN_BLOCKS = 2000;
const char* const RPC_PASSWORD = "benchmark-password-0123456789";

fs::path ProgramDir() { return fs::canonical("/proc/self/exe").parent_path(); }

/** One quorvaned process on datadir (test network, loopback ports). */
class CNodeProcess
{
public:
    CNodeProcess(const fs::path& pathDataDir, const std::vector<std::string>& vExtra) : nRpcPort(FreeLoopbackPort())
    {
        std::vector<std::string> vArgs = {(ProgramDir() / "quorvaned").string(), "-datadir=" + pathDataDir.string(),
                                          "-testnet", "-rpcuser=bench", std::string("-rpcpassword=") + RPC_PASSWORD,
                                          "-rpcport=" + std::to_string(nRpcPort), "-bind=127.0.0.1", "-dnsseed=0",
                                          "-discover=0", "-upnp=0", "-irc=0", "-listen=1"};
        vArgs.insert(vArgs.end(), vExtra.begin(), vExtra.end());
        std::vector<char*> vArgv;
        for (std::string& str : vArgs) vArgv.push_back(&str[0]);
        vArgv.push_back(nullptr);
        if (posix_spawn(&pid, vArgv[0], nullptr, nullptr, vArgv.data(), environ) != 0)
            throw std::runtime_error("cannot start quorvaned");
    }
    ~CNodeProcess() { Stop(); }

    /** The result of method, once the node answers (up to a minute). */
    json::Value Call(const std::string& strMethod)
    {
        mapArgs["-rpcuser"] = "bench";
        mapArgs["-rpcpassword"] = RPC_PASSWORD;
        mapArgs["-rpcport"] = std::to_string(nRpcPort);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (;;) {
            try {
                return json::find_value(CallRPC(strMethod, json::Array()), "result");
            } catch (const std::exception&) {
                if (std::chrono::steady_clock::now() > deadline) throw;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

    void Stop()
    {
        if (pid > 0) kill(pid, SIGTERM);
        WaitForExit();
    }

    /** The exit status once the process has ended; -1 when it did not exit. */
    int WaitForExit()
    {
        if (pid <= 0) return -1;
        int nStatus = 0;
        waitpid(pid, &nStatus, 0);
        pid = 0;
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    }

    const unsigned short nRpcPort;

private:
    pid_t pid = 0;
};

/** Mines block at its target with one search per thread over interleaved nonces. */
void MineOnThreads(CBlock& block, unsigned int nThreads)
{
    const uint256 hashTarget = CBigNum().SetFromCompact(block.nBits).getuint256();
    std::atomic<bool> fFound{false};
    std::atomic<uint32_t> nNonceFound{0};
    std::vector<std::thread> vThreads;
    for (unsigned int t = 0; t < nThreads; t++) {
        vThreads.emplace_back([&, t] {
            CBlock header = block;
            header.vtx.clear();
            for (uint32_t n = t; !fFound; n += nThreads) {
                header.nNonce = n;
                if (header.GetHash() <= hashTarget && !fFound.exchange(true)) nNonceFound = n;
            }
        });
    }
    for (std::thread& thread : vThreads) thread.join();
    block.nNonce = nNonceFound;
}

/** A chain of nBlocks proof-of-work blocks from the genesis block, paying the
 *  fixture key, spaced by the target spacing so the target stays at the limit. */
std::vector<CBlock> MineSyncChain(int nBlocks)
{
    CChainFixtureNode node("bench-mine");
    const unsigned int nThreads = std::max(1u, std::min(4u, std::thread::hardware_concurrency() / 2));
    std::vector<CBlock> vBlocks;
    HOLD_LOCK(cs_main);
    for (int nHeight = 1; nHeight <= nBlocks; nHeight++) {
        CBlock block;
        block.hashPrevBlock = pindexBest->GetBlockHash();
        block.nTime = pindexBest->nTime + nTargetSpacing;
        block.nBits = GetNextTargetRequired(pindexBest, false);
        CTransaction txCoinBase;
        txCoinBase.nTime = block.nTime;
        txCoinBase.vin.resize(1);
        txCoinBase.vin[0].scriptSig = CScript() << nHeight << std::vector<unsigned char>{'b'};
        txCoinBase.vout.emplace_back(GetProofOfWorkReward(0) - devCoin, ChainFixturePayScript());
        txCoinBase.vout.emplace_back(devCoin, GetDevFundScript());
        block.vtx.push_back(txCoinBase);
        block.hashMerkleRoot = block.BuildMerkleTree();
        MineOnThreads(block, nThreads);
        CBlock blockSubmitted = block;
        if (!ProcessBlock(nullptr, &blockSubmitted)) throw std::runtime_error("mined block refused");
        vBlocks.push_back(block);
    }
    return vBlocks;
}

// The chain file kept with the fixtures; mined afresh (about ten minutes) when
// it has been removed because the chain rules changed.
fs::path SyncChainFile()
{
    const fs::path path = ChainFixturePath(CHAIN_FIXTURE_LONG);
    if (!fs::exists(path)) WriteChainFixture(path.string(), MineSyncChain(SYNC_CHAIN_BLOCKS));
    return path;
}

void NodeStartup(benchmark::State& state)
{
    CChainFixtureNode node("bench-startup");
    if (!ProcessChainFixtureBlocks(ReadChainFixtureFile(CHAIN_FIXTURE_MAIN))) {
        state.SkipWithError("the fixture no longer connects");
        return;
    }
    WriteChainFixtureSideBranch(SYNTHETIC_RECORDS);
    node.Stop();
    // The first start makes the wallet; the timed ones load it.
    CNodeProcess(node.Path(), {}).Call("getblockcount");
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CNodeProcess process(node.Path(), {});
        process.Call("getblockcount");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(NodeStartup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Seconds that a -loadblock run of pathFile takes in dir, from its start to
// its exit.
double TimeLoadBlockRun(const fs::path& pathDir, const fs::path& pathFile)
{
    fs::remove_all(pathDir / "testnet");
    const auto start = std::chrono::steady_clock::now();
    const int nStatus =
        CNodeProcess(pathDir, {"-port=" + std::to_string(FreeLoopbackPort()), "-loadblock=" + pathFile.string()})
            .WaitForExit();
    if (nStatus != 0) throw std::runtime_error("the import run failed");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds that the import of the chain takes: a run over the chain file less
// the same run over an empty file, so that the start and stop are taken out.
double TimeImport(const fs::path& pathDir, const fs::path& pathChain)
{
    const fs::path pathEmpty = pathDir / "empty.dat";
    if (!fs::exists(pathEmpty)) fs::ofstream(pathEmpty).close();
    const double nEmpty = TimeLoadBlockRun(pathDir, pathEmpty);
    return std::max(0.0, TimeLoadBlockRun(pathDir, pathChain) - nEmpty);
}

// Seconds from the start of a fresh node in dir with vArgs until its chain
// holds nHeight blocks.
double TimeUntilHeight(const fs::path& pathDir, const std::vector<std::string>& vArgs, int nHeight)
{
    fs::remove_all(pathDir / "testnet");
    const auto start = std::chrono::steady_clock::now();
    CNodeProcess node(pathDir, vArgs);
    while (node.Call("getblockcount").get_int() < nHeight) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration is a download by a fresh node, from its start until it holds
// the chain, less the start of the same node without a peer (until its first
// RPC answer), as the import is taken. The same iteration times the import
// too: over_import is the download's time over the import's, both measured
// in the same minute, since either drifts with the machine.
void SyncFromLocalPeer(benchmark::State& state)
{
    const fs::path pathChain = SyncChainFile();
    CTempDataDir dirA("bench-sync-a"), dirB("bench-sync-b"), dirImport("bench-sync-import");
    const unsigned short nPortA = FreeLoopbackPort();
    const std::vector<std::string> vArgsA = {"-port=" + std::to_string(nPortA)};
    {
        std::vector<std::string> vImport = vArgsA;
        vImport.push_back("-loadblock=" + pathChain.string());
        if (CNodeProcess(dirA.Path(), vImport).WaitForExit() != 0) {
            state.SkipWithError("the import run failed");
            return;
        }
    }
    CNodeProcess nodeA(dirA.Path(), vArgsA);
    if (nodeA.Call("getblockcount").get_int() != SYNC_CHAIN_BLOCKS) {
        state.SkipWithError("the chain did not import");
        return;
    }
    double nSync = 0, nImport = 0;
    for (auto _ : state) {
        const double nStart = TimeUntilHeight(dirB.Path(), {"-port=" + std::to_string(FreeLoopbackPort())}, 0);
        const double nDownload =
            std::max(0.0, TimeUntilHeight(dirB.Path(),
                                          {"-port=" + std::to_string(FreeLoopbackPort()),
                                           "-connect=127.0.0.1:" + std::to_string(nPortA)},
                                          SYNC_CHAIN_BLOCKS) -
                              nStart);
        state.SetIterationTime(nDownload);
        nSync += nDownload;
        nImport += TimeImport(dirImport.Path(), pathChain);
    }
    state.SetItemsProcessed(state.iterations() * SYNC_CHAIN_BLOCKS);
    if (nImport > 0) state.counters["over_import"] = nSync / nImport;
}
BENCHMARK(SyncFromLocalPeer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

// The import alone: a fresh node importing the chain with -loadblock, from
// its start to its exit, less the same run over an empty file.
void ImportLongChain(benchmark::State& state)
{
    const fs::path pathChain = SyncChainFile();
    CTempDataDir dir("bench-import");
    for (auto _ : state) state.SetIterationTime(TimeImport(dir.Path(), pathChain));
    state.SetItemsProcessed(state.iterations() * SYNC_CHAIN_BLOCKS);
}
BENCHMARK(ImportLongChain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
