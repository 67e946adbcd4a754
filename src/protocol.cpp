// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "protocol.h"

#include "hash.h"
#include "util.h"

#include <stdexcept>

// Builds and checks message headers, computes payload checksums and names inventory items. Each
// header copies the global magic when constructed, and IsValid compares that copy with the
// global's present value, so the magic must be settled before headers are made. IsValid judges the
// header alone; matching nChecksum against MessageChecksum of the payload is left to the caller.
unsigned char pchMessageStart[4] = {0x21, 0x24, 0x62, 0x47};

// Indexed by inventory type, so the order must follow INV_TX = 1 and INV_BLOCK = 2; slot 0 only
// fills the gap.
static const char* ppszTypeName[] = {"ERROR", "tx", "block"};

CMessageHeader::CMessageHeader()
{
    std::memcpy(pchMessageStart, ::pchMessageStart, sizeof(pchMessageStart));
    std::memset(pchCommandName, 0, sizeof(pchCommandName));
    pchCommandName[1] = 1;
    nMessageSize = static_cast<uint32_t>(-1);
    nChecksum = 0;
}

CMessageHeader::CMessageHeader(const char* pszCommand, unsigned int nMessageSizeIn)
{
    std::memcpy(pchMessageStart, ::pchMessageStart, sizeof(pchMessageStart));
    std::memset(pchCommandName, 0, sizeof(pchCommandName));
    std::memcpy(pchCommandName, pszCommand, strnlen(pszCommand, COMMAND_SIZE));
    nMessageSize = nMessageSizeIn;
    nChecksum = 0;
}

std::string CMessageHeader::GetCommand() const
{
    return std::string(pchCommandName, strnlen(pchCommandName, COMMAND_SIZE));
}

bool CMessageHeader::IsValid(bool fLogSize) const
{
    if (std::memcmp(pchMessageStart, ::pchMessageStart, sizeof(pchMessageStart)) != 0) return false;

    for (const char* p1 = pchCommandName; p1 < pchCommandName + COMMAND_SIZE; p1++) {
        if (*p1 == 0) {
            // Goes on with the same p1, so "tx" followed by ten NULs passes while a letter after
            // the first NUL fails.
            for (; p1 < pchCommandName + COMMAND_SIZE; p1++)
                if (*p1 != 0) return false;
            break;
        }
        const unsigned char c = static_cast<unsigned char>(*p1);
        if (c < 0x20 || c > 0x7E) return false;
    }

    if (nMessageSize > MAX_SIZE) {
        if (fLogSize)
            OutputDebugStringF("CMessageHeader::IsValid() : (%s, %u bytes) nMessageSize > MAX_SIZE\n",
                               GetCommand().c_str(), nMessageSize);
        return false;
    }
    return true;
}

uint32_t MessageChecksum(const unsigned char* pbegin, const unsigned char* pend)
{
    const uint256 hash = Hash(pbegin, pend);
    const unsigned char* p = hash.begin();
    // Built byte by byte, so the host's byte order does not matter: 5D F6 E0 E2 gives 0xE2E0F65D.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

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
    const std::string strHash = hashItem.GetHex().substr(0, 20);
    // Must come before GetCommand, which throws for such a type.
    if (!IsKnownType()) return strprintf("type=%d %s", type, strHash.c_str());
    return std::string(GetCommand()) + " " + strHash;
}

void CInv::print() const { OutputDebugStringF("CInv(%s)\n", ToString().c_str()); }
