// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_MRUSET_H
#define QUORVANE_MRUSET_H

// A set that remembers at most a given number of items and forgets the oldest
// insertions first.

#include <cstddef>
#include <deque>
#include <set>
#include <utility>

/** An ordered set of copyable, operator<-ordered items with an optional maximum size
 *  (0: no limit). Eviction follows first insertion, not last use. No lock of its
 *  own: the owner guards it. */
template <typename T>
class mruset
{
public:
    typedef T key_type;
    typedef T value_type;
    typedef typename std::set<T>::iterator iterator;
    typedef typename std::set<T>::const_iterator const_iterator;
    typedef typename std::set<T>::size_type size_type;

protected:
    std::set<T> set;
    std::deque<T> queue;
    size_type nMaxSize;

public:
    explicit mruset(size_type nMaxSizeIn = 0) : nMaxSize(nMaxSizeIn) {}

    iterator begin() const { return set.begin(); }
    iterator end() const { return set.end(); }
    size_type size() const { return set.size(); }
    bool empty() const { return set.empty(); }
    iterator find(const key_type& k) const { return set.find(k); }
    size_type count(const key_type& k) const { return set.count(k); }
    size_type max_size() const { return nMaxSize; }

    void clear()
    {
        set.clear();
        queue.clear();
    }

    /** Inserts x unless an equal item is held; a known item keeps its age. Returns
     *  the item's position and whether it was new. */
    std::pair<iterator, bool> insert(const key_type& x)
    {
        std::pair<iterator, bool> ret = set.insert(x);
        if (ret.second) {
            if (nMaxSize && queue.size() == nMaxSize) {
                set.erase(queue.front());
                queue.pop_front();
            }
            queue.push_back(x);
        }
        return ret;
    }

    /** Sets the maximum, first forgetting the oldest items beyond it; 0 removes the limit. */
    size_type max_size(size_type s)
    {
        if (s)
            while (queue.size() > s) {
                set.erase(queue.front());
                queue.pop_front();
            }
        nMaxSize = s;
        return nMaxSize;
    }
};

#endif // QUORVANE_MRUSET_H
