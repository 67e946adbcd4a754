// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "endpoints.h"

#include "util.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <cassert>
#include <map>

namespace {

// The defaults. The external-IP services have no fixed address by default: a
// fixed address is only a way past a failing name lookup, and a stale one
// would send every node's request to whoever holds that address later. The
// developer-fund addresses are consensus: every node must agree on them. The
// two public keys are trust anchors and take no option, so that no line of a
// configuration file can make a node accept forged alerts or checkpoints.
const CEndpointSetting vEndpoints[ENDPOINT_COUNT] = {
    {"DNS seeds", "-dnsseedhosts",
     "seed1.quorvane.org,seed2.quorvane.org,seed3.quorvane.org",
     "testseed1.quorvane.org,testseed2.quorvane.org,testseed3.quorvane.org",
     "resolved once at start to fill the address book"},
    {"external-IP service A address", "-extipaaddr", "", "", "asked \"GET /\", answer follows \"Address:\""},
    {"external-IP service A host", "-extipahost", "checkip.quorvane.org", "checkip.quorvane.org",
     "Host header of service A and the name looked up for it"},
    {"external-IP service B address", "-extipbaddr", "", "", "asked \"GET /simple/\", the body is the address"},
    {"external-IP service B host", "-extipbhost", "ip.quorvane.org", "ip.quorvane.org",
     "Host header of service B and the name looked up for it"},
    {"IRC server address", "-ircaddr", "0.0.0.0", "0.0.0.0", "used when the IRC host name does not resolve"},
    {"IRC server host", "-irchost", "irc.quorvane.org", "irc.quorvane.org", "IRC peer discovery, port 6667"},
    {"alert public key", nullptr,
     "048ff6635d194a34f6fb6e08a74ac4bb31354eeaef67089b215cf3e02e16a973458c6f56bdfffe4c172dbcf97409b5c348f3bd78754bb821470a82e93ff3cbd62e",
     "04690c75a57a9cbb73a5abd844cd98956140f962970214a61f2985b58771af247a0afc43aeaf6a2fd448de8da34af2be261e2c8abb8c37a4e8aa9357789f0f6b5c",
     "network alerts are shown and relayed only with a signature of this key"},
    {"checkpoint master public key", nullptr,
     "04e209d07c9b5c2f10b7606d44a78dc8e9c98e64dc8e38cfa859b6cbf59a4ae8d73e58826792036f452cc0e64351f77fc51aa17f586c21ff542b081407aaccb7c0",
     "04e209d07c9b5c2f10b7606d44a78dc8e9c98e64dc8e38cfa859b6cbf59a4ae8d73e58826792036f452cc0e64351f77fc51aa17f586c21ff542b081407aaccb7c0",
     "synchronized checkpoints are accepted only with a signature of this key"},
    {"developer-fund address", nullptr, "EJZqeMQtfV12Ui8iJZc7qvXYsAZgfevVJw", "eRbdS3TsRNi923TYVCXTVQAuucitFMqr8y",
     "the second output of every proof-of-work coinbase pays at least devCoin here"},
    {"charity list", "-charitylisturl", "https://www.quorvane.org/charities/charities.json",
     "https://www.quorvane.org/charities/charities.json", "the stake-for-charity page downloads its list from here"},
    {"web site", nullptr, "https://www.quorvane.org/", "https://www.quorvane.org/",
     "the windowed program links its support page (support/) and other pages here"},
    {"UPnP gateway", "-upnpgatewayurl", "", "",
     "with a value the port mapping asks this gateway instead of discovering one on the local network"},
};

std::map<EndpointId, std::string>& Overrides()
{
    static std::map<EndpointId, std::string> mapOverrides;
    return mapOverrides;
}

} // namespace

const CEndpointSetting& GetEndpointSetting(EndpointId id)
{
    assert(id >= 0 && id < ENDPOINT_COUNT);
    return vEndpoints[id];
}

std::string GetEndpoint(EndpointId id)
{
    auto it = Overrides().find(id);
    if (it != Overrides().end()) return it->second;
    const CEndpointSetting& setting = GetEndpointSetting(id);
    if (setting.pszOption && mapArgs.count(setting.pszOption)) return mapArgs[setting.pszOption];
    return fTestNet ? setting.pszTest : setting.pszMain;
}

std::vector<std::string> GetEndpointList(EndpointId id)
{
    std::vector<std::string> vItems;
    std::string strValue = GetEndpoint(id);
    boost::split(vItems, strValue, boost::is_any_of(","));
    vItems.erase(std::remove(vItems.begin(), vItems.end(), std::string()), vItems.end());
    return vItems;
}

void SetEndpoint(EndpointId id, const std::string& strValue) { Overrides()[id] = strValue; }

void ClearEndpoint(EndpointId id) { Overrides().erase(id); }
