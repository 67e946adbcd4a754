#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Node A imports the long fixture chain with -loadblock, node C the main one from bootstrap.dat; node B, connected to A,
downloads it over the peer protocol; both answer the chain and network
commands alike; B killed mid-sync and restarted ends at the same tip; bad
input over RPC gets the documented errors."""

import os
import shutil
import signal

from framework import check, check_equal, expect_rpc_error, run, wait_until


def import_fixture(node, framework):
    node.load_blocks(framework.fixture("chain_long.dat"), os.path.join(node.datadir, "missing.dat"))
    log = node.debug_log()
    check(log.rstrip().endswith("Quorvane exited"), "the import run closes its databases and stops in order")


def check_chain_commands(node, tip_height, tip_hash):
    check_equal(node.rpc("getblockcount"), tip_height, "height")
    check_equal(node.rpc("getbestblockhash"), tip_hash, "best block")
    check_equal(node.rpc("getblockhash", tip_height), tip_hash, "getblockhash of the tip")
    block = node.rpc("getblock", tip_hash)
    check_equal((block["hash"], block["height"]), (tip_hash, tip_height), "getblock of the tip")
    check("nextblockhash" not in block, "the tip has no successor")
    genesis = node.rpc("getblock", node.rpc("getblockhash", 0), True)
    check_equal(genesis["height"], 0, "genesis height")
    check(isinstance(genesis["tx"][0], dict), "txinfo gives transaction objects")
    difficulty = node.rpc("getdifficulty")
    check_equal(list(difficulty.keys()), ["proof-of-work", "proof-of-stake", "search-interval"], "getdifficulty members")
    checkpoint = node.rpc("getcheckpoint")
    check("synccheckpoint" in checkpoint and "height" in checkpoint, "getcheckpoint: %r" % checkpoint)


def check_peer(node, inbound):
    check_equal(node.rpc("getconnectioncount"), 1, "one peer")
    peers = node.rpc("getpeerinfo")
    check_equal(len(peers), 1, "one peer listed")
    peer = peers[0]
    check_equal(list(peer.keys()), ["addr", "services", "lastsend", "lastrecv", "conntime", "version", "subver",
                                    "inbound", "startingheight", "banscore"], "getpeerinfo members")
    check_equal(peer["inbound"], inbound, "direction")
    check_equal(peer["version"], 80015, "the peer's protocol version")
    check_equal(peer["services"], "00000001", "a full node's services")
    check(peer["addr"].startswith("127.0.0.1:"), "peer address " + peer["addr"])


def check_bad_input(node, tip_height):
    cases = [
        (-1, "getblockhash", [tip_height + 1]),
        (-1, "getblockhash", [-1]),
        (-1, "getblockhash", ["1"]),
        (-5, "getblock", ["00" * 32]),
        (-5, "getblock", ["not hex"]),
        (-1, "getblock", [None]),
        (-1, "getblock", [1]),
        (-1, "getblockbynumber", [tip_height + 1]),
        (-32601, "nosuchcommand", []),
        (-1, "getconnectioncount", [1]),
        (-1, "getblockcount", ["extra"]),
    ]
    for code, method, params in cases:
        expect_rpc_error(code, node.rpc, method, *params)
    # The server still answers after all of them.
    check_equal(node.rpc("getblockcount"), tip_height, "alive after bad input")


def test(framework):
    a = framework.add_node()
    import_fixture(a, framework)
    a.start()
    tip_height = a.rpc("getblockcount")
    check_equal(tip_height, 2000, "the long fixture chain is imported")
    tip_hash = a.rpc("getbestblockhash")

    b = framework.add_node()
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port])
    killed_at = wait_until(lambda: b.rpc("getblockcount"), "B starts downloading", interval=0.01)
    check(killed_at < tip_height, "B killed in the middle of the download (at %d)" % killed_at)
    # Killed as soon as it has stored a block, in the middle of the download,
    # B starts again on what it stored.
    b.signal(signal.SIGKILL)
    check_equal(b.wait_for_exit(), -signal.SIGKILL, "B killed")
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: b.rpc("getbestblockhash") == tip_hash, "B reaches A's tip")
    # The log keeps the node's own record of its chain, however many blocks one
    # peer delivers: the peer's log limit does not hold those lines back.
    new_best = [line for line in b.debug_log().splitlines() if "SetBestChain: new best=" in line]
    check(len(new_best) >= tip_height - killed_at, "a new-best line per block downloaded (%d)" % len(new_best))
    check("height=%d " % tip_height in new_best[-1], "the last new-best line names the tip")

    for node in (a, b):
        check_chain_commands(node, tip_height, tip_hash)
    wait_until(lambda: a.rpc("getconnectioncount") == 1 and b.rpc("getpeerinfo")[0]["version"] != 0, "peers handshaken")
    check_peer(a, True)
    check_peer(b, False)
    check_equal(a.rpc("getblock", tip_hash), b.rpc("getblock", tip_hash), "the same tip block on both")
    check_bad_input(b, tip_height)

    for node in (b, a):
        check_equal(node.stop(), 0, "exit status")

    # A bootstrap.dat in the data directory is imported once and renamed.
    c = framework.add_node()
    os.makedirs(c.netdir)
    shutil.copy(framework.fixture("chain_main.dat"), os.path.join(c.netdir, "bootstrap.dat"))
    c.start()
    check(c.rpc("getblockcount") > 64, "bootstrap import")
    check(not os.path.exists(os.path.join(c.netdir, "bootstrap.dat")), "bootstrap.dat renamed")
    check(os.path.exists(os.path.join(c.netdir, "bootstrap.dat.old")), "bootstrap.dat.old kept")
    check_equal(c.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
