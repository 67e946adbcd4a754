// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_TEST_CHAIN_H
#define QUORVANE_TEST_TEST_CHAIN_H

// Chain fixtures shared by the tests.

#include "blockfile.h"
#include "main.h"
#include "script.h"
#include "util.h"

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

/** A fresh data directory for the lifetime of the object: -datadir points at it,
 *  the cached data directories and the block-file append position are reset on
 *  entry and on exit, and the folder is removed afterwards. Close databases that
 *  live in it before it goes. Throws std::runtime_error when no folder can be made. */
class CTempDataDir
{
public:
    explicit CTempDataDir(const std::string& strTag)
    {
        std::string strTemplate =
            (boost::filesystem::temp_directory_path() / ("quorvane-" + strTag + "-XXXXXX")).string();
        if (!mkdtemp(&strTemplate[0])) throw std::runtime_error("cannot create " + strTemplate);
        path = strTemplate;
        mapArgs["-datadir"] = path.string();
        ClearDatadirCache();
        ResetAppendBlockFile();
    }
    ~CTempDataDir()
    {
        mapArgs.erase("-datadir");
        ClearDatadirCache();
        ResetAppendBlockFile();
        boost::system::error_code ec;
        boost::filesystem::remove_all(path, ec);
    }
    CTempDataDir(const CTempDataDir&) = delete;
    CTempDataDir& operator=(const CTempDataDir&) = delete;

    const boost::filesystem::path& Path() const { return path; }

private:
    boost::filesystem::path path;
};

/** The genesis block of the main or the test network, built field by field from
 *  its published form: one coinbase carrying the launch text, nonce mined once. */
inline CBlock GenesisBlockForTest(bool fTestNetwork)
{
    CTransaction tx;
    tx.nVersion = 1;
    tx.nTime = 1448956800;
    tx.nLockTime = 0;
    tx.vin.resize(1);
    const std::string strText = "QRV to the tree top!";
    std::vector<unsigned char> vchScript = {0x00, 0x01, 0x2A, 0x14};
    vchScript.insert(vchScript.end(), strText.begin(), strText.end());
    tx.vin[0].scriptSig = CScript(vchScript.begin(), vchScript.end());
    tx.vout.assign(1, CTxOut(0, CScript()));

    CBlock block;
    block.nVersion = 1;
    block.hashPrevBlock = 0;
    block.vtx.push_back(tx);
    block.hashMerkleRoot = tx.GetHash();
    block.nTime = 1448956800;
    block.nBits = fTestNetwork ? 0x1f00ffff : 0x1e0fffff;
    block.nNonce = fTestNetwork ? 7579 : 1762715;
    return block;
}

/** Runs fn with the log sent to standard output and returns what it logged. */
template <typename Fn>
std::string CaptureLog(Fn fn)
{
    fPrintToConsole = true;
    testing::internal::CaptureStdout();
    fn();
    std::string strLog = testing::internal::GetCapturedStdout();
    fPrintToConsole = false;
    return strLog;
}

#endif // QUORVANE_TEST_TEST_CHAIN_H
