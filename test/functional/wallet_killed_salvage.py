#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A start with -salvagewallet keeps only the key records of the wallet, and only
the rescan of the whole chain that follows brings its transactions back. Killed
with SIGKILL at writes over such a start, the next plain start shows every coin
and checkwallet finds no mismatch: the rescan still owed is done then."""

from framework import run
from kill_util import check_killed_starts


def test(framework):
    check_killed_starts(framework, "-salvagewallet")


if __name__ == "__main__":
    run(test)
