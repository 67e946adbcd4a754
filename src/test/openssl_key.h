// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_OPENSSL_KEY_H
#define QUORVANE_TEST_OPENSSL_KEY_H

// The key operations on OpenSSL's curve arithmetic, as the node did them before
// it moved to libsecp256k1: the reference CKey must agree with. The differential
// fuzz target feeds both the same keys, signatures and hashes, and the benchmarks
// run both side by side. Not part of the node.

#include "key.h"
#include "uint256.h"

#include <vector>

#include <openssl/ec.h>

/** A secp256k1 key pair, or a public key alone, in an OpenSSL curve key. Same
 *  contract as the CKey operation of the same name, key_error texts included;
 *  DER private keys are CKey's alone. One thread uses an object at a time. */
class COpenSSLKey
{
private:
    EC_KEY* pkey; // never null; always on secp256k1
    bool fSet;    // a private or public key is loaded
    bool fCompressedPubKey;

public:
    COpenSSLKey();
    COpenSSLKey(const COpenSSLKey& b);
    COpenSSLKey& operator=(const COpenSSLKey& b);
    ~COpenSSLKey();

    void Reset();
    bool IsNull() const { return !fSet; }
    bool IsCompressed() const { return fCompressedPubKey; }
    void SetCompressedPubKey();
    void MakeNewKey(bool fCompressed);

    bool SetSecret(const CSecret& vchSecret, bool fCompressed = false);
    CSecret GetSecret(bool& fCompressed) const;
    bool SetPubKey(const CPubKey& vchPubKey);
    CPubKey GetPubKey() const;

    bool Sign(const uint256& hash, std::vector<unsigned char>& vchSig) const;
    bool SignCompact(const uint256& hash, std::vector<unsigned char>& vchSig) const;
    bool SetCompactSignature(const uint256& hash, const std::vector<unsigned char>& vchSig);
    bool Verify(const uint256& hash, const std::vector<unsigned char>& vchSig) const;
    bool VerifyCompact(const uint256& hash, const std::vector<unsigned char>& vchSig) const;
    bool IsValid() const;
};

/** The DER signature vchSig with S replaced by n - S, re-encoded by OpenSSL;
 *  empty when OpenSSL does not read vchSig. */
std::vector<unsigned char> FlipSignatureS(const std::vector<unsigned char>& vchSig);

/** Whether OpenSSL reads vchSig and finds its S at most half the group order. */
bool IsLowSignatureS(const std::vector<unsigned char>& vchSig);

#endif // QUORVANE_TEST_OPENSSL_KEY_H
