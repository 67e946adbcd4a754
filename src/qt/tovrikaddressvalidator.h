// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_TOVRIKADDRESSVALIDATOR_H
#define QUORVANE_QT_TOVRIKADDRESSVALIDATOR_H

#include <QValidator>

/** Character-level check of address input: removes white space and zero-width
 *  characters (pasted addresses often carry them), then accepts Base58 characters
 *  only. Length, version and checksum are checked where the address is used. */
class TovrikAddressValidator : public QValidator
{
    Q_OBJECT

public:
    explicit TovrikAddressValidator(QObject* parent = nullptr);

    /** Corrects input in place and judges it: Intermediate when nothing is left,
     *  Invalid with any character outside Base58, else Acceptable. The cursor
     *  position is left alone. */
    State validate(QString& input, int& pos) const override;
};

#endif // QUORVANE_QT_TOVRIKADDRESSVALIDATOR_H
