# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A node killed with SIGKILL at a chosen write into its wallet file, through
the preloaded library src/test/full_disk_preload.cpp: an operation is run once
to count the writes it makes, then again for each chosen write and killed right
before it, so that the kills sweep the operation from its first write to its
last whatever the build writes. The wallet file takes the pages that the
checkpoint after each commit writes, one point or more after every change; the
writes into the database logs are left out, most of them the zeros with which
the library fills each new log file at the start. A node does not write exactly
the same each time, so a run may end before its kill point."""

import contextlib
import http.client
import os
import shutil
import subprocess

from framework import TestFailure, check, check_equal, wait_until
from tx_util import FIXTURE_KEY

PRELOAD_VARIABLES = ("LD_PRELOAD", "ASAN_OPTIONS", "QUORVANE_KILL_FLAG", "QUORVANE_KILL_PATHS",
                     "QUORVANE_KILL_AT_WRITE", "QUORVANE_KILL_COUNT_FILE")
SIGKILL_STATUS = -9  # how subprocess reports a child that SIGKILL ended


def kill_points(count, wanted, first=0):
    """Every write number from 1 to first, where a short window of an
    operation lies, then up to wanted more spread evenly to count, which is
    included; QUORVANE_KILLS in the environment asks for another number of
    spread points (a deeper sweep by hand)."""
    check(count > 0, "the operation writes to the wallet")
    wanted = int(os.environ.get("QUORVANE_KILLS", wanted))
    first = min(first, count)
    points = set(range(1, first + 1))
    span = count - first
    spread = min(wanted, span)
    points |= {first + round(span * (i + 1) / spread) for i in range(spread)}
    return sorted(points)


class WalletKills:
    """Starts node under the preload, which counts the writes into the node's
    wallet file (and the files whose names begin with its name, such as the
    new file of a salvage) while a flag file exists, and kills the node at the
    chosen one."""

    def __init__(self, framework, node, paths=("wallet.dat",)):
        """paths: the files, or the prefixes of paths, under the node's network
        data directory whose writes are counted (the wallet file by default)."""
        self.node = node
        self.paths = paths
        self.flag = os.path.join(framework.tmpdir, "kill-flag-%d" % node.index)
        self.count_file = os.path.join(framework.tmpdir, "kill-count-%d" % node.index)

    def keep_state(self):
        """Keeps a copy of the stopped node's network data directory, for
        restore_state to put back before each kill."""
        self.pristine = self.node.netdir + ".kept"
        shutil.copytree(self.node.netdir, self.pristine)

    def restore_state(self):
        shutil.rmtree(self.node.netdir)
        shutil.copytree(self.pristine, self.node.netdir)

    def count_start(self, extra_args):
        """The writes of a start with extra_args up to its first RPC answer."""
        self._start(0, extra_args, counting=True)
        self.node.wait_for_rpc()
        self._stop()
        return self._count()

    def kill_start(self, at_write, extra_args):
        """A start with extra_args killed at its write at_write; False, the
        node stopped, when the start answered RPC before that write."""
        self._start(at_write, extra_args, counting=True)
        wait_until(lambda: self.node.process.poll() is not None or self._answers(), "the start to end or answer")
        return self._ended_by_kill()

    def count_operation(self, operation):
        """The writes of operation(node) on a started node."""
        self._start(0, (), counting=False)
        self.node.wait_for_rpc()
        open(self.flag, "w").close()
        operation(self.node)
        self._stop()
        return self._count()

    def kill_operation(self, at_write, operation):
        """operation(node) on a started node killed at its write at_write;
        False, the node stopped, when the operation ended before that write."""
        self._start(at_write, (), counting=False)
        self.node.wait_for_rpc()
        open(self.flag, "w").close()
        try:
            operation(self.node)
        except (OSError, http.client.HTTPException, TestFailure) as e:
            # A request that the kill cut off; with the node alive, the test's.
            try:
                self.node.process.wait(30)
            except subprocess.TimeoutExpired:
                raise e
        return self._ended_by_kill()

    def count_run(self, extra_args):
        """The writes of a run with extra_args that ends by itself (an import
        with -loadblock), counted from its start."""
        status, _, err = self._run(0, extra_args)
        os.remove(self.flag)
        check_equal(status, 0, "the run ends with 0: " + err[-1500:])
        return self._count()

    def kill_run(self, at_write, extra_args):
        """The same run killed at its write at_write; False when it ended with
        0 before that write."""
        status, _, err = self._run(at_write, extra_args)
        os.remove(self.flag)
        if status == SIGKILL_STATUS:
            return True
        check_equal(status, 0, "the run ends with 0 or is killed: " + err[-1500:])
        return False

    # -- helpers ---------------------------------------------------------------

    def _run(self, at_write, extra_args):
        with self._preloaded(at_write, counting=True):
            return self.node.run_to_end(self.node.node_args() + list(extra_args))

    def _start(self, at_write, extra_args, counting):
        with self._preloaded(at_write, counting):
            self.node.start(extra_args=extra_args, wait_for_rpc=False)

    @contextlib.contextmanager
    def _preloaded(self, at_write, counting):
        """The environment of a process started inside: the preload set to
        kill at write at_write, counting from the start when counting."""
        saved = {name: os.environ.get(name) for name in PRELOAD_VARIABLES}
        os.environ["LD_PRELOAD"] = os.environ["QUORVANE_FULL_DISK_PRELOAD"]
        os.environ["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        os.environ["QUORVANE_KILL_FLAG"] = self.flag
        os.environ["QUORVANE_KILL_PATHS"] = ":".join(os.path.join(self.node.netdir, path) for path in self.paths)
        os.environ["QUORVANE_KILL_AT_WRITE"] = str(at_write)
        os.environ["QUORVANE_KILL_COUNT_FILE"] = self.count_file
        if counting:
            open(self.flag, "w").close()
        try:
            yield
        finally:
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value

    def _answers(self):
        try:
            self.node.rpc("getblockcount")
            return True
        except (OSError, http.client.HTTPException):
            return False

    def _stop(self):
        os.remove(self.flag)
        check(self.node.stop() == 0, "the node stops with 0")

    def _ended_by_kill(self):
        if self.node.process.poll() is None:
            self._stop()
            return False
        os.remove(self.flag)
        check(self.node.process.returncode == SIGKILL_STATUS, "killed: exit %r" % self.node.process.returncode)
        return True

    def _count(self):
        with open(self.count_file) as f:
            return int(f.read())


# The window between the emptying of a wallet at the start and the first
# transactions its rescan finds again is a few writes wide: each of the start's
# first writes is a kill point, a few more are spread over the rest of it.
FIRST_START_WRITES = 20
SPREAD_START_KILLS = 6


def fixture_coins_node(framework):
    """A stopped node on the main fixture chain whose wallet holds the fixture
    key and its coins: the node, its balance and its tip."""
    node = framework.add_node()
    node.load_blocks(framework.fixture("chain_main.dat"))
    node.start()
    node.rpc("importprivkey", FIXTURE_KEY["secret"], "fixture")
    balance = node.rpc("getbalance")
    check(balance > 100, "the fixture coins after the import: %r" % balance)
    tip = node.rpc("getbestblockhash")
    check_equal(node.stop(), 0, "exit status")
    return node, balance, tip


def remove_salvage_copies(node):
    """A salvage keeps the damaged file as wallet.<seconds>.bak and refuses to
    overwrite such a copy; the starts of a sweep come several a second, so the
    copies of the earlier ones go first."""
    for name in os.listdir(node.netdir):
        if name.startswith("wallet.") and name.endswith(".bak"):
            os.remove(os.path.join(node.netdir, name))


def check_killed_starts(framework, option):
    """A wallet holding the fixture coins started with option, which empties it
    of its transactions until the rescan that follows refills them, killed at
    each of the first writes of that start and at writes spread over the rest
    of it up to its first answer: the next plain start shows every coin and
    checkwallet finds no mismatch."""
    node, balance, _ = fixture_coins_node(framework)
    kills = WalletKills(framework, node)
    count = kills.count_start([option])
    points = kill_points(count, SPREAD_START_KILLS, FIRST_START_WRITES)
    print("%s: %d writes, killed at %r" % (option, count, points))
    killed = 0
    for at in points:
        what = "%s killed at write %d of %d" % (option, at, count)
        remove_salvage_copies(node)
        if not kills.kill_start(at, [option]):
            continue
        killed += 1
        node.start()
        check_equal(node.rpc("getbalance"), balance, "the balance of the next plain start after " + what)
        check_equal(node.rpc("checkwallet"), {"wallet check passed": True}, "checkwallet after " + what)
        check_equal(node.stop(), 0, "exit status")
    check(killed >= len(points) - 2, "%s: %d of the %d starts killed" % (option, killed, len(points)))
