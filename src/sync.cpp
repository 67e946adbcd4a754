// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "sync.h"

#include "util.h"

#include <boost/thread/thread.hpp>

#include <cstdlib>

bool NewThread(void (*pfn)(void*), void* parg)
{
    try {
        boost::thread(pfn, parg).detach();
    } catch (const boost::thread_resource_error& e) {
        OutputDebugStringF("Error creating thread: %s\n", e.what());
        return false;
    }
    return true;
}

void RenameThread(const char*) {}

void runCommand(std::string strCommand)
{
    int nErr = ::system(strCommand.c_str());
    if (nErr) OutputDebugStringF("runCommand error: system(%s) returned %d\n", strCommand.c_str(), nErr);
}

void CSemaphore::wait()
{
    boost::unique_lock<boost::mutex> lock(mutex);
    while (value < 1) condition.wait(lock);
    value--;
}

bool CSemaphore::try_wait()
{
    boost::unique_lock<boost::mutex> lock(mutex);
    if (value < 1) return false;
    value--;
    return true;
}

void CSemaphore::post()
{
    {
        boost::unique_lock<boost::mutex> lock(mutex);
        value++;
    }
    condition.notify_one();
}

void CSemaphoreGrant::Acquire()
{
    if (fHaveGrant || !sem) return;
    sem->wait();
    fHaveGrant = true;
}

bool CSemaphoreGrant::TryAcquire()
{
    if (!fHaveGrant && sem && sem->try_wait()) fHaveGrant = true;
    return fHaveGrant;
}

void CSemaphoreGrant::Release()
{
    if (!fHaveGrant) return;
    sem->post();
    fHaveGrant = false;
}

void CSemaphoreGrant::MoveTo(CSemaphoreGrant& grant)
{
    grant.Release();
    grant.sem = sem;
    grant.fHaveGrant = fHaveGrant;
    sem = nullptr;
    fHaveGrant = false;
}
