#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""A start with -zapwallettxes erases every transaction of the wallet, and only
the rescan of the whole chain that follows brings them back. Killed with
SIGKILL at writes over such a start, the next plain start shows every coin and
checkwallet finds no mismatch: the rescan still owed is done then."""

from framework import run
from kill_util import check_killed_starts


def test(framework):
    check_killed_starts(framework, "-zapwallettxes")


if __name__ == "__main__":
    run(test)
