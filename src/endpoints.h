// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_ENDPOINTS_H
#define QUORVANE_ENDPOINTS_H

// The outside world as this node knows it: every host, fixed address and
// public key that the node contacts or trusts and that the protocol itself
// does not fix. They stand in one table (endpoints.cpp) so that an operator,
// a packager or a test can read and replace all of them in one place. No
// private key belongs here: only the public halves ship with the node.
//
// Each entry has a main-network and a test-network default and may be
// replaced for the running process, by the option named in the table (for
// example -dnsseedhosts=a,b,c) or by SetEndpoint (tests). Lists are written as
// comma-separated text.

#include <string>
#include <vector>

enum EndpointId {
    ENDPOINT_DNS_SEEDS,           // host names of the DNS seed servers
    ENDPOINT_EXTIP_A_ADDRESS,     // external-IP service A: fixed IPv4 address[:port] ("" for none; port 80)
    ENDPOINT_EXTIP_A_HOST,        // ... and its host name[:port]
    ENDPOINT_EXTIP_B_ADDRESS,     // external-IP service B: fixed IPv4 address[:port] ("" for none; port 80)
    ENDPOINT_EXTIP_B_HOST,        // ... and its host name[:port]
    ENDPOINT_IRC_ADDRESS,         // IRC server: fixed IPv4 address[:port] (port 6667)
    ENDPOINT_IRC_HOST,            // ... and its host name[:port]
    ENDPOINT_ALERT_PUBKEY,        // hex public key whose signatures make alerts valid
    ENDPOINT_CHECKPOINT_PUBKEY,   // hex public key of the synchronized-checkpoint master
    ENDPOINT_DEVFUND_ADDRESS,     // address the developer-fund output of a coinbase pays
    ENDPOINT_CHARITY_LIST_URL,    // HTTPS address of the stake-for-charity list
    ENDPOINT_WEBSITE_URL,         // the maker's web site, ending in "/": the interface links its pages
    ENDPOINT_UPNP_GATEWAY_URL,    // root description URL of the UPnP gateway ("" to discover it)
    ENDPOINT_COUNT
};

/** One row of the table. pszOption is the option that replaces the default;
 *  null where none may (the developer fund, which is consensus, and the
 *  public keys the node trusts). */
struct CEndpointSetting
{
    const char* pszName;
    const char* pszOption;
    const char* pszMain;
    const char* pszTest;
    const char* pszPurpose;
};

/** The row of id (id must be below ENDPOINT_COUNT). */
const CEndpointSetting& GetEndpointSetting(EndpointId id);

/** The value in force: a SetEndpoint override, else the row's option when the
 *  user gave it, else the default of the running network (fTestNet). Reads the
 *  option store, so call it after start-up has parsed the options. */
std::string GetEndpoint(EndpointId id);

/** GetEndpoint split at commas, empty items dropped. */
std::vector<std::string> GetEndpointList(EndpointId id);

/** Replaces the value of id for this process until ClearEndpoint; for tests
 *  and tools, before the threads that read it start. */
void SetEndpoint(EndpointId id, const std::string& strValue);
void ClearEndpoint(EndpointId id);

#endif // QUORVANE_ENDPOINTS_H
