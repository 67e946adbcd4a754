#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A fresh node downloads the long fixture chain from an honest peer however
many other peers claim blocks they never send: raw peers that give a height of
2000 in their "version" and then say nothing, and raw peers that announce
every block of the chain and answer no request for them. The honest peer
connects last; the download must start within a few seconds and never pause
long. The line a stalled download writes never takes the clock for the time
the chain has stood still.

Silent peers: --silent-peers N (8 by default, what CTest runs)."""

import re
import struct
import time

from framework import check, check_equal, run
from p2p_util import Peer, count_option, stopped_copy, wait_for_download
from tx_util import compact_size

TIP_HEIGHT = 2000
ANNOUNCERS = 4
STALL_LINE = re.compile(r"no new block for (\d+) s at height")


def inv_payload(hashes):
    # Block items: type 2 and the hash in its internal byte order.
    return compact_size(len(hashes)) + b"".join(struct.pack("<I", 2) + bytes.fromhex(h)[::-1] for h in hashes)


def download_past(framework, full_template, fresh_template, what, claimers):
    """Starts a fresh node, lets claimers(fresh) connect their raw peers, then
    an honest full node connects to it; returns once the fresh node holds the
    whole chain, failing on a long pause."""
    fresh = stopped_copy(framework, fresh_template)
    fresh.start(extra_args=["-debugnet"])
    started = time.monotonic()
    peers = claimers(fresh)
    try:
        honest = stopped_copy(framework, full_template)
        honest.start(extra_args=["-connect=127.0.0.1:%d" % fresh.p2p_port])
        seconds, longest = wait_for_download(fresh, TIP_HEIGHT, what)
        print("%s: the tip after %.1f s, longest pause %.1f s" % (what, seconds, longest))
        # A stall's line gives how long the chain has stood still, or that no
        # block came since start-up: never more than the node has run.
        for figure in STALL_LINE.findall(fresh.debug_log()):
            check(int(figure) <= time.monotonic() - started + 5, "%s: a stall of %s s logged" % (what, figure))
        check_equal(honest.stop(), 0, "exit status")
    finally:
        for peer in peers:
            peer.close()
    check_equal(fresh.stop(), 0, "exit status")


def test(framework, silent_peers):
    full_template = framework.add_node()
    full_template.load_blocks(framework.fixture("chain_long.dat"))
    full_template.start()
    hashes = [full_template.rpc("getblockhash", height) for height in range(1, TIP_HEIGHT + 1)]
    check_equal(full_template.stop(), 0, "exit status")
    fresh_template = framework.add_node()
    fresh_template.start()
    check_equal(fresh_template.stop(), 0, "exit status")

    def silent(fresh):
        peers = []
        for i in range(silent_peers):
            peers.append(Peer(fresh.p2p_port))
            peers[-1].handshake(0x5100 + i, start_height=TIP_HEIGHT)
        return peers

    def announcers(fresh):
        peers = []
        for i in range(ANNOUNCERS):
            peers.append(Peer(fresh.p2p_port))
            peers[-1].handshake(0x5200 + i, start_height=TIP_HEIGHT)
            peers[-1].send("inv", inv_payload(hashes))
            peers[-1].ping(0x5300 + i)
        return peers

    download_past(framework, full_template, fresh_template, "%d silent peers claiming the tip" % silent_peers, silent)
    download_past(framework, full_template, fresh_template,
                  "%d peers announcing every block and sending none" % ANNOUNCERS, announcers)


if __name__ == "__main__":
    SILENT_PEERS = count_option("silent-peers", 8)
    run(lambda framework: test(framework, SILENT_PEERS))
