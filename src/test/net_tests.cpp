// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The peer record as the chain core uses it: inventory announcement, the
// shared request schedule, "getblocks" without repeats, the ban score and the
// message queue; and which alerts apply to this node.

#include "net.h"

#include "alert.h"
#include "main.h"
#include "util.h"
#include "version.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The shared request times are saved and restored; the clock is set an hour
// ahead of real time so that no earlier request in the process can be later.
class PeerTest : public ::testing::Test
{
protected:
    // The tests read and change the chain state, which cs_main guards.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    std::map<CInv, int64_t> mapAlreadyAskedForSaved;
    int64_t nNow = 0;

    void SetUp() override
    {
        std::swap(mapAlreadyAskedFor, mapAlreadyAskedForSaved);
        nNow = GetTime() + 3600;
        SetMockTime(nNow);
    }
    void TearDown() override
    {
        SetMockTime(0);
        mapArgs.erase("-banscore");
        std::swap(mapAlreadyAskedFor, mapAlreadyAskedForSaved);
    }

    static std::vector<std::pair<int64_t, CInv>> Schedule(const CNode& node)
    {
        return std::vector<std::pair<int64_t, CInv>>(node.mapAskFor.begin(), node.mapAskFor.end());
    }
};

} // namespace

TEST_F(PeerTest, PushInventorySkipsItemsThePeerKnows)
{
    CNode node("peer");
    const CInv known(INV_TX, uint256(1)), unknown(INV_BLOCK, uint256(2));
    node.setInventoryKnown.insert(known);
    node.PushInventory(known);
    node.PushInventory(unknown);
    EXPECT_EQ(node.vInventoryToSend, std::vector<CInv>{unknown});
}

TEST_F(PeerTest, AskForKeepsTwoMinutesBetweenRequestsForAnItem)
{
    CNode nodeA("a"), nodeB("b");
    const CInv inv(INV_BLOCK, uint256(7));

    nodeA.AskFor(inv);
    nodeB.AskFor(inv);
    const std::vector<std::pair<int64_t, CInv>> vA = Schedule(nodeA), vB = Schedule(nodeB);
    ASSERT_EQ(vA.size(), 1u);
    ASSERT_EQ(vB.size(), 1u);
    EXPECT_EQ(vA[0].second, inv);
    EXPECT_LE(vA[0].first, nNow * 1000000); // a first request is due at once
    EXPECT_GE(vB[0].first, vA[0].first + 120 * 1000000);
    EXPECT_EQ(mapAlreadyAskedFor[inv], vB[0].first);

    // Once the two minutes have passed the next request is due at once again.
    SetMockTime(nNow + 600);
    nodeA.AskFor(inv);
    EXPECT_LE(Schedule(nodeA).back().first, (nNow + 600) * 1000000);
    EXPECT_GE(Schedule(nodeA).back().first, vB[0].first + 120 * 1000000);
}

TEST_F(PeerTest, AskForGivesEachRequestItsOwnTime)
{
    CNode node("peer");
    for (uint64_t n = 1; n <= 5; n++) node.AskFor(CInv(INV_TX, uint256(100 + n)));
    const std::vector<std::pair<int64_t, CInv>> vSchedule = Schedule(node);
    ASSERT_EQ(vSchedule.size(), 5u);
    for (size_t i = 0; i < vSchedule.size(); i++) {
        EXPECT_EQ(vSchedule[i].second, CInv(INV_TX, uint256(101 + i))) << i;
        if (i > 0) {
            EXPECT_GT(vSchedule[i].first, vSchedule[i - 1].first) << i;
        }
    }
}

TEST_F(PeerTest, PushGetBlocksSkipsTheRequestJustSent)
{
    std::map<uint256, CBlockIndex> mapEntries;
    CBlockIndex& first = mapEntries[uint256(0x11)];
    CBlockIndex& second = mapEntries[uint256(0x22)];
    for (auto& entry : mapEntries) entry.second.pBlockHash = &entry.first;
    second.pprev = &first;
    second.nHeight = 1;

    CNode node("peer");
    node.PushGetBlocks(&second, uint256(0x99));
    node.PushGetBlocks(&second, uint256(0x99));
    ASSERT_EQ(node.vSendQueue.size(), 1u);
    EXPECT_EQ(node.vSendQueue[0].strCommand, "getblocks");

    // Version, the locator's hashes from the start block down to the genesis
    // block, then the stop hash.
    std::vector<unsigned char> vchExpected = {0x8f, 0x38, 0x01, 0x00, 3};
    const uint256 hashGenesis = fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock;
    for (const uint256& hash : {uint256(0x22), uint256(0x11), hashGenesis, uint256(0x99)})
        vchExpected.insert(vchExpected.end(), hash.begin(), hash.end());
    EXPECT_EQ(node.vSendQueue[0].vchPayload, vchExpected);

    node.PushGetBlocks(&second, uint256(0x98));
    node.PushGetBlocks(&first, uint256(0x98));
    node.PushGetBlocks(&second, uint256(0x99));
    EXPECT_EQ(node.vSendQueue.size(), 4u);
}

TEST_F(PeerTest, MisbehavingBansAtTheBanScore)
{
    struct Case {
        const char* pszBanScore; // null: the default
        std::vector<int> vPoints;
        int nBannedAt; // index of the call that bans; -1 for none
    };
    const Case cases[] = {
        {nullptr, {99}, -1},
        {nullptr, {99, 1}, 1},
        {nullptr, {100}, 0},
        {nullptr, {20, 20, 20, 20, 19}, -1},
        {"10", {9, 1}, 1},
        {"10", {50}, 0},
        {"1000", {100, 899}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pszBanScore ? c.pszBanScore : "default") << " at call " << c.nBannedAt);
        if (c.pszBanScore)
            mapArgs["-banscore"] = c.pszBanScore;
        else
            mapArgs.erase("-banscore");
        CNode node("peer");
        for (size_t i = 0; i < c.vPoints.size(); i++) {
            const bool fBanned = node.Misbehaving(c.vPoints[i]);
            EXPECT_EQ(fBanned, static_cast<int>(i) >= c.nBannedAt && c.nBannedAt >= 0) << i;
            EXPECT_EQ(node.fDisconnect, fBanned) << i;
        }
        int nTotal = 0;
        for (int n : c.vPoints) nTotal += n;
        EXPECT_EQ(node.nMisbehavior, nTotal);
    }

    // Points after the ban keep the peer banned.
    mapArgs.erase("-banscore");
    CNode node("peer");
    EXPECT_TRUE(node.Misbehaving(100));
    EXPECT_TRUE(node.Misbehaving(1));
    EXPECT_EQ(node.nMisbehavior, 101);
}

TEST_F(PeerTest, PushMessageQueuesTheSerializedArguments)
{
    CNode node("peer");
    node.PushMessage("ping");
    node.PushMessage("pair", uint32_t(0x01020304), std::string("ab"));
    ASSERT_EQ(node.vSendQueue.size(), 2u);
    EXPECT_EQ(node.vSendQueue[0].strCommand, "ping");
    EXPECT_TRUE(node.vSendQueue[0].vchPayload.empty());
    EXPECT_EQ(node.vSendQueue[1].strCommand, "pair");
    EXPECT_EQ(node.vSendQueue[1].vchPayload, (std::vector<unsigned char>{0x04, 0x03, 0x02, 0x01, 2, 'a', 'b'}));
}

TEST_F(PeerTest, NewPeerState)
{
    CNode node("peer");
    EXPECT_EQ(node.strAddrName, "peer");
    EXPECT_EQ(node.nStartingHeight, -1);
    EXPECT_EQ(node.hashPeerCheckpoint, 0);
    EXPECT_EQ(node.nMisbehavior, 0);
    EXPECT_FALSE(node.fDisconnect);
    EXPECT_EQ(node.pindexLastGetBlocksBegin, nullptr);
    EXPECT_EQ(node.hashLastGetBlocksEnd, 0);
}

TEST_F(PeerTest, AlertAppliesWhileInEffectForCoveredVersionsAndAgents)
{
    const std::string strMe = "/Quorvane:1.9.5.2/";
    CAlert alert;
    EXPECT_EQ(alert.nVersion, 1);
    EXPECT_EQ(alert.nExpiration, 0);
    EXPECT_FALSE(alert.AppliesToMe());

    struct Case {
        const char* pszName;
        int64_t nExpiresIn; // seconds from now (adjusted time)
        int32_t nMinVer, nMaxVer;
        std::set<std::string> setSubVer;
        int nVersion;
        std::string strSubVer;
        bool fApplies;
    };
    const Case cases[] = {
        {"all agents", 60, 80000, 80015, {}, 80015, strMe, true},
        {"expired", 0, 80000, 80015, {}, 80015, strMe, false},
        {"expired a second ago", -1, 80000, 80015, {}, 80015, strMe, false},
        {"lowest version", 60, 80015, 90000, {}, 80015, strMe, true},
        {"below the range", 60, 80016, 90000, {}, 80015, strMe, false},
        {"above the range", 60, 0, 80014, {}, 80015, strMe, false},
        {"listed agent", 60, 0, 90000, {"/Other:1.0/", strMe}, 80015, strMe, true},
        {"unlisted agent", 60, 0, 90000, {"/Other:1.0/"}, 80015, strMe, false},
        {"agent text must match exactly", 60, 0, 90000, {"/Quorvane:1.9.5.2"}, 80015, strMe, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        alert.SetNull();
        alert.nExpiration = GetAdjustedTime() + c.nExpiresIn;
        alert.nMinVer = c.nMinVer;
        alert.nMaxVer = c.nMaxVer;
        alert.setSubVer = c.setSubVer;
        EXPECT_EQ(alert.AppliesTo(c.nVersion, c.strSubVer), c.fApplies);
        EXPECT_EQ(alert.AppliesToMe(), c.fApplies);
    }
}
