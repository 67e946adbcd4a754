// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_TEST_CHAIN_H
#define QUORVANE_TEST_TEST_CHAIN_H

// Chain fixtures shared by the tests.

#include "blockfile.h"
#include "main.h"
#include "script.h"
#include "test/test_util.h"

#include <boost/filesystem.hpp>

#include <string>
#include <vector>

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

#endif // QUORVANE_TEST_TEST_CHAIN_H
