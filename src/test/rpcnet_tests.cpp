// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The network commands and the status command as the dispatcher runs them.

#include "alert.h"
#include "endpoints.h"
#include "key.h"
#include "net.h"
#include "tovrikrpc.h"
#include "util.h"
#include "test/rpc_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace json;

namespace {

std::string CommandFailed(const std::string& strMessage) { return ErrorText(RPCERR_COMMAND_FAILED, strMessage); }

// Each test runs with an empty peer list and a fresh key pair whose public half is installed as
// the alert key, so sendalert accepts KeyHex(key) and no other key. TearDown undoes all of this,
// because the peer list, the alert map and the endpoint are process-wide.
class NetworkCommandsTest : public ::testing::Test
{
protected:
    CKey key;
    std::vector<CNode*> vNodesSaved;

    void SetUp() override
    {
        HOLD_LOCK(cs_vNodes);
        // Swapping moves the node pointers aside without touching the nodes; the same swap in
        // TearDown puts them back.
        std::swap(vNodes, vNodesSaved);
        key.MakeNewKey(false);
        SetEndpoint(ENDPOINT_ALERT_PUBKEY, HexStr(key.GetPubKey().Raw()));
    }
    void TearDown() override
    {
        {
            HOLD_LOCK(cs_vNodes);
            std::swap(vNodes, vNodesSaved);
        }
        {
            HOLD_LOCK(cs_mapAlerts);
            mapAlerts.clear();
        }
        ClearEndpoint(ENDPOINT_ALERT_PUBKEY);
    }

    // The private key as hex text, the form sendalert takes as its second parameter.
    std::string KeyHex(const CKey& k) const
    {
        const CPrivKey vchPrivKey = k.GetPrivKey();
        return HexStr(vchPrivKey.begin(), vchPrivKey.end());
    }
};

} // namespace

TEST_F(NetworkCommandsTest, PeerCountAndListWithoutPeers)
{
    EXPECT_EQ(CallRPCTable("getconnectioncount"), Value(0));
    EXPECT_EQ(CallRPCTable("getpeerinfo").get_array().size(), 0u);
    // These commands take no parameters, so one extra makes the dispatcher answer with the help
    // text as a command failure.
    EXPECT_EQ(CallRPCTableError("getconnectioncount", "[1]"),
              CommandFailed("getconnectioncount\nReturns the number of connections to other nodes."));
    EXPECT_EQ(CallRPCTableError("getpeerinfo", "[1]"), CommandFailed("getpeerinfo\nReturns data about each connected network node."));
    EXPECT_EQ(CallRPCTableError("getinfo", "[1]"), CommandFailed("getinfo\nReturns an object containing various state info."));
}

TEST_F(NetworkCommandsTest, SendAlertSignsStoresAndAnswersItsFields)
{
    // The clock is read on both sides of the call, so the expiry can be checked as a range instead
    // of an exact second.
    const int64_t nBefore = GetAdjustedTime();
    const Object result = CallRPCTable("sendalert", "[\"test alert\",\"" + KeyHex(key) + "\",70000,90000,5,17]").get_obj();
    const int64_t nAfter = GetAdjustedTime();
    EXPECT_EQ(write_string(Value(result)),
              "{\"strStatusBar\":\"test alert\",\"nVersion\":80015,\"nMinVer\":70000,\"nMaxVer\":90000,"
              "\"nPriority\":5,\"nID\":17}");
    {
        HOLD_LOCK(cs_mapAlerts);
        ASSERT_EQ(mapAlerts.size(), 1u);
        const CAlert& alert = mapAlerts.begin()->second;
        EXPECT_EQ(alert.strStatusBar, "test alert");
        // A year from the moment of the call, which a second boundary may split.
        EXPECT_GE(alert.nExpiration, nBefore + 365 * 24 * 60 * 60);
        EXPECT_LE(alert.nExpiration, nAfter + 365 * 24 * 60 * 60);
        EXPECT_TRUE(alert.setSubVer.empty());
    }

    // The command takes cs_main, which comes before cs_mapAlerts.
    const Object cancelling = CallRPCTable("sendalert", "[\"later\",\"" + KeyHex(key) + "\",70000,90000,5,18,17]").get_obj();
    // The optional seventh parameter names the alert to cancel: 17 is the nID of the first alert,
    // while this one carries 18.
    EXPECT_EQ(find_value(cancelling, "nCancel"), Value(17));
    HOLD_LOCK(cs_mapAlerts);
    EXPECT_EQ(mapAlerts.size(), 1u) << "the second alert withdraws the first";
}

TEST_F(NetworkCommandsTest, SendAlertRefusals)
{
    CKey other;
    other.MakeNewKey(false);
    struct Case {
        std::string strParams;
        // Empty stands for the usage text, of which only the opening is matched. The first case
        // gets it by passing five parameters where six are required.
        std::string strError;
    } vCases[] = {
        {"[\"m\",\"00\",1,2,3]", ""},
        {"[\"m\",\"not hex\",1,2,3,4]", CommandFailed("Unable to sign alert, check private key?\n")},
        {"[\"m\",\"" + KeyHex(other) + "\",1,2,3,4]", CommandFailed("Failed to process alert.\n")},
        {"[\"m\",\"" + KeyHex(key) + "\",1,2,3,2147483647]", CommandFailed("Failed to process alert.\n")},
        {"[\"m\",\"" + KeyHex(key) + "\",\"1\",2,3,4]", CommandFailed("value is type str, expected int")},
    };
    // The refusals come from different stages: parameter count, signing with unreadable key text,
    // processing an alert signed by the wrong key, processing the largest 32-bit id even with the
    // right key, and a string given for an integer.
    for (const Case& c : vCases) {
        const std::string strError = CallRPCTableError("sendalert", c.strParams);
        if (c.strError.empty())
            EXPECT_NE(strError.find("sendalert <message> <privatekey>"), std::string::npos) << strError;
        else
            EXPECT_EQ(strError, c.strError) << c.strParams;
    }
    // No refused call may leave an alert behind, including those that were signed before
    // processing failed.
    HOLD_LOCK(cs_mapAlerts);
    EXPECT_TRUE(mapAlerts.empty());
}
