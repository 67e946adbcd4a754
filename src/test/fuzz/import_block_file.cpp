// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The bytes of an external block file (-loadblock, bootstrap.dat) imported
// into a real chain: the main fixture chain without its last blocks, as for
// process_block. The seeds are the fixture files themselves and damaged or
// crafted copies of them (contrib/fuzz-seeds.py): records among garbage, cut
// off, claiming more than the file holds, nested in each other, a magic and a
// size every eight bytes. Nothing may crash, and each import must end within
// the stage's per-input time-out whatever the file claims.

#include "fuzz.h"

#include "fuzz_chain.h"
#include "test/test_util.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

FUZZ_TARGET(import_block_file)
{
    CFuzzChain& chain = FuzzChain("fuzz-import-block-file");
    // fmemopen refuses an empty buffer on some C libraries; one byte of
    // nothing is the same file to the import.
    std::vector<unsigned char> vFile(vInput);
    if (vFile.empty()) vFile.push_back(0);
    FILE* file = fmemopen(vFile.data(), vFile.size(), "rb");
    if (file == nullptr) std::abort();
    {
        const CQuietLog quiet;
        LoadExternalBlockFile(file); // closes the file
    }
    chain.Tidy();
}
