// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The bounded recent-item set, over inventory items as the peers use it.

#include "mruset.h"
#include "protocol.h"

#include <gtest/gtest.h>

namespace {

CInv Item(int n) { return CInv(1, uint256((uint64_t)n)); }

// The items 1..9 that s holds, in ascending order.
std::vector<int> Held(const mruset<CInv>& s)
{
    std::vector<int> v;
    for (int n = 1; n <= 9; n++)
        if (s.count(Item(n))) v.push_back(n);
    return v;
}

TEST(MruSetTest, EvictsOldestInsertionFirst)
{
    mruset<CInv> s(3);
    for (int n : {1, 2, 3, 4}) EXPECT_TRUE(s.insert(Item(n)).second);
    EXPECT_EQ(Held(s), (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(s.insert(Item(1)).second); // forgotten, so new again
    EXPECT_EQ(Held(s), (std::vector<int>{1, 3, 4}));

    // A known item is not made recent again: eviction follows first insertion.
    mruset<CInv> t(3);
    for (int n : {1, 2, 3}) t.insert(Item(n));
    std::pair<mruset<CInv>::iterator, bool> ret = t.insert(Item(1));
    EXPECT_FALSE(ret.second);
    EXPECT_TRUE(*ret.first == Item(1));
    t.insert(Item(4));
    EXPECT_EQ(Held(t), (std::vector<int>{2, 3, 4}));

    // The type orders first: same hash, other type is another item.
    EXPECT_TRUE(t.insert(CInv(2, uint256((uint64_t)4))).second);
    EXPECT_EQ(t.size(), 3u);

    mruset<CInv> one(1);
    one.insert(Item(5));
    one.insert(Item(6));
    EXPECT_EQ(Held(one), (std::vector<int>{6}));
}

TEST(MruSetTest, MaximumChanges)
{
    mruset<CInv> s;
    for (int n = 1; n <= 9; n++) s.insert(Item(n));
    EXPECT_EQ(s.size(), 9u); // no limit

    mruset<CInv> t(5);
    for (int n = 1; n <= 5; n++) t.insert(Item(n));
    t.max_size(2);
    EXPECT_EQ(Held(t), (std::vector<int>{4, 5}));
    t.max_size(0);
    for (int n = 6; n <= 9; n++) t.insert(Item(n));
    EXPECT_EQ(Held(t), (std::vector<int>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(t.max_size(), 0u);
}

} // namespace
