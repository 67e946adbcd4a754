// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_HELDLOG_H
#define QUORVANE_HELDLOG_H

#include <string>
#include <vector>

/** While it lives, the log entries of the thread that made it are kept back
 *  instead of written (OutputDebugStringF, util.h): Release writes them in
 *  their order, Discard drops them, and the destructor releases what is still
 *  kept. One per thread at a time. */
class CHeldLog
{
public:
    CHeldLog();
    ~CHeldLog();
    CHeldLog(const CHeldLog&) = delete;
    CHeldLog& operator=(const CHeldLog&) = delete;

    void Release();
    void Discard();

private:
    std::vector<std::string> vEntries;
    bool fHolding;
};

#endif // QUORVANE_HELDLOG_H
