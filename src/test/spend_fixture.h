// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_SPEND_FIXTURE_H
#define QUORVANE_TEST_SPEND_FIXTURE_H

// A file-backed wallet holding the fixture key, registered with a test-network
// node that was fed the main fixture chain: the coins the payment, staking and
// repair tests and benchmarks spend.

#include "test/chain_fixture.h"
#include "test/wallet_fixture.h"

#include "miner.h"
#include "net.h"
#include "wallet.h"

#include <memory>
#include <stdexcept>
#include <string>

class CSpendFixture
{
public:
    static constexpr const char* WALLET = "wallet.dat";

    explicit CSpendFixture(const std::string& strTag)
    {
        tovdb.Close();
        mapArgs["-flushwallet"] = "0";
        pnode.reset(new CChainFixtureNode(strTag));
        pwallet.reset(new CWallet(WALLET));
        bool fFirstRun;
        CQuietLog quiet;
        if (pwallet->LoadWallet(fFirstRun) != WALLET_LOAD_OK) throw std::runtime_error("wallet not loaded");
        if (!pwallet->AddKey(ChainFixtureKey())) throw std::runtime_error("fixture key not added");
        pwallet->TopUpKeyPool(3);
        RegisterWallet(pwallet.get());
        std::string strFailure;
        if (!ProcessChainFixtureBlocks(ChainFixtureBlocks(CHAIN_FIXTURE_MAIN), &strFailure))
            throw std::runtime_error(strFailure);
    }
    ~CSpendFixture()
    {
        UnregisterWallet(pwallet.get());
        pwallet.reset();
        tovdb.Close();
        {
            HOLD_LOCK(cs_main);
            mempool.clear();
        }
        {
            HOLD_LOCK(cs_mapRelay);
            mapRelay.clear();
        }
        pnode.reset();
    }
    CSpendFixture(const CSpendFixture&) = delete;
    CSpendFixture& operator=(const CSpendFixture&) = delete;

    CWallet& Wallet() { return *pwallet; }
    const std::vector<CBlock>& Blocks() const { return ChainFixtureBlocks(CHAIN_FIXTURE_MAIN); }

    /** The mock clock of block making. It runs forward across the whole
     *  process, as the block signer's memory of its last search does. */
    static void Tick(int64_t nSeconds)
    {
        static int64_t nClock = CChainFixtureNode::FIXTURE_CLOCK + 1000;
        nClock += nSeconds;
        SetMockTime(nClock);
    }

    /** A proof-of-stake template signed by the wallet, searching a minute of
     *  the clock at a time; null when no kernel turns up in 100 minutes. */
    std::unique_ptr<CBlock> StakeBlock()
    {
        CQuietLog quiet;
        for (int nTry = 0; nTry < 100; nTry++) {
            Tick(60);
            int64_t nFees = 0;
            std::unique_ptr<CBlock> pblock(CreateNewBlock(pwallet.get(), true, &nFees));
            if (pblock->SignBlock(*pwallet, nFees)) return pblock;
        }
        return nullptr;
    }

    /** Extends the best chain by a block the wallet stakes. Throws when none
     *  is found or CheckStake refuses it. */
    void StakeNextBlock()
    {
        std::unique_ptr<CBlock> pblock = StakeBlock();
        if (!pblock) throw std::runtime_error("no kernel found");
        CQuietLog quiet;
        if (!CheckStake(pblock.get(), *pwallet)) throw std::runtime_error("staked block refused");
    }

    static bool Relayed(const uint256& hash)
    {
        HOLD_LOCK(cs_mapRelay);
        return mapRelay.count(CInv(INV_TX, hash)) > 0;
    }
    static bool Pooled(const uint256& hash)
    {
        HOLD_LOCK(mempool.cs_pool);
        return mempool.mapPoolTx.count(hash) > 0;
    }

private:
    std::unique_ptr<CChainFixtureNode> pnode;
    std::unique_ptr<CWallet> pwallet;
};

#endif // QUORVANE_TEST_SPEND_FIXTURE_H
