// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// gen_test_chain: builds real test-network chains from an empty data directory
// and writes them as the fixture files of chain_fixture.h.
//
//     gen_test_chain [data directory [seed directory]]
//
// The data directory defaults to src/test/data, the seed directory (the seed
// corpus of the process_block fuzz target, made from the same blocks) to
// src/test/fuzz/corpus/process_block.
//
// The clock is mocked and every coin belongs to ChainFixtureKey, so each run
// builds chains of the same shape: CHAIN_FIXTURE_WORK_BLOCKS proof-of-work
// blocks spaced by the target spacing (the target stays at the limit), a jump
// of 30 days so the coins gather stake weight, then proof-of-stake blocks found
// by a second-by-second kernel search. Every block is fed to ProcessBlock and
// must be accepted; the program stops with a message at the first refusal.

#include "test/chain_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const int64_t COIN = UNITS_PER_COIN;
/** Time of the first fixture block: one target spacing after the genesis block. */
const uint32_t FIRST_BLOCK_TIME = 1448956800 + 60;
/** Rest between the last proof-of-work block and the first stake search. */
const uint32_t STAKE_REST = 30 * 24 * 60 * 60;
/** Fee of each ordinary payment; ten times the relay minimum. */
const int64_t PAYMENT_FEE = 10 * MIN_TX_FEE;

[[noreturn]] void Fail(const std::string& strWhy) { throw std::runtime_error(strWhy); }

/** A coin of the fixture key: an output in the chain with the data its kernel
 *  test needs. */
struct Coin {
    COutPoint prevout;
    CTransaction txPrev;
    CBlock blockFrom;       // header of the holding block
    uint32_t nTxPrevOffset; // transaction position minus block position
};

/** Builds and submits the blocks of one run, never spending a coin twice.
 *  Needs cs_main held. */
class ChainGenerator
{
public:
    CChainFixtureKeyStore keystore;
    std::set<COutPoint> setSpent; // spent on any branch: no coin is used twice

    /** Mines a proof-of-work block on pindexPrev with the fixture coinbase
     *  (reward to the fixture key plus the developer fund) and vtxExtra. */
    CBlock MakeWorkBlock(const CBlockIndex* pindexPrev, uint32_t nTime, const std::vector<CTransaction>& vtxExtra,
                         int64_t nOverpay = 0)
    {
        CBlock block;
        block.hashPrevBlock = pindexPrev->GetBlockHash();
        block.nTime = nTime;
        block.nBits = GetNextTargetRequired(pindexPrev, false);

        CTransaction txCoinBase = MakeCoinBase(pindexPrev->nHeight + 1, nTime);
        txCoinBase.vout.emplace_back(GetProofOfWorkReward(0) - devCoin + nOverpay, ChainFixturePayScript());
        txCoinBase.vout.emplace_back(devCoin, GetDevFundScript());
        block.vtx.push_back(txCoinBase);
        block.vtx.insert(block.vtx.end(), vtxExtra.begin(), vtxExtra.end());
        block.hashMerkleRoot = block.BuildMerkleTree();
        MineChainFixtureBlock(block);
        return block;
    }

    /** A signed proof-of-stake block on pindexPrev at the first second from
     *  nTimeFrom on at which one of the mature coins passes the kernel test. */
    CBlock MakeStakeBlock(const CBlockIndex* pindexPrev, uint32_t nTimeFrom, const std::vector<CTransaction>& vtxExtra)
    {
        const int nHeight = pindexPrev->nHeight + 1;
        const uint32_t nBits = GetNextTargetRequired(pindexPrev, true);
        std::vector<Coin> vCoins = MatureCoins(pindexPrev, nHeight);
        if (vCoins.empty()) Fail(strprintf("no mature coin for height %d", nHeight));

        uint32_t nTime = std::max<int64_t>(nTimeFrom, pindexPrev->GetMedianTimePast() + 1);
        for (;; nTime++) {
            for (const Coin& coin : vCoins) {
                if (nTime < coin.txPrev.nTime || nTime < coin.blockFrom.nTime + nStakeMinAge) continue;
                uint256 hashProof, hashTarget;
                if (!CheckStakeKernelHash(nBits, coin.blockFrom, coin.nTxPrevOffset, coin.txPrev, coin.prevout, nTime,
                                          hashProof, hashTarget))
                    continue;
                return SealStakeBlock(pindexPrev, nBits, nTime, coin, vtxExtra);
            }
            if (nTime - nTimeFrom > 100 * 24 * 60 * 60) Fail(strprintf("no kernel found for height %d", nHeight));
        }
    }

    /** A payment from an unspent fixture output: nAmount to the fixture key, the
     *  rest minus PAYMENT_FEE back to it. */
    CTransaction MakePayment(const CTransaction& txFrom, uint32_t nOut, int64_t nAmount, uint32_t nTime)
    {
        CTransaction tx;
        tx.nTime = nTime;
        tx.vin.emplace_back(COutPoint(txFrom.GetHash(), nOut));
        tx.vout.emplace_back(nAmount, ChainFixturePayScript());
        tx.vout.emplace_back(txFrom.vout[nOut].nValue - nAmount - PAYMENT_FEE, ChainFixturePayScript());
        if (!SignSignature(keystore, txFrom, tx, 0)) Fail("payment not signed");
        setSpent.insert(tx.vin[0].prevout);
        return tx;
    }

    /** Submits the block; stops the program unless it is accepted. */
    void Submit(CBlock block)
    {
        const uint256 hash = block.GetHash();
        if (!ProcessBlock(nullptr, &block) || !mapBlockIndex.count(hash))
            Fail(strprintf("block %s on %s refused (misbehaviour %d)", hash.GetHex().c_str(),
                           block.hashPrevBlock.GetHex().substr(0, 20).c_str(), block.nMisbehaviour));
    }

private:
    /** A coinbase at nHeight: the height push first, then a marker byte that
     *  keeps coinbases of equal height and time on two branches apart. */
    CTransaction MakeCoinBase(int nHeight, uint32_t nTime)
    {
        static unsigned char nMarker = 0;
        CTransaction tx;
        tx.nTime = nTime;
        tx.vin.resize(1);
        tx.vin[0].scriptSig = CScript() << nHeight << std::vector<unsigned char>{'q', nMarker++};
        return tx;
    }

    /** The unspent coinbase outputs of the fixture key on pindexPrev's branch
     *  that a block at nHeight may stake. */
    std::vector<Coin> MatureCoins(const CBlockIndex* pindexPrev, int nHeight)
    {
        std::vector<Coin> vCoins;
        CTxDB txdb("r");
        for (const CBlockIndex* pindex = pindexPrev; pindex->pprev; pindex = pindex->pprev) {
            if (nHeight - pindex->nHeight < nCoinbaseMaturity || pindex->IsProofOfStake()) continue;
            CBlock block;
            if (!block.ReadFromDisk(pindex)) Fail("cannot read block");
            Coin coin;
            coin.txPrev = block.vtx[0];
            coin.prevout = COutPoint(coin.txPrev.GetHash(), 0);
            if (setSpent.count(coin.prevout)) continue;
            CTxIndex txindex;
            if (!txdb.ReadTxIndex(coin.prevout.hash, txindex)) Fail("coinbase not indexed");
            coin.nTxPrevOffset = txindex.posTx.nTxPos - txindex.posTx.nBlockPos;
            coin.blockFrom = pindex->GetBlockHeader();
            vCoins.push_back(coin);
        }
        return vCoins;
    }

    CBlock SealStakeBlock(const CBlockIndex* pindexPrev, uint32_t nBits, uint32_t nTime, const Coin& coin,
                          const std::vector<CTransaction>& vtxExtra)
    {
        CBlock block;
        block.hashPrevBlock = pindexPrev->GetBlockHash();
        block.nTime = nTime;
        block.nBits = nBits;

        CTransaction txCoinBase = MakeCoinBase(pindexPrev->nHeight + 1, nTime);
        txCoinBase.vout.assign(2, CTxOut(0, CScript()));

        CTransaction txStake;
        txStake.nTime = nTime;
        txStake.vin.emplace_back(coin.prevout);
        txStake.vout.emplace_back(0, CScript());
        txStake.vout.emplace_back(0, ChainFixtureStakeScript());
        uint64_t nCoinAge = 0;
        {
            CTxDB txdb("r");
            if (!txStake.GetCoinAge(txdb, nCoinAge)) Fail("no coin age for the coinstake");
        }
        const int64_t nFees = PAYMENT_FEE * static_cast<int64_t>(vtxExtra.size()); // every extra is a payment
        txStake.vout[1].nValue = coin.txPrev.vout[coin.prevout.n].nValue +
                                 GetProofOfStakeReward(static_cast<int64_t>(nCoinAge), nFees);
        if (!SignSignature(keystore, coin.txPrev, txStake, 0)) Fail("coinstake not signed");
        setSpent.insert(coin.prevout);

        block.vtx.push_back(txCoinBase);
        block.vtx.push_back(txStake);
        block.vtx.insert(block.vtx.end(), vtxExtra.begin(), vtxExtra.end());
        block.hashMerkleRoot = block.BuildMerkleTree();
        if (!SignChainFixtureBlock(block)) Fail("block not signed");
        return block;
    }
};

/** One seed of the process_block fuzz target: its selector byte (0 for a block,
 *  1 for a transaction) and the object in network form. */
template <typename T>
void WriteSeed(const std::string& strPath, unsigned char nSelector, const T& obj)
{
    CDataStream ss(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ss << obj;
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    file.put(static_cast<char>(nSelector));
    const std::string strBytes = ss.str();
    file.write(strBytes.data(), strBytes.size());
    if (!file) Fail("cannot write " + strPath);
}

/** The fuzz target connects the main chain without its last four blocks; the
 *  seeds extend it, branch off it, wait as orphans or repeat known blocks, and
 *  offer a payment, a coinstake and a coinbase loose. */
void WriteFuzzSeeds(const std::string& strDir, const std::vector<CBlock>& vMain, const std::vector<CBlock>& vLight,
                    const std::vector<CBlock>& vHeavy, const CBlock& blockBadReward)
{
    const CBlock& blockPayment = vMain[vMain.size() - 3];
    if (blockPayment.vtx.size() != 3) Fail("the payment block has no payment");
    WriteSeed(strDir + "/block-next-tip", 0, vMain[vMain.size() - 4]);
    WriteSeed(strDir + "/block-with-payment", 0, blockPayment);
    WriteSeed(strDir + "/block-pos-tip", 0, vMain.back());
    WriteSeed(strDir + "/block-known-pow", 0, vMain[10]);
    WriteSeed(strDir + "/block-side-branch", 0, vHeavy[0]);
    WriteSeed(strDir + "/block-orphan", 0, vLight[0]);
    WriteSeed(strDir + "/block-bad-reward", 0, blockBadReward);
    WriteSeed(strDir + "/tx-coinbase", 1, blockPayment.vtx[0]);
    WriteSeed(strDir + "/tx-coinstake", 1, blockPayment.vtx[1]);
    WriteSeed(strDir + "/tx-payment", 1, blockPayment.vtx[2]);
}

CBlockIndex* Entry(const uint256& hash)
{
    auto it = mapBlockIndex.find(hash);
    if (it == mapBlockIndex.end()) Fail("block missing from the index");
    return it->second;
}

/** Extends pindexFrom by nBlocks proof-of-stake blocks, each submitted; the
 *  first one searched from nTimeFrom on. vPayments[i], when not empty, goes
 *  into the i-th block. */
std::vector<CBlock> StakeBranch(ChainGenerator& gen, CBlockIndex* pindexFrom, int nBlocks, uint32_t nTimeFrom,
                                const std::vector<std::vector<CTransaction>>& vPayments = {})
{
    std::vector<CBlock> vBlocks;
    CBlockIndex* pindexPrev = pindexFrom;
    for (int i = 0; i < nBlocks; i++) {
        std::vector<CTransaction> vtx = i < static_cast<int>(vPayments.size()) ? vPayments[i] : std::vector<CTransaction>();
        uint32_t nFrom = i == 0 ? nTimeFrom : pindexPrev->nTime + 1;
        CBlock block = gen.MakeStakeBlock(pindexPrev, nFrom, vtx);
        SetMockTime(block.nTime);
        gen.Submit(block);
        vBlocks.push_back(block);
        pindexPrev = Entry(block.GetHash());
    }
    return vBlocks;
}

/** Builds every chain on the chain state started in the current data directory
 *  and writes the fixture files and fuzz seeds. Throws std::runtime_error at the
 *  first block that is refused or file that is not written. */
void Generate(const std::string& strOutDir, const std::string& strSeedDir)
{
    fTestNet = true;
    SetMockTime(FIRST_BLOCK_TIME);
    if (!LoadBlockIndex(true)) Fail("LoadBlockIndex(true) failed");

    HOLD_LOCK(cs_main);
    ChainGenerator gen;
    std::vector<CBlock> vMain;
    std::vector<CTransaction> vtxWork; // payments made during the proof-of-work phase, in order

    // Proof of work, spaced by the target spacing. Three blocks carry payments
    // once the first coinbases have matured; the last spends an earlier payment.
    for (int nHeight = 1; nHeight <= CHAIN_FIXTURE_WORK_BLOCKS; nHeight++) {
        const uint32_t nTime = FIRST_BLOCK_TIME + (nHeight - 1) * nTargetSpacing;
        std::vector<CTransaction> vtx;
        if (nHeight == 55 || nHeight == 58) {
            const CTransaction& txCoinBase = vMain[nHeight == 55 ? 0 : 1].vtx[0];
            vtx.push_back(gen.MakePayment(txCoinBase, 0, 10 * COIN, nTime));
        } else if (nHeight == 61) {
            vtx.push_back(gen.MakePayment(vtxWork[0], 1, 5 * COIN, nTime));
        }
        vtxWork.insert(vtxWork.end(), vtx.begin(), vtx.end());
        SetMockTime(nTime);
        CBlock block = gen.MakeWorkBlock(pindexBest, nTime, vtx);
        gen.Submit(block);
        vMain.push_back(block);
        fprintf(stderr, "\rmined %d/%d", nHeight, CHAIN_FIXTURE_WORK_BLOCKS);
    }
    fprintf(stderr, "\n");

    // Proof of stake after a rest. The eighth stake block carries a payment
    // from the third coinbase, so a reorganisation past it has a transaction to
    // give back to the memory pool.
    const int nStakeBlocks = 10;
    const uint32_t nStakeFrom = pindexBest->nTime + STAKE_REST;
    std::vector<std::vector<CTransaction>> vPayments(nStakeBlocks);
    vPayments[7].push_back(gen.MakePayment(vMain[2].vtx[0], 0, 3 * COIN, nStakeFrom));
    std::vector<CBlock> vStake = StakeBranch(gen, pindexBest, nStakeBlocks, nStakeFrom, vPayments);
    vMain.insert(vMain.end(), vStake.begin(), vStake.end());
    CBlockIndex* pindexMainTip = pindexBest;
    fprintf(stderr, "main chain: height %d\n", pindexMainTip->nHeight);

    // The modifier fixture, before any fork can change the best chain.
    std::vector<std::string> vModifierLines;
    for (CBlockIndex* pindex = pindexGenesisBlock; pindex; pindex = pindex->pnext)
        vModifierLines.push_back(strprintf("%d %s %08x", pindex->nHeight, pindex->GetBlockHash().GetHex().c_str(),
                                           pindex->nStakeModifierChecksum));

    // A proof-of-work block on the tip whose coinbase claims one unit too many:
    // refused by block connection, the tip stays.
    CBlock blockBadReward = gen.MakeWorkBlock(pindexMainTip, pindexMainTip->nTime + 60, {}, 1);
    {
        CBlock block = blockBadReward;
        if (ProcessBlock(nullptr, &block) && hashBestChain == block.GetHash())
            Fail("the over-paying coinbase was accepted");
        if (hashBestChain != pindexMainTip->GetBlockHash()) Fail("the over-paying coinbase moved the tip");
    }

    // The light fork: two blocks on the parent of the third-last main block,
    // against three on the main chain.
    CBlockIndex* pindexLightFrom = Entry(vMain[vMain.size() - 4].GetHash());
    std::vector<CBlock> vLight = StakeBranch(gen, pindexLightFrom, 2, pindexLightFrom->nTime + 1);
    if (hashBestChain != pindexMainTip->GetBlockHash()) Fail("the light fork took over");

    // The heavy fork: six blocks on the parent of the fourth-last main block,
    // against four; it becomes the best chain.
    CBlockIndex* pindexHeavyFrom = Entry(vMain[vMain.size() - 5].GetHash());
    std::vector<CBlock> vHeavy = StakeBranch(gen, pindexHeavyFrom, 6, pindexHeavyFrom->nTime + 1);
    if (hashBestChain != vHeavy.back().GetHash()) Fail("the heavy fork did not take over");

    WriteChainFixture(strOutDir + "/" + CHAIN_FIXTURE_MAIN, vMain);
    WriteChainFixture(strOutDir + "/" + CHAIN_FIXTURE_FORK_LIGHT, vLight);
    WriteChainFixture(strOutDir + "/" + CHAIN_FIXTURE_FORK_HEAVY, vHeavy);
    WriteChainFixture(strOutDir + "/" + CHAIN_FIXTURE_BAD_REWARD, {blockBadReward});
    std::ofstream file(strOutDir + "/" + CHAIN_FIXTURE_MODIFIERS, std::ios::trunc);
    file << "# height block-id stake-modifier-checksum of the main fixture chain (written by gen_test_chain)\n";
    for (const std::string& strLine : vModifierLines) file << strLine << "\n";
    if (!file) Fail("cannot write the modifier fixture");
    WriteFuzzSeeds(strSeedDir, vMain, vLight, vHeavy, blockBadReward);

    fprintf(stderr, "wrote %u main, %u light-fork, %u heavy-fork blocks to %s\n", static_cast<unsigned>(vMain.size()),
            static_cast<unsigned>(vLight.size()), static_cast<unsigned>(vHeavy.size()), strOutDir.c_str());
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string strOutDir = argc > 1 ? argv[1] : ChainFixtureDir();
    const std::string strSeedDir = argc > 2 ? argv[2] : ChainFixtureDir() + "/../fuzz/corpus/process_block";
    fPrintToConsole = getenv("GEN_TEST_CHAIN_LOG") != nullptr;

    CTempDataDir dir("gen-test-chain");
    int nResult = 0;
    try {
        Generate(strOutDir, strSeedDir);
    } catch (const std::exception& e) {
        fprintf(stderr, "gen_test_chain: %s\n", e.what());
        nResult = 1;
    }
    CloseChainFixtureDb();
    ResetChainState(); // frees the block index, which otherwise lives to the end
    return nResult;
}
