// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "walletdb.h"

#include "base58.h"
#include "main.h"
#include "rpcdump.h"
#include "util.h"
#include "wakepipe.h"
#include "wallet.h"

#include <boost/filesystem.hpp>
#include <boost/thread/exceptions.hpp>
#include <openssl/crypto.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>

namespace fs = boost::filesystem;

std::atomic<unsigned int> nWalletDBUpdated(0);
uint64_t nAccountingEntryNumber = 0;

namespace {

// Closes a cursor on every way out of a walk.
class CCursorCloser
{
public:
    explicit CCursorCloser(Dbc* pcursorIn) : pcursor(pcursorIn) {}
    ~CCursorCloser()
    {
        if (pcursor) pcursor->close();
    }
    CCursorCloser(const CCursorCloser&) = delete;
    CCursorCloser& operator=(const CCursorCloser&) = delete;

private:
    Dbc* pcursor;
};

// The destination of an address text of the active network, or none.
CPayDestination DestinationOf(const std::string& strAddress)
{
    return CTovrikAddress(strAddress).GetDestination();
}

} // namespace

// ---------------------------------------------------------------------------
// Value structures

CKeyPool::CKeyPool() : nPoolTime(GetTime()) {}

CKeyPool::CKeyPool(const CPubKey& vchPubKeyIn) : nPoolTime(GetTime()), vchPubKey(vchPubKeyIn) {}

void CAccountingEntry::SetNull()
{
    strAccountName.clear();
    nAmount = 0;
    nEntryTime = 0;
    strCounterAccount.clear();
    strEntryComment.clear();
    mapEntryExtras.clear();
    nOrderIndex = -1;
    nEntryNumber = 0;
    vchExtraTail.clear();
}

void WriteOrderPos(int64_t nOrderPos, std::map<std::string, std::string>& mapValue)
{
    if (nOrderPos == -1) return;
    mapValue["n"] = strprintf("%lld", static_cast<long long>(nOrderPos));
}

void ReadOrderPos(int64_t& nOrderPos, const std::map<std::string, std::string>& mapValue)
{
    auto it = mapValue.find("n");
    nOrderPos = it == mapValue.end() ? -1 : strtoll(it->second.c_str(), nullptr, 10);
}

// ---------------------------------------------------------------------------
// Record accessors

bool CWalletDB::WriteName(const std::string& strAddress, const std::string& strName)
{
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("name"), strAddress), strName);
}

bool CWalletDB::EraseName(const std::string& strAddress)
{
    nWalletDBUpdated++;
    return Erase(std::make_pair(std::string("name"), strAddress));
}

bool CWalletDB::WriteTx(const uint256& hash, const CWalletTx& wtx)
{
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("tx"), hash), wtx);
}

bool CWalletDB::EraseTx(const uint256& hash)
{
    nWalletDBUpdated++;
    return Erase(std::make_pair(std::string("tx"), hash));
}

bool CWalletDB::WriteWatchOnly(const CScript& script)
{
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("watchs"), script), '1');
}

bool CWalletDB::EraseWatchOnly(const CScript& script)
{
    nWalletDBUpdated++;
    return Erase(std::make_pair(std::string("watchs"), script));
}

bool CWalletDB::WriteKey(const CPubKey& vchPubKey, const CPrivKey& vchPrivKey, const CKeyMetadata& keyMeta)
{
    nWalletDBUpdated++;
    if (!Write(std::make_pair(std::string("keymeta"), vchPubKey), keyMeta)) return false;
    return Write(std::make_pair(std::string("key"), vchPubKey), vchPrivKey, false);
}

bool CWalletDB::WriteCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret,
                                const CKeyMetadata& keyMeta)
{
    nWalletDBUpdated++;
    if (!Write(std::make_pair(std::string("keymeta"), vchPubKey), keyMeta)) return false;
    if (!Write(std::make_pair(std::string("ckey"), vchPubKey), vchCryptedSecret, false)) return false;
    // A plain copy that stays behind defeats the encryption.
    return Erase(std::make_pair(std::string("key"), vchPubKey)) && Erase(std::make_pair(std::string("wkey"), vchPubKey));
}

bool CWalletDB::WriteCScript(const uint160& hash, const CScript& redeemScript)
{
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("cscript"), hash), redeemScript, false);
}

bool CWalletDB::WriteMasterKey(unsigned int nID, const CMasterKey& kMasterKey)
{
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("mkey"), nID), kMasterKey, true);
}

bool CWalletDB::WriteDefaultKey(const CPubKey& vchPubKey)
{
    nWalletDBUpdated++;
    return Write(std::string("defaultkey"), vchPubKey);
}

bool CWalletDB::ReadPool(int64_t nPool, CKeyPool& keypool)
{
    return Read(std::make_pair(std::string("pool"), nPool), keypool);
}

bool CWalletDB::WritePool(int64_t nPool, const CKeyPool& keypool)
{
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("pool"), nPool), keypool);
}

bool CWalletDB::ErasePool(int64_t nPool)
{
    nWalletDBUpdated++;
    return Erase(std::make_pair(std::string("pool"), nPool));
}

bool CWalletDB::ReadBestBlock(CBlockLocator& locator) { return Read(std::string("bestblock"), locator); }

bool CWalletDB::WriteBestBlock(const CBlockLocator& locator)
{
    nWalletDBUpdated++;
    return Write(std::string("bestblock"), locator);
}

bool CWalletDB::ReadRescanOwed(CBlockLocator& locator) { return Read(std::string("rescanowed"), locator); }

bool CWalletDB::WriteRescanOwed(const CBlockLocator& locator)
{
    nWalletDBUpdated++;
    return Write(std::string("rescanowed"), locator);
}

bool CWalletDB::EraseRescanOwed()
{
    nWalletDBUpdated++;
    return Erase(std::string("rescanowed"));
}

bool CWalletDB::WriteOrderPosNext(int64_t nOrderPosNext)
{
    nWalletDBUpdated++;
    return Write(std::string("orderposnext"), nOrderPosNext);
}

bool CWalletDB::WriteMinVersion(int nVersion) { return Write(std::string("minversion"), nVersion); }

bool CWalletDB::WriteRewritePending() { return Write(std::string("rewritepending"), static_cast<int32_t>(1)); }

bool CWalletDB::HasRewritePending() { return Exists(std::string("rewritepending")); }

bool CWalletDB::EraseRewritePending() { return Erase(std::string("rewritepending")); }

bool CWalletDB::EraseSetting(const std::string& strKey)
{
    nWalletDBUpdated++;
    return Erase(std::make_pair(std::string("setting"), strKey));
}

bool CWalletDB::WriteStakeForCharity(const std::string& strCharityAddress, int nPercent,
                                     const std::string& strChangeAddress, int64_t nMin, int64_t nMax)
{
    if (nPercent < 0 || nPercent > 100) return false;
    nWalletDBUpdated++;
    // Both records or neither: limits without their address, or an address
    // with the limits of another, would be read back wrongly.
    if (!TxnBegin()) return false;
    if (!Write(std::make_pair(std::string("s4c"), strCharityAddress), std::make_pair(strChangeAddress, nPercent)) ||
        !Write(std::make_pair(std::string("s4c2"), strCharityAddress), std::make_pair(nMin, nMax))) {
        TxnAbort();
        return false;
    }
    return TxnCommit();
}

bool CWalletDB::EraseStakeForCharity(const std::string& strCharityAddress)
{
    nWalletDBUpdated++;
    return Erase(std::make_pair(std::string("s4c"), strCharityAddress));
}

// ---------------------------------------------------------------------------
// Accounts

bool CWalletDB::ReadAccount(const std::string& strAccount, CAccount& account)
{
    account.SetNull();
    return Read(std::make_pair(std::string("acc"), strAccount), account);
}

bool CWalletDB::WriteAccount(const std::string& strAccount, const CAccount& account)
{
    return Write(std::make_pair(std::string("acc"), strAccount), account);
}

bool CWalletDB::WriteAccountingEntry(uint64_t nEntryNum, const CAccountingEntry& acentry)
{
    if (acentry.strEntryComment.find('\0') != std::string::npos) return false;
    return Write(std::make_tuple(std::string("acentry"), acentry.strAccountName, nEntryNum), acentry);
}

bool CWalletDB::WriteAccountingEntry(const CAccountingEntry& acentry)
{
    if (acentry.strEntryComment.find('\0') != std::string::npos) return false;
    return WriteAccountingEntry(++nAccountingEntryNumber, acentry);
}

void CWalletDB::ListAccountCreditDebit(const std::string& strAccount, std::list<CAccountingEntry>& entries)
{
    const bool fAllAccounts = strAccount == "*";
    Dbc* pcursor = OpenCursor();
    if (!pcursor) throw std::runtime_error("CWalletDB::ListAccountCreditDebit() : cannot create DB cursor");
    CCursorCloser closer(pcursor);
    unsigned int fFlags = DB_SET_RANGE;
    while (true) {
        CDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        if (fFlags == DB_SET_RANGE)
            ssKey << std::make_tuple(std::string("acentry"), fAllAccounts ? std::string() : strAccount, uint64_t(0));
        CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        const int ret = ReadAtCursor(pcursor, ssKey, ssValue, fFlags);
        fFlags = DB_NEXT;
        if (ret == DB_NOTFOUND) break;
        if (ret != 0) throw std::runtime_error("CWalletDB::ListAccountCreditDebit() : error scanning DB");

        std::string strType;
        ssKey >> strType;
        if (strType != "acentry") break;
        CAccountingEntry acentry;
        ssKey >> acentry.strAccountName;
        if (!fAllAccounts && acentry.strAccountName != strAccount) break;
        ssValue >> acentry;
        ssKey >> acentry.nEntryNumber;
        entries.push_back(acentry);
    }
}

int64_t CWalletDB::GetAccountCreditDebit(const std::string& strAccount)
{
    std::list<CAccountingEntry> entries;
    ListAccountCreditDebit(strAccount, entries);
    int64_t nCreditDebit = 0;
    for (const CAccountingEntry& entry : entries) nCreditDebit += entry.nAmount;
    return nCreditDebit;
}

// ---------------------------------------------------------------------------
// Loading

bool IsKeyType(const std::string& strType)
{
    return strType == "key" || strType == "wkey" || strType == "mkey" || strType == "ckey";
}

namespace {

// The checks of a plain key record ("key", or the legacy "wkey") and its
// addition to the key store without a write.
bool LoadPlainKey(CWallet* pwallet, const CPubKey& vchPubKey, const CPrivKey& vchPrivKey, bool fLegacy,
                  std::string& strErr)
{
    CKey key;
    key.SetPubKey(vchPubKey);
    if (!key.SetPrivKey(vchPrivKey)) {
        strErr = "Error reading wallet database: CPrivKey corrupt";
        return false;
    }
    if (key.GetPubKey() != vchPubKey) {
        strErr = fLegacy ? "Error reading wallet database: CWalletKey pubkey inconsistency"
                         : "Error reading wallet database: CPrivKey pubkey inconsistency";
        return false;
    }
    if (!key.IsValid()) {
        strErr = fLegacy ? "Error reading wallet database: invalid CWalletKey" : "Error reading wallet database: invalid CPrivKey";
        return false;
    }
    if (!pwallet->CCryptoKeyStore::AddKey(key)) {
        strErr = "Error reading wallet database: LoadKey failed";
        return false;
    }
    return true;
}

// A "tx" record: decoded, checked against its key, repaired when it has the
// layout of an old client, and only then kept.
bool LoadWalletTx(CWallet* pwallet, CDataStream& ssKey, CDataStream& ssValue, CWalletScanState& wss, std::string& strErr)
{
    uint256 hash;
    ssKey >> hash;
    CWalletTx wtx;
    try {
        ssValue >> wtx;
    } catch (const std::exception&) {
        return false;
    }
    if (!wtx.CheckTransaction() || wtx.GetHash() != hash) return false;

    // Old clients kept their version where fRecvTimeIsTxTime is now, some with
    // three more fields behind the record.
    if (wtx.fRecvTimeIsTxTime >= 31404 && wtx.fRecvTimeIsTxTime <= 31703) {
        const int nOldVersion = static_cast<int>(wtx.fRecvTimeIsTxTime);
        if (ssValue.empty()) {
            strErr = strprintf("LoadWallet() repairing tx ver=%d %s", nOldVersion, hash.GetHex().c_str());
            wtx.fRecvTimeIsTxTime = 0;
        } else {
            char fTmp;
            char fUnused;
            ssValue >> fTmp >> fUnused >> wtx.strSendingAccount;
            strErr = strprintf("LoadWallet() upgrading tx ver=%d %d '%s' %s", nOldVersion, static_cast<int>(fTmp),
                               wtx.strSendingAccount.c_str(), hash.GetHex().c_str());
            wtx.fRecvTimeIsTxTime = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(fTmp)));
        }
        wss.vTxToRewrite.push_back(hash);
    }
    if (wtx.nOrderIndex == -1) wss.fSawUnordered = true;

    CWalletTx& wtxStored = pwallet->mapWallet[hash];
    wtxStored = std::move(wtx);
    wtxStored.BindWallet(pwallet);
    pwallet->IndexWalletTx(wtxStored);
    return true;
}

// "s4c": the charity address, with its change address and percent.
void LoadStakeForCharity(CWallet* pwallet, CDataStream& ssKey, CDataStream& ssValue, std::string& strErr)
{
    std::string strCharity;
    ssKey >> strCharity;
    const CTovrikAddress addrCharity(strCharity);
    if (!addrCharity.IsValid()) return;
    std::string strChange;
    int32_t nPercent;
    ssValue >> strChange >> nPercent;
    if (nPercent < 0 || nPercent > 100) {
        strErr = strprintf("LoadWallet() : stake for charity to %s ignored: %d percent is out of range", strCharity.c_str(),
                           nPercent);
        return;
    }
    pwallet->fCharityEnabled = true;
    pwallet->charityAddress = addrCharity;
    fGlobalStakeForCharity = true;
    const CTovrikAddress addrChange(strChange);
    if (addrChange.IsValid()) pwallet->charityChangeAddress = addrChange;
    pwallet->nCharityPercent = nPercent;
}

// "s4c2": the limits, which belong to the charity address of the "s4c" record
// (the shorter type is read first).
void LoadStakeForCharityLimits(CWallet* pwallet, CDataStream& ssKey, CDataStream& ssValue, std::string& strErr)
{
    std::string strAddress;
    ssKey >> strAddress;
    const CTovrikAddress address(strAddress);
    if (!address.IsValid()) return;
    int64_t nMin;
    int64_t nMax;
    ssValue >> nMin >> nMax;
    if (!pwallet->fCharityEnabled || address != pwallet->charityAddress) {
        strErr = strprintf("LoadWallet() : stake-for-charity limits of %s ignored: not the charity address", strAddress.c_str());
        return;
    }
    pwallet->nCharityMin = nMin;
    pwallet->nCharityMax = nMax;
}

} // namespace

bool ReadKeyValue(CWallet* pwallet, CDataStream& ssKey, CDataStream& ssValue, CWalletScanState& wss,
                  std::string& strType, std::string& strErr)
{
    AssertLockHeld(pwallet->cs_walletState);
    try {
        ssKey >> strType;
        if (strType == "name") {
            std::string strAddress;
            std::string strLabel;
            ssKey >> strAddress;
            ssValue >> strLabel;
            pwallet->mapAddressBook[DestinationOf(strAddress)] = strLabel;
        } else if (strType == "tx") {
            return LoadWalletTx(pwallet, ssKey, ssValue, wss, strErr);
        } else if (strType == "acentry") {
            std::string strAccount;
            uint64_t nNumber;
            ssKey >> strAccount >> nNumber;
            if (nNumber > nAccountingEntryNumber) nAccountingEntryNumber = nNumber;
            if (!wss.fSawUnordered) {
                CAccountingEntry acentry;
                ssValue >> acentry;
                if (acentry.nOrderIndex == -1) wss.fSawUnordered = true;
            }
        } else if (strType == "watchs") {
            CScript script;
            char fYes;
            ssKey >> script;
            ssValue >> fYes;
            if (fYes == '1') pwallet->LoadWatchOnly(script);
        } else if (strType == "key" || strType == "wkey") {
            CPubKey vchPubKey;
            ssKey >> vchPubKey;
            const bool fLegacy = strType == "wkey";
            CPrivKey vchPrivKey;
            if (fLegacy) {
                CWalletKey wkey;
                ssValue >> wkey;
                vchPrivKey = wkey.vchSecretKey;
            } else {
                wss.nPlainKeys++;
                ssValue >> vchPrivKey;
            }
            return LoadPlainKey(pwallet, vchPubKey, vchPrivKey, fLegacy, strErr);
        } else if (strType == "mkey") {
            unsigned int nID;
            CMasterKey kMasterKey;
            ssKey >> nID;
            ssValue >> kMasterKey;
            if (pwallet->mapCryptMasterKeys.count(nID)) {
                strErr = strprintf("Error reading wallet database: duplicate CMasterKey id %u", nID);
                return false;
            }
            pwallet->mapCryptMasterKeys[nID] = kMasterKey;
            if (pwallet->nTopMasterKeyId < nID) pwallet->nTopMasterKeyId = nID;
        } else if (strType == "ckey") {
            wss.nCryptedKeys++;
            CPubKey vchPubKey;
            std::vector<unsigned char> vchCryptedSecret;
            ssKey >> vchPubKey;
            ssValue >> vchCryptedSecret;
            if (!pwallet->LoadCryptedKey(vchPubKey, vchCryptedSecret)) {
                strErr = "Error reading wallet database: LoadCryptedKey failed";
                return false;
            }
            wss.fSawCryptedKey = true;
        } else if (strType == "keymeta") {
            CPubKey vchPubKey;
            CKeyMetadata keyMeta;
            ssKey >> vchPubKey;
            ssValue >> keyMeta;
            wss.nKeyMetas++;
            pwallet->LoadKeyMetadata(vchPubKey, keyMeta);
        } else if (strType == "defaultkey") {
            pwallet->pubkeyDefault = CPubKey();
            ssValue >> pwallet->pubkeyDefault;
        } else if (strType == "pool") {
            int64_t nIndex;
            CKeyPool keypool;
            ssKey >> nIndex;
            ssValue >> keypool;
            wss.mapPoolEntries[nIndex] = keypool;
        } else if (strType == "version") {
            ssValue >> wss.nFileFormatVersion;
            if (wss.nFileFormatVersion == 10300) wss.nFileFormatVersion = 300;
        } else if (strType == "cscript") {
            uint160 hash;
            CScript script;
            ssKey >> hash;
            ssValue >> script;
            if (!pwallet->CBasicKeyStore::AddCScript(script)) {
                strErr = "Error reading wallet database: LoadCScript failed";
                return false;
            }
        } else if (strType == "orderposnext") {
            ssValue >> pwallet->nNextOrderIndex;
        } else if (strType == "s4c") {
            LoadStakeForCharity(pwallet, ssKey, ssValue, strErr);
        } else if (strType == "s4c2") {
            LoadStakeForCharityLimits(pwallet, ssKey, ssValue, strErr);
        }
    } catch (...) {
        return false;
    }
    return true;
}

namespace {

// The key-pool entries of the scan, admitted once every key of the file has
// been read: an entry for a key the wallet does not hold would hand out an
// address whose coins nobody could spend.
void AdmitPoolEntries(CWallet* pwallet, const CWalletScanState& wss)
{
    AssertLockHeld(pwallet->cs_walletState);
    for (const auto& item : wss.mapPoolEntries) {
        const CKeyPool& keypool = item.second;
        const CKeyID keyID = keypool.vchPubKey.GetID();
        if (!keypool.vchPubKey.IsValid() || !pwallet->HaveKey(keyID)) {
            OutputDebugStringF("LoadWallet() : key pool entry %lld ignored: the wallet does not hold its key\n",
                               static_cast<long long>(item.first));
            continue;
        }
        pwallet->setKeyPool.insert(item.first);
        if (!pwallet->mapKeyMeta.count(keyID)) pwallet->mapKeyMeta[keyID] = CKeyMetadata(keypool.nPoolTime);
    }
}

// One cursor pass over every record, as loading reads the file: fnRecord gets
// each key and value. WALLET_CORRUPT, logged, when no cursor opens or a step
// fails; the cursor is closed on every way out.
WalletLoadResult ForEachRecord(CWalletDB& walletdb, const std::function<void(CDataStream&, CDataStream&)>& fnRecord)
{
    Dbc* pcursor = walletdb.OpenCursor();
    if (!pcursor) {
        OutputDebugStringF("Error getting wallet database cursor\n");
        return WALLET_CORRUPT;
    }
    CCursorCloser closer(pcursor);
    while (true) {
        CDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        const int ret = walletdb.ReadAtCursor(pcursor, ssKey, ssValue);
        if (ret == DB_NOTFOUND) return WALLET_LOAD_OK;
        if (ret != 0) {
            OutputDebugStringF("Error reading next record from wallet database\n");
            return WALLET_CORRUPT;
        }
        fnRecord(ssKey, ssValue);
    }
}

// The "minversion" step of a scan: WALLET_TOO_NEW, or the format versions taken over.
bool ReadMinVersion(CWalletDB& walletdb, CWallet* pwallet)
{
    int nMinVersion = 0;
    if (!walletdb.Read(std::string("minversion"), nMinVersion)) return true;
    if (nMinVersion > CLIENT_NUMERIC_VERSION) return false;
    pwallet->nWalletFormat = nMinVersion;
    pwallet->nWalletFormatCeiling = std::max(pwallet->nWalletFormatCeiling, nMinVersion);
    return true;
}

} // namespace

WalletLoadResult CWalletDB::LoadWallet(CWallet* pwallet)
{
    pwallet->pubkeyDefault = CPubKey();
    CWalletScanState wss;
    bool fNoncriticalErrors = false;
    WalletLoadResult result = WALLET_LOAD_OK;

    try {
        HOLD_LOCK(pwallet->cs_walletState);
        if (!ReadMinVersion(*this, pwallet)) return WALLET_TOO_NEW;
        const WalletLoadResult nWalk = ForEachRecord(*this, [&](CDataStream& ssKey, CDataStream& ssValue) {
            std::string strType, strErr;
            if (!ReadKeyValue(pwallet, ssKey, ssValue, wss, strType, strErr)) {
                if (IsKeyType(strType)) {
                    result = WALLET_CORRUPT;
                } else {
                    fNoncriticalErrors = true;
                    if (strType == "tx") SoftSetBoolArg("-rescan", true);
                }
            }
            if (!strErr.empty()) OutputDebugStringF("%s\n", strErr.c_str());
        });
        if (nWalk != WALLET_LOAD_OK) return nWalk;
        AdmitPoolEntries(pwallet, wss);
    } catch (...) {
        result = WALLET_CORRUPT;
    }

    if (fNoncriticalErrors && result == WALLET_LOAD_OK) result = WALLET_NONCRITICAL_ERROR;
    // A file that did not load stays exactly as it was.
    if (result != WALLET_LOAD_OK) return result;

    OutputDebugStringF("nFileVersion = %d\n", wss.nFileFormatVersion);
    OutputDebugStringF("Keys: %u plaintext, %u encrypted, %u w/ metadata, %u total\n", wss.nPlainKeys, wss.nCryptedKeys,
                       wss.nKeyMetas, wss.nPlainKeys + wss.nCryptedKeys);

    {
        HOLD_LOCK(pwallet->cs_walletState);
        // Keys without metadata have unknown ages; 1 (not 0, "none yet") makes
        // every rescan start at the beginning.
        if (wss.nPlainKeys + wss.nCryptedKeys != wss.nKeyMetas) pwallet->nEarliestKeyTime = 1;
        for (const uint256& hash : wss.vTxToRewrite) WriteTx(hash, pwallet->mapWallet[hash]);
    }
    if (wss.fSawCryptedKey && (wss.nFileFormatVersion == 40000 || wss.nFileFormatVersion == 50000))
        return WALLET_NEEDS_REWRITE;
    if (wss.nFileFormatVersion < CLIENT_NUMERIC_VERSION) WriteVersion(CLIENT_NUMERIC_VERSION);
    if (wss.fSawUnordered) return ReorderTransactions(pwallet);
    return WALLET_LOAD_OK;
}

WalletLoadResult CWalletDB::FindWalletTx(CWallet* pwallet, std::vector<uint256>& vTxHash)
{
    pwallet->pubkeyDefault = CPubKey();
    try {
        HOLD_LOCK(pwallet->cs_walletState);
        if (!ReadMinVersion(*this, pwallet)) return WALLET_TOO_NEW;
        return ForEachRecord(*this, [&](CDataStream& ssKey, CDataStream&) {
            std::string strType;
            ssKey >> strType;
            if (strType != "tx") return;
            uint256 hash;
            ssKey >> hash;
            vTxHash.push_back(hash);
        });
    } catch (const boost::thread_interrupted&) {
        throw;
    } catch (...) {
        return WALLET_CORRUPT;
    }
}

WalletLoadResult CWalletDB::ZapWalletTx(CWallet* pwallet)
{
    std::vector<uint256> vTxHash;
    const WalletLoadResult nFindResult = FindWalletTx(pwallet, vTxHash);
    if (nFindResult != WALLET_LOAD_OK) return nFindResult;
    // Only a scan of the whole chain gives the transactions back: the file must
    // never be without them and without the note that the scan is owed.
    if (!TxnBegin()) return WALLET_CORRUPT;
    bool fErased = WriteRescanOwed(CBlockLocator());
    for (size_t i = 0; fErased && i < vTxHash.size(); i++) fErased = EraseTx(vTxHash[i]);
    if (!fErased) {
        TxnAbort();
        return WALLET_CORRUPT;
    }
    return TxnCommit() ? WALLET_LOAD_OK : WALLET_CORRUPT;
}

WalletLoadResult CWalletDB::ReorderTransactions(CWallet* pwallet)
{
    HOLD_LOCK(pwallet->cs_walletState);
    // Every transaction, then the default account's entries, by time; equal
    // times keep that order.
    TxItems txByTime;
    for (auto& item : pwallet->mapWallet)
        txByTime.insert(std::make_pair(static_cast<int64_t>(item.second.nRecvTime), TxPair(&item.second, nullptr)));
    std::list<CAccountingEntry> acentries;
    ListAccountCreditDebit("", acentries);
    for (CAccountingEntry& entry : acentries) txByTime.insert(std::make_pair(entry.nEntryTime, TxPair(nullptr, &entry)));

    int64_t& nOrderPosNext = pwallet->nNextOrderIndex;
    nOrderPosNext = 0;
    std::vector<int64_t> vNewPositions;
    WalletLoadResult result = WALLET_LOAD_OK;
    for (auto& item : txByTime) {
        CWalletTx* const pwtx = item.second.first;
        CAccountingEntry* const pacentry = item.second.second;
        int64_t& nOrderPos = pwtx ? pwtx->nOrderIndex : pacentry->nOrderIndex;
        bool fWrite;
        if (nOrderPos == -1) {
            nOrderPos = nOrderPosNext++;
            vNewPositions.push_back(nOrderPos);
            // Entries live only in the file; a transaction is written by its next change.
            fWrite = pacentry != nullptr;
        } else {
            int64_t nShift = 0;
            for (int64_t nNewPosition : vNewPositions)
                if (nOrderPos >= nNewPosition) ++nShift;
            nOrderPos += nShift;
            nOrderPosNext = std::max(nOrderPosNext, nOrderPos + 1);
            fWrite = nShift != 0;
        }
        if (!fWrite) continue;
        const bool fWritten = pwtx ? WriteTx(pwtx->GetHash(), *pwtx) : WriteAccountingEntry(pacentry->nEntryNumber, *pacentry);
        if (!fWritten) {
            result = WALLET_WRITE_FAILED;
            break;
        }
    }
    pwallet->RebuildTxOrder();
    return result;
}

// ---------------------------------------------------------------------------
// Salvage

namespace {

// Copies a whole file into the new private file pathDest (CreatePrivateFile:
// an existing file is never written into), synced before the caller renames
// anything; false, with strErr, on any failure.
bool CopyFileSynced(const fs::path& pathSrc, const fs::path& pathDest, std::string& strErr)
{
    FILE* fileIn = fopen(pathSrc.string().c_str(), "rb");
    if (!fileIn) {
        strErr = "cannot open " + pathSrc.string() + ": " + strerror(errno);
        return false;
    }
    const int fdOut = CreatePrivateFile(pathDest);
    FILE* fileOut = fdOut < 0 ? nullptr : fdopen(fdOut, "wb");
    if (!fileOut) {
        strErr = "cannot create " + pathDest.string() + ": " + strerror(errno);
        if (fdOut >= 0) close(fdOut);
        fclose(fileIn);
        return false;
    }
    bool fOk = true;
    char buf[65536];
    size_t nRead;
    errno = 0;
    while (fOk && (nRead = fread(buf, 1, sizeof(buf), fileIn)) > 0) fOk = fwrite(buf, 1, nRead, fileOut) == nRead;
    fOk = fOk && !ferror(fileIn) && fflush(fileOut) == 0 && !ferror(fileOut);
    if (fOk) FileCommit(fileOut);
    fOk = fclose(fileOut) == 0 && fOk;
    const int nError = errno;
    fclose(fileIn);
    if (!fOk) strErr = "cannot write " + pathDest.string() + (nError ? std::string(": ") + strerror(nError) : "");
    return fOk;
}

// The type of a salvaged record, "" when its key does not start with one.
std::string SalvagedRecordType(const SalvagedRecord& record)
{
    CDataStream ssKey(record.first, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    std::string strType;
    try {
        ssKey >> strType;
    } catch (const std::exception&) {
        return "";
    }
    return strType;
}

// The public key of a key record ("key", "wkey", "ckey": after the type in
// the record's key), of the default key or of a key-pool entry (in its value);
// false for other records and for bytes that do not read as one.
bool SalvagedRecordPubKey(const std::string& strType, const SalvagedRecord& record, CPubKey& pubkey)
{
    CDataStream ssKey(record.first, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    CDataStream ssValue(record.second, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    try {
        std::string strKeyType;
        ssKey >> strKeyType;
        if (strType == "key" || strType == "wkey" || strType == "ckey") {
            ssKey >> pubkey;
        } else if (strType == "defaultkey") {
            ssValue >> pubkey;
        } else if (strType == "pool") {
            CKeyPool keypool;
            ssValue >> keypool;
            pubkey = keypool.vchPubKey;
        } else {
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    return pubkey.IsValid();
}

// The salvaged records to write back: all of them, or with fOnlyKeys the key
// records that read back, with the default key and the key-pool entries of
// the keys among them (a wallet without them would ask a locked store for a
// new key at its next start). Counts the key records kept and dropped.
std::vector<const SalvagedRecord*> SelectSalvagedRecords(const std::vector<SalvagedRecord>& vSalvage, bool fOnlyKeys,
                                                         CWalletSalvageReport& report)
{
    std::vector<const SalvagedRecord*> vSelected;
    if (!fOnlyKeys) {
        for (const SalvagedRecord& record : vSalvage) {
            vSelected.push_back(&record);
            if (IsKeyType(SalvagedRecordType(record))) report.nKeysStored++;
        }
        return vSelected;
    }
    CWallet dummyWallet;
    CWalletScanState wss;
    std::set<CKeyID> setKeptKeys;
    for (const SalvagedRecord& record : vSalvage) {
        CDataStream ssKey(record.first, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        CDataStream ssValue(record.second, SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
        std::string strType, strErr;
        bool fReadOK;
        {
            HOLD_LOCK(dummyWallet.cs_walletState);
            fReadOK = ReadKeyValue(&dummyWallet, ssKey, ssValue, wss, strType, strErr);
        }
        if (!IsKeyType(strType)) continue;
        if (!fReadOK) {
            OutputDebugStringF("WARNING: CWalletDB::Recover skipping %s: %s\n", strType.c_str(), strErr.c_str());
            report.nKeysDropped++;
            continue;
        }
        vSelected.push_back(&record);
        report.nKeysStored++;
        CPubKey pubkey;
        if (SalvagedRecordPubKey(strType, record, pubkey)) setKeptKeys.insert(pubkey.GetID());
    }
    for (const SalvagedRecord& record : vSalvage) {
        const std::string strType = SalvagedRecordType(record);
        if (strType != "defaultkey" && strType != "pool") continue;
        CPubKey pubkey;
        if (SalvagedRecordPubKey(strType, record, pubkey) && setKeptKeys.count(pubkey.GetID())) vSelected.push_back(&record);
    }
    return vSelected;
}

// The "rescanowed" record of a scan from the genesis block, as the salvage
// writes it: the transactions it lost come back only through such a scan.
SalvagedRecord RescanOwedRecord()
{
    CDataStream ssKey(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    CDataStream ssValue(SERTYPE_DISK, CLIENT_NUMERIC_VERSION);
    ssKey << std::string("rescanowed");
    ssValue << CBlockLocator();
    return SalvagedRecord(std::vector<unsigned char>(ssKey.begin(), ssKey.end()),
                          std::vector<unsigned char>(ssValue.begin(), ssValue.end()));
}

// Writes the selected records into the new file pathNew, through a handle
// outside the environment (the file is renamed into place afterwards), and
// over them the note that a scan of the whole chain is owed. False when the
// file cannot be made or closed or the note not written; fAllStored tells
// whether every record went in, nStored how many did.
bool WriteSalvagedRecords(CDBEnv& dbenv, const fs::path& pathNew, const std::vector<const SalvagedRecord*>& vRecords,
                          bool& fAllStored, size_t& nStored)
{
    Db dbNew(nullptr, DB_CXX_NO_EXCEPTIONS);
    dbenv.UseErrorFile(dbNew);
    if (dbNew.open(nullptr, pathNew.string().c_str(), "main", DB_BTREE, DB_CREATE | DB_EXCL, 0) != 0) {
        OutputDebugStringF("Cannot create database file %s\n", pathNew.filename().string().c_str());
        dbNew.close(0);
        return false;
    }
    fAllStored = true;
    nStored = 0;
    for (const SalvagedRecord* precord : vRecords) {
        Dbt datKey(const_cast<unsigned char*>(precord->first.data()), static_cast<u_int32_t>(precord->first.size()));
        Dbt datValue(const_cast<unsigned char*>(precord->second.data()), static_cast<u_int32_t>(precord->second.size()));
        const int ret = dbNew.put(nullptr, &datKey, &datValue, DB_NOOVERWRITE);
        if (ret > 0) fAllStored = false;
        if (ret == 0) nStored++;
    }
    const SalvagedRecord recordOwed = RescanOwedRecord();
    Dbt datKey(const_cast<unsigned char*>(recordOwed.first.data()), static_cast<u_int32_t>(recordOwed.first.size()));
    Dbt datValue(const_cast<unsigned char*>(recordOwed.second.data()), static_cast<u_int32_t>(recordOwed.second.size()));
    const bool fOwedStored = dbNew.put(nullptr, &datKey, &datValue, 0) == 0;
    return dbNew.close(0) == 0 && fOwedStored;
}

} // namespace

void CWalletDB::Recover(CDBEnv& dbenv, const std::string& strFile, bool fOnlyKeys, CWalletSalvageReport& report)
{
    HOLD_LOCK(dbenv.cs_dbEnvFiles);
    report = CWalletSalvageReport();
    report.strBackup = strprintf("wallet.%lld.bak", static_cast<long long>(GetTime()));
    std::vector<SalvagedRecord> vSalvage;
    report.fSalvageErrors = !dbenv.Salvage(strFile, true, vSalvage);
    report.nRecordsFound = vSalvage.size();
    if (vSalvage.empty()) {
        OutputDebugStringF("Salvage(aggressive) found no records in %s.\n", strFile.c_str());
        return;
    }
    OutputDebugStringF("Salvage(aggressive) found %zu records\n", vSalvage.size());
    const std::vector<const SalvagedRecord*> vSelected = SelectSalvagedRecords(vSalvage, fOnlyKeys, report);
    if (vSelected.empty() || (fOnlyKeys && report.nKeysStored == 0)) {
        OutputDebugStringF("Recover: no %s could be salvaged from %s; it stays as it was\n", fOnlyKeys ? "key" : "record",
                           strFile.c_str());
        report.nKeysStored = 0;
        return;
    }

    // The damaged file stays where it is until a complete replacement is on
    // disk; one kept behind a symbolic link is replaced at the link's target.
    fs::path pathFile;
    if (!FollowFileLinks(dbenv.pathEnvDir / strFile, pathFile)) {
        report.outcome = CWalletSalvageReport::FAILED;
        report.strError = "cannot follow the symbolic links of " + strFile;
        return;
    }
    const fs::path pathNew = pathFile.string() + ".salvage";
    const std::string strFileNew = pathNew.filename().string();
    boost::system::error_code ec;
    fs::remove(pathNew, ec);
    bool fAllStored = false;
    report.outcome = CWalletSalvageReport::FAILED;
    if (!WriteSalvagedRecords(dbenv, pathNew, vSelected, fAllStored, report.nRecordsStored) || report.nRecordsStored == 0) {
        report.strError = "cannot write the salvaged records to " + strFileNew;
    } else if (!CopyFileSynced(pathFile, dbenv.pathEnvDir / report.strBackup, report.strError)) {
        OutputDebugStringF("Failed to rename %s to %s\n", strFile.c_str(), report.strBackup.c_str());
    } else if (!SyncPathToDisk(pathNew) || !ReplaceFileKeepingLock(pathNew, pathFile)) {
        report.strError = "cannot put the salvaged " + strFileNew + " in place of " + strFile;
        fs::remove(dbenv.pathEnvDir / report.strBackup, ec);
    } else {
        SyncPathToDisk(pathFile.parent_path());
        OutputDebugStringF("Renamed %s to %s\n", strFile.c_str(), report.strBackup.c_str());
        const bool fEverything = !report.fSalvageErrors && fAllStored && report.nKeysDropped == 0;
        report.outcome = fEverything ? CWalletSalvageReport::COMPLETE : CWalletSalvageReport::PARTIAL;
        return;
    }
    OutputDebugStringF("Recover: %s; %s stays as it was\n", report.strError.c_str(), strFile.c_str());
    fs::remove(pathNew, ec);
}

bool CWalletDB::Recover(CDBEnv& dbenv, std::string strFile, bool fOnlyKeys)
{
    CWalletSalvageReport report;
    Recover(dbenv, strFile, fOnlyKeys, report);
    return report.outcome == CWalletSalvageReport::COMPLETE;
}

bool CWalletDB::Recover(CDBEnv& dbenv, std::string strFile) { return Recover(dbenv, strFile, false); }

// ---------------------------------------------------------------------------
// Flushing and backup

bool FlushWalletDBPass(const std::string& strFile, CWalletFlushState& state)
{
    const unsigned int nUpdated = nWalletDBUpdated;
    if (nUpdated != state.nLastSeen) state.nLastWalletUpdate = GetTime();
    bool fFlushed = false;
    if (nUpdated != state.nLastFlushed && GetTime() - state.nLastWalletUpdate >= 2) {
        TRY_HOLD_LOCK(tovdb.cs_dbEnvFiles, lockDb);
        if (lockDb) {
            int nRefCount = 0;
            for (const auto& item : tovdb.mapFileUseCount) nRefCount += item.second;
            auto it = tovdb.mapFileUseCount.find(strFile);
            if (nRefCount == 0 && !fShutdown && it != tovdb.mapFileUseCount.end()) {
                OutputDebugStringF("Flushing wallet.dat\n");
                state.nLastFlushed = nWalletDBUpdated;
                const int64_t nStart = GetWallClockMillis();
                // A pass that could not write the file is tried again later.
                if (!tovdb.DetachFile(strFile)) state.nLastFlushed = nUpdated - 1;
                OutputDebugStringF("Flushed wallet.dat %lldms\n", static_cast<long long>(GetWallClockMillis() - nStart));
                fFlushed = true;
            }
        }
    }
    state.nLastSeen = nUpdated;
    return fFlushed;
}

namespace {

// Set by the starter before the thread exists, so the stop can never miss a
// thread that is about to run; only one thread is started per process.
enum class FlushThreadState { NOT_STARTED, RUNNING, ENDED };
std::mutex mutexFlushThread;
std::condition_variable condFlushThread;
FlushThreadState flushThreadState = FlushThreadState::NOT_STARTED; // guarded by mutexFlushThread
// Ends the thread's nap between passes early, so that a stop need not wait it out.
CWakePipe wakeFlushThread;

// Notifies while it holds the mutex: the waiter cannot return, and the process
// cannot exit and destroy the condition variable, until the notification is done.
void SetFlushThreadState(FlushThreadState state)
{
    std::lock_guard<std::mutex> lock(mutexFlushThread);
    flushThreadState = state;
    condFlushThread.notify_all();
}

void ThreadFlushWalletDB(void* parg)
{
    RenameThread("quorvane-wallet");
    // The thread owns its copy of the name: the wallet may go first.
    const std::unique_ptr<const std::string> pstrFile(static_cast<const std::string*>(parg));
    try {
        CWalletFlushState state{nWalletDBUpdated, nWalletDBUpdated, GetTime()};
        while (!fShutdown) {
            wakeFlushThread.Wait(500);
            if (fShutdown) break;
            FlushWalletDBPass(*pstrFile, state);
        }
    } catch (const std::exception& e) {
        PrintExceptionContinue(&e, "ThreadFlushWalletDB()");
    } catch (...) {
        PrintExceptionContinue(nullptr, "ThreadFlushWalletDB()");
    }
    SetFlushThreadState(FlushThreadState::ENDED);
}

} // namespace

void StartWalletFlushThread(const std::string& strFile)
{
    {
        std::lock_guard<std::mutex> lock(mutexFlushThread);
        if (flushThreadState != FlushThreadState::NOT_STARTED) return;
        flushThreadState = FlushThreadState::RUNNING;
    }
    std::string* pstrFile = new std::string(strFile);
    if (NewThread(ThreadFlushWalletDB, pstrFile)) return;
    delete pstrFile;
    SetFlushThreadState(FlushThreadState::NOT_STARTED);
}

void WaitForWalletFlushThread()
{
    wakeFlushThread.Wake();
    std::unique_lock<std::mutex> lock(mutexFlushThread);
    condFlushThread.wait(lock, [] { return flushThreadState != FlushThreadState::RUNNING; });
}

namespace {

// What the entry at path is when it is no regular file, for a refusal.
std::string SpecialFileKind(mode_t nMode)
{
    if (S_ISFIFO(nMode)) return "a FIFO (named pipe)";
    if (S_ISCHR(nMode) || S_ISBLK(nMode)) return "a device";
    if (S_ISSOCK(nMode)) return "a socket";
    if (S_ISDIR(nMode)) return "a directory";
    return "not a regular file";
}

// The temporary file a backup is written to before it is renamed over
// pathTarget, in the same directory; a short name where the target's own name
// leaves no room for the suffix within the longest name the system allows.
fs::path BackupTempPathFor(const fs::path& pathTarget)
{
    const fs::path pathTmp = PrivateTempPathFor(pathTarget);
    if (pathTmp.filename().string().size() <= NAME_MAX) return pathTmp;
    return PrivateTempPathFor(pathTarget.parent_path() / ".backup");
}

} // namespace

bool BackupWallet(const CWallet& wallet, const std::string& strDest)
{
    std::string strError;
    return BackupWallet(wallet, strDest, strError);
}

bool BackupWallet(const CWallet& wallet, const std::string& strDest, std::string& strErrorRet)
{
    strErrorRet.clear();
    if (!wallet.fHasWalletFile) {
        strErrorRet = "the wallet has no file";
        return false;
    }
    if (fShutdown) {
        strErrorRet = "the node is shutting down";
        return false;
    }
    while (!fShutdown) {
        {
            HOLD_LOCK(tovdb.cs_dbEnvFiles);
            auto it = tovdb.mapFileUseCount.find(wallet.strDbFile);
            if (it == tovdb.mapFileUseCount.end() || it->second == 0) {
                // A file that could not be detached lacks pages only the logs hold.
                if (!tovdb.DetachFile(wallet.strDbFile)) {
                    strErrorRet = "the wallet file could not be written";
                    OutputDebugStringF("error copying wallet.dat to %s - %s\n", strDest.c_str(), strErrorRet.c_str());
                    return false;
                }

                const fs::path pathSrc = GetDataDir() / wallet.strDbFile;
                fs::path pathDest(strDest);
                boost::system::error_code ec;
                if (fs::is_directory(pathDest, ec)) pathDest /= wallet.strDbFile;
                // The copy replaces the entry the destination's links lead
                // to, so that a link stays a link and its target is the backup.
                fs::path pathTarget;
                struct stat st;
                std::string& strErr = strErrorRet;
                // Copying a file onto itself would truncate it before reading it.
                if (pathDest.filename().string().size() > NAME_MAX) {
                    strErr = strprintf("the destination's file name is longer than the %d bytes a name may have", NAME_MAX);
                } else if (fs::equivalent(pathSrc, pathDest, ec)) {
                    strErr = "the destination is the wallet file itself";
                } else if (IsNodeFilePath(pathDest.string())) {
                    strErr = "the destination " + pathDest.string() + " is a file of the node itself";
                } else if (!FollowFileLinks(pathDest, pathTarget)) {
                    strErr = "the destination's symbolic links cannot be followed";
                } else if (stat(pathTarget.string().c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
                    // A device, pipe or socket would be replaced by a file.
                    strErr = "the destination " + pathTarget.string() + " is " + SpecialFileKind(st.st_mode) + ", not a file";
                } else if (IsOwnedByAnotherUser(pathTarget)) {
                    strErr = "the destination belongs to another user";
                } else {
                    const fs::path pathTmp = BackupTempPathFor(pathTarget);
                    if (CopyFileSynced(pathSrc, pathTmp, strErr) && !RenameOver(pathTmp, pathTarget))
                        strErr = "cannot rename " + pathTmp.string() + " to " + pathTarget.string();
                    if (!strErr.empty()) fs::remove(pathTmp, ec);
                }
                if (!strErr.empty()) {
                    OutputDebugStringF("error copying wallet.dat to %s - %s\n", pathDest.string().c_str(), strErr.c_str());
                    return false;
                }
                OutputDebugStringF("copied wallet.dat to %s\n", pathDest.string().c_str());
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    strErrorRet = "the node is shutting down";
    return false;
}

// ---------------------------------------------------------------------------
// Copies that still hold plain keys

namespace {

// How much of a file is read at a time, and how much of it is read again with
// the next piece, so that a stored key across the seam is seen whole.
const size_t COPY_SCAN_CHUNK = 1 << 16;
const size_t COPY_SCAN_OVERLAP = 512;

// The name a salvage gives the damaged wallet file it keeps.
bool IsSalvageBackupName(const std::string& strName)
{
    const size_t nDigits = strName.size() >= 11 ? strName.size() - 11 : 0;
    if (nDigits == 0 || strName.compare(0, 7, "wallet.") != 0 || strName.compare(strName.size() - 4, 4, ".bak") != 0)
        return false;
    return std::all_of(strName.begin() + 7, strName.end() - 4, [](char c) { return IsAsciiDigit(c); });
}

// Whether the first page of path carries a Berkeley DB B-tree or hash magic
// number (at offset 12, in either byte order).
bool IsBerkeleyDbFile(const fs::path& path)
{
    FILE* file = fopen(path.string().c_str(), "rb");
    if (!file) return false;
    unsigned char header[16];
    const bool fRead = fread(header, 1, sizeof(header), file) == sizeof(header);
    fclose(file);
    if (!fRead) return false;
    const uint32_t nLittle = header[12] | header[13] << 8 | header[14] << 16 | uint32_t(header[15]) << 24;
    const uint32_t nBig = header[15] | header[14] << 8 | header[13] << 16 | uint32_t(header[12]) << 24;
    for (uint32_t nMagic : {0x053162u, 0x061561u})
        if (nLittle == nMagic || nBig == nMagic) return true;
    return false;
}

// Whether a private key of wallet is stored in the clear at p: the DER form of
// the "key" and "wkey" records (a SEQUENCE with a length of any form, version
// 1, the 32-byte secret), whose public key the wallet holds. p points at the
// version's bytes.
bool PlainKeyOfWalletAt(const CWallet& wallet, const unsigned char* pBegin, const unsigned char* p, const unsigned char* pEnd)
{
    size_t nHeader = 0, nLength = 0;
    if (p - pBegin >= 2 && p[-2] == 0x30 && p[-1] < 0x80) {
        nHeader = 2;
        nLength = p[-1];
    } else if (p - pBegin >= 3 && p[-3] == 0x30 && p[-2] == 0x81) {
        nHeader = 3;
        nLength = p[-1];
    } else if (p - pBegin >= 4 && p[-4] == 0x30 && p[-3] == 0x82) {
        nHeader = 4;
        nLength = size_t(p[-2]) << 8 | p[-1];
    } else {
        return false;
    }
    if (static_cast<size_t>(pEnd - p) < nLength) return false;
    CKey key;
    if (!key.SetPrivKey(CPrivKey(p - nHeader, p + nLength))) return false;
    // The wallet may hold the key under either form of its public key.
    if (wallet.HaveKey(key.GetPubKey().GetID())) return true;
    key.SetCompressedPubKey();
    return wallet.HaveKey(key.GetPubKey().GetID());
}

// Whether the bytes of path hold a private key of wallet in the clear; those
// of a file that cannot be read count as held (they cannot be ruled out).
bool FileHoldsPlainKeyOf(const CWallet& wallet, const fs::path& path)
{
    static const unsigned char DER_VERSION_AND_SECRET[] = {0x02, 0x01, 0x01, 0x04, 0x20};
    FILE* file = fopen(path.string().c_str(), "rb");
    if (!file) return true;
    // Unbuffered: the bytes go straight into the buffer that is wiped.
    setvbuf(file, nullptr, _IONBF, 0);
    std::vector<unsigned char> vchBuf(COPY_SCAN_OVERLAP + COPY_SCAN_CHUNK);
    size_t nKept = 0;
    bool fFound = false;
    while (!fFound) {
        const size_t nRead = fread(vchBuf.data() + nKept, 1, COPY_SCAN_CHUNK, file);
        if (nRead == 0) break;
        const unsigned char* pBegin = vchBuf.data();
        const unsigned char* pEnd = pBegin + nKept + nRead;
        for (const unsigned char* p = pBegin; !fFound; p++) {
            p = std::search(p, pEnd, std::begin(DER_VERSION_AND_SECRET), std::end(DER_VERSION_AND_SECRET));
            if (p == pEnd) break;
            fFound = PlainKeyOfWalletAt(wallet, pBegin, p, pEnd);
        }
        nKept = std::min<size_t>(COPY_SCAN_OVERLAP, nKept + nRead);
        memmove(vchBuf.data(), pEnd - nKept, nKept);
    }
    fFound = fFound || ferror(file);
    fclose(file);
    OPENSSL_cleanse(vchBuf.data(), vchBuf.size());
    return fFound;
}

} // namespace

namespace {

// How deep below the network's data directory copies are looked for, and how
// many entries are looked at in all: a data directory holding a large tree
// (a mounted backup volume) costs the command a bounded time.
const int COPY_SEARCH_DEPTH = 4;
const size_t COPY_SEARCH_ENTRIES = 20000;

// Whether path is a copy of wallet's file that holds one of its keys in the
// clear; the wallet file itself, under its name or as the target of its link,
// was rewritten by the encryption, and the node's own files hold no key.
bool IsPlainWalletCopy(const CWallet& wallet, const fs::path& path, const fs::path& pathWallet)
{
    // Cheapest first: most entries of a large tree fail on their first bytes.
    boost::system::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
    if (!IsSalvageBackupName(path.filename().string()) && !IsBerkeleyDbFile(path)) return false;
    if (fs::equivalent(path, pathWallet, ec) || IsNodeFilePath(path.string())) return false;
    return FileHoldsPlainKeyOf(wallet, path);
}

} // namespace

std::vector<std::string> FindUnencryptedWalletCopies(const CWallet& wallet)
{
    std::vector<std::string> vNames;
    if (!wallet.fHasWalletFile) return vNames;
    const fs::path pathDataDir = GetDataDir();
    const fs::path pathWallet = pathDataDir / wallet.strDbFile;
    size_t nEntries = 0;
    boost::system::error_code ec;
    // The network's directory and its folders, named relative to it; the log
    // directory holds no copy. Links to folders are not followed.
    for (fs::recursive_directory_iterator it(pathDataDir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end && nEntries < COPY_SEARCH_ENTRIES;
         it.increment(ec), nEntries++) {
        const fs::path& path = it->path();
        boost::system::error_code ecEntry;
        if (fs::is_directory(fs::symlink_status(path, ecEntry))) {
            if (it.depth() + 1 >= COPY_SEARCH_DEPTH || (it.depth() == 0 && path.filename() == "database")) it.disable_recursion_pending();
            continue;
        }
        if (IsPlainWalletCopy(wallet, path, pathWallet)) vNames.push_back(path.lexically_relative(pathDataDir).generic_string());
    }
    // The top of -datadir, where the test network keeps its own folder.
    const fs::path pathTop = GetDataDir(false);
    if (!fs::equivalent(pathTop, pathDataDir, ec)) {
        for (fs::directory_iterator it(pathTop, ec), end; !ec && it != end && nEntries < COPY_SEARCH_ENTRIES;
             it.increment(ec), nEntries++)
            if (IsPlainWalletCopy(wallet, it->path(), pathWallet)) vNames.push_back(it->path().string());
    }
    std::sort(vNames.begin(), vNames.end());
    return vNames;
}
