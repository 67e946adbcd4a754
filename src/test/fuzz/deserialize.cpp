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

#include <cstdlib>
#include <ios>
#include <vector>

namespace {

template <typename T>
void ReadAndRoundTrip(const std::vector<unsigned char>& vInput, int nType, int nVersion)
{
    CDataStream ss(vInput, nType, nVersion);
    T obj;
    try {
        ss >> obj;
    } catch (const std::ios_base::failure&) {
        return;
    }
    CDataStream out(nType, nVersion);
    out << obj;
    if (out.size() != GetSerializeSize(obj, nType, nVersion)) std::abort();
    T again;
    out >> again;
    CDataStream out2(nType, nVersion);
    out2 << again;
    CDataStream out1(nType, nVersion);
    out1 << obj;
    if (out1.str() != out2.str()) std::abort();
}

} // namespace

FUZZ_TARGET(deserialize)
{
    // Every refused input logs a stack trace; keep them out of debug.log.
    fPrintToDebugger = true;
    ReadAndRoundTrip<CTransaction>(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ReadAndRoundTrip<CBlock>(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ReadAndRoundTrip<CBlock>(vInput, STREAM_TYPE_DISK | STREAM_TYPE_HEADER_ONLY, CLIENT_NUMERIC_VERSION);
    ReadAndRoundTrip<CMerkleTx>(vInput, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ReadAndRoundTrip<std::vector<CAddress>>(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
    ReadAndRoundTrip<std::vector<CAddress>>(vInput, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ReadAndRoundTrip<std::vector<CInv>>(vInput, STREAM_TYPE_NETWORK, PROTOCOL_VERSION);
}
