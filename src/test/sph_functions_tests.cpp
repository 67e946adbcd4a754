// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Known answers for each of the fifteen 512-bit hash functions, driven through
// the shared descriptor table, plus the streaming contract: split and
// byte-at-a-time absorption, zero-length absorption, and reuse after finish.

#include "hashes/sph_hash.h"
#include "test/sph_vectors.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Context storage for any of the functions, aligned for vector code.
struct alignas(64) AnyState {
    unsigned char data[4096];
};

std::string Digest(const SphHashFunction& f, const std::vector<unsigned char>& vMsg,
                   const std::vector<size_t>& vPieces = {})
{
    AnyState state;
    f.Init(&state);
    size_t nPos = 0;
    for (size_t n : vPieces) {
        f.Absorb(&state, vMsg.data() + nPos, n);
        nPos += n;
    }
    f.Absorb(&state, vMsg.data() + nPos, vMsg.size() - nPos);
    unsigned char out[SPH_DIGEST_SIZE];
    f.Close(&state, out);
    return SphHex(out, sizeof(out));
}

std::vector<unsigned char> FromHex(const std::string& s)
{
    std::vector<unsigned char> v;
    for (size_t i = 0; i + 1 < s.size(); i += 2) v.push_back((unsigned char)std::stoul(s.substr(i, 2), nullptr, 16));
    return v;
}

const std::vector<SphVectorLine>& Vectors()
{
    static const std::vector<SphVectorLine> vLines = ReadSphVectors();
    return vLines;
}

std::vector<std::string> FunctionNames()
{
    size_t nCount;
    const SphHashFunction* pf = SphHashFunctions(nCount);
    std::vector<std::string> v;
    for (size_t i = 0; i < nCount; i++) v.push_back(pf[i].pszName);
    return v;
}

class SphFunctionTest : public ::testing::TestWithParam<std::string>
{
protected:
    const SphHashFunction& Function() const
    {
        const SphHashFunction* pf = SphFindHashFunction(GetParam().c_str());
        EXPECT_NE(pf, nullptr);
        return *pf;
    }
};

// Run on the CPU's fastest path, then again with the portable code forced.
TEST_P(SphFunctionTest, KnownAnswers)
{
    ASSERT_LE(Function().nStateSize, sizeof(AnyState));
    for (bool fPortable : {false, true}) {
        SphForcePortable(fPortable);
        int nChecked = 0;
        for (const SphVectorLine& line : Vectors()) {
            if (line.strFunc != GetParam() || line.strKind == "chain") continue;
            EXPECT_EQ(Digest(Function(), SphVectorMessage(line.strMsg), line.vPieces), line.strDigest)
                << line.strKind << " msg=" << line.strMsg << (fPortable ? " (portable)" : "");
            nChecked++;
        }
        EXPECT_GE(nChecked, 6);
    }
    SphForcePortable(false);
}

// A chain stage line n gives this function's digest of stage n-1's digest.
TEST_P(SphFunctionTest, ChainStages)
{
    std::map<std::string, std::string> mapPrevious; // input id -> digest of the previous stage
    int nChecked = 0;
    for (const SphVectorLine& line : Vectors()) {
        if (line.strKind != "chain" || line.nStage == 0) continue;
        if (line.strFunc == GetParam()) {
            std::vector<unsigned char> vIn = line.nStage == 1 ? SphVectorMessage(line.strMsg) : FromHex(mapPrevious[line.strMsg]);
            EXPECT_EQ(Digest(Function(), vIn), line.strDigest) << "input=" << line.strMsg << " stage=" << line.nStage;
            nChecked++;
        }
        mapPrevious[line.strMsg] = line.strDigest;
    }
    EXPECT_EQ(nChecked, 4);
}

// The one-shot digest is checked against the known answers above; here the
// buffering must give that digest however the message is cut, on both paths.
TEST_P(SphFunctionTest, StreamingContract)
{
    const SphHashFunction& f = Function();
    const std::vector<unsigned char> vMsg = SphVectorMessage("ramp1000");
    for (bool fPortable : {false, true}) {
        SphForcePortable(fPortable);
        const char* pszPath = fPortable ? " (portable)" : "";
        const std::string strOneShot = Digest(f, vMsg);

        // Byte at a time, with zero-length absorbs (null pointer) interleaved.
        AnyState state;
        f.Init(&state);
        for (unsigned char c : vMsg) {
            f.Absorb(&state, nullptr, 0);
            f.Absorb(&state, &c, 1);
        }
        unsigned char out[SPH_DIGEST_SIZE];
        f.Close(&state, out);
        EXPECT_EQ(SphHex(out, sizeof(out)), strOneShot) << pszPath;

        // Finish leaves the context at its initial state: hash again without Init.
        f.Absorb(&state, vMsg.data(), vMsg.size());
        f.Close(&state, out);
        EXPECT_EQ(SphHex(out, sizeof(out)), strOneShot) << pszPath;

        // A first piece that leaves every fill of the buffer (blocks are 4 to 128
        // bytes), then the rest, or a block-sized piece and the rest: partial, full
        // and exactly filled buffers meet runs of whole blocks. The messages end on a
        // block boundary (256 bytes; 288 for Keccak's 72-byte blocks) or inside one.
        for (size_t nLen : {256, 288, 300}) {
            const std::vector<unsigned char> vShort(vMsg.begin(), vMsg.begin() + nLen);
            const std::string strShort = Digest(f, vShort);
            for (size_t n = 0; n <= 128; n++) {
                EXPECT_EQ(Digest(f, vShort, {n}), strShort) << nLen << " split at " << n << pszPath;
                for (size_t nBlock : {4, 8, 32, 64, 72, 128})
                    EXPECT_EQ(Digest(f, vShort, {n, nBlock}), strShort)
                        << nLen << " pieces " << n << "," << nBlock << pszPath;
            }
        }
    }
    SphForcePortable(false);
}

INSTANTIATE_TEST_SUITE_P(AllFunctions, SphFunctionTest, ::testing::ValuesIn(FunctionNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Loads OpenSSL providers for one test and unloads them after it. Once any
// provider is loaded explicitly the default one no longer loads by itself, so
// each oracle test loads what it uses.
class CProviders
{
public:
    explicit CProviders(std::initializer_list<const char*> vNames)
    {
        for (const char* pszName : vNames) vProviders.push_back(OSSL_PROVIDER_load(nullptr, pszName));
    }
    ~CProviders()
    {
        for (OSSL_PROVIDER* p : vProviders)
            if (p) OSSL_PROVIDER_unload(p);
    }
    bool AllLoaded() const
    {
        for (OSSL_PROVIDER* p : vProviders)
            if (!p) return false;
        return true;
    }

private:
    std::vector<OSSL_PROVIDER*> vProviders;
};

std::string OpenSslDigest(const char* pszAlgorithm, const std::vector<unsigned char>& vMsg)
{
    EVP_MD* md = EVP_MD_fetch(nullptr, pszAlgorithm, nullptr);
    if (!md) return "";
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int nOut = 0;
    EVP_Digest(vMsg.data(), vMsg.size(), out, &nOut, md, nullptr);
    EVP_MD_free(md);
    return SphHex(out, nOut);
}

TEST(SphOracleTest, WhirlpoolMatchesOpenSsl)
{
    CProviders providers({"default", "legacy"});
    ASSERT_TRUE(providers.AllLoaded()) << "OpenSSL legacy provider not available";
    for (const char* pszMsg : {"empty", "abc", "zero80", "seq64", "ramp1000", "abc448"}) {
        const std::vector<unsigned char> vMsg = SphVectorMessage(pszMsg);
        EXPECT_EQ(Digest(*SphFindHashFunction("whirlpool"), vMsg), OpenSslDigest("WHIRLPOOL", vMsg)) << pszMsg;
    }
}

TEST(SphOracleTest, KeccakIsNotSha3)
{
    CProviders providers({"default"});
    for (const char* pszMsg : {"empty", "abc", "ramp1000"}) {
        const std::vector<unsigned char> vMsg = SphVectorMessage(pszMsg);
        const std::string strSha3 = OpenSslDigest("SHA3-512", vMsg);
        ASSERT_EQ(strSha3.size(), 128u);
        EXPECT_NE(Digest(*SphFindHashFunction("keccak512"), vMsg), strSha3) << pszMsg;
    }
}

} // namespace
