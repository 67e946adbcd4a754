// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Scripts and transactions from arbitrary bytes. The input is a 2-byte
// little-endian length, that many bytes of signature script and the rest as
// output script; the whole input is also read as a transaction. Every reader,
// the template matcher and the interpreter must answer without crashing,
// throwing or reading outside the bytes.

#include "fuzz.h"

#include "main.h"
#include "script.h"
#include "serialize.h"
#include "util.h"
#include "version.h"

#include <algorithm>
#include <cstdlib>
#include <ios>

namespace {

// The spending transaction the seed signatures were made for.
CTransaction SpendingTx()
{
    CTransaction tx;
    tx.nTime = 1448956800;
    tx.vin.push_back(CTxIn(COutPoint(uint256(1), 0)));
    tx.vout.push_back(CTxOut(1, CScript() << OP_1));
    return tx;
}

void ReadScript(const CScript& script)
{
    script.ToString();
    script.ToString(true);
    script.HasOnlyPushes();
    script.HasCanonicalPushes();
    script.IsPayToScriptHash();
    const unsigned int nAccurate = script.GetSigOpCount(true);
    if (nAccurate > script.GetSigOpCount(false)) std::abort();

    txnouttype type;
    std::vector<valtype> vSolutions;
    const bool fSolved = Solver(script, type, vSolutions);
    if (!fSolved && type != TX_NONSTANDARD && type != TX_MULTISIG) std::abort();
    if (fSolved) ScriptSigArgsExpected(type, vSolutions);
    IsStandard(script);

    CPayDestination dest;
    if (ExtractDestination(script, dest)) {
        CScript again;
        again.SetDestination(dest);
        CPayDestination destAgain;
        if (!ExtractDestination(again, destAgain) || !(destAgain == dest)) std::abort();
    }
    std::vector<CPayDestination> vDest;
    int nRequired;
    ExtractDestinations(script, type, vDest, nRequired);

    CScript copy = script;
    const size_t nSizeBefore = copy.size();
    if (!script.empty()) {
        const int nFound = copy.FindAndDelete(CScript(script.begin(), script.begin() + 1));
        if (copy.size() + static_cast<size_t>(nFound) != nSizeBefore) std::abort();
    }
}

} // namespace

FUZZ_TARGET(script)
{
    // Refused encodings log through error(); keep them out of debug.log.
    fPrintToDebugger = true;
    static const CTransaction txTo = SpendingTx();

    const size_t nSigLen = vInput.size() >= 2 ? std::min<size_t>(vInput[0] | (vInput[1] << 8), vInput.size() - 2) : 0;
    const unsigned char* pbegin = vInput.data() + std::min<size_t>(2, vInput.size());
    const CScript scriptSig(pbegin, pbegin + nSigLen);
    const CScript scriptPubKey(pbegin + nSigLen, vInput.data() + vInput.size());

    ReadScript(scriptSig);
    ReadScript(scriptPubKey);
    scriptPubKey.GetSigOpCount(scriptSig);

    std::vector<valtype> stack;
    EvalScript(stack, scriptPubKey, txTo, 0, 0);
    for (const valtype& item : stack) CastToBool(item);
    VerifyScript(scriptSig, scriptPubKey, txTo, 0, 0);
    VerifyScript(scriptSig, scriptPubKey, txTo, 0, SIGHASH_ALL);
    CombineSignatures(scriptPubKey, txTo, 0, scriptSig, scriptSig);

    CDataStream ss(vInput, SERTYPE_NETWORK, PROTOCOL_VERSION);
    CTransaction tx;
    try {
        ss >> tx;
    } catch (const std::ios_base::failure&) {
        return;
    }
    tx.ToString();
    for (unsigned int i = 0; i < tx.vin.size() && i < 4; i++) {
        const int nHashType = tx.vin[i].nSequence & 0xff;
        SignatureHash(scriptPubKey, tx, i, nHashType);
        VerifyScript(tx.vin[i].scriptSig, scriptPubKey, tx, i, 0);
    }
    for (unsigned int i = 0; i < tx.vout.size() && i < 4; i++) ReadScript(tx.vout[i].scriptPubKey);
}
