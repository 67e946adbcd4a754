#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Payments between two nodes on the fixture chain: A imports the fixture key
and sees its coins; sendtoaddress, sendfrom and sendmany to B's addresses reach
B over the peer protocol; both sides list them alike; refusals get their codes."""

import json

from framework import check, check_equal, expect_rpc_error, run, wait_until
from tx_util import FIXTURE_KEY, received


def test(framework):
    a, b = framework.add_node(), framework.add_node()
    for node in (a, b):
        node.load_blocks(framework.fixture("chain_main.dat"))
    a.start()
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: a.rpc("getconnectioncount") == 1, "B connected to A")

    check_equal(a.rpc("getbalance"), 0.0, "nothing before the import")
    check_equal(a.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture"), None, "importprivkey")
    balance = a.rpc("getbalance")
    check(balance > 100, "the fixture coins after the import: %r" % balance)

    to1, to2 = b.rpc("getnewaddress", "pay"), b.rpc("getnewaddress", "other")
    txid1 = a.rpc("sendtoaddress", to1, 10, "for B", "bob")
    txid2 = a.rpc("sendfrom", "fixture", to2, 1.5)
    txid3 = a.rpc("sendmany", "fixture", {to1: 2, to2: 3}, 1, "split")
    for txid in (txid1, txid2, txid3):
        tx = wait_until(lambda: received(b, txid), "B receives %s" % txid)
        check_equal(tx["txid"], txid, "B's gettransaction")
    check_equal(b.rpc("getreceivedbyaddress", to1, 0), 12.0, "received at the first address")
    check_equal(b.rpc("getreceivedbyaddress", to2, 0), 4.5, "received at the second address")
    rows = {row["address"]: row["amount"] for row in b.rpc("listreceivedbyaddress", 0)}
    check_equal(rows, {to1: 12.0, to2: 4.5}, "listreceivedbyaddress")
    b_list = b.rpc("listtransactions", "*", 10)
    check_equal(sorted((e["txid"], e["category"], e["amount"]) for e in b_list),
                sorted([(txid1, "receive", 10.0), (txid2, "receive", 1.5), (txid3, "receive", 2.0),
                        (txid3, "receive", 3.0)]), "B's listing")

    a_tx = a.rpc("gettransaction", txid1)
    check(a_tx["fee"] < 0, "the sender's gettransaction has a fee")
    check_equal(a_tx["amount"], -10.0, "the amount sent to others")
    check_equal((a_tx["comment"], a_tx["to"]), ("for B", "bob"), "the notes")
    a_sends = [e for e in a.rpc("listtransactions", "*", 10)
               if e["category"] == "send" and e["txid"] in (txid1, txid2, txid3)]
    check_equal(sorted(e["amount"] for e in a_sends), [-10.0, -3.0, -2.0, -1.5], "A's send entries")
    since = a.rpc("listsinceblock")
    check({txid1, txid2, txid3} <= {e["txid"] for e in since["transactions"]}, "listsinceblock")
    check_equal(since["lastblock"], a.rpc("getbestblockhash"), "lastblock")
    check(a.rpc("getbalance") < balance - 16.5, "A's balance fell")

    expect_rpc_error(-4, a.rpc, "sendtoaddress", to1, 20000000)
    expect_rpc_error(-6, a.rpc, "sendfrom", "nobody", to1, 1)
    expect_rpc_error(-5, a.rpc, "sendtoaddress", "not an address", 1)
    # A payee object naming one address twice: only raw JSON can say it.
    status, text = a.post('{"method":"sendmany","params":["",{"%s":1,"%s":1}],"id":1}' % (to1, to1))
    check_equal(json.loads(text)["error"]["code"], -8, "a duplicated address")

    for node in (a, b):
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
