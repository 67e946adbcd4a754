#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""The wallet across restarts, backups and salvage: an imported key's coins
survive -rescan and -zapwallettxes; a backup is never written over a file of
the node; an encrypted wallet's backup salvaged into a fresh data directory
starts, unlocks and holds the same coins and keys, and the start says what the
salvage kept and where the original went."""

import os
import shutil
import stat

from framework import check, check_equal, expect_rpc_error, run
from tx_util import FIXTURE_KEY


def check_rescans(node, balance):
    for option in ("-rescan", "-zapwallettxes"):
        node.start(extra_args=[option])
        check_equal(node.rpc("getbalance"), balance, "the imported key's coins after a restart with " + option)
        check_equal(node.stop(), 0, "exit status")


def check_backup_guard(node, framework):
    conf = os.path.join(node.datadir, "quorvane.conf")
    with open(conf, "w") as f:
        f.write("# the configuration\n")
    targets = [conf, node.netdir + "//blk0001.dat", os.path.join(node.netdir, "database")]
    targets += [os.path.join(node.netdir, name) for name in ("blk0001.dat", "peers.dat", "debug.log", ".lock")]
    link = os.path.join(framework.tmpdir, "chain-link.dat")
    os.symlink(os.path.join(node.netdir, "blk0001.dat"), link)
    targets.append(link)
    before = {}
    for path in targets:
        if os.path.isfile(path):
            with open(path, "rb") as f:
                before[path] = f.read()
    for path in targets:
        expect_rpc_error(-4, node.rpc, "backupwallet", path)
    for path, data in before.items():
        if path.endswith("debug.log"):
            continue  # the node goes on writing its log
        with open(path, "rb") as f:
            check(f.read() == data, "%s kept its contents" % path)
    check(not os.path.exists(os.path.join(node.netdir, "database", "wallet.dat")), "nothing in the log directory")


def test(framework):
    a = framework.add_node()
    a.load_blocks(framework.fixture("chain_main.dat"))
    a.start()
    check_equal(a.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture"), None, "importprivkey")
    balance = a.rpc("getbalance")
    check(balance > 100, "the fixture coins after the import: %r" % balance)
    addresses = [a.rpc("getnewaddress", "own") for _ in range(2)] + [FIXTURE_KEY["address"]]
    check_equal(a.stop(), 0, "exit status")
    check_rescans(a, balance)

    a.start()
    check_backup_guard(a, framework)
    reply = a.rpc("encryptwallet", "salvage passphrase")
    check(reply.startswith("wallet encrypted"), reply)
    check_equal(a.wait_for_exit(), 0, "encryptwallet ends the node")
    a.start()
    backup = os.path.join(framework.tmpdir, "backup.dat")
    check_equal(a.rpc("backupwallet", backup), None, "backupwallet")
    check_equal(stat.S_IMODE(os.stat(backup).st_mode), 0o600, "the backup is private")
    check_equal(a.stop(), 0, "exit status")

    b = framework.add_node()
    b.load_blocks(framework.fixture("chain_main.dat"))
    os.remove(os.path.join(b.netdir, "wallet.dat"))
    shutil.rmtree(os.path.join(b.netdir, "database"))
    shutil.copy(backup, os.path.join(b.netdir, "wallet.dat"))
    b.start(extra_args=["-salvagewallet"])
    err = b.stderr_text()
    check("Salvaged " in err and "wallet.dat" in err and ".bak" in err, "the salvage says what it did: " + err)
    check_equal(b.rpc("getinfo")["unlocked_until"], 0, "the salvaged wallet is locked")
    b.rpc("walletpassphrase", "salvage passphrase", 60)
    check_equal(b.rpc("getbalance"), balance, "the same coins after the salvage")
    for address in addresses:
        check(b.rpc("validateaddress", address)["ismine"], "%s is still the wallet's" % address)
    check_equal(b.rpc("dumpprivkey", FIXTURE_KEY["address"]), FIXTURE_KEY["secret"], "the same key")
    check_equal(b.stop(), 0, "exit status")
    b.start()
    check_equal(b.rpc("getbalance"), balance, "the same coins at the next start")
    check_equal(b.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
