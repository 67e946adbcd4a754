// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// Scripts: the byte form and its readers, the interpreter, the standard
// templates, and signing, verification and combination of inputs.

#include "script.h"

#include "keystore.h"
#include "main.h"
#include "util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns hex into a stack item. V("") is the empty item, which is how the tables below write false
// and zero.
valtype V(const std::string& strHex)
{
    return ParseHex(strHex);
}

// Builds a script from raw bytes without going through the push operators, so a test can hold
// forms those operators do not write. S("4c05"), for example, announces five data bytes and has
// none.
CScript S(const std::string& strHex)
{
    const valtype vch = ParseHex(strHex);
    return CScript(vch.data(), vch.data() + vch.size());
}

// Gives the script's bytes in hex, so a comparison covers the exact encoding and a mismatch prints
// readably.
std::string H(const CScript& script)
{
    return HexStr(script.begin(), script.end());
}

// Each opcode takes one byte, so n sets the script's size as well as the number of operations.
CScript Repeat(opcodetype opcode, int n)
{
    CScript script;
    for (int i = 0; i < n; i++) script << opcode;
    return script;
}

// Evaluations that reach no signature check need no particular transaction.
bool Eval(const CScript& script, std::vector<valtype>* pstack = nullptr)
{
    // Starts from an empty stack on each call, so no case sees items left by an earlier one.
    std::vector<valtype> stack;
    const CTransaction tx;
    const bool fResult = EvalScript(stack, script, tx, 0, 0);
    // The stack is copied out even when evaluation failed. A caller should look at the result
    // before comparing the items, as EvaluationResults does.
    if (pstack) *pstack = stack;
    return fResult;
}

// A transaction that spends output 0 of txFrom, which pays to scriptPubKey.
struct SpendFixture {
    CTransaction txFrom;
    CTransaction txTo;

    // Leaves txTo unsigned: input 0 names the output but its scriptSig stays empty until a test
    // signs it or fills it in.
    explicit SpendFixture(const CScript& scriptPubKey)
    {
        txFrom.vin.resize(1);
        txFrom.vout.push_back(CTxOut(5000, scriptPubKey));
        // The output must be in txFrom before this line, because the hash covers it. Changing
        // txFrom afterwards would leave prevout pointing at a hash that no longer matches, and
        // Verify would fail.
        txTo.vin.push_back(CTxIn(COutPoint(txFrom.GetHash(), 0)));
        // This output gives the signatures something to cover. It has the same index as the input,
        // which SIGHASH_SINGLE needs, and SignAndVerifyEachTemplate later changes its value to
        // break signatures.
        txTo.vout.push_back(CTxOut(4000, CScript() << OP_1));
    }
    // The last argument, hash type 0, accepts whichever type the signature carries.
    // SignAndVerifyEachTemplate passes here with three types, while VerifyScript with a differing
    // nonzero type fails.
    bool Verify() const { return VerifySignature(txFrom, txTo, 0, 0); }
};

// The key is new on each run, so tests compare with values derived from it and not with fixed
// bytes. A compressed public key has 33 bytes, an uncompressed one 65.
CKey NewKey(bool fCompressed)
{
    CKey key;
    key.MakeNewKey(fCompressed);
    return key;
}

valtype PubKey(const CKey& key)
{
    return key.GetPubKey().Raw();
}

} // namespace

// ---------------------------------------------------------------------------
// Byte form.

TEST(ScriptTest, PushAndNumberEncodings)
{
    // strPrefix is the expected opcode with its length bytes. Sizes up to 75 are their own opcode;
    // 76 needs 4c and one length byte, 256 needs 4d and two, 65536 needs 4e and four. Lengths are
    // little-endian, so 256 is written 0001.
    struct {
        size_t nSize;
        std::string strPrefix;
    } const pushes[] = {{0, "00"}, {1, "01"}, {75, "4b"}, {76, "4c4c"}, {255, "4cff"}, {256, "4d0001"}, {65535, "4dffff"}, {65536, "4e00000100"}};
    for (const auto& c : pushes) {
        CScript script;
        script << valtype(c.nSize, 0xaa);
        // Two hex digits make one byte, so for 256 the expected size is 3 + 256 = 259. The
        // assertion stops the test before the next line would form an iterator past the end of a
        // script that is too short.
        ASSERT_EQ(script.size(), c.strPrefix.size() / 2 + c.nSize) << c.nSize;
        EXPECT_EQ(HexStr(script.begin(), script.begin() + c.strPrefix.size() / 2), c.strPrefix) << c.nSize;
    }
    // A single byte is always a push, never a small-number opcode.
    EXPECT_EQ(H(CScript() << V("05")), "0105");

    // -1, 0 and 1 to 16 have one-byte opcodes. Other values are pushed little-endian with the sign
    // in the top bit of the last byte. 128 is 80 in hex, which alone would read as negative zero,
    // so it gains a 00 byte; -128 becomes 8080, and -256 becomes 0081.
    struct {
        long long n;
        std::string strScript;
    } const numbers[] = {{0, "00"}, {-1, "4f"}, {1, "51"}, {16, "60"}, {17, "0111"}, {-2, "0182"}, {127, "017f"}, {128, "028000"}, {-128, "028080"}, {255, "02ff00"}, {256, "020001"}, {-256, "020081"}};
    for (const auto& c : numbers) EXPECT_EQ(H(CScript().push_int64(c.n)), c.strScript) << c.n;
    EXPECT_EQ(H(CScript().push_uint64(0)), "00");
    EXPECT_EQ(H(CScript().push_uint64(16)), "60");
    // Four ff bytes would read as a negative number because the top bit is set, so an unsigned
    // value of this size takes a fifth byte of 00.
    EXPECT_EQ(H(CScript().push_uint64(0xffffffffULL)), "05ffffffff00");
    // The int 3 becomes the opcode 53, but a CBigNum is written as data: -1 comes out as the push
    // 0181 and not as the opcode 4f that push_int64 chooses.
    EXPECT_EQ(H(CScript() << OP_DUP << 3 << CBigNum(-1)), "76530181");

    // An opcode occupies one byte, so 256 cannot be written and is refused instead of being cut to
    // 00.
    EXPECT_THROW(CScript() << static_cast<opcodetype>(256), std::runtime_error);
    // Joining scripts joins bytes, not operations. The first script ends in a push that lacks its
    // byte, so ac becomes its data and is no longer OP_CHECKSIG.
    EXPECT_EQ(H(S("01") + S("ac")), "01ac");
}

TEST(ScriptTest, TextForm)
{
    const std::string strId = "00112233445566778899aabbccddeeff00112233";
    // Pushes of up to four bytes print as signed decimal numbers and longer ones as hex, which
    // fShort cuts to ten digits: 010203040506 becomes 0102030405. The pushed byte 81 and the
    // opcode 4f both print as -1, so the text does not determine the bytes. A push that runs past
    // the end prints [error] and ends the text.
    struct {
        std::string strScript;
        bool fShort;
        std::string strText;
    } const cases[] = {
        {"76a914" + strId + "88ac", false, "OP_DUP OP_HASH160 " + strId + " OP_EQUALVERIFY OP_CHECKSIG"},
        {"0181", false, "-1"},
        {"04ffffff7f", false, "2147483647"},
        {"050102030405", false, "0102030405"},
        {"06010203040506", true, "0102030405"},
        {"00", false, "0"},
        {"4f5060", false, "-1 OP_RESERVED 16"},
        {"4c0501", false, "[error]"},
        {"764c", false, "OP_DUP [error]"},
        {"ba", false, "OP_UNKNOWN"},
        {"fafbfcfdfeff", false, "OP_UNKNOWN OP_UNKNOWN OP_UNKNOWN OP_PUBKEYHASH OP_PUBKEY OP_INVALIDOPCODE"},
        {"61626a7e8287b0b9", false, "OP_NOP OP_VER OP_RETURN OP_CAT OP_SIZE OP_EQUAL OP_NOP1 OP_NOP10"},
        {"a5a6abafb1", false, "OP_WITHIN OP_RIPEMD160 OP_CODESEPARATOR OP_CHECKMULTISIGVERIFY OP_NOP2"},
    };
    for (const auto& c : cases) EXPECT_EQ(S(c.strScript).ToString(c.fShort), c.strText) << c.strScript;

    EXPECT_STREQ(GetOpName(OP_0), "0");
    EXPECT_STREQ(GetOpName(OP_1NEGATE), "-1");
    EXPECT_STREQ(GetOpName(OP_PUSHDATA4), "OP_PUSHDATA4");
    // Direct pushes, whose opcode is the length itself, have no name of their own. The next value
    // does not fit in a byte and gets the same answer.
    EXPECT_STREQ(GetOpName(static_cast<opcodetype>(0x01)), "OP_UNKNOWN");
    EXPECT_STREQ(GetOpName(static_cast<opcodetype>(0x100)), "OP_UNKNOWN");
}

TEST(ScriptTest, ParserAndQueries)
{
    // Truncated length bytes or data fail; a complete push moves past its data.
    for (const char* psz : {"", "4c", "4d01", "4e010000", "4c0201", "4d0100", "02aa"}) {
        const CScript script = S(psz);
        CScript::const_iterator pc = script.begin();
        opcodetype opcode;
        valtype vch;
        EXPECT_FALSE(script.ReadOp(pc, opcode, vch)) << psz;
        // opcode was left uninitialised above, so this shows that a failed read writes it too,
        // even for the empty script.
        EXPECT_EQ(opcode, OP_INVALIDOPCODE);
        EXPECT_TRUE(vch.empty());
    }
    // The length 0200 is little-endian for 2, so aabb is data and 76 is the next operation.
    const CScript pushes = S("4d0200aabb76");
    CScript::const_iterator pc = pushes.begin();
    opcodetype opcode;
    valtype vch;
    ASSERT_TRUE(pushes.ReadOp(pc, opcode, vch));
    EXPECT_EQ(opcode, OP_PUSHDATA2);
    EXPECT_EQ(vch, V("aabb"));
    ASSERT_TRUE(pushes.ReadOp(pc, opcode, vch));
    EXPECT_EQ(opcode, OP_DUP);
    // vch still held aabb from the push before, so ReadOp must clear it for an opcode that carries
    // no data.
    EXPECT_TRUE(vch.empty());
    EXPECT_TRUE(pc == pushes.end());

    // Forty hex digits make the 20 bytes of a hash. The pattern is exact: a9, 14, 20 bytes and 87,
    // 23 bytes together. The refused scripts have a trailing byte, an extra byte before a correct
    // last opcode, and a wrong last opcode at the correct length.
    const std::string strId(40, '1');
    EXPECT_TRUE(S("a914" + strId + "87").IsPayToScriptHash());
    EXPECT_FALSE(S("a914" + strId + "8700").IsPayToScriptHash());
    EXPECT_FALSE(S("a914" + strId + "0087").IsPayToScriptHash());
    EXPECT_FALSE(S("a914" + strId + "88").IsPayToScriptHash());

    // The two answers are independent: 61 is no push but breaks no push rule, and 0105 is a push
    // but should have been the opcode 55. Canonical means the shortest form, so 75 bytes behind 4c
    // are refused and 76 are accepted, and 255 bytes behind 4d are refused. OP_RESERVED (50)
    // counts as a push. A truncated 4c fails both.
    struct {
        std::string strScript;
        bool fPushOnly;
        bool fCanonical;
    } const cases[] = {
        {"", true, true},           {"00514f5060", true, true}, {"0105", true, false},  {"0110", true, false},
        {"0111", true, true},       {"0181", true, true},       {"4c01ff", true, false}, {"4c4b" + std::string(150, 'a'), true, false},
        {"4c4c" + std::string(152, 'a'), true, true}, {"4dff00" + std::string(510, 'a'), true, false},
        {"4e0000000000", true, false}, {"61", false, true},     {"0105ac", false, false}, {"4c", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(S(c.strScript).HasOnlyPushes(), c.fPushOnly) << c.strScript;
        EXPECT_EQ(S(c.strScript).HasCanonicalPushes(), c.fCanonical) << c.strScript;
    }
}

TEST(ScriptTest, SignatureOperationCounts)
{
    // The bytes only need the length of a key, since counting verifies nothing.
    const valtype key(33, 0x02);
    const CScript multisig = CScript() << OP_2 << key << key << key << OP_3 << OP_CHECKMULTISIG;
    // With true, the count is taken from the small-number opcode before OP_CHECKMULTISIG, here
    // OP_3. With false, the operation is charged a flat 20 whatever precedes it.
    EXPECT_EQ(multisig.GetSigOpCount(true), 3u);
    EXPECT_EQ(multisig.GetSigOpCount(false), 20u);
    // OP_0 is not one of OP_1 to OP_16, so the exact mode falls back to 20, as it does in the next
    // line where nothing precedes the operation.
    EXPECT_EQ(S("00ae").GetSigOpCount(true), 20u);
    EXPECT_EQ(S("ae").GetSigOpCount(true), 20u);
    // OP_CHECKSIG and OP_CHECKSIGVERIFY count 1 each and OP_CHECKMULTISIGVERIFY counts 20, which
    // makes 22.
    EXPECT_EQ(S("acadaf").GetSigOpCount(false), 22u);
    EXPECT_EQ(S("ac4c").GetSigOpCount(false), 1u); // stops at the truncated push

    // Counted in the redeem script that a push-only scriptSig pushes last.
    const CScript redeem = CScript() << OP_1 << key << OP_1 << OP_CHECKMULTISIG;
    CScript p2sh;
    p2sh.SetDestination(CScriptID(Sha256Ripemd160(redeem.begin(), redeem.end())));
    // The redeem script is a 1-of-1 and is counted in the exact mode, so the answer is 1 and not
    // 20.
    EXPECT_EQ(p2sh.GetSigOpCount(CScript() << OP_0 << valtype(71, 0x30) << redeem), 1u);
    EXPECT_EQ(p2sh.GetSigOpCount(CScript() << OP_NOP << redeem), 0u);
    // The last push is now OP_1, so the redeem script below it is not looked at.
    EXPECT_EQ(p2sh.GetSigOpCount(CScript() << redeem << OP_1), 0u);
    EXPECT_EQ(p2sh.GetSigOpCount(S("4c")), 0u);
    // multisig is not pay-to-script-hash, so the scriptSig is ignored, its non-push opcode
    // included, and the script's own operations are counted exactly.
    EXPECT_EQ(multisig.GetSigOpCount(CScript() << OP_NOP), 3u);
}

TEST(ScriptTest, FindAndDeleteOnlyAtOperationBoundaries)
{
    // strAfter is the script left after removal, and nFound is the number of removals. In 0201aa
    // the pattern bytes are the data of a two-byte push, so they do not match. An empty pattern
    // removes nothing and returns 0.
    struct {
        std::string strScript, strPattern, strAfter;
        int nFound;
    } const cases[] = {
        {"01aa01aa51", "01aa", "51", 2},
        {"0201aa", "01aa", "0201aa", 0},
        {"01aa01aa", "", "01aa01aa", 0},
        {"5101aa4c", "01aa", "514c", 1},         // a truncated tail stays
        {"0102aa0102", "0102", "aa", 2},         // the shrunken script is searched again
        {"ab76abab88", "ab", "7688", 3},
        {"00ac00", "00", "ac", 2},
    };
    for (const auto& c : cases) {
        // FindAndDelete edits the script in place, so each case works on its own copy.
        CScript script = S(c.strScript);
        EXPECT_EQ(script.FindAndDelete(S(c.strPattern)), c.nFound) << c.strScript;
        EXPECT_EQ(H(script), c.strAfter) << c.strScript;
    }
}

// ---------------------------------------------------------------------------
// Interpreter.

TEST(ScriptTest, CastsOfStackItems)
{
    // The byte 80 is harmless only in last place, where it is the sign of a negative zero. In 8000
    // it comes first and is part of the magnitude, so the value is 128 and the item is true.
    for (const char* psz : {"", "00", "0000", "80", "000080"}) EXPECT_FALSE(CastToBool(V(psz))) << psz;
    for (const char* psz : {"01", "0001", "8000", "0080ff", "81"}) EXPECT_TRUE(CastToBool(V(psz))) << psz;

    // Negative zero becomes plain zero when converted, so it is written back as the empty item.
    EXPECT_EQ(CastToBigNum(V("80")).getvch(), valtype());
    // A longer form than needed is accepted as an operand.
    EXPECT_EQ(CastToBigNum(V("0100")), CBigNum(1));
    // The top bit of the last byte is the sign, which leaves the magnitude 7fffffff.
    EXPECT_EQ(CastToBigNum(V("ffffffff")), CBigNum(-2147483647));
    // The limit concerns the length and not the value: five bytes are refused even though they
    // spell zero.
    EXPECT_THROW(CastToBigNum(V("0000000000")), std::runtime_error);
}

// The shared truth values are the script-number forms of 1 and 0, and they are
// what the boolean opcodes push.
TEST(ScriptTest, TruthConstants)
{
    EXPECT_EQ(vchTrue, V("01"));
    EXPECT_TRUE(vchFalse.empty());
    EXPECT_TRUE(vchZero.empty());
    // Checks both directions, because the interpreter moves between the two forms: the number must
    // serialise to the shared item, and the item must convert back to the number.
    for (const CBigNum* pbn : {&bnTrue, &bnOne}) {
        EXPECT_EQ(pbn->getvch(), vchTrue);
        EXPECT_EQ(CastToBigNum(vchTrue), *pbn);
    }
    for (const CBigNum* pbn : {&bnFalse, &bnZero}) {
        EXPECT_EQ(pbn->getvch(), vchFalse);
        EXPECT_EQ(CastToBigNum(vchFalse), *pbn);
    }

    std::vector<valtype> stack;
    ASSERT_TRUE(Eval(CScript() << OP_1 << OP_1 << OP_EQUAL << OP_1 << OP_2 << OP_EQUAL, &stack));
    EXPECT_EQ(stack, std::vector<valtype>({vchTrue, vchFalse}));
}

// Each limit is tried at its last accepted value and one step beyond, so a changed comparison or
// constant shows up here.
TEST(ScriptTest, EvaluationLimits)
{
    // 19 pushes of 520 bytes and one of 62 bytes: exactly 10,000 bytes.
    CScript big;
    // A 520-byte push needs three bytes in front, so 19 of them take 19 * 523 = 9937 bytes. The
    // 62-byte push takes 63 more, which gives 10,000.
    for (int i = 0; i < 19; i++) big << valtype(520, 1);
    big << valtype(62, 1);
    ASSERT_EQ(big.size(), 10000u);
    CScript tooBig = big;
    tooBig << OP_1;

    // OP_IF and OP_ENDIF bring the 199 to the limit of 201. The small numbers and OP_RESERVED are
    // not counted, or the script would fail. OP_RESERVED sits in the skipped branch because
    // executing it fails.
    CScript counted = Repeat(OP_NOP, 199);
    counted << OP_0 << OP_IF << OP_RESERVED << OP_ENDIF << OP_1 << OP_1NEGATE;

    // Moving one item leaves 999 on the main stack and 1 on the other. The total is still 1,000,
    // so one more push exceeds the limit.
    CScript fullAlt = Repeat(OP_1, 1000);
    fullAlt << OP_TOALTSTACK;

    const valtype key(33, 0x02);
    // The first OP_0 is the extra item that OP_CHECKMULTISIG removes, and the second is a
    // signature count of zero. No key is tried, so the made-up keys do not matter.
    CScript twentyKeys = CScript() << OP_0 << OP_0;
    for (int i = 0; i < 20; i++) twentyKeys << key;
    // The keys count as operations along with OP_CHECKMULTISIG itself, 21 in sum. After 180 others
    // that is 201 and passes; after 181 it is 202 and fails.
    twentyKeys << 20 << OP_CHECKMULTISIG;
    CScript twentyOneKeys = CScript() << OP_0 << OP_0;
    for (int i = 0; i < 21; i++) twentyOneKeys << key;
    twentyOneKeys << 21 << OP_CHECKMULTISIG;

    // The size of a push is checked before asking whether its branch runs, so the skipped 521-byte
    // push fails as well.
    struct {
        const char* name;
        CScript script;
        bool fResult;
    } const cases[] = {
        {"10,000 bytes", big, true},
        {"10,001 bytes", tooBig, false},
        {"520-byte push", CScript() << valtype(520, 1), true},
        {"521-byte push", CScript() << valtype(521, 1), false},
        {"521-byte push not executed", CScript() << OP_0 << OP_IF << valtype(521, 1) << OP_ENDIF, false},
        {"201 counted opcodes", Repeat(OP_NOP, 201), true},
        {"202 counted opcodes", Repeat(OP_NOP, 202), false},
        {"small numbers are not counted", counted, true},
        {"1,000 items", Repeat(OP_1, 1000), true},
        {"1,001 items", Repeat(OP_1, 1001), false},
        {"alt stack counts", fullAlt, true},
        {"alt stack counts, one more", fullAlt + (CScript() << OP_1), false},
        {"20 keys", twentyKeys, true},
        {"20 keys after 180 counted", Repeat(OP_NOP, 180) + twentyKeys, true},
        {"20 keys after 181 counted", Repeat(OP_NOP, 181) + twentyKeys, false},
        {"21 keys", twentyOneKeys, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.script), c.fResult) << c.name;
}

TEST(ScriptTest, EvaluationResults)
{
    const valtype vchEmptySha256 = V("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The sum is 4294967294, which needs the five bytes feffffff00. Arithmetic may produce such a
    // result and OP_EQUAL may compare it as bytes, but it is too long to be an operand again.
    const CScript twoMax = CScript() << V("ffffff7f") << V("ffffff7f") << OP_ADD;
    // The expected items are listed from the bottom of the stack to the top. In a skipped branch a
    // nested OP_IF takes nothing from the stack, and its OP_ELSE does not switch execution on.
    struct {
        const char* name;
        // Opcodes fail in two ways. Disabled ones such as OP_CAT, and OP_VERIF and OP_VERNOTIF,
        // end the script even in a skipped branch. OP_RETURN, OP_RESERVED and the unknown 0xba
        // fail when executed and are passed over otherwise. OP_WITHIN includes its lower bound and
        // excludes the upper: for 2 and 5, 3 is inside and 5 is not.
        CScript script;
        // Says whether the script ran to its end, not whether it left true. OP_CHECKSIG with an
        // empty signature pushes false and evaluation still succeeds; its VERIFY form turns the
        // same outcome into a failure.
        bool fResult;
        std::vector<valtype> stack; // checked when the result is true
    } const cases[] = {
        {"empty script", CScript(), true, {}},
        // Branches.
        {"disabled opcode not executed", CScript() << OP_0 << OP_IF << OP_CAT << OP_ENDIF, false, {}},
        {"failing opcodes not executed", CScript() << OP_0 << OP_IF << OP_RETURN << OP_VER << OP_RESERVED << static_cast<opcodetype>(0xba) << OP_ENDIF, true, {}},
        {"OP_VERIF not executed", CScript() << OP_0 << OP_IF << OP_VERIF << OP_ENDIF, false, {}},
        {"OP_VERNOTIF not executed", CScript() << OP_0 << OP_IF << OP_VERNOTIF << OP_ENDIF, false, {}},
        {"OP_IF without OP_ENDIF", CScript() << OP_1 << OP_IF, false, {}},
        {"OP_ELSE alone", CScript() << OP_ELSE, false, {}},
        {"OP_ENDIF alone", CScript() << OP_ENDIF, false, {}},
        {"OP_IF on an empty stack", CScript() << OP_IF << OP_ENDIF, false, {}},
        {"negative zero is false", CScript() << V("80") << OP_IF << OP_2 << OP_ELSE << OP_3 << OP_ENDIF, true, {V("03")}},
        {"0x00 0x01 is true", CScript() << V("0001") << OP_IF << OP_2 << OP_ELSE << OP_3 << OP_ENDIF, true, {V("02")}},
        {"OP_NOTIF and nesting", CScript() << OP_0 << OP_NOTIF << OP_0 << OP_IF << OP_4 << OP_ELSE << OP_5 << OP_ENDIF << OP_ENDIF, true, {V("05")}},
        {"not-executed OP_IF pushes false", CScript() << OP_0 << OP_IF << OP_IF << OP_ELSE << OP_6 << OP_ENDIF << OP_ENDIF, true, {}},
        {"executed OP_RETURN", CScript() << OP_1 << OP_RETURN, false, {}},
        {"executed OP_RESERVED", CScript() << OP_RESERVED, false, {}},
        {"executed unknown opcode", CScript() << static_cast<opcodetype>(0xba), false, {}},
        {"executed OP_PUBKEY", CScript() << OP_PUBKEY, false, {}},
        {"OP_VERIFY true", CScript() << OP_1 << OP_VERIFY, true, {}},
        {"OP_VERIFY false", CScript() << OP_0 << OP_VERIFY, false, {}},
        {"expansion opcodes", CScript() << OP_NOP1 << OP_NOP10 << OP_NOP, true, {}},
        // Arithmetic.
        {"OP_1ADD of 5 bytes", CScript() << V("0000000001") << OP_1ADD, false, {}},
        {"5-byte sum compares", twoMax + (CScript() << V("feffffff00") << OP_EQUAL), true, {V("01")}},
        {"5-byte sum refused as operand", twoMax + (CScript() << OP_1ADD), false, {}},
        {"OP_NOT of empty", CScript() << OP_0 << OP_NOT, true, {V("01")}},
        {"OP_NOT of negative zero", CScript() << V("80") << OP_NOT, true, {V("01")}},
        {"OP_SUB", CScript() << OP_2 << OP_3 << OP_SUB << OP_3 << OP_2 << OP_SUB, true, {V("81"), V("01")}},
        {"OP_NEGATE, OP_ABS", CScript() << OP_0 << OP_NEGATE << OP_1NEGATE << OP_ABS << OP_5 << OP_NEGATE, true, {V(""), V("01"), V("85")}},
        {"OP_1SUB, OP_0NOTEQUAL", CScript() << OP_1 << OP_1SUB << OP_7 << OP_0NOTEQUAL, true, {V(""), V("01")}},
        {"OP_MIN, OP_MAX", CScript() << OP_2 << OP_5 << OP_MIN << OP_2 << OP_5 << OP_MAX, true, {V("02"), V("05")}},
        {"OP_BOOLAND, OP_BOOLOR", CScript() << OP_0 << OP_3 << OP_BOOLAND << OP_0 << OP_3 << OP_BOOLOR, true, {V(""), V("01")}},
        {"comparisons", CScript() << OP_2 << OP_3 << OP_LESSTHAN << OP_2 << OP_3 << OP_GREATERTHAN << OP_3 << OP_3 << OP_LESSTHANOREQUAL << OP_2 << OP_3 << OP_GREATERTHANOREQUAL << OP_2 << OP_3 << OP_NUMNOTEQUAL, true, {V("01"), V(""), V("01"), V(""), V("01")}},
        {"OP_NUMEQUAL of 01 and 0100", CScript() << V("01") << V("0100") << OP_NUMEQUAL, true, {V("01")}},
        {"OP_NUMEQUALVERIFY false", CScript() << OP_1 << OP_2 << OP_NUMEQUALVERIFY, false, {}},
        {"OP_WITHIN", CScript() << OP_3 << OP_2 << OP_5 << OP_WITHIN << OP_5 << OP_2 << OP_5 << OP_WITHIN, true, {V("01"), V("")}},
        {"disabled OP_MUL", CScript() << OP_2 << OP_3 << OP_MUL, false, {}},
        {"disabled OP_2MUL", CScript() << OP_2 << OP_2MUL, false, {}},
        // Stack operations.
        {"OP_PICK at the stack size", CScript() << OP_5 << OP_6 << OP_2 << OP_PICK, false, {}},
        {"OP_PICK 0", CScript() << OP_5 << OP_6 << OP_0 << OP_PICK, true, {V("05"), V("06"), V("06")}},
        {"OP_PICK negative", CScript() << OP_5 << OP_6 << OP_1NEGATE << OP_PICK, false, {}},
        {"OP_ROLL 2", CScript() << OP_5 << OP_6 << OP_7 << OP_2 << OP_ROLL, true, {V("06"), V("07"), V("05")}},
        {"OP_ROT, OP_SWAP", CScript() << OP_1 << OP_2 << OP_3 << OP_ROT << OP_SWAP, true, {V("02"), V("01"), V("03")}},
        {"OP_2ROT", CScript() << OP_1 << OP_2 << OP_3 << OP_4 << OP_5 << OP_6 << OP_2ROT, true, {V("03"), V("04"), V("05"), V("06"), V("01"), V("02")}},
        {"OP_2SWAP", CScript() << OP_1 << OP_2 << OP_3 << OP_4 << OP_2SWAP, true, {V("03"), V("04"), V("01"), V("02")}},
        {"OP_2OVER", CScript() << OP_1 << OP_2 << OP_3 << OP_4 << OP_2OVER, true, {V("01"), V("02"), V("03"), V("04"), V("01"), V("02")}},
        {"OP_3DUP, OP_2DROP", CScript() << OP_1 << OP_2 << OP_3 << OP_3DUP << OP_2DROP, true, {V("01"), V("02"), V("03"), V("01")}},
        {"OP_2DUP, OP_NIP", CScript() << OP_1 << OP_2 << OP_2DUP << OP_NIP, true, {V("01"), V("02"), V("02")}},
        {"OP_TUCK, OP_OVER", CScript() << OP_1 << OP_2 << OP_TUCK << OP_OVER, true, {V("02"), V("01"), V("02"), V("01")}},
        {"OP_IFDUP", CScript() << OP_0 << OP_IFDUP << OP_1 << OP_IFDUP, true, {V(""), V("01"), V("01")}},
        {"OP_DEPTH, OP_SIZE", CScript() << valtype(200, 1) << OP_DEPTH << OP_DROP << OP_SIZE << OP_NIP, true, {V("c800")}},
        {"alt stack", CScript() << OP_1 << OP_2 << OP_TOALTSTACK << OP_3 << OP_FROMALTSTACK, true, {V("01"), V("03"), V("02")}},
        {"OP_FROMALTSTACK empty", CScript() << OP_1 << OP_FROMALTSTACK, false, {}},
        {"OP_DROP on empty stack", CScript() << OP_DROP, false, {}},
        {"OP_2ROT short", CScript() << OP_1 << OP_2 << OP_3 << OP_4 << OP_5 << OP_2ROT, false, {}},
        {"OP_EQUALVERIFY", CScript() << OP_1 << OP_1 << OP_EQUALVERIFY, true, {}},
        {"OP_EQUALVERIFY false", CScript() << OP_1 << OP_2 << OP_EQUALVERIFY, false, {}},
        // Digests of the empty item.
        {"OP_SHA256", CScript() << OP_0 << OP_SHA256, true, {vchEmptySha256}},
        {"OP_RIPEMD160", CScript() << OP_0 << OP_RIPEMD160, true, {V("9c1185a5c5e9fc54612808977ee8f548b2258d31")}},
        {"OP_SHA1", CScript() << OP_0 << OP_SHA1, true, {V("da39a3ee5e6b4b0d3255bfef95601890afd80709")}},
        {"OP_HASH160", CScript() << OP_0 << OP_HASH160, true, {V("b472a266d0bd89c13706a4132ccfb16f7c3b9fcb")}},
        {"OP_HASH256", CScript() << OP_0 << OP_HASH256, true, {V("5df6e0e2761359d30a8275058e299fcc0381534545f55cf43e41983f5d4c9456")}},
        // Signature checks that never reach a key.
        {"0-of-0 multisig", CScript() << OP_0 << OP_0 << OP_0 << OP_CHECKMULTISIG, true, {V("01")}},
        {"multisig without the extra item", CScript() << OP_0 << OP_0 << OP_CHECKMULTISIG, false, {}},
        {"multisig with more signatures than keys", CScript() << OP_0 << OP_0 << OP_0 << OP_1 << OP_0 << OP_CHECKMULTISIG, false, {}},
        {"empty signature", CScript() << OP_0 << valtype(33, 0x02) << OP_CHECKSIG, true, {V("")}},
        {"empty signature, verify", CScript() << OP_0 << valtype(33, 0x02) << OP_CHECKSIGVERIFY, false, {}},
        {"33-byte key starting 04", CScript() << V("300602010102010101") << valtype(33, 0x04) << OP_CHECKSIG, true, {V("")}},
        {"OP_CHECKSIG short stack", CScript() << OP_1 << OP_CHECKSIG, false, {}},
        {"truncated push", S("4c05"), false, {}},
    };
    for (const auto& c : cases) {
        std::vector<valtype> stack;
        EXPECT_EQ(Eval(c.script, &stack), c.fResult) << c.name;
        // A failed script may stop halfway with items still on the stack, so its contents are not
        // part of what is checked.
        if (c.fResult) {
            EXPECT_EQ(stack, c.stack) << c.name;
        }
    }
}

// ---------------------------------------------------------------------------
// Templates and destinations.

TEST(ScriptTest, TemplateMatching)
{
    // The accepted key pushes run from 33 to 120 bytes, and the cases below try 32 and 121 as
    // well. Matching looks at the length of a push and not at its content, so filler bytes are
    // enough.
    const valtype key33(33, 0x02), key120(120, 0x04), id(20, 0x11);
    struct {
        const char* name;
        CScript script;
        // Kept apart from type because a script can fit the multisig shape and still be refused.
        // For 3-of-2, Solver returns false but reports TX_MULTISIG and the four items it
        // collected.
        bool fSolved;
        txnouttype type;
        // Multisig yields the required count, the keys and the key count, so 2-of-3 gives 1 + 3 +
        // 1 = 5. The other templates yield their single key or hash.
        size_t nSolutions;
        // Stricter than fSolved: 2-of-4 is solved but not standard, while 2-of-3 is both.
        bool fStandard;
    } const cases[] = {
        {"pubkey 33", CScript() << key33 << OP_CHECKSIG, true, TX_PUBKEY, 1, true},
        {"pubkey 120", CScript() << key120 << OP_CHECKSIG, true, TX_PUBKEY, 1, true},
        {"pubkey 32", CScript() << valtype(32, 2) << OP_CHECKSIG, false, TX_NONSTANDARD, 0, false},
        {"pubkey 121", CScript() << valtype(121, 2) << OP_CHECKSIG, false, TX_NONSTANDARD, 0, false},
        {"pubkeyhash", CScript() << OP_DUP << OP_HASH160 << id << OP_EQUALVERIFY << OP_CHECKSIG, true, TX_PUBKEYHASH, 1, true},
        {"pubkeyhash, long push form", S("76a94c14" + HexStr(id) + "88ac"), true, TX_PUBKEYHASH, 1, true},
        {"pubkeyhash, 19 bytes", CScript() << OP_DUP << OP_HASH160 << valtype(19, 1) << OP_EQUALVERIFY << OP_CHECKSIG, false, TX_NONSTANDARD, 0, false},
        {"scripthash, any 20 bytes", S("a914" + std::string(40, 'f') + "87"), true, TX_SCRIPTHASH, 1, true},
        {"scripthash plus a byte", S("a914" + std::string(40, 'f') + "8700"), false, TX_NONSTANDARD, 0, false},
        {"2-of-3", CScript() << OP_2 << key33 << key33 << key33 << OP_3 << OP_CHECKMULTISIG, true, TX_MULTISIG, 5, true},
        {"1-of-1", CScript() << OP_1 << key33 << OP_1 << OP_CHECKMULTISIG, true, TX_MULTISIG, 3, true},
        {"2-of-4", CScript() << OP_2 << key33 << key33 << key33 << key33 << OP_4 << OP_CHECKMULTISIG, true, TX_MULTISIG, 6, false},
        {"3-of-2", CScript() << OP_3 << key33 << key33 << OP_2 << OP_CHECKMULTISIG, false, TX_MULTISIG, 4, false},
        {"0-of-1", CScript() << OP_0 << key33 << OP_1 << OP_CHECKMULTISIG, false, TX_MULTISIG, 3, false},
        {"count disagrees", CScript() << OP_1 << key33 << key33 << OP_3 << OP_CHECKMULTISIG, false, TX_MULTISIG, 4, false},
        {"multisig truncated", CScript() << OP_1 << key33 << OP_1 << OP_CHECKMULTISIG << OP_PUSHDATA1, false, TX_NONSTANDARD, 0, false},
        {"run to the end", CScript() << OP_1 << key33 << key33, false, TX_NONSTANDARD, 0, false},
        {"empty", CScript(), false, TX_NONSTANDARD, 0, false},
        {"placeholder in a script", CScript() << OP_PUBKEY << OP_CHECKSIG, false, TX_NONSTANDARD, 0, false},
    };
    for (const auto& c : cases) {
        // Starts at a value that a failed match must overwrite, so the check on type shows that
        // Solver sets TX_NONSTANDARD itself.
        txnouttype type = TX_PUBKEY;
        std::vector<valtype> vSolutions;
        EXPECT_EQ(Solver(c.script, type, vSolutions), c.fSolved) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(vSolutions.size(), c.nSolutions) << c.name;
        EXPECT_EQ(IsStandard(c.script), c.fStandard) << c.name;
    }

    txnouttype type;
    std::vector<valtype> vSolutions;
    ASSERT_TRUE(Solver(CScript() << OP_2 << key33 << key120 << key33 << OP_3 << OP_CHECKMULTISIG, type, vSolutions));
    // The counts come back as one-byte numbers, 02 and 03, and not as the opcodes 52 and 53. The
    // keys keep their order in the script.
    EXPECT_EQ(vSolutions, (std::vector<valtype>{V("02"), key33, key120, key33, V("03")}));
    // Two signatures and the extra item that OP_CHECKMULTISIG removes. Without solutions there is
    // no required count to read, hence the -1 in the next line.
    EXPECT_EQ(ScriptSigArgsExpected(TX_MULTISIG, vSolutions), 3);
    EXPECT_EQ(ScriptSigArgsExpected(TX_MULTISIG, {}), -1);
    EXPECT_EQ(ScriptSigArgsExpected(TX_PUBKEYHASH, {}), 2);
    EXPECT_EQ(ScriptSigArgsExpected(TX_NONSTANDARD, {}), -1);

    EXPECT_STREQ(GetTxnOutputType(TX_NONSTANDARD), "nonstandard");
    EXPECT_STREQ(GetTxnOutputType(TX_PUBKEY), "pubkey");
    EXPECT_STREQ(GetTxnOutputType(TX_PUBKEYHASH), "pubkeyhash");
    EXPECT_STREQ(GetTxnOutputType(TX_SCRIPTHASH), "scripthash");
    EXPECT_STREQ(GetTxnOutputType(TX_MULTISIG), "multisig");
    // A value outside the named types gives a null pointer, so a caller must not print the result
    // unchecked.
    EXPECT_EQ(GetTxnOutputType(static_cast<txnouttype>(5)), nullptr);
}

TEST(ScriptTest, DestinationsAndMultisigScripts)
{
    uint160 id;
    // The bytes run from 00 to 13 in hex and differ from each other, so a reversed or shifted copy
    // would show in the script.
    for (int i = 0; i < 20; i++) id.begin()[i] = static_cast<unsigned char>(i);

    CScript script;
    script.SetDestination(CKeyID(id));
    EXPECT_EQ(H(script), "76a914" + HexStr(id.begin(), id.end()) + "88ac");
    CPayDestination dest;
    ASSERT_TRUE(ExtractDestination(script, dest));
    EXPECT_TRUE(dest == CPayDestination(CKeyID(id)));

    script.SetDestination(CScriptID(id));
    EXPECT_EQ(H(script), "a914" + HexStr(id.begin(), id.end()) + "87");
    ASSERT_TRUE(ExtractDestination(script, dest));
    EXPECT_TRUE(dest == CPayDestination(CScriptID(id)));

    // The script still holds the pay-to-script-hash form from above, so this shows that having no
    // destination clears it.
    script.SetDestination(CNoDestination());
    EXPECT_TRUE(script.empty());

    const CKey key1 = NewKey(true), key2 = NewKey(false);
    // Paying to a bare public key gives the destination of that key's hash, the same one its
    // pubkeyhash script would give.
    ASSERT_TRUE(ExtractDestination(CScript() << key1.GetPubKey() << OP_CHECKSIG, dest));
    EXPECT_TRUE(dest == CPayDestination(key1.GetPubKey().GetID()));

    CScript multisig;
    ASSERT_TRUE(multisig.SetMultisig(1, {key1, key2}));
    EXPECT_EQ(multisig, CScript() << OP_1 << key1.GetPubKey() << key2.GetPubKey() << OP_2 << OP_CHECKMULTISIG);
    EXPECT_FALSE(ExtractDestination(multisig, dest)); // left as it was
    EXPECT_TRUE(dest == CPayDestination(key1.GetPubKey().GetID()));

    txnouttype type;
    std::vector<CPayDestination> vDest;
    int nRequired = 0;
    ASSERT_TRUE(ExtractDestinations(multisig, type, vDest, nRequired));
    EXPECT_EQ(type, TX_MULTISIG);
    EXPECT_EQ(nRequired, 1);
    EXPECT_TRUE(vDest == (std::vector<CPayDestination>{key1.GetPubKey().GetID(), key2.GetPubKey().GetID()}));
    // On failure the type is set and the list is emptied, so the two entries from the call before
    // do not survive. ExtractDestination, by contrast, left its result alone.
    EXPECT_FALSE(ExtractDestinations(CScript() << OP_NOP, type, vDest, nRequired));
    EXPECT_EQ(type, TX_NONSTANDARD);
    EXPECT_TRUE(vDest.empty());

    // The counts are written as small-number opcodes: a 17-key list from a caller
    // is refused, not a crash.
    ASSERT_TRUE(multisig.SetMultisig(16, std::vector<CKey>(16, key1)));
    // One byte for the required count, 1 + 33 for each of the 16 compressed keys, then the key
    // count and OP_CHECKMULTISIG: 547 bytes.
    EXPECT_EQ(multisig.size(), 1u + 16 * 34 + 2);
    EXPECT_FALSE(multisig.SetMultisig(1, std::vector<CKey>(17, key1)));
    // A refused call leaves an empty script and not the 547 bytes built before, so the return
    // value has to be checked before the script is used.
    EXPECT_TRUE(multisig.empty());
    EXPECT_FALSE(multisig.SetMultisig(17, {key1}));
    EXPECT_FALSE(multisig.SetMultisig(-1, {key1}));
    // Zero keys with zero required are accepted, because 0 has a small-number opcode too. Solver's
    // templates refuse a required count of zero, so this function's limits are the wider ones.
    ASSERT_TRUE(multisig.SetMultisig(0, {}));
    EXPECT_EQ(H(multisig), "0000ae");
}

TEST(ScriptTest, OwnershipThroughTheKeyStore)
{
    CBasicKeyStore keystore;
    const CKey key1 = NewKey(true), key2 = NewKey(true), key3 = NewKey(false);
    // key2 stays out of the store, so what follows can tell held keys from missing ones.
    keystore.AddKey(key1);
    keystore.AddKey(key3);

    CScript p2pkh;
    p2pkh.SetDestination(key1.GetPubKey().GetID());
    EXPECT_TRUE(IsMine(keystore, p2pkh));
    EXPECT_TRUE(IsMine(keystore, CScript() << key3.GetPubKey() << OP_CHECKSIG));
    EXPECT_FALSE(IsMine(keystore, CScript() << key2.GetPubKey() << OP_CHECKSIG));
    EXPECT_FALSE(IsMine(keystore, CScript() << OP_1));
    EXPECT_FALSE(IsMine(keystore, CPayDestination()));

    CScript oneOfTwo;
    ASSERT_TRUE(oneOfTwo.SetMultisig(1, {key1, key2}));
    EXPECT_FALSE(IsMine(keystore, oneOfTwo)); // every key is needed
    // The result is a count, here key1 and key3, which a caller compares with the number of keys
    // it needs.
    EXPECT_EQ(HaveKeys({PubKey(key1), PubKey(key2), PubKey(key3)}, keystore), 2u);

    // A held redeem script paying a missing key: the script form needs the key,
    // the destination form only the script.
    CScript redeem;
    redeem.SetDestination(key2.GetPubKey().GetID());
    keystore.AddCScript(redeem);
    const CScriptID scriptID(Sha256Ripemd160(redeem.begin(), redeem.end()));
    CScript p2sh;
    p2sh.SetDestination(scriptID);
    EXPECT_FALSE(IsMine(keystore, p2sh));
    EXPECT_TRUE(IsMine(keystore, CPayDestination(scriptID)));

    CScript both;
    ASSERT_TRUE(both.SetMultisig(1, {key1, key3}));
    keystore.AddCScript(both);
    CScript p2shBoth;
    p2shBoth.SetDestination(CScriptID(Sha256Ripemd160(both.begin(), both.end())));
    EXPECT_TRUE(IsMine(keystore, p2shBoth));

    // Starts with one entry to show that ExtractAffectedKeys appends to the list and does not
    // clear it.
    std::vector<CKeyID> vKeys(1, CKeyID());
    ExtractAffectedKeys(keystore, p2shBoth, vKeys);
    ExtractAffectedKeys(keystore, oneOfTwo, vKeys);
    // The script hash is followed to the stored redeem script, which gives key1 and key3. The
    // second call adds key1 again, since duplicates are kept, and leaves out key2, which the store
    // lacks.
    EXPECT_EQ(vKeys, (std::vector<CKeyID>{CKeyID(), key1.GetPubKey().GetID(), key3.GetPubKey().GetID(), key1.GetPubKey().GetID()}));
}

// ---------------------------------------------------------------------------
// Signing, verification and combination.

TEST(ScriptTest, SignAndVerifyEachTemplate)
{
    CBasicKeyStore keystore;
    const CKey key1 = NewKey(true), key2 = NewKey(false), key3 = NewKey(true);
    keystore.AddKey(key1);
    keystore.AddKey(key2);
    keystore.AddKey(key3);

    CScript p2pkh, multisig, redeemP2pkh, p2sh;
    p2pkh.SetDestination(key1.GetPubKey().GetID());
    ASSERT_TRUE(multisig.SetMultisig(2, {key1, key2, key3}));
    redeemP2pkh.SetDestination(key2.GetPubKey().GetID());
    // The output carries only the hash of the redeem script, so the signer can find the script
    // itself only through the store.
    keystore.AddCScript(redeemP2pkh);
    p2sh.SetDestination(CScriptID(Sha256Ripemd160(redeemP2pkh.begin(), redeemP2pkh.end())));

    const CScript outputs[] = {p2pkh, CScript() << key2.GetPubKey() << OP_CHECKSIG, multisig, p2sh};
    for (const CScript& scriptPubKey : outputs) {
        for (int nHashType : {int(SIGHASH_ALL), int(SIGHASH_NONE), SIGHASH_SINGLE | SIGHASH_ANYONECANPAY}) {
            // A fresh pair of transactions for each hash type, because the loop body ends by
            // changing the signed one.
            SpendFixture spend(scriptPubKey);
            ASSERT_TRUE(SignSignature(keystore, spend.txFrom, spend.txTo, 0, nHashType)) << scriptPubKey.ToString();
            EXPECT_TRUE(spend.Verify());
            EXPECT_TRUE(VerifyScript(spend.txTo.vin[0].scriptSig, scriptPubKey, spend.txTo, 0, nHashType));
            // Asks for a type other than the one signed: NONE for signatures made with ALL, and
            // ALL for the other two. A nonzero type must match the signature's exactly.
            EXPECT_FALSE(VerifyScript(spend.txTo.vin[0].scriptSig, scriptPubKey, spend.txTo, 0, nHashType == SIGHASH_ALL ? SIGHASH_NONE : SIGHASH_ALL));

            // The signature covers the outputs (except under NONE).
            spend.txTo.vout[0].nValue++;
            // NONE leaves the outputs out of the hash, so that signature survives. SINGLE covers
            // the output with the input's index, 0, which is the one changed.
            EXPECT_EQ(spend.Verify(), nHashType == SIGHASH_NONE) << scriptPubKey.ToString();
        }
    }

    // The multisig script signs with the first m keys the store holds, after the extra item.
    SpendFixture spend(multisig);
    ASSERT_TRUE(SignSignature(keystore, spend.txFrom, spend.txTo, 0, SIGHASH_ALL));
    std::vector<valtype> stack;
    // The scriptSig holds only pushes, so an empty transaction is enough to split it into items.
    ASSERT_TRUE(EvalScript(stack, spend.txTo.vin[0].scriptSig, CTransaction(), 0, 0));
    // Three keys are held but two signatures are required, so the signer stops at two: 1 + 2
    // items.
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_TRUE(stack[0].empty());

    // A pubkeyhash spend is the signature and the public key.
    SpendFixture spendKey(p2pkh);
    ASSERT_TRUE(SignSignature(keystore, spendKey.txFrom, spendKey.txTo, 0, SIGHASH_ALL));
    stack.clear();
    ASSERT_TRUE(EvalScript(stack, spendKey.txTo.vin[0].scriptSig, CTransaction(), 0, 0));
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[1], PubKey(key1));
    // The hash type is the last byte of the signature item, which is how a verifier learns what
    // was signed.
    EXPECT_EQ(stack[0].back(), SIGHASH_ALL);

    // The output of another transaction or a missing output is a failed check.
    SpendFixture other(p2pkh);
    // Takes over the signed input whole, so the changes to prevout below are made to an input that
    // was signed for this output.
    other.txTo.vin[0] = spendKey.txTo.vin[0];
    // txFrom has one output, so index 1 must be caught before it is used to look up a script.
    other.txTo.vin[0].prevout.n = 1;
    EXPECT_FALSE(VerifySignature(spendKey.txFrom, other.txTo, 0, 0));
    // Restored so that the wrong hash is the one cause of the next failure.
    other.txTo.vin[0].prevout.n = 0;
    other.txTo.vin[0].prevout.hash = 1;
    EXPECT_FALSE(VerifySignature(spendKey.txFrom, other.txTo, 0, 0));
}

TEST(ScriptTest, SigningFailuresKeepWhatWasWritten)
{
    CBasicKeyStore keystore;
    const CKey held = NewKey(true), missing = NewKey(true), other = NewKey(true);
    keystore.AddKey(held);

    CScript p2pkh;
    p2pkh.SetDestination(missing.GetPubKey().GetID());
    SpendFixture spend(p2pkh);
    EXPECT_FALSE(SignSignature(keystore, spend.txFrom, spend.txTo, 0));
    EXPECT_TRUE(spend.txTo.vin[0].scriptSig.empty());

    // Redeem script held, its key not: only the pushed redeem script remains.
    CScript redeem;
    redeem.SetDestination(missing.GetPubKey().GetID());
    keystore.AddCScript(redeem);
    CScript p2sh;
    p2sh.SetDestination(CScriptID(Sha256Ripemd160(redeem.begin(), redeem.end())));
    SpendFixture spendScript(p2sh);
    EXPECT_FALSE(SignSignature(keystore, spendScript.txFrom, spendScript.txTo, 0));
    // The valtype base makes the redeem script one data item, as a spender has to supply it, and
    // keeps its opcodes from being joined to the scriptSig.
    EXPECT_EQ(spendScript.txTo.vin[0].scriptSig, CScript() << static_cast<const valtype&>(redeem));

    // A redeem script that is itself pay-to-script-hash is refused, still appended.
    keystore.AddCScript(p2sh);
    CScript p2sh2;
    p2sh2.SetDestination(CScriptID(Sha256Ripemd160(p2sh.begin(), p2sh.end())));
    SpendFixture spendNested(p2sh2);
    EXPECT_FALSE(SignSignature(keystore, spendNested.txFrom, spendNested.txTo, 0));
    // Solving the inner pay-to-script-hash script yields the redeem script it names, and that
    // stands first as plain opcodes, not as a push. The push of the inner script follows.
    EXPECT_EQ(spendNested.txTo.vin[0].scriptSig, redeem + (CScript() << static_cast<const valtype&>(p2sh)));

    // 2-of-3 with one key held: the extra item and one signature; a second partial
    // script from another store completes it in key order.
    CScript multisig;
    ASSERT_TRUE(multisig.SetMultisig(2, {held, missing, other}));
    SpendFixture spendMulti(multisig);
    EXPECT_FALSE(SignSignature(keystore, spendMulti.txFrom, spendMulti.txTo, 0));
    // Copied before the second signing below, which replaces this scriptSig and does not add to
    // it.
    const CScript partial1 = spendMulti.txTo.vin[0].scriptSig;
    std::vector<valtype> stack1;
    ASSERT_TRUE(EvalScript(stack1, partial1, CTransaction(), 0, 0));
    // The extra item and the signature by held. Signing reports failure because two are required,
    // but the partial script is kept for combining.
    ASSERT_EQ(stack1.size(), 2u);

    CBasicKeyStore keystore2;
    keystore2.AddKey(other);
    EXPECT_FALSE(SignSignature(keystore2, spendMulti.txFrom, spendMulti.txTo, 0));
    const CScript partial2 = spendMulti.txTo.vin[0].scriptSig;
    std::vector<valtype> stack2;
    ASSERT_TRUE(EvalScript(stack2, partial2, CTransaction(), 0, 0));

    // The partial scripts are passed in the reverse of the key order. The result is still ordered
    // by the keys in multisig, held before other, because OP_CHECKMULTISIG walks signatures and
    // keys in step.
    const CScript combined = CombineSignatures(multisig, spendMulti.txTo, 0, partial2, partial1);
    EXPECT_EQ(combined, CScript() << OP_0 << stack1[1] << stack2[1]);
    spendMulti.txTo.vin[0].scriptSig = combined;
    EXPECT_TRUE(spendMulti.Verify());
    EXPECT_EQ(CombineSignatures(multisig, spendMulti.txTo, 0, combined, partial1), combined); // counted once
    // One signature is still lacking, so OP_0 fills its place and the script keeps its three
    // items.
    EXPECT_EQ(CombineSignatures(multisig, spendMulti.txTo, 0, partial1, partial1), CScript() << OP_0 << stack1[1] << OP_0);

    // Signatures in the wrong order: the second cannot match a key left below the first.
    spendMulti.txTo.vin[0].scriptSig = CScript() << OP_0 << stack2[1] << stack1[1];
    EXPECT_FALSE(spendMulti.Verify());
}

TEST(ScriptTest, VerificationEdges)
{
    // None of the scripts here reaches a signature check, so a transaction without inputs serves.
    const CTransaction tx;
    // Pays to the hash of a redeem script that is the single opcode OP_1, byte 51. Pushing that
    // byte supplies the script, and running it leaves true.
    const CScript p2shTrue = [] {
        const CScript redeem = CScript() << OP_1;
        CScript p2sh;
        p2sh.SetDestination(CScriptID(Sha256Ripemd160(redeem.begin(), redeem.end())));
        return p2sh;
    }();
    EXPECT_TRUE(VerifyScript(CScript() << V("51"), p2shTrue, tx, 0, 0));
    // Both evaluations succeed, but a non-push opcode in scriptSig is refused.
    EXPECT_FALSE(VerifyScript(CScript() << OP_NOP << V("51"), p2shTrue, tx, 0, 0));
    // The redeem script runs on what scriptSig left under it.
    const CScript redeemDrop = CScript() << OP_DROP;
    CScript p2shDrop;
    p2shDrop.SetDestination(CScriptID(Sha256Ripemd160(redeemDrop.begin(), redeemDrop.end())));
    // The first evaluation leaves one item under the redeem script, and OP_DROP then removes it,
    // so nothing is left to be true. The next line supplies two items, and one remains.
    EXPECT_FALSE(VerifyScript(CScript() << OP_1 << static_cast<const valtype&>(redeemDrop), p2shDrop, tx, 0, 0));
    EXPECT_TRUE(VerifyScript(CScript() << OP_1 << OP_1 << static_cast<const valtype&>(redeemDrop), p2shDrop, tx, 0, 0));

    EXPECT_FALSE(VerifyScript(CScript() << V("80"), CScript(), tx, 0, 0)); // negative zero on top
    // An empty final stack is a failure even though both scripts ran without error.
    EXPECT_FALSE(VerifyScript(CScript(), CScript(), tx, 0, 0));
    EXPECT_TRUE(VerifyScript(CScript() << OP_1, CScript(), tx, 0, 0));
    // The two scripts are evaluated one after the other and not joined, so a branch opened in
    // scriptSig must be closed there.
    EXPECT_FALSE(VerifyScript(CScript() << OP_1 << OP_IF, CScript() << OP_ENDIF, tx, 0, 0));

    // Combining without a template keeps the fuller stack (the first on a tie); a
    // pubkeyhash spend keeps the second when the first is empty.
    const CScript a = CScript() << V("01") << V("02"), b = CScript() << V("03") << V("04");
    // Both leave two items, so the first is kept. In the next line the second leaves four and
    // wins.
    EXPECT_EQ(CombineSignatures(CScript() << OP_NOP, tx, 0, a, b), a);
    EXPECT_EQ(CombineSignatures(CScript() << OP_NOP, tx, 0, a, b + a), b + a);
    CScript p2pkh;
    // The key hash is arbitrary, because these cases choose between the scripts by which items are
    // present.
    p2pkh.SetDestination(CKeyID(uint160(7)));
    EXPECT_EQ(CombineSignatures(p2pkh, tx, 0, CScript(), b), b);
    // The first script has two items, but the lower one, the signature's place, is empty, so it
    // counts as unsigned.
    EXPECT_EQ(CombineSignatures(p2pkh, tx, 0, CScript() << OP_0 << OP_1, b), b);
    EXPECT_EQ(CombineSignatures(p2pkh, tx, 0, a, b), a);
}
