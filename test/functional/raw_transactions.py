#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Raw transactions across two connected nodes on the fixture chain: built,
decoded, signed with a given key and with the wallet, a 2-of-3 multisignature
output spent by signatures made on both nodes and merged, sent to one node and
found in the other's pool, then in a block both hold; malformed input gets the
error codes."""

import json
import time

from chain_sync import import_fixture
from framework import RPCError, check, check_equal, expect_rpc_error, run, wait_until
from tx_util import COIN, FIXTURE_KEY, MULTISIG_KEYS, multisig_script, solve_work, tx_bytes, txid

FEE = 0.001


def spendable_fixture_coins(node):
    """(txid, vout, value in coins) of the fixture key's coinbase outputs that
    no transaction spends and that are mature, lowest first."""
    tip = node.rpc("getblockcount")
    spent, coins = set(), []
    for height in range(1, tip + 1):
        block = node.rpc("getblockbynumber", height, True)
        for tx in block["tx"]:
            for txin in tx["vin"]:
                if "txid" in txin:
                    spent.add((txin["txid"], txin["vout"]))
        coinbase = block["tx"][0]
        out = coinbase["vout"][0]
        if height + 50 <= tip and out["value"] > 0 and out["scriptPubKey"].get("addresses") == [FIXTURE_KEY["address"]]:
            coins.append((coinbase["txid"], 0, out["value"]))
    return [c for c in coins if (c[0], c[1]) not in spent]


def start_fixture_pair(framework):
    """Node A on the long fixture chain and node B connected to it, neither
    staking: once A's wallet holds the fixture key it could stake a block while
    the test miner solves A's work, which would make that work stale. A hands
    out work only while it has a peer."""
    a = framework.add_node()
    import_fixture(a, framework)
    a.start(extra_args=["-staking=0"])
    b = framework.add_node()
    b.start(extra_args=["-staking=0", "-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: a.rpc("getconnectioncount") == 1, "B connected to A")
    return a, b


def work_when_ready(node):
    """getwork, or None while the node still counts as downloading."""
    try:
        return node.rpc("getwork")
    except RPCError as e:
        check_equal(e.code, -10, "the download refusal only")
        return None


def in_pool(node, tx_id):
    return tx_id in node.rpc("getrawmempool")


def check_payment(a, b, coin):
    """A coin of the fixture key paid to another key: created, decoded, signed
    with the given key, sent to A and relayed to B."""
    coin_txid, coin_vout, value = coin
    payee = MULTISIG_KEYS[0]["address"]
    raw = a.rpc("createrawtransaction", [{"txid": coin_txid, "vout": coin_vout}], {payee: round(value - FEE, 8)})
    decoded = a.rpc("decoderawtransaction", raw)
    check_equal(list(decoded.keys()), ["txid", "version", "time", "locktime", "vin", "vout"], "decoded members")
    check_equal([(i["txid"], i["vout"], i["scriptSig"]["hex"]) for i in decoded["vin"]], [(coin_txid, coin_vout, "")],
                "unsigned input")
    check_equal(decoded["vout"][0]["scriptPubKey"]["addresses"], [payee], "payee")
    check_equal(decoded["vout"][0]["value"], round(value - FEE, 8), "amount")
    check(abs(decoded["time"] - time.time()) < 600, "a new transaction carries the time of now")

    unsigned_reply = a.rpc("signrawtransaction", raw, None, [])
    check_equal(unsigned_reply, {"hex": raw, "complete": False}, "no key signs nothing")
    signed = a.rpc("signrawtransaction", raw, None, [FIXTURE_KEY["secret"]])
    check_equal(signed["complete"], True, "signed with the fixture key")
    # B signs the same from its own copy of the chain.
    check_equal(b.rpc("signrawtransaction", raw, None, [FIXTURE_KEY["secret"]]), signed, "the same signature on B")

    tx_id = a.rpc("sendrawtransaction", signed["hex"])
    check_equal(tx_id, a.rpc("decoderawtransaction", signed["hex"])["txid"], "the id sent back")
    wait_until(lambda: in_pool(b, tx_id), "the payment in B's pool")
    for node in (a, b):
        verbose = node.rpc("getrawtransaction", tx_id, 1)
        check_equal(verbose["hex"], signed["hex"], "getrawtransaction hex")
        check("blockhash" not in verbose, "a pooled transaction has no block")
    # Sent again: the same id, relayed once more.
    check_equal(b.rpc("sendrawtransaction", signed["hex"]), tx_id, "sent again")
    return tx_id


def check_multisig(a, b, coin):
    """A 2-of-3 output funded from A, spent by one signature made on A and one
    on B, merged on A and sent to B."""
    coin_txid, coin_vout, value = coin
    script = multisig_script(2, [k["pubkey"] for k in MULTISIG_KEYS])
    decoded = a.rpc("decodescript", script.hex())
    check_equal((decoded["type"], decoded["reqSigs"], decoded["addresses"]),
                ("multisig", 2, [k["address"] for k in MULTISIG_KEYS]), "decodescript of the 2-of-3 script")
    check("p2sh" in decoded, "decodescript gives the script address")

    funding_value = int(round((value - FEE) * COIN))
    unsigned = tx_bytes([(coin_txid, coin_vout, b"", 0xffffffff)], [(funding_value, script)], int(time.time())).hex()
    funding = a.rpc("signrawtransaction", unsigned, None, [FIXTURE_KEY["secret"]])
    check_equal(funding["complete"], True, "the funding signed")
    funding_id = b.rpc("sendrawtransaction", funding["hex"])
    check_equal(funding_id, txid(bytes.fromhex(funding["hex"])), "the funding id")
    wait_until(lambda: in_pool(a, funding_id), "the funding in A's pool")

    spend = a.rpc("createrawtransaction", [{"txid": funding_id, "vout": 0}],
                  {FIXTURE_KEY["address"]: round(funding_value / COIN - FEE, 8)})
    prevout = [{"txid": funding_id, "vout": 0, "scriptPubKey": script.hex()}]
    on_a = a.rpc("signrawtransaction", spend, prevout, [MULTISIG_KEYS[0]["secret"]])
    on_b = b.rpc("signrawtransaction", spend, None, [MULTISIG_KEYS[2]["secret"]])
    check_equal((on_a["complete"], on_b["complete"]), (False, False), "one signature each")
    merged = a.rpc("signrawtransaction", on_b["hex"] + on_a["hex"], None, [])
    check_equal(merged["complete"], True, "two signatures merged")
    # Signed in two steps instead: the second signer adds to the first's copy.
    check_equal(b.rpc("signrawtransaction", on_a["hex"], None, [MULTISIG_KEYS[2]["secret"]]), merged, "two steps")

    spend_id = b.rpc("sendrawtransaction", merged["hex"])
    wait_until(lambda: in_pool(a, spend_id), "the multisignature spend in A's pool")
    return funding_id, spend_id


def check_bad_input(node, coin):
    coin_txid = coin[0]
    raw_coin = node.rpc("getrawtransaction", coin_txid)
    good_input = [{"txid": coin_txid, "vout": 0}]
    cases = [
        (-22, "decoderawtransaction", ["00"]),
        (-22, "decoderawtransaction", ["zz"]),
        (-3, "decoderawtransaction", [1]),
        (-8, "decodescript", ["abc"]),
        (-22, "sendrawtransaction", ["0100"]),
        (-22, "signrawtransaction", [""]),
        (-1, "signrawtransaction", [None]),
        (-22, "signrawtransaction", [raw_coin + raw_coin[:20]]),
        (-8, "signrawtransaction", [raw_coin, None, None, "all"]),
        (-5, "signrawtransaction", [raw_coin, None, ["not a key"]]),
        (-22, "signrawtransaction", [node.rpc("createrawtransaction", good_input, {}),
                                     [{"txid": coin_txid, "vout": 0, "scriptPubKey": "51"}]]),
        (-5, "getrawtransaction", ["00" * 32]),
        (-1, "getrawtransaction", [coin_txid, True]),
        (-8, "createrawtransaction", [[{"vout": 0}], {}]),
        (-8, "createrawtransaction", [[{"txid": coin_txid, "vout": -1}], {}]),
        (-8, "createrawtransaction", [[{"txid": coin_txid, "vout": 1.0}], {}]),
        (-5, "createrawtransaction", [good_input, {"nope": 1}]),
        (-3, "createrawtransaction", [good_input, {FIXTURE_KEY["address"]: 0}]),
        (-3, "createrawtransaction", [good_input, {FIXTURE_KEY["address"]: 30000000}]),
        (-3, "createrawtransaction", [{}, {}]),
        (-1, "createrawtransaction", [[]]),
    ]
    for code, method, params in cases:
        expect_rpc_error(code, node.rpc, method, *params)
    # Hex of any length is refused, not fatal.
    expect_rpc_error(-22, node.rpc, "decoderawtransaction", "ff" * 2000000)
    check_equal(node.rpc("decodescript", "")["type"], "nonstandard", "the empty script")


def test(framework):
    a, b = start_fixture_pair(framework)
    tip_hash = a.rpc("getbestblockhash")
    wait_until(lambda: b.rpc("getbestblockhash") == tip_hash, "B reaches A's tip")

    coins = spendable_fixture_coins(a)
    check(len(coins) >= 3, "three spendable fixture coins: %r" % coins)
    payment_id = check_payment(a, b, coins[0])
    funding_id, spend_id = check_multisig(a, b, coins[1])
    for node in (a, b):
        check(all(in_pool(node, t) for t in (payment_id, funding_id, spend_id)), "all three pooled on both")

    # A's wallet takes the fixture key and signs a third coin by itself.
    a.rpc("importprivkey", FIXTURE_KEY["secret"])
    coin_txid, coin_vout, value = coins[2]
    raw = a.rpc("createrawtransaction", [{"txid": coin_txid, "vout": coin_vout}],
                {MULTISIG_KEYS[1]["address"]: round(value - FEE, 8)})
    check_equal(b.rpc("signrawtransaction", raw)["complete"], False, "B's wallet has no key for it")
    by_wallet = a.rpc("signrawtransaction", raw)
    check_equal(by_wallet, a.rpc("signrawtransaction", raw, None, [FIXTURE_KEY["secret"]]), "wallet and key sign alike")
    wallet_id = b.rpc("sendrawtransaction", by_wallet["hex"])
    wait_until(lambda: in_pool(a, wallet_id), "the wallet-signed payment in A's pool")

    # A block mined on A holds all four; B receives it.
    work = wait_until(lambda: work_when_ready(a), "work from A", interval=0.2)
    check_equal(a.rpc("getwork", solve_work(work["data"], work["target"])), True, "the block is mined")
    tip_hash = a.rpc("getbestblockhash")
    wait_until(lambda: b.rpc("getbestblockhash") == tip_hash, "B holds the new block")
    mined = set(a.rpc("getblock", tip_hash)["tx"])
    for tx_id in (payment_id, funding_id, spend_id, wallet_id):
        check(tx_id in mined, "%s in the block" % tx_id)
        for node in (a, b):
            verbose = node.rpc("getrawtransaction", tx_id, 1)
            check_equal((verbose["blockhash"], verbose["confirmations"]), (tip_hash, 1), "confirmed on both")
    check_equal((a.rpc("getrawmempool"), b.rpc("getrawmempool")), ([], []), "both pools empty")

    # A confirmed transaction: found with its block, and not sent again.
    confirmed = a.rpc("getblockbynumber", 2, True)["tx"][0]["txid"]
    for node in (a, b):
        # The reply names "time" twice (the transaction's, then the block's): read as pairs.
        _, text = node.post(json.dumps({"method": "getrawtransaction", "params": [confirmed, 1], "id": 1}))
        pairs = json.loads(text, object_pairs_hook=lambda p: p)[0][1]
        check_equal([name for name, _ in pairs], ["hex", "txid", "version", "time", "locktime", "vin", "vout",
                                                  "blockhash", "confirmations", "time", "blocktime"], "members")
        check_equal(dict(pairs)["confirmations"], a.rpc("getblockcount") - 1, "confirmations")
    e = expect_rpc_error(-5, b.rpc, "sendrawtransaction", a.rpc("getrawtransaction", confirmed))
    check(e.message.startswith("transaction already in block "), e.message)

    check_bad_input(a, coins[0])
    for node in (b, a):
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
