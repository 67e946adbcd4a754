#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Damage in blk0001.dat is never silent and never permanent. A flipped bit in
a block in the middle of the chain or in its last block, and a file cut short
inside its last blocks: the start moves the best chain back below the damage
and says so in getinfo's errors and the log, naming the file and the damaged
block's height; the damaged blocks and those after them do not count as held,
so a peer at the tip brings them again, the wallet shows every coin, and the
start after that is clean. A start before the peer brings them says so again."""

import os
import shutil

from chain_kill_util import block_records
from framework import check, check_equal, run, wait_until
from kill_util import fixture_coins_node

HEADER_SIZE = 80


def block_places(path):
    """(offset of the block, its size) of each record of a block file, the
    genesis block first."""
    places = []
    pos = 0
    for record in block_records(path):
        places.append((pos + 8, len(record) - 8))
        pos += len(record)
    return places


def flip_bit(path, offset):
    with open(path, "r+b") as f:
        f.seek(offset)
        byte = f.read(1)[0]
        f.seek(offset)
        f.write(bytes([byte ^ 0x10]))


def flip_in_transactions(height):
    """A bit of the first transaction's time: the block reads, but its
    merkle root no longer holds."""
    def damage(path):
        offset, _ = block_places(path)[height]
        flip_bit(path, offset + HEADER_SIZE + 1 + 5)
    return damage


def cut_inside(height):
    def damage(path):
        offset, size = block_places(path)[height]
        os.truncate(path, offset + size // 2)
    return damage


def test(framework):
    peer = framework.add_node()
    peer.load_blocks(framework.fixture("chain_main.dat"))
    peer.start()
    tip = peer.rpc("getblockcount")
    tip_hash = peer.rpc("getbestblockhash")

    node, balance, _ = fixture_coins_node(framework)
    kept = node.netdir + ".kept"
    shutil.copytree(node.netdir, kept)
    blocks = os.path.join(node.netdir, "blk0001.dat")
    check_equal(len(block_places(blocks)), tip + 1, "one record per block, the genesis block first")

    cases = [
        ("a flipped bit in block %d" % (tip // 2), tip // 2, flip_in_transactions(tip // 2)),
        ("a flipped bit in the last block", tip, flip_in_transactions(tip)),
        ("the file cut inside block %d" % (tip - 3), tip - 3, cut_inside(tip - 3)),
    ]
    for what, damaged, damage in cases:
        shutil.rmtree(node.netdir)
        shutil.copytree(kept, node.netdir)
        damage(blocks)

        node.start()
        errors = node.rpc("getinfo")["errors"]
        check("block %d in %s is damaged" % (damaged, blocks) in errors, "%s: getinfo errors %r" % (what, errors))
        check("block %d in %s is damaged" % (damaged, blocks) in node.debug_log(), what + ": the log")
        check_equal(node.rpc("getblockcount"), damaged - 1, what + ": the chain ends below the damage")

        check_equal(node.stop(), 0, "exit status")

        # The next start finds the damage again where the blocks lie off the
        # best chain, and a peer brings them.
        node.start(extra_args=["-connect=127.0.0.1:%d" % peer.p2p_port])
        errors = node.rpc("getinfo")["errors"]
        check("block %d in %s is damaged" % (damaged, blocks) in errors, "%s: getinfo errors again %r" % (what, errors))
        wait_until(lambda: node.rpc("getbestblockhash") == tip_hash, what + ": the blocks fetched again")
        check_equal(node.rpc("getbalance"), balance, what + ": the balance once the blocks are back")
        check_equal(node.stop(), 0, "exit status")

        node.start()
        check_equal(node.rpc("getbestblockhash"), tip_hash, what + ": the tip after a restart")
        check_equal(node.rpc("getinfo")["errors"], "", what + ": a clean start")
        check_equal(node.stop(), 0, "exit status")
    check_equal(peer.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
