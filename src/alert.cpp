// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "alert.h"

#include "endpoints.h"
#include "hash.h"
#include "key.h"
#include "net.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <boost/algorithm/string/replace.hpp>

#include <limits>
#include <vector>

// Accepts signed network alerts, keeps the ones in effect keyed by hash, and decides which peers
// to pass them to. An incoming alert enters through ProcessAlert, which verifies the signature,
// drops stored alerts that are cancelled or expired, refuses one that a stored alert cancels, then
// stores it and tells the UI. cs_mapAlerts guards the map during processing and lookup. Fields
// other than the raw body and signature can be relied on only after CheckSignature has succeeded,
// since it fills them from the signed bytes.
std::map<uint256, CAlert> mapAlerts;
CRecursiveLock cs_mapAlerts("cs_mapAlerts");

namespace {

// Thread entry point that owns the heap string passed in parg and frees it once the command
// returns.
void RunAlertNotify(void* parg)
{
    std::string* pstrCommand = static_cast<std::string*>(parg);
    runCommand(*pstrCommand);
    delete pstrCommand;
}

// The maximum-ID alert is accepted in this one form only: it withdraws every
// other alert and stays in effect for good.
bool IsWellFormedFinalAlert(const CAlert& alert)
{
    const int32_t nMax = std::numeric_limits<int32_t>::max();
    // With nCancel one below the maximum, this alert cancels every lower ID but not itself.
    return alert.nExpiration == nMax && alert.nCancel == nMax - 1 && alert.nMinVer == 0 && alert.nMaxVer == nMax &&
           alert.setSubVer.empty() && alert.nPriority == nMax &&
           alert.strStatusBar == "URGENT: Alert key compromised, upgrade required";
}

} // namespace

void CUnsignedAlert::SetNull()
{
    nVersion = 1;
    nRelayUntil = 0;
    nExpiration = 0;
    nID = 0;
    nCancel = 0;
    setCancel.clear();
    nMinVer = 0;
    nMaxVer = 0;
    setSubVer.clear();
    nPriority = 0;
    strComment.clear();
    strStatusBar.clear();
    strSpare.clear();
}

void CAlert::SetNull()
{
    CUnsignedAlert::SetNull();
    vchAlertBody.clear();
    vchAlertSig.clear();
}

// Covers the body without the signature, so one body signed twice has a single map key.
uint256 CAlert::GetHash() const { return Hash(vchAlertBody.begin(), vchAlertBody.end()); }

// The bound is strict: an alert expiring at 1000 is in effect at 999 and no longer at 1000.
bool CAlert::IsInEffect() const { return GetAdjustedTime() < nExpiration; }

bool CAlert::Cancels(const CAlert& alert) const
{
    // With nCancel 8 and setCancel {10}, alerts 8 and 10 are cancelled but 9 is not. An expired
    // alert cancels nothing.
    return IsInEffect() && (alert.nID <= nCancel || setCancel.count(alert.nID) > 0);
}

bool CAlert::AppliesTo(int nVersionIn, const std::string& strSubVerIn) const
{
    // Both version bounds are inclusive, and an empty setSubVer matches every user agent.
    return IsInEffect() && nMinVer <= nVersionIn && nVersionIn <= nMaxVer &&
           (setSubVer.empty() || setSubVer.count(strSubVerIn) > 0);
}

bool CAlert::AppliesToMe() const
{
    return AppliesTo(PROTOCOL_VERSION, FormatSubVersion(CLIENT_NAME, CLIENT_NUMERIC_VERSION, std::vector<std::string>()));
}

bool CAlert::RelayTo(CNode* pnode) const
{
    if (!IsInEffect()) return false;
    // The hash is recorded before the tests below, so a later call for this peer returns false
    // whatever this one decides.
    if (!pnode->setAlertHashesKnown.insert(GetHash()).second) return false;
    if (AppliesTo(pnode->nPeerVersion, pnode->strPeerUserAgent) || AppliesToMe() || GetAdjustedTime() < nRelayUntil) {
        pnode->PushMessage("alert", *this);
        return true;
    }
    return false;
}

bool CAlert::CheckSignature()
{
    CKey key;
    if (!key.SetPubKey(CPubKey(ParseHex(GetEndpoint(ENDPOINT_ALERT_PUBKEY)))))
        return error("CAlert::CheckSignature() : SetPubKey failed");
    if (!key.Verify(Hash(vchAlertBody.begin(), vchAlertBody.end()), vchAlertSig))
        return error("CAlert::CheckSignature() : verify signature failed");
    // Parsing waits until the signature has verified, and replaces whatever the unsigned fields
    // held before.
    CDataStream ss(vchAlertBody, SERTYPE_NETWORK, PROTOCOL_VERSION);
    CUnsignedAlert body;
    ss >> body;
    static_cast<CUnsignedAlert&>(*this) = body;
    return true;
}

bool CAlert::ProcessAlert(bool fThread)
{
    // Must come first: the expiry, ID and cancel tests below read fields that this call fills in.
    if (!CheckSignature()) return false;
    if (!IsInEffect()) return false;
    if (nID == std::numeric_limits<int32_t>::max() && !IsWellFormedFinalAlert(*this)) return false;

    std::string strCommand;
    const bool fAppliesToMe = AppliesToMe();
    {
        HOLD_LOCK(cs_mapAlerts);
        for (std::map<uint256, CAlert>::iterator mi = mapAlerts.begin(); mi != mapAlerts.end();) {
            const CAlert& alert = mi->second;
            if (Cancels(alert)) {
                OutputDebugStringF("cancelling alert %d\n", alert.nID);
            } else if (!alert.IsInEffect()) {
                OutputDebugStringF("expiring alert %d\n", alert.nID);
            } else {
                ++mi;
                continue;
            }
            uiInterface.NotifyAlertChanged(mi->first, CT_DELETED);
            // The post-increment moves mi on before its element is erased, which would otherwise
            // invalidate it.
            mapAlerts.erase(mi++);
        }
        for (const std::pair<const uint256, CAlert>& item : mapAlerts) {
            if (item.second.Cancels(*this)) {
                OutputDebugStringF("alert already cancelled by %d\n", item.second.nID);
                return false;
            }
        }
        mapAlerts.insert(std::make_pair(GetHash(), *this));
        if (fAppliesToMe) {
            uiInterface.NotifyAlertChanged(GetHash(), CT_NEW);
            strCommand = GetArg("-alertnotify", "");
        }
    }

    // Runs after the lock is released, so a slow command does not block other users of the map.
    if (!strCommand.empty()) {
        // Only letters, digits and a few marks reach the shell, inside quotes.
        static const std::string strSafe = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890 .,;_/:?@";
        std::string strFiltered;
        for (char c : strStatusBar)
            if (strSafe.find(c) != std::string::npos) strFiltered += c;
        // The filter drops single quotes, so the text cannot end the quoting added here: Don't
        // wait! becomes 'Dont wait'.
        boost::replace_all(strCommand, "%s", "'" + strFiltered + "'");
        if (fThread) {
            std::string* pstrCommand = new std::string(strCommand);
            // The new thread frees the string; if none starts, it is freed here.
            if (!NewThread(RunAlertNotify, pstrCommand)) delete pstrCommand;
        } else {
            runCommand(strCommand);
        }
    }
    OutputDebugStringF("accepted alert %d, AppliesToMe()=%d\n", nID, fAppliesToMe);
    return true;
}

CAlert CAlert::getAlertByHash(const uint256& hash)
{
    HOLD_LOCK(cs_mapAlerts);
    std::map<uint256, CAlert>::const_iterator mi = mapAlerts.find(hash);
    // Returns a copy, so the result stays valid after the lock is released; an unknown hash gives
    // a default-constructed alert.
    return mi == mapAlerts.end() ? CAlert() : mi->second;
}
