#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""External proof-of-work mining on two connected nodes of a fresh test-network
chain: getwork solved by the test miner, stale work, a wrong merkle root and an
unsolved nonce refused; a block built from getblocktemplate and handed in with
submitblock; both nodes hold every block; the mining and staking figures.
Each block raises the next target, so the test mines only a few."""

import struct

from framework import check, check_equal, expect_rpc_error, run, wait_until
from tx_util import (FIXTURE_KEY, address_script, block_bytes, header_bytes, merkle_root, push, push_number,
                     solve_header, solve_work, tx_bytes, txid)


def swap_words(data):
    return b"".join(data[i:i + 4][::-1] for i in range(0, len(data), 4))


def with_nonce(data, nonce):
    header = bytearray(swap_words(bytes.fromhex(data)))
    header[76:80] = struct.pack("<I", nonce)
    return swap_words(bytes(header)).hex()


def nonce_of(data):
    return struct.unpack("<I", swap_words(bytes.fromhex(data))[76:80])[0]


def mine_by_work(node):
    work = node.rpc("getwork")
    check_equal(sorted(work.keys()), ["data", "hash1", "midstate", "target"], "work members")
    check(node.rpc("getwork", solve_work(work["data"], work["target"])), "the solved work is accepted")


def mine_by_template(node):
    """A block from the template: a coinbase paying the fixture key and the
    developer fund, the template's transactions, the solved header."""
    tmpl = node.rpc("getblocktemplate")
    coinbase = tx_bytes([("00" * 32, 0xffffffff, push_number(tmpl["height"]) + push(b"\x00\x00\x00\x01"), 0xffffffff)],
                        [(tmpl["coinbasevalue"] - tmpl["payee_amount"], address_script(FIXTURE_KEY["address"])),
                         (tmpl["payee_amount"], address_script(tmpl["payee"]))], tmpl["curtime"])
    raw_txs = [coinbase] + [bytes.fromhex(t["data"]) for t in tmpl["transactions"]]
    merkle = merkle_root([txid(t) for t in raw_txs])
    header = header_bytes(tmpl["version"], tmpl["previousblockhash"], merkle, tmpl["curtime"], int(tmpl["bits"], 16))
    block = block_bytes(solve_header(header), raw_txs)
    check_equal(node.rpc("submitblock", block.hex()), None, "submitblock takes the block")
    return block


def synced(nodes, height):
    return all(n.rpc("getblockcount") == height for n in nodes) and \
        len(set(n.rpc("getbestblockhash") for n in nodes)) == 1


def test(framework):
    a = framework.add_node()
    a.start()
    b = framework.add_node()
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: a.rpc("getconnectioncount") == 1 and b.rpc("getconnectioncount") == 1, "connected")

    # The genesis block is old: the node counts as downloading for 10 seconds after start.
    def work_or_none():
        try:
            return a.rpc("getwork")
        except Exception as e:
            check(getattr(e, "code", None) == -10, "only the download refusal while waiting: %s" % e)
            return None
    first = wait_until(work_or_none, "work handed out", timeout=30, interval=0.2)
    stale = a.rpc("getwork")
    check_equal(first["hash1"], stale["hash1"], "the same hash buffer")
    check(first["data"] != stale["data"], "each work a new extra nonce")

    # Wrong merkle root and unsolved nonce: false. The solution: true.
    solved = solve_work(first["data"], first["target"])
    wrong_root = solved[:80] + ("1" if solved[80] == "0" else "0") + solved[81:]
    check_equal(a.rpc("getwork", wrong_root), False, "a wrong merkle root")
    nonce = nonce_of(solved)
    check_equal(a.rpc("getwork", with_nonce(solved, nonce - 1 if nonce else 0xffffffff)), False, "an unsolved nonce")
    check_equal(a.rpc("getwork", solved), True, "the solution")
    wait_until(lambda: synced((a, b), 1), "both nodes at height 1")
    # Work cut before the block is stale now.
    check_equal(a.rpc("getwork", solve_work(stale["data"], stale["target"])), False, "stale work")
    expect_rpc_error(-8, a.rpc, "getwork", "00" * 127)

    # Mining on either node reaches the other.
    for _ in range(3):
        mine_by_work(b)
    wait_until(lambda: synced((a, b), 4), "both nodes at height 4")
    block = mine_by_template(a)
    wait_until(lambda: synced((a, b), 5), "both nodes at height 5")
    check_equal(a.rpc("submitblock", block.hex()), "rejected", "a block the node has")
    expect_rpc_error(-22, a.rpc, "submitblock", block.hex()[:-4])
    expect_rpc_error(-8, a.rpc, "getblocktemplate", {"mode": "proposal"})

    height = 5
    info = a.rpc("getmininginfo")
    check_equal(list(info.keys()), ["blocks", "currentblocksize", "currentblocktx", "difficulty", "blockvalue",
                                    "netmhashps", "netstakeweight", "errors", "pooledtx", "stakeweight",
                                    "stakeinterest", "testnet"], "getmininginfo members")
    check_equal((info["blocks"], info["blockvalue"], info["stakeinterest"], info["testnet"]),
                (height, 5000000000, 1000000, True), "getmininginfo figures")
    check(info["currentblocksize"] > 0 and info["netmhashps"] > 0, "a template was built, work was done")
    staking = b.rpc("getstakinginfo")
    check_equal(list(staking.keys()), ["enabled", "staking", "errors", "currentblocksize", "currentblocktx", "pooledtx",
                                       "difficulty", "search-interval", "weight", "netstakeweight", "expectedtime"],
                "getstakinginfo members")
    check_equal(staking["enabled"], True, "staking on by default")
    if not staking["staking"]:
        check_equal(staking["expectedtime"], -1, "no expected time while not staking")

    for node in (b, a):
        check_equal(node.stop(), 0, "exit status")


if __name__ == "__main__":
    run(test)
