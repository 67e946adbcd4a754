// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "alert.h"

#include "util.h"
#include "version.h"

#include <vector>

std::map<uint256, CAlert> mapAlerts;
CRecursiveLock cs_mapAlerts("cs_mapAlerts");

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
    strReserved.clear();
}

bool CAlert::AppliesTo(int nVersionIn, const std::string& strSubVerIn) const
{
    return GetAdjustedTime() < nExpiration && nMinVer <= nVersionIn && nVersionIn <= nMaxVer &&
           (setSubVer.empty() || setSubVer.count(strSubVerIn) > 0);
}

bool CAlert::AppliesToMe() const
{
    return AppliesTo(PROTOCOL_VERSION, FormatSubVersion(CLIENT_NAME, CLIENT_NUMERIC_VERSION, std::vector<std::string>()));
}
