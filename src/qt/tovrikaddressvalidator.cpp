// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "tovrikaddressvalidator.h"

#include "base58.h"

namespace {

bool IsRemovedFromAddress(QChar ch)
{
    // Zero width space and zero width no-break space (a byte-order mark) are not
    // white space to Qt, but arrive with copied text all the same.
    return ch.isSpace() || ch.unicode() == 0x200B || ch.unicode() == 0xFEFF;
}

} // namespace

TovrikAddressValidator::TovrikAddressValidator(QObject* parent) : QValidator(parent)
{
}

QValidator::State TovrikAddressValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos);
    for (int idx = 0; idx < input.size();) {
        if (IsRemovedFromAddress(input.at(idx)))
            input.remove(idx, 1);
        else
            idx++;
    }
    if (input.isEmpty()) return QValidator::Intermediate;
    for (const QChar ch : input) {
        if (ch.unicode() > 0x7F || !IsBase58Char(char(ch.unicode()))) return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}
