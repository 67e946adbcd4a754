// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Block creation on the fixture chain: a wallet holding the fixture key stakes
// blocks through the template, coinstake, signing and found-block code that
// the staking thread runs, and block processing takes them; proof-of-work
// templates are mined and submitted the way getwork's blocks are; the stake
// weight; the getwork buffers.

#include "test/spend_fixture.h"

#include "kernel.h"
#include "miner.h"
#include "txdb-leveldb.h"

#include <openssl/sha.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace {

class MinerTest : public ::testing::Test
{
protected:
    std::unique_ptr<CSpendFixture> pfixture;
    CWallet* pwallet = nullptr;

    void SetUp() override
    {
        pfixture.reset(new CSpendFixture("miner"));
        pwallet = &pfixture->Wallet();
        Tick(0);
    }
    void TearDown() override
    {
        nReserveBalance = 0;
        mapArgs.erase("-blockmaxsize");
        pfixture.reset();
    }

    static void Tick(int64_t nSeconds) { CSpendFixture::Tick(nSeconds); }
    std::unique_ptr<CBlock> StakeBlock() { return pfixture->StakeBlock(); }

    static int BestHeight()
    {
        HOLD_LOCK(cs_main);
        return nBestHeight;
    }
    static uint256 BestHash()
    {
        HOLD_LOCK(cs_main);
        return hashBestChain;
    }
};

} // namespace

TEST_F(MinerTest, StakedBlockIsAcceptedByBlockProcessing)
{
    const int nHeight = BestHeight();
    const int64_t nBalance = pwallet->GetBalance();
    std::unique_ptr<CBlock> pblock = StakeBlock();
    ASSERT_TRUE(pblock);

    // The signed block: the coinstake second, its time the block's and the
    // coinbase's, the merkle root over all, signed by the stake key.
    ASSERT_TRUE(pblock->IsProofOfStake());
    const CTransaction& txStake = pblock->vtx[1];
    EXPECT_EQ(pblock->nTime, txStake.nTime);
    EXPECT_EQ(pblock->vtx[0].nTime, txStake.nTime);
    EXPECT_LE(pblock->GetBlockTime(), GetAdjustedTime());
    EXPECT_EQ(pblock->hashMerkleRoot, pblock->BuildMerkleTree());
    EXPECT_TRUE(pblock->CheckBlockSignature());
    EXPECT_EQ(pblock->vtx[0].vin[0].scriptSig, CScript() << static_cast<int64_t>(nHeight + 1));

    // A pay-to-key-hash kernel stakes to pay-to-key; coins years old are not
    // split, and small coins of the same key join the kernel.
    ASSERT_EQ(txStake.vout.size(), 2u);
    EXPECT_EQ(txStake.vout[1].scriptPubKey, ChainFixtureStakeScript());
    EXPECT_GT(txStake.vin.size(), 1u);
    int64_t nIn = 0;
    {
        HOLD_LOCK(pwallet->cs_walletState);
        for (const CTxIn& txin : txStake.vin) {
            const CWalletTx& wtxPrev = pwallet->mapWallet.at(txin.prevout.hash);
            EXPECT_EQ(wtxPrev.vout[txin.prevout.n].scriptPubKey, ChainFixturePayScript());
            nIn += wtxPrev.vout[txin.prevout.n].nValue;
        }
    }
    std::set<COutPoint> setIn;
    for (size_t i = 0; i < txStake.vin.size(); i++) {
        setIn.insert(txStake.vin[i].prevout);
        if (i > 0) {
            EXPECT_NE(txStake.vin[i].prevout.hash, txStake.vin[0].prevout.hash);
        }
    }
    EXPECT_EQ(setIn.size(), txStake.vin.size());
    EXPECT_LT(nIn - pwallet->mapWallet.at(txStake.vin.back().prevout.hash).vout[txStake.vin.back().prevout.n].nValue,
              nStakeCombineThreshold);
    {
        HOLD_LOCK(cs_main);
        CTxDB txdb("r");
        uint64_t nCoinAge = 0;
        ASSERT_TRUE(txStake.GetCoinAge(txdb, nCoinAge));
        EXPECT_EQ(txStake.vout[1].nValue, nIn + GetProofOfStakeReward(static_cast<int64_t>(nCoinAge), 0));
    }

    {
        CQuietLog quiet;
        ASSERT_TRUE(CheckStake(pblock.get(), *pwallet));
    }
    EXPECT_EQ(BestHeight(), nHeight + 1);
    EXPECT_EQ(BestHash(), pblock->GetHash());
    {
        HOLD_LOCK(pwallet->cs_walletState);
        EXPECT_EQ(pwallet->mapPeerRequests.count(pblock->GetHash()), 1u);
        ASSERT_EQ(pwallet->mapWallet.count(txStake.GetHash()), 1u);
        for (const CTxIn& txin : txStake.vin)
            EXPECT_TRUE(pwallet->mapWallet.at(txin.prevout.hash).IsSpent(txin.prevout.n));
    }
    EXPECT_LT(pwallet->GetBalance(), nBalance);

    // The next block stakes on the new tip; submitted twice, the second time
    // it is stale.
    std::unique_ptr<CBlock> pblockNext = StakeBlock();
    ASSERT_TRUE(pblockNext);
    {
        CQuietLog quiet;
        ASSERT_TRUE(CheckStake(pblockNext.get(), *pwallet));
    }
    const std::string strLog = CaptureLog([&] { EXPECT_FALSE(CheckStake(pblockNext.get(), *pwallet)); });
    EXPECT_NE(strLog.find("CheckStake() : generated block is stale"), std::string::npos) << strLog;
}

// The search looks back up to a minute, so a kernel usually turns up at a time
// before the template was made. A payment pooled at the template's time must
// then wait for a later block rather than push the block past its coinstake.
TEST_F(MinerTest, PaymentLaterThanTheFoundStakeWaitsForALaterBlock)
{
    CKey key;
    key.MakeNewKey(true);
    bool fStakeBeforePayment = false;
    for (int nTry = 0; nTry < 100 && !fStakeBeforePayment; nTry++) {
        Tick(60);
        CWalletTx wtx;
        {
            CQuietLog quiet;
            ASSERT_EQ(pwallet->SendMoneyToDestination(key.GetPubKey().GetID(), UNITS_PER_COIN, wtx), "");
        }
        int64_t nFees = 0;
        std::unique_ptr<CBlock> pblock(CreateNewBlock(pwallet, true, &nFees));
        if (!pblock->SignBlock(*pwallet, nFees)) continue;
        const CTransaction& txStake = pblock->vtx[1];
        EXPECT_EQ(pblock->nTime, txStake.nTime);
        for (const CTransaction& tx : pblock->vtx)
            EXPECT_LE(tx.nTime, txStake.nTime);
        fStakeBeforePayment = wtx.nTime > txStake.nTime;
        {
            CQuietLog quiet;
            ASSERT_TRUE(CheckStake(pblock.get(), *pwallet)) << "try " << nTry;
        }
        EXPECT_EQ(BestHash(), pblock->GetHash());
        if (fStakeBeforePayment) {
            EXPECT_TRUE(CSpendFixture::Pooled(wtx.GetHash()));
        }
    }
    EXPECT_TRUE(fStakeBeforePayment);
}

// Should a template still hold a transaction later than the kernel found (the
// clock stepped back after it was made), the signer gives the attempt up rather
// than sign a block the node would refuse.
TEST_F(MinerTest, SignerRefusesTemplateTransactionsLaterThanTheCoinstake)
{
    CQuietLog quiet;
    for (int nTry = 0; nTry < 100; nTry++) {
        Tick(60);
        int64_t nFees = 0;
        std::unique_ptr<CBlock> pblock(CreateNewBlock(pwallet, true, &nFees));
        const CBlock blockTemplate = *pblock;
        // A success leaves the search window as it was, so the same kernel
        // turns up again for the copies: one with a transaction at the
        // coinstake's time, then one a second later.
        if (!pblock->SignBlock(*pwallet, nFees)) continue;
        for (uint32_t nLater : {0u, 1u}) {
            CBlock block = blockTemplate;
            CTransaction tx;
            tx.nTime = pblock->vtx[1].nTime + nLater;
            block.vtx.push_back(tx);
            EXPECT_EQ(block.SignBlock(*pwallet, nFees), nLater == 0) << nLater;
            EXPECT_EQ(block.IsProofOfStake(), nLater == 0) << nLater;
        }
        return;
    }
    FAIL() << "no kernel found";
}

TEST_F(MinerTest, YoungKernelIsSplitInTwo)
{
    const unsigned int nSplitSaved = nStakeSplitAge;
    nStakeSplitAge = std::numeric_limits<unsigned int>::max();
    std::unique_ptr<CBlock> pblock = StakeBlock();
    nStakeSplitAge = nSplitSaved;
    ASSERT_TRUE(pblock);
    const CTransaction& txStake = pblock->vtx[1];
    ASSERT_EQ(txStake.vout.size(), 3u);
    EXPECT_EQ(txStake.vin.size(), 1u); // a split takes no further inputs
    const int64_t nCredit = txStake.vout[1].nValue + txStake.vout[2].nValue;
    EXPECT_EQ(txStake.vout[1].nValue, nCredit / 2 / UNITS_PER_CENT * UNITS_PER_CENT);
    EXPECT_EQ(txStake.vout[1].scriptPubKey, txStake.vout[2].scriptPubKey);
    CQuietLog quiet;
    EXPECT_TRUE(CheckStake(pblock.get(), *pwallet));
}

TEST_F(MinerTest, ReserveBalanceAndSearchInterval)
{
    const int64_t nBalance = pwallet->GetBalance();
    uint64_t nMin = 0, nMax = 0, nWeight = 0;
    CTransaction txNew;
    CKey key;
    unsigned int nBits;
    {
        HOLD_LOCK(cs_main);
        nBits = GetNextTargetRequired(pindexBest, true);
    }
    nReserveBalance = nBalance;
    EXPECT_FALSE(pwallet->GetStakeWeight(*pwallet, nMin, nMax, nWeight));
    EXPECT_FALSE(pwallet->CreateCoinStake(*pwallet, nBits, 60, 0, txNew, key));
    nReserveBalance = nBalance - 1;
    EXPECT_TRUE(pwallet->GetStakeWeight(*pwallet, nMin, nMax, nWeight));
    nReserveBalance = 0;

    // No second searched, no kernel.
    CTransaction txZero;
    EXPECT_FALSE(pwallet->CreateCoinStake(*pwallet, nBits, 0, 0, txZero, key));
    // A minute is plenty for coins this old.
    CTransaction txFound;
    CQuietLog quiet;
    EXPECT_TRUE(pwallet->CreateCoinStake(*pwallet, nBits, 60, 0, txFound, key));
    EXPECT_TRUE(txFound.IsCoinStake());
    EXPECT_EQ(key.GetPubKey(), ChainFixtureKey().GetPubKey());
}

TEST_F(MinerTest, StakeWeightByAge)
{
    uint64_t nMin = 0, nMax = 0, nWeight = 0;
    ASSERT_TRUE(pwallet->GetStakeWeight(*pwallet, nMin, nMax, nWeight));
    EXPECT_GT(nWeight, 0u);
    EXPECT_EQ(nMin, nWeight); // nothing reaches the maximum age on this network
    EXPECT_EQ(nMax, 0u);

    // With a maximum age every coin is at, all weight is at the maximum.
    const uint32_t nMaxAgeSaved = nStakeMaxAge;
    nStakeMaxAge = 3600;
    ASSERT_TRUE(pwallet->GetStakeWeight(*pwallet, nMin, nMax, nWeight));
    nStakeMaxAge = nMaxAgeSaved;
    EXPECT_EQ(nMin, 0u);
    EXPECT_EQ(nMax, nWeight);
    EXPECT_GT(nWeight, 0u);
}

TEST_F(MinerTest, SignBlockLeavesOtherBlocksAlone)
{
    std::unique_ptr<CBlock> pblockWork(CreateNewBlock(pwallet, false));
    EXPECT_FALSE(pblockWork->SignBlock(*pwallet, 0));
    std::unique_ptr<CBlock> pblock = StakeBlock();
    ASSERT_TRUE(pblock);
    const uint256 hash = pblock->GetHash();
    EXPECT_TRUE(pblock->SignBlock(*pwallet, 0));
    EXPECT_EQ(pblock->GetHash(), hash);
    // An unsuccessful search (nothing may stake) records its span; another
    // within the same second searches nothing and records nothing.
    nReserveBalance = pwallet->GetBalance();
    Tick(5);
    std::unique_ptr<CBlock> pblockAgain(CreateNewBlock(pwallet, true));
    EXPECT_FALSE(pblockAgain->SignBlock(*pwallet, 0));
    const int64_t nInterval = nLastCoinStakeSearchInterval;
    EXPECT_GE(nInterval, 5);
    EXPECT_FALSE(pblockAgain->SignBlock(*pwallet, 0));
    EXPECT_EQ(nLastCoinStakeSearchInterval.load(), nInterval);

    CaptureLog([&] {
        EXPECT_FALSE(CheckWork(pblock.get(), *pwallet, *std::make_unique<CReserveKey>(pwallet)));
        EXPECT_FALSE(CheckStake(pblockWork.get(), *pwallet));
    });
}

TEST_F(MinerTest, TemplatesFromThePool)
{
    // An empty pool: the coinbase alone.
    std::unique_ptr<CBlock> pblock(CreateNewBlock(pwallet, true));
    EXPECT_EQ(pblock->vtx.size(), 1u);
    EXPECT_EQ(nLastBlockTx.load(), 0u);
    EXPECT_EQ(nLastBlockSize.load(), 1000u);
    EXPECT_TRUE(pblock->vtx[0].vout[0].IsEmpty());
    EXPECT_TRUE(pblock->vtx[0].vout[1].IsEmpty());
    EXPECT_EQ(pblock->hashMerkleRoot, 0);
    std::unique_ptr<CBlock> pblockWork(CreateNewBlock(pwallet, false));
    EXPECT_EQ(pblockWork->vtx[0].vout[0].nValue, GetProofOfWorkReward(0) - devCoin);
    EXPECT_EQ(pblockWork->vtx[0].vout[1].nValue, devCoin);
    EXPECT_EQ(pblockWork->vtx[0].vout[1].scriptPubKey, GetDevFundScript());
    EXPECT_TRUE(IsMine(*pwallet, pblockWork->vtx[0].vout[0].scriptPubKey));

    // A payment and a child spending its change: the child follows its parent.
    CKey key;
    key.MakeNewKey(true);
    CWalletTx wtxParent, wtxChild;
    {
        CQuietLog quiet;
        ASSERT_EQ(pwallet->SendMoneyToDestination(key.GetPubKey().GetID(), UNITS_PER_COIN, wtxParent), "");
        CCoinControl coinControl;
        for (unsigned int i = 0; i < wtxParent.vout.size(); i++)
            if (pwallet->IsMine(wtxParent.vout[i])) coinControl.SelectOutput(COutPoint(wtxParent.GetHash(), i));
        CReserveKey reservekey(pwallet);
        int64_t nFee = 0;
        ASSERT_TRUE(pwallet->CreateTransaction(ChainFixturePayScript(), UNITS_PER_COIN, wtxChild, reservekey, nFee,
                                               &coinControl));
        ASSERT_TRUE(pwallet->CommitTransaction(wtxChild, reservekey));
    }
    Tick(1);
    int64_t nFees = 0;
    pblockWork.reset(CreateNewBlock(pwallet, false, &nFees));
    ASSERT_EQ(pblockWork->vtx.size(), 3u);
    EXPECT_EQ(pblockWork->vtx[1].GetHash(), wtxParent.GetHash());
    EXPECT_EQ(pblockWork->vtx[2].GetHash(), wtxChild.GetHash());
    EXPECT_EQ(nLastBlockTx.load(), 2u);
    EXPECT_EQ(nFees, 2 * MIN_TX_FEE);
    EXPECT_EQ(pblockWork->vtx[0].vout[0].nValue, GetProofOfWorkReward(nFees) - devCoin);

    // The solved block goes through CheckWork into the chain.
    unsigned int nExtraNonce = 0;
    {
        HOLD_LOCK(cs_main);
        IncrementExtraNonce(pblockWork.get(), pindexBest, nExtraNonce);
    }
    EXPECT_EQ(nExtraNonce, 1u);
    MineChainFixtureBlock(*pblockWork);
    {
        CReserveKey reservekey(pwallet);
        CQuietLog quiet;
        ASSERT_TRUE(CheckWork(pblockWork.get(), *pwallet, reservekey));
    }
    EXPECT_EQ(BestHash(), pblockWork->GetHash());
    EXPECT_FALSE(CSpendFixture::Pooled(wtxChild.GetHash()));

    // A maximum size of 1,000 bytes leaves every pool transaction out.
    {
        CQuietLog quiet;
        ASSERT_EQ(pwallet->SendMoneyToDestination(key.GetPubKey().GetID(), UNITS_PER_COIN, wtxParent), "");
    }
    mapArgs["-blockmaxsize"] = "500";
    pblock.reset(CreateNewBlock(pwallet, false));
    EXPECT_EQ(pblock->vtx.size(), 1u);
    mapArgs["-blockmaxsize"] = "-1";
    pblock.reset(CreateNewBlock(pwallet, false));
    EXPECT_EQ(pblock->vtx.size(), 2u);
}

TEST_F(MinerTest, ExtraNonceAndHashBuffers)
{
    std::unique_ptr<CBlock> pblock(CreateNewBlock(pwallet, false));
    CBlockIndex* pindexPrev = ChainFixtureEntryAt(BestHeight());
    unsigned int nExtraNonce = 0;
    {
        HOLD_LOCK(cs_main);
        IncrementExtraNonce(pblock.get(), pindexPrev, nExtraNonce);
        IncrementExtraNonce(pblock.get(), pindexPrev, nExtraNonce);
        EXPECT_EQ(nExtraNonce, 2u);
        EXPECT_EQ(pblock->vtx[0].vin[0].scriptSig,
                  CScript() << static_cast<unsigned int>(pindexPrev->nHeight + 1) << CBigNum(2).getvch());
        EXPECT_EQ(pblock->hashMerkleRoot, pblock->BuildMerkleTree());
        CBlock blockOther = *pblock;
        blockOther.hashPrevBlock = 1;
        IncrementExtraNonce(&blockOther, pindexPrev, nExtraNonce);
        EXPECT_EQ(nExtraNonce, 1u);
    }

    pblock->nNonce = 0x01020304;
    unsigned char midstate[32], data[128], hash1[64];
    FormatHashBuffers(pblock.get(), reinterpret_cast<char*>(midstate), reinterpret_cast<char*>(data),
                      reinterpret_cast<char*>(hash1));
    const unsigned char dataPad0[] = {0x00, 0x00, 0x00, 0x80}, dataPadEnd[] = {0x80, 0x02, 0x00, 0x00};
    const unsigned char hashPad1[] = {0x00, 0x01, 0x00, 0x00};
    EXPECT_EQ(memcmp(data + 80, dataPad0, 4), 0);
    EXPECT_EQ(memcmp(data + 124, dataPadEnd, 4), 0);
    EXPECT_EQ(memcmp(hash1 + 32, dataPad0, 4), 0);
    EXPECT_EQ(memcmp(hash1 + 60, hashPad1, 4), 0);
    EXPECT_EQ(memcmp(hash1, std::vector<unsigned char>(32, 0).data(), 32), 0);
    // The nonce in the data buffer, its word byte-reversed: 01 02 03 04.
    const unsigned char nonce[] = {0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(memcmp(data + 76, nonce, 4), 0);

    // The midstate continued over the padding of a 64-byte message gives the
    // SHA-256 of the header's first 64 bytes.
    CDataStream ss(SERTYPE_NETWORK | SERTYPE_HEADER_ONLY, PROTOCOL_VERSION);
    ss << *pblock;
    unsigned char digest[32];
    SHA256(reinterpret_cast<const unsigned char*>(&ss[0]), 64, digest);
    unsigned char pad[64] = {0x80};
    pad[62] = 0x02; // 512 bits
    unsigned char padWords[64];
    for (int i = 0; i < 64; i++) padWords[i] = pad[(i & ~3) + 3 - (i & 3)];
    uint32_t state[8];
    SHA256Transform(state, padWords, midstate);
    for (int i = 0; i < 8; i++) {
        const uint32_t word = (uint32_t(digest[4 * i]) << 24) | (uint32_t(digest[4 * i + 1]) << 16) |
                              (uint32_t(digest[4 * i + 2]) << 8) | digest[4 * i + 3];
        EXPECT_EQ(state[i], word) << i;
    }
}

TEST_F(MinerTest, StakingThreadWaitsWhileLockedAndStopsAtShutdown)
{
    {
        CQuietLog quiet;
        ASSERT_TRUE(pwallet->EncryptWallet(SecureText("staking test")));
    }
    ASSERT_TRUE(pwallet->IsLocked());
    nLastCoinStakeSearchInterval = 5;
    const int nHeight = BestHeight();
    std::thread thread([&] { StakeMiner(pwallet); });
    bool fWaiting = false;
    for (int i = 0; i < 500 && !fWaiting; i++) {
        fWaiting = nLastCoinStakeSearchInterval == 0;
        if (!fWaiting) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    fShutdown = true;
    thread.join();
    fShutdown = false;
    EXPECT_TRUE(fWaiting);
    EXPECT_EQ(BestHeight(), nHeight);
}
