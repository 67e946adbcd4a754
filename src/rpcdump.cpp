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
        if (c == '%' && pos + 2 < str.length()) {
            c = (unsigned char)((HexDigit(str[pos + 1]) << 4) | HexDigit(str[pos + 2]));
            pos += 2;
        }
        ret += (char)c;
    }
    return ret;
}

bool IsNodeFilePath(const std::string& strPath)
{
    boost::system::error_code ec;
    const fs::path pathDataDir = fs::weakly_canonical(GetDataDir(), ec);
    const fs::path path = fs::weakly_canonical(fs::absolute(strPath), ec);
    if (ec) return true; // a path that cannot be resolved is not written to

    for (const fs::path& pathNode : {GetDataDir() / pwalletMain->strDbFile, GetConfigFile(), GetDataDir() / "debug.log",
                                     GetDataDir() / "peers.dat", GetDataDir() / ".lock", GetPidFile()}) {
        boost::system::error_code ecNode;
        if (fs::weakly_canonical(pathNode, ecNode) == path) return true;
        if (fs::exists(path, ecNode) && fs::equivalent(pathNode, path, ecNode)) return true;
    }
    // The database environment and the block chain: everything in their directories.
    for (fs::path pathParent = path.parent_path(); !pathParent.empty() && pathParent != pathParent.root_path();
         pathParent = pathParent.parent_path()) {
        if (pathParent == pathDataDir / "database" || pathParent == pathDataDir / "txleveldb") return true;
    }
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

// The dump file opened for writing, created with mode 0600 (an existing file
// loses its other permission bits too); null when it cannot be opened.
FILE* OpenDumpFile(const std::string& strPath)
{
    const int fd = open(strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && fchmod(fd, S_IRUSR | S_IWUSR) != 0)) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "w");
    if (!file) close(fd);
    return file;
}

// Adds the time a rescan must reach back to for keys of nKeyTime.
void LowerEarliestKeyTime(int64_t nKeyTime)
{
    if (pwalletMain->nEarliestKeyTime == 0 || pwalletMain->nEarliestKeyTime > nKeyTime)
        pwalletMain->nEarliestKeyTime = nKeyTime;
}

// The wallet's rescan from pindexStart, and its transactions offered again. A
// rescan cut short by an unreadable block would leave payments unseen.
void RescanFrom(CBlockIndex* pindexStart, bool fUpdate)
{
    if (pwalletMain->ScanForWalletTransactions(pindexStart, fUpdate) < 0)
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Rescan stopped at a block that cannot be read");
    pwalletMain->ReacceptWalletTransactions();
}

// A key bought in without a birth time may have been paid in any block.
void RescanWholeChain()
{
    if (pindexGenesisBlock) LowerEarliestKeyTime(pindexGenesisBlock->nTime);
    RescanFrom(pindexGenesisBlock, true);
}

} // namespace

Value dumpwallet(const Array& params, bool fHelp)
{
    if (fHelp || params.size() != 1)
        throw std::runtime_error(
            "dumpwallet <filename>\n"
            "Dumps all wallet keys in a human-readable format.");

    EnsureWalletIsUnlocked();
    const std::string strPath = FileNameFromValue(params[0]);
    if (IsNodeFilePath(strPath))
        throw JSONRPCError(RPCERR_BAD_PARAMETER, "Cannot write the wallet dump over a file of the node");

    std::map<CKeyID, int64_t> mapKeyBirth;
    std::set<CKeyID> setKeyPool;
    pwalletMain->GetKeyBirthTimes(mapKeyBirth);
    pwalletMain->GetAllReserveKeys(setKeyPool);

    std::vector<std::pair<int64_t, CKeyID>> vKeyBirth;
    for (const auto& [keyID, nTime] : mapKeyBirth) vKeyBirth.emplace_back(nTime, keyID);
    std::sort(vKeyBirth.begin(), vKeyBirth.end());

    FILE* file = OpenDumpFile(strPath);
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
    const bool fWritten = fwrite(strDump.data(), 1, strDump.size(), file) == strDump.size() && fflush(file) == 0;
    OPENSSL_cleanse(&strDump[0], strDump.size());
    const bool fClosed = fclose(file) == 0;
    if (!fWritten || !fClosed) throw JSONRPCError(RPCERR_WALLET_FAILED, "Error writing wallet dump file");
    return Value();
}

Value importwallet(const Array& params, bool fHelp)
{
    if (fHelp || params.size() != 1)
        throw std::runtime_error(
            "importwallet <filename>\n"
            "Imports keys from a wallet dump file (see dumpwallet).");

    EnsureWalletIsUnlocked();
    std::ifstream file(FileNameFromValue(params[0]));
    if (!file.is_open()) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Cannot open wallet dump file");

    int64_t nTimeBegin = pindexBest ? pindexBest->nTime : 0;
    bool fGood = true;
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
        bool fCompressed;
        CKey key;
        const CSecret secret = vchSecret.GetSecret(fCompressed);
        key.SetSecret(secret, fCompressed);
        const CKeyID keyid = key.GetPubKey().GetID();

        if (pwalletMain->HaveKey(keyid)) {
            OutputDebugStringF("Skipping import of %s (key already present)\n", CTovrikAddress(keyid).ToString().c_str());
            continue;
        }
        const int64_t nTime = DecodeDumpTime(vstr[1]);
        std::string strLabel;
        bool fLabel = true;
        for (size_t nStr = 2; nStr < vstr.size(); nStr++) {
            if (vstr[nStr].compare(0, 1, "#") == 0) break;
            if (vstr[nStr] == "change=1" || vstr[nStr] == "reserve=1") fLabel = false;
            if (vstr[nStr].compare(0, 6, "label=") == 0) {
                strLabel = DecodeDumpString(vstr[nStr].substr(6));
                fLabel = true;
            }
        }
        OutputDebugStringF("Importing %s...\n", CTovrikAddress(keyid).ToString().c_str());
        if (!pwalletMain->AddKey(key)) {
            fGood = false;
            continue;
        }
        pwalletMain->mapKeyMeta[keyid].nKeyBirthTime = nTime;
        if (fLabel && !pwalletMain->SetAddressBookName(keyid, strLabel)) fGood = false;
        nTimeBegin = std::min(nTimeBegin, nTime);
    }
    file.close();

    CBlockIndex* pindex = pindexBest;
    while (pindex && pindex->pprev && (int64_t)pindex->nTime > nTimeBegin - 7200) pindex = pindex->pprev;
    LowerEarliestKeyTime(nTimeBegin);

    OutputDebugStringF("Rescanning last %i blocks\n", pindex ? nBestHeight - pindex->nHeight + 1 : 0);
    RescanFrom(pindex, false);
    pwalletMain->MarkDirty();

    if (!fGood) throw JSONRPCError(RPCERR_WALLET_FAILED, "Error adding some keys to wallet");
    return Value();
}

// ---------------------------------------------------------------------------
// Single keys and addresses

Value dumpprivkey(const Array& params, bool fHelp)
{
    if (fHelp || params.size() != 1)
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

Value importprivkey(const Array& params, bool fHelp)
{
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "importprivkey <quorvaneprivkey> [label]\n"
            "Adds a private key (as returned by dumpprivkey) to your wallet.");

    const std::string strSecret = params[0].get_str();
    const std::string strLabel = params.size() > 1 ? params[1].get_str() : std::string();

    CTovrikSecret vchSecret;
    if (!vchSecret.SetString(strSecret)) throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Invalid private key");
    if (fWalletUnlockStakingOnly) throw JSONRPCError(RPCERR_UNLOCK_NEEDED, "Wallet is unlocked for staking only.");

    CKey key;
    bool fCompressed;
    const CSecret secret = vchSecret.GetSecret(fCompressed);
    key.SetSecret(secret, fCompressed);
    const CKeyID vchAddress = key.GetPubKey().GetID();

    pwalletMain->MarkDirty();
    if (!pwalletMain->SetAddressBookName(vchAddress, strLabel))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Could not write the address book entry");
    // A key held already keeps its record: the file never overwrites a key.
    if (!pwalletMain->HaveKey(vchAddress) && !pwalletMain->AddKey(key))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error adding key to wallet");

    RescanWholeChain();
    return Value();
}

Value importaddress(const Array& params, bool fHelp)
{
    if (fHelp || params.size() < 1 || params.size() > 4)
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

    if (IsMine(*pwalletMain, script))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "The wallet already contains this address or script");
    pwalletMain->MarkDirty();
    if (!pwalletMain->AddWatchOnly(script, 0, keyID))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error adding address to wallet");
    if (!pwalletMain->SetAddressBookName(keyID, strLabel))
        throw JSONRPCError(RPCERR_WALLET_FAILED, "Error: Could not write the address book entry");

    if (fRescan) RescanWholeChain();
    return Value();
}
