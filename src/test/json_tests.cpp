// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The JSON values, their reader and their writers.

#include "json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

using namespace json;

namespace {

// Pins the behaviour of the JSON module from text to value and back: what the reader accepts, how
// elements are counted without parsing, the exact text the writer produces, and how values
// convert, compare and share storage. Most tests walk a table of cases and stream the input into
// the failure message, so one bad row does not hide the rest. This helper turns text into a value
// for the other tests; a refused text is recorded as a non-fatal failure and the caller goes on
// with whatever the value then holds. The tests share no state and can run in any order.
Value Read(const std::string& str)
{
    Value value;
    EXPECT_TRUE(read_string(str, value)) << str;
    return value;
}

// Nested(3) gives "[[[]]]": the depth is the number of arrays open at once, and the innermost is
// empty.
std::string Nested(size_t nDepth)
{
    return std::string(nDepth, '[') + std::string(nDepth, ']');
}

} // namespace

TEST(JsonReader, KindFollowsTheLiteral)
{
    // A literal without fraction or exponent stays an integer while it fits int64_t or uint64_t,
    // that is from -2^63 to 2^64 - 1. One step past either end it becomes a real instead of being
    // refused.
    const struct {
        const char* psz;
        Value_type type;
    } cases[] = {
        {"1", int_type},
        {"-0", int_type},
        {"1.0", real_type},
        {"1e3", real_type},
        {"1E-2", real_type},
        {"-9223372036854775808", int_type},
        {"18446744073709551615", int_type},
        {"18446744073709551616", real_type},
        {"-9223372036854775809", real_type},
        {"\"1\"", str_type},
        {"true", bool_type},
        {"false", bool_type},
        {"null", null_type},
        {"[]", array_type},
        {" \t\r\n{}", obj_type},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.psz).type(), c.type) << c.psz;

    // Both extremes must come back exactly. A detour through double would round 2^64 - 1 up to
    // 2^64.
    EXPECT_EQ(Read("-9223372036854775808").get_int64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(Read("18446744073709551615").get_uint64(), std::numeric_limits<uint64_t>::max());
    EXPECT_DOUBLE_EQ(Read("18446744073709551616").get_real(), 18446744073709551616.0);
    EXPECT_DOUBLE_EQ(Read("1e3").get_real(), 1000.0);
}

TEST(JsonReader, RefusesBadTextAndLeavesTheValue)
{
    // Besides broken syntax, the rows cover surrogates without their partner and numbers a double
    // cannot hold: 1e400 would overflow to infinity and 1e-400 would underflow to zero, and both
    // are refused.
    const char* cases[] = {
        "", "   ", "01", "-01", "5x", "1.5.3", "1e5e", "truex", "null1", "-", "1.", ".5", "+1", "1e", "1e+", "0x10", "tru", "nul", "True",
        "[1,]", "[,1]", "[1 2]", "[", "{", "{\"a\"}", "{\"a\":}", "{\"a\":1,}", "{1:2}", "{'a':1}",
        "\"abc", "\"a\nb\"", "\"\\x\"", "\"\\u12\"", "\"\\u12g4\"",
        "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"\\ud800x\"",
        "1e400", "-1e400", "1e-400",
    };
    for (const char* psz : cases) {
        // Starting from a known string makes a partial write by a failed read visible.
        Value value("kept");
        EXPECT_FALSE(read_string(psz, value)) << psz;
        EXPECT_EQ(value, Value("kept")) << psz;
    }
}

TEST(JsonReader, NestingIsBounded)
{
    Value value;
    EXPECT_TRUE(read_string(Nested(MAX_JSON_DEPTH), value));
    EXPECT_FALSE(read_string(Nested(MAX_JSON_DEPTH + 1), value));
    // Unclosed and far beyond the limit: the reader has to return false here, where unbounded
    // recursion could exhaust the stack.
    EXPECT_FALSE(read_string(std::string(200000, '['), value));
    std::string strObjects;
    // The loop includes its upper bound, so it opens MAX_JSON_DEPTH + 1 objects, matching the
    // closing braces below. The text is well formed and only its depth can get it refused.
    for (unsigned int i = 0; i <= MAX_JSON_DEPTH; i++) strObjects += "{\"a\":";
    strObjects += "1" + std::string(MAX_JSON_DEPTH + 1, '}');
    EXPECT_FALSE(read_string(strObjects, value));
}

TEST(JsonReader, ReadsTheFirstValueAndIgnoresTheRest)
{
    Value value = Read("  {\"method\":\"getinfo\"} trailing {");
    ASSERT_EQ(value.type(), obj_type);
    EXPECT_EQ(find_value(value.get_obj(), "method").get_str(), "getinfo");
    EXPECT_EQ(Read("[5]]").get_array().size(), 1u);
}

TEST(JsonReader, CountsArrayElementsWithoutReading)
{
    // Only commas of the outermost array separate elements, not those in nested values or strings.
    // Counting stops at nMax + 1, so a result above nMax means "too many": five elements with a
    // limit of 2 give 3. Text that does not start with an array gives 0.
    const struct {
        std::string str;
        size_t nMax;
        size_t nCount;
    } cases[] = {
        {"[]", 10, 0},
        {" \r\n\t[ ]", 10, 0},
        {"[1]", 10, 1},
        {"[1, 2 ,3]", 10, 3},
        {"[[1,2],{\"a\":[3,4],\"b\":5},\"x\"]", 10, 3},
        {"[\"a,b]\",\"c\\\"]\",\"d\\\\\",\"}\"]", 10, 4},
        {"[1,2] ,3]", 10, 2},
        {"[1,2,3,4,5]", 2, 3},
        {"[1,2,3]", 3, 3},
        {"[1]", 0, 1},
        {"{\"a\":[1,2]}", 10, 0},
        {"5", 10, 0},
        {"", 10, 0},
        {"x[1,2]", 10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountArrayElements(c.str, c.nMax), c.nCount) << c.str;
        Value value;
        // Where the reader accepts the text as an array within the limit, both must agree on the
        // size. The kind is tested first because get_array() throws on other kinds.
        if (read_string(c.str, value) && value.type() == array_type && value.get_array().size() <= c.nMax) {
            EXPECT_EQ(value.get_array().size(), c.nCount) << c.str;
        }
    }
    // Cut off early: a long array is not scanned to its end.
    std::string strLong = "[";
    for (int i = 0; i < 100000; ++i) strLong += "0,";
    EXPECT_EQ(CountArrayElements(strLong + "0]", 1000), 1001u);
    // 100,000 times "0," and the final 0 make 100,001 elements, below this limit, so the count is
    // exact.
    EXPECT_EQ(CountArrayElements(strLong + "0]", 200000), 100001u);
}

TEST(JsonReader, CountJsonValuesBoundsWhatReadingBuilds)
{
    // The count may exceed what reading builds: "[]" is one value but counts 2, and the object row
    // builds five values but counts 6. It too stops at nMax + 1, and punctuation inside strings
    // does not count.
    const struct {
        std::string str;
        size_t nMax, nCount;
    } cases[] = {
        {"5", 10, 1},
        {"[]", 10, 2},
        {"[1,2,3]", 10, 4},
        {"{\"a\":1,\"b\":[{},{}]}", 10, 6},
        {"[\"a,b:[\",\"c\\\"[\"]", 10, 3},
        {"[1,2,3,4,5]", 3, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(CountJsonValues(c.str, c.nMax), c.nCount) << c.str;
}

TEST(JsonReader, Escapes)
{
    EXPECT_EQ(Read("\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"").get_str(), "\"\\/\b\f\n\r\t");
    EXPECT_EQ(Read("\"\\u0041\\u00e9\\u20AC\"").get_str(), "A\xc3\xa9\xe2\x82\xac");
    // The surrogate pair joins into one code point: 0x10000 + 0x3d * 0x400 + 0x200 = 0x1f600, four
    // bytes in UTF-8.
    EXPECT_EQ(Read("\"\\ud83d\\ude00\"").get_str(), "\xf0\x9f\x98\x80");
    // Built by length, since a plain literal would end at the zero byte and compare as empty.
    EXPECT_EQ(Read("\"\\u0000\"").get_str(), std::string(1, '\0'));
    EXPECT_EQ(Read("\"caf\xc3\xa9\"").get_str(), "caf\xc3\xa9");
}

TEST(JsonWriter, Compact)
{
    const struct {
        Value value;
        const char* pszExpected;
    } cases[] = {
        {Value(0.1), "0.10000000"},
        {Value(1.5), "1.50000000"},
        {Value(0.0), "0.00000000"},
        {Value(-1.5), "-1.50000000"},
        {Value(0.123456789), "0.12345679"},
        {Value(1e17), "100000000000000000.00000000"},
        {Value(std::numeric_limits<double>::infinity()), "null"},
        {Value(21), "21"},
        {Value(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Value(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {Value(true), "true"},
        {Value(), "null"},
        {Value(std::string("a\"b\\c\n\x01\x1f\x7f\xc3\xa9/")), "\"a\\\"b\\\\c\\n\\u0001\\u001f\x7f\xc3\xa9/\""},
        {Value(Array{1, "x", Value()}), "[1,\"x\",null]"},
        {Value(Object{Pair("a", Array()), Pair("b", Object())}), "{\"a\":[],\"b\":{}}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(write_string(c.value), c.pszExpected);
}

TEST(JsonWriter, Pretty)
{
    Value value = Read("{\"result\":{\"a\":[1,2.5],\"b\":[],\"c\":{}},\"error\":null}");
    EXPECT_EQ(write_string(value, true),
              "{\n"
              "    \"result\" : {\n"
              "        \"a\" : [\n"
              "            1,\n"
              "            2.50000000\n"
              "        ],\n"
              "        \"b\" : [],\n"
              "        \"c\" : {}\n"
              "    },\n"
              "    \"error\" : null\n"
              "}");
    // Equality holds because 2.5 survives eight decimals; a real with more digits would not read
    // back equal.
    EXPECT_EQ(Read(write_string(value, true)), value);
}

TEST(JsonValue, RepeatedNamesSurviveARoundTrip)
{
    const std::string str = "{\"a\":1,\"b\":null,\"a\":\"second\"}";
    Value value = Read(str);
    const Object& obj = value.get_obj();
    ASSERT_EQ(obj.size(), 3u);
    EXPECT_EQ(obj[2].name_, "a");
    EXPECT_EQ(obj[2].value_.get_str(), "second");
    // Lookup by name returns the first match, so the later "second" is reachable only by position.
    EXPECT_EQ(find_value(obj, "a").get_int(), 1);
    EXPECT_TRUE(find_value(obj, "b").is_null());
    // A missing name looks the same as a member that is null.
    EXPECT_TRUE(find_value(obj, "missing").is_null());
    EXPECT_EQ(write_string(value), str);
}

TEST(JsonValue, AccessorsRefuseOtherKinds)
{
    // A real is not accepted as an integer even when it is whole, and an integer of the right kind
    // is still checked against the range of the requested type, as with 2^32 for int.
    const struct {
        Value value;
        std::function<void(const Value&)> access;
        const char* pszError;
    } cases[] = {
        {Value("5"), [](const Value& v) { v.get_int(); }, "value is type str, expected int"},
        {Value(1.0), [](const Value& v) { v.get_int64(); }, "value is type real, expected int"},
        {Value(5), [](const Value& v) { v.get_str(); }, "value is type int, expected str"},
        {Value(), [](const Value& v) { v.get_bool(); }, "value is type null, expected bool"},
        {Value(Array()), [](const Value& v) { v.get_obj(); }, "value is type array, expected obj"},
        {Value(Object()), [](const Value& v) { v.get_array(); }, "value is type obj, expected array"},
        {Value(true), [](const Value& v) { v.get_real(); }, "value is type bool, expected real"},
        {Value(int64_t(1) << 32), [](const Value& v) { v.get_int(); }, "value is out of range for int"},
        {Value(std::numeric_limits<uint64_t>::max()), [](const Value& v) { v.get_int64(); }, "value is out of range for int64"},
        {Value(-1), [](const Value& v) { v.get_uint64(); }, "value is out of range for uint64"},
    };
    for (const auto& c : cases) {
        try {
            c.access(c.value);
            ADD_FAILURE() << "no error for " << c.pszError;
        } catch (const std::runtime_error& e) {
            // Other exception types are not caught here and fail the test.
            EXPECT_STREQ(e.what(), c.pszError);
        }
    }
    EXPECT_DOUBLE_EQ(Value(7).get_real(), 7.0);
    EXPECT_EQ(Value(5u), Value(5));
    // Signedness does not matter to equality, but the kind does: integer 1 differs from real 1.0.
    EXPECT_NE(Value(1), Value(1.0));
}

TEST(JsonValue, SharedArrayReadsWritesAndChangesAsItsArray)
{
    const Array elements{1, "x\n", Value(Object{Pair("a", Array{Value()})})};
    const Value plain(elements);
    // The array is built from a copy, so elements stays intact for the comparisons below.
    const Value shared = Value::SharedArray(Array(elements));
    ASSERT_NE(shared.shared_text(), nullptr);
    EXPECT_EQ(plain.shared_text(), nullptr);
    EXPECT_EQ(shared.type(), array_type);
    EXPECT_EQ(shared, plain);
    // Checked in both directions, as the shared value may stand on either side of the comparison.
    EXPECT_EQ(plain, shared);
    EXPECT_EQ(shared.get_array(), elements);
    for (bool fPretty : {false, true}) {
        EXPECT_EQ(write_string(shared, fPretty), write_string(plain, fPretty));
        // Inside an object the pretty form indents the array one level deeper than at the top.
        EXPECT_EQ(write_string(Value(Object{Pair("t", shared)}), fPretty),
                  write_string(Value(Object{Pair("t", plain)}), fPretty));
    }

    // Copies share it; a change made through one copy is that copy's own.
    Value copy = shared;
    Value changed = copy;
    // Mutable access gives this value an array of its own, and the shared text, which would no
    // longer match, is dropped.
    changed.get_array().push_back(2);
    EXPECT_EQ(changed.shared_text(), nullptr);
    EXPECT_EQ(write_string(changed), "[1,\"x\\n\",{\"a\":[null]},2]");
    EXPECT_EQ(copy, plain);
    EXPECT_EQ(write_string(copy), write_string(plain));
    // Moved and dropped holders leave the others theirs.
    Value moved = std::move(copy);
    // A moved-from value is null, not merely unspecified.
    EXPECT_TRUE(copy.is_null());
    EXPECT_EQ(moved, plain);
    copy = moved;
    moved = Value();
    EXPECT_EQ(write_string(copy), write_string(plain));
    EXPECT_EQ(write_string(shared), write_string(plain));
}
