// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_INIT_H
#define QUORVANE_INIT_H

// Node start-up and shutdown: the start-up sequence, the orderly stop, the
// signal handlers, the help text of the node's options and the request to stop.

#include <string>

/** The wallet file name chosen at start-up ("-wallet", default "wallet.dat");
 *  empty before. Written once by AppInit2 on its thread, read-only after. */
extern std::string strWalletFileName;

/** Asks the front end to stop the node by emitting uiInterface.QueueShutdown; the
 *  front end's handler ends its event loop and runs the orderly stop. Returns at
 *  once; does nothing when no handler is connected. Callable from any thread. */
void StartShutdown();

/** StartShutdown for a stop that a failure forces (free disk space too low, an
 *  RPC server that cannot serve): the front end then ends the process with a
 *  non-zero status. Callable from any thread. */
void StartShutdownForFailure();

/** True once StartShutdownForFailure was called, or once a database write
 *  failed (the stop then logs and prints it and keeps the database logs for the
 *  next start). */
bool ShutdownForFailure();

/** The process settings every front end starts with: the file-creation mask 077,
 *  so files stay private to the user, and SIGPIPE ignored, so a closed peer
 *  cannot end the process. First thing in main, before anything creates a file
 *  or writes to a socket. */
void SetUpProcessDefaults();

/** Signal handlers: store true into fRequestShutdown (SIGTERM, SIGINT) or ask the
 *  log writer to reopen debug.log (SIGHUP). Lock-free stores only. */
void HandleSIGTERM(int);
void HandleSIGHUP(int);

/** Emits message (translated by the caller) on uiInterface.ThreadSafeMessageBox
 *  with the caption "Quorvane" as an error (0x40004) and returns false, or as a
 *  warning (0x40104). */
bool ReportStartupError(const std::string& strMessage);
void ReportStartupWarning(const std::string& strMessage);

/** Start-up step 2: the option globals and the interactions between options,
 *  each a soft-set, so a value the user gave is kept and an earlier interaction
 *  wins over a later one. Start-up thread only. */
void ApplyOptionInteractions();

/** Start-up step 8's rescan of pwalletMain from -rescan or the wallet's best-block
 *  record; a rescan stopped by a block that cannot be read is reported as a
 *  start-up warning. Start-up thread only; takes cs_main, then the wallet lock. */
void RescanWallet();

/** Start-up step 3: the flags, the connection time-out and the fee options into
 *  their globals. False (after the error message) for a fee text that is not an
 *  amount; a very high -paytxfee only warns. fServer keeps its value unless
 *  "-server" is given (quorvaned serves RPC by default). Start-up thread only. */
bool ReadFlagsAndFees();

/** The ports and counts among the options ("-port", "-rpcport",
 *  "-maxconnections", the peer buffer sizes) are whole numbers within their
 *  ranges; false after an error message naming the option and its text. */
bool CheckNumericOptions();

/** The start-up sequence, from parsed options to running threads; once per
 *  process, on the front end's thread, after SetUpProcessDefaults and after its
 *  handlers are connected. True
 *  when the node runs. False when start-up failed or a diagnostic option asked
 *  for a print-and-stop run; whatever start-up had begun after taking the data
 *  directory (threads, databases, the wallet) is stopped and closed before it
 *  returns false, so the caller does not call Shutdown. An exception of the file
 *  system or a database is reported as a start-up error naming what failed.
 *  "-loadblock" imports, closes the databases and ends the process with status
 *  0, or 1 when the import was stopped by a failure (ShutdownForFailure). */
bool AppInit2();

/** The orderly stop: stops the RPC server and the network (the staking thread
 *  with it), flushes and closes the databases, removes the pid file, then
 *  unregisters, clears and deletes pwalletMain and logs "Quorvane exited". The
 *  first caller does the stop; a later or concurrent caller waits until it is
 *  done and then returns. The argument is ignored. Call with no lock held and
 *  not from an RPC or network thread. */
void Shutdown(void* parg);

/** The node's options, one "\n"-ended line each, grouped under the headings
 *  "Options:", "Block creation options:" and the SSL options. Headings and
 *  descriptions pass through the translation signal; the option column does not
 *  and keeps its width. Reads no option and changes no state. */
std::string HelpMessage();

#endif // QUORVANE_INIT_H
