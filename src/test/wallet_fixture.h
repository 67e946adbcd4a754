// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_WALLET_FIXTURE_H
#define QUORVANE_TEST_WALLET_FIXTURE_H

// What the wallet tests, the wallet benchmarks and the wallet fuzz target share:
// a data directory whose database environment is closed on both ends, raw
// access to the records of a wallet file, and a library handle that refuses
// chosen operations, to make a wallet write fail where the file would.

#include "db.h"
#include "hash.h"
#include "key.h"
#include "test/test_util.h"
#include "util.h"
#include "version.h"
#include "wallet.h"
#include "walletdb.h"

#include <db_cxx.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/** A fresh data directory for wallet files. The environment is closed before
 *  and after, and the flush thread is kept from running in the test process
 *  (it would outlive the directory). */
class CWalletTestDir
{
public:
    explicit CWalletTestDir(const std::string& strTag) : dir(strTag)
    {
        tovdb.Close();
        tovdb.fWriteFailed = false; // a failed write of an earlier test is not this one's
        mapArgs["-flushwallet"] = "0";
    }
    ~CWalletTestDir()
    {
        tovdb.Close();
        tovdb.fWriteFailed = false;
    }
    CWalletTestDir(const CWalletTestDir&) = delete;
    CWalletTestDir& operator=(const CWalletTestDir&) = delete;

    const boost::filesystem::path& Path() const { return dir.Path(); }
    boost::filesystem::path FilePath(const std::string& strName) const { return dir.Path() / strName; }
    std::string DebugLog() const { return dir.DebugLog(); }

    /** Closes the environment, as a restart of the process would find it
     *  (the files detached, the logs kept). */
    void Restart() { tovdb.Flush(true); }

private:
    CTempDataDir dir;
};

/** Every record of a wallet file as (key bytes, value bytes), in key order. */
inline std::map<Bytes, Bytes> ReadWalletRecords(const std::string& strFile)
{
    std::map<Bytes, Bytes> mapRecords;
    CWalletDB walletdb(strFile, "r");
    Dbc* pcursor = walletdb.OpenCursor();
    if (!pcursor) throw std::runtime_error("no cursor on " + strFile);
    while (true) {
        CDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        if (walletdb.ReadAtCursor(pcursor, ssKey, ssValue) != 0) break;
        mapRecords[StreamBytes(ssKey)] = StreamBytes(ssValue);
    }
    pcursor->close();
    return mapRecords;
}

/** obj serialized for disk by this client's version. */
template <typename T>
Bytes DiskBytes(const T& obj)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << obj;
    return StreamBytes(ss);
}

/** The serialized key of a record: its type, then its key fields. */
template <typename... Ts>
Bytes RecordKey(const Ts&... fields)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    int dummy[] = {0, ((void)(ss << fields), 0)...};
    (void)dummy;
    return StreamBytes(ss);
}

/** Writes raw bytes as a record, bypassing every accessor. */
inline bool WriteRawRecord(const std::string& strFile, const Bytes& vchKey, const Bytes& vchValue)
{
    CWalletDB walletdb(strFile, "cr+");
    CDataStream ssKey(vchKey, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    CDataStream ssValue(vchValue, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    return walletdb.Write(CFlatData(&ssKey[0], &ssKey[0] + ssKey.size()), CFlatData(&ssValue[0], &ssValue[0] + ssValue.size()));
}

/** A library handle that fails the chosen operations with EACCES, as a full or
 *  read-only disk would, and passes the others through. */
class CRefusingDb : public Db
{
public:
    bool fRefusePut = false;
    bool fRefuseDel = false;
    int nPutsBeforeRefusal = -1; // from 0 down to 0: puts pass, then all are refused
    bool fKillAtRefusal = false;  // the first refusal kills the process instead: a crash at that write

    explicit CRefusingDb(DbEnv* penv) : Db(penv, DB_CXX_NO_EXCEPTIONS) {}
    int put(DbTxn* ptxn, Dbt* key, Dbt* data, u_int32_t flags) override
    {
        if (nPutsBeforeRefusal == 0 && fKillAtRefusal) raise(SIGKILL);
        if (nPutsBeforeRefusal == 0) return EACCES;
        if (nPutsBeforeRefusal > 0) nPutsBeforeRefusal--;
        return fRefusePut ? EACCES : Db::put(ptxn, key, data, flags);
    }
    int del(DbTxn* ptxn, Dbt* key, u_int32_t flags) override { return fRefuseDel ? EACCES : Db::del(ptxn, key, flags); }
};

/** Replaces the cached library handle of strFile (opened first when needed)
 *  with a refusing one, which the environment then owns and closes. */
inline CRefusingDb* InstallRefusingDb(const std::string& strFile)
{
    { CWalletDB walletdb(strFile, "cr+"); }
    HOLD_LOCK(tovdb.cs_dbEnvFiles);
    tovdb.CloseDb(strFile);
    CRefusingDb* pdb = new CRefusingDb(tovdb.dbenv.get());
    if (pdb->open(nullptr, strFile.c_str(), "main", DB_BTREE, DB_THREAD, 0) != 0) {
        pdb->close(0);
        delete pdb;
        throw std::runtime_error("cannot reopen " + strFile);
    }
    tovdb.mapOpenDb[strFile] = pdb;
    return pdb;
}

// The key, label and payment of step nStep of a test that writes numbered
// steps and later looks for the ones acknowledged: the same in every process
// that makes or checks them.
inline CKey StepKey(int nStep)
{
    const std::string strLabel = strprintf("wallet test key %d", nStep);
    const uint256 hashSecret = Hash(strLabel.begin(), strLabel.end());
    CKey key;
    if (!key.SetSecret(CSecret(hashSecret.begin(), hashSecret.end()), true)) throw std::runtime_error("bad secret");
    return key;
}

inline std::string StepLabel(int nStep) { return strprintf("label %d", nStep); }

inline CWalletTx StepTx(const CWallet* pwallet, int nStep)
{
    CWalletTx wtx(pwallet);
    wtx.nTime = 1500000000 + nStep;
    wtx.vin.emplace_back(COutPoint(uint256(static_cast<uint64_t>(1000000 + nStep)), 0));
    CScript script;
    script.SetDestination(StepKey(nStep).GetPubKey().GetID());
    wtx.vout.emplace_back(1000 + nStep, script);
    return wtx;
}

#endif // QUORVANE_TEST_WALLET_FIXTURE_H
