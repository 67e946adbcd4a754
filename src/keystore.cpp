// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "keystore.h"

#include "hash.h"

// Holds private keys, redeem scripts and watched scripts in maps guarded by one recursive lock,
// first with plain secrets and, after the switch to encryption, with secrets encrypted under a
// master key. CCryptoKeyStore overrides the key methods: while encryption is off they hand over to
// CBasicKeyStore, afterwards they work on mapEncryptedKeys; redeem and watched scripts stay in the
// base maps either way. Reading an encrypted key goes through DecryptKey, which also serves to
// test a master key. EncryptKeys moves a filled store from plain to encrypted; if it fails midway,
// RestorePlainKeys must follow before the store is used again.
bool ExtractPubKey(const CScript& dest, CPubKey& pubKeyOut)
{
    txnouttype whichType;
    std::vector<valtype> vSolutions;
    if (!Solver(dest, whichType, vSolutions) || whichType != TX_PUBKEY) return false;
    pubKeyOut = CPubKey(vSolutions[0]);
    return true;
}

namespace {

CScriptID ScriptID(const CScript& script) { return CScriptID(Sha256Ripemd160(script.begin(), script.end())); }

} // namespace

// ---------------------------------------------------------------------------
// Plain store.

bool CBasicKeyStore::AddKey(const CKey& key)
{
    // Secret and id are worked out before the lock is taken and the map changed: GetSecret throws
    // key_error for a key without a private part, so such a key leaves the store as it was.
    bool fCompressed = false;
    CSecret secret = key.GetSecret(fCompressed);
    const CKeyID keyID = key.GetPubKey().GetID();
    HOLD_LOCK(cs_keyStoreMaps);
    mapKeySecrets[keyID] = std::make_pair(secret, fCompressed);
    return true;
}

bool CBasicKeyStore::HaveKey(const CKeyID& address) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    return mapKeySecrets.count(address) > 0;
}

bool CBasicKeyStore::GetKey(const CKeyID& address, CKey& keyOut) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    KeyMap::const_iterator mi = mapKeySecrets.find(address);
    if (mi == mapKeySecrets.end()) return false;
    // SetSecret keeps a compressed flag set earlier, so a reused keyOut has to be reset first;
    // otherwise an uncompressed key could come back compressed and hash to another id.
    keyOut.Reset();
    return keyOut.SetSecret(mi->second.first, mi->second.second);
}

void CBasicKeyStore::GetKeys(std::set<CKeyID>& setAddress) const
{
    setAddress.clear();
    HOLD_LOCK(cs_keyStoreMaps);
    for (const auto& item : mapKeySecrets) setAddress.insert(item.first);
}

bool CBasicKeyStore::GetPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const
{
    CKey key;
    // A held key is tried first and its public key derived from the secret; the watched public
    // keys are the fallback. GetKey takes and releases the lock itself.
    if (GetKey(address, key)) {
        vchPubKeyOut = key.GetPubKey();
        return true;
    }
    HOLD_LOCK(cs_keyStoreMaps);
    WatchKeyMap::const_iterator it = mapWatchPubKeys.find(address);
    if (it == mapWatchPubKeys.end()) return false;
    vchPubKeyOut = it->second;
    return true;
}

bool CBasicKeyStore::AddCScript(const CScript& redeemScript)
{
    HOLD_LOCK(cs_keyStoreMaps);
    mapRedeemScripts[ScriptID(redeemScript)] = redeemScript;
    return true;
}

bool CBasicKeyStore::HaveCScript(const CScriptID& hash) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    return mapRedeemScripts.count(hash) > 0;
}

bool CBasicKeyStore::GetCScript(const CScriptID& hash, CScript& redeemScriptOut) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    ScriptMap::const_iterator mi = mapRedeemScripts.find(hash);
    if (mi == mapRedeemScripts.end()) return false;
    redeemScriptOut = mi->second;
    return true;
}

bool CBasicKeyStore::AddWatchOnly(const CScript& dest, const CKeyID& keyID)
{
    HOLD_LOCK(cs_keyStoreMaps);
    setWatchKeyIds.insert(keyID);
    setWatchScriptIds.insert(ScriptID(dest));
    CPubKey pubKey;
    // A pay-to-public-key script carries the whole public key, so it can be kept for GetPubKey.
    // For other scripts just the two ids are recorded.
    if (ExtractPubKey(dest, pubKey)) mapWatchPubKeys[pubKey.GetID()] = pubKey;
    return true;
}

bool CBasicKeyStore::RemoveWatchOnly(const CScript& dest)
{
    HOLD_LOCK(cs_keyStoreMaps);
    setWatchScriptIds.erase(ScriptID(dest));
    CPubKey pubKey;
    if (ExtractPubKey(dest, pubKey)) mapWatchPubKeys.erase(pubKey.GetID());
    return true;
}

bool CBasicKeyStore::HaveWatchOnly(const CScript& dest) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    return setWatchScriptIds.count(ScriptID(dest)) > 0;
}

bool CBasicKeyStore::HaveWatchOnly() const
{
    HOLD_LOCK(cs_keyStoreMaps);
    return !setWatchKeyIds.empty();
}

// ---------------------------------------------------------------------------
// Encrypted store.

namespace {

// The key pair of an encrypted entry under a master key: false when the secret
// does not decrypt to 32 bytes or does not belong to the stored public key.
bool DecryptKey(const SecureBytes& vMasterKey, const CPubKey& vchPubKey,
                const std::vector<unsigned char>& vchCryptedSecret, CKey& keyOut)
{
    CSecret vchSecret;
    if (!DecryptSecret(vMasterKey, vchCryptedSecret, vchPubKey.GetHash(), vchSecret)) return false;
    if (vchSecret.size() != 32) return false;
    // The public key goes in first so that its form is in place when SetSecret derives the point
    // from the secret; the comparison at the end then fails for a secret that belongs to another
    // key.
    if (!keyOut.SetPubKey(vchPubKey)) return false;
    if (!keyOut.SetSecret(vchSecret)) return false;
    return keyOut.GetPubKey() == vchPubKey;
}

} // namespace

bool CCryptoKeyStore::SetCrypted()
{
    HOLD_LOCK(cs_keyStoreMaps);
    if (fKeysEncrypted) return true;
    // Turning the flag on here would leave the plain secrets behind unencrypted and out of reach
    // of the lookups, so a filled store has to go through EncryptKeys instead.
    if (!mapKeySecrets.empty()) return false;
    fKeysEncrypted = true;
    return true;
}

bool CCryptoKeyStore::IsLocked() const
{
    if (!IsEncrypted()) return false;
    HOLD_LOCK(cs_keyStoreMaps);
    return vActiveMasterKey.empty();
}

bool CCryptoKeyStore::Lock()
{
    if (!SetCrypted()) return false;
    {
        HOLD_LOCK(cs_keyStoreMaps);
        // Releasing the storage wipes it; clear() alone would leave the bytes.
        SecureBytes().swap(vActiveMasterKey);
    }
    NotifyKeyStoreStatusChanged(this);
    return true;
}

bool CCryptoKeyStore::Unlock(const SecureBytes& vMasterKeyIn)
{
    {
        HOLD_LOCK(cs_keyStoreMaps);
        // SetCrypted comes first because IsMasterKey answers false while encryption is off. An
        // empty plain store is therefore switched to encryption here and, with no entry to test
        // against, takes the key it is given.
        if (!SetCrypted() || !IsMasterKey(vMasterKeyIn)) return false;
        vActiveMasterKey = vMasterKeyIn;
    }
    NotifyKeyStoreStatusChanged(this);
    return true;
}

bool CCryptoKeyStore::IsMasterKey(const SecureBytes& vMasterKeyIn) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    if (!IsEncrypted()) return false;
    // One entry tells a right master key from a wrong one; the padding check
    // alone would pass a wrong key one time in about 256.
    CryptedKeyMap::const_iterator mi = mapEncryptedKeys.begin();
    if (mi == mapEncryptedKeys.end()) return true;
    CKey key;
    return DecryptKey(vMasterKeyIn, mi->second.first, mi->second.second, key);
}

bool CCryptoKeyStore::AddCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret)
{
    HOLD_LOCK(cs_keyStoreMaps);
    if (!SetCrypted()) return false;
    mapEncryptedKeys[vchPubKey.GetID()] = std::make_pair(vchPubKey, vchCryptedSecret);
    return true;
}

bool CCryptoKeyStore::AddKey(const CKey& key)
{
    // One lock spans the tests and the insertion, so the store cannot be locked or encrypted in
    // between. It is recursive, which lets IsLocked and AddCryptedKey take it again.
    HOLD_LOCK(cs_keyStoreMaps);
    if (!IsEncrypted()) return CBasicKeyStore::AddKey(key);
    if (IsLocked()) return false;

    std::vector<unsigned char> vchCryptedSecret;
    const CPubKey vchPubKey = key.GetPubKey();
    bool fCompressed;
    if (!EncryptSecret(vActiveMasterKey, key.GetSecret(fCompressed), vchPubKey.GetHash(), vchCryptedSecret))
        return false;
    return AddCryptedKey(vchPubKey, vchCryptedSecret);
}

bool CCryptoKeyStore::HaveKey(const CKeyID& address) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    if (!IsEncrypted()) return CBasicKeyStore::HaveKey(address);
    return mapEncryptedKeys.count(address) > 0;
}

bool CCryptoKeyStore::GetKey(const CKeyID& address, CKey& keyOut) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    if (!IsEncrypted()) return CBasicKeyStore::GetKey(address, keyOut);
    CryptedKeyMap::const_iterator mi = mapEncryptedKeys.find(address);
    if (mi == mapEncryptedKeys.end()) return false;
    return DecryptKey(vActiveMasterKey, mi->second.first, mi->second.second, keyOut);
}

void CCryptoKeyStore::GetKeys(std::set<CKeyID>& setAddress) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    if (!IsEncrypted()) {
        CBasicKeyStore::GetKeys(setAddress);
        return;
    }
    setAddress.clear();
    for (const auto& item : mapEncryptedKeys) setAddress.insert(item.first);
}

bool CCryptoKeyStore::GetPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const
{
    HOLD_LOCK(cs_keyStoreMaps);
    if (!IsEncrypted()) return CBasicKeyStore::GetPubKey(address, vchPubKeyOut);
    CryptedKeyMap::const_iterator mi = mapEncryptedKeys.find(address);
    if (mi == mapEncryptedKeys.end()) return false;
    vchPubKeyOut = mi->second.first;
    return true;
}

bool CCryptoKeyStore::EncryptKeys(const SecureBytes& vMasterKeyIn)
{
    HOLD_LOCK(cs_keyStoreMaps);
    if (!mapEncryptedKeys.empty() || IsEncrypted()) return false;
    // Set directly, since SetCrypted refuses while mapKeySecrets is filled. AddCryptedKey below
    // calls SetCrypted too, which now returns true at once because the flag is already on.
    fKeysEncrypted = true;

    for (const auto& item : mapKeySecrets) {
        CKey key;
        if (!key.SetSecret(item.second.first, item.second.second)) return false;
        const CPubKey vchPubKey = key.GetPubKey();
        std::vector<unsigned char> vchCryptedSecret;
        if (!EncryptSecret(vMasterKeyIn, item.second.first, vchPubKey.GetHash(), vchCryptedSecret)) return false;
        // The call is virtual, so an override that does more with the entry can fail here. The
        // plain secrets are still in mapKeySecrets at that point; they are cleared after the last
        // key has gone through.
        if (!AddCryptedKey(vchPubKey, vchCryptedSecret)) return false;
    }
    mapKeySecrets.clear();
    return true;
}

void CCryptoKeyStore::RestorePlainKeys(const KeyMap& mapPlain)
{
    HOLD_LOCK(cs_keyStoreMaps);
    mapEncryptedKeys.clear();
    vActiveMasterKey.clear();
    fKeysEncrypted = false;
    mapKeySecrets = mapPlain;
}
