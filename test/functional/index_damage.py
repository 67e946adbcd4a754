#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A damaged block index is never used silently. 2,000 random bytes in the
table file that holds the transaction records: a running node fails the
command that meets them with a text naming the index and the way to rebuild
it, getinfo and safe mode then carry that text, nothing is validated any more
and the stop ends with status 1; a start-up that meets them ends with status 1
and the same advice, leaving the files as they were; and the rebuild the text
names gives the whole chain back."""

import hashlib
import os
import random
import shutil

from framework import RPCError, check, check_equal, expect_rpc_error, run

FAILURE_TEXT = "cannot be read"


def table_files(netdir):
    index = os.path.join(netdir, "txleveldb")
    return sorted(os.path.join(index, n) for n in os.listdir(index) if n.endswith(".ldb"))


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def damage_transaction_records(netdir):
    """Transaction keys sort before every other record, so each table's first
    bytes are transaction records."""
    rng = random.Random(5)
    tables = table_files(netdir)
    check(tables, "the index has table files: %r" % os.listdir(os.path.join(netdir, "txleveldb")))
    for path in tables:
        with open(path, "r+b") as f:
            f.write(bytes(rng.randrange(256) for _ in range(2000)))


def chain_txids(node):
    txids = []
    for height in range(1, node.rpc("getblockcount") + 1):
        txids += [tx["txid"] for tx in node.rpc("getblockbynumber", height, True)["tx"]]
    return txids


def check_running_node(node, txids, blocks):
    node.start()
    check_equal(node.rpc("getinfo")["errors"], "", "nothing damaged was read yet")
    found = failed = 0
    for txid in txids:
        try:
            node.rpc("getrawtransaction", txid)
            found += 1
        except RPCError as e:
            failed += 1
            check(FAILURE_TEXT in e.message and "No information available" not in e.message,
                  "the failure, not an absence, for %s: %r" % (txid, e.message))
    check(failed > 0, "the damage was met (%d of %d read)" % (found, len(txids)))
    errors = node.rpc("getinfo")["errors"]
    check(FAILURE_TEXT in errors and os.path.join(node.netdir, "txleveldb") in errors, "getinfo errors: %r" % errors)
    check('-loadblock="%s"' % blocks in errors, "the rebuild named: %r" % errors)
    # A payment is refused with the failure, not with a tale of spent coins.
    e = expect_rpc_error(-2, node.rpc, "sendtoaddress", node.rpc("getnewaddress"), 1)
    check(errors in e.message and "already spent" not in e.message, e.message)
    check_equal(node.stop(), 1, "a node that ran on a failed index ends with status 1")


def check_start_up(node, blocks):
    """The verification at level 2 reads transaction records at start-up."""
    tables = {path: digest(path) for path in table_files(node.netdir)}
    block_digest = digest(blocks)
    status, _, err = node.run_to_end(node.node_args() + ["-checklevel=2"])
    check_equal(status, 1, "start-up over the damage: " + err[-1500:])
    check("Quorvane: Error loading blkindex.dat: The block index database %s" % os.path.join(node.netdir, "txleveldb")
          in err and FAILURE_TEXT in err, err[-1500:])
    check('-loadblock="%s"' % blocks in err, "the rebuild named: " + err[-1500:])
    check_equal({path: digest(path) for path in tables}, tables, "the tables are left as they were")
    check_equal(digest(blocks), block_digest, "the block file is left as it was")


def check_rebuild(framework, node, blocks, tip, txids):
    """The advice: a new data directory with the wallet, one -loadblock run."""
    fresh = framework.add_node()
    os.makedirs(fresh.netdir)
    shutil.copy(os.path.join(node.netdir, "wallet.dat"), fresh.netdir)
    fresh.load_blocks(blocks)
    fresh.start()
    check_equal(fresh.rpc("getblockcount"), tip, "the rebuilt chain")
    for txid in txids:
        fresh.rpc("getrawtransaction", txid)
    check_equal(fresh.rpc("getinfo")["errors"], "", "no warning on the rebuilt index")
    check_equal(fresh.stop(), 0, "stop")


def test(framework):
    node = framework.add_node()
    node.load_blocks(framework.fixture("chain_main.dat"))
    # The start after the import turns the index's log into a table file.
    node.start()
    tip = node.rpc("getblockcount")
    txids = chain_txids(node)
    check_equal(node.stop(), 0, "first run")
    blocks = os.path.join(node.netdir, "blk0001.dat")

    damage_transaction_records(node.netdir)
    check_running_node(node, txids, blocks)
    check_start_up(node, blocks)
    check_rebuild(framework, node, blocks, tip, txids)


if __name__ == "__main__":
    run(test)
