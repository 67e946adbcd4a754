// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "sendcoinsdialog.h"
#include "ui_sendcoinsdialog.h"

#include "addresstablemodel.h"
#include "base58.h"
#include "coincontrol.h"
#include "coincontroldialog.h"
#include "guiconstants.h"
#include "guiutil.h"
#include "optionsmodel.h"
#include "sendcoinsentry.h"
#include "sendcoinsrecipient.h"
#include "tovrikunits.h"
#include "walletmodel.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QStringList>

// Keeps the payments to be made as row widgets in the form's layout and hands them to the wallet
// model as one batch. Nothing else stores the rows: each pass over them walks the layout and casts
// its widgets. A change in the number of rows ends in updateRemoveEnabled, which renews the remove
// buttons, the focus order and, through coinControlUpdateLabels, the coin-control figures. The
// chosen inputs and the change destination live in static members of CoinControlDialog, shared
// with the dialog that picks inputs. Until setModel supplies a wallet, sending and the
// coin-control figures do nothing.
SendCoinsDialog::SendCoinsDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::SendCoinsDialog), model(nullptr), acceptingRecipients(false)
{
    // Also connects on_sendButton_clicked by its name, which is why no connect for the send button
    // follows; renaming the slot or the button would cut that link without a compile error.
    ui->setupUi(this);
    // The form's icons are for other looks; this page shows text alone.
    for (QPushButton* button : {ui->addButton, ui->clearButton, ui->sendButton}) button->setIcon(QIcon());
    ui->lineEditCoinControlChange->setPlaceholderText(
        tr("Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)"));

    // Made while model is still null: the row gets its model later, in setModel, and the label
    // update this call triggers returns at once.
    addEntry();

    connect(ui->addButton, &QPushButton::clicked, this, &SendCoinsDialog::addEntry);
    connect(ui->clearButton, &QPushButton::clicked, this, &SendCoinsDialog::clear);

    ui->lineEditCoinControlChange->setFont(GUIUtil::tovrikAddressFont());
    connect(ui->pushButtonCoinControl, &QPushButton::clicked, this, &SendCoinsDialog::coinControlButtonClicked);
    connect(ui->checkBoxCoinControlChange, &QCheckBox::stateChanged, this, &SendCoinsDialog::coinControlChangeChecked);
    // textEdited reports typing only, not setText, so a text set by code would not run the address
    // check.
    connect(ui->lineEditCoinControlChange, &QLineEdit::textEdited, this, &SendCoinsDialog::coinControlChangeEdited);
    // QT_TR_NOOP only marks the texts for the translators; the tr call in the loop looks them up
    // at run time.
    const struct {
        const char* pszText;
        QLabel* label;
        void (SendCoinsDialog::*slot)();
    } clipboardActions[] = {
        {QT_TR_NOOP("Copy quantity"), ui->labelCoinControlQuantity, &SendCoinsDialog::coinControlClipboardQuantity},
        {QT_TR_NOOP("Copy amount"), ui->labelCoinControlAmount, &SendCoinsDialog::coinControlClipboardAmount},
        {QT_TR_NOOP("Copy fee"), ui->labelCoinControlFee, &SendCoinsDialog::coinControlClipboardFee},
        {QT_TR_NOOP("Copy after fee"), ui->labelCoinControlAfterFee, &SendCoinsDialog::coinControlClipboardAfterFee},
        {QT_TR_NOOP("Copy bytes"), ui->labelCoinControlBytes, &SendCoinsDialog::coinControlClipboardBytes},
        {QT_TR_NOOP("Copy priority"), ui->labelCoinControlPriority, &SendCoinsDialog::coinControlClipboardPriority},
        {QT_TR_NOOP("Copy low output"), ui->labelCoinControlLowOutput, &SendCoinsDialog::coinControlClipboardLowOutput},
        {QT_TR_NOOP("Copy change"), ui->labelCoinControlChange, &SendCoinsDialog::coinControlClipboardChange},
    };
    for (const auto& entry : clipboardActions) {
        QAction* action = new QAction(tr(entry.pszText), this);
        // The label only refers to the action; the dialog is its parent and deletes it.
        entry.label->addAction(action);
        connect(action, &QAction::triggered, this, entry.slot);
    }

    // From here on pasteEntry takes recipients instead of dropping them.
    acceptingRecipients = true;
}

SendCoinsDialog::~SendCoinsDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

void SendCoinsDialog::setModel(WalletModel* modelIn)
{
    model = modelIn;
    // Reaches the rows that exist already, at least the constructor's; later ones take the model
    // in addEntry.
    for (int i = 0; i < ui->entries->count(); i++)
        if (SendCoinsEntry* entry = qobject_cast<SendCoinsEntry*>(ui->entries->itemAt(i)->widget()))
            entry->setModel(model);
    // A null model has reached the rows by now, but there is nothing to read or connect to.
    if (!model || !model->getOptionsModel()) return;

    // Fills in the first figure, since balanceChanged tells only of later changes.
    setBalance(model->getBalance(), model->getStake(), model->getUnconfirmedBalance(), model->getImmatureBalance());
    connect(model, &WalletModel::balanceChanged, this, &SendCoinsDialog::setBalance);
    OptionsModel* options = model->getOptionsModel();
    connect(options, &OptionsModel::displayUnitChanged, this, &SendCoinsDialog::updateDisplayUnit);
    connect(options, &OptionsModel::displayUnitChanged, this, &SendCoinsDialog::coinControlUpdateLabels);
    connect(options, &OptionsModel::coinControlFeaturesChanged, this, &SendCoinsDialog::coinControlFeatureChanged);
    connect(options, &OptionsModel::transactionFeeChanged, this, &SendCoinsDialog::coinControlUpdateLabels);

    // Sets the starting state by hand, as the signal connected above reports only later switches.
    ui->frameCoinControl->setVisible(options->getCoinControlFeatures());
    coinControlUpdateLabels();
}

// Goes through stages that can each end the attempt: check the rows, ask once or twice, unlock,
// submit. Only a successful submission empties the form; after any other end the rows stay for
// another try.
void SendCoinsDialog::on_sendButton_clicked()
{
    if (!model) return;

    // Every row is checked, so that each invalid one shows itself in one press.
    QList<SendCoinsRecipient> recipients;
    bool fValid = true;
    for (int i = 0; i < ui->entries->count(); i++) {
        SendCoinsEntry* entry = qobject_cast<SendCoinsEntry*>(ui->entries->itemAt(i)->widget());
        if (!entry) continue;
        if (entry->validate())
            recipients.append(entry->getValue());
        else
            fValid = false;
    }
    // One bad row holds back the whole batch: with three rows and one invalid, the two good ones
    // are not sent either.
    if (!fValid || recipients.isEmpty()) return;

    QStringList formatted;
    for (const SendCoinsRecipient& rcp : recipients)
        // One pass: a label holding "%3" must not take the address.
        formatted.append(tr("<b>%1</b> to %2 (%3)")
                             .arg(TovrikUnits::formatWithUnit(TovrikUnits::QRV, rcp.amount),
                                  GUIUtil::HtmlEscape(rcp.label), rcp.address));
    // Only the template's %1 is replaced; a percent sign inside the joined payments is not scanned
    // again.
    QString strQuestion = tr("Are you sure you want to send %1?").arg(formatted.join(tr(" and ")));

    // Change sent outside the wallet is lost to it unless the user means to:
    // such an address is named here and confirmed once more.
    const bool fCoinControl = model->getOptionsModel() && model->getOptionsModel()->getCoinControlFeatures();
    // Stays empty when the change needs no warning; otherwise it both extends the first question
    // and calls for the second.
    QString strForeignChange;
    if (fCoinControl) {
        const CTovrikAddress change(CoinControlDialog::coinControl->changeDestination);
        if (change.IsValid() && !model->isMine(change)) strForeignChange = QString::fromStdString(change.ToString());
    }
    if (!strForeignChange.isEmpty())
        strQuestion += QStringLiteral("<br><br>") +
                       tr("The change goes to %1, an address this wallet does not own.").arg(strForeignChange);

    // The message boxes run an event loop of their own, so a payment URI can arrive while one is
    // open. The recipients are already copied by then: a row added now would not be paid, yet
    // success would clear it.
    acceptingRecipients = false;
    // The second question comes only after a Yes to the first and only for a foreign change
    // address. Cancel is the default button in both, so a stray Enter sends nothing.
    if (QMessageBox::question(this, tr("Confirm Send Quorvane"), strQuestion, QMessageBox::Yes | QMessageBox::Cancel,
                              QMessageBox::Cancel) != QMessageBox::Yes ||
        (!strForeignChange.isEmpty() &&
         QMessageBox::question(this, tr("Confirm custom change address"),
                               tr("The change of this payment goes to %1, which is not an address of this wallet: "
                                  "whoever holds its key receives it. Send the change there?")
                                   .arg(strForeignChange),
                               QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Yes)) {
        // Each way out after the flag was lowered has to raise it again, or pasteEntry would drop
        // every later recipient.
        acceptingRecipients = true;
        return;
    }

    {
        // The context lives to the end of this block, so it spans the submission and its message
        // box. If it is not usable, the attempt ends without a message and the form stays filled.
        const WalletModel::UnlockContext ctx(model->requestUnlock());
        if (ctx.isUsable()) {
            // With the features off a null pointer goes along, so the shared record has no say in
            // the payment.
            const SendCoinsResult result =
                model->sendCoins(recipients, fCoinControl ? CoinControlDialog::coinControl : nullptr);
            if (result.status == SendCoinsOk) {
                // The override below: it empties the rows and leaves the page open.
                accept();
                // These outputs are spent now and must not be offered as inputs of the next
                // payment.
                CoinControlDialog::coinControl->UnselectAllOutputs();
                // accept has refreshed the panel already, but while the old selection still stood;
                // this run switches it back to automatic selection.
                coinControlUpdateLabels();
            } else {
                const QString strMessage = sendCoinsMessage(result.status, result.requiredFee);
                if (!strMessage.isEmpty())
                    QMessageBox::warning(this, tr("Send Quorvane"), strMessage, QMessageBox::Ok, QMessageBox::Ok);
            }
        }
    }
    acceptingRecipients = true;
}

// Reads nothing of the page, hence static. Only the case with the fee uses requiredFee; for the
// other statuses its value does not matter.
QString SendCoinsDialog::sendCoinsMessage(int status, qint64 requiredFee)
{
    switch (status) {
    case SendCoinsBadAmount:
        return tr("The amount to pay must be larger than 0.");
    case SendCoinsBadAddress:
        return tr("The recipient address is not valid, please recheck.");
    case SendCoinsOverBalance:
        return tr("The amount exceeds your balance.");
    case SendCoinsOverBalanceWithFee:
        return tr("The total exceeds your balance when the %1 transaction fee is included.")
            .arg(TovrikUnits::formatWithUnit(TovrikUnits::QRV, requiredFee));
    case SendCoinsDuplicateAddress:
        return tr("Duplicate address found, can only send to each address once per send operation.");
    case SendCoinsCreateFailed:
        return tr("Error: Transaction creation failed.");
    case SendCoinsCommitFailed:
        return tr("Error: The transaction was rejected. This might happen if some of the coins in your wallet were "
                  "already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not "
                  "marked as spent here.");
    case SendCoinsTooManyInputs:
        return tr("Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.");
    default: // success, or the fee declined: nothing to tell
        return QString();
    }
}

void SendCoinsDialog::clear()
{
    // Takes the first item until none is left, so the indexes of the remaining ones need no care.
    while (ui->entries->count()) {
        QLayoutItem* item = ui->entries->takeAt(0);
        // Later: a row may be the sender of the call that brought us here.
        if (QWidget* row = item->widget()) {
            // The row remains a child of the page until the event loop deletes it, and would stay
            // visible out of the layout.
            row->hide();
            row->deleteLater();
        }
        // takeAt passes the layout item to the caller, but the item does not own its widget; hence
        // two separate deletions.
        delete item;
    }
    // Restores the rule that the page has at least one row.
    addEntry();
    updateRemoveEnabled();
}

// QDialog's own version would hide the page; this one keeps it open on Escape.
void SendCoinsDialog::reject()
{
    clear();
}

// Does not call QDialog's version either, which would close the page after each payment.
void SendCoinsDialog::accept()
{
    clear();
}

SendCoinsEntry* SendCoinsDialog::addEntry()
{
    SendCoinsEntry* entry = new SendCoinsEntry(this);
    entry->setModel(model);
    ui->entries->addWidget(entry);
    connect(entry, &SendCoinsEntry::removeEntry, this, &SendCoinsDialog::removeEntry);
    // An edited amount changes what the chosen inputs must cover, so the figures are worked out
    // again.
    connect(entry, &SendCoinsEntry::payAmountChanged, this, &SendCoinsDialog::coinControlUpdateLabels);

    // Has to follow addWidget, as it counts the rows in the layout.
    updateRemoveEnabled();
    entry->clear();
    entry->setFocus();
    // The new row shows at the bottom, once the pending layout work has run.
    // A hidden page has nothing to scroll, and running pending events from
    // the constructor (inside the main window's) would run queued work, such
    // as a quit, before there is a loop to take it.
    if (isVisible()) {
        // Grows the contents to hold the new row; processEvents then lets the scroll bar take its
        // new range, without which maximum would still be the old bottom.
        ui->scrollAreaWidgetContents->resize(ui->scrollAreaWidgetContents->sizeHint());
        QApplication::processEvents();
        QScrollBar* bar = ui->scrollArea->verticalScrollBar();
        if (bar) bar->setSliderPosition(bar->maximum());
    }
    return entry;
}

// To be called after each change in the number of rows. A lone row cannot be removed: going from
// two rows to one disables the remaining button, adding a second enables both.
void SendCoinsDialog::updateRemoveEnabled()
{
    const bool fEnabled = ui->entries->count() > 1;
    for (int i = 0; i < ui->entries->count(); i++)
        if (SendCoinsEntry* entry = qobject_cast<SendCoinsEntry*>(ui->entries->itemAt(i)->widget()))
            entry->setRemoveEnabled(fEnabled);
    // Rows that came or went leave the old focus order outdated, so it is built anew from the
    // first row.
    setupTabChain(nullptr);
    coinControlUpdateLabels();
}

void SendCoinsDialog::removeEntry(SendCoinsEntry* entry)
{
    // The row's own button sent this: it goes once the call has returned.
    ui->entries->removeWidget(entry);
    // Hidden at once, because the deletion waits for the event loop.
    entry->hide();
    entry->deleteLater();
    // The row has left the layout already, though it still exists: with two rows before, the count
    // is one here and the other row loses its remove button.
    updateRemoveEnabled();
}

QWidget* SendCoinsDialog::setupTabChain(QWidget* prev)
{
    // What one row returns is where the next one continues; after the last row, prev is the widget
    // the add button follows.
    for (int i = 0; i < ui->entries->count(); i++)
        if (SendCoinsEntry* entry = qobject_cast<SendCoinsEntry*>(ui->entries->itemAt(i)->widget()))
            prev = entry->setupTabChain(prev);
    QWidget::setTabOrder(prev, ui->addButton);
    QWidget::setTabOrder(ui->addButton, ui->sendButton);
    return ui->sendButton;
}

void SendCoinsDialog::pasteEntry(const SendCoinsRecipient& rv)
{
    if (!acceptingRecipients) return;
    SendCoinsEntry* entry = nullptr;
    // Only a sole, clear row is reused. With two rows a new one is added even if both are empty.
    if (ui->entries->count() == 1) {
        SendCoinsEntry* first = qobject_cast<SendCoinsEntry*>(ui->entries->itemAt(0)->widget());
        if (first && first->isClear()) entry = first;
    }
    if (!entry) entry = addEntry();
    entry->setValue(rv);
}

bool SendCoinsDialog::handleURI(const QString& uri)
{
    SendCoinsRecipient rv;
    if (!GUIUtil::parseTovrikURI(uri, &rv)) return false;
    // Checked before the form is touched, so a rejected address leaves the rows as they were.
    if (!CTovrikAddress(rv.address.toStdString()).IsValid()) return false;
    pasteEntry(rv);
    return true;
}

void SendCoinsDialog::setBalance(qint64 balance, qint64, qint64, qint64)
{
    if (!model || !model->getOptionsModel()) return;
    ui->labelBalance->setText(TovrikUnits::formatWithUnit(model->getOptionsModel()->getDisplayUnit(), balance));
}

void SendCoinsDialog::updateDisplayUnit()
{
    // The zeros stand in for parameters that setBalance ignores; it reads the new unit from the
    // options itself.
    if (model) setBalance(model->getBalance(), 0, 0, 0);
}

void SendCoinsDialog::coinControlFeatureChanged(bool checked)
{
    ui->frameCoinControl->setVisible(checked);
    if (!model) return;
    if (checked) {
        // Switched off, the record lost its change destination while the box
        // and the edit kept theirs: what they show is what applies again.
        coinControlChangeChecked(ui->checkBoxCoinControlChange->checkState());
        coinControlUpdateLabels();
    } else {
        CoinControlDialog::coinControl->changeDestination = CNoDestination();
        // Unlike the change address, the selection is not brought back when the features are
        // switched on again: the inputs must be picked anew.
        CoinControlDialog::coinControl->UnselectAllOutputs();
    }
}

void SendCoinsDialog::coinControlButtonClicked()
{
    CoinControlDialog dialog;
    dialog.setModel(model);
    // Blocks until the dialog closes, so the refresh after it sees the final selection.
    dialog.exec();
    coinControlUpdateLabels();
}

void SendCoinsDialog::coinControlChangeChecked(int state)
{
    // The explicit CPayDestination gives both branches of the choice one type. Unchecking stores
    // no destination but leaves the typed text in the edit, ready for the next check.
    if (model)
        CoinControlDialog::coinControl->changeDestination =
            state == Qt::Checked ? CTovrikAddress(ui->lineEditCoinControlChange->text().toStdString()).GetDestination()
                                 : CPayDestination(CNoDestination());
    ui->lineEditCoinControlChange->setEnabled(state == Qt::Checked);
    ui->labelCoinControlChangeLabel->setEnabled(state == Qt::Checked);
}

void SendCoinsDialog::coinControlChangeEdited(const QString& text)
{
    if (!model) return;
    const CTovrikAddress address(text.toStdString());
    // Stored before the verdict below, which only informs: an unknown address is warned about here
    // yet kept, and the send step asks about it again.
    CoinControlDialog::coinControl->changeDestination = address.GetDestination();
    QLabel* label = ui->labelCoinControlChangeLabel;
    // Removes the warning colours an earlier edit may have left.
    label->setStyleSheet(QStringLiteral("QLabel{color:black;}"));
    if (text.isEmpty()) {
        label->setText(QString());
        return;
    }
    if (!address.IsValid()) {
        label->setStyleSheet(QStringLiteral("QLabel{" STYLE_ATTENTION_COLOURS "}"));
        label->setText(tr("WARNING: Invalid Quorvane address"));
        return;
    }
    // An address book label is shown as it is and ends the check, before the wallet's keys are
    // consulted.
    const QString associatedLabel = model->getAddressTableModel()->labelForAddress(text);
    if (!associatedLabel.isEmpty()) {
        label->setText(associatedLabel);
        return;
    }
    CKeyID keyID;
    CPubKey pubkey;
    // Both must hold: the address yields a key ID, and the model has the public key for it. An
    // address of another kind falls to the warning.
    if (address.ExtractKeyID(keyID) && model->getPubKey(keyID, pubkey)) {
        label->setText(tr("(no label)"));
    } else {
        label->setStyleSheet(QStringLiteral("QLabel{" STYLE_ATTENTION_COLOURS "}"));
        label->setText(tr("WARNING: unknown change address"));
    }
}

void SendCoinsDialog::coinControlUpdateLabels()
{
    if (!model || !model->getOptionsModel() || !model->getOptionsModel()->getCoinControlFeatures()) return;
    // Rebuilt from nothing on each run, one amount per row in row order, so removed rows leave no
    // trace.
    CoinControlDialog::payAmounts.clear();
    for (int i = 0; i < ui->entries->count(); i++)
        if (SendCoinsEntry* entry = qobject_cast<SendCoinsEntry*>(ui->entries->itemAt(i)->widget()))
            CoinControlDialog::payAmounts.append(entry->getValue().amount);

    // The figures describe inputs chosen by hand; without any, the panel only says that the
    // selection is automatic.
    if (CoinControlDialog::coinControl->HasSelectedOutputs()) {
        CoinControlDialog::updateLabels(model, this);
        ui->labelCoinControlAutomaticallySelected->hide();
        ui->widgetCoinControl->show();
    } else {
        ui->labelCoinControlAutomaticallySelected->show();
        ui->widgetCoinControl->hide();
        // That warning belongs to a manual selection and could otherwise outlast it.
        ui->labelCoinControlInsuffFunds->hide();
    }
}

// Like the slots after it, copies the text as shown and computes nothing.
void SendCoinsDialog::coinControlClipboardQuantity()
{
    CoinControlDialog::copyToClipboard(ui->labelCoinControlQuantity->text());
}

void SendCoinsDialog::coinControlClipboardAmount()
{
    // Passes true, as the slots for the fee, the amount after the fee and the change do; the
    // others leave that argument at its default.
    CoinControlDialog::copyToClipboard(ui->labelCoinControlAmount->text(), true);
}

void SendCoinsDialog::coinControlClipboardFee()
{
    CoinControlDialog::copyToClipboard(ui->labelCoinControlFee->text(), true);
}

void SendCoinsDialog::coinControlClipboardAfterFee()
{
    CoinControlDialog::copyToClipboard(ui->labelCoinControlAfterFee->text(), true);
}

void SendCoinsDialog::coinControlClipboardBytes()
{
    CoinControlDialog::copyToClipboard(ui->labelCoinControlBytes->text());
}

void SendCoinsDialog::coinControlClipboardPriority()
{
    CoinControlDialog::copyToClipboard(ui->labelCoinControlPriority->text());
}

void SendCoinsDialog::coinControlClipboardLowOutput()
{
    CoinControlDialog::copyToClipboard(ui->labelCoinControlLowOutput->text());
}

void SendCoinsDialog::coinControlClipboardChange()
{
    CoinControlDialog::copyToClipboard(ui->labelCoinControlChange->text(), true);
}
