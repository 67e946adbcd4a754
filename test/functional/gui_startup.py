#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""The windowed program's start-up, offscreen: on the test network it opens the
network's own folder even when the window has something to report before the
node starts (the charity list cannot be fetched), and creates nothing beside
it; options from the command line win over the settings store on the first
start, when the store is upgraded, as on later ones. Skipped when the program
is not there."""

import os

from framework import check, check_equal, free_port, run

NODE_FILES = ["wallet.dat", "blk0001.dat", "txleveldb", "peers.dat", "debug.log", "database", ".lock"]


def test(framework):
    qt = os.path.join(os.path.dirname(framework.quorvaned), "src", "qt", "quorvane-qt")
    if not os.path.exists(qt):
        qt = os.path.join(os.path.dirname(framework.quorvaned), "quorvane-qt")
    if not os.path.exists(qt):
        print("skipped: no quorvane-qt")
        return
    node = framework.add_node()
    # A prepared test-network folder with a wallet of its own.
    node.start()
    address = node.rpc("getnewaddress")
    check_equal(node.stop(), 0, "preparing run")
    before = sorted(os.listdir(node.datadir))

    home = os.path.join(framework.tmpdir, "home")
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    # In the sanitizer build the display-less platform's own allocations that
    # live to the end are no finding; the GUI tests suppress them the same way.
    qt_tests = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "qt", "test")
    suppressions = os.path.join(qt_tests, "lsan.supp")
    # The GUI tests' own fonts, as in the other GUI tests: the window is laid
    # out alike on every machine, and a font the machine adds changes nothing
    # (one such font made the leak check's tracer crash at the program's exit).
    os.environ.update({"HOME": home, "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "offscreen", "TZ": "UTC",
                       "LC_ALL": "C.UTF-8", "DBUS_SESSION_BUS_ADDRESS": "disabled:",
                       "FONTCONFIG_FILE": os.path.join(qt_tests, "fonts.conf"),
                       "LSAN_OPTIONS": "suppressions=%s:print_suppressions=0:fast_unwind_on_malloc=0" % suppressions})
    os.environ.pop("XDG_CONFIG_HOME", None)
    node.command = lambda args, faketime=None: [qt] + args
    unreachable = "-charitylisturl=https://127.0.0.1:%d/charities.json" % free_port()
    options = ["-server", "-splash=0", "-connect=127.0.0.1:%d" % free_port(), unreachable,
               "-reservebalance=1000", "-paytxfee=0.001"]

    for run_name in ("first start", "later start"):
        node.start(options)
        check_equal(node.rpc("getinfo")["testnet"], True, run_name + ": test network")
        check_equal(node.rpc("validateaddress", address)["ismine"], True, run_name + ": the testnet wallet is open")
        check_equal(node.rpc("getinfo")["paytxfee"], 0.001, run_name + ": -paytxfee kept")
        reserve = node.rpc("reservebalance")
        check_equal((reserve["reserve"], reserve["amount"]), (True, 1000.0), run_name + ": -reservebalance kept")
        check_equal(node.stop(), 0, run_name + ": exit status")
        check_equal(sorted(os.listdir(node.datadir)), before, run_name + ": nothing created beside testnet/")
        for name in NODE_FILES:
            check(os.path.exists(os.path.join(node.netdir, name)) or name in ("blk0001.dat", "peers.dat"),
                  run_name + ": %s in testnet/" % name)


if __name__ == "__main__":
    run(test)
