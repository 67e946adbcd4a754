// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The records peers send: a transaction, a block, an "addr" list and an "inv"
// list, each read from the whole input. Bad input must end in a stream failure,
// never a crash or a large allocation; what parses must survive a round trip.

#include "fuzz.h"

#include "main.h"
#include "protocol.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include <vector>

FUZZ_TARGET(deserialize)
{
    // Every refused input logs a stack trace; keep them out of debug.log.
    fPrintToDebugger = true;
    FuzzReadAndRoundTrip<CTransaction>(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    FuzzReadAndRoundTrip<CBlock>(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    FuzzReadAndRoundTrip<CBlock>(vInput, STREAM_TYPE_DISK | STREAM_TYPE_HEADER_ONLY, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<CMerkleTx>(vInput, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<std::vector<CAddress>>(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    FuzzReadAndRoundTrip<std::vector<CAddress>>(vInput, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    FuzzReadAndRoundTrip<std::vector<CInv>>(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
}
