// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_BLOCKFILE_H
#define QUORVANE_BLOCKFILE_H

// The flat block files "blk%04u.dat" in the network-specific data directory.
// Each block is one record: the network magic, the 32-bit size N of the block's
// disk form, then those N bytes. The index database keeps only positions: the
// file number and the offset of the block itself, 8 bytes into its record.
// Files are opened for each read or write and closed right after.
//
// The import of external files in the same record form (LoadExternalBlockFile,
// declared in main.h) lives here too: it searches each record by its magic in
// 65,536-byte windows, hands every whole block to ProcessBlock, skips damaged,
// refused and truncated records and logs how many bytes and records it skipped.
// It reads the file forward once, and what it costs in time and log grows with
// the file's size, however many records the file pretends to hold.

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <cstdio>
#include <vector>

class CBlock;
class CBlockIndex;
class CDiskTxPos;
class CTransaction;

/** A file takes no further records once its length reaches this. */
static const uint64_t MAX_BLOCKFILE_SIZE = 0x7D000000;
/** The free space the data directory's volume must keep. */
static const uint64_t MIN_DISK_SPACE = 52428800;
/** Bytes in front of each block in its record: the magic and the size. */
static const unsigned int BLOCKFILE_RECORD_HEADER_SIZE = 8;

/** Opens block file nFile with the fopen mode pszMode; for a reading mode (no 'a'
 *  or 'w') and nBlockPos not 0 it is positioned there. Null for the file numbers
 *  0 and 0xFFFFFFFF (no file), when the file cannot be opened or the seek fails.
 *  The caller owns and closes the handle. */
FILE* OpenBlockFile(unsigned int nFile, unsigned int nBlockPos, const char* pszMode);

/** The file that appends go to, opened with "ab" and positioned at its end, its
 *  number in nFileRet: the first file from the current one on that is shorter
 *  than MAX_BLOCKFILE_SIZE. Null (nFileRet 0) on failure. Needs cs_main, also
 *  at start-up. */
FILE* AppendBlockFile(unsigned int& nFileRet);

/** Makes the next append search from file 1 again; called when the block files
 *  have been deleted. Takes cs_main. */
void ResetAppendBlockFile();

/** CBlock::WriteToDisk: appends block as one record and returns its file number
 *  and block position. The record is forced to the storage device outside the
 *  initial download and whenever nBestHeight + 1 is a multiple of 500. Every
 *  write, the flush, the sync and the close are checked: on any failure the
 *  partial record is cut off again where the file allows it, an error is logged
 *  and false returned with the outputs untouched, so no caller indexes a record
 *  that is not whole. Needs cs_main, also at start-up. */
bool WriteBlockToDisk(const CBlock& block, unsigned int& nFileRet, unsigned int& nBlockPosRet);

/** CBlock::ReadFromDisk by position: resets block and reads the block at
 *  nBlockPos of file nFile, with fReadTransactions false only its header. A whole
 *  proof-of-work block must still meet its target. False, logged, when the file
 *  cannot be opened, the bytes there are not a whole block or the proof of work
 *  fails; block is then null. Any thread. */
bool ReadBlockFromDisk(CBlock& block, unsigned int nFile, unsigned int nBlockPos, bool fReadTransactions = true);

/** CBlock::ReadFromDisk by index entry: without transactions the header pindex
 *  holds (no file is read); with them the stored block, whose id must be the
 *  entry's hash. pindex must be in mapBlockIndex. Needs cs_main for pindex. */
bool ReadBlockFromDisk(CBlock& block, const CBlockIndex* pindex, bool fReadTransactions = true);

/** The size of the disk form of the block of pindex, from its record, without
 *  reading the block: what sending it will take. False when the record cannot
 *  be read or names no size a block can have. */
bool ReadBlockRecordSize(const CBlockIndex* pindex, unsigned int& nSizeRet);

/** CTransaction::ReadFromDisk by position. With pfileRet the file is opened
 *  "rb+", left positioned at the transaction and handed over in *pfileRet (the
 *  caller closes it); otherwise it is closed. False, logged, on a failure to
 *  open, seek or deserialize; *pfileRet is then untouched and a transaction
 *  that could not be read whole is reset to null. Any thread. */
bool ReadTransactionFromDisk(CTransaction& tx, const CDiskTxPos& pos, FILE** pfileRet = nullptr);

/** The path of block file nFile ("blk%04u.dat") in the network's data directory. */
boost::filesystem::path BlockFilePath(unsigned int nFile);

/** The block files blk0001.dat, blk0002.dat, ... of the network's data
 *  directory, up to the first number that has none. */
std::vector<boost::filesystem::path> BlockFilePaths();

/** Whether one of BlockFilePaths holds anything: blocks that a new chain must
 *  not be started behind. */
bool BlockFilesHoldBlocks();

/** Whether nFreeBytes leaves MIN_DISK_SPACE after nAdditionalBytes more, without
 *  the sum overflowing. */
bool HasEnoughDiskSpace(uint64_t nFreeBytes, uint64_t nAdditionalBytes);

/** True when the data directory's volume keeps MIN_DISK_SPACE free after
 *  nAdditionalBytes more. Otherwise, and when the free space cannot be read,
 *  stops the node: sets fShutdown, stores and logs the low-disk warning, shows it
 *  through uiInterface.ThreadSafeMessageBox, calls StartShutdown and returns
 *  false. Any thread. */
bool CheckDiskSpace(uint64_t nAdditionalBytes = 0);

#endif // QUORVANE_BLOCKFILE_H
