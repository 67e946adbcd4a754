// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "ui_interface.h"

CClientUIInterface uiInterface;

std::string _(const char* psz)
{
    boost::optional<std::string> rv = uiInterface.Translate(psz);
    return rv ? (*rv) : psz;
}
