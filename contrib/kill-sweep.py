#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Kills a node with SIGKILL right before each write, every one of them, that
an operation makes into the block files, the index database and the wallet,
and checks that the next plain start reaches the tip of the chain it holds,
shows the balance a start with -rescan of the same wallet shows and passes
checkwallet (test/functional/chain_kill_util.py). The operations:

  import   the acceptance of the last block of an import (-loadblock)
  reorg    a reorganisation onto the heavy fork of the fixture chain
  stake    the acceptance of a block the node's wallet staked
  payment  a payment from the fixture coins
  rescan   a start with -rescan

Hours for all of them: each write is a run of its own. From the root of a
built tree:

  QUORVANE_FULL_DISK_PRELOAD=build/libfull_disk_preload.so \\
    python3 contrib/kill-sweep.py --quorvaned build/quorvaned --fixtures src/test/data [import reorg ...]

QUORVANE_SWEEP_EVERY=N kills at every Nth write only (a quicker pass)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "test", "functional"))

import chain_kill_util  # noqa: E402
from framework import run  # noqa: E402

SWEEPS = {
    "import": chain_kill_util.ImportSweep,
    "reorg": chain_kill_util.reorganisation_sweep,
    "stake": chain_kill_util.staked_block_sweep,
    "payment": chain_kill_util.PaymentSweep,
    "rescan": chain_kill_util.RescanSweep,
}


def main():
    names = [a for a in sys.argv[1:] if a in SWEEPS] or list(SWEEPS)
    sys.argv = [a for a in sys.argv if a not in SWEEPS]
    every = int(os.environ.get("QUORVANE_SWEEP_EVERY", "1"))

    def test(framework):
        summary = []
        for name in names:
            results = SWEEPS[name](framework).run(every=every)
            summary.append("%s: %d writes, %d killed, every restart sound" %
                           (name, results["writes"], results["killed"]))
        print("\n".join(summary))

    run(test)


if __name__ == "__main__":
    main()
