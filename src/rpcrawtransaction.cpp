// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// Transactions and output scripts in their JSON form, the one the block, wallet
// and raw-transaction commands all show; the raw-transaction commands, which
// build, decode, sign and submit transactions outside the wallet's own payments.

#include "tovrikrpc.h"

#include "base58.h"
#include "main.h"
#include "net.h"
#include "script.h"
#include "txdb-leveldb.h"
#include "util.h"
#include "wallet.h"

#include <map>
#include <set>
#include <stdexcept>

using namespace json;

// Appends the fields to out and leaves what is already there, so decodescript can add its own
// afterwards. A script that cannot be resolved to destinations yields just "asm" and "type";
// readers must expect "reqSigs" and "addresses" to be missing.
void ScriptPubKeyToJSON(const CScript& scriptPubKey, Object& out)
{
    out.push_back(Pair("asm", scriptPubKey.ToString()));
    txnouttype type;
    std::vector<CPayDestination> vAddresses;
    int nRequired;
    // nRequired is not initialised, so it may be read only after this call succeeds. The failing
    // branch therefore names the type by constant and returns.
    if (!ExtractDestinations(scriptPubKey, type, vAddresses, nRequired)) {
        out.push_back(Pair("type", GetTxnOutputType(TX_NONSTANDARD)));
        return;
    }
    out.push_back(Pair("reqSigs", nRequired));
    out.push_back(Pair("type", GetTxnOutputType(type)));
    Array a;
    for (const CPayDestination& addr : vAddresses) a.push_back(CTovrikAddress(addr).ToString());
    out.push_back(Pair("addresses", Value(std::move(a))));
}

// Appends a transaction to entry, after any field the caller put there, such as the "hex" of
// getrawtransaction. A hashBlock of 0 means that no block is known: the block fields are left out
// and cs_main is not needed. With any other hash the caller must hold cs_main.
void TxToJSON(const CTransaction& tx, const uint256& hashBlock, Object& entry)
{
    entry.push_back(Pair("txid", tx.GetHash().GetHex()));
    entry.push_back(Pair("version", tx.nVersion));
    entry.push_back(Pair("time", tx.nTime));
    entry.push_back(Pair("locktime", tx.nLockTime));

    const bool fCoinBase = tx.IsCoinBase();
    Array vin;
    for (const CTxIn& txin : tx.vin) {
        Object in;
        // A coinbase input spends no earlier output, so it has no meaningful txid or vout; its
        // script is shown as raw hex under "coinbase" instead of being taken apart.
        if (fCoinBase) {
            in.push_back(Pair("coinbase", HexStr(txin.scriptSig.begin(), txin.scriptSig.end())));
        } else {
            in.push_back(Pair("txid", txin.prevout.hash.GetHex()));
            in.push_back(Pair("vout", txin.prevout.n));
            Object o;
            o.push_back(Pair("asm", txin.scriptSig.ToString()));
            o.push_back(Pair("hex", HexStr(txin.scriptSig.begin(), txin.scriptSig.end())));
            in.push_back(Pair("scriptSig", Value(std::move(o))));
        }
        in.push_back(Pair("sequence", txin.nSequence));
        vin.push_back(Value(std::move(in)));
    }
    entry.push_back(Pair("vin", Value(std::move(vin))));

    Array vout;
    for (size_t i = 0; i < tx.vout.size(); i++) {
        const CTxOut& txout = tx.vout[i];
        Object out;
        out.push_back(Pair("value", ValueFromAmount(txout.nValue)));
        out.push_back(Pair("n", (uint64_t)i));
        Object o;
        ScriptPubKeyToJSON(txout.scriptPubKey, o);
        out.push_back(Pair("scriptPubKey", Value(std::move(o))));
        vout.push_back(Value(std::move(out)));
    }
    entry.push_back(Pair("vout", Value(std::move(vout))));

    // Returning before the lock check is what lets decoderawtransaction call this without cs_main.
    // Moving the assertion above this line would break that use.
    if (hashBlock == 0) return;
    entry.push_back(Pair("blockhash", hashBlock.GetHex()));
    AssertLockHeld(cs_main);
    auto mi = mapBlockIndex.find(hashBlock);
    // A block hash that is not in the index still leaves "blockhash" in the entry, but no
    // confirmations or block time.
    if (mi == mapBlockIndex.end() || mi->second == nullptr) return;
    const CBlockIndex* pindex = mi->second;
    if (pindex->IsInMainChain()) {
        // The containing block counts as the first confirmation: with the best height at 100, a
        // block at height 100 gives 1 and one at height 95 gives 6. A block off the main chain
        // gets 0 below and no block time.
        entry.push_back(Pair("confirmations", 1 + nBestHeight - pindex->nHeight));
        entry.push_back(Pair("time", pindex->GetBlockTime()));
        entry.push_back(Pair("blocktime", pindex->GetBlockTime()));
    } else {
        entry.push_back(Pair("confirmations", 0));
    }
}

// ---------------------------------------------------------------------------
// Raw transactions

namespace {

// The next transaction in ssData; -22 "TX decode failed" when what is left
// does not read as one.
CTransaction ReadTxOrThrow(CDataStream& ssData)
{
    CTransaction tx;
    try {
        ssData >> tx;
    } catch (const std::exception&) {
        throw JSONRPCError(RPCERR_DECODE_OR_REJECT, "TX decode failed");
    }
    return tx;
}

// The first transaction in the bytes of strHex (ParseHex: blanks skipped,
// reading stops at the first other character); bytes after it are ignored.
CTransaction DecodeHexTx(const std::string& strHex)
{
    CDataStream ssData(ParseHex(strHex), SERTYPE_NETWORK, PROTOCOL_VERSION);
    return ReadTxOrThrow(ssData);
}

// A JSON integer as a count or index: its low 32 bits, read as signed.
int32_t LowInt32(const Value& value) { return (int32_t)(uint32_t)value.get_int64(); }

} // namespace

// The counterpart of DecodeHexTx: both use SERTYPE_NETWORK and PROTOCOL_VERSION, and the two must
// stay in step, or text produced by one command could not be read back by another.
std::string EncodeHexTx(const CTransaction& tx)
{
    CDataStream ssTx(SERTYPE_NETWORK, PROTOCOL_VERSION);
    ssTx << tx;
    return HexStr(ssTx.begin(), ssTx.end());
}

Value getrawtransaction(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 2)
        throw std::runtime_error(
            "getrawtransaction <txid> [verbose=0]\n"
            "If verbose=0, returns a string that is\n"
            "serialized, hex-encoded data for <txid>.\n"
            "If verbose is non-zero, returns an Object\n"
            "with information about <txid>.");

    uint256 hash;
    hash.SetHex(params[0].get_str());
    bool fVerbose = false;
    // Only the low 32 bits decide, and any nonzero value counts: 1 and -1 both ask for the verbose
    // form, while 0 does not.
    if (params.size() > 1) fVerbose = (uint32_t)params[1].get_int64() != 0;

    CTransaction tx;
    // Stays 0 unless GetTransaction reports a block, and TxToJSON takes that 0 as "no block",
    // leaving out the confirmation fields.
    uint256 hashBlock = 0;
    if (!GetTransaction(hash, tx, hashBlock))
        throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "No information available about transaction");

    const std::string strHex = EncodeHexTx(tx);
    if (!fVerbose) return strHex;
    Object result;
    result.push_back(Pair("hex", strHex));
    TxToJSON(tx, hashBlock, result);
    return result;
}

// Lists the wallet's spendable outputs whose depth lies within both limits, optionally narrowed to
// some addresses. Without a wallet the answer is an empty array and not an error, though the
// arguments are still checked first.
Value listunspent(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() > 3)
        throw std::runtime_error(
            "listunspent [minconf=1] [maxconf=9999999]  [\"address\",...]\n"
            "Returns array of unspent transaction outputs\n"
            "with between minconf and maxconf (inclusive) confirmations.\n"
            "Optionally filtered to only include txouts paid to specified addresses.\n"
            "Results are an array of Objects, each of which has:\n"
            "{txid, vout, scriptPubKey, amount, confirmations}");

    RPCTypeCheck(params, {int_type, int_type, array_type});
    const int nMinDepth = params.size() > 0 ? LowInt32(params[0]) : 1;
    const int nMaxDepth = params.size() > 1 ? LowInt32(params[1]) : 9999999;

    std::set<CTovrikAddress> setAddress;
    if (params.size() > 2) {
        // The set is handed to each call, so the helper sees the addresses read so far while it
        // adds the next one.
        for (const Value& input : params[2].get_array()) DistinctAddressFromText(input.get_str(), setAddress);
    }

    Array results;
    if (!pwalletMain) return results;
    std::vector<COutput> vecOutputs;
    pwalletMain->AvailableCoins(vecOutputs, false);
    for (const COutput& out : vecOutputs) {
        // Both limits are inclusive. With the defaults of 1 and 9999999 an output of depth 0 is
        // skipped; passing 0 as the first argument lets it through.
        if (out.nDepth < nMinDepth || out.nDepth > nMaxDepth) continue;
        const CScript& scriptPubKey = out.pwtx->vout[out.nOut].scriptPubKey;
        CPayDestination address;
        const bool fSingle = ExtractDestination(scriptPubKey, address);
        // An empty set means no filter, so an empty address array lists the same outputs as
        // leaving it out. With a filter, a script that does not resolve to one address is dropped;
        // fSingle is tested first because address is meaningful only when it is true.
        if (!setAddress.empty() && (!fSingle || !setAddress.count(CTovrikAddress(address)))) continue;

        Object entry;
        entry.push_back(Pair("txid", out.pwtx->GetHash().GetHex()));
        entry.push_back(Pair("vout", out.nOut));
        if (fSingle) {
            entry.push_back(Pair("address", CTovrikAddress(address).ToString()));
            auto mi = pwalletMain->mapAddressBook.find(address);
            // "account" appears only for an address that has an address book entry. find is used
            // because operator[] would insert an empty entry into the wallet's map.
            if (mi != pwalletMain->mapAddressBook.end()) entry.push_back(Pair("account", mi->second));
        }
        entry.push_back(Pair("scriptPubKey", HexStr(scriptPubKey.begin(), scriptPubKey.end())));
        entry.push_back(Pair("amount", ValueFromAmount(out.pwtx->vout[out.nOut].nValue)));
        entry.push_back(Pair("confirmations", out.nDepth));
        results.push_back(Value(std::move(entry)));
    }
    return results;
}

// Builds the transaction from the arguments alone: the inputs are not looked up, so an unknown or
// spent output is not noticed here. The result has empty signature scripts, ready to be passed to
// signrawtransaction.
Value createrawtransaction(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 2)
        throw std::runtime_error(
            "createrawtransaction [{\"txid\":txid,\"vout\":n},...] {address:amount,...}\n"
            "Create a transaction spending given inputs\n"
            "(array of objects containing transaction id and output number),\n"
            "sending to given address(es).\n"
            "Returns hex-encoded raw transaction.\n"
            "Note that the transaction's inputs are not signed, and\n"
            "it is not stored in the wallet or transmitted to the network.");

    RPCTypeCheck(params, {array_type, obj_type});
    const Array& inputs = params[0].get_array();
    const Object& sendTo = params[1].get_obj();

    CTransaction rawTx;
    for (const Value& input : inputs) {
        const Object& o = input.get_obj();
        const Value& txid_v = find_value(o, "txid");
        // find_value gives a null value for an absent key, so this one test catches both a missing
        // txid and one that is not a string. The vout test below works the same way.
        if (txid_v.type() != str_type)
            throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, missing txid key");
        const std::string& strTxid = txid_v.get_str();
        if (!IsHex(strTxid))
            throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, expected hex txid");

        const Value& vout_v = find_value(o, "vout");
        if (vout_v.type() != int_type)
            throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, missing vout key");
        const int32_t nOutput = LowInt32(vout_v);
        // LowInt32 keeps 32 bits and reads them as signed, so 2147483648 arrives as -2147483648
        // and is refused just like -1. Zero is accepted, being the first output. The check must
        // precede the cast to uint32_t, which would turn -1 into 4294967295.
        if (nOutput < 0)
            throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid parameter, vout must be positive");

        uint256 hashPrev;
        hashPrev.SetHex(strTxid);
        rawTx.vin.emplace_back(COutPoint(hashPrev, (uint32_t)nOutput));
    }

    std::set<CTovrikAddress> setAddress;
    // The outputs are added in the order the client wrote the pairs, since Object is a sequence
    // and not a sorted map. The name of each pair is the address and its value the amount.
    for (const Pair& s : sendTo) {
        const CTovrikAddress address = DistinctAddressFromText(s.name_, setAddress);
        CScript scriptPubKey;
        scriptPubKey.SetDestination(address.GetDestination());
        rawTx.vout.emplace_back(AmountFromValue(s.value_), scriptPubKey);
    }
    return EncodeHexTx(rawTx);
}

Value decoderawtransaction(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "decoderawtransaction <hex string>\n"
            "Return a JSON object representing the serialized, hex-encoded transaction.");

    RPCTypeCheck(params, {str_type});
    const CTransaction tx = DecodeHexTx(params[0].get_str());
    Object result;
    // The 0 says that no block is known, so just the transaction's own fields are shown, even if
    // the node has it in a block.
    TxToJSON(tx, 0, result);
    return result;
}

Value decodescript(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "decodescript <hex string>\n"
            "Decode a hex-encoded script.");

    RPCTypeCheck(params, {str_type});
    CScript script;
    // An empty text is taken as the empty script and skips ParseHexV, which handles other input
    // and names it "argument" in its errors.
    if (!params[0].get_str().empty()) {
        const std::vector<unsigned char> vchScript = ParseHexV(params[0], "argument");
        script = CScript(vchScript.begin(), vchScript.end());
    }
    Object result;
    ScriptPubKeyToJSON(script, result);
    // The address is derived from the hash of the script's bytes, so it is given for nonstandard
    // scripts too. It is the address to pay if this script is to serve as the redeem script.
    result.push_back(Pair("p2sh", CTovrikAddress(CScriptID(Sha256Ripemd160(script.begin(), script.end()))).ToString()));
    return result;
}

Value sendrawtransaction(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error(
            "sendrawtransaction <hex string>\n"
            "Submits raw transaction (serialized, hex-encoded) to local node and network.");

    RPCTypeCheck(params, {str_type});
    // Decoded before the locks are taken: the text may be long.
    const CTransaction tx = DecodeHexTx(params[0].get_str());
    const uint256 hashTx = tx.GetHash();
    // The lookup, the submission to the pool and the relay run in one call under the locks, so the
    // answer of GetTransaction still holds when the transaction is submitted.
    return CallWithChainAndWalletLocks([&]() -> Value {
        CTransaction existingTx;
        uint256 hashBlock = 0;
        if (GetTransaction(hashTx, existingTx, hashBlock)) {
            // GetTransaction finds transactions both in blocks and in the pool; a hashBlock still
            // at 0 marks the pool case. One already in a block is refused, as there is nothing
            // left to announce.
            if (hashBlock != 0)
                throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "transaction already in block " + hashBlock.GetHex());
            // In the pool already: announced again below, not submitted twice.
        } else {
            CTxDB txdb("r");
            if (!tx.AcceptToMemoryPool(txdb, true)) throw JSONRPCError(RPCERR_DECODE_OR_REJECT, "TX rejected");
            // Reached only after the pool has accepted the transaction, so wallets are not told of
            // a rejected one. The null pointer stands for the block, as there is none yet.
            SyncWithWallets(tx, nullptr, true);
        }
        RelayTransaction(tx, hashTx);
        return hashTx.GetHex();
    });
}

// ---------------------------------------------------------------------------
// Signing

namespace {

// Every serialized transaction in the bytes of strHex, one after another.
// Throws -22 "Missing transaction" for no bytes and "TX decode failed" for
// bytes that do not read as whole transactions.
std::vector<CTransaction> DecodeHexTxVariants(const std::string& strHex)
{
    CDataStream ssData(ParseHex(strHex), SERTYPE_NETWORK, PROTOCOL_VERSION);
    // This test guarantees that the returned list has at least one element, which
    // signrawtransaction relies on when it takes txVariants[0]. Text whose first character is not
    // hex also ends up here, since ParseHex then yields no bytes.
    if (ssData.empty()) throw JSONRPCError(RPCERR_DECODE_OR_REJECT, "Missing transaction");
    std::vector<CTransaction> txVariants;
    while (!ssData.empty()) txVariants.push_back(ReadTxOrThrow(ssData));
    return txVariants;
}

// The output scripts the node knows for the inputs of tx: the transaction index
// and the memory pool, each previous transaction read once however many inputs
// spend it. Previous transactions it lacks are no error. Needs cs_main.
void FetchKnownPrevOutputs(const CTransaction& tx, std::map<COutPoint, CScript>& mapPrevOut)
{
    CTxDB txdb("r");
    const std::map<uint256, CTxIndex> mapUnused;
    PrevTxMap mapPrevTx;
    for (const CTxIn& txin : tx.vin) {
        auto mi = mapPrevTx.find(txin.prevout.hash);
        if (mi == mapPrevTx.end()) {
            // An unknown one stays in the map as a transaction without outputs.
            CTransaction tempTx;
            // The temporary transaction has this single input, so a previous transaction that
            // cannot be found does not stop the lookup of the others. The result and fInvalid are
            // ignored; what counts is whether the map has gained an entry.
            tempTx.vin.push_back(txin);
            bool fInvalid = false;
            tempTx.FetchInputs(txdb, mapUnused, false, false, mapPrevTx, fInvalid);
            mi = mapPrevTx.find(txin.prevout.hash);
            if (mi == mapPrevTx.end()) continue;
        }
        const std::vector<CTxOut>& vout = mi->second.second.vout;
        // The index comes from the transaction being signed and may be out of range: for a
        // previous transaction with 2 outputs, n = 2 adds nothing. The same test covers the
        // placeholder without outputs, and the input then counts as unknown.
        if (txin.prevout.n < vout.size()) mapPrevOut[txin.prevout] = vout[txin.prevout.n].scriptPubKey;
    }
}

// Adds the previous outputs a client describes to mapPrevOut; one it names
// again must carry the same script.
void AddClientPrevOutputs(const Array& prevTxs, std::map<COutPoint, CScript>& mapPrevOut)
{
    for (const Value& p : prevTxs) {
        if (p.type() != obj_type)
            throw JSONRPCError(RPCERR_DECODE_OR_REJECT, "expected object with {\"txid'\",\"vout\",\"scriptPubKey\"}");
        const Object& prevOut = p.get_obj();
        RPCTypeCheck(prevOut, {{"txid", str_type}, {"vout", int_type}, {"scriptPubKey", str_type}});

        const std::string& strTxid = find_value(prevOut, "txid").get_str();
        // Checked before SetHex and ParseHex, which report no error on bad characters and would
        // otherwise yield a different value than the client meant.
        if (!IsHex(strTxid)) throw JSONRPCError(RPCERR_DECODE_OR_REJECT, "txid must be hexadecimal");
        uint256 txid;
        txid.SetHex(strTxid);

        const int32_t nOut = LowInt32(find_value(prevOut, "vout"));
        if (nOut < 0) throw JSONRPCError(RPCERR_DECODE_OR_REJECT, "vout must be positive");

        const std::string& strScript = find_value(prevOut, "scriptPubKey").get_str();
        if (!IsHex(strScript)) throw JSONRPCError(RPCERR_DECODE_OR_REJECT, "scriptPubKey must be hexadecimal");
        const std::vector<unsigned char> vchScript = ParseHex(strScript);
        const CScript scriptPubKey(vchScript.begin(), vchScript.end());

        const COutPoint outpoint(txid, (uint32_t)nOut);
        auto mi = mapPrevOut.find(outpoint);
        // mapPrevOut already holds what the node found, so a client can fill gaps but cannot
        // replace a script the node knows. Repeating an entry with the same script is harmless; a
        // different script throws and shows both.
        if (mi == mapPrevOut.end()) {
            mapPrevOut[outpoint] = scriptPubKey;
        } else if (mi->second != scriptPubKey) {
            throw JSONRPCError(RPCERR_DECODE_OR_REJECT, "Previous output scriptPubKey mismatch:\n" + mi->second.ToString() +
                                                            "\nvs:\n" + scriptPubKey.ToString());
        }
    }
}

// A key store holding exactly the keys of the given secret texts.
void AddClientKeys(const Array& keys, CBasicKeyStore& keystore)
{
    for (const Value& k : keys) {
        CTovrikSecret vchSecret;
        if (!vchSecret.SetString(k.get_str()))
            throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Invalid private key");
        bool fCompressed = false;
        // GetSecret also reports whether the key stands for a compressed public key. The flag must
        // go on to SetSecret, because the two forms hash to different addresses and the wrong one
        // would not match the output being spent.
        const CSecret secret = vchSecret.GetSecret(fCompressed);
        CKey key;
        if (!key.SetSecret(secret, fCompressed))
            throw JSONRPCError(RPCERR_BAD_ADDRESS_OR_KEY, "Invalid private key");
        keystore.AddKey(key);
    }
}

// The hash type a name stands for; -8 for a name that is none.
int ParseSigHashType(const std::string& strHashType)
{
    // Names match exactly, including case and the order around the bar: "all" and
    // "ANYONECANPAY|ALL" are both refused. The table is built once, on the first call.
    static const std::map<std::string, int> mapSigHashValues = {
        {"ALL", SIGHASH_ALL},
        {"ALL|ANYONECANPAY", SIGHASH_ALL | SIGHASH_ANYONECANPAY},
        {"NONE", SIGHASH_NONE},
        {"NONE|ANYONECANPAY", SIGHASH_NONE | SIGHASH_ANYONECANPAY},
        {"SINGLE", SIGHASH_SINGLE},
        {"SINGLE|ANYONECANPAY", SIGHASH_SINGLE | SIGHASH_ANYONECANPAY},
    };
    auto mi = mapSigHashValues.find(strHashType);
    if (mi == mapSigHashValues.end()) throw JSONRPCError(RPCERR_BAD_PARAMETER, "Invalid sighash param");
    return mi->second;
}

// Refuses, with -8, a transaction whose signing would cost more than the
// memory pool lets its verification cost: each input known is judged with the
// longest of the signature scripts it may be verified with (a placeholder for
// what the keys can sign, and each copy's), so that the refusal comes before
// any signing and honest transactions the pool takes are signed.
void ThrowIfSigningWorkTooLarge(const CTransaction& tx, const std::vector<CTransaction>& txVariants,
                                const std::map<COutPoint, CScript>& mapPrevOut, const CKeyStore& keystore)
{
    const uint64_t nBlankedSize = tx.GetBlankedSize();
    CSigCheckCost cost;
    for (unsigned int i = 0; i < tx.vin.size(); i++) {
        auto mi = mapPrevOut.find(tx.vin[i].prevout);
        // An input without a known script is neither signed nor verified by signrawtransaction, so
        // it adds no cost.
        if (mi == mapPrevOut.end()) continue;
        CScript scriptLongest;
        ProduceSignaturePlaceholder(keystore, mi->second, scriptLongest);
        for (const CTransaction& txv : txVariants)
            if (i < txv.vin.size() && txv.vin[i].scriptSig.size() > scriptLongest.size())
                scriptLongest = txv.vin[i].scriptSig;
        cost += GetSigCheckCost(scriptLongest, mi->second, nBlankedSize);
        // The cost is a running total over the inputs, so many cheap inputs can exceed the limit
        // together. Testing after each one ends the loop at the first input that goes over.
        if (IsPoolSigCheckCostAllowed(cost)) continue;
        throw JSONRPCError(RPCERR_BAD_PARAMETER,
                           strprintf("Transaction needs more signature work than the memory pool accepts (more than "
                                     "%u signature checks or %llu hashed bytes); sign fewer inputs at once",
                                     MAX_POOL_TX_SIG_CHECKS, static_cast<unsigned long long>(MAX_POOL_TX_SIGHASH_BYTES)));
    }
}

} // namespace

// Gathers the previous output scripts from the node and then the client, picks the keys, checks
// the amount of work, then signs each known input and merges in the signatures of all copies.
// Inputs that stay unknown or fail verification do not throw; they just make "complete" false, so
// that several signers can pass the transaction along.
Value signrawtransaction(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() < 1 || params.size() > 4)
        throw std::runtime_error(
            "signrawtransaction <hex string> [{\"txid\":txid,\"vout\":n,\"scriptPubKey\":hex},...] [<privatekey1>,...] [sighashtype=\"ALL\"]\n"
            "Sign inputs for raw transaction (serialized, hex-encoded).\n"
            "Second optional argument (may be null) is an array of previous transaction outputs that\n"
            "this transaction depends on but may not yet be in the blockchain.\n"
            "Third optional argument (may be null) is an array of base58-encoded private\n"
            "keys that, if given, will be the only keys used to sign the transaction.\n"
            "Fourth optional argument is a string that is one of six values; ALL, NONE, SINGLE or\n"
            "ALL|ANYONECANPAY, NONE|ANYONECANPAY, SINGLE|ANYONECANPAY.\n"
            "Returns json object with keys:\n"
            "  hex : raw transaction with signature(s) (hex-encoded string)\n"
            "  complete : 1 if transaction has a complete set of signature (0 if not)" +
            HelpRequiringPassphrase());

    RPCTypeCheck(params, {str_type, array_type, array_type, str_type}, true);

    // Runs without the dispatcher's locks: decoding, signing and verifying
    // grow with the transaction, and only the reading of the node's previous
    // outputs and of the wallet's state holds the chain and wallet locks.
    const std::vector<CTransaction> txVariants = DecodeHexTxVariants(params[0].get_str());
    // The first copy is the base: only the signature scripts of its inputs change.
    CTransaction mergedTx(txVariants[0]);

    const bool fGivenKeys = params.size() > 2 && !params[2].is_null();
    std::map<COutPoint, CScript> mapPrevOut;
    CallWithChainAndWalletLocks([&] {
        FetchKnownPrevOutputs(mergedTx, mapPrevOut);
        return Value();
    });
    // Must follow the node's own lookup: AddClientPrevOutputs compares against what is already in
    // the map, and that comparison is what reveals a client script that disagrees with the chain.
    if (params.size() > 1 && !params[1].is_null()) AddClientPrevOutputs(params[1].get_array(), mapPrevOut);
    // The wallet has to be unlocked only when its keys will be used; a client that supplies keys,
    // even an empty array, can sign while it is locked.
    if (!fGivenKeys && pwalletMain) {
        CallWithChainAndWalletLocks([] {
            EnsureWalletIsUnlocked();
            return Value();
        });
    }

    CBasicKeyStore tempKeystore;
    if (fGivenKeys) AddClientKeys(params[2].get_array(), tempKeystore);
    // A node without a wallet signs with no key at all. The wallet's key store
    // guards its own maps; a wallet locked meanwhile signs nothing more.
    const CKeyStore& keystore = fGivenKeys || !pwalletMain ? static_cast<const CKeyStore&>(tempKeystore) : *pwalletMain;

    int nHashType = SIGHASH_ALL;
    if (params.size() > 3 && !params[3].is_null()) nHashType = ParseSigHashType(params[3].get_str());
    // The ANYONECANPAY bit is masked off first, so SINGLE is recognised both with and without it.
    const bool fHashSingle = (nHashType & ~SIGHASH_ANYONECANPAY) == SIGHASH_SINGLE;

    ThrowIfSigningWorkTooLarge(mergedTx, txVariants, mapPrevOut, keystore);

    bool fComplete = true;
    for (unsigned int i = 0; i < mergedTx.vin.size(); i++) {
        CTxIn& txin = mergedTx.vin[i];
        auto mi = mapPrevOut.find(txin.prevout);
        if (mi == mapPrevOut.end()) {
            // The input keeps the signature script it had in the first copy; scripts from the
            // other copies are not merged, as there is no output script to judge them by.
            fComplete = false;
            continue;
        }
        const CScript& prevPubKey = mi->second;

        // Nothing is lost by clearing: txVariants[0] still holds the first copy's script, and the
        // loop below merges it back along with the others.
        txin.scriptSig.clear();
        // SINGLE commits to the output with the same index as the input, so an input without such
        // an output is not signed: with 3 inputs and 2 outputs, input 2 is skipped. It can still
        // receive a signature from one of the copies.
        if (!fHashSingle || i < mergedTx.vout.size()) SignSignature(keystore, prevPubKey, mergedTx, i, nHashType);

        // A copy with fewer inputs than the first has nothing to add here.
        for (const CTransaction& txv : txVariants) {
            const CScript scriptVariant = i < txv.vin.size() ? txv.vin[i].scriptSig : CScript();
            // Each round feeds the script merged so far back in, so signatures add up over the
            // copies. For a 2-of-3 output, one signature in each of two copies can together
            // complete the input.
            txin.scriptSig = CombineSignatures(prevPubKey, mergedTx, i, txin.scriptSig, scriptVariant);
        }
        // Verified after the merge, so the verdict covers signatures from the keys and the copies
        // alike. A failure does not end the loop: the remaining inputs are still signed and
        // returned.
        if (!VerifyScript(txin.scriptSig, prevPubKey, mergedTx, i, 0)) fComplete = false;
    }

    Object result;
    result.push_back(Pair("hex", EncodeHexTx(mergedTx)));
    result.push_back(Pair("complete", fComplete));
    return result;
}
