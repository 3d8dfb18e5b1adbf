#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""The landing shadow, the hold piece and the game's own key repeat in the
real window.

Starts the real program on a private Xvfb with openbox and the X server's
own key repeat put off by half a minute, once with the three options on in its settings
file and once with them off, starts a level game and looks at screenshots:

- a sideways move changes the lower half of the well only with the shadow
  on (the shadow moves with the piece; without it nothing down there moves);
- the Hold key fills a box under "Next Piece" only with Hold Piece on (the
  Hold key is chosen in both runs);
- a held Right key takes the piece to the right wall only with the game's
  own repeat (the desktop's is off, so without the game's the piece moves
  one column).

Usage: play_options_e2e.py PATH/TO/quarrion OUTPUT_DIR
PLAY_OPTIONS_DISPLAYS: the display numbers to try (default 71 to 76).
Ends with 77 when a tool it needs is missing."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Failure, missing_tool, private_desktop, read_ppm, wait_for, wells  # noqa: E402

WIDTH, HEIGHT = 1280, 800
HOLD_KEY = 72  # H
ON = ("[Settings]\nLanding Shadow=True\nHold Piece=True\nSpeed=0\n"
      f"[Controls]\nHold 1={HOLD_KEY}\nRepeat Delay=170\nRepeat Interval=50\n")
# Off, with the Hold key still chosen: it must do nothing.
OFF = f"[Settings]\nSpeed=0\n[Controls]\nHold 1={HOLD_KEY}\n"


def diff(before, after, box, inside=True):
    """The (x, y) of the pixels that differ clearly between two screenshots,
    inside box (left, top, right, bottom) or, with inside False, outside it."""
    width, height, a = read_ppm(before)
    _, _, b = read_ppm(after)
    left, top, right, bottom = box
    points = []
    for y in range(height):
        for x in range(width):
            if (left <= x <= right and top <= y <= bottom) != inside:
                continue
            i = 3 * (x + y * width)
            if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2])) > 25:
                points.append((x, y))
    return points


class Game:
    def __init__(self, program, out, display, name, settings):
        self.out, self.display, self.name = out, display, name
        self.home = tempfile.mkdtemp(prefix="quarrion-options-")
        config = os.path.join(self.home, "config", "Quarrion")
        os.makedirs(config)
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        with open(os.path.join(config, "Quarrion.ini"), "w") as f:
            f.write(settings)
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_DATA_HOME=os.path.join(self.home, "data"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_RUNTIME_DIR=runtime)
        for variable in ("WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "QT_SCALE_FACTOR",
                         "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR"):
            self.env.pop(variable, None)
        self.log = open(os.path.join(out, f"quarrion-{name}.log"), "w")
        self.process = subprocess.Popen([program], stdout=self.log, stderr=self.log, stdin=subprocess.DEVNULL,
                                        env=self.env)
        self.shots = 0

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=20)

    def key(self, *keys):
        for key in keys:
            self.xdo("key", "--clearmodifiers", key)

    def shot(self, label):
        self.shots += 1
        path = os.path.join(self.out, f"{self.name}-{self.shots:02d}-{label}.png")
        subprocess.run(["import", "-display", self.display, "-window", "root", path], check=True, timeout=60,
                       env=self.env)
        return path

    def start(self):
        window = wait_for("the game's window", 60,
                          lambda: self.xdo("search", "--onlyvisible", "--name", "^Quarrion$").stdout.split())[0]
        self.xdo("windowactivate", "--sync", window)
        wait_for("the window to take the keys", 20,
                 lambda: self.xdo("getactivewindow").stdout.strip() == window)
        self.key("F2")  # a level game
        found = []

        def one_well():
            found[:] = wells(self.shot("start"))
            return len(found) == 1

        try:
            wait_for("the game's well", 60, one_well, interval=0.5)
        except Failure:
            raise Failure(f"{self.name}: {len(found)} wells on the screen, not one")
        self.well = found[0]
        left, top, right, bottom = self.well
        self.cell = (right - left) / 12
        # The piece in play, a little below the top of the well (the slow
        # speed gives time before it comes down far).
        return self.well

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.home, ignore_errors=True)


def bottom_rows(game):
    """The lowest four rows of the well, where the shadow lies on the empty
    first level and the piece comes only after many seconds of falling."""
    left, top, right, bottom = game.well
    return (left + 4, int(bottom - 4 * game.cell), right - 4, bottom - 4)


def upper_half(game):
    left, top, right, bottom = game.well
    return (left + 4, top + 4, right - 4, (top + bottom) // 2)


def seen(game, before, label, box, enough=1):
    """Screenshots until one differs from before inside box by at least
    enough pixels; that one (the key was handled by then)."""
    found = []

    def check():
        found[:] = [game.shot(label)]
        return len(diff(before, found[0], box)) >= enough

    wait_for(f"{game.name}: {label}", 10, check, interval=0.05)
    return found[0]


def check_shadow(game, on):
    """A move left changes the bottom of the well only with the shadow."""
    before = game.shot("before-move")
    game.key("Left")
    if on:
        after = seen(game, before, "after-move", bottom_rows(game), enough=int(game.cell * game.cell / 2))
    else:
        after = seen(game, before, "after-move", upper_half(game))
    changed = diff(before, after, bottom_rows(game))
    print(f"{game.name}: a move changed {len(changed)} pixels in the bottom rows of the well", flush=True)
    if not on and changed:
        raise Failure(f"{game.name}: the bottom of the well changed without a shadow ({before}, {after})")


def lowest_white(path, box):
    """The lowest row outside box (left, top, right, bottom) with white
    pixels: the panel draws its numbers and the outlines of the pieces in its
    boxes in white, on a background that has none."""
    width, height, rgb = read_ppm(path)
    left, top, right, bottom = box
    for y in range(height - 1, -1, -1):
        for x in range(width):
            if left <= x <= right and top <= y <= bottom:
                continue
            i = 3 * (x + y * width)
            if min(rgb[i], rgb[i + 1], rgb[i + 2]) >= 240:
                return y
    return -1


def check_hold(game, on):
    """The Hold key fills a box under "Next Piece": a piece's outline comes
    below everything the panel showed. Off, the key changes nothing outside
    the well; a move typed after it shows that it was handled."""
    left, top, right, bottom = game.well
    well = (left - 2, top - 2, right + 2, bottom + 2)
    before = game.shot("before-hold")
    lowest = lowest_white(before, well)
    game.key("h")
    if on:
        after = []

        def held():
            after[:] = [game.shot("after-hold")]
            return lowest_white(after[0], well) > lowest + game.cell

        try:
            wait_for("the held piece", 10, held, interval=0.05)
        except Failure:
            raise Failure(f"{game.name}: no piece came into the Hold box ({before}, {after[0]})")
        after = after[0]
    else:
        game.key("Right")
        after = seen(game, before, "after-hold", upper_half(game))
    outside = diff(before, after, well, inside=False)
    print(f"{game.name}: the hold changed {len(outside)} pixels outside the well; the panel's white reaches "
          f"row {lowest} before, {lowest_white(after, well)} after", flush=True)
    if not on and outside:
        raise Failure(f"{game.name}: H changed the panel with Hold Piece off ({before}, {after})")


def rightmost_change(game, reference):
    shot = game.shot("holding-right")
    left, top, right, bottom = game.well
    changed = diff(reference, shot, (left + 4, top + 4, right - 4, bottom - 4))
    return max((x for x, _ in changed), default=left), shot


def check_repeat(game, on):
    """Right held down takes the piece to the wall only at the game's own
    repeat: the desktop's repeat is off."""
    reference = game.shot("before-right")
    left, top, right, bottom = game.well
    wall = right - 4 - game.cell / 2  # a piece at the wall reaches past this
    game.xdo("keydown", "Right")
    try:
        if on:
            wait_for("the piece at the right wall", 10, lambda: rightmost_change(game, reference)[0] >= wall,
                     interval=0.05)
        else:
            deadline = time.monotonic() + 1.5
            while time.monotonic() < deadline:
                x, shot = rightmost_change(game, reference)
                if x >= wall:
                    raise Failure(f"{game.name}: Right repeated without the game's repeat ({shot})")
    finally:
        game.xdo("keyup", "Right")
    x, shot = rightmost_change(game, reference)
    print(f"{game.name}: after holding Right the piece reaches x={x} (the wall from {wall:.0f})", flush=True)


def run(program, out, display, name, settings, on):
    game = Game(program, out, display, name, settings)
    try:
        game.start()
        check_shadow(game, on)
        check_hold(game, on)
        check_repeat(game, on)
    finally:
        game.stop()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, out = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(out, exist_ok=True)
    tool = missing_tool()
    if tool:
        print(f"{tool} is not installed: skipped", file=sys.stderr)
        return 77
    numbers = [int(n) for n in os.environ.get("PLAY_OPTIONS_DISPLAYS", "71 72 73 74 75 76").split()]
    try:
        with private_desktop(numbers, WIDTH, HEIGHT, ["-ardelay", "30000"]) as display:
            run(program, out, display, "on", ON, True)
            run(program, out, display, "off", OFF, False)
        return 0
    except Failure as failure:
        print(f"PLAY OPTIONS E2E FAILED: {failure} (screenshots in {out})", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
