// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

// Transactions and output scripts in their JSON form, the one the block, wallet
// and raw-transaction commands all show.

#include "tovrikrpc.h"

#include "base58.h"
#include "main.h"
#include "script.h"
#include "util.h"

using namespace json;

void ScriptPubKeyToJSON(const CScript& scriptPubKey, Object& out)
{
    out.push_back(Pair("asm", scriptPubKey.ToString()));
    txnouttype type;
    std::vector<CPayDestination> vAddresses;
    int nRequired;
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

    if (hashBlock == 0) return;
    entry.push_back(Pair("blockhash", hashBlock.GetHex()));
    AssertLockHeld(cs_main);
    auto mi = mapBlockIndex.find(hashBlock);
    if (mi == mapBlockIndex.end() || mi->second == nullptr) return;
    const CBlockIndex* pindex = mi->second;
    if (pindex->IsInMainChain()) {
        entry.push_back(Pair("confirmations", 1 + nBestHeight - pindex->nHeight));
        entry.push_back(Pair("time", pindex->GetBlockTime()));
        entry.push_back(Pair("blocktime", pindex->GetBlockTime()));
    } else {
        entry.push_back(Pair("confirmations", 0));
    }
}
