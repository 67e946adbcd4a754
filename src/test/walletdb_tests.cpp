// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The wallet file's records byte for byte, the accessors' overwrite and
// erasure rules, the stored form of wallet transactions, and accounts with
// their accounting entries.

#include "test/wallet_fixture.h"

#include "key.h"
#include "netbase.h"
#include "protocol.h"
#include "wallet.h"
#include "walletdb.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

// Runs the wallet database and the serialization of wallet transactions and accounting entries
// against expected results, many of them exact bytes. The database tests open "wallet.dat" inside
// a directory object of their own, write through the accessors, then check the outcome through
// typed reads, listings or the raw key and value bytes. Wallet transactions are tested on
// in-memory streams instead, starting from one filled-in sample. The helpers in the unnamed
// namespaces build keys, transactions and entries and reduce results to values that compare
// directly.
const char* const WALLET = "wallet.dat";

// Gives "(none)" for an absent key, which no hex string can equal, so a missing record stays
// distinct from one with an empty value, which gives "".
std::string RecordHex(const std::map<Bytes, Bytes>& mapRecords, const Bytes& vchKey)
{
    auto it = mapRecords.find(vchKey);
    return it == mapRecords.end() ? "(none)" : HexStr(it->second);
}

CKey NewKey(bool fCompressed = true)
{
    CKey key;
    key.MakeNewKey(fCompressed);
    return key;
}

} // namespace

TEST(WalletDbTest, RecordBytes)
{
    // Declared before any database handle, so by reverse destruction order it outlives them; the
    // other database tests keep the same order.
    CWalletTestDir dir("walletdb-bytes");
    const CPubKey pubkey = NewKey().GetPubKey();
    {
        CWalletDB db(WALLET, "cr+");
        ASSERT_TRUE(db.WriteName("X", "label"));
        CKeyPool keypool(pubkey);
        // Eight different bytes make the byte order visible: the lowest, 08, must come first in
        // the stored value.
        keypool.nPoolTime = 0x0102030405060708;
        ASSERT_TRUE(db.WritePool(5, keypool));
        // One call produces two records under the same name "C": "s4c" with the string and the
        // 32-bit number, "s4c2" with the two 64-bit amounts.
        ASSERT_TRUE(db.WriteStakeForCharity("C", 7, "D", 1, 2));
        ASSERT_TRUE(db.WriteSetting("addrIncoming", CCorruptAddress()));
    }
    const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(WALLET);
    // Keys are a length-prefixed type string followed by the item's own key. The value has the
    // same form: 05, then the five letters of "label".
    EXPECT_EQ(RecordHex(mapRecords, Bytes({0x04, 'n', 'a', 'm', 'e', 0x01, 'X'})), "056c6162656c");
    // No statement above writes this record explicitly. Its four bytes are the little-endian
    // client version, 0x0010a3c6.
    EXPECT_EQ(RecordHex(mapRecords, Bytes({0x07, 'v', 'e', 'r', 's', 'i', 'o', 'n'})), "c6a31000");
    // "pool" + i64 index; the value: the stream version, the time, the key.
    const std::string strPool = RecordHex(mapRecords, RecordKey(std::string("pool"), int64_t(5)));
    // Offsets count hex digits, two per byte: 4 version bytes fill digits 0 to 7, 8 time bytes
    // fill 8 to 23, and the key starts at 24. Its prefix 21 is 33, the length of a compressed
    // public key.
    EXPECT_EQ(strPool.substr(0, 8), "c6a31000");
    EXPECT_EQ(strPool.substr(8, 16), "0807060504030201");
    EXPECT_EQ(strPool.substr(24), "21" + HexStr(pubkey.Raw()));
    // 01 44 is the string "D" with its length, and 07000000 is the 32-bit 7.
    EXPECT_EQ(RecordHex(mapRecords, RecordKey(std::string("s4c"), std::string("C"))), "014407000000");
    EXPECT_EQ(RecordHex(mapRecords, RecordKey(std::string("s4c2"), std::string("C"))), "01000000000000000200000000000000");
    // A corrupt address stores nothing but the version.
    EXPECT_EQ(RecordHex(mapRecords, RecordKey(std::string("setting"), std::string("addrIncoming"))), "c6a31000");
}

TEST(WalletDbTest, KeyRecordsNeverOverwriteASecret)
{
    CWalletTestDir dir("walletdb-keys");
    const CKey key = NewKey();
    const CPubKey pubkey = key.GetPubKey();
    CWalletDB db(WALLET, "cr+");
    ASSERT_TRUE(db.WriteKey(pubkey, key.GetPrivKey(), CKeyMetadata(100)));
    const CKey other = NewKey();
    // The same public key with a different secret must be refused. The result covers the key
    // record alone, since the metadata of the refused call is still stored.
    EXPECT_FALSE(db.WriteKey(pubkey, other.GetPrivKey(), CKeyMetadata(200)));
    CPrivKey vchStored;
    ASSERT_TRUE(db.Read(std::make_pair(std::string("key"), pubkey), vchStored));
    // Comparing the stored secret matters as much as the false result: it shows that the first key
    // survived.
    EXPECT_TRUE(vchStored == key.GetPrivKey());
    CKeyMetadata meta;
    ASSERT_TRUE(db.Read(std::make_pair(std::string("keymeta"), pubkey), meta));
    EXPECT_EQ(meta.nKeyBirthTime, 200); // the metadata was rewritten all the same

    // The encrypted record replaces both plain forms.
    ASSERT_TRUE(db.Write(std::make_pair(std::string("wkey"), pubkey), CWalletKey()));
    ASSERT_TRUE(db.WriteCryptedKey(pubkey, Bytes(48, 0x11), CKeyMetadata(300)));
    EXPECT_FALSE(db.Exists(std::make_pair(std::string("key"), pubkey)));
    EXPECT_FALSE(db.Exists(std::make_pair(std::string("wkey"), pubkey)));
    // Encrypted records follow the same rule: a second write fails and the 0x11 bytes stay.
    EXPECT_FALSE(db.WriteCryptedKey(pubkey, Bytes(48, 0x22), CKeyMetadata(400)));
    std::vector<unsigned char> vchCrypted;
    ASSERT_TRUE(db.Read(std::make_pair(std::string("ckey"), pubkey), vchCrypted));
    EXPECT_EQ(vchCrypted, Bytes(48, 0x11));
}

// An encrypted key whose plain record cannot be erased is not reported as
// stored: the file would keep the secret in the clear.
TEST(WalletDbTest, CryptedKeyFailsWhenThePlainRecordStays)
{
    CWalletTestDir dir("walletdb-erase");
    const CKey key = NewKey();
    { CWalletDB(WALLET, "cr+").WriteKey(key.GetPubKey(), key.GetPrivKey(), CKeyMetadata()); }
    // The plain key has to be stored before deletions are refused, so that the encrypted write
    // finds a record it cannot remove.
    InstallRefusingDb(WALLET)->fRefuseDel = true;
    CWalletDB db(WALLET);
    EXPECT_FALSE(db.WriteCryptedKey(key.GetPubKey(), Bytes(48, 0x11), CKeyMetadata()));
}

TEST(WalletDbTest, ShortServiceFormIsNoAddressSetting)
{
    CWalletTestDir dir("walletdb-setting");
    CWalletDB db(WALLET, "cr+");
    CService proxy;
    ASSERT_TRUE(Lookup("127.0.0.1", proxy, 9050, false));
    ASSERT_TRUE(db.WriteSetting("addrProxy", proxy));
    CAddress addr;
    // The record holds only a service, which is too short to be read as a full address. The read
    // must report failure, and the checks below show that it leaves the record in place and
    // readable as a service.
    EXPECT_FALSE(db.ReadSetting("addrProxy", addr));
    CService service;
    EXPECT_TRUE(db.ReadSetting("addrProxy", service));
    EXPECT_TRUE(db.Exists(std::make_pair(std::string("setting"), std::string("addrProxy"))));
}

// ---------------------------------------------------------------------------
// The stored form of a wallet transaction

namespace {

// Gives the members distinct values where their type allows it, so that two swapped fields show up
// in a comparison. The three times lie 50 seconds apart, and the three outputs match the three
// spent flags, of which only the middle one is set.
CWalletTx SampleWalletTx()
{
    CWalletTx wtx;
    wtx.nVersion = 1;
    wtx.nTime = 1500000000;
    wtx.vin.resize(1);
    wtx.vin[0].prevout = COutPoint(uint256(7), 1);
    wtx.vout.resize(3);
    for (size_t i = 0; i < 3; i++) {
        wtx.vout[i].nValue = 1000 * (i + 1);
        wtx.vout[i].scriptPubKey = CScript() << OP_1;
    }
    wtx.hashBlock = uint256(9);
    wtx.vMerklePath = {uint256(1), uint256(2)};
    wtx.nIndexInBlock = 3;
    CMerkleTx txSupporting;
    txSupporting.nTime = 1400000000;
    wtx.vSupportingTxs.push_back(txSupporting);
    wtx.mapExtras["comment"] = "hi";
    wtx.vOrderFields.push_back(std::make_pair("Message", "m"));
    wtx.fRecvTimeIsTxTime = 1;
    wtx.nRecvTime = 1500000100;
    wtx.nSmartTime = 1500000050;
    wtx.fSentByMe = 1;
    wtx.strSendingAccount = "savings";
    wtx.vfOutputSpent = {0, 1, 0};
    wtx.nOrderIndex = 42;
    return wtx;
}

// Writes and reads back through one stream. The stream must end up empty, which shows that the
// reader consumes exactly what the writer produced.
CWalletTx RoundTrip(const CWalletTx& wtx)
{
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << wtx;
    CWalletTx wtxRead;
    ss >> wtxRead;
    EXPECT_TRUE(ss.empty());
    return wtxRead;
}

} // namespace

TEST(WalletDbTest, WalletTxRoundTrip)
{
    struct Case {
        const char* pszName;
        // Applied to a fresh sample before it is written, so no case sees the changes of another.
        std::function<void(CWalletTx&)> change;
    };
    // An order position of -1 means unset, while -7 is a real value and must come back as -7.
    // Cleared spent flags must come back empty, not as three zeros, so they cannot be stored as a
    // missing "spent" entry, which would be expanded to one flag per output.
    const Case cases[] = {
        {"every member set", [](CWalletTx&) {}},
        {"no order position, no smart time", [](CWalletTx& wtx) { wtx.nOrderIndex = -1; wtx.nSmartTime = 0; }},
        {"nothing spent", [](CWalletTx& wtx) { wtx.vfOutputSpent.clear(); }},
        {"default account", [](CWalletTx& wtx) { wtx.strSendingAccount.clear(); }},
        {"not from me", [](CWalletTx& wtx) { wtx.fSentByMe = 0; wtx.fRecvTimeIsTxTime = 0; }},
        {"negative order position", [](CWalletTx& wtx) { wtx.nOrderIndex = -7; }},
    };
    for (const Case& c : cases) {
        CWalletTx wtx = SampleWalletTx();
        c.change(wtx);
        // Order position, smart time, account and spent flags travel inside the extras map on
        // disk. The copy shows that writing does not leave those packed entries behind in the
        // caller's map.
        const std::map<std::string, std::string> mapExtrasBefore = wtx.mapExtras;
        const CWalletTx wtxRead = RoundTrip(wtx);
        EXPECT_EQ(wtx.mapExtras, mapExtrasBefore) << c.pszName;
        // The cast selects the comparison of the plain transaction part; the wallet's own members
        // are compared one by one below.
        EXPECT_TRUE(static_cast<const CTransaction&>(wtxRead) == wtx) << c.pszName;
        EXPECT_EQ(wtxRead.hashBlock, wtx.hashBlock) << c.pszName;
        EXPECT_EQ(wtxRead.vMerklePath, wtx.vMerklePath) << c.pszName;
        EXPECT_EQ(wtxRead.nIndexInBlock, wtx.nIndexInBlock) << c.pszName;
        // Must stop the test on a mismatch, because the next line indexes element 0.
        ASSERT_EQ(wtxRead.vSupportingTxs.size(), wtx.vSupportingTxs.size()) << c.pszName;
        EXPECT_EQ(wtxRead.vSupportingTxs[0].nTime, wtx.vSupportingTxs[0].nTime) << c.pszName;
        EXPECT_EQ(wtxRead.mapExtras, wtx.mapExtras) << c.pszName;
        EXPECT_EQ(wtxRead.vOrderFields, wtx.vOrderFields) << c.pszName;
        EXPECT_EQ(wtxRead.fRecvTimeIsTxTime, wtx.fRecvTimeIsTxTime) << c.pszName;
        EXPECT_EQ(wtxRead.nRecvTime, wtx.nRecvTime) << c.pszName;
        EXPECT_EQ(wtxRead.nSmartTime, wtx.nSmartTime) << c.pszName;
        EXPECT_EQ(wtxRead.fSentByMe, wtx.fSentByMe) << c.pszName;
        EXPECT_EQ(wtxRead.strSendingAccount, wtx.strSendingAccount) << c.pszName;
        EXPECT_EQ(wtxRead.vfOutputSpent, wtx.vfOutputSpent) << c.pszName;
        EXPECT_EQ(wtxRead.nOrderIndex, wtx.nOrderIndex) << c.pszName;
        // The owner is not part of the stored form, so a transaction that was just read has none.
        EXPECT_EQ(wtxRead.pOwnerWallet, nullptr) << c.pszName;
    }
}

TEST(WalletDbTest, WalletTxStoredExtras)
{
    // Positions and smart time are packed only when set.
    CWalletTx wtx = SampleWalletTx();
    wtx.nOrderIndex = -1;
    wtx.nSmartTime = 0;
    CDataStream ss(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ss << wtx;
    const std::string strBytes = ss.str();
    EXPECT_EQ(strBytes.find("timesmart"), std::string::npos);
    // Finding this key shows that map keys appear as a length byte plus text, which gives the two
    // absence checks their meaning. The literal is split because "\x07c" would be read as one
    // longer hex escape.
    EXPECT_NE(strBytes.find(std::string("\x07" "comment", 8)), std::string::npos);
    // The length byte keeps the search from matching a plain letter n, such as the one in
    // "comment".
    EXPECT_EQ(strBytes.find(std::string("\x01n", 2)), std::string::npos);

    // The spent flags: per output from "spent", else all from the any-spent byte.
    struct Case {
        const char* pszName;
        // Tells a missing "spent" entry from one that is present but empty.
        bool fWithSpentEntry;
        std::string strSpent;
        // The last byte of the record; it counts only when there is no "spent" entry.
        char fAnySpent;
        std::vector<char> vExpected;
    };
    // The entry's length sets the number of flags, even when the transaction has three outputs:
    // "1" yields one flag. It also overrides the byte, which is 0 in both of those cases. Any
    // character other than '0' means spent.
    const Case cases[] = {
        {"no entry, byte 1", false, "", 1, {1, 1, 1}},
        {"no entry, byte 0", false, "", 0, {0, 0, 0}},
        {"short entry", true, "1", 0, {1}},
        {"letters count as spent", true, "1x0", 0, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        CDataStream ssCase(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        // Built by hand without "n" and "timesmart", so the reader must fall back to -1 and 0.
        std::map<std::string, std::string> mapPacked = {{"fromaccount", ""}, {"version", "3"}};
        if (c.fWithSpentEntry) mapPacked["spent"] = c.strSpent;
        // Repeats the stored field order by hand, because the normal writer could not leave out
        // "spent" or contradict it. The order must match what the reader expects.
        ssCase << static_cast<const CMerkleTx&>(wtx) << wtx.vSupportingTxs << mapPacked << wtx.vOrderFields
               << wtx.fRecvTimeIsTxTime << wtx.nRecvTime << wtx.fSentByMe << c.fAnySpent;
        CWalletTx wtxRead;
        ssCase >> wtxRead;
        EXPECT_EQ(wtxRead.vfOutputSpent.size(), c.vExpected.size()) << c.pszName;
        // Bounded by both sizes, since the size check above does not stop the test when it fails.
        for (size_t i = 0; i < c.vExpected.size() && i < wtxRead.vfOutputSpent.size(); i++)
            EXPECT_EQ(wtxRead.vfOutputSpent[i] != 0, c.vExpected[i] != 0) << c.pszName << " output " << i;
        EXPECT_TRUE(wtxRead.mapExtras.empty()) << c.pszName; // "version" is dropped too
        EXPECT_EQ(wtxRead.nOrderIndex, -1) << c.pszName;
        EXPECT_EQ(wtxRead.nSmartTime, 0u) << c.pszName;
    }
}

// ---------------------------------------------------------------------------
// Accounts

namespace {

// Leaves the entry number unset; it is given to the write call and comes back from the key when
// listing.
CAccountingEntry Entry(const std::string& strAccount, int64_t nAmount, int64_t nOrderIndex, const std::string& strComment = "")
{
    CAccountingEntry entry;
    entry.strAccountName = strAccount;
    entry.nAmount = nAmount;
    entry.nEntryTime = 1000;
    entry.strCounterAccount = "other";
    entry.strEntryComment = strComment;
    entry.nOrderIndex = nOrderIndex;
    return entry;
}

// Keeps the order in which the database lists the entries, without sorting, so that callers can
// check that order.
std::vector<uint64_t> ListedNumbers(CWalletDB& db, const std::string& strAccount)
{
    std::list<CAccountingEntry> entries;
    db.ListAccountCreditDebit(strAccount, entries);
    std::vector<uint64_t> vNumbers;
    for (const CAccountingEntry& entry : entries) vNumbers.push_back(entry.nEntryNumber);
    return vNumbers;
}

} // namespace

TEST(WalletDbTest, AccountRecord)
{
    CWalletTestDir dir("walletdb-acc");
    CWalletDB db(WALLET, "cr+");
    CAccount account;
    account.vchPubKey = NewKey().GetPubKey();
    ASSERT_TRUE(db.WriteAccount("savings", account));
    CAccount read;
    // Starting with a different valid key shows that a successful read replaces it.
    read.vchPubKey = NewKey().GetPubKey();
    ASSERT_TRUE(db.ReadAccount("savings", read));
    EXPECT_TRUE(read.vchPubKey == account.vchPubKey);
    EXPECT_FALSE(db.ReadAccount("missing", read));
    // A failed read also clears the caller's account, so the key of "savings" does not linger as
    // if it belonged to "missing".
    EXPECT_FALSE(read.vchPubKey.IsValid());
    EXPECT_EQ(RecordHex(ReadWalletRecords(WALLET), RecordKey(std::string("acc"), std::string("savings"))),
              "c6a3100021" + HexStr(account.vchPubKey.Raw()));
}

TEST(WalletDbTest, AccountingEntriesListInKeyOrder)
{
    CWalletTestDir dir("walletdb-acentry");
    CWalletDB db(WALLET, "cr+");
    EXPECT_TRUE(ListedNumbers(db, "*").empty());
    // Written neither in listing order nor in plain number order within the file, so the expected
    // lists can only come from key order.
    ASSERT_TRUE(db.WriteAccountingEntry(1, Entry("b", 5, 1)));
    ASSERT_TRUE(db.WriteAccountingEntry(2, Entry("b", -3, 2)));
    ASSERT_TRUE(db.WriteAccountingEntry(256, Entry("b", -2, 3)));
    ASSERT_TRUE(db.WriteAccountingEntry(9, Entry("a", 4, 4)));
    ASSERT_TRUE(db.WriteAccountingEntry(8, Entry("*", 1, 5)));
    ASSERT_TRUE(db.WriteAccountingEntry(7, Entry("c", 1, 6)));

    // Entry numbers are little-endian in the key: 256 sorts before 1.
    EXPECT_EQ(ListedNumbers(db, "b"), std::vector<uint64_t>({256, 1, 2}));
    EXPECT_EQ(ListedNumbers(db, "a"), std::vector<uint64_t>({9}));
    // The empty name is an account of its own without entries, not a wildcard.
    EXPECT_TRUE(ListedNumbers(db, "").empty());
    // "*" is every account, shorter names first; an account named "*" sorts first.
    EXPECT_EQ(ListedNumbers(db, "*"), std::vector<uint64_t>({8, 9, 256, 1, 2, 7}));
    // Sums the signed amounts: 5 - 3 - 2 = 0. Over all accounts, 4 + 1 + 1 is added, giving 6.
    EXPECT_EQ(db.GetAccountCreditDebit("b"), 0);
    EXPECT_EQ(db.GetAccountCreditDebit("*"), 6);
}

TEST(WalletDbTest, AccountingEntryPacking)
{
    CWalletTestDir dir("walletdb-packing");
    CWalletDB db(WALLET, "cr+");
    ASSERT_TRUE(db.WriteAccountingEntry(1, Entry("a", 5, 7, "note")));
    ASSERT_TRUE(db.WriteAccountingEntry(2, Entry("a", 5, -1, "plain")));
    const std::map<Bytes, Bytes> mapRecords = ReadWalletRecords(WALLET);
    // version, amount, time, other account, then the comment "note" NUL {n: 7}.
    EXPECT_EQ(RecordHex(mapRecords, RecordKey(std::string("acentry"), std::string("a"), uint64_t(1))),
              "c6a310000500000000000000e803000000000000056f74686572"
              "0a6e6f74650001016e0137");
    // With position -1 and no extras there is nothing to pack, so the comment is stored bare,
    // without a NUL.
    EXPECT_EQ(RecordHex(mapRecords, RecordKey(std::string("acentry"), std::string("a"), uint64_t(2))),
              "c6a310000500000000000000e803000000000000056f7468657205706c61696e");

    std::list<CAccountingEntry> entries;
    db.ListAccountCreditDebit("a", entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.front().nOrderIndex, 7);
    EXPECT_EQ(entries.front().strEntryComment, "note");
    // The packed "n" moves into the order position and does not remain among the extras.
    EXPECT_TRUE(entries.front().mapEntryExtras.empty());
    EXPECT_EQ(entries.back().nOrderIndex, -1);
    EXPECT_EQ(entries.back().strEntryComment, "plain");

    // Bytes behind the packed map are kept through a read and a write.
    CDataStream ssTail(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    // The 11 bytes are the comment "c", the NUL, a map of one pair n = "3", and four bytes beyond
    // it. The explicit length is needed because the text contains a NUL, and the split keeps the
    // digit 3 out of the hex escape.
    ssTail << int32_t(CLIENT_NUMERIC_VERSION) << int64_t(1) << int64_t(2) << std::string("x")
           << std::string("c\0\x01\x01n\x01" "3TAIL", 11);
    CAccountingEntry entry;
    ssTail >> entry;
    EXPECT_EQ(entry.nOrderIndex, 3);
    EXPECT_EQ(std::string(entry.vchExtraTail.begin(), entry.vchExtraTail.end()), "TAIL");
    CDataStream ssAgain(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssAgain << entry;
    EXPECT_EQ(ssAgain.str().substr(ssAgain.size() - 4), "TAIL");

    // A malformed packed map is the stream's error.
    CDataStream ssBad(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    // The map announces five pairs, but the string ends there.
    ssBad << int32_t(CLIENT_NUMERIC_VERSION) << int64_t(1) << int64_t(2) << std::string("x") << std::string("c\0\x05", 3);
    EXPECT_THROW(ssBad >> entry, std::ios_base::failure);
}

// A comment with a NUL byte would be read back with its tail as packed extras,
// and a tail that is no map breaks every later listing: it is refused.
TEST(WalletDbTest, CommentWithNulIsRefused)
{
    CWalletTestDir dir("walletdb-nul");
    CWalletDB db(WALLET, "cr+");
    // Sets the global counter to a known value, since the write without an explicit number takes
    // its number from it.
    nAccountingEntryNumber = 10;
    EXPECT_FALSE(db.WriteAccountingEntry(Entry("a", 1, -1, std::string("bad\0\x05", 5))));
    // A NUL at the very end is refused as well, even with nothing behind it, and the form with an
    // explicit number applies the same rule.
    EXPECT_FALSE(db.WriteAccountingEntry(3, Entry("a", 1, -1, std::string("bad\0", 4))));
    // A refused entry must not use up a number.
    EXPECT_EQ(nAccountingEntryNumber, 10u);
    EXPECT_TRUE(ListedNumbers(db, "*").empty());
    EXPECT_TRUE(db.WriteAccountingEntry(Entry("a", 1, -1, "good")));
    // The counter is advanced before use: from 10, the first accepted entry gets 11.
    EXPECT_EQ(ListedNumbers(db, "a"), std::vector<uint64_t>({11}));
}
