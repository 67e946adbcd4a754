// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "addrman.h"

#include "hash.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

// Keeps a book of peer addresses in two bucketed tables: new entries, known from Add, and tried
// ones, which Good has moved over after a success. Each entry lives once in mapInfo under an id;
// mapIdByAddr, vRandom and the buckets hold only ids, so every change must keep them and the two
// counts in step, and Check_ tests this. Attempt records tries, Select draws one entry weighted by
// GetChance, and GetAddr draws a random sample. The public methods here take csAddrMan and call
// the underscore methods, which assert that it is held.
CAddrMan addrman;

void AddressCurrentlyConnected(const CService& addr) { addrman.Connected(addr); }

namespace {

// The tables' preconditions are checked in every build, not only where assertions
// are compiled in: a book whose tables disagree would hand out or overwrite the
// wrong entries, so the process stops with the condition that failed.
[[noreturn]] void InvariantFailed(const char* pszCondition, const char* pszFile, int nLine)
{
    OutputDebugStringF("Assertion failed: %s (%s:%d)\n", pszCondition, pszFile, nLine);
    std::fprintf(stderr, "Assertion failed: %s (%s:%d)\n", pszCondition, pszFile, nLine);
    std::abort();
}

// A single void expression, so it can stand as a plain statement anywhere, even in an if without
// braces. The text of the condition goes into the message.
#define ADDRMAN_REQUIRE(cond) ((cond) ? (void)0 : InvariantFailed(#cond, __FILE__, __LINE__))

// The first 8 bytes of the digest, little-endian.
uint64_t HashLow64(CHashWriter& hasher)
{
    return hasher.GetHash().Low64();
}

// A last-seen time lowered by a penalty, kept inside the 32-bit field.
uint32_t PenalisedTime(uint32_t nTime, int64_t nTimePenalty)
{
    // The subtraction is done in 64 bits because it may go below zero: a time of 1000 with a
    // penalty of 7200 gives -6200, which is stored as 0 instead of wrapping to a time far in the
    // future.
    const int64_t nResult = static_cast<int64_t>(nTime) - nTimePenalty;
    return static_cast<uint32_t>(std::clamp<int64_t>(nResult, 0, std::numeric_limits<uint32_t>::max()));
}

} // namespace

[[noreturn]] void addrman_detail::RefuseBody(const char* pszReason)
{
    // The reason is logged here because the caller only sees a stream failure.
    OutputDebugStringF("%s\n", pszReason);
    ThrowStreamFailure(pszReason, false);
}

// ---------------------------------------------------------------------------
// Entries.

int CAddrInfo::GetTriedBucket(const std::vector<unsigned char>& vchKey) const
{
    // Two hashes limit the spread of a group. The first reduces the entry's own key to one of
    // AM_TRIED_BUCKETS_PER_GROUP slots, the second maps group and slot to a bucket, so the
    // addresses of one group reach at most that many tried buckets. The result depends only on the
    // entry and vchKey, which lets Check_ recompute it.
    CHashWriter hashSlot(STREAM_TYPE_HASH, 0);
    hashSlot << vchKey << GetKey();
    const uint64_t nSlot = HashLow64(hashSlot) % AM_TRIED_BUCKETS_PER_GROUP;
    CHashWriter hashBucket(STREAM_TYPE_HASH, 0);
    hashBucket << vchKey << GetGroup() << nSlot;
    return static_cast<int>(HashLow64(hashBucket) % AM_TRIED_BUCKETS);
}

// Works like GetTriedBucket, but the limit is per source: whatever addresses one source group
// announces, they reach at most AM_NEW_BUCKETS_PER_SOURCE_GROUP buckets. The same address heard
// from different source groups can fall into different buckets, which is how an entry comes to
// hold several references.
int CAddrInfo::GetNewBucket(const std::vector<unsigned char>& vchKey, const CNetAddr& src) const
{
    const std::vector<unsigned char> vchSourceGroup = src.GetGroup();
    CHashWriter hashSlot(STREAM_TYPE_HASH, 0);
    hashSlot << vchKey << GetGroup() << vchSourceGroup;
    const uint64_t nSlot = HashLow64(hashSlot) % AM_NEW_BUCKETS_PER_SOURCE_GROUP;
    CHashWriter hashBucket(STREAM_TYPE_HASH, 0);
    hashBucket << vchKey << vchSourceGroup << nSlot;
    return static_cast<int>(HashLow64(hashBucket) % AM_NEW_BUCKETS);
}

// Tells whether an entry is worth dropping; ShrinkNew evicts such an entry before any other. The
// order matters, as the first test protects a recent try from all the later ones.
bool CAddrInfo::IsTerrible(int64_t nNow) const
{
    // Never drop what was tried in the last minute: it may be connecting right now.
    if (nLastTryTime != 0 && nLastTryTime >= nNow - 60) return false;
    // A last-seen time more than ten minutes ahead of the clock is not believed; smaller clock
    // differences are tolerated.
    if (static_cast<int64_t>(nTimeLastSeen) > nNow + 10 * 60) return true;
    if (nTimeLastSeen == 0) return true;
    if (nNow - static_cast<int64_t>(nTimeLastSeen) > AM_HORIZON_DAYS * 86400LL) return true;
    if (nLastGoodTime == 0 && nTriesSinceGood >= AM_NEVER_GOOD_TRIES) return true;
    // With nLastGoodTime at 0 this window has long passed, so an entry that never worked is held
    // to this failure limit as well as the one above.
    if (nNow - nLastGoodTime > AM_FAILURE_WINDOW_DAYS * 86400LL && nTriesSinceGood >= AM_MAX_RECENT_FAILURES) return true;
    return false;
}

// Gives a relative weight, not a true probability. An entry seen 600 seconds ago starts at 600 /
// 1200 = 0.5; three failures since the last success divide that by 1.5 three times, to about 0.15,
// and a try within the last ten minutes cuts it to a hundredth.
double CAddrInfo::GetChance(int64_t nNow) const
{
    // A last-seen time in the future counts as just now, which keeps the divisor below at 600 or
    // more.
    const int64_t nSinceSeen = std::max<int64_t>(nNow - static_cast<int64_t>(nTimeLastSeen), 0);
    double dChance = 600.0 / (600.0 + static_cast<double>(nSinceSeen));
    if (nNow - nLastTryTime < 60 * 10) dChance *= 0.01;
    for (int n = 0; n < nTriesSinceGood; n++) dChance /= 1.5;
    return dChance;
}

// ---------------------------------------------------------------------------
// Table operations; csAddrMan is held by the public caller.

CAddrMan::CAddrMan()
{
    // Clear_ asserts the lock, so it is taken even during construction.
    HOLD_LOCK(csAddrMan);
    Clear_();
}

// Empties the book and draws a new bucket key. Both must happen together: bucket numbers are
// derived from the key, so entries kept under a new key would sit in the wrong tried buckets.
void CAddrMan::Clear_()
{
    AssertLockHeld(csAddrMan);
    const uint256 hashKey = GetRandHash();
    vchBucketKey.assign(hashKey.begin(), hashKey.end());
    nNextId = 0;
    mapInfo.clear();
    mapIdByAddr.clear();
    vRandom.clear();
    nTriedCount = 0;
    vvTriedBuckets.assign(AM_TRIED_BUCKETS, std::vector<int>());
    nNewCount = 0;
    vvNew.assign(AM_NEW_BUCKETS, std::set<int>());
}

// The lookup is by CNetAddr, so the entry found may still differ from the caller's address as a
// CService. Good_, Attempt_ and Connected_ compare the full service before they touch it. pnId may
// be null.
CAddrInfo* CAddrMan::Find(const CNetAddr& addr, int* pnId)
{
    AssertLockHeld(csAddrMan);
    const auto it = mapIdByAddr.find(addr);
    if (it == mapIdByAddr.end()) return nullptr;
    if (pnId) *pnId = it->second;
    const auto it2 = mapInfo.find(it->second);
    if (it2 == mapInfo.end()) return nullptr;
    return &it2->second;
}

// Enters the address in mapInfo, mapIdByAddr and vRandom only. The caller must still raise
// nNewCount and put the id in a bucket, as Add_ does; until then the book is inconsistent. The
// address must not be in the book yet, or its old id would lose its index entry.
CAddrInfo* CAddrMan::Create(const CAddress& addr, const CNetAddr& addrSource, int* pnId)
{
    AssertLockHeld(csAddrMan);
    const int nId = nNextId++;
    CAddrInfo& info = mapInfo[nId] = CAddrInfo(addr, addrSource);
    mapIdByAddr[addr] = nId;
    info.nRandomOrderPos = static_cast<int>(vRandom.size());
    vRandom.push_back(nId);
    if (pnId) *pnId = nId;
    return &info;
}

// Exchanges two places in vRandom and updates the position stored in both entries, so that
// vRandom[info.nRandomOrderPos] is still the entry's id. Equal positions return before the range
// check.
void CAddrMan::SwapRandom(unsigned int nRndPos1, unsigned int nRndPos2)
{
    AssertLockHeld(csAddrMan);
    if (nRndPos1 == nRndPos2) return;
    ADDRMAN_REQUIRE(nRndPos1 < vRandom.size() && nRndPos2 < vRandom.size());
    const int nId1 = vRandom[nRndPos1];
    const int nId2 = vRandom[nRndPos2];
    ADDRMAN_REQUIRE(mapInfo.count(nId1) == 1);
    ADDRMAN_REQUIRE(mapInfo.count(nId2) == 1);
    mapInfo[nId1].nRandomOrderPos = static_cast<int>(nRndPos2);
    mapInfo[nId2].nRandomOrderPos = static_cast<int>(nRndPos1);
    vRandom[nRndPos1] = nId2;
    vRandom[nRndPos2] = nId1;
}

// Returns the position, not the id, of the entry with the oldest success among up to
// AM_EVICTION_SAMPLE random ones, or -1 for an empty bucket. The order inside a tried bucket has
// no meaning, so it may be shuffled here.
int CAddrMan::SelectTried(int nKBucket)
{
    AssertLockHeld(csAddrMan);
    std::vector<int>& vTried = vvTriedBuckets[nKBucket];
    const int nSize = static_cast<int>(vTried.size());
    int nOldest = -1;
    int nOldestPos = -1;
    for (int i = 0; i < AM_EVICTION_SAMPLE && i < nSize; i++) {
        // Step i draws from positions i and up, so no entry is sampled twice and an already
        // sampled one, including the one at nOldestPos, is not moved again.
        const int nPos = i + GetRandInt(nSize - i);
        std::swap(vTried[nPos], vTried[i]);
        ADDRMAN_REQUIRE(mapInfo.count(vTried[i]) == 1);
        if (nOldest == -1 || mapInfo[vTried[i]].nLastGoodTime < mapInfo[nOldest].nLastGoodTime) {
            nOldest = vTried[i];
            nOldestPos = i;
        }
    }
    return nOldestPos;
}

// Makes room in a full new bucket by removing one id: the first terrible entry in id order, or
// else the longest unseen of a random sample. The bucket must not be empty, since otherwise
// nothing could be chosen.
int CAddrMan::ShrinkNew(int nUBucket)
{
    AssertLockHeld(csAddrMan);
    ADDRMAN_REQUIRE(nUBucket >= 0 && static_cast<unsigned int>(nUBucket) < vvNew.size());
    std::set<int>& vNew = vvNew[nUBucket];
    const int64_t nNow = GetAdjustedTime();

    int nChosen = -1;
    for (int nId : vNew) {
        ADDRMAN_REQUIRE(mapInfo.count(nId) == 1);
        if (mapInfo[nId].IsTerrible(nNow)) {
            nChosen = nId;
            break;
        }
    }
    if (nChosen == -1) {
        // The picks are positions in the set, which has no random access, so the loop below counts
        // its way to them. They may repeat, in which case fewer entries are compared.
        int anPick[AM_EVICTION_SAMPLE];
        for (int& nPick : anPick) nPick = GetRandInt(static_cast<int>(vNew.size()));
        int nCount = 0;
        for (int nId : vNew) {
            if (std::find(std::begin(anPick), std::end(anPick), nCount) != std::end(anPick)) {
                ADDRMAN_REQUIRE(mapInfo.count(nId) == 1);
                if (nChosen == -1 || mapInfo[nId].nTimeLastSeen < mapInfo[nChosen].nTimeLastSeen) nChosen = nId;
            }
            nCount++;
        }
    }

    CAddrInfo& info = mapInfo[nChosen];
    // Only this bucket's reference is dropped; the entry itself goes when no other bucket holds
    // it.
    if (--info.nRefCount == 0) {
        // Moving the id to the end first lets pop_back remove it without shifting the positions
        // stored in other entries.
        SwapRandom(info.nRandomOrderPos, static_cast<unsigned int>(vRandom.size() - 1));
        vRandom.pop_back();
        // The index must be cleared before mapInfo, because info refers to the element that the
        // next line destroys.
        mapIdByAddr.erase(info);
        mapInfo.erase(nChosen);
        nNewCount--;
    }
    vNew.erase(nChosen);
    return 1;
}

// Moves an entry from the new table to its tried bucket. nOrigin must be a new bucket that holds
// the id; it also serves as a spare place for an entry evicted from the tried table.
void CAddrMan::MakeTried(CAddrInfo& info, int nId, int nOrigin)
{
    AssertLockHeld(csAddrMan);
    ADDRMAN_REQUIRE(vvNew[nOrigin].count(nId) == 1);

    // Entries do not record which buckets refer to them, so all are searched. The count must reach
    // zero, as tried entries carry no new references.
    for (std::set<int>& vNew : vvNew) {
        if (vNew.erase(nId) == 1) info.nRefCount--;
    }
    nNewCount--;
    ADDRMAN_REQUIRE(info.nRefCount == 0);

    const int nKBucket = info.GetTriedBucket(vchBucketKey);
    std::vector<int>& vTried = vvTriedBuckets[nKBucket];
    if (static_cast<int>(vTried.size()) < AM_BUCKET_CAPACITY) {
        vTried.push_back(nId);
        nTriedCount++;
        info.fInTriedTable = true;
        return;
    }

    // The bucket is full: the evicted entry goes back to the new table with one
    // reference, in its own bucket or, when that is full, in the one just vacated.
    const int nPos = SelectTried(nKBucket);
    ADDRMAN_REQUIRE(mapInfo.count(vTried[nPos]) == 1);
    const int nIdEvict = vTried[nPos];
    CAddrInfo& infoOld = mapInfo[nIdEvict];
    const int nUBucket = infoOld.GetNewBucket(vchBucketKey);
    infoOld.fInTriedTable = false;
    infoOld.nRefCount = 1;
    if (static_cast<int>(vvNew[nUBucket].size()) < AM_BUCKET_CAPACITY)
        vvNew[nUBucket].insert(nIdEvict);
    else
        vvNew[nOrigin].insert(nIdEvict);
    // One entry entered the tried table and one left it, so nTriedCount stays as it is, and this
    // increment balances the decrement made above.
    nNewCount++;
    vTried[nPos] = nId;
    info.fInTriedTable = true;
}

// Records a successful contact. The times and the failure count are refreshed even for an entry
// already tried; one still in the new table is then moved by MakeTried.
void CAddrMan::Good_(const CService& addr, int64_t nTime)
{
    AssertLockHeld(csAddrMan);
    int nId;
    CAddrInfo* pinfo = Find(addr, &nId);
    if (!pinfo) return;
    CAddrInfo& info = *pinfo;
    if (static_cast<const CService&>(info) != addr) return;

    info.nLastGoodTime = nTime;
    info.nLastTryTime = nTime;
    info.nTimeLastSeen = static_cast<uint32_t>(nTime);
    info.nTriesSinceGood = 0;
    if (info.fInTriedTable) return;

    // The search starts at a random bucket, so that an entry with several references does not
    // always give up the lowest-numbered one as its origin.
    const int nRnd = GetRandInt(AM_NEW_BUCKETS);
    int nUBucket = -1;
    for (int n = 0; n < AM_NEW_BUCKETS; n++) {
        const int nB = (n + nRnd) % AM_NEW_BUCKETS;
        if (vvNew[nB].count(nId)) {
            nUBucket = nB;
            break;
        }
    }
    if (nUBucket == -1) return;

    OutputDebugStringF("Moving %s to tried\n", addr.ToString().c_str());
    MakeTried(info, nId, nUBucket);
}

// Returns true only when the address was not in the book. A known address can still have its time
// and service bits updated, or gain a further bucket reference, while the result is false.
bool CAddrMan::Add_(const CAddress& addr, const CNetAddr& source, int64_t nTimePenalty)
{
    AssertLockHeld(csAddrMan);
    if (!addr.IsRoutable()) return false;

    bool fNew = false;
    int nId;
    CAddrInfo* pinfo = Find(addr, &nId);
    if (pinfo) {
        const bool fCurrentlyOnline = GetAdjustedTime() - static_cast<int64_t>(addr.nTimeLastSeen) < 24 * 60 * 60;
        // An address seen within the last day is refreshed at hourly steps, others at daily ones.
        // With a penalty of 7200 seconds the hourly case needs a stored time more than three hours
        // older than the offered one.
        const int64_t nUpdateInterval = fCurrentlyOnline ? 60 * 60 : 24 * 60 * 60;
        if (addr.nTimeLastSeen != 0 &&
            (pinfo->nTimeLastSeen == 0 ||
             static_cast<int64_t>(pinfo->nTimeLastSeen) <
                 static_cast<int64_t>(addr.nTimeLastSeen) - nUpdateInterval - nTimePenalty))
            pinfo->nTimeLastSeen = PenalisedTime(addr.nTimeLastSeen, nTimePenalty);

        // Bits are only ever added here, and before the early returns, so a sighting that is not
        // newer still contributes them.
        pinfo->nServiceBits |= addr.nServiceBits;

        // Only a newer sighting can earn another bucket reference.
        if (addr.nTimeLastSeen == 0 || (pinfo->nTimeLastSeen != 0 && addr.nTimeLastSeen <= pinfo->nTimeLastSeen))
            return false;
        if (pinfo->fInTriedTable) return false;
        if (pinfo->nRefCount == AM_MAX_NEW_REFS) return false;

        // Each further reference is twice as hard to gain as the one before.
        const int nFactor = 1 << pinfo->nRefCount;
        // With one reference the factor is 2 and half of the sightings pass; with three it is 8
        // and one in eight does.
        if (nFactor > 1 && GetRandInt(nFactor) != 0) return false;
    } else {
        pinfo = Create(addr, source, &nId);
        pinfo->nTimeLastSeen = PenalisedTime(pinfo->nTimeLastSeen, nTimePenalty);
        // Counts entries, not references: a further bucket for the same entry leaves it alone, and
        // ShrinkNew lowers it only with the last reference.
        nNewCount++;
        fNew = true;
    }

    // The bucket follows the source of this sighting, not the one stored at creation. If the id is
    // already in that bucket, nothing changes.
    const int nUBucket = pinfo->GetNewBucket(vchBucketKey, source);
    std::set<int>& vNew = vvNew[nUBucket];
    if (!vNew.count(nId)) {
        pinfo->nRefCount++;
        // ShrinkNew picks only from ids inside the bucket, so the entry being added, which is
        // inserted afterwards, cannot be its own victim.
        if (static_cast<int>(vNew.size()) == AM_BUCKET_CAPACITY) ShrinkNew(nUBucket);
        vvNew[nUBucket].insert(nId);
    }
    return fNew;
}

// Each call lowers the entry's GetChance and brings it nearer to the limits of IsTerrible; Good_
// sets the count back to zero.
void CAddrMan::Attempt_(const CService& addr, int64_t nTime)
{
    AssertLockHeld(csAddrMan);
    CAddrInfo* pinfo = Find(addr);
    if (!pinfo || static_cast<const CService&>(*pinfo) != addr) return;
    pinfo->nLastTryTime = nTime;
    pinfo->nTriesSinceGood++;
}

// Picks a table first, then an entry in it. nBias is the weight of the new table in percent, and
// an empty book gives a default CAddress.
CAddress CAddrMan::Select_(int nBias)
{
    AssertLockHeld(csAddrMan);
    if (vRandom.empty()) return CAddress();

    // Outside 0..99 one table's weight turns zero or negative, and a book holding
    // only the other table would then draw empty buckets for ever.
    nBias = std::clamp(nBias, 0, 99);
    // Square roots soften the effect of table size. With 100 tried and 400 new entries and a bias
    // of 50 the weights are 10 * 50 = 500 and 20 * 50 = 1000, so the tried table is chosen one
    // time in three.
    const double dCorTried = std::sqrt(static_cast<double>(nTriedCount)) * (100.0 - nBias);
    const double dCorNew = std::sqrt(static_cast<double>(nNewCount)) * nBias;
    const int nRandomRange = 1 << 30;
    const int64_t nNow = GetAdjustedTime();

    // The comparison is strict, so a table without entries is not chosen: its weight is zero. The
    // search for a non-empty bucket below relies on this to end.
    if ((dCorTried + dCorNew) * GetRandInt(nRandomRange) / nRandomRange < dCorTried) {
        double dFactor = 1.0;
        while (true) {
            int nKBucket = GetRandInt(AM_TRIED_BUCKETS);
            while (vvTriedBuckets[nKBucket].empty()) nKBucket = GetRandInt(AM_TRIED_BUCKETS);
            const std::vector<int>& vTried = vvTriedBuckets[nKBucket];
            const int nPos = GetRandInt(static_cast<int>(vTried.size()));
            ADDRMAN_REQUIRE(mapInfo.count(vTried[nPos]) == 1);
            const CAddrInfo& info = mapInfo[vTried[nPos]];
            if (GetRandInt(nRandomRange) < dFactor * info.GetChance(nNow) * nRandomRange) return info;
            // Each refusal raises the odds of the next draw, so the loop ends even if all chances
            // are tiny: after 26 refusals the factor is about 114, and an entry with a chance of
            // 0.01 is accepted for certain.
            dFactor *= 1.2;
        }
    }

    // The same draw over the new table. An entry with several references is in several buckets and
    // so is met more often.
    double dFactor = 1.0;
    while (true) {
        int nUBucket = GetRandInt(AM_NEW_BUCKETS);
        while (vvNew[nUBucket].empty()) nUBucket = GetRandInt(AM_NEW_BUCKETS);
        const std::set<int>& vNew = vvNew[nUBucket];
        const auto it = std::next(vNew.begin(), GetRandInt(static_cast<int>(vNew.size())));
        ADDRMAN_REQUIRE(mapInfo.count(*it) == 1);
        const CAddrInfo& info = mapInfo[*it];
        if (GetRandInt(nRandomRange) < dFactor * info.GetChance(nNow) * nRandomRange) return info;
        dFactor *= 1.2;
    }
}

void CAddrMan::GetAddr_(std::vector<CAddress>& vAddr)
{
    AssertLockHeld(csAddrMan);
    const int nSize = static_cast<int>(vRandom.size());
    // Integer division rounds down, so a very small book may yield no addresses at all.
    const int nNodes = std::min(AM_GETADDR_PERCENT * nSize / 100, AM_GETADDR_MAX);
    for (int n = 0; n < nNodes; n++) {
        // A partial shuffle: position n takes a random entry from those not yet chosen, so the
        // sample has no repeats and only its first nNodes places need work. The new order of
        // vRandom remains afterwards.
        const int nRndPos = GetRandInt(nSize - n) + n;
        SwapRandom(n, nRndPos);
        ADDRMAN_REQUIRE(mapInfo.count(vRandom[n]) == 1);
        vAddr.push_back(mapInfo[vRandom[n]]);
    }
}

// Touches only the last-seen time, so no table, count or failure record changes.
void CAddrMan::Connected_(const CService& addr, int64_t nTime)
{
    AssertLockHeld(csAddrMan);
    CAddrInfo* pinfo = Find(addr);
    if (!pinfo || static_cast<const CService&>(*pinfo) != addr) return;
    // Refreshing at most every 20 minutes keeps connected peers fresh without
    // rewriting the entry on every message.
    if (nTime - static_cast<int64_t>(pinfo->nTimeLastSeen) > 20 * 60) pinfo->nTimeLastSeen = static_cast<uint32_t>(nTime);
}

// Returns 0 for a consistent book, or the negative code of the first broken rule: -1 to -3 for
// sizes, -4 to -9 for entries and totals, -10 to -14 for the tried table, -15 to -18 for the new
// one. Later steps rely on earlier ones having passed.
int CAddrMan::Check_() const
{
    AssertLockHeld(csAddrMan);
    if (vchBucketKey.size() != 32) return -1;
    if (vRandom.size() != mapInfo.size() || mapIdByAddr.size() != mapInfo.size()) return -2;
    if (vvTriedBuckets.size() != static_cast<size_t>(AM_TRIED_BUCKETS) || vvNew.size() != static_cast<size_t>(AM_NEW_BUCKETS))
        return -3;

    int nTried = 0;
    int nNew = 0;
    for (const auto& [nId, info] : mapInfo) {
        if (nId < 0 || nId >= nNextId) return -4;
        if (info.nRandomOrderPos < 0 || static_cast<size_t>(info.nRandomOrderPos) >= vRandom.size() ||
            vRandom[info.nRandomOrderPos] != nId)
            return -5;
        const auto it = mapIdByAddr.find(info);
        if (it == mapIdByAddr.end() || it->second != nId) return -6;
        if (info.fInTriedTable) {
            if (info.nRefCount != 0) return -7;
            nTried++;
        } else {
            if (info.nRefCount < 1 || info.nRefCount > AM_MAX_NEW_REFS) return -8;
            nNew++;
        }
    }
    if (nTried != nTriedCount || nNew != nNewCount) return -9;

    std::set<int> setTried;
    for (int nBucket = 0; nBucket < AM_TRIED_BUCKETS; nBucket++) {
        const std::vector<int>& vTried = vvTriedBuckets[nBucket];
        if (vTried.size() > static_cast<size_t>(AM_BUCKET_CAPACITY)) return -10;
        for (int nId : vTried) {
            const auto it = mapInfo.find(nId);
            if (it == mapInfo.end() || !it->second.fInTriedTable) return -11;
            if (it->second.GetTriedBucket(vchBucketKey) != nBucket) return -12;
            // An id may appear only once in the whole tried table. Together with the total checked
            // below, this proves that every tried entry is in a bucket.
            if (!setTried.insert(nId).second) return -13;
        }
    }
    if (static_cast<int>(setTried.size()) != nTriedCount) return -14;

    std::map<int, int> mapNewRefs;
    // Unlike tried ids, new ids are not checked against a computed bucket: their place depends on
    // the source of each sighting, and MakeTried may put an evicted entry in the vacated bucket
    // instead.
    for (const std::set<int>& vNew : vvNew) {
        if (vNew.size() > static_cast<size_t>(AM_BUCKET_CAPACITY)) return -15;
        for (int nId : vNew) {
            const auto it = mapInfo.find(nId);
            if (it == mapInfo.end() || it->second.fInTriedTable) return -16;
            mapNewRefs[nId]++;
        }
    }
    if (static_cast<int>(mapNewRefs.size()) != nNewCount) return -17;
    for (const auto& [nId, nRefs] : mapNewRefs) {
        // The find needs no end test, because the loop above has already returned -16 for an
        // unknown id.
        if (mapInfo.find(nId)->second.nRefCount != nRefs) return -18;
    }
    return 0;
}

// Writes the key and counts, the new entries, the tried entries, then one list per new bucket.
// Tried buckets are not written, as GetTriedBucket derives them from the entry and the key. The
// order of the writes is the file format.
void CAddrMan::Serialize_(CDataStream& s) const
{
    AssertLockHeld(csAddrMan);
    const unsigned char nFormatVersion = 0;
    s << nFormatVersion << vchBucketKey;
    s << static_cast<int32_t>(nNewCount) << static_cast<int32_t>(nTriedCount) << static_cast<int32_t>(AM_NEW_BUCKETS);

    // New entries are numbered by their position in the file; the bucket lists
    // below refer to those numbers, not to the ids, which renumber on loading.
    std::map<int, int> mapFileIndex;
    int nIndex = 0;
    for (const auto& [nId, info] : mapInfo) {
        if (nIndex == nNewCount) break;
        // A tried entry also gets a number here, equal to that of the next new entry, but it is
        // not used: the lists below contain only new ids.
        mapFileIndex[nId] = nIndex;
        if (info.nRefCount) {
            s << info;
            nIndex++;
        }
    }
    int nWritten = 0;
    for (const auto& [nId, info] : mapInfo) {
        if (nWritten == nTriedCount) break;
        if (info.fInTriedTable) {
            s << info;
            nWritten++;
        }
    }
    for (const std::set<int>& vNew : vvNew) {
        s << static_cast<int32_t>(vNew.size());
        for (int nId : vNew) s << static_cast<int32_t>(mapFileIndex[nId]);
    }
}

// ---------------------------------------------------------------------------
// Public operations.

bool CAddrMan::Add(const CAddress& addr, const CNetAddr& source, int64_t nTimePenalty)
{
    bool fRet;
    {
        HOLD_LOCK(csAddrMan);
        fRet = Add_(addr, source, nTimePenalty);
    }
    if (fRet)
        OutputDebugStringF("Added %s from %s: %i tried, %i new\n", addr.ToString().c_str(), source.ToString().c_str(),
                           nTriedCount, nNewCount);
    return fRet;
}

// Holds the lock once for the whole list, so no other thread sees it half added. True means that
// at least one address was not known before.
bool CAddrMan::Add(const std::vector<CAddress>& vAddr, const CNetAddr& source, int64_t nTimePenalty)
{
    int nAdd = 0;
    {
        HOLD_LOCK(csAddrMan);
        for (const CAddress& addr : vAddr) nAdd += Add_(addr, source, nTimePenalty) ? 1 : 0;
    }
    if (nAdd)
        OutputDebugStringF("Added %i addresses from %s: %i tried, %i new\n", nAdd, source.ToString().c_str(), nTriedCount,
                           nNewCount);
    return nAdd > 0;
}

void CAddrMan::Good(const CService& addr, int64_t nTime)
{
    HOLD_LOCK(csAddrMan);
    Good_(addr, nTime);
}

void CAddrMan::Attempt(const CService& addr, int64_t nTime)
{
    HOLD_LOCK(csAddrMan);
    Attempt_(addr, nTime);
}

void CAddrMan::Connected(const CService& addr, int64_t nTime)
{
    HOLD_LOCK(csAddrMan);
    Connected_(addr, nTime);
}

CAddress CAddrMan::Select(int nBias)
{
    HOLD_LOCK(csAddrMan);
    return Select_(nBias);
}

std::vector<CAddress> CAddrMan::GetAddr()
{
    HOLD_LOCK(csAddrMan);
    std::vector<CAddress> vAddr;
    GetAddr_(vAddr);
    return vAddr;
}

int CAddrMan::EntryCount() const
{
    HOLD_LOCK(csAddrMan);
    // vRandom holds each entry's id exactly once, whichever table it is in and however many
    // references it has.
    return static_cast<int>(vRandom.size());
}

int CAddrMan::Check() const
{
    HOLD_LOCK(csAddrMan);
    return Check_();
}
