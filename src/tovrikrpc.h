// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_TOVRIKRPC_H
#define QUORVANE_TOVRIKRPC_H

// The in-process half of the JSON-RPC interface: request, reply and error
// messages, the error codes, the parameter and value helpers the command handlers
// share, and the command table with its dispatcher. The HTTP server and the
// command-line client carry these messages; the GUI console calls the table
// directly.

#include "json.h"
#include "sync.h"
#include "uint256.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Messages and errors

/** Every code an RPC error carries. The last three are JSON-RPC's own; the HTTP
 *  server answers them with 400, 404 and 500, everything else with 500. */
enum RPCErrorCode {
    RPCERR_COMMAND_FAILED = -1,
    RPCERR_SAFE_MODE = -2,
    RPCERR_WRONG_TYPE = -3,
    RPCERR_WALLET_FAILED = -4,
    RPCERR_BAD_ADDRESS_OR_KEY = -5,
    RPCERR_INSUFFICIENT_FUNDS = -6,
    RPCERR_OUT_OF_MEMORY = -7,
    RPCERR_BAD_PARAMETER = -8,
    RPCERR_NOT_CONNECTED = -9,
    RPCERR_DOWNLOADING = -10,
    RPCERR_BAD_ACCOUNT = -11,
    RPCERR_KEYPOOL_EMPTY = -12,
    RPCERR_UNLOCK_NEEDED = -13,
    RPCERR_WRONG_PASSPHRASE = -14,
    RPCERR_WRONG_ENCRYPTION_STATE = -15,
    RPCERR_ENCRYPTION_FAILED = -16,
    RPCERR_ALREADY_UNLOCKED = -17,
    RPCERR_DATABASE = -20,
    RPCERR_DECODE_OR_REJECT = -22,
    RPCERR_AMOUNT_TOO_SMALL = -101,
    RPCERR_INVALID_REQUEST = -32600,
    RPCERR_METHOD_NOT_FOUND = -32601,
    RPCERR_PARSE_ERROR = -32700
};

/** The error object {"code": nCode, "message": strMessage}. RPC code reports a
 *  failure by throwing this Object itself; nothing on the way to the caller of
 *  the dispatcher wraps or renumbers it. */
json::Object JSONRPCError(int nCode, const std::string& strMessage);

/** Throws -4 "Error: the wallet database could not be written: " and the
 *  system's error text when the calling thread has met a failed database write
 *  since DbWriteFailuresOnThisThread() gave nWriteFailuresBefore. */
void ThrowIfDbWriteFailedSince(unsigned int nWriteFailuresBefore);

/** The compact request {"method","params","id"} followed by "\n", as a client sends it. */
std::string JSONRPCRequest(const std::string& strMethod, const json::Array& params, const json::Value& id);

/** The reply {"result","error","id"}; the result is replaced by null when error is
 *  not null. */
json::Object JSONRPCReplyObj(const json::Value& result, const json::Value& error, const json::Value& id);

/** The compact text of JSONRPCReplyObj followed by "\n". */
std::string JSONRPCReply(const json::Value& result, const json::Value& error, const json::Value& id);

/** One request as the server reads it. Starts with a null id, an empty method
 *  and no parameters. */
class JSONRequest
{
public:
    json::Value id;
    std::string method;
    json::Array params;

    /** Fills the fields from a request value, logging the method name with
     *  fLogMethod (except for getwork and getblocktemplate). Throws a -32600 error
     *  object for a value that is not an object, a missing or non-string method
     *  and params that are neither an array nor null; id is set before method and
     *  params are examined, so the error reply can carry it. */
    void parse(const json::Value& valRequest, bool fLogMethod = true);
};

// ---------------------------------------------------------------------------
// Parameter and value helpers. Each throws a JSONRPCError object on refusal and
// takes no lock.

/** Checks the kinds of the leading parameters against typesExpected, position by
 *  position, as far as both lists go; with allowNull a null parameter passes any
 *  check. Throws -3 "Expected type %s, got %s". */
void RPCTypeCheck(const json::Array& params, const std::list<json::Value_type>& typesExpected, bool allowNull = false);

/** Checks the named members of o, in name order; members not named are ignored.
 *  Throws -3 "Missing %s" for an absent or null member (unless allowNull) and
 *  -3 "Expected type %s for %s, got %s" for one of another kind. */
void RPCTypeCheck(const json::Object& o, const std::map<std::string, json::Value_type>& typesExpected, bool allowNull = false);

/** A number of coins as base units, rounded half away from zero. Throws -3
 *  "Invalid amount" for a value not above 0 or outside the money range, and the
 *  JSON kind error (std::runtime_error) for a value that is not a number. */
int64_t AmountFromValue(const json::Value& value);

/** Base units as a real number of coins (n / UNITS_PER_COIN). */
json::Value ValueFromAmount(int64_t nAmount);

/** A compact target as 8 lower-case hex digits, most significant byte first. */
std::string HexBits(unsigned int nBits);

/** A hash parameter: a str of an even number (at least two) of hex digits, read as
 *  uint256::SetHex reads it. Throws -8 "<name> must be hexadecimal string (not
 *  '<text>')" otherwise. */
uint256 ParseHashV(const json::Value& v, const std::string& strName);
/** ParseHashV of the member strKey of o (null when absent). */
uint256 ParseHashO(const json::Object& o, const std::string& strKey);
/** A hex parameter as bytes, refused like ParseHashV. */
std::vector<unsigned char> ParseHexV(const json::Value& v, const std::string& strName);
/** ParseHexV of the member strKey of o (null when absent). */
std::vector<unsigned char> ParseHexO(const json::Object& o, const std::string& strKey);

class CTovrikAddress;

/** The address strAddress names, added to setAddress, the addresses one
 *  parameter has named so far. Throws -5 "Invalid Quorvane address: <text>" for
 *  text that names none of the running network and -8 "Invalid parameter,
 *  duplicated address: <text>" for one already in the set. */
CTovrikAddress DistinctAddressFromText(const std::string& strAddress, std::set<CTovrikAddress>& setAddress);

// ---------------------------------------------------------------------------
// Command table and dispatcher

/** A command handler. With fHelpRequested, or a parameter count outside its range, it
 *  throws std::runtime_error carrying its usage text and does nothing else; it
 *  reports its own failures as JSONRPCError objects and returns its result. */
typedef json::Value (*rpcfn_type)(const json::Array& params, bool fHelpRequested);

/** One entry of the command table. */
class CRPCCommand
{
public:
    std::string name;
    rpcfn_type handler;
    /** Runs even while a warning puts the server in safe mode. */
    bool allowedInSafeMode;
    /** Called with no lock held; the handler takes what it needs itself. */
    bool runsWithoutLocks;
    /** Reads chain or wallet state, but is called with no lock held all the
     *  same: it decodes (and signs) a large argument first and then takes
     *  cs_main and the wallet lock itself (CallWithChainAndWalletLocks). */
    bool locksItself = false;
};

/** The commands by name. Built once during static initialisation and immutable
 *  afterwards, so any thread may use it without a lock. */
class CRPCTable
{
public:
    /** The table of the node's commands. */
    CRPCTable();
    /** A table of the entries [pBegin, pEnd), which must outlive it; a later entry
     *  replaces an earlier one of the same name. */
    CRPCTable(const CRPCCommand* pBegin, const CRPCCommand* pEnd);
    CRPCTable(const CRPCTable&) = delete;
    CRPCTable& operator=(const CRPCTable&) = delete;

    /** The entry called exactly strName, or null. */
    const CRPCCommand* operator[](const std::string& strName) const;

    /** With an empty strCommand, the first usage line of each command in name
     *  order; otherwise that command's whole usage text, or "help: unknown
     *  command: <name>". Lines joined by "\n", no newline at the end. */
    std::string help(const std::string& strCommand) const;

    /** Runs one command and returns its result. Throws a JSONRPCError object:
     *  -32601 for an unknown name, -2 for a command not allowed in safe mode while
     *  GetWarnings("rpc") is not empty (unless -disablesafemode), -1 with the text
     *  of any std::exception the handler raises; the handler's own error objects
     *  pass through unchanged. A command during which a database write failed
     *  (outside a CCommittedChange) and that reported no error of its own
     *  fails with ThrowIfDbWriteFailedSince's error; a checkpoint or detach
     *  that fails after a commit does not count. Around every command that is not lock-free it
     *  holds cs_main, then the main wallet's cs_walletState (once the node has a
     *  wallet); a lock-free command, or one that locks itself, runs with no lock
     *  taken. */
    json::Value execute(const std::string& strMethod, const json::Array& params) const;

private:
    std::map<std::string, const CRPCCommand*> commandsByName;
};

/** The process's command table. */
extern const CRPCTable tableRPC;

/** Runs fn with cs_main, then the main wallet's cs_walletState (once the node
 *  has a wallet) held, as the dispatcher runs a command that is not lock-free;
 *  for lock-free commands once their work on a large argument is done. */
json::Value CallWithChainAndWalletLocks(const std::function<json::Value()>& fn);

/** The RPC user name, ":" and the RPC password that HTTP Basic authorization must
 *  carry; empty until the RPC listener sets it at its start, read-only after. */
extern std::string strRPCUserColonPass;

/** Guards the count of running RPC connection threads. */
extern CRecursiveLock cs_THREAD_RPCHANDLER;

// ---------------------------------------------------------------------------
// Batches

/** The most calls one batch may hold. A larger one is refused whole, before it
 *  is read: its parsed form and its replies would cost many times its text. */
static const size_t MAX_RPC_BATCH_CALLS = 1000;
/** The reply text a batch may reach; the calls after that point are not run. */
static const size_t MAX_RPC_BATCH_REPLY_SIZE = 16 * 1024 * 1024;

/** Throws -32600 "Batch of more than 1000 calls" when nCalls is above
 *  MAX_RPC_BATCH_CALLS. */
void RPCCheckBatchSize(size_t nCalls);

/** Runs the calls of a batch through table in order and returns the compact
 *  array of their replies followed by "\n": each call's result or error object
 *  with its id (a std::exception becomes -32700 with its text). Logs the batch as
 *  one line. Once the reply text has reached nMaxReplySize, the remaining calls
 *  are not run and answer -32600 "Batch reply too large, call not run". Throws
 *  as RPCCheckBatchSize. */
std::string JSONRPCExecBatch(const json::Array& vReq, const CRPCTable& table = tableRPC,
                             size_t nMaxReplySize = MAX_RPC_BATCH_REPLY_SIZE);

// ---------------------------------------------------------------------------
// Chain figures and the JSON forms of blocks and transactions, shared by the
// commands and the GUI. Each needs cs_main.

class CBlock;
class CBlockIndex;
class CScript;
class CTransaction;

/** The difficulty of the entry's compact target as a multiple of the minimum
 *  (the target 0x1d00ffff is 1.0). Null stands for the last proof-of-work block
 *  at or before the best block, and gives 1.0 before the chain is loaded. */
double GetDifficulty(const CBlockIndex* blockindex = nullptr);

/** The network's proof-of-work hash rate in millions of hashes per second, from
 *  a running average of the proof-of-work block spacing along the best chain;
 *  0 past the last proof-of-work height or before the chain is loaded. The
 *  average is kept for the tip and carried forward as the chain grows, so a call
 *  walks only the blocks added since the last one (all of them after a
 *  reorganisation below that tip). */
double GetPoWMHashPS();

/** The network's stake weight from the last 72 proof-of-stake blocks: 2^32
 *  times their summed difficulty over the seconds between the first and the
 *  last; 0 with fewer than two of them or no time between them. */
double GetPoSKernelPS();

/** The JSON form of block, read from disk with its transactions, whose entry is
 *  blockindex: its header, chain and stake figures and its transactions, as ids
 *  or, with fPrintTransactionDetail, as objects (TxToJSON, "txid" first). */
json::Object blockToJSON(const CBlock& block, const CBlockIndex* blockindex, bool fPrintTransactionDetail);

/** Appends the members of tx's JSON form to entry: "txid", "version", "time",
 *  "locktime", "vin" and "vout"; a non-zero hashBlock adds "blockhash" and, when
 *  the block is indexed, its confirmations (0 off the best chain) and, on the
 *  best chain, its time as "time" (a second time) and "blocktime". */
void TxToJSON(const CTransaction& tx, const uint256& hashBlock, json::Object& entry);

/** Appends the members of an output script's JSON form to out: "asm", and for a
 *  standard template "reqSigs", "type" and "addresses"; else "type" nonstandard. */
void ScriptPubKeyToJSON(const CScript& scriptPubKey, json::Object& out);

/** The raw form of tx: its network serialization as lower-case hex. */
std::string EncodeHexTx(const CTransaction& tx);

// ---------------------------------------------------------------------------
// Mining

/** The work getwork and getworkex each keep while the best block stays the
 *  same: at most this many pieces of work handed out, cut from at most this
 *  many blocks; past either, the oldest goes and returning it answers false. */
static const size_t MAX_WORK_ENTRIES = 4096;
static const size_t MAX_WORK_BLOCKS = 16;

/** Drops the template getblocktemplate keeps, so that its next call builds one
 *  afresh as its first call does. Takes cs_main. */
void ForgetBlockTemplate();

/** Reads the coinbase a getworkex caller returns in place of the block's into
 *  txRet: false when it reads but is no coinbase (one input with the null
 *  prevout, at least one output), which the work it came with must then not
 *  take. Throws std::ios_base::failure when the bytes do not read. */
bool ReadReturnedCoinbase(const std::vector<unsigned char>& vchCoinbase, CTransaction& txRet);

/** The difficulties getdifficulty and getmininginfo show: "proof-of-work"
 *  (GetDifficulty()), "proof-of-stake" (of the last proof-of-stake block) and
 *  "search-interval" (the last coin-stake search interval's low 32 bits, signed).
 *  Needs cs_main. */
json::Object DifficultiesToJSON();

/** getstakinginfo's "expectedtime": nSpacing x the network weight / the
 *  wallet's weight in 64-bit arithmetic, as its low 32 bits read signed; -1
 *  unless staking with a weight. */
int32_t ExpectedStakeTime(uint32_t nSpacing, uint64_t nNetworkWeight, uint64_t nWeight, bool fStaking);

// ---------------------------------------------------------------------------
// Wallet command helpers and state. Need cs_main and the main wallet's lock,
// as the dispatcher holds them, and a main wallet.

class CAccountingEntry;
class CWalletDB;
class CWalletTx;

/** The relock deadline of the encrypted main wallet in milliseconds since 1970
 *  (0: none pending), under cs_nWalletUnlockTime. */
extern int64_t nWalletUnlockTime;
extern CRecursiveLock cs_nWalletUnlockTime;

/** "\nrequires wallet passphrase to be set with walletpassphrase first" on an
 *  encrypted wallet, else "". */
std::string HelpRequiringPassphrase();
/** Throws -13 while the wallet is locked or unlocked for staking only. */
void EnsureWalletIsUnlocked();
/** An account name parameter: a str other than "*" (-11). */
std::string AccountFromValue(const json::Value& value);
/** Appends the wallet's members of wtx: confirmations, block, id, times, notes. */
void WalletTxToJSON(const CWalletTx& wtx, json::Object& entry);
/** The current receiving address of an account, a new key from the pool when it
 *  has none, when it was paid or with bForceNew. Throws -12 for an empty pool
 *  and -4 when the label or the account record cannot be written. */
CTovrikAddress GetAccountAddress(const std::string& strAccount, bool bForceNew = false);
/** The balance of an account: received at nMinDepth, less sent and fees, plus
 *  its accounting entries (read through walletdb, or a handle of its own). */
int64_t GetAccountBalance(CWalletDB& walletdb, const std::string& strAccount, int nMinDepth);
int64_t GetAccountBalance(const std::string& strAccount, int nMinDepth);
/** listtransactions' page of nCount entries after the newest nFrom (both at
 *  least 0) for strAccount ("*": all), oldest first. fPlainWalk builds the
 *  whole ordered history first (OrderedTxItems) instead of walking the order
 *  index from the top; both give the same page. Needs cs_main and the main
 *  wallet's cs_walletState. */
json::Array ListTransactionsPage(const std::string& strAccount, int64_t nCount, int64_t nFrom, bool fPlainWalk);
/** getbalance "*": received at nMinDepth, less sent and fees, of the trusted
 *  transactions; with fUseCache their depths and trust from the per-transaction
 *  caches, else computed afresh. Needs cs_main and the main wallet's lock. */
int64_t GetAllAccountsBalance(int nMinDepth, bool fUseCache);
/** Throws the deprecation text unless -enableaccounts is set and -staking is off. */
void accountingDeprecationCheck();
/** Returns once no thread started by walletpassphrase runs any more; the node
 *  calls it before it deletes the main wallet, which those threads use. */
void WaitForWalletUnlockThreads();

// ---------------------------------------------------------------------------
// Command handlers, named after their commands.

json::Value help(const json::Array& params, bool fHelpRequested);
json::Value stop(const json::Array& params, bool fHelpRequested);

json::Value getbestblockhash(const json::Array& params, bool fHelpRequested);
json::Value getblockcount(const json::Array& params, bool fHelpRequested);
json::Value getrawmempool(const json::Array& params, bool fHelpRequested);
json::Value getblockhash(const json::Array& params, bool fHelpRequested);
json::Value getblock(const json::Array& params, bool fHelpRequested);
json::Value getblockbynumber(const json::Array& params, bool fHelpRequested);
json::Value settxfee(const json::Array& params, bool fHelpRequested);
json::Value getdifficulty(const json::Array& params, bool fHelpRequested);
json::Value getcheckpoint(const json::Array& params, bool fHelpRequested);
json::Value getconnectioncount(const json::Array& params, bool fHelpRequested);
json::Value getpeerinfo(const json::Array& params, bool fHelpRequested);
json::Value sendalert(const json::Array& params, bool fHelpRequested);
json::Value getinfo(const json::Array& params, bool fHelpRequested);

json::Value walletpassphrase(const json::Array& params, bool fHelpRequested);
json::Value walletpassphrasechange(const json::Array& params, bool fHelpRequested);
json::Value walletlock(const json::Array& params, bool fHelpRequested);
json::Value encryptwallet(const json::Array& params, bool fHelpRequested);
json::Value keypoolrefill(const json::Array& params, bool fHelpRequested);
json::Value backupwallet(const json::Array& params, bool fHelpRequested);

json::Value getnewpubkey(const json::Array& params, bool fHelpRequested);
json::Value getnewaddress(const json::Array& params, bool fHelpRequested);
json::Value getaccountaddress(const json::Array& params, bool fHelpRequested);
json::Value setaccount(const json::Array& params, bool fHelpRequested);
json::Value getaccount(const json::Array& params, bool fHelpRequested);
json::Value getaddressesbyaccount(const json::Array& params, bool fHelpRequested);
json::Value listaddressgroupings(const json::Array& params, bool fHelpRequested);

json::Value addmultisigaddress(const json::Array& params, bool fHelpRequested);
json::Value addredeemscript(const json::Array& params, bool fHelpRequested);
json::Value validateaddress(const json::Array& params, bool fHelpRequested);
json::Value validatepubkey(const json::Array& params, bool fHelpRequested);
json::Value signmessage(const json::Array& params, bool fHelpRequested);
json::Value verifymessage(const json::Array& params, bool fHelpRequested);

json::Value getreceivedbyaddress(const json::Array& params, bool fHelpRequested);
json::Value getreceivedbyaccount(const json::Array& params, bool fHelpRequested);
json::Value getbalance(const json::Array& params, bool fHelpRequested);
json::Value movecmd(const json::Array& params, bool fHelpRequested);
json::Value listreceivedbyaddress(const json::Array& params, bool fHelpRequested);
json::Value listreceivedbyaccount(const json::Array& params, bool fHelpRequested);

json::Value listtransactions(const json::Array& params, bool fHelpRequested);
json::Value listaccounts(const json::Array& params, bool fHelpRequested);
json::Value listsinceblock(const json::Array& params, bool fHelpRequested);
json::Value gettransaction(const json::Array& params, bool fHelpRequested);

json::Value sendtoaddress(const json::Array& params, bool fHelpRequested);
json::Value sendfrom(const json::Array& params, bool fHelpRequested);
json::Value sendmany(const json::Array& params, bool fHelpRequested);
json::Value stakeforcharity(const json::Array& params, bool fHelpRequested);

json::Value reservebalance(const json::Array& params, bool fHelpRequested);
json::Value checkwallet(const json::Array& params, bool fHelpRequested);
json::Value repairwallet(const json::Array& params, bool fHelpRequested);
json::Value resendtx(const json::Array& params, bool fHelpRequested);
json::Value makekeypair(const json::Array& params, bool fHelpRequested);

json::Value dumpwallet(const json::Array& params, bool fHelpRequested);
json::Value importwallet(const json::Array& params, bool fHelpRequested);
json::Value dumpprivkey(const json::Array& params, bool fHelpRequested);
json::Value importprivkey(const json::Array& params, bool fHelpRequested);
json::Value importaddress(const json::Array& params, bool fHelpRequested);

json::Value getsubsidy(const json::Array& params, bool fHelpRequested);
json::Value getmininginfo(const json::Array& params, bool fHelpRequested);
json::Value getstakinginfo(const json::Array& params, bool fHelpRequested);
json::Value getwork(const json::Array& params, bool fHelpRequested);
json::Value getworkex(const json::Array& params, bool fHelpRequested);
json::Value getblocktemplate(const json::Array& params, bool fHelpRequested);
json::Value submitblock(const json::Array& params, bool fHelpRequested);

json::Value listunspent(const json::Array& params, bool fHelpRequested);
json::Value getrawtransaction(const json::Array& params, bool fHelpRequested);
json::Value createrawtransaction(const json::Array& params, bool fHelpRequested);
json::Value decoderawtransaction(const json::Array& params, bool fHelpRequested);
json::Value decodescript(const json::Array& params, bool fHelpRequested);
json::Value signrawtransaction(const json::Array& params, bool fHelpRequested);
json::Value sendrawtransaction(const json::Array& params, bool fHelpRequested);

#endif // QUORVANE_TOVRIKRPC_H
