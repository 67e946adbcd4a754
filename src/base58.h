// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_BASE58_H
#define QUORVANE_BASE58_H

// Base58 and Base58Check text, and the address and private-key text built on it.
// Base58 leaves out 0, O, I and l; Base58Check adds a 4-byte checksum so that a
// mistyped text is refused.

#include "allocators.h"
#include "key.h"
#include "script.h"
#include "serialize.h"

#include <string>
#include <vector>

/** True for a character of the alphabet: 1-9, A-Z without I and O, a-z without l. */
bool IsBase58Char(char c);

/** Base58 text of the bytes [pbegin, pend): a '1' for each leading zero byte, then
 *  the base-58 digits of the big-endian number, most significant first. */
std::string EncodeBase58(const unsigned char* pbegin, const unsigned char* pend);
std::string EncodeBase58(const std::vector<unsigned char>& vch);

/** No limit on the digits a decoder reads. */
static const size_t BASE58_UNLIMITED = static_cast<size_t>(-1);

/** Decodes Base58 text, skipping white space before and after it (C locale). Any
 *  other character outside the alphabet, or more than nMaxDigits digits, gives
 *  false with vchRet empty; the digit count is checked before any decoding, whose
 *  cost grows with its square. Never throws. */
bool DecodeBase58(const char* psz, std::vector<unsigned char>& vchRet, size_t nMaxDigits = BASE58_UNLIMITED);
bool DecodeBase58(const std::string& str, std::vector<unsigned char>& vchRet, size_t nMaxDigits = BASE58_UNLIMITED);

/** Base58 text of the data followed by the first four bytes of its double SHA-256.
 *  The working copy is wiped before release, so secrets may pass through. */
std::string EncodeBase58Check(const unsigned char* pbegin, const unsigned char* pend);
std::string EncodeBase58Check(const std::vector<unsigned char>& vchIn);

/** Decodes Base58Check text: false with vchRet empty when the text does not decode
 *  (DecodeBase58, with the same digit limit), holds fewer than four bytes or fails
 *  its checksum; else the data without it. */
bool DecodeBase58Check(const char* psz, std::vector<unsigned char>& vchRet, size_t nMaxDigits = BASE58_UNLIMITED);
bool DecodeBase58Check(const std::string& str, std::vector<unsigned char>& vchRet,
                       size_t nMaxDigits = BASE58_UNLIMITED);

/** The most digits of any address or private-key text: the Base58Check form of a
 *  version byte, a compressed secret's 33 bytes and the checksum (38 bytes) takes
 *  at most 52. Longer text is refused undecoded, as a malformed one is. */
static const size_t MAX_BASE58_DATA_DIGITS = 52;

/** A version byte and a payload, written as Base58Check text. The payload is wiped
 *  before each release of its memory, so objects may carry secrets. Ordered by
 *  version, then payload bytes. */
class CBase58Data
{
protected:
    unsigned char nVersionByte;
    std::vector<unsigned char, zero_after_free_allocator<unsigned char>> vchPayload;

    void SetPayload(unsigned char nVersionIn, const void* pdata, size_t nSize);

public:
    CBase58Data() : nVersionByte(0) {}

    /** Decodes the text: true with the first byte as version and the rest as payload;
     *  false, with version 0 and an empty payload, for text that does not decode to
     *  at least one byte or has more than MAX_BASE58_DATA_DIGITS digits. Nothing is
     *  logged. */
    bool SetString(const char* psz);
    bool SetString(const std::string& str) { return SetString(str.c_str()); }

    std::string ToString() const;

    int CompareTo(const CBase58Data& b58) const;
    bool operator==(const CBase58Data& b58) const { return CompareTo(b58) == 0; }
    bool operator!=(const CBase58Data& b58) const { return CompareTo(b58) != 0; }
    bool operator<=(const CBase58Data& b58) const { return CompareTo(b58) <= 0; }
    bool operator>=(const CBase58Data& b58) const { return CompareTo(b58) >= 0; }
    bool operator<(const CBase58Data& b58) const { return CompareTo(b58) < 0; }
    bool operator>(const CBase58Data& b58) const { return CompareTo(b58) > 0; }
};

/** An address: a key id (version 33, test network 93) or a script id (85, test 196).
 *  Setting from text accepts any version; IsValid checks it against fTestNet. */
class CTovrikAddress : public CBase58Data
{
public:
    enum {
        PUBKEY_ADDRESS = 33,
        SCRIPT_ADDRESS = 85,
        PUBKEY_ADDRESS_TEST = 93,
        SCRIPT_ADDRESS_TEST = 196,
    };

    CTovrikAddress() {}
    CTovrikAddress(const CPayDestination& dest) { SetDestination(dest); }
    CTovrikAddress(const std::string& strAddress) { SetString(strAddress); }
    CTovrikAddress(const char* pszAddress) { SetString(pszAddress); }

    /** Sets a key id or script id with this network's version; false, the address
     *  unchanged, for no destination. */
    bool SetDestination(const CPayDestination& dest);

    /** A known version of this network and a 20-byte payload. */
    bool IsValid() const;

    /** The key id or script id; no destination unless valid. */
    CPayDestination GetDestination() const;

    /** True, with the id, for a valid key-id address; false otherwise. */
    bool ExtractKeyID(CKeyID& keyID) const;

    friend class CTovrikAddressVisitor;
};

/** Sets the address it points to from the alternative of a CPayDestination. */
class CTovrikAddressVisitor : public boost::static_visitor<bool>
{
private:
    CTovrikAddress* addr;

public:
    explicit CTovrikAddressVisitor(CTovrikAddress* addrIn) : addr(addrIn) {}
    bool operator()(const CKeyID& id) const;
    bool operator()(const CScriptID& id) const;
    bool operator()(const CNoDestination& no) const;
};

/** A private key as text: version 161 (test network 221), the 32 secret bytes and,
 *  for a compressed key, a final byte 1. */
class CTovrikSecret : public CBase58Data
{
public:
    enum {
        PRIVKEY_ADDRESS = CTovrikAddress::PUBKEY_ADDRESS + 128,
        PRIVKEY_ADDRESS_TEST = CTovrikAddress::PUBKEY_ADDRESS_TEST + 128,
    };

    CTovrikSecret() {}
    CTovrikSecret(const CSecret& vchSecret, bool fCompressed) { SetSecret(vchSecret, fCompressed); }

    /** vchSecret must hold exactly 32 bytes (a key's secret). */
    void SetSecret(const CSecret& vchSecret, bool fCompressed);

    /** The first 32 payload bytes and whether the key is compressed; test IsValid first. */
    CSecret GetSecret(bool& fCompressedOut) const;

    /** This network's version and 32 bytes, or 33 ending in 1. */
    bool IsValid() const;

    /** True only for text that decodes to a valid secret. */
    bool SetString(const char* pszSecret);
    bool SetString(const std::string& strSecret) { return SetString(strSecret.c_str()); }
};

#endif // QUORVANE_BASE58_H
