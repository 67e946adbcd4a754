// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_DB_H
#define QUORVANE_DB_H

// Files of the node's data directory. The peer address file, peers.dat, keeps
// the address manager across restarts.

#include <boost/filesystem/path.hpp>

class CAddrMan;

/** peers.dat in the network-specific data directory: the network magic, the
 *  address manager's body and a double SHA-256 of everything before it. Writes
 *  go to a temporary file that is synced and renamed over the old one, so a
 *  reader never sees half a file. Neither operation throws. */
class CAddrDB
{
private:
    boost::filesystem::path pathPeersFile;

public:
    /** Names the file in the current data directory. */
    CAddrDB();

    /** Replaces the file with the whole book. False, logged, when the temporary
     *  file cannot be opened, written, flushed or renamed into place; the old
     *  file then stays as it was (a temporary file may be left behind). */
    bool Write(const CAddrMan& addr);

    /** Loads the file into addr. False, logged, for a missing or unreadable
     *  file, a checksum mismatch, another network's magic or a body that breaks
     *  the book's rules; addr is then unchanged or, if the body was at fault,
     *  empty. */
    bool Read(CAddrMan& addr);
};

#endif // QUORVANE_DB_H
