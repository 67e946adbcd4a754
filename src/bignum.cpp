// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "bignum.h"

#include "util.h"

#include <algorithm>

// Wraps OpenSSL's BIGNUM as a signed integer of arbitrary size, with conversions and arithmetic
// operators. Many conversions pass through the MPI form: a four-byte big-endian length, then the
// big-endian magnitude with the sign in its top bit. MagnitudeToMPI and setmpi lead in, getmpi and
// MagnitudeFromMPI lead out, while setvch and getvch reverse the byte order around them.
// Multiplication and division borrow scratch space from a CAutoBN_CTX that lives for one call, and
// a failed arithmetic call throws bignum_error.
CAutoBN_CTX::CAutoBN_CTX()
{
    pctx = BN_CTX_new();
    if (pctx == nullptr) throw bignum_error("CAutoBN_CTX : BN_CTX_new() returned NULL");
}

// Runs on unwinding too, so a bignum_error thrown in the middle of a calculation does not leak the
// context.
CAutoBN_CTX::~CAutoBN_CTX()
{
    if (pctx != nullptr) BN_CTX_free(pctx);
}

// A number that cannot be allocated is reported like any other failed call.
BIGNUM* CBigNum::NewBignum()
{
    BIGNUM* bn = BN_new();
    if (bn == nullptr) throw bignum_error("CBigNum::CBigNum() : BN_new failed");
    return bn;
}

CBigNum::CBigNum() = default;

CBigNum::CBigNum(const CBigNum& b)
{
    // Copies the digits into this object's own BIGNUM, so a later change to one number does not
    // reach the other.
    if (!BN_copy(get(), b.get())) {
        throw bignum_error("CBigNum::CBigNum(const CBigNum&) : BN_copy failed");
    }
}

CBigNum& CBigNum::operator=(const CBigNum& b)
{
    if (!BN_copy(get(), b.get())) throw bignum_error("CBigNum::operator= : BN_copy failed");
    return *this;
}

CBigNum::CBigNum(int n)
{
    // BN_set_word takes an unsigned magnitude, and a negative int cast to unsigned long would
    // become a huge positive number; negatives therefore go through setint64.
    if (n >= 0)
        setulong(static_cast<unsigned long>(n));
    else
        setint64(n);
}

void CBigNum::setmpi(const std::vector<unsigned char>& vchMPI)
{
    // The length prefix must equal the number of bytes after it, as BN_mpi2bn requires. Passing
    // get() makes it fill the existing BIGNUM instead of allocating one.
    BN_mpi2bn(vchMPI.data(), static_cast<int>(vchMPI.size()), get());
}

std::vector<unsigned char> CBigNum::getmpi() const
{
    // With a null buffer BN_bn2mpi only reports the size needed; the second call writes. Zero
    // takes four bytes, a length of 0 and no magnitude.
    const int nSize = BN_bn2mpi(get(), nullptr);
    if (nSize < 4) return std::vector<unsigned char>();
    std::vector<unsigned char> vch(static_cast<size_t>(nSize));
    BN_bn2mpi(get(), vch.data());
    return vch;
}

// The MPI of an unsigned magnitude given most significant byte first: leading
// zero bytes skipped, a pad byte before a top bit that is set, the sign in the
// top bit of the first byte.
static std::vector<unsigned char> MagnitudeToMPI(const unsigned char* pbig, size_t nBytes, bool fNegative)
{
    // Four bytes held for the length, which is known only after the magnitude has been added.
    std::vector<unsigned char> vch(4);
    size_t i = 0;
    while (i < nBytes && pbig[i] == 0) i++;
    // A magnitude of zero adds nothing and drops fNegative, so there is no negative zero.
    if (i < nBytes) {
        const unsigned char c = pbig[i];
        // The top bit belongs to the sign, so a magnitude that uses it needs an extra byte: 255
        // becomes 00 ff and -128 becomes 80 80, each of length 2, while -127 fits in the single
        // byte ff.
        if (c & 0x80) {
            vch.push_back(fNegative ? 0x80 : 0x00);
            vch.push_back(c);
        } else {
            vch.push_back(fNegative ? (c | 0x80) : c);
        }
        vch.insert(vch.end(), pbig + i + 1, pbig + nBytes);
    }
    const uint32_t nSize = static_cast<uint32_t>(vch.size() - 4);
    vch[0] = static_cast<unsigned char>(nSize >> 24);
    vch[1] = static_cast<unsigned char>(nSize >> 16);
    vch[2] = static_cast<unsigned char>(nSize >> 8);
    vch[3] = static_cast<unsigned char>(nSize);
    return vch;
}

void CBigNum::setulong(unsigned long n)
{
    if (!BN_set_word(get(), n)) throw bignum_error("CBigNum conversion from unsigned long : BN_set_word failed");
}

void CBigNum::setint64(int64_t n)
{
    const bool fNegative = n < 0;
    // The magnitude in unsigned arithmetic, exact for -2^63 as well.
    const uint64_t m = fNegative ? (~static_cast<uint64_t>(n) + 1) : static_cast<uint64_t>(n);
    unsigned char big[8];
    // Most significant byte first, as MagnitudeToMPI expects: i = 0 takes bits 56 to 63. For -5
    // the magnitude is 5 and the MPI ends in the single byte 85.
    for (int i = 0; i < 8; i++) big[i] = static_cast<unsigned char>(m >> (56 - 8 * i));
    setmpi(MagnitudeToMPI(big, sizeof(big), fNegative));
}

void CBigNum::setuint64(uint64_t n)
{
    unsigned char big[8];
    for (int i = 0; i < 8; i++) big[i] = static_cast<unsigned char>(n >> (56 - 8 * i));
    setmpi(MagnitudeToMPI(big, sizeof(big), false));
}

void CBigNum::setuint256(const uint256& n)
{
    unsigned char big[32];
    // uint256 keeps its least significant byte first, the MPI its most significant.
    std::reverse_copy(n.begin(), n.end(), big);
    setmpi(MagnitudeToMPI(big, sizeof(big), false));
}

// The low nResult bytes of the magnitude, least significant first.
static void MagnitudeFromMPI(std::vector<unsigned char> vch, unsigned char* pResult, size_t nResult)
{
    std::fill(pResult, pResult + nResult, 0);
    if (vch.size() <= 4) return;
    // Clears the sign bit, so -5 yields 5. vch is passed by value, which leaves the caller's bytes
    // alone.
    vch[4] &= 0x7f;
    size_t j = 0;
    // Walks back from the least significant byte and stops before the length prefix or when the
    // result is full. Higher bytes are dropped: 2^64 + 5 read into eight bytes gives 5.
    for (size_t i = vch.size() - 1; i >= 4 && j < nResult; i--) pResult[j++] = vch[i];
}

uint64_t CBigNum::getuint64() const
{
    unsigned char little[8];
    MagnitudeFromMPI(getmpi(), little, sizeof(little));
    uint64_t n = 0;
    for (int i = 7; i >= 0; i--) n = (n << 8) | little[i];
    return n;
}

uint64_t CBigNum::getword() const
{
    // The sign is ignored, and a magnitude too large for one word comes back with every bit of the
    // word set; getint32 relies on that to saturate.
    return BN_get_word(get());
}

int32_t CBigNum::getint32() const
{
    const uint64_t w = getword();
    // Values outside the range are clamped, not wrapped: 2^31 gives INT32_MAX and -2^31 - 1 gives
    // INT32_MIN. At the limits themselves the clamped result is the exact value.
    if (!BN_is_negative(get())) return w < 0x7fffffffu ? static_cast<int32_t>(w) : INT32_MAX;
    return w < 0x80000000u ? -static_cast<int32_t>(w) : INT32_MIN;
}

uint256 CBigNum::getuint256() const
{
    uint256 n;
    // Fills n from its least significant byte; the sign and anything above 256 bits are lost.
    MagnitudeFromMPI(getmpi(), n.begin(), n.size());
    return n;
}

void CBigNum::setvch(const std::vector<unsigned char>& vch)
{
    std::vector<unsigned char> vchMPI(4 + vch.size());
    const uint32_t nSize = static_cast<uint32_t>(vch.size());
    vchMPI[0] = static_cast<unsigned char>(nSize >> 24);
    vchMPI[1] = static_cast<unsigned char>(nSize >> 16);
    vchMPI[2] = static_cast<unsigned char>(nSize >> 8);
    vchMPI[3] = static_cast<unsigned char>(nSize);
    // vch is least significant byte first with the sign in the top bit of its last byte. Reversed,
    // that bit lands where the MPI wants it: ff 80 becomes 80 ff, which is -255.
    std::reverse_copy(vch.begin(), vch.end(), vchMPI.begin() + 4);
    setmpi(vchMPI);
}

std::vector<unsigned char> CBigNum::getvch() const
{
    const std::vector<unsigned char> vch = getmpi();
    if (vch.size() <= 4) return std::vector<unsigned char>();
    // In reverse order the length prefix comes last, so stopping four short of rend() removes it.
    // 255 gives ff 00, the zero byte keeping the sign bit clear.
    return std::vector<unsigned char>(vch.rbegin(), vch.rend() - 4);
}

CBigNum& CBigNum::SetFromCompact(uint32_t nCompact)
{
    // The top byte is the length in bytes, and the other three are the leading bytes of the
    // number, sign bit included. 0x1d00ffff means 29 bytes starting 00 ff ff, that is 0xffff *
    // 256^26. For lengths below 3 the surplus low bytes are ignored.
    const unsigned int nSize = nCompact >> 24;
    std::vector<unsigned char> vch(4 + nSize);
    vch[3] = static_cast<unsigned char>(nSize);
    if (nSize >= 1) vch[4] = static_cast<unsigned char>(nCompact >> 16);
    if (nSize >= 2) vch[5] = static_cast<unsigned char>(nCompact >> 8);
    if (nSize >= 3) vch[6] = static_cast<unsigned char>(nCompact);
    setmpi(vch);
    return *this;
}

uint32_t CBigNum::GetCompact() const
{
    const std::vector<unsigned char> vch = getmpi();
    const size_t nSize = vch.size() >= 4 ? vch.size() - 4 : 0;
    uint32_t nCompact = static_cast<uint32_t>(nSize << 24);
    // Only the three leading bytes survive, so precision is lost below them: 0x12345678 becomes
    // 0x04123456. The MPI's pad byte counts in the length, which keeps a set top bit from being
    // read as a sign.
    if (nSize >= 1) nCompact |= static_cast<uint32_t>(vch[4]) << 16;
    if (nSize >= 2) nCompact |= static_cast<uint32_t>(vch[5]) << 8;
    if (nSize >= 3) nCompact |= static_cast<uint32_t>(vch[6]);
    return nCompact;
}

void CBigNum::SetHex(const std::string& str)
{
    const char* psz = str.c_str();
    while (IsAsciiSpace(*psz)) psz++;
    bool fNegative = false;
    if (*psz == '-') {
        fNegative = true;
        psz++;
    }
    // The prefix is looked for after the sign, so "-0x1f" is accepted. psz[1] is read only when
    // psz[0] is '0', hence never past the terminator.
    if (psz[0] == '0' && (psz[1] == 'x' || psz[1] == 'X')) psz += 2;
    while (IsAsciiSpace(*psz)) psz++;

    *this = 0;
    // Stops at the first character that is not a hex digit and ignores the rest; with no digits
    // the value stays 0. "1f" goes 1, then 1 * 16 + 15 = 31.
    while (uint_detail::IsHexDigitChar(*psz)) {
        *this <<= 4;
        const CBigNum bnDigit(static_cast<unsigned int>(uint_detail::HexDigitValue(*psz++)));
        *this += bnDigit;
    }
    if (fNegative) *this = 0 - *this;
}

std::string CBigNum::ToString(int nBase) const
{
    CAutoBN_CTX pctx;
    // nBase must lie between 2 and 16: the digit table has sixteen characters, and dividing by 1
    // would never bring the number down to zero.
    const CBigNum bnBase = nBase;
    const CBigNum bn0 = 0;
    std::string str;
    CBigNum bnRest = *this;
    // The loop runs while the rest is above zero, so it works on the magnitude; the sign is taken
    // from the untouched original afterwards.
    BN_set_negative(bnRest.get(), 0);
    CBigNum dv;
    CBigNum rem;
    // Zero would skip the loop and give an empty text.
    if (BN_cmp(bnRest.get(), bn0.get()) == 0) return "0";
    while (BN_cmp(bnRest.get(), bn0.get()) > 0) {
        // Each remainder is the next digit from the low end, hence the reversal at the close. -26
        // in base 16 gives 'a', then '1', then '-', reversed to "-1a".
        if (!BN_div(dv.get(), rem.get(), bnRest.get(), bnBase.get(), pctx)) throw bignum_error("CBigNum::ToString() : BN_div failed");
        bnRest = dv;
        const unsigned int c = static_cast<unsigned int>(rem.getword());
        str += "0123456789abcdef"[c];
    }
    if (BN_is_negative(get())) str += "-";
    std::reverse(str.begin(), str.end());
    return str;
}

CBigNum& CBigNum::operator+=(const CBigNum& b)
{
    if (!BN_add(get(), get(), b.get())) throw bignum_error("CBigNum::operator+= : BN_add failed");
    return *this;
}

CBigNum& CBigNum::operator-=(const CBigNum& b)
{
    *this = *this - b;
    return *this;
}

CBigNum& CBigNum::operator*=(const CBigNum& b)
{
    CAutoBN_CTX pctx;
    if (!BN_mul(get(), get(), b.get(), pctx)) throw bignum_error("CBigNum::operator*= : BN_mul failed");
    return *this;
}

CBigNum& CBigNum::operator/=(const CBigNum& b)
{
    *this = *this / b;
    return *this;
}

CBigNum& CBigNum::operator<<=(unsigned int shift)
{
    if (!BN_lshift(get(), get(), static_cast<int>(shift))) throw bignum_error("CBigNum:operator<<= : BN_lshift failed");
    return *this;
}

CBigNum& CBigNum::operator>>=(unsigned int shift)
{
    // The library would round a negative value toward zero by magnitude; here
    // every value below 2^shift, each negative one included, becomes zero.
    CBigNum a = 1;
    a <<= shift;
    // BN_cmp is a signed comparison, so a negative value is below 2^shift whatever its size. 5 >>
    // 3 gives 0 because 8 > 5, while 5 >> 1 goes on to the library and gives 2.
    if (BN_cmp(a.get(), get()) > 0) {
        BN_zero(get());
        return *this;
    }
    if (!BN_rshift(get(), get(), static_cast<int>(shift))) throw bignum_error("CBigNum:operator>>= : BN_rshift failed");
    return *this;
}

CBigNum operator+(const CBigNum& a, const CBigNum& b)
{
    CBigNum r;
    if (!BN_add(r.get(), a.get(), b.get())) throw bignum_error("CBigNum::operator+ : BN_add failed");
    return r;
}

CBigNum operator-(const CBigNum& a, const CBigNum& b)
{
    CBigNum r;
    if (!BN_sub(r.get(), a.get(), b.get())) throw bignum_error("CBigNum::operator- : BN_sub failed");
    return r;
}

CBigNum operator-(const CBigNum& a)
{
    CBigNum r(a);
    // BN_set_negative leaves zero without a sign, so negating 0 gives plain 0.
    BN_set_negative(r.get(), !BN_is_negative(r.get()));
    return r;
}

CBigNum operator*(const CBigNum& a, const CBigNum& b)
{
    CAutoBN_CTX pctx;
    CBigNum r;
    if (!BN_mul(r.get(), a.get(), b.get(), pctx)) throw bignum_error("CBigNum::operator* : BN_mul failed");
    return r;
}

CBigNum operator/(const CBigNum& a, const CBigNum& b)
{
    CAutoBN_CTX pctx;
    CBigNum r;
    // The quotient is truncated toward zero, so -7 / 2 is -3, and the remainder is not asked for.
    // A zero divisor makes BN_div fail and ends in the throw.
    if (!BN_div(r.get(), nullptr, a.get(), b.get(), pctx)) throw bignum_error("CBigNum::operator/ : BN_div failed");
    return r;
}

CBigNum operator<<(const CBigNum& a, unsigned int shift)
{
    CBigNum r;
    if (!BN_lshift(r.get(), a.get(), static_cast<int>(shift))) throw bignum_error("CBigNum:operator<< : BN_lshift failed");
    return r;
}

CBigNum operator>>(const CBigNum& a, unsigned int shift)
{
    CBigNum r = a;
    // Shares operator>>= instead of calling BN_rshift, so that negative values become zero in both
    // forms.
    r >>= shift;
    return r;
}
