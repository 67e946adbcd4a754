#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A block staked while the wallet's writes fail: the chain takes the block,
and the running wallet follows it although it cannot record it. The coins the
coinstake spent are no longer offered (listunspent, the balance), getinfo
says that the wallet could not record its changes, a payment once space is
back does not try those coins, and the restart holds the same coins."""

import os

from framework import check, check_equal, preload_full_disk, run, wait_until
from tx_util import FIXTURE_KEY, staking_clock

NO_SPACE = os.strerror(28)  # ENOSPC


def unspent_outpoints(node):
    return {(u["txid"], u["vout"]) for u in node.rpc("listunspent", 0)}


def staked_inputs(node, height):
    """The outpoints the coinstake of the block at height spent."""
    block = node.rpc("getblock", node.rpc("getblockhash", height))
    raw = node.rpc("getrawtransaction", block["tx"][1], 1)
    return {(vin["txid"], vin["vout"]) for vin in raw["vin"]}


def test(framework):
    a, b = framework.add_node(), framework.add_node()
    for node in (a, b):
        node.load_blocks(framework.fixture("chain_main.dat"))
    tip_height, clock = staking_clock(a)
    flag = os.path.join(framework.tmpdir, "disk-full")
    env = dict(os.environ)
    preload_full_disk(flag, [os.path.join(a.netdir, name) for name in ("wallet.dat", "database")])
    try:
        a.start(faketime=clock)
    finally:
        os.environ.clear()
        os.environ.update(env)
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port], faketime=clock)
    wait_until(lambda: a.rpc("getconnectioncount") == 1, "B connected to A")
    a.rpc("importprivkey", FIXTURE_KEY["secret"])
    before = unspent_outpoints(a)
    check(a.rpc("getbalance") > 100, "the fixture coins")

    open(flag, "w").close()
    wait_until(lambda: b.rpc("getblockcount") > tip_height, "B accepts a block staked by A", timeout=300)
    wait_until(lambda: a.rpc("getblockcount") > tip_height, "A's own tip")
    spent = staked_inputs(a, tip_height + 1)
    check(spent and spent <= before, "the coinstake spent the wallet's coins: %r" % spent)
    unspent = unspent_outpoints(a)
    check(not (spent & unspent), "the staked coins are not offered: %r" % (spent & unspent))
    listed = sum(u["amount"] for u in a.rpc("listunspent", 1))
    check(abs(a.rpc("getbalance") - listed) < 1e-8, "the balance is what listunspent offers")
    errors = a.rpc("getinfo")["errors"]
    check("could not record" in errors and NO_SPACE in errors, "getinfo says so: %r" % errors)

    os.remove(flag)  # space returns: a payment does not try the staked coins
    payee = b.rpc("getnewaddress")
    txid = a.rpc("sendtoaddress", payee, 1)
    paid_from = {(vin["txid"], vin["vout"]) for vin in a.rpc("getrawtransaction", txid, 1)["vin"]}
    check(not (paid_from & spent), "the payment spends none of the staked coins")
    balance = a.rpc("getbalance")

    check(a.stop() != 0, "the stop after a failed write exits non-zero")
    a.start(faketime=clock)
    check(not (staked_inputs(a, tip_height + 1) & unspent_outpoints(a)), "the staked coins after the restart")
    check_equal(a.rpc("getbalance"), balance, "the same balance after the restart")
    for node in (b, a):
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
