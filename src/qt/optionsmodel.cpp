// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "optionsmodel.h"

#include "db.h"
#include "guiutil.h"
#include "init.h"
#include "main.h"
#include "net.h"
#include "netbase.h"
#include "protocol.h"
#include "util.h"
#include "walletdb.h"

#include <QSettings>

#include <limits>
#include <stdexcept>

namespace {

const char DEFAULT_PROXY[] = "127.0.0.1:9050";
const int DEFAULT_SOCKS_VERSION = 5;

// The stored proxy, when switched on and usable, becomes the proxy of IPv4 and,
// for SOCKS 5, of IPv6 and of name lookups; a proxy switched off stays in force
// until the next start. True when it was applied.
bool ApplyProxySettings()
{
    QSettings settings;
    const CService addrProxy(settings.value("addrProxy", DEFAULT_PROXY).toString().toStdString());
    const int nSocksVersion = settings.value("nSocksVersion", DEFAULT_SOCKS_VERSION).toInt();
    if (!settings.value("fUseProxy", false).toBool()) return false;
    if (nSocksVersion && !addrProxy.IsValid()) return false;
    if (!IsLimited(NET_IPV4)) SetProxy(NET_IPV4, addrProxy, nSocksVersion);
    if (nSocksVersion > 4) {
        if (!IsLimited(NET_IPV6)) SetProxy(NET_IPV6, addrProxy, nSocksVersion);
        SetNameProxy(addrProxy, nSocksVersion);
    }
    return true;
}

// The IPv4 proxy in force, or 127.0.0.1:9050 when there is none.
CService ProxyInForce()
{
    proxyType proxy;
    if (GetProxy(NET_IPV4, proxy)) return proxy.first;
    return CService(DEFAULT_PROXY);
}

// Moves one "setting" record of walletdb, read as T, into the store as what
// fnStore makes of it; false when there is none that reads as T.
template <typename T, typename F>
bool MoveWalletSetting(CWalletDB& walletdb, QSettings& settings, const char* pszKey, F fnStore)
{
    T value;
    if (!walletdb.ReadSetting(pszKey, value)) return false;
    settings.setValue(pszKey, fnStore(value));
    walletdb.EraseSetting(pszKey);
    return true;
}

void MoveWalletSettings(CWalletDB& walletdb, QSettings& settings)
{
    for (const char* pszKey : {"nDisplayUnit", "nTransactionFee", "nReserveBalance"})
        MoveWalletSetting<int32_t>(walletdb, settings, pszKey, [](int32_t n) { return QVariant(n); });
    for (const char* pszKey : {"bDisplayAddresses", "fMinimizeToTray", "fMinimizeOnClose", "fUseProxy", "fUseUPnP"})
        MoveWalletSetting<bool>(walletdb, settings, pszKey, [](bool f) { return QVariant(f); });
    // Older versions stored the proxy as a peer address, the oldest as a bare
    // service; a value too short for the first is tried as the second.
    const auto fnAddress = [](const CService& addr) { return QVariant(QString::fromStdString(addr.ToStringIPPort())); };
    if (!MoveWalletSetting<CAddress>(walletdb, settings, "addrProxy", fnAddress))
        MoveWalletSetting<CService>(walletdb, settings, "addrProxy", fnAddress);
}

} // namespace

bool ReadProxyPort(const QVariant& value, unsigned short* pnPort)
{
    bool fNumber = false;
    const int nPort = value.toString().toInt(&fNumber);
    if (!fNumber || nPort < 1 || nPort > std::numeric_limits<unsigned short>::max()) return false;
    *pnPort = static_cast<unsigned short>(nPort);
    return true;
}

OptionsModel::OptionsModel(QObject* parent) : QAbstractListModel(parent)
{
    Init();
}

void OptionsModel::Init()
{
    QSettings settings;
    nDisplayUnit = settings.value("nDisplayUnit", 0).toInt();
    bDisplayAddresses = settings.value("bDisplayAddresses", false).toBool();
    fMinimizeToTray = settings.value("fMinimizeToTray", false).toBool();
    fMinimizeOnClose = settings.value("fMinimizeOnClose", false).toBool();
    fCoinControlFeatures = settings.value("fCoinControlFeatures", false).toBool();
    // An absent key gives 0: the interface's own default replaces the core's.
    // A value from the command line or quorvane.conf wins over the store, also
    // when the one-time upgrade runs this again after start-up has read it.
    if (!mapArgs.count("-paytxfee")) nTransactionFee = settings.value("nTransactionFee").toLongLong();
    if (!mapArgs.count("-reservebalance")) nReserveBalance = settings.value("nReserveBalance").toLongLong();
    language = settings.value("language", QString()).toString();

    const bool fUseProxy = settings.value("fUseProxy", false).toBool();
    if (settings.contains("fUseUPnP")) SoftSetBoolArg("-upnp", settings.value("fUseUPnP").toBool());
    if (settings.contains("addrProxy") && fUseProxy)
        SoftSetArg("-proxy", settings.value("addrProxy").toString().toStdString());
    if (settings.contains("nSocksVersion") && fUseProxy)
        SoftSetArg("-socks", settings.value("nSocksVersion").toString().toStdString());
    if (settings.contains("detachDB")) SoftSetBoolArg("-detachdb", settings.value("detachDB").toBool());
    if (!language.isEmpty()) SoftSetArg("-lang", language.toStdString());
}

bool OptionsModel::Upgrade()
{
    QSettings settings;
    if (settings.contains("bImportFinished")) return false;
    // Set first, so that nothing the migration meets makes it run twice.
    settings.setValue("bImportFinished", true);
    try {
        CWalletDB walletdb(strWalletFileName, "r+");
        MoveWalletSettings(walletdb, settings);
    } catch (const std::runtime_error& e) {
        // A wallet file that cannot be opened has nothing to move.
        OutputDebugStringF("OptionsModel::Upgrade() : %s\n", e.what());
    }
    ApplyProxySettings();
    Init();
    return true;
}

int OptionsModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children: a view asking under a row must get none.
    return parent.isValid() ? 0 : OptionRowCount;
}

QVariant OptionsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::EditRole) return QVariant();
    QSettings settings;
    switch (index.row()) {
    case RowStartOnLogin:
        return GUIUtil::GetStartOnSystemStartup();
    case RowMinimizeToTray:
        return fMinimizeToTray;
    case RowUseUPnP:
        return settings.value("fUseUPnP", GetBoolArg("-upnp", true));
    case RowMinimizeOnClose:
        return fMinimizeOnClose;
    case RowUseProxy:
        return settings.value("fUseProxy", false);
    case RowProxyAddress:
        return QString::fromStdString(ProxyInForce().ToStringIP());
    case RowProxyPort:
        return ProxyInForce().GetPort();
    case RowSocksVersion:
        return settings.value("nSocksVersion", DEFAULT_SOCKS_VERSION);
    case RowTransactionFee:
        return qint64(nTransactionFee);
    case RowReserveBalance:
        return qint64(nReserveBalance);
    case RowDisplayUnit:
        return nDisplayUnit;
    case RowDisplayAddresses:
        return bDisplayAddresses;
    case RowDetachDatabases:
        return bool(tovdb.fDetachDbFiles);
    case RowLanguage:
        return settings.value("language", QString());
    case RowCoinControlFeatures:
        return fCoinControlFeatures;
    default:
        return QVariant();
    }
}

bool OptionsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    bool fSuccessful = true;
    if (role == Qt::EditRole) {
        QSettings settings;
        switch (index.row()) {
        case RowStartOnLogin:
            fSuccessful = GUIUtil::SetStartOnSystemStartup(value.toBool());
            break;
        case RowMinimizeToTray:
            fMinimizeToTray = value.toBool();
            settings.setValue("fMinimizeToTray", fMinimizeToTray);
            break;
        case RowUseUPnP:
            settings.setValue("fUseUPnP", value.toBool());
            fUseUPnP = value.toBool();
            MapPort();
            break;
        case RowMinimizeOnClose:
            fMinimizeOnClose = value.toBool();
            settings.setValue("fMinimizeOnClose", fMinimizeOnClose);
            break;
        case RowUseProxy:
            settings.setValue("fUseProxy", value.toBool());
            ApplyProxySettings();
            break;
        case RowProxyAddress:
        case RowProxyPort: {
            // Built from the proxy in force, so that an address and a port
            // written one after the other end up together.
            CService addrProxy = ProxyInForce();
            unsigned short nPort = 0;
            if (index.row() == RowProxyAddress) {
                addrProxy.SetIP(CNetAddr(value.toString().toStdString()));
            } else if (ReadProxyPort(value, &nPort)) {
                addrProxy.SetPort(nPort);
            } else {
                // Cut to 16 bits it would store another port, or 0.
                fSuccessful = false;
                break;
            }
            settings.setValue("addrProxy", QString::fromStdString(addrProxy.ToStringIPPort()));
            fSuccessful = ApplyProxySettings();
            break;
        }
        case RowSocksVersion:
            settings.setValue("nSocksVersion", value.toInt());
            fSuccessful = ApplyProxySettings();
            break;
        case RowTransactionFee:
            nTransactionFee = value.toLongLong();
            settings.setValue("nTransactionFee", value.toLongLong());
            emit transactionFeeChanged(value.toLongLong());
            break;
        case RowReserveBalance:
            nReserveBalance = value.toLongLong();
            settings.setValue("nReserveBalance", value.toLongLong());
            emit reserveBalanceChanged(value.toLongLong());
            break;
        case RowDisplayUnit:
            nDisplayUnit = value.toInt();
            settings.setValue("nDisplayUnit", nDisplayUnit);
            emit displayUnitChanged(nDisplayUnit);
            break;
        case RowDisplayAddresses:
            bDisplayAddresses = value.toBool();
            settings.setValue("bDisplayAddresses", bDisplayAddresses);
            break;
        case RowDetachDatabases:
            tovdb.fDetachDbFiles = value.toBool();
            settings.setValue("detachDB", value.toBool());
            break;
        case RowLanguage:
            // Takes effect at the next start; the language of this run stays.
            settings.setValue("language", value);
            break;
        case RowCoinControlFeatures:
            fCoinControlFeatures = value.toBool();
            settings.setValue("fCoinControlFeatures", fCoinControlFeatures);
            emit coinControlFeaturesChanged(fCoinControlFeatures);
            break;
        default:
            break;
        }
    }
    emit dataChanged(index, index);
    return fSuccessful;
}

qint64 OptionsModel::getTransactionFee() const
{
    return nTransactionFee;
}

qint64 OptionsModel::getReserveBalance() const
{
    return nReserveBalance;
}
