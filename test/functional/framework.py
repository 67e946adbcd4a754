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
import random
import re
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
# A -loadblock run (load_blocks) imports a whole fixture chain.
LOAD_BLOCKS_TIMEOUT = 400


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


# Ports this script has handed out; none is handed out twice.
_ports_given = set()
# The lowest port free_port hands out.
LOWEST_TEST_PORT = 10000


def ephemeral_ports():
    """The kernel's range of local ports for outgoing connections."""
    try:
        with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
            low, high = (int(word) for word in f.read().split())
            return low, high
    except (OSError, ValueError):
        return 32768, 60999


def free_port():
    """A loopback port nothing is bound to now and that this script has not
    handed out before. It is taken below the kernel's ephemeral range, from
    which every outgoing connection on the machine draws its local port, so
    only another listener can take it before the node binds it; a node that
    finds its port taken is restarted on fresh ones (Node.start)."""
    low = LOWEST_TEST_PORT
    high = ephemeral_ports()[0] - 1
    for _ in range(1000):
        port = random.randint(low, high) if high - low >= 1000 else 0
        with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
            # As the node binds: a connection of an earlier test that is still
            # in TIME_WAIT does not hold the port.
            s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            try:
                s.bind(("127.0.0.1", port))
            except OSError:
                continue
            port = s.getsockname()[1]
        if port not in _ports_given:
            _ports_given.add(port)
            return port
    raise TestFailure("no free loopback port")


def allow_database_failure_leaks():
    """Tells the sanitizer of the nodes started from now on that the database
    library keeps some of its allocations when its writes or its recovery fail
    (lsan_db_failures.supp)."""
    suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan_db_failures.supp")
    os.environ["LSAN_OPTIONS"] = os.environ.get("LSAN_OPTIONS", "") + ":suppressions=%s:print_suppressions=0" % suppressions


def preload_full_disk(flag, paths):
    """Makes the nodes started from now on fail their writes into files below
    paths with ENOSPC while the file flag exists, as a full volume would (the
    preloaded library src/test/full_disk_preload.cpp)."""
    allow_database_failure_leaks()
    os.environ["LD_PRELOAD"] = os.environ["QUORVANE_FULL_DISK_PRELOAD"]
    # The library is preloaded ahead of the sanitizer runtime.
    os.environ["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
    os.environ["QUORVANE_FULL_DISK_FLAG"] = flag
    os.environ["QUORVANE_FULL_DISK_PATHS"] = ":".join(paths)


def expect_rpc_error(code, fn, *args):
    """Calls fn(*args) and checks that it raises RPCError with code; returns it."""
    try:
        fn(*args)
    except RPCError as e:
        check_equal(e.code, code, "error code of %r" % (args,))
        return e
    raise TestFailure("no error for %r" % (args,))


# What a sanitizer writes to standard error when it finds a fault (the
# sanitizer builds run the functional tests too); any of it fails the test.
SANITIZER_REPORT = re.compile(r"(ERROR|WARNING): [A-Za-z]+Sanitizer|runtime error:")

# Starts of one node that may each find a port taken before the node fails.
BIND_ATTEMPTS = 5


class PortTaken(Exception):
    """The node could not bind one of its own ports: another process holds it."""

    def __init__(self, ports):
        super().__init__("ports taken: %r" % sorted(ports))
        self.ports = ports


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
        # Standard error of runs to the end that hold a sanitizer report.
        self.sanitizer_reports = []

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
        """Starts the node; with wait_for_rpc, returns once RPC answers. When the
        node finds its P2P or RPC port taken, it is stopped and started again on
        a fresh port (without wait_for_rpc the caller sees the failure)."""
        check(self.process is None or self.process.poll() is not None, "node %d already running" % self.index)
        args = list(replace_args) if replace_args is not None else self.node_args() + list(extra_args)
        for attempt in range(BIND_ATTEMPTS):
            marks = self.output_marks()
            self.process = subprocess.Popen(self.command(args, faketime), stdout=open(self.stdout_path, "ab"),
                                            stderr=open(self.stderr_path, "ab"), env=self.environment(faketime))
            if not wait_for_rpc:
                return self
            try:
                self.wait_for_rpc(marks=marks)
                return self
            except PortTaken as taken:
                self.ensure_stopped()
                if attempt + 1 == BIND_ATTEMPTS:
                    raise TestFailure("node %d: %s on every attempt" % (self.index, taken))
                args = self.move_ports(args, taken.ports)
        return self

    def run_to_end(self, args, timeout=DEFAULT_TIMEOUT, faketime=None, retry_bind=True):
        """Runs quorvaned with args to its end: (exit status, stdout, stderr).
        A run that found this node's P2P or RPC port taken is run again on a
        fresh port, unless retry_bind is false (a test that takes it itself)."""
        args = list(args)
        for attempt in range(BIND_ATTEMPTS):
            marks = self.output_marks()
            done = subprocess.run(self.command(args, faketime), capture_output=True, timeout=timeout,
                                  env=self.environment(faketime))
            out, err = done.stdout.decode(errors="replace"), done.stderr.decode(errors="replace")
            if SANITIZER_REPORT.search(err):
                self.sanitizer_reports.append(err)
            taken = self.taken_ports(out + err + self.output_since(marks)) if retry_bind else set()
            if not taken or attempt + 1 == BIND_ATTEMPTS:
                return done.returncode, out, err
            args = self.move_ports(args, taken)

    def load_blocks(self, *paths):
        """Imports block files by a -loadblock run, which must end with status 0.
        Its deadline is long: an import under a sanitizer on a busy machine takes
        minutes, and CTest's own time-out still ends a run that hangs."""
        status, _, err = self.run_to_end(self.node_args() + ["-loadblock=" + path for path in paths],
                                         timeout=LOAD_BLOCKS_TIMEOUT)
        check_equal(status, 0, "-loadblock run ends with 0: " + err)

    # -- ports ---------------------------------------------------------------

    def taken_ports(self, text):
        """This node's ports that text (its log or output) says it could not bind
        because another process holds them."""
        taken = set()
        if "Unable to bind to 127.0.0.1:%d on this computer" % self.p2p_port in text:
            taken.add(self.p2p_port)
        if "ThreadRPCServer cannot listen on 127.0.0.1 port %d: bind: " % self.rpc_port in text:
            taken.add(self.rpc_port)
        return taken

    def move_ports(self, args, taken):
        """Gives the node a fresh port for each taken one; returns args with the
        port options rewritten."""
        rewrite = {}
        if self.p2p_port in taken:
            port = free_port()
            rewrite["-port=%d" % self.p2p_port] = "-port=%d" % port
            self.p2p_port = port
        if self.rpc_port in taken:
            port = free_port()
            rewrite["-rpcport=%d" % self.rpc_port] = "-rpcport=%d" % port
            self.rpc_port = port
        return [rewrite.get(arg, arg) for arg in args]

    def output_marks(self):
        """Where the log and the output files end now (see output_since)."""
        return {path: (os.path.getsize(path) if os.path.isfile(path) else 0)
                for path in (self.debug_log_path(), self.stdout_path, self.stderr_path)}

    def output_since(self, marks):
        """What the log and the output files gained after marks."""
        text = ""
        for path, offset in marks.items():
            try:
                with open(path, "rb") as f:
                    if os.fstat(f.fileno()).st_size < offset:
                        offset = 0  # shrunk at start-up
                    f.seek(offset)
                    text += f.read().decode(errors="replace")
            except OSError:
                pass  # not there, or not a file (a test may put a folder there)
        return text

    def cli(self, *words, extra_args=()):
        """The command-line client mode: (exit status, stdout, stderr)."""
        return self.run_to_end(self.base_args() + list(extra_args) + [str(w) for w in words])

    def wait_for_rpc(self, timeout=DEFAULT_TIMEOUT, marks=None):
        """Waits until the node answers RPC. With marks (output_marks before the
        start), raises PortTaken once the output after them shows that a port of
        the node was taken."""
        def answers():
            exited = self.process.poll() is not None
            if marks is not None:
                taken = self.taken_ports(self.output_since(marks))
                if taken:
                    raise PortTaken(taken)
            if exited:
                raise TestFailure("node %d exited with %d during start-up: %s"
                                  % (self.index, self.process.returncode, self.stderr_text()[-2000:]))
            try:
                # Short: until the node listens, another process may hold the
                # port and never answer.
                status, text = self.post(json.dumps({"method": "getblockcount", "params": [], "id": 1}),
                                         timeout=10)
            except (ConnectionError, OSError, http.client.HTTPException):
                return False
            if status == 401 and not text:
                return False  # another node's server on a port ours has not bound
            try:
                reply = json.loads(text)
            except ValueError:
                return False  # not a node's answer
            if reply.get("error") is not None:
                raise RPCError(reply["error"])
            return True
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

    def sanitizer_reports(self):
        """The sanitizer reports of every process the nodes ran, as text."""
        reports = []
        for node in self.nodes:
            for text in [node.stderr_text()] + node.sanitizer_reports:
                match = SANITIZER_REPORT.search(text)
                if match:
                    reports.append("node %d: %s" % (node.index, text[max(0, match.start() - 200):][:6000]))
        return reports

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
        for node in framework.nodes:
            node.ensure_stopped()
        reports = framework.sanitizer_reports()
        for report in reports:
            print("sanitizer report from " + report, file=sys.stderr)
        ok = ok and not reports
        framework.cleanup(keep=not ok)
    print("passed" if ok else "FAILED")
    sys.exit(0 if ok else 1)
