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
#include <sys/stat.h>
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
//
// An import file comes from outside and may be made to look like records
// everywhere: a magic and a size every eight bytes, sizes that claim more than
// the file holds, counts that claim more than the record holds. So the file is
// read forward once, into a buffer that keeps only what the current search and
// record need; a record is walked as a block before anything is built, which
// costs the bytes it looks at, never the size it claims; what is not a block
// is counted, not logged; and the log lines of refused blocks are limited.

namespace {

// Bytes searched at a time while looking for the next record.
const size_t IMPORT_SCAN_WINDOW = 65536;
// The magic, the size and at least one byte of block.
const size_t MIN_IMPORT_RECORD = 9;
// Bytes read from the file at a time, at least, and past an end already seen.
const size_t IMPORT_READ_CHUNK = 262144;
const size_t IMPORT_PROBE_SIZE = 4096;
// Log lines the records of one import may write before their lines are
// counted instead, and the lines each accepted block adds to that: a refused
// record writes two or three, an accepted one about as many.
const int IMPORT_LOG_LINES = 200;
const int IMPORT_LOG_LINES_PER_BLOCK = 16;
// Bytes that the walks of refused records may look at beyond the file's own
// size (times IMPORT_WALK_FACTOR) before a refused record is skipped as far
// as its walk went instead of searched again right behind its magic. An honest
// file never comes near; a file of records nested in each other's bytes, each
// walked almost whole and then refused, would otherwise cost the square of its
// size.
const uint64_t IMPORT_WALK_ALLOWANCE = 64 * 1024 * 1024;
const uint64_t IMPORT_WALK_FACTOR = 8;

// A read error of the import file, which ends the import.
struct ImportReadError : public std::ios_base::failure {
    explicit ImportReadError(const char* psz) : std::ios_base::failure(psz) {}
};

// The import file as a sequence of bytes read forward only, of which those
// from nBegin on are kept in memory.
class CImportFile
{
public:
    explicit CImportFile(FILE* fileIn) : file(fileIn)
    {
        // A regular file tells its size, so a record that claims more than the
        // file holds is skipped without reading it; for anything else the
        // reads find the end.
        struct stat st;
        const int fd = fileno(file);
        if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) nStatSize = static_cast<uint64_t>(st.st_size);
    }

    /** Makes the bytes up to nEnd available, as far as the file has them, and
     *  returns the end of what is available. A file whose size is not known is
     *  asked again whenever more is wanted than it gave (a few bytes at a time
     *  once its end was seen), so a device that fails at its end is noticed.
     *  Throws ImportReadError on a read error. */
    uint64_t Fill(uint64_t nEnd)
    {
        while (End() < nEnd && End() < nStatSize) {
            size_t nWant = static_cast<size_t>(std::max<uint64_t>(nEnd - End(), IMPORT_READ_CHUNK));
            if (End() >= nEndSeen) nWant = IMPORT_PROBE_SIZE;
            const size_t nHave = vchBuffer.size();
            vchBuffer.resize(nHave + nWant);
            clearerr(file);
            const size_t nRead = std::fread(vchBuffer.data() + nHave, 1, nWant, file);
            vchBuffer.resize(nHave + nRead);
            if (nRead < nWant) {
                if (std::ferror(file)) throw ImportReadError("read error in the import file");
                nEndSeen = End();
                break;
            }
        }
        return std::min(nEnd, End());
    }

    /** The file's size as far as known: from the file system, or where a read
     *  found the end, or unlimited before either. */
    uint64_t KnownSize() const { return std::min(nStatSize, nEndSeen); }

    /** Drops the bytes before nPos, which no later access goes below. The
     *  buffer moves only when more of it is dropped than kept, so each byte is
     *  moved about once. */
    void Forget(uint64_t nPos)
    {
        const size_t nDrop = static_cast<size_t>(std::min(nPos, End()) - nBegin);
        if (nDrop < IMPORT_SCAN_WINDOW || nDrop < vchBuffer.size() - nDrop) return;
        vchBuffer.erase(vchBuffer.begin(), vchBuffer.begin() + static_cast<std::ptrdiff_t>(nDrop));
        nBegin += nDrop;
    }

    /** The byte at nPos, which must lie between the last Forget and the end of
     *  the last Fill. */
    const char* At(uint64_t nPos) const { return vchBuffer.data() + (nPos - nBegin); }

private:
    FILE* file;
    std::vector<char> vchBuffer;
    uint64_t nBegin = 0; // file offset of vchBuffer[0]
    uint64_t nStatSize = std::numeric_limits<uint64_t>::max();
    uint64_t nEndSeen = std::numeric_limits<uint64_t>::max();

    uint64_t End() const { return nBegin + vchBuffer.size(); }
};

// Walks the bytes of one record, [nPos, nEnd) of the import file, as the disk
// form of a block (header, transactions, signature), without building it:
// whether a whole block lies there, for the price of the bytes looked at. The
// walk reads each length and count as the block's decoder does and refuses
// exactly what would make that decoder fail: a length past the record's end,
// or above MAX_SIZE. A false record thus costs no allocation and no exception,
// and the decoder is only handed bytes it reads whole.
class CBlockRecordWalk
{
public:
    CBlockRecordWalk(CImportFile& fileIn, uint64_t nPosIn, uint64_t nEndIn)
        : file(fileIn), nStart(nPosIn), nPos(nPosIn), nEnd(nEndIn)
    {
    }

    /** Whether a whole block begins the record; it then takes Walked() bytes.
     *  Throws ImportReadError on a read error. */
    bool HoldsBlock()
    {
        uint64_t nTransactions = 0;
        if (!Skip(80) || !ReadCount(nTransactions)) return false;
        for (uint64_t i = 0; i < nTransactions; i++)
            if (!Transaction()) return false;
        return Bytes(); // the block signature
    }

    /** Bytes walked: the block's size after a whole block, else how far the
     *  walk got. */
    uint64_t Walked() const { return nPos - nStart; }
    /** Whether the file ended before the record did. */
    bool Truncated() const { return fTruncated; }

private:
    CImportFile& file;
    const uint64_t nStart;
    uint64_t nPos;
    const uint64_t nEnd;
    bool fTruncated = false;

    bool Skip(uint64_t nBytes)
    {
        if (nBytes > nEnd - nPos) return false;
        if (file.Fill(nPos + nBytes) < nPos + nBytes) {
            fTruncated = true;
            return false;
        }
        nPos += nBytes;
        return true;
    }

    // A compact size (serialize.h), in any of its forms.
    bool ReadCount(uint64_t& nRet)
    {
        if (!Skip(1)) return false;
        const unsigned char chSize = static_cast<unsigned char>(*file.At(nPos - 1));
        const unsigned int nWidth = chSize < 253 ? 0 : chSize == 253 ? 2 : chSize == 254 ? 4 : 8;
        if (!Skip(nWidth)) return false;
        nRet = chSize;
        if (nWidth > 0) {
            const unsigned char* pch = reinterpret_cast<const unsigned char*>(file.At(nPos - nWidth));
            nRet = 0;
            for (unsigned int i = 0; i < nWidth; i++) nRet |= static_cast<uint64_t>(pch[i]) << (8 * i);
        }
        return nRet <= MAX_SIZE;
    }

    // A byte vector or script: its length and its bytes.
    bool Bytes()
    {
        uint64_t nLength = 0;
        return ReadCount(nLength) && Skip(nLength);
    }

    // Version and time; the inputs (previous output, script, sequence); the
    // outputs (value, script); lock time.
    bool Transaction()
    {
        uint64_t nCount = 0;
        if (!Skip(8) || !ReadCount(nCount)) return false;
        for (uint64_t i = 0; i < nCount; i++)
            if (!Skip(36) || !Bytes() || !Skip(4)) return false;
        if (!ReadCount(nCount)) return false;
        for (uint64_t i = 0; i < nCount; i++)
            if (!Skip(8) || !Bytes()) return false;
        return Skip(4);
    }
};

// The log limit of an import's records: IMPORT_LOG_LINES lines, and more for
// each accepted block; the lines beyond are counted.
struct CImportLogLimit final : public CLogLineLimit {
    int nAllowed = IMPORT_LOG_LINES;
    int nLeftOut = 0;

    bool TakeLogLine() override
    {
        if (nAllowed > 0) {
            nAllowed--;
            return true;
        }
        nLeftOut++;
        return false;
    }
};

// What one import has done so far.
struct ImportProgress {
    uint64_t nPos = 0;          // where the next search or record starts
    int nLoaded = 0;            // blocks accepted
    int nRecordsSkipped = 0;    // records found but not imported
    uint64_t nBytesSkipped = 0; // bytes that belong to no imported record
    uint64_t nWalked = 0;       // bytes the walks of refused records looked at
    CImportLogLimit logLimit;
};

// Moves progress.nPos just past the next network magic, searching windows of
// IMPORT_SCAN_WINDOW bytes: a window shorter than a record ends the search, and
// a magic that starts in the last three bytes of a window is found whole by the
// next one, which starts there. False at the end of the file or on a stop
// request; throws ImportReadError on a read error.
bool FindNextMagic(CImportFile& file, ImportProgress& progress)
{
    const char* pchMagic = reinterpret_cast<const char*>(pchMessageStart);
    while (!fRequestShutdown) {
        file.Forget(progress.nPos);
        const uint64_t nRead = file.Fill(progress.nPos + IMPORT_SCAN_WINDOW) - progress.nPos;
        if (nRead < MIN_IMPORT_RECORD) {
            progress.nBytesSkipped += nRead;
            return false;
        }
        const char* pchBegin = file.At(progress.nPos);
        const char* pchEnd = pchBegin + nRead;
        const char* pchFound = std::search(pchBegin, pchEnd, pchMagic, pchMagic + sizeof(pchMessageStart));
        if (pchFound != pchEnd) {
            const uint64_t nOffset = static_cast<uint64_t>(pchFound - pchBegin);
            progress.nBytesSkipped += nOffset;
            progress.nPos += nOffset + sizeof(pchMessageStart);
            return true;
        }
        const uint64_t nAdvance = nRead - (sizeof(pchMessageStart) - 1);
        progress.nBytesSkipped += nAdvance;
        progress.nPos += nAdvance;
    }
    return false;
}

// Counts the record whose size field lies at progress.nPos as skipped, its walk
// having looked at nWalked bytes of it. The next search starts right behind its
// magic, or, once the walks of refused records have looked at more than their
// allowance, behind what its own walk looked at, so that no byte is walked
// again and again.
void SkipRecord(const CImportFile& file, ImportProgress& progress, uint64_t nWalked)
{
    progress.nRecordsSkipped++;
    progress.nBytesSkipped += sizeof(pchMessageStart);
    progress.nWalked += nWalked;
    const uint64_t nSize = file.KnownSize() == std::numeric_limits<uint64_t>::max() ? progress.nPos : file.KnownSize();
    if (nWalked > 0 && progress.nWalked > IMPORT_WALK_ALLOWANCE + IMPORT_WALK_FACTOR * nSize) {
        const uint64_t nJump = sizeof(uint32_t) + nWalked;
        progress.nBytesSkipped += nJump;
        progress.nPos += nJump;
    }
}

// Imports the record whose size field lies at progress.nPos, or counts it as
// skipped. False when the file ends inside the size field; throws
// ImportReadError on a read error.
bool ImportRecordAt(CImportFile& file, ImportProgress& progress)
{
    const uint64_t nSizeEnd = file.Fill(progress.nPos + sizeof(uint32_t));
    if (nSizeEnd < progress.nPos + sizeof(uint32_t)) {
        progress.nRecordsSkipped++;
        progress.nBytesSkipped += sizeof(pchMessageStart) + (nSizeEnd - progress.nPos);
        progress.nPos = nSizeEnd;
        return false;
    }
    const unsigned char* pchSize = reinterpret_cast<const unsigned char*>(file.At(progress.nPos));
    const uint32_t nSize = static_cast<uint32_t>(pchSize[0]) | (static_cast<uint32_t>(pchSize[1]) << 8) |
                           (static_cast<uint32_t>(pchSize[2]) << 16) | (static_cast<uint32_t>(pchSize[3]) << 24);
    const uint64_t nRecordEnd = progress.nPos + sizeof(uint32_t) + nSize;
    // A record that would end past the end of the file is not read: the search
    // goes on behind its magic, where a cut-off record may be followed by whole
    // ones.
    if (nSize == 0 || nSize > MAX_BLOCK_SIZE || nRecordEnd > file.KnownSize()) {
        SkipRecord(file, progress, 0);
        return true;
    }

    const uint64_t nBlockStart = progress.nPos + sizeof(uint32_t);
    CBlockRecordWalk walk(file, nBlockStart, nRecordEnd);
    if (!walk.HoldsBlock()) {
        // A record cut off by the end of the file is not held against the
        // allowance; the search goes on behind its magic.
        SkipRecord(file, progress, walk.Truncated() ? 0 : walk.Walked());
        return true;
    }
    // A file whose size was not known may still end inside the record, after
    // the block: the record is cut off all the same, as it would be in a file
    // whose size was known.
    if (file.Fill(nRecordEnd) < nRecordEnd) {
        SkipRecord(file, progress, 0);
        return true;
    }
    // The walk has checked every length against the bytes present: decoding
    // copies the block's own bytes, not its claimed size, and cannot fail but
    // through a fault of this program.
    CBlock block;
    {
        const char* pchBlock = file.At(nBlockStart);
        CPlainDataStream ssBlock(pchBlock, pchBlock + walk.Walked(), SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssBlock >> block;
    }
    if (ProcessBlock(nullptr, &block)) {
        progress.nLoaded++;
        progress.logLimit.nAllowed += IMPORT_LOG_LINES_PER_BLOCK;
        progress.nPos = nRecordEnd;
    } else {
        SkipRecord(file, progress, walk.Walked());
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
            CLogLimitScope logLimit(&progress.logLimit);
            if (blkdat.isOpen()) {
                CImportFile file(blkdat.handle());
                while (!fRequestShutdown) {
                    if (!FindNextMagic(file, progress)) break;
                    if (!ImportRecordAt(file, progress)) break;
                }
            }
        } catch (const std::exception&) {
            OutputDebugStringF("%s() : Deserialize or I/O error caught during load\n", "bool LoadExternalBlockFile(FILE *)");
        }
    }
    if (progress.nRecordsSkipped > 0 || progress.nBytesSkipped > 0)
        OutputDebugStringF("LoadExternalBlockFile() : skipped %llu bytes and %i records that were not imported\n",
                           static_cast<unsigned long long>(progress.nBytesSkipped), progress.nRecordsSkipped);
    if (progress.logLimit.nLeftOut > 0)
        OutputDebugStringF("LoadExternalBlockFile() : left out %i log lines of refused records\n", progress.logLimit.nLeftOut);
    const long long nElapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - timeStart).count();
    OutputDebugStringF("Loaded %i blocks from external file in %lldms\n", progress.nLoaded, nElapsed);
    return progress.nLoaded > 0;
}
