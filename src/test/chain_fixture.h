// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TEST_CHAIN_FIXTURE_H
#define QUORVANE_TEST_CHAIN_FIXTURE_H

// Real test-network chains stored as block files under src/test/data/, written
// by gen_test_chain (src/test/gen_test_chain.cpp), and what the tests, the
// benchmarks and the fuzz target need to use them: the fixed key that signs
// every fixture transaction and block, the record reader and writer, a fresh
// chain state on a temporary data directory, and feeding blocks through
// ProcessBlock.
//
// The fixture files are consensus data: when a change of the chain code makes
// them stop connecting, the tests say so and the files are regenerated with
//     ninja gen_test_chain && ./gen_test_chain
// from the build directory.

#include "checkpoints.h"
#include "hash.h"
#include "kernel.h"
#include "key.h"
#include "keystore.h"
#include "main.h"
#include "main_orphans.h"
#include "protocol.h"
#include "script.h"
#include "serialize.h"
#include "test/test_chain.h"
#include "test/test_util.h"
#include "txdb-leveldb.h"
#include "util.h"
#include "version.h"

#include <boost/filesystem.hpp>

#include <leveldb/env.h>
#include <leveldb/iterator.h>
#include <leveldb/options.h>
#include <leveldb/table.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// File names inside the data directory.
static const char* const CHAIN_FIXTURE_MAIN = "chain_main.dat";               // heights 1 .. tip
static const char* const CHAIN_FIXTURE_FORK_HEAVY = "chain_fork_heavy.dat";   // outweighs the main tip
static const char* const CHAIN_FIXTURE_FORK_LIGHT = "chain_fork_light.dat";   // weighs less than it
static const char* const CHAIN_FIXTURE_BAD_REWARD = "chain_bad_reward.dat";   // one refused block on the tip
static const char* const CHAIN_FIXTURE_MODIFIERS = "chain_modifiers.txt";     // per main-chain height
static const char* const CHAIN_FIXTURE_LONG = "chain_long.dat";               // 2,000 proof-of-work blocks

/** Proof-of-work blocks at the start of the main chain; proof of stake follows. */
static const int CHAIN_FIXTURE_WORK_BLOCKS = 64;

/** The directory of the fixture files: the test build's data directory, or the
 *  one beside this header for targets built without that definition. */
inline std::string ChainFixtureDir()
{
#ifdef QUORVANE_TEST_DATA_DIR
    return QUORVANE_TEST_DATA_DIR;
#else
    std::string strHere = __FILE__;
    return strHere.substr(0, strHere.find_last_of('/')) + "/data";
#endif
}

inline std::string ChainFixturePath(const std::string& strName) { return ChainFixtureDir() + "/" + strName; }

/** The one key behind every fixture coin and block signature: its secret is the
 *  double SHA-256 of a fixed label, so every run of the generator and every test
 *  sees the same key. Compressed public key. */
inline CKey ChainFixtureKey()
{
    const std::string strLabel = "quorvane test chain key";
    uint256 hashSecret = Hash(strLabel.begin(), strLabel.end());
    CSecret vchSecret(hashSecret.begin(), hashSecret.end());
    CKey key;
    if (!key.SetSecret(vchSecret, true)) throw std::runtime_error("fixture key secret refused");
    return key;
}

/** A key store holding ChainFixtureKey, for SignSignature. */
class CChainFixtureKeyStore : public CBasicKeyStore
{
public:
    CChainFixtureKeyStore() { AddKey(ChainFixtureKey()); }
};

/** Pay-to-pubkey-hash to the fixture key: coinbases and ordinary payments. */
inline CScript ChainFixturePayScript()
{
    CScript script;
    script.SetDestination(ChainFixtureKey().GetPubKey().GetID());
    return script;
}

/** Pay-to-pubkey to the fixture key: the coinstake output whose key signs the block. */
inline CScript ChainFixtureStakeScript() { return CScript() << ChainFixtureKey().GetPubKey() << OP_CHECKSIG; }

/** Signs the block id into vchBlockSig with the fixture key. */
inline bool SignChainFixtureBlock(CBlock& block) { return ChainFixtureKey().Sign(block.GetHash(), block.vchBlockSig); }

/** Searches nNonce from 0 up for a block id that meets nBits; the test-network
 *  target takes a few hundred tries. Throws when the nonce range runs out. */
inline void MineChainFixtureBlock(CBlock& block)
{
    const uint256 hashTarget = CBigNum().SetFromCompact(block.nBits).getuint256();
    for (block.nNonce = 0; block.GetHash() > hashTarget; block.nNonce++)
        if (block.nNonce == 0xffffffff) throw std::runtime_error("nonce range exhausted");
}

/** Recomputes the merkle root and then the block signature of proof of stake,
 *  or the nonce of proof of work: what a mutated copy of a fixture block needs
 *  to stay well formed. Throws when the block cannot be signed or mined. */
inline void ResealChainFixtureBlock(CBlock& block)
{
    block.hashMerkleRoot = block.BuildMerkleTree();
    block.vchBlockSig.clear();
    if (block.IsProofOfWork())
        MineChainFixtureBlock(block);
    else if (!SignChainFixtureBlock(block))
        throw std::runtime_error("fixture block not signed");
}

/** The transaction with this id in vBlocks. Throws when no block holds it. */
inline const CTransaction& ChainFixtureTx(const std::vector<CBlock>& vBlocks, const uint256& hash)
{
    for (const CBlock& block : vBlocks)
        for (const CTransaction& tx : block.vtx)
            if (tx.GetHash() == hash) return tx;
    throw std::runtime_error("transaction not in the fixture: " + hash.GetHex());
}

/** A one-output payment at nTime of txFrom's output nOut, signed with the
 *  fixture key: its value less nFee to scriptPubKey. Throws when it cannot be
 *  signed. */
inline CTransaction SpendChainFixtureOutput(const CTransaction& txFrom, uint32_t nOut, uint32_t nTime,
                                            int64_t nFee = 10 * MIN_TX_FEE,
                                            const CScript& scriptPubKey = ChainFixturePayScript())
{
    CTransaction tx;
    tx.nTime = nTime;
    tx.vin.emplace_back(COutPoint(txFrom.GetHash(), nOut));
    tx.vout.emplace_back(txFrom.vout[nOut].nValue - nFee, scriptPubKey);
    CChainFixtureKeyStore keystore;
    if (!SignSignature(keystore, txFrom, tx, 0)) throw std::runtime_error("fixture spend not signed");
    return tx;
}

/** A transaction at nTime that splits output 0 of txCoin into nOutputs equal
 *  payments to the fixture key, leaving nFee (and the rounding) as its fee;
 *  signed with the fixture key. Throws when it cannot be signed. */
inline CTransaction SplitChainFixtureCoin(const CTransaction& txCoin, uint32_t nTime, int nOutputs, int64_t nFee)
{
    CTransaction tx;
    tx.nTime = nTime;
    tx.vin.emplace_back(COutPoint(txCoin.GetHash(), 0));
    const int64_t nEach = (txCoin.vout[0].nValue - nFee) / nOutputs;
    for (int i = 0; i < nOutputs; i++) tx.vout.emplace_back(nEach, ChainFixturePayScript());
    CChainFixtureKeyStore keystore;
    if (!SignSignature(keystore, txCoin, tx, 0)) throw std::runtime_error("fixture split not signed");
    return tx;
}

/** The block records of a file, each the network magic, the 32-bit little-endian
 *  size and the block's disk form. */
inline void WriteChainFixture(const std::string& strPath, const std::vector<CBlock>& vBlocks)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    for (const CBlock& block : vBlocks) {
        CDataStream ssBlock(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        ssBlock << block;
        ss.write(reinterpret_cast<const char*>(pchMessageStart), sizeof(pchMessageStart));
        ss << static_cast<uint32_t>(ssBlock.size());
        ss.write(&ssBlock[0], ssBlock.size());
    }
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    const std::string strBytes = ss.str();
    file.write(strBytes.data(), strBytes.size());
    if (!file) throw std::runtime_error("cannot write " + strPath);
}

/** The blocks of a fixture file. Throws std::runtime_error when the file is
 *  missing or a record is not whole or carries another network's magic. */
inline std::vector<CBlock> ReadChainFixture(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + strPath + " (run gen_test_chain)");
    std::vector<char> vchFile((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    static const unsigned char pchTestMagic[4] = {0x21, 0x24, 0x62, 0x47};

    std::vector<CBlock> vBlocks;
    size_t nPos = 0;
    while (nPos < vchFile.size()) {
        if (vchFile.size() - nPos < BLOCKFILE_RECORD_HEADER_SIZE ||
            memcmp(&vchFile[nPos], pchTestMagic, sizeof(pchTestMagic)) != 0)
            throw std::runtime_error("bad record header in " + strPath);
        uint32_t nSize = 0;
        memcpy(&nSize, &vchFile[nPos + 4], sizeof(nSize));
        nPos += BLOCKFILE_RECORD_HEADER_SIZE;
        if (vchFile.size() - nPos < nSize) throw std::runtime_error("short record in " + strPath);
        CDataStream ss(&vchFile[nPos], &vchFile[nPos] + nSize, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        CBlock block;
        ss >> block;
        vBlocks.push_back(block);
        nPos += nSize;
    }
    return vBlocks;
}

inline std::vector<CBlock> ReadChainFixtureFile(const std::string& strName)
{
    return ReadChainFixture(ChainFixturePath(strName));
}

/** The blocks of the fixture file strName, read on first use and kept for the
 *  rest of the process. Not for concurrent first use. Throws as ReadChainFixture. */
inline const std::vector<CBlock>& ChainFixtureBlocks(const std::string& strName)
{
    static std::map<std::string, std::vector<CBlock>> mapFiles;
    std::map<std::string, std::vector<CBlock>>::iterator it = mapFiles.find(strName);
    if (it == mapFiles.end()) it = mapFiles.emplace(strName, ReadChainFixtureFile(strName)).first;
    return it->second;
}

/** One line of the modifier fixture: a main-chain height, its block id and the
 *  stake-modifier checksum the generator saw there. */
struct ChainFixtureModifier {
    int nHeight;
    uint256 hashBlock;
    uint32_t nChecksum;
};

inline std::vector<ChainFixtureModifier> ReadChainFixtureModifiers()
{
    const std::string strPath = ChainFixturePath(CHAIN_FIXTURE_MODIFIERS);
    std::ifstream file(strPath);
    if (!file) throw std::runtime_error("cannot open " + strPath + " (run gen_test_chain)");
    std::vector<ChainFixtureModifier> vModifiers;
    std::string strLine;
    while (std::getline(file, strLine)) {
        if (strLine.empty() || strLine[0] == '#') continue;
        std::istringstream line(strLine);
        ChainFixtureModifier modifier;
        std::string strHash, strChecksum;
        if (!(line >> modifier.nHeight >> strHash >> strChecksum))
            throw std::runtime_error("bad line in " + strPath + ": " + strLine);
        modifier.hashBlock.SetHex(strHash);
        modifier.nChecksum = static_cast<uint32_t>(std::stoul(strChecksum, nullptr, 16));
        vModifiers.push_back(modifier);
    }
    return vModifiers;
}

/** Closes the shared index database of the current data directory. */
inline void CloseChainFixtureDb()
{
    try {
        CTxDB txdb("r");
        txdb.Close();
    } catch (const std::exception&) {
        // No database in this data directory: nothing is open.
    }
}

/** While it lives, the data blocks of every table file of the open index
 *  database but the last one hold bytes that form no block, written in place,
 *  as sectors that went bad under a running node read back: the transaction
 *  records (whose keys sort first) and most block records fail their
 *  checksums, the chain-state records of the last block and what LevelDB keeps
 *  in its cache still read. The destructor writes the bytes back. Needs the
 *  database open with its records in tables (a restart puts them there). */
class CDamagedIndexTables
{
public:
    CDamagedIndexTables()
    {
        for (boost::filesystem::directory_iterator it(GetDataDir(true) / "txleveldb"), end; it != end; ++it) {
            if (it->path().extension() != ".ldb") continue;
            const std::string strPath = it->path().string();
            const std::string strBytes = ReadFile(it->path());
            const size_t nDamaged = LastDataBlockOffset(strPath, strBytes.size());
            if (nDamaged == 0) continue;
            mapSaved[strPath] = strBytes.substr(0, nDamaged);
            Overwrite(strPath, std::string(nDamaged, '\x5a'));
        }
    }
    ~CDamagedIndexTables()
    {
        for (const auto& item : mapSaved) Overwrite(item.first, item.second);
    }
    CDamagedIndexTables(const CDamagedIndexTables&) = delete;
    CDamagedIndexTables& operator=(const CDamagedIndexTables&) = delete;

    size_t Files() const { return mapSaved.size(); }

private:
    std::map<std::string, std::string> mapSaved;

    static size_t LastDataBlockOffset(const std::string& strPath, size_t nSize)
    {
        leveldb::RandomAccessFile* pfile = nullptr;
        if (!leveldb::Env::Default()->NewRandomAccessFile(strPath, &pfile).ok()) return 0;
        std::unique_ptr<leveldb::RandomAccessFile> file(pfile);
        leveldb::Table* ptable = nullptr;
        if (!leveldb::Table::Open(leveldb::Options(), file.get(), nSize, &ptable).ok()) return 0;
        std::unique_ptr<leveldb::Table> table(ptable);
        std::unique_ptr<leveldb::Iterator> iter(table->NewIterator(leveldb::ReadOptions()));
        iter->SeekToLast();
        return iter->Valid() ? static_cast<size_t>(table->ApproximateOffsetOf(iter->key())) : 0;
    }

    // In place, not by a new file: LevelDB keeps reading the one it opened.
    static void Overwrite(const std::string& strPath, const std::string& strBytes)
    {
        std::fstream file(strPath, std::ios::in | std::ios::out | std::ios::binary);
        file.write(strBytes.data(), static_cast<std::streamsize>(strBytes.size()));
        if (!file) throw std::runtime_error("cannot overwrite " + strPath);
    }
};

/** A test-network node on a fresh temporary data directory, started with
 *  LoadBlockIndex(true) (genesis block written) and the clock mocked at a time
 *  after every fixture block. Everything is undone on destruction. Throws
 *  std::runtime_error when the chain does not start. */
class CChainFixtureNode
{
public:
    /** A time later than every fixture block, so no block lies in the future. */
    static const int64_t FIXTURE_CLOCK = 1600000000;

    explicit CChainFixtureNode(const std::string& strTag) : dir(strTag)
    {
        ResetChainState();
        SetMockTime(FIXTURE_CLOCK);
        Start();
    }
    ~CChainFixtureNode()
    {
        Stop();
        SetMockTime(0);
    }
    CChainFixtureNode(const CChainFixtureNode&) = delete;
    CChainFixtureNode& operator=(const CChainFixtureNode&) = delete;

    /** Closes the index database and forgets the in-memory chain state. */
    void Stop()
    {
        CloseChainFixtureDb();
        ResetChainState();
    }
    /** The chain start on the same data directory (test network). */
    void Start()
    {
        fTestNet = true;
        if (!LoadBlockIndex(true)) throw std::runtime_error("LoadBlockIndex(true) failed");
    }
    void Restart()
    {
        Stop();
        Start();
    }

    const boost::filesystem::path& Path() const { return dir.Path(); }

private:
    CTempDataDir dir;
};

/** Stores nRecords proof-of-work index records in one side branch off the
 *  genesis block: a long index to load. They carry no block data; a load only
 *  reads blocks of the best chain, which stays as it was. Takes cs_main. */
inline void WriteChainFixtureSideBranch(int nRecords)
{
    HOLD_LOCK(cs_main);
    CTxDB txdb("r+");
    txdb.TxnBegin();
    uint256 hashPrev = pindexGenesisBlock->GetBlockHash();
    for (int i = 1; i <= nRecords; i++) {
        CDiskBlockIndex record;
        record.hashPrevBlock = hashPrev;
        record.nHeight = i;
        record.nVersion = CBlock::CURRENT_VERSION;
        record.hashMerkleRoot = uint256(static_cast<uint64_t>(i));
        record.nTime = pindexGenesisBlock->nTime + 60 * i;
        record.nBits = pindexGenesisBlock->nBits;
        record.nNonce = i;
        record.nFlags = (i & 1) ? BLOCK_STAKE_ENTROPY : 0;
        record.nStakeModifier = pindexGenesisBlock->nStakeModifier;
        txdb.WriteBlockIndex(record);
        hashPrev = record.GetBlockHash();
    }
    txdb.TxnCommit();
}

/** Feeds a copy of each block through ProcessBlock without a peer, under
 *  cs_main. Returns false at the first block that is refused or does not end
 *  up in the block index, describing it in *pstrFailure. */
inline bool ProcessChainFixtureBlocks(const std::vector<CBlock>& vBlocks, std::string* pstrFailure = nullptr)
{
    HOLD_LOCK(cs_main);
    for (size_t i = 0; i < vBlocks.size(); i++) {
        CBlock block = vBlocks[i];
        if (!ProcessBlock(nullptr, &block) || !mapBlockIndex.count(block.GetHash())) {
            if (pstrFailure)
                *pstrFailure = strprintf("block %u (%s) refused, misbehaviour %d", static_cast<unsigned>(i),
                                         block.GetHash().GetHex().c_str(), block.nMisbehaviour);
            return false;
        }
    }
    return true;
}

/** The coinbase of the lowest block of vBlocks (a chain from height 1) whose
 *  first output no transaction of vBlocks spends and that a transaction in a
 *  block at nSpendHeight may spend (coinbase maturity 50); null when none. */
inline const CTransaction* UnspentMatureCoinBase(const std::vector<CBlock>& vBlocks, int nSpendHeight)
{
    std::set<COutPoint> setSpent;
    for (const CBlock& block : vBlocks)
        for (const CTransaction& tx : block.vtx)
            for (const CTxIn& txin : tx.vin) setSpent.insert(txin.prevout);
    for (size_t i = 0; i < vBlocks.size() && static_cast<int>(i) + 1 + 50 <= nSpendHeight; i++) {
        const CTransaction& txCoinBase = vBlocks[i].vtx[0];
        if (!setSpent.count(COutPoint(txCoinBase.GetHash(), 0))) return &txCoinBase;
    }
    return nullptr;
}

/** The coinbase of a proof-of-work block at nHeight and nTime: the subsidy to
 *  the fixture key and devCoin to the developer fund; nExtra follows the
 *  height in its input script. */
inline CTransaction ChainFixtureWorkCoinBase(int nHeight, uint32_t nTime, int nExtra = 0)
{
    CTransaction txCoinBase;
    txCoinBase.nTime = nTime;
    txCoinBase.vin.resize(1);
    txCoinBase.vin[0].scriptSig = CScript() << nHeight << nExtra;
    txCoinBase.vout.emplace_back(GetProofOfWorkReward(0) - devCoin, ChainFixturePayScript());
    txCoinBase.vout.emplace_back(devCoin, GetDevFundScript());
    return txCoinBase;
}

/** A proof-of-work block of exactly nSize serialized bytes on the best tip:
 *  its coinbase pays the subsidy to the fixture key and the developer fund and
 *  carries the bulk in one more output, a single push that no script runs.
 *  nExtra tells apart blocks built on the same tip. Takes cs_main; throws
 *  when nSize is too small for such a block or the nonce range runs out. */
inline CBlock LargeChainFixtureBlock(unsigned int nSize, int nExtra = 0)
{
    HOLD_LOCK(cs_main);
    CBlock block;
    block.hashPrevBlock = pindexBest->GetBlockHash();
    block.nTime = static_cast<uint32_t>(std::max<int64_t>(pindexBest->GetMedianTimePast() + 1, pindexBest->nTime + 1));
    block.nBits = GetNextTargetRequired(pindexBest, false);
    CTransaction txCoinBase = ChainFixtureWorkCoinBase(pindexBest->nHeight + 1, block.nTime, nExtra);
    txCoinBase.vout.emplace_back(0, CScript() << std::vector<unsigned char>());
    block.vtx.push_back(txCoinBase);
    const unsigned int nEmpty = ::GetSerializeSize(block, SERTYPE_NETWORK, PROTOCOL_VERSION);
    // A push of N bytes takes N + 5 (OP_PUSHDATA4 and the length) where the empty
    // one took 1, and the script's own length prefix grows from 1 to 5 bytes.
    if (nSize < nEmpty + 8 + 0x10000) throw std::runtime_error("block size too small for a bulk push");
    block.vtx[0].vout[2].scriptPubKey = CScript() << std::vector<unsigned char>(nSize - nEmpty - 8, 0xb1);
    block.hashMerkleRoot = block.BuildMerkleTree();
    if (::GetSerializeSize(block, SERTYPE_NETWORK, PROTOCOL_VERSION) != nSize) throw std::runtime_error("bulk size miscounted");
    MineChainFixtureBlock(block);
    return block;
}

/** The best-chain entry at nHeight, or null. Takes cs_main. */
inline CBlockIndex* ChainFixtureEntryAt(int nHeight)
{
    HOLD_LOCK(cs_main);
    CBlockIndex* pindex = pindexBest;
    while (pindex && pindex->nHeight > nHeight) pindex = pindex->pprev;
    return pindex && pindex->nHeight == nHeight ? pindex : nullptr;
}

/** The locator of the best chain's entry at nHeight, built under cs_main as
 *  CBlockLocator needs. */
inline CBlockLocator ChainFixtureLocatorAt(int nHeight)
{
    HOLD_LOCK(cs_main);
    return CBlockLocator(ChainFixtureEntryAt(nHeight));
}

#endif // QUORVANE_TEST_CHAIN_FIXTURE_H
