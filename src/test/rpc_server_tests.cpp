// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The RPC server's HTTP framing and authorization, and the listener on
// 127.0.0.1 driven by raw sockets and by the project's own client.

#include "noui.h"
#include "tovrikrpc_server.h"

#include "test/test_util.h"
#include "tovrikrpc.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace json;

namespace {

// ---------------------------------------------------------------------------
// Loopback helpers: a raw HTTP client over a blocking socket, and the option
// and data-directory set-up that a test listener needs.

/** One HTTP response as the raw client read it. */
struct Response {
    // Stays false when the stream ends, resets or times out before the head and the whole
    // announced body are in. A head that did arrive is kept all the same, so Status() can be
    // non-zero while this is false.
    bool fOk = false;
    std::string strHead; // status line and headers, up to the empty line
    std::string strBody;
    // "HTTP/1.1 " is nine characters, so the code starts at offset 9: "HTTP/1.1 401 Authorization
    // Required" gives 401. An empty or very short head gives 0, which is none of the statuses the
    // listener tests expect.
    int Status() const { return strHead.size() > 12 ? atoi(strHead.c_str() + 9) : 0; }
    // Matches a whole header line, case included, between two line ends. The last header matches
    // too, because Read() leaves its "\r\n" in strHead; the status line has no line end before it
    // and so cannot match.
    bool HasHeader(const std::string& strLine) const { return strHead.find("\r\n" + strLine + "\r\n") != std::string::npos; }
};

/** A blocking loopback client whose every receive gives up after nTimeoutSec. */
class RawClient
{
public:
    // Does not fail by itself: a refused connection shows in Connected(), and on such a client
    // Send() and Read() report failure.
    explicit RawClient(int nPort, int nTimeoutSec = 10)
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        timeval tv{nTimeoutSec, 0};
        // With this time-out a silent peer makes recv return -1 with EAGAIN. Fill() takes that as
        // a failed read, while PeerClosed() takes it as a connection that is still open.
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv));
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons((uint16_t)nPort);
        // Success means that the kernel has completed the handshake, perhaps before the server has
        // accepted the connection. Tests that depend on the server's thread for it therefore also
        // call WaitForThreads().
        fConnected = connect(fd, (sockaddr*)&addr, sizeof(addr)) == 0;
    }
    ~RawClient() { Close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return fConnected; }

    /** Shrinks the socket's receive buffer, so that the server's writes stall
     *  soon when nothing is read. */
    void SetReceiveBuffer(int nBytes) { setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &nBytes, sizeof(nBytes)); }

    // send may take part of the data, so the rest is offered again until nothing is left.
    // MSG_NOSIGNAL turns a connection closed by the server into a false return instead of a
    // SIGPIPE that could end the test process.
    bool Send(const std::string& str)
    {
        size_t nSent = 0;
        while (nSent < str.size()) {
            ssize_t n = send(fd, str.data() + nSent, str.size() - nSent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            nSent += (size_t)n;
        }
        return true;
    }

    /** Reads one response framed by its Content-Length. */
    Response Read()
    {
        Response r;
        size_t nEnd;
        // The bytes kept from earlier receives are searched first, so a second response that came
        // along with the first is returned without touching the socket.
        while ((nEnd = buffer.find("\r\n\r\n")) == std::string::npos)
            if (!Fill()) return r;
        // nEnd + 2 keeps the line end of the last header for HasHeader(), and nEnd + 4 drops the
        // empty line as well. For "HTTP/1.1 200 OK\r\nA: b\r\n\r\nx" nEnd is 21: the head is the
        // first 23 bytes, 25 are erased and "x" is left as body.
        r.strHead = buffer.substr(0, nEnd + 2);
        buffer.erase(0, nEnd + 4);
        size_t nLen = 0;
        size_t nPos = r.strHead.find("Content-Length: ");
        // 16 is the length of "Content-Length: ". A response without that header is taken to have
        // an empty body; it is not read up to the end of the stream.
        if (nPos != std::string::npos) nLen = strtoul(r.strHead.c_str() + nPos + 16, nullptr, 10);
        while (buffer.size() < nLen)
            if (!Fill()) return r;
        r.strBody = buffer.substr(0, nLen);
        buffer.erase(0, nLen);
        r.fOk = true;
        return r;
    }

    /** True when the server has closed the connection (end of stream or reset). */
    bool PeerClosed()
    {
        // Waits for up to the receive time-out and swallows a byte if one is there, answering
        // false. So the response has to be read first, or its first byte would be mistaken for an
        // open connection. Bytes already in buffer are not looked at.
        char c;
        ssize_t n = recv(fd, &c, 1, 0);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    void Close()
    {
        if (fd >= 0) close(fd);
        // Marks the descriptor as gone, so that the destructor does not close the number again.
        // The server runs in the same process and could have been given that number for a
        // connection of its own.
        fd = -1;
    }

private:
    // Appends whatever one receive returns. End of stream, reset and time-out all give false, so
    // Read() cannot tell them apart.
    bool Fill()
    {
        char buf[65536];
        ssize_t n = recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) return false;
        buffer.append(buf, (size_t)n);
        return true;
    }

    int fd = -1;
    bool fConnected = false;
    // Received bytes that no Read() has returned yet; they carry over from one response to the
    // next on a keep-alive connection.
    std::string buffer;
};

/** An HTTP request to the RPC server; strAuth is the full Authorization value. */
std::string Request(const std::string& strBody, const std::string& strAuth, const std::string& strVersion = "1.1",
                           const std::string& strExtra = "")
{
    // strExtra has to consist of whole header lines, each with its "\r\n". No Connection header is
    // written, so the version decides: 1.1 keeps the connection open after a success and 1.0
    // closes it.
    std::string str = "POST / HTTP/" + strVersion + "\r\nHost: 127.0.0.1\r\n";
    if (!strAuth.empty()) str += "Authorization: " + strAuth + "\r\n";
    str += strExtra;
    str += "Content-Length: " + std::to_string(strBody.size()) + "\r\n\r\n" + strBody;
    return str;
}

std::string BasicAuth(const std::string& strUser, const std::string& strPass)
{
    return "Basic " + EncodeBase64(strUser + ":" + strPass);
}

/** Saves the option maps and gives the test a data directory of its own with a
 *  fresh debug.log; restores everything when destroyed. */
class OptionsAndDataDir
{
public:
    // The member initializers have run by now, so the old value of fPrintToConsole is already
    // saved when it is changed here.
    OptionsAndDataDir() { fPrintToConsole = false; }
    // The body runs before the members are destroyed, so the options are put back first and dir is
    // destroyed after that.
    ~OptionsAndDataDir()
    {
        mapArgs = mapArgsSaved;
        mapMultiArgs = mapMultiArgsSaved;
        fPrintToConsole = fPrintToConsoleSaved;
    }

    const boost::filesystem::path& Path() const { return dir.Path(); }
    std::string DebugLog() const { return dir.DebugLog(); }

private:
    const std::map<std::string, std::string> mapArgsSaved = mapArgs;
    const std::map<std::string, std::vector<std::string>> mapMultiArgsSaved = mapMultiArgs;
    const bool fPrintToConsoleSaved = fPrintToConsole;
    CTempDataDir dir{"rpc"}; // after the saved maps: it changes -datadir
};


// Strips the Date line, the only part of a response that changes with the clock.
std::string WithoutDate(const std::string& str)
{
    // The pattern stops at the first "\r", so it removes one header line with its line end and
    // leaves the neighbouring headers joined correctly.
    return std::regex_replace(str, std::regex("Date: [^\r]*\r\n"), "");
}

// Writes a self-signed certificate and its key as PEM files.
void MakeCertificate(const boost::filesystem::path& pathCert, const boost::filesystem::path& pathKey)
{
    // A failed ASSERT in this helper leaves the helper and not the calling test, which would then
    // go on without the files.
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    ASSERT_NE(pkey, nullptr);
    X509* x509 = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from 60 seconds ago until 3600 seconds from now, so the current time lies inside the
    // period even at the moment of creation.
    X509_gmtime_adj(X509_getm_notBefore(x509), -60);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, (const unsigned char*)"127.0.0.1", -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed. All fields
    // have to be set before X509_sign, because the signature covers them.
    X509_set_issuer_name(x509, name);
    ASSERT_GT(X509_sign(x509, pkey, EVP_sha256()), 0);
    FILE* file = fopen(pathCert.string().c_str(), "w");
    PEM_write_X509(file, x509);
    fclose(file);
    file = fopen(pathKey.string().c_str(), "w");
    // Without a cipher the key is written unencrypted, so it can be loaded without asking for a
    // passphrase.
    PEM_write_PrivateKey(file, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    fclose(file);
    X509_free(x509);
    EVP_PKEY_free(pkey);
}

} // namespace

// ---------------------------------------------------------------------------
// HTTP framing

TEST(HTTPFraming, ReadHTTPStatus)
{
    struct Case {
        std::string strLine;
        int nStatus;
        int nProto; // -1: left unchanged
    };
    // The status is the number in the second word. A request line has its path there and gives 0,
    // as does the empty word between two blanks. A line with no second word, or one over the
    // length limit, gives 500 and leaves nProto alone.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\n", 200, 1},
        {"POST / HTTP/1.1\r\n", 0, 1},
        {"HTTP/1.0 401 Authorization Required\r\n", 401, 0},
        {"oneword\n", 500, -1},
        {"", 500, -1},
        {"HTTP/1.1  200 OK\n", 0, 1},
        {"HTTP/1.1 200", 200, 1},
        {"GET / HTTP/2.0\n", 0, 0},
        {"HTTP/1.1 " + std::string(MAX_HTTP_LINE_LENGTH, '9') + "\n", 500, -1},
    };
    for (const Case& c : cases) {
        std::istringstream stream(c.strLine);
        // -1 is not a value the parser stores for these lines, so it shows whether nProto was
        // written at all.
        int nProto = -1;
        EXPECT_EQ(ReadHTTPStatus(stream, nProto), c.nStatus) << c.strLine.substr(0, 40);
        EXPECT_EQ(nProto, c.nProto) << c.strLine.substr(0, 40);
    }
}

// Names are trimmed and lower-cased before they are stored, so the second length replaces the
// first and 7 is returned. A line without a colon is skipped, an empty name is kept, and reading
// stops at the empty line, which leaves "After" out.
TEST(HTTPFraming, ReadHTTPHeader)
{
    std::map<std::string, std::string> mapHeaders;
    std::istringstream stream("Content-Length: 5\r\ncontent-length: 7\r\nX-Test :  a b \r\nno colon here\r\n: v\r\n"
                              "\r\nAfter: end\r\n");
    // Starts as true, so the check below fails unless the call itself writes false.
    bool fTooLarge = true;
    EXPECT_EQ(ReadHTTPHeader(stream, mapHeaders, &fTooLarge), 7);
    EXPECT_FALSE(fTooLarge);
    const std::map<std::string, std::string> mapExpected = {{"content-length", "7"}, {"x-test", "a b"}, {"", "v"}};
    EXPECT_EQ(mapHeaders, mapExpected);

    // Content-Length reads like atoi, but saturates instead of overflowing.
    const std::pair<std::string, int> lengths[] = {
        {"12abc", 12}, {"-1", -1}, {"abc", 0}, {"99999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN}};
    for (const auto& length : lengths) {
        std::istringstream s("Content-Length: " + length.first + "\r\n\r\n");
        std::map<std::string, std::string> m;
        EXPECT_EQ(ReadHTTPHeader(s, m), length.second) << length.first;
    }
}

TEST(HTTPFraming, HeaderLimits)
{
    struct Case {
        std::string strHeaders;
        bool fTooLarge;
    };
    std::string strMaxLines, strTooManyLines;
    // Gives exactly the permitted number of lines, with distinct names X-0, X-1 and so on;
    // strTooManyLines has one more.
    for (int i = 0; i < MAX_HTTP_HEADER_LINES; ++i)
        strMaxLines += "X-" + std::to_string(i) + ": v\r\n";
    strTooManyLines = strMaxLines + "X-last: v\r\n";
    // "X-Long: " takes 8 bytes, so MAX_HTTP_LINE_LENGTH - 8 letters make a line of exactly the
    // limit, which passes, and one letter more makes the shortest line that is refused.
    const Case cases[] = {
        {"X-Long: " + std::string(MAX_HTTP_LINE_LENGTH - 8, 'a') + "\n\n", false},
        {"X-Long: " + std::string(MAX_HTTP_LINE_LENGTH - 7, 'a') + "\n\n", true},
        // The "\r" before the "\n" is not part of the line's length.
        {"X-Long: " + std::string(MAX_HTTP_LINE_LENGTH - 8, 'a') + "\r\n\r\n", false},
        {"X-Long: " + std::string(MAX_HTTP_LINE_LENGTH - 7, 'a') + "\r\n\r\n", true},
        {strMaxLines.substr(0, strMaxLines.size() - 1 - std::to_string(MAX_HTTP_HEADER_LINES - 1).size() - 7) + "\r\n", false},
        {strMaxLines + "\r\n", false},
        {strTooManyLines + "\r\n", true},
    };
    for (const Case& c : cases) {
        std::istringstream stream(c.strHeaders);
        std::map<std::string, std::string> mapHeaders;
        // Starts as the opposite of the expected value, so a call that left the flag untouched
        // would fail the case.
        bool fTooLarge = !c.fTooLarge;
        ReadHTTPHeader(stream, mapHeaders, &fTooLarge);
        EXPECT_EQ(fTooLarge, c.fTooLarge) << c.strHeaders.size();
        // The same headers behind a good status line: the 200 that was read has to give way to 500
        // when the headers are too large.
        std::istringstream streamMessage("HTTP/1.1 200 OK\r\n" + c.strHeaders);
        std::string strBody;
        if (c.fTooLarge) {
            EXPECT_EQ(ReadHTTP(streamMessage, mapHeaders, strBody), 500);
        }
    }
}

TEST(HTTPFraming, ConnectionHeaderNormalised)
{
    struct Case {
        const char* pszVersion;
        const char* pszConnection; // nullptr: no header
        const char* pszExpected;
    };
    // The comparison is case-sensitive: "Keep-Alive" is not recognised and falls back to the
    // version's default, which is close for 1.0 and keep-alive for 1.1. In lower case it does keep
    // a 1.0 connection open.
    const Case cases[] = {
        {"1.0", nullptr, "close"},      {"1.1", nullptr, "keep-alive"}, {"1.1", "Keep-Alive", "keep-alive"},
        {"1.0", "Keep-Alive", "close"}, {"1.0", "keep-alive", "keep-alive"}, {"1.1", "close", "close"},
    };
    for (const Case& c : cases) {
        std::string str = std::string("GET / HTTP/") + c.pszVersion + "\r\n";
        if (c.pszConnection) str += std::string("Connection: ") + c.pszConnection + "\r\n";
        std::istringstream stream(str + "\r\n");
        std::map<std::string, std::string> mapHeaders;
        std::string strBody;
        // 0 is the normal result for a request, since the second word of its first line is "/" and
        // not a number.
        EXPECT_EQ(ReadHTTP(stream, mapHeaders, strBody), 0);
        EXPECT_EQ(mapHeaders["connection"], c.pszExpected) << str;
    }
}

TEST(HTTPFraming, BodyLengths)
{
    std::map<std::string, std::string> mapHeaders;
    std::string strBody;
    {
        // 33554432 is 32 * 1024 * 1024, the largest body accepted. The literal and
        // MAX_HTTP_BODY_SIZE have to change together.
        std::istringstream stream("HTTP/1.1 200 OK\r\nContent-Length: 33554432\r\n\r\n" + std::string(MAX_HTTP_BODY_SIZE, 'x'));
        EXPECT_EQ(ReadHTTP(stream, mapHeaders, strBody), 200);
        EXPECT_EQ(strBody.size(), (size_t)MAX_HTTP_BODY_SIZE);
    }
    // One byte over the limit and a negative length are both refused. The map and the body still
    // hold the 32 MiB message from the block above, so the checks also show that ReadHTTP clears
    // its outputs and returns before it fills in "connection".
    for (const char* pszLength : {"33554433", "-1"}) {
        std::istringstream stream(std::string("HTTP/1.1 200 OK\r\nContent-Length: ") + pszLength + "\r\n\r\nabc");
        EXPECT_EQ(ReadHTTP(stream, mapHeaders, strBody), 500) << pszLength;
        EXPECT_EQ(strBody, "");
        EXPECT_EQ(mapHeaders.count("connection"), 0u);
    }
    // A body cut short by the end of the stream keeps its announced length.
    std::istringstream stream("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab");
    EXPECT_EQ(ReadHTTP(stream, mapHeaders, strBody), 200);
    // The length 5 is given because the expected text contains null bytes: two bytes arrived and
    // the other three stay zero.
    EXPECT_EQ(strBody, std::string("ab\0\0\0", 5));
}

TEST(HTTPFraming, Replies)
{
    const std::string strServer = "Server: quorvane-json-rpc/" + FormatFullVersion() + "\r\n";
    EXPECT_EQ(WithoutDate(HTTPReply(200, "x", true)),
              "HTTP/1.1 200 OK\r\nConnection: keep-alive\r\nContent-Length: 1\r\nContent-Type: application/json\r\n" +
                  strServer + "\r\nx");
    EXPECT_EQ(WithoutDate(HTTPReply(404, "", false)),
              "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\nContent-Type: application/json\r\n" +
                  strServer + "\r\n");
    // 302 has no reason phrase in HTTPReply, but the blank after the number is still written.
    EXPECT_EQ(HTTPReply(302, "", false).substr(0, 15), "HTTP/1.1 302 \r\n");
    // The explicit lengths 3 and 7 keep the null byte in both strings; the body has to be copied
    // by its length, not as a C string.
    EXPECT_NE(HTTPReply(200, std::string("a\0b", 3), false).find(std::string("\r\n\r\na\0b", 7)), std::string::npos);

    // A 401 ignores the message and the keep-alive flag. It has a fixed HTML body, says HTTP/1.0
    // and carries no Connection header.
    const std::string str401 = HTTPReply(401, "ignored", true);
    EXPECT_EQ(WithoutDate(str401),
              "HTTP/1.0 401 Authorization Required\r\n" + strServer +
                  "WWW-Authenticate: Basic realm=\"jsonrpc\"\r\nContent-Type: text/html\r\nContent-Length: 296\r\n\r\n"
                  "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\n"
                  "\"http://www.w3.org/TR/1999/REC-html401-19991224/loose.dtd\">\r\n"
                  "<HTML>\r\n<HEAD>\r\n<TITLE>Error</TITLE>\r\n"
                  "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=ISO-8859-1'>\r\n"
                  "</HEAD>\r\n<BODY><H1>401 Unauthorized.</H1></BODY>\r\n</HTML>\r\n");
    // Counts the bytes behind the empty line (4 is the length of "\r\n\r\n") to check that the
    // fixed Content-Length of 296 matches the text really sent. Whoever edits the HTML has to
    // change the number too.
    EXPECT_EQ(str401.size() - str401.find("\r\n\r\n") - 4, 296u);

    // The names have to be the English ones, and the seconds may reach 60 for a leap second.
    EXPECT_TRUE(std::regex_match(rfc1123Time(), std::regex("(Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-3][0-9] "
                                                           "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                                           "[0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-6][0-9] \\+0000")))
        << rfc1123Time();
}

TEST(HTTPFraming, ErrorReplyStatus)
{
    // Two codes have a status of their own, -32601 with 404 and -32600 with 400; the others tried
    // here give 500.
    const std::pair<int, int> cases[] = {{-32601, 404}, {-32600, 400}, {-1, 500}, {-32700, 500}, {-5, 500}};
    for (const auto& c : cases) {
        std::ostringstream stream;
        ErrorReply(stream, JSONRPCError(c.first, "m"), Value(3));
        // "HTTP/1.1 " and three digits make 12 characters.
        EXPECT_EQ(stream.str().substr(0, 12), "HTTP/1.1 " + std::to_string(c.second)) << c.first;
        EXPECT_NE(stream.str().find("Connection: close\r\n"), std::string::npos);
    }
    std::ostringstream stream;
    ErrorReply(stream, JSONRPCError(-32601, "Method not found"), Value(3));
    const std::string strBody = "{\"result\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found\"},\"id\":3}\n";
    // Compares the end of the reply, because the head before it contains the Date line.
    EXPECT_EQ(stream.str().substr(stream.str().size() - strBody.size()), strBody);

    // An error object without an int code still gets an answer.
    std::ostringstream streamOdd;
    Object objOdd;
    objOdd.push_back(Pair("code", Value("x")));
    ErrorReply(streamOdd, objOdd, Value());
    EXPECT_EQ(streamOdd.str().substr(0, 12), "HTTP/1.1 500");
}

TEST(HTTPFraming, HTTPAuthorized)
{
    // The expected credentials are a global that the server uses as well, so the old value is put
    // back after the cases.
    const std::string strSaved = strRPCUserColonPass;
    struct Case {
        std::string strExpected;
        std::string strHeader; // "-": no header
        bool fAuthorized;
    };
    const std::string strGood = EncodeBase64("user:pass");
    // The scheme has to be spelled "Basic" and blanks around the encoded part are ignored. The
    // decoded text has to match in full: one character more, one less or the right text repeated
    // is refused.
    const Case cases[] = {
        {"user:pass", "-", false},
        {"user:pass", "Basic " + strGood, true},
        {"user:pass", "Basic   " + strGood + "  ", true},
        {"user:pass", "basic " + strGood, false},
        {"user:pass", "Bearer " + strGood, false},
        {"user:pass", "Basic " + EncodeBase64("user:pass!"), false},
        {"user:pass", "Basic " + EncodeBase64("user:pas"), false},
        {"user:pass", "Basic " + EncodeBase64("user:pass:user:pass"), false},
        {"user:pass", "Basic !!!", false},
        {":pw", "Basic " + EncodeBase64(":pw"), true},
        {"", "Basic ", true},
        {"", "Basic " + strGood, false},
    };
    for (const Case& c : cases) {
        strRPCUserColonPass = c.strExpected;
        std::map<std::string, std::string> mapHeaders;
        if (c.strHeader != "-") mapHeaders["authorization"] = c.strHeader;
        EXPECT_EQ(HTTPAuthorized(mapHeaders), c.fAuthorized) << c.strExpected << " / " << c.strHeader;
    }
    strRPCUserColonPass = strSaved;
}

TEST(HTTPFraming, ClientAllowed)
{
    OptionsAndDataDir options;
    mapMultiArgs.erase("-rpcallowip");
    struct Case {
        std::vector<std::string> vAllow;
        const char* pszAddress;
        bool fAllowed;
    };
    const Case cases[] = {
        {{}, "127.0.0.1", true},
        {{}, "127.1.2.3", true},
        {{}, "::1", true},
        {{}, "::ffff:127.0.0.1", true},
        {{}, "::127.0.0.1", true},
        {{}, "10.0.0.5", false},
        {{}, "::", false},
        {{}, "::ffff:10.0.0.5", false},
        {{"10.0.0.*"}, "10.0.0.5", true},
        {{"10.0.0.*"}, "::ffff:10.0.0.5", true},
        {{"10.0.0.?"}, "10.0.0.5", true},
        {{"10.0.0.?"}, "10.0.0.50", false},
        {{"192.168.*", "fe80::*"}, "fe80::1", true},
    };
    for (const Case& c : cases) {
        if (c.vAllow.empty())
            mapMultiArgs.erase("-rpcallowip");
        else
            mapMultiArgs["-rpcallowip"] = c.vAllow;
        // Reading an absent option with operator[] would insert it and raise the count by one; the
        // comparison below catches that.
        const size_t nEntries = mapMultiArgs.size();
        EXPECT_EQ(ClientAllowed(boost::asio::ip::make_address(c.pszAddress)), c.fAllowed) << c.pszAddress;
        EXPECT_EQ(mapMultiArgs.size(), nEntries) << "the check must not add options";
    }
}

TEST(HTTPFraming, IdleReadTimesOut)
{
    // A connection whose peer sends nothing fails its read at the deadline instead
    // of holding its thread.
    namespace asio = boost::asio;
    asio::io_context ioAccept;
    // Port 0 lets the system choose a free port, which the client then asks for.
    asio::ip::tcp::acceptor acceptor(ioAccept, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    // The connection completes in the listen queue before accept is called, so a single thread can
    // play both sides.
    RawClient client(acceptor.local_endpoint().port());
    ASSERT_TRUE(client.Connected());

    asio::io_context io;
    asio::ssl::context context(asio::ssl::context::sslv23);
    SSLIOStreamDevice<asio::ip::tcp>::TlsStream tlsStream(io, context);
    acceptor.accept(tlsStream.lowest_layer());
    SSLIOStreamDevice<asio::ip::tcp> device(io, tlsStream, false);
    // The deadline is a fixed point in time, 300 ms from now. The client stays open and silent
    // meanwhile, so the read cannot end by an end of stream instead.
    device.SetDeadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(300));
    char buf[16];
    try {
        device.read(buf, sizeof(buf));
        ADD_FAILURE() << "read returned without data";
    } catch (const boost::system::system_error& e) {
        // The exact code matters: a closed or reset connection would throw as well, but with
        // another error.
        EXPECT_EQ(e.code(), asio::error::timed_out);
    }
}

// ---------------------------------------------------------------------------
// The listener on 127.0.0.1

namespace {

const char* const TEST_USER = "rpctestuser";
const char* const TEST_PASSWORD = "loopback-test-password-0123456789";

// SetUp() leaves the server stopped, so that a test can change options before it calls
// StartRPCThreads(). Client and server share the process, its option maps and its memory.
class RPCServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nPort = FreeLoopbackPort();
        mapArgs["-rpcuser"] = TEST_USER;
        mapArgs["-rpcpassword"] = TEST_PASSWORD;
        mapArgs["-rpcport"] = std::to_string(nPort);
        // The allow list is cleared in both maps so that the loopback default applies, whatever
        // options the test program had before.
        mapArgs.erase("-rpcallowip");
        mapMultiArgs.erase("-rpcallowip");
        mapArgs.erase("-rpcssl");
    }
    // Also runs after a failed ASSERT, and after tests that stopped the server themselves or could
    // not start it, so stopping has to work when nothing is running. The threads end here, before
    // options is destroyed.
    void TearDown() override { StopRPCThreads(); }

    std::string Auth() const { return BasicAuth(TEST_USER, TEST_PASSWORD); }

    // One request on a fresh connection.
    Response Exchange(const std::string& strBody)
    {
        RawClient client(nPort);
        EXPECT_TRUE(client.Connected());
        // The result of Send() is not checked, since the server may answer and close before it has
        // taken everything; the Response tells the outcome. The connection closes when client goes
        // out of scope.
        client.Send(Request(strBody, Auth()));
        return client.Read();
    }

    // Constructed with the fixture and so before SetUp(), which means that the maps are saved
    // before the test options are written.
    OptionsAndDataDir options;
    int nPort = 0;
};

// The resident set of this process in KiB, from /proc.
long ResidentKiB()
{
    // The line looks like "VmRSS:   51200 kB": six characters are skipped, atol passes over the
    // blanks and stops before the unit. The figure covers the client side too, as it runs in this
    // process.
    std::ifstream file("/proc/self/status");
    std::string strLine;
    while (std::getline(file, strLine))
        if (strLine.compare(0, 6, "VmRSS:") == 0) return atol(strLine.c_str() + 6);
    return 0;
}

// Waits (bounded) until the server has n connection threads.
bool WaitForThreads(int n)
{
    // 500 rounds of 10 ms make about five seconds. Polling is needed because connection threads
    // start and end some time after the client's connect or close.
    for (int i = 0; i < 500; ++i) {
        if (RPCConnectionThreadCount() == n) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

TEST_F(RPCServerTest, ServesRequestsAndKeepsConnectionsAlive)
{
    // Taken after SetUp() has written the test options, so a later difference comes from serving.
    const auto mapArgsBefore = mapArgs;
    ASSERT_TRUE(StartRPCThreads());
    // signal returns the previous handler. SIG_IGN here shows that starting the server had already
    // set it, so that a write to a client that has gone fails with an error and does not end the
    // process.
    EXPECT_EQ(signal(SIGPIPE, SIG_IGN), SIG_IGN);

    RawClient client(nPort);
    ASSERT_TRUE(client.Connected());
    // The second round uses the same connection and shows that the first reply really left it
    // open.
    for (int i = 0; i < 2; ++i) {
        client.Send(Request("{\"method\":\"help\",\"params\":[\"stop\"],\"id\":1}", Auth()));
        Response r = client.Read();
        ASSERT_TRUE(r.fOk);
        EXPECT_EQ(r.Status(), 200);
        EXPECT_TRUE(r.HasHeader("Connection: keep-alive"));
        Value reply;
        ASSERT_TRUE(read_string(r.strBody, reply)) << r.strBody;
        const Object& obj = reply.get_obj();
        ASSERT_EQ(obj.size(), 3u);
        EXPECT_EQ(obj[0].name_, "result");
        EXPECT_EQ(obj[0].value_.type(), str_type);
        EXPECT_EQ(obj[1].name_, "error");
        EXPECT_TRUE(obj[1].value_.is_null());
        EXPECT_EQ(write_string(obj[2].value_), "1");
        EXPECT_EQ(r.strBody.back(), '\n');
    }

    // HTTP/1.0 without keep-alive: answered, then closed.
    RawClient client10(nPort);
    client10.Send(Request("{\"method\":\"help\",\"id\":2}", Auth(), "1.0"));
    Response r = client10.Read();
    EXPECT_EQ(r.Status(), 200);
    EXPECT_TRUE(r.HasHeader("Connection: close"));
    // The whole reply has been read by now, so the next receive meets the end of the stream.
    EXPECT_TRUE(client10.PeerClosed());

    client.Close();
    StopRPCThreads();
    EXPECT_EQ(mapArgs, mapArgsBefore) << "serving must not add options";
}

TEST_F(RPCServerTest, RepliesByRequestBody)
{
    ASSERT_TRUE(StartRPCThreads());
    struct Case {
        std::string strBody;
        int nStatus;
        std::string strReply; // empty: checked below
    };
    // When the body cannot be parsed its id is unknown and comes back as null. Text behind a
    // complete object is ignored. In a batch each entry has its own result or error, even the bare
    // 5, and the status stays 200.
    const Case cases[] = {
        {"{\"method\":\"nosuch\",\"params\":[],\"id\":3}", 404,
         "{\"result\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found\"},\"id\":3}\n"},
        {"{", 500, "{\"result\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"},\"id\":null}\n"},
        {"5", 500, "{\"result\":null,\"error\":{\"code\":-32700,\"message\":\"Top-level object parse error\"},\"id\":null}\n"},
        {"{\"id\":7,\"method\":5}", 400,
         "{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Method must be a string\"},\"id\":7}\n"},
        {"[]", 200, "[]\n"},
        {"{\"method\":\"help\",\"params\":[\"nosuch\"],\"id\":4} trailing text", 200,
         "{\"result\":\"help: unknown command: nosuch\",\"error\":null,\"id\":4}\n"},
        {"[{\"method\":\"help\",\"params\":[\"nosuch\"],\"id\":1},5,{\"method\":\"nosuch\",\"id\":2}]", 200,
         "[{\"result\":\"help: unknown command: nosuch\",\"error\":null,\"id\":1},"
         "{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Invalid Request object\"},\"id\":null},"
         "{\"result\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found\"},\"id\":2}]\n"},
    };
    for (const Case& c : cases) {
        // Each case needs a connection of its own, because the server closes it after an error
        // reply.
        RawClient client(nPort);
        client.Send(Request(c.strBody, Auth()));
        Response r = client.Read();
        ASSERT_TRUE(r.fOk) << c.strBody;
        EXPECT_EQ(r.Status(), c.nStatus) << c.strBody;
        EXPECT_EQ(r.strBody, c.strReply) << c.strBody;
        // Error replies end the connection; successes keep it.
        if (c.nStatus != 200) {
            // Checked for errors alone: on a connection that is kept, PeerClosed() would sit out
            // the client's ten-second time-out.
            EXPECT_TRUE(client.PeerClosed()) << c.strBody;
        }
    }
}

TEST_F(RPCServerTest, RefusesWrongCredentials)
{
    ASSERT_TRUE(StartRPCThreads());
    const std::string strLogLine = "ThreadRPCServer incorrect password attempt from 127.0.0.1\n";

    // Without an authorization header: 401 and no log line.
    {
        RawClient client(nPort);
        client.Send(Request("{\"method\":\"help\",\"id\":1}", ""));
        Response r = client.Read();
        ASSERT_TRUE(r.fOk);
        // strHead ends with the line end of its last header, so one more "\r\n" restores the empty
        // line and the comparison covers the full text as sent.
        EXPECT_EQ(WithoutDate(r.strHead + "\r\n" + r.strBody), WithoutDate(HTTPReply(401, "", false)));
        EXPECT_TRUE(client.PeerClosed());
    }
    EXPECT_EQ(options.DebugLog().find(strLogLine), std::string::npos);

    // A wrong password: the same 401 and the log line with the client's address.
    RawClient client(nPort);
    client.Send(Request("{\"method\":\"help\",\"id\":1}", BasicAuth(TEST_USER, "wrong")));
    Response r = client.Read();
    ASSERT_TRUE(r.fOk);
    EXPECT_EQ(WithoutDate(r.strHead + "\r\n" + r.strBody), WithoutDate(HTTPReply(401, "", false)));
    // Waits until the server has finished with the connection before the log is read.
    EXPECT_TRUE(client.PeerClosed());
    const std::string strLog = options.DebugLog();
    EXPECT_NE(strLog.find(strLogLine), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("\"method\""), std::string::npos) << "request bodies are not logged";
}

TEST_F(RPCServerTest, ChecksAuthorizationBeforeTheBody)
{
    ASSERT_TRUE(StartRPCThreads());
    // A client without the password that announces the largest body gets its 401
    // at once; the server neither waits for nor allocates the body.
    RawClient client(nPort, 5);
    // The announced length is just within the limit, so the refusal comes from the missing
    // password. No body follows: a server that waited for it would run into the client's 5 second
    // time-out and Status() would be 0.
    client.Send("POST / HTTP/1.1\r\nContent-Length: 33554432\r\n\r\n");
    Response r = client.Read();
    ASSERT_TRUE(r.fOk);
    EXPECT_EQ(r.Status(), 401);

    // Over-long and too many header lines are refused before authorization too.
    RawClient clientLong(nPort, 5);
    // The eight bytes of "X-Long: " put this line over the limit. No password is sent, so 400
    // instead of 401 shows that the limits are checked first.
    clientLong.Send("POST / HTTP/1.1\r\nX-Long: " + std::string(MAX_HTTP_LINE_LENGTH, 'a') + "\r\n\r\n");
    EXPECT_EQ(clientLong.Read().Status(), 400);
    std::string strMany = "POST / HTTP/1.1\r\n";
    // The "<=" sends one line more than allowed. All have the same name, so it is lines that are
    // counted and not distinct headers.
    for (int i = 0; i <= MAX_HTTP_HEADER_LINES; ++i)
        strMany += "X: " + std::to_string(i) + "\r\n";
    RawClient clientMany(nPort, 5);
    clientMany.Send(strMany + "\r\n");
    EXPECT_EQ(clientMany.Read().Status(), 400);

    // An authorized body over the limit is not read: -32700 Parse error.
    RawClient clientBig(nPort, 5);
    // The password is right, so this gets past authorization and is refused for its length, one
    // byte over the limit.
    clientBig.Send("POST / HTTP/1.1\r\nAuthorization: " + Auth() + "\r\nContent-Length: 33554433\r\n\r\n");
    Response rBig = clientBig.Read();
    EXPECT_EQ(rBig.Status(), 500);
    EXPECT_EQ(rBig.strBody, "{\"result\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"},\"id\":null}\n");
}

TEST_F(RPCServerTest, LongRequestLineGetsBadRequest)
{
    ASSERT_TRUE(StartRPCThreads());
    // The first line up to its "\r\n" is held to the limit of a header line: one
    // of exactly the limit is read (and, without a password, refused with 401),
    // one byte more is answered 400 and the connection closed.
    const std::string strStart = "POST /", strEnd = " HTTP/1.1";
    const struct {
        size_t nLineLength;
        int nStatus;
    } cases[] = {{MAX_HTTP_LINE_LENGTH, 401}, {MAX_HTTP_LINE_LENGTH + 1, 400}, {4 * MAX_HTTP_LINE_LENGTH, 400}};
    for (const auto& c : cases) {
        RawClient client(nPort, 5);
        // Fills the line up to the wanted length: "POST /" is 6 bytes and " HTTP/1.1" is 9, so the
        // path gets nLineLength - 15 letters.
        const std::string strPath(c.nLineLength - strStart.size() - strEnd.size(), 'a');
        client.Send(strStart + strPath + strEnd + "\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\n\r\n");
        Response r = client.Read();
        ASSERT_TRUE(r.fOk) << c.nLineLength;
        EXPECT_EQ(r.Status(), c.nStatus) << c.nLineLength;
        EXPECT_TRUE(client.PeerClosed()) << c.nLineLength;
    }
    // The refusals must not have harmed the listener: an ordinary request is still answered.
    EXPECT_EQ(Exchange("{\"method\":\"help\",\"id\":1}").Status(), 200);
}

TEST_F(RPCServerTest, BatchesAreBoundedAndLoggedAsOneLine)
{
    ASSERT_TRUE(StartRPCThreads());
    // Batch(3, "c") gives "[c,c,c]".
    auto Batch = [](size_t nCalls, const std::string& strCall) {
        std::string str = "[";
        for (size_t i = 0; i < nCalls; ++i) str += (i ? "," : "") + strCall;
        return str + "]";
    };

    // The most calls a batch may hold are all run, and logged as one line.
    Response r = Exchange(Batch(MAX_RPC_BATCH_CALLS, "{\"method\":\"help\",\"params\":[\"stop\"],\"id\":1}"));
    ASSERT_TRUE(r.fOk);
    EXPECT_EQ(r.Status(), 200);
    Value reply;
    ASSERT_TRUE(read_string(r.strBody, reply));
    EXPECT_EQ(reply.get_array().size(), MAX_RPC_BATCH_CALLS);
    std::string strLog = options.DebugLog();
    EXPECT_NE(strLog.find(strprintf("ThreadRPCServer batch of %u calls, methods=help\n", (unsigned int)MAX_RPC_BATCH_CALLS)),
              std::string::npos);
    // "method=help" is not contained in "methods=help", so this finds the line of a single call
    // and not the batch line above.
    EXPECT_EQ(strLog.find("method=help"), std::string::npos) << "no line per call";

    // A body of two million calls is refused whole before it is read: no
    // parsed copy of it, no reply per call and no log line per call.
    const std::string strHuge = Batch(2000000, "{\"method\":\"x\"}");
    // Measured after strHuge has been built, so its own 30 MB do not count as growth.
    const long nResidentBefore = ResidentKiB();
    // Each call is 14 bytes and a comma, 30,000,001 bytes in all. That has to stay within the body
    // limit, or the refusal would be for size and not for the number of calls.
    ASSERT_LE(strHuge.size(), (size_t)MAX_HTTP_BODY_SIZE);
    Response rHuge = Exchange(strHuge);
    ASSERT_TRUE(rHuge.fOk);
    EXPECT_EQ(rHuge.Status(), 400);
    EXPECT_EQ(rHuge.strBody, strprintf("{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Batch of more than %u calls\"},"
                                       "\"id\":null}\n",
                                       (unsigned int)MAX_RPC_BATCH_CALLS));
    // The request sent and the body read, a few times the text; reading the
    // calls would take more than ten times, answering each one far more.
    EXPECT_LT(ResidentKiB() - nResidentBefore, 200 * 1024);
    EXPECT_EQ(options.DebugLog().size(), strLog.size()) << "nothing logged for a refused batch";

    // One call more than the limit is refused as well.
    EXPECT_EQ(Exchange(Batch(MAX_RPC_BATCH_CALLS + 1, "{\"method\":\"help\",\"id\":1}")).Status(), 400);
}

TEST_F(RPCServerTest, CapsConnectionThreads)
{
    ASSERT_TRUE(StartRPCThreads());
    // Slots held by connections without an authorized head are given up, the
    // oldest first, to a new client.
    std::vector<std::unique_ptr<RawClient>> vIdle;
    for (int i = 0; i < MAX_RPC_CONNECTION_THREADS; ++i) {
        vIdle.emplace_back(new RawClient(nPort));
        ASSERT_TRUE(vIdle.back()->Connected());
        // Waiting after each connection makes the server take them up in order, so that
        // vIdle.front() is certain to be the oldest.
        ASSERT_TRUE(WaitForThreads(i + 1));
    }
    RawClient clientNew(nPort);
    clientNew.Send(Request("{\"method\":\"help\",\"id\":1}", Auth()));
    EXPECT_EQ(clientNew.Read().Status(), 200);
    EXPECT_TRUE(vIdle.front()->PeerClosed());
    vIdle.clear();
    // One thread is left, that of clientNew, whose connection was kept open after its reply.
    ASSERT_TRUE(WaitForThreads(1));
    clientNew.Close();
    ASSERT_TRUE(WaitForThreads(0));

    // Slots held by authorized requests are kept: one more is answered 503 and
    // closed, not queued.
    std::vector<std::unique_ptr<RawClient>> vBusy;
    for (int i = 0; i < MAX_RPC_CONNECTION_THREADS; ++i) {
        vBusy.emplace_back(new RawClient(nPort));
        // The head is complete and authorized, but one byte of the 100 announced is sent, so each
        // thread stays busy waiting for the rest.
        vBusy.back()->Send("POST / HTTP/1.1\r\nAuthorization: " + Auth() + "\r\nContent-Length: 100\r\n\r\n{");
    }
    ASSERT_TRUE(WaitForThreads(MAX_RPC_CONNECTION_THREADS));
    // A thread counts from its start, before it has read the head. Until then its slot could be
    // given up like an idle one, and the extra client would get 200 instead of 503.
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // their heads are read
    RawClient clientExtra(nPort);
    clientExtra.Send(Request("{\"method\":\"help\",\"id\":1}", Auth()));
    Response r = clientExtra.Read();
    ASSERT_TRUE(r.fOk);
    EXPECT_EQ(r.Status(), 503);
    EXPECT_TRUE(clientExtra.PeerClosed());
    EXPECT_EQ(RPCConnectionThreadCount(), MAX_RPC_CONNECTION_THREADS);

    vBusy.clear();
    ASSERT_TRUE(WaitForThreads(0));
    EXPECT_EQ(Exchange("{\"method\":\"help\",\"id\":1}").Status(), 200);
}

TEST_F(RPCServerTest, IdleConnectionsCannotLockOutAuthorizedCallers)
{
    ASSERT_TRUE(StartRPCThreads());
    // More idle connections than slots, each reopened as soon as it closes, for
    // as long as the legitimate calls go on.
    const int IDLE_CLIENTS = MAX_RPC_CONNECTION_THREADS + 6, CALLS = 20;
    std::atomic<bool> fDone{false};
    std::atomic<int> nReopened{0};
    std::vector<std::thread> vThreads;
    for (int i = 0; i < IDLE_CLIENTS; ++i) {
        vThreads.emplace_back([&]() {
            // The bound of 1000 rounds ends the thread even if fDone were not set.
            for (int n = 0; n < 1000 && !fDone; ++n) {
                // With a time-out of one second PeerClosed() returns regularly, so the thread
                // notices fDone and join does not wait much longer than that.
                RawClient client(nPort, 1);
                while (!fDone && !client.PeerClosed()) {}
                ++nReopened;
            }
        });
    }
    // Gives the idle clients time to take the slots before the first real call.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int nAnswered = 0;
    for (int i = 0; i < CALLS; ++i) {
        if (Exchange("{\"method\":\"help\",\"id\":1}").Status() == 200) ++nAnswered;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    fDone = true;
    for (std::thread& thread : vThreads) thread.join();
    std::fprintf(stderr, "%d of %d calls answered beside %d idle connections (%d reopened)\n", nAnswered, CALLS,
                 IDLE_CLIENTS, nReopened.load());
    EXPECT_EQ(nAnswered, CALLS);
}

TEST_F(RPCServerTest, HeadAndBodyThatDoNotComeFreeTheirThreads)
{
    ASSERT_TRUE(StartRPCThreads());
    const std::string strAuthorized = "POST / HTTP/1.1\r\nAuthorization: " + Auth() + "\r\n";
    const std::string vSent[] = {
        "",                                                  // nothing at all
        "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n",             // a head that stops
        strAuthorized + "Content-Length: 1000\r\n\r\n{",    // a body that stops
        Request("{\"method\":\"help\",\"id\":1}", Auth()), // a keep-alive connection left idle after its reply
    };
    std::vector<std::unique_ptr<RawClient>> vClients;
    for (const std::string& str : vSent) {
        // The client waits three seconds longer than the server's head time-out, so it is the
        // server that ends the connection and not the client that gives up.
        vClients.emplace_back(new RawClient(nPort, RPC_HEAD_TIMEOUT_SECONDS + 3));
        vClients.back()->Send(str);
    }
    const auto tStart = std::chrono::steady_clock::now();
    for (size_t i = 0; i < vClients.size(); ++i) {
        // The last client is sent a reply, which has to be read first; otherwise PeerClosed()
        // would take its first byte and report an open connection.
        if (i == 3) vClients[i]->Read();
        EXPECT_TRUE(vClients[i]->PeerClosed()) << i;
    }
    const auto nSeconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - tStart).count();
    // The four waits run at the same time, so together they last about one head time-out and not
    // four.
    EXPECT_LE(nSeconds, RPC_HEAD_TIMEOUT_SECONDS + 2);
    EXPECT_TRUE(WaitForThreads(0));
}

TEST_F(RPCServerTest, StopDoesNotWaitForClientsThatDoNotRead)
{
    ASSERT_TRUE(StartRPCThreads());
    // Batches whose replies are far larger than the socket buffers, sent one after
    // another on each connection and never read.
    std::string strBatch = "[";
    for (size_t i = 0; i < MAX_RPC_BATCH_CALLS; ++i) strBatch += std::string(i ? "," : "") + "{\"method\":\"help\",\"id\":1}";
    strBatch += "]";
    const int nSmallBuffer = 4096;
    std::vector<std::unique_ptr<RawClient>> vClients;
    for (int i = 0; i < 3; ++i) {
        vClients.emplace_back(new RawClient(nPort));
        // A small receive buffer fills at once, and the server's write then blocks.
        vClients.back()->SetReceiveBuffer(nSmallBuffer);
        for (int n = 0; n < 5; ++n) vClients.back()->Send(Request(strBatch, Auth()));
    }
    // Leaves the server time to run the batches and get stuck in its writes; a stop before that
    // would prove nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const auto tStart = std::chrono::steady_clock::now();
    // The clients stay open and unread during the stop, so the server has to break off the blocked
    // writes by itself.
    StopRPCThreads();
    const auto nMillis = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - tStart).count();
    std::fprintf(stderr, "stop with three unread replies took %lld ms\n", (long long)nMillis);
    // A stop that waited for any of the blocked writes would last at least
    // their time-out.
    EXPECT_LT(nMillis, RPC_IO_TIMEOUT_SECONDS * 1000);
    EXPECT_EQ(RPCConnectionThreadCount(), 0);
}

TEST_F(RPCServerTest, RequestValuesAreBounded)
{
    ASSERT_TRUE(StartRPCThreads());
    // {"method":"help","params":[0,...],"id":1} builds as many values as it has
    // zeros plus six.
    auto HelpWithZeros = [](size_t nZeros) {
        std::string str = "{\"method\":\"help\",\"params\":[";
        for (size_t i = 0; i < nZeros; ++i) str += i ? ",0" : "0";
        return str + "],\"id\":1}";
    };
    const std::string strRefused = "Request of more than " + std::to_string(MAX_RPC_REQUEST_VALUES) + " values";
    // Zeros plus six: MAX_RPC_REQUEST_VALUES - 6 zeros give exactly the limit and pass, one zero
    // more is refused.
    const struct {
        size_t nZeros;
        bool fRefused;
    } cases[] = {{MAX_RPC_REQUEST_VALUES - 6, false}, {MAX_RPC_REQUEST_VALUES - 5, true}};
    for (const auto& c : cases) {
        Response r = Exchange(HelpWithZeros(c.nZeros));
        // Looks for the refusal text and not at the status, because a help call with this many
        // parameters fails anyway, with its usage message.
        EXPECT_EQ(r.strBody.find(strRefused) != std::string::npos, c.fRefused) << c.nZeros << r.strBody.substr(0, 200);
    }

    // What a body of empty objects costs: before, 33 times its size.
    std::string strObjects = "{\"method\":\"help\",\"params\":[";
    // Two bytes and a comma per object make a body of 6,000,035 bytes, far below the body limit,
    // so it is refused for its number of values.
    const size_t nObjects = 2000000;
    for (size_t i = 0; i < nObjects; ++i) strObjects += i ? ",{}" : "{}";
    strObjects += "],\"id\":1}";
    const long nResidentBefore = ResidentKiB();
    Response r = Exchange(strObjects);
    const long nGrowthKiB = ResidentKiB() - nResidentBefore;
    std::fprintf(stderr, "a body of %zu bytes of empty objects: resident size grew by %ld KiB\n", strObjects.size(),
                 nGrowthKiB);
    EXPECT_NE(r.strBody.find(strRefused), std::string::npos) << r.strBody.substr(0, 200);
    // 20 * 6 * 1024 KiB is 120 MiB, about twenty times the body. That leaves room for the copies
    // of the text on both sides, but not for a parsed form of all the objects.
    EXPECT_LT(nGrowthKiB, 20 * 6 * 1024);
}

TEST_F(RPCServerTest, StopClosesEveryConnection)
{
    ASSERT_TRUE(StartRPCThreads());
    RawClient clientIdle(nPort, 5);
    clientIdle.Send(Request("{\"method\":\"help\",\"id\":1}", Auth()));
    ASSERT_EQ(clientIdle.Read().Status(), 200);
    RawClient clientSlow(nPort, 5);
    // Stops in the middle of a header name, so this thread is waiting for the rest of the head;
    // the other two wait for a next request and for a body.
    clientSlow.Send("POST / HTTP/1.1\r\nAuthoriz");
    RawClient clientBody(nPort, 5);
    clientBody.Send("POST / HTTP/1.1\r\nAuthorization: " + Auth() + "\r\nContent-Length: 1000\r\n\r\n{");
    // All three need a thread before the stop, or a connection not yet accepted would be tested in
    // place of the intended state.
    ASSERT_TRUE(WaitForThreads(3));

    StopRPCThreads();
    EXPECT_EQ(RPCConnectionThreadCount(), 0);
    EXPECT_TRUE(clientIdle.PeerClosed());
    EXPECT_TRUE(clientSlow.PeerClosed());
    EXPECT_TRUE(clientBody.PeerClosed());
    EXPECT_FALSE(RawClient(nPort).Connected());

    // The server can start again on the same port.
    ASSERT_TRUE(StartRPCThreads());
    EXPECT_EQ(Exchange("{\"method\":\"help\",\"id\":1}").Status(), 200);
}

TEST_F(RPCServerTest, RefusesToServeWithoutUsablePassword)
{
    std::vector<std::string> vMessages;
    // The slot refers to the local vMessages; the scoped connection removes it when the test ends,
    // even after a failed ASSERT.
    boost::signals2::scoped_connection conn = uiInterface.ThreadSafeMessageBox.connect(
        [&vMessages](const std::string& strMessage, const std::string& strCaption, int nStyle) {
            vMessages.push_back(strMessage);
            EXPECT_EQ(strCaption, "Error");
            EXPECT_EQ(nStyle, 0x40004 | CClientUIInterface::MSG_SECRET);
        });
    // Without this handler nothing here would write message boxes to the log, and the check for
    // the password in the log would have no meaning.
    noui_connect(); // the console front end logs message boxes, except secret ones
    // The second value is the user name itself: a password equal to it is refused.
    for (const char* pszPassword : {"", TEST_USER}) {
        mapArgs["-rpcpassword"] = pszPassword;
        vMessages.clear();
        EXPECT_FALSE(StartRPCThreads()) << pszPassword;
        EXPECT_FALSE(RawClient(nPort).Connected());
        ASSERT_EQ(vMessages.size(), 1u);
        std::smatch match;
        ASSERT_TRUE(std::regex_search(vMessages[0], match, std::regex("\nrpcpassword=([1-9A-HJ-NP-Za-km-z]{40,})\n")))
            << vMessages[0];
        EXPECT_EQ(vMessages[0].substr(0, 49), "To use quorvaned, you must set a rpcpassword in t");
        // The suggested password is for the user's eyes only.
        EXPECT_EQ(options.DebugLog().find(match[1].str()), std::string::npos);
    }
    // noui_connect() keeps no scoped connections, so its handlers are removed by hand; otherwise
    // they would stay attached for the tests that follow.
    uiInterface.ThreadSafeMessageBox.disconnect(&noui_ThreadSafeMessageBox);
    uiInterface.ThreadSafeAskFee.disconnect(&noui_ThreadSafeAskFee);
}

TEST_F(RPCServerTest, ListenerFailureEndsRPCServiceOnly)
{
    // A certificate file that cannot be loaded throws inside the listener: it is
    // logged and the server does not start, but the process lives on.
    mapArgs["-rpcssl"] = "1";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the server loads it.
    std::ofstream((options.Path() / "server.cert").string()) << "not a certificate\n";
    EXPECT_FALSE(StartRPCThreads());
    const std::string strLog = options.DebugLog();
    EXPECT_NE(strLog.find("ThreadRPCServer()"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("ThreadRPCServer exited\n"), std::string::npos) << strLog;
    EXPECT_FALSE(RawClient(nPort).Connected());
}

TEST_F(RPCServerTest, ServesOverTls)
{
    // No option names these files: they are found under their default names in the data directory.
    // They have to exist before the start, which loads them.
    MakeCertificate(options.Path() / "server.cert", options.Path() / "server.pem");
    mapArgs["-rpcssl"] = "1";
    ASSERT_TRUE(StartRPCThreads());

    // CallRPC is given no port, password or TLS setting; it takes them from the same option maps
    // as the server.
    Object reply = CallRPC("help", Array{Value("nosuch")});
    EXPECT_EQ(write_string(Value(reply)), "{\"result\":\"help: unknown command: nosuch\",\"error\":null,\"id\":1}");

    // Plain HTTP gets no JSON answer from a TLS server.
    RawClient client(nPort, 5);
    client.Send(Request("{\"method\":\"help\",\"id\":1}", Auth()));
    // Without a complete HTTP head before the close or the time-out, Read() leaves fOk false.
    EXPECT_FALSE(client.Read().fOk);
}

TEST_F(RPCServerTest, CommandLineClientStopsTheServer)
{
    ASSERT_TRUE(StartRPCThreads());
    int nQueued = 0;
    // The slot just counts the requests to shut down, so the server goes on answering the cases
    // after "stop".
    boost::signals2::scoped_connection conn = uiInterface.QueueShutdown.connect([&nQueued]() { ++nQueued; });
    struct Case {
        std::vector<const char*> vArgs;
        int nRet;
        std::string strOut, strErr;
    };
    // An error object from the server returns its code without the sign, so -32601 gives 32601 and
    // -1 gives 1. Failures without such an object, like a parameter of the wrong type or a failed
    // authorization, return 87. Options before the command are skipped.
    const Case cases[] = {
        {{"quorvaned", "-rpcssl=0", "stop"}, 0, "Quorvane server stopping\n", ""},
        {{"quorvaned", "nosuch"}, 32601, "", "error: {\"code\":-32601,\"message\":\"Method not found\"}\n"},
        {{"quorvaned", "help", "1", "2"}, 1, "", "error: {\"code\":-1,\"message\":\"help [command]\\nList commands, or get help for a command.\"}\n"},
        {{"quorvaned", "stop", "5"}, 87, "", "error: value is type int, expected bool\n"},
    };
    for (const Case& c : cases) {
        std::vector<char*> vArgv;
        for (const char* psz : c.vArgs)
            vArgv.push_back(const_cast<char*>(psz));
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int nRet = CommandLineRPC((int)vArgv.size(), vArgv.data());
        // Both captures are collected before the checks, so that the message of a failed check is
        // not swallowed.
        std::string strOut = testing::internal::GetCapturedStdout();
        std::string strErr = testing::internal::GetCapturedStderr();
        EXPECT_EQ(nRet, c.nRet) << c.vArgs.back();
        EXPECT_EQ(strOut, c.strOut) << c.vArgs.back();
        EXPECT_EQ(strErr, c.strErr) << c.vArgs.back();
    }
    // "stop" succeeds once; the call with the wrong parameter type must not queue a shutdown.
    EXPECT_EQ(nQueued, 1);

    // Changes the password for the client alone: the running server goes on using the one it was
    // started with, so the two no longer match.
    mapArgs["-rpcpassword"] = "wrong";
    std::vector<char*> vArgv = {const_cast<char*>("quorvaned"), const_cast<char*>("help")};
    testing::internal::CaptureStderr();
    EXPECT_EQ(CommandLineRPC(2, vArgv.data()), 87);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: incorrect rpcuser or rpcpassword (authorization failed)\n");
}

TEST_F(RPCServerTest, LoadOnLoopback)
{
    // Bounded load: well-behaved clients on keep-alive connections, while slow
    // clients hold connections with unfinished headers and others send oversize
    // bodies. Every well-behaved request must be answered.
    ASSERT_TRUE(StartRPCThreads());
    const long nResidentBefore = ResidentKiB();
    const int SLOW_CLIENTS = 16, GOOD_CLIENTS = 16, REQUESTS_EACH = 25, OVERSIZE_CLIENTS = 8;

    std::vector<std::unique_ptr<RawClient>> vSlow;
    for (int i = 0; i < SLOW_CLIENTS; ++i) {
        vSlow.emplace_back(new RawClient(nPort, 5));
        // The last header line is left open, so each of these threads waits for the rest of its
        // head. The load has to be over before their head time-out, and up to 16 + 16 + 8 = 40
        // connections have to fit under the thread cap, or the slow ones would be dropped.
        vSlow.back()->Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ");
    }

    std::atomic<int> nAnswered{0}, nOversizeRefused{0};
    std::vector<std::thread> vThreads;
    for (int i = 0; i < OVERSIZE_CLIENTS; ++i) {
        // i is captured by value because the loop goes on while the thread runs; the rest may be
        // references, as the threads are joined before those variables go away.
        vThreads.emplace_back([&, i]() {
            RawClient client(nPort, 10);
            // Half without the password, half with it and a length over the limit;
            // both send a megabyte that the server must not keep.
            std::string strHead = "POST / HTTP/1.1\r\n";
            // Odd clients send the password and a length of 40000000, over the limit, and expect
            // 500. Even ones send no password and a length just within it, and expect 401.
            if (i % 2) strHead += "Authorization: " + Auth() + "\r\n";
            strHead += std::string("Content-Length: ") + (i % 2 ? "40000000" : "33554432") + "\r\n\r\n";
            client.Send(strHead);
            // The result is ignored, since the server may have answered and closed before the
            // megabyte is through.
            client.Send(std::string(1 << 20, '['));
            Response r = client.Read();
            if (r.fOk && r.Status() == (i % 2 ? 500 : 401)) ++nOversizeRefused;
        });
    }
    for (int i = 0; i < GOOD_CLIENTS; ++i) {
        vThreads.emplace_back([&]() {
            RawClient client(nPort, 10);
            for (int n = 0; n < REQUESTS_EACH; ++n) {
                // An early return leaves nAnswered short, and the total check after the join
                // reports it.
                if (!client.Send(Request("{\"method\":\"help\",\"params\":[\"stop\"],\"id\":" + std::to_string(n) + "}", Auth()))) return;
                Response r = client.Read();
                if (!r.fOk || r.Status() != 200) return;
                ++nAnswered;
            }
        });
    }
    for (std::thread& thread : vThreads)
        thread.join();
    EXPECT_EQ(nAnswered, GOOD_CLIENTS * REQUESTS_EACH);
    EXPECT_EQ(nOversizeRefused, OVERSIZE_CLIENTS);
    // The slow clients still hold their threads, and nothing else is left; no
    // announced body has been allocated.
    EXPECT_TRUE(WaitForThreads(SLOW_CLIENTS));
    // The four clients without a password announce 32 MiB each, so allocating their bodies alone
    // would already reach this bound of 128 MiB.
    EXPECT_LT(ResidentKiB() - nResidentBefore, 128 * 1024);

    StopRPCThreads();
    EXPECT_EQ(RPCConnectionThreadCount(), 0);
    for (auto& client : vSlow)
        EXPECT_TRUE(client->PeerClosed());
}
