#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A start with -rescan finds the coins of a key imported with a birth time
after the chain's tip, whose import therefore read the last blocks only, so the
wallet's record of the tip says it is in step while it is not. Killed with
SIGKILL at writes spread over its scan, the next plain start shows every
coin, never a part, and checkwallet finds no mismatch: a -rescan that was cut
short is still owed and made."""

import os

from chain_kill_util import late_key_node
from framework import check, check_equal, run
from kill_util import WalletKills

KILLS = int(os.environ.get("QUORVANE_KILLS", 1))


def test(framework):
    node, before = late_key_node(framework, "chain_long.dat")

    # The records the scan adds reach the database log first and the wallet
    # file only at its checkpoints: the writes of both are kill points.
    kills = WalletKills(framework, node, ("wallet.dat", "database" + os.sep))
    kills.keep_state()
    node.start(extra_args=["-rescan"])
    total = node.rpc("getbalance")
    check(total > 2 * before, "the coins -rescan finds: %r, the import %r" % (total, before))
    check_equal(node.stop(), 0, "exit status")

    # A plain start makes the writes of a -rescan start up to its scan; the
    # kills are spread over the rest, where the scan's records go in.
    kills.restore_state()
    count_plain = kills.count_start([])
    kills.restore_state()
    count = kills.count_start(["-rescan"])
    points = [count_plain + (count - count_plain) * (i + 1) // (KILLS + 1) for i in range(KILLS)]
    print("-rescan: %d writes, %d before its scan, killed at %r" % (count, count_plain, points))
    parts = []
    for at in points:
        kills.restore_state()
        what = "-rescan killed at write %d of %d" % (at, count)
        if not kills.kill_start(at, ["-rescan"]):
            continue
        node.start()
        found = node.rpc("getbalance")
        check(found in (before, total), "the next plain start after %s shows %r, of %r" % (what, found, total))
        check_equal(node.rpc("checkwallet"), {"wallet check passed": True}, "checkwallet after " + what)
        check_equal(node.stop(), 0, "exit status")
        parts.append(found)
    check(parts.count(total) >= max(KILLS - 1, 1), "kills inside the scan: %r" % parts)

if __name__ == "__main__":
    run(test)
