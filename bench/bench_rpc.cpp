// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Requests per second of the RPC server: `help` over one keep-alive HTTP
// connection on 127.0.0.1, request written and reply read by one client thread.
// The figure covers framing, authorization, JSON and the dispatcher.

#include "tovrikrpc_server.h"

#include "test/test_util.h"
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

void RPCHelpKeepAlive(benchmark::State& state)
{
    const auto mapArgsSaved = mapArgs;
    const bool fPrintToConsoleSaved = fPrintToConsole;
    const CTempDataDir dir("bench-rpc");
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

    const std::string strBody = "{\"method\":\"help\",\"params\":[\"stop\"],\"id\":1}";
    const std::string strRequest = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic " +
                                   EncodeBase64("benchuser:bench-password-of-some-length") +
                                   "\r\nContent-Type: application/json\r\nContent-Length: " +
                                   std::to_string(strBody.size()) + "\r\n\r\n" + strBody;
    std::string buffer;
    for (auto _ : state) {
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

} // namespace

BENCHMARK(RPCHelpKeepAlive)->Unit(benchmark::kMicrosecond)->UseRealTime();
