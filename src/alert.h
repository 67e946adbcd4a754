// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_ALERT_H
#define QUORVANE_ALERT_H

// Network alerts as the warning texts read them: a priority, a status-bar text
// and the versions and user agents an alert is meant for. Receiving, signing and
// relaying alerts build on this record.

#include "sync.h"
#include "uint256.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

class CUnsignedAlert
{
public:
    int32_t nVersion;
    int64_t nRelayUntil;
    int64_t nExpiration;
    int32_t nID;
    int32_t nCancel;
    std::set<int32_t> setCancel;
    int32_t nMinVer;                 // lowest protocol version it applies to
    int32_t nMaxVer;                 // highest protocol version it applies to
    std::set<std::string> setSubVer; // user agents it applies to; empty means all
    int32_t nPriority;
    std::string strComment;
    std::string strStatusBar;
    std::string strReserved;

    CUnsignedAlert() { SetNull(); }
    /** Version 1, every number 0, the sets and the texts empty. */
    void SetNull();
};

class CAlert : public CUnsignedAlert
{
public:
    /** Whether the alert has not expired (GetAdjustedTime() is below
     *  nExpiration), nVersionIn lies in nMinVer .. nMaxVer and setSubVer is
     *  empty or holds strSubVerIn. */
    bool AppliesTo(int nVersionIn, const std::string& strSubVerIn) const;
    /** AppliesTo with PROTOCOL_VERSION and this node's user agent (CLIENT_NAME
     *  and CLIENT_NUMERIC_VERSION, no comments). */
    bool AppliesToMe() const;
};

/** The known alerts by id, guarded by cs_mapAlerts. */
extern std::map<uint256, CAlert> mapAlerts;
extern CRecursiveLock cs_mapAlerts;

#endif // QUORVANE_ALERT_H
