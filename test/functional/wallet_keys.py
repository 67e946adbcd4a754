#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""The wallet commands of one node that need no coins: addresses and accounts,
signed messages, a 2-of-3 script address, the key pool, the reserve, key pairs;
the dump file read by a second node; then encryption, which ends the node, and
the passphrase commands after the restart."""

import os
import stat

from framework import check, check_equal, expect_rpc_error, run, wait_until


def check_addresses(node):
    plain = node.rpc("getnewaddress")
    check_equal(node.rpc("getaccount", plain), "", "a new address without account")
    saving = node.rpc("getnewaddress", "saving")
    info = node.rpc("validateaddress", saving)
    check_equal((info["isvalid"], info["ismine"], info["isscript"], info["account"]), (True, True, False, "saving"),
                "validateaddress of an own address")
    node.rpc("setaccount", plain, "bills")
    check_equal(node.rpc("getaccount", plain), "bills", "setaccount")
    check_equal(node.rpc("getaddressesbyaccount", "bills"), [plain], "getaddressesbyaccount")
    current = node.rpc("getaccountaddress", "bills")
    check_equal(node.rpc("getaccountaddress", "bills"), current, "the current address stays")
    for method, params in (("getnewaddress", ["*"]), ("setaccount", [plain, "*"]), ("getaccountaddress", ["*"])):
        expect_rpc_error(-11, node.rpc, method, *params)
    expect_rpc_error(-5, node.rpc, "getaccount", "not an address")
    check_equal(node.rpc("validateaddress", "not an address"), {"isvalid": False}, "an invalid address")
    return saving


def check_messages(node, address):
    signature = node.rpc("signmessage", address, "the message")
    check(node.rpc("verifymessage", address, signature, "the message"), "the signature verifies")
    check(not node.rpc("verifymessage", address, signature, "another message"), "not for another message")
    expect_rpc_error(-5, node.rpc, "verifymessage", address, "A", "the message")


def check_multisig(node):
    keys = [node.rpc("validateaddress", node.rpc("getnewaddress"))["pubkey"] for _ in range(3)]
    address = node.rpc("addmultisigaddress", 2, keys, "joint")
    info = node.rpc("validateaddress", address)
    check_equal((info["isscript"], info["script"], info["sigsrequired"], len(info["addresses"]), info["account"]),
                (True, "multisig", 2, 3, "joint"), "validateaddress of the 2-of-3 address")
    expect_rpc_error(-1, node.rpc, "addmultisigaddress", 3, keys[:2])
    expect_rpc_error(-8, node.rpc, "addredeemscript", "00" * 521)


def check_keypool_and_reserve(node):
    node.rpc("keypoolrefill", 120)
    check_equal(node.rpc("getinfo")["keypoolsize"], 121, "keypoolrefill fills to the size plus one")
    expect_rpc_error(-8, node.rpc, "keypoolrefill", -1)
    check_equal(node.rpc("reservebalance", True, 12.345678), {"reserve": True, "amount": 12.34}, "reservebalance")
    check_equal(node.rpc("reservebalance"), {"reserve": True, "amount": 12.34}, "reservebalance shown")
    check_equal(node.rpc("reservebalance", False), {"reserve": False, "amount": 0.0}, "reserve off")
    pair = node.rpc("makekeypair")
    check(len(pair["PublicKey"]) == 130 and pair["PublicKey"].startswith("04"), "makekeypair")
    check_equal(node.rpc("resendtx"), None, "resendtx")
    # The client converts the parameters as the server expects them.
    status, out, err = node.cli("reservebalance", "true", "1")
    check_equal(status, 0, "client reservebalance: " + err)
    check('"reserve" : true' in out or '"reserve": true' in out, "client output: " + out)


def check_dump(a, b, framework, labelled):
    path = os.path.join(framework.tmpdir, "keys.txt")
    a.rpc("dumpwallet", path)
    check_equal(stat.S_IMODE(os.stat(path).st_mode), 0o600, "the dump is private")
    lines = open(path).read().split("\n")
    check(lines[0].startswith("# Wallet dump created by Quorvane "), "first line: " + lines[0])
    check_equal(lines[-2:], ["# End of dump", ""], "last line")
    check(any(" label=saving # addr=" + labelled in line for line in lines), "the labelled key line")
    check(any(" reserve=1 # addr=" in line for line in lines), "key-pool key lines")
    expect_rpc_error(-8, a.rpc, "dumpwallet", os.path.join(a.netdir, "wallet.dat"))
    expect_rpc_error(-8, a.rpc, "dumpwallet", os.path.join(a.datadir, "quorvane.conf"))
    b.rpc("importwallet", path)
    check_equal(b.rpc("dumpprivkey", labelled), a.rpc("dumpprivkey", labelled), "the same key after the import")
    check_equal(b.rpc("getaccount", labelled), "saving", "the label kept")


def check_encryption(node):
    address = node.rpc("getnewaddress")
    check("unlocked_until" not in node.rpc("getinfo"), "no deadline on an unencrypted wallet")
    reply = node.rpc("encryptwallet", "first secret")
    check(reply.startswith("wallet encrypted; Quorvane server stopping"), reply)
    check_equal(node.wait_for_exit(), 0, "encryptwallet ends the node")
    node.start()
    expect_rpc_error(-13, node.rpc, "dumpprivkey", address)
    check_equal(node.rpc("getinfo")["unlocked_until"], 0, "locked")
    expect_rpc_error(-14, node.rpc, "walletpassphrase", "wrong", 60)
    expect_rpc_error(-1, node.rpc, "walletpassphrase", "first secret", "60")
    expect_rpc_error(-13, node.rpc, "dumpprivkey", address)
    node.rpc("walletpassphrase", "first secret", 2)
    check(node.rpc("getinfo")["unlocked_until"] > 0, "a deadline while unlocked")
    check(node.rpc("dumpprivkey", address), "the key while unlocked")
    wait_until(lambda: node.rpc("getinfo")["unlocked_until"] == 0, "the wallet relocks on time")
    expect_rpc_error(-13, node.rpc, "dumpprivkey", address)
    node.rpc("walletpassphrasechange", "first secret", "second secret")
    expect_rpc_error(-14, node.rpc, "walletpassphrase", "first secret", 60)
    node.rpc("walletpassphrase", "second secret", 600, True)
    e = expect_rpc_error(-13, node.rpc, "signmessage", address, "m")
    check_equal(e.message, "Error: Wallet is unlocked for staking only.", "staking-only unlock")
    node.rpc("walletlock")
    check_equal(node.rpc("getinfo")["unlocked_until"], 0, "walletlock clears the deadline")
    check_equal(node.stop(), 0, "exit status")


def test(framework):
    a = framework.add_node()
    a.start()
    labelled = check_addresses(a)
    check_messages(a, labelled)
    check_multisig(a)
    check_keypool_and_reserve(a)
    b = framework.add_node()
    b.start()
    check_dump(a, b, framework, labelled)
    check_equal(b.stop(), 0, "exit status")
    check_encryption(a)


if __name__ == "__main__":
    run(test)
