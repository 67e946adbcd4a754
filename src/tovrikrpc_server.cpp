// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "tovrikrpc_server.h"

#include "base58.h"
#include "init.h"
#include "main.h"
#include "sync.h"
#include "tovrikrpc.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/filesystem.hpp>
#include <boost/iostreams/stream.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/thread.hpp>

#include <openssl/crypto.h>
#include <sys/socket.h>

#include <climits>
#include <csignal>
#include <ctime>
#include <future>
#include <list>
#include <memory>
#include <thread>

using namespace json;
namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using asio::ip::tcp;

// ---------------------------------------------------------------------------
// HTTP framing

namespace {

std::string TrimAscii(const std::string& str)
{
    size_t nBegin = 0, nEnd = str.size();
    while (nBegin < nEnd && IsAsciiSpace(str[nBegin])) ++nBegin;
    while (nEnd > nBegin && IsAsciiSpace(str[nEnd - 1])) --nEnd;
    return str.substr(nBegin, nEnd - nBegin);
}

std::string ToLowerAscii(std::string str)
{
    for (char& c : str)
        if (c >= 'A' && c <= 'Z') c = c - 'A' + 'a';
    return str;
}

// Optional sign and leading decimal digits, as atoi reads them, but saturating at
// the int range instead of overflowing.
int LeadingInt(const std::string& str)
{
    size_t i = 0;
    while (i < str.size() && IsAsciiSpace(str[i])) ++i;
    bool fNegative = false;
    if (i < str.size() && (str[i] == '+' || str[i] == '-')) fNegative = (str[i++] == '-');
    int64_t n = 0;
    for (; i < str.size() && IsAsciiDigit(str[i]); ++i) {
        n = n * 10 + (str[i] - '0');
        if (n > (int64_t)INT_MAX + 1) n = (int64_t)INT_MAX + 1;
    }
    if (fNegative) return (int)std::max<int64_t>(-n, INT_MIN);
    return (int)std::min<int64_t>(n, INT_MAX);
}

enum LineResult { LINE_OK, LINE_TOO_LONG };

// One line up to "\n" (dropped); a failed or ended stream reads as an empty line.
// The line may hold MAX_HTTP_LINE_LENGTH characters besides a "\r" before its "\n".
LineResult ReadHTTPLine(std::istream& stream, std::string& strLine)
{
    char buf[MAX_HTTP_LINE_LENGTH + 2];
    strLine.clear();
    stream.getline(buf, sizeof(buf));
    std::streamsize n = stream.gcount();
    if (stream.good()) {
        strLine.assign(buf, (size_t)(n > 0 ? n - 1 : 0));
    } else if (stream.eof()) {
        strLine.assign(buf, (size_t)n);
    } else if (n == (std::streamsize)MAX_HTTP_LINE_LENGTH + 1 && !stream.bad()) {
        // getline stored the whole buffer without meeting "\n": the line goes on.
        return LINE_TOO_LONG;
    }
    if (strLine.size() > MAX_HTTP_LINE_LENGTH && strLine.back() != '\r') return LINE_TOO_LONG;
    return LINE_OK;
}

const char* HTTPReason(int nStatus)
{
    switch (nStatus) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "";
    }
}

} // namespace

int ReadHTTPStatus(std::istream& stream, int& proto, bool* pfTooLarge)
{
    std::string str;
    const bool fTooLarge = ReadHTTPLine(stream, str) != LINE_OK;
    if (pfTooLarge) *pfTooLarge = fTooLarge;
    if (fTooLarge) return 500;
    std::vector<std::string> vWords;
    size_t nStart = 0;
    while (true) {
        size_t nSpace = str.find(' ', nStart);
        vWords.push_back(str.substr(nStart, nSpace == std::string::npos ? std::string::npos : nSpace - nStart));
        if (nSpace == std::string::npos) break;
        nStart = nSpace + 1;
    }
    if (vWords.size() < 2) return 500;
    proto = 0;
    size_t nVersion = str.find("HTTP/1.");
    if (nVersion != std::string::npos) proto = LeadingInt(str.substr(nVersion + 7));
    const std::string& strStatus = vWords[1];
    if (strStatus.empty() || !IsAsciiDigit(strStatus[0])) return 0;
    return LeadingInt(strStatus);
}

int ReadHTTPHeader(std::istream& stream, std::map<std::string, std::string>& mapHeadersRet, bool* pfTooLarge)
{
    int nLen = 0;
    bool fTooLarge = false;
    for (int nLines = 0;; ++nLines) {
        std::string str;
        if (ReadHTTPLine(stream, str) != LINE_OK) {
            fTooLarge = true;
            break;
        }
        if (str.empty() || str == "\r") break;
        if (nLines == MAX_HTTP_HEADER_LINES) {
            fTooLarge = true;
            break;
        }
        size_t nColon = str.find(':');
        if (nColon == std::string::npos) continue;
        std::string strName = ToLowerAscii(TrimAscii(str.substr(0, nColon)));
        std::string strValue = TrimAscii(str.substr(nColon + 1));
        mapHeadersRet[strName] = strValue;
        if (strName == "content-length") nLen = LeadingInt(strValue);
    }
    if (pfTooLarge) *pfTooLarge = fTooLarge;
    return nLen;
}

bool ReadHTTPBody(std::istream& stream, int nLen, int proto, std::map<std::string, std::string>& mapHeaders,
                  std::string& strBodyRet)
{
    strBodyRet.clear();
    if (nLen < 0 || nLen > MAX_HTTP_BODY_SIZE) return false;
    // Grown as bytes arrive, so an announced length costs memory only once sent.
    static const size_t CHUNK = 65536;
    while (strBodyRet.size() < (size_t)nLen && stream.good()) {
        size_t nOld = strBodyRet.size();
        size_t nWant = std::min(CHUNK, (size_t)nLen - nOld);
        strBodyRet.resize(nOld + nWant);
        stream.read(&strBodyRet[nOld], (std::streamsize)nWant);
        strBodyRet.resize(nOld + (size_t)stream.gcount());
    }
    // A stream that merely ended leaves the announced length, zero-filled; a failed
    // connection keeps only what arrived, so a peer that vanishes costs no memory.
    if (!stream.bad()) strBodyRet.resize((size_t)nLen, '\0');

    auto it = mapHeaders.find("connection");
    std::string strConnection = it == mapHeaders.end() ? std::string() : it->second;
    if (strConnection != "close" && strConnection != "keep-alive")
        mapHeaders["connection"] = proto >= 1 ? "keep-alive" : "close";
    return true;
}

int ReadHTTP(std::istream& stream, std::map<std::string, std::string>& mapHeadersRet, std::string& strMessageRet)
{
    mapHeadersRet.clear();
    strMessageRet.clear();
    int nProto = 0;
    int nStatus = ReadHTTPStatus(stream, nProto);
    bool fTooLarge = false;
    int nLen = ReadHTTPHeader(stream, mapHeadersRet, &fTooLarge);
    if (fTooLarge) return 500;
    if (!ReadHTTPBody(stream, nLen, nProto, mapHeadersRet, strMessageRet)) return 500;
    return nStatus;
}

std::string rfc1123Time()
{
    static const char* const pszDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const pszMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    time_t now = time(nullptr);
    struct tm tmNow;
    if (gmtime_r(&now, &tmNow) == nullptr) return std::string();
    return strprintf("%s, %02d %s %04d %02d:%02d:%02d +0000", pszDays[tmNow.tm_wday % 7], tmNow.tm_mday,
                     pszMonths[tmNow.tm_mon % 12], tmNow.tm_year + 1900, tmNow.tm_hour, tmNow.tm_min, tmNow.tm_sec);
}

std::string HTTPReply(int nStatus, const std::string& strMsg, bool keepalive)
{
    if (nStatus == 401) {
        return strprintf("HTTP/1.0 401 Authorization Required\r\n"
                         "Date: %s\r\n"
                         "Server: quorvane-json-rpc/%s\r\n"
                         "WWW-Authenticate: Basic realm=\"jsonrpc\"\r\n"
                         "Content-Type: text/html\r\n"
                         "Content-Length: 296\r\n"
                         "\r\n"
                         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\n"
                         "\"http://www.w3.org/TR/1999/REC-html401-19991224/loose.dtd\">\r\n"
                         "<HTML>\r\n"
                         "<HEAD>\r\n"
                         "<TITLE>Error</TITLE>\r\n"
                         "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=ISO-8859-1'>\r\n"
                         "</HEAD>\r\n"
                         "<BODY><H1>401 Unauthorized.</H1></BODY>\r\n"
                         "</HTML>\r\n",
                         rfc1123Time().c_str(), FormatFullVersion().c_str());
    }
    // The body is appended rather than formatted: it may hold NUL bytes.
    return strprintf("HTTP/1.1 %d %s\r\n"
                     "Date: %s\r\n"
                     "Connection: %s\r\n"
                     "Content-Length: %zu\r\n"
                     "Content-Type: application/json\r\n"
                     "Server: quorvane-json-rpc/%s\r\n"
                     "\r\n",
                     nStatus, HTTPReason(nStatus), rfc1123Time().c_str(), keepalive ? "keep-alive" : "close",
                     strMsg.size(), FormatFullVersion().c_str()) +
           strMsg;
}

void ErrorReply(std::ostream& stream, const Object& objError, const Value& id)
{
    int nStatus = 500;
    const Value& code = find_value(objError, "code");
    if (code.type() == int_type && !code.is_uint64()) {
        int64_t nCode = code.get_int64();
        if (nCode == RPCERR_INVALID_REQUEST)
            nStatus = 400;
        else if (nCode == RPCERR_METHOD_NOT_FOUND)
            nStatus = 404;
    }
    std::string strReply = JSONRPCReply(Value(), objError, id);
    stream << HTTPReply(nStatus, strReply, false) << std::flush;
}

bool HTTPAuthorized(const std::map<std::string, std::string>& mapHeaders)
{
    auto it = mapHeaders.find("authorization");
    if (it == mapHeaders.end()) return false;
    const std::string& strAuth = it->second;
    if (strAuth.compare(0, 6, "Basic ") != 0) return false;
    const std::string strGiven = DecodeBase64(TrimAscii(strAuth.substr(6)));
    const std::string& strExpected = strRPCUserColonPass;
    if (strExpected.empty()) return strGiven.empty();
    // Every byte of the given text is compared, so the time taken tells nothing
    // about where a guess first goes wrong.
    size_t nDiff = strGiven.size() ^ strExpected.size();
    for (size_t i = 0; i < strGiven.size(); ++i)
        nDiff |= (unsigned char)(strGiven[i] ^ strExpected[i % strExpected.size()]);
    return nDiff == 0;
}

bool ClientAllowed(const asio::ip::address& address)
{
    if (address.is_v6()) {
        asio::ip::address_v6 v6 = address.to_v6();
        asio::ip::address_v6::bytes_type b = v6.to_bytes();
        bool fZero12 = std::all_of(b.begin(), b.begin() + 12, [](unsigned char c) { return c == 0; });
        bool fCompatible = fZero12 && !v6.is_unspecified() && !v6.is_loopback();
        if (v6.is_v4_mapped() || fCompatible) {
            asio::ip::address_v4::bytes_type b4 = {{b[12], b[13], b[14], b[15]}};
            return ClientAllowed(asio::ip::address_v4(b4));
        }
        if (v6.is_loopback() && v6.scope_id() == 0) return true;
    } else if (address.is_v4() && (address.to_v4().to_uint() >> 24) == 127) {
        return true;
    }
    const std::string strAddress = address.to_string();
    auto it = mapMultiArgs.find("-rpcallowip");
    if (it == mapMultiArgs.end()) return false;
    for (const std::string& strAllow : it->second)
        if (WildcardMatch(strAddress, strAllow)) return true;
    return false;
}

std::string HTTPPost(const std::string& strMsg, const std::map<std::string, std::string>& mapRequestHeaders)
{
    std::string str = "POST / HTTP/1.1\r\n"
                      "User-Agent: quorvane-json-rpc/" + FormatFullVersion() + "\r\n"
                      "Host: 127.0.0.1\r\n"
                      "Content-Type: application/json\r\n"
                      "Content-Length: " + std::to_string(strMsg.size()) + "\r\n"
                      "Connection: close\r\n"
                      "Accept: application/json\r\n";
    for (const auto& item : mapRequestHeaders)
        str += item.first + ": " + item.second + "\r\n";
    str += "\r\n";
    str += strMsg;
    return str;
}

// ---------------------------------------------------------------------------
// Connections

namespace {

/** An accepted client connection as its thread sees it. */
class AcceptedConnection
{
public:
    virtual ~AcceptedConnection() {}
    virtual std::iostream& stream() = 0;
    virtual std::string peer_address_to_string() const = 0;
    /** Flushes and detaches the stream; later reads and writes fail. */
    virtual void close() = 0;
    /** Socket operations that start from now on must finish within nSeconds. */
    virtual void SetTimeout(int64_t nSeconds) = 0;
    /** Ends a connection whose last reply is written: sends the end of stream and
     *  discards what the client still sends, for a short while, before the socket
     *  is closed. Closing with unread input would reset the connection and could
     *  destroy the reply before the client reads it (a 401 to a client whose body
     *  was never read, for one). */
    virtual void LingeringClose() = 0;
    /** Makes every socket operation of the connection's thread fail at once, from
     *  any thread: the connection ends. Call under cs_THREAD_RPCHANDLER while the
     *  connection is registered. */
    virtual void Abort() = 0;
    /** Each later socket operation also fails when it waits for longer than nSeconds. */
    virtual void SetIdleLimit(int64_t nSeconds) = 0;

    /** Whether the request being served came with a valid authorization; while it
     *  is false the connection is the first to give its slot to a new client. */
    std::atomic<bool> fAuthorized{false};
    /** Set once Abort has been called. */
    std::atomic<bool> fAborted{false};
};

/** Set by StopRPCThreads: every connection stops reading and the listener ends. */
std::atomic<bool> fRPCStopping{false};

bool RPCServerStopping() { return fShutdown || fRPCStopping; }

/** Whether the password has fewer than 20 characters; set by the listener at its
 *  start, so that connection threads never look into the option maps. */
std::atomic<bool> fRPCShortPassword{false};

/** One connection with an event loop of its own, so that its thread can wait on
 *  its socket with a deadline without touching the listener's loop. */
template <typename Protocol>
class AcceptedConnectionImpl : public AcceptedConnection
{
public:
    AcceptedConnectionImpl(ssl::context& context, bool fUseTls)
        : io(1), tlsStream(io, context),
          ioStream(SSLIOStreamDevice<Protocol>(io, tlsStream, fUseTls, RPCServerStopping))
    {
        ioStream->SetAbortFlag(&fAborted);
    }

    std::iostream& stream() override { return ioStream; }

    std::string peer_address_to_string() const override { return peerEndpoint.address().to_string(); }

    void close() override { ioStream.close(); }

    void SetTimeout(int64_t nSeconds) override
    {
        if (ioStream.is_open()) ioStream->SetDeadline(std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds));
    }

    void Abort() override
    {
        // The owner's operations look at the flag while they wait; shutdown() of
        // the descriptor, safe from another thread, ends a wait at once.
        fAborted = true;
        ::shutdown(tlsStream.lowest_layer().native_handle(), SHUT_RDWR);
    }

    void SetIdleLimit(int64_t nSeconds) override
    {
        if (ioStream.is_open()) ioStream->SetIdleLimit(std::chrono::seconds(nSeconds));
    }

    void LingeringClose() override
    {
        static const std::size_t MAX_DISCARD = 1 << 20;
        ioStream.close();
        boost::system::error_code ignored;
        tlsStream.lowest_layer().shutdown(asio::socket_base::shutdown_send, ignored);
        // The raw socket is read: the bytes are dropped, TLS or not.
        SSLIOStreamDevice<Protocol> deviceDrain(io, tlsStream, false, RPCServerStopping);
        deviceDrain.SetAbortFlag(&fAborted);
        deviceDrain.SetDeadline(std::chrono::steady_clock::now() + std::chrono::seconds(1));
        char buf[4096];
        try {
            for (std::size_t nDiscarded = 0; nDiscarded < MAX_DISCARD;)
                nDiscarded += (std::size_t)deviceDrain.read(buf, sizeof(buf));
        } catch (const boost::system::system_error&) {
            // End of stream, time-out or stop: the socket may close now.
        }
    }

    asio::io_context io;
    typename Protocol::endpoint peerEndpoint;
    typename SSLIOStreamDevice<Protocol>::TlsStream tlsStream;
    boost::iostreams::stream<SSLIOStreamDevice<Protocol>> ioStream;
};

typedef AcceptedConnectionImpl<tcp> CTcpConnection;

// The count of connection threads and their connections in the order they
// came, guarded by cs_THREAD_RPCHANDLER.
int nRPCHandlerThreads = 0;
boost::condition_variable_any condRPCHandlerThreads;
std::list<AcceptedConnection*> lstRPCConnections;

void UnregisterConnection(AcceptedConnection* conn)
{
    HOLD_LOCK(cs_THREAD_RPCHANDLER);
    lstRPCConnections.remove(conn);
}

// Under cs_THREAD_RPCHANDLER: ends the oldest connection that has not
// delivered an authorized head, so that idle or unauthorized clients cannot
// keep the slots from one with the password; false when there is none.
bool AbortOldestUnauthorized()
{
    for (AcceptedConnection* conn : lstRPCConnections) {
        if (conn->fAuthorized || conn->fAborted) continue;
        conn->Abort();
        return true;
    }
    return false;
}

void ChangeRPCHandlerThreads(int nDelta)
{
    HOLD_LOCK(cs_THREAD_RPCHANDLER);
    nRPCHandlerThreads += nDelta;
    condRPCHandlerThreads.notify_all();
}

// Time allowed for a transfer of nBytes: the base timeout plus one second per
// 64 KiB, so that a large body or reply on a slow link is not cut off.
int64_t TransferTimeout(size_t nBytes)
{
    return RPC_IO_TIMEOUT_SECONDS + (int64_t)(nBytes / 65536);
}

void WriteReply(AcceptedConnection* conn, const std::string& strReply)
{
    conn->SetTimeout(TransferTimeout(strReply.size()));
    conn->stream() << strReply << std::flush;
}

// Runs one request or batch body and returns the 200 reply text. Throws an error
// object, or a std::exception that the caller reports as -32700.
std::string ExecuteBody(const std::string& strRequest, JSONRequest& jreq)
{
    // A batch is counted before it is read: its parsed form costs many times its text.
    RPCCheckBatchSize(CountArrayElements(strRequest, MAX_RPC_BATCH_CALLS));
    if (CountJsonValues(strRequest, MAX_RPC_REQUEST_VALUES) > MAX_RPC_REQUEST_VALUES)
        throw JSONRPCError(RPCERR_INVALID_REQUEST,
                           strprintf("Request of more than %u values", (unsigned int)MAX_RPC_REQUEST_VALUES));
    Value valRequest;
    if (!read_string(strRequest, valRequest)) throw JSONRPCError(RPCERR_PARSE_ERROR, "Parse error");

    if (valRequest.type() == obj_type) {
        jreq.parse(valRequest);
        Value result = tableRPC.execute(jreq.method, jreq.params);
        return JSONRPCReply(result, Value(), jreq.id);
    }
    if (valRequest.type() == array_type) return JSONRPCExecBatch(valRequest.get_array());
    throw JSONRPCError(RPCERR_PARSE_ERROR, "Top-level object parse error");
}

// Serves one request; returns false when the connection is to end.
bool ServeOneRequest(AcceptedConnection* conn)
{
    std::iostream& stream = conn->stream();
    // Until its head has come and is authorized, the connection may be ended for
    // a new one; the head must come soon.
    conn->fAuthorized = false;
    conn->SetTimeout(RPC_HEAD_TIMEOUT_SECONDS);
    int nProto = 0;
    bool fTooLarge = false;
    ReadHTTPStatus(stream, nProto, &fTooLarge);
    std::map<std::string, std::string> mapHeaders;
    int nLen = 0;
    if (!fTooLarge) nLen = ReadHTTPHeader(stream, mapHeaders, &fTooLarge);
    // A client that went away, fell silent or is being stopped gets no answer.
    if (stream.bad()) return false;
    if (fTooLarge) {
        // The cut-off line left the stream failed; the reply must still go out.
        stream.clear();
        WriteReply(conn, HTTPReply(400, "", false));
        return false;
    }

    // Authorization comes before the body, so nobody without the password can
    // make the server read or hold a body.
    if (mapHeaders.count("authorization") == 0) {
        WriteReply(conn, HTTPReply(401, "", false));
        return false;
    }
    if (!HTTPAuthorized(mapHeaders)) {
        OutputDebugStringF("ThreadRPCServer incorrect password attempt from %s\n", conn->peer_address_to_string().c_str());
        // Slows down guessing of a short password.
        if (fRPCShortPassword) std::this_thread::sleep_for(std::chrono::milliseconds(250));
        WriteReply(conn, HTTPReply(401, "", false));
        return false;
    }

    conn->fAuthorized = true;

    std::string strRequest;
    if (nLen >= 0) conn->SetTimeout(TransferTimeout((size_t)nLen));
    // A body that stops coming frees the thread as soon as a missing head would.
    conn->SetIdleLimit(RPC_HEAD_TIMEOUT_SECONDS);
    ReadHTTPBody(stream, nLen, nProto, mapHeaders, strRequest);
    conn->SetIdleLimit(0);
    if (stream.bad()) return false;
    auto itConnection = mapHeaders.find("connection");
    bool fKeepConnection = !(itConnection != mapHeaders.end() && itConnection->second == "close");

    JSONRequest jreq;
    try {
        std::string strReply = ExecuteBody(strRequest, jreq);
        WriteReply(conn, HTTPReply(200, strReply, fKeepConnection));
    } catch (const Object& objError) {
        conn->SetTimeout(RPC_IO_TIMEOUT_SECONDS);
        ErrorReply(stream, objError, jreq.id);
        return false;
    } catch (const std::exception& e) {
        conn->SetTimeout(RPC_IO_TIMEOUT_SECONDS);
        ErrorReply(stream, JSONRPCError(RPCERR_PARSE_ERROR, e.what()), jreq.id);
        return false;
    }
    return fKeepConnection && stream.good();
}

void ThreadRPCServer3(void* parg)
{
    RenameThread("quorvane-rpchand");
    AcceptedConnection* conn = static_cast<AcceptedConnection*>(parg);
    try {
        while (!RPCServerStopping() && ServeOneRequest(conn)) {}
        if (!RPCServerStopping() && conn->stream().good()) conn->LingeringClose();
    } catch (...) {
        // Only a handler that throws something other than a std::exception gets
        // here; the connection ends, the node goes on.
        OutputDebugStringF("ThreadRPCServer3 unexpected exception from %s\n", conn->peer_address_to_string().c_str());
    }
    UnregisterConnection(conn);
    delete conn;
    ChangeRPCHandlerThreads(-1);
}

// ---------------------------------------------------------------------------
// Listener

void RPCListen(std::shared_ptr<tcp::acceptor> acceptor, ssl::context& context, bool fUseTls);

bool IsResourceError(const boost::system::error_code& error)
{
    return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
           error == asio::error::no_memory || error.value() == ENFILE;
}

void RefuseConnection(CTcpConnection* conn, bool fUseTls, int nStatus)
{
    // The listener must not wait on a client that does not read: one second is
    // plenty for a reply that fits any socket buffer.
    if (!fUseTls) {
        conn->SetTimeout(1);
        conn->stream() << HTTPReply(nStatus, "", false) << std::flush;
    }
    delete conn;
}

void RPCAcceptHandler(std::shared_ptr<tcp::acceptor> acceptor, ssl::context& context, bool fUseTls,
                      CTcpConnection* conn, const boost::system::error_code& error)
{
    if (error && IsResourceError(error)) {
        // Out of descriptors or memory: the pending client stays in the backlog,
        // so accepting again at once would only spin.
        delete conn;
        auto timer = std::make_shared<asio::steady_timer>(acceptor->get_executor(), std::chrono::milliseconds(100));
        timer->async_wait([acceptor, &context, fUseTls, timer](const boost::system::error_code& ec) {
            if (!ec && acceptor->is_open()) RPCListen(acceptor, context, fUseTls);
        });
        return;
    }
    if (error != asio::error::operation_aborted && acceptor->is_open()) RPCListen(acceptor, context, fUseTls);

    if (error) {
        delete conn;
        return;
    }
    boost::system::error_code ignored;
    conn->tlsStream.lowest_layer().set_option(tcp::no_delay(true), ignored);
    if (!ClientAllowed(conn->peerEndpoint.address())) {
        RefuseConnection(conn, fUseTls, 403);
        return;
    }
    bool fAdmitted = false;
    {
        HOLD_LOCK(cs_THREAD_RPCHANDLER);
        // A full server makes room by ending its oldest unauthorized connection,
        // which leaves within moments; the count may pass the cap only by those.
        if (nRPCHandlerThreads < MAX_RPC_CONNECTION_THREADS ||
            (nRPCHandlerThreads < 2 * MAX_RPC_CONNECTION_THREADS && AbortOldestUnauthorized())) {
            ++nRPCHandlerThreads;
            lstRPCConnections.push_back(conn);
            fAdmitted = true;
        }
    }
    if (!fAdmitted) {
        RefuseConnection(conn, fUseTls, 503);
        return;
    }
    if (!NewThread(ThreadRPCServer3, static_cast<AcceptedConnection*>(conn))) {
        OutputDebugStringF("Failed to create RPC server client thread\n");
        UnregisterConnection(conn);
        delete conn;
        ChangeRPCHandlerThreads(-1);
    }
}

void RPCListen(std::shared_ptr<tcp::acceptor> acceptor, ssl::context& context, bool fUseTls)
{
    CTcpConnection* conn = new CTcpConnection(context, fUseTls);
    acceptor->async_accept(conn->tlsStream.lowest_layer(), conn->peerEndpoint,
                           [acceptor, &context, fUseTls, conn](const boost::system::error_code& error) {
                               RPCAcceptHandler(acceptor, context, fUseTls, conn, error);
                           });
}

// The listener thread's hand-over to StartRPCThreads and StopRPCThreads.
CRecursiveLock cs_rpcListener("cs_rpcListener");
boost::thread threadRPCListener;           // guarded by cs_rpcListener
asio::io_context* pioRPCListener = nullptr; // guarded by cs_rpcListener, set while serving

boost::filesystem::path DataFilePath(const std::string& strOption, const std::string& strDefault)
{
    boost::filesystem::path path(GetArg(strOption, strDefault));
    if (!path.has_root_directory()) path = GetDataDir(true) / path;
    return path;
}

// Refuses to serve without a usable password, showing a fresh random one to use.
// The message goes to the user only: a password in debug.log would be one more
// copy of a secret to protect.
void RefuseWithoutPassword()
{
    uint256 hashPassword = GetRandHash();
    std::string strWhatAmI = "To use quorvaned";
    if (mapArgs.count("-server"))
        strWhatAmI = strprintf(_("To use the %s option").c_str(), "\"-server\"");
    else if (mapArgs.count("-daemon"))
        strWhatAmI = strprintf(_("To use the %s option").c_str(), "\"-daemon\"");
    std::string strMessage = strprintf(
        _("%s, you must set a rpcpassword in the configuration file:\n"
          " %s\n"
          "It is recommended you use the following random password:\n"
          "rpcuser=quorvanerpc\n"
          "rpcpassword=%s\n"
          "(you do not need to remember this password)\n"
          "The username and password MUST NOT be the same.\n"
          "If the file does not exist, create it with owner-readable-only file permissions.\n"
          "It is also recommended to set alertnotify so you are notified of problems;\n"
          "for example: alertnotify=echo %%s | mail -s \"Quorvane Alert\" admin@foo.com\n")
            .c_str(),
        strWhatAmI.c_str(), GetConfigFile().string().c_str(),
        EncodeBase58(hashPassword.begin(), hashPassword.end()).c_str());
    OPENSSL_cleanse(hashPassword.begin(), 32);
    uiInterface.ThreadSafeMessageBox(strMessage, _("Error"),
                                     CClientUIInterface::MSG_OK | CClientUIInterface::MSG_MODAL |
                                         CClientUIInterface::MSG_SECRET);
    StartShutdownForFailure();
}

// The listener's body. Reports through promListening whether it listens; returns
// when the node or the RPC server stops.
void ThreadRPCServer2(std::promise<bool>& promListening)
{
    OutputDebugStringF("ThreadRPCServer started\n");
    strRPCUserColonPass = GetArg("-rpcuser", "") + ":" + GetArg("-rpcpassword", "");
    const std::string strPassword = GetArg("-rpcpassword", "");
    fRPCShortPassword = strPassword.size() < 20;
    if (strPassword.empty() || strPassword == GetArg("-rpcuser", "")) {
        RefuseWithoutPassword();
        promListening.set_value(false);
        return;
    }

    const bool fUseTls = GetBoolArg("-rpcssl", false);
    // The context outlives the event loop, whose pending accepts refer to it.
    ssl::context context(ssl::context::sslv23);
    asio::io_context io(1);
    if (fUseTls) {
        context.set_options(ssl::context::no_sslv2);
        boost::filesystem::path pathCertFile = DataFilePath("-rpcsslcertificatechainfile", "server.cert");
        if (boost::filesystem::exists(pathCertFile))
            context.use_certificate_chain_file(pathCertFile.string());
        else
            OutputDebugStringF("ThreadRPCServer ERROR: missing server certificate file %s\n", pathCertFile.string().c_str());
        boost::filesystem::path pathPKFile = DataFilePath("-rpcsslprivatekeyfile", "server.pem");
        if (boost::filesystem::exists(pathPKFile))
            context.use_private_key_file(pathPKFile.string(), ssl::context::pem);
        else
            OutputDebugStringF("ThreadRPCServer ERROR: missing server private key file %s\n", pathPKFile.string().c_str());
        std::string strCiphers = GetArg("-rpcsslciphers", "TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH");
        SSL_CTX_set_cipher_list(context.native_handle(), strCiphers.c_str());
    }

    const bool fLoopbackMode = mapArgs.count("-rpcallowip") == 0;
    const unsigned short nPort = (unsigned short)GetArg("-rpcport", GetBoolArg("-testnet", false) ? 15758 : 5758);
    std::vector<std::shared_ptr<tcp::acceptor>> vAcceptors;
    std::string strError;
    bool fListening = false;
    bool fV6OnlyFailed = false;

    // Each step's failure names the step, as "bind: Address already in use".
    auto SetUp = [&](const tcp::endpoint& endpoint, bool fV6) -> bool {
        auto acceptor = std::make_shared<tcp::acceptor>(io);
        boost::system::error_code ec;
        const char* pszStep = "open";
        acceptor->open(endpoint.protocol(), ec);
        if (!ec) {
            pszStep = "set_option";
            acceptor->set_option(tcp::acceptor::reuse_address(true), ec);
        }
        if (!ec && fV6) {
            boost::system::error_code ecV6;
            acceptor->set_option(asio::ip::v6_only(fLoopbackMode), ecV6);
            if (ecV6) fV6OnlyFailed = true;
        }
        if (!ec) {
            pszStep = "bind";
            acceptor->bind(endpoint, ec);
        }
        if (!ec) {
            pszStep = "listen";
            acceptor->listen(asio::socket_base::max_listen_connections, ec);
        }
        if (ec) {
            const std::string strFormat = fV6 ? _("An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s")
                                              : _("An error occurred while setting up the RPC port %u for listening on IPv4: %s");
            strError = strprintf(strFormat.c_str(), (unsigned int)nPort, (std::string(pszStep) + ": " + ec.message()).c_str());
            // Logged also when the other family listens: the user then knows
            // which address is not served.
            OutputDebugStringF("ThreadRPCServer cannot listen on %s port %u: %s: %s\n", endpoint.address().to_string().c_str(),
                               (unsigned int)nPort, pszStep, ec.message().c_str());
            return false;
        }
        RPCListen(acceptor, context, fUseTls);
        vAcceptors.push_back(acceptor);
        return true;
    };

    const asio::ip::address addrV6 = fLoopbackMode ? asio::ip::address(asio::ip::address_v6::loopback())
                                                   : asio::ip::address(asio::ip::address_v6::any());
    bool fV6Listening = SetUp(tcp::endpoint(addrV6, nPort), true);
    fListening = fV6Listening;
    if (!fV6Listening || fLoopbackMode || fV6OnlyFailed) {
        const asio::ip::address addrV4 = fLoopbackMode ? asio::ip::address(asio::ip::address_v4::loopback())
                                                       : asio::ip::address(asio::ip::address_v4::any());
        if (SetUp(tcp::endpoint(addrV4, nPort), false)) fListening = true;
    }

    if (!fListening) {
        uiInterface.ThreadSafeMessageBox(strError, _("Error"), CClientUIInterface::MSG_OK | CClientUIInterface::MSG_MODAL);
        StartShutdownForFailure();
        promListening.set_value(false);
        return;
    }

    promListening.set_value(true);
    {
        HOLD_LOCK(cs_rpcListener);
        pioRPCListener = &io;
    }
    while (!fShutdown && !fRPCStopping) io.run_one_for(std::chrono::milliseconds(250));
    {
        HOLD_LOCK(cs_rpcListener);
        pioRPCListener = nullptr;
    }
    for (const auto& acceptor : vAcceptors) {
        boost::system::error_code ignored;
        acceptor->close(ignored);
    }
    // The closed acceptors complete their pending accepts as aborted; running
    // those completions frees the connection objects that waited in them.
    io.restart();
    io.poll();
}

void ThreadRPCServer(std::shared_ptr<std::promise<bool>> pPromListening)
{
    RenameThread("quorvane-rpclist");
    std::promise<bool>& promListening = *pPromListening;
    bool fReported = false;
    try {
        ThreadRPCServer2(promListening);
        fReported = true;
    } catch (const std::exception& e) {
        // A failure here ends RPC service only; the node keeps running.
        try {
            PrintException(&e, "ThreadRPCServer()");
        } catch (...) {
        }
    } catch (...) {
        try {
            PrintException(nullptr, "ThreadRPCServer()");
        } catch (...) {
        }
    }
    if (!fReported) {
        try {
            promListening.set_value(false);
        } catch (const std::future_error&) {
            // Already reported as listening before the failure.
        }
    }
    OutputDebugStringF("ThreadRPCServer exited\n");
}

} // namespace

bool StartRPCThreads()
{
    // A client that hangs up makes a write fail with EPIPE instead of killing the node.
    signal(SIGPIPE, SIG_IGN);
    HOLD_LOCK(cs_rpcListener);
    if (threadRPCListener.joinable()) return false;
    fRPCStopping = false;
    auto pPromListening = std::make_shared<std::promise<bool>>();
    std::future<bool> futListening = pPromListening->get_future();
    try {
        threadRPCListener = boost::thread(ThreadRPCServer, pPromListening);
    } catch (const boost::thread_resource_error& e) {
        OutputDebugStringF("Error creating thread: %s\n", e.what());
        return false;
    }
    if (futListening.get()) return true;
    // The listener has refused to serve and is ending; a later start may try again.
    threadRPCListener.join();
    return false;
}

void StopRPCThreads()
{
    AssertLockNotHeld(cs_main);
    boost::thread thread;
    {
        HOLD_LOCK(cs_rpcListener);
        if (!threadRPCListener.joinable()) return;
        fRPCStopping = true;
        if (pioRPCListener) pioRPCListener->stop();
        thread = std::move(threadRPCListener);
    }
    thread.join();
    {
        boost::unique_lock<CRecursiveLock> lock(cs_THREAD_RPCHANDLER);
        // Readers see the stop flag at once; a reply being written (the answer
        // to "stop" itself, say) gets a moment. Then every connection ends,
        // whatever it waits for: a client that does not read cannot hold the stop.
        const auto tGrace = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (nRPCHandlerThreads > 0 && std::chrono::steady_clock::now() < tGrace) {
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            lock.lock();
        }
        for (AcceptedConnection* conn : lstRPCConnections) conn->Abort();
        while (nRPCHandlerThreads > 0) condRPCHandlerThreads.wait(lock);
    }
    fRPCStopping = false;
}

int RPCConnectionThreadCount()
{
    HOLD_LOCK(cs_THREAD_RPCHANDLER);
    return nRPCHandlerThreads;
}
