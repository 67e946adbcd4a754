// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// What peers and users hand the address layer: address, inventory and message
// header records read from the wire, and address text parsed without name
// lookups. Bad input must end in a stream failure or a refusal; every address
// that is read must classify without a fault and print as text that parses back
// to the same address.

#include "fuzz.h"

#include "netbase.h"
#include "protocol.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include <cstdlib>
#include <ios>
#include <string>
#include <vector>

namespace {

void CheckAddress(const CNetAddr& addr)
{
    addr.IsValid();
    addr.IsMulticast();
    const enum Network net = addr.GetNetwork();
    if (net < NET_UNROUTABLE || net >= NET_MAX) std::abort();
    const std::vector<unsigned char> vGroup = addr.GetGroup();
    if (vGroup.empty() || vGroup.size() > 6) std::abort();
    const int nScore = addr.GetReachabilityFrom(&addr);
    if (nScore < 0 || nScore > 6 || addr.GetReachabilityFrom() > 6) std::abort();
    addr.GetHash();

    std::vector<CNetAddr> vIP;
    if (!LookupHostNumeric(addr.ToStringIP().c_str(), vIP, 1) || vIP[0] != addr) std::abort();
}

void CheckService(const CService& service)
{
    CheckAddress(service);
    CService back;
    if (!LookupNumeric(service.ToStringIPPort().c_str(), back, 0) || back != service) std::abort();
    if (service.GetKey().size() != 18) std::abort();
}

// Reads one record from the front of the input. A fixed-size record writes back
// exactly the bytes it read, except a disk address's leading version, which is
// read and discarded.
template <typename T>
bool Read(const std::vector<unsigned char>& vInput, int nType, int nVersion, T& obj)
{
    const size_t nSkip = (nType & STREAM_TYPE_DISK) ? 4 : 0;
    CDataStream ss(vInput, nType, nVersion);
    try {
        ss >> obj;
    } catch (const std::ios_base::failure&) {
        return false;
    }
    CDataStream out(nType, nVersion);
    out << obj;
    if (out.size() > vInput.size() ||
        out.str().substr(nSkip) != std::string(vInput.begin() + nSkip, vInput.begin() + out.size()))
        std::abort();
    return true;
}

} // namespace

FUZZ_TARGET(net_records)
{
    // Refused headers log; keep them out of debug.log.
    fPrintToDebugger = true;

    CService service;
    if (Read(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION, service)) CheckService(service);
    for (int nVersion : {60000, PROTOCOL_VERSION}) {
        CAddress addr;
        if (Read(vInput, STREAM_TYPE_NETWORK, nVersion, addr)) CheckService(addr);
    }
    CAddress addrDisk;
    if (Read(vInput, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION, addrDisk)) CheckService(addrDisk);

    CInv inv;
    if (Read(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION, inv)) {
        inv.ToString();
        if (inv.IsKnownType() != (inv.type == INV_TX || inv.type == INV_BLOCK)) std::abort();
    }

    CMessageHeader hdr;
    if (Read(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION, hdr)) {
        const bool fValid = hdr.IsValid();
        const std::string strCommand = hdr.GetCommand();
        if (strCommand.size() > 12) std::abort();
        if (fValid && CMessageHeader(strCommand.c_str(), hdr.nMessageSize).GetCommand() != strCommand) std::abort();
    }

    // Address text, as options, the RPC layer and the settings dialog pass it.
    const std::string strText = FuzzString(vInput);
    CNetAddr special;
    if (special.SetSpecial(strText) && !(special.IsTor() || special.IsI2P())) std::abort();
    int nPort = 5757;
    std::string strHost;
    SplitHostPort(strText, nPort, strHost);
    if (nPort < 1 || nPort > 65535 || strHost.size() > strText.size()) std::abort();

    const CNetAddr addrText(strText);
    if (addrText.IsValid()) CheckAddress(addrText);
    const CService serviceText(strText, 5757);
    if (serviceText.IsValid()) CheckService(serviceText);
    std::vector<CService> vService;
    if (Lookup(strText.c_str(), vService, 5757, false, 4) && (vService.empty() || vService.size() > 4)) std::abort();
}
