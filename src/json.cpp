// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "json.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace json {

// Holds the storage, reading and writing of JSON values. Text enters through read_string, whose
// Reader descends recursively and moves finished children into their parents; it leaves through
// write_string, which walks a value recursively and appends to one output string. A value owns its
// heap string, object or plain array alone, while a shared array sits in a counted block freed by
// its last holder. The accessors check the kind before they touch the union, so type_ and fShared_
// must agree with the union member in use. The two counting functions scan raw text without
// building anything, so they can run ahead of read_string.
const char* Value_type_name(Value_type type)
{
    switch (type) {
    case obj_type: return "obj";
    case array_type: return "array";
    case str_type: return "str";
    case bool_type: return "bool";
    case int_type: return "int";
    case real_type: return "real";
    case null_type: return "null";
    }
    return "unknown";
}

// ---------------------------------------------------------------------------
// Value

// The elements and compact text of a shared array, freed with its last holder.
// Never changed once made, so that holders on other threads may read it freely.
struct Value::Shared {
    // Starts at 1 for the value SharedArray returns; the copy constructor adds a holder and
    // ReleaseShared takes one away.
    std::atomic<size_t> nHolders{1};
    const Array array;
    const std::string strText;

    Shared(Array&& arrayIn, std::string&& strTextIn) : array(std::move(arrayIn)), strText(std::move(strTextIn)) {}
};

Value Value::SharedArray(Array&& array)
{
    Value value;
    Value written(std::move(array));
    // The text has to be written before the array is moved into the shared block; after the move
    // there would be no elements left to write.
    std::string strText = write_string(written);
    value.type_ = array_type;
    value.fShared_ = true;
    value.data_.pshared = new Shared(std::move(written.get_array()), std::move(strText));
    return value;
}

// The pointer leads into the shared block, so it must not be kept beyond the value's hold on that
// block, which the non-const get_array gives up.
const std::string* Value::shared_text() const
{
    return type_ == array_type && fShared_ ? &data_.pshared->strText : nullptr;
}

// Gives up the hold but leaves fShared_ and the pointer as they were, so a caller that lives on
// must reset both, as get_array does.
void Value::ReleaseShared() noexcept
{
    // Release order publishes this holder's reads before the count drops, and acquire order lets
    // the last holder see them all before it deletes the block.
    if (data_.pshared->nHolders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete data_.pshared;
}

// The union is first copied bit for bit, which is enough for the plain kinds; for strings, objects
// and unshared arrays the borrowed pointer is then replaced by a deep copy. If that allocation
// throws, no destructor runs for this value, so the other's data is not freed.
Value::Value(const Value& other)
    : type_(other.type_), fUnsigned_(other.fUnsigned_), fShared_(other.fShared_), data_(other.data_)
{
    if (fShared_) {
        // Relaxed order is enough because other already holds the block, so the count cannot reach
        // zero meanwhile.
        data_.pshared->nHolders.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    switch (type_) {
    case str_type: data_.pstr = new std::string(*other.data_.pstr); break;
    case obj_type: data_.pobj = new Object(*other.data_.pobj); break;
    case array_type: data_.parray = new Array(*other.data_.parray); break;
    default: break;
    }
}

Value::~Value()
{
    // Tested before the kind, because a shared array also has type_ array_type and would otherwise
    // be deleted through parray. A moved-from value is null and unshared, so nothing is freed for
    // it.
    if (fShared_) {
        ReleaseShared();
        return;
    }
    switch (type_) {
    case str_type: delete data_.pstr; break;
    case obj_type: delete data_.pobj; break;
    case array_type: delete data_.parray; break;
    default: break;
    }
}

void Value::SetInt64(int64_t n)
{
    type_ = int_type;
    fUnsigned_ = false;
    // Negative numbers are kept as their two's complement bits: -1 is stored as
    // 0xFFFFFFFFFFFFFFFF, the same bits as UINT64_MAX, and only fUnsigned_ tells them apart.
    data_.n = (uint64_t)n;
}

void Value::SetUInt64(uint64_t n)
{
    type_ = int_type;
    // Only values a signed integer cannot hold are marked, so that 5 built from
    // an unsigned type equals 5 built from a signed one.
    fUnsigned_ = n > (uint64_t)std::numeric_limits<int64_t>::max();
    data_.n = n;
}

void Value::CheckType(Value_type wanted) const
{
    if (type_ != wanted)
        throw std::runtime_error(std::string("value is type ") + Value_type_name(type_) + ", expected " + Value_type_name(wanted));
}

const std::string& Value::get_str() const
{
    CheckType(str_type);
    return *data_.pstr;
}

const Object& Value::get_obj() const
{
    CheckType(obj_type);
    return *data_.pobj;
}

Object& Value::get_obj()
{
    CheckType(obj_type);
    return *data_.pobj;
}

const Array& Value::get_array() const
{
    CheckType(array_type);
    return fShared_ ? data_.pshared->array : *data_.parray;
}

// Detaches a shared array before handing out a reference that can change it. Even a sole holder
// copies, since the shared array is const. References taken earlier through the const overload may
// dangle afterwards.
Array& Value::get_array()
{
    CheckType(array_type);
    if (fShared_) {
        // Copy first, release second: the release may free the source, and if the copy throws the
        // value is still a valid shared array.
        Array* parray = new Array(data_.pshared->array);
        ReleaseShared();
        fShared_ = false;
        data_.parray = parray;
    }
    return *data_.parray;
}

bool Value::get_bool() const
{
    CheckType(bool_type);
    return data_.f;
}

int Value::get_int() const
{
    // get_int64 has already refused other kinds and integers above INT64_MAX, so only the narrower
    // int range is left to check.
    int64_t n = get_int64();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw std::runtime_error("value is out of range for int");
    return (int)n;
}

int64_t Value::get_int64() const
{
    CheckType(int_type);
    if (fUnsigned_)
        throw std::runtime_error("value is out of range for int64");
    return (int64_t)data_.n;
}

uint64_t Value::get_uint64() const
{
    CheckType(int_type);
    // The sign shows only when the bits are read as signed. A flagged value has its top bit set
    // too, so it must be let through before this test.
    if (!fUnsigned_ && (int64_t)data_.n < 0)
        throw std::runtime_error("value is out of range for uint64");
    return data_.n;
}

double Value::get_real() const
{
    // The flag selects how the 64 bits are read before conversion. Integers beyond 2^53 in
    // magnitude may be rounded to the nearest double.
    if (type_ == int_type)
        return fUnsigned_ ? (double)data_.n : (double)(int64_t)data_.n;
    CheckType(real_type);
    return data_.d;
}

bool Value::operator==(const Value& other) const
{
    // Kinds are compared before contents, so the int 1 and the real 1.0 are not equal.
    if (type_ != other.type_) return false;
    switch (type_) {
    case obj_type: return *data_.pobj == *other.data_.pobj;
    // Goes through get_array rather than parray so that a shared array and a plain one with the
    // same elements are equal.
    case array_type: return get_array() == other.get_array();
    case str_type: return *data_.pstr == *other.data_.pstr;
    case bool_type: return data_.f == other.data_.f;
    // Bits alone are not enough: -1 and 18446744073709551615 share them and differ only in the
    // flag.
    case int_type: return data_.n == other.data_.n && fUnsigned_ == other.fUnsigned_;
    case real_type: return data_.d == other.data_.d;
    case null_type: return true;
    }
    return false;
}

// Scans in order and returns a reference into obj, good only until obj is changed or destroyed;
// the null result is one static object shared by all misses.
const Value& find_value(const Object& obj, const std::string& strName)
{
    static const Value valueNull;
    for (const Pair& pair : obj)
        if (pair.name_ == strName) return pair.value_;
    return valueNull;
}

// ---------------------------------------------------------------------------
// Reader: recursive descent over the text, one pass, depth bounded so that
// hostile nesting ends in a refusal rather than a stack overflow.

namespace {

// RFC 8259 white space is narrower than the C locale's: no vertical tab or form feed.
bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number or literal must end where its token ends: "01", "0x10" and "truex" are
// refused rather than read as 0 or true with the rest ignored.
bool ContinuesToken(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '+' || c == '-' || c == '_';
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Picks one to four bytes by the size of cp. For example 0x20AC takes three: 0xE0 | 2, 0x80 | 0x02
// and 0x80 | 0x2C give E2 82 AC. ReadString has resolved surrogates beforehand, so cp is at most
// 0x10FFFF.
void AppendUtf8(std::string& str, uint32_t cp)
{
    if (cp < 0x80) {
        str += (char)cp;
    } else if (cp < 0x800) {
        str += (char)(0xC0 | (cp >> 6));
        str += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        str += (char)(0xE0 | (cp >> 12));
        str += (char)(0x80 | ((cp >> 6) & 0x3F));
        str += (char)(0x80 | (cp & 0x3F));
    } else {
        str += (char)(0xF0 | (cp >> 18));
        str += (char)(0x80 | ((cp >> 12) & 0x3F));
        str += (char)(0x80 | ((cp >> 6) & 0x3F));
        str += (char)(0x80 | (cp & 0x3F));
    }
}

// A single cursor p moves forward over text the reader does not own, so the text must outlive it.
// Each successful read leaves p just past what it took; after a failure p stays where the fault
// was found, and the reader is not meant to go on.
class Reader
{
public:
    Reader(const char* pBegin, const char* pEnd) : p(pBegin), pEnd(pEnd) {}

    // nDepth is the number of arrays and objects around this value, 0 at the top. The value is
    // assigned only once its text has been accepted whole.
    bool ReadValue(Value& value, unsigned int nDepth)
    {
        SkipSpace();
        if (p == pEnd) return false;
        switch (*p) {
        case '{': return ReadObject(value, nDepth + 1);
        case '[': return ReadArray(value, nDepth + 1);
        case '"': {
            std::string str;
            if (!ReadString(str)) return false;
            value = Value(std::move(str));
            return true;
        }
        case 't':
            if (!ReadLiteral("true")) return false;
            value = Value(true);
            return true;
        case 'f':
            if (!ReadLiteral("false")) return false;
            value = Value(false);
            return true;
        case 'n':
            if (!ReadLiteral("null")) return false;
            value = Value();
            return true;
        default:
            // Any other character lands here, including a stray ']' or ','; ReadNumber refuses
            // whatever does not start with '-' or a digit.
            return ReadNumber(value);
        }
    }

private:
    const char* p;
    const char* const pEnd;

    void SkipSpace()
    {
        while (p != pEnd && IsJsonSpace(*p)) ++p;
    }

    // Skips white space even when c does not follow, which is harmless between tokens. It must not
    // be used inside a string or number.
    bool Consume(char c)
    {
        SkipSpace();
        if (p == pEnd || *p != c) return false;
        ++p;
        return true;
    }

    bool AtTokenEnd() const { return p == pEnd || !ContinuesToken(*p); }

    bool ReadLiteral(const char* pszWord)
    {
        for (; *pszWord; ++pszWord, ++p)
            if (p == pEnd || *p != *pszWord) return false;
        return AtTokenEnd();
    }

    bool ReadObject(Value& value, unsigned int nDepth)
    {
        // The depth counts this container as well, so 512 nested levels pass and the 513th is
        // refused before it recurses.
        if (nDepth > MAX_JSON_DEPTH) return false;
        ++p; // '{'
        Object obj;
        // The empty object is handled apart because the loop below demands a member, both at the
        // start and after each comma; that is what refuses {"a":1,}.
        if (Consume('}')) {
            value = Value(std::move(obj));
            return true;
        }
        do {
            std::string strName;
            SkipSpace();
            // The quote is only looked at here, not consumed, since ReadString steps over it
            // itself.
            if (p == pEnd || *p != '"' || !ReadString(strName)) return false;
            if (!Consume(':')) return false;
            Value member;
            if (!ReadValue(member, nDepth)) return false;
            obj.emplace_back(std::move(strName), std::move(member));
        } while (Consume(','));
        if (!Consume('}')) return false;
        value = Value(std::move(obj));
        return true;
    }

    bool ReadArray(Value& value, unsigned int nDepth)
    {
        if (nDepth > MAX_JSON_DEPTH) return false;
        ++p; // '['
        Array array;
        if (Consume(']')) {
            value = Value(std::move(array));
            return true;
        }
        do {
            Value element;
            // After a comma a closing bracket is no value, so [1,] fails here; the empty array has
            // already returned above.
            if (!ReadValue(element, nDepth)) return false;
            array.push_back(std::move(element));
        } while (Consume(','));
        if (!Consume(']')) return false;
        value = Value(std::move(array));
        return true;
    }

    bool ReadHex4(uint32_t& n)
    {
        // One length check covers the four unguarded reads in the loop.
        if (pEnd - p < 4) return false;
        n = 0;
        for (int i = 0; i < 4; i++) {
            int nDigit = HexValue(*p++);
            if (nDigit < 0) return false;
            n = (n << 4) | (uint32_t)nDigit;
        }
        return true;
    }

    // p is at the opening quote.
    bool ReadString(std::string& str)
    {
        ++p;
        while (true) {
            // Ordinary characters are appended as a run rather than one by one. The run ends at a
            // quote, a backslash, a control character or the end of the text.
            const char* pRun = p;
            while (p != pEnd && *p != '"' && *p != '\\' && (unsigned char)*p >= 0x20) ++p;
            str.append(pRun, p);
            if (p == pEnd || (unsigned char)*p < 0x20) return false;
            // The character stepped over is a quote or a backslash, as the line above has ruled
            // out the rest; past this point it was a backslash.
            if (*p++ == '"') return true;
            if (p == pEnd) return false;
            switch (*p++) {
            case '"': str += '"'; break;
            case '\\': str += '\\'; break;
            case '/': str += '/'; break;
            case 'b': str += '\b'; break;
            case 'f': str += '\f'; break;
            case 'n': str += '\n'; break;
            case 'r': str += '\r'; break;
            case 't': str += '\t'; break;
            case 'u': {
                uint32_t cp;
                if (!ReadHex4(cp)) return false;
                // A low surrogate is only valid as the second half of a pair, which is consumed
                // below together with its first half.
                if (cp >= 0xDC00 && cp <= 0xDFFF) return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // A high surrogate must be followed by an escaped low one.
                    uint32_t low;
                    if (pEnd - p < 2 || p[0] != '\\' || p[1] != 'u') return false;
                    p += 2;
                    if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    // Each half carries ten bits. For D83D DE00: 0x3D << 10 is 0xF400, the low
                    // part is 0x200, and with 0x10000 the result is 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(str, cp);
                break;
            }
            default:
                return false;
            }
        }
    }

    // Checks the JSON grammar by hand first and converts afterwards, because from_chars would also
    // take forms JSON forbids, such as "01" or "inf".
    bool ReadNumber(Value& value)
    {
        const char* pStart = p;
        bool fInteger = true;
        if (p != pEnd && *p == '-') ++p;
        if (p == pEnd || !IsDigit(*p)) return false;
        // Nothing but a fraction or an exponent may follow a leading zero. In "01" the cursor
        // stops at the 1, and AtTokenEnd then refuses the number.
        if (*p == '0')
            ++p;
        else
            while (p != pEnd && IsDigit(*p)) ++p;
        if (p != pEnd && *p == '.') {
            fInteger = false;
            ++p;
            if (p == pEnd || !IsDigit(*p)) return false;
            while (p != pEnd && IsDigit(*p)) ++p;
        }
        if (p != pEnd && (*p == 'e' || *p == 'E')) {
            fInteger = false;
            ++p;
            if (p != pEnd && (*p == '+' || *p == '-')) ++p;
            if (p == pEnd || !IsDigit(*p)) return false;
            while (p != pEnd && IsDigit(*p)) ++p;
        }
        if (!AtTokenEnd()) return false;
        if (fInteger) {
            int64_t n;
            std::from_chars_result res = std::from_chars(pStart, p, n);
            if (res.ec == std::errc() && res.ptr == p) {
                value = Value(n);
                return true;
            }
            // Only a number without a sign gets the unsigned attempt: 18446744073709551615 stays
            // an int, while 18446744073709551616 falls through and becomes a real.
            if (*pStart != '-') {
                uint64_t u;
                res = std::from_chars(pStart, p, u);
                if (res.ec == std::errc() && res.ptr == p) {
                    value = Value(u);
                    return true;
                }
            }
        }
        // Integers beyond 64 bits become reals, like any other number a double holds.
        double d;
        std::from_chars_result res = std::from_chars(pStart, p, d);
        // Out-of-range exponents such as 1e400 are reported in ec and refused instead of being
        // turned into infinity.
        if (res.ec != std::errc() || res.ptr != p || !std::isfinite(d)) return false;
        value = Value(d);
        return true;
    }
};

// ---------------------------------------------------------------------------
// Writers

void WriteEscaped(std::string& out, const std::string& str)
{
    static const char hexmap[] = "0123456789abcdef";
    out += '"';
    for (char c : str) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative,
            // hence below 0x20, and be escaped by mistake.
            if ((unsigned char)c < 0x20) {
                out += "\\u00";
                out += hexmap[(unsigned char)c >> 4];
                out += hexmap[(unsigned char)c & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void WriteReal(std::string& out, double d)
{
    // to_chars is independent of the process locale, which a front end may change;
    // 320 characters hold the largest finite double in fixed point.
    char buf[400];
    // Eight decimals limit what survives a round trip: 0.1 is written 0.10000000, and 1e-9 becomes
    // 0.00000000.
    std::to_chars_result res = std::to_chars(buf, buf + sizeof(buf), d, std::chars_format::fixed, 8);
    if (res.ec != std::errc() || !std::isfinite(d)) {
        // No JSON text stands for infinity or NaN; null is what other writers emit.
        out += "null";
        return;
    }
    out.append(buf, res.ptr);
}

void Indent(std::string& out, unsigned int nLevel)
{
    out += '\n';
    out.append(4 * (size_t)nLevel, ' ');
}

// nLevel is the level of the value itself: its children are indented one deeper, and its closing
// bracket returns to nLevel. Compact output ignores it.
void WriteValue(std::string& out, const Value& value, bool fPretty, unsigned int nLevel)
{
    switch (value.type()) {
    case obj_type: {
        const Object& obj = value.get_obj();
        out += '{';
        for (size_t i = 0; i < obj.size(); i++) {
            if (i) out += ',';
            if (fPretty) Indent(out, nLevel + 1);
            WriteEscaped(out, obj[i].name_);
            out += fPretty ? " : " : ":";
            WriteValue(out, obj[i].value_, fPretty, nLevel + 1);
        }
        // Skipped for an empty object so that it prints as {} on one line.
        if (fPretty && !obj.empty()) Indent(out, nLevel);
        out += '}';
        break;
    }
    case array_type: {
        // The stored text is compact, so it can stand in only for compact output; pretty printing
        // walks the elements.
        if (!fPretty && value.shared_text()) {
            out += *value.shared_text();
            break;
        }
        const Array& array = value.get_array();
        out += '[';
        for (size_t i = 0; i < array.size(); i++) {
            if (i) out += ',';
            if (fPretty) Indent(out, nLevel + 1);
            WriteValue(out, array[i], fPretty, nLevel + 1);
        }
        if (fPretty && !array.empty()) Indent(out, nLevel);
        out += ']';
        break;
    }
    case str_type:
        WriteEscaped(out, value.get_str());
        break;
    case bool_type:
        out += value.get_bool() ? "true" : "false";
        break;
    case int_type:
        // get_int64 throws for a value above INT64_MAX, so the accessor has to be chosen by the
        // flag.
        out += value.is_uint64() ? std::to_string(value.get_uint64()) : std::to_string(value.get_int64());
        break;
    case real_type:
        WriteReal(out, value.get_real());
        break;
    case null_type:
        out += "null";
        break;
    }
}

} // namespace

bool read_string(const std::string& str, Value& value)
{
    Reader reader(str.data(), str.data() + str.size());
    // Parsing into a local keeps the caller's value untouched on failure.
    Value result;
    if (!reader.ReadValue(result, 0)) return false;
    value = std::move(result);
    return true;
}

// Counts the commas at depth 1 and adds one. For "[1,[2,3],4]" with nMax 10 the inner comma lies
// at depth 2, so two commas give 3.
size_t CountArrayElements(const std::string& str, size_t nMax)
{
    size_t i = 0;
    while (i < str.size() && IsJsonSpace(str[i])) ++i;
    if (i == str.size() || str[i] != '[') return 0;
    size_t nCommas = 0;
    bool fAnyElement = false;
    unsigned int nDepth = 1;
    for (++i; i < str.size() && nDepth > 0 && nCommas < nMax + 1; ++i) {
        const char c = str[i];
        if (IsJsonSpace(c)) continue;
        if (nDepth == 1 && c == ',') {
            ++nCommas;
            continue;
        }
        if (nDepth == 1 && c == ']') break;
        // Reached by anything in the array other than white space, its own commas and its closing
        // bracket. This tells [1], which has one element and no comma, from [], which has none.
        fAnyElement = true;
        if (c == '[' || c == '{') {
            ++nDepth;
        } else if (c == ']' || c == '}') {
            // Brackets and braces share one counter, as their pairing is not checked.
            --nDepth;
        } else if (c == '"') {
            // Brackets and commas inside a string are text.
            for (++i; i < str.size() && str[i] != '"'; ++i)
                if (str[i] == '\\') ++i;
        }
    }
    return fAnyElement ? std::min(nCommas + 1, nMax + 1) : 0;
}

// Objects are overcounted, since both the comma and the colon of a later member count.
// {"a":1,"b":[2]} gives 1 + 4 = 5 while four values are built. "{" needs no count of its own: the
// start of the text or the mark before the object already stands for it.
size_t CountJsonValues(const std::string& str, size_t nMax)
{
    size_t nValues = 1;
    for (size_t i = 0; i < str.size() && nValues <= nMax; ++i) {
        const char c = str[i];
        if (c == '[' || c == ',' || c == ':') {
            ++nValues;
        } else if (c == '"') {
            // Skips to the closing quote, which the outer loop then steps over; a backslash takes
            // the next character with it, so \" does not end the string.
            for (++i; i < str.size() && str[i] != '"'; ++i)
                if (str[i] == '\\') ++i;
        }
    }
    return std::min(nValues, nMax + 1);
}

std::string write_string(const Value& value, bool fPretty)
{
    std::string out;
    // The outermost value is at level 0, so its closing bracket is not indented.
    WriteValue(out, value, fPretty, 0);
    return out;
}

} // namespace json
