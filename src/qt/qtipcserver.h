// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_QTIPCSERVER_H
#define QUORVANE_QT_QTIPCSERVER_H

// The single-instance hooks of the application start: handing a payment URI on
// the command line to a running instance, and listening for such hand-overs.
// This platform has no such channel: both do nothing.

/** Runs first in main, before the application object exists. */
void ipcScanRelay(int argc, char* argv[]);
/** Runs once the main window has been shown. */
void ipcInit(int argc, char* argv[]);

#endif // QUORVANE_QT_QTIPCSERVER_H
