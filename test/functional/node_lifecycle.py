#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Start, status, stop by RPC and by SIGTERM, the data-directory lock and the
reopening of debug.log on SIGHUP."""

import os
import signal

from framework import check, check_equal, run, wait_until

GETINFO_MEMBERS = [
    ("version", str), ("protocolversion", int), ("walletversion", int), ("balance", float),
    ("unconfirmed", float), ("immature", float), ("newmint", float), ("stake", float),
    ("blocks", int), ("timeoffset", int), ("moneysupply", float), ("connections", int),
    ("proxy", str), ("ip", str), ("difficulty", dict), ("testnet", bool),
    ("keypoololdest", int), ("keypoolsize", int), ("paytxfee", float), ("mininput", float),
    ("errors", str),
]


def check_getinfo(node):
    info = node.rpc("getinfo")
    check_equal(list(info.keys()), [name for name, _ in GETINFO_MEMBERS], "getinfo members")
    for name, kind in GETINFO_MEMBERS:
        check(type(info[name]) is kind, "getinfo %s is %r" % (name, info[name]))
    check_equal(info["protocolversion"], 80015, "protocolversion")
    check_equal(info["walletversion"], 60000, "a new wallet is upgraded")
    check_equal(info["blocks"], 0, "a fresh node holds the genesis block only")
    check_equal(info["connections"], 0, "no peers")
    check_equal(info["proxy"], "", "no proxy")
    check_equal(info["ip"], "0.0.0.0", "no address reported by a peer")
    check_equal(list(info["difficulty"].keys()), ["proof-of-work", "proof-of-stake"], "difficulty members")
    check_equal(info["testnet"], True, "testnet")
    check(info["keypoolsize"] > 0, "the key pool is filled")
    check_equal(info["paytxfee"], 0.0001, "default fee")
    check_equal(node.rpc("getconnectioncount"), 0, "getconnectioncount")
    check_equal(node.rpc("getpeerinfo"), [], "getpeerinfo")


def check_clean_exit(node, status, what):
    check_equal(status, 0, what + " exit status")
    check(node.debug_log().rstrip().endswith("Quorvane exited"), what + ": exit line is the last log line")
    check(not os.path.exists(node.pid_file()), what + ": pid file removed")


def test(framework):
    node = framework.add_node()
    status, out, _ = node.run_to_end(["-?"])
    check_equal(status, 0, "-? exit status")
    check("Usage:" in out and "\nOptions:\n" in out and "  -datadir=<dir>" in out, "-? prints the usage and the options")
    node.start()
    check(os.path.exists(node.pid_file()), "pid file written")
    with open(node.pid_file()) as f:
        check_equal(int(f.read().strip()), node.process.pid, "pid file content")
    check_getinfo(node)

    # A second process on the same data directory is refused before it touches
    # the databases; the first keeps running.
    status, _, stderr = node.run_to_end(node.node_args())
    check(status != 0, "second process fails")
    check("Cannot obtain a lock on data directory %s.  Quorvane is probably already running." % node.netdir
          in stderr, "lock message: " + stderr)
    check_equal(node.rpc("getblockcount"), 0, "first node still answers")

    check_clean_exit(node, node.stop(), "stop over RPC")

    # SIGHUP reopens the log: after a rotation the next line lands in a new file.
    node.start()
    rotated = node.debug_log_path() + ".1"
    os.rename(node.debug_log_path(), rotated)
    node.signal(signal.SIGHUP)
    wait_until(lambda: node.rpc("getblockcount") == 0 and "method=getblockcount" in node.debug_log(),
               "a line in the reopened debug.log")
    node.signal(signal.SIGTERM)
    check_clean_exit(node, node.wait_for_exit(), "SIGTERM")
    with open(rotated) as f:
        check_equal(f.read().count("Quorvane exited"), 1, "exit lines in the rotated log (the first run's only)")


if __name__ == "__main__":
    run(test)
