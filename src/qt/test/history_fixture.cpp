// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "history_fixture.h"

#include "base58.h"
#include "hash.h"
#include "sync.h"

#include <stdexcept>

namespace {

// A repeatable hash: the same salt gives the same value in every run and different salts give
// different ones. Blocks and the made-up inputs of received transactions both take theirs from
// here.
uint256 SaltHash(uint32_t nSalt)
{
    const std::string strSalt = "history fixture " + std::to_string(nSalt);
    return Hash(strSalt.begin(), strSalt.end());
}

} // namespace

// Takes over the global chain state, so it refuses to start while a chain is loaded. A tip of 10
// makes eleven entries, heights 0 to 10.
CFakeChain::CFakeChain(int nTip)
{
    HOLD_LOCK(cs_main);
    if (pindexBest != nullptr || !mapBlockIndex.empty()) throw std::runtime_error("a chain is already loaded");
    Extend(nTip + 1);
}

// Removes only the pool and index entries this object added, while its own entries still exist,
// then clears the globals so that another fake chain can be made.
CFakeChain::~CFakeChain()
{
    HOLD_LOCK(cs_main);
    {
        HOLD_LOCK(mempool.cs_pool);
        for (const uint256& hash : setPooled) mempool.mapPoolTx.erase(hash);
    }
    for (const CBlockIndex& index : vIndex) mapBlockIndex.erase(*index.pBlockHash);
    for (const CBlockIndex& index : vStale) mapBlockIndex.erase(*index.pBlockHash);
    pindexBest = nullptr;
    pindexGenesisBlock = nullptr;
    nBestHeight = -1;
    hashBestChain = 0;
}

// The deque matters: adding at its end does not move the earlier entries, so the pointers held by
// the index map and by neighbouring blocks stay good.
CBlockIndex& CFakeChain::NewEntry(std::deque<CBlockIndex>& entries)
{
    entries.emplace_back();
    CBlockIndex& index = entries.back();
    const uint256 hash = SaltHash(nNextSalt);
    nNextSalt++;
    // The entry points at the key stored in the map, which lasts as long as the map entry does.
    index.pBlockHash = &mapBlockIndex.insert(std::make_pair(hash, &index)).first->first;
    return index;
}

void CFakeChain::Extend(int nBlocks)
{
    HOLD_LOCK(cs_main);
    for (int i = 0; i < nBlocks; i++) {
        // Taken before the new entry is added; afterwards back() would be the new block itself.
        CBlockIndex* pprev = vIndex.empty() ? nullptr : &vIndex.back();
        CBlockIndex& index = NewEntry(vIndex);
        index.pprev = pprev;
        index.nHeight = pprev ? pprev->nHeight + 1 : 0;
        // One block a minute: height 10 has the time 1400000600.
        index.nTime = 1400000000 + 60 * index.nHeight;
        if (pprev) pprev->pnext = &index;
    }
    pindexGenesisBlock = &vIndex.front();
    pindexBest = &vIndex.back();
    hashBestChain = *pindexBest->pBlockHash;
    nBestHeight = pindexBest->nHeight;
}

// A block the index knows but the best chain does not contain: it sits on the genesis block, and
// no pnext leads to it.
uint256 CFakeChain::StaleBlock()
{
    HOLD_LOCK(cs_main);
    CBlockIndex& index = NewEntry(vStale);
    index.pprev = &vIndex.front();
    index.nHeight = 1;
    return *index.pBlockHash;
}

void CFakeChain::Confirm(CMerkleTx& tx, const uint256& hashBlock)
{
    tx.hashBlock = hashBlock;
    tx.nIndexInBlock = 0;
    tx.fPathVerified = true;
}

// Puts the transaction straight into the pool's map, without the checks of a normal arrival, and
// notes its hash for the destructor.
void CFakeChain::Pool(const CTransaction& tx)
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(mempool.cs_pool);
    mempool.mapPoolTx[tx.GetHash()] = tx;
    setPooled.insert(tx.GetHash());
}

CScript CHistoryWallet::OwnScript()
{
    CScript script;
    script.SetDestination(wallet.GenerateNewKey().GetID());
    return script;
}

// The key is dropped on return and never reaches the wallet, so outputs to this script are not the
// wallet's.
CScript CHistoryWallet::StrangerScript()
{
    CKey key;
    key.MakeNewKey(true);
    CScript script;
    script.SetDestination(key.GetPubKey().GetID());
    return script;
}

std::string CHistoryWallet::AddressOf(const CScript& script)
{
    CPayDestination dest;
    if (!ExtractDestination(script, dest)) throw std::runtime_error("no destination");
    return CTovrikAddress(dest).ToString();
}

// Adding a transaction again reuses its entry. The cast assigns the transaction part alone and
// leaves the entry's wallet fields as they are.
CWalletTx& CHistoryWallet::Add(const CTransaction& tx, uint32_t nRecvTime)
{
    HOLD_LOCK(wallet.cs_walletState);
    CWalletTx& wtx = wallet.mapWallet[tx.GetHash()];
    static_cast<CTransaction&>(wtx) = tx;
    wtx.BindWallet(&wallet);
    wtx.nRecvTime = nRecvTime;
    return wtx;
}

// The input names an output of no known transaction, so the payment appears to come from outside.
CTransaction CHistoryWallet::Received(const CScript& scriptTo, int64_t nValue, uint32_t nSalt)
{
    CTransaction tx;
    tx.nTime = 1400000000 + nSalt;
    tx.vin.emplace_back(COutPoint(SaltHash(nSalt), 0));
    tx.vout.emplace_back(nValue, scriptTo);
    return tx;
}

// The single input names no previous output, and the salt in its script keeps the hashes of equal
// payments apart.
CTransaction CHistoryWallet::Coinbase(const CScript& scriptTo, int64_t nValue, uint32_t nSalt)
{
    CTransaction tx;
    tx.nTime = 1400000000 + nSalt;
    tx.vin.emplace_back();
    tx.vin[0].scriptSig = CScript() << int64_t(nSalt);
    tx.vout.emplace_back(nValue, scriptTo);
    return tx;
}

CTransaction CHistoryWallet::Spend(const CTransaction& txFrom, uint32_t nOut, const std::vector<CTxOut>& vout)
{
    CTransaction tx;
    tx.nTime = txFrom.nTime + 1;
    tx.vin.emplace_back(COutPoint(txFrom.GetHash(), nOut));
    tx.vout = vout;
    return tx;
}

// The empty first output marks a coinstake, and it moves the caller's outputs up by one: vout[0]
// becomes output 1.
CTransaction CHistoryWallet::Coinstake(const CTransaction& txFrom, uint32_t nOut, const std::vector<CTxOut>& vout)
{
    CTransaction tx = Spend(txFrom, nOut, vout);
    tx.vout.insert(tx.vout.begin(), CTxOut(0, CScript()));
    return tx;
}

void FillLargeHistory(CHistoryWallet& history, CFakeChain& chain, int nTx)
{
    const int nAddresses = 300;
    std::vector<CScript> vOwn;
    for (int i = 0; i < nAddresses; i++) {
        vOwn.push_back(history.OwnScript());
        if (i % 2 == 0) {
            CPayDestination dest;
            ExtractDestination(vOwn.back(), dest);
            history.wallet.SetAddressBookName(dest, "label " + std::to_string(i));
        }
    }
    const CScript scriptStranger = CHistoryWallet::StrangerScript();
    const int nTip = chain.Tip();
    CTransaction txLast;
    for (int i = 0; i < nTx; i++) {
        const uint32_t nSalt = 100000 + i;
        // Heights run from 1 to nTip - 1 and start over: with a tip of 10, i = 9 is at height 1
        // again. The tip must be at least 2.
        const int nHeight = 1 + i % (nTip - 1);
        const CScript& scriptOwn = vOwn[i % nAddresses];
        // Every third transaction is received; the next two spend it.
        CTransaction tx;
        if (i % 3 == 0) {
            tx = CHistoryWallet::Received(scriptOwn, 1000 * UNITS_PER_COIN + i, nSalt);
        } else {
            const CTransaction& txFrom = txLast;
            // Ten cents come off the last output, which is the wallet's own. From 1000 coins, the
            // spend splits 999.90; the coinstake then adds 20 cents and so ends 10 cents above
            // what it spent.
            const int64_t nValue = txFrom.vout.back().nValue - 10 * UNITS_PER_CENT;
            if (i % 3 == 1)
                tx = CHistoryWallet::Spend(txFrom, uint32_t(txFrom.vout.size() - 1),
                                           {CTxOut(nValue / 2, scriptStranger), CTxOut(nValue - nValue / 2, scriptOwn)});
            else
                tx = CHistoryWallet::Coinstake(txFrom, uint32_t(txFrom.vout.size() - 1),
                                               {CTxOut(nValue / 2, scriptOwn), CTxOut(nValue - nValue / 2 + 20 * UNITS_PER_CENT, scriptOwn)});
        }
        // The same time that Extend() gives the block at this height.
        CWalletTx& wtx = history.Add(tx, 1400000000 + 60 * nHeight);
        chain.Confirm(wtx, nHeight);
        // The next round spends this one. Round 0 is a receipt, so the empty starting value is
        // never spent.
        txLast = tx;
    }
}
