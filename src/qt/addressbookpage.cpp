// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "addressbookpage.h"

AddressBookPage::AddressBookPage(Mode, Tabs tab, QWidget* parent)
    : PlaceholderPage(tab == SendingTab ? tr("Address Book") : tr("Receive"), parent), model(nullptr),
      optionsModel(nullptr)
{
}

void AddressBookPage::setModel(AddressTableModel* modelIn)
{
    model = modelIn;
}

void AddressBookPage::setOptionsModel(OptionsModel* optionsModelIn)
{
    optionsModel = optionsModelIn;
}

void AddressBookPage::exportClicked() {}
