// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_QT_GUICONSTANTS_H
#define QUORVANE_QT_GUICONSTANTS_H

// Constants shared by the windows and widgets of the interface.

/** The style sheet of a field whose input is invalid: red, and its text black,
 *  which stands out from the red where the field's white would not. */
static const char STYLE_INVALID[] = "background:#FF0000; color:#000000;";

/** The colours of a message or figure that needs attention: a dark red on a
 *  pale face of its own, which stands out alike on the program's light greens
 *  and on its dark windows (no one red does on both). */
#define STYLE_ATTENTION_COLOURS "color: #c00000; background-color: #f0fff0;"

/** How long the main window's desktop notifications last, in milliseconds. */
static const int NOTIFICATION_TIMEOUT_MS = 10000;

#endif // QUORVANE_QT_GUICONSTANTS_H
