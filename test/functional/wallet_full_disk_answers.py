#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A node whose wallet file alone cannot be written, as on a volume filled to
0 bytes free where the database logs still have preallocated room: each change
reaches the logs, and only the checkpoint when the handle closes and the detach
of a rewrite fail. A command whose change is committed answers it as done,
with the disk warning in getinfo: the payment reaches the peer and the next
start, the encryption and the new passphrase are in force after it. Each
command is the first the node runs on that disk, so a retry on an error would
pay twice."""

import os

from framework import check, check_equal, expect_rpc_error, preload_full_disk, run, wait_until
from tx_util import FIXTURE_KEY, received

NO_SPACE = os.strerror(28)  # ENOSPC
ENCRYPTED = ("wallet encrypted; Quorvane server stopping, restart to run with encrypted wallet.  The keypool "
             "has been flushed, you need to make a new backup.")


def test(framework):
    a, b = framework.add_node(), framework.add_node()
    for node in (a, b):
        node.load_blocks(framework.fixture("chain_main.dat"))
    flag = os.path.join(framework.tmpdir, "wallet-file-full")

    def start_a():
        # Only the wallet file is on the full volume; the logs are not.
        env = dict(os.environ)
        preload_full_disk(flag, [os.path.join(a.netdir, "wallet.dat")])
        try:
            a.start(extra_args=["-flushwallet=0"])
        finally:
            os.environ.clear()
            os.environ.update(env)

    def restart_a_with_space():
        # A write failed, so the stop exits non-zero and keeps the logs.
        check(a.stop() != 0, "the stop after a failed write exits non-zero")
        os.remove(flag)
        start_a()
        check_equal(a.rpc("getinfo")["errors"], "", "no warning once space returned")

    def fill():
        open(flag, "w").close()

    start_a()
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: a.rpc("getconnectioncount") == 1, "B connected to A")
    a.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
    payee = b.rpc("getnewaddress", "payee")

    payments = (("sendtoaddress", (payee, 1.5)), ("sendmany", ("fixture", {payee: 1.75})),
                ("sendfrom", ("fixture", payee, 1.25)))
    paid = []
    for method, params in payments:
        fill()
        txid = a.rpc(method, *params)
        check(NO_SPACE in a.rpc("getinfo")["errors"], "%s: getinfo shows the disk warning" % method)
        check(txid in a.rpc("getrawmempool"), "%s: the payment is pooled" % method)
        wait_until(lambda: received(b, txid), "B receives the payment of %s" % method)
        balance = a.rpc("getbalance")
        paid.append(txid)
        restart_a_with_space()
        for kept in paid:
            check_equal(a.rpc("gettransaction", kept)["txid"], kept, "%s: the payment after the restart" % method)
        check_equal(a.rpc("getbalance"), balance, "%s: the balance after the restart" % method)

    fill()
    check_equal(a.rpc("encryptwallet", "full disk passphrase"), ENCRYPTED, "encryptwallet")
    check(a.wait_for_exit() != 0, "the stop after the encryption met a full disk exits non-zero")
    os.remove(flag)
    start_a()
    check("unlocked_until" in a.rpc("getinfo"), "the wallet is encrypted after the restart")
    check_equal(a.rpc("walletpassphrase", "full disk passphrase", 60), None, "the passphrase unlocks")
    a.rpc("walletlock")

    fill()
    check_equal(a.rpc("walletpassphrasechange", "full disk passphrase", "new passphrase"), None,
                "walletpassphrasechange")
    check(NO_SPACE in a.rpc("getinfo")["errors"], "walletpassphrasechange: getinfo shows the disk warning")
    expect_rpc_error(-14, a.rpc, "walletpassphrase", "full disk passphrase", 60)
    check_equal(a.rpc("walletpassphrase", "new passphrase", 60), None, "the new passphrase unlocks")
    a.rpc("walletlock")
    restart_a_with_space()
    expect_rpc_error(-14, a.rpc, "walletpassphrase", "full disk passphrase", 60)
    check_equal(a.rpc("walletpassphrase", "new passphrase", 60), None, "the new passphrase after the restart")
    a.rpc("walletlock")

    for node in (a, b):
        check_equal(node.stop(), 0, "a clean stop")


if __name__ == "__main__":
    run(test)
