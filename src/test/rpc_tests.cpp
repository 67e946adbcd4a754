// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// JSON-RPC messages, the parameter and value helpers, and the command table with
// its dispatcher and the help and stop commands.

#include "tovrikrpc.h"

#include "alert.h"
#include "checkpoints.h"
#include "test/test_util.h"
#include "main.h"
#include "ui_interface.h"
#include "util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

using namespace json;

namespace {

// Lets the tests below write their parameters and expected results as JSON text.
Value Read(const std::string& str) { return ReadJSON(str); }

// Runs f and returns the error object it throws; fails the test when it throws none.
Object ThrownError(const std::function<void()>& f)
{
    // Catches Object alone, since that is what JSONRPCError returns and the code under test
    // throws. Another exception, such as a std::runtime_error, passes through to Google Test,
    // which reports it as a failure of the running test.
    try {
        f();
    } catch (const Object& error) {
        return error;
    }
    // ADD_FAILURE does not end the test, so an empty object is returned and the caller goes on. In
    // ExpectError that gives a second report, because the empty object also differs from the
    // expected error.
    ADD_FAILURE() << "no error object thrown";
    return Object();
}

// Compares the whole error as written text, so the order of members, their types and extra members
// count as well as the code and the message.
void ExpectError(const std::function<void()>& f, int nCode, const std::string& strMessage)
{
    Object error = ThrownError(f);
    EXPECT_EQ(write_string(Value(error)), write_string(Value(JSONRPCError(nCode, strMessage))));
}

// Log lines go to standard output, where a test can read them, and not to a
// debug.log in some data directory.
class ConsoleLog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The flag is global, so its former value is kept for TearDown and the tests that follow
        // see it unchanged. A fixture that overrides SetUp or TearDown has to call these too.
        fPrintToConsoleSaved = fPrintToConsole;
        fPrintToConsole = true;
    }
    void TearDown() override { fPrintToConsole = fPrintToConsoleSaved; }

private:
    bool fPrintToConsoleSaved = false;
};

// Options a test sets are removed again afterwards.
class OptionsTest : public ConsoleLog
{
protected:
    void SetArg(const std::string& strName, const std::string& strValue)
    {
        // mapArgs is shared by the whole process and the former value is not saved, so this suits
        // options that have no value before the test. Setting one name twice is fine: the second
        // erase in TearDown finds nothing to remove.
        mapArgs[strName] = strValue;
        vSet.push_back(strName);
    }
    void TearDown() override
    {
        for (const std::string& strName : vSet) mapArgs.erase(strName);
        ConsoleLog::TearDown();
    }

private:
    std::vector<std::string> vSet;
};

} // namespace

// ---------------------------------------------------------------------------
// Messages

TEST(RPCMessages, WrittenInMemberOrder)
{
    // JSONRPCRequest and JSONRPCReply return text that ends in a newline, which the expected
    // strings include. JSONRPCReplyObj returns the object itself, so its case below has no
    // newline.
    EXPECT_EQ(JSONRPCRequest("getinfo", Array(), 1), "{\"method\":\"getinfo\",\"params\":[],\"id\":1}\n");
    EXPECT_EQ(JSONRPCReply(12, Value(), 1), "{\"result\":12,\"error\":null,\"id\":1}\n");
    EXPECT_EQ(JSONRPCReply(Value(), JSONRPCError(RPCERR_METHOD_NOT_FOUND, "Method not found"), 1),
              "{\"result\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found\"},\"id\":1}\n");
    // A result beside an error is dropped.
    EXPECT_EQ(write_string(Value(JSONRPCReplyObj(5, JSONRPCError(-1, "x"), "a"))),
              "{\"result\":null,\"error\":{\"code\":-1,\"message\":\"x\"},\"id\":\"a\"}");
    // A real number is written with eight decimals, so 0.1 becomes 0.10000000, while the integer
    // 12 above stays as it is.
    EXPECT_EQ(JSONRPCReply(0.1, Value(), Value()), "{\"result\":0.10000000,\"error\":null,\"id\":null}\n");
}

TEST(RPCMessages, ErrorCodes)
{
    // Clients see these numbers in replies, so they are spelled out here. Renumbering an
    // enumerator then fails the test even when all the C++ code still agrees with itself.
    const std::pair<RPCErrorCode, int> codes[] = {
        {RPCERR_COMMAND_FAILED, -1}, {RPCERR_SAFE_MODE, -2}, {RPCERR_WRONG_TYPE, -3},
        {RPCERR_WALLET_FAILED, -4}, {RPCERR_BAD_ADDRESS_OR_KEY, -5}, {RPCERR_INSUFFICIENT_FUNDS, -6},
        {RPCERR_OUT_OF_MEMORY, -7}, {RPCERR_BAD_PARAMETER, -8}, {RPCERR_NOT_CONNECTED, -9},
        {RPCERR_DOWNLOADING, -10}, {RPCERR_BAD_ACCOUNT, -11}, {RPCERR_KEYPOOL_EMPTY, -12},
        {RPCERR_UNLOCK_NEEDED, -13}, {RPCERR_WRONG_PASSPHRASE, -14}, {RPCERR_WRONG_ENCRYPTION_STATE, -15},
        {RPCERR_ENCRYPTION_FAILED, -16}, {RPCERR_ALREADY_UNLOCKED, -17}, {RPCERR_DATABASE, -20},
        {RPCERR_DECODE_OR_REJECT, -22}, {RPCERR_AMOUNT_TOO_SMALL, -101}, {RPCERR_INVALID_REQUEST, -32600},
        {RPCERR_METHOD_NOT_FOUND, -32601}, {RPCERR_PARSE_ERROR, -32700},
    };
    for (const auto& [code, n] : codes) EXPECT_EQ((int)code, n);
}

// Adds nothing to ConsoleLog; it gives the request tests a suite name of their own.
class JSONRequestTest : public ConsoleLog
{
};

TEST_F(JSONRequestTest, Parse)
{
    // The expected id, method and params are what the request holds after parse, also when parse
    // throws. A missing or null params becomes an empty array, and the first of two members with
    // the same name wins, so "method" a then b gives a. An array is refused here, since a batch
    // goes through JSONRPCExecBatch.
    const struct {
        const char* pszRequest;
        const char* pszError; // null for success
        const char* pszId;
        const char* pszMethod;
        const char* pszParams;
    } cases[] = {
        {"{\"method\":\"getinfo\"}", nullptr, "null", "getinfo", "[]"},
        {"{\"method\":\"getinfo\",\"params\":null,\"id\":1,\"jsonrpc\":\"2.0\"}", nullptr, "1", "getinfo", "[]"},
        {"{\"method\":\"a\",\"method\":\"b\",\"params\":[1,\"x\"]}", nullptr, "null", "a", "[1,\"x\"]"},
        {"{\"id\":{\"k\":[1]},\"method\":\"m\"}", nullptr, "{\"k\":[1]}", "m", "[]"},
        {"{\"id\":7,\"method\":5}", "Method must be a string", "7", "", "[]"},
        {"{\"id\":7,\"method\":null}", "Missing method", "7", "", "[]"},
        {"{\"id\":7}", "Missing method", "7", "", "[]"},
        {"{\"id\":7,\"method\":\"m\",\"params\":{}}", "Params must be an array", "7", "m", "[]"},
        {"{\"id\":7,\"method\":\"m\",\"params\":\"x\"}", "Params must be an array", "7", "m", "[]"},
        {"\"x\"", "Invalid Request object", "null", "", "[]"},
        {"5", "Invalid Request object", "null", "", "[]"},
        {"null", "Invalid Request object", "null", "", "[]"},
        {"[{\"method\":\"m\"}]", "Invalid Request object", "null", "", "[]"},
    };
    for (const auto& c : cases) {
        // A new request for each case, so that fields filled by one case cannot satisfy the checks
        // of the next.
        JSONRequest request;
        // parse logs the method name, and the capture keeps that out of the test's output. Google
        // Test allows one capture of standard output at a time, so each one has to be fetched
        // before the next begins.
        testing::internal::CaptureStdout();
        try {
            request.parse(Read(c.pszRequest));
            // Reached when parse did not throw, so this fails a case that expected an error.
            EXPECT_EQ(c.pszError, nullptr) << c.pszRequest;
        } catch (const Object& error) {
            ASSERT_NE(c.pszError, nullptr) << c.pszRequest;
            EXPECT_EQ(find_value(error, "code").get_int(), RPCERR_INVALID_REQUEST);
            EXPECT_EQ(find_value(error, "message").get_str(), c.pszError);
        }
        testing::internal::GetCapturedStdout();
        // Checked after failures as well. The id is read before the method and the method before
        // the params, so the error reply can still carry the caller's id: with "params":{} the
        // request already holds id 7 and method m.
        EXPECT_EQ(write_string(request.id), c.pszId) << c.pszRequest;
        EXPECT_EQ(request.method, c.pszMethod) << c.pszRequest;
        EXPECT_EQ(write_string(Value(request.params)), c.pszParams) << c.pszRequest;
    }
}

TEST_F(JSONRequestTest, LogsMethodNamesButNotThePolledOnes)
{
    // The two polled names are matched with regard to case, so GetWork is logged. Line breaks in a
    // name are logged as question marks, one for each character, which keeps a request to a single
    // log line.
    const struct {
        const char* pszMethod;
        const char* pszLogged;
    } cases[] = {
        {"getinfo", "ThreadRPCServer method=getinfo\n"},
        {"getwork", ""},
        {"getblocktemplate", ""},
        {"GetWork", "ThreadRPCServer method=GetWork\n"},
        {"a\nThreadRPCServer forged\r", "ThreadRPCServer method=a?ThreadRPCServer forged?\n"},
    };
    for (const auto& c : cases) {
        Object obj;
        obj.push_back(Pair("method", c.pszMethod));
        JSONRequest request;
        testing::internal::CaptureStdout();
        request.parse(obj);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.pszLogged);
        // The replacement applies to the log text alone; the request keeps the name exactly as
        // received.
        EXPECT_EQ(request.method, c.pszMethod);
    }
}

// ---------------------------------------------------------------------------
// Parameter and value helpers

TEST(RPCHelpers, AmountFromValue)
{
    // Amounts are scaled by 100000000 and rounded to the nearest unit, with halves going up:
    // 0.000000005 is half a unit and gives 1, while 0.000000004 gives 0. Rounding matters for 0.29
    // too, which has no exact binary form, so cutting off the fraction could end one unit short.
    // Integers and reals are both accepted, up to and including 26298000.
    const struct {
        Value value;
        int64_t nExpected;
    } cases[] = {
        {Value(1), 100000000},
        {Value(0.1), 10000000},
        {Value(1.005), 100500000},
        {Value(0.29), 29000000},
        {Value(1.999999995), 200000000},
        {Value(0.000000005), 1},
        {Value(0.000000004), 0},
        {Value(26298000), 2629800000000000},
        {Read("26298000.0"), 2629800000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountFromValue(c.value), c.nExpected) << write_string(c.value);

    // Zero itself is refused although 0.000000004 above may round to zero, so the lower bound
    // applies to the value given and not to the rounded result. NaN compares false with every
    // number, so a check that merely rejects values below or above the bounds would let it
    // through. The largest uint64_t must not wrap to a negative or small number on the way.
    const Value invalid[] = {
        Value(0), Value(0.0), Value(-1), Value(-0.5), Read("26298000.00000001"), Value(1e20), Value(1e300),
        Value(std::numeric_limits<uint64_t>::max()), Value(std::numeric_limits<double>::quiet_NaN()),
    };
    for (const Value& v : invalid)
        ExpectError([&] { AmountFromValue(v); }, RPCERR_WRONG_TYPE, "Invalid amount");

    // A value of the wrong type fails in the value's own accessor with a std::runtime_error and
    // not an error object, so ExpectError cannot be used here. In a command, the dispatcher turns
    // such an exception into RPCERR_COMMAND_FAILED.
    try {
        AmountFromValue(Value("1"));
        ADD_FAILURE() << "a string was taken as an amount";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "value is type str, expected real");
    }
}

TEST(RPCHelpers, ValueFromAmountAndHexBits)
{
    // Negative amounts are converted as well, although AmountFromValue refuses them, so the round
    // trip below holds for positive amounts.
    EXPECT_EQ(ValueFromAmount(150000000), Value(1.5));
    EXPECT_EQ(ValueFromAmount(-150000000), Value(-1.5));
    EXPECT_EQ(write_string(ValueFromAmount(150000000)), "1.50000000");
    EXPECT_EQ(write_string(ValueFromAmount(0)), "0.00000000");
    EXPECT_EQ(write_string(ValueFromAmount(1)), "0.00000001");
    EXPECT_EQ(write_string(ValueFromAmount(2629800000000000)), "26298000.00000000");
    // 1234.56789012 uses all eight decimals, so a unit lost in either direction would show.
    EXPECT_EQ(AmountFromValue(ValueFromAmount(123456789012)), 123456789012);

    // The result has eight digits with the highest first, padded with zeros on the left.
    EXPECT_EQ(HexBits(0x1d00ffff), "1d00ffff");
    EXPECT_EQ(HexBits(0x00000001), "00000001");
    EXPECT_EQ(HexBits(0xffffffff), "ffffffff");
}

TEST(RPCHelpers, TypeCheckPositional)
{
    // Types are compared position by position. Parameters that are left out pass, as do extra
    // ones, so the handler still has to check the count itself. The third argument lets null stand
    // for any expected type.
    const std::list<Value_type> types = {str_type, int_type};
    RPCTypeCheck(Read("[\"a\"]").get_array(), types);
    RPCTypeCheck(Read("[\"a\",1,true]").get_array(), types);
    RPCTypeCheck(Read("[null,null]").get_array(), types, true);
    ExpectError([&] { RPCTypeCheck(Read("[\"a\",\"b\"]").get_array(), types); }, RPCERR_WRONG_TYPE, "Expected type int, got str");
    ExpectError([&] { RPCTypeCheck(Read("[null]").get_array(), types); }, RPCERR_WRONG_TYPE, "Expected type str, got null");
    // Allowing null does not relax anything else: 1.0 is a real and is not taken for an int.
    ExpectError([&] { RPCTypeCheck(Read("[\"a\",1.0]").get_array(), types, true); }, RPCERR_WRONG_TYPE, "Expected type int, got real");
}

TEST(RPCHelpers, TypeCheckNamed)
{
    // Unlike the positional check, this one requires each listed name unless null is allowed, and
    // then a name that is absent passes too. Members that are not listed, such as extra, are
    // ignored.
    const std::map<std::string, Value_type> types = {{"vout", int_type}, {"txid", str_type}};
    RPCTypeCheck(Read("{\"txid\":\"ab\",\"vout\":0,\"extra\":[]}").get_obj(), types);
    RPCTypeCheck(Read("{\"vout\":null}").get_obj(), types, true);
    // Names are checked in byte order: txid before vout.
    ExpectError([&] { RPCTypeCheck(Read("{}").get_obj(), types); }, RPCERR_WRONG_TYPE, "Missing txid");
    // A member that is present but null gets the same message as one that is absent.
    ExpectError([&] { RPCTypeCheck(Read("{\"txid\":\"ab\",\"vout\":null}").get_obj(), types); }, RPCERR_WRONG_TYPE, "Missing vout");
    // Both members are wrong, but the check stops at the first one, txid.
    ExpectError([&] { RPCTypeCheck(Read("{\"txid\":1,\"vout\":\"x\"}").get_obj(), types); }, RPCERR_WRONG_TYPE,
                "Expected type str for txid, got int");
    ExpectError([&] { RPCTypeCheck(Read("{\"txid\":\"ab\",\"vout\":\"x\"}").get_obj(), types, true); }, RPCERR_WRONG_TYPE,
                "Expected type int for vout, got str");
}

TEST(RPCHelpers, HashAndHexParameters)
{
    // Short input is padded on the left: four digits are preceded by sixty zeros to make the 64 of
    // a hash. ParseHashV and ParseHexV take the value itself; ParseHexO and ParseHashO take an
    // object and the name of the member to read.
    EXPECT_EQ(ParseHashV(Value("00ff"), "txid").GetHex(), std::string(60, '0') + "00ff");
    // 66 digits, two more than a hash holds. The last 64 are kept, so the leading ab is lost
    // without an error.
    const std::string strLong = "ab" + std::string(62, '0') + "12";
    EXPECT_EQ(ParseHashV(Value(strLong), "txid").GetHex(), std::string(62, '0') + "12");
    EXPECT_EQ(ParseHexV(Value("00ff"), "data"), std::vector<unsigned char>({0x00, 0xff}));
    EXPECT_EQ(ParseHexO(Read("{\"hex\":\"0A\"}").get_obj(), "hex"), std::vector<unsigned char>({0x0a}));
    EXPECT_EQ(ParseHashO(Read("{\"h\":\"01\"}").get_obj(), "h").GetHex(), std::string(62, '0') + "01");

    // Digits must come in pairs, so abc is refused, and neither a 0x prefix nor a space is
    // skipped. A value that is not a string is quoted as empty in the message, as the number 5
    // shows.
    const struct {
        Value value;
        const char* pszMessage;
    } refused[] = {
        {Value(5), "txid must be hexadecimal string (not '')"},
        {Value("abc"), "txid must be hexadecimal string (not 'abc')"},
        {Value("0x12"), "txid must be hexadecimal string (not '0x12')"},
        {Value(""), "txid must be hexadecimal string (not '')"},
        {Value("12 34"), "txid must be hexadecimal string (not '12 34')"},
    };
    for (const auto& r : refused) {
        ExpectError([&] { ParseHashV(r.value, "txid"); }, RPCERR_BAD_PARAMETER, r.pszMessage);
        ExpectError([&] { ParseHexV(r.value, "txid"); }, RPCERR_BAD_PARAMETER, r.pszMessage);
    }
    // An absent member is reported like a value that is not a string, with the member's name at
    // the start of the message.
    ExpectError([&] { ParseHexO(Object(), "hex"); }, RPCERR_BAD_PARAMETER, "hex must be hexadecimal string (not '')");
}

// ---------------------------------------------------------------------------
// Command table and dispatcher

namespace {

// Asking for help and passing the wrong number of parameters take the same path: the usage text is
// thrown as a plain exception. The table's help returns that text, and execute reports it as
// RPCERR_COMMAND_FAILED.
Value FixtureEcho(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested || params.size() != 1)
        throw std::runtime_error("echo <value>\nReturns its parameter.");
    return params[0];
}

// Fails in the two ways a handler can, with an error object or with a plain exception. A first
// parameter that is not a string gives a third case, since get_str then throws by itself.
Value FixtureFail(const Array& params, bool fHelpRequested)
{
    if (fHelpRequested)
        throw std::runtime_error("fail <how>");
    if (params.at(0).get_str() == "object")
        throw JSONRPCError(RPCERR_BAD_PARAMETER, "own error");
    throw std::runtime_error("plain failure");
}

// Answers the help question without an error, so help leaves it out.
Value FixtureQuiet(const Array&, bool) { return Value(); }

// Answers whether the handler runs with cs_main held; silent on help, like quiet.
Value FixtureHoldsMain(const Array&, bool) { return cs_main.IsHeldByCurrentThread(); }

// Counts its runs; silent on help.
int nFixtureRuns = 0;
// Returns the number of the run, starting at 1 after a reset, so replies show which calls ran and
// in what order. The counter is shared by the tests, so each one that uses it sets it to zero
// first.
Value FixtureCount(const Array&, bool fHelpRequested) { return fHelpRequested ? Value() : Value(++nFixtureRuns); }

// After the name and handler come allowedInSafeMode and runsWithoutLocks. echo is the one entry
// refused in safe mode, and alias reaches the same handler without that limit. The position of
// alias matters, because a test compares its address with entry 3.
const CRPCCommand vFixtureCommands[] = {
    {"echo", &FixtureEcho, false, false},
    {"fail", &FixtureFail, true, false},
    {"quiet", &FixtureQuiet, true, true},
    {"alias", &FixtureEcho, true, true},
    {"holdsmain", &FixtureHoldsMain, true, false},
    {"holdsmainfree", &FixtureHoldsMain, true, true},
    {"count", &FixtureCount, true, true},
};

// The chain's warnings a test raises are cleared again afterwards.
class RPCTableTest : public OptionsTest
{
protected:
    // Looking up a name gives a pointer into vFixtureCommands, so that array has to outlive the
    // table.
    const CRPCTable table{std::begin(vFixtureCommands), std::end(vFixtureCommands)};

    void TearDown() override
    {
        {
            // Each lock is held just for its own block, so the two are not held together. Both
            // states are global and would otherwise put later tests into safe mode.
            HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
            Checkpoints::hashInvalidCheckpoint = 0;
        }
        {
            HOLD_LOCK(cs_mapAlerts);
            mapAlerts.clear();
        }
        OptionsTest::TearDown();
    }
};

} // namespace

TEST_F(RPCTableTest, ExecuteMapsFailuresToErrors)
{
    // The outer array is the parameter list, so echo receives the single parameter [1,2].
    EXPECT_EQ(table.execute("echo", Read("[[1,2]]").get_array()), Read("[1,2]"));
    // Names are matched with regard to case.
    ExpectError([&] { table.execute("Echo", Array()); }, RPCERR_METHOD_NOT_FOUND, "Method not found");
    ExpectError([&] { table.execute("echo", Array()); }, RPCERR_COMMAND_FAILED, "echo <value>\nReturns its parameter.");
    // An error object thrown by the handler arrives unchanged, with its own code. The plain
    // exceptions in the next two cases keep their text and get RPCERR_COMMAND_FAILED.
    ExpectError([&] { table.execute("fail", Read("[\"object\"]").get_array()); }, RPCERR_BAD_PARAMETER, "own error");
    ExpectError([&] { table.execute("fail", Read("[\"x\"]").get_array()); }, RPCERR_COMMAND_FAILED, "plain failure");
    ExpectError([&] { table.execute("fail", Read("[5]").get_array()); }, RPCERR_COMMAND_FAILED, "value is type int, expected str");
    EXPECT_EQ(table["alias"], &vFixtureCommands[3]);
    // An unknown name gives a null pointer, so a caller must test the result before using it.
    EXPECT_EQ(table["missing"], nullptr);
}

TEST_F(RPCTableTest, SafeMode)
{
    SetArg("-testsafemode", "1");
    ExpectError([&] { table.execute("echo", Read("[1]").get_array()); }, RPCERR_SAFE_MODE, "Safe mode: test");
    EXPECT_TRUE(table.execute("quiet", Array()).is_null());
    // The name is looked up first.
    ExpectError([&] { table.execute("nosuch", Array()); }, RPCERR_METHOD_NOT_FOUND, "Method not found");

    // -testsafemode is still set at this point, so this shows that -disablesafemode takes
    // precedence.
    SetArg("-disablesafemode", "1");
    EXPECT_EQ(table.execute("echo", Read("[1]").get_array()), Value(1));
}

TEST_F(RPCTableTest, SafeModeFollowsTheChainWarnings)
{
    {
        // The block ends before the command runs, so the test does not hold this lock during the
        // dispatch.
        HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
        // Any hash other than zero marks an invalid checkpoint; the value itself does not matter
        // here.
        Checkpoints::hashInvalidCheckpoint = uint256(0xdead);
    }
    ExpectError([&] { table.execute("echo", Read("[1]").get_array()); }, RPCERR_SAFE_MODE,
                "Safe mode: WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may "
                "need to upgrade, or notify developers.");
    EXPECT_EQ(table.execute("holdsmain", Array()), Value(true)); // allowed in safe mode
    {
        HOLD_LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashInvalidCheckpoint = 0;
    }
    // Safe mode ends as soon as its cause is gone, so the state has to be worked out for each call
    // and not remembered.
    EXPECT_EQ(table.execute("echo", Read("[1]").get_array()), Value(1));

    // An alert for this node above priority 1000 engages it too; one at 1000 does not.
    CAlert alert;
    // The largest expiry time and version keep the alert current and applicable to this node,
    // which leaves the priority as the one thing the test varies.
    alert.nExpiration = std::numeric_limits<int64_t>::max();
    alert.nMaxVer = std::numeric_limits<int32_t>::max();
    alert.nPriority = 1000;
    alert.strStatusBar = "Upgrade now";
    {
        HOLD_LOCK(cs_mapAlerts);
        mapAlerts[uint256(1)] = alert;
    }
    EXPECT_EQ(table.execute("echo", Read("[1]").get_array()), Value(1));
    {
        HOLD_LOCK(cs_mapAlerts);
        // Changes the copy in the map, under the same key, so there is still one alert and its
        // priority alone decides the outcome.
        mapAlerts[uint256(1)].nPriority = 1001;
    }
    ExpectError([&] { table.execute("echo", Read("[1]").get_array()); }, RPCERR_SAFE_MODE, "Safe mode: Upgrade now");
}

TEST_F(RPCTableTest, ChainLockIsHeldAroundCommandsThatAreNotLockFree)
{
    // The handler runs on the thread that called execute, which is what lets it answer for the
    // lock that execute took.
    EXPECT_EQ(table.execute("holdsmain", Array()), Value(true));
    EXPECT_EQ(table.execute("holdsmainfree", Array()), Value(false));
    EXPECT_FALSE(cs_main.IsHeldByCurrentThread());
    // Released also when the handler throws.
    ExpectError([&] { table.execute("fail", Read("[\"x\"]").get_array()); }, RPCERR_COMMAND_FAILED, "plain failure");
    EXPECT_FALSE(cs_main.IsHeldByCurrentThread());
}

TEST_F(RPCTableTest, BatchRunsEachCallAndLogsOneLine)
{
    // Six entries: a success, one that is not an object, an unknown method, a plain failure, an id
    // that is an array, and an error object with no id.
    const Array vReq = Read("[{\"method\":\"echo\",\"params\":[1],\"id\":1},5,{\"method\":\"nosuch\",\"id\":2},"
                            "{\"method\":\"fail\",\"params\":[\"x\"],\"id\":3},{\"method\":\"echo\",\"params\":[2],\"id\":[4]},"
                            "{\"method\":\"fail\",\"params\":[\"object\"]}]")
                           .get_array();
    testing::internal::CaptureStdout();
    const std::string strReply = JSONRPCExecBatch(vReq, table);
    // The batch logs one line in place of one for each call. A name is listed once, where it first
    // appears, so echo and fail are not repeated, and the entry 5 has no name to list.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ThreadRPCServer batch of 6 calls, methods=echo,nosuch,fail\n");
    // Replies follow the order of the calls, and a failed call does not stop those after it. A
    // call without a usable id is answered with id null.
    EXPECT_EQ(strReply, "[{\"result\":1,\"error\":null,\"id\":1},"
                        "{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Invalid Request object\"},\"id\":null},"
                        "{\"result\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found\"},\"id\":2},"
                        "{\"result\":null,\"error\":{\"code\":-1,\"message\":\"plain failure\"},\"id\":3},"
                        "{\"result\":2,\"error\":null,\"id\":[4]},"
                        "{\"result\":null,\"error\":{\"code\":-8,\"message\":\"own error\"},\"id\":null}]\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(JSONRPCExecBatch(Array(), table), "[]\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ThreadRPCServer batch of 0 calls, methods=\n");

    // The log line stays one short line whatever the names.
    Array vNames;
    // The number makes each name distinct, so none is dropped as a repeat. The lengths grow by 50
    // characters to nearly 5000, about 247500 in all, so an uncut line would be far over the limit
    // checked below.
    for (int i = 0; i < 100; ++i)
        vNames.push_back(Read(strprintf("{\"method\":\"name%d\\n%s\"}", i, std::string(i * 50, 'x').c_str())));
    testing::internal::CaptureStdout();
    JSONRPCExecBatch(vNames, table);
    const std::string strLine = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(strLine.begin(), strLine.end(), '\n'), 1) << strLine;
    EXPECT_LT(strLine.size(), 500u);
    // name0 ends at its line break, while name1 goes on with its x characters; both line breaks
    // show as question marks.
    EXPECT_EQ(strLine.substr(0, 63), "ThreadRPCServer batch of 100 calls, methods=name0?,name1?xxxxxx");
    // The dots show that names were left out.
    EXPECT_EQ(strLine.substr(strLine.size() - 5), ",...\n");
}

TEST_F(RPCTableTest, BatchSizeAndReplyAreBounded)
{
    CQuietLog quiet;
    const Value valCall = Read("{\"method\":\"count\",\"id\":7}");
    nFixtureRuns = 0;
    std::string strAll;
    // Builds the reply expected from a full batch: run i of count returns i, and each object
    // follows a comma except the first, which follows the opening bracket.
    for (size_t i = 1; i <= MAX_RPC_BATCH_CALLS; ++i)
        strAll += strprintf("%s{\"result\":%u,\"error\":null,\"id\":7}", i > 1 ? "," : "[", (unsigned int)i);
    EXPECT_EQ(JSONRPCExecBatch(Array(MAX_RPC_BATCH_CALLS, valCall), table), strAll + "]\n");
    EXPECT_EQ(nFixtureRuns, (int)MAX_RPC_BATCH_CALLS);
    nFixtureRuns = 0;
    ExpectError([&] { JSONRPCExecBatch(Array(MAX_RPC_BATCH_CALLS + 1, valCall), table); }, RPCERR_INVALID_REQUEST,
                strprintf("Batch of more than %u calls", (unsigned int)MAX_RPC_BATCH_CALLS));
    // The size is checked before the first call, so a batch that is one too long has no effect at
    // all. It fails as a whole with one thrown error, not with a reply for each call.
    EXPECT_EQ(nFixtureRuns, 0);
    ExpectError([] { RPCCheckBatchSize(MAX_RPC_BATCH_CALLS + 1); }, RPCERR_INVALID_REQUEST,
                strprintf("Batch of more than %u calls", (unsigned int)MAX_RPC_BATCH_CALLS));
    // The limit itself is allowed; passing means that nothing is thrown.
    RPCCheckBatchSize(MAX_RPC_BATCH_CALLS);

    // Once the reply text reaches the bound, the calls left are not run; each
    // still gets its reply, with its id.
    const std::string strRun = "{\"result\":1,\"error\":null,\"id\":7}";
    const std::string strNotRun = "{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Batch reply too large, call not run\"},\"id\":7}";
    // The first reply is 32 characters, so the bound is 34. After one call the text is the bracket
    // and that reply, 33 characters, and the second call still runs. That takes the text to 66, so
    // the third and fourth are not run. The reply may therefore exceed the bound: it decides
    // whether another call starts and does not cut the text.
    EXPECT_EQ(JSONRPCExecBatch(Array(4, valCall), table, 2 + strRun.size()),
              "[{\"result\":1,\"error\":null,\"id\":7},{\"result\":2,\"error\":null,\"id\":7}," + strNotRun + "," + strNotRun + "]\n");
    // The counter was last reset before the oversized batch, which ran nothing, so this counts the
    // bounded batch alone.
    EXPECT_EQ(nFixtureRuns, 2);
}

TEST_F(RPCTableTest, HelpListsFirstUsageLinesByName)
{
    // alias and echo share a handler, which is asked once (under alias, the first
    // name); quiet answers normally and adds nothing.
    EXPECT_EQ(table.help(""), "echo <value>\nfail <how>");
    EXPECT_EQ(table.help("echo"), "echo <value>\nReturns its parameter.");
    // quiet is in the table, but a command that throws no usage text is reported just like a name
    // that does not exist.
    EXPECT_EQ(table.help("quiet"), "help: unknown command: quiet");
    EXPECT_EQ(table.help("nosuch"), "help: unknown command: nosuch");
}

TEST_F(OptionsTest, HelpAndStopCommands)
{
    // The listing grows with the table; these lines stand in it in name order.
    const std::string strList = tableRPC.execute("help", Array()).get_str();
    // Each search starts where the last match began, so a line that stands too early in the list
    // is not found. The entry for getblock spans three lines, which must therefore follow each
    // other directly.
    size_t nPos = 0;
    for (const char* pszLine : {"getbestblockhash\n", "getblock <hash> [txinfo]\ngetblock <number> [txinfo]\ngetblockcount\n",
                                "getblockhash <index>\n", "getcheckpoint\n", "getdifficulty\n", "getrawmempool\n",
                                "help [command]\n", "settxfee <amount>\n", "stop <detach>"}) {
        nPos = strList.find(pszLine, nPos);
        // Ends the test at the first line not found, since a search from npos would make all the
        // later ones fail too.
        ASSERT_NE(nPos, std::string::npos) << pszLine << " in " << strList;
    }
    EXPECT_NE(strList.back(), '\n');
    EXPECT_EQ(tableRPC.execute("help", Read("[\"stop\"]").get_array()),
              Value("stop <detach>\n"
                    "<detach> is true or false to detach the database or not for this stop only\n"
                    "Stop Quorvane server (and possibly override the detachdb config value)."));
    EXPECT_EQ(tableRPC.execute("help", Read("[\"nosuchcommand\"]").get_array()), Value("help: unknown command: nosuchcommand"));
    ExpectError([] { tableRPC.execute("help", Read("[\"a\",\"b\"]").get_array()); }, RPCERR_COMMAND_FAILED,
                "help [command]\nList commands, or get help for a command.");
    ExpectError([] { tableRPC.execute("help", Read("[1]").get_array()); }, RPCERR_COMMAND_FAILED, "value is type int, expected str");
    ExpectError([] { tableRPC.execute("HELP", Array()); }, RPCERR_METHOD_NOT_FOUND, "Method not found");

    int nShutdownRequests = 0;
    // The connection is dropped at the end of the test, so the signal cannot call a lambda that
    // refers to a counter that no longer exists. The stop command raises this signal and returns
    // normally, which is why it can be run inside a test.
    boost::signals2::scoped_connection conn = uiInterface.QueueShutdown.connect([&] { nShutdownRequests++; });
    ExpectError([] { tableRPC.execute("stop", Read("[1]").get_array()); }, RPCERR_COMMAND_FAILED, "value is type int, expected bool");
    // A wrong number of parameters gives the full usage text, the same that help returns for stop.
    ExpectError([] { tableRPC.execute("stop", Read("[true,true]").get_array()); }, RPCERR_COMMAND_FAILED,
                tableRPC.help("stop"));
    // Both refused calls must fail before the signal is raised.
    EXPECT_EQ(nShutdownRequests, 0);
    EXPECT_EQ(tableRPC.execute("stop", Array()), Value("Quorvane server stopping"));
    EXPECT_EQ(tableRPC.execute("stop", Read("[true]").get_array()), Value("Quorvane server stopping"));
    EXPECT_EQ(nShutdownRequests, 2);

    // Both are lock-free and allowed in safe mode.
    SetArg("-testsafemode", "1");
    EXPECT_EQ(tableRPC.execute("stop", Array()), Value("Quorvane server stopping"));
    // help and stop must carry both flags in the real table, so that neither safe mode nor a
    // thread holding cs_main can keep them from running.
    EXPECT_TRUE(tableRPC["help"]->allowedInSafeMode && tableRPC["help"]->runsWithoutLocks);
    EXPECT_TRUE(tableRPC["stop"]->allowedInSafeMode && tableRPC["stop"]->runsWithoutLocks);
}
