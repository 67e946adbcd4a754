// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TEST_HISTORY_FIXTURE_H
#define QUORVANE_QT_TEST_HISTORY_FIXTURE_H

// What the history tests, the table benchmarks and the screenshot tool share:
// a best chain of block-index entries without block data, so that depths,
// maturity and sort keys follow chosen heights, and a scratch wallet (no file)
// with builders of the kinds of wallet transactions the history shows.

#include "key.h"
#include "main.h"
#include "script.h"
#include "wallet.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

/** The best chain: entries at heights 0 .. tip, linked and in mapBlockIndex,
 *  with pindexBest and nBestHeight on the tip; stale entries off the chain on
 *  request. Pooled transactions are kept in the memory pool. The destructor
 *  removes all of it and leaves no chain. Takes cs_main inside; one per
 *  process at a time. */
class CFakeChain
{
public:
    explicit CFakeChain(int nTip);
    ~CFakeChain();
    CFakeChain(const CFakeChain&) = delete;
    CFakeChain& operator=(const CFakeChain&) = delete;

    /** Adds nBlocks entries on top of the tip. */
    void Extend(int nBlocks = 1);
    int Tip() const { return static_cast<int>(vIndex.size()) - 1; }
    uint256 Hash(int nHeight) const { return *vIndex.at(nHeight).pBlockHash; }
    /** A new entry of a block off the best chain. */
    uint256 StaleBlock();

    /** Puts tx into the block at nHeight (the merkle path taken as checked). */
    static void Confirm(CMerkleTx& tx, const uint256& hashBlock);
    void Confirm(CMerkleTx& tx, int nHeight) const { Confirm(tx, Hash(nHeight)); }
    /** Puts tx into the memory pool, so that unconfirmed it has depth 0. */
    void Pool(const CTransaction& tx);

private:
    std::deque<CBlockIndex> vIndex;
    std::deque<CBlockIndex> vStale;
    std::set<uint256> setPooled;
    uint32_t nNextSalt = 1;

    CBlockIndex& NewEntry(std::deque<CBlockIndex>& entries);
};

/** A scratch wallet and the transactions of a history. Inserting bypasses the
 *  wallet's notifications: a test announces what it needs. */
class CHistoryWallet
{
public:
    CWallet wallet;

    /** A new key of the wallet, as a pay-to-key-hash script. */
    CScript OwnScript();
    /** A key nobody here holds. */
    static CScript StrangerScript();
    static std::string AddressOf(const CScript& script);

    /** Stores tx received at nRecvTime (also the display time) in mapWallet
     *  and returns the stored record. Takes cs_walletState. */
    CWalletTx& Add(const CTransaction& tx, uint32_t nRecvTime);

    /** Builders of unsigned transactions; nSalt makes ids distinct. */
    static CTransaction Received(const CScript& scriptTo, int64_t nValue, uint32_t nSalt);
    static CTransaction Coinbase(const CScript& scriptTo, int64_t nValue, uint32_t nSalt);
    /** Spends output nOut of txFrom into vout. */
    static CTransaction Spend(const CTransaction& txFrom, uint32_t nOut, const std::vector<CTxOut>& vout);
    /** A coinstake spending output nOut of txFrom into the empty marker and vout. */
    static CTransaction Coinstake(const CTransaction& txFrom, uint32_t nOut, const std::vector<CTxOut>& vout);
};

/** Fills history with nTx confirmed transactions spread over the chain, as a
 *  long-used wallet has them: payments received on 300 own addresses (half of
 *  them labelled), payments sent with change, and coinstakes. The chain must
 *  be at least 2 blocks high. */
void FillLargeHistory(CHistoryWallet& history, CFakeChain& chain, int nTx);

#endif // QUORVANE_QT_TEST_HISTORY_FIXTURE_H
