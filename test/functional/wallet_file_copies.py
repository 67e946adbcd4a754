#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""The wallet file where the user keeps it, and the copies beside it: a wallet
file behind a symbolic link (on another volume, say) is salvaged and encrypted
at the link's target, the link staying as it was; the damaged copy the salvage
keeps in the data directory still holds the plain keys, and encryptwallet says
so by name and leaves it be."""

import os
import re

from framework import check, check_equal, run
from tx_util import FIXTURE_KEY, base58check_decode

# The 32 secret bytes of the fixture key (after the version byte).
SECRET = base58check_decode(FIXTURE_KEY["secret"])[1:33]


def holds_secret(path):
    with open(path, "rb") as f:
        return SECRET in f.read()


def test(framework):
    node = framework.add_node()
    node.load_blocks(framework.fixture("chain_main.dat"))
    node.start()
    node.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
    balance = node.rpc("getbalance")
    check_equal(node.stop(), 0, "exit status")

    volume = os.path.join(framework.tmpdir, "volume")
    os.makedirs(volume)
    target = os.path.join(volume, "kept-wallet.dat")
    link = os.path.join(node.netdir, "wallet.dat")
    os.rename(link, target)
    os.symlink(target, link)

    def check_link(when):
        check(os.path.islink(link) and os.readlink(link) == target, "the link is kept %s" % when)
        check(os.path.isfile(target) and not os.path.islink(target), "the target is a file %s" % when)
        check(not [n for n in os.listdir(volume) if n != "kept-wallet.dat"], "nothing left beside the target %s" % when)

    node.start(extra_args=["-salvagewallet"])
    check("Salvaged " in node.stderr_text(), "the salvage says what it did")
    check_link("after the salvage")
    copies = [n for n in os.listdir(node.netdir) if re.fullmatch(r"wallet\.\d+\.bak", n)]
    check_equal(len(copies), 1, "the salvage keeps the damaged copy in the data directory")
    check(holds_secret(os.path.join(node.netdir, copies[0])), "the kept copy holds the plain key")
    check_equal(node.rpc("getbalance"), balance, "the coins after the salvage")

    reply = node.rpc("encryptwallet", "copies passphrase")
    check(reply.startswith("wallet encrypted; "), reply)
    check(reply.endswith("  These older copies of the wallet in the data directory still hold its keys "
                         "unencrypted: %s." % copies[0]), "encryptwallet names the copy: " + reply)
    check_equal(node.wait_for_exit(), 0, "encryptwallet ends the node")
    check_link("after the encryption")
    check(not holds_secret(target), "the encrypted wallet file holds no plain key")
    check(holds_secret(os.path.join(node.netdir, copies[0])), "the user's copy is left as it was")

    node.start()
    check_equal(node.rpc("walletpassphrase", "copies passphrase", 60), None, "the encrypted wallet unlocks")
    check_equal(node.rpc("dumpprivkey", FIXTURE_KEY["address"]), FIXTURE_KEY["secret"], "the same key")
    check_equal(node.rpc("getbalance"), balance, "the same coins")
    check_equal(node.stop(), 0, "exit status")
    check_link("after the restart")


if __name__ == "__main__":
    run(test)
