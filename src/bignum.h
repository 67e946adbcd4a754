// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_BIGNUM_H
#define QUORVANE_BIGNUM_H

// Signed integers of unbounded width on OpenSSL's big numbers: targets and
// their compact form (nBits), chain trust, coin age and stake weight, script
// numbers and Base58 arithmetic. Every external form goes through the
// library's MPI form (4-byte big-endian length, then the magnitude big-endian
// with the sign in the top bit).

#include "serialize.h"
#include "uint256.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <openssl/bn.h>

/** Raised when a big-number library call fails; the text names the operation
 *  and the call. */
class bignum_error : public std::runtime_error
{
public:
    explicit bignum_error(const std::string& str) : std::runtime_error(str) {}
};

/** Owns one scratch context for a multiplication, division or text conversion.
 *  Throws bignum_error when the library cannot create it. */
class CAutoBN_CTX
{
    BN_CTX* pctx;

public:
    CAutoBN_CTX();
    ~CAutoBN_CTX();
    CAutoBN_CTX(const CAutoBN_CTX&) = delete;
    CAutoBN_CTX& operator=(const CAutoBN_CTX&) = delete;

    operator BN_CTX*() { return pctx; }
};

/** A signed big number. Owns exactly one library number for its whole life:
 *  zero on construction, digits wiped on destruction. Failed library calls throw
 *  bignum_error; the loaders of external forms accept any input. */
class CBigNum
{
    struct BignumFree {
        void operator()(BIGNUM* p) const { BN_clear_free(p); }
    };
    static BIGNUM* NewBignum();

    // Owned from construction on, so that a constructor that throws releases it.
    std::unique_ptr<BIGNUM, BignumFree> bn{NewBignum()};

    void setmpi(const std::vector<unsigned char>& vchMPI);
    std::vector<unsigned char> getmpi() const;

public:
    CBigNum();
    CBigNum(const CBigNum& b);
    CBigNum& operator=(const CBigNum& b);

    // Integers convert implicitly, so they can be operands of the operators below.
    CBigNum(signed char n) { setint64(n); }
    CBigNum(short n) { setint64(n); }
    CBigNum(int n);
    CBigNum(long n) { setint64(n); }
    CBigNum(long long n) { setint64(n); }
    CBigNum(unsigned char n) { setulong(n); }
    CBigNum(unsigned short n) { setulong(n); }
    CBigNum(unsigned int n) { setulong(n); }
    CBigNum(unsigned long n) { setulong(n); }
    CBigNum(unsigned long long n) { setuint64(n); }
    explicit CBigNum(const uint256& n) { setuint256(n); }
    explicit CBigNum(const std::vector<unsigned char>& vch) { setvch(vch); }

    /** The library number, for library calls the class does not wrap. */
    BIGNUM* get() { return bn.get(); }
    const BIGNUM* get() const { return bn.get(); }

    void setulong(unsigned long n);
    void setint64(int64_t n);
    void setuint64(uint64_t n);
    void setuint256(const uint256& n);

    /** The magnitude modulo 2^64, the sign dropped. */
    uint64_t getuint64() const;
    /** The magnitude when it fits 64 bits, else all bits set; the sign dropped. */
    uint64_t getword() const;
    /** The value saturated to the signed 32-bit range. */
    int32_t getint32() const;
    /** The magnitude modulo 2^256, the sign dropped. */
    uint256 getuint256() const;

    /** Script-number form: magnitude little-endian, sign in bit 7 of the last byte. */
    void setvch(const std::vector<unsigned char>& vch);
    std::vector<unsigned char> getvch() const;

    /** Compact form (nBits): size byte, then the top three MPI bytes. */
    CBigNum& SetFromCompact(uint32_t nCompact);
    uint32_t GetCompact() const;

    /** Signed hex text: white space, optional '-', optional "0x", digits; parsing
     *  stops at the first non-digit and never fails. */
    void SetHex(const std::string& str);
    /** Text in base 2..16, lower case, "-" for negative values; "0" for zero. */
    std::string ToString(int nBase = 10) const;

    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const
    {
        ::Serialize(s, getvch(), nType, nVersion);
    }
    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion)
    {
        std::vector<unsigned char> vch;
        ::Unserialize(s, vch, nType, nVersion);
        setvch(vch);
    }

    CBigNum& operator+=(const CBigNum& b);
    CBigNum& operator-=(const CBigNum& b);
    CBigNum& operator*=(const CBigNum& b);
    CBigNum& operator/=(const CBigNum& b);
    CBigNum& operator<<=(unsigned int shift);
    /** Values below 2^shift, every negative value included, become zero. */
    CBigNum& operator>>=(unsigned int shift);

    friend CBigNum operator+(const CBigNum& a, const CBigNum& b);
    friend CBigNum operator-(const CBigNum& a, const CBigNum& b);
    friend CBigNum operator-(const CBigNum& a);
    friend CBigNum operator*(const CBigNum& a, const CBigNum& b);
    friend CBigNum operator/(const CBigNum& a, const CBigNum& b);
    friend CBigNum operator<<(const CBigNum& a, unsigned int shift);
    friend CBigNum operator>>(const CBigNum& a, unsigned int shift);

    friend bool operator==(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.get(), b.get()) == 0; }
    friend bool operator!=(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.get(), b.get()) != 0; }
    friend bool operator<=(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.get(), b.get()) <= 0; }
    friend bool operator>=(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.get(), b.get()) >= 0; }
    friend bool operator<(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.get(), b.get()) < 0; }
    friend bool operator>(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.get(), b.get()) > 0; }
};

#endif // QUORVANE_BIGNUM_H
