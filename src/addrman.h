// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_ADDRMAN_H
#define QUORVANE_ADDRMAN_H

// The book of peer addresses. Addresses never connected to live in the "new"
// table, addresses with a successful connection in the "tried" table. Keyed
// hashes place every address into fixed buckets so that one network range, or
// one source of addresses, can only ever fill a few of them.

#include "netbase.h"
#include "protocol.h"
#include "serialize.h"
#include "sync.h"
#include "util.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

/** Buckets of the tried table, and how many of them one address group reaches. */
static const int AM_TRIED_BUCKETS = 64;
static const int AM_TRIED_BUCKETS_PER_GROUP = 4;
/** Buckets of the new table, and how many of them one source group reaches. */
static const int AM_NEW_BUCKETS = 256;
static const int AM_NEW_BUCKETS_PER_SOURCE_GROUP = 32;
/** Entries per bucket, tried and new alike. */
static const int AM_BUCKET_CAPACITY = 64;
/** The most new buckets one entry may be in. */
static const int AM_MAX_NEW_REFS = 4;
/** Entries drawn when a full bucket must give one up. */
static const int AM_EVICTION_SAMPLE = 4;
/** An entry not seen for this many days is terrible. */
static const int AM_HORIZON_DAYS = 30;
/** Tries without any success that make an entry terrible. */
static const int AM_NEVER_GOOD_TRIES = 3;
/** Tries that make an entry terrible once its last success is older than the window. */
static const int AM_MAX_RECENT_FAILURES = 10;
static const int AM_FAILURE_WINDOW_DAYS = 7;
/** GetAddr returns this share (percent) of all entries, at most AM_GETADDR_MAX. */
static const int AM_GETADDR_PERCENT = 23;
static const int AM_GETADDR_MAX = 2500;

/** One entry of the book: the address with what the manager knows about it.
 *  On disk 62 bytes: the address record (with record version 0), the source's
 *  16 bytes, the last success time and the tries since then. */
class CAddrInfo : public CAddress
{
public:
    CNetAddr addrSource;    // who first told us about this address
    int64_t nLastGoodTime;  // last successful connection; 0 = never
    int32_t nTriesSinceGood;
    int nRefCount;          // new buckets holding the entry; 0 while tried (memory only)
    bool fInTriedTable;     // memory only
    int nRandomOrderPos;    // index in CAddrMan::vRandom, -1 until placed (memory only)

    CAddrInfo() : CAddress() { Init(); }
    /** Copies addrIn with its try time cleared and remembers the source. */
    CAddrInfo(const CAddress& addrIn, const CNetAddr& addrSourceIn) : CAddress(addrIn), addrSource(addrSourceIn)
    {
        Init();
        nLastTryTime = 0;
    }

    /** The tried bucket (0..63) of this address under the bucket key. */
    int GetTriedBucket(const std::vector<unsigned char>& vchKey) const;
    /** The new bucket (0..255) of this address as told by src, under the bucket key. */
    int GetNewBucket(const std::vector<unsigned char>& vchKey, const CNetAddr& src) const;
    int GetNewBucket(const std::vector<unsigned char>& vchKey) const { return GetNewBucket(vchKey, addrSource); }

    /** Whether the entry is worthless enough to be dropped first (stale, from the
     *  future, or failing); an entry tried in the last minute never is. */
    bool IsTerrible(int64_t nNow) const;
    /** Relative chance of being selected: lower for old, recently tried or failing entries. */
    double GetChance(int64_t nNow) const;

    template <typename Stream, typename Operation>
    void SerializationOp(Stream& s, Operation ser_action, int nType, int)
    {
        // The address record carries the body's format version (0), not the
        // stream's, so the record layout stays fixed whatever the client version.
        const int nVersion = 0;
        READWRITE(*static_cast<CAddress*>(this));
        READWRITE(addrSource);
        READWRITE(nLastGoodTime);
        READWRITE(nTriesSinceGood);
    }
    ADD_SERIALIZE_METHODS

private:
    void Init()
    {
        nLastGoodTime = 0;
        nTriesSinceGood = 0;
        nRefCount = 0;
        fInTriedTable = false;
        nRandomOrderPos = -1;
    }
};

/** The address manager. Every public operation takes csAddrMan for its whole
 *  duration and may be called from any thread; csAddrMan is a leaf of the lock
 *  order (sync.h). */
class CAddrMan
{
public:
    /** An empty book with a fresh random bucket key. */
    CAddrMan();
    CAddrMan(const CAddrMan&) = delete;
    CAddrMan& operator=(const CAddrMan&) = delete;

    /** Adds addr as told by source, its time lowered by nTimePenalty seconds;
     *  true when a new entry was made. Unroutable addresses are refused. */
    bool Add(const CAddress& addr, const CNetAddr& source, int64_t nTimePenalty = 0);
    /** Adds every address in order; true when at least one new entry was made. */
    bool Add(const std::vector<CAddress>& vAddr, const CNetAddr& source, int64_t nTimePenalty = 0);

    /** Marks a successful connection at nTime and moves the entry to the tried
     *  table. Nothing happens for an unknown address or another port. */
    void Good(const CService& addr, int64_t nTime = GetAdjustedTime());
    /** Records a connection attempt at nTime. */
    void Attempt(const CService& addr, int64_t nTime = GetAdjustedTime());
    /** Refreshes the last-seen time of a connected address, at most every 20 minutes. */
    void Connected(const CService& addr, int64_t nTime = GetAdjustedTime());

    /** One address for an outbound connection, from the tried table with a
     *  preference of (100 - nBias) percent against the new table; the empty
     *  address when the book is empty. nBias above 99 is treated as 99 and below
     *  0 as 0, so a book holding only one table still yields from it. */
    CAddress Select(int nBias = 50);

    /** A random 23 percent of all entries, at most 2500, for a "getaddr" answer. */
    std::vector<CAddress> GetAddr();

    /** The number of entries. */
    int EntryCount() const;

    /** 0 when every invariant of the tables holds, else a negative code naming
     *  the first one broken. Walks the whole book: for tests and for checking a
     *  loaded file, not for hot paths. */
    int Check() const;

    /** The peers.dat body: format version, bucket key, counts, new entries,
     *  tried entries and the new-bucket lists. */
    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const
    {
        HOLD_LOCK(csAddrMan);
        CDataStream body(nType, nVersion);
        Serialize_(body);
        s.write(&body[0], static_cast<unsigned int>(body.size()));
    }

    /** Replaces the whole book by a body read from s. A body that ends early or
     *  breaks the tables' rules (a key of another length, negative or oversized
     *  counts, repeated addresses, bucket indices out of range, a new entry in no
     *  bucket) raises std::ios_base::failure and leaves the book empty. */
    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion)
    {
        HOLD_LOCK(csAddrMan);
        try {
            Unserialize_(s, nType, nVersion);
        } catch (...) {
            Clear_();
            throw;
        }
    }

protected:
    mutable CRecursiveLock csAddrMan{"csAddrMan"};
    std::vector<unsigned char> vchBucketKey; // 32 random bytes mixed into every bucket hash
    int nNextId;                             // id of the next created entry
    std::map<int, CAddrInfo> mapInfo;        // every entry by id
    std::map<CNetAddr, int> mapIdByAddr;     // entry id by IP (port not part of the key)
    std::vector<int> vRandom;                // every id once, in GetAddr's shuffled order
    int nTriedCount;
    std::vector<std::vector<int>> vvTriedBuckets; // AM_TRIED_BUCKETS buckets of ids
    int nNewCount;
    std::vector<std::set<int>> vvNew;             // AM_NEW_BUCKETS buckets of ids, ascending

    // The private operations; csAddrMan must be held.
    CAddrInfo* Find(const CNetAddr& addr, int* pnId = nullptr);
    CAddrInfo* Create(const CAddress& addr, const CNetAddr& addrSource, int* pnId = nullptr);
    void SwapRandom(unsigned int nRndPos1, unsigned int nRndPos2);
    int SelectTried(int nKBucket);
    int ShrinkNew(int nUBucket);
    void MakeTried(CAddrInfo& info, int nId, int nOrigin);
    void Good_(const CService& addr, int64_t nTime);
    bool Add_(const CAddress& addr, const CNetAddr& source, int64_t nTimePenalty);
    void Attempt_(const CService& addr, int64_t nTime);
    CAddress Select_(int nBias);
    void GetAddr_(std::vector<CAddress>& vAddr);
    void Connected_(const CService& addr, int64_t nTime);
    int Check_() const;
    /** Empties the tables and draws a fresh bucket key. */
    void Clear_();
    void Serialize_(CDataStream& s) const;

    template <typename Stream>
    void Unserialize_(Stream& s, int nType, int nVersion);
};

/** The node's one address manager, filled from peers.dat at start-up. */
extern CAddrMan addrman;

/** Records that a peer at addr answered just now: the node's address manager's
 *  Connected at the network-adjusted time. Takes the manager's own lock. */
void AddressCurrentlyConnected(const CService& addr);

// ---------------------------------------------------------------------------
// Reading the body. A template because peers.dat arrives as a CDataStream and
// tests read from other streams; every count is checked before it sizes anything.

namespace addrman_detail {

/** Raises the stream failure that a body breaking the tables' rules ends in. */
[[noreturn]] void RefuseBody(const char* pszReason);

} // namespace addrman_detail

template <typename Stream>
void CAddrMan::Unserialize_(Stream& s, int nType, int nVersion)
{
    using addrman_detail::RefuseBody;

    unsigned char nFormatVersion;
    ::Unserialize(s, nFormatVersion, nType, nVersion);
    // The key's length is read on its own so that a forged length never sizes a buffer.
    if (ReadCompactSize(s) != 32) RefuseBody("CAddrMan::Unserialize() : bucket key is not 32 bytes");
    std::vector<unsigned char> vchKey(32);
    s.read(reinterpret_cast<char*>(vchKey.data()), 32);
    int32_t nNew, nTried, nUBuckets;
    ::Unserialize(s, nNew, nType, nVersion);
    ::Unserialize(s, nTried, nType, nVersion);
    ::Unserialize(s, nUBuckets, nType, nVersion);
    if (nNew < 0 || nTried < 0 || nUBuckets < 0) RefuseBody("CAddrMan::Unserialize() : negative count");
    if (nNew > AM_NEW_BUCKETS * AM_BUCKET_CAPACITY) RefuseBody("CAddrMan::Unserialize() : too many new entries");

    Clear_();
    vchBucketKey = vchKey;
    const bool fSameBuckets = nUBuckets == AM_NEW_BUCKETS;

    for (int n = 0; n < nNew; n++) {
        CAddrInfo info;
        ::Unserialize(s, info, nType, nVersion);
        if (mapIdByAddr.count(info)) RefuseBody("CAddrMan::Unserialize() : repeated address");
        if (!fSameBuckets) {
            // Written with another bucket count: the stored lists mean nothing here,
            // so each entry goes to the one bucket its source gives it, unless full.
            std::set<int>& vNew = vvNew[info.GetNewBucket(vchBucketKey)];
            if (static_cast<int>(vNew.size()) >= AM_BUCKET_CAPACITY) continue;
            vNew.insert(n);
            info.nRefCount = 1;
        }
        info.nRandomOrderPos = static_cast<int>(vRandom.size());
        vRandom.push_back(n);
        mapIdByAddr[info] = n;
        mapInfo[n] = info;
    }
    nNextId = nNew;
    nNewCount = static_cast<int>(mapInfo.size());

    int nLost = 0;
    for (int n = 0; n < nTried; n++) {
        CAddrInfo info;
        ::Unserialize(s, info, nType, nVersion);
        if (mapIdByAddr.count(info)) RefuseBody("CAddrMan::Unserialize() : repeated address");
        std::vector<int>& vTried = vvTriedBuckets[info.GetTriedBucket(vchBucketKey)];
        if (static_cast<int>(vTried.size()) >= AM_BUCKET_CAPACITY) {
            nLost++;
            continue;
        }
        const int nId = nNextId++;
        info.fInTriedTable = true;
        info.nRandomOrderPos = static_cast<int>(vRandom.size());
        vRandom.push_back(nId);
        mapIdByAddr[info] = nId;
        mapInfo[nId] = info;
        vTried.push_back(nId);
    }
    nTriedCount = nTried - nLost;

    for (int b = 0; b < nUBuckets; b++) {
        int32_t nSize;
        ::Unserialize(s, nSize, nType, nVersion);
        if (nSize < 0) RefuseBody("CAddrMan::Unserialize() : negative bucket size");
        if (fSameBuckets && nSize > AM_BUCKET_CAPACITY) RefuseBody("CAddrMan::Unserialize() : bucket over capacity");
        for (int32_t i = 0; i < nSize; i++) {
            int32_t nIndex;
            ::Unserialize(s, nIndex, nType, nVersion);
            if (!fSameBuckets) continue;
            if (nIndex < 0 || nIndex >= nNew) RefuseBody("CAddrMan::Unserialize() : bucket index out of range");
            CAddrInfo& info = mapInfo[nIndex];
            if (info.nRefCount >= AM_MAX_NEW_REFS) continue;
            if (!vvNew[b].insert(nIndex).second) RefuseBody("CAddrMan::Unserialize() : index repeated in a bucket");
            info.nRefCount++;
        }
    }

    if (Check_() != 0) RefuseBody("CAddrMan::Unserialize() : inconsistent tables");
}

#endif // QUORVANE_ADDRMAN_H
