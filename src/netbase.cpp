// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "netbase.h"

const unsigned char pchIPv4[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

CNetAddr::CNetAddr(const struct in_addr& ipv4Addr)
{
    std::memcpy(ipBytes, pchIPv4, sizeof(pchIPv4));
    std::memcpy(ipBytes + 12, &ipv4Addr, 4);
}

CNetAddr::CNetAddr(const struct in6_addr& ipv6Addr)
{
    std::memcpy(ipBytes, &ipv6Addr, 16);
}
