#!/usr/bin/env python3
# Copyright (c) The Quorvane developers
# Distributed under the MIT software license.
"""The windowed program under a virtual display (Xvfb): it starts on the test
network on a scratch data directory, connected only to a loopback port where
nobody listens, shows its main window titled with "[testnet]", and stops over
RPC with exit status 0. The display's framebuffer is saved as a PNG next to
the program (screenshots/quorvane-qt-testnet.png) for a person to look at.
Skipped when the program or Xvfb is not there."""

import os
import shutil
import struct
import subprocess
import zlib

from framework import check, check_equal, free_port, run, wait_until

SCREEN = (1280, 900)


def xwd_to_png(xwd_path, png_path):
    """Writes the 24-bit XWD image that Xvfb keeps in its -fbdir as a PNG."""
    data = open(xwd_path, "rb").read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = header[7], header[11], header[12], header[19]
    check_equal(bits_per_pixel, 32, "framebuffer bits per pixel")
    offset = header_size + 12 * ncolors
    # Pixels are B, G, R, unused with the least significant byte first.
    red, green, blue = (2, 1, 0) if byte_order == 0 else (1, 2, 3)
    rows = bytearray()
    colours = set()
    for y in range(height):
        line = data[offset + y * bytes_per_line: offset + y * bytes_per_line + 4 * width]
        rgb = bytearray(3 * width)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[red::4], line[green::4], line[blue::4]
        colours.update(line[red::4 * 97])
        rows.append(0)
        rows += rgb

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b"")
    with open(png_path, "wb") as f:
        f.write(png)
    return len(colours)  # distinct red levels of a sample: 1 for an empty screen


def test(framework):
    qt = os.path.join(os.path.dirname(framework.quorvaned), "quorvane-qt")
    if not os.path.exists(qt) or not shutil.which("Xvfb") or not shutil.which("xwininfo"):
        print("skipped: no quorvane-qt, Xvfb or xwininfo")
        return
    fbdir = os.path.join(framework.tmpdir, "fb")
    os.makedirs(fbdir)
    display = ":%d" % (100 + free_port() % 800)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "%dx%dx24" % SCREEN, "-fbdir", fbdir, "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until(lambda: subprocess.run(["xwininfo", "-root", "-display", display], capture_output=True).returncode == 0,
                   "the virtual display")
        home = os.path.join(framework.tmpdir, "home")
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        # In the sanitizer build: the toolkit's own allocations that live to
        # the end are no finding (the GUI tests suppress them the same way), and
        # the X keyboard library hands strndup a buffer without a terminating
        # zero, which strict string checks take for an overflow.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "qt", "test", "lsan.supp")
        os.environ.update({"DISPLAY": display, "HOME": home, "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "xcb",
                           "TZ": "UTC", "LC_ALL": "C.UTF-8",
                           # No desktop bus and no OpenGL: the run needs neither.
                           "DBUS_SESSION_BUS_ADDRESS": "disabled:", "QT_XCB_GL_INTEGRATION": "none",
                           "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":strict_string_checks=0",
                           "LSAN_OPTIONS": "suppressions=%s:print_suppressions=0:fast_unwind_on_malloc=0" % suppressions})
        node = framework.add_node()
        node.command = lambda args, faketime=None: [qt] + args
        # The charity list from a loopback port where nobody listens: the test reaches nothing else.
        node.start(extra_args=["-server", "-connect=127.0.0.1:%d" % free_port(), "-splash=0",
                               "-charitylisturl=https://127.0.0.1:%d/charities.json" % free_port()])

        def window_titles():
            tree = subprocess.run(["xwininfo", "-root", "-tree", "-display", display], capture_output=True)
            return tree.stdout.decode(errors="replace")
        wait_until(lambda: "[testnet]" in window_titles(), "the main window titled [testnet]")
        check_equal(node.rpc("getinfo")["testnet"], True, "test network")

        shots = os.path.join(os.path.dirname(framework.quorvaned), "screenshots")
        os.makedirs(shots, exist_ok=True)
        png = os.path.join(shots, "quorvane-qt-testnet.png")
        wait_until(lambda: xwd_to_png(os.path.join(fbdir, "Xvfb_screen0"), png) > 8, "a drawn window")
        print("screenshot " + png)

        node.rpc("stop")
        node.wait_for_exit()
        check_equal(node.process.returncode, 0, "exit status after stop")
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    run(test)
