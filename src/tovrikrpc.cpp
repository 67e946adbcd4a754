// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "tovrikrpc.h"

#include "base58.h"
#include "db.h"
#include "init.h"
#include "main.h"
#include "util.h"
#include "wallet.h"

#include <iterator>
#include <set>
#include <stdexcept>

using namespace json;

// Turns JSON-RPC requests into command calls and their outcomes into replies. A request value goes
// through JSONRequest::parse to CRPCTable::execute, which looks up the command, applies safe mode,
// takes the locks the entry asks for and runs the handler; JSONRPCReplyObj then wraps the result
// or error. Errors travel as thrown json Objects, which are not std::exceptions, so they pass
// unchanged through handlers that catch only the latter. A batch repeats this path call by call
// and collects the replies as text. The helpers in between check and convert parameters for the
// handlers.
std::string strRPCUserColonPass;
CRecursiveLock cs_THREAD_RPCHANDLER("cs_THREAD_RPCHANDLER");

namespace {

// A method name goes into the log as one line whatever the client sent.
std::string LoggableMethodName(const std::string& strMethod)
{
    std::string str(strMethod);
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // below 0x20. They are kept, while "get\ninfo" becomes "get?info".
    for (char& c : str)
        if ((unsigned char)c < 0x20 || c == 0x7f) c = '?';
    return str;
}

} // namespace

// ---------------------------------------------------------------------------
// Messages and errors

Object JSONRPCError(int nCode, const std::string& strMessage)
{
    Object error;
    error.push_back(Pair("code", nCode));
    error.push_back(Pair("message", strMessage));
    return error;
}

std::string JSONRPCRequest(const std::string& strMethod, const Array& params, const Value& id)
{
    Object request;
    request.push_back(Pair("method", strMethod));
    request.push_back(Pair("params", params));
    request.push_back(Pair("id", id));
    return write_string(Value(std::move(request))) + "\n";
}

Object JSONRPCReplyObj(const Value& result, const Value& error, const Value& id)
{
    Object reply;
    reply.push_back(Pair("result", error.is_null() ? result : Value()));
    reply.push_back(Pair("error", error));
    reply.push_back(Pair("id", id));
    return reply;
}

std::string JSONRPCReply(const Value& result, const Value& error, const Value& id)
{
    return write_string(Value(JSONRPCReplyObj(result, error, id))) + "\n";
}

// Fields are filled as the checks succeed, so after a throw the object holds whatever was read
// before it.
void JSONRequest::parse(const Value& valRequest, bool fLogMethod)
{
    if (valRequest.type() != obj_type)
        throw JSONRPCError(RPCERR_INVALID_REQUEST, "Invalid Request object");
    const Object& request = valRequest.get_obj();

    // A value that is not an object has already been refused, and its error reply goes out with
    // the null id the request started with.
    id = find_value(request, "id");

    const Value& valMethod = find_value(request, "method");
    if (valMethod.is_null())
        throw JSONRPCError(RPCERR_INVALID_REQUEST, "Missing method");
    if (valMethod.type() != str_type)
        throw JSONRPCError(RPCERR_INVALID_REQUEST, "Method must be a string");
    method = valMethod.get_str();
    // Miners poll these two many times a second; logging them would bury the rest.
    if (fLogMethod && method != "getwork" && method != "getblocktemplate")
        OutputDebugStringF("ThreadRPCServer method=%s\n", LoggableMethodName(method).c_str());

    const Value& valParams = find_value(request, "params");
    // Absent and null params both end as an empty array, so a handler can ask for params.size()
    // without looking at the kind first.
    if (valParams.type() == array_type)
        params = valParams.get_array();
    else if (valParams.is_null())
        params = Array();
    else
        throw JSONRPCError(RPCERR_INVALID_REQUEST, "Params must be an array");
}

// ---------------------------------------------------------------------------
// Batches

void RPCCheckBatchSize(size_t nCalls)
{
    // Exactly MAX_RPC_BATCH_CALLS calls still pass.
    if (nCalls > MAX_RPC_BATCH_CALLS)
        throw JSONRPCError(RPCERR_INVALID_REQUEST, strprintf("Batch of more than %u calls", (unsigned int)MAX_RPC_BATCH_CALLS));
}

namespace {

// The log line of a batch: its size and the distinct method names, in order of
// first use, cut off once the list is long enough to say what the batch did.
std::string BatchLogLine(const Array& vReq)
{
    static const size_t MAX_LISTED = 200;
    std::string strMethods;
    std::set<std::string> setSeen;
    for (const Value& valElement : vReq) {
        // Tested before a name is added, so the list can run past the limit by one name: 200
        // characters, a comma and a name of 200 make 401, and the next element adds ",..." and
        // ends the loop.
        if (strMethods.size() > MAX_LISTED) {
            strMethods += ",...";
            break;
        }
        // Elements without a usable method name are left out of the list but still count in the
        // batch size; each gets its own error reply when the batch runs.
        if (valElement.type() != obj_type) continue;
        const Value& valMethod = find_value(valElement.get_obj(), "method");
        if (valMethod.type() != str_type) continue;
        // Cut before the copy is made, so a huge name costs little. Names that agree in their
        // first 200 characters are listed as one.
        const std::string strMethod = LoggableMethodName(valMethod.get_str().substr(0, MAX_LISTED));
        // Calls to getinfo, getblock and getinfo again are listed as "getinfo,getblock".
        if (!setSeen.insert(strMethod).second) continue;
        if (!strMethods.empty()) strMethods += ',';
        strMethods += strMethod;
    }
    return strprintf("ThreadRPCServer batch of %u calls, methods=%s\n", (unsigned int)vReq.size(), strMethods.c_str());
}

} // namespace

std::string JSONRPCExecBatch(const Array& vReq, const CRPCTable& table, size_t nMaxReplySize)
{
    // Outside the try below on purpose: too large a batch throws to the caller and gets one error,
    // not a reply per call.
    RPCCheckBatchSize(vReq.size());
    OutputDebugStringF("%s", BatchLogLine(vReq).c_str());
    // Each reply is written out at once: its text is far smaller than its values.
    std::string strReply = "[";
    for (size_t i = 0; i < vReq.size(); ++i) {
        // Made anew for each element, so an element that fails before its id is read answers with
        // null and not with the id of the call before.
        JSONRequest jreq;
        Object reply;
        try {
            jreq.parse(vReq[i], false);
            // Comes after parse so that the refusal carries the id of the call. It looks at the
            // text written so far: one large reply may carry the text past the limit, and the
            // short error replies of the skipped calls are still added after that.
            if (strReply.size() >= nMaxReplySize)
                throw JSONRPCError(RPCERR_INVALID_REQUEST, "Batch reply too large, call not run");
            reply = JSONRPCReplyObj(table.execute(jreq.method, jreq.params), Value(), jreq.id);
        } catch (const Object& objError) {
            // Takes the errors of parse, of the size test and of execute alike, so one failed call
            // does not end the batch.
            reply = JSONRPCReplyObj(Value(), objError, jreq.id);
        } catch (const std::exception& e) {
            // execute already turns a std::exception from a handler into an error object, so what
            // arrives here was thrown outside the handler call.
            reply = JSONRPCReplyObj(Value(), JSONRPCError(RPCERR_PARSE_ERROR, e.what()), jreq.id);
        }
        // The comma goes before each reply but the first; an empty batch yields "[]" and a
        // newline.
        if (i) strReply += ',';
        strReply += write_string(Value(std::move(reply)));
    }
    return strReply + "]\n";
}

// ---------------------------------------------------------------------------
// Parameter and value helpers

void RPCTypeCheck(const Array& params, const std::list<Value_type>& typesExpected, bool allowNull)
{
    size_t i = 0;
    for (Value_type t : typesExpected) {
        // Too few parameters are no error here, so optional ones can be listed among the expected
        // types; the handler checks the count itself.
        if (i >= params.size()) break;
        const Value& v = params[i++];
        if (v.type() != t && !(allowNull && v.is_null()))
            throw JSONRPCError(RPCERR_WRONG_TYPE, strprintf("Expected type %s, got %s", Value_type_name(t), Value_type_name(v.type())));
    }
}

void RPCTypeCheck(const Object& o, const std::map<std::string, Value_type>& typesExpected, bool allowNull)
{
    for (const auto& [strName, t] : typesExpected) {
        const Value& v = find_value(o, strName);
        // find_value gives null for an absent member as for a null one, so both are reported as
        // missing before their type is compared.
        if (!allowNull && v.is_null())
            throw JSONRPCError(RPCERR_WRONG_TYPE, strprintf("Missing %s", strName.c_str()));
        if (v.type() != t && !(allowNull && v.is_null()))
            throw JSONRPCError(RPCERR_WRONG_TYPE, strprintf("Expected type %s for %s, got %s", Value_type_name(t), strName.c_str(), Value_type_name(v.type())));
    }
}

int64_t AmountFromValue(const Value& value)
{
    double dAmount = value.get_real();
    // Written so that NaN is refused as well.
    if (!(dAmount > 0.0))
        throw JSONRPCError(RPCERR_WRONG_TYPE, "Invalid amount");
    // Adding a half and truncating rounds to the nearest unit, which works because the amount is
    // positive here: 2.5 units become 3.0 and give 3, 2.4 become 2.9 and give 2. Less than half a
    // unit ends as 0, which is left to MoneyRange.
    double dUnits = dAmount * (double)UNITS_PER_COIN + 0.5;
    // 2^63: converting anything at or above it to int64 is undefined.
    if (!(dUnits < 9223372036854775808.0))
        throw JSONRPCError(RPCERR_WRONG_TYPE, "Invalid amount");
    int64_t nAmount = (int64_t)dUnits;
    // The test against 2^63 only makes the cast defined; the limit on money itself is applied
    // here, on the rounded integer.
    if (!MoneyRange(nAmount))
        throw JSONRPCError(RPCERR_WRONG_TYPE, "Invalid amount");
    return nAmount;
}

Value ValueFromAmount(int64_t nAmount)
{
    // Both sides are converted before dividing, since integer division would drop the fraction of
    // a coin. A double holds integers exactly up to 2^53, so larger amounts may lose their last
    // units.
    return Value((double)nAmount / (double)UNITS_PER_COIN);
}

std::string HexBits(unsigned int nBits)
{
    // Leading zeros are kept: 0x1d00ffff gives "1d00ffff" and 0xffff gives "0000ffff".
    return strprintf("%08x", nBits);
}

namespace {

// Shared by the hash and byte parsers, so both refuse the same input with the same text. A value
// that is not a string is treated as empty text, so a number is refused with '' in the message
// instead of a JSON kind error.
const std::string& HexParameterText(const Value& v, const std::string& strName)
{
    // Static because the function returns a reference, which must not point to a local string that
    // is gone after the return.
    static const std::string strEmpty;
    const std::string& strHex = v.type() == str_type ? v.get_str() : strEmpty;
    if (!IsHex(strHex))
        throw JSONRPCError(RPCERR_BAD_PARAMETER, strName + " must be hexadecimal string (not '" + strHex + "')");
    return strHex;
}

} // namespace

uint256 ParseHashV(const Value& v, const std::string& strName)
{
    uint256 hash;
    hash.SetHex(HexParameterText(v, strName));
    return hash;
}

uint256 ParseHashO(const Object& o, const std::string& strKey)
{
    // An absent member arrives as null and is refused like any other bad value, with strKey as the
    // name in the message.
    return ParseHashV(find_value(o, strKey), strKey);
}

std::vector<unsigned char> ParseHexV(const Value& v, const std::string& strName)
{
    return ParseHex(HexParameterText(v, strName));
}

std::vector<unsigned char> ParseHexO(const Object& o, const std::string& strKey)
{
    return ParseHexV(find_value(o, strKey), strKey);
}

CTovrikAddress DistinctAddressFromText(const std::string& strAddress, std::set<CTovrikAddress>& setAddress)
{
    // Validity is checked before the insertion, so an invalid address never enters the set. The
    // caller passes the same set for each address of one parameter; the second value of insert
    // then tells a repeat from a first use.
    const CTovrikAddress address(strAddress);
    if (!address.IsValid()) throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Invalid Quorvane address: " + strAddress);
    if (!setAddress.insert(address).second)
        throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, duplicated address: " + strAddress);
    return address;
}

// ---------------------------------------------------------------------------
// The commands of the table itself

Value help(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "help [command]\n"
            "List commands, or get help for a command.");

    // Stays empty without a parameter, which the table's help takes as a request for the whole
    // list.
    std::string strCommand;
    if (params.size() > 0)
        strCommand = params[0].get_str();
    return tableRPC.help(strCommand);
}

Value stop(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 1)
        throw std::runtime_error(
            "stop <detach>\n"
            "<detach> is true or false to detach the database or not for this stop only\n"
            "Stop Quorvane server (and possibly override the detachdb config value).");

    // The database environment's flush at shutdown reads the flag.
    if (params.size() > 0) tovdb.fDetachDbFiles = params[0].get_bool();
    // Comes last: a parameter that is not a boolean throws in get_bool above, and the node keeps
    // running.
    StartShutdown();
    return "Quorvane server stopping";
}

// ---------------------------------------------------------------------------
// Command table and dispatcher

namespace {

// Table order is the order commands are registered in; help lists them by name.
// Besides the commands that take their own locks, the four that read neither
// the chain nor a wallet (verifymessage and the three that build or decode
// transactions and scripts from their arguments alone) run without locks, and
// the three that decode a raw transaction or block (signrawtransaction,
// sendrawtransaction, submitblock) take them only after decoding (and signing):
// the work on a large argument never holds up the chain or another caller.
const CRPCCommand vRPCCommands[] = {
    //  name       handler  allowedInSafeMode  runsWithoutLocks  [locksItself]
    {"help", &help, true, true},
    {"stop", &stop, true, true},
    {"getinfo", &getinfo, true, false},
    {"getconnectioncount", &getconnectioncount, true, false},
    {"getpeerinfo", &getpeerinfo, true, false},
    {"sendalert", &sendalert, false, false},
    {"getbestblockhash", &getbestblockhash, true, false},
    {"getblockcount", &getblockcount, true, false},
    {"getdifficulty", &getdifficulty, true, false},
    {"getsubsidy", &getsubsidy, true, false},
    {"getmininginfo", &getmininginfo, true, false},
    {"getstakinginfo", &getstakinginfo, true, false},
    {"getnewaddress", &getnewaddress, true, false},
    {"getnewpubkey", &getnewpubkey, true, false},
    {"getaccountaddress", &getaccountaddress, true, false},
    {"setaccount", &setaccount, true, false},
    {"getaccount", &getaccount, false, false},
    {"getaddressesbyaccount", &getaddressesbyaccount, true, false},
    {"sendtoaddress", &sendtoaddress, false, false},
    {"getreceivedbyaddress", &getreceivedbyaddress, false, false},
    {"getreceivedbyaccount", &getreceivedbyaccount, false, false},
    {"listreceivedbyaddress", &listreceivedbyaddress, false, false},
    {"listreceivedbyaccount", &listreceivedbyaccount, false, false},
    {"backupwallet", &backupwallet, true, false},
    {"keypoolrefill", &keypoolrefill, true, false},
    {"walletpassphrase", &walletpassphrase, true, false},
    {"walletpassphrasechange", &walletpassphrasechange, false, false},
    {"walletlock", &walletlock, true, false},
    {"encryptwallet", &encryptwallet, false, false},
    {"validateaddress", &validateaddress, true, false},
    {"validatepubkey", &validatepubkey, true, false},
    {"getbalance", &getbalance, false, false},
    {"move", &movecmd, false, false},
    {"sendfrom", &sendfrom, false, false},
    {"sendmany", &sendmany, false, false},
    {"addmultisigaddress", &addmultisigaddress, false, false},
    {"addredeemscript", &addredeemscript, false, false},
    {"getrawmempool", &getrawmempool, true, false},
    {"getblock", &getblock, false, false},
    {"getblockbynumber", &getblockbynumber, false, false},
    {"getblockhash", &getblockhash, false, false},
    {"gettransaction", &gettransaction, false, false},
    {"listtransactions", &listtransactions, false, false},
    {"listaddressgroupings", &listaddressgroupings, false, false},
    {"signmessage", &signmessage, false, false},
    {"verifymessage", &verifymessage, false, true},
    {"getwork", &getwork, true, false},
    {"getworkex", &getworkex, true, false},
    {"listaccounts", &listaccounts, false, false},
    {"settxfee", &settxfee, false, false},
    {"getblocktemplate", &getblocktemplate, true, false},
    {"submitblock", &submitblock, false, false, true},
    {"listsinceblock", &listsinceblock, false, false},
    {"dumpprivkey", &dumpprivkey, false, false},
    {"dumpwallet", &dumpwallet, true, false},
    {"importwallet", &importwallet, false, false},
    {"importprivkey", &importprivkey, false, false},
    {"listunspent", &listunspent, false, false},
    {"getrawtransaction", &getrawtransaction, false, false},
    {"createrawtransaction", &createrawtransaction, false, true},
    {"decoderawtransaction", &decoderawtransaction, false, true},
    {"decodescript", &decodescript, false, true},
    {"signrawtransaction", &signrawtransaction, false, false, true},
    {"sendrawtransaction", &sendrawtransaction, false, false, true},
    {"getcheckpoint", &getcheckpoint, true, false},
    {"reservebalance", &reservebalance, false, true},
    {"checkwallet", &checkwallet, false, true},
    {"repairwallet", &repairwallet, false, true},
    {"resendtx", &resendtx, false, true},
    {"makekeypair", &makekeypair, false, true},
    {"stakeforcharity", &stakeforcharity, false, false},
    {"importaddress", &importaddress, false, false},
};

} // namespace

// Takes cs_main first and the wallet lock second; code that needs both must keep this order, or
// two threads could each wait for the other. The early return without a wallet lets the second
// lock live until the function ends; inside an if block it would be released before fn runs.
Value CallWithChainAndWalletLocks(const std::function<Value()>& fn)
{
    HOLD_LOCK(cs_main);
    if (!pwalletMain) return fn();
    HOLD_LOCK(pwalletMain->cs_walletState);
    return fn();
}

CRPCTable::CRPCTable() : CRPCTable(std::begin(vRPCCommands), std::end(vRPCCommands)) {}

CRPCTable::CRPCTable(const CRPCCommand* pBegin, const CRPCCommand* pEnd)
{
    // Keeps pointers to the entries, not copies, and plain assignment lets a later entry of the
    // same name win.
    for (const CRPCCommand* pcmd = pBegin; pcmd != pEnd; ++pcmd)
        commandsByName[pcmd->name] = pcmd;
}

const CRPCCommand* CRPCTable::operator[](const std::string& strName) const
{
    // Uses find because indexing the map would insert a missing name, which a const table cannot
    // do. An unknown name gives null, which the caller must test for.
    auto it = commandsByName.find(strName);
    return it == commandsByName.end() ? nullptr : it->second;
}

std::string CRPCTable::help(const std::string& strCommand) const
{
    std::string strRet;
    // Remembers handlers, not names, so a handler registered under two names shows its usage once,
    // under the name that sorts first.
    std::set<rpcfn_type> setDone;
    for (const auto& [strName, pcmd] : commandsByName) {
        // Also applies to a name asked for directly, which is then answered as an unknown command.
        if (strName.find("label") != std::string::npos) continue;
        if (!strCommand.empty() && strName != strCommand) continue;
        if (!setDone.insert(pcmd->handler).second) continue;
        try {
            // The usage text comes as the exception the handler throws for a help request. One
            // that returned normally would add nothing to the list.
            pcmd->handler(Array(), true);
        } catch (const std::exception& e) {
            std::string strHelp = e.what();
            if (strCommand.empty()) {
                // The full list keeps one line per command: the usage of stop is cut to "stop
                // <detach>".
                size_t nNewline = strHelp.find('\n');
                if (nNewline != std::string::npos) strHelp.resize(nNewline);
            }
            strRet += strHelp + "\n";
        }
    }
    if (strRet.empty())
        strRet = strprintf("help: unknown command: %s\n", strCommand.c_str());
    // Removes the last newline. The string cannot be empty here, as both the usage texts and the
    // unknown command message end with one, so the size does not wrap below zero.
    strRet.resize(strRet.size() - 1);
    return strRet;
}

Value CRPCTable::execute(const std::string& strMethod, const Array& params) const
{
    // The lookup comes before the safe mode test, so an unknown name is reported as such even
    // while a warning is active, and pcmd can be used below without another test.
    const CRPCCommand* pcmd = (*this)[strMethod];
    if (!pcmd)
        throw JSONRPCError(RPCERR_METHOD_NOT_FOUND, "Method not found");

    // An invalid sync checkpoint, an alert above priority 1000 or -testsafemode.
    const std::string strWarning = GetWarnings("rpc");
    // The warning is read before any lock is taken here. With an RPC warning of "Upgrade now",
    // getinfo still runs while sendtoaddress fails with "Safe mode: Upgrade now".
    if (!strWarning.empty() && !GetBoolArg("-disablesafemode") && !pcmd->allowedInSafeMode)
        throw JSONRPCError(RPCERR_SAFE_MODE, "Safe mode: " + strWarning);

    // A command during which a database write failed has not stored all it
    // would answer for: unless it reported the failure with an error of its
    // own, it fails with the system's error text. A checkpoint that fails
    // after a commit is no such failure: the logs hold what was committed.
    const unsigned int nWriteFailuresBefore = DbWriteFailuresOnThisThread();
    // Only std::exception is caught, so an error object from the handler leaves directly, without
    // the check for failed writes and without a new code.
    try {
        // Either flag means the handler is called without locks; they differ in what they say
        // about the handler, not in what happens here.
        Value result = pcmd->runsWithoutLocks || pcmd->locksItself
                           ? pcmd->handler(params, false)
                           : CallWithChainAndWalletLocks([&] { return pcmd->handler(params, false); });
        // Reached once the handler has returned and the locks are released. The Object thrown here
        // is not a std::exception, so the catch below does not turn it into another error.
        ThrowIfDbWriteFailedSince(nWriteFailuresBefore);
        return result;
    } catch (const std::exception& e) {
        // Asked first, so a failed write is reported as the cause in place of the more general
        // text of the exception.
        ThrowIfDbWriteFailedSince(nWriteFailuresBefore);
        throw JSONRPCError(RPCERR_COMMAND_FAILED, e.what());
    }
}

void ThrowIfDbWriteFailedSince(unsigned int nWriteFailuresBefore)
{
    // The count belongs to the calling thread: failures on other threads do not show, and the
    // earlier count must have been taken on the same thread.
    if (DbWriteFailuresOnThisThread() != nWriteFailuresBefore)
        throw JSONRPCError(RPCERR_WALLET_FAILED,
                           "Error: the wallet database could not be written: " + LastDbWriteFailureOnThisThread());
}

// Placed after vRPCCommands in this source file because statics of one file are initialised in
// order of definition: the entries and their names must exist before the constructor reads them.
const CRPCTable tableRPC;
