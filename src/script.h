// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_SCRIPT_H
#define QUORVANE_SCRIPT_H

// Scripts: the spending conditions of outputs and the signatures of inputs.
// This header holds the byte form and its parser, the standard templates and
// the payees they name, the interpreter with signature hashing and its cache,
// and the signing and verification of transaction inputs.

#include "bignum.h"
#include "key.h"
#include "serialize.h"
#include "sync.h"
#include "uint256.h"

#include <boost/variant.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class CKeyStore;
class CTransaction;

/** One stack item of the interpreter; also a push's data. */
typedef std::vector<unsigned char> valtype;

// Limits of one evaluation; each violation makes the evaluation false.
static const unsigned int MAX_SCRIPT_SIZE = 10000;
static const unsigned int MAX_SCRIPT_ELEMENT_SIZE = 520;
static const int MAX_OPS_PER_SCRIPT = 201;
static const unsigned int MAX_STACK_SIZE = 1000;
static const int MAX_PUBKEYS_PER_MULTISIG = 20;

/** Hash types: the byte after each DER signature in a script. */
enum {
    SIGHASH_ALL = 1,
    SIGHASH_NONE = 2,
    SIGHASH_SINGLE = 3,
    SIGHASH_ANYONECANPAY = 0x80,
};

/** The standard output templates; GetTxnOutputType names them. */
enum txnouttype {
    TX_NONSTANDARD = 0,
    TX_PUBKEY = 1,
    TX_PUBKEYHASH = 2,
    TX_SCRIPTHASH = 3,
    TX_MULTISIG = 4,
};

/** Opcode byte values. Direct pushes 0x01..0x4b and the unassigned values
 *  0xba..0xf9 and 0xfc have no name of their own. */
enum opcodetype {
    // push value
    OP_0 = 0x00,
    OP_PUSHDATA1 = 0x4c,
    OP_PUSHDATA2 = 0x4d,
    OP_PUSHDATA4 = 0x4e,
    OP_1NEGATE = 0x4f,
    OP_RESERVED = 0x50,
    OP_1 = 0x51,
    OP_2 = 0x52,
    OP_3 = 0x53,
    OP_4 = 0x54,
    OP_5 = 0x55,
    OP_6 = 0x56,
    OP_7 = 0x57,
    OP_8 = 0x58,
    OP_9 = 0x59,
    OP_10 = 0x5a,
    OP_11 = 0x5b,
    OP_12 = 0x5c,
    OP_13 = 0x5d,
    OP_14 = 0x5e,
    OP_15 = 0x5f,
    OP_16 = 0x60,

    // control
    OP_NOP = 0x61,
    OP_VER = 0x62,
    OP_IF = 0x63,
    OP_NOTIF = 0x64,
    OP_VERIF = 0x65,
    OP_VERNOTIF = 0x66,
    OP_ELSE = 0x67,
    OP_ENDIF = 0x68,
    OP_VERIFY = 0x69,
    OP_RETURN = 0x6a,

    // stack ops
    OP_TOALTSTACK = 0x6b,
    OP_FROMALTSTACK = 0x6c,
    OP_2DROP = 0x6d,
    OP_2DUP = 0x6e,
    OP_3DUP = 0x6f,
    OP_2OVER = 0x70,
    OP_2ROT = 0x71,
    OP_2SWAP = 0x72,
    OP_IFDUP = 0x73,
    OP_DEPTH = 0x74,
    OP_DROP = 0x75,
    OP_DUP = 0x76,
    OP_NIP = 0x77,
    OP_OVER = 0x78,
    OP_PICK = 0x79,
    OP_ROLL = 0x7a,
    OP_ROT = 0x7b,
    OP_SWAP = 0x7c,
    OP_TUCK = 0x7d,

    // splice ops
    OP_CAT = 0x7e,
    OP_SUBSTR = 0x7f,
    OP_LEFT = 0x80,
    OP_RIGHT = 0x81,
    OP_SIZE = 0x82,

    // bit logic
    OP_INVERT = 0x83,
    OP_AND = 0x84,
    OP_OR = 0x85,
    OP_XOR = 0x86,
    OP_EQUAL = 0x87,
    OP_EQUALVERIFY = 0x88,
    OP_RESERVED1 = 0x89,
    OP_RESERVED2 = 0x8a,

    // numeric
    OP_1ADD = 0x8b,
    OP_1SUB = 0x8c,
    OP_2MUL = 0x8d,
    OP_2DIV = 0x8e,
    OP_NEGATE = 0x8f,
    OP_ABS = 0x90,
    OP_NOT = 0x91,
    OP_0NOTEQUAL = 0x92,
    OP_ADD = 0x93,
    OP_SUB = 0x94,
    OP_MUL = 0x95,
    OP_DIV = 0x96,
    OP_MOD = 0x97,
    OP_LSHIFT = 0x98,
    OP_RSHIFT = 0x99,
    OP_BOOLAND = 0x9a,
    OP_BOOLOR = 0x9b,
    OP_NUMEQUAL = 0x9c,
    OP_NUMEQUALVERIFY = 0x9d,
    OP_NUMNOTEQUAL = 0x9e,
    OP_LESSTHAN = 0x9f,
    OP_GREATERTHAN = 0xa0,
    OP_LESSTHANOREQUAL = 0xa1,
    OP_GREATERTHANOREQUAL = 0xa2,
    OP_MIN = 0xa3,
    OP_MAX = 0xa4,
    OP_WITHIN = 0xa5,

    // crypto
    OP_RIPEMD160 = 0xa6,
    OP_SHA1 = 0xa7,
    OP_SHA256 = 0xa8,
    OP_HASH160 = 0xa9,
    OP_HASH256 = 0xaa,
    OP_CODESEPARATOR = 0xab,
    OP_CHECKSIG = 0xac,
    OP_CHECKSIGVERIFY = 0xad,
    OP_CHECKMULTISIG = 0xae,
    OP_CHECKMULTISIGVERIFY = 0xaf,

    // expansion
    OP_NOP1 = 0xb0,
    OP_NOP2 = 0xb1,
    OP_NOP3 = 0xb2,
    OP_NOP4 = 0xb3,
    OP_NOP5 = 0xb4,
    OP_NOP6 = 0xb5,
    OP_NOP7 = 0xb6,
    OP_NOP8 = 0xb7,
    OP_NOP9 = 0xb8,
    OP_NOP10 = 0xb9,

    // Template elements, matched by Solver only; never valid in a script.
    OP_SMALLNUM = 0xfa,
    OP_PUBKEYRUN = 0xfb,
    OP_PUBKEYHASH = 0xfd,
    OP_PUBKEY = 0xfe,

    OP_INVALIDOPCODE = 0xff,
};

/** The printed name of an opcode: "0", "-1", "1".."16", "OP_..."; "OP_UNKNOWN"
 *  for direct pushes, unassigned values and anything above 255. */
const char* GetOpName(opcodetype opcode);

/** The empty payee: no key id and no script id. All are equal. */
class CNoDestination
{
public:
    friend bool operator==(const CNoDestination&, const CNoDestination&) { return true; }
    friend bool operator<(const CNoDestination&, const CNoDestination&) { return false; }
};

/** A payee: no destination (the default), a key id or a script id. */
typedef boost::variant<CNoDestination, CKeyID, CScriptID> CPayDestination;

/** A script held as its bytes; serialized as a byte vector (compact-size length,
 *  then the bytes), read in pieces so that a forged length costs little memory.
 *  The builders append and return the script for chaining; the readers never
 *  throw and never read outside the bytes, whatever they hold. */
class CScript : public std::vector<unsigned char>
{
public:
    CScript() = default;
    CScript(const_iterator pbegin, const_iterator pend) : std::vector<unsigned char>(pbegin, pend) {}
    CScript(const unsigned char* pbegin, const unsigned char* pend) : std::vector<unsigned char>(pbegin, pend) {}
    explicit CScript(opcodetype b) { operator<<(b); }

    CScript& operator+=(const CScript& b)
    {
        insert(end(), b.begin(), b.end());
        return *this;
    }
    friend CScript operator+(const CScript& a, const CScript& b)
    {
        CScript ret = a;
        ret += b;
        return ret;
    }

    /** -1 and 1..16 as their one-byte opcodes; every other value, 0 included, as a
     *  data push of its script number (0 is the empty push 0x00). */
    CScript& push_int64(long long n);
    /** 1..16 as their opcodes; every other value as a data push of its script number. */
    CScript& push_uint64(unsigned long long n);

    CScript& operator<<(int n) { return push_int64(n); }
    CScript& operator<<(long n) { return push_int64(n); }
    CScript& operator<<(long long n) { return push_int64(n); }
    CScript& operator<<(unsigned int n) { return push_uint64(n); }
    CScript& operator<<(unsigned long n) { return push_uint64(n); }
    CScript& operator<<(unsigned long long n) { return push_uint64(n); }

    /** Appends the opcode byte. Throws runtime_error "CScript::operator<<() :
     *  invalid opcode" for a value outside 0..255. */
    CScript& operator<<(opcodetype opcode);
    /** Appends the bytes as one data push in the shortest length form; a single
     *  byte is always a push, never a small-number opcode. */
    CScript& operator<<(const std::vector<unsigned char>& b);
    CScript& operator<<(const CBigNum& b) { return operator<<(b.getvch()); }
    CScript& operator<<(const uint160& b) { return operator<<(std::vector<unsigned char>(b.begin(), b.end())); }
    CScript& operator<<(const uint256& b) { return operator<<(std::vector<unsigned char>(b.begin(), b.end())); }
    CScript& operator<<(const CPubKey& key);

    /** Reads the operation at pc: its opcode and, for 0x00..0x4e, its push data,
     *  and moves pc past both. The data is emptied and the opcode set to
     *  OP_INVALIDOPCODE first; false when nothing is left or a push's length bytes
     *  or data run past the end (pc then points somewhere inside that push). */
    bool ReadOp(const_iterator& pc, opcodetype& opcodeRet, std::vector<unsigned char>& vchRet) const;
    bool ReadOp(const_iterator& pc, opcodetype& opcodeRet) const;

    /** The items separated by single spaces: pushes as ValueString, cut to 10
     *  characters with fShort, other opcodes by name; a truncated push ends the
     *  text with "[error]". */
    std::string ToString(bool fShort = false) const;

    /** Exactly 23 bytes: OP_HASH160, a 20-byte push, OP_EQUAL. */
    bool IsPayToScriptHash() const;
    /** Every operation reads cleanly and none is above OP_16. */
    bool HasOnlyPushes() const;
    /** The script parses and no push could have been written in a shorter form. */
    bool HasCanonicalPushes() const;

    /** Signature operations up to the first unreadable byte: 1 per signature
     *  check, 20 per multisignature check, or with fAccurate the key count of an
     *  OP_1..OP_16 just before it. */
    unsigned int GetSigOpCount(bool fAccurate) const;
    /** For a pay-to-script-hash output, the accurate count of the redeem script
     *  that scriptSig pushes last (0 when scriptSig is not push-only or does not
     *  parse); for any other output its own accurate count. */
    unsigned int GetSigOpCount(const CScript& scriptSig) const;

    /** Removes every occurrence of b that starts at an operation boundary of the
     *  script as it shrinks; returns the number removed (0 for an empty b). */
    int FindAndDelete(const CScript& b);

    /** Replaces the script with the standard output script of dest (empty for no
     *  destination). */
    void SetDestination(const CPayDestination& dest);
    /** Replaces the script with nRequired-of-keys.size() OP_CHECKMULTISIG. Both
     *  counts must lie in 0..16, because they are written as small-number opcodes;
     *  otherwise the script is left empty and the result is false. */
    bool SetMultisig(int nRequired, const std::vector<CKey>& keys);

    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const
    {
        ::Serialize(s, static_cast<const std::vector<unsigned char>&>(*this), nType, nVersion);
    }
    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion)
    {
        ::Unserialize(s, static_cast<std::vector<unsigned char>&>(*this), nType, nVersion);
    }
};

/** OP_0 for 0, OP_1..OP_16 for 1..16; the caller keeps n within 0..16. */
opcodetype EncodeOP_N(int n);
/** 0 for OP_0, 1..16 for OP_1..OP_16; the caller passes only those opcodes. */
int DecodeOP_N(opcodetype opcode);

// ---------------------------------------------------------------------------
// Standard templates and destinations.

/** The name of a template type ("nonstandard", "pubkey", ...), null for a value
 *  that is none of them. */
const char* GetTxnOutputType(txnouttype t);

/** Matches scriptPubKey against the templates and returns its variable parts:
 *  [key], [key id], [script id] or [m] [key]... [n]. False, with typeRet
 *  nonstandard and no solutions, when no template matches; false with typeRet
 *  multisig when the counts of a multisignature script disagree. */
bool Solver(const CScript& scriptPubKey, txnouttype& typeRet, std::vector<valtype>& vSolutionsRet);

/** The number of items a signature script pushes to spend this template, -1
 *  when unknown. */
int ScriptSigArgsExpected(txnouttype t, const std::vector<valtype>& vSolutions);

/** A template the relay policy accepts; multisignature only up to 3 keys. */
bool IsStandard(const CScript& scriptPubKey);

/** The number of the public keys whose key id the store holds. */
unsigned int HaveKeys(const std::vector<valtype>& pubkeys, const CKeyStore& keystore);

/** The store can spend the output: it holds every key the template names (for
 *  pay-to-script-hash, the redeem script and what that needs). Watch-only
 *  scripts do not count. */
bool IsMine(const CKeyStore& keystore, const CScript& scriptPubKey);
/** The store holds the key or the redeem script the destination names. */
bool IsMine(const CKeyStore& keystore, const CPayDestination& dest);

/** The single payee of a pubkey, pubkeyhash or scripthash output; false, with
 *  addressRet unchanged, for anything else. */
bool ExtractDestination(const CScript& scriptPubKey, CPayDestination& addressRet);
/** Every payee of a standard output and the number of signatures it needs. */
bool ExtractDestinations(const CScript& scriptPubKey, txnouttype& typeRet, std::vector<CPayDestination>& addressRet,
                         int& nRequiredRet);
/** Appends to vKeys the ids of the store's keys that the script pays, following
 *  held redeem scripts; the vector is not cleared and may get duplicates. */
void ExtractAffectedKeys(const CKeyStore& keystore, const CScript& scriptPubKey, std::vector<CKeyID>& vKeys);

// ---------------------------------------------------------------------------
// Interpreter, signature hashing and the signature cache.

/** The interpreter's truth values and numbers: vchTrue (the byte 0x01) and
 *  vchFalse and vchZero (both empty) as stack items, bnZero and bnFalse (0) and
 *  bnOne and bnTrue (1) as numbers. Built during static initialisation and never
 *  changed, so any thread may read them; not for other static initialisers. */
extern const valtype vchFalse;
extern const valtype vchZero;
extern const valtype vchTrue;
extern const CBigNum bnZero;
extern const CBigNum bnOne;
extern const CBigNum bnFalse;
extern const CBigNum bnTrue;

/** The truth of a stack item: any non-zero byte, except a lone sign bit in the
 *  last byte (negative zero). */
bool CastToBool(const valtype& vch);
/** A stack item as a number. Throws runtime_error "CastToBigNum() : overflow"
 *  for more than 4 bytes; negative zero comes out as zero. */
CBigNum CastToBigNum(const valtype& vch);

/** Runs script on stack for input nIn of txTo. False on any rule violation; no
 *  exception leaves it, whatever the bytes. nHashType 0 lets each signature's
 *  last byte choose its hash type. */
bool EvalScript(std::vector<valtype>& stack, const CScript& script, const CTransaction& txTo, unsigned int nIn,
                int nHashType);

/** The hash a signature of input nIn commits to under nHashType. Never fails:
 *  an input or (for SINGLE) output index out of range logs and yields the value 1. */
uint256 SignatureHash(CScript scriptCode, const CTransaction& txTo, unsigned int nIn, int nHashType);

/** The strict DER form with a known hash-type byte that the interpreter demands
 *  of every signature operand; each refusal is logged with its reason. */
bool IsCanonicalSignature(const valtype& vchSig);
/** A 33-byte compressed or 65-byte uncompressed key by length and first byte;
 *  each refusal is logged with its reason. */
bool IsCanonicalPubKeyEncoding(const valtype& vchPubKey);

/** Verifies vchSig (with its hash-type byte) by vchPubKey for input nIn, through
 *  the process-wide signature cache. False for an empty signature, a hash type
 *  other than a non-zero nHashType, an unparsable key or a failed check. */
bool CheckSig(valtype vchSig, valtype vchPubKey, CScript scriptCode, const CTransaction& txTo, unsigned int nIn,
              int nHashType);

/** Triples (signature hash, signature without hash type, public key) already
 *  verified, bounded by -maxsigcachesize (default 50000; 0 or below keeps it
 *  empty) with random eviction. Thread-safe. */
class CSignatureCache
{
    typedef std::tuple<uint256, valtype, valtype> sigdata_type;
    std::set<sigdata_type> setValid;
    mutable CRecursiveLock cs_sigcache{"cs_sigcache"};

public:
    bool Get(const uint256& hash, const valtype& vchSig, const valtype& vchPubKey) const;
    void Set(const uint256& hash, const valtype& vchSig, const valtype& vchPubKey);
    size_t size() const;
};

// ---------------------------------------------------------------------------
// Signing, verification and combination of signature scripts.

/** Builds in scriptSigRet the signature script for scriptPubKey from the store's
 *  keys (for pay-to-script-hash, only the redeem script). False when the template
 *  is unknown or a key is missing; the partial script stays. */
bool Solver(const CKeyStore& keystore, const CScript& scriptPubKey, const uint256& hash, int nHashType,
            CScript& scriptSigRet, txnouttype& whichTypeRet);

/** Signs input nIn of txTo (which must exist) to spend fromPubKey and verifies the
 *  result. False when signing or verification fails; what was written stays. */
bool SignSignature(const CKeyStore& keystore, const CScript& fromPubKey, CTransaction& txTo, unsigned int nIn,
                   int nHashType = SIGHASH_ALL);
/** As above for the output of txFrom that input nIn spends; the input must
 *  reference an existing output of txFrom. */
bool SignSignature(const CKeyStore& keystore, const CTransaction& txFrom, CTransaction& txTo, unsigned int nIn,
                   int nHashType = SIGHASH_ALL);

/** What verifying one input can cost, known before its scripts run: the most
 *  signature checks (both scripts counted as GetSigOpCount(true) counts them, a
 *  multisig check at its key count, since no script loops, and a
 *  pay-to-script-hash output's redeem script as well), and the most bytes those
 *  checks hash together. */
struct CSigCheckCost {
    uint64_t nChecks = 0;
    uint64_t nHashedBytes = 0;

    CSigCheckCost& operator+=(const CSigCheckCost& other);
};
/** The cost of scriptSig spending scriptPubKey in a transaction whose
 *  serialization with every signature script emptied takes nBlankedTxBytes
 *  (at least 1): a check hashes that form with its own script in the input's
 *  place (SignatureHash). */
CSigCheckCost GetSigCheckCost(const CScript& scriptSig, const CScript& scriptPubKey, uint64_t nBlankedTxBytes);

/** Writes in scriptSigRet a signature script of the size SignSignature would
 *  write for scriptPubKey, with placeholder signatures of the longest form, from
 *  the store's public keys and redeem scripts alone: what a payment will cost
 *  before it is signed. False where SignSignature could not sign (an unknown
 *  template or key). */
bool ProduceSignaturePlaceholder(const CKeyStore& keystore, const CScript& scriptPubKey, CScript& scriptSigRet);

/** Runs scriptSig, then scriptPubKey on the stack it left, and for a
 *  pay-to-script-hash output the redeem script on a push-only scriptSig. True
 *  when the last run leaves a true top item. Never throws. */
bool VerifyScript(const CScript& scriptSig, const CScript& scriptPubKey, const CTransaction& txTo, unsigned int nIn,
                  int nHashType);
/** VerifyScript of input nIn (which must exist) against the output of txFrom it
 *  names; false when it names another transaction or a missing output. */
bool VerifySignature(const CTransaction& txFrom, const CTransaction& txTo, unsigned int nIn, int nHashType);
/** The same with hashFrom, txFrom's id (GetHash), computed by the caller: a
 *  transaction spent by many inputs is hashed once, not once per input. */
bool VerifySignature(const CTransaction& txFrom, const uint256& hashFrom, const CTransaction& txTo, unsigned int nIn,
                     int nHashType);

/** Merges two partial signature scripts for input nIn that spends scriptPubKey:
 *  multisignature scripts gain the valid signatures of both in key order,
 *  otherwise the fuller one is kept. Never fails. */
CScript CombineSignatures(CScript scriptPubKey, const CTransaction& txTo, unsigned int nIn, const CScript& scriptSig1,
                          const CScript& scriptSig2);

#endif // QUORVANE_SCRIPT_H
