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

#include <string>
#include <utility>
#include <vector>

FUZZ_TARGET(index_records)
{
    // Every refused input logs a stack trace; keep them out of debug.log.
    fPrintToDebugger = true;
    FuzzReadAndRoundTrip<CTransaction>(vInput, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<CBlock>(vInput, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<CBlock>(vInput, SERTYPE_DISK | SERTYPE_HEADER_ONLY, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<CTxIndex>(vInput, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<CDiskBlockIndex>(vInput, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<CDiskTxPos>(vInput, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<CBlockLocator>(vInput, SERTYPE_NETWORK, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<std::pair<std::string, uint256>>(vInput, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
}
