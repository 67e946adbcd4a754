// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "blockfile.h"

#include "init.h"
#include "main.h"
#include "protocol.h"
#include "serialize.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <boost/filesystem.hpp>

#include <cerrno>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace {

// The file appends go to; only AppendBlockFile and ResetAppendBlockFile touch it,
// under the block writers' lock.
unsigned int nCurrentBlockFile = 1;

boost::filesystem::path BlockFilePath(unsigned int nFile)
{
    return GetDataDir(true) / strprintf("blk%04u.dat", nFile);
}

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

void ResetAppendBlockFile() { nCurrentBlockFile = 1; }

bool WriteBlockToDisk(const CBlock& block, unsigned int& nFileRet, unsigned int& nBlockPosRet)
{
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
    if (!fReadTransactions) {
        block = pindex->GetBlockHeader();
        return true;
    }
    if (!ReadBlockFromDisk(block, pindex->nFile, pindex->nBlockPos, true)) return false;
    if (block.GetHash() != pindex->GetBlockHash()) return error("CBlock::ReadFromDisk() : GetHash() doesn't match index");
    return true;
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

bool HasEnoughDiskSpace(uint64_t nFreeBytes, uint64_t nAdditionalBytes)
{
    return nFreeBytes >= MIN_DISK_SPACE && nFreeBytes - MIN_DISK_SPACE >= nAdditionalBytes;
}

bool CheckDiskSpace(uint64_t nAdditionalBytes)
{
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
    StartShutdown();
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
