// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_CHARITYDIALOG_H
#define QUORVANE_QT_CHARITYDIALOG_H

#include <QString>
#include <QWidget>

#include <cstdint>

class CTovrikAddress;
class QLineEdit;
class Ui_StakeForCharityDialog;
class WalletModel;

/** Reads an amount in coins as the page's minimum and maximum fields take it: a
 *  point as the decimal separator and an optional exponent, digits past the
 *  eighth decimal dropped (toward zero), computed exactly. False for other
 *  text and for a value past 64 bits. */
bool ParseCharityAmount(const QString& strText, int64_t* pnAmount);
/** The amount in coins with every significant decimal (at most eight), so that
 *  ParseCharityAmount gives it back unchanged. */
QString FormatCharityAmount(int64_t nAmount);

/** The stake-for-charity page: the user picks a charity from the downloaded
 *  list (charitylist.h), the foundation or any address, with a percentage of
 *  every stake reward, optional limits and a change address. Enable checks the
 *  entries, shows the address and percentage for confirmation and only then
 *  saves them through the wallet model and switches fGlobalStakeForCharity on;
 *  nothing else changes the saved address. Disable saves the settings as off.
 *  Server texts are shown through the allow-list of SanitizeServerHtml. The
 *  list and picture downloads wait with the event loop running, so the page
 *  re-checks that it still exists and drops replies that a newer request has
 *  overtaken. GUI thread only. */
class StakeForCharityDialog : public QWidget
{
    Q_OBJECT

public:
    /** Builds the form; reaches neither the network nor the log. */
    explicit StakeForCharityDialog(QWidget* parent = nullptr);
    ~StakeForCharityDialog() override;

    /** The model is not owned and must outlive the page; loads the saved
     *  settings. The first model downloads the list (returns once that has
     *  ended or timed out); its failure goes to the log, not to a box. */
    void setModel(WalletModel* model);
    /** Manual entry with address in the charity address field. */
    void setAddress(const QString& address);
    /** Manual entry with address in field. */
    void setAddress(const QString& address, QLineEdit* field);
    /** The message red while the wallet is locked or unlocked for staking only,
     *  black otherwise; its text stays. */
    void updateMessageColor();

public slots:
    /** Downloads the list into the arrays and the combo box; on failure warns
     *  through the interface hub and keeps the previous list. */
    void loadCharities();

private slots:
    void on_enableButton_clicked();
    void on_disableButton_clicked();
    void on_addressBookButton_clicked();
    void on_changeAddressBookButton_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_activated(int index);
    void on_btnRefreshCharities_clicked();
    void on_copyToClipboard_clicked();

private:
    Ui_StakeForCharityDialog* ui;
    WalletModel* model;
    // Counts of the list and picture requests made; a reply whose count is no
    // longer the latest is stale and ignored.
    uint64_t nListRequests;
    uint64_t nImageRequests;

    /** loadCharities; the first download reports a failure to the log and
     *  standard error, later ones warn through the interface hub. */
    void downloadCharities(bool fFirst);
    /** Shows the saved settings in the fields, the combo box and the message. */
    void loadSettings();
    /** An empty style leaves the label's colour as it is. */
    void setMessage(const QString& strStyle, const QString& strText);
    /** Empties the address, change, limit and percentage fields. */
    void clearFields();
    /** Editable (manual entry) or fixed (a charity's address). */
    void setAddressFieldEditable(bool fEditable);
    /** Enable's checks; true with the values to save, else false with the
     *  message set and the focus on the field at fault. */
    bool checkEntries(int& nPercent, CTovrikAddress& address, CTovrikAddress& changeAddress, int64_t& nMin,
                      int64_t& nMax);
    /** Runs the address book in its picking mode on tab; the picked address or
     *  an empty text. */
    QString pickAddress(int tab);
};

#endif // QUORVANE_QT_CHARITYDIALOG_H
