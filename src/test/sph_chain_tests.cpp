// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The chained block hash: known results, sensitivity to every header byte, and
// agreement between concurrent and serial calls.

#include "hashes/hashsph.h"
#include "hashes/sph_hash.h"
#include "test/sph_vectors.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Checks HashSph by comparison: with recorded strings, with its own result after one-bit changes,
// and with results computed on other threads. HashOf turns a vector into the begin and end
// pointers that HashSph takes. KnownResults switches to the portable code and back again; the
// other two tests leave that switch alone.
uint256 HashOf(const std::vector<unsigned char>& v) { return HashSph(v.data(), v.data() + v.size()); }

// On the CPU's fastest paths, then with the portable code forced.
TEST(HashSphTest, KnownResults)
{
    const std::vector<SphVectorLine> vLines = ReadSphVectors();
    for (bool fPortable : {false, true}) {
        SphForcePortable(fPortable);
        const char* pszPath = fPortable ? " (portable)" : "";
        int nChecked = 0;
        for (const SphVectorLine& line : vLines) {
            // Result lines of a chain have stage 0; the numbered stage lines hold digests of
            // single functions and are skipped here.
            if (line.strKind != "chain" || line.nStage != 0) continue;
            uint256 hash = HashOf(SphVectorMessage(line.strMsg));
            EXPECT_EQ(SphHex(hash.begin(), 32), line.strResultBytes) << line.strMsg << pszPath;
            EXPECT_EQ(hash.GetHex(), line.strGetHex) << line.strMsg << pszPath;
            nChecked++;
        }
        // Without this count, a vector file with no matching lines would pass with nothing
        // compared.
        EXPECT_EQ(nChecked, 4);

        EXPECT_EQ(HashOf({}).GetHex(), "45354c8dc65c7c8ccb2035dcbc7e68831cf57e54c72a2d008d78bc615fe72f14") << pszPath;
        EXPECT_EQ(HashOf({'a', 'b', 'c'}).GetHex(), "7b43275d1bfa9e56e28219894a193ef258c7f392a780ee2b745503317991e13b")
            << pszPath;
        EXPECT_EQ(HashOf(std::vector<unsigned char>(80, 0)).GetHex(),
                  "c2dd6bfd162d204e5b2f7e542ddf76550911abf7764b4fac69e5e6628e295eac")
            << pszPath;
    }
    SphForcePortable(false);
}

TEST(HashSphTest, EveryHeaderByteCountsAndNothingAfterIt)
{
    std::vector<unsigned char> vBlock = SphVectorMessage("hdr80");
    const uint256 hashHeader = HashOf(vBlock);
    for (size_t i = 0; i < 80; i++) {
        std::vector<unsigned char> v = vBlock;
        v[i] ^= 0x01;
        EXPECT_NE(HashOf(v), hashHeader) << "byte " << i;
    }
    // A block's transactions and signature follow the header but are not hashed.
    vBlock.resize(300, 0xab);
    // The resize keeps the 80 header bytes and appends 220 more, but the end pointer stops at 80,
    // so the digest must not change.
    EXPECT_EQ(HashSph(vBlock.data(), vBlock.data() + 80), hashHeader);
}

TEST(HashSphTest, ConcurrentCallsAgreeWithSerialCalls)
{
    std::vector<std::vector<unsigned char>> vInputs;
    for (int i = 0; i < 64; i++) {
        std::vector<unsigned char> v(80);
        for (size_t j = 0; j < v.size(); j++) v[j] = (unsigned char)(i * 31 + j);
        vInputs.push_back(v);
    }
    std::vector<uint256> vSerial;
    for (const auto& v : vInputs) vSerial.push_back(HashOf(v));

    std::vector<std::vector<uint256>> vResults(8);
    std::vector<std::thread> vThreads;
    // The outer vector is sized beforehand and each thread appends to its own element, so no
    // result storage is shared; t is captured by value because the loop goes on changing it.
    for (int t = 0; t < 8; t++)
        vThreads.emplace_back([&, t] {
            for (int nRound = 0; nRound < 4; nRound++)
                for (const auto& v : vInputs) vResults[t].push_back(HashOf(v));
        });
    for (std::thread& th : vThreads) th.join();
    for (int t = 0; t < 8; t++)
        for (size_t i = 0; i < vResults[t].size(); i++)
            EXPECT_EQ(vResults[t][i], vSerial[i % vSerial.size()]) << "thread " << t << " call " << i;
}

} // namespace
