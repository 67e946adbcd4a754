#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Authorization of the RPC server and the command-line client: right, wrong
and missing credentials, a password equal to the user name, server errors as
exit status, and TLS with a certificate made here."""

import json
import os
import socket
import ssl
import subprocess

from framework import RPC_USER, check, check_equal, run, wait_until

AUTH_FAILED = "error: incorrect rpcuser or rpcpassword (authorization failed)"


def check_client(node):
    status, out, err = node.cli("getblockcount")
    check_equal((status, out, err), (0, "0\n", ""), "client result on stdout")
    status, out, _ = node.cli("getblockhash", 0)
    check_equal(status, 0, "getblockhash status")
    check_equal(len(out.strip()), 64, "a hash printed without quotes")
    status, out, _ = node.cli("getinfo")
    check_equal(status, 0, "getinfo status")
    check(json.loads(out)["testnet"] is True, "an object printed as JSON")

    # A server error: its code as the exit status (modulo 256, as a process
    # status is), the error object on stderr.
    status, out, err = node.cli("nosuchmethod")
    check_equal((status, out), (32601 % 256, ""), "unknown method")
    check_equal(err, 'error: {"code":-32601,"message":"Method not found"}\n', "unknown method text")
    status, _, err = node.cli("getblockhash", 1000000)
    check_equal((status, err), (1, 'error: {"code":-1,"message":"Block number out of range."}\n'), "height out of range")

    # Client-side failures end with status 87.
    status, _, err = node.cli("getblockhash", "abc")
    check_equal((status, err), (87, "error: Error parsing JSON:abc\n"), "conversion failure")


def check_credentials(node):
    wrong = [a for a in node.base_args() if not a.startswith("-rpcpassword=")] + ["-rpcpassword=wrong"]
    status, _, err = node.run_to_end(wrong + ["getblockcount"])
    check_equal((status, err.strip()), (87, AUTH_FAILED), "wrong password")

    none = [a for a in node.base_args() if not a.startswith(("-rpcpassword=", "-rpcuser="))]
    status, _, err = node.run_to_end(none + ["getblockcount"])
    check_equal(status, 87, "no credentials")
    check_equal(err, "error: You must set rpcpassword=<password> in the configuration file:\n%s\n"
                     "If the file does not exist, create it with owner-readable-only file permissions.\n"
                % os.path.join(node.datadir, "quorvane.conf"), "no credentials text")

    for auth in [(RPC_USER, "wrong"), (None, None), ("", "")]:
        status, _ = node.post('{"method":"getblockcount","params":[],"id":1}', auth=auth)
        check_equal(status, 401, "HTTP status for %r" % (auth,))

    closed = [a for a in node.base_args() if not a.startswith("-rpcport=")] + ["-rpcport=1"]
    status, _, err = node.run_to_end(closed + ["getblockcount"])
    check_equal((status, err), (87, "error: couldn't connect to server\n"), "nothing listening")


def check_password_equal_to_user(framework):
    node = framework.add_node()
    args = [a for a in node.node_args() if not a.startswith("-rpcpassword=")] + ["-rpcpassword=" + RPC_USER]
    node.start(replace_args=args, wait_for_rpc=False)
    # The RPC server refuses to serve; the node stops cleanly and says it failed.
    check_equal(node.wait_for_exit(), 1, "exit status after the refusal")
    err = node.stderr_text()
    check("you must set a rpcpassword in the configuration file" in err, "refusal message: " + err)
    check("The username and password MUST NOT be the same." in err, "refusal names the rule")
    suggested = [line for line in err.splitlines() if line.startswith("rpcpassword=")]
    check_equal(len(suggested), 1, "one suggested password")
    check(suggested[0] not in node.debug_log(), "the suggested password stays out of debug.log")
    check(node.debug_log().rstrip().endswith("Quorvane exited"), "orderly stop")


def make_certificate(directory):
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost",
                    "-keyout", os.path.join(directory, "server.pem"), "-out", os.path.join(directory, "server.cert")],
                   check=True, capture_output=True)


def check_tls(framework):
    node = framework.add_node()
    os.makedirs(node.netdir)
    make_certificate(node.netdir)
    node.start(extra_args=["-rpcssl"], wait_for_rpc=False)
    tls = ["-rpcssl"]

    def answers():
        check(node.running(), "TLS node exited: " + node.stderr_text())
        return node.cli("getblockcount", extra_args=tls)[0] == 0
    wait_until(answers, "RPC over TLS")
    check_equal(node.cli("getblockcount", extra_args=tls), (0, "0\n", ""), "client over TLS")

    # The server speaks only TLS: a plain client gets no HTTP reply.
    status, _, err = node.cli("getblockcount")
    check_equal(status, 87, "plain client against a TLS server")

    context = ssl.create_default_context()
    context.check_hostname = False
    context.verify_mode = ssl.CERT_NONE
    with socket.create_connection(("127.0.0.1", node.rpc_port), timeout=30) as raw:
        with context.wrap_socket(raw) as conn:
            check(conn.getpeercert(binary_form=True) is not None, "server presents the certificate")
    check_equal(node.cli("stop", extra_args=tls)[0], 0, "stop over TLS")
    check_equal(node.wait_for_exit(), 0, "TLS node exit status")


def test(framework):
    node = framework.add_node().start()
    check_client(node)
    check_credentials(node)
    check_equal(node.stop(), 0, "exit status")
    check_password_equal_to_user(framework)
    check_tls(framework)


if __name__ == "__main__":
    run(test)
