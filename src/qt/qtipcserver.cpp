// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "qtipcserver.h"

void ipcScanRelay(int, char*[])
{
}

void ipcInit(int, char*[])
{
}
