// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Passphrase key derivation and AES-256-CBC encryption of secrets.

#include "crypter.h"
#include "scrypt.h"
#include "util.h"

#include <gtest/gtest.h>

#include <openssl/sha.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

SecureBytes Secure(const std::vector<unsigned char>& vch) { return SecureBytes(vch.begin(), vch.end()); }

std::vector<unsigned char> Salt() { return ParseHex("0102030405060708"); }

// What a crypter makes of a fixed plaintext: stands for its key and
// initialisation vector, which it does not show.
std::vector<unsigned char> Fingerprint(const CCrypter& crypter)
{
    std::vector<unsigned char> vchCiphertext;
    EXPECT_TRUE(crypter.Encrypt(Secure(std::vector<unsigned char>(40, 0x5a)), vchCiphertext));
    return vchCiphertext;
}

// SHA-512 applied nRounds times over data || salt, as EVP_BytesToKey defines
// it for one output block: key = bytes 0..31, initialisation vector 32..47.
std::vector<unsigned char> Sha512Chain(const std::vector<unsigned char>& vchData, unsigned int nRounds)
{
    std::vector<unsigned char> vch(vchData);
    const std::vector<unsigned char> vchSalt = Salt();
    vch.insert(vch.end(), vchSalt.begin(), vchSalt.end());
    std::vector<unsigned char> vchDigest(64);
    SHA512(vch.data(), vch.size(), vchDigest.data());
    for (unsigned int i = 1; i < nRounds; i++) SHA512(vchDigest.data(), 64, vchDigest.data());
    return vchDigest;
}

std::vector<unsigned char> FingerprintOfKey(const std::vector<unsigned char>& vchDigest)
{
    CCrypter crypter;
    std::vector<unsigned char> vchIV(vchDigest.begin() + 32, vchDigest.begin() + 48);
    vchIV.resize(32, 0xee); // the second half of the buffer is carried along, unused
    EXPECT_TRUE(crypter.SetKey(Secure(std::vector<unsigned char>(vchDigest.begin(), vchDigest.begin() + 32)), vchIV));
    return Fingerprint(crypter);
}

TEST(CrypterTest, KeyFromPassphrase)
{
    struct Case {
        std::string strPass;
        unsigned int nRounds, nMethod;
    };
    const Case cases[] = {{"passphrase", 1, 0}, {"passphrase", 3, 0}, {"", 2, 0}, {"passphrase", 2, 1}, {"", 1, 1}};
    for (const Case& c : cases) {
        SecureText strPass(c.strPass.begin(), c.strPass.end());
        CCrypter crypter;
        ASSERT_TRUE(crypter.SetKeyFromPassphrase(strPass, Salt(), c.nRounds, c.nMethod)) << c.strPass;
        std::vector<unsigned char> vchData(c.strPass.begin(), c.strPass.end());
        if (c.nMethod == 1) {
            // The chained scrypt takes the passphrase's place; the round count
            // serves both stages.
            const std::vector<unsigned char> vchSalt = Salt();
            const uint256 h = scrypt_salted_multiround_hash(c.strPass.data(), c.strPass.size(), vchSalt.data(),
                                                            vchSalt.size(), c.nRounds);
            vchData.assign(h.begin(), h.end());
        }
        EXPECT_EQ(Fingerprint(crypter), FingerprintOfKey(Sha512Chain(vchData, c.nRounds)))
            << c.strPass << " " << c.nRounds << " " << c.nMethod;
    }

    struct Refused {
        const char* pszWhat;
        std::vector<unsigned char> vchSalt;
        unsigned int nRounds, nMethod;
    };
    const Refused refused[] = {
        {"7-byte salt", ParseHex("01020304050607"), 1, 0},
        {"9-byte salt", ParseHex("010203040506070809"), 1, 0},
        {"no rounds", Salt(), 0, 0},
        {"no rounds, method 1", Salt(), 0, 1},
        {"method 2", Salt(), 1, 2},
    };
    const SecureText strPass("passphrase");
    for (const Refused& r : refused) {
        CCrypter crypter;
        EXPECT_FALSE(crypter.SetKeyFromPassphrase(strPass, r.vchSalt, r.nRounds, r.nMethod)) << r.pszWhat;
        std::vector<unsigned char> vchCiphertext;
        EXPECT_FALSE(crypter.Encrypt(Secure({1, 2, 3}), vchCiphertext)) << r.pszWhat;
    }

    // A derivation that fails for its method leaves no key usable, not even the
    // one set before: its arrays are wiped.
    CCrypter crypter;
    ASSERT_TRUE(crypter.SetKeyFromPassphrase(strPass, Salt(), 1, 0));
    EXPECT_FALSE(crypter.SetKeyFromPassphrase(strPass, Salt(), 1, 2));
    std::vector<unsigned char> vchCiphertext;
    EXPECT_FALSE(crypter.Encrypt(Secure({1, 2, 3}), vchCiphertext));
}

TEST(CrypterTest, EncryptDecrypt)
{
    // NIST SP 800-38A, F.2.5 (CBC-AES256), first two blocks; the padding block
    // follows them.
    const SecureBytes vchKey =
        Secure(ParseHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
    uint256 nIV;
    const std::vector<unsigned char> vchIV = ParseHex("000102030405060708090a0b0c0d0e0fffffffffffffffffffffffffffffffff");
    memcpy(nIV.begin(), vchIV.data(), 32);
    const SecureBytes vchPlain = Secure(ParseHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"));
    std::vector<unsigned char> vchCiphertext;
    ASSERT_TRUE(EncryptSecret(vchKey, vchPlain, nIV, vchCiphertext));
    ASSERT_EQ(vchCiphertext.size(), 48u);
    EXPECT_EQ(HexStr(vchCiphertext.begin(), vchCiphertext.begin() + 32),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    SecureBytes vchDecrypted;
    ASSERT_TRUE(DecryptSecret(vchKey, vchCiphertext, nIV, vchDecrypted));
    EXPECT_TRUE(vchDecrypted == vchPlain);

    // Ciphertext sizes: always one padding byte at least.
    CCrypter crypter;
    ASSERT_TRUE(crypter.SetKey(vchKey, vchIV));
    for (size_t nLen : {0, 1, 15, 16, 32, 33}) {
        SecureBytes vch(nLen, 0x42);
        ASSERT_TRUE(crypter.Encrypt(vch, vchCiphertext));
        EXPECT_EQ(vchCiphertext.size(), 16 * (nLen / 16 + 1));
        ASSERT_TRUE(crypter.Decrypt(vchCiphertext, vchDecrypted));
        EXPECT_TRUE(vchDecrypted == vch);
    }

    // Another key does not give the plaintext back.
    ASSERT_TRUE(EncryptSecret(vchKey, vchPlain, nIV, vchCiphertext));
    SecureBytes vchOtherKey(vchKey);
    vchOtherKey[0] ^= 1;
    const bool fDecrypted = DecryptSecret(vchOtherKey, vchCiphertext, nIV, vchDecrypted);
    EXPECT_FALSE(fDecrypted && vchDecrypted == vchPlain);

    // Refusals: master keys other than 32 bytes (an empty one is a locked store)
    // and ciphertexts that are no whole blocks.
    for (size_t nLen : {0, 16, 31, 33}) {
        EXPECT_FALSE(EncryptSecret(SecureBytes(nLen, 1), vchPlain, nIV, vchCiphertext)) << nLen;
        EXPECT_FALSE(DecryptSecret(SecureBytes(nLen, 1), vchCiphertext, nIV, vchDecrypted)) << nLen;
    }
    for (size_t nLen : {0, 15, 47}) {
        vchDecrypted = vchPlain;
        EXPECT_FALSE(crypter.Decrypt(std::vector<unsigned char>(nLen, 7), vchDecrypted)) << nLen;
        EXPECT_TRUE(vchDecrypted.empty());
    }
    EXPECT_FALSE(crypter.SetKey(SecureBytes(31, 1), vchIV));
    EXPECT_FALSE(crypter.SetKey(vchKey, std::vector<unsigned char>(16, 0)));
    ASSERT_TRUE(crypter.Decrypt(vchCiphertext, vchDecrypted)) << "a refused SetKey changes nothing";
    EXPECT_TRUE(vchDecrypted == vchPlain);

    crypter.CleanKey();
    EXPECT_FALSE(crypter.Encrypt(vchPlain, vchCiphertext));
    EXPECT_FALSE(crypter.Decrypt(vchCiphertext, vchDecrypted));
}

} // namespace
