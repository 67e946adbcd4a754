// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_CRYPTER_H
#define QUORVANE_CRYPTER_H

// The symmetric layer of wallet encryption: AES-256-CBC under a key derived
// from a passphrase (the master key's protection) or given directly (each
// private key's protection under the master key).

#include "allocators.h"
#include "key.h"
#include "uint256.h"

#include <vector>

/** A passphrase, in page-locked memory wiped on release. */
typedef SecureString SecureText;

/** Sizes of the AES-256 key and of the passphrase salt. */
static const unsigned int WALLET_CRYPTO_KEY_SIZE = 32;
static const unsigned int WALLET_CRYPTO_SALT_SIZE = 8;

/** An AES-256-CBC key and initialisation vector (PKCS#7 padding, no header).
 *  The key material sits in page-locked memory and is wiped by CleanKey and
 *  at destruction. Not copyable; one thread uses an object at a time. */
class CCrypter
{
private:
    unsigned char chCipherKey[WALLET_CRYPTO_KEY_SIZE];
    unsigned char chCipherIV[WALLET_CRYPTO_KEY_SIZE]; // the cipher uses the first 16 bytes
    bool fKeyReady;

public:
    CCrypter();
    ~CCrypter();
    CCrypter(const CCrypter&) = delete;
    CCrypter& operator=(const CCrypter&) = delete;

    /** Derives key and initialisation vector with EVP_BytesToKey(AES-256-CBC,
     *  SHA-512) over the passphrase (method 0) or over its chained scrypt
     *  (method 1), nRounds times, with an 8-byte salt. False, and no key ready,
     *  for nRounds 0, another salt size, another method or a failed derivation. */
    bool SetKeyFromPassphrase(const SecureText& strKeyData, const std::vector<unsigned char>& chSalt,
                              unsigned int nRounds, unsigned int nDerivationMethod);

    /** Takes a 32-byte key and a 32-byte initialisation-vector buffer. False,
     *  with nothing changed, for other sizes. */
    bool SetKey(const SecureBytes& chNewKey, const std::vector<unsigned char>& chNewIV);

    /** Encrypts into 16 * (n / 16 + 1) bytes. False without a key. */
    bool Encrypt(const SecureBytes& vchPlaintext, std::vector<unsigned char>& vchCiphertext) const;

    /** Decrypts and strips the padding. False without a key or when the padding
     *  is wrong (the usual sign of a wrong key); vchPlaintext is then emptied. */
    bool Decrypt(const std::vector<unsigned char>& vchCiphertext, SecureBytes& vchPlaintext) const;

    /** Wipes key and initialisation vector; no key is ready afterwards. */
    void CleanKey();
};

/** Encrypts a secret under the master key with the first 16 bytes of nIV (in
 *  memory order) as initialisation vector. False when the master key is not 32
 *  bytes (an empty one: the store is locked). */
bool EncryptSecret(const SecureBytes& vMasterKey, const SecureBytes& vchPlaintext, const uint256& nIV,
                   std::vector<unsigned char>& vchCiphertext);

/** The inverse of EncryptSecret. False for a master key that is not 32 bytes or
 *  a failed padding check. */
bool DecryptSecret(const SecureBytes& vMasterKey, const std::vector<unsigned char>& vchCiphertext, const uint256& nIV,
                   SecureBytes& vchPlaintext);

#endif // QUORVANE_CRYPTER_H
