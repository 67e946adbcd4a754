// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_RPCDUMP_H
#define QUORVANE_RPCDUMP_H

// The text forms of the wallet dump file: its time stamps and its escaped
// labels, and the guard that keeps a dump off the node's own files.

#include "json.h"

#include <cstdint>
#include <string>

/** Seconds since 1970 as "%Y-%m-%dT%H:%M:%SZ" in UTC. */
std::string EncodeDumpTime(int64_t nTime);
/** A time in one of the five dump-file forms, read as UTC; 9223372036854 for
 *  text that none of them reads whole. */
int64_t DecodeDumpTime(const std::string& str);
/** The label with '%', bytes up to 32 and bytes from 128 as "%xx". */
std::string EncodeDumpString(const std::string& str);
/** Undoes EncodeDumpString; a '%' without two characters after it stays. */
std::string DecodeDumpString(const std::string& str);
/** Whether strPath names (or would create) the main wallet's file or the
 *  temporary names of its rewrite and salvage, the configuration, log, pid,
 *  lock or peer file, the database environment's error file "db.log", a block
 *  file, or a file in the database environment or the block index: a dump or a
 *  backup must never replace those. The wallet's files count when pwalletMain
 *  is set. */
bool IsNodeFilePath(const std::string& strPath);
/** A file name parameter; throws error -8 for one holding a NUL, which the
 *  file system would cut there and so name another file. */
std::string FileNameFromValue(const json::Value& value);

class CKeyID;
class CScript;

/** Adds an output script the wallet watches but cannot spend, with the label
 *  of its key id; with fRescan it first notes the rescan of the whole chain
 *  the caller then makes (CWallet::NoteRescanOwed). Needs cs_main and the
 *  wallet lock; a script the wallet owns already, or a failed write, raises
 *  the command's JSON error (-4). */
void ImportScript(const CScript& script, const std::string& strLabel, const CKeyID& keyID, bool fRescan);

#endif // QUORVANE_RPCDUMP_H
