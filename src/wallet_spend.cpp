// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The wallet's spending side: coin selection, payments and their commitment,
// supporting transactions and relay, rescans and rebroadcasts.

#include "wallet.h"

#include "kernel.h"
#include "net.h"
#include "txdb-leveldb.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// A coin as the subset search sees it: its value first, then the wallet transaction and the output
// number. Keeping the value first lets the sort and the totals read .first, while .second goes
// unchanged into the selected set.
typedef std::pair<int64_t, std::pair<const CWalletTx*, unsigned int>> CoinValue;

// Transactions below this many blocks carry their ancestors with them.
const int SUPPORTING_DEPTH = 3;
// A payment or coinstake of this many bytes or more is not made.
const unsigned int MAX_CREATED_TX_BYTES = 1000000;

bool IsReward(const CTransaction& tx) { return tx.IsCoinBase() || tx.IsCoinStake(); }

// Whether the payment tx (inputs in the order of setCoins, not yet signed)
// stays, once signed, below the size limit and within the memory pool's
// signature-work bound, judged with placeholder signatures as long as real ones
// can be: a payment refused for either costs no signing. A coin the keys cannot
// sign is left to the signing, which refuses it as before.
bool JudgeUnsignedPayment(const CKeyStore& keystore, CTransaction tx, const SelectedCoinSet& setCoins,
                          CreateTxRefusal& refusal)
{
    // tx is a copy, so the placeholder signatures written below never reach the caller's
    // transaction. The growing vPrevScripts doubles as the input counter: its size is the index of
    // the input that belongs to the current coin, which holds only while vin was filled by walking
    // the same setCoins.
    std::vector<const CScript*> vPrevScripts;
    vPrevScripts.reserve(setCoins.size());
    for (const auto& coin : setCoins) {
        const CScript& scriptPubKey = coin.first->vout[coin.second].scriptPubKey;
        ProduceSignaturePlaceholder(keystore, scriptPubKey, tx.vin[vPrevScripts.size()].scriptSig);
        vPrevScripts.push_back(&scriptPubKey);
    }
    // A payment that is too large returns false with refusal left as the caller set it. Only the
    // signature-work bound below names a reason of its own.
    if (::GetSerializeSize(tx, SERTYPE_NETWORK, PROTOCOL_VERSION) >= MAX_CREATED_TX_BYTES) return false;
    const uint64_t nBlankedSize = tx.GetBlankedSize();
    CSigCheckCost cost;
    for (size_t i = 0; i < tx.vin.size(); i++) cost += GetSigCheckCost(tx.vin[i].scriptSig, *vPrevScripts[i], nBlankedSize);
    if (IsPoolSigCheckCostAllowed(cost)) return true;
    refusal = CREATE_TX_TOO_MANY_INPUTS;
    return false;
}

} // namespace

std::string CreateTxRefusalText(CreateTxRefusal refusal)
{
    if (refusal == CREATE_TX_TOO_MANY_INPUTS)
        return _("Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.");
    return _("Error: Transaction creation failed  ");
}

// A kernel whose weight is below this many seconds gets two stake outputs instead of one, so a
// coin that stakes soon is split.
unsigned int nStakeSplitAge = 24 * 60 * 60;
// Limits the joining of small coins in CreateCoinStake: a coin of this value or more is not
// joined, and joining stops once the stake's credit has reached it.
int64_t nStakeCombineThreshold = 1000 * UNITS_PER_COIN;

int64_t COutput::Value() const { return pwtx->vout[nOut].nValue; }

// ---------------------------------------------------------------------------
// Coin selection

void ApproximateBestSubset(std::vector<CoinValue> vValue, int64_t nTotalLower, int64_t nTargetValue,
                           std::vector<char>& vfBest, int64_t& nBest, const RandIntSource& fnRand)
{
    // Millions of coin flips: a local generator seeded from the random source
    // (xorshift64*), 64 flips per step.
    uint64_t nGenerator = (static_cast<uint64_t>(fnRand(1 << 30)) << 32) ^ static_cast<uint64_t>(fnRand(1 << 30)) ^
                          0x9E3779B97F4A7C15ULL;
    uint64_t nFlips = 0;
    int nFlipsLeft = 0;
    auto fnFlip = [&]() {
        if (nFlipsLeft == 0) {
            nGenerator ^= nGenerator >> 12;
            nGenerator ^= nGenerator << 25;
            nGenerator ^= nGenerator >> 27;
            nFlips = nGenerator * 0x2545F4914F6CDD1DULL;
            nFlipsLeft = 64;
        }
        const bool fHeads = nFlips & 1;
        nFlips >>= 1;
        nFlipsLeft--;
        return fHeads;
    };

    // Taking every coin is the starting answer, so a search that finds nothing better still
    // returns a set that covers the target. This needs nTotalLower, the sum of vValue, to be at
    // least nTargetValue.
    vfBest.assign(vValue.size(), true);
    nBest = nTotalLower;
    std::vector<char> vfIncluded;
    // Up to 1000 random tries, ending early on an exact match, since no smaller covering sum can
    // exist.
    for (int nRep = 0; nRep < 1000 && nBest != nTargetValue; nRep++) {
        vfIncluded.assign(vValue.size(), false);
        int64_t nTotal = 0;
        bool fReachedTarget = false;
        // The first pass takes each coin on a coin flip; the second adds the ones left out, and
        // runs only when the first fell short. As the whole list covers the target, the second
        // pass is sure to reach it.
        for (int nPass = 0; nPass < 2 && !fReachedTarget; nPass++) {
            for (size_t i = 0; i < vValue.size(); i++) {
                if (nPass == 0 ? !fnFlip() : vfIncluded[i]) continue;
                nTotal += vValue[i].first;
                vfIncluded[i] = true;
                // Once the target is reached, the sum is noted if it beats the best, and the last
                // coin is taken out again so that a later one may fit closer. Target 10 with coins
                // 7, 5, 4: 7 + 5 gives 12, the 5 is taken out, then 7 + 4 gives 11, which becomes
                // the best.
                if (nTotal >= nTargetValue) {
                    fReachedTarget = true;
                    if (nTotal < nBest) {
                        nBest = nTotal;
                        vfBest = vfIncluded;
                    }
                    nTotal -= vValue[i].first;
                    vfIncluded[i] = false;
                }
            }
        }
    }
}

// Shared walk behind both AvailableCoins variants. fnDepth judges a whole transaction: a negative
// result leaves out all its outputs, any other is stored as the depth of each listed coin. The
// entries point into mapWallet, so they are usable only while those wallet records exist.
void CWallet::ListUnspentCoins(std::vector<COutput>& vCoins, const std::function<int(const CWalletTx&)>& fnDepth,
                               const CCoinControl* coinControl) const
{
    vCoins.clear();
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        if (!wtx.IsFinal()) continue;
        const int nDepth = fnDepth(wtx);
        if (nDepth < 0) continue;
        for (unsigned int i = 0; i < wtx.vout.size(); i++) {
            if (wtx.IsSpent(i) || !IsMine(wtx.vout[i]) || wtx.vout[i].nValue < nMinimumInputValue) continue;
            // With outputs picked by hand, only those are listed. SelectCoins relies on this and
            // spends the whole list without further filtering.
            if (coinControl && coinControl->HasSelectedOutputs() && !coinControl->IsOutputSelected(item.first, i))
                continue;
            vCoins.emplace_back(&wtx, i, nDepth);
        }
    }
}

void CWallet::AvailableCoins(std::vector<COutput>& vCoins, bool fOnlyTrusted, const CCoinControl* coinControl) const
{
    CTrustMemo memo;
    ListUnspentCoins(
        vCoins,
        [&](const CWalletTx& wtx) {
            if (fOnlyTrusted && !wtx.IsTrusted(memo)) return -1;
            // An immature coinbase or coinstake is left out even when fOnlyTrusted is false.
            if (IsReward(wtx) && wtx.GetBlocksToMaturity() > 0) return -1;
            return wtx.GetDepthInMainChain();
        },
        coinControl);
}

// Judges by depth alone, with no test of trust or reward maturity. A caller that must not get
// immature rewards has to ask for enough depth, as the staking code does with nCoinbaseMaturity +
// 10.
void CWallet::AvailableCoinsMinConf(std::vector<COutput>& vCoins, int nConf) const
{
    ListUnspentCoins(
        vCoins,
        [&](const CWalletTx& wtx) {
            const int nDepth = wtx.GetDepthInMainChain();
            return nDepth < nConf ? -1 : nDepth;
        },
        nullptr);
}

// Picks coins for the target in order of preference: one coin of the exact value, all the small
// coins if they add up exactly, the smallest larger coin if the small ones fall short, and
// otherwise the better of a searched subset and that larger coin. False means that the coins
// allowed by the depth and time limits do not cover the target. vCoins is a copy, as it is
// shuffled.
bool CWallet::SelectCoinsMinConf(int64_t nTargetValue, unsigned int nSpendTime, int nConfMine, int nConfTheirs,
                                 std::vector<COutput> vCoins, SelectedCoinSet& setCoinsRet, int64_t& nValueRet) const
{
    setCoinsRet.clear();
    nValueRet = 0;
    // Shuffles the list so that the choice between equal coins does not follow the wallet's order.
    // Writing the bound as k + 1 < size keeps an empty list from wrapping around in the unsigned
    // arithmetic.
    for (size_t k = 0; k + 1 < vCoins.size(); k++)
        std::swap(vCoins[k], vCoins[k + fnRandInt(static_cast<int>(vCoins.size() - k))]);

    // The null transaction pointer marks that no larger coin has been seen; the maximum value lets
    // the first real one replace it.
    CoinValue coinLowestLarger(std::numeric_limits<int64_t>::max(), std::make_pair(nullptr, 0u));
    std::vector<CoinValue> vValue;
    int64_t nTotalLower = 0;
    {
        HOLD_LOCK(cs_walletState);
        for (const COutput& output : vCoins) {
            const CWalletTx* pcoin = output.pwtx;
            // Coins from transactions that spent some of the wallet's own money need nConfMine
            // blocks, those from others nConfTheirs.
            if (output.nDepth < (pcoin->GetDebit() > 0 ? nConfMine : nConfTheirs)) continue;
            if (pcoin->nTime > nSpendTime) continue;
            const int64_t n = output.Value();
            const CoinValue coin(n, std::make_pair(pcoin, static_cast<unsigned int>(output.nOut)));
            if (n == nTargetValue) {
                setCoinsRet.insert(coin.second);
                nValueRet = n;
                return true;
            }
            // Coins up to just under one cent above the target join the subset search; only from
            // target plus one cent on does a coin compete as a single larger one. A coin half a
            // cent above the target is therefore counted in nTotalLower, though it could pay
            // alone.
            if (n < nTargetValue + UNITS_PER_CENT) {
                vValue.push_back(coin);
                nTotalLower += n;
            } else if (n < coinLowestLarger.first) {
                coinLowestLarger = coin;
            }
        }
    }
    const bool fHaveLarger = coinLowestLarger.second.first != nullptr;

    if (nTotalLower == nTargetValue) {
        for (const CoinValue& coin : vValue) {
            setCoinsRet.insert(coin.second);
            nValueRet += coin.first;
        }
        return true;
    }
    // The small coins together are not enough, so only a single larger coin can pay. Past this
    // point nTotalLower exceeds the target, as ApproximateBestSubset requires.
    if (nTotalLower < nTargetValue) {
        if (!fHaveLarger) return false;
        setCoinsRet.insert(coinLowestLarger.second);
        nValueRet = coinLowestLarger.first;
        return true;
    }

    // Largest first: the search then reaches the target with big coins and tries the smaller ones
    // last, where they can bring the sum closer.
    std::sort(vValue.begin(), vValue.end(),
              [](const CoinValue& a, const CoinValue& b) { return a.first > b.first; });
    std::vector<char> vfBest;
    int64_t nBest;
    ApproximateBestSubset(vValue, nTotalLower, nTargetValue, vfBest, nBest, fnRandInt);
    // Without an exact match, the search runs again for a sum that leaves at least a cent of
    // change, provided the small coins can reach it. The second run replaces both vfBest and
    // nBest.
    if (nBest != nTargetValue && nTotalLower >= nTargetValue + UNITS_PER_CENT)
        ApproximateBestSubset(vValue, nTotalLower, nTargetValue + UNITS_PER_CENT, vfBest, nBest, fnRandInt);

    // The larger coin wins if the subset would leave change of less than a cent, or if it costs no
    // more than the subset. For a target of 10, a subset of 13 loses to a coin of 12, while a
    // subset of 11 is kept.
    if (fHaveLarger && ((nBest != nTargetValue && nBest < nTargetValue + UNITS_PER_CENT) ||
                        coinLowestLarger.first <= nBest)) {
        setCoinsRet.insert(coinLowestLarger.second);
        nValueRet = coinLowestLarger.first;
        return true;
    }
    std::string strChosen;
    for (size_t i = 0; i < vValue.size(); i++) {
        if (!vfBest[i]) continue;
        setCoinsRet.insert(vValue[i].second);
        nValueRet += vValue[i].first;
        strChosen += FormatMoney(vValue[i].first) + " ";
    }
    if (fDebug && GetBoolArg("-printpriority", false))
        OutputDebugStringF("SelectCoins() best subset: %stotal %s\n", strChosen.c_str(), FormatMoney(nBest).c_str());
    return true;
}

bool CWallet::SelectCoins(int64_t nTargetValue, unsigned int nSpendTime, SelectedCoinSet& setCoinsRet,
                          int64_t& nValueRet, const CCoinControl* coinControl) const
{
    // nValueRet is added to, not reset, when coins were picked by hand, so the caller must pass
    // zero and an empty set. CreateTransaction declares both afresh in each round.
    std::vector<COutput> vCoins;
    AvailableCoins(vCoins, true, coinControl);
    // Hand-picked coins are all spent, even beyond the target; the surplus comes back as change.
    if (coinControl && coinControl->HasSelectedOutputs()) {
        for (const COutput& output : vCoins) {
            nValueRet += output.Value();
            setCoinsRet.insert(std::make_pair(output.pwtx, static_cast<unsigned int>(output.nOut)));
        }
        return nValueRet >= nTargetValue;
    }
    // The depth demands are relaxed step by step, and the first success ends the chain: foreign
    // coins need 6 blocks, then 1, and only the last try accepts the wallet's own unconfirmed
    // coins. Foreign coins are never taken unconfirmed. SelectCoinsMinConf clears its results at
    // the start, so a failed try leaves nothing behind.
    return SelectCoinsMinConf(nTargetValue, nSpendTime, 1, 6, vCoins, setCoinsRet, nValueRet) ||
           SelectCoinsMinConf(nTargetValue, nSpendTime, 1, 1, vCoins, setCoinsRet, nValueRet) ||
           SelectCoinsMinConf(nTargetValue, nSpendTime, 0, 1, vCoins, setCoinsRet, nValueRet);
}

// Takes coins in wallet order until the target is reached, with no attempt at a close fit. With a
// target of 100 and coins of 60 and 70 it returns 130. The result is true even when the coins fall
// short or none is found, so callers test the set for emptiness and must expect an overshoot.
bool CWallet::SelectCoinsSimple(int64_t nTargetValue, unsigned int nSpendTime, int nMinConf,
                                SelectedCoinSet& setCoinsRet, int64_t& nValueRet) const
{
    std::vector<COutput> vCoins;
    AvailableCoinsMinConf(vCoins, nMinConf);
    setCoinsRet.clear();
    nValueRet = 0;
    HOLD_LOCK(cs_walletState);
    for (const COutput& output : vCoins) {
        if (nValueRet >= nTargetValue) break;
        if (output.pwtx->nTime > nSpendTime) continue;
        const int64_t n = output.Value();
        setCoinsRet.insert(std::make_pair(output.pwtx, static_cast<unsigned int>(output.nOut)));
        nValueRet += n;
        if (n >= nTargetValue) break;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Payments

bool CWallet::CreateTransaction(const std::vector<std::pair<CScript, int64_t>>& vecSend, CWalletTx& wtxNew,
                                CReserveKey& reservekey, int64_t& nFeeRet, const CCoinControl* coinControl,
                                CreateTxRefusal* pRefusal)
{
    // Set before the first return, so that every failure leaves a defined reason.
    if (pRefusal) *pRefusal = CREATE_TX_REFUSED_OTHER;
    // Every amount must be a payment: nothing at or below zero, and no sum a
    // transaction could not carry.
    int64_t nValue = 0;
    for (const auto& send : vecSend) {
        if (send.second <= 0 || !MoneyRange(send.second)) return false;
        // Both the running sum and the new amount have passed MoneyRange, so this addition cannot
        // overflow before the sum is checked in turn.
        nValue += send.second;
        if (!MoneyRange(nValue)) return false;
    }
    if (vecSend.empty()) return false;

    // Must come before AddSupportingTransactions, which reaches the wallet's map and lock through
    // pOwnerWallet.
    wtxNew.BindWallet(this);
    // Both locks stay held through every round, so the chosen coins cannot be spent elsewhere, nor
    // their records change, between selection and signing.
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    CTxDB txdb("r");
    nFeeRet = nTransactionFee;
    // Each round builds the payment anew for the fee in nFeeRet. When the signed size calls for
    // more, the fee is raised and everything is selected and signed again. The fee only rises, so
    // the loop ends with a sufficient fee or with a refusal; even then nFeeRet keeps the last fee
    // tried, which SendMoney uses in its error text.
    while (true) {
        wtxNew.vin.clear();
        wtxNew.vout.clear();
        wtxNew.fSentByMe = true;
        for (const auto& send : vecSend) wtxNew.vout.emplace_back(send.second, send.first);

        SelectedCoinSet setCoins;
        int64_t nValueIn = 0;
        if (!SelectCoins(nValue + nFeeRet, wtxNew.nTime, setCoins, nValueIn, coinControl)) return false;

        int64_t nChange = nValueIn - nValue - nFeeRet;
        // A sub-cent change below the smallest fee is better paid as fee.
        if (nFeeRet < MIN_TX_FEE && nChange > 0 && nChange < UNITS_PER_CENT) {
            // Moves no more than is needed to lift the fee to MIN_TX_FEE. If that were 100 and the
            // fee 40, change of 30 would go over entirely and leave none, while change of 80 would
            // give 60 and keep 20 as an output.
            const int64_t nMoveToFee = std::min(nChange, MIN_TX_FEE - nFeeRet);
            nChange -= nMoveToFee;
            nFeeRet += nMoveToFee;
        }
        if (nChange > 0) {
            CScript scriptChange;
            if (coinControl && !boost::get<CNoDestination>(&coinControl->changeDestination)) {
                scriptChange.SetDestination(coinControl->changeDestination);
            } else {
                CPubKey vchPubKey;
                if (!reservekey.GetReservedKey(vchPubKey)) return false;
                scriptChange.SetDestination(vchPubKey.GetID());
            }
            // The position of the change output is drawn at random, so nothing later may assume
            // where it stands in vout. The range is never empty, because an empty vecSend was
            // refused above.
            const int nPos = fnRandInt(static_cast<int>(wtxNew.vout.size()));
            wtxNew.vout.insert(wtxNew.vout.begin() + nPos, CTxOut(nChange, scriptChange));
        } else {
            // An earlier round, with a lower fee, may have had change and reserved a key; this
            // round needs none and gives it back.
            reservekey.ReturnKey();
        }

        // Inputs are added in the iteration order of setCoins. JudgeUnsignedPayment and the
        // signing loop below both pair the i-th coin with the i-th input, so all three walks must
        // keep the same order.
        for (const auto& coin : setCoins) wtxNew.vin.emplace_back(COutPoint(coin.first->GetHash(), coin.second));
        // A higher fee only selects more: a refusal here is final.
        CreateTxRefusal refusal = CREATE_TX_REFUSED_OTHER;
        if (!JudgeUnsignedPayment(*this, wtxNew, setCoins, refusal)) {
            if (pRefusal) *pRefusal = refusal;
            return false;
        }
        unsigned int nIn = 0;
        for (const auto& coin : setCoins)
            if (!SignSignature(*this, *coin.first, wtxNew, nIn++)) return false;

        const unsigned int nBytes =
            ::GetSerializeSize(static_cast<const CTransaction&>(wtxNew), SERTYPE_NETWORK, PROTOCOL_VERSION);
        // The earlier size check used placeholder signatures; this one measures the payment as
        // really signed.
        if (nBytes >= MAX_CREATED_TX_BYTES) return false;
        // The fee is charged per started block of 1000 bytes: 250 bytes count once, 1000 bytes
        // twice and 2300 bytes three times.
        const int64_t nPayFee = nTransactionFee * (1 + static_cast<int64_t>(nBytes) / 1000);
        const int64_t nFeeNeeded = std::max(nPayFee, wtxNew.GetMinFee(1, FEE_MODE_SEND, nBytes));
        if (nFeeRet < nFeeNeeded) {
            nFeeRet = nFeeNeeded;
            continue;
        }
        // Gathered only once the inputs are final. The coins are not yet marked spent and the
        // change key is only reserved: CommitTransaction does both.
        wtxNew.AddSupportingTransactions(txdb);
        wtxNew.fRecvTimeIsTxTime = true;
        return true;
    }
}

bool CWallet::CreateTransaction(const CScript& scriptPubKey, int64_t nValue, CWalletTx& wtxNew,
                                CReserveKey& reservekey, int64_t& nFeeRet, const CCoinControl* coinControl,
                                CreateTxRefusal* pRefusal)
{
    std::vector<std::pair<CScript, int64_t>> vecSend;
    vecSend.emplace_back(scriptPubKey, nValue);
    return CreateTransaction(vecSend, wtxNew, reservekey, nFeeRet, coinControl, pRefusal);
}

bool CWallet::CommitTransaction(CWalletTx& wtxNew, CReserveKey& reservekey)
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    OutputDebugStringF("CommitTransaction:\n%s", wtxNew.ToString().c_str());
    // The pool is asked before anything is stored, so that a refused payment
    // leaves no record and no spent mark behind.
    {
        CTxDB txdb("r");
        if (!wtxNew.AcceptToMemoryPool(txdb, true)) {
            OutputDebugStringF("CommitTransaction() : Error: Transaction not valid\n");
            return false;
        }
    }
    {
        // The record and the spent marks of its coins go in together.
        CWalletTxBatch batch(*this);
        // fWritten carries the first failed write through the remaining steps, so that neither the
        // key is kept nor the batch committed after it.
        bool fWritten = AddToWallet(wtxNew);
        // Told once per coin's transaction, however many of its outputs are spent.
        std::set<uint256> setTold;
        for (const CTxIn& txin : wtxNew.vin) {
            if (!fWritten) break;
            auto mi = mapWallet.find(txin.prevout.hash);
            // An input whose transaction the wallet does not hold has no spent mark to set.
            if (mi == mapWallet.end()) continue;
            CWalletTx& coin = mi->second;
            coin.BindWallet(this);
            if (!coin.IsSpent(txin.prevout.n)) {
                NoteTxChange(txin.prevout.hash);
                coin.MarkSpent(txin.prevout.n);
                if (fHasWalletFile && !coin.WriteToDisk()) fWritten = false;
            }
            if (setTold.insert(txin.prevout.hash).second) NotifyTransactionChanged(this, txin.prevout.hash, CT_UPDATED);
        }
        // The change key leaves the pool in the same transaction: a stored
        // payment never leaves it behind to be handed out again, and one that
        // is not stored leaves it in the pool.
        if (fWritten) reservekey.KeepKey();
        // The payment is already in the memory pool here. If its record cannot be stored, it is
        // taken out again and the function returns before relaying, so no payment goes out that
        // the wallet would not remember.
        if (!fWritten || !batch.Commit()) {
            mempool.remove(wtxNew);
            OutputDebugStringF("CommitTransaction() : Error: the transaction record was not written\n");
            return false;
        }
    }
    mapPeerRequests[wtxNew.GetHash()] = 0;
    wtxNew.RelayWalletTransaction();
    return true;
}

// The result is a text: empty on success, "ABORTED" when the user declines the fee, and otherwise
// the message to show. Callers must test for the empty string to know that the payment was made.
std::string CWallet::SendMoney(const CScript& scriptPubKey, int64_t nValue, CWalletTx& wtxNew, bool fAskFee)
{
    CReserveKey reservekey(this);
    int64_t nFeeRequired = 0;
    auto fnRefuse = [](const std::string& strError) {
        OutputDebugStringF("SendMoney() : %s", strError.c_str());
        return strError;
    };
    if (IsLocked()) return fnRefuse(_("Error: Wallet locked, unable to create transaction  "));
    if (fWalletUnlockStakingOnly)
        return fnRefuse(_("Error: Wallet unlocked for staking only, unable to create transaction."));
    CreateTxRefusal refusal = CREATE_TX_REFUSED_OTHER;
    if (!CreateTransaction(scriptPubKey, nValue, wtxNew, reservekey, nFeeRequired, nullptr, &refusal)) {
        if (refusal != CREATE_TX_REFUSED_OTHER) return fnRefuse(CreateTxRefusalText(refusal));
        // CreateTransaction leaves the last fee it tried in nFeeRequired even when it fails. With
        // a balance of 100, a payment of 100 and a fee of 1, the sum of 101 shows that the fee is
        // the obstacle and the message can name it.
        if (nValue + nFeeRequired > GetBalance())
            return fnRefuse(strprintf(_("Error: This transaction requires a transaction fee of at least %s because of "
                                        "its amount, complexity, or use of recently received funds  ")
                                          .c_str(),
                                      FormatMoney(nFeeRequired).c_str()));
        return fnRefuse(_("Error: Transaction creation failed  "));
    }
    if (fAskFee && !uiInterface.ThreadSafeAskFee(nFeeRequired, _("Sending..."))) return "ABORTED";
    if (!CommitTransaction(wtxNew, reservekey))
        return _("Error: The transaction was rejected.  This might happen if some of the coins in your wallet were "
                 "already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not "
                 "marked as spent here.");
    return "";
}

std::string CWallet::SendMoneyToDestination(const CPayDestination& address, int64_t nValue, CWalletTx& wtxNew,
                                            bool fAskFee)
{
    // The range check comes first, so the sum in the next test is built from a valid amount. That
    // test counts only the base fee; CreateTransaction may still find that the payment needs more.
    if (nValue <= 0 || !MoneyRange(nValue)) return _("Invalid amount");
    if (nValue + nTransactionFee > GetBalance()) return _("Insufficient funds");
    CScript scriptPubKey;
    scriptPubKey.SetDestination(address);
    return SendMoney(scriptPubKey, nValue, wtxNew, fAskFee);
}

// ---------------------------------------------------------------------------
// Supporting transactions and relay

void CWalletTx::AddSupportingTransactions(CTxDB& txdb)
{
    vSupportingTxs.clear();
    // Collects ancestors breadth first, starting from the inputs. A transaction that is itself at
    // least SUPPORTING_DEPTH blocks deep gets an empty list.
    if (SetMerkleBranch() < SUPPORTING_DEPTH) {
        std::vector<uint256> vWorkQueue;
        for (const CTxIn& txin : vin) vWorkQueue.push_back(txin.prevout.hash);
        HOLD_LOCK(pOwnerWallet->cs_walletState);
        // Points into the vSupportingTxs of other wallet records, which is why the wallet lock is
        // held for as long as the map is in use.
        std::map<uint256, const CMerkleTx*> mapWalletPrev;
        std::set<uint256> setAlreadyDone;
        // Walked by index because the queue grows inside the loop. The hash is copied for the same
        // reason: a push_back may move the elements.
        for (size_t i = 0; i < vWorkQueue.size(); i++) {
            const uint256 hash = vWorkQueue[i];
            if (!setAlreadyDone.insert(hash).second) continue;
            CMerkleTx tx;
            auto mi = pOwnerWallet->mapWallet.find(hash);
            // An ancestor is sought in the wallet first, then among the ancestors carried by
            // wallet records already visited, and last on disk. One found nowhere is logged and
            // left out, and the rest of the queue goes on.
            if (mi != pOwnerWallet->mapWallet.end()) {
                tx = mi->second;
                for (const CMerkleTx& txWalletPrev : mi->second.vSupportingTxs)
                    mapWalletPrev[txWalletPrev.GetHash()] = &txWalletPrev;
            } else if (mapWalletPrev.count(hash)) {
                tx = *mapWalletPrev[hash];
            } else if (!txdb.ReadDiskTx(hash, static_cast<CTransaction&>(tx))) {
                OutputDebugStringF("ERROR: AddSupportingTransactions() : unsupported transaction\n");
                continue;
            }
            const int nDepth = tx.SetMerkleBranch();
            vSupportingTxs.push_back(tx);
            // The branch is followed only while it is shallow. A parent 1 block deep is stored and
            // its inputs are queued; a grandparent 5 blocks deep is stored too, but the search
            // stops there.
            if (nDepth < SUPPORTING_DEPTH)
                for (const CTxIn& txin : tx.vin) vWorkQueue.push_back(txin.prevout.hash);
        }
    }
    // The search finds the nearest ancestors first. Reversing the list puts the farther ones in
    // front, the order in which they are later offered to the pool and relayed.
    std::reverse(vSupportingTxs.begin(), vSupportingTxs.end());
}

bool CWalletTx::AcceptWalletTransaction(CTxDB& txdb, bool fCheckInputs)
{
    // The ancestors are offered first, because this transaction may spend outputs that exist only
    // once they are in the pool. Their results are not reported; the return value speaks for this
    // transaction alone.
    for (CMerkleTx& tx : vSupportingTxs) {
        if (IsReward(tx)) continue;
        const uint256 hash = tx.GetHash();
        bool fPooled;
        {
            // The pool lock covers only the look-up and is released before AcceptToMemoryPool is
            // called.
            HOLD_LOCK(mempool.cs_pool);
            fPooled = mempool.mapPoolTx.count(hash) > 0;
        }
        if (!fPooled && !txdb.ContainsTx(hash)) tx.AcceptToMemoryPool(txdb, fCheckInputs);
    }
    return AcceptToMemoryPool(txdb, fCheckInputs);
}

bool CWalletTx::AcceptWalletTransaction()
{
    CTxDB txdb("r");
    return AcceptWalletTransaction(txdb, true);
}

void CWalletTx::RelayWalletTransaction(CTxDB& txdb)
{
    // Only what the transaction index lacks is sent, ancestors ahead of the transaction itself.
    // Rewards are passed over, since a coinbase or coinstake is valid only inside its block.
    for (const CMerkleTx& tx : vSupportingTxs) {
        if (IsReward(tx)) continue;
        const uint256 hash = tx.GetHash();
        if (!txdb.ContainsTx(hash)) RelayTransaction(static_cast<const CTransaction&>(tx), hash);
    }
    if (IsReward(*this)) return;
    const uint256 hash = GetHash();
    if (txdb.ContainsTx(hash)) return;
    OutputDebugStringF("Relaying wtx %s\n", hash.GetHex().substr(0, 10).c_str());
    RelayTransaction(static_cast<const CTransaction&>(*this), hash);
}

void CWalletTx::RelayWalletTransaction()
{
    CTxDB txdb("r");
    RelayWalletTransaction(txdb);
}

// ---------------------------------------------------------------------------
// Rescan, re-acceptance and rebroadcast

int CWallet::ScanForWalletTransactions(CBlockIndex* pindexStart, bool fUpdate)
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    int nFound = 0;
    // Follows pnext from the start block to the end of the main chain; a null start scans nothing
    // and returns 0.
    for (CBlockIndex* pindex = pindexStart; pindex; pindex = pindex->pnext) {
        // Blocks more than 7200 seconds older than the earliest key are skipped without being
        // read, as they can hardly pay to it; the margin allows for inexact block times. With the
        // key at 1000000, a block at 992799 is skipped and one at 992800 is read. An earliest time
        // of 0 turns the skipping off.
        if (nEarliestKeyTime && static_cast<int64_t>(pindex->nTime) < nEarliestKeyTime - 7200) continue;
        CBlock block;
        // A block left out would leave its payments out of the wallet unseen.
        if (!block.ReadFromDisk(pindex)) {
            error("ScanForWalletTransactions() : cannot read block %s at height %d",
                  pindex->GetBlockHash().GetHex().c_str(), pindex->nHeight);
            // Negative tells a failed scan from one that found nothing. What earlier blocks added
            // to the wallet stays there.
            return -1;
        }
        for (const CTransaction& tx : block.vtx)
            if (AddToWalletIfInvolvingMe(tx, &block, fUpdate, false)) nFound++;
    }
    return nFound;
}

// Keeps the record at the lowest block from which a scan is owed. With 100 recorded, a request
// from 150 changes nothing, while one from 50 replaces it. A null pindexFrom counts as height 0
// and is stored as an empty locator.
bool CWallet::NoteRescanOwed(const CBlockIndex* pindexFrom)
{
    AssertLockHeld(cs_main);
    if (!fHasWalletFile) return true;
    CBlockIndex* pindexOwed;
    if (RescanOwed(pindexOwed) && pindexOwed && pindexOwed->nHeight <= (pindexFrom ? pindexFrom->nHeight : 0))
        return true;
    return CWalletDB(strDbFile).WriteRescanOwed(pindexFrom ? CBlockLocator(pindexFrom) : CBlockLocator());
}

// True means that a scan is owed, but pindexFromRet may still be null, so callers test it. On
// false it is left unset and must not be read.
bool CWallet::RescanOwed(CBlockIndex*& pindexFromRet) const
{
    AssertLockHeld(cs_main);
    CBlockLocator locator;
    if (!fHasWalletFile || !CWalletDB(strDbFile).ReadRescanOwed(locator)) return false;
    pindexFromRet = LocatorBlock(locator);
    return true;
}

// Erases the record only when the finished scan began at or below the owed block. With 100 owed, a
// scan from 120 leaves the record in place and one from 100 or 80 clears it. True means that
// nothing failed, not that something was erased.
bool CWallet::ClearRescanOwed(const CBlockIndex* pindexScanned)
{
    AssertLockHeld(cs_main);
    CBlockIndex* pindexOwed;
    if (pindexScanned == nullptr || !RescanOwed(pindexOwed)) return true;
    if (pindexOwed && pindexOwed->nHeight < pindexScanned->nHeight) return true;
    return CWalletDB(strDbFile).EraseRescanOwed();
}

bool CWallet::LeaveAbandonedBranch(const CBlockLocator& locator)
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    CBlockIndex* pindex = nullptr;
    // The first hash known to the block index decides where to start. If none is known, pindex
    // stays null and the function succeeds without touching the wallet.
    for (const uint256& hash : locator.vBlockHashes) {
        auto mi = mapBlockIndex.find(hash);
        if (mi != mapBlockIndex.end()) {
            pindex = mi->second;
            break;
        }
    }
    // Goes back from that block to the first one on the main chain, disabling what the blocks in
    // between hold. A starting block already on the main chain ends the loop at once.
    for (; pindex && !pindex->IsInMainChain(); pindex = pindex->pprev) {
        CBlock block;
        if (!block.ReadFromDisk(pindex))
            return error("LeaveAbandonedBranch() : cannot read block %s at height %d",
                         pindex->GetBlockHash().GetHex().c_str(), pindex->nHeight);
        OutputDebugStringF("LeaveAbandonedBranch() : block %s at height %d is off the main chain\n",
                           pindex->GetBlockHash().GetHex().substr(0, 20).c_str(), pindex->nHeight);
        // Last transaction first, since a later one in the block may spend an earlier one; the
        // spender is undone before what it spends.
        for (auto it = block.vtx.rbegin(); it != block.vtx.rend(); ++it) DisableTransaction(*it);
    }
    return true;
}

int CWallet::ScanForWalletTransaction(const uint256& hashTx)
{
    HOLD_LOCK(cs_main);
    CTransaction tx;
    tx.ReadFromDisk(COutPoint(hashTx, 0));
    return AddToWalletIfInvolvingMe(tx, nullptr, true, false) ? 1 : 0;
}

void CWallet::ReacceptWalletTransactions()
{
    HOLD_LOCK(cs_main);
    CTxDB txdb("r");
    bool fRepeat = true;
    // A pass is repeated only when it found spends the wallet had missed and the scan then added
    // or updated something. The marks set in one pass are seen by the next, so the same coin does
    // not cause another round. A failed scan returns -1 and ends the loop.
    while (fRepeat) {
        HOLD_LOCK(cs_walletState);
        fRepeat = false;
        bool fMissing = false;
        std::vector<CWalletTx*> vUnconfirmed;
        for (auto& item : mapWallet) {
            CWalletTx& wtx = item.second;
            // A reward already marked spent needs no check. A coinstake is tested at output 1,
            // because its output 0 is empty.
            if ((wtx.IsCoinBase() && wtx.IsSpent(0)) || (wtx.IsCoinStake() && wtx.IsSpent(1))) continue;
            CTxIndex txindex;
            // Not in the index means not in the main chain. Ordinary payments are set aside to go
            // back to the pool; rewards cannot enter it and are passed over.
            if (!txdb.ReadTxIndex(wtx.GetHash(), txindex)) {
                if (!IsReward(wtx)) vUnconfirmed.push_back(&wtx);
                continue;
            }
            // The loop below uses one index for both vectors, so their sizes must agree.
            if (txindex.vSpent.size() != wtx.vout.size()) {
                OutputDebugStringF("ERROR: ReacceptWalletTransactions() : txindex.vSpent.size() %zu != wtx.vout.size() %zu\n",
                                   txindex.vSpent.size(), wtx.vout.size());
                continue;
            }
            bool fUpdated = false;
            for (unsigned int i = 0; i < txindex.vSpent.size(); i++) {
                // The chain shows one of our outputs as spent while the wallet has no mark: this
                // happens when the spending transaction is not recorded here. The mark is set now
                // and fMissing asks for the scan that looks for the spender.
                if (wtx.IsSpent(i) || txindex.vSpent[i].IsNull() || !IsMine(wtx.vout[i])) continue;
                wtx.MarkSpent(i);
                fUpdated = true;
                fMissing = true;
            }
            if (!fUpdated) continue;
            OutputDebugStringF("ReacceptWalletTransactions found spent coin %s QRV %s\n",
                               FormatMoney(wtx.GetCredit()).c_str(), wtx.GetHash().GetHex().c_str());
            wtx.MarkDirty();
            WriteOrKeepUnwritten(wtx);
        }
        AcceptInDependencyOrder(txdb, vUnconfirmed);
        // The spenders of those coins may be missing from the wallet.
        if (fMissing && ScanForWalletTransactions(pindexGenesisBlock) > 0) fRepeat = true;
    }
    // Coins that held payments, back in the pool now, spend.
    HOLD_LOCK(cs_walletState);
    for (auto& item : mapWallet) {
        CWalletTx& wtx = item.second;
        if (!MarkSpentByHeld(wtx)) continue;
        OutputDebugStringF("ReacceptWalletTransactions found spent coin %s QRV %s\n",
                           FormatMoney(wtx.GetCredit()).c_str(), item.first.GetHex().c_str());
        wtx.MarkDirty();
        WriteOrKeepUnwritten(wtx);
        NotifyTransactionChanged(this, item.first, CT_UPDATED);
    }
}

// Takes the list by value and shortens its copy as transactions are accepted. With a child listed
// before its parent, the first pass refuses the child and accepts the parent, and the second
// accepts the child. A pass that accepts nothing ends the work, and whatever is left stays out of
// the pool.
void CWallet::AcceptInDependencyOrder(CTxDB& txdb, std::vector<CWalletTx*> vPending)
{
    AssertLockHeld(cs_walletState);
    // The map's hash order may put a child before its parent; a refused one
    // is tried again while the previous pass let something in.
    bool fProgress = true;
    while (fProgress && !vPending.empty()) {
        fProgress = false;
        for (auto it = vPending.begin(); it != vPending.end();) {
            if ((*it)->AcceptWalletTransaction(txdb, true)) {
                it = vPending.erase(it);
                fProgress = true;
            } else {
                ++it;
            }
        }
    }
}

// Says whether a rebroadcast is due and moves the schedule on. With a delay of 600, the first call
// at 1000 only sets the next time to 1600. A call at 1700 is due if a block came in since the last
// broadcast. Later calls with no newer block are refused, yet still push nNextTime ahead.
bool CResendSchedule::Due(int64_t nNow, int64_t nTimeBestReceivedIn, int64_t nDelay)
{
    if (nNow < nNextTime) return false;
    const bool fFirst = nNextTime == 0;
    nNextTime = nNow + nDelay;
    if (fFirst || nTimeBestReceivedIn < nLastTime) return false;
    nLastTime = nNow;
    return true;
}

// Without force, a transaction qualifies only if it was received more than 300 seconds before the
// latest best block, so that it has had a chance to be included. Received at 1000, it is left out
// for a block at 1300 and taken for one at 1301. The oldest come first, which tends to send
// parents before their children.
std::vector<CWalletTx*> CWallet::ResendCandidates(bool fForce, int64_t nTimeBestReceivedIn)
{
    AssertLockHeld(cs_walletState);
    std::vector<CWalletTx*> vResend;
    for (auto& item : mapWallet)
        if (fForce || nTimeBestReceivedIn - static_cast<int64_t>(item.second.nRecvTime) > 300)
            vResend.push_back(&item.second);
    std::stable_sort(vResend.begin(), vResend.end(),
                     [](const CWalletTx* a, const CWalletTx* b) { return a->nRecvTime < b->nRecvTime; });
    return vResend;
}

void CWallet::ResendWalletTransactions(bool fForce)
{
    AssertLockHeld(cs_main);
    // Static, so one schedule serves all calls, whichever wallet they come through.
    static CResendSchedule schedule;
    if (!fForce) {
        if (GetTime() < schedule.nNextTime) return;
        // Has to be read before Due is called, which overwrites nNextTime. Due refuses the very
        // first call, and that is the case in which the wallet's own unconfirmed payments are
        // relayed instead.
        const bool fFirst = schedule.nNextTime == 0;
        if (!schedule.Due(GetTime(), nTimeBestReceived, static_cast<int64_t>(GetRand(1800)))) {
            // The first pass over a peer after start-up: own payments that
            // were not relayed before the last stop go out now, not after
            // the next block.
            if (fFirst) RelayOwnUnconfirmed();
            return;
        }
    }
    OutputDebugStringF("ResendWalletTransactions()\n");
    CTxDB txdb("r");
    HOLD_LOCK(cs_walletState);
    // Transactions already in the chain may be among the candidates; RelayWalletTransaction drops
    // them by its index look-up.
    for (CWalletTx* pwtx : ResendCandidates(fForce, nTimeBestReceived)) {
        if (pwtx->CheckTransaction())
            pwtx->RelayWalletTransaction(txdb);
        else
            OutputDebugStringF("ResendWalletTransactions() : CheckTransaction failed for transaction %s\n",
                               pwtx->GetHash().GetHex().c_str());
    }
}

void CWallet::RelayOwnUnconfirmed()
{
    AssertLockHeld(cs_main);
    CTxDB txdb("r");
    HOLD_LOCK(cs_walletState);
    for (auto& item : mapWallet) {
        CWalletTx& wtx = item.second;
        // Only depth 0 passes: confirmed transactions need no relay, and a negative depth is left
        // out too. Payments received from others are not sent on here.
        if (IsReward(wtx) || wtx.GetDepthInMainChain() != 0 || !IsFromMe(wtx)) continue;
        wtx.RelayWalletTransaction(txdb);
    }
}

// ---------------------------------------------------------------------------
// Coin stake and stake weight

namespace {

// The coinstake's stake output script for kernel script scriptKernel, and its
// key into key; false (logged with -printcoinstake) when the kernel is not a
// pay-to-key or pay-to-key-hash the key store holds.
bool StakeOutputScript(const CKeyStore& keystore, const CScript& scriptKernel, CScript& scriptOut, CKey& key,
                       txnouttype& whichType, bool fPrint)
{
    std::vector<std::vector<unsigned char>> vSolutions;
    if (!Solver(scriptKernel, whichType, vSolutions)) {
        if (fPrint) OutputDebugStringF("CreateCoinStake : failed to parse kernel\n");
        return false;
    }
    if (fPrint) OutputDebugStringF("CreateCoinStake : parsed kernel type=%d\n", whichType);
    if (whichType != TX_PUBKEY && whichType != TX_PUBKEYHASH) {
        if (fPrint) OutputDebugStringF("CreateCoinStake : no support for kernel type=%d\n", whichType);
        return false;
    }
    // A pay-to-key-hash script already holds the key's hash, whereas a pay-to-key script holds the
    // key itself, which is hashed here to obtain the ID for the look-up.
    const CKeyID keyID = whichType == TX_PUBKEYHASH
                             ? CKeyID(uint160(vSolutions[0]))
                             : CKeyID(Sha256Ripemd160(vSolutions[0].begin(), vSolutions[0].end()));
    if (!keystore.GetKey(keyID, key)) {
        if (fPrint) OutputDebugStringF("CreateCoinStake : failed to get key for kernel type=%d\n", whichType);
        return false;
    }
    // A pay-to-key-hash kernel is paid on to the bare public key, so the stake output's script
    // differs from the kernel's. CreateCoinStake therefore compares further coins with both
    // scripts.
    if (whichType == TX_PUBKEYHASH) {
        scriptOut = CScript() << key.GetPubKey() << OP_CHECKSIG;
        return true;
    }
    // The key was looked up by its hash, so the whole public key is compared before the kernel
    // script is reused unchanged.
    if (key.GetPubKey() != CPubKey(vSolutions[0])) {
        if (fPrint) OutputDebugStringF("CreateCoinStake : invalid key for kernel type=%d\n", whichType);
        return false;
    }
    scriptOut = scriptKernel;
    return true;
}

// Where a coin's transaction lies and, when asked for, the header of its
// block: looked up once per transaction, as many coins may share one.
struct CoinOrigin {
    uint256 hashTx;
    // Starts as false because CreateCoinStake may create an entry only to store the hash in it,
    // without looking the transaction up.
    bool fFound = false;
    CDiskTxPos pos;
    CBlock blockFrom;
};
using CoinOriginMap = std::map<const CWalletTx*, CoinOrigin>;

// wtx's entry in mapOrigins, looked up on first use: fFound when the index
// holds the transaction and, with fReadBlock, its block header was read.
// Takes cs_main and wallet.cs_walletState for the look-up.
const CoinOrigin& FindCoinOrigin(CoinOriginMap& mapOrigins, CTxDB& txdb, const CWallet& wallet,
                                 const CWalletTx& wtx, bool fReadBlock)
{
    auto it = mapOrigins.find(&wtx);
    if (it != mapOrigins.end()) return it->second;
    // The entry is made before the look-up, so a failure is remembered as well and not tried again
    // for the next coin of the transaction. References into the map stay valid while it grows.
    CoinOrigin& origin = mapOrigins[&wtx];
    HOLD_LOCK(cs_main);
    HOLD_LOCK(wallet.cs_walletState);
    origin.hashTx = wtx.GetHash();
    CTxIndex txindex;
    origin.fFound = txdb.ReadTxIndex(origin.hashTx, txindex) &&
                    (!fReadBlock ||
                     origin.blockFrom.ReadFromDisk(txindex.posTx.nFile, txindex.posTx.nBlockPos, false));
    origin.pos = txindex.posTx;
    return origin;
}

} // namespace

// Searches the wallet's mature coins for a kernel, joins small coins of the same owner, adds the
// reward and signs, in that order, since the signatures cover the final inputs, outputs and time.
// The caller sets txNew.nTime, which is moved back to the second that matched. key receives the
// kernel's key. On false, txNew may be partly filled and must not be used.
bool CWallet::CreateCoinStake(const CKeyStore& keystore, unsigned int nBits, int64_t nSearchInterval, int64_t nFees,
                              CTransaction& txNew, CKey& key)
{
    // The search takes cs_main for one hash at a time. A caller holding it would keep it locked
    // for the whole search.
    AssertLockNotHeld(cs_main);
    const CBlockIndex* pindexPrev;
    {
        HOLD_LOCK(cs_main);
        pindexPrev = pindexBest;
    }
    txNew.vin.clear();
    txNew.vout.clear();
    // The empty first output marks a coinstake. The stake outputs begin at index 1, which the size
    // tests further down depend on.
    txNew.vout.push_back(CTxOut(0, CScript()));

    const int64_t nStakeable = GetBalance() - nReserveBalance;
    if (nStakeable <= 0) return false;
    SelectedCoinSet setCoins;
    int64_t nValueIn = 0;
    SelectCoinsSimple(nStakeable, txNew.nTime, nCoinbaseMaturity + 10, setCoins, nValueIn);
    if (setCoins.empty()) return false;

    const bool fPrint = fDebug && GetBoolArg("-printcoinstake", false);
    const int64_t nSearchLimit = std::min<int64_t>(nSearchInterval, MAX_STAKE_SEARCH_INTERVAL);
    int64_t nCredit = 0;
    CScript scriptKernel;
    std::vector<const CWalletTx*> vwtxPrev;
    CTxDB txdb("r");
    CoinOriginMap mapOrigins;
    for (const auto& coin : setCoins) {
        const CWalletTx& wtxPrev = *coin.first;
        const CoinOrigin& origin = FindCoinOrigin(mapOrigins, txdb, *this, wtxPrev, true);
        if (!origin.fFound) continue;
        const CBlock& blockFrom = origin.blockFrom;
        const CDiskTxPos& posTx = origin.pos;
        // The age of the coin's block is measured 60 seconds before the coinstake's time, which
        // leaves room for the earlier timestamps tried below.
        if (blockFrom.GetBlockTime() + nStakeMinAge > static_cast<uint32_t>(txNew.nTime - 60)) continue;

        const COutPoint prevoutStake(origin.hashTx, coin.second);
        bool fKernelFound = false;
        // Tries timestamps backwards, one second at a time: from 5000 with a limit of 60, it
        // covers 5000 down to 4941.
        for (int64_t n = 0; n < nSearchLimit && !fKernelFound && !fShutdown; n++) {
            uint256 hashProofOfStake, targetProofOfStake;
            {
                HOLD_LOCK(cs_main);
                // A new best block makes the search pointless. The break leaves only this coin's
                // loop, but every later coin stops here at its first try too, and the function
                // then returns false because nCredit is still 0.
                if (pindexBest != pindexPrev) break;
                if (!CheckStakeKernelHash(nBits, blockFrom, posTx.nTxPos - posTx.nBlockPos, wtxPrev,
                                          prevoutStake, txNew.nTime - static_cast<uint32_t>(n), hashProofOfStake,
                                          targetProofOfStake))
                    continue;
            }
            if (fPrint) OutputDebugStringF("CreateCoinStake : kernel found\n");
            scriptKernel = wtxPrev.vout[coin.second].scriptPubKey;
            CScript scriptOut;
            txnouttype whichType;
            // A kernel with an unsupported script or a missing key is given up before txNew is
            // changed, so the next coin starts clean.
            if (!StakeOutputScript(keystore, scriptKernel, scriptOut, key, whichType, fPrint)) break;
            // The hash was computed for this very timestamp, so the transaction has to carry it.
            txNew.nTime -= static_cast<uint32_t>(n);
            txNew.vin.push_back(CTxIn(prevoutStake));
            nCredit += wtxPrev.vout[coin.second].nValue;
            vwtxPrev.push_back(&wtxPrev);
            txNew.vout.push_back(CTxOut(0, scriptOut));
            // A second output to the same script splits the stake when the kernel is young. It
            // also keeps further coins from being joined, as the next loop works only with exactly
            // one stake output.
            if (GetWeight(blockFrom.GetBlockTime(), txNew.nTime) < nStakeSplitAge)
                txNew.vout.push_back(CTxOut(0, scriptOut));
            if (fPrint) OutputDebugStringF("CreateCoinStake : added kernel type=%d\n", whichType);
            fKernelFound = true;
        }
        if (fKernelFound || fShutdown) break;
    }
    // SelectCoinsSimple may overshoot, so a single kernel can be worth more than the stakeable
    // balance. Using it would eat into nReserveBalance.
    if (nCredit == 0 || nCredit > nStakeable) return false;

    // Small coins of the same owner go in with the kernel.
    for (const auto& coin : setCoins) {
        const CWalletTx& wtxPrev = *coin.first;
        const CTxOut& txout = wtxPrev.vout[coin.second];
        if (txNew.vout.size() != 2 ||
            (txout.scriptPubKey != scriptKernel && txout.scriptPubKey != txNew.vout[1].scriptPubKey))
            continue;
        // Coins the kernel search never reached are hashed here, once.
        CoinOrigin& origin = mapOrigins[&wtxPrev];
        if (origin.hashTx == 0) origin.hashTx = wtxPrev.GetHash();
        // Passes over the kernel's transaction altogether, and with it the kernel coin, which must
        // not be added as an input twice.
        if (origin.hashTx == txNew.vin[0].prevout.hash) continue;
        const int64_t nTimeWeight = GetWeight(wtxPrev.nTime, txNew.nTime);
        // Ends the joining at the value threshold, at 100 inputs, or where the reserve would be
        // touched. With a threshold of 1000 and a kernel of 400, coins of 300 and 350 bring the
        // credit to 1050, and the next coin stops the loop.
        if (nCredit >= nStakeCombineThreshold || txNew.vin.size() >= 100 || nCredit + txout.nValue > nStakeable) break;
        if (txout.nValue >= nStakeCombineThreshold || nTimeWeight < nStakeMinAge) continue;
        txNew.vin.push_back(CTxIn(COutPoint(origin.hashTx, coin.second)));
        nCredit += txout.nValue;
        vwtxPrev.push_back(&wtxPrev);
    }

    {
        HOLD_LOCK(cs_main);
        CTxDB txdbAge("r");
        uint64_t nCoinAge = 0;
        // Coin age depends on every input and on the final time, so it is computed only after the
        // joining is done.
        if (!txNew.GetCoinAge(txdbAge, nCoinAge)) return error("CreateCoinStake : failed to calculate coin age");
        const int64_t nReward = GetProofOfStakeReward(static_cast<int64_t>(nCoinAge), nFees);
        if (nReward <= 0) return false;
        nCredit += nReward;
    }
    if (txNew.vout.size() == 3) {
        // Rounds the first half down to whole cents and leaves the remainder to the second output,
        // so nothing is lost: 1005 cents become 502 and 503.
        txNew.vout[1].nValue = (nCredit / 2 / UNITS_PER_CENT) * UNITS_PER_CENT;
        txNew.vout[2].nValue = nCredit - txNew.vout[1].nValue;
    } else {
        txNew.vout[1].nValue = nCredit;
    }
    // vwtxPrev was extended together with vin, so index i names the transaction that input i
    // spends.
    for (unsigned int i = 0; i < vwtxPrev.size(); i++)
        if (!SignSignature(*this, *vwtxPrev[i], txNew, i)) return error("CreateCoinStake : failed to sign coinstake");
    if (::GetSerializeSize(txNew, SERTYPE_NETWORK, PROTOCOL_VERSION) >= MAX_CREATED_TX_BYTES)
        return error("CreateCoinStake : exceeded coinstake size limit");
    return true;
}

// Adds up the stake weight of the coins a coinstake could draw on, chosen with the same depth and
// reserve rules as CreateCoinStake. When it returns false, the three outputs keep whatever the
// caller had in them.
bool CWallet::GetStakeWeight(const CKeyStore& keystore, uint64_t& nMinWeight, uint64_t& nMaxWeight,
                             uint64_t& nWeight) const
{
    (void)keystore;
    const int64_t nStakeable = GetBalance() - nReserveBalance;
    if (nStakeable <= 0) return false;
    const int64_t nNow = GetTime();
    SelectedCoinSet setCoins;
    int64_t nValueIn = 0;
    SelectCoinsSimple(nStakeable, static_cast<unsigned int>(nNow), nCoinbaseMaturity + 10, setCoins, nValueIn);
    if (setCoins.empty()) return false;
    nMinWeight = nMaxWeight = nWeight = 0;
    CTxDB txdb("r");
    CoinOriginMap mapOrigins;
    for (const auto& coin : setCoins) {
        if (!FindCoinOrigin(mapOrigins, txdb, *this, *coin.first, false).fFound) continue;
        const int64_t nTimeWeight = GetWeight(coin.first->nTime, nNow);
        // Value times seconds can exceed 64 bits, so the product is formed in a CBigNum before it
        // is divided down to coin-days. 100 coins with a weight of 5 days, 432000 seconds, give
        // 500.
        const uint64_t nCoinDayWeight =
            (CBigNum(coin.first->vout[coin.second].nValue) * nTimeWeight / UNITS_PER_COIN / (24 * 60 * 60)).getuint64();
        // Each coin with a positive weight counts towards the total. It also goes into nMinWeight
        // while below nStakeMaxAge, or into nMaxWeight when exactly at it.
        if (nTimeWeight > 0) nWeight += nCoinDayWeight;
        if (nTimeWeight > 0 && nTimeWeight < nStakeMaxAge) nMinWeight += nCoinDayWeight;
        if (nTimeWeight == nStakeMaxAge) nMaxWeight += nCoinDayWeight;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Stake for charity

int nPrevS4CHeight = 0;

bool CWallet::StakeForCharity()
{
    AssertLockHeld(cs_main);
    if (IsInitialBlockDownload() || IsLocked()) return false;
    HOLD_LOCK(cs_walletState);
    CWalletTx wtxCharity;
    const int nMatureDepth = nCoinbaseMaturity + 10;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        // Demands the exact depth, not a minimum, so a coinstake qualifies at one chain height
        // only and is not paid from again as it gets deeper.
        if (!wtx.IsCoinStake() || wtx.GetBlocksToMaturity() != 0 || wtx.GetDepthInMainChain() != nMatureDepth)
            continue;
        // The share is taken from what the stake earned, not from the staked coins: with a credit
        // of 105, a debit of 100 and a percentage of 20, it is 1. Below nCharityMin nothing is
        // sent, and above nCharityMax the amount is capped.
        const int64_t nShare = (wtx.GetCredit() - wtx.GetDebit()) * nCharityPercent / 100;
        if (nShare < nCharityMin) return false;
        const int64_t nAmount = std::min(nShare, nCharityMax);
        // Allows one donation per chain height: after a payment the stored height equals
        // nBestHeight, so another matching coinstake in the same walk ends here.
        if (nBestHeight <= nPrevS4CHeight) {
            OutputDebugStringF("StakeForCharity: Warning! nBestHeight %d less or equal to nPreveS4CHeight %d.\n",
                               nBestHeight.load(), nPrevS4CHeight);
            return false;
        }
        // An address of the other network yields no destination, and the
        // payment would go to an empty script anyone could take.
        const CPayDestination dest = charityAddress.GetDestination();
        if (boost::get<CNoDestination>(&dest))
            OutputDebugStringF("StakeForCharity: %s is not an address of this network, payment skipped\n",
                               charityAddress.ToString().c_str());
        else
            SendMoneyToDestination(dest, nAmount, wtxCharity, false);
        // Moved on for a skipped address too, so the message is not repeated at the same height.
        nPrevS4CHeight = nBestHeight;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Address groupings and spent-coin repair

std::map<CPayDestination, int64_t> CWallet::GetAddressBalances()
{
    std::map<CPayDestination, int64_t> mapBalances;
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    CTrustMemo memo;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        if (!wtx.IsFinal() || !wtx.IsTrusted(memo)) continue;
        if (IsReward(wtx) && wtx.GetBlocksToMaturity() > 0) continue;
        // Transactions that spent the wallet's own money count even when unconfirmed; those from
        // others need one block.
        if (wtx.GetDepthInMainChain() < (wtx.GetDebit() > 0 ? 0 : 1)) continue;
        for (unsigned int i = 0; i < wtx.vout.size(); i++) {
            CPayDestination addr;
            if (!IsMine(wtx.vout[i]) || !ExtractDestination(wtx.vout[i].scriptPubKey, addr)) continue;
            // A spent output adds 0 but still creates the entry, so an address that was emptied
            // remains in the result.
            mapBalances[addr] += wtx.IsSpent(i) ? 0 : wtx.vout[i].nValue;
        }
    }
    return mapBalances;
}

// Groups addresses that appear to have one owner: those spent together in a transaction, along
// with its change. The raw groups are collected first and then merged wherever they overlap. The
// caller must hold both locks throughout.
std::set<std::set<CPayDestination>> CWallet::GetAddressGroupings()
{
    AssertLockHeld(cs_main);
    AssertLockHeld(cs_walletState);
    std::set<std::set<CPayDestination>> groupings;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        if (!wtx.vin.empty() && IsMine(wtx.vin[0])) {
            std::set<CPayDestination> grouping;
            for (const CTxIn& txin : wtx.vin) {
                auto mi = mapWallet.find(txin.prevout.hash);
                // Inputs whose earlier transaction is not in the wallet, or whose output number is
                // out of range, have no known address and add nothing.
                if (mi == mapWallet.end() || txin.prevout.n >= mi->second.vout.size()) continue;
                CPayDestination address;
                if (ExtractDestination(mi->second.vout[txin.prevout.n].scriptPubKey, address)) grouping.insert(address);
            }
            for (const CTxOut& txout : wtx.vout) {
                CPayDestination address;
                if (IsChange(txout) && ExtractDestination(txout.scriptPubKey, address)) grouping.insert(address);
            }
            groupings.insert(grouping);
        }
        // Each of our receiving addresses also forms a group of its own, so that one which never
        // took part in a spend is still reported.
        for (const CTxOut& txout : wtx.vout) {
            CPayDestination address;
            if (IsMine(txout) && ExtractDestination(txout.scriptPubKey, address)) groupings.insert({address});
        }
    }

    // Merge every group with those it shares a destination with.
    std::set<std::set<CPayDestination>*> setUniqueGroupings;
    std::map<CPayDestination, std::set<CPayDestination>*> setGroupsByAddress;
    std::vector<std::unique_ptr<std::set<CPayDestination>>> vOwned;
    // Each group absorbs the merged groups that contain any of its addresses. From {A,B}, {B,C}
    // and {D}, the second finds the first through B and becomes {A,B,C}, while {D} stays alone.
    for (const std::set<CPayDestination>& grouping : groupings) {
        std::set<std::set<CPayDestination>*> hits;
        for (const CPayDestination& address : grouping) {
            auto it = setGroupsByAddress.find(address);
            if (it != setGroupsByAddress.end()) hits.insert(it->second);
        }
        // vOwned keeps every set alive until the function returns, including those absorbed later,
        // so the raw pointers in the other containers never dangle.
        vOwned.emplace_back(new std::set<CPayDestination>(grouping));
        std::set<CPayDestination>* pmerged = vOwned.back().get();
        for (std::set<CPayDestination>* phit : hits) {
            pmerged->insert(phit->begin(), phit->end());
            setUniqueGroupings.erase(phit);
        }
        setUniqueGroupings.insert(pmerged);
        // All members are pointed at the new set, those taken over as well; otherwise a later
        // group could find one that has already been absorbed.
        for (const CPayDestination& element : *pmerged) setGroupsByAddress[element] = pmerged;
    }
    std::set<std::set<CPayDestination>> ret;
    for (const std::set<CPayDestination>* pgroup : setUniqueGroupings) ret.insert(*pgroup);
    return ret;
}

// Compares each of our outputs' spent mark with two sources: the chain's index and the payments
// held in the wallet. Every disagreement is counted and its value added up, one output at a time;
// with fCheckOnly that is all that happens, and the marks stay as they are.
void CWallet::FixSpentCoins(int& nMismatchFound, int64_t& nBalanceInQuestion, bool fCheckOnly)
{
    nMismatchFound = 0;
    nBalanceInQuestion = 0;
    HOLD_LOCK(cs_main);
    HOLD_LOCK(cs_walletState);
    CTxDB txdb("r");
    const char* pszAction = fCheckOnly ? "repair not attempted" : "repairing";
    for (auto& item : mapWallet) {
        CWalletTx* pcoin = &item.second;
        const uint256& hash = item.first;
        CTxIndex txindex;
        const bool fIndexed = txdb.ReadTxIndex(hash, txindex);
        for (unsigned int n = 0; n < pcoin->vout.size(); n++) {
            if (!IsMine(pcoin->vout[n])) continue;
            // A held payment in the chain or waiting in the pool spends it:
            // without the mark the coin would go to the next payment, a
            // double spend.
            const bool fHeldSpent = IsSpentByWallet(
                COutPoint(hash, n), [](const CWalletTx& wtxSpender) { return wtxSpender.GetDepthInMainChain() >= 0; });
            // The size test guards against an index entry with fewer outputs than the wallet's
            // copy.
            const bool fIndexSpent = fIndexed && n < txindex.vSpent.size() && !txindex.vSpent[n].IsNull();
            const bool fMarked = pcoin->IsSpent(n);
            // Unconfirmed: only a held spender tells what the mark must be.
            if (!fIndexed && !fHeldSpent) continue;
            // Either source is enough to call the coin spent. A marked coin that neither source
            // shows as spent is "lost" and gets its mark removed; an unmarked one that either
            // shows as spent gets the mark.
            if (fMarked == (fIndexSpent || fHeldSpent)) continue;
            OutputDebugStringF("FixSpentCoins found %s coin %s QRV %s[%d], %s\n", fMarked ? "lost" : "spent",
                               FormatMoney(pcoin->vout[n].nValue).c_str(), hash.GetHex().c_str(), n,
                               pszAction);
            nMismatchFound++;
            nBalanceInQuestion += pcoin->vout[n].nValue;
            if (fCheckOnly) continue;
            if (fMarked)
                pcoin->MarkUnspent(n);
            else
                pcoin->MarkSpent(n);
            WriteOrKeepUnwritten(*pcoin);
        }
    }
}
