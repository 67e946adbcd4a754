// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_ADDRESSBOOKPAGE_H
#define QUORVANE_QT_ADDRESSBOOKPAGE_H

#include <QDialog>

class AddressTableModel;
class OptionsModel;
class QAction;
class QDialogButtonBox;
class QLabel;
class QMenu;
class QModelIndex;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

/** The sending or the receiving entries of the address table with their
 *  operations: a page of the main window (ManageMode), or a modal dialog from
 *  which the user picks an address (PickMode, read with selectedAddress after
 *  an accepted run). GUI thread only. */
class AddressBookPage : public QDialog
{
    Q_OBJECT

public:
    enum Tabs {
        ShowSending = 0,
        ShowReceiving = 1
    };
    enum Mode {
        PickMode = 0,
        ManageMode = 1
    };

    AddressBookPage(Mode mode, Tabs tab, QWidget* parent = nullptr);
    ~AddressBookPage() override;

    /** Shows the entries of the page's kind (not owned; may be null). */
    void setModel(AddressTableModel* model);
    void setOptionsModel(OptionsModel* optionsModel);
    const QString& selectedAddress() const { return returnValue; }

public slots:
    /** Pick mode: takes the selected address and closes (rejected without
     *  one). Manage mode: the page stays. */
    void done(int retval) override;
    /** Writes the shown entries to a CSV file the user chooses. */
    void exportClicked();

signals:
    void signMessage(const QString& addr);
    void verifyMessage(const QString& addr);
    void stakeForCharitySignal(const QString& addr);

private slots:
    void on_copyToClipboard_clicked();
    void onCopyLabelAction();
    void onEditAction();
    void on_signMessage_clicked();
    void on_verifyMessage_clicked();
    void on_stakeForCharityPushButton_clicked();
    void on_newAddressButton_clicked();
    void on_deleteButton_clicked();
    void on_showQRCode_clicked();
    void selectionChanged();
    void contextualMenu(const QPoint& point);
    /** A new row of the table: selected when it is the address just made. */
    void selectNewAddress(const QModelIndex& parent, int begin, int end);

private:
    AddressTableModel* model;
    OptionsModel* optionsModel;
    Mode mode;
    Tabs tab;
    QString returnValue;
    QSortFilterProxyModel* proxyModel;
    QMenu* contextMenu;
    QAction* deleteAction;
    QString newAddressToSelect;

    QLabel* labelExplanation;
    QTableView* tableView;
    QPushButton* newAddressButton;
    QPushButton* copyToClipboard;
    QPushButton* showQRCode;
    QPushButton* signMessageButton;
    QPushButton* verifyMessageButton;
    QPushButton* stakeForCharityPushButton;
    QPushButton* deleteButton;
    QDialogButtonBox* buttonBox;

    void setupUi();
    /** Whether the page is its own window, titled "Address Book". */
    bool standsAlone() const;
    /** The display texts of the selected address cells; the last one. */
    QString selectedAddressText() const;
};

#endif // QUORVANE_QT_ADDRESSBOOKPAGE_H
