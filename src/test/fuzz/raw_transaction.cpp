// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The raw-transaction commands that decode what a caller sends: text of any
// length and content as transaction or script hex, and parameters of any shape
// for building a transaction. Each answers or refuses with its own error codes;
// nothing else may happen.

#include "fuzz.h"

#include "json.h"
#include "main.h"
#include "tovrikrpc.h"
#include "util.h"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {

// Runs a handler with cs_main held, as the dispatcher does. A refusal must carry
// one of vCodes; a JSON kind error (std::runtime_error) passes when fKindErrors.
void Run(rpcfn_type handler, const json::Array& params, std::initializer_list<int> vCodes, bool fKindErrors)
{
    HOLD_LOCK(cs_main);
    try {
        handler(params, false);
    } catch (const json::Object& error) {
        const int nCode = json::find_value(error, "code").get_int();
        for (int n : vCodes)
            if (n == nCode) return;
        std::abort();
    } catch (const std::runtime_error&) {
        if (!fKindErrors) std::abort();
    }
}

} // namespace

FUZZ_TARGET(raw_transaction)
{
    fPrintToDebugger = true;
    const std::string strText = FuzzString(vInput);
    const json::Array textParam{json::Value(strText)};
    Run(&decoderawtransaction, textParam, {RPCERR_DECODE_OR_REJECT}, false);
    Run(&decodescript, textParam, {RPCERR_BAD_PARAMETER}, false);

    // The bytes as hex: decoded exactly when they read as a transaction.
    CDataStream ss(vInput, SERTYPE_NETWORK, PROTOCOL_VERSION);
    bool fReads = true;
    CTransaction tx;
    try {
        ss >> tx;
    } catch (const std::ios_base::failure&) {
        fReads = false;
    }
    const json::Array hexParam{json::Value(HexStr(vInput))};
    try {
        HOLD_LOCK(cs_main);
        const json::Value decoded = decoderawtransaction(hexParam, false);
        if (!fReads || json::find_value(decoded.get_obj(), "txid").get_str() != tx.GetHash().GetHex()) std::abort();
    } catch (const json::Object&) {
        if (fReads) std::abort();
    }
    Run(&decodescript, hexParam, {RPCERR_BAD_PARAMETER}, false);

    // The bytes as the coinbase a miner returns with getworkex: taken exactly
    // when they read as a coinbase, whose first input later work writes into.
    CTransaction txCoinbase;
    bool fTaken = false;
    try {
        fTaken = ReadReturnedCoinbase(vInput, txCoinbase);
    } catch (const std::ios_base::failure&) {
        if (fReads) std::abort();
    }
    if (fTaken != (fReads && tx.IsCoinBase())) std::abort();
    if (fTaken) txCoinbase.vin.at(0).scriptSig = CScript() << 1;

    // The text as JSON parameters for a new transaction.
    json::Value params;
    if (json::read_string(strText, params) && params.type() == json::array_type)
        Run(&createrawtransaction, params.get_array(),
            {RPCERR_WRONG_TYPE, RPCERR_BAD_ADDRESS_OR_KEY, RPCERR_BAD_PARAMETER}, true);
}
