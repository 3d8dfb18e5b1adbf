# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""Smoke test of the real program as a native Wayland client: weston's
headless back end on a socket of its own, the game with
QT_QPA_PLATFORM=wayland, read and driven over the accessibility bus.

It checks that the window comes up (on the accessibility bus and in weston's
scene graph), that a demo started from the Help menu runs instead of sitting
in the pause the game takes when its window is inactive, that the wells move
on weston's screenshots, and that Game > Exit with the question answered ends
the program with status 0, leaving the instance lock free and no temporary
files behind.

What weston's headless back end cannot do (weston 10): it has no input
devices, so it announces no wl_seat at all. No client ever gets
wl_keyboard.enter, and desktop-shell never sets the "activated" state on a
toplevel, because it activates windows per seat. The program therefore sees
its window neither activated nor deactivated, and no key can be typed: the
test drives the menus through the accessibility bus instead of the keyboard.
Screenshots need the pixman renderer (--use-pixman; with the default no-op
renderer weston-screenshooter waits forever) and --debug, which lets any
client use weston's screenshooter.

With --seat the same runs under weston's X11 back end on a private Xvfb
instead: that back end has a seat with a keyboard, so the window gets
wl_keyboard.enter and the "activated" state, and the demo is started by keys
typed into weston (Alt+H, D) rather than over the accessibility bus. This
checks the game when it has the keyboard focus.

Usage (with Debian's python3, which has the accessibility bindings):
    wayland_smoke.py [--seat] PATH/TO/quarrion OUTPUT_DIR
The script runs itself again under dbus-run-session with a runtime folder of
its own: the accessibility bus puts its socket there, and two runs at once
(with and without --seat) would otherwise take each other's.
Ends with status 77 (skipped) when weston, its back end, Qt's Wayland
plugin, Xvfb (for --seat) or the accessibility bindings are missing."""

import fcntl
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Failure, changed, wait_for, wells  # noqa: E402

SKIPPED = 77


class Skip(Exception):
    pass


def log(text, started=time.monotonic()):
    print(f"[wayland {time.monotonic() - started:5.1f}s] {text}", flush=True)


def expect(condition, what):
    if not condition:
        raise Failure(what)


def find_in(app, role, name, showing):
    """The first node of `role` named `name` below app, or None."""
    import pyatspi
    stack = [(app, 0)]
    while stack:
        node, depth = stack.pop()
        if node is None or depth > 25:
            continue
        try:
            if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
                continue
            if node.getRoleName() == role and node.name == name:
                return node
            stack.extend((node.getChildAtIndex(i), depth + 1) for i in reversed(range(node.childCount)))
        except Exception:
            continue
    return None


def find_app():
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quarrion":
            return app
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "toggle"):
            action.doAction(i)
            return
    raise Failure(f"'{node.name}' cannot be pressed")


def press_exit():
    """Game > Exit. Qt answers the accessibility call only once the action has
    returned, that is after the question box it opens has been answered; so
    this runs in a process of its own while the test answers the box."""
    app = find_app()
    item = app and find_in(app, "menu item", "Exit", showing=False)
    if item:
        try:
            press(item)
        except Exception:
            pass  # the program may end before it replies
    return 0


class Weston:
    """weston on a private runtime folder: the headless back end, or with
    seat=True the X11 back end on a private Xvfb (which has a keyboard)."""

    def __init__(self, work, out, seat=False):
        self.runtime = os.path.join(work, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        self.socket = f"quarrion-smoke-{os.getpid()}"
        self.out = out
        self.log_path = os.path.join(out, "weston.log")
        self.shots = os.path.join(work, "shots")
        os.makedirs(self.shots)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=self.socket)
        self.env.pop("DISPLAY", None)  # nothing may fall back to X
        self.xvfb = None
        self.x_env = None
        self.process = None
        try:
            self.start(seat)
        except BaseException:
            self.close()  # what started before the failure goes with it
            raise

    def start(self, seat):
        backend = "headless-backend.so"
        if seat:
            backend = "x11-backend.so"
            self.start_xvfb()
        command = ["weston", f"--backend={backend}", "--use-pixman", f"--socket={self.socket}",
                   "--width=1024", "--height=768", "--idle-time=0", "--debug", f"--log={self.log_path}"]
        self.process = subprocess.Popen(command, env=self.x_env or self.env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        socket = os.path.join(self.runtime, self.socket)
        try:
            wait_for("weston's socket", 15, lambda: os.path.exists(socket) or self.process.poll() is not None)
        except Failure:
            raise Failure(f"weston made no socket within 15 s (see {self.log_path})")
        if self.process.poll() is not None:
            text = open(self.log_path, errors="replace").read()
            if backend in text and ("Failed to load" in text or "cannot open" in text):
                raise Skip(f"weston has no {backend}")
            raise Failure(f"weston ended with status {self.process.returncode} (see {self.log_path})")
        if seat:
            # weston's seat follows the X focus of its own window.
            # (xdotool's search does not find it; xwininfo lists it.)
            def window():
                for line in self.x(["xwininfo", "-root", "-children"]).splitlines():
                    if '"Weston Compositor' in line:
                        return line.split()[0]
                return None
            self.x(["xdotool", "windowfocus", "--sync", wait_for("weston's X window", 10, window)])

    def start_xvfb(self):
        if not all(shutil.which(tool) for tool in ("Xvfb", "xdotool", "xwininfo", "xdpyinfo")):
            raise Skip("Xvfb, xdotool or x11-utils is not installed (scripts/install-deps installs them)")
        for n in range(50, 70):
            if os.path.exists(f"/tmp/.X{n}-lock"):
                continue
            xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.x_env = dict(self.env, DISPLAY=f":{n}")
            try:
                wait_for("Xvfb", 10, lambda: xvfb.poll() is not None or subprocess.run(
                    ["xdpyinfo"], env=self.x_env, capture_output=True).returncode == 0)
            except Failure:
                pass
            if xvfb.poll() is None and subprocess.run(["xdpyinfo"], env=self.x_env, capture_output=True).returncode == 0:
                self.xvfb = xvfb
                return
            xvfb.kill()
            xvfb.wait()
        raise Failure("no free display for Xvfb")

    def x(self, command):
        return subprocess.run(command, env=self.x_env, capture_output=True, text=True, timeout=20).stdout

    def keys(self, *keys):
        # Each key is held for a moment, as a hand does: weston takes a
        # menu's popup grab only with the serial of the latest key event,
        # and a release sent at once after the press can overtake the
        # popup the press opens, which then closes at once.
        for key in keys:
            self.x(["xdotool", "keydown", key])
            time.sleep(0.15)
            self.x(["xdotool", "keyup", key])
            time.sleep(0.3)

    def scene_graph(self):
        result = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True, text=True,
                                timeout=10)
        return result.stdout

    def shot(self, name):
        for old in glob.glob(os.path.join(self.shots, "*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=self.shots, capture_output=True, timeout=20,
                       check=True)
        taken = glob.glob(os.path.join(self.shots, "*.png"))
        expect(len(taken) == 1, "weston-screenshooter wrote no picture")
        path = os.path.join(self.out, name)
        shutil.move(taken[0], path)
        return path

    def close(self):
        for process in (self.process, self.xvfb):
            if not process or process.poll() is not None:
                continue
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def wayland_facts(path):
    """What the program's Wayland log (WAYLAND_DEBUG=client) says about the
    seat and the keyboard focus."""
    seat, keyboard_enters = False, 0
    with open(path, errors="replace") as f:
        for line in f:
            if '"wl_seat"' in line and ".global(" in line:
                seat = True
            elif "wl_keyboard@" in line and ".enter(" in line:
                keyboard_enters += 1
    return seat, keyboard_enters


def run(program, out, seat):
    if not shutil.which("weston") or not shutil.which("weston-screenshooter") or not shutil.which("weston-debug"):
        raise Skip("weston is not installed (scripts/install-deps installs it)")
    try:
        import pyatspi
    except ImportError:
        raise Skip("the accessibility bindings (python3-pyatspi) are not installed")
    os.makedirs(out, exist_ok=True)
    for old in glob.glob(os.path.join(out, "*")):
        os.remove(old)
    work = tempfile.mkdtemp(prefix="quarrion-wayland.")
    weston = game = exiting = None
    try:
        weston = Weston(work, out, seat)
        log(f"weston runs {'on Xvfb, with a seat' if seat else 'headless'} on the socket {weston.socket}")
        config = os.path.join(work, "config", "Quarrion")
        os.makedirs(config)
        # A returning player with a normal (not maximized) window and sound off.
        with open(os.path.join(config, "Quarrion.ini"), "w") as f:
            f.write("[Main%20Form]\nMax=False\nLeft=1500\nTop=1200\nWidth=10500\nHeight=7800\n"
                    "[Settings]\nSound=False\n")
        pyatspi.Registry.getDesktop(0)  # the accessibility bus runs before the program joins it

        game_log = os.path.join(out, "quarrion.log")
        env = dict(weston.env, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   WAYLAND_DEBUG="client", XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"))
        with open(game_log, "w") as f:
            game = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=f, stderr=f)

        def on_bus():
            if game.poll() is not None:
                text = open(game_log, errors="replace").read()
                if 'platform plugin "wayland"' in text:
                    raise Skip("Qt's Wayland platform plugin (qt6-wayland) is not installed")
                raise Failure(f"the program ended with status {game.returncode} before showing its window")
            app = find_app()
            return app and find_in(app, "frame", "Quarrion", showing=True)
        frame = wait_for("the game's window on the accessibility bus", 20, on_bus)
        app = find_app()
        wait_for("the game's window in weston's scene graph", 10,
                 lambda: "top-level window 'Quarrion'" in weston.scene_graph())
        log("the window is up: a frame on the accessibility bus, a mapped toplevel in weston")
        weston.shot("1-title.png")

        if seat:
            # With a keyboard the window is activated, and the keys typed
            # into weston reach the game.
            wait_for("the window to be activated", 10, lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))
            weston.keys("alt+h", "d")
            wait_for("the demo to start (the \"Start a new game\" button to go)", 10,
                     lambda: not find_in(app, "push button", "Start a new game", showing=True))
            log("the window is active; Alt+H, D typed into weston started the demo")
        else:
            # The game starts from the menu; with no keyboard the
            # accessibility bus triggers the menu item as a screen reader would.
            press(wait_for("Help > Demo", 10, lambda: find_in(app, "menu item", "Demo", showing=False)))
        time.sleep(1.5)  # dozens of ticks: the first one pauses an inactive window
        expect(not find_in(app, "push button", "Paused", showing=True),
               "the demo is paused: the game takes a window that was never activated for an inactive one")
        before = weston.shot("2-demo-a.png")
        time.sleep(1.0)
        after = weston.shot("3-demo-b.png")
        found = wells(after)
        expect(found, "no well on the screenshot of the demo (see 3-demo-b.png)")
        moved = sum(changed(before, after, well) for well in found)
        expect(moved >= 64, f"only {moved} pixels of the wells changed in a second: the demo does not run")
        expect(not find_in(app, "push button", "Paused", showing=True), "the demo paused itself")
        active = frame.getState().contains(pyatspi.STATE_ACTIVE)
        expect(active or not seat, "the window lost its activation during the demo")
        log(f"the demo runs: {moved} pixels of {len(found)} well(s) changed in a second; "
            f"the window is {'active' if active else 'neither activated nor deactivated'}")

        # Game > Exit, and Yes to the question.
        exiting = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--press-exit"],
                                   stdin=subprocess.DEVNULL)
        yes = wait_for("the question's Yes button", 10, lambda: find_in(app, "push button", "&Yes", showing=True)
                       or find_in(app, "push button", "Yes", showing=True))
        weston.shot("4-question.png")
        press(yes)
        wait_for("the program to end", 15, lambda: game.poll() is not None)
        expect(game.returncode == 0, f"the program ended with status {game.returncode}")
        log("Game > Exit and Yes ended the program with status 0")

        # The lock files stay by design (removing one could let a copy that
        # opened it lock a file no longer there); they must be free.
        left = sorted(os.listdir(config))
        locks = {"instance.lock", "Quarrion.ini.lock"}
        expect(set(left) <= {"Quarrion.ini"} | locks, f"files left in the settings folder: {left}")
        for name in locks & set(left):
            with open(os.path.join(config, name), "a") as lock:
                try:
                    fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                except OSError:
                    raise Failure(f"{name} is still locked after the program ended")
        # The window's place is the compositor's to choose and is not known
        # to the program: the place stored before stays for the next X11 run.
        with open(os.path.join(config, "Quarrion.ini")) as f:
            stored = f.read()
        for entry in ("Left=1500", "Top=1200"):
            expect(entry in stored.split("\n"), f"the stored window place changed: no {entry} in\n{stored}")
        seat_seen, enters = wayland_facts(game_log)
        log(f"left behind: {', '.join(left)} (the locks free); weston announced {'a' if seat_seen else 'no'} seat, "
            f"the window got wl_keyboard.enter {enters} time(s)")
    finally:
        for process in (exiting, game):
            if process and process.poll() is None:
                process.kill()
                process.wait()
        if weston:
            weston.close()
        shutil.rmtree(work, ignore_errors=True)


def in_own_session(argv):
    """Runs this script under dbus-run-session with a private
    XDG_RUNTIME_DIR; returns its status."""
    if not shutil.which("dbus-run-session"):
        print("SKIPPED: dbus-run-session is not installed (scripts/install-deps installs it)")
        return SKIPPED
    runtime = tempfile.mkdtemp(prefix="quarrion-wayland-session.")
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QUARRION_SMOKE_SESSION="1")
        return subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + argv[1:],
                              env=env, stdin=subprocess.DEVNULL).returncode
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def main(argv):
    if len(argv) == 2 and argv[1] == "--press-exit":
        return press_exit()
    if os.environ.get("QUARRION_SMOKE_SESSION") != "1":
        return in_own_session(argv)
    seat = len(argv) > 1 and argv[1] == "--seat"
    if seat:
        argv = argv[:1] + argv[2:]
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        run(argv[1], argv[2], seat)
    except Skip as reason:
        print(f"SKIPPED: {reason}")
        return SKIPPED
    except Failure as failure:
        print(f"WAYLAND SMOKE TEST FAILED: {failure}", file=sys.stderr)
        print(f"Screenshots and logs are in {argv[2]}", file=sys.stderr)
        return 1
    log("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
