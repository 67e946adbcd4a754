#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A watched address (importaddress): B sees A's payment to it in the listings,
the received amounts and validateaddress, but never counts it as spendable:
no balance, no unspent coin, no payment from it."""

from framework import check, check_equal, expect_rpc_error, run, wait_until
from tx_util import FIXTURE_KEY


def test(framework):
    a, b = framework.add_node(), framework.add_node()
    for node in (a, b):
        node.load_blocks(framework.fixture("chain_main.dat"))
    a.start(extra_args=["-staking=0"])
    b.start(extra_args=["-staking=0", "-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: a.rpc("getconnectioncount") == 1, "B connected to A")
    a.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")

    watched = a.rpc("getnewaddress", "A's")
    check_equal(b.rpc("importaddress", watched, "watched"), None, "importaddress")
    check_equal(b.rpc("validateaddress", watched)["ismine"], True, "validateaddress ismine")
    txid = a.rpc("sendtoaddress", watched, 3)

    def listed():
        return [(e["txid"], e["category"], e["amount"]) for e in b.rpc("listtransactions", "*", 10)]
    wait_until(lambda: (txid, "receive", 3.0) in listed(), "B lists the payment")
    details = b.rpc("gettransaction", txid)["details"]
    check_equal([(d["address"], d["category"], d["amount"]) for d in details], [(watched, "receive", 3.0)],
                "gettransaction details")
    check(txid in {e["txid"] for e in b.rpc("listsinceblock")["transactions"]}, "listsinceblock")
    check_equal(b.rpc("getreceivedbyaddress", watched, 0), 3.0, "getreceivedbyaddress")
    rows = {r["address"]: r["amount"] for r in b.rpc("listreceivedbyaddress", 0)}
    check_equal(rows.get(watched), 3.0, "listreceivedbyaddress")

    # Never spendable.
    check_equal(b.rpc("getbalance"), 0.0, "getbalance")
    check_equal(b.rpc("getbalance", "*", 0), 0.0, 'getbalance "*"')
    info = b.rpc("getinfo")
    check_equal((info["balance"], info["unconfirmed"]), (0.0, 0.0), "getinfo balances")
    check_equal(b.rpc("listunspent", 0), [], "listunspent")
    expect_rpc_error(-4, b.rpc, "sendtoaddress", b.rpc("getnewaddress"), 1)

    for node in (a, b):
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
