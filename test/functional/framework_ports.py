#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""The framework's ports: a node whose P2P or RPC port another process took
between the choice and the bind is started again on a fresh port, by start()
and by a run to the end alike, instead of waiting out its deadline."""

import socket

from framework import LOAD_BLOCKS_TIMEOUT, check, check_equal, run


def hold(port):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind(("127.0.0.1", port))
    s.listen(1)
    return s


def test(framework):
    node = framework.add_node()
    for what in ("rpc_port", "p2p_port"):
        taken = getattr(node, what)
        holder = hold(taken)
        try:
            node.start()
            check(getattr(node, what) != taken, "node moved off its taken %s" % what)
            check_equal(node.rpc("getblockcount"), 0, "the restarted node answers")
            check_equal(node.stop(), 0, "exit status")
        finally:
            holder.close()

    # A run to the end (as -loadblock runs are) whose P2P port is taken.
    taken = node.p2p_port
    holder = hold(taken)
    try:
        status, _, err = node.run_to_end(node.node_args() + ["-loadblock=" + framework.fixture("chain_main.dat")],
                                         timeout=LOAD_BLOCKS_TIMEOUT)
        check_equal(status, 0, "run on a fresh port: " + err[-1500:])
        check(node.p2p_port != taken, "the run moved off its taken port")
    finally:
        holder.close()


run(test)
