#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A block's acceptance killed at any write of the index database never
strands the block: the import of the last block of the fixture chain, killed
with SIGKILL right before each of its writes into the index, is followed by a
start that reaches that block whenever it was stored (the entry committed
before the best chain that it makes), shows the balance a start with -rescan
shows and passes checkwallet. A sample of contrib/kill-sweep.py, which sweeps
every write of the block files, the index and the wallet for this and four
other operations."""

import os

from chain_kill_util import ImportSweep
from framework import check, run


def test(framework):
    sweep = ImportSweep(framework, paths=("txleveldb" + os.sep,))
    results = sweep.run()
    check(results["killed"] > 2, "kills inside the import: %r" % results)


if __name__ == "__main__":
    run(test)
