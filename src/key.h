// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_KEY_H
#define QUORVANE_KEY_H

// secp256k1 keys, their ECDSA signatures (DER and 65-byte compact), and the
// 160-bit ids of public keys and redeem scripts.

#include "allocators.h"
#include "hash.h"
#include "serialize.h"
#include "uint256.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <secp256k1.h>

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

/** Bytes of a secret (private keys, master keys), in page-locked memory wiped on
 *  release. */
typedef std::vector<unsigned char, secure_allocator<unsigned char>> SecureBytes;

/** A private key as 32 big-endian bytes. */
typedef SecureBytes CSecret;

/** A private key in OpenSSL's DER form (i2d_ECPrivateKey), as the wallet file
 *  stores it. */
typedef SecureBytes CPrivKey;

/** A serialized public key: 33 bytes starting 0x02/0x03 (compressed) or 65 bytes
 *  starting 0x04 (uncompressed); empty when unset. Serialized as a byte vector.
 *  Holds bytes only: whether they are a point on the curve is CKey::SetPubKey's
 *  test. */
class CPubKey
{
private:
    std::vector<unsigned char> vchPubKey;

public:
    CPubKey() {}
    explicit CPubKey(const std::vector<unsigned char>& vchPubKeyIn) : vchPubKey(vchPubKeyIn) {}

    friend bool operator==(const CPubKey& a, const CPubKey& b) { return a.vchPubKey == b.vchPubKey; }
    friend bool operator!=(const CPubKey& a, const CPubKey& b) { return a.vchPubKey != b.vchPubKey; }
    friend bool operator<(const CPubKey& a, const CPubKey& b) { return a.vchPubKey < b.vchPubKey; }

    ADD_SERIALIZE_METHODS
    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion)
    {
        READWRITE(vchPubKey);
    }

    /** RIPEMD-160 of SHA-256 of the bytes. */
    CKeyID GetID() const { return CKeyID(Sha256Ripemd160(vchPubKey.begin(), vchPubKey.end())); }
    /** Double SHA-256 of the bytes: the initialisation vector of the key's encrypted secret. */
    uint256 GetHash() const { return Hash(vchPubKey.begin(), vchPubKey.end()); }
    /** True for the two lengths a public key can have. */
    bool IsValid() const { return vchPubKey.size() == 33 || vchPubKey.size() == 65; }
    bool IsCompressed() const { return vchPubKey.size() == 33; }
    const std::vector<unsigned char>& Raw() const { return vchPubKey; }
};

/** A secp256k1 key pair, or a public key alone; the public key is serialized
 *  compressed (33 bytes), uncompressed (65 bytes, 0x04) or hybrid (65 bytes,
 *  0x06/0x07, only as it was loaded). The curve arithmetic is libsecp256k1's;
 *  OpenSSL writes and reads the DER private-key form. Copyable. Not thread-safe:
 *  one thread uses an object at a time (the library contexts behind all keys are
 *  shared read-only). Broken invariants throw key_error; refused input gives
 *  false. */
class CKey
{
private:
    // How GetPubKey writes the point; COMPRESSED is what makes the key
    // compressed (IsCompressed, the compact signature header).
    enum class PubKeyForm : unsigned char { UNCOMPRESSED, COMPRESSED, HYBRID };

    CSecret vchSecret;       // the 32-byte private key, or empty for none
    secp256k1_pubkey pubkey; // meaningful while fSet
    bool fSet;               // a public key (with or without a private one) is loaded
    PubKeyForm form;

    // Sets the private key and its public point; the form stays.
    // False, leaving the key unchanged, for a secret that is 0 or not below the
    // group order.
    bool LoadSecret(const unsigned char* pchSecret);
    // The first recovery id (0..3) under which the signature (r, s) in pch64
    // over hash recovers this key's public point, or -1.
    int RecoveryIdOf(const uint256& hash, const unsigned char* pch64) const;

public:
    /** An empty key. */
    CKey();

    /** Forgets the key pair (its secret wiped) and clears both flags. */
    void Reset();
    /** True while no key is loaded. */
    bool IsNull() const { return !fSet; }
    bool IsCompressed() const { return form == PubKeyForm::COMPRESSED; }
    /** Serializes the public key compressed from now on; only Reset undoes it. */
    void SetCompressedPubKey();

    /** Draws a new private key from the random generator. The form is kept
     *  unless fCompressed asks for compressed. Throws key_error when the
     *  generator fails. */
    void MakeNewKey(bool fCompressed);

    /** Loads a DER private key (named-curve or explicit-parameters form of
     *  secp256k1; a private key whose public part disagrees is refused). The
     *  compressed flag is kept. False, with the key reset, for anything else. */
    bool SetPrivKey(const CPrivKey& vchPrivKey);
    /** The DER private key, named-curve form, with the public key in the key's
     *  form. Throws key_error without a private key. */
    CPrivKey GetPrivKey() const;

    /** Sets the private key from 32 big-endian bytes and derives its public key; the
     *  key is compressed when fCompressed is set or it was compressed before.
     *  Another length throws key_error; a value that is not a valid secp256k1
     *  private key (0 or not below the group order) gives false. Either way the
     *  key is left reset. */
    bool SetSecret(const CSecret& vchSecret, bool fCompressed = false);
    /** The private key as exactly 32 big-endian bytes, with its compressed flag.
     *  Throws key_error when no private key is set. */
    CSecret GetSecret(bool& fCompressed) const;

    /** Loads a public key, keeping a private key already loaded: 33 bytes
     *  (0x02/0x03) make the key compressed, 65 bytes (0x04, or hybrid 0x06/0x07
     *  whose parity byte matches y) are kept in their form unless the key was
     *  compressed before. False, with the key reset, for bytes that are no point
     *  on the curve in one of these forms (the point at infinity included). */
    bool SetPubKey(const CPubKey& vchPubKey);
    /** The serialized public key in the key's form; empty when no key is set. */
    CPubKey GetPubKey() const;

    /** A DER signature of hash with S at most half the group order and an RFC 6979
     *  nonce. False when the key has no private part. */
    bool Sign(const uint256& hash, std::vector<unsigned char>& vchSig) const;
    /** A 65-byte signature from which the public key can be recovered: header
     *  27 + recovery id (+4 when compressed), r and s as 32 bytes each. False
     *  without a private part; throws key_error when a public key loaded over
     *  the private one is not recoverable from the signature made. */
    bool SignCompact(const uint256& hash, std::vector<unsigned char>& vchSig) const;
    /** Replaces this key with the public key that made vchSig over hash. False for
     *  a size other than 65, a header outside 27..34, r or s outside 1 .. order - 1
     *  (all with the key unchanged) or no recoverable key (the key is then to be
     *  reset or discarded). */
    bool SetCompactSignature(const uint256& hash, const std::vector<unsigned char>& vchSig);

    /** Whether vchSig is a valid signature of hash by this key, in any encoding
     *  OpenSSL's signature decoder reads: a sequence of two positive integers
     *  without excess padding, lengths in short form or long form of one or two
     *  bytes (not necessarily minimal), bytes after the sequence ignored. High S
     *  is accepted. */
    bool Verify(const uint256& hash, const std::vector<unsigned char>& vchSig) const;
    /** Whether the key recovered from vchSig is this key, in the same form. */
    bool VerifyCompact(const uint256& hash, const std::vector<unsigned char>& vchSig) const;

    /** True when a private key is set and its own public key, in this key's
     *  form, is the one loaded. False for a public key alone. */
    bool IsValid() const;
};

#endif // QUORVANE_KEY_H
