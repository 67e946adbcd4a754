#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A live node holding the fixture coins is given the heavy fork, which takes
four staked blocks of its chain off and puts six others on: the index commits
the reorganisation in one batch and the wallet follows it afterwards. Killed
with SIGKILL at writes spread over the wallet's side of it, the next plain
start shows the balance a start with -rescan shows and checkwallet finds no
mismatch: the start brings the wallet back in step with the chain."""

import struct

from framework import check, check_equal, run
from kill_util import WalletKills, fixture_coins_node, kill_points

# The wallet's first changes after the index commit, which give back the coins
# of the coinstakes taken off, are a few writes: each is a kill point.
FIRST_WRITES = 4
SPREAD_KILLS = 8


def fixture_blocks(path):
    """The blocks of a fixture file as hex: records of 4 magic bytes, a 32-bit
    size and the block."""
    with open(path, "rb") as f:
        data = f.read()
    blocks = []
    pos = 0
    while pos < len(data):
        (size,) = struct.unpack_from("<I", data, pos + 4)
        blocks.append(data[pos + 8:pos + 8 + size].hex())
        pos += 8 + size
    return blocks


def test(framework):
    node, _, main_tip = fixture_coins_node(framework)
    kills = WalletKills(framework, node)
    kills.keep_state()
    fork = fixture_blocks(framework.fixture("chain_fork_heavy.dat"))

    def reorganise(n):
        for block in fork:
            n.rpc("submitblock", block)

    count = kills.count_operation(reorganise)
    node.start()
    tip = node.rpc("getbestblockhash")
    balance = node.rpc("getbalance")
    check_equal(node.stop(), 0, "exit status")
    node.start(extra_args=["-rescan"])
    check_equal(node.rpc("getbestblockhash"), tip, "the fork's tip")
    check_equal(node.rpc("getbalance"), balance, "the balance after the reorganisation, against -rescan")
    check_equal(node.stop(), 0, "exit status")

    points = kill_points(count, SPREAD_KILLS, FIRST_WRITES)
    print("reorganisation: %d writes, killed at %r" % (count, points))
    reorganised = 0
    for at in points:
        kills.restore_state()
        what = "the reorganisation killed at write %d of %d" % (at, count)
        if not kills.kill_operation(at, reorganise):
            continue
        node.start()
        found = node.rpc("getbalance")
        check_equal(node.rpc("checkwallet"), {"wallet check passed": True}, "checkwallet after " + what)
        if node.rpc("getbestblockhash") != main_tip:
            reorganised += 1
        check_equal(node.stop(), 0, "exit status")
        node.start(extra_args=["-rescan"])
        check_equal(found, node.rpc("getbalance"), "the balance of the next plain start after %s, against -rescan" % what)
        check_equal(node.stop(), 0, "exit status")
    print("%d kills came after the index had committed the reorganisation" % reorganised)
    check(reorganised > len(points) // 2, "most kills came after the index committed the reorganisation")


if __name__ == "__main__":
    run(test)
