// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_COINCONTROLWALLET_H
#define QUORVANE_QT_COINCONTROLWALLET_H

// The wallet reads of coin control and the send page, made on the main wallet
// (the one the wallet model wraps) until the wallet model offers them itself.
// GUI thread; each takes the locks it needs.

#include "base58.h"
#include "wallet.h"

#include <QString>

#include <map>
#include <vector>

class WalletModel;

namespace CoinControlWallet
{
/** A COutput for each outpoint whose transaction the wallet holds at a depth of
 *  0 or more, appended in the outpoints' order. Takes cs_main, then the wallet lock. */
inline void getOutputs(WalletModel*, const std::vector<COutPoint>& vOutpoints, std::vector<COutput>& vOutputs)
{
    HOLD_LOCK(cs_main);
    HOLD_LOCK(pwalletMain->cs_walletState);
    for (const COutPoint& outpoint : vOutpoints) {
        std::map<uint256, CWalletTx>::const_iterator it = pwalletMain->mapWallet.find(outpoint.hash);
        if (it == pwalletMain->mapWallet.end()) continue;
        const int nDepth = it->second.GetDepthInMainChain();
        if (nDepth < 0) continue;
        vOutputs.emplace_back(&it->second, outpoint.n, nDepth);
    }
}

/** The spendable confirmed outputs grouped under the address that funded them:
 *  change is followed back through the wallet's own first inputs. Takes cs_main,
 *  then the wallet lock. */
inline void listCoins(WalletModel*, std::map<QString, std::vector<COutput>>& mapCoins)
{
    std::vector<COutput> vCoins;
    pwalletMain->AvailableCoins(vCoins, true, nullptr);
    HOLD_LOCK(cs_main);
    HOLD_LOCK(pwalletMain->cs_walletState);
    for (const COutput& out : vCoins) {
        const CWalletTx* pwtx = out.pwtx;
        int nOut = out.nOut;
        while (pwalletMain->IsChange(pwtx->vout[nOut]) && !pwtx->vin.empty() && pwalletMain->IsMine(pwtx->vin[0])) {
            std::map<uint256, CWalletTx>::const_iterator it = pwalletMain->mapWallet.find(pwtx->vin[0].prevout.hash);
            if (it == pwalletMain->mapWallet.end()) break;
            nOut = pwtx->vin[0].prevout.n;
            pwtx = &it->second;
        }
        CPayDestination address;
        if (!ExtractDestination(pwtx->vout[nOut].scriptPubKey, address)) continue;
        mapCoins[QString::fromStdString(CTovrikAddress(address).ToString())].push_back(out);
    }
}

inline bool getPubKey(WalletModel*, const CKeyID& keyID, CPubKey& vchPubKeyOut)
{
    return pwalletMain->GetPubKey(keyID, vchPubKeyOut);
}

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
