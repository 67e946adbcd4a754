// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_OPTIONSMODEL_H
#define QUORVANE_QT_OPTIONSMODEL_H

#include <QAbstractListModel>
#include <QString>

/** The port in value when it is a whole number a proxy can listen on, 1 to
 *  65535; false, *pnPort untouched, for anything else. */
bool ReadProxyPort(const QVariant& value, unsigned short* pnPort);

/** The one owner of the interface's settings, kept in the per-user settings
 *  store under the application's organisation and name (set before the model is
 *  made), opened afresh for each access. At creation it loads them, writes the
 *  stored fee and reserve balance into the core and soft-sets the stored network,
 *  database and language options, so that the command line and the
 *  configuration file win. Its rows are the settings the options dialog edits;
 *  writing one stores it and applies what the running node allows. GUI thread
 *  only; the core globals it writes are read by node threads as single words. */
class OptionsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit OptionsModel(QObject* parent = nullptr);

    enum OptionRow {
        RowStartOnLogin,        // bool
        RowMinimizeToTray,      // bool
        RowUseUPnP,             // bool
        RowMinimizeOnClose,     // bool
        RowUseProxy,            // bool
        RowProxyAddress,        // QString, address of the IPv4 proxy
        RowProxyPort,           // int
        RowSocksVersion,        // int
        RowTransactionFee,      // qint64, base units per kB
        RowReserveBalance,      // qint64, base units
        RowDisplayUnit,         // int, TovrikUnits::Unit
        RowDisplayAddresses,    // bool
        RowDetachDatabases,     // bool
        RowLanguage,            // QString
        RowCoinControlFeatures, // bool
        OptionRowCount
    };

    /** Loads the settings into the cache and the core and soft-sets the options. */
    void Init();
    /** Moves the "setting" records of the main wallet file (strWalletFileName)
     *  into the store, once per store: false, reading nothing, when the marker
     *  "bImportFinished" is there; otherwise sets it first, moves what it can
     *  read (a file that cannot be opened yields nothing), applies the proxy,
     *  loads again and returns true. Needs the node started. */
    bool Upgrade();

    /** OptionRowCount under the root, none under a row. */
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    /** The row's value for the edit role; invalid for any other role or row. */
    QVariant data(const QModelIndex& index, int role = Qt::EditRole) const override;
    /** For the edit role stores and applies the row; then emits dataChanged for
     *  the index in every case. False only where a row cannot be applied: start
     *  on login (not offered here) and the proxy rows while no proxy is usable;
     *  a proxy port outside ReadProxyPort's range is not stored at all. */
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    qint64 getTransactionFee() const;
    qint64 getReserveBalance() const;
    bool getCoinControlFeatures() const { return fCoinControlFeatures; }
    bool getMinimizeToTray() const { return fMinimizeToTray; }
    bool getMinimizeOnClose() const { return fMinimizeOnClose; }
    int getDisplayUnit() const { return nDisplayUnit; }
    bool getDisplayAddresses() const { return bDisplayAddresses; }
    /** The language chosen at start (empty: the system's). */
    QString getLanguage() const { return language; }

signals:
    void displayUnitChanged(int unit);
    void transactionFeeChanged(qint64 fee);
    void reserveBalanceChanged(qint64 amount);
    void coinControlFeaturesChanged(bool fEnabled);

private:
    int nDisplayUnit;
    bool bDisplayAddresses;
    bool fMinimizeToTray;
    bool fMinimizeOnClose;
    bool fCoinControlFeatures;
    QString language;
};

#endif // QUORVANE_QT_OPTIONSMODEL_H
