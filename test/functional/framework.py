# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""Runs real quorvaned processes on loopback for end-to-end tests.

Each test script calls run(test) with a function taking a Framework. The
framework gives every node its own data directory and free RPC and P2P ports
on 127.0.0.1, talks JSON-RPC to it over HTTP and, whatever happens, stops every
process it started before the script ends. Waits are on conditions with a
deadline, never fixed sleeps.
"""

import argparse
import base64
import http.client
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback

RPC_USER = "functionaltest"
# Short timeouts keep a hung node from holding the whole test run.
DEFAULT_TIMEOUT = 60


class RPCError(Exception):
    """An error object in a JSON-RPC reply."""

    def __init__(self, error):
        super().__init__("%s: %s" % (error.get("code"), error.get("message")))
        self.code = error.get("code")
        self.message = error.get("message")


class TestFailure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise TestFailure(what)


def check_equal(actual, expected, what=""):
    if actual != expected:
        raise TestFailure("%s: expected %r, got %r" % (what, expected, actual))


def wait_until(predicate, what, timeout=DEFAULT_TIMEOUT, interval=0.05):
    """Polls predicate until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TestFailure("timed out waiting for " + what)
        time.sleep(interval)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def expect_rpc_error(code, fn, *args):
    """Calls fn(*args) and checks that it raises RPCError with code; returns it."""
    try:
        fn(*args)
    except RPCError as e:
        check_equal(e.code, code, "error code of %r" % (args,))
        return e
    raise TestFailure("no error for %r" % (args,))


class Node:
    """One quorvaned process on its own data directory (test network)."""

    def __init__(self, framework, index):
        self.framework = framework
        self.index = index
        self.datadir = os.path.join(framework.tmpdir, "node%d" % index)
        self.netdir = os.path.join(self.datadir, "testnet")
        os.makedirs(self.datadir)
        self.rpc_port = free_port()
        self.p2p_port = free_port()
        self.rpc_password = base64.b16encode(os.urandom(16)).decode()
        self.process = None
        self.stderr_path = os.path.join(self.datadir, "stderr.txt")
        self.stdout_path = os.path.join(self.datadir, "stdout.txt")

    # -- process -------------------------------------------------------------

    def base_args(self):
        return ["-datadir=" + self.datadir, "-testnet", "-rpcuser=" + RPC_USER,
                "-rpcpassword=" + self.rpc_password, "-rpcport=%d" % self.rpc_port,
                "-rpcconnect=127.0.0.1"]

    def node_args(self):
        return self.base_args() + ["-port=%d" % self.p2p_port, "-bind=127.0.0.1", "-dnsseed=0",
                                   "-discover=0", "-upnp=0", "-irc=0", "-listen=1"]

    def command(self, args, faketime=None):
        cmd = [self.framework.quorvaned] + args
        if faketime is not None:
            cmd = ["faketime", "-f", faketime] + cmd
        return cmd

    def environment(self, faketime):
        env = dict(os.environ)
        if faketime is not None:
            # libfaketime is preloaded ahead of the sanitizer runtime.
            env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        return env

    def start(self, extra_args=(), wait_for_rpc=True, faketime=None, replace_args=None):
        """Starts the node; with wait_for_rpc, returns once RPC answers."""
        check(self.process is None or self.process.poll() is not None, "node %d already running" % self.index)
        args = list(replace_args) if replace_args is not None else self.node_args() + list(extra_args)
        self.process = subprocess.Popen(self.command(args, faketime), stdout=open(self.stdout_path, "ab"),
                                        stderr=open(self.stderr_path, "ab"), env=self.environment(faketime))
        if wait_for_rpc:
            self.wait_for_rpc()
        return self

    def run_to_end(self, args, timeout=DEFAULT_TIMEOUT, faketime=None):
        """Runs quorvaned with args to its end: (exit status, stdout, stderr)."""
        done = subprocess.run(self.command(list(args), faketime), capture_output=True, timeout=timeout,
                              env=self.environment(faketime))
        return done.returncode, done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace")

    def load_blocks(self, *paths):
        """Imports block files by a -loadblock run, which must end with status 0."""
        status, _, err = self.run_to_end(self.node_args() + ["-loadblock=" + path for path in paths])
        check_equal(status, 0, "-loadblock run ends with 0: " + err)

    def cli(self, *words, extra_args=()):
        """The command-line client mode: (exit status, stdout, stderr)."""
        return self.run_to_end(self.base_args() + list(extra_args) + [str(w) for w in words])

    def wait_for_rpc(self, timeout=DEFAULT_TIMEOUT):
        def answers():
            if self.process.poll() is not None:
                raise TestFailure("node %d exited with %d during start-up: %s"
                                  % (self.index, self.process.returncode, self.stderr_text()[-2000:]))
            try:
                self.rpc("getblockcount")
                return True
            except (ConnectionError, OSError, http.client.HTTPException):
                return False
        wait_until(answers, "RPC of node %d" % self.index, timeout)

    def wait_for_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure("node %d did not exit" % self.index)

    def stop(self, timeout=DEFAULT_TIMEOUT):
        """Stops the node over RPC and returns its exit status."""
        self.rpc("stop")
        return self.wait_for_exit(timeout)

    def signal(self, signum):
        self.process.send_signal(signum)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def ensure_stopped(self):
        """SIGTERM, then SIGKILL when the node does not end in time."""
        if not self.running():
            return
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    # -- files ---------------------------------------------------------------

    def debug_log_path(self):
        return os.path.join(self.netdir, "debug.log")

    def debug_log(self):
        try:
            with open(self.debug_log_path(), errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def stderr_text(self):
        try:
            with open(self.stderr_path, errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def pid_file(self):
        return os.path.join(self.netdir, "quorvaned.pid")

    # -- JSON-RPC ------------------------------------------------------------

    def post(self, body, auth=None, timeout=DEFAULT_TIMEOUT):
        """Posts body with Basic authorization (user, password), by default this
        node's; returns (HTTP status, body text)."""
        user, password = auth if auth is not None else (RPC_USER, self.rpc_password)
        headers = {"Content-Type": "application/json"}
        if user is not None:
            token = base64.b64encode(("%s:%s" % (user, password)).encode()).decode()
            headers["Authorization"] = "Basic " + token
        conn = http.client.HTTPConnection("127.0.0.1", self.rpc_port, timeout=timeout)
        try:
            conn.request("POST", "/", body=body, headers=headers)
            response = conn.getresponse()
            return response.status, response.read().decode(errors="replace")
        finally:
            conn.close()

    def rpc(self, method, *params):
        """Calls method and returns its result; raises RPCError for an error reply."""
        status, text = self.post(json.dumps({"method": method, "params": list(params), "id": 1}))
        if not text:
            raise TestFailure("HTTP %d with an empty body for %s" % (status, method))
        reply = json.loads(text)
        if reply.get("error") is not None:
            raise RPCError(reply["error"])
        return reply["result"]


class Framework:
    def __init__(self, options):
        self.quorvaned = os.path.abspath(options.quorvaned)
        self.fixtures = os.path.abspath(options.fixtures) if options.fixtures else None
        self.tmpdir = tempfile.mkdtemp(prefix="quorvane_functional_")
        self.nodes = []

    def add_node(self):
        node = Node(self, len(self.nodes))
        self.nodes.append(node)
        return node

    def fixture(self, name):
        check(self.fixtures is not None, "no --fixtures directory given")
        return os.path.join(self.fixtures, name)

    def cleanup(self, keep):
        for node in self.nodes:
            node.ensure_stopped()
        if keep:
            print("data directories kept in " + self.tmpdir, file=sys.stderr)
            for node in self.nodes:
                print("---- node %d debug.log (tail)\n%s" % (node.index, node.debug_log()[-4000:]), file=sys.stderr)
                print("---- node %d stderr\n%s" % (node.index, node.stderr_text()[-2000:]), file=sys.stderr)
        else:
            shutil.rmtree(self.tmpdir, ignore_errors=True)


def run(test):
    parser = argparse.ArgumentParser()
    parser.add_argument("--quorvaned", default=os.environ.get("QUORVANED", "build/quorvaned"))
    parser.add_argument("--fixtures", default=os.environ.get("QUORVANE_FIXTURES"))
    options = parser.parse_args()
    framework = Framework(options)
    ok = False
    try:
        test(framework)
        ok = True
    except Exception:
        traceback.print_exc()
    finally:
        framework.cleanup(keep=not ok)
    print("passed" if ok else "FAILED")
    sys.exit(0 if ok else 1)
