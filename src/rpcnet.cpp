// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The network commands: the peer count, the peer list and network alerts; and
// the status summary of the node and its wallet.

#include "tovrikrpc.h"

#include "alert.h"
#include "key.h"
#include "main.h"
#include "net.h"
#include "netbase.h"
#include "util.h"
#include "version.h"
#include "wallet.h"

#include <stdexcept>

using namespace json;

namespace {

// Takes cs_vNodes itself, so getconnectioncount and getinfo call it without that lock. The count
// is a snapshot: peers may come or go once the lock is released.
int ConnectionCount()
{
    HOLD_LOCK(cs_vNodes);
    return static_cast<int>(vNodes.size());
}

} // namespace

Value getconnectioncount(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getconnectioncount\n"
            "Returns the number of connections to other nodes.");
    return ConnectionCount();
}

// Works in two passes: the figures of each peer are copied while cs_vNodes is held, and the JSON
// is built from the copies after the lock is released. No CNode pointer is used past the first
// pass.
Value getpeerinfo(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getpeerinfo\n"
            "Returns data about each connected network node.");

    std::vector<CNodeStats> vStats;
    {
        HOLD_LOCK(cs_vNodes);
        vStats.reserve(vNodes.size());
        for (CNode* pnode : vNodes) {
            CNodeStats stats;
            pnode->copyStats(stats);
            vStats.push_back(stats);
        }
    }

    Array ret;
    for (const CNodeStats& stats : vStats) {
        Object obj;
        obj.push_back(Pair("addr", stats.strPeerName));
        // At least eight hex digits, padded with zeros: a services value of 1 shows as 00000001,
        // and one above 32 bits runs longer. The cast makes the argument match %llx whatever the
        // width of the field.
        obj.push_back(Pair("services", strprintf("%08llx", static_cast<unsigned long long>(stats.nPeerServices))));
        obj.push_back(Pair("lastsend", stats.nLastSendTime));
        obj.push_back(Pair("lastrecv", stats.nLastRecvTime));
        obj.push_back(Pair("conntime", stats.nConnectTime));
        obj.push_back(Pair("version", stats.nPeerVersion));
        obj.push_back(Pair("subver", stats.strPeerUserAgent));
        obj.push_back(Pair("inbound", stats.fInboundConn));
        obj.push_back(Pair("startingheight", stats.nPeerStartHeight));
        obj.push_back(Pair("banscore", stats.nMisbehaviourScore));
        ret.push_back(obj);
    }
    return ret;
}

// Fills an alert from the arguments, signs it, has this node process it and only then passes it to
// the peers. A failure in signing or processing throws before any peer is sent the alert. The
// caller must hold cs_main.
Value sendalert(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 6)
        throw std::runtime_error(
            "sendalert <message> <privatekey> <minver> <maxver> <priority> <id> [cancelupto]\n"
            "<message> is the alert text message\n"
            "<privatekey> is hex string of alert master private key\n"
            "<minver> is the minimum applicable internal client version\n"
            "<maxver> is the maximum applicable internal client version\n"
            "<priority> is integer priority number\n"
            "<id> is the alert id\n"
            "[cancelupto] cancels all alert id's up to this number\n"
            "Returns true or false.");
    AssertLockHeld(cs_main);

    CAlert alert;
    alert.strStatusBar = params[0].get_str();
    alert.nMinVer = params[2].get_int();
    alert.nMaxVer = params[3].get_int();
    alert.nPriority = params[4].get_int();
    alert.nID = params[5].get_int();
    // Index 6 exists only when a seventh argument was given; otherwise nCancel keeps the value the
    // new CAlert came with.
    if (params.size() > 6) alert.nCancel = params[6].get_int();
    alert.nVersion = PROTOCOL_VERSION;
    // The product is 31,536,000 seconds, 365 days, and fits a 32-bit int. The start is the
    // adjusted time, not the plain local clock.
    alert.nRelayUntil = GetAdjustedTime() + 365 * 24 * 60 * 60;
    alert.nExpiration = GetAdjustedTime() + 365 * 24 * 60 * 60;

    // The key travels only in page-locked, wiped buffers.
    CKey key;
    std::vector<unsigned char> vchHex = ParseHex(params[1].get_str());
    CPrivKey vchPrivKey(vchHex.begin(), vchHex.end());
    // The decoded bytes are overwritten as soon as vchPrivKey has its copy, since freeing a plain
    // vector would leave the key in memory.
    OPENSSL_cleanse(vchHex.data(), vchHex.size());
    key.SetPrivKey(vchPrivKey);
    if (!alert.Sign(key)) throw std::runtime_error("Unable to sign alert, check private key?\n");
    if (!alert.ProcessAlert(true)) throw std::runtime_error("Failed to process alert.\n");
    {
        HOLD_LOCK(cs_vNodes);
        for (CNode* pnode : vNodes) alert.RelayTo(pnode);
    }

    Object result;
    result.push_back(Pair("strStatusBar", alert.strStatusBar));
    result.push_back(Pair("nVersion", alert.nVersion));
    result.push_back(Pair("nMinVer", alert.nMinVer));
    result.push_back(Pair("nMaxVer", alert.nMaxVer));
    result.push_back(Pair("nPriority", alert.nPriority));
    result.push_back(Pair("nID", alert.nID));
    if (alert.nCancel > 0) result.push_back(Pair("nCancel", alert.nCancel));
    return result;
}

// The caller must hold cs_main, which covers the chain state read here. The locks for the peer
// list and the unlock time are taken inside, each just around its own read.
Value getinfo(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 0)
        throw std::runtime_error(
            "getinfo\n"
            "Returns an object containing various state info.");
    AssertLockHeld(cs_main);

    proxyType proxy;
    // The result is not tested here: the "proxy" field below asks IsValid() instead and shows an
    // empty string when no usable proxy was filled in.
    GetProxy(NET_IPV4, proxy);

    Object obj, diff;
    obj.push_back(Pair("version", FormatFullVersion()));
    obj.push_back(Pair("protocolversion", PROTOCOL_VERSION));
    obj.push_back(Pair("walletversion", pwalletMain->GetVersion()));
    obj.push_back(Pair("balance", ValueFromAmount(pwalletMain->GetBalance())));
    obj.push_back(Pair("unconfirmed", ValueFromAmount(pwalletMain->GetUnconfirmedBalance())));
    obj.push_back(Pair("immature", ValueFromAmount(pwalletMain->GetImmatureBalance())));
    obj.push_back(Pair("newmint", ValueFromAmount(pwalletMain->GetNewMint())));
    obj.push_back(Pair("stake", ValueFromAmount(pwalletMain->GetStake())));
    obj.push_back(Pair("blocks", nBestHeight.load()));
    obj.push_back(Pair("timeoffset", GetTimeOffset()));
    // pindexBest is null until a best block is known; the supply then shows as 0 instead of
    // reading through the pointer.
    obj.push_back(Pair("moneysupply", ValueFromAmount(pindexBest ? pindexBest->nMoneySupply : 0)));
    obj.push_back(Pair("connections", ConnectionCount()));
    obj.push_back(Pair("proxy", proxy.first.IsValid() ? proxy.first.ToStringIPPort() : std::string()));
    obj.push_back(Pair("ip", addrSeenByPeer.ToStringIP()));

    diff.push_back(Pair("proof-of-work", GetDifficulty()));
    // The two difficulties come from different blocks: this one starts at the best block and asks
    // for the last proof-of-stake one, with null standing in while there is no best block.
    diff.push_back(Pair("proof-of-stake", GetDifficulty(pindexBest ? GetLastBlockIndex(pindexBest, true) : nullptr)));
    obj.push_back(Pair("difficulty", diff));

    obj.push_back(Pair("testnet", fTestNet));
    obj.push_back(Pair("keypoololdest", pwalletMain->GetOldestKeyPoolTime()));
    obj.push_back(Pair("keypoolsize", static_cast<int>(pwalletMain->setKeyPool.size())));
    obj.push_back(Pair("paytxfee", ValueFromAmount(nTransactionFee)));
    obj.push_back(Pair("mininput", ValueFromAmount(nMinimumInputValue)));
    // The field is left out altogether for a wallet without encryption, so a client must test for
    // its presence. nWalletUnlockTime has its own lock, needed even with cs_main held.
    if (pwalletMain->IsEncrypted()) {
        HOLD_LOCK(cs_nWalletUnlockTime);
        obj.push_back(Pair("unlocked_until", nWalletUnlockTime / 1000));
    }
    obj.push_back(Pair("errors", GetWarnings("statusbar")));
    return obj;
}
