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

#include <boost/filesystem.hpp>

#include <cstdlib>
#include <ios>
#include <memory>
#include <utility>
#include <vector>

namespace {

const char* const FUZZ_WALLET = "fuzz.dat";

// One data directory and environment for the whole run.
const CTempDataDir& FuzzDataDir()
{
    static CTempDataDir* pdir = [] {
        fPrintToDebugger = true; // keep the loader's lines out of debug.log
        mapArgs["-flushwallet"] = "0";
        mapArgs["-dbcache"] = "1"; // the environment opens once per input
        return new CTempDataDir("fuzz-wallet");
    }();
    return *pdir;
}

void RemoveFuzzWallet()
{
    HOLD_LOCK(tovdb.cs_dbEnvFiles);
    tovdb.CloseDb(FUZZ_WALLET);
    tovdb.mapFileUseCount.erase(FUZZ_WALLET);
    if (tovdb.fEnvOpen) tovdb.dbenv->dbremove(nullptr, FUZZ_WALLET, nullptr, DB_AUTO_COMMIT);
    boost::system::error_code ec;
    boost::filesystem::remove(FuzzDataDir().Path() / FUZZ_WALLET, ec);
}

} // namespace

FUZZ_TARGET(wallet_load)
{
    FuzzDataDir();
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

    RemoveFuzzWallet();
    {
        CWalletDB db(FUZZ_WALLET, "cr+");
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
    pwallet.reset();
    RemoveFuzzWallet();
    // The environment's cache would carry this input's pages into the next.
    tovdb.Close();
}
