// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "noui.h"

#include "ui_interface.h"
#include "util.h"

#include <cstdio>

// Stands in for a GUI: noui_connect hooks one handler that prints messages and one that accepts
// every fee. A message flagged MSG_SECRET goes in full to standard error, while the debug log gets
// only its caption and a placeholder.
void noui_ThreadSafeMessageBox(const std::string& message, const std::string& caption, int style)
{
    if (style & CClientUIInterface::MSG_SECRET)
        OutputDebugStringF("%s: (message holding a secret, shown on standard error only)\n", caption.c_str());
    else
        OutputDebugStringF("%s: %s\n", caption.c_str(), message.c_str());
    fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());
}

bool noui_ThreadSafeAskFee(int64_t, const std::string&)
{
    return true;
}

void noui_connect()
{
    uiInterface.ThreadSafeMessageBox.connect(noui_ThreadSafeMessageBox);
    uiInterface.ThreadSafeAskFee.connect(noui_ThreadSafeAskFee);
}
