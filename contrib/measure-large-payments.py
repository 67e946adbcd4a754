#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Measures, on real nodes of the test network, what large payments cost:

- the largest standard payment the wallet builds and the pool takes, from a
  wallet of 6,000 coins of 0.01 (inputs, bytes, seconds);
- signrawtransaction of 4,900 and of 20,000 inputs, and the longest that
  getinfo waits meanwhile;
- getbalance and sendtoaddress in a wallet whose last 1,000 payments wait in
  the pool, each spending the change of the one before; with --before, the
  same wallet once more under that (older) binary.

  QUORVANE_TEST_MINER=build/test_miner contrib/measure-large-payments.py \\
      --quorvaned build/quorvaned --fixtures src/test/data [--before OLD_QUORVANED]

A developer's measurement, not a test: it takes minutes."""

import os
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "test", "functional"))

import framework  # noqa: E402
from framework import RPCError, check, check_equal, wait_until  # noqa: E402
from raw_transactions import spendable_fixture_coins, start_fixture_pair, work_when_ready  # noqa: E402
from tx_util import COIN, FIXTURE_KEY, MULTISIG_KEYS, address_script, solve_work, tx_bytes  # noqa: E402

BEFORE = None
if "--before" in sys.argv:
    i = sys.argv.index("--before")
    BEFORE = sys.argv[i + 1]
    del sys.argv[i:i + 2]


def timed(fn, *args):
    start = time.time()
    try:
        return fn(*args), time.time() - start
    except RPCError as e:
        return e, time.time() - start
    except TimeoutError:
        return RPCError({"code": 0, "message": "no answer before the client's timeout"}), time.time() - start


class Prober:
    """Calls getinfo in a loop and keeps the longest answer time."""

    def __init__(self, node):
        self.node, self.worst, self.done = node, 0.0, False
        self.thread = threading.Thread(target=self.loop)
        self.thread.start()

    def loop(self):
        while not self.done:
            _, seconds = timed(self.node.rpc, "getinfo")
            self.worst = max(self.worst, seconds)
            time.sleep(0.02)

    def stop(self):
        self.done = True
        self.thread.join()
        return self.worst


def mine(node):
    work = wait_until(lambda: work_when_ready(node), "work", interval=0.2)
    check_equal(node.rpc("getwork", solve_work(work["data"], work["target"])), True, "mined")


def signed_raw(node, coins, outputs):
    unsigned = tx_bytes([(c[0], c[1], b"", 0xffffffff) for c in coins], outputs, int(time.time())).hex()
    signed = node.rpc("signrawtransaction", unsigned, None, [FIXTURE_KEY["secret"]])
    check(signed["complete"], "signed")
    return node.rpc("sendrawtransaction", signed["hex"])


def largest_payment(node):
    payee = MULTISIG_KEYS[1]["address"]
    amount = 55.0
    while amount > 20:
        reply, seconds = timed(node.rpc, "sendtoaddress", payee, amount)
        if not isinstance(reply, RPCError):
            decoded = node.rpc("decoderawtransaction", node.rpc("getrawtransaction", reply))
            size = len(node.rpc("getrawtransaction", reply)) // 2
            print("largest payment: %.2f coins, %d inputs, %d bytes, %.1f s" % (amount, len(decoded["vin"]), size,
                                                                                seconds))
            return
        amount = round(amount - 0.25, 2)
    print("no payment made")


def raw_signing(node, funding_id, inputs):
    """Signs, with the fixture key given, a spend of the first outputs of funding_id."""
    unsigned = tx_bytes([(funding_id, n, b"", 0xffffffff) for n in range(inputs)],
                        [(COIN, address_script(FIXTURE_KEY["address"]))], int(time.time())).hex()
    prober = Prober(node)
    reply, seconds = timed(node.rpc, "signrawtransaction", unsigned, None, [FIXTURE_KEY["secret"]])
    worst = prober.stop()
    what = ("refused: " + reply.message[:60]) if isinstance(reply, RPCError) else "complete=%s" % reply["complete"]
    print("signrawtransaction of %d inputs: %.1f s, %s; getinfo waited at most %.2f s" % (inputs, seconds, what, worst))


def unconfirmed_chain(node, label):
    _, seconds = timed(node.rpc, "getbalance")
    print("%s: getbalance %.2f s" % (label, seconds))
    _, seconds = timed(node.rpc, "sendtoaddress", MULTISIG_KEYS[2]["address"], 0.01)
    print("%s: sendtoaddress %.2f s" % (label, seconds))


def test(fw):
    a, c = start_fixture_pair(fw)
    own_a, own_c = a.rpc("getnewaddress"), c.rpc("getnewaddress")
    coins = spendable_fixture_coins(a)[:4]
    small = [(COIN // 100, address_script(own_a))] * 6000
    signed_raw(a, coins[:2], small + [(int(round((coins[0][2] + coins[1][2] - 60.1) * COIN)),
                                      address_script(MULTISIG_KEYS[0]["address"]))])
    signed_raw(a, coins[2:3], [(int(round((coins[2][2] - 0.1) * COIN)), address_script(own_c))])
    # 20,000 outputs of the fixture key, for raw signing.
    many = signed_raw(a, coins[3:4], [(COIN // 1000, address_script(FIXTURE_KEY["address"]))] * 20000
                      + [(int(round((coins[3][2] - 20.1) * COIN)), address_script(MULTISIG_KEYS[0]["address"]))])
    mine(a)
    wait_until(lambda: a.rpc("getbalance") == 60 and c.rpc("getbalance") > 0, "funded")

    largest_payment(a)
    raw_signing(a, many, 4900)
    raw_signing(a, many, 20000)

    start = time.time()
    for _ in range(1000):
        c.rpc("sendtoaddress", MULTISIG_KEYS[2]["address"], 0.01)
    print("1,000 chained payments made in %.1f s" % (time.time() - start))
    unconfirmed_chain(c, "after")
    if BEFORE:
        check_equal(c.stop(), 0, "stopped")
        saved = fw.quorvaned
        fw.quorvaned = BEFORE
        c.start(extra_args=["-staking=0", "-connect=127.0.0.1:%d" % a.p2p_port])
        unconfirmed_chain(c, "before")
        raw_signing(c, many, 4900)
        raw_signing(c, many, 20000)
        fw.quorvaned = saved
    for node in (c, a):
        node.stop()


if __name__ == "__main__":
    framework.run(test)
