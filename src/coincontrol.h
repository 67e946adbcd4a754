// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_COINCONTROL_H
#define QUORVANE_COINCONTROL_H

// The user's own choice of the coins a payment spends and of where its change
// goes. One owner (the send page) keeps it; payments read it through a pointer
// to const. No lock: the owner's thread alone changes it.

#include "main_records.h"
#include "script.h"

#include <set>
#include <vector>

class CCoinControl
{
public:
    CPayDestination changeDestination; // no destination: change to a key from the pool
    std::set<COutPoint> selectedOutputs;

    bool HasSelectedOutputs() const { return !selectedOutputs.empty(); }
    bool IsOutputSelected(const uint256& hash, unsigned int n) const { return selectedOutputs.count(COutPoint(hash, n)) > 0; }
    void SelectOutput(const COutPoint& output) { selectedOutputs.insert(output); }
    void UnselectOutput(const COutPoint& output) { selectedOutputs.erase(output); }
    void UnselectAllOutputs() { selectedOutputs.clear(); }
    void ListSelectedOutputs(std::vector<COutPoint>& vOutputs) const
    {
        vOutputs.assign(selectedOutputs.begin(), selectedOutputs.end());
    }
};

#endif // QUORVANE_COINCONTROL_H
