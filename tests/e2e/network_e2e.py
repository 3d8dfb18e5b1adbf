#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""A network game between two real programs on one machine.

Each program runs on a private Xvfb with openbox and a settings folder of
its own (XDG_CONFIG_HOME), the host with its player named Alice and the
very fast speed, the other with Bob and the slow speed (the game is played
with the host's; Bob's own stays in his settings). Alice hosts through
Game > Network Game... on a free UDP port of the loopback; Bob joins at
127.0.0.1, sees Alice's options in the dialog and agrees. Both windows then
show two wells; Bob moves his pieces; the game is played to its end on
both sides (each keeps the record of its own game in its data folder).
Screenshots of the dialogs, the game and the end are kept in OUTPUT_DIR.

At the end it prints, for each program, the CPU time it used during the
game and the bytes its connection sent, per second of the game.

Usage: network_e2e.py PATH/TO/quarrion OUTPUT_DIR [--namespaces]
With --namespaces the two programs run in two network namespaces joined by
a veth pair, two machines on one LAN, and Bob joins at Alice's address
there; it needs root and ip netns, and ends with 77 without them.
NETWORK_E2E_DISPLAYS: the display numbers to try (default 61 to 69).
Ends with 77 when a tool it needs is missing."""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Failure, missing_tool, private_desktop, wait_for, wells  # noqa: E402

WIDTH, HEIGHT = 1024, 700


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Player:
    def __init__(self, program, out, display, name, settings, prefix=(), accessible=False):
        self.out, self.display, self.name = out, display, name
        self.home = tempfile.mkdtemp(prefix="quarrion-network-")
        config = os.path.join(self.home, "config", "Quarrion")
        os.makedirs(config)
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        with open(os.path.join(config, "Quarrion.ini"), "w") as f:
            f.write(settings)
        self.data = os.path.join(self.home, "data")
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"), XDG_DATA_HOME=self.data,
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=runtime)
        for variable in ("WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "QT_SCALE_FACTOR",
                         "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"):
            self.env.pop(variable, None)
        # Read over the accessibility bus of the session, or on no bus at all.
        if accessible:
            self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        else:
            self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.log_path = os.path.join(out, f"quarrion-{name}.log")
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([*prefix, program], stdout=self.log, stderr=self.log, stdin=subprocess.DEVNULL,
                                        env=self.env)
        self.shots = 0

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=20)

    def key(self, *keys):
        for key in keys:
            self.xdo("key", "--clearmodifiers", key)
            time.sleep(0.2)

    def type(self, text):
        self.xdo("type", "--delay", "40", text)

    def shot(self, label):
        self.shots += 1
        path = os.path.join(self.out, f"{self.name}-{self.shots:02d}-{label}.png")
        subprocess.run(["import", "-display", self.display, "-window", "root", path], check=True, timeout=60,
                       env=self.env)
        return path

    def window(self, title):
        found = wait_for(f"{self.name}: the window {title!r}", 60,
                         lambda: self.xdo("search", "--onlyvisible", "--name", f"^{title}$").stdout.split())
        self.xdo("windowactivate", "--sync", found[0])
        wait_for(f"{self.name}: {title!r} to take the keys", 20,
                 lambda: self.xdo("getactivewindow").stdout.strip() == found[0])
        return found[0]

    def answer_high_scores(self, titles=(".* - New High Score", ".*High Scores")):
        """Answers the dialogs of these titles in turn (a two-player game's
        name the player, a one-player game's do not)."""
        for title in titles:
            found = wait_for(f"{self.name}: {title!r}", 30,
                             lambda: self.xdo("search", "--onlyvisible", "--name", f"^{title}$").stdout.split())
            self.shot("high-score")
            self.xdo("windowactivate", "--sync", found[0])
            self.key("Return")
            wait_for(f"{self.name}: {title!r} to close", 10,
                     lambda: not self.xdo("search", "--onlyvisible", "--name", f"^{title}$").stdout.split())

    def open_dialog(self):
        self.window("Quarrion")
        self.key("alt+g")
        time.sleep(0.5)
        self.shot("menu")
        self.key("t")  # Ne&twork Game...
        self.window("Network Game")

    def records(self):
        folder = os.path.join(self.data, "Quarrion", "games")
        return sorted(os.listdir(folder)) if os.path.isdir(folder) else []

    def setting(self, key):
        with open(os.path.join(self.env["XDG_CONFIG_HOME"], "Quarrion", "Quarrion.ini")) as f:
            found = re.search(rf"^{re.escape(key)}=(.*)$", f.read(), re.M)
        return found.group(1) if found else None

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()  # the session ends: the window closes without asking
            try:
                self.process.wait(15)
            except subprocess.TimeoutExpired:
                self.process.kill()
        self.log.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def logged(self):
        with open(self.log_path) as f:
            return f.read()


def host(player, port):
    """Opens the Network Game dialog and hosts on the port."""
    player.open_dialog()
    player.key("alt+p", "ctrl+a")
    player.type(str(port))
    player.key("alt+h")
    player.shot("hosting")


def join(player, address, port):
    """Opens the Network Game dialog and joins at the address and port. The
    dialog opens in the name box, outside the tabs: Tab reaches the tabs."""
    player.open_dialog()
    player.key("Tab", "ctrl+Tab", "alt+a", "ctrl+a")
    player.type(address)
    player.key("alt+o", "ctrl+a")
    player.type(str(port))
    player.key("alt+j")


def two_wells(player, label):
    found = []

    def check():
        found[:] = wells(player.shot(label))
        return len(found) == 2

    try:
        wait_for(f"{player.name}: two wells", 30, check, interval=0.5)
    except Failure:
        raise Failure(f"{player.name}: {len(found)} wells on the screen, not two")


class Namespaces:
    """Two network namespaces joined by a veth pair; deleted on leaving."""

    def __init__(self):
        n = os.getpid()
        self.names = (f"quarrion_win_a_{n}", f"quarrion_win_b_{n}")
        self.addresses = (f"10.232.{n % 250}.1", f"10.232.{n % 250}.2")
        veths = (f"qwa{n}", f"qwb{n}")
        self.error = None
        try:
            for ns in self.names:
                self.ip("netns", "add", ns)
            self.ip("link", "add", veths[0], "type", "veth", "peer", "name", veths[1])
            for ns, veth, address in zip(self.names, veths, self.addresses):
                self.ip("link", "set", veth, "netns", ns)
                self.ip("-n", ns, "addr", "add", f"{address}/30", "dev", veth)
                self.ip("-n", ns, "link", "set", veth, "up")
                self.ip("-n", ns, "link", "set", "lo", "up")
        except subprocess.CalledProcessError as error:
            self.error = (error.stderr or "").strip() or str(error)

    @staticmethod
    def ip(*args):
        subprocess.run(["ip", *args], check=True, capture_output=True, text=True, timeout=20)

    def prefix(self, side):
        return ("ip", "netns", "exec", self.names[side])

    def delete(self):
        for ns in self.names:
            subprocess.run(["ip", "netns", "del", ns], capture_output=True, timeout=20)


def main():
    arguments = [a for a in sys.argv[1:] if a != "--namespaces"]
    across = "--namespaces" in sys.argv[1:]
    if len(arguments) != 2:
        print(__doc__)
        return 2
    program, out = os.path.abspath(arguments[0]), os.path.abspath(arguments[1])
    if across and (os.geteuid() != 0 or not shutil.which("ip")):
        print("skipped: network namespaces need root and ip")
        return 77
    tool = missing_tool(("Xvfb", "openbox", "xdotool", "wmctrl", "import", "convert", "xdpyinfo"))
    if tool:
        print(f"skipped: {tool} is not installed")
        return 77
    os.makedirs(out, exist_ok=True)
    first, last = (int(n) for n in os.environ.get("NETWORK_E2E_DISPLAYS", "61-69").split("-"))
    numbers = range(first, last + 1)
    port = free_udp_port()
    namespaces = Namespaces() if across else None
    if namespaces and namespaces.error:
        namespaces.delete()
        print(f"skipped: cannot make network namespaces: {namespaces.error}")
        return 77
    try:
        return play(program, out, numbers, port, namespaces)
    finally:
        if namespaces:
            namespaces.delete()


def play(program, out, numbers, port, namespaces):
    host_address = namespaces.addresses[0] if namespaces else "127.0.0.1"
    host_prefix = namespaces.prefix(0) if namespaces else ()
    guest_prefix = namespaces.prefix(1) if namespaces else ()
    with private_desktop(numbers, WIDTH, HEIGHT) as host_display, \
            private_desktop(numbers, WIDTH, HEIGHT) as guest_display:
        alice = Player(program, out, host_display, "alice",
                       "[Players]\nName 1=Alice\n[Settings]\nSpeed=3\n", host_prefix)
        bob = Player(program, out, guest_display, "bob", "[Players]\nName 1=Bob\n[Settings]\nSpeed=0\n", guest_prefix)
        try:
            host(alice, port)
            join(bob, host_address, port)
            time.sleep(1.5)
            bob.shot("offered")
            bob.key("Return")  # Play

            two_wells(alice, "game")
            two_wells(bob, "game")
            started = time.monotonic()
            cpu_before = {p.name: cpu_seconds(p.process.pid) for p in (alice, bob)}
            bob.window("Quarrion")
            # Bob steers a little; Alice's pieces just fall.
            for key in ("Left", "Left", "Up", "Right", "Right", "Right", "space"):
                bob.key(key)
            alice.shot("playing")
            bob.shot("playing")
            # Each side keeps its own game's record when its game is over,
            # played with Alice's very fast speed.
            wait_for("both games to end", 180, lambda: alice.records() and bob.records(), interval=1)
            # Each is offered its own high score table (an empty one takes
            # every score): the name, then the table.
            for p in (alice, bob):
                p.answer_high_scores()
            time.sleep(1.0)
            seconds = time.monotonic() - started
            cpu = {p.name: cpu_seconds(p.process.pid) - cpu_before[p.name] for p in (alice, bob)}
            alice.shot("end")
            bob.shot("end")
        except Failure as failure:
            print(f"FAILED: {failure}")
            alice.shot("failure")
            bob.shot("failure")
            alice.stop()
            bob.stop()
            for p in (alice, bob):
                print(f"--- {p.name}'s log ---\n{p.logged()}")
            return 1
        for p in (alice, bob):
            if p.process.poll() is None:
                p.process.terminate()
                p.process.wait(15)
        bob_speed = bob.setting("Speed")
        alice.stop()
        bob.stop()
    status = 0
    if bob_speed != "0":
        print(f"FAILED: Bob's own speed became {bob_speed!r}")
        status = 1
    for p in (alice, bob):
        log = p.logged()
        sent = re.search(r"network game with (\S+): (\d+) bytes sent, (\d+) received; (\d+) datagrams of (\d+)",
                         log)
        if not sent:
            print(f"FAILED: {p.name} did not report its network game:\n{log}")
            status = 1
            continue
        # 28 bytes of IPv4 and UDP headers for each datagram.
        wire = int(sent.group(5)) + 28 * int(sent.group(4))
        print(f"{p.name}: played against {sent.group(1)}; CPU {cpu[p.name]:.2f} s in {seconds:.1f} s "
              f"({100 * cpu[p.name] / seconds:.1f} %); sent {int(sent.group(2))} bytes "
              f"({int(sent.group(2)) / seconds:.0f} bytes/s) in messages, received {int(sent.group(3))}; "
              f"on the wire {int(sent.group(4))} datagrams, {wire} bytes with UDP and IP headers "
              f"({wire / seconds:.0f} bytes/s)")
        if "has left" in log or "cannot take" in log:
            print(f"FAILED: {p.name}'s connection ended badly:\n{log}")
            status = 1
    if status == 0:
        print("network game played to its end on both sides")
    return status


if __name__ == "__main__":
    sys.exit(main())
