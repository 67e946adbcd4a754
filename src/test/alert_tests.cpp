// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Network alerts: the wire form, signatures under the alert key, the cancel and
// expiry rules of the held set, relaying once per peer, the user-interface
// notifications and the -alertnotify command.

#include "alert.h"

#include "endpoints.h"
#include "key.h"
#include "main.h"
#include "net.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include "test/net_fixture.h"
#include "test/test_util.h"

#include <boost/filesystem/operations.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ios>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// 2147483647, the largest 32-bit signed value. Besides serving as an ID, it is the open upper
// bound for nMaxVer and the expiration and priority of the final alert.
const int32_t MAX_ID = std::numeric_limits<int32_t>::max();
// Must equal the user agent this node reports for itself: AppliesToVersionAndAgentBounds puts it
// into setSubVer and expects AppliesToMe() to be true.
const std::string strMyAgent = "/Quorvane:1.9.5.2/";

// Polls fDone every few milliseconds for up to five seconds.
bool WaitFor(const std::function<bool()>& fDone)
{
    // A steady clock keeps the timeout in real time, whatever SetMockTime has done to the node's
    // clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!fDone()) {
        // The condition is tested before the deadline, so fDone runs at least once, and a result
        // that turns true during the last sleep still counts as success.
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A peer listed in vNodes for the fixture's lifetime, as far as alerts see one:
// its version, its user agent, and the "alert" payloads queued for it.
struct TestPeer {
    // Owns the node. vNodes holds only the raw pointer, which TearDown takes out of the global
    // list before the fixture destroys vPeers.
    std::unique_ptr<CNode> pnode;

    TestPeer(const std::string& strName, int nVersion, const std::string& strAgent)
        : pnode(new CNode(INVALID_SOCKET, CAddress(), strName))
    {
        // Set by hand because no version handshake takes place; these two values are what an
        // alert's version range and agent set are matched against.
        pnode->nPeerVersion = nVersion;
        pnode->strPeerUserAgent = strAgent;
    }
    // Returns the payloads of the "alert" messages alone, so other traffic queued for the node
    // does not disturb the comparisons.
    std::vector<Bytes> SentAlerts() const
    {
        std::vector<Bytes> vSent;
        for (const CSentMessage& msg : SentMessages(*pnode))
            if (msg.strCommand == "alert") vSent.push_back(msg.vchPayload);
        return vSent;
    }
};

// A key of the test's own stands in for the network's alert key; the clock is
// fixed, the held set starts empty and every notification is recorded.
class AlertTest : public ::testing::Test
{
protected:
    CKey key;
    int64_t nNow = 0;
    // Kept in the order of arrival, since the tests also check that deletions are announced before
    // the new alert that caused them.
    std::vector<std::pair<uint256, ChangeType>> vNotified;
    boost::signals2::connection conn;
    std::vector<std::unique_ptr<TestPeer>> vPeers;
    std::vector<CNode*> vNodesSaved;

    void SetUp() override
    {
        {
            HOLD_LOCK(cs_vNodes);
            // Swapping leaves the global list empty, so RelayToAll() reaches and counts only the
            // peers a test adds itself.
            std::swap(vNodes, vNodesSaved);
        }
        key.MakeNewKey(false);
        // CheckSignature() takes its public key from this endpoint, so alerts signed with the
        // fixture's key verify and those signed with another key do not.
        SetEndpoint(ENDPOINT_ALERT_PUBKEY, HexStr(key.GetPubKey().Raw()));
        SetMockTime(1700000000);
        // Read after the mock time is set, because every expiry and relay time in the tests is an
        // offset from it, some by a single second.
        nNow = GetAdjustedTime();
        ClearAlerts();
        conn = uiInterface.NotifyAlertChanged.connect(
            [this](const uint256& hash, ChangeType status) { vNotified.push_back(std::make_pair(hash, status)); });
    }
    void TearDown() override
    {
        // The slot captures this, so it has to be gone before the fixture is; a later notification
        // would otherwise write into a destroyed vNotified.
        conn.disconnect();
        {
            HOLD_LOCK(cs_vNodes);
            // The second swap restores the original list and leaves the test's raw pointers in
            // vNodesSaved, which does not own them.
            std::swap(vNodes, vNodesSaved);
        }
        ClearAlerts();
        // Without this, alerts accepted in a later test would still run the command set here.
        mapArgs.erase("-alertnotify");
        SetMockTime(0);
        ClearEndpoint(ENDPOINT_ALERT_PUBKEY);
    }

    // Empties the map directly, so nothing is announced as deleted and vNotified stays as it was.
    static void ClearAlerts()
    {
        HOLD_LOCK(cs_mapAlerts);
        mapAlerts.clear();
    }
    static size_t HeldCount()
    {
        HOLD_LOCK(cs_mapAlerts);
        return mapAlerts.size();
    }
    // The lookup goes by the hash of the signed body. The alert must therefore have been signed,
    // and fields changed after signing make no difference to the answer.
    static bool Held(const CAlert& alert) { return !CAlert::getAlertByHash(alert.GetHash()).IsNull(); }

    // An alert in effect for an hour that applies to every node.
    CAlert Unsigned(int32_t nID) const
    {
        // The range 0 to MAX_ID admits every version and the empty setSubVer every agent. The body
        // is not built until Sign(), so GetHash() identifies the alert only after that.
        CAlert alert;
        alert.nRelayUntil = nNow + 3600;
        alert.nExpiration = nNow + 3600;
        alert.nID = nID;
        alert.nMinVer = 0;
        alert.nMaxVer = MAX_ID;
        alert.nPriority = 100;
        alert.strStatusBar = "Alert " + std::to_string(nID);
        return alert;
    }
    // Works on a copy: Sign() serializes the fields into vchAlertBody and signs that. Call it
    // after the last field change, or the change will not travel with the alert. The check is an
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    CAlert Signed(CAlert alert) const
    {
        EXPECT_TRUE(alert.Sign(key));
        return alert;
    }
    // What a peer's "alert" message decodes to: the two vectors, fields null.
    static CAlert FromWire(const CAlert& alert)
    {
        CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
        ss << alert;
        CAlert received;
        ss >> received;
        return received;
    }
    // Goes through the wire form so that the fields can come only from the verified body. Passing
    // false makes a -alertnotify command finish before the call returns, which lets tests read its
    // output at once. The result is also true for an alert that is already held.
    static bool Process(const CAlert& alert)
    {
        CAlert received = FromWire(alert);
        return received.ProcessAlert(false);
    }

    // The returned pointer is borrowed from vPeers. Peers enter vPeers and vNodes in the same
    // order, so vPeers[0] is the first one added.
    CNode* AddPeer(const std::string& strName, int nVersion = PROTOCOL_VERSION, const std::string& strAgent = strMyAgent)
    {
        vPeers.emplace_back(new TestPeer(strName, nVersion, strAgent));
        HOLD_LOCK(cs_vNodes);
        vNodes.push_back(vPeers.back()->pnode.get());
        return vNodes.back();
    }
};

} // namespace

TEST_F(AlertTest, SerializesBodyFieldByFieldAndTheAlertAsTwoVectors)
{
    CAlert alert;
    alert.nRelayUntil = 1700000000;
    alert.nExpiration = 1700003600;
    alert.nID = 5;
    alert.nCancel = 4;
    // Given out of order on purpose, as is setSubVer below: the sets sort their elements, so the
    // body does not depend on the order of insertion.
    alert.setCancel = {7, 2};
    alert.nMinVer = 80000;
    alert.nMaxVer = 80015;
    alert.setSubVer = {"/b/", "/a/"};
    alert.nPriority = 100;
    alert.strComment = "c";
    alert.strStatusBar = "hi";
    // Integers are little-endian: 1700000000 is 0x6553f100, written 00f15365 and padded to eight
    // bytes for a 64-bit field. Sets and strings start with a one-byte count or length here, such
    // as 02 before "hi".
    const std::string strBody = "01000000"                 // nVersion
                                "00f1536500000000"         // nRelayUntil
                                "10ff536500000000"         // nExpiration
                                "05000000"                 // nID
                                "04000000"                 // nCancel
                                "02"
                                "0200000007000000"         // setCancel, ascending
                                "80380100"                 // nMinVer
                                "8f380100"                 // nMaxVer
                                "02"
                                "032f612f032f622f"         // setSubVer, ascending
                                "64000000"                 // nPriority
                                "0163"                     // strComment
                                "026869"                   // strStatusBar
                                "00";                      // strSpare
    ASSERT_TRUE(alert.Sign(key));
    EXPECT_EQ(HexStr(alert.vchAlertBody), strBody);
    EXPECT_EQ(alert.GetHash(), Hash(alert.vchAlertBody.begin(), alert.vchAlertBody.end()));

    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss << alert;
    // 0x40 is the body's length: the fields above add up to 64 bytes. The signature's length
    // varies from run to run, so its prefix is computed; it fits one byte because a signature is
    // far shorter than 253 bytes.
    EXPECT_EQ(HexStr(ss.begin(), ss.end()), "40" + strBody + strprintf("%02x", alert.vchAlertSig.size()) +
                                                HexStr(alert.vchAlertSig));

    // Received, the alert is only its vectors until the signature is checked.
    CAlert received;
    ss >> received;
    EXPECT_TRUE(ss.empty());
    EXPECT_EQ(received.vchAlertBody, alert.vchAlertBody);
    EXPECT_EQ(received.vchAlertSig, alert.vchAlertSig);
    EXPECT_TRUE(received.IsNull());
    ASSERT_TRUE(received.CheckSignature());
    // Comparing the printed forms checks the decoded fields in one go, apart from strSpare, which
    // is not printed.
    EXPECT_EQ(received.ToString(), alert.ToString());
    EXPECT_EQ(received.ToString(), "CAlert(\n"
                                   "    nVersion     = 1\n"
                                   "    nRelayUntil  = 1700000000\n"
                                   "    nExpiration  = 1700003600\n"
                                   "    nID          = 5\n"
                                   "    nCancel      = 4\n"
                                   "    setCancel    = 2 7 \n"
                                   "    nMinVer      = 80000\n"
                                   "    nMaxVer      = 80015\n"
                                   "    setSubVer    = \"/a/\" \"/b/\" \n"
                                   "    nPriority    = 100\n"
                                   "    strComment   = \"c\"\n"
                                   "    strStatusBar = \"hi\"\n"
                                   ")\n");
}

TEST_F(AlertTest, BodyWithTrailingBytesVerifiesAndAShortOneThrowsUnchanged)
{
    CAlert alert = Unsigned(1);
    ASSERT_TRUE(alert.Sign(key));
    alert.vchAlertBody.push_back(0xff);
    // The key signs the altered body directly, because alert.Sign() would write the body from the
    // fields again and lose the extra byte. Newer senders can thus append fields without older
    // nodes refusing the alert.
    ASSERT_TRUE(key.Sign(alert.GetHash(), alert.vchAlertSig));
    EXPECT_TRUE(Process(alert));
    EXPECT_TRUE(Held(alert));

    CAlert shortAlert = Unsigned(2);
    ASSERT_TRUE(shortAlert.Sign(key));
    shortAlert.vchAlertBody.resize(shortAlert.vchAlertBody.size() - 1); // strSpare's length is missing
    ASSERT_TRUE(key.Sign(shortAlert.GetHash(), shortAlert.vchAlertSig));
    CAlert received = FromWire(shortAlert);
    // The signature is valid, so decoding is reached and runs off the end of the body. The
    // exception leaves ProcessAlert(), so a caller has to be ready for it; the alert keeps its
    // null fields and is not added to the held set.
    EXPECT_THROW(received.ProcessAlert(false), std::ios_base::failure);
    EXPECT_TRUE(received.IsNull());
    EXPECT_EQ(HeldCount(), 1u);
}

TEST_F(AlertTest, AcceptedAlertIsShownAndRelayedOncePerPeer)
{
    HOLD_LOCK(cs_main); // as around every message handler
    CNode* pfrom = AddPeer("sender");
    AddPeer("a");
    AddPeer("old version", 70000, "/Old:0.1/");
    const CAlert alert = Signed(Unsigned(1));

    // What the "alert" handler does with a new alert from pfrom.
    CAlert received = FromWire(alert);
    ASSERT_TRUE(received.ProcessAlert(true));
    // The sender has the alert already. With its hash in the known set RelayToAll() passes it
    // over, so three peers give a count of 2.
    pfrom->setAlertHashesKnown.insert(received.GetHash());
    EXPECT_EQ(received.RelayToAll(), 2);

    EXPECT_EQ(vNotified, (std::vector<std::pair<uint256, ChangeType>>{{alert.GetHash(), CT_NEW}}));
    EXPECT_EQ(CAlert::getAlertByHash(alert.GetHash()).strStatusBar, "Alert 1");
    EXPECT_EQ(GetWarnings("statusbar"), "Alert 1");
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss << alert;
    // The expected payload is the sender's own serialization: an alert is passed on byte for byte,
    // since the signature covers the exact body.
    const std::vector<Bytes> vOnce{StreamBytes(ss)};
    EXPECT_TRUE(vPeers[0]->SentAlerts().empty());
    EXPECT_EQ(vPeers[1]->SentAlerts(), vOnce);
    EXPECT_EQ(vPeers[2]->SentAlerts(), vOnce) << "sent while it applies to this node";

    // The same alert again, from another peer: held already, not shown or sent twice.
    CAlert again = FromWire(alert);
    // A repeat counts as accepted, yet raises no second CT_NEW. The relay then returns 0 because
    // all three peers have the hash in their known sets.
    EXPECT_TRUE(again.ProcessAlert(false));
    EXPECT_EQ(again.RelayToAll(), 0);
    EXPECT_EQ(vNotified.size(), 1u);
    EXPECT_EQ(vPeers[1]->SentAlerts(), vOnce);
    EXPECT_EQ(HeldCount(), 1u);
    // An unknown hash yields a null alert, which is what Held() relies on.
    EXPECT_TRUE(CAlert::getAlertByHash(uint256(1)).IsNull());
}

TEST_F(AlertTest, RefusesAlertsNotSignedByTheAlertKey)
{
    CKey other;
    other.MakeNewKey(false);
    struct Case {
        const char* pszName;
        // Applied after signing, so that the body and the signature no longer belong together.
        std::function<void(CAlert&)> fnSpoil;
        std::string strPubKey; // the alert key in force; empty for the test's own
        const char* pszLog;
    };
    // Byte 20 of the body is the lowest byte of nID, after 4 bytes of nVersion and two 8-byte
    // times. Flipping its low bit turns ID 1 into 0: the body would still decode, so only the
    // signature can give the change away.
    const Case cases[] = {
        {"another key", [&](CAlert& a) { a.Sign(other); }, "", "verify signature failed"},
        {"body changed after signing", [](CAlert& a) { a.vchAlertBody[20] ^= 1; }, "", "verify signature failed"},
        {"no signature", [](CAlert& a) { a.vchAlertSig.clear(); }, "", "verify signature failed"},
        {"signature cut short", [](CAlert& a) { a.vchAlertSig.pop_back(); }, "", "verify signature failed"},
        {"alert key unusable", [](CAlert&) {}, "04abcd", "SetPubKey failed"},
    };
    for (const Case& c : cases) {
        CAlert alert = Signed(Unsigned(1));
        c.fnSpoil(alert);
        // Replaced after signing: the alert itself is in order, and the failure comes from loading
        // the configured key.
        if (!c.strPubKey.empty()) SetEndpoint(ENDPOINT_ALERT_PUBKEY, c.strPubKey);
        bool fAccepted = true;
        // The log is captured because the return value is false in every case; only the message
        // tells a failed verification from an unusable key.
        const std::string strLog = CaptureLog([&] { fAccepted = Process(alert); });
        EXPECT_FALSE(fAccepted) << c.pszName;
        EXPECT_NE(strLog.find(std::string("ERROR: CAlert::CheckSignature() : ") + c.pszLog), std::string::npos)
            << c.pszName << ": " << strLog;
        SetEndpoint(ENDPOINT_ALERT_PUBKEY, HexStr(key.GetPubKey().Raw()));
    }
    EXPECT_EQ(HeldCount(), 0u);
    EXPECT_TRUE(vNotified.empty());
    // The counterpart to the cases above: the same alert left unspoiled is accepted, so the
    // refusals come from the spoiling and not from the setup.
    EXPECT_TRUE(Process(Signed(Unsigned(1)))) << "the test key itself is accepted";
}

TEST_F(AlertTest, CancelRulesOfTheHeldSet)
{
    const CAlert alert5 = Signed(Unsigned(5)), alert6 = Signed(Unsigned(6));
    ASSERT_TRUE(Process(alert5));
    ASSERT_TRUE(Process(alert6));
    vNotified.clear();

    CAlert cancel5 = Unsigned(10);
    // Covers every ID up to and including 5, so alert5 sits exactly on the limit and alert6 just
    // beyond it.
    cancel5.nCancel = 5;
    cancel5 = Signed(cancel5);
    ASSERT_TRUE(Process(cancel5));
    EXPECT_FALSE(Held(alert5));
    EXPECT_TRUE(Held(alert6)) << "an ID above nCancel stays";
    EXPECT_EQ(vNotified, (std::vector<std::pair<uint256, ChangeType>>{{alert5.GetHash(), CT_DELETED},
                                                                        {cancel5.GetHash(), CT_NEW}}));

    // A held alert refuses the ones it cancels: ID 5 is at most nCancel, 4 too.
    std::string strLog;
    // alert5 has left the held set, so this is not the repeat path, which would return true. It is
    // checked like a new alert and meets the held cancel5.
    strLog = CaptureLog([&] { EXPECT_FALSE(Process(alert5)); });
    EXPECT_NE(strLog.find("alert already cancelled by 10\n"), std::string::npos) << strLog;
    // ID 4 was never held, which shows that nCancel also keeps out alerts arriving after the
    // cancelling one.
    EXPECT_FALSE(Process(Signed(Unsigned(4))));

    CAlert cancel9 = Unsigned(20);
    cancel9.setCancel = {9};
    cancel9 = Signed(cancel9);
    // Both IDs lie above the 5 in cancel5, which is still held, so neither is refused on arrival.
    const CAlert alert8 = Signed(Unsigned(8)), alert9 = Signed(Unsigned(9));
    ASSERT_TRUE(Process(alert8));
    ASSERT_TRUE(Process(alert9));
    ASSERT_TRUE(Process(cancel9));
    EXPECT_FALSE(Held(alert9));
    EXPECT_TRUE(Held(alert8)) << "setCancel names single IDs";

    // An alert within its own cancel range neither refuses nor withdraws itself
    // when it comes round again.
    CAlert self = Unsigned(30);
    self.nCancel = 30;
    self = Signed(self);
    ASSERT_TRUE(Process(self));
    // Accepting ID 30 with nCancel 30 also withdrew the held IDs 6, 8, 10 and 20. Those
    // notifications are dropped so that the repeat can be seen to cause none.
    vNotified.clear();
    EXPECT_TRUE(Process(self));
    EXPECT_TRUE(Held(self));
    EXPECT_TRUE(vNotified.empty());
}

TEST_F(AlertTest, MaximumIdAlertOnlyInItsFinalForm)
{
    CAlert finalAlert = Unsigned(MAX_ID);
    finalAlert.nExpiration = MAX_ID;
    // One below its own ID, so it cancels every other possible ID but not itself.
    finalAlert.nCancel = MAX_ID - 1;
    finalAlert.nMinVer = 0;
    finalAlert.nMaxVer = MAX_ID;
    finalAlert.nPriority = MAX_ID;
    finalAlert.strStatusBar = "URGENT: Alert key compromised, upgrade required";

    // Each entry changes a single field of the final form, so a refusal shows that this field is
    // compared on its own.
    const std::vector<std::pair<const char*, std::function<void(CAlert&)>>> vSpoil = {
        {"priority 1000", [](CAlert& a) { a.nPriority = 1000; }},
        {"expiration", [](CAlert& a) { a.nExpiration = MAX_ID - 1; }},
        {"nCancel", [](CAlert& a) { a.nCancel = MAX_ID; }},
        {"nMinVer", [](CAlert& a) { a.nMinVer = 1; }},
        {"nMaxVer", [](CAlert& a) { a.nMaxVer = MAX_ID - 1; }},
        {"setSubVer", [](CAlert& a) { a.setSubVer = {strMyAgent}; }},
        {"status text", [](CAlert& a) { a.strStatusBar += "!"; }},
    };
    for (const auto& spoil : vSpoil) {
        CAlert alert = finalAlert;
        spoil.second(alert);
        // Signed after the change, so the signature is valid and only the form of the alert can
        // cause the refusal.
        EXPECT_FALSE(Process(Signed(alert))) << spoil.first;
    }
    EXPECT_EQ(HeldCount(), 0u);

    const CAlert held = Signed(Unsigned(1000));
    ASSERT_TRUE(Process(held));
    finalAlert = Signed(finalAlert);
    ASSERT_TRUE(Process(finalAlert));
    EXPECT_FALSE(Held(held));
    EXPECT_EQ(HeldCount(), 1u);
    // ID 3 is covered by the nCancel of MAX_ID - 1, so once the final alert is held, ordinary
    // alerts are refused.
    EXPECT_FALSE(Process(Signed(Unsigned(3))));
    EXPECT_EQ(GetWarnings("rpc"), "URGENT: Alert key compromised, upgrade required");
}

TEST_F(AlertTest, ExpiryRules)
{
    // In effect while the adjusted time is below nExpiration.
    CAlert alert = Unsigned(1);
    // The limit itself is outside: at nExpiration the alert has expired, one second earlier it has
    // not.
    alert.nExpiration = nNow;
    EXPECT_FALSE(Process(Signed(alert))) << "expired, although validly signed";
    alert.nExpiration = nNow + 1;
    const CAlert shortLived = Signed(alert);
    ASSERT_TRUE(Process(shortLived));

    // It stays held until another alert comes in after it expired.
    SetMockTime(GetTime() + 1);
    // The clock now equals nExpiration. Passing time alone removes nothing; the clean-up is part
    // of processing the next alert.
    EXPECT_TRUE(Held(shortLived));
    vNotified.clear();
    std::string strLog;
    const CAlert next = Signed(Unsigned(2));
    strLog = CaptureLog([&] { EXPECT_TRUE(Process(next)); });
    EXPECT_NE(strLog.find("expiring alert 1\n"), std::string::npos) << strLog;
    EXPECT_FALSE(Held(shortLived));
    EXPECT_EQ(vNotified, (std::vector<std::pair<uint256, ChangeType>>{{shortLived.GetHash(), CT_DELETED},
                                                                        {next.GetHash(), CT_NEW}}));

    // An expired alert neither cancels nor goes to a peer, nor joins its known set.
    HOLD_LOCK(cs_main);
    CNode* pnode = AddPeer("peer");
    EXPECT_FALSE(shortLived.RelayTo(pnode));
    EXPECT_EQ(pnode->setAlertHashesKnown.count(shortLived.GetHash()), 0u);
    CAlert expiredCancel = shortLived;
    // ID 2 lies well within nCancel 100, so only the expiry can make Cancels() return false. The
    // copy is not signed again because Cancels() goes by the fields.
    expiredCancel.nCancel = 100;
    EXPECT_FALSE(expiredCancel.Cancels(next));
}

TEST_F(AlertTest, AppliesToVersionAndAgentBounds)
{
    struct Case {
        const char* pszName;
        // Seconds from nNow to nExpiration; 0 means the alert has just expired.
        int64_t nExpiresIn;
        std::set<std::string> setSubVer;
        int nVersion;
        std::string strAgent;
        bool fApplies;
    };
    // nMinVer 80000, nMaxVer 80015 throughout.
    const Case cases[] = {
        {"lowest version", 60, {}, 80000, "/x/", true},
        {"below the lowest", 60, {}, 79999, "/x/", false},
        {"highest version", 60, {}, 80015, "/x/", true},
        {"above the highest", 60, {}, 80016, "/x/", false},
        {"agent listed", 60, {"/x/", "/y/"}, 80000, "/y/", true},
        {"agent not listed", 60, {"/x/", "/y/"}, 80000, "/z/", false},
        {"agent differs in case", 60, {"/x/"}, 80000, "/X/", false},
        {"last second in effect", 1, {}, 80000, "/x/", true},
        {"expired", 0, {}, 80000, "/x/", false},
    };
    for (const Case& c : cases) {
        // Left unsigned: AppliesTo() needs only the fields, not the body or the signature.
        CAlert alert;
        alert.nExpiration = nNow + c.nExpiresIn;
        alert.nMinVer = 80000;
        alert.nMaxVer = 80015;
        alert.setSubVer = c.setSubVer;
        EXPECT_EQ(alert.AppliesTo(c.nVersion, c.strAgent), c.fApplies) << c.pszName;
    }

    // This node: protocol 80015 and its own user agent.
    CAlert mine = Unsigned(1);
    mine.nMaxVer = PROTOCOL_VERSION;
    mine.setSubVer = {strMyAgent};
    EXPECT_TRUE(mine.AppliesToMe());
    mine.nMaxVer = PROTOCOL_VERSION - 1;
    EXPECT_FALSE(mine.AppliesToMe());
    mine.nMaxVer = PROTOCOL_VERSION;
    mine.setSubVer = {"/Quorvane:1.9.5.1/"};
    EXPECT_FALSE(mine.AppliesToMe());
}

TEST_F(AlertTest, RelayToDecidesPerPeerAndSendsOnce)
{
    HOLD_LOCK(cs_main);
    struct Case {
        const char* pszName;
        int32_t nMaxVer;        // 80015 reaches this node and the peer, 70000 the peer only
        int64_t nRelayFor;      // nRelayUntil - now
        int nPeerVersion;
        bool fSent;
    };
    // With nMinVer at 70000, a peer at 60000 is below the range, while nMaxVer 70000 shuts out
    // this node and a peer at 80015. In the last two cases the alert is still in effect for an
    // hour, so one second of relay time decides between sending and not sending.
    const Case cases[] = {
        {"applies to the peer only", 70000, 0, 70000, true},
        {"applies to this node only", 80015, 0, 60000, true},
        {"applies to neither, relay time ahead", 70000, 1, 80015, true},
        {"applies to neither, relay time reached", 70000, 0, 80015, false},
    };
    for (const Case& c : cases) {
        CAlert alert = Unsigned(1);
        alert.nMinVer = 70000;
        alert.nMaxVer = c.nMaxVer;
        alert.nRelayUntil = nNow + c.nRelayFor;
        alert = Signed(alert);
        // A new peer for each case, so its set of known hashes starts empty.
        CNode* pnode = AddPeer(c.pszName, c.nPeerVersion, "/Other:1.0/");
        EXPECT_EQ(alert.RelayTo(pnode), c.fSent) << c.pszName;
        EXPECT_FALSE(alert.RelayTo(pnode)) << c.pszName << ": never twice";
        EXPECT_EQ(vPeers.back()->SentAlerts().size(), c.fSent ? 1u : 0u) << c.pszName;
        // The hash is recorded even in the last case, where nothing is sent, so the peer is not
        // considered again for this alert. An expired alert, by contrast, leaves the set
        // untouched.
        EXPECT_EQ(pnode->setAlertHashesKnown.count(alert.GetHash()), 1u) << c.pszName;
    }
}

TEST_F(AlertTest, AlertNotifyGetsOnlyTheFilteredQuotedText)
{
    CTempDataDir dir("alertnotify");
    const std::string strOut = (dir.Path() / "out").string();
    // One line per argument, so a text split into words or commands would show.
    mapArgs["-alertnotify"] = "for a in %s %s; do echo \"[$a]\"; done >> " + strOut;

    struct Case {
        const char* pszStatusBar;
        const char* pszSeen;
    };
    // The semicolon is among the characters kept, so the second case depends on the quoting alone
    // to stay one argument. A "%s" in the text loses its percent sign. A text filtered down to
    // nothing must still arrive as one empty argument, hence "[]" and not a missing line.
    const Case cases[] = {
        {"Upgrade now; it's $HOME `id` \"x\" | (y) & <z> \\ ~ {c} * [d] !e #f -g =h %s",
         "[Upgrade now; its HOME id x  y  z   c  d e f g h s]"},
        {"'; touch pwned; echo '", "[; touch pwned; echo ]"},
        {"$(touch pwned)\n", "[touch pwned]"},
        {"Letters 0123456789 .,;_/:?@ kept", "[Letters 0123456789 .,;_/:?@ kept]"},
        {"\"'$`\\", "[]"},
    };
    int nID = 1;
    std::string strExpected;
    for (const Case& c : cases) {
        CAlert alert = Unsigned(nID++);
        alert.strStatusBar = c.pszStatusBar;
        ASSERT_TRUE(Process(Signed(alert))) << c.pszStatusBar;
        // The command names %s twice, so each alert adds two equal lines. The file is appended to,
        // so it must match everything expected so far.
        strExpected += std::string(c.pszSeen) + "\n" + c.pszSeen + "\n";
        EXPECT_EQ(ReadFile(strOut), strExpected) << c.pszStatusBar;
    }
    // Looks in the working directory, where a "touch pwned" that escaped the quotes would leave
    // its file.
    EXPECT_FALSE(boost::filesystem::exists("pwned"));
    EXPECT_FALSE(boost::filesystem::exists(dir.Path() / "pwned"));

    // Neither an alert for other nodes nor a repeat runs the command.
    CAlert other = Unsigned(nID++);
    // Accepted and held, because other nodes may need it, but its version range ends just below
    // this node's.
    other.nMaxVer = PROTOCOL_VERSION - 1;
    ASSERT_TRUE(Process(Signed(other)));
    // Same ID, times and text as the first case, so the body and its hash are the same although
    // the signature is made anew.
    CAlert repeat = Unsigned(1);
    repeat.strStatusBar = cases[0].pszStatusBar;
    EXPECT_TRUE(Process(Signed(repeat)));
    EXPECT_EQ(ReadFile(strOut), strExpected);
}

TEST_F(AlertTest, AlertNotifyRunsOutsideTheAlertLock)
{
    CTempDataDir dir("alertnotify");
    // Two marker files carry the handshake: the command creates "started", and the other thread
    // answers with "locked" once it has had the lock.
    const boost::filesystem::path pathStarted = dir.Path() / "started", pathLocked = dir.Path() / "locked";
    const std::string strOut = (dir.Path() / "out").string();

    // The command waits up to five seconds for another thread to have taken
    // cs_mapAlerts while it runs.
    mapArgs["-alertnotify"] = "touch " + pathStarted.string() + "; i=0; while [ ! -f " + pathLocked.string() +
                              " ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done; if [ -f " +
                              pathLocked.string() + " ]; then echo free; else echo held; fi > " + strOut;
    // A separate thread is needed because Process() blocks its own until the command ends. If the
    // lock were held meanwhile, the command would give up after 500 waits of 0.01 s and write
    // "held".
    std::thread taker([&] {
        if (!WaitFor([&] { return boost::filesystem::exists(pathStarted); })) return;
        WaitFor([&] {
            // Only tries the lock, so the thread keeps polling and can give up after five seconds
            // instead of blocking while the lock is held elsewhere.
            TRY_HOLD_LOCK(cs_mapAlerts, fLocked);
            if (!fLocked) return false;
            return WriteFile(pathLocked, "");
        });
    });
    EXPECT_TRUE(Process(Signed(Unsigned(1))));
    // The thread uses the paths by reference, so it has to end before they go out of scope.
    taker.join();
    EXPECT_EQ(ReadFile(strOut), "free\n");

    // With fThread the command runs on a thread of its own.
    mapArgs["-alertnotify"] = "echo %s > " + strOut + ".thread";
    CAlert threaded = FromWire(Signed(Unsigned(2)));
    ASSERT_TRUE(threaded.ProcessAlert(true));
    // The output may not exist yet when ProcessAlert() returns, so it is polled. Comparing the
    // whole content makes a half-written file count as not ready, and waiting keeps the directory
    // in place until the command has written to it.
    EXPECT_TRUE(WaitFor([&] { return ReadFile(strOut + ".thread") == "Alert 2\n"; }));
}
