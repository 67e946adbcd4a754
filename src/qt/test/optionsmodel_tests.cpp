// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The options model: its rows over an empty and a filled settings store, what
// writing each row stores and applies, the soft-set options, and the one-time
// move of the settings that older versions kept in the wallet file.

#include "qttest_util.h"

#include "db.h"
#include "init.h"
#include "main.h"
#include "net.h"
#include "netbase.h"
#include "optionsmodel.h"
#include "protocol.h"
#include "test/wallet_fixture.h"
#include "util.h"

#include <boost/filesystem/operations.hpp>

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>

#include <map>
#include <string>

// Follows option values between the places they live in: the QSettings store, the core's globals
// and mapArgs, and the proxies in force. Building an OptionsModel reads the store and applies it,
// setData stores one row and applies it, and Upgrade moves old records out of a wallet file. The
// cases therefore prepare the store, the options or a scratch wallet first, build the model next
// and compare afterwards, often with a second model as the next start. All that state belongs to
// the process, so init resets it before each case.
Q_DECLARE_METATYPE(OptionsModel::OptionRow)

namespace {

// Options the model may soft-set, cleared before each case.
const char* const SOFT_SET_OPTIONS[] = {"-upnp", "-proxy", "-socks", "-detachdb", "-lang"};

QModelIndex Row(const OptionsModel& model, int row)
{
    return model.index(row, 0);
}

// Values are served under the edit role only; other roles give an invalid QVariant, as
// otherRolesAndRows checks.
QVariant Value(const OptionsModel& model, int row)
{
    return model.data(Row(model, row), Qt::EditRole);
}

// The three are separate entries: a SOCKS 5 proxy fills all of them, so clearing IPv4 alone would
// leave the IPv6 and the name proxy behind.
void ClearProxies()
{
    SetProxy(NET_IPV4, CService(), 0);
    SetProxy(NET_IPV6, CService(), 0);
    SetNameProxy(CService(), 0);
}

} // namespace

class OptionsModelTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyStore();
    void modelContract();
    void storedValuesLoad_data();
    void storedValuesLoad();
    void softSetOptions();
    void commandLineWins();
    void writeRows_data();
    void writeRows();
    void otherRolesAndRows();
    void proxyRows();
    void proxyHostNameRefused();
    void proxySwitchedOffStays();
    void upgradeMovesWalletSettings();
    void upgradeShortProxyForm();
    void upgradeWithoutWalletFile();
    void upgradeKeepsCommandLineFeeAndReserve();
};

void OptionsModelTests::init()
{
    QSettings().clear();
    // Soft-setting fills in only an option that is absent. One left by an earlier case would count
    // as given on the command line and win over the store.
    for (const char* pszOption : SOFT_SET_OPTIONS) mapArgs.erase(pszOption);
    ClearProxies();
    fUseUPnP = false;
    tovdb.fDetachDbFiles = false;
    nTransactionFee = MIN_TX_FEE;
    // A value that no default has, so that emptyStore can see the model replace it with 0.
    nReserveBalance = 12345;
}

void OptionsModelTests::emptyStore()
{
    OptionsModel model;
    // Rows run from 0 to 14; otherRolesAndRows uses 15 as the first one past the end.
    QCOMPARE(model.rowCount(), 15);
    QCOMPARE(model.getDisplayUnit(), 0);
    QVERIFY(!model.getDisplayAddresses());
    QVERIFY(!model.getMinimizeToTray());
    QVERIFY(!model.getMinimizeOnClose());
    QVERIFY(!model.getCoinControlFeatures());
    // The interface's absent fee replaces the core's built-in one.
    QCOMPARE(nTransactionFee, int64_t(0));
    QCOMPARE(nReserveBalance, int64_t(0));
    // With nothing stored, no option is handed to the node, which then keeps its own defaults.
    for (const char* pszOption : SOFT_SET_OPTIONS) QVERIFY2(!mapArgs.count(pszOption), pszOption);

    const std::map<int, QVariant> mapExpected = {
        {OptionsModel::RowStartOnLogin, false},
        {OptionsModel::RowMinimizeToTray, false},
        {OptionsModel::RowUseUPnP, true},
        {OptionsModel::RowMinimizeOnClose, false},
        {OptionsModel::RowUseProxy, false},
        {OptionsModel::RowProxyAddress, QStringLiteral("127.0.0.1")},
        {OptionsModel::RowProxyPort, 9050},
        {OptionsModel::RowSocksVersion, 5},
        {OptionsModel::RowTransactionFee, qint64(0)},
        {OptionsModel::RowReserveBalance, qint64(0)},
        {OptionsModel::RowDisplayUnit, 0},
        {OptionsModel::RowDisplayAddresses, false},
        {OptionsModel::RowDetachDatabases, false},
        {OptionsModel::RowLanguage, QString()},
        {OptionsModel::RowCoinControlFeatures, false},
    };
    for (const auto& entry : mapExpected) {
        const QVariant value = Value(model, entry.first);
        // Checked before the comparison, because an invalid QVariant also converts to an empty
        // string and would pass for the language default.
        QVERIFY2(value.isValid(), qPrintable(QString::number(entry.first)));
        // Compared as text, so that the integer type a row happens to use, int or qint64, makes no
        // difference.
        QCOMPARE(value.toString(), entry.second.toString());
    }
    // While nothing is stored, the UPnP row follows the option, and it looks at it on each read:
    // the model was built before this line.
    mapArgs["-upnp"] = "0";
    QCOMPARE(Value(model, OptionsModel::RowUseUPnP).toBool(), false);
}

void OptionsModelTests::modelContract()
{
    OptionsModel model;
    // The tester listens to the model's signals, so it must exist before the writes. A broken rule
    // of the item model interface then fails the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(model.setData(Row(model, OptionsModel::RowDisplayUnit), 2));
    QVERIFY(model.setData(Row(model, OptionsModel::RowDisplayAddresses), true));
}

void OptionsModelTests::storedValuesLoad_data()
{
    QTest::addColumn<QString>("key");
    // A QVariant column lets one table hold booleans, numbers and text.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("row");
    // Each stored value in this table differs from the default that emptyStore expects, so a row
    // that ignored its key would fail.
    QTest::newRow("unit") << "nDisplayUnit" << QVariant(2) << int(OptionsModel::RowDisplayUnit);
    QTest::newRow("addresses") << "bDisplayAddresses" << QVariant(true) << int(OptionsModel::RowDisplayAddresses);
    QTest::newRow("tray") << "fMinimizeToTray" << QVariant(true) << int(OptionsModel::RowMinimizeToTray);
    QTest::newRow("close") << "fMinimizeOnClose" << QVariant(true) << int(OptionsModel::RowMinimizeOnClose);
    QTest::newRow("coin control") << "fCoinControlFeatures" << QVariant(true) << int(OptionsModel::RowCoinControlFeatures);
    // 5000000000 does not fit in 32 bits, so a fee read through a 32-bit integer would come back
    // as another number.
    QTest::newRow("fee") << "nTransactionFee" << QVariant(qint64(5000000000LL)) << int(OptionsModel::RowTransactionFee);
    QTest::newRow("reserve") << "nReserveBalance" << QVariant(qint64(7)) << int(OptionsModel::RowReserveBalance);
    QTest::newRow("language") << "language" << QVariant(QStringLiteral("pt_BR")) << int(OptionsModel::RowLanguage);
    QTest::newRow("socks") << "nSocksVersion" << QVariant(4) << int(OptionsModel::RowSocksVersion);
    QTest::newRow("upnp") << "fUseUPnP" << QVariant(false) << int(OptionsModel::RowUseUPnP);
}

void OptionsModelTests::storedValuesLoad()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, row);
    // Stored before the model is built, since the constructor is what loads and applies the
    // settings.
    QSettings().setValue(key, stored);
    OptionsModel model;
    QCOMPARE(Value(model, row).toString(), stored.toString());
}

void OptionsModelTests::softSetOptions()
{
    {
        QSettings settings;
        settings.setValue("fUseUPnP", false);
        settings.setValue("addrProxy", "10.1.2.3:9150");
        settings.setValue("nSocksVersion", 4);
        settings.setValue("detachDB", true);
        settings.setValue("language", "de");
    }
    {
        // A proxy that is stored but switched off is not handed to the node.
        OptionsModel model;
        // Booleans become "0" and "1" in mapArgs. Reading with [] creates a missing entry, which
        // is why absence is tested with count below.
        QCOMPARE(mapArgs["-upnp"], std::string("0"));
        QCOMPARE(mapArgs["-detachdb"], std::string("1"));
        QCOMPARE(mapArgs["-lang"], std::string("de"));
        QCOMPARE(model.getLanguage(), QStringLiteral("de"));
        QVERIFY(!mapArgs.count("-proxy"));
        QVERIFY(!mapArgs.count("-socks"));
        QCOMPARE(Value(model, OptionsModel::RowProxyAddress).toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(Value(model, OptionsModel::RowProxyPort).toInt(), 9050);
    }
    QSettings().setValue("fUseProxy", true);
    // A new model stands for the next start, now with the proxy switched on. Address and port go
    // to the node as one option.
    OptionsModel model;
    QCOMPARE(mapArgs["-proxy"], std::string("10.1.2.3:9150"));
    QCOMPARE(mapArgs["-socks"], std::string("4"));
}

void OptionsModelTests::commandLineWins()
{
    QSettings settings;
    settings.setValue("fUseUPnP", false);
    settings.setValue("language", "de");
    // Put in before the model is built, as options from the command line would be, and each set
    // against a different stored value.
    mapArgs["-upnp"] = "1";
    mapArgs["-lang"] = "fr";
    OptionsModel model;
    QCOMPARE(mapArgs["-upnp"], std::string("1"));
    QCOMPARE(mapArgs["-lang"], std::string("fr"));
}

void OptionsModelTests::writeRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("key");
    // The name of the row's own signal as text, so that the spy can be chosen at run time; empty
    // for a row that has none.
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("tray") << int(OptionsModel::RowMinimizeToTray) << QVariant(true) << "fMinimizeToTray" << QByteArray();
    QTest::newRow("close") << int(OptionsModel::RowMinimizeOnClose) << QVariant(true) << "fMinimizeOnClose" << QByteArray();
    QTest::newRow("fee") << int(OptionsModel::RowTransactionFee) << QVariant(qint64(30000)) << "nTransactionFee"
                         << QByteArray(SIGNAL(transactionFeeChanged(qint64)));
    // 2629800000000000 needs more than 32 bits, so a truncated amount would show in the store, in
    // the signal and in nReserveBalance.
    QTest::newRow("reserve") << int(OptionsModel::RowReserveBalance) << QVariant(qint64(2629800000000000LL))
                             << "nReserveBalance" << QByteArray(SIGNAL(reserveBalanceChanged(qint64)));
    QTest::newRow("unit") << int(OptionsModel::RowDisplayUnit) << QVariant(1) << "nDisplayUnit"
                          << QByteArray(SIGNAL(displayUnitChanged(int)));
    QTest::newRow("addresses") << int(OptionsModel::RowDisplayAddresses) << QVariant(true) << "bDisplayAddresses" << QByteArray();
    QTest::newRow("detach") << int(OptionsModel::RowDetachDatabases) << QVariant(true) << "detachDB" << QByteArray();
    QTest::newRow("language") << int(OptionsModel::RowLanguage) << QVariant(QStringLiteral("pt_BR")) << "language" << QByteArray();
    QTest::newRow("coin control") << int(OptionsModel::RowCoinControlFeatures) << QVariant(true) << "fCoinControlFeatures"
                                  << QByteArray(SIGNAL(coinControlFeaturesChanged(bool)));
    // Switching UPnP off only: switching it on would start the port mapping.
    QTest::newRow("upnp") << int(OptionsModel::RowUseUPnP) << QVariant(false) << "fUseUPnP" << QByteArray();
    QTest::newRow("socks") << int(OptionsModel::RowSocksVersion) << QVariant(4) << "nSocksVersion" << QByteArray();
}

void OptionsModelTests::writeRows()
{
    QFETCH(int, row);
    QFETCH(QVariant, value);
    QFETCH(QString, key);
    QFETCH(QByteArray, signal);
    OptionsModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    std::unique_ptr<QSignalSpy> pSpy;
    if (!signal.isEmpty()) pSpy.reset(new QSignalSpy(&model, signal.constData()));

    // The result is not checked here: a proxy row can return false although it stored its value,
    // as proxyRows shows.
    model.setData(Row(model, row), value);
    QCOMPARE(QSettings().value(key).toString(), value.toString());
    QCOMPARE(Value(model, row).toString(), value.toString());
    QCOMPARE(changed.count(), 1);
    // The first argument of dataChanged is the top left index, so the change must name the very
    // row that was written.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), Row(model, row));
    if (pSpy) {
        QCOMPARE(pSpy->count(), 1);
        QCOMPARE(pSpy->at(0).at(0).toString(), value.toString());
    }
    // What the running node reads, and what the next start finds.
    if (row == OptionsModel::RowTransactionFee) QCOMPARE(nTransactionFee, int64_t(30000));
    if (row == OptionsModel::RowReserveBalance) QCOMPARE(nReserveBalance, int64_t(2629800000000000LL));
    if (row == OptionsModel::RowDetachDatabases) QVERIFY(tovdb.fDetachDbFiles);
    // The model keeps the language it was started with. The new one is only stored, and the row
    // already shows it.
    if (row == OptionsModel::RowLanguage) QCOMPARE(model.getLanguage(), QString());
    // Built from the store alone, this second model shows that the value survives a restart.
    OptionsModel reloaded;
    QCOMPARE(Value(reloaded, row).toString(), value.toString());
}

void OptionsModelTests::otherRolesAndRows()
{
    OptionsModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Accepted and announced, but a write under another role stores nothing.
    QVERIFY(model.setData(Row(model, OptionsModel::RowDisplayUnit), 2, Qt::DisplayRole));
    QCOMPARE(model.getDisplayUnit(), 0);
    QVERIFY(!QSettings().contains("nDisplayUnit"));
    QVERIFY(model.setData(model.index(15, 0), 2));
    // One announcement for each of the two writes, although neither changed the store.
    QCOMPARE(changed.count(), 2);
    QVERIFY(QSettings().allKeys().isEmpty());
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::UserRole)})
        QVERIFY(!model.data(Row(model, OptionsModel::RowDisplayUnit), role).isValid());
    QVERIFY(!Value(model, 15).isValid());
    // Starting at login is not offered here.
    QVERIFY(!model.setData(Row(model, OptionsModel::RowStartOnLogin), true));
    QCOMPARE(Value(model, OptionsModel::RowStartOnLogin).toBool(), false);
}

void OptionsModelTests::proxyRows()
{
    OptionsModel model;
    // Without the proxy switched on, the rows store but nothing is applied.
    QVERIFY(!model.setData(Row(model, OptionsModel::RowProxyAddress), QStringLiteral("10.0.0.7")));
    QCOMPARE(QSettings().value("addrProxy").toString(), QStringLiteral("10.0.0.7:9050"));
    proxyType proxy;
    QVERIFY(!GetProxy(NET_IPV4, proxy));

    // Switched on in the order the dialog writes: the address and the port
    // written after it end up together in force.
    QVERIFY(model.setData(Row(model, OptionsModel::RowUseProxy), true));
    QVERIFY(model.setData(Row(model, OptionsModel::RowProxyAddress), QStringLiteral("10.0.0.8")));
    QVERIFY(model.setData(Row(model, OptionsModel::RowProxyPort), 9150));
    QVERIFY(model.setData(Row(model, OptionsModel::RowSocksVersion), 5));
    QCOMPARE(QSettings().value("addrProxy").toString(), QStringLiteral("10.0.0.8:9150"));
    QVERIFY(GetProxy(NET_IPV4, proxy));
    QCOMPARE(proxy.first.ToStringIPPort(), std::string("10.0.0.8:9150"));
    QCOMPARE(proxy.second, 5);
    // Version 5 serves IPv6 and host names as well, so one address is in force for all three.
    QVERIFY(GetProxy(NET_IPV6, proxy));
    QVERIFY(HaveNameProxy());
    QCOMPARE(Value(model, OptionsModel::RowProxyAddress).toString(), QStringLiteral("10.0.0.8"));
    QCOMPARE(Value(model, OptionsModel::RowProxyPort).toInt(), 9150);

    // SOCKS 4 reaches IPv4 only.
    ClearProxies();
    // Writing the version alone puts the stored address in force again, this time for IPv4 only.
    QVERIFY(model.setData(Row(model, OptionsModel::RowSocksVersion), 4));
    QVERIFY(GetProxy(NET_IPV4, proxy));
    QCOMPARE(proxy.second, 4);
    QVERIFY(!GetProxy(NET_IPV6, proxy));
    QVERIFY(!HaveNameProxy());
}

void OptionsModelTests::proxyHostNameRefused()
{
    OptionsModel model;
    QVERIFY(model.setData(Row(model, OptionsModel::RowUseProxy), true));
    // A valid proxy goes in force first, so that there is one to keep when the host name is
    // refused.
    QVERIFY(model.setData(Row(model, OptionsModel::RowProxyAddress), QStringLiteral("10.0.0.9")));
    // A host name is not looked up: the stored address is the all-zero one and
    // the proxy in force stays.
    QVERIFY(!model.setData(Row(model, OptionsModel::RowProxyAddress), QStringLiteral("localhost")));
    // The port half survives the refused address, so the setting still ends in the default 9050.
    QCOMPARE(QSettings().value("addrProxy").toString(), QStringLiteral("[::]:9050"));
    proxyType proxy;
    QVERIFY(GetProxy(NET_IPV4, proxy));
    QCOMPARE(proxy.first.ToStringIPPort(), std::string("10.0.0.9:9050"));
}

void OptionsModelTests::proxySwitchedOffStays()
{
    OptionsModel model;
    QVERIFY(model.setData(Row(model, OptionsModel::RowUseProxy), true));
    QVERIFY(model.setData(Row(model, OptionsModel::RowProxyAddress), QStringLiteral("10.0.0.10")));
    // Switching off is only stored. The running node keeps its proxy, and the next start does not
    // hand it over, as softSetOptions checks.
    QVERIFY(model.setData(Row(model, OptionsModel::RowUseProxy), false));
    QCOMPARE(QSettings().value("fUseProxy").toBool(), false);
    proxyType proxy;
    QVERIFY(GetProxy(NET_IPV4, proxy));
    QCOMPARE(proxy.first.ToStringIPPort(), std::string("10.0.0.10:9050"));
}

namespace {

// A wallet file holding the "setting" records of an older version.
template <typename T>
void WriteWalletSetting(const std::string& strFile, const std::string& strKey, const T& value)
{
    // A record's key is the pair of "setting" and the name, and the type of value decides the
    // bytes written, so callers spell out int32_t. A failing QVERIFY returns from this helper
    // only: the caller goes on, with the test marked as failed.
    QVERIFY(WriteRawRecord(strFile, RecordKey(std::string("setting"), strKey), DiskBytes(value)));
}

} // namespace

void OptionsModelTests::upgradeMovesWalletSettings()
{
    // The wallet file lives in a scratch directory, declared before the model so that it outlasts
    // it.
    CWalletTestDir dir("optionsmodel_upgrade");
    strWalletFileName = "wallet.dat";
    WriteWalletSetting(strWalletFileName, "nDisplayUnit", int32_t(1));
    WriteWalletSetting(strWalletFileName, "nTransactionFee", int32_t(20000));
    // A negative 32-bit record must reach the 64-bit setting with its sign: read as unsigned, -1
    // would turn into 4294967295.
    WriteWalletSetting(strWalletFileName, "nReserveBalance", int32_t(-1));
    WriteWalletSetting(strWalletFileName, "bDisplayAddresses", true);
    WriteWalletSetting(strWalletFileName, "fMinimizeOnClose", true);
    WriteWalletSetting(strWalletFileName, "fUseProxy", true);
    WriteWalletSetting(strWalletFileName, "fUseUPnP", false);
    // The long form of the proxy record, a whole CAddress; upgradeShortProxyForm covers the bare
    // CService.
    CAddress addrProxy(CService("10.2.3.4", 9100));
    WriteWalletSetting(strWalletFileName, "addrProxy", addrProxy);
    // A setting the model does not know, there to show that Upgrade removes only what it moves.
    WriteWalletSetting(strWalletFileName, "nUnrelated", int32_t(9));

    // Built while the store is still empty, so it holds defaults until Upgrade loads the moved
    // values into it.
    OptionsModel model;
    QVERIFY(model.Upgrade());
    QSettings settings;
    // This flag is what makes the upgrade run once per store.
    QVERIFY(settings.value("bImportFinished").toBool());
    QCOMPARE(settings.value("nDisplayUnit").toInt(), 1);
    QCOMPARE(settings.value("nTransactionFee").toLongLong(), qint64(20000));
    QCOMPARE(settings.value("nReserveBalance").toLongLong(), qint64(-1));
    QCOMPARE(settings.value("addrProxy").toString(), QStringLiteral("10.2.3.4:9100"));
    // The wallet had no such record, and Upgrade does not write a default in its place.
    QVERIFY(!settings.contains("fMinimizeToTray"));
    // The moved values are loaded and applied.
    QCOMPARE(model.getDisplayUnit(), 1);
    QVERIFY(model.getDisplayAddresses());
    QVERIFY(model.getMinimizeOnClose());
    QCOMPARE(nTransactionFee, int64_t(20000));
    QCOMPARE(mapArgs["-upnp"], std::string("0"));
    // fUseProxy was among the moved records, so the proxy is both handed over as an option and,
    // below, put in force at once.
    QCOMPARE(mapArgs["-proxy"], std::string("10.2.3.4:9100"));
    proxyType proxy;
    QVERIFY(GetProxy(NET_IPV4, proxy));
    QCOMPARE(proxy.first.ToStringIPPort(), std::string("10.2.3.4:9100"));

    // The moved records are gone; others stay.
    const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(strWalletFileName);
    for (const char* pszKey : {"nDisplayUnit", "nTransactionFee", "nReserveBalance", "bDisplayAddresses",
                               "fMinimizeOnClose", "fUseProxy", "fUseUPnP", "addrProxy"})
        QVERIFY2(!mapRecords.count(RecordKey(std::string("setting"), std::string(pszKey))), pszKey);
    QVERIFY(mapRecords.count(RecordKey(std::string("setting"), std::string("nUnrelated"))));

    // Once per store: a second run reads nothing, even a record written since.
    WriteWalletSetting(strWalletFileName, "nDisplayUnit", int32_t(2));
    QVERIFY(!model.Upgrade());
    // Still the 1 of the first run, not the 2 written since.
    QCOMPARE(QSettings().value("nDisplayUnit").toInt(), 1);
}

void OptionsModelTests::upgradeShortProxyForm()
{
    CWalletTestDir dir("optionsmodel_upgrade_service");
    strWalletFileName = "wallet.dat";
    // Only address and port, without the further fields of a CAddress, so Upgrade has to recognise
    // which of the two forms it reads.
    WriteWalletSetting(strWalletFileName, "addrProxy", CService("10.5.6.7", 1080));
    OptionsModel model;
    QVERIFY(model.Upgrade());
    QCOMPARE(QSettings().value("addrProxy").toString(), QStringLiteral("10.5.6.7:1080"));
    // The short record is removed after the move as well.
    QVERIFY(!ReadWalletRecords(strWalletFileName).count(RecordKey(std::string("setting"), std::string("addrProxy"))));
}

void OptionsModelTests::upgradeWithoutWalletFile()
{
    CWalletTestDir dir("optionsmodel_upgrade_missing");
    strWalletFileName = "missing.dat";
    OptionsModel model;
    // A missing file counts as a finished upgrade with nothing to move, so later starts do not
    // look again.
    QVERIFY(model.Upgrade());
    QVERIFY(QSettings().value("bImportFinished").toBool());
    // Opening a database can create its file, so looking for old settings must not leave an empty
    // wallet behind.
    QVERIFY(!boost::filesystem::exists(dir.FilePath("missing.dat")));
    QVERIFY(!model.Upgrade());
}

// The fee and the reserve that start-up read from the options stay, also
// through the one-time upgrade that runs after start-up on a first start.
void OptionsModelTests::upgradeKeepsCommandLineFeeAndReserve()
{
    QSettings settings;
    CWalletTestDir dir("optionsmodel_cmdline");
    strWalletFileName = "wallet.dat";
    WriteWalletSetting(strWalletFileName, "nTransactionFee", int32_t(20000));
    WriteWalletSetting(strWalletFileName, "nReserveBalance", int32_t(7));
    // Options and globals are set by hand to the state start-up leaves. 0.001 coins are 100000
    // units, which makes 100000000 to the coin, so a reserve of 1000 coins is 100000000000.
    mapArgs["-paytxfee"] = "0.001";
    mapArgs["-reservebalance"] = "1000";
    nTransactionFee = 100000;
    nReserveBalance = 100000000000LL;
    // Both building the model and upgrading could overwrite the two globals; they are compared
    // after both have run.
    OptionsModel fresh;
    QVERIFY(fresh.Upgrade());
    // The wallet's fee still moves into the store for later starts; only the running value is left
    // to the command line.
    QCOMPARE(settings.value("nTransactionFee").toLongLong(), qint64(20000));
    QCOMPARE(nTransactionFee, int64_t(100000));
    QCOMPARE(nReserveBalance, int64_t(100000000000LL));
    // init erases only the options in SOFT_SET_OPTIONS, so these two have to be taken out here or
    // they would hold back the fee and the reserve in other cases.
    mapArgs.erase("-paytxfee");
    mapArgs.erase("-reservebalance");
}

QUORVANE_QT_TEST_MAIN(OptionsModelTests)
#include "optionsmodel_tests.moc"
