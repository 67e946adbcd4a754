// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_JSON_H
#define QUORVANE_JSON_H

// The JSON values of the RPC interface (RFC 8259 text), their reader and their
// two writers. A value has one of seven kinds; objects are ordered lists of
// name/value pairs that keep repeated names, so a value read and written again
// keeps its members as they came.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace json {

/** The seven kinds, in this order; Value_type_name gives the names the error
 *  texts use: "obj", "array", "str", "bool", "int", "real", "null". */
enum Value_type {
    obj_type,
    array_type,
    str_type,
    bool_type,
    int_type,
    real_type,
    null_type
};

/** The name of a kind as the error texts print it; "unknown" outside the enum. */
const char* Value_type_name(Value_type type);

class Value;
struct Pair;

/** An object: its members in order, repeated names kept. */
typedef std::vector<Pair> Object;
/** An array: its elements in order. */
typedef std::vector<Value> Array;

/** One JSON value. Integers are signed 64-bit; an integer above INT64_MAX (up to
 *  UINT64_MAX) is held as an unsigned int value and written without a sign. The
 *  typed accessors throw std::runtime_error("value is type <actual>, expected
 *  <wanted>") when the value is of another kind; get_real also takes an int.
 *  A value is 16 bytes; strings, objects and arrays live on the heap, so that a
 *  large array of small values stays small. */
class Value
{
public:
    /** The null value. */
    Value() : type_(null_type), fUnsigned_(false) { data_.n = 0; }
    Value(const char* psz);
    Value(const std::string& str);
    Value(std::string&& str);
    Value(bool f) : type_(bool_type), fUnsigned_(false) { data_.n = 0; data_.f = f; }
    Value(double d) : type_(real_type), fUnsigned_(false) { data_.d = d; }
    Value(const Object& obj);
    Value(Object&& obj);
    Value(const Array& array);
    Value(Array&& array);

    /** An array whose elements every copy shares instead of copying, with its
     *  compact text written once here: copying and writing it cost the same
     *  whatever its size, for a large answer handed out again and again. It
     *  reads and compares as the array it holds; the non-const get_array gives
     *  the value its own copy first, so a change never reaches the others. */
    static Value SharedArray(Array&& array);

    /** Any integer type but bool: signed types as int64, unsigned types as uint64. */
    template <typename T, typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, bool>::value, int>::type = 0>
    Value(T n)
    {
        if (std::is_signed<T>::value)
            SetInt64((int64_t)n);
        else
            SetUInt64((uint64_t)n);
    }

    Value(const Value& other);
    Value(Value&& other) noexcept
        : type_(other.type_), fUnsigned_(other.fUnsigned_), fShared_(other.fShared_), data_(other.data_)
    {
        other.type_ = null_type;
        other.fShared_ = false;
    }
    Value& operator=(const Value& other)
    {
        Value copy(other);
        swap(copy);
        return *this;
    }
    /** Safe also when other lives inside this value (an element of this array). */
    Value& operator=(Value&& other) noexcept
    {
        Value taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~Value();

    void swap(Value& other) noexcept
    {
        std::swap(type_, other.type_);
        std::swap(fUnsigned_, other.fUnsigned_);
        std::swap(fShared_, other.fShared_);
        std::swap(data_, other.data_);
    }

    Value_type type() const { return type_; }
    bool is_null() const { return type_ == null_type; }
    /** True for an int value above INT64_MAX, which only get_uint64 and get_real read. */
    bool is_uint64() const { return type_ == int_type && fUnsigned_; }
    /** The compact text of an array made by SharedArray and not changed since, else null. */
    const std::string* shared_text() const;

    const std::string& get_str() const;
    const Object& get_obj() const;
    Object& get_obj();
    const Array& get_array() const;
    Array& get_array();
    bool get_bool() const;
    /** Throws std::runtime_error as well when the integer does not fit an int. */
    int get_int() const;
    /** Throws std::runtime_error as well for an integer above INT64_MAX. */
    int64_t get_int64() const;
    /** Throws std::runtime_error as well for a negative integer. */
    uint64_t get_uint64() const;
    double get_real() const;

    /** Same kind and same content; reals compare as doubles, objects member by
     *  member in order. */
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    void SetInt64(int64_t n);
    void SetUInt64(uint64_t n);
    void CheckType(Value_type wanted) const;
    void ReleaseShared() noexcept;

    struct Shared;

    Value_type type_;
    bool fUnsigned_;
    bool fShared_ = false; // an array held in pshared, not in parray
    // The member type_ names; the pointers are owned, pshared with the other
    // copies of the value.
    union Data {
        bool f;
        uint64_t n;
        double d;
        std::string* pstr;
        Object* pobj;
        Array* parray;
        Shared* pshared;
    } data_;
};

/** One member of an object. */
struct Pair {
    Pair(const std::string& name, const Value& value) : name_(name), value_(value) {}
    Pair(std::string&& name, Value&& value) : name_(std::move(name)), value_(std::move(value)) {}

    bool operator==(const Pair& other) const { return name_ == other.name_ && value_ == other.value_; }

    std::string name_;
    Value value_;
};

/** The value of the first member called exactly strName, or a null value when
 *  there is none (a member present with the value null reads the same). */
const Value& find_value(const Object& obj, const std::string& strName);

/** The deepest nesting of arrays and objects the reader accepts. */
static const unsigned int MAX_JSON_DEPTH = 512;

/** Reads one JSON value from the start of str: leading white space is skipped and
 *  whatever follows the first complete value is ignored. Returns false, leaving
 *  value unchanged, when str does not begin with a valid value: bad syntax, a
 *  number or literal that runs on into letters or digits ("01", "5x", "truex"),
 *  a lone or unpaired \u surrogate, a raw control character in a string, nesting
 *  deeper than MAX_JSON_DEPTH, or a number whose magnitude a double cannot hold
 *  (too large or too small but not zero). A number without fraction or exponent
 *  is an int when it fits int64 or uint64 and a real otherwise; one with either
 *  is a real ("1" int, "1.0" and "1e3" real). Takes time linear in the input. */
bool read_string(const std::string& str, Value& value);

/** The number of elements of the array that str begins with (after white space),
 *  counted no further than nMax + 1; 0 when str does not begin with an array.
 *  Only strings and nesting are followed, nothing is built and validity is not
 *  checked: the count is exact for valid text. A caller can so refuse an array
 *  too large to read before reading it. Takes time linear in the input. */
size_t CountArrayElements(const std::string& str, size_t nMax);

/** An upper bound of the number of values that reading str would build (one,
 *  plus one for each "[", "," and ":" outside strings), counted no further than
 *  nMax + 1. Nothing is built; takes time linear in the input. */
size_t CountJsonValues(const std::string& str, size_t nMax);

/** The text of value: compact (no white space) or, with fPretty, indented by four
 *  spaces per level with members written "name" : value. Reals are written in
 *  fixed point with exactly eight decimals, strings with the escapes of RFC 8259
 *  (control characters as \b \f \n \r \t or \u00XX; other bytes unchanged). */
std::string write_string(const Value& value, bool fPretty = false);

// The constructors that allocate, defined once Pair is complete.

inline Value::Value(const char* psz) : type_(str_type), fUnsigned_(false) { data_.pstr = new std::string(psz); }
inline Value::Value(const std::string& str) : type_(str_type), fUnsigned_(false) { data_.pstr = new std::string(str); }
inline Value::Value(std::string&& str) : type_(str_type), fUnsigned_(false) { data_.pstr = new std::string(std::move(str)); }
inline Value::Value(const Object& obj) : type_(obj_type), fUnsigned_(false) { data_.pobj = new Object(obj); }
inline Value::Value(Object&& obj) : type_(obj_type), fUnsigned_(false) { data_.pobj = new Object(std::move(obj)); }
inline Value::Value(const Array& array) : type_(array_type), fUnsigned_(false) { data_.parray = new Array(array); }
inline Value::Value(Array&& array) : type_(array_type), fUnsigned_(false) { data_.parray = new Array(std::move(array)); }

} // namespace json

#endif // QUORVANE_JSON_H
