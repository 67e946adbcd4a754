// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_KEY_H
#define QUORVANE_KEY_H

// secp256k1 keys and the 160-bit ids of public keys and redeem scripts.

#include "allocators.h"
#include "uint256.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <openssl/ec.h>

/** Raised when a key operation of the cryptographic library fails; the text names
 *  the operation and the call. */
class key_error : public std::runtime_error
{
public:
    explicit key_error(const std::string& str) : std::runtime_error(str) {}
};

/** The id of a public key: RIPEMD-160 of SHA-256 of its serialized form, the
 *  digest bytes in order. */
class CKeyID : public uint160
{
public:
    CKeyID() : uint160(0) {}
    explicit CKeyID(const uint160& in) : uint160(in) {}
};

/** The id of a redeem script: RIPEMD-160 of SHA-256 of the script bytes. */
class CScriptID : public uint160
{
public:
    CScriptID() : uint160(0) {}
    explicit CScriptID(const uint160& in) : uint160(in) {}
};

/** A private key as 32 big-endian bytes, in page-locked memory wiped on release. */
typedef std::vector<unsigned char, secure_allocator<unsigned char>> CSecret;

/** A secp256k1 key pair; the public key is used compressed (33 bytes) or not
 *  (65 bytes). Copyable; a copy owns its own library key. Not thread-safe: one
 *  thread uses an object at a time. */
class CKey
{
private:
    EC_KEY* pkey;
    bool fSet;
    bool fCompressedPubKey;

    void SetCompressedPubKey(bool fCompressed);

public:
    /** Throws key_error when the library cannot create a key object. */
    CKey();
    CKey(const CKey& b);
    CKey& operator=(const CKey& b);
    ~CKey();

    /** Forgets the key pair. */
    void Reset();
    /** True while no private key is set. */
    bool IsNull() const { return !fSet; }
    bool IsCompressed() const { return fCompressedPubKey; }

    /** Draws a new private key from the library's pool. Throws key_error on failure. */
    void MakeNewKey(bool fCompressed);

    /** Sets the private key from 32 big-endian bytes and derives its public key.
     *  Returns false, with the key reset, for another length or a value that is not
     *  a valid secp256k1 private key (0 or not below the group order). */
    bool SetSecret(const CSecret& vchSecret, bool fCompressed = false);

    /** The private key as exactly 32 big-endian bytes, with its compressed flag.
     *  Throws key_error when no private key is set. */
    CSecret GetSecret(bool& fCompressed) const;

    /** The serialized public key (33 bytes compressed, 65 not); empty when no key is set. */
    std::vector<unsigned char> GetPubKeyBytes() const;
};

#endif // QUORVANE_KEY_H
