// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "transactionrecord.h"

#include "base58.h"
#include "guiutil.h"
#include "main.h"
#include "script.h"
#include "util.h"
#include "wallet.h"

#include <cstdio>

namespace {

// Seconds after which a transaction that no peer asked for counts as unseen.
const int64_t UNSEEN_AFTER_SECS = 2 * 60;
// The sort height of a transaction whose block is not in the index.
const int MISSING_BLOCK_HEIGHT = 2147483647;

std::string Note(const CWalletTx& wtx, const char* pszName)
{
    // find leaves the map as it is; an absent note comes back as empty text, like an empty one.
    const auto it = wtx.mapExtras.find(pszName);
    return it != wtx.mapExtras.end() ? it->second : std::string();
}

int BlockHeight(const uint256& hashBlock)
{
    const auto mi = mapBlockIndex.find(hashBlock);
    // A block that is not found gets the highest int, so transactions without a known block sort
    // after those in blocks.
    return mi != mapBlockIndex.end() && mi->second ? mi->second->nHeight : MISSING_BLOCK_HEIGHT;
}

bool UnseenByPeers(const CWalletTx& wtx)
{
    // The limit itself does not count: received at 1000, a transaction is unseen from 1121 on, not
    // at 1120. The signed difference keeps a receive time ahead of the clock from looking very
    // old.
    return GetAdjustedTime() - int64_t(wtx.nRecvTime) > UNSEEN_AFTER_SECS && wtx.GetRequestCount() == 0;
}

TransactionRecord NewRecord(const uint256& hash, int64_t nTime, int nPart)
{
    TransactionRecord rec;
    rec.hash = hash;
    rec.time = nTime;
    rec.partIndex = nPart;
    return rec;
}

} // namespace

bool TransactionRecord::showTransaction(const CWalletTx& wtx)
{
    AssertLockHeld(cs_main);
    if (!wtx.IsCoinBase()) return true;
    CBlockIndex* pindex = nullptr;
    // Only coinbases are held back, and only while their block is not in the main chain. The index
    // that the call fills in is not needed here.
    return wtx.GetDepthInMainChainINTERNAL(pindex) > 0;
}

// Splits a transaction into list rows by one of four forms: income or generated coins, payment to
// self, payment to others, and a mix that cannot be split. partIndex numbers the records made, not
// the outputs, so skipped outputs leave no gaps.
QList<TransactionRecord> TransactionRecord::decomposeTransaction(const CWallet* wallet, const CWalletTx& wtx)
{
    AssertLockHeld(cs_main);
    AssertLockHeld(wallet->cs_walletState);
    QList<TransactionRecord> parts;
    const int64_t nTime = wtx.GetTxTime();
    const int64_t nCredit = wtx.GetCredit(true);
    const int64_t nDebit = wtx.GetDebit();
    const int64_t nNet = nCredit - nDebit;
    const uint256 hash = wtx.GetHash();

    if (nNet > 0 || wtx.IsCoinBase() || wtx.IsCoinStake()) {
        uint256 hashLastStake = 0;
        for (const CTxOut& txout : wtx.vout) {
            if (!wallet->IsMine(txout)) continue;
            TransactionRecord sub = NewRecord(hash, nTime, parts.size());
            sub.credit = txout.nValue;
            CPayDestination address;
            // An own output without a readable address falls back to the sender's note, which may
            // be empty.
            if (ExtractDestination(txout.scriptPubKey, address) && IsMine(*wallet, address)) {
                sub.type = TxReceivedWithAddress;
                sub.address = CTovrikAddress(address).ToString();
            } else {
                sub.type = TxReceivedFromOther;
                sub.address = Note(wtx, "from");
            }
            if (wtx.IsCoinBase()) sub.type = TxMined;
            if (wtx.IsCoinStake()) {
                // One record per coinstake, showing the reward also while
                // the stake is immature and its credit still zero.
                if (hashLastStake == hash) continue;
                sub.type = TxMined;
                // An immature stake with a debit of 1000 and outputs of 1010 has a credit of 0 and
                // a net of -1000; the second form still gives the reward of 10.
                sub.credit = nNet > 0 ? nNet : wtx.GetValueOut() - nDebit;
                hashLastStake = hash;
            }
            parts.append(sub);
        }
        return parts;
    }

    bool fAllFromMe = true;
    for (const CTxIn& txin : wtx.vin)
        if (!wallet->IsMine(txin)) {
            fAllFromMe = false;
            break;
        }
    bool fAllToMe = true;
    for (const CTxOut& txout : wtx.vout)
        if (!wallet->IsMine(txout)) {
            fAllToMe = false;
            break;
        }

    if (fAllFromMe && fAllToMe) {
        const int64_t nChange = wtx.GetChange();
        TransactionRecord sub = NewRecord(hash, nTime, 0);
        sub.type = TxPaymentToSelf;
        // Change is taken out of both sides. A debit of 100, change of 30 and credit of 99 give
        // -70 and 69, whose sum of -1 is the net amount, here the fee.
        sub.debit = nChange - nDebit;
        sub.credit = nCredit - nChange;
        parts.append(sub);
    } else if (fAllFromMe) {
        // What the inputs hold beyond all outputs, change included.
        int64_t nTxFee = nDebit - wtx.GetValueOut();
        for (const CTxOut& txout : wtx.vout) {
            TransactionRecord sub = NewRecord(hash, nTime, parts.size());
            if (wallet->IsMine(txout)) continue; // the change
            CPayDestination address;
            if (ExtractDestination(txout.scriptPubKey, address)) {
                sub.type = TxSentToAddress;
                sub.address = CTovrikAddress(address).ToString();
            } else {
                sub.type = TxSentToOther;
                sub.address = Note(wtx, "to");
            }
            int64_t nValue = txout.nValue;
            // The fee goes to the first paid output only.
            if (nTxFee > 0) {
                nValue += nTxFee;
                nTxFee = 0;
            }
            sub.debit = -nValue;
            parts.append(sub);
        }
    } else {
        TransactionRecord sub = NewRecord(hash, nTime, 0);
        sub.type = TxOther;
        // Some input belongs to others, so no output can be matched to the wallet's share. One
        // record carries the whole net amount, which is zero or negative here because gains were
        // handled above.
        sub.debit = nNet;
        parts.append(sub);
    }
    return parts;
}

void TransactionRecord::updateStatus(const CWalletTx& wtx)
{
    AssertLockHeld(cs_main);
    AssertLockHeld(wtx.pOwnerWallet->cs_walletState);

    char szKey[64];
    // Zero padding makes comparing the texts the same as comparing the numbers, by height, then
    // coinbase flag, receive time and part: height 1234 is written "0000001234". The fields need
    // 27 characters, so the buffer has room to spare.
    snprintf(szKey, sizeof(szKey), "%010d-%01d-%010u-%03d", BlockHeight(wtx.hashBlock), wtx.IsCoinBase() ? 1 : 0,
             static_cast<unsigned int>(wtx.nRecvTime), partIndex);
    status.orderKey = szKey;
    const int nBlocksToMaturity = wtx.GetBlocksToMaturity();
    // These fields are set before the first return, so they are up to date whatever state is
    // chosen below.
    status.countedInBalance = wtx.IsTrusted() && nBlocksToMaturity <= 0;
    status.depth = wtx.GetDepthInMainChain();
    status.heightAtUpdate = nBestHeight;

    if (!wtx.IsFinal()) {
        const uint32_t nLockTime = wtx.nLockTime;
        if (nLockTime >= LOCKTIME_THRESHOLD) {
            status.state = RecordStatus::StateOpenUntilTime;
            // openValue is a Unix time in this state but a number of blocks in StateOpenForBlocks,
            // so a reader must look at the state first.
            status.openValue = nLockTime;
        } else {
            status.state = RecordStatus::StateOpenForBlocks;
            status.openValue = int64_t(nLockTime) - nBestHeight;
        }
        return;
    }

    // Generated coins are judged by maturity, not by the depth limits below. Outside the main
    // chain they count as not accepted, and blocksUntilMature keeps its earlier value, so it has a
    // meaning only for the immature states on the main chain.
    if (type == TxMined) {
        if (nBlocksToMaturity > 0) {
            status.state = RecordStatus::StateImmature;
            if (wtx.IsInMainChain()) {
                status.blocksUntilMature = nBlocksToMaturity;
                if (UnseenByPeers(wtx)) status.state = RecordStatus::StateMinedUnseen;
            } else {
                status.state = RecordStatus::StateNotAccepted;
            }
        } else {
            status.state = RecordStatus::StateConfirmed;
        }
        return;
    }

    // The order matters: unseen is tested before the depth, so it takes precedence over
    // unconfirmed, confirming and confirmed.
    if (status.depth < 0)
        status.state = RecordStatus::StateConflicted;
    else if (UnseenByPeers(wtx))
        status.state = RecordStatus::StateOffline;
    else if (status.depth == 0)
        status.state = RecordStatus::StateUnconfirmed;
    else if (status.depth < RecommendedConfirmations)
        status.state = RecordStatus::StateConfirming;
    else
        status.state = RecordStatus::StateConfirmed;
}

bool TransactionRecord::statusUpdateNeeded() const
{
    // Compares the heights only, so a new best height calls for an update, while the passing of
    // time or a new peer request at the same height does not.
    return status.heightAtUpdate != nBestHeight.load();
}

QString TransactionRecord::getTxID() const
{
    // The part number tells the records of one transaction apart: part 7 ends in "-007". A number
    // above 999 is written in full, not cut.
    return QString::fromStdString(hash.GetHex()) + QStringLiteral("-") +
           QStringLiteral("%1").arg(partIndex, 3, 10, QLatin1Char('0'));
}
