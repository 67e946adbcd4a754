#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Payments from a wallet of thousands of small coins: one of about 2,700
inputs is built, signed and taken by the memory pool; one that needs more
inputs than the pool's signature-work bound allows is refused before signing,
by sendtoaddress, sendfrom and sendmany alike, with a text that names the cause
and leaves the wallet as it was; signrawtransaction refuses to sign such a
transaction, with its own error."""

import time

from framework import check, check_equal, expect_rpc_error, run, wait_until
from raw_transactions import spendable_fixture_coins, start_fixture_pair, work_when_ready
from tx_util import COIN, FIXTURE_KEY, MULTISIG_KEYS, address_script, solve_work, tx_bytes

SMALL_COINS = 5200
SMALL_VALUE = COIN // 100
FEE = COIN // 10
TOO_MANY_INPUTS = "Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first."


def fund_small_coins(node, address):
    """One confirmed transaction paying SMALL_COINS outputs of 0.01 to address,
    from two fixture coins signed with the fixture key; returns its id."""
    coins = spendable_fixture_coins(node)[:2]
    total = sum(int(round(c[2] * COIN)) for c in coins)
    change = total - SMALL_COINS * SMALL_VALUE - FEE
    check(change > 0, "two fixture coins cover the small coins: %r" % coins)
    outputs = [(SMALL_VALUE, address_script(address))] * SMALL_COINS
    outputs.append((change, address_script(MULTISIG_KEYS[0]["address"])))
    unsigned = tx_bytes([(c[0], c[1], b"", 0xffffffff) for c in coins], outputs, int(time.time())).hex()
    signed = node.rpc("signrawtransaction", unsigned, None, [FIXTURE_KEY["secret"]])
    check_equal(signed["complete"], True, "the funding signed")
    funding_id = node.rpc("sendrawtransaction", signed["hex"])
    work = wait_until(lambda: work_when_ready(node), "work", interval=0.2)
    check_equal(node.rpc("getwork", solve_work(work["data"], work["target"])), True, "the funding is mined")
    check(funding_id in node.rpc("getblock", node.rpc("getbestblockhash"))["tx"], "the funding in the block")
    return funding_id


def test(framework):
    node, peer = start_fixture_pair(framework)
    own = node.rpc("getnewaddress")
    funding_id = fund_small_coins(node, own)
    balance = SMALL_COINS * SMALL_VALUE / COIN
    wait_until(lambda: node.rpc("getbalance") == balance, "the small coins in the balance")
    payee = MULTISIG_KEYS[1]["address"]

    # About 5,100 inputs: beyond the bound. Refused before signing, so quickly,
    # with the cause, and nothing is stored or spent.
    refusals = [("sendtoaddress", payee, 51), ("sendfrom", "", payee, 51), ("sendmany", "", {payee: 51})]
    for call in refusals:
        e = expect_rpc_error(-4, node.rpc, *call)
        check_equal(e.message, TOO_MANY_INPUTS, call[0])
    check_equal(node.rpc("getbalance"), balance, "nothing spent by the refusals")
    check_equal(node.rpc("getrawmempool"), [], "nothing offered to the pool")
    check("already spent" not in node.debug_log(), "no refusal speaks of spent coins")

    # signrawtransaction refuses as well, with the wallet's keys and with given ones.
    inputs = [{"txid": funding_id, "vout": n} for n in range(5100)]
    raw = node.rpc("createrawtransaction", inputs, {payee: 50})
    for keys in ([], None):
        args = (raw,) if keys is None else (raw, None, keys)
        e = expect_rpc_error(-8, node.rpc, "signrawtransaction", *args)
        check(e.message.startswith("Transaction needs more signature work than the memory pool accepts"), e.message)

    # About 2,700 inputs: inside the bound, built, signed and pooled.
    tx_id = node.rpc("sendtoaddress", payee, 27)
    check(tx_id in node.rpc("getrawmempool"), "the large payment in the pool")
    decoded = node.rpc("decoderawtransaction", node.rpc("getrawtransaction", tx_id))
    check(len(decoded["vin"]) > 2700, "a payment of %d inputs" % len(decoded["vin"]))
    check(node.rpc("getbalance") < balance - 27, "the balance fell by the payment and its fee")
    for n in (peer, node):
        check_equal(n.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
