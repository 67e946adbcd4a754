// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Importing block records from external files: records found among garbage,
// across the search windows, behind damaged or refused records and before a
// truncated or unreadable end, with what is skipped reported.
//
// The block imported here is the main-network genesis block into an empty
// block tree, where it passes every check and is held as an orphan: an
// accepted block that needs no chain.

#include "main.h"

#include "protocol.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include "test/chain_fixture.h"
#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string Magic() { return std::string(reinterpret_cast<const char*>(pchMessageStart), sizeof(pchMessageStart)); }

std::string SizeField(uint32_t nSize)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << nSize;
    return ss.str();
}

std::string Record(const CBlock& block)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << block;
    return Magic() + SizeField(ss.size()) + ss.str();
}

std::string GenesisRecord() { return Record(GenesisBlockForTest(false)); }

// Bytes that hold no network magic.
std::string Garbage(size_t nSize) { return std::string(nSize, '\xab'); }

class ImportTest : public ::testing::Test
{
protected:
    std::unique_ptr<CTempDataDir> pDataDir;

    void SetUp() override
    {
        ResetChainState();
        pDataDir = std::make_unique<CTempDataDir>("import");
    }

    void TearDown() override
    {
        ResetChainState();
        pDataDir.reset();
    }

    FILE* FileOf(const std::string& strBytes)
    {
        const std::string strPath = (pDataDir->Path() / "import.dat").string();
        {
            std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
            file.write(strBytes.data(), strBytes.size());
        }
        return std::fopen(strPath.c_str(), "rb");
    }

    static bool Import(FILE* file, std::string& strLog)
    {
        bool fResult = false;
        strLog = CaptureLog([&] { fResult = LoadExternalBlockFile(file); });
        return fResult;
    }
};

std::string SkipLine(unsigned long long nBytes, int nRecords)
{
    return strprintf("LoadExternalBlockFile() : skipped %llu bytes and %i records that were not imported\n", nBytes, nRecords);
}

} // namespace

TEST_F(ImportTest, WholeRecordsAreFoundAndTheRestIsReported)
{
    const std::string strGenesis = GenesisRecord();
    const std::string strPartialMagic = Magic().substr(0, 3);
    struct Case {
        const char* pszName;
        std::string strFile;
        bool fLoaded;
        unsigned long long nBytesSkipped;
        int nRecordsSkipped;
    };
    const Case vCases[] = {
        {"empty file", "", false, 0, 0},
        {"shorter than a record", Magic() + SizeField(1), false, 8, 0},
        {"one record", strGenesis, true, 0, 0},
        {"garbage around the record", Garbage(100) + strGenesis + Garbage(50), true, 150, 0},
        {"partial magics in front", strPartialMagic + "x" + strPartialMagic + Garbage(20) + strGenesis, true, 27, 0},
        {"record of size 0 in front", Magic() + SizeField(0) + strGenesis, true, 8, 1},
        {"record above the size limit in front", Magic() + SizeField(10000001) + Garbage(40) + strGenesis, true, 48, 1},
        {"undecodable record in front", Magic() + SizeField(20) + Garbage(20) + strGenesis, true, 28, 1},
        {"refused record behind", strGenesis + strGenesis, true, strGenesis.size(), 1},
        {"truncated last record", strGenesis + Magic() + SizeField(100) + Garbage(20), true, 28, 1},
        {"truncated size field", strGenesis + Garbage(10) + Magic() + SizeField(100).substr(0, 2), true, 16, 1},
        {"magic across the first window", Garbage(65533) + strGenesis, true, 65533, 0},
        {"magic ending the first window", Garbage(65532) + strGenesis, true, 65532, 0},
        {"magic just past the first window", Garbage(65536) + strGenesis, true, 65536, 0},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.pszName);
        ResetChainState();
        std::string strLog;
        EXPECT_EQ(Import(FileOf(c.strFile), strLog), c.fLoaded) << strLog;
        EXPECT_EQ(mapOrphanBlocks.count(hashGenesisBlock), c.fLoaded ? 1u : 0u);
        EXPECT_NE(strLog.find(strprintf("Loaded %i blocks from external file in ", c.fLoaded ? 1 : 0)), std::string::npos)
            << strLog;
        if (c.nBytesSkipped || c.nRecordsSkipped)
            EXPECT_NE(strLog.find(SkipLine(c.nBytesSkipped, c.nRecordsSkipped)), std::string::npos) << strLog;
        else
            EXPECT_EQ(strLog.find("LoadExternalBlockFile() : skipped"), std::string::npos) << strLog;
    }
}

namespace {

// A read-only stream over strBytes whose device breaks down after the first
// pass: the first read at the end reports the end, every later one fails.
struct FailingSource {
    std::string strBytes;
    off64_t nPos = 0;
    bool fEndSeen = false;
};

ssize_t FailingRead(void* pCookie, char* pch, size_t nSize)
{
    FailingSource* pSource = static_cast<FailingSource*>(pCookie);
    if (pSource->nPos >= static_cast<off64_t>(pSource->strBytes.size())) {
        if (!pSource->fEndSeen) {
            pSource->fEndSeen = true;
            return 0;
        }
        errno = EIO;
        return -1;
    }
    const size_t nAvail = pSource->strBytes.size() - static_cast<size_t>(pSource->nPos);
    const size_t nRead = std::min(nSize, nAvail);
    std::memcpy(pch, pSource->strBytes.data() + pSource->nPos, nRead);
    pSource->nPos += nRead;
    return static_cast<ssize_t>(nRead);
}

int FailingSeek(void* pCookie, off64_t* pnOffset, int nWhence)
{
    FailingSource* pSource = static_cast<FailingSource*>(pCookie);
    if (nWhence == SEEK_SET)
        pSource->nPos = *pnOffset;
    else if (nWhence == SEEK_CUR)
        pSource->nPos += *pnOffset;
    else
        pSource->nPos = static_cast<off64_t>(pSource->strBytes.size()) + *pnOffset;
    *pnOffset = pSource->nPos;
    return 0;
}

int CloseSource(void*) { return 0; }

} // namespace

TEST_F(ImportTest, ReadErrorKeepsTheBlocksAlreadyAccepted)
{
    FailingSource source;
    source.strBytes = GenesisRecord() + Garbage(16);
    cookie_io_functions_t functions = {FailingRead, nullptr, FailingSeek, CloseSource};
    FILE* file = fopencookie(&source, "rb", functions);
    ASSERT_NE(file, nullptr);
    // Unbuffered, so the failure shows at the read that reaches it.
    setvbuf(file, nullptr, _IONBF, 0);

    std::string strLog;
    EXPECT_TRUE(Import(file, strLog)) << strLog;
    EXPECT_EQ(mapOrphanBlocks.count(hashGenesisBlock), 1u);
    EXPECT_NE(strLog.find("bool LoadExternalBlockFile(FILE *)() : Deserialize or I/O error caught during load\n"),
              std::string::npos)
        << strLog;
    EXPECT_NE(strLog.find("Loaded 1 blocks from external file in "), std::string::npos) << strLog;
}

TEST(ImportChainTest, RealChainAmongGarbageAndBrokenCopies)
{
    const std::vector<CBlock> vBlocks = ReadChainFixtureFile(CHAIN_FIXTURE_MAIN);
    ASSERT_GT(vBlocks.size(), 20u);
    CChainFixtureNode node("import-chain");

    // Every record is preceded by garbage; a copy of block 10 with a broken
    // merkle root comes before the real one, an empty record before block 20,
    // and the file ends in a cut-off copy of the last block.
    std::string strFile;
    for (size_t i = 0; i < vBlocks.size(); i++) {
        strFile += Garbage(i * 7);
        if (i == 9) {
            CBlock blockBroken = vBlocks[i];
            blockBroken.vtx[0].nLockTime ^= 1;
            strFile += Record(blockBroken);
        }
        if (i == 19) strFile += Magic() + SizeField(0);
        strFile += Record(vBlocks[i]);
    }
    const std::string strLast = Record(vBlocks.back());
    strFile += strLast.substr(0, strLast.size() / 2);

    const std::string strPath = (node.Path() / "bootstrap.dat").string();
    {
        std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
        file.write(strFile.data(), strFile.size());
    }
    bool fResult = false;
    std::string strLog = CaptureLog([&] { fResult = LoadExternalBlockFile(std::fopen(strPath.c_str(), "rb")); });
    EXPECT_TRUE(fResult) << strLog;
    EXPECT_NE(strLog.find(strprintf("Loaded %u blocks from external file in ", static_cast<unsigned>(vBlocks.size()))),
              std::string::npos)
        << strLog;
    EXPECT_NE(strLog.find(" and 3 records that were not imported\n"), std::string::npos) << strLog;
    EXPECT_EQ(nBestHeight, static_cast<int>(vBlocks.size()));
    EXPECT_EQ(hashBestChain, vBlocks.back().GetHash());

    // A second import finds every block known already.
    strLog = CaptureLog([&] { fResult = LoadExternalBlockFile(std::fopen(strPath.c_str(), "rb")); });
    EXPECT_FALSE(fResult) << strLog;
    EXPECT_EQ(nBestHeight, static_cast<int>(vBlocks.size()));
}
