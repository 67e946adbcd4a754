// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "qvalidatedlineedit.h"

#include "guiconstants.h"

QValidatedLineEdit::QValidatedLineEdit(QWidget* parent) : QLineEdit(parent), valid(true)
{
    connect(this, &QLineEdit::textChanged, this, &QValidatedLineEdit::markValid);
}

void QValidatedLineEdit::setValid(bool fValid)
{
    if (fValid == valid) return;
    setStyleSheet(fValid ? QString() : QString(STYLE_INVALID));
    valid = fValid;
}

void QValidatedLineEdit::focusInEvent(QFocusEvent* evt)
{
    setValid(true);
    QLineEdit::focusInEvent(evt);
}

void QValidatedLineEdit::markValid()
{
    setValid(true);
}

void QValidatedLineEdit::clear()
{
    setValid(true);
    QLineEdit::clear();
}
