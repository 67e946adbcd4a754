#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A peer that floods the node with transactions it refuses costs debug.log a
few lines, not one per message: its first refusal is logged, the lines past
its limit are left out, and their count is written once the window ends (or the
node stops). Reconnecting does not buy a new limit: a peer that connects again
and again, with undecodable messages or with nothing, costs a few lines too."""

import re
import socket
import struct
import time

from framework import DEFAULT_TIMEOUT, check, run, wait_until
from p2p_util import Peer, frame, var_bytes, version_payload

PEER_LOG_LINES = 10
MESSAGES = 2000
RECONNECTS = 200
BARE_CONNECTS = 500
REFUSAL = "not accepting nLockTime beyond 2038 yet"
# Lines all remote addresses together may cause per window of 60 s.
PEER_LOG_LINES_ALL = 60
PEER_LOG_WINDOW = 60
ROTATED_SOURCES = 2000
ROTATION_BATCH = 100
LEFT_OUT = re.compile(r"(\d+) more lines from peers at 127\.0\.0\.1 and its address group left out")


def late_lock_transaction():
    """One input of a transaction nobody has, one output, and a lock time past
    2038, which the memory pool refuses with a log line."""
    txin = bytes([0x11]) * 32 + struct.pack("<I", 0) + var_bytes(b"") + struct.pack("<I", 0xFFFFFFFF)
    txout = struct.pack("<q", 100000000) + var_bytes(b"\x51")
    return (struct.pack("<iI", 1, int(time.time())) + b"\x01" + txin + b"\x01" + txout +
            struct.pack("<I", 0x80000000))


def log_size(node):
    return len(node.debug_log().encode())


def source_address(i):
    """The i-th of many loopback addresses, spread over 200 /16s."""
    return "127.%d.%d.%d" % (i % 200 + 1, (i // 200) % 250 + 1, i // 50000 + 2)


def test_rotating_sources(framework):
    """Connections from ever new source addresses, half of them sending a
    "version" and then messages that do not decode, the rest a "version" alone,
    each closed at once: the log grows by what the window of all addresses
    allows, whatever the number of addresses."""
    node = framework.add_node().start()
    bad_checksum = bytearray(frame("ping", struct.pack("<Q", 1)))
    bad_checksum[20] ^= 0xFF
    start = log_size(node)
    began = time.monotonic()
    for first in range(0, ROTATED_SOURCES, ROTATION_BATCH):
        sockets = []
        for i in range(first, first + ROTATION_BATCH):
            sock = socket.create_connection(("127.0.0.1", node.p2p_port), timeout=DEFAULT_TIMEOUT,
                                            source_address=(source_address(i), 0))
            sockets.append(sock)
            sock.sendall(frame("version", version_payload(0x2000 + i)) + (bytes(bad_checksum) * 10 if i % 2 else b""))
        for sock in sockets:
            sock.close()
        wait_until(lambda: node.rpc("getconnectioncount") == 0, "every rotated connection closed")
    windows = int((time.monotonic() - began) // PEER_LOG_WINDOW) + 2
    grown = log_size(node) - start
    lines = node.debug_log().encode()[start:].decode().count("\n")
    print("%d connections from as many loopback addresses: debug.log grew by %d bytes, %d lines" %
          (ROTATED_SOURCES, grown, lines))
    # Each window: its lines, one count line, and a few of the node's own.
    check(lines <= windows * (PEER_LOG_LINES_ALL + 1 + 5), "%d lines logged in %d windows" % (lines, windows))
    node.stop()


def test(framework):
    test_rotating_sources(framework)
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

    # The same address again and again, within the same window: connections
    # that send a version and messages that do not decode, then bare ones.
    bad_checksum = bytearray(frame("ping", struct.pack("<Q", 1)))
    bad_checksum[20] ^= 0xFF
    start_reconnects = log_size(node)
    sent = 0
    for i in range(RECONNECTS):
        peer = Peer(node.p2p_port)
        try:
            peer.handshake(0x100 + i)
            peer.sock.sendall(bytes(bad_checksum) * 10)
            sent += len(bad_checksum) * 10
            peer.ping(0x1000 + i)
        finally:
            peer.close()
    for _ in range(BARE_CONNECTS):
        socket.create_connection(("127.0.0.1", node.p2p_port), timeout=DEFAULT_TIMEOUT).close()
    last = Peer(node.p2p_port)
    try:
        last.handshake(0x51)  # accepted after all the others
    finally:
        last.close()
    wait_until(lambda: node.rpc("getconnectioncount") == 0, "every connection closed")
    grown = log_size(node) - start_reconnects
    print("%d reconnects with %d undecodable bytes, then %d bare connections: debug.log grew by %d bytes" %
          (RECONNECTS, sent, BARE_CONNECTS, grown))
    check(grown < 4000, "debug.log grew by %d bytes" % grown)

    # The node stops before the window ends: the count of the lines left out
    # is written on the way.
    node.stop()
    counts = [int(m.group(1)) for m in LEFT_OUT.finditer(node.debug_log().encode()[start:].decode())]
    check(counts and sum(counts) >= MESSAGES - PEER_LOG_LINES + RECONNECTS + BARE_CONNECTS,
          "lines counted as left out: %r" % counts)


if __name__ == "__main__":
    run(test)
