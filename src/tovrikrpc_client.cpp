// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "tovrikrpc_server.h"

#include "tovrikrpc.h"
#include "ui_interface.h"
#include "util.h"

#include <boost/iostreams/stream.hpp>

#include <climits>
#include <cstdio>
#include <stdexcept>

using namespace json;
namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using asio::ip::tcp;

// Turns a command line into one JSON-RPC call over HTTP and prints the outcome. CommandLineRPC
// skips the leading switches, lets RPCConvertValues give the text parameters their JSON types by a
// table, and passes them to CallRPC, which posts the request and returns the reply object.
// Settings such as port and password are not taken from the skipped switches here but read through
// GetArg. Failures travel up as exceptions to CommandLineRPC, which turns them into an error text
// and a non-zero return value.
Object CallRPC(const std::string& strMethod, const Array& params)
{
    const std::string strUser = GetArg("-rpcuser", "");
    const std::string strPassword = GetArg("-rpcpassword", "");
    // Refuses only when both are empty; with just one of them set the request goes out and the
    // server decides.
    if (strUser.empty() && strPassword.empty())
        throw std::runtime_error(strprintf(
            _("You must set rpcpassword=<password> in the configuration file:\n%s\n"
              "If the file does not exist, create it with owner-readable-only file permissions.")
                .c_str(),
            GetConfigFile().string().c_str()));

    // The same stream is built with or without TLS; without it the bytes go over
    // the plain socket. The client presents no certificate of its own.
    const bool fUseTls = GetBoolArg("-rpcssl", false);
    // Declared before the streams that refer to it, so that it is destroyed after them.
    asio::io_context io(1);
    ssl::context context(ssl::context::sslv23);
    context.set_options(ssl::context::no_sslv2);
    SSLIOStreamDevice<tcp>::TlsStream tlsStream(io, context);
    boost::iostreams::stream<SSLIOStreamDevice<tcp>> stream(SSLIOStreamDevice<tcp>(io, tlsStream, fUseTls));
    // These defaults must match the ones ThreadRPCServer2 listens on: 15758 with -testnet,
    // otherwise 5758.
    const std::string strPort = GetArg("-rpcport", GetBoolArg("-testnet", false) ? "15758" : "5758");
    if (!stream->connect(GetArg("-rpcconnect", "127.0.0.1"), strPort))
        throw std::runtime_error("couldn't connect to server");

    std::map<std::string, std::string> mapRequestHeaders;
    mapRequestHeaders["Authorization"] = "Basic " + EncodeBase64(strUser + ":" + strPassword);
    // The id can be fixed because the connection carries a single request, so there are no replies
    // to tell apart.
    std::string strRequest = JSONRPCRequest(strMethod, params, Value(1));
    // Without the flush the request could stay in the stream's buffer while ReadHTTP waits for its
    // answer.
    stream << HTTPPost(strRequest, mapRequestHeaders) << std::flush;

    std::map<std::string, std::string> mapHeaders;
    std::string strReply;
    int nStatus = ReadHTTP(stream, mapHeaders, strReply);
    // Tested before the general check, which would also catch 401 but with a less helpful message;
    // the server's 401 body is HTML, not JSON.
    if (nStatus == 401)
        throw std::runtime_error("incorrect rpcuser or rpcpassword (authorization failed)");
    // JSON-RPC errors arrive as 400, 404 and 500 with a JSON body.
    if (nStatus > 400 && nStatus != 404 && nStatus != 500)
        throw std::runtime_error(strprintf("server returned HTTP error %d", nStatus));
    // A connection that ends before any reply lands here: ReadHTTPStatus finds fewer than two
    // words in the empty line and returns 500, which the check above lets through, and the body is
    // empty.
    if (strReply.empty()) throw std::runtime_error("no response from server");

    Value valReply;
    if (!read_string(strReply, valReply)) throw std::runtime_error("couldn't parse reply from server");
    const Object& reply = valReply.get_obj();
    if (reply.empty()) throw std::runtime_error("expected reply to have result, error and id properties");
    return reply;
}

// ---------------------------------------------------------------------------
// Parameter conversion

namespace {

/** Converts value in place to the kind T (bool, double, int64_t, int32_t, Object
 *  or Array). A str value is first read as JSON text; with allowNull a null
 *  value stays null. Throws std::runtime_error when the value does not fit. */
template <typename T>
void ConvertTo(Value& value, bool allowNull = false);

// Has no general body, so a T without a specialization below does not build.
template <typename T>
T ValueAs(const Value& value);
template <>
bool ValueAs<bool>(const Value& value) { return value.get_bool(); }
template <>
double ValueAs<double>(const Value& value) { return value.get_real(); }
template <>
int64_t ValueAs<int64_t>(const Value& value) { return value.get_int64(); }
// For example, 4294967295 becomes -1 and 4294967296 becomes 0.
template <>
int32_t ValueAs<int32_t>(const Value& value)
{
    // Only the low 32 bits count, read as a signed number.
    return (int32_t)(uint32_t)(uint64_t)value.get_int64();
}
template <>
Object ValueAs<Object>(const Value& value) { return value.get_obj(); }
template <>
Array ValueAs<Array>(const Value& value) { return value.get_array(); }

template <typename T>
void ConvertTo(Value& value, bool allowNull)
{
    // Comes before the string case and is repeated by the recursive call, so the parameter text
    // null is read as JSON null and then kept.
    if (allowNull && value.type() == null_type) return;
    if (value.type() == str_type) {
        // A quoted text reads as a str value and is read once more.
        Value valueRead;
        const std::string& strJSON = value.get_str();
        if (!read_string(strJSON, valueRead)) throw std::runtime_error("Error parsing JSON:" + strJSON);
        // Works on the copy, so value keeps its old text if the inner conversion throws. The
        // recursion ends because each reading strips at least one pair of quotes: the text "5"
        // with its quotes becomes the string 5, then the number 5.
        ConvertTo<T>(valueRead, allowNull);
        value = std::move(valueRead);
        return;
    }
    // The value is rebuilt from the converted result, not merely checked, so the 32-bit reduction
    // takes effect in the request.
    value = Value(ValueAs<T>(value));
}

// Each kind needs its case in Convert; a kind without one would leave the parameter a string.
enum ConvertKind { CONVERT_BOOL, CONVERT_REAL, CONVERT_INT64, CONVERT_INT32, CONVERT_OBJECT, CONVERT_ARRAY, CONVERT_ARRAY_OR_NULL };

struct CRPCConvertParam {
    const char* pszMethod;
    // Counts from zero after the method name: in "sendtoaddress ADDR 1.5" the amount is at
    // position 1.
    size_t nPosition;
    ConvertKind kind;
};

// The positions that the commands read as something other than a string, in the
// order they are converted.
const CRPCConvertParam vRPCConvertParams[] = {
    {"stop", 0, CONVERT_BOOL},
    {"sendtoaddress", 1, CONVERT_REAL},
    {"settxfee", 0, CONVERT_REAL},
    {"getreceivedbyaddress", 1, CONVERT_INT64},
    {"getreceivedbyaccount", 1, CONVERT_INT64},
    {"listreceivedbyaddress", 0, CONVERT_INT64},
    {"listreceivedbyaddress", 1, CONVERT_BOOL},
    {"listreceivedbyaccount", 0, CONVERT_INT64},
    {"listreceivedbyaccount", 1, CONVERT_BOOL},
    {"getbalance", 1, CONVERT_INT64},
    {"getblock", 1, CONVERT_BOOL},
    {"getblockbynumber", 0, CONVERT_INT64},
    {"getblockbynumber", 1, CONVERT_BOOL},
    {"getblockhash", 0, CONVERT_INT64},
    {"move", 2, CONVERT_REAL},
    {"move", 3, CONVERT_INT64},
    {"sendfrom", 2, CONVERT_REAL},
    {"sendfrom", 3, CONVERT_INT64},
    {"listtransactions", 1, CONVERT_INT64},
    {"listtransactions", 2, CONVERT_INT64},
    {"listaccounts", 0, CONVERT_INT64},
    {"walletpassphrase", 1, CONVERT_INT64},
    {"walletpassphrase", 2, CONVERT_BOOL},
    {"getblocktemplate", 0, CONVERT_OBJECT},
    {"listsinceblock", 1, CONVERT_INT64},
    {"sendalert", 2, CONVERT_INT64},
    {"sendalert", 3, CONVERT_INT64},
    {"sendalert", 4, CONVERT_INT64},
    {"sendalert", 5, CONVERT_INT64},
    {"sendalert", 6, CONVERT_INT64},
    {"sendmany", 1, CONVERT_OBJECT},
    {"sendmany", 2, CONVERT_INT64},
    {"reservebalance", 0, CONVERT_BOOL},
    {"reservebalance", 1, CONVERT_REAL},
    {"addmultisigaddress", 0, CONVERT_INT64},
    {"addmultisigaddress", 1, CONVERT_ARRAY},
    {"listunspent", 0, CONVERT_INT64},
    {"listunspent", 1, CONVERT_INT64},
    {"listunspent", 2, CONVERT_ARRAY},
    {"getrawtransaction", 1, CONVERT_INT64},
    {"createrawtransaction", 0, CONVERT_ARRAY},
    {"createrawtransaction", 1, CONVERT_OBJECT},
    {"signrawtransaction", 1, CONVERT_ARRAY_OR_NULL},
    {"signrawtransaction", 2, CONVERT_ARRAY_OR_NULL},
    {"keypoolrefill", 0, CONVERT_INT64},
    {"stakeforcharity", 1, CONVERT_INT32},
    {"stakeforcharity", 3, CONVERT_REAL},
    {"stakeforcharity", 4, CONVERT_REAL},
    {"importaddress", 2, CONVERT_BOOL},
};

void Convert(Value& value, ConvertKind kind)
{
    switch (kind) {
    case CONVERT_BOOL: ConvertTo<bool>(value); break;
    case CONVERT_REAL: ConvertTo<double>(value); break;
    case CONVERT_INT64: ConvertTo<int64_t>(value); break;
    case CONVERT_INT32: ConvertTo<int32_t>(value); break;
    case CONVERT_OBJECT: ConvertTo<Object>(value); break;
    case CONVERT_ARRAY: ConvertTo<Array>(value); break;
    // Allowing null lets a caller of signrawtransaction pass null at position 1 and still give an
    // array at position 2.
    case CONVERT_ARRAY_OR_NULL: ConvertTo<Array>(value, true); break;
    }
}

} // namespace

// Every parameter starts as a string, and one without a table row stays a string, as do all those
// of a method the table does not know.
Array RPCConvertValues(const std::string& strMethod, const std::vector<std::string>& strParams)
{
    Array params;
    params.reserve(strParams.size());
    for (const std::string& strParam : strParams)
        params.push_back(Value(strParam));
    // The scan does not stop at a match, since a method may have several rows:
    // "listreceivedbyaddress 0 true" uses two, giving an integer and a bool. Rows beyond the
    // parameters given are skipped, so trailing ones can be omitted.
    for (const CRPCConvertParam& param : vRPCConvertParams) {
        if (strMethod != param.pszMethod || param.nPosition >= params.size()) continue;
        Convert(params[param.nPosition], param.kind);
    }
    return params;
}

// ---------------------------------------------------------------------------
// The command-line front end

int CommandLineRPC(int argc, char* argv[])
{
    std::string strPrint;
    int nRet = 0;
    try {
        // Only leading switches are skipped: after the method name a "-" starts a
        // parameter, such as a negative number.
        while (argc > 1 && argv[1][0] == '-') {
            // Both move together so that argv[argc] stays the end: with "-testnet getblockhash 5",
            // argc goes from 4 to 3 and argv[1] becomes getblockhash.
            argc--;
            argv++;
        }
        if (argc < 2) throw std::runtime_error("too few parameters");
        const std::string strMethod = argv[1];
        // With no parameters argc is 2, both pointers are equal and the vector is empty.
        std::vector<std::string> strParams(&argv[2], &argv[argc]);
        Array params = RPCConvertValues(strMethod, strParams);

        Object reply = CallRPC(strMethod, params);
        const Value& result = find_value(reply, "result");
        const Value& error = find_value(reply, "error");
        if (error.type() != null_type) {
            strPrint = "error: " + write_string(error, false);
            int nCode = find_value(error.get_obj(), "code").get_int();
            // The return value is the code's magnitude, so -32601 gives 32601. INT_MIN is handled
            // apart because negating it would overflow an int.
            nRet = nCode == INT_MIN ? INT_MAX : (nCode < 0 ? -nCode : nCode);
        } else if (result.type() == null_type) {
            // A null result prints nothing at all, not even a newline.
            strPrint.clear();
        } else if (result.type() == str_type) {
            // A string is printed bare, without the quotes and escapes of its JSON form.
            strPrint = result.get_str();
        } else {
            strPrint = write_string(result, true);
        }
    } catch (const std::exception& e) {
        // Reached by local failures too, such as a missing method name or a parameter that does
        // not convert, in which case nothing was sent.
        strPrint = std::string("error: ") + e.what();
        nRet = 87;
    } catch (...) {
        PrintException(nullptr, "CommandLineRPC()");
    }

    if (!strPrint.empty()) {
        FILE* file = nRet == 0 ? stdout : stderr;
        // Written by length, so a NUL byte inside a result does not cut the output short.
        fwrite(strPrint.data(), 1, strPrint.size(), file);
        fputc('\n', file);
    }
    return nRet;
}
