// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_SCRIPTCHECK_H
#define QUORVANE_SCRIPTCHECK_H

// Input script checks of a block run on a pool of worker threads while the
// connecting thread goes on with the inexpensive rules. Block connection
// collects the checks of one block in a CScriptCheckBatch and asks at the end
// whether all of them passed; which check failed is not reported, because the
// caller then connects the block again on its own thread to find the refusal
// the one-thread order gives. For the same reason the lines checks log on a
// worker are dropped: that connection logs them again, in order.

#include "script.h"

#include <cstddef>
#include <vector>

class CTransaction;

/** The script check of input nIn of *ptxTo against the output script it
 *  spends. The spending transaction must outlive the check. */
class CScriptCheck
{
public:
    CScriptCheck() : ptxTo(nullptr), nIn(0), fPrevMatches(false) {}
    /** fPrevMatchesIn false makes a check that fails: the spent transaction
     *  read is not the one the input names. */
    CScriptCheck(const CScript& scriptPubKeyIn, const CTransaction& txTo, unsigned int nInIn, bool fPrevMatchesIn)
        : scriptPubKey(scriptPubKeyIn), ptxTo(&txTo), nIn(nInIn), fPrevMatches(fPrevMatchesIn)
    {
    }

    /** The answer VerifySignature gives for the same input. */
    bool operator()() const;

private:
    CScript scriptPubKey;
    const CTransaction* ptxTo;
    unsigned int nIn;
    bool fPrevMatches;
};

/** Starts the pool with nThreads verifying threads in all: nThreads - 1
 *  workers beside the connecting thread, which joins in while it waits. One
 *  thread or fewer leaves the pool empty and blocks are checked serially.
 *  Called once at start-up (and by tests and benchmarks between stops); the
 *  pool must be stopped. */
void StartScriptCheckThreads(int nThreads);

/** Stops and joins the workers; a batch still open finishes on its own
 *  thread. Safe to call when the pool was never started and more than once. */
void StopScriptCheckThreads();

/** Verifying threads of the running pool, the connecting thread counted; 1
 *  when no pool runs. */
int ScriptCheckThreads();

/** The checks of one block. Only one batch is open at a time (block
 *  connection holds cs_main). Checks run as soon as they are added. While it
 *  lives it is the current batch of the thread that made it:
 *  CTransaction::ConnectInputs, connecting a block on that thread, puts its
 *  signature checks there instead of running them, so that a true result of
 *  it holds only once Wait has passed. */
class CScriptCheckBatch
{
public:
    CScriptCheckBatch();
    /** Waits for the checks that are still out: none outlives the batch. */
    ~CScriptCheckBatch();

    /** The open batch of the calling thread, or null. */
    static CScriptCheckBatch* Current();
    CScriptCheckBatch(const CScriptCheckBatch&) = delete;
    CScriptCheckBatch& operator=(const CScriptCheckBatch&) = delete;

    void Add(CScriptCheck&& check);
    /** Runs checks on this thread until none is left, waits for the workers,
     *  and tells whether every check added passed. The batch is then empty and
     *  may be used again. */
    bool Wait();

private:
    // Checks go to the workers a few at a time, so that adding one costs
    // neither the queue's lock nor a wake-up.
    static const size_t FLUSH_SIZE = 8;
    std::vector<CScriptCheck> vPending;

    void Flush();
};

#endif // QUORVANE_SCRIPTCHECK_H
