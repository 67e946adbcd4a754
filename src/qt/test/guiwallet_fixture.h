// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TEST_GUIWALLET_FIXTURE_H
#define QUORVANE_QT_TEST_GUIWALLET_FIXTURE_H

// The funded wallet of the payment pages' tests: the spend fixture's wallet
// (the fixture chain's coins, test network) as the main wallet, with an options
// model and a wallet model over it, and payments to the wallet's own new keys
// that give it outputs of chosen values.

#include "coincontrol.h"
#include "coincontroldialog.h"
#include "optionsmodel.h"
#include "walletmodel.h"

#include "test/spend_fixture.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class CGuiWalletFixture
{
public:
    explicit CGuiWalletFixture(const std::string& strTag)
        : fTestNetSaved(fTestNet), spend(strTag), pwalletSaved(pwalletMain)
    {
        pwalletMain = &spend.Wallet();
        options.reset(new OptionsModel());
        model.reset(new WalletModel(&spend.Wallet(), options.get()));
        ResetCoinControl();
    }
    ~CGuiWalletFixture()
    {
        ResetCoinControl();
        model.reset();
        options.reset();
        pwalletMain = pwalletSaved;
        fTestNet = fTestNetSaved;
    }
    CGuiWalletFixture(const CGuiWalletFixture&) = delete;
    CGuiWalletFixture& operator=(const CGuiWalletFixture&) = delete;

    CWallet& Wallet() { return spend.Wallet(); }
    CSpendFixture& Spend() { return spend; }
    WalletModel* Model() { return model.get(); }
    OptionsModel* Options() { return options.get(); }

    static void ResetCoinControl()
    {
        CoinControlDialog::coinControl->UnselectAllOutputs();
        CoinControlDialog::coinControl->changeDestination = CNoDestination();
        CoinControlDialog::payAmounts.clear();
    }

    /** A new key of the wallet, labelled in the address book unless strLabel is empty. */
    CKeyID NewKey(const std::string& strLabel = std::string())
    {
        const CKeyID keyID = Wallet().GenerateNewKey().GetID();
        if (!strLabel.empty()) Wallet().SetAddressBookName(keyID, strLabel);
        return keyID;
    }

    /** Pays each (destination, amount) in one committed, unconfirmed transaction
     *  of the wallet's coins; returns its outpoints in the order given. Throws
     *  when the wallet cannot make or commit it. */
    std::vector<COutPoint> Pay(const std::vector<std::pair<CPayDestination, int64_t>>& vPayees)
    {
        std::vector<std::pair<CScript, int64_t>> vecSend;
        for (const auto& payee : vPayees) {
            CScript script;
            script.SetDestination(payee.first);
            vecSend.emplace_back(script, payee.second);
        }
        CWalletTx wtx;
        CReserveKey reservekey(&Wallet());
        int64_t nFee = 0;
        CQuietLog quiet;
        if (!Wallet().CreateTransaction(vecSend, wtx, reservekey, nFee)) throw std::runtime_error("not created");
        if (!Wallet().CommitTransaction(wtx, reservekey)) throw std::runtime_error("not committed");
        std::vector<COutPoint> vOutpoints;
        for (const auto& send : vecSend)
            for (unsigned int n = 0; n < wtx.vout.size(); n++)
                if (wtx.vout[n].scriptPubKey == send.first && wtx.vout[n].nValue == send.second)
                    vOutpoints.emplace_back(wtx.GetHash(), n);
        return vOutpoints;
    }

    /** The wallet's spendable outputs as payments see them. */
    std::vector<COutput> Available()
    {
        std::vector<COutput> vCoins;
        Wallet().AvailableCoins(vCoins, true, nullptr);
        return vCoins;
    }

private:
    bool fTestNetSaved; // the fixture chain is the test network's
    CSpendFixture spend;
    CWallet* pwalletSaved;
    std::unique_ptr<OptionsModel> options;
    std::unique_ptr<WalletModel> model;
};

#endif // QUORVANE_QT_TEST_GUIWALLET_FIXTURE_H
