// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "qvaluecombobox.h"

// Relays the base class's index change as valueChanged; value and setValue translate between index
// and data through the role.
QValueComboBox::QValueComboBox(QWidget* parent) : QComboBox(parent), role(Qt::UserRole)
{
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QValueComboBox::handleSelectionChanged);
}

QVariant QValueComboBox::value() const
{
    return itemData(currentIndex(), role);
}

void QValueComboBox::setValue(const QVariant& value)
{
    setCurrentIndex(findData(value, role));
}

void QValueComboBox::setRole(int roleIn)
{
    // Emits no valueChanged, although value() may now give different data.
    role = roleIn;
}

void QValueComboBox::handleSelectionChanged(int idx)
{
    Q_UNUSED(idx);
    emit valueChanged();
}
