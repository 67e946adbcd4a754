// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "wallet.h"

#include "base58.h"
#include "crypter.h"
#include "hash.h"
#include "util.h"
#include "walletdb.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

// Keeps the wallet's transactions, keys, address book and key pool in memory and mirrors their
// changes to a database file when there is one. Chain transactions enter through
// AddToWalletIfInvolvingMe; AddToWallet merges and indexes the record, and WalletUpdateSpent marks
// the coins it spends. These writes join one CWalletTxBatch, which commits them together, or
// restores memory, or keeps memory and queues the records for later. Balances add up
// per-transaction caches that MarkDirty and the spent marks invalidate. cs_walletState guards the
// shared state; a method that takes both locks takes cs_main first.
CWallet* pwalletMain = nullptr;
std::atomic<bool> fGlobalStakeForCharity(false);
std::atomic<bool> fWalletUnlockStakingOnly(false);
// While this is set, a transaction without a confirmation is not trusted, the wallet's own change
// included: DecideTrust and IsTrustedByWalk both refuse it once the depth turns out to be 0.
bool fConfChange = false;
// Handed to the master key entry that EncryptWallet creates. An entry that exists already keeps
// the method stored with it, also through a change of passphrase.
unsigned int nDerivationMethodIndex = 0;

namespace {

// The bookkeeping a stored transaction carries in its extras map; they exist
// only in the stored form.
const char* const PACKED_EXTRA_KEYS[] = {"fromaccount", "version", "spent", "n", "timesmart"};

// A quotient of the iteration calibration, truncated toward zero: 0 when it is
// out of range (a run that took no measurable time), at most 32 bits.
uint32_t CalibrationEstimate(double dEstimate)
{
    // The comparison is negated on purpose: NaN compares false with everything, so it ends in 0
    // here together with the negative values.
    if (!(dEstimate >= 0) || std::isinf(dEstimate)) return 0;
    // Converting a double beyond the range of the target type is undefined in C++, so the cap
    // comes before the cast: 5e9 returns 4294967295.
    if (dEstimate >= static_cast<double>(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(dEstimate);
}

// Milliseconds one derivation of nIterations takes on this machine.
int64_t TimeDerivation(const SecureText& strPassphrase, const CMasterKey& masterKey, unsigned int nIterations)
{
    CCrypter crypter;
    // A short derivation can measure 0 ms. CalibrateDeriveIterations then leaves its estimate at 0
    // instead of dividing by the time.
    const int64_t nStart = GetWallClockMillis();
    crypter.SetKeyFromPassphrase(strPassphrase, masterKey.vchPassSalt, nIterations, masterKey.nDeriveMethod);
    return GetWallClockMillis() - nStart;
}

// The sum of fnAmount over vItems; a running sum outside the money range
// throws std::runtime_error(pszError).
template <typename T, typename F>
int64_t SumInMoneyRange(const std::vector<T>& vItems, F fnAmount, const char* pszError)
{
    int64_t nSum = 0;
    for (const T& item : vItems) {
        // The range is checked after each addition and not once at the end, so a sum that leaves
        // the range partway throws even if later terms would bring it back.
        nSum += fnAmount(item);
        if (!MoneyRange(nSum)) throw std::runtime_error(pszError);
    }
    return nSum;
}

CScriptID ScriptIdOf(const CScript& script) { return CScriptID(Sha256Ripemd160(script.begin(), script.end())); }

// An output to a watched address: the listings show it, nothing spends it.
bool IsWatched(const CKeyStore& keystore, const CTxOut& txout) { return keystore.HaveWatchOnly(txout.scriptPubKey); }

bool PaysWatched(const CKeyStore& keystore, const CTransaction& tx)
{
    // One watched output is enough for AddToWalletIfInvolvingMe to store the transaction, even
    // when it neither pays nor spends the wallet's own coins.
    for (const CTxOut& txout : tx.vout)
        if (IsWatched(keystore, txout)) return true;
    return false;
}

} // namespace

unsigned int CalibrateDeriveIterations(bool fFromStored, unsigned int nStored,
                                       const std::function<int64_t(unsigned int)>& timeRun)
{
    // The aim is a derivation of about 100 ms: a first run is timed and scaled to that time, a
    // second run checks the estimate, and the two are averaged. For a new key, 25000 iterations in
    // 50 ms give 2500000 / 50 = 50000; if those take 80 ms, the result is (62500 + 50000) / 2 =
    // 56250.
    static const unsigned int MIN_DERIVE_ITERATIONS = 25000;
    const unsigned int nFirst = fFromStored ? nStored : MIN_DERIVE_ITERATIONS;
    const int64_t nTime1 = timeRun(nFirst);
    uint32_t nEstimate1 = 0;
    // The constant 2500000 is the floor of 25000 iterations times 100 ms, the same scaling that
    // the stored count gets in the other branch.
    if (nTime1 > 0)
        nEstimate1 = CalibrationEstimate(fFromStored ? nStored * (100.0 / nTime1) : 2500000.0 / nTime1);
    const int64_t nTime2 = timeRun(nEstimate1);
    uint32_t nEstimate2 = 0;
    if (nTime2 > 0) nEstimate2 = CalibrationEstimate((nEstimate1 * 100.0 / nTime2 + nEstimate1) * 0.5);
    // The floor also covers a second run too short to measure, which leaves nEstimate2 at 0.
    return std::max(nEstimate2, MIN_DERIVE_ITERATIONS);
}

// ---------------------------------------------------------------------------
// Wallet transactions

void CWalletTx::Init(const CWallet* pwalletIn)
{
    pOwnerWallet = pwalletIn;
    vSupportingTxs.clear();
    mapExtras.clear();
    vOrderFields.clear();
    fRecvTimeIsTxTime = 0;
    nRecvTime = 0;
    nSmartTime = 0;
    fSentByMe = 0;
    strSendingAccount.clear();
    vfOutputSpent.clear();
    // A position of -1 says that the record has no place in the wallet's history yet; AddToWallet
    // gives a new record its position through IncOrderPosNext.
    nOrderIndex = -1;
    // The valid flags cleared here are what keeps the caches from being used; the zeros below
    // merely give the fields defined values.
    MarkDirty();
    nDebitCache = 0;
    nCreditCache = 0;
    nAvailableCreditCache = 0;
    nChangeCache = 0;
    nDepthCache = 0;
    nBlocksToMaturityCache = 0;
    pindexDepthTip = nullptr;
    nDepthTipHeight = 0;
    nDepthPoolUpdates = 0;
}

void CWalletTx::BindWallet(const CWallet* pwalletIn)
{
    // The cached amounts depend on the keys of the owning wallet, so a record that is bound to a
    // wallet has to work them out again.
    pOwnerWallet = pwalletIn;
    MarkDirty();
}

void CWalletTx::MarkDirty()
{
    // Nothing is computed here: each amount is worked out again at its next request. Call it after
    // a change that the caches cannot notice, such as a new key; a spent mark drops the available
    // credit by itself.
    fDebitValid = false;
    fCreditValid = false;
    fAvailableCreditValid = false;
    fChangeValid = false;
    fDepthValid = false;
}

void CWalletTx::PackExtras(std::map<std::string, std::string>& mapPacked) const
{
    // The reserved keys are erased first so that no stale value survives in the caller's map. This
    // matters for "timesmart", which is written below only when it is not zero.
    for (const char* pszKey : PACKED_EXTRA_KEYS) mapPacked.erase(pszKey);
    mapPacked["fromaccount"] = strSendingAccount;
    std::string strSpent;
    // One character per output, in output order: the marks 1, 0, 1 become "101".
    for (char f : vfOutputSpent) strSpent += f ? '1' : '0';
    mapPacked["spent"] = strSpent;
    WriteOrderPos(nOrderIndex, mapPacked);
    if (nSmartTime) mapPacked["timesmart"] = strprintf("%u", nSmartTime);
}

void CWalletTx::UnpackExtras(char fAnySpent)
{
    auto it = mapExtras.find("fromaccount");
    if (it != mapExtras.end()) strSendingAccount = it->second;
    it = mapExtras.find("spent");
    if (it != mapExtras.end()) {
        // The marks are appended, so vfOutputSpent has to be empty on entry, as Init leaves it.
        // Any character other than '0' counts as spent.
        for (char c : it->second) vfOutputSpent.push_back(c != '0');
    } else {
        // A record without the string carries a single flag for the whole transaction, which is
        // applied to each of its outputs.
        vfOutputSpent.assign(vout.size(), fAnySpent);
    }
    ReadOrderPos(nOrderIndex, mapExtras);
    it = mapExtras.find("timesmart");
    nSmartTime = it != mapExtras.end() ? static_cast<uint32_t>(strtoll(it->second.c_str(), nullptr, 10)) : 0;
    // The bookkeeping now lives in the fields, and PackExtras writes it from there. Left in the
    // map, the old strings would be a second copy that no longer follows the fields.
    for (const char* pszKey : PACKED_EXTRA_KEYS) mapExtras.erase(pszKey);
}

int CWalletTx::GetRequestCount() const
{
    HOLD_LOCK(pOwnerWallet->cs_walletState);
    const std::map<uint256, int>& mapRequests = pOwnerWallet->mapPeerRequests;
    // A reward transaction travels inside its block, so the requests for the block are counted in
    // its place. The result is -1 when it has no block or the block is not tracked.
    if (IsCoinBase() || IsCoinStake()) {
        if (hashBlock == 0) return -1;
        auto mi = mapRequests.find(hashBlock);
        return mi != mapRequests.end() ? mi->second : -1;
    }
    auto mi = mapRequests.find(GetHash());
    if (mi == mapRequests.end()) return -1;
    // A count above 0 is returned as it is, and so is 0 while the transaction has no block. A 0
    // with a block falls through to the count of that block, or to 1 when the block is not
    // tracked.
    if (mi->second != 0 || hashBlock == 0) return mi->second;
    // Nobody asked for it, but it is in a block another node made: it went out.
    auto miBlock = mapRequests.find(hashBlock);
    return miBlock != mapRequests.end() ? miBlock->second : 1;
}

void CWalletTx::GetAmounts(std::list<std::pair<CPayDestination, int64_t>>& listReceived,
                           std::list<std::pair<CPayDestination, int64_t>>& listSent, int64_t& nFee,
                           std::string& strSentAccount) const
{
    AssertLockHeld(pOwnerWallet->cs_walletState);
    nFee = 0;
    listReceived.clear();
    listSent.clear();
    strSentAccount = strSendingAccount;

    const int64_t nDebit = GetDebit();
    // A positive debit means that the wallet's own coins were spent, and the fee is what the
    // outputs leave over: a debit of 100 with outputs worth 99 gives 1. An incoming payment keeps
    // the fee at 0.
    if (nDebit > 0) nFee = nDebit - GetValueOut();

    for (const CTxOut& txout : vout) {
        // An output with an empty script names no payee and appears in neither list.
        if (txout.scriptPubKey.empty()) continue;
        bool fIsMine;
        // For the wallet's own spending, change is left out and each remaining output is listed as
        // sent; a payment to itself is listed as received too. For incoming transactions, outputs
        // that are neither owned nor watched are skipped.
        if (nDebit > 0) {
            if (pOwnerWallet->IsChange(txout)) continue;
            fIsMine = pOwnerWallet->IsMine(txout) || IsWatched(*pOwnerWallet, txout);
        } else {
            if (!pOwnerWallet->IsMine(txout) && !IsWatched(*pOwnerWallet, txout)) continue;
            fIsMine = true;
        }
        CPayDestination address;
        if (!ExtractDestination(txout.scriptPubKey, address)) {
            OutputDebugStringF("CWalletTx::GetAmounts: Unknown transaction type found, txid %s\n", GetHash().GetHex().c_str());
            // The amount is still listed, under no destination, so that the totals of the lists
            // stay complete.
            address = CNoDestination();
        }
        if (nDebit > 0) listSent.push_back(std::make_pair(address, txout.nValue));
        if (fIsMine) listReceived.push_back(std::make_pair(address, txout.nValue));
    }
}

void CWalletTx::GetAccountAmounts(const std::string& strAccount, int64_t& nReceived, int64_t& nSent, int64_t& nFee) const
{
    nReceived = nSent = nFee = 0;
    int64_t nAllFee;
    std::string strSentAccount;
    std::list<std::pair<CPayDestination, int64_t>> listReceived, listSent;
    GetAmounts(listReceived, listSent, nAllFee, strSentAccount);

    // What was sent, and the fee, belong wholly to the account recorded as the sender; for another
    // account both stay 0.
    if (strAccount == strSentAccount) {
        for (const auto& s : listSent) nSent += s.second;
        nFee = nAllFee;
    }
    HOLD_LOCK(pOwnerWallet->cs_walletState);
    for (const auto& r : listReceived) {
        // A watched address's payments are no account's money.
        CScript script;
        script.SetDestination(r.first);
        if (!IsMine(*pOwnerWallet, r.first) && pOwnerWallet->HaveWatchOnly(script)) continue;
        auto mi = pOwnerWallet->mapAddressBook.find(r.first);
        // An address in the book counts for the account whose name it carries. One that is not in
        // the book counts only when strAccount is empty.
        if (mi != pOwnerWallet->mapAddressBook.end() ? mi->second == strAccount : strAccount.empty())
            nReceived += r.second;
    }
}

int64_t CWalletTx::GetDebit() const
{
    AssertLockHeld(pOwnerWallet->cs_walletState);
    if (vin.empty()) return 0;
    if (fDebitValid) return nDebitCache;
    // The flag is set after the computation, so an out-of-range exception from the wallet leaves
    // the cache marked invalid.
    nDebitCache = pOwnerWallet->GetDebit(*this);
    fDebitValid = true;
    return nDebitCache;
}

int64_t CWalletTx::GetCredit(bool fUseCache) const
{
    AssertLockHeld(cs_main);
    AssertLockHeld(pOwnerWallet->cs_walletState);
    // Maturity first: an immature reward counts for nothing, cache or not.
    if (IsImmatureReward(fUseCache)) return 0;
    if (fUseCache && fCreditValid) return nCreditCache;
    // The result is stored even when fUseCache is false, so a caller that bypasses the cache
    // refreshes it for the others.
    nCreditCache = pOwnerWallet->GetCredit(*this);
    fCreditValid = true;
    return nCreditCache;
}

int64_t CWalletTx::GetAvailableCredit(bool fUseCache) const
{
    AssertLockHeld(cs_main);
    AssertLockHeld(pOwnerWallet->cs_walletState);
    if (IsImmatureReward(fUseCache)) return 0;
    if (fUseCache && fAvailableCreditValid) return nAvailableCreditCache;

    int64_t nCredit = 0;
    for (unsigned int i = 0; i < vout.size(); i++) {
        // GetCredit returns 0 for an output that is not the wallet's, so the sum covers its own
        // unspent outputs: with own outputs of 5 and 3, the 5 being spent, it is 3.
        if (IsSpent(i)) continue;
        nCredit += pOwnerWallet->GetCredit(vout[i]);
        if (!MoneyRange(nCredit)) throw std::runtime_error("CWalletTx::GetAvailableCredit() : value out of range");
    }
    nAvailableCreditCache = nCredit;
    fAvailableCreditValid = true;
    return nCredit;
}

int64_t CWalletTx::GetChange() const
{
    AssertLockHeld(pOwnerWallet->cs_walletState);
    if (fChangeValid) return nChangeCache;
    nChangeCache = pOwnerWallet->GetChange(*this);
    fChangeValid = true;
    return nChangeCache;
}

void CWalletTx::RefreshDepthCache() const
{
    AssertLockHeld(cs_main);
    AssertLockHeld(pOwnerWallet->cs_walletState);
    // A confirmed depth changes only with the best block; an unconfirmed one
    // also when the memory pool takes or drops a transaction. The count is
    // read first, so that a change during the computation is seen next time.
    const uint32_t nPoolUpdates = nTransactionsUpdated;
    // A cached depth of 6 stays good through any number of pool updates while the best block and
    // its height stand. A cached depth of 0 is computed again as soon as nTransactionsUpdated has
    // moved.
    if (fDepthValid && pindexDepthTip == pindexBest && nDepthTipHeight == nBestHeight &&
        (nDepthCache >= 1 || nDepthPoolUpdates == nPoolUpdates))
        return;
    nDepthCache = GetDepthInMainChain();
    nBlocksToMaturityCache = GetBlocksToMaturity();
    pindexDepthTip = pindexBest;
    nDepthTipHeight = nBestHeight;
    nDepthPoolUpdates = nPoolUpdates;
    fDepthValid = true;
}

int CWalletTx::GetDepthInMainChainCached() const
{
    RefreshDepthCache();
    return nDepthCache;
}

int CWalletTx::GetBlocksToMaturityCached() const
{
    RefreshDepthCache();
    return nBlocksToMaturityCache;
}

bool CWalletTx::IsTrusted(bool fUseCache) const
{
    // This memo lasts for one call. Loops over the whole wallet pass a shared one instead, so that
    // a chain of unconfirmed transactions is not judged anew for each of its members.
    CTrustMemo memo;
    return IsTrusted(memo, fUseCache);
}

bool CWalletTx::IsTrusted(CTrustMemo& memo, bool fUseCache) const
{
    AssertLockHeld(cs_main);
    AssertLockHeld(pOwnerWallet->cs_walletState);
    // Depth first: a transaction is decided once the wallet transactions it
    // spends are. The stack, not recursion, carries long unconfirmed chains.
    const uint256 hashThis = GetHash();
    // If C spends B and B spends A, all unconfirmed, C pushes B and B pushes A. A is decided and
    // popped, then B is asked again and finds A in the memo, and C finds B in the same way.
    std::vector<std::pair<uint256, const CWalletTx*>> vStack{{hashThis, this}};
    while (!vStack.empty()) {
        const auto [hash, pwtx] = vStack.back();
        // Two descendants may push the same ancestor before it is decided; the second copy finds
        // the decision made and is dropped.
        if (memo.count(hash)) {
            vStack.pop_back();
            continue;
        }
        const size_t nStack = vStack.size();
        const std::optional<TrustDecision> decided = pwtx->DecideTrust(memo, fUseCache, vStack);
        // No decision means that DecideTrust pushed previous transactions that must be judged
        // first. They now lie above this entry, which is asked again once they are gone.
        if (!decided) continue;
        memo[hash] = *decided;
        // A decision may leave behind what it pushed before deciding.
        vStack.resize(nStack - 1);
    }
    // The loop ends only after the bottom entry was decided, so the memo holds it by now. Both
    // kinds of refusal read as not trusted here.
    return memo[hashThis] == TrustDecision::TRUSTED;
}

TrustDecision CWalletTx::DecideTrustByWalk(bool fUseCache) const
{
    // The walk judges by the supporting list of this record. Its refusal is marked as such,
    // because a descendant may carry a different list and has to be free to reach another result.
    return IsTrustedByWalk(fUseCache) ? TrustDecision::TRUSTED : TrustDecision::UNTRUSTED_BY_ITS_LIST;
}

std::optional<TrustDecision> CWalletTx::DecideTrust(const CTrustMemo& memo, bool fUseCache,
                                                    std::vector<std::pair<uint256, const CWalletTx*>>& vPending) const
{
    // The tests on the transaction itself come first. Their refusals are plain UNTRUSTED and pass
    // on to descendants, since they do not depend on what any supporting list says.
    if (!IsFinal()) return TrustDecision::UNTRUSTED;
    const int nDepth = fUseCache ? GetDepthInMainChainCached() : GetDepthInMainChain();
    if (nDepth >= 1) return TrustDecision::TRUSTED;
    if (nDepth < 0) return TrustDecision::UNTRUSTED;
    // Without a confirmation, trust rests on the wallet having spent its own coins: a payment from
    // others has a debit of 0 and waits for a block.
    if (fConfChange || vin.empty() || GetDebit() <= 0) return TrustDecision::UNTRUSTED;

    // AddSupportingTransactions takes the previous transactions themselves
    // first and reverses its list, so they are its last entries; a list in
    // another order is walked in full.
    std::set<uint256> setPrevIds;
    // Several inputs may spend outputs of one transaction, so the ids are collected in a set; its
    // size is also the number of list entries looked at from the end.
    for (const CTxIn& txin : vin) setPrevIds.insert(txin.prevout.hash);
    std::map<uint256, const CMerkleTx*> mapPrev;
    for (auto it = vSupportingTxs.rbegin();
         it != vSupportingTxs.rend() && static_cast<size_t>(it - vSupportingTxs.rbegin()) < setPrevIds.size(); ++it) {
        const uint256 hash = it->GetHash();
        if (setPrevIds.count(hash)) mapPrev[hash] = &*it;
    }
    // Fewer matches than distinct ids mean that the list has another order or lacks an entry. The
    // walk searches the whole list and refuses if an ancestor is really absent.
    if (mapPrev.size() < setPrevIds.size()) return DecideTrustByWalk(fUseCache);

    // What this list's copy of a previous transaction says (its depth may be
    // older than the wallet's record) decides for this transaction, but a
    // descendant judges its own copy: such a refusal is the list's.
    const size_t nPendingBefore = vPending.size();
    for (const auto& [hash, pprev] : mapPrev) {
        if (!pprev->IsFinal()) return TrustDecision::UNTRUSTED_BY_ITS_LIST;
        const int nPrevDepth = pprev->GetDepthInMainChain();
        // A confirmed previous transaction settles this input: its own ancestors need no look.
        if (nPrevDepth >= 1) continue;
        if (nPrevDepth < 0) return TrustDecision::UNTRUSTED_BY_ITS_LIST;
        if (pOwnerWallet->GetDebit(*pprev) <= 0) return TrustDecision::UNTRUSTED_BY_ITS_LIST;
        // Its own ancestors are judged through its wallet record's decision.
        auto mi = pOwnerWallet->mapWallet.find(hash);
        if (mi == pOwnerWallet->mapWallet.end()) return DecideTrustByWalk(fUseCache);
        // An ancestor not yet judged is queued, and a plain UNTRUSTED one settles this transaction
        // too. A refusal that came from the ancestor's list says less, so this transaction's own
        // list is then walked.
        auto itMemo = memo.find(hash);
        if (itMemo == memo.end())
            vPending.emplace_back(hash, &mi->second);
        else if (itMemo->second == TrustDecision::UNTRUSTED)
            return TrustDecision::UNTRUSTED;
        else if (itMemo->second == TrustDecision::UNTRUSTED_BY_ITS_LIST)
            return DecideTrustByWalk(fUseCache);
    }
    // vPending is the stack of the caller and already holds other entries, hence the comparison
    // with its earlier size. If nothing was added, each previous transaction is confirmed or
    // trusted.
    if (vPending.size() > nPendingBefore) return std::nullopt;
    return TrustDecision::TRUSTED;
}

bool CWalletTx::IsTrustedByWalk(bool fUseCache) const
{
    if (!IsFinal()) return false;
    const int nDepth = fUseCache ? GetDepthInMainChainCached() : GetDepthInMainChain();
    if (nDepth >= 1) return true;
    if (nDepth < 0) return false;
    if (fConfChange || vin.empty() || GetDebit() <= 0) return false;

    // Each unconfirmed ancestor must be one of the supporting transactions, the
    // wallet's own and final; each is tested once, however many paths lead to it.
    std::map<uint256, const CMerkleTx*> mapSupporting;
    std::set<uint256> setQueued;
    std::vector<const CMerkleTx*> vWorkQueue;
    vWorkQueue.reserve(vSupportingTxs.size() + 1);
    vWorkQueue.push_back(this);
    setQueued.insert(GetHash());
    // The queue grows while it is walked, so it is walked by index. The reference tx points at the
    // transaction itself and not at a slot of the vector, so a reallocation does not harm it.
    for (size_t i = 0; i < vWorkQueue.size(); i++) {
        const CMerkleTx& tx = *vWorkQueue[i];
        if (!tx.IsFinal()) return false;
        const int nTxDepth = tx.GetDepthInMainChain();
        // A confirmed transaction ends its branch of the walk; only the inputs of unconfirmed ones
        // are followed.
        if (nTxDepth >= 1) continue;
        if (nTxDepth < 0) return false;
        if (pOwnerWallet->GetDebit(tx) <= 0) return false;
        if (mapSupporting.empty())
            for (const CMerkleTx& txSupporting : vSupportingTxs) mapSupporting[txSupporting.GetHash()] = &txSupporting;
        for (const CTxIn& txin : tx.vin) {
            auto mi = mapSupporting.find(txin.prevout.hash);
            // An unconfirmed transaction whose input cannot be found in the supporting list cannot
            // be judged, and the answer is no.
            if (mi == mapSupporting.end()) return false;
            if (setQueued.insert(txin.prevout.hash).second) vWorkQueue.push_back(mi->second);
        }
    }
    return true;
}

bool CWalletTx::IsSpent(unsigned int nOut) const
{
    if (nOut >= vout.size()) throw std::runtime_error("CWalletTx::IsSpent() : nOut out of range");
    // The marks may be fewer than the outputs, as after Init, when there are none; an output
    // without a mark counts as unspent.
    return nOut < vfOutputSpent.size() && vfOutputSpent[nOut];
}

void CWalletTx::MarkSpent(unsigned int nOut)
{
    if (nOut >= vout.size()) throw std::runtime_error("CWalletTx::MarkSpent() : nOut out of range");
    // Brings the marks to one per output before the index is used; the added ones are 0, thus
    // unspent.
    vfOutputSpent.resize(vout.size());
    if (!vfOutputSpent[nOut]) {
        vfOutputSpent[nOut] = 1;
        // Of the cached amounts only the available credit looks at the spent marks, so the others
        // stay valid. A repeated mark changes nothing and keeps the cache.
        fAvailableCreditValid = false;
    }
}

void CWalletTx::MarkUnspent(unsigned int nOut)
{
    if (nOut >= vout.size()) throw std::runtime_error("CWalletTx::MarkUnspent() : nOut out of range");
    vfOutputSpent.resize(vout.size());
    if (vfOutputSpent[nOut]) {
        vfOutputSpent[nOut] = 0;
        fAvailableCreditValid = false;
    }
}

bool CWalletTx::WriteToDisk() const
{
    // While a batch is open the write joins its database transaction, and false may then also
    // report an earlier failure of that batch. Outside a batch the record is written at once on
    // its own.
    if (pOwnerWallet->pTxBatch) return pOwnerWallet->pTxBatch->WriteTx(*this);
    return CWalletDB(pOwnerWallet->strDbFile).WriteTx(GetHash(), *this);
}

// ---------------------------------------------------------------------------
// Batches of transaction records

CWalletTxBatch::CWalletTxBatch(CWallet& walletIn, bool fKeepInMemoryIn)
    : wallet(walletIn), pOuter(walletIn.pTxBatch), fKeepInMemory(fKeepInMemoryIn)
{
    AssertLockHeld(wallet.cs_walletState);
    // The outermost batch registers itself, and batches built while it is open reach it through
    // pOuter. Without a wallet file nothing is registered, and Commit then has nothing to do.
    if (!pOuter && wallet.fHasWalletFile) wallet.pTxBatch = this;
}

CWalletTxBatch::~CWalletTxBatch()
{
    if (pOuter) {
        // A joined batch left without a commit: its caller gave up.
        if (!fDone) pOuter->fFailed = true;
        return;
    }
    // A return or an exception that skips Commit thus gives the whole batch up, with no call
    // needed from the code that opened it.
    if (!fDone) Abort();
}

CWalletDB* CWalletTxBatch::Db()
{
    if (pOuter) return pOuter->Db();
    // Null says that no write can be made through this batch: it is not registered, it is closed
    // already, or an earlier step failed, after which no further write is tried.
    if (wallet.pTxBatch != this || fFailed) return nullptr;
    // Begun at the first write, so that reads before it (the smart time's
    // history) do not wait for locks this thread holds.
    if (!pdb) {
        pdb.reset(new CWalletDB(wallet.strDbFile));
        if (!pdb->TxnBegin()) {
            fFailed = true;
            return nullptr;
        }
    }
    return pdb.get();
}

bool CWalletTxBatch::WriteTx(const CWalletTx& wtx)
{
    // For a joined batch Db and Fail both go to the outermost one. One failed record therefore
    // makes the whole batch fail, and the records written before it are not committed either.
    CWalletDB* pwalletdb = Db();
    if (!pwalletdb || !pwalletdb->WriteTx(wtx.GetHash(), wtx)) Fail();
    return !Failed();
}

bool CWalletTxBatch::ErasePool(int64_t nIndex)
{
    if (pOuter) return pOuter->ErasePool(nIndex);
    CWalletDB* pwalletdb = Db();
    if (!pwalletdb || !pwalletdb->ErasePool(nIndex)) Fail();
    // The index is remembered even when the erase failed, because Restore puts the remembered
    // indexes back into the pool in memory.
    vPoolKept.push_back(nIndex);
    return !Failed();
}

void CWalletTxBatch::Note(const uint256& hashTx)
{
    if (pOuter) return pOuter->Note(hashTx);
    // Only the first state of a record is kept: noting it again after a change would make Restore
    // go back to a half-made state. A hash the wallet does not hold is noted as empty, which tells
    // Restore to remove it.
    if (wallet.pTxBatch != this || mapBefore.count(hashTx)) return;
    auto mi = wallet.mapWallet.find(hashTx);
    if (mi == wallet.mapWallet.end())
        mapBefore[hashTx] = std::nullopt;
    else
        mapBefore[hashTx] = mi->second;
}

bool CWalletTxBatch::Commit()
{
    // A repeated call returns the same outcome without touching the database again; the destructor
    // relies on fDone in the same way.
    if (fDone) return !Failed();
    fDone = true;
    // A joined batch writes nothing of its own here. True means just that nothing has failed so
    // far, since the outermost batch has yet to commit.
    if (pOuter) return !pOuter->fFailed;
    if (wallet.pTxBatch != this) return true;
    // Unregistered before the outcome is handled, so that a write made by a listener during
    // Restore does not join a batch that is closing.
    wallet.pTxBatch = nullptr;
    // Without a handle no write was tried, but a batch that was given up may still have changed
    // memory, which is taken back.
    if (!pdb) {
        if (fFailed) Restore();
        return !fFailed;
    }
    if (fFailed || !pdb->TxnCommit()) {
        fFailed = true;
        pdb->TxnAbort();
        pdb.reset();
        Restore();
        return false;
    }
    pdb.reset();
    return true;
}

void CWalletTxBatch::Abort()
{
    fFailed = true;
    Commit();
}

void CWalletTxBatch::Fail()
{
    if (pOuter)
        pOuter->Fail();
    else
        fFailed = true;
}

bool CWalletTxBatch::Failed() const { return pOuter ? pOuter->Failed() : fFailed; }

void CWalletTxBatch::Restore()
{
    if (fKeepInMemory) {
        // Memory follows the chain; the file catches up later, or the next
        // start's rescan does it.
        std::vector<uint256> vHashes;
        // Records that have left the wallet since they were noted are passed over: there is
        // nothing to write for them later.
        for (const auto& item : mapBefore)
            if (wallet.mapWallet.count(item.first)) vHashes.push_back(item.first);
        mapBefore.clear();
        vPoolKept.clear();
        wallet.KeepUnwritten(vHashes);
        return;
    }
    // The keys that the batch used up become available again: their pool records are still in the
    // file, as the erases were not committed.
    wallet.setKeyPool.insert(vPoolKept.begin(), vPoolKept.end());
    vPoolKept.clear();
    for (const auto& item : mapBefore) {
        auto mi = wallet.mapWallet.find(item.first);
        if (mi == wallet.mapWallet.end()) continue;
        // Only what a merge or a spent mark may have changed is told.
        const CWalletTx& wtx = mi->second;
        const std::optional<CWalletTx>& before = item.second;
        const bool fChanged = !before || wtx.vfOutputSpent != before->vfOutputSpent ||
                              wtx.hashBlock != before->hashBlock || wtx.nIndexInBlock != before->nIndexInBlock ||
                              wtx.fSentByMe != before->fSentByMe;
        // fChanged had to be worked out before this call, since wtx refers to the record that is
        // overwritten or removed here.
        wallet.RestoreTx(item.first, before);
        if (fChanged) wallet.NotifyTransactionChanged(&wallet, item.first, before ? CT_UPDATED : CT_DELETED);
    }
    mapBefore.clear();
}

// ---------------------------------------------------------------------------
// The wallet object

CWallet::CWallet()
    : pEncryptingDb(nullptr), nWalletFormat(WALLET_FORMAT_BASE), nWalletFormatCeiling(WALLET_FORMAT_BASE),
      fHasWalletFile(false), fCharityEnabled(false), nCharityPercent(0), nCharityMin(0), nCharityMax(0),
      nTopMasterKeyId(0), nNextOrderIndex(0), nEarliestKeyTime(0)
{
}

CWallet::CWallet(const std::string& strWalletFileIn) : CWallet()
{
    // Naming a file is what switches the writes on; a wallet made by the default constructor lives
    // in memory alone.
    fHasWalletFile = true;
    strDbFile = strWalletFileIn;
}

CWallet::~CWallet() {}

void CWallet::IndexWalletTx(const CWalletTx& wtx)
{
    AssertLockHeld(cs_walletState);
    const uint256 hash = wtx.GetHash();
    // The input of a coinbase names no real coin, so it stays out of the index of spends.
    if (!wtx.IsCoinBase())
        for (const CTxIn& txin : wtx.vin) mapTxSpends.insert(std::make_pair(txin.prevout, hash));
    // The hash in the key keeps apart records that share a position. The value points into
    // mapWallet, so the entry must go before the record does, as UnindexWalletTx sees to.
    mapTxOrdered[std::make_pair(wtx.nOrderIndex, hash)] = &wtx;
}

void CWallet::NoteTxChange(const uint256& hashTx)
{
    AssertLockHeld(cs_walletState);
    // Call this before the change: Note copies the record as it stands, and that copy is what a
    // failed batch goes back to.
    if (pTxBatch) pTxBatch->Note(hashTx);
}

void CWallet::RestoreTx(const uint256& hashTx, const std::optional<CWalletTx>& wtxBefore)
{
    AssertLockHeld(cs_walletState);
    auto mi = mapWallet.find(hashTx);
    if (mi == mapWallet.end()) return;
    if (wtxBefore) {
        // Assigned in place: the record keeps its address, its inputs and its position, so both
        // indexes still fit it.
        mi->second = *wtxBefore;
        return;
    }
    UnindexWalletTx(hashTx);
}

void CWallet::UnindexWalletTx(const uint256& hashTx)
{
    AssertLockHeld(cs_walletState);
    auto mi = mapWallet.find(hashTx);
    if (mi == mapWallet.end()) return;
    const CWalletTx& wtx = mi->second;
    if (!wtx.IsCoinBase()) {
        for (const CTxIn& txin : wtx.vin) {
            auto range = mapTxSpends.equal_range(txin.prevout);
            // Conflicting transactions may spend the same coin, so only the entries of this
            // transaction are removed and those of its rivals stay.
            for (auto it = range.first; it != range.second;) it = it->second == hashTx ? mapTxSpends.erase(it) : std::next(it);
        }
    }
    // The index entries go first, because wtx, which supplies the key, ends with the erase from
    // mapWallet.
    mapTxOrdered.erase(std::make_pair(wtx.nOrderIndex, hashTx));
    mapWallet.erase(mi);
}

bool CWallet::MarkSpentByHeld(CWalletTx& wtx)
{
    AssertLockHeld(cs_main);
    AssertLockHeld(cs_walletState);
    const uint256 hash = wtx.GetHash();
    bool fMarked = false;
    for (unsigned int i = 0; i < wtx.vout.size(); i++) {
        if (wtx.IsSpent(i) || !IsMine(wtx.vout[i])) continue;
        // A spender with depth 0 counts as well, so a coin spent by a transaction still waiting
        // for a block is marked; a spender with a negative depth does not count.
        if (!IsSpentByWallet(COutPoint(hash, i),
                             [](const CWalletTx& wtxSpender) { return wtxSpender.GetDepthInMainChain() >= 0; }))
            continue;
        wtx.MarkSpent(i);
        fMarked = true;
    }
    return fMarked;
}

void CWallet::RebuildTxOrder()
{
    AssertLockHeld(cs_walletState);
    // The position is copied into the key of the index, so the index has to be built again after
    // positions of held records were changed directly.
    mapTxOrdered.clear();
    for (const auto& item : mapWallet) mapTxOrdered[std::make_pair(item.second.nOrderIndex, item.first)] = &item.second;
}

bool CWallet::IsSpentByWallet(const COutPoint& outpoint) const
{
    // A coinstake taken off the main chain gave its coins back.
    return IsSpentByWallet(outpoint, [](const CWalletTx& wtx) { return !wtx.IsCoinStake() || wtx.IsInMainChain(); });
}

bool CWallet::IsSpentByWallet(const COutPoint& outpoint, const std::function<bool(const CWalletTx&)>& fnCounts) const
{
    AssertLockHeld(cs_main);
    AssertLockHeld(cs_walletState);
    // One coin may have several recorded spenders. It counts as spent as soon as one that the
    // wallet still holds passes fnCounts.
    auto range = mapTxSpends.equal_range(outpoint);
    for (auto it = range.first; it != range.second; ++it) {
        auto mi = mapWallet.find(it->second);
        if (mi != mapWallet.end() && fnCounts(mi->second)) return true;
    }
    return false;
}

uint32_t CWallet::ComputeTimeSmart(const CWalletTx& wtx, uint32_t nBlockTime) const
{
    AssertLockHeld(cs_walletState);
    // The result is the block time, capped by the latest known time and not below the newest
    // tolerated entry. Received at 1000 with block time 900 and a last entry at 950, it is
    // max(950, min(900, 1000)) = 950, so the history does not run backwards.
    uint32_t nLatestNow = wtx.nRecvTime;
    uint32_t nLatestEntry = 0;
    // Times up to the last one in the wallet are tolerated, if not more than
    // five minutes ahead of the received time.
    const int64_t nLatestTolerated = static_cast<uint32_t>(nLatestNow + 300);

    std::list<CAccountingEntry> acentries;
    try {
        // The history only refines the time. If the entries cannot be read, the transaction is
        // still added and dated by what is known.
        ReadAccountingEntries("", acentries);
    } catch (const std::exception& e) {
        OutputDebugStringF("AddToWallet() : accounting entries not read: %s\n", e.what());
    }
    WalkHistoryNewestFirst(acentries, [&](const CWalletTx* pwtx, const CAccountingEntry* pacentry) {
        // Returning true goes on to the next older item, and the first tolerated one ends the
        // walk. The record being dated must not serve as its own predecessor.
        if (pwtx == &wtx) return true;
        const int64_t nItemTime = pwtx ? pwtx->GetTxTime() : pacentry->nEntryTime;
        if (nItemTime > nLatestTolerated) return true;
        nLatestEntry = static_cast<uint32_t>(nItemTime);
        // An item slightly ahead raises the cap: with a received time of 1000, an entry at 1200 is
        // within the 300 seconds and lifts the limit for the block time to 1200.
        if (nItemTime > nLatestNow) nLatestNow = static_cast<uint32_t>(nItemTime);
        return false;
    });
    return std::max(nLatestEntry, std::min(nBlockTime, nLatestNow));
}

bool CWallet::AddToWallet(const CWalletTx& wtxIn)
{
    AssertLockHeld(cs_main);
    HOLD_LOCK(cs_walletState);
    const uint256 hash = wtxIn.GetHash();
    // The record, the spent marks it causes and those it carries change
    // together in the file.
    CWalletTxBatch batch(*this);
    // Noted before the insertion, so that a failed batch removes a new record and puts an old one
    // back.
    batch.Note(hash);
    // insert leaves a record that is already there untouched. ret.second tells the two cases
    // apart, and an old record is then merged field by field.
    auto ret = mapWallet.insert(std::make_pair(hash, wtxIn));
    CWalletTx& wtx = ret.first->second;
    const bool fInsertedNew = ret.second;
    // What the record was, so that a failed write leaves memory as the file is.
    CWalletTx wtxBefore;
    if (!fInsertedNew) wtxBefore = wtx;
    wtx.BindWallet(this);

    bool fUpdated = false;
    if (fInsertedNew) {
        wtx.nRecvTime = static_cast<uint32_t>(GetAdjustedTime());
        wtx.nSmartTime = wtx.nRecvTime;
        if (wtxIn.hashBlock != 0) {
            auto mi = mapBlockIndex.find(wtxIn.hashBlock);
            if (mi != mapBlockIndex.end())
                wtx.nSmartTime = ComputeTimeSmart(wtx, mi->second->nTime);
            else
                OutputDebugStringF("AddToWallet() : found %s in block %s not in index\n",
                                   hash.GetHex().substr(0, 10).c_str(), wtxIn.hashBlock.GetHex().c_str());
        }
        // After the history was read: the batch's first write begins its
        // database transaction.
        wtx.nOrderIndex = IncOrderPosNext(batch.Db());
    } else {
        // A merge only takes over what wtxIn knows: an empty block hash, an index of -1 or an
        // unset fSentByMe does not overwrite a stored value.
        if (wtxIn.hashBlock != 0 && wtxIn.hashBlock != wtx.hashBlock) {
            wtx.hashBlock = wtxIn.hashBlock;
            // The check of the old merkle branch says nothing about the new block, so it has to be
            // made again.
            wtx.fPathVerified = false;
            fUpdated = true;
        }
        if (wtxIn.nIndexInBlock != -1 &&
            (wtxIn.vMerklePath != wtx.vMerklePath || wtxIn.nIndexInBlock != wtx.nIndexInBlock)) {
            wtx.vMerklePath = wtxIn.vMerklePath;
            wtx.nIndexInBlock = wtxIn.nIndexInBlock;
            wtx.fPathVerified = false;
            fUpdated = true;
        }
        if (wtxIn.fSentByMe && wtxIn.fSentByMe != wtx.fSentByMe) {
            wtx.fSentByMe = wtxIn.fSentByMe;
            fUpdated = true;
        }
        // Marks are only added here. Taking one back is left to WalletUpdateSpent and
        // DisableTransaction, which look at the reasons for it.
        for (size_t i = 0; i < wtxIn.vfOutputSpent.size() && i < wtx.vfOutputSpent.size(); i++) {
            if (wtxIn.vfOutputSpent[i] && !wtx.vfOutputSpent[i]) {
                wtx.vfOutputSpent[i] = 1;
                wtx.fAvailableCreditValid = false;
                fUpdated = true;
            }
        }
    }

    // Outputs that held transactions already spend (a key imported while its
    // spends wait in the pool, a record restored after its spenders).
    if ((fInsertedNew || fUpdated || wtxIn.hashBlock != 0) && MarkSpentByHeld(wtx)) fUpdated = true;

    OutputDebugStringF("AddToWallet %s  %s%s\n", hash.GetHex().substr(0, 10).c_str(), fInsertedNew ? "new" : "",
                       fUpdated ? "update" : "");

    // A failed write puts memory back, unless the open batch keeps its changes. A new record is
    // not indexed yet at this point, so erasing it from mapWallet is enough.
    if (fHasWalletFile && (fInsertedNew || fUpdated) && !wtx.WriteToDisk() && !KeepsFailedChanges()) {
        if (fInsertedNew)
            mapWallet.erase(ret.first);
        else
            wtx = wtxBefore;
        return false;
    }
    if (fInsertedNew) IndexWalletTx(wtx);

    // The coins spent by this transaction are marked within the same batch. With a block given,
    // marks on its own outputs that no known spend explains are also taken back.
    WalletUpdateSpent(wtx, wtxIn.hashBlock != 0);
    if (!batch.Commit() && !KeepsFailedChanges()) {
        OutputDebugStringF("AddToWallet() : the record of %s and its spent marks were not written\n",
                           hash.GetHex().substr(0, 10).c_str());
        return false;
    }
    NotifyTransactionChanged(this, hash, fInsertedNew ? CT_NEW : CT_UPDATED);

    const std::string strCmd = GetArg("-walletnotify", "");
    // The command runs for updated records as well as for new ones, so one transaction can trigger
    // it more than once.
    if (!strCmd.empty()) RunNotifyCommand(strCmd, hash.GetHex());
    return true;
}

bool CWallet::AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock, bool fUpdate, bool fFindBlock)
{
    (void)fFindBlock;
    AssertLockHeld(cs_main);
    HOLD_LOCK(cs_walletState);
    const uint256 hash = tx.GetHash();
    const bool fExisted = mapWallet.count(hash) > 0;
    if (fExisted && !fUpdate) return false;
    // The chain has made this change: a wallet that could not record it would
    // otherwise offer coins the chain has spent.
    CWalletTxBatch batch(*this, true);
    bool fAdded = false;
    // A transaction the wallet holds already goes on even if none of the other tests matches, so
    // that its new block is recorded.
    if (fExisted || IsMine(tx) || IsFromMe(tx) || PaysWatched(*this, tx)) {
        CWalletTx wtx(this, tx);
        if (pblock) wtx.SetMerkleBranch(pblock);
        fAdded = AddToWallet(wtx);
    } else {
        // The transaction is not stored, but a wallet output that one of its inputs names is still
        // marked spent.
        WalletUpdateSpent(tx);
    }
    // The result is not needed: if this is the outermost batch, a failed commit leaves the changes
    // in memory and queues the records for WriteUnwrittenTx.
    batch.Commit();
    return fAdded;
}

void CWallet::WalletUpdateSpent(const CTransaction& tx, bool fBlock)
{
    AssertLockHeld(cs_main);
    HOLD_LOCK(cs_walletState);
    // A transaction that spends many outputs of one wallet transaction has it
    // written and told once, not once per output: its record may be large.
    struct CMarked {
        uint256 hash;
        CWalletTx* pwtx;
        std::vector<unsigned int> vOut;
    };
    std::vector<CMarked> vMarked;
    std::map<uint256, size_t> mapMarkedPos;
    for (const CTxIn& txin : tx.vin) {
        auto mi = mapWallet.find(txin.prevout.hash);
        if (mi == mapWallet.end()) continue;
        CWalletTx& wtx = mi->second;
        const unsigned int nOut = txin.prevout.n;
        if (nOut >= wtx.vout.size()) {
            OutputDebugStringF("WalletUpdateSpent: bad wtx %s\n", txin.prevout.hash.GetHex().c_str());
            continue;
        }
        // An output already marked is passed over, so seeing the same spend again causes neither a
        // write nor a notification.
        if (wtx.IsSpent(nOut) || !IsMine(wtx.vout[nOut])) continue;
        OutputDebugStringF("WalletUpdateSpent found spent coin %s QRV %s\n", FormatMoney(wtx.GetCredit()).c_str(),
                           txin.prevout.hash.GetHex().c_str());
        NoteTxChange(txin.prevout.hash);
        wtx.MarkSpent(nOut);
        // emplace returns the position already stored, or a new one equal to the size of vMarked.
        // The first input from a transaction gets 0 while the size is 0 and adds an entry; a
        // second finds 0 with the size at 1 and adds just its output number.
        auto itPos = mapMarkedPos.emplace(txin.prevout.hash, vMarked.size()).first;
        if (itPos->second == vMarked.size()) vMarked.push_back({txin.prevout.hash, &wtx, {}});
        vMarked[itPos->second].vOut.push_back(nOut);
    }
    for (const CMarked& marked : vMarked) {
        if (fHasWalletFile && !marked.pwtx->WriteToDisk() && !KeepsFailedChanges()) {
            // Only the marks made in this call are taken back; those the record had before are not
            // in vOut.
            for (unsigned int nOut : marked.vOut) marked.pwtx->MarkUnspent(nOut);
            continue;
        }
        NotifyTransactionChanged(this, marked.hash, CT_UPDATED);
    }

    // From here on it is about the outputs of a transaction in a block. A spent mark without a
    // recorded spender is removed, for example when the coinstake that used the coin has left the
    // main chain.
    if (!fBlock) return;
    const uint256 hash = tx.GetHash();
    auto mi = mapWallet.find(hash);
    if (mi == mapWallet.end()) return;
    CWalletTx& wtx = mi->second;
    for (unsigned int i = 0; i < tx.vout.size(); i++) {
        if (!IsMine(tx.vout[i])) continue;
        // A spend the wallet knows of stands, whatever block the coin is in.
        if (!IsSpentByWallet(COutPoint(hash, i)) && wtx.IsSpent(i)) {
            NoteTxChange(hash);
            wtx.MarkUnspent(i);
            if (fHasWalletFile && !wtx.WriteToDisk() && !KeepsFailedChanges()) {
                // The file still says spent, so memory returns to that, and listeners are not told
                // of a change that did not last.
                wtx.MarkSpent(i);
                continue;
            }
        }
        NotifyTransactionChanged(this, hash, CT_UPDATED);
    }
}

bool CWallet::EraseFromWallet(const uint256& hash)
{
    if (!fHasWalletFile) return false;
    HOLD_LOCK(cs_walletState);
    // A transaction that the wallet does not hold counts as erased, so the call can be repeated.
    if (!mapWallet.count(hash)) return true;
    // The record goes first: a failed erase must not leave a transaction that
    // the next start loads back.
    if (!CWalletDB(strDbFile, "r+").EraseTx(hash)) return false;
    UnindexWalletTx(hash);
    return true;
}

void CWallet::DisableTransaction(const CTransaction& tx)
{
    // Only a coinstake of the wallet itself has an effect here: the coins it staked become
    // available again. The caller decides that the stake no longer stands.
    if (!tx.IsCoinStake() || !IsFromMe(tx)) return;
    HOLD_LOCK(cs_walletState);
    for (const CTxIn& txin : tx.vin) {
        auto mi = mapWallet.find(txin.prevout.hash);
        if (mi == mapWallet.end()) continue;
        CWalletTx& prev = mi->second;
        if (txin.prevout.n >= prev.vout.size() || !IsMine(prev.vout[txin.prevout.n])) continue;
        prev.MarkUnspent(txin.prevout.n);
        // The coins are free whatever the disk does, so a failed write does not bring the mark
        // back; the record is queued instead.
        WriteOrKeepUnwritten(prev);
    }
}

void CWallet::WriteOrKeepUnwritten(const CWalletTx& wtx)
{
    AssertLockHeld(cs_walletState);
    if (fHasWalletFile && !wtx.WriteToDisk()) KeepUnwritten({wtx.GetHash()});
}

void CWallet::KeepUnwritten(const std::vector<uint256>& vHashes)
{
    AssertLockHeld(cs_walletState);
    if (vHashes.empty()) return;
    // Being a set, it holds a record that fails repeatedly just once, which also keeps the number
    // in the warning right.
    setTxUnwritten.insert(vHashes.begin(), vHashes.end());
    OutputDebugStringF("The wallet keeps %zu transaction records in memory that it could not write\n", setTxUnwritten.size());
    tovdb.SetWalletWarning(strprintf(_("Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.").c_str(),
                             static_cast<unsigned int>(setTxUnwritten.size()), tovdb.LastFailure().c_str()));
}

bool CWallet::KeepsFailedChanges() const
{
    AssertLockHeld(cs_walletState);
    // The outermost batch decides for all that joined it: an AddToWallet called by
    // AddToWalletIfInvolvingMe keeps its changes, whereas one called on its own takes them back.
    return pTxBatch && pTxBatch->KeepsMemory();
}

bool CWallet::WriteUnwrittenTx()
{
    HOLD_LOCK(cs_walletState);
    if (setTxUnwritten.empty() || !fHasWalletFile) return true;
    // All queued records go into one batch, so either the whole set is in the file and can be
    // cleared, or it stays complete for the next attempt. A hash whose record is gone is skipped.
    CWalletTxBatch batch(*this);
    for (const uint256& hash : setTxUnwritten) {
        auto mi = mapWallet.find(hash);
        if (mi != mapWallet.end() && !batch.WriteTx(mi->second)) break;
    }
    if (!batch.Commit()) return false;
    OutputDebugStringF("WriteUnwrittenTx() : wrote the %zu transaction records kept in memory\n", setTxUnwritten.size());
    setTxUnwritten.clear();
    // What the failure left is the database's own warning: its logs still
    // hold what a restart recovers.
    tovdb.SetWalletWarning("");
    return true;
}

void CWallet::MarkDirty()
{
    HOLD_LOCK(cs_walletState);
    for (auto& item : mapWallet) item.second.MarkDirty();
}

void CWallet::UpdatedTransaction(const uint256& hashTx)
{
    HOLD_LOCK(cs_walletState);
    if (mapWallet.count(hashTx)) NotifyTransactionChanged(this, hashTx, CT_UPDATED);
}

void CWallet::Inventory(const uint256& hash)
{
    HOLD_LOCK(cs_walletState);
    auto mi = mapPeerRequests.find(hash);
    // Only hashes that are being tracked are counted; requests for others leave no entry.
    // GetRequestCount reads these numbers.
    if (mi != mapPeerRequests.end()) mi->second++;
}

bool CWallet::GetTransaction(const uint256& hashTx, CWalletTx& wtx) const
{
    HOLD_LOCK(cs_walletState);
    auto mi = mapWallet.find(hashTx);
    if (mi == mapWallet.end()) return false;
    wtx = mi->second;
    return true;
}

bool CWallet::GetTransactionFromMe(const uint256& hashTx, bool& fFromMe) const
{
    HOLD_LOCK(cs_walletState);
    auto mi = mapWallet.find(hashTx);
    // The flag is set in both outcomes, to false for an unknown hash, and is learned without
    // copying the whole record.
    fFromMe = mi != mapWallet.end() && mi->second.fSentByMe;
    return mi != mapWallet.end();
}

TxItems CWallet::OrderedTxItems(std::list<CAccountingEntry>& acentries, const std::string& strAccount)
{
    AssertLockHeld(cs_walletState);
    TxItems txOrdered;
    // The items point into mapWallet and into acentries, so the caller has to keep the lock and
    // the list for as long as it uses the result.
    for (auto& item : mapWallet) txOrdered.insert(std::make_pair(item.second.nOrderIndex, TxPair(&item.second, nullptr)));
    ReadAccountingEntries(strAccount, acentries);
    for (CAccountingEntry& entry : acentries) txOrdered.insert(std::make_pair(entry.nOrderIndex, TxPair(nullptr, &entry)));
    return txOrdered;
}

void CWallet::ReadAccountingEntries(const std::string& strAccount, std::list<CAccountingEntry>& acentries) const
{
    acentries.clear();
    if (fHasWalletFile) CWalletDB(strDbFile).ListAccountCreditDebit(strAccount, acentries);
}

void CWallet::WalkHistoryNewestFirst(
    const std::list<CAccountingEntry>& acentries,
    const std::function<bool(const CWalletTx* pwtx, const CAccountingEntry* pacentry)>& fnItem) const
{
    AssertLockHeld(cs_walletState);
    std::vector<const CAccountingEntry*> vEntries;
    vEntries.reserve(acentries.size());
    for (const CAccountingEntry& entry : acentries) vEntries.push_back(&entry);
    // The sort is stable, so entries with equal positions keep the order in which they were read.
    std::stable_sort(vEntries.begin(), vEntries.end(), [](const CAccountingEntry* a, const CAccountingEntry* b) {
        return a->nOrderIndex < b->nOrderIndex;
    });

    // Among equal positions the entries were inserted after the transactions,
    // so the walk down meets them first.
    auto itTx = mapTxOrdered.rbegin();
    auto itEntry = vEntries.rbegin();
    while (itTx != mapTxOrdered.rend() || itEntry != vEntries.rend()) {
        // Two sorted sequences are merged from their ends. With transactions at positions 5 and 3
        // and an entry at 3, the walk meets transaction 5, entry 3 and then transaction 3. A false
        // from fnItem ends it.
        if (itEntry != vEntries.rend() && (itTx == mapTxOrdered.rend() || (*itEntry)->nOrderIndex >= itTx->first.first)) {
            if (!fnItem(nullptr, *itEntry++)) return;
        } else {
            if (!fnItem(itTx->second, nullptr)) return;
            ++itTx;
        }
    }
}

int64_t CWallet::IncOrderPosNext(CWalletDB* pwalletdb)
{
    AssertLockHeld(cs_walletState);
    // The value before the increment is handed out and the one after it is stored: at 7, the
    // caller gets 7 and the file gets 8.
    const int64_t nRet = nNextOrderIndex++;
    // A caller inside a database transaction passes its handle, so that the counter is stored or
    // dropped together with the record that uses the position.
    if (pwalletdb)
        pwalletdb->WriteOrderPosNext(nNextOrderIndex);
    else
        CWalletDB(strDbFile).WriteOrderPosNext(nNextOrderIndex);
    return nRet;
}

void CWallet::SetBestChain(const CBlockLocator& loc)
{
    HOLD_LOCK(cs_walletState);
    // A restart rescans from the stored block. If that moved past records which are not in the
    // file yet, the rescan would no longer reach the blocks they came from.
    if (!WriteUnwrittenTx()) {
        OutputDebugStringF("SetBestChain() : the wallet's best block stays behind its unwritten records\n");
        return;
    }
    CWalletDB(strDbFile).WriteBestBlock(loc);
}

void CWallet::PrintWallet(const CBlock& block)
{
    AssertLockHeld(cs_main);
    {
        HOLD_LOCK(cs_walletState);
        if (block.IsProofOfWork() && !block.vtx.empty()) {
            auto mi = mapWallet.find(block.vtx[0].GetHash());
            if (mi != mapWallet.end()) {
                const CWalletTx& wtx = mi->second;
                OutputDebugStringF("    mine:  %d  %d  %lld", wtx.GetDepthInMainChain(), wtx.GetBlocksToMaturity(),
                                   static_cast<long long>(wtx.GetCredit()));
            }
        }
        if (block.IsProofOfStake()) {
            // The coinstake is the second transaction of a proof-of-stake block, hence index 1.
            auto mi = mapWallet.find(block.vtx[1].GetHash());
            if (mi != mapWallet.end()) {
                const CWalletTx& wtx = mi->second;
                OutputDebugStringF("    stake: %d  %d  %lld", wtx.GetDepthInMainChain(), wtx.GetBlocksToMaturity(),
                                   static_cast<long long>(wtx.GetCredit()));
            }
        }
    }
    OutputDebugStringF("\n");
}

bool CWallet::SetMinVersion(WalletFeature nVersion, CWalletDB* pwalletdbIn, bool fExplicit)
{
    AssertLockHeld(cs_walletState);
    // The format only rises; asking for an older or equal one succeeds without a change.
    if (nWalletFormat >= nVersion) return true;
    // An explicit request above the ceiling goes straight to the newest format, and the ceiling is
    // lifted with it below.
    if (fExplicit && nVersion > nWalletFormatCeiling) nVersion = WALLET_FORMAT_LATEST;
    nWalletFormat = nVersion;
    if (nVersion > nWalletFormatCeiling) nWalletFormatCeiling = nVersion;
    if (!fHasWalletFile) return true;

    // EncryptWallet passes the handle of its transaction, so that the format record commits or
    // aborts with the encrypted keys. Other callers may pass null and get a handle for this call.
    std::unique_ptr<CWalletDB> pwalletdbOwn;
    CWalletDB* pwalletdb = pwalletdbIn;
    if (!pwalletdb) {
        pwalletdbOwn.reset(new CWalletDB(strDbFile));
        pwalletdb = pwalletdbOwn.get();
    }
    if (nWalletFormat >= WALLET_FORMAT_ENCRYPTION) pwalletdb->WriteSetting("addrIncoming", CCorruptAddress());
    if (nWalletFormat > WALLET_FORMAT_ENCRYPTION) pwalletdb->WriteMinVersion(nWalletFormat);
    return true;
}

bool CWallet::SetMaxVersion(int nVersion)
{
    HOLD_LOCK(cs_walletState);
    // The ceiling may not drop below the format already in use. It limits, among other things,
    // whether GenerateNewKey makes compressed keys.
    if (nWalletFormat > nVersion) return false;
    nWalletFormatCeiling = nVersion;
    return true;
}

// ---------------------------------------------------------------------------
// Ownership and amounts

bool CWallet::IsMine(const CTxIn& txin) const
{
    HOLD_LOCK(cs_walletState);
    auto mi = mapWallet.find(txin.prevout.hash);
    if (mi == mapWallet.end()) return false;
    const CWalletTx& prev = mi->second;
    // The output number comes from the spending transaction, so it is compared with the number of
    // outputs before it is used as an index.
    return txin.prevout.n < prev.vout.size() && IsMine(prev.vout[txin.prevout.n]);
}

int64_t CWallet::GetDebit(const CTxIn& txin) const
{
    HOLD_LOCK(cs_walletState);
    auto mi = mapWallet.find(txin.prevout.hash);
    if (mi == mapWallet.end()) return 0;
    const CWalletTx& prev = mi->second;
    if (txin.prevout.n < prev.vout.size() && IsMine(prev.vout[txin.prevout.n])) return prev.vout[txin.prevout.n].nValue;
    return 0;
}

int64_t CWallet::GetCredit(const CTxOut& txout) const
{
    // The range is checked before ownership, so a value out of range throws even on an output that
    // belongs to someone else.
    if (!MoneyRange(txout.nValue)) throw std::runtime_error("CWallet::GetCredit() : value out of range");
    return IsMine(txout) ? txout.nValue : 0;
}

bool CWallet::IsChange(const CTxOut& txout) const
{
    CPayDestination address;
    if (!ExtractDestination(txout.scriptPubKey, address) || !::IsMine(*this, address)) return false;
    HOLD_LOCK(cs_walletState);
    // Change is recognized by what is missing: it goes to an address of the wallet that has no
    // entry in the address book. Naming such an address makes its payments count as received.
    return mapAddressBook.count(address) == 0;
}

int64_t CWallet::GetChange(const CTxOut& txout) const
{
    if (!MoneyRange(txout.nValue)) throw std::runtime_error("CWallet::GetChange() : value out of range");
    return IsChange(txout) ? txout.nValue : 0;
}

bool CWallet::IsMine(const CTransaction& tx) const
{
    // A single own output of at least nMinimumInputValue is enough. Smaller ones alone do not make
    // the transaction the wallet's by this test.
    for (const CTxOut& txout : tx.vout)
        if (IsMine(txout) && txout.nValue >= nMinimumInputValue) return true;
    return false;
}

int64_t CWallet::GetDebit(const CTransaction& tx) const
{
    return SumInMoneyRange(tx.vin, [&](const CTxIn& txin) { return GetDebit(txin); },
                           "CWallet::GetDebit() : value out of range");
}

int64_t CWallet::GetCredit(const CTransaction& tx) const
{
    return SumInMoneyRange(tx.vout, [&](const CTxOut& txout) { return GetCredit(txout); },
                           "CWallet::GetCredit() : value out of range");
}

int64_t CWallet::GetChange(const CTransaction& tx) const
{
    return SumInMoneyRange(tx.vout, [&](const CTxOut& txout) { return GetChange(txout); },
                           "CWallet::GetChange() : value out of range");
}

int64_t CWallet::GetBalance() const
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    int64_t nTotal = 0;
    // The decisions depend on the chain and on the records, so the memo must not outlive the two
    // locks held here.
    CTrustMemo memo;
    for (const auto& item : mapWallet)
        if (item.second.IsTrusted(memo)) nTotal += item.second.GetAvailableCredit();
    return nTotal;
}

int64_t CWallet::GetBalancePlain() const
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    int64_t nTotal = 0;
    CTrustMemo memo;
    // The same sum as in GetBalance, with each amount and depth worked out afresh, so it does not
    // depend on the caches being up to date.
    for (const auto& item : mapWallet)
        if (item.second.IsTrusted(memo, false)) nTotal += item.second.GetAvailableCredit(false);
    return nTotal;
}

int64_t CWallet::GetUnconfirmedBalance() const
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    int64_t nTotal = 0;
    CTrustMemo memo;
    // The counterpart of GetBalance: IsTrusted refuses a transaction that is not final as well, so
    // each record adds to exactly one of the two sums.
    for (const auto& item : mapWallet)
        if (!item.second.IsFinal() || !item.second.IsTrusted(memo)) nTotal += item.second.GetAvailableCredit();
    return nTotal;
}

int64_t CWallet::GetImmatureBalance() const
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    int64_t nTotal = 0;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        CBlockIndex* pindex = nullptr;
        // The depth has to be above 0, so the reward of a block that is not in the main chain is
        // left out.
        if (wtx.IsCoinBase() && wtx.GetBlocksToMaturity() > 0 && wtx.GetDepthInMainChainINTERNAL(pindex) > 0)
            nTotal += GetUnspentCredit(wtx);
    }
    return nTotal;
}

int64_t CWallet::GetStake() const
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    int64_t nTotal = 0;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        // The coinstake counterpart of the immature balance. GetAvailableCredit gives 0 for an
        // immature reward, so these coins are not counted in the spendable balance as well.
        if (wtx.IsCoinStake() && wtx.GetBlocksToMaturity() > 0 && wtx.GetDepthInMainChain() > 0)
            nTotal += GetUnspentCredit(wtx);
    }
    return nTotal;
}

int64_t CWallet::GetUnspentCredit(const CWalletTx& wtx) const
{
    // A reward may be staked before the wallet counts it mature: what the
    // spender took is no longer the wallet's.
    int64_t nCredit = 0;
    for (unsigned int i = 0; i < wtx.vout.size(); i++)
        if (!wtx.IsSpent(i)) nCredit += GetCredit(wtx.vout[i]);
    return nCredit;
}

// ---------------------------------------------------------------------------
// Keys, scripts and the address book

CPubKey CWallet::GenerateNewKey()
{
    HOLD_LOCK(cs_walletState);
    // Compressed keys need a newer wallet format. They are made when the ceiling permits them, and
    // the format in use is then raised to match.
    const bool fCompressed = nWalletFormatCeiling >= WALLET_FORMAT_COMPRESSED_KEYS;
    RandAddSeedPerfmon();
    CKey key;
    key.MakeNewKey(fCompressed);
    if (fCompressed) SetMinVersion(WALLET_FORMAT_COMPRESSED_KEYS);

    const CPubKey pubkey = key.GetPubKey();
    const int64_t nCreationTime = GetTime();
    // With a wallet file, the key is stored before its public half is returned. A failure throws,
    // so that no address is given out for a key that a restart would lose.
    if (!AddKeyWithMetadata(key, CKeyMetadata(nCreationTime)))
        throw std::runtime_error("CWallet::GenerateNewKey() : AddKey failed");
    if (!nEarliestKeyTime || nCreationTime < nEarliestKeyTime) nEarliestKeyTime = nCreationTime;
    return pubkey;
}

bool CWallet::AddKeyWithMetadata(const CKey& key, const CKeyMetadata& meta)
{
    AssertLockHeld(cs_walletState);
    const CPubKey pubkey = key.GetPubKey();
    const CKeyID keyID = pubkey.GetID();
    // An encrypted store writes through AddCryptedKey, which reads the entry.
    auto itMeta = mapKeyMeta.find(keyID);
    const bool fHadMeta = itMeta != mapKeyMeta.end();
    const CKeyMetadata metaBefore = fHadMeta ? itMeta->second : CKeyMetadata();
    mapKeyMeta[keyID] = meta;

    // On the plain path the file comes first, so the key enters memory only once it is stored.
    // After a failure on either path the metadata returns to what it was, or goes away if there
    // was none.
    bool fAdded;
    if (IsEncrypted())
        fAdded = CCryptoKeyStore::AddKey(key);
    else
        fAdded = (!fHasWalletFile || CWalletDB(strDbFile).WriteKey(pubkey, key.GetPrivKey(), meta)) &&
                 CCryptoKeyStore::AddKey(key);
    if (!fAdded) {
        if (fHadMeta)
            mapKeyMeta[keyID] = metaBefore;
        else
            mapKeyMeta.erase(keyID);
    }
    return fAdded;
}

bool CWallet::AddKey(const CKey& key)
{
    HOLD_LOCK(cs_walletState);
    auto it = mapKeyMeta.find(key.GetPubKey().GetID());
    // Metadata already known for this key is kept. Without it the key gets a default entry.
    return AddKeyWithMetadata(key, it != mapKeyMeta.end() ? it->second : CKeyMetadata());
}

bool CWallet::AddCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret)
{
    HOLD_LOCK(cs_walletState);
    if (!fHasWalletFile) return CCryptoKeyStore::AddCryptedKey(vchPubKey, vchCryptedSecret);
    {
        // The store refuses an encrypted key while it holds plain ones; so must the file.
        HOLD_LOCK(cs_keyStoreMaps);
        if (!IsEncrypted() && !mapKeySecrets.empty()) return false;
    }
    const CKeyID keyID = vchPubKey.GetID();
    auto it = mapKeyMeta.find(keyID);
    const CKeyMetadata meta = it != mapKeyMeta.end() ? it->second : CKeyMetadata();
    // During EncryptWallet the keys are written through its open transaction, so that the file
    // receives all the encrypted keys or none. At other times each key is written by its own
    // handle.
    const bool fWritten = pEncryptingDb ? pEncryptingDb->WriteCryptedKey(vchPubKey, vchCryptedSecret, meta)
                                        : CWalletDB(strDbFile).WriteCryptedKey(vchPubKey, vchCryptedSecret, meta);
    if (!fWritten || !CCryptoKeyStore::AddCryptedKey(vchPubKey, vchCryptedSecret)) return false;
    mapKeyMeta.insert(std::make_pair(keyID, meta));
    return true;
}

bool CWallet::LoadKeyMetadata(const CPubKey& pubkey, const CKeyMetadata& meta)
{
    AssertLockHeld(cs_walletState);
    // A key of unknown age (birth time 0) may have been paid in any block: 1
    // makes every rescan start at the beginning, where 0 would be taken for
    // "no key time yet" and raised by the next key.
    const int64_t nBirthTime = meta.nKeyBirthTime ? meta.nKeyBirthTime : 1;
    if (!nEarliestKeyTime || nBirthTime < nEarliestKeyTime) nEarliestKeyTime = nBirthTime;
    mapKeyMeta[pubkey.GetID()] = meta;
    return true;
}

bool CWallet::LoadCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret)
{
    // The base class is called directly, because the key has just come from the file and must not
    // be written back to it.
    return CCryptoKeyStore::AddCryptedKey(vchPubKey, vchCryptedSecret);
}

bool CWallet::AddCScript(const CScript& redeemScript)
{
    if (!CBasicKeyStore::AddCScript(redeemScript)) return false;
    if (!fHasWalletFile) return true;
    return CWalletDB(strDbFile).WriteCScript(ScriptIdOf(redeemScript), redeemScript);
}

bool CWallet::AddWatchOnly(const CScript& script, int64_t nCreateTime, const CKeyID& keyID)
{
    (void)nCreateTime;
    if (!CBasicKeyStore::AddWatchOnly(script, keyID)) return false;
    return CWalletDB(strDbFile).WriteWatchOnly(script);
}

bool CWallet::RemoveWatchOnly(const CScript& script)
{
    if (!CBasicKeyStore::RemoveWatchOnly(script)) return false;
    return CWalletDB(strDbFile).EraseWatchOnly(script);
}

bool CWallet::LoadWatchOnly(const CScript& script)
{
    txnouttype whichType;
    std::vector<valtype> vSolutions;
    if (!Solver(script, whichType, vSolutions)) return false;
    CKeyID keyID;
    // Two script forms are accepted. The first carries the public key, from which the id is
    // computed; the second carries the hash, which is the id already. Other scripts are refused.
    if (whichType == TX_PUBKEY)
        keyID = CPubKey(vSolutions[0]).GetID();
    else if (whichType == TX_PUBKEYHASH)
        keyID = CKeyID(uint160(vSolutions[0]));
    else
        return false;
    return CBasicKeyStore::AddWatchOnly(script, keyID);
}

bool CWallet::SetAddressBookName(const CPayDestination& address, const std::string& strName)
{
    HOLD_LOCK(cs_walletState);
    const bool fExisted = mapAddressBook.count(address) > 0;
    // The file is written first, so a failure leaves the book in memory as it was and sends no
    // notification.
    if (fHasWalletFile && !CWalletDB(strDbFile).WriteName(CTovrikAddress(address).ToString(), strName)) return false;
    mapAddressBook[address] = strName;
    NotifyAddressBookChanged(this, address, strName, ::IsMine(*this, address), fExisted ? CT_UPDATED : CT_NEW);
    // False is also the answer of a wallet without a file, although its book in memory has
    // changed.
    return fHasWalletFile;
}

bool CWallet::DelAddressBookName(const CPayDestination& address)
{
    HOLD_LOCK(cs_walletState);
    if (fHasWalletFile && !CWalletDB(strDbFile).EraseName(CTovrikAddress(address).ToString())) return false;
    mapAddressBook.erase(address);
    NotifyAddressBookChanged(this, address, "", ::IsMine(*this, address), CT_DELETED);
    return fHasWalletFile;
}

bool CWallet::SetDefaultKey(const CPubKey& vchPubKey)
{
    HOLD_LOCK(cs_walletState);
    if (fHasWalletFile && !CWalletDB(strDbFile).WriteDefaultKey(vchPubKey)) return false;
    pubkeyDefault = vchPubKey;
    return true;
}

void CWallet::GetKeyBirthTimes(std::map<CKeyID, int64_t>& mapKeyBirth) const
{
    AssertLockHeld(cs_main);
    AssertLockHeld(cs_walletState);
    mapKeyBirth.clear();
    for (const auto& item : mapKeyMeta)
        if (item.second.nKeyBirthTime) mapKeyBirth[item.first] = item.second.nKeyBirthTime;

    // Keys without a creation time are dated by the first block that pays them,
    // or by a block a day below the tip.
    CBlockIndex* pindexMax = FindBlockByHeight(std::max(0, nBestHeight - 144));
    if (!pindexMax) return;
    std::map<CKeyID, CBlockIndex*> mapKeyFirstBlock;
    std::set<CKeyID> setKeys;
    GetKeys(setKeys);
    for (const CKeyID& keyID : setKeys)
        if (!mapKeyBirth.count(keyID)) mapKeyFirstBlock[keyID] = pindexMax;
    // When each key has a creation time of its own, the walk over the transactions is not needed.
    if (mapKeyFirstBlock.empty()) return;

    std::vector<CKeyID> vAffected;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        auto blit = mapBlockIndex.find(wtx.hashBlock);
        // Blocks outside the main chain do not date a key, and neither do transactions without a
        // known block.
        if (blit == mapBlockIndex.end() || !blit->second->IsInMainChain()) continue;
        const int nHeight = blit->second->nHeight;
        for (const CTxOut& txout : wtx.vout) {
            vAffected.clear();
            ExtractAffectedKeys(*this, txout.scriptPubKey, vAffected);
            for (const CKeyID& keyID : vAffected) {
                auto rit = mapKeyFirstBlock.find(keyID);
                // The starting block is lowered each time an earlier payment turns up, so the
                // order in which the transactions are visited does not matter.
                if (rit != mapKeyFirstBlock.end() && nHeight < rit->second->nHeight) rit->second = blit->second;
            }
        }
    }
    // Two hours are taken off, since block times follow the real time only roughly; a rescan from
    // this date then starts too early rather than too late. A block time of 1000000 gives 992800.
    for (const auto& item : mapKeyFirstBlock) mapKeyBirth[item.first] = static_cast<uint32_t>(item.second->nTime - 7200);
}

// ---------------------------------------------------------------------------
// Key pool

unsigned int CWallet::KeyPoolTarget(unsigned int nSize)
{
    // A size of 0 asks for the -keypool option or its default. A negative option becomes 0, and
    // whatever exceeds MAX_KEYPOOL_SIZE is cut to it.
    int64_t nTarget = nSize > 0 ? static_cast<int64_t>(nSize) : GetArg("-keypool", DEFAULT_KEYPOOL_SIZE);
    if (nTarget < 0) nTarget = 0;
    return static_cast<unsigned int>(std::min<int64_t>(nTarget, MAX_KEYPOOL_SIZE));
}

bool CWallet::NewKeyPool()
{
    HOLD_LOCK(cs_walletState);
    // A locked wallet could not write the new keys, so it keeps its old ones.
    if (IsLocked()) return false;
    CWalletDB walletdb(strDbFile);
    for (int64_t nIndex : setKeyPool) walletdb.ErasePool(nIndex);
    setKeyPool.clear();

    const unsigned int nKeys = KeyPoolTarget(0);
    bool fWritten = true;
    // The indexes start again at 1, which is free because the old records were erased above. The
    // loop ends at the first failed write; the keys stored up to then stay in the pool.
    for (unsigned int i = 1; i <= nKeys && fWritten; i++) {
        fWritten = walletdb.WritePool(i, CKeyPool(GenerateNewKey()));
        if (fWritten) setKeyPool.insert(i);
    }
    OutputDebugStringF("CWallet::NewKeyPool wrote %lld new keys\n", static_cast<long long>(setKeyPool.size()));
    return fWritten;
}

bool CWallet::TopUpKeyPool(unsigned int nSize)
{
    HOLD_LOCK(cs_walletState);
    if (IsLocked()) return false;
    // The pool lives in "pool" records: a wallet without a file keeps none and
    // hands out fresh keys instead.
    if (!fHasWalletFile) return true;
    CWalletDB walletdb(strDbFile);
    // One more than the target, because the refill runs just before a key is taken: with a target
    // of 100 the pool is filled to 101 and holds 100 afterwards.
    const size_t nGoal = static_cast<size_t>(KeyPoolTarget(nSize)) + 1;
    while (setKeyPool.size() < nGoal) {
        // New keys go above the highest index while ReserveKeyFromKeyPool takes the lowest, so the
        // keys are used in the order they were made.
        const int64_t nEnd = setKeyPool.empty() ? 1 : *setKeyPool.rbegin() + 1;
        if (!walletdb.WritePool(nEnd, CKeyPool(GenerateNewKey())))
            throw std::runtime_error("TopUpKeyPool() : writing generated key failed");
        setKeyPool.insert(nEnd);
        OutputDebugStringF("keypool added key %lld, size=%zu\n", static_cast<long long>(nEnd), setKeyPool.size());
    }
    return true;
}

void CWallet::ReserveKeyFromKeyPool(int64_t& nIndex, CKeyPool& keypool)
{
    // An index of -1 on return means that the pool had no key to give; callers have to test for it
    // before they use the key.
    nIndex = -1;
    keypool.vchPubKey = CPubKey();
    HOLD_LOCK(cs_walletState);
    if (!IsLocked()) TopUpKeyPool();
    if (setKeyPool.empty()) return;

    CWalletDB walletdb(strDbFile);
    nIndex = *setKeyPool.begin();
    // Only the entry in memory goes now. The record in the file stays until KeepKey erases it,
    // which lets ReturnKey give the key back by its index alone.
    setKeyPool.erase(setKeyPool.begin());
    if (!walletdb.ReadPool(nIndex, keypool)) throw std::runtime_error("ReserveKeyFromKeyPool() : read failed");
    // A pool entry whose private key the wallet lacks would lead to payments it could not spend,
    // so it is refused.
    if (!keypool.vchPubKey.IsValid() || !HaveKey(keypool.vchPubKey.GetID()))
        throw std::runtime_error("ReserveKeyFromKeyPool() : unknown key in key pool");
    if (fDebug && GetBoolArg("-printkeypool")) OutputDebugStringF("keypool reserve %lld\n", static_cast<long long>(nIndex));
}

void CWallet::KeepKey(int64_t nIndex)
{
    HOLD_LOCK(cs_walletState);
    // Inside a batch the pool record goes with what the batch stores.
    if (pTxBatch)
        pTxBatch->ErasePool(nIndex);
    else if (fHasWalletFile)
        CWalletDB(strDbFile).ErasePool(nIndex);
    if (fDebug) OutputDebugStringF("keypool keep %lld\n", static_cast<long long>(nIndex));
}

void CWallet::ReturnKey(int64_t nIndex)
{
    {
        HOLD_LOCK(cs_walletState);
        setKeyPool.insert(nIndex);
    }
    if (fDebug) OutputDebugStringF("keypool return %lld\n", static_cast<long long>(nIndex));
}

bool CWallet::GetKeyFromPool(CPubKey& result, bool fAllowReuse)
{
    HOLD_LOCK(cs_walletState);
    int64_t nIndex = 0;
    CKeyPool keypool;
    ReserveKeyFromKeyPool(nIndex, keypool);
    if (nIndex != -1) {
        // The key is kept at once, since the caller gets only the public key and has no index with
        // which to return it.
        KeepKey(nIndex);
        result = keypool.vchPubKey;
        return true;
    }
    // With the pool empty, the default key serves if reuse is allowed. Otherwise a new key is
    // made, which a locked wallet cannot do.
    if (fAllowReuse && pubkeyDefault.IsValid()) {
        result = pubkeyDefault;
        return true;
    }
    if (IsLocked()) return false;
    result = GenerateNewKey();
    return true;
}

int64_t CWallet::AddReserveKey(const CKeyPool& keypool)
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    const int64_t nIndex = setKeyPool.empty() ? 1 : *setKeyPool.rbegin() + 1;
    if (!fHasWalletFile || !CWalletDB(strDbFile).WritePool(nIndex, keypool))
        throw std::runtime_error("AddReserveKey() : writing added key failed");
    setKeyPool.insert(nIndex);
    return nIndex;
}

int64_t CWallet::GetOldestKeyPoolTime()
{
    // Read only: a report (getinfo) must answer on a full disk too, so it
    // does not refill the pool first.
    HOLD_LOCK(cs_walletState);
    if (setKeyPool.empty()) return GetTime();
    CKeyPool keypool;
    // The lowest index stands for the oldest key, because TopUpKeyPool numbers new keys upward.
    if (!CWalletDB(strDbFile, "r").ReadPool(*setKeyPool.begin(), keypool))
        throw std::runtime_error("GetOldestKeyPoolTime() : read failed");
    return keypool.nPoolTime;
}

void CWallet::GetAllReserveKeys(std::set<CKeyID>& setAddress) const
{
    setAddress.clear();
    // The locks before the handle: a rewrite under the wallet lock waits for
    // the file to be free.
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    CWalletDB walletdb(strDbFile);
    for (int64_t nIndex : setKeyPool) {
        CKeyPool keypool;
        if (!walletdb.ReadPool(nIndex, keypool)) throw std::runtime_error("GetAllReserveKeyHashes() : read failed");
        const CKeyID keyID = keypool.vchPubKey.GetID();
        if (!keypool.vchPubKey.IsValid() || !HaveKey(keyID))
            throw std::runtime_error("GetAllReserveKeyHashes() : unknown key in key pool");
        setAddress.insert(keyID);
    }
}

bool GetWalletFile(const CWallet* pwallet, std::string& strWalletFileOut)
{
    if (!pwallet->fHasWalletFile) return false;
    strWalletFileOut = pwallet->strDbFile;
    return true;
}

CReserveKey::~CReserveKey()
{
    // A reserved key that was not kept goes back to the pool. During shutdown the wallet is left
    // alone; the pool record is still in the file, as reserving did not erase it.
    if (!fShutdown) ReturnKey();
}

bool CReserveKey::GetReservedKey(CPubKey& pubkey)
{
    // Repeated calls return the same pool key until KeepKey or ReturnKey ends the reservation.
    if (nPoolIndex == -1) {
        int64_t nIndex = -1;
        CKeyPool keypool;
        pPoolWallet->ReserveKeyFromKeyPool(nIndex, keypool);
        if (nIndex != -1) {
            nPoolIndex = nIndex;
            vchPubKey = keypool.vchPubKey;
        } else {
            OutputDebugStringF("CReserveKey::GetReservedKey(): Warning: Using default key instead of a new key, top up your keypool!");
            HOLD_LOCK(pPoolWallet->cs_walletState);
            // The default key is no pool entry: nPoolIndex stays -1, so KeepKey and ReturnKey
            // leave the pool alone, and the next call tries the pool again.
            vchPubKey = pPoolWallet->pubkeyDefault;
        }
    }
    // An empty pool of a locked wallet without a default key has no key to give.
    if (!vchPubKey.IsValid()) return false;
    pubkey = vchPubKey;
    return true;
}

void CReserveKey::KeepKey()
{
    if (nPoolIndex != -1) pPoolWallet->KeepKey(nPoolIndex);
    // Clearing the index is what keeps the destructor from putting a used key back into the pool.
    nPoolIndex = -1;
    vchPubKey = CPubKey();
}

void CReserveKey::ReturnKey()
{
    if (nPoolIndex != -1) pPoolWallet->ReturnKey(nPoolIndex);
    nPoolIndex = -1;
    vchPubKey = CPubKey();
}

// ---------------------------------------------------------------------------
// Encryption

bool CWallet::DecryptMasterKey(const SecureText& strPassphrase, const CMasterKey& masterKey, SecureBytes& vMasterKey)
{
    CCrypter crypter;
    // The passphrase is run through the salt, the iteration count and the method stored with this
    // entry. Success means that the entry could be decrypted; the callers go on to test the
    // resulting key against the store.
    if (!crypter.SetKeyFromPassphrase(strPassphrase, masterKey.vchPassSalt, masterKey.nDeriveIterations,
                                      masterKey.nDeriveMethod))
        return false;
    return crypter.Decrypt(masterKey.vchEncryptedKey, vMasterKey);
}

bool CWallet::EncryptWallet(const SecureText& strWalletPassphrase)
{
    if (IsEncrypted()) return false;

    // There are two layers: this random key encrypts the private keys, and a key derived from the
    // passphrase encrypts this one. A new passphrase therefore needs one new entry and leaves the
    // private keys as they are.
    SecureBytes vMasterKey(WALLET_CRYPTO_KEY_SIZE);
    RandAddSeedPerfmon();
    if (RAND_bytes(&vMasterKey[0], WALLET_CRYPTO_KEY_SIZE) != 1) return false;

    CMasterKey kMasterKey(nDerivationMethodIndex);
    RandAddSeedPerfmon();
    kMasterKey.vchPassSalt.resize(WALLET_CRYPTO_SALT_SIZE);
    if (RAND_bytes(&kMasterKey.vchPassSalt[0], WALLET_CRYPTO_SALT_SIZE) != 1) return false;

    // The timing runs before the wallet lock is taken, so other threads do not wait for it.
    kMasterKey.nDeriveIterations = CalibrateDeriveIterations(false, 0, [&](unsigned int nIterations) {
        return TimeDerivation(strWalletPassphrase, kMasterKey, nIterations);
    });
    OutputDebugStringF("Encrypting Wallet with an nDeriveIterations of %i\n", kMasterKey.nDeriveIterations);

    {
        CCrypter crypter;
        if (!crypter.SetKeyFromPassphrase(strWalletPassphrase, kMasterKey.vchPassSalt, kMasterKey.nDeriveIterations,
                                          kMasterKey.nDeriveMethod))
            return false;
        if (!crypter.Encrypt(vMasterKey, kMasterKey.vchEncryptedKey)) return false;
    }

    {
        HOLD_LOCK(cs_walletState);
        const unsigned int nMasterKeyId = nTopMasterKeyId + 1;
        // What memory held before, for an encryption the file does not take:
        // the wallet then runs on as it was, as the file still is.
        KeyMap mapPlainBefore;
        {
            HOLD_LOCK(cs_keyStoreMaps);
            mapPlainBefore = mapKeySecrets;
        }
        const std::map<CKeyID, CKeyMetadata> mapKeyMetaBefore = mapKeyMeta;
        const int nFormatBefore = nWalletFormat;
        const int nFormatCeilingBefore = nWalletFormatCeiling;
        std::unique_ptr<CWalletDB> pwalletdbEncryption;
        // Used for a failure after the master key entered memory. It ends the database
        // transaction, detaches its handle and puts back keys, metadata and formats; it returns
        // false so that the caller can return its result directly.
        auto fnUndo = [&](const char* pszWhat) {
            if (pwalletdbEncryption) pwalletdbEncryption->TxnAbort();
            pEncryptingDb = nullptr;
            mapCryptMasterKeys.erase(nMasterKeyId);
            nTopMasterKeyId = nMasterKeyId - 1;
            RestorePlainKeys(mapPlainBefore);
            mapKeyMeta = mapKeyMetaBefore;
            nWalletFormat = nFormatBefore;
            nWalletFormatCeiling = nFormatCeilingBefore;
            OutputDebugStringF("EncryptWallet() : %s; the wallet stays unencrypted\n", pszWhat);
            return false;
        };
        if (fHasWalletFile) {
            // The master key reaches memory only once it is in the transaction:
            // an encryption that cannot begin leaves no stray entry behind.
            pwalletdbEncryption.reset(new CWalletDB(strDbFile));
            if (!pwalletdbEncryption->TxnBegin()) return false;
            if (!pwalletdbEncryption->WriteMasterKey(nMasterKeyId, kMasterKey) ||
                !pwalletdbEncryption->WriteRewritePending()) {
                pwalletdbEncryption->TxnAbort();
                return false;
            }
            // From here until it is cleared, AddCryptedKey writes through this handle and thus
            // into the same transaction.
            pEncryptingDb = pwalletdbEncryption.get();
        }
        mapCryptMasterKeys[nMasterKeyId] = kMasterKey;
        nTopMasterKeyId = nMasterKeyId;

        // Nothing of the transaction reaches the file unless it commits.
        if (!EncryptKeys(vMasterKey)) return fnUndo("the keys could not be encrypted into the file");
        SetMinVersion(WALLET_FORMAT_ENCRYPTION, pEncryptingDb, true);
        if (pwalletdbEncryption && !pwalletdbEncryption->TxnCommit())
            return fnUndo("the encryption could not be committed");
        if (pwalletdbEncryption) {
            pEncryptingDb = nullptr;
            pwalletdbEncryption.reset();
        }
        // The encryption is in the file (its logs at least): what follows
        // handles its own failures and cannot undo it.
        CCommittedChange committed;

        // NewKeyPool refuses a locked wallet, so the wallet is unlocked for it with the new
        // passphrase and locked again afterwards. The old pool keys once lay unencrypted on the
        // disk; the new ones are made after the encryption.
        Lock();
        Unlock(strWalletPassphrase);
        try {
            NewKeyPool();
        } catch (const std::exception& e) {
            // A pool that could not be written is refilled later; the wallet
            // must not stay unlocked for it.
            OutputDebugStringF("EncryptWallet() : %s\n", e.what());
        }
        Lock();

        if (fHasWalletFile) FinishPendingRewrite();
    }
    // Sent after the scope that holds the wallet lock, when the outcome is settled.
    NotifyKeyStoreStatusChanged(this);
    return true;
}

bool CWallet::Unlock(const SecureText& strWalletPassphrase)
{
    HOLD_LOCK(cs_walletState);
    if (!IsLocked()) return false;
    for (const auto& item : mapCryptMasterKeys) {
        SecureBytes vMasterKey;
        if (!DecryptMasterKey(strWalletPassphrase, item.second, vMasterKey)) return false;
        // The store decides whether the decrypted key fits; if it refuses, the next entry is
        // tried.
        if (CCryptoKeyStore::Unlock(vMasterKey)) return true;
    }
    return false;
}

bool CWallet::CheckPassphrase(const SecureText& strWalletPassphrase) const
{
    HOLD_LOCK(cs_walletState);
    for (const auto& item : mapCryptMasterKeys) {
        SecureBytes vMasterKey;
        if (!DecryptMasterKey(strWalletPassphrase, item.second, vMasterKey)) return false;
        // The key is only compared, so the wallet stays locked or unlocked as it was.
        if (IsMasterKey(vMasterKey)) return true;
    }
    return false;
}

bool CWallet::ChangeWalletPassphrase(const SecureText& strOldWalletPassphrase, const SecureText& strNewWalletPassphrase)
{
    HOLD_LOCK(cs_walletState);
    // Locking an unencrypted store would switch its encryption on.
    if (!IsEncrypted()) return false;
    // Remembered so that success leaves the wallet as it was found, locked or unlocked. A failure
    // leaves it locked.
    const bool fWasLocked = IsLocked();
    Lock();

    for (auto& item : mapCryptMasterKeys) {
        SecureBytes vMasterKey;
        if (!DecryptMasterKey(strOldWalletPassphrase, item.second, vMasterKey)) return false;
        if (!CCryptoKeyStore::Unlock(vMasterKey)) continue;

        // The stored entry changes only once its successor is in the file.
        CMasterKey masterKey = item.second;
        // The calibration starts from the stored iteration count and times the new passphrase on
        // this machine. At 50 ms for 50000 iterations the first estimate is 100000.
        masterKey.nDeriveIterations = CalibrateDeriveIterations(true, masterKey.nDeriveIterations, [&](unsigned int nIterations) {
            return TimeDerivation(strNewWalletPassphrase, masterKey, nIterations);
        });
        OutputDebugStringF("Wallet passphrase changed to an nDeriveIterations of %i\n", masterKey.nDeriveIterations);

        CCrypter crypter;
        if (!crypter.SetKeyFromPassphrase(strNewWalletPassphrase, masterKey.vchPassSalt, masterKey.nDeriveIterations,
                                          masterKey.nDeriveMethod) ||
            !crypter.Encrypt(vMasterKey, masterKey.vchEncryptedKey) ||
            (fHasWalletFile && !WriteMasterKeyMarkingRewrite(item.first, masterKey))) {
            Lock();
            return false;
        }
        item.second = masterKey;
        if (fWasLocked) Lock();
        CCommittedChange committed;
        // The entry under the old passphrase, which opens every key, would
        // otherwise stay in free pages of the file and in the logs.
        if (fHasWalletFile) FinishPendingRewrite();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Loading

bool CWallet::WriteMasterKeyMarkingRewrite(unsigned int nID, const CMasterKey& kMasterKey)
{
    CWalletDB walletdb(strDbFile);
    if (!walletdb.TxnBegin()) return false;
    // The new entry and the marker are committed together, so a stop right after the commit still
    // finds the marker, and the next start finishes the rewrite.
    if (!walletdb.WriteMasterKey(nID, kMasterKey) || !walletdb.WriteRewritePending()) {
        walletdb.TxnAbort();
        return false;
    }
    return walletdb.TxnCommit();
}

bool CWallet::FinishPendingRewrite()
{
    // Free pages of the file and records of the database logs still hold the
    // plain keys (or the master key under a former passphrase); a fresh copy
    // of the file and fresh logs do not. The marker goes last, so a stop
    // anywhere before leaves the work to the next start.
    if (CDB::Rewrite(strDbFile) && tovdb.DiscardLogs() && CWalletDB(strDbFile).EraseRewritePending()) return true;
    OutputDebugStringF("EncryptWallet() : Warning: the wallet file could not be rewritten; unencrypted keys "
                       "may remain on disk\n");
    // A full disk's warning stays: the restart it asks for, once space is
    // free, finishes the rewrite (its marker is still in the file).
    if (!tovdb.fWriteFailed)
        SetMiscWarning(_("Warning: The wallet file could not be rewritten after encryption; unencrypted keys may "
                         "remain on disk."));
    return false;
}

WalletLoadResult CWallet::LoadWallet(bool& fFirstRunRet)
{
    if (!fHasWalletFile) return WALLET_LOAD_OK;
    fFirstRunRet = false;
    WalletLoadResult nLoadWalletRet;
    try {
        bool fRewritePending;
        {
            // The inner scope closes this handle before FinishPendingRewrite runs, since a rewrite
            // waits until the file is free.
            CWalletDB walletdb(strDbFile, "cr+");
            fRewritePending = walletdb.HasRewritePending();
        }
        if (fRewritePending) {
            OutputDebugStringF("LoadWallet() : finishing the rewrite of an encryption\n");
            FinishPendingRewrite();
        }
        nLoadWalletRet = CWalletDB(strDbFile, "cr+").LoadWallet(this);
    } catch (const CDbFileOpenError& e) {
        OutputDebugStringF("LoadWallet() : %s\n", e.what());
        // These errors concern access rights or a read-only file system, which the user can put
        // right, so they get a message of their own.
        if (e.nError == EACCES || e.nError == EPERM || e.nError == EROFS)
            strLoadFailure = strprintf(_("%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.").c_str(),
                                       strDbFile.c_str(), strerror(e.nError));
        return WALLET_CORRUPT;
    } catch (const std::exception& e) {
        // The file is no database at all, or the environment cannot open.
        OutputDebugStringF("LoadWallet() : %s\n", e.what());
        return WALLET_CORRUPT;
    }
    if (nLoadWalletRet == WALLET_NEEDS_REWRITE) {
        // The prefix is the text "pool" behind its length byte 4, as pool record keys begin. The
        // pool in memory is emptied only after the rewrite has succeeded.
        if (CDB::Rewrite(strDbFile, "\x04pool")) {
            HOLD_LOCK(cs_walletState);
            setKeyPool.clear();
        }
        return nLoadWalletRet;
    }
    if (nLoadWalletRet != WALLET_LOAD_OK) return nLoadWalletRet;
    // A first run is recognized by the missing default key and not by the missing file, which the
    // "cr+" mode may have just created.
    fFirstRunRet = !pubkeyDefault.IsValid();
    // The option is read and the name copied here, on the loading thread: a
    // thread that starts late must not read either while they are destroyed.
    if (GetBoolArg("-flushwallet", true)) StartWalletFlushThread(strDbFile);
    return WALLET_LOAD_OK;
}

WalletLoadResult CWallet::ZapWalletTx()
{
    if (!fHasWalletFile) return WALLET_LOAD_OK;
    WalletLoadResult nZapWalletTxRet;
    try {
        nZapWalletTxRet = CWalletDB(strDbFile, "cr+").ZapWalletTx(this);
    } catch (const std::exception& e) {
        OutputDebugStringF("ZapWalletTx() : %s\n", e.what());
        return WALLET_CORRUPT;
    }
    // The same follow-up as in LoadWallet. The result is passed on unchanged, so the caller still
    // learns that a rewrite was called for.
    if (nZapWalletTxRet == WALLET_NEEDS_REWRITE && CDB::Rewrite(strDbFile, "\x04pool")) {
        HOLD_LOCK(cs_walletState);
        setKeyPool.clear();
    }
    return nZapWalletTxRet;
}
