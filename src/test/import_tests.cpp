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

// Bytes of magic + size headers, each claiming nSize bytes: a false record
// every eight bytes.
std::string Headers(uint32_t nSize, size_t nBytes)
{
    std::string str;
    while (str.size() + 8 <= nBytes) str += Magic() + SizeField(nSize);
    return str;
}

size_t CountOf(const std::string& strLog, const std::string& strNeedle)
{
    size_t n = 0;
    for (size_t nPos = strLog.find(strNeedle); nPos != std::string::npos; nPos = strLog.find(strNeedle, nPos + 1)) n++;
    return n;
}

} // namespace

// False records cost a count in the summary, no call stack or line each, and
// hide no real record behind them: not even one that claims more than the rest
// of the file.
TEST_F(ImportTest, FalseRecordsAreCountedQuietlyAndHideNoBlock)
{
    const std::string strGenesis = GenesisRecord();
    struct Case {
        const char* pszName;
        std::string strFile;
    };
    const Case vCases[] = {
        {"headers claiming 8 bytes", Headers(8, 65536) + strGenesis},
        {"headers claiming 1,000 bytes around the record", Headers(1000, 65536) + strGenesis + Headers(1000, 8192)},
        {"headers claiming a window", Headers(65536, 200000) + strGenesis},
        {"a size past the end of the file in front", Magic() + SizeField(9000000) + strGenesis},
        {"a size past the end behind a window of garbage", Garbage(70000) + Magic() + SizeField(5000000) + strGenesis},
        {"a size just past the end in front",
         Magic() + SizeField(static_cast<uint32_t>(strGenesis.size() + 1)) + strGenesis},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.pszName);
        ResetChainState();
        std::string strLog;
        EXPECT_TRUE(Import(FileOf(c.strFile), strLog)) << strLog.substr(0, 2000);
        EXPECT_EQ(mapOrphanBlocks.count(hashGenesisBlock), 1u);
        EXPECT_EQ(strLog.find("exception encountered"), std::string::npos) << strLog.substr(0, 2000);
        EXPECT_NE(strLog.find("LoadExternalBlockFile() : skipped "), std::string::npos) << strLog.substr(0, 2000);
        // The genesis block's lines, the summary, and the refusals of the few
        // false records that overlap the real one and walk as whole blocks:
        // not a line for each of the thousands of false records.
        EXPECT_LE(CountOf(strLog, "\n"), 16u) << strLog.substr(0, 2000);
    }
}

// Records that decode but are refused write their refusals up to a limit; the
// lines beyond it are counted, and a real block behind them still comes in.
TEST_F(ImportTest, RefusedRecordsWriteBoundedLogLines)
{
    CBlock blockBroken = GenesisBlockForTest(false);
    blockBroken.vtx[0].nLockTime ^= 1; // the merkle root no longer matches
    const std::string strBroken = Record(blockBroken);
    struct Case {
        int nBroken;
        bool fAllLogged;
    };
    // Each refusal here writes two lines.
    const Case vCases[] = {{50, true}, {1000, false}};
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.nBroken);
        ResetChainState();
        std::string strFile;
        for (int i = 0; i < c.nBroken; i++) strFile += strBroken;
        strFile += GenesisRecord();

        std::string strLog;
        EXPECT_TRUE(Import(FileOf(strFile), strLog)) << strLog.substr(0, 2000);
        EXPECT_EQ(mapOrphanBlocks.count(hashGenesisBlock), 1u);
        const size_t nRefusals = CountOf(strLog, "ERROR: CheckBlock() : hashMerkleRoot mismatch");
        EXPECT_EQ(strLog.find("LoadExternalBlockFile() : left out ") == std::string::npos, c.fAllLogged)
            << strLog.substr(0, 2000);
        if (c.fAllLogged) {
            EXPECT_EQ(nRefusals, static_cast<size_t>(c.nBroken));
        } else {
            EXPECT_GT(nRefusals, 10u);
            EXPECT_LT(nRefusals, 200u);
        }
        EXPECT_NE(strLog.find(strprintf(" and %i records that were not imported\n", c.nBroken)), std::string::npos)
            << strLog.substr(strLog.size() > 2000 ? strLog.size() - 2000 : 0);
    }
}

// A stream whose size the import cannot ask (a pipe, a device) is searched the
// same way, and a record that claims more than it holds is cut off there too,
// even when a whole block lies inside the part that is there.
TEST_F(ImportTest, FileOfUnknownSizeEndsRecordsAsAFileDoes)
{
    const std::string strGenesis = GenesisRecord();
    // Larger than the import reads ahead at first, so the end of the file is
    // not known yet when the record's size is read.
    CBlock blockLarge = GenesisBlockForTest(false);
    blockLarge.vchBlockSig.assign(400000, 0xab);
    const std::string strBlock = Record(blockLarge).substr(8);
    const std::string strOvershoot =
        Magic() + SizeField(static_cast<uint32_t>(strBlock.size() + 100000)) + strBlock + Garbage(10);
    struct Case {
        const char* pszName;
        std::string strFile;
        bool fLoaded;
    };
    const Case vCases[] = {
        {"a size past the end in front", Magic() + SizeField(9000000) + strGenesis, true},
        {"false records around the record", Headers(1000, 65536) + strGenesis + Headers(1000, 8192), true},
        {"a whole block in a record cut off after it", strOvershoot, false},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.pszName);
        for (bool fKnownSize : {true, false}) {
            ResetChainState();
            std::string strBytes = c.strFile;
            FILE* file = fKnownSize ? FileOf(strBytes) : fmemopen(&strBytes[0], strBytes.size(), "rb");
            ASSERT_NE(file, nullptr);
            std::string strLog;
            EXPECT_EQ(Import(file, strLog), c.fLoaded) << fKnownSize << strLog.substr(0, 2000);
            EXPECT_EQ(mapOrphanBlocks.count(hashGenesisBlock), c.fLoaded ? 1u : 0u);
        }
    }
}

namespace {

std::string CompactSizeField(uint64_t n)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    WriteCompactSize(ss, n);
    return ss.str();
}

// Records nested in each other's bytes, each the input script of the one
// around it, about nBytes in all: the walk of each looks at its record almost
// whole before the record ends inside its transaction.
std::string NestedRecords(size_t nBytes, int& nLevelsRet)
{
    std::string strInner;
    nLevelsRet = 0;
    while (strInner.size() < nBytes) {
        const std::string strBlock = std::string(80, '\0') + CompactSizeField(1) + SizeField(1) + SizeField(0) +
                                     CompactSizeField(1) + std::string(36, '\0') + CompactSizeField(strInner.size()) +
                                     strInner + SizeField(0xFFFFFFFF);
        strInner = Magic() + SizeField(static_cast<uint32_t>(strBlock.size())) + strBlock;
        nLevelsRet++;
    }
    return strInner;
}

int RecordsSkipped(const std::string& strLog)
{
    const size_t nPos = strLog.find("LoadExternalBlockFile() : skipped ");
    unsigned long long nBytes = 0;
    int nRecords = -1;
    if (nPos != std::string::npos)
        std::sscanf(strLog.c_str() + nPos, "LoadExternalBlockFile() : skipped %llu bytes and %d records", &nBytes, &nRecords);
    return nRecords;
}

} // namespace

// Walking every record nested in another's bytes would cost the square of the
// file's size; past an allowance far above what honest files take, a refused
// record is skipped as far as its walk looked, and what follows still comes
// in. A smaller nest stays inside the allowance: every level is tried.
TEST_F(ImportTest, NestedRecordsAreNotWalkedOverAndOver)
{
    struct Case {
        size_t nBytes;
        bool fAllTried;
    };
    const Case vCases[] = {{100000, true}, {400000, false}};
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.nBytes);
        ResetChainState();
        int nLevels = 0;
        const std::string strNest = NestedRecords(c.nBytes, nLevels);
        std::string strLog;
        EXPECT_TRUE(Import(FileOf(strNest + GenesisRecord()), strLog)) << strLog.substr(0, 2000);
        EXPECT_EQ(mapOrphanBlocks.count(hashGenesisBlock), 1u);
        const int nSkipped = RecordsSkipped(strLog);
        if (c.fAllTried) {
            EXPECT_EQ(nSkipped, nLevels) << strLog.substr(0, 2000);
        } else {
            EXPECT_GT(nSkipped, 0) << strLog.substr(0, 2000);
            EXPECT_LT(nSkipped, nLevels / 4) << strLog.substr(0, 2000);
        }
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
