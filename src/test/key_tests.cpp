// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The private-key form of secp256k1 keys.

#include "key.h"
#include "util.h"

#include <gtest/gtest.h>

namespace {

CSecret Secret(const std::string& strHex)
{
    std::vector<unsigned char> vch = ParseHex(strHex);
    return CSecret(vch.begin(), vch.end());
}

TEST(KeyTest, SecretRoundTripAndPublicKey)
{
    // The secret 1 has the generator as its public key.
    CKey key;
    ASSERT_TRUE(key.SetSecret(Secret(std::string(62, '0') + "01"), true));
    EXPECT_TRUE(key.IsCompressed());
    EXPECT_EQ(HexStr(key.GetPubKeyBytes()), "0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
    bool fCompressed = false;
    CSecret vchSecret = key.GetSecret(fCompressed);
    EXPECT_TRUE(fCompressed);
    ASSERT_EQ(vchSecret.size(), 32u); // padded with leading zero bytes
    EXPECT_EQ(HexStr(vchSecret), std::string(62, '0') + "01");

    CKey copy(key);
    ASSERT_TRUE(key.SetSecret(Secret("0c28fca386c7a227600b2fe50b7cae11ec86d3bf1fbe471be89827e19d72aa1d"), false));
    EXPECT_EQ(key.GetPubKeyBytes().size(), 65u);
    EXPECT_EQ(HexStr(copy.GetSecret(fCompressed)), std::string(62, '0') + "01"); // the copy is its own key

    CKey fresh;
    fresh.MakeNewKey(true);
    CKey restored;
    ASSERT_TRUE(restored.SetSecret(fresh.GetSecret(fCompressed), fCompressed));
    EXPECT_EQ(restored.GetPubKeyBytes(), fresh.GetPubKeyBytes());
    EXPECT_EQ(restored.GetPubKeyBytes().size(), 33u);
}

TEST(KeyTest, RefusedSecrets)
{
    const std::string strOrder = "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141";
    const std::string cases[] = {std::string(64, '0'), strOrder, std::string(64, 'f'), "01", std::string(66, '1')};
    for (const std::string& strHex : cases) {
        CKey key;
        EXPECT_FALSE(key.SetSecret(Secret(strHex))) << strHex;
        EXPECT_TRUE(key.IsNull());
    }
    CKey key;
    EXPECT_TRUE(key.SetSecret(Secret(strOrder.substr(0, 63) + "0"))); // order - 1

    CKey empty;
    bool fCompressed;
    try {
        empty.GetSecret(fCompressed);
        ADD_FAILURE() << "no exception";
    } catch (const key_error& e) {
        EXPECT_STREQ(e.what(), "CKey::GetSecret() : EC_KEY_get0_private_key failed");
    }
}

} // namespace
