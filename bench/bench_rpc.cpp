// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Requests per second of the RPC server over one keep-alive HTTP connection on
// 127.0.0.1, request written and reply read by one client thread: `help`
// (framing, authorization, JSON and the dispatcher), and `getwork` and
// `getblocktemplate` on the fixture chain with 1,000 pool transactions, the
// latter also with its kept template dropped before each call.

#include "tovrikrpc.h"
#include "tovrikrpc_server.h"

#include "test/chain_fixture.h"
#include "test/net_fixture.h"
#include "test/test_util.h"
#include "wallet.h"
#include "util.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// Reads one response framed by Content-Length; false when the connection ends.
bool ReadResponse(int fd, std::string& buffer)
{
    size_t nEnd;
    char buf[16384];
    while ((nEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) return false;
        buffer.append(buf, (size_t)n);
    }
    size_t nPos = buffer.find("Content-Length: ");
    if (nPos == std::string::npos || nPos > nEnd) return false;
    size_t nTotal = nEnd + 4 + strtoul(buffer.c_str() + nPos + 16, nullptr, 10);
    while (buffer.size() < nTotal) {
        ssize_t n = recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) return false;
        buffer.append(buf, (size_t)n);
    }
    bool fOk = buffer.compare(0, 12, "HTTP/1.1 200") == 0;
    buffer.erase(0, nTotal);
    return fOk;
}

// Posts strBody once per iteration over one keep-alive connection to a server
// started on a free loopback port, after fnBeforeEach when given; the data
// directory is the caller's.
void RunKeepAlive(benchmark::State& state, const std::string& strBody, void (*fnBeforeEach)() = nullptr)
{
    const auto mapArgsSaved = mapArgs;
    const bool fPrintToConsoleSaved = fPrintToConsole;
    fPrintToConsole = false;
    const int nPort = FreeLoopbackPort();
    mapArgs["-rpcuser"] = "benchuser";
    mapArgs["-rpcpassword"] = "bench-password-of-some-length";
    mapArgs["-rpcport"] = std::to_string(nPort);
    if (!StartRPCThreads()) {
        state.SkipWithError("the RPC server did not start");
        return;
    }

    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int nOne = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &nOne, sizeof(nOne));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons((uint16_t)nPort);
    if (connect(fd, (sockaddr*)&addr, sizeof(addr)) != 0) state.SkipWithError("cannot connect");

    const std::string strRequest = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic " +
                                   EncodeBase64("benchuser:bench-password-of-some-length") +
                                   "\r\nContent-Type: application/json\r\nContent-Length: " +
                                   std::to_string(strBody.size()) + "\r\n\r\n" + strBody;
    std::string buffer;
    for (auto _ : state) {
        if (fnBeforeEach) fnBeforeEach();
        if (send(fd, strRequest.data(), strRequest.size(), MSG_NOSIGNAL) != (ssize_t)strRequest.size() ||
            !ReadResponse(fd, buffer)) {
            state.SkipWithError("request failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    close(fd);

    StopRPCThreads();
    mapArgs = mapArgsSaved;
    fPrintToConsole = fPrintToConsoleSaved;
}

void RPCHelpKeepAlive(benchmark::State& state)
{
    const CTempDataDir dir("bench-rpc");
    RunKeepAlive(state, "{\"method\":\"help\",\"params\":[\"stop\"],\"id\":1}");
}

// The fixture chain with one listed peer, a wallet holding the fixture key and
// a pool of 1,000 payments: one fixture coin split in 999 outputs, each spent.
class CMiningBenchNode
{
public:
    CChainFixtureNode node{"bench-mining"};
    CNode* ppeer = nullptr;

    CMiningBenchNode()
    {
        const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
        if (!ProcessChainFixtureBlocks(vBlocks)) throw std::runtime_error("fixture chain refused");
        pwalletMain = new CWallet();
        {
            HOLD_LOCK(pwalletMain->cs_walletState);
            pwalletMain->AddKey(ChainFixtureKey());
        }
        ppeer = ListTestPeer("127.0.0.1:15757");
        const uint32_t nNow = (uint32_t)GetAdjustedTime();
        const CTransaction* ptxCoin = UnspentMatureCoinBase(vBlocks, (int)vBlocks.size() + 1);
        const CTransaction txSplit = SplitChainFixtureCoin(*ptxCoin, nNow, 999, UNITS_PER_COIN);
        HOLD_LOCK(cs_main);
        CTxDB txdb("r");
        if (!txSplit.AcceptToMemoryPool(txdb)) throw std::runtime_error("split refused");
        for (uint32_t n = 0; n < 999; n++)
            if (!SpendChainFixtureOutput(txSplit, n, nNow, MIN_TX_FEE).AcceptToMemoryPool(txdb))
                throw std::runtime_error("payment refused");
        // Past the download window of a tip first seen now.
        IsInitialBlockDownload();
        SetMockTime(CChainFixtureNode::FIXTURE_CLOCK + 11);
        // A template kept from an earlier run names the same tip.
        ForgetBlockTemplate();
    }
    ~CMiningBenchNode()
    {
        UnlistTestPeer(ppeer);
        mempool.clear();
        delete pwalletMain;
        pwalletMain = nullptr;
    }
};

void RPCGetWorkKeepAlive(benchmark::State& state)
{
    CMiningBenchNode node;
    RunKeepAlive(state, "{\"method\":\"getwork\",\"params\":[],\"id\":1}");
}

void RPCGetBlockTemplateKeepAlive(benchmark::State& state)
{
    CMiningBenchNode node;
    RunKeepAlive(state, "{\"method\":\"getblocktemplate\",\"params\":[],\"id\":1}");
}

// The same with the kept template dropped before each call, so that each call
// builds it whole: the block, the inputs of its transactions and their text.
void RPCGetBlockTemplateRebuiltKeepAlive(benchmark::State& state)
{
    CMiningBenchNode node;
    RunKeepAlive(state, "{\"method\":\"getblocktemplate\",\"params\":[],\"id\":1}", &ForgetBlockTemplate);
}

} // namespace

BENCHMARK(RPCHelpKeepAlive)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(RPCGetWorkKeepAlive)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2);
BENCHMARK(RPCGetBlockTemplateKeepAlive)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2);
BENCHMARK(RPCGetBlockTemplateRebuiltKeepAlive)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(2);
