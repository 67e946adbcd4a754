// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The former CKey, kept verbatim apart from its name and its DER private-key
// forms: its results are the ones the node's CKey must reproduce.

#include "test/openssl_key.h"

#include <openssl/bn.h>
#include <openssl/ecdsa.h>
#include <openssl/err.h>
#include <openssl/obj_mac.h>

#include <memory>

namespace {

struct BignumFree {
    void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};
struct PointFree {
    void operator()(EC_POINT* pt) const { EC_POINT_free(pt); }
};
struct CtxFree {
    void operator()(BN_CTX* ctx) const { BN_CTX_free(ctx); }
};
struct SigFree {
    void operator()(ECDSA_SIG* sig) const { ECDSA_SIG_free(sig); }
};
typedef std::unique_ptr<BIGNUM, BignumFree> BignumPtr;
typedef std::unique_ptr<EC_POINT, PointFree> PointPtr;
typedef std::unique_ptr<BN_CTX, CtxFree> CtxPtr;
typedef std::unique_ptr<ECDSA_SIG, SigFree> SigPtr;

// The curve and its constants, built once: creating the group from its curve
// data and precomputing multiples of the generator costs far more than a
// signature check, and every key of the process shares them by reference.
struct CurveConstants {
    EC_GROUP* group = nullptr;
    BIGNUM* order = nullptr;
    BIGNUM* halfOrder = nullptr;
    BIGNUM* prime = nullptr;

    CurveConstants()
    {
        CtxPtr ctx(BN_CTX_new());
        group = EC_GROUP_new_by_curve_name(NID_secp256k1);
        order = BN_new();
        halfOrder = BN_new();
        prime = BN_new();
        if (!ctx || !group || !order || !halfOrder || !prime || !EC_GROUP_get_order(group, order, ctx.get()) ||
            !BN_rshift1(halfOrder, order) || !EC_GROUP_get_curve(group, prime, nullptr, nullptr, ctx.get()) ||
            !EC_GROUP_precompute_mult(group, ctx.get())) {
            Free();
            throw key_error("COpenSSLKey::COpenSSLKey() : EC_KEY_new_by_curve_name failed");
        }
    }
    ~CurveConstants() { Free(); }

    void Free()
    {
        EC_GROUP_free(group);
        BN_free(order);
        BN_free(halfOrder);
        BN_free(prime);
    }
};

const CurveConstants& Curve()
{
    static const CurveConstants curve;
    return curve;
}

// A fresh key object on secp256k1 with the shared group, or null.
EC_KEY* NewCurveKeyOrNull()
{
    EC_KEY* pkey = EC_KEY_new();
    if (pkey && !EC_KEY_set_group(pkey, Curve().group)) {
        EC_KEY_free(pkey);
        return nullptr;
    }
    return pkey;
}

EC_KEY* NewCurveKey(const char* pszError)
{
    EC_KEY* pkey = NewCurveKeyOrNull();
    if (!pkey) throw key_error(pszError);
    return pkey;
}

// Sets priv as the private key and priv x G as the public key. 1 on success, 0
// on failure.
int EC_KEY_regenerate_key(EC_KEY* eckey, const BIGNUM* priv_key)
{
    if (!eckey) return 0;
    const EC_GROUP* group = EC_KEY_get0_group(eckey);
    CtxPtr ctx(BN_CTX_new());
    if (!ctx) return 0;
    PointPtr pub_key(EC_POINT_new(group));
    if (!pub_key || !EC_POINT_mul(group, pub_key.get(), priv_key, nullptr, nullptr, ctx.get())) return 0;
    if (!EC_KEY_set_private_key(eckey, priv_key) || !EC_KEY_set_public_key(eckey, pub_key.get())) return 0;
    return 1;
}

// SEC 1 v2, 4.1.6: the public key Q that made the signature (r, s) over the
// digest, for one recovery id, written into Q. 1 on success, 0 when this id
// yields no key, negative on a library failure.
int RecoverPubKeyPoint(const BIGNUM* r, const BIGNUM* s, const unsigned char* msg, int msglen, int recid, bool fCheck,
                       EC_POINT* Q)
{
    const CurveConstants& curve = Curve();
    const EC_GROUP* group = curve.group;
    CtxPtr ctx(BN_CTX_new());
    if (!ctx) return -1;
    BN_CTX_start(ctx.get());
    struct CtxEnd {
        BN_CTX* ctx;
        ~CtxEnd() { BN_CTX_end(ctx); }
    } ctxEnd{ctx.get()};

    BIGNUM* x = BN_CTX_get(ctx.get());
    BIGNUM* e = BN_CTX_get(ctx.get());
    BIGNUM* zero = BN_CTX_get(ctx.get());
    BIGNUM* rr = BN_CTX_get(ctx.get());
    BIGNUM* sor = BN_CTX_get(ctx.get());
    BIGNUM* eor = BN_CTX_get(ctx.get());
    if (!eor) return -1;

    const int i = recid / 2;
    if (!BN_copy(x, curve.order) || !BN_mul_word(x, i) || !BN_add(x, x, r)) return -1;
    if (BN_cmp(x, curve.prime) >= 0) return 0;

    PointPtr R(EC_POINT_new(group));
    if (!R) return -2;
    if (!EC_POINT_set_compressed_coordinates(group, R.get(), x, recid % 2, ctx.get())) return 0;
    if (fCheck) {
        PointPtr O(EC_POINT_new(group));
        if (!O) return -2;
        if (!EC_POINT_mul(group, O.get(), nullptr, R.get(), curve.order, ctx.get())) return -2;
        if (!EC_POINT_is_at_infinity(group, O.get())) return 0;
    }

    const int n = EC_GROUP_get_degree(group);
    if (!BN_bin2bn(msg, msglen, e)) return -1;
    if (8 * msglen > n) BN_rshift(e, e, 8 - (n & 7));

    BN_zero(zero);
    if (!BN_mod_sub(e, zero, e, curve.order, ctx.get())) return -1;
    if (!BN_mod_inverse(rr, r, curve.order, ctx.get())) return -1;
    if (!BN_mod_mul(sor, s, rr, curve.order, ctx.get())) return -1;
    if (!BN_mod_mul(eor, e, rr, curve.order, ctx.get())) return -1;
    if (!EC_POINT_mul(group, Q, eor, R.get(), sor, ctx.get())) return -2;
    // A signature crafted with s = e / k recovers to the point at infinity,
    // which is nobody's key.
    if (EC_POINT_is_at_infinity(group, Q)) return 0;
    return 1;
}

// Public-key recovery into eckey's public key; the result codes of
// RecoverPubKeyPoint, -2 also when the key cannot take the point.
int ECDSA_SIG_recover_key_GFp(EC_KEY* eckey, const ECDSA_SIG* ecsig, const unsigned char* msg, int msglen, int recid,
                              int check)
{
    const BIGNUM* r;
    const BIGNUM* s;
    ECDSA_SIG_get0(ecsig, &r, &s);
    PointPtr Q(EC_POINT_new(EC_KEY_get0_group(eckey)));
    if (!Q) return -2;
    const int nRet = RecoverPubKeyPoint(r, s, msg, msglen, recid, check != 0, Q.get());
    if (nRet != 1) return nRet;
    if (!EC_KEY_set_public_key(eckey, Q.get())) return -2;
    return 1;
}

// The byte length of an outer DER length written in long form with L > 4
// bytes, all but the last four zero, or -1 when such a form has a non-zero
// padding byte; 0 when the signature does not use that form.
int PaddedLengthBytes(const std::vector<unsigned char>& vchSig)
{
    if (vchSig.size() < 2 || !(vchSig[1] & 0x80)) return 0;
    const size_t nLenBytes = vchSig[1] & 0x7f;
    if (nLenBytes <= 4) return 0;
    const size_t nPad = nLenBytes - 4;
    // Bytes past the end of the signature count as absent, not as zero.
    if (2 + nPad > vchSig.size()) return -1;
    for (size_t i = 0; i < nPad; i++)
        if (vchSig[2 + i] != 0) return -1;
    return static_cast<int>(nPad);
}

} // namespace

COpenSSLKey::COpenSSLKey() : pkey(NewCurveKey("COpenSSLKey::COpenSSLKey() : EC_KEY_new_by_curve_name failed")), fSet(false), fCompressedPubKey(false)
{
}

COpenSSLKey::COpenSSLKey(const COpenSSLKey& b) : pkey(EC_KEY_dup(b.pkey)), fSet(b.fSet), fCompressedPubKey(b.fCompressedPubKey)
{
    if (!pkey) throw key_error("CKey::CKey(const CKey&) : EC_KEY_dup failed");
}

COpenSSLKey& COpenSSLKey::operator=(const COpenSSLKey& b)
{
    if (this == &b) return *this;
    if (!EC_KEY_copy(pkey, b.pkey)) throw key_error("CKey::operator=(const CKey&) : EC_KEY_copy failed");
    fSet = b.fSet;
    fCompressedPubKey = b.fCompressedPubKey;
    return *this;
}

COpenSSLKey::~COpenSSLKey() { EC_KEY_free(pkey); }

void COpenSSLKey::SetCompressedPubKey()
{
    EC_KEY_set_conv_form(pkey, POINT_CONVERSION_COMPRESSED);
    fCompressedPubKey = true;
}

void COpenSSLKey::Reset()
{
    EC_KEY* pkeyNew = NewCurveKey("COpenSSLKey::COpenSSLKey() : EC_KEY_new_by_curve_name failed");
    EC_KEY_free(pkey);
    pkey = pkeyNew;
    fSet = false;
    fCompressedPubKey = false;
}

void COpenSSLKey::MakeNewKey(bool fCompressed)
{
    if (!EC_KEY_generate_key(pkey)) throw key_error("CKey::MakeNewKey() : EC_KEY_generate_key failed");
    if (fCompressed) SetCompressedPubKey();
    fSet = true;
}

bool COpenSSLKey::SetSecret(const CSecret& vchSecret, bool fCompressed)
{
    const bool fWasCompressed = fCompressedPubKey;
    Reset();
    if (vchSecret.size() != 32) throw key_error("CKey::SetSecret() : secret must be 32 bytes");

    BignumPtr bnSecret(BN_bin2bn(vchSecret.data(), 32, nullptr));
    if (!bnSecret) throw key_error("CKey::SetSecret() : BN_bin2bn failed");
    // Zero and values from the group order up are no private keys; the library
    // would take them and make a key that signs nothing verifiable.
    if (BN_is_zero(bnSecret.get()) || BN_cmp(bnSecret.get(), Curve().order) >= 0) return false;

    if (!EC_KEY_regenerate_key(pkey, bnSecret.get())) {
        Reset();
        throw key_error("CKey::SetSecret() : EC_KEY_regenerate_key failed");
    }
    fSet = true;
    if (fCompressed || fWasCompressed) SetCompressedPubKey();
    return true;
}

CSecret COpenSSLKey::GetSecret(bool& fCompressed) const
{
    const BIGNUM* bn = EC_KEY_get0_private_key(pkey);
    if (!bn) throw key_error("CKey::GetSecret() : EC_KEY_get0_private_key failed");
    CSecret vchRet(32, 0);
    if (BN_bn2binpad(bn, vchRet.data(), 32) != 32) throw key_error("CKey::GetSecret(): BN_bn2bin failed");
    fCompressed = fCompressedPubKey;
    return vchRet;
}

bool COpenSSLKey::SetPubKey(const CPubKey& vchPubKey)
{
    const std::vector<unsigned char>& vch = vchPubKey.Raw();
    const unsigned char* pbegin = vch.data();
    // The library reads the single byte 0 as the point at infinity, which is no
    // public key: it has no encoding to give back, and signatures for it are
    // made without any secret.
    if (vch.empty() || !o2i_ECPublicKey(&pkey, &pbegin, vch.size()) ||
        EC_POINT_is_at_infinity(EC_KEY_get0_group(pkey), EC_KEY_get0_public_key(pkey))) {
        ERR_clear_error();
        Reset();
        return false;
    }
    fSet = true;
    // The parser sets the form from the bytes; a key already marked compressed
    // stays compressed, so that flag and form never disagree.
    if (vch.size() == 33 || fCompressedPubKey) SetCompressedPubKey();
    return true;
}

CPubKey COpenSSLKey::GetPubKey() const
{
    if (!fSet) return CPubKey();
    int nSize = i2o_ECPublicKey(pkey, nullptr);
    if (nSize <= 0) {
        ERR_clear_error();
        throw key_error("CKey::GetPubKey() : i2o_ECPublicKey failed");
    }
    std::vector<unsigned char> vchPubKey(nSize, 0);
    unsigned char* pbegin = vchPubKey.data();
    if (i2o_ECPublicKey(pkey, &pbegin) != nSize)
        throw key_error("CKey::GetPubKey() : i2o_ECPublicKey returned unexpected size");
    return CPubKey(vchPubKey);
}

bool COpenSSLKey::Sign(const uint256& hash, std::vector<unsigned char>& vchSig) const
{
    vchSig.clear();
    SigPtr sig(ECDSA_do_sign(hash.begin(), sizeof(hash), pkey));
    if (!sig) {
        ERR_clear_error();
        return false;
    }

    // Of the two valid S values, s and n - s, the lower one is the standard
    // form, so that a third party cannot change the transaction id by flipping it.
    const BIGNUM* r;
    const BIGNUM* s;
    ECDSA_SIG_get0(sig.get(), &r, &s);
    if (BN_cmp(s, Curve().halfOrder) > 0) {
        BignumPtr rNew(BN_dup(r));
        BignumPtr sNew(BN_new());
        if (!rNew || !sNew || !BN_sub(sNew.get(), Curve().order, s)) return false;
        if (!ECDSA_SIG_set0(sig.get(), rNew.get(), sNew.get())) return false;
        rNew.release();
        sNew.release();
    }

    vchSig.resize(ECDSA_size(pkey));
    unsigned char* pos = vchSig.data();
    const int nSize = i2d_ECDSA_SIG(sig.get(), &pos);
    if (nSize <= 0) {
        vchSig.clear();
        return false;
    }
    vchSig.resize(nSize);
    return true;
}

bool COpenSSLKey::SignCompact(const uint256& hash, std::vector<unsigned char>& vchSig) const
{
    SigPtr sig(ECDSA_do_sign(hash.begin(), sizeof(hash), pkey));
    if (!sig) {
        ERR_clear_error();
        return false;
    }
    vchSig.assign(65, 0);
    const BIGNUM* r;
    const BIGNUM* s;
    ECDSA_SIG_get0(sig.get(), &r, &s);
    if (BN_num_bits(r) > 256 || BN_num_bits(s) > 256) return false;

    // The recovery id is the one whose recovered point is this key's; the point
    // comparison stands for comparing the two keys' encodings in this key's form.
    const EC_GROUP* group = EC_KEY_get0_group(pkey);
    const EC_POINT* pub = EC_KEY_get0_public_key(pkey);
    PointPtr Q(EC_POINT_new(group));
    CtxPtr ctx(BN_CTX_new());
    int nRecId = -1;
    for (int i = 0; pub && Q && ctx && i < 4; i++) {
        if (RecoverPubKeyPoint(r, s, hash.begin(), sizeof(hash), i, true, Q.get()) == 1 &&
            EC_POINT_cmp(group, Q.get(), pub, ctx.get()) == 0) {
            nRecId = i;
            break;
        }
    }
    ERR_clear_error();
    if (nRecId == -1) throw key_error("CKey::SignCompact() : unable to construct recoverable key");

    vchSig[0] = static_cast<unsigned char>(27 + nRecId + (fCompressedPubKey ? 4 : 0));
    BN_bn2binpad(r, &vchSig[1], 32);
    BN_bn2binpad(s, &vchSig[33], 32);
    return true;
}

bool COpenSSLKey::SetCompactSignature(const uint256& hash, const std::vector<unsigned char>& vchSig)
{
    if (vchSig.size() != 65) return false;
    int nV = vchSig[0];
    if (nV < 27 || nV >= 35) return false;

    SigPtr sig(ECDSA_SIG_new());
    BignumPtr r(BN_bin2bn(&vchSig[1], 32, nullptr));
    BignumPtr s(BN_bin2bn(&vchSig[33], 32, nullptr));
    if (!sig || !r || !s) return false;
    // ECDSA's r and s lie in 1..n-1. Recovery computes a point for others too
    // (for s = 0, one that depends on r and the hash alone), which no key has
    // signed for.
    const BIGNUM* order = Curve().order;
    if (BN_is_zero(r.get()) || BN_is_zero(s.get()) || BN_cmp(r.get(), order) >= 0 || BN_cmp(s.get(), order) >= 0)
        return false;
    if (!ECDSA_SIG_set0(sig.get(), r.get(), s.get())) return false;
    r.release();
    s.release();

    Reset();
    if (nV >= 31) {
        SetCompressedPubKey();
        nV -= 4;
    }
    const int nRet = ECDSA_SIG_recover_key_GFp(pkey, sig.get(), hash.begin(), sizeof(hash), nV - 27, 0);
    ERR_clear_error();
    if (nRet != 1) return false;
    fSet = true;
    return true;
}

bool COpenSSLKey::Verify(const uint256& hash, const std::vector<unsigned char>& vchSig) const
{
    // A long-form outer length padded with zero bytes is shortened to four
    // length bytes; only such a signature needs a copy.
    const int nPad = PaddedLengthBytes(vchSig);
    if (nPad < 0) return false;
    std::vector<unsigned char> vchRepaired;
    const std::vector<unsigned char>* pvch = &vchSig;
    if (nPad > 0) {
        vchRepaired = vchSig;
        vchRepaired.erase(vchRepaired.begin() + 2, vchRepaired.begin() + 2 + nPad);
        vchRepaired[1] = 0x84;
        pvch = &vchRepaired;
    }
    if (pvch->empty()) return false;

    const unsigned char* pbegin = pvch->data();
    SigPtr sig(d2i_ECDSA_SIG(nullptr, &pbegin, pvch->size()));
    if (!sig) {
        ERR_clear_error();
        return false;
    }
    // ECDSA_verify would re-encode the parsed signature and check the result
    // against its input; handing it the re-encoded form makes that check pass
    // by construction, so the parsed signature goes straight to the check.
    const int nRet = ECDSA_do_verify(hash.begin(), sizeof(hash), sig.get(), pkey);
    if (nRet != 1) ERR_clear_error();
    return nRet == 1;
}

bool COpenSSLKey::VerifyCompact(const uint256& hash, const std::vector<unsigned char>& vchSig) const
{
    if (!fSet) return false;
    COpenSSLKey key;
    if (!key.SetCompactSignature(hash, vchSig)) return false;
    return GetPubKey() == key.GetPubKey();
}

bool COpenSSLKey::IsValid() const
{
    if (!fSet || !EC_KEY_get0_private_key(pkey)) return false;
    if (EC_KEY_check_key(pkey) != 1) {
        ERR_clear_error();
        return false;
    }
    bool fCompr;
    const CSecret vchSecret = GetSecret(fCompr);
    COpenSSLKey key2;
    if (!key2.SetSecret(vchSecret, fCompr)) return false;
    return GetPubKey() == key2.GetPubKey();
}

namespace {

// vchSig as OpenSSL reads it, or null.
SigPtr DecodeSignature(const std::vector<unsigned char>& vchSig)
{
    const unsigned char* p = vchSig.data();
    SigPtr sig(d2i_ECDSA_SIG(nullptr, &p, static_cast<long>(vchSig.size())));
    if (!sig) ERR_clear_error();
    return sig;
}

} // namespace

std::vector<unsigned char> FlipSignatureS(const std::vector<unsigned char>& vchSig)
{
    SigPtr sig = DecodeSignature(vchSig);
    if (!sig) return {};
    const BIGNUM* r;
    const BIGNUM* s;
    ECDSA_SIG_get0(sig.get(), &r, &s);
    BignumPtr rNew(BN_dup(r));
    BignumPtr sNew(BN_new());
    if (!rNew || !sNew || !BN_sub(sNew.get(), Curve().order, s) || !ECDSA_SIG_set0(sig.get(), rNew.get(), sNew.get()))
        return {};
    rNew.release();
    sNew.release();
    std::vector<unsigned char> vchOut(i2d_ECDSA_SIG(sig.get(), nullptr));
    unsigned char* pos = vchOut.data();
    vchOut.resize(i2d_ECDSA_SIG(sig.get(), &pos));
    return vchOut;
}

bool IsLowSignatureS(const std::vector<unsigned char>& vchSig)
{
    SigPtr sig = DecodeSignature(vchSig);
    if (!sig) return false;
    const BIGNUM* r;
    const BIGNUM* s;
    ECDSA_SIG_get0(sig.get(), &r, &s);
    return BN_cmp(s, Curve().halfOrder) <= 0;
}
