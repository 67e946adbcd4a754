// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_SENDCOINSRECIPIENT_H
#define QUORVANE_QT_SENDCOINSRECIPIENT_H

#include <QString>

/** One payment request: the payee's address text, a label and the amount in base
 *  units. A plain value; nothing in it has been checked. */
struct SendCoinsRecipient
{
    QString address;
    QString label;
    qint64 amount = 0;
};

#endif // QUORVANE_QT_SENDCOINSRECIPIENT_H
