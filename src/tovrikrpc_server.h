// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TOVRIKRPC_SERVER_H
#define QUORVANE_TOVRIKRPC_SERVER_H

// The transport of the JSON-RPC interface: HTTP framing and Basic authorization,
// the listener with its connection threads (plain TCP or TLS), and the
// command-line client that speaks the same protocol.
//
// Every socket operation of a connection runs on that connection's own event
// loop with a deadline, so that no peer can hold a thread for longer than the
// deadline allows and a stop request reaches every connection promptly.

#include "json.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>
#include <boost/iostreams/concepts.hpp>
#include <boost/system/system_error.hpp>

#include <chrono>
#include <cstddef>
#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <atomic>
#include <vector>

// ---------------------------------------------------------------------------
// Limits of the HTTP layer.

/** The largest request or reply body that is read (the serialization limit). */
static const int MAX_HTTP_BODY_SIZE = 0x2000000;
/** The longest first line or header line that is read, without its "\n". */
static const std::size_t MAX_HTTP_LINE_LENGTH = 8192;
/** The most header lines one message may carry. */
static const int MAX_HTTP_HEADER_LINES = 128;
/** The most connection threads that serve clients at one time; a client beyond
 *  them is answered 503 and closed. */
static const int MAX_RPC_CONNECTION_THREADS = 64;
/** The base time for a body read and a reply write, to which one second per
 *  64 KiB is added. */
static const int RPC_IO_TIMEOUT_SECONDS = 30;
/** How long a connection may take to deliver the start line and headers of a
 *  request (waiting between keep-alive requests included), and how long a body
 *  read may wait for its next bytes. A connection that has not delivered an
 *  authorized head is also the first to give its slot to a new one. */
static const int RPC_HEAD_TIMEOUT_SECONDS = 5;
/** The most values one request body may build when read (see CountJsonValues):
 *  a parsed value costs far more than its text. */
static const size_t MAX_RPC_REQUEST_VALUES = 100000;

// ---------------------------------------------------------------------------
// HTTP framing.

/** Reads one line (first line of a request or reply) and returns the number at
 *  the start of its second word, 0 when the word starts with no digit; sets
 *  proto to the minor version after "HTTP/1.". A line of fewer than two words,
 *  or one longer than MAX_HTTP_LINE_LENGTH, gives 500 and leaves proto; the
 *  second case also sets *pfTooLarge (when given), which is cleared otherwise. */
int ReadHTTPStatus(std::istream& stream, int& proto, bool* pfTooLarge = nullptr);

/** Reads header lines up to an empty line, a "\r" line or the end of the stream,
 *  storing lower-cased trimmed names with trimmed values (a repeated name keeps
 *  its last value); lines without a colon are skipped. Returns the last
 *  Content-Length (saturated to the int range). When a line is longer than
 *  MAX_HTTP_LINE_LENGTH or there are more than MAX_HTTP_HEADER_LINES lines it
 *  stops there and sets *pfTooLarge (when given); otherwise clears it. */
int ReadHTTPHeader(std::istream& stream, std::map<std::string, std::string>& mapHeadersRet,
                   bool* pfTooLarge = nullptr);

/** Reads a body of nLen bytes (zero-padded to nLen when the stream ends early)
 *  and normalises the "connection" header to "close" or "keep-alive" by proto.
 *  Returns false, reading nothing and leaving the headers, when nLen is negative
 *  or above MAX_HTTP_BODY_SIZE. */
bool ReadHTTPBody(std::istream& stream, int nLen, int proto, std::map<std::string, std::string>& mapHeaders,
                  std::string& strBodyRet);

/** Reads one whole message: first line, headers and body. Returns the status of
 *  the first line, or 500 when the body length is out of range or the headers
 *  exceed the limits (then the body is empty). */
int ReadHTTP(std::istream& stream, std::map<std::string, std::string>& mapHeadersRet, std::string& strMessageRet);

/** The current time as an HTTP date ("Mon, 07 Dec 2015 09:05:01 +0000"), in
 *  English whatever the process locale. Thread-safe. */
std::string rfc1123Time();

/** The complete response of a status and body. 401 gives the fixed HTML page that
 *  asks for Basic authorization, whatever the body and flag. */
std::string HTTPReply(int nStatus, const std::string& strMsg, bool keepalive);

/** Writes the error reply of an error object and request id, HTTP status 400 for
 *  -32600, 404 for -32601 and 500 for any other code (also for an error without
 *  an int code), with Connection: close, and flushes. */
void ErrorReply(std::ostream& stream, const json::Object& objError, const json::Value& id);

/** True when the "authorization" header carries "Basic " and the Base64 form of
 *  strRPCUserColonPass. The comparison takes time that depends only on the
 *  length of what the client sent. */
bool HTTPAuthorized(const std::map<std::string, std::string>& mapHeaders);

/** True for loopback clients (IPv4 127/8, ::1, and IPv4 carried in IPv6) and for
 *  addresses whose text matches a "-rpcallowip" pattern. */
bool ClientAllowed(const boost::asio::ip::address& address);

/** The client's request message: the POST lines, the given extra headers in name
 *  order, an empty line and the body. */
std::string HTTPPost(const std::string& strMsg, const std::map<std::string, std::string>& mapRequestHeaders);

// ---------------------------------------------------------------------------
// The stream device under every RPC connection.

/** A bidirectional iostreams device over a TLS stream whose socket belongs to the
 *  event loop io. Each read, write and handshake runs on that loop and fails
 *  with a boost::system::system_error when the deadline passes (timed_out), when
 *  pfnStop (if given) answers true while reading, or when the socket fails; a failing device
 *  leaves its iostream failed. The first operation performs the TLS handshake
 *  when fUseTls is set: as server when it is a read, as client when a write.
 *  Not thread-safe: one thread drives a device. */
template <typename Protocol>
class SSLIOStreamDevice : public boost::iostreams::device<boost::iostreams::bidirectional>
{
public:
    typedef boost::asio::ssl::stream<typename Protocol::socket> TlsStream;

    SSLIOStreamDevice(boost::asio::io_context& ioIn, TlsStream& streamIn, bool fUseTlsIn,
                      bool (*pfnStopIn)() = nullptr)
        : fHandshakePending(fUseTlsIn), fUseTls(fUseTlsIn), tlsStream(streamIn), io(ioIn), pfnStop(pfnStopIn),
          deadline(std::chrono::steady_clock::time_point::max())
    {
    }

    /** Operations that start after tp fail with timed_out once tp is reached;
     *  time_point::max() (the initial value) waits without limit. */
    void SetDeadline(std::chrono::steady_clock::time_point tp) { deadline = tp; }
    /** Each later operation also fails with timed_out when it has waited for d
     *  (the deadline still holds); zero (the initial value) sets no such limit. */
    void SetIdleLimit(std::chrono::steady_clock::duration d) { idleLimit = d; }
    /** Once *pf (which must outlive the device) is set, every operation, reads
     *  and writes alike, fails within moments with timed_out. */
    void SetAbortFlag(const std::atomic<bool>* pf) { pfAbort = pf; }

    std::streamsize read(char* s, std::streamsize n)
    {
        HandshakeIfPending(boost::asio::ssl::stream_base::server);
        auto buf = boost::asio::buffer(s, (std::size_t)n);
        if (fUseTls)
            return (std::streamsize)RunBounded([&](auto handler) { tlsStream.async_read_some(buf, handler); }, true, "read");
        return (std::streamsize)RunBounded([&](auto handler) { tlsStream.next_layer().async_read_some(buf, handler); }, true, "read");
    }

    std::streamsize write(const char* s, std::streamsize n)
    {
        HandshakeIfPending(boost::asio::ssl::stream_base::client);
        auto buf = boost::asio::buffer(s, (std::size_t)n);
        if (fUseTls)
            return (std::streamsize)RunBounded([&](auto handler) { boost::asio::async_write(tlsStream, buf, handler); }, false, "write");
        return (std::streamsize)RunBounded([&](auto handler) { boost::asio::async_write(tlsStream.next_layer(), buf, handler); }, false, "write");
    }

    /** Resolves server:port (address families the system has configured) and
     *  connects to the first endpoint that accepts, synchronously. Returns false
     *  when none does; a resolver failure throws boost::system::system_error. */
    bool connect(const std::string& server, const std::string& port)
    {
        typedef typename Protocol::resolver Resolver;
        Resolver resolver(io);
        auto endpoints = resolver.resolve(server, port, Resolver::address_configured);
        boost::system::error_code error = boost::asio::error::host_not_found;
        for (auto it = endpoints.begin(); error && it != endpoints.end(); ++it) {
            boost::system::error_code ignored;
            tlsStream.lowest_layer().close(ignored);
            tlsStream.lowest_layer().connect(it->endpoint(), error);
        }
        return !error;
    }

private:
    // How often a waiting operation looks at the deadline and the stop flag.
    static constexpr std::chrono::milliseconds POLL_INTERVAL{100};

    void HandshakeIfPending(boost::asio::ssl::stream_base::handshake_type role)
    {
        if (!fHandshakePending) return;
        // Cleared first: a failed handshake is not tried again on this stream.
        fHandshakePending = false;
        RunBounded([&](auto handler) {
            tlsStream.async_handshake(role, [handler](const boost::system::error_code& ec) mutable { handler(ec, 0); });
        }, true, "handshake");
    }

    template <typename Initiate>
    std::size_t RunBounded(Initiate initiate, bool fStoppable, const char* pszWhat)
    {
        bool fDone = false;
        boost::system::error_code ec;
        std::size_t nDone = 0;
        initiate([&fDone, &ec, &nDone](const boost::system::error_code& e, std::size_t n) {
            fDone = true;
            ec = e;
            nDone = n;
        });
        io.restart();
        bool fCancelled = false;
        std::chrono::steady_clock::time_point tLimit = deadline;
        if (idleLimit != std::chrono::steady_clock::duration::zero())
            tLimit = std::min(tLimit, std::chrono::steady_clock::now() + idleLimit);
        while (!fDone) {
            io.run_one_for(POLL_INTERVAL);
            if (fDone || fCancelled) continue;
            bool fStop = (fStoppable && pfnStop != nullptr && pfnStop()) || (pfAbort != nullptr && pfAbort->load());
            if (fStop || std::chrono::steady_clock::now() >= tLimit) {
                boost::system::error_code ignored;
                tlsStream.lowest_layer().cancel(ignored);
                fCancelled = true;
            }
        }
        if (fCancelled && ec == boost::asio::error::operation_aborted) ec = boost::asio::error::timed_out;
        if (ec) throw boost::system::system_error(ec, pszWhat);
        return nDone;
    }

    bool fHandshakePending;
    bool fUseTls;
    TlsStream& tlsStream;
    boost::asio::io_context& io;
    bool (*pfnStop)();
    std::chrono::steady_clock::time_point deadline;
    std::chrono::steady_clock::duration idleLimit{std::chrono::steady_clock::duration::zero()};
    const std::atomic<bool>* pfAbort = nullptr;
};

// ---------------------------------------------------------------------------
// The listener.

/** Starts the listener thread and waits until it listens or has refused to serve
 *  (no usable password: message box and StartShutdown; no socket could listen).
 *  Ignores SIGPIPE for the process. Returns whether the server listens; false
 *  also when it runs already. After a refusal the thread has ended. */
bool StartRPCThreads();

/** Closes the listening sockets and every open connection, and returns once the
 *  listener and all connection threads have ended (a command that is running
 *  finishes first). Does nothing when no listener runs. Not to be called from an
 *  RPC thread, nor with cs_main held (a running command may wait for it). */
void StopRPCThreads();

/** The number of connection threads alive now. */
int RPCConnectionThreadCount();

// ---------------------------------------------------------------------------
// The command-line client.

/** Converts the listed positions of strParams for strMethod into bool, real, int,
 *  object or array values; all other positions stay strings. Throws
 *  std::runtime_error ("Error parsing JSON:<text>" or the JSON kind error) when a
 *  listed position does not convert. Touches no shared state. */
json::Array RPCConvertValues(const std::string& strMethod, const std::vector<std::string>& strParams);

/** Sends one command to the node named by -rpcconnect/-rpcport with the -rpcuser
 *  and -rpcpassword credentials (TLS with -rpcssl) and returns the reply object.
 *  Throws std::runtime_error with the client's failure texts; resolver errors
 *  pass through as boost::system::system_error. */
json::Object CallRPC(const std::string& strMethod, const json::Array& params);

/** The command-line front end: skips leading switches, sends the method and its
 *  parameters, prints the reply (stdout on success, stderr otherwise). Returns 0,
 *  the absolute server error code, or 87 for a failure on the client side. */
int CommandLineRPC(int argc, char* argv[]);

#endif // QUORVANE_TOVRIKRPC_SERVER_H
