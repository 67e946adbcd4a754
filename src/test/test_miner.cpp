// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The proof-of-work miner of the functional tests: it searches the nonce of a
// block header with the chained block hash, as an external miner does with
// the node's work, and prints the solution. Targets of the test network take a
// few hundred tries.
//
// Usage:
//   test_miner work <data> <target>   getwork data (256 hex digits, words
//                                     byte-swapped) and target (64 hex digits,
//                                     least significant byte first); prints the
//                                     data with the solving nonce
//   test_miner header <header>        an 80-byte header as 160 hex digits,
//                                     mined against its own compact bits;
//                                     prints the solved header
// Exits 1 on bad arguments, 2 when no 32-bit nonce meets the target.

#include "hashes/hashsph.h"
#include "uint256.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool ParseHexExact(const std::string& strHex, size_t nBytes, std::vector<unsigned char>& vch)
{
    if (strHex.size() != 2 * nBytes) return false;
    vch.assign(nBytes, 0);
    for (size_t i = 0; i < strHex.size(); i++) {
        const char c = strHex[i];
        int nDigit;
        if (c >= '0' && c <= '9') nDigit = c - '0';
        else if (c >= 'a' && c <= 'f') nDigit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') nDigit = c - 'A' + 10;
        else return false;
        vch[i / 2] = (unsigned char)(vch[i / 2] << 4 | nDigit);
    }
    return true;
}

std::string Hex(const unsigned char* pch, size_t nBytes)
{
    static const char* const pszDigits = "0123456789abcdef";
    std::string str;
    for (size_t i = 0; i < nBytes; i++) {
        str += pszDigits[pch[i] >> 4];
        str += pszDigits[pch[i] & 15];
    }
    return str;
}

void SwapWords(unsigned char* pch, size_t nBytes)
{
    for (size_t i = 0; i + 4 <= nBytes; i += 4) {
        std::swap(pch[i], pch[i + 3]);
        std::swap(pch[i + 1], pch[i + 2]);
    }
}

// The 256-bit target a compact size-and-mantissa encodes; zero for a negative one.
uint256 TargetFromBits(uint32_t nBits)
{
    uint256 target;
    const unsigned int nSize = nBits >> 24;
    const uint32_t nMantissa = nBits & 0x007fffff;
    if (nBits & 0x00800000) return target;
    for (int i = 0; i < 3; i++) {
        const int nByte = (int)nSize - 3 + i;
        if (nByte >= 0 && nByte < 32) target.begin()[nByte] = (unsigned char)(nMantissa >> (8 * i));
    }
    return target;
}

// Searches the nonce at bytes 76-79 of the 80-byte header from 0 up.
bool Mine(unsigned char* pchHeader, const uint256& target)
{
    for (uint64_t nNonce = 0; nNonce <= 0xffffffffULL; nNonce++) {
        for (int i = 0; i < 4; i++) pchHeader[76 + i] = (unsigned char)(nNonce >> (8 * i));
        if (!(target < HashSph(pchHeader, pchHeader + 80))) return true;
    }
    return false;
}

int Usage()
{
    fprintf(stderr, "usage: test_miner work <data> <target> | test_miner header <header>\n");
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) return Usage();
    const std::string strMode = argv[1];
    std::vector<unsigned char> vch;
    if (strMode == "work" && argc == 4) {
        std::vector<unsigned char> vchTarget;
        if (!ParseHexExact(argv[2], 128, vch) || !ParseHexExact(argv[3], 32, vchTarget)) return Usage();
        uint256 target;
        memcpy(target.begin(), vchTarget.data(), 32);
        SwapWords(vch.data(), vch.size());
        if (!Mine(vch.data(), target)) return 2;
        SwapWords(vch.data(), vch.size());
    } else if (strMode == "header" && argc == 3) {
        if (!ParseHexExact(argv[2], 80, vch)) return Usage();
        const uint32_t nBits = (uint32_t)vch[72] | (uint32_t)vch[73] << 8 | (uint32_t)vch[74] << 16 | (uint32_t)vch[75] << 24;
        if (!Mine(vch.data(), TargetFromBits(nBits))) return 2;
    } else {
        return Usage();
    }
    printf("%s\n", Hex(vch.data(), vch.size()).c_str());
    return 0;
}
