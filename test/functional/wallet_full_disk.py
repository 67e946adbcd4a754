#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A node whose volume fills: with a preloaded library the node's writes into its
wallet file and database logs fail with ENOSPC while a flag file exists. Every
wallet command that must write then fails: with its own error for a failed
write where it has one, else with -4 and the system's error text; an
encryption that cannot be stored leaves the wallet unencrypted and the node
running; getinfo shows the warning and the stop exits non-zero; once space
returns the next start has every key, label and payment acknowledged before."""

import os

from framework import check, check_equal, expect_rpc_error, preload_full_disk, run
from tx_util import FIXTURE_KEY

NO_SPACE = os.strerror(28)  # ENOSPC


def expect_full_disk_error(node, method, *params, code=-4, own_message=None):
    """A command with an error of its own for a failed write gives that one;
    any other gives -4 with the system's error text."""
    e = expect_rpc_error(code, node.rpc, method, *params)
    check(NO_SPACE in e.message or (own_message is not None and e.message.startswith(own_message)),
          "the error of %s: %r" % (method, e.message))


def test(framework):
    node = framework.add_node()
    node.load_blocks(framework.fixture("chain_main.dat"))
    flag = os.path.join(framework.tmpdir, "disk-full")
    preload_full_disk(flag, [os.path.join(node.netdir, name) for name in ("wallet.dat", "database", "backup")])
    node.start()

    # Acknowledged before the disk fills.
    node.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
    kept = {node.rpc("getnewaddress", "kept %d" % i): "kept %d" % i for i in range(3)}
    payee = node.rpc("getnewaddress", "payee")
    kept[payee] = "payee"
    txid = node.rpc("sendtoaddress", payee, 5)
    balance = node.rpc("getbalance")
    check_equal(node.rpc("getinfo")["errors"], "", "no warning before")

    open(flag, "w").close()
    some = next(iter(kept))
    expect_full_disk_error(node, "getnewaddress", "lost")
    expect_full_disk_error(node, "setaccount", some, "renamed",
                           own_message="Error: Could not write the address book entry")
    expect_full_disk_error(node, "keypoolrefill", 200)
    expect_full_disk_error(node, "sendtoaddress", payee, 1)
    expect_full_disk_error(node, "backupwallet", os.path.join(node.netdir, "backup"),
                           own_message="Error: Wallet backup failed!")
    errors = node.rpc("getinfo")["errors"]
    check(NO_SPACE in errors, "getinfo shows the warning: %r" % errors)
    # An encryption that cannot be committed is undone in memory too: the node
    # runs on with the wallet as the file holds it.
    expect_full_disk_error(node, "encryptwallet", "full disk passphrase", code=-16)
    check("unlocked_until" not in node.rpc("getinfo"), "the wallet stays unencrypted")
    check(node.rpc("validateaddress", some)["ismine"], "its keys stay usable")
    check(node.stop() != 0, "the stop on a full disk exits non-zero")
    check("database write failed" in node.stderr_text(), "the stop says why")

    # A start while the disk is still full says so and advises removing
    # nothing: the logs hold changes the wallet file does not have yet.
    logs = os.path.join(node.netdir, "database")
    kept_logs = sorted(os.listdir(logs))
    status, _, err = node.run_to_end(node.node_args())
    check(status != 0, "the start on a full disk is refused")
    check("the disk is full" in err and NO_SPACE in err and "Remove no file" in err,
          "the refusal names the full disk: %r" % err[-1500:])
    check("remove everything" not in err, "no advice to remove the logs: %r" % err[-1500:])
    check_equal(sorted(os.listdir(logs)), kept_logs, "the logs are kept")

    os.remove(flag)  # space returns
    node.start()
    for address, label in kept.items():
        info = node.rpc("validateaddress", address)
        check(info["ismine"], "the acknowledged key of %s" % address)
        check_equal(node.rpc("getaccount", address), label, "the acknowledged label of %s" % address)
    check_equal(node.rpc("gettransaction", txid)["txid"], txid, "the acknowledged payment")
    check_equal(node.rpc("getbalance"), balance, "the balance of the acknowledged payment")
    check(node.rpc("getinfo")["errors"] == "", "no warning after the restart")
    check_equal(node.stop(), 0, "a clean stop after space returned")


if __name__ == "__main__":
    run(test)
