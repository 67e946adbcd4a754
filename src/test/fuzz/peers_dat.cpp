// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The peers.dat body as read from disk once its checksum has matched: any bytes
// must either load into a book whose tables agree, or be refused with a stream
// failure that leaves the book empty. What loads must save and load again to
// the same bytes.

#include "fuzz.h"

#include "addrman.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include <cstdlib>
#include <ios>

FUZZ_TARGET(peers_dat)
{
    // Every refused input may log; keep it out of debug.log.
    fPrintToDebugger = true;
    CAddrMan am;
    CDataStream ss(vInput, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    try {
        ss >> am;
    } catch (const std::ios_base::failure&) {
        if (am.EntryCount() != 0 || am.Check() != 0) std::abort();
        return;
    }
    if (am.Check() != 0) std::abort();

    CDataStream saved(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    saved << am;
    CAddrMan again;
    saved >> again;
    if (again.EntryCount() != am.EntryCount() || again.Check() != 0) std::abort();
    CDataStream savedAgain(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    savedAgain << again;
    CDataStream savedFirst(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    savedFirst << am;
    if (savedFirst.str() != savedAgain.str()) std::abort();
}
