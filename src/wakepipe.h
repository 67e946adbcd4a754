// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#ifndef QUORVANE_WAKEPIPE_H
#define QUORVANE_WAKEPIPE_H

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

// Wakes a sleeping thread before its timeout: the wake is a byte on a pipe and
// the wait a poll() with a relative timeout, since a condition variable's
// absolute deadline goes wrong under a faked clock (libfaketime). A wake that
// comes while the thread works ends its next wait at once.
class CWakePipe
{
public:
    /** The end to poll for POLLIN, or -1 when no pipe could be made. */
    int ReadEnd()
    {
        std::call_once(onceOpen, [this] {
            if (pipe2(fd, O_NONBLOCK | O_CLOEXEC) != 0) fd[0] = fd[1] = -1;
        });
        return fd[0];
    }

    void Wake()
    {
        if (ReadEnd() < 0 || fPending.exchange(true)) return;
        const char c = 0;
        if (write(fd[1], &c, 1) < 0) fPending = false;
    }

    /** Takes the wakes so far; later ones leave a byte again. Call it before
     *  the pass that looks at what the wakes were for. */
    void Drain()
    {
        if (ReadEnd() < 0) return;
        char buf[64];
        while (read(fd[0], buf, sizeof(buf)) > 0) {
        }
        // Only now: a wake between clearing the flag and the read would have its
        // byte read here and leave the flag set, so that no later wake wrote
        // one. A wake before this line is covered by the coming pass.
        fPending = false;
    }

    /** Sleeps up to nMillis, less when woken, and takes the wakes. */
    void Wait(int nMillis)
    {
        if (ReadEnd() < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(nMillis));
            return;
        }
        struct pollfd pfd = {ReadEnd(), POLLIN, 0};
        poll(&pfd, 1, nMillis);
        Drain();
    }

private:
    int fd[2] = {-1, -1};
    std::once_flag onceOpen;
    std::atomic<bool> fPending{false};
};

#endif // QUORVANE_WAKEPIPE_H
