// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The command-line RPC client: parameter conversion, the request message, and
// how replies of a canned loopback server become output and exit codes.

#include "tovrikrpc_server.h"

#include "test/test_util.h"
#include "util.h"
#include "version.h"

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace json;

// Each case runs one parameter list through RPCConvertValues and compares the result as text, so
// conversions and error messages share one table.
TEST(RPCClient, ConvertValues)
{
    struct Case {
        std::string strMethod;
        std::vector<std::string> vParams;
        std::string strConverted; // compact JSON of the array, or "error: <text>"
    };
    // Conversion depends on method and position: the second parameter of getblock becomes a bool,
    // while those of getinfo stay strings. Names are case-sensitive, so "Stop" converts nothing.
    // Integers are narrowed to 32 bits: 4294967346 is 2^32 + 50 and becomes 50. A JSON string
    // where a number is expected is parsed once more, so "\"7\"" gives 7. A null passes for the
    // arrays of signrawtransaction but not for the integer of listunspent.
    const Case cases[] = {
        {"getblock", {"abcd", "true"}, "[\"abcd\",true]"},
        {"getblock", {"abcd"}, "[\"abcd\"]"},
        {"listtransactions", {"*", "5", "abc"}, "error: Error parsing JSON:abc"},
        {"getbalance", {"*", "1.0"}, "error: value is type real, expected int"},
        {"sendtoaddress", {"addr", "1e3"}, "[\"addr\",1000.00000000]"},
        {"sendtoaddress", {"addr", "2"}, "[\"addr\",2.00000000]"},
        {"stakeforcharity", {"addr", "4294967346", "change", "1", "2.5"}, "[\"addr\",50,\"change\",1.00000000,2.50000000]"},
        {"signrawtransaction", {"00", "null", "null"}, "[\"00\",null,null]"},
        {"signrawtransaction", {"00", "[]", "5"}, "error: value is type int, expected array"},
        {"listunspent", {"null"}, "error: value is type null, expected int"},
        {"getblockhash", {"\"7\""}, "[7]"},
        {"getinfo", {"1", "true"}, "[\"1\",\"true\"]"},
        {"Stop", {"true"}, "[\"true\"]"},
        {"stop", {"false"}, "[false]"},
        {"sendmany", {"", "{\"a\":1}", "6"}, "[\"\",{\"a\":1},6]"},
        {"sendmany", {"", "[1]"}, "error: value is type array, expected obj"},
        {"addmultisigaddress", {"2", "[\"k1\",\"k2\"]"}, "[2,[\"k1\",\"k2\"]]"},
        {"getblocktemplate", {"{\"mode\":\"template\"}"}, "[{\"mode\":\"template\"}]"},
        {"walletpassphrase", {"pw", "60", "1"}, "error: value is type int, expected bool"},
        {"sendalert", {"m", "k", "1", "2", "3", "4", "-5"}, "[\"m\",\"k\",1,2,3,4,-5]"},
        {"importaddress", {"a", "label", "false"}, "[\"a\",\"label\",false]"},
    };
    for (const Case& c : cases) {
        std::string strGot;
        try {
            // Without a second argument write_string gives the compact form, which the expected
            // strings rely on.
            strGot = write_string(Value(RPCConvertValues(c.strMethod, c.vParams)));
        } catch (const std::runtime_error& e) {
            strGot = std::string("error: ") + e.what();
        }
        EXPECT_EQ(strGot, c.strConverted) << c.strMethod;
    }
}

TEST(RPCClient, HTTPPost)
{
    std::map<std::string, std::string> mapHeaders = {{"Authorization", "Basic abc"}};
    // The caller's headers follow the fixed ones, then comes the blank line and the body.
    // Content-Length is that of the body alone, 10 here.
    EXPECT_EQ(HTTPPost("0123456789", mapHeaders),
              "POST / HTTP/1.1\r\nUser-Agent: quorvane-json-rpc/" + FormatFullVersion() +
                  "\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 10\r\n"
                  "Connection: close\r\nAccept: application/json\r\nAuthorization: Basic abc\r\n\r\n0123456789");
}

namespace {

// Serves exactly one connection on 127.0.0.1 with a canned response and keeps
// the request it received.
class CannedServer
{
public:
    // Listening starts on the calling thread, so nPort is set and a client can connect as soon as
    // the constructor returns. The thread is started last because Serve needs the listening
    // socket.
    explicit CannedServer(const std::string& strResponseIn) : strResponse(strResponseIn)
    {
        fdListen = ListenOnLoopback(nPort);
        thread = std::thread([this]() { Serve(); });
    }
    // If no client ever came, Serve is still blocked in accept; shutdown makes that call fail so
    // that join can return. The descriptor is closed only after the join, so its number cannot be
    // reused while Serve may still be using it.
    ~CannedServer()
    {
        shutdown(fdListen, SHUT_RDWR);
        thread.join();
        close(fdListen);
    }

    unsigned short nPort = 0;
    // Filled by the server thread before it sends the response, so it is meant to be read after
    // the client has finished.
    std::string strRequest;

private:
    void Serve()
    {
        int fd = accept(fdListen, nullptr, nullptr);
        if (fd < 0) return;
        // After 5 seconds without data recv fails and ends the loop, so a client that sends too
        // little cannot hang the test.
        timeval tv{5, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        char buf[4096];
        ssize_t n;
        // The client's request fits one read of its headers and short body.
        while (strRequest.find("\r\n\r\n") == std::string::npos && (n = recv(fd, buf, sizeof(buf), 0)) > 0)
            strRequest.append(buf, (size_t)n);
        // MSG_NOSIGNAL turns a connection already closed by the client into an error return;
        // otherwise SIGPIPE would end the whole test process. An empty response sends nothing, and
        // the client sees just the close.
        send(fd, strResponse.data(), strResponse.size(), MSG_NOSIGNAL);
        close(fd);
    }

    std::string strResponse;
    int fdListen = -1;
    std::thread thread;
};

// Builds a response whose Content-Length matches the body, with "X" as a reason phrase that the
// client must not depend on.
std::string Reply(int nStatus, const std::string& strBody)
{
    return "HTTP/1.1 " + std::to_string(nStatus) + " X\r\nContent-Length: " + std::to_string(strBody.size()) +
           "\r\n\r\n" + strBody;
}

struct RunResult {
    int nRet;
    std::string strOut, strErr;
};

// Calls CommandLineRPC as main would, with the program name first. Both output streams are
// captured around the call and must be fetched again before the next run, since gtest allows one
// capture per stream at a time.
RunResult RunCommandLine(std::vector<const char*> vArgs)
{
    std::vector<char*> vArgv;
    for (const char* psz : vArgs)
        vArgv.push_back(const_cast<char*>(psz));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    RunResult r;
    r.nRet = CommandLineRPC((int)vArgv.size(), vArgv.data());
    r.strOut = testing::internal::GetCapturedStdout();
    r.strErr = testing::internal::GetCapturedStderr();
    return r;
}

class RPCClientTest : public ::testing::Test
{
protected:
    // The options are global state. The user and password here produce the "u:p" of the expected
    // Authorization header, and the two erased options could otherwise change how or where the
    // client connects.
    void SetUp() override
    {
        mapArgs["-rpcuser"] = "u";
        mapArgs["-rpcpassword"] = "p";
        mapArgs.erase("-rpcssl");
        mapArgs.erase("-rpcconnect");
    }
    void TearDown() override { mapArgs = mapArgsSaved; }

    // Initialized when the fixture is constructed, which is before SetUp runs, so it holds the
    // options as they were before the test.
    std::map<std::string, std::string> mapArgsSaved = mapArgs;
};

} // namespace

TEST_F(RPCClientTest, RepliesBecomeOutputAndExitCodes)
{
    struct Case {
        std::string strResponse;
        int nRet;
        std::string strOut, strErr;
    };
    // A server error gives its code without the sign as result, -32601 becoming 32601, and its
    // text goes to stderr. With code 0 the result is 0 and the same text goes to stdout. Failures
    // noticed by the client itself give 87. Statuses 404 and 500 do not prevent the JSON body from
    // being used; 401 has its own message, and an empty body is reported by status for 403 but as
    // no response for 200.
    const Case cases[] = {
        {Reply(200, "{\"result\":\"text\",\"error\":null,\"id\":1}\n"), 0, "text\n", ""},
        {Reply(200, "{\"result\":null,\"error\":null,\"id\":1}\n"), 0, "", ""},
        {Reply(200, "{\"result\":{\"a\":1},\"error\":null,\"id\":1}\n"), 0, write_string(Value(Object{Pair("a", 1)}), true) + "\n", ""},
        {Reply(404, "{\"result\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found\"},\"id\":1}\n"), 32601, "",
         "error: {\"code\":-32601,\"message\":\"Method not found\"}\n"},
        {Reply(500, "{\"result\":null,\"error\":{\"code\":0,\"message\":\"zero\"},\"id\":1}\n"), 0,
         "error: {\"code\":0,\"message\":\"zero\"}\n", ""},
        {Reply(500, "{\"result\":null,\"error\":\"bad\",\"id\":1}\n"), 87, "", "error: value is type str, expected obj\n"},
        {Reply(403, ""), 87, "", "error: server returned HTTP error 403\n"},
        {Reply(401, ""), 87, "", "error: incorrect rpcuser or rpcpassword (authorization failed)\n"},
        {Reply(200, ""), 87, "", "error: no response from server\n"},
        {"", 87, "", "error: no response from server\n"},
        {Reply(200, "not json"), 87, "", "error: couldn't parse reply from server\n"},
        {Reply(200, "[1]"), 87, "", "error: value is type array, expected obj\n"},
        {Reply(200, "{}"), 87, "", "error: expected reply to have result, error and id properties\n"},
    };
    for (const Case& c : cases) {
        // A server handles one connection only, so each case needs a new one, and the port option
        // has to follow it.
        CannedServer server(c.strResponse);
        mapArgs["-rpcport"] = std::to_string(server.nPort);
        RunResult r = RunCommandLine({"quorvaned", "-x", "getinfo", "-5"});
        EXPECT_EQ(r.nRet, c.nRet) << c.strResponse;
        EXPECT_EQ(r.strOut, c.strOut) << c.strResponse;
        EXPECT_EQ(r.strErr, c.strErr) << c.strResponse;
        // Only the leading switch is dropped; "-5" after the method is a parameter.
        const std::string strBody = "{\"method\":\"getinfo\",\"params\":[\"-5\"],\"id\":1}\n";
        // The parameter is still the string "-5" because getinfo has no conversions. Building the
        // expected request with HTTPPost leaves the header format to the test above.
        EXPECT_EQ(server.strRequest, HTTPPost(strBody, {{"Authorization", "Basic " + EncodeBase64("u:p")}}));
    }
}

TEST_F(RPCClientTest, ClientSideFailures)
{
    // Nothing listens on the port of a server that has just gone.
    int nPort;
    {
        // No client connects here, so leaving the scope depends on the destructor to wake the
        // waiting thread.
        CannedServer server("");
        nPort = server.nPort;
    }
    mapArgs["-rpcport"] = std::to_string(nPort);
    RunResult r = RunCommandLine({"quorvaned", "getinfo"});
    EXPECT_EQ(r.nRet, 87);
    EXPECT_EQ(r.strErr, "error: couldn't connect to server\n");

    // The only argument is a switch, and once it is dropped no method name is left.
    r = RunCommandLine({"quorvaned", "-rpcuser=u"});
    EXPECT_EQ(r.nRet, 87);
    EXPECT_EQ(r.strErr, "error: too few parameters\n");

    // The port is still dead, yet the parsing error is what gets reported: parameters are
    // converted before the client tries to connect.
    r = RunCommandLine({"quorvaned", "listtransactions", "*", "5", "abc"});
    EXPECT_EQ(r.nRet, 87);
    EXPECT_EQ(r.strErr, "error: Error parsing JSON:abc\n");

    // Both credentials are now unusable, and the message must name the configured file even though
    // it does not exist. TearDown puts the options back.
    mapArgs["-rpcuser"] = "";
    mapArgs.erase("-rpcpassword");
    mapArgs["-conf"] = "/nonexistent/quorvane.conf";
    r = RunCommandLine({"quorvaned", "getinfo"});
    EXPECT_EQ(r.nRet, 87);
    EXPECT_EQ(r.strErr, "error: You must set rpcpassword=<password> in the configuration file:\n/nonexistent/quorvane.conf\n"
                        "If the file does not exist, create it with owner-readable-only file permissions.\n");
}
