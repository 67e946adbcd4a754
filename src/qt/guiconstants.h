// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_GUICONSTANTS_H
#define QUORVANE_QT_GUICONSTANTS_H

// Constants shared by the windows and widgets of the interface.

/** The style sheet of a field whose input is invalid. */
static const char STYLE_INVALID[] = "background:#FF0000;";

/** How long the main window's desktop notifications last, in milliseconds. */
static const int NOTIFICATION_TIMEOUT_MS = 10000;

#endif // QUORVANE_QT_GUICONSTANTS_H
