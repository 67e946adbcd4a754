// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The wallet loader on a wallet file of mutated records: the input is a list
// of (key bytes, value bytes) pairs, each a byte vector with its compact-size
// length, written as the records of a fresh wallet file that is then loaded.
// Whatever the records, the load must end with one of its result codes.

#include "fuzz.h"

#include "db.h"
#include "test/test_util.h"
#include "util.h"
#include "version.h"
#include "wallet.h"
#include "walletdb.h"

#include <cstdlib>
#include <ios>
#include <memory>
#include <utility>
#include <vector>

namespace {

const char* const FUZZ_WALLET = "fuzz.dat";

// Empties the wallet file for the next input, leaving it as a new file is:
// nothing but its "version" record. The database itself stays: removing and
// making it again at every input leaves library memory behind each time,
// which the leak check then scans the whole heap for.
void ResetFuzzWallet()
{
    CWalletDB db(FUZZ_WALLET, "cr+");
    {
        HOLD_LOCK(tovdb.cs_dbEnvFiles);
        u_int32_t nErased = 0;
        if (tovdb.mapOpenDb[FUZZ_WALLET]->truncate(nullptr, &nErased, DB_AUTO_COMMIT) != 0) std::abort();
    }
    if (!db.WriteVersion(CLIENT_NUMERIC_VERSION)) std::abort();
}

} // namespace

// The memory of a private environment's regions is taken from the heap and
// held by offsets the leak checker cannot follow: the pages and structures the
// library keeps for reuse between inputs would count as leaks. Whether memory
// really grows is bounded by the fuzzer's memory limit instead.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdb_cxx\n"; }

// One data directory and one in-memory environment for the whole run: the
// wallet file is a database of that environment, emptied for each input, so
// no input leaves records behind for the next and none touches the disk.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fPrintToDebugger = true; // keep the loader's lines out of debug.log
    mapArgs["-flushwallet"] = "0";
    static CTempDataDir dir("fuzz-wallet");
    tovdb.MakeMock();
    return 0;
}

FUZZ_TARGET(wallet_load)
{
    std::vector<std::pair<std::vector<unsigned char>, std::vector<unsigned char>>> vRecords;
    CDataStream ss(vInput, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    try {
        while (!ss.empty()) {
            std::pair<std::vector<unsigned char>, std::vector<unsigned char>> record;
            ss >> record.first >> record.second;
            if (!record.first.empty()) vRecords.push_back(record);
        }
    } catch (const std::ios_base::failure&) {
        // The records read so far make the file.
    }

    ResetFuzzWallet();
    {
        CWalletDB db(FUZZ_WALLET, "r+");
        for (const auto& record : vRecords) {
            CDataStream ssKey(record.first, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
            CDataStream ssValue(record.second, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
            db.Write(CFlatData(&ssKey[0], &ssKey[0] + ssKey.size()),
                     CFlatData(ssValue.empty() ? nullptr : &ssValue[0], ssValue.empty() ? nullptr : &ssValue[0] + ssValue.size()));
        }
    }

    mapArgs.erase("-rescan");
    fGlobalStakeForCharity = false;
    nAccountingEntryNumber = 0;
    std::unique_ptr<CWallet> pwallet(new CWallet(FUZZ_WALLET));
    bool fFirstRun = false;
    const WalletLoadResult result = pwallet->LoadWallet(fFirstRun);
    if (result < WALLET_LOAD_OK || result > WALLET_NEEDS_REWRITE) std::abort();
}
