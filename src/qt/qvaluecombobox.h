// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_QVALUECOMBOBOX_H
#define QUORVANE_QT_QVALUECOMBOBOX_H

#include <QComboBox>
#include <QVariant>

/** A combo box whose value is the chosen item's data in one role (the unit-id
 *  role, 256, unless setRole changes it), so a data-widget mapper can read and
 *  write the choice as a user property. GUI thread only. */
class QValueComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged USER true)

public:
    explicit QValueComboBox(QWidget* parent = nullptr);

    /** The current item's data in the role; an invalid value when nothing is chosen. */
    QVariant value() const;
    /** Chooses the first item whose data equals value; none matching leaves no
     *  item chosen (index -1). */
    void setValue(const QVariant& value);
    void setRole(int role);

signals:
    void valueChanged();

private slots:
    void handleSelectionChanged(int idx);

private:
    int role;
};

#endif // QUORVANE_QT_QVALUECOMBOBOX_H
