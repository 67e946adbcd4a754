// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_EDITADDRESSDIALOG_H
#define QUORVANE_QT_EDITADDRESSDIALOG_H

#include <QDialog>

class AddressTableModel;
class QDataWidgetMapper;
class QDialogButtonBox;
class QLineEdit;
class QValidatedLineEdit;

/** The modal dialog that makes a new address-book entry or changes one,
 *  through the address table; a refusal of the table is shown with its reason
 *  and keeps the dialog open. GUI thread only. */
class EditAddressDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode {
        NewReceiving = 0,
        NewSending = 1,
        EditReceiving = 2,
        EditSending = 3
    };

    explicit EditAddressDialog(Mode mode, QWidget* parent = nullptr);

    /** The table the dialog works on (not owned; may be null). */
    void setModel(AddressTableModel* model);
    /** Fills the fields from row of the table. */
    void loadRow(int row);

    /** OK: saves, or shows why the table refused. */
    void accept() override;

    QString getAddress() const { return address; }
    /** Presets the address of a new sending entry. */
    void setAddress(const QString& address);

private:
    QDataWidgetMapper* mapper;
    Mode mode;
    AddressTableModel* model;
    QString address;

    QLineEdit* labelEdit;
    QValidatedLineEdit* addressEdit;

    void setupUi();
    /** True when the table took the entry; the address is then saved. */
    bool saveCurrentRow();
};

#endif // QUORVANE_QT_EDITADDRESSDIALOG_H
