// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "key.h"

#include "util.h"

#include <openssl/crypto.h>
#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/obj_mac.h>
#include <openssl/rand.h>

#include <secp256k1_recovery.h>

#include <cstring>
#include <memory>

namespace {

// ---------------------------------------------------------------------------
// libsecp256k1 contexts

// A library context for the life of the process. Every operation takes it
// read-only, so any number of threads share it.
class CSecp256k1Context
{
    secp256k1_context* ctx;

public:
    explicit CSecp256k1Context(bool fRandomize) : ctx(secp256k1_context_create(SECP256K1_CONTEXT_NONE))
    {
        if (!ctx) throw key_error("CKey : secp256k1_context_create failed");
        if (fRandomize) {
            // Blinds the generator multiplications of signing and key
            // derivation, so their timing and power say nothing of the secret.
            uint256 seed = GetRandHash();
            const int nOk = secp256k1_context_randomize(ctx, seed.begin());
            OPENSSL_cleanse(seed.begin(), seed.size());
            if (!nOk) {
                secp256k1_context_destroy(ctx);
                throw key_error("CKey : secp256k1_context_randomize failed");
            }
        }
    }
    ~CSecp256k1Context() { secp256k1_context_destroy(ctx); }
    CSecp256k1Context(const CSecp256k1Context&) = delete;
    CSecp256k1Context& operator=(const CSecp256k1Context&) = delete;

    const secp256k1_context* get() const { return ctx; }
};

// Parsing, serializing, verifying and recovering public keys.
const secp256k1_context* VerifyContext()
{
    static const CSecp256k1Context ctx(false);
    return ctx.get();
}

// Everything that touches a secret.
const secp256k1_context* SignContext()
{
    static const CSecp256k1Context ctx(true);
    return ctx.get();
}

// ---------------------------------------------------------------------------
// The signature decoder of OpenSSL 3, whose acceptance the verifier keeps:
// a SEQUENCE tag, a length, two INTEGERs that fill the sequence exactly, and
// anything after it ignored. A length is short form, or long form with one or
// two length bytes whose value need not be minimal; an INTEGER is not empty,
// not negative and has no zero byte in front of a byte that does not need it.

// Reads a length at p; the content it announces must lie before pend.
bool ReadDerLength(const unsigned char*& p, const unsigned char* pend, size_t& nLen)
{
    if (p == pend) return false;
    const unsigned char chFirst = *p++;
    if (chFirst < 0x80) {
        nLen = chFirst;
    } else if (chFirst == 0x81 && pend - p >= 1) {
        nLen = p[0];
        p += 1;
    } else if (chFirst == 0x82 && pend - p >= 2) {
        nLen = (static_cast<size_t>(p[0]) << 8) | p[1];
        p += 2;
    } else {
        return false;
    }
    return nLen <= static_cast<size_t>(pend - p);
}

// Reads an INTEGER at p into 32 big-endian bytes. False for what the decoder
// refuses and for values of 2^256 and above, which no signature check takes.
bool ReadDerInteger(const unsigned char*& p, const unsigned char* pend, unsigned char* pch32)
{
    if (p == pend || *p++ != 0x02) return false;
    size_t nLen;
    if (!ReadDerLength(p, pend, nLen) || nLen == 0) return false;
    const unsigned char* pch = p;
    p += nLen;
    if (pch[0] & 0x80) return false;
    if (nLen > 1 && pch[0] == 0 && !(pch[1] & 0x80)) return false;
    for (; nLen > 0 && *pch == 0; pch++, nLen--) {
    }
    if (nLen > 32) return false;
    std::memset(pch32, 0, 32 - nLen);
    if (nLen > 0) std::memcpy(pch32 + 32 - nLen, pch, nLen);
    return true;
}

// (r, s) of a DER signature as 64 bytes, r first.
bool ParseLaxDerSignature(const std::vector<unsigned char>& vchSig, unsigned char* pch64)
{
    const unsigned char* p = vchSig.data();
    const unsigned char* const pend = p + vchSig.size();
    if (p == pend || *p++ != 0x30) return false;
    size_t nLen;
    if (!ReadDerLength(p, pend, nLen)) return false;
    const unsigned char* const pendSeq = p + nLen;
    return ReadDerInteger(p, pendSeq, pch64) && ReadDerInteger(p, pendSeq, pch64 + 32) && p == pendSeq;
}

bool IsZero32(const unsigned char* pch)
{
    for (int i = 0; i < 32; i++)
        if (pch[i]) return false;
    return true;
}

// ---------------------------------------------------------------------------
// OpenSSL, for the DER private-key form alone

typedef std::unique_ptr<EC_KEY, void (*)(EC_KEY*)> KeyPtr;

// The named group, built once and shared by reference: it is what makes the
// encoder write the named-curve form.
const EC_GROUP* CurveGroup()
{
    static const std::unique_ptr<EC_GROUP, void (*)(EC_GROUP*)> group(EC_GROUP_new_by_curve_name(NID_secp256k1),
                                                                      EC_GROUP_free);
    if (!group) throw key_error("CKey::CKey() : EC_KEY_new_by_curve_name failed");
    return group.get();
}

// A fresh OpenSSL key on the named group.
KeyPtr NewCurveKey()
{
    KeyPtr key(EC_KEY_new(), EC_KEY_free);
    if (!key || !EC_KEY_set_group(key.get(), CurveGroup()))
        throw key_error("CKey::CKey() : EC_KEY_new_by_curve_name failed");
    return key;
}

// Whether the public point a parsed encoding carries is the one derived from
// its private key. This is the pairwise part of OpenSSL's key check, done by
// the curve library, which is many times faster: a point off the curve never
// parses, and on this curve (cofactor 1) every point on it has the group's
// order, so nothing else of that check can fail.
bool CarriesPublicKey(const EC_KEY* pkey, const secp256k1_pubkey& pubkeyDerived)
{
    const EC_POINT* point = EC_KEY_get0_public_key(pkey);
    unsigned char vchCarried[65];
    if (!point || EC_POINT_point2oct(EC_KEY_get0_group(pkey), point, POINT_CONVERSION_UNCOMPRESSED, vchCarried,
                                     sizeof(vchCarried), nullptr) != sizeof(vchCarried))
        return false;
    unsigned char vchDerived[65];
    size_t nSize = sizeof(vchDerived);
    secp256k1_ec_pubkey_serialize(VerifyContext(), vchDerived, &nSize, &pubkeyDerived, SECP256K1_EC_UNCOMPRESSED);
    return nSize == sizeof(vchDerived) && std::memcmp(vchCarried, vchDerived, nSize) == 0;
}

} // namespace

CKey::CKey() : fSet(false), form(PubKeyForm::UNCOMPRESSED)
{
    std::memset(&pubkey, 0, sizeof(pubkey));
}

void CKey::SetCompressedPubKey() { form = PubKeyForm::COMPRESSED; }

void CKey::Reset()
{
    // Freed, not just emptied: the allocator wipes what it gets back.
    CSecret().swap(vchSecret);
    std::memset(&pubkey, 0, sizeof(pubkey));
    fSet = false;
    form = PubKeyForm::UNCOMPRESSED;
}

bool CKey::LoadSecret(const unsigned char* pchSecret)
{
    secp256k1_pubkey pubkeyNew;
    if (!secp256k1_ec_seckey_verify(SignContext(), pchSecret) ||
        !secp256k1_ec_pubkey_create(SignContext(), &pubkeyNew, pchSecret))
        return false;
    vchSecret.assign(pchSecret, pchSecret + 32);
    pubkey = pubkeyNew;
    fSet = true;
    return true;
}

void CKey::MakeNewKey(bool fCompressed)
{
    CSecret vchNew(32);
    do {
        if (RAND_bytes(vchNew.data(), static_cast<int>(vchNew.size())) != 1) {
            ERR_clear_error();
            throw key_error("CKey::MakeNewKey() : EC_KEY_generate_key failed");
        }
    } while (!LoadSecret(vchNew.data()));
    if (fCompressed) SetCompressedPubKey();
}

bool CKey::SetPrivKey(const CPrivKey& vchPrivKey)
{
    // The parser works on a key object of its own, preset to the curve for
    // encodings that leave the parameters out.
    KeyPtr parsed = NewCurveKey();
    EC_KEY* pparsed = parsed.get();
    const unsigned char* pbegin = vchPrivKey.data();
    bool fOk = !vchPrivKey.empty() && d2i_ECPrivateKey(&pparsed, &pbegin, vchPrivKey.size()) == parsed.get();

    // Explicit parameters are accepted when they describe secp256k1 itself. The
    // public key is derived anew from the private one and must agree with the
    // encoded public key.
    CSecret vchParsed(32, 0);
    if (fOk) {
        const EC_GROUP* group = EC_KEY_get0_group(parsed.get());
        fOk = group && EC_GROUP_cmp(group, CurveGroup(), nullptr) == 0 &&
              EC_KEY_priv2oct(parsed.get(), vchParsed.data(), vchParsed.size()) == vchParsed.size();
    }
    const bool fCompressed = IsCompressed();
    if (!fOk || !LoadSecret(vchParsed.data()) || !CarriesPublicKey(parsed.get(), pubkey)) {
        ERR_clear_error();
        Reset();
        return false;
    }
    form = fCompressed ? PubKeyForm::COMPRESSED : PubKeyForm::UNCOMPRESSED;
    return true;
}

CPrivKey CKey::GetPrivKey() const
{
    if (vchSecret.empty()) throw key_error("CKey::GetPrivKey() : i2d_ECPrivateKey failed");

    // The loaded public key goes with the private one; the encoder writes it
    // in the form its bytes have, which is the key's.
    const CPubKey vchPubKey = GetPubKey();
    KeyPtr key = NewCurveKey();
    if (!EC_KEY_oct2priv(key.get(), vchSecret.data(), vchSecret.size()) ||
        !EC_KEY_oct2key(key.get(), vchPubKey.Raw().data(), vchPubKey.Raw().size(), nullptr)) {
        ERR_clear_error();
        throw key_error("CKey::GetPrivKey() : i2d_ECPrivateKey failed");
    }

    const int nSize = i2d_ECPrivateKey(key.get(), nullptr);
    if (nSize <= 0) {
        ERR_clear_error();
        throw key_error("CKey::GetPrivKey() : i2d_ECPrivateKey failed");
    }
    CPrivKey vchPrivKey(nSize, 0);
    unsigned char* pbegin = vchPrivKey.data();
    if (i2d_ECPrivateKey(key.get(), &pbegin) != nSize)
        throw key_error("CKey::GetPrivKey() : i2d_ECPrivateKey returned unexpected size");
    return vchPrivKey;
}

bool CKey::SetSecret(const CSecret& vchSecretIn, bool fCompressed)
{
    const bool fWasCompressed = IsCompressed();
    Reset();
    if (vchSecretIn.size() != 32) throw key_error("CKey::SetSecret() : secret must be 32 bytes");
    if (!LoadSecret(vchSecretIn.data())) return false;
    if (fCompressed || fWasCompressed) SetCompressedPubKey();
    return true;
}

CSecret CKey::GetSecret(bool& fCompressed) const
{
    if (vchSecret.empty()) throw key_error("CKey::GetSecret() : EC_KEY_get0_private_key failed");
    fCompressed = IsCompressed();
    return vchSecret;
}

bool CKey::SetPubKey(const CPubKey& vchPubKey)
{
    // The parser takes exactly the forms that carry a point: the single byte 0,
    // the point at infinity, is no public key.
    const std::vector<unsigned char>& vch = vchPubKey.Raw();
    secp256k1_pubkey pubkeyNew;
    if (vch.empty() || !secp256k1_ec_pubkey_parse(VerifyContext(), &pubkeyNew, vch.data(), vch.size())) {
        Reset();
        return false;
    }
    pubkey = pubkeyNew;
    fSet = true;
    // A key already marked compressed stays compressed.
    if (!IsCompressed())
        form = vch.size() == 33 ? PubKeyForm::COMPRESSED : vch[0] == 0x04 ? PubKeyForm::UNCOMPRESSED : PubKeyForm::HYBRID;
    return true;
}

CPubKey CKey::GetPubKey() const
{
    if (!fSet) return CPubKey();
    std::vector<unsigned char> vch(65);
    size_t nSize = vch.size();
    secp256k1_ec_pubkey_serialize(VerifyContext(), vch.data(), &nSize, &pubkey,
                                  form == PubKeyForm::COMPRESSED ? SECP256K1_EC_COMPRESSED : SECP256K1_EC_UNCOMPRESSED);
    vch.resize(nSize);
    // The hybrid form is the uncompressed one with the parity of y in the tag.
    if (form == PubKeyForm::HYBRID) vch[0] = static_cast<unsigned char>(0x06 | (vch[64] & 1));
    return CPubKey(vch);
}

bool CKey::Sign(const uint256& hash, std::vector<unsigned char>& vchSig) const
{
    vchSig.clear();
    if (vchSecret.empty()) return false;
    // The library's signatures always carry the lower of the two valid S
    // values, so that a third party cannot change the transaction id by
    // flipping it.
    secp256k1_ecdsa_signature sig;
    if (!secp256k1_ecdsa_sign(SignContext(), &sig, hash.begin(), vchSecret.data(), secp256k1_nonce_function_rfc6979,
                              nullptr))
        return false;
    vchSig.resize(72);
    size_t nSize = vchSig.size();
    secp256k1_ecdsa_signature_serialize_der(SignContext(), vchSig.data(), &nSize, &sig);
    vchSig.resize(nSize);
    return true;
}

bool CKey::SignCompact(const uint256& hash, std::vector<unsigned char>& vchSig) const
{
    if (vchSecret.empty()) return false;
    secp256k1_ecdsa_recoverable_signature sig;
    if (!secp256k1_ecdsa_sign_recoverable(SignContext(), &sig, hash.begin(), vchSecret.data(),
                                          secp256k1_nonce_function_rfc6979, nullptr))
        return false;
    vchSig.assign(65, 0);
    int nRecId = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(SignContext(), &vchSig[1], &nRecId, &sig);

    // The recovery id leads to the private key's own point. A public key loaded
    // over it since is another point, which one of the other ids may still
    // recover (the negated point, when the hash is 0 modulo the order): the
    // first id in order that recovers the loaded point is taken, as a verifier
    // recovers exactly that key.
    secp256k1_pubkey pubkeySigner;
    if (!secp256k1_ec_pubkey_create(SignContext(), &pubkeySigner, vchSecret.data()) ||
        secp256k1_ec_pubkey_cmp(VerifyContext(), &pubkeySigner, &pubkey) != 0)
        nRecId = RecoveryIdOf(hash, &vchSig[1]);
    if (nRecId < 0) throw key_error("CKey::SignCompact() : unable to construct recoverable key");
    vchSig[0] = static_cast<unsigned char>(27 + nRecId + (IsCompressed() ? 4 : 0));
    return true;
}

int CKey::RecoveryIdOf(const uint256& hash, const unsigned char* pch64) const
{
    for (int nRecId = 0; nRecId < 4; nRecId++) {
        secp256k1_ecdsa_recoverable_signature sig;
        secp256k1_pubkey pubkeyRecovered;
        if (secp256k1_ecdsa_recoverable_signature_parse_compact(VerifyContext(), &sig, pch64, nRecId) &&
            secp256k1_ecdsa_recover(VerifyContext(), &pubkeyRecovered, &sig, hash.begin()) &&
            secp256k1_ec_pubkey_cmp(VerifyContext(), &pubkeyRecovered, &pubkey) == 0)
            return nRecId;
    }
    return -1;
}

bool CKey::SetCompactSignature(const uint256& hash, const std::vector<unsigned char>& vchSig)
{
    if (vchSig.size() != 65) return false;
    int nV = vchSig[0];
    if (nV < 27 || nV >= 35) return false;
    const bool fCompressed = nV >= 31;
    if (fCompressed) nV -= 4;

    // ECDSA's r and s lie in 1..n-1. Recovery computes a point for others too
    // (for s = 0, one that depends on r and the hash alone), which no key has
    // signed for. The parser refuses values from the order up.
    secp256k1_ecdsa_recoverable_signature sig;
    if (IsZero32(&vchSig[1]) || IsZero32(&vchSig[33]) ||
        !secp256k1_ecdsa_recoverable_signature_parse_compact(VerifyContext(), &sig, &vchSig[1], nV - 27))
        return false;

    Reset();
    if (fCompressed) SetCompressedPubKey();
    // No key for this recovery id (x beyond the field, no point with that x, or
    // the point at infinity) leaves the key empty.
    if (!secp256k1_ecdsa_recover(VerifyContext(), &pubkey, &sig, hash.begin())) return false;
    fSet = true;
    return true;
}

bool CKey::Verify(const uint256& hash, const std::vector<unsigned char>& vchSig) const
{
    // An outer length padded with zero bytes to more than two length bytes,
    // which older decoders took, is refused as the decoder refuses it.
    if (!fSet) return false;
    unsigned char rs[64];
    secp256k1_ecdsa_signature sig;
    if (!ParseLaxDerSignature(vchSig, rs) || !secp256k1_ecdsa_signature_parse_compact(VerifyContext(), &sig, rs))
        return false;
    // The library refuses high S; the node has always accepted both values.
    secp256k1_ecdsa_signature_normalize(VerifyContext(), &sig, &sig);
    return secp256k1_ecdsa_verify(VerifyContext(), &sig, hash.begin(), &pubkey) == 1;
}

bool CKey::VerifyCompact(const uint256& hash, const std::vector<unsigned char>& vchSig) const
{
    if (!fSet) return false;
    CKey key;
    if (!key.SetCompactSignature(hash, vchSig)) return false;
    return GetPubKey() == key.GetPubKey();
}

bool CKey::IsValid() const
{
    if (!fSet || vchSecret.empty()) return false;
    CKey key2;
    if (!key2.SetSecret(vchSecret, IsCompressed())) return false;
    return GetPubKey() == key2.GetPubKey();
}
