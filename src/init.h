// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_INIT_H
#define QUORVANE_INIT_H

// Node start-up and shutdown: the help text of the node's options and the
// request to stop.

#include <string>

/** The main wallet's file name, taken from -wallet (default "wallet.dat") by
 *  start-up before it loads the wallet; empty before. Written once, on the
 *  thread that runs start-up. */
extern std::string strWalletFileName;

/** Asks the front end to stop the node by emitting uiInterface.QueueShutdown; the
 *  front end's handler ends its event loop and runs the orderly stop. Returns at
 *  once; does nothing when no handler is connected. Callable from any thread. */
void StartShutdown();

/** The node's options, one "\n"-ended line each, grouped under the headings
 *  "Options:", "Block creation options:" and the SSL options. Headings and
 *  descriptions pass through the translation signal; the option column does not
 *  and keeps its width. Reads no option and changes no state. */
std::string HelpMessage();

#endif // QUORVANE_INIT_H
