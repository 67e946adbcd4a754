// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "protocol.h"

#include <stdexcept>

static const char* ppszTypeName[] = {"ERROR", "tx", "block"};

CInv::CInv(const std::string& strType, const uint256& hashIn) : type(0), hashItem(hashIn)
{
    if (strType == ppszTypeName[INV_TX])
        type = INV_TX;
    else if (strType == ppszTypeName[INV_BLOCK])
        type = INV_BLOCK;
    else
        throw std::out_of_range("CInv::CInv(string, uint256) : unknown type '" + strType + "'");
}

const char* CInv::GetCommand() const
{
    if (!IsKnownType()) throw std::out_of_range("CInv::GetCommand() : type=" + std::to_string(type) + " unknown type");
    return ppszTypeName[type];
}

std::string CInv::ToString() const
{
    return std::string(GetCommand()) + " " + hashItem.GetHex().substr(0, 20);
}
