#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""importwallet adds the keys of a dump, then rescans the chain for their
payments. Killed with SIGKILL at writes spread over the whole command, the next
plain start shows the balance a start with -rescan shows, checkwallet finds no
mismatch, and running the import again brings every coin of the dump's keys:
the rescan still owed is done at the start."""

import os
import shutil

from framework import check, check_equal, run
from kill_util import WalletKills, kill_points
from tx_util import FIXTURE_KEY

KILLS = 12


def test(framework):
    # The dump: the fixture key, whose coins lie deep in the chain, and the
    # source wallet's own new keys, which the import adds after it.
    a = framework.add_node()
    a.load_blocks(framework.fixture("chain_main.dat"))
    os.remove(os.path.join(a.netdir, "wallet.dat"))
    shutil.rmtree(os.path.join(a.netdir, "database"))
    a.start(extra_args=["-keypool=20"])
    a.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
    a.rpc("getnewaddress", "new")
    balance = a.rpc("getbalance")
    dump = os.path.join(framework.tmpdir, "dump.txt")
    a.rpc("dumpwallet", dump)
    check_equal(a.stop(), 0, "exit status")

    b = framework.add_node()
    b.load_blocks(framework.fixture("chain_main.dat"))
    b.start()
    check_equal(b.stop(), 0, "exit status")
    kills = WalletKills(framework, b)
    kills.keep_state()
    count = kills.count_operation(lambda node: node.rpc("importwallet", dump))
    points = kill_points(count, KILLS)
    print("importwallet: %d writes, killed at %r" % (count, points))
    killed = 0
    for at in points:
        kills.restore_state()
        what = "importwallet killed at write %d of %d" % (at, count)
        if not kills.kill_operation(at, lambda node: node.rpc("importwallet", dump)):
            continue
        killed += 1
        b.start()
        found = b.rpc("getbalance")
        check_equal(b.rpc("checkwallet"), {"wallet check passed": True}, "checkwallet after " + what)
        check_equal(b.stop(), 0, "exit status")
        b.start(extra_args=["-rescan"])
        check_equal(found, b.rpc("getbalance"), "the balance of the next plain start after %s, against -rescan" % what)
        check_equal(b.rpc("importwallet", dump), None, "importwallet again")
        check_equal(b.rpc("getbalance"), balance, "the balance after importing again")
        check_equal(b.stop(), 0, "exit status")
    check(killed >= len(points) - 2, "%d of the %d imports killed" % (killed, len(points)))


if __name__ == "__main__":
    run(test)
