// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// IRC peer discovery against a scripted IRC server on loopback: nicknames that
// encode addresses, the registration, the own address from USERHOST, pings, and
// the members' addresses fed into the address manager.

#include "irc.h"

#include "addrman.h"
#include "base58.h"
#include "endpoints.h"
#include "net.h"
#include "util.h"

#include "test/net_fixture.h"
#include "test/test_util.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

TEST(IRCTest, NicknamesEncodeIPv4AddressesOnly)
{
    const CService addr("198.51.100.80", 5757, false);
    const std::string strName = EncodeAddress(addr);
    ASSERT_EQ(strName[0], 'u');
    CService addrDecoded;
    ASSERT_TRUE(DecodeAddress(strName, addrDecoded));
    EXPECT_EQ(addrDecoded, addr);
    EXPECT_EQ(EncodeAddress(CService("2001:4860::1", 5757, false)), "");

    // A broken checksum or a payload of another size is refused.
    std::string strBroken = strName;
    strBroken.back() = strBroken.back() == '2' ? '3' : '2';
    EXPECT_FALSE(DecodeAddress(strBroken, addrDecoded));
    EXPECT_FALSE(DecodeAddress("u" + EncodeBase58Check(std::vector<unsigned char>(7, 1)), addrDecoded));
    EXPECT_FALSE(DecodeAddress("", addrDecoded));
}

namespace {

// One IRC session as a server plays it; the lines the client sent are kept.
class CFakeIRCServer
{
public:
    std::mutex mutex;
    std::vector<std::string> vReceived;
    std::atomic<bool> fDone{false};
    CLoopbackServer server;

    explicit CFakeIRCServer(const std::vector<std::string>& vMembers)
        : server([this, vMembers](int fd) { Serve(fd, vMembers); })
    {
    }
    std::vector<std::string> Received()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return vReceived;
    }

private:
    // Reads client lines until one starts with strPrefix.
    bool Expect(int fd, const std::string& strPrefix)
    {
        std::string strLine;
        while (ReadLineFrom(fd, strLine, 10000, true)) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                vReceived.push_back(strLine);
            }
            if (strLine.compare(0, strPrefix.size(), strPrefix) == 0) return true;
        }
        return false;
    }

    void Serve(int fd, const std::vector<std::string>& vMembers)
    {
        if (fDone) return;
        WriteAllTo(fd, ":irc.test NOTICE AUTH :*** Looking up your hostname\r\n"
                       ":irc.test NOTICE AUTH :*** Couldn't look up your hostname\r\n");
        if (!Expect(fd, "USER ")) return;
        WriteAllTo(fd, ":irc.test 001 me :Welcome\r\n:irc.test 004 me irc.test test-1.0\r\n");
        if (!Expect(fd, "USERHOST ")) return;
        WriteAllTo(fd, ":irc.test 302 me :me=+user@198.51.100.77\r\n");
        if (!Expect(fd, "WHO ")) return;
        WriteAllTo(fd, "PING :irc.test\r\n");
        if (!Expect(fd, "PONG")) return;
        for (const std::string& strMember : vMembers)
            WriteAllTo(fd, ":irc.test 352 me #QUORVANE00 user host irc.test " + strMember + " H :0 x\r\n");
        WriteAllTo(fd, ":" + EncodeAddress(CService("198.51.100.81", 5757, false)) + "!user@host JOIN :#QUORVANE00\r\n");
        WriteAllTo(fd, ":somebody!user@host JOIN :#QUORVANE00\r\n");
        // The session lasts until the test has seen what it needs.
        std::string strLine;
        while (!fDone) ReadLineFrom(fd, strLine, 50, true);
    }
};

} // namespace

TEST(IRCTest, SessionRegistersLearnsItsAddressAndCollectsMembers)
{
    CFakeIRCServer irc({EncodeAddress(CService("198.51.100.80", 5757, false)), "uNotANickname", "xRandom"});
    ResetNetState();
    mapArgs["-irc"] = "1";
    mapArgs["-port"] = "5757";
    SetEndpoint(ENDPOINT_IRC_ADDRESS, irc.server.Address());
    SetEndpoint(ENDPOINT_IRC_HOST, "");
    fDiscover = true;
    const int nGotBefore = nGotIRCAddresses;

    std::string strLog;
    {
        std::thread thread;
        strLog = CaptureLog([&] {
            thread = std::thread([] { ThreadIRCSeed(nullptr); });
            EXPECT_TRUE(WaitUntil([] { return addrman.EntryCount() == 2; }));
            // The session ends; the thread would wait to reconnect, but shuts down.
            irc.fDone = true;
            fShutdown = true;
            thread.join();
            fShutdown = false;
        });
    }
    EXPECT_NE(strLog.find("IRC decode failed"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("ThreadIRCSeed exited"), std::string::npos) << strLog;
    EXPECT_EQ(nGotIRCAddresses - nGotBefore, 2);

    // The first nickname is random (no own address yet); the server's view of
    // us then becomes an own address and the nickname.
    const std::vector<std::string> vReceived = irc.Received();
    ASSERT_GE(vReceived.size(), 7u);
    EXPECT_EQ(vReceived[0].compare(0, 6, "NICK x"), 0) << vReceived[0];
    EXPECT_EQ(vReceived[1].compare(0, 6, "USER x"), 0) << vReceived[1];
    EXPECT_EQ(vReceived[2], "USERHOST " + vReceived[0].substr(5));
    EXPECT_EQ(vReceived[3], "NICK " + EncodeAddress(CService("198.51.100.77", 5757, false)));
    EXPECT_EQ(vReceived[4], "JOIN #QUORVANE00");
    EXPECT_EQ(vReceived[5], "WHO #QUORVANE00");
    EXPECT_EQ(vReceived[6], "PONG :irc.test");
    {
        HOLD_LOCK(cs_mapLocalHost);
        ASSERT_TRUE(mapLocalHost.count(CNetAddr("198.51.100.77")));
        EXPECT_EQ(mapLocalHost[CNetAddr("198.51.100.77")].nLocalScore, LOCAL_SRC_IRC);
    }

    mapArgs.erase("-irc");
    mapArgs.erase("-port");
    ClearEndpoint(ENDPOINT_IRC_ADDRESS);
    ClearEndpoint(ENDPOINT_IRC_HOST);
    ResetNetState();
}

TEST(IRCTest, StaysDormantWithoutTheOption)
{
    mapArgs.erase("-irc");
    const std::string strLog = CaptureLog([] { ThreadIRCSeed(nullptr); });
    EXPECT_EQ(strLog.find("ThreadIRCSeed started"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("ThreadIRCSeed exited"), std::string::npos) << strLog;
}
