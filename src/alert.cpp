// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "alert.h"

#include "endpoints.h"
#include "hash.h"
#include "key.h"
#include "main.h"
#include "net.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <boost/algorithm/string/replace.hpp>

#include <limits>
#include <memory>

std::map<uint256, CAlert> mapAlerts;
CRecursiveLock cs_mapAlerts("cs_mapAlerts");

namespace {

const int32_t MAX_ALERT_ID = std::numeric_limits<int32_t>::max();

// The one form an alert with the reserved maximum ID may take: it outlives the
// key it was signed with and withdraws every other alert for good.
bool IsFinalAlertForm(const CUnsignedAlert& alert)
{
    return alert.nExpiration == MAX_ALERT_ID && alert.nCancel == MAX_ALERT_ID - 1 && alert.nMinVer == 0 &&
           alert.nMaxVer == MAX_ALERT_ID && alert.setSubVer.empty() && alert.nPriority == MAX_ALERT_ID &&
           alert.strStatusBar == "URGENT: Alert key compromised, upgrade required";
}

// The -alertnotify command with every "%s" replaced by the status-bar text,
// filtered to characters that are inert inside single quotes and then quoted,
// so the signed text can never add words or commands to the user's command.
std::string AlertNotifyCommand(std::string strCommand, const std::string& strStatusBar)
{
    static const std::string strSafeChars =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ01234567890 .,;_/:?@";
    std::string strSafe;
    for (char c : strStatusBar)
        if (strSafeChars.find(c) != std::string::npos) strSafe.push_back(c);
    boost::replace_all(strCommand, "%s", "'" + strSafe + "'");
    return strCommand;
}

void RunAlertNotify(void* parg)
{
    std::unique_ptr<std::string> pstrCommand(static_cast<std::string*>(parg));
    runCommand(*pstrCommand);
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

std::string CUnsignedAlert::ToString() const
{
    std::string strSetCancel;
    for (int32_t n : setCancel) strSetCancel += strprintf("%d ", n);
    std::string strSetSubVer;
    for (const std::string& str : setSubVer) strSetSubVer += "\"" + str + "\" ";
    return strprintf("CAlert(\n"
                     "    nVersion     = %d\n"
                     "    nRelayUntil  = %lld\n"
                     "    nExpiration  = %lld\n"
                     "    nID          = %d\n"
                     "    nCancel      = %d\n"
                     "    setCancel    = %s\n"
                     "    nMinVer      = %d\n"
                     "    nMaxVer      = %d\n"
                     "    setSubVer    = %s\n"
                     "    nPriority    = %d\n"
                     "    strComment   = \"%s\"\n"
                     "    strStatusBar = \"%s\"\n"
                     ")\n",
                     nVersion, static_cast<long long>(nRelayUntil), static_cast<long long>(nExpiration), nID,
                     nCancel, strSetCancel.c_str(), nMinVer, nMaxVer, strSetSubVer.c_str(), nPriority,
                     strComment.c_str(), strStatusBar.c_str());
}

void CUnsignedAlert::print() const { OutputDebugStringF("%s", ToString().c_str()); }

void CAlert::SetNull()
{
    CUnsignedAlert::SetNull();
    vchAlertBody.clear();
    vchAlertSig.clear();
}

uint256 CAlert::GetHash() const { return Hash(vchAlertBody.begin(), vchAlertBody.end()); }

bool CAlert::IsInEffect() const { return GetAdjustedTime() < nExpiration; }

bool CAlert::Cancels(const CAlert& alert) const
{
    return IsInEffect() && (alert.nID <= nCancel || setCancel.count(alert.nID) > 0);
}

bool CAlert::AppliesTo(int nVersionIn, const std::string& strSubVerIn) const
{
    return IsInEffect() && nMinVer <= nVersionIn && nVersionIn <= nMaxVer &&
           (setSubVer.empty() || setSubVer.count(strSubVerIn) > 0);
}

bool CAlert::AppliesToMe() const
{
    return AppliesTo(PROTOCOL_VERSION, FormatSubVersion(CLIENT_NAME, CLIENT_NUMERIC_VERSION, std::vector<std::string>()));
}

bool CAlert::RelayTo(CNode* pnode) const
{
    AssertLockHeld(cs_main);
    if (!IsInEffect()) return false;
    if (!pnode->setAlertHashesKnown.insert(GetHash()).second) return false;
    if (AppliesTo(pnode->nPeerVersion, pnode->strPeerUserAgent) || AppliesToMe() || GetAdjustedTime() < nRelayUntil) {
        pnode->PushMessage("alert", *this);
        return true;
    }
    return false;
}

int CAlert::RelayToAll() const
{
    AssertLockHeld(cs_main);
    AssertLockNotHeld(cs_mapAlerts);
    int nSent = 0;
    HOLD_LOCK(cs_vNodes);
    for (CNode* pnode : vNodes)
        if (RelayTo(pnode)) nSent++;
    return nSent;
}

bool CAlert::Sign(const CKey& key)
{
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss << static_cast<const CUnsignedAlert&>(*this);
    vchAlertBody.assign(ss.begin(), ss.end());
    if (key.Sign(GetHash(), vchAlertSig)) return true;
    vchAlertSig.clear();
    return false;
}

bool CAlert::CheckSignature()
{
    CKey key;
    if (!key.SetPubKey(CPubKey(ParseHex(GetEndpoint(ENDPOINT_ALERT_PUBKEY)))))
        return error("CAlert::CheckSignature() : SetPubKey failed");
    if (!key.Verify(GetHash(), vchAlertSig)) return error("CAlert::CheckSignature() : verify signature failed");

    // Decoded into a copy first, so a body too short to decode leaves this alert
    // as it was; bytes after the last field are ignored.
    CDataStream ss(vchAlertBody, SERTYPE_NETWORK, PROTOCOL_VERSION);
    CUnsignedAlert body;
    ss >> body;
    static_cast<CUnsignedAlert&>(*this) = body;
    return true;
}

bool CAlert::ProcessAlert(bool fThread)
{
    if (!CheckSignature()) return false;
    if (!IsInEffect()) return false;
    if (nID == MAX_ALERT_ID && !IsFinalAlertForm(*this)) return false;

    const uint256 hash = GetHash();
    std::string strCommand;
    {
        HOLD_LOCK(cs_mapAlerts);
        // A held copy of this very alert neither withdraws it nor is withdrawn
        // by it, even where its own nID lies in its cancel range.
        for (std::map<uint256, CAlert>::iterator mi = mapAlerts.begin(); mi != mapAlerts.end();) {
            const CAlert& alert = mi->second;
            if (mi->first != hash && Cancels(alert))
                OutputDebugStringF("cancelling alert %d\n", alert.nID);
            else if (!alert.IsInEffect())
                OutputDebugStringF("expiring alert %d\n", alert.nID);
            else {
                ++mi;
                continue;
            }
            uiInterface.NotifyAlertChanged(mi->first, CT_DELETED);
            mi = mapAlerts.erase(mi);
        }

        for (const std::pair<const uint256, CAlert>& item : mapAlerts) {
            if (item.first != hash && item.second.Cancels(*this)) {
                OutputDebugStringF("alert already cancelled by %d\n", item.second.nID);
                return false;
            }
        }

        // Every peer that relays an alert brings it here again: only the first
        // copy is shown and runs the command, so no peer can make this node run
        // -alertnotify over and over by reconnecting.
        const bool fNew = mapAlerts.insert(std::make_pair(hash, *this)).second;
        if (fNew && AppliesToMe()) {
            uiInterface.NotifyAlertChanged(hash, CT_NEW);
            const std::string strNotify = GetArg("-alertnotify", "");
            if (!strNotify.empty()) strCommand = AlertNotifyCommand(strNotify, strStatusBar);
        }
    }

    // Outside cs_mapAlerts: the command may take as long as it likes.
    if (!strCommand.empty()) {
        if (!fThread)
            runCommand(strCommand);
        else {
            std::string* pstrCommand = new std::string(strCommand);
            if (!NewThread(RunAlertNotify, pstrCommand)) delete pstrCommand;
        }
    }

    OutputDebugStringF("accepted alert %d, AppliesToMe()=%d\n", nID, AppliesToMe() ? 1 : 0);
    return true;
}

CAlert CAlert::getAlertByHash(const uint256& hash)
{
    HOLD_LOCK(cs_mapAlerts);
    std::map<uint256, CAlert>::const_iterator mi = mapAlerts.find(hash);
    return mi != mapAlerts.end() ? mi->second : CAlert();
}
