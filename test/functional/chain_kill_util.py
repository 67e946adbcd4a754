# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Kill sweeps over the writes of the chain's and the wallet's storage: an
operation is run once to count its writes into the block files, the index
database and the wallet (kill_util), then again for each chosen write, killed
right before it. After each kill the next plain start must reach the tip of the
chain the node holds (the stored block with most trust, when the operation
stored one) and show the balance that a start with -rescan of the same wallet
shows; checkwallet must find no mismatch. contrib/kill-sweep.py runs every
write of each sweep; the functional tests run a sample."""

import os
import shutil
import struct
import time

from framework import RPCError, check, check_equal, wait_until
from kill_util import WalletKills, fixture_coins_node
from tx_util import FIXTURE_KEY

# What a start or a run writes: the block files, the index database and the
# wallet file. The wallet's database log is left out of starts: most of its
# writes there are the zeros with which the library fills a new log file.
RUN_PATHS = ("blk", "txleveldb" + os.sep, "wallet.dat")
# An operation on a running node writes its wallet records into the log first.
OPERATION_PATHS = RUN_PATHS + ("database" + os.sep,)


def block_records(path):
    """The raw blocks of a file of block records (4 magic bytes, a 32-bit
    size, the block)."""
    with open(path, "rb") as f:
        data = f.read()
    blocks = []
    pos = 0
    while pos + 8 <= len(data):
        (size,) = struct.unpack_from("<I", data, pos + 4)
        blocks.append(data[pos:pos + 8 + size])
        pos += 8 + size
    return blocks


def write_records(path, records):
    with open(path, "wb") as f:
        f.write(b"".join(records))
    return path


def knows(node, block_hash):
    try:
        node.rpc("getblock", block_hash)
        return True
    except RPCError:
        return False


class Sweep:
    """One operation on a prepared node, swept over its writes."""

    def __init__(self, framework, node, name, paths):
        self.node = node
        self.name = name
        self.kills = WalletKills(framework, node, paths)
        self.kills.keep_state()
        self.results = {"points": 0, "killed": 0}

    def expected_tip(self, node):
        """The tip the next start must reach, given what it holds."""
        raise NotImplementedError

    def check_restart(self, at, count):
        what = "%s killed at write %d of %d" % (self.name, at, count)
        node = self.node
        node.start()
        check_equal(node.rpc("getbestblockhash"), self.expected_tip(node), "the tip after " + what)
        found = node.rpc("getbalance")
        check_equal(node.rpc("checkwallet"), {"wallet check passed": True}, "checkwallet after " + what)
        check_equal(node.stop(), 0, "exit status")
        node.start(extra_args=["-rescan"])
        check_equal(node.rpc("getbalance"), found, "the balance after %s, against -rescan" % what)
        check_equal(node.stop(), 0, "exit status")

    def run(self, points=None, every=1):
        """Kills at each of points (every write when None, or every every-th);
        returns the number of writes and of the kills that came before the
        end."""
        count = self.count()
        for at in points if points is not None else range(1, count + 1, every):
            if at > count:
                continue
            self.kills.restore_state()
            self.results["points"] += 1
            if not self.kill(at):
                continue
            self.results["killed"] += 1
            self.check_restart(at, count)
        self.results["writes"] = count
        print("%s: %d writes, %d points, %d killed before the end: %r" %
              (self.name, count, self.results["points"], self.results["killed"], self.results))
        return self.results


class ImportSweep(Sweep):
    """The acceptance of the last block of an import: a -loadblock run of a
    file holding that block, onto a node holding the rest of the fixture chain
    and the fixture coins."""

    def __init__(self, framework, paths=RUN_PATHS):
        records = block_records(framework.fixture("chain_main.dat"))
        head = write_records(os.path.join(framework.tmpdir, "head.dat"), records[:-1])
        self.last = write_records(os.path.join(framework.tmpdir, "last.dat"), records[-1:])
        node = framework.add_node()
        node.load_blocks(head)
        node.start()
        node.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
        self.old_tip = node.rpc("getbestblockhash")
        check_equal(node.stop(), 0, "exit status")
        Sweep.__init__(self, framework, node, "the import of the last block", paths)
        status, _, err = node.run_to_end(node.node_args() + ["-loadblock=" + self.last])
        check_equal(status, 0, err)
        node.start()
        self.tip = node.rpc("getbestblockhash")
        check(self.tip != self.old_tip, "the import moves the tip")
        check_equal(node.stop(), 0, "exit status")

    def count(self):
        self.kills.restore_state()
        return self.kills.count_run(["-loadblock=" + self.last])

    def kill(self, at):
        return self.kills.kill_run(at, ["-loadblock=" + self.last])

    def expected_tip(self, node):
        return self.tip if knows(node, self.tip) else self.old_tip


class SubmitSweep(Sweep):
    """Blocks submitted one by one to a running node: the tip the next start
    must reach is the stored block with most trust, which is the last of the
    submitted blocks it holds once that one beats the old tip (the tips seen
    while they went in tell which), else the old tip."""

    def __init__(self, framework, node, name, blocks, paths=OPERATION_PATHS):
        Sweep.__init__(self, framework, node, name, paths)
        self.blocks = blocks
        node.start()
        self.old_tip = node.rpc("getbestblockhash")
        self.tips = []
        for block in blocks:
            node.rpc("submitblock", block)
            self.tips.append(node.rpc("getbestblockhash"))
        check_equal(node.stop(), 0, "exit status")
        self.kills.restore_state()

    def submit(self, node):
        for block in self.blocks:
            node.rpc("submitblock", block)

    def count(self):
        self.kills.restore_state()
        return self.kills.count_operation(self.submit)

    def kill(self, at):
        return self.kills.kill_operation(at, self.submit)

    def expected_tip(self, node):
        tip = self.old_tip
        for seen in self.tips:
            if seen != self.old_tip and knows(node, seen):
                tip = seen
        return tip


def reorganisation_sweep(framework):
    """The heavy fork onto a node holding the fixture coins: four staked
    blocks of its chain go off, six others come on."""
    node, _, _ = fixture_coins_node(framework)
    fork = [r[8:].hex() for r in block_records(framework.fixture("chain_fork_heavy.dat"))]
    return SubmitSweep(framework, node, "the reorganisation onto the heavy fork", fork)


def staked_block_sweep(framework):
    """A block that the node holding the fixture coins staked (on a clock an
    hour past the tip, running ten times fast), accepted again by that node's
    wallet as it was before the block."""
    node, _, _ = fixture_coins_node(framework)
    kept = node.netdir + ".before-stake"
    shutil.copytree(node.netdir, kept)
    node.start()
    tip_height = node.rpc("getblockcount")
    tip_time = node.rpc("getblock", node.rpc("getbestblockhash"))["time"]
    check_equal(node.stop(), 0, "exit status")
    clock = "@" + time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(tip_time + 3600)) + " x10"
    peer = framework.add_node()
    peer.load_blocks(framework.fixture("chain_main.dat"))
    node.start(faketime=clock)
    peer.start(extra_args=["-connect=127.0.0.1:%d" % node.p2p_port], faketime=clock)
    wait_until(lambda: node.rpc("getblockcount") > tip_height, "a staked block", timeout=300)
    check_equal(node.stop(), 0, "exit status")
    check_equal(peer.stop(), 0, "exit status")
    staked = block_records(os.path.join(node.netdir, "blk0001.dat"))[tip_height + 1][8:].hex()
    shutil.rmtree(node.netdir)
    shutil.copytree(kept, node.netdir)
    sweep = SubmitSweep(framework, node, "the acceptance of a staked block", [staked])
    check(sweep.tips[0] != sweep.old_tip, "the staked block is accepted")
    return sweep


class PaymentSweep(Sweep):
    """A payment of 10 coins from the fixture coins to their own address."""

    def __init__(self, framework):
        node, _, self.tip = fixture_coins_node(framework)
        Sweep.__init__(self, framework, node, "a payment", OPERATION_PATHS)
        self.address = FIXTURE_KEY["address"]

    def pay(self, node):
        node.rpc("sendtoaddress", self.address, 10)

    def count(self):
        self.kills.restore_state()
        return self.kills.count_operation(self.pay)

    def kill(self, at):
        return self.kills.kill_operation(at, self.pay)

    def expected_tip(self, node):
        return self.tip


def late_key_node(framework, chain):
    """A stopped node on the fixture chain file chain whose wallet holds the
    fixture key imported with a birth time after the tip, so that the import
    read the last blocks only and the wallet's record of the tip says it is in
    step while most coins are missing: the node and the balance it shows. The
    wallet is made on a clock set to the chain's first day, so that the birth
    time of its own keys lets a rescan read every block."""
    node = framework.add_node()
    node.start(faketime="@2015-12-01 08:00:00")
    check_equal(node.stop(), 0, "exit status")
    node.load_blocks(framework.fixture(chain))
    node.start()
    dump = os.path.join(framework.tmpdir, "late-key.txt")
    with open(dump, "w") as f:
        f.write("%s 2099-01-01T00:00:00Z label=fixture\n" % FIXTURE_KEY["secret"])
    check_equal(node.rpc("importwallet", dump), None, "importwallet")
    balance = node.rpc("getbalance")
    check_equal(node.stop(), 0, "exit status")
    return node, balance


class RescanSweep(Sweep):
    """A start with -rescan of a wallet that holds the fixture key but, its
    import having read only the last blocks, not its coins; the next plain
    start must show every coin."""

    SHARED = 20

    def __init__(self, framework):
        node, self.before = late_key_node(framework, "chain_main.dat")
        node.start()
        self.tip = node.rpc("getbestblockhash")
        check_equal(node.stop(), 0, "exit status")
        Sweep.__init__(self, framework, node, "a start with -rescan", RUN_PATHS + ("database" + os.sep,))
        node.start(extra_args=["-rescan"])
        self.total = node.rpc("getbalance")
        check_equal(node.stop(), 0, "exit status")

    def count(self):
        self.kills.restore_state()
        return self.kills.count_start(["-rescan"])

    def run(self, points=None, every=1):
        """Every write of the start from where a plain start's writes end (the
        last SHARED of them included): a start's first writes, most of them
        the zeros of a new database log, come before any rescan."""
        if points is None:
            self.kills.restore_state()
            plain = self.kills.count_start([])
            points = range(max(1, plain - self.SHARED), self.count() + 1, every)
        return Sweep.run(self, points)

    def kill(self, at):
        return self.kills.kill_start(at, ["-rescan"])

    def expected_tip(self, node):
        return self.tip

    def check_restart(self, at, count):
        """A -rescan of the same wallet is what was killed: the next plain
        start must show the coins as they were, for a kill before the scan was
        noted, or every coin, as the -rescan does."""
        what = "%s killed at write %d of %d" % (self.name, at, count)
        node = self.node
        node.start()
        check_equal(node.rpc("getbestblockhash"), self.tip, "the tip after " + what)
        found = node.rpc("getbalance")
        check(found in (self.before, self.total), "the balance after %s: %r, of %r" % (what, found, self.total))
        self.results["before the scan" if found == self.before else "every coin"] = \
            self.results.get("before the scan" if found == self.before else "every coin", 0) + 1
        check_equal(node.rpc("checkwallet"), {"wallet check passed": True}, "checkwallet after " + what)
        check_equal(node.stop(), 0, "exit status")
