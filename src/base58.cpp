// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "base58.h"

#include "hash.h"
#include "util.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include <openssl/crypto.h>

namespace {

// Turns bytes into Base58 text and back by long multiplication between base 256 and base 58, and
// builds checksummed text, addresses and private keys on that. Encoding runs from SetPayload or
// SetSecret through ToString, which joins version and payload, to EncodeBase58Check, which appends
// the checksum, and then EncodeBase58. CBase58Data::SetString takes the way back through
// DecodeBase58Check and splits off the first byte as version. Decoding does not judge the version:
// the IsValid methods compare it with fTestNet, so they belong before a use of the payload.
const char* const pszBase58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

// Working buffers may hold secrets in passing: wiped before release.
typedef std::vector<unsigned char, zero_after_free_allocator<unsigned char>> WipedBytes;

// The digit value of an alphabet character, -1 for any other byte.
int Base58Digit(char c)
{
    // strchr also finds the terminating NUL of the alphabet, so without this test '\0' would count
    // as digit 58.
    if (c == '\0') return -1;
    const char* p = strchr(pszBase58, c);
    return p ? (int)(p - pszBase58) : -1;
}

} // namespace

bool IsBase58Char(char c)
{
    return Base58Digit(c) >= 0;
}

std::string EncodeBase58(const unsigned char* pbegin, const unsigned char* pend)
{
    // Leading zero bytes add nothing to the number, so they are counted apart and come back as '1'
    // characters; otherwise 00 01 and 01 would give the same text.
    size_t nZeros = 0;
    while (pbegin != pend && *pbegin == 0) {
        pbegin++;
        nZeros++;
    }
    // log(256) / log(58) is about 1.366: 138/100 digits per byte always suffice.
    size_t nSize = (size_t)(pend - pbegin) * 138 / 100 + 1;
    WipedBytes b58(nSize);
    size_t nLength = 0; // significant digits, held at the end of b58
    for (; pbegin != pend; pbegin++) {
        unsigned int carry = *pbegin;
        size_t i = 0;
        // Multiplies the number so far by 256 and adds the new byte, lowest digit first. It runs
        // on past a zero carry until all nLength digits are scaled. For 01 00 the first byte
        // leaves digit 1; the second gives 256 = 4 * 58 + 24, digits 4 and 24, the text "5R".
        for (auto it = b58.rbegin(); (carry != 0 || i < nLength) && it != b58.rend(); ++it, ++i) {
            carry += 256 * (unsigned int)*it;
            *it = (unsigned char)(carry % 58);
            carry /= 58;
        }
        // A carry left here would mean b58 was too small and high digits were lost; the size
        // estimate above rules that out.
        assert(carry == 0);
        nLength = i;
    }
    std::string str;
    str.reserve(nZeros + nLength);
    str.assign(nZeros, '1');
    for (auto it = b58.end() - nLength; it != b58.end(); ++it) str += pszBase58[*it];
    return str;
}

std::string EncodeBase58(const std::vector<unsigned char>& vch) { return EncodeBase58(vch.data(), vch.data() + vch.size()); }

bool DecodeBase58(const char* psz, std::vector<unsigned char>& vchRet, size_t nMaxDigits)
{
    vchRet.clear();
    while (IsAsciiSpace(*psz)) psz++;
    // Kept for counting the leading '1' characters once psz has moved on.
    const char* pszStart = psz;

    // Each digit costs a pass over the bytes decoded so far: a text with more
    // digits than the caller can use is refused before that quadratic work.
    const size_t nDigits = strspn(psz, pszBase58);
    if (nDigits > nMaxDigits) return false;

    // log(58) / log(256) is about 0.733: a byte per 733/1000 digits suffices.
    size_t nSize = nDigits * 733 / 1000 + 1;
    WipedBytes b256(nSize);
    size_t nLength = 0; // significant bytes, held at the end of b256
    for (; *psz; psz++) {
        int nDigit = Base58Digit(*psz);
        if (nDigit < 0) {
            // Only white space may follow the digits.
            while (IsAsciiSpace(*psz)) psz++;
            if (*psz != '\0') return false;
            break;
        }
        unsigned int carry = (unsigned int)nDigit;
        size_t i = 0;
        // The mirror of the encoder's loop: times 58 plus the new digit, in base 256. For "5R",
        // digit 4 is stored, then 24 + 58 * 4 = 256 leaves byte 0 and carries 1, giving 01 00.
        // Leading '1' digits have value 0 and leave nLength at 0.
        for (auto it = b256.rbegin(); (carry != 0 || i < nLength) && it != b256.rend(); ++it, ++i) {
            carry += 58 * (unsigned int)*it;
            *it = (unsigned char)(carry % 256);
            carry /= 256;
        }
        assert(carry == 0);
        nLength = i;
    }

    // Each leading '1' stands for one zero byte, so "15R" becomes 00 01 00. A text without digits
    // gets this far too and succeeds with an empty result.
    size_t nZeros = 0;
    while (pszStart[nZeros] == '1') nZeros++;
    // Significant bytes may begin with zeros that the carry loop wrote: skip them.
    auto it = b256.end() - nLength;
    while (it != b256.end() && *it == 0) ++it;
    vchRet.reserve(nZeros + (size_t)(b256.end() - it));
    vchRet.assign(nZeros, 0x00);
    vchRet.insert(vchRet.end(), it, b256.end());
    return true;
}

bool DecodeBase58(const std::string& str, std::vector<unsigned char>& vchRet, size_t nMaxDigits)
{
    return DecodeBase58(str.c_str(), vchRet, nMaxDigits);
}

std::string EncodeBase58Check(const unsigned char* pbegin, const unsigned char* pend)
{
    WipedBytes vch;
    // Room for data and checksum together, so the insert below does not move the data to a second
    // buffer.
    vch.reserve((size_t)(pend - pbegin) + 4);
    vch.assign(pbegin, pend);
    uint256 hash = Hash(pbegin, pend);
    vch.insert(vch.end(), hash.begin(), hash.begin() + 4);
    return EncodeBase58(vch.data(), vch.data() + vch.size());
}

std::string EncodeBase58Check(const std::vector<unsigned char>& vchIn)
{
    return EncodeBase58Check(vchIn.data(), vchIn.data() + vchIn.size());
}

bool DecodeBase58Check(const char* psz, std::vector<unsigned char>& vchRet, size_t nMaxDigits)
{
    if (!DecodeBase58(psz, vchRet, nMaxDigits)) return false;
    if (vchRet.size() >= 4) {
        // With exactly four bytes the hash covers an empty range, and a match yields success with
        // no data; callers that need a version byte must test for that.
        uint256 hash = Hash(vchRet.begin(), vchRet.end() - 4);
        if (memcmp(hash.begin(), &vchRet.end()[-4], 4) == 0) {
            vchRet.resize(vchRet.size() - 4);
            return true;
        }
    }
    // A mistyped private key is still mostly a private key.
    OPENSSL_cleanse(vchRet.data(), vchRet.size());
    vchRet.clear();
    return false;
}

bool DecodeBase58Check(const std::string& str, std::vector<unsigned char>& vchRet, size_t nMaxDigits)
{
    return DecodeBase58Check(str.c_str(), vchRet, nMaxDigits);
}

// ---------------------------------------------------------------------------
// CBase58Data

void CBase58Data::SetPayload(unsigned char nVersionIn, const void* pdata, size_t nSize)
{
    nVersionByte = nVersionIn;
    const unsigned char* p = static_cast<const unsigned char*>(pdata);
    vchPayload.assign(p, p + nSize);
}

bool CBase58Data::SetString(const char* psz)
{
    std::vector<unsigned char> vchTemp;
    // The emptiness test protects vchTemp[0] below: a bare checksum can decode successfully to
    // nothing.
    bool fDecoded = DecodeBase58Check(psz, vchTemp, MAX_BASE58_DATA_DIGITS) && !vchTemp.empty();
    if (fDecoded) {
        nVersionByte = vchTemp[0];
        vchPayload.assign(vchTemp.begin() + 1, vchTemp.end());
        // vchTemp uses the ordinary allocator, so it is wiped by hand here. On failure
        // DecodeBase58Check has already wiped what it decoded.
        OPENSSL_cleanse(vchTemp.data(), vchTemp.size());
    } else {
        nVersionByte = 0;
        vchPayload.clear();
    }
    return fDecoded;
}

std::string CBase58Data::ToString() const
{
    WipedBytes vch;
    vch.reserve(1 + vchPayload.size());
    // The version goes in front of the payload, so the checksum covers both and SetString finds it
    // as the first byte.
    vch.push_back(nVersionByte);
    vch.insert(vch.end(), vchPayload.begin(), vchPayload.end());
    return EncodeBase58Check(vch.data(), vch.data() + vch.size());
}

int CBase58Data::CompareTo(const CBase58Data& b58) const
{
    if (nVersionByte < b58.nVersionByte) return -1;
    if (nVersionByte > b58.nVersionByte) return 1;
    // Vectors compare lexicographically, so a payload that is a prefix of another sorts before it.
    if (vchPayload < b58.vchPayload) return -1;
    if (vchPayload > b58.vchPayload) return 1;
    return 0;
}

// ---------------------------------------------------------------------------
// CTovrikAddress

bool CTovrikAddressVisitor::operator()(const CKeyID& id) const
{
    addr->SetPayload(fTestNet ? CTovrikAddress::PUBKEY_ADDRESS_TEST : CTovrikAddress::PUBKEY_ADDRESS, id.begin(), id.size());
    return true;
}

bool CTovrikAddressVisitor::operator()(const CScriptID& id) const
{
    addr->SetPayload(fTestNet ? CTovrikAddress::SCRIPT_ADDRESS_TEST : CTovrikAddress::SCRIPT_ADDRESS, id.begin(), id.size());
    return true;
}

bool CTovrikAddressVisitor::operator()(const CNoDestination&) const { return false; }

bool CTovrikAddress::SetDestination(const CPayDestination& dest)
{
    // The visitor's overload for the alternative held by dest picks the version; the one for
    // CNoDestination returns false without touching the address.
    return boost::apply_visitor(CTovrikAddressVisitor(this), dest);
}

bool CTovrikAddress::IsValid() const
{
    bool fKnownVersion = fTestNet ? (nVersionByte == PUBKEY_ADDRESS_TEST || nVersionByte == SCRIPT_ADDRESS_TEST)
                                  : (nVersionByte == PUBKEY_ADDRESS || nVersionByte == SCRIPT_ADDRESS);
    return fKnownVersion && vchPayload.size() == 20;
}

CPayDestination CTovrikAddress::GetDestination() const
{
    if (!IsValid()) return CNoDestination();
    uint160 id;
    memcpy(id.begin(), vchPayload.data(), 20);
    // Testing both networks' versions is enough here, since IsValid has already refused the other
    // network's. What remains is a script id.
    if (nVersionByte == PUBKEY_ADDRESS || nVersionByte == PUBKEY_ADDRESS_TEST) return CKeyID(id);
    return CScriptID(id);
}

bool CTovrikAddress::ExtractKeyID(CKeyID& keyID) const
{
    // keyID is written only on success; a script address or an invalid one leaves the caller's
    // value as it was.
    if (!IsValid() || (nVersionByte != PUBKEY_ADDRESS && nVersionByte != PUBKEY_ADDRESS_TEST)) return false;
    memcpy(keyID.begin(), vchPayload.data(), 20);
    return true;
}

// ---------------------------------------------------------------------------
// CTovrikSecret

void CTovrikSecret::SetSecret(const CSecret& vchSecret, bool fCompressed)
{
    assert(vchSecret.size() == 32);
    nVersionByte = fTestNet ? PRIVKEY_ADDRESS_TEST : PRIVKEY_ADDRESS;
    // Room for the compressed marker first: appending it must not leave a copy of
    // the secret behind in a released buffer.
    vchPayload.clear();
    vchPayload.reserve(33);
    vchPayload.assign(vchSecret.begin(), vchSecret.end());
    if (fCompressed) vchPayload.push_back(1);
}

CSecret CTovrikSecret::GetSecret(bool& fCompressedOut) const
{
    // The cap keeps the copy inside a payload shorter than 32 bytes and leaves out the compressed
    // marker of a 33-byte one.
    size_t nSecret = std::min<size_t>(32, vchPayload.size());
    CSecret vchSecret(vchPayload.begin(), vchPayload.begin() + nSecret);
    fCompressedOut = vchPayload.size() == 33;
    return vchSecret;
}

bool CTovrikSecret::IsValid() const
{
    bool fExpectTestNet = false;
    switch (nVersionByte) {
    case PRIVKEY_ADDRESS:
        break;
    case PRIVKEY_ADDRESS_TEST:
        fExpectTestNet = true;
        break;
    default:
        return false;
    }
    // The size is tested before vchPayload[32] is read, so a shorter payload is never indexed past
    // its end.
    bool fSizeOk = vchPayload.size() == 32 || (vchPayload.size() == 33 && vchPayload[32] == 1);
    return fExpectTestNet == fTestNet && fSizeOk;
}

// The base class must be named, or this would call itself. Text that decodes but fails IsValid
// returns false with its version and payload still set.
bool CTovrikSecret::SetString(const char* pszSecret) { return CBase58Data::SetString(pszSecret) && IsValid(); }
