// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// What the block files and the index database hand back: a transaction and a
// block in disk form, a transaction's index record, a stored block-index
// record, a disk position and an index key, each read from the whole input.
// Damaged bytes must end in a stream failure, never a crash or an allocation
// the input does not back; what parses must survive a round trip unchanged.

#include "fuzz.h"

#include "main.h"
#include "serialize.h"
#include "uint256.h"
#include "util.h"
#include "version.h"

#include <cstdlib>
#include <ios>
#include <string>
#include <utility>
#include <vector>

namespace {

template <typename T>
void ReadAndRoundTrip(const std::vector<unsigned char>& vInput, int nType)
{
    CDataStream ss(vInput, nType, CLIENT_NUMERIC_VERSION);
    T obj;
    try {
        ss >> obj;
    } catch (const std::ios_base::failure&) {
        return;
    }
    CDataStream out1(nType, CLIENT_NUMERIC_VERSION);
    out1 << obj;
    if (out1.size() != GetSerializeSize(obj, nType, CLIENT_NUMERIC_VERSION)) std::abort();
    T again;
    CDataStream copy(out1.begin(), out1.end(), nType, CLIENT_NUMERIC_VERSION);
    copy >> again;
    if (!copy.empty()) std::abort();
    CDataStream out2(nType, CLIENT_NUMERIC_VERSION);
    out2 << again;
    if (out1.str() != out2.str()) std::abort();
}

} // namespace

FUZZ_TARGET(index_records)
{
    // Every refused input logs a stack trace; keep them out of debug.log.
    fPrintToDebugger = true;
    ReadAndRoundTrip<CTransaction>(vInput, SERTYPE_DISK);
    ReadAndRoundTrip<CBlock>(vInput, SERTYPE_DISK);
    ReadAndRoundTrip<CBlock>(vInput, SERTYPE_DISK | SERTYPE_HEADER_ONLY);
    ReadAndRoundTrip<CTxIndex>(vInput, SERTYPE_DISK);
    ReadAndRoundTrip<CDiskBlockIndex>(vInput, SERTYPE_DISK);
    ReadAndRoundTrip<CDiskTxPos>(vInput, SERTYPE_DISK);
    ReadAndRoundTrip<CBlockLocator>(vInput, SERTYPE_NETWORK);
    ReadAndRoundTrip<std::pair<std::string, uint256>>(vInput, SERTYPE_DISK);
}
