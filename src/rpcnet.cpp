// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// The network commands: the peer count, the peer list and network alerts; and
// the status summary of the node and its wallet.

#include "tovrikrpc.h"

#include "main.h"
#include "net.h"
#include "netbase.h"
#include "util.h"
#include "version.h"
#include "wallet.h"

#include <stdexcept>

using namespace json;

namespace {

int ConnectionCount()
{
    HOLD_LOCK(cs_vNodes);
    return static_cast<int>(vNodes.size());
}

} // namespace

Value getconnectioncount(const Array& params, bool fHelp)
{
    if (fHelp || params.size() != 0)
        throw std::runtime_error(
            "getconnectioncount\n"
            "Returns the number of connections to other nodes.");
    return ConnectionCount();
}

Value getpeerinfo(const Array& params, bool fHelp)
{
    if (fHelp || params.size() != 0)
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

Value getinfo(const Array& params, bool fHelp)
{
    if (fHelp || params.size() != 0)
        throw std::runtime_error(
            "getinfo\n"
            "Returns an object containing various state info.");
    AssertLockHeld(cs_main);

    proxyType proxy;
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
    obj.push_back(Pair("blocks", nBestHeight));
    obj.push_back(Pair("timeoffset", GetTimeOffset()));
    obj.push_back(Pair("moneysupply", ValueFromAmount(pindexBest ? pindexBest->nMoneySupply : 0)));
    obj.push_back(Pair("connections", ConnectionCount()));
    obj.push_back(Pair("proxy", proxy.first.IsValid() ? proxy.first.ToStringIPPort() : std::string()));
    obj.push_back(Pair("ip", addrSeenByPeer.ToStringIP()));

    diff.push_back(Pair("proof-of-work", GetDifficulty()));
    diff.push_back(Pair("proof-of-stake", GetDifficulty(pindexBest ? GetLastBlockIndex(pindexBest, true) : nullptr)));
    obj.push_back(Pair("difficulty", diff));

    obj.push_back(Pair("testnet", fTestNet));
    obj.push_back(Pair("keypoololdest", pwalletMain->GetOldestKeyPoolTime()));
    obj.push_back(Pair("keypoolsize", static_cast<int>(pwalletMain->setKeyPool.size())));
    obj.push_back(Pair("paytxfee", ValueFromAmount(nTransactionFee)));
    obj.push_back(Pair("mininput", ValueFromAmount(nMinimumInputValue)));
    obj.push_back(Pair("errors", GetWarnings("statusbar")));
    return obj;
}
