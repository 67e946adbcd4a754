// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// A run of "alert" messages from a peer. Each starts with a mode byte: bit 0
// set means the next item is an alert body that the fuzzer's own alert key
// signs (so the cancel and expiry rules see well-signed but arbitrary alerts),
// clear means it is a whole message as a peer sends it; bit 1 first moves the
// clock on by a 16-bit number of seconds. Nothing may crash, and the held set
// must stay consistent: no held alert withdraws another, and a maximum-ID
// alert is held only in its final form.

#include "fuzz.h"

#include "alert.h"
#include "endpoints.h"
#include "key.h"
#include "main.h"
#include "net.h"
#include "util.h"
#include "version.h"

#include "test/net_fixture.h"
#include "test/test_util.h"

#include <cstdlib>
#include <ios>
#include <limits>

namespace {

const int64_t FUZZ_TIME = 1700000000;

const CKey& FuzzAlertKey()
{
    static const CKey key = [] {
        CKey k;
        k.MakeNewKey(false);
        SetEndpoint(ENDPOINT_ALERT_PUBKEY, HexStr(k.GetPubKey().Raw()));
        return k;
    }();
    return key;
}

void CheckHeldSet()
{
    HOLD_LOCK(cs_mapAlerts);
    for (const std::pair<const uint256, CAlert>& a : mapAlerts) {
        if (a.first != a.second.GetHash()) std::abort();
        if (a.second.nID == std::numeric_limits<int32_t>::max() &&
            a.second.strStatusBar != "URGENT: Alert key compromised, upgrade required")
            std::abort();
        for (const std::pair<const uint256, CAlert>& b : mapAlerts)
            if (a.first != b.first && a.second.Cancels(b.second)) std::abort();
    }
}

} // namespace

FUZZ_TARGET(alert_message)
{
    const CKey& key = FuzzAlertKey();
    CQuietLog quiet;
    HOLD_LOCK(cs_main); // as around the "alert" handler
    SetMockTime(FUZZ_TIME);
    {
        HOLD_LOCK(cs_mapAlerts);
        mapAlerts.clear();
    }
    CNode peer(INVALID_SOCKET, CAddress(), "fuzz");
    size_t nAccepted = 0;

    CDataStream ss(vInput, SERTYPE_NETWORK, PROTOCOL_VERSION);
    try {
        while (!ss.empty()) {
            uint8_t nMode;
            ss >> nMode;
            if (nMode & 2) {
                uint16_t nSeconds;
                ss >> nSeconds;
                SetMockTime(GetTime() + nSeconds);
            }
            CAlert alert;
            if (nMode & 1) {
                ss >> alert.vchAlertBody;
                if (!key.Sign(alert.GetHash(), alert.vchAlertSig)) std::abort();
            } else {
                ss >> alert;
            }
            try {
                if (alert.ProcessAlert(false)) {
                    nAccepted++;
                    if (CAlert::getAlertByHash(alert.GetHash()).IsNull()) std::abort();
                    alert.RelayTo(&peer);
                }
            } catch (const std::ios_base::failure&) {
                if (!alert.IsNull()) std::abort(); // a short body leaves the fields unset
            }
        }
    } catch (const std::ios_base::failure&) {
    }
    CheckHeldSet();
    if (SentMessages(peer).size() > nAccepted) std::abort();
    SetMockTime(0);
}
