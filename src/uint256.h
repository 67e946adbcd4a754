// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_UINT256_H
#define QUORVANE_UINT256_H

// Fixed-width unsigned integers: uint256 for hashes, targets and chain trust,
// uint160 for key and script ids. Arithmetic is modulo 2^width. The value is
// little-endian throughout: raw byte 0 is the least significant byte, so a hash
// digest copied into the raw bytes prints last byte first.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the raw byte form of base_uint is the memory image of its words on a little-endian host");

namespace uint_detail {

// Character classes of the C locale, independent of any locale a front end sets.
// Kept here rather than taken from util.h: the hash library includes this header
// and does not depend on the utility module.
inline bool IsHexSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The digit table of the hex text forms: '1'..'9' give 1..9, 'a'..'f' and
// 'A'..'F' give 10..15, every other byte, '0' included, gives 0.
inline unsigned char HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return static_cast<unsigned char>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned char>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<unsigned char>(c - 'A' + 10);
    return 0;
}

inline bool IsHexDigitChar(char c) { return c == '0' || HexDigitValue(c) != 0; }

} // namespace uint_detail

/** An unsigned integer of BITS bits (a multiple of 32) held in BITS/32 words,
 *  word 0 least significant. The object is exactly BITS/8 bytes, so it can be
 *  copied, compared and hashed as raw memory. No operation fails. */
template <unsigned int BITS>
class base_uint
{
protected:
    static_assert(BITS % 32 == 0 && BITS > 64, "base_uint width must be a multiple of 32 above 64");
    static constexpr int WIDTH = BITS / 32;

public:
    uint32_t words[WIDTH];

    base_uint() { std::memset(words, 0, sizeof(words)); }
    base_uint(uint64_t b)
    {
        std::memset(words, 0, sizeof(words));
        words[0] = static_cast<uint32_t>(b);
        words[1] = static_cast<uint32_t>(b >> 32);
    }

    base_uint operator~() const
    {
        base_uint ret;
        for (int i = 0; i < WIDTH; i++) ret.words[i] = ~words[i];
        return ret;
    }

    base_uint operator-() const
    {
        base_uint ret = ~*this;
        ++ret;
        return ret;
    }

    base_uint& operator^=(const base_uint& b)
    {
        for (int i = 0; i < WIDTH; i++) words[i] ^= b.words[i];
        return *this;
    }
    base_uint& operator&=(const base_uint& b)
    {
        for (int i = 0; i < WIDTH; i++) words[i] &= b.words[i];
        return *this;
    }
    base_uint& operator^=(uint64_t b) { return *this ^= base_uint(b); }
    base_uint& operator&=(uint64_t b) { return *this &= base_uint(b); }

    base_uint& operator>>=(unsigned int shift)
    {
        const base_uint a(*this);
        const unsigned int k = shift / 32;
        const unsigned int s = shift % 32;
        for (int i = 0; i < WIDTH; i++) {
            uint32_t w = 0;
            if (i + k < static_cast<unsigned int>(WIDTH)) {
                w = a.words[i + k] >> s;
                if (s > 0 && i + k + 1 < static_cast<unsigned int>(WIDTH))
                    w |= a.words[i + k + 1] << (32 - s);
            }
            words[i] = w;
        }
        return *this;
    }

    base_uint& operator+=(const base_uint& b)
    {
        uint64_t carry = 0;
        for (int i = 0; i < WIDTH; i++) {
            const uint64_t n = carry + words[i] + b.words[i];
            words[i] = static_cast<uint32_t>(n);
            carry = n >> 32;
        }
        return *this;
    }
    base_uint& operator-=(const base_uint& b) { return *this += -b; }
    base_uint& operator+=(uint64_t b) { return *this += base_uint(b); }
    base_uint& operator-=(uint64_t b) { return *this -= base_uint(b); }

    base_uint& operator++()
    {
        // Carry into the next word while a word wraps to zero.
        int i = 0;
        while (i < WIDTH && ++words[i] == 0) i++;
        return *this;
    }

    /** Three-way unsigned comparison, most significant word first. */
    int CompareTo(const base_uint& b) const
    {
        for (int i = WIDTH - 1; i >= 0; i--) {
            if (words[i] < b.words[i]) return -1;
            if (words[i] > b.words[i]) return 1;
        }
        return 0;
    }

    bool EqualTo(uint64_t b) const
    {
        for (int i = WIDTH - 1; i >= 2; i--)
            if (words[i] != 0) return false;
        return words[0] == static_cast<uint32_t>(b) && words[1] == static_cast<uint32_t>(b >> 32);
    }

    /** The low 64 bits: word 0 plus word 1 times 2^32. */
    uint64_t Low64() const { return words[0] | (static_cast<uint64_t>(words[1]) << 32); }

    /** 2 * BITS / 8 lower-case hex digits, most significant byte first. */
    std::string GetHex() const
    {
        static const char digits[] = "0123456789abcdef";
        const unsigned char* p = begin();
        std::string str(2 * size(), '0');
        for (unsigned int i = 0; i < size(); i++) {
            const unsigned char c = p[size() - 1 - i];
            str[2 * i] = digits[c >> 4];
            str[2 * i + 1] = digits[c & 15];
        }
        return str;
    }

    /** Parses hex text: leading white space and an optional "0x" are skipped, the
     *  run of hex digits is read and the first other character ends it. Never fails:
     *  text that is not hex gives zero; digits beyond the width are dropped from the
     *  front (the number modulo 2^BITS). */
    void SetHex(const char* psz)
    {
        std::memset(words, 0, sizeof(words));
        while (uint_detail::IsHexSpace(*psz)) psz++;
        if (psz[0] == '0' && (psz[1] == 'x' || psz[1] == 'X')) psz += 2;
        const char* pbegin = psz;
        while (uint_detail::IsHexDigitChar(*psz)) psz++;
        // Walk the run from its last digit back, two digits to a byte, byte 0 first.
        std::size_t nDigits = static_cast<std::size_t>(psz - pbegin);
        unsigned char* p = begin();
        for (unsigned int i = 0; i < size() && nDigits > 0; i++) {
            p[i] = uint_detail::HexDigitValue(pbegin[--nDigits]);
            if (nDigits > 0)
                p[i] |= static_cast<unsigned char>(uint_detail::HexDigitValue(pbegin[--nDigits]) << 4);
        }
    }
    void SetHex(const std::string& str) { SetHex(str.c_str()); }

    unsigned char* begin() { return reinterpret_cast<unsigned char*>(words); }
    unsigned char* end() { return begin() + sizeof(words); }
    const unsigned char* begin() const { return reinterpret_cast<const unsigned char*>(words); }
    const unsigned char* end() const { return begin() + sizeof(words); }
    static constexpr unsigned int size() { return BITS / 8; }

    template <typename Stream>
    void Serialize(Stream& s, int, int) const { s.write(reinterpret_cast<const char*>(words), sizeof(words)); }
    template <typename Stream>
    void Unserialize(Stream& s, int, int) { s.read(reinterpret_cast<char*>(words), sizeof(words)); }

    friend base_uint operator+(base_uint a, const base_uint& b) { return a += b; }
    friend base_uint operator-(base_uint a, const base_uint& b) { return a -= b; }
    friend base_uint operator^(base_uint a, const base_uint& b) { return a ^= b; }
    friend base_uint operator&(base_uint a, const base_uint& b) { return a &= b; }
    friend base_uint operator^(base_uint a, uint64_t b) { return a ^= b; }
    friend base_uint operator&(base_uint a, uint64_t b) { return a &= b; }
    friend base_uint operator>>(base_uint a, unsigned int shift) { return a >>= shift; }
    friend bool operator==(const base_uint& a, const base_uint& b) { return std::memcmp(a.words, b.words, sizeof(a.words)) == 0; }
    friend bool operator!=(const base_uint& a, const base_uint& b) { return !(a == b); }
    friend bool operator==(const base_uint& a, uint64_t b) { return a.EqualTo(b); }
    friend bool operator!=(const base_uint& a, uint64_t b) { return !a.EqualTo(b); }
    friend bool operator<(const base_uint& a, const base_uint& b) { return a.CompareTo(b) < 0; }
    friend bool operator<=(const base_uint& a, const base_uint& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>(const base_uint& a, const base_uint& b) { return a.CompareTo(b) > 0; }
    friend bool operator>=(const base_uint& a, const base_uint& b) { return a.CompareTo(b) >= 0; }
};

/** 160-bit unsigned integer: key ids and script ids. */
class uint160 : public base_uint<160>
{
public:
    uint160() = default;
    uint160(const base_uint<160>& b) : base_uint<160>(b) {}
    uint160(uint64_t b) : base_uint<160>(b) {}
    /** The 20 bytes of vch in order (vch[0] least significant); zero when vch
     *  holds any other number of bytes. */
    explicit uint160(const std::vector<unsigned char>& vch)
    {
        if (vch.size() == sizeof(words)) std::memcpy(words, vch.data(), sizeof(words));
    }
};

/** 256-bit unsigned integer: hashes, targets and chain trust. */
class uint256 : public base_uint<256>
{
public:
    uint256() = default;
    uint256(const base_uint<256>& b) : base_uint<256>(b) {}
    uint256(uint64_t b) : base_uint<256>(b) {}
    explicit uint256(const std::string& str) { SetHex(str); }
};

static_assert(sizeof(uint160) == 20, "uint160 must be exactly its 20 bytes");
static_assert(sizeof(uint256) == 32, "uint256 must be exactly its 32 bytes");

#endif // QUORVANE_UINT256_H
