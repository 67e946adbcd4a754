// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_KEYSTORE_H
#define QUORVANE_KEYSTORE_H

// Key stores: the private keys, redeem scripts and watch-only scripts the node
// may sign with or watch, in plain form or encrypted under a master key.

#include "crypter.h"
#include "key.h"
#include "script.h"
#include "sync.h"

#include <boost/signals2/signal.hpp>

#include <map>
#include <set>
#include <utility>

/** The interface signing and ownership tests reach keys and scripts through.
 *  Every implementation takes cs_keyStoreMaps (recursive) around its reads
 *  and writes, so overrides may call back into the store. Its place in the
 *  lock order: sync.h. */
class CKeyStore
{
protected:
    mutable CRecursiveLock cs_keyStoreMaps{"cs_keyStoreMaps"};

public:
    virtual ~CKeyStore() {}

    /** Adds a key pair (replacing an earlier one of the same id). */
    virtual bool AddKey(const CKey& key) = 0;
    virtual bool HaveKey(const CKeyID& address) const = 0;
    /** The key pair of an id; false when the store has none it can give. */
    virtual bool GetKey(const CKeyID& address, CKey& keyOut) const = 0;
    virtual void GetKeys(std::set<CKeyID>& setAddress) const = 0;
    /** The public key of an id: of a held key, or of a watched pay-to-public-key script. */
    virtual bool GetPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const = 0;

    /** Adds a redeem script under its id (replacing an earlier one); no size limit. */
    virtual bool AddCScript(const CScript& redeemScript) = 0;
    virtual bool HaveCScript(const CScriptID& hash) const = 0;
    virtual bool GetCScript(const CScriptID& hash, CScript& redeemScriptOut) const = 0;

    /** Watches a script, noting the key id it pays to. */
    virtual bool AddWatchOnly(const CScript& dest, const CKeyID& keyID) = 0;
    /** Stops watching a script; the noted key ids stay. */
    virtual bool RemoveWatchOnly(const CScript& dest) = 0;
    virtual bool HaveWatchOnly(const CScript& dest) const = 0;
    /** Whether any key id was ever noted for a watched script. */
    virtual bool HaveWatchOnly() const = 0;

    /** The 32-byte secret and compressed flag of a key the store can give (GetKey). */
    virtual bool GetSecret(const CKeyID& address, CSecret& vchSecret, bool& fCompressed) const
    {
        CKey key;
        if (!GetKey(address, key)) return false;
        vchSecret = key.GetSecret(fCompressed);
        return true;
    }
};

typedef std::map<CKeyID, std::pair<CSecret, bool>> KeyMap;
typedef std::map<CScriptID, CScript> ScriptMap;
typedef std::map<CKeyID, CPubKey> WatchKeyMap;
typedef std::set<CKeyID> WatchKeySet;
typedef std::set<CScriptID> WatchScriptSet;

/** A key store in memory, secrets in plain form (page-locked, wiped on release). */
class CBasicKeyStore : public CKeyStore
{
protected:
    KeyMap mapKeySecrets;          // id -> (secret, compressed)
    ScriptMap mapRedeemScripts;
    WatchKeyMap mapWatchPubKeys;   // keys of watched pay-to-public-key scripts
    WatchKeySet setWatchKeyIds;    // key ids passed with watched scripts
    WatchScriptSet setWatchScriptIds;

public:
    bool AddKey(const CKey& key) override;
    bool HaveKey(const CKeyID& address) const override;
    bool GetKey(const CKeyID& address, CKey& keyOut) const override;
    void GetKeys(std::set<CKeyID>& setAddress) const override;
    bool GetPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const override;
    bool AddCScript(const CScript& redeemScript) override;
    bool HaveCScript(const CScriptID& hash) const override;
    bool GetCScript(const CScriptID& hash, CScript& redeemScriptOut) const override;
    bool AddWatchOnly(const CScript& dest, const CKeyID& keyID) override;
    bool RemoveWatchOnly(const CScript& dest) override;
    bool HaveWatchOnly(const CScript& dest) const override;
    bool HaveWatchOnly() const override;
};

/** The public key of a pay-to-public-key script; false for any other script. */
bool ExtractPubKey(const CScript& dest, CPubKey& pubKeyOut);

typedef std::map<CKeyID, std::pair<CPubKey, std::vector<unsigned char>>> CryptedKeyMap;

/** A key store that, once encrypted, holds private keys only encrypted under a
 *  master key, usable while unlocked (the master key held). Encryption, once
 *  on, stays on. Each secret is encrypted with the double SHA-256 of its public
 *  key as initialisation vector. */
class CCryptoKeyStore : public CBasicKeyStore
{
private:
    CryptedKeyMap mapEncryptedKeys;
    SecureBytes vActiveMasterKey; // empty while locked
    bool fKeysEncrypted;          // once true, never false again

protected:
    /** Turns encryption on; false while plain keys exist. Takes cs_keyStoreMaps. */
    bool SetCrypted();

public:
    CCryptoKeyStore() : fKeysEncrypted(false) {}

    bool IsEncrypted() const { return fKeysEncrypted; }
    /** Encrypted and without the master key. */
    bool IsLocked() const;
    /** Forgets the master key (turning encryption on for an empty store). False
     *  while plain keys exist. Emits NotifyKeyStoreStatusChanged. */
    bool Lock();

    /** Encrypts every plain key under vMasterKeyIn through AddCryptedKey and
     *  forgets the plain secrets; the store ends locked. False when already
     *  encrypted (nothing changed) or on a failure midway, which leaves the store
     *  unusable (encryption on) until RestorePlainKeys. */
    bool EncryptKeys(const SecureBytes& vMasterKeyIn);

    /** Undoes an encryption whose keys could not all be stored: the store
     *  holds mapPlain (its plain keys before EncryptKeys) and no encrypted key,
     *  and encryption is off again. Takes cs_keyStoreMaps. */
    void RestorePlainKeys(const KeyMap& mapPlain);

    /** Accepts a master key that decrypts the first encrypted key to its own
     *  public key (any key when none is stored) and keeps it. False while plain
     *  keys exist or for a wrong key. Emits NotifyKeyStoreStatusChanged. */
    bool Unlock(const SecureBytes& vMasterKeyIn);
    /** Whether Unlock would accept vMasterKeyIn, locked or not; changes nothing.
     *  False while encryption is off. Takes cs_keyStoreMaps. */
    bool IsMasterKey(const SecureBytes& vMasterKeyIn) const;

    /** Stores an encrypted secret with its public key, unchecked (encrypted keys
     *  are loaded while locked). False while plain keys exist. */
    virtual bool AddCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret);

    /** Plain store while encryption is off; else encrypts under the master key
     *  (false while locked) and calls AddCryptedKey. */
    bool AddKey(const CKey& key) override;
    bool HaveKey(const CKeyID& address) const override;
    /** Decrypts the key; false while locked or when the secret does not decrypt. */
    bool GetKey(const CKeyID& address, CKey& keyOut) const override;
    void GetKeys(std::set<CKeyID>& setAddress) const override;
    /** Once encrypted, only the public keys of encrypted keys (not watched ones). */
    bool GetPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const override;

    /** Emitted, outside the store's lock, after every successful Lock and Unlock. */
    boost::signals2::signal<void(CCryptoKeyStore* wallet)> NotifyKeyStoreStatusChanged;
};

#endif // QUORVANE_KEYSTORE_H
