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

#include <cstdint>
#include <cstdlib>
#include <ios>
#include <memory>
#include <vector>

namespace {

const char* const FUZZ_WALLET = "fuzz.dat";

// The file of one input fits many times over in a cache of a few megabytes;
// the default gigabyte would be memory the run holds for nothing. Longer
// inputs are skipped: their records might not fit.
const uint64_t FUZZ_CACHE_BYTES = 4 << 20;
const size_t MAX_FUZZ_INPUT_BYTES = 1 << 20;

// Empties the wallet file for the next input, leaving it as a new file is:
// nothing but its "version" record. The database itself stays: removing and
// making it again at every input leaves library memory behind each time,
// which the leak check then scans the whole heap for. Aborts unless the file
// then holds that one record, so no input sees another's.
void ResetFuzzWallet()
{
    CWalletDB db(FUZZ_WALLET, "cr+");
    {
        HOLD_LOCK(tovdb.cs_dbEnvFiles);
        u_int32_t nErased = 0;
        if (tovdb.mapOpenDb[FUZZ_WALLET]->truncate(nullptr, &nErased, DB_AUTO_COMMIT) != 0) std::abort();
    }
    if (!db.WriteVersion(CLIENT_NUMERIC_VERSION)) std::abort();

    Dbc* pcursor = db.OpenCursor();
    if (pcursor == nullptr) std::abort();
    int nRecords = 0;
    CDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    int ret = 0;
    while ((ret = db.ReadAtCursor(pcursor, ssKey, ssValue)) == 0) ++nRecords;
    pcursor->close();
    if (ret != DB_NOTFOUND || nRecords != 1) std::abort();
}

// Writes the records of vInput into the emptied file in one transaction: a
// record costs the library one put instead of a transaction of its own.
void WriteFuzzRecords(const std::vector<unsigned char>& vInput)
{
    Db* pdb = nullptr;
    {
        HOLD_LOCK(tovdb.cs_dbEnvFiles);
        pdb = tovdb.mapOpenDb[FUZZ_WALLET];
    }
    DbTxn* ptxn = nullptr;
    if (pdb == nullptr || tovdb.dbenv->txn_begin(nullptr, &ptxn, DB_TXN_WRITE_NOSYNC) != 0) std::abort();
    CDataStream ss(vInput, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    std::vector<unsigned char> vKey;
    std::vector<unsigned char> vValue;
    try {
        while (!ss.empty()) {
            ss >> vKey >> vValue;
            if (vKey.empty()) continue;
            Dbt datKey(vKey.data(), static_cast<u_int32_t>(vKey.size()));
            Dbt datValue(vValue.data(), static_cast<u_int32_t>(vValue.size()));
            if (pdb->put(ptxn, &datKey, &datValue, 0) != 0) std::abort();
        }
    } catch (const std::ios_base::failure&) {
        // The records read whole make the file.
    }
    if (ptxn->commit(0) != 0) std::abort();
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
    tovdb.MakeMock(FUZZ_CACHE_BYTES);
    return 0;
}

FUZZ_TARGET(wallet_load)
{
    if (vInput.size() > MAX_FUZZ_INPUT_BYTES) return;
    ResetFuzzWallet();
    {
        // In use while written, so that nothing closes the handle meanwhile.
        CWalletDB db(FUZZ_WALLET, "r+");
        WriteFuzzRecords(vInput);
    }

    mapArgs.erase("-rescan");
    fGlobalStakeForCharity = false;
    nAccountingEntryNumber = 0;
    std::unique_ptr<CWallet> pwallet(new CWallet(FUZZ_WALLET));
    bool fFirstRun = false;
    const WalletLoadResult result = pwallet->LoadWallet(fFirstRun);
    if (result < WALLET_LOAD_OK || result > WALLET_NEEDS_REWRITE) std::abort();
}
