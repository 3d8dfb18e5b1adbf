#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""The play area on a 3840 x 2160 screen, unscaled and at scale factor 2.

Starts the real program maximized on a private Xvfb with openbox, once with
QT_SCALE_FACTOR=1 and once with 2, starts the two-player demo, takes a
screenshot and counts, inside the wells, the aligned 2 x 2 squares of
pixels that are all one colour. A play area drawn at half resolution and
doubled is nothing but such squares; one drawn in device pixels has no more
of them than the same window unscaled.

Usage: hidpi_e2e.py PATH/TO/quarrion OUTPUT_DIR
HIDPI_DISPLAYS: the display numbers to try (default 61 to 66)."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop import Failure, missing_tool, private_desktop, read_ppm, wait_for, wells  # noqa: E402

WIDTH, HEIGHT = 3840, 2160


def one_colour_share(path, boxes):
    """The share of 2 x 2 squares inside the boxes (frames left out) whose
    four pixels are one colour. The squares are laid on a grid of even
    offsets and on one shifted by a pixel; the larger share counts, so that
    a doubled picture is seen wherever its pixel pairs begin."""
    width, _, rgb = read_ppm(path)
    return max(grid_share(width, rgb, boxes, shift) for shift in (0, 1))


def grid_share(width, rgb, boxes, shift):
    same = total = 0
    for left, top, right, bottom in boxes:
        # Inside the 2-pixel (scaled) frame.
        x0, y0 = left + 8 + shift, top + 8 + shift
        for y in range(y0, bottom - 8, 2):
            row, below = 3 * y * width, 3 * (y + 1) * width
            for x in range(x0, right - 8, 2):
                i = row + 3 * x
                j = below + 3 * x
                a = rgb[i:i + 6]
                total += 1
                same += a[:3] == a[3:] == rgb[j:j + 3] == rgb[j + 3:j + 6]
    return same / total if total else 0.0


def run(program, out, scale, display):
    home = tempfile.mkdtemp(prefix="quarrion-hidpi-")
    try:
        config = os.path.join(home, "config", "Quarrion")
        os.makedirs(config)
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        with open(os.path.join(config, "Quarrion.ini"), "w") as f:
            f.write("[Players]\nCount=2\n[Settings]\nSpeed=3\n")
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale), HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=runtime)
        for variable in ("WAYLAND_DISPLAY", "XAUTHORITY", "SESSION_MANAGER", "QT_SCREEN_SCALE_FACTORS",
                         "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"):
            env.pop(variable, None)
        log = open(os.path.join(out, f"quarrion-scale{scale}.log"), "w")
        game = subprocess.Popen([program], stdout=log, stderr=log, stdin=subprocess.DEVNULL, env=env)
        try:
            xdo = lambda *args: subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                                               timeout=20)
            window = wait_for("the game's window", 30,
                              lambda: xdo("search", "--onlyvisible", "--name", "^Quarrion$").stdout.split())[0]
            subprocess.run(["wmctrl", "-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"], env=env,
                           timeout=20)
            xdo("windowactivate", "--sync", window)
            time.sleep(1.5)
            xdo("key", "--clearmodifiers", "alt+h")
            time.sleep(0.5)
            xdo("key", "--clearmodifiers", "d")
            shot = os.path.join(out, f"demo-scale{scale}.png")

            def two_wells():
                subprocess.run(["import", "-display", display, "-window", "root", shot], check=True, timeout=60)
                return len(wells(shot)) == 2

            # A loaded machine (or a sanitizer build) may take a while to start the demo.
            try:
                wait_for("the demo's two wells", 60, two_wells, interval=1)
            except Failure:
                raise Failure(f"scale {scale}: {len(wells(shot))} wells on {shot}, not two")
            time.sleep(2)  # pieces on the way down
            subprocess.run(["import", "-display", display, "-window", "root", shot], check=True, timeout=60)
            found = wells(shot)
            if len(found) != 2:
                raise Failure(f"scale {scale}: {len(found)} wells on {shot}, not two")
            return one_colour_share(shot, found), found
        finally:
            game.terminate()
            try:
                game.wait(10)
            except subprocess.TimeoutExpired:
                game.kill()
    finally:
        shutil.rmtree(home, ignore_errors=True)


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
    numbers = [int(n) for n in os.environ.get("HIDPI_DISPLAYS", "61 62 63 64 65 66").split()]
    try:
        with private_desktop(numbers, WIDTH, HEIGHT) as display:
            shares = {}
            for scale in (1, 2):
                share, found = run(program, out, scale, display)
                shares[scale] = share
                print(f"scale {scale}: wells {found}; one-colour 2x2 squares in the wells: {100 * share:.1f} %",
                      flush=True)
        # Drawn in device pixels, the scaled window has no more doubled
        # pixels than the unscaled one (a little leeway for the pieces
        # having fallen differently), and far fewer than a doubled picture.
        if shares[2] > shares[1] + 0.05 or shares[2] > 0.6:
            raise Failure(f"at scale 2, {100 * shares[2]:.1f} % of the squares are one colour "
                          f"(unscaled: {100 * shares[1]:.1f} %)")
        return 0
    except Failure as failure:
        print(f"HIDPI E2E FAILED: {failure} (screenshots in {out})", file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
