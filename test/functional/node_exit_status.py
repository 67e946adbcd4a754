#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""How the node process ends when it cannot run: a damaged block index, a log
or network folder it cannot use, an RPC server that cannot serve, options out
of their range, a data directory it cannot lock. Each ends with status 1 and a
message naming what failed, stops in order once it held the data directory
(pid file removed, "Quorvane exited" logged) and leaves the files it was
refused over as they were. Also: diagnostic runs say why they stop, help needs
no data directory, and -printtoconsole hands each line out when it is
complete."""

import http.client
import os
import shutil
import signal
import socket
import subprocess

from framework import RPC_USER, check, check_equal, run, wait_until
from tx_util import solve_work


def expect_failure(node, args, message, orderly=True, retry_bind=True):
    """Runs the node to its end and checks status 1, the message on stderr and,
    for a failure after the lock, the orderly stop. Without retry_bind a port
    the test holds itself stays the node's port."""
    pid_file = node.pid_file()
    if orderly:
        with open(pid_file, "w") as f:
            f.write("12345\n")  # left over from a process that died
    status, _, err = node.run_to_end(args, retry_bind=retry_bind)
    check_equal(status, 1, "exit status of %r: %s" % (args[-1:], err[-1500:]))
    check(message in err, "message %r in %r" % (message, err[-1500:]))
    if orderly:
        check(not os.path.exists(pid_file), "pid file removed after %r" % message)
        check(node.debug_log().rstrip().endswith("Quorvane exited"), "orderly stop after %r" % message)
    return err


def manifest(netdir):
    return [n for n in os.listdir(os.path.join(netdir, "txleveldb")) if n.startswith("MANIFEST-")][0]


def damaged_indexes(node):
    """(what, damage, text the message must hold); each damage works on a
    fresh copy of a good data directory."""
    index = os.path.join(node.netdir, "txleveldb")

    def plain_file():
        shutil.rmtree(index)
        with open(index, "w") as f:
            f.write("not a database")

    def manifest_missing():
        os.remove(os.path.join(index, manifest(node.netdir)))

    def manifest_truncated():
        with open(os.path.join(index, manifest(node.netdir)), "r+b") as f:
            f.truncate(10)

    def current_names_missing():
        with open(os.path.join(index, "CURRENT"), "w") as f:
            f.write("MANIFEST-999999\n")

    def table_missing():
        tables = [n for n in os.listdir(index) if n.endswith(".ldb")]
        check(tables, "the index has table files: %r" % os.listdir(index))
        for name in tables:
            os.remove(os.path.join(index, name))

    return [("txleveldb a plain file", plain_file, "txleveldb"),
            ("MANIFEST missing", manifest_missing, "MANIFEST-"),
            ("MANIFEST truncated", manifest_truncated, "txleveldb"),
            ("CURRENT names a missing manifest", current_names_missing, "MANIFEST-999999"),
            ("table files missing", table_missing, ".ldb")]


def restore(node, saved):
    shutil.rmtree(node.datadir)
    shutil.copytree(saved, node.datadir)


def in_own_mount(node, mount_commands, args):
    """Runs the node inside a mount namespace of its own after mount_commands:
    (status, stderr), or None when this machine gives no such namespace."""
    probe = subprocess.run(["unshare", "-m", "true"], capture_output=True)
    if probe.returncode != 0:
        return None
    script = " && ".join(mount_commands + ['exec "$@"'])
    done = subprocess.run(["unshare", "-m", "sh", "-c", script, "sh"] + node.command(args),
                          capture_output=True, timeout=120)
    return done.returncode, done.stderr.decode(errors="replace")


def check_index_failures(node, saved):
    for what, damage, text in damaged_indexes(node):
        restore(node, saved)
        damage()
        expect_failure(node, node.node_args(), "Error loading blkindex.dat: ", orderly=True)
        err = expect_failure(node, node.node_args() + ["-loadblockindextest"], "Error loading blkindex.dat: ")
        check(text in err, "%s: %r named in %r" % (what, text, err[-800:]))

    # An index that lost CURRENT is an error, not a new empty index: nothing
    # in it is deleted and no second genesis block lands in the block file.
    restore(node, saved)
    index = os.path.join(node.netdir, "txleveldb")
    os.remove(os.path.join(index, "CURRENT"))
    files = sorted(os.listdir(index))
    blocks = os.path.getsize(os.path.join(node.netdir, "blk0001.dat"))
    err = expect_failure(node, node.node_args(), "Error loading blkindex.dat: ")
    check(index in err, "the index named: " + err[-800:])
    check(set(files) <= set(os.listdir(index)), "no index file deleted: %r" % os.listdir(index))
    check_equal(os.path.getsize(os.path.join(node.netdir, "blk0001.dat")), blocks, "block file unchanged")

    # Folders that cannot be used: the log, the network's own folder.
    restore(node, saved)
    os.remove(node.debug_log_path())
    os.mkdir(node.debug_log_path())
    with open(node.pid_file(), "w") as f:
        f.write("12345\n")
    expect_failure(node, node.node_args(), "Cannot open the log file %s: Is a directory" % node.debug_log_path(),
                   orderly=False)
    check(not os.path.exists(node.pid_file()), "pid file removed")
    os.rmdir(node.debug_log_path())
    shutil.rmtree(node.netdir)
    with open(node.netdir, "w") as f:
        f.write("x")
    expect_failure(node, node.node_args(), "Cannot use %s: Not a directory" % node.netdir, orderly=False)
    restore(node, saved)


def check_disk_and_directory_failures(node, saved, framework):
    # A read-only data directory is no other node holding the lock.
    result = in_own_mount(node, ['mount --bind "%s" "%s"' % (node.datadir, node.datadir),
                                 'mount -o remount,ro,bind "%s"' % node.datadir], node.node_args())
    if result is None:
        print("skipped: no mount namespace for the read-only and low-disk cases")
        return
    status, err = result
    check_equal(status, 1, "read-only data directory: " + err)
    check("Cannot write the lock file %s/.lock: Read-only file system" % node.netdir in err, err)
    check("probably already running" not in err, err)

    # An import cut short by the disk-space guard fails: 40 MB free is below its limit.
    mount = os.path.join(framework.tmpdir, "small")
    os.makedirs(mount)
    small = os.path.join(mount, "node")
    args = [a.replace(node.datadir, small) for a in node.node_args()]
    status, err = in_own_mount(node, ['mount -t tmpfs -o size=40m tmpfs "%s"' % mount,
                                      'cp -a "%s" "%s"' % (saved, small)],
                               args + ["-loadblock=" + framework.fixture("chain_main.dat")])
    check_equal(status, 1, "-loadblock stopped by low disk space: " + err[-1500:])
    check("Warning: Disk space is low!" in err, err[-1500:])


def check_stop_by_low_disk(framework):
    """A running node whose volume fills up stops at the next block it would
    write, with status 1. Its data directory is a small volume of its own,
    seen from here through /proc/PID/root."""
    if subprocess.run(["unshare", "-m", "true"], capture_output=True).returncode != 0:
        print("skipped: no mount namespace for the running low-disk case")
        return
    a = framework.add_node()
    a.command = lambda args, faketime=None: (["unshare", "-m", "sh", "-c", 'mount -t tmpfs -o size=120m tmpfs "$0" && exec "$@"',
                                              a.datadir, framework.quorvaned] + args)
    a.start()
    b = framework.add_node()
    b.start(["-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: a.rpc("getconnectioncount") == 1, "connected")
    volume = "/proc/%d/root%s" % (a.process.pid, a.datadir)
    stat = os.statvfs(volume)
    with open(os.path.join(volume, "filler"), "wb") as f:
        f.write(b"\0" * (stat.f_bavail * stat.f_frsize - 40 * 1024 * 1024))

    def work_or_none():
        try:
            return a.rpc("getwork")
        except Exception as e:
            check(getattr(e, "code", None) == -10, "only the download refusal while waiting: %s" % e)
            return None
    work = wait_until(work_or_none, "work handed out", timeout=30, interval=0.2)
    try:
        a.rpc("getwork", solve_work(work["data"], work["target"]))
    except (ConnectionError, OSError, http.client.HTTPException):
        pass  # the node may already be on its way out
    check_equal(a.wait_for_exit(), 1, "stopped by low disk space")
    check("Warning: Disk space is low!" in a.stderr_text(), a.stderr_text()[-800:])
    check_equal(b.stop(), 0, "the other node")


def check_rpc_failures(node):
    no_password = [a for a in node.node_args() if not a.startswith("-rpcpassword=")]
    cases = [
        ("no password", no_password, "To use quorvaned, you must set a rpcpassword"),
        ("no password, -server", no_password + ["-server"], 'To use the "-server" option, you must set'),
        ("no password, -daemon", no_password + ["-daemon"], 'To use the "-daemon" option, you must set'),
        ("password equal to the user", no_password + ["-rpcpassword=" + RPC_USER], "you must set a rpcpassword"),
    ]
    for what, args, message in cases:
        err = expect_failure(node, args, message)
        check("rpcpassword=" in err, what)

    # Both address families of the port taken: no RPC at all.
    v4 = socket.socket(socket.AF_INET)
    v4.bind(("127.0.0.1", node.rpc_port))
    v4.listen(1)
    v6 = socket.socket(socket.AF_INET6)
    v6.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
    v6.bind(("::1", node.rpc_port))
    v6.listen(1)
    try:
        expect_failure(node, node.node_args(), "An error occurred while setting up the RPC port %d" % node.rpc_port,
                       retry_bind=False)
    finally:
        v6.close()
    # One family taken: the node serves the other and the log names the one it lost.
    try:
        start = len(node.debug_log())
        node.start(wait_for_rpc=False)
        wait_until(lambda: "Done loading" in node.debug_log()[start:], "start-up with one RPC family")
        check("ThreadRPCServer cannot listen on 127.0.0.1 port %d: bind: Address already in use" % node.rpc_port
              in node.debug_log()[start:], "the lost family is logged")
        check(node.running(), "the node runs on")
        node.signal(15)
        check_equal(node.wait_for_exit(), 0, "stopped by SIGTERM")
    finally:
        v4.close()


def check_numeric_options(node):
    for option, value, low, high in [("-port", "99999", 1, 65535), ("-port", "0", 1, 65535),
                                     ("-port", "5757x", 1, 65535), ("-rpcport", "99999", 1, 65535),
                                     ("-rpcport", "-1", 1, 65535), ("-maxconnections", "-5", 0, 2147483647)]:
        expect_failure(node, node.node_args() + ["%s=%s" % (option, value)],
                       "Invalid value for %s: '%s' (a whole number from %d to %d)" % (option, value, low, high),
                       orderly=False)


def check_lock_and_diagnostics(node, framework):
    # A second process refused at the lock leaves the running node's log alone.
    node.start()
    status, _, err = node.run_to_end(node.node_args())
    check_equal(status, 1, "second process")
    check("Quorvane is probably already running." in err, err)
    check("probably already running" not in node.debug_log(), "the running node's debug.log is left alone")
    check_equal(node.stop(), 0, "stop")

    for option in ["-printblocktree", "-loadblockindextest", "-printblock=00"]:
        name = option.split("=")[0]
        expect_failure(node, node.node_args() + [option], "%s: the output is in debug.log; the node does not start"
                       % name)

    # Help needs no data directory and no readable configuration file.
    home = os.path.join(framework.tmpdir, "home")
    os.makedirs(home)
    with open(os.path.join(node.datadir, "quorvane.conf"), "w") as f:
        f.write("this line has no equals sign\n")
    for args in (["-?"], ["-datadir=" + node.datadir, "-?"]):
        done = subprocess.run(node.command(args), capture_output=True, env=dict(os.environ, HOME=home))
        check_equal(done.returncode, 0, "help %r: %s" % (args, done.stderr))
        check(b"Usage:" in done.stdout, "usage printed")
    check_equal(os.listdir(home), [], "help creates no data directory")
    os.remove(os.path.join(node.datadir, "quorvane.conf"))


def check_stop_during_index_load(framework):
    """SIGTERM while the block index loads: the node says why it does not start
    and stops in order. The process is halted as soon as the load is logged, so
    the signal is there before the load ends."""
    node = framework.add_node()
    node.load_blocks(framework.fixture("chain_long.dat"))
    start = len(node.debug_log())
    node.start(["-checkblocks=0", "-checklevel=6"], wait_for_rpc=False)
    wait_until(lambda: "Loading block index..." in node.debug_log()[start:], "the index load", interval=0.001)
    node.signal(signal.SIGSTOP)
    node.signal(signal.SIGTERM)
    node.signal(signal.SIGCONT)
    check_equal(node.wait_for_exit(), 1, "stopped while loading")
    check("A stop was requested while the block index loaded: the node does not start." in node.stderr_text(),
          node.stderr_text()[-800:])
    check(node.debug_log().rstrip().endswith("Quorvane exited"), "orderly stop")


def check_console_lines(node):
    # Each line reaches a pipe or a file when it is complete.
    start = os.path.getsize(node.stdout_path) if os.path.exists(node.stdout_path) else 0

    def console():
        with open(node.stdout_path, "rb") as f:
            return f.read()[start:]
    node.start(["-printtoconsole"])
    wait_until(lambda: b"Done loading\n" in console(), "Done loading on standard output")
    check_equal(node.stop(), 0, "stop")


def test(framework):
    node = framework.add_node()
    node.start()
    check_equal(node.stop(), 0, "first run")
    # A second run turns the index's log into table files.
    node.start()
    check_equal(node.stop(), 0, "second run")
    saved = os.path.join(framework.tmpdir, "saved")
    shutil.copytree(node.datadir, saved)

    check_index_failures(node, saved)
    check_disk_and_directory_failures(node, saved, framework)
    check_stop_by_low_disk(framework)
    check_rpc_failures(node)
    check_numeric_options(node)
    check_lock_and_diagnostics(node, framework)
    check_console_lines(node)
    check_stop_during_index_load(framework)


if __name__ == "__main__":
    run(test)
