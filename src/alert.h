// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_ALERT_H
#define QUORVANE_ALERT_H

// Network alerts: notices signed with the network's alert key, held while in
// effect, relayed once to each peer, shown when they concern this node and
// handed to the user's -alertnotify command.
//
// Globals: mapAlerts, guarded by cs_mapAlerts (lock order: sync.h).

#include "serialize.h"
#include "sync.h"
#include "uint256.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CNode;

/** The signed content of an alert, serialized field by field in declaration
 *  order; the sets ascending, each with a compact-size count. */
class CUnsignedAlert
{
public:
    int32_t nVersion;
    int64_t nRelayUntil;             // relayed to every peer until then, even where it does not apply
    int64_t nExpiration;             // in effect until then; 0 marks a null alert
    int32_t nID;
    int32_t nCancel;                 // withdraws every alert whose nID is at most this
    std::set<int32_t> setCancel;     // ... and these
    int32_t nMinVer;                 // lowest protocol version it applies to
    int32_t nMaxVer;                 // highest protocol version it applies to
    std::set<std::string> setSubVer; // user agents it applies to; empty means all
    int32_t nPriority;
    std::string strComment;
    std::string strStatusBar;
    std::string strSpare;

    CUnsignedAlert() { SetNull(); }
    /** Version 1, every number 0, the sets and the texts empty. */
    void SetNull();

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(this->nVersion);
        READWRITE(nRelayUntil);
        READWRITE(nExpiration);
        READWRITE(nID);
        READWRITE(nCancel);
        READWRITE(setCancel);
        READWRITE(nMinVer);
        READWRITE(nMaxVer);
        READWRITE(setSubVer);
        READWRITE(nPriority);
        READWRITE(strComment);
        READWRITE(strStatusBar);
        READWRITE(strSpare);
    }
    ADD_SERIALIZE_METHODS
};

/** An alert as it travels: only vchAlertBody and vchAlertSig, each with its
 *  compact-size length; the fields are null until CheckSignature decodes them. */
class CAlert : public CUnsignedAlert
{
public:
    std::vector<unsigned char> vchAlertBody; // the serialized CUnsignedAlert, exactly as signed
    std::vector<unsigned char> vchAlertSig;  // DER ECDSA signature of Hash(vchAlertBody)

    CAlert() { SetNull(); }
    void SetNull();
    bool IsNull() const { return nExpiration == 0; }

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(vchAlertBody);
        READWRITE(vchAlertSig);
    }
    ADD_SERIALIZE_METHODS

    /** Double SHA-256 of vchAlertBody. */
    uint256 GetHash() const;
    /** GetAdjustedTime() is below nExpiration. */
    bool IsInEffect() const;
    /** In effect, and alert's nID is at most nCancel or in setCancel. */
    bool Cancels(const CAlert& alert) const;
    /** In effect, nMinVer <= nVersionIn <= nMaxVer, and setSubVer empty or
     *  holding strSubVerIn. */
    bool AppliesTo(int nVersionIn, const std::string& strSubVerIn) const;
    /** AppliesTo with PROTOCOL_VERSION and this node's own user agent. */
    bool AppliesToMe() const;
    /** Sends "alert" to pnode at most once; true when sent now. Needs cs_main
     *  (it guards the peer's known alerts); takes the peer's send lock. */
    bool RelayTo(CNode* pnode) const;
    /** Verifies the signature under the network's alert key and decodes the
     *  body into the fields; false, logged, on a bad key or signature. */
    bool CheckSignature();
    /** Checks, stores and announces an alert; false when refused (bad signature,
     *  not in effect, a malformed maximum-ID alert, or cancelled by a held one).
     *  Takes cs_mapAlerts; -alertnotify runs after it is released, on its own
     *  thread when fThread. */
    bool ProcessAlert(bool fThread = true);

    /** A copy of the held alert named hash, or a null alert. Takes cs_mapAlerts. */
    static CAlert getAlertByHash(const uint256& hash);
};

/** The alerts held, by hash. */
extern std::map<uint256, CAlert> mapAlerts;
extern CRecursiveLock cs_mapAlerts;

#endif // QUORVANE_ALERT_H
