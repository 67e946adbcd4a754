// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "crypter.h"

#include "scrypt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstring>
#include <memory>

namespace {

struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
typedef std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> CipherCtxPtr;

// One AES-256-CBC pass (padding on) over [pin, pin + nLen) into pout, which has
// room for nLen + 16 bytes. The number of bytes written, or -1 on failure.
int RunCipher(bool fEncrypt, const unsigned char* pchKey, const unsigned char* pchIV, const unsigned char* pin,
              int nLen, unsigned char* pout)
{
    CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return -1;
    int nUpdate = 0, nFinal = 0;
    if (!EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, pchKey, pchIV, fEncrypt ? 1 : 0)) return -1;
    if (!EVP_CipherUpdate(ctx.get(), pout, &nUpdate, pin, nLen)) return -1;
    if (!EVP_CipherFinal_ex(ctx.get(), pout + nUpdate, &nFinal)) return -1;
    return nUpdate + nFinal;
}

} // namespace

CCrypter::CCrypter() : fKeyReady(false)
{
    // Pinned for the object's whole life, so the key never reaches swap.
    LockedPageManager::instance.LockRange(chCipherKey, sizeof(chCipherKey));
    LockedPageManager::instance.LockRange(chCipherIV, sizeof(chCipherIV));
}

CCrypter::~CCrypter()
{
    CleanKey();
    LockedPageManager::instance.UnlockRange(chCipherKey, sizeof(chCipherKey));
    LockedPageManager::instance.UnlockRange(chCipherIV, sizeof(chCipherIV));
}

void CCrypter::CleanKey()
{
    OPENSSL_cleanse(chCipherKey, sizeof(chCipherKey));
    OPENSSL_cleanse(chCipherIV, sizeof(chCipherIV));
    fKeyReady = false;
}

bool CCrypter::SetKeyFromPassphrase(const SecureText& strKeyData, const std::vector<unsigned char>& chSalt,
                                    unsigned int nRounds, unsigned int nDerivationMethod)
{
    if (nRounds < 1 || chSalt.size() != WALLET_CRYPTO_SALT_SIZE) return false;

    // EVP_BytesToKey returns without deriving anything for null data, so the
    // data pointer is never null, an empty passphrase included.
    const unsigned char* pchData = reinterpret_cast<const unsigned char*>(strKeyData.c_str());
    int i = 0;
    if (nDerivationMethod == 0) {
        i = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha512(), chSalt.data(), pchData, strKeyData.size(), nRounds,
                           chCipherKey, chCipherIV);
    } else if (nDerivationMethod == 1) {
        uint256 scryptHash = scrypt_salted_multiround_hash(strKeyData.data(), strKeyData.size(), chSalt.data(),
                                                           chSalt.size(), nRounds);
        i = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha512(), chSalt.data(), scryptHash.begin(), sizeof(scryptHash),
                           nRounds, chCipherKey, chCipherIV);
        OPENSSL_cleanse(scryptHash.begin(), sizeof(scryptHash));
    }

    // A failed derivation leaves no key behind, and no key marked ready: an
    // old readiness flag over wiped arrays would encrypt under a zero key.
    if (i != (int)WALLET_CRYPTO_KEY_SIZE) {
        CleanKey();
        return false;
    }
    fKeyReady = true;
    return true;
}

bool CCrypter::SetKey(const SecureBytes& chNewKey, const std::vector<unsigned char>& chNewIV)
{
    if (chNewKey.size() != WALLET_CRYPTO_KEY_SIZE || chNewIV.size() != WALLET_CRYPTO_KEY_SIZE) return false;
    memcpy(chCipherKey, chNewKey.data(), sizeof(chCipherKey));
    memcpy(chCipherIV, chNewIV.data(), sizeof(chCipherIV));
    fKeyReady = true;
    return true;
}

bool CCrypter::Encrypt(const SecureBytes& vchPlaintext, std::vector<unsigned char>& vchCiphertext) const
{
    if (!fKeyReady) return false;
    // One block more than the plaintext: the most PKCS#7 padding can add.
    vchCiphertext.assign(vchPlaintext.size() + 16, 0);
    const int nLen = RunCipher(true, chCipherKey, chCipherIV, vchPlaintext.data(), vchPlaintext.size(),
                               vchCiphertext.data());
    if (nLen < 0) {
        vchCiphertext.clear();
        return false;
    }
    vchCiphertext.resize(nLen);
    return true;
}

bool CCrypter::Decrypt(const std::vector<unsigned char>& vchCiphertext, SecureBytes& vchPlaintext) const
{
    vchPlaintext.clear();
    if (!fKeyReady) return false;
    // Room for one block past the ciphertext, as the cipher's update may write
    // up to a block beyond its input before final strips the padding.
    SecureBytes vchOut(vchCiphertext.size() + 16, 0);
    const int nLen =
        RunCipher(false, chCipherKey, chCipherIV, vchCiphertext.data(), vchCiphertext.size(), vchOut.data());
    if (nLen < 0) return false;
    vchOut.resize(nLen);
    vchPlaintext.swap(vchOut);
    return true;
}

bool EncryptSecret(const SecureBytes& vMasterKey, const SecureBytes& vchPlaintext, const uint256& nIV,
                   std::vector<unsigned char>& vchCiphertext)
{
    CCrypter cKeyCrypter;
    std::vector<unsigned char> chIV(nIV.begin(), nIV.end());
    if (!cKeyCrypter.SetKey(vMasterKey, chIV)) return false;
    return cKeyCrypter.Encrypt(vchPlaintext, vchCiphertext);
}

bool DecryptSecret(const SecureBytes& vMasterKey, const std::vector<unsigned char>& vchCiphertext, const uint256& nIV,
                   SecureBytes& vchPlaintext)
{
    CCrypter cKeyCrypter;
    std::vector<unsigned char> chIV(nIV.begin(), nIV.end());
    if (!cKeyCrypter.SetKey(vMasterKey, chIV)) return false;
    return cKeyCrypter.Decrypt(vchCiphertext, vchPlaintext);
}
