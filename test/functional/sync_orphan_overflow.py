#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A fresh node that a peer has handed blocks 1,201 to 2,000 of the long
fixture chain, more than its orphan pool holds, still downloads the whole chain
from one honest peer: the orphans it had to let go, and the blocks its pool
holds where an answer of the honest peer ends, leave no hole it never asks
for."""

from framework import check_equal, run, wait_until
from p2p_util import Peer, chain_file_blocks, wait_for_download

FIRST_HANDED = 1201


def test(framework):
    honest = framework.add_node()
    honest.load_blocks(framework.fixture("chain_long.dat"))
    blocks = chain_file_blocks(framework.fixture("chain_long.dat"))
    tip_height = len(blocks)

    fresh = framework.add_node().start()
    peer = Peer(fresh.p2p_port)
    try:
        peer.handshake(0x0f)
        for block in blocks[FIRST_HANDED - 1:]:
            peer.send("block", block)
        peer.ping(0x10)
    finally:
        peer.close()
    check_equal(fresh.rpc("getblockcount"), 0, "the handed blocks are all orphans")
    wait_until(lambda: fresh.rpc("getconnectioncount") == 0, "the handing peer gone")

    honest.start(extra_args=["-connect=127.0.0.1:%d" % fresh.p2p_port])
    seconds, longest = wait_for_download(fresh, tip_height, "the download")
    print("%d orphans handed: the download took %.1f s, longest pause %.1f s"
          % (tip_height - FIRST_HANDED + 1, seconds, longest))
    check_equal(fresh.rpc("getbestblockhash"), honest.rpc("getbestblockhash"), "the download ends at the tip")
    for node in (fresh, honest):
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
