#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Writes the fuzz seeds too large to keep in the tree, or made from the test
fixtures: fuzz-seeds.py OUT. OUT/NAME/ holds seeds of fuzz target NAME,
OUT/NAME.limits/ inputs at its size limits, which take the target so much
longer than its other seeds that run-fuzz.sh gives them a pass of their own.

- process_block.limits: blocks of exactly MAX_BLOCK_SIZE (10,000,000) bytes
  and one byte more, grown from the tree's seeds of a proof-of-stake and a
  proof-of-work block by one transaction with a large output script.
- message_loop.limits: raw peer streams of a handshake and an "inv" or
  "getdata" of MAX_INV_SZ (50,000) entries and of one more.
- import_block_file: the fixture chains of src/test/data/ as they are, and
  copies damaged as files are: garbage between records, a cut-off last record,
  a size past the end of the file, false records (a magic and a size every
  eight bytes), records nested in each other's bytes, a MiB of false records.

Standard library only; run-fuzz.sh runs it before the targets."""

import hashlib
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
CORPUS = os.path.join(ROOT, "src", "test", "fuzz", "corpus")
FIXTURES = os.path.join(ROOT, "src", "test", "data")

MAGIC = bytes([0x21, 0x24, 0x62, 0x47])
MAX_BLOCK_SIZE = 10000000
MAX_INV_SZ = 50000
PROTOCOL_VERSION = 80015


def compact_size(n):
    if n < 253:
        return bytes([n])
    if n <= 0xFFFF:
        return b"\xfd" + struct.pack("<H", n)
    if n <= 0xFFFFFFFF:
        return b"\xfe" + struct.pack("<I", n)
    return b"\xff" + struct.pack("<Q", n)


def read_compact_size(data, pos):
    first = data[pos]
    if first < 253:
        return first, pos + 1
    width = {253: 2, 254: 4, 255: 8}[first]
    return int.from_bytes(data[pos + 1:pos + 1 + width], "little"), pos + 1 + width


def var_bytes(data):
    return compact_size(len(data)) + data


def sha256d(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()


def write(out, target, name, data):
    os.makedirs(os.path.join(out, target), exist_ok=True)
    with open(os.path.join(out, target, name), "wb") as f:
        f.write(data)


# -- process_block -------------------------------------------------------------

def skip_transaction(block, pos):
    """The offset just past the transaction at pos (version, time, inputs,
    outputs, lock time)."""
    pos += 8
    count, pos = read_compact_size(block, pos)
    for _ in range(count):
        pos += 36
        length, pos = read_compact_size(block, pos)
        pos += length + 4
    count, pos = read_compact_size(block, pos)
    for _ in range(count):
        pos += 8
        length, pos = read_compact_size(block, pos)
        pos += length
    return pos + 4


def grown_block(block, size):
    """block (network form) with one more transaction, size bytes in all."""
    count, pos = read_compact_size(block, 80)
    for _ in range(count):
        pos = skip_transaction(block, pos)
    header, transactions, signature = block[:80], block[read_compact_size(block, 80)[1]:pos], block[pos:]
    # The transaction takes the block's time; its input spends an output no
    # chain holds.
    time = struct.unpack_from("<I", block, 68)[0]

    def padding(script_length):
        return (struct.pack("<iI", 1, time) + compact_size(1) + bytes(range(32)) + struct.pack("<I", 0) +
                var_bytes(b"\x51") + struct.pack("<I", 0xFFFFFFFF) + compact_size(1) + struct.pack("<q", 0) +
                var_bytes(b"\x6a" * script_length) + struct.pack("<I", 0))

    fixed = len(header) + len(compact_size(count + 1)) + len(transactions) + len(signature)
    script_length = size - fixed - len(padding(0))
    # The script's own length prefix grows with it.
    script_length -= len(compact_size(script_length)) - 1
    grown = header + compact_size(count + 1) + transactions + padding(script_length) + signature
    assert len(grown) == size, (len(grown), size)
    return grown


def process_block_seeds(out):
    for seed, kind in (("block-pos-tip", "pos"), ("block-next-tip", "pow")):
        with open(os.path.join(CORPUS, "process_block", seed), "rb") as f:
            data = f.read()
        selector, block = data[:1], data[1:]
        write(out, "process_block.limits", "block-at-limit-" + kind, selector + grown_block(block, MAX_BLOCK_SIZE))
        write(out, "process_block.limits", "block-past-limit-" + kind, selector + grown_block(block, MAX_BLOCK_SIZE + 1))


# -- message_loop ----------------------------------------------------------------

def frame(command, payload=b""):
    return (MAGIC + command.encode().ljust(12, b"\0") + struct.pack("<I", len(payload)) + sha256d(payload)[:4] +
            payload)


def version_payload():
    no_address = struct.pack("<IQ", 100000000, 1) + bytes(10) + b"\xff\xff" + bytes(4) + struct.pack(">H", 0)
    return (struct.pack("<iQq", PROTOCOL_VERSION, 1, 1448956800) + no_address + no_address +
            struct.pack("<Q", 0x5eed) + var_bytes(b"/Seeds:1.0/") + struct.pack("<i", 0))


def inventory(count):
    # Blocks and transactions nobody has, each a different hash.
    items = [struct.pack("<I", 1 + i % 2) + hashlib.sha256(struct.pack("<I", i)).digest() for i in range(count)]
    return compact_size(count) + b"".join(items)


def message_loop_seeds(out):
    handshake = frame("version", version_payload()) + frame("verack")
    for command in ("inv", "getdata"):
        for name, count in (("at-limit", MAX_INV_SZ), ("past-limit", MAX_INV_SZ + 1)):
            # The first byte 0 hands the rest to the message loop as the peer's raw stream.
            write(out, "message_loop.limits", "%s-%s" % (command, name), b"\0" + handshake + frame(command, inventory(count)))


# -- import_block_file -----------------------------------------------------------

def records(data):
    out, pos = [], 0
    while pos < len(data):
        size = struct.unpack_from("<I", data, pos + 4)[0]
        out.append(data[pos:pos + 8 + size])
        pos += 8 + size
    return out


def false_records(size_field, length):
    unit = MAGIC + struct.pack("<I", size_field)
    return unit * (length // len(unit))


def nested_records(length):
    """Records nested in each other's bytes, each the script of the one around
    it, which its decode reads almost whole before the record ends inside a
    transaction."""
    inner = b""
    while len(inner) < length:
        block = (bytes(80) + compact_size(1) + struct.pack("<iI", 1, 0) + compact_size(1) + bytes(36) +
                 var_bytes(inner) + struct.pack("<I", 0xFFFFFFFF))
        inner = MAGIC + struct.pack("<I", len(block)) + block
    return inner


def import_block_file_seeds(out):
    fixtures = sorted(name for name in os.listdir(FIXTURES) if name.startswith("chain_") and name.endswith(".dat"))
    for name in fixtures:
        if name == "chain_long.dat":
            continue  # 2,000 blocks: one input would take most of a run
        with open(os.path.join(FIXTURES, name), "rb") as f:
            write(out, "import_block_file", name, f.read())
    with open(os.path.join(FIXTURES, "chain_main.dat"), "rb") as f:
        parts = records(f.read())
    write(out, "import_block_file", "garbage-between-records",
          b"".join(bytes([0xab]) * (i * 7) + part for i, part in enumerate(parts)))
    # The rest hold only the blocks the target's chain has already (all but
    # its last BLOCKS_LEFT_OUT, src/test/fuzz/fuzz_chain.h): an input that
    # adds a block has the chain built again, which takes most of a second.
    main = b"".join(parts[:-4])
    write(out, "import_block_file", "cut-off-last-record", main + parts[-5][:len(parts[-5]) // 2])
    write(out, "import_block_file", "size-past-the-end", MAGIC + struct.pack("<I", 9000000) + main)
    write(out, "import_block_file", "false-records-around", false_records(8, 65536) + main + false_records(1000, 8192))
    write(out, "import_block_file", "nested-records", nested_records(200000) + main)
    write(out, "import_block_file", "false-records-1mib",
          false_records(8, 1 << 19) + false_records(100000, (1 << 19) - len(main)) + main)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: fuzz-seeds.py OUT")
    out = sys.argv[1]
    process_block_seeds(out)
    message_loop_seeds(out)
    import_block_file_seeds(out)


if __name__ == "__main__":
    main()
