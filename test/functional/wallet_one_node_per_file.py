#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""One node per wallet file: a second node whose wallet.dat is a symbolic link
to a running node's wallet file is refused at start-up with a message naming
that file, and changes nothing in it; so is it after the running node has
replaced the file whole (a salvage), and once that node has stopped the link
starts as before. A link to a copy of the file is another wallet and starts."""

import hashlib
import os
import shutil

from framework import check, check_equal, run


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def expect_refused(node, wallet):
    status, _, err = node.run_to_end(node.node_args())
    check(status != 0, "the second node on %s is refused" % wallet)
    check("Quorvane: Cannot obtain a lock on the wallet file %s (%s leads to it): another process uses it."
          % (wallet, os.path.join(node.netdir, "wallet.dat")) in err, "the message names the file: %r" % err[-1500:])


def test(framework):
    a, b = framework.add_node(), framework.add_node()
    a.start()
    addresses = [a.rpc("getnewaddress", "a %d" % i) for i in range(3)]
    wallet = os.path.join(a.netdir, "wallet.dat")

    # B has run once on its own wallet; its wallet.dat then becomes a link.
    b.start()
    check_equal(b.stop(), 0, "B's own first run")
    link = os.path.join(b.netdir, "wallet.dat")
    os.remove(link)
    shutil.rmtree(os.path.join(b.netdir, "database"))
    os.symlink(wallet, link)

    kept = digest(wallet)
    expect_refused(b, wallet)
    check_equal(digest(wallet), kept, "the refused node wrote nothing into the file")
    for i, address in enumerate(addresses):
        check_equal(a.rpc("getaccount", address), "a %d" % i, "A's label")
    check(a.rpc("getnewaddress", "after") not in addresses, "A runs on")
    check_equal(a.stop(), 0, "A's stop")

    # A salvage replaces the file whole; the lock goes with it.
    a.start(extra_args=["-salvagewallet"])
    expect_refused(b, wallet)

    # A copy is another file, with its own lock.
    copy = os.path.join(framework.tmpdir, "copy.dat")
    check_equal(a.rpc("backupwallet", copy), None, "backupwallet")
    os.remove(link)
    os.symlink(copy, link)
    b.start()
    check_equal(b.stop(), 0, "B on a copy")
    check_equal(a.stop(), 0, "A's stop after the salvage")

    os.remove(link)
    os.symlink(wallet, link)
    b.start()
    for address in addresses:
        check(b.rpc("validateaddress", address)["ismine"], "B holds %s once A has stopped" % address)
    check_equal(b.stop(), 0, "B's stop")


if __name__ == "__main__":
    run(test)
