// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_COINCONTROLWALLET_H
#define QUORVANE_QT_COINCONTROLWALLET_H

// The address-book read of coin control and the send page, made on the main
// wallet (the one the wallet model wraps) until the address table model offers
// it. GUI thread; takes the wallet lock.

#include "base58.h"
#include "wallet.h"

#include <QString>

class WalletModel;

namespace CoinControlWallet
{
/** The address book's label of the address text; empty without an entry. */
inline QString labelForAddress(WalletModel*, const QString& address)
{
    const CTovrikAddress addr(address.toStdString());
    HOLD_LOCK(pwalletMain->cs_walletState);
    std::map<CPayDestination, std::string>::const_iterator it = pwalletMain->mapAddressBook.find(addr.GetDestination());
    return it == pwalletMain->mapAddressBook.end() ? QString() : QString::fromStdString(it->second);
}
} // namespace CoinControlWallet

#endif // QUORVANE_QT_COINCONTROLWALLET_H
