#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Staking over RPC: with the clock moved past the minimum stake age by
libfaketime, the node holding the fixture coins stakes a block that its peer
accepts; the coinstake is the wallet's generated transaction and is listed
once, as immature."""

from framework import check, check_equal, run, wait_until
from tx_util import FIXTURE_KEY, staking_clock


def test(framework):
    a, b = framework.add_node(), framework.add_node()
    for node in (a, b):
        node.load_blocks(framework.fixture("chain_main.dat"))
    tip_height, clock = staking_clock(a)
    a.start(faketime=clock)
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port], faketime=clock)
    wait_until(lambda: a.rpc("getconnectioncount") == 1, "B connected to A")
    a.rpc("importprivkey", FIXTURE_KEY["secret"])
    check(a.rpc("getbalance") > 100, "the fixture coins")

    # The staking thread waits a (fast) minute on its first pass with few peers.
    wait_until(lambda: b.rpc("getblockcount") > tip_height, "B accepts a block staked by A", timeout=300)
    wait_until(lambda: a.rpc("getblockcount") > tip_height, "A's own tip")
    block = a.rpc("getblock", a.rpc("getblockhash", tip_height + 1))
    check_equal(b.rpc("getblockhash", tip_height + 1), block["hash"], "the same block on both")
    coinstake = a.rpc("gettransaction", block["tx"][1])
    check(coinstake["generated"], "the coinstake is the wallet's generated transaction")
    entries = [e for e in a.rpc("listtransactions", "*", 50) if e["txid"] == block["tx"][1]]
    check_equal([e["category"] for e in entries], ["immature"], "one immature entry for the coinstake")
    for node in (b, a):
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
