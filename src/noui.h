// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_NOUI_H
#define QUORVANE_NOUI_H

// The answers of a front end without windows to the questions the core asks
// through uiInterface: messages become text lines and every fee is accepted.

#include <cstdint>
#include <string>

/** Writes "<caption>: <message>\n" to the debug log and to standard error; the
 *  style is ignored and nothing waits for a user. Keeps no state; any thread. */
void noui_ThreadSafeMessageBox(const std::string& message, const std::string& caption, int style);

/** Agrees to any fee, so a payment that needs one goes ahead without asking. */
bool noui_ThreadSafeAskFee(int64_t nFeeRequired, const std::string& strCaption);

/** Connects the two handlers above, in that order, at the end of the hub's
 *  ThreadSafeMessageBox and ThreadSafeAskFee slot lists; the other signals stay
 *  unconnected. Call once, before start-up, instead of connecting GUI handlers. */
void noui_connect();

#endif // QUORVANE_NOUI_H
