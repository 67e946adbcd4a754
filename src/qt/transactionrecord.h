// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TRANSACTIONRECORD_H
#define QUORVANE_QT_TRANSACTIONRECORD_H

// One line of the transaction history: a wallet transaction split into the
// amounts that go to or come from single addresses, or one summary line. The
// first half of a record (identity, type, address, amounts) is fixed when the
// transaction is decomposed; the status depends on the chain and is computed
// again, lazily, once per best height and only for records that are read.

#include "uint256.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <string>

class CWallet;
class CWalletTx;

/** The chain-dependent half of a record. */
class RecordStatus
{
public:
    enum State {
        StateConfirmed = 0,
        StateOpenUntilTime = 1,
        StateOpenForBlocks = 2,
        StateOffline = 3,
        StateUnconfirmed = 4,
        StateConfirming = 5,
        StateConflicted = 6,
        StateImmature = 7,
        StateMinedUnseen = 8,
        StateNotAccepted = 9
    };

    bool countedInBalance = false;
    std::string orderKey;
    int blocksUntilMature = 0;
    int state = StateOffline;
    int64_t depth = 0;
    int64_t openValue = 0;
    int heightAtUpdate = -1; // -1: never computed
};

/** A plain value: copied into and out of the transaction table's cache. */
class TransactionRecord
{
public:
    enum Type {
        TxOther = 0,
        TxMined = 1,
        TxSentToAddress = 2,
        TxSentToOther = 3,
        TxReceivedWithAddress = 4,
        TxReceivedFromOther = 5,
        TxPaymentToSelf = 6
    };

    /** Confirmations from which a record that is not mined shows as confirmed. */
    static const int RecommendedConfirmations = 7;

    uint256 hash;
    int64_t time = 0;
    int type = TxOther;
    std::string address;
    int64_t debit = 0;
    int64_t credit = 0;
    int partIndex = 0;
    RecordStatus status;

    /** Whether the wallet transaction shows in the history at all: every one
     *  but a coinbase off the main chain. Needs cs_main. */
    static bool showTransaction(const CWalletTx& wtx);
    /** The records of one wallet transaction, in history order (possibly
     *  none). Needs cs_main and the wallet's cs_walletState; an amount outside
     *  the money range throws std::runtime_error and gives no records. */
    static QList<TransactionRecord> decomposeTransaction(const CWallet* wallet, const CWalletTx& wtx);

    /** Recomputes the status from wtx, the record's own wallet transaction.
     *  Needs cs_main and the wallet's cs_walletState. */
    void updateStatus(const CWalletTx& wtx);
    /** Whether the best height moved since the last status computation. Reads
     *  the height as one word; no lock needed. */
    bool statusUpdateNeeded() const;
    /** The id in hex, "-" and partIndex as at least three digits. */
    QString getTxID() const;
    /** credit + debit: the amount every view shows. */
    int64_t netAmount() const { return credit + debit; }
};

#endif // QUORVANE_QT_TRANSACTIONRECORD_H
