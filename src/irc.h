// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_IRC_H
#define QUORVANE_IRC_H

// Peer discovery over IRC: the node joins a channel under a nickname that
// encodes its IPv4 address and port, learns its public address from the
// server, and adds the members' encoded addresses to the address manager.
// Dormant: nothing in the node starts ThreadIRCSeed, and -irc is off by default.

#include "netbase.h"

#include <atomic>
#include <string>

/** Nicknames decoded into addresses so far. */
extern std::atomic<int> nGotIRCAddresses;

/** "u" and the Base58Check of the 4 IPv4 bytes and the big-endian port; empty
 *  for a service that is not IPv4. */
std::string EncodeAddress(const CService& addr);
/** The service of such a nickname (its first character is skipped); false when
 *  the rest is not a checked 6-byte Base58Check payload. */
bool DecodeAddress(std::string str, CService& addr);

/** Thread entry (argument not used). With -irc, and IPv4 not limited, and not
 *  (-connect without listening): connects to the IRC server endpoint (port
 *  6667), registers, joins the channel and feeds decoded member nicknames into
 *  the address manager, reconnecting with growing waits until shutdown. Every
 *  read and wait ends at shutdown; counted in no thread slot. */
void ThreadIRCSeed(void* parg);

#endif // QUORVANE_IRC_H
