#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Payments that wait in the memory pool: B imports the key of coins A already
spent to B, and must not count those coins; A, killed with a chain of its own
unconfirmed payments, takes them all back into its pool at the next start and
relays them to a peer at once, without a new block. Rewards staked before the
wallet calls them mature count alike in every balance. After each step the
balances equal the sum of listunspent."""

import signal

from framework import check, check_equal, run, wait_until
from tx_util import FIXTURE_KEY

FEE = 0.01


def unspent_outpoints(node):
    return {(u["txid"], u["vout"]) for u in node.rpc("listunspent", 0)}


def check_balances(node, what):
    """The spendable and unconfirmed balances are the coins listunspent lists."""
    info = node.rpc("getinfo")
    listed = sum(u["amount"] for u in node.rpc("listunspent", 0))
    check_equal(round(info["balance"] + info["unconfirmed"], 8), round(listed, 8),
                "balances against listunspent: " + what)


def inputs_of(node, txid):
    return {(i["txid"], i["vout"]) for i in node.rpc("getrawtransaction", txid, 1)["vin"]}


def test(framework):
    a, b = framework.add_node(), framework.add_node()
    for node in (a, b):
        node.load_blocks(framework.fixture("chain_main.dat"))
    # No block may be made: the pending payments must stay pending.
    quiet = ["-staking=0", "-enableaccounts"]
    a.start(extra_args=quiet)
    b.start(extra_args=quiet + ["-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: a.rpc("getconnectioncount") == 1, "B connected to A")

    # Rewards staked while the wallet still calls them immature: the netted
    # balances agree with the available one.
    a.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
    balance = a.rpc("getbalance")
    check_equal(a.rpc("getbalance", "*"), balance, 'getbalance "*"')
    check_equal(round(sum(a.rpc("listaccounts").values()), 8), balance, "the accounts together")
    check_balances(a, "after the import")

    # B holds A's pending payment before it holds the coins the payment spends.
    to_b = b.rpc("getnewaddress", "from A")
    paid = a.rpc("sendtoaddress", to_b, 10)
    wait_until(lambda: paid in b.rpc("getrawmempool"), "B pools A's payment")
    wait_until(lambda: any(t["txid"] == paid for t in b.rpc("listtransactions", "*", 10)), "B holds it")
    b.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
    spent = inputs_of(b, paid)
    check(not (spent & unspent_outpoints(b)), "B lists the coins its held payment spends")
    check_balances(b, "after the import")
    check_equal(b.rpc("checkwallet"), {"wallet check passed": True}, "checkwallet after the import")
    # All of B's coins can go: none of them is a double spend.
    everything = round(b.rpc("getbalance") - 1, 8)
    sweep = b.rpc("sendtoaddress", a.rpc("getnewaddress"), everything)
    check(sweep in b.rpc("getrawmempool"), "B's sweep is pooled")
    check_balances(b, "after the sweep")
    # The sweep spends coins of A's wallet too: A takes it in before going on,
    # so that it cannot arrive between the two readings of a balance check.
    wait_until(lambda: sweep in a.rpc("getrawmempool"), "A pools B's sweep")
    check_equal(b.stop(), 0, "B's exit status")

    # A chain of A's own unconfirmed payments, each spending the one before,
    # from the change of the first payment (B's sweep took the fixture coins).
    own = a.rpc("getnewaddress", "own")
    prev, chain = paid, []
    for _ in range(6):
        tx = a.rpc("getrawtransaction", prev, 1)
        vout = next(o["n"] for o in tx["vout"] if to_b not in o["scriptPubKey"].get("addresses", []))
        value = next(o["value"] for o in tx["vout"] if o["n"] == vout)
        raw = a.rpc("createrawtransaction", [{"txid": prev, "vout": vout}], {own: round(value - FEE, 8)})
        signed = a.rpc("signrawtransaction", raw)
        check(signed["complete"], "the spend is signed")
        prev = a.rpc("sendrawtransaction", signed["hex"])
        chain.append(prev)
    check_balances(a, "before the kill")
    a.signal(signal.SIGKILL)
    check_equal(a.wait_for_exit(), -signal.SIGKILL, "A killed")

    a.start(extra_args=quiet)
    pooled = set(a.rpc("getrawmempool"))
    check(set(chain) <= pooled, "A pools its whole chain again: %d of %d" % (len(set(chain) & pooled), len(chain)))
    for txid in chain:
        check_equal(a.rpc("gettransaction", txid)["confirmations"], 0, "confirmations of %s" % txid)
    check_balances(a, "after the restart")
    check_equal(a.rpc("checkwallet"), {"wallet check passed": True}, "checkwallet after the restart")

    # A fresh peer gets them at once: no block is made.
    b.start(extra_args=quiet + ["-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: set(chain) <= set(b.rpc("getrawmempool")), "B receives A's pending chain")
    for node in (a, b):
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
