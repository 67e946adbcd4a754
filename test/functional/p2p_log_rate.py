#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A peer that floods the node with transactions it refuses costs debug.log a
few lines, not one per message: its first refusal is logged, the lines past
its limit are left out, and their count is written when the peer goes."""

import re
import struct
import time

from framework import check, run, wait_until
from p2p_util import Peer, frame, var_bytes

PEER_LOG_LINES = 10
MESSAGES = 2000
REFUSAL = "not accepting nLockTime beyond 2038 yet"
LEFT_OUT = re.compile(r"(\d+) more lines from this peer left out")


def late_lock_transaction():
    """One input of a transaction nobody has, one output, and a lock time past
    2038, which the memory pool refuses with a log line."""
    txin = bytes([0x11]) * 32 + struct.pack("<I", 0) + var_bytes(b"") + struct.pack("<I", 0xFFFFFFFF)
    txout = struct.pack("<q", 100000000) + var_bytes(b"\x51")
    return (struct.pack("<iI", 1, int(time.time())) + b"\x01" + txin + b"\x01" + txout +
            struct.pack("<I", 0x80000000))


def log_size(node):
    return len(node.debug_log().encode())


def test(framework):
    node = framework.add_node().start()
    transaction = late_lock_transaction()
    peer = Peer(node.p2p_port)
    try:
        peer.handshake(0x51)

        # One refused transaction is logged.
        start = log_size(node)
        peer.send("tx", transaction)
        peer.ping(0x52)
        check(REFUSAL in node.debug_log().encode()[start:].decode(), "the first refusal is logged")

        # Many cost a few lines.
        start = log_size(node)
        flood = frame("tx", transaction) * MESSAGES
        peer.sock.sendall(flood)
        peer.ping(0x53)
        grown = log_size(node) - start
        print("%d refused transactions: %d bytes sent, debug.log grew by %d bytes (%.4f per byte sent)" %
              (MESSAGES, len(flood), grown, grown / len(flood)))
        flooded = node.debug_log().encode()[start:].decode()
        check(flooded.count(REFUSAL) <= PEER_LOG_LINES, "refusals logged: %d" % flooded.count(REFUSAL))
        check(grown < 4000, "debug.log grew by %d bytes" % grown)
    finally:
        peer.close()

    # The peer goes: the count of its lines left out is written.
    wait_until(lambda: LEFT_OUT.search(node.debug_log().encode()[start:].decode()), "the count of lines left out")
    count = int(LEFT_OUT.search(node.debug_log().encode()[start:].decode()).group(1))
    check(count >= MESSAGES - PEER_LOG_LINES, "%d lines counted as left out" % count)
    node.stop()


if __name__ == "__main__":
    run(test)
