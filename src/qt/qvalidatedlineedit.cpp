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
    // A look of the edit's own (a form's padding, say) stays under the mark.
    if (!fValid) styleSheetValid = styleSheet();
    setStyleSheet(fValid ? styleSheetValid : styleSheetValid + QLatin1String(STYLE_INVALID));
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
