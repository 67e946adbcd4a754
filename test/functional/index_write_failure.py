#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A node downloading from a peer whose block index writes fail (ENOSPC through
the preloaded write-failure library): the failure is the node's own, so its
lines are in debug.log however many lines the peer's blocks spent of the
peer's log limit, and getinfo and the stop tell the user."""

import os

from framework import check, preload_full_disk, run, wait_until

WARNING = "The block index database could not be written"


def test(framework):
    a = framework.add_node()
    b = framework.add_node()
    a.load_blocks(framework.fixture("chain_long.dat"))

    flag = os.path.join(framework.tmpdir, "disk-full")
    preload_full_disk(flag, [os.path.join(b.netdir, "txleveldb")])

    # B starts with its index whole and keeps trying to reach A, which is not
    # up yet; the index writes fail from the first downloaded block on, once
    # B's start-up has written what it writes.
    def start_b():
        b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port])
        wait_until(lambda: "Done loading" in b.debug_log(), "B's start-up")
        open(flag, "w").close()

    start_b()
    port = a.p2p_port
    a.start()
    if a.p2p_port != port:
        # Another process held A's port, and A took another: B must look there.
        os.remove(flag)
        b.stop()
        start_b()

    wait_until(lambda: WARNING in b.rpc("getinfo")["errors"], "the warning in getinfo", timeout=120)
    log = b.debug_log()
    check("LevelDB batch commit failure" in log or "LevelDB write failure" in log, "the failed write is logged")
    check(b.rpc("getblockcount") < 2000, "no block was added past the failure")

    os.remove(flag)
    a.stop()
    b.stop()


if __name__ == "__main__":
    run(test)
