# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Peer-to-peer helpers for the functional tests: a raw connection with framed
messages of the test network and the "version" handshake, the blocks of a
fixture chain file as "block" payloads, and a wait for a download that fails
on a stall."""

import argparse
import shutil
import socket
import struct
import sys
import time

from framework import DEFAULT_TIMEOUT, TestFailure
from tx_util import compact_size, sha256d

MAGIC = bytes([0x21, 0x24, 0x62, 0x47])  # the test network's
PROTOCOL_VERSION = 80015


def frame(command, payload=b""):
    return (MAGIC + command.encode().ljust(12, b"\0") + struct.pack("<I", len(payload)) + sha256d(payload)[:4] +
            payload)


def var_bytes(data):
    return compact_size(len(data)) + data


def no_address():
    # Last seen, services, 0.0.0.0 as an IPv4-mapped address, port.
    return struct.pack("<IQ", 100000000, 1) + bytes(10) + b"\xff\xff" + bytes(4) + struct.pack(">H", 0)


def version_payload(nonce, start_height=0, user_agent=b"/Tester:1.0/"):
    return (struct.pack("<iQq", PROTOCOL_VERSION, 1, int(time.time())) + no_address() + no_address() +
            struct.pack("<Q", nonce) + var_bytes(user_agent) + struct.pack("<i", start_height))


def count_option(name, default):
    """The integer value of the script's option --name (default when not
    given), taken off sys.argv before the framework reads its own options."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--" + name, type=int, default=default)
    options, rest = parser.parse_known_args()
    sys.argv = [sys.argv[0]] + rest
    return getattr(options, name.replace("-", "_"))


def stopped_copy(framework, template):
    """A new node whose data directory is a copy of the stopped template's."""
    node = framework.add_node()
    shutil.copytree(template.netdir, node.netdir, ignore=shutil.ignore_patterns("debug.log"))
    return node


def chain_file_blocks(path):
    """The serialized blocks of a chain file: records of the magic, a 32-bit
    size and the block."""
    with open(path, "rb") as f:
        data = f.read()
    blocks, pos = [], 0
    while pos < len(data):
        if data[pos:pos + 4] != MAGIC:
            raise TestFailure("bad record in %s at %d" % (path, pos))
        size = struct.unpack("<I", data[pos + 4:pos + 8])[0]
        blocks.append(data[pos + 8:pos + 8 + size])
        pos += 8 + size
    return blocks


# The longest stretch in which a downloading node's height may stand still
# before the download counts as stalled. A download of a fixture chain on
# loopback adds blocks many times a second, and a node whose download stalls
# asks again within a few seconds.
LONGEST_PAUSE = 15
# However long a whole download may take: generous for a loaded machine.
DOWNLOAD_DEADLINE = 300


def wait_for_download(node, tip_height, what):
    """Waits until node holds tip_height blocks; returns (seconds, longest
    pause). Fails when the height stands still for LONGEST_PAUSE seconds."""
    start = time.monotonic()
    last_height, last_change, longest = -1, start, 0.0
    while True:
        height = node.rpc("getblockcount")
        now = time.monotonic()
        if height != last_height:
            longest = max(longest, now - last_change)
            last_height, last_change = height, now
        if height == tip_height:
            return now - start, longest
        if now - last_change > LONGEST_PAUSE:
            raise TestFailure("%s stalled at height %d for %.0f s" % (what, height, now - last_change))
        if now - start > DOWNLOAD_DEADLINE:
            raise TestFailure("%s did not reach the tip in %d s (at %d)" % (what, DOWNLOAD_DEADLINE, height))
        time.sleep(0.05)


class Peer:
    """A raw connection to a node's peer port."""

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

    def handshake(self, nonce, start_height=0):
        self.send("version", version_payload(nonce, start_height))
        self.wait_for("verack")
        self.send("verack")
        self.ping(nonce)

    def ping(self, nonce):
        """Returns once the node has handled everything sent before."""
        self.send("ping", struct.pack("<Q", nonce))
        while self.wait_for("pong") != struct.pack("<Q", nonce):
            pass
