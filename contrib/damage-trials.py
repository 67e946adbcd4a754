#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Damages the stored files of a node that holds the fixture chain and its
coins, one trial at a time, and sorts what the next start does with it:

  refused  the start ends with an error status and says what it met
  warned   the node runs and getinfo's errors say what it met
  whole    the node runs with the whole chain and every coin, nothing said;
           the damage then lay in bytes that nothing needed (the trial reads
           every block and transaction back to make sure)
  SILENT   anything else: the node runs short of chain or coins, or a block
           or transaction cannot be read, and says nothing

Trials: single-bit flips at random offsets of blk0001.dat, the file cut at
random lengths, flips in the index tables (txleveldb/*.ldb) and in
wallet.dat. From the root of a built tree:

  python3 contrib/damage-trials.py --quorvaned build/quorvaned --fixtures src/test/data

QUORVANE_TRIALS=N sets the trials of each kind (default 20), QUORVANE_SEED
the random seed."""

import os
import random
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "test", "functional"))

from framework import RPCError, check, check_equal, run  # noqa: E402
from tx_util import FIXTURE_KEY  # noqa: E402


def flip(path, rng):
    size = os.path.getsize(path)
    offset = rng.randrange(size)
    with open(path, "r+b") as f:
        f.seek(offset)
        byte = f.read(1)[0]
        f.seek(offset)
        f.write(bytes([byte ^ (1 << rng.randrange(8))]))
    return "bit at %d of %d" % (offset, size)


def cut(path, rng):
    size = os.path.getsize(path)
    length = rng.randrange(size)
    os.truncate(path, length)
    return "cut to %d of %d" % (length, size)


def reads_everything(node, tip):
    try:
        for height in range(1, tip + 1):
            for tx in node.rpc("getblockbynumber", height, True)["tx"]:
                node.rpc("getrawtransaction", tx["txid"])
        return True
    except RPCError:
        return False


def test(framework):
    trials = int(os.environ.get("QUORVANE_TRIALS", "20"))
    rng = random.Random(int(os.environ.get("QUORVANE_SEED", "1")))
    node = framework.add_node()
    node.load_blocks(framework.fixture("chain_main.dat"))
    node.start()
    node.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
    tip = node.rpc("getblockcount")
    balance = node.rpc("getbalance")
    check_equal(node.stop(), 0, "exit status")
    # A second start turns the index's log into table files.
    node.start()
    check_equal(node.stop(), 0, "exit status")
    kept = node.netdir + ".kept"
    shutil.copytree(node.netdir, kept)

    def tables():
        index = os.path.join(node.netdir, "txleveldb")
        return sorted(os.path.join(index, n) for n in os.listdir(index) if n.endswith(".ldb"))

    kinds = [
        ("block file flips", lambda: [os.path.join(node.netdir, "blk0001.dat")], flip),
        ("block file cuts", lambda: [os.path.join(node.netdir, "blk0001.dat")], cut),
        ("index table flips", tables, flip),
        ("wallet page flips", lambda: [os.path.join(node.netdir, "wallet.dat")], flip),
    ]
    summary = []
    silent = []
    for name, paths, damage in kinds:
        counts = {"refused": 0, "warned": 0, "whole": 0, "SILENT": 0}
        for trial in range(trials):
            shutil.rmtree(node.netdir)
            shutil.copytree(kept, node.netdir)
            candidates = paths()
            check(candidates, name + ": files to damage")
            path = rng.choice(candidates)
            what = "%s %d: %s %s" % (name, trial, os.path.basename(path), damage(path, rng))
            outcome = None
            try:
                node.start()
            except Exception as e:  # the start ended: refused when it said why
                outcome = "refused" if node.process.returncode not in (0, None) and str(e).strip() else "SILENT"
                what += " (%r)" % str(e)[:200]
            if outcome is None:
                errors = node.rpc("getinfo")["errors"]
                if errors:
                    outcome = "warned"
                elif (node.rpc("getblockcount") == tip and node.rpc("getbalance") == balance
                      and reads_everything(node, tip)):
                    outcome = "whole"
                else:
                    outcome = "SILENT"
                node.stop()
            counts[outcome] += 1
            if outcome == "SILENT":
                silent.append(what)
            print("%s -> %s" % (what, outcome))
        summary.append("%s: %s" % (name, ", ".join("%d %s" % (n, k) for k, n in counts.items())))
    print("\n".join(summary))
    for what in silent:
        print("silent: " + what)


if __name__ == "__main__":
    run(test)
