#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Each wallet failure names its cause: a wallet file the node may not write is
not called corrupted; a damaged one points to -salvagewallet; database logs
that cannot be recovered keep the advice to remove them only with what that
loses; a refused backup says why (a FIFO, a device, a file of the node, a name
too long), while a long name that fits is backed up; encryptwallet names the
plain copies in the network's folder, in its subfolders and at the top of
-datadir."""

import os
import shutil
import subprocess

from framework import allow_database_failure_leaks, check, check_equal, expect_rpc_error, run
from tx_util import FIXTURE_KEY, base58check_decode

# The 32 secret bytes of the fixture key (after the version byte).
SECRET = base58check_decode(FIXTURE_KEY["secret"])[1:33]


def expect_refusal(node, message):
    status, _, err = node.run_to_end(node.node_args())
    check(status != 0, "refused: " + message)
    check(message in err, "message %r in %r" % (message, err[-1500:]))
    return err


def check_unwritable_wallet(node, wallet):
    """An immutable wallet file (the file system refuses its writes even to
    root) is named as such, not as corrupted."""
    if subprocess.run(["chattr", "+i", wallet], capture_output=True).returncode != 0:
        print("chattr +i is not available here; the unwritable wallet case is not run")
        return
    try:
        err = expect_refusal(node, "Error loading wallet.dat: wallet.dat cannot be opened for writing (%s)"
                             % os.strerror(1))
        check("corrupted" not in err, "not called corrupted: %r" % err[-1500:])
    finally:
        subprocess.run(["chattr", "-i", wallet], check=True)


def check_damaged_wallet(node, wallet):
    """A key record whose secret no longer fits its public key: the load fails,
    and the message points to -salvagewallet."""
    saved = wallet + ".saved"
    shutil.copy(wallet, saved)
    with open(wallet, "rb") as f:
        data = bytearray(f.read())
    offset = data.find(SECRET)
    check(offset >= 0, "the fixture key is in the file")
    while offset >= 0:
        data[offset + 5] ^= 0x40
        offset = data.find(SECRET, offset + 1)
    with open(wallet, "wb") as f:
        f.write(data)
    expect_refusal(node, "Error loading wallet.dat: Wallet corrupted. Restore the wallet file from a backup, or start "
                   "once with -salvagewallet")
    os.replace(saved, wallet)


def check_damaged_logs(node):
    """Database logs the environment cannot recover from, on a disk with room:
    the advice of last resort stays, and says what removing the logs loses."""
    logs = os.path.join(node.netdir, "database")
    saved = {}
    for name in os.listdir(logs):
        path = os.path.join(logs, name)
        with open(path, "rb") as f:
            saved[path] = f.read()
        with open(path, "r+b") as f:
            f.write(b"\xa5" * min(len(saved[path]), 4096))
    check(saved, "the node kept a log file")
    allow_database_failure_leaks()
    expect_refusal(node, "To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat. "
                   "Removing the database logs in %s loses the changes they hold that are not yet in wallet.dat" % logs)
    for path, data in saved.items():
        with open(path, "wb") as f:
            f.write(data)


def check_backup_refusals(node, framework):
    fifo = os.path.join(framework.tmpdir, "backup.fifo")
    os.mkfifo(fifo)
    too_long = os.path.join(framework.tmpdir, "b" * 256)
    for destination, cause in [(fifo, "Is a FIFO (named pipe), not a file"),
                               ("/dev/null", "Is a device, not a file"),
                               (os.path.join(node.netdir, "db.log"), "Is a file of the node itself"),
                               (os.path.join(node.netdir, "blk0001.dat"), "Is a file of the node itself"),
                               (too_long, "file name is longer than the 255 bytes a name may have")]:
        e = expect_rpc_error(-4, node.rpc, "backupwallet", destination)
        check(e.message.startswith("Error: Wallet backup failed! ") and cause.lower() in e.message.lower(),
              "the refusal of %s names its cause: %r" % (destination[-60:], e.message))
    # The longest name there is leaves no room for a temporary file's suffix.
    longest = os.path.join(framework.tmpdir, "c" * 255)
    check_equal(node.rpc("backupwallet", longest), None, "a backup under the longest name")
    check(os.path.isfile(longest), "the backup is there")


def test(framework):
    node = framework.add_node()
    node.start()
    node.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
    check_equal(node.stop(), 0, "exit status")
    wallet = os.path.join(node.netdir, "wallet.dat")
    check_unwritable_wallet(node, wallet)
    check_damaged_wallet(node, wallet)
    check_damaged_logs(node)

    node.start()
    check_backup_refusals(node, framework)
    os.makedirs(os.path.join(node.netdir, "backups", "old"))
    copies = ["backups/old/before.dat", "own.dat"]
    for name in copies:
        node.rpc("backupwallet", os.path.join(node.netdir, name))
    top = os.path.join(node.datadir, "top-copy.dat")
    node.rpc("backupwallet", top)
    reply = node.rpc("encryptwallet", "messages passphrase")
    named = reply[reply.index("unencrypted: ") + len("unencrypted: "):-1].split(", ")
    check_equal(sorted(named), sorted(copies + [top]), "encryptwallet names every copy")
    check_equal(node.wait_for_exit(), 0, "encryptwallet ends the node")


if __name__ == "__main__":
    run(test)
