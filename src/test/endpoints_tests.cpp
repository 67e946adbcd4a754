// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The table of outside endpoints and trusted public keys.

#include "base58.h"
#include "endpoints.h"
#include "key.h"
#include "util.h"

#include <gtest/gtest.h>

namespace {

// Restores the network flag and the option store a test changes.
struct EndpointsTest : public ::testing::Test {
    bool fTestNetSaved = fTestNet;
    std::map<std::string, std::string> mapArgsSaved = mapArgs;
    void TearDown() override
    {
        fTestNet = fTestNetSaved;
        mapArgs = mapArgsSaved;
        for (int i = 0; i < ENDPOINT_COUNT; i++) ClearEndpoint(EndpointId(i));
    }
};

TEST_F(EndpointsTest, TrustedKeysAndDevFundAreValidOnTheirNetworks)
{
    for (bool fTest : {false, true}) {
        fTestNet = fTest;
        for (EndpointId id : {ENDPOINT_ALERT_PUBKEY, ENDPOINT_CHECKPOINT_PUBKEY}) {
            CKey key;
            EXPECT_TRUE(key.SetPubKey(CPubKey(ParseHex(GetEndpoint(id))))) << GetEndpointSetting(id).pszName;
            EXPECT_EQ(GetEndpointSetting(id).pszOption, nullptr) << "a trust anchor must not take an option";
        }
        EXPECT_TRUE(CTovrikAddress(GetEndpoint(ENDPOINT_DEVFUND_ADDRESS)).IsValid());
    }
    EXPECT_STRNE(GetEndpointSetting(ENDPOINT_ALERT_PUBKEY).pszMain, GetEndpointSetting(ENDPOINT_ALERT_PUBKEY).pszTest);
}

TEST_F(EndpointsTest, OverrideThenOptionThenNetworkDefault)
{
    fTestNet = false;
    EXPECT_EQ(GetEndpointList(ENDPOINT_DNS_SEEDS).size(), 3u);
    fTestNet = true;
    EXPECT_EQ(GetEndpoint(ENDPOINT_DNS_SEEDS), GetEndpointSetting(ENDPOINT_DNS_SEEDS).pszTest);

    mapArgs["-dnsseedhosts"] = "a.example,,b.example";
    EXPECT_EQ(GetEndpointList(ENDPOINT_DNS_SEEDS), (std::vector<std::string>{"a.example", "b.example"}));
    SetEndpoint(ENDPOINT_DNS_SEEDS, "c.example");
    EXPECT_EQ(GetEndpoint(ENDPOINT_DNS_SEEDS), "c.example");
    ClearEndpoint(ENDPOINT_DNS_SEEDS);
    EXPECT_EQ(GetEndpoint(ENDPOINT_DNS_SEEDS), "a.example,,b.example");

    // An option can never replace a trusted key.
    mapArgs["-alertpubkey"] = "04abcd";
    EXPECT_EQ(GetEndpoint(ENDPOINT_ALERT_PUBKEY), GetEndpointSetting(ENDPOINT_ALERT_PUBKEY).pszTest);
}

} // namespace
