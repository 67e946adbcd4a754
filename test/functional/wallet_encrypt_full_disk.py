#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""encryptwallet on a full disk, with more keys than the database log's buffer
holds, so that the key writes themselves fail part-way: the command answers
an error that says why, the node runs on with the wallet as it was
(unencrypted, every key usable), and once space is back and the node has
restarted the encryption succeeds."""

import os

from framework import check, check_equal, expect_rpc_error, preload_full_disk, run

NO_SPACE = os.strerror(28)  # ENOSPC
# Each key's encryption logs a few hundred bytes; the log buffer is 1 MiB.
KEYS = 3000


def test(framework):
    node = framework.add_node()
    flag = os.path.join(framework.tmpdir, "disk-full")
    preload_full_disk(flag, [os.path.join(node.netdir, name) for name in ("wallet.dat", "database")])
    node.start(extra_args=["-keypool=%d" % KEYS])
    check(node.rpc("getinfo")["keypoololdest"] > 0, "the pool is filled")
    address = node.rpc("getnewaddress", "kept")
    secret = node.rpc("dumpprivkey", address)
    check_equal(node.stop(), 0, "the first run")
    node.start(extra_args=["-keypool=%d" % KEYS])

    open(flag, "w").close()
    e = expect_rpc_error(-16, node.rpc, "encryptwallet", "full disk passphrase")
    check(NO_SPACE in e.message and "unencrypted, as it was" in e.message, "encryptwallet says why: %r" % e.message)
    check(node.running(), "the node runs on")
    info = node.rpc("getinfo")
    check("unlocked_until" not in info, "the wallet is still unencrypted: %r" % info)
    check_equal(node.rpc("dumpprivkey", address), secret, "the key in memory as before")
    check_equal(node.rpc("getaccount", address), "kept", "the label as before")
    check(node.stop() != 0, "the stop after a failed write exits non-zero")

    os.remove(flag)
    node.start()
    check_equal(node.rpc("dumpprivkey", address), secret, "the key after the restart")
    reply = node.rpc("encryptwallet", "full disk passphrase")
    check(reply.startswith("wallet encrypted; "), reply)
    check_equal(node.wait_for_exit(), 0, "encryptwallet ends the node")
    node.start()
    node.rpc("walletpassphrase", "full disk passphrase", 60)
    check_equal(node.rpc("dumpprivkey", address), secret, "the key after the encryption")
    check_equal(node.stop(), 0, "a clean stop")


if __name__ == "__main__":
    run(test)
