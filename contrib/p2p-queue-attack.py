#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Measures what peers that hold room in a node's byte queues cost the honest
ones, on a real quorvaned on loopback: how long an honest inbound download and
an honest inbound block relay take while slow peers are connected, and how
much memory the node takes while many peers hold unfinished messages or
unread answers. Slow peers of each kind:

  reader    asks for four blocks of ~10 MB, reads its answers at --read-rate
            and asks again after each 20 MB read;
  sender    sends the header of a block message of 10,000,000 bytes, then
            64 KB every 4 s (--send-rate sets a steady rate instead);
  unfinished  sends all of such a message but its last byte;
  deaf      asks for two blocks of ~10 MB and reads nothing;
  idle      only shakes hands (what a connection costs by itself).

A run "reader+sender:10" starts ten of each.

Usage (from the source root, after a build):
  QUORVANE_TEST_MINER=build/test_miner contrib/p2p-queue-attack.py \\
      --quorvaned build/quorvaned [--runs reader:1,reader:10,...] [--memory]
Prints one line per run; the node's data directory is removed afterwards.
"""

import argparse
import os
import select
import socket
import struct
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "test", "functional"))

from framework import Framework, TestFailure, wait_until  # noqa: E402
from p2p_large_blocks import big_block  # noqa: E402
from p2p_util import MAGIC, Peer, frame, version_payload  # noqa: E402
from tx_util import compact_size  # noqa: E402

MAX_BLOCK_SIZE = 10000000
TARGET_SPACING = 60
LARGE = MAX_BLOCK_SIZE - 10000  # the blocks the readers ask for
HONEST = 4500 * 1000  # the blocks of the honest download and relay


class Chain:
    """Appends blocks to the node's chain by submitblock."""

    def __init__(self, node):
        self.node = node

    def next_block(self, size, salt):
        tip = self.node.rpc("getblock", self.node.rpc("getbestblockhash"))
        block = big_block(tip["height"] + 1, tip["hash"], tip["time"] + TARGET_SPACING + salt, int(tip["bits"], 16),
                          size)
        return block

    def add(self, size):
        self.node.rpc("submitblock", self.next_block(size, 0).hex())
        return self.node.rpc("getbestblockhash")


class SlowPeer(threading.Thread):
    def __init__(self, port, kind, nonce, hashes, read_rate, send_rate):
        super().__init__(daemon=True)
        self.port, self.kind, self.nonce, self.hashes = port, kind, nonce, hashes
        self.read_rate, self.send_rate = read_rate, send_rate
        self.stopped = threading.Event()
        self.ready = threading.Event()
        self.sock = None

    def connect(self):
        self.sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        if self.kind in ("reader", "deaf"):
            self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        self.sock.settimeout(60)
        self.sock.connect(("127.0.0.1", self.port))
        self.sock.sendall(frame("version", version_payload(self.nonce)))
        buffer = b""
        while b"verack" not in buffer:
            data = self.sock.recv(65536)
            if not data:
                raise OSError("closed during the handshake")
            buffer += data
        self.sock.sendall(frame("verack"))

    def getdata(self, hashes):
        payload = compact_size(len(hashes)) + b"".join(struct.pack("<I", 2) + bytes.fromhex(h)[::-1] for h in hashes)
        self.sock.sendall(frame("getdata", payload))

    def run(self):
        try:
            self.connect()
            self.ready.set()
            getattr(self, "run_" + self.kind)()
        except OSError:
            pass
        finally:
            self.ready.set()

    def run_reader(self):
        self.getdata(self.hashes)
        read_since_ask = 0
        while not self.stopped.is_set():
            start = time.monotonic()
            wanted = int(self.read_rate / 10)
            while wanted > 0:
                data = self.sock.recv(min(wanted, 65536))
                if not data:
                    raise OSError("closed")
                wanted -= len(data)
                read_since_ask += len(data)
            if read_since_ask >= 20 * 1000 * 1000:
                read_since_ask = 0
                self.getdata(self.hashes)
            time.sleep(max(0.0, 0.1 - (time.monotonic() - start)))

    def run_sender(self):
        header = MAGIC + b"block".ljust(12, b"\0") + struct.pack("<I", MAX_BLOCK_SIZE) + b"\0\0\0\0"
        while not self.stopped.is_set():
            self.sock.sendall(header)
            left = MAX_BLOCK_SIZE
            while left > 0 and not self.stopped.is_set():
                if self.send_rate:
                    chunk, pause = min(left, int(self.send_rate / 10)), 0.1
                else:
                    chunk, pause = min(left, 65536), 4.0
                start = time.monotonic()
                self.sock.sendall(bytes(chunk))
                left -= chunk
                self.stopped.wait(max(0.0, pause - (time.monotonic() - start)))

    def run_unfinished(self):
        header = MAGIC + b"block".ljust(12, b"\0") + struct.pack("<I", MAX_BLOCK_SIZE) + b"\0\0\0\0"
        self.sock.sendall(header + bytes(MAX_BLOCK_SIZE - 1))
        self.idle()

    def run_idle(self):
        self.idle()

    def run_deaf(self):
        self.getdata(self.hashes[:2])
        self.idle()

    def idle(self):
        # Watches for the node's close without reading what it sent.
        poller = select.poll()
        poller.register(self.sock, select.POLLRDHUP | select.POLLHUP | select.POLLERR)
        while not self.stopped.is_set():
            if poller.poll(500):
                raise OSError("closed")

    def stop(self):
        self.stopped.set()
        try:
            self.sock.close()
        except (OSError, AttributeError):
            pass


class MemoryWatch(threading.Thread):
    """The largest resident size of a process while it runs, sampled."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.pid, self.peak, self.stopped = pid, 0, threading.Event()

    @staticmethod
    def rss(pid):
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) * 1024
        return 0

    def run(self):
        while not self.stopped.wait(0.1):
            self.peak = max(self.peak, self.rss(self.pid))


def seconds_until(predicate, what, timeout):
    """Seconds until predicate holds, or None when it does not within timeout."""
    start = time.monotonic()
    try:
        wait_until(predicate, what, timeout=timeout, interval=0.02)
    except TestFailure:
        return None
    return time.monotonic() - start


def honest_download(framework, a, timeout):
    """Seconds a fresh node takes to download a's chain over an inbound connection."""
    b = framework.add_node()
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port])
    height = a.rpc("getblockcount")
    seconds = seconds_until(lambda: b.rpc("getblockcount") == height, "the honest download", timeout)
    b.stop()
    return seconds


def honest_relay(a, chain, nonce, timeout):
    """Seconds from an inbound peer's handshake to a's taking the block it relays."""
    block = chain.next_block(HONEST, 1)
    height = a.rpc("getblockcount") + 1
    peer = Peer(a.p2p_port)
    peer.handshake(nonce)
    sender = threading.Thread(target=lambda: peer.send("block", block), daemon=True)
    sender.start()
    seconds = seconds_until(lambda: a.rpc("getblockcount") == height, "the relayed block", timeout)
    peer.close()
    return seconds


def start_slow_peers(a, kind, count, hashes, options, first_nonce):
    # "reader+sender" starts count of each.
    kinds = [k for k in kind.split("+") for _ in range(count)]
    peers = [SlowPeer(a.p2p_port, k, first_nonce + i, hashes, options.read_rate, options.send_rate)
             for i, k in enumerate(kinds)]
    for peer in peers:
        peer.start()
    for peer in peers:
        peer.ready.wait(60)
    return peers


def stop_slow_peers(a, peers):
    for peer in peers:
        peer.stop()
    wait_until(lambda: a.rpc("getconnectioncount") == 0, "the slow peers to go", timeout=120)


def run_delay(framework, a, chain, hashes, kind, count, options, nonce):
    peers = start_slow_peers(a, kind, count, hashes, options, nonce) if count else []
    time.sleep(options.settle)
    download = honest_download(framework, a, options.timeout)
    relay = honest_relay(a, chain, nonce + 5000, options.timeout)
    # The honest peers have gone by now (or are about to).
    time.sleep(1)
    held = a.rpc("getconnectioncount")
    stop_slow_peers(a, peers)

    def shown(seconds):
        return "%6.2f s" % seconds if seconds is not None else "> %d s" % options.timeout
    print("%-10s x%-3d honest download %s, honest relay %s, slow peers still connected %d of %d"
          % (kind if count else "none", count, shown(download), shown(relay), held, len(peers)), flush=True)


def run_memory(a, hashes, kind, count, options, nonce):
    before = MemoryWatch.rss(a.process.pid)
    watch = MemoryWatch(a.process.pid)
    watch.start()
    peers = start_slow_peers(a, kind, count, hashes, options, nonce)
    time.sleep(options.hold)
    held = a.rpc("getconnectioncount")
    watch.stopped.set()
    watch.join()
    stop_slow_peers(a, peers)
    print("%-10s x%-3d resident %6.1f MB before, peak %6.1f MB (+%6.1f MB), still connected %d"
          % (kind, count, before / 1e6, watch.peak / 1e6, (watch.peak - before) / 1e6, held), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--quorvaned", default="build/quorvaned")
    parser.add_argument("--runs", default="none:0,reader:1,reader:10,sender:1,sender:10",
                        help="kind:count pairs for the delay runs")
    parser.add_argument("--memory", default="unfinished:100,deaf:100",
                        help="kind:count pairs for the memory runs (empty: none)")
    parser.add_argument("--read-rate", type=float, default=400 * 1000, help="bytes/s a reader reads")
    parser.add_argument("--send-rate", type=float, default=0, help="bytes/s a sender sends (0: 64 KB per 4 s)")
    parser.add_argument("--settle", type=float, default=10, help="seconds the slow peers hold before the honest ones come")
    parser.add_argument("--hold", type=float, default=30, help="seconds the memory runs last")
    parser.add_argument("--timeout", type=int, default=300, help="longest wait for the honest download or relay")
    parser.add_argument("--node-args", default="", help="more options for the node, blank-separated")
    options = parser.parse_args()

    class FrameworkOptions:
        quorvaned = options.quorvaned
        fixtures = None

    framework = Framework(FrameworkOptions)
    try:
        a = framework.add_node()
        a.start(extra_args=["-maxconnections=250"] + options.node_args.split())
        chain = Chain(a)
        hashes = [chain.add(LARGE) for _ in range(4)]
        for _ in range(4):
            chain.add(HONEST)
        nonce = 1000
        for run in filter(None, options.runs.split(",")):
            kind, count = run.split(":")
            run_delay(framework, a, chain, hashes, kind, int(count), options, nonce)
            nonce += 1000
        for run in filter(None, options.memory.split(",")):
            kind, count = run.split(":")
            run_memory(a, hashes, kind, int(count), options, nonce)
            nonce += 1000
        log = a.debug_log()
        print("queue budget evictions: %d, too slow: %d, debug.log %d bytes"
              % (log.count("socket queue budget"), log.count("socket message too slow"), len(log)))
    finally:
        for node in framework.nodes:
            node.ensure_stopped()
        framework.cleanup(keep=False)


if __name__ == "__main__":
    main()
