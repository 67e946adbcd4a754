#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Start-up refusals: each ends the process with a non-zero status and its
message, changes no file it was refused over, and leaves no thread or database
open behind it."""

import os

from framework import check, check_equal, run


def expect_refusal(node, extra_args, message):
    status, _, err = node.run_to_end(node.node_args() + extra_args)
    check(status != 0, "refused: %r" % (extra_args,))
    check("Quorvane: " + message in err, "message %r in %r" % (message, err))
    return err


def test(framework):
    node = framework.add_node()
    os.makedirs(node.netdir)
    expect_refusal(node, ["-wallet=sub/w.dat"], "Wallet sub/w.dat resides outside data directory %s." % node.netdir)
    expect_refusal(node, ["-paytxfee=abc"], "Invalid amount for -paytxfee=<amount>: 'abc'")
    expect_refusal(node, ["-socks=3"], "Unknown -socks proxy version requested: 3")
    expect_refusal(node, ["-onlynet=carrierpigeon"], "Unknown network specified in -onlynet: 'carrierpigeon'")

    # A damaged wallet file that cannot be salvaged: the messages name the file
    # given with -wallet, and the file stays as it was.
    damaged = os.path.join(node.netdir, "other.dat")
    garbage = b"not a database " * 300
    with open(damaged, "wb") as f:
        f.write(garbage)
    expect_refusal(node, ["-wallet=other.dat"], "other.dat corrupt, salvage failed")
    expect_refusal(node, ["-wallet=other.dat", "-salvagewallet"], "Salvage of other.dat failed")
    with open(damaged, "rb") as f:
        check_equal(f.read(), garbage, "the damaged file is kept unchanged")

    # A wallet file behind a symbolic link whose target is missing (a volume
    # not mounted, or mounted empty, or a loop of links) is refused by name,
    # never replaced by a new, empty wallet.
    link = os.path.join(node.netdir, "linked.dat")
    mount = os.path.join(framework.tmpdir, "mount")
    os.makedirs(mount)
    loop = os.path.join(node.netdir, "loop.dat")
    os.symlink(loop, loop)
    for target in (os.path.join(framework.tmpdir, "not-mounted", "w.dat"), os.path.join(mount, "w.dat"), loop):
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(target, link)
        expect_refusal(node, ["-wallet=linked.dat"],
                       "The wallet file %s is a symbolic link to %s, which leads to no file." % (link, target))
        check(os.path.islink(link) and os.readlink(link) == target, "the link is kept: %s" % target)
        check(os.listdir(mount) == [], "nothing is made at the link's target: %s" % target)

    # A failure after the node threads have started stops them and closes the
    # databases before the process ends.
    node.start()
    check_equal(node.stop(), 0, "first run")
    err = expect_refusal(node, ["-upgradewallet=10500"], "Cannot downgrade wallet")
    check(node.debug_log().rstrip().endswith("Quorvane exited"), "orderly stop after the late failure: " + err)
    check("Done loading" in node.debug_log(), "the failure came after the threads started")
    check(not os.path.exists(node.pid_file()), "no pid file left")
    node.start()
    check_equal(node.rpc("getinfo")["walletversion"], 60000, "the wallet is still whole")
    check_equal(node.stop(), 0, "restart after the refusal")


if __name__ == "__main__":
    run(test)
