// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "script.h"

#include "hash.h"
#include "keystore.h"
#include "main_records.h"
#include "util.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <map>
#include <stdexcept>

#include <openssl/ripemd.h>
#include <openssl/sha.h>

// Builds, parses, classifies, runs and signs the stack-machine scripts that guard transaction
// outputs. The walks over script bytes share one parser, ReadScriptOp, so the interpreter, the
// counters and the printer agree on where an operation starts. Solver matches an output script
// against a few templates and hands back the keys or hashes in it; ownership tests, address
// extraction, signing and combining branch on its result. To spend, SignSignature hashes the
// transaction, lets the key-store Solver write the signature script, and runs VerifyScript on the
// outcome. VerifyScript passes one stack from the signature script to the output script; signature
// opcodes end in CheckSig, which keeps a process-wide cache of signatures that verified.
const valtype vchFalse;
const valtype vchZero;
// One byte of value 1. The interpreter pushes this or the empty vchFalse as the result of
// comparisons and signature checks, and CastToBool reads them back as true and false.
const valtype vchTrue(1, 1);
const CBigNum bnZero(0);
const CBigNum bnOne(1);
const CBigNum bnFalse(0);
const CBigNum bnTrue(1);

namespace {

// Hashes the key bytes exactly as the script carries them, so the compressed and uncompressed
// forms of one key give different ids. The result has to equal what OP_HASH160 computes, which
// uses the same hash function.
CKeyID PubKeyID(const valtype& vchPubKey)
{
    return CKeyID(Sha256Ripemd160(vchPubKey.begin(), vchPubKey.end()));
}

// The one parser of script bytes. pvchRet may be null when only the opcode is
// wanted, which saves copying push data.
bool ReadScriptOp(const CScript& script, CScript::const_iterator& pc, opcodetype& opcodeRet, valtype* pvchRet)
{
    // Preset so that a false return leaves OP_INVALIDOPCODE and empty data. The key run in Solver
    // depends on it: after a failed read the previous key must not be matched a second time.
    opcodeRet = OP_INVALIDOPCODE;
    if (pvchRet) pvchRet->clear();
    const CScript::const_iterator pend = script.end();
    if (pc >= pend) return false;

    // From here on pc has moved, even if a later test fails. A caller that needs the start of a
    // broken operation must save it first, as FindAndDelete does.
    const unsigned int opcode = *pc++;
    if (opcode <= OP_PUSHDATA4) {
        uint32_t nSize = 0;
        // Below OP_PUSHDATA1 the opcode is itself the byte count, so OP_0 is a push of no bytes.
        if (opcode < OP_PUSHDATA1) {
            nSize = opcode;
        } else {
            const size_t nLengthBytes = opcode == OP_PUSHDATA1 ? 1 : opcode == OP_PUSHDATA2 ? 2 : 4;
            if (static_cast<size_t>(pend - pc) < nLengthBytes) return false;
            // The length is little endian: the bytes 00 01 after OP_PUSHDATA2 give 0x00 | 0x01 <<
            // 8, which is 256. The cast comes before the shift so that a fourth byte of 0x80 or
            // more cannot run into the sign bit of an int.
            for (size_t i = 0; i < nLengthBytes; i++) nSize |= static_cast<uint32_t>(pc[i]) << (8 * i);
            pc += nLengthBytes;
        }
        // Compares with the bytes that are left instead of forming pc + nSize, which could lie far
        // past the end: a four-byte length can claim up to 4294967295 bytes.
        if (static_cast<uint64_t>(pend - pc) < nSize) return false;
        if (pvchRet) pvchRet->assign(pc, pc + nSize);
        pc += nSize;
    }
    opcodeRet = static_cast<opcodetype>(opcode);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Byte form, builders and readers.

const char* GetOpName(opcodetype opcode)
{
    // ToString takes its opcode names from here. Direct pushes of 1 to 75 bytes have no case and
    // would give OP_UNKNOWN; ToString prints their data instead of asking for a name.
    switch (opcode) {
    // push value
    case OP_0: return "0";
    case OP_PUSHDATA1: return "OP_PUSHDATA1";
    case OP_PUSHDATA2: return "OP_PUSHDATA2";
    case OP_PUSHDATA4: return "OP_PUSHDATA4";
    case OP_1NEGATE: return "-1";
    case OP_RESERVED: return "OP_RESERVED";
    case OP_1: return "1";
    case OP_2: return "2";
    case OP_3: return "3";
    case OP_4: return "4";
    case OP_5: return "5";
    case OP_6: return "6";
    case OP_7: return "7";
    case OP_8: return "8";
    case OP_9: return "9";
    case OP_10: return "10";
    case OP_11: return "11";
    case OP_12: return "12";
    case OP_13: return "13";
    case OP_14: return "14";
    case OP_15: return "15";
    case OP_16: return "16";

    // control
    case OP_NOP: return "OP_NOP";
    case OP_VER: return "OP_VER";
    case OP_IF: return "OP_IF";
    case OP_NOTIF: return "OP_NOTIF";
    case OP_VERIF: return "OP_VERIF";
    case OP_VERNOTIF: return "OP_VERNOTIF";
    case OP_ELSE: return "OP_ELSE";
    case OP_ENDIF: return "OP_ENDIF";
    case OP_VERIFY: return "OP_VERIFY";
    case OP_RETURN: return "OP_RETURN";

    // stack ops
    case OP_TOALTSTACK: return "OP_TOALTSTACK";
    case OP_FROMALTSTACK: return "OP_FROMALTSTACK";
    case OP_2DROP: return "OP_2DROP";
    case OP_2DUP: return "OP_2DUP";
    case OP_3DUP: return "OP_3DUP";
    case OP_2OVER: return "OP_2OVER";
    case OP_2ROT: return "OP_2ROT";
    case OP_2SWAP: return "OP_2SWAP";
    case OP_IFDUP: return "OP_IFDUP";
    case OP_DEPTH: return "OP_DEPTH";
    case OP_DROP: return "OP_DROP";
    case OP_DUP: return "OP_DUP";
    case OP_NIP: return "OP_NIP";
    case OP_OVER: return "OP_OVER";
    case OP_PICK: return "OP_PICK";
    case OP_ROLL: return "OP_ROLL";
    case OP_ROT: return "OP_ROT";
    case OP_SWAP: return "OP_SWAP";
    case OP_TUCK: return "OP_TUCK";

    // splice ops
    case OP_CAT: return "OP_CAT";
    case OP_SUBSTR: return "OP_SUBSTR";
    case OP_LEFT: return "OP_LEFT";
    case OP_RIGHT: return "OP_RIGHT";
    case OP_SIZE: return "OP_SIZE";

    // bit logic
    case OP_INVERT: return "OP_INVERT";
    case OP_AND: return "OP_AND";
    case OP_OR: return "OP_OR";
    case OP_XOR: return "OP_XOR";
    case OP_EQUAL: return "OP_EQUAL";
    case OP_EQUALVERIFY: return "OP_EQUALVERIFY";
    case OP_RESERVED1: return "OP_RESERVED1";
    case OP_RESERVED2: return "OP_RESERVED2";

    // numeric
    case OP_1ADD: return "OP_1ADD";
    case OP_1SUB: return "OP_1SUB";
    case OP_2MUL: return "OP_2MUL";
    case OP_2DIV: return "OP_2DIV";
    case OP_NEGATE: return "OP_NEGATE";
    case OP_ABS: return "OP_ABS";
    case OP_NOT: return "OP_NOT";
    case OP_0NOTEQUAL: return "OP_0NOTEQUAL";
    case OP_ADD: return "OP_ADD";
    case OP_SUB: return "OP_SUB";
    case OP_MUL: return "OP_MUL";
    case OP_DIV: return "OP_DIV";
    case OP_MOD: return "OP_MOD";
    case OP_LSHIFT: return "OP_LSHIFT";
    case OP_RSHIFT: return "OP_RSHIFT";
    case OP_BOOLAND: return "OP_BOOLAND";
    case OP_BOOLOR: return "OP_BOOLOR";
    case OP_NUMEQUAL: return "OP_NUMEQUAL";
    case OP_NUMEQUALVERIFY: return "OP_NUMEQUALVERIFY";
    case OP_NUMNOTEQUAL: return "OP_NUMNOTEQUAL";
    case OP_LESSTHAN: return "OP_LESSTHAN";
    case OP_GREATERTHAN: return "OP_GREATERTHAN";
    case OP_LESSTHANOREQUAL: return "OP_LESSTHANOREQUAL";
    case OP_GREATERTHANOREQUAL: return "OP_GREATERTHANOREQUAL";
    case OP_MIN: return "OP_MIN";
    case OP_MAX: return "OP_MAX";
    case OP_WITHIN: return "OP_WITHIN";

    // crypto
    case OP_RIPEMD160: return "OP_RIPEMD160";
    case OP_SHA1: return "OP_SHA1";
    case OP_SHA256: return "OP_SHA256";
    case OP_HASH160: return "OP_HASH160";
    case OP_HASH256: return "OP_HASH256";
    case OP_CODESEPARATOR: return "OP_CODESEPARATOR";
    case OP_CHECKSIG: return "OP_CHECKSIG";
    case OP_CHECKSIGVERIFY: return "OP_CHECKSIGVERIFY";
    case OP_CHECKMULTISIG: return "OP_CHECKMULTISIG";
    case OP_CHECKMULTISIGVERIFY: return "OP_CHECKMULTISIGVERIFY";

    // expansion
    case OP_NOP1: return "OP_NOP1";
    case OP_NOP2: return "OP_NOP2";
    case OP_NOP3: return "OP_NOP3";
    case OP_NOP4: return "OP_NOP4";
    case OP_NOP5: return "OP_NOP5";
    case OP_NOP6: return "OP_NOP6";
    case OP_NOP7: return "OP_NOP7";
    case OP_NOP8: return "OP_NOP8";
    case OP_NOP9: return "OP_NOP9";
    case OP_NOP10: return "OP_NOP10";

    // Placeholders of the templates; the run and small-number elements print as
    // unassigned values.
    case OP_PUBKEYHASH: return "OP_PUBKEYHASH";
    case OP_PUBKEY: return "OP_PUBKEY";

    case OP_INVALIDOPCODE: return "OP_INVALIDOPCODE";
    default: return "OP_UNKNOWN";
    }
}

// Zero needs its own case because OP_0 (0x00) does not sit next to OP_1: 1 to 16 map to 0x51 to
// 0x60. An n outside the range is a programming error, so code that handles outside input must
// test it first, as SetMultisig does.
opcodetype EncodeOP_N(int n)
{
    assert(n >= 0 && n <= 16);
    if (n == 0) return OP_0;
    return static_cast<opcodetype>(OP_1 + n - 1);
}

// The inverse of EncodeOP_N: OP_3 is 0x53, and 0x53 - 0x50 gives 3. The caller must already know
// that the opcode is OP_0 or one of OP_1 to OP_16, as anything else hits the assertion.
int DecodeOP_N(opcodetype opcode)
{
    if (opcode == OP_0) return 0;
    assert(opcode >= OP_1 && opcode <= OP_16);
    return static_cast<int>(opcode) - static_cast<int>(OP_1 - 1);
}

// Numbers with an opcode of their own take one byte, found by the offset 0x50: -1 gives 0x4f,
// which is OP_1NEGATE, and 16 gives 0x60, which is OP_16. Zero and the rest go out as a data push.
// HasCanonicalPushes refuses 1 to 16 written as data, so the short form is not just a saving.
CScript& CScript::push_int64(long long n)
{
    if (n == -1 || (n >= 1 && n <= 16))
        push_back(static_cast<unsigned char>(n + (OP_1 - 1)));
    else
        *this << CBigNum(n).getvch();
    return *this;
}

// The unsigned counterpart of push_int64; there is no -1 here, so only 1 to 16 become opcodes.
CScript& CScript::push_uint64(unsigned long long n)
{
    if (n >= 1 && n <= 16)
        push_back(static_cast<unsigned char>(n + (OP_1 - 1)));
    else
        *this << CBigNum(n).getvch();
    return *this;
}

// An opcode is one byte in a script. A value that does not fit throws instead of being cut down to
// some other opcode.
CScript& CScript::operator<<(opcodetype opcode)
{
    if (opcode < 0 || opcode > 0xff) throw std::runtime_error("CScript::operator<<() : invalid opcode");
    push_back(static_cast<unsigned char>(opcode));
    return *this;
}

// Writes a data push with the shortest length prefix for its size: 75 bytes take one length byte,
// 76 take OP_PUSHDATA1 and a byte, 256 take OP_PUSHDATA2 and the bytes 00 01. The data is not
// looked at, so a single byte 5 is written as 01 05 and not as OP_5. ReadScriptOp reads the same
// little-endian lengths back.
CScript& CScript::operator<<(const std::vector<unsigned char>& b)
{
    const size_t nSize = b.size();
    if (nSize < OP_PUSHDATA1) {
        push_back(static_cast<unsigned char>(nSize));
    } else if (nSize <= 0xff) {
        push_back(OP_PUSHDATA1);
        push_back(static_cast<unsigned char>(nSize));
    } else if (nSize <= 0xffff) {
        push_back(OP_PUSHDATA2);
        for (int i = 0; i < 2; i++) push_back(static_cast<unsigned char>(nSize >> (8 * i)));
    } else {
        push_back(OP_PUSHDATA4);
        for (int i = 0; i < 4; i++) push_back(static_cast<unsigned char>(nSize >> (8 * i)));
    }
    insert(end(), b.begin(), b.end());
    return *this;
}

CScript& CScript::operator<<(const CPubKey& key)
{
    return *this << key.Raw();
}

// On success pc lands on the first byte of the next operation, which is how the loops here walk a
// script. It must be an iterator into this script.
bool CScript::ReadOp(const_iterator& pc, opcodetype& opcodeRet, std::vector<unsigned char>& vchRet) const
{
    return ReadScriptOp(*this, pc, opcodeRet, &vchRet);
}

bool CScript::ReadOp(const_iterator& pc, opcodetype& opcodeRet) const
{
    return ReadScriptOp(*this, pc, opcodeRet, nullptr);
}

// fShort cuts each pushed value to its first ten characters, while opcode names stay whole. After
// a failed read the text ends with [error], because the start of the next operation can no longer
// be found.
std::string CScript::ToString(bool fShort) const
{
    std::string str;
    opcodetype opcode;
    valtype vch;
    const_iterator pc = begin();
    while (pc < end()) {
        if (!str.empty()) str += " ";
        if (!ReadOp(pc, opcode, vch)) {
            str += "[error]";
            return str;
        }
        if (opcode <= OP_PUSHDATA4)
            str += fShort ? ValueString(vch).substr(0, 10) : ValueString(vch);
        else
            str += GetOpName(opcode);
    }
    return str;
}

// Matches one exact byte form: OP_HASH160, a length byte of 20, twenty hash bytes and OP_EQUAL, 23
// in all. The same hash pushed with OP_PUSHDATA1 makes 24 bytes and is not pay-to-script-hash. The
// size test comes first and keeps the indexes in range.
bool CScript::IsPayToScriptHash() const
{
    return size() == 23 && (*this)[0] == OP_HASH160 && (*this)[1] == 0x14 && (*this)[22] == OP_EQUAL;
}

// OP_16 is the highest opcode that counts as a push. OP_RESERVED lies below it and passes here
// too, but it has no case in the interpreter and fails when executed. An empty script passes; one
// with a broken push does not.
bool CScript::HasOnlyPushes() const
{
    const_iterator pc = begin();
    while (pc < end()) {
        opcodetype opcode;
        if (!ReadOp(pc, opcode)) return false;
        if (opcode > OP_16) return false;
    }
    return true;
}

// Looks only at how data is pushed: other opcodes are passed over, so unlike HasOnlyPushes this
// accepts scripts that do real work. A script that cannot be parsed to its end is refused.
bool CScript::HasCanonicalPushes() const
{
    const_iterator pc = begin();
    valtype data;
    while (pc < end()) {
        opcodetype opcode;
        if (!ReadOp(pc, opcode, data)) return false;
        if (opcode > OP_16) continue;
        // Each push must use the shortest form that can write it.
        if (opcode < OP_PUSHDATA1 && opcode > OP_0 && data.size() == 1 && data[0] <= 16) return false;
        // OP_PUSHDATA1 with 75 bytes is refused because a single length byte would do,
        // OP_PUSHDATA2 with 255 because OP_PUSHDATA1 reaches that far, and OP_PUSHDATA4 with 65535
        // because OP_PUSHDATA2 does.
        if (opcode == OP_PUSHDATA1 && data.size() < OP_PUSHDATA1) return false;
        if (opcode == OP_PUSHDATA2 && data.size() <= 0xff) return false;
        if (opcode == OP_PUSHDATA4 && data.size() <= 0xffff) return false;
    }
    return true;
}

// Counts signature checks from the script bytes without running them, so those in branches that
// would not be taken count as well. A broken operation ends the count, and what was found before
// it is still returned.
unsigned int CScript::GetSigOpCount(bool fAccurate) const
{
    unsigned int n = 0;
    const_iterator pc = begin();
    opcodetype lastOpcode = OP_INVALIDOPCODE;
    while (pc < end()) {
        opcodetype opcode;
        if (!ReadOp(pc, opcode)) break;
        if (opcode == OP_CHECKSIG || opcode == OP_CHECKSIGVERIFY) {
            n++;
        } else if (opcode == OP_CHECKMULTISIG || opcode == OP_CHECKMULTISIGVERIFY) {
            // The key count of a multisignature check is normally the operation just before it.
            // With OP_2, three keys, OP_3 and OP_CHECKMULTISIG the accurate count adds 3. Without
            // fAccurate, or when something other than OP_1 to OP_16 comes before, the largest
            // number of keys allowed is charged.
            if (fAccurate && lastOpcode >= OP_1 && lastOpcode <= OP_16)
                n += DecodeOP_N(lastOpcode);
            else
                n += MAX_PUBKEYS_PER_MULTISIG;
        }
        lastOpcode = opcode;
    }
    return n;
}

// For a pay-to-script-hash output the checks sit in the redeem script, which only the signature
// script shows. For other outputs scriptSig is ignored and the output script itself is counted.
unsigned int CScript::GetSigOpCount(const CScript& scriptSig) const
{
    if (!IsPayToScriptHash()) return GetSigOpCount(true);

    // The redeem script is the data of the last push; only a push-only
    // signature script can spend the output at all.
    const_iterator pc = scriptSig.begin();
    valtype data;
    while (pc < scriptSig.end()) {
        opcodetype opcode;
        if (!scriptSig.ReadOp(pc, opcode, data)) return 0;
        // The loop has to reach the end: data is overwritten by each push, so afterwards it holds
        // the last one. An empty signature script leaves it empty and the count is 0.
        if (opcode > OP_16) return 0;
    }
    const CScript subscript(data.begin(), data.end());
    return subscript.GetSigOpCount(true);
}

CSigCheckCost& CSigCheckCost::operator+=(const CSigCheckCost& other)
{
    nChecks += other.nChecks;
    nHashedBytes += other.nHashedBytes;
    return *this;
}

// An estimate taken from the script bytes alone; nothing is run. nBlankedTxBytes is the size of
// the transaction with its input scripts empty, so it must include at least the one length byte of
// the script that is replaced here.
CSigCheckCost GetSigCheckCost(const CScript& scriptSig, const CScript& scriptPubKey, uint64_t nBlankedTxBytes)
{
    CSigCheckCost cost;
    // A check hashes the blanked transaction with the script it runs in put in
    // place of the input's empty one, and the four bytes of the hash type.
    auto Add = [&](unsigned int nChecks, const CScript& scriptCode) {
        cost.nChecks += nChecks;
        // The empty script was one length byte, hence the - 1. With a blanked size of 100 and a
        // 25-byte script, which serializes to 26, a check costs 100 - 1 + 26 + 4 = 129 bytes. The
        // cast makes the product 64 bits wide.
        cost.nHashedBytes += static_cast<uint64_t>(nChecks) *
                             (nBlankedTxBytes - 1 + ::GetSerializeSize(scriptCode, SERTYPE_HASH, 0) + 4);
    };
    // A redeem script is a push of the signature script, so no longer than it.
    const unsigned int nRedeemChecks = scriptPubKey.IsPayToScriptHash() ? scriptPubKey.GetSigOpCount(scriptSig) : 0;
    Add(scriptSig.GetSigOpCount(true) + nRedeemChecks, scriptSig);
    Add(scriptPubKey.GetSigOpCount(true), scriptPubKey);
    return cost;
}

// Removes b wherever it begins at the point the parse has reached, and returns how often. The same
// bytes in the middle of pushed data stay. Signature hashing depends on the exact result, so a
// change in what matches changes which signatures verify.
int CScript::FindAndDelete(const CScript& b)
{
    if (b.empty()) return 0;

    // Copies what stays into a new buffer instead of erasing in place: the same
    // matches as erasing (a match can only start where an operation starts), in
    // one pass however many matches a hostile script holds.
    int nFound = 0;
    CScript result;
    const_iterator pc = cbegin();
    while (true) {
        // Repeats before the next operation is read, so copies that stand back to back all go: X X
        // Y with b = X leaves Y and a count of 2. The length test has to come first, since
        // std::equal reads b.size() bytes from pc.
        while (static_cast<size_t>(cend() - pc) >= b.size() && std::equal(b.begin(), b.end(), pc)) {
            pc += b.size();
            ++nFound;
        }
        const const_iterator pcOp = pc;
        opcodetype opcode;
        // Fails in two cases: at the end of the script, where pcOp equals cend() and nothing is
        // added, and at a broken operation, whose bytes are kept unchanged together with all that
        // follow.
        if (!ReadOp(pc, opcode)) {
            result.insert(result.end(), pcOp, cend());
            break;
        }
        result.insert(result.end(), pcOp, pc);
    }
    if (nFound > 0) swap(result);
    return nFound;
}

// ---------------------------------------------------------------------------
// Standard templates and destinations.

namespace {

// Replaces the given script with the one that pays a destination, and returns false when there is
// none. The layouts written here are those that Templates and IsPayToScriptHash recognise, so that
// Solver can read them back; they have to change together.
class CScriptVisitor : public boost::static_visitor<bool>
{
    // Not owned. It must outlive the visitor.
    CScript* script;

public:
    explicit CScriptVisitor(CScript* scriptin) : script(scriptin) {}

    bool operator()(const CNoDestination&) const
    {
        script->clear();
        return false;
    }
    bool operator()(const CKeyID& keyID) const
    {
        script->clear();
        *script << OP_DUP << OP_HASH160 << keyID << OP_EQUALVERIFY << OP_CHECKSIG;
        return true;
    }
    bool operator()(const CScriptID& scriptID) const
    {
        script->clear();
        *script << OP_HASH160 << scriptID << OP_EQUAL;
        return true;
    }
};

// For a script id this asks only whether the key store holds the script. The IsMine overload that
// takes a script goes further and looks at the keys inside it.
class CKeyStoreIsMineVisitor : public boost::static_visitor<bool>
{
    const CKeyStore* keystore;

public:
    explicit CKeyStoreIsMineVisitor(const CKeyStore* keystoreIn) : keystore(keystoreIn) {}

    bool operator()(const CNoDestination&) const { return false; }
    bool operator()(const CKeyID& keyID) const { return keystore->HaveKey(keyID); }
    bool operator()(const CScriptID& scriptID) const { return keystore->HaveCScript(scriptID); }
};

// Collects the ids of the held keys that a script involves. Process and the CScriptID case call
// each other: a script-hash destination is replaced by its redeem script, whose own destinations
// are then visited. Ids are appended in script order, and a key that stands in the script twice is
// listed twice.
class CAffectedKeysVisitor : public boost::static_visitor<void>
{
    const CKeyStore& keystore;
    std::vector<CKeyID>& vKeys;

public:
    CAffectedKeysVisitor(const CKeyStore& keystoreIn, std::vector<CKeyID>& vKeysIn) : keystore(keystoreIn), vKeys(vKeysIn) {}

    void Process(const CScript& script)
    {
        txnouttype type;
        std::vector<CPayDestination> vDest;
        int nRequired;
        if (ExtractDestinations(script, type, vDest, nRequired)) {
            for (const CPayDestination& dest : vDest) boost::apply_visitor(*this, dest);
        }
    }

    void operator()(const CKeyID& keyId)
    {
        if (keystore.HaveKey(keyId)) vKeys.push_back(keyId);
    }
    void operator()(const CScriptID& scriptId)
    {
        CScript script;
        // Without the redeem script the hash tells nothing about the keys behind it, so such a
        // destination adds none.
        if (keystore.GetCScript(scriptId, script)) Process(script);
    }
    void operator()(const CNoDestination&) {}
};

// Built on the first call and shared from then on. The map is ordered by type, and that is the
// order in which Solver tries the templates. Pay-to-script-hash has no entry because Solver tests
// its bytes first.
const std::map<txnouttype, CScript>& Templates()
{
    static const std::map<txnouttype, CScript> mTemplates = {
        {TX_PUBKEY, CScript() << OP_PUBKEY << OP_CHECKSIG},
        {TX_PUBKEYHASH, CScript() << OP_DUP << OP_HASH160 << OP_PUBKEYHASH << OP_EQUALVERIFY << OP_CHECKSIG},
        {TX_MULTISIG, CScript() << OP_SMALLNUM << OP_PUBKEYRUN << OP_SMALLNUM << OP_CHECKMULTISIG},
    };
    return mTemplates;
}

// Judges by length alone. Keys of 33 and 65 bytes pass, while a 20-byte hash or an empty push does
// not, and this is what ends a key run in Solver. The encoding is tested later, when a signature
// is checked.
bool IsPubKeyPush(const valtype& vch)
{
    return vch.size() >= 33 && vch.size() <= 120;
}

} // namespace

const char* GetTxnOutputType(txnouttype t)
{
    switch (t) {
    case TX_NONSTANDARD: return "nonstandard";
    case TX_PUBKEY: return "pubkey";
    case TX_PUBKEYHASH: return "pubkeyhash";
    case TX_SCRIPTHASH: return "scripthash";
    case TX_MULTISIG: return "multisig";
    }
    // Reached only for a value that none of the cases names, so a caller that prints the result of
    // a cast integer has to expect a null pointer.
    return nullptr;
}

// Classifies an output script and extracts its variable parts. vSolutionsRet holds the key for
// TX_PUBKEY, the 20-byte hash for TX_PUBKEYHASH and TX_SCRIPTHASH, and for TX_MULTISIG the
// required count as one byte, the keys, and the key count as one byte. A 2-of-3 script gives five
// items: {2}, three keys, {3}. Callers index into it on the strength of this layout.
bool Solver(const CScript& scriptPubKey, txnouttype& typeRet, std::vector<valtype>& vSolutionsRet)
{
    const std::map<txnouttype, CScript>& mTemplates = Templates();

    // Pay-to-script-hash is matched by its exact bytes before any template.
    if (scriptPubKey.IsPayToScriptHash()) {
        typeRet = TX_SCRIPTHASH;
        // Skips OP_HASH160 and the length byte and stops before OP_EQUAL: bytes 2 to 21 of the 23.
        vSolutionsRet.assign(1, valtype(scriptPubKey.begin() + 2, scriptPubKey.begin() + 22));
        return true;
    }

    const CScript& script1 = scriptPubKey;
    for (const auto& tplate : mTemplates) {
        const CScript& script2 = tplate.second;
        // A template that failed half way may have left items behind, so each attempt starts with
        // none.
        vSolutionsRet.clear();

        opcodetype opcode1, opcode2;
        valtype vch1, vch2;
        CScript::const_iterator pc1 = script1.begin();
        CScript::const_iterator pc2 = script2.begin();
        while (true) {
            // Both scripts must run out together. If only one has, its ReadOp below fails and the
            // template is given up.
            if (pc1 == script1.end() && pc2 == script2.end()) {
                typeRet = tplate.first;
                if (typeRet == TX_MULTISIG) {
                    const unsigned char m = vSolutionsRet.front()[0];
                    const unsigned char n = vSolutionsRet.back()[0];
                    // The counts must agree with the keys really found; size() - 2 leaves out the
                    // two counts themselves. This exit keeps TX_MULTISIG and the collected items,
                    // so the type alone does not tell that the script was accepted.
                    if (m < 1 || n < 1 || m > n || vSolutionsRet.size() - 2 != n) return false;
                }
                return true;
            }
            if (!script1.ReadOp(pc1, opcode1, vch1)) break;
            if (!script2.ReadOp(pc2, opcode2, vch2)) break;

            if (opcode2 == OP_PUBKEYRUN) {
                // One template element stands for any number of keys, including none. When the
                // script ends inside the run, the failed read leaves OP_INVALIDOPCODE in opcode1,
                // which cannot match the small number that has to follow.
                while (IsPubKeyPush(vch1)) {
                    vSolutionsRet.push_back(vch1);
                    if (!script1.ReadOp(pc1, opcode1, vch1)) break;
                }
                if (!script2.ReadOp(pc2, opcode2, vch2)) break;
                // The item that ended the run is matched against the next element.
            }

            if (opcode2 == OP_PUBKEY) {
                if (!IsPubKeyPush(vch1)) break;
                vSolutionsRet.push_back(vch1);
            } else if (opcode2 == OP_PUBKEYHASH) {
                if (vch1.size() != sizeof(uint160)) break;
                vSolutionsRet.push_back(vch1);
            } else if (opcode2 == OP_SMALLNUM) {
                if (opcode1 == OP_0 || (opcode1 >= OP_1 && opcode1 <= OP_16)) {
                    // Stored as one byte even for OP_0, which gives a byte of 0 and not an empty
                    // item. That is why the users of the counts can read [0] without testing the
                    // size.
                    vSolutionsRet.push_back(valtype(1, static_cast<unsigned char>(DecodeOP_N(opcode1))));
                } else {
                    break;
                }
            } else if (opcode1 != opcode2 || vch1 != vch2) {
                break;
            }
        }
    }

    vSolutionsRet.clear();
    typeRet = TX_NONSTANDARD;
    return false;
}

// The number of stack items the signature script has to leave for this type, or -1 if that is
// unknown. A 2-of-3 multisignature gives 3: two signatures and the extra item that
// OP_CHECKMULTISIG removes. For pay-to-script-hash the 1 is the redeem script alone; what that
// script needs comes on top.
int ScriptSigArgsExpected(txnouttype t, const std::vector<valtype>& vSolutions)
{
    switch (t) {
    case TX_NONSTANDARD: return -1;
    case TX_PUBKEY: return 1;
    case TX_PUBKEYHASH: return 2;
    case TX_SCRIPTHASH: return 1;
    case TX_MULTISIG:
        if (vSolutions.empty() || vSolutions[0].empty()) return -1;
        return vSolutions[0][0] + 1;
    }
    return -1;
}

// Narrower than Solver for multisignature: at most three keys, so a 2-of-3 is standard while a
// 2-of-4, which Solver accepts, is not. For pay-to-script-hash the redeem script cannot be seen
// here and plays no part.
bool IsStandard(const CScript& scriptPubKey)
{
    std::vector<valtype> vSolutions;
    txnouttype whichType;
    if (!Solver(scriptPubKey, whichType, vSolutions)) return false;

    if (whichType == TX_MULTISIG) {
        const unsigned char m = vSolutions.front()[0];
        const unsigned char n = vSolutions.back()[0];
        if (n < 1 || n > 3) return false;
        if (m < 1 || m > n) return false;
    }
    return whichType != TX_NONSTANDARD;
}

// Counts entries, not distinct keys, so a held key that is listed twice adds two. IsMine relies on
// this when it compares the result with the length of the list.
unsigned int HaveKeys(const std::vector<valtype>& pubkeys, const CKeyStore& keystore)
{
    unsigned int nResult = 0;
    for (const valtype& pubkey : pubkeys) {
        if (keystore.HaveKey(PubKeyID(pubkey))) ++nResult;
    }
    return nResult;
}

bool IsMine(const CKeyStore& keystore, const CPayDestination& dest)
{
    return boost::apply_visitor(CKeyStoreIsMineVisitor(&keystore), dest);
}

// An output is ours only if the key store can sign for it without help. For multisignature this
// means holding all the keys and not just the required number: with two keys of a 2-of-3 the
// answer is false.
bool IsMine(const CKeyStore& keystore, const CScript& scriptPubKey)
{
    std::vector<valtype> vSolutions;
    txnouttype whichType;
    if (!Solver(scriptPubKey, whichType, vSolutions)) return false;

    switch (whichType) {
    case TX_NONSTANDARD: return false;
    case TX_PUBKEY: return keystore.HaveKey(PubKeyID(vSolutions[0]));
    case TX_PUBKEYHASH: return keystore.HaveKey(CKeyID(uint160(vSolutions[0])));
    case TX_SCRIPTHASH: {
        CScript subscript;
        // If the redeem script is not held, what it demands is unknown and the answer is false. If
        // it is held, it is judged by the same rules as an output script.
        if (!keystore.GetCScript(CScriptID(uint160(vSolutions[0])), subscript)) return false;
        return IsMine(keystore, subscript);
    }
    case TX_MULTISIG: {
        // Only the keys: the first and last solutions are the two counts.
        const std::vector<valtype> keys(vSolutions.begin() + 1, vSolutions.begin() + vSolutions.size() - 1);
        return HaveKeys(keys, keystore) == keys.size();
    }
    }
    return false;
}

// Gives the one destination of a script. Multisignature has several and returns false here;
// ExtractDestinations handles it. A bare public key yields the id of its hash, so it counts as the
// same destination as a pay-to-pubkey-hash output for that key. addressRet is not touched on
// failure.
bool ExtractDestination(const CScript& scriptPubKey, CPayDestination& addressRet)
{
    std::vector<valtype> vSolutions;
    txnouttype whichType;
    if (!Solver(scriptPubKey, whichType, vSolutions)) return false;

    if (whichType == TX_PUBKEY) {
        addressRet = PubKeyID(vSolutions[0]);
        return true;
    }
    if (whichType == TX_PUBKEYHASH) {
        addressRet = CKeyID(uint160(vSolutions[0]));
        return true;
    }
    if (whichType == TX_SCRIPTHASH) {
        addressRet = CScriptID(uint160(vSolutions[0]));
        return true;
    }
    return false;
}

// Clears addressRet first, so failure leaves it empty. nRequiredRet is written only after Solver
// has accepted the script; before that it keeps the caller's value.
bool ExtractDestinations(const CScript& scriptPubKey, txnouttype& typeRet, std::vector<CPayDestination>& addressRet,
                         int& nRequiredRet)
{
    addressRet.clear();
    typeRet = TX_NONSTANDARD;
    std::vector<valtype> vSolutions;
    if (!Solver(scriptPubKey, typeRet, vSolutions)) return false;

    if (typeRet == TX_MULTISIG) {
        nRequiredRet = vSolutions.front()[0];
        // The first and last solutions are the counts. Writing i + 1 < size() avoids a subtraction
        // that would wrap on an empty list.
        for (size_t i = 1; i + 1 < vSolutions.size(); i++) addressRet.push_back(PubKeyID(vSolutions[i]));
        return true;
    }
    nRequiredRet = 1;
    CPayDestination address;
    if (!ExtractDestination(scriptPubKey, address)) return false;
    addressRet.push_back(address);
    return true;
}

// Appends to vKeys without clearing it, so the keys of several scripts can be gathered in one
// list.
void ExtractAffectedKeys(const CKeyStore& keystore, const CScript& scriptPubKey, std::vector<CKeyID>& vKeys)
{
    CAffectedKeysVisitor(keystore, vKeys).Process(scriptPubKey);
}

// The visitor's result is not passed on. A caller that may hold CNoDestination can tell by the
// script being empty afterwards.
void CScript::SetDestination(const CPayDestination& dest)
{
    boost::apply_visitor(CScriptVisitor(this), dest);
}

// Writes the required count, the keys in the given order, the key count and OP_CHECKMULTISIG. The
// order of keys is part of the script and so of its hash, and signatures have to follow it later.
// A refusal leaves the script empty.
bool CScript::SetMultisig(int nRequired, const std::vector<CKey>& keys)
{
    clear();
    // Key lists come from users (the multisignature address commands), so a count
    // the small-number opcodes cannot write is refused, not asserted.
    if (nRequired < 0 || nRequired > 16 || keys.size() > 16) return false;

    *this << EncodeOP_N(nRequired);
    for (const CKey& key : keys) *this << key.GetPubKey();
    *this << EncodeOP_N(static_cast<int>(keys.size())) << OP_CHECKMULTISIG;
    return true;
}

// ---------------------------------------------------------------------------
// Interpreter.

bool CastToBool(const valtype& vch)
{
    // Numbers are little endian with the sign in the top bit of the last byte. So 00 80 is
    // negative zero and false, 80 00 is 128 and true, and an empty value is false.
    for (size_t i = 0; i < vch.size(); i++) {
        if (vch[i] != 0) {
            // Negative zero is false.
            if (i == vch.size() - 1 && vch[i] == 0x80) return false;
            return true;
        }
    }
    return false;
}

// Bounds the operands of arithmetic to four bytes, sign bit included, which is plus or minus
// 2147483647. Results are not bounded: a sum may take five bytes and stay on the stack, but using
// it as a number again throws, and EvalScript turns that into a failed script.
CBigNum CastToBigNum(const valtype& vch)
{
    if (vch.size() > 4) throw std::runtime_error("CastToBigNum() : overflow");
    // The round trip turns negative zero into zero.
    return CBigNum(CBigNum(vch).getvch());
}

namespace {

// The item i places from the top, -1 being the top. Callers test the stack size
// first; at() still turns a slip into an exception that EvalScript catches.
inline valtype& StackTop(std::vector<valtype>& stack, int i)
{
    // The negative i wraps in unsigned arithmetic to the wanted index: with three items, -1 gives
    // 2. With too few items it wraps to a huge index, which at() refuses. The reference is good
    // only until the stack next changes size.
    return stack.at(stack.size() + i);
}

inline void PopStack(std::vector<valtype>& stack)
{
    if (stack.empty()) throw std::runtime_error("popstack() : stack empty");
    stack.pop_back();
}

// EvalOpcodes asks this before it looks at the branch state, so one of these opcodes fails a
// script even inside a branch that is not taken.
bool IsDisabledOpcode(opcodetype opcode)
{
    switch (opcode) {
    case OP_CAT:
    case OP_SUBSTR:
    case OP_LEFT:
    case OP_RIGHT:
    case OP_INVERT:
    case OP_AND:
    case OP_OR:
    case OP_XOR:
    case OP_2MUL:
    case OP_2DIV:
    case OP_MUL:
    case OP_DIV:
    case OP_MOD:
    case OP_LSHIFT:
    case OP_RSHIFT: return true;
    default: return false;
    }
}

// The script code a signature commits to: from the last executed
// OP_CODESEPARATOR to the end, without the signatures themselves, which cannot
// sign their own bytes.
CScript ScriptCodeWithout(CScript::const_iterator pbegincodehash, CScript::const_iterator pend,
                          const std::vector<valtype>& vSigs)
{
    CScript scriptCode(pbegincodehash, pend);
    // A signature is looked for in the form of a push, as it would stand in a script. The work is
    // done on a copy, since deleting from the running script would leave the interpreter's
    // iterators invalid.
    for (const valtype& vchSig : vSigs) scriptCode.FindAndDelete(CScript() << vchSig);
    return scriptCode;
}

// Runs one script on the caller's stack, which is how results pass from one script to the next.
// The alternate stack, branch state, operation count and separator position start afresh for each
// script. True only means that the script ran to its end with its branches closed; whether the top
// item is true is for the caller to test. It can throw and is meant to be called through
// EvalScript.
bool EvalOpcodes(std::vector<valtype>& stack, const CScript& script, const CTransaction& txTo, unsigned int nIn,
                 int nHashType)
{
    CScript::const_iterator pc = script.begin();
    const CScript::const_iterator pend = script.end();
    CScript::const_iterator pbegincodehash = script.begin();
    opcodetype opcode;
    valtype vchPushValue;
    // One entry for each open OP_IF, telling whether its current branch runs. Operations are
    // executed only while no entry is false.
    std::vector<bool> vfExec;
    std::vector<valtype> altstack;
    int nOpCount = 0;

    while (pc < pend) {
        const bool fExec = std::find(vfExec.begin(), vfExec.end(), false) == vfExec.end();

        if (!script.ReadOp(pc, opcode, vchPushValue)) return false;
        // This limit, the operation count and the disabled opcodes are applied before fExec is
        // looked at, so they hold in branches that are not taken as well.
        if (vchPushValue.size() > MAX_SCRIPT_ELEMENT_SIZE) return false;
        // Pushes and small numbers are free, since the increment runs only for opcodes above
        // OP_16. OP_CHECKMULTISIG later adds its number of keys to the same counter.
        if (opcode > OP_16 && ++nOpCount > MAX_OPS_PER_SCRIPT) return false;
        if (IsDisabledOpcode(opcode)) return false;

        if (fExec && opcode <= OP_PUSHDATA4) {
            stack.push_back(vchPushValue);
        } else if (fExec || (OP_IF <= opcode && opcode <= OP_ENDIF)) {
            // Opcodes from OP_IF to OP_ENDIF get here even in a branch that is not taken, to keep
            // the nesting right. OP_VERIF and OP_VERNOTIF lie in that range without a case, so
            // they fail the script wherever they stand.
            switch (opcode) {
            // Push value
            case OP_1NEGATE:
            case OP_1:
            case OP_2:
            case OP_3:
            case OP_4:
            case OP_5:
            case OP_6:
            case OP_7:
            case OP_8:
            case OP_9:
            case OP_10:
            case OP_11:
            case OP_12:
            case OP_13:
            case OP_14:
            case OP_15:
            case OP_16: {
                // The distance from 0x50 is the value: OP_1NEGATE is 0x4f and gives -1, OP_16 is
                // 0x60 and gives 16.
                const CBigNum bn(static_cast<int>(opcode) - static_cast<int>(OP_1 - 1));
                stack.push_back(bn.getvch());
                break;
            }

            // Control
            case OP_NOP:
            case OP_NOP1:
            case OP_NOP2:
            case OP_NOP3:
            case OP_NOP4:
            case OP_NOP5:
            case OP_NOP6:
            case OP_NOP7:
            case OP_NOP8:
            case OP_NOP9:
            case OP_NOP10: break;

            case OP_IF:
            case OP_NOTIF: {
                // In a skipped branch a nested OP_IF takes nothing from the stack and only adds an
                // entry, so that its OP_ENDIF has something to remove. Its OP_ELSE may turn that
                // entry true, but the outer false still keeps everything inside from running.
                bool fValue = false;
                if (fExec) {
                    if (stack.empty()) return false;
                    fValue = CastToBool(StackTop(stack, -1));
                    if (opcode == OP_NOTIF) fValue = !fValue;
                    PopStack(stack);
                }
                vfExec.push_back(fValue);
                break;
            }

            case OP_ELSE:
                if (vfExec.empty()) return false;
                // Only flips the state, so several OP_ELSE in one block switch between running and
                // skipping.
                vfExec.back() = !vfExec.back();
                break;

            case OP_ENDIF:
                if (vfExec.empty()) return false;
                vfExec.pop_back();
                break;

            case OP_VERIFY:
                if (stack.empty()) return false;
                if (!CastToBool(StackTop(stack, -1))) return false;
                PopStack(stack);
                break;

            // Stack ops
            case OP_TOALTSTACK:
                if (stack.empty()) return false;
                altstack.push_back(StackTop(stack, -1));
                PopStack(stack);
                break;

            case OP_FROMALTSTACK:
                if (altstack.empty()) return false;
                stack.push_back(altstack.back());
                altstack.pop_back();
                break;

            case OP_2DROP:
                if (stack.size() < 2) return false;
                PopStack(stack);
                PopStack(stack);
                break;

            case OP_2DUP: {
                if (stack.size() < 2) return false;
                // Taken by value: push_back may move the stack's storage, and a reference into it
                // would dangle. The other opcodes that duplicate items copy first for the same
                // reason.
                const valtype vch1 = StackTop(stack, -2);
                const valtype vch2 = StackTop(stack, -1);
                stack.push_back(vch1);
                stack.push_back(vch2);
                break;
            }

            case OP_3DUP: {
                if (stack.size() < 3) return false;
                const valtype vch1 = StackTop(stack, -3);
                const valtype vch2 = StackTop(stack, -2);
                const valtype vch3 = StackTop(stack, -1);
                stack.push_back(vch1);
                stack.push_back(vch2);
                stack.push_back(vch3);
                break;
            }

            case OP_2OVER: {
                if (stack.size() < 4) return false;
                const valtype vch1 = StackTop(stack, -4);
                const valtype vch2 = StackTop(stack, -3);
                stack.push_back(vch1);
                stack.push_back(vch2);
                break;
            }

            case OP_2ROT: {
                if (stack.size() < 6) return false;
                const valtype vch1 = StackTop(stack, -6);
                const valtype vch2 = StackTop(stack, -5);
                // Moves the third pair from the top to the top: a b c d e f becomes c d e f a b.
                // The range stops before end() - 4, so just two items go.
                stack.erase(stack.end() - 6, stack.end() - 4);
                stack.push_back(vch1);
                stack.push_back(vch2);
                break;
            }

            case OP_2SWAP:
                if (stack.size() < 4) return false;
                // Exchanges the two top pairs and keeps the order within each: a b c d becomes c d
                // a b.
                std::swap(StackTop(stack, -4), StackTop(stack, -2));
                std::swap(StackTop(stack, -3), StackTop(stack, -1));
                break;

            case OP_IFDUP: {
                if (stack.empty()) return false;
                const valtype vch = StackTop(stack, -1);
                if (CastToBool(vch)) stack.push_back(vch);
                break;
            }

            case OP_DEPTH: {
                // Taken before the result is pushed, so the count does not include itself. Items
                // on the alternate stack are not counted.
                const CBigNum bn(static_cast<unsigned long>(stack.size()));
                stack.push_back(bn.getvch());
                break;
            }

            case OP_DROP:
                if (stack.empty()) return false;
                PopStack(stack);
                break;

            case OP_DUP: {
                if (stack.empty()) return false;
                const valtype vch = StackTop(stack, -1);
                stack.push_back(vch);
                break;
            }

            case OP_NIP:
                if (stack.size() < 2) return false;
                stack.erase(stack.end() - 2);
                break;

            case OP_OVER: {
                if (stack.size() < 2) return false;
                const valtype vch = StackTop(stack, -2);
                stack.push_back(vch);
                break;
            }

            case OP_PICK:
            case OP_ROLL: {
                if (stack.size() < 2) return false;
                const int n = CastToBigNum(StackTop(stack, -1)).getint32();
                PopStack(stack);
                // Tested after the count is popped, because n is relative to what lies below it
                // and 0 names the new top. With a b c and n = 2 the index -n - 1 is -3, which is
                // a: OP_PICK leaves a b c a and OP_ROLL leaves b c a.
                if (n < 0 || static_cast<size_t>(n) >= stack.size()) return false;
                const valtype vch = StackTop(stack, -n - 1);
                if (opcode == OP_ROLL) stack.erase(stack.end() - n - 1);
                stack.push_back(vch);
                break;
            }

            case OP_ROT:
                if (stack.size() < 3) return false;
                // Two swaps make the rotation: a b c becomes b a c and then b c a.
                std::swap(StackTop(stack, -3), StackTop(stack, -2));
                std::swap(StackTop(stack, -2), StackTop(stack, -1));
                break;

            case OP_SWAP:
                if (stack.size() < 2) return false;
                std::swap(StackTop(stack, -2), StackTop(stack, -1));
                break;

            case OP_TUCK: {
                if (stack.size() < 2) return false;
                const valtype vch = StackTop(stack, -1);
                // Puts a copy of the top item below the second one: a b becomes b a b.
                stack.insert(stack.end() - 2, vch);
                break;
            }

            case OP_SIZE: {
                if (stack.empty()) return false;
                // The measured item stays on the stack, below its size.
                const CBigNum bn(static_cast<unsigned long>(StackTop(stack, -1).size()));
                stack.push_back(bn.getvch());
                break;
            }

            // Bitwise logic
            case OP_EQUAL:
            case OP_EQUALVERIFY: {
                if (stack.size() < 2) return false;
                // Compares bytes, not numbers: 01 and 01 00 differ here, while OP_NUMEQUAL reads
                // both as 1 and finds them equal.
                const bool fEqual = StackTop(stack, -2) == StackTop(stack, -1);
                PopStack(stack);
                PopStack(stack);
                stack.push_back(fEqual ? vchTrue : vchFalse);
                if (opcode == OP_EQUALVERIFY) {
                    if (!fEqual) return false;
                    PopStack(stack);
                }
                break;
            }

            // Numeric
            case OP_1ADD:
            case OP_1SUB:
            case OP_NEGATE:
            case OP_ABS:
            case OP_NOT:
            case OP_0NOTEQUAL: {
                if (stack.empty()) return false;
                CBigNum bn = CastToBigNum(StackTop(stack, -1));
                switch (opcode) {
                case OP_1ADD: bn += bnOne; break;
                case OP_1SUB: bn -= bnOne; break;
                case OP_NEGATE: bn = -bn; break;
                case OP_ABS:
                    if (bn < bnZero) bn = -bn;
                    break;
                case OP_NOT: bn = CBigNum(bn == bnZero ? 1 : 0); break;
                case OP_0NOTEQUAL: bn = CBigNum(bn != bnZero ? 1 : 0); break;
                default: assert(!"invalid opcode"); break;
                }
                PopStack(stack);
                stack.push_back(bn.getvch());
                break;
            }

            case OP_ADD:
            case OP_SUB:
            case OP_BOOLAND:
            case OP_BOOLOR:
            case OP_NUMEQUAL:
            case OP_NUMEQUALVERIFY:
            case OP_NUMNOTEQUAL:
            case OP_LESSTHAN:
            case OP_GREATERTHAN:
            case OP_LESSTHANOREQUAL:
            case OP_GREATERTHANOREQUAL:
            case OP_MIN:
            case OP_MAX: {
                if (stack.size() < 2) return false;
                // The deeper item is the left operand: pushing 5, then 3, and running OP_SUB gives
                // 2. Both conversions come before the pops, as they read the items in place.
                const CBigNum bn1 = CastToBigNum(StackTop(stack, -2));
                const CBigNum bn2 = CastToBigNum(StackTop(stack, -1));
                CBigNum bn;
                switch (opcode) {
                case OP_ADD: bn = bn1 + bn2; break;
                case OP_SUB: bn = bn1 - bn2; break;
                case OP_BOOLAND: bn = CBigNum(bn1 != bnZero && bn2 != bnZero ? 1 : 0); break;
                case OP_BOOLOR: bn = CBigNum(bn1 != bnZero || bn2 != bnZero ? 1 : 0); break;
                case OP_NUMEQUAL:
                case OP_NUMEQUALVERIFY: bn = CBigNum(bn1 == bn2 ? 1 : 0); break;
                case OP_NUMNOTEQUAL: bn = CBigNum(bn1 != bn2 ? 1 : 0); break;
                case OP_LESSTHAN: bn = CBigNum(bn1 < bn2 ? 1 : 0); break;
                case OP_GREATERTHAN: bn = CBigNum(bn1 > bn2 ? 1 : 0); break;
                case OP_LESSTHANOREQUAL: bn = CBigNum(bn1 <= bn2 ? 1 : 0); break;
                case OP_GREATERTHANOREQUAL: bn = CBigNum(bn1 >= bn2 ? 1 : 0); break;
                case OP_MIN: bn = bn1 < bn2 ? bn1 : bn2; break;
                case OP_MAX: bn = bn1 > bn2 ? bn1 : bn2; break;
                default: assert(!"invalid opcode"); break;
                }
                PopStack(stack);
                PopStack(stack);
                stack.push_back(bn.getvch());

                if (opcode == OP_NUMEQUALVERIFY) {
                    if (!CastToBool(StackTop(stack, -1))) return false;
                    PopStack(stack);
                }
                break;
            }

            case OP_WITHIN: {
                if (stack.size() < 3) return false;
                const CBigNum bn1 = CastToBigNum(StackTop(stack, -3));
                const CBigNum bn2 = CastToBigNum(StackTop(stack, -2));
                const CBigNum bn3 = CastToBigNum(StackTop(stack, -1));
                // The lower bound is included and the upper one is not. With the bounds 5 and 10,
                // the value 5 is within and 10 is not.
                const bool fValue = bn2 <= bn1 && bn1 < bn3;
                PopStack(stack);
                PopStack(stack);
                PopStack(stack);
                stack.push_back(fValue ? vchTrue : vchFalse);
                break;
            }

            // Crypto
            case OP_RIPEMD160:
            case OP_SHA1:
            case OP_SHA256:
            case OP_HASH160:
            case OP_HASH256: {
                if (stack.empty()) return false;
                // A reference, so that the assignment at the end replaces the item in place and
                // the depth of the stack does not change.
                valtype& vch = StackTop(stack, -1);
                // The buffer must have its final size before the hash functions write to it
                // through a bare pointer: 20 bytes for the RIPEMD-160 and SHA-1 results, 32 for
                // those that end in SHA-256.
                valtype vchHash((opcode == OP_RIPEMD160 || opcode == OP_SHA1 || opcode == OP_HASH160) ? 20 : 32);
                if (opcode == OP_RIPEMD160) {
                    RIPEMD160(vch.data(), vch.size(), vchHash.data());
                } else if (opcode == OP_SHA1) {
                    SHA1(vch.data(), vch.size(), vchHash.data());
                } else if (opcode == OP_SHA256) {
                    SHA256(vch.data(), vch.size(), vchHash.data());
                } else if (opcode == OP_HASH160) {
                    const uint160 hash160 = Sha256Ripemd160(vch.begin(), vch.end());
                    std::memcpy(vchHash.data(), hash160.begin(), sizeof(hash160));
                } else {
                    const uint256 hash = Hash(vch.begin(), vch.end());
                    std::memcpy(vchHash.data(), hash.begin(), sizeof(hash));
                }
                vch = vchHash;
                break;
            }

            case OP_CODESEPARATOR:
                // pc already stands behind the separator, so later checks in this script sign only
                // what follows it. A separator in a branch that is not taken never gets here and
                // moves nothing.
                pbegincodehash = pc;
                break;

            case OP_CHECKSIG:
            case OP_CHECKSIGVERIFY: {
                if (stack.size() < 2) return false;
                const valtype vchSig = StackTop(stack, -2);
                const valtype vchPubKey = StackTop(stack, -1);
                const CScript scriptCode = ScriptCodeWithout(pbegincodehash, pend, {vchSig});

                // A refused encoding is a false result, not the end of the script.
                const bool fSuccess = IsCanonicalSignature(vchSig) && IsCanonicalPubKeyEncoding(vchPubKey) &&
                                      CheckSig(vchSig, vchPubKey, scriptCode, txTo, nIn, nHashType);

                PopStack(stack);
                PopStack(stack);
                stack.push_back(fSuccess ? vchTrue : vchFalse);
                if (opcode == OP_CHECKSIGVERIFY) {
                    if (!fSuccess) return false;
                    PopStack(stack);
                }
                break;
            }

            case OP_CHECKMULTISIG:
            case OP_CHECKMULTISIGVERIFY: {
                // ([dummy] sig ... nSigs pubkey ... nKeys -- bool)
                int i = 1;
                // i is a depth counted from the top and grows as the layout becomes known. For a
                // 2-of-3: the key count at 1, the keys at 2 to 4 (ikey = 2), the signature count
                // at 5, the signatures at 6 and 7 (isig = 6) and the extra item at 8. Each size
                // test has to come before the read at the new depth.
                if (static_cast<int>(stack.size()) < i) return false;

                const int nKeysCount = CastToBigNum(StackTop(stack, -i)).getint32();
                // The bound is tested before nKeysCount is added to nOpCount and i, which keeps
                // both sums small.
                if (nKeysCount < 0 || nKeysCount > MAX_PUBKEYS_PER_MULTISIG) return false;
                // Keys are charged in full at the start, whether or not the loop below gets to try
                // them.
                nOpCount += nKeysCount;
                if (nOpCount > MAX_OPS_PER_SCRIPT) return false;
                int ikey = ++i;
                i += nKeysCount;
                if (static_cast<int>(stack.size()) < i) return false;

                int nSigsCount = CastToBigNum(StackTop(stack, -i)).getint32();
                if (nSigsCount < 0 || nSigsCount > nKeysCount) return false;
                int isig = ++i;
                i += nSigsCount;
                if (static_cast<int>(stack.size()) < i) return false;

                std::vector<valtype> vSigs;
                for (int k = 0; k < nSigsCount; k++) vSigs.push_back(StackTop(stack, -isig - k));
                // All the signatures are taken out before the first one is checked, so they are
                // all checked against the same code.
                const CScript scriptCode = ScriptCodeWithout(pbegincodehash, pend, vSigs);

                bool fSuccess = true;
                int nKeysLeft = nKeysCount;
                // Walks both lists from the top of the stack, thus from the last key and signature
                // to the first. A match uses up a signature and a key, a miss only a key, so
                // signatures must stand in the order of their keys. With keys A B C, signatures by
                // A then C succeed: C matches C, A misses B and matches A. By C then A they fail:
                // A misses C and B, and one key is left for two signatures. With no signatures
                // required the result is true at once.
                while (fSuccess && nSigsCount > 0) {
                    const valtype& vchSig = StackTop(stack, -isig);
                    const valtype& vchPubKey = StackTop(stack, -ikey);
                    if (IsCanonicalSignature(vchSig) && IsCanonicalPubKeyEncoding(vchPubKey) &&
                        CheckSig(vchSig, vchPubKey, scriptCode, txTo, nIn, nHashType)) {
                        isig++;
                        nSigsCount--;
                    }
                    ikey++;
                    nKeysLeft--;

                    // More signatures left than keys: they cannot all match.
                    if (nSigsCount > nKeysLeft) fSuccess = false;
                }

                // i counts the extra item below the signatures too; its content is not read.
                while (i-- > 0) PopStack(stack);
                stack.push_back(fSuccess ? vchTrue : vchFalse);

                if (opcode == OP_CHECKMULTISIGVERIFY) {
                    if (!fSuccess) return false;
                    PopStack(stack);
                }
                break;
            }

            default: return false;
            }
        }

        // The two stacks share one limit, tested after each operation, so moving items to the
        // alternate stack gains no room.
        if (stack.size() + altstack.size() > MAX_STACK_SIZE) return false;
    }

    // An OP_IF without its OP_ENDIF fails the script even if everything in it ran well.
    return vfExec.empty();
}

} // namespace

// The entry to the interpreter. Exceptions, such as that for an overlong number or an item missing
// from the stack, become a plain false here. The stack is not rolled back on failure and keeps
// what was on it at that point.
bool EvalScript(std::vector<valtype>& stack, const CScript& script, const CTransaction& txTo, unsigned int nIn,
                int nHashType)
{
    if (script.size() > MAX_SCRIPT_SIZE) return false;
    try {
        return EvalOpcodes(stack, script, txTo, nIn, nHashType);
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// Signature hashing, canonical encodings and the signature cache.

uint256 SignatureHash(CScript scriptCode, const CTransaction& txTo, unsigned int nIn, int nHashType)
{
    // An input index out of range, and below an output index out of range for SIGHASH_SINGLE, does
    // not stop the caller: the result is the fixed number 1, used as a hash like any other.
    // Signers and verifiers have to agree on this value.
    if (nIn >= txTo.vin.size()) {
        OutputDebugStringF("ERROR: SignatureHash() : nIn=%d out of range\n", nIn);
        return uint256(1);
    }
    // The low five bits give the base type and SIGHASH_ANYONECANPAY is a flag beside them, so 0x81
    // is ALL with the flag set. A base type other than NONE or SINGLE is hashed like ALL.
    const int nBaseType = nHashType & 0x1f;
    const bool fNone = nBaseType == SIGHASH_NONE;
    const bool fSingle = nBaseType == SIGHASH_SINGLE;
    const bool fAnyoneCanPay = (nHashType & SIGHASH_ANYONECANPAY) != 0;
    if (fSingle && nIn >= txTo.vout.size()) {
        OutputDebugStringF("ERROR: SignatureHash() : nOut=%d out of range\n", nIn);
        return uint256(1);
    }

    // A separator cannot be part of what is signed: it only marks where the
    // signed code starts.
    scriptCode.FindAndDelete(CScript(OP_CODESEPARATOR));

    // The signed form is written field by field instead of from an edited copy
    // of the transaction: the other inputs' scripts, which the form blanks, are
    // neither copied nor hashed, so a check costs the bytes it hashes.
    CHashWriter ss(SERTYPE_HASH, 0);
    // Fields, order and widths from here on are what signatures commit to. Any change makes
    // signatures that are already made fail to verify.
    ss << txTo.nVersion << txTo.nTime;
    WriteCompactSize(ss, fAnyoneCanPay ? 1 : txTo.vin.size());
    for (unsigned int i = 0; i < txTo.vin.size(); i++) {
        // The other inputs are left out altogether, in step with the count of 1 written above.
        if (fAnyoneCanPay && i != nIn) continue;
        const CTxIn& txin = txTo.vin[i];
        ss << txin.prevout;
        if (i == nIn)
            ss << scriptCode;
        else
            WriteCompactSize(ss, 0);
        // NONE and SINGLE let the other inputs be replaced.
        const uint32_t nSequence = (i != nIn && (fNone || fSingle)) ? 0 : txin.nSequence;
        ss << nSequence;
    }
    // SINGLE signs the output that has the same index as the input, and default-constructed
    // outputs hold the places before it. For nIn = 2 three outputs are written, the first two
    // blank. The range test above makes sure that output nIn exists.
    const size_t nOutputs = fNone ? 0 : fSingle ? nIn + 1 : txTo.vout.size();
    WriteCompactSize(ss, nOutputs);
    for (size_t i = 0; i < nOutputs; i++) {
        if (fSingle && i != nIn)
            ss << CTxOut();
        else
            ss << txTo.vout[i];
    }
    // The hash type goes in as a whole int, not as the one byte that ends a signature. These are
    // the four extra bytes that GetSigCheckCost counts.
    ss << txTo.nLockTime << nHashType;
    return ss.GetHash();
}

// The layout is 0x30, a length, 0x02, the length of R, R, 0x02, the length of S, S, and the hash
// type. With R and S of 32 bytes each, nLen is 71, byte 1 holds 68, and the length of S stands at
// index 5 + 32 = 37. The smallest form, with one byte each for R and S, takes 9.
bool IsCanonicalSignature(const valtype& vchSig)
{
    // Strict DER, a known hash type, R and S positive and minimally encoded, and S
    // below 2^255. The high half of S values is accepted.
    const size_t nLen = vchSig.size();
    if (nLen < 9) return error("Non-canonical signature: too short");
    if (nLen > 73) return error("Non-canonical signature: too long");
    // Drops the ANYONECANPAY flag, so that what is left must be one of the base types ALL, NONE
    // and SINGLE.
    const unsigned char nHashType = vchSig[nLen - 1] & static_cast<unsigned char>(~SIGHASH_ANYONECANPAY);
    if (nHashType < SIGHASH_ALL || nHashType > SIGHASH_SINGLE)
        return error("Non-canonical signature: unknown hashtype byte");
    if (vchSig[0] != 0x30) return error("Non-canonical signature: wrong type");
    if (vchSig[1] != nLen - 3) return error("Non-canonical signature: wrong length marker");
    const size_t nLenR = vchSig[3];
    // nLenR comes from the signature itself and can be as high as 255, so this has to come before
    // the read at 5 + nLenR.
    if (5 + nLenR >= nLen) return error("Non-canonical signature: S length misplaced");
    const size_t nLenS = vchSig[5 + nLenR];
    if (nLenR + nLenS + 7 != nLen) return error("Non-canonical signature: R+S length mismatch");

    const unsigned char* R = &vchSig[4];
    if (R[-2] != 0x02) return error("Non-canonical signature: R value type mismatch");
    if (nLenR == 0) return error("Non-canonical signature: R length is zero");
    if (R[0] & 0x80) return error("Non-canonical signature: R value negative");
    // A leading zero is allowed only where the next byte would otherwise make the number negative:
    // 00 80 passes and 00 7f does not.
    if (nLenR > 1 && R[0] == 0x00 && !(R[1] & 0x80))
        return error("Non-canonical signature: R value excessively padded");

    const unsigned char* S = &vchSig[6 + nLenR];
    if (S[-2] != 0x02) return error("Non-canonical signature: S value type mismatch");
    if (nLenS == 0) return error("Non-canonical signature: S length is zero");
    if (S[0] & 0x80) return error("Non-canonical signature: S value negative");
    if (nLenS > 1 && S[0] == 0x00 && !(S[1] & 0x80))
        return error("Non-canonical signature: S value excessively padded");
    // With the sign bit clear, 32 bytes keep S below 2^255. A 33-byte S that got this far starts
    // with 00 and a byte of 0x80 or more, so it lies at or above that value.
    if (nLenS >= 33) return error("Non-canonical signature: S value is unnecessarily high");

    return true;
}

// Looks only at the first byte and the length, not at whether the bytes are a point on the curve.
// The size test comes first so that byte 0 exists.
bool IsCanonicalPubKeyEncoding(const valtype& vchPubKey)
{
    if (vchPubKey.size() < 33) return error("Non-canonical public key: too short");
    if (vchPubKey[0] == 0x02 || vchPubKey[0] == 0x03) {
        if (vchPubKey.size() != 33) return error("Non-canonical public key: invalid length for compressed key");
    } else if (vchPubKey[0] == 0x04) {
        if (vchPubKey.size() != 65) return error("Non-canonical public key: invalid length for uncompressed key");
    } else {
        return error("Non-canonical public key: compressed nor uncompressed");
    }
    return true;
}

// An entry is the whole question: the hash, the signature without its hash type, and the key as
// encoded. CheckSig stores only signatures that verified, so a miss means not known and not
// invalid.
bool CSignatureCache::Get(const uint256& hash, const valtype& vchSig, const valtype& vchPubKey) const
{
    HOLD_LOCK(cs_sigcache);
    return setValid.count(std::make_tuple(hash, vchSig, vchPubKey)) != 0;
}

void CSignatureCache::Set(const uint256& hash, const valtype& vchSig, const valtype& vchPubKey)
{
    // Read on every call, so that a lowered limit takes effect at once.
    const int64_t nMaxCacheSize = GetArg("-maxsigcachesize", static_cast<int64_t>(50000));
    // A limit of zero or less stops new entries only; those already stored stay and Get still
    // finds them.
    if (nMaxCacheSize <= 0) return;

    HOLD_LOCK(cs_sigcache);
    while (static_cast<int64_t>(setValid.size()) > nMaxCacheSize) {
        // Random eviction: an attacker cannot predict which entries go.
        const sigdata_type probe(GetRandHash(), valtype(), valtype());
        // Takes the first entry at or after a random hash and goes round to the start when there
        // is none. The set is not empty here, since its size is above a limit of at least 1.
        std::set<sigdata_type>::iterator it = setValid.lower_bound(probe);
        if (it == setValid.end()) it = setValid.begin();
        setValid.erase(it);
    }
    setValid.insert(std::make_tuple(hash, vchSig, vchPubKey));
}

size_t CSignatureCache::size() const
{
    HOLD_LOCK(cs_sigcache);
    return setValid.size();
}

// Checks one signature against one key. nHashType 0 means that the signature's own last byte
// decides the type; any other value has to equal that byte. The signature is taken by value
// because its hash type is cut off here, and the bare rest is what is verified and cached.
bool CheckSig(valtype vchSig, valtype vchPubKey, CScript scriptCode, const CTransaction& txTo, unsigned int nIn,
              int nHashType)
{
    static CSignatureCache signatureCache;

    if (vchSig.empty()) return false;
    const int nSigHashType = vchSig.back();
    if (nHashType == 0)
        nHashType = nSigHashType;
    else if (nHashType != nSigHashType)
        return false;
    vchSig.pop_back();

    const uint256 sighash = SignatureHash(scriptCode, txTo, nIn, nHashType);
    // Verification is the costly step that a hit saves. The hash covers the transaction, the
    // input, the script code and the hash type, so a signature that is moved elsewhere is looked
    // up under a different hash.
    if (signatureCache.Get(sighash, vchSig, vchPubKey)) return true;

    CKey key;
    if (!key.SetPubKey(CPubKey(vchPubKey))) return false;
    if (!key.Verify(sighash, vchSig)) return false;

    signatureCache.Set(sighash, vchSig, vchPubKey);
    return true;
}

// ---------------------------------------------------------------------------
// Signing, verification and combination.

namespace {

// Appends one push: the signature with its hash type as the last byte, which is the form CheckSig
// takes apart. On failure scriptSigRet is left as it was.
bool Sign1(const CKeyID& address, const CKeyStore& keystore, const uint256& hash, int nHashType, CScript& scriptSigRet)
{
    CKey key;
    if (!keystore.GetKey(address, key)) return false;

    valtype vchSig;
    if (!key.Sign(hash, vchSig)) return false;
    vchSig.push_back(static_cast<unsigned char>(nHashType));
    scriptSigRet << vchSig;
    return true;
}

// Tries the keys in script order, because OP_CHECKMULTISIG needs the signatures in that order, and
// skips those not held. It stops at the required number. If too few keys are held it returns false
// but leaves the signatures made so far, which CombineSignatures can join with those of other
// signers.
bool SignN(const std::vector<valtype>& multisigdata, const CKeyStore& keystore, const uint256& hash, int nHashType,
           CScript& scriptSigRet)
{
    int nSigned = 0;
    const int nRequired = multisigdata.front()[0];
    for (size_t i = 1; i + 1 < multisigdata.size() && nSigned < nRequired; i++) {
        if (Sign1(PubKeyID(multisigdata[i]), keystore, hash, nHashType, scriptSigRet)) ++nSigned;
    }
    return nSigned == nRequired;
}

// Turns stack items back into a script, the lowest item first, so that running it rebuilds the
// same stack.
CScript PushAll(const std::vector<valtype>& values)
{
    CScript result;
    for (const valtype& v : values) result << v;
    return result;
}

// A signature does not say which key it belongs to, so each one is tried against the keys that are
// still free. The set removes signatures that both sides hold, and empty items, such as the extra
// item and the OP_0 fillers of an earlier combination, are left out.
CScript CombineMultisig(const CScript& scriptPubKey, const CTransaction& txTo, unsigned int nIn,
                        const std::vector<valtype>& vSolutions, const std::vector<valtype>& sigs1,
                        const std::vector<valtype>& sigs2)
{
    // Solver leaves at least the two counts for every multisignature script.
    assert(vSolutions.size() > 1);

    std::set<valtype> allsigs;
    for (const valtype& v : sigs1)
        if (!v.empty()) allsigs.insert(v);
    for (const valtype& v : sigs2)
        if (!v.empty()) allsigs.insert(v);

    const unsigned int nSigsRequired = vSolutions.front()[0];
    const size_t nPubKeys = vSolutions.size() - 2;
    // The pointers lead into allsigs, whose nodes do not move, so they hold for as long as that
    // set lives.
    std::vector<const valtype*> vMatched(nPubKeys, nullptr);
    for (const valtype& sig : allsigs) {
        for (size_t i = 0; i < nPubKeys; i++) {
            if (vMatched[i]) continue;
            // Hash type 0 lets each signature be checked under its own type, so signers may have
            // used different ones. A signature that fits no free key is dropped.
            if (CheckSig(sig, vSolutions[i + 1], scriptPubKey, txTo, nIn, 0)) {
                vMatched[i] = &sig;
                break;
            }
        }
    }

    unsigned int nSigsHave = 0;
    CScript result;
    result << OP_0; // the extra item OP_CHECKMULTISIG removes
    // Goes by key position and not by the order of the set, since that is the order
    // OP_CHECKMULTISIG demands. It stops at the required count because the script takes exactly
    // that many.
    for (size_t i = 0; i < nPubKeys && nSigsHave < nSigsRequired; i++) {
        if (vMatched[i]) {
            result << *vMatched[i];
            ++nSigsHave;
        }
    }
    // Fills the missing places so that the item count is already right: a 2-of-3 with one
    // signature becomes OP_0, the signature, OP_0. A later combination skips the fillers and puts
    // real signatures in their place.
    for (unsigned int i = nSigsHave; i < nSigsRequired; i++) result << OP_0;
    return result;
}

// Merges or chooses between two stacks according to the type of the script they spend. The stacks
// are changed on the way: for pay-to-script-hash the redeem scripts are popped from both before
// the call repeats for the inner script.
CScript CombineStacks(const CScript& scriptPubKey, const CTransaction& txTo, unsigned int nIn, txnouttype txType,
                      const std::vector<valtype>& vSolutions, std::vector<valtype>& sigs1,
                      std::vector<valtype>& sigs2)
{
    switch (txType) {
    case TX_NONSTANDARD:
        // The layout is unknown, so nothing can be merged. The stack with more items wins, and the
        // first one on a tie.
        return PushAll(sigs1.size() >= sigs2.size() ? sigs1 : sigs2);
    case TX_PUBKEY:
    case TX_PUBKEYHASH:
        // One signer completes these types, so there is nothing to merge: the first side is used
        // if it has a signature, otherwise the second.
        if (sigs1.empty() || sigs1[0].empty()) return PushAll(sigs2);
        return PushAll(sigs1);
    case TX_SCRIPTHASH: {
        if (sigs1.empty() || sigs1.back().empty()) return PushAll(sigs2);
        if (sigs2.empty() || sigs2.back().empty()) return PushAll(sigs1);

        // Copied, because the pop below destroys the original. It is pushed again after the
        // combined signatures, since VerifyScript takes the redeem script from the top of the
        // stack.
        const valtype spk = sigs1.back();
        const CScript pubKey2(spk.begin(), spk.end());
        txnouttype txType2;
        std::vector<valtype> vSolutions2;
        Solver(pubKey2, txType2, vSolutions2);
        sigs1.pop_back();
        sigs2.pop_back();
        CScript result = CombineStacks(pubKey2, txTo, nIn, txType2, vSolutions2, sigs1, sigs2);
        result << spk;
        return result;
    }
    case TX_MULTISIG:
        return CombineMultisig(scriptPubKey, txTo, nIn, vSolutions, sigs1, sigs2);
    }
    return CScript();
}

} // namespace

// Writes the signature script for a hash that the caller has made over the same script. For
// TX_SCRIPTHASH nothing is signed: scriptSigRet receives the bare redeem script, and the caller
// has to solve that in a second round with a new hash.
bool Solver(const CKeyStore& keystore, const CScript& scriptPubKey, const uint256& hash, int nHashType,
            CScript& scriptSigRet, txnouttype& whichTypeRet)
{
    scriptSigRet.clear();

    std::vector<valtype> vSolutions;
    if (!Solver(scriptPubKey, whichTypeRet, vSolutions)) return false;

    switch (whichTypeRet) {
    case TX_NONSTANDARD: return false;
    case TX_PUBKEY: return Sign1(PubKeyID(vSolutions[0]), keystore, hash, nHashType, scriptSigRet);
    case TX_PUBKEYHASH: {
        const CKeyID keyID = CKeyID(uint160(vSolutions[0]));
        if (!Sign1(keyID, keystore, hash, nHashType, scriptSigRet)) return false;
        CPubKey vch;
        keystore.GetPubKey(keyID, vch);
        scriptSigRet << vch;
        return true;
    }
    case TX_SCRIPTHASH: return keystore.GetCScript(CScriptID(uint160(vSolutions[0])), scriptSigRet);
    case TX_MULTISIG:
        scriptSigRet << OP_0; // the extra item OP_CHECKMULTISIG removes
        return SignN(vSolutions, keystore, hash, nHashType, scriptSigRet);
    }
    return false;
}

// Signs input nIn and returns true only if the finished input verifies. On false, scriptSig may
// hold part of the work, such as some of the signatures of a multisignature script, so that other
// signers can add theirs.
bool SignSignature(const CKeyStore& keystore, const CScript& fromPubKey, CTransaction& txTo, unsigned int nIn,
                   int nHashType)
{
    assert(nIn < txTo.vin.size());
    CTxIn& txin = txTo.vin[nIn];

    const uint256 hash = SignatureHash(fromPubKey, txTo, nIn, nHashType);
    txnouttype whichType;
    if (!Solver(keystore, fromPubKey, hash, nHashType, txin.scriptSig, whichType)) return false;

    if (whichType == TX_SCRIPTHASH) {
        // The key-store Solver wrote the redeem script itself; sign for it, then
        // push it after its signatures.
        const CScript subscript = txin.scriptSig;
        const uint256 hash2 = SignatureHash(subscript, txTo, nIn, nHashType);
        txnouttype subType;
        // A redeem script that is itself pay-to-script-hash is refused, because VerifyScript
        // unwraps one level only. subscript has to be a copy, as Solver clears txin.scriptSig
        // before it writes.
        const bool fSolved =
            Solver(keystore, subscript, hash2, nHashType, txin.scriptSig, subType) && subType != TX_SCRIPTHASH;
        txin.scriptSig << static_cast<const valtype&>(subscript);
        // Tested only after the push, so an input that is signed in part still carries its redeem
        // script on top, where CombineStacks looks for it.
        if (!fSolved) return false;
    }

    // Hash type 0: each signature is checked under its own hash-type byte.
    return VerifyScript(txin.scriptSig, fromPubKey, txTo, nIn, 0);
}

// Writes a signature script in the shape SignSignature would give, with zero bytes for the
// signatures, so that its size can be known before signing. The result does not verify.
bool ProduceSignaturePlaceholder(const CKeyStore& keystore, const CScript& scriptPubKey, CScript& scriptSigRet)
{
    scriptSigRet.clear();
    std::vector<valtype> vSolutions;
    txnouttype whichType;
    if (!Solver(scriptPubKey, whichType, vSolutions)) return false;

    // As long as the longest signature Sign1 writes: 72 DER bytes and the hash type.
    const valtype vchSig(73, 0);
    switch (whichType) {
    case TX_NONSTANDARD: return false;
    case TX_PUBKEY:
        if (!keystore.HaveKey(PubKeyID(vSolutions[0]))) return false;
        scriptSigRet << vchSig;
        return true;
    case TX_PUBKEYHASH: {
        CPubKey vch;
        if (!keystore.GetPubKey(CKeyID(uint160(vSolutions[0])), vch)) return false;
        scriptSigRet << vchSig << vch;
        return true;
    }
    case TX_SCRIPTHASH: {
        CScript subscript;
        if (!keystore.GetCScript(CScriptID(uint160(vSolutions[0])), subscript)) return false;
        // Nested pay-to-script-hash is refused here as it is in SignSignature, so this goes down
        // one level at most.
        if (subscript.IsPayToScriptHash() || !ProduceSignaturePlaceholder(keystore, subscript, scriptSigRet))
            return false;
        scriptSigRet << static_cast<const valtype&>(subscript);
        return true;
    }
    case TX_MULTISIG:
        scriptSigRet << OP_0;
        // A 2-of-3 takes 149 bytes: one for OP_0 and 74 for each of two signatures, which are 73
        // bytes and a length byte.
        for (int i = 0; i < vSolutions.front()[0]; i++) scriptSigRet << vchSig;
        return true;
    }
    return false;
}

// The caller has to pass the very transaction that input nIn spends, as anything else trips the
// assertions. VerifySignature meets the same mismatch with a false result instead.
bool SignSignature(const CKeyStore& keystore, const CTransaction& txFrom, CTransaction& txTo, unsigned int nIn,
                   int nHashType)
{
    assert(nIn < txTo.vin.size());
    const CTxIn& txin = txTo.vin[nIn];
    assert(txin.prevout.n < txFrom.vout.size());
    assert(txin.prevout.hash == txFrom.GetHash());
    const CTxOut& txout = txFrom.vout[txin.prevout.n];

    return SignSignature(keystore, txout.scriptPubKey, txTo, nIn, nHashType);
}

// Runs the two scripts one after the other, with only the stack passing between them, so an OP_IF
// opened in scriptSig cannot swallow the output script. For pay-to-script-hash a third run
// evaluates the redeem script on what lies below it. The last run must leave a true item on top.
bool VerifyScript(const CScript& scriptSig, const CScript& scriptPubKey, const CTransaction& txTo, unsigned int nIn,
                  int nHashType)
{
    std::vector<valtype> stack, stackCopy;
    if (!EvalScript(stack, scriptSig, txTo, nIn, nHashType)) return false;
    // The copy has to be made between the two runs: the output script hashes the redeem script
    // away, and it is needed again below.
    stackCopy = stack;
    if (!EvalScript(stack, scriptPubKey, txTo, nIn, nHashType)) return false;
    if (stack.empty()) return false;
    if (!CastToBool(stack.back())) return false;

    if (scriptPubKey.IsPayToScriptHash()) {
        // GetSigOpCount takes the last push of scriptSig for the redeem script. Allowing only
        // pushes here makes sure that this is also the script that runs.
        if (!scriptSig.HasOnlyPushes()) return false;

        // The output script succeeded, so scriptSig left at least the item it
        // hashed: the serialized redeem script.
        if (stackCopy.empty()) return false;
        const valtype& pubKeySerialized = stackCopy.back();
        const CScript pubKey2(pubKeySerialized.begin(), pubKeySerialized.end());
        stackCopy.pop_back();

        if (!EvalScript(stackCopy, pubKey2, txTo, nIn, nHashType)) return false;
        if (stackCopy.empty()) return false;
        return CastToBool(stackCopy.back());
    }
    return true;
}

// Hashes txFrom on each call. Where the hash is already known, the overload below saves that work.
bool VerifySignature(const CTransaction& txFrom, const CTransaction& txTo, unsigned int nIn, int nHashType)
{
    return VerifySignature(txFrom, txFrom.GetHash(), txTo, nIn, nHashType);
}

// hashFrom must be the hash of txFrom; it is compared with the input but not computed again. An
// input that points past the outputs or at another transaction gives false, while nIn out of range
// is the caller's error and asserts.
bool VerifySignature(const CTransaction& txFrom, const uint256& hashFrom, const CTransaction& txTo, unsigned int nIn,
                     int nHashType)
{
    assert(nIn < txTo.vin.size());
    const CTxIn& txin = txTo.vin[nIn];
    if (txin.prevout.n >= txFrom.vout.size()) return false;
    const CTxOut& txout = txFrom.vout[txin.prevout.n];
    if (txin.prevout.hash != hashFrom) return false;

    return VerifyScript(txin.scriptSig, txout.scriptPubKey, txTo, nIn, nHashType);
}

// Joins two signature scripts for the same input, each of which may hold only some of the
// signatures. Both are run to get their stack items, and CombineStacks builds the new script from
// these. The result may still be incomplete, so a caller that needs to know has to verify it.
CScript CombineSignatures(CScript scriptPubKey, const CTransaction& txTo, unsigned int nIn, const CScript& scriptSig1,
                          const CScript& scriptSig2)
{
    txnouttype txType;
    std::vector<valtype> vSolutions;
    Solver(scriptPubKey, txType, vSolutions);

    // Only what the two scripts push is wanted, so no real transaction is needed.
    const CTransaction txEmpty;
    std::vector<valtype> stack1;
    // The result is not tested: whatever the script pushed is used, and for the known types an
    // empty stack just gives way to the other side.
    EvalScript(stack1, scriptSig1, txEmpty, 0, 0);
    std::vector<valtype> stack2;
    EvalScript(stack2, scriptSig2, txEmpty, 0, 0);

    return CombineStacks(scriptPubKey, txTo, nIn, txType, vSolutions, stack1, stack2);
}
