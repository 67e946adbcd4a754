// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "editaddressdialog.h"

#include "addresstablemodel.h"
#include "guiutil.h"
#include "qvalidatedlineedit.h"

#include <QDataWidgetMapper>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

// Lets the user enter or change one address-book entry, with the mode deciding the title, whether
// the address can be edited, and how the entry is saved. The constructor builds the fields;
// setModel then ties them to the table's columns, and for an existing entry loadRow fills them
// from its row, in that order. On OK, accept hands over to saveCurrentRow, which adds a row in the
// two new modes and submits the mapper in the two edit modes. The member address carries the
// result out: non-empty text means success, and getAddress returns it after the dialog closes.
EditAddressDialog::EditAddressDialog(Mode modeIn, QWidget* parent)
    : QDialog(parent), mapper(nullptr), mode(modeIn), model(nullptr)
{
    setupUi();
    GUIUtil::setupAddressWidget(addressEdit, this);
    switch (mode) {
    case NewReceiving:
        setWindowTitle(tr("New receiving address"));
        addressEdit->setEnabled(false);
        break;
    case NewSending:
        setWindowTitle(tr("New sending address"));
        break;
    case EditReceiving:
        setWindowTitle(tr("Edit receiving address"));
        addressEdit->setEnabled(false);
        break;
    case EditSending:
        setWindowTitle(tr("Edit sending address"));
        break;
    }
    // Manual submit keeps typed text out of the table until saveCurrentRow calls submit, so Cancel
    // leaves the entry as it was.
    mapper = new QDataWidgetMapper(this);
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
}

// Creates the widgets the rest of the class works on, so it must run before anything touches
// labelEdit or addressEdit. The title set here is a general one that the constructor replaces for
// each mode.
void EditAddressDialog::setupUi()
{
    setObjectName(QStringLiteral("EditAddressDialog"));
    resize(457, 126);
    // The buttons' rule sits in the dialog's own sheet: one in the button
    // box's sheet loses to the dialog's rule for every widget.
    setStyleSheet(QStringLiteral(
        "* { background-color: #153f30; } QDialogButtonBox QPushButton { border-radius: 6px; background: "
        "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #018457, stop:0.18 #1ab06c, stop:0.85 #1ab06c, stop:1 "
        "#018457); color: #000000; padding: 7px; margin: 5px; }"));
    setWindowTitle(tr("Edit Address"));
    QVBoxLayout* verticalLayout = new QVBoxLayout(this);
    QFormLayout* formLayout = new QFormLayout();
    // Lets the two edit fields take up the extra width when the dialog is widened.
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const QString strLabelStyle = QStringLiteral("color: #ffffff;");
    const QString strEditStyle = QStringLiteral("border-color: #ffffff;color: #ffffff;");

    QLabel* label = new QLabel(tr("&Label"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(strLabelStyle);
    labelEdit = new QLineEdit(this);
    labelEdit->setObjectName(QStringLiteral("labelEdit"));
    labelEdit->setStyleSheet(strEditStyle);
    labelEdit->setToolTip(tr("The label associated with this address book entry"));
    // The buddy makes the label's mnemonic, the letter after the ampersand, move the focus to the
    // field.
    label->setBuddy(labelEdit);
    formLayout->addRow(label, labelEdit);

    QLabel* label2 = new QLabel(tr("&Address"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    label2->setStyleSheet(strLabelStyle);
    addressEdit = new QValidatedLineEdit(this);
    addressEdit->setObjectName(QStringLiteral("addressEdit"));
    addressEdit->setStyleSheet(strEditStyle);
    addressEdit->setToolTip(tr("The address associated with this address book entry. This can only be modified for "
                               "sending addresses."));
    label2->setBuddy(addressEdit);
    formLayout->addRow(label2, addressEdit);
    verticalLayout->addLayout(formLayout);

    QDialogButtonBox* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    verticalLayout->addWidget(buttonBox);
    // OK runs this class's accept, which may keep the dialog open; Cancel goes straight to
    // QDialog::reject and saves nothing.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &EditAddressDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void EditAddressDialog::setModel(AddressTableModel* modelIn)
{
    model = modelIn;
    if (!model) return;
    // The model is set before the mappings because QDataWidgetMapper drops its mappings when its
    // model changes. Adding a mapping does not fill the field; that happens when loadRow sets the
    // current row.
    mapper->setModel(model);
    mapper->addMapping(labelEdit, AddressTableModel::LabelColumn);
    mapper->addMapping(addressEdit, AddressTableModel::AddressColumn);
}

void EditAddressDialog::loadRow(int row)
{
    mapper->setCurrentIndex(row);
}

bool EditAddressDialog::saveCurrentRow()
{
    if (!model) return false;
    switch (mode) {
    case NewReceiving:
    case NewSending:
        // In the new modes the mapper is bypassed: addRow gets the field texts directly, and what
        // it returns becomes the result, with an empty string read as a refusal. For a receiving
        // entry the address field is disabled.
        address = model->addRow(mode == NewSending ? AddressTableModel::Send : AddressTableModel::Receive,
                                labelEdit->text(), addressEdit->text());
        break;
    case EditReceiving:
    case EditSending:
        // The address is taken over only after the mapper has written the fields to the current
        // row, so a refused edit does not set it.
        if (mapper->submit()) address = addressEdit->text();
        break;
    }
    return !address.isEmpty();
}

void EditAddressDialog::accept()
{
    if (!model) return;
    // The dialog closes only through this branch. After a refusal the typed text stays in the
    // fields, to be corrected and tried again.
    if (saveCurrentRow()) {
        QDialog::accept();
        return;
    }
    // The table keeps the reason for the last refusal, so it is read right after the failed save,
    // before another edit can replace it.
    switch (model->lastEditStatus()) {
    case AddressTableModel::EditInvalidAddress:
        // This message repeats what the user typed, so it is shown as plain text: markup in the
        // field appears literally. The messages with fixed wording below use the ordinary box.
        GUIUtil::showPlainTextMessageBox(
            this, QMessageBox::Warning, windowTitle(),
            tr("The entered address \"%1\" is not a valid Quorvane address.").arg(addressEdit->text()),
            QMessageBox::Ok, QMessageBox::Ok);
        break;
    case AddressTableModel::EditDuplicateAddress:
        GUIUtil::showPlainTextMessageBox(
            this, QMessageBox::Warning, windowTitle(),
            tr("The entered address \"%1\" is already in the address book.").arg(addressEdit->text()),
            QMessageBox::Ok, QMessageBox::Ok);
        break;
    case AddressTableModel::EditUnlockFailed:
        QMessageBox::critical(this, windowTitle(), tr("Could not unlock wallet."), QMessageBox::Ok, QMessageBox::Ok);
        break;
    case AddressTableModel::EditKeyGenFailed:
        QMessageBox::critical(this, windowTitle(), tr("New key generation failed."), QMessageBox::Ok, QMessageBox::Ok);
        break;
    case AddressTableModel::EditOk:
    case AddressTableModel::EditNoChange:
        break;
    }
}

void EditAddressDialog::setAddress(const QString& addressIn)
{
    // The result is preset along with the field, so getAddress gives this address even before a
    // save; in the new modes saveCurrentRow overwrites it with what addRow returns.
    address = addressIn;
    addressEdit->setText(addressIn);
}
