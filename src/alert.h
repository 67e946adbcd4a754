// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_ALERT_H
#define QUORVANE_ALERT_H

// Network alerts: notices signed with the network's alert key, held while in
// effect, relayed once to each peer, shown when they concern this node and
// handed to the user's -alertnotify command.
//
// Globals: mapAlerts, guarded by cs_mapAlerts (lock order: src/sync.h).

#include "serialize.h"
#include "sync.h"
#include "uint256.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CKey;
class CNode;

/** The signed content of an alert. Serialized field by field in declaration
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
    int32_t nPriority;               // the highest applicable one wins the warning texts
    std::string strComment;          // never shown
    std::string strStatusBar;        // the text the user sees
    std::string strSpare;

    CUnsignedAlert() { SetNull(); }
    /** Version 1, every number 0, the sets and the texts empty. */
    void SetNull();

    /** Multi-line text of the fields for the log (strSpare left out). */
    std::string ToString() const;
    void print() const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(this->nVersion); // the parameter is the stream's version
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

/** An alert as it travels: on the wire and in every serialized form only
 *  vchAlertBody and vchAlertSig, each with its compact-size length. The
 *  CUnsignedAlert fields are null until CheckSignature decodes the body. */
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

    /** Double SHA-256 of vchAlertBody: the alert's name in mapAlerts, in the
     *  peers' known sets and in NotifyAlertChanged. */
    uint256 GetHash() const;
    /** GetAdjustedTime() is below nExpiration. */
    bool IsInEffect() const;
    /** This alert is in effect and withdraws alert (its nID is at most nCancel
     *  or is in setCancel). */
    bool Cancels(const CAlert& alert) const;
    /** In effect, nMinVer <= nVersionIn <= nMaxVer, and setSubVer empty or
     *  holding strSubVerIn. */
    bool AppliesTo(int nVersionIn, const std::string& strSubVerIn) const;
    /** AppliesTo with PROTOCOL_VERSION and this node's user agent (CLIENT_NAME
     *  and CLIENT_NUMERIC_VERSION, no comments). */
    bool AppliesToMe() const;

    /** Sends "alert" to pnode at most once: true when it was sent now. An alert
     *  in effect always joins the peer's known set; it goes out when it applies
     *  to the peer or to this node, or nRelayUntil lies ahead. Needs cs_main
     *  (which serializes the known set); takes the peer's send lock. */
    bool RelayTo(CNode* pnode) const;
    /** RelayTo on every listed peer; returns how many were sent the alert.
     *  Needs cs_main; takes cs_vNodes, so must not be called under cs_mapAlerts. */
    int RelayToAll() const;

    /** Fills vchAlertBody from the CUnsignedAlert fields and signs it with key.
     *  False, with the signature emptied, when key cannot sign. */
    bool Sign(const CKey& key);
    /** Verifies vchAlertSig under the network's alert key (ENDPOINT_ALERT_PUBKEY)
     *  and decodes vchAlertBody into the fields (trailing bytes ignored). False,
     *  logged, on a bad key or signature; a validly signed body that ends early
     *  throws the stream's end-of-data failure and leaves the fields unchanged. */
    bool CheckSignature();
    /** Checks, stores and announces an alert (the "alert" message and sendalert).
     *  False for a bad signature, an alert not in effect, a malformed maximum-ID
     *  alert, or one a held alert cancels; held alerts it cancels or that have
     *  expired go first (CT_DELETED). A newly held alert that applies to this
     *  node gets CT_NEW and -alertnotify (on a detached thread when fThread,
     *  else on the calling thread; either way after cs_mapAlerts is released).
     *  A repeat of a held alert is accepted without either, also when it lies
     *  in its own cancel range. Takes cs_mapAlerts; NotifyAlertChanged slots
     *  run under it. Throws like CheckSignature. */
    bool ProcessAlert(bool fThread = true);

    /** A copy of the held alert named hash, or a null alert. Takes cs_mapAlerts. */
    static CAlert getAlertByHash(const uint256& hash);
};

/** The alerts held, by hash. */
extern std::map<uint256, CAlert> mapAlerts;
extern CRecursiveLock cs_mapAlerts;

#endif // QUORVANE_ALERT_H
