// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// An encryption killed with SIGKILL at one database write after another: the
// commit, the new key pool, the rewrite of the file and the discard of the
// logs. After the next start no file of the data directory may hold a former
// plain secret once the wallet is encrypted.

#include "test/wallet_fixture.h"

#include "hash.h"
#include "key.h"
#include "wallet.h"
#include "walletdb.h"

#include <boost/filesystem.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = boost::filesystem;

namespace {

const char* const WALLET = "wallet.dat";
const int KEYS = 5;

CKey SecretKey(int n)
{
    const std::string strSeed = strprintf("encryption crash key %d", n);
    const uint256 hashSecret = Hash(strSeed.begin(), strSeed.end());
    CKey key;
    if (!key.SetSecret(CSecret(hashSecret.begin(), hashSecret.end()), true)) throw std::runtime_error("bad secret");
    return key;
}

// The library write at which the child kills itself.
int nWritesBeforeKill = 0;

void CountWrite()
{
    if (--nWritesBeforeKill == 0) raise(SIGKILL);
}

ssize_t KillingWrite(int fd, const void* p, size_t n)
{
    CountWrite();
    return ::write(fd, p, n);
}

ssize_t KillingPwrite(int fd, const void* p, size_t n, off_t nOffset)
{
    CountWrite();
    return ::pwrite(fd, p, n, nOffset);
}

// The names of the files under dir that hold one of the secrets.
std::vector<std::string> FilesHoldingSecrets(const fs::path& dir, const std::vector<Bytes>& vSecrets)
{
    std::vector<std::string> vFound;
    for (fs::recursive_directory_iterator it(dir), end; it != end; ++it) {
        if (!fs::is_regular_file(it->path())) continue;
        std::ifstream file(it->path().string(), std::ios::binary);
        const std::string strData((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (const Bytes& vchSecret : vSecrets) {
            const std::string strSecret(vchSecret.begin(), vchSecret.end());
            if (strData.find(strSecret) != std::string::npos) vFound.push_back(it->path().filename().string());
        }
    }
    return vFound;
}

} // namespace

TEST(WalletEncryptionCrashTest, KilledEncryptionLeavesNoPlainSecretAfterTheNextStart)
{
    const SecureText strPass("crash passphrase");
    std::vector<Bytes> vSecrets;
    for (int n = 0; n < KEYS; n++) {
        bool fCompressed;
        const CSecret secret = SecretKey(n).GetSecret(fCompressed);
        vSecrets.emplace_back(secret.begin(), secret.end());
    }
    bool fCompleted = false;
    int nKilledEncrypted = 0;
    for (int nKillAt = 1; !fCompleted; nKillAt += nKillAt < 8 ? 1 : nKillAt / 2) {
        const std::string strWhere = strprintf("killed at write %d", nKillAt);
        CWalletTestDir dir("wallet-encrypt-crash");
        mapArgs["-keypool"] = "5";
        {
            CQuietLog quiet;
            std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
            bool fFirstRun;
            ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK);
            for (int n = 0; n < KEYS; n++) ASSERT_TRUE(pwallet->AddKey(SecretKey(n)));
            pwallet->TopUpKeyPool();
        }
        tovdb.Close(); // no environment of this process may cross the fork

        CChildProcess child([&](CChildProcess&) {
            CQuietLog quiet;
            CWallet wallet(WALLET);
            bool fFirstRun;
            if (wallet.LoadWallet(fFirstRun) != WALLET_LOAD_OK) return 1;
            nWritesBeforeKill = nKillAt;
            db_env_set_func_write(KillingWrite);
            db_env_set_func_pwrite(KillingPwrite);
            if (!wallet.EncryptWallet(strPass)) return 2;
            return 0;
        });
        const ChildStatus status = child.Wait();
        ASSERT_TRUE(status.KilledBy(SIGKILL) || status.ExitedWith(0)) << strWhere << ": " << status.ToString();
        fCompleted = status.ExitedWith(0);

        // The next start.
        std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
        bool fFirstRun;
        {
            CQuietLog quiet;
            ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK) << strWhere;
        }
        const bool fEncrypted = pwallet->IsEncrypted();
        if (fEncrypted) {
            nKilledEncrypted += fCompleted ? 0 : 1;
            ASSERT_TRUE(pwallet->Unlock(strPass)) << strWhere;
        }
        for (int n = 0; n < KEYS; n++) EXPECT_TRUE(pwallet->HaveKey(SecretKey(n).GetPubKey().GetID())) << strWhere;
        pwallet.reset();
        tovdb.Close();
        if (fEncrypted) {
            const std::vector<std::string> vFound = FilesHoldingSecrets(dir.Path(), vSecrets);
            EXPECT_TRUE(vFound.empty()) << strWhere << ": a plain secret in " << vFound.front();
        }
        mapArgs.erase("-keypool");
        ASSERT_LT(nKillAt, 100000) << "the encryption never completed";
    }
    // Kills between the commit and the end of the rewrite were among them.
    EXPECT_GT(nKilledEncrypted, 2);
}

// A passphrase change replaces the master key entry; the former one opens
// every key with the former passphrase, so no file may keep it, nor may a kill
// at any write of the change leave it for longer than the next start.
TEST(WalletEncryptionCrashTest, PassphraseChangeLeavesNoFormerMasterKeyEntry)
{
    const SecureText strOld("former passphrase"), strNew("new passphrase");
    bool fCompleted = false;
    for (int nKillAt = 1; !fCompleted; nKillAt += nKillAt < 4 ? 1 : nKillAt) {
        const std::string strWhere = strprintf("killed at write %d", nKillAt);
        CWalletTestDir dir("wallet-passphrase-crash");
        std::vector<Bytes> vFormer;
        {
            CQuietLog quiet;
            std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
            bool fFirstRun;
            ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK);
            ASSERT_TRUE(pwallet->AddKey(SecretKey(0)));
            ASSERT_TRUE(pwallet->EncryptWallet(strOld));
            for (const auto& item : pwallet->mapCryptMasterKeys) vFormer.push_back(item.second.vchEncryptedKey);
        }
        tovdb.Close();

        CChildProcess child([&](CChildProcess&) {
            CQuietLog quiet;
            CWallet wallet(WALLET);
            bool fFirstRun;
            if (wallet.LoadWallet(fFirstRun) != WALLET_LOAD_OK) return 1;
            nWritesBeforeKill = nKillAt;
            db_env_set_func_write(KillingWrite);
            db_env_set_func_pwrite(KillingPwrite);
            return wallet.ChangeWalletPassphrase(strOld, strNew) ? 0 : 2;
        });
        const ChildStatus status = child.Wait();
        ASSERT_TRUE(status.KilledBy(SIGKILL) || status.ExitedWith(0)) << strWhere << ": " << status.ToString();
        fCompleted = status.ExitedWith(0);

        std::unique_ptr<CWallet> pwallet(new CWallet(WALLET));
        bool fFirstRun;
        {
            CQuietLog quiet;
            ASSERT_EQ(pwallet->LoadWallet(fFirstRun), WALLET_LOAD_OK) << strWhere;
        }
        const bool fChanged = pwallet->Unlock(strNew);
        ASSERT_TRUE(fChanged || pwallet->Unlock(strOld)) << strWhere;
        EXPECT_TRUE(pwallet->HaveKey(SecretKey(0).GetPubKey().GetID())) << strWhere;
        pwallet.reset();
        tovdb.Close();
        if (fChanged) {
            const std::vector<std::string> vFound = FilesHoldingSecrets(dir.Path(), vFormer);
            EXPECT_TRUE(vFound.empty()) << strWhere << ": the former master key entry in " << vFound.front();
        }
        ASSERT_LT(nKillAt, 100000) << "the change never completed";
    }
}
