// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.

#include "scriptcheck.h"

#include "loglimit.h"
#include "main_records.h"
#include "sync.h"

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

#include <algorithm>
#include <cassert>
#include <atomic>
#include <thread>
#include <vector>

bool CScriptCheck::operator()() const
{
    if (!fPrevMatches) return false;
    return VerifyScript(ptxTo->vin[nIn].scriptSig, scriptPubKey, *ptxTo, nIn, 0);
}

namespace {

// The queue of the open batch. mutex is a leaf: nothing else is taken while it
// is held, and the checks run outside it.
struct CCheckQueue {
    boost::mutex mutex;
    boost::condition_variable condWork; // checks added, or the stop
    boost::condition_variable condIdle; // a worker finished its share
    std::vector<CScriptCheck> vChecks;  // of the open batch
    size_t nNext = 0;                   // first check not yet taken
    int nRunning = 0;                   // shares taken and not finished
    int nIdle = 0;                      // workers waiting for checks
    bool fFailed = false;               // a check of the open batch failed
    bool fStop = false;
};

CCheckQueue queue;

boost::mutex mutexThreads; // guards vThreads, and start against stop
std::vector<std::thread> vThreads;
std::atomic<int> nThreadsRunning{1};

// A process that exits without Shutdown (an early exit) must not destroy
// joinable threads; defined after what the workers use, so it goes first.
struct CPoolCloser {
    ~CPoolCloser() { StopScriptCheckThreads(); }
} poolCloser;

// Takes the next share of checks, a few at a time while many are waiting, so
// that the threads meet at the mutex rarely and still end together. Needs
// queue.mutex.
std::vector<CScriptCheck> TakeShare()
{
    const size_t nLeft = queue.vChecks.size() - queue.nNext;
    const size_t nShare = std::max<size_t>(1, std::min<size_t>(16, nLeft / (2 * nThreadsRunning.load())));
    std::vector<CScriptCheck> vShare(std::make_move_iterator(queue.vChecks.begin() + queue.nNext),
                                     std::make_move_iterator(queue.vChecks.begin() + queue.nNext + nShare));
    queue.nNext += nShare;
    ++queue.nRunning;
    return vShare;
}

// Runs a share outside the lock; once one check failed the rest are skipped.
// Takes the lock again before returning.
void RunShare(boost::unique_lock<boost::mutex>& lock, const std::vector<CScriptCheck>& vShare)
{
    bool fOk = !queue.fFailed;
    lock.unlock();
    for (size_t i = 0; fOk && i < vShare.size(); i++) fOk = vShare[i]();
    lock.lock();
    if (!fOk) queue.fFailed = true;
    if (--queue.nRunning == 0 && queue.nNext == queue.vChecks.size()) queue.condIdle.notify_all();
}

// Refuses every line.
struct CNoLogLines final : public CLogLineLimit {
    bool TakeLogLine() override { return false; }
};

void ThreadScriptCheck()
{
    RenameThread("quorvane-scriptch");
    // What a check logs here is dropped: a failed batch has the block connected
    // again on its own thread, which logs the refusal in the serial order and
    // under the limits of that thread. A check that passes logs nothing.
    CNoLogLines noLines;
    CLogLimitScope dropLines(&noLines);
    boost::unique_lock<boost::mutex> lock(queue.mutex);
    while (true) {
        while (!queue.fStop && queue.nNext == queue.vChecks.size()) {
            ++queue.nIdle;
            queue.condWork.wait(lock);
            --queue.nIdle;
        }
        if (queue.fStop) return;
        std::vector<CScriptCheck> vShare = TakeShare();
        // Wakes pass from worker to worker while checks are left, so that the
        // connecting thread pays for one wake per flush, not one per worker.
        if (queue.nNext < queue.vChecks.size() && queue.nIdle > 0) queue.condWork.notify_one();
        RunShare(lock, vShare);
    }
}

} // namespace

void StartScriptCheckThreads(int nThreads)
{
    boost::mutex::scoped_lock lockThreads(mutexThreads);
    if (!vThreads.empty() || nThreads <= 1) return;
    nThreadsRunning = nThreads;
    for (int i = 1; i < nThreads; i++) vThreads.emplace_back(ThreadScriptCheck);
}

void StopScriptCheckThreads()
{
    boost::mutex::scoped_lock lockThreads(mutexThreads);
    {
        boost::mutex::scoped_lock lock(queue.mutex);
        queue.fStop = true;
    }
    queue.condWork.notify_all();
    for (std::thread& thread : vThreads) thread.join();
    vThreads.clear();
    nThreadsRunning = 1;
    boost::mutex::scoped_lock lock(queue.mutex);
    queue.fStop = false;
}

int ScriptCheckThreads() { return nThreadsRunning.load(); }

namespace {
thread_local CScriptCheckBatch* pbatchCurrent = nullptr;
} // namespace

CScriptCheckBatch::CScriptCheckBatch()
{
    assert(!pbatchCurrent);
    pbatchCurrent = this;
}

CScriptCheckBatch::~CScriptCheckBatch()
{
    Wait();
    pbatchCurrent = nullptr;
}

CScriptCheckBatch* CScriptCheckBatch::Current() { return pbatchCurrent; }

void CScriptCheckBatch::Add(CScriptCheck&& check)
{
    vPending.push_back(std::move(check));
    if (vPending.size() >= FLUSH_SIZE) Flush();
}

void CScriptCheckBatch::Flush()
{
    if (vPending.empty()) return;
    bool fWake;
    {
        boost::mutex::scoped_lock lock(queue.mutex);
        queue.vChecks.insert(queue.vChecks.end(), std::make_move_iterator(vPending.begin()),
                             std::make_move_iterator(vPending.end()));
        fWake = queue.nIdle > 0;
    }
    vPending.clear();
    // Busy workers come back for more by themselves; a woken one wakes the next.
    if (fWake) queue.condWork.notify_one();
}

bool CScriptCheckBatch::Wait()
{
    Flush();
    boost::unique_lock<boost::mutex> lock(queue.mutex);
    while (queue.nNext < queue.vChecks.size()) RunShare(lock, TakeShare());
    while (queue.nRunning > 0) queue.condIdle.wait(lock);
    const bool fOk = !queue.fFailed;
    queue.vChecks.clear();
    queue.nNext = 0;
    queue.fFailed = false;
    return fOk;
}
