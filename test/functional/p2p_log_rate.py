#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A peer that floods the node with transactions it refuses costs debug.log a
few lines, not one per message: its first refusal is logged, the lines past
its limit are left out, and their count is written once the window ends (or the
node stops). Reconnecting does not buy a new limit: a peer that connects again
and again, with undecodable messages or with nothing, costs a few lines too."""

import hashlib
import re
import socket
import struct
import time

from framework import DEFAULT_TIMEOUT, TestFailure, check, run, wait_until

MAGIC = bytes([0x21, 0x24, 0x62, 0x47])  # the test network's
PROTOCOL_VERSION = 80015
PEER_LOG_LINES = 10
MESSAGES = 2000
RECONNECTS = 200
BARE_CONNECTS = 500
REFUSAL = "not accepting nLockTime beyond 2038 yet"
LEFT_OUT = re.compile(r"(\d+) more lines from peers at 127\.0\.0\.1 and its address group left out")


def sha256d(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()


def frame(command, payload=b""):
    return (MAGIC + command.encode().ljust(12, b"\0") + struct.pack("<I", len(payload)) + sha256d(payload)[:4] +
            payload)


def var_bytes(data):
    return bytes([len(data)]) + data


def no_address():
    # Last seen, services, 0.0.0.0 as an IPv4-mapped address, port.
    return struct.pack("<IQ", 100000000, 1) + bytes(10) + b"\xff\xff" + bytes(4) + struct.pack(">H", 0)


def version_payload(nonce):
    return (struct.pack("<iQq", PROTOCOL_VERSION, 1, int(time.time())) + no_address() + no_address() +
            struct.pack("<Q", nonce) + var_bytes(b"/Flooder:1.0/") + struct.pack("<i", 0))


def late_lock_transaction():
    """One input of a transaction nobody has, one output, and a lock time past
    2038, which the memory pool refuses with a log line."""
    txin = bytes([0x11]) * 32 + struct.pack("<I", 0) + var_bytes(b"") + struct.pack("<I", 0xFFFFFFFF)
    txout = struct.pack("<q", 100000000) + var_bytes(b"\x51")
    return (struct.pack("<iI", 1, int(time.time())) + b"\x01" + txin + b"\x01" + txout +
            struct.pack("<I", 0x80000000))


class Peer:
    """A raw connection to the node's peer port."""

    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=DEFAULT_TIMEOUT)
        self.buffer = b""

    def close(self):
        self.sock.close()

    def send(self, command, payload=b""):
        self.sock.sendall(frame(command, payload))

    def wait_for(self, command):
        """Reads messages until one with command comes; returns its payload."""
        while True:
            while len(self.buffer) < 24:
                self.receive()
            size = struct.unpack("<I", self.buffer[16:20])[0]
            while len(self.buffer) < 24 + size:
                self.receive()
            name = self.buffer[4:16].rstrip(b"\0").decode()
            payload = self.buffer[24:24 + size]
            self.buffer = self.buffer[24 + size:]
            if name == command:
                return payload

    def receive(self):
        data = self.sock.recv(65536)
        if not data:
            raise TestFailure("the node closed the connection")
        self.buffer += data

    def handshake(self, nonce):
        self.send("version", version_payload(nonce))
        self.wait_for("verack")
        self.send("verack")
        self.ping(nonce)

    def ping(self, nonce):
        """Returns once the node has handled everything sent before."""
        self.send("ping", struct.pack("<Q", nonce))
        while self.wait_for("pong") != struct.pack("<Q", nonce):
            pass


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
