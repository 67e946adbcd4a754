// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "blockfile.h"

#include "init.h"
#include "loglimit.h"
#include "main.h"
#include "protocol.h"
#include "serialize.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <vector>
#include <unistd.h>

namespace {

// The file appends go to; only AppendBlockFile and ResetAppendBlockFile touch it,
// under the block writers' lock.
unsigned int nCurrentBlockFile = 1;

} // namespace

boost::filesystem::path BlockFilePath(unsigned int nFile)
{
    return GetDataDir(true) / strprintf("blk%04u.dat", nFile);
}

namespace {

// Cuts a failed append back to where its record started, so the next record
// follows the last whole one. The handle is closed first: bytes still buffered
// in it would otherwise land behind the cut when it closes. Best effort: the
// import skips whatever is left.
void CutPartialRecord(CAutoFile& fileout, unsigned int nFile, long nRecordStart)
{
    fileout.close();
    if (truncate(BlockFilePath(nFile).string().c_str(), nRecordStart) != 0)
        OutputDebugStringF("CBlock::WriteToDisk() : could not remove partial record: %s\n", std::strerror(errno));
}

} // namespace

FILE* OpenBlockFile(unsigned int nFile, unsigned int nBlockPos, const char* pszMode)
{
    if (nFile == 0 || nFile == std::numeric_limits<uint32_t>::max()) return nullptr;
    FILE* file = std::fopen(BlockFilePath(nFile).string().c_str(), pszMode);
    if (file == nullptr) return nullptr;
    if (nBlockPos != 0 && !std::strchr(pszMode, 'a') && !std::strchr(pszMode, 'w')) {
        if (std::fseek(file, nBlockPos, SEEK_SET) != 0) {
            std::fclose(file);
            return nullptr;
        }
    }
    return file;
}

FILE* AppendBlockFile(unsigned int& nFileRet)
{
    AssertLockHeld(cs_main);
    nFileRet = 0;
    for (;;) {
        FILE* file = OpenBlockFile(nCurrentBlockFile, 0, "ab");
        if (file == nullptr) return nullptr;
        if (std::fseek(file, 0, SEEK_END) != 0) {
            std::fclose(file);
            return nullptr;
        }
        const long nLength = std::ftell(file);
        if (nLength >= 0 && static_cast<uint64_t>(nLength) < MAX_BLOCKFILE_SIZE) {
            nFileRet = nCurrentBlockFile;
            return file;
        }
        std::fclose(file);
        if (nLength < 0) return nullptr;
        nCurrentBlockFile++;
    }
}

void ResetAppendBlockFile()
{
    HOLD_LOCK(cs_main);
    nCurrentBlockFile = 1;
}

bool WriteBlockToDisk(const CBlock& block, unsigned int& nFileRet, unsigned int& nBlockPosRet)
{
    AssertLockHeld(cs_main);
    // What fails here is this node's own file, whoever sent the block: no
    // peer's log limit holds the lines back.
    CLogLimitScope noLimit(nullptr);
    // Syncing every block of the initial download would cost more than the
    // blocks the network can send again; every 500th height bounds the loss.
    const bool fCommit = !IsInitialBlockDownload() || (nBestHeight + 1) % 500 == 0;

    unsigned int nFile = 0;
    FILE* file = AppendBlockFile(nFile);
    if (file == nullptr) return error("CBlock::WriteToDisk() : AppendBlockFile failed");
    CAutoFile fileout(file, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);

    const long nRecordStart = std::ftell(file);
    if (nRecordStart < 0) return error("CBlock::WriteToDisk() : ftell failed");
    const uint64_t nSize = GetSerializeSize(block, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    // Positions are 32-bit in the index: a record that would end beyond them
    // could never be found again.
    if (static_cast<uint64_t>(nRecordStart) + BLOCKFILE_RECORD_HEADER_SIZE + nSize > std::numeric_limits<uint32_t>::max())
        return error("CBlock::WriteToDisk() : block file position out of range");

    long nBlockPos = -1;
    try {
        fileout.write(reinterpret_cast<const char*>(pchMessageStart), sizeof(pchMessageStart));
        fileout << static_cast<uint32_t>(nSize);
        nBlockPos = std::ftell(file);
        if (nBlockPos < 0) {
            CutPartialRecord(fileout, nFile, nRecordStart);
            return error("CBlock::WriteToDisk() : ftell failed");
        }
        fileout << block;
        if (std::fflush(file) != 0) throw std::ios_base::failure("fflush failed");
        if (fCommit && fsync(fileno(file)) != 0) throw std::ios_base::failure("fsync failed");
    } catch (const std::exception& e) {
        CutPartialRecord(fileout, nFile, nRecordStart);
        return error("CBlock::WriteToDisk() : write failed: %s", e.what());
    }
    if (std::fclose(fileout.detach()) != 0) {
        CutPartialRecord(fileout, nFile, nRecordStart);
        return error("CBlock::WriteToDisk() : close failed");
    }
    nFileRet = nFile;
    nBlockPosRet = static_cast<unsigned int>(nBlockPos);
    return true;
}

bool ReadBlockFromDisk(CBlock& block, unsigned int nFile, unsigned int nBlockPos, bool fReadTransactions)
{
    block.SetNull();
    CAutoFile filein(OpenBlockFile(nFile, nBlockPos, "rb"), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    if (!filein.isOpen()) return error("CBlock::ReadFromDisk() : OpenBlockFile failed");
    if (!fReadTransactions) filein.setType(filein.type() | SERTYPE_HEADER_ONLY);
    try {
        filein >> block;
    } catch (const std::exception&) {
        block.SetNull();
        return error("%s() : deserialize or I/O error", "bool CBlock::ReadFromDisk(unsigned int, unsigned int, bool)");
    }
    if (fReadTransactions && block.IsProofOfWork() && !CheckProofOfWork(block.GetHash(), block.nBits)) {
        block.SetNull();
        return error("CBlock::ReadFromDisk() : errors in block header");
    }
    return true;
}

bool ReadBlockFromDisk(CBlock& block, const CBlockIndex* pindex, bool fReadTransactions)
{
    AssertLockHeld(cs_main);
    if (!fReadTransactions) {
        block = pindex->GetBlockHeader();
        return true;
    }
    if (!ReadBlockFromDisk(block, pindex->nFile, pindex->nBlockPos, true)) return false;
    if (block.GetHash() != pindex->GetBlockHash()) return error("CBlock::ReadFromDisk() : GetHash() doesn't match index");
    return true;
}

bool ReadBlockRecordSize(const CBlockIndex* pindex, unsigned int& nSizeRet)
{
    if (pindex->nBlockPos < BLOCKFILE_RECORD_HEADER_SIZE) return false;
    FILE* file = OpenBlockFile(pindex->nFile, pindex->nBlockPos - sizeof(uint32_t), "rb");
    if (file == nullptr) return false;
    unsigned char pchSize[sizeof(uint32_t)];
    const bool fRead = std::fread(pchSize, 1, sizeof(pchSize), file) == sizeof(pchSize);
    std::fclose(file);
    if (!fRead) return false;
    nSizeRet = static_cast<unsigned int>(pchSize[0]) | static_cast<unsigned int>(pchSize[1]) << 8 |
               static_cast<unsigned int>(pchSize[2]) << 16 | static_cast<unsigned int>(pchSize[3]) << 24;
    return nSizeRet > 0 && nSizeRet <= MAX_BLOCK_SIZE;
}

bool ReadTransactionFromDisk(CTransaction& tx, const CDiskTxPos& pos, FILE** pfileRet)
{
    const unsigned int nTxPos = pos.nTxPos;
    CAutoFile filein(OpenBlockFile(pos.nFile, 0, pfileRet ? "rb+" : "rb"), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    if (!filein.isOpen()) return error("CTransaction::ReadFromDisk() : OpenBlockFile failed");
    if (std::fseek(filein.handle(), nTxPos, SEEK_SET) != 0) return error("CTransaction::ReadFromDisk() : fseek failed");
    try {
        filein >> tx;
    } catch (const std::exception&) {
        tx.SetNull();
        return error("%s() : deserialize or I/O error", "bool CTransaction::ReadFromDisk(CDiskTxPos, FILE **)");
    }
    if (pfileRet) {
        if (std::fseek(filein.handle(), nTxPos, SEEK_SET) != 0) return error("CTransaction::ReadFromDisk() : second fseek failed");
        *pfileRet = filein.detach();
    }
    return true;
}

std::vector<boost::filesystem::path> BlockFilePaths()
{
    std::vector<boost::filesystem::path> vPaths;
    for (unsigned int nFile = 1;; nFile++) {
        const boost::filesystem::path path = BlockFilePath(nFile);
        boost::system::error_code ec;
        if (!boost::filesystem::exists(path, ec)) break;
        vPaths.push_back(path);
    }
    return vPaths;
}

bool BlockFilesHoldBlocks()
{
    for (const boost::filesystem::path& path : BlockFilePaths()) {
        // A file whose size cannot be read is no proof that it holds nothing.
        boost::system::error_code ec;
        const uintmax_t nSize = boost::filesystem::file_size(path, ec);
        if (ec || nSize > 0) return true;
    }
    return false;
}

bool HasEnoughDiskSpace(uint64_t nFreeBytes, uint64_t nAdditionalBytes)
{
    return nFreeBytes >= MIN_DISK_SPACE && nFreeBytes - MIN_DISK_SPACE >= nAdditionalBytes;
}

bool CheckDiskSpace(uint64_t nAdditionalBytes)
{
    CLogLimitScope noLimit(nullptr); // as for WriteBlockToDisk
    uint64_t nFreeBytes = 0;
    try {
        nFreeBytes = boost::filesystem::space(GetDataDir(true)).available;
    } catch (const boost::filesystem::filesystem_error& e) {
        // Unknown free space is treated as none: writing blindly could fill the
        // volume under the block files and the index database.
        error("CheckDiskSpace() : %s", e.what());
    }
    if (HasEnoughDiskSpace(nFreeBytes, nAdditionalBytes)) return true;

    fShutdown = true;
    const std::string strMessage = _("Warning: Disk space is low!");
    SetMiscWarning(strMessage);
    OutputDebugStringF("*** %s\n", strMessage.c_str());
    uiInterface.ThreadSafeMessageBox(strMessage, "Quorvane", CClientUIInterface::MSG_OK | CClientUIInterface::MSG_WARNING | CClientUIInterface::MSG_MODAL);
    StartShutdownForFailure();
    return false;
}

// The record methods forward to the free functions above.

bool CBlock::WriteToDisk(unsigned int& nFileRet, unsigned int& nBlockPosRet)
{
    return WriteBlockToDisk(*this, nFileRet, nBlockPosRet);
}

bool CBlock::ReadFromDisk(unsigned int nFile, unsigned int nBlockPos, bool fReadTransactions)
{
    return ReadBlockFromDisk(*this, nFile, nBlockPos, fReadTransactions);
}

bool CBlock::ReadFromDisk(const CBlockIndex* pindex, bool fReadTransactions)
{
    return ReadBlockFromDisk(*this, pindex, fReadTransactions);
}

bool CTransaction::ReadFromDisk(CDiskTxPos pos, FILE** pfileRet)
{
    return ReadTransactionFromDisk(*this, pos, pfileRet);
}

// ---------------------------------------------------------------------------
// Import from external files.

namespace {

// Bytes read at a time while looking for the next record.
const size_t IMPORT_SCAN_WINDOW = 65536;
// The magic, the size and at least one byte of block.
const size_t MIN_IMPORT_RECORD = 9;

// Reads up to nSize bytes at nPos; the count read, or -1 on a seek or read error.
long ReadAt(FILE* file, uint64_t nPos, char* pch, size_t nSize)
{
    if (fseeko(file, static_cast<off_t>(nPos), SEEK_SET) != 0) return -1;
    const size_t nRead = std::fread(pch, 1, nSize, file);
    if (nRead < nSize && std::ferror(file)) return -1;
    return static_cast<long>(nRead);
}

// What one import has done so far, and its search window.
struct ImportProgress {
    std::vector<char> vchWindow = std::vector<char>(IMPORT_SCAN_WINDOW);
    uint64_t nPos = 0;          // where the next search or record starts
    int nLoaded = 0;            // blocks accepted
    int nRecordsSkipped = 0;    // records found but not imported
    uint64_t nBytesSkipped = 0; // bytes that belong to no imported record
};

// Moves progress.nPos just past the next network magic. False at the end of the
// file or on a stop request; throws std::ios_base::failure on a read error.
bool FindNextMagic(FILE* file, ImportProgress& progress)
{
    std::vector<char>& vchWindow = progress.vchWindow;
    const char* pchMagic = reinterpret_cast<const char*>(pchMessageStart);
    while (!fRequestShutdown) {
        const long nRead = ReadAt(file, progress.nPos, vchWindow.data(), vchWindow.size());
        if (nRead < 0) throw std::ios_base::failure("read error while searching the next record");
        if (static_cast<size_t>(nRead) < MIN_IMPORT_RECORD) {
            progress.nBytesSkipped += static_cast<uint64_t>(nRead);
            return false;
        }
        // A magic that starts in the last three bytes of the window is found
        // whole by the next window, which starts there.
        const char* pchBegin = vchWindow.data();
        const char* pchEnd = pchBegin + nRead;
        const char* pchFound = std::search(pchBegin, pchEnd, pchMagic, pchMagic + sizeof(pchMessageStart));
        if (pchFound != pchEnd) {
            const uint64_t nOffset = static_cast<uint64_t>(pchFound - pchBegin);
            progress.nBytesSkipped += nOffset;
            progress.nPos += nOffset + sizeof(pchMessageStart);
            return true;
        }
        const uint64_t nAdvance = static_cast<uint64_t>(nRead) - (sizeof(pchMessageStart) - 1);
        progress.nBytesSkipped += nAdvance;
        progress.nPos += nAdvance;
    }
    return false;
}

// Imports the record whose size field lies at progress.nPos, or counts it as
// skipped; the next search starts after the whole record when it was accepted
// and right behind its magic otherwise. False when the file ends inside the
// record; throws std::ios_base::failure on a read error.
bool ImportRecordAt(FILE* file, ImportProgress& progress)
{
    char pchSize[4];
    const long nSizeRead = ReadAt(file, progress.nPos, pchSize, sizeof(pchSize));
    if (nSizeRead < 0) throw std::ios_base::failure("read error in a record size");
    if (nSizeRead < static_cast<long>(sizeof(pchSize))) {
        progress.nRecordsSkipped++;
        progress.nBytesSkipped += sizeof(pchMessageStart) + static_cast<uint64_t>(nSizeRead);
        return false;
    }
    const unsigned char* pchSizeBytes = reinterpret_cast<const unsigned char*>(pchSize);
    const uint32_t nSize = static_cast<uint32_t>(pchSizeBytes[0]) | (static_cast<uint32_t>(pchSizeBytes[1]) << 8) |
                           (static_cast<uint32_t>(pchSizeBytes[2]) << 16) | (static_cast<uint32_t>(pchSizeBytes[3]) << 24);
    if (nSize == 0 || nSize > MAX_BLOCK_SIZE) {
        progress.nRecordsSkipped++;
        progress.nBytesSkipped += sizeof(pchMessageStart);
        return true;
    }

    std::vector<char> vchBlock(nSize);
    const long nRead = ReadAt(file, progress.nPos + sizeof(pchSize), vchBlock.data(), vchBlock.size());
    if (nRead < 0) throw std::ios_base::failure("read error in a block record");
    if (static_cast<size_t>(nRead) < vchBlock.size()) {
        progress.nRecordsSkipped++;
        progress.nBytesSkipped += sizeof(pchMessageStart) + sizeof(pchSize) + static_cast<uint64_t>(nRead);
        return false;
    }

    // Bytes that only look like a record are skipped: the search goes on
    // behind the magic.
    CBlock block;
    bool fDecoded = true;
    try {
        CPlainDataStream ssBlock(vchBlock, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssBlock >> block;
    } catch (const std::exception&) {
        fDecoded = false;
    }
    if (fDecoded && ProcessBlock(nullptr, &block)) {
        progress.nLoaded++;
        progress.nPos += sizeof(pchSize) + nSize;
    } else {
        progress.nRecordsSkipped++;
        progress.nBytesSkipped += sizeof(pchMessageStart);
    }
    return true;
}

} // namespace

bool LoadExternalBlockFile(FILE* fileIn)
{
    const std::chrono::steady_clock::time_point timeStart = std::chrono::steady_clock::now();
    ImportProgress progress;
    {
        HOLD_LOCK(cs_main);
        CAutoFile blkdat(fileIn, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        try {
            while (blkdat.isOpen() && !fRequestShutdown) {
                if (!FindNextMagic(blkdat.handle(), progress)) break;
                if (!ImportRecordAt(blkdat.handle(), progress)) break;
            }
        } catch (const std::exception&) {
            OutputDebugStringF("%s() : Deserialize or I/O error caught during load\n", "bool LoadExternalBlockFile(FILE *)");
        }
    }
    if (progress.nRecordsSkipped > 0 || progress.nBytesSkipped > 0)
        OutputDebugStringF("LoadExternalBlockFile() : skipped %llu bytes and %i records that were not imported\n",
                           static_cast<unsigned long long>(progress.nBytesSkipped), progress.nRecordsSkipped);
    const long long nElapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - timeStart).count();
    OutputDebugStringF("Loaded %i blocks from external file in %lldms\n", progress.nLoaded, nElapsed);
    return progress.nLoaded > 0;
}
