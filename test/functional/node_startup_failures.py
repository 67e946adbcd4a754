#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Start-up refusals: each ends the process with a non-zero status and its
message, changes no file it was refused over, and leaves no thread or database
open behind it."""

import hashlib
import os
import shutil

from framework import check, check_equal, run


def expect_refusal(node, extra_args, message):
    status, _, err = node.run_to_end(node.node_args() + extra_args)
    check(status != 0, "refused: %r" % (extra_args,))
    check("Quorvane: " + message in err, "message %r in %r" % (message, err))
    return err


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def check_blocks_without_index(framework):
    """Block files that hold blocks, with no index to go with them, are not
    built on: refused, with nothing appended or created. An import asks for a
    new chain, a block file with nothing in it holds no blocks, and the rebuild
    the message names gives the chain back."""
    node = framework.add_node()
    node.load_blocks(framework.fixture("chain_main.dat"))
    node.start()
    tip = node.rpc("getbestblockhash")
    check_equal(node.stop(), 0, "first run")
    index = os.path.join(node.netdir, "txleveldb")
    blocks = os.path.join(node.netdir, "blk0001.dat")
    kept = digest(blocks)

    def removed():
        shutil.rmtree(index)

    def left_by_a_failed_open():
        os.mkdir(index)
        with open(os.path.join(index, "LOG"), "w") as f:
            f.write("log")

    for what, damage in [("index removed", removed), ("index left by a failed first open", left_by_a_failed_open)]:
        damage()
        files = sorted(os.listdir(node.netdir))
        err = expect_refusal(node, [], "The block files in %s hold blocks, but the block index %s is missing or "
                             "holds no chain" % (node.netdir, index))
        check('-loadblock="%s"' % blocks in err, "%s: the rebuild named: %r" % (what, err[-1500:]))
        check_equal(digest(blocks), kept, "%s: nothing appended to the block file" % what)
        check_equal(sorted(os.listdir(node.netdir)), files, "%s: nothing created" % what)
        if os.path.isdir(index):
            check_equal(os.listdir(index), ["LOG"], "%s: the index folder as it was" % what)
            shutil.rmtree(index)

    rebuilt = framework.add_node()
    os.makedirs(rebuilt.netdir)
    rebuilt.load_blocks(blocks)
    rebuilt.start()
    check_equal(rebuilt.rpc("getbestblockhash"), tip, "the rebuild the message names")
    check_equal(rebuilt.stop(), 0, "rebuilt node")

    # An import over the old files is a new chain the user asked for.
    node.load_blocks(framework.fixture("chain_main.dat"))
    node.start()
    check_equal(node.rpc("getbestblockhash"), tip, "the imported chain")
    check_equal(node.stop(), 0, "after the import")

    empty = framework.add_node()
    os.makedirs(empty.netdir)
    open(os.path.join(empty.netdir, "blk0001.dat"), "wb").close()
    empty.start()
    check_equal(empty.rpc("getblockcount"), 0, "an empty block file starts a new chain")
    check_equal(empty.stop(), 0, "empty block file")


def test(framework):
    check_blocks_without_index(framework)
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
