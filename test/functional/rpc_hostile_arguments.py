#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""The mining and raw-transaction commands given hostile arguments one after
another, each sequence ending in the call that would use what the earlier
ones left behind: every call answers with a result or an error object, the
node keeps running, and the work it hands out afterwards still mines."""

import json

from framework import check, check_equal, run, wait_until
from tx_util import solve_work, tx_bytes

NULL_PREVOUT = ("00" * 32, 0xffffffff)


def answer(node, method, *params):
    """('result', value) or ('error', code); anything else fails the test."""
    status, text = node.post(json.dumps({"method": method, "params": list(params), "id": 1}))
    check(text, "%s %r: HTTP %d with a body" % (method, params, status))
    reply = json.loads(text)
    if reply.get("error") is not None:
        return "error", reply["error"]["code"]
    return "result", reply["result"]


def coinbase_hex(vin, vout):
    return tx_bytes(vin, vout, 1500000000).hex()


def test(framework):
    a = framework.add_node()
    a.start()
    b = framework.add_node()
    b.start(extra_args=["-connect=127.0.0.1:%d" % a.p2p_port])
    wait_until(lambda: a.rpc("getconnectioncount") == 1, "connected")

    def work_or_none():
        kind, value = answer(a, "getworkex")
        return value if kind == "result" else None
    work = wait_until(work_or_none, "work handed out", timeout=30, interval=0.2)
    solved = solve_work(work["data"], work["target"])
    script = "51"  # OP_TRUE
    one_output = [(1, bytes.fromhex(script))]

    # (method, params, what the answer must be); each sequence of getworkex
    # replacements is followed by fresh work, which writes into the cached
    # block's coinbase.
    calls = [
        ("getworkex", [solved, coinbase_hex([], one_output)], ("result", False)),
        ("getworkex", [], "result"),
        ("getworkex", [solved, coinbase_hex([NULL_PREVOUT + (b"", 0xffffffff)], [])], ("result", False)),
        ("getworkex", [], "result"),
        ("getworkex", [solved, coinbase_hex([("11" * 32, 0, b"", 0xffffffff)], one_output)], ("result", False)),
        ("getworkex", [], "result"),
        ("getworkex", [solved, coinbase_hex([NULL_PREVOUT + (b"", 0xffffffff)] * 2, one_output)], ("result", False)),
        ("getworkex", [], "result"),
        # Text that is no hex reads as no coinbase: the block keeps its own and the solution counts.
        ("getworkex", [solved, "zz"], ("result", True)),
        ("getworkex", [solved, "01"], "error"),
        ("getworkex", ["00" * 127, ""], "error"),
        ("getworkex", [5, 5], "error"),
        ("getwork", ["zz" * 128], "error"),
        ("getwork", [[]], "error"),
        ("getwork", [], "result"),
        ("getblocktemplate", ["x"], "error"),
        ("getblocktemplate", [{"mode": 5}], "error"),
        ("getblocktemplate", [{"mode": "proposal"}], "error"),
        ("getblocktemplate", [], "result"),
        ("submitblock", [""], "error"),
        ("submitblock", ["00"], "error"),
        ("submitblock", ["00" * 80], "error"),
        ("submitblock", ["00" * 80 + "fd"], "error"),
        ("submitblock", ["00" * 80 + "ffffffffffffffffff"], "error"),
        ("submitblock", [5], "error"),
        ("createrawtransaction", [[{"txid": "zz", "vout": 0}], {}], "error"),
        ("createrawtransaction", [[{"txid": "00" * 32, "vout": -1}], {}], "error"),
        ("createrawtransaction", [[{"txid": "00" * 32}], {}], "error"),
        ("createrawtransaction", [[], {"notanaddress": 1}], "error"),
        ("createrawtransaction", [[], {a.rpc("getnewaddress"): -1}], "error"),
        ("createrawtransaction", [[], {a.rpc("getnewaddress"): 1e20}], "error"),
        ("createrawtransaction", [[5], {}], "error"),
        ("createrawtransaction", [[], {}], "result"),
        ("decoderawtransaction", ["0100"], "error"),
        ("decoderawtransaction", [coinbase_hex([], [])], "result"),
        ("signrawtransaction", [coinbase_hex([], [])], "result"),
        ("signrawtransaction", [coinbase_hex([("11" * 32, 0, b"", 0)], one_output),
                                [{"txid": "11" * 32, "vout": 0, "scriptPubKey": "zz"}]], "error"),
        ("signrawtransaction", [coinbase_hex([("11" * 32, 0, b"", 0)], one_output),
                                [{"txid": "11" * 32, "vout": -1, "scriptPubKey": script}]], "error"),
        ("signrawtransaction", [coinbase_hex([("11" * 32, 0, b"", 0)], one_output), [], ["notakey"]], "error"),
        ("signrawtransaction", [coinbase_hex([("11" * 32, 0, b"", 0)], one_output), [], [], "NOTATYPE"], "error"),
        ("signrawtransaction", [coinbase_hex([("11" * 32, 0, b"", 0)], one_output), [5]], "error"),
        ("signrawtransaction", ["00"], "error"),
        ("sendrawtransaction", ["00"], "error"),
        ("sendrawtransaction", [coinbase_hex([], [])], "error"),
        ("sendrawtransaction", [coinbase_hex([NULL_PREVOUT + (b"\x01\x01", 0xffffffff)], one_output)], "error"),
        ("getrawtransaction", ["zz"], "error"),
        ("getrawtransaction", ["00" * 32, -1], "error"),
        ("decodescript", ["zz"], "error"),
        ("decodescript", ["4c"], "result"),
    ]
    for method, params, expected in calls:
        got = answer(a, method, *params)
        if isinstance(expected, tuple):
            check_equal(got, expected, "%s %r" % (method, params))
        else:
            check_equal(got[0], expected, "%s %r answered %r" % (method, params, got))
        check(a.running(), "the node runs after %s %r" % (method, params))

    # The block the work is cut from is whole: fresh work mines.
    work = a.rpc("getworkex")
    check(a.rpc("getworkex", solve_work(work["data"], work["target"]), work["coinbase"]), "fresh work mines")
    wait_until(lambda: b.rpc("getblockcount") == 2, "both blocks reach the other node")


if __name__ == "__main__":
    run(test)
