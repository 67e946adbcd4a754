// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "key.h"

#include <openssl/bn.h>
#include <openssl/obj_mac.h>

#include <memory>

namespace {

struct BignumClearFree {
    void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};
struct PointFree {
    void operator()(EC_POINT* pt) const { EC_POINT_free(pt); }
};
struct CtxFree {
    void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};

EC_KEY* NewCurveKey()
{
    EC_KEY* pkey = EC_KEY_new_by_curve_name(NID_secp256k1);
    if (!pkey) throw key_error("CKey::CKey() : EC_KEY_new_by_curve_name failed");
    return pkey;
}

} // namespace

CKey::CKey() : pkey(NewCurveKey()), fSet(false), fCompressedPubKey(false) {}

CKey::CKey(const CKey& b) : pkey(EC_KEY_dup(b.pkey)), fSet(b.fSet), fCompressedPubKey(b.fCompressedPubKey)
{
    if (!pkey) throw key_error("CKey::CKey(const CKey&) : EC_KEY_dup failed");
}

CKey& CKey::operator=(const CKey& b)
{
    if (this == &b) return *this;
    if (!EC_KEY_copy(pkey, b.pkey)) throw key_error("CKey::operator=(const CKey&) : EC_KEY_copy failed");
    fSet = b.fSet;
    fCompressedPubKey = b.fCompressedPubKey;
    return *this;
}

CKey::~CKey() { EC_KEY_free(pkey); }

void CKey::SetCompressedPubKey(bool fCompressed)
{
    EC_KEY_set_conv_form(pkey, fCompressed ? POINT_CONVERSION_COMPRESSED : POINT_CONVERSION_UNCOMPRESSED);
    fCompressedPubKey = fCompressed;
}

void CKey::Reset()
{
    EC_KEY_free(pkey);
    pkey = NewCurveKey();
    fSet = false;
    fCompressedPubKey = false;
}

void CKey::MakeNewKey(bool fCompressed)
{
    if (!EC_KEY_generate_key(pkey)) throw key_error("CKey::MakeNewKey() : EC_KEY_generate_key failed");
    SetCompressedPubKey(fCompressed);
    fSet = true;
}

bool CKey::SetSecret(const CSecret& vchSecret, bool fCompressed)
{
    Reset();
    if (vchSecret.size() != 32) return false;

    const EC_GROUP* group = EC_KEY_get0_group(pkey);
    std::unique_ptr<BN_CTX, CtxFree> ctx(BN_CTX_new());
    std::unique_ptr<BIGNUM, BignumClearFree> bnSecret(BN_bin2bn(vchSecret.data(), 32, nullptr));
    std::unique_ptr<BIGNUM, BignumClearFree> bnOrder(BN_new());
    if (!ctx || !bnSecret || !bnOrder || !EC_GROUP_get_order(group, bnOrder.get(), ctx.get()))
        throw key_error("CKey::SetSecret() : big number allocation failed");
    if (BN_is_zero(bnSecret.get()) || BN_cmp(bnSecret.get(), bnOrder.get()) >= 0) return false;

    std::unique_ptr<EC_POINT, PointFree> pubKey(EC_POINT_new(group));
    if (!pubKey || !EC_POINT_mul(group, pubKey.get(), bnSecret.get(), nullptr, nullptr, ctx.get()) ||
        !EC_KEY_set_private_key(pkey, bnSecret.get()) || !EC_KEY_set_public_key(pkey, pubKey.get())) {
        Reset();
        throw key_error("CKey::SetSecret() : EC_KEY_regenerate_key failed");
    }
    SetCompressedPubKey(fCompressed);
    fSet = true;
    return true;
}

CSecret CKey::GetSecret(bool& fCompressed) const
{
    const BIGNUM* bn = EC_KEY_get0_private_key(pkey);
    if (!bn) throw key_error("CKey::GetSecret() : EC_KEY_get0_private_key failed");
    CSecret vchRet(32);
    if (BN_bn2binpad(bn, vchRet.data(), 32) != 32) throw key_error("CKey::GetSecret(): BN_bn2bin failed");
    fCompressed = fCompressedPubKey;
    return vchRet;
}

std::vector<unsigned char> CKey::GetPubKeyBytes() const
{
    if (!fSet) return std::vector<unsigned char>();
    int nSize = i2o_ECPublicKey(pkey, nullptr);
    if (nSize <= 0) throw key_error("CKey::GetPubKeyBytes() : i2o_ECPublicKey failed");
    std::vector<unsigned char> vchPubKey(nSize, 0);
    unsigned char* pbegin = vchPubKey.data();
    if (i2o_ECPublicKey(pkey, &pbegin) != nSize) throw key_error("CKey::GetPubKeyBytes() : i2o_ECPublicKey returned unexpected size");
    return vchPubKey;
}
