// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_ADDRESSBOOKPAGE_H
#define QUORVANE_QT_ADDRESSBOOKPAGE_H

#include "placeholderpage.h"

class AddressTableModel;
class OptionsModel;

/** The address book (sending tab) or the receiving addresses; in this version
 *  a placeholder with the interface the main window uses. GUI thread only. */
class AddressBookPage : public PlaceholderPage
{
    Q_OBJECT

public:
    enum Tabs {
        SendingTab = 0,
        ReceivingTab = 1
    };
    enum Mode {
        ForSending,
        ForEditing
    };

    AddressBookPage(Mode mode, Tabs tab, QWidget* parent = nullptr);

    void setModel(AddressTableModel* model);
    void setOptionsModel(OptionsModel* optionsModel);

signals:
    void signMessage(const QString& addr);
    void verifyMessage(const QString& addr);
    void stakeForCharitySignal(const QString& addr);

public slots:
    void exportClicked();

private:
    AddressTableModel* model;
    OptionsModel* optionsModel;
};

#endif // QUORVANE_QT_ADDRESSBOOKPAGE_H
