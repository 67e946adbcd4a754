#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Block files made to look like records everywhere (a magic and a size every
eight bytes, a size that claims more than the file holds) cost an import about
what honest bytes of the same length cost: the real blocks among them are all
imported, by -loadblock and from bootstrap.dat, and the log grows by a few
lines with a count of what was skipped, not by a line or a call stack for each
false record."""

import os
import struct

from framework import check, check_equal, run

MAGIC = bytes([0x21, 0x24, 0x62, 0x47])
# What the import of the crafted bytes may add to the log of an honest import of
# the same blocks: its summary lines and a few refusals, far below one line per
# false record (there are about 130,000 of them per MiB).
LOG_ALLOWANCE = 32 * 1024


def records(data):
    """The number of records of a block file written whole, one after another."""
    count, pos = 0, 0
    while pos < len(data):
        check_equal(data[pos:pos + 4], MAGIC, "record %d of the fixture starts with the magic" % count)
        pos += 8 + struct.unpack_from("<I", data, pos + 4)[0]
        count += 1
    return count


def headers(size_field, length):
    """length bytes of magic + size headers, each claiming size_field bytes."""
    unit = MAGIC + struct.pack("<I", size_field)
    return unit * (length // len(unit))


def log_size(node):
    try:
        return os.path.getsize(node.debug_log_path())
    except FileNotFoundError:
        return 0


def check_imported(node, height, baseline, what):
    log = node.debug_log()
    check("LoadExternalBlockFile() : skipped " in log, what + ": the skipped bytes and records are counted")
    check("exception encountered" not in log, what + ": no call stack for a record that does not decode")
    check(len(log) <= baseline + LOG_ALLOWANCE,
          "%s: the log grows by %d bytes beyond an honest import's %d" % (what, len(log) - baseline, baseline))
    node.start()
    check_equal(node.rpc("getblockcount"), height, what + ": every real block imported")
    check_equal(node.stop(), 0, what + ": exit status")


def test(framework):
    with open(framework.fixture("chain_main.dat"), "rb") as f:
        real = f.read()
    height = records(real)

    # The log of an honest import of the same blocks, and of a start after it.
    honest = framework.add_node()
    honest.load_blocks(framework.fixture("chain_main.dat"))
    baseline = log_size(honest)
    honest.start()
    check_equal(honest.rpc("getblockcount"), height, "the honest import")
    check_equal(honest.stop(), 0, "exit status")
    baseline_started = log_size(honest)

    # -loadblock: 1 MiB of false records around the chain; in front of it a
    # record that claims more than the rest of the file, which must not end
    # the import.
    loaded = framework.add_node()
    crafted = os.path.join(loaded.datadir, "crafted.dat")
    with open(crafted, "wb") as f:
        f.write(headers(8, 512 * 1024) + MAGIC + struct.pack("<I", 9000000) + real + headers(1000, 512 * 1024))
    loaded.load_blocks(crafted)
    check_imported(loaded, height, baseline, "-loadblock")

    # bootstrap.dat in the data directory: imported during start-up.
    booted = framework.add_node()
    os.makedirs(booted.netdir)
    with open(os.path.join(booted.netdir, "bootstrap.dat"), "wb") as f:
        f.write(headers(100, 512 * 1024) + real)
    booted.start()
    check_equal(booted.rpc("getblockcount"), height, "bootstrap.dat: every real block imported")
    check_equal(booted.stop(), 0, "exit status")
    log = booted.debug_log()
    check("exception encountered" not in log, "bootstrap.dat: no call stack for a record that does not decode")
    check(len(log) <= baseline_started + LOG_ALLOWANCE,
          "bootstrap.dat: the log grows by %d bytes beyond an honest import's %d" % (len(log) - baseline_started,
                                                                                     baseline_started))


if __name__ == "__main__":
    run(test)
