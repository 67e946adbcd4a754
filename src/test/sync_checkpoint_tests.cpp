// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Synchronized checkpoints: the signed message and its byte form, the rules a
// new checkpoint must meet, the pending state and what is asked of peers, the
// relay to peers, and the master's own selection and signing. Most tests use a
// hand-built block tree whose named blocks already lie where the path needs
// them; the last ones run on the real test-network chains of chain_fixture.h,
// where a checkpoint moves the best chain.

#include "checkpoints.h"

#include "hash.h"
#include "key.h"
#include "main.h"
#include "net.h"
#include "txdb-leveldb.h"
#include "util.h"
#include "version.h"

#include "test/chain_fixture.h"
#include "test/net_fixture.h"
#include "test/test_chain.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <ios>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the checkpoint code through its globals and then checks those globals, the stored
// checkpoint and what was queued for the peers. SyncCheckpointTest swaps the node's maps for a
// small tree of index entries with made-up ids and times counted from TIME_START; no block data
// lies behind them. A test signs a payload with the fixture's key and either calls the
// CSyncCheckpoint methods directly or passes wire bytes to ProcessCheckpointMessage.
// ChainSyncCheckpointTest processes real blocks instead, so accepting a checkpoint there can
// switch the best chain or fail to connect it.
const int64_t TIME_START = 1500000000;

// A hand-built block tree on a fresh data directory with an open index
// database, a master key made for the test and peers of the test's own. Every
// global the checkpoint code reads is saved on entry and restored on exit.
class SyncCheckpointTest : public ::testing::Test
{
protected:
    // The tests read and change the chain state, which cs_main guards.
    CLockHolder lockMain{cs_main, __FILE__, __LINE__};
    // Holds the index database's files, so TearDown closes the database before it resets this.
    std::unique_ptr<CTempDataDir> pDataDir;
    CKey keyMaster;
    // Owns the entries that mapBlockIndex points to. They are freed with the fixture, after
    // TearDown has put the saved map back, so the global map does not point to freed entries.
    std::vector<std::unique_ptr<CBlockIndex>> vEntries;
    std::vector<std::unique_ptr<CNode>> vPeers;
    // Owns the blocks behind the raw pointers in mapOrphanBlocks, as vPeers owns the nodes behind
    // those in vNodes.
    std::vector<std::unique_ptr<CBlock>> vOrphans;

    // Saved globals.
    std::map<uint256, CBlockIndex*> mapBlockIndexSaved;
    std::map<uint256, CBlock*> mapOrphanBlocksSaved;
    std::vector<CNode*> vNodesSaved;
    CAlreadyAskedFor mapAlreadyAskedForSaved;
    // This and the copies below are taken while the fixture is constructed, before SetUp changes
    // the globals. Members are initialised in order of declaration, so lockMain is already held by
    // then.
    CBlockIndex* pindexBestSaved = pindexBest;
    CBlockIndex* pindexGenesisBlockSaved = pindexGenesisBlock;
    int32_t nBestHeightSaved = nBestHeight;
    uint256 hashBestChainSaved = hashBestChain;
    bool fTestNetSaved = fTestNet;
    std::string strMasterPubKeySaved = CSyncCheckpoint::strMasterPubKey;
    std::string strMasterPrivKeySaved = CSyncCheckpoint::strMasterPrivKey;

    CBlockIndex* pindexGenesis = nullptr;
    // Filled once in SetUp. A test that extends the chain with SetBest does not add to it, so it
    // keeps describing heights 0 to 10.
    std::vector<CBlockIndex*> vMain; // vMain[h] is the best-chain entry at height h

    void SetUp() override
    {
        // Swapping with the empty members leaves the globals empty and keeps their old contents
        // without copying; the same swap in TearDown reverses it.
        std::swap(mapBlockIndex, mapBlockIndexSaved);
        std::swap(mapOrphanBlocks, mapOrphanBlocksSaved);
        std::swap(vNodes, vNodesSaved);
        std::swap(mapAlreadyAskedFor, mapAlreadyAskedForSaved);
        // On the test network CheckSync agrees with any block, so the rules can be observed only
        // with this flag off.
        fTestNet = false;
        ResetCheckpointState();

        pDataDir = std::make_unique<CTempDataDir>("synccp");
        // Creates the database inside the new data directory, which therefore has to exist first.
        CTxDB("cr+");

        keyMaster.MakeNewKey(false);
        // Signatures are checked against this global, so from here on the test's own key counts as
        // the master. The private key stays empty, which makes SendSyncCheckpoint fail until a
        // test sets one.
        CSyncCheckpoint::strMasterPubKey = HexStr(keyMaster.GetPubKey().Raw());
        CSyncCheckpoint::strMasterPrivKey.clear();

        pindexGenesis = Add(nullptr, hashGenesisBlock, TIME_START);
        vMain.push_back(pindexGenesis);
        // Heights 1 to 10 get the ids 101 to 110 and lie 600 seconds apart: vMain[5] has id 105
        // and time TIME_START + 3000.
        for (int i = 1; i <= 10; i++) vMain.push_back(Add(vMain.back(), uint256(100 + i), TIME_START + 600 * i));
        SetBest(vMain.back());
        pindexGenesisBlock = pindexGenesis;
        // The genesis block is an ancestor of the whole tree, so a test may name any block of it
        // as the next checkpoint without setting an older one first.
        Checkpoints::hashSyncCheckpoint = hashGenesisBlock;
    }

    void TearDown() override
    {
        // Opening fails when a test has deleted the database, as
        // FailedWritesLeaveTheCheckpointState does. The exception is swallowed so that the globals
        // below are still restored.
        try {
            CTxDB("r").Close();
        } catch (const std::exception&) {
        }
        pDataDir.reset();

        // Clears what the test left behind, so that no pending or invalid checkpoint reaches the
        // next test.
        ResetCheckpointState();
        std::swap(mapBlockIndex, mapBlockIndexSaved);
        std::swap(mapOrphanBlocks, mapOrphanBlocksSaved);
        std::swap(vNodes, vNodesSaved);
        std::swap(mapAlreadyAskedFor, mapAlreadyAskedForSaved);
        pindexBest = pindexBestSaved;
        pindexGenesisBlock = pindexGenesisBlockSaved;
        nBestHeight = nBestHeightSaved;
        hashBestChain = hashBestChainSaved;
        fTestNet = fTestNetSaved;
        CSyncCheckpoint::strMasterPubKey = strMasterPubKeySaved;
        CSyncCheckpoint::strMasterPrivKey = strMasterPrivKeySaved;
    }

    // Puts the five checkpoint globals in the state of a node that has seen no checkpoint. SetUp
    // sets the current one to the genesis block afterwards.
    static void ResetCheckpointState()
    {
        Checkpoints::hashSyncCheckpoint = 0;
        Checkpoints::hashPendingCheckpoint = 0;
        Checkpoints::hashInvalidCheckpoint = 0;
        Checkpoints::checkpointMessage.SetNull();
        Checkpoints::checkpointMessagePending.SetNull();
    }

    // An indexed entry on pprev (null for a root) with the given id and time.
    CBlockIndex* Add(CBlockIndex* pprev, const uint256& hash, int64_t nTime)
    {
        vEntries.emplace_back(new CBlockIndex());
        CBlockIndex* pindex = vEntries.back().get();
        pindex->pprev = pprev;
        pindex->nHeight = pprev ? pprev->nHeight + 1 : 0;
        pindex->nTime = static_cast<uint32_t>(nTime);
        // The entry's hash is a pointer to the map's own key. Keys of a std::map stay in place
        // through insertions and swaps, but erasing the key leaves the pointer dangling. Ids have
        // to be distinct: emplace keeps an existing entry, and a lookup would then find the old
        // block.
        pindex->pBlockHash = &mapBlockIndex.emplace(hash, pindex).first->first;
        return pindex;
    }

    // A branch of nLength entries on pfork, ids from nFirstId on.
    CBlockIndex* Branch(CBlockIndex* pfork, int nLength, uint64_t nFirstId)
    {
        // Branch(vMain[3], 4, 500) makes the ids 500 to 503 at heights 4 to 7 and returns the
        // entry at height 7. Nothing is linked forward, so the best chain stays as it was until
        // SetBest is called.
        CBlockIndex* pindex = pfork;
        for (int i = 0; i < nLength; i++) pindex = Add(pindex, uint256(nFirstId + i), pindex->GetBlockTime() + 60);
        return pindex;
    }

    // Makes ptip the best tip: the successor links follow its chain only.
    void SetBest(CBlockIndex* ptip)
    {
        // All forward links are cleared first; otherwise blocks of the former best chain above the
        // fork point would keep theirs and still look like part of it. The tip itself ends with a
        // null pnext.
        for (std::unique_ptr<CBlockIndex>& pentry : vEntries) pentry->pnext = nullptr;
        for (CBlockIndex* pindex = ptip; pindex->pprev != nullptr; pindex = pindex->pprev) pindex->pprev->pnext = pindex;
        pindexBest = ptip;
        nBestHeight = ptip->nHeight;
        hashBestChain = ptip->GetBlockHash();
    }

    CNode* AddPeer(const std::string& strName)
    {
        // The node has no socket, so messages sent to it stay queued, where SentMessages can read
        // them.
        vPeers.emplace_back(new CNode(INVALID_SOCKET, CAddress(), strName));
        vNodes.push_back(vPeers.back().get());
        return vPeers.back().get();
    }

    // A held orphan with the given id whose parent is hashPrev.
    void AddOrphan(const uint256& hash, const uint256& hashPrev)
    {
        vOrphans.emplace_back(new CBlock());
        // The parent's id is the one field a walk along held orphans needs. The block's id is just
        // the map key it is stored under, not a hash of its contents.
        vOrphans.back()->hashPrevBlock = hashPrev;
        mapOrphanBlocks[hash] = vOrphans.back().get();
    }

    static std::vector<unsigned char> PayloadBytes(int32_t nVersion, const uint256& hash)
    {
        SyncCheckpointPayload payload;
        payload.nPayloadVersion = nVersion;
        payload.hashCheckpointBlock = hash;
        // The stream holds a 4-byte version and the 32-byte block id, 36 bytes together.
        CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
        ss << payload;
        return std::vector<unsigned char>(ss.begin(), ss.end());
    }

    // A message as it arrives: payload and signature only, the fields unset.
    static CSyncCheckpoint Received(const std::vector<unsigned char>& vchPayload, const CKey& key)
    {
        CSyncCheckpoint checkpoint;
        checkpoint.vchPayload = vchPayload;
        // The signature covers the hash of the payload bytes as given, so a test can sign a
        // payload that is cut short or too long and get past the signature check to the decoding.
        EXPECT_TRUE(key.Sign(Hash(vchPayload.begin(), vchPayload.end()), checkpoint.vchSignature));
        return checkpoint;
    }
    CSyncCheckpoint Signed(const uint256& hash) const { return Received(PayloadBytes(1, hash), keyMaster); }

    static CDataStream Wire(const CSyncCheckpoint& checkpoint)
    {
        CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
        ss << checkpoint;
        return ss;
    }

    // The "checkpoint" messages queued for pnode, as block ids.
    static std::vector<uint256> CheckpointsSentTo(CNode* pnode)
    {
        std::vector<uint256> vHashes;
        for (const CSentMessage& msg : SentMessages(*pnode)) {
            if (msg.strCommand != "checkpoint") continue;
            CDataStream ss(msg.vchPayload, SERTYPE_NETWORK, PROTOCOL_VERSION);
            CSyncCheckpoint checkpoint;
            ss >> checkpoint;
            // More than a check: it decodes the payload into hashCheckpointBlock, which is still
            // zero after reading from the stream.
            EXPECT_TRUE(checkpoint.CheckSignature());
            vHashes.push_back(checkpoint.hashCheckpointBlock);
        }
        return vHashes;
    }

    static uint256 StoredCheckpoint()
    {
        uint256 hash = 0;
        // Reads the database rather than the global, to show that the checkpoint was also written.
        EXPECT_TRUE(CTxDB("r").ReadSyncCheckpoint(hash));
        return hash;
    }
};

// Compares the decoded fields as well as the bytes. Two copies of one message therefore differ
// while CheckSignature has run on just one of them.
bool SameMessage(const CSyncCheckpoint& a, const CSyncCheckpoint& b)
{
    return a.vchPayload == b.vchPayload && a.vchSignature == b.vchSignature &&
           a.hashCheckpointBlock == b.hashCheckpointBlock && a.nPayloadVersion == b.nPayloadVersion;
}

} // namespace

TEST_F(SyncCheckpointTest, WireFormIsTwoByteArrays)
{
    const CSyncCheckpoint fresh;
    EXPECT_TRUE(fresh.IsNull());
    EXPECT_EQ(fresh.nPayloadVersion, 1);
    const CDataStream ssFresh = Wire(fresh);
    // Two empty arrays, each written as a single zero length byte.
    EXPECT_EQ(HexStr(ssFresh.begin(), ssFresh.end()), "0000");

    const uint256 hash = vMain[5]->GetBlockHash();
    const std::vector<unsigned char> vchPayload = PayloadBytes(1, hash);
    ASSERT_EQ(vchPayload.size(), 36u);
    // Version 1 is stored least significant byte first, followed by the 32 bytes of the id in
    // memory order.
    EXPECT_EQ(HexStr(vchPayload.begin(), vchPayload.begin() + 4), "01000000");
    EXPECT_EQ(std::vector<unsigned char>(vchPayload.begin() + 4, vchPayload.end()),
              std::vector<unsigned char>(hash.begin(), hash.end()));

    const CSyncCheckpoint sent = Signed(hash);
    CDataStream ss = Wire(sent);
    // Lengths below 253 take one byte, so the wire form is 36, the payload, the signature's length
    // and the signature.
    std::vector<unsigned char> vchExpected = {36};
    vchExpected.insert(vchExpected.end(), vchPayload.begin(), vchPayload.end());
    vchExpected.push_back(static_cast<unsigned char>(sent.vchSignature.size()));
    vchExpected.insert(vchExpected.end(), sent.vchSignature.begin(), sent.vchSignature.end());
    EXPECT_EQ(std::vector<unsigned char>(ss.begin(), ss.end()), vchExpected);

    // The fields are not on the wire: they come from the payload once verified.
    CSyncCheckpoint got;
    ss >> got;
    EXPECT_TRUE(ss.empty());
    EXPECT_EQ(got.vchPayload, sent.vchPayload);
    EXPECT_EQ(got.vchSignature, sent.vchSignature);
    // IsNull goes by the decoded block id: payload and signature are already there, yet the
    // message counts as null until CheckSignature succeeds.
    EXPECT_TRUE(got.IsNull());
    ASSERT_TRUE(got.CheckSignature());
    EXPECT_EQ(got.hashCheckpointBlock, hash);

    got.SetNull();
    EXPECT_TRUE(got.IsNull());
    EXPECT_TRUE(got.vchPayload.empty());
    EXPECT_TRUE(got.vchSignature.empty());
}

TEST_F(SyncCheckpointTest, CheckSignatureAcceptsOnlyTheMasterKey)
{
    CKey keyOther;
    keyOther.MakeNewKey(false);
    const uint256 hash(0xabc);
    // One extra byte is signed along with the payload, so the signature matches; decoding reads
    // the first 36 bytes and ignores the rest.
    std::vector<unsigned char> vchLong = PayloadBytes(1, hash);
    vchLong.push_back(0x55);

    struct Case {
        const char* pszName;
        CSyncCheckpoint checkpoint;
        int32_t nVersionDecoded; // 0: refused
    };
    std::vector<Case> vCases = {
        {"master key", Received(PayloadBytes(1, hash), keyMaster), 1},
        {"payload version 7", Received(PayloadBytes(7, hash), keyMaster), 7},
        {"bytes after the payload", Received(vchLong, keyMaster), 1},
        {"other key", Received(PayloadBytes(1, hash), keyOther), 0},
        {"no signature", CSyncCheckpoint(), 0},
    };
    CSyncCheckpoint tampered = Received(PayloadBytes(1, hash), keyMaster);
    // Byte 10 lies inside the block id, which fills bytes 4 to 35. The signature was made over the
    // unchanged bytes and no longer fits.
    tampered.vchPayload[10] ^= 1;
    vCases.push_back({"payload changed after signing", tampered, 0});
    // Entry 4 is "no signature". It gets a well-formed payload, so that the missing signature is
    // the one thing wrong with it.
    vCases[4].checkpoint.vchPayload = PayloadBytes(1, hash);

    for (Case& c : vCases) {
        SCOPED_TRACE(c.pszName);
        // A value that no case encodes. It is still there after a refusal and replaced after
        // success, which shows whether the fields were written.
        c.checkpoint.nPayloadVersion = -5;
        const bool fValid = c.checkpoint.CheckSignature();
        EXPECT_EQ(fValid, c.nVersionDecoded != 0);
        if (fValid) {
            EXPECT_EQ(c.checkpoint.nPayloadVersion, c.nVersionDecoded);
            EXPECT_EQ(c.checkpoint.hashCheckpointBlock, hash);
        } else {
            EXPECT_EQ(c.checkpoint.nPayloadVersion, -5);
            EXPECT_EQ(c.checkpoint.hashCheckpointBlock, 0);
        }
    }

    CSyncCheckpoint unusableKey = Received(PayloadBytes(1, hash), keyMaster);
    // Too short for a public key, so even a message signed by the fixture's key must be refused.
    // TearDown restores the global.
    CSyncCheckpoint::strMasterPubKey = "04abcd";
    EXPECT_FALSE(unusableKey.CheckSignature());
}

TEST_F(SyncCheckpointTest, CheckSignatureThrowsOnAShortSignedPayload)
{
    std::vector<unsigned char> vchShort = PayloadBytes(1, uint256(0xabc));
    // One byte less than the 36 needed, cut before signing. The signature is therefore valid, and
    // the failure comes from decoding the block id, as an exception instead of a false result.
    vchShort.resize(35);
    CSyncCheckpoint checkpoint = Received(vchShort, keyMaster);
    EXPECT_THROW(checkpoint.CheckSignature(), std::ios_base::failure);
    // The message keeps its initial version and zero id, so a failed decode does not leave a
    // half-filled message behind.
    EXPECT_EQ(checkpoint.nPayloadVersion, 1);
    EXPECT_TRUE(checkpoint.IsNull());
}

TEST_F(SyncCheckpointTest, ValidateSyncCheckpointOutcomes)
{
    // ValidateSyncCheckpoint is called directly here, without the calling code that normally
    // surrounds it, so the test takes the checkpoint lock itself.
    HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
    CBlockIndex* pindexFork = Branch(vMain[3], 4, 500); // heights 4..7 beside the best chain
    // The branch has ids 500 to 503; its tip is at height 7, so the tip's parent is the block at
    // height 6 with id 502.
    const uint256 hashFork6 = pindexFork->pprev->GetBlockHash();
    CBlockIndex* pindexLoose = Add(nullptr, uint256(900), TIME_START);
    pindexLoose->nHeight = 8; // claims a height its missing predecessors would give

    // fMarksInvalid separates a real conflict from a harmless refusal: a block on another branch
    // is remembered in hashInvalidCheckpoint, while an old, unknown or unlinked one is merely not
    // accepted. In "other branch above", the branch has id 501 at height 5 where the checkpoint
    // has 105, so the two cannot be on one chain.
    struct Case {
        const char* pszName;
        uint256 hashCurrent;
        uint256 hashNew;
        bool fValid;
        bool fMarksInvalid;
    };
    const Case cases[] = {
        {"descendant", vMain[5]->GetBlockHash(), vMain[9]->GetBlockHash(), true, false},
        {"same checkpoint", vMain[5]->GetBlockHash(), vMain[5]->GetBlockHash(), false, false},
        {"ancestor", vMain[5]->GetBlockHash(), vMain[2]->GetBlockHash(), false, false},
        {"other branch below", vMain[8]->GetBlockHash(), hashFork6, false, true},
        {"other branch at the same height", vMain[6]->GetBlockHash(), hashFork6, false, true},
        {"other branch above", vMain[5]->GetBlockHash(), pindexFork->GetBlockHash(), false, true},
        {"current not indexed", uint256(12345), vMain[5]->GetBlockHash(), false, false},
        {"new not indexed", vMain[5]->GetBlockHash(), uint256(12345), false, false},
        {"broken predecessors", vMain[5]->GetBlockHash(), uint256(900), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        Checkpoints::hashSyncCheckpoint = c.hashCurrent;
        // Cleared for each case, so a mark found afterwards comes from this call and not from an
        // earlier one.
        Checkpoints::hashInvalidCheckpoint = 0;
        EXPECT_EQ(Checkpoints::ValidateSyncCheckpoint(c.hashNew), c.fValid);
        EXPECT_EQ(Checkpoints::hashInvalidCheckpoint, c.fMarksInvalid ? c.hashNew : uint256(0));
        // Validation gives a verdict and must not move the current checkpoint itself.
        EXPECT_EQ(Checkpoints::hashSyncCheckpoint, c.hashCurrent);
    }
}

TEST_F(SyncCheckpointTest, CheckSyncAgainstTheCurrentCheckpoint)
{
    // Three ways to miss the checkpoint at height 5: a sibling at that height, a branch that left
    // the chain at height 3 and reaches height 7, and an entry that claims height 7 but has no
    // predecessors to walk back through.
    CBlockIndex* pindexFork5 = Branch(vMain[4], 1, 500);
    CBlockIndex* pindexFork7 = Branch(vMain[3], 4, 600);
    CBlockIndex* pindexLoose = Add(nullptr, uint256(900), TIME_START);
    pindexLoose->nHeight = 7;
    Checkpoints::hashSyncCheckpoint = vMain[5]->GetBlockHash();

    // The block under test needs no entry of its own; its height is that of pindexPrev plus one.
    // With vMain[4] as parent it is at height 5, where the checkpoint's id alone agrees. With
    // vMain[2] it is below the checkpoint, where an indexed block agrees and a new one does not.
    // Id 777 is never indexed.
    struct Case {
        const char* pszName;
        uint256 hashBlock;
        const CBlockIndex* pindexPrev;
        bool fAgrees;
    };
    const Case cases[] = {
        {"the checkpoint itself", vMain[5]->GetBlockHash(), vMain[4], true},
        {"another block at its height", uint256(777), vMain[4], false},
        {"child of the checkpoint", uint256(777), vMain[5], true},
        {"child of a sibling of the checkpoint", uint256(777), pindexFork5, false},
        {"descendant", uint256(777), vMain[10], true},
        {"descendant of an earlier fork", uint256(777), pindexFork7, false},
        {"known block below", vMain[3]->GetBlockHash(), vMain[2], true},
        {"new block below", uint256(777), vMain[2], false},
        {"broken predecessors", uint256(777), pindexLoose, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(Checkpoints::CheckSync(c.hashBlock, c.pindexPrev), c.fAgrees);
    }

    // The test network has no checkpoint master: anything agrees, even with a
    // checkpoint that is not indexed.
    fTestNet = true;
    Checkpoints::hashSyncCheckpoint = uint256(12345);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_TRUE(Checkpoints::CheckSync(c.hashBlock, c.pindexPrev));
    }
}

TEST_F(SyncCheckpointTest, WantedByPendingCheckpointFollowsHeldOrphans)
{
    const uint256 hashMissing(0x51), hashOrphan1(0x52), hashOrphan2(0x53);
    EXPECT_FALSE(Checkpoints::WantedByPendingSyncCheckpoint(hashOrphan2));

    Checkpoints::hashPendingCheckpoint = hashOrphan2;
    EXPECT_TRUE(Checkpoints::WantedByPendingSyncCheckpoint(hashOrphan2));
    // No orphans are held yet, so nothing links this block to the pending one.
    EXPECT_FALSE(Checkpoints::WantedByPendingSyncCheckpoint(hashMissing));

    AddOrphan(hashOrphan1, hashMissing);
    AddOrphan(hashOrphan2, hashOrphan1);
    // Orphan 2 waits for orphan 1, which waits for the missing block. Wanted are the pending block
    // itself and the block at the far end of that chain; orphan 1 in between is already held and
    // need not be fetched.
    EXPECT_TRUE(Checkpoints::WantedByPendingSyncCheckpoint(hashOrphan2));
    EXPECT_TRUE(Checkpoints::WantedByPendingSyncCheckpoint(hashMissing));
    EXPECT_FALSE(Checkpoints::WantedByPendingSyncCheckpoint(hashOrphan1));
    EXPECT_FALSE(Checkpoints::WantedByPendingSyncCheckpoint(uint256(0x54)));
}

TEST_F(SyncCheckpointTest, UnknownBlockBecomesPendingAndIsAskedFor)
{
    CNode* pfrom = AddPeer("from");
    CNode* pother = AddPeer("other");
    const uint256 hashUnknown(0x77);
    CSyncCheckpoint checkpoint = Signed(hashUnknown);

    // False means that the checkpoint did not become current, not that the message was bad: it is
    // kept as pending, and the current checkpoint stays at the genesis block.
    EXPECT_FALSE(checkpoint.ProcessSyncCheckpoint(pfrom));
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, hashUnknown);
    EXPECT_TRUE(SameMessage(Checkpoints::checkpointMessagePending, checkpoint));
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashGenesisBlock);
    EXPECT_TRUE(Checkpoints::checkpointMessage.IsNull());

    // The sender is asked for the blocks from our tip up to the named one, and
    // for the block itself; nobody is sent the message yet.
    ASSERT_EQ(SentMessages(*pfrom).size(), 1u);
    EXPECT_EQ(SentMessages(*pfrom)[0].strCommand, "getblocks");
    CDataStream ss(SentMessages(*pfrom)[0].vchPayload, SERTYPE_NETWORK, PROTOCOL_VERSION);
    CBlockLocator locator;
    uint256 hashStop;
    ss >> locator >> hashStop;
    EXPECT_TRUE(ss.empty());
    EXPECT_EQ(locator.vBlockHashes, CBlockLocator(pindexBest).vBlockHashes);
    EXPECT_EQ(hashStop, hashUnknown);
    // Block requests are put on the peer's schedule instead of being sent at once, so they show up
    // here and not among the sent messages.
    ASSERT_EQ(pfrom->mapAskSchedule.size(), 1u);
    EXPECT_EQ(pfrom->mapAskSchedule.begin()->second, CInv(INV_BLOCK, hashUnknown));
    EXPECT_TRUE(SentMessages(*pother).empty());
    EXPECT_TRUE(pother->mapAskSchedule.empty());

    // The same message again asks for the block again, which waits on the
    // schedule already and stays there once; the identical "getblocks" is not
    // repeated.
    EXPECT_FALSE(checkpoint.ProcessSyncCheckpoint(pfrom));
    EXPECT_EQ(SentMessages(*pfrom).size(), 1u);
    EXPECT_EQ(pfrom->mapAskSchedule.size(), 1u);

    // Without a sender nothing is asked.
    EXPECT_FALSE(Signed(uint256(0x78)).ProcessSyncCheckpoint(nullptr));
    // A later message for another unknown block takes the place of the pending one: 0x78 replaces
    // 0x77.
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, uint256(0x78));
    EXPECT_EQ(SentMessages(*pfrom).size(), 1u);
    EXPECT_EQ(pfrom->mapAskSchedule.size(), 1u);
}

TEST_F(SyncCheckpointTest, PendingOrphanAsksForTheBlockItsChainWaitsFor)
{
    CNode* pfrom = AddPeer("from");
    const uint256 hashMissing(0x61), hashOrphan(0x62);
    // The named block is already held, so fetching it again would not help; what has to be asked
    // for is its missing parent, 0x61.
    AddOrphan(hashOrphan, hashMissing);

    EXPECT_FALSE(Signed(hashOrphan).ProcessSyncCheckpoint(pfrom));
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, hashOrphan);
    ASSERT_EQ(pfrom->mapAskSchedule.size(), 1u);
    EXPECT_EQ(pfrom->mapAskSchedule.begin()->second, CInv(INV_BLOCK, hashMissing));

    // Asking a new peer for the pending block skips a block held as an orphan.
    CNode* pnew = AddPeer("new");
    Checkpoints::AskForPendingSyncCheckpoint(pnew);
    EXPECT_TRUE(pnew->mapAskSchedule.empty());
}

TEST_F(SyncCheckpointTest, AskForPendingCheckpoint)
{
    CNode* pnode = AddPeer("peer");
    // With nothing pending there is nothing to ask for, and a null peer is accepted as well.
    Checkpoints::AskForPendingSyncCheckpoint(pnode);
    Checkpoints::AskForPendingSyncCheckpoint(nullptr);
    EXPECT_TRUE(pnode->mapAskSchedule.empty());

    Checkpoints::hashPendingCheckpoint = vMain[3]->GetBlockHash(); // indexed meanwhile
    Checkpoints::AskForPendingSyncCheckpoint(pnode);
    EXPECT_TRUE(pnode->mapAskSchedule.empty());

    Checkpoints::hashPendingCheckpoint = uint256(0x99);
    Checkpoints::AskForPendingSyncCheckpoint(pnode);
    ASSERT_EQ(pnode->mapAskSchedule.size(), 1u);
    EXPECT_EQ(pnode->mapAskSchedule.begin()->second, CInv(INV_BLOCK, uint256(0x99)));
    EXPECT_TRUE(SentMessages(*pnode).empty());
}

TEST_F(SyncCheckpointTest, MessageForABestChainBlockBecomesCurrentAndIsRelayed)
{
    CNode* pfrom = AddPeer("from");
    CNode* pother = AddPeer("other");
    const uint256 hash5 = vMain[5]->GetBlockHash();
    // An unrelated checkpoint is left pending, to show that accepting a message clears the pending
    // id and message along with setting the current ones.
    Checkpoints::hashPendingCheckpoint = uint256(0x99);
    Checkpoints::checkpointMessagePending = Signed(uint256(0x99));

    CDataStream ss = Wire(Signed(hash5));
    ProcessCheckpointMessage(pfrom, ss);

    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hash5);
    EXPECT_EQ(StoredCheckpoint(), hash5);
    EXPECT_EQ(Checkpoints::checkpointMessage.hashCheckpointBlock, hash5);
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, 0);
    EXPECT_TRUE(Checkpoints::checkpointMessagePending.IsNull());
    EXPECT_EQ(Checkpoints::hashInvalidCheckpoint, 0);

    // Relayed to every peer except the one it came from.
    EXPECT_EQ(pfrom->hashCheckpointSeen, hash5);
    EXPECT_TRUE(CheckpointsSentTo(pfrom).empty());
    EXPECT_EQ(CheckpointsSentTo(pother), std::vector<uint256>{hash5});
    // The score counts misbehaviour, and relaying a valid checkpoint adds nothing for either peer.
    EXPECT_EQ(pfrom->nMisbehaviourScore + pother->nMisbehaviourScore, 0);

    // The same message once more, and one naming an ancestor, change nothing
    // and are not relayed.
    for (const uint256& hash : {hash5, vMain[2]->GetBlockHash()}) {
        CDataStream ssAgain = Wire(Signed(hash));
        ProcessCheckpointMessage(pother, ssAgain);
        EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hash5);
        EXPECT_EQ(Checkpoints::hashInvalidCheckpoint, 0);
        EXPECT_TRUE(CheckpointsSentTo(pfrom).empty());
        // The one message is the relay from before the loop; neither repetition added a second.
        EXPECT_EQ(CheckpointsSentTo(pother).size(), 1u);
    }
}

TEST_F(SyncCheckpointTest, RefusedMessagesChangeNothing)
{
    CNode* pfrom = AddPeer("from");
    CNode* pother = AddPeer("other");
    CBlockIndex* pindexFork = Branch(vMain[3], 2, 500);
    Checkpoints::hashSyncCheckpoint = vMain[5]->GetBlockHash();

    CKey keyOther;
    keyOther.MakeNewKey(false);
    // The block would be acceptable, being a descendant of the current checkpoint. The wrong key
    // is the sole reason for refusal, and it leaves no trace: the block is not marked invalid,
    // made pending or noted as seen from the peer.
    CDataStream ssForged = Wire(Received(PayloadBytes(1, vMain[8]->GetBlockHash()), keyOther));
    ProcessCheckpointMessage(pfrom, ssForged);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, vMain[5]->GetBlockHash());
    EXPECT_EQ(Checkpoints::hashInvalidCheckpoint, 0);
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, 0);
    EXPECT_EQ(pfrom->hashCheckpointSeen, 0);

    // A conflicting checkpoint stays refused and is remembered as invalid.
    CDataStream ssConflict = Wire(Signed(pindexFork->GetBlockHash()));
    ProcessCheckpointMessage(pfrom, ssConflict);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, vMain[5]->GetBlockHash());
    EXPECT_EQ(Checkpoints::hashInvalidCheckpoint, pindexFork->GetBlockHash());
    EXPECT_TRUE(Checkpoints::checkpointMessage.IsNull());

    // Undecodable input throws to the message loop before anything changes.
    CDataStream ssTruncated = Wire(Signed(vMain[8]->GetBlockHash()));
    // Removes the last byte of the signature, whose length byte still announces the full size, so
    // reading the message from the stream fails.
    ssTruncated.resize(ssTruncated.size() - 1);
    EXPECT_THROW(ProcessCheckpointMessage(pfrom, ssTruncated), std::ios_base::failure);
    std::vector<unsigned char> vchShort = PayloadBytes(1, vMain[8]->GetBlockHash());
    // Here the outer message is complete and correctly signed. Reading it succeeds, and the
    // exception comes later, when the 20-byte payload is decoded.
    vchShort.resize(20);
    CDataStream ssShort = Wire(Received(vchShort, keyMaster));
    EXPECT_THROW(ProcessCheckpointMessage(pfrom, ssShort), std::ios_base::failure);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, vMain[5]->GetBlockHash());
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, 0);

    // None of the four messages is passed on, and none of them costs the sender a score or its
    // connection.
    for (CNode* pnode : {pfrom, pother}) {
        EXPECT_TRUE(SentMessages(*pnode).empty());
        EXPECT_EQ(pnode->nMisbehaviourScore, 0);
        EXPECT_FALSE(pnode->fDisconnectRequested);
    }
}

TEST_F(SyncCheckpointTest, RelayToSendsAGivenCheckpointOnceInARow)
{
    CNode* pnode = AddPeer("peer");
    EXPECT_FALSE(CSyncCheckpoint().RelayTo(pnode)); // a null message matches a new peer

    CSyncCheckpoint first = Signed(vMain[5]->GetBlockHash());
    // RelayTo compares the decoded block id with the last one the peer has seen. Without this call
    // the id would be zero, which is also what a new peer starts with, and nothing would be sent.
    ASSERT_TRUE(first.CheckSignature());
    CSyncCheckpoint second = Signed(vMain[6]->GetBlockHash());
    ASSERT_TRUE(second.CheckSignature());

    EXPECT_TRUE(first.RelayTo(pnode));
    EXPECT_FALSE(first.RelayTo(pnode));
    EXPECT_TRUE(second.RelayTo(pnode));
    // The peer's record holds one id, not a history: after the second checkpoint the first is sent
    // again, so four calls queue three messages.
    EXPECT_TRUE(first.RelayTo(pnode));
    ASSERT_EQ(SentMessages(*pnode).size(), 3u);
    CDataStream ss = Wire(first);
    EXPECT_EQ(SentMessages(*pnode)[0].vchPayload, std::vector<unsigned char>(ss.begin(), ss.end()));
    EXPECT_EQ(CheckpointsSentTo(pnode),
              (std::vector<uint256>{vMain[5]->GetBlockHash(), vMain[6]->GetBlockHash(), vMain[5]->GetBlockHash()}));
}

TEST_F(SyncCheckpointTest, NewPeerGetsTheCurrentMessageAndThePendingRequest)
{
    for (CBlockIndex* pindex : vMain) pindex->nTime = static_cast<uint32_t>(GetTime()); // not downloading
    CSyncCheckpoint current = Signed(vMain[5]->GetBlockHash());
    // Run before a peer exists, so nothing is relayed here and the message queued below can come
    // from RelayCheckpointToNewPeer alone.
    ASSERT_TRUE(current.ProcessSyncCheckpoint(nullptr));
    Checkpoints::hashPendingCheckpoint = uint256(0x99);

    CNode* pnode = AddPeer("new");
    RelayCheckpointToNewPeer(pnode);
    EXPECT_EQ(CheckpointsSentTo(pnode), std::vector<uint256>{vMain[5]->GetBlockHash()});
    ASSERT_EQ(pnode->mapAskSchedule.size(), 1u);
    EXPECT_EQ(pnode->mapAskSchedule.begin()->second, CInv(INV_BLOCK, uint256(0x99)));

    // Without a current message nothing is sent; while the node has no chain
    // it is downloading and asks for nothing.
    Checkpoints::checkpointMessage.SetNull();
    // TearDown puts the saved value back, so the test may leave this null.
    pindexBest = nullptr;
    CNode* plate = AddPeer("late");
    RelayCheckpointToNewPeer(plate);
    EXPECT_TRUE(SentMessages(*plate).empty());
    EXPECT_TRUE(plate->mapAskSchedule.empty());
}

TEST_F(SyncCheckpointTest, PendingCheckpointIsPromotedOnceItsBlockIsIndexed)
{
    CNode* pfrom = AddPeer("from");
    CNode* pother = AddPeer("other");
    EXPECT_FALSE(Checkpoints::AcceptPendingSyncCheckpoint()); // nothing pending

    const uint256 hashNext(0x211);
    CSyncCheckpoint checkpoint = Signed(hashNext);
    CDataStream ss = Wire(checkpoint);
    ASSERT_TRUE(checkpoint.CheckSignature()); // the fields as the receiver decodes them
    ProcessCheckpointMessage(pfrom, ss);
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, hashNext);
    EXPECT_FALSE(Checkpoints::AcceptPendingSyncCheckpoint()); // block not there yet
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, hashNext);
    EXPECT_TRUE(CheckpointsSentTo(pother).empty());

    // The block arrives on top of the best chain.
    SetBest(Add(vMain[10], hashNext, TIME_START + 6600));
    EXPECT_TRUE(Checkpoints::AcceptPendingSyncCheckpoint());
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashNext);
    EXPECT_EQ(StoredCheckpoint(), hashNext);
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, 0);
    EXPECT_TRUE(Checkpoints::checkpointMessagePending.IsNull());
    EXPECT_TRUE(SameMessage(Checkpoints::checkpointMessage, checkpoint));
    // The sender gets the message too. While the checkpoint was merely pending, the sender was not
    // recorded as having seen it, so the relay on promotion does not skip it.
    EXPECT_EQ(CheckpointsSentTo(pfrom), std::vector<uint256>{hashNext});
    EXPECT_EQ(CheckpointsSentTo(pother), std::vector<uint256>{hashNext});
    EXPECT_FALSE(Checkpoints::AcceptPendingSyncCheckpoint());
}

TEST_F(SyncCheckpointTest, ConflictingPendingCheckpointIsDropped)
{
    Checkpoints::hashSyncCheckpoint = vMain[5]->GetBlockHash();
    const uint256 hashFork(0x501);
    ASSERT_FALSE(Signed(hashFork).ProcessSyncCheckpoint(nullptr));
    // The ids run 0x4ff, 0x500, 0x501 over heights 4, 5 and 6, so the last one is the block
    // already named by the pending message.
    Branch(vMain[3], 3, 0x501 - 2); // the pending block turns up at height 6 beside the checkpoint

    EXPECT_FALSE(Checkpoints::AcceptPendingSyncCheckpoint());
    // Unlike a block that has not arrived, a conflict cannot resolve itself by waiting. The
    // pending state is cleared and the block is marked invalid.
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, 0);
    EXPECT_TRUE(Checkpoints::checkpointMessagePending.IsNull());
    EXPECT_EQ(Checkpoints::hashInvalidCheckpoint, hashFork);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, vMain[5]->GetBlockHash());
}

TEST_F(SyncCheckpointTest, FailedWritesLeaveTheCheckpointState)
{
    HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
    const uint256 hash5 = vMain[5]->GetBlockHash();
    // Height 2 is the state that each failure below must leave in place. Block 5 descends from it,
    // so validation succeeds and the write is the step that fails.
    ASSERT_TRUE(Checkpoints::WriteSyncCheckpoint(vMain[2]->GetBlockHash()));
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, vMain[2]->GetBlockHash());
    EXPECT_EQ(StoredCheckpoint(), vMain[2]->GetBlockHash());

    // An index database that cannot be opened any more.
    CTxDB("r").Close();
    boost::filesystem::remove_all(GetDataDir() / "txleveldb");

    EXPECT_FALSE(Checkpoints::WriteSyncCheckpoint(hash5));
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, vMain[2]->GetBlockHash());

    CSyncCheckpoint checkpoint = Signed(hash5);
    EXPECT_FALSE(checkpoint.ProcessSyncCheckpoint(nullptr));
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, vMain[2]->GetBlockHash());
    EXPECT_TRUE(Checkpoints::checkpointMessage.IsNull());

    Checkpoints::hashPendingCheckpoint = hash5;
    Checkpoints::checkpointMessagePending = checkpoint;
    EXPECT_FALSE(Checkpoints::AcceptPendingSyncCheckpoint());
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, vMain[2]->GetBlockHash());
    // After a failed write the pending id and message are kept, so a later call can try again.
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, hash5);
    EXPECT_TRUE(SameMessage(Checkpoints::checkpointMessagePending, checkpoint));
}

TEST_F(SyncCheckpointTest, AutoSelectStaysAnHourAndEightBlocksBehind)
{
    struct Case {
        int nBlocks;      // above the genesis block
        int64_t nSpacing; // seconds between blocks
        int nExpected;    // height of the selected block
    };
    // The hour counts back from the best block's time, not from the clock, by which these old
    // blocks would all qualify. With 20 blocks 300 seconds apart, height 8 is 12 * 300 = 3600
    // seconds behind the tip and is chosen, while height 9 is 3300 behind and too young. A gap of
    // exactly an hour or exactly 8 blocks is enough.
    const Case cases[] = {
        {20, 600, 12},  // depth rules: 20 - 8
        {20, 1000, 12}, // depth rules
        {20, 300, 8},   // age rules: 12 blocks make an hour
        {20, 100, 0},   // nothing an hour old: the genesis block
        {5, 6000, 0},   // nothing 8 blocks deep
        {8, 6000, 0},
        {9, 6000, 1},
        {0, 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nBlocks << " blocks " << c.nSpacing << " s apart");
        CBlockIndex* pindex = pindexGenesis;
        std::vector<CBlockIndex*> vChain = {pindexGenesis};
        for (int i = 1; i <= c.nBlocks; i++) {
            // The id is built from the case's numbers so that chains in the shared map do not
            // collide: 600 seconds and 20 blocks give 6002001 to 6002020.
            pindex = Add(pindex, uint256(10000 * c.nSpacing + 100 * c.nBlocks + i), TIME_START + c.nSpacing * i);
            vChain.push_back(pindex);
        }
        SetBest(pindex);
        EXPECT_EQ(Checkpoints::AutoSelectSyncCheckpoint(), vChain[c.nExpected]->GetBlockHash());
    }
}

TEST_F(SyncCheckpointTest, CheckpointKeyMustSign)
{
    // Input that is not hex, hex that gives no usable key and an empty string are all refused, and
    // the stored key stays empty.
    EXPECT_FALSE(Checkpoints::SetCheckpointPrivKey("not hex"));
    EXPECT_FALSE(Checkpoints::SetCheckpointPrivKey("3007020101042000"));
    EXPECT_FALSE(Checkpoints::SetCheckpointPrivKey(""));
    EXPECT_TRUE(CSyncCheckpoint::strMasterPrivKey.empty());

    // Any key that signs is taken, not only the master's.
    CKey keyOther;
    keyOther.MakeNewKey(true);
    const CPrivKey vchPrivKey = keyOther.GetPrivKey();
    const std::string strPrivKey = HexStr(vchPrivKey.begin(), vchPrivKey.end());
    EXPECT_TRUE(Checkpoints::SetCheckpointPrivKey(strPrivKey));
    EXPECT_EQ(CSyncCheckpoint::strMasterPrivKey, strPrivKey);
}

TEST_F(SyncCheckpointTest, SendSyncCheckpointSignsProcessesAndRelays)
{
    CNode* pnode = AddPeer("peer");
    const uint256 hash5 = vMain[5]->GetBlockHash();
    EXPECT_FALSE(Checkpoints::SendSyncCheckpoint(hash5)); // no key

    // A key that signs but is not the master's: each checkpoint fails its own
    // signature check and nothing is sent.
    CKey keyOther;
    keyOther.MakeNewKey(false);
    const CPrivKey vchOther = keyOther.GetPrivKey();
    // Setting the key succeeds because it can sign. That it does not match strMasterPubKey comes
    // out later, when the finished message is checked like a received one.
    ASSERT_TRUE(Checkpoints::SetCheckpointPrivKey(HexStr(vchOther.begin(), vchOther.end())));
    EXPECT_FALSE(Checkpoints::SendSyncCheckpoint(hash5));
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashGenesisBlock);
    EXPECT_TRUE(SentMessages(*pnode).empty());

    const CPrivKey vchMaster = keyMaster.GetPrivKey();
    ASSERT_TRUE(Checkpoints::SetCheckpointPrivKey(HexStr(vchMaster.begin(), vchMaster.end())));
    EXPECT_TRUE(Checkpoints::SendSyncCheckpoint(hash5));
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hash5);
    EXPECT_EQ(Checkpoints::checkpointMessage.hashCheckpointBlock, hash5);
    EXPECT_EQ(Checkpoints::checkpointMessage.nPayloadVersion, 1);
    // A checkpoint made here has no sending peer to leave out, so the connected peer receives it.
    EXPECT_EQ(CheckpointsSentTo(pnode), std::vector<uint256>{hash5});

    // The best chain has not moved on: the selected block is the checkpoint
    // itself or below it, which fails validation, and nothing more is sent.
    for (const uint256& hash : {hash5, vMain[3]->GetBlockHash()}) {
        EXPECT_FALSE(Checkpoints::SendSyncCheckpoint(hash));
        EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hash5);
    }
    EXPECT_EQ(SentMessages(*pnode).size(), 1u);
}

TEST_F(SyncCheckpointTest, LastCheckpointAndMaturity)
{
    Checkpoints::hashSyncCheckpoint = vMain[5]->GetBlockHash();
    EXPECT_EQ(Checkpoints::GetLastSyncCheckpoint(), vMain[5]);

    // Buried by the coinbase maturity, or older than the stake minimum age.
    const int64_t nAgeMature = vMain[5]->GetBlockTime() + nStakeMinAge + 1 - GetTimeOffset();
    // Makes sure the depth rule is not met yet at best height 10, so that the next two results
    // depend on age alone.
    ASSERT_LT(nBestHeight, 5 + nCoinbaseMaturity);
    SetMockTime(nAgeMature - 1);
    EXPECT_FALSE(Checkpoints::IsMatureSyncCheckpoint());
    SetMockTime(nAgeMature);
    EXPECT_TRUE(Checkpoints::IsMatureSyncCheckpoint());
    SetMockTime(nAgeMature - 1);
    // With the clock back at the immature second, depth has to decide: the best block is now
    // exactly nCoinbaseMaturity above the checkpoint at height 5.
    nBestHeight = 5 + nCoinbaseMaturity;
    EXPECT_TRUE(Checkpoints::IsMatureSyncCheckpoint());
    nBestHeight = pindexBest->nHeight;
    // Returns to the real clock, which TearDown does not do.
    SetMockTime(0);

    // A checkpoint id without an index entry gives a null pointer, so callers have to be ready for
    // one.
    Checkpoints::hashSyncCheckpoint = uint256(12345);
    EXPECT_EQ(Checkpoints::GetLastSyncCheckpoint(), nullptr);
}

TEST_F(SyncCheckpointTest, ResetGoesBackToTheNewestHardCheckpoint)
{
    Checkpoints::hashSyncCheckpoint = vMain[7]->GetBlockHash();
    EXPECT_TRUE(Checkpoints::ResetSyncCheckpoint());
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashGenesisBlock);
    EXPECT_EQ(StoredCheckpoint(), hashGenesisBlock);
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, 0);

    // Without the hard checkpoint's block the checkpoint waits for it.
    Checkpoints::hashSyncCheckpoint = vMain[7]->GetBlockHash();
    Checkpoints::checkpointMessagePending = Signed(uint256(0x99));
    mapBlockIndex.erase(hashGenesisBlock);
    // Erasing the map entry destroyed the key this pointed to, so the pointer is cleared as well.
    pindexGenesis->pBlockHash = nullptr;
    EXPECT_FALSE(Checkpoints::ResetSyncCheckpoint());
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, hashGenesisBlock);
    // The old message named another block. Keeping it beside the new pending id would pair that id
    // with a signature for a different checkpoint.
    EXPECT_TRUE(Checkpoints::checkpointMessagePending.IsNull());
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, vMain[7]->GetBlockHash());
}

TEST_F(SyncCheckpointTest, PeersBlockCountIsAtLeastTheEstimate)
{
    // TearDown does not cover this global, so the test saves it here and restores it at the end.
    const CMedianFilter<int> saved = cPeerBlockCounts;
    cPeerBlockCounts = CMedianFilter<int>(5, 0);
    EXPECT_EQ(GetNumBlocksOfPeers(), Checkpoints::GetTotalBlocksEstimate());
    // The filter then holds 0, -1, -1, -1, whose median of -1 is below the estimate, so the
    // estimate is returned.
    for (int n : {-1, -1, -1}) cPeerBlockCounts.input(n);
    EXPECT_EQ(GetNumBlocksOfPeers(), Checkpoints::GetTotalBlocksEstimate());
    // The window keeps the last five values: -1, 500, 700, 600, 9000. Sorted, the middle one is
    // 600, so a single peer claiming 9000 does not decide the result.
    for (int n : {500, 700, 600, 9000}) cPeerBlockCounts.input(n);
    EXPECT_EQ(GetNumBlocksOfPeers(), 600);
    cPeerBlockCounts = saved;
}

namespace {

// A test-network node on the fixture chains with a master key of the test's own
// and two peers; the checkpoint starts at the genesis block, as a new chain sets it.
class ChainSyncCheckpointTest : public ::testing::Test
{
protected:
    // Created first in SetUp and destroyed first in TearDown, while the test's peer list is still
    // in place.
    std::unique_ptr<CChainFixtureNode> node;
    CKey keyMaster;
    std::string strMasterPubKeySaved = CSyncCheckpoint::strMasterPubKey;
    std::vector<CNode*> vNodesSaved;
    CAlreadyAskedFor mapAlreadyAskedForSaved;
    // The owners of the two nodes; vNodes holds plain pointers to them until TearDown swaps the
    // saved list back.
    std::unique_ptr<CNode> pfrom, pother;

    void SetUp() override
    {
        node.reset(new CChainFixtureNode("synccp-chain"));
        keyMaster.MakeNewKey(false);
        CSyncCheckpoint::strMasterPubKey = HexStr(keyMaster.GetPubKey().Raw());
        std::swap(vNodes, vNodesSaved);
        std::swap(mapAlreadyAskedFor, mapAlreadyAskedForSaved);
        pfrom.reset(new CNode(INVALID_SOCKET, CAddress(), "from"));
        pother.reset(new CNode(INVALID_SOCKET, CAddress(), "other"));
        vNodes = {pfrom.get(), pother.get()};
    }
    void TearDown() override
    {
        node.reset();
        std::swap(vNodes, vNodesSaved);
        std::swap(mapAlreadyAskedFor, mapAlreadyAskedForSaved);
        CSyncCheckpoint::strMasterPubKey = strMasterPubKeySaved;
    }

    static const std::vector<CBlock>& Fixture(const char* pszName)
    {
        // Each file is read and decoded once per process. References handed out stay valid because
        // a std::map does not move its elements when another file is added.
        static std::map<std::string, std::vector<CBlock>> mapFiles;
        std::vector<CBlock>& vBlocks = mapFiles[pszName];
        if (vBlocks.empty()) vBlocks = ReadChainFixtureFile(pszName);
        return vBlocks;
    }
    static void Connect(const std::vector<CBlock>& vBlocks)
    {
        std::string strWhy;
        ASSERT_TRUE(ProcessChainFixtureBlocks(vBlocks, &strWhy)) << strWhy;
    }

    // Hands a signed message for hashBlock to the "checkpoint" handler, as from pfrom.
    void Receive(const uint256& hashBlock)
    {
        // Builds the same signed wire form as the helpers of the first fixture, but passes it
        // straight to the handler.
        SyncCheckpointPayload payload;
        payload.hashCheckpointBlock = hashBlock;
        CDataStream ssPayload(SERTYPE_NETWORK, PROTOCOL_VERSION);
        ssPayload << payload;
        CSyncCheckpoint checkpoint;
        checkpoint.vchPayload.assign(ssPayload.begin(), ssPayload.end());
        ASSERT_TRUE(keyMaster.Sign(Hash(checkpoint.vchPayload.begin(), checkpoint.vchPayload.end()), checkpoint.vchSignature));
        CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
        ss << checkpoint;
        // This fixture does not hold cs_main for the whole test, so the lock is taken around the
        // handler.
        HOLD_LOCK(cs_main);
        ProcessCheckpointMessage(pfrom.get(), ss);
    }

    static size_t CheckpointMessages(CNode& peer)
    {
        size_t n = 0;
        // The comparison adds 1 or 0, so other message types, such as "getblocks", are not
        // counted.
        for (const CSentMessage& msg : SentMessages(peer)) n += msg.strCommand == "checkpoint";
        return n;
    }
};

} // namespace

TEST_F(ChainSyncCheckpointTest, CheckpointOnASideBranchBecomesTheBestChain)
{
    const std::vector<CBlock>& vMain = Fixture(CHAIN_FIXTURE_MAIN);
    const std::vector<CBlock>& vLight = Fixture(CHAIN_FIXTURE_FORK_LIGHT);
    Connect(vMain);
    Connect(vLight);
    // Makes sure the main chain is still best with both branches connected. The switch checked
    // below is then the work of the checkpoint and not of the usual choice between branches.
    ASSERT_EQ(hashBestChain, vMain.back().GetHash());
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashGenesisBlockTestNet);

    const uint256 hashLight = vLight.back().GetHash();
    Receive(hashLight);
    EXPECT_EQ(hashBestChain, hashLight);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashLight);
    EXPECT_EQ(Checkpoints::hashInvalidCheckpoint, 0);
    uint256 hashStored = 0;
    EXPECT_TRUE(CTxDB("r").ReadSyncCheckpoint(hashStored));
    EXPECT_EQ(hashStored, hashLight);
    EXPECT_EQ(CheckpointMessages(*pfrom), 0u);
    EXPECT_EQ(CheckpointMessages(*pother), 1u);

    // The replaced main-chain blocks now lie beside the best chain.
    HOLD_LOCK(cs_main);
    EXPECT_FALSE(mapBlockIndex.at(vMain.back().GetHash())->IsInMainChain());
    EXPECT_EQ(Checkpoints::GetLastSyncCheckpoint(), pindexBest);
}

TEST_F(ChainSyncCheckpointTest, PendingCheckpointIsPromotedWhenItsBlockArrives)
{
    const std::vector<CBlock>& vMain = Fixture(CHAIN_FIXTURE_MAIN);
    const size_t nCount = vMain.size();
    // Leaves out the last three blocks, so the checkpoint at nCount - 2 lies two blocks ahead of
    // the tip.
    Connect(std::vector<CBlock>(vMain.begin(), vMain.end() - 3));

    const uint256 hashAhead = vMain[nCount - 2].GetHash();
    Receive(hashAhead);
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, hashAhead);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashGenesisBlockTestNet);
    ASSERT_EQ(SentMessages(*pfrom).size(), 1u);
    EXPECT_EQ(SentMessages(*pfrom)[0].strCommand, "getblocks");
    EXPECT_EQ(SentMessages(*pother).size(), 0u);

    // The parent alone changes nothing. Once the named block itself is connected, block processing
    // promotes the checkpoint without a second message.
    Connect({vMain[nCount - 3]});
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, hashAhead);
    Connect({vMain[nCount - 2]});
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, 0);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashAhead);
    EXPECT_EQ(Checkpoints::checkpointMessage.hashCheckpointBlock, hashAhead);
    // Relayed to both: the sender was never told it had become current.
    EXPECT_EQ(CheckpointMessages(*pfrom), 1u);
    EXPECT_EQ(CheckpointMessages(*pother), 1u);

    Connect({vMain[nCount - 1]});
    // The last block descends from the checkpoint, so it extends the best chain and leaves the
    // checkpoint where it is.
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashAhead);
    EXPECT_EQ(hashBestChain, vMain.back().GetHash());
}

TEST_F(ChainSyncCheckpointTest, CheckpointWhoseChainFailsToConnectIsMarkedInvalid)
{
    const std::vector<CBlock>& vMain = Fixture(CHAIN_FIXTURE_MAIN);
    Connect(vMain);
    // A copy, because ProcessBlock takes a non-const pointer and the fixture's blocks are shared
    // between tests.
    CBlock blockBad = Fixture(CHAIN_FIXTURE_BAD_REWARD).at(0);
    {
        HOLD_LOCK(cs_main);
        EXPECT_FALSE(ProcessBlock(nullptr, &blockBad));
    }
    const uint256 hashBad = blockBad.GetHash();
    // The block was refused but still has an index entry. The checkpoint code therefore treats it
    // as known and tries to move to it instead of making it pending.
    ASSERT_EQ(mapBlockIndex.count(hashBad), 1u) << "the refused block is not indexed: nothing to name";

    Receive(hashBad);
    EXPECT_EQ(Checkpoints::hashInvalidCheckpoint, hashBad);
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, hashGenesisBlockTestNet);
    // The failed attempt to switch chains must leave the old tip in place.
    EXPECT_EQ(hashBestChain, vMain.back().GetHash());
    // The checkpoint did not become current, so the sender is not recorded as having seen it, the
    // other peer is not told, and the sender's score stays at zero.
    EXPECT_EQ(pfrom->hashCheckpointSeen, 0);
    EXPECT_EQ(CheckpointMessages(*pother), 0u);
    EXPECT_EQ(pfrom->nMisbehaviourScore, 0);
}
