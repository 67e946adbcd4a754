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

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#define FUZZ_TARGET(name)                                                          \
    static void name(const std::vector<unsigned char>& vInput);                    \
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)      \
    {                                                                              \
        name(std::vector<unsigned char>(pData, pData + nSize));                    \
        return 0;                                                                  \
    }                                                                              \
    static void name(const std::vector<unsigned char>& vInput)

/** The input as text, byte for byte. */
inline std::string FuzzString(const std::vector<unsigned char>& vInput)
{
    return std::string(vInput.begin(), vInput.end());
}

#endif // QUORVANE_TEST_FUZZ_FUZZ_H
