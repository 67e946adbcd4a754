// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "db.h"

#include "addrman.h"
#include "hash.h"
#include "protocol.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

// No file the writer makes comes near this (a full book is about 1.3 MB); a
// larger one is refused before it is read into memory.
const long MAX_PEERS_FILE_SIZE = MAX_SIZE;

} // namespace

CAddrDB::CAddrDB()
{
    pathPeersFile = GetDataDir() / "peers.dat";
}

bool CAddrDB::Write(const CAddrMan& addr)
{
    const unsigned int nRand = static_cast<unsigned int>(GetRand(0x10000));
    const std::string strTmp = strprintf("peers.dat.%04x", nRand);

    CDataStream ssPeers(STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssPeers.write(reinterpret_cast<const char*>(pchMessageStart), sizeof(pchMessageStart));
    ssPeers << addr;
    const uint256 hash = Hash(ssPeers.begin(), ssPeers.end());
    ssPeers << hash;

    const boost::filesystem::path pathTmp = GetDataDir() / strTmp;
    CAutoFile fileout(std::fopen(pathTmp.string().c_str(), "wb"), STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    if (!fileout.isOpen()) return error("CAddrman::Write() : open failed");
    try {
        fileout << ssPeers;
    } catch (const std::exception&) {
        return error("CAddrman::Write() : I/O error");
    }

    // A full disk may only show when the buffer is flushed or the file closed;
    // renaming such a file into place would replace good addresses with a
    // truncated file, so those results are checked too.
    FILE* file = fileout.detach();
    bool fWritten = std::fflush(file) == 0 && !std::ferror(file);
    FileCommit(file);
    fWritten = std::fclose(file) == 0 && fWritten;
    if (!fWritten) return error("CAddrman::Write() : I/O error");

    if (!RenameOver(pathTmp, pathPeersFile)) return error("CAddrman::Write() : Rename-into-place failed");
    return true;
}

bool CAddrDB::Read(CAddrMan& addr)
{
    CAutoFile filein(std::fopen(pathPeersFile.string().c_str(), "rb"), STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    if (!filein.isOpen()) return error("CAddrman::Read() : open failed");

    FILE* file = filein.handle();
    long nFileSize = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) nFileSize = std::ftell(file);
    if (nFileSize < 0 || std::fseek(file, 0, SEEK_SET) != 0)
        return error("CAddrman::Read() 2 : I/O error or stream data corrupted");
    if (nFileSize > MAX_PEERS_FILE_SIZE) return error("CAddrman::Read() : file too large");
    const long nDataSize = nFileSize > 32 ? nFileSize - 32 : 0;

    std::vector<unsigned char> vchData(static_cast<size_t>(nDataSize));
    uint256 hashIn;
    try {
        filein.read(reinterpret_cast<char*>(vchData.data()), vchData.size());
        filein >> hashIn;
    } catch (const std::exception&) {
        return error("CAddrman::Read() 2 : I/O error or stream data corrupted");
    }
    filein.close();

    CDataStream ssPeers(vchData, STREAM_TYPE_DISK, CLIENT_NUMERIC_VERSION);
    if (Hash(ssPeers.begin(), ssPeers.end()) != hashIn) return error("CAddrman::Read() : checksum mismatch; data corrupted");

    unsigned char pchMsgTmp[sizeof(pchMessageStart)];
    try {
        ssPeers.read(reinterpret_cast<char*>(pchMsgTmp), sizeof(pchMsgTmp));
        if (std::memcmp(pchMsgTmp, pchMessageStart, sizeof(pchMsgTmp)) != 0)
            return error("CAddrman::Read() : invalid network magic number");
        ssPeers >> addr;
    } catch (const std::exception&) {
        return error("CAddrman::Read() : I/O error or stream data corrupted");
    }
    return true;
}
