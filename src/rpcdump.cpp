// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// Keys in and out of the wallet as text: the wallet dump file, single private
// keys and watched addresses. The dump file holds every private key in the
// clear, so it is created readable by its owner only and never over a file of
// the node.

#include "rpcdump.h"

#include "base58.h"
#include "main.h"
#include "tovrikrpc.h"
#include "util.h"
#include "version.h"
#include "wallet.h"

#include <boost/filesystem.hpp>
#include <openssl/crypto.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace json;

namespace fs = boost::filesystem;

namespace {

// The value the dump-time reader gives for text it cannot read.
const int64_t NOT_A_DUMP_TIME = 9223372036854;

const char* const DUMP_TIME_FORMATS[] = {
    "%Y-%m-%dT%H:%M:%SZ",
    "%Y-%m-%d %H:%M:%S",
    "%Y/%m/%d %H:%M:%S",
    "%d.%m.%Y %H:%M:%S",
    "%Y-%m-%d",
};

} // namespace

std::string EncodeDumpTime(int64_t nTime)
{
    return DateTimeStrFormat("%Y-%m-%dT%H:%M:%SZ", nTime);
}

int64_t DecodeDumpTime(const std::string& str)
{
    for (const char* pszFormat : DUMP_TIME_FORMATS) {
        struct tm tm = {};
        const char* pszEnd = strptime(str.c_str(), pszFormat, &tm);
        if (pszEnd && *pszEnd == '\0') return (int64_t)timegm(&tm);
    }
    return NOT_A_DUMP_TIME;
}

std::string EncodeDumpString(const std::string& str)
{
    std::string ret;
    for (unsigned char c : str) {
        if (c <= 32 || c >= 128 || c == '%')
            ret += strprintf("%%%02x", c);
        else
            ret += (char)c;
    }
    return ret;
}

std::string DecodeDumpString(const std::string& str)
{
    std::string ret;
    for (size_t pos = 0; pos < str.length(); pos++) {
        unsigned char c = str[pos];
        // Only a well-formed escape is decoded: "%zz" would become a byte no
        // label holds.
        if (c == '%' && pos + 2 < str.length() && HexDigit(str[pos + 1]) >= 0 && HexDigit(str[pos + 2]) >= 0) {
            c = (unsigned char)((HexDigit(str[pos + 1]) << 4) | HexDigit(str[pos + 2]));
            pos += 2;
        }
        ret += (char)c;
    }
    return ret;
}

namespace {

// Whether path is a second name (a hard link) of a file in the data directory
// or in its database and block index directories: the same file under a name
// no other test would know.
bool IsHardLinkToNodeFile(const fs::path& path, const fs::path& pathDataDir)
{
    struct stat st;
    if (stat(path.string().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink < 2) return false;
    for (const fs::path& pathDir : {pathDataDir, pathDataDir / "database", pathDataDir / "txleveldb"}) {
        boost::system::error_code ec;
        for (fs::directory_iterator it(pathDir, ec), end; !ec && it != end; it.increment(ec)) {
            struct stat stNode;
            if (stat(it->path().string().c_str(), &stNode) == 0 && stNode.st_dev == st.st_dev && stNode.st_ino == st.st_ino)
                return true;
        }
    }
    return false;
}

} // namespace

bool IsNodeFilePath(const std::string& strPath)
{
    boost::system::error_code ec;
    const fs::path pathDataDir = fs::weakly_canonical(GetDataDir(), ec);
    const fs::path path = fs::weakly_canonical(fs::absolute(strPath), ec);
    if (ec) return true; // a path that cannot be resolved is not written to

    std::vector<fs::path> vNodeFiles{GetConfigFile(),          GetDataDir() / "debug.log", GetDataDir() / "peers.dat",
                                     GetDataDir() / ".lock",   GetPidFile(),               GetDataDir() / "db.log"};
    if (pwalletMain) {
        // The wallet file, and the names beside it (beside its target when it
        // is a link) that a rewrite and a salvage write and remove.
        const fs::path pathWallet = GetDataDir() / pwalletMain->strDbFile;
        fs::path pathWalletTarget;
        if (!FollowFileLinks(pathWallet, pathWalletTarget)) pathWalletTarget = pathWallet;
        vNodeFiles.push_back(pathWallet);
        for (const fs::path& pathFile : {pathWallet, pathWalletTarget})
            for (const char* pszSuffix : {".rewrite", ".salvage"}) vNodeFiles.push_back(pathFile.string() + pszSuffix);
    }
    for (const fs::path& pathNode : vNodeFiles) {
        boost::system::error_code ecNode;
        if (fs::weakly_canonical(pathNode, ecNode) == path) return true;
        if (fs::exists(path, ecNode) && fs::equivalent(pathNode, path, ecNode)) return true;
    }
    // The database environment and the block chain: everything in their directories.
    for (fs::path pathParent = path.parent_path(); !pathParent.empty() && pathParent != pathParent.root_path();
         pathParent = pathParent.parent_path()) {
        if (pathParent == pathDataDir / "database" || pathParent == pathDataDir / "txleveldb") return true;
    }
    if (IsHardLinkToNodeFile(path, pathDataDir)) return true;
    const std::string strName = path.filename().string();
    return path.parent_path() == pathDataDir && strName.compare(0, 3, "blk") == 0 &&
           strName.size() > 4 && strName.compare(strName.size() - 4, 4, ".dat") == 0;
}

std::string FileNameFromValue(const Value& value)
{
    const std::string& str = value.get_str();
    if (str.find('\0') != std::string::npos)
        throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, a file name may not contain a NUL character");
    return str;
}

namespace {

// The dump file opened for writing: a new private file (CreatePrivateFile)
// beside pathTarget, named in pathTmpRet, to be renamed over pathTarget (the
// entry strPath's links lead to) once written whole. A device or pipe at
// strPath has no file to replace and is written directly (pathTmpRet empty);
// a pipe that no one reads is refused at once, as the node waits for no
// reader while it holds the chain and the wallet. Null when it cannot be
// opened or made.
FILE* OpenDumpFile(const std::string& strPath, const fs::path& pathTarget, fs::path& pathTmpRet)
{
    struct stat st;
    int fd;
    if (stat(strPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        pathTmpRet.clear();
        fd = open(strPath.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
        // Once open, a write waits for a reader that is slow, as to a file.
        if (fd >= 0 && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
            close(fd);
            return nullptr;
        }
    } else {
        pathTmpRet = PrivateTempPathFor(pathTarget);
        fd = CreatePrivateFile(pathTmpRet);
    }
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, "w");
    if (!file) {
        close(fd);
        if (!pathTmpRet.empty()) unlink(pathTmpRet.string().c_str());
    }
    return file;
}

// Adds the time a rescan must reach back to for keys of nKeyTime.
void LowerEarliestKeyTime(int64_t nKeyTime)
{
    if (pwalletMain->nEarliestKeyTime == 0 || pwalletMain->nEarliestKeyTime > nKeyTime)
        pwalletMain->nEarliestKeyTime = nKeyTime;
}

// The key of an imported secret; false when the secret is no valid private key
// (0, or not below the group order).
bool KeyFromSecret(const CTovrikSecret& vchSecret, CKey& key)
{
    bool fCompressed;
    const CSecret secret = vchSecret.GetSecret(fCompressed);
    try {
        return key.SetSecret(secret, fCompressed);
    } catch (const key_error&) {
        return false;
    }
}

// Adds an imported key with its birth time stored in its metadata, so that
// every later rescan, after a restart too, reaches back to it. A time that is
// not known is stored as 1: "scan everything" (0 would read as "no time yet"
// and be raised by the next key). False when the wallet refuses the key.
bool AddImportedKey(const CKey& key, int64_t nBirthTime)
{
    HOLD_LOCK(pwalletMain->cs_walletState);
    const CKeyID keyID = key.GetPubKey().GetID();
    pwalletMain->mapKeyMeta[keyID] = CKeyMetadata(std::max<int64_t>(nBirthTime, 1));
    if (pwalletMain->AddKey(key)) return true;
    pwalletMain->mapKeyMeta.erase(keyID);
    return false;
}

// Notes, before keys or watched scripts go in, the rescan from pindexStart
// that they need: should the node stop before the rescan ends, its next start
// makes it.
void NoteImportRescan(const CBlockIndex* pindexStart)
{
    if (!pwalletMain->NoteRescanOwed(pindexStart))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: the rescan the import needs could not be noted in the wallet");
}

// The wallet's rescan from pindexStart, and its transactions offered again;
// the rescan noted for the import is then done. A rescan cut short by an
// unreadable block would leave payments unseen, and stays owed.
void RescanFrom(CBlockIndex* pindexStart, bool fUpdate)
{
    if (pwalletMain->ScanForWalletTransactions(pindexStart, fUpdate) < 0)
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Rescan stopped at a block that cannot be read");
    pwalletMain->ReacceptWalletTransactions();
    pwalletMain->ClearRescanOwed(pindexStart);
}

// A key bought in without a birth time may have been paid in any block.
void RescanWholeChain()
{
    if (pindexGenesisBlock) LowerEarliestKeyTime(pindexGenesisBlock->nTime);
    RescanFrom(pindexGenesisBlock, true);
}

// One key line of a wallet dump.
struct DumpedKey {
    CKey key;
    int64_t nTime;
    bool fLabel;
    std::string strLabel;
};

// The keys of a dump file's lines, in file order; lines that hold no valid
// key are skipped.
std::vector<DumpedKey> ReadDumpedKeys(std::ifstream& file)
{
    std::vector<DumpedKey> vKeys;
    while (file.good()) {
        std::string line;
        std::getline(file, line);
        if (line.empty() || line[0] == '#') continue;

        std::vector<std::string> vstr;
        size_t nStart = 0;
        while (true) {
            const size_t nBlank = line.find(' ', nStart);
            vstr.push_back(line.substr(nStart, nBlank == std::string::npos ? std::string::npos : nBlank - nStart));
            if (nBlank == std::string::npos) break;
            nStart = nBlank + 1;
        }
        if (vstr.size() < 2) continue;

        CTovrikSecret vchSecret;
        if (!vchSecret.SetString(vstr[0])) continue;
        DumpedKey dumped;
        if (!KeyFromSecret(vchSecret, dumped.key)) {
            OutputDebugStringF("Skipping import of a line whose secret is no valid private key\n");
            continue;
        }
        // A time that cannot be read is no time: the key may be paid anywhere.
        dumped.nTime = DecodeDumpTime(vstr[1]);
        if (dumped.nTime == NOT_A_DUMP_TIME) dumped.nTime = 0;
        dumped.fLabel = true;
        for (size_t nStr = 2; nStr < vstr.size(); nStr++) {
            if (vstr[nStr].compare(0, 1, "#") == 0) break;
            if (vstr[nStr] == "change=1" || vstr[nStr] == "reserve=1") dumped.fLabel = false;
            if (vstr[nStr].compare(0, 6, "label=") == 0) {
                dumped.strLabel = DecodeDumpString(vstr[nStr].substr(6));
                dumped.fLabel = true;
            }
        }
        vKeys.push_back(dumped);
    }
    return vKeys;
}

} // namespace

Value dumpwallet(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "dumpwallet <filename>\n"
            "Dumps all wallet keys in a human-readable format.");

    EnsureWalletIsUnlocked();
    const std::string strPath = FileNameFromValue(params[0]);
    if (IsNodeFilePath(strPath))
        throw JSONRPCError(RPCERR_BAD_PARAMETER, "Cannot write the wallet dump over a file of the node");
    // A link at the destination stays a link: its target gets the dump.
    fs::path pathTarget;
    if (!FollowFileLinks(strPath, pathTarget)) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Cannot open wallet dump file");
    if (IsOwnedByAnotherUser(pathTarget))
        throw JSONRPCError(RPCERR_BAD_PARAMETER, "Cannot write the wallet dump over a file of another user");

    std::map<CKeyID, int64_t> mapKeyBirth;
    std::set<CKeyID> setKeyPool;
    pwalletMain->GetKeyBirthTimes(mapKeyBirth);
    pwalletMain->GetAllReserveKeys(setKeyPool);

    std::vector<std::pair<int64_t, CKeyID>> vKeyBirth;
    for (const auto& [keyID, nTime] : mapKeyBirth) vKeyBirth.emplace_back(nTime, keyID);
    std::sort(vKeyBirth.begin(), vKeyBirth.end());

    fs::path pathTmp;
    FILE* file = OpenDumpFile(strPath, pathTarget, pathTmp);
    if (!file) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Cannot open wallet dump file");

    std::string strDump;
    strDump += strprintf("# Wallet dump created by Quorvane %s (%s)\n", CLIENT_BUILD.c_str(), CLIENT_DATE.c_str());
    strDump += strprintf("# * Created on %s\n", EncodeDumpTime(GetTime()).c_str());
    strDump += strprintf("# * Best block at time of backup was %i (%s),\n", nBestHeight.load(), hashBestChain.GetHex().c_str());
    strDump += strprintf("#   mined on %s\n", EncodeDumpTime(pindexBest ? pindexBest->nTime : 0).c_str());
    strDump += "\n";
    for (const auto& [nTime, keyID] : vKeyBirth) {
        CKey key;
        if (!pwalletMain->GetKey(keyID, key)) continue;
        bool fCompressed;
        const CSecret secret = key.GetSecret(fCompressed);
        const std::string strSecret = CTovrikSecret(secret, fCompressed).ToString();
        const std::string strTime = EncodeDumpTime(nTime);
        const std::string strAddr = CTovrikAddress(keyID).ToString();
        auto it = pwalletMain->mapAddressBook.find(keyID);
        if (it != pwalletMain->mapAddressBook.end())
            strDump += strprintf("%s %s label=%s # addr=%s\n", strSecret.c_str(), strTime.c_str(),
                                 EncodeDumpString(it->second).c_str(), strAddr.c_str());
        else if (setKeyPool.count(keyID))
            strDump += strprintf("%s %s reserve=1 # addr=%s\n", strSecret.c_str(), strTime.c_str(), strAddr.c_str());
        else
            strDump += strprintf("%s %s change=1 # addr=%s\n", strSecret.c_str(), strTime.c_str(), strAddr.c_str());
    }
    strDump += "\n";
    strDump += "# End of dump\n";

    // A dump cut short by a full disk would pass for a complete one.
    bool fWritten = fwrite(strDump.data(), 1, strDump.size(), file) == strDump.size() && fflush(file) == 0;
    if (fWritten && !pathTmp.empty()) fWritten = fsync(fileno(file)) == 0;
    OPENSSL_cleanse(&strDump[0], strDump.size());
    const bool fClosed = fclose(file) == 0;
    if (!fWritten || !fClosed || (!pathTmp.empty() && !RenameOver(pathTmp, pathTarget))) {
        if (!pathTmp.empty()) unlink(pathTmp.string().c_str());
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error writing wallet dump file");
    }
    return Value();
}

Value importwallet(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "importwallet <filename>\n"
            "Imports keys from a wallet dump file (see dumpwallet).");

    EnsureWalletIsUnlocked();
    std::ifstream file(FileNameFromValue(params[0]));
    if (!file.is_open()) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Cannot open wallet dump file");
    const std::vector<DumpedKey> vKeys = ReadDumpedKeys(file);
    file.close();

    // The rescan reaches back to the oldest key of the dump, held already or
    // not: an import that was cut short holds some of its keys without their
    // payments, and its repetition must find them.
    int64_t nTimeBegin = pindexBest ? pindexBest->nTime : 0;
    for (const DumpedKey& dumped : vKeys) nTimeBegin = std::min(nTimeBegin, dumped.nTime);
    CBlockIndex* pindex = pindexBest;
    while (pindex && pindex->pprev && (int64_t)pindex->nTime > nTimeBegin - 7200) pindex = pindex->pprev;
    NoteImportRescan(pindex);

    bool fGood = true;
    for (const DumpedKey& dumped : vKeys) {
        const CKeyID keyid = dumped.key.GetPubKey().GetID();
        if (pwalletMain->HaveKey(keyid)) {
            OutputDebugStringF("Skipping import of %s (key already present)\n", CTovrikAddress(keyid).ToString().c_str());
            continue;
        }
        OutputDebugStringF("Importing %s...\n", CTovrikAddress(keyid).ToString().c_str());
        if (!AddImportedKey(dumped.key, dumped.nTime)) {
            fGood = false;
            continue;
        }
        if (dumped.fLabel && !pwalletMain->SetAddressBookName(keyid, dumped.strLabel)) fGood = false;
    }
    LowerEarliestKeyTime(std::max<int64_t>(nTimeBegin, 1));

    OutputDebugStringF("Rescanning last %i blocks\n", pindex ? nBestHeight - pindex->nHeight + 1 : 0);
    RescanFrom(pindex, false);
    pwalletMain->MarkDirty();

    if (!fGood) throw JSONRPCError(RPCERR_WALLET_FAILED, "Error adding some keys to wallet");
    return Value();
}

// ---------------------------------------------------------------------------
// Single keys and addresses

Value dumpprivkey(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "dumpprivkey <quorvaneaddress>\n"
            "Reveals the private key corresponding to <quorvaneaddress>.");

    EnsureWalletIsUnlocked();
    const std::string strAddress = params[0].get_str();
    CTovrikAddress address;
    if (!address.SetString(strAddress)) throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Invalid Quorvane address");
    CKeyID keyID;
    if (!address.IsValid() || !address.ExtractKeyID(keyID))
        throw JSONRPCError(RPCERR_WRONG_TYPE, "Address does not refer to a key");
    CSecret vchSecret;
    bool fCompressed;
    if (!pwalletMain->GetSecret(keyID, vchSecret, fCompressed))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Private key for address " + strAddress + " is not known");
    return CTovrikSecret(vchSecret, fCompressed).ToString();
}

Value importprivkey(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "importprivkey <quorvaneprivkey> [label]\n"
            "Adds a private key (as returned by dumpprivkey) to your wallet.");

    const std::string strSecret = params[0].get_str();
    const std::string strLabel = params.size() > 1 ? params[1].get_str() : std::string();

    CTovrikSecret vchSecret;
    if (!vchSecret.SetString(strSecret)) throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Invalid private key");
    if (fWalletUnlockStakingOnly) throw JSONRPCError(RPCERR_UNLOCK_NEEDED, "Wallet is unlocked for staking only.");

    CKey key;
    if (!KeyFromSecret(vchSecret, key)) throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Invalid private key");
    const CKeyID vchAddress = key.GetPubKey().GetID();

    pwalletMain->MarkDirty();
    NoteImportRescan(pindexGenesisBlock);
    // A key held already keeps its record: the file never overwrites a key.
    // The key goes in before its label: a label alone would make the address a
    // payee's.
    if (!pwalletMain->HaveKey(vchAddress) && !AddImportedKey(key, 0))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error adding key to wallet");
    if (!pwalletMain->SetAddressBookName(vchAddress, strLabel))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Could not write the address book entry");

    RescanWholeChain();
    return Value();
}

void ImportScript(const CScript& script, const std::string& strLabel, const CKeyID& keyID, bool fRescan)
{
    if (IsMine(*pwalletMain, script))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "The wallet already contains this address or script");
    if (fRescan) NoteImportRescan(pindexGenesisBlock);
    pwalletMain->MarkDirty();
    if (!pwalletMain->AddWatchOnly(script, 0, keyID))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error adding address to wallet");
    if (!pwalletMain->SetAddressBookName(keyID, strLabel))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Could not write the address book entry");
}

Value importaddress(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 4)
        throw std::runtime_error(
            "importaddress <address> [label] [rescan default true]\n"
            "Adds an address that can be watched as if it were in your wallet but cannot be used to spend.\n"
            "[label] an optional label, [rescan] whether to rescan the block chain for its transactions.\n"
            "Note: a rescan can take minutes to complete.");

    const std::string strLabel = params.size() > 1 ? params[1].get_str() : std::string();
    const bool fRescan = params.size() > 2 ? params[2].get_bool() : true;

    CTovrikAddress address(params[0].get_str());
    CKeyID keyID;
    if (!address.IsValid() || !address.ExtractKeyID(keyID))
        throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Invalid Quorvane address");
    CScript script;
    script.SetDestination(keyID);
    ImportScript(script, strLabel, keyID, fRescan);

    if (fRescan) RescanWholeChain();
    return Value();
}
