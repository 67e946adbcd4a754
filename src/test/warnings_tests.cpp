// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Which warning the status bar and RPC show for each mix of miscellaneous
// warning, invalid checkpoint and alerts, and the shape of the printed block
// tree with a side branch.

#include "main.h"

#include "alert.h"
#include "checkpoints.h"
#include "util.h"

#include "test/chain_fixture.h"
#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Tests two pieces of the node that are driven by global state. The first fixture fills in a
// miscellaneous warning, an invalid checkpoint hash, alerts and the -testsafemode argument, then
// compares the two texts GetWarnings returns. The second builds a small block index by hand,
// captures what PrintBlockTree logs and compares it line by line with the expected starts. Both
// fixtures put the globals back afterwards, because anything left behind would change the outcome
// of a later test.
struct AlertSpec {
    int nPriority;
    const char* pszStatusBar;
    bool fApplies;
};

// The latest possible expiry and the open version range leave fApplies as the one thing that
// decides whether the alert counts, so a case varies only priority, text and applicability.
CAlert MakeAlert(const AlertSpec& spec)
{
    CAlert alert;
    alert.nExpiration = std::numeric_limits<int64_t>::max();
    alert.nMinVer = 0;
    // An alert for versions up to 0 applies to no running node.
    alert.nMaxVer = spec.fApplies ? std::numeric_limits<int32_t>::max() : 0;
    alert.nPriority = spec.nPriority;
    alert.strStatusBar = spec.pszStatusBar;
    return alert;
}

class WarningsTest : public ::testing::Test
{
protected:
    // Clears each of the sources a case may set. The test body also calls it between cases, so a
    // new source of warnings set by a case has to be reset here too.
    void TearDown() override
    {
        SetMiscWarning("");
        mapArgs.erase("-testsafemode");
        {
            // The inner block releases the checkpoint lock before cs_mapAlerts is taken, so the
            // two are not held together here.
            HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
            Checkpoints::hashInvalidCheckpoint = 0;
        }
        HOLD_LOCK(cs_mapAlerts);
        mapAlerts.clear();
    }
};

} // namespace

TEST_F(WarningsTest, PriorityDecidesBothTexts)
{
    const std::string strCheckpoint = "WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You "
                                      "may need to upgrade, or notify developers.";
    const std::string strDisk = "Warning: Disk space is low!";
    struct Case {
        const char* pszName;
        bool fSafeModeTest;
        const char* pszMisc;
        bool fInvalidCheckpoint;
        std::vector<AlertSpec> vAlerts;
        std::string strStatusBar;
        std::string strRPC;
    };
    // The rows pin down an order of priorities. The disk warning beats an alert of 500 and loses
    // to one of 1500; the invalid checkpoint beats 2500 and loses to 3500. An alert of exactly
    // 1000 reaches the status bar but leaves the RPC text empty, while 1200 reaches both.
    const Case vCases[] = {
        {"nothing", false, "", false, {}, "", ""},
        {"safe mode test", true, "", false, {}, "", "test"},
        {"disk warning", false, strDisk.c_str(), false, {}, strDisk, ""},
        {"high alert", false, "", false, {{2000, "Upgrade now", true}}, "Upgrade now", "Upgrade now"},
        {"low alert under disk warning", false, strDisk.c_str(), false, {{500, "Minor", true}}, strDisk, ""},
        {"alert above disk warning", false, strDisk.c_str(), false, {{1500, "Serious", true}}, "Serious", "Serious"},
        {"alert of exactly 1000 over nothing", false, "", false, {{1000, "Notice", true}}, "Notice", ""},
        {"alert that does not apply", false, "", false, {{2000, "Not for us", false}}, "", ""},
        {"low alert with safe mode test", true, "", false, {{800, "Minor", true}}, "Minor", "test"},
        {"invalid checkpoint over disk warning", false, strDisk.c_str(), true, {}, strCheckpoint, strCheckpoint},
        {"invalid checkpoint over a lower alert", false, "", true, {{2500, "Serious", true}}, strCheckpoint, strCheckpoint},
        {"alert above the invalid checkpoint", false, "", true, {{3500, "Critical", true}}, "Critical", "Critical"},
        {"highest of several alerts", false, "", false, {{900, "Low", true}, {1200, "High", true}, {1100, "Middle", true}},
         "High", "High"},
    };
    for (const Case& c : vCases) {
        SCOPED_TRACE(c.pszName);
        // Starts each row from a clean state, so a row does not inherit the alerts or checkpoint
        // of the row before it.
        TearDown();
        if (c.fSafeModeTest) mapArgs["-testsafemode"] = "1";
        SetMiscWarning(c.pszMisc);
        if (c.fInvalidCheckpoint) {
            HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
            Checkpoints::hashInvalidCheckpoint = uint256(0xdead);
        }
        {
            HOLD_LOCK(cs_mapAlerts);
            // Keys run from 1, so the alerts of a row do not overwrite each other. In the last row
            // the highest, 1200, stands between 900 and 1100, so taking simply the first or the
            // last alert would fail.
            for (size_t i = 0; i < c.vAlerts.size(); i++) mapAlerts[uint256(i + 1)] = MakeAlert(c.vAlerts[i]);
        }
        EXPECT_EQ(GetWarnings("statusbar"), c.strStatusBar);
        EXPECT_EQ(GetWarnings("rpc"), c.strRPC);
    }
}

namespace {

// G - A - B - C, with a side branch S on A. No block files: every line shows
// no transactions.
class BlockTreeTest : public ::testing::Test
{
protected:
    std::vector<CBlockIndex*> vEntries;
    // The tree reads each block from its file: from a data directory of its own.
    CTempDataDir dataDir{"blocktree"};

    void SetUp() override { ResetChainState(); }
    void TearDown() override { ResetChainState(); }

    // Links the new entry to its parent only; the test sets pnext itself. Each call needs its own
    // nNonce, as time and hash follow from it: a repeated block hash would leave the new entry out
    // of mapBlockIndex. Add(3, pindexA) gives time 1500000003 and height 2, one above A's 1.
    CBlockIndex* Add(uint32_t nNonce, CBlockIndex* pprev)
    {
        CBlock block;
        block.hashPrevBlock = pprev ? pprev->GetBlockHash() : uint256(0);
        block.nTime = 1500000000 + nNonce;
        block.nBits = 0x1e0fffff;
        block.nNonce = nNonce;
        CBlockIndex* pindex = new CBlockIndex(1, 100 * nNonce, block);
        pindex->pprev = pprev;
        pindex->nHeight = pprev ? pprev->nHeight + 1 : 0;
        // The entry points at the hash stored as the map's key instead of holding a copy, so it
        // depends on its map element staying in place.
        pindex->pBlockHash = &mapBlockIndex.insert(std::make_pair(block.GetHash(), pindex)).first->first;
        return pindex;
    }
};

// The tree lines of the log, without the block-file errors of the missing files.
std::vector<std::string> TreeLines(const std::string& strLog)
{
    std::vector<std::string> vLines;
    std::istringstream stream(strLog);
    std::string strLine;
    // compare clips to the length of the line, so a short line such as "|" is compared as it is
    // and kept.
    while (std::getline(stream, strLine))
        if (strLine.compare(0, 6, "ERROR:") != 0) vLines.push_back(strLine);
    return vLines;
}

std::string EntryStart(const CBlockIndex* pindex)
{
    // Ends right after nBits, so the expected text covers only fields known from the index entry;
    // the test looks for the mint and transaction part separately.
    return strprintf("%d (%u,%u) %s  %08x  ", pindex->nHeight, pindex->nFile, pindex->nBlockPos,
                     pindex->GetBlockHash().GetHex().c_str(), pindex->nBits);
}

} // namespace

TEST_F(BlockTreeTest, SideBranchOpensAColumnAndTheMainChainKeepsItsOwn)
{
    HOLD_LOCK(cs_main);
    CBlockIndex* pindexG = Add(1, nullptr);
    CBlockIndex* pindexA = Add(2, pindexG);
    CBlockIndex* pindexB = Add(3, pindexA);
    CBlockIndex* pindexC = Add(4, pindexB);
    CBlockIndex* pindexS = Add(5, pindexA);
    // Only the main chain gets pnext links. A points to B, not to S, and that is what makes S the
    // side branch.
    pindexG->pnext = pindexA;
    pindexA->pnext = pindexB;
    pindexB->pnext = pindexC;
    pindexGenesisBlock = pindexG;
    pindexBest = pindexC;

    const std::string strLog = CaptureLog([] { PrintBlockTree(); });
    const std::vector<std::string> vLines = TreeLines(strLog);
    ASSERT_EQ(vLines.size(), 7u) << strLog;
    // S comes before B although it is added last: the branch is printed in its own column, then a
    // lone "|" leads back to the main chain.
    const std::vector<std::string> vPrefixes = {EntryStart(pindexG), EntryStart(pindexA), "|\\",
                                                "| " + EntryStart(pindexS), "|", EntryStart(pindexB),
                                                EntryStart(pindexC)};
    for (size_t i = 0; i < vLines.size(); i++) {
        EXPECT_EQ(vLines[i].compare(0, vPrefixes[i].size(), vPrefixes[i]), 0) << vLines[i] << "\nexpected " << vPrefixes[i];
        // Connector lines are at most two characters long, so the length tells them from block
        // entries.
        if (vPrefixes[i].size() > 2) {
            EXPECT_NE(vLines[i].find("  mint    0.00  tx 0"), std::string::npos) << vLines[i];
        }
    }
    // The loop compares only the start of a line, and "|" would also match "| " followed by an
    // entry, so the connectors are checked here in full.
    EXPECT_EQ(vLines[2], "|\\");
    EXPECT_EQ(vLines[4], "|");
}
