// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TRANSACTIONDESC_H
#define QUORVANE_QT_TRANSACTIONDESC_H

#include <QObject>
#include <QString>

class CWallet;
class CWalletTx;

/** The long description of one wallet transaction as a small HTML page. Every
 *  text that comes from users or peers (labels, notes, messages, addresses) is
 *  HTML-escaped. Amounts are always in QRV. Not instantiated: the class is the
 *  translation context of its texts. GUI thread. */
class TransactionDesc : public QObject
{
    Q_OBJECT

public:
    /** The short status: open, conflicted, offline, unconfirmed below 10
     *  confirmations, else confirmed. Needs cs_main and the wallet's lock. */
    static QString FormatTxStatus(const CWalletTx& wtx);
    /** The page. Needs cs_main; holds cs_walletState throughout. An amount
     *  outside the money range throws std::runtime_error. */
    static QString toHTML(CWallet* wallet, CWalletTx& wtx);

private:
    TransactionDesc() = default;
};

#endif // QUORVANE_QT_TRANSACTIONDESC_H
