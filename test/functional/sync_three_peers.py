#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A fresh node downloads the long fixture chain from three peers at once, as a
new user's node meets the network: two peers hold the whole chain, the third
holds its first part and is still downloading the rest from the first, and it
relays each block it accepts, so the fresh node holds many of them as orphans,
often more than its orphan pool keeps. Every download must reach the tip
without a long pause in between. The run is repeated, since what the relay
brings differs from run to run: one in four or five downloads used to stop
for good.

A last download loses its relaying peer mid-way (killed): the blocks asked
of it are asked of the two full peers within seconds.

Repetitions: --runs N (20 by default, what CTest runs: about half a minute
on an idle machine)."""

import os
import shutil
import signal

from framework import check, check_equal, run, wait_until
from p2p_util import count_option, stopped_copy, wait_for_download

# Blocks the relaying peer holds when the download starts.
RELAY_HOLDS = 1100
# The height of the fresh node at which the relaying peer is killed.
KILL_AT = 300


def first_blocks_file(framework, count):
    """A chain file of the long fixture's first count blocks."""
    with open(framework.fixture("chain_long.dat"), "rb") as f:
        data = f.read()
    pos = 0
    for _ in range(count):
        pos += 8 + int.from_bytes(data[pos + 4:pos + 8], "little")
    path = os.path.join(framework.tmpdir, "first_%d.dat" % count)
    with open(path, "wb") as f:
        f.write(data[:pos])
    return path


def start_download(framework, relay_template, fresh_template, full):
    """A relaying peer that downloads from the first full peer, and a fresh
    node that connects to it and to both full peers."""
    relay = stopped_copy(framework, relay_template)
    fresh = stopped_copy(framework, fresh_template)
    relay.start(extra_args=["-connect=127.0.0.1:%d" % full[0].p2p_port], wait_for_rpc=False)
    fresh.start(extra_args=["-connect=127.0.0.1:%d" % port
                            for port in (relay.p2p_port, full[0].p2p_port, full[1].p2p_port)])
    relay.wait_for_rpc()
    return relay, fresh


def test(framework, runs):
    first_full = framework.add_node()
    first_full.load_blocks(framework.fixture("chain_long.dat"))
    full = [first_full, stopped_copy(framework, first_full)]
    for node in full:
        node.start()
    tip_height = full[0].rpc("getblockcount")
    check_equal(tip_height, 2000, "the long fixture chain is imported")
    tip_hash = full[0].rpc("getbestblockhash")
    check_equal(full[1].rpc("getbestblockhash"), tip_hash, "both full peers hold the same tip")
    # Each run starts from copies of these: both wallets exist already, so
    # that the two nodes start alike fast and the fresh one meets the relay
    # while it still downloads.
    relay_template = framework.add_node()
    relay_template.load_blocks(first_blocks_file(framework, RELAY_HOLDS))
    fresh_template = framework.add_node()
    for node in (relay_template, fresh_template):
        node.start()
        check_equal(node.stop(), 0, "exit status")

    times = []
    for n in range(runs):
        relay, fresh = start_download(framework, relay_template, fresh_template, full)
        seconds, longest = wait_for_download(fresh, tip_height, "download %d" % (n + 1))
        check_equal(fresh.rpc("getbestblockhash"), tip_hash, "download %d ends at the tip" % (n + 1))
        times.append(seconds)
        print("download %d: %.1f s, longest pause %.1f s" % (n + 1, seconds, longest))
        for node in (fresh, relay):
            node.rpc("stop")
        for node in (fresh, relay):
            check_equal(node.wait_for_exit(), 0, "exit status")
            shutil.rmtree(node.datadir, ignore_errors=True)
    ordered = sorted(times)
    print("%d downloads: median %.1f s, worst %.1f s" % (runs, ordered[len(ordered) // 2], ordered[-1]))

    relay, fresh = start_download(framework, relay_template, fresh_template, full)
    wait_until(lambda: fresh.rpc("getblockcount") >= KILL_AT, "the download under way")
    relay.signal(signal.SIGKILL)
    check(relay.wait_for_exit() != 0, "the relaying peer is killed")
    seconds, longest = wait_for_download(fresh, tip_height, "download without the relaying peer")
    check_equal(fresh.rpc("getbestblockhash"), tip_hash, "the download ends at the tip")
    print("download whose relaying peer was killed at height %d: %.1f s, longest pause %.1f s" %
          (KILL_AT, seconds, longest))
    check_equal(fresh.stop(), 0, "exit status")
    for node in full:
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    RUNS = count_option("runs", 20)
    run(lambda framework: test(framework, RUNS))
