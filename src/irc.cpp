// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "irc.h"

#include "addrman.h"
#include "base58.h"
#include "endpoints.h"
#include "net.h"
#include "util.h"

#include <cinttypes>
#include <cstring>
#include <vector>

// Finds peers over an IRC channel: a node joins under a nickname that encodes its own IPv4 address
// and port, and decodes the nicknames of the other members into the address manager. ThreadIRCSeed
// runs the connect loop in ThreadIRCSeed2; each pass connects, registers a name, corrects it to
// the address the server sees, joins, then hands channel lines to ProcessChannelLine until reading
// fails or the node stops. Reads go through RecvLineIRC, so pings are answered at each stage. The
// waits between passes carry over from one pass to the next.
std::atomic<int> nGotIRCAddresses(0);

namespace {

/** The IRC server's port, when its endpoint names none. */
const int IRC_PORT = 6667;
/** A server sends something (at least its pings) within this time, or the
 *  connection counts as lost. */
const int IRC_READ_TIMEOUT_SECONDS = 10 * 60;

// A failed send shows as the next read failing.
void Send(SOCKET hSocket, const std::string& strSend)
{
    if (strSend.compare(0, 4, "PONG") != 0) OutputDebugStringF("IRC SENDING: %s\n", strSend.c_str());
    // Nothing is appended here, so each caller ends its command with '\r' itself.
    SendAll(hSocket, strSend.data(), strSend.size());
}

// RecvLine that answers the server's pings on the way.
bool RecvLineIRC(SOCKET hSocket, std::string& strLine)
{
    while (true) {
        if (!RecvLine(hSocket, strLine, IRC_READ_TIMEOUT_SECONDS)) return false;
        // Shutdown looks like a failed read to the callers, which makes their loops end the same
        // way for both.
        if (fShutdown) return false;
        std::vector<std::string> vWords;
        ParseString(strLine, ' ', vWords);
        if (!vWords.empty() && vWords[0] == "PING") {
            // "PING token" becomes "PONG token": one changed letter is enough, and the rest of the
            // line goes back as it came.
            strLine[1] = 'O';
            strLine += '\r';
            Send(hSocket, strLine);
            continue;
        }
        return true;
    }
}

// 1 to 4 for the first of the texts a line contains; 0 when reading fails.
int RecvUntil(SOCKET hSocket, const char* psz1, const char* psz2 = nullptr, const char* psz3 = nullptr,
              const char* psz4 = nullptr)
{
    const char* vpsz[] = {psz1, psz2, psz3, psz4};
    std::string strLine;
    while (true) {
        if (!RecvLineIRC(hSocket, strLine)) return 0;
        OutputDebugStringF("IRC %s\n", strLine.c_str());
        // Texts are tested in argument order, so a line containing two of them yields the lower
        // number. Arguments left at nullptr are skipped.
        for (int i = 0; i < 4; i++)
            if (vpsz[i] && strLine.find(vpsz[i]) != std::string::npos) return i + 1;
    }
}

// The next line whose second word is pszCode.
bool RecvCodeLine(SOCKET hSocket, const char* pszCode, std::string& strRet)
{
    strRet.clear();
    while (true) {
        std::string strLine;
        if (!RecvLineIRC(hSocket, strLine)) return false;
        std::vector<std::string> vWords;
        ParseString(strLine, ' ', vWords);
        // Lines with another code are dropped for good, so channel traffic arriving during this
        // wait would be lost; the JOIN is therefore sent only after this exchange.
        if (vWords.size() >= 2 && vWords[1] == pszCode) {
            OutputDebugStringF("IRC %s\n", strLine.c_str());
            strRet = strLine;
            return true;
        }
    }
}

// This node's address as the server sees it, from its USERHOST answer.
bool GetIPFromIRC(SOCKET hSocket, const std::string& strMyName, CNetAddr& ipRet)
{
    Send(hSocket, strprintf("USERHOST %s\r", strMyName.c_str()));
    std::string strLine;
    if (!RecvCodeLine(hSocket, "302", strLine)) return false;
    std::vector<std::string> vWords;
    ParseString(strLine, ' ', vWords);
    if (vWords.size() < 4) return false;
    const std::string& strWord = vWords[3];
    const size_t nAt = strWord.rfind('@');
    if (nAt == std::string::npos) return false;
    const std::string strHost = strWord.substr(nAt + 1);
    OutputDebugStringF("GetIPFromIRC() got userhost %s\n", strHost.c_str());
    // The server's text is taken as digits only: it never makes this node look
    // a name up.
    const CNetAddr addr(strHost, false);
    if (!addr.IsValid()) return false;
    ipRet = addr;
    return true;
}

// Waits nSeconds; false as soon as the node shuts down.
bool Wait(int nSeconds)
{
    if (fShutdown) return false;
    OutputDebugStringF("IRC waiting %d seconds to reconnect\n", nSeconds);
    // One-second steps let a shutdown cut a long wait short.
    for (int i = 0; i < nSeconds; i++)
        if (!InterruptibleSleep(1000)) return false;
    return true;
}

// Feeds one channel line's member nickname into the address manager.
void ProcessChannelLine(const std::string& strLine, const CService& addrServer)
{
    // Server and member messages start with ':'; other lines and overlong ones carry no nickname
    // worth parsing.
    if (strLine.empty() || strLine.size() > 900 || strLine[0] != ':') return;
    std::vector<std::string> vWords;
    ParseString(strLine, ' ', vWords);
    if (vWords.size() < 2) return;

    std::string strName;
    if (vWords[1] == "352" && vWords.size() >= 8) {
        // A WHO answer reads ":server 352 me #channel user host server nick ...", which puts the
        // member's nickname at index 7.
        strName = vWords[7];
        OutputDebugStringF("IRC got who\n");
    }
    if (vWords[1] == "JOIN" && vWords[0].size() > 1) {
        strName = vWords[0].substr(1);
        // ":uABC!user@host" gives "uABC". Without a '!' find returns npos and the whole word is
        // kept.
        strName = strName.substr(0, strName.find('!'));
        OutputDebugStringF("IRC got join\n");
    }
    strName = strName.substr(0, 9999);
    // The leading 'u' marks an encoded address; the random "x" names of nodes without one stop
    // here.
    if (strName.empty() || strName[0] != 'u') return;

    CService service;
    if (!DecodeAddress(strName, service)) {
        OutputDebugStringF("IRC decode failed\n");
        return;
    }
    CAddress addr(service, SERVICE_FULL_NODE);
    addr.nTimeLastSeen = static_cast<uint32_t>(GetAdjustedTime());
    if (addrman.Add(addr, addrServer, 51 * 60)) OutputDebugStringF("IRC got new address: %s\n", addr.ToString().c_str());
    // Counts decoded nicknames, including addresses the manager did not take as new, so one member
    // can be counted more than once.
    nGotIRCAddresses++;
}

void ThreadIRCSeed2()
{
    // Each of these returns ends the thread for good: the options are not looked at again later.
    if (IsLimited(NET_IPV4)) return;
    if (mapArgs.count("-connect") && fNoListen) return;
    if (!GetBoolArg("-irc", false)) return;
    OutputDebugStringF("ThreadIRCSeed started\n");

    int nErrorWait = 10;
    int nRetryWait = 10;
    int nNameRetry = 0;
    // An error wait that grows by a tenth and a minute on each failure.
    auto WaitAfterError = [&nErrorWait] {
        // Integer arithmetic: from 10 the waits run 71, 138, 211 seconds. A successful login does
        // not reset the value; only a long session reduces it.
        nErrorWait = nErrorWait * 11 / 10 + 60;
        return Wait(nErrorWait);
    };
    while (!fShutdown) {
        // The fixed address is the fallback for when the host name does not resolve. Both are
        // worked out again on each pass, so a changed DNS answer is picked up at the next
        // reconnect.
        CService addrConnect(GetEndpoint(ENDPOINT_IRC_ADDRESS), IRC_PORT, false);
        const CService addrResolved(GetEndpoint(ENDPOINT_IRC_HOST), IRC_PORT, true);
        if (addrResolved.IsValid()) addrConnect = addrResolved;

        SOCKET hSocket;
        if (!ConnectSocket(addrConnect, hSocket)) {
            OutputDebugStringF("IRC connect failed\n");
            if (!WaitAfterError()) return;
            continue;
        }
        // Which of the four texts arrives does not matter; only 0, a failed read, counts as an
        // error.
        if (!RecvUntil(hSocket, "Found your hostname", "using your IP address instead", "Couldn't look up your hostname",
                       "ignoring hostname")) {
            CloseSocket(hSocket);
            if (!WaitAfterError()) return;
            continue;
        }

        // Any IPv4 address: GetLocal then prefers an own IPv4 address.
        const CNetAddr addrIPv4("1.2.3.4");
        CService addrLocal;
        std::string strMyName;
        // After three refused names in a row the address is no longer tried, so a nickname held by
        // someone else cannot keep this node out.
        if (!fNoListen && nNameRetry < 3 && GetLocal(addrLocal, &addrIPv4))
            strMyName = EncodeAddress(GetLocalAddress(&addrConnect));
        // Also reached when EncodeAddress returned an empty string because the chosen address is
        // not IPv4. The "x" keeps other nodes from decoding the name.
        if (strMyName.empty()) strMyName = strprintf("x%" PRIu64, GetRand(1000000000));
        Send(hSocket, strprintf("NICK %s\r", strMyName.c_str()));
        Send(hSocket, strprintf("USER %s 8 * : %s\r", strMyName.c_str(), strMyName.c_str()));

        // 004 completes the registration, 433 means the nickname is taken. A taken name costs a
        // fixed ten seconds and leaves the error wait as it is.
        const int nRet = RecvUntil(hSocket, " 004 ", " 433 ");
        if (nRet != 1) {
            CloseSocket(hSocket);
            if (nRet == 2) {
                OutputDebugStringF("IRC name already in use\n");
                nNameRetry++;
                if (!Wait(10)) return;
                continue;
            }
            if (!WaitAfterError()) return;
            continue;
        }
        nNameRetry = 0;
        if (!InterruptibleSleep(500)) {
            CloseSocket(hSocket);
            return;
        }

        CNetAddr addrFromIRC;
        // A failure here is not fatal: the session goes on under the name already registered.
        if (GetIPFromIRC(hSocket, strMyName, addrFromIRC)) {
            OutputDebugStringF("GetIPFromIRC() returned %s\n", addrFromIRC.ToString().c_str());
            if (!fNoListen && addrFromIRC.IsRoutable()) {
                // Must come before GetLocalAddress, which can then choose the address just
                // learned. The new NICK goes out before the JOIN, so members see the corrected
                // name when this node enters.
                AddLocal(addrFromIRC, LOCAL_SRC_IRC);
                strMyName = EncodeAddress(GetLocalAddress(&addrConnect));
                Send(hSocket, strprintf("NICK %s\r", strMyName.c_str()));
            }
        }

        const std::string strChannel = fTestNet ? "#QuorvaneTEST" : strprintf("#QUORVANE%02d", 0);
        Send(hSocket, "JOIN " + strChannel + "\r");
        // WHO lists the members already present; later arrivals show up as JOIN lines.
        Send(hSocket, "WHO " + strChannel + "\r");

        const int64_t nStart = GetTime();
        std::string strLine;
        while (!fShutdown && RecvLineIRC(hSocket, strLine)) ProcessChannelLine(strLine, addrConnect);
        CloseSocket(hSocket);
        if (fShutdown) return;

        // A long session shortens the following waits.
        if (GetTime() - nStart > 20 * 60) {
            // With long sessions only, the retry wait settles at 94 seconds: 94 / 3 = 31, then 31
            // * 11 / 10 + 60 = 94.
            nErrorWait /= 3;
            nRetryWait /= 3;
        }
        nRetryWait = nRetryWait * 11 / 10 + 60;
        if (!Wait(nRetryWait)) return;
    }
}

} // namespace

// The payload is four address bytes, copied as they lie in network order, then the port with its
// high byte first: 6667 becomes 26, 11. Returns an empty string for an address that is not IPv4.
std::string EncodeAddress(const CService& addr)
{
    struct in_addr ipv4;
    if (!addr.GetInAddr(&ipv4)) return "";
    std::vector<unsigned char> vch(6);
    std::memcpy(vch.data(), &ipv4.s_addr, 4);
    vch[4] = static_cast<unsigned char>(addr.GetPort() >> 8);
    vch[5] = static_cast<unsigned char>(addr.GetPort() & 0xff);
    return "u" + EncodeBase58Check(vch);
}

// Reverses EncodeAddress. The first character is skipped unchecked, so the caller tests for 'u';
// the empty test comes first because substr(1) throws on an empty string. The size must be exactly
// six before the bytes are read, and addr is left untouched on failure.
bool DecodeAddress(std::string str, CService& addr)
{
    std::vector<unsigned char> vch;
    if (str.empty() || !DecodeBase58Check(str.substr(1), vch)) return false;
    if (vch.size() != 6) return false;
    struct in_addr ipv4;
    std::memcpy(&ipv4.s_addr, vch.data(), 4);
    addr = CService(ipv4, static_cast<unsigned short>((vch[4] << 8) | vch[5]));
    return true;
}

// An exception is logged and ends the seeding, since the loop is inside the try block and is not
// entered again.
void ThreadIRCSeed(void*)
{
    RenameThread("quorvane-ircseed");
    try {
        ThreadIRCSeed2();
    } catch (const std::exception& e) {
        PrintExceptionContinue(&e, "ThreadIRCSeed()");
    } catch (...) {
        PrintExceptionContinue(nullptr, "ThreadIRCSeed()");
    }
    OutputDebugStringF("ThreadIRCSeed exited\n");
}
