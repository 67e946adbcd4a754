// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_SERIALIZE_H
#define QUORVANE_SERIALIZE_H

// The one byte format shared by peer messages, block files, the databases and
// hashed data: little-endian integers, compact-size length prefixes, strings,
// vectors, sets, maps, pairs and tuples, and the streams that carry it, the
// memory streams CDataStream (wiped when freed) and CPlainDataStream (not) and
// the owning file wrapper CAutoFile. Every reader refuses a count or length
// above MAX_SIZE and grows containers only as the stream actually delivers data.

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ios>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <openssl/crypto.h>

/** Serialization type flags, combined with OR: where the bytes are going. */
enum {
    STREAM_TYPE_NETWORK = (1 << 0),
    STREAM_TYPE_DISK = (1 << 1),
    STREAM_TYPE_HASH = (1 << 2),
    // Added to STREAM_TYPE_DISK to read a block's 80-byte header without its body.
    STREAM_TYPE_HEADER_ONLY = (1 << 17),
};

// The chain code names the same flags with this prefix.
enum {
    SERTYPE_NETWORK = STREAM_TYPE_NETWORK,
    SERTYPE_DISK = STREAM_TYPE_DISK,
    SERTYPE_HASH = STREAM_TYPE_HASH,
    SERTYPE_HEADER_ONLY = STREAM_TYPE_HEADER_ONLY,
};

/** The largest count or length accepted from any stream, and the largest peer
 *  message payload. */
static const unsigned int MAX_SIZE = 0x02000000;

/** Containers read from outside grow by at most this many bytes of elements at a
 *  time, so a forged count costs little memory before the stream runs dry. */
static const unsigned int MAX_READ_BATCH_BYTES = 5000000;

/** Raises std::ios_base::failure(psz), first logging the call stack when
 *  fStackTrace is set. Out of line so that the readers' hot paths stay small. */
[[noreturn]] void ThrowStreamFailure(const char* psz, bool fStackTrace);

/** Whether a failure of stream s is worth a call stack in the log: a failure of
 *  the node's own data is, a peer's malformed message is not (a peer could
 *  otherwise fill the disk with call stacks). */
template <typename Stream>
bool StackTraceOnFailure(const Stream& s)
{
    return (s.type() & STREAM_TYPE_NETWORK) == 0;
}

// ---------------------------------------------------------------------------
// Compact size.

/** The length in bytes (1, 3, 5 or 9) of the compact size of n. */
inline unsigned int GetSizeOfCompactSize(uint64_t n)
{
    if (n < 253) return 1;
    if (n <= 0xFFFFu) return 3;
    if (n <= 0xFFFFFFFFu) return 5;
    return 9;
}

namespace ser_detail {

template <typename Stream, typename I>
inline void WriteLE(Stream& s, I value)
{
    using U = std::make_unsigned_t<I>;
    const U u = static_cast<U>(value);
    char buf[sizeof(I)];
    for (unsigned int i = 0; i < sizeof(I); i++) buf[i] = static_cast<char>(static_cast<uint64_t>(u) >> (8 * i));
    s.write(buf, sizeof(I));
}

template <typename Stream, typename I>
inline I ReadLE(Stream& s)
{
    unsigned char buf[sizeof(I)] = {};
    s.read(reinterpret_cast<char*>(buf), sizeof(I));
    uint64_t u = 0;
    for (unsigned int i = 0; i < sizeof(I); i++) u |= static_cast<uint64_t>(buf[i]) << (8 * i);
    return static_cast<I>(static_cast<std::make_unsigned_t<I>>(u));
}

} // namespace ser_detail

/** Writes n as a compact size: one byte below 253, else a marker byte (0xFD, 0xFE,
 *  0xFF) and the value as 16, 32 or 64 bits little-endian. */
template <typename Stream>
void WriteCompactSize(Stream& os, uint64_t nSize)
{
    if (nSize < 253) {
        ser_detail::WriteLE<Stream, uint8_t>(os, static_cast<uint8_t>(nSize));
    } else if (nSize <= 0xFFFFu) {
        ser_detail::WriteLE<Stream, uint8_t>(os, 253);
        ser_detail::WriteLE<Stream, uint16_t>(os, static_cast<uint16_t>(nSize));
    } else if (nSize <= 0xFFFFFFFFu) {
        ser_detail::WriteLE<Stream, uint8_t>(os, 254);
        ser_detail::WriteLE<Stream, uint32_t>(os, static_cast<uint32_t>(nSize));
    } else {
        ser_detail::WriteLE<Stream, uint8_t>(os, 255);
        ser_detail::WriteLE<Stream, uint64_t>(os, nSize);
    }
}

/** Reads a compact size. Longer forms than needed are accepted. Raises
 *  "ReadCompactSize() : size too large" for a value above MAX_SIZE, and the
 *  stream's own end-of-data failure when the bytes run out. */
template <typename Stream>
uint64_t ReadCompactSize(Stream& is)
{
    const uint8_t chSize = ser_detail::ReadLE<Stream, uint8_t>(is);
    uint64_t nSizeRet = 0;
    if (chSize < 253) {
        nSizeRet = chSize;
    } else if (chSize == 253) {
        nSizeRet = ser_detail::ReadLE<Stream, uint16_t>(is);
    } else if (chSize == 254) {
        nSizeRet = ser_detail::ReadLE<Stream, uint32_t>(is);
    } else {
        nSizeRet = ser_detail::ReadLE<Stream, uint64_t>(is);
    }
    if (nSizeRet > static_cast<uint64_t>(MAX_SIZE))
        ThrowStreamFailure("ReadCompactSize() : size too large", StackTraceOnFailure(is));
    return nSizeRet;
}

// ---------------------------------------------------------------------------
// A fixed byte range written and read as its bytes, with no prefix.

/** Wraps [pbegin, pend) of an object that outlives it; reading fills exactly
 *  the range. */
class CFlatData
{
    char* pbegin;
    char* pend;

public:
    CFlatData(void* pbeginIn, void* pendIn) : pbegin(static_cast<char*>(pbeginIn)), pend(static_cast<char*>(pendIn)) {}

    template <typename Stream>
    void Serialize(Stream& s, int, int) const { s.write(pbegin, static_cast<unsigned int>(pend - pbegin)); }
    template <typename Stream>
    void Unserialize(Stream& s, int, int) { s.read(pbegin, static_cast<unsigned int>(pend - pbegin)); }
};

#define FLATDATA(obj) CFlatData(static_cast<void*>(&(obj)), static_cast<void*>(&(obj) + 1))

// ---------------------------------------------------------------------------
// Value serializers. All are declared before any is defined, so that a
// container finds the serializer of its element whatever the element is.

template <typename T>
using ser_enable_integral = std::enable_if_t<std::is_integral<T>::value && !std::is_same<T, bool>::value, int>;
template <typename T>
using ser_enable_class = std::enable_if_t<std::is_class<T>::value, int>;
template <typename T>
using ser_is_byte = std::integral_constant<bool, std::is_integral<T>::value && sizeof(T) == 1 && !std::is_same<T, bool>::value>;

template <typename Stream, typename I, ser_enable_integral<I> = 0>
void Serialize(Stream& s, I a, int nType, int nVersion);
template <typename Stream, typename I, ser_enable_integral<I> = 0>
void Unserialize(Stream& s, I& a, int nType, int nVersion);

template <typename Stream>
void Serialize(Stream& s, bool a, int nType, int nVersion);
template <typename Stream>
void Unserialize(Stream& s, bool& a, int nType, int nVersion);

template <typename Stream, typename C, typename Tr, typename A>
void Serialize(Stream& os, const std::basic_string<C, Tr, A>& str, int nType, int nVersion);
template <typename Stream, typename C, typename Tr, typename A>
void Unserialize(Stream& is, std::basic_string<C, Tr, A>& str, int nType, int nVersion);

template <typename Stream, typename T, typename A>
void Serialize_impl(Stream& os, const std::vector<T, A>& v, int nType, int nVersion, std::true_type);
template <typename Stream, typename T, typename A>
void Serialize_impl(Stream& os, const std::vector<T, A>& v, int nType, int nVersion, std::false_type);
template <typename Stream, typename T, typename A>
void Serialize(Stream& os, const std::vector<T, A>& v, int nType, int nVersion);
template <typename Stream, typename T, typename A>
void Unserialize_impl(Stream& is, std::vector<T, A>& v, int nType, int nVersion, std::true_type);
template <typename Stream, typename T, typename A>
void Unserialize_impl(Stream& is, std::vector<T, A>& v, int nType, int nVersion, std::false_type);
template <typename Stream, typename T, typename A>
void Unserialize(Stream& is, std::vector<T, A>& v, int nType, int nVersion);

template <typename Stream, typename K, typename T>
void Serialize(Stream& os, const std::pair<K, T>& item, int nType, int nVersion);
template <typename Stream, typename K, typename T>
void Unserialize(Stream& is, std::pair<K, T>& item, int nType, int nVersion);

template <typename Stream, typename... Ts>
void Serialize(Stream& os, const std::tuple<Ts...>& item, int nType, int nVersion);
template <typename Stream, typename... Ts>
void Unserialize(Stream& is, std::tuple<Ts...>& item, int nType, int nVersion);

template <typename Stream, typename K, typename T, typename Pred, typename A>
void Serialize(Stream& os, const std::map<K, T, Pred, A>& m, int nType, int nVersion);
template <typename Stream, typename K, typename T, typename Pred, typename A>
void Unserialize(Stream& is, std::map<K, T, Pred, A>& m, int nType, int nVersion);

template <typename Stream, typename K, typename Pred, typename A>
void Serialize(Stream& os, const std::set<K, Pred, A>& m, int nType, int nVersion);
template <typename Stream, typename K, typename Pred, typename A>
void Unserialize(Stream& is, std::set<K, Pred, A>& m, int nType, int nVersion);

/** Any class with member Serialize(stream, type, version) and Unserialize. */
template <typename Stream, typename T, ser_enable_class<T> = 0>
void Serialize(Stream& os, const T& a, int nType, int nVersion);
template <typename Stream, typename T, ser_enable_class<T> = 0>
void Unserialize(Stream& is, T& a, int nType, int nVersion);

// ---------------------------------------------------------------------------
// Definitions.

template <typename Stream, typename I, ser_enable_integral<I>>
void Serialize(Stream& s, I a, int, int)
{
    ser_detail::WriteLE<Stream, I>(s, a);
}
template <typename Stream, typename I, ser_enable_integral<I>>
void Unserialize(Stream& s, I& a, int, int)
{
    a = ser_detail::ReadLE<Stream, I>(s);
}

template <typename Stream>
void Serialize(Stream& s, bool a, int, int)
{
    ser_detail::WriteLE<Stream, uint8_t>(s, a ? 1 : 0);
}
template <typename Stream>
void Unserialize(Stream& s, bool& a, int, int)
{
    a = ser_detail::ReadLE<Stream, uint8_t>(s) != 0;
}

template <typename Stream, typename C, typename Tr, typename A>
void Serialize(Stream& os, const std::basic_string<C, Tr, A>& str, int, int)
{
    static_assert(sizeof(C) == 1, "only byte strings have a serialized form");
    WriteCompactSize(os, str.size());
    if (!str.empty()) os.write(reinterpret_cast<const char*>(str.data()), static_cast<unsigned int>(str.size()));
}

// A string grows piece by piece, like a byte vector, so that a forged length
// cannot make one allocation of MAX_SIZE before the stream runs dry.
template <typename Stream, typename C, typename Tr, typename A>
void Unserialize(Stream& is, std::basic_string<C, Tr, A>& str, int, int)
{
    static_assert(sizeof(C) == 1, "only byte strings have a serialized form");
    const unsigned int nSize = static_cast<unsigned int>(ReadCompactSize(is));
    str.clear();
    unsigned int nHave = 0;
    while (nHave < nSize) {
        const unsigned int nPiece = std::min(nSize - nHave, MAX_READ_BATCH_BYTES);
        str.resize(nHave + nPiece);
        is.read(reinterpret_cast<char*>(&str[nHave]), nPiece);
        nHave += nPiece;
    }
}

template <typename Stream, typename T, typename A>
void Serialize_impl(Stream& os, const std::vector<T, A>& v, int, int, std::true_type)
{
    WriteCompactSize(os, v.size());
    if (!v.empty()) os.write(reinterpret_cast<const char*>(v.data()), static_cast<unsigned int>(v.size()));
}

template <typename Stream, typename T, typename A>
void Serialize_impl(Stream& os, const std::vector<T, A>& v, int nType, int nVersion, std::false_type)
{
    WriteCompactSize(os, v.size());
    for (const T& item : v) Serialize(os, item, nType, nVersion);
}

template <typename Stream, typename T, typename A>
void Serialize(Stream& os, const std::vector<T, A>& v, int nType, int nVersion)
{
    Serialize_impl(os, v, nType, nVersion, ser_is_byte<T>());
}

template <typename Stream, typename T, typename A>
void Unserialize_impl(Stream& is, std::vector<T, A>& v, int, int, std::true_type)
{
    v.clear();
    const unsigned int nSize = static_cast<unsigned int>(ReadCompactSize(is));
    unsigned int nHave = 0;
    while (nHave < nSize) {
        const unsigned int nPiece = std::min(nSize - nHave, MAX_READ_BATCH_BYTES);
        v.resize(nHave + nPiece);
        is.read(reinterpret_cast<char*>(&v[nHave]), nPiece);
        nHave += nPiece;
    }
}

template <typename Stream, typename T, typename A>
void Unserialize_impl(Stream& is, std::vector<T, A>& v, int nType, int nVersion, std::false_type)
{
    v.clear();
    const unsigned int nSize = static_cast<unsigned int>(ReadCompactSize(is));
    const unsigned int nBatch = std::max<unsigned int>(1, MAX_READ_BATCH_BYTES / sizeof(T));
    unsigned int i = 0;
    while (i < nSize) {
        const unsigned int nMid = std::min(nSize, i + nBatch);
        v.resize(nMid);
        for (; i < nMid; i++) Unserialize(is, v[i], nType, nVersion);
    }
}

template <typename Stream, typename T, typename A>
void Unserialize(Stream& is, std::vector<T, A>& v, int nType, int nVersion)
{
    Unserialize_impl(is, v, nType, nVersion, ser_is_byte<T>());
}

template <typename Stream, typename K, typename T>
void Serialize(Stream& os, const std::pair<K, T>& item, int nType, int nVersion)
{
    Serialize(os, item.first, nType, nVersion);
    Serialize(os, item.second, nType, nVersion);
}
template <typename Stream, typename K, typename T>
void Unserialize(Stream& is, std::pair<K, T>& item, int nType, int nVersion)
{
    Unserialize(is, item.first, nType, nVersion);
    Unserialize(is, item.second, nType, nVersion);
}

template <typename Stream, typename... Ts>
void Serialize(Stream& os, const std::tuple<Ts...>& item, int nType, int nVersion)
{
    std::apply([&](const Ts&... members) { (Serialize(os, members, nType, nVersion), ...); }, item);
}
template <typename Stream, typename... Ts>
void Unserialize(Stream& is, std::tuple<Ts...>& item, int nType, int nVersion)
{
    std::apply([&](Ts&... members) { (Unserialize(is, members, nType, nVersion), ...); }, item);
}

template <typename Stream, typename K, typename T, typename Pred, typename A>
void Serialize(Stream& os, const std::map<K, T, Pred, A>& m, int nType, int nVersion)
{
    WriteCompactSize(os, m.size());
    for (const auto& entry : m) {
        Serialize(os, entry.first, nType, nVersion);
        Serialize(os, entry.second, nType, nVersion);
    }
}

// A repeated key keeps the value read first.
template <typename Stream, typename K, typename T, typename Pred, typename A>
void Unserialize(Stream& is, std::map<K, T, Pred, A>& m, int nType, int nVersion)
{
    m.clear();
    const unsigned int nSize = static_cast<unsigned int>(ReadCompactSize(is));
    auto mi = m.begin();
    for (unsigned int i = 0; i < nSize; i++) {
        std::pair<K, T> item;
        Unserialize(is, item, nType, nVersion);
        mi = m.insert(mi, std::move(item));
    }
}

template <typename Stream, typename K, typename Pred, typename A>
void Serialize(Stream& os, const std::set<K, Pred, A>& m, int nType, int nVersion)
{
    WriteCompactSize(os, m.size());
    for (const K& key : m) Serialize(os, key, nType, nVersion);
}

// Repeated elements collapse into one.
template <typename Stream, typename K, typename Pred, typename A>
void Unserialize(Stream& is, std::set<K, Pred, A>& m, int nType, int nVersion)
{
    m.clear();
    const unsigned int nSize = static_cast<unsigned int>(ReadCompactSize(is));
    auto it = m.begin();
    for (unsigned int i = 0; i < nSize; i++) {
        K key;
        Unserialize(is, key, nType, nVersion);
        it = m.insert(it, std::move(key));
    }
}

template <typename Stream, typename T, ser_enable_class<T>>
void Serialize(Stream& os, const T& a, int nType, int nVersion)
{
    a.Serialize(os, nType, nVersion);
}
template <typename Stream, typename T, ser_enable_class<T>>
void Unserialize(Stream& is, T& a, int nType, int nVersion)
{
    a.Unserialize(is, nType, nVersion);
}

// ---------------------------------------------------------------------------
// Records: one SerializationOp lists the fields once for both directions.

struct CSerActionSerialize {
    constexpr bool ForRead() const { return false; }
};
struct CSerActionUnserialize {
    constexpr bool ForRead() const { return true; }
};

template <typename Stream, typename T>
inline void SerReadWrite(Stream& s, const T& obj, int nType, int nVersion, CSerActionSerialize)
{
    ::Serialize(s, obj, nType, nVersion);
}
template <typename Stream, typename T>
inline void SerReadWrite(Stream& s, T& obj, int nType, int nVersion, CSerActionUnserialize)
{
    ::Unserialize(s, obj, nType, nVersion);
}
template <typename Stream>
inline void SerReadWrite(Stream& s, CFlatData obj, int nType, int nVersion, CSerActionUnserialize)
{
    obj.Unserialize(s, nType, nVersion);
}

#define READWRITE(obj) (::SerReadWrite(s, (obj), nType, nVersion, ser_action))

/** Gives a class Serialize and Unserialize members from its
 *  template <typename Stream, typename Operation>
 *  void SerializationOp(Stream& s, Operation ser_action, int nType, int nVersion).
 *  Writing never changes the object; the cast only lets one body serve both. */
#define ADD_SERIALIZE_METHODS                                                                  \
    template <typename Stream>                                                                 \
    void Serialize(Stream& s, int nType, int nVersion) const                                   \
    {                                                                                          \
        using Self = std::remove_const_t<std::remove_pointer_t<decltype(this)>>;               \
        const_cast<Self*>(this)->SerializationOp(s, CSerActionSerialize(), nType, nVersion);   \
    }                                                                                          \
    template <typename Stream>                                                                 \
    void Unserialize(Stream& s, int nType, int nVersion)                                       \
    {                                                                                          \
        SerializationOp(s, CSerActionUnserialize(), nType, nVersion);                          \
    }

// ---------------------------------------------------------------------------
// Serialized size.

/** A sink that only counts the bytes written to it. */
class CSizeComputer
{
    uint64_t nSize = 0;

public:
    CSizeComputer& write(const char*, uint64_t n)
    {
        nSize += n;
        return *this;
    }
    uint64_t size() const { return nSize; }
};

/** The number of bytes Serialize would write for obj with this type and version. */
template <typename T>
unsigned int GetSerializeSize(const T& obj, int nType, int nVersion)
{
    CSizeComputer s;
    Serialize(s, obj, nType, nVersion);
    return static_cast<unsigned int>(s.size());
}

// ---------------------------------------------------------------------------
// Memory stream.

/** Allocator of CDataStream buffers: the storage is wiped before it is released,
 *  as buffers pass through key and wallet records. */
template <typename T>
struct zero_after_free_allocator : public std::allocator<T> {
    using value_type = T;
    template <typename U>
    struct rebind {
        typedef zero_after_free_allocator<U> other;
    };
    zero_after_free_allocator() noexcept = default;
    template <typename U>
    zero_after_free_allocator(const zero_after_free_allocator<U>&) noexcept {}

    void deallocate(T* p, std::size_t n)
    {
        if (p != nullptr) OPENSSL_cleanse(p, sizeof(T) * n);
        std::allocator<T>::deallocate(p, n);
    }
};

/** In-memory serialization stream: writes append at the end, reads consume from
 *  the front. Reading never moves bytes; a read that ends exactly at the end
 *  empties the buffer (keeping its capacity). Every failure sets the failure bit
 *  and raises std::ios_base::failure; a stream that failed is to be discarded.
 *  Not thread-safe. Allocator decides whether freed storage is wiped: see
 *  CDataStream and CPlainDataStream. */
template <typename Allocator>
class CBaseDataStream
{
public:
    typedef std::vector<char, Allocator> vector_type;
    typedef typename vector_type::size_type size_type;
    typedef typename vector_type::difference_type difference_type;
    typedef typename vector_type::reference reference;
    typedef typename vector_type::const_reference const_reference;
    typedef typename vector_type::value_type value_type;
    typedef typename vector_type::iterator iterator;
    typedef typename vector_type::const_iterator const_iterator;

private:
    vector_type vch;
    uint32_t nReadPos;
    short state;
    short exceptmask;
    int nType;
    int nVersion;

    void setstate(short bits, const char* psz)
    {
        state |= bits;
        if (state & exceptmask) ThrowStreamFailure(psz, StackTraceOnFailure(*this));
    }

public:
    CBaseDataStream(int nTypeIn, int nVersionIn) { Init(nTypeIn, nVersionIn); }
    CBaseDataStream(const_iterator pbegin, const_iterator pend, int nTypeIn, int nVersionIn) : vch(pbegin, pend) { Init(nTypeIn, nVersionIn); }
    CBaseDataStream(const char* pbegin, const char* pend, int nTypeIn, int nVersionIn) : vch(pbegin, pend) { Init(nTypeIn, nVersionIn); }
    CBaseDataStream(const std::vector<unsigned char>& vchIn, int nTypeIn, int nVersionIn) : vch(vchIn.begin(), vchIn.end()) { Init(nTypeIn, nVersionIn); }
    CBaseDataStream(const std::vector<char>& vchIn, int nTypeIn, int nVersionIn) : vch(vchIn.begin(), vchIn.end()) { Init(nTypeIn, nVersionIn); }

    void Init(int nTypeIn, int nVersionIn)
    {
        nReadPos = 0;
        nType = nTypeIn;
        nVersion = nVersionIn;
        state = 0;
        exceptmask = std::ios::badbit | std::ios::failbit;
    }

    /** The unread bytes as a text string. */
    std::string str() const { return std::string(begin(), end()); }

    // The unread bytes, as a container.
    const_iterator begin() const { return vch.begin() + nReadPos; }
    iterator begin() { return vch.begin() + nReadPos; }
    const_iterator end() const { return vch.end(); }
    iterator end() { return vch.end(); }
    size_type size() const { return vch.size() - nReadPos; }
    bool empty() const { return vch.size() == nReadPos; }
    void resize(size_type n, value_type c = 0) { vch.resize(n + nReadPos, c); }
    void reserve(size_type n) { vch.reserve(n + nReadPos); }
    const_reference operator[](size_type pos) const { return vch[pos + nReadPos]; }
    reference operator[](size_type pos) { return vch[pos + nReadPos]; }

    /** Inserts x before it. */
    iterator insert(iterator it, const char& x = char()) { return vch.insert(it, x); }

    /** Inserts [first, last) before it. In front of the unread bytes the range goes
     *  into the consumed area when it fits, so that nothing behind it moves. */
    template <typename InputIt>
    void insert(iterator it, InputIt first, InputIt last)
    {
        const auto nLen = std::distance(first, last);
        assert(nLen >= 0 && "last - first >= 0");
        if (it == vch.begin() + nReadPos && static_cast<uint64_t>(nLen) <= nReadPos) {
            nReadPos -= static_cast<uint32_t>(nLen);
            std::copy(first, last, vch.begin() + nReadPos);
        } else {
            vch.insert(it, first, last);
        }
    }

    /** Drops the bytes [first, last). Erasing from the read position only moves the
     *  position, unless it reaches the end, which empties the buffer. */
    iterator erase(iterator first, iterator last)
    {
        if (first == vch.begin() + nReadPos) {
            if (last == vch.end()) {
                nReadPos = 0;
                vch.clear();
                return vch.end();
            }
            nReadPos = static_cast<uint32_t>(last - vch.begin());
            return last;
        }
        return vch.erase(first, last);
    }

    /** Moves the unread bytes to the start of the buffer. */
    void dropConsumed()
    {
        vch.erase(vch.begin(), vch.begin() + nReadPos);
        nReadPos = 0;
    }

    // Stream state.
    // Condition bits: only the failure bit is ever set, and nothing clears it.
    short rdstate() const { return state; }
    bool fail() const { return (state & std::ios::failbit) != 0; }

    int type() const { return nType; }
    int version() const { return nVersion; }
    /** Peer connections lower their streams to the peer's version. */
    void setVersion(int n) { nVersion = n; }

    /** Copies the next nSize unread bytes to pch; raises
     *  "CDataStream::read() : end of data" when fewer are left, consuming nothing. */
    CBaseDataStream& read(char* pch, int nSize)
    {
        assert(nSize >= 0 && "nSize >= 0");
        const uint64_t nReadPosNext = static_cast<uint64_t>(nReadPos) + static_cast<uint64_t>(nSize);
        if (nReadPosNext >= vch.size()) {
            if (nReadPosNext > vch.size()) {
                setstate(std::ios::failbit, "CDataStream::read() : end of data");
                return *this;
            }
            if (nSize > 0) std::memcpy(pch, &vch[nReadPos], static_cast<size_t>(nSize));
            nReadPos = 0;
            vch.clear();
            return *this;
        }
        std::memcpy(pch, &vch[nReadPos], static_cast<size_t>(nSize));
        nReadPos = static_cast<uint32_t>(nReadPosNext);
        return *this;
    }

    /** Consumes nSize unread bytes; raises "CDataStream::ignore() : end of data"
     *  when fewer are left. */
    CBaseDataStream& ignore(int nSize)
    {
        assert(nSize >= 0 && "nSize >= 0");
        const uint64_t nReadPosNext = static_cast<uint64_t>(nReadPos) + static_cast<uint64_t>(nSize);
        if (nReadPosNext >= vch.size()) {
            if (nReadPosNext > vch.size()) {
                setstate(std::ios::failbit, "CDataStream::ignore() : end of data");
                return *this;
            }
            nReadPos = 0;
            vch.clear();
            return *this;
        }
        nReadPos = static_cast<uint32_t>(nReadPosNext);
        return *this;
    }

    /** Appends nSize bytes. */
    CBaseDataStream& write(const char* pch, int nSize)
    {
        assert(nSize >= 0 && "nSize >= 0");
        vch.insert(vch.end(), pch, pch + nSize);
        return *this;
    }

    /** A stream written into another stream or a file is its whole buffer,
     *  consumed bytes included, with no length prefix. */
    template <typename Stream>
    void Serialize(Stream& s, int, int) const
    {
        if (!vch.empty()) s.write(vch.data(), static_cast<unsigned int>(vch.size()));
    }

    template <typename T>
    CBaseDataStream& operator<<(const T& obj)
    {
        ::Serialize(*this, obj, nType, nVersion);
        return *this;
    }

    template <typename T>
    CBaseDataStream& operator>>(T& obj)
    {
        ::Unserialize(*this, obj, nType, nVersion);
        return *this;
    }
};

/** The memory stream for anything that may carry a secret (wallet records, keys,
 *  and by default everything else): freed storage is wiped over its whole
 *  capacity. */
typedef CBaseDataStream<zero_after_free_allocator<char>> CDataStream;

/** The memory stream for bytes that are never secret and pass by the thousand
 *  (index records, hashed transaction data, block headers): freed storage is
 *  not wiped, which would cost more than the serialization. */
typedef CBaseDataStream<std::allocator<char>> CPlainDataStream;

// ---------------------------------------------------------------------------
// File stream.

/** Owns a C file handle and serializes like CDataStream. Closing never closes the
 *  process's standard streams. Every failure raises std::ios_base::failure with a
 *  fixed text; without a handle every operation raises. Not thread-safe. */
class CAutoFile
{
    FILE* file;
    short state;
    short exceptmask;
    int nType;
    int nVersion;

    void setstate(short bits, const char* psz)
    {
        state |= bits;
        if (state & exceptmask) ThrowStreamFailure(psz, true);
    }

public:
    CAutoFile(FILE* filenew, int nTypeIn, int nVersionIn)
        : file(filenew), state(0), exceptmask(std::ios::badbit | std::ios::failbit), nType(nTypeIn), nVersion(nVersionIn)
    {
    }
    ~CAutoFile() { close(); }
    CAutoFile(const CAutoFile&) = delete;
    CAutoFile& operator=(const CAutoFile&) = delete;

    /** Closes the handle unless it is a standard stream; holds none afterwards. */
    void close()
    {
        if (file != nullptr && file != stdin && file != stdout && file != stderr) std::fclose(file);
        file = nullptr;
    }

    /** Hands the handle to the caller without closing it. */
    FILE* detach()
    {
        FILE* ret = file;
        file = nullptr;
        return ret;
    }

    FILE* handle() const { return file; }
    bool isOpen() const { return file != nullptr; }

    // Condition bits: only the failure bit is ever set, and nothing clears it.
    short rdstate() const { return state; }
    bool fail() const { return (state & std::ios::failbit) != 0; }

    int type() const { return nType; }
    void setType(int n) { nType = n; }
    int version() const { return nVersion; }
    void setVersion(int n) { nVersion = n; }

    /** Reads nSize bytes in one call; a short read raises "CAutoFile::read : end of
     *  file" or "CAutoFile::read : fread failed", keeping the bytes that arrived. */
    CAutoFile& read(char* pch, size_t nSize)
    {
        if (!file) ThrowStreamFailure("CAutoFile::read : file handle is NULL", false);
        if (std::fread(pch, 1, nSize, file) != nSize)
            setstate(std::ios::failbit, std::feof(file) ? "CAutoFile::read : end of file" : "CAutoFile::read : fread failed");
        return *this;
    }

    /** Writes nSize bytes in one call; a short write raises "CAutoFile::write : write failed". */
    CAutoFile& write(const char* pch, size_t nSize)
    {
        if (!file) ThrowStreamFailure("CAutoFile::write : file handle is NULL", false);
        if (std::fwrite(pch, 1, nSize, file) != nSize) setstate(std::ios::failbit, "CAutoFile::write : write failed");
        return *this;
    }

    template <typename T>
    CAutoFile& operator<<(const T& obj)
    {
        if (!file) ThrowStreamFailure("CAutoFile::operator<< : file handle is NULL", false);
        ::Serialize(*this, obj, nType, nVersion);
        return *this;
    }

    template <typename T>
    CAutoFile& operator>>(T& obj)
    {
        if (!file) ThrowStreamFailure("CAutoFile::operator>> : file handle is NULL", false);
        ::Unserialize(*this, obj, nType, nVersion);
        return *this;
    }
};

#endif // QUORVANE_SERIALIZE_H
