// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The plain and the encrypted key store: keys, scripts, watch-only scripts,
// encryption, locking and unlocking.

#include "keystore.h"
#include "util.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

CKey NewKey(bool fCompressed)
{
    CKey key;
    key.MakeNewKey(fCompressed);
    return key;
}

SecureBytes MasterKey(unsigned char c) { return SecureBytes(32, c); }

CScript PayToPubKey(const CKey& key)
{
    CScript script;
    script << key.GetPubKey() << OP_CHECKSIG;
    return script;
}

// A store that, like the wallet, overrides AddCryptedKey and sees every
// encrypted secret pass.
class RecordingStore : public CCryptoKeyStore
{
public:
    std::vector<std::pair<CPubKey, std::vector<unsigned char>>> vAdded;
    int nNotified = 0;

    RecordingStore()
    {
        NotifyKeyStoreStatusChanged.connect([this](CCryptoKeyStore* store) {
            EXPECT_EQ(store, this);
            nNotified++;
        });
    }
    bool AddCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret) override
    {
        vAdded.push_back(std::make_pair(vchPubKey, vchCryptedSecret));
        return CCryptoKeyStore::AddCryptedKey(vchPubKey, vchCryptedSecret);
    }
};

void ExpectSameKey(const CKeyStore& store, const CKey& key)
{
    CKey keyOut;
    ASSERT_TRUE(store.GetKey(key.GetPubKey().GetID(), keyOut));
    EXPECT_EQ(keyOut.GetPubKey(), key.GetPubKey());
    EXPECT_EQ(keyOut.IsCompressed(), key.IsCompressed());
    CSecret vchSecret;
    bool fCompressed = !key.IsCompressed();
    ASSERT_TRUE(store.GetSecret(key.GetPubKey().GetID(), vchSecret, fCompressed));
    bool fExpected;
    EXPECT_TRUE(vchSecret == key.GetSecret(fExpected));
    EXPECT_EQ(fCompressed, fExpected);
}

TEST(KeyStoreTest, PlainStoreKeysScriptsAndWatchOnly)
{
    CBasicKeyStore store;
    const CKey keyU = NewKey(false), keyC = NewKey(true);
    ASSERT_TRUE(store.AddKey(keyU));
    ASSERT_TRUE(store.AddKey(keyC));
    ASSERT_TRUE(store.AddKey(keyC)); // replaces
    ExpectSameKey(store, keyU);
    ExpectSameKey(store, keyC);
    std::set<CKeyID> setIds{CKeyID(uint160(1))};
    store.GetKeys(setIds);
    EXPECT_EQ(setIds, (std::set<CKeyID>{keyU.GetPubKey().GetID(), keyC.GetPubKey().GetID()}));
    CPubKey pub;
    ASSERT_TRUE(store.GetPubKey(keyC.GetPubKey().GetID(), pub));
    EXPECT_EQ(pub, keyC.GetPubKey());

    const CKey keyOther = NewKey(true);
    CKey keyOut;
    EXPECT_FALSE(store.HaveKey(keyOther.GetPubKey().GetID()));
    EXPECT_FALSE(store.GetKey(keyOther.GetPubKey().GetID(), keyOut));
    EXPECT_FALSE(store.GetPubKey(keyOther.GetPubKey().GetID(), pub));

    const CScript redeem = PayToPubKey(keyOther);
    const CScriptID scriptID(Sha256Ripemd160(redeem.begin(), redeem.end()));
    EXPECT_FALSE(store.HaveCScript(scriptID));
    ASSERT_TRUE(store.AddCScript(redeem));
    CScript scriptOut;
    ASSERT_TRUE(store.GetCScript(scriptID, scriptOut));
    EXPECT_EQ(scriptOut, redeem);

    // Watching a pay-to-public-key script makes its key's public key known; the
    // noted key id outlives the script's removal.
    EXPECT_FALSE(store.HaveWatchOnly());
    const CKeyID keyIdOther = keyOther.GetPubKey().GetID();
    ASSERT_TRUE(store.AddWatchOnly(redeem, keyIdOther));
    EXPECT_TRUE(store.HaveWatchOnly(redeem));
    EXPECT_TRUE(store.HaveWatchOnly());
    ASSERT_TRUE(store.GetPubKey(keyIdOther, pub));
    EXPECT_EQ(pub, keyOther.GetPubKey());
    EXPECT_FALSE(store.HaveKey(keyIdOther));
    ASSERT_TRUE(store.RemoveWatchOnly(redeem));
    EXPECT_FALSE(store.HaveWatchOnly(redeem));
    EXPECT_TRUE(store.HaveWatchOnly());
    EXPECT_FALSE(store.GetPubKey(keyIdOther, pub));

    // A script of another template is watched without a public key.
    CScript notPubKey;
    notPubKey << OP_DUP << keyOther.GetPubKey() << OP_CHECKSIG;
    EXPECT_FALSE(ExtractPubKey(notPubKey, pub));
    ASSERT_TRUE(store.AddWatchOnly(notPubKey, keyIdOther));
    EXPECT_TRUE(store.HaveWatchOnly(notPubKey));
    EXPECT_FALSE(store.GetPubKey(keyIdOther, pub));
}

TEST(KeyStoreTest, EncryptLockAndUnlock)
{
    RecordingStore store;
    const CKey keys[] = {NewKey(false), NewKey(true), NewKey(true)};
    for (const CKey& key : keys) ASSERT_TRUE(store.AddKey(key));
    const CScript watched = PayToPubKey(NewKey(true));
    ASSERT_TRUE(store.AddWatchOnly(watched, CKeyID()));
    CPubKey pub;
    CKey keyOut;
    ASSERT_TRUE(ExtractPubKey(watched, pub));
    const CKeyID watchedId = pub.GetID();
    EXPECT_TRUE(store.GetPubKey(watchedId, pub));

    // Plain keys block locking and unlocking.
    EXPECT_FALSE(store.Lock());
    EXPECT_FALSE(store.Unlock(MasterKey(1)));
    EXPECT_FALSE(store.IsEncrypted());
    EXPECT_FALSE(store.IsLocked());

    ASSERT_TRUE(store.EncryptKeys(MasterKey(1)));
    EXPECT_TRUE(store.IsEncrypted());
    EXPECT_TRUE(store.IsLocked());
    ASSERT_EQ(store.vAdded.size(), 3u);
    for (const auto& added : store.vAdded) {
        // Each secret is encrypted under the master key with the double SHA-256
        // of its public key as initialisation vector.
        EXPECT_EQ(added.second.size(), 48u);
        SecureBytes vchSecret;
        ASSERT_TRUE(DecryptSecret(MasterKey(1), added.second, added.first.GetHash(), vchSecret));
        CKey key;
        ASSERT_TRUE(key.SetPubKey(added.first));
        ASSERT_TRUE(key.SetSecret(vchSecret));
        EXPECT_EQ(key.GetPubKey(), added.first);
    }
    EXPECT_FALSE(store.EncryptKeys(MasterKey(2)));
    EXPECT_EQ(store.vAdded.size(), 3u);

    // Locked: ids and public keys are known, secrets are not; watched keys' public
    // keys are no longer given out.
    std::set<CKeyID> setIds;
    store.GetKeys(setIds);
    EXPECT_EQ(setIds.size(), 3u);
    for (const CKey& key : keys) {
        const CKeyID id = key.GetPubKey().GetID();
        EXPECT_TRUE(setIds.count(id));
        EXPECT_TRUE(store.HaveKey(id));
        EXPECT_FALSE(store.GetKey(id, keyOut));
        ASSERT_TRUE(store.GetPubKey(id, pub));
        EXPECT_EQ(pub, key.GetPubKey());
    }
    EXPECT_FALSE(store.GetPubKey(watchedId, pub));
    const CKey keyNew = NewKey(true);
    EXPECT_FALSE(store.AddKey(keyNew));
    EXPECT_FALSE(store.HaveKey(keyNew.GetPubKey().GetID()));

    EXPECT_EQ(store.nNotified, 0);
    EXPECT_FALSE(store.Unlock(MasterKey(2)));
    EXPECT_TRUE(store.IsLocked());
    ASSERT_TRUE(store.Unlock(MasterKey(1)));
    EXPECT_FALSE(store.IsLocked());
    for (const CKey& key : keys) ExpectSameKey(store, key);
    ASSERT_TRUE(store.AddKey(keyNew));
    EXPECT_EQ(store.vAdded.size(), 4u);
    ExpectSameKey(store, keyNew);

    ASSERT_TRUE(store.Lock());
    EXPECT_TRUE(store.IsLocked());
    EXPECT_FALSE(store.GetKey(keyNew.GetPubKey().GetID(), keyOut));
    EXPECT_EQ(store.nNotified, 2);
}

TEST(KeyStoreTest, UnlockTestsTheFirstKey)
{
    // An empty store locks into encryption and then takes any master key.
    RecordingStore empty;
    ASSERT_TRUE(empty.Lock());
    EXPECT_TRUE(empty.IsEncrypted());
    EXPECT_TRUE(empty.IsLocked());
    EXPECT_TRUE(empty.Unlock(MasterKey(9)));
    EXPECT_FALSE(empty.IsLocked());

    // The first entry holds another key's secret under the right master key: the
    // padding passes, the public key comparison does not.
    const CKey keyA = NewKey(true), keyB = NewKey(true);
    bool fCompressed;
    std::vector<unsigned char> vchCrypted;
    ASSERT_TRUE(EncryptSecret(MasterKey(1), keyB.GetSecret(fCompressed), keyA.GetPubKey().GetHash(), vchCrypted));
    CCryptoKeyStore store;
    ASSERT_TRUE(store.AddCryptedKey(keyA.GetPubKey(), vchCrypted));
    EXPECT_TRUE(store.IsLocked());
    EXPECT_FALSE(store.Unlock(MasterKey(1)));
    EXPECT_TRUE(store.IsLocked());

    // An entry other than the first with a mismatched secret is found out when
    // its key is asked for.
    CCryptoKeyStore store2;
    const CKey& keyFirst = keyA.GetPubKey().GetID() < keyB.GetPubKey().GetID() ? keyA : keyB;
    const CKey& keySecond = &keyFirst == &keyA ? keyB : keyA;
    std::vector<unsigned char> vchGood, vchBad;
    ASSERT_TRUE(EncryptSecret(MasterKey(1), keyFirst.GetSecret(fCompressed), keyFirst.GetPubKey().GetHash(), vchGood));
    ASSERT_TRUE(EncryptSecret(MasterKey(1), keyFirst.GetSecret(fCompressed), keySecond.GetPubKey().GetHash(), vchBad));
    ASSERT_TRUE(store2.AddCryptedKey(keyFirst.GetPubKey(), vchGood));
    ASSERT_TRUE(store2.AddCryptedKey(keySecond.GetPubKey(), vchBad));
    ASSERT_TRUE(store2.Unlock(MasterKey(1)));
    CKey keyOut;
    EXPECT_TRUE(store2.GetKey(keyFirst.GetPubKey().GetID(), keyOut));
    EXPECT_FALSE(store2.GetKey(keySecond.GetPubKey().GetID(), keyOut));

    // A store with plain keys takes no encrypted ones.
    CCryptoKeyStore plain;
    ASSERT_TRUE(plain.AddKey(keyA));
    EXPECT_FALSE(plain.AddCryptedKey(keyB.GetPubKey(), vchCrypted));
    EXPECT_FALSE(plain.IsEncrypted());
}

} // namespace
