// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "sendcoinsentry.h"
#include "ui_sendcoinsentry.h"

#include "addressbookpage.h"
#include "addresstablemodel.h"
#include "guiutil.h"
#include "optionsmodel.h"
#include "walletmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QPalette>

namespace {

/** The colours of one palette of the row, active and inactive alike; the
 *  disabled group changes only what differs. */
struct RowPalette {
    const char* pszButton; // button and window
    const char* pszLight;
    const char* pszMidlight;
    const char* pszDark;
    const char* pszMid;
    const char* pszBase;
    const char* pszAlternateBase;
    const char* pszDisabledBase; // base and alternate base, and with fDisabledWindow the window
    // Takes effect in the disabled group alone: when set, the window role takes pszDisabledBase
    // instead of pszButton.
    bool fDisabledWindow;
};

// Both palettes are filled by position, so the order of the strings must stay that of the members
// of RowPalette.
const RowPalette LABEL_PALETTE = {"#266C3F", "#39A25E", "#2F874E", "#13361F", "#19482A",
                                  "#000000", "#13361F", "#266C3F", false};
const RowPalette FIELD_PALETTE = {"#018457", "#01C683", "#01A56D", "#00422B", "#00583A",
                                  "#FFFFFF", "#80C1AB", "#018457", true};

/** The palette of colours; text is black, and pszDisabledText when disabled. */
QPalette MakePalette(const RowPalette& colours, const char* pszDisabledText)
{
    QPalette palette;
    // setColor with a group changes that group alone, so each role is set once for each of the
    // three groups.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool fDisabled = group == QPalette::Disabled;
        const QColor text(fDisabled ? pszDisabledText : "#000000");
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Button, QColor(colours.pszButton));
        palette.setColor(group, QPalette::Window,
                         QColor(fDisabled && colours.fDisabledWindow ? colours.pszDisabledBase : colours.pszButton));
        palette.setColor(group, QPalette::Light, QColor(colours.pszLight));
        palette.setColor(group, QPalette::Midlight, QColor(colours.pszMidlight));
        palette.setColor(group, QPalette::Dark, QColor(colours.pszDark));
        palette.setColor(group, QPalette::Mid, QColor(colours.pszMid));
        // With FIELD_PALETTE the base is #FFFFFF while the widget is enabled and #018457 once
        // disabled; the alternate base goes from #80C1AB to the same #018457.
        palette.setColor(group, QPalette::Base, QColor(fDisabled ? colours.pszDisabledBase : colours.pszBase));
        palette.setColor(group, QPalette::AlternateBase,
                         QColor(fDisabled ? colours.pszDisabledBase : colours.pszAlternateBase));
        palette.setColor(group, QPalette::Shadow, Qt::black);
        palette.setColor(group, QPalette::ToolTipBase, QColor("#FFFFDC"));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
    }
    return palette;
}

} // namespace

SendCoinsEntry::SendCoinsEntry(QWidget* parent) : QFrame(parent), ui(new Ui::SendCoinsEntry), model(nullptr)
{
    // Must come first, as it creates the widgets used below. It also connects the
    // on_<widget>_<signal> slots by name, so renaming a widget or such a slot cuts the connection
    // without a compile error.
    ui->setupUi(this);
    ui->payToLayout->setSpacing(4);
    ui->addAsLabel->setPlaceholderText(tr("Enter a label for this address to add it to your address book"));
    ui->payTo->setPlaceholderText(tr("Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)"));

    const QPalette labelPalette = MakePalette(LABEL_PALETTE, "#000000");
    for (QWidget* w : std::initializer_list<QWidget*>{ui->label_2, ui->label_4, ui->label}) w->setPalette(labelPalette);
    const QPalette fieldPalette = MakePalette(FIELD_PALETTE, "#00422B");
    for (QWidget* w : std::initializer_list<QWidget*>{ui->payTo, ui->addAsLabel, ui->addressBookButton,
                                                      ui->pasteButton, ui->deleteButton})
        w->setPalette(fieldPalette);
    // The amount field shares the field colours but keeps black text when disabled, where the
    // other fields turn to #00422B.
    ui->payAmount->setPalette(MakePalette(FIELD_PALETTE, "#000000"));

    setFocusPolicy(Qt::TabFocus);
    // Focus given to the row as a whole, by Tab or through a QWidget pointer, lands in the address
    // field.
    setFocusProxy(ui->payTo);
    GUIUtil::setupAddressWidget(ui->payTo, this);
}

SendCoinsEntry::~SendCoinsEntry()
{
    // Frees just the struct of pointers; the widgets are children of the row and go with it.
    delete ui;
}

// Ends by emptying the row, so setValue has to come after it. A null model is accepted: the row
// then has no label lookup, no address book and no display unit to follow.
void SendCoinsEntry::setModel(WalletModel* modelIn)
{
    model = modelIn;
    if (model && model->getOptionsModel())
        connect(model->getOptionsModel(), &OptionsModel::displayUnitChanged, this, &SendCoinsEntry::updateDisplayUnit);
    // Signal to signal: an edit of the amount is passed on as the row's own payAmountChanged, with
    // or without a model.
    connect(ui->payAmount, &TovrikAmountField::textChanged, this, &SendCoinsEntry::payAmountChanged);
    clear();
}

void SendCoinsEntry::clear()
{
    ui->payTo->clear();
    // Cleared after the address, because changing the address can run the label lookup, which may
    // write into this field.
    ui->addAsLabel->clear();
    ui->payAmount->clear();
    ui->payTo->setFocus();
    updateDisplayUnit();
}

void SendCoinsEntry::updateDisplayUnit()
{
    // Reads the unit from the options at each call, so the same slot serves both the change signal
    // and clear().
    if (model && model->getOptionsModel()) ui->payAmount->setDisplayUnit(model->getOptionsModel()->getDisplayUnit());
}

void SendCoinsEntry::on_pasteButton_clicked()
{
    // Replaces the whole address instead of inserting at the cursor; the change of text then runs
    // the label lookup.
    ui->payTo->setText(QApplication::clipboard()->text());
}

void SendCoinsEntry::on_addressBookButton_clicked()
{
    if (!model) return;
    AddressBookPage dlg(AddressBookPage::PickMode, AddressBookPage::ShowSending, this);
    dlg.setModel(model->getAddressTableModel());
    // exec() blocks in its own event loop until the dialog closes. On cancel the row stays as it
    // was.
    if (dlg.exec()) {
        ui->payTo->setText(dlg.selectedAddress());
        // Setting the address has already looked up its label, so the amount is the next thing to
        // enter.
        ui->payAmount->setFocus();
    }
}

// Runs on each change of the address text, whether typed, pasted, picked or set by setValue.
void SendCoinsEntry::on_payTo_textChanged(const QString& address)
{
    if (!model) return;
    const QString associatedLabel = model->getAddressTableModel()->labelForAddress(address);
    // An empty result leaves the label field alone, so a label typed by hand is not wiped while an
    // unknown address is being edited.
    if (!associatedLabel.isEmpty()) ui->addAsLabel->setText(associatedLabel);
}

void SendCoinsEntry::on_deleteButton_clicked()
{
    // The signal goes out while the button's click is still being handled: a directly connected
    // receiver that deleted the row at once would destroy the button under its own signal.
    emit removeEntry(this);
}

void SendCoinsEntry::setRemoveEnabled(bool enabled)
{
    ui->deleteButton->setEnabled(enabled);
}

bool SendCoinsEntry::validate()
{
    // Both fields are checked even when the first fails, so one call marks all that is wrong: an
    // amount of 0 beside an empty address shows two marked fields, not one.
    bool fValid = true;
    if (!ui->payAmount->validate()) {
        fValid = false;
    } else if (ui->payAmount->value() <= 0) {
        // Reached when the field accepts its text but the value is zero or negative; the field has
        // not marked itself then, so it is done here.
        ui->payAmount->setValid(false);
        fValid = false;
    }
    // The field's own input check comes first and the model is asked only about text that passes
    // it. Without a model the input check alone decides.
    if (!ui->payTo->hasAcceptableInput() || (model && !model->validateAddress(ui->payTo->text()))) {
        ui->payTo->setValid(false);
        fValid = false;
    }
    return fValid;
}

SendCoinsRecipient SendCoinsEntry::getValue()
{
    SendCoinsRecipient rv;
    rv.address = ui->payTo->text();
    rv.label = ui->addAsLabel->text();
    rv.amount = ui->payAmount->value();
    return rv;
}

void SendCoinsEntry::setValue(const SendCoinsRecipient& value)
{
    ui->payTo->setText(value.address);
    // Has to follow the address, whose change may fill in a label from the address book. An empty
    // value.label therefore leaves the field empty.
    ui->addAsLabel->setText(value.label);
    ui->payAmount->setValue(value.amount);
}

bool SendCoinsEntry::isClear()
{
    return ui->payTo->text().isEmpty();
}

// Hides QWidget::setFocus, which is not virtual; calls through a base pointer reach the same field
// by the focus proxy.
void SendCoinsEntry::setFocus()
{
    ui->payTo->setFocus();
}

QWidget* SendCoinsEntry::setupTabChain(QWidget* prev)
{
    // With a null prev the row starts a chain of its own. To join several rows, pass the result of
    // one call as prev of the next.
    if (prev) QWidget::setTabOrder(prev, ui->payTo);
    QWidget::setTabOrder(ui->payTo, ui->addressBookButton);
    QWidget::setTabOrder(ui->addressBookButton, ui->pasteButton);
    QWidget::setTabOrder(ui->pasteButton, ui->deleteButton);
    // The label follows the three buttons, and the amount field appends its own widgets last and
    // returns the end of the chain.
    QWidget::setTabOrder(ui->deleteButton, ui->addAsLabel);
    return ui->payAmount->setupTabChain(ui->addAsLabel);
}
