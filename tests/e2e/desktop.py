# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""A private desktop for end-to-end tests: an X server, a window manager,
the accessibility bus, and the game as a player and a screen reader see it.

Run under dbus-run-session, with Debian's python3 (which has pyatspi)."""

import contextlib
import os
import shutil
import subprocess
import sys
import time


class Failure(Exception):
    pass


def wait_for(what, seconds, check, interval=0.1):
    """Calls check() until it returns something true; that is the result."""
    deadline = time.monotonic() + seconds
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() >= deadline:
            raise Failure(f"{what}: not within {seconds} s")
        time.sleep(interval)


# What a private desktop of its own size needs.
PRIVATE_DESKTOP_TOOLS = ("Xvfb", "openbox", "xdotool", "wmctrl", "import", "convert", "xdpyinfo")


def missing_tool(tools=PRIVATE_DESKTOP_TOOLS):
    """The first of the tools that is not installed, or None."""
    return next((tool for tool in tools if not shutil.which(tool)), None)


@contextlib.contextmanager
def private_desktop(numbers, width, height, xvfb_options=()):
    """An Xvfb screen of width x height on the first free display of
    `numbers`, with openbox; gives the display's name and stops both after."""
    processes = []
    try:
        display = None
        for n in numbers:
            if os.path.exists(f"/tmp/.X{n}-lock"):
                continue
            xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                                     "-noreset", *xvfb_options],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            ok = False
            try:
                ok = wait_for("Xvfb", 10, lambda: subprocess.run(["xdpyinfo", "-display", f":{n}"],
                                                                 capture_output=True).returncode == 0)
            except Failure:
                pass
            if ok and xvfb.poll() is None:
                processes.append(xvfb)
                display = f":{n}"
                break
            xvfb.kill()
        if not display:
            raise Failure("no free display for Xvfb")
        wm_env = dict(os.environ, DISPLAY=display)
        processes.append(subprocess.Popen(["openbox"], env=wm_env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
        wait_for("openbox", 10, lambda: "openbox" in subprocess.run(["wmctrl", "-m"], env=wm_env,
                                                                    capture_output=True, text=True).stdout.lower())
        yield display
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in reversed(processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


class Desktop:
    """Xvfb and openbox on a free display, the AT-SPI bus, screenshots."""

    def __init__(self, out, width=1280, height=800):
        self.out = out
        self.size = (width, height)
        os.makedirs(out, exist_ok=True)
        self.processes = []
        self.started = time.monotonic()
        self.display = None
        for n in range(81, 100):
            if os.path.exists(f"/tmp/.X{n}-lock"):
                continue
            log = open(os.path.join(out, "xvfb.log"), "w")
            xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                                     "-noreset"], stdout=log, stderr=log)
            try:
                wait_for("Xvfb", 10, lambda: subprocess.run(["xdpyinfo", "-display", f":{n}"],
                                                            capture_output=True).returncode == 0)
            except Failure:
                xvfb.kill()
                continue
            if xvfb.poll() is None:
                self.processes.append(xvfb)
                self.display = f":{n}"
                break
        if not self.display:
            raise Failure("no free display for Xvfb")
        os.environ["DISPLAY"] = self.display
        for variable in ("WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER"):
            os.environ.pop(variable, None)
        wm_log = open(os.path.join(out, "openbox.log"), "w")
        self.processes.append(subprocess.Popen(["openbox"], stdout=wm_log, stderr=wm_log))
        wait_for("openbox", 10, lambda: "openbox" in self.run(["wmctrl", "-m"], check=False).lower())
        # The accessibility bus must run before a program starts for the
        # program to join it.
        import pyatspi  # noqa: F401 (Debian's python3 has it)
        self.atspi = pyatspi
        pyatspi.Registry.getDesktop(0)
        self.log(f"desktop on {self.display} with openbox and the accessibility bus")

    def log(self, text):
        print(f"[e2e {time.monotonic() - self.started:5.1f}s] {text}", flush=True)

    def run(self, command, check=True):
        result = subprocess.run(command, capture_output=True, text=True, timeout=20)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def keys(self, *keys):
        for key in keys:
            self.run(["xdotool", "key", "--clearmodifiers", key])
            time.sleep(0.15)

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "40", text])

    def shot(self, name):
        path = os.path.join(self.out, name)
        self.run(["import", "-window", "root", path])
        return path

    def report_failure(self, label, failure):
        """Keeps a screenshot of the moment, says what failed, and gives the
        exit status of a failed run."""
        try:
            self.shot("failure.png")
        except Failure:
            pass
        print(f"{label} FAILED: {failure}", file=sys.stderr)
        return 1

    def windows(self, title):
        return self.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], check=False).split()

    def frame(self, window):
        """The whole window with the window manager's frame, as (left, top,
        width, height), from the X server itself: xdotool's geometry of a
        framed window can be off by the frame."""
        info = self.run(["xwininfo", "-id", window])
        value = {key: int(line.split(":")[1]) for line in info.splitlines() if ":" in line
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
                 if line.strip().startswith(key)}
        extents = self.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check=False)
        left, right, top, bottom = (int(n) for n in extents.split("=")[1].split(",")) if "=" in extents else (0,) * 4
        return (value["Absolute upper-left X"] - left, value["Absolute upper-left Y"] - top,
                value["Width"] + left + right, value["Height"] + top + bottom)

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


class Game:
    """One run of the program, seen through the accessibility bus."""

    def __init__(self, desktop, program, log_name="quarrion.log"):
        self.desktop = desktop
        self.log = open(os.path.join(desktop.out, log_name), "w")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], stdout=self.log, stderr=self.log, stdin=subprocess.DEVNULL,
                                        env=env)
        self.window = wait_for("the game's window", 30, lambda: desktop.windows("Quarrion"))[0]
        # A loaded machine may take a while to register a second run on the bus.
        self.app = wait_for("the game on the accessibility bus", 60, self.find_app)
        desktop.run(["xdotool", "windowactivate", "--sync", self.window])
        time.sleep(0.5)

    def find_app(self):
        registry = self.desktop.atspi.Registry.getDesktop(0)
        for app in registry:
            if app is not None and app.name == "Quarrion":
                return app
        return None

    # -- reading the accessibility tree --
    def all(self, role=None, name=None, root=None, showing=False):
        atspi = self.desktop.atspi
        found = []

        def visit(node, depth):
            if node is None or depth > 25:
                return
            try:
                states = node.getState()
                if showing and not states.contains(atspi.STATE_SHOWING):
                    return
                roles = role if isinstance(role, tuple) else (role,)
                if (role is None or node.getRoleName() in roles) and (name is None or node.name == name):
                    found.append(node)
                for i in range(node.childCount):
                    visit(node.getChildAtIndex(i), depth + 1)
            except Exception:
                return

        visit(root or self.app, 0)
        return found

    def boxes(self, name=None):
        """The dialogs and message boxes on show: the program's windows that
        read as dialogs or alerts (an alert inside the game's window is an
        announcement, not a box)."""
        found = []
        for i in range(self.app.childCount):
            try:
                node = self.app.getChildAtIndex(i)
                if (node.getRoleName() in ("dialog", "alert") and (name is None or node.name == name)
                        and node.getState().contains(self.desktop.atspi.STATE_SHOWING)):
                    found.append(node)
            except Exception:
                continue
        return found

    def find(self, role, name, root=None, showing=True, seconds=10):
        return wait_for(f"{role} '{name}'", seconds,
                        lambda: next(iter(self.all(role, name, root, showing)), None))

    def labelled(self, label, role, root=None, seconds=10):
        """The control of `role` that the label named `label` names."""
        atspi = self.desktop.atspi

        def look():
            for node in self.all(role, None, root, showing=True):
                for relation in node.getRelationSet():
                    if relation.getRelationType() != atspi.RELATION_LABELLED_BY:
                        continue
                    for i in range(relation.getNTargets()):
                        if relation.getTarget(i).name == label:
                            return node
            return None
        return wait_for(f"{role} labelled '{label}'", seconds, look)

    def absent(self, role, name, seconds=10):
        wait_for(f"{role} '{name}' to go", seconds, lambda: not self.all(role, name, showing=True))

    def checked(self, node):
        return node.getState().contains(self.desktop.atspi.STATE_CHECKED)

    def enabled(self, node):
        return node.getState().contains(self.desktop.atspi.STATE_ENABLED)

    def press(self, node):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i).lower() in ("press", "click", "toggle"):
                action.doAction(i)
                time.sleep(0.3)
                return
        raise Failure(f"'{node.name}' cannot be pressed")

    def set_text(self, node, text):
        node.queryEditableText().setTextContents(text)
        time.sleep(0.2)

    def text_of(self, node):
        t = node.queryText()
        return t.getText(0, t.characterCount)

    def ended(self):
        return self.process.poll() is not None

    def wait_end(self, seconds=20):
        wait_for("the program to end", seconds, self.ended)
        return self.process.returncode

    def kill(self):
        if not self.ended():
            self.process.kill()
            self.process.wait()


# -- pictures --------------------------------------------------------------

def read_ppm(path):
    """The picture as (width, height, bytes of RGB) through ImageMagick."""
    data = subprocess.run(["convert", path, "-alpha", "off", "-depth", "8", "ppm:-"], capture_output=True,
                          check=True).stdout
    parts = data.split(maxsplit=4)
    width, height = int(parts[1]), int(parts[2])
    return width, height, parts[4][: width * height * 3]


def wells(path):
    """The wells of a screenshot, as (left, top, right, bottom): rectangles
    framed by pure yellow lines at least 100 pixels long. A button over a
    frame (the "Paused" button between two wells) hides part of it, so the
    sides need only be mostly yellow."""
    width, height, rgb = read_ppm(path)

    def yellow(x, y):
        i = 3 * (x + y * width)
        return rgb[i] == 255 and rgb[i + 1] == 255 and rgb[i + 2] == 0

    runs = {}  # (start, end) -> rows where a yellow run spans exactly that
    for y in range(height):
        x = 0
        while x < width:
            if not yellow(x, y):
                x += 1
                continue
            start = x
            while x < width and yellow(x, y):
                x += 1
            if x - start >= 100:
                runs.setdefault((start, x - 1), []).append(y)
    found = []
    for (left, right), rows in runs.items():
        top, bottom = rows[0], rows[-1]
        if bottom - top < 150:
            continue
        sides = sum(yellow(left, y) + yellow(right, y) for y in range(top, bottom + 1))
        if sides >= 0.8 * 2 * (bottom - top + 1):
            found.append((left, top, right, bottom))
    return sorted(found)


def black_share(path, box):
    """The share of pixels inside box (left, top, right, bottom) that are
    black: what a window shows where nothing was drawn."""
    width, height, rgb = read_ppm(path)
    left, top = max(box[0], 0), max(box[1], 0)
    right, bottom = min(box[2], width - 1), min(box[3], height - 1)
    black = 0
    for y in range(top, bottom + 1):
        row = rgb[3 * (left + y * width): 3 * (right + 1 + y * width)]
        black += sum(1 for i in range(0, len(row), 3) if max(row[i], row[i + 1], row[i + 2]) < 12)
    return black / ((right - left + 1) * (bottom - top + 1))


def changed(before, after, box):
    """Pixels inside box (left, top, right, bottom) that differ clearly."""
    w1, _, a = read_ppm(before)
    _, _, b = read_ppm(after)
    left, top, right, bottom = box
    count = 0
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            i = 3 * (x + y * w1)
            if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2])) > 25:
                count += 1
    return count
