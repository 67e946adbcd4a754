# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Transactions, scripts, blocks and proof of work for the functional tests:
the network serialization the node reads, built from plain values, and the
test miner (src/test/test_miner.cpp) that solves headers."""

import hashlib
import os
import struct
import subprocess
import time

from framework import check, check_equal

B58_ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"

# Test-network keys with known secrets (Base58Check private keys of version 221).
FIXTURE_KEY = {  # the key of every coin in src/test/data/chain_main.dat
    "secret": "ZnpYgo6xDyjbMd4nmrvEMc8nAAse9bUbjDjqxa3LxiMcjtETjucK",
    "pubkey": "02216542617a0f179913d3b1d256361a21fee78b4ff9999098283e0e399949d688",
    "address": "eaQvL61X7Tbc97BFeGqhcSUkdQSxJ4Nc9u",
}
MULTISIG_KEYS = [
    {"secret": "ZnRUFSNokgyASYMUD6371mDb6YarnRPyvvm9eGA5nt3MykD7dpuQ",
     "pubkey": "02b13dc835645e34e9b88251a96b35b6d93e8e8f4ee01c0674d41739bf2b7f571c",
     "address": "em6UmicmVyj7661dUmPXYLUBsGQj1oteYQ"},
    {"secret": "ZnDUKaVrPR5YYdsha3fYuv2NXDJKSStxmp51ezdSgmaSYLvztrmJ",
     "pubkey": "03f385e16c308eb4edde5559adb7e2fa8295232d0d4775813a15962415a5cea962",
     "address": "ec2cXiSkv4qWphEJdP4SkeDk9u8yZFwKtH"},
    {"secret": "ZnSDUNQzEsudw1z2hcA3EemcqAN3ABf46zMXKbtsbizYsETektnQ",
     "pubkey": "033b6958f9985c2b480ecdfd14562b256df0fac52096926810577318312a422795",
     "address": "eUWhFgHQ5SPSc8msQBGjyqktEknyeRVKDM"},
]
COIN = 100000000


def sha256d(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()


def compact_size(n):
    if n < 0xfd:
        return bytes([n])
    if n <= 0xffff:
        return b"\xfd" + struct.pack("<H", n)
    return b"\xfe" + struct.pack("<I", n)


def push(data):
    check(len(data) < 0x4c, "short pushes only")
    return bytes([len(data)]) + data


def push_number(n):
    """A script number as the node's script writer pushes it: OP_1..OP_16 for
    1 to 16, otherwise the minimal little-endian sign-magnitude bytes."""
    if 1 <= n <= 16:
        return bytes([0x50 + n])
    if n == 0:
        return b"\x00"
    out = bytearray()
    while n:
        out.append(n & 0xff)
        n >>= 8
    if out[-1] & 0x80:
        out.append(0)
    return push(bytes(out))


def base58check_decode(text):
    n = 0
    for c in text:
        n = n * 58 + B58_ALPHABET.index(c)
    raw = n.to_bytes((n.bit_length() + 7) // 8, "big")
    raw = b"\x00" * (len(text) - len(text.lstrip("1"))) + raw
    payload, checksum = raw[:-4], raw[-4:]
    check(sha256d(payload)[:4] == checksum, "checksum of " + text)
    return payload


def address_script(address):
    """The standard output script of a key or script address of the test network."""
    payload = base58check_decode(address)
    version, h = payload[0], payload[1:]
    if version == 93:
        return b"\x76\xa9\x14" + h + b"\x88\xac"
    check(version == 196, "a test-network address: " + address)
    return b"\xa9\x14" + h + b"\x87"


def multisig_script(required, pubkeys):
    return (bytes([0x50 + required]) + b"".join(push(bytes.fromhex(k)) for k in pubkeys)
            + bytes([0x50 + len(pubkeys), 0xae]))


def tx_bytes(vin, vout, time, version=1, locktime=0):
    """vin: (txid hex, index, scriptSig bytes, sequence); vout: (value, script bytes)."""
    out = struct.pack("<iI", version, time) + compact_size(len(vin))
    for txid, index, script_sig, sequence in vin:
        out += bytes.fromhex(txid)[::-1] + struct.pack("<I", index) + compact_size(len(script_sig)) + script_sig
        out += struct.pack("<I", sequence)
    out += compact_size(len(vout))
    for value, script in vout:
        out += struct.pack("<q", value) + compact_size(len(script)) + script
    return out + struct.pack("<I", locktime)


def txid(raw):
    return sha256d(raw)[::-1].hex()


def merkle_root(txids):
    level = [bytes.fromhex(t)[::-1] for t in txids]
    while len(level) > 1:
        if len(level) % 2:
            level.append(level[-1])
        level = [sha256d(level[i] + level[i + 1]) for i in range(0, len(level), 2)]
    return level[0]


def header_bytes(version, prev_hash, merkle, time, bits, nonce=0):
    return (struct.pack("<i", version) + bytes.fromhex(prev_hash)[::-1] + merkle
            + struct.pack("<III", time, bits, nonce))


def block_bytes(header, raw_txs):
    """A proof-of-work block: the header, the transactions and an empty block signature."""
    return header + compact_size(len(raw_txs)) + b"".join(raw_txs) + b"\x00"


def test_miner():
    path = os.environ.get("QUORVANE_TEST_MINER", "build/test_miner")
    check(os.path.exists(path), "the test miner at " + path)
    return path


def solve_work(data, target):
    """getwork data with the lowest nonce that meets target."""
    done = subprocess.run([test_miner(), "work", data, target], capture_output=True, text=True, timeout=120)
    check(done.returncode == 0, "test miner: " + done.stderr)
    return done.stdout.strip()


def solve_header(header):
    """The 80-byte header with the lowest nonce that meets its own bits."""
    done = subprocess.run([test_miner(), "header", header.hex()], capture_output=True, text=True, timeout=120)
    check(done.returncode == 0, "test miner: " + done.stderr)
    return bytes.fromhex(done.stdout.strip())


def received(node, txid):
    """The node's gettransaction of txid, or None while it does not know it."""
    try:
        return node.rpc("gettransaction", txid)
    except Exception:
        return None


def staking_clock(node):
    """Starts and stops node, which holds a chain, to read its tip: returns
    (tip height, a libfaketime clock an hour after the tip that runs ten times
    fast). The fixture coins are old enough then and the chain is current; the
    staking thread's first-pass wait of a minute and its stake search take
    seconds."""
    node.start()
    tip_height = node.rpc("getblockcount")
    tip_time = node.rpc("getblock", node.rpc("getbestblockhash"))["time"]
    check_equal(node.stop(), 0, "exit status")
    return tip_height, "@" + time.strftime("%Y-%m-%d %H:%M:%S", time.gmtime(tip_time + 3600)) + " x10"
