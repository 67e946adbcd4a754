#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Measures by hand what hostile peers on loopback cost a real quorvaned, for
the figures CI does not wait for:

  log-rotation     connections for 60 s from ever new loopback addresses (in
                   many /16s), half sending "version" and undecodable
                   messages, half "version" alone: how much debug.log grows.
  handshake-flood  120 connections that never finish their handshake, each
                   sending one byte every 5 s and reopened at once when the
                   node drops it; meanwhile 10 honest handshakes, each given
                   10 s (reconnecting when closed): how many get through and
                   how long they take.

Usage: contrib/p2p_attacks.py MODE --quorvaned build/quorvaned
           --fixtures src/test/data [--seconds N] [--attackers N]
The downloads past silent, vanished and announcing peers are measured with
test/functional/sync_silent_peers.py --silent-peers N and
test/functional/sync_three_peers.py --runs N."""

import argparse
import os
import select
import socket
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "test", "functional"))

from framework import DEFAULT_TIMEOUT, run, wait_until  # noqa: E402
from p2p_util import frame, version_payload  # noqa: E402


def options():
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("mode", choices=["log-rotation", "handshake-flood"])
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--attackers", type=int, default=120)
    parser.add_argument("--byte-every", type=float, default=5.0)
    known, rest = parser.parse_known_args()
    sys.argv = [sys.argv[0]] + rest
    return known


def rss_kb(node):
    with open("/proc/%d/status" % node.process.pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def cpu_seconds(node):
    with open("/proc/%d/stat" % node.process.pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def source_address(i):
    return "127.%d.%d.%d" % (i % 200 + 1, (i // 200) % 250 + 1, i // 50000 + 2)


def log_rotation(framework, opts):
    node = framework.add_node().start()
    bad_checksum = bytearray(frame("ping", struct.pack("<Q", 1)))
    bad_checksum[20] ^= 0xFF
    start = os.path.getsize(node.debug_log_path())
    began = time.monotonic()
    i = 0
    while time.monotonic() - began < opts.seconds:
        sockets = []
        for _ in range(100):
            sock = socket.create_connection(("127.0.0.1", node.p2p_port), timeout=DEFAULT_TIMEOUT,
                                            source_address=(source_address(i), 0))
            sock.sendall(frame("version", version_payload(0x9000 + i)) + (bytes(bad_checksum) * 10 if i % 2 else b""))
            sockets.append(sock)
            i += 1
        for sock in sockets:
            sock.close()
        wait_until(lambda: node.rpc("getconnectioncount") == 0, "the connections closed")
    seconds = time.monotonic() - began
    with open(node.debug_log_path(), "rb") as f:
        f.seek(start)
        lines = f.read().decode(errors="replace").splitlines(True)
    # The lines of this script's own RPC polls aside.
    peer_lines = [line for line in lines if not line.startswith("ThreadRPCServer method=")]
    grown = sum(len(line.encode()) for line in peer_lines)
    print("%d connections from %d source addresses in %.0f s: debug.log grew by %d bytes in %d lines besides the "
          "polls' (%.0f bytes a minute); node RSS %d kB" %
          (i, i, seconds, grown, len(peer_lines), grown * 60 / seconds, rss_kb(node)))


class Flood:
    """Connections that never finish a handshake: one byte every byte_every
    seconds each, reopened at once when the node closes them."""

    def __init__(self, port, count, byte_every):
        self.port, self.byte_every = port, byte_every
        self.sockets = [self.open() for _ in range(count)]
        self.reopened = 0
        self.stop = False
        self.thread = threading.Thread(target=self.run)
        self.thread.start()

    def open(self):
        while True:
            try:
                return socket.create_connection(("127.0.0.1", self.port), timeout=DEFAULT_TIMEOUT)
            except OSError:
                time.sleep(0.01)

    def run(self):
        next_byte = time.monotonic() + self.byte_every
        while not self.stop:
            readable, _, _ = select.select(self.sockets, [], [], 0.05)
            for sock in readable:
                try:
                    data = sock.recv(65536)
                except OSError:
                    data = b""
                if not data:
                    sock.close()
                    self.sockets[self.sockets.index(sock)] = self.open()
                    self.reopened += 1
            if time.monotonic() >= next_byte:
                next_byte += self.byte_every
                for sock in self.sockets:
                    try:
                        sock.send(b"\x21")
                    except OSError:
                        pass

    def close(self):
        self.stop = True
        self.thread.join()
        for sock in self.sockets:
            sock.close()


def honest_handshake(port, nonce, deadline):
    """Seconds until a "verack" came, reconnecting while the node closes the
    connection; None when none came within deadline seconds."""
    began = time.monotonic()
    while time.monotonic() - began < deadline:
        try:
            sock = socket.create_connection(("127.0.0.1", port), timeout=deadline)
        except OSError:
            continue
        try:
            sock.sendall(frame("version", version_payload(nonce)))
            buffer = b""
            while time.monotonic() - began < deadline:
                sock.settimeout(max(0.01, deadline - (time.monotonic() - began)))
                data = sock.recv(65536)
                if not data:
                    break
                buffer += data
                if b"verack\0" in buffer:
                    return time.monotonic() - began
        except OSError:
            pass
        finally:
            sock.close()
    return None


def handshake_flood(framework, opts):
    node = framework.add_node().start()
    flood = Flood(node.p2p_port, opts.attackers, opts.byte_every)
    try:
        time.sleep(2)
        cpu_start, wall_start = cpu_seconds(node), time.monotonic()
        times = [honest_handshake(node.p2p_port, 0xA000 + n, 10.0) for n in range(10)]
        time.sleep(max(0.0, 10 - (time.monotonic() - wall_start)))
        cpu = (cpu_seconds(node) - cpu_start) / (time.monotonic() - wall_start)
        got = [t for t in times if t is not None]
        print("%d connections that never finish the handshake (one byte every %.0f s, %d reopened): "
              "%d of 10 honest handshakes within 10 s, seconds: %s; node RSS %d kB, node CPU %.0f%% of a core" %
              (opts.attackers, opts.byte_every, flood.reopened, len(got),
               " ".join("%.2f" % t if t is not None else "-" for t in times), rss_kb(node), cpu * 100))
    finally:
        flood.close()


if __name__ == "__main__":
    OPTS = options()
    run(lambda framework: {"log-rotation": log_rotation, "handshake-flood": handshake_flood}[OPTS.mode](framework, OPTS))
