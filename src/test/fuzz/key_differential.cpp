// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// CKey against the OpenSSL oracle (test/openssl_key.h): both get the same
// public keys, signatures, hashes and secrets, and any difference in what they
// accept, refuse or give back aborts. The first byte chooses how the rest is
// read:
// - bit 0 clear, a raw triple: a 1-byte length and that many public-key bytes,
//   32 hash bytes, the rest the signature (DER, and compact when 65 bytes).
// - bit 0 set, a made signature: 32 secret bytes and 32 hash bytes; CKey signs
//   the hash in DER and compact form; then the rest, 3 bytes per edit (kind,
//   position, value), changes those signatures and the public key before both
//   sides judge them.
// Further bits: 0x02 loads public keys into keys already compressed, 0x04 makes
// the secret's key compressed, 0x08 turns the DER signature's S into n - S
// before the edits, 0x10 has the oracle sign as well (slow, so optional).

#include "fuzz.h"

#include "key.h"
#include "test/openssl_key.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const unsigned char FLAG_SIGNED = 0x01;
const unsigned char FLAG_PRECOMPRESSED = 0x02;
const unsigned char FLAG_COMPRESSED_SECRET = 0x04;
const unsigned char FLAG_HIGH_S = 0x08;
const unsigned char FLAG_ORACLE_SIGNS = 0x10;

void Check(bool fCondition)
{
    if (!fCondition) std::abort();
}

// A fixed secret that both sides load first when public keys are to land in
// keys already marked compressed.
CSecret PresetSecret()
{
    CSecret vch(32, 0);
    vch[31] = 7;
    return vch;
}

void CheckSameKey(const CKey& key, const COpenSSLKey& oracle)
{
    Check(key.IsNull() == oracle.IsNull());
    Check(key.IsCompressed() == oracle.IsCompressed());
    Check(key.GetPubKey() == oracle.GetPubKey());
    Check(key.IsValid() == oracle.IsValid());
}

// Both sides load vchPubKey; returns the pair for further checks.
void LoadPubKey(const std::vector<unsigned char>& vchPubKey, bool fPrecompressed, CKey& key, COpenSSLKey& oracle)
{
    if (fPrecompressed) {
        Check(key.SetSecret(PresetSecret(), true));
        Check(oracle.SetSecret(PresetSecret(), true));
    }
    Check(key.SetPubKey(CPubKey(vchPubKey)) == oracle.SetPubKey(CPubKey(vchPubKey)));
    CheckSameKey(key, oracle);
}

void CheckVerify(const CKey& key, const COpenSSLKey& oracle, const uint256& hash,
                 const std::vector<unsigned char>& vchSig)
{
    Check(key.Verify(hash, vchSig) == oracle.Verify(hash, vchSig));
}

void CheckCompact(const CKey& key, const COpenSSLKey& oracle, const uint256& hash,
                  const std::vector<unsigned char>& vchSig)
{
    CKey recovered;
    COpenSSLKey recoveredOracle;
    Check(recovered.SetCompactSignature(hash, vchSig) == recoveredOracle.SetCompactSignature(hash, vchSig));
    CheckSameKey(recovered, recoveredOracle);
    Check(key.VerifyCompact(hash, vchSig) == oracle.VerifyCompact(hash, vchSig));
}

// One edit: kind 0 sets a byte, 1 inserts one, 2 erases one, 3 adds to one;
// bit 0x80 of the kind aims it at the compact signature, bit 0x40 at the public
// key, else it goes to the DER signature.
void ApplyEdit(unsigned char chKind, unsigned char chPos, unsigned char chValue, std::vector<unsigned char>& vch)
{
    const size_t nPos = vch.empty() ? 0 : chPos % (vch.size() + ((chKind & 3) == 1 ? 1 : 0));
    switch (chKind & 3) {
    case 0:
        if (!vch.empty()) vch[nPos] = chValue;
        break;
    case 1:
        vch.insert(vch.begin() + nPos, chValue);
        break;
    case 2:
        if (!vch.empty()) vch.erase(vch.begin() + nPos);
        break;
    case 3:
        if (!vch.empty()) vch[nPos] = static_cast<unsigned char>(vch[nPos] + chValue);
        break;
    }
}

template <typename Key>
bool SignCompactThrows(const Key& key, const uint256& hash)
{
    std::vector<unsigned char> vchSig;
    try {
        Check(key.SignCompact(hash, vchSig));
    } catch (const key_error&) {
        return true;
    }
    return false;
}

void RawTriple(unsigned char chFlags, const unsigned char* p, const unsigned char* pend)
{
    const size_t nPubLen = std::min<size_t>(p[0], pend - p - 1);
    p++;
    const std::vector<unsigned char> vchPubKey(p, p + nPubLen);
    p += nPubLen;
    if (pend - p < 32) return;
    uint256 hash;
    std::memcpy(hash.begin(), p, 32);
    p += 32;
    const std::vector<unsigned char> vchSig(p, pend);

    CKey key;
    COpenSSLKey oracle;
    LoadPubKey(vchPubKey, chFlags & FLAG_PRECOMPRESSED, key, oracle);
    CheckVerify(key, oracle, hash, vchSig);
    if (vchSig.size() == 65) CheckCompact(key, oracle, hash, vchSig);
}

void MadeSignature(unsigned char chFlags, const unsigned char* p, const unsigned char* pend)
{
    if (pend - p < 64) return;
    const CSecret vchSecret(p, p + 32);
    uint256 hash;
    std::memcpy(hash.begin(), p + 32, 32);
    p += 64;

    const bool fCompressed = chFlags & FLAG_COMPRESSED_SECRET;
    CKey key;
    COpenSSLKey oracle;
    const bool fLoaded = key.SetSecret(vchSecret, fCompressed);
    Check(fLoaded == oracle.SetSecret(vchSecret, fCompressed));
    CheckSameKey(key, oracle);
    if (!fLoaded) return;
    bool fCompr1, fCompr2;
    Check(key.GetSecret(fCompr1) == oracle.GetSecret(fCompr2) && fCompr1 == fCompr2);

    std::vector<unsigned char> vchSig, vchCompact;
    Check(key.Sign(hash, vchSig));
    Check(IsLowSignatureS(vchSig) && oracle.Verify(hash, vchSig));
    Check(key.SignCompact(hash, vchCompact));
    CheckCompact(key, oracle, hash, vchCompact);
    if (chFlags & FLAG_ORACLE_SIGNS) {
        std::vector<unsigned char> vchOracleSig, vchOracleCompact;
        Check(oracle.Sign(hash, vchOracleSig) && key.Verify(hash, vchOracleSig));
        Check(oracle.SignCompact(hash, vchOracleCompact));
        CheckCompact(key, oracle, hash, vchOracleCompact);
    }
    if (chFlags & FLAG_HIGH_S) vchSig = FlipSignatureS(vchSig);

    std::vector<unsigned char> vchPubKey = key.GetPubKey().Raw();
    bool fPubKeyEdited = false;
    for (; pend - p >= 3; p += 3) {
        if (p[0] & 0x80) {
            ApplyEdit(p[0], p[1], p[2], vchCompact);
        } else if (p[0] & 0x40) {
            ApplyEdit(p[0], p[1], p[2], vchPubKey);
            fPubKeyEdited = true;
        } else {
            ApplyEdit(p[0], p[1], p[2], vchSig);
        }
    }

    CKey verifier;
    COpenSSLKey verifierOracle;
    LoadPubKey(vchPubKey, chFlags & FLAG_PRECOMPRESSED, verifier, verifierOracle);
    CheckVerify(verifier, verifierOracle, hash, vchSig);
    CheckCompact(verifier, verifierOracle, hash, vchCompact);
    // A public key loaded over the private one: both sides must agree on
    // whether a recoverable signature can still be made.
    if (fPubKeyEdited && key.SetPubKey(CPubKey(vchPubKey))) {
        Check(oracle.SetPubKey(CPubKey(vchPubKey)));
        CheckSameKey(key, oracle);
        Check(SignCompactThrows(key, hash) == SignCompactThrows(oracle, hash));
    }
}

} // namespace

FUZZ_TARGET(key_differential)
{
    if (vInput.size() < 2) return;
    const unsigned char chFlags = vInput[0];
    const unsigned char* p = vInput.data() + 1;
    const unsigned char* pend = vInput.data() + vInput.size();
    if (chFlags & FLAG_SIGNED)
        MadeSignature(chFlags, p, pend);
    else
        RawTriple(chFlags, p, pend);
}
