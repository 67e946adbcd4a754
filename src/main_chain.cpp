// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// Block validation and the best chain: the checks a block passes by itself, its
// connection to the transaction index, its entry in the block tree, the choice of
// the best chain with reorganisation, the rules that need the parent, and block
// processing with the orphan-block pool. Everything here runs under cs_main.

#include "main.h"

#include "base58.h"
#include "blockfile.h"
#include "checkpoints.h"
#include "endpoints.h"
#include "heldlog.h"
#include "kernel.h"
#include "key.h"
#include "loglimit.h"
#include "main_orphans.h"
#include "net.h"
#include "scriptcheck.h"
#include "txdb-leveldb.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"
#include "wallet.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <set>

namespace {

// Ten minutes, in seconds. CheckBlock uses it to bound a block's time against the adjusted clock
// and against its coinbase, and AcceptBlock to bound how far a block's time may lie before its
// parent's.
const int64_t MAX_CLOCK_DRIFT = 10 * 60;
// Odd, so that a full span has one middle entry: GetMedianTimePast sorts 11 times and takes index
// 5.
const int MEDIAN_TIME_SPAN = 11;
// How far below a peer's reported start height the chain may still be when AcceptBlock begins to
// announce new tips to that peer.
const int RELAY_HORIZON = 2000;
const int OBSOLETE_VERSION_WINDOW = 100;
// A bare majority of the window of 100 blocks: 51 newer-version blocks raise the obsolete warning,
// while 50 only produce a log line.
const int OBSOLETE_VERSION_WARN = 51;

std::string ShortHex(const uint256& hash, size_t nChars) { return hash.GetHex().substr(0, nChars); }

// A block's own trust: its chain trust minus its parent's (the whole chain trust
// at the genesis block, or when the parent is not known).
uint64_t OwnTrustLow64(const CBlockIndex* pindex)
{
    // The subtraction is done at full width and cut down afterwards, so the result is the low 64
    // bits of the difference. It is used in log lines only, never to compare chains.
    uint256 nTrust = pindex->nCumulativeTrust;
    if (pindex->pprev) nTrust -= pindex->pprev->nCumulativeTrust;
    return nTrust.Low64();
}

std::string TrustText(const uint256& nTrust) { return CBigNum(nTrust).ToString(); }

// The script that pushes nHeight as a script number, which every coinbase input
// script must begin with.
CScript HeightScript(int nHeight)
{
    CScript script;
    script << nHeight;
    return script;
}

} // namespace

// ---------------------------------------------------------------------------
// Developer fund

const std::string& GetDevFundAddress()
{
    // Both settings are read once, on the first call, and kept for the life of the process. The
    // choice between them is made on each call, so it follows fTestNet.
    static const std::string strMain = GetEndpointSetting(ENDPOINT_DEVFUND_ADDRESS).pszMain;
    static const std::string strTest = GetEndpointSetting(ENDPOINT_DEVFUND_ADDRESS).pszTest;
    return fTestNet ? strTest : strMain;
}

// ConnectBlock compares the second coinbase output with this script for exact equality, so a
// proof-of-work coinbase must carry the same script form, not merely one that pays the same key.
CScript GetDevFundScript()
{
    CScript script;
    script.SetDestination(CTovrikAddress(GetDevFundAddress()).GetDestination());
    return script;
}

// ---------------------------------------------------------------------------
// Checks that need nothing but the block

uint256 CBlock::BuildMerkleTree() const
{
    // The ids become the first vtx.size() entries, in block order, and CompleteMerkleTree appends
    // the upper levels behind them. CheckBlock fills the same leaves itself instead of calling
    // this, to avoid hashing the transactions twice.
    vMerkleTree.clear();
    vMerkleTree.reserve(2 * vtx.size() + 16);
    for (const CTransaction& tx : vtx) vMerkleTree.push_back(tx.GetHash());
    return CompleteMerkleTree();
}

// Expects vMerkleTree to hold exactly the leaves. Each level is appended after the one below it
// and j marks where the current level starts. With 3 transactions the leaves are entries 0 to 2,
// the next level is entries 3 and 4, and the root is entry 5. An empty tree gives zero.
uint256 CBlock::CompleteMerkleTree() const
{
    size_t j = 0;
    for (size_t nSize = vtx.size(); nSize > 1; nSize = (nSize + 1) / 2) {
        for (size_t i = 0; i < nSize; i += 2) {
            // On a level of odd size the last node is paired with itself: with nSize 3 and i 2, i2
            // is min(3, 2) = 2.
            size_t i2 = std::min(i + 1, nSize - 1);
            vMerkleTree.push_back(Hash(vMerkleTree[j + i].begin(), vMerkleTree[j + i].end(),
                                       vMerkleTree[j + i2].begin(), vMerkleTree[j + i2].end()));
        }
        j += nSize;
    }
    return vMerkleTree.empty() ? uint256(0) : vMerkleTree.back();
}

unsigned int CBlock::GetStakeEntropyBit() const
{
    // The lowest bit of the block hash. AddToBlockIndex keeps it in the entry as the
    // BLOCK_STAKE_ENTROPY flag.
    unsigned int nEntropyBit = static_cast<unsigned int>(GetHash().Low64() & 1);
    if (fDebug && GetBoolArg("-printstakemodifier"))
        OutputDebugStringF("GetStakeEntropyBit: hashBlock=%s nEntropyBit=%u\n", GetHash().GetHex().c_str(),
                           nEntropyBit);
    return nEntropyBit;
}

// Sums the coin age of the transactions, read through a read-only index handle. If one of them
// cannot be worked out the call returns false, and nCoinAge then holds only a partial sum that
// must not be used.
bool CBlock::GetCoinAge(uint64_t& nCoinAge) const
{
    AssertLockHeld(cs_main);
    nCoinAge = 0;
    CTxDB txdb("r");
    for (const CTransaction& tx : vtx) {
        uint64_t nTxCoinAge;
        if (!tx.GetCoinAge(txdb, nTxCoinAge)) return false;
        nCoinAge += nTxCoinAge;
    }
    // A successful result is at least 1, so a block whose transactions add no age still counts for
    // something.
    if (nCoinAge == 0) nCoinAge = 1;
    if (fDebug && GetBoolArg("-printcoinage"))
        OutputDebugStringF("block coin age total nCoinDays=%lld\n", static_cast<long long>(nCoinAge));
    return true;
}

bool CBlock::CheckBlockSignature() const
{
    // A proof-of-work block carries no signature, and one that has signature bytes is refused. For
    // proof of stake the key comes from the second output of the coinstake, which must be a plain
    // pay-to-public-key script, because the key itself has to be readable there.
    if (IsProofOfWork()) return vchBlockSig.empty();

    std::vector<valtype> vSolutions;
    txnouttype whichType;
    const CTxOut& txout = vtx[1].vout[1];
    if (!Solver(txout.scriptPubKey, whichType, vSolutions)) return false;
    if (whichType != TX_PUBKEY) return false;
    CKey key;
    if (!key.SetPubKey(CPubKey(vSolutions[0]))) return false;
    if (vchBlockSig.empty()) return false;
    return key.Verify(GetHash(), vchBlockSig);
}

bool CBlock::CheckBlock(bool fCheckPOW, bool fCheckMerkleRoot, bool fCheckSig) const
{
    // The checks that need no parent. Failures that earn the sender a score go through Misbehave
    // with the points to add. The last step also leaves vMerkleTree filled when fCheckMerkleRoot
    // is set, which ConnectTransactions relies on.
    AssertLockHeld(cs_main);
    if (pindexBest != nullptr && nBestHeight >= 2) nCoinbaseMaturity = 50;

    // The transaction count is compared first because it costs nothing: a count above the byte
    // limit cannot fit, and the block is then not serialized just to be measured.
    if (vtx.empty() || vtx.size() > MAX_BLOCK_SIZE ||
        ::GetSerializeSize(*this, SERTYPE_NETWORK, PROTOCOL_VERSION) > MAX_BLOCK_SIZE)
        return Misbehave(100, error("CheckBlock() : size limits failed"));

    if (fCheckPOW && IsProofOfWork() && !CheckProofOfWork(GetHash(), nBits))
        return Misbehave(50, error("CheckBlock() : proof of work failed"));

    // Judged against this node's adjusted time, so the same block can pass later. It is refused
    // without a score, unlike the checks around it.
    if (GetBlockTime() > GetAdjustedTime() + MAX_CLOCK_DRIFT)
        return error("CheckBlock() : block timestamp too far in the future");

    if (!vtx[0].IsCoinBase()) return Misbehave(100, error("CheckBlock() : first tx is not coinbase"));
    for (size_t i = 1; i < vtx.size(); i++)
        if (vtx[i].IsCoinBase()) return Misbehave(100, error("CheckBlock() : more than one coinbase"));

    // The block may be at most ten minutes later than its coinbase. With a coinbase time of 10000,
    // a block time of 10600 passes and 10601 is refused. The transaction loop below sets the other
    // bound: no transaction may be later than the block.
    if (GetBlockTime() > static_cast<int64_t>(vtx[0].nTime) + MAX_CLOCK_DRIFT)
        return Misbehave(50, error("CheckBlock() : coinbase timestamp is too early"));

    if (IsProofOfStake()) {
        // In a proof-of-stake block the reward is paid by the coinstake in vtx[1], so the coinbase
        // must be an empty shell of exactly two empty outputs.
        if (vtx[0].vout.size() != 2 || !vtx[0].vout[0].IsEmpty() || !vtx[0].vout[1].IsEmpty())
            return error("CheckBlock() : coinbase output not empty for proof-of-stake block");
        for (size_t i = 2; i < vtx.size(); i++)
            if (vtx[i].IsCoinStake()) return Misbehave(100, error("CheckBlock() : more than one coinstake"));
        if (!CheckCoinStakeTimestamp(GetBlockTime(), static_cast<int64_t>(vtx[1].nTime)))
            return Misbehave(50, error("CheckBlock() : coinstake timestamp violation nTimeBlock=%lld nTimeTx=%u",
                                       static_cast<long long>(GetBlockTime()), vtx[1].nTime));
        // ConnectBlock passes fCheckSig as false, while ProcessBlock and StoredBlockSound pass
        // true, so the signature is verified on arrival and when a stored block is tested again.
        if (fCheckSig && !CheckBlockSignature())
            return Misbehave(100, error("CheckBlock() : bad proof-of-stake block signature"));
    }

    for (const CTransaction& tx : vtx) {
        if (!tx.CheckTransaction()) return Misbehave(tx.nMisbehaviour, error("CheckBlock() : CheckTransaction failed"));
        if (GetBlockTime() < static_cast<int64_t>(tx.nTime))
            return Misbehave(50, error("CheckBlock() : block timestamp earlier than transaction timestamp"));
    }

    // Each transaction is hashed once, for the duplicate check and the root.
    std::vector<uint256> vTxHash;
    // Room for the whole merkle tree, since this vector becomes vMerkleTree further down and the
    // upper levels are appended to it.
    vTxHash.reserve(2 * vtx.size() + 16);
    for (const CTransaction& tx : vtx) vTxHash.push_back(tx.GetHash());
    // Sorting brings equal ids next to each other. It is done on a copy because vTxHash must keep
    // block order to serve as the leaves of the tree.
    std::vector<uint256> vSorted(vTxHash);
    std::sort(vSorted.begin(), vSorted.end());
    // The merkle root alone does not rule out repeats: an odd last leaf is paired with itself, so
    // the lists A, B, C and A, B, C, C have the same root. Without this check a block could be
    // altered that way and keep its hash.
    if (std::adjacent_find(vSorted.begin(), vSorted.end()) != vSorted.end())
        return Misbehave(100, error("CheckBlock() : duplicate transaction"));

    // Counts only what the scripts show by themselves. ConnectTransactions counts again and adds
    // the pay-to-script-hash operations, which need the spent outputs, against the same limit.
    unsigned int nSigOps = 0;
    for (const CTransaction& tx : vtx) nSigOps += tx.GetLegacySigOpCount();
    if (nSigOps > MAX_BLOCK_SIGOPS) return Misbehave(100, error("CheckBlock() : out-of-bounds SigOpCount"));

    if (fCheckMerkleRoot) {
        // The ids are moved, not copied, so vTxHash must not be used after this. Without
        // fCheckMerkleRoot the block's vMerkleTree is left as it was.
        vMerkleTree = std::move(vTxHash);
        if (hashMerkleRoot != CompleteMerkleTree()) return Misbehave(100, error("CheckBlock() : hashMerkleRoot mismatch"));
    }

    return true;
}

int64_t CBlockIndex::GetMedianTimePast() const
{
    // Takes this block and up to ten ancestors. Near the genesis block there are fewer: with 4
    // times the result is index 2, the upper of the two middle ones. This block is counted, so the
    // list is never empty.
    std::vector<int64_t> vTimes;
    const CBlockIndex* pindex = this;
    for (int i = 0; i < MEDIAN_TIME_SPAN && pindex; i++, pindex = pindex->pprev) vTimes.push_back(pindex->GetBlockTime());
    std::sort(vTimes.begin(), vTimes.end());
    return vTimes[vTimes.size() / 2];
}

bool CBlockIndex::IsSuperMajority(int minVersion, const CBlockIndex* pstart, unsigned int nRequired,
                                  unsigned int nToCheck)
{
    unsigned int nFound = 0;
    // Walks back from pstart, that block included, and stops as soon as the result is settled, the
    // window is used up or the chain ends. A chain shorter than nRequired can only give false when
    // nRequired is above zero.
    for (unsigned int i = 0; i < nToCheck && nFound < nRequired && pstart != nullptr; i++) {
        if (pstart->nVersion >= minVersion) ++nFound;
        pstart = pstart->pprev;
    }
    return nFound >= nRequired;
}

// ---------------------------------------------------------------------------
// Connection and disconnection

namespace {

// What the transactions of a block add up to while they are connected.
struct CConnectTotals {
    // The new index entries by transaction id, held in memory until the whole block has passed.
    // ConnectBlock writes them out afterwards, and later transactions of the same block find the
    // outputs of earlier ones here.
    std::map<uint256, CTxIndex> mapQueuedChanges;
    // nFees leaves the coinstake out, and nStakeReward is that transaction's outputs minus its
    // inputs. The coinbase adds to nValueOut only.
    int64_t nFees = 0, nValueIn = 0, nValueOut = 0, nStakeReward = 0;
};

// The transaction steps of ConnectBlock, in block order. Inside an open
// CScriptCheckBatch the signature checks go into it, and a true result holds
// only once the batch has passed.
bool ConnectTransactions(const CBlock& block, CTxDB& txdb, CBlockIndex* pindex, CConnectTotals& totals)
{
    // CheckBlock with the merkle root check left the transaction ids as the
    // leaves of the tree.
    assert(block.vMerkleTree.size() >= block.vtx.size());
    size_t nTx = 0;
    // Position of the first transaction in the block file: the 80-byte header and the transaction
    // count come before it. For a block at 1000 with 3 transactions the count takes one byte, so
    // the first starts at 1081; if it is 200 bytes long, the second starts at 1281.
    unsigned int nTxPos = pindex->nBlockPos + 80 + GetSizeOfCompactSize(block.vtx.size());
    std::map<uint256, CTxIndex>& mapQueuedChanges = totals.mapQueuedChanges;
    CBlockTxCache cacheTx(mapQueuedChanges);
    unsigned int nSigOps = 0;

    for (const CTransaction& tx : block.vtx) {
        const uint256& hashTx = block.vMerkleTree[nTx++];

        // A transaction may repeat an earlier id only once all of its outputs are spent.
        CTxIndex txindexOld;
        if (txdb.ReadTxIndex(hashTx, txindexOld)) {
            // A null position marks an output that is still unspent. Letting the new transaction
            // replace that index entry would lose the output, so the block is refused.
            for (const CDiskTxPos& pos : txindexOld.vSpent)
                if (pos.IsNull()) return false;
        }

        nSigOps += tx.GetLegacySigOpCount();
        if (nSigOps > MAX_BLOCK_SIGOPS) return block.Misbehave(100, error("ConnectBlock() : too many sigops"));

        CDiskTxPos posThisTx(pindex->nFile, pindex->nBlockPos, nTxPos);
        // Advanced for each transaction, the coinbase included, and after posThisTx is built. The
        // size must be the one the file uses, hence SERTYPE_DISK, or the positions of all later
        // transactions would be off.
        nTxPos += ::GetSerializeSize(tx, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);

        if (tx.IsCoinBase()) {
            totals.nValueOut += tx.GetValueOut();
        } else {
            PrevTxMap mapInputs;
            bool fInvalid;
            if (!tx.FetchInputs(txdb, mapQueuedChanges, true, false, mapInputs, fInvalid, &cacheTx))
                return block.Misbehave(tx.nMisbehaviour, false);
            // Possible only now that the spent outputs have been fetched. The running total spans
            // the whole block, so the limit is tested again after this addition.
            nSigOps += tx.GetP2SHSigOpCount(mapInputs);
            if (nSigOps > MAX_BLOCK_SIGOPS) return block.Misbehave(100, error("ConnectBlock() : too many sigops"));

            // The sums are taken before ConnectInputs, because mapInputs is moved into that call
            // and may not be read afterwards.
            const int64_t nTxValueIn = tx.GetValueIn(mapInputs);
            const int64_t nTxValueOut = tx.GetValueOut();
            totals.nValueIn += nTxValueIn;
            totals.nValueOut += nTxValueOut;
            if (tx.IsCoinStake())
                totals.nStakeReward = nTxValueOut - nTxValueIn;
            else
                totals.nFees += nTxValueIn - nTxValueOut;

            if (!tx.ConnectInputs(txdb, std::move(mapInputs), mapQueuedChanges, posThisTx, pindex, true, false,
                                  &cacheTx))
                return block.Misbehave(tx.nMisbehaviour, false);
        }
        // Entered once the transaction itself is connected, so a later transaction in the block
        // can spend its outputs, but neither it nor an earlier one can.
        mapQueuedChanges[hashTx] = CTxIndex(posThisTx, tx.vout.size());
    }
    return true;
}

// ConnectTransactions with the signatures checked on the worker pool. When a
// check fails there, which refusal the one-thread order gives first is not
// known (a later rule may have refused meanwhile), so the pass leaves no trace
// (log lines, scores) and the transactions are connected again on this thread
// alone: the refusal, its score and its log line are always those of the
// serial order.
bool ConnectTransactionsChecked(const CBlock& block, CTxDB& txdb, CBlockIndex* pindex, CConnectTotals& totals)
{
    if (ScriptCheckThreads() > 1 && block.vtx.size() > 1) {
        // Index 0 is the score of the block and index i + 1 that of transaction i, so a failed
        // pass can be rolled back exactly.
        std::vector<int> vScores;
        vScores.reserve(block.vtx.size() + 1);
        vScores.push_back(block.nMisbehaviour);
        for (const CTransaction& tx : block.vtx) vScores.push_back(tx.nMisbehaviour);

        {
            // This inner scope matters: the batch must be gone before ConnectTransactions runs
            // again below, or the signature checks of the second run would be queued as well
            // instead of being decided on this thread.
            CScriptCheckBatch batch;
            CHeldLog heldLog;
            const bool fConnected = ConnectTransactions(block, txdb, pindex, totals);
            // Wait comes after the pass even when the pass returned false. If all queued
            // signatures hold, a refusal found by the pass is the one the serial order would give
            // too, and it is returned without a second run.
            if (batch.Wait()) return fConnected; // the held lines are written now
            heldLog.Discard();
        }
        block.nMisbehaviour = vScores[0];
        for (size_t i = 0; i < block.vtx.size(); i++) block.vtx[i].nMisbehaviour = vScores[i + 1];
        // Starts the second run from empty totals. Otherwise fees and values would be counted
        // twice and the queued entries of the failed pass would look like earlier transactions of
        // this block.
        totals = CConnectTotals();
    }
    return ConnectTransactions(block, txdb, pindex, totals);
}

} // namespace

// Checks the block against its inputs and queues the index changes in txdb. It neither opens nor
// commits a batch: the caller does, and on false it must discard the batch. The pnext links in
// memory also belong to the caller, after the commit.
bool CBlock::ConnectBlock(CTxDB& txdb, CBlockIndex* pindex, bool fJustCheck)
{
    AssertLockHeld(cs_main);
    (void)fJustCheck;
    // The merkle root check has to be on here, since it leaves the transaction ids in vMerkleTree
    // for ConnectTransactions. The block signature is left to the checks made on arrival.
    if (!CheckBlock(true, true, false)) return false;

    CConnectTotals totals;
    if (!ConnectTransactionsChecked(*this, txdb, pindex, totals)) return false;
    std::map<uint256, CTxIndex>& mapQueuedChanges = totals.mapQueuedChanges;
    const int64_t nFees = totals.nFees, nValueIn = totals.nValueIn, nValueOut = totals.nValueOut,
                  nStakeReward = totals.nStakeReward;

    if (IsProofOfWork()) {
        // The fees are handed to the reward calculation, and the coinbase may claim less than the
        // result but not more. It must also have a second output that pays at least devCoin to the
        // developer fund script.
        const int64_t nReward = GetProofOfWorkReward(nFees);
        const int64_t nCoinbaseOut = vtx[0].GetValueOut();
        if (nCoinbaseOut > nReward)
            return Misbehave(50, error("ConnectBlock() : coinbase reward exceeded (actual=%lld vs calculated=%lld)",
                                       static_cast<long long>(nCoinbaseOut), static_cast<long long>(nReward)));
        if (vtx[0].vout.size() < 2 || vtx[0].vout[1].scriptPubKey != GetDevFundScript())
            return error("ConnectBlock() : coinbase does not pay to the dev address)");
        if (vtx[0].vout[1].nValue < devCoin)
            return error("ConnectBlock() : coinbase does not pay enough to dev addresss");
    } else {
        uint64_t nCoinAge;
        if (!vtx[1].GetCoinAge(txdb, nCoinAge))
            return error("ConnectBlock() : %s unable to get coin age for coinstake",
                         ShortHex(vtx[1].GetHash(), 10).c_str());
        // The limit depends on the coin age the coinstake spends and on the fees of the other
        // transactions. It is compared with what the coinstake pays out beyond its own inputs.
        const int64_t nCalculatedStakeReward = GetProofOfStakeReward(static_cast<int64_t>(nCoinAge), nFees);
        if (nStakeReward > nCalculatedStakeReward)
            return Misbehave(100, error("ConnectBlock() : coinstake pays too much(actual=%lld vs calculated=%lld)",
                                        static_cast<long long>(nStakeReward),
                                        static_cast<long long>(nCalculatedStakeReward)));
    }

    // Fees are already missing from the outputs, so they are added back to give what the block
    // creates. If one transaction spends 10, pays out 9 and leaves a fee of 1, and the coinbase
    // pays 51, then nMint is 60 - 10 + 1 = 51, while the money supply grows by 60 - 10 = 50.
    pindex->nMint = nValueOut - nValueIn + nFees;
    pindex->nMoneySupply = (pindex->pprev ? pindex->pprev->nMoneySupply : 0) + nValueOut - nValueIn;
    // Written after the two sums above are set, so that the stored record carries them.
    if (!txdb.WriteBlockIndex(CDiskBlockIndex(pindex))) return error("Connect() : WriteBlockIndex for pindex failed");

    // std::map iterates in ascending id order.
    for (const std::pair<const uint256, CTxIndex>& change : mapQueuedChanges)
        if (!txdb.UpdateTxIndex(change.first, change.second)) return error("ConnectBlock() : UpdateTxIndex failed");

    // The forward link is changed in a copy that goes to the database. The parent entry in memory
    // keeps its old pnext until the batch has been committed.
    if (pindex->pprev) {
        CDiskBlockIndex blockindexPrev(pindex->pprev);
        blockindexPrev.hashNextBlock = pindex->GetBlockHash();
        if (!txdb.WriteBlockIndex(blockindexPrev)) return error("ConnectBlock() : WriteBlockIndex failed");
    }
    return true;
}

bool CBlock::DisconnectBlock(CTxDB& txdb, CBlockIndex* pindex)
{
    AssertLockHeld(cs_main);
    // Last transaction first: one may spend an output of an earlier one in the same block, and
    // that spend has to be undone while the earlier transaction is still in the index.
    for (std::vector<CTransaction>::reverse_iterator it = vtx.rbegin(); it != vtx.rend(); ++it)
        if (!it->DisconnectInputs(txdb)) return false;

    if (pindex->pprev) {
        CDiskBlockIndex blockindexPrev(pindex->pprev);
        blockindexPrev.hashNextBlock = 0;
        if (!txdb.WriteBlockIndex(blockindexPrev)) return error("DisconnectBlock() : WriteBlockIndex failed");
    }
    return true;
}

// Wallet notifications follow a committed batch only: a discarded one never
// happened as far as the wallets are concerned.
static void NotifyWalletsConnected(const CBlock& block)
{
    for (const CTransaction& tx : block.vtx) SyncWithWallets(tx, &block, true);
}

static void NotifyWalletsDisconnected(const CBlock& block)
{
    // A null block pointer is passed here, where the connecting counterpart passes the block:
    // after a disconnect the transaction belongs to no block.
    for (const CTransaction& tx : block.vtx) SyncWithWallets(tx, nullptr, false, false);
}

// ---------------------------------------------------------------------------
// Blocks whose stored data is damaged

namespace {

// Whether the block of pindex and the blocks it builds on down to the best
// chain all have usable data.
bool BranchNeedsBlockAgain(const CBlockIndex* pindex)
{
    // True as soon as one block on the way down is in setBlocksNeeded. The walk ends at the first
    // block of the best chain, which is not looked up itself. The empty set, answered first, saves
    // the walk.
    if (setBlocksNeeded.empty()) return false;
    for (; pindex && !pindex->IsInMainChain(); pindex = pindex->pprev)
        if (setBlocksNeeded.count(pindex)) return true;
    return false;
}

// The stored block of pindex reads back as the block its entry names and
// passes the checks it passed when it came, its signature included.
bool StoredBlockSound(const CBlockIndex* pindex)
{
    CBlock block;
    // The read comes first and its failure ends the test. All three switches are on, so the merkle
    // root ties the stored transactions to the header.
    return block.ReadFromDisk(pindex) && block.CheckBlock(true, true, true);
}

// The warning of a damaged stored block: the log, getinfo's errors and the
// window's status text name its file and height and the tip it leaves.
void WarnDamagedBlock(const CBlockIndex* pindexDamaged)
{
    CLogLimitScope noLimit(nullptr);
    // The text uses nBestHeight as it stands, so the tip must already have been moved when this is
    // called, as CutBestChain does.
    const std::string strWarning = strprintf(
        _("Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from "
          "there on have been fetched again from peers.")
            .c_str(),
        pindexDamaged->nHeight, BlockFilePath(pindexDamaged->nFile).string().c_str(), nBestHeight.load());
    OutputDebugStringF("*** %s\n", strWarning.c_str());
    SetMiscWarning(strWarning);
}

} // namespace

bool NeedsBlockAgain(const CBlockIndex* pindex)
{
    AssertLockHeld(cs_main);
    // Membership in the set means that the entry stays in the tree while its stored data has to
    // come again. AcceptBlock and ProcessBlock then let a block through that they would otherwise
    // refuse as already known.
    return setBlocksNeeded.count(pindex) > 0;
}

// ---------------------------------------------------------------------------
// Best chain and reorganisation

void InvalidChainFound(CBlockIndex* pindexNew)
{
    AssertLockHeld(cs_main);
    // Only a branch with more trust than any recorded so far is stored. The record goes through a
    // handle of its own, and both callers have discarded their batch before they come here, so it
    // is not lost with that batch.
    if (pindexNew->nCumulativeTrust > nBestInvalidTrust) {
        nBestInvalidTrust = pindexNew->nCumulativeTrust;
        CTxDB().WriteBestInvalidTrust(CBigNum(nBestInvalidTrust));
        uiInterface.NotifyBlocksChanged();
    }

    OutputDebugStringF("InvalidChainFound: invalid block=%s  height=%d  trust=%s  blocktrust=%lld  date=%s\n",
                       ShortHex(pindexNew->GetBlockHash(), 20).c_str(), pindexNew->nHeight,
                       TrustText(pindexNew->nCumulativeTrust).c_str(),
                       static_cast<long long>(OwnTrustLow64(pindexNew)),
                       DateTimeStrFormat("%x %H:%M:%S", pindexNew->GetBlockTime()).c_str());
    if (pindexBest != nullptr)
        OutputDebugStringF("InvalidChainFound:  current best=%s  height=%d  trust=%s  blocktrust=%lld  date=%s\n",
                           ShortHex(hashBestChain, 20).c_str(), nBestHeight.load(), TrustText(nBestChainTrust).c_str(),
                           static_cast<long long>(OwnTrustLow64(pindexBest)),
                           DateTimeStrFormat("%x %H:%M:%S", pindexBest->GetBlockTime()).c_str());
}

// Disconnects the tip down to the fork with pindexNew's branch and connects that
// branch up to pindexNew, all inside txdb's open batch, then commits. Memory,
// the pool and the wallets follow only after the commit.
static bool Reorganize(CTxDB& txdb, CBlockIndex* pindexNew)
{
    OutputDebugStringF("REORGANIZE\n");

    // Finds the common ancestor by stepping the higher side down first. With the tip at 105, the
    // new block at 107 and the fork at 103, plonger drops to 105, then both step down in turn
    // until they meet at 103. Blocks 105 and 104 are disconnected, and 104 to 107 of the new
    // branch connected.
    CBlockIndex* pfork = pindexBest;
    CBlockIndex* plonger = pindexNew;
    while (pfork != plonger) {
        while (plonger->nHeight > pfork->nHeight)
            if (!(plonger = plonger->pprev)) return error("Reorganize() : plonger->pprev is null");
        if (pfork == plonger) break;
        if (!(pfork = pfork->pprev)) return error("Reorganize() : pfork->pprev is null");
    }

    std::vector<CBlockIndex*> vDisconnect;
    for (CBlockIndex* pindex = pindexBest; pindex != pfork; pindex = pindex->pprev) vDisconnect.push_back(pindex);
    std::vector<CBlockIndex*> vConnect;
    for (CBlockIndex* pindex = pindexNew; pindex != pfork; pindex = pindex->pprev) vConnect.push_back(pindex);
    // Collected from the top down, but a block can be connected only after its parent, whose
    // outputs it may spend.
    std::reverse(vConnect.begin(), vConnect.end());

    OutputDebugStringF("REORGANIZE: Disconnect %zu blocks; %s..%s\n", vDisconnect.size(),
                       ShortHex(pfork->GetBlockHash(), 20).c_str(), ShortHex(pindexBest->GetBlockHash(), 20).c_str());
    OutputDebugStringF("REORGANIZE: Connect %zu blocks; %s..%s\n", vConnect.size(),
                       ShortHex(pfork->GetBlockHash(), 20).c_str(), ShortHex(pindexNew->GetBlockHash(), 20).c_str());

    // The blocks are kept in memory until after the commit for the wallet notifications. An error
    // return before that leaves nothing changed outside the batch, which SetBestChain then
    // discards.
    std::vector<CBlock> vBlocksDisconnected;
    std::vector<CTransaction> vResurrect;
    for (CBlockIndex* pindex : vDisconnect) {
        CBlock block;
        if (!block.ReadFromDisk(pindex)) return error("Reorganize() : ReadFromDisk for disconnect failed");
        if (!block.DisconnectBlock(txdb, pindex))
            return error("Reorganize() : DisconnectBlock %s failed", ShortHex(pindex->GetBlockHash(), 20).c_str());
        for (const CTransaction& tx : block.vtx)
            if (!(tx.IsCoinBase() || tx.IsCoinStake())) vResurrect.push_back(tx);
        vBlocksDisconnected.push_back(std::move(block));
    }

    std::vector<CBlock> vBlocksConnected;
    for (CBlockIndex* pindex : vConnect) {
        CBlock block;
        if (!block.ReadFromDisk(pindex)) return error("Reorganize() : ReadFromDisk for connect failed");
        if (!block.ConnectBlock(txdb, pindex))
            return error("Reorganize() : ConnectBlock %s failed", ShortHex(pindex->GetBlockHash(), 20).c_str());
        vBlocksConnected.push_back(std::move(block));
    }

    // The new tip goes into the same batch as the index changes, so the database cannot name a tip
    // whose transactions it does not hold, or the reverse.
    if (!txdb.WriteHashBestChain(pindexNew->GetBlockHash())) return error("Reorganize() : WriteHashBestChain failed");
    if (!txdb.TxnCommit()) return error("Reorganize() : TxnCommit failed");

    // Clearing comes before linking because both lists touch the fork block: the first loop sets
    // its pnext to null and the second points it at the new branch. The other way round, the fork
    // block would end up with no successor.
    for (CBlockIndex* pindex : vDisconnect)
        if (pindex->pprev) pindex->pprev->pnext = nullptr;
    for (CBlockIndex* pindex : vConnect)
        if (pindex->pprev) pindex->pprev->pnext = pindex;

    for (const CBlock& block : vBlocksDisconnected) NotifyWalletsDisconnected(block);
    for (const CBlock& block : vBlocksConnected) NotifyWalletsConnected(block);

    // Transactions of the old branch are offered first, and those the new branch contains, or that
    // conflict with it, are taken out afterwards. The accept result is ignored: one that no longer
    // fits is simply not taken back.
    for (const CTransaction& tx : vResurrect) mempool.accept(txdb, tx, false, nullptr);
    for (const CBlock& block : vBlocksConnected) {
        for (const CTransaction& tx : block.vtx) {
            mempool.remove(tx);
            mempool.removeConflicts(tx);
        }
    }

    OutputDebugStringF("REORGANIZE: done\n");
    return true;
}

// Extends the chain by one block whose parent is the current tip. The caller must have opened the
// batch, which is committed here on success and discarded if the block is refused. The globals are
// left to SetBestChainGlobals.
bool CBlock::SetBestChainInner(CTxDB& txdb, CBlockIndex* pindexNew)
{
    AssertLockHeld(cs_main);
    const uint256 hash = GetHash();
    if (!ConnectBlock(txdb, pindexNew) || !txdb.WriteHashBestChain(hash)) {
        txdb.TxnDiscard();
        InvalidChainFound(pindexNew);
        return false;
    }
    if (!txdb.TxnCommit()) return error("SetBestChain() : TxnCommit failed");

    pindexNew->pprev->pnext = pindexNew;
    NotifyWalletsConnected(*this);
    for (const CTransaction& tx : vtx) mempool.remove(tx);
    return true;
}

// The tail of SetBestChain once pindexNew has been committed as the tip.
static void SetBestChainGlobals(CBlockIndex* pindexNew, bool fInitialDownload)
{
    // Skipped during initial download, so the wallets' record of the best block falls behind then.
    // SetBestChain makes up for that before a reorganisation.
    if (!fInitialDownload) {
        const CBlockLocator locator(pindexNew);
        for (CWalletInterface* pwallet : setpwalletRegistered) pwallet->SetBestChain(locator);
    }

    // From here on the rest of the node sees the new tip. Hash, entry, height and trust have to
    // change together, since other functions compare against any one of them.
    hashBestChain = pindexNew->GetBlockHash();
    pindexBest = pindexNew;
    pblockindexFBBHLast = nullptr;
    nBestHeight = pindexNew->nHeight;
    nBestChainTrust = pindexNew->nCumulativeTrust;
    nTimeBestReceived = GetTime();
    ++nTransactionsUpdated;

    OutputDebugStringF("SetBestChain: new best=%s  height=%d  trust=%s  blocktrust=%lld  date=%s\n",
                       ShortHex(hashBestChain, 20).c_str(), nBestHeight.load(), TrustText(nBestChainTrust).c_str(),
                       static_cast<long long>(OwnTrustLow64(pindexNew)),
                       DateTimeStrFormat("%x %H:%M:%S", pindexBest->GetBlockTime()).c_str());

    if (fInitialDownload) return;

    // Looks at the new tip and up to 99 blocks below it and counts versions above the one this
    // node knows.
    int nUpgraded = 0;
    const CBlockIndex* pindex = pindexBest;
    for (int i = 0; i < OBSOLETE_VERSION_WINDOW && pindex != nullptr; i++, pindex = pindex->pprev)
        if (pindex->nVersion > CBlock::CURRENT_VERSION) ++nUpgraded;
    if (nUpgraded > 0)
        OutputDebugStringF("SetBestChain: %d of last 100 blocks above version %d\n", nUpgraded, CBlock::CURRENT_VERSION);
    if (nUpgraded >= OBSOLETE_VERSION_WARN) SetMiscWarning(_("Warning: This version is obsolete, upgrade required!"));

    const std::string strCmd = GetArg("-blocknotify", "");
    if (!strCmd.empty()) RunNotifyCommand(strCmd, hashBestChain.GetHex());
}

bool CBlock::SetBestChain(CTxDB& txdb, CBlockIndex* pindexNew)
{
    AssertLockHeld(cs_main);
    // A new best chain costs its sender the trust it adds, and these lines are
    // the node's own record of its chain and of its chain database: no peer's
    // log limit holds them back.
    CLogLimitScope noLimit(nullptr);
    const uint256 hash = GetHash();
    // Asked before the tip moves, so one answer governs the whole change, however many blocks it
    // connects.
    const bool fInitialDownload = IsInitialBlockDownload();

    if (!txdb.TxnBegin()) return error("SetBestChain() : TxnBegin failed");

    if (pindexGenesisBlock == nullptr && hash == (fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock)) {
        // The genesis block is only recorded as the tip. ConnectBlock is not run for it, so its
        // transactions are not entered in the transaction index here.
        txdb.WriteHashBestChain(hash);
        if (!txdb.TxnCommit()) return error("SetBestChain() : TxnCommit failed");
        pindexGenesisBlock = pindexNew;
    } else if (hashPrevBlock == hashBestChain) {
        if (!SetBestChainInner(txdb, pindexNew)) return error("SetBestChain() : SetBestChainInner failed");
    } else {
        // Only the blocks up to the first one that beats the tip share the large
        // batch; the rest are connected one batch each afterwards.
        CBlockIndex* pindexIntermediate = pindexNew;
        std::vector<CBlockIndex*> vpindexSecondary;
        // Suppose the tip has trust 100 and the branch blocks above the fork have 90, 105, 115 and
        // 125. The blocks with 125 and 115 are postponed because their parents already beat 100,
        // and the one with 105 becomes pindexIntermediate. The list is filled from the top down,
        // so it is read in reverse later.
        while (pindexIntermediate->pprev && pindexIntermediate->pprev->nCumulativeTrust > pindexBest->nCumulativeTrust) {
            vpindexSecondary.push_back(pindexIntermediate);
            pindexIntermediate = pindexIntermediate->pprev;
        }
        if (!vpindexSecondary.empty()) OutputDebugStringF("Postponing %zu reconnects\n", vpindexSecondary.size());

        // A wallet's best-block record lags during initial download. From a
        // lagging record a start's rescan makes good the blocks connected since,
        // but it cannot know the blocks a reorganisation took off: the wallets
        // record the tip they are about to leave first, so that a start after a
        // crash in the middle of their changes finds that branch and takes its
        // marks back (CWallet::LeaveAbandonedBranch).
        const CBlockLocator locatorLeft(pindexBest);
        for (CWalletInterface* pwallet : setpwalletRegistered) pwallet->SetBestChain(locatorLeft);

        if (!Reorganize(txdb, pindexIntermediate)) {
            txdb.TxnDiscard();
            // The whole branch is recorded up to the block that was asked for, not just up to the
            // intermediate one.
            InvalidChainFound(pindexNew);
            return error("SetBestChain() : Reorganize failed");
        }

        // The tip is the last block actually committed, whatever stops the loop,
        // a failed index read included.
        pindexNew = pindexIntermediate;
        try {
            for (std::vector<CBlockIndex*>::reverse_iterator it = vpindexSecondary.rbegin();
                 it != vpindexSecondary.rend(); ++it) {
                CBlock block;
                if (!block.ReadFromDisk(*it)) {
                    OutputDebugStringF("SetBestChain() : ReadFromDisk failed\n");
                    break;
                }
                if (!txdb.TxnBegin()) {
                    OutputDebugStringF("SetBestChain() : TxnBegin 2 failed\n");
                    break;
                }
                // The refused block has had its own batch discarded, and the blocks before it stay
                // committed. SetBestChain still returns true then, because the tip has moved to a
                // chain with more trust than the old one.
                if (!block.SetBestChainInner(txdb, *it)) break;
                pindexNew = *it;
            }
        } catch (const CIndexDbFailure&) {
            txdb.TxnDiscard();
            SetBestChainGlobals(pindexNew, fInitialDownload);
            throw;
        }
    }

    SetBestChainGlobals(pindexNew, fInitialDownload);
    return true;
}

// Moves the tip back to pindexFork, which must lie on the best chain, because the parent of each
// removed block is used below. With the tip at 105 and the fork at 102, blocks 105, 104 and 103
// are cut, and the records of 104, 103 and 102 lose their forward link.
bool CutBestChain(CBlockIndex* pindexFork, const CBlockIndex* pindexDamaged)
{
    AssertLockHeld(cs_main);
    CLogLimitScope noLimit(nullptr);
    std::vector<CBlockIndex*> vCut;
    // The file and offset of each cut block, by which the index is asked to forget their
    // transactions. DisconnectBlock is not used here, as it would need the stored data that may be
    // damaged.
    std::set<std::pair<unsigned int, unsigned int>> setPositions;
    for (CBlockIndex* pindex = pindexBest; pindex && pindex != pindexFork; pindex = pindex->pprev) {
        vCut.push_back(pindex);
        setPositions.insert(std::make_pair(pindex->nFile, pindex->nBlockPos));
    }

    CTxDB txdb("r+");
    txdb.TxnBegin();
    bool fQueued = txdb.ForgetBlockTransactions(setPositions);
    // Once fQueued is false nothing more is written, and the batch is discarded as a whole.
    for (CBlockIndex* pindex : vCut) {
        CDiskBlockIndex recordPrev(pindex->pprev);
        recordPrev.hashNextBlock = 0;
        fQueued = fQueued && txdb.WriteBlockIndex(recordPrev);
    }
    fQueued = fQueued && txdb.WriteHashBestChain(pindexFork->GetBlockHash());
    if (!fQueued) {
        txdb.TxnDiscard();
        return error("CutBestChain() : the batch could not be built");
    }
    if (!txdb.TxnCommit()) return error("CutBestChain() : TxnCommit failed");

    // Memory follows only after the commit. All the cut blocks are marked as needed, including
    // those above the damaged one whose own data may be sound, so each of them is accepted again
    // when a peer sends it.
    for (CBlockIndex* pindex : vCut) {
        pindex->pprev->pnext = nullptr;
        setBlocksNeeded.insert(pindex);
    }
    // The trust of the best chain goes down here, which lets the same blocks beat the tip once
    // more as they come back one by one.
    SetBestChainGlobals(pindexFork, IsInitialBlockDownload());
    WarnDamagedBlock(pindexDamaged);
    return true;
}

void ConnectStoredBestChain()
{
    AssertLockHeld(cs_main);
    if (pindexBest == nullptr) return;
    std::vector<CBlockIndex*> vCandidates;
    // A block can have more trust than the tip and yet not be connected, for example after
    // CutBestChain. They are tried from the highest trust down.
    for (const std::pair<const uint256, CBlockIndex*>& item : mapBlockIndex)
        if (item.second->nCumulativeTrust > nBestChainTrust) vCandidates.push_back(item.second);
    std::sort(vCandidates.begin(), vCandidates.end(), [](const CBlockIndex* a, const CBlockIndex* b) {
        return a->nCumulativeTrust > b->nCumulativeTrust;
    });

    std::set<const CBlockIndex*> setTried;
    for (CBlockIndex* pindexCandidate : vCandidates) {
        // The tip's trust may have risen in an earlier round, and since the list is sorted
        // downwards none of the remaining candidates can beat it either.
        if (pindexCandidate->nCumulativeTrust <= nBestChainTrust) break;
        if (setTried.count(pindexCandidate) || pindexCandidate->IsInMainChain()) continue;

        // The branch from the best chain up to the candidate, lowest first.
        std::vector<CBlockIndex*> vBranch;
        CBlockIndex* pindexFork = pindexCandidate;
        for (; pindexFork && !pindexFork->IsInMainChain(); pindexFork = pindexFork->pprev) vBranch.push_back(pindexFork);
        // The whole branch is marked, so a lower candidate on the same path is not examined again
        // after the higher one.
        setTried.insert(vBranch.begin(), vBranch.end());
        if (pindexFork == nullptr) continue;
        std::reverse(vBranch.begin(), vBranch.end());

        // Climbs from the fork to the last block whose data is usable. For a branch of 103 to 106
        // with 105 damaged, pindexSound ends at 104, and 105 and 106 are both marked as needed,
        // since 106 cannot be connected without its parent.
        CBlockIndex* pindexSound = pindexFork;
        const CBlockIndex* pindexDamaged = nullptr;
        for (size_t i = 0; i < vBranch.size(); i++) {
            // Already known to need its data, so the climb ends without a further warning.
            if (NeedsBlockAgain(vBranch[i])) break;
            if (!StoredBlockSound(vBranch[i])) {
                pindexDamaged = vBranch[i];
                setBlocksNeeded.insert(vBranch.begin() + i, vBranch.end());
                break;
            }
            pindexSound = vBranch[i];
        }
        // The sound part alone may still beat the tip. If it does not, the tip stays and the loop
        // goes on to another branch.
        if (pindexSound->nCumulativeTrust > nBestChainTrust) {
            OutputDebugStringF("ConnectStoredBestChain: connecting the stored block %d %s\n", pindexSound->nHeight,
                               ShortHex(pindexSound->GetBlockHash(), 20).c_str());
            CBlock block;
            CTxDB txdb;
            if (block.ReadFromDisk(pindexSound)) block.SetBestChain(txdb, pindexSound);
        }
        if (pindexDamaged) WarnDamagedBlock(pindexDamaged);
    }
}

// The end of a block's entry into the tree, once its record is committed:
// the tip when its chain trust beats the tip's, then the notifications.
static bool MakeBestWhenMoreTrust(CBlock& block, CTxDB& txdb, CBlockIndex* pindex)
{
    // Equal trust does not move the tip, so of two equal branches the one connected first stays.
    // On a false return the block's entry remains in the tree and in the database; it has merely
    // not become the tip.
    if (pindex->nCumulativeTrust > nBestChainTrust)
        if (!block.SetBestChain(txdb, pindex)) return false;

    if (pindex == pindexBest) {
        // Remembers the coinbase of the last block that became the tip through here, so that the
        // wallets are told about it when the next one arrives.
        static uint256 hashPrevBestCoinBase;
        for (CWalletInterface* pwallet : setpwalletRegistered) pwallet->UpdatedTransaction(hashPrevBestCoinBase);
        hashPrevBestCoinBase = block.vtx[0].GetHash();
    }

    uiInterface.NotifyBlocksChanged();
    return true;
}

bool CBlock::AddToBlockIndex(unsigned int nFile, unsigned int nBlockPos, const uint256& hashProofOfStake)
{
    AssertLockHeld(cs_main);
    const uint256 hash = GetHash();
    if (mapBlockIndex.count(hash)) return error("AddToBlockIndex() : %s already exists", ShortHex(hash, 20).c_str());

    // The smart pointer owns the entry through the steps that can refuse the block, so an early
    // return frees it. Ownership passes to mapBlockIndex at the release below.
    std::unique_ptr<CBlockIndex> pindexNew(new CBlockIndex(nFile, nBlockPos, *this));
    std::map<uint256, CBlockIndex*>::iterator miPrev = mapBlockIndex.find(hashPrevBlock);
    if (miPrev != mapBlockIndex.end()) {
        pindexNew->pprev = miPrev->second;
        pindexNew->nHeight = pindexNew->pprev->nHeight + 1;
    }

    // Trust adds up along the chain and includes the block's own share, so two branches can be
    // compared by one number at their ends.
    pindexNew->nCumulativeTrust =
        (pindexNew->pprev ? pindexNew->pprev->nCumulativeTrust : uint256(0)) + pindexNew->GetBlockTrust();

    if (GetStakeEntropyBit()) pindexNew->nFlags |= BLOCK_STAKE_ENTROPY;
    pindexNew->hashProofOfStake = hashProofOfStake;

    uint64_t nStakeModifier = 0;
    bool fGeneratedStakeModifier = false;
    // Worked out from the parent, before the new entry is in the map. The flag set afterwards
    // records whether a new modifier was generated at this block.
    if (!ComputeNextStakeModifier(pindexNew->pprev, nStakeModifier, fGeneratedStakeModifier))
        return error("AddToBlockIndex() : ComputeNextStakeModifier() failed");
    pindexNew->nStakeModifier = nStakeModifier;
    if (fGeneratedStakeModifier) pindexNew->nFlags |= BLOCK_STAKE_MODIFIER;

    // The checksum of an entry without parent asserts that it is the genesis block.
    if (pindexNew->pprev == nullptr && hash != (fTestNet ? hashGenesisBlockTestNet : hashGenesisBlock))
        return error("AddToBlockIndex() : %s has no parent", ShortHex(hash, 20).c_str());

    // The entry needs its key in the map before its checksum can be computed.
    CBlockIndex* pindex = pindexNew.release();
    std::map<uint256, CBlockIndex*>::iterator mi = mapBlockIndex.insert(std::make_pair(hash, pindex)).first;
    // The entry points at the key inside the map instead of holding a copy. Nodes of a std::map do
    // not move, so the pointer stays valid until this element is erased; the entry must not
    // outlive it.
    pindex->pBlockHash = &(mi->first);
    pindex->nStakeModifierChecksum = GetStakeModifierChecksum(pindex);
    if (!CheckStakeModifierCheckpoints(pindex->nHeight, pindex->nStakeModifierChecksum)) {
        // Copied because the entry is deleted before the message is built.
        const int nHeight = pindex->nHeight;
        mapBlockIndex.erase(mi);
        delete pindex;
        return error("AddToBlockIndex() : Rejected by stake modifier checkpoint height=%d, modifier=0x%016llx",
                     nHeight, static_cast<unsigned long long>(nStakeModifier));
    }
    const std::pair<COutPoint, unsigned int> stake = GetProofOfStake();
    // True only if the stake was not in the set before. The failure path below relies on this to
    // remove just what this call added.
    const bool fNewStake = pindex->IsProofOfStake() && setStakeSeen.insert(stake).second;

    CTxDB txdb;
    if (!txdb.TxnBegin()) return false;
    txdb.WriteBlockIndex(CDiskBlockIndex(pindex));
    if (!txdb.TxnCommit()) {
        // Nothing stored refers to the entry: take it out so the block can come again.
        if (fNewStake) setStakeSeen.erase(stake);
        mapBlockIndex.erase(mi);
        delete pindex;
        return false;
    }
    return MakeBestWhenMoreTrust(*this, txdb, pindex);
}

// Gives an entry already in the tree a new position for its data. Height, trust and stake modifier
// stay as they are, since the hash is the same. If the commit fails the old position is put back
// and the block stays marked as needed.
bool CBlock::StoreAgain(CBlockIndex* pindex, unsigned int nFile, unsigned int nBlockPos)
{
    AssertLockHeld(cs_main);
    const unsigned int nFileOld = pindex->nFile, nBlockPosOld = pindex->nBlockPos;
    pindex->nFile = nFile;
    pindex->nBlockPos = nBlockPos;
    CTxDB txdb;
    txdb.TxnBegin();
    txdb.WriteBlockIndex(CDiskBlockIndex(pindex));
    if (!txdb.TxnCommit()) {
        pindex->nFile = nFileOld;
        pindex->nBlockPos = nBlockPosOld;
        return false;
    }
    setBlocksNeeded.erase(pindex);
    OutputDebugStringF("StoreAgain: block %d %s stored again at (%u,%u)\n", pindex->nHeight,
                       ShortHex(pindex->GetBlockHash(), 20).c_str(), nFile, nBlockPos);
    // After a cut the tip is the fork block, so the first missing block has more trust than the
    // tip once it is stored again and is connected here. Its successors follow in the same way.
    return MakeBestWhenMoreTrust(*this, txdb, pindex);
}

// ---------------------------------------------------------------------------
// Acceptance

bool CBlock::AcceptBlock()
{
    // The rules that depend on the parent and the height. CheckBlock is not called directly here:
    // ProcessBlock runs it before a block is accepted or held as an orphan.
    AssertLockHeld(cs_main);
    if (nVersion > CURRENT_VERSION) return Misbehave(100, error("AcceptBlock() : reject unknown block version %d", nVersion));

    const uint256 hash = GetHash();
    std::map<uint256, CBlockIndex*>::iterator miKnown = mapBlockIndex.find(hash);
    CBlockIndex* pindexAgain = nullptr;
    if (miKnown != mapBlockIndex.end()) {
        // A known block is let through only when its data is needed again. pindexAgain then
        // selects StoreAgain over AddToBlockIndex at the end.
        if (!NeedsBlockAgain(miKnown->second)) return error("AcceptBlock() : block already in mapBlockIndex");
        pindexAgain = miKnown->second;
    }

    std::map<uint256, CBlockIndex*>::iterator mi = mapBlockIndex.find(hashPrevBlock);
    if (mi == mapBlockIndex.end()) return Misbehave(10, error("AcceptBlock() : prev block not found"));
    CBlockIndex* pindexPrev = mi->second;
    const int nHeight = pindexPrev->nHeight + 1;

    if (IsProofOfWork() && nHeight > LAST_POW_BLOCK)
        return Misbehave(100, error("AcceptBlock() : reject proof-of-work at height %d", nHeight));

    // The difficulty has to equal the value derived from the parent for the same kind of proof; a
    // harder target than required is refused too.
    if (nBits != GetNextTargetRequired(pindexPrev, IsProofOfStake()))
        return Misbehave(100, error("AcceptBlock() : incorrect %s", IsProofOfWork() ? "proof-of-work" : "proof-of-stake"));

    // Two lower bounds: later than the median of the parent's last 11 times, and at most ten
    // minutes before the parent itself. With a parent time of 10000, a time of 9400 passes the
    // second bound and 9399 fails it.
    if (GetBlockTime() <= pindexPrev->GetMedianTimePast() || GetBlockTime() + MAX_CLOCK_DRIFT < pindexPrev->GetBlockTime())
        return error("AcceptBlock() : block's timestamp is too early");

    for (const CTransaction& tx : vtx)
        if (!tx.IsFinal(nHeight, GetBlockTime()))
            return Misbehave(10, error("AcceptBlock() : contains a non-final transaction"));

    if (!Checkpoints::CheckHardened(nHeight, hash))
        return Misbehave(100, error("AcceptBlock() : rejected by hardened checkpoint lock-in at %d", nHeight));

    // Stays zero for proof of work and is stored that way in the entry.
    uint256 hashProofOfStake = 0, targetProofOfStake = 0;
    if (IsProofOfStake()) {
        if (!CheckProofOfStake(vtx[1], nBits, hashProofOfStake, targetProofOfStake)) {
            // The score is collected on the transaction, so it is carried over to the block before
            // the refusal.
            nMisbehaviour += vtx[1].nMisbehaviour;
            OutputDebugStringF("WARNING: ProcessBlock(): check proof-of-stake failed for block %s\n", hash.GetHex().c_str());
            return false;
        }
    }

    if (!Checkpoints::CheckSync(hash, pindexPrev)) {
        // Only strict mode refuses the block. Advisory mode sets a warning and carries on, and in
        // any other mode the result has no effect.
        if (CheckpointsMode == Checkpoints::CP_STRICT) return error("AcceptBlock() : rejected by synchronized checkpoint");
        if (CheckpointsMode == Checkpoints::CP_ADVISORY)
            SetMiscWarning(_("WARNING: syncronized checkpoint violation detected, but skipped!"));
    }

    // The coinbase script must start with the exact bytes of the height and may go on with
    // anything. For height 300 those are 02 2c 01: a push of two bytes, low byte first.
    const CScript expect = HeightScript(nHeight);
    const CScript& scriptSig = vtx[0].vin[0].scriptSig;
    if (scriptSig.size() < expect.size() || !std::equal(expect.begin(), expect.end(), scriptSig.begin()))
        return Misbehave(100, error("AcceptBlock() : block height mismatch in coinbase"));

    if (!CheckDiskSpace(::GetSerializeSize(*this, SERTYPE_DISK, CLIENT_NUMERIC_VERSION)))
        return error("AcceptBlock() : out of disk space");
    unsigned int nFile = std::numeric_limits<unsigned int>::max();
    unsigned int nBlockPos = 0;
    // The block goes into the file before the index learns its position, so a stored record does
    // not point at data that was never written. If the index step fails, the bytes stay in the
    // file unused.
    if (!WriteToDisk(nFile, nBlockPos)) return error("AcceptBlock() : WriteToDisk failed");
    if (pindexAgain ? !StoreAgain(pindexAgain, nFile, nBlockPos) : !AddToBlockIndex(nFile, nBlockPos, hashProofOfStake))
        return error("AcceptBlock() : AddToBlockIndex failed");

    // Announced only if it became the tip; a block on a side branch is kept without being relayed
    // here.
    if (hashBestChain == hash) {
        HOLD_LOCK(cs_vNodes);
        for (CNode* pnode : vNodes) {
            // A peer that reported a start height of 50000 gets the announcement once the chain is
            // above 48000. For a peer that reported none, marked by -1, the checkpoint estimate is
            // used.
            const int nThreshold = pnode->nPeerStartHeight != -1 ? pnode->nPeerStartHeight - RELAY_HORIZON
                                                                 : Checkpoints::GetTotalBlocksEstimate();
            if (nBestHeight > nThreshold) pnode->PushInventory(CInv(INV_BLOCK, hash));
        }
    }

    Checkpoints::AcceptPendingSyncCheckpoint();
    return true;
}

// ---------------------------------------------------------------------------
// Processing

// Accepts, in one pass, every held orphan that waits for hashAccepted and then
// those that wait for them.
static void AcceptWaitingOrphans(const uint256& hashAccepted)
{
    // The queue grows while it is walked: if B and C wait for A, and D waits for B, accepting A
    // leads to B and C, and accepting B puts its hash in the queue so that D is reached. This
    // replaces recursion, whose depth would follow the length of the chain.
    std::vector<uint256> vWorkQueue(1, hashAccepted);
    for (size_t i = 0; i < vWorkQueue.size(); i++) {
        // A copy, not a reference, because push_back below may move the vector's contents.
        const uint256 hashPrev = vWorkQueue[i];
        // The pointers are gathered before any block is handled, since EraseOrphanBlock changes
        // the map that the range runs over.
        std::vector<CBlock*> vWaiting;
        std::pair<std::multimap<uint256, CBlock*>::iterator, std::multimap<uint256, CBlock*>::iterator> range =
            mapOrphanBlocksByPrev.equal_range(hashPrev);
        for (std::multimap<uint256, CBlock*>::iterator mi = range.first; mi != range.second; ++mi)
            vWaiting.push_back(mi->second);
        for (CBlock* pblockOrphan : vWaiting) {
            if (pblockOrphan->AcceptBlock()) vWorkQueue.push_back(pblockOrphan->GetHash());
            // An orphan leaves the pool whether it was accepted or refused. Those waiting for a
            // refused one stay, because its hash does not enter the queue.
            EraseOrphanBlock(pblockOrphan->GetHash());
        }
    }
}

bool ProcessBlock(CNode* pfrom, CBlock* pblock) { return ProcessBlock(pfrom, pblock, pblock->GetHash()); }

bool ProcessBlock(CNode* pfrom, CBlock* pblock, const uint256& hash)
{
    AssertLockHeld(cs_main);
    // A block checked against a failed index would be accepted or refused on
    // what the index could not say: the node's failure, not the sender's.
    ThrowIfIndexDbFailed();
    std::map<uint256, CBlockIndex*>::iterator mi = mapBlockIndex.find(hash);
    // The entry exists but its stored data does not count, so the block takes the normal path
    // again instead of being refused as a duplicate.
    const bool fNeededAgain = mi != mapBlockIndex.end() && NeedsBlockAgain(mi->second);
    if (mi != mapBlockIndex.end() && !fNeededAgain)
        return error("ProcessBlock() : already have block %d %s", mi->second->nHeight, ShortHex(hash, 20).c_str());
    if (mapOrphanBlocks.count(hash))
        return error("ProcessBlock() : already have block (orphan) %s", ShortHex(hash, 20).c_str());

    // A block needed again is in the stakes seen already: its own stake.
    const std::pair<COutPoint, unsigned int> stake = pblock->GetProofOfStake();
    // A stake already used by another block is refused unless something depends on this very
    // block: a held orphan that names it as parent, or a pending synchronized checkpoint.
    if (pblock->IsProofOfStake() && !fNeededAgain && setStakeSeen.count(stake) && !mapOrphanBlocksByPrev.count(hash) &&
        !Checkpoints::WantedByPendingSyncCheckpoint(hash))
        return error("ProcessBlock() : duplicate proof-of-stake (%s, %d) for block %s", stake.first.ToString().c_str(),
                     stake.second, hash.GetHex().c_str());

    // Run before the block can be held as an orphan, so AcceptWaitingOrphans can go straight to
    // AcceptBlock later.
    if (!pblock->CheckBlock(true, true, true)) return error("ProcessBlock() : CheckBlock FAILED");

    // Blocks off the tip must not claim much less work than the last synchronized
    // checkpoint allows for the time that has passed since it.
    CBlockIndex* pcheckpoint = Checkpoints::GetLastSyncCheckpoint();
    if (pcheckpoint && pblock->hashPrevBlock != hashBestChain && !Checkpoints::WantedByPendingSyncCheckpoint(hash)) {
        const int64_t deltaTime = pblock->GetBlockTime() - pcheckpoint->GetBlockTime();
        const bool fProofOfStake = pblock->IsProofOfStake();
        const CBigNum bnLimit = fProofOfStake ? bnProofOfStakeLimit : bnProofOfWorkLimit;
        // Taken from the last block with the same kind of proof at or before the checkpoint, as
        // the two kinds have separate limits and targets.
        const uint32_t nBaseBits = GetLastBlockIndex(pcheckpoint, fProofOfStake)->nBits;
        CBigNum bnNewBlock;
        bnNewBlock.SetFromCompact(pblock->nBits);
        CBigNum bnRequired;
        bnRequired.SetFromCompact(ComputeMaxBits(bnLimit, nBaseBits, deltaTime));
        // A larger target means less work, so a value above the permitted maximum is too easy. The
        // score goes to the peer directly here, and pfrom may be null when the block did not come
        // from one.
        if (bnNewBlock > bnRequired) {
            if (pfrom) pfrom->Misbehaving(100);
            return error("ProcessBlock() : block with too little %s", fProofOfStake ? "proof-of-stake" : "proof-of-work");
        }
    }

    if (!IsInitialBlockDownload()) Checkpoints::AskForPendingSyncCheckpoint(pfrom);

    // A parent whose data must come again is not there to build on: the block
    // waits for it as an orphan does, and the peer is asked for the blocks
    // that lead up to it.
    std::map<uint256, CBlockIndex*>::const_iterator miPrev = mapBlockIndex.find(pblock->hashPrevBlock);
    if (miPrev == mapBlockIndex.end() || BranchNeedsBlockAgain(miPrev->second)) {
        OutputDebugStringF("ProcessBlock: ORPHAN BLOCK, prev=%s\n", ShortHex(pblock->hashPrevBlock, 20).c_str());
        // The same duplicate rule as above, against the stakes of the held orphans.
        if (pblock->IsProofOfStake() && setStakeSeenOrphan.count(stake) && !mapOrphanBlocksByPrev.count(hash) &&
            !Checkpoints::WantedByPendingSyncCheckpoint(hash))
            return error("ProcessBlock() : duplicate proof-of-stake (%s, %d) for orphan block %s",
                         stake.first.ToString().c_str(), stake.second, hash.GetHex().c_str());

        CBlock* pblockOrphan = AddOrphanBlock(*pblock);
        // The new orphan is still used below through pblockOrphan, so it must survive the
        // trimming; its hash is passed along to identify it.
        LimitOrphanBlocks(MAX_ORPHAN_BLOCKS, MAX_ORPHAN_BLOCKS_BYTES, hash);
        if (pfrom) {
            // The request runs from the current tip to the root of the orphan's chain, the
            // earliest held ancestor, so one reply can fill the whole gap. Outside initial
            // download the wanted block is also asked for by its hash.
            pfrom->PushGetBlocks(pindexBest, GetOrphanRoot(pblockOrphan)->GetHash());
            if (!IsInitialBlockDownload()) pfrom->AskFor(CInv(INV_BLOCK, WantedByOrphan(pblockOrphan)));
        }
        // Holding an orphan counts as success, so true does not mean that the block is in the
        // tree.
        return true;
    }

    if (!pblock->AcceptBlock()) return error("ProcessBlock() : AcceptBlock FAILED");
    // Runs only after the parent has been accepted, because AcceptBlock looks it up in
    // mapBlockIndex.
    AcceptWaitingOrphans(hash);

    OutputDebugStringF("ProcessBlock: ACCEPTED\n");

    if (fGlobalStakeForCharity && !IsInitialBlockDownload() && pwalletMain) pwalletMain->StakeForCharity();

    // Only a node that holds the master key sends checkpoints, and here only for blocks that came
    // from a peer.
    if (pfrom && !CSyncCheckpoint::strMasterPrivKey.empty())
        Checkpoints::SendSyncCheckpoint(Checkpoints::AutoSelectSyncCheckpoint());

    return true;
}
