// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_FUZZ_FUZZ_H
#define QUORVANE_TEST_FUZZ_FUZZ_H

// The harness every fuzz target shares. A target is written as
//
//     FUZZ_TARGET(name) { ... use vInput ... }
//
// and receives the fuzzer's bytes as a vector. The body must never crash,
// hang or leak for any input; decoders refuse bad input by their own rules.

#include "serialize.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ios>
#include <string>
#include <vector>

#define FUZZ_TARGET(name)                                                          \
    static void name(const std::vector<unsigned char>& vInput);                    \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)      \
    {                                                                              \
        fuzz_detail::largestInput.Note(nSize);                                     \
        name(std::vector<unsigned char>(pData, pData + nSize));                    \
        return 0;                                                                  \
    }                                                                              \
    static void name(const std::vector<unsigned char>& vInput)

namespace fuzz_detail {
/** The size of the largest input a run tried, written as "fuzz: largest input:
 *  N bytes" to standard error when the run ends (contrib/run-fuzz.sh reports
 *  it): libFuzzer's own statistics do not tell whether a run reached a
 *  target's size limits. */
struct CLargestInput {
    size_t nSize = 0;
    void Note(size_t n) { nSize = n > nSize ? n : nSize; }
    ~CLargestInput() { std::fprintf(stderr, "fuzz: largest input: %zu bytes\n", nSize); }
};
inline CLargestInput largestInput;
} // namespace fuzz_detail

/** The input as text, byte for byte. */
inline std::string FuzzString(const std::vector<unsigned char>& vInput)
{
    return std::string(vInput.begin(), vInput.end());
}

/** Reads a T from the whole input; input it refuses must end in a stream
 *  failure. What it reads must serialize to GetSerializeSize bytes, read back
 *  from those bytes with none left over, and serialize the same again; any
 *  other outcome aborts. */
template <typename T>
void FuzzReadAndRoundTrip(const std::vector<unsigned char>& vInput, int nType, int nVersion)
{
    CDataStream ss(vInput, nType, nVersion);
    T obj;
    try {
        ss >> obj;
    } catch (const std::ios_base::failure&) {
        return;
    }
    CDataStream out1(nType, nVersion);
    out1 << obj;
    if (out1.size() != GetSerializeSize(obj, nType, nVersion)) std::abort();
    T again;
    CDataStream copy(out1.begin(), out1.end(), nType, nVersion);
    copy >> again;
    if (!copy.empty()) std::abort();
    CDataStream out2(nType, nVersion);
    out2 << again;
    if (out1.str() != out2.str()) std::abort();
}

#endif // QUORVANE_TEST_FUZZ_FUZZ_H
