#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A chain that ends in four blocks of the largest valid size or nearly so,
built at test time on a fresh test-network chain and handed to node A; node B
downloads it from A over the peer protocol. Blocks that follow one another
back to back on the connection are each taken whole, however large."""

import struct

from framework import check, check_equal, run, wait_until
from tx_util import (COIN, FIXTURE_KEY, address_script, block_bytes, compact_size, header_bytes, merkle_root,
                     push, push_number, solve_header, tx_bytes, txid)

MAX_BLOCK_SIZE = 10000000
DEV_FUND_ADDRESS = "eRbdS3TsRNi923TYVCXTVQAuucitFMqr8y"  # the test network's developer fund
TARGET_SPACING = 60  # seconds between the blocks, which keeps the target at the limit
BLOCK_SIZES = [MAX_BLOCK_SIZE, MAX_BLOCK_SIZE, MAX_BLOCK_SIZE - 10000, MAX_BLOCK_SIZE - 10000]


def big_block(height, prev_hash, time, bits, size):
    """A proof-of-work block of exactly size bytes: its coinbase pays the
    subsidy to the fixture key and the developer fund and carries the bulk in
    one more output, a single push that no script ever runs."""
    def build(filler):
        bulk = b"\x4e" + struct.pack("<I", filler) + bytes(filler)  # OP_PUSHDATA4
        coinbase = tx_bytes([("00" * 32, 0xffffffff, push_number(height) + push(b"big"), 0xffffffff)],
                            [(48 * COIN, address_script(FIXTURE_KEY["address"])),
                             (1 * COIN, address_script(DEV_FUND_ADDRESS)), (1 * COIN, bulk)], time)
        header = header_bytes(6, prev_hash, merkle_root([txid(coinbase)]), time, bits)
        return header, coinbase
    header, coinbase = build(0)
    overhead = len(block_bytes(header, [coinbase]))
    # The bulk's length prefix grows from 1 to 5 bytes once it passes 0xfc.
    filler = size - overhead - (len(compact_size(size)) - 1)
    header, coinbase = build(filler)
    block = block_bytes(solve_header(header), [coinbase])
    check_equal(len(block), size, "block size")
    return block


def test(framework):
    a = framework.add_node()
    a.start()
    genesis = a.rpc("getblock", a.rpc("getblockhash", 0))
    # Four blocks over the genesis block, spaced by the target spacing, handed
    # to A one by one.
    prev_hash, time = genesis["hash"], genesis["time"]
    bits = int(genesis["bits"], 16)
    for height, size in enumerate(BLOCK_SIZES, start=1):
        time += TARGET_SPACING
        block = big_block(height, prev_hash, time, bits, size)
        check_equal(a.rpc("submitblock", block.hex()), None, "A takes block %d" % height)
        prev_hash = a.rpc("getbestblockhash")
        check_equal(a.rpc("getblockcount"), height, "A's height")
    tip = prev_hash

    b = framework.add_node()
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: b.rpc("getbestblockhash") == tip, "B downloads every large block", timeout=120)
    for height in range(1, len(BLOCK_SIZES) + 1):
        check_equal(b.rpc("getblockhash", height), a.rpc("getblockhash", height), "block %d" % height)
    check("flood control" not in b.debug_log(), "B never takes A for a flood")
    check_equal(b.rpc("getconnectioncount"), 1, "B keeps its one connection")
    for node in (b, a):
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
