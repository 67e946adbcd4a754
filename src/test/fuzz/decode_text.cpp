// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The text decoders that read user and peer input: each must refuse bad text by
// its own rules and never crash; what decodes must encode back consistently.

#include "fuzz.h"

#include "base58.h"
#include "util.h"

#include <cstdlib>

FUZZ_TARGET(decode_text)
{
    // The decoders read NUL-terminated text: the string's own terminator ends it.
    const std::string str = FuzzString(vInput);
    const char* psz = str.c_str();

    std::vector<unsigned char> vch;
    if (DecodeBase58(psz, vch)) {
        std::vector<unsigned char> vchAgain;
        if (!DecodeBase58(EncodeBase58(vch), vchAgain) || vchAgain != vch) abort();
    } else if (!vch.empty()) {
        abort();
    }
    if (DecodeBase58Check(psz, vch)) {
        std::vector<unsigned char> vchAgain;
        if (!DecodeBase58Check(EncodeBase58Check(vch), vchAgain) || vchAgain != vch) abort();
    } else if (!vch.empty()) {
        abort();
    }

    bool fInvalid = false;
    std::vector<unsigned char> vch64 = DecodeBase64(psz, &fInvalid);
    if (DecodeBase64(std::string(psz)) != std::string(vch64.begin(), vch64.end())) abort();
    if (DecodeBase64(EncodeBase64(vch64.data(), vch64.size())) != std::string(vch64.begin(), vch64.end())) abort();
    std::vector<unsigned char> vch32 = DecodeBase32(psz, &fInvalid);
    if (DecodeBase32(EncodeBase32(vch32.data(), vch32.size())) != std::string(vch32.begin(), vch32.end())) abort();

    std::vector<unsigned char> vchHex = ParseHex(psz);
    if (ParseHex(HexStr(vchHex)) != vchHex) abort();
    IsHex(str);

    int64_t nAmount = 0;
    if (ParseMoney(psz, nAmount)) {
        int64_t nAgain = -1;
        if (nAmount < 0 || !ParseMoney(FormatMoney(nAmount), nAgain) || nAgain != nAmount) abort();
    }

    CTovrikAddress addr;
    if (addr.SetString(psz)) {
        addr.IsValid();
        addr.GetDestination();
        if (CTovrikAddress(addr.ToString()) != addr) abort();
    }
    CTovrikSecret secret;
    if (secret.SetString(psz)) {
        bool fCompressed;
        if (secret.GetSecret(fCompressed).size() != 32) abort();
    }
}
